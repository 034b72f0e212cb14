// Load, save, load: the second load sees exactly what the first one did, over generated settings
// and phrase trees with double-byte text, odd whitespace and the file's own marks.
#include <gtest/gtest.h>

#include <random>

#include "settings/ini_fields.h"
#include "settings/settings_file.h"
#include "text/sjis.h"

namespace qb {
namespace {

const std::string_view kFragments[] = {
    "a",        "Z",
    " ",        "  ",
    "\t",       "\r\n",
    "\r",       "\n",
    "$RETURN$", "$",
    "$CR",      "LF$",
    "DOLLAR",   "=",
    "[",        "]",
    ";",        "\x95\x5c",  // 表
    "\x83\x5c",              // ソ, trail byte 0x5C
    "\x81\x40",              // full-width space
    "\xB1",                  // half-width katakana
    "\x01",     std::string_view("\0", 1),
    "%Clip",    "%1In[x,y]",
    "\x81",
};

SjisString RandomText(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(0, 8);
  std::uniform_int_distribution<size_t> pick(0, std::size(kFragments) - 1);
  SjisString text;
  for (int n = length(rng); n > 0; --n) {
    size_t i = pick(rng);
    text += kFragments[i];
  }
  return text;
}

bool EndsAreNotBlank(const SjisString& s) {
  auto blankNotBreak = [](char c) {
    return IsBlank(static_cast<unsigned char>(c)) && c != '\r' && c != '\n';
  };
  return s.empty() || (!blankNotBreak(s.front()) && !blankNotBreak(s.back()));
}

TEST(SettingsRoundTrip, LoadSaveLoadKeepsWhatTheFirstLoadSaw) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    std::mt19937 rng(seed);
    TypIni ini;
    for (const IniField& field : kIniFields) {
      if (auto* s = std::get_if<SjisString TypIni::*>(&field.member)) {
        ini.*(*s) = RandomText(rng);
      } else if (auto* b = std::get_if<bool TypIni::*>(&field.member)) {
        ini.*(*b) = rng() % 2 == 0;
      } else if (auto* n = std::get_if<int32_t TypIni::*>(&field.member)) {
        ini.*(*n) = static_cast<int32_t>(rng());
      } else if (auto* o = std::get_if<std::optional<int32_t> TypIni::*>(&field.member)) {
        if (rng() % 2 == 0) ini.*(*o) = static_cast<int32_t>(rng());
      }
    }
    std::vector<TypFixed> items(rng() % 25);
    for (TypFixed& item : items) {
      item = {RandomText(rng), RandomText(rng), static_cast<int32_t>(rng() % 9) - 3,
              rng() % 2 == 0};
    }

    std::string file1 = FormatSettings("[Foreign]\r\nk = v \r\n", ini, items);
    SettingsContent first = ParseSettings(file1);
    std::string file2 = FormatSettings(file1, first.ini, first.items);
    SettingsContent second = ParseSettings(file2);
    ASSERT_EQ(second.ini, first.ini) << "seed " << seed;
    ASSERT_EQ(second.items, first.items) << "seed " << seed;
    EXPECT_EQ(FormatSettings(file2, second.ini, second.items), file2) << "seed " << seed;

    // Nothing but blanks at the ends is lost: every phrase line, mark and byte comes back.
    ASSERT_EQ(first.items.size(), items.size()) << "seed " << seed;
    for (size_t i = 0; i < items.size(); ++i) {
      if (EndsAreNotBlank(items[i].Title)) {
        EXPECT_EQ(first.items[i].Title, items[i].Title);
      }
      if (EndsAreNotBlank(items[i].Data)) {
        EXPECT_EQ(first.items[i].Data, items[i].Data);
      }
    }
    EXPECT_EQ(first.ini.IndentCnt, ini.IndentCnt);
    EXPECT_EQ(first.ini.ToUpper, ini.ToUpper);
  }
}

}  // namespace
}  // namespace qb
