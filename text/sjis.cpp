#include "text/sjis.h"

namespace qb {

bool StartsCharacter(std::string_view text, size_t pos) {
  return StartsCharacterAfter(text, 0, pos);
}

bool StartsCharacterAfter(std::string_view text, size_t boundary, size_t pos) {
  // A byte that is no lead byte ends a character, so only the lead bytes right before pos count:
  // they pair up from the first of them, and an even number leaves pos at a start.
  size_t at = pos;
  while (at > boundary && IsLeadByte(static_cast<unsigned char>(text[at - 1]))) --at;
  return (pos - at) % 2 == 0;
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
