#include "cli/large_buffer.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <new>

namespace qb {

LargeBuffer::LargeBuffer(size_t bytes) : size_(bytes) {
  void* memory = nullptr;
#ifdef __linux__
  constexpr size_t kHugePage = size_t{2} << 20;
  if (bytes >= kHugePage) {
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    memory = std::aligned_alloc(kHugePage, rounded);
    if (memory) madvise(memory, rounded, MADV_HUGEPAGE);
  }
#endif
  if (!memory) memory = std::malloc(std::max<size_t>(bytes, 1));
  if (!memory) throw std::bad_alloc();
  bytes_.reset(static_cast<char*>(memory));
}

void LargeBuffer::Free::operator()(char* bytes) const {
  std::free(bytes);
}

}  // namespace qb
