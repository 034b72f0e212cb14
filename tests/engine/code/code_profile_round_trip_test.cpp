// minus-sql gives back what plus-sql built, line for line, under every shipped profile: generated
// SQL with both quotes, backslashes, double-byte text whose trail byte is "\", empty lines and
// stray bytes, and every file of the SQL corpus.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/code/minus_sql.h"
#include "engine/code/plus_sql.h"
#include "engine/code/sql_code_comments.h"
#include "settings/profile_choice.h"
#include "settings/typ_ini.h"
#include "text/text_lines.h"

namespace qb {
namespace {

// The lines plus-sql puts into its strings, with line comments carried as block comments and the
// documented effects of the switches: an empty first line for FirstLineNull, a blank at every line
// end for PlusLastSpace, no final ";" for LastKanma.
std::vector<SjisString> ExpectedLines(std::string_view sql, const CodeProfile& p) {
  std::vector<SjisString> lines = SplitLines(sql);
  // Line comments travel as block comments (their own tests check how).
  CarryCommentsInCode(lines);
  if (p.PlusLastSpace) {
    for (auto& line : lines) {
      if (line.empty() || line.back() != ' ') line += ' ';
    }
  }
  if (p.LastKanma && !lines.empty()) {
    SjisString trimmed = TrimRight(lines.back());
    if (!trimmed.empty() && trimmed.back() == ';') lines.back().resize(trimmed.size() - 1);
  }
  if (p.FirstLineNull) lines.insert(lines.begin(), SjisString());
  return lines;
}

// Compares line by line so that a failure names the first line that differs.
void ExpectRoundTrip(std::string_view sql, const CodeProfile& p, const std::string& what) {
  TypIni ini;
  ApplyProfile(p, ini);
  SjisString code = PlusSQL(sql, ini);
  std::vector<SjisString> got = SplitLines(MinusSQL(code, ini));
  std::vector<SjisString> want = ExpectedLines(sql, p);
  ASSERT_EQ(got.size(), want.size()) << p.Name << ", " << what;
  for (size_t i = 0; i < want.size(); ++i) {
    ASSERT_EQ(got[i], want[i]) << p.Name << ", " << what << ", line " << i + 1;
  }
}

const std::string_view kFragments[] = {
    "SELECT",
    " ",
    "  ",
    "\t",
    "a",
    "\"",
    "'",
    "\"\"",
    "''",
    "\\",
    "\\\\",
    "\\\"",
    "\\'",
    "\\n",
    "\\u0022",
    "\x95\x5c",
    "\x83\x5c",  // 表 and ソ: in
                 // cp932 both end
                 // in the byte "\"
                 // (0x5C)
    "\x81\x40",
    "\xB1",
    ";",
    "--",
    "/*",
    "*/",
    "$sql",
    "{$a}",
    "#{x}",
    "%s",
    "?\?=",
    "&",
    "_",
    "+",
    "StrSQL",
    "sql",
    "\x01",
    "\x7F",
};

SjisString RandomSql(std::mt19937& rng) {
  std::uniform_int_distribution<int> lineCount(0, 6), length(0, 10);
  std::uniform_int_distribution<size_t> pick(0, std::size(kFragments) - 1);
  SjisString sql;
  for (int n = lineCount(rng); n > 0; --n) {
    for (int m = length(rng); m > 0; --m) sql += kFragments[pick(rng)];
    sql += "\r\n";
  }
  if (rng() % 2 == 0) {
    for (int m = length(rng); m > 0; --m) sql += kFragments[pick(rng)];  // no final line end
  }
  return sql;
}

TEST(CodeProfileRoundTrip, GeneratedSql) {
  for (const CodeProfile& p : ShippedProfiles()) {
    for (uint32_t seed = 1; seed <= 400; ++seed) {
      std::mt19937 rng(seed);
      ExpectRoundTrip(RandomSql(rng), p, "seed " + std::to_string(seed));
      if (HasFatalFailure()) return;
    }
  }
}

TEST(CodeProfileRoundTrip, ArbitraryBytes) {
  // Any byte but the line ends, lead bytes without a trail byte included. Under the backslash
  // style such a lead byte would pair with the "\" of a following escape, so there every lead
  // byte gets a trail byte: text from the clipboard, converted from Unicode, is always so.
  for (const CodeProfile& p : ShippedProfiles()) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      std::mt19937 rng(seed);
      SjisString sql;
      for (int n = static_cast<int>(rng() % 40); n > 0; --n) {
        char c = static_cast<char>(rng() % 256);
        sql += (c == '\n' || c == '\r') ? (rng() % 3 == 0 ? "\r\n" : "\"") : std::string(1, c);
        if (p.Escape == EscapeStyle::Backslash && IsLeadByte(static_cast<unsigned char>(c))) {
          sql += static_cast<char>(0x40 + rng() % 0x3F);
        }
      }
      ExpectRoundTrip(sql, p, "seed " + std::to_string(seed));
      if (HasFatalFailure()) return;
    }
  }
}

// The corpus sits beside the source tree; its files end their lines with LF, as the clipboard
// of a Windows program would not: they are read with CR LF.
TEST(CodeProfileRoundTrip, EveryCorpusFile) {
  namespace fs = std::filesystem;
  const fs::path corpus = fs::path(QB_SOURCE_DIR) / ".." / "shared" / "corpus";
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no SQL corpus at " << corpus.string();
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(corpus)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".sql") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    SjisString sql;
    for (char c : bytes.str()) {
      if (c == '\n') sql += '\r';
      if (c != '\r') sql += c;
      if (c == '\n') sql += '\n';
    }
    ++files;
    for (const CodeProfile& p : ShippedProfiles()) {
      ExpectRoundTrip(sql, p, entry.path().filename().string());
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_GT(files, 0u);
}

}  // namespace
}  // namespace qb
