#include "engine/sql/indent_sql.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <span>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include "engine/sql/align_as_fields.h"
#include "engine/sql/compute_levels.h"
#include "engine/sql/piece_line.h"
#include "engine/sql/piece_scanner.h"
#include "engine/sql/sql_comment_runs.h"
#include "engine/sql/sql_keywords.h"
#include "engine/sql/sql_line_join.h"
#include "engine/sql/sql_piece_cutter.h"
#include "engine/sql/sql_pieces.h"
#include "engine/sql/sql_statements.h"
#include "engine/sql/sql_words.h"
#include "engine/sql/statement_marks.h"
#include "engine/sql/worker_pool.h"
#include "settings/setting_counts.h"
#include "settings/typ_ini.h"
#include "text/byte_scan.h"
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

std::string_view WithoutLeadingBlanks(std::string_view text) {
  size_t blanks = 0;
  while (blanks < text.size() && IsBlank(static_cast<unsigned char>(text[blanks]))) ++blanks;
  return text.substr(blanks);
}

// The piece's text with the markers back as what they stand for and without its leading blanks:
// a view of the text itself or of scratch.
std::string_view ReplaceMarkers(std::string_view text, SjisString& scratch) {
  if (!text.empty() && text[0] == '$' && text.find('$', 1) == text.size() - 2) {
    // A marker's own piece, "$LE2$ " and the like.
    for (const auto& marker : kMarkers) {
      if (text.size() == marker[0].size() + 1 && text.starts_with(marker[0])) {
        text = scratch.assign(marker[1]).append(" ");
        break;
      }
    }
  }
  if (text.data() != scratch.data() && text.find('$') != std::string_view::npos) {
    scratch.assign(text);
    for (const auto& marker : kMarkers) scratch = ReplaceAll(scratch, marker[0], marker[1], false);
    text = scratch;
  }
  return WithoutLeadingBlanks(text);
}

// A line comment that follows other text on its line stays on that line: the line break of the
// piece in front moves behind the piece that holds only the comment (and comments before it).
void KeepLineCommentsOnTheirLine(SqlPieces& pieces) {
  for (size_t i = 1; i < pieces.size(); ++i) {
    std::string_view text = pieces.Text(i);
    while (!text.empty() && IsBlank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    const bool endsInLineComment = text.size() >= 2 && text.substr(text.size() - 2) == "\r'";
    if (pieces.Has(i, SqlPiece::kBreakBefore) || !pieces.Has(i - 1, SqlPiece::kBreakAfter) ||
        !endsInLineComment || !OnlyComments(text)) {
      continue;
    }
    pieces.Set(i - 1, SqlPiece::kBreakAfter, false);
    pieces.Set(i, SqlPiece::kBreakAfter, true);
  }
}

// The line breaks around the pieces' lines, piece by piece: one behind a piece that breaks the
// line after it, one in front of a piece that breaks it before itself unless the line in front
// ends in one already. AS padding goes in front of " AS ", never into a line's last bytes, so the
// lines are judged without it.
class LineBreaks {
 public:
  struct Around {
    bool before, after;
  };
  Around Next(const SqlPieces& pieces, size_t i, const PieceLine& line) {
    const Around breaks{pieces.Has(i, SqlPiece::kBreakBefore) && (i == 0 || !previousEnds_),
                        pieces.Has(i, SqlPiece::kBreakAfter)};
    previousEnds_ = breaks.after || line.EndsWithCrLf() || (breaks.before && line.size() == 0);
    return breaks;
  }

 private:
  bool previousEnds_ = false;  // the previous piece's line ends in a line break
};

// Writes n bytes of s, or n spaces when s is null, so that they end at `end`; returns where they
// begin. s may lie in the same buffer at or in front of where it goes. The pieces are short, so a
// byte loop beats a call to the library for most, and a call to this costs about as much: in line.
QB_INLINE_CALLBACK inline char* PutBackward(char* end, const char* s, size_t n) {
  constexpr size_t kShort = 16;
  end -= n;
  if (n > kShort) {
    if (s) {
      std::memmove(end, s, n);
    } else {
      std::memset(end, ' ', n);
    }
  } else if (n >= 8) {
    // Two words that overlap, both read before either is written: s may overlap where they go.
    uint64_t head = 0x2020202020202020, tail = head;
    if (s) {
      std::memcpy(&head, s, 8);
      std::memcpy(&tail, s + n - 8, 8);
    }
    std::memcpy(end, &head, 8);
    std::memcpy(end + n - 8, &tail, 8);
  } else {
    for (size_t k = n; k-- > 0;) end[k] = s ? s[k] : ' ';
  }
  return end;
}

// Writes bytes [from, to) of the piece's line (its indentation, text and blank) so that they end
// at `end`; returns where they begin.
char* PutLinePart(char* end, const PieceLine& line, size_t from, size_t to) {
  const size_t textFrom = line.indent, blankFrom = line.indent + line.text.size();
  if (to > blankFrom) {
    const size_t lo = std::max(from, blankFrom);
    end = PutBackward(end, line.blank.data() + (lo - blankFrom), to - lo);
    to = lo;
  }
  if (to > textFrom && to > from) {
    const size_t lo = std::max(from, textFrom);
    end = PutBackward(end, line.text.data() + (lo - textFrom), to - lo);
    to = lo;
  }
  return to > from ? PutBackward(end, nullptr, to - from) : end;
}

// Writes the piece's line with `spaces` more spaces at offset `pad` of it so that it ends at
// `end`; returns where it begins.
char* PutLineBackward(char* end, const PieceLine& line, size_t pad, size_t spaces) {
  if (spaces == 0) {
    end = PutBackward(end, line.blank.data(), line.blank.size());
    end = PutBackward(end, line.text.data(), line.text.size());
    return PutBackward(end, nullptr, line.indent);
  }
  end = PutLinePart(end, line, pad, line.size());
  end = PutBackward(end, nullptr, spaces);
  return PutLinePart(end, line, 0, pad);
}

// One statement of the joined text with its keywords spaced and its head marked.
SjisString MarkStatement(std::string_view statement, const KeyWordSet& keyWords,
                         const TypIni& ini) {
  return MarkCreateTable(
      MarkTransform(MarkInsertInto(SpaceBeforeKeywords(statement, keyWords, ini.ToUpper))));
}

// The statement as MarkStatement leaves it cut into pieces, levelled and laid out, appended to
// out.
void LayOutStatement(SjisString marked, const KeywordMatcher& matcher, const TypIni& ini,
                     ResultBudget& budget, SjisString& out) {
  SqlPieces pieces = CutSqlPieces(std::move(marked), matcher, ini);
  // Most statements hold no marker at all: their pieces only lose their leading blanks.
  if (std::string_view(pieces.TextBuffer()).find('$') != std::string_view::npos) {
    pieces.EditTexts(ReplaceMarkers);
  } else {
    pieces.EditTexts([](std::string_view text, SjisString&) { return WithoutLeadingBlanks(text); });
  }
  KeepLineCommentsOnTheirLine(pieces);
  ComputeLevels(pieces);
  // Only a piece that starts a line is indented.
  for (size_t i = 1; i < pieces.size(); ++i) {
    if (!pieces.Has(i, SqlPiece::kBreakBefore) && !pieces.Has(i - 1, SqlPiece::kBreakAfter)) {
      pieces.SetLevel(i, 0);
    }
  }

  const int32_t step = IndentCntInUse(ini);
  const SjisString blank = LineEndBlank(ini);
  // Deep nesting makes the indentation the square of the input: counted before it is allocated.
  size_t total = 0;
  LineBreaks sizing;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const PieceLine line = LineOf(pieces, i, step, blank);
    const LineBreaks::Around breaks = sizing.Next(pieces, i, line);
    // From here on the flag says whether the line break in front is written: the layout is
    // written back to front.
    pieces.Set(i, SqlPiece::kBreakBefore, breaks.before);
    const size_t length = line.size() + (breaks.before ? 2 : 0) + (breaks.after ? 2 : 0);
    budget.Grow(length);
    total += length;
  }
  const std::vector<AsPadding> padding =
      ini.AddSpaceAS ? AlignAsFields(pieces, step, blank, ini, budget) : std::vector<AsPadding>();
  for (const AsPadding& pad : padding) total += pad.spaces;
  // The pieces' texts become the layout's bytes: their buffer grows to the layout's size, and the
  // lines are written from the last piece to the first. No line begins in front of its text, so
  // each text is read before anything is written over it, and the texts and the layout are never
  // held side by side.
  const size_t written = out.size();
  SjisString texts = pieces.ReleaseText();
  if (written == 0 && out.capacity() < total) {
    // out has no room of its own for the layout: the texts' buffer becomes it.
    out.swap(texts);
  } else {
    out.append(texts);
  }
  SjisString().swap(texts);
  out.reserve(written + total);
  out.resize(written + total);
  char* const first = out.data() + written;
  char* at = first + total;
  size_t nextPad = padding.size();
  for (size_t i = pieces.size(); i-- > 0;) {
    const auto [begin, size] = pieces.Where(i);
    const PieceLine line =
        LineOf(pieces.Level(i), std::string_view(first + begin, size), step, blank);
    size_t pad = 0, spaces = 0;
    if (nextPad > 0 && padding[nextPad - 1].piece == i) {
      pad = padding[nextPad - 1].at;
      spaces = padding[--nextPad].spaces;
    }
    if (pieces.Has(i, SqlPiece::kBreakAfter)) at = PutBackward(at, "\r\n", 2);
    at = PutLineBackward(at, line, pad, spaces);
    if (pieces.Has(i, SqlPiece::kBreakBefore)) at = PutBackward(at, "\r\n", 2);
  }
  assert(at == first);
}

// What every statement's layout reads.
struct StatementLayout {
  const TypIni& ini;
  const KeyWordSet keyWords;
  const KeywordMatcher matcher;
  explicit StatementLayout(const TypIni& settings)
      : ini(settings), matcher(SqlKeywords(), settings.KyoseiKaigyo) {}

  // The statement laid out and appended to out.
  void Append(std::string_view statement, ResultBudget& budget, SjisString& out) const {
    LayOutStatement(MarkStatement(statement, keyWords, ini), matcher, ini, budget, out);
  }
  // The statements laid out one after another, a line break between each two, appended to out.
  void AppendRun(std::span<const std::string_view> run, ResultBudget& budget,
                 SjisString& out) const {
    for (size_t i = 0; i < run.size(); ++i) {
      if (i > 0) {
        budget.Grow(2);
        out.append("\r\n");
      }
      Append(run[i], budget, out);
    }
  }
};

// The last statement as MarkStatement leaves it, without its final ";" when ini.LastKanma says
// so. The joined text is read no more after it: a script of one long statement lays out in the
// memory it held.
SjisString MarkLast(JoinedSql& joined, std::string_view last, const StatementLayout& layout) {
  SjisString dropped;
  if (layout.ini.LastKanma) {
    // Only a ";" behind which stand blanks and comments alone can go: the copy is made then.
    const std::string_view core = TrimTrailingComments(last);
    if (!core.empty() && core.back() == ';') last = dropped = DropLastSemicolon(last);
  }
  SjisString marked = MarkStatement(last, layout.keyWords, layout.ini);
  SjisString().swap(joined.text);
  return marked;
}

// Laid-out statements appended with their comments back, the comments taken in order.
class RestoringOut {
 public:
  RestoringOut(std::span<const SjisString> comments, SjisString& out)
      : left_(comments), out_(out) {}

  // Lays out the statement through `lay(budget, into)` and appends it.
  template <typename Lay>
  void Append(Lay&& lay, ResultBudget& budget) {
    if (left_.empty()) return lay(budget, out_);  // nothing to put back: straight in
    laid_.clear();
    lay(budget, laid_);
    left_ = left_.subspan(AppendRestored(laid_, left_, out_));
  }

 private:
  std::span<const SjisString> left_;
  SjisString& out_;
  SjisString laid_;  // one statement's layout, its room kept for the next
};

// The text a run of statements of the joined text covers.
std::string_view TextOf(std::span<const std::string_view> run) {
  return {run.front().data(), run.back().data() + run.back().size()};
}

// The statements before the last laid out in runs side by side, each run with its comments back
// into a string of its own, a line break in front of each but the first. The runs' budgets draw
// on one pool, so that together they stay near the budget's limit; the budget counts all of it.
// Returns the parts and how many comments they hold.
std::pair<std::vector<SjisString>, size_t> LayOutSideBySide(
    std::span<const std::string_view> statements, const JoinedSql& joined, WorkerPool& threads,
    const StatementLayout& layout, ResultBudget& budget) {
  const auto runs = StatementRuns(statements, threads.Threads());
  // Where each run's comments begin: each run starts outside quoted runs, so its stand-ins are
  // counted on its own.
  std::vector<size_t> firstComment(runs.size() + 1, 0);
  if (!joined.comments.empty()) {
    threads.Run(runs.size(), [&](size_t run, std::stop_token) {
      firstComment[run + 1] = CountStandIns(TextOf(runs[run]));
    });
    for (size_t run = 0; run < runs.size(); ++run) firstComment[run + 1] += firstComment[run];
  }
  std::vector<SjisString> parts(runs.size());
  std::atomic<size_t> pool = budget.Used();
  threads.Run(runs.size(), [&](size_t run, std::stop_token stop) {
    ResultBudget share = budget.Share(pool);
    SjisString& part = parts[run];
    // About the run's size: the layout keeps the text and adds a little.
    const size_t bytes = TextOf(runs[run]).size();
    part.reserve(bytes + bytes / 8);
    RestoringOut out(std::span(joined.comments).subspan(firstComment[run]), part);
    for (size_t i = 0; i < runs[run].size() && !stop.stop_requested(); ++i) {
      if (run > 0 || i > 0) {
        share.Grow(2);
        part.append("\r\n");
      }
      out.Append([&](ResultBudget& b, SjisString& into) { layout.Append(runs[run][i], b, into); },
                 share);
    }
    share.Settle();
  });
  budget.Grow(pool.load() - budget.Used());  // within the limit: the pool never passes it
  return {std::move(parts), firstComment.back()};
}

// IndentSQL with the statements before the last laid out side by side.
SjisString IndentSideBySide(JoinedSql& joined, std::span<const std::string_view> statements,
                            WorkerPool& threads, const StatementLayout& layout,
                            ResultBudget& budget) {
  auto [parts, comments] =
      LayOutSideBySide(statements.first(statements.size() - 1), joined, threads, layout, budget);
  budget.Grow(2);
  SjisString marked = MarkLast(joined, statements.back(), layout);
  SjisString out;
  // Room for the last statement too, which mostly grows a little as it is laid out.
  size_t bytes = 2 + 2 * marked.size();
  for (const SjisString& part : parts) bytes += part.size();
  out.reserve(bytes);
  for (SjisString& part : parts) {
    out.append(part);
    SjisString().swap(part);
  }
  out.append("\r\n");
  RestoringOut(std::span(joined.comments).subspan(comments), out)
      .Append(
          [&](ResultBudget& b, SjisString& into) {
            LayOutStatement(std::move(marked), layout.matcher, layout.ini, b, into);
          },
          budget);
  return out;
}

}  // namespace

size_t LayoutThreadCount() {
  return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
}

LayoutThreads LayoutThreadsOn(WorkerPool& pool) {
  // From here on the parts pay for handing them out: at 64 KB of statements eight threads of a
  // pool take 0.3 ms where one takes 1.0 (bench/sql_bench.cpp); below, the gain is slight.
  constexpr size_t kFromBytes = size_t{64} << 10;
  return {&pool, kFromBytes};
}

SjisString IndentSQL(std::string_view text, const TypIni& ini, ResultBudget budget) {
  return IndentSQL(text, ini, budget, LayoutThreads());
}

SjisString IndentSQL(std::string_view text, const TypIni& ini, ResultBudget budget,
                     LayoutThreads threads) {
  TextLease borrowed(text);
  return IndentSQL(borrowed, ini, budget, threads);
}

SjisString IndentSQL(TextLease& lease, const TypIni& ini, ResultBudget budget,
                     LayoutThreads threads) {
  const size_t textBytes = lease.View().size();
  // A long text's lines are joined side by side as well, in parts of fromBytes or more: a smaller
  // part takes less time to join than its thread to start.
  const size_t count = threads.pool ? threads.pool->Threads() : 1;
  const size_t joinParts =
      threads.fromBytes == 0 ? count : std::min(count, textBytes / threads.fromBytes);
  JoinedSql joined = JoinSqlLines(lease.View(), LineEndBlank(ini), joinParts, threads.pool);
  lease.Done();
  const std::vector<std::string_view> statements = SplitSqlStatements(joined.text);
  if (statements.empty()) return SjisString();
  const StatementLayout layout(ini);
  // Each statement on its own, levels from 0; only the last loses its final ";". Those before
  // the last may be laid out side by side; the last comes behind them on this thread.
  const std::span<const std::string_view> before =
      std::span(statements).first(statements.size() - 1);
  const size_t beforeBytes = static_cast<size_t>(statements.back().data() - joined.text.data());
  if (count > 1 && before.size() > 1 && beforeBytes >= threads.fromBytes) {
    return IndentSideBySide(joined, statements, *threads.pool, layout, budget);
  }
  SjisString out;
  // About the layout's size, so that it is not copied each time it doubles: the layout keeps the
  // text and adds a little. (A single statement lays out in its own texts' buffer instead.)
  if (!before.empty()) out.reserve(textBytes + textBytes / 8);
  layout.AppendRun(before, budget, out);
  if (!before.empty()) budget.Grow(2);
  SjisString marked = MarkLast(joined, statements.back(), layout);
  if (!before.empty()) out.append("\r\n");
  LayOutStatement(std::move(marked), layout.matcher, ini, budget, out);
  if (joined.comments.empty()) return out;
  return RestoreComments(out, joined.comments);
}

}  // namespace qb
