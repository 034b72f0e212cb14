#include "ui_models/phrase_popup/elevated_paste_notice.h"

namespace qb {

PasteDelivery ElevatedPasteNotice::Decide(uintptr_t target, bool targetRunsAbove) {
  if (!targetRunsAbove) return PasteDelivery::SendKeys;
  if (told_ && toldAbout_ == target) return PasteDelivery::LeaveOnClipboard;
  told_ = true;
  toldAbout_ = target;
  return PasteDelivery::TellUser;
}

}  // namespace qb
