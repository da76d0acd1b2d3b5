/*
 * Checks the working-time rules on plain shifts, people and time intervals, mostly through tables
 * whose rows sit on both sides of a limit. Shifts count minutes from midnight of their start day,
 * while the rest cases use one running minute scale across days, where day 1 at 00.00 is 1440. The
 * protected-worker test changes one person step by step, so the order of its lines matters.
 */
#include "is_kurallari.h"

#include <gtest/gtest.h>

namespace pilta::kanun {
namespace {

// The length includes the break: (480, 480, 30) runs from 08.00 to 16.00 with 450 worked minutes.
Vardiya vardiya(int bas, int sure, int mola = 0) {
  return Vardiya{"v", "Vardiya", "V", bas, sure, mola};
}

TEST(IsKurallari, DinlenmeOnBirSaat) {
  struct Durum {
    std::int64_t bitis, baslangic;
    bool yeterli;
  };
  for (const auto& d : std::vector<Durum>{
           {960, 1440 + 180, true},    // 16.00 → 03.00: exactly 11 hours
           {960, 1440 + 179, false},   // one minute short
           {1440, 1440 + 480, false},  // 24.00 → 08.00: 8 hours
           {1920, 1920, false},        // no rest at all
           {480, 480 + 1440, true},
       })
    EXPECT_EQ(dinlenmeYeterli(d.bitis, d.baslangic), d.yeterli) << d.bitis << "→" << d.baslangic;
}

// Night runs from 20.00 to 06.00, 1200 to 1800 in minutes, and touching an edge adds nothing. The
// 24-hour duty covers 480 to 1920 and so holds all 600 night minutes.
TEST(IsKurallari, YasalGece) {
  struct Durum {
    const char* ad;
    Vardiya v;
    int geceDk;
    bool gece, uzun;
  };
  for (const auto& d : std::vector<Durum>{
           {"20.00'de biten", vardiya(720, 480), 0, false, false},
           {"06.00'da başlayan", vardiya(360, 480), 0, false, false},
           {"20.01'e uzanan", vardiya(721, 480), 1, true, false},
           {"05.59'da başlayan", vardiya(359, 480), 1, true, false},
           {"akşam 16-24", vardiya(960, 480), 240, true, false},
           {"gece 22-06", vardiya(1320, 480), 480, true, true},
           {"gece 22-06 molalı", vardiya(1320, 480, 30), 480, true, false},  // 7.5 h worked
           {"gece 23-06 molalı", vardiya(1380, 420, 0), 420, true, false},
           {"12 saat gece", vardiya(1200, 720, 60), 600, true, true},
           {"12 saat gündüz", vardiya(480, 720, 60), 0, false, false},
           {"24 saat nöbet", vardiya(480, 1440, 60), 600, true, true},  // mostly day, 10 h of night
       }) {
    EXPECT_EQ(geceDakikasi(d.v), d.geceDk) << d.ad;
    EXPECT_EQ(geceCalismasi(d.v), d.gece) << d.ad;
    // A break leaves the night minutes alone but lowers the worked time: 22-06 has 480 night
    // minutes either way, yet a 30-minute break brings the work to 450 and the shift is no longer
    // long. Long work alone is not enough: 16-24 works 480 minutes, only 240 of them at night.
    EXPECT_EQ(uzunGece(d.v), d.uzun) << d.ad;
  }
  // Consent matters only where the business type allows long nights.
  const Vardiya nobet = vardiya(480, 1440, 60);
  EXPECT_TRUE(onaysizUzunGece(nobet, true, false));
  EXPECT_FALSE(onaysizUzunGece(nobet, true, true));
  EXPECT_FALSE(onaysizUzunGece(nobet, false, false));
  EXPECT_FALSE(onaysizUzunGece(vardiya(1380, 420), true, false));
  EXPECT_TRUE(uzunVardiyaCiddi(false));
  EXPECT_FALSE(uzunVardiyaCiddi(true));
}

TEST(IsKurallari, KorunanCalisanlar) {
  Personel p;
  p.id = "p";
  p.ad = "Deniz";
  EXPECT_FALSE(geceYasagi(p, "2026-06-10"));
  p.dogumTarihi = "2008-06-10";
  struct Durum {
    const char* gun;
    std::optional<std::string> neden;
  };
  for (const auto& d : std::vector<Durum>{
           {"2026-06-09", "18 yaşından küçük"},
           {"2026-06-10", std::nullopt},  // the eighteenth birthday
       })
    EXPECT_EQ(geceYasagi(p, d.gun), d.neden) << d.gun;
  // The limits change on the birthday itself: 8 hours a day and 40 a week before it, then 11 a day
  // and no youth limit for the week.
  EXPECT_EQ(gunlukSinirFor(p, "2026-06-09"), 480);
  EXPECT_EQ(gunlukSinirFor(p, "2026-06-10"), 660);
  EXPECT_EQ(gencHaftaSiniri(p, "2026-06-09"), std::optional<int>(2400));
  EXPECT_FALSE(gencHaftaSiniri(p, "2026-06-10"));

  // Born on 29 February: adult on 1 March of a year without it.
  p.dogumTarihi = "2008-02-29";
  EXPECT_TRUE(onSekizAlti(p, "2026-02-28"));
  EXPECT_FALSE(onSekizAlti(p, "2026-03-01"));

  // With the birth date still set, the 2026-02-28 row below would report the age instead of no
  // reason.
  p.dogumTarihi.reset();
  // Both ranges include their first and last day and meet without a gap, so the reason changes
  // from 30 September to 1 October.
  p.gebelik = TarihAraligi{"2026-03-01", "2026-09-30"};
  p.emzirme = TarihAraligi{"2026-10-01", "2027-09-30"};
  for (const auto& d : std::vector<Durum>{{"2026-02-28", std::nullopt},
                                          {"2026-03-01", "hamile"},
                                          {"2026-09-30", "hamile"},
                                          {"2026-10-01", "emziren"},
                                          {"2027-09-30", "emziren"},
                                          {"2027-10-01", std::nullopt}})
    EXPECT_EQ(geceYasagi(p, d.gun), d.neden) << d.gun;
  // The health-report mark goes first and holds on every day.
  p.geceCalisamaz = true;
  EXPECT_EQ(geceYasagi(p, "2026-05-01"), std::optional<std::string>("gece çalışamaz"));
  EXPECT_TRUE(geceyeUygun(p, "2026-05-01", vardiya(720, 480)));  // ends at 20.00
  EXPECT_FALSE(geceyeUygun(p, "2026-05-01", vardiya(720, 481)));
}

// Day d at hh.mm in absolute minutes.
constexpr std::int64_t an(int d, int saat, int dakika = 0) { return d * 1440 + saat * 60 + dakika; }

TEST(IsKurallari, HaftaTatili) {
  // Both day numbers are included and each night ends the next morning: geceler(0, 5) gives six
  // nights, the last ending on day 6 at 06.00.
  auto geceler = [](int ilk, int son) {
    std::vector<Aralik> a;
    for (int d = ilk; d <= son; ++d) a.push_back({an(d, 22), an(d + 1, 6)});
    return a;
  };
  struct Durum {
    const char* ad;
    std::vector<Aralik> vardiyalar;
    std::size_t ihlal;
    std::int64_t enUzun;
  };
  std::vector<Durum> durumlar;
  {
    // Nights Monday–Saturday, then Monday 05.00: 23 hours of rest.
    auto a = geceler(0, 5);
    a.push_back({an(7, 5), an(7, 13)});
    durumlar.push_back({"23 saat", a, 1, 23 * 60});
  }
  {
    auto a = geceler(0, 5);
    a.push_back({an(7, 6), an(7, 14)});  // exactly 24 hours: a weekly rest
    durumlar.push_back({"tam 24 saat", a, 0, 0});
  }
  {
    std::vector<Aralik> a;
    for (int d = 0; d < 6; ++d) a.push_back({an(d, 8), an(d, 16)});
    durumlar.push_back({"altı gün", a, 0, 0});
    // The six-day row holds its own copy, so adding a seventh day leaves it unchanged. The breach
    // then reports 16 hours, the gap from 16.00 to 08.00.
    a.push_back({an(6, 8), an(6, 16)});
    durumlar.push_back({"yedi gün", a, 1, 16 * 60});
  }
  {
    // 24-hour duties with 23 hours between them: never a day of rest.
    std::vector<Aralik> a;
    std::int64_t bas = an(0, 8);
    // A start every 47 hours is 24 on duty plus 23 off. Five shifts are enough for a breach here,
    // so the number of shifts alone does not decide.
    for (int i = 0; i < 5; ++i, bas += 47 * 60) a.push_back({bas, bas + 1440});
    durumlar.push_back({"nöbet 23 saat arayla", a, 1, 23 * 60});
  }
  {
    std::vector<Aralik> a;
    for (int d = 0; d < 30; d += 3) a.push_back({an(d, 8), an(d + 1, 8)});
    durumlar.push_back({"24 çalış 48 dinlen", a, 0, 0});
  }
  durumlar.push_back({"gece altı gün bir gün tatil",
                      [&] {
                        // The first block ends on day 6 at 06.00 and the second starts on day 7 at
                        // 22.00, which leaves 40 hours of rest between them.
                        auto a = geceler(0, 5);
                        auto b = geceler(7, 12);
                        a.insert(a.end(), b.begin(), b.end());
                        return a;
                      }(),
                      0, 0});
  for (const auto& d : durumlar) {
    auto ihlaller = haftaTatiliIhlalleri(d.vardiyalar);
    ASSERT_EQ(ihlaller.size(), d.ihlal) << d.ad;
    if (d.ihlal) {
      EXPECT_EQ(ihlaller[0].enUzunDinlenme, d.enUzun) << d.ad;
    }
  }

  // Adding one shift: the stretch it joins decides.
  auto alti = geceler(0, 5);
  EXPECT_TRUE(haftaTatiliniBozar(alti, {an(7, 5), an(7, 13)}));
  EXPECT_FALSE(haftaTatiliniBozar(alti, {an(7, 6), an(7, 14)}));
  EXPECT_TRUE(haftaTatiliniBozar(alti, {an(6, 22), an(7, 6)}));  // a seventh night
  // Filling the day between two short stretches joins them.
  std::vector<Aralik> iki;
  // Day 3 is free, giving 40 hours between the two blocks. Working it leaves only 16-hour gaps
  // across seven days, while a shift on day 8 still has 40 hours of rest before it.
  for (int d : {0, 1, 2, 4, 5, 6}) iki.push_back({an(d, 8), an(d, 16)});
  EXPECT_TRUE(haftaTatiliniBozar(iki, {an(3, 8), an(3, 16)}));
  EXPECT_FALSE(haftaTatiliniBozar(iki, {an(8, 8), an(8, 16)}));
}

TEST(IsKurallari, AraDinlenme) {
  struct Durum {
    const char* ad;
    Vardiya v;
    int enAz;
    bool eksik;
  };
  // The minimum break follows the worked time, not the shift length: 240 minutes need 15, 450 need
  // 30 and 480 already need 60. A 479-minute shift with a 29-minute break works 450, so it is one
  // minute short.
  for (const auto& d : std::vector<Durum>{
           {"4 saat molasız", vardiya(480, 240, 0), 15, true},
           {"4 saat 15 dk", vardiya(480, 255, 15), 15, false},
           {"7,5 saat 30 dk", vardiya(480, 480, 30), 30, false},  // exactly 7.5 worked hours
           {"7,5 saat 29 dk", vardiya(480, 479, 29), 30, true},
           {"8 saat 30 dk", vardiya(480, 510, 30), 60, true},
           {"9 saat molasız", vardiya(480, 540, 0), 60, true},
           {"12 saat 1 saat", vardiya(480, 720, 60), 60, false},
       }) {
    EXPECT_EQ(enAzAraDinlenme(d.v.calismaDakikasi()), d.enAz) << d.ad;
    EXPECT_EQ(araDinlenmeEksik(d.v), d.eksik) << d.ad;
    EXPECT_EQ(araDinlenmeUyarisi(d.v).has_value(), d.eksik) << d.ad;
  }
  EXPECT_EQ(
      araDinlenmeUyarisi(vardiya(480, 540, 0)),
      std::optional<std::string>("Vardiya (08.00-17.00): ara dinlenmesi yok; 9 saat çalışmada "
                                 "kanun en az 1 saat ara dinlenme ister"));
}

TEST(IsKurallari, GeceDonemi) {
  EXPECT_EQ(geceDonemiSiniri(false), 1);
  EXPECT_EQ(geceDonemiSiniri(true), 2);
  // The first number must be strictly larger than the second, so neither a tie nor an empty week
  // counts.
  EXPECT_TRUE(geceHaftasi(4, 1));
  EXPECT_TRUE(geceHaftasi(1, 0));
  EXPECT_FALSE(geceHaftasi(2, 2));
  EXPECT_FALSE(geceHaftasi(0, 0));
}

}  // namespace
}  // namespace pilta::kanun
