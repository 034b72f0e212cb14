#include "app/instance_signal.h"

namespace qb {

std::wstring InstanceMutexName(const FilePath& exePath) {
  std::wstring name = FileNameOf(exePath);
  CharLowerBuffW(name.data(), static_cast<DWORD>(name.size()));
  return name;
}

UINT AlreadyRunningMessage(const FilePath& exePath) {
  return RegisterWindowMessageW((L"Quillbox.AlreadyRunning." + InstanceMutexName(exePath)).c_str());
}

void TellRunningInstance(const FilePath& exePath) {
  UINT message = AlreadyRunningMessage(exePath);
  if (!message) return;
  // Every main window hears it; only one that registered the same name knows the number.
  for (HWND w = FindWindowExW(nullptr, nullptr, L"TFrmQuillbox", nullptr); w;
       w = FindWindowExW(nullptr, w, L"TFrmQuillbox", nullptr)) {
    PostMessageW(w, message, 0, 0);
  }
}

}  // namespace qb
