#include "ui/frm_about_box.h"

#include <shellapi.h>

#include "ui/win/error_box.h"
#include "ui/win/wide_text.h"
#include "ui_models/shell_open_failure.h"

namespace qb {

namespace {

constexpr int kProgramIcon = 101;
constexpr int kProductName = 102;
constexpr int kVersion = 103;
constexpr int kCopyright = 104;
constexpr int kLblUrl = 105;
constexpr int kLblMail = 106;
constexpr int kBevel1 = 107;

constexpr COLORREF kBlue = 0xFF0000;  // blue-green-red
constexpr COLORREF kRed = 0x0000FF;

}  // namespace

ModalDialog::Frame TFrmAboutBox::DialogFrame() const {
  return Frame{L"バージョン情報", 304, 165, true, Placement::CenterOwner, programIcon_};
}

void TFrmAboutBox::OnInitDialog() {
  titleFont_ = AddFont(FontSpec{L"Times New Roman", 24, true, false, ANSI_CHARSET});
  boldFont_ = AddFont(FontSpec{L"Times New Roman", 13, true, false, ANSI_CHARSET});
  FontSpec link = FormFont();
  link.underline = true;
  linkFont_ = AddFont(link);

  AddControl(L"STATIC", L"", SS_ETCHEDFRAME, 48, 4, 213, 69, kBevel1);
  HWND icon = AddControl(L"STATIC", L"", SS_ICON | SS_REALSIZECONTROL | WS_DISABLED, 60, 12, 37, 37,
                         kProgramIcon);
  int iconSize = ScaleForDpi(37, Dpi());
  stretchedIcon_.reset(
      static_cast<HICON>(CopyImage(programIcon_, IMAGE_ICON, iconSize, iconSize, 0)));
  SendMessageW(icon, STM_SETICON,
               reinterpret_cast<WPARAM>(stretchedIcon_ ? stretchedIcon_.get() : programIcon_), 0);
  AddControl(L"STATIC", L"Quillbox", SS_LEFT | SS_NOPREFIX, 104, 15, 96, 28, kProductName,
             titleFont_);
  AddControl(L"STATIC", L"Ver 3.16", SS_LEFT | SS_NOPREFIX, 201, 22, 58, 16, kVersion, boldFont_);
  AddControl(L"STATIC", L"© 2026 Quillbox developers", SS_LEFT | SS_NOPREFIX, 76, 50, 182, 16,
             kCopyright, boldFont_);
  AddControl(L"STATIC", webAddress_, SS_LEFT | SS_NOPREFIX | SS_NOTIFY | SS_PATHELLIPSIS, 4, 80,
             294, 14, kLblUrl, linkFont_);
  if (!mailAddress_.empty()) {
    AddControl(L"STATIC", mailAddress_, SS_LEFT | SS_NOPREFIX | SS_NOTIFY, 4, 96, 105, 14, kLblMail,
               linkFont_);
  }
  HWND ok = AddControl(L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 119, 136, 75, 25, IDOK);
  SetFocus(ok);
}

void TFrmAboutBox::OnCommand(int id, int notifyCode, HWND) {
  if ((id == IDOK || id == IDCANCEL) && notifyCode == BN_CLICKED) {
    OKButtonClick();
  } else if (id == kLblUrl && notifyCode == STN_CLICKED) {
    LblUrlClick();
  } else if (id == kLblMail && notifyCode == STN_CLICKED) {
    LblMailClick();
  }
}

// The link's address itself is opened (a "URL:" prefix would make ShellExecute open nothing).
void TFrmAboutBox::LblUrlClick() {
  OpenLink(webAddress_);
}

void TFrmAboutBox::LblMailClick() {
  OpenLink(L"mailto:" + mailAddress_);
}

// A link that opens nothing says why, instead of a click that seems to do nothing.
// A page beside the exe is looked for first: a browser handed a dead file address would only show
// an error page of its own.
void TFrmAboutBox::OpenLink(const std::wstring& target) {
  constexpr std::wstring_view kFileScheme = L"file:///";
  INT_PTR result = 33;
  if (target.starts_with(kFileScheme)) {
    std::wstring path = target.substr(kFileScheme.size());
    for (wchar_t& c : path) {
      if (c == L'/') c = L'\\';
    }
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) result = ERROR_FILE_NOT_FOUND;
  }
  if (result > 32) {
    result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(Handle(), L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  }
  if (result <= 32) {
    ShowMessageBox(Handle(), ShellOpenFailureMessage(WideToUtf8(target), result), MB_ICONWARNING);
  }
}

void TFrmAboutBox::SetLinkColour(bool& hot, bool value, int id) {
  if (hot == value) return;
  hot = value;
  if (HWND label = Item(id)) InvalidateRect(label, nullptr, TRUE);
}

void TFrmAboutBox::LblUrlMouseMove() {
  SetLinkColour(urlHot_, true, kLblUrl);
}
void TFrmAboutBox::LblMailMouseMove() {
  SetLinkColour(mailHot_, true, kLblMail);
}

void TFrmAboutBox::FormMouseMove() {
  SetLinkColour(urlHot_, false, kLblUrl);
  SetLinkColour(mailHot_, false, kLblMail);
}

void TFrmAboutBox::OKButtonClick() {
  EndModal(IDOK);
}

bool TFrmAboutBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  if (message == WM_SETCURSOR) {
    // Sent to the dialog for every mouse move over it: wParam is the window under the mouse.
    HWND under = reinterpret_cast<HWND>(wParam);
    bool overUrl = under == Item(kLblUrl);
    bool overMail = mailAddress_.size() && under == Item(kLblMail);
    if (overUrl) LblUrlMouseMove();
    if (overMail) LblMailMouseMove();
    if (under == Handle()) FormMouseMove();
    if (overUrl || overMail) {
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      result = TRUE;
      return true;
    }
    return false;
  }
  if (message == WM_CTLCOLORSTATIC) {
    HWND label = reinterpret_cast<HWND>(lParam);
    bool isUrl = label == Item(kLblUrl);
    bool isMail = mailAddress_.size() && label == Item(kLblMail);
    if (!isUrl && !isMail) return false;
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, (isUrl ? urlHot_ : mailHot_) ? kRed : kBlue);
    SetBkMode(dc, TRANSPARENT);
    result = reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    return true;
  }
  return false;
}

}  // namespace qb
