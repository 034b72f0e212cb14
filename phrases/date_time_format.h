// The date-time format language of "%Date[...]" and the platform's clock and locale behind it.
//
// Specifiers (letters in any case): y yy (two-digit year), yyy yyyy (four-digit year); m mm
// (month), mmm (short month name), mmmm (long month name); d dd (day), ddd dddd (short and long
// weekday name), ddddd (short date), dddddd (long date); h hh (hour, 12-hour when the format
// holds an am/pm specifier); n nn (minute; m or mm right after an h also means minutes); s ss
// (second); z (milliseconds), zz zzz (three digits); t (short time), tt (long time); am/pm and a/p
// (copied in the format's own case), ampm (the locale's AM or PM text); c (short date, a blank and
// long time); e ee (year of the era), g gg (short and long era name); "/" and ":" (the locale's
// separators); text in double or single quotes is copied as it stands. Every other byte is
// copied, double-byte characters whole. Before the first era of the calendar, e is the year and
// g is empty.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "text/sjis.h"

namespace qb {

struct LocalDateTime {
  int32_t year = 2000;  // 1 to 9999
  int32_t month = 1;    // 1 to 12
  int32_t day = 1;      // 1 to the month's length
  int32_t hour = 0;     // 0 to 23
  int32_t minute = 0;
  int32_t second = 0;
  int32_t millisecond = 0;

  bool operator==(const LocalDateTime&) const = default;
};

// 0 for Sunday to 6 for Saturday (proleptic Gregorian calendar).
int32_t DayOfWeek(const LocalDateTime& t);

// True for a date and time that exists (years 1 to 9999).
bool IsValidDateTime(const LocalDateTime& t);

struct EraOfDate {
  SjisString name;          // gg, e.g. 令和
  SjisString abbreviation;  // g, e.g. 令
  int32_t year = 0;         // e: the year within the era, from 1
};

// The user's locale as the formatter needs it. Every text is cp932; the formats are written in
// this formatter's own language.
class DateLocale {
 public:
  virtual ~DateLocale() = default;
  virtual SjisString ShortDateFormat() = 0;
  virtual SjisString LongDateFormat() = 0;
  virtual SjisString ShortTimeFormat() = 0;
  virtual SjisString LongTimeFormat() = 0;
  virtual SjisString AmText() = 0;
  virtual SjisString PmText() = 0;
  virtual SjisString DateSeparator() = 0;
  virtual SjisString TimeSeparator() = 0;
  virtual SjisString MonthName(int32_t month, bool longForm) = 0;  // month 1 to 12
  virtual SjisString DayName(int32_t weekday, bool longForm) = 0;  // 0 = Sunday
  // The era holding the date; nullopt when the locale's calendar has none for it.
  virtual std::optional<EraOfDate> Era(const LocalDateTime& t) = 0;
};

// The local date and time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() = 0;
};

// The time formatted by the format; nullopt when the format cannot be rendered (an invalid date).
std::optional<SjisString> FormatDateTime(std::string_view format, const LocalDateTime& t,
                                         DateLocale& locale);

}  // namespace qb
