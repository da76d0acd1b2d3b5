/*
 * Checks the exchange of two cells of a monthly schedule, a cell being one person on one day.
 * takasla gets a plain list of assignments and two cells and returns the new list, so its table
 * needs no business around it. takasSorunlari takes the business, the month and two cells and
 * answers with a map from cell to the problems the exchange would cause there. It runs on the
 * small business built by kur, to which the test adds a sick leave and a June schedule.
 */
#include "takas.h"

#include <gtest/gtest.h>

namespace pilta {
namespace {

// June 2026: the 1st is a Monday, the 7th a Sunday.
Isletme kur() {
  Isletme i;
  i.id = "i";
  i.ad = "Deneme";
  i.vardiyalar = {Vardiya{"s", "Sabah", "S", 480, 480, 0}, Vardiya{"a", "Akşam", "A", 960, 480, 0}};
  Nokta n;
  n.id = "n1";
  n.ad = "Ana Kapı";
  n.gunler = {0, 1, 2, 3, 4, 5};  // closed on Sundays
  n.ihtiyac.ata("s", 1);
  i.noktalar = {n};
  // The first pair names its type so that the type of the whole list can be deduced; the second
  // pair of braces is then converted to it.
  for (auto [id, ad] : {std::pair{"p1", "Ali"}, {"p2", "Veli"}}) {
    Personel p;
    p.id = id;
    p.ad = ad;
    i.personel.push_back(p);
  }
  return i;
}

TEST(Takasla, Durumlar) {
  const TakasHucresi a{"2026-06-03", "p1"}, b{"2026-06-03", "p2"}, c{"2026-06-04", "p2"};
  // Same person as cell a but on another day, so matching on the person alone would move it and
  // fail the rows below.
  const Atama digeri{"2026-06-05", "n1", "s", "p1", false};
  struct Durum {
    const char* ad;
    std::vector<Atama> once;
    TakasHucresi x, y;
    std::vector<Atama> sonra;
  };
  // List order counts: untouched assignments first, then what lands in x, then what lands in y.
  // Whatever moves gets the hand-made flag. A cell that gives away a shift and gets nothing back
  // receives an empty marker, while a marker that moves leaves nothing behind.
  const std::vector<Durum> durumlar = {
      {"kendisine",
       {Atama{"2026-06-03", "n1", "s", "p1", false}, digeri},
       a,
       a,
       {Atama{"2026-06-03", "n1", "s", "p1", false}, digeri}},
      {"boş kutuya: kaynak elle boş kalır",
       {Atama{"2026-06-03", "n1", "s", "p1", false}, digeri},
       a,
       c,
       {digeri, Atama{"2026-06-03", "", "", "p1", true},
        Atama{"2026-06-04", "n1", "s", "p2", true}}},
      {"ters yönde de aynı",
       {Atama{"2026-06-03", "n1", "s", "p1", false}, digeri},
       c,
       a,
       {digeri, Atama{"2026-06-04", "n1", "s", "p2", true},
        Atama{"2026-06-03", "", "", "p1", true}}},
      {"iki boş kutu", {digeri}, a, c, {digeri}},
      {"iki vardiya bire",
       {Atama{"2026-06-03", "n1", "s", "p1", false}, Atama{"2026-06-03", "n1", "a", "p1", true},
        Atama{"2026-06-03", "n1", "a", "p2", false}},
       a,
       b,
       {Atama{"2026-06-03", "n1", "a", "p1", true}, Atama{"2026-06-03", "n1", "s", "p2", true},
        Atama{"2026-06-03", "n1", "a", "p2", true}}},
      {"elle boş gün ile vardiya",
       {Atama{"2026-06-03", "", "", "p1", true}, Atama{"2026-06-04", "n1", "s", "p2", false}},
       a,
       c,
       {Atama{"2026-06-03", "n1", "s", "p1", true}, Atama{"2026-06-04", "", "", "p2", true}}},
      {"yalnız elle boş gün taşınır",
       {Atama{"2026-06-03", "", "", "p1", true}},
       a,
       c,
       {Atama{"2026-06-04", "", "", "p2", true}}},
  };
  for (const auto& d : durumlar) EXPECT_EQ(takasla(d.once, d.x, d.y), d.sonra) << d.ad;
}

TEST(TakasSorunlari, Durumlar) {
  Isletme i = kur();
  i.izinler.push_back(Izin{"z", "p2", "2026-06-04", "2026-06-04", IzinTuru::rapor, ""});
  auto& c = i.cizelgeler["2026-06"];
  c.ay = "2026-06";
  c.atamalar = {Atama{"2026-06-03", "n1", "s", "p1", false},
                Atama{"2026-06-02", "n1", "a", "p2", false}};

  // To a person on sick leave.
  auto s = takasSorunlari(i, "2026-06", {"2026-06-03", "p1"}, {"2026-06-04", "p2"});
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s.at({"2026-06-04", "p2"}), (std::vector<std::string>{"raporlu"}));

  // To a Sunday, when the post is closed.
  s = takasSorunlari(i, "2026-06", {"2026-06-03", "p1"}, {"2026-06-07", "p1"});
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s.at({"2026-06-07", "p1"}), (std::vector<std::string>{"Ana Kapı bu gün kapalı"}));

  // Evening shift where the post needs nobody in the evening; the rest after it is short too.
  s = takasSorunlari(i, "2026-06", {"2026-06-02", "p2"}, {"2026-06-02", "p1"});
  // The shift would end at 16.00 + 8 h = midnight and p1 starts again at 08.00 on the 3rd, hence 8
  // hours. The problem is filed under the moved cell, not under the 3rd.
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s.at({"2026-06-02", "p1"}),
            (std::vector<std::string>{"11 saat dinlenme yok (8 saat)",
                                      "Ana Kapı bu gün akşam vardiyasında kimse gerekmiyor"}));

  // Onto itself: the cell is checked once.
  s = takasSorunlari(i, "2026-06", {"2026-06-02", "p2"}, {"2026-06-02", "p2"});
  ASSERT_EQ(s.size(), 1u);

  // July has no schedule, so there is nothing to move and no problem to report.
  EXPECT_TRUE(takasSorunlari(i, "2026-07", {"2026-07-03", "p1"}, {"2026-07-04", "p2"}).empty());
}

}  // namespace
}  // namespace pilta
