// Any bytes through the line-joining operation.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/lines/connect_sql.h"
#include "text/text_helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  qb::ConnectSQL(text);
  // The helpers on the same bytes, split into a text and a pattern.
  std::string_view pattern = text.substr(0, size % 5);
  qb::ReplaceAll(text, pattern, "x", size % 2 == 0);
  qb::MbPos(pattern, text);
  qb::NthField(text, static_cast<int32_t>(size % 7), pattern);
  qb::ToIntOrZero(text.substr(0, 16));
  return 0;
}
