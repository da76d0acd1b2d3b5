/*
 * Builds small businesses, writes shifts into their monthly schedules by hand and checks what the
 * audit reports about them, often down to the exact Turkish text, dates and cells. Most tests
 * start from kur, add assignments with ata, call cizelgeDenetle and pick one kind of warning out
 * with turler, so that other warnings set off by the same data do not disturb them. The checks on
 * a single person run as a table of cases through one parameterized test. Other tests cover the
 * date and name lists, the warning codes and their JSON, and atamaSorunlari, which judges one
 * assignment that is not yet written. Each test builds its own business, so none depends on the
 * order they run in.
 */
#include "denetim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>

namespace pilta {
namespace {

// June 2026 starts on a Monday and has no public holiday; May 2026 ends on a Sunday.
constexpr const char* AY = "2026-06";

// The common starting point: five shifts, two posts and three people, with no staffing need and no
// schedule. Tests reach into it by position, such as vardiyalar[3] for U or a sixth shift at [5],
// so new entries must not be put in between.
Isletme kur(IsletmeTuru tur = IsletmeTuru::uretim) {
  Isletme i;
  i.id = "i";
  i.ad = "Deneme";
  i.tur = tur;
  // The three numbers are the start in minutes after midnight, the length and the break. U starts
  // at 1200 and runs 720 minutes, to 1920, which is 08.00 the next day; less the break of 60, that
  // leaves 660 minutes or 11 hours of work.
  i.vardiyalar = {
      Vardiya{"s", "Sabah", "S", 480, 480, 0},   // 08.00-16.00
      Vardiya{"a", "Akşam", "A", 960, 480, 0},   // 16.00-24.00
      Vardiya{"g", "Gece", "G", 1320, 480, 0},   // 22.00-06.00
      Vardiya{"u", "Uzun", "U", 1200, 720, 60},  // 20.00-08.00, 11 h worked
      Vardiya{"k", "Kısa", "K", 420, 480, 0},    // 07.00-15.00
  };
  Nokta n1;
  n1.id = "n1";
  n1.ad = "Ana Kapı";
  Nokta n2;
  n2.id = "n2";
  n2.ad = "Depo";
  i.noktalar = {n1, n2};
  for (auto [id, ad] : {std::pair{"p1", "Ali"}, {"p2", "Veli"}, {"p3", "Ayşe"}}) {
    Personel p;
    p.id = id;
    p.ad = ad;
    i.personel.push_back(p);
  }
  return i;
}

// Files the assignment under the month in the first seven characters of the date, starting that
// month's schedule if there is none. It appends and never replaces, so two calls for one person
// and day leave two shifts, which the conflict cases need. Ids are not checked.
void ata(Isletme& i, const std::string& gun, const std::string& v, const std::string& p,
         const std::string& n = "n1", bool elle = false) {
  const std::string ay = gun.substr(0, 7);
  auto& c = i.cizelgeler[ay];
  c.ay = ay;
  c.atamalar.push_back(Atama{gun, n, v, p, elle});
}

// Keeps the order of the input, which the sorting test relies on. A misspelt kind matches nothing,
// so it would also satisfy a check that expects no such warning.
std::vector<Uyari> turler(const std::vector<Uyari>& liste, const std::string& tur) {
  std::vector<Uyari> s;
  for (const auto& u : liste)
    if (uyariKodu(u.tur) == tur) s.push_back(u);
  return s;
}

// Writes a June 2026 date with a two-digit day. The range is not checked: 31 would give a date
// that does not exist.
std::string gun(int d) {
  char t[16];
  std::snprintf(t, sizeof t, "2026-06-%02d", d);
  return t;
}

TEST(GunListesi, Bicimler) {
  struct Durum {
    std::vector<std::string> gunler;
    std::string beklenen;
  };
  // Dates come back sorted, without duplicates and without unreadable ones: 7, 3, 5, 3 gives 3, 5
  // and 7. The month is written once for days that share it, but the same month in two different
  // years is written twice. At most six dates are spelled out, so seven leave one for the closing
  // count and eight leave two.
  const std::vector<Durum> durumlar = {
      {{}, ""},
      {{"bozuk", "2026-13-01"}, ""},
      {{"2026-01-05"}, "5 Ocak"},
      {{"2026-01-07", "2026-01-03", "2026-01-05", "2026-01-03"}, "3, 5 ve 7 Ocak"},
      {{"2026-01-31", "2026-02-01"}, "31 Ocak ve 1 Şubat"},
      {{"2025-12-31", "2026-12-30"}, "31 Aralık ve 30 Aralık"},
      {{"2026-06-01", "2026-06-02", "2026-06-03", "2026-06-04", "2026-06-05", "2026-06-06",
        "2026-06-07"},
       "1, 2, 3, 4, 5 ve 6 Haziran (ve 1 gün daha)"},
      // The seventh date in another month does not change how the first six are written.
      {{"2026-05-25", "2026-05-26", "2026-05-27", "2026-05-28", "2026-05-29", "2026-05-30",
        "2026-06-01", "2026-06-02"},
       "25, 26, 27, 28, 29 ve 30 Mayıs (ve 2 gün daha)"},
  };
  for (const auto& d : durumlar) EXPECT_EQ(gunListesi(d.gunler), d.beklenen);
}

TEST(AdListesi, Bicimler) {
  EXPECT_EQ(adListesi({}), "");
  EXPECT_EQ(adListesi({"A"}), "A");
  EXPECT_EQ(adListesi({"A", "B"}), "A ve B");
  EXPECT_EQ(adListesi({"A", "B", "C", "D", "E"}), "A, B, C, D ve E");
  // The limit for names is five, one less than for dates: seven names leave two for the count.
  EXPECT_EQ(adListesi({"A", "B", "C", "D", "E", "F", "G"}), "A, B, C, D ve E (ve 2 kişi daha)");
}

TEST(CizelgeDenetle, CizelgesizAyUyarisiz) {
  Isletme i = kur();
  // With this need an existing but unfilled schedule would be short on all 30 days, as the next
  // test shows; a month without any schedule is not judged at all.
  i.noktalar[0].ihtiyac.ata("s", 1);
  EXPECT_TRUE(cizelgeDenetle(i, AY).empty());
}

TEST(CizelgeDenetle, YalnizBosAtamalarEksikVerir) {
  Isletme i = kur();
  i.noktalar[0].ihtiyac.ata("s", 1);
  // A day off written by hand has no post and no shift. It makes the schedule exist but fills no
  // need, so one person is short on 30 days, 30 in total. A shortage belongs to nobody, hence no
  // person and no cells.
  i.cizelgeler[AY] = Cizelge{AY, {Atama{gun(3), "", "", "p1", true}}, std::nullopt};
  auto u = cizelgeDenetle(i, AY);
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].tur, UyariTuru::eksik);
  EXPECT_TRUE(u[0].ciddi);
  EXPECT_EQ(u[0].baslik, "Ana Kapı · Sabah: 30 günde kişi eksik");
  EXPECT_EQ(u[0].aciklama,
            "1, 2, 3, 4, 5 ve 6 Haziran (ve 24 gün daha) (toplam 30 kişi). Personel ekleyin, "
            "izinleri ya da kişi sayısını gözden geçirin.");
  EXPECT_EQ(u[0].gunler.size(), 30u);
  EXPECT_TRUE(u[0].hucreler.empty());
  EXPECT_FALSE(u[0].kisi);
}

TEST(CizelgeDenetle, EksikToplamiVeHaftaSonu) {
  Isletme i = kur();
  i.noktalar[0].ihtiyac.ata("s", 2);
  // Left unset, the weekday need of two would apply at weekends as well; setting it to an empty
  // need overrides that with zero.
  i.noktalar[0].haftaSonu.emplace();  // nobody at weekends
  // Every weekday has one of two people, except the 1st which has both.
  for (int d = 1; d <= 30; ++d) {
    auto t = *tarihCoz(gun(d));
    if (haftaSonu(t)) continue;
    ata(i, gun(d), "s", "p1");
    if (d == 1) ata(i, gun(d), "s", "p2");
  }
  auto e = turler(cizelgeDenetle(i, AY), "eksik");
  ASSERT_EQ(e.size(), 1u);
  // June 2026 has 22 weekdays. The 1st is full and the other 21 lack one person each, so the days
  // and the people missing both come to 21.
  EXPECT_EQ(e[0].baslik, "Ana Kapı · Sabah: 21 günde kişi eksik");
  EXPECT_NE(e[0].aciklama.find("(toplam 21 kişi)"), std::string::npos);
  EXPECT_EQ(e[0].gunler.front(), gun(2));
}

TEST(CizelgeDenetle, FazlaVeKapaliHucreleriyle) {
  Isletme i = kur();
  i.noktalar[0].ihtiyac.ata("s", 1);
  // Weekdays count from 0 for Monday, so 5 and 6 are the weekend days left out here.
  i.noktalar[0].gunler = {0, 1, 2, 3, 4};  // closed at weekends
  for (int d = 1; d <= 30; ++d)
    if (!haftaSonu(*tarihCoz(gun(d)))) ata(i, gun(d), "s", "p1");
  ata(i, gun(3), "s", "p2");
  ata(i, gun(3), "s", "p3");
  ata(i, gun(6), "s", "p2");  // Saturday
  ata(i, gun(7), "s", "p2");  // Sunday
  ata(i, gun(7), "a", "p3");
  auto u = cizelgeDenetle(i, AY);

  auto f = turler(u, "fazla");
  ASSERT_EQ(f.size(), 1u);
  EXPECT_FALSE(f[0].ciddi);
  EXPECT_EQ(f[0].baslik, "Ana Kapı · Sabah: 1 günde gerekenden fazla kişi");
  EXPECT_EQ(f[0].aciklama,
            "3 Haziran (toplam 2 kişi fazla). Kişi sayısı sonradan azaltıldıysa \"Sorunları "
            "düzelt\" fazla görevleri kaldırır (elle yazılanlar kalır).");
  // Three people stand where one is needed. The surplus is two, but the cells of all three are
  // marked, because the warning does not choose who is the extra one.
  EXPECT_EQ(f[0].hucreler, (std::set<std::string>{"p1|" + gun(3), "p2|" + gun(3), "p3|" + gun(3)}));

  // Work on a closed day is reported under this kind alone, which is why the surplus above names
  // only the 3rd. The three assignments are p2 on Saturday and p2 and p3 on Sunday, counted across
  // shifts.
  auto k = turler(u, "kapali");
  ASSERT_EQ(k.size(), 1u);
  EXPECT_TRUE(k[0].ciddi);
  EXPECT_EQ(k[0].baslik, "Ana Kapı: kapalı günde vardiya");
  EXPECT_EQ(k[0].aciklama,
            "6 ve 7 Haziran Ana Kapı kapalı ama 3 görev yazılmış. \"Sorunları düzelt\" bu "
            "görevleri kaldırır; nokta o gün açıksa Noktalar bölümünde günleri gözden geçirin.");
  EXPECT_EQ(k[0].gunler, (std::vector<std::string>{gun(6), gun(7)}));
  EXPECT_EQ(k[0].hucreler, (std::set<std::string>{"p2|" + gun(6), "p2|" + gun(7), "p3|" + gun(7)}));
  // The weekdays are covered and the closed days need nobody, so no day is short.
  EXPECT_TRUE(turler(u, "eksik").empty());
}

// One case per person check: the shifts to write, the kind expected and its exact texts.
struct KisiDurumu {
  // Printed when a check fails and also turned into the test's name, so it must stay unique after
  // everything but plain letters and digits has been dropped.
  const char* ad;
  std::function<void(Isletme&)> hazirla;
  std::string tur;
  std::string baslik;
  std::string aciklama;  // empty: not checked
  std::vector<std::string> gunler;
  std::vector<std::string> yokTurler;  // kinds that must not appear
};

class KisiDenetimi : public ::testing::TestWithParam<KisiDurumu> {};

// The table writes shifts for p1 only, so the expected cells can be built from the expected dates.
// Exactly one warning of the named kind must come out; other kinds may appear unless the case
// lists them in yokTurler.
TEST_P(KisiDenetimi, TurVeMetinler) {
  const auto& d = GetParam();
  Isletme i = kur();
  d.hazirla(i);
  auto u = cizelgeDenetle(i, AY);
  auto bulunan = turler(u, d.tur);
  ASSERT_EQ(bulunan.size(), 1u) << d.ad;
  EXPECT_EQ(bulunan[0].baslik, d.baslik);
  if (!d.aciklama.empty()) {
    EXPECT_EQ(bulunan[0].aciklama, d.aciklama);
  }
  EXPECT_EQ(bulunan[0].gunler, d.gunler);
  EXPECT_EQ(bulunan[0].kisi, std::optional<std::string>("p1"));
  std::set<std::string> hucreler;
  for (const auto& g : d.gunler) hucreler.insert("p1|" + g);
  EXPECT_EQ(bulunan[0].hucreler, hucreler);
  for (const auto& t : d.yokTurler) EXPECT_TRUE(turler(u, t).empty()) << d.ad << " " << t;
}

// The rest cases append this to their list of breaches, so the closing sentence is kept in one
// place.
const std::string dinlenmeSonu = ". Vardiya değişiminde en az 11 saat dinlenme gerekir.";

INSTANTIATE_TEST_SUITE_P(
    Durumlar, KisiDenetimi,
    ::testing::Values(
        KisiDurumu{"cakisma",
                   [](Isletme& i) {
                     // S ends at 16.00 just as A begins, which leaves no rest, yet two shifts on
                     // one day count as a conflict and not as a rest breach. The single shift on
                     // the 5th must stay out of the dates.
                     ata(i, gun(3), "s", "p1");
                     ata(i, gun(3), "a", "p1", "n2");
                     ata(i, gun(5), "s", "p1");
                   },
                   "cakisma",
                   "Ali: aynı gün birden çok vardiyada",
                   "3 Haziran",
                   {gun(3)},
                   {"dinlenme"}},
        KisiDurumu{"izinli",
                   [](Isletme& i) {
                     // Both ends of the leave belong to it: the 12th is reported, while the 9th
                     // and 14th fall outside.
                     i.izinler.push_back(Izin{"z", "p1", gun(10), gun(12), IzinTuru::yillik, ""});
                     for (int d : {9, 11, 12, 14}) ata(i, gun(d), "s", "p1");
                   },
                   "izinli",
                   "Ali: izinliyken vardiyaya yazılmış",
                   "11 ve 12 Haziran",
                   {gun(11), gun(12)},
                   {}},
        KisiDurumu{"ayrildi",
                   [](Isletme& i) {
                     i.personel[0].ayrildi = true;
                     // The leaving date is still a working day, so the shift on the 10th is
                     // accepted and only the 12th is reported.
                     i.personel[0].ayrilis = gun(10);
                     for (int d : {10, 12}) ata(i, gun(d), "s", "p1");
                   },
                   "ayrildi",
                   "Ali: işten ayrıldı ama vardiyada",
                   "12 Haziran",
                   {gun(12)},
                   {}},
        KisiDurumu{"baslamadi",
                   [](Isletme& i) {
                     // The first working day is allowed: the 10th passes and the 5th is too early.
                     i.personel[0].baslangic = gun(10);
                     for (int d : {5, 10}) ata(i, gun(d), "s", "p1");
                   },
                   "baslamadi",
                   "Ali: işe başlamadan vardiyaya yazılmış",
                   "5 Haziran. İşe başlama tarihi: 10 Haziran.",
                   {gun(5)},
                   {}},
        KisiDurumu{"gece",
                   [](Isletme& i) {
                     // The ban is about hours touching 20.00 to 06.00. G runs from 22.00 to 06.00
                     // and is caught; S on the 3rd stays clear of it.
                     i.personel[0].geceCalisamaz = true;
                     ata(i, gun(3), "s", "p1");
                     ata(i, gun(8), "g", "p1");
                   },
                   "gece",
                   "Ali: gece çalışamaz ama gece vardiyasında",
                   "8 Haziran. 20.00–06.00 arasına değen vardiya verilemez.",
                   {gun(8)},
                   {}},
        KisiDurumu{"dinlenme hiç",
                   [](Isletme& i) {
                     // U ends at 08.00 on the 4th, the minute S starts, so the text says "hiç"
                     // instead of a number of hours. The shifts bear different dates, so this is
                     // not a conflict.
                     ata(i, gun(3), "u", "p1");  // 20.00-08.00
                     ata(i, gun(4), "s", "p1");  // 08.00
                   },
                   "dinlenme",
                   "Ali: 1 kez 11 saatten az dinlenme",
                   "3→4 Haziran: hiç" + dinlenmeSonu,
                   {gun(3), gun(4)},
                   {"cakisma"}},
        KisiDurumu{"dinlenme önceki ay",
                   [](Isletme& i) {
                     // This shift sits in May's schedule, but the June audit must still read it to
                     // find the 8 hours from 24.00 to 08.00. The text mentions the 31st, while the
                     // dates and cells hold June days only.
                     ata(i, "2026-05-31", "a", "p1");  // ends 24.00
                     ata(i, gun(1), "s", "p1");        // 08.00
                   },
                   "dinlenme",
                   "Ali: 1 kez 11 saatten az dinlenme",
                   "31→1 Haziran: 8 saat" + dinlenmeSonu,
                   {gun(1)},
                   {}},
        KisiDurumu{"dinlenme altıdan çok",
                   [](Isletme& i) {
                     // Evening then morning, six times: each morning follows 8 hours of rest.
                     for (int d = 1; d <= 12; d += 2) {
                       // S on the 2nd ends at 16.00 and the next A starts at 16.00 on the 3rd, a
                       // full 24 hours later, so only the pairs themselves break the rule. The
                       // text stops after five breaches with an ellipsis, but the dates still
                       // cover all twelve days.
                       ata(i, gun(d), "a", "p1");
                       ata(i, gun(d + 1), "s", "p1");
                     }
                   },
                   "dinlenme",
                   "Ali: 6 kez 11 saatten az dinlenme",
                   "1→2 Haziran: 8 saat; 3→4 Haziran: 8 saat; 5→6 Haziran: 8 saat; 7→8 "
                   "Haziran: 8 saat; 9→10 Haziran: 8 saat…" +
                       dinlenmeSonu,
                   {gun(1), gun(2), gun(3), gun(4), gun(5), gun(6), gun(7), gun(8), gun(9), gun(10),
                    gun(11), gun(12)},
                   {}},
        KisiDurumu{"yediGun önceki ay",
                   [](Isletme& i) {
                     // Five days in May and the 1st and 2nd of June make seven in a row. The 3rd
                     // is free, so the 4th is not part of the run, and the May days count towards
                     // the length without being listed.
                     for (int d = 27; d <= 31; ++d)
                       ata(i, "2026-05-" + std::to_string(d), "s", "p1");
                     for (int d : {1, 2, 4}) ata(i, gun(d), "s", "p1");
                   },
                   "yediGun",
                   "Ali: 7 gün ara vermeden çalışıyor",
                   "1 ve 2 Haziran. Haftada en az bir gün (24 saat) tatil gerekir.",
                   {gun(1), gun(2)},
                   {}},
        KisiDurumu{"haftalik",
                   [](Isletme& i) {
                     // The first week has six shifts of 8 hours, 48 in all and above 45; the
                     // second has 40 and passes. Sunday the 7th is free, so no run of seven days
                     // forms.
                     for (int d = 1; d <= 6; ++d) ata(i, gun(d), "s", "p1");   // 48 h
                     for (int d = 8; d <= 12; ++d) ata(i, gun(d), "s", "p1");  // 40 h
                   },
                   "haftalik",
                   "Ali: 1 haftada 45 saati aşıyor",
                   "En çok 48 saat. 45 saati aşan çalışma fazla çalışmadır (yılda en çok 270 "
                   "saat).",
                   {gun(1), gun(2), gun(3), gun(4), gun(5), gun(6)},
                   {"yediGun"}},
        KisiDurumu{"kismi gün",
                   [](Isletme& i) {
                     // Either limit is enough on its own. The first week's 32 hours are within 40,
                     // but its four days exceed three; the second week, with exactly three days,
                     // passes.
                     i.personel[0].haftalikSaat = 40;
                     i.personel[0].haftalikGun = 3;
                     for (int d = 1; d <= 4; ++d) ata(i, gun(d), "s", "p1");  // 32 h, 4 days
                     for (int d = 8; d <= 10; ++d) ata(i, gun(d), "s", "p1");
                   },
                   "kismi",
                   "Ali: kısmi süreli sınırını 1 haftada aşıyor",
                   "Haftada en çok 40 saat ve 3 gün çalışır. Kısmi süreli çalışana fazla "
                   "çalışma yaptırılamaz.",
                   {gun(1), gun(2), gun(3), gun(4)},
                   {}},
        KisiDurumu{"kismi saat",
                   [](Isletme& i) {
                     // Three shifts make 24 hours against a limit of 20. No limit of days is set,
                     // so the text speaks of hours only.
                     i.personel[0].haftalikSaat = 20;
                     for (int d = 15; d <= 17; ++d) ata(i, gun(d), "s", "p1");  // 24 h
                   },
                   "kismi",
                   "Ali: kısmi süreli sınırını 1 haftada aşıyor",
                   "Haftada en çok 20 saat çalışır. Kısmi süreli çalışana fazla çalışma "
                   "yaptırılamaz.",
                   {gun(15), gun(16), gun(17)},
                   {}},
        KisiDurumu{"geceDonemi boşluktan sonra",
                   [](Isletme& i) {
                     // Night-only week, an empty week, then three night-only weeks.
                     for (int d : {1, 15, 22, 29}) ata(i, gun(d), "g", "p1");
                   },
                   "geceDonemi",
                   "Ali: 2 haftadır çoğunlukla gece vardiyasında",
                   "Gece postasında en çok bir (ya da iki) hafta çalışılır; sonra gündüz "
                   "postasına geçilmelidir.",
                   {gun(15), gun(22)},
                   {}},
        KisiDurumu{"geceDonemi önceki ay",
                   [](Isletme& i) {
                     // Three night weeks in a row, those of 18 May, 25 May and 1 June, are closed
                     // by the day shift on the 9th. The May weeks add to the length, but only the
                     // June night is listed. A week that runs into July is left out: in the case
                     // before this one, the night of the 29th does not lengthen the run.
                     ata(i, "2026-05-20", "g", "p1");
                     ata(i, "2026-05-27", "g", "p1");
                     ata(i, gun(2), "g", "p1");
                     ata(i, gun(9), "s", "p1");
                   },
                   "geceDonemi",
                   "Ali: 3 haftadır çoğunlukla gece vardiyasında",
                   "",
                   {gun(2)},
                   {}},
        KisiDurumu{"bosGun",
                   [](Isletme& i) {
                     // The 3rd and 10th are Wednesdays and are reported; the 2nd is a Tuesday and
                     // passes.
                     i.personel[0].bosGunler = {2};  // Wednesday
                     for (int d : {2, 3, 10}) ata(i, gun(d), "s", "p1");
                   },
                   "bosGun",
                   "Ali: çalışamayacağı güne yazılmış",
                   "3 ve 10 Haziran",
                   {gun(3), gun(10)},
                   {}},
        KisiDurumu{"nokta",
                   [](Isletme& i) {
                     // An empty post list, as kur leaves it, sets no restriction. Once n2 is
                     // named, the shift there is accepted and the one at n1 is not.
                     i.personel[0].noktalar = {"n2"};
                     ata(i, gun(2), "s", "p1", "n2");
                     ata(i, gun(4), "s", "p1", "n1");
                   },
                   "nokta",
                   "Ali: çalışmadığı noktaya yazılmış",
                   "4 Haziran",
                   {gun(4)},
                   {}}),
    [](const auto& bilgi) {
      // Test names may hold only ASCII letters, digits and underscores, so spaces and the bytes of
      // Turkish letters are dropped: "dinlenme hiç" becomes "dinlenmehi". Two cases that end up
      // with the same name would be refused. The cast is needed because isalnum is undefined for
      // negative char values.
      std::string s;
      for (char c : std::string(bilgi.param.ad))
        if (std::isalnum(static_cast<unsigned char>(c))) s += c;
      return s;
    });

TEST(CizelgeDenetle, OncekiAyTekBasinaListelenmez) {
  Isletme i = kur();
  i.personel[0].geceCalisamaz = true;
  i.personel[0].bosGunler = {6};
  // Taken by themselves the May entries break three rules: a night for someone barred from nights,
  // work on a blocked Sunday and two shifts on the 30th. The June audit reads them for rest and
  // runs of days but must not report them as June's own.
  ata(i, "2026-05-31", "g", "p1");  // Sunday night in the previous month
  ata(i, "2026-05-30", "s", "p1");
  ata(i, "2026-05-30", "a", "p1");
  ata(i, gun(10), "s", "p1");
  auto u = cizelgeDenetle(i, AY);
  for (const auto& w : u) {
    for (const auto& h : w.hucreler)
      EXPECT_EQ(h.find("2026-05"), std::string::npos) << uyariKodu(w.tur);
    for (const auto& g : w.gunler)
      EXPECT_EQ(g.find("2026-05"), std::string::npos) << uyariKodu(w.tur);
  }
  EXPECT_TRUE(turler(u, "gece").empty());
  EXPECT_TRUE(turler(u, "cakisma").empty());
  EXPECT_TRUE(turler(u, "bosGun").empty());
}

TEST(CizelgeDenetle, OncekiAyinYalnizSonOnDortGunu) {
  // 1 March 2026 is a Sunday: the 14 days before it begin on Sunday 15 February, the last day of
  // a week that otherwise stays out of the night-period check.
  for (const auto& [ilkGece, rapor] : {std::pair{"2026-02-14", false}, {"2026-02-15", true}}) {
    Isletme i = kur();
    // The nights on 24 February and 1 March fall in one week, so the last three dates cover two
    // weeks, which is allowed. A night on the 15th adds the week of 9 February and makes three;
    // one on the 14th lies before the days looked at and adds nothing.
    i.geceDonemiIkiHafta = true;  // a run of three weeks is past the limit
    for (const char* g : {ilkGece, "2026-02-17", "2026-02-24", "2026-03-01"}) ata(i, g, "g", "p1");
    auto u = turler(cizelgeDenetle(i, "2026-03"), "geceDonemi");
    EXPECT_EQ(u.size(), rapor ? 1u : 0u) << ilkGece;
    if (rapor && !u.empty()) {
      EXPECT_EQ(u[0].gunler, std::vector<std::string>{"2026-03-01"});
    }
  }
}

TEST(CizelgeDenetle, HaftaAyBasiniAsar) {
  // 1 July 2026 is a Wednesday: Monday and Tuesday of its week belong to June.
  Isletme i = kur();
  // Ten hours without a break. Monday 29 June to Friday 3 July makes five shifts and 50 hours,
  // which the July audit must add up across the two schedules, though it lists only the July days.
  i.vardiyalar.push_back(Vardiya{"o", "On saat", "O", 480, 600, 0});
  for (const char* g : {"2026-06-29", "2026-06-30", "2026-07-01", "2026-07-02", "2026-07-03"})
    ata(i, g, "o", "p1");
  auto h = turler(cizelgeDenetle(i, "2026-07"), "haftalik");
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0].aciklama,
            "En çok 50 saat. 45 saati aşan çalışma fazla çalışmadır (yılda en çok 270 saat).");
  EXPECT_EQ(h[0].gunler, (std::vector<std::string>{"2026-07-01", "2026-07-02", "2026-07-03"}));
  // June's own audit sees the same week only through its June days: 20 hours.
  EXPECT_TRUE(turler(cizelgeDenetle(i, AY), "haftalik").empty());
}

TEST(CizelgeDenetle, UzunGeceOnayiVeSureUyarilari) {
  {
    // A security business may work long nights with written consent.
    Isletme i = kur(IsletmeTuru::guvenlik);
    // U means 11 hours of work, exactly the daily limit and not above it, so in this type of
    // business the consent is the only one of these three warnings to appear.
    ata(i, gun(2), "u", "p1");
    ata(i, gun(4), "u", "p1");
    auto u = cizelgeDenetle(i, AY);
    auto o = turler(u, "onay");
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].baslik, "Ali: uzun gece vardiyası için yazılı onayı işaretli değil");
    EXPECT_EQ(o[0].kisi, std::optional<std::string>("p1"));
    EXPECT_EQ(o[0].aciklama,
              "7,5 saati aşan gece çalışması bu işletme türünde işçinin yazılı onayıyla "
              "yapılabilir. Onayı olanları Personel sayfasında işaretleyin.");
    EXPECT_TRUE(o[0].gunler.empty());
    EXPECT_EQ(o[0].hucreler, (std::set<std::string>{"p1|" + gun(2), "p1|" + gun(4)}));
    EXPECT_TRUE(turler(u, "geceSure").empty());
    EXPECT_TRUE(turler(u, "gunluk").empty());

    // Those without consent share one warning, which names a person only when there is just one.
    // p3 has consent and drops out, leaving two shifts of p1 and two of p2, four cells.
    ata(i, gun(6), "u", "p2");
    ata(i, gun(6), "u", "p3");
    i.personel[2].geceOnayi = true;
    ata(i, gun(8), "u", "p2");
    o = turler(cizelgeDenetle(i, AY), "onay");
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].baslik, "2 kişinin uzun gece vardiyası için yazılı onayı işaretli değil");
    EXPECT_FALSE(o[0].kisi);
    EXPECT_EQ(o[0].aciklama.rfind("Ali ve Veli. 7,5 saati", 0), 0u);
    EXPECT_EQ(o[0].hucreler.size(), 4u);
  }
  {
    // Elsewhere the night is limited to 7.5 hours, and any day to 11.
    Isletme i = kur(IsletmeTuru::uretim);
    // 750 minutes less a break of 60 leaves 690, or 11.5 hours, just past the daily limit, while U
    // stays exactly on it.
    i.vardiyalar.push_back(Vardiya{"t", "Tam", "T", 420, 750, 60});  // 11,5 h by day
    // The 4th is written before the 2nd on purpose of the check below: the dates must come back
    // sorted. This warning is about the shift and not its people, so two workers give one warning
    // with a count of two and no cells.
    ata(i, gun(4), "u", "p1");
    ata(i, gun(2), "u", "p2");
    ata(i, gun(9), "t", "p1");
    auto u = cizelgeDenetle(i, AY);
    EXPECT_TRUE(turler(u, "onay").empty());
    auto g = turler(u, "geceSure");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].baslik, "Uzun vardiyası gece 7,5 saati aşıyor");
    EXPECT_EQ(g[0].aciklama, i.vardiyalar[3].saatYazisi() +
                                 ", 11 saat çalışma · bu ay 2 kez. Bu işletme türünde kanun 7,5 "
                                 "saati aşan gece çalışmasına izin vermez.");
    EXPECT_EQ(g[0].gunler, (std::vector<std::string>{gun(2), gun(4)}));
    EXPECT_TRUE(g[0].hucreler.empty());
    auto d = turler(u, "gunluk");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].baslik, "Tam vardiyası günlük 11 saati aşıyor");
    EXPECT_EQ(d[0].aciklama, i.vardiyalar[5].saatYazisi() + ", 11,5 saat çalışma · bu ay 1 kez.");
  }
}

TEST(CizelgeDenetle, CiddilerOnceUretimSirasiKorunur) {
  Isletme i = kur();
  i.noktalar[0].ihtiyac.ata("s", 1);
  i.personel.clear();
  // Twelve people, each with a rest breach, a night shift they may not work, a wrong post and
  // sometimes a blocked weekday.
  for (int k = 0; k < 12; ++k) {
    Personel p;
    char id[8];
    // Two digits make the text order of the ids match the order in which people are added, so
    // comparing ids below really checks the personnel order.
    std::snprintf(id, sizeof id, "k%02d", k);
    p.id = id;
    p.ad = "Kişi " + std::to_string(k);
    p.bosGunler = {0};
    p.noktalar = {"n1"};
    p.geceCalisamaz = true;
    i.personel.push_back(p);
    // A at Depo is the wrong post and ends at 24.00; S the next morning at 08.00 leaves 8 hours of
    // rest. For the last person, k = 11, the shifts fall on the 12th, 13th and 27th, still inside
    // June.
    ata(i, gun(1 + k), "a", p.id, "n2");
    ata(i, gun(2 + k), "s", p.id);
    ata(i, gun(16 + k), "g", p.id);
  }
  auto u = cizelgeDenetle(i, AY);
  // The length matters: common sort implementations treat short lists in a way that keeps equal
  // items in place, so losing the order within a kind might show only on a longer list.
  ASSERT_GE(u.size(), 40u);
  std::vector<int> siralar;
  // Adding 100 puts the warnings that are not serious behind the serious ones, since the ranks end
  // at 22: a serious eksik gives 1 and a surplus gives 120.
  for (const auto& w : u) siralar.push_back((w.ciddi ? 0 : 100) + uyariSirasi(w.tur));
  EXPECT_TRUE(std::is_sorted(siralar.begin(), siralar.end()));
  EXPECT_EQ(u.front().tur, UyariTuru::eksik);
  EXPECT_EQ(u.back().tur, UyariTuru::fazla);
  // Within each kind the people come in personnel order.
  for (const char* tur : {"gece", "dinlenme", "nokta", "bosGun"}) {
    auto t = turler(u, tur);
    EXPECT_FALSE(t.empty()) << tur;
    for (std::size_t j = 1; j < t.size(); ++j) EXPECT_LT(*t[j - 1].kisi, *t[j].kisi) << tur;
  }
  EXPECT_EQ(turler(u, "gece").size(), 12u);
  // The surplus of the two posts keeps the post order.
  auto f = turler(u, "fazla");
  // Neither post needs anybody on these shifts, so each of those assignments is surplus. Ana Kapı
  // stands before Depo in the business.
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].baslik.rfind("Ana Kapı · Gece", 0), 0u);
  EXPECT_EQ(f[1].baslik.rfind("Depo · Akşam", 0), 0u);
}

TEST(UyariJson, AlanlarVeSira) {
  // The whole text is compared, so the order of the fields is checked too. The cells are given as
  // p2, p1 and come out sorted, and a missing person is written as null.
  Uyari u{UyariTuru::nokta, false, "B", "A", std::nullopt, {"2026-06-02"}, {"p2|x", "p1|y"}};
  EXPECT_EQ(u.toJson().dump(),
            R"({"tur":"nokta","ciddi":false,"baslik":"B","aciklama":"A","kisi":null,)"
            R"("gunler":["2026-06-02"],"hucreler":["p1|y","p2|x"]})");
  // An information line says so right after its seriousness; the others carry no such field.
  u.bilgi = true;
  EXPECT_NE(u.toJson().dump().find(R"("ciddi":false,"bilgi":true,"baslik")"), std::string::npos);
  EXPECT_EQ(uyariSirasi("eksik"), 1);
  EXPECT_EQ(uyariSirasi("fazla"), 20);
  EXPECT_EQ(uyariSirasi("istek"), 22);
  EXPECT_EQ(uyariTurleri.size(), 22u);
}

// Every kind's JSON code reads back as the same kind and ranks by its place; unknown codes have
// no kind and rank last.
TEST(UyariJson, TurKodlari) {
  for (std::size_t i = 0; i < uyariTurleri.size(); ++i) {
    // The code table and the enum are tied together by position alone. A new kind must go into the
    // same place in both, and putting it in the middle shifts the rank of those after it.
    const auto tur = static_cast<UyariTuru>(i);
    EXPECT_EQ(uyariTuruCoz(uyariKodu(tur)), tur) << uyariTurleri[i];
    EXPECT_EQ(uyariSirasi(tur), static_cast<int>(i) + 1);
    EXPECT_EQ(uyariSirasi(uyariKodu(tur)), static_cast<int>(i) + 1);
  }
  EXPECT_EQ(uyariKodu(UyariTuru::yediGun), "yediGun");
  EXPECT_EQ(uyariKodu(UyariTuru::geceSure), "geceSure");
  // Codes must match exactly, including case and spaces. The rank 99 lies beyond the 22 real ones,
  // so unknown codes sort last.
  for (std::string_view kod : {"", "Eksik", "yedigun", "fazla "}) {
    EXPECT_FALSE(uyariTuruCoz(kod)) << kod;
    EXPECT_EQ(uyariSirasi(kod), 99) << kod;
  }
}

TEST(AtamaSorunlari, Metinler) {
  struct Durum {
    const char* ad;
    std::function<void(Isletme&)> hazirla;
    std::string gun, nokta, vardiya;
    // Chooses which text a run of seven days gets: the one that counts the days when true, the one
    // about weekly rest when false. The two cases for the 7th to the 13th show both.
    bool yediGun;
    std::vector<std::string> beklenen;
  };
  // Rest is measured in both directions: A on the 10th ends at 24.00, and K on the 11th starts at
  // 07.00, which leaves 7 hours. Shifts the person already has on the asked day itself are not
  // looked at.
  const std::vector<Durum> durumlar = {
      {"temiz", [](Isletme&) {}, gun(10), "n1", "s", true, {}},
      {"23.00'ten sonra 07.00",
       [](Isletme& i) {
         // 900 plus 480 minutes is 1380, or 23.00, so K at 07.00 the next day comes after 8 hours.
         i.vardiyalar.push_back(Vardiya{"x", "Geç", "X", 900, 480, 0});  // 15.00-23.00
         ata(i, gun(9), "x", "p1");
       },
       gun(10),
       "n1",
       "k",
       true,
       {"11 saat dinlenme yok (8 saat)"}},
      {"ertesi gün erken",
       [](Isletme& i) { ata(i, gun(11), "k", "p1"); },
       gun(10),
       "n1",
       "a",
       true,
       {"11 saat dinlenme yok (7 saat)"}},
      {"çakışan gece",
       [](Isletme& i) { ata(i, gun(9), "u", "p1"); },
       gun(10),
       "n1",
       "k",
       true,
       {"11 saat dinlenme yok (hiç)"}},
      {"önceki ayın son günü",
       [](Isletme& i) { ata(i, "2026-05-31", "a", "p1"); },
       gun(1),
       "n1",
       "s",
       true,
       {"11 saat dinlenme yok (8 saat)"}},
      {"aynı gün bakılmaz",
       [](Isletme& i) { ata(i, gun(10), "a", "p1"); },
       gun(10),
       "n1",
       "s",
       true,
       {}},
      {"hepsi",
       [](Isletme& i) {
         // Trips six checks at once to pin the order of the texts. Having left without a leaving
         // date counts for any day asked here, the 10th is a Wednesday, and sick leave has its own
         // word instead of the general one for leave.
         auto& p = i.personel[0];
         p.ayrildi = true;
         p.baslangic = gun(20);
         p.geceCalisamaz = true;
         p.noktalar = {"n2"};
         p.bosGunler = {2};
         i.izinler.push_back(Izin{"z", "p1", gun(1), gun(30), IzinTuru::rapor, ""});
       },
       gun(10),
       "n1",
       "g",
       true,
       {"işten ayrıldı", "henüz işe başlamadı", "raporlu", "gece çalışamaz",
        "bu noktada çalışmıyor", "çalışamayacağı gün"}},
      {"ayrılış gününde çalışabilir",
       [](Isletme& i) {
         // The leaving day may still be worked, so the one-day leave, which covers its only date,
         // is the sole reason given.
         i.personel[0].ayrildi = true;
         i.personel[0].ayrilis = gun(10);
         i.izinler.push_back(Izin{"z", "p1", gun(10), gun(10), IzinTuru::yillik, ""});
       },
       gun(10),
       "n1",
       "s",
       true,
       {"izinli"}},
      {"yedi gün",
       [](Isletme& i) {
         // The asked 10th closes the gap between 7 to 9 and 11 to 13, giving seven days. The entry
         // on the 6th has no shift; counted as work, it would make eight.
         for (int d : {7, 8, 9, 11, 12, 13}) ata(i, gun(d), "s", "p1");
         ata(i, gun(6), "", "p1", "", true);  // a day off ends the run
       },
       gun(10),
       "n1",
       "s",
       true,
       {"7 gün ara vermeden çalışmış olur (haftada bir gün tatil)"}},
      {"yedi gün istenmedi",
       [](Isletme& i) {
         for (int d : {7, 8, 9, 11, 12, 13}) ata(i, gun(d), "s", "p1");
       },
       gun(10),
       "n1",
       "s",
       false,
       {"7 günde 24 saat hafta tatili kalmaz"}},
      {"altı gün yeter",
       [](Isletme& i) {
         // One day fewer than above: with the 10th the run goes from the 8th to the 13th, six
         // days, and both neighbours are free.
         for (int d : {8, 9, 11, 12, 13}) ata(i, gun(d), "s", "p1");
       },
       gun(10),
       "n1",
       "s",
       true,
       {}},
      {"ayları aşan yedi gün",
       [](Isletme& i) {
         // Seven days in May, the asked 1st and seven more in June make 15, so the run is followed
         // across the month's edge on both sides.
         for (int d = 25; d <= 31; ++d) ata(i, "2026-05-" + std::to_string(d), "s", "p1");
         for (int d = 2; d <= 8; ++d) ata(i, gun(d), "s", "p1");
       },
       gun(1),
       "n1",
       "s",
       true,
       {"15 gün ara vermeden çalışmış olur (haftada bir gün tatil)"}},
      {"bilinmeyen vardiya", [](Isletme&) {}, gun(10), "n1", "yok", true, {}},
      {"bozuk tarih", [](Isletme&) {}, "2026-06-31", "n1", "s", true, {}},
  };
  for (const auto& d : durumlar) {
    Isletme i = kur();
    d.hazirla(i);
    EXPECT_EQ(atamaSorunlari(i, d.gun, d.nokta, "p1", d.vardiya, d.yediGun), d.beklenen) << d.ad;
  }
  // An unknown person gives an empty list, like the unknown shift and the impossible date in the
  // table. An empty answer therefore does not prove that the assignment could be written.
  EXPECT_TRUE(atamaSorunlari(kur(), gun(10), "n1", "yok", "s").empty());
}

// The labour-law kinds: weekly rest, breaks, the dated night ban and the hours of under-18s, the
// consent and the long-shift limits as breaches.
TEST(CizelgeDenetle, KanunTurleri) {
  {
    // Nights Monday to Saturday, then Monday 05.00: 23 hours of rest.
    Isletme i = kur();
    // The last night ends at 06.00 on Sunday the 7th and E starts at 05.00 on Monday, 23 hours
    // later. Moving the start to 360 minutes, 06.00, makes it exactly 24.
    i.vardiyalar.push_back(Vardiya{"e", "Erken", "E", 300, 480, 30});
    for (int d = 1; d <= 6; ++d) ata(i, gun(d), "g", "p1");
    ata(i, gun(8), "e", "p1");
    auto h = turler(cizelgeDenetle(i, AY), "haftaTatili");
    ASSERT_EQ(h.size(), 1u);
    EXPECT_TRUE(h[0].ciddi);
    EXPECT_EQ(h[0].baslik, "Ali: 7 günde kesintisiz 24 saat hafta tatili yok");
    EXPECT_EQ(h[0].aciklama,
              "1, 2, 3, 4, 5 ve 6 Haziran (ve 1 gün daha). En uzun dinlenme 23 saat. Her 7 günde "
              "kesintisiz en az 24 saat hafta tatili gerekir.");
    // Exactly 24 hours is enough.
    i.vardiyalar.back().baslangic = 360;
    EXPECT_TRUE(turler(cizelgeDenetle(i, AY), "haftaTatili").empty());
  }
  {
    Isletme i = kur();  // its shifts have no break
    ata(i, gun(2), "s", "p1");
    auto m = turler(cizelgeDenetle(i, AY), "araDinlenme");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_FALSE(m[0].ciddi);
    EXPECT_EQ(m[0].baslik, "Sabah vardiyasının ara dinlenmesi kanundaki en azdan kısa");
    EXPECT_EQ(m[0].gunler, std::vector<std::string>{gun(2)});
    // Assignments refer to shifts by id, so changing the shift is enough to change how the
    // schedule already written is judged.
    i.vardiyalar[0].mola = 60;
    EXPECT_TRUE(turler(cizelgeDenetle(i, AY), "araDinlenme").empty());
  }
  {
    Isletme i = kur();
    // Age and nursing are judged on the date of the shift. p1 is 17 on the 3rd and 18 on the 12th,
    // so only the first evening is reported; p2's period ends on the 5th, which covers the night
    // of the 4th but not that of the 8th.
    i.personel[0].dogumTarihi = "2008-06-10";  // 18 on the 10th
    i.personel[1].emzirme = TarihAraligi{"2026-01-01", "2026-06-05"};
    ata(i, gun(3), "a", "p1");  // 16.00-24.00: four hours of night
    ata(i, gun(12), "a", "p1");
    ata(i, gun(4), "g", "p2");
    ata(i, gun(8), "g", "p2");
    i.vardiyalar.push_back(Vardiya{"d", "Dokuz", "D", 420, 600, 60});  // 9 h worked
    // Nine hours are fine for an adult, whose limit is 11, but p1 is still under 18 on the 6th.
    ata(i, gun(6), "d", "p1");
    auto u = cizelgeDenetle(i, AY);
    auto g = turler(u, "gece");
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].baslik, "Ali: 18 yaşından küçük, gece çalışamaz ama gece vardiyasında");
    EXPECT_EQ(g[0].gunler, std::vector<std::string>{gun(3)});
    EXPECT_EQ(g[1].baslik, "Veli: emziren, gece çalışamaz ama gece vardiyasında");
    EXPECT_EQ(g[1].gunler, std::vector<std::string>{gun(4)});
    auto d = turler(u, "gunluk");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(d[0].ciddi);
    EXPECT_EQ(d[0].gunler, std::vector<std::string>{gun(6)});
  }
  {
    // Consent is a breach now; long shifts are breaches only where the type has no exception.
    Isletme i = kur(IsletmeTuru::guvenlik);
    ata(i, gun(2), "u", "p1");
    auto u = cizelgeDenetle(i, AY);
    ASSERT_EQ(turler(u, "onay").size(), 1u);
    EXPECT_TRUE(turler(u, "onay")[0].ciddi);
    i.vardiyalar.push_back(Vardiya{"t", "Tam", "T", 420, 750, 60});
    ata(i, gun(9), "t", "p2");
    EXPECT_FALSE(turler(cizelgeDenetle(i, AY), "gunluk")[0].ciddi);
    // Only the type changes; the shifts stay as written. Under the new one the 11.5-hour day
    // becomes serious and the long night is forbidden instead of needing consent.
    i.tur = IsletmeTuru::uretim;
    u = cizelgeDenetle(i, AY);
    EXPECT_TRUE(turler(u, "gunluk")[0].ciddi);
    EXPECT_TRUE(turler(u, "geceSure")[0].ciddi);
    // Breaches still come first.
    EXPECT_TRUE(std::is_partitioned(u.begin(), u.end(), [](const Uyari& w) { return w.ciddi; }));
  }
  {
    // Two-week rotation: the third night week is the first past the limit.
    Isletme i = kur();
    // One night in each of two weeks is past the default limit of one week, and within it once the
    // two-week rotation is switched on.
    for (int d : {1, 8}) ata(i, gun(d), "g", "p1");
    EXPECT_EQ(turler(cizelgeDenetle(i, AY), "geceDonemi").size(), 1u);
    i.geceDonemiIkiHafta = true;
    EXPECT_TRUE(turler(cizelgeDenetle(i, AY), "geceDonemi").empty());
    ata(i, gun(15), "g", "p1");
    // With two nights and one day shift the week still counts as a night week and is the third in
    // the run.
    ata(i, gun(16), "s", "p1");  // mostly nights still
    ata(i, gun(17), "g", "p1");
    auto n = turler(cizelgeDenetle(i, AY), "geceDonemi");
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].baslik, "Ali: 3 haftadır çoğunlukla gece vardiyasında");
  }
}

TEST(AtamaSorunlari, KanunMetinleri) {
  Isletme i = kur(IsletmeTuru::guvenlik);
  // The period covers the 10th, and A, from 16.00 to 24.00, reaches four hours into the night. The
  // text gives the reason for the ban and not just the ban.
  i.personel[0].gebelik = TarihAraligi{"2026-06-01", "2026-12-31"};
  EXPECT_EQ(atamaSorunlari(i, gun(10), "n1", "p1", "a"),
            std::vector<std::string>{"hamile: gece çalışamaz"});
  EXPECT_EQ(atamaSorunlari(i, gun(10), "n1", "p2", "u"),
            std::vector<std::string>{"uzun gece için yazılı onayı yok"});
  i.personel[1].geceOnayi = true;
  EXPECT_TRUE(atamaSorunlari(i, gun(10), "n1", "p2", "u").empty());
  // Aged 16 in June 2026. D is 600 minutes less a break of 60, nine hours against a daily limit of
  // eight.
  i.personel[2].dogumTarihi = "2010-01-01";
  i.vardiyalar.push_back(Vardiya{"d", "Dokuz", "D", 420, 600, 60});
  EXPECT_EQ(atamaSorunlari(i, gun(10), "n1", "p3", "d"),
            std::vector<std::string>{"18 yaşından küçük: günde en çok 8 saat"});
  // Five shifts reach the weekly 40 hours exactly; the Saturday asked about would bring the total
  // to 48.
  for (int d = 8; d <= 12; ++d) ata(i, gun(d), "s", "p3");  // 40 h in the week of the 8th
  EXPECT_EQ(atamaSorunlari(i, gun(13), "n1", "p3", "s"),
            std::vector<std::string>{"18 yaşından küçük: haftada en çok 40 saat"});
}

TEST(AtamaSorunlari, YerineGecenCizelgeyeBakar) {
  Isletme i = kur();
  ata(i, gun(9), "a", "p1");
  // This empty June is passed in place of the stored one. The A on the 9th, which leaves only 8
  // hours before S, is then out of sight, while the business keeps its own schedule.
  Cizelge yeni{AY, {}, std::nullopt};
  EXPECT_FALSE(atamaSorunlari(i, gun(10), "n1", "p1", "s").empty());
  EXPECT_TRUE(atamaSorunlari(i, yeni, gun(10), "n1", "p1", "s").empty());
}

}  // namespace
}  // namespace pilta
