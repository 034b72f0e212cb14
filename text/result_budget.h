// A limit on the size of an operation's result, counted while the result is built.
//
// Some inputs ask for far more output than they hold: a million nested parentheses are laid out
// with indentation that grows with the square of the depth. Each routine counts the bytes its
// result is about to grow by before it allocates them, so that such an input ends with a message
// instead of taking all memory, and the clipboard keeps what it held.
#pragma once

#include <atomic>
#include <cstddef>

#include "text/quillbox_error.h"

namespace qb {

inline constexpr size_t kResultFloorBytes = size_t{256} << 20;
inline constexpr size_t kResultInputFactor = 64;

// The largest result allowed for an input: 64 times the input or floorBytes, whichever is larger.
size_t ResultLimitFor(size_t inputBytes, size_t floorBytes = kResultFloorBytes);

// The result would pass its limit. The message is the one the user sees.
class ResultTooLargeError : public QuillboxError {
 public:
  ResultTooLargeError();
};

// A routine takes a fresh one by value (its overload without one has no limit); the operations
// give it ResultLimitFor the input.
class ResultBudget {
 public:
  ResultBudget() = default;
  explicit ResultBudget(size_t limitBytes) : limit_(limitBytes) {}

  // Counts bytes about to be added to the result; throws ResultTooLargeError when the result
  // would then pass the limit.
  void Grow(size_t bytes);

  size_t Used() const { return used_; }
  // Whether Grow(bytes) would pass here, counting nothing.
  bool Allows(size_t bytes) const { return bytes <= limit_ - used_; }

  // A budget for one of several parts of this result that threads build side by side. All the
  // parts count into `pool`, which starts at Used() and stays within the limit: a part adds what
  // it has counted every kSettleBytes and at Settle(), so that the parts together run at most
  // that far per part past the limit before one of them throws. The pool then holds this
  // budget's use and that of every part settled.
  ResultBudget Share(std::atomic<size_t>& pool) const;
  // Adds what this part has counted since it last did to the pool; throws ResultTooLargeError
  // when the pool would then pass the limit. Nothing for a budget that is no part.
  void Settle();

  static constexpr size_t kSettleBytes = size_t{256} << 10;

 private:
  size_t limit_ = static_cast<size_t>(-1);
  size_t used_ = 0;
  std::atomic<size_t>* pool_ = nullptr;  // the parts' common count, for a part
  size_t unsettled_ = 0;                 // counted, not yet in the pool
};

}  // namespace qb
