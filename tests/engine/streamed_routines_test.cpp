#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/operation_routines.h"
#include "settings/typ_ini.h"
#include "text/result_budget.h"
#include "text/text_sink.h"

namespace qb {
namespace {

// Several chunks of cp932 text: Japanese (a trail byte "=" or "\" included), every line end, a
// line comment, an escape, blank and indented lines, no line end at the very end.
std::string ChunksOfText() {
  const std::string lines[] = {
      "select a = 1, '\x95\x5c' as b -- note */\r\n",
      "    \r\n",
      "  x\x83\x3d = y = '\x8e\xa6' \\ z\n",
      "/* open\r",
      "close */ c = 'it''s'\r\n",
      "\x82\xa0\x82\xa2\x82\xa4;\r\n",
  };
  std::string text;
  for (size_t i = 0; text.size() < 5 * TextSink::kChunkBytes; ++i) text += lines[i % 6];
  return text + "end = 1";
}

// pieces counts what was handed on, even when the routine throws.
std::string Streamed(OperationCode code, std::string_view text, const TypIni& ini, size_t limit,
                     size_t& pieces) {
  std::string joined;
  TextSink sink([&](std::string_view piece) {
    joined += piece;
    ++pieces;
  });
  RunRoutine(code, text, ini, limit, sink);
  return joined;
}

TEST(StreamedRoutines, HandOnWhatTheyCollect) {
  const std::string text = ChunksOfText();
  TypIni withSecond;
  withSecond.Pos = "=";
  withSecond.Pos2 = "--";
  withSecond.BeforePlusCnt = 4;
  withSecond.CommentAfter = true;
  withSecond.Escape = EscapeStyle::Backslash;
  withSecond.LastKanma = true;
  withSecond.FirstLineNull = true;
  for (const TypIni& ini : {TypIni(), withSecond}) {
    for (int c = 0; c < kOperationCount; ++c) {
      const OperationCode code = static_cast<OperationCode>(c);
      const size_t limit = ResultLimitFor(text.size());
      size_t pieces = 0;
      EXPECT_EQ(Streamed(code, text, ini, limit, pieces), RunRoutine(code, text, ini, limit))
          << OperationInfoOf(code).cliName;
    }
  }
}

// The limit is checked before anything is handed on: a result too large gives nothing out.
TEST(StreamedRoutines, AResultPastTheLimitHandsOnNothing) {
  const std::string text = ChunksOfText();
  TypIni ini;
  ini.Pos = "=";
  for (OperationCode code : {OperationCode::PlusSQL, OperationCode::PosAlign,
                             OperationCode::PlusComment, OperationCode::IndentPlusSQL}) {
    size_t pieces = 0;
    EXPECT_THROW(Streamed(code, text, ini, text.size(), pieces), ResultTooLargeError)
        << OperationInfoOf(code).cliName;
    EXPECT_EQ(pieces, 0u) << OperationInfoOf(code).cliName;
  }
  // Just under the bound that plus-sql checks first, it still streams.
  size_t pieces = 0;
  const std::string whole = RunRoutine(OperationCode::PlusSQL, text, ini);
  EXPECT_EQ(Streamed(OperationCode::PlusSQL, text, ini, 4 * whole.size(), pieces), whole);
  EXPECT_GT(pieces, 1u);
}

}  // namespace
}  // namespace qb
