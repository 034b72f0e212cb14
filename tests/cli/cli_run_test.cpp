#include "cli/cli_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The step of indent-sql shows which value it ran with; keys match in any letter case.
TEST(RunCli, SetValuesAreTakenAsGivenAndLaterOnesWin) {
  struct Case {
    std::vector<std::string> sets;
    const char* want;
  } cases[] = {
      {{}, "SELECT \r\n    a \r\nFROM \r\n    t "},
      {{"IndentCnt=5", "INDENTCNT=2"}, "SELECT \r\n  a \r\nFROM \r\n  t "},
      {{"IndentCnt=2", "indentcnt=-3"}, "SELECT \r\na \r\nFROM \r\nt "},  // none at -3
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"indent-sql"};
    for (const std::string& set : c.sets) args.insert(args.end(), {"--set", set});
    std::string out, err;
    EXPECT_EQ(RunCli(args, "select a from t", out, err), 0) << err;
    EXPECT_EQ(out, c.want) << testing::PrintToString(c.sets);
  }
}

TEST(RunCli, HelpPrintsUsage) {
  std::string out, err;
  EXPECT_EQ(RunCli({"--help"}, "", out, err), 0);
  EXPECT_NE(out.find("usage:"), std::string::npos);
}

}  // namespace
}  // namespace qb
