#include "engine/code/string_literal.h"

namespace qb {

namespace {

bool IsTrailByte(unsigned char b) {
  return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// Bytes of the character at pos: 2 for a lead byte with a valid trail byte, else 1.
size_t CharSize(std::string_view text, size_t pos) {
  if (pos + 1 < text.size() && IsLeadByte(static_cast<unsigned char>(text[pos])) &&
      IsTrailByte(static_cast<unsigned char>(text[pos + 1]))) {
    return 2;
  }
  return 1;
}

bool At(std::string_view text, size_t pos, std::string_view k) {
  return text.substr(pos, k.size()) == k;
}

}  // namespace

SjisString EscapeLiteral(std::string_view text, std::string_view k, EscapeStyle style) {
  return CollectText([&](TextSink& out) { AppendEscapedLiteral(text, k, style, out); });
}

void AppendEscapedLiteral(std::string_view text, std::string_view k, EscapeStyle style,
                          TextSink& out) {
  // Most lines hold neither the delimiter nor a backslash.
  if (style == EscapeStyle::None || k.empty() ||
      (text.find(k) == std::string_view::npos &&
       (style != EscapeStyle::Backslash || text.find('\\') == std::string_view::npos))) {
    out.append(text);
    return;
  }
  for (size_t pos = 0; pos < text.size();) {
    if (At(text, pos, k)) {
      out.append(style == EscapeStyle::Doubled ? k : std::string_view("\\")).append(k);
      pos += k.size();
    } else if (style == EscapeStyle::Backslash && text[pos] == '\\') {
      out.append("\\\\");
      ++pos;
    } else {
      size_t n = CharSize(text, pos);
      out.append(text.substr(pos, n));
      pos += n;
    }
  }
}

SjisString ReadLiterals(std::string_view line, std::string_view k, EscapeStyle style, bool& found) {
  found = false;
  SjisString out;
  if (k.empty()) return out;
  // Bytes that are characters of their own and neither start the delimiter nor are a backslash
  // change nothing where they stand, so runs of them are passed over or copied at once.
  const unsigned char k0 = static_cast<unsigned char>(k[0]);
  auto plainEnd = [&](size_t pos) {
    while (pos < line.size()) {
      const unsigned char b = static_cast<unsigned char>(line[pos]);
      if (b >= 0x80 || b == k0 || b == '\\') break;
      ++pos;
    }
    return pos;
  };
  size_t pos = 0;
  while (pos < line.size()) {
    pos = plainEnd(pos);
    if (pos == line.size()) break;
    if (!At(line, pos, k)) {
      pos += CharSize(line, pos);
      continue;
    }
    found = true;
    pos += k.size();
    while (pos < line.size()) {
      const size_t plain = plainEnd(pos);
      out.append(line.substr(pos, plain - pos));
      pos = plain;
      if (pos == line.size()) break;
      if (style == EscapeStyle::Backslash && line[pos] == '\\' && pos + 1 < line.size()) {
        if (At(line, pos + 1, k)) {
          out.append(k);
          pos += 1 + k.size();
          continue;
        }
        if (line[pos + 1] == '\\') {
          out += '\\';
          pos += 2;
          continue;
        }
      }
      if (At(line, pos, k)) {
        pos += k.size();
        if (style != EscapeStyle::Doubled || !At(line, pos, k)) break;  // the closing delimiter
        out.append(k);
        pos += k.size();
        continue;
      }
      size_t n = CharSize(line, pos);
      out.append(line.substr(pos, n));
      pos += n;
    }
  }
  return out;
}

}  // namespace qb
