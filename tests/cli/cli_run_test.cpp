#include "cli/cli_run.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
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

// A leased input prints what the borrowed one does; the layouts let it go on the way (a UTF-8
// input that needs converting is kept: the conversion is what the layout reads), the line
// operations read it to the end.
TEST(RunCli, ALeasedInputPrintsTheSameAndTheLayoutsLetItGo) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    bool letGo;
  } cases[] = {
      {{"indent-sql"}, "select a from t; select b from u", true},
      {{"indent-plus-sql"}, "select a\nfrom t", true},
      {{"indent-sql", "--encoding", "utf-8"}, "select '\xe3\x81\x82' from t", false},
      {{"connect"}, "select a\nfrom t", false},
      {{"indent-sql", "--set", "IndentCnt=x"}, "select a", false},  // a usage error first
  };
  for (const Case& c : cases) {
    std::string want, wantErr;
    const int status = RunCli(c.args, c.input, want, wantErr);
    bool letGo = false;
    TextLease lease(c.input, [&] { letGo = true; });
    std::string out, err;
    EXPECT_EQ(RunCli(
                  c.args, lease, [&](std::string_view bytes) { out.append(bytes); }, err),
              status);
    SCOPED_TRACE(testing::PrintToString(c.args));
    if (status == 0) {
      EXPECT_EQ(out, want);
    }
    EXPECT_EQ(err, wantErr);
    EXPECT_EQ(letGo, c.letGo);
  }
}

// On a writable input, converted where it lies (stand-ins too): the layouts let the input go once
// joined, and its bytes are scrawled over then, as a freed buffer's may be; the line operations
// read it to the end. The output is that of a borrowed copy.
TEST(RunCli, AnInputConvertedInPlaceIsLetGoOnlyWhenTheLayoutReadsItThere) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    bool letGo;
  } cases[] = {
      {{"indent-sql"}, "select a from t; select b from u", true},
      {{"indent-sql", "--encoding", "utf-8"}, "select '\xe3\x81\x82' from t; select 1", true},
      {{"indent-plus-sql", "--encoding", "utf-8"}, "select '\xf0\x9f\x98\x80' from t", true},
      {{"plus-sql", "--encoding", "utf-8"}, "select '\xe3\x81\x82'\nfrom t", false},
      {{"connect"}, "select a\nfrom t", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::string want, wantErr;
    ASSERT_EQ(RunCli(c.args, c.input, want, wantErr), 0) << wantErr;
    std::string bytes = c.input;
    bool letGo = false;
    TextLease lease(bytes, [&] {
      letGo = true;
      bytes.assign(bytes.size(), 'X');
    });
    std::string out, err;
    EXPECT_EQ(RunCliInPlace(
                  c.args, lease, bytes.data(), [&](std::string_view b) { out.append(b); }, err),
              0);
    EXPECT_EQ(out, want);
    EXPECT_EQ(err, "");
    EXPECT_EQ(letGo, c.letGo);
  }
}

TEST(RunCli, HelpPrintsUsage) {
  std::string out, err;
  EXPECT_EQ(RunCli({"--help"}, "", out, err), 0);
  EXPECT_NE(out.find("usage:"), std::string::npos);
}

}  // namespace
}  // namespace qb
