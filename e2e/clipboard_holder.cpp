// For the end-to-end tests: another program that holds the clipboard open. It opens the
// clipboard, creates the file named by its first argument, and closes the clipboard when the file
// named by its second argument appears (or after 60 seconds).
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
  if (argc < 3 || !OpenClipboard(nullptr)) return 1;
  HANDLE held = CreateFileW(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
  for (int i = 0; i < 600 && GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES; ++i)
    Sleep(100);
  CloseClipboard();
  return 0;
}
