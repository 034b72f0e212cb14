#include "engine/sql/side_by_side.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace qb {
namespace {

TEST(RunSideBySide, RunsEveryPartOnce) {
  for (size_t parts : {1, 2, 8, 33}) {
    std::vector<std::atomic<int>> runs(parts);
    RunSideBySide(parts, [&](size_t part, std::stop_token) { ++runs[part]; });
    for (size_t part = 0; part < parts; ++part) EXPECT_EQ(runs[part].load(), 1) << part;
  }
}

// The first part that threw (in the parts' order, not in time) reaches the caller, once every
// part has ended; the others are asked to stop, so a part that waits for that ends too.
TEST(RunSideBySide, TheFirstFailureReachesTheCallerAndStopsTheRest) {
  std::atomic<bool> waiterEnded = false;
  try {
    RunSideBySide(4, [&](size_t part, std::stop_token stop) {
      if (part == 0) {
        while (!stop.stop_requested()) std::this_thread::yield();
        waiterEnded = true;
      }
      if (part == 3) throw std::runtime_error("3");
      if (part == 2) {
        // Throws after part 3 has asked the others to stop.
        while (!stop.stop_requested()) std::this_thread::yield();
        throw std::runtime_error("2");
      }
    });
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "2");
  }
  EXPECT_TRUE(waiterEnded);
}

}  // namespace
}  // namespace qb
