// Global hot keys, registered on a hidden window of their own.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>

#include "ui/win/unique_handle.h"
#include "ui/win/window_base.h"
#include "ui_models/hot_keys/hot_key_text.h"

namespace qb {

class THookHotKey : public WindowBase {
 public:
  using THotKeyEvent = std::function<void(THookHotKey& sender, int32_t index)>;

  // owner: the window made the foreground window before OnHotKey when Activate is set.
  explicit THookHotKey(HWND owner);

  bool Activate = true;
  THotKeyEvent OnHotKey;

  // False when the shortcut names no key or the system refuses the combination (another
  // program holds it). Registering an id again replaces its earlier key.
  bool RegisterKey(int32_t id, ShortCut shortCut);
  bool UnregisterKey(int32_t id);

 protected:
  virtual void DoHotKey(int32_t id);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  HWND owner_;
  std::map<int32_t, UniqueHotKey> registered_;
};

}  // namespace qb
