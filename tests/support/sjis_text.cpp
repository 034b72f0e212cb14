#include "tests/support/sjis_text.h"

#include <stdexcept>

#include "text/cp932_converter_factory.h"
#include "text/unicode_text.h"

namespace qb::test {

SjisString Sjis(std::string_view utf8) {
  static auto converter = MakePlatformCp932Converter();
  std::optional<std::u32string> text = Utf8ToU32(utf8);
  if (!text) throw std::invalid_argument("not UTF-8");
  SjisString out;
  for (char32_t c : *text) {
    std::optional<uint16_t> code = converter->Encode(c);
    if (!code) throw std::invalid_argument("not in cp932");
    if (*code > 0xFF) out += static_cast<char>(*code >> 8);
    out += static_cast<char>(*code & 0xFF);
  }
  return out;
}

}  // namespace qb::test
