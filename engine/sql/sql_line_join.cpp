#include "engine/sql/sql_line_join.h"

#include "engine/sql/sql_comment_runs.h"
#include "engine/sql/sql_runs.h"
#include "text/byte_scan.h"
#include "text/text_lines.h"

namespace qb {

namespace {

class Joiner {
 public:
  Joiner(std::string_view blank, JoinedSql& out) : blank_(blank), out_(out) {}

  void Line(std::string_view line, bool last) {
    lineHasText_ = false;
    lineComment_ = false;
    lastByte_ = 0;
    size_t i = 0;
    while (i < line.size()) i = Step(line, i);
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

 private:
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
    using Spaced = ByteSet<0, '\t', '\v', '\f'>;  // the bytes that become spaces
    const bool spaces = FindInSet<Spaced>(bytes, 0) < bytes.size();
    if (!lineHasText_) {
      for (char c : bytes) {
        if (!IsBlank(static_cast<unsigned char>(c))) {
          lineHasText_ = true;
          break;
        }
      }
    }
    if (!spaces) {
      Put(bytes);
      return;
    }
    SjisString spaced(bytes);
    for (char& c : spaced) {
      if (c == '\t' || c == '\v' || c == '\f') c = ' ';
    }
    Put(spaced);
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
  bool pendingSpace_ = false;
  bool lineHasText_ = false;  // a byte other than blanks stands in front on this line
  bool lineComment_ = false;
  char lastByte_ = 0;  // the line's last byte so far (0: none)
};

}  // namespace

JoinedSql JoinSqlLines(std::string_view text, std::string_view blank) {
  JoinedSql out;
  out.text.reserve(text.size() + 16);
  Joiner joiner(blank, out);
  for (size_t start = 0; start < text.size();) {
    const TextLine line = LineAt(text, start);
    joiner.Line(line.bytes, line.next >= text.size());
    start = line.next;
  }
  return out;
}

}  // namespace qb
