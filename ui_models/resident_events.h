// What the resident program does with a tray-icon mouse message or a hot key.
#pragma once

#include <cstdint>

namespace qb {

inline constexpr uint32_t kWmMouseMove = 0x200;
inline constexpr uint32_t kWmLButtonDown = 0x201;
inline constexpr uint32_t kWmRButtonDown = 0x204;

struct TrayResponse {
  bool offerForegroundAsTarget = false;  // SetBeforeHwnd(GetForegroundWindow())
  bool foregroundMainForm = false;
  bool showOperationPopup = false;
  bool openSettingsWindow = false;  // DispForm
  bool operator==(const TrayResponse&) const = default;
};

struct ResidentState {
  bool settingsWindowOpen = false;  // the main form is visible
  bool replaceFormOpen = false;
  bool popupOpen = false;  // one of the popups runs its modal loop
};

// The popup opens on the right button's press; a left press brings the main form forward and
// opens the settings window unless a window of the program is open already.
TrayResponse TrayNotifyResponse(uint32_t mouseMessage, const ResidentState& state);

enum class HotKeyResponse { Ignore, OperationPopup, PhrasePopup };

// A hot key does nothing while the settings window is open, and nothing while a popup is open
// (a second key press can arrive during the popup's modal loop).
HotKeyResponse HotKeyPressResponse(int32_t index, const ResidentState& state);

}  // namespace qb
