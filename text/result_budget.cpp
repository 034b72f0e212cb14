#include "text/result_budget.h"

#include <algorithm>
#include <limits>

namespace qb {

size_t ResultLimitFor(size_t inputBytes, size_t floorBytes) {
  const size_t most = std::numeric_limits<size_t>::max();
  const size_t scaled =
      inputBytes > most / kResultInputFactor ? most : inputBytes * kResultInputFactor;
  return std::max(scaled, floorBytes);
}

ResultTooLargeError::ResultTooLargeError() : QuillboxError("結果が大きすぎます。") {}

void ResultBudget::Grow(size_t bytes) {
  if (bytes > limit_ - used_) throw ResultTooLargeError();
  used_ += bytes;
}

}  // namespace qb
