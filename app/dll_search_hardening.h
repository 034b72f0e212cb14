// DLLs are loaded from System32 only, never from the exe's folder or the current directory.
#pragma once

namespace qb {

// Call first thing at start-up: a DLL dropped beside the exe (in a downloads folder, say) under
// the name of one that Windows loads on demand is then never picked up.
void HardenDllSearch();

}  // namespace qb
