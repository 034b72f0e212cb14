// The Windows build's own operator new and delete: blocks of every size class and across its
// bounds, handed from thread to thread, kept by threads that end, and the failures the standard
// asks for.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <random>
#include <thread>
#include <vector>

namespace qb {
namespace {

// A block of `size` bytes from operator new, filled with a pattern of its own.
struct Block {
  size_t size = 0;
  unsigned char seed = 0;
  std::unique_ptr<unsigned char[]> bytes;
};

Block Make(size_t size, unsigned char seed) {
  Block block{size, seed, std::unique_ptr<unsigned char[]>(new unsigned char[size])};
  for (size_t i = 0; i < size; ++i) block.bytes[i] = static_cast<unsigned char>(seed + i * 31);
  return block;
}

bool Intact(const Block& block) {
  for (size_t i = 0; i < block.size; ++i) {
    if (block.bytes[i] != static_cast<unsigned char>(block.seed + i * 31)) return false;
  }
  return true;
}

// Every size up to past the largest kept, around each class's bounds: aligned as malloc aligns,
// each its own, and again the same after their blocks were let go and taken anew.
TEST(SmallBlockCache, EverySizeGetsABlockOfItsOwn) {
  std::vector<size_t> sizes;
  for (size_t size = 0; size <= 600; ++size) sizes.push_back(size);
  for (size_t bound = 1024; bound <= 9216; bound += 512) {
    for (size_t size = bound - 2; size <= bound + 1; ++size) sizes.push_back(size);
  }
  sizes.push_back(size_t{1} << 20);
  for (int round = 0; round < 3; ++round) {
    std::vector<Block> blocks;
    for (size_t i = 0; i < sizes.size(); ++i) {
      blocks.push_back(Make(sizes[i], static_cast<unsigned char>(i + round)));
      EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks.back().bytes.get()) % 16, 0u) << sizes[i];
    }
    for (const Block& block : blocks) ASSERT_TRUE(Intact(block)) << block.size;
  }
}

// Blocks made on one thread and let go on another, both at work, hold their bytes throughout.
TEST(SmallBlockCache, BlocksLetGoOnAnotherThread) {
  std::vector<Block> made(20000);
  std::mt19937 rng(7);
  for (size_t i = 0; i < made.size(); ++i) {
    made[i] = Make(rng() % 9000, static_cast<unsigned char>(i));
  }
  std::thread other([&] {
    std::mt19937 own(8);
    std::vector<Block> mine;
    for (Block& block : made) {
      ASSERT_TRUE(Intact(block)) << block.size;
      block.bytes.reset();
      mine.push_back(Make(own() % 600, static_cast<unsigned char>(own())));
      if (mine.size() > 64) mine.erase(mine.begin());
    }
    for (const Block& block : mine) ASSERT_TRUE(Intact(block));
  });
  other.join();
  std::vector<Block> again;
  for (size_t i = 0; i < 20000; ++i)
    again.push_back(Make(rng() % 9000, static_cast<unsigned char>(i)));
  for (const Block& block : again) ASSERT_TRUE(Intact(block));
}

// Threads that end with blocks kept, hundreds of them, some blocks let go on the main thread
// after they ended: nothing is let go twice.
TEST(SmallBlockCache, ThreadsEndWithBlocksKept) {
  std::vector<Block> leftOver;
  for (int t = 0; t < 200; ++t) {
    std::thread worker([&, t] {
      std::vector<Block> blocks;
      for (int i = 0; i < 300; ++i)
        blocks.push_back(Make((i * 37 + t) % 8500, static_cast<unsigned char>(i)));
      leftOver.push_back(std::move(blocks[t % 300]));
      blocks.clear();  // kept by this thread as it ends
    });
    worker.join();
  }
  for (const Block& block : leftOver) ASSERT_TRUE(Intact(block));
}

// A caller reads the last error after temporaries went, as the program does behind CreateMutexW:
// taking and letting go of blocks leaves it alone, on a thread's first block too.
TEST(SmallBlockCache, TheLastErrorStays) {
  auto takeAndLetGo = [] {
    for (size_t size : {1, 100, 600, 5000, 100000}) {
      SetLastError(ERROR_ALREADY_EXISTS);
      delete[] new unsigned char[size];
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS)) << size;
    }
  };
  takeAndLetGo();
  std::thread fresh(takeAndLetGo);
  fresh.join();
}

TEST(SmallBlockCache, FailuresAsTheStandardSays) {
  // Through a volatile, so the compiler does not see the size it would warn about.
  volatile size_t huge = static_cast<size_t>(-1) / 2;
  EXPECT_EQ(new (std::nothrow) unsigned char[huge], nullptr);
  unsigned char* volatile block = nullptr;  // kept, so the allocation cannot be left out
  EXPECT_THROW(block = new unsigned char[huge], std::bad_alloc);
  EXPECT_EQ(block, nullptr);
  EXPECT_EQ(operator new(static_cast<size_t>(-1), std::nothrow), nullptr);
  operator delete(nullptr);
  delete[] static_cast<unsigned char*>(nullptr);
}

}  // namespace
}  // namespace qb
