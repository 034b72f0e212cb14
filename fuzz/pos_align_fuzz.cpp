// Any bytes and settings through the alignment: only blanks are added or taken away, so every
// line keeps its other bytes in their order.
#include "engine/lines/pos_align.h"
#include "fuzz/fuzz_input.h"
#include "settings/typ_ini.h"
#include "text/sjis.h"
#include "text/text_lines.h"

namespace {

qb::SjisString NonBlank(std::string_view s) {
  qb::SjisString out;
  for (char c : s) {
    if (!qb::IsBlank(static_cast<unsigned char>(c))) out.push_back(c);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qb::FuzzInput in(data, size);
  qb::TypIni ini;
  ini.Pos = in.String();
  ini.Pos2 = in.String();
  ini.BeforePlusCnt = in.Count();
  std::string_view text = in.Text();
  std::vector<qb::SjisString> before = qb::SplitLines(text);
  qb::SjisString out = qb::PosAlign(text, ini);
  if (before.size() < 2) {
    qb::FuzzCheck(out == text);
    return 0;
  }
  const std::vector<qb::SjisString> after = qb::SplitLines(out);
  qb::FuzzCheck(after.size() == before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    qb::FuzzCheck(NonBlank(after[i]) == NonBlank(before[i]));
  }
  return 0;
}
