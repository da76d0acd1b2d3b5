/*
 * Checks how a schedule is fitted to changed circumstances: the reason why one assignment no
 * longer suits, the list of a person's unsuitable tasks, and the repairs that remove such tasks
 * and refill the gaps. The cases start from a small two-post business, change it and compare the
 * reason text or the assignments left. Tasks belong to the schedule of their own month, so several
 * cases cross from March into April. Repairs change the business they are given, which is why one
 * set-up is copied before each of several runs.
 */
#include "uydur.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ortak_isletmeler.h"

namespace pilta {
namespace {

using deneme::ata;
using deneme::izin;
using deneme::vardiya;

// Post N ("Giriş") needs one person on S every day; post K ("Kasa") is a second post like it.
Isletme isletme(const std::vector<std::string>& kisiler) {
  Isletme i =
      deneme::tekNoktali({vardiya("S", 480, 480), vardiya("G", 1320, 480)}, kisiler, "Giriş");
  // A copy carries N's needs over to K; a reference into noktalar could dangle once push_back
  // grows the vector.
  Nokta k = i.noktalar[0];
  k.id = "K";
  k.ad = "Kasa";
  i.noktalar.push_back(k);
  return i;
}

TEST(UymamaNedeni, IlkUyanNedenKazanir) {
  struct Durum {
    const char* ad;
    // Runs on a fresh business and assignment for each case, so it may change either; personel[0]
    // is ali.
    std::function<void(Isletme&, Atama&)> hazirla;
    std::optional<std::string> neden;
  };
  // The assignment: ali on S at N on Wednesday 2026-03-11.
  const std::vector<Durum> durumlar = {
      {"uyar", [](Isletme&, Atama&) {}, std::nullopt},
      {"ayrildi",
       [](Isletme& i, Atama&) {
         i.personel[0].ayrildi = true, i.personel[0].ayrilis = "2026-03-10";
       },
       "işten ayrıldı"},
      {"son gunu",
       [](Isletme& i, Atama&) {
         // The leaving date itself is still a working day: the 11th suits here, while leaving on
         // the 10th in the case above gives a reason.
         i.personel[0].ayrildi = true, i.personel[0].ayrilis = "2026-03-11";
       },
       std::nullopt},
      {"tarihsiz ayrilan", [](Isletme& i, Atama&) { i.personel[0].ayrildi = true; }, std::nullopt},
      {"baslamadi", [](Isletme& i, Atama&) { i.personel[0].baslangic = "2026-03-12"; },
       "henüz işe başlamadı"},
      {"yillik",
       [](Isletme& i, Atama&) {
         i.izinler.push_back(izin("ali", "2026-03-10", "2026-03-12", IzinTuru::yillik));
       },
       "yıllık izin"},
      {"rapor",
       [](Isletme& i, Atama&) {
         i.izinler.push_back(izin("ali", "2026-03-11", "2026-03-11", IzinTuru::rapor));
       },
       "rapor"},
      {"baskasinin izni",
       [](Isletme& i, Atama&) {
         i.izinler.push_back(izin("banu", "2026-03-11", "2026-03-11", IzinTuru::rapor));
       },
       std::nullopt},
      {"gece", [](Isletme& i, Atama& a) { i.personel[0].geceCalisamaz = true, a.v = "G"; },
       "gece çalışamaz"},
      {"gece degil", [](Isletme& i, Atama&) { i.personel[0].geceCalisamaz = true; }, std::nullopt},
      {"20.00'i aşan gündüz",
       [](Isletme& i, Atama& a) {
         // The shift added here ends at minute 720 + 540 = 1260, an hour past 20:00. That is
         // enough to bar someone who cannot work nights, though it starts at noon.
         i.personel[0].geceCalisamaz = true;
         i.vardiyalar.push_back(vardiya("U", 720, 540));  // 12.00-21.00
         a.v = "U";
       },
       "gece çalışamaz"},
      {"hamile",
       [](Isletme& i, Atama& a) {
         i.personel[0].gebelik = TarihAraligi{"2026-03-01", "2026-08-31"};
         a.v = "G";
       },
       "hamile, gece çalışamaz"},
      {"emzirme bitti",
       [](Isletme& i, Atama& a) {
         // The range ended the day before the assignment, so the night shift is open again.
         i.personel[0].emzirme = TarihAraligi{"2025-03-01", "2026-03-10"};
         a.v = "G";
       },
       std::nullopt},
      {"18 yaş altı gece",
       [](Isletme& i, Atama& a) {
         // Turns 18 on 1 April 2026, three weeks after the assignment: what counts is the age on
         // the day of the task.
         i.personel[0].dogumTarihi = "2008-04-01";
         a.v = "G";
       },
       "18 yaşından küçük, gece çalışamaz"},
      {"18 yaş altı uzun gündüz",
       [](Isletme& i, Atama& a) {
         // The nine-hour shift lies wholly in the day, so the reason comes from the daily length
         // and not from the night rule.
         i.personel[0].dogumTarihi = "2008-04-01";
         i.vardiyalar.push_back(vardiya("D", 420, 540));  // 07.00-16.00
         a.v = "D";
       },
       "18 yaşından küçük, günde en çok 8 saat"},
      {"onaysız uzun gece",
       [](Isletme& i, Atama& a) {
         // Minute 1200 plus 720 runs to 08:00 the next day. In a guvenlik business this
         // twelve-hour night needs geceOnayi, which the next case sets to make the same shift
         // suit.
         i.tur = IsletmeTuru::guvenlik;
         i.vardiyalar.push_back(vardiya("N", 1200, 720));  // 20.00-08.00
         a.v = "N";
       },
       "uzun gece için yazılı onayı yok"},
      {"onaylı uzun gece",
       [](Isletme& i, Atama& a) {
         i.tur = IsletmeTuru::guvenlik;
         i.personel[0].geceOnayi = true;
         i.vardiyalar.push_back(vardiya("N", 1200, 720));
         a.v = "N";
       },
       std::nullopt},
      {"nokta", [](Isletme& i, Atama&) { i.personel[0].noktalar = {"K"}; },
       "bu noktada çalışmıyor"},
      {"bos gun", [](Isletme& i, Atama&) { i.personel[0].bosGunler = {2}; }, "o gün çalışamıyor"},
      {"kapali",
       [](Isletme& i, Atama&) {
         // Days count from Monday as 0, so the missing 2 is Wednesday, the day of the assignment.
         i.noktalar[0].gunler = {0, 1, 3, 4};
       },
       "Giriş o gün kapalı"},
      {"izin once gelir",
       [](Isletme& i, Atama&) {
         // Two reasons apply here, the absence and the wrong post. The order of the checks
         // decides, and the absence comes first.
         i.izinler.push_back(izin("ali", "2026-03-11", "2026-03-11", IzinTuru::gelmedi));
         i.personel[0].noktalar = {"K"};
       },
       "habersiz gelmedi"},
      {"bilinmeyen vardiya", [](Isletme&, Atama& a) { a.v = "yok"; }, std::nullopt},
      {"bilinmeyen kisi", [](Isletme&, Atama& a) { a.p = "yok"; }, std::nullopt},
      {"bozuk tarih",
       [](Isletme& i, Atama& a) { a.g = "2026-03-41", i.personel[0].noktalar = {"K"}; },
       std::nullopt},
  };
  // The last three cases expect no reason for an unknown shift, an unknown person or an unreadable
  // date. The date case also binds ali to K, and even so the post rule gives no reason.
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Isletme i = isletme({"ali", "banu"});
    Atama a{"2026-03-11", "N", "S", "ali"};
    d.hazirla(i, a);
    EXPECT_EQ(uymamaNedeni(i, a), d.neden);
  }
}

// Hand-made tasks fill the weekly limit first, then the others by date; what no longer fits gets
// the reason. With a limit of 2 days, plain tasks on the 9th and 10th and a hand-made one on the
// 11th, the 11th and the 9th fit and the 10th is over. When hours and days are both set, passing
// either is enough: under 20 hours and 3 days, the third eight-hour task is already over.
TEST(UymamaNedeni, KismiSureliHaftaninSonEkleneniTasar) {
  struct Durum {
    const char* ad;
    std::optional<int> saat, gun;
    std::vector<std::pair<std::string, bool>> gorevler;  // day, hand-made
    std::vector<bool> fazla;
  };
  // 2026-03-09 is a Monday; 2026-03-30 a Monday whose week ends in April.
  const std::vector<Durum> durumlar = {
      {"gun",
       std::nullopt,
       2,
       {{"2026-03-09", true}, {"2026-03-10", false}, {"2026-03-11", false}},
       {false, false, true}},
      {"elle yazilan korunur",
       std::nullopt,
       2,
       {{"2026-03-09", false}, {"2026-03-10", false}, {"2026-03-11", true}},
       {false, true, false}},
      {"saat",
       16,
       std::nullopt,
       {{"2026-03-09", false}, {"2026-03-10", false}, {"2026-03-11", false}},
       {false, false, true}},
      {"iki sinir",
       20,
       3,
       {{"2026-03-09", false}, {"2026-03-10", false}, {"2026-03-12", false}, {"2026-03-13", false}},
       {false, false, true, true}},
      {"ay donumu",
       std::nullopt,
       2,
       {{"2026-03-30", false}, {"2026-03-31", false}, {"2026-04-01", false}},
       {false, false, true}},
      {"tam zamanli",
       std::nullopt,
       std::nullopt,
       {{"2026-03-09", false}, {"2026-03-10", false}, {"2026-03-11", false}},
       {false, false, false}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Isletme i = isletme({"ali"});
    i.personel[0].haftalikSaat = d.saat;
    i.personel[0].haftalikGun = d.gun;
    std::vector<Atama> atamalar;
    // All tasks go in before the first is judged, since each verdict depends on the whole week,
    // even where it runs into the next month.
    for (const auto& [g, e] : d.gorevler) atamalar.push_back(ata(i, g, "ali", "S", e));
    for (std::size_t k = 0; k < atamalar.size(); ++k) {
      const auto neden = uymamaNedeni(i, atamalar[k]);
      EXPECT_EQ(neden.has_value(), d.fazla[k]) << atamalar[k].g;
      // A missing reason is replaced by the expected text, so this fails only when some other
      // reason turns up.
      EXPECT_EQ(neden.value_or("kısmi süreli haftalık sınırı aşılıyor"),
                "kısmi süreli haftalık sınırı aşılıyor");
    }
  }
}

TEST(UymayanGorevler, AylarBoyuncaTariheGore) {
  Isletme i = isletme({"ali", "banu"});
  i.izinler.push_back(izin("ali", "2026-03-10", "2026-03-12", IzinTuru::yillik));
  i.izinler.push_back(izin("ali", "2026-03-30", "2026-04-02", IzinTuru::mazeret));
  ata(i, "2026-04-01", "ali");  // April's schedule comes first in the business
  for (const char* g :
       {"2026-03-09", "2026-03-10", "2026-03-11", "2026-03-12", "2026-03-13", "2026-03-31"})
    ata(i, g, "ali");
  ata(i, "2026-03-11", "ali", "", true);  // an empty marker is not a task
  ata(i, "2026-03-11", "banu");

  std::vector<std::string> gunler;
  // Without an end date the search runs on into April. The 10th lies before the start and the 13th
  // outside both leaves.
  for (const auto& a : uymayanGorevler(i, "2026-03-11", "ali")) gunler.push_back(a.g);
  EXPECT_EQ(gunler,
            (std::vector<std::string>{"2026-03-11", "2026-03-12", "2026-03-31", "2026-04-01"}));

  // The end date is included: 31 March is listed and 1 April is not.
  gunler.clear();
  for (const auto& a : uymayanGorevler(i, "2026-03-01", "ali", "2026-03-31")) gunler.push_back(a.g);
  EXPECT_EQ(gunler,
            (std::vector<std::string>{"2026-03-10", "2026-03-11", "2026-03-12", "2026-03-31"}));
}

// Sorts a copy by all five fields, so that comparisons do not depend on the order in which a
// repair leaves the assignments.
std::vector<Atama> sirala(std::vector<Atama> v) {
  std::sort(v.begin(), v.end(), [](const Atama& a, const Atama& b) {
    return std::tie(a.g, a.n, a.v, a.p, a.e) < std::tie(b.g, b.n, b.v, b.p, b.e);
  });
  return v;
}

TEST(AyiDuzelt, ElleYazilanlarVeFazlalar) {
  Isletme i = isletme({"ali", "banu", "can", "deniz"});
  i.personel[0].noktalar = {"K"};
  ata(i, "2026-03-05", "ali", "S", true);   // hand-made at a post ali no longer works at: stays
  ata(i, "2026-03-06", "ali", "S", false);  // the program's own: goes
  i.izinler.push_back(izin("banu", "2026-03-10", "2026-03-12", IzinTuru::rapor));
  ata(i, "2026-03-10", "banu", "S", true);  // hand-made inside a new leave: goes
  // K's need dropped to 2 on 20 March (a Friday); the later of the two not hand-made goes.
  i.noktalar[1].ihtiyac["S"] = 2;
  ata(i, "2026-03-20", "banu", "S", false, "K");
  ata(i, "2026-03-20", "can", "S", true, "K");
  ata(i, "2026-03-20", "deniz", "S", false, "K");
  ata(i, "2026-03-21", "can", "", true);  // empty markers are never touched

  auto kopya = i;
  // The result holds the number added, then the number removed. Filling is off, so nothing is
  // added; ali's 6th, banu's 10th and deniz's 20th make the three removed.
  const auto sonuc = ayiDuzelt(kopya, "2026-03", "2026-02-15", false);
  EXPECT_EQ(sonuc, (UydurmaSonucu{0, 3}));
  EXPECT_EQ(sirala(kopya.cizelgeler.at("2026-03").atamalar),
            sirala({
                {"2026-03-05", "N", "S", "ali", true},
                {"2026-03-20", "K", "S", "banu", false},
                {"2026-03-20", "K", "S", "can", true},
                {"2026-03-21", "", "", "can", true},
            }));

  // From the 7th on, the 6th stays as it is.
  kopya = i;
  EXPECT_EQ(ayiDuzelt(kopya, "2026-03", "2026-03-07", false), (UydurmaSonucu{0, 2}));
  const auto& kalan = kopya.cizelgeler.at("2026-03").atamalar;
  EXPECT_TRUE(
      std::any_of(kalan.begin(), kalan.end(), [](const Atama& a) { return a.g == "2026-03-06"; }));

  // No task was entered for May, and a repair does not build up a month from nothing even with
  // filling on.
  EXPECT_EQ(ayiDuzelt(kopya, "2026-05", "2026-05-01", true), (UydurmaSonucu{0, 0}));
}

TEST(AyiDuzelt, BosluklariDoldurur) {
  Isletme i = isletme({"ali", "banu", "can"});
  i.noktalar[1].ihtiyac.clear();
  // Odd days go to ali and even ones to banu, so N starts out staffed every day and only the leave
  // opens gaps.
  for (const auto& t : ayGunleri("2026-03")) ata(i, tarihYaz(t), t.gun % 2 ? "ali" : "banu");
  i.izinler.push_back(izin("ali", "2026-03-10", "2026-03-14", IzinTuru::yillik));
  // Lies five hours back, so a repair that stamped the current time would show in the comparison
  // of dagitim below.
  const auto zaman = simdi() - std::chrono::hours(5);
  i.cizelgeler.at("2026-03").dagitim = zaman;

  const auto sonuc = ayiDuzelt(i, "2026-03", "2026-03-01", true);
  EXPECT_EQ(sonuc.kaldirilan, 2);  // ali's 11th and 13th fall into the leave
  EXPECT_EQ(sonuc.eklenen, 2);
  const auto& c = i.cizelgeler.at("2026-03");
  EXPECT_EQ(c.dagitim, zaman);
  for (const char* g : {"2026-03-11", "2026-03-13"}) {
    const auto n = std::count_if(c.atamalar.begin(), c.atamalar.end(), [&](const Atama& a) {
      return a.g == g && a.v == "S" && a.p != "ali";
    });
    EXPECT_EQ(n, 1) << g;
  }
}

TEST(GorevleriKaldirVeDoldur, AylarAyriAyriDoldurulur) {
  Isletme i = isletme({"ali", "banu"});
  i.noktalar[1].ihtiyac.clear();
  const Atama mart = ata(i, "2026-03-31", "ali");
  const Atama nisan = ata(i, "2026-04-01", "ali");
  ata(i, "2026-04-01", "ali");  // the same assignment twice: only as many go as were asked for
  // Covers both days, so the refill cannot hand them back to ali and banu is the only one left.
  i.izinler.push_back(izin("ali", "2026-03-31", "2026-04-01", IzinTuru::rapor));

  auto kopya = i;
  // One request removes one copy: nisan is stored twice and asked for once, so one stays. March is
  // emptied, but its entry remains in cizelgeler.
  EXPECT_EQ(gorevleriKaldirVeDoldur(kopya, {mart, nisan}, false), (UydurmaSonucu{0, 2}));
  EXPECT_TRUE(kopya.cizelgeler.at("2026-03").atamalar.empty());
  EXPECT_EQ(kopya.cizelgeler.at("2026-04").atamalar, (std::vector<Atama>{nisan}));

  kopya = i;
  // Three go but only two come back, as N needs one person a day. The other days of March are
  // unstaffed too and stay so: filling keeps to the days where something was removed.
  const auto sonuc = gorevleriKaldirVeDoldur(kopya, {mart, nisan, nisan}, true);
  EXPECT_EQ(sonuc.kaldirilan, 3);
  EXPECT_EQ(sonuc.eklenen, 2);
  EXPECT_EQ(kopya.cizelgeler.at("2026-03").atamalar,
            (std::vector<Atama>{{"2026-03-31", "N", "S", "banu"}}));
  const auto& a = kopya.cizelgeler.at("2026-04").atamalar;
  EXPECT_EQ(std::count_if(a.begin(), a.end(),
                          [](const Atama& x) { return x.g == "2026-04-01" && x.p == "banu"; }),
            1);

  // A task that is not in the schedule removes nothing, and then nothing is filled either,
  // although 9 April is empty.
  EXPECT_EQ(gorevleriKaldirVeDoldur(kopya, {Atama{"2026-04-09", "N", "S", "yok"}}, true),
            (UydurmaSonucu{0, 0}));
}

}  // namespace
}  // namespace pilta
