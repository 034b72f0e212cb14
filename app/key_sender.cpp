#include "app/key_sender.h"

#include <windows.h>

#include "ui/win/desktop_host.h"

namespace qb {

ModifierScanCodes CurrentModifierScanCodes() {
  return ModifierScanCodes{static_cast<uint8_t>(MapVirtualKeyW(VK_CONTROL, MAPVK_VK_TO_VSC)),
                           static_cast<uint8_t>(MapVirtualKeyW(VK_SHIFT, MAPVK_VK_TO_VSC))};
}

void SendKeyEvents(const std::vector<KeyEvent>& events) {
  std::vector<INPUT> inputs;
  for (const KeyEvent& e : events) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = e.virtualKey;
    input.ki.wScan = e.scanCode;
    input.ki.dwFlags = (e.flags & kKeyEventExtended ? KEYEVENTF_EXTENDEDKEY : 0) |
                       (e.flags & kKeyEventKeyUp ? KEYEVENTF_KEYUP : 0);
    inputs.push_back(input);
  }
  if (!inputs.empty()) SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void WaitForForegroundToSettle() {
  HWND foreground = GetForegroundWindow();
  if (!foreground) return;
  WaitForWindowThread(foreground, 500);
  Sleep(100);
  WaitForWindowThread(foreground, 500);
}

}  // namespace qb
