// Any bytes through the formatter followed by the SQL-to-code conversion, as operation 3 runs
// them; the way back gives the formatter's lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/indent_sql.h"
#include "engine/minus_sql.h"
#include "engine/operation_code.h"
#include "engine/operation_routines.h"
#include "engine/text_lines.h"
#include "settings/typ_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 4096) return 0;  // see indent_sql_fuzz.cpp
  const uint8_t flags = data[0];
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  qb::Ini = qb::TypIni();
  qb::Ini.PlusLastSpace = flags & 1;
  qb::Ini.KyoseiKaigyo = flags & 2;
  qb::Ini.AutoKaigyo = flags & 4;
  qb::Ini.FirstLineNull = flags & 8;
  qb::Ini.LastKanma = false;  // so that the way back is exact
  qb::Ini.IndentCnt = static_cast<int32_t>((flags >> 4) & 7) - 1;
  qb::SjisString code = qb::RunRoutine(qb::OperationCode::IndentPlusSQL, text);
  std::vector<qb::SjisString> want = qb::SplitLinesInto(qb::IndentSQL(text));
  if (qb::Ini.PlusLastSpace) {
    for (auto& line : want) {
      if (line.empty() || line.back() != ' ') line.push_back(' ');
    }
  }
  if (qb::Ini.FirstLineNull) want.insert(want.begin(), qb::SjisString());
  if (qb::SplitLinesInto(qb::MinusSQL(code)) != want) std::abort();
  return 0;
}
