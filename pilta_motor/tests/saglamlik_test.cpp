// Values a hand-edited or imported file can hold (repeated ids, huge needs, far dates) and months
// that are unusual but ordinary for users (nothing but days off, leaves ending mid-month, work kept
// at a deleted post): the engine reads them by its rules and never breaks a rule it audits.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "dagitim.h"
#include "denetim.h"
#include "kapasite.h"
#include "ortak_isletmeler.h"
#include "puantaj.h"
#include "tatiller.h"
#include "yerine.h"
#include "zaman.h"

namespace pilta {
namespace {

// September 2025 starts on a Monday and has no public holiday.
constexpr const char* kAy = "2025-09";

std::string gun(int d) { return std::string(kAy) + (d < 10 ? "-0" : "-") + std::to_string(d); }

std::vector<const Uyari*> turdekiler(const std::vector<Uyari>& u, std::string_view tur) {
  std::vector<const Uyari*> r;
  for (const auto& x : u)
    if (uyariKodu(x.tur) == tur) r.push_back(&x);
  return r;
}

// Kinds of warning that only a broken distribution can cause in a month it filled itself.
void ihlalYok(const std::vector<Uyari>& uyarilar) {
  for (const char* tur : {"cakisma", "dinlenme", "yediGun", "haftalik", "gece", "izinli"})
    EXPECT_TRUE(turdekiler(uyarilar, tur).empty()) << tur;
}

DagitimSecenekleri hizli() {
  DagitimSecenekleri s;
  s.deneme = 3;
  s.isParcacigi = 1;
  return s;
}

// --- repeated ids ------------------------------------------------------------------------------

Json tekrarliIsletme() {
  return Json::parse(R"({
    "id": "i", "ad": "Tekrar", "tur": "uretim", "duzen": "ozel",
    "vardiyalar": [
      {"id": "s", "ad": "Sabah", "kisa": "S", "baslangic": 480, "sure": 540, "mola": 60},
      {"id": "s", "ad": "Sabah kopya", "kisa": "S2", "baslangic": 480, "sure": 540, "mola": 60}
    ],
    "noktalar": [
      {"id": "n", "ad": "Kapı", "ihtiyac": {"s": 2}},
      {"id": "n", "ad": "Kapı kopya", "ihtiyac": {"s": 1}}
    ],
    "personel": [
      {"id": "k0", "ad": "Ali"}, {"id": "k1", "ad": "Banu"}, {"id": "k1", "ad": "Cem"},
      {"id": "k2", "ad": "Deniz"}, {"id": "k3", "ad": "Ece"}, {"id": "k4", "ad": "Fikret"},
      {"id": "k5", "ad": "Gül"}
    ],
    "izinler": [
      {"id": "z", "personel": "k0", "baslangic": "2025-09-03"},
      {"id": "z", "personel": "k2", "baslangic": "2025-09-04"}
    ]
  })");
}

TEST(TekrarliKimlik, SonrakiKayitYeniKimlikAlirVeSoylenir) {
  std::vector<std::string> notlar;
  const Isletme is = Isletme::fromJson(tekrarliIsletme(), &notlar);
  ASSERT_EQ(is.vardiyalar.size(), 2u);
  ASSERT_EQ(is.noktalar.size(), 2u);
  ASSERT_EQ(is.personel.size(), 7u);
  ASSERT_EQ(is.izinler.size(), 2u);
  // The first keeps the id; the later one keeps its data under a fresh id.
  EXPECT_EQ(is.vardiyalar[0].id, "s");
  EXPECT_NE(is.vardiyalar[1].id, "s");
  EXPECT_EQ(is.vardiyalar[1].ad, "Sabah kopya");
  EXPECT_EQ(is.noktalar[0].ad, "Kapı");
  EXPECT_NE(is.noktalar[1].id, "n");
  EXPECT_EQ(is.personel[1].id, "k1");
  EXPECT_EQ(is.personel[1].ad, "Banu");
  EXPECT_EQ(is.personel[2].ad, "Cem");
  EXPECT_NE(is.personel[2].id, "k1");
  EXPECT_NE(is.izinler[0].id, is.izinler[1].id);
  for (const auto* tur : {"vardiya", "nokta", "personel"}) {
    std::set<std::string> ids;
    auto say = [&](const auto& liste) {
      for (const auto& o : liste) ids.insert(o.id);
      return liste.size();
    };
    const std::size_t n = std::string(tur) == "vardiya" ? say(is.vardiyalar)
                          : std::string(tur) == "nokta" ? say(is.noktalar)
                                                        : say(is.personel);
    EXPECT_EQ(ids.size(), n) << tur;
  }
  ASSERT_EQ(notlar.size(), 4u);
  EXPECT_EQ(notlar[2],
            "Başka bir kayıtla aynı kimliği taşıyan personel \"Cem\" yeni bir kimlik aldı.");
  // Read again, nothing is left to mend.
  std::vector<std::string> ikinci;
  const Isletme tekrar = Isletme::fromJson(is.toJson(), &ikinci);
  EXPECT_TRUE(ikinci.empty());
  EXPECT_EQ(tekrar, is);
}

TEST(TekrarliKimlik, DagitimSonrasiDenetimTemiz) {
  Isletme is = Isletme::fromJson(tekrarliIsletme());
  const auto r = ayiDagit(is, kAy, hizli());
  EXPECT_EQ(r.eksikSayisi(), 0);
  // Post n needs 2 on shift s every day, the copy of post n needs 1 on shift s: 90 places.
  EXPECT_EQ(std::count_if(r.cizelge.atamalar.begin(), r.cizelge.atamalar.end(),
                          [](const Atama& a) { return !a.v.empty(); }),
            90);
  is.cizelgeler.ata(kAy, r.cizelge);
  const auto uyarilar = cizelgeDenetle(is, kAy);
  ihlalYok(uyarilar);
  EXPECT_TRUE(turdekiler(uyarilar, "eksik").empty());
}

// --- huge needs --------------------------------------------------------------------------------

TEST(BuyukIhtiyac, OkurkenAdimlayicininSinirinaIndirilir) {
  const Json j = Json::parse(R"({"id": "n", "ihtiyac": {"a": 2147483647, "b": 1e300, "c": 99,
                                 "d": 100, "e": 0}, "haftaSonu": {"a": 4294967296}})");
  const Nokta n = Nokta::fromJson(j);
  EXPECT_EQ(n.kisi("a"), enCokIhtiyac);
  EXPECT_EQ(n.kisi("b"), enCokIhtiyac);
  EXPECT_EQ(n.kisi("c"), 99);
  EXPECT_EQ(n.kisi("d"), 99);
  EXPECT_FALSE(n.vardiyaVar("e"));
  EXPECT_EQ(n.haftaSonuKisi("a"), 99);
}

// A business built in code is not clamped: the engine's sums must still hold.
TEST(BuyukIhtiyac, SayilarTasmazDagitimBellegiDoldurmaz) {
  const int enCok = std::numeric_limits<int>::max();
  Isletme is = deneme::tekNoktali({deneme::vardiya("S", 480, 480), deneme::vardiya("A", 960, 480)},
                                  {"k0", "k1", "k2"});
  is.duzen = "2x8";  // a pattern with a rotation: its cycle length sums the needs
  is.noktalar[0].ihtiyac.ata("S", enCok);
  is.noktalar[0].ihtiyac.ata("A", enCok);
  const auto t = kisiTahmini(is);
  EXPECT_GT(t.gereken, 0);
  EXPECT_GT(t.haftalikYer, 0);
  EXPECT_GE(t.onerilen, t.gereken);
  const auto r = ayiDagit(is, kAy, hizli());
  EXPECT_GT(r.eksikSayisi(), 0);
  for (const auto& e : r.eksikler) EXPECT_GT(e.eksik, 0);
}

// --- defined arithmetic --------------------------------------------------------------------------

TEST(TanimliHesap, YalnizBosGunOlanAyDenetlenir) {
  Isletme is = deneme::tekNoktali({deneme::vardiya("S", 480, 480)}, {"k0", "k1"});
  deneme::ata(is, gun(3), "k0", "", true);
  deneme::ata(is, gun(4), "k1", "", true);
  const auto u = cizelgeDenetle(is, kAy);
  ihlalYok(u);
}

TEST(TanimliHesap, UzakTarihlerdeDinlenmeDogruSayilir) {
  // Day numbers of year 9999 times 1440 do not fit an int.
  Isletme is = deneme::tekNoktali({deneme::vardiya("S", 480, 480), deneme::vardiya("G", 1320, 480)},
                                  {"k0", "k1"});
  deneme::ata(is, "9999-12-30", "k0", "G");
  deneme::ata(is, "9999-12-31", "k0", "S");  // 2 hours after the night shift ends
  const auto u = cizelgeDenetle(is, "9999-12");
  EXPECT_EQ(turdekiler(u, "dinlenme").size(), 1u);
  const auto sorunlar = atamaSorunlari(is, "9999-12-31", "N", "k0", "S");
  EXPECT_TRUE(std::any_of(sorunlar.begin(), sorunlar.end(), [](const std::string& s) {
    return s.starts_with("11 saat dinlenme yok");
  }));
  const auto adaylar = yerineKimler(is, "9999-12-31", "N", "S", std::nullopt);
  for (const auto& a : adaylar)
    if (a.personel.id == "k0") {
      ASSERT_TRUE(a.dinlenme.has_value());
      EXPECT_EQ(*a.dinlenme, 120);
    }
  // The other end of the calendar as well.
  deneme::ata(is, "0000-01-01", "k1", "G");
  deneme::ata(is, "0000-01-02", "k1", "S");
  EXPECT_EQ(turdekiler(cizelgeDenetle(is, "0000-01"), "dinlenme").size(), 1u);
}

// --- gap-filling next to work at a deleted post
// ----------------------------------------------------

TEST(BoslukDoldurma, SilinenNoktadakiIsGunuDoluSayar) {
  Isletme is = deneme::tekNoktali({deneme::vardiya("S", 480, 480), deneme::vardiya("G", 1320, 480)},
                                  {"k0", "k1", "k2", "k3"});
  is.noktalar[0].ihtiyac.ata("G", 1);
  // Work kept from before the post "eski" was deleted.
  deneme::ata(is, gun(10), "k0", "S", false, "eski");
  deneme::ata(is, gun(11), "k1", "G", true, "eski");
  DagitimSecenekleri s = hizli();
  s.yalnizBosluklar = true;
  const auto r = ayiDagit(is, kAy, s);
  for (const auto& a : is.cizelgeler.at(kAy).atamalar)
    EXPECT_NE(std::find(r.cizelge.atamalar.begin(), r.cizelge.atamalar.end(), a),
              r.cizelge.atamalar.end());
  is.cizelgeler.ata(kAy, r.cizelge);
  const auto u = cizelgeDenetle(is, kAy);
  EXPECT_TRUE(turdekiler(u, "cakisma").empty());
  EXPECT_TRUE(turdekiler(u, "dinlenme").empty());
  EXPECT_EQ(r.eksikSayisi(), 0);
}

// --- back from leave
// -------------------------------------------------------------------------------

TEST(IzindenDonen, HaftadaKirkBesSaatiAsmaz) {
  // Two places a day of 8 worked hours; five people, one of them on leave until the 15th. Six
  // shifts in a week would be 48 hours: room enough for everyone to stay within 45.
  Isletme is =
      deneme::tekNoktali({deneme::vardiya("S", 480, 540, 60)}, {"k0", "k1", "k2", "k3", "k4"});
  is.noktalar[0].ihtiyac.ata("S", 2);
  is.izinler.push_back(deneme::izin("k0", "2025-09-01", "2025-09-15", IzinTuru::yillik));
  for (bool tekIs : {true, false}) {
    DagitimSecenekleri s;
    s.isParcacigi = tekIs ? 1 : 0;
    const auto r = ayiDagit(is, kAy, s);
    EXPECT_EQ(r.eksikSayisi(), 0);
    Isletme sonra = is;
    sonra.cizelgeler.ata(kAy, r.cizelge);
    const auto u = cizelgeDenetle(sonra, kAy);
    ihlalYok(u);
    // The returning person still gets a fair share of the second half.
    int donen = 0;
    for (const auto& a : r.cizelge.atamalar) donen += a.p == "k0" && !a.v.empty();
    EXPECT_GE(donen, 6);
  }
}

// --- a computed holiday month
// ------------------------------------------------------------------------

TEST(HesaplananTatil, MayisIkiBinYirmiSekizDagitimVePuantaj) {
  // May 2028: 1 and 19 May, the Kurban Bayramı 5–8 May; its eve on 4 May is a half day.
  Isletme is = deneme::tekNoktali({deneme::vardiya("S", 480, 480)}, {"k0", "k1", "k2", "k3"});
  is.noktalar[0].tatil = TatilDurumu::kapali;
  const std::set<std::string> tamGun = {"2028-05-01", "2028-05-05", "2028-05-06",
                                        "2028-05-07", "2028-05-08", "2028-05-19"};
  EXPECT_EQ(is.noktalar[0].gereken("S", {2028, 5, 4}), 1);
  const auto r = ayiDagit(is, "2028-05", hizli());
  EXPECT_EQ(r.eksikSayisi(), 0);
  std::set<std::string> calisilan;
  for (const auto& a : r.cizelge.atamalar)
    if (!a.v.empty()) calisilan.insert(a.g);
  for (const auto& g : tamGun) EXPECT_FALSE(calisilan.count(g)) << g;
  EXPECT_TRUE(calisilan.count("2028-05-04"));
  EXPECT_EQ(calisilan.size(), 31u - tamGun.size());

  // The same month with the post open: the timesheet counts the feast days worked, the
  // half-day eve included.
  is.noktalar[0].tatil = TatilDurumu::acik;
  const auto acik = ayiDagit(is, "2028-05", hizli());
  is.cizelgeler.ata("2028-05", acik.cizelge);
  int tatilde = 0;
  for (const auto& s : puantaj(is, "2028-05")) tatilde += s.tatilSayisi;
  EXPECT_EQ(tatilde, static_cast<int>(tamGun.size()) + 1);
}

}  // namespace
}  // namespace pilta

namespace pilta {
namespace {

// --- values kept only when they fit --------------------------------------------------------------

TEST(UygunsaKorunur, BaslangicYanlisTurdeYokSayilir) {
  for (const char* deger :
       {"20260101", "true", "[\"2026-01-01\"]", "{}", "\"2026-02-30\"", "null"}) {
    SCOPED_TRACE(deger);
    const Json j =
        Json::parse(std::string(R"({"id": "k", "ad": "Ali", "baslangic": )") + deger + "}");
    const Personel p = Personel::fromJson(j);
    EXPECT_FALSE(p.baslangic.has_value());
    EXPECT_EQ(p.ad, "Ali");
  }
  const Json is = Json::parse(R"({"id": "i", "personel": [{"id": "k", "baslangic": 5}]})");
  EXPECT_NO_THROW(Isletme::fromJson(is));
}

// --- timestamps
// ------------------------------------------------------------------------------------

TEST(DamgaGidisDonus, OkunanHerDamgaYazilipGeriOkunur) {
  struct Durum {
    const char* metin;
    bool okunur;
  };
  const Durum durumlar[] = {
      {"9999-12-31T23:00-02:00", false},  // would be year 10000
      {"9999-12-31T24:00", false},
      {"9999-12-31T23:59:59.999999", true},
      {"0000-01-01T00:00:00", true},
      {"2026-03-19T14:05:09.123456", true},
      {"2026-03-19", true},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.metin);
    const auto an = damgaCoz(d.metin);
    EXPECT_EQ(an.has_value(), d.okunur);
    if (!an) continue;
    const auto geri = damgaCoz(damgaYaz(*an));
    ASSERT_TRUE(geri.has_value()) << damgaYaz(*an);
    EXPECT_EQ(*geri, *an);
  }
  // A business stamped out of range reads with the time of reading, as for an unreadable one.
  const Json j = Json::parse(R"({"id": "i", "olusturma": "9999-12-31T23:00-02:00"})");
  const Isletme is = Isletme::fromJson(j);
  EXPECT_LT(damgaTarihi(is.olusturma).yil, 9999);
}

}  // namespace
}  // namespace pilta
