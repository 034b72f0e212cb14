// The screen's list of forms: every form that exists, first created first. One list is owned by
// whoever owns the forms (the settings window) and handed to each form and panel, so a panel can
// find a form by name or caption and tell a live form from one released meanwhile.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qb {

class TForm;

class ScreenForms {
 public:
  ScreenForms() = default;
  ScreenForms(const ScreenForms&) = delete;
  ScreenForms& operator=(const ScreenForms&) = delete;

  const std::vector<TForm*>& Forms() const { return forms_; }
  bool Contains(const TForm* form) const {
    return std::find(forms_.begin(), forms_.end(), form) != forms_.end();
  }

 private:
  friend class TForm;
  // A form enters the list when it is made and leaves it when it goes; its serial tells it from
  // a later form made at the same address.
  uint64_t Add(TForm* form) {
    forms_.push_back(form);
    return ++lastSerial_;
  }
  void Remove(TForm* form) { std::erase(forms_, form); }

  std::vector<TForm*> forms_;
  uint64_t lastSerial_ = 0;
};

}  // namespace qb
