// quillbox-cli: one engine operation from standard input to standard output.
#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>
#endif

#include "cli/cli_run.h"
#include "cli/standard_streams.h"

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
  try {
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
    // Every write is a whole piece of 256 KB or a whole short result: through the stream's buffer
    // each piece took two system calls, part of it to fill the buffer and the rest behind it.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    qb::InputBytes input;
    bool needsInput =
        args.empty() || (args[0] != "--help" && args[0] != "-h" && args[0] != "profiles");
    if (needsInput) input = qb::ReadStandardInput();
    std::string err;
    // The operation may let the input go once it has copied it.
    qb::TextLease lease(input.View(), [&input] { input = qb::InputBytes(); });
    // The output goes out as it is made; a write that fails ends the run with its message.
    int status = qb::RunCliInPlace(
        args, lease, input.Bytes().data(),
        [](std::string_view bytes) { qb::WriteStream(stdout, bytes, "standard output"); }, err);
    std::string writeError;
    try {
      qb::CloseStandardOutput();
    } catch (const qb::StreamError& e) {
      // The operation's own message first, then why its output is incomplete.
      writeError = std::string("quillbox-cli: ") + e.what() + "\n";
      status = 1;
    }
    std::fwrite(err.data(), 1, err.size(), stderr);
    std::fwrite(writeError.data(), 1, writeError.size(), stderr);
    return status;
  } catch (const qb::StreamError& e) {
    std::fprintf(stderr, "quillbox-cli: %s\n", e.what());
    return 1;
  } catch (const std::bad_alloc&) {
    std::fputs("quillbox-cli: out of memory\n", stderr);
    return 1;
  } catch (const std::length_error&) {
    std::fputs("quillbox-cli: out of memory\n", stderr);
    return 1;
  }
}
