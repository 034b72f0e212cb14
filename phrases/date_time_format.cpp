#include "phrases/date_time_format.h"

namespace qb {

namespace {

bool IsLeap(int32_t y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int32_t DaysInMonth(int32_t y, int32_t m) {
  static const int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c;
}

bool StartsWithIgnoreCase(std::string_view text, size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (Upper(text[at + i]) != word[i]) return false;
  }
  return true;
}

// Formats in a locale's formats ("ddddd", "t", "c") are expanded once more, not deeper.
constexpr int kMaxNesting = 2;

class Formatter {
 public:
  Formatter(const LocalDateTime& t, DateLocale& locale) : t_(t), locale_(locale) {}

  void Append(std::string_view format, int nesting) {
    if (nesting > kMaxNesting) return;
    // Decided once per format, on its first hour: a scan per "h" made long formats quadratic.
    std::optional<bool> twelveHour;
    char lastToken = 0;
    size_t i = 0;
    while (i < format.size()) {
      char c = format[i];
      if (IsLeadByte(static_cast<unsigned char>(c))) {  // a double-byte character is text
        size_t n = i + 1 < format.size() ? 2 : 1;
        out_.append(format.substr(i, n));
        i += n;
        continue;
      }
      char token = Upper(c);
      if (token >= 'A' && token <= 'Z') {
        if (token == 'M' && lastToken == 'H') token = 'N';
        lastToken = token;
      }
      size_t count = 1;
      if (token >= 'A' && token <= 'Z') {
        while (i + count < format.size() && Upper(format[i + count]) == Upper(c)) ++count;
      }
      switch (token) {
        case 'Y':
          if (count <= 2) {
            Number(t_.year % 100, 2);
          } else {
            Number(t_.year, 4);
          }
          break;
        case 'M':
          if (count <= 2) {
            Number(t_.month, count);
          } else {
            out_ += locale_.MonthName(t_.month, count >= 4);
          }
          break;
        case 'N':
          Number(t_.minute, std::min<size_t>(count, 2));
          break;
        case 'D':
          if (count <= 2) {
            Number(t_.day, count);
          } else if (count <= 4) {
            out_ += locale_.DayName(DayOfWeek(t_), count == 4);
          } else {
            Append(count == 5 ? locale_.ShortDateFormat() : locale_.LongDateFormat(), nesting + 1);
          }
          break;
        case 'H': {
          int32_t hour = t_.hour;
          if (!twelveHour) twelveHour = TwelveHourClock(format);
          if (*twelveHour) {
            hour %= 12;
            if (hour == 0) hour = 12;
          }
          Number(hour, std::min<size_t>(count, 2));
          break;
        }
        case 'S':
          Number(t_.second, std::min<size_t>(count, 2));
          break;
        case 'Z':
          Number(t_.millisecond, count == 1 ? 1 : 3);
          break;
        case 'T':
          Append(count == 1 ? locale_.ShortTimeFormat() : locale_.LongTimeFormat(), nesting + 1);
          break;
        case 'C':
          for (size_t k = 0; k < count; ++k) {
            Append(locale_.ShortDateFormat(), nesting + 1);
            out_ += ' ';
            Append(locale_.LongTimeFormat(), nesting + 1);
          }
          break;
        case 'E': {
          std::optional<EraOfDate> era = locale_.Era(t_);
          Number(era ? era->year : t_.year, count == 1 ? 1 : 2);
          break;
        }
        case 'G': {
          std::optional<EraOfDate> era = locale_.Era(t_);
          if (era) out_ += count == 1 ? era->abbreviation : era->name;
          break;
        }
        case 'A':
          count = AmPm(format, i);
          break;
        case '/':
          out_ += locale_.DateSeparator();
          break;
        case ':':
          out_ += locale_.TimeSeparator();
          break;
        case '"':
        case '\'': {
          size_t close = format.find(c, i + 1);
          if (close == std::string_view::npos) close = format.size();
          out_.append(format.substr(i + 1, close - i - 1));
          count = std::min(close + 1, format.size()) - i;
          break;
        }
        default:
          out_.append(format.substr(i, count));
          break;
      }
      i += count;
    }
  }

  SjisString Take() { return std::move(out_); }

 private:
  void Number(int64_t value, size_t minDigits) {
    std::string digits = std::to_string(value);
    if (digits.size() < minDigits) out_.append(minDigits - digits.size(), '0');
    out_ += digits;
  }

  // An am/pm specifier at format[at]; returns the bytes it takes (1: a plain "a").
  size_t AmPm(std::string_view format, size_t at) {
    bool pm = t_.hour >= 12;
    if (StartsWithIgnoreCase(format, at, "AM/PM")) {
      out_.append(format.substr(pm ? at + 3 : at, 2));
      return 5;
    }
    if (StartsWithIgnoreCase(format, at, "A/P")) {
      out_ += format[pm ? at + 2 : at];
      return 3;
    }
    if (StartsWithIgnoreCase(format, at, "AMPM")) {
      out_ += pm ? locale_.PmText() : locale_.AmText();
      return 4;
    }
    out_ += format[at];
    return 1;
  }

  // True when the format holds an am/pm specifier outside quoted text, before or after the hour
  // (Japanese formats put 午前/午後 first).
  static bool TwelveHourClock(std::string_view format) {
    for (size_t i = 0; i < format.size(); ++i) {
      char c = format[i];
      if (IsLeadByte(static_cast<unsigned char>(c))) {
        ++i;
      } else if (c == '"' || c == '\'') {
        size_t close = format.find(c, i + 1);
        if (close == std::string_view::npos) return false;
        i = close;
      } else if (StartsWithIgnoreCase(format, i, "AM/PM") ||
                 StartsWithIgnoreCase(format, i, "A/P") ||
                 StartsWithIgnoreCase(format, i, "AMPM")) {
        return true;
      }
    }
    return false;
  }

  const LocalDateTime& t_;
  DateLocale& locale_;
  SjisString out_;
};

}  // namespace

int32_t DayOfWeek(const LocalDateTime& t) {
  // Days since 1970-01-01 (a Thursday), from the civil-date algorithm.
  int64_t y = t.year - (t.month <= 2 ? 1 : 0);
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  int64_t mp = (t.month + 9) % 12;
  int64_t doy = (153 * mp + 2) / 5 + t.day - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  int64_t days = era * 146097 + doe - 719468;
  return static_cast<int32_t>(((days % 7) + 11) % 7);
}

bool IsValidDateTime(const LocalDateTime& t) {
  return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
         t.minute <= 59 && t.second >= 0 && t.second <= 59 && t.millisecond >= 0 &&
         t.millisecond <= 999;
}

std::optional<SjisString> FormatDateTime(std::string_view format, const LocalDateTime& t,
                                         DateLocale& locale) {
  if (!IsValidDateTime(t)) return std::nullopt;
  Formatter formatter(t, locale);
  formatter.Append(format, 0);
  return formatter.Take();
}

}  // namespace qb
