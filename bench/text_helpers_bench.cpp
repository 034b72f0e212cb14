// The shared helpers must stay linear: each runs at 1 MB and 10 MB.
#include <benchmark/benchmark.h>

#include "text/text_helpers.h"
#include "text/text_lines.h"

namespace qb {
namespace {

constexpr int64_t kMB = 1 << 20;

// Lines of ten bytes: a million lines per 10 MB.
SjisString ShortLines(int64_t bytes) {
  SjisString text;
  while (static_cast<int64_t>(text.size()) < bytes) text += "SELECT a\r\n";
  return text;
}

void BM_SplitLines(benchmark::State& state) {
  SjisString text = ShortLines(state.range(0));
  for (auto _ : state) {
    std::vector<SjisString> lines = SplitLines(text);
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SplitLines)->Arg(kMB)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);

void BM_ReplaceAll(benchmark::State& state) {
  SjisString text = ShortLines(state.range(0));  // one "a" per line: a million matches at 10 MB
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReplaceAll(text, "a", "bb", true));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReplaceAll)->Arg(kMB)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);

void BM_MbPosDoubleByte(benchmark::State& state) {
  // "ァ" (0x83 0x40) repeated: every "@" is a trail byte, so the search must walk all of them.
  SjisString text;
  while (static_cast<int64_t>(text.size()) < state.range(0)) text += "\x83\x40";
  text += "@";
  for (auto _ : state) {
    benchmark::DoNotOptimize(MbPos("@", text));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_MbPosDoubleByte)->Arg(kMB)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb
