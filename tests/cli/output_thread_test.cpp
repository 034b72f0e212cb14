#include "cli/output_thread.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace qb {
namespace {

// Pieces of every size, past a whole buffer too, come out joined in order, on another thread.
TEST(OutputThread, PutsEveryPieceInOrderOnAThreadOfItsOwn) {
  std::string want, got;
  std::thread::id putOn;
  {
    OutputThread thread([&](std::string_view piece) {
      putOn = std::this_thread::get_id();
      got += piece;
    });
    for (size_t i = 0; i < 300; ++i) {
      const std::string piece(i % 7 == 0 ? (i * 9973) % 700000 : i % 50,
                              static_cast<char>('a' + i % 26));
      want += piece;
      thread.Add(piece);
    }
    thread.Finish();
    EXPECT_EQ(got, want);
  }
  EXPECT_NE(putOn, std::this_thread::get_id());
}

// A failed put reaches the caller, from Add or Finish, and nothing behind it is put.
TEST(OutputThread, AFailedPutReachesTheCallerAndEndsTheOutput) {
  int puts = 0;
  OutputThread thread([&](std::string_view) {
    if (++puts == 3) throw std::runtime_error("disk full");
  });
  EXPECT_THROW(
      {
        for (int i = 0; i < 100; ++i) thread.Add(std::string(100000, 'x'));
        thread.Finish();
      },
      std::runtime_error);
  EXPECT_THROW(thread.Add("y"), std::runtime_error);
  EXPECT_EQ(puts, 3);
}

// Left without Finish (the routine failed), it still puts what it was given, as a routine that
// writes as it goes leaves that written.
TEST(OutputThread, PiecesGivenBeforeAnEarlyEndAreStillPut) {
  std::string got;
  {
    OutputThread thread([&](std::string_view piece) { got += piece; });
    thread.Add("abc");
    thread.Add(std::string(600000, 'd'));
  }
  EXPECT_EQ(got, "abc" + std::string(600000, 'd'));
}

}  // namespace
}  // namespace qb
