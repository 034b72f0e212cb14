// Any bytes and settings through adding comment marks; taking them away again restores the lines.
#include "engine/minus_comment.h"
#include "engine/plus_comment.h"
#include "engine/text_lines.h"
#include "fuzz/fuzz_input.h"
#include "settings/typ_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qb::FuzzInput in(data, size);
  qb::Ini = qb::TypIni();
  qb::Ini.Comment = in.String();
  qb::Ini.CommentBefore = in.Flag();
  qb::Ini.CommentAfter = in.Flag();
  std::string_view text = in.Text();
  qb::SjisString marked = qb::PlusComment(text);
  qb::SplitLines(text);
  qb::FuzzCheck(qb::MinusComment(marked) == qb::LinesToText());
  return 0;
}
