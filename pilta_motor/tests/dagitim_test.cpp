// Month distribution: driver, obstacles, scores, pattern order, carry-over and the copy forward.
#include "dagitim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "alt_sinir.h"
#include "duzenler.h"
#include "hata.h"
#include "iyilestirme.h"
#include "ortak_isletmeler.h"
#include "tatiller.h"
#include "zaman.h"

namespace pilta {
namespace {

// September 2025 starts on a Monday and has no public holiday.
constexpr const char* kAy = "2025-09";

using deneme::kisi;
using deneme::nokta;
using deneme::vardiya;

// Arguments run day, post, shift, person, then the hand-made flag. A record with empty post and
// shift is a day-off marker.
Atama atama(const std::string& g, const std::string& n, const std::string& v, const std::string& p,
            bool e = false) {
  return Atama{g, n, v, p, e};
}

// A one-post, one-shift business of n people; the pattern "ozel" has no cycle.
Isletme basit(int kisiSayisi, int gereken = 1, Vardiya v = vardiya("s", 480, 480, 30)) {
  // People get the ids k0, k1 and so on in staff order, which the tests rely on by name. The
  // default shift runs 08:00 to 16:00 with a 30-minute break, so it counts 450 working minutes.
  Isletme is;
  is.id = "i";
  is.ad = "Deneme";
  is.duzen = "ozel";
  is.vardiyalar = {v};
  is.noktalar = {nokta("n", {{v.id, gereken}})};
  for (int i = 0; i < kisiSayisi; ++i) is.personel.push_back(kisi("k" + std::to_string(i)));
  return is;
}

// The pointers lead into the schedule passed in, so it must outlive the result and its list must
// not change meanwhile. Day-off markers of that day are returned too.
std::vector<const Atama*> gunun(const Cizelge& c, const std::string& g) {
  std::vector<const Atama*> r;
  for (const auto& a : c.atamalar)
    if (a.g == g) r.push_back(&a);
  return r;
}

// Markers have an empty shift and are not counted, so the number can be compared with the places
// needed.
int isSayisi(const Cizelge& c) {
  return static_cast<int>(std::count_if(c.atamalar.begin(), c.atamalar.end(),
                                        [](const Atama& a) { return !a.v.empty(); }));
}

// Pads to two digits, which keeps day texts comparable with < as dates: gun(9) gives 2025-09-09
// and sorts before gun(10). The number itself is not checked.
std::string gun(int d) { return std::string(kAy) + (d < 10 ? "-0" : "-") + std::to_string(d); }

// --- driver ----------------------------------------------------------------------------------

TEST(AyiDagit, DenemeBirdenAzsaTekDenemeYapilir) {
  Isletme is = basit(4, 2);
  DagitimSecenekleri bir;
  bir.deneme = 1;
  const auto beklenen = ayiDagit(is, kAy, bir).cizelge.atamalar;
  // Zero and negative counts must give exactly the schedule of a single attempt, not an empty
  // month.
  for (int d : {0, -3}) {
    DagitimSecenekleri s;
    s.deneme = d;
    EXPECT_EQ(ayiDagit(is, kAy, s).cizelge.atamalar, beklenen) << "deneme " << d;
  }
}

TEST(AyiDagit, BosKadroHerYeriEksikBirakir) {
  Isletme is = basit(0, 2);
  const auto r = ayiDagit(is, kAy);
  EXPECT_TRUE(r.cizelge.atamalar.empty());
  // One entry stands for a day, post and shift together, so 30 days give 30 entries; each lacks 2
  // people, which makes 60 open places in the sum.
  EXPECT_EQ(r.eksikler.size(), 30u);
  EXPECT_EQ(r.eksikSayisi(), 60);
  EXPECT_EQ(r.eksikler.front(), (EksikYer{2, "2025-09-01", "n", "s"}));
}

TEST(AyiDagit, GecersizAyAnahtariHataVerir) {
  Isletme is = basit(2);
  // In turn: a month past 12, a month without its leading zero, letters, an empty text and a wrong
  // separator.
  for (const char* ay : {"2025-13", "2025-9", "abcd-ef", "", "2025/09"})
    EXPECT_THROW(ayiDagit(is, ay), Hata) << ay;
}

TEST(AyiDagit, TamDagitimKurallaraUyarVeIhtiyaciKarsilar) {
  Isletme is = basit(6, 2);
  const auto r = ayiDagit(is, kAy);
  EXPECT_EQ(r.eksikSayisi(), 0);
  EXPECT_EQ(isSayisi(r.cizelge), 60);
  EXPECT_EQ(r.cizelge.ay, kAy);
  EXPECT_TRUE(r.cizelge.dagitim.has_value());
  // Output order: by day, then post, shift and staff order.
  EXPECT_TRUE(std::is_sorted(
      r.cizelge.atamalar.begin(), r.cizelge.atamalar.end(),
      [](const Atama& a, const Atama& b) { return a.g < b.g || (a.g == b.g && a.p < b.p); }));
  // Fair: six people share 60 places, nobody far from ten.
  std::map<std::string, int> say;
  for (const auto& a : r.cizelge.atamalar) ++say[a.p];
  // The tolerance accepts 8 to 12 shifts a person, as the rules and the search need not reach an
  // exact ten.
  for (const auto& [p, n] : say) EXPECT_NEAR(n, 10, 2) << p;
}

TEST(AyiDagit, UcKisilikYerdeTekAdayIkiEksikBirakir) {
  Isletme is = basit(3, 3);
  // Two of three are on leave on the 10th.
  is.izinler.push_back(Izin{"z1", "k0", gun(10), gun(10), IzinTuru::yillik, ""});
  // Leave covers its first and last day, so the 9th to the 11th takes k1 out of the 10th as well.
  is.izinler.push_back(Izin{"z2", "k1", gun(9), gun(11), IzinTuru::rapor, ""});
  DagitimSecenekleri s;
  // With only the 10th selected, the result holds that day's work and gaps alone, so the counts
  // below need no filtering.
  s.yalnizGunler = std::set<std::string>{gun(10)};
  const auto r = ayiDagit(is, kAy, s);
  ASSERT_EQ(r.cizelge.atamalar.size(), 1u);
  EXPECT_EQ(r.cizelge.atamalar[0].p, "k2");
  ASSERT_EQ(r.eksikler.size(), 1u);
  EXPECT_EQ(r.eksikler[0].eksik, 2);
  EXPECT_EQ(r.eksikSayisi(), 2);
}

TEST(AyiDagit, ElleYapilanlarKorunurElleBosGunKisiyiSerbestBirakir) {
  Isletme is = basit(3, 1);
  Cizelge c;
  c.ay = kAy;
  c.atamalar = {atama(gun(5), "n", "s", "k2", true),    // hand-made work
                atama(gun(6), "", "", "k0", true),      // hand-made day off
                atama(gun(7), "n", "s", "k1", false)};  // ordinary, replaced
  // ayiDagit finds existing work through the month key in the business, so the schedule has to be
  // stored before the run.
  is.cizelgeler.ata(kAy, c);
  is.personel[1].noktalar = {"n"};
  const auto r = ayiDagit(is, kAy);
  const auto g5 = gunun(r.cizelge, gun(5));
  ASSERT_EQ(g5.size(), 1u);
  // Compares the whole record, so the hand-made flag must survive along with the person and place.
  EXPECT_EQ(*g5[0], c.atamalar[0]);
  const auto g6 = gunun(r.cizelge, gun(6));
  EXPECT_TRUE(std::any_of(g6.begin(), g6.end(),
                          [](const Atama* a) { return a->bosGun() && a->p == "k0" && a->e; }));
  EXPECT_FALSE(std::any_of(g6.begin(), g6.end(),
                           [](const Atama* a) { return !a->v.empty() && a->p == "k0"; }));
  // The marker takes only k0 out of the 6th; k1 and k2 are still there for the single place.
  EXPECT_EQ(r.eksikSayisi(), 0);
}

TEST(AyiDagit, YalnizBosluklarHerMevcutAtamayiKorur) {
  Isletme is = basit(4, 2);
  Cizelge c;
  c.ay = kAy;
  c.atamalar = {atama(gun(3), "n", "s", "k0"), atama(gun(3), "n", "s", "k1"),
                atama(gun(4), "n", "s", "k3"),
                // a person no longer on staff: still kept, and still counted against the need
                atama(gun(4), "n", "s", "eski")};
  is.cizelgeler.ata(kAy, c);
  DagitimSecenekleri s;
  s.yalnizBosluklar = true;
  s.deneme = 3;
  const auto r = ayiDagit(is, kAy, s);
  for (const auto& a : c.atamalar)
    EXPECT_NE(std::find(r.cizelge.atamalar.begin(), r.cizelge.atamalar.end(), a),
              r.cizelge.atamalar.end())
        << a.p << a.g;
  // Both places were already taken on the 3rd, so a third record would mean the need was not
  // reduced by the kept ones.
  EXPECT_EQ(gunun(r.cizelge, gun(3)).size(), 2u);
  // k3 and the former staff member fill the need of two. If the unknown person were not counted,
  // somebody would be added and three records would stand here.
  EXPECT_EQ(gunun(r.cizelge, gun(4)).size(), 2u);
  EXPECT_EQ(isSayisi(r.cizelge), 60);
}

TEST(AyiDagit, KorunanFazlaAtamaEksiIhtiyacYaratmaz) {
  Isletme is = basit(4, 1);
  Cizelge c;
  c.ay = kAy;
  // Three hand-made people on a slot that needs one.
  c.atamalar = {atama(gun(2), "n", "s", "k0", true), atama(gun(2), "n", "s", "k1", true),
                atama(gun(2), "n", "s", "k2", true)};
  is.cizelgeler.ata(kAy, c);
  const auto r = ayiDagit(is, kAy);
  EXPECT_EQ(gunun(r.cizelge, gun(2)).size(), 3u);
  EXPECT_EQ(gunun(r.cizelge, gun(3)).size(), 1u);
  // Three kept people against a need of one is a surplus of two. It must count as zero open places
  // that day and must not offset gaps on other days.
  EXPECT_EQ(r.eksikSayisi(), 0);
}

TEST(AyiDagit, BaslangictanOncesiDegismez) {
  Isletme is = basit(5, 2);
  const auto ilk = ayiDagit(is, kAy);
  is.cizelgeler.ata(kAy, ilk.cizelge);
  is.personel.push_back(kisi("yeni"));  // joins without any work before the 10th
  DagitimSecenekleri s;
  s.baslangic = gun(10);
  const auto r = ayiDagit(is, kAy, s);
  std::vector<Atama> once, sonra;
  for (const auto& a : ilk.cizelge.atamalar)
    if (a.g < gun(10)) once.push_back(a);
  for (const auto& a : r.cizelge.atamalar)
    if (a.g < gun(10)) sonra.push_back(a);
  // Comparing the lists in order shows that nothing before the start day was added, dropped or
  // rearranged, even though the staff has changed since.
  EXPECT_EQ(once, sonra);
  // The newcomer's share is counted from the 10th: 21 days of 6 people over 10 places a day.
  int yeni = 0;
  for (const auto& a : r.cizelge.atamalar) yeni += a.p == "yeni";
  // From the 10th to the 30th there are 21 days with 2 places each, 42 in all; shared by six
  // people that is 7, and the bounds allow two either way.
  EXPECT_GE(yeni, 5);
  EXPECT_LE(yeni, 9);
  EXPECT_EQ(r.eksikSayisi(), 0);
}

TEST(AyiDagit, AyinSonGunundenSonrakiBaslangicHicbirSeyDoldurmaz) {
  Isletme is = basit(3, 1);
  DagitimSecenekleri s;
  s.baslangic = "2025-10-01";
  const auto r = ayiDagit(is, kAy, s);
  EXPECT_TRUE(r.cizelge.atamalar.empty());
  // Days before the start are left out of the gap list too, although nobody works on them in this
  // month.
  EXPECT_TRUE(r.eksikler.empty());
}

// --- rules at the month boundary and part-time limits -------------------------------------------

TEST(AyiDagit, OncekiAyinGecBitenVardiyasiIlkGunuEngeller) {
  Isletme is = basit(1, 1);
  // No post needs this shift; it is defined so that the August record can be resolved to its
  // hours.
  is.vardiyalar.push_back(vardiya("ak", 900, 480, 30));  // 15:00–23:00
  Cizelge onceki;
  onceki.ay = "2025-08";
  onceki.atamalar = {atama("2025-08-31", "n", "ak", "k0")};
  is.cizelgeler.ata("2025-08", onceki);
  const auto r = ayiDagit(is, kAy);
  // The August shift ends at 23:00 and the next would begin at 08:00, a rest of 540 minutes where
  // 660 are needed. By the 2nd the rest is long enough.
  EXPECT_TRUE(gunun(r.cizelge, gun(1)).empty());
  EXPECT_EQ(gunun(r.cizelge, gun(2)).size(), 1u);
}

TEST(AyiDagit, OncekiAyAltiGunArdArdaIseIlkGunBos) {
  Isletme is = basit(1, 1);
  Cizelge onceki;
  onceki.ay = "2025-08";
  for (int d = 26; d <= 31; ++d)
    onceki.atamalar.push_back(atama("2025-08-" + std::to_string(d), "n", "s", "k0"));
  is.cizelgeler.ata("2025-08", onceki);
  const auto r = ayiDagit(is, kAy);
  // 26 to 31 August is a run of six, so working on 1 September would be the seventh day. The
  // forced day off breaks the run and the 2nd is open again.
  EXPECT_TRUE(gunun(r.cizelge, gun(1)).empty());
  EXPECT_EQ(gunun(r.cizelge, gun(2)).size(), 1u);
}

TEST(AyiDagit, SonrakiAyinSabitIsiSonGunleriSinirlar) {
  Isletme is = basit(1, 1);
  // Work already stored for the following month counts as fixed, so the end of this month has to
  // fit in front of it.
  Cizelge sonraki;
  sonraki.ay = "2025-10";
  for (int d = 1; d <= 6; ++d)
    sonraki.atamalar.push_back(atama("2025-10-0" + std::to_string(d), "n", "s", "k0"));
  is.cizelgeler.ata("2025-10", sonraki);
  const auto r = ayiDagit(is, kAy);
  // Six fixed days follow, so the 30th would make seven in a row.
  EXPECT_TRUE(gunun(r.cizelge, gun(30)).empty());
}

TEST(AyiDagit, HaftalikGunSiniriSabitIsleriSayar) {
  Isletme is = basit(1, 1);
  is.personel[0].haftalikGun = 3;
  Cizelge c;
  c.ay = kAy;
  // Week of Monday the 8th: Monday, Tuesday and Friday fixed by hand.
  c.atamalar = {atama(gun(8), "n", "s", "k0", true), atama(gun(9), "n", "s", "k0", true),
                atama(gun(12), "n", "s", "k0", true)};
  is.cizelgeler.ata(kAy, c);
  const auto r = ayiDagit(is, kAy);
  // The three fixed days already use up the weekly limit of 3, so the other weekdays up to Sunday
  // the 14th stay empty, including those that come before the fixed Friday.
  for (int d : {10, 11, 13, 14}) EXPECT_TRUE(gunun(r.cizelge, gun(d)).empty()) << d;
}

TEST(AyiDagit, HaftalikSaatSiniri) {
  struct Durum {
    int calisma;
    bool yerlesir;
  };
  // The limit is 20 × 60 = 1200 minutes. Monday's 780 plus 450 makes 1230 and is refused; 780 plus
  // 420 makes exactly 1200 and is allowed.
  for (const Durum& d : {Durum{450, false}, Durum{420, true}}) {
    Isletme is = basit(1, 0);
    is.personel[0].haftalikSaat = 20;
    // The long shift ends at 19:00 and the short one starts at 08:00 the next day. That is 13
    // hours of rest, so only the weekly hours can decide the outcome.
    is.vardiyalar = {vardiya("uzun", 360, 780), vardiya("kisa", 480, d.calisma)};
    is.noktalar = {nokta("n", {{"kisa", 1}})};
    Cizelge c;
    c.ay = kAy;
    c.atamalar = {atama(gun(8), "n", "uzun", "k0", true)};  // 780 minutes on Monday
    is.cizelgeler.ata(kAy, c);
    DagitimSecenekleri s;
    s.yalnizGunler = std::set<std::string>{gun(9)};
    const auto r = ayiDagit(is, kAy, s);
    EXPECT_EQ(gunun(r.cizelge, gun(9)).size(), d.yerlesir ? 1u : 0u) << d.calisma;
  }
}

TEST(AyiDagit, YasaklarEngeller) {
  // Each case blocks the only person on Wednesday the 10th.
  struct Durum {
    const char* ad;
    // Applies one obstacle to a freshly built business, so the cases cannot influence each other.
    // The lambdas capture nothing, which lets them convert to this plain function pointer.
    void (*hazirla)(Isletme&);
  };
  const Durum durumlar[] = {
      {"izin",
       [](Isletme& is) {
         is.izinler.push_back(Izin{"z", "k0", gun(10), gun(10), IzinTuru::yillik, ""});
       }},
      {"bosGun", [](Isletme& is) { is.personel[0].bosGunler = {2}; }},
      {"baslamadan", [](Isletme& is) { is.personel[0].baslangic = gun(11); }},
      {"ayrilis",
       [](Isletme& is) {
         is.personel[0].ayrildi = true;
         // The leaving date is the last day that may be worked, so leaving on the 9th blocks the
         // 10th.
         is.personel[0].ayrilis = gun(9);
       }},
      {"gece",
       [](Isletme& is) {
         // 22:00 to 06:00 replaces the day shift under the same id, so the post's need still
         // refers to an existing shift.
         is.vardiyalar = {vardiya("s", 1320, 480)};
         is.personel[0].geceCalisamaz = true;
       }},
      {"nokta", [](Isletme& is) { is.personel[0].noktalar = {"baska"}; }},
  };
  for (const auto& d : durumlar) {
    Isletme is = basit(1, 1);
    d.hazirla(is);
    DagitimSecenekleri s;
    // Without this limit the person could work on other days, and the empty schedule expected
    // below would not hold.
    s.yalnizGunler = std::set<std::string>{gun(10)};
    const auto r = ayiDagit(is, kAy, s);
    EXPECT_TRUE(r.cizelge.atamalar.empty()) << d.ad;
    EXPECT_EQ(r.eksikSayisi(), 1) << d.ad;
  }
}

// --- preferences, change-little, determinism ----------------------------------------------------

TEST(AyiDagit, TercihYalnizBuAyinKayitlariniSayar) {
  Isletme is = basit(3, 1);
  // Keys are person|day and values post|shift. The October entry and the one with an empty day do
  // not belong to this month, so two of the four count.
  std::map<std::string, std::string> t{
      {"k0|" + gun(1), "n|s"}, {"k1|" + gun(2), "n|s"}, {"k0|2025-10-01", "n|s"}, {"k2|", "n|s"}};
  DagitimSecenekleri s;
  s.tercih = t;
  const auto r = ayiDagit(is, kAy, s);
  EXPECT_EQ(r.tercihSayisi, 2);
  // Each of the two preferences falls on its own day with one open place, so both can be met.
  EXPECT_EQ(r.ayniKalan, 2);
  const auto g1 = gunun(r.cizelge, gun(1));
  ASSERT_EQ(g1.size(), 1u);
  EXPECT_EQ(g1[0]->p, "k0");
}

TEST(AyiDagit, TercihsizSayacSifir) {
  const auto r = ayiDagit(basit(2), kAy);
  EXPECT_EQ(r.tercihSayisi, 0);
  EXPECT_EQ(r.ayniKalan, 0);
}

TEST(AyiDagit, AzDegistirMevcutAyaYakinKalir) {
  Isletme is = basit(6, 2);
  // A second post raises the daily need to 3, giving 30 × 3 = 90 places in the month.
  is.noktalar.push_back(nokta("m", {{"s", 1}}));
  DagitimSecenekleri bir;
  bir.deneme = 1;
  auto ilk = ayiDagit(is, kAy, bir);
  // Rename the people in the existing month, so that it is valid but not what a fresh
  // distribution would make.
  for (auto& a : ilk.cizelge.atamalar) a.p = "k" + std::to_string((a.p[1] - '0' + 1) % 6);
  // The shifted names are stored as the current month before the leave is added, so three days of
  // k0 may now clash with it.
  is.cizelgeler.ata(kAy, ilk.cizelge);
  is.izinler.push_back(Izin{"z", "k0", gun(10), gun(12), IzinTuru::rapor, ""});
  // The key leaves out the hand-made flag; a place counts as unchanged when day, post, shift and
  // person agree.
  std::set<std::tuple<std::string, std::string, std::string, std::string>> eski;
  for (const auto& a : ilk.cizelge.atamalar) eski.insert({a.g, a.n, a.v, a.p});
  auto ayniSayisi = [&](bool koru) {
    DagitimSecenekleri s;
    s.koru = koru;
    int ayni = 0;
    for (const auto& a : ayiDagit(is, kAy, s).cizelge.atamalar)
      ayni += static_cast<int>(eski.count({a.g, a.n, a.v, a.p}));
    return ayni;
  };
  const int koruyarak = ayniSayisi(true);
  // The leave can free at most one place on each of three days, so 87 could stay in principle. The
  // threshold of 80 leaves room for follow-up changes.
  EXPECT_GE(koruyarak, 80);  // of 90 places
  EXPECT_GT(koruyarak, ayniSayisi(false));
}

TEST(AyiDagit, AyniGirdiAyniSonucBirVeBirdenCokIsParcacigi) {
  Isletme is = basit(9, 2);
  is.vardiyalar.push_back(vardiya("g", 1320, 480, 30));
  is.noktalar.push_back(nokta("m", {{"s", 1}, {"g", 1}}));
  // The two restrictions make people unequal, so the outcome depends on real choices between
  // candidates and not only on staff order.
  is.personel[2].geceCalisamaz = true;
  is.personel[4].noktalar = {"m"};
  DagitimSecenekleri tek, cok;
  tek.isParcacigi = 1;
  cok.isParcacigi = 4;
  const auto a = ayiDagit(is, kAy, tek);
  const auto b = ayiDagit(is, kAy, cok);
  const auto c = ayiDagit(is, kAy, cok);
  EXPECT_EQ(a.cizelge.atamalar, b.cizelge.atamalar);
  // b and c use the same four threads, so a difference here would point to the order in which
  // threads finish, not to the thread count.
  EXPECT_EQ(b.cizelge.atamalar, c.cizelge.atamalar);
  EXPECT_EQ(a.eksikler, b.eksikler);
  EXPECT_EQ(a.desenSirasi, b.desenSirasi);
}

TEST(AyiDagit, IsletmeyiDegistirmez) {
  Isletme is = basit(4, 2);
  const Isletme once = is;
  (void)ayiDagit(is, kAy);
  // The new schedule and the pattern offsets come back in the result only. A caller that wants
  // them kept stores both in the business, as the two-month test below does.
  EXPECT_EQ(is, once);
}

// --- pattern order and rotations -----------------------------------------------------------------

Isletme ucSekiz(int kisiSayisi) {
  Isletme is;
  is.id = "i";
  is.ad = "Fabrika";
  is.duzen = "3x8";
  is.vardiyalar = hazirDuzen("3x8").vardiyalar;
  // The need refers to shifts by id, so these three ids must exist in the ready pattern. Together
  // they ask for 5 people a day.
  is.noktalar = {nokta("hat", {{"sabah", 2}, {"aksam", 2}, {"gece", 1}})};
  for (int i = 0; i < kisiSayisi; ++i) is.personel.push_back(kisi("p" + std::to_string(i)));
  return is;
}

TEST(DesenSirasi, BosOfsetlerEnAzKullanilandanVerilir) {
  // Fixed days off keep everyone out of a generated rotation, so the pattern offsets show.
  Isletme is = ucSekiz(3);
  for (auto& p : is.personel) p.bosGunler = {6};
  const auto r = ayiDagit(is, kAy);
  // The first person takes offset 0 and the next ones 4 and 2, so new people are spread over the
  // cycle instead of being given neighbouring offsets.
  EXPECT_EQ(*r.desenSirasi.bul("p0"), 0);
  EXPECT_EQ(*r.desenSirasi.bul("p1"), 4);
  EXPECT_EQ(*r.desenSirasi.bul("p2"), 2);
}

TEST(DesenSirasi, KayitliOfsetDonguBoyunaIndirgenir) {
  Isletme is = ucSekiz(2);
  for (auto& p : is.personel) p.haftalikGun = 6;  // not in a rotation
  is.desenSirasi.ata("p0", 11);
  is.desenSirasi.ata("eski", 5);
  const auto r = ayiDagit(is, kAy);
  // The stored 11 lies beyond the cycle of 8 days and wraps to 11 − 8 = 3, the same position in
  // the pattern.
  EXPECT_EQ(*r.desenSirasi.bul("p0"), 3);
  EXPECT_EQ(*r.desenSirasi.bul("eski"), 5);  // kept as stored
}

TEST(DesenSirasi, DesenIzlenirVeDonguTutarsa) {
  // Eight people, needs 2/2/1: the generated cycle covers every day exactly.
  Isletme is = ucSekiz(8);
  const auto r = ayiDagit(is, kAy);
  EXPECT_EQ(r.eksikSayisi(), 0);
  std::set<int> ofsetler;
  for (const auto& p : is.personel) ofsetler.insert(*r.desenSirasi.bul(p.id));
  // The set drops duplicates, so eight entries prove that no two people share a position in the
  // cycle.
  EXPECT_EQ(ofsetler.size(), 8u);
}

TEST(DesenSirasi, DegiskenIhtiyactaDonusumYok) {
  struct Durum {
    const char* ad;
    bool hafta;  // weekends need half
    bool geceYasak;
    std::size_t beklenen;
  };
  for (const Durum& d : {Durum{"duz", false, false, 6u}, Durum{"hafta sonu az", true, false, 0u},
                         Durum{"gece yasak", false, true, 5u}}) {
    Isletme is;
    is.duzen = "ozel";
    is.vardiyalar = {vardiya("s", 480, 480, 30), vardiya("g", 0, 480, 30)};
    Nokta n = nokta("n", {{"s", 2}, {"g", 2}});
    if (d.hafta) {
      n.haftaSonu = SiraliHarita<std::string, int>{};
      // A separate weekend map lowers the daily need from 4 to 2 on Saturday and Sunday. The need
      // is then no longer the same every day, and no offsets are expected.
      n.haftaSonu->ata("s", 1);
      n.haftaSonu->ata("g", 1);
    }
    is.noktalar = {n};
    for (int i = 0; i < 6; ++i) is.personel.push_back(kisi("p" + std::to_string(i)));
    if (d.geceYasak) is.personel[1].geceCalisamaz = true;
    const auto r = ayiDagit(is, kAy);
    // Since this pattern has no cycle of its own, an entry here shows that the person was put in a
    // generated rotation: all six, none, or the five without p1.
    EXPECT_EQ(r.desenSirasi.size(), d.beklenen) << d.ad;
    if (d.geceYasak) {
      EXPECT_FALSE(r.desenSirasi.contains("p1"));
    }
  }
}

TEST(DesenSirasi, DonusumGecmisiIzler) {
  // Distributing two months in a row: the rotation continues without a break.
  Isletme is = ucSekiz(8);
  const auto eylul = ayiDagit(is, kAy);
  is.cizelgeler.ata(kAy, eylul.cizelge);
  // Both parts of September's result have to be stored before October is distributed: the schedule
  // supplies the history and the offsets say where each person stands.
  is.desenSirasi = eylul.desenSirasi;
  const auto ekim = ayiDagit(is, "2025-10");
  EXPECT_EQ(ekim.eksikSayisi(), 0);
  EXPECT_EQ(ekim.desenSirasi, eylul.desenSirasi);
}

// --- carry-over
// -----------------------------------------------------------------------------------

TEST(AyiDagit, DevirGecenAyAzCalisanaDahaCokVerir) {
  Isletme is = basit(2, 1);
  Cizelge onceki;
  onceki.ay = "2025-08";
  // The stored work ends on 24 August, a week before the new month, so no rest or six-day limit
  // holds k0 back on the 1st. The difference has to come from the carry-over.
  for (int d = 1; d <= 24; ++d)
    onceki.atamalar.push_back(
        atama("2025-08-" + std::string(d < 10 ? "0" : "") + std::to_string(d), "n", "s", "k0"));
  is.cizelgeler.ata("2025-08", onceki);
  const auto r = ayiDagit(is, kAy);
  auto o = kisiOzetleri(is, r.cizelge);
  EXPECT_GT(o["k1"].gun, o["k0"].gun);
}

// --- summaries
// ------------------------------------------------------------------------------------

TEST(KisiOzetleri, SayilarVeAtlananlar) {
  Isletme is = basit(2);
  is.vardiyalar.push_back(vardiya("g", 1320, 480, 30));
  Cizelge c;
  c.ay = "2025-08";
  c.atamalar = {atama("2025-08-30", "n", "s", "k0"),  // Saturday, public holiday
                atama("2025-08-29", "n", "g", "k0"),  // Friday night
                atama("2025-08-28", "", "", "k0", true), atama("2025-08-27", "n", "yok", "k0"),
                atama("bozuk", "n", "s", "k1"),          atama("2025-08-26", "n", "s", "k1")};
  const auto o = kisiOzetleri(is, c);
  ASSERT_EQ(o.size(), 2u);
  // Two shifts of 450 minutes make 900. The Friday night, the Saturday and the holiday add one
  // each, Saturday the 30th supplying two of them. The marker and the record with an unknown shift
  // add nothing.
  EXPECT_EQ(o.at("k0"), (KisiOzeti{900, 2, 1, 1, 1}));
  // The record with an unreadable day is skipped, which leaves one ordinary Tuesday of 450
  // minutes.
  EXPECT_EQ(o.at("k1"), (KisiOzeti{450, 1, 0, 0, 0}));
}

TEST(DagitimAgirliklari, Tablo) {
  const auto& t = dagitimAgirliklari();
  // Pins the size and three of the values, so adding an entry or tuning one of these weights needs
  // a matching change here.
  EXPECT_EQ(t.size(), 10u);
  EXPECT_EQ(t.at("desenUyan"), 60.0);
  EXPECT_EQ(t.at("desenTatil"), -45.0);
  EXPECT_EQ(t.at("ayniVardiya"), 10.0);
}

// --- copy from the previous month
// -----------------------------------------------------------------

TEST(GecenAydanKopyala, OtuzBirGunlukAyIlkGunleriTekrarlar) {
  Isletme is = basit(7, 1);
  // February 2026 (28 days): each day one person, in turn.
  Cizelge subat;
  subat.ay = "2026-02";
  for (int d = 1; d <= 28; ++d)
    subat.atamalar.push_back(atama("2026-02-" + std::string(d < 10 ? "0" : "") + std::to_string(d),
                                   "n", "s", "k" + std::to_string(d % 7)));
  is.cizelgeler.ata("2026-02", subat);
  // Each day is taken from 28 days earlier, which keeps the weekday. 29 March therefore looks back
  // to 1 March, itself a copy of 1 February.
  const auto r = gecenAydanKopyala(is, "2026-03");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->tercihSayisi, 31);
  // With seven people in turn everybody works one day a week, so no rule stands in the way and all
  // 31 wishes can be kept.
  EXPECT_EQ(r->ayniKalan, 31);
  // at(0) throws on a day without work, so a missing copy fails the test instead of reading past
  // the list.
  auto kim = [&](const std::string& g) { return gunun(r->cizelge, g).at(0)->p; };
  EXPECT_EQ(kim("2026-03-01"), "k1");
  EXPECT_EQ(kim("2026-03-29"), kim("2026-03-01"));
  EXPECT_EQ(kim("2026-03-30"), kim("2026-03-02"));
  EXPECT_EQ(kim("2026-03-31"), kim("2026-03-03"));
}

TEST(GecenAydanKopyala, KopyalanacakIsYoksaYok) {
  Isletme is = basit(2);
  EXPECT_FALSE(gecenAydanKopyala(is, kAy).has_value());
  Cizelge c;
  c.ay = "2025-08";
  c.atamalar = {atama("2025-08-05", "", "", "k0", true)};
  is.cizelgeler.ata("2025-08", c);
  // A month that holds nothing but day-off markers is treated like a month that was never stored.
  EXPECT_FALSE(gecenAydanKopyala(is, kAy).has_value());
}

TEST(GecenAydanKopyala, AyrilanSilinenVardiyaVeNoktaKopyalanmaz) {
  Isletme is = basit(3, 1);
  is.personel[2].ayrildi = true;
  is.personel[2].ayrilis = "2025-08-31";
  Cizelge c;
  c.ay = "2025-08";
  c.atamalar = {atama("2025-08-04", "n", "s", "k0"), atama("2025-08-05", "n", "s", "k2"),
                atama("2025-08-06", "n", "silindi", "k1"), atama("2025-08-07", "yok", "s", "k1")};
  is.cizelgeler.ata("2025-08", c);
  const auto r = gecenAydanKopyala(is, kAy);
  ASSERT_TRUE(r.has_value());
  // 4 Aug → 1 Sep and 29 Sep (the copy of the copy) only.
  EXPECT_EQ(r->tercihSayisi, 2);
  // The other three records drop out for different reasons: k2 has left by September, one shift id
  // is unknown and so is one post id.
  EXPECT_EQ(r->ayniKalan, 2);
}

// --- property: every added assignment keeps the hard rules
// ----------------------------------------

struct Is {
  int bas, son;  // absolute minutes
  int gunNo;
  int calisma;
  // True for work added by the run under test. Older work may break the rules by itself and serves
  // only as surroundings for the new.
  bool yeni;
};

// Checks the rules from the records alone, written without the engine's helpers.
void kurallariDenetle(const Isletme& is, const DagitimSonucu& r,
                      const std::set<std::string>& eskiler, int tohum) {
  const auto kadro = is.calisanlar(kAy);
  std::map<std::string, const Personel*> kimde;
  for (auto* p : kadro) kimde[p->id] = p;
  std::map<std::string, std::vector<Is>> isler;
  // Skips records whose shift or person cannot be resolved; they have no hours to compare or no
  // staff rules to check.
  auto ekle = [&](const Atama& a, bool yeni) {
    const Vardiya* v = is.vardiya(a.v);
    if (!v || !kimde.count(a.p)) return;
    const int no = gunNo(a.g);
    // Minutes run on from day 0, so shifts past midnight and across months compare directly. 1
    // September 2025 is day 609, and 08:00 on it is 609 × 1440 + 480 = 877440.
    isler[a.p].push_back({no * 1440 + v->baslangic, no * 1440 + v->baslangic + v->sure, no,
                          v->calismaDakikasi(), yeni});
  };
  for (const char* ay : {"2025-08", "2025-10"})
    if (auto* c = is.cizelgeler.bul(ay))
      for (const auto& a : c->atamalar)
        if (!a.v.empty()) ekle(a, false);
  std::map<std::pair<std::string, std::string>, int> gunde;
  for (const auto& a : r.cizelge.atamalar) {
    // Must be built exactly like the keys the callers put in eskiler, flag included; otherwise
    // kept records would be taken for new ones and checked.
    const std::string anahtar = a.g + a.n + a.v + a.p + (a.e ? "e" : "");
    const bool yeni = !eskiler.count(anahtar);
    if (!a.v.empty()) ekle(a, yeni);
    // Kept records still count as surroundings through ekle above, but are not judged themselves,
    // because the random input ignores the rules.
    if (!yeni || a.v.empty()) continue;
    // at() throws if the run added somebody who is not on this month's staff.
    const Personel& p = *kimde.at(a.p);
    const Vardiya& v = *is.vardiya(a.v);
    const Nokta& n = *is.nokta(a.n);
    const Tarih t = *tarihCoz(a.g);
    SCOPED_TRACE("tohum " + std::to_string(tohum) + " " + a.p + " " + a.g + " " + a.v);
    // Counts new records per person and day, so a second one on the same day reads 2 and fails.
    EXPECT_EQ(++gunde[std::make_pair(a.p, a.g)], 1);
    EXPECT_TRUE(p.noktalar.empty() || std::count(p.noktalar.begin(), p.noktalar.end(), a.n));
    // A shift is barred when more than half of it is night time; exactly half is still allowed.
    EXPECT_FALSE(p.geceCalisamaz && 2 * v.geceDakikasi() > v.sure);
    EXPECT_FALSE(p.bosGunler.count(t.haftaGunu()));
    EXPECT_FALSE(p.baslangic && a.g < *p.baslangic);
    // Somebody marked as left without a date may not be given any new work; with a date, that day
    // itself is still allowed.
    EXPECT_FALSE(p.ayrildi && (!p.ayrilis || a.g > *p.ayrilis));
    for (const auto& z : is.izinler)
      EXPECT_FALSE(z.personel == a.p && z.baslangic <= a.g && a.g <= z.bitis);
    // The need is asked for the actual day, so work placed where the post wants nobody is caught,
    // weekend needs included.
    EXPECT_GT(n.gereken(a.v, t), 0);
  }
  for (auto& [pid, liste] : isler) {
    // Rest is measured between neighbours in the list, so it has to be in order of starting time
    // first.
    std::sort(liste.begin(), liste.end(), [](const Is& a, const Is& b) { return a.bas < b.bas; });
    const Personel& p = *kimde.at(pid);
    for (std::size_t i = 1; i < liste.size(); ++i)
      if (liste[i].yeni || liste[i - 1].yeni) {
        // 660 minutes are 11 hours. A pair is judged only if at least one side is new, since two
        // older shifts may lie closer together.
        EXPECT_GE(liste[i].bas - liste[i - 1].son, 660) << "dinlenme " << pid << " tohum " << tohum;
      }
    // A set, so that two shifts on one day lengthen a run by one day only.
    std::set<int> gunler;
    for (const auto& x : liste) gunler.insert(x.gunNo);
    for (const auto& x : liste) {
      if (!x.yeni) continue;
      int once = 0, sonra = 0;
      while (gunler.count(x.gunNo - once - 1)) ++once;
      while (gunler.count(x.gunNo + sonra + 1)) ++sonra;
      // Counts outwards from the new day in both directions. Three days before and three after
      // give 3 + 3 + 1 = 7 and fail, even if each side alone is short.
      EXPECT_LE(once + sonra + 1, 6) << "yedi gün " << pid << " tohum " << tohum;
      if (p.haftalikSaat || p.haftalikGun) {
        // Day 0 is a Monday, so dividing by 7 yields whole weeks from Monday to Sunday: 8 to 14
        // September are days 616 to 622, all in week 88.
        const int hafta = x.gunNo / 7;
        int dk = 0, gun = 0;
        for (const auto& y : liste)
          if (y.gunNo / 7 == hafta) {
            dk += y.calisma;
            ++gun;
          }
        if (p.haftalikSaat) {
          EXPECT_LE(dk, *p.haftalikSaat * 60) << "saat " << pid << " tohum " << tohum;
        }
        if (p.haftalikGun) {
          EXPECT_LE(gun, *p.haftalikGun) << "gün " << pid << " tohum " << tohum;
        }
      }
    }
  }
}

Isletme rastgeleIsletme(std::mt19937& r) {
  // Both ends are included: sayi(0, 5) yields 0 to 5, so a test for 0 succeeds about once in six.
  // The lower end must not exceed the upper.
  auto sayi = [&](int a, int b) {
    return a + static_cast<int>(r() % static_cast<unsigned>(b - a + 1));
  };
  auto gunYazi = [&](const char* ay, int d) {
    return std::string(ay) + (d < 10 ? "-0" : "-") + std::to_string(d);
  };
  Isletme is;
  is.id = "r";
  is.duzen = hazirDuzenler()[static_cast<std::size_t>(sayi(0, 7))].id;
  is.tur = sayi(0, 1) ? IsletmeTuru::guvenlik : IsletmeTuru::uretim;
  // About half the businesses use the shifts of their pattern. The others get one to four
  // arbitrary shifts of 4 to 12 hours, which may cross midnight and need not fit the pattern named
  // above.
  if (sayi(0, 1)) {
    is.vardiyalar = hazirDuzen(is.duzen).vardiyalar;
  } else {
    const int vs = sayi(1, 4);
    for (int v = 0; v < vs; ++v)
      is.vardiyalar.push_back(
          vardiya("v" + std::to_string(v), sayi(0, 1439), sayi(240, 720), sayi(0, 60)));
  }
  const int ns = sayi(1, 3);
  for (int n = 0; n < ns; ++n) {
    Nokta nk = nokta("n" + std::to_string(n), {});
    for (const auto& v : is.vardiyalar)
      if (sayi(0, 2)) nk.ihtiyac.ata(v.id, sayi(1, 3));
    // About one post in four is given only the days Monday to Friday.
    if (sayi(0, 3) == 0) nk.gunler = {0, 1, 2, 3, 4};
    if (sayi(0, 3) == 0) {
      // The map is set even if no shift is drawn for it, so weekend needs that are present but
      // empty occur as well.
      nk.haftaSonu = SiraliHarita<std::string, int>{};
      for (const auto& v : is.vardiyalar)
        if (sayi(0, 1)) nk.haftaSonu->ata(v.id, 1);
    }
    is.noktalar.push_back(nk);
  }
  const int ks = sayi(2, 14);
  for (int k = 0; k < ks; ++k) {
    Personel p = kisi("p" + std::to_string(k));
    if (sayi(0, 5) == 0) p.geceCalisamaz = true;
    if (sayi(0, 5) == 0) p.bosGunler = {sayi(0, 6)};
    if (sayi(0, 4) == 0) p.noktalar = {is.noktalar[static_cast<std::size_t>(sayi(0, ns - 1))].id};
    if (sayi(0, 5) == 0) p.haftalikSaat = sayi(10, 45);
    if (sayi(0, 5) == 0) p.haftalikGun = sayi(1, 6);
    if (sayi(0, 8) == 0) p.baslangic = gunYazi(kAy, sayi(1, 30));
    if (sayi(0, 8) == 0) {
      // About a third of those who leave get no date, which covers the stricter case in the rule
      // check.
      p.ayrildi = true;
      if (sayi(0, 2)) p.ayrilis = gunYazi(kAy, sayi(1, 30));
    }
    if (sayi(0, 6) == 0) p.tercihVardiya = is.vardiyalar[0].id;
    if (sayi(0, 6) == 0) p.tatilGunu = sayi(0, 6);
    is.personel.push_back(p);
    if (sayi(0, 3) == 0) {
      // The end is capped at the 30th so that the leave stays a valid September date: a start on
      // the 28th with 6 more days ends on the 30th.
      const int b = sayi(1, 30);
      is.izinler.push_back(Izin{"z" + std::to_string(k), p.id, gunYazi(kAy, b),
                                gunYazi(kAy, std::min(30, b + sayi(0, 6))), IzinTuru::yillik, ""});
    }
  }
  // Draws post, shift and person without regard to any rule, so overlaps, leave days and barred
  // posts occur among the existing records. This is why the checker judges new work only.
  auto rastgeleAtama = [&](const char* ay, int d, bool elle) {
    const auto& v = is.vardiyalar[static_cast<std::size_t>(
        sayi(0, static_cast<int>(is.vardiyalar.size()) - 1))];
    return atama(gunYazi(ay, d), is.noktalar[static_cast<std::size_t>(sayi(0, ns - 1))].id, v.id,
                 is.personel[static_cast<std::size_t>(sayi(0, ks - 1))].id, elle);
  };
  Cizelge onceki;
  onceki.ay = "2025-08";
  // Only the last eight days of August are used, close enough to matter for rest, six-day runs and
  // the week shared by both months.
  for (int i = 0; i < sayi(0, 20); ++i)
    onceki.atamalar.push_back(rastgeleAtama("2025-08", sayi(24, 31), false));
  is.cizelgeler.ata("2025-08", onceki);
  Cizelge sonraki;
  sonraki.ay = "2025-10";
  for (int i = 0; i < sayi(0, 8); ++i)
    sonraki.atamalar.push_back(rastgeleAtama("2025-10", sayi(1, 7), false));
  is.cizelgeler.ata("2025-10", sonraki);
  Cizelge bu;
  bu.ay = kAy;
  for (int i = 0; i < sayi(0, 15); ++i)
    bu.atamalar.push_back(rastgeleAtama(kAy, sayi(1, 30), sayi(0, 1)));
  for (int i = 0; i < sayi(0, 3); ++i)
    bu.atamalar.push_back(atama(gunYazi(kAy, sayi(1, 30)), "", "",
                                is.personel[static_cast<std::size_t>(sayi(0, ks - 1))].id, true));
  is.cizelgeler.ata(kAy, bu);
  return is;
}

TEST(AyiDagitOzellik, EklenenHerAtamaKurallaraUyar) {
  for (int tohum = 1; tohum <= 300; ++tohum) {
    // Each round seeds its own generator, so a failing number can be rerun alone without going
    // through the earlier ones.
    std::mt19937 r(static_cast<unsigned>(tohum));
    const Isletme is = rastgeleIsletme(r);
    DagitimSecenekleri s;
    s.deneme = 2;
    s.isParcacigi = 1;
    // The remainder picks the mode, 75 rounds for each: start day, gaps only, change little, and
    // plain distribution for remainder 0.
    switch (tohum % 4) {
      case 1:
        // Seeds with remainder 1 give the start days 2, 6, 10 and so on up to 26, since 28 is a
        // multiple of 4.
        s.baslangic = gun(1 + tohum % 28);
        break;
      case 2:
        s.yalnizBosluklar = true;
        break;
      case 3:
        s.koru = true;
        break;
      default:
        break;
    }
    std::set<std::string> eskiler;
    for (const auto& a : is.cizelgeler.at(kAy).atamalar)
      eskiler.insert(a.g + a.n + a.v + a.p + (a.e ? "e" : ""));
    const auto sonuc = ayiDagit(is, kAy, s);
    kurallariDenetle(is, sonuc, eskiler, tohum);
    // Nothing hand-made is lost.
    const auto kadro = is.calisanlar(kAy);
    // Work made by hand is expected back only if its person is on this month's staff and its shift
    // and post still exist; a marker needs the person alone.
    auto kadroda = [&](const std::string& id) {
      return std::any_of(kadro.begin(), kadro.end(),
                         [&](const Personel* p) { return p->id == id; });
    };
    for (const auto& a : is.cizelgeler.at(kAy).atamalar)
      if (a.e && kadroda(a.p) && (a.v.empty() || (is.vardiya(a.v) && is.nokta(a.n)))) {
        EXPECT_NE(std::find(sonuc.cizelge.atamalar.begin(), sonuc.cizelge.atamalar.end(), a),
                  sonuc.cizelge.atamalar.end())
            << "tohum " << tohum;
      }
    // Stops at the first failing seed, so the output is about one business instead of hundreds.
    if (HasFailure()) break;
  }
}

// The improvement pass on the same random businesses: no rule broken, nothing kept touched, never
// more open places, never fewer than the bound, the same with one or four threads.
TEST(IyilestirmeOzellik, KurallarKorunanlarVeIsParcacigi) {
  // Adds up the places filled over all seeds. A pass that did nothing would satisfy every check
  // inside the loop, and only this sum would show it.
  int doldurulan = 0;
  for (int tohum = 1; tohum <= 300; ++tohum) {
    std::mt19937 r(static_cast<unsigned>(tohum));
    const Isletme is = rastgeleIsletme(r);
    DagitimSecenekleri s;
    s.deneme = 2;
    switch (tohum % 4) {
      case 1:
        s.baslangic = gun(1 + tohum % 28);
        break;
      case 2:
        s.yalnizBosluklar = true;
        break;
      case 3:
        s.koru = true;
        break;
      default:
        break;
    }
    std::set<std::string> eskiler;
    for (const auto& a : is.cizelgeler.at(kAy).atamalar)
      eskiler.insert(a.g + a.n + a.v + a.p + (a.e ? "e" : ""));
    auto calistir = [&](int isParcacigi) {
      s.isParcacigi = isParcacigi;
      auto sonuc = ayiDagit(is, kAy, s);
      // iyilestir rewrites the result it is given, so the state before it has to be copied first
      // for the comparisons below.
      const auto once = sonuc;
      IyilestirmeSecenekleri i;
      i.adimSiniri = 300000;
      const auto rapor = iyilestir(is, kAy, s, sonuc, i);
      return std::make_tuple(once, sonuc, rapor);
    };
    const auto [once, sonuc, rapor] = calistir(1);
    SCOPED_TRACE("tohum " + std::to_string(tohum));
    kurallariDenetle(is, sonuc, eskiler, tohum);
    // The report's counts must agree with the schedules themselves, before and after the pass.
    EXPECT_EQ(rapor.eksikIlk, once.eksikSayisi());
    EXPECT_EQ(rapor.eksikSon, sonuc.eksikSayisi());
    EXPECT_LE(sonuc.eksikSayisi(), once.eksikSayisi());
    // A lower bound above the number of open places actually reached would be disproved by this
    // very schedule. The same holds for the tighter bound below.
    EXPECT_LE(altSinir(is, kAy, s), sonuc.eksikSayisi());
    {
      SikiSinirSecenekleri ss;
      ss.turSiniri = 40;
      EXPECT_LE(sikiAltSinir(AyKurallari(is, kAy, s), ss), sonuc.eksikSayisi());
    }
    if (!rapor.degisti) {
      EXPECT_EQ(sonuc.cizelge.atamalar, once.cizelge.atamalar);
    }
    doldurulan += once.eksikSayisi() - sonuc.eksikSayisi();
    // Hand-made work, days before the start day and kept places stay exactly as they were.
    for (const auto& a : once.cizelge.atamalar) {
      // Three kinds of record may not move: hand-made ones, those before the start day, and in
      // gaps-only mode those that existed before the distribution.
      const bool sabit =
          a.e || (s.baslangic && a.g < *s.baslangic) ||
          (s.yalnizBosluklar && eskiler.count(a.g + a.n + a.v + a.p + (a.e ? "e" : "")));
      if (sabit) {
        EXPECT_NE(std::find(sonuc.cizelge.atamalar.begin(), sonuc.cizelge.atamalar.end(), a),
                  sonuc.cizelge.atamalar.end())
            << a.g << " " << a.p;
      }
    }
    if (s.baslangic) {
      std::vector<Atama> onceki, sonraki;
      for (const auto& a : once.cizelge.atamalar)
        if (a.g < *s.baslangic) onceki.push_back(a);
      for (const auto& a : sonuc.cizelge.atamalar)
        if (a.g < *s.baslangic) sonraki.push_back(a);
      // Stricter than the search above, which would miss a record added before the start day;
      // equal lists rule that out too.
      EXPECT_EQ(onceki, sonraki);
    }
    // Same month with four threads.
    const auto [once4, sonuc4, rapor4] = calistir(4);
    // The lambda repeats distribution and improvement together, so both stages have to be
    // independent of the number of threads.
    EXPECT_EQ(sonuc4.cizelge.atamalar, sonuc.cizelge.atamalar);
    EXPECT_EQ(sonuc4.eksikler, sonuc.eksikler);
    if (HasFailure()) break;
  }
  // The pass has work to do on these businesses.
  EXPECT_GT(doldurulan, 0);
  std::cout << "[ bilgi ] iyileştirme " << doldurulan << " yer doldurdu\n";
}

}  // namespace
}  // namespace pilta
