#include <gtest/gtest.h>

#include "engine/lines/minus_comment.h"
#include "engine/lines/plus_comment.h"
#include "settings/typ_ini.h"
#include "tests/support/sjis_text.h"

namespace qb {
namespace {

using test::Sjis;

struct MarkCase {
  const char* mark;
  bool before;
  bool after;
  std::string_view input;
  std::string_view want;
};

class CommentMarksTest : public ::testing::Test {
 protected:
  TypIni ini;
  void Use(const MarkCase& c) {
    ini.Comment = c.mark;
    ini.CommentBefore = c.before;
    ini.CommentAfter = c.after;
  }
};

TEST_F(CommentMarksTest, PlusCommentMarksEveryLineEmptyOnesToo) {
  const MarkCase cases[] = {
      {"//", true, false, "x;\r\n\r\n", "//x;\r\n//\r\n"},
      {"'", true, true, "a\r\nb", "'a'\r\n'b'\r\n"},
      {"*/", false, true, "a /* b ", "a /* b */\r\n"},
      {"' ", true, false, "a", "' a\r\n"},  // the mark is not trimmed
      {"'", false, false, "a\rb\n", "a\r\nb\r\n"},
      {"", true, true, "a\r\nb", "a\r\nb\r\n"},
      {"'", true, true, "", ""},
  };
  for (const auto& c : cases) {
    Use(c);
    EXPECT_EQ(PlusComment(c.input, ini), c.want) << "mark=" << c.mark << " input=" << c.input;
  }
}

TEST_F(CommentMarksTest, PlusCommentReadsTheDefaults) {
  EXPECT_EQ(PlusComment("Dim a\r\n", ini), "'Dim a\r\n");
}

TEST_F(CommentMarksTest, MinusCommentRemovesOneMarkAtAFixedPlace) {
  const MarkCase cases[] = {
      {"'", true, false, "'x", "x\r\n"},
      {"'", true, false, "  'x", "  'x\r\n"},  // leading spaces are not skipped
      {"'", true, false, "''x", "'x\r\n"},
      {"'", true, false, "x'", "x'\r\n"},
      {"*/", false, true, "a /* b */", "a /* b \r\n"},
      {"*/", false, true, "*", "*\r\n"},  // shorter than the mark
      {"'", true, true, "'a'\r\n'\r\n''", "a\r\n\r\n\r\n"},
      {"' ", true, false, "' a\r\n'b", "a\r\n'b\r\n"},
      {"", true, true, "a\r\nb", "a\r\nb\r\n"},
      {"'", true, true, "", ""},
      // Byte comparisons where a character starts: a trail byte equal to the mark is part of
      // its character ("\x83\x40" and "\x95\x5c" end in "@" and "\"), a mark behind it is not.
      {"@", false, true, "\x83\x40", "\x83\x40\r\n"},
      {"@", false, true, "\x83\x40@", "\x83\x40\r\n"},
      {"\\", false, true, "a\x95\x5c\r\n\x95\x5c\\", "a\x95\x5c\r\n\x95\x5c\r\n"},
      {"@", false, true, "a\x83@@", "a\x83@\r\n"},  // "\x83@" is one character
      {"@", false, true, "x\x40\x83\x40", "x\x40\x83\x40\r\n"},
      {"\x40\x83\x40", false, true, "\x83\x40\x83\x40", "\x83\x40\x83\x40\r\n"},
      {"\x83", true, false, "\x83\x40x", "\x40x\r\n"},  // the start is always a character's
  };
  for (const auto& c : cases) {
    Use(c);
    EXPECT_EQ(MinusComment(c.input, ini), c.want) << "mark=" << c.mark << " input=" << c.input;
  }
}

TEST_F(CommentMarksTest, MinusCommentUndoesPlusComment) {
  ini.Comment = "--";
  ini.CommentAfter = true;
  const SjisString text = Sjis("a\r\n\r\n  b --\r\nあ\r\n");
  EXPECT_EQ(MinusComment(PlusComment(text, ini), ini), text);
}

}  // namespace
}  // namespace qb
