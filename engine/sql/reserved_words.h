// The words the formatter writes in upper case.
#pragma once

#include <array>
#include <string_view>

namespace qb {

// In ascending byte order.
extern const std::array<std::string_view, 100> ReservedWords;

// Byte-for-byte lookup: callers pass the word upper-cased.
bool IsReservedWord(std::string_view word);

}  // namespace qb
