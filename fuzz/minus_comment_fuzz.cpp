// Any bytes and settings through taking comment marks away: lines only ever get shorter, by at
// most one mark at each end.
#include "engine/lines/minus_comment.h"
#include "fuzz/fuzz_input.h"
#include "settings/typ_ini.h"
#include "text/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qb::FuzzInput in(data, size);
  qb::TypIni ini;
  ini.Comment = in.String();
  ini.CommentBefore = in.Flag();
  ini.CommentAfter = in.Flag();
  std::string_view text = in.Text();
  std::vector<qb::SjisString> before = qb::SplitLines(text);
  const std::vector<qb::SjisString> after = qb::SplitLines(qb::MinusComment(text, ini));
  qb::FuzzCheck(after.size() == before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    const qb::SjisString& line = after[i];
    qb::FuzzCheck(line.size() + 2 * ini.Comment.size() >= before[i].size());
    qb::FuzzCheck(before[i].find(line) != qb::SjisString::npos);
  }
  return 0;
}
