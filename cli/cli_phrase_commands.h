// The settings file and phrase expansion on the command line.
#pragma once

#include <string>
#include <string_view>

#include "cli/cli_options.h"
#include "phrases/date_time_format.h"

namespace qb {

// Loads the file named on the command line into Ini and FixedItems as LoadSettings does, without
// ever writing it. A missing or unreadable file is a UsageError.
void LoadIniForCli(const std::string& pathArgument, CliEncoding encoding);

// `expand`: the phrase on standard input expanded with --clip, --answer and --now. Status 1 with
// nothing written when a prompt finds no answer left.
int RunExpandCommand(const CliOptions& options, std::string_view input, std::string& out,
                     std::string& err);

// `settings-roundtrip`: the file a save writes after loading the given file (empty: none).
std::string SettingsRoundtrip(std::string_view fileBytes);

// --now: YYYY-MM-DDTHH:MM:SS with optional .mmm; throws UsageError.
LocalDateTime ParseNow(std::string_view text);

}  // namespace qb
