#include "yerine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "denetim.h"
#include "ortak_isletmeler.h"

namespace pilta {
namespace {

using deneme::ata;
using deneme::vardiya;

// One post needing one person on the 08–16 shift every day; a ten-hour shift for long weeks.
Isletme isletme(const std::vector<std::string>& kisiler) {
  return deneme::tekNoktali({vardiya("S", 480, 480), vardiya("U", 420, 600)}, kisiler);
}

std::vector<std::string> kimlikler(const std::vector<Aday>& adaylar) {
  std::vector<std::string> s;
  for (const auto& a : adaylar) s.push_back(a.personel.id);
  return s;
}

// The id must be among the candidates, since the search result is dereferenced unchecked. The
// reference points into the caller's list and is valid no longer than that list.
const Aday& aday(const std::vector<Aday>& adaylar, const std::string& id) {
  return *std::find_if(adaylar.begin(), adaylar.end(),
                       [&](const Aday& a) { return a.personel.id == id; });
}

TEST(YerineKimler, Siralama) {
  Isletme i = isletme({"ayse", "bora", "can", "deniz", "ece", "fikret", "gul"});
  // The task: S at N on Wednesday 2026-03-11.
  ata(i, "2026-03-01", "ayse");
  ata(i, "2026-03-02", "ayse");  // more than 7 days before: no recent shift
  ata(i, "2026-03-02", "bora");
  ata(i, "2026-03-09", "bora");  // two days' rest
  ata(i, "2026-03-02", "can");
  ata(i, "2026-03-10", "can");    // one day's rest
  ata(i, "2026-03-05", "deniz");  // fewest minutes this month
  ata(i, "2026-03-11", "ece");    // already works that day, even with few minutes
  ata(i, "2026-02-20", "ece");
  i.personel[6].ayrildi = true;  // gul has gone
  i.personel[6].ayrilis = "2026-03-01";

  // The last argument leaves fikret out of the list, as he is the one to be replaced.
  const auto adaylar = yerineKimler(i, "2026-03-11", "N", "S", "fikret");
  // Blocked people come last, so ece's few minutes do not help her. Among the rest fewer minutes
  // win: deniz has 480, the other three 960 each. Those three are ordered by rest, longest first,
  // and no shift in the last 7 days ranks ahead of any measured rest.
  EXPECT_EQ(kimlikler(adaylar), (std::vector<std::string>{"deniz", "ayse", "bora", "can", "ece"}));
  EXPECT_EQ(aday(adaylar, "ayse").dinlenme, std::nullopt);
  // From the end at 16.00 on the 9th to 08.00 on the 11th: 2880 + 480 - 960 = 2400 minutes. The
  // shift on the 2nd plays no part, as the latest one before the task counts.
  EXPECT_EQ(aday(adaylar, "bora").dinlenme, 2 * 1440 + 480 - 960);
  EXPECT_EQ(aday(adaylar, "can").dinlenme, 1440 + 480 - 960);
  EXPECT_EQ(aday(adaylar, "ayse").buAyDakika, 960);
  EXPECT_EQ(aday(adaylar, "deniz").buAyDakika, 480);
  ASSERT_FALSE(aday(adaylar, "ece").engeller.empty());
  EXPECT_EQ(aday(adaylar, "ece").engeller.front(), "o gün başka vardiyada");
  EXPECT_EQ(aday(adaylar, "ece").buAyDakika, 480) << "February's shift is not this month's";
  for (const auto& a : adaylar) {
    if (a.personel.id == "ece") continue;
    EXPECT_TRUE(a.engeller.empty() && a.uyarilar.empty()) << a.personel.id;
  }
}

TEST(YerineKimler, EngellerDenetimdenGelir) {
  Isletme i = isletme({"ali"});
  i.izinler.push_back(deneme::izin("ali", "2026-03-11", "2026-03-11", IzinTuru::yillik));
  const auto adaylar = yerineKimler(i, "2026-03-11", "N", "S");
  ASSERT_EQ(adaylar.size(), 1u);
  // The blocking problems must be exactly those of the general check for the same person, day and
  // shift, in the same order, so that the two cannot drift apart.
  EXPECT_EQ(adaylar[0].engeller, atamaSorunlari(i, "2026-03-11", "N", "ali", "S", false));
  EXPECT_FALSE(adaylar[0].engeller.empty());
}

TEST(YerineKimler, UyarilarSiraylaVeSayilarla) {
  struct Durum {
    const char* ad;
    std::optional<int> haftalikSaat, haftalikGun;
    std::vector<std::pair<std::string, std::string>> gorevler;  // day, shift
    std::vector<std::string> uyarilar;
  };
  // The task: S on Wednesday 2026-03-11; its week runs 9–15 March.
  const std::vector<Durum> durumlar = {
      {"kismi gun",
       std::nullopt,
       3,
       {{"2026-03-09", "S"}, {"2026-03-10", "S"}, {"2026-03-13", "S"}},
       {"bu hafta 4. çalışma günü olur (kısmi süreli: en çok 3 gün)"}},
      {"kismi saat",
       20,
       std::nullopt,
       {{"2026-03-09", "S"}, {"2026-03-15", "S"}},
       {"bu hafta 24 saat olur (kısmi süreli: en çok 20 saat)"}},
      {"kismi saat icinde", 24, std::nullopt, {{"2026-03-09", "S"}, {"2026-03-15", "S"}}, {}},
      {"45 saat",
       std::nullopt,
       std::nullopt,
       {{"2026-03-09", "U"}, {"2026-03-10", "U"}, {"2026-03-12", "U"}, {"2026-03-13", "U"}},
       {"bu hafta 48 saat olur (45 saati aşar)"}},
      {"ara vermeden",
       std::nullopt,
       std::nullopt,
       {{"2026-03-05", "S"},
        {"2026-03-06", "S"},
        {"2026-03-07", "S"},
        {"2026-03-08", "S"},
        {"2026-03-09", "S"},
        {"2026-03-10", "S"}},
       {"7 gün ara vermeden çalışmış olur"}},
      {"iki yandan",
       std::nullopt,
       std::nullopt,
       {{"2026-03-08", "S"},
        {"2026-03-09", "S"},
        {"2026-03-10", "S"},
        {"2026-03-12", "S"},
        {"2026-03-13", "S"},
        {"2026-03-14", "S"}},
       {"bu hafta 48 saat olur (45 saati aşar)", "7 gün ara vermeden çalışmış olur"}},
      {"hepsi",
       30,
       4,
       {{"2026-03-06", "S"},
        {"2026-03-07", "S"},
        {"2026-03-08", "S"},
        {"2026-03-09", "U"},
        {"2026-03-10", "U"},
        {"2026-03-12", "U"},
        {"2026-03-13", "U"}},
       {"bu hafta 48 saat olur (kısmi süreli: en çok 30 saat)",
        "bu hafta 5. çalışma günü olur (kısmi süreli: en çok 4 gün)",
        "8 gün ara vermeden çalışmış olur"}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Isletme i = isletme({"k"});
    i.personel[0].haftalikSaat = d.haftalikSaat;
    i.personel[0].haftalikGun = d.haftalikGun;
    for (const auto& [g, v] : d.gorevler) ata(i, g, "k", v);
    const auto adaylar = yerineKimler(i, "2026-03-11", "N", "S");
    ASSERT_EQ(adaylar.size(), 1u);
    EXPECT_EQ(adaylar[0].uyarilar, d.uyarilar);
  }
}

TEST(YerineKimler, UyariSayisiSiralar) {
  Isletme i = isletme({"uzun", "kisa"});
  // Four shifts of 10 hours and the task make 48 hours, over 45, so uzun gets one warning. That
  // outweighs the month's minutes, which are 2400 here against 3600 for kisa.
  for (const char* g : {"2026-03-09", "2026-03-10", "2026-03-12", "2026-03-13"})
    ata(i, g, "uzun", "U");
  for (const char* g :
       {"2026-03-01", "2026-03-02", "2026-03-03", "2026-03-04", "2026-03-05", "2026-03-06"})
    ata(i, g, "kisa", "U");  // more minutes this month, but no soft problem for the 11th
  EXPECT_EQ(kimlikler(yerineKimler(i, "2026-03-11", "N", "S")),
            (std::vector<std::string>{"kisa", "uzun"}));
}

TEST(YerineKimler, GecersizGirdi) {
  Isletme i = isletme({"ali"});
  // An unknown shift, a thirteenth month and an empty date each give an empty list instead of an
  // error.
  EXPECT_TRUE(yerineKimler(i, "2026-03-11", "N", "yok").empty());
  EXPECT_TRUE(yerineKimler(i, "2026-13-11", "N", "S").empty());
  EXPECT_TRUE(yerineKimler(i, "", "N", "S").empty());
}

TEST(GelmediKaydet, AyDonumundeGunleriKaldirir) {
  Isletme i = isletme({"ali", "banu"});
  for (const char* g : {"2026-04-29", "2026-04-30"}) ata(i, g, "ali");
  ata(i, "2026-05-01", "ali");
  ata(i, "2026-05-02", "ali", "", true);  // an empty marker goes too
  ata(i, "2026-05-03", "ali");
  ata(i, "2026-05-01", "banu");

  // Three days from 30 April end on 2 May, so both months' schedules have to be cleared while the
  // absence stays a single record. ali's 29 April and 3 May lie just outside and must survive.
  const auto sonuc = gelmediKaydet(i, false, Atama{"2026-04-30", "N", "S", "ali"}, 3,
                                   IzinTuru::gelmedi, std::nullopt);
  EXPECT_EQ(sonuc.doldurulan, 0);
  ASSERT_EQ(i.izinler.size(), 1u);
  EXPECT_FALSE(i.izinler[0].id.empty());
  EXPECT_EQ(i.izinler[0].personel, "ali");
  EXPECT_EQ(i.izinler[0].baslangic, "2026-04-30");
  EXPECT_EQ(i.izinler[0].bitis, "2026-05-02");
  EXPECT_EQ(i.izinler[0].tur, IzinTuru::gelmedi);
  EXPECT_EQ(i.cizelgeler.at("2026-04").atamalar,
            (std::vector<Atama>{{"2026-04-29", "N", "S", "ali"}}));
  EXPECT_EQ(
      i.cizelgeler.at("2026-05").atamalar,
      (std::vector<Atama>{{"2026-05-03", "N", "S", "ali"}, {"2026-05-01", "N", "S", "banu"}}));
}

TEST(GelmediKaydet, YerineGelenElleYazilir) {
  Isletme i = isletme({"ali", "banu"});
  ata(i, "2026-04-30", "ali");
  ata(i, "2026-04-30", "banu", "", true);  // banu had the day off
  gelmediKaydet(i, false, Atama{"2026-04-30", "N", "S", "ali"}, 0, IzinTuru::rapor,
                std::string("banu"));
  EXPECT_EQ(i.izinler.at(0).bitis, "2026-04-30") << "zero days count as one";
  // banu's day-off marker has to go when she steps in, otherwise the day would hold both the
  // marker and the shift. Her entry is marked as hand-made.
  EXPECT_EQ(i.cizelgeler.at("2026-04").atamalar,
            (std::vector<Atama>{{"2026-04-30", "N", "S", "banu", true}}));

  // A month without a schedule gets one for the replacement.
  gelmediKaydet(i, false, Atama{"2026-06-10", "N", "S", "ali"}, 1, IzinTuru::yillik,
                std::string("banu"));
  // Stops the test here if the month was not created, before at() is asked for a key that does not
  // exist. ali had no task that day; the replacement is written in all the same.
  ASSERT_NE(i.cizelgeler.bul("2026-06"), nullptr);
  EXPECT_EQ(i.cizelgeler.at("2026-06").ay, "2026-06");
  EXPECT_EQ(i.cizelgeler.at("2026-06").atamalar,
            (std::vector<Atama>{{"2026-06-10", "N", "S", "banu", true}}));
}

TEST(GelmediKaydet, SonrakiGunleriDoldurur) {
  Isletme i = isletme({"ali", "banu", "can"});
  for (const char* g : {"2026-04-28", "2026-04-29", "2026-04-30"}) ata(i, g, "ali");
  for (const char* g : {"2026-05-01", "2026-05-02"}) ata(i, g, "ali");
  const auto eski = simdi() - std::chrono::hours(48);
  i.cizelgeler.at("2026-05").dagitim = eski;

  const auto sonuc = gelmediKaydet(i, true, Atama{"2026-04-30", "N", "S", "ali"}, 3,
                                   IzinTuru::rapor, std::nullopt);
  // Just 1 and 2 May are refilled. 30 April is part of the absence but stays open, and 28 and 29
  // April come before it.
  EXPECT_EQ(sonuc.doldurulan, 2);
  const auto& nisan = i.cizelgeler.at("2026-04").atamalar;
  EXPECT_TRUE(std::none_of(nisan.begin(), nisan.end(), [](const Atama& a) {
    return a.g == "2026-04-30";
  })) << "the first day is never refilled automatically";
  const auto& mayis = i.cizelgeler.at("2026-05");
  // Refilling single days must leave the time of the month's last distribution as it was.
  EXPECT_EQ(mayis.dagitim, eski);
  for (const char* g : {"2026-05-01", "2026-05-02"}) {
    // banu and can are both possible, so what counts is that exactly one person other than ali has
    // the shift.
    const auto n = std::count_if(mayis.atamalar.begin(), mayis.atamalar.end(), [&](const Atama& a) {
      return a.g == g && a.v == "S" && a.p != "ali";
    });
    EXPECT_EQ(n, 1) << g;
  }
}

// The open places of a day: what each open post needs on each shift, less whoever is written
// there; a day-off marker, another day or another post fills nothing, and more than enough is no
// gap.
TEST(GununEksikleri, GereksinimdenYazilanlarDusulur) {
  Isletme i = isletme({"ayse", "bora", "can"});
  // Needs two people on S and one on U, so that a partly filled shift and a wholly empty one can
  // appear on the same day.
  Nokta m = deneme::nokta("M", {{"S", 2}, {"U", 1}});
  m.gunler = {0, 1, 2, 4, 5, 6};  // closed on Thursdays
  i.noktalar.push_back(m);
  ata(i, "2026-03-11", "ayse");                   // N: full
  ata(i, "2026-03-11", "bora", "S", false, "M");  // M: one of two
  ata(i, "2026-03-11", "can", "");                // a day-off marker
  ata(i, "2026-03-10", "ayse");                   // N: two for one
  ata(i, "2026-03-10", "bora");
  ata(i, "2026-03-10", "can", "U", false, "M");
  struct Durum {
    std::string gun;
    std::vector<GunEksigi> beklenen;
  };
  // On the 11th M lacks 2 - 1 = 1 on S and the one on U. On the 10th the second person at N is not
  // set against M's gap, which stays at 2. April gives nothing although N needs someone each day,
  // because a month without a schedule has no gaps to report.
  const std::vector<Durum> durumlar = {
      {"2026-03-11", {{"M", "S", 1}, {"M", "U", 1}}},
      {"2026-03-10", {{"M", "S", 2}}},
      {"2026-03-12", {{"N", "S", 1}}},  // M is closed
      {"2026-04-01", {}},               // April has no schedule
      {"2026-02-30", {}},               // not a day
  };
  for (const auto& d : durumlar) EXPECT_EQ(gununEksikleri(i, d.gun), d.beklenen) << d.gun;
}

}  // namespace
}  // namespace pilta
