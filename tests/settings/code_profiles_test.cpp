// Choosing and editing code profiles, and their life in the settings file: an older file, a file
// an older version saved over, a hand-edited section.
#include <gtest/gtest.h>

#include <random>

#include "settings/profile_choice.h"
#include "settings/settings_file.h"

namespace qb {
namespace {

std::vector<std::string> Names(const TypIni& ini) {
  std::vector<std::string> names;
  for (const CodeProfile& p : ini.Profiles) names.push_back(p.Name);
  return names;
}

TEST(CodeProfiles, ShippedListAndDefaults) {
  TypIni ini;
  EXPECT_EQ(Names(ini),
            (std::vector<std::string>{"VB.NET/VBA", "C#", "Java", "JavaScript/TypeScript", "PHP",
                                      "Python", "Delphi/Pascal", "C++"}));
  // A first run's values are the VB.NET/VBA profile.
  EXPECT_EQ(CurrentProfile(ini), ShippedProfiles().front());
}

TEST(CodeProfiles, SelectKeepsTheValuesOfTheProfileLeft) {
  TypIni ini;
  ini.Hensu = "MySQL";
  ASSERT_TRUE(SelectProfile(ini, "c#"));  // letter case aside
  EXPECT_EQ(ini.Profile, "C#");
  EXPECT_EQ(ini.Hensu, "sql");
  EXPECT_EQ(ini.Last, ";");
  EXPECT_EQ(ini.Escape, EscapeStyle::Backslash);
  ASSERT_TRUE(SelectProfile(ini, "VB.NET/VBA"));
  EXPECT_EQ(ini.Hensu, "MySQL");
  EXPECT_FALSE(SelectProfile(ini, "COBOL"));
  EXPECT_EQ(ini.Profile, "VB.NET/VBA");
}

TEST(CodeProfiles, AddRenameDelete) {
  TypIni ini;
  ini.Hensu = "q";
  ASSERT_FALSE(AddProfile(ini, "  Mine  "));
  EXPECT_EQ(ini.Profile, "Mine");
  EXPECT_EQ(ini.Profiles.back().Hensu, "q");  // a copy of the values it started from
  EXPECT_TRUE(AddProfile(ini, "mine"));       // the names differ only in case
  EXPECT_TRUE(AddProfile(ini, " "));
  EXPECT_TRUE(AddProfile(ini, "a\r\nb"));
  EXPECT_TRUE(RenameProfile(ini, "java"));
  ASSERT_FALSE(RenameProfile(ini, "MINE"));  // its own name in other case is fine
  ASSERT_FALSE(RenameProfile(ini, "Ours"));
  EXPECT_EQ(ini.Profile, "Ours");
  EXPECT_EQ(ini.Profiles.size(), 9u);
  ini.Hensu = "changed";
  ASSERT_FALSE(DeleteProfile(ini));  // the last one: the one before it becomes current
  EXPECT_EQ(ini.Profile, "C++");
  EXPECT_EQ(ini.Hensu, "sql");
  ASSERT_TRUE(SelectProfile(ini, "C#"));
  ASSERT_FALSE(DeleteProfile(ini));  // the one after it becomes current
  EXPECT_EQ(ini.Profile, "Java");
  while (ini.Profiles.size() > 1) ASSERT_FALSE(DeleteProfile(ini));
  EXPECT_TRUE(DeleteProfile(ini));
  EXPECT_EQ(ini.Profiles.size(), 1u);
}

TEST(CodeProfiles, OlderFileIsVbWithItsOwnValuesAndNoEscapes) {
  SettingsContent c =
      ParseSettings("[SQL]\r\nHensu=S\r\nKugiri='\r\n[Other]\r\nBeforePlusCnt=2\r\n");
  EXPECT_EQ(c.ini.Profile, "VB.NET/VBA");
  EXPECT_EQ(c.ini.Escape, EscapeStyle::None);
  EXPECT_EQ(c.ini.Profiles.size(), ShippedProfiles().size());
  const CodeProfile& vb = c.ini.Profiles.front();
  EXPECT_EQ(vb.Hensu, "S");
  EXPECT_EQ(vb.Kugiri, "'");
  EXPECT_EQ(vb.BeforePlusCnt, 2);
  EXPECT_EQ(vb.Escape, EscapeStyle::None);
  // No file, or one without section SQL: the shipped defaults.
  EXPECT_EQ(ParseSettings("").ini, TypIni());
  EXPECT_EQ(ParseSettings("[Fixed]\r\nCount=0\r\n").ini.Escape, EscapeStyle::Doubled);
}

TEST(CodeProfiles, SavedAndLoadedBack) {
  TypIni ini;
  ASSERT_TRUE(SelectProfile(ini, "PHP"));
  ini.Hensu = "$q";  // an edit of the current profile
  ASSERT_FALSE(AddProfile(ini, "表 Mine"));
  ini.Escape = EscapeStyle::None;
  ini.Last = "; // end";
  std::string file = FormatSettings("", ini, {});
  SettingsContent back = ParseSettings(file);
  EXPECT_EQ(back.ini.Profile, "表 Mine");
  EXPECT_EQ(back.ini.Last, "; // end");
  EXPECT_EQ(back.ini.Escape, EscapeStyle::None);
  EXPECT_EQ(back.ini.Profiles, ProfilesWithCurrent(ini));
  EXPECT_EQ(FindProfile(back.ini.Profiles, "php")->Hensu, "$q");
  EXPECT_EQ(FormatSettings(file, back.ini, {}), file);
}

TEST(CodeProfiles, FileThatAnOlderVersionSavedOver) {
  TypIni ini;
  ASSERT_TRUE(SelectProfile(ini, "Python"));
  std::string file = FormatSettings("", ini, {});
  // The older version moves Profiles to the front as a foreign section, writes its own SQL
  // values (edited by its user) and drops Escape.
  size_t profiles = file.find("[Profiles]");
  std::string older = file.substr(profiles) + file.substr(0, profiles);
  older.replace(older.find("\r\nHensu=sql"), 11, "\r\nHensu=py_sql");
  older.erase(older.find("Escape=Backslash\r\n\r\n[Fixed]"), 18);
  SettingsContent back = ParseSettings(older);
  EXPECT_EQ(back.ini.Profile, "Python");
  EXPECT_EQ(back.ini.Hensu, "py_sql");                 // the SQL values win
  EXPECT_EQ(back.ini.Escape, EscapeStyle::Backslash);  // the stored entry's style
  EXPECT_EQ(FindProfile(back.ini.Profiles, "python")->Hensu, "py_sql");
}

TEST(CodeProfiles, HandEditedSection) {
  SettingsContent c = ParseSettings(
      "[Profiles]\r\nCurrent=Gone\r\nCount=4\r\n"
      "1Name=A\r\n1Escape=backslash\r\n1BeforePlusCnt=x\r\n1Hensu=first\r\n1Hensu=second\r\n"
      "2Hensu=nameless\r\n3Name=a\r\n4Name=B\r\n4Escape=Sideways\r\n5Name=Beyond count\r\n"
      "99999999999Name=Huge\r\n[SQL]\r\nHensu=cur\r\nEscape=Doubled\r\n");
  // A, B (3 repeats A, 2 has no name, 5 is past Count), then the current one that was missing.
  EXPECT_EQ(Names(c.ini), (std::vector<std::string>{"A", "B", "Gone"}));
  EXPECT_EQ(c.ini.Profiles[0].Escape, EscapeStyle::Backslash);
  EXPECT_EQ(c.ini.Profiles[0].Hensu, "first");
  EXPECT_EQ(c.ini.Profiles[0].BeforePlusCnt, 4);
  EXPECT_EQ(c.ini.Profiles[1].Escape, EscapeStyle::Doubled);  // unreadable: the default
  EXPECT_EQ(c.ini.Profiles[2].Hensu, "cur");
  // Without section SQL the current values are the stored entry's.
  TypIni only =
      ParseSettings("[Profiles]\r\nCurrent=b\r\nCount=1\r\n1Name=B\r\n1Hensu=bee\r\n").ini;
  EXPECT_EQ(only.Profile, "B");
  EXPECT_EQ(only.Hensu, "bee");
  // A section holding no profile at all gives the shipped ones.
  EXPECT_EQ(ParseSettings("[Profiles]\r\nCount=-3\r\n").ini.Profiles, ShippedProfiles());
}

// Load, save, load over generated profile lists: the second load sees what the first one did, and
// every profile with a usable name survives with its values.
TEST(CodeProfiles, GeneratedListsRoundTrip) {
  const std::string_view pieces[] = {"a", "Z",  " ",        "=",        "[x]", ";",     "\"",
                                     "'", "\\", "\x95\x5c", "\x81\x40", "$",   "1Name", "\t"};
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    std::mt19937 rng(seed);
    auto text = [&] {
      SjisString t;
      for (int n = static_cast<int>(rng() % 5); n > 0; --n) t += pieces[rng() % std::size(pieces)];
      return t;
    };
    TypIni ini;
    for (int n = static_cast<int>(rng() % 6); n > 0; --n) {
      CodeProfile p;
      p.Name = "P" + std::to_string(n) + text();
      p.Hensu = text();
      p.Last = text();
      p.Kugiri = text();
      p.PlusLastSpace = rng() % 2 == 0;
      p.BeforePlusCnt = static_cast<int32_t>(rng() % 9) - 2;
      p.Escape = static_cast<EscapeStyle>(rng() % 3);
      ini.Profiles.push_back(p);
    }
    ASSERT_TRUE(SelectProfile(ini, ini.Profiles[rng() % ini.Profiles.size()].Name));
    std::string file1 = FormatSettings("", ini, {});
    TypIni first = ParseSettings(file1).ini;
    std::string file2 = FormatSettings(file1, first, {});
    ASSERT_EQ(ParseSettings(file2).ini, first) << "seed " << seed;
    ASSERT_EQ(first.Profiles.size(), ini.Profiles.size()) << "seed " << seed;
    EXPECT_EQ(first.Profile, Trim(ini.Profile)) << "seed " << seed;
    for (size_t i = 0; i < ini.Profiles.size(); ++i) {
      EXPECT_EQ(first.Profiles[i].Name, Trim(ini.Profiles[i].Name)) << "seed " << seed;
      EXPECT_EQ(first.Profiles[i].Escape, ini.Profiles[i].Escape) << "seed " << seed;
      EXPECT_EQ(first.Profiles[i].BeforePlusCnt, ini.Profiles[i].BeforePlusCnt) << "seed " << seed;
      EXPECT_EQ(first.Profiles[i].Hensu, Trim(ini.Profiles[i].Hensu)) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace qb
