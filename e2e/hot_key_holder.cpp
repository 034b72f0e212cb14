// For the end-to-end tests: another program that holds a hot key. It registers the key given by
// its first two arguments (MOD_ flags and virtual-key code, decimal), creates the file named by
// the third, and lets the key go when the file named by the fourth appears (or after 120 s).
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc < 5) return 2;
  UINT modifiers = static_cast<UINT>(wcstoul(argv[1], nullptr, 10));
  UINT key = static_cast<UINT>(wcstoul(argv[2], nullptr, 10));
  if (!RegisterHotKey(nullptr, 1, modifiers, key)) return 1;
  HANDLE held = CreateFileW(argv[3], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
  for (int i = 0; i < 1200 && GetFileAttributesW(argv[4]) == INVALID_FILE_ATTRIBUTES; ++i) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    Sleep(100);
  }
  UnregisterHotKey(nullptr, 1);
  return 0;
}
