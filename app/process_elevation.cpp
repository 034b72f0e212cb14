#include "app/process_elevation.h"

#include <vector>

#include "ui/win/unique_handle.h"

namespace qb {

namespace {

// The integrity level's RID of a process token, or -1 when it cannot be read.
long IntegrityLevel(HANDLE process) {
  HANDLE rawToken = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &rawToken)) return -1;
  UniqueKernelHandle token(rawToken);
  DWORD size = 0;
  GetTokenInformation(rawToken, TokenIntegrityLevel, nullptr, 0, &size);
  if (size == 0) return -1;
  std::vector<unsigned char> buffer(size);
  if (!GetTokenInformation(rawToken, TokenIntegrityLevel, buffer.data(), size, &size)) return -1;
  auto* label = reinterpret_cast<TOKEN_MANDATORY_LABEL*>(buffer.data());
  PUCHAR count = GetSidSubAuthorityCount(label->Label.Sid);
  if (!count || *count == 0) return -1;
  return static_cast<long>(*GetSidSubAuthority(label->Label.Sid, *count - 1));
}

}  // namespace

bool WindowRunsAboveUs(HWND window) {
  if (!window) return false;
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (processId == 0 || processId == GetCurrentProcessId()) return false;
  long ours = IntegrityLevel(GetCurrentProcess());
  if (ours < 0) return false;  // nothing to compare with: keep the paste as it was
  UniqueKernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
  long theirs = IntegrityLevel(process.get());
  if (theirs < 0) return true;
  return theirs > ours;
}

}  // namespace qb
