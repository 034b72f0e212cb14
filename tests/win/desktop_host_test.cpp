// The Win32 steps of the desktop's manners on a real window (run under Wine in the test command).
#include "ui/win/desktop_host.h"

#include <gtest/gtest.h>

#include <vector>

namespace qb {
namespace {

std::vector<UINT> TakeQueuedMessages(HWND window) {
  std::vector<UINT> messages;
  MSG message;
  while (PeekMessageW(&message, window, 0, 0, PM_REMOVE)) messages.push_back(message.message);
  return messages;
}

// Bringing the message time up to date handles a message of its own and leaves the window's
// queue as it was: a dialog's "shown" message, posted just before, must still arrive.
TEST(DesktopHostTest, PreparingTheForegroundKeepsTheWindowsQueuedMessages) {
  HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  constexpr UINT kShown = WM_APP + 1, kLater = WM_APP + 2;
  PostMessageW(window, kShown, 0, 0);
  PostMessageW(window, kLater, 0, 0);
  for (DesktopHost host : {DesktopHost::Windows, DesktopHost::Wine}) {
    SCOPED_TRACE(static_cast<int>(host));
    PrepareForeground(window, DesktopManners(host));
  }
  EXPECT_EQ(TakeQueuedMessages(window), (std::vector<UINT>{kShown, kLater}));
  DestroyWindow(window);
}

}  // namespace
}  // namespace qb
