// The formatter's word reader and the two word-by-word passes built on it.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/sjis.h"

namespace qb {

// The word at 1-based position from: leading spaces, then bytes up to a space, comma or
// parenthesis outside quotes. Empty at a comma or parenthesis, or beyond the end.
SjisString WordAt(std::string_view text, size_t from);

// Byte length of the word at 0-based offset (0 at or beyond the end).
size_t WordLength(std::string_view text, size_t offset);

// A space in front of every word that is a keyword of SqlKeywords, so that the table's texts
// (" FROM ") match also at the start of the text and behind "(", "," or ")".
SjisString SpaceBeforeKeywords(std::string_view text);

// Every reserved word outside quotes in upper case.
SjisString UpperReservedWords(SjisString text);

}  // namespace qb
