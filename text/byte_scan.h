// Walking a text to the bytes of a small set, sixteen bytes at a time where the processor has
// SSE2 (every x86-64 one): the formatter's whole-text passes look at a few kinds of bytes and pass
// over the rest, and a byte-by-byte loop costs several instructions for every byte passed over.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// For the callbacks of ForEachInSet: called once per byte found, they cost a call each when the
// compiler leaves them out of line.
#if defined(__GNUC__)
#define QB_INLINE_CALLBACK __attribute__((always_inline))
#else
#define QB_INLINE_CALLBACK
#endif

namespace qb {

// The bytes looked for: those equal to one of Bytes, and those below Below (0: none).
template <unsigned char Below, char... Bytes>
struct ByteSet {
  // The set as a table: the byte-by-byte loops over short texts look a byte up in one load
  // where the comparisons cost one or two instructions per byte of the set.
  static constexpr struct Table {
    bool in[256];
  } kTable = [] {
    Table table{};
    for (int b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      table.in[b] = b < Below || ((c == Bytes) || ...);
    }
    return table;
  }();
  static constexpr bool Holds(char c) { return kTable.in[static_cast<unsigned char>(c)]; }
#if defined(__SSE2__)
  // Bit k: whether p[k] is in the set.
  static uint32_t Mask(const char* p) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i hit = _mm_setzero_si128();
    ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(v, _mm_set1_epi8(Bytes)))), ...);
    if constexpr (Below > 0) {
      // v < Below exactly where min(v, Below - 1) == v, unsigned.
      const __m128i limit = _mm_set1_epi8(static_cast<char>(Below - 1));
      hit = _mm_or_si128(hit, _mm_cmpeq_epi8(_mm_min_epu8(v, limit), v));
    }
    return static_cast<uint32_t>(_mm_movemask_epi8(hit));
  }
#else
  static uint32_t Mask(const char* p) {
    uint32_t mask = 0;
    for (int k = 0; k < 16; ++k) mask |= Holds(p[k]) ? uint32_t{1} << k : 0;
    return mask;
  }
#endif
};

// Offset of the first byte of Set in text at or behind from, or text.size().
template <class Set>
size_t FindInSet(std::string_view text, size_t from) {
  const char* p = text.data();
  const size_t n = text.size();
  size_t i = from;
#if defined(__SSE2__)
  for (; i + 16 <= n; i += 16) {
    if (const uint32_t mask = Set::Mask(p + i))
      return i + static_cast<size_t>(std::countr_zero(mask));
  }
  if (i < n && n >= 16) {
    // The last bytes in one block that ends with the text, the bytes in front of i shifted out.
    const size_t base = n - 16;
    const uint32_t mask = Set::Mask(p + base) >> (i - base);
    return mask != 0 ? i + static_cast<size_t>(std::countr_zero(mask)) : n;
  }
#endif
  while (i < n && !Set::Holds(p[i])) ++i;
  return i;
}

// Calls at(i) for every byte of set in text from `from` on, in order (set.Mask(p) and
// set.Holds(c) as a ByteSet's, for a set known only at run time); at returns the offset to go on
// from (behind i; text.size() or more ends the walk), so that it can pass over a quoted run.
template <class Set, class At>
void ForEachInSet(std::string_view text, size_t from, const Set& set, At&& at) {
  const char* p = text.data();
  const size_t n = text.size();
  size_t i = from;
#if defined(__SSE2__)
  while (i + 16 <= n) {
    const size_t base = i;
    uint32_t mask = set.Mask(p + base);
    i = base + 16;
    while (mask != 0) {
      const size_t next = at(base + static_cast<size_t>(std::countr_zero(mask)));
      if (next >= base + 16) {
        i = next;
        break;
      }
      mask &= ~uint32_t{0} << (next - base);
    }
  }
  if (i < n && n >= 16) {
    // The last bytes in one block that ends with the text, those in front of i masked off.
    const size_t base = n - 16;
    uint32_t mask = set.Mask(p + base) & (~uint32_t{0} << (i - base));
    while (mask != 0) {
      const size_t next = at(base + static_cast<size_t>(std::countr_zero(mask)));
      if (next >= n) return;
      mask &= ~uint32_t{0} << (next - base);
    }
    return;
  }
#endif
  while (i < n) i = set.Holds(p[i]) ? at(i) : i + 1;
}

// The same for a set type such as ByteSet.
template <class Set, class At>
void ForEachInSet(std::string_view text, size_t from, At&& at) {
  ForEachInSet(text, from, Set{}, std::forward<At>(at));
}

// ForEachInSet for a set that looks at the byte behind as well: calls at(i) for every i from
// `from` on where bit k of mask(p + base) says so (for the sixteen bytes at base, with the byte
// behind them there to read), or held(i) for the last bytes, in order; at returns the offset to
// go on from.
template <class Mask, class Held, class At>
void ForEachMarked(std::string_view text, size_t from, Mask&& mask, Held&& held, At&& at) {
  const char* p = text.data();
  const size_t n = text.size();
  size_t i = from;
  while (i + 17 <= n) {
    const size_t base = i;
    uint32_t bits = mask(p + base);
    i = base + 16;
    while (bits != 0) {
      const size_t next = at(base + static_cast<size_t>(std::countr_zero(bits)));
      if (next >= base + 16) {
        i = next;
        break;
      }
      bits &= ~uint32_t{0} << (next - base);
    }
  }
  if (i + 1 < n && n >= 17) {
    // The bytes up to the last in one block that ends in front of it, those in front of i masked
    // off; the last byte has none behind it.
    const size_t base = n - 17;
    uint32_t bits = mask(p + base) & 0xFFFF & (~uint32_t{0} << (i - base));
    i = n - 1;
    while (bits != 0) {
      const size_t next = at(base + static_cast<size_t>(std::countr_zero(bits)));
      if (next >= n - 1) {
        i = next;
        break;
      }
      bits &= ~uint32_t{0} << (next - base);
    }
  }
  while (i < n) i = held(i) ? at(i) : i + 1;
}

inline constexpr auto kBitsIn = [] {
  struct Table {
    uint8_t bits[256];
    constexpr uint8_t operator[](size_t i) const { return bits[i]; }
  } table{};
  for (int b = 0; b < 256; ++b) table.bits[b] = static_cast<uint8_t>(std::popcount(unsigned(b)));
  return table;
}();

// Calls block(mask) with the Set::Mask of every 16 bytes in turn and byte(whether in Set) for
// every byte behind the last of them.
template <class Set, class Block, class Byte>
void ForEachMaskOfSet(std::string_view text, Block&& block, Byte&& byte) {
  const char* p = text.data();
  const size_t n = text.size();
  size_t i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= n; i += 16) block(Set::Mask(p + i));
#endif
  for (; i < n; ++i) byte(Set::Holds(p[i]));
}

// Set bits in the 16 of mask, by table: without a popcount instruction in the baseline,
// std::popcount is a library call.
inline size_t BitsIn16(uint32_t mask) {
  return kBitsIn[mask & 0xFF] + kBitsIn[(mask >> 8) & 0xFF];
}

// The bytes of Set in text.
template <class Set>
size_t CountInSet(std::string_view text) {
  size_t count = 0;
  ForEachMaskOfSet<Set>(
      text, [&](uint32_t mask) { count += BitsIn16(mask); }, [&](bool in) { count += in ? 1 : 0; });
  return count;
}

// The runs of bytes of Set in text: the bytes of Set whose byte in front is not of Set.
template <class Set>
size_t CountRunsInSet(std::string_view text) {
  size_t runs = 0;
  bool inRun = false;  // the byte in front is of Set
  ForEachMaskOfSet<Set>(
      text,
      [&](uint32_t mask) {
        runs += BitsIn16(mask & ~((mask << 1) | (inRun ? 1u : 0u)));
        inRun = (mask >> 15) != 0;
      },
      [&](bool in) {
        runs += in && !inRun ? 1 : 0;
        inRun = in;
      });
  return runs;
}

}  // namespace qb
