#include "ui/form_panel.h"

namespace qb {

int ClientInset(const FormPanelBorders& b) {
  return b.borderWidth + (b.singleBorder ? 1 : 0) + (b.innerBevel ? b.bevelWidth : 0) +
         (b.outerBevel ? b.bevelWidth : 0);
}

TFormPanel::~TFormPanel() {
  // The hosted form gets its own appearance and parent back before the panel goes.
  SetForm(nullptr);
  if (Handle()) DestroyWindow(Handle());
}

void TFormPanel::Create(HWND parent, const RECT& r, const FormPanelBorders& borders,
                        const std::wstring& formName, const std::wstring& formCaption) {
  borders_ = borders;
  CreateWindowOf(WindowClassSpec{L"TFormPanel", 0, nullptr, GetSysColorBrush(COLOR_BTNFACE)},
                 WS_EX_CONTROLPARENT, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, r.left, r.top,
                 r.right - r.left, r.bottom - r.top, parent);
  loading_ = true;
  if (!formName.empty()) SetFormName(formName);
  if (!formCaption.empty()) SetFormCaption(formCaption);
  loading_ = false;
}

void TFormPanel::SetForm(TForm* form) {
  if (TForm* old = HostedForm()) {
    HWND h = old->Handle();
    old->Hide();
    SetWindowLongPtrW(h, GWL_EXSTYLE, savedState_.ExStyle);
    SetParent(h, savedState_.Parent);
    SetWindowLongPtrW(h, GWL_STYLE, savedState_.Style);
    if (!(savedState_.Style & WS_CHILD)) SetMenu(h, savedState_.Menu);
    SetWindowPos(h, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  hostedForm_ = form;
  hostedSerial_ = form ? form->Serial() : 0;
  if (!TForm::IsLiveForm(screen_, form)) {
    hostedForm_ = nullptr;
    captionText_.clear();
    return;
  }
  HWND h = form->Handle();
  HWND parent = GetAncestor(h, GA_PARENT);
  savedState_ =
      SavedState{GetMenu(h), GetWindowLongPtrW(h, GWL_EXSTYLE),
                 parent == GetDesktopWindow() ? nullptr : parent, GetWindowLongPtrW(h, GWL_STYLE)};
  // No frame, no menu, a child of the panel. The style must say child before the parent
  // changes; the dialog keys still reach the form's controls through WS_EX_CONTROLPARENT.
  if (!(savedState_.Style & WS_CHILD)) SetMenu(h, nullptr);
  SetWindowLongPtrW(h, GWL_STYLE, WS_CHILD);
  SetWindowLongPtrW(h, GWL_EXSTYLE, WS_EX_CONTROLPARENT);
  SetParent(h, Handle());
  SetWindowPos(h, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  FitHostedForm();
  form->Show();
}

void TFormPanel::FitHostedForm() {
  TForm* form = HostedForm();
  if (!form || !Handle()) return;
  RECT r;
  GetClientRect(Handle(), &r);
  int inset = ClientInset(borders_);
  SetWindowPos(form->Handle(), nullptr, inset, inset, r.right - 2 * inset, r.bottom - 2 * inset,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring TFormPanel::FormCaption() const {
  TForm* form = HostedForm();
  return form ? form->Caption() : captionText_;
}

void TFormPanel::SetFormCaption(const std::wstring& caption) {
  captionText_ = caption;
  SetForm(caption.empty() ? nullptr : FindFormByCaption(caption));
  if (!HostedForm() && loading_) pendingLookup_ = true;
}

std::wstring TFormPanel::FormName() const {
  TForm* form = HostedForm();
  return form ? form->Name() : nameText_;
}

void TFormPanel::SetFormName(const std::wstring& name) {
  nameText_ = name;
  SetForm(name.empty() ? nullptr : FindFormByName(name));
  if (!HostedForm() && loading_) pendingLookup_ = true;
  if (!nameText_.empty()) captionText_.clear();
}

TForm* TFormPanel::FindFormByCaption(const std::wstring& caption) const {
  TForm* found = nullptr;
  for (TForm* form : screen_.Forms()) {
    if (form->Handle() && form->Caption() == caption) found = form;
  }
  return found;
}

TForm* TFormPanel::FindFormByName(const std::wstring& name) const {
  TForm* found = nullptr;
  for (TForm* form : screen_.Forms()) {
    if (form->Handle() && form->Name() == name) found = form;
  }
  return found;
}

LRESULT TFormPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      FitHostedForm();
      return 0;
    case WM_PAINT:
      if (pendingLookup_) {
        std::wstring caption = captionText_, name = nameText_;
        if (!caption.empty()) SetFormCaption(caption);
        if (!name.empty()) SetFormName(name);
        pendingLookup_ = false;
      }
      break;
  }
  return DefaultHandling(message, wParam, lParam);
}

}  // namespace qb
