// Operation 6: the lines joined with nothing between them.
#pragma once

#include <string_view>

#include "text/sjis.h"
#include "text/text_sink.h"

namespace qb {

void ConnectSQL(std::string_view text, TextSink& out);
inline SjisString ConnectSQL(std::string_view text) {
  return CollectText([&](TextSink& out) { ConnectSQL(text, out); });
}

}  // namespace qb
