// The engine's own time on a file, in the Windows build, where the exe's compiler flags hold:
// the figure the tray program adds to a hot key on top of the clipboard's round trip.
//
// Usage (under Wine): quillbox_engine_time.exe OPERATION FILE [RUNS [THREADS]]; the file is taken
// as cp932, as the program hands the clipboard to the engine. THREADS: those of the pool the
// routine runs on (the program's own count unless given). Prints the fastest and the middle run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/operation_code.h"
#include "engine/operation_routines.h"
#include "engine/sql/indent_sql.h"
#include "engine/sql/worker_pool.h"
#include "settings/typ_ini.h"
#include "text/quillbox_error.h"
#include "text/result_budget.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: quillbox_engine_time OPERATION FILE [RUNS [THREADS]]\n");
    return 2;
  }
  const std::optional<qb::OperationCode> code = qb::ParseOperation(argv[1]);
  std::ifstream in(argv[2], std::ios::binary);
  if (!code || !in) {
    std::fprintf(stderr, "unknown operation or unreadable file\n");
    return 2;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 11;
  const qb::TypIni ini;  // the settings a fresh install starts with
  // The threads started before the runs (a pool starts them with its first job of parts), so
  // that the runs time the work alone.
  qb::WorkerPool threads(argc > 4 ? std::max(1, std::atoi(argv[4])) : qb::LayoutThreadCount());
  threads.Run(threads.Threads(), [](size_t, std::stop_token) {});
  std::vector<double> ms;
  size_t outBytes = 0;
  try {
    for (int i = 0; i < runs; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const std::string out =
          qb::RunRoutine(*code, text, ini, qb::ResultLimitFor(text.size()), &threads);
      const auto stop = std::chrono::steady_clock::now();
      outBytes = out.size();
      ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }
  } catch (const qb::QuillboxError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%s %zu bytes -> %zu bytes: fastest %.1f ms, median %.1f ms (%d runs, %zu threads)\n",
              argv[1], text.size(), outBytes, ms.front(), ms[ms.size() / 2], runs,
              threads.Threads());
  return 0;
}
