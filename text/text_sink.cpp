#include "text/text_sink.h"

#include <algorithm>

namespace qb {

void TextSink::AppendSlowly(std::string_view s) {
  if (out_) {
    out_->append(s);
    return;
  }
  if (s.size() >= kChunkBytes) {
    // Large pieces go on as they are, without a copy.
    if (used_ > 0) PassChunk();
    pass_(s);
    passed_ += s.size();
    return;
  }
  // The piece fills the chunk: what fits completes it, the rest starts the next.
  const size_t n = kChunkBytes - used_;
  std::memcpy(chunk_.get() + used_, s.data(), n);
  used_ += n;
  PassChunk();
  std::memcpy(chunk_.get(), s.data() + n, s.size() - n);
  used_ = s.size() - n;
}

void TextSink::FillSlowly(size_t count, char c) {
  if (out_) {
    out_->append(count, c);
    return;
  }
  // A fill may be far longer than a chunk (one long line pads every other line to its width).
  while (count > 0) {
    const size_t n = std::min(count, kChunkBytes - used_);
    std::memset(chunk_.get() + used_, c, n);
    used_ += n;
    count -= n;
    if (used_ == kChunkBytes) PassChunk();
  }
}

void TextSink::PassChunk() {
  pass_(std::string_view(chunk_.get(), used_));
  passed_ += used_;
  used_ = 0;
}

}  // namespace qb
