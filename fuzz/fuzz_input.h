// Splits a fuzz input into settings and a text: the first bytes choose strings, flags and counts,
// the rest is the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qb {

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

  // A string of up to 7 bytes: the low three bits of a length byte, then that many bytes.
  std::string_view String() {
    size_t n = Byte() & 7u;
    if (n > rest_.size()) n = rest_.size();
    std::string_view s = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return s;
  }

  bool Flag() { return (Byte() & 1u) != 0; }

  // A count from -4 to 27: zero and negative values matter, large ones only cost memory.
  int32_t Count() { return static_cast<int32_t>(Byte() % 32u) - 4; }

  // Whatever is left.
  std::string_view Text() const { return rest_; }

 private:
  uint8_t Byte() {
    if (rest_.empty()) return 0;
    uint8_t b = static_cast<uint8_t>(rest_[0]);
    rest_.remove_prefix(1);
    return b;
  }

  std::string_view rest_;
};

// Stops the fuzzer on a broken property, not only on a crash.
inline void FuzzCheck(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace qb
