// Ready-made patterns, generated rotation cycles, offset order and the new-business builder.
#include "duzenler.h"

#include <gtest/gtest.h>

#include <set>

#include "ortak_isletmeler.h"

namespace pilta {
namespace {

using deneme::vardiya;

// A null pointer stands for a day off and becomes an empty optional, so expected cycles can be
// written as plain lists.
Dongu dongu(std::initializer_list<const char*> e) {
  Dongu d;
  for (const char* x : e) d.push_back(x ? std::optional<std::string>(x) : std::nullopt);
  return d;
}

// Pins the order of the table as well as its ids; looking up an unknown or empty id falls back to
// "ozel" instead of failing.
TEST(HazirDuzen, TabloSirasiVeArama) {
  const auto& t = hazirDuzenler();
  std::vector<std::string> idler;
  for (const auto& d : t) idler.push_back(d.id);
  EXPECT_EQ(idler, (std::vector<std::string>{"3x8", "2x12", "12/24", "24/48", "3x8-hafta", "2x8",
                                             "gunduz", "ozel"}));
  EXPECT_EQ(hazirDuzen("yok").id, "ozel");
  EXPECT_EQ(hazirDuzen("").id, "ozel");
  EXPECT_EQ(hazirDuzen("2x12").vardiyalar.at(1).baslangic, 1200);
  EXPECT_EQ(hazirDuzen("3x8").sira,
            dongu({"sabah", "sabah", "aksam", "aksam", nullptr, "gece", "gece", nullptr}));
  EXPECT_TRUE(hazirDuzen("3x8-hafta").haftalik);
  EXPECT_EQ(hazirDuzen("3x8-hafta").gunler, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(hazirDuzen("ozel").sira.empty());
  // The three 8-hour shifts in 3x8: night starts at midnight and is a night shift.
  const auto& v = hazirDuzen("3x8").vardiyalar;
  // The checks below index into the list, so a wrong size has to stop the test here.
  ASSERT_EQ(v.size(), 3u);
  EXPECT_TRUE(v[2].geceVardiyasi());
  EXPECT_FALSE(v[0].geceVardiyasi());
}

// The answer depends on pattern and business type together: 2x12 passes in three types and warns
// in production, while 12/24 warns even in health and 24/48 even in security.
TEST(HazirDuzen, UyariIsletmeTurunaGore) {
  struct Durum {
    const char* id;
    IsletmeTuru tur;
    bool uyariVar;
  };
  for (const Durum& d :
       {Durum{"2x12", IsletmeTuru::saglik, false}, Durum{"2x12", IsletmeTuru::guvenlik, false},
        Durum{"2x12", IsletmeTuru::turizm, false}, Durum{"2x12", IsletmeTuru::uretim, true},
        Durum{"12/24", IsletmeTuru::saglik, true}, Durum{"24/48", IsletmeTuru::guvenlik, true},
        Durum{"3x8", IsletmeTuru::uretim, false}}) {
    EXPECT_EQ(hazirDuzen(d.id).uyariFor(d.tur).has_value(), d.uyariVar) << d.id;
  }
  EXPECT_EQ(*hazirDuzen("2x12").uyariFor(IsletmeTuru::uretim),
            "12 saatlik vardiya yalnızca özel güvenlik, sağlık ve turizmde yapılabilir; gece için "
            "işçinin "
            "yazılı onayı gerekir. Program uygun olmayan yerleri uyarı olarak gösterir.");
}

// A cycle has one entry per person. With needs 2/2/1 and 8 people, five entries are work and three
// are days off. With 5 people no day off is left, and with 4 the five working entries do not fit;
// both give no cycle, as does an empty need.
TEST(DonusumUret, Tablo) {
  const std::vector<Vardiya> ucSekiz = hazirDuzen("3x8").vardiyalar;
  const std::vector<Vardiya> onIki = hazirDuzen("2x12").vardiyalar;
  struct Durum {
    const char* ad;
    std::vector<Vardiya> vardiyalar;
    std::map<std::string, int> ihtiyac;
    int n;
    std::optional<Dongu> beklenen;
  };
  const Durum durumlar[] = {
      {"3x8 2/2/1, 8 kişi",
       ucSekiz,
       {{"sabah", 2}, {"aksam", 2}, {"gece", 1}},
       8,
       dongu({"sabah", "sabah", nullptr, "aksam", "aksam", nullptr, "gece", nullptr})},
      {"3x8 2/2/1, 5 kişi: dinlenme yok",
       ucSekiz,
       {{"sabah", 2}, {"aksam", 2}, {"gece", 1}},
       5,
       std::nullopt},
      {"ekip ihtiyaçtan küçük",
       ucSekiz,
       {{"sabah", 2}, {"aksam", 2}, {"gece", 1}},
       4,
       std::nullopt},
      {"ihtiyaç yok", ucSekiz, {}, 4, std::nullopt},
      {"12 saat 1/1, 2 kişi", onIki, {{"gunduz", 1}, {"gece", 1}}, 2, std::nullopt},
      {"12 saat 1/1, 4 kişi",
       onIki,
       {{"gunduz", 1}, {"gece", 1}},
       4,
       dongu({"gunduz", "gece", nullptr, nullptr})},
      {"tek vardiya, 7 kişi 7 gün", {vardiya("s", 480, 480)}, {{"s", 7}}, 7, std::nullopt},
      // Read circularly the single day off still leaves seven working days in a row.
      {"tek vardiya, 8 kişi 7 gün", {vardiya("s", 480, 480)}, {{"s", 7}}, 8, std::nullopt},
      {"tek vardiya, 8 kişi 6 gün",
       {vardiya("s", 480, 480)},
       {{"s", 6}},
       8,
       dongu({"s", "s", "s", nullptr, "s", "s", "s", nullptr})},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(donusumUret(d.vardiyalar, d.ihtiyac, d.n), d.beklenen) << d.ad;
}

TEST(DonusumUret, DonguBoyuEkipBoyunaEsitVeHerGunIhtiyaciKarsilar) {
  const auto v = hazirDuzen("3x8").vardiyalar;
  const std::map<std::string, int> ihtiyac{{"sabah", 3}, {"aksam", 2}, {"gece", 2}};
  // The needs add up to 7, so the loop starts at the smallest team that could cover them; sizes
  // that give no cycle are skipped.
  for (int n = 7; n <= 16; ++n) {
    const auto d = donusumUret(v, ihtiyac, n);
    if (!d) continue;
    ASSERT_EQ(static_cast<int>(d->size()), n);
    // When n people stand at n different positions of the cycle, each position is taken once a
    // day, so an id appearing k times puts k people on that shift. A cycle for n = 10 holds 3 + 2
    // + 2 working entries and 3 days off.
    for (const auto& [id, k] : ihtiyac)
      EXPECT_EQ(std::count(d->begin(), d->end(), std::optional<std::string>(id)), k) << n;
  }
}

TEST(DesenYerSirasi, Ornekler) {
  // Positions come in ever finer steps, so the first people stand far apart: for 8, first 0, then
  // 4, then 2 and 6, then the odd ones in rising order.
  EXPECT_EQ(desenYerSirasi(4), (std::vector<int>{0, 2, 1, 3}));
  EXPECT_EQ(desenYerSirasi(8), (std::vector<int>{0, 4, 2, 6, 1, 3, 5, 7}));
  EXPECT_EQ(desenYerSirasi(1), (std::vector<int>{0}));
  EXPECT_TRUE(desenYerSirasi(0).empty());
}

TEST(Desende, Kosullar) {
  Isletme is;
  is.vardiyalar = hazirDuzen("3x8").vardiyalar;
  Isletme gunduzcu;
  gunduzcu.vardiyalar = hazirDuzen("gunduz").vardiyalar;
  struct Durum {
    const char* ad;
    void (*hazirla)(Personel&);
    bool gecelik, gunduzluk;
  };
  // Weekly limits and fixed days off bar both rotations, the night ban only the one with nights. A
  // preference for a deleted shift counts as none: its row matches the plain person.
  const Durum durumlar[] = {
      {"sade", [](Personel&) {}, true, true},
      {"tercih var olan vardiya", [](Personel& p) { p.tercihVardiya = "sabah"; }, false, true},
      {"tercih silinmiş vardiya", [](Personel& p) { p.tercihVardiya = "yok"; }, true, true},
      {"haftalık saat", [](Personel& p) { p.haftalikSaat = 30; }, false, false},
      {"haftalık gün", [](Personel& p) { p.haftalikGun = 5; }, false, false},
      {"boş gün", [](Personel& p) { p.bosGunler = {6}; }, false, false},
      {"gece çalışamaz", [](Personel& p) { p.geceCalisamaz = true; }, false, true},
  };
  for (const auto& d : durumlar) {
    // A fresh person per row keeps one row's restriction out of the next.
    Personel p;
    d.hazirla(p);
    EXPECT_EQ(desende(is, p), d.gecelik) << d.ad;
    EXPECT_EQ(desende(gunduzcu, p), d.gunduzluk) << d.ad;
  }
  // The dated cases bar a rotation with night work only in the months they touch; a day shift
  // reaching past 20.00 is night work.
  Personel p;
  // The range touches only 20 to 30 June, yet the whole of June is barred.
  p.gebelik = TarihAraligi{"2026-06-20", "2026-12-31"};
  EXPECT_TRUE(desende(is, p, "2026-05"));
  EXPECT_FALSE(desende(is, p, "2026-06"));
  EXPECT_TRUE(desende(gunduzcu, p, "2026-06"));
  // Cleared so that only the birth date can explain the refusal in June below.
  p.gebelik.reset();
  p.dogumTarihi = "2008-06-15";
  EXPECT_FALSE(desende(is, p, "2026-06"));  // under 18 until the 15th
  EXPECT_TRUE(desende(is, p, "2026-07"));
  Isletme gec;
  // The end is start plus full length, 720 + 510 = 1230, thirty minutes past 20.00 (1200); the
  // break does not pull it back.
  gec.vardiyalar = {Vardiya{"x", "Geç", "G", 720, 510, 30}};  // 12.00-20.30
  Personel yasak;
  yasak.geceCalisamaz = true;
  EXPECT_FALSE(desende(gec, yasak));
}

TEST(YeniIsletme, AlanlarVeKimlikler) {
  // A fixed time is passed in so that both stamps can be compared exactly.
  const auto an = *damgaCoz("2026-03-19T14:05:09.123");
  Nokta n;
  n.id = "kapi";
  // The outer spaces must be trimmed, and the repeated "Ali" must stay two people with separate
  // ids.
  const auto is = yeniIsletme("  Deneme A.Ş.  ", "3x8", {n}, {"Ali", "Veli", "Ali"},
                              IsletmeTuru::guvenlik, hazirDuzen("3x8").vardiyalar, an);
  EXPECT_EQ(is.ad, "Deneme A.Ş.");
  EXPECT_EQ(is.duzen, "3x8");
  EXPECT_EQ(is.tur, IsletmeTuru::guvenlik);
  ASSERT_EQ(is.personel.size(), 3u);
  EXPECT_EQ(is.personel[2].ad, "Ali");
  std::set<std::string> idler;
  for (const auto& p : is.personel) idler.insert(p.id);
  EXPECT_EQ(idler.size(), 3u);
  EXPECT_FALSE(is.id.empty());
  EXPECT_EQ(is.olusturma, an);
  EXPECT_EQ(is.guncelleme, an);
  EXPECT_EQ(is.noktalar.at(0).id, "kapi");
  EXPECT_EQ(is.vardiyalar.size(), 3u);
  // A name of only spaces counts as empty and gets the default name.
  EXPECT_EQ(yeniIsletme(" ", "ozel", {}, {}, IsletmeTuru::diger, {}).ad, "İşletmem");
  EXPECT_NE(yeniIsletme("a", "ozel", {}, {}, IsletmeTuru::diger, {}).id, is.id);
}

}  // namespace
}  // namespace pilta
