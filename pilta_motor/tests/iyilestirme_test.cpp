// The improvement pass and the lower bound: the reference months whose least possible open places
// an exact solver proved, small months whose bound is known by hand, cancelling and progress.
#include "iyilestirme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "alt_sinir.h"
#include "ay_dagitimi.h"
#include "fuzz_denetimleri.h"
#include "json.h"
#include "ortak_isletmeler.h"

namespace pilta {
namespace {

std::string veriYolu(const std::string& ad) {
  return std::string(PILTA_KAYNAK_KLASORU) + "/pilta_motor/tests/veri/" + ad;
}

Json jsonOku(const std::string& ad) {
  std::ifstream f(veriYolu(ad));
  std::stringstream s;
  s << f.rdbuf();
  return Json::parse(s.str());
}

// Short-staffed months: the pass comes within 1 % of the month's places of the least possible,
// the bound never passes it.
TEST(Iyilestirme, KaynakAylarEnAzaYakinSinirAltinda) {
  const Json enaz = jsonOku("enaz.json");
  const std::string ay = enaz.at("ay").get<std::string>();
  ASSERT_FALSE(enaz.at("isletmeler").empty());
  for (const auto& [ad, bilgi] : enaz.at("isletmeler").items()) {
    SCOPED_TRACE(ad);
    const Isletme is = Isletme::fromJson(jsonOku(ad));
    const int enAz = bilgi.at("en_az_bos").get<int>(), yer = bilgi.at("yer").get<int>();
    DagitimSecenekleri s;
    s.isParcacigi = 1;
    DagitimSonucu sonuc = ayiDagit(is, ay, s);
    const AyKurallari kurallar(is, ay, s);
    const int sinir = altSinir(kurallar);
    IyilestirmeSecenekleri i;
    i.altSinir = sinir;
    const auto rapor = iyilestir(is, kurallar, sonuc, i);
    std::cout << "[ bilgi ] " << ad << ": önce " << rapor.eksikIlk << ", sonra " << rapor.eksikSon
              << ", sınır " << sinir << ", en az " << enAz << ", adım " << rapor.adim << "\n";
    EXPECT_LE(sinir, enAz);
    EXPECT_LE(sinir, rapor.eksikSon);
    EXPECT_LE(100 * rapor.eksikSon, 100 * enAz + yer);
    EXPECT_EQ(rapor.eksikSon, sonuc.eksikSayisi());
    // The tight bound: still below the proven least possible, never below the quick one.
    SikiSinirSecenekleri ss;
    ss.bilinenEksik = rapor.eksikSon;
    const int siki = sikiAltSinir(kurallar, ss);
    std::cout << "[ bilgi ] " << ad << ": sıkı sınır " << siki << "\n";
    EXPECT_GE(siki, sinir);
    EXPECT_LE(siki, enAz);
  }
}

Json kaliteOku(const std::string& ad) {
  std::ifstream f(std::string(PILTA_KAYNAK_KLASORU) + "/pilta_motor/kalite/" + ad);
  std::stringstream s;
  s << f.rdbuf();
  return Json::parse(s.str());
}

// Months shaped like real workplaces (12-hour security sites, 24-hour on-calls with part-timers
// and leaves, retail with short and split shifts and part-timers on weekly hours, a weekly
// rotating three-shift factory) whose least possible open places an exact solver proved: the
// pass ends within half a percent of the month's places of it, the bound never passes it, the
// pass says "least possible" exactly when it reaches the bound, and four threads give the same
// month as one.
TEST(Iyilestirme, IsYeriBicimleriEnAzaYakin) {
  const Json tablo = kaliteOku("referans.json");
  int denenen = 0;
  for (const auto& satir : tablo.at("aylar")) {
    if (!satir.value("testte", false)) continue;
    const std::string ad = satir.at("dosya").get<std::string>();
    SCOPED_TRACE(ad);
    ++denenen;
    const Isletme is = Isletme::fromJson(kaliteOku(ad));
    const std::string ay = satir.at("ay").get<std::string>();
    const int enAz = satir.at("en_az").get<int>(), yer = satir.at("yer").get<int>();
    DagitimSonucu tek;
    for (const int parcacik : {1, 4}) {
      DagitimSecenekleri s;
      s.isParcacigi = parcacik;
      DagitimSonucu sonuc = ayiDagit(is, ay, s);
      const AyKurallari kurallar(is, ay, s);
      const int sinir = altSinir(kurallar);
      IyilestirmeSecenekleri i;
      i.altSinir = sinir;
      const auto rapor = iyilestir(is, kurallar, sonuc, i);
      if (parcacik == 1) {
        std::cout << "[ bilgi ] " << ad << ": önce " << rapor.eksikIlk << ", sonra "
                  << rapor.eksikSon << ", sınır " << sinir << ", en az " << enAz << "\n";
        EXPECT_LE(sinir, enAz);
        EXPECT_LE(enAz, rapor.eksikSon);
        EXPECT_LE(200 * rapor.eksikSon, 200 * enAz + yer);
        EXPECT_EQ(rapor.enAz, sinir > 0 && rapor.eksikSon == sinir);
        EXPECT_EQ(rapor.yayilimSon, adaletYayilimi(is, kurallar, sonuc.cizelge));
        tek = sonuc;
      } else {
        EXPECT_EQ(sonuc.cizelge.atamalar, tek.cizelge.atamalar);
      }
    }
  }
  EXPECT_GE(denenen, 4);
}

// A short-staffed 90-person month where walking the ties freely leaves the full-timers' worked
// hours two shifts further apart than the distribution did. Open places come first (1 000 a
// place, 1 an hour of spread): the pass fills places, and any spread it adds on the way is paid
// for by the places it fills, never more.
TEST(Iyilestirme, TamZamanlilarinFarkiBuyumez) {
  const Isletme is = Isletme::fromJson(jsonOku("yayilim-90.json"));
  const std::string ay = "2027-03";
  DagitimSecenekleri s;
  s.isParcacigi = 1;
  DagitimSonucu sonuc = ayiDagit(is, ay, s);
  const AyKurallari kurallar(is, ay, s);
  const int once = fuzz::tamZamanliFarki(is, kurallar, sonuc.cizelge);
  IyilestirmeSecenekleri i;
  i.altSinir = altSinir(kurallar);
  const auto rapor = iyilestir(is, kurallar, sonuc, i);
  EXPECT_LT(rapor.eksikSon, rapor.eksikIlk);
  const int sonra = fuzz::tamZamanliFarki(is, kurallar, sonuc.cizelge);
  EXPECT_LE(1000.0 * rapor.eksikSon + sonra / 60.0, 1000.0 * rapor.eksikIlk + once / 60.0);
  if (rapor.eksikSon == rapor.eksikIlk) {
    EXPECT_LE(sonra, once);
  }
}

// One post needing one person a day all March 2026 (it starts on a Sunday): calendar weeks of
// 1, 7, 7, 7, 7 and 2 days.
TEST(AltSinir, ElleHesaplananAylar) {
  using deneme::kisi;
  using deneme::vardiya;
  struct Durum {
    const char* ad;
    Vardiya vardiya;
    Personel kisi;
    int sinir;
  };
  Personel yarim = kisi("a");
  yarim.haftalikGun = 3;
  Personel saatli = kisi("a");
  saatli.haftalikSaat = 20;  // two eight-hour days
  Personel geceYok = kisi("a");
  geceYok.geceCalisamaz = true;
  const std::vector<Durum> durumlar = {
      {"tam gün: haftada en çok altı", vardiya("S", 480, 480), kisi("a"), 31 - (1 + 6 * 4 + 2)},
      {"haftada üç gün", vardiya("S", 480, 480), yarim, 31 - (1 + 3 * 4 + 2)},
      {"haftada yirmi saat", vardiya("S", 480, 480), saatli, 31 - (1 + 2 * 4 + 2)},
      {"gece çalışamaz", vardiya("S", 0, 480), geceYok, 31},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Isletme is = deneme::tekNoktali({d.vardiya}, {});
    is.personel = {d.kisi};
    DagitimSecenekleri s;
    s.isParcacigi = 1;
    EXPECT_EQ(altSinir(is, "2026-03", s), d.sinir);
    // The distribution and the pass reach it: nothing better exists.
    DagitimSonucu sonuc = ayiDagit(is, "2026-03", s);
    iyilestir(is, "2026-03", s, sonuc);
    EXPECT_EQ(sonuc.eksikSayisi(), d.sinir);
  }
}

// One person, one post open Monday, Wednesday and Friday in the evening and one open Tuesday,
// Thursday and Saturday in the morning, February 2026 (four whole weeks from Monday the 2nd, no
// holidays). An evening followed by the next morning leaves eight hours of rest, so at most three
// of the six places of a week can be filled: 12 stay open. The quick bound cannot see the rest and
// says 0; the tight bound proves 12 and the pass reaches it.
TEST(SikiAltSinir, DinlenmeyiHesabaKatar) {
  using deneme::vardiya;
  Isletme is = deneme::tekNoktali({vardiya("S", 480, 480), vardiya("A", 960, 480)}, {"a"});
  is.noktalar = {deneme::nokta("X", {{"A", 1}}, {0, 2, 4}),
                 deneme::nokta("Y", {{"S", 1}}, {1, 3, 5})};
  DagitimSecenekleri s;
  s.isParcacigi = 1;
  const AyKurallari kurallar(is, "2026-02", s);
  EXPECT_EQ(altSinir(kurallar), 0);
  EXPECT_EQ(sikiAltSinir(kurallar), 12);
  DagitimSonucu sonuc = ayiDagit(is, "2026-02", s);
  iyilestir(is, kurallar, sonuc);
  EXPECT_EQ(sonuc.eksikSayisi(), 12);
  // The month's run reports the tight bound when asked, and the month is the same either way.
  AyDagitimiAyari ayar;
  const DagitimSonucu hizli = ayiDagitVeIyilestir(is, "2026-02", s, ayar);
  ayar.sikiSinir = true;
  const DagitimSonucu siki = ayiDagitVeIyilestir(is, "2026-02", s, ayar);
  EXPECT_EQ(hizli.altSinir, 0);
  EXPECT_EQ(siki.altSinir, 12);
  EXPECT_EQ(siki.cizelge.toJson().at("atamalar"), hizli.cizelge.toJson().at("atamalar"));
}

TEST(AltSinir, KorunanIsIhtiyactanDusulur) {
  using deneme::vardiya;
  Isletme is = deneme::tekNoktali({vardiya("S", 480, 480)}, {"a"});
  // Hand-made work on the first three days: those places are filled and count as days worked.
  for (const char* g : {"2026-03-02", "2026-03-03", "2026-03-04"})
    deneme::ata(is, g, "a", "S", true);
  EXPECT_EQ(altSinir(is, "2026-03"), 4);
}

TEST(Iyilestirme, IptalAyiGecerliBirakirIlerlemeBireVarir) {
  const Isletme is = Isletme::fromJson(jsonOku("kisa-103.json"));
  DagitimSecenekleri s;
  s.isParcacigi = 1;
  DagitimSonucu sonuc = ayiDagit(is, "2026-03", s);
  const auto once = sonuc;
  std::atomic<bool> iptal{true};
  std::vector<double> ilerleme;
  IyilestirmeSecenekleri i;
  i.iptal = &iptal;
  i.ilerleme = [&](double x) { ilerleme.push_back(x); };
  const auto rapor = iyilestir(is, "2026-03", s, sonuc, i);
  EXPECT_TRUE(rapor.iptalEdildi);
  EXPECT_LE(rapor.adim, 1 << 16);
  EXPECT_LE(sonuc.eksikSayisi(), once.eksikSayisi());
  ASSERT_FALSE(ilerleme.empty());
  EXPECT_EQ(ilerleme.back(), 1.0);

  // Without cancelling the progress only grows and the same month comes out every time.
  iptal = false;
  ilerleme.clear();
  DagitimSonucu a = once, b = once;
  iyilestir(is, "2026-03", s, a, i);
  EXPECT_TRUE(std::is_sorted(ilerleme.begin(), ilerleme.end()));
  iyilestir(is, "2026-03", s, b);
  EXPECT_EQ(a.cizelge.atamalar, b.cizelge.atamalar);
  EXPECT_LT(a.eksikSayisi(), once.eksikSayisi());
}

}  // namespace
}  // namespace pilta
