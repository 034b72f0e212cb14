#include "tests/ui_models/tree_list/fake_tree_view.h"

namespace qb::testing {

std::vector<TypFixed> ItemsFromOutline(const std::string& outline) {
  std::vector<TypFixed> items;
  int level = 0;
  std::string title;
  auto flush = [&] {
    if (!title.empty()) items.push_back({title, "d:" + title, level, false});
    title.clear();
  };
  for (char c : outline) {
    if (c == '(') {
      flush();
      ++level;
    } else if (c == ')') {
      flush();
      --level;
    } else if (c == ',') {
      flush();
    } else {
      title += c;
    }
  }
  flush();
  return items;
}

}  // namespace qb::testing
