#include "engine/sql/sql_line_join.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stop_token>
#include <utility>

#include "engine/sql/side_by_side.h"
#include "engine/sql/sql_comment_runs.h"
#include "engine/sql/sql_runs.h"
#include "text/byte_scan.h"
#include "text/text_lines.h"

namespace qb {

namespace {

// All that the join carries from one line to the next, so that a part of the text can be joined
// on its own from the carry its predecessor ended with:
// - the run state: inside a quoted run (which quote) or a block comment;
// - the block comment's bytes read so far: a line comment, and a block comment that closes on its
//   line, go to the comments within that line, so the Joiner's comment is empty at a line end
//   unless a block comment is open;
// - the owed space (an empty blank behind a line that does not end in a space): only the next
//   Put reads it, so a part joined without it lacks just a space in front of its first byte
//   (none when that is a space), or, when the part puts nothing, has to pass it on.
// Everything else starts afresh with each line (lineHasText_, lineComment_, lastByte_) or never
// changes (blank_); the text and the comments are only appended to, and the stand-ins hold only
// kind and size, so the parts' texts and comment lists put together in order are the single
// pass's. Whether a line is the last is judged against the whole text, so only the final part's
// last line is.
struct JoinCarry {
  SqlRunState run;            // inside a quoted run or a block comment
  SjisString comment;         // the block comment's bytes so far, while inside one
  bool pendingSpace = false;  // a space is owed in front of the next bytes, unless they begin
                              // with one
  // Outside quoted runs and comments: what a part joined from the plain carry assumed.
  bool Plain() const { return run.quote == 0 && !run.inBlock; }
};

class Joiner {
 public:
  Joiner(std::string_view blank, JoinedSql& out, JoinCarry from = {})
      : blank_(blank),
        out_(out),
        comment_(std::move(from.comment)),
        state_(from.run),
        pendingSpace_(from.pendingSpace) {}

  JoinCarry TakeCarry() { return {state_, std::move(comment_), pendingSpace_}; }

  // Joins the lines of text that begin in [begin, end).
  void Lines(std::string_view text, size_t begin, size_t end) {
    for (size_t start = begin; start < end;) {
      const size_t lineEnd = LineFrom(text, start);
      size_t next = text.size();
      if (lineEnd < text.size()) {
        const bool crLf =
            text[lineEnd] == '\r' && lineEnd + 1 < text.size() && text[lineEnd + 1] == '\n';
        next = lineEnd + (crLf ? 2 : 1);
      }
      EndLine(next >= text.size());
      start = next;
    }
  }

 private:
  // The bytes that end a plain run of text: line ends and the bytes that may open a quoted run or
  // a comment.
  using PlainStops = ByteSet<0, '\r', '\n', '\'', '"', '-', '/'>;
  using Spaced = ByteSet<0, '\t', '\v', '\f'>;  // the bytes that become spaces
  static constexpr size_t kUnknown = static_cast<size_t>(-1);

  // Plain text from `from` on: where the first of PlainStops is (or the text's end), and whether
  // the bytes in front of it hold any that become spaces and any that are not blank, found in
  // the same walk.
  struct PlainRun {
    size_t end;
    bool spaced, text;
  };
  static PlainRun PlainRunFrom(std::string_view text, size_t from) {
    using Blank = ByteSet<0x21>;  // IsBlank's bytes
    const char* p = text.data();
    const size_t n = text.size();
    uint32_t spaced = 0, other = 0;
    size_t i = from;
    for (; i + 16 <= n; i += 16) {
      const uint32_t stops = PlainStops::Mask(p + i);
      const uint32_t before = stops != 0 ? (stops & (0 - stops)) - 1 : 0xFFFF;
      spaced |= Spaced::Mask(p + i) & before;
      other |= ~Blank::Mask(p + i) & before;
      if (stops != 0) {
        return {i + static_cast<size_t>(std::countr_zero(stops)), spaced != 0, other != 0};
      }
    }
    for (; i < n && !PlainStops::Holds(p[i]); ++i) {
      spaced |= Spaced::Holds(p[i]) ? 1 : 0;
      other |= IsBlank(static_cast<unsigned char>(p[i])) ? 0 : 1;
    }
    return {i, spaced != 0, other != 0};
  }

  // The line that begins at `start` joined up to its line end; returns where that is (the
  // text's size when it has none). Outside quoted runs and comments the text is passed in one
  // walk that stops at the line end too; the rest goes span by span, the line known.
  size_t LineFrom(std::string_view text, size_t start) {
    lineHasText_ = false;
    lineComment_ = false;
    lastByte_ = 0;
    size_t lineEnd = kUnknown, i = start;
    for (;;) {
      if (state_.quote == 0 && !state_.inBlock) {
        const size_t limit = lineEnd == kUnknown ? text.size() : lineEnd;
        const PlainRun run = PlainRunFrom(text.substr(0, limit), i);
        if (run.end > i) Text(text.substr(i, run.end - i), run.spaced, run.text);
        const size_t j = run.end;
        i = j;
        if (j == limit) return limit;
        const char c = text[j];
        if (c == '\r' || c == '\n') return j;
      }
      if (lineEnd == kUnknown) lineEnd = FindInSet<ByteSet<0, '\r', '\n'>>(text, i);
      if (i >= lineEnd) return lineEnd;
      i = start + Step(text.substr(start, lineEnd - start), i - start);
    }
  }

  // What the line's end becomes, once its bytes are in.
  void EndLine(bool last) {
    if (!last) {
      if (state_.inBlock) {
        comment_.append("\r\n");
      } else if (state_.quote != 0) {
        Put("\r\n");
      } else if (lineComment_) {
        Put(kCommentBreakText);
      } else if (lastByte_ != ' ') {
        if (blank_.empty()) {
          pendingSpace_ = true;
        } else {
          Put(blank_);
        }
      }
      return;
    }
    if (state_.inBlock) EndComment(CommentKind::kBlock);  // runs to the last byte
    if (lastByte_ != ' ') {
      Put(blank_);
      Put(" ");
    }
  }

  size_t Step(std::string_view line, size_t i) {
    const SqlSpan span = NextSqlSpan(line, i, state_);
    const std::string_view bytes = line.substr(i, span.end - i);
    switch (span.kind) {
      case SqlSpanKind::kBlockComment:
        comment_.append(bytes);
        lastByte_ = bytes.back();
        if (!state_.inBlock) {
          EndComment(CommentKind::kBlock);
          lineHasText_ = true;
        }
        break;
      case SqlSpanKind::kQuoted:
        Put(bytes);
        lineHasText_ = true;
        break;
      case SqlSpanKind::kLineComment:
        LineComment(bytes);
        break;
      case SqlSpanKind::kText:
        Text(bytes);
        break;
    }
    return span.end;
  }

  // Text outside runs: TAB, VT and FF become spaces.
  void Text(std::string_view bytes) {
    bool other = lineHasText_;
    for (size_t k = 0; k < bytes.size() && !other; ++k) {
      other = !IsBlank(static_cast<unsigned char>(bytes[k]));
    }
    Text(bytes, FindInSet<Spaced>(bytes, 0) < bytes.size(), other);
  }
  // The same when it is known whether the bytes hold any that become spaces (`spaces`) and any
  // that are not blank (`other`).
  void Text(std::string_view bytes, bool spaces, bool other) {
    lineHasText_ = lineHasText_ || other;
    if (!spaces) {
      Put(bytes);
      return;
    }
    // Put with the bytes spaced as they go in: the first of them a space already when it is one
    // of those, the owed space then not put.
    if (bytes.empty()) return;
    if (pendingSpace_) {
      if (bytes[0] != ' ' && !Spaced::Holds(bytes[0])) out_.text.push_back(' ');
      pendingSpace_ = false;
    }
    const size_t from = out_.text.size();
    out_.text.append(bytes);
    char* const spaced = out_.text.data();
    for (size_t k = from; k < out_.text.size(); ++k) {
      if (Spaced::Holds(spaced[k])) spaced[k] = ' ';
    }
    lastByte_ = out_.text.back();
  }

  void LineComment(std::string_view bytes) {
    if (!lineHasText_) Put(kCommentBreakText);
    // The blanks that end the line are no part of the comment, so that the space the layout
    // puts behind it is not taken into it when the output is laid out again.
    size_t end = bytes.size();
    while (end > 2 && IsBlank(static_cast<unsigned char>(bytes[end - 1]))) --end;
    comment_.assign(bytes.substr(0, end));
    lastByte_ = bytes[end - 1];
    EndComment(CommentKind::kLine);
    if (end < bytes.size()) Put(" ");
    lineComment_ = true;
  }

  void EndComment(CommentKind kind) {
    state_.inBlock = false;
    // Appended without Put: lastByte_ stays the comment's own.
    const char keep = lastByte_;
    Put(CommentPlaceholder(kind, comment_.size()));
    lastByte_ = keep;
    out_.comments.push_back(std::move(comment_));
    comment_.clear();
  }

  void Put(std::string_view s) {
    if (s.empty()) return;
    if (pendingSpace_) {
      if (s[0] != ' ') out_.text.push_back(' ');
      pendingSpace_ = false;
    }
    out_.text.append(s);
    lastByte_ = s.back();
  }

  std::string_view blank_;
  JoinedSql& out_;
  SjisString comment_;  // the comment being read
  SqlRunState state_;
  bool pendingSpace_;
  bool lineHasText_ = false;  // a byte other than blanks stands in front on this line
  bool lineComment_ = false;
  char lastByte_ = 0;  // the line's last byte so far (0: none)
};

// The lines of text that begin in [begin, end) joined from `from`; returns the carry behind them.
JoinCarry JoinLines(std::string_view text, size_t begin, size_t end, std::string_view blank,
                    JoinCarry from, JoinedSql& out) {
  out.text.reserve(end - begin + 16);
  Joiner joiner(blank, out, std::move(from));
  joiner.Lines(text, begin, end);
  return joiner.TakeCarry();
}

// One part of the text, joined.
struct JoinedPart {
  JoinedSql joined;
  JoinCarry end;            // the carry behind its last line
  bool spaceFront = false;  // the space its predecessor owed goes in front of its text
};

// The line start at or behind `at` (0 < at), or the text's size when none follows.
size_t LineStartFrom(std::string_view text, size_t at) {
  // The line that holds the byte in front of `at` ends at `at` or behind it.
  return LineAt(text, at - 1).next;
}

}  // namespace

JoinedSql JoinSqlLines(std::string_view text, std::string_view blank) {
  JoinedSql out;
  JoinLines(text, 0, text.size(), blank, {}, out);
  return out;
}

JoinedSql JoinSqlLinesFrom(std::string_view text, std::string_view blank,
                           std::span<const size_t> starts, WorkerPool* pool) {
  if (starts.size() <= 1) return JoinSqlLines(text, blank);
  auto endOf = [&](size_t part) {
    return part + 1 < starts.size() ? starts[part + 1] : text.size();
  };
  // Every part joined side by side as though its predecessor ended outside runs and comments
  // with no space owed.
  std::vector<JoinedPart> parts(starts.size());
  RunSideBySide(pool, parts.size(), [&](size_t part, std::stop_token) {
    parts[part].end = JoinLines(text, starts[part], endOf(part), blank, {}, parts[part].joined);
  });
  // Then in order: a part behind one that did not end plain is joined again from the true carry;
  // a space owed goes in front of the next part's first bytes, or on past a part that has none.
  JoinCarry carry = std::move(parts[0].end);
  for (size_t part = 1; part < parts.size(); ++part) {
    JoinedPart& p = parts[part];
    if (!carry.Plain()) {
      p.joined = JoinedSql();
      p.end = JoinLines(text, starts[part], endOf(part), blank, std::move(carry), p.joined);
    } else if (carry.pendingSpace) {
      if (p.joined.text.empty()) {
        p.end.pendingSpace = true;
      } else {
        p.spaceFront = p.joined.text[0] != ' ';
      }
    }
    carry = std::move(p.end);
  }
  // Put together, each part let go as soon as it is in.
  JoinedSql out = std::move(parts[0].joined);
  size_t bytes = out.text.size(), comments = out.comments.size();
  for (size_t part = 1; part < parts.size(); ++part) {
    bytes += parts[part].spaceFront + parts[part].joined.text.size();
    comments += parts[part].joined.comments.size();
  }
  out.text.reserve(bytes);
  out.comments.reserve(comments);
  for (size_t part = 1; part < parts.size(); ++part) {
    JoinedSql& joined = parts[part].joined;
    if (parts[part].spaceFront) out.text.push_back(' ');
    out.text.append(joined.text);
    SjisString().swap(joined.text);
    for (SjisString& comment : joined.comments) out.comments.push_back(std::move(comment));
    std::vector<SjisString>().swap(joined.comments);
  }
  return out;
}

JoinedSql JoinSqlLines(std::string_view text, std::string_view blank, size_t parts,
                       WorkerPool* pool) {
  std::vector<size_t> starts{0};
  for (size_t part = 1; part < parts; ++part) {
    const size_t from = std::max(part * (text.size() / parts), starts.back() + 1);
    if (from >= text.size()) break;
    const size_t at = LineStartFrom(text, from);
    if (at >= text.size()) break;
    starts.push_back(at);
  }
  return JoinSqlLinesFrom(text, blank, starts, pool);
}

}  // namespace qb
