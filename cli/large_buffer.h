// Memory for a whole input or its conversion: not cleared, and on Linux advised for huge pages, so
// that a 10 MB text costs five page faults in place of 2,560, which took longer than reading it.
#pragma once

#include <cstddef>
#include <memory>

namespace qb {

class LargeBuffer {
 public:
  LargeBuffer() = default;
  // Throws std::bad_alloc when the memory cannot be had.
  explicit LargeBuffer(size_t bytes);

  char* data() const { return bytes_.get(); }
  size_t size() const { return size_; }

 private:
  struct Free {
    void operator()(char* bytes) const;
  };
  std::unique_ptr<char[], Free> bytes_;
  size_t size_ = 0;
};

}  // namespace qb
