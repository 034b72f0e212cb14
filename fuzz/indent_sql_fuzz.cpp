// The SQL indentation formatter under any mix of its settings, on any bytes and on generated SQL
// (generated_sql.h): without marker strings in the input, the output holds the input's SQL
// tokens, told by the tests' own tokenizer (one final ";" may go), and nothing follows a line
// comment on its line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/sql/indent_sql.h"
#include "fuzz/generated_sql.h"
#include "settings/typ_ini.h"
#include "tests/support/sql_tokens.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The indentation of a line grows with its nesting depth, so the output of deeply nested
  // groups grows with the square of the input; small inputs find the same faults.
  if (size < 3 || size > 4096) return 0;
  const uint8_t flags = data[0], numbers = data[1], mode = data[2];
  std::string_view bytes(reinterpret_cast<const char*>(data + 3), size - 3);
  const std::string text = (mode & 1) ? qb::GeneratedSql(bytes) : std::string(bytes);
  qb::TypIni ini;
  ini.PlusLastSpace = flags & 1;
  ini.LastKanma = flags & 2;
  ini.ToUpper = flags & 4;
  ini.AutoKaigyo = flags & 8;
  ini.KyoseiKaigyo = flags & 16;
  ini.AddSpaceAS = flags & 32;
  ini.IndentCnt = static_cast<int32_t>(numbers & 7) - 2;
  ini.MaxKetasuAS = static_cast<int32_t>(numbers >> 3) * 4 - 8;
  const qb::SjisString out = qb::IndentSQL(text, ini);
  if (text.find('$') == std::string::npos) {
    const auto after = qb::test::SqlTokens(out);
    if (qb::test::FirstDifference(qb::test::SqlTokens(text), after, ini.LastKanma) !=
            std::string::npos ||
        !qb::test::LineCommentsEndTheirLines(after)) {
      std::abort();
    }
  }
  return 0;
}
