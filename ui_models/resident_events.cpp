#include "ui_models/resident_events.h"

namespace qb {

TrayResponse TrayNotifyResponse(uint32_t mouseMessage, const ResidentState& state) {
  TrayResponse response;
  bool programWindowOpen = state.settingsWindowOpen || state.replaceFormOpen;
  switch (mouseMessage) {
    case kWmRButtonDown:
      response.showOperationPopup = !programWindowOpen && !state.popupOpen;
      response.foregroundMainForm = response.showOperationPopup;
      break;
    case kWmLButtonDown:
      response.foregroundMainForm = true;
      response.openSettingsWindow = !programWindowOpen && !state.popupOpen;
      break;
    case kWmMouseMove:
      response.offerForegroundAsTarget = true;
      break;
    default:
      break;
  }
  return response;
}

HotKeyResponse HotKeyPressResponse(int32_t index, const ResidentState& state) {
  if (state.settingsWindowOpen || state.popupOpen) return HotKeyResponse::Ignore;
  if (index == 0) return HotKeyResponse::OperationPopup;
  if (index == 1) return HotKeyResponse::PhrasePopup;
  return HotKeyResponse::Ignore;
}

}  // namespace qb
