// String helpers shared by the engine, the settings file and the phrase expansion.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "text/result_budget.h"
#include "text/sjis.h"

namespace qb {

// 1-based position of the first occurrence of sub in text that does not begin on a trail byte;
// 0 when either is empty or there is none. Lead bytes are classified from text's first byte.
size_t MbPos(std::string_view sub, std::string_view text);

// The same for the last such occurrence (occurrences may overlap).
size_t MbLastPos(std::string_view sub, std::string_view text);

// Replaces every occurrence of pattern (found as MbPos finds it) by replacement; the replacement
// is never searched again. With ignoreCase, ASCII letters match in either case; double-byte
// characters always match exactly. The result is counted in budget when one is given.
SjisString ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement,
                      bool ignoreCase, ResultBudget* budget = nullptr);

// The n-th field (from 1) of text separated by delimiter; empty when it does not exist.
SjisString NthField(std::string_view text, int32_t n, std::string_view delimiter);

// The text as a signed 32-bit integer (decimal, or hex after "$", "x", "0x"); 0 if it does not
// convert.
int32_t ToIntOrZero(std::string_view text);

// Like ToIntOrZero, but tells whether the text converted at all.
bool TryToInt32(std::string_view text, int32_t& value);

// Pads every string with spaces to the smallest multiple of n greater than the longest length.
void PadToTabWidth(std::vector<SjisString>& strings, int32_t n);

// The length PadToTabWidth gives the strings; the longest length when n is 0 or less.
size_t TabWidthOf(const std::vector<SjisString>& strings, int32_t n);
// The width TabWidthOf gives strings whose longest has the length longest.
size_t TabWidthFor(size_t longest, int32_t n);

}  // namespace qb
