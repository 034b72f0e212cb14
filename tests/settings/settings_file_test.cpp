#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "settings/multi_line_value.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/sjis_text.h"
#include "text/quillbox_error.h"

namespace qb {
namespace {

using test::MemorySettingsStore;
using test::Sjis;

const char kDefaultFile[] =
    "[SQL]\r\nHensu=StrSQL\r\nDainyu==\r\nKugiri=\"\r\nRenketsu=+\r\nLast=\r\nPlusLastSpace=0\r\n"
    "FirstLineNull=1\r\nAutoKaigyo=1\r\nKyoseiKaigyo=0\r\nToUpper=1\r\nAddSpaceAS=1\r\n"
    "LastKanma=1\r\nIndentCnt=4\r\nMaxKetasuAS=80\r\nEscape=Doubled\r\n\r\n"
    "[Fixed]\r\nDirectOutput=0\r\nOutputKeyCode=1\r\nRestoreClipboard=0\r\nCount=0\r\n\r\n"
    "[Replace]\r\nSearch=\r\nReplace=\r\nKubetsu=0\r\n\r\n"
    "[HotKey]\r\nRightClick=\r\nTeikeiMenu=Ctrl+Alt+P\r\n\r\n"
    "[Other]\r\nComment='\r\nChange==\r\nPos='\r\nPos2=\r\nCommentBefore=1\r\nCommentAfter=0\r\n"
    "BeforePlusCnt=4\r\n\r\n"
    // The shipped profiles follow (their own tests check them).
    "[Profiles]\r\nCurrent=VB.NET/VBA\r\nCount=8\r\n1Name=VB.NET/VBA\r\n";

class SettingsFileTest : public ::testing::Test {
 protected:
  TypIni ini;
  std::vector<TypFixed> items;
  const FilePath exe_ = PathFromUtf8("dir/quillbox.exe");
  const FilePath ini_ = PathFromUtf8("dir/quillbox.ini");
  MemorySettingsStore store_;
};

TEST_F(SettingsFileTest, FirstRunWritesEveryDefault) {
  ini.Hensu = "stale";
  items.push_back({"x", "", 0, false});
  LoadSettings(store_, exe_, ini, items);
  EXPECT_EQ(ini, TypIni());
  EXPECT_TRUE(items.empty());
  ASSERT_EQ(store_.files.count(ini_), 1u);
  EXPECT_EQ(store_.files[ini_].substr(0, sizeof kDefaultFile - 1), kDefaultFile);
  // A second load finds the file and writes nothing.
  LoadSettings(store_, exe_, ini, items);
  EXPECT_EQ(store_.writes, 1);
}

TEST_F(SettingsFileTest, ValuesOfEachKind) {
  struct Case {
    const char* line;
    const char* section;
    bool TypIni::*boolField;
    int32_t TypIni::*intField;
    int32_t expected;
  };
  const Case cases[] = {
      {"FirstLineNull=true", "SQL", &TypIni::FirstLineNull, nullptr, 1},  // not a number: default
      {"FirstLineNull=2", "SQL", &TypIni::FirstLineNull, nullptr, 1},
      {"FirstLineNull=0", "SQL", &TypIni::FirstLineNull, nullptr, 0},
      {"PlusLastSpace=-1", "SQL", &TypIni::PlusLastSpace, nullptr, 1},
      {"PlusLastSpace=$0", "SQL", &TypIni::PlusLastSpace, nullptr, 0},
      {"KyoseiKaigyo=", "SQL", &TypIni::KyoseiKaigyo, nullptr, 0},
      {"IndentCnt=0x10", "SQL", nullptr, &TypIni::IndentCnt, 16},
      {"IndentCnt=$1f", "SQL", nullptr, &TypIni::IndentCnt, 31},
      {"IndentCnt=-X10", "SQL", nullptr, &TypIni::IndentCnt, -16},
      {"IndentCnt=0xFFFFFFFF", "SQL", nullptr, &TypIni::IndentCnt, -1},
      {"IndentCnt=0x000000010", "SQL", nullptr, &TypIni::IndentCnt, 16},  // leading zeros
      {"IndentCnt=0x100000000", "SQL", nullptr, &TypIni::IndentCnt, 4},   // nine digits
      {"IndentCnt=0x", "SQL", nullptr, &TypIni::IndentCnt, 4},
      {"IndentCnt=abc", "SQL", nullptr, &TypIni::IndentCnt, 4},
      {"IndentCnt=12abc", "SQL", nullptr, &TypIni::IndentCnt, 4},
      {"IndentCnt=", "SQL", nullptr, &TypIni::IndentCnt, 4},
      {"IndentCnt=+7", "SQL", nullptr, &TypIni::IndentCnt, 7},
      {"IndentCnt=2147483647", "SQL", nullptr, &TypIni::IndentCnt, 2147483647},
      {"IndentCnt=-2147483648", "SQL", nullptr, &TypIni::IndentCnt, -2147483647 - 1},
      {"IndentCnt=2147483648", "SQL", nullptr, &TypIni::IndentCnt, 4},
      {"MaxKetasuAS= 12 ", "SQL", nullptr, &TypIni::MaxKetasuAS, 12},
      {"OutputKeyCode=3", "Fixed", nullptr, &TypIni::OutputKeyCode, 3},
      {"Kubetsu=1", "Replace", &TypIni::Kubetsu, nullptr, 1},
      {"BeforePlusCnt=-5", "Other", nullptr, &TypIni::BeforePlusCnt, -5},
  };
  for (const Case& c : cases) {
    std::string file = std::string("[") + c.section + "]\r\n" + c.line + "\r\n";
    TypIni ini = ParseSettings(file).ini;
    int32_t got = c.boolField ? (ini.*c.boolField ? 1 : 0) : ini.*c.intField;
    EXPECT_EQ(got, c.expected) << c.line;
  }
}

TEST_F(SettingsFileTest, EmptyValueIsNotAnAbsentKey) {
  TypIni ini = ParseSettings("[HotKey]\r\nTeikeiMenu=\r\n[SQL]\r\nHensu=\r\n").ini;
  EXPECT_EQ(ini.TeikeiMenu, "");
  EXPECT_EQ(ini.Hensu, "");
  EXPECT_EQ(ini.RightClick, "");
  ini = ParseSettings("[HotKey]\r\nRightClick=Ctrl+Q\r\n").ini;
  EXPECT_EQ(ini.TeikeiMenu, "Ctrl+Alt+P");
  EXPECT_EQ(ini.RightClick, "Ctrl+Q");
}

TEST_F(SettingsFileTest, ReadingRules) {
  const std::string file =
      "Hensu=before any section\r\n"
      "[ sql ]\n"
      "  hensu  =  My Var  \r"
      "; Dainyu=comment\r\n"
      "Dainyu\r\n"  // no "=": never matches
      "\r\n"
      "\tKUGIRI=a=b\r\n"
      "Comment=belongs to SQL, not Other\r\n"
      "[OTHER]\r\n"
      "comment= //\r\n"
      "[Replace]\r\n"
      "Search=" +
      Sjis("ソ") + "\r\n";  // ソ ends in a backslash-like trail byte
  TypIni ini = ParseSettings(file).ini;
  EXPECT_EQ(ini.Hensu, "My Var");
  EXPECT_EQ(ini.Dainyu, "=");
  EXPECT_EQ(ini.Kugiri, "a=b");
  EXPECT_EQ(ini.Comment, "//");
  EXPECT_EQ(ini.Search, Sjis("ソ"));
}

TEST_F(SettingsFileTest, RepeatedSectionsAndKeysFirstWins) {
  TypIni ini = ParseSettings(
                   "[SQL]\r\nHensu=first\r\nHensu=second\r\n[Other]\r\n[sql]\r\nHensu=third\r\n"
                   "Dainyu=:=\r\n[Fixed]\r\nCount=1\r\n1T=a\r\n[Fixed]\r\ncount=5\r\n1t=b\r\n")
                   .ini;
  EXPECT_EQ(ini.Hensu, "first");
  EXPECT_EQ(ini.Dainyu, ":=");  // a key found only in the repeated section is read
  SettingsContent c = ParseSettings("[Fixed]\r\nCount=1\r\n1T=a\r\n[Fixed]\r\ncount=5\r\n1t=b\r\n");
  ASSERT_EQ(c.items.size(), 1u);
  EXPECT_EQ(c.items[0].Title, "a");
}

TEST_F(SettingsFileTest, PhraseListKeys) {
  SettingsContent c = ParseSettings(
      "[Fixed]\r\nCount=3\r\n1T=SQL\r\n1D=\r\n1L=0\r\n1C=1\r\n2T=SELECT\r\n"
      "2D=SELECT *$RETURN$  FROM T "
      "$RETURN$\r\n2L=1\r\n2C=0\r\n3T=-\r\n3D=kept\r\n3L=0\r\n3C=0\r\n");
  ASSERT_EQ(c.items.size(), 3u);
  EXPECT_EQ(c.items[0], (TypFixed{"SQL", "", 0, true}));
  EXPECT_EQ(c.items[1], (TypFixed{"SELECT", "SELECT *\r\n  FROM T \r\n", 1, false}));
  EXPECT_EQ(c.items[2], (TypFixed{"-", "kept", 0, false}));
}

TEST_F(SettingsFileTest, CountAgainstTheItemsPresent) {
  struct Case {
    const char* file;
    std::vector<SjisString> titles;
  };
  const Case cases[] = {
      {"Count=2\r\n1T=a\r\n", {"a", ""}},  // a missing item is an empty one
      {"Count=3\r\n2T=b\r\n3T=c\r\n", {"", "b", "c"}},
      {"Count=1\r\n", {""}},
      {"Count=3\r\n1T=a\r\n", {"a", "", ""}},
      {"Count=-4\r\n1T=a\r\n", {}},
      {"Count=x\r\n1T=a\r\n", {}},
      {"1T=a\r\n", {}},
      {"Count=1\r\n1T=a\r\n2T=b\r\n", {"a"}},  // items above Count are ignored
      {"Count=2000000000\r\n1T=a\r\n2T=b\r\n", {"a", "b"}},
      {"Count=2147483647\r\n1T=a\r\n2147483647T=z\r\n", {"a", "z"}},
      {"Count=2000000000\r\n", {}},
      {"Count=2000000000\r\n1T=a\r\n4T=d\r\n", {"a", "", "", "d"}},
      {"Count=2000000000\r\n1T=a\r\n70000T=z\r\n", {"a", "z"}},
      {"Count=70000\r\n1T=a\r\n69999T=y\r\n70001T=z\r\n", {"a", "y"}},
      // Malformed item keys are no items.
      {"Count=4\r\n01T=x\r\n1TT=x\r\n-1T=x\r\n1X=x\r\nT=x\r\n2T=b\r\n", {"", "b", "", ""}},
  };
  for (const Case& c : cases) {
    std::vector<TypFixed> items = ParseSettings(std::string("[Fixed]\r\n") + c.file).items;
    std::vector<SjisString> titles;
    for (const auto& item : items) titles.push_back(item.Title);
    EXPECT_EQ(titles, c.titles) << c.file;
    for (const auto& item : items) {
      if (item.Title.empty()) {
        EXPECT_EQ(item, TypFixed{}) << c.file;
      }
    }
  }
  // The edge of the exact range.
  EXPECT_EQ(ParseSettings("[Fixed]\r\nCount=65535\r\n").items.size(), 65535u);
  EXPECT_EQ(ParseSettings("[Fixed]\r\nCount=65536\r\n2T=b\r\n").items.size(), 2u);
}

TEST_F(SettingsFileTest, ImpossibleLevelsAreRepaired) {
  std::vector<TypFixed> items =
      ParseSettings("[Fixed]\r\nCount=4\r\n1L=3\r\n2L=-2\r\n3L=5\r\n3C=1\r\n4L=x\r\n1C=0\r\n")
          .items;
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].Level, 0);
  EXPECT_EQ(items[1].Level, 0);
  EXPECT_EQ(items[2].Level, 1);
  EXPECT_EQ(items[3].Level, 0);
  EXPECT_TRUE(items[1].HasChildren);
  EXPECT_FALSE(items[2].HasChildren);
}

TEST_F(SettingsFileTest, SaveKeepsForeignSectionsInFront) {
  const std::string existing =
      "top=dropped\r\n"
      "[SQL]\r\nHensu=old\r\nUnknownKey=dropped\r\n"
      "[Mine]\r\n  a = 1 \r\n; comment\r\n\r\nloose line\r\n"
      "[fixed]\r\n1T=dropped\r\n"
      "[Mine]\r\nb=2\r\n"
      "[Zeta]";
  ini.Hensu = "new";
  std::string out = FormatSettings(existing, ini, {});
  const std::string front =
      "[Mine]\r\na=1\r\nloose line\r\n\r\n[Mine]\r\nb=2\r\n\r\n[Zeta]\r\n\r\n";
  ASSERT_EQ(out.substr(0, front.size()), front);
  std::string ours = out.substr(front.size());
  EXPECT_EQ(ours.find("dropped"), std::string::npos);
  EXPECT_EQ(ours.find("[SQL]\r\nHensu=new\r\n"), 0u);
  // The program's sections appear exactly once, whatever the old file repeated.
  EXPECT_EQ(ours.find("[Fixed]"), ours.rfind("[Fixed]"));
}

TEST_F(SettingsFileTest, SaveWritesThePhraseList) {
  items = {{"SQL", "", 0, true}, {"SELECT", "SELECT *\r\nFROM", 1, false}, {"-", "", 0, false}};
  SaveSettings(store_, exe_, ini, items);
  const std::string& file = store_.files[ini_];
  EXPECT_NE(file.find("[Fixed]\r\nDirectOutput=0\r\nOutputKeyCode=1\r\nRestoreClipboard=0\r\nCount="
                      "3\r\n1T=SQL\r\n1D=\r\n"
                      "1L=0\r\n1C=1\r\n2T=SELECT\r\n2D=SELECT *$RETURN$FROM\r\n2L=1\r\n2C=0\r\n"
                      "3T=-\r\n3D=\r\n3L=0\r\n3C=0\r\n\r\n[Replace]"),
            std::string::npos);
  std::vector<TypFixed> saved = items;
  items.clear();
  LoadSettings(store_, exe_, ini, items);
  EXPECT_EQ(items, saved);
}

TEST_F(SettingsFileTest, SingleLineValuesCannotBreakTheFile) {
  ini.Search = "a\r\nTeikeiMenu=\r\n[Fixed]\r\nCount=9";
  std::string file = FormatSettings("", ini, {});
  TypIni back = ParseSettings(file).ini;
  EXPECT_EQ(back.TeikeiMenu, "Ctrl+Alt+P");
  EXPECT_EQ(back.Search, "aTeikeiMenu=[Fixed]Count=9");
  EXPECT_TRUE(ParseSettings(file).items.empty());
}

TEST(MultiLineValue, EveryTextComesBackAsSaved) {
  const SjisString texts[] = {
      "",
      "a\r\nb",
      "a\rb\nc\n\r",
      "$RETURN$",
      "$$RETURN$$",
      "$CR\r",
      "$LF\n$DOLLAR$",
      "x$DOLLAR",
      "$RETURN",
      "$Count $Row $LIMIT",  // a "$" before a name is escaped only when it has to be
      "\x83\x5c$RETURN$\x83\x5c",
      "\r\n\r\n",
  };
  for (const SjisString& text : texts) {
    SjisString stored = EncodeMultiLine(text);
    EXPECT_EQ(stored.find_first_of("\r\n"), SjisString::npos) << text;
    EXPECT_EQ(DecodeMultiLine(stored), text) << text;
  }
  EXPECT_EQ(EncodeMultiLine("$Count $Row"), "$Count $Row");
  EXPECT_EQ(EncodeMultiLine("a\r\nb"), "a$RETURN$b");
}

TEST(MultiLineValue, OlderFilesReadAsBefore) {
  // What an earlier writer produced: CR LF as "$RETURN$", everything else as it stood.
  EXPECT_EQ(DecodeMultiLine("if x$RETURN$  y$RETURN$"), "if x\r\n  y\r\n");
  EXPECT_EQ(DecodeMultiLine("^abc$$RETURN$$x $ $R$"), "^abc$\r\n$x $ $R$");
  EXPECT_EQ(DecodeMultiLine("$return$"), "$return$");  // case matters
}

TEST_F(SettingsFileTest, UnreadableFileLeavesMemoryAsItWas) {
  store_.files[ini_] = "[SQL]\r\nHensu=X\r\n";
  store_.failReads = true;
  ini.Hensu = "mine";
  try {
    LoadSettings(store_, exe_, ini, items);
    FAIL() << "no error";
  } catch (const QuillboxError& e) {
    EXPECT_EQ(std::string(e.what()), "ファイル dir/quillbox.ini は開けません");
  }
  EXPECT_EQ(ini.Hensu, "mine");
  // Saving over a file that cannot be read would lose its foreign sections: refused as well.
  EXPECT_THROW(SaveSettings(store_, exe_, ini, items), QuillboxError);
  EXPECT_EQ(store_.writes, 0);
}

TEST_F(SettingsFileTest, FailedWriteReportsAndKeepsTheOldFile) {
  store_.files[ini_] = "[Keep]\r\nk=v\r\n";
  store_.failWrites = true;
  try {
    SaveSettings(store_, exe_, ini, items);
    FAIL() << "no error";
  } catch (const QuillboxError& e) {
    EXPECT_NE(std::string(e.what()).find("を作成できません"), std::string::npos);
  }
  EXPECT_EQ(store_.files[ini_], "[Keep]\r\nk=v\r\n");
  // A first run whose save fails has loaded the defaults and reports the error.
  store_.files.clear();
  ini.Hensu = "x";
  EXPECT_THROW(LoadSettings(store_, exe_, ini, items), QuillboxError);
  EXPECT_EQ(ini, TypIni());
}

TEST(SettingsFileJunk, BinaryAndHugeInputGiveDefaults) {
  std::string junk;
  uint32_t state = 12345;
  for (int i = 0; i < 300000; ++i) {
    state = state * 1103515245u + 12345u;
    junk += static_cast<char>(state >> 24);
  }
  std::string file = std::string("[SQL]\r\nHensu=a\0b\r\n", 18) + junk +
                     "\r\n[Fixed]\r\nCount=1\r\n1T=" + std::string(1 << 20, 'x') + "\r\n";
  SettingsContent c = ParseSettings(file);
  EXPECT_EQ(c.ini.Hensu, std::string("a\0b", 3));
  ASSERT_EQ(c.items.size(), 1u);
  EXPECT_EQ(c.items[0].Title.size(), 1u << 20);
  // Whatever junk holds, the result saves and reads back to itself.
  SettingsContent junkOnly = ParseSettings(junk);
  std::string saved = FormatSettings(junk, junkOnly.ini, junkOnly.items);
  SettingsContent again = ParseSettings(saved);
  EXPECT_EQ(again.ini, junkOnly.ini);
  EXPECT_EQ(again.items, junkOnly.items);
  EXPECT_EQ(FormatSettings(saved, again.ini, again.items), saved);
}

TEST(PortableSettingsStore, ReplacesTheFileWhole) {
  namespace fs = std::filesystem;
  fs::path dir =
      fs::temp_directory_path() /
      ("quillbox-store-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       "-" + std::to_string(reinterpret_cast<uintptr_t>(&dir)));
  fs::remove_all(dir);
  fs::create_directories(dir);
  PortableSettingsStore store;
  fs::path exe = dir / "q.exe";
  fs::path file = SettingsFilePath(exe.native());
  EXPECT_FALSE(store.Exists(file));
  EXPECT_FALSE(store.ReadAll(file).has_value());
  ASSERT_TRUE(store.ReplaceAll(file, "one"));
  ASSERT_TRUE(store.ReplaceAll(file, std::string("two\0\xff", 5)));
  EXPECT_EQ(store.ReadAll(file), std::string("two\0\xff", 5));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  // A folder in the file's place cannot be read, nor replaced.
  fs::path blocked = dir / "blocked.ini";
  fs::create_directory(blocked);
  EXPECT_TRUE(store.Exists(blocked));
  EXPECT_FALSE(store.ReadAll(blocked).has_value());
  TypIni ini;
  std::vector<TypFixed> items;
  EXPECT_THROW(LoadSettings(store, dir / "blocked.exe", ini, items), QuillboxError);
  // A folder that does not exist cannot take the file.
  EXPECT_FALSE(store.ReplaceAll(dir / "missing" / "q.ini", "x"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace qb
