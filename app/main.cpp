// quillbox.exe: the resident program. One instance per executable file name.
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "app/dll_search_hardening.h"
#include "app/frm_quillbox.h"
#include "app/instance_signal.h"
#include "ui/win/desktop_host.h"
#include "ui/win/error_box.h"
#include "ui/win/unique_handle.h"
#include "ui/win/win32_date_locale.h"
#include "ui/win/win32_key_names.h"
#include "ui/win/win32_settings_store.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  qb::HardenDllSearch();
  qb::FilePath exePath = qb::ExePath();
  qb::UniqueOwnedMutex mutex(CreateMutexW(nullptr, TRUE, qb::InstanceMutexName(exePath).c_str()));
  if (!mutex || GetLastError() == ERROR_ALREADY_EXISTS) {
    // Nothing happens silently: the running program says that it runs.
    if (mutex) qb::TellRunningInstance(exePath);
    return 0;
  }

  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES |
                                                     ICC_TAB_CLASSES | ICC_HOTKEY_CLASS};
  InitCommonControlsEx(&controls);

  qb::Win32SettingsStore store;
  qb::Win32KeyNames keyNames;
  qb::Win32Clock clock;
  qb::Win32DateLocale locale;
  // The host is found once, here; what the program does differently under it follows from it.
  const qb::DesktopManners& manners = qb::ThisDesktop();
  qb::TFrmQuillbox form(exePath, qb::ResidentServices{store, keyNames, clock, locale, manners});
  try {
    form.Create();
  } catch (...) {
    qb::ReportCurrentException(nullptr);
    return 1;
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (form.PreTranslateMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
