#include "text/text_sink.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace qb {
namespace {

// The same writes into a collecting sink and a streaming one: the pieces handed on join to the
// collected text, none is empty, and only a single large write passes a chunk's size.
TEST(TextSink, StreamedPiecesJoinToWhatIsCollected) {
  std::mt19937 random(7);
  const std::string big(3 * TextSink::kChunkBytes + 5, 'b');
  std::string collected;
  std::vector<std::string> pieces;
  TextSink collect(collected);
  TextSink stream([&pieces](std::string_view piece) { pieces.emplace_back(piece); });
  for (int i = 0; i < 20000; ++i) {
    for (TextSink* sink : {&collect, &stream}) {
      random.seed(static_cast<unsigned>(i));
      switch (random() % 5) {
        case 0:
          sink->append(std::string_view(big).substr(0, random() % 100));
          break;
        case 1:
          sink->append(random() % 100 == 0 ? big.size() : random() % 50, ' ');  // long fills too
          break;
        case 2:
          sink->push_back(static_cast<char>('a' + random() % 26));
          break;
        case 3:
          sink->append("\r\n");
          break;
        default:
          if (random() % 200 == 0) sink->append(std::string(big));
      }
    }
  }
  collect.Finish();
  stream.Finish();
  std::string joined;
  for (const std::string& piece : pieces) {
    EXPECT_FALSE(piece.empty());
    if (piece.size() > TextSink::kChunkBytes) {
      EXPECT_EQ(piece, big);
    }
    joined += piece;
  }
  EXPECT_EQ(joined, collected);
  EXPECT_EQ(stream.size(), collected.size());
  EXPECT_EQ(collect.size(), collected.size());
  EXPECT_GT(pieces.size(), 10u);
}

TEST(TextSink, AWholeResultIsMovedIntoAnEmptyCollectingSink) {
  std::string out;
  TextSink sink(out);
  std::string whole(1000, 'x');
  const char* bytes = whole.data();
  sink.append(std::move(whole));
  EXPECT_EQ(out.data(), bytes);
  sink.append("y");
  EXPECT_EQ(out, std::string(1000, 'x') + "y");
}

}  // namespace
}  // namespace qb
