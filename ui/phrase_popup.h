// The phrase popup's menu, built from the phrase list.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "settings/typ_fixed.h"
#include "ui/win/unique_handle.h"

namespace qb {

class PhrasePopup {
 public:
  PhrasePopup();

  HMENU Menu() const { return PmnFixed_.get(); }

  // Builds the items from the phrase list: submenus by level, "-" as a separator line, the
  // phrase text kept as the item's hint, a command only for items without children. An empty
  // list gives a line that says so and the item that opens the phrase editor.
  void MakePopup(const std::vector<TypFixed>& items);
  void DestroyPopup();
  // The phrase text of a chosen item, or nullopt when the command is none of this menu's.
  std::optional<SjisString> HintOfCommand(uint32_t commandId) const;

  // Removes and frees every item below the menu, depth first.
  static void ClearMenuItem(HMENU menu);

 private:
  struct FixedMenuItem {
    SjisString Hint;
    bool clickable;
  };

  UniqueMenu PmnFixed_;
  std::vector<FixedMenuItem> FixedMenuItems_;
};

}  // namespace qb
