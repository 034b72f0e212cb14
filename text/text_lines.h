// Lines of a text: splitting at line ends and joining with CR LF.
#pragma once

#include <string_view>
#include <vector>

#include "text/sjis.h"

namespace qb {

// One line of a text: its bytes without the line end, and where the line after it starts (the
// text's size when none follows).
struct TextLine {
  std::string_view bytes;
  size_t next;
};

// The line that starts at `start` (< text.size()). CR LF, a lone LF and a lone CR each end a line;
// a line end at the very end of the text is no start of another line.
TextLine LineAt(std::string_view text, size_t start);

// Calls f(bytes) for every line of the text in order, with the bytes of each as a view into it.
template <typename F>
void ForEachLine(std::string_view text, F&& f) {
  for (size_t start = 0; start < text.size();) {
    const TextLine line = LineAt(text, start);
    f(line.bytes);
    start = line.next;
  }
}

// The number of lines SplitLines would make, and the bytes they hold without their line ends.
struct LineCount {
  size_t lines = 0;
  size_t bytes = 0;
};
LineCount CountLines(std::string_view text);

// The lines of the text, split at every line end; the empty text gives no lines.
std::vector<SjisString> SplitLines(std::string_view text);

// Every line followed by CR LF.
SjisString LinesToText(const std::vector<SjisString>& lines);

}  // namespace qb
