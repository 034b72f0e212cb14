// Loading a settings file stays linear in its size, whatever it holds: 5 MB and 50 MB each.
#include <benchmark/benchmark.h>

#include <random>

#include "settings/settings_file.h"

namespace qb {
namespace {

constexpr int64_t kMB = 1 << 20;

// A phrase list of the program's own form: short items, four keys each.
std::string PhraseFile(int64_t bytes) {
  std::string file = "[Fixed]\r\nCount=2000000000\r\n";
  for (int n = 1; static_cast<int64_t>(file.size()) < bytes; ++n) {
    std::string k = std::to_string(n);
    file += k + "T=\x95\x5c\r\n" + k + "D=SELECT *$RETURN$FROM T\r\n" + k +
            "L=" + std::to_string(n % 7) + "\r\n" + k + "C=0\r\n";
  }
  return file;
}

// Random bytes: many short lines, NULs, brackets and "=" among them.
std::string Junk(int64_t bytes) {
  std::mt19937 rng(7);
  std::string file(static_cast<size_t>(bytes), '\0');
  for (char& c : file) c = static_cast<char>(rng());
  return file;
}

// One line of the given length, in the middle of a valid file.
std::string LongLine(int64_t bytes) {
  return "[SQL]\r\nHensu=" + std::string(static_cast<size_t>(bytes), 'x') + "\r\n[Other]\r\n";
}

template <std::string (*Make)(int64_t)>
void BM_LoadAndSave(benchmark::State& state) {
  std::string file = Make(state.range(0));
  for (auto _ : state) {
    SettingsContent content = ParseSettings(file);
    benchmark::DoNotOptimize(FormatSettings(file, content.ini, content.items));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}
BENCHMARK(BM_LoadAndSave<PhraseFile>)->Arg(5 * kMB)->Arg(50 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndSave<Junk>)->Arg(5 * kMB)->Arg(50 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndSave<LongLine>)->Arg(kMB)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb
