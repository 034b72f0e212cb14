#include "ui/win/win32_date_locale.h"

#include <gtest/gtest.h>

#include "phrases/japanese_date_locale.h"

namespace qb {
namespace {

// The test prefix runs in a Japanese locale: the Windows answers format as the fixed one does.
TEST(Win32DateLocale, JapaneseUserLocaleFormatsLikeTheFixedOne) {
  Win32DateLocale win;
  JapaneseDateLocale fixed;
  const LocalDateTime t{2024, 3, 5, 14, 7, 9, 45};
  for (const char* format : {"yyyy/mm/dd", "ddd dddd", "mmmm", "ggee", "hh:nn:ss", "ampm"}) {
    EXPECT_EQ(FormatDateTime(format, t, win), FormatDateTime(format, t, fixed)) << format;
  }
  // The short date's picture differs between systems (yyyy/MM/dd, yyyy/M/d).
  std::optional<SjisString> shortDate = FormatDateTime("ddddd", t, win);
  ASSERT_TRUE(shortDate.has_value());
  EXPECT_EQ(shortDate->substr(0, 5), "2024/");
  EXPECT_FALSE(win.LongDateFormat().empty());
  EXPECT_EQ(win.DateSeparator(), "/");
  EXPECT_EQ(win.TimeSeparator(), ":");
}

TEST(Win32Clock, GivesAValidLocalTime) {
  Win32Clock clock;
  LocalDateTime now = clock.Now();
  EXPECT_TRUE(IsValidDateTime(now));
  EXPECT_GE(now.year, 2020);
}

}  // namespace
}  // namespace qb
