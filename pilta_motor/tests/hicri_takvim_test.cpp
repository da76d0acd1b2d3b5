#include "hicri_takvim.h"

#include <gtest/gtest.h>

#include <chrono>

#ifndef PILTA_ICU_YOK
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>
#endif

namespace pilta {
namespace {

namespace chr = std::chrono;

long gunNoOf(int y, unsigned a, unsigned g) {
  return chr::sys_days{chr::year{y} / chr::month{a} / chr::day{g}}.time_since_epoch().count();
}

TEST(HicriTakvim, TabloSinirlari) {
  // 1 Shawwal 1445 was 10 April 2024; 1 Muharram 1446 was 7 July 2024.
  EXPECT_EQ(hicri::miladiGun(1445, 9, 1), gunNoOf(2024, 4, 10));
  EXPECT_EQ(hicri::hicriYil(gunNoOf(2024, 7, 6)), 1445);
  EXPECT_EQ(hicri::hicriYil(gunNoOf(2024, 7, 7)), 1446);
  // Every Gregorian year 1900-2200 lies inside the table, with its neighbours.
  for (int y = 1900; y <= 2200; ++y) {
    const auto hy = hicri::hicriYil(gunNoOf(y, 1, 1));
    ASSERT_TRUE(hy.has_value()) << y;
    EXPECT_TRUE(hicri::miladiGun(*hy - 1, 0, 1).has_value()) << y;
    EXPECT_TRUE(hicri::miladiGun(*hy + 1, 11, 29).has_value()) << y;
  }
  // Outside the table and past a month's end nothing is guessed.
  EXPECT_FALSE(hicri::miladiGun(1314, 0, 1).has_value());
  EXPECT_FALSE(hicri::miladiGun(1631, 0, 1).has_value());
  EXPECT_FALSE(hicri::miladiGun(1445, 12, 1).has_value());
  EXPECT_FALSE(hicri::miladiGun(1445, 0, 31).has_value());
  EXPECT_FALSE(hicri::miladiGun(1445, 0, 0).has_value());
  EXPECT_FALSE(hicri::hicriYil(gunNoOf(1895, 1, 1)).has_value());
  EXPECT_FALSE(hicri::hicriYil(gunNoOf(2210, 1, 1)).has_value());
  // Months follow each other without gaps, and the years too.
  for (int y = 1315; y <= 1630; ++y)
    for (int a = 0; a < 12; ++a) {
      const auto bas = hicri::miladiGun(y, a, 1);
      ASSERT_TRUE(bas.has_value());
      const auto sonraki = a < 11 ? hicri::miladiGun(y, a + 1, 1) : hicri::miladiGun(y + 1, 0, 1);
      if (!sonraki) continue;
      const long uzunluk = *sonraki - *bas;
      EXPECT_TRUE(uzunluk == 29 || uzunluk == 30) << y << "/" << a;
      EXPECT_EQ(hicri::miladiGun(y, a, static_cast<int>(uzunluk)), *sonraki - 1);
      EXPECT_EQ(hicri::hicriYil(*bas), y);
    }
}

#ifndef PILTA_ICU_YOK
// The table is what ICU's Umm al-Qura calendar says, month by month; a new ICU that moves a day
// fails here (scripts/hicri-tablosu writes the table again).
TEST(HicriTakvim, TabloIcuIleAyni) {
  UErrorCode e = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> takvim(icu::Calendar::createInstance(
      icu::TimeZone::getGMT()->clone(), icu::Locale("tr_TR@calendar=islamic-umalqura"), e));
  ASSERT_TRUE(U_SUCCESS(e) && takvim);
  for (int y = 1315; y <= 1630; ++y)
    for (int a = 0; a < 12; ++a) {
      takvim->clear();
      takvim->set(UCAL_EXTENDED_YEAR, y);
      takvim->set(UCAL_MONTH, a);
      takvim->set(UCAL_DATE, 1);
      const auto icuGun = static_cast<long>(takvim->getTime(e) / U_MILLIS_PER_DAY);
      ASSERT_TRUE(U_SUCCESS(e));
      EXPECT_EQ(hicri::miladiGun(y, a, 1), icuGun) << y << "/" << a;
    }
}
#endif

}  // namespace
}  // namespace pilta
