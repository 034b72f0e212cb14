// The routine behind each operation code.
#pragma once

#include <string_view>

#include "engine/operation_code.h"
#include "engine/sql/worker_pool.h"
#include "settings/typ_ini.h"
#include "text/result_budget.h"
#include "text/sjis.h"
#include "text/text_lease.h"
#include "text/text_sink.h"

namespace qb {

// Runs the routine of the code on the text with the settings ini, the parts of a long SQL layout
// on the pool's threads (without one, on the calling thread). Throws QuillboxError for a code
// whose routine is not available, ResultTooLargeError when a result (each one of a routine that
// runs two) would pass resultLimitBytes.
SjisString RunRoutine(OperationCode code, std::string_view text, const TypIni& ini,
                      size_t resultLimitBytes = static_cast<size_t>(-1),
                      WorkerPool* threads = nullptr);

// The same written to out, which the line operations hand on as they write it when out streams;
// a routine that fails on the limit has handed on nothing.
void RunRoutine(OperationCode code, std::string_view text, const TypIni& ini,
                size_t resultLimitBytes, TextSink& out, WorkerPool* threads = nullptr);
// The same on a leased text, which a routine that copies it early lets go once it has (the SQL
// layouts, once the lines are joined); the others read it to the end.
void RunRoutine(OperationCode code, TextLease& text, const TypIni& ini, size_t resultLimitBytes,
                TextSink& out, WorkerPool* threads = nullptr);

}  // namespace qb
