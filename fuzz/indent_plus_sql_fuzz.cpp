// Any bytes, or generated SQL, through the formatter followed by the SQL-to-code conversion, as
// operation 3 runs them: the way back gives the formatter's lines (comments as the code carries
// them), and the SQL the code builds when it runs holds the input's tokens.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/code/minus_sql.h"
#include "engine/code/sql_code_comments.h"
#include "engine/operation_code.h"
#include "engine/operation_routines.h"
#include "engine/sql/indent_sql.h"
#include "fuzz/generated_sql.h"
#include "settings/typ_ini.h"
#include "tests/support/sql_tokens.h"
#include "text/sjis.h"
#include "text/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 4096) return 0;  // see indent_sql_fuzz.cpp
  const uint8_t flags = data[0], mode = data[1];
  std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::string text = (mode & 1) ? qb::GeneratedSql(bytes) : std::string(bytes);
  qb::TypIni ini;
  ini.PlusLastSpace = flags & 1;
  ini.KyoseiKaigyo = flags & 2;
  ini.AutoKaigyo = flags & 4;
  ini.FirstLineNull = flags & 8;
  ini.LastKanma = false;  // so that the way back is exact
  ini.IndentCnt = static_cast<int32_t>((flags >> 4) & 7) - 1;
  const qb::SjisString code = qb::RunRoutine(qb::OperationCode::IndentPlusSQL, text, ini);
  std::vector<qb::SjisString> want = qb::SplitLines(qb::IndentSQL(text, ini));
  qb::CarryCommentsInCode(want);
  if (ini.PlusLastSpace) {
    for (auto& line : want) {
      if (line.empty() || line.back() != ' ') line.push_back(' ');
    }
  }
  if (ini.FirstLineNull) want.insert(want.begin(), qb::SjisString());
  // Delimiters are only found where a character starts: a line that ends in half a character
  // does not come back whole.
  bool whole = true;
  for (const auto& line : want) whole = whole && qb::StartsCharacter(line, line.size());
  if (!whole) return 0;
  const std::vector<qb::SjisString> back = qb::SplitLines(qb::MinusSQL(code, ini));
  if (back != want) std::abort();

  // The strings joined as the code joins them. Quoted runs of the input lose their line ends
  // (or, with PlusLastSpace, get the line's space in their place), and "*/" in a line comment is
  // carried as "* /". Marker strings are cut as markers: such inputs are left out.
  if (text.find('$') != std::string::npos) return 0;
  std::string built;
  for (const auto& line : back) built += line;
  qb::test::SqlTokenOptions runTime;
  runTime.quotedLineEnd = ini.PlusLastSpace ? qb::test::QuotedLineEnd::kSpaceUnlessSpaced
                                            : qb::test::QuotedLineEnd::kNothing;
  std::vector<qb::test::SqlToken> before = qb::test::SqlTokens(text, runTime);
  for (auto& token : before) {
    if (token.kind != qb::test::SqlToken::kLineComment) continue;
    for (size_t at; (at = token.text.find("*/")) != std::string::npos;)
      token.text.insert(at + 1, " ");
  }
  if (qb::test::FirstDifference(before, qb::test::SqlTokens(built, runTime), false) !=
      std::string::npos) {
    std::abort();
  }
  return 0;
}
