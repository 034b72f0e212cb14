#include "ui/win/startup_registry.h"

#include <windows.h>

#include <string>

#include "text/quillbox_error.h"
#include "ui/win/unique_handle.h"
#include "ui/win/wide_text.h"
#include "ui_models/settings_window/startup_entry.h"

namespace qb {

namespace {

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

std::string SystemReason(LSTATUS status) {
  wchar_t* text = nullptr;
  DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(status), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring reason = n ? std::wstring(text, n) : L"エラー番号 " + std::to_wstring(status);
  LocalFree(text);
  while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n')) reason.pop_back();
  return WideToUtf8(reason);
}

[[noreturn]] void Fail(LSTATUS status) {
  throw QuillboxError("Windows の起動時に実行する設定を変更できません。\n" + SystemReason(status));
}

}  // namespace

bool StartupEntryRegistered(const FilePath& exePath) {
  std::wstring name = Utf8ToWide(StartupEntryName(PathToUtf8(exePath)));
  HKEY raw = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_QUERY_VALUE, &raw) != ERROR_SUCCESS)
    return false;
  UniqueRegistryKey key(raw);
  DWORD type = 0, bytes = 0;
  if (RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ) || bytes > 64 * 1024)
    return false;
  std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
  if (RegQueryValueExW(key.get(), name.c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(value.data()), &bytes) != ERROR_SUCCESS)
    return false;
  value.resize(wcsnlen(value.c_str(), value.size()));
  return StartupEntryStarts(WideToUtf8(value), PathToUtf8(exePath));
}

void SetStartupEntry(const FilePath& exePath, bool registered) {
  std::string path = PathToUtf8(exePath);
  std::wstring name = Utf8ToWide(StartupEntryName(path));
  HKEY raw = nullptr;
  LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0,
                                   KEY_SET_VALUE | KEY_QUERY_VALUE, nullptr, &raw, nullptr);
  if (status != ERROR_SUCCESS) Fail(status);
  UniqueRegistryKey key(raw);
  if (registered) {
    std::wstring command = Utf8ToWide(StartupEntryCommand(path));
    status = RegSetValueExW(key.get(), name.c_str(), 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(command.c_str()),
                            static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
  } else {
    status = RegDeleteValueW(key.get(), name.c_str());
    if (status == ERROR_FILE_NOT_FOUND) status = ERROR_SUCCESS;
  }
  if (status != ERROR_SUCCESS) Fail(status);
}

}  // namespace qb
