// Any bytes through the code-to-SQL operation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/code/minus_sql.h"
#include "settings/typ_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first bytes up to a NUL are the delimiter, the rest the text.
  std::string_view all(reinterpret_cast<const char*>(data), size);
  size_t nul = all.find('\0');
  if (nul == std::string_view::npos || nul > 8) nul = 1;
  qb::TypIni ini;
  ini.Kugiri = qb::SjisString(all.substr(0, nul));
  std::string_view text = all.substr(std::min(size, nul + 1));
  qb::SjisString out = qb::MinusSQL(text, ini);
  // Lines only lose bytes; every line ends with CR LF.
  if (out.size() > text.size() * 3 + 2) std::abort();
  if (!out.empty() && out.substr(out.size() - 2) != "\r\n") std::abort();
  return 0;
}
