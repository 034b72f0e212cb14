#include "text/sjis.h"

namespace qb {

bool StartsCharacter(std::string_view text, size_t pos) {
  size_t at = 0;
  while (at < pos) at += IsLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1;
  return at == pos;
}

SjisString TrimLeft(std::string_view text) {
  size_t b = 0;
  while (b < text.size() && IsBlank(static_cast<unsigned char>(text[b]))) ++b;
  return SjisString(text.substr(b));
}

std::string_view TrimRightView(std::string_view text) {
  size_t e = text.size();
  while (e > 0 && IsBlank(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(0, e);
}

SjisString TrimRight(std::string_view text) {
  return SjisString(TrimRightView(text));
}

SjisString Trim(std::string_view text) {
  return TrimLeft(TrimRight(text));
}

SjisString AsciiUpper(std::string_view text) {
  SjisString out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

}  // namespace qb
