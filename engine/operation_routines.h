// The routine behind each operation code.
#pragma once

#include <string_view>

#include "engine/operation_code.h"
#include "settings/typ_ini.h"
#include "text/result_budget.h"
#include "text/sjis.h"

namespace qb {

// Runs the routine of the code on the text with the settings ini. Throws QuillboxError for a code
// whose routine is not available, ResultTooLargeError when a result (each one of a routine that
// runs two) would pass resultLimitBytes.
SjisString RunRoutine(OperationCode code, std::string_view text, const TypIni& ini,
                      size_t resultLimitBytes = static_cast<size_t>(-1));

}  // namespace qb
