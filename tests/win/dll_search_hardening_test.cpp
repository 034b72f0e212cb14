#include "app/dll_search_hardening.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace qb {
namespace {

std::wstring ExeFolder() {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring p(path, n);
  return p.substr(0, p.find_last_of(L"\\/") + 1);
}

TEST(HardenDllSearch, ADllBesideTheExeIsNotLoadedByName) {
  const std::wstring full = ExeFolder() + L"qb_probe_dll.dll";
  ASSERT_NE(GetFileAttributesW(full.c_str()), INVALID_FILE_ATTRIBUTES) << "probe DLL missing";
  HardenDllSearch();
  HMODULE byName = LoadLibraryW(L"qb_probe_dll.dll");
  EXPECT_EQ(byName, nullptr);
  if (byName) FreeLibrary(byName);
  // It is there: a full path still loads it, so the refusal above came from the search order.
  HMODULE byPath = LoadLibraryExW(full.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  EXPECT_NE(byPath, nullptr);
  if (byPath) FreeLibrary(byPath);
}

}  // namespace
}  // namespace qb
