// Counts from a hostile settings file work as the end of their field's range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/operation_routines.h"
#include "engine/sql/sql_keywords.h"
#include "settings/setting_counts.h"
#include "settings/typ_ini.h"

namespace qb {
namespace {

constexpr int32_t kHuge = 2000000000;
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(ClampCount, KeepsTheFieldRange) {
  struct Case {
    int32_t value;
    CountRange range;
    int32_t want;
  };
  const Case cases[] = {
      {99, kIndentCntRange, 99},        {100, kIndentCntRange, 99},
      {kMax, kIndentCntRange, 99},      {-9, kIndentCntRange, -9},
      {-10, kIndentCntRange, -9},       {kMin, kIndentCntRange, -9},
      {0, kIndentCntRange, 0},          {999, kMaxKetasuASRange, 999},
      {1000, kMaxKetasuASRange, 999},   {kMin, kMaxKetasuASRange, -99},
      {kHuge, kBeforePlusCntRange, 99}, {-5, kBeforePlusCntRange, -5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampCount(c.value, c.range), c.want)
        << c.value << " in " << c.range.min << ".." << c.range.max;
  }
}

class CountSettingsTest : public ::testing::Test {
 protected:
  TypIni ini;
};

// Each routine that reads a count gives with a count far out of range what it gives with the end
// of the range: a small result in no time, where the count as read asked for gigabytes.
TEST_F(CountSettingsTest, RoutinesUseTheClampedCount) {
  const std::string longField = "select " + std::string(1200, 'f') + " as x, b as y from t";
  struct Case {
    const char* name;
    int32_t TypIni::*count;
    int32_t value;
    int32_t clamped;
    OperationCode code;
    std::string input;
  };
  const Case cases[] = {
      {"indent 17 bytes", &TypIni::IndentCnt, kHuge, 99, OperationCode::IndentSQL,
       "select (a) from t"},
      {"indent and AS", &TypIni::IndentCnt, kMax, 99, OperationCode::IndentSQL,
       "select a as x, bb as y from t where (a = 1)"},
      {"indent below", &TypIni::IndentCnt, kMin, -9, OperationCode::IndentSQL,
       ") ) select a from t"},
      {"AS width", &TypIni::MaxKetasuAS, kHuge, 999, OperationCode::IndentSQL, longField},
      {"plus-sql", &TypIni::BeforePlusCnt, kHuge, 99, OperationCode::PlusSQL, "a\r\nb"},
      {"indent-plus-sql", &TypIni::BeforePlusCnt, kHuge, 99, OperationCode::IndentPlusSQL,
       "select a from t"},
      {"pos-align", &TypIni::BeforePlusCnt, kHuge, 99, OperationCode::PosAlign, "a ' x\r\nbb ' y"},
      {"pos-align below", &TypIni::BeforePlusCnt, kMin, -9, OperationCode::PosAlign,
       "a ' x\r\nbb ' y"},
      {"case-maker", &TypIni::BeforePlusCnt, kHuge, 99, OperationCode::CaseMaker,
       "Const A = 1 ' a\r\nConst BB = 2"},
  };
  for (const Case& c : cases) {
    ini = TypIni();
    ini.*c.count = c.clamped;
    const SjisString want = RunRoutine(c.code, c.input, ini);
    ini.*c.count = c.value;
    EXPECT_EQ(RunRoutine(c.code, c.input, ini), want) << c.name;
  }
}

}  // namespace
}  // namespace qb
