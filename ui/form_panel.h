// TFormPanel: a panel that takes a form into itself as a borderless child, fitted to the panel,
// and gives the form its own appearance back when it lets it go.
#pragma once

#include <windows.h>

#include <string>

#include "ui/form.h"
#include "ui/win/window_base.h"

namespace qb {

struct FormPanelBorders {
  int borderWidth = 0;
  bool singleBorder = false;
  bool innerBevel = false;
  bool outerBevel = false;
  int bevelWidth = 1;
};

// The border width, plus 1 for a single border, plus the bevel width once per bevel present.
int ClientInset(const FormPanelBorders& borders);

class TFormPanel : public WindowBase {
 public:
  // A form's own appearance, kept while it is hosted.
  struct SavedState {
    HMENU Menu = nullptr;
    LONG_PTR ExStyle = 0;  // border icons, border style and form style live here and in Style
    HWND Parent = nullptr;
    LONG_PTR Style = 0;
  };

  // Forms are looked up in the screen's list, which must outlive the panel.
  explicit TFormPanel(const ScreenForms& screen) : screen_(screen) {}
  ~TFormPanel() override;

  // The panel as a child of parent at a rectangle in device pixels. The form name and caption
  // are looked up while the panel is being made; a lookup that finds nothing is tried again at
  // the first paint.
  void Create(HWND parent, const RECT& bounds, const FormPanelBorders& borders = {},
              const std::wstring& formName = {}, const std::wstring& formCaption = {});

  // Lets the hosted form go (hidden, its appearance given back) and takes the given one in.
  void SetForm(TForm* form);
  // The hosted form while it exists; a form released meanwhile reads as none.
  TForm* HostedForm() const {
    return TForm::IsLiveForm(screen_, hostedForm_) && hostedForm_->Serial() == hostedSerial_
               ? hostedForm_
               : nullptr;
  }

  std::wstring FormCaption() const;
  void SetFormCaption(const std::wstring& caption);
  std::wstring FormName() const;
  void SetFormName(const std::wstring& name);
  bool PendingLookup() const { return pendingLookup_; }

  // The last form in the screen's list whose caption (name) equals the text exactly.
  TForm* FindFormByCaption(const std::wstring& caption) const;
  TForm* FindFormByName(const std::wstring& name) const;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void FitHostedForm();

  const ScreenForms& screen_;
  TForm* hostedForm_ = nullptr;
  uint64_t hostedSerial_ = 0;
  std::wstring captionText_;
  std::wstring nameText_;
  bool pendingLookup_ = false;
  SavedState savedState_;
  FormPanelBorders borders_;
  bool loading_ = false;
};

}  // namespace qb
