#include "phrases/japanese_date_locale.h"

#include <array>
#include <chrono>
#include <ctime>
#include <string>

namespace qb {

namespace {

struct EraStart {
  int32_t year, month, day;  // first day
  const char* name;
  const char* abbreviation;
};

// Newest first.
constexpr std::array<EraStart, 5> kEras = {{
    {2019, 5, 1, "\x97\xdf\x98\x61", "\x97\xdf"},    // 令和, 令
    {1989, 1, 8, "\x95\xbd\x90\xac", "\x95\xbd"},    // 平成, 平
    {1926, 12, 25, "\x8f\xba\x98\x61", "\x8f\xba"},  // 昭和, 昭
    {1912, 7, 30, "\x91\xe5\x90\xb3", "\x91\xe5"},   // 大正, 大
    {1868, 1, 1, "\x96\xbe\x8e\xa1", "\x96\xbe"},    // 明治, 明
}};

constexpr std::array<const char*, 7> kDayNames = {
    "\x93\xfa", "\x8c\x8e", "\x89\xce", "\x90\x85", "\x96\xd8", "\x8b\xe0", "\x93\x79",
};                                             // 日 月 火 水 木 金 土
constexpr char kYoubi[] = "\x97\x6a\x93\xfa";  // 曜日
constexpr char kTsuki[] = "\x8c\x8e";          // 月

}  // namespace

SjisString JapaneseDateLocale::LongDateFormat() {
  return "yyyy\"\x94\x4e\"m\"\x8c\x8e\"d\"\x93\xfa\"";  // yyyy"年"m"月"d"日"
}

SjisString JapaneseDateLocale::AmText() {
  return "\x8c\xdf\x91\x4f";
}  // 午前
SjisString JapaneseDateLocale::PmText() {
  return "\x8c\xdf\x8c\xe3";
}  // 午後

SjisString JapaneseDateLocale::MonthName(int32_t month, bool longForm) {
  SjisString name = std::to_string(month);
  return longForm ? name + kTsuki : name;
}

SjisString JapaneseDateLocale::DayName(int32_t weekday, bool longForm) {
  SjisString name = kDayNames[static_cast<size_t>(weekday) % 7];
  return longForm ? name + kYoubi : name;
}

std::optional<EraOfDate> JapaneseDateLocale::Era(const LocalDateTime& t) {
  return JapaneseEra(t);
}

std::optional<EraOfDate> JapaneseEra(const LocalDateTime& t) {
  for (const EraStart& era : kEras) {
    bool started = t.year != era.year     ? t.year > era.year
                   : t.month != era.month ? t.month > era.month
                                          : t.day >= era.day;
    if (started) return EraOfDate{era.name, era.abbreviation, t.year - era.year + 1};
  }
  return std::nullopt;
}

LocalDateTime LocalClock::Now() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  std::tm local{};
  if (const std::tm* tm = std::localtime(&seconds)) local = *tm;
  return LocalDateTime{local.tm_year + 1900,
                       local.tm_mon + 1,
                       local.tm_mday,
                       local.tm_hour,
                       local.tm_min,
                       std::min(local.tm_sec, 59),
                       static_cast<int32_t>(ms.count())};
}

}  // namespace qb
