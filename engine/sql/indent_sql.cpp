#include "engine/sql/indent_sql.h"

#include <cstdint>
#include <vector>

#include "engine/sql/align_as_fields.h"
#include "engine/sql/compute_levels.h"
#include "engine/sql/piece_scanner.h"
#include "engine/sql/sql_comment_runs.h"
#include "engine/sql/sql_keywords.h"
#include "engine/sql/sql_line_join.h"
#include "engine/sql/sql_piece_cutter.h"
#include "engine/sql/sql_statements.h"
#include "engine/sql/sql_words.h"
#include "engine/sql/statement_marks.h"
#include "settings/setting_counts.h"
#include "settings/typ_ini.h"
#include "text/text_helpers.h"

namespace qb {

SjisString LineEndBlank(const TypIni& ini) {
  return ini.PlusLastSpace ? " " : "";
}

namespace {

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

// A line comment that follows other text on its line stays on that line: the line break of the
// piece in front moves behind the piece that holds only the comment (and comments before it).
void KeepLineCommentsOnTheirLine(std::vector<TypMidSql>& pieces) {
  for (size_t i = 1; i < pieces.size(); ++i) {
    TypMidSql& piece = pieces[i];
    std::string_view text = piece.Text;
    while (!text.empty() && IsBlank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    const bool endsInLineComment = text.size() >= 2 && text.substr(text.size() - 2) == "\r'";
    if (piece.BreakBefore || !pieces[i - 1].BreakAfter || !endsInLineComment ||
        !OnlyComments(text)) {
      continue;
    }
    pieces[i - 1].BreakAfter = false;
    piece.BreakAfter = true;
  }
}

// Steps 5 to 13 on one statement of the joined text, appended to out.
void LayOutStatement(std::string_view statement, const KeyWordSet& keyWords,
                     const KeywordMatcher& matcher, const TypIni& ini, ResultBudget& budget,
                     SjisString& out) {
  SjisString t = MarkCreateTable(
      MarkTransform(MarkInsertInto(SpaceBeforeKeywords(statement, keyWords, ini.ToUpper))));
  std::vector<TypMidSql> pieces = CutSqlPieces(std::move(t), matcher, ini);
  for (auto& piece : pieces) ReplaceMarkers(piece.Text);
  KeepLineCommentsOnTheirLine(pieces);
  ComputeLevels(pieces);

  const SjisString blank = LineEndBlank(ini);
  for (size_t i = 0; i < pieces.size(); ++i) {
    TypMidSql& piece = pieces[i];
    if (i > 0 && !piece.BreakBefore && !pieces[i - 1].BreakAfter) piece.IndentLevel = 0;
    // A count of 0 or less indents nothing, also where the level is negative.
    const int32_t step = IndentCntInUse(ini);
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
  if (ini.AddSpaceAS) AlignAsFields(pieces, ini, budget);

  size_t total = 0;
  for (const auto& piece : pieces) total += piece.Text.size() + 4;
  out.reserve(out.size() + total);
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
}

}  // namespace

SjisString IndentSQL(std::string_view text, const TypIni& ini, ResultBudget budget) {
  const JoinedSql joined = JoinSqlLines(text, LineEndBlank(ini));
  const std::vector<std::string_view> statements = SplitSqlStatements(joined.text);
  const KeyWordSet keyWords;
  const KeywordMatcher matcher(SqlKeywords(), ini.KyoseiKaigyo);
  SjisString out;
  for (size_t i = 0; i < statements.size(); ++i) {
    // Each statement on its own, levels from 0; only the last loses its final ";".
    const bool last = i + 1 == statements.size();
    SjisString dropped;
    std::string_view statement = statements[i];
    if (last && ini.LastKanma) statement = dropped = DropLastSemicolon(statement);
    if (i > 0) {
      budget.Grow(2);
      out.append("\r\n");
    }
    LayOutStatement(statement, keyWords, matcher, ini, budget, out);
  }
  if (joined.comments.empty()) return out;
  return RestoreComments(out, joined.comments);
}

}  // namespace qb
