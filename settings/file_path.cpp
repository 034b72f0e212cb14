#include "settings/file_path.h"

#include <optional>

#include "text/unicode_text.h"

namespace qb {

namespace {

bool IsSeparator(PathChar c) {
#ifdef _WIN32
  return c == L'\\' || c == L'/' || c == L':';
#else
  return c == '/';
#endif
}

size_t FileNameStart(const FilePath& path) {
  size_t at = path.size();
  while (at > 0 && !IsSeparator(path[at - 1])) --at;
  return at;
}

}  // namespace

FilePath FileNameOf(const FilePath& path) {
  return path.substr(FileNameStart(path));
}

FilePath WithExtension(const FilePath& path, std::string_view ext) {
  const size_t nameStart = FileNameStart(path);
  size_t dot = path.rfind(static_cast<PathChar>('.'));
  FilePath result = path.substr(0, dot != FilePath::npos && dot >= nameStart ? dot : path.size());
  for (char c : ext) result += static_cast<PathChar>(static_cast<unsigned char>(c));
  return result;
}

std::string PathToUtf8(const FilePath& path) {
#ifdef _WIN32
  return U32ToUtf8(Utf16ToU32(std::u16string(path.begin(), path.end())));
#else
  return path;
#endif
}

FilePath PathFromUtf8(std::string_view utf8) {
#ifdef _WIN32
  std::optional<std::u32string> text = Utf8ToU32(utf8);
  if (!text) return FilePath(utf8.begin(), utf8.end());
  std::u16string utf16 = U32ToUtf16(*text);
  return FilePath(utf16.begin(), utf16.end());
#else
  return FilePath(utf8);
#endif
}

}  // namespace qb
