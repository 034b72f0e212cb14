#include "engine/lines/case_maker.h"

#include <vector>

#include "settings/setting_counts.h"
#include "settings/typ_ini.h"
#include "text/text_helpers.h"
#include "text/text_lines.h"

namespace qb {

namespace {

constexpr std::string_view kConst = "Const ";
constexpr std::string_view kCommentMark = "'";
constexpr std::string_view kCase = "Case ";
constexpr std::string_view kSelectHead = "Select Case KBN";
constexpr std::string_view kSelectEnd = "End Select";

}  // namespace

SjisString CaseMaker(std::string_view text, const TypIni& ini, ResultBudget budget) {
  const int32_t step = BeforePlusCntInUse(ini);
  const size_t indent = step > 0 ? static_cast<size_t>(step) : 0;

  std::vector<SjisString> entries, comments;
  for (const auto& line : SplitLines(text)) {
    // Anywhere in the line: a commented-out declaration counts too.
    const size_t at = MbPos(kConst, line);
    if (at == 0) continue;
    std::string_view rest = std::string_view(line).substr(at - 1 + kConst.size());
    // The name with the space behind it, or the whole rest when it has no space.
    const size_t space = MbPos(" ", rest);
    const size_t nameLength = space == 0 ? rest.size() : space;
    SjisString entry(indent, ' ');
    entry.append(kCase);
    entry.append(rest.substr(0, nameLength));
    entries.push_back(std::move(entry));
    const size_t mark = MbPos(kCommentMark, rest);
    comments.emplace_back(mark == 0 ? std::string_view() : rest.substr(mark - 1));
  }
  if (entries.empty()) return SjisString();

  // One long name pads every Case to its width: counted before the padding is allocated.
  const size_t width = TabWidthOf(entries, step);
  size_t total = 2 * indent + kSelectHead.size() + kSelectEnd.size() + 4;
  for (size_t i = 0; i < entries.size(); ++i) {
    total += indent + (step > 0 ? width : entries[i].size()) + comments[i].size() + 2;
  }
  budget.Grow(total);
  PadToTabWidth(entries, step);

  const SjisString pad(indent, ' ');
  SjisString out;
  out.append(pad).append(kSelectHead).append("\r\n");
  for (size_t i = 0; i < entries.size(); ++i) {
    out.append(pad).append(entries[i]).append(comments[i]).append("\r\n");
  }
  out.append(pad).append(kSelectEnd).append("\r\n");
  return out;
}

}  // namespace qb
