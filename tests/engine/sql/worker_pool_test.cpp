#include "engine/sql/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/sql/side_by_side.h"

namespace qb {
namespace {

// Every part once, whatever the count of parts against threads, job after job on the same pool.
TEST(WorkerPool, RunsEveryPartOnceJobAfterJob) {
  for (size_t threads : {1, 2, 5}) {
    WorkerPool pool(threads);
    EXPECT_EQ(pool.Threads(), threads);
    for (int job = 0; job < 50; ++job) {
      for (size_t parts : {0, 1, 2, 8, 33}) {
        std::vector<std::atomic<int>> runs(parts);
        pool.Run(parts, [&](size_t part, std::stop_token) { ++runs[part]; });
        for (size_t part = 0; part < parts; ++part) {
          ASSERT_EQ(runs[part].load(), 1) << threads << " threads, part " << part;
        }
      }
    }
  }
}

// The parts do run side by side: four that each wait for all four to have begun end only on four
// threads. The wait is bounded, so a pool that ran them one by one fails instead of hanging.
TEST(WorkerPool, RunsThePartsOnItsThreadsAndTheCallers) {
  WorkerPool pool(4);
  for (int job = 0; job < 20; ++job) {
    std::latch begun(4);
    std::atomic<bool> allMet = true;
    std::mutex mutex;
    std::set<std::thread::id> ids;
    pool.Run(4, [&](size_t, std::stop_token) {
      {
        std::lock_guard lock(mutex);
        ids.insert(std::this_thread::get_id());
      }
      begun.count_down();
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!begun.try_wait()) {
        if (std::chrono::steady_clock::now() > until) {
          allMet = false;
          return;
        }
        std::this_thread::yield();
      }
    });
    ASSERT_TRUE(allMet) << "job " << job;
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_TRUE(ids.count(std::this_thread::get_id())) << "the caller works on its job too";
  }
}

// The first part that threw (in the parts' order, not in time) reaches the caller, once every
// part has ended; the others are asked to stop, so a part that waits for that ends too. The pool
// runs the next job as though nothing had happened.
TEST(WorkerPool, TheFirstFailureReachesTheCallerAndStopsTheRest) {
  for (size_t threads : {4, 6}) {
    WorkerPool pool(threads);
    for (int job = 0; job < 10; ++job) {
      std::atomic<bool> waiterEnded = false;
      try {
        pool.Run(4, [&](size_t part, std::stop_token stop) {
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
      std::atomic<int> runs = 0;
      pool.Run(8, [&](size_t, std::stop_token stop) {
        EXPECT_FALSE(stop.stop_requested());
        ++runs;
      });
      EXPECT_EQ(runs.load(), 8);
    }
  }
}

// A job begun while one runs, from one of its parts or from another thread, runs on its caller's
// thread alone, and whole: the pool never waits for itself.
TEST(WorkerPool, AJobWithinAJobRunsOnItsCallersThread) {
  WorkerPool pool(3);
  std::atomic<int> inner = 0;
  pool.Run(3, [&](size_t, std::stop_token) {
    const std::thread::id here = std::this_thread::get_id();
    pool.Run(5, [&](size_t, std::stop_token) {
      EXPECT_EQ(std::this_thread::get_id(), here);
      ++inner;
    });
  });
  EXPECT_EQ(inner.load(), 15);

  std::atomic<int> runs = 0;
  std::thread other([&] {
    for (int job = 0; job < 200; ++job) pool.Run(4, [&](size_t, std::stop_token) { ++runs; });
  });
  for (int job = 0; job < 200; ++job) pool.Run(4, [&](size_t, std::stop_token) { ++runs; });
  other.join();
  EXPECT_EQ(runs.load(), 2 * 200 * 4);
}

// The workers start with the first job that has parts for them, however many callers bring
// their first jobs at once; jobs of one part never need them.
TEST(WorkerPool, StartsItsWorkersWithTheFirstJobOfParts) {
  for (int round = 0; round < 20; ++round) {
    WorkerPool pool(4);
    const std::thread::id caller = std::this_thread::get_id();
    pool.Run(1, [&](size_t, std::stop_token) { EXPECT_EQ(std::this_thread::get_id(), caller); });
    std::atomic<int> runs = 0;
    std::thread other([&] { pool.Run(6, [&](size_t, std::stop_token) { ++runs; }); });
    pool.Run(6, [&](size_t, std::stop_token) { ++runs; });
    other.join();
    EXPECT_EQ(runs.load(), 12);
    EXPECT_EQ(pool.Threads(), 4u);
  }
}

// A pool ends at once whether it ran nothing, or jobs up to the moment it goes.
TEST(WorkerPool, EndsIdleOrJustAfterAJob) {
  for (int round = 0; round < 20; ++round) {
    { WorkerPool idle(8); }
    WorkerPool pool(8);
    std::atomic<int> runs = 0;
    pool.Run(8, [&](size_t, std::stop_token) { ++runs; });
    EXPECT_EQ(runs.load(), 8);
  }
}

// Without a pool the parts run one by one on the calling thread, failures as on a pool.
TEST(RunSideBySide, WithoutAPoolRunsOnTheCallingThread) {
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<size_t> order;
  RunSideBySide(nullptr, 5, [&](size_t part, std::stop_token) {
    EXPECT_EQ(std::this_thread::get_id(), caller);
    order.push_back(part);
  });
  EXPECT_EQ(order, (std::vector<size_t>{0, 1, 2, 3, 4}));
  std::vector<bool> stopped;
  try {
    RunSideBySide(nullptr, 3, [&](size_t part, std::stop_token stop) {
      stopped.push_back(stop.stop_requested());
      if (part == 1) throw std::runtime_error("1");
    });
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "1");
  }
  EXPECT_EQ(stopped, (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace qb
