// The hourglass cursor around an operation.
#pragma once

#include <windows.h>

#include <vector>

#include "engine/platform_ports.h"

namespace qb {

class Win32BusyCursor : public BusyCursorPort {
 public:
  void Show() override;
  void Restore() override;

 private:
  std::vector<HCURSOR> saved_;  // nested Show/Restore pairs
};

}  // namespace qb
