// The one error type that ends an operation and reaches the user's error reporter.
#pragma once

#include <stdexcept>
#include <string>

namespace qb {

// The message is UTF-8 text for display (a message box or standard error), not cp932.
class QuillboxError : public std::runtime_error {
 public:
  explicit QuillboxError(const std::string& utf8Message) : std::runtime_error(utf8Message) {}
};

}  // namespace qb
