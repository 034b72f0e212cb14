#include "engine/lines/marked_lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace qb {
namespace {

struct MarkedLine {
  std::string line;
  size_t at;
  bool operator==(const MarkedLine&) const = default;
};

std::vector<MarkedLine> Walked(std::string_view text, std::string_view mark) {
  std::vector<MarkedLine> lines;
  ForEachMarkedLine(text, mark, [&](std::string_view line, size_t at) {
    lines.push_back({std::string(line), at});
  });
  return lines;
}

// What the walk stands for: every line alone, searched as MbPos searches it.
std::vector<MarkedLine> LineByLine(std::string_view text, std::string_view mark) {
  std::vector<MarkedLine> lines;
  ForEachLine(text, [&](std::string_view line) {
    const size_t at = MbPos(mark, line);
    lines.push_back({std::string(line), at == 0 ? std::string_view::npos : at - 1});
  });
  return lines;
}

// Marks that a lead byte can swallow ("@", "l" and the trail byte of 値), double-byte ones, one
// that repeats itself, one that starts a CR LF, and those that hold a line end (never found).
TEST(MarkedLines, GiveTheLinesAndMarksThatEachLineAloneGives) {
  const std::vector<std::string> marks = {
      "=", "@", "l", "\x92\x6c", "==", "ab", "\x82", "\r", "a\nb", "=\r", "",
  };
  // Lead bytes, trail-range bytes, line ends and the marks' bytes, at every density, in texts of
  // every length around the 16-byte blocks and across them.
  const std::string alphabet =
      "=@l\x92\x6c\x82\x81\x9f\xe0\xfc"
      "ab\r\n \xa0";
  std::mt19937 random(11);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const size_t length = round < 100 ? static_cast<size_t>(round) : random() % 300;
    for (size_t i = 0; i < length; ++i) {
      text.push_back(random() % 3 == 0 ? alphabet[random() % alphabet.size()]
                                       : "xyz="[random() % 4]);
    }
    for (const std::string& mark : marks) {
      ASSERT_EQ(Walked(text, mark), LineByLine(text, mark))
          << "text=" << testing::PrintToString(text) << " mark=" << testing::PrintToString(mark);
    }
  }
}

}  // namespace
}  // namespace qb
