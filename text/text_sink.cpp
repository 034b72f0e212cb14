#include "text/text_sink.h"

#include <algorithm>

namespace qb {

TextSink& TextSink::append(size_t count, char c) {
  if (!streams_) {
    out_.append(count, c);
    return *this;
  }
  // A fill may be far longer than a chunk (one long line pads every other line to its width).
  while (count > 0) {
    const size_t n = std::min(count, kChunkBytes - out_.size());
    out_.append(n, c);
    count -= n;
    if (out_.size() >= kChunkBytes) PassChunk();
  }
  return *this;
}

void TextSink::AppendPassing(std::string_view s) {
  if (s.size() >= kChunkBytes) {
    // Large pieces go on as they are, without a copy.
    if (!out_.empty()) PassChunk();
    pass_(s);
    passed_ += s.size();
    return;
  }
  out_.append(s);
  PassChunk();
}

void TextSink::PassChunk() {
  pass_(out_);
  passed_ += out_.size();
  out_.clear();
}

}  // namespace qb
