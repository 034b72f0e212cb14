#include "ui_models/hot_keys/hot_key_checks.h"

namespace qb {

bool SameHotKey(std::string_view a, std::string_view b, KeyNamePort& names) {
  ShortCut first = TextToShortCut(a, names);
  return first != 0 && first == TextToShortCut(b, names);
}

std::string SameHotKeyMessage(std::string_view keyText) {
  return "右クリックメニューと定型文ポップアップメニューに同じホットキー " + std::string(keyText) +
         " は設定できません。どちらかを別のキーにしてください。";
}

std::string TakenHotKeysMessage(const std::vector<TakenHotKey>& taken) {
  if (taken.empty()) return {};
  std::string keys;
  for (const TakenHotKey& t : taken) {
    if (!keys.empty()) keys += "、";
    keys += t.keyText + "（" + t.rowCaption + "）";
  }
  return "ホットキー " + keys +
         "は他のプログラムが使用しているため使えません。設定の Other タブで別のキーを設定して"
         "ください。";
}

}  // namespace qb
