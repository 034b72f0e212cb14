// A header control whose sections lay out the columns of a tree list.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui_models/tree_list/tree_list_paint.h"

namespace qb {

class HeaderControl {
 public:
  // Told when the header control goes, so that a link to it can be cleared.
  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void HeaderControlDestroyed(HeaderControl& header) = 0;
  };

  HeaderControl() = default;
  ~HeaderControl();
  HeaderControl(const HeaderControl&) = delete;
  HeaderControl& operator=(const HeaderControl&) = delete;

  // Sections can be resized but not dragged to another order.
  void Create(HWND parent, const RECT& bounds, int id);
  void Destroy();
  HWND Handle() const { return hwnd_; }

  void AddSection(const std::wstring& text, int width, SectionAlign align = SectionAlign::Left);
  // Left and right edges of every section in header coordinates.
  std::vector<HeaderSection> Sections() const;
  // Section widths for another DPI.
  void ScaleWidths(int fromDpi, int toDpi);

  void AddObserver(Observer* observer) { observers_.push_back(observer); }
  void RemoveObserver(Observer* observer) { std::erase(observers_, observer); }

 private:
  HWND hwnd_ = nullptr;
  std::vector<Observer*> observers_;
};

}  // namespace qb
