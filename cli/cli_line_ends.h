// The line ends quillbox-cli writes: the engine writes CR LF, a file or a pipe may want LF or CR.
#pragma once

#include <string>
#include <string_view>

#include "cli/cli_options.h"

namespace qb {

// The line end forced by --eol, else that of the input's first line end (CR LF, LF or CR), else
// CR LF.
std::string_view OutputLineEnd(CliEol eol, std::string_view input);

// Every CR LF of the text made lineEnd; other CR and LF bytes stay as they are.
void ConvertCrLf(std::string& text, std::string_view lineEnd);

}  // namespace qb
