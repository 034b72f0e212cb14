// Unicode text carried through cp932 without losing a character.
//
// cp932 cannot hold every character (accented Latin letters, emoji, many Hanzi and Hangul). Each
// distinct such character is given a code of cp932's user-defined area (lead bytes 0xF0-0xF9,
// trail bytes 0x80-0xFC, so no stand-in holds an ASCII-looking byte) that the text itself does not
// use, and is mapped back when the text returns to Unicode. A two-byte stand-in also keeps column
// counts right for wide characters.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/sjis.h"

namespace qb {

// One character at a time, as the platform's code page 932 converts it.
class Cp932CharConverter {
 public:
  virtual ~Cp932CharConverter() = default;
  // The cp932 code (a byte, or lead << 8 | trail) that holds exactly this character, or nullopt.
  virtual std::optional<uint16_t> Encode(char32_t cp) = 0;
  // The character of a cp932 code, or nullopt when the code is undefined.
  virtual std::optional<char32_t> Decode(uint16_t code) = 0;
};

class LosslessCp932 {
 public:
  explicit LosslessCp932(Cp932CharConverter& converter);

  // Throws QuillboxError when the text needs more stand-ins than there are free codes.
  SjisString Encode(std::u32string_view text);
  // Encode of UTF-8 text, without a text of code points between; nullopt (and no stand-in
  // changed) when the bytes are not valid UTF-8.
  std::optional<SjisString> EncodeUtf8(std::string_view utf8);
  // The same written at out, which has room for utf8.size() bytes (no character takes more bytes
  // in cp932 than in UTF-8) and may be utf8's own bytes, converted where they lie; the bytes
  // written.
  std::optional<size_t> EncodeUtf8(std::string_view utf8, char* out);

  // Stand-ins given by earlier Encode calls become their characters again; bytes that are no
  // cp932 character become U+FFFD.
  std::u32string Decode(std::string_view bytes);
  // Decode straight to UTF-8.
  std::string DecodeToUtf8(std::string_view bytes);
  // The same written at the start of room, which grows as it must and never shrinks: a room kept
  // for all the pieces of a long text is cleared once. Returns the bytes written, or the bytes
  // themselves when they are all ASCII, the same in UTF-8.
  std::string_view DecodeToUtf8(std::string_view bytes, std::string& room);

  static constexpr int kStandInCount = 10 * 125;

 private:
  // forEach(ascii, f) gives the text in order, runs of ASCII bytes to ascii (or every character to
  // f), the other characters to f(cp); it returns false for invalid bytes. It is called twice, and
  // once before with tryPlain, for a text that needs no stand-in.
  template <typename ForEach>
  std::optional<SjisString> EncodeChars(ForEach forEach, size_t sizeHint, bool tryPlain);
  // Runs of ASCII bytes to putAscii, every other character to put.
  template <typename PutAscii, typename Put>
  void DecodeChars(std::string_view bytes, PutAscii putAscii, Put put);
  std::optional<uint16_t> EncodeCached(char32_t cp);
  char32_t DecodeCached(uint16_t code);
  // The UTF-8 of a code that is no stand-in in force as utf8Cache_ holds it, or kUtf8Wide for
  // one of four bytes; kept in utf8Cache_.
  uint32_t Utf8OfUncached(uint16_t code);
  static bool IsStandInCode(uint16_t code);

  Cp932CharConverter& converter_;
  // 0x10000 values that all start as `unknown` without being written, from memory the system
  // hands over cleared: only the pages a text's characters fall in are ever touched, where
  // filling the three tables took longer than converting a small text.
  class LazyTable {
   public:
    explicit LazyTable(uint32_t unknown) : unknown_(unknown) {}
    // The values, each held XOR unknown.
    uint32_t* Held();
    uint32_t Get(size_t i) { return Held()[i] ^ unknown_; }
    void Set(size_t i, uint32_t value) { Held()[i] = value ^ unknown_; }

   private:
    struct Free {
      void operator()(uint32_t* values) const;
    };
    uint32_t unknown_;
    std::unique_ptr<uint32_t[], Free> values_;
  };
  LazyTable encodeCache_;  // per character of the BMP
  LazyTable decodeCache_;  // per code
  // Per code: its character's UTF-8 (up to three bytes, the first lowest) and their count in the
  // top byte; 0 until asked.
  LazyTable utf8Cache_{0};
  // The stand-ins in force: kept across calls so that text read earlier (the undo copy) still
  // converts back.
  std::unordered_map<char32_t, uint16_t> standInOf_;
  std::unordered_map<uint16_t, char32_t> charOf_;
};

}  // namespace qb
