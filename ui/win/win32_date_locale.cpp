#include "ui/win/win32_date_locale.h"

#include <windows.h>

#include <string>

#include "phrases/japanese_date_locale.h"
#include "phrases/locale_picture.h"
#include "ui/win/wide_text.h"

namespace qb {

namespace {

std::wstring LocaleText(LCTYPE type) {
  int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring text(static_cast<size_t>(n), L'\0');
  n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text.data(), n);
  if (n <= 0) return std::wstring();
  text.resize(static_cast<size_t>(n - 1));  // the count includes the terminating NUL
  return text;
}

SjisString LocaleSjis(LCTYPE type) {
  return WideToSjis(LocaleText(type));
}

SjisString Picture(LCTYPE type, const char* fallback) {
  std::wstring picture = LocaleText(type);
  return picture.empty() ? SjisString(fallback) : FromLocalePicture(WideToSjis(picture));
}

}  // namespace

SjisString Win32DateLocale::ShortDateFormat() {
  return Picture(LOCALE_SSHORTDATE, "yyyy/mm/dd");
}
SjisString Win32DateLocale::LongDateFormat() {
  return Picture(LOCALE_SLONGDATE, "yyyy/mm/dd");
}
SjisString Win32DateLocale::ShortTimeFormat() {
  return Picture(LOCALE_SSHORTTIME, "h:nn");
}
SjisString Win32DateLocale::LongTimeFormat() {
  return Picture(LOCALE_STIMEFORMAT, "h:nn:ss");
}
SjisString Win32DateLocale::AmText() {
  return LocaleSjis(LOCALE_S1159);
}
SjisString Win32DateLocale::PmText() {
  return LocaleSjis(LOCALE_S2359);
}
SjisString Win32DateLocale::DateSeparator() {
  return LocaleSjis(LOCALE_SDATE);
}
SjisString Win32DateLocale::TimeSeparator() {
  return LocaleSjis(LOCALE_STIME);
}

SjisString Win32DateLocale::MonthName(int32_t month, bool longForm) {
  if (month < 1 || month > 12) return SjisString();
  LCTYPE first = longForm ? LOCALE_SMONTHNAME1 : LOCALE_SABBREVMONTHNAME1;
  return LocaleSjis(first + static_cast<LCTYPE>(month - 1));
}

SjisString Win32DateLocale::DayName(int32_t weekday, bool longForm) {
  // The locale's day names run from Monday; weekday 0 is Sunday.
  LCTYPE first = longForm ? LOCALE_SDAYNAME1 : LOCALE_SABBREVDAYNAME1;
  return LocaleSjis(first + static_cast<LCTYPE>((weekday + 6) % 7));
}

std::optional<EraOfDate> Win32DateLocale::Era(const LocalDateTime& t) {
  if (LocaleText(LOCALE_SISO639LANGNAME) == L"ja") return JapaneseEra(t);
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(t.year);
  st.wMonth = static_cast<WORD>(t.month);
  st.wDay = static_cast<WORD>(t.day);
  wchar_t name[64];
  int n = GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &st, L"gg", name, 64, nullptr);
  if (n <= 1) return std::nullopt;
  SjisString era = WideToSjis(std::wstring_view(name, static_cast<size_t>(n - 1)));
  return EraOfDate{era, era, t.year};
}

LocalDateTime Win32Clock::Now() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  return LocalDateTime{st.wYear,   st.wMonth,  st.wDay,         st.wHour,
                       st.wMinute, st.wSecond, st.wMilliseconds};
}

}  // namespace qb
