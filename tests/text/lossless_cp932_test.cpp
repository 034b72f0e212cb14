#include "text/lossless_cp932.h"

#include <gtest/gtest.h>

#include "text/cp932_converter_factory.h"
#include "text/quillbox_error.h"
#include "text/unicode_text.h"

namespace qb {
namespace {

class LosslessCp932Test : public ::testing::Test {
 protected:
  std::unique_ptr<Cp932CharConverter> converter_ = MakePlatformCp932Converter();
  LosslessCp932 codec_{*converter_};
};

TEST_F(LosslessCp932Test, JapaneseUsesThePlainCodePage) {
  EXPECT_EQ(codec_.Encode(U"表示ｱ\\~"), "\x95\x5c\x8e\xa6\xb1\\~");
  EXPECT_EQ(codec_.Decode("\x95\x5c\x8e\xa6\xb1"), U"表示ｱ");
}

TEST_F(LosslessCp932Test, CharactersOutsideCp932RoundTripThroughStandIns) {
  std::u32string text = U"café 😀 한국 é";
  SjisString bytes = codec_.Encode(text);
  // One two-byte stand-in per character, the same one for repeats, never an ASCII-looking byte.
  EXPECT_EQ(bytes.size(), text.size() + 5);
  for (size_t i = 0; i < bytes.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0xF0 && b <= 0xF9) {
      EXPECT_GE(static_cast<unsigned char>(bytes[i + 1]), 0x80);
      ++i;
    }
  }
  EXPECT_EQ(codec_.Decode(bytes), text);
}

TEST_F(LosslessCp932Test, StandInAvoidsCodesTheTextUsesItself) {
  // U+E000 is cp932 0xF040; U+E03F is 0xF080, the first stand-in candidate.
  std::u32string text = U"\uE03F é \uE000";
  SjisString bytes = codec_.Encode(text);
  EXPECT_EQ(codec_.Decode(bytes), text);
  EXPECT_EQ(bytes.substr(0, 2), "\xF0\x80");
  EXPECT_NE(bytes.substr(3, 2), "\xF0\x80");
}

TEST_F(LosslessCp932Test, EarlierStandInsStillDecodeUnlessTheNewTextTakesTheirCode) {
  SjisString first = codec_.Encode(U"é");
  SjisString second = codec_.Encode(U"ü");
  EXPECT_EQ(codec_.Decode(first), U"é");  // the undo copy of an earlier read
  EXPECT_EQ(codec_.Decode(second), U"ü");
}

TEST_F(LosslessCp932Test, TooManyDistinctCharactersIsRefused) {
  // Hangul syllables: none is in cp932.
  std::u32string many;
  for (char32_t c = 0xAC00; many.size() <= LosslessCp932::kStandInCount; ++c) many.push_back(c);
  EXPECT_THROW(codec_.Encode(many), QuillboxError);
  many.pop_back();
  EXPECT_EQ(codec_.Decode(codec_.Encode(many)), many);
}

TEST_F(LosslessCp932Test, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(codec_.Decode("a\x81"), U"a\uFFFD");
  // A lead byte before a byte that cannot follow it is one broken character; that byte stays.
  EXPECT_EQ(codec_.Decode("a\x83\r\nb"), U"a\uFFFD\r\nb");
  EXPECT_EQ(codec_.Decode("\x81 \x81\x7f\x81\x40"), U"\uFFFD \uFFFD\x7f\u3000");
}

TEST_F(LosslessCp932Test, Utf8PathsGiveWhatTheCodePointPathsGive) {
  const std::string texts[] = {
      "",
      "SELECT 1",
      "表示ｱ\\~ -- 顧客",
      "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ値",  // three bytes of UTF-8 for each byte: past twice the room at first
      "café 😀 한국 é\r\n",
      "\xEE\x80\xBF é \xEE\x80\x80",  // U+E03F (a stand-in's code) and U+E000 used by the text
      "\xF4\x8F\xBF\xBF\xC2\x80",     // the last code point, a C1 control
  };
  LosslessCp932 byCodePoints(*converter_);
  for (const std::string& text : texts) {
    std::optional<SjisString> bytes = codec_.EncodeUtf8(text);
    ASSERT_TRUE(bytes) << text;
    EXPECT_EQ(*bytes, byCodePoints.Encode(*Utf8ToU32(text))) << text;
    EXPECT_EQ(codec_.DecodeToUtf8(*bytes), text);
  }
  for (std::string_view bytes : {"a\x81", "a\x83\r\nb", "\x81 \x81\x7f\x81\x40\xF0\x80\xA0"}) {
    EXPECT_EQ(codec_.DecodeToUtf8(bytes), U32ToUtf8(byCodePoints.Decode(bytes))) << bytes;
  }
}

// Converted where it lies, a text gives what a copy gives, also when a character that needs a
// stand-in comes only after Japanese, ASCII and single-byte katakana have been written over.
TEST_F(LosslessCp932Test, Utf8ConvertedWhereItLiesGivesWhatACopyGives) {
  const std::string start = "表示 -- 顧客ｱ\\~ 'x' 値\r\n";
  const std::string late[] = {"", "é", "😀 한", "\xEE\x80\xBF", "\xE3\x81"};
  LosslessCp932 copying(*converter_);
  for (size_t repeat : {0, 1, 40}) {
    for (const std::string& tail : late) {
      std::string text;
      for (size_t i = 0; i < repeat; ++i) text += start;
      text += tail + start;
      std::string lying = text;
      const std::optional<size_t> size = codec_.EncodeUtf8(lying, lying.data());
      const std::optional<SjisString> copy = copying.EncodeUtf8(text);
      ASSERT_EQ(size.has_value(), copy.has_value()) << text;
      if (!copy) continue;
      EXPECT_EQ(lying.substr(0, *size), *copy) << text;
      EXPECT_EQ(codec_.DecodeToUtf8(lying.substr(0, *size)), text);
    }
  }
}

// Decoded in pieces cut where characters start, into one kept room, a text gives what it gives
// whole, whatever the room held before.
TEST_F(LosslessCp932Test, PiecesDecodedIntoOneRoomGiveTheWholeText) {
  const SjisString text = codec_.Encode(U"表示 é 顧客ｱ ab 😀") + "\x81";
  std::string room;
  const std::string whole = codec_.DecodeToUtf8(text);
  std::string joined;
  for (size_t cut : {0, 2, 5, 7, 8, 13, 17, 19, 20}) {
    joined = std::string(codec_.DecodeToUtf8(std::string_view(text).substr(0, cut), room));
    joined += codec_.DecodeToUtf8(std::string_view(text).substr(cut), room);
    EXPECT_EQ(joined, whole) << cut;
  }
}

TEST_F(LosslessCp932Test, InvalidUtf8IsRefusedAndLeavesTheStandInsAsTheyWere) {
  const SjisString before = codec_.Encode(U"é");
  // Overlong, a surrogate, cut short, a stray trail byte, beyond the last code point.
  for (std::string_view bad :
       {"\xC0\xAF", "\xED\xA0\x80", "\xE3\x81", "\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_FALSE(codec_.EncodeUtf8(std::string("ü ") + std::string(bad) + " \uE03F")) << bad;
  }
  EXPECT_EQ(codec_.DecodeToUtf8(before), "é");
}

}  // namespace
}  // namespace qb
