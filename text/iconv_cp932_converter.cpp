// Code page 932 through iconv (part of glibc).
#include <iconv.h>

#include <cerrno>

#include "text/cp932_converter_factory.h"
#include "text/quillbox_error.h"

namespace qb {

namespace {

class IconvHandle {
 public:
  IconvHandle(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw QuillboxError(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~IconvHandle() { iconv_close(handle_); }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;

  // Converts one unit; false when iconv rejects it.
  bool Convert(const char* in, size_t inSize, char* out, size_t outCapacity, size_t& outSize) {
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in);
    char* outPtr = out;
    size_t inLeft = inSize, outLeft = outCapacity;
    if (iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return false;
    if (inLeft != 0) return false;
    outSize = outCapacity - outLeft;
    return true;
  }

 private:
  iconv_t handle_;
};

class IconvCp932Converter : public Cp932CharConverter {
 public:
  IconvCp932Converter() : toCp932_("CP932", "UTF-32LE"), fromCp932_("UTF-32LE", "CP932") {}

  std::optional<uint16_t> Encode(char32_t cp) override {
    unsigned char in[4] = {static_cast<unsigned char>(cp), static_cast<unsigned char>(cp >> 8),
                           static_cast<unsigned char>(cp >> 16),
                           static_cast<unsigned char>(cp >> 24)};
    char out[8];
    size_t outSize = 0;
    if (!toCp932_.Convert(reinterpret_cast<char*>(in), 4, out, sizeof out, outSize)) {
      return std::nullopt;
    }
    if (outSize == 1) return static_cast<unsigned char>(out[0]);
    if (outSize == 2) {
      return static_cast<uint16_t>(static_cast<unsigned char>(out[0]) << 8 |
                                   static_cast<unsigned char>(out[1]));
    }
    return std::nullopt;
  }

  std::optional<char32_t> Decode(uint16_t code) override {
    char in[2];
    size_t inSize = 0;
    if (code > 0xFF) in[inSize++] = static_cast<char>(code >> 8);
    in[inSize++] = static_cast<char>(code & 0xFF);
    unsigned char out[8];
    size_t outSize = 0;
    if (!fromCp932_.Convert(in, inSize, reinterpret_cast<char*>(out), sizeof out, outSize) ||
        outSize != 4) {
      return std::nullopt;
    }
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 |
                                 static_cast<uint32_t>(out[3]) << 24);
  }

 private:
  IconvHandle toCp932_;
  IconvHandle fromCp932_;
};

}  // namespace

std::unique_ptr<Cp932CharConverter> MakePlatformCp932Converter() {
  return std::make_unique<IconvCp932Converter>();
}

}  // namespace qb
