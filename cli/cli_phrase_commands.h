// The settings file and phrase expansion on the command line.
#pragma once

#include <string>
#include <string_view>

#include "cli/cli_options.h"
#include "phrases/date_time_format.h"
#include "settings/typ_ini.h"

namespace qb {

// The settings of the file named on the command line, read as LoadSettings reads them, without
// ever writing it. A missing or unreadable file is a UsageError.
TypIni LoadIniForCli(const std::string& pathArgument, CliEncoding encoding);

// `expand`: the phrase on standard input expanded with --clip, --answer and --now. Status 1 with
// nothing written when a prompt finds no answer left.
int RunExpandCommand(const CliOptions& options, std::string_view input, std::string& out,
                     std::string& err);

// `settings-roundtrip`: the file a save writes after loading the given file (empty: none).
std::string SettingsRoundtrip(std::string_view fileBytes);

// --now: YYYY-MM-DDTHH:MM:SS with optional .mmm; throws UsageError.
LocalDateTime ParseNow(std::string_view text);

}  // namespace qb
