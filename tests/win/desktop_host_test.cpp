// The steps of the Wine accommodations on a real message queue (run under Wine in the test
// command; the Wine manners are given explicitly, so the test means the same on Windows).
#include "ui/win/desktop_host.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/win/unique_handle.h"

namespace qb {
namespace {

std::vector<UINT> TakeQueuedMessages(HWND window) {
  std::vector<UINT> messages;
  MSG message;
  while (PeekMessageW(&message, window, 0, 0, PM_REMOVE)) messages.push_back(message.message);
  return messages;
}

// A message posted before (a dialog's "now shown", say) is still there to be handled, and the
// step leaves nothing of its own behind.
TEST(DesktopHostTest, PreparingTheForegroundKeepsTheMessagesQueuedBefore) {
  constexpr UINT kEarlier = WM_APP + 0x51;
  for (DesktopHost host : {DesktopHost::Windows, DesktopHost::Wine}) {
    SCOPED_TRACE(static_cast<int>(host));
    UniqueHwnd window(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                      nullptr, nullptr));
    ASSERT_TRUE(window);
    PostMessageW(window.get(), kEarlier, 0, 0);
    PrepareForeground(window.get(), DesktopManners(host));
    EXPECT_EQ(TakeQueuedMessages(window.get()), std::vector<UINT>{kEarlier});
  }
}

}  // namespace
}  // namespace qb
