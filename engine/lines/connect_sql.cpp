#include "engine/lines/connect_sql.h"

#include "text/text_lines.h"

namespace qb {

void ConnectSQL(std::string_view text, TextSink& out) {
  out.reserve(text.size());
  ForEachLine(text, [&out](std::string_view line) { out.append(line); });
  out.Finish();
}

}  // namespace qb
