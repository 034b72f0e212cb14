#include "text/unicode_text.h"

#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qb {

size_t AsciiRunEndFrom(std::string_view bytes, size_t i) {
  const char* p = bytes.data();
  const size_t n = bytes.size();
#ifdef __SSE2__
  // 64 bytes at a time, their high bits gathered at once: a whole output is looked at before it
  // is written as UTF-8.
  auto load = [p](size_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)); };
  while (n - i >= 64) {
    const __m128i any =
        _mm_or_si128(_mm_or_si128(load(i), load(i + 16)), _mm_or_si128(load(i + 32), load(i + 48)));
    if (_mm_movemask_epi8(any) != 0) break;
    i += 64;
  }
  while (n - i >= 16) {
    if (const int high = _mm_movemask_epi8(load(i)); high != 0) {
      return i + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(high)));
    }
    i += 16;
  }
#else
  // Eight bytes at a time: a byte loop is not vectorised.
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  while (n - i >= 8) {
    uint64_t word;
    std::memcpy(&word, p + i, 8);
    if ((word & kHighBits) != 0) break;
    i += 8;
  }
#endif
  while (i < n && static_cast<unsigned char>(p[i]) < 0x80) ++i;
  return i;
}

Utf8Char Utf8CharAt(std::string_view utf8, size_t i) {
  const unsigned char b = static_cast<unsigned char>(utf8[i]);
  if (b < 0x80) return {b, 1};
  const size_t left = utf8.size() - i;
  // A continuation byte's six bits, or 0x40 and more for any other byte.
  auto bits = [&](size_t k) -> char32_t { return static_cast<unsigned char>(utf8[i + k]) ^ 0x80; };
  constexpr Utf8Char kInvalid{0, 0};
  // Each length by itself: Japanese text is mostly three-byte characters.
  if ((b & 0xF0) == 0xE0) {
    if (left < 3 || bits(1) >= 0x40 || bits(2) >= 0x40) return kInvalid;
    const char32_t cp = (char32_t{b} & 0x0F) << 12 | bits(1) << 6 | bits(2);
    if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid;
    return {cp, 3};
  }
  if ((b & 0xE0) == 0xC0) {
    if (left < 2 || bits(1) >= 0x40) return kInvalid;
    const char32_t cp = (char32_t{b} & 0x1F) << 6 | bits(1);
    return cp < 0x80 ? kInvalid : Utf8Char{cp, 2};
  }
  if ((b & 0xF8) == 0xF0) {
    if (left < 4 || bits(1) >= 0x40 || bits(2) >= 0x40 || bits(3) >= 0x40) return kInvalid;
    const char32_t cp = (char32_t{b} & 0x07) << 18 | bits(1) << 12 | bits(2) << 6 | bits(3);
    return cp < 0x10000 || cp > 0x10FFFF ? kInvalid : Utf8Char{cp, 4};
  }
  return kInvalid;
}

size_t WriteUtf8(char* out, char32_t cp) {
  if (cp < 0x80) {
    out[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    out[0] = static_cast<char>(0xC0 | (cp >> 6));
    out[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (cp >> 18));
  out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (cp & 0x3F));
  return 4;
}

void AppendUtf8(std::string& out, char32_t cp) {
  char bytes[4];
  out.append(bytes, WriteUtf8(bytes, cp));
}

std::optional<std::u32string> Utf8ToU32(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const Utf8Char c = Utf8CharAt(utf8, i);
    if (c.size == 0) return std::nullopt;
    out.push_back(c.cp);
    i += c.size;
  }
  return out;
}

std::string U32ToUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) AppendUtf8(out, cp);
  return out;
}

std::u32string Utf16ToU32(std::u16string_view utf16) {
  std::u32string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t u = utf16[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      out.push_back(0x10000 + ((u - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      ++i;
    } else {
      out.push_back(u);
    }
  }
  return out;
}

std::u16string U32ToUtf16(std::u32string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

}  // namespace qb
