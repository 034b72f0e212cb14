#include "cli/cli_output.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/cli_line_ends.h"
#include "cli/cli_run.h"
#include "cli/standard_streams.h"

namespace qb {
namespace {

// The hard places of the output: CR LF, lone CR and LF, Japanese (亜 has a trail byte that could
// lead), single-byte katakana, a lead byte before a CR, and a lone lead byte at the very end.
const std::string kText =
    "a\r\n\x95\x5c\r\x82\xa0\n\xb1\r\n\x81\r\nx\r\r\n\x82\xa0\x82\xa2\r\n"
    "\x88\x9f\x88\x9f\x88\x9f\r\n\xfc\xfc\xfc\n\x88";

std::string Whole(CliEncoding encoding, std::string_view lineEnd) {
  std::string text = kText;
  ConvertCrLf(text, lineEnd);
  return CliText(encoding).Out(std::move(text));
}

std::string InPieces(CliEncoding encoding, std::string_view lineEnd, size_t cut1, size_t cut2) {
  CliText text(encoding);
  std::string out;
  CliOutput output(lineEnd, text, [&out](std::string_view bytes) { out += bytes; });
  const std::string_view all = kText;
  output.Put(all.substr(0, cut1));
  output.Put(all.substr(cut1, cut2 - cut1));
  output.Put(all.substr(cut2));
  output.Finish();
  return out;
}

// Pieces cut anywhere, a character or a CR LF in half included, give what the whole text gives.
TEST(CliOutput, PiecesCutAnywhereGiveTheWholeTextsBytes) {
  for (CliEncoding encoding : {CliEncoding::Utf8, CliEncoding::Cp932}) {
    for (std::string_view lineEnd : {"\r\n", "\n", "\r"}) {
      const std::string want = Whole(encoding, lineEnd);
      for (size_t cut1 = 0; cut1 <= kText.size(); ++cut1) {
        for (size_t cut2 = cut1; cut2 <= kText.size(); ++cut2) {
          ASSERT_EQ(InPieces(encoding, lineEnd, cut1, cut2), want)
              << static_cast<int>(encoding) << " " << lineEnd.size() << " " << cut1 << " " << cut2;
        }
      }
    }
  }
}

// A whole result handed on at once is converted in slices, cut wherever they fall.
TEST(CliOutput, ALargePieceGivesTheWholeTextsBytes) {
  std::string large;
  while (large.size() < (size_t{200} << 10)) large += kText.substr(0, kText.size() - 1) + "b";
  for (std::string_view lineEnd : {"\r\n", "\n"}) {
    std::string want = large;
    ConvertCrLf(want, lineEnd);
    CliText text(CliEncoding::Utf8);
    want = text.Out(std::move(want));
    std::string out;
    CliOutput output(lineEnd, text, [&out](std::string_view bytes) { out += bytes; });
    output.Put(large);
    output.Finish();
    EXPECT_EQ(out, want) << lineEnd.size();
  }
}

// A write that fails stops the operation with its error instead of a success.
TEST(CliOutput, AFailedWriteEndsTheRun) {
  std::string input;
  for (int i = 0; i < 20000; ++i) input += "a = 1\r\nbb = 2\r\n";
  std::string err;
  int writes = 0;
  auto failing = [&writes](std::string_view) {
    if (++writes == 2) throw StreamError("cannot write standard output: No space left on device");
  };
  EXPECT_THROW(RunCli({"pos-align", "--set", "Pos=="}, input, failing, err), StreamError);
  EXPECT_EQ(writes, 2);
}

}  // namespace
}  // namespace qb
