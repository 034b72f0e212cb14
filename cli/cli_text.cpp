#include "cli/cli_text.h"

#include "settings/unicode_escape.h"
#include "text/cp932_converter_factory.h"
#include "text/unicode_text.h"

namespace qb {

CliText::CliText(CliEncoding encoding) : encoding_(encoding) {
  if (encoding_ == CliEncoding::Utf8) {
    converter_ = MakePlatformCp932Converter();
    codec_ = std::make_unique<LosslessCp932>(*converter_);
  }
}

namespace {

bool IsAscii(std::string_view bytes) {
  return AsciiRunEnd(bytes, 0) == bytes.size();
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

std::string_view CliText::InWhole(std::string_view bytes, std::string_view what, char* writable) {
  if (IsEngineText(bytes)) return bytes;
  char* out = writable;
  if (!out) {
    whole_ = LargeBuffer(bytes.size());
    out = whole_.data();
  }
  const std::optional<size_t> size = codec_->EncodeUtf8(bytes, out);
  if (!size) throw UsageError(std::string(what) + " is not valid UTF-8");
  return std::string_view(out, *size);
}

std::string CliText::Out(SjisString text) {
  if (IsEngineText(text)) return text;
  return codec_->DecodeToUtf8(text);
}

std::string_view CliText::OutPiece(std::string_view text) {
  if (encoding_ == CliEncoding::Cp932) return text;
  return codec_->DecodeToUtf8(text, outPiece_);
}

SjisString CliText::FromSettings(std::string_view stored) {
  if (encoding_ == CliEncoding::Cp932) return SjisString(stored);
  return codec_->Encode(UnescapeUnicode(stored, *converter_));
}

}  // namespace qb
