#include "settings/unicode_escape.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

namespace {

constexpr std::string_view kMarkStart = "$U+";
constexpr size_t kMinDigits = 4, kMaxDigits = 6;
constexpr char32_t kLastCodePoint = 0x10FFFF;

struct Mark {
  char32_t cp;
  size_t length;  // from the "$" to the closing "$", both included
};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The mark that starts at text[i], if one does. Reading and the escaping of a plain "$" both ask
// this, so that exactly the text read as a mark is escaped.
std::optional<Mark> MarkAt(std::string_view text, size_t i) {
  if (text.compare(i, kMarkStart.size(), kMarkStart) != 0) return std::nullopt;
  size_t p = i + kMarkStart.size();
  char32_t cp = 0;
  size_t digits = 0;
  for (; p < text.size() && digits <= kMaxDigits; ++p, ++digits) {
    int v = HexValue(text[p]);
    if (v < 0) break;
    cp = cp * 16 + static_cast<char32_t>(v);
  }
  if (digits < kMinDigits || digits > kMaxDigits || cp > kLastCodePoint) return std::nullopt;
  if (p >= text.size() || text[p] != '$') return std::nullopt;
  return Mark{cp, p + 1 - i};
}

void AppendMark(SjisString& out, char32_t cp) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  char digits[8];
  size_t n = 0;
  for (char32_t v = cp; v != 0 || n < kMinDigits; v >>= 4) digits[n++] = kHex[v & 0xF];
  out += kMarkStart;
  while (n > 0) out += digits[--n];
  out += '$';
}

// The cp932 code that holds exactly this character: one that converts back to it.
std::optional<uint16_t> ExactCode(char32_t cp, Cp932CharConverter& converter) {
  if (cp > 0xFFFF) return std::nullopt;
  std::optional<uint16_t> code = converter.Encode(cp);
  if (!code || converter.Decode(*code) != cp) return std::nullopt;
  return code;
}

}  // namespace

SjisString EscapeUnicode(std::u32string_view text, Cp932CharConverter& converter) {
  SjisString out;
  out.reserve(text.size());
  std::vector<size_t> plainDollars;
  for (char32_t cp : text) {
    if (cp < 0x80) {
      if (cp == U'$') plainDollars.push_back(out.size());
      out += static_cast<char>(cp);
    } else if (std::optional<uint16_t> code = ExactCode(cp, converter)) {
      if (*code > 0xFF) out += static_cast<char>(*code >> 8);
      out += static_cast<char>(*code & 0xFF);
    } else {
      AppendMark(out, cp);
    }
  }
  // A plain "$" that would read as the start of a mark (the "$" that closes it may be the start
  // of a mark written above) is escaped. Escaping one leaves a "$" where it stood, so the others'
  // verdicts stand.
  std::vector<size_t> toEscape;
  for (size_t at : plainDollars) {
    if (MarkAt(out, at)) toEscape.push_back(at);
  }
  if (toEscape.empty()) return out;
  SjisString escaped;
  escaped.reserve(out.size() + toEscape.size() * 7);
  size_t from = 0;
  for (size_t at : toEscape) {
    escaped.append(out, from, at - from);
    AppendMark(escaped, U'$');
    from = at + 1;
  }
  escaped.append(out, from);
  return escaped;
}

std::u32string UnescapeUnicode(std::string_view stored, Cp932CharConverter& converter) {
  std::u32string out;
  out.reserve(stored.size());
  for (size_t i = 0; i < stored.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(stored[i]);
    if (b == '$') {
      if (std::optional<Mark> mark = MarkAt(stored, i)) {
        out += mark->cp;
        i += mark->length - 1;
        continue;
      }
    }
    if (b < 0x80) {
      out += b;
      continue;
    }
    uint16_t code = b;
    if (IsLeadByte(b) && i + 1 < stored.size()) {
      code = static_cast<uint16_t>(b << 8 | static_cast<unsigned char>(stored[i + 1]));
      ++i;
    }
    std::optional<char32_t> cp = converter.Decode(code);
    out += cp ? *cp : U'\uFFFD';
  }
  return out;
}

bool HoldsUnicodeMark(std::string_view stored) {
  for (size_t i = stored.find('$'); i != std::string_view::npos; i = stored.find('$', i + 1)) {
    if (MarkAt(stored, i)) return true;
  }
  return false;
}

}  // namespace qb
