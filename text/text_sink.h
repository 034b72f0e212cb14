// Where a routine writes its result: collected into a string, or handed on in chunks as it is
// written, so that a result many times its input (padded columns) is never held whole.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace qb {

class TextSink {
 public:
  using Pass = std::function<void(std::string_view)>;
  static constexpr size_t kChunkBytes = size_t{64} << 10;

  // Collects the result into out.
  explicit TextSink(std::string& out) : out_(out) {}
  // Hands the result to pass in chunks of about kChunkBytes as it is written; Finish hands on the
  // rest. pass may throw (a full disk): the routine stops there.
  explicit TextSink(Pass pass) : out_(chunk_), pass_(std::move(pass)), streams_(true) {
    chunk_.reserve(kChunkBytes);
  }
  TextSink(const TextSink&) = delete;
  TextSink& operator=(const TextSink&) = delete;

  bool Streams() const { return streams_; }
  // Room for the whole result, when it is collected.
  void reserve(size_t bytes) {
    if (!streams_) out_.reserve(bytes);
  }
  TextSink& append(std::string_view s) {
    if (streams_ && out_.size() + s.size() >= kChunkBytes) {
      AppendPassing(s);
    } else {
      out_.append(s);
    }
    return *this;
  }
  TextSink& append(const char* s) { return append(std::string_view(s)); }
  // A whole result made elsewhere: moved in when it is all there is.
  TextSink& append(std::string&& s) {
    if (!streams_ && out_.empty()) {
      out_ = std::move(s);
      return *this;
    }
    return append(std::string_view(s));
  }
  TextSink& append(size_t count, char c);
  void push_back(char c) {
    out_.push_back(c);
    if (streams_ && out_.size() >= kChunkBytes) PassChunk();
  }
  // The bytes written so far.
  size_t size() const { return passed_ + out_.size(); }
  // Hands on what is left; collecting, it does nothing.
  void Finish() {
    if (streams_ && !out_.empty()) PassChunk();
  }

 private:
  void AppendPassing(std::string_view s);
  void PassChunk();

  std::string chunk_;
  std::string& out_;  // the caller's string, or chunk_
  Pass pass_;
  bool streams_ = false;
  size_t passed_ = 0;
};

// The result of write(sink) as a string.
template <typename Write>
std::string CollectText(Write&& write) {
  std::string out;
  TextSink sink(out);
  write(sink);
  return out;
}

}  // namespace qb
