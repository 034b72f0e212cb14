#include "phrases/locale_picture.h"

#include <algorithm>

namespace qb {

namespace {

// Appends literal text as the formatter reads it: in double quotes, a double quote itself in
// single quotes ("\"" is never a trail byte, so runs split safely).
void AppendLiteral(SjisString& out, std::string_view text) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t quote = text.find('"', start);
    size_t end = quote == std::string_view::npos ? text.size() : quote;
    if (end > start) {
      out += '"';
      out.append(text.substr(start, end - start));
      out += '"';
    }
    if (quote == std::string_view::npos) break;
    out += "'\"'";
    start = quote + 1;
  }
}

}  // namespace

SjisString FromLocalePicture(std::string_view picture) {
  SjisString out;
  size_t i = 0;
  while (i < picture.size()) {
    char c = picture[i];
    if (IsLeadByte(static_cast<unsigned char>(c))) {
      size_t n = i + 1 < picture.size() ? 2 : 1;
      out.append(picture.substr(i, n));
      i += n;
      continue;
    }
    if (c == '\'') {
      // 'text' is literal; '' is one quote, inside quoted text too.
      ++i;
      SjisString literal;
      while (i < picture.size()) {
        if (picture[i] == '\'') {
          if (i + 1 < picture.size() && picture[i + 1] == '\'') {
            literal += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        literal += picture[i++];
      }
      if (literal.empty()) literal = "'";  // '' outside quoted text
      AppendLiteral(out, literal);
      continue;
    }
    size_t count = 1;
    while (i + count < picture.size() && picture[i + count] == c) ++count;
    switch (c) {
      case 'd':
        out.append(count, 'd');
        break;
      case 'M':
        out.append(count, 'm');
        break;
      case 'y':
        out += count <= 2 ? "yy" : "yyyy";
        break;
      case 'g':
        out += "gg";
        break;
      case 'h':
      case 'H':
        out.append(std::min<size_t>(count, 2), 'h');
        break;
      case 'm':
        out.append(std::min<size_t>(count, 2), 'n');
        break;
      case 's':
        out.append(std::min<size_t>(count, 2), 's');
        break;
      case 't':
        out += "ampm";
        break;
      default:
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '"') {
          AppendLiteral(out, picture.substr(i, count));
        } else {
          out.append(picture.substr(i, count));
        }
        break;
    }
    i += count;
  }
  return out;
}

}  // namespace qb
