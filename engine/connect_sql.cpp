#include "engine/connect_sql.h"

#include "engine/text_lines.h"

namespace qb {

SjisString ConnectSQL(std::string_view text) {
  SplitLines(text);
  SjisString out;
  out.reserve(text.size());
  for (const auto& line : TextLines) out.append(line);
  return out;
}

}  // namespace qb
