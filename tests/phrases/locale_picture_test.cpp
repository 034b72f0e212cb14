#include "phrases/locale_picture.h"

#include <gtest/gtest.h>

#include "phrases/japanese_date_locale.h"
#include "tests/support/sjis_text.h"

namespace qb {
namespace {

using test::Sjis;

TEST(LocalePicture, WindowsPicturesFormatAsTheyShow) {
  JapaneseDateLocale jp;
  const LocalDateTime t{2024, 3, 5, 14, 7, 9, 45};
  struct Case {
    std::string picture, converted, shown;
  };
  const Case cases[] = {
      {"yyyy/MM/dd", "yyyy/mm/dd", "2024/03/05"},
      {Sjis("yyyy'年'M'月'd'日'"), Sjis("yyyy\"年\"m\"月\"d\"日\""), Sjis("2024年3月5日")},
      {"H:mm:ss", "h:nn:ss", "14:07:09"},
      {"tt h:mm", "ampm h:nn", Sjis("午後 2:07")},
      {"dddd, MMMM d, yyyy", "dddd, mmmm d, yyyy", Sjis("火曜日, 3月 5, 2024")},
      {"ggy/M/d", "ggyy/m/d", Sjis("令和24/3/5")},
      {"d. MMM yyyy 'a''s' c", "d. mmm yyyy \"a's\" \"c\"", "5. 3 2024 a's c"},
      {"'\"'yy", "'\"'yy", "\"24"},
  };
  for (const Case& c : cases) {
    SjisString converted = FromLocalePicture(c.picture);
    EXPECT_EQ(converted, c.converted) << c.picture;
    EXPECT_EQ(FormatDateTime(converted, t, jp), std::optional<SjisString>(c.shown)) << c.picture;
  }
}

}  // namespace
}  // namespace qb
