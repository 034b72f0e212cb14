// UTF-8 / UTF-16 / UTF-32 conversions for the edges where Unicode text meets the engine.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qb {

// The character that starts at utf8[i] (< utf8.size()) and the bytes it takes; size 0 where no
// valid UTF-8 character starts there.
struct Utf8Char {
  char32_t cp;
  size_t size;
};
Utf8Char Utf8CharAt(std::string_view utf8, size_t i);
void AppendUtf8(std::string& out, char32_t cp);
// The UTF-8 bytes of cp written at out, which has room for four; returns how many.
size_t WriteUtf8(char* out, char32_t cp);

// The end of the run of ASCII bytes that starts at i (i itself when bytes[i] is none); ASCII is
// the same bytes in UTF-8 and cp932. Between double-byte characters it is asked at every one, so
// the first byte is looked at without a call.
size_t AsciiRunEndFrom(std::string_view bytes, size_t i);
inline size_t AsciiRunEnd(std::string_view bytes, size_t i) {
  return i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80 ? AsciiRunEndFrom(bytes, i)
                                                                         : i;
}

// nullopt when the bytes are not valid UTF-8 (overlong forms and surrogates are invalid).
std::optional<std::u32string> Utf8ToU32(std::string_view utf8);
std::string U32ToUtf8(std::u32string_view text);

// Unpaired surrogates are kept as their own code units' values.
std::u32string Utf16ToU32(std::u16string_view utf16);
std::u16string U32ToUtf16(std::u32string_view text);

}  // namespace qb
