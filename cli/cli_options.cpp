#include "cli/cli_options.h"

namespace qb {

const char* const kCliUsage =
    "usage: quillbox-cli OPERATION [--ini FILE] [--profile NAME] [--set KEY=VALUE]..."
    " [--encoding cp932|utf-8] [--eol crlf|lf]\n"
    "       quillbox-cli expand [--clip FILE] [--answer TEXT]... [--now YYYY-MM-DDTHH:MM:SS[.mmm]]"
    " [--encoding ...] [--eol ...]\n"
    "       quillbox-cli settings-roundtrip\n"
    "       quillbox-cli profiles [--ini FILE] [--encoding ...]\n"
    "operations: plus-sql minus-sql indent-sql indent-plus-sql plus-comment minus-comment connect\n"
    "            change case-maker replace pos-align (or their codes 0-10)\n"
    "line ends: CR LF, LF and CR each end an input line; the output's line ends are those of the\n"
    "           input's first line end (CR LF when it has none), or as --eol says\n";

CliOptions ParseCliOptions(const std::vector<std::string>& args) {
  if (args.empty()) throw UsageError("no operation given (try --help)");
  CliOptions options;
  const std::string& first = args[0];
  if (first == "expand") {
    options.command = CliCommand::Expand;
  } else if (first == "profiles") {
    options.command = CliCommand::Profiles;
  } else if (first == "settings-roundtrip") {
    options.command = CliCommand::SettingsRoundtrip;
  } else if (auto op = ParseOperation(first)) {
    options.operation = *op;
  } else {
    throw UsageError("unknown operation: " + first);
  }
  const bool expand = options.command == CliCommand::Expand;
  const bool roundtrip = options.command == CliCommand::SettingsRoundtrip;
  const bool operation = options.command == CliCommand::Operation;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      return args[++i];
    };
    if (arg == "--encoding" && !roundtrip) {
      const std::string& v = value();
      if (v == "utf-8" || v == "utf8" || v == "UTF-8") {
        options.encoding = CliEncoding::Utf8;
      } else if (v == "cp932" || v == "CP932") {
        options.encoding = CliEncoding::Cp932;
      } else {
        throw UsageError("unknown encoding: " + v + " (cp932 or utf-8)");
      }
    } else if (arg == "--eol" && !roundtrip) {
      const std::string& v = value();
      if (v == "crlf" || v == "CRLF") {
        options.eol = CliEol::CrLf;
      } else if (v == "lf" || v == "LF") {
        options.eol = CliEol::Lf;
      } else {
        throw UsageError("unknown line end: " + v + " (crlf or lf)");
      }
    } else if (arg == "--ini" && !expand && !roundtrip) {
      options.iniPath = value();
      if (options.iniPath.empty()) throw UsageError("--ini needs a file name");
    } else if (arg == "--profile" && operation) {
      options.profile = value();
      if (options.profile.empty()) throw UsageError("--profile needs a name");
    } else if (arg == "--set" && operation) {
      const std::string& v = value();
      size_t eq = v.find('=');
      if (eq == std::string::npos || eq == 0) throw UsageError("malformed --set (KEY=VALUE): " + v);
      options.sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else if (arg == "--clip" && expand) {
      options.clipPath = value();
    } else if (arg == "--answer" && expand) {
      options.answers.push_back(value());
    } else if (arg == "--now" && expand) {
      options.now = value();
    } else {
      throw UsageError("unknown option for " + first + ": " + arg);
    }
  }
  return options;
}

}  // namespace qb
