#include "app/frm_quillbox.h"

#include <commctrl.h>
#include <shellapi.h>

#include "app/help_file.h"
#include "app/instance_signal.h"
#include "app/key_sender.h"
#include "app/popup_keyboard.h"
#include "app/process_elevation.h"
#include "engine/run_operation.h"
#include "engine/sql/sql_keywords.h"
#include "settings/ini_clipboard_form.h"
#include "settings/profile_choice.h"
#include "settings/settings_file.h"
#include "settings/typ_fixed.h"
#include "settings/typ_ini.h"
#include "settings/unicode_escape.h"
#include "text/quillbox_error.h"
#include "ui/frm_about_box.h"
#include "ui/frm_replace.h"
#include "ui/profile_submenu.h"
#include "ui/res/resource_ids.h"
#include "ui/win/desktop_host.h"
#include "ui/win/dpi.h"
#include "ui/win/error_box.h"
#include "ui/win/wide_text.h"
#include "ui_models/hot_keys/hot_key_registration.h"
#include "ui_models/operation_popup/operation_popup_items.h"
#include "ui_models/operation_popup/profile_menu.h"
#include "ui_models/phrase_popup/paste_keys.h"
#include "ui_models/phrase_popup/phrase_menu_layout.h"
#include "ui_models/popups/popup_alignment.h"

namespace qb {

namespace {

constexpr int kFormWidth96 = 333;
constexpr UINT_PTR kClipboardRestoreTimer = 1;
constexpr UINT kClipboardRestoreTickMs = 50;
constexpr int kPhraseTab = 1;
constexpr const char* kNoClipboardText =
    "クリップボードにテキストがありません。テキストをコピーしてから操作を選んでください。";
constexpr const char* kAlreadyRunning = "Quillbox は既に起動しています";
constexpr int kFormHeight96 = 486;

// profiles: set to the code-profile submenu, which follows the SQL conversions.
UniqueMenu MakeOperationPopup(HMENU& profiles) {
  UniqueMenu menu(CreatePopupMenu());
  if (!menu) throw QuillboxError("メニューを作成できません。");
  for (const PopupItem& item : kOperationPopupItems) {
    if (item.command == PopupCommand::Separator) {
      AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuW(menu.get(), MF_STRING, CommandIdOf(item), Utf8ToWide(item.caption).c_str());
    }
    if (item.code == OperationCode::IndentPlusSQL) profiles = AppendProfileSubmenu(menu.get());
  }
  return menu;
}

UniqueMenu MakeMainMenu() {
  UniqueMenu bar(CreateMenu());
  HMENU topic = CreatePopupMenu();
  AppendMenuW(topic, MF_STRING, kHelpCommand, L"ヘルプ\tF1");
  AppendMenuW(topic, MF_STRING, kVersionInfoCommand, L"バージョン情報");
  AppendMenuW(bar.get(), MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(topic), L"Topic");
  return bar;
}

// Runs the rest of a scope's steps also when an error leaves it.
template <class F>
class Finally {
 public:
  explicit Finally(F f) : f_(std::move(f)) {}
  ~Finally() { f_(); }
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;

 private:
  F f_;
};

}  // namespace

TFrmQuillbox::TFrmQuillbox(FilePath exePath, ResidentServices services)
    : exePath_(std::move(exePath)),
      services_(services),
      taskbarCreatedMessage_(RegisterWindowMessageW(L"TaskbarCreated")),
      alreadyRunningMessage_(AlreadyRunningMessage(exePath_)),
      settingsWindow_(*this, state_.Ini, state_.FixedItems) {}

TFrmQuillbox::~TFrmQuillbox() = default;

void TFrmQuillbox::Create() {
  LoadIcons();
  int dpi = DpiOf(nullptr);
  CreateWindowOf(
      WindowClassSpec{L"TFrmQuillbox", 0,
                      LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_QUILLBOX)),
                      GetSysColorBrush(COLOR_BTNFACE)},
      WS_EX_CONTROLPARENT, L"Quillbox Setting",
      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 0, 0,
      ScaleForDpi(kFormWidth96, dpi), ScaleForDpi(kFormHeight96, dpi), nullptr);
}

void TFrmQuillbox::LoadIcons() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  HICON icon = nullptr;
  if (SUCCEEDED(LoadIconMetric(instance, MAKEINTRESOURCEW(IDI_QUILLBOX), LIM_SMALL, &icon))) {
    smallIcon_.reset(icon);
  } else {
    smallIcon_.reset(static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_QUILLBOX),
                                                   IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                   GetSystemMetrics(SM_CYSMICON), 0)));
  }
  largeIcon_.reset(static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(IDI_QUILLBOX), IMAGE_ICON, 64, 64, 0)));
}

// The order of the steps matters: the settings come before the hot keys and the phrase popup
// that are made from them.
void TFrmQuillbox::FormCreate() {
  target_.RestoreAfterPopup = true;
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  clipboard_ = std::make_unique<Win32Clipboard>(Handle());
  prompt_ = std::make_unique<Win32Prompt>(
      Handle(), [this](HWND hwnd) { ActivateWindow(hwnd); }, *clipboard_);
  HookHotKey1 = std::make_unique<THookHotKey>(Handle());
  HookHotKey1->Activate = false;
  HookHotKey1->OnHotKey = [this](THookHotKey& sender, int32_t index) {
    HookHotKey1HotKey(sender, index);
  };
  PmnPopup = MakeOperationPopup(MnuProfiles);
  PmnFixed = std::make_unique<PhrasePopup>();
  MnuMain = MakeMainMenu();
  SetMenu(Handle(), MnuMain.get());

  NotifyTray("ADD");
  try {
    LoadSettings(services_.store, exePath_, state_.Ini, state_.FixedItems);
  } catch (...) {
    // The program goes on with the settings it has (the defaults), reachable as ever.
    ReportCurrentException(Handle());
  }
  std::vector<TakenHotKey> taken = RegisterHotKeys();
  MakePopup();
  target_.TaskbarHwnd = ToWindowId(FindWindowW(L"Shell_TrayWnd", nullptr));
  // A hand-edited file may give both rows one key: the second then fails on the first.
  if (SameHotKey(state_.Ini.RightClick, state_.Ini.TeikeiMenu, services_.keyNames)) {
    ShowBalloon(SameHotKeyMessage(WideToUtf8(SjisToWide(state_.Ini.TeikeiMenu))), NIIF_WARNING);
  } else if (!taken.empty()) {
    ShowBalloon(TakenHotKeysMessage(taken), NIIF_WARNING);
  }
}

void TFrmQuillbox::FormClose() {
  KillTimer(Handle(), kClipboardRestoreTimer);
  // Ended right after a paste: the user's clipboard still comes back.
  if (clipboardBefore_) {
    try {
      clipboardBefore_->Restore(Handle());
    } catch (...) {
      // Held open by another program: the phrase stays, as without the option.
    }
  }
  settingsWindow_.DestroyForms();
  NotifyTray("DEL");
  DelHotKey();
  DestroyPopup();
}

void TFrmQuillbox::NotifyTray(std::string_view command) {
  if (command == "ADD") {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = Handle();
    data.uID = kTrayIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = WM_TRAYNOTIFY;
    data.hIcon = smallIcon_.get();
    wcscpy_s(data.szTip, L"Quillbox");
    if (Shell_NotifyIconW(NIM_ADD, &data)) trayIcon_.reset(TrayIconId{Handle(), kTrayIconId});
  } else if (command == "DEL") {
    trayIcon_.reset();
  }
}

bool TFrmQuillbox::PreTranslateMessage(MSG& message) {
  if (message.message == WM_KEYDOWN && message.wParam == VK_F1 && IsWindowVisible(Handle()) &&
      (message.hwnd == Handle() || IsChild(Handle(), message.hwnd))) {
    Help1Click();
    return true;
  }
  return settingsWindow_.PreTranslateMessage(message);
}

LRESULT TFrmQuillbox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (message != WM_CREATE && message != WM_DESTROY &&
      settingsWindow_.HandleMessage(message, wParam, lParam, result)) {
    return result;
  }
  switch (message) {
    case WM_CREATE:
      FormCreate();
      return 0;
    case WM_DESTROY:
      FormClose();
      PostQuitMessage(0);
      return 0;
    case WM_TRAYNOTIFY:
      WMTrayNotify(lParam);
      return 0;
    case WM_COMMAND:
      if (lParam == 0) {
        RunCommand(LOWORD(wParam));
        return 0;
      }
      break;
    case WM_CLOSE:
      // Only "終了(&E)" ends the program; the settings window handles its own close box.
      ShowWindow(Handle(), SW_HIDE);
      return 0;
    case WM_RENDERFORMAT:
      // A program reads the phrase put on the clipboard for a paste: the target took it.
      if (wParam == CF_UNICODETEXT && clipboard_ && clipboard_->RenderRequested())
        clipboardRestore_.PhraseRead(GetTickCount64());
      return 0;
    case WM_RENDERALLFORMATS:
      if (clipboard_) clipboard_->RenderRequested(true);
      return 0;
    case WM_DESTROYCLIPBOARD:
      // Emptied by anyone, this program included: what is on it now is newer than the paste.
      if (clipboard_) clipboard_->Emptied();
      clipboardRestore_.ClipboardTaken();
      return 0;
    case WM_TIMER:
      if (wParam == kClipboardRestoreTimer) {
        RestoreClipboardStep();
        return 0;
      }
      break;
    default:
      if (message == alreadyRunningMessage_ && alreadyRunningMessage_ != 0) {
        ShowBalloon(kAlreadyRunning);
        return 0;
      }
      if (message == taskbarCreatedMessage_ && taskbarCreatedMessage_ != 0) {
        // Explorer has restarted: the old icon went with it, so add it again.
        trayIcon_.release();
        NotifyTray("ADD");
        target_.TaskbarHwnd = ToWindowId(FindWindowW(L"Shell_TrayWnd", nullptr));
        return 0;
      }
      break;
  }
  return DefaultHandling(message, wParam, lParam);
}

ResidentState TFrmQuillbox::State() const {
  return ResidentState{settingsWindow_.IsOpen(), ReplaceForm != nullptr, popupOpen_};
}

ResidentFacts TFrmQuillbox::Facts() const {
  return ResidentFacts{ToWindowId(Handle()), settingsWindow_.IsOpen(), ReplaceForm != nullptr};
}

void TFrmQuillbox::WMTrayNotify(LPARAM lParam) {
  TrayResponse response = TrayNotifyResponse(static_cast<uint32_t>(LOWORD(lParam)), State());
  if (response.offerForegroundAsTarget) SetBeforeHwnd(GetForegroundWindow());
  if (response.showOperationPopup) {
    DispPopup(kHotKeyOperationPopup);
    return;
  }
  if (response.foregroundMainForm) TakeForeground(Handle(), services_.manners);
  if (response.openSettingsWindow) settingsWindow_.DispForm();
}

void TFrmQuillbox::AddHotKey() {
  RegisterHotKeys();
}

std::vector<TakenHotKey> TFrmQuillbox::RegisterHotKeys() {
  return TryHotKeys(state_.Ini.RightClick, state_.Ini.TeikeiMenu, true);
}

std::vector<TakenHotKey> TFrmQuillbox::TryHotKeys(const SjisString& rightClick,
                                                  const SjisString& teikeiMenu, bool keep) {
  struct Row {
    int id;
    const char* caption;
    const SjisString& keyText;
  };
  std::vector<TakenHotKey> taken;
  for (const Row& row : {Row{kHotKeyOperationPopup, "右クリックメニュー", rightClick},
                         Row{kHotKeyPhrasePopup, "定型文ポップアップメニュー", teikeiMenu}}) {
    ShortCut key = TextToShortCut(row.keyText, services_.keyNames);
    if (HookHotKey1->RegisterKey(row.id, key)) {
      if (!keep) HookHotKey1->UnregisterKey(row.id);
    } else if (key != 0) {
      taken.push_back({WideToUtf8(SjisToWide(row.keyText)), row.caption});
    }
  }
  return taken;
}

std::string TFrmQuillbox::HotKeysProblem(const SjisString& rightClick,
                                         const SjisString& teikeiMenu) {
  if (SameHotKey(rightClick, teikeiMenu, services_.keyNames))
    return SameHotKeyMessage(WideToUtf8(SjisToWide(teikeiMenu)));
  // Tried on the hot keys' own window, as they will be registered, and let go again at once.
  return TakenHotKeysMessage(TryHotKeys(rightClick, teikeiMenu, false));
}

void TFrmQuillbox::DelHotKey() {
  HookHotKey1->UnregisterKey(kHotKeyOperationPopup);
  HookHotKey1->UnregisterKey(kHotKeyPhrasePopup);
}

void TFrmQuillbox::HookHotKey1HotKey(THookHotKey&, int32_t index) {
  if (settingsWindow_.IsOpen() || popupOpen_) return;
  SetBeforeHwnd(GetForegroundWindow());
  if (HotKeyPressResponse(index, State()) != HotKeyResponse::Ignore) DispPopup(index);
}

UINT TFrmQuillbox::TrackPopup(HMENU menu, POINT cursor, HWND owner) {
  TakeKeyboardForPopup(owner, services_.manners);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& m = monitor.rcMonitor;
  PopupAlignment align = PopupAlignmentAt({cursor.x, cursor.y}, {m.left, m.top, m.right, m.bottom});
  UINT flags = (align.upward ? TPM_BOTTOMALIGN : TPM_TOPALIGN) |
               (align.leftward ? TPM_RIGHTALIGN : TPM_LEFTALIGN) | TPM_RIGHTBUTTON | TPM_RETURNCMD |
               TPM_NONOTIFY;
  UINT command =
      static_cast<UINT>(TrackPopupMenuEx(menu, flags, cursor.x, cursor.y, owner, nullptr));
  // Lets the menu of a window in the background close properly the next time.
  PostMessageW(owner, WM_NULL, 0, 0);
  return command;
}

void TFrmQuillbox::DispPopup(int32_t index) {
  // One popup at a time, from the making of its owner until the owner is gone: messages sent to
  // this thread while it waits for other windows (the tray's among them) could otherwise open a
  // second popup inside the first, and the owner that has the keyboard is then not the menu's.
  if (popupOpen_) return;
  UINT command = 0;
  {
    popupOpen_ = true;
    Finally closed([&] { popupOpen_ = false; });
    POINT cursor{};
    GetCursorPos(&cursor);
    // A popup that needs a visible owner gets a fresh one each time. When it goes, the activation
    // may pass to another program's window; that is waited for, so that it cannot take the focus
    // from a dialog that the item's action opens.
    std::unique_ptr<PopupOwnerWindow> popupOwner;
    if (services_.manners.PopupNeedsOwnWindow()) {
      popupOwner = std::make_unique<PopupOwnerWindow>(services_.manners);
      popupOwner->ShowAt(cursor);
      popupOwner->StartWatch();
    }
    if (index == 0) FillProfileSubmenu(MnuProfiles, state_.Ini);
    command = TrackPopup(index != 0 ? PmnFixed->Menu() : PmnPopup.get(), cursor,
                         popupOwner ? popupOwner->Handle() : Handle());
    if (popupOwner) popupOwner->StopWatch();
    // The target comes back before the item's action, so that a paste reaches it.
    RestoreTargetWindow();
    if (popupOwner) {
      // An active window that goes hands the activation on, under Wine to the task bar when no
      // other window is there; the task bar then takes the X focus, and the next owner's request
      // can lose against it, so that its menu gets no keys. The desktop takes the activation
      // instead, and keys then reach whatever this program activates next.
      if (GetForegroundWindow() == popupOwner->Handle()) SetForegroundWindow(GetDesktopWindow());
      popupOwner.reset();
      WaitForLateActivation(services_.manners);
    }
  }
  if (command != 0) RunCommand(command);
}

void TFrmQuillbox::RunCommand(UINT commandId) {
  if (std::optional<SjisString> hint = PmnFixed->HintOfCommand(commandId)) {
    FixedMenuClick(*hint);
    return;
  }
  if (commandId == kHelpCommand) return Help1Click();
  if (commandId == kEditPhrasesCommand) return OpenPhraseEditor();
  if (commandId == kVersionInfoCommand) return VersionInfo1Click();
  if (std::optional<SjisString> profile = ProfileOfCommand(state_.Ini, commandId)) {
    // The choice is kept at once, as a restart would find it.
    if (SelectProfile(state_.Ini, *profile)) SaveAndReloadSettings();
    return;
  }
  std::optional<PopupItem> item = PopupItemOfCommand(commandId);
  if (!item) return;
  switch (item->command) {
    case PopupCommand::Operation:
      RunOperationCode(item->code);
      break;
    case PopupCommand::Replace:
      Replace1Click();
      break;
    case PopupCommand::Setting:
      Setting1Click();
      break;
    case PopupCommand::Undo:
      Undo1Click();
      break;
    case PopupCommand::Exit:
      Exit1Click();
      break;
    case PopupCommand::Separator:
      break;
  }
}

void TFrmQuillbox::RunOperationCode(OperationCode code) {
  IniClipboardForm clipboardForm(
      state_.Ini, [this](std::string_view text) { return clipboard_->FromWide(SjisToWide(text)); });
  OperationPorts ports{*clipboard_, cursor_,
                       [&] {
                         clipboardForm.Restore();
                         SaveAndReloadSettings();
                       },
                       &state_.Threads};
  if (!RunOperation(code, ports, state_.ClipData, state_.Ini)) ShowBalloon(kNoClipboardText);
}

void TFrmQuillbox::SaveSettingsFile() {
  SaveSettings(services_.store, exePath_, state_.Ini, state_.FixedItems);
}

void TFrmQuillbox::LoadSettingsFile() {
  LoadSettings(services_.store, exePath_, state_.Ini, state_.FixedItems);
}

void TFrmQuillbox::SaveAndReloadSettings() {
  SaveSettings(services_.store, exePath_, state_.Ini, state_.FixedItems);
  LoadSettings(services_.store, exePath_, state_.Ini, state_.FixedItems);
}

void TFrmQuillbox::Undo1Click() {
  qb::Undo1Click(*clipboard_, state_.ClipData);
}

void TFrmQuillbox::Replace1Click() {
  target_.RestoreAfterPopup = false;
  TFrmReplace dialog({state_.Ini.Search, state_.Ini.Replace, state_.Ini.Kubetsu},
                     [this](HWND hwnd) { ActivateWindow(hwnd); });
  ReplaceForm = &dialog;
  // Also when the operation fails: otherwise the target window would never come back again.
  Finally release([this] {
    ReplaceForm = nullptr;
    target_.RestoreAfterPopup = true;
    RestoreTargetWindow();
  });
  if (dialog.ShowModal(Handle()) != IDOK) return;
  state_.Ini.Search = dialog.Strings().Search;
  state_.Ini.Replace = dialog.Strings().Replace;
  state_.Ini.Kubetsu = dialog.Strings().Kubetsu;
  if (ReplaceForm) RunOperationCode(OperationCode::Replace);
}

void TFrmQuillbox::ReleaseReplaceForm() {
  if (!ReplaceForm) return;
  ReplaceForm->EndModal(IDCANCEL);
  ReplaceForm = nullptr;
}

void TFrmQuillbox::Exit1Click() {
  DestroyWindow(Handle());
}

void TFrmQuillbox::Setting1Click() {
  settingsWindow_.DispForm();
  ActivateWindow(Handle());
}

// The empty phrase popup's item: the phrase tab, its tree ready for Ins.
void TFrmQuillbox::OpenPhraseEditor() {
  settingsWindow_.DispForm(kPhraseTab);
  ActivateWindow(Handle());
}

void TFrmQuillbox::VersionInfo1Click() {
  TFrmAboutBox box(largeIcon_ ? largeIcon_.get() : smallIcon_.get(), HelpPageAddress(exePath_),
                   L"");
  box.ShowModal(Handle());
}

void TFrmQuillbox::Help1Click() {
  OpenHelp(Handle(), exePath_);
}

void TFrmQuillbox::MakePopup() {
  PmnFixed->MakePopup(state_.FixedItems);
}

void TFrmQuillbox::DestroyPopup() {
  PmnFixed->DestroyPopup();
}

void TFrmQuillbox::SetBeforeHwnd(HWND hwnd) {
  // Activating the desktop window would only take the focus from the program's own dialogs.
  WindowId candidate =
      services_.manners.TargetCandidate(ToWindowId(hwnd), ToWindowId(GetDesktopWindow()));
  target_.SetBeforeHwnd(candidate, Facts(), windowSystem_);
}

void TFrmQuillbox::RestoreTargetWindow() {
  target_.RestoreTargetWindow([this](WindowId window) { return ActivateWindow(ToHwnd(window)); });
}

// A window of another program that was just activated (the target restored after a popup, or
// the window that took over from a closed popup owner) may handle its activation late and then
// take the keyboard from the window activated here: it is waited for first.
bool TFrmQuillbox::ActivateWindow(HWND hwnd) {
  const DesktopManners& manners = services_.manners;
  WaitForLateActivation(manners);
  PrepareForeground(Handle(), manners);
  bool brought = qb::ActivateWindow(ToWindowId(hwnd), windowSystem_);
  // Where detaching the thread input again leaves no foreground window at all, the keyboard
  // would reach nobody.
  if (brought && manners.ForegroundAgainAfterActivation()) SetForegroundWindow(hwnd);
  return brought;
}

void TFrmQuillbox::ActivateMainWindow() {
  ActivateWindow(Handle());
}

void TFrmQuillbox::FixedMenuClick(const SjisString& hint) {
  ExpandPorts ports{*clipboard_, *prompt_, *this, services_.clock, services_.locale};
  // The phrase in the clipboard's form: its prompts and the clipboard text keep every character.
  PhraseExpansion expansion =
      ExpandPhrase(HoldsUnicodeMark(hint) ? clipboard_->FromWide(SjisToWide(hint)) : hint, ports,
                   state_.ClipData);
  if (expansion.text.empty()) return;
  if (!state_.Ini.DirectOutput) {
    SetClipText(*clipboard_, expansion.text);
    return;
  }
  HWND target = GetForegroundWindow();
  switch (elevatedNotice_.Decide(reinterpret_cast<uintptr_t>(target), WindowRunsAboveUs(target))) {
    case PasteDelivery::TellUser:
      SetClipText(*clipboard_, expansion.text);
      ShowPasteByHandBalloon();
      return;
    case PasteDelivery::LeaveOnClipboard:
      SetClipText(*clipboard_, expansion.text);
      return;
    case PasteDelivery::SendKeys:
      break;
  }
  std::optional<ClipboardSnapshot> before;
  if (state_.Ini.RestoreClipboard) {
    before = ClipboardSnapshot::Take(Handle());
    clipboard_->WriteTextOnRequest(expansion.text);
  } else {
    SetClipText(*clipboard_, expansion.text);
  }
  if (services_.manners.SettlesTargetBeforePaste()) WaitForForegroundToSettle();
  SendKeyEvents(services_.manners.PasteKeys(state_.Ini.OutputKeyCode, CurrentModifierScanCodes()));
  if (before) RestoreClipboardLater(std::move(*before));
}

void TFrmQuillbox::RestoreClipboardLater(ClipboardSnapshot snapshot) {
  clipboardBefore_ = std::move(snapshot);
  clipboardRestore_.KeysSent(GetTickCount64());
  // Ticks only until the clipboard is back, a second or two after the paste.
  SetTimer(Handle(), kClipboardRestoreTimer, kClipboardRestoreTickMs, nullptr);
}

void TFrmQuillbox::RestoreClipboardStep() {
  RestoreStep step = clipboardRestore_.Poll(GetTickCount64());
  if (step == RestoreStep::Wait) return;
  KillTimer(Handle(), kClipboardRestoreTimer);
  std::optional<ClipboardSnapshot> before = std::move(clipboardBefore_);
  clipboardBefore_.reset();
  if (step == RestoreStep::Restore && before) before->Restore(Handle());
}

void TFrmQuillbox::ShowPasteByHandBalloon() {
  ShowBalloon(
      "貼り付け先のウィンドウは管理者として実行されているため、自動では貼り付けられません。"
      "定型文はクリップボードにあります。手で貼り付けてください。");
}

void TFrmQuillbox::ShowBalloon(std::string_view text, DWORD icon) {
  if (!trayIcon_) return;
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = Handle();
  data.uID = kTrayIconId;
  data.uFlags = NIF_INFO;
  data.dwInfoFlags = icon;
  wcscpy_s(data.szInfoTitle, L"Quillbox");
  std::wstring wide = Utf8ToWide(text);
  // The balloon holds at most 255 characters.
  wcsncpy_s(data.szInfo, wide.c_str(), _TRUNCATE);
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

}  // namespace qb
