// An owning window: the window procedure finds its object and hands it every message.
#pragma once

#include <windows.h>

namespace qb {

// A window class of this module, registered on first use and kept until the process ends.
struct WindowClassSpec {
  const wchar_t* name;
  UINT style = 0;
  HICON icon = nullptr;
  HBRUSH background = nullptr;
};

class WindowBase {
 public:
  WindowBase() = default;
  virtual ~WindowBase();
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;

  HWND Handle() const { return hwnd_; }

 protected:
  // Creates the window; the object receives its messages from WM_NCCREATE on. Throws
  // QuillboxError when the window cannot be made.
  void CreateWindowOf(const WindowClassSpec& windowClass, DWORD exStyle, const wchar_t* title,
                      DWORD style, int x, int y, int width, int height, HWND parent,
                      HMENU menu = nullptr);

  // Every message of the window. An exception that escapes is shown in an error box and the
  // message gets the result 0 (-1 for WM_CREATE, which then fails the creation).
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
  // After the last message: the window is gone and Handle() is empty.
  virtual void OnWindowGone() {}

 private:
  static LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
};

}  // namespace qb
