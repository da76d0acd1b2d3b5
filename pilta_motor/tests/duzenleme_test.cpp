/*
 * Checks edits to a stored schedule (one person's day, removed tasks, leaves, people who left) and
 * the plan and write-back around a distribution. Apart from the start-day check, a test builds the
 * one-post business, seeds days with ata, calls the engine and looks at the changed business or
 * the returned values. Today is passed in as an argument, so fixed dates give the same result on
 * any day. A rule runs through the refill tests: today and earlier days are only emptied, and
 * places are filled again from tomorrow on.
 */
#include "duzenleme.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ortak_isletmeler.h"

namespace pilta {
namespace {

using deneme::ata;
using deneme::izin;
using deneme::vardiya;

// Post N needs one person on S (08:00-16:00) every day; ali and veli can take it.
Isletme isletme() { return deneme::tekNoktali({vardiya("S", 480, 480)}, {"ali", "veli"}); }

// "g:n:v:p:e" of every assignment of the day, in schedule order.
std::vector<std::string> gunun(const Isletme& i, const std::string& gun) {
  std::vector<std::string> v;
  const Cizelge* c = i.cizelgeler.bul(gun.substr(0, 7));
  // A month without a schedule gives the same empty list as a day without entries, so a test that
  // cares about the schedule itself must look it up.
  if (!c) return v;
  // An entry reads person, post, shift, plus "elle" when the flag is set: a program task is
  // "veli:N:S", and a day off written by hand is "ali:::elle" because post and shift are empty.
  for (const Atama& a : c->atamalar)
    if (a.g == gun) v.push_back(a.p + ":" + a.n + ":" + a.v + (a.e ? ":elle" : ""));
  return v;
}

// Runs the three ways of writing a day against what ali had before. Writing a place or a day off
// leaves exactly one entry for ali, marked as written by hand; releasing the day leaves none. veli
// is seeded first and the comparison follows schedule order, so veli comes first in the expected
// lists.
TEST(GunuYaz, KisininGunuTekElleYazimlaDegisir) {
  enum class Yazim { yer, bos, birak };
  struct Durum {
    const char* ad;
    const char* onceki;  // "": nothing; "S": a program task; "-": a day-off marker
    Yazim yazim;
    std::vector<std::string> sonra;  // ali's and veli's entries of the day
  };
  const std::vector<Durum> durumlar = {
      {"bos gune yer", "", Yazim::yer, {"veli:N:S", "ali:N:S:elle"}},
      {"gorevin yerine", "S", Yazim::yer, {"veli:N:S", "ali:N:S:elle"}},
      {"bos gun isaretinin yerine", "-", Yazim::yer, {"veli:N:S", "ali:N:S:elle"}},
      {"gorev bos birakilir", "S", Yazim::bos, {"veli:N:S", "ali:::elle"}},
      {"bos gun yeniden", "-", Yazim::bos, {"veli:N:S", "ali:::elle"}},
      {"gorev birakilir", "S", Yazim::birak, {"veli:N:S"}},
      {"isaret birakilir", "-", Yazim::birak, {"veli:N:S"}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // A fresh business for each case keeps one edit from leaking into the next.
    Isletme i = isletme();
    const std::string gun = "2026-03-11";
    ata(i, gun, "veli");  // another person's task on the same day is never touched
    if (std::string(d.onceki) == "S") ata(i, gun, "ali");
    if (std::string(d.onceki) == "-") ata(i, gun, "ali", "", true);
    ata(i, "2026-03-12", "ali");  // nor the person's other days
    bool tamam = false;
    switch (d.yazim) {
      case Yazim::yer:
        tamam = yereYaz(i, "ali", gun, "N", "S");
        break;
      case Yazim::bos:
        tamam = gunuBosBirak(i, "ali", gun);
        break;
      case Yazim::birak:
        tamam = gunuBirak(i, "ali", gun);
        break;
    }
    EXPECT_TRUE(tamam);
    EXPECT_EQ(gunun(i, gun), d.sonra);
    EXPECT_EQ(gunun(i, "2026-03-12"), std::vector<std::string>{"ali:N:S"});
  }
}

// The first write to April has to create the month's schedule and fill in its own month key.
// Refused days must then change nothing at all.
TEST(GunuYaz, AySizkenCizelgeKurulurGecersizGundeHicbirSeyOlmaz) {
  Isletme i = isletme();
  EXPECT_TRUE(yereYaz(i, "ali", "2026-04-02", "N", "S"));
  ASSERT_NE(i.cizelgeler.bul("2026-04"), nullptr);
  EXPECT_EQ(i.cizelgeler.bul("2026-04")->ay, "2026-04");
  const Isletme once = i.kopya();
  // April has 30 days, so this date is refused although it has the right form and its month
  // already has a schedule.
  EXPECT_FALSE(yereYaz(i, "ali", "2026-04-31", "N", "S"));
  EXPECT_FALSE(gunuBosBirak(i, "ali", "bozuk"));
  EXPECT_FALSE(gunuBirak(i, "ali", ""));
  // Comparing the whole JSON text also catches a stray empty month or a change outside the edited
  // day.
  EXPECT_EQ(i.jsonYazisi(), once.jsonYazisi());
}

// Covers how the month's content and today's date decide the plan. A month counts as a rerun only
// if it holds a program task; handwritten entries alone still make it a first distribution.
TEST(DagitimPlani, BaslangicVeSonGunKurallari) {
  enum class Ay { bos, program, elle };
  struct Durum {
    const char* ad;
    Tarih bugun;
    std::string ay;
    Ay icerik;
    DagitimEngeli engel;
    bool yeniden;
    std::optional<std::string> baslangic;
    std::optional<std::string> bugunden;
  };
  // With today at 2026-03-11, a rerun of March gets baslangic 2026-03-12, since today is already
  // being worked, while a first distribution leaves baslangic empty and offers today in bugunden.
  // On 1 March nothing is offered because the whole month is still ahead. On 31 March a rerun has
  // no day left, as tomorrow falls in April. A past month is rerun whole and a future one is
  // distributed from its start.
  const std::vector<Durum> durumlar = {
      {"ilk dagitim ayin ilk gunu",
       {2026, 3, 1},
       "2026-03",
       Ay::bos,
       DagitimEngeli::yok,
       false,
       std::nullopt,
       std::nullopt},
      {"ilk dagitim ay ortasi sorulur",
       {2026, 3, 11},
       "2026-03",
       Ay::bos,
       DagitimEngeli::yok,
       false,
       std::nullopt,
       "2026-03-11"},
      {"yalniz elle yazilmis ay ilk dagitim sayilir",
       {2026, 3, 11},
       "2026-03",
       Ay::elle,
       DagitimEngeli::yok,
       false,
       std::nullopt,
       "2026-03-11"},
      {"gelecek ay hep bastan",
       {2026, 3, 11},
       "2026-04",
       Ay::bos,
       DagitimEngeli::yok,
       false,
       std::nullopt,
       std::nullopt},
      {"bu ay yeniden yarindan",
       {2026, 3, 11},
       "2026-03",
       Ay::program,
       DagitimEngeli::yok,
       true,
       "2026-03-12",
       std::nullopt},
      {"bu ay yeniden ayin ilk gunu",
       {2026, 3, 1},
       "2026-03",
       Ay::program,
       DagitimEngeli::yok,
       true,
       "2026-03-02",
       std::nullopt},
      {"son gun yeniden gun kalmadi",
       {2026, 3, 31},
       "2026-03",
       Ay::program,
       DagitimEngeli::gunKalmadi,
       true,
       std::nullopt,
       std::nullopt},
      {"subatin son gunu",
       {2026, 2, 28},
       "2026-02",
       Ay::program,
       DagitimEngeli::gunKalmadi,
       true,
       std::nullopt,
       std::nullopt},
      {"son gun ilk dagitim sorulur",
       {2026, 3, 31},
       "2026-03",
       Ay::bos,
       DagitimEngeli::yok,
       false,
       std::nullopt,
       "2026-03-31"},
      {"gecmis ay yeniden butun ay",
       {2026, 3, 11},
       "2026-02",
       Ay::program,
       DagitimEngeli::yok,
       true,
       std::nullopt,
       std::nullopt},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Isletme i = isletme();
    // One task on the 5th is the month's whole content; its handwritten flag is what separates the
    // elle cases from the program ones.
    if (d.icerik != Ay::bos) ata(i, d.ay + "-05", "ali", "S", d.icerik == Ay::elle);
    const DagitimPlani p = dagitimPlani(i, d.ay, d.bugun);
    EXPECT_EQ(p.engel, d.engel);
    EXPECT_EQ(p.yeniden, d.yeniden);
    // Handwritten entries do set dagitilmis, even though they leave yeniden false.
    EXPECT_EQ(p.dagitilmis, d.icerik != Ay::bos);
    // Month keys are zero-padded with the year first, so comparing text compares dates: "2026-02"
    // is less than "2026-03".
    EXPECT_EQ(p.gecmisAy, d.ay < ayAnahtari(d.bugun));
    EXPECT_EQ(p.baslangic, d.baslangic);
    EXPECT_EQ(p.bugunden, d.bugunden);
  }
}

// Each business lacks one thing. First the only person has left, with 2026-03-01 as last working
// day; then the post needs nobody; last, the post has a need but no open weekday, which counts as
// no need too.
TEST(DagitimPlani, PersonelVeIhtiyacOnceSorulur) {
  Isletme kimseYok = isletme();
  kimseYok.personel = {deneme::ayrilan("ali", "2026-03-01")};
  EXPECT_EQ(dagitimPlani(kimseYok, "2026-03", {2026, 3, 11}).engel, DagitimEngeli::personelYok);

  Isletme ihtiyacsiz = isletme();
  ihtiyacsiz.noktalar = {deneme::nokta("N", {})};
  EXPECT_EQ(dagitimPlani(ihtiyacsiz, "2026-03", {2026, 3, 11}).engel, DagitimEngeli::ihtiyacYok);

  Isletme kapali = isletme();
  kapali.noktalar[0].gunler.clear();
  EXPECT_EQ(dagitimPlani(kapali, "2026-03", {2026, 3, 11}).engel, DagitimEngeli::ihtiyacYok);
}

// The result's own month is set to a wrong value to show that the month argument decides where it
// is stored and what key it carries. The old task of 5 March disappears because the month's
// assignments are replaced, not merged.
TEST(DagitimiYaz, AyDamgaVeDesenSirasiBirlikteYazilir) {
  Isletme i = isletme();
  ata(i, "2026-03-05", "ali");
  ata(i, "2026-04-05", "veli");
  DagitimSonucu s;
  s.cizelge.ay = "baska";
  s.cizelge.atamalar = {Atama{"2026-03-06", "N", "S", "veli", false}};
  s.desenSirasi.ata("veli", 0);
  s.desenSirasi.ata("ali", 1);
  const ZamanDamgasi zaman = damgaCoz("2026-03-04T10:00:00").value();
  dagitimiYaz(i, "2026-03", s, zaman);
  const Cizelge* c = i.cizelgeler.bul("2026-03");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->ay, "2026-03");
  EXPECT_EQ(c->dagitim, zaman);
  EXPECT_EQ(c->atamalar, s.cizelge.atamalar);
  EXPECT_EQ(i.desenSirasi, s.desenSirasi);
  EXPECT_EQ(gunun(i, "2026-04-05"), std::vector<std::string>{"veli:N:S"});  // other months stay
}

// ali's leave covers all four days, so a refilled place cannot return to ali and goes to veli.
// With today at the 11th, four tasks are removed but only the 12th and 13th are filled again.
TEST(GorevleriKaldir, BugunVeOncesiYalnizKaldirilirYarindanSonrasiDoldurulur) {
  Isletme i = isletme();
  i.izinler.push_back(izin("ali", "2026-03-10", "2026-03-13", IzinTuru::yillik));
  // Braced initialisers are evaluated left to right, so each reference from ata is copied before
  // the next append can invalidate it.
  const std::vector<Atama> gorevler = {ata(i, "2026-03-10", "ali"), ata(i, "2026-03-11", "ali"),
                                       ata(i, "2026-03-12", "ali"), ata(i, "2026-03-13", "ali")};
  const UydurmaSonucu r = gorevleriKaldirIleriyiDoldur(i, gorevler, true, {2026, 3, 11});
  EXPECT_EQ(r.kaldirilan, 4);
  EXPECT_EQ(r.eklenen, 2);
  EXPECT_TRUE(gunun(i, "2026-03-10").empty());
  EXPECT_TRUE(gunun(i, "2026-03-11").empty());  // today is worked: never refilled
  EXPECT_EQ(gunun(i, "2026-03-12"), std::vector<std::string>{"veli:N:S"});
  EXPECT_EQ(gunun(i, "2026-03-13"), std::vector<std::string>{"veli:N:S"});

  Isletme j = isletme();
  const std::vector<Atama> yalniz = {ata(j, "2026-03-12", "ali")};
  // With the flag false, even tomorrow's place stays empty: one task is removed and none added.
  EXPECT_EQ(gorevleriKaldirIleriyiDoldur(j, yalniz, false, {2026, 3, 11}),
            (UydurmaSonucu{0, 1, 0}));
  EXPECT_TRUE(gunun(j, "2026-03-12").empty());
}

TEST(GorevSayilari, BugundenOncesiGecmisSayilir) {
  Isletme i = isletme();
  ata(i, "2026-02-27", "ali");
  ata(i, "2026-03-10", "veli");
  ata(i, "2026-03-11", "ali");
  ata(i, "2026-03-12", "ali");
  ata(i, "2026-03-12", "veli", "", true);  // a day-off marker is no task
  // The empty function means no filter. 27 February and 10 March are past; today, the 11th, counts
  // with the 12th as still to come, giving 2 and 2.
  EXPECT_EQ(gorevSayilari(i, {}, {2026, 3, 11}), (GorevSayilari{2, 2}));
  EXPECT_EQ(gorevSayilari(i, [](const Atama& a) { return a.p == "ali"; }, {2026, 3, 11}),
            (GorevSayilari{1, 2}));
}

// The leave spans a month boundary, so tasks must be gathered from two schedules, with both end
// days included. Of the seven entries two remain: the days outside the range, veli's task, the
// marker and the unknown shift "X" drop out.
TEST(IzinGunleri, KisininIzinAraligindakiGorevleri) {
  Isletme i = isletme();
  ata(i, "2026-03-30", "ali");
  ata(i, "2026-03-31", "ali");
  ata(i, "2026-04-01", "ali");
  ata(i, "2026-04-02", "ali");
  ata(i, "2026-03-31", "veli");
  ata(i, "2026-04-01", "ali", "", true);  // a day-off marker
  ata(i, "2026-04-01", "ali", "X");       // a shift that no longer exists
  const auto g =
      izinGunlerindekiGorevler(i, izin("ali", "2026-03-31", "2026-04-01", IzinTuru::rapor));
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].g, "2026-03-31");
  EXPECT_EQ(g[1].g, "2026-04-01");
}

// Replacement goes by the id passed in, and the new leave ends up last in the list. The tasks it
// covers are touched only when the flag asks for it; otherwise the call returns nullopt and they
// stay.
TEST(IzniYaz, EskisininYerineGecerVeIstenirseGorevleriUydurur) {
  Isletme i = isletme();
  Izin eski = izin("ali", "2026-03-01", "2026-03-02", IzinTuru::yillik);
  // The helper would derive different ids from the two start days, so both leaves are given "x" by
  // hand.
  eski.id = "x";
  i.izinler = {eski, izin("veli", "2026-03-20", "2026-03-21", IzinTuru::yillik)};
  ata(i, "2026-03-11", "ali");
  ata(i, "2026-03-12", "ali");
  ata(i, "2026-03-14", "ali");
  Izin yeni = izin("ali", "2026-03-11", "2026-03-12", IzinTuru::rapor);
  yeni.id = "x";

  Isletme kalsin = i.kopya();
  EXPECT_EQ(izniYaz(kalsin, yeni, std::string("x"), false, {2026, 3, 10}), std::nullopt);
  ASSERT_EQ(kalsin.izinler.size(), 2u);
  EXPECT_EQ(kalsin.izinler.back(), yeni);
  EXPECT_EQ(gunun(kalsin, "2026-03-11"), std::vector<std::string>{"ali:N:S"});

  const auto r = izniYaz(i, yeni, std::string("x"), true, {2026, 3, 11});
  // The 11th and 12th are removed and only the 12th is filled again, because the 11th is today.
  // The 14th lies outside the leave and stays.
  EXPECT_EQ(r, (UydurmaSonucu{1, 2, 0}));
  EXPECT_TRUE(gunun(i, "2026-03-11").empty());
  EXPECT_EQ(gunun(i, "2026-03-12"), std::vector<std::string>{"veli:N:S"});
  EXPECT_EQ(gunun(i, "2026-03-14"), std::vector<std::string>{"ali:N:S"});

  Isletme ek = isletme();
  izniYaz(ek, yeni, std::nullopt, false, {2026, 3, 10});
  izniYaz(ek, yeni, std::nullopt, false, {2026, 3, 10});
  // Both calls pass the same leave with the same id, and still two records result.
  EXPECT_EQ(ek.izinler.size(), 2u);  // without eskiId it is added
}

// Without the past, the check starts no earlier than tomorrow: a requested 5 March becomes 12
// March, while 20 March stands. Including the past lets the 5th stand, but with no requested day
// the start is tomorrow either way.
TEST(KisiDegisikligi, KontrolBasi) {
  struct Durum {
    std::optional<std::string> bas;
    bool gecmisDahil;
    std::string beklenen;
  };
  const std::vector<Durum> durumlar = {
      {std::nullopt, false, "2026-03-12"}, {std::nullopt, true, "2026-03-12"},
      {"2026-03-20", false, "2026-03-20"}, {"2026-03-05", false, "2026-03-12"},
      {"2026-03-12", false, "2026-03-12"}, {"2026-03-05", true, "2026-03-05"},
      {"2026-03-31", false, "2026-03-31"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.bas.value_or("-") + (d.gecmisDahil ? " gecmis" : ""));
    EXPECT_EQ(kisiDegisikligiBasi({2026, 3, 11}, d.bas, d.gecmisDahil), d.beklenen);
  }
  // Tomorrow has to roll over both month and year.
  EXPECT_EQ(kisiDegisikligiBasi({2026, 12, 31}, std::nullopt, false), "2027-01-01");
}

// ali's last working day is the 9th, so the tasks of the 10th and 12th no longer fit. Asking from
// the 10th finds both when the past is included; otherwise the start moves to the 12th and only
// that one is found. veli is passed in too, to show that a fitting task is not reported.
TEST(KisiDegisikligi, AyrilaninGorevleriUydurulur) {
  for (const bool gecmisDahil : {false, true}) {
    SCOPED_TRACE(gecmisDahil);
    Isletme i = isletme();
    ata(i, "2026-03-09", "ali");
    ata(i, "2026-03-10", "ali");
    ata(i, "2026-03-12", "ali");
    ata(i, "2026-03-13", "veli");
    i.kisi("ali")->ayrildi = true;
    i.kisi("ali")->ayrilis = "2026-03-09";
    const std::string bas = kisiDegisikligiBasi({2026, 3, 11}, "2026-03-10", gecmisDahil);
    const auto uymayan = kisilerinUymayanGorevleri(i, {"ali", "veli"}, bas);
    ASSERT_EQ(uymayan.size(), gecmisDahil ? 2u : 1u);
    EXPECT_EQ(uymayan.back().g, "2026-03-12");
    const UydurmaSonucu r =
        kisilerinGorevleriniUydur(i, {"ali", "veli"}, bas, gecmisDahil, {2026, 3, 11});
    EXPECT_EQ(r.kaldirilan, gecmisDahil ? 2 : 1);
    // One place is filled in both runs, since the 10th is already past.
    EXPECT_EQ(r.eklenen, 1);
    EXPECT_EQ(gunun(i, "2026-03-09"), std::vector<std::string>{"ali:N:S"});
    // A past day is only emptied; tomorrow's place goes to veli.
    EXPECT_EQ(gunun(i, "2026-03-10"),
              gecmisDahil ? std::vector<std::string>{} : std::vector<std::string>{"ali:N:S"});
    EXPECT_EQ(gunun(i, "2026-03-12"), std::vector<std::string>{"veli:N:S"});
  }
}

}  // namespace
}  // namespace pilta
