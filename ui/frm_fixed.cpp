#include "ui/frm_fixed.h"

#include <algorithm>

#include "settings/typ_fixed.h"
#include "ui/win/control_text.h"

namespace qb {

namespace {

// The OK button is not IDOK: the dialog has no default button, and Enter, which the dialog
// manager turns into IDOK, must not close it.
enum : int { kTitleId = 100, kDataId, kOkId };

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr RECT kFrame96{4, 4, 4 + 561, 4 + 281};

}  // namespace

ModalDialog::Frame TFrmFixed::DialogFrame() const {
  return Frame{L"定型文登録", 578, 368, false, Placement::CenterScreen, nullptr};
}

void TFrmFixed::OnInitDialog() {
  // Font 0 is the form font "ＭＳ Ｐゴシック" for the labels and buttons.
  int fixed = AddFont(FontSpec{L"ＭＳ ゴシック", 12, false, false, SHIFTJIS_CHARSET});
  int bold = AddFont(FontSpec{L"ＭＳ ゴシック", 12, true, false, SHIFTJIS_CHARSET});
  AddControl(L"STATIC", L"ﾀｲﾄﾙ", SS_LEFT | SS_NOPREFIX, 12, 16, 34, 13, -1, 0);
  TxtTitle = AddControl(L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, 48, 12, 337, 20, kTitleId, fixed,
                        WS_EX_CLIENTEDGE);
  hint_ = AddControl(L"STATIC", L"※『-』(ハイフン)で区切線", SS_LEFT | SS_NOPREFIX, 392, 16, 168,
                     13, -1, bold);
  AddControl(L"STATIC", L"ﾃﾞｰﾀ", SS_LEFT | SS_NOPREFIX, 12, 36, 34, 13, -1, 0);
  MemData = AddControl(L"EDIT", L"",
                       WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_WANTRETURN |
                           ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                       48, 36, 509, 241, kDataId, fixed, WS_EX_CLIENTEDGE);
  legend_.push_back(
      AddControl(L"STATIC", L"【特殊文字】", SS_LEFT | SS_NOPREFIX, 0, 288, 200, 13, -1, bold));
  const wchar_t* names[] = {L"%Clip", L"%1In[～]..%nIn[～]", L"%Date[～]"};
  const wchar_t* meanings[] = {L"… 直前のクリップボードで置換",
                               L"… 直接入力（～にはタイトルと初期値）",
                               L"… 本日日付（～には日付書式）"};
  for (int i = 0; i < 3; ++i) {
    legend_.push_back(AddControl(L"STATIC", names[i], SS_LEFT | SS_NOPREFIX, 24, 302 + 12 * i, 126,
                                 12, -1, bold));
    legend_.push_back(AddControl(L"STATIC", meanings[i], SS_LEFT | SS_NOPREFIX, 152, 302 + 12 * i,
                                 248, 12, -1, bold));
  }
  AddControl(L"BUTTON", L"OK", WS_TABSTOP | BS_PUSHBUTTON, 403, 302, 75, 25, kOkId, 0);
  AddControl(L"BUTTON", L"キャンセル", WS_TABSTOP | BS_PUSHBUTTON, 487, 302, 75, 25, IDCANCEL, 0);
  SendMessageW(TxtTitle, EM_LIMITTEXT, kTitleBytes, 0);
  FormShow();
}

void TFrmFixed::FormShow() {
  SetWindowSjis(TxtTitle, item_.Title);
  SetWindowSjis(MemData, item_.Data);
  SetFocus(TxtTitle);
  SendMessageW(TxtTitle, EM_SETSEL, 0, -1);
}

void TFrmFixed::OKButtonClick() {
  item_.Title = WindowSjisOf(TxtTitle);
  item_.Data = WindowSjisOf(MemData);
  EndModal(IDOK);
}

void TFrmFixed::OnCommand(int id, int notifyCode, HWND) {
  switch (id) {
    case kOkId:
      if (notifyCode == BN_CLICKED) OKButtonClick();
      break;
    case IDCANCEL:
      EndModal(IDCANCEL);
      break;
    case kTitleId:
      // The box counts characters; the settings count bytes.
      if (notifyCode == EN_CHANGE) LimitToSjisBytes(TxtTitle, kTitleBytes);
      break;
  }
}

bool TFrmFixed::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  switch (message) {
    case WM_CTLCOLORSTATIC: {
      auto control = reinterpret_cast<HWND>(lParam);
      bool red = control == hint_;
      bool blue = std::find(legend_.begin(), legend_.end(), control) != legend_.end();
      if (!red && !blue) return false;
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, red ? kRed : kBlue);
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      result = reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
      return true;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle(), &ps);
      RECT r{ScaleForDpi(kFrame96.left, Dpi()), ScaleForDpi(kFrame96.top, Dpi()),
             ScaleForDpi(kFrame96.right, Dpi()), ScaleForDpi(kFrame96.bottom, Dpi())};
      DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
      EndPaint(Handle(), &ps);
      result = 0;
      return true;
    }
  }
  return false;
}

}  // namespace qb
