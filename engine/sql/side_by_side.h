// Work cut into parts that threads do side by side, within one call.
#pragma once

#include <cstddef>

#include "engine/sql/worker_pool.h"

namespace qb {

// Runs task(0) .. task(parts - 1) on the pool's threads (the calling one among them), or on the
// calling thread alone without a pool, and returns when all have ended. When a task throws, the
// others are asked to stop through their token, and once all have ended the exception of the
// first part that threw reaches the caller.
inline void RunSideBySide(WorkerPool* pool, size_t parts, const PartTask& task) {
  if (pool) return pool->Run(parts, task);
  RunPartsHere(parts, task);
}

}  // namespace qb
