#include "yil_ozeti.h"

#include <gtest/gtest.h>

#include "denetim.h"
#include "ortak_isletmeler.h"

namespace pilta {
namespace {

using namespace deneme;

// One guard on the 12/24 pattern all through 2026: twelve hours on (an hour's break), twenty-four
// off, days and nights in turn, about 51 worked hours a week. A second person works an ordinary
// week; a third has leaves of each kind.
Isletme onIkiYirmiDort() {
  Isletme is;
  is.tur = IsletmeTuru::guvenlik;
  is.vardiyalar = {vardiya("G", 480, 720, 60), vardiya("N", 1200, 720, 60),
                   vardiya("M", 510, 540, 60)};
  is.noktalar = {nokta("N", {{"G", 1}, {"N", 1}, {"M", 1}})};
  is.personel = {kisi("bekci"), kisi("memur"), kisi("izinli")};
  const int ilk = gunNo(Tarih{2026, 1, 1});
  for (int saat = 8;; saat += 36) {
    const Tarih t = gunTarihi(ilk + saat / 24);
    if (t.yil != 2026) break;
    ata(is, tarihYaz(t), "bekci", saat % 24 == 8 ? "G" : "N");
  }
  for (const Tarih& t : ayGunleri("2026-03"))
    if (t.haftaGunu() < 5) ata(is, tarihYaz(t), "memur", "M");
  is.izinler = {izin("izinli", "2026-03-02", "2026-03-06", IzinTuru::yillik),
                izin("izinli", "2026-03-09", "2026-03-10", IzinTuru::rapor),
                izin("izinli", "2026-03-11", "2026-03-11", IzinTuru::ucretsiz)};
  return is;
}

TEST(YilOzeti, OnIkiYirmiDortDeseni270SaatiGecer) {
  const Isletme is = onIkiYirmiDort();
  const auto satirlar = yilOzeti(is, 2026);
  ASSERT_EQ(satirlar.size(), 3u);
  const YilOzetiSatiri& b = satirlar[0];
  EXPECT_EQ(b.personel.id, "bekci");
  // 2 shifts in 3 days, 11 worked hours each.
  EXPECT_NEAR(b.dakika / 60.0, 365.0 * 2 / 3 * 11, 12);
  int toplam = 0;
  for (int d : b.ayFazla) toplam += d;
  EXPECT_EQ(toplam, b.fazlaDakika);
  EXPECT_GT(b.fazlaDakika, yillikFazlaSiniriDakika);
  EXPECT_LT(b.kalanFazlaDakika(), 0);
  // Weeks of five shifts are ten hours over; two weeks in three have five: 270 hours fall in
  // the fortieth week or so, in October.
  ASSERT_TRUE(b.asimAyi);
  EXPECT_EQ(*b.asimAyi, 10);
  int eylulSonu = 0;
  for (int a = 0; a < 9; ++a) eylulSonu += b.ayFazla[static_cast<std::size_t>(a)];
  EXPECT_LE(eylulSonu, yillikFazlaSiniriDakika);
  EXPECT_GT(b.gece, 100);  // every other shift is a night
  EXPECT_GT(b.pazar, 30);
  EXPECT_GT(b.tatil, 0);

  const YilOzetiSatiri& m = satirlar[1];
  EXPECT_EQ(m.fazlaDakika, 0);
  EXPECT_EQ(m.dakika, 22 * 480);
  EXPECT_FALSE(m.asimAyi);

  const YilOzetiSatiri& z = satirlar[2];
  EXPECT_EQ(z.izinGun, 5);
  EXPECT_EQ(z.raporGun, 2);
  EXPECT_EQ(z.ucretsizGun, 1);
  EXPECT_EQ(z.dakika, 0);

  // Counting up to September stops short of the limit.
  EXPECT_FALSE(yilOzeti(is, 2026, 9)[0].asimAyi);
  EXPECT_TRUE(yilOzeti(is, 2025).empty());
}

TEST(YilOzeti, DenetimAsildigiAydaUyarir) {
  const Isletme is = onIkiYirmiDort();
  auto sinirUyarisi = [&](const std::string& ay) -> std::optional<Uyari> {
    for (const auto& u : cizelgeDenetle(is, ay))
      if (u.tur == UyariTuru::yillikFazla) return u;
    return std::nullopt;
  };
  EXPECT_FALSE(sinirUyarisi("2026-09"));
  const auto ekim = sinirUyarisi("2026-10");
  ASSERT_TRUE(ekim);
  EXPECT_FALSE(ekim->ciddi);
  EXPECT_EQ(ekim->kisi, "bekci");
  EXPECT_NE(ekim->aciklama.find("Ekim ayında aşıldı"), std::string::npos) << ekim->aciklama;
  // Still said in the months after while overtime keeps adding up.
  const auto kasim = sinirUyarisi("2026-11");
  ASSERT_TRUE(kasim);
  EXPECT_NE(kasim->aciklama.find("Ekim ayında aşıldı"), std::string::npos);

  // A proposed September that doubles the guard's nights passes the limit already then.
  Cizelge eylul = is.cizelgeler.at("2026-09");
  for (const Tarih& t : ayGunleri("2026-09"))
    if (t.haftaGunu() == 1) eylul.atamalar.push_back({tarihYaz(t), "N", "G", "bekci", true});
  bool var = false;
  for (const auto& u : cizelgeDenetle(is, eylul)) var = var || u.tur == UyariTuru::yillikFazla;
  EXPECT_TRUE(var);
}

TEST(YilOzeti, Json) {
  const Isletme is = onIkiYirmiDort();
  const Json j = yilOzetiJson(yilOzeti(is, 2026), 2026);
  EXPECT_EQ(j["yil"], 2026);
  EXPECT_EQ(j["sinir_saat"], 270);
  ASSERT_EQ(j["kisiler"].size(), 3u);
  EXPECT_EQ(j["kisiler"][0]["asim_ayi"], 10);
  EXPECT_TRUE(j["kisiler"][1]["asim_ayi"].is_null());
  EXPECT_EQ(j["kisiler"][1]["saat"], 176.0);
  EXPECT_EQ(j["kisiler"][0]["aylik_fazla_saat"].size(), 12u);
}

// Annual paid leave by seniority on the year's work anniversary, with the age rule.
TEST(YilOzeti, YillikIzinHakki) {
  struct Durum {
    const char* ad;
    std::optional<std::string> baslangic, dogum;
    std::optional<int> hak;  // in 2027
  };
  const std::vector<Durum> durumlar = {
      {"no start date", std::nullopt, std::nullopt, std::nullopt},
      {"first year not complete", "2027-01-04", std::nullopt, 0},
      {"one year", "2026-03-01", std::nullopt, 14},
      {"five years", "2022-03-01", std::nullopt, 14},
      {"six years", "2021-03-01", std::nullopt, 20},
      {"fourteen years", "2013-03-01", std::nullopt, 20},
      {"fifteen years", "2012-03-01", std::nullopt, 26},
      {"30 years", "1997-01-10", "1960-05-05", 26},
      {"18 on the anniversary", "2025-06-01", "2009-06-01", 20},
      {"19 on the anniversary", "2025-06-01", "2008-05-31", 14},
      {"turns 50 on the anniversary", "2024-06-01", "1977-06-01", 20},
      {"49 on the anniversary", "2024-06-01", "1977-06-02", 14},
      {"50 or more, six years: 20 stays 20", "2021-03-01", "1970-01-01", 20},
      {"young, not yet a full year: none yet", "2027-01-04", "2010-01-01", 0},
      {"young, one year", "2026-09-01", "2010-01-01", 20},
      {"started on 29 February", "2024-02-29", std::nullopt, 14},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Personel p = kisi("x");
    p.baslangic = d.baslangic;
    p.dogumTarihi = d.dogum;
    EXPECT_EQ(yillikIzinHakki(p, 2027), d.hak);
  }
}

TEST(YilOzeti, KullanilanIzinIsGunleriyleSayilir) {
  Isletme is = onIkiYirmiDort();
  is.personel[2].baslangic = "2020-01-15";
  Personel cumartesi = kisi("cmt");
  cumartesi.tatilGunu = 5;  // rests on Saturdays
  is.personel.push_back(cumartesi);
  is.izinler = {
      // Mon 2 Mar .. Sun 15 Mar 2026: twelve days without the two Sundays.
      izin("izinli", "2026-03-02", "2026-03-15", IzinTuru::yillik),
      // 19-22 Mar: the eve counts, the three days of Ramazan Bayramı do not (22nd a Sunday too).
      izin("izinli", "2026-03-19", "2026-03-22", IzinTuru::yillik),
      // Another kind is no annual leave.
      izin("izinli", "2026-04-06", "2026-04-07", IzinTuru::mazeret),
      // Saturday 7 .. Sunday 8 Mar: only the Sunday counts for someone resting on Saturdays.
      izin("cmt", "2026-03-07", "2026-03-08", IzinTuru::yillik),
      // A later record under an earlier one does not count its days twice.
      izin("izinli", "2026-03-09", "2026-03-10", IzinTuru::yillik),
  };
  const auto k = kullanilanYillikIzin(is, 2026);
  EXPECT_EQ(k.at("izinli"), 12 + 1);
  EXPECT_EQ(k.at("cmt"), 1);
  EXPECT_EQ(kullanilanYillikIzin(is, 2026, 2).count("izinli"), 0u) << "only up to February";
  const auto satirlar = yilOzeti(is, 2026);
  const auto& z = satirlar[2];
  EXPECT_EQ(z.izinHakki, 20);
  EXPECT_EQ(z.kullanilanIzin, 13);
  EXPECT_EQ(z.kalanIzin(), 7);
  EXPECT_EQ(z.yillikIzinGun, 14 + 4) << "the timesheet codes every calendar day of a leave";
  EXPECT_EQ(z.mazeretIzinGun, 2);
  const Json j = yilOzetiJson(satirlar, 2026);
  EXPECT_EQ(j["kisiler"][2]["izinHakki"], 20);
  EXPECT_EQ(j["kisiler"][2]["kalanIzin"], 7);
  EXPECT_TRUE(j["kisiler"][0]["izinHakki"].is_null());
}

}  // namespace
}  // namespace pilta
