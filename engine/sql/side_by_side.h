// Work cut into parts that threads do side by side, within one call.
#pragma once

#include <cstddef>
#include <functional>
#include <stop_token>

namespace qb {

// Runs task(0) .. task(parts - 1), each on a thread of its own (part 0 on the calling one, and
// any part whose thread cannot be made after it), and returns when all have ended. When a task
// throws, the others are asked to stop through their token, and once all have ended the
// exception of the first part that threw reaches the caller.
void RunSideBySide(size_t parts, const std::function<void(size_t part, std::stop_token)>& task);

}  // namespace qb
