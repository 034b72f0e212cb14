#include "text/lossless_cp932.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_set>

#include "text/quillbox_error.h"
#include "text/unicode_text.h"

namespace qb {

namespace {

constexpr char32_t kUnknown = 0xFFFFFFFF;
constexpr char32_t kUndefined = 0xFFFFFFFE;
constexpr uint32_t kNotInCp932 = 0x10000;
constexpr uint32_t kEncodeUnknown = 0x10001;
constexpr char32_t kCharCount = 0x110000;
constexpr uint32_t kUtf8Wide = 0xFFFFFFFF;

// One bit per character: which characters a text has shown already. Values beyond Unicode (which
// no decoder gives, but a caller may) go to a set of their own.
class CharSet {
 public:
  // True the first time a character is added.
  bool Insert(char32_t cp) {
    if (cp >= kCharCount) return beyond_.insert(cp).second;
    if (bits_.empty()) bits_.assign(kCharCount / 64, 0);
    uint64_t& word = bits_[cp / 64];
    const uint64_t bit = uint64_t{1} << (cp % 64);
    const bool fresh = (word & bit) == 0;
    word |= bit;
    return fresh;
  }

 private:
  std::vector<uint64_t> bits_;
  std::unordered_set<char32_t> beyond_;
};

// The bytes that code page 932 allows behind a lead byte.
bool IsTrailByte(unsigned char b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

void AppendCode(SjisString& out, uint16_t code) {
  if (code > 0xFF) out.push_back(static_cast<char>(code >> 8));
  out.push_back(static_cast<char>(code & 0xFF));
}

}  // namespace

LosslessCp932::LosslessCp932(Cp932CharConverter& converter)
    : converter_(converter), encodeCache_(kEncodeUnknown), decodeCache_(kUnknown) {}

uint32_t* LosslessCp932::LazyTable::Held() {
  if (!values_) {
    values_.reset(static_cast<uint32_t*>(std::calloc(0x10000, sizeof(uint32_t))));
    if (!values_) throw std::bad_alloc();
  }
  return values_.get();
}

void LosslessCp932::LazyTable::Free::operator()(uint32_t* values) const {
  std::free(values);
}

bool LosslessCp932::IsStandInCode(uint16_t code) {
  unsigned lead = code >> 8, trail = code & 0xFF;
  return lead >= 0xF0 && lead <= 0xF9 && trail >= 0x80 && trail <= 0xFC;
}

std::optional<uint16_t> LosslessCp932::EncodeCached(char32_t cp) {
  if (cp > 0xFFFF) return std::nullopt;
  uint32_t slot = encodeCache_.Get(cp);
  if (slot == kEncodeUnknown) {
    std::optional<uint16_t> code = converter_.Encode(cp);
    // Only a code that converts back to the same character holds it exactly.
    if (code && DecodeCached(*code) != cp) code.reset();
    slot = code ? *code : kNotInCp932;
    encodeCache_.Set(cp, slot);
  }
  if (slot == kNotInCp932) return std::nullopt;
  return static_cast<uint16_t>(slot);
}

char32_t LosslessCp932::DecodeCached(uint16_t code) {
  char32_t slot = decodeCache_.Get(code);
  if (slot == kUnknown) {
    std::optional<char32_t> cp = converter_.Decode(code);
    slot = cp ? *cp : kUndefined;
    decodeCache_.Set(code, slot);
  }
  return slot;
}

SjisString LosslessCp932::Encode(std::u32string_view text) {
  return *EncodeChars(
      [text](auto&&, auto&& f) {
        for (char32_t cp : text) f(cp);
        return true;
      },
      text.size(), true);
}

std::optional<SjisString> LosslessCp932::EncodeUtf8(std::string_view utf8) {
  SjisString out(utf8.size(), '\0');
  const std::optional<size_t> size = EncodeUtf8(utf8, out.data());
  if (!size) return std::nullopt;
  out.resize(*size);
  return out;
}

std::optional<size_t> LosslessCp932::EncodeUtf8(std::string_view utf8, char* out) {
  // Most texts hold only characters that cp932 has, none of its user-defined area: then one pass
  // writes them, and no stand-in is needed or changed.
  const char* p = utf8.data();
  const size_t n = utf8.size();
  char* to = out;
  // Kept in a local: the bytes written through `to` could alias the member. Each value is held
  // XOR kEncodeUnknown.
  const uint32_t* cache = encodeCache_.Held();
  for (size_t i = 0; i < n;) {
    // Runs of three-byte characters that cp932 has, as Japanese text is made of, in a loop of
    // their own; anything else (and any doubt) is left to the loop below. Each writes at most two
    // bytes for its three, so the two written at once stay within the room.
    while (n - i >= 3) {
      const unsigned b0 = static_cast<unsigned char>(p[i]);
      const unsigned c1 = static_cast<unsigned char>(p[i + 1]) ^ 0x80u;
      const unsigned c2 = static_cast<unsigned char>(p[i + 2]) ^ 0x80u;
      if ((b0 & 0xF0) != 0xE0 || (c1 | c2) >= 0x40) break;
      const char32_t cp = (char32_t{b0} & 0x0F) << 12 | c1 << 6 | c2;
      // Overlong forms and surrogates are invalid.
      if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) break;
      const uint32_t slot = cache[cp] ^ kEncodeUnknown;
      // Unknown yet, not in cp932, or a code of the user-defined area.
      if (slot > 0xF07F) break;
      const bool two = slot > 0xFF;
      to[0] = static_cast<char>(two ? slot >> 8 : slot);
      to[1] = static_cast<char>(slot & 0xFF);
      to += two ? 2 : 1;
      i += 3;
    }
    if (i >= n) break;
    const unsigned char b = static_cast<unsigned char>(p[i]);
    if (b < 0x80) {
      // Short runs (a space, a quote between Japanese words) without the call.
      size_t end = i + 1;
      while (end < n && end - i < 8 && static_cast<unsigned char>(p[end]) < 0x80) ++end;
      if (end - i == 8) end = AsciiRunEndFrom(utf8, end);
      std::memmove(to, p + i, end - i);
      to += end - i;
      i = end;
      continue;
    }
    // Japanese text is mostly characters of three bytes, decoded here without a call.
    char32_t cp = 0;
    size_t size = 0;
    const unsigned c1 = n - i >= 3 ? static_cast<unsigned char>(p[i + 1]) ^ 0x80u : 0xFFu;
    const unsigned c2 = n - i >= 3 ? static_cast<unsigned char>(p[i + 2]) ^ 0x80u : 0xFFu;
    if ((b & 0xF0) == 0xE0 && c1 < 0x40 && c2 < 0x40) {
      cp = (char32_t{b} & 0x0F) << 12 | c1 << 6 | c2;
      size = cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF) ? 3 : 0;
    } else {
      const Utf8Char c = Utf8CharAt(utf8, i);
      cp = c.cp;
      size = c.size;
    }
    if (size == 0) return std::nullopt;
    uint32_t slot = cp <= 0xFFFF ? cache[cp] ^ kEncodeUnknown : kNotInCp932;
    if (slot == kEncodeUnknown) {
      const std::optional<uint16_t> code = EncodeCached(cp);
      slot = code ? *code : kNotInCp932;
    }
    // Stand-ins and kNotInCp932 are all above 0xF07F.
    if (slot > 0xF07F && (slot == kNotInCp932 || IsStandInCode(static_cast<uint16_t>(slot)))) {
      // The text needs stand-ins. Written over where it lay, its start is cp932 now, of codes
      // that each decode to the character they came from: decoded, it is the UTF-8 it was.
      std::string rebuilt;
      std::string_view whole = utf8;
      if (out == p) {
        rebuilt = DecodeToUtf8(std::string_view(out, static_cast<size_t>(to - out)));
        rebuilt.append(p + i, n - i);
        whole = rebuilt;
      }
      std::optional<SjisString> text = EncodeChars(
          [whole](auto&& ascii, auto&& f) {
            for (size_t k = 0; k < whole.size();) {
              if (const size_t end = AsciiRunEnd(whole, k); end != k) {
                ascii(whole.substr(k, end - k));
                k = end;
                continue;
              }
              const Utf8Char c = Utf8CharAt(whole, k);
              if (c.size == 0) return false;
              f(c.cp);
              k += c.size;
            }
            return true;
          },
          whole.size(), false);
      if (!text) return std::nullopt;
      std::memcpy(out, text->data(), text->size());
      return text->size();
    }
    if (slot > 0xFF) *to++ = static_cast<char>(slot >> 8);
    *to++ = static_cast<char>(slot & 0xFF);
    i += size;
  }
  return static_cast<size_t>(to - out);
}

template <typename ForEach>
std::optional<SjisString> LosslessCp932::EncodeChars(ForEach forEach, size_t sizeHint,
                                                     bool tryPlain) {
  if (tryPlain) {
    // Most texts hold only characters that cp932 has, none of its user-defined area: then one
    // pass writes them, and no stand-in is needed or changed.
    SjisString out;
    out.reserve(sizeHint);
    bool plain = true;
    const bool valid = forEach([&](std::string_view ascii) { out.append(ascii); },
                               [&](char32_t cp) {
                                 if (!plain) return;
                                 if (cp < 0x80) {
                                   out.push_back(static_cast<char>(cp));
                                   return;
                                 }
                                 const std::optional<uint16_t> code = EncodeCached(cp);
                                 if (!code || IsStandInCode(*code)) {
                                   plain = false;
                                   return;
                                 }
                                 AppendCode(out, *code);
                               });
    if (!valid) return std::nullopt;
    if (plain) return out;
  }
  // Codes this text uses itself can serve as no stand-in.
  std::unordered_set<uint16_t> usedByText;
  std::vector<char32_t> needStandIn;
  CharSet seen;
  const bool valid = forEach([](std::string_view) {},
                             [&](char32_t cp) {
                               if (cp < 0x80 || !seen.Insert(cp)) return;
                               std::optional<uint16_t> code = EncodeCached(cp);
                               if (code && IsStandInCode(*code)) usedByText.insert(*code);
                               if (!code) needStandIn.push_back(cp);
                             });
  if (!valid) return std::nullopt;
  for (uint16_t code : usedByText) {
    auto it = charOf_.find(code);
    if (it != charOf_.end()) {
      standInOf_.erase(it->second);
      charOf_.erase(it);
    }
  }
  size_t missing = 0;
  for (char32_t cp : needStandIn) missing += standInOf_.count(cp) ? 0 : 1;
  if (missing > 0) {
    size_t freeCodes = kStandInCount - usedByText.size() - charOf_.size();
    if (missing > freeCodes) {
      // Forget stand-ins this text does not need, then try again.
      std::unordered_set<char32_t> needed(needStandIn.begin(), needStandIn.end());
      for (auto it = standInOf_.begin(); it != standInOf_.end();) {
        if (needed.count(it->first)) {
          ++it;
        } else {
          charOf_.erase(it->second);
          it = standInOf_.erase(it);
        }
      }
      freeCodes = kStandInCount - usedByText.size() - charOf_.size();
      if (missing > freeCodes) {
        throw QuillboxError(
            "テキストには Shift-JIS で表せない文字の種類が多すぎるため、処理できません (" +
            std::to_string(needStandIn.size()) + " 種類)");
      }
    }
    uint16_t next = 0xF080;
    for (char32_t cp : needStandIn) {
      if (standInOf_.count(cp)) continue;
      while (!IsStandInCode(next) || usedByText.count(next) || charOf_.count(next)) {
        ++next;
        if ((next & 0xFF) > 0xFC) next = static_cast<uint16_t>(((next >> 8) + 1) << 8 | 0x80);
      }
      standInOf_[cp] = next;
      charOf_[next] = cp;
    }
  }
  SjisString out;
  out.reserve(sizeHint);
  forEach([&out](std::string_view ascii) { out.append(ascii); },
          [&](char32_t cp) {
            if (cp < 0x80) {
              out.push_back(static_cast<char>(cp));
              return;
            }
            std::optional<uint16_t> code = EncodeCached(cp);
            AppendCode(out, code ? *code : standInOf_.at(cp));
          });
  return out;
}

std::u32string LosslessCp932::Decode(std::string_view bytes) {
  std::u32string out;
  out.reserve(bytes.size());
  DecodeChars(
      bytes, [&out](std::string_view ascii) { out.append(ascii.begin(), ascii.end()); },
      [&out](char32_t cp) { out.push_back(cp); });
  return out;
}

std::string LosslessCp932::DecodeToUtf8(std::string_view bytes) {
  std::string out;
  const std::string_view utf8 = DecodeToUtf8(bytes, out);
  if (utf8.data() != out.data()) return std::string(utf8);
  out.resize(utf8.size());
  return out;
}

uint32_t LosslessCp932::Utf8OfUncached(uint16_t code) {
  const char32_t cp = DecodeCached(code);
  char bytes[4];
  const size_t size = WriteUtf8(bytes, cp == kUndefined ? U'\uFFFD' : cp);
  uint32_t packed = kUtf8Wide;
  if (size <= 3) {
    packed = static_cast<uint32_t>(size) << 24;
    for (size_t k = 0; k < size; ++k)
      packed |= uint32_t{static_cast<unsigned char>(bytes[k])} << (8 * k);
  }
  utf8Cache_.Set(code, packed);
  return packed;
}

std::string_view LosslessCp932::DecodeToUtf8(std::string_view bytes, std::string& room) {
  const size_t ascii = AsciiRunEnd(bytes, 0);
  if (ascii == bytes.size()) return bytes;
  // Room for the longest case but one (single-byte katakana), grown when it runs out; every
  // character is written with four bytes of room. The room and the table are held in locals: the
  // bytes written could alias the members.
  if (room.size() < 2 * bytes.size() + 4) room.resize(2 * bytes.size() + 4);
  const uint32_t* table = utf8Cache_.Held();
  const char* p = bytes.data();
  const size_t n = bytes.size();
  char* out = room.data();
  char* end = out + room.size();
  char* to = out + ascii;
  std::memcpy(out, p, ascii);
  // Whether count bytes and a character of four fit behind to.
  auto fits = [&](size_t count) { return static_cast<size_t>(end - to) >= count + 4; };
  auto ensure = [&](size_t count) {
    if (fits(count)) return;
    const size_t used = static_cast<size_t>(to - out);
    room.resize(std::max(2 * room.size(), used + count + 4));
    out = room.data();
    end = out + room.size();
    to = out + used;
  };
  for (size_t i = ascii; i < n;) {
    // Runs of double-byte characters known to the table, as Japanese text is made of, in a loop
    // of their own; anything else is left to the code below. A stand-in can only be a code above
    // 0xF07F.
    while (n - i >= 2 && fits(0)) {
      const unsigned char lead = static_cast<unsigned char>(p[i]);
      const unsigned char trail = static_cast<unsigned char>(p[i + 1]);
      if (!IsLeadByte(lead) || !IsTrailByte(trail)) break;
      const uint16_t code = static_cast<uint16_t>(lead << 8 | trail);
      const uint32_t utf8 = code > 0xF07F ? 0 : table[code];
      if (utf8 == 0 || utf8 == kUtf8Wide) break;
      to[0] = static_cast<char>(utf8 & 0xFF);
      to[1] = static_cast<char>((utf8 >> 8) & 0xFF);
      to[2] = static_cast<char>((utf8 >> 16) & 0xFF);
      to += utf8 >> 24;
      i += 2;
    }
    if (i >= n) break;
    const unsigned char b = static_cast<unsigned char>(p[i]);
    if (b < 0x80) {
      const size_t end = AsciiRunEndFrom(bytes, i);
      ensure(end - i);
      std::memcpy(to, p + i, end - i);
      to += end - i;
      i = end;
      continue;
    }
    ensure(0);
    uint16_t code = b;
    size_t size = 1;
    if (IsLeadByte(b)) {
      // A lead byte without a byte that can follow it is one broken character; the byte behind
      // it (a CR, say) is a character of its own.
      if (i + 1 >= n || !IsTrailByte(static_cast<unsigned char>(p[i + 1]))) {
        to += WriteUtf8(to, U'\uFFFD');
        ++i;
        continue;
      }
      code = static_cast<uint16_t>(b << 8 | static_cast<unsigned char>(p[i + 1]));
      size = 2;
    }
    i += size;
    // Only a code of the user-defined area can be a stand-in.
    if (code > 0xF07F && IsStandInCode(code)) {
      auto standIn = charOf_.find(code);
      if (standIn != charOf_.end()) {
        to += WriteUtf8(to, standIn->second);
        continue;
      }
    }
    uint32_t utf8 = table[code];
    if (utf8 == 0) utf8 = Utf8OfUncached(code);
    if (utf8 == kUtf8Wide) {
      to += WriteUtf8(to, DecodeCached(code));
      continue;
    }
    to[0] = static_cast<char>(utf8 & 0xFF);
    to[1] = static_cast<char>((utf8 >> 8) & 0xFF);
    to[2] = static_cast<char>((utf8 >> 16) & 0xFF);
    to += utf8 >> 24;
  }
  return std::string_view(out, static_cast<size_t>(to - out));
}

template <typename PutAscii, typename Put>
void LosslessCp932::DecodeChars(std::string_view bytes, PutAscii putAscii, Put put) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (const size_t end = AsciiRunEnd(bytes, i); end != i) {
      putAscii(bytes.substr(i, end - i));
      i = end - 1;
      continue;
    }
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    uint16_t code = b;
    if (IsLeadByte(b)) {
      // A lead byte without a byte that can follow it is one broken character; the byte behind
      // it (a CR, say) is a character of its own.
      if (i + 1 >= bytes.size() || !IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
        put(U'\uFFFD');
        continue;
      }
      code = static_cast<uint16_t>(b << 8 | static_cast<unsigned char>(bytes[i + 1]));
      ++i;
    }
    // Only a code of the user-defined area can be a stand-in.
    if (IsStandInCode(code)) {
      auto standIn = charOf_.find(code);
      if (standIn != charOf_.end()) {
        put(standIn->second);
        continue;
      }
    }
    char32_t cp = DecodeCached(code);
    put(cp == kUndefined ? U'\uFFFD' : cp);
  }
}

}  // namespace qb
