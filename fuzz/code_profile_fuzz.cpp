// Any text through plus-sql and back through minus-sql under a shipped code profile: every line
// comes back, with only line comments carried as block comments and the documented effects of
// FirstLineNull, PlusLastSpace and LastKanma.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/code/minus_sql.h"
#include "engine/code/plus_sql.h"
#include "engine/code/sql_code_comments.h"
#include "settings/profile_choice.h"
#include "text/sjis.h"
#include "text/text_lines.h"

namespace {

// Under the backslash style a lead byte without its trail byte would pair with the "\" of a
// following escape; text converted from Unicode never holds one.
bool LeadBytesHaveTrailBytes(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (!qb::IsLeadByte(static_cast<unsigned char>(text[i]))) continue;
    if (i + 1 >= text.size()) return false;
    unsigned char trail = static_cast<unsigned char>(text[++i]);
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t options = data[0];
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto& shipped = qb::ShippedProfiles();
  qb::CodeProfile p = shipped[options % shipped.size()];
  p.FirstLineNull = options & 0x10;
  p.PlusLastSpace = options & 0x20;
  p.LastKanma = options & 0x40;
  qb::TypIni ini;
  qb::ApplyProfile(p, ini);
  if (p.Escape == qb::EscapeStyle::Backslash && !LeadBytesHaveTrailBytes(text)) return 0;

  std::vector<qb::SjisString> want = qb::SplitLines(text);
  qb::CarryCommentsInCode(want);  // line comments travel as block comments
  if (p.PlusLastSpace) {
    for (auto& line : want) {
      if (line.empty() || line.back() != ' ') line.push_back(' ');
    }
  }
  if (p.LastKanma && !want.empty()) {
    qb::SjisString trimmed = qb::TrimRight(want.back());
    if (!trimmed.empty() && trimmed.back() == ';') want.back().resize(trimmed.size() - 1);
  }
  if (p.FirstLineNull) want.insert(want.begin(), qb::SjisString());
  if (qb::SplitLines(qb::MinusSQL(qb::PlusSQL(text, ini), ini)) != want) std::abort();
  return 0;
}
