// The C++ allocation functions for the Windows build, in place of the library's, which call the C
// runtime's malloc for every block. The runtime's heap takes one lock per call, and under Wine a
// lock that two threads want puts one to sleep: the layout's parts, which each make thousands of
// short strings and vectors and let them go again, spent more time waiting on it than working
// (eight threads took longer than one). So each thread keeps the blocks of up to kLargestKept
// bytes that it lets go, up to kKeptBytes in all, and takes the next of the same size class from
// them without a call to the heap. A block let go on another thread than the one that made it
// goes to that thread's blocks: all are the runtime's. Linked into every Windows target, like
// memory_copy.c.
//
// This is the one state kept outside the objects that own it in this program: it belongs to the
// C++ runtime, as the C runtime's heap does, and no routine's result depends on it.
#include <windows.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Size classes: 16-byte steps up to 512 bytes (a statement's words and pieces), then 512-byte
// steps up to 8 KB (a statement's own copies).
constexpr size_t kSmallStep = 16, kSmallest = 512, kLargeStep = 512, kLargestKept = 8192;
constexpr size_t kSmallClasses = kSmallest / kSmallStep;
constexpr size_t kClasses = kSmallClasses + (kLargestKept - kSmallest) / kLargeStep;
constexpr size_t kKeptBytes = size_t{128} << 10;  // at most this much kept per thread

// The size class of a block of `bytes` (1 .. kClasses), 0 above kLargestKept.
size_t ClassOf(size_t bytes) {
  if (bytes <= kSmallest) return bytes == 0 ? 1 : (bytes + kSmallStep - 1) / kSmallStep;
  if (bytes <= kLargestKept)
    return kSmallClasses + (bytes - kSmallest + kLargeStep - 1) / kLargeStep;
  return 0;
}

// The bytes a block of the class holds.
size_t BytesOf(size_t sizeClass) {
  return sizeClass <= kSmallClasses ? sizeClass * kSmallStep
                                    : kSmallest + (sizeClass - kSmallClasses) * kLargeStep;
}

// In front of every block: its size class, or 0 for a block the heap takes back at once. Sixteen
// bytes, so the block stays aligned as malloc aligns.
struct alignas(16) Header {
  size_t sizeClass;
};
static_assert(sizeof(Header) == 16);

struct FreeBlock {
  FreeBlock* next;
};

// A thread's kept blocks, by size class.
struct KeptBlocks {
  FreeBlock* heads[kClasses];
  size_t bytes;
};

// The thread ends: its blocks go back to the heap.
void WINAPI ReturnKept(void* data) {
  auto* kept = static_cast<KeptBlocks*>(data);
  if (!kept) return;
  for (FreeBlock* head : kept->heads) {
    while (FreeBlock* block = head) {
      head = block->next;
      std::free(reinterpret_cast<Header*>(block) - 1);
    }
  }
  std::free(kept);
}

// The fiber-local slot that holds each thread's blocks, taken once: a slot's callback runs when
// its thread ends, which the C++ library's thread_local destructors do not do reliably with the
// C runtime's thread data here (blocks were freed twice at a thread's end).
DWORD KeptSlot() {
  static const DWORD slot = FlsAlloc(ReturnKept);
  return slot;
}

// This thread's kept blocks; made when `make` says so, else null until then. The thread's last
// error stays as it was: FlsGetValue sets it, and a caller may read it after a temporary went
// (CreateMutexW's ERROR_ALREADY_EXISTS behind the name's string).
KeptBlocks* KeptHere(bool make) noexcept {
  const DWORD error = GetLastError();
  const DWORD slot = KeptSlot();
  KeptBlocks* kept = nullptr;
  if (slot != FLS_OUT_OF_INDEXES) {
    kept = static_cast<KeptBlocks*>(FlsGetValue(slot));
    if (!kept && make) {
      kept = static_cast<KeptBlocks*>(std::calloc(1, sizeof(KeptBlocks)));
      if (kept && !FlsSetValue(slot, kept)) {
        std::free(kept);
        kept = nullptr;
      }
    }
  }
  SetLastError(error);
  return kept;
}

void* Allocate(size_t bytes) noexcept {
  const size_t sizeClass = ClassOf(bytes);
  if (sizeClass != 0) {
    if (KeptBlocks* kept = KeptHere(false)) {
      if (FreeBlock* block = kept->heads[sizeClass - 1]) {
        kept->heads[sizeClass - 1] = block->next;
        kept->bytes -= BytesOf(sizeClass);
        return block;
      }
    }
    bytes = BytesOf(sizeClass);
  }
  if (bytes > static_cast<size_t>(-1) - sizeof(Header)) return nullptr;
  auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + bytes));
  if (!header) return nullptr;
  header->sizeClass = sizeClass;
  return header + 1;
}

void Release(void* p) noexcept {
  if (!p) return;
  Header* header = static_cast<Header*>(p) - 1;
  if (const size_t sizeClass = header->sizeClass; sizeClass != 0) {
    KeptBlocks* kept = KeptHere(true);
    if (kept && kept->bytes + BytesOf(sizeClass) <= kKeptBytes) {
      auto* block = static_cast<FreeBlock*>(p);
      block->next = kept->heads[sizeClass - 1];
      kept->heads[sizeClass - 1] = block;
      kept->bytes += BytesOf(sizeClass);
      return;
    }
  }
  std::free(header);
}

void* AllocateOrThrow(size_t bytes) {
  for (;;) {
    if (void* p = Allocate(bytes)) return p;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

}  // namespace

void* operator new(size_t bytes) {
  return AllocateOrThrow(bytes);
}
void* operator new[](size_t bytes) {
  return AllocateOrThrow(bytes);
}
void* operator new(size_t bytes, const std::nothrow_t&) noexcept {
  return Allocate(bytes);
}
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept {
  return Allocate(bytes);
}
void operator delete(void* p) noexcept {
  Release(p);
}
void operator delete[](void* p) noexcept {
  Release(p);
}
void operator delete(void* p, size_t) noexcept {
  Release(p);
}
void operator delete[](void* p, size_t) noexcept {
  Release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  Release(p);
}
