// The date format must stay linear in the length of the format: 1 MB and 10 MB of hours.
#include <benchmark/benchmark.h>

#include "phrases/date_time_format.h"
#include "phrases/japanese_date_locale.h"

namespace qb {
namespace {

void BM_FormatDateTimeHours(benchmark::State& state) {
  SjisString format;
  while (static_cast<int64_t>(format.size()) < state.range(0)) format += "h am/pm ";
  JapaneseDateLocale locale;
  const LocalDateTime t{2024, 3, 5, 14, 7, 9, 45};
  for (auto _ : state) benchmark::DoNotOptimize(FormatDateTime(format, t, locale));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(format.size()));
}
BENCHMARK(BM_FormatDateTimeHours)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb
