// One key=value line of the settings file as a save writes it.
#pragma once

#include <string>
#include <string_view>

namespace qb {

// Appends "key=value" and CR LF.
void AppendIniEntry(std::string& out, std::string_view key, std::string_view value);

// Values of single-line kinds cannot hold a line break: it would end the entry's line. The value
// without its CRs and LFs (scratch holds the copy when one is needed).
std::string_view SingleLineValue(std::string_view value, std::string& scratch);

}  // namespace qb
