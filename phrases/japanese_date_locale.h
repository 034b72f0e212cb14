// A fixed Japanese locale: what the command-line tool and the tests format dates with.
#pragma once

#include "phrases/date_time_format.h"

namespace qb {

// Short date yyyy/mm/dd, long date yyyy年m月d日, times h:nn and h:nn:ss, 午前/午後, separators "/"
// and ":", month names "1" / "1月", weekday names "日" / "日曜日", and the eras from 明治.
class JapaneseDateLocale : public DateLocale {
 public:
  SjisString ShortDateFormat() override { return "yyyy/mm/dd"; }
  SjisString LongDateFormat() override;
  SjisString ShortTimeFormat() override { return "h:nn"; }
  SjisString LongTimeFormat() override { return "h:nn:ss"; }
  SjisString AmText() override;
  SjisString PmText() override;
  SjisString DateSeparator() override { return "/"; }
  SjisString TimeSeparator() override { return ":"; }
  SjisString MonthName(int32_t month, bool longForm) override;
  SjisString DayName(int32_t weekday, bool longForm) override;
  std::optional<EraOfDate> Era(const LocalDateTime& t) override;
};

// The Japanese era holding the date (明治 from 1868-01-01 to 令和 from 2019-05-01), or nullopt
// before the first.
std::optional<EraOfDate> JapaneseEra(const LocalDateTime& t);

// The time of the machine's clock in its local time zone (standard C++ only).
class LocalClock : public Clock {
 public:
  LocalDateTime Now() override;
};

}  // namespace qb
