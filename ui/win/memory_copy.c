/* memcpy and memmove for the Windows build, in place of the C runtime's. The layout copies
   millions of short pieces, and the C runtime under Wine aligns the destination a byte, a word and
   a double word at a time with string instructions before any block: for pieces of a few bytes
   that was a fifth of the engine's time. These copy short lengths with two overlapping loads and
   stores and longer ones sixteen bytes at a time. Linked into every Windows target, so the C++
   library's copies come here too. Compiled without builtins: a loop here must never be turned into
   a call to the function it implements. */
#include <emmintrin.h>
#include <stddef.h>
#include <stdint.h>

void* memmove(void* dst, const void* src, size_t n);
void* memcpy(void* dst, const void* src, size_t n);

static inline __m128i Load16(const unsigned char* s) {
  return _mm_loadu_si128((const __m128i*)s);
}
static inline void Store16(unsigned char* d, __m128i v) {
  _mm_storeu_si128((__m128i*)d, v);
}

void* memmove(void* dst, const void* src, size_t n) {
  unsigned char* d = dst;
  const unsigned char* s = src;
  /* Up to 32 bytes: the first and the last bytes, read before anything is written, so overlap
     in either direction is safe. */
  if (n <= 16) {
    if (n >= 8) {
      uint64_t a, b;
      __builtin_memcpy(&a, s, 8);
      __builtin_memcpy(&b, s + n - 8, 8);
      __builtin_memcpy(d, &a, 8);
      __builtin_memcpy(d + n - 8, &b, 8);
    } else if (n >= 4) {
      uint32_t a, b;
      __builtin_memcpy(&a, s, 4);
      __builtin_memcpy(&b, s + n - 4, 4);
      __builtin_memcpy(d, &a, 4);
      __builtin_memcpy(d + n - 4, &b, 4);
    } else if (n > 0) {
      const unsigned char a = s[0], b = s[n / 2], c = s[n - 1];
      d[0] = a;
      d[n / 2] = b;
      d[n - 1] = c;
    }
    return dst;
  }
  if (n <= 32) {
    const __m128i a = Load16(s), b = Load16(s + n - 16);
    Store16(d, a);
    Store16(d + n - 16, b);
    return dst;
  }
  if ((uintptr_t)d - (uintptr_t)s >= n) {
    /* Front to back: every block is read before the stores reach it. The last block, read first,
       covers the rest. */
    const __m128i tail = Load16(s + n - 16);
    for (size_t i = 0; i + 16 < n; i += 16) Store16(d + i, Load16(s + i));
    Store16(d + n - 16, tail);
  } else {
    /* The destination lies behind the source and overlaps it: back to front, the first block
       read first. */
    const __m128i head = Load16(s);
    size_t i = n;
    while (i > 16) {
      i -= 16;
      Store16(d + i, Load16(s + i));
    }
    Store16(d, head);
  }
  return dst;
}

void* memcpy(void* dst, const void* src, size_t n) {
  return memmove(dst, src, n);
}
