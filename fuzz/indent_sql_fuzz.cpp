// Any bytes, under any mix of the formatter's settings, through the SQL indentation formatter.
// Without marker strings in the input, the output must hold the input's non-blank bytes in order
// (letters may change case, one final ";" may go).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/indent_sql.h"
#include "settings/typ_ini.h"

namespace {

qb::SjisString Visible(std::string_view text) {
  qb::SjisString out;
  for (char c : text) {
    if (!qb::IsBlank(static_cast<unsigned char>(c))) out.push_back(qb::AsciiUpper(c));
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The indentation of a line grows with its nesting depth, so the output of deeply nested
  // groups grows with the square of the input; small inputs find the same faults.
  if (size < 2 || size > 4096) return 0;
  const uint8_t flags = data[0], numbers = data[1];
  std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  qb::Ini = qb::TypIni();
  qb::Ini.PlusLastSpace = flags & 1;
  qb::Ini.LastKanma = flags & 2;
  qb::Ini.ToUpper = flags & 4;
  qb::Ini.AutoKaigyo = flags & 8;
  qb::Ini.KyoseiKaigyo = flags & 16;
  qb::Ini.AddSpaceAS = flags & 32;
  qb::Ini.IndentCnt = static_cast<int32_t>(numbers & 7) - 2;
  qb::Ini.MaxKetasuAS = static_cast<int32_t>(numbers >> 3) * 4 - 8;
  qb::SjisString out = qb::IndentSQL(text);
  if (text.find('$') == std::string_view::npos) {
    qb::SjisString want = Visible(text);
    if (qb::Ini.LastKanma && !want.empty() && want.back() == ';') want.pop_back();
    if (Visible(out) != want) std::abort();
  }
  return 0;
}
