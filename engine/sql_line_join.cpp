#include "engine/sql_line_join.h"

#include "engine/sql_comment_runs.h"
#include "engine/text_lines.h"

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
      if (inBlock_) {
        comment_.append("\r\n");
      } else if (quote_ != 0) {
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
    if (inBlock_) EndComment(CommentKind::kBlock);  // runs to the last byte
    if (lastByte_ != ' ') {
      Put(blank_);
      Put(" ");
    }
  }

 private:
  size_t Step(std::string_view line, size_t i) {
    if (inBlock_) {
      const size_t close = line.find("*/", i);
      const size_t end = close == std::string_view::npos ? line.size() : close + 2;
      comment_.append(line.substr(i, end - i));
      lastByte_ = line[end - 1];
      if (close != std::string_view::npos) {
        EndComment(CommentKind::kBlock);
        lineHasText_ = true;
      }
      return end;
    }
    if (quote_ != 0) {
      const size_t close = line.find(quote_, i);
      const size_t end = close == std::string_view::npos ? line.size() : close + 1;
      Put(line.substr(i, end - i));
      if (close != std::string_view::npos) quote_ = 0;
      lineHasText_ = true;
      return end;
    }
    char c = line[i];
    const char next = i + 1 < line.size() ? line[i + 1] : '\0';
    if (c == '-' && next == '-') {
      if (!lineHasText_) Put(kCommentBreakText);
      // The blanks that end the line are no part of the comment, so that the space the layout
      // puts behind it is not taken into it when the output is laid out again.
      size_t end = line.size();
      while (end > i + 2 && IsBlank(static_cast<unsigned char>(line[end - 1]))) --end;
      comment_.assign(line.substr(i, end - i));
      lastByte_ = line[end - 1];
      EndComment(CommentKind::kLine);
      if (end < line.size()) Put(" ");
      lineComment_ = true;
      return line.size();
    }
    if (c == '/' && next == '*') {
      inBlock_ = true;
      comment_.assign("/*");
      lastByte_ = '*';
      return i + 2;
    }
    if (c == '\'' || c == '"') {
      quote_ = c;
    } else if (c == '\t' || c == '\v' || c == '\f') {
      c = ' ';
    }
    if (!IsBlank(static_cast<unsigned char>(c))) lineHasText_ = true;
    Put(std::string_view(&c, 1));
    return i + 1;
  }

  void EndComment(CommentKind kind) {
    inBlock_ = false;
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
  char quote_ = 0;      // the open quoted run's quote
  bool inBlock_ = false;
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
