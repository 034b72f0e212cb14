#include "ui/win/wide_text.h"

#include <windows.h>

#include "settings/unicode_escape.h"
#include "text/cp932_converter_factory.h"
#include "text/unicode_text.h"

namespace qb {

namespace {

std::wstring ToWide(UINT codePage, std::string_view bytes) {
  if (bytes.empty()) return {};
  int n =
      MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
  return out;
}

std::string FromWide(UINT codePage, std::wstring_view wide) {
  if (wide.empty()) return {};
  int n = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

}  // namespace

std::wstring Utf8ToWide(std::string_view utf8) {
  return ToWide(CP_UTF8, utf8);
}
std::string WideToUtf8(std::wstring_view wide) {
  return FromWide(CP_UTF8, wide);
}
std::wstring SjisToWide(std::string_view sjis) {
  if (!HoldsUnicodeMark(sjis)) return ToWide(932, sjis);
  std::unique_ptr<Cp932CharConverter> converter = MakePlatformCp932Converter();
  std::u16string wide = U32ToUtf16(UnescapeUnicode(sjis, *converter));
  return std::wstring(wide.begin(), wide.end());
}
SjisString WideToSjis(std::wstring_view wide) {
  std::unique_ptr<Cp932CharConverter> converter = MakePlatformCp932Converter();
  return EscapeUnicode(Utf16ToU32(std::u16string(wide.begin(), wide.end())), *converter);
}

}  // namespace qb
