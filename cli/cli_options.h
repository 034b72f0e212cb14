// The command line of quillbox-cli.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/operation_code.h"

namespace qb {

// A malformed command line or input: exit status 2 with one line on standard error.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

enum class CliCommand { Operation, Expand, SettingsRoundtrip, Profiles };
enum class CliEncoding { Utf8, Cp932 };
enum class CliEol { Input, CrLf, Lf };  // Input: the style of the input's first line end

struct CliOptions {
  CliCommand command = CliCommand::Operation;
  OperationCode operation = OperationCode::ConnectSQL;
  std::string iniPath;                                    // empty: every setting at its default
  std::string profile;                                    // --profile NAME; empty: the file's
  std::vector<std::pair<std::string, std::string>> sets;  // --set KEY=VALUE, in order
  CliEncoding encoding = CliEncoding::Utf8;
  CliEol eol = CliEol::Input;
  // expand only
  std::string clipPath;              // empty: an empty clipboard
  std::vector<std::string> answers;  // one per prompt, in order
  std::string now;                   // YYYY-MM-DDTHH:MM:SS[.mmm]; empty: the current time
};

// Throws UsageError.
CliOptions ParseCliOptions(const std::vector<std::string>& args);

extern const char* const kCliUsage;

}  // namespace qb
