// Any bytes and indentation steps through the Select Case generation: one Case line per
// declaration between the head and the closing line, or nothing at all.
#include "engine/lines/case_maker.h"
#include "fuzz/fuzz_input.h"
#include "settings/typ_ini.h"
#include "text/text_helpers.h"
#include "text/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qb::FuzzInput in(data, size);
  qb::TypIni ini;
  ini.BeforePlusCnt = in.Count();
  std::string_view text = in.Text();
  size_t declarations = 0;
  for (const auto& line : qb::SplitLines(text)) {
    if (qb::MbPos("Const ", line) != 0) ++declarations;
  }
  qb::SjisString out = qb::CaseMaker(text, ini);
  if (declarations == 0) {
    qb::FuzzCheck(out.empty());
    return 0;
  }
  qb::FuzzCheck(qb::SplitLines(out).size() == declarations + 2);
  return 0;
}
