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
  if (pool_ != nullptr && (unsettled_ += bytes) >= kSettleBytes) Settle();
}

ResultBudget ResultBudget::Share(std::atomic<size_t>& pool) const {
  ResultBudget part(limit_);
  part.used_ = used_;
  part.pool_ = &pool;
  return part;
}

void ResultBudget::Settle() {
  if (pool_ == nullptr || unsettled_ == 0) return;
  // Never past the limit, so that the sum cannot wrap: a part that would take it there throws.
  size_t pooled = pool_->load(std::memory_order_relaxed);
  do {
    if (unsettled_ > limit_ - pooled) throw ResultTooLargeError();
  } while (!pool_->compare_exchange_weak(pooled, pooled + unsettled_, std::memory_order_relaxed));
  unsettled_ = 0;
}

}  // namespace qb
