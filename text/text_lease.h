// A text read where it lies, whose holder lets it go as soon as its reader is done with it: a
// routine that copies its input early (the SQL layout joins its lines first) then works without
// the input beside its copy.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace qb {

class TextLease {
 public:
  // The text, and what gives its memory back (nothing when it is only borrowed).
  explicit TextLease(std::string_view text, std::function<void()> letGo = {})
      : text_(text), letGo_(std::move(letGo)) {}
  TextLease(const TextLease&) = delete;
  TextLease& operator=(const TextLease&) = delete;

  // The text until Done; empty after it.
  std::string_view View() const { return text_; }

  // The reader reads the text no more: its memory may go now. Once only; later calls do nothing.
  void Done() {
    text_ = {};
    if (auto letGo = std::exchange(letGo_, {})) letGo();
  }

 private:
  std::string_view text_;
  std::function<void()> letGo_;
};

}  // namespace qb
