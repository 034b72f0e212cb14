#include "app/dll_search_hardening.h"

#include <windows.h>

namespace qb {

void HardenDllSearch() {
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  // Also drops the current directory from the search of anything that bypasses the default.
  SetDllDirectoryW(L"");
}

}  // namespace qb
