/*
 * Checks which shifts count as early and how the summary of one day is put together. A table of
 * start and length pairs drives the first test. The second files records on two days either side
 * of a month end, asks for the earlier day, and reads the rows back in shift order, with
 * tomorrow's early shift last.
 */
#include "bugun_ozeti.h"

#include <gtest/gtest.h>

#include "ortak_isletmeler.h"

namespace pilta {
namespace {

using deneme::ata;
using deneme::vardiya;

TEST(ErkenVardiya, BesOncesiBaslayipGeceYarisinaKadarBiten) {
  struct Durum {
    int baslangic, sure;
    bool erken;
  };
  // Early means starting before minute 300 and ending by minute 1440: 240+1200 reaches 1440 and
  // passes, 240+1201 does not.
  const std::vector<Durum> durumlar = {
      {0, 480, true},    {240, 480, true},   {299, 480, true},   {300, 480, false},
      {240, 1200, true}, {240, 1201, false}, {1320, 480, false}, {480, 480, false},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(std::to_string(d.baslangic) + "+" + std::to_string(d.sure));
    EXPECT_EQ(erkenVardiya(vardiya("V", d.baslangic, d.sure)), d.erken);
  }
}

TEST(BugunOzeti, BugunkulerVardiyaSirasindaYarininErkenleriSonda) {
  Isletme i =
      deneme::tekNoktali({vardiya("S", 480, 480), vardiya("E", 240, 480), vardiya("G", 1320, 480)},
                         {"ali", "veli", "can"});
  ata(i, "2026-03-31", "can", "S");
  ata(i, "2026-03-31", "ali", "S");
  ata(i, "2026-03-31", "veli", "G");
  ata(i, "2026-03-31", "veli", "", true);  // a day-off marker is no row
  ata(i, "2026-03-31", "yok", "S");        // an unknown person is left out
  ata(i, "2026-04-01", "can", "E");        // tomorrow, next month: tonight's early shift
  ata(i, "2026-04-01", "ali", "S");        // tomorrow's ordinary shift is not shown

  const BugunOzeti o = bugunOzeti(i, {2026, 3, 31});
  EXPECT_TRUE(o.dagitildi);
  // Stops the test here on a wrong count, since the lines below index the rows directly.
  ASSERT_EQ(o.satirlar.size(), 3u);
  EXPECT_EQ(o.satirlar[0].vardiya->id, "S");
  ASSERT_EQ(o.satirlar[0].atamalar.size(), 2u);
  EXPECT_EQ(o.satirlar[0].atamalar[0]->p, "ali");  // staff order, not schedule order
  EXPECT_EQ(o.satirlar[0].atamalar[1]->p, "can");
  EXPECT_EQ(o.satirlar[1].vardiya->id, "G");
  EXPECT_FALSE(o.satirlar[1].erken);
  EXPECT_EQ(o.satirlar[2].vardiya->id, "E");
  EXPECT_TRUE(o.satirlar[2].erken);
  EXPECT_TRUE(o.satirlar[2].yarin);

  // No record was filed in February, so the month counts as not distributed and gives no rows.
  EXPECT_FALSE(bugunOzeti(i, {2026, 2, 10}).dagitildi);
  EXPECT_TRUE(bugunOzeti(i, {2026, 2, 10}).satirlar.empty());
}

}  // namespace
}  // namespace pilta
