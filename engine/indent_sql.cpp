#include "engine/indent_sql.h"

#include <cstdint>
#include <vector>

#include "engine/align_as_fields.h"
#include "engine/compute_levels.h"
#include "engine/sql_keywords.h"
#include "engine/sql_piece_cutter.h"
#include "engine/sql_words.h"
#include "engine/statement_marks.h"
#include "engine/text_helpers.h"
#include "engine/text_lines.h"
#include "settings/setting_counts.h"
#include "settings/typ_ini.h"

namespace qb {

SjisString LineEndBlank() {
  return Ini.PlusLastSpace ? " " : "";
}

namespace {

// The input's lines as one text: a line that does not end in a space gets LineEndBlank (the last
// one a space more); a final ";" goes with the blanks behind it. The lines are those SplitLines
// gives, joined as they are found, so that they need not be held one by one as well.
SjisString JoinLines(std::string_view text) {
  TextLines.clear();
  const SjisString blank = LineEndBlank();
  SjisString joined;
  joined.reserve(text.size() + 1);
  for (size_t start = 0; start < text.size();) {
    const TextLine line = LineAt(text, start);
    joined.append(line.bytes);
    if (line.bytes.empty() || line.bytes.back() != ' ') {
      joined.append(blank);
      if (line.next == text.size()) joined.push_back(' ');
    }
    start = line.next;
  }
  if (Ini.LastKanma) {
    size_t end = joined.size();
    while (end > 0 && IsBlank(static_cast<unsigned char>(joined[end - 1]))) --end;
    if (end > 0 && joined[end - 1] == ';') joined.resize(end - 1);
  }
  return joined;
}

constexpr std::string_view kMarkers[][2] = {
    {kMarkLe1, "("},  {kMarkRi1, ")"},  {kMarkLe2, "("},   {kMarkRi2, ")"},
    {kMarkIle1, "("}, {kMarkIre1, ")"}, {kMarkReturn, ""},
};

void ReplaceMarkers(SjisString& text) {
  if (text.find('$') != SjisString::npos) {
    for (const auto& marker : kMarkers) text = ReplaceAll(text, marker[0], marker[1], false);
  }
  size_t blanks = 0;
  while (blanks < text.size() && IsBlank(static_cast<unsigned char>(text[blanks]))) ++blanks;
  text.erase(0, blanks);
}

bool EndsWithCrLf(std::string_view s) {
  return s.size() >= 2 && s[s.size() - 2] == '\r' && s.back() == '\n';
}

}  // namespace

SjisString IndentSQL(std::string_view text, ResultBudget budget) {
  if (SqlKeywords.empty()) BuildSqlKeywords();
  SjisString t = JoinLines(text);
  if (Ini.ToUpper) t = UpperReservedWords(std::move(t));
  t = MarkCreateTable(MarkTransform(MarkInsertInto(SpaceBeforeKeywords(t))));
  std::vector<TypMidSql> pieces = CutSqlPieces(std::move(t));
  for (auto& piece : pieces) ReplaceMarkers(piece.Text);
  ComputeLevels(pieces);

  const SjisString blank = LineEndBlank();
  for (size_t i = 0; i < pieces.size(); ++i) {
    TypMidSql& piece = pieces[i];
    if (i > 0 && !piece.BreakBefore && !pieces[i - 1].BreakAfter) piece.IndentLevel = 0;
    // A count of 0 or less indents nothing, also where the level is negative.
    const int32_t step = IndentCntInUse(Ini);
    const int64_t spaces = step > 0 ? int64_t{piece.IndentLevel} * step : 0;
    // Deep nesting makes this the square of the input: counted before it is allocated.
    const bool blankBehind = piece.Text.empty() ? spaces <= 0 : piece.Text.back() != ' ';
    budget.Grow((spaces > 0 ? static_cast<size_t>(spaces) : 0) + piece.Text.size() +
                (blankBehind ? blank.size() : 0));
    if (spaces > 0) {
      SjisString indented;
      indented.reserve(static_cast<size_t>(spaces) + piece.Text.size() + blank.size());
      indented.append(static_cast<size_t>(spaces), ' ').append(piece.Text);
      piece.Text = std::move(indented);
    }
    // An empty text that got indentation ends in a space now.
    if (piece.Text.empty() || piece.Text.back() != ' ') piece.Text.append(blank);
  }
  if (Ini.AddSpaceAS) AlignAsFields(pieces, budget);

  size_t total = 0;
  for (const auto& piece : pieces) total += piece.Text.size() + 4;
  SjisString out;
  out.reserve(total);
  bool previousEndsWithBreak = false;  // the previous piece's text, line breaks included
  for (size_t i = 0; i < pieces.size(); ++i) {
    const TypMidSql& piece = pieces[i];
    const bool before = piece.BreakBefore && (i == 0 || !previousEndsWithBreak);
    budget.Grow((before ? 2 : 0) + (piece.BreakAfter ? 2 : 0));
    if (before) out.append("\r\n");
    out.append(piece.Text);
    if (piece.BreakAfter) out.append("\r\n");
    previousEndsWithBreak =
        piece.BreakAfter || EndsWithCrLf(piece.Text) || (before && piece.Text.empty());
  }
  return out;
}

}  // namespace qb
