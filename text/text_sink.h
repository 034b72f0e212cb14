// Where a routine writes its result: collected into a string, or handed on in chunks as it is
// written, so that a result many times its input (padded columns) is never held whole.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace qb {

class TextSink {
 public:
  using Pass = std::function<void(std::string_view)>;
  // Large enough that the writes behind it are few (a 46 MB result took a tenth longer in 64 KB
  // pieces), small enough to stay in the processor's cache.
  static constexpr size_t kChunkBytes = size_t{256} << 10;

  // Collects the result into out.
  explicit TextSink(std::string& out) : out_(&out) {}
  // Hands the result to pass in chunks of about kChunkBytes as it is written; Finish hands on the
  // rest. pass may throw (a full disk): the routine stops there.
  explicit TextSink(Pass pass)
      : chunk_(std::make_unique_for_overwrite<char[]>(kChunkBytes)), pass_(std::move(pass)) {}
  TextSink(const TextSink&) = delete;
  TextSink& operator=(const TextSink&) = delete;

  bool Streams() const { return out_ == nullptr; }
  // Room for the whole result, when it is collected.
  void reserve(size_t bytes) {
    if (out_) out_->reserve(bytes);
  }
  // Streaming, a write that leaves room in the chunk is a copy into it and nothing more: the line
  // operations write a few short pieces for every line.
  TextSink& append(std::string_view s) {
    if (!out_ && s.size() < kChunkBytes - used_) {
      std::memcpy(chunk_.get() + used_, s.data(), s.size());
      used_ += s.size();
    } else {
      AppendSlowly(s);
    }
    return *this;
  }
  TextSink& append(const char* s) { return append(std::string_view(s)); }
  // A whole result made elsewhere: moved in when it is all there is.
  TextSink& append(std::string&& s) {
    if (out_ && out_->empty()) {
      *out_ = std::move(s);
      return *this;
    }
    return append(std::string_view(s));
  }
  TextSink& append(size_t count, char c) {
    if (!out_ && count < kChunkBytes - used_) {
      std::memset(chunk_.get() + used_, c, count);
      used_ += count;
    } else {
      FillSlowly(count, c);
    }
    return *this;
  }
  void push_back(char c) { append(1, c); }
  // The bytes written so far.
  size_t size() const { return out_ ? out_->size() : passed_ + used_; }
  // Hands on what is left; collecting, it does nothing.
  void Finish() {
    if (!out_ && used_ > 0) PassChunk();
  }

 private:
  void AppendSlowly(std::string_view s);
  void FillSlowly(size_t count, char c);
  void PassChunk();

  std::string* out_ = nullptr;  // the caller's string; null when streaming
  std::unique_ptr<char[]> chunk_;
  size_t used_ = 0;  // the bytes in chunk_
  Pass pass_;
  size_t passed_ = 0;
};

// The result of write(sink) as a string.
template <typename Write>
std::string CollectText(Write&& write) {
  std::string out;
  TextSink sink(out);
  write(sink);
  return out;
}

}  // namespace qb
