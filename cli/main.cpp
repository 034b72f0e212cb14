// quillbox-cli: one engine operation from standard input to standard output.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>
#endif

#include "cli/cli_run.h"

namespace {

#ifdef _WIN32
std::string Narrow(UINT codePage, const wchar_t* wide) {
  int n = WideCharToMultiByte(codePage, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return {};
  std::string out(static_cast<size_t>(n - 1), '\0');
  WideCharToMultiByte(codePage, 0, wide, -1, out.data(), n, nullptr, nullptr);
  return out;
}

// The arguments as typed, whatever the system's ANSI code page: UTF-8, or code page 932 when the
// command line asks for "--encoding cp932" (then --set and --answer values are cp932 text).
std::vector<std::string> CommandLineArgs() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  std::vector<std::string> args;
  if (!argv) return args;
  UINT codePage = CP_UTF8;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::wstring_view(argv[i]) == L"--encoding" && std::wstring_view(argv[i + 1]) == L"cp932") {
      codePage = 932;
    }
  }
  for (int i = 1; i < argc; ++i) args.push_back(Narrow(codePage, argv[i]));
  LocalFree(argv);
  return args;
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // Bytes in, bytes out: no CR LF translation.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  (void)argc;
  (void)argv;
  std::vector<std::string> args = CommandLineArgs();
#else
  std::vector<std::string> args(argv + 1, argv + argc);
#endif
  std::string input;
  bool needsInput =
      args.empty() || (args[0] != "--help" && args[0] != "-h" && args[0] != "profiles");
  if (needsInput) {
    // Large blocks, into a string sized up front when the input is a file.
    struct stat info;
    if (fstat(fileno(stdin), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
      input.reserve(static_cast<size_t>(info.st_size));
    }
    std::vector<char> block(1 << 20);
    size_t n;
    while ((n = std::fread(block.data(), 1, block.size(), stdin)) > 0) {
      input.append(block.data(), n);
    }
  }
  std::string out, err;
  int status = qb::RunCli(args, input, out, err);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fwrite(err.data(), 1, err.size(), stderr);
  std::fflush(stdout);
  return status;
}
