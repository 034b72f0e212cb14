// Any bytes and judgement strings through swapping sides: every line keeps its bytes other than
// blanks (only their order changes), and a line without the judgement string stays as it was.
#include <algorithm>

#include "engine/lines/change_sides.h"
#include "fuzz/fuzz_input.h"
#include "settings/typ_ini.h"
#include "text/sjis.h"
#include "text/text_helpers.h"
#include "text/text_lines.h"

namespace {

qb::SjisString SortedNonBlank(std::string_view s) {
  qb::SjisString out;
  for (char c : s) {
    if (!qb::IsBlank(static_cast<unsigned char>(c))) out.push_back(c);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qb::FuzzInput in(data, size);
  qb::TypIni ini;
  ini.Change = in.String();
  std::string_view text = in.Text();
  std::vector<qb::SjisString> before = qb::SplitLines(text);
  const std::vector<qb::SjisString> after = qb::SplitLines(qb::ChangeSides(text, ini));
  qb::FuzzCheck(after.size() == before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    if (qb::MbPos(ini.Change, before[i]) == 0) {
      qb::FuzzCheck(after[i] == before[i]);
    } else {
      qb::FuzzCheck(SortedNonBlank(after[i]) == SortedNonBlank(before[i]));
    }
  }
  return 0;
}
