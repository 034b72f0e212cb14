#include "engine/lines/change_sides.h"

#include "settings/typ_ini.h"
#include "text/text_helpers.h"
#include "text/text_lines.h"

namespace qb {

namespace {

size_t LeadingBlanks(std::string_view s) {
  size_t n = 0;
  while (n < s.size() && IsBlank(static_cast<unsigned char>(s[n]))) ++n;
  return n;
}

size_t TrailingBlanks(std::string_view s) {
  size_t n = 0;
  while (n < s.size() && IsBlank(static_cast<unsigned char>(s[s.size() - 1 - n]))) ++n;
  return n;
}

// The side without its blanks; a side of blanks only gives the empty text.
std::string_view Trimmed(std::string_view s) {
  size_t lead = LeadingBlanks(s);
  if (lead == s.size()) return {};
  return s.substr(lead, s.size() - lead - TrailingBlanks(s));
}

SjisString SwapLine(std::string_view line, std::string_view judge, size_t at) {
  std::string_view left = line.substr(0, at);
  std::string_view right = line.substr(at + judge.size());
  // The tail (typically a comment) starts at the first pair of spaces behind the right operand.
  // The pair is looked for only after the right side's leading blanks: a line such as "a =  b"
  // must swap its operands, not take "  b" for a comment.
  std::string_view tail;
  const size_t rightLead = LeadingBlanks(right);
  if (size_t p = MbPos("  ", right.substr(rightLead)); p != 0) {
    tail = right.substr(rightLead + p - 1);
    right = right.substr(0, rightLead + p - 1);
  }
  // A side of blanks only counts its blanks both as leading and as trailing.
  const size_t ll = LeadingBlanks(left), lt = TrailingBlanks(left);
  const size_t rl = LeadingBlanks(right), rt = TrailingBlanks(right);
  std::string_view leftCore = Trimmed(left), rightCore = Trimmed(right);

  SjisString out;
  out.reserve(ll + rightCore.size() + lt + judge.size() + rl + leftCore.size() + rt + tail.size());
  out.append(ll, ' ');
  out.append(rightCore);
  out.append(lt, ' ');
  out.append(judge);
  out.append(rl, ' ');
  out.append(leftCore);
  out.append(rt, ' ');
  out.append(tail);
  return out;
}

}  // namespace

SjisString ChangeSides(std::string_view text, const TypIni& ini) {
  const std::string_view judge = ini.Change;
  std::vector<SjisString> lines = SplitLines(text);
  for (auto& line : lines) {
    if (size_t p = MbPos(judge, line); p != 0) line = SwapLine(line, judge, p - 1);
  }
  return LinesToText(lines);
}

}  // namespace qb
