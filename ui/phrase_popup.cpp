#include "ui/phrase_popup.h"

#include "text/quillbox_error.h"
#include "ui/win/wide_text.h"
#include "ui_models/operation_popup/operation_popup_items.h"
#include "ui_models/phrase_popup/phrase_menu_layout.h"

namespace qb {

PhrasePopup::PhrasePopup() : PmnFixed_(CreatePopupMenu()) {
  if (!PmnFixed_) throw QuillboxError("メニューを作成できません。");
}

void PhrasePopup::MakePopup(const std::vector<TypFixed>& items) {
  DestroyPopup();
  if (items.empty()) {
    AppendMenuW(PmnFixed_.get(), MF_STRING | MF_GRAYED, 0, Utf8ToWide(kNoPhrasesCaption).c_str());
    AppendMenuW(PmnFixed_.get(), MF_STRING, kEditPhrasesCommand,
                Utf8ToWide(kEditPhrasesCaption).c_str());
    return;
  }
  std::vector<int> parents = PhraseMenuParents(items);
  std::vector<HMENU> submenus(items.size(), nullptr);
  for (int parent : parents) {
    size_t p = static_cast<size_t>(parent);
    if (parent != kPhraseMenuTop && !submenus[p]) submenus[p] = CreatePopupMenu();
  }
  for (size_t i = 0; i < items.size(); ++i) {
    const TypFixed& item = items[i];
    HMENU into =
        parents[i] == kPhraseMenuTop ? PmnFixed_.get() : submenus[static_cast<size_t>(parents[i])];
    std::wstring caption = SjisToWide(item.Title);
    bool clickable = !item.HasChildren && !submenus[i];
    FixedMenuItems_.push_back(FixedMenuItem{item.Data, clickable});
    if (submenus[i]) {
      AppendMenuW(into, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenus[i]),
                  caption.c_str());
    } else if (item.Title == "-") {
      AppendMenuW(into, MF_SEPARATOR, 0, nullptr);
    } else {
      UINT_PTR id = clickable ? kPhraseCommandBase + i : 0;
      AppendMenuW(into, MF_STRING, id, caption.c_str());
    }
  }
}

void PhrasePopup::DestroyPopup() {
  ClearMenuItem(PmnFixed_.get());
  FixedMenuItems_.clear();
}

std::optional<SjisString> PhrasePopup::HintOfCommand(uint32_t commandId) const {
  if (commandId < kPhraseCommandBase) return std::nullopt;
  size_t index = commandId - kPhraseCommandBase;
  if (index >= FixedMenuItems_.size() || !FixedMenuItems_[index].clickable) return std::nullopt;
  return FixedMenuItems_[index].Hint;
}

void PhrasePopup::ClearMenuItem(HMENU menu) {
  // An explicit stack: a phrase list may nest as deep as it is long.
  std::vector<HMENU> stack{menu};
  while (!stack.empty()) {
    HMENU current = stack.back();
    if (GetMenuItemCount(current) <= 0) {
      stack.pop_back();
      if (current != menu) DestroyMenu(current);
      continue;
    }
    HMENU sub = GetSubMenu(current, 0);
    // Detach the first item (RemoveMenu keeps its submenu alive); its submenu is cleared next.
    RemoveMenu(current, 0, MF_BYPOSITION);
    if (sub) stack.push_back(sub);
  }
}

}  // namespace qb
