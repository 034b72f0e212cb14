#include "engine/lines/connect_sql.h"

#include "text/text_lines.h"

namespace qb {

SjisString ConnectSQL(std::string_view text) {
  SjisString out;
  out.reserve(CountLines(text).bytes);
  ForEachLine(text, [&out](std::string_view line) { out.append(line); });
  return out;
}

}  // namespace qb
