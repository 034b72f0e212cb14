// For the end-to-end tests: a Wine process that lives for the whole run, as a user's session has
// programs that outlive the one under test. Wine closes its desktop a second after the last
// process using it has ended; a program started again in that second meets the desktop going
// away, and its hot keys then reach no window. This one takes the desktop, creates the file named
// by its first argument, and stays until the file named by its second argument appears.
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
  if (argc < 3 || !GetDesktopWindow()) return 1;
  HANDLE ready = CreateFileW(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (ready != INVALID_HANDLE_VALUE) CloseHandle(ready);
  while (GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    Sleep(200);
  }
  return 0;
}
