// The hidden main form of the resident program: the tray icon, the hot keys, both popups and
// the target window. Shown, it is the settings window.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/clipboard_snapshot.h"
#include "app/hook_hot_key.h"
#include "app/popup_owner_window.h"
#include "app/program_state.h"
#include "engine/operation_code.h"
#include "phrases/date_time_format.h"
#include "phrases/expand_phrase.h"
#include "settings/settings_store.h"
#include "ui/main_form_host.h"
#include "ui/phrase_popup.h"
#include "ui/prompt_dialog.h"
#include "ui/settings_window.h"
#include "ui/win/unique_handle.h"
#include "ui/win/win32_busy_cursor.h"
#include "ui/win/win32_clipboard.h"
#include "ui/win/win32_window_system.h"
#include "ui/win/window_base.h"
#include "ui_models/desktop_manners.h"
#include "ui_models/hot_keys/hot_key_checks.h"
#include "ui_models/hot_keys/hot_key_text.h"
#include "ui_models/phrase_popup/clipboard_restore.h"
#include "ui_models/phrase_popup/elevated_paste_notice.h"
#include "ui_models/popups/target_window.h"
#include "ui_models/resident_events.h"

namespace qb {

class TFrmReplace;

// The platform services the main form works with, made by the program entry.
struct ResidentServices {
  SettingsStore& store;
  KeyNamePort& keyNames;
  Clock& clock;
  DateLocale& locale;
  const DesktopManners& manners;
};

inline constexpr UINT WM_TRAYNOTIFY = WM_USER + 1;
inline constexpr UINT kTrayIconId = 100;
// The settings window's main menu.
inline constexpr UINT kHelpCommand = 300;
inline constexpr UINT kVersionInfoCommand = 301;

class TFrmQuillbox : public WindowBase, public MainFormHost, private PromptWindowsPort {
 public:
  TFrmQuillbox(FilePath exePath, ResidentServices services);
  ~TFrmQuillbox() override;

  // Creates the hidden window; FormCreate runs inside. Throws QuillboxError when it fails.
  void Create();
  // Offered every message of the loop before it is dispatched; true when consumed.
  bool PreTranslateMessage(MSG& message);

  // MainFormHost
  HWND Handle() const override { return WindowBase::Handle(); }
  void AddHotKey() override;
  void DelHotKey() override;
  void MakePopup() override;
  void DestroyPopup() override;
  void Help1Click() override;
  void VersionInfo1Click() override;
  void ReleaseReplaceForm() override;
  void SaveSettingsFile() override;
  void LoadSettingsFile() override;
  KeyNamePort& KeyNames() override { return services_.keyNames; }
  std::string HotKeysProblem(const SjisString& rightClick, const SjisString& teikeiMenu) override;
  const FilePath& ExeFile() const override { return exePath_; }

  void NotifyTray(std::string_view command);
  void Exit1Click();
  void Setting1Click();
  void Replace1Click();
  void Undo1Click();
  void HookHotKey1HotKey(THookHotKey& sender, int32_t index);
  void DispPopup(int32_t index);
  void SetBeforeHwnd(HWND hwnd);
  void RestoreTargetWindow() override;
  bool ActivateWindow(HWND hwnd);
  void FixedMenuClick(const SjisString& hint);
  // The balloon that asks the user to paste by hand into a window running as administrator.
  void ShowPasteByHandBalloon();
  // A balloon from the tray icon (UTF-8 text, an NIIF_ icon), when there is an icon.
  void ShowBalloon(std::string_view text, DWORD icon = NIIF_INFO);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void FormCreate();
  void FormClose();
  void WMTrayNotify(LPARAM lParam);
  void ActivateMainWindow() override;
  // Shows the popup at the cursor and returns the chosen command (0 for none).
  UINT TrackPopup(HMENU menu, POINT cursor, HWND owner);
  void RunCommand(UINT commandId);
  void RunOperationCode(OperationCode code);
  void SaveAndReloadSettings();
  ResidentState State() const;
  ResidentFacts Facts() const;
  void LoadIcons();
  // Registers the two hot keys from the settings; the ones another program holds.
  std::vector<TakenHotKey> RegisterHotKeys();
  // Registers the two keys given (keep: for good, else let go at once); the ones refused.
  std::vector<TakenHotKey> TryHotKeys(const SjisString& rightClick, const SjisString& teikeiMenu,
                                      bool keep);
  // The phrase was pasted: the clipboard from before comes back once the target has read it.
  void RestoreClipboardLater(ClipboardSnapshot snapshot);
  void RestoreClipboardStep();
  void OpenPhraseEditor();

  FilePath exePath_;
  ResidentServices services_;
  ProgramState state_;  // before the windows that are given parts of it
  UINT taskbarCreatedMessage_;
  UINT alreadyRunningMessage_;

  std::unique_ptr<THookHotKey> HookHotKey1;
  UniqueMenu PmnPopup;
  HMENU MnuProfiles = nullptr;  // the code-profile submenu, owned by PmnPopup
  std::unique_ptr<PhrasePopup> PmnFixed;
  UniqueMenu MnuMain;
  SettingsWindow settingsWindow_;
  TFrmReplace* ReplaceForm = nullptr;

  std::unique_ptr<Win32Clipboard> clipboard_;
  Win32BusyCursor cursor_;
  std::unique_ptr<Win32Prompt> prompt_;
  Win32WindowSystem windowSystem_;
  TargetWindow target_;
  bool popupOpen_ = false;

  UniqueIcon smallIcon_;
  UniqueIcon largeIcon_;
  UniqueTrayIcon trayIcon_;
  ElevatedPasteNotice elevatedNotice_;
  ClipboardRestore clipboardRestore_;
  std::optional<ClipboardSnapshot> clipboardBefore_;
};

}  // namespace qb
