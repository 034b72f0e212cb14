// The Windows build's own memcpy and memmove: every length up to a few blocks, every alignment
// of both ends and every overlap near the length, checked against a byte loop.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace qb {
namespace {

// Through a pointer, so the compiler cannot inline a copy of known size.
void* (*volatile const copyOf)(void*, const void*, size_t) = &std::memcpy;
void* (*volatile const moveOf)(void*, const void*, size_t) = &std::memmove;

std::vector<unsigned char> Pattern(size_t size) {
  std::vector<unsigned char> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 131 + 7);
  return bytes;
}

TEST(MemoryCopy, TheProgramsOwnAreLinkedInPlaceOfTheRuntimes) {
  HMODULE runtime = GetModuleHandleW(L"msvcrt.dll");
  ASSERT_NE(runtime, nullptr);
  EXPECT_NE(reinterpret_cast<void*>(GetProcAddress(runtime, "memmove")),
            reinterpret_cast<void*>(moveOf));
  EXPECT_NE(reinterpret_cast<void*>(GetProcAddress(runtime, "memcpy")),
            reinterpret_cast<void*>(copyOf));
}

TEST(MemoryCopy, ApartEveryLengthAndAlignment) {
  constexpr size_t kMax = 100;
  for (size_t n = 0; n <= kMax; ++n) {
    for (size_t from = 0; from < 16; ++from) {
      for (size_t to = 0; to < 16; ++to) {
        std::vector<unsigned char> source = Pattern(kMax + 32);
        std::vector<unsigned char> target(kMax + 32, 0xEE), expected(kMax + 32, 0xEE);
        for (size_t i = 0; i < n; ++i) expected[to + i] = source[from + i];
        EXPECT_EQ(copyOf(target.data() + to, source.data() + from, n), target.data() + to);
        ASSERT_EQ(target, expected) << "memcpy, length " << n << " from " << from << " to " << to;
        std::fill(target.begin(), target.end(), 0xEE);
        moveOf(target.data() + to, source.data() + from, n);
        ASSERT_EQ(target, expected) << "memmove, length " << n << " from " << from << " to " << to;
      }
    }
  }
}

TEST(MemoryCopy, OverlappingEitherWay) {
  constexpr size_t kMax = 100;
  for (size_t n = 0; n <= kMax; ++n) {
    for (int shift = -40; shift <= 40; ++shift) {
      const size_t from = 48, to = static_cast<size_t>(48 + shift);
      std::vector<unsigned char> buffer = Pattern(kMax + 100), expected = buffer;
      std::vector<unsigned char> original(buffer.begin() + from, buffer.begin() + from + n);
      for (size_t i = 0; i < n; ++i) expected[to + i] = original[i];
      EXPECT_EQ(moveOf(buffer.data() + to, buffer.data() + from, n), buffer.data() + to);
      ASSERT_EQ(buffer, expected) << "length " << n << ", shift " << shift;
    }
  }
}

TEST(MemoryCopy, LongCopies) {
  for (size_t n : {1000u, 4096u, 65537u, 1u << 20}) {
    std::vector<unsigned char> source = Pattern(n + 3), target(n + 3, 0);
    copyOf(target.data() + 1, source.data() + 2, n);
    EXPECT_EQ(std::memcmp(target.data() + 1, source.data() + 2, n), 0) << n;
    EXPECT_EQ(target[0], 0);
    EXPECT_EQ(target[n + 1], 0);
    // Shifted by one inside itself, both ways.
    std::vector<unsigned char> buffer = Pattern(n + 1), expected = buffer;
    moveOf(buffer.data() + 1, buffer.data(), n);
    for (size_t i = n; i > 0; --i) expected[i] = expected[i - 1];
    EXPECT_EQ(buffer, expected) << n;
    buffer = Pattern(n + 1);
    expected = buffer;
    moveOf(buffer.data(), buffer.data() + 1, n);
    for (size_t i = 0; i < n; ++i) expected[i] = expected[i + 1];
    EXPECT_EQ(buffer, expected) << n;
  }
}

}  // namespace
}  // namespace qb
