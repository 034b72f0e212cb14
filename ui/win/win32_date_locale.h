// The user's locale and the local clock for "%Date".
#pragma once

#include "phrases/date_time_format.h"

namespace qb {

// Formats, names and separators from the user's default locale (GetLocaleInfoEx), formats
// converted to the formatter's language. Eras: for a Japanese locale the Japanese eras, otherwise
// the locale's name of the Gregorian era (GetDateFormatEx "gg") with the plain year.
class Win32DateLocale : public DateLocale {
 public:
  SjisString ShortDateFormat() override;
  SjisString LongDateFormat() override;
  SjisString ShortTimeFormat() override;
  SjisString LongTimeFormat() override;
  SjisString AmText() override;
  SjisString PmText() override;
  SjisString DateSeparator() override;
  SjisString TimeSeparator() override;
  SjisString MonthName(int32_t month, bool longForm) override;
  SjisString DayName(int32_t weekday, bool longForm) override;
  std::optional<EraOfDate> Era(const LocalDateTime& t) override;
};

// GetLocalTime.
class Win32Clock : public Clock {
 public:
  LocalDateTime Now() override;
};

}  // namespace qb
