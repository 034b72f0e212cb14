#include "cli/cli_text.h"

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
  unsigned char any = 0;
  for (char c : bytes) any |= static_cast<unsigned char>(c);
  return any < 0x80;
}

}  // namespace

bool CliText::IsEngineText(std::string_view bytes) const {
  // ASCII is the same in UTF-8 and cp932.
  return encoding_ == CliEncoding::Cp932 || IsAscii(bytes);
}

SjisString CliText::In(std::string_view bytes, std::string_view what) {
  if (IsEngineText(bytes)) return SjisString(bytes);
  std::optional<std::u32string> text = Utf8ToU32(bytes);
  if (!text) throw UsageError(std::string(what) + " is not valid UTF-8");
  return codec_->Encode(*text);
}

std::string CliText::Out(SjisString text) {
  if (IsEngineText(text)) return text;
  return U32ToUtf8(codec_->Decode(text));
}

SjisString CliText::FromSettings(std::string_view stored) {
  if (encoding_ == CliEncoding::Cp932) return SjisString(stored);
  return codec_->Encode(UnescapeUnicode(stored, *converter_));
}

}  // namespace qb
