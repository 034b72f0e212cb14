// A plain container whose controls' notifications go on to the window it stands in, so that the
// form that made the controls handles them.
#pragma once

#include <windows.h>

#include "ui/win/window_base.h"

namespace qb {

class ForwardingPanel : public WindowBase {
 public:
  ~ForwardingPanel() override {
    if (Handle()) DestroyWindow(Handle());
  }
  // style adds to WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, e.g. WS_BORDER.
  void Create(HWND parent, const RECT& bounds, DWORD style);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace qb
