// Text between the command line's encoding and the engine's cp932.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cli/cli_options.h"
#include "cli/large_buffer.h"
#include "text/lossless_cp932.h"

namespace qb {

class CliText {
 public:
  explicit CliText(CliEncoding encoding);

  // True when the bytes are already the engine's text, which In would copy unchanged.
  bool IsEngineText(std::string_view bytes) const;
  // Throws UsageError for bytes that are not valid in the encoding.
  SjisString In(std::string_view bytes, std::string_view what);
  // In of a whole input: converted where it lies when writable (bytes' own memory) is given, else
  // into memory this object keeps until the next call. The bytes are not to be read again.
  std::string_view InWhole(std::string_view bytes, std::string_view what, char* writable);
  std::string Out(SjisString text);
  // Whether Out changes any bytes.
  bool ConvertsOut() const { return encoding_ == CliEncoding::Utf8; }
  // Out of a piece of a text that starts and ends where characters do, valid until the next
  // call.
  std::string_view OutPiece(std::string_view text);
  // A settings text, whose marks stand for characters that cp932 lacks, in the form In gives.
  // With cp932 output such characters cannot be written: the marks stay.
  SjisString FromSettings(std::string_view stored);

 private:
  CliEncoding encoding_;
  std::unique_ptr<Cp932CharConverter> converter_;
  std::unique_ptr<LosslessCp932> codec_;
  LargeBuffer whole_;     // InWhole's text
  std::string outPiece_;  // OutPiece's bytes
};

}  // namespace qb
