// One move-only owner for every kind of Win32 handle, with a traits type per kind.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <utility>

namespace qb {

// Traits: `Value`, `Invalid()` and `Close(Value)`. Close is never called with Invalid().
template <class Traits>
class UniqueHandle {
 public:
  using Value = typename Traits::Value;

  UniqueHandle() = default;
  explicit UniqueHandle(Value value) : value_(value) {}
  ~UniqueHandle() { reset(); }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& other) noexcept : value_(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }

  Value get() const { return value_; }
  explicit operator bool() const { return !(value_ == Traits::Invalid()); }
  // Gives up ownership without closing, e.g. once SetClipboardData owns a memory block.
  Value release() { return std::exchange(value_, Traits::Invalid()); }
  void reset(Value value = Traits::Invalid()) {
    Value old = std::exchange(value_, value);
    if (!(old == Traits::Invalid())) Traits::Close(old);
  }

 private:
  Value value_ = Traits::Invalid();
};

template <class H, BOOL(WINAPI* CloseFn)(H)>
struct PointerHandleTraits {
  using Value = H;
  static Value Invalid() { return nullptr; }
  static void Close(Value v) { CloseFn(v); }
};

template <class H>
struct TypedGdiTraits {
  using Value = H;
  static Value Invalid() { return nullptr; }
  static void Close(Value v) { DeleteObject(v); }
};

struct GlobalTraits {
  using Value = HGLOBAL;
  static Value Invalid() { return nullptr; }
  static void Close(Value v) { GlobalFree(v); }
};

struct RegistryKeyTraits {
  using Value = HKEY;
  static Value Invalid() { return nullptr; }
  static void Close(Value v) { RegCloseKey(v); }
};

// A mutex this process owns from creation: released, then closed.
struct OwnedMutexTraits {
  using Value = HANDLE;
  static Value Invalid() { return nullptr; }
  static void Close(Value v) {
    ReleaseMutex(v);
    CloseHandle(v);
  }
};

struct HotKeyRegistration {
  HWND hwnd = nullptr;
  int id = 0;
  bool operator==(const HotKeyRegistration& o) const { return hwnd == o.hwnd && id == o.id; }
};
struct HotKeyTraits {
  using Value = HotKeyRegistration;
  static Value Invalid() { return {}; }
  static void Close(Value v) { UnregisterHotKey(v.hwnd, v.id); }
};

struct TrayIconId {
  HWND hwnd = nullptr;
  UINT id = 0;
  bool operator==(const TrayIconId& o) const { return hwnd == o.hwnd && id == o.id; }
};
struct TrayIconTraits {
  using Value = TrayIconId;
  static Value Invalid() { return {}; }
  static void Close(Value v) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = v.hwnd;
    data.uID = v.id;
    Shell_NotifyIconW(NIM_DELETE, &data);
  }
};

struct WindowClassId {
  ATOM atom = 0;
  HINSTANCE instance = nullptr;
  bool operator==(const WindowClassId& o) const { return atom == o.atom; }
};
struct WindowClassTraits {
  using Value = WindowClassId;
  static Value Invalid() { return {}; }
  static void Close(Value v) { UnregisterClassW(MAKEINTATOM(v.atom), v.instance); }
};

using UniqueHwnd = UniqueHandle<PointerHandleTraits<HWND, DestroyWindow>>;
using UniqueMenu = UniqueHandle<PointerHandleTraits<HMENU, DestroyMenu>>;
// Not for the shared icons that LoadIcon returns.
using UniqueIcon = UniqueHandle<PointerHandleTraits<HICON, DestroyIcon>>;
using UniqueFont = UniqueHandle<TypedGdiTraits<HFONT>>;
using UniqueBrush = UniqueHandle<TypedGdiTraits<HBRUSH>>;
using UniqueGlobal = UniqueHandle<GlobalTraits>;
using UniqueKernelHandle = UniqueHandle<PointerHandleTraits<HANDLE, CloseHandle>>;
using UniqueOwnedMutex = UniqueHandle<OwnedMutexTraits>;
using UniqueRegistryKey = UniqueHandle<RegistryKeyTraits>;
using UniqueHotKey = UniqueHandle<HotKeyTraits>;
using UniqueTrayIcon = UniqueHandle<TrayIconTraits>;
using UniqueWindowClass = UniqueHandle<WindowClassTraits>;

}  // namespace qb
