// The line operations must stay linear: each runs at 1 MB and 10 MB.
#include <benchmark/benchmark.h>

#include "engine/lines/case_maker.h"
#include "engine/lines/change_sides.h"
#include "engine/lines/minus_comment.h"
#include "engine/lines/plus_comment.h"
#include "engine/lines/pos_align.h"
#include "engine/lines/replace_text.h"
#include "settings/typ_ini.h"

namespace qb {
namespace {

constexpr int64_t kMB = 1 << 20;

// Declarations with a comment, every other one with double-byte text whose trail bytes include
// the marks' bytes ("@" and letters), so that every search walks characters.
SjisString Declarations(int64_t bytes) {
  SjisString text;
  while (static_cast<int64_t>(text.size()) < bytes) {
    text += "Public Const KBN_A As Integer = 1  ' new\r\n";
    text +=
        "Const \x8b\xe6\x95\xaa_\x83\x40\x83\x61 = 2 ' \x90\x56\x8b\x4b @\r\n";  // 区分_ァヂ, 新規
  }
  return text;
}

template <SjisString (*Routine)(std::string_view, const TypIni&)>
void BM_LineOp(benchmark::State& state) {
  TypIni ini;
  ini.CommentAfter = true;  // marks at both ends
  ini.Search = "kbn";       // ignoring case (the default)
  ini.Replace = "Kind";
  ini.Pos2 = "@";
  SjisString text = Declarations(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(Routine(text, ini));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_LineOp<PlusComment>)->Arg(kMB)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineOp<MinusComment>)->Arg(kMB)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineOp<ChangeSides>)->Arg(kMB)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineOp<CaseMaker>)->Arg(kMB)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineOp<ReplaceText>)->Arg(kMB)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineOp<PosAlign>)->Arg(kMB)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);

// One line of 10 MB without a judgement string or marks: each search walks the whole line once.
template <SjisString (*Routine)(std::string_view, const TypIni&)>
void BM_OneLongLine(benchmark::State& state) {
  TypIni ini;
  ini.Pos2 = "//";
  SjisString text(static_cast<size_t>(state.range(0)), 'a');
  text += "\r\n\r\n";
  for (auto _ : state) {
    benchmark::DoNotOptimize(Routine(text, ini));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_OneLongLine<ChangeSides>)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneLongLine<PosAlign>)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneLongLine<CaseMaker>)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb
