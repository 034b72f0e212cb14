// Shift-JIS (cp932) byte strings: the text model of the whole engine.
#pragma once

#include <string>
#include <string_view>

namespace qb {

// Every text the engine handles is a cp932 byte string; lengths and positions count bytes.
using SjisString = std::string;

inline bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Whether a character starts at byte pos (<= text.size()), the bytes classified from text's first.
bool StartsCharacter(std::string_view text, size_t pos);
// The same when a character is known to start at boundary (<= pos).
bool StartsCharacterAfter(std::string_view text, size_t boundary, size_t pos);

// Blanks for trimming: every byte of value 0x20 or less.
inline bool IsBlank(unsigned char b) {
  return b <= 0x20;
}

SjisString Trim(std::string_view text);
SjisString TrimLeft(std::string_view text);
SjisString TrimRight(std::string_view text);
// TrimRight without the copy: a view of the text itself.
std::string_view TrimRightView(std::string_view text);

// ASCII upper-casing: 0x61-0x7A lose 0x20, every other byte (trail bytes included) stays.
inline char AsciiUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c;
}
SjisString AsciiUpper(std::string_view text);

}  // namespace qb
