#include "cli/cli_text.h"

#include <cstdint>
#include <cstring>

#include "cli/cp932_converter_factory.h"
#include "engine/unicode_text.h"
#include "settings/unicode_escape.h"

namespace qb {

CliText::CliText(CliEncoding encoding) : encoding_(encoding) {
  if (encoding_ == CliEncoding::Utf8) {
    converter_ = MakePlatformCp932Converter();
    codec_ = std::make_unique<LosslessCp932>(*converter_);
  }
}

namespace {

bool IsAscii(std::string_view bytes) {
  // Eight bytes at a time: the byte loop is not vectorised, and this runs on every input.
  uint64_t any = 0;
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    any |= word;
  }
  for (; i < bytes.size(); ++i) any |= static_cast<unsigned char>(bytes[i]);
  return (any & 0x8080808080808080u) == 0;
}

}  // namespace

bool CliText::IsEngineText(std::string_view bytes) const {
  // ASCII is the same in UTF-8 and cp932.
  return encoding_ == CliEncoding::Cp932 || IsAscii(bytes);
}

SjisString CliText::In(std::string_view bytes, std::string_view what) {
  if (IsEngineText(bytes)) return SjisString(bytes);
  std::optional<SjisString> text = codec_->EncodeUtf8(bytes);
  if (!text) throw UsageError(std::string(what) + " is not valid UTF-8");
  return std::move(*text);
}

std::string CliText::Out(SjisString text) {
  if (IsEngineText(text)) return text;
  return codec_->DecodeToUtf8(text);
}

SjisString CliText::FromSettings(std::string_view stored) {
  if (encoding_ == CliEncoding::Cp932) return SjisString(stored);
  return codec_->Encode(UnescapeUnicode(stored, *converter_));
}

}  // namespace qb
