/*
 * Checks the arithmetic on shifts, which are held as a start minute of the day, a length and a
 * break in minutes. From these come the minutes of night work, the time of day a shift belongs to,
 * its printed hours, the rest before the next day's shift and the note about shifts that touch
 * midnight. The last test feeds shifts into the legal limits of the kanun functions, where the
 * break starts to matter.
 */
#include "vardiya.h"

#include <gtest/gtest.h>

#include "is_kurallari.h"
#include "ortak_isletmeler.h"

namespace pilta {
namespace {

Vardiya vardiya(int baslangic, int sure, const std::string& ad = "V") {
  // Puts the numbers first and makes the name optional; the break is left at the shared helper's
  // default.
  return deneme::vardiya(ad, baslangic, sure);
}

struct ZamanDurumu {
  int baslangic, sure;
  int gece;
  VardiyaZamani zaman;
  const char* saat;
};

TEST(VardiyaZamanlamasi, GeceDakikasiZamanVeSaatYazisi) {
  // Night minutes are those between 20.00 and 06.00. A shift from 22.00 lies wholly inside and
  // gets 480; one of 24 hours from midnight gets 360 in the morning and 240 in the evening, 600 in
  // all. The time of day follows the start: 03.59 is still night, 04.00 is morning. An end past
  // midnight is printed as an hour of the next day.
  const ZamanDurumu durumlar[] = {
      {1320, 480, 480, VardiyaZamani::gece, "22.00-06.00"},
      {960, 480, 240, VardiyaZamani::aksam, "16.00-00.00"},
      {480, 480, 0, VardiyaZamani::sabah, "08.00-16.00"},
      {480, 1440, 600, VardiyaZamani::sabah, "08.00-08.00"},
      {0, 1440, 600, VardiyaZamani::gece, "00.00-00.00"},  // start before 04:00
      {1200, 480, 480, VardiyaZamani::gece, "20.00-04.00"},
      {300, 480, 60, VardiyaZamani::sabah, "05.00-13.00"},
      {240, 480, 120, VardiyaZamani::sabah, "04.00-12.00"},
      {239, 480, 121, VardiyaZamani::gece, "03.59-11.59"},
      {0, 480, 360, VardiyaZamani::gece, "00.00-08.00"},
      {720, 720, 240, VardiyaZamani::aksam, "12.00-00.00"},
      {1380, 480, 420, VardiyaZamani::gece, "23.00-07.00"},
      {1439, 1440, 600, VardiyaZamani::gece, "23.59-23.59"},
      {1080, 120, 0, VardiyaZamani::aksam, "18.00-20.00"},
      {1200, 60, 60, VardiyaZamani::gece, "20.00-21.00"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(std::to_string(d.baslangic) + "+" + std::to_string(d.sure));
    const Vardiya v = vardiya(d.baslangic, d.sure);
    EXPECT_EQ(v.geceDakikasi(), d.gece);
    EXPECT_EQ(v.zaman(), d.zaman);
    EXPECT_EQ(v.saatYazisi(), d.saat);
    // More than half the length must be night work. 16.00 to midnight has 240 of 480, exactly
    // half, and is no night shift; 03.59 to 11.59 counts as night by its start but has just 121
    // night minutes.
    EXPECT_EQ(v.geceVardiyasi(), 2 * d.gece > d.sure);
  }
}

TEST(VardiyaZamanlamasi, HucreTuruAyniAdli) {
  EXPECT_EQ(vardiyaTuruOf(VardiyaZamani::sabah), VardiyaTuru::sabah);
  EXPECT_EQ(vardiyaTuruOf(VardiyaZamani::aksam), VardiyaTuru::aksam);
  EXPECT_EQ(vardiyaTuruOf(VardiyaZamani::gece), VardiyaTuru::gece);
}

TEST(VardiyaZamanlamasi, AradakiDinlenmeMolayiSaymaz) {
  Vardiya aksam = vardiya(960, 480);
  aksam.mola = 60;
  // The second shift is on the following day: 1440 + 480 - (960 + 480) = 480. Counting the break
  // as rest would give 540.
  EXPECT_EQ(aradakiDinlenme(aksam, vardiya(480, 480)), 480);
  EXPECT_EQ(aradakiDinlenme(vardiya(1320, 480), vardiya(1320, 480)), 960);
  EXPECT_EQ(aradakiDinlenme(vardiya(480, 480), vardiya(480, 480)), 960);
  // A 24-hour shift followed by an early shift overlaps it: negative rest.
  EXPECT_EQ(aradakiDinlenme(vardiya(600, 1440), vardiya(360, 480)), -240);
}

TEST(GeceYarisiNotu, YokVeyaListeler) {
  EXPECT_FALSE(geceYarisiNotu({}).has_value());
  EXPECT_FALSE(geceYarisiNotu({vardiya(300, 480), vardiya(960, 480)}).has_value());

  EXPECT_EQ(geceYarisiNotu({vardiya(1320, 480, "Gece"), vardiya(480, 480, "Sabah")}),
            "Gece (22.00-06.00) kutudaki gün başlar, ertesi gün biter: 5'indeki gece, 5'ini "
            "6'sına bağlayan gecedir.");
  EXPECT_EQ(geceYarisiNotu({vardiya(0, 480, "Erken")}),
            "Erken (00.00-08.00) kutudaki güne gece yarısında başlar: 5'indeki gece, 4'ünü 5'ine "
            "bağlayan gecedir.");
  EXPECT_EQ(
      geceYarisiNotu({vardiya(0, 480, "E"), vardiya(1380, 480, "G1"), vardiya(1320, 600, "G2")}),
      "G1 (23.00-07.00), G2 (22.00-08.00) kutudaki gün başlar, ertesi gün biter: 5'indeki "
      "gece, 5'ini 6'sına bağlayan gecedir. E (00.00-08.00) kutudaki güne gece yarısında "
      "başlar: 5'indeki gece, 4'ünü 5'ine bağlayan gecedir.");
  // Ending exactly at midnight is not "the next day".
  EXPECT_FALSE(geceYarisiNotu({vardiya(960, 480)}).has_value());
}

// The daily and night limits count worked minutes (the break left out) and allow the limit itself.
TEST(VardiyaZamanlamasi, GunlukVeGeceSiniri) {
  struct Durum {
    int baslangic, sure, mola;
    bool gunlukAsar, uzunGece;
  };
  const Durum durumlar[] = {
      {1320, 450, 0, false, false},   // 7.5 h night: at the limit
      {1320, 451, 0, false, true},    // one minute over
      {1320, 510, 60, false, false},  // 8.5 h with a 1 h break: 7.5 h worked
      {1200, 720, 0, true, true},     // 12 h night
      {480, 660, 0, false, false},    // 11 h day: at the limit
      {480, 661, 0, true, false},     // over the day limit, not a night shift
      {480, 720, 60, false, false},   // 12 h with a 1 h break
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(std::to_string(d.baslangic) + "+" + std::to_string(d.sure) + "-" +
                 std::to_string(d.mola));
    // Calls the shared helper directly because the short one above takes no break. With it, 510 -
    // 60 = 450 minutes is still within the night limit, and 720 - 60 = 660 within the daily one.
    const Vardiya v = deneme::vardiya("V", d.baslangic, d.sure, d.mola);
    EXPECT_EQ(kanun::gunlukSiniriAsar(v), d.gunlukAsar);
    EXPECT_EQ(kanun::uzunGece(v), d.uzunGece);
  }
}

}  // namespace
}  // namespace pilta
