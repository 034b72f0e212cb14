// Plain, literal versions of the formatter's cutting steps, written as the algorithms read
// (quadratic, copying the rest of the text at every step), to check the fast versions against.
#pragma once

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/sql/formatter_records.h"
#include "engine/sql/normalize_piece.h"
#include "engine/sql/reserved_words.h"
#include "engine/sql/sql_comment_runs.h"
#include "engine/sql/sql_keywords.h"
#include "engine/sql/sql_line_join.h"
#include "engine/sql/sql_pieces.h"
#include "engine/sql/sql_statements.h"
#include "engine/sql/statement_marks.h"
#include "settings/typ_ini.h"
#include "text/sjis.h"
#include "text/text_helpers.h"

namespace qb::reference {

inline bool IsQuote(char c) {
  return c == '\'' || c == '"';
}

inline std::string WordAt(const std::string& text, size_t from) {
  if (from < 1 || from > text.size()) return "";
  size_t i = from - 1;
  bool started = false;
  char quote = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (!started && c == ' ') continue;
    started = true;
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    if (IsQuote(c)) {
      quote = c;
      continue;
    }
    if (c == ' ' || c == ',' || c == '(' || c == ')') break;
  }
  return text.substr(from - 1, i - (from - 1));
}

inline std::string SpaceBeforeKeywords(std::string text) {
  size_t p = 1;
  while (p <= text.size()) {
    std::string w = WordAt(text, p);
    std::string key = AsciiUpper(Trim(w));
    for (const auto& entry : SqlKeywords()) {
      if (!entry.KeyWord.empty() && entry.KeyWord == key) {
        text.insert(p - 1, " ");
        break;
      }
    }
    p = p + w.size() + 1;
  }
  return text;
}

inline std::string UpperReservedWords(std::string text) {
  size_t p = 1;
  while (p <= text.size()) {
    std::string w = WordAt(text, p);
    std::string key = AsciiUpper(Trim(w));
    if (!key.empty() && IsReservedWord(key)) text.replace(p - 1, w.size(), AsciiUpper(w));
    p = p + w.size() + 1;
  }
  return text;
}

struct Piece {
  std::string piece, pieceText;
  int32_t index = 0;
};

inline Piece NextPiece(const std::string& text, bool forced) {
  size_t cut = 0;
  int32_t index = 0;
  int64_t depth = 0;
  char quote = 0;
  for (size_t pos = 1; pos <= text.size(); ++pos) {
    cut = pos;
    char c = text[pos - 1];
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    if (IsQuote(c)) {
      quote = c;
      continue;
    }
    if (c == kCommentBreak) {
      // A comment's line break: cut in front of it at any depth, or a piece of its own.
      if (pos == 1) {
        index = kCommentBreakIndex;
      } else {
        cut = pos - 1;
      }
      break;
    }
    if (!forced && c == '(') ++depth;
    if (!forced && c == ')') --depth;
    if (depth != 0) continue;
    std::string u = AsciiUpper(text.substr(0, pos));
    bool ended = false;
    for (size_t e = 1; e <= SqlKeywords().size() && !ended; ++e) {
      const TypMidSql& k = SqlKeywords()[e - 1];
      if (!k.NormalMode && !forced) continue;
      size_t len = static_cast<size_t>(k.KeyLen);
      if (u == k.Text) {
        index = static_cast<int32_t>(e);
        ended = true;
      } else if (u.size() >= len && u.substr(u.size() - len) == k.Text) {
        if (k.BreakBefore) {
          cut = pos - len;
          ended = true;
        } else if (k.BreakAfter) {
          index = static_cast<int32_t>(e);
          ended = true;
        }
      }
    }
    if (ended) break;
  }
  Piece r;
  r.piece = text.substr(0, cut);
  r.pieceText = r.piece;
  if (r.pieceText.empty() || r.pieceText.back() != ' ') r.pieceText += ' ';
  r.index = index;
  return r;
}

inline std::string WrapParen(const std::string& text, const std::string& open,
                             const std::string& close) {
  int64_t count = 0;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (IsQuote(c)) {
      size_t end = text.find(c, i + 1);
      if (end == std::string::npos) return text;
      i = end + 1;
      continue;
    }
    if (c == '(') ++count;
    if (c == ')' && --count == 0) {
      return open + text.substr(1, i - 1) + close + text.substr(i + 1);
    }
    ++i;
  }
  return text;
}

inline std::string MarkLeadingParen(const std::string& text, bool forced, bool autoKaigyo) {
  size_t removed = 0;
  while (removed < text.size() && text[removed] != kCommentBreak &&
         IsBlank(static_cast<unsigned char>(text[removed]))) {
    ++removed;
  }
  std::string t = text.substr(removed);
  if (!t.empty() && t[0] == '(') {
    Piece first = NextPiece(t.substr(1), forced);
    if (AsciiUpper(Trim(first.pieceText)) == "SELECT") {
      size_t q = 2 + first.piece.size();
      Piece second = NextPiece(t.substr(q - 1), forced);
      if (AsciiUpper(Trim(second.pieceText)) == "DISTINCT") q += second.piece.size();
      if (!forced && autoKaigyo) {
        if (t.size() >= q - 1 && t.substr(q - 1, 4) == "    ") t = WrapParen(t, "$LE1$", "$RI1$");
      } else {
        t = WrapParen(t, "$LE1$", "$RI1$");
      }
    } else {
      t = WrapParen(t, "$LE2$", "$RI2$");
    }
  }
  return std::string(removed, ' ') + t;
}

inline std::vector<TypMidSql> CutPieces(std::string t, bool forced, bool autoKaigyo) {
  std::vector<TypMidSql> pieces;
  bool breakBefore = false;
  while (!TrimLeft(t).empty()) {
    t = MarkLeadingParen(t, forced, autoKaigyo);
    Piece r = NextPiece(t, forced);
    if (r.index == kCommentBreakIndex) breakBefore = true;
    if (!Trim(r.pieceText).empty()) {
      TypMidSql p = r.index > 0 ? SqlKeywords()[static_cast<size_t>(r.index - 1)] : TypMidSql();
      p.Text = NormalizePiece(r.pieceText);
      p.BreakBefore = p.BreakBefore || breakBefore;
      breakBefore = false;
      pieces.push_back(p);
    }
    t = t.substr(r.piece.size());
  }
  return pieces;
}

inline void ComputeLevels(std::vector<TypMidSql>& pieces) {
  int32_t level = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    TypMidSql& p = pieces[i];
    if (p.LevelFixed) {
      level = p.IndentLevel;
    } else {
      level += p.LevelBefore;
      p.IndentLevel = level;
    }
    int32_t own = level;
    level += p.LevelAfter;
    p.LevelFixed = true;
    std::string first = TrimLeft(p.Text);
    if (first.empty() || first[0] != '(') continue;
    int64_t count = 0;
    char quote = 0;
    for (size_t j = i; j < pieces.size(); ++j) {
      std::string t = TrimLeft(pieces[j].Text);
      bool found = false;
      for (char c : t) {
        if (quote != 0) {
          if (c == quote) quote = 0;
          continue;
        }
        if (IsQuote(c)) {
          quote = c;
          continue;
        }
        if (c == '(') ++count;
        if (c == ')' && --count == 0) {
          found = true;
          break;
        }
      }
      if (found) {
        if (!pieces[j].LevelFixed) {
          pieces[j].LevelFixed = true;
          pieces[j].IndentLevel = own;
        }
        break;
      }
    }
  }
}

inline bool UpperAt(const std::string& text, size_t pos1, const std::string& word) {
  return pos1 >= 1 && AsciiUpper(text.substr(pos1 - 1, word.size())) == word;
}

inline void AlignAsFields(std::vector<TypMidSql>& pieces, const TypIni& ini) {
  bool inList = false;
  std::vector<TypSaitekika> items;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::string text = pieces[i].Text;
    size_t s = text.size() + 1;
    bool fromReached = false;
    int64_t count = 0;
    char quote = 0;
    for (size_t pos = 1; pos <= text.size(); ++pos) {
      char c = text[pos - 1];
      if (quote != 0) {
        if (c == quote) quote = 0;
        continue;
      }
      if (IsQuote(c)) {
        quote = c;
        continue;
      }
      if (c == '(') ++count;
      if (c == ')') --count;
      if (count != 0) continue;
      if (UpperAt(text, pos, "SELECT ")) {
        inList = true;
        s = pos;
        break;
      }
      if (inList && UpperAt(text, pos, "FROM ")) {
        inList = false;
        fromReached = true;
        s = pos;
        break;
      }
      if (inList && UpperAt(text, pos, " AS ")) {
        s = pos;
        break;
      }
    }
    // A line of comments only is no item; a line's width leaves out its trailing comments.
    if (inList && !UpperAt(text, s, "SELECT ") && !OnlyComments(text)) {
      const bool hasAs = s <= text.size();
      const std::string core(TrimTrailingComments(text));
      if (!hasAs && core.size() < TrimRight(text).size()) s = core.size() + 2;
      items.push_back({text, static_cast<int32_t>(i), static_cast<int32_t>(s + 1), hasAs});
    }
    if (fromReached) {
      int32_t m = 0;
      for (const auto& item : items) {
        if (item.AsColumn < ini.MaxKetasuAS) m = std::max(m, item.AsColumn);
      }
      if (m > 0) {
        const int32_t step = ini.IndentCnt > 0 ? ini.IndentCnt : 1;
        const int32_t c = (m / step + 2) * step;
        for (const auto& item : items) {
          if (!item.HasAs) continue;
          const size_t at = static_cast<size_t>(item.AsColumn);
          pieces[static_cast<size_t>(item.PieceIndex)].Text =
              item.LineText.substr(0, at - 1) +
              std::string(static_cast<size_t>(std::max(0, c - item.AsColumn)), ' ') +
              item.LineText.substr(at - 1);
        }
      }
      items.clear();
    }
  }
}

// Steps 5 to 13 on one statement, as written.
inline std::string LayOutStatement(std::string t, const TypIni& ini) {
  const std::string blank = ini.PlusLastSpace ? " " : "";
  if (ini.ToUpper) t = reference::UpperReservedWords(t);
  t = MarkCreateTable(MarkTransform(MarkInsertInto(reference::SpaceBeforeKeywords(t))));
  std::vector<TypMidSql> pieces = reference::CutPieces(t, ini.KyoseiKaigyo, ini.AutoKaigyo);
  for (auto& p : pieces) {
    const char* const markers[][2] = {{"$LE1$", "("},  {"$RI1$", ")"},  {"$LE2$", "("},
                                      {"$RI2$", ")"},  {"$ILE1$", "("}, {"$IRE1$", ")"},
                                      {"$RETURN$", ""}};
    for (const auto& m : markers) p.Text = ReplaceAll(p.Text, m[0], m[1], false);
    p.Text = TrimLeft(p.Text);
  }
  // A piece of comments that ends in a line comment, behind a piece that breaks the line after
  // itself and not starting a line of its own: the break moves behind the comment.
  for (size_t i = 1; i < pieces.size(); ++i) {
    const std::string text = TrimRight(pieces[i].Text);
    const bool lineComment = text.size() >= 2 && text.substr(text.size() - 2) == "\r'";
    if (lineComment && OnlyComments(text) && !pieces[i].BreakBefore && pieces[i - 1].BreakAfter) {
      pieces[i - 1].BreakAfter = false;
      pieces[i].BreakAfter = true;
    }
  }
  reference::ComputeLevels(pieces);
  for (size_t i = 0; i < pieces.size(); ++i) {
    TypMidSql& p = pieces[i];
    if (i > 0 && !p.BreakBefore && !pieces[i - 1].BreakAfter) p.IndentLevel = 0;
    const int64_t n = ini.IndentCnt > 0 ? int64_t{p.IndentLevel} * ini.IndentCnt : 0;
    p.Text = std::string(n > 0 ? static_cast<size_t>(n) : 0, ' ') + p.Text;
    if (p.Text.empty() || p.Text.back() != ' ') p.Text += blank;
  }
  if (ini.AddSpaceAS) reference::AlignAsFields(pieces, ini);
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    TypMidSql& p = pieces[i];
    if (p.BreakBefore) {
      const std::string& prev = i > 0 ? pieces[i - 1].Text : std::string();
      const bool prevBreaks = prev.size() >= 2 && prev.substr(prev.size() - 2) == "\r\n";
      if (i == 0 || !prevBreaks) p.Text = "\r\n" + p.Text;
    }
    if (p.BreakAfter) p.Text += "\r\n";
    out += p.Text;
  }
  return out;
}

// The whole formatter, step by step as written. The joining, the statement split and the
// comments' way back are the engine's own (linear already); the steps between are literal.
inline std::string IndentSQL(const std::string& input, const TypIni& ini) {
  const JoinedSql joined = JoinSqlLines(input, ini.PlusLastSpace ? " " : "");
  const std::vector<std::string_view> statements = SplitSqlStatements(joined.text);
  std::string out;
  for (size_t i = 0; i < statements.size(); ++i) {
    std::string t(statements[i]);
    if (i + 1 == statements.size() && ini.LastKanma) t = DropLastSemicolon(t);
    if (i > 0) out += "\r\n";
    out += LayOutStatement(t, ini);
  }
  return RestoreComments(out, joined.comments);
}

// SQL-like text made of keywords in any case and spacing, names, literals with quotes that may
// stay open, unbalanced parentheses, comments, tabs and line breaks of every kind, double-byte
// characters whose trail byte looks like ASCII ("@", "s", "\", "(", a quote), and marker strings.
inline std::string RandomSql(std::mt19937& rng, int tokens) {
  static const char* const kTokens[] = {
      "select",
      "SELECT",
      "Select",
      "from",
      "FROM",
      "where",
      "WHERE",
      "and",
      "AND",
      "or",
      "on",
      "group by",
      "GROUP  BY",
      "order by",
      "having",
      "union",
      "all",
      "distinct",
      "DISTINCTROW",
      "insert into",
      "INSERT INTO",
      "values",
      "set",
      "delete",
      "left join",
      "INNER JOIN",
      "right join",
      "pivot",
      "for update of",
      "nowait",
      "transform",
      "TRANSFORM",
      "create table",
      "CREATE TABLE",
      "in",
      "as",
      "AS",
      "top",
      "sum(x)",
      "a",
      "bb",
      "t.x",
      "ORDER_NO",
      "T.FROM",
      "x1",
      "42",
      "(",
      "(",
      ")",
      ")",
      ",",
      ",",
      ";",
      "'",
      "\"",
      "'x, y'",
      "'select a from'",
      "\"q\"\"q\"",
      " ",
      "  ",
      "     ",
      "\t",
      "\r\n",
      "\r\n    ",
      "\n",
      "\r",
      "\n  ",
      "\x83\x40",
      "\x83s",
      "\x95\x5c",
      "\x83(",
      "\x8e'",
      "\x81\x5c",
      "\x82\xa0",
      "$LE1$",
      "$RI1$",
      "$LE2$",
      "$RI2$",
      "$ILE1$",
      "$IRE1$",
      "$RETURN$",
      "$RI1",
      "LE2$",
      "$",
      "(SELECT     ",
      "-- c",
      "-- a, b FROM 'x",
      "--",
      "/* x */",
      "/* (a; */",
      "/*",
      "*/",
      "/* a\r\n  b */",
      "\v",
      "\f",
      "\r",
      "( SELECT",
      "=",
  };
  std::string text;
  for (int i = 0; i < tokens; ++i) {
    text += kTokens[rng() % std::size(kTokens)];
    if (rng() % 3 != 0) text += ' ';
  }
  return text;
}

}  // namespace qb::reference

namespace qb {

// The compact pieces as the records of the table: each piece its keyword's entry with its own
// text, line breaks and level.
inline std::vector<TypMidSql> Records(const SqlPieces& pieces) {
  std::vector<TypMidSql> records;
  for (size_t i = 0; i < pieces.size(); ++i) {
    TypMidSql& r = records.emplace_back();
    if (const TypMidSql* entry = pieces.Keyword(i)) r = *entry;
    r.Text = pieces.Text(i);
    r.BreakBefore = pieces.Has(i, SqlPiece::kBreakBefore);
    r.BreakAfter = pieces.Has(i, SqlPiece::kBreakAfter);
    r.LevelFixed = pieces.Has(i, SqlPiece::kLevelFixed);
    r.IndentLevel = pieces.Level(i);
  }
  return records;
}

// A piece as a failing comparison shows it.
inline void PrintTo(const TypMidSql& p, std::ostream* os) {
  *os << "{[" << p.Text << "] key [" << p.KeyWord << "]/" << p.KeyLen << " level " << p.LevelBefore
      << "," << p.LevelAfter << " break " << p.BreakBefore << p.BreakAfter << " normal "
      << p.NormalMode << " fixed " << p.LevelFixed << " indent " << p.IndentLevel << "}";
}

}  // namespace qb
