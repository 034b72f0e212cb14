// Any bytes and settings through adding comment marks; taking them away again restores the lines
// (when they end in whole characters).
#include "engine/lines/minus_comment.h"
#include "engine/lines/plus_comment.h"
#include "fuzz/fuzz_input.h"
#include "settings/typ_ini.h"
#include "text/sjis.h"
#include "text/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qb::FuzzInput in(data, size);
  qb::TypIni ini;
  ini.Comment = in.String();
  ini.CommentBefore = in.Flag();
  ini.CommentAfter = in.Flag();
  std::string_view text = in.Text();
  qb::SjisString marked = qb::PlusComment(text, ini);
  qb::SjisString unmarked = qb::MinusComment(marked, ini);
  const std::vector<qb::SjisString> lines = qb::SplitLines(text);
  // A mark is only found where a character starts: behind a line that ends in a lone lead byte,
  // the mark's first byte is that character's trail byte.
  bool whole = true;
  for (const auto& line : lines) whole = whole && qb::StartsCharacter(line, line.size());
  // A mark that holds a line end makes lines of its own (no settings file can hold one).
  const bool markEndsLine = ini.Comment.find_first_of("\r\n") != std::string::npos;
  if ((whole || !ini.CommentAfter) && !markEndsLine) {
    qb::FuzzCheck(unmarked == qb::LinesToText(lines));
  }
  return 0;
}
