#include "cli/cli_run.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(RunCli, UsageErrorsGiveOneLineAndStatusTwo) {
  std::string out, err;
  EXPECT_EQ(RunCli({}, "", out, err), 2);
  EXPECT_EQ(RunCli({"connect", "--set", "=1"}, "", out, err), 2);
  EXPECT_EQ(RunCli({"connect", "--ini"}, "", out, err), 2);
  EXPECT_EQ(RunCli({"connect", "--clip", "f"}, "", out, err), 2);
  EXPECT_EQ(err.find('\n'), err.size() - 1);
  EXPECT_TRUE(out.empty());
}

TEST(RunCli, SetValuesAreTakenAsGivenAndLaterOnesWin) {
  std::string out, err;
  EXPECT_EQ(RunCli({"connect", "--set", "IndentCnt=5", "--set", "INDENTCNT=-3"}, "a", out, err), 0)
      << err;
  EXPECT_EQ(out, "a");
}

TEST(RunCli, HelpPrintsUsage) {
  std::string out, err;
  EXPECT_EQ(RunCli({"--help"}, "", out, err), 0);
  EXPECT_NE(out.find("usage:"), std::string::npos);
}

}  // namespace
}  // namespace qb
