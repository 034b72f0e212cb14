// Any bytes through the SQL-to-code operation; MinusSQL must give every line back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/code/minus_sql.h"
#include "engine/code/plus_sql.h"
#include "engine/code/sql_code_comments.h"
#include "settings/typ_ini.h"
#include "text/sjis.h"
#include "text/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t options = data[0];
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  static const char* const kDelimiters[] = {"\"", "'", " @@ ", "\x81\x40"};
  qb::TypIni ini;
  ini.Escape = qb::EscapeStyle::None;  // the escape styles have a target of their own
  ini.FirstLineNull = options & 1;
  ini.LastKanma = options & 2;
  ini.PlusLastSpace = options & 4;
  ini.Kugiri = kDelimiters[(options >> 3) & 3];
  ini.BeforePlusCnt = static_cast<int32_t>((options >> 5) & 7) - 2;

  std::vector<qb::SjisString> want = qb::SplitLines(text);
  qb::CarryCommentsInCode(want);  // line comments as block comments
  if (ini.PlusLastSpace) {
    for (auto& line : want) {
      if (line.empty() || line.back() != ' ') line.push_back(' ');
    }
  }
  if (ini.LastKanma && !want.empty()) {
    qb::SjisString trimmed = qb::TrimRight(want.back());
    if (!trimmed.empty() && trimmed.back() == ';') want.back().resize(trimmed.size() - 1);
  }
  if (ini.FirstLineNull) want.insert(want.begin(), qb::SjisString());
  // The delimiter opens each string behind an ASCII head and closes it at the line's end, so
  // first-to-last gives the line back whatever it holds, as long as the line ends in a whole
  // character (delimiters are only found where a character starts).
  bool whole = true;
  for (const auto& line : want) whole = whole && qb::StartsCharacter(line, line.size());
  const qb::SjisString back = qb::MinusSQL(qb::PlusSQL(text, ini), ini);
  if (whole && qb::SplitLines(back) != want) std::abort();
  return 0;
}
