#include "app/hook_hot_key.h"

#include "ui_models/hot_keys/hot_key_registration.h"

namespace qb {

THookHotKey::THookHotKey(HWND owner) : owner_(owner) {
  CreateWindowOf(WindowClassSpec{L"QuillboxHotKeyWindow"}, 0, L"", 0, 0, 0, 0, 0, HWND_MESSAGE);
}

bool THookHotKey::RegisterKey(int32_t id, ShortCut shortCut) {
  registered_.erase(id);
  HotKeyParts parts = SplitShortCut(shortCut);
  // A shortcut without a key registers nothing: an empty setting means no hot key.
  if (parts.virtualKey == 0) return false;
  if (!RegisterHotKey(Handle(), id, parts.modifiers, parts.virtualKey)) return false;
  registered_.emplace(id, UniqueHotKey(HotKeyRegistration{Handle(), id}));
  return true;
}

bool THookHotKey::UnregisterKey(int32_t id) {
  auto it = registered_.find(id);
  if (it == registered_.end()) return UnregisterHotKey(Handle(), id) != FALSE;
  it->second.release();
  registered_.erase(it);
  return UnregisterHotKey(Handle(), id) != FALSE;
}

void THookHotKey::DoHotKey(int32_t id) {
  if (!OnHotKey) return;
  if (Activate) SetForegroundWindow(owner_);
  OnHotKey(*this, id);
}

LRESULT THookHotKey::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HOTKEY) {
    // An error here is shown by the window base's boundary, and the program goes on.
    DoHotKey(static_cast<int32_t>(wParam));
    return 0;
  }
  return DefaultHandling(message, wParam, lParam);
}

}  // namespace qb
