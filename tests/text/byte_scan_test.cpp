#include "text/byte_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace qb {
namespace {

// Quotes and the control bytes: a set of both kinds, as the line join uses.
using Set = ByteSet<0x0D, '\'', '"'>;

bool InSet(unsigned char b) {
  return b < 0x0D || b == '\'' || b == '"';
}

// Texts of every length around the 16-byte blocks, of bytes drawn so that hits are now dense, now
// rare; bytes of 0x80 and above must not count as below the limit.
std::vector<std::string> Texts() {
  std::mt19937 random(7);
  const std::string alphabet = std::string("ab '\"\x01\x0c\x0d\x0e \x80\xff\xfe", 14);
  std::vector<std::string> texts;
  for (size_t length = 0; length < 70; ++length) {
    for (int density = 1; density <= 3; ++density) {
      std::string text;
      for (size_t i = 0; i < length; ++i) {
        const bool plain = random() % (4 * density) != 0;
        text.push_back(plain ? "xy\x80\xff "[random() % 5] : alphabet[random() % alphabet.size()]);
      }
      texts.push_back(text);
    }
  }
  return texts;
}

TEST(ByteScan, FindsTheFirstByteOfTheSetFromEveryOffset) {
  for (const std::string& text : Texts()) {
    for (size_t from = 0; from <= text.size(); ++from) {
      size_t want = from;
      while (want < text.size() && !InSet(static_cast<unsigned char>(text[want]))) ++want;
      ASSERT_EQ(FindInSet<Set>(text, from), want) << "text of " << text.size() << " from " << from;
    }
  }
}

TEST(ByteScan, VisitsEveryByteOfTheSetAndGoesOnWhereTheCallerSays) {
  std::mt19937 random(11);
  for (const std::string& text : Texts()) {
    for (size_t from = 0; from <= text.size(); from += 3) {
      // The caller skips 0 to 20 bytes behind some hits, across block ends too.
      std::vector<size_t> skips(text.size() + 1);
      for (size_t& skip : skips) skip = random() % 3 == 0 ? random() % 21 : 0;
      std::vector<size_t> want, got;
      for (size_t i = from; i < text.size();) {
        if (!InSet(static_cast<unsigned char>(text[i]))) {
          ++i;
          continue;
        }
        want.push_back(i);
        i += 1 + skips[i];
      }
      ForEachInSet<Set>(text, from, [&](size_t i) {
        got.push_back(i);
        return i + 1 + skips[i];
      });
      ASSERT_EQ(got, want) << "text of " << text.size() << " from " << from;
    }
  }
}

TEST(ByteScan, VisitsTheBytesMarkedWithTheByteBehindThemAndGoesOnWhereTheCallerSays) {
  // Marked: a byte of Set with a space behind it, or a quote; the last byte has none behind it,
  // and the sixteen bytes in front of it are read in a block of their own.
  using Space = ByteSet<0, ' '>;
  using Quote = ByteSet<0, '\''>;
  std::mt19937 random(13);
  for (const std::string& text : Texts()) {
    const auto marked = [&](size_t i) {
      return Quote::Holds(text[i]) ||
             (Set::Holds(text[i]) && i + 1 < text.size() && text[i + 1] == ' ');
    };
    for (size_t from = 0; from <= text.size(); from += 2) {
      std::vector<size_t> skips(text.size() + 1);
      for (size_t& skip : skips) skip = random() % 3 == 0 ? random() % 21 : 0;
      std::vector<size_t> want, got;
      for (size_t i = from; i < text.size();) {
        if (!marked(i)) {
          ++i;
          continue;
        }
        want.push_back(i);
        i += 1 + skips[i];
      }
      ForEachMarked(
          text, from,
          [](const char* p) { return Quote::Mask(p) | (Set::Mask(p) & Space::Mask(p + 1)); },
          marked,
          [&](size_t i) {
            got.push_back(i);
            return i + 1 + skips[i];
          });
      ASSERT_EQ(got, want) << "text of " << text.size() << " from " << from;
    }
  }
}

TEST(ByteScan, CountsTheBytesAndTheRunsOfTheSetAcrossBlockEnds) {
  for (const std::string& text : Texts()) {
    size_t bytes = 0, runs = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const bool in = InSet(static_cast<unsigned char>(text[i]));
      bytes += in ? 1 : 0;
      if (in && (i == 0 || !InSet(static_cast<unsigned char>(text[i - 1])))) ++runs;
    }
    ASSERT_EQ(CountInSet<Set>(text), bytes) << "text of " << text.size();
    ASSERT_EQ(CountRunsInSet<Set>(text), runs) << "text of " << text.size();
  }
}

}  // namespace
}  // namespace qb
