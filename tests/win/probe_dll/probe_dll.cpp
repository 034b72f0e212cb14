// A DLL that the DLL-search test drops beside the test exe.
#include <windows.h>

extern "C" __declspec(dllexport) int QbProbe() {
  return 42;
}
