#include "ui_models/hot_keys/hot_key_registration.h"

namespace qb {

HotKeyParts SplitShortCut(ShortCut shortCut) {
  HotKeyParts parts;
  if (shortCut & kShortCutAlt) parts.modifiers |= kModAlt;
  if (shortCut & kShortCutShift) parts.modifiers |= kModShift;
  if (shortCut & kShortCutCtrl) parts.modifiers |= kModControl;
  parts.virtualKey = shortCut & ~(kShortCutAlt | kShortCutShift | kShortCutCtrl) & 0xFFFF;
  return parts;
}

}  // namespace qb
