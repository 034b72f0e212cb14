// Code page 932 through the Windows code-page functions, whatever the system's ANSI code page.
#include <windows.h>

#include "text/cp932_converter_factory.h"

namespace qb {

namespace {

class Win32Cp932Converter : public Cp932CharConverter {
 public:
  std::optional<uint16_t> Encode(char32_t cp) override {
    if (cp > 0xFFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    wchar_t in = static_cast<wchar_t>(cp);
    char out[4];
    BOOL usedDefault = FALSE;
    int n = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &in, 1, out, sizeof out, nullptr,
                                &usedDefault);
    if (n <= 0 || usedDefault) return std::nullopt;
    if (n == 1) return static_cast<unsigned char>(out[0]);
    if (n == 2) {
      return static_cast<uint16_t>(static_cast<unsigned char>(out[0]) << 8 |
                                   static_cast<unsigned char>(out[1]));
    }
    return std::nullopt;
  }

  std::optional<char32_t> Decode(uint16_t code) override {
    char in[2];
    int inSize = 0;
    if (code > 0xFF) in[inSize++] = static_cast<char>(code >> 8);
    in[inSize++] = static_cast<char>(code & 0xFF);
    wchar_t out[4];
    int n = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, in, inSize, out, 4);
    if (n != 1) return std::nullopt;
    return static_cast<char32_t>(out[0]);
  }
};

}  // namespace

std::unique_ptr<Cp932CharConverter> MakePlatformCp932Converter() {
  return std::make_unique<Win32Cp932Converter>();
}

}  // namespace qb
