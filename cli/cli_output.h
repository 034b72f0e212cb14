// The engine's text on its way out: line ends as asked, the command line's encoding, written
// piece by piece as the routine hands it on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cli/cli_text.h"

namespace qb {

using CliWrite = std::function<void(std::string_view)>;

class CliOutput {
 public:
  // lineEnd replaces every CR LF; write gets the converted bytes in order.
  CliOutput(std::string_view lineEnd, CliText& text, CliWrite write);

  // The next piece of the engine's text (cp932, CR LF line ends). A piece may end anywhere: a CR
  // or a lead byte at its end waits for the byte behind it.
  void Put(std::string_view piece);
  // The text has ended: what waited goes out.
  void Finish();

 private:
  void PutSlice(std::string_view piece);
  void Convert(std::string_view complete);

  std::string_view lineEnd_;
  CliText& text_;
  CliWrite write_;
  std::string held_, joined_, lines_;
};

}  // namespace qb
