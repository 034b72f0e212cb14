// The layout keeps what real SQL means: over every file of the shared corpus, with LF and with
// CR LF line ends and under several settings, the output holds the input's SQL tokens (told by
// the tests' own tokenizer), and nothing follows a line comment on its line. For operation 3 the
// SQL compared is the one the generated code builds when it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/operation_code.h"
#include "engine/operation_routines.h"
#include "engine/sql/indent_sql.h"
#include "engine/sql/sql_keywords.h"
#include "engine/sql/worker_pool.h"
#include "settings/typ_ini.h"
#include "tests/support/sql_tokens.h"

namespace qb {
namespace {

namespace fs = std::filesystem;
using test::SqlTokenOptions;
using test::SqlTokens;

std::vector<fs::path> CorpusFiles() {
  const fs::path root = fs::path(QB_SOURCE_DIR) / ".." / "shared" / "corpus";
  std::vector<fs::path> files;
  if (!fs::is_directory(root)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".sql")
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every line end of the text made `eol`.
std::string WithLineEnds(std::string_view text, std::string_view eol) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out.append(eol);
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// The text of a string literal's body as the program sees it: a doubled delimiter is one
// delimiter (VB), a backslash takes the next byte as it is (the C family).
std::string Unescaped(std::string_view body, char delimiter, EscapeStyle style) {
  std::string out;
  for (size_t i = 0; i < body.size(); ++i) {
    if (style == EscapeStyle::Doubled && body[i] == delimiter && i + 1 < body.size() &&
        body[i + 1] == delimiter) {
      ++i;
    } else if (style == EscapeStyle::Backslash && body[i] == '\\' && i + 1 < body.size()) {
      ++i;
    }
    out.push_back(body[i]);
  }
  return out;
}

// What the generated statements put into the variable when they run: on every line the string
// between its first and its last delimiter, unescaped, the lines joined with nothing between them.
std::string BuiltAtRunTime(std::string_view code, char delimiter, EscapeStyle style) {
  std::string sql;
  size_t start = 0;
  while (start < code.size()) {
    size_t end = code.find("\r\n", start);
    if (end == std::string_view::npos) end = code.size();
    const std::string_view line = code.substr(start, end - start);
    const size_t first = line.find(delimiter), last = line.rfind(delimiter);
    if (first != std::string_view::npos && last > first) {
      sql.append(Unescaped(line.substr(first + 1, last - first - 1), delimiter, style));
    }
    start = end + 2;
  }
  return sql;
}

struct Setting {
  const char* name;
  void (*apply)(TypIni&);
};

const Setting kSettings[] = {
    {"defaults", [](TypIni&) {}},
    {"PlusLastSpace", [](TypIni& ini) { ini.PlusLastSpace = true; }},
    {"KyoseiKaigyo", [](TypIni& ini) { ini.KyoseiKaigyo = true; }},
    {"ToUpper and AddSpaceAS off",
     [](TypIni& ini) {
       ini.ToUpper = false;
       ini.AddSpaceAS = false;
     }},
};

// The token where the two texts part, for the failure message.
std::string Around(const std::vector<test::SqlToken>& tokens, size_t at) {
  std::string out;
  for (size_t k = at >= 3 ? at - 3 : 0; k < tokens.size() && k < at + 3; ++k) {
    out += (k == at ? " >>" : " ") + tokens[k].text.substr(0, 60);
  }
  return out;
}

class SqlMeaningTest : public ::testing::Test {
 protected:
  TypIni ini;
};

TEST_F(SqlMeaningTest, CorpusKeepsItsTokens) {
  const std::vector<fs::path> files = CorpusFiles();
  if (files.empty()) GTEST_SKIP() << "no SQL corpus beside the source tree (../shared/corpus)";
  size_t checked = 0;
  for (const auto& path : files) {
    const std::string original = ReadFile(path);
    for (std::string_view eol : {"\n", "\r\n"}) {
      const std::string input = WithLineEnds(original, eol);
      const auto before = SqlTokens(input);
      for (const Setting& setting : kSettings) {
        ini = TypIni();
        setting.apply(ini);
        // A line end inside a quoted run is lost when the code runs; with PlusLastSpace the
        // space that ends each line of code stands in its place.
        SqlTokenOptions runTime;
        runTime.quotedLineEnd = ini.PlusLastSpace ? test::QuotedLineEnd::kSpaceUnlessSpaced
                                                  : test::QuotedLineEnd::kNothing;
        const auto beforeRunTime = SqlTokens(input, runTime);
        SCOPED_TRACE(testing::Message() << path.filename().string() << ", "
                                        << (eol == "\n" ? "LF" : "CR LF") << ", " << setting.name);
        const std::string laid = IndentSQL(input, ini);
        const auto after = SqlTokens(laid);
        const size_t at = test::FirstDifference(before, after, ini.LastKanma);
        ASSERT_EQ(at, std::string::npos)
            << "indent-sql: input" << Around(before, at) << "\n output" << Around(after, at);
        ASSERT_TRUE(test::LineCommentsEndTheirLines(after)) << "indent-sql";

        const std::string code = RunRoutine(OperationCode::IndentPlusSQL, input, ini);
        const auto built = SqlTokens(BuiltAtRunTime(code, '"', ini.Escape), runTime);
        const size_t codeAt = test::FirstDifference(beforeRunTime, built, ini.LastKanma);
        ASSERT_EQ(codeAt, std::string::npos)
            << "indent-plus-sql: input" << Around(beforeRunTime, codeAt) << "\n built"
            << Around(built, codeAt);
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 0u);
}

// The whole corpus as one script, each file behind the one before on a line of its own: laid out
// side by side, on any number of threads, it is the same text as on one.
TEST_F(SqlMeaningTest, CorpusScriptSideBySideIsTheSame) {
  const std::vector<fs::path> files = CorpusFiles();
  if (files.empty()) GTEST_SKIP() << "no SQL corpus beside the source tree (../shared/corpus)";
  std::string script;
  for (const auto& path : files) script += ReadFile(path) + "\n";
  for (std::string_view eol : {"\n", "\r\n"}) {
    const std::string input = WithLineEnds(script, eol);
    for (const Setting& setting : kSettings) {
      ini = TypIni();
      setting.apply(ini);
      const std::string one = IndentSQL(input, ini, ResultBudget());
      for (size_t threads : {3, 8}) {
        WorkerPool pool(threads);
        // Not ASSERT_EQ: a failure would print megabytes.
        ASSERT_TRUE(IndentSQL(input, ini, ResultBudget(), {&pool, 0}) == one)
            << setting.name << ", " << threads << " threads, " << (eol == "\n" ? "LF" : "CR LF");
      }
    }
  }
}

// The tokenizer itself catches the faults the property is for.
TEST(SqlTokensTest, TellsChangedMeaning) {
  auto same = [](std::string_view a, std::string_view b) {
    return test::FirstDifference(SqlTokens(a), SqlTokens(b), false) == std::string::npos;
  };
  EXPECT_TRUE(same("select a\nfrom t", "SELECT  a FROM\r\n t"));
  EXPECT_FALSE(same("select count_order\nfrom t", "select count_orderfrom t"));  // glued words
  EXPECT_FALSE(same("'x  y'", "'x y'"));                                         // quoted text
  EXPECT_FALSE(same("/* Sakila for */", "/*Sakila FOR*/"));                      // comment text
  EXPECT_TRUE(same("/* a\n   b */", "/* a b */"));
  EXPECT_FALSE(same("a <= b", "a < = b"));
  EXPECT_TRUE(same("'a\r\nb'", "'a\nb'"));
  EXPECT_FALSE(same("select a, -- the key\n b from t", "select a, -- the key b from t"));
  EXPECT_TRUE(test::LineCommentsEndTheirLines(SqlTokens("a -- the key\r\n b")));
  EXPECT_EQ(test::FirstDifference(SqlTokens("a; -- x"), SqlTokens("a -- x"), true),
            std::string::npos);
  EXPECT_NE(test::FirstDifference(SqlTokens("a; b"), SqlTokens("a b"), true), std::string::npos);
}

}  // namespace
}  // namespace qb
