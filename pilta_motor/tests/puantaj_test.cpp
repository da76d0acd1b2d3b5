/*
 * Builds small businesses in memory, runs the monthly timesheet over them and compares the rows
 * with figures worked out by hand. Each case starts from a fresh business, adds shifts, leaves or
 * staff, then picks one person's row out of the result. Worked minutes are a shift's length less
 * its break, and they count in the month of their date, while weekly overtime counts in the month
 * that holds the week's Sunday. The later tests add balancing periods, where overtime is taken
 * over two or four months, and check that the schedule audit and the stored JSON follow the same
 * rules.
 */
#include "puantaj.h"

#include <gtest/gtest.h>

#include <functional>

#include "denetim.h"
#include "ortak_isletmeler.h"

namespace pilta {
namespace {

using deneme::kisi;
using deneme::vardiya;

// Day shift of 10 worked hours, a late shift, and a night shift.
Isletme isletme() {
  // Arguments are start minute, length and break, so the worked minutes are S 630 - 30 = 600, A
  // 480 - 60 = 420 and G 480 - 30 = 450. Most totals below are sums of these three; changing one
  // here changes the expectations of several tests.
  return deneme::tekNoktali(
      {vardiya("S", 480, 630, 30), vardiya("A", 960, 480, 60), vardiya("G", 1320, 480, 30)},
      {"ali", "banu"});
}

// Here the shift comes before the person: most days are ali's.
void ata(Isletme& i, const std::string& gun, const std::string& v, const std::string& p = "ali",
         bool e = false) {
  // The helper takes the person before the shift, so the two are swapped here. Both are strings,
  // and a mix-up would still compile.
  deneme::ata(i, gun, p, v, e);
}

// The result points into the vector passed in. Callers often pass a temporary, so they copy the
// row or read a field within the same statement; binding it to a reference would leave it
// dangling.
const PuantajSatiri& satir(const std::vector<PuantajSatiri>& s, const std::string& id) {
  for (const auto& r : s)
    if (r.personel.id == id) return r;
  // A missing row ends the test with the id in the message, so no expectation can run on a made-up
  // empty row.
  throw std::runtime_error("satır yok: " + id);
}

TEST(Puantaj, HaftalarPazarininAyinaSayilir) {
  Isletme i = isletme();
  // 2025-12-31 is a Wednesday, 2026-01-01 a Thursday. Week 22–28 Dec: 5 × 600 min = 50 h.
  for (const char* g : {"2025-12-22", "2025-12-23", "2025-12-24", "2025-12-25", "2025-12-26"})
    ata(i, g, "S");
  // Week 29 Dec – 4 Jan: three days in December and two in January, 50 h together.
  for (const char* g : {"2025-12-29", "2025-12-30", "2025-12-31"}) ata(i, g, "S");
  // Sunday of this week is 4 January. Its 3 + 2 days make 3000 minutes, 300 over the 2700 of a
  // 45-hour week, and all 300 go to January.
  for (const char* g : {"2026-01-02", "2026-01-03"}) ata(i, g, "S");

  const auto aralik = satir(puantaj(i, "2025-12"), "ali");
  // Plain minutes follow the date, not the week: five days plus the three from 29 to 31 December.
  EXPECT_EQ(aralik.dakika, 8 * 600);
  EXPECT_EQ(aralik.fazlaDakika, 300) << "the week ending in January must not count in December";

  const auto ocak = satir(puantaj(i, "2026-01"), "ali");
  EXPECT_EQ(ocak.dakika, 2 * 600);
  EXPECT_EQ(ocak.fazlaDakika, 300)
      << "December's Monday to Wednesday belong to January's first week";
}

// One month that mixes double shifts, night, weekend, holidays, a deleted shift and overlapping
// leaves, so that each counter has to ignore the entries meant for the others.
TEST(Puantaj, GunKodlariVeSayaclar) {
  Isletme i = isletme();
  ata(i, "2026-03-02", "S");        // Monday
  ata(i, "2026-03-02", "A");        // a second shift that day
  ata(i, "2026-03-03", "G");        // night
  ata(i, "2026-03-07", "S");        // Saturday
  ata(i, "2026-03-08", "A");        // Sunday
  ata(i, "2026-03-20", "S");        // Ramazan Bayramı, 1st day (full holiday)
  ata(i, "2026-03-19", "A");        // its eve: a half-day holiday
  // An id that matches no shift of the business adds no day code, no minutes and no count; the
  // 10th is absent from the expected map.
  ata(i, "2026-03-10", "silindi");  // shift deleted since
  ata(i, "2026-03-11", "");         // hand-made day off without leave
  // An empty assignment does not hide a leave: the 12th still shows R, while the 11th, with no
  // leave behind it, shows nothing.
  ata(i, "2026-03-12", "", "ali", true);
  i.izinler = {
      deneme::izin("ali", "2026-03-12", "2026-03-13", IzinTuru::rapor),
      // Overlaps: the first record wins on the 13th.
      deneme::izin("ali", "2026-03-13", "2026-03-14", IzinTuru::yillik),
      // A shift wins over a leave.
      deneme::izin("ali", "2026-03-02", "2026-03-02", IzinTuru::yillik),
  };

  const auto s = satir(puantaj(i, "2026-03"), "ali");
  const std::map<std::string, std::string> kodlar = {
      {"2026-03-02", "S+A"}, {"2026-03-03", "G"}, {"2026-03-07", "S"},
      {"2026-03-08", "A"},   {"2026-03-12", "R"}, {"2026-03-13", "R"},
      {"2026-03-14", "İ"},   {"2026-03-19", "A"}, {"2026-03-20", "S"},
  };
  EXPECT_EQ(s.gunler, kodlar);
  // The 2nd holds two shifts but is one day, hence 6 days against 7 shifts.
  EXPECT_EQ(s.calisilanGun, 6);
  EXPECT_EQ(s.vardiyaSayisi, 7);
  // S is worked on the 2nd, 7th and 20th, A on the 2nd, 8th and 19th, G on the 3rd: 1800 + 1260 +
  // 450 = 3510.
  EXPECT_EQ(s.dakika, 3 * 600 + 3 * 420 + 450);
  EXPECT_EQ(s.geceSayisi, 1);
  EXPECT_EQ(s.geceDakika, 450);
  EXPECT_EQ(s.haftaSonuSayisi, 2);
  EXPECT_EQ(s.tatilSayisi, 2) << "full and half holidays both count";
  // The full holiday gives the whole 600 of S. On the eve the holiday starts at 13:00 and A starts
  // at 16:00, so all of its 420 count too.
  EXPECT_EQ(s.tatilDakika, 600 + 420);
  EXPECT_EQ(s.raporGun, 2);
  EXPECT_EQ(s.izinGun, 1);
  // The busiest week, 2 to 8 March, has 600 + 420 + 450 + 600 + 420 = 2490 minutes, still under
  // 2700.
  EXPECT_EQ(s.fazlaDakika, 0);
}

TEST(Puantaj, IzinTurleriHarfleri) {
  struct Durum {
    IzinTuru tur;
    std::string kod;
    // Pointer to the counter this kind of leave must raise, so one loop can check a different
    // field for each row.
    int PuantajSatiri::*sayac;
  };
  const std::vector<Durum> durumlar = {
      {IzinTuru::yillik, "İ", &PuantajSatiri::izinGun},
      {IzinTuru::mazeret, "İ", &PuantajSatiri::izinGun},
      {IzinTuru::diger, "İ", &PuantajSatiri::izinGun},
      {IzinTuru::rapor, "R", &PuantajSatiri::raporGun},
      {IzinTuru::ucretsiz, "Ü", &PuantajSatiri::ucretsizGun},
      {IzinTuru::gelmedi, "D", &PuantajSatiri::gelmediGun},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(std::string(ad(d.tur)));
    Isletme i = isletme();
    // The leave starts in February and covers four days; only 1 and 2 March may appear in the
    // March row.
    i.izinler.push_back(deneme::izin("banu", "2026-02-27", "2026-03-02", d.tur));
    const auto s = satir(puantaj(i, "2026-03"), "banu");
    EXPECT_EQ(s.gunler,
              (std::map<std::string, std::string>{{"2026-03-01", d.kod}, {"2026-03-02", d.kod}}));
    EXPECT_EQ(s.*d.sayac, 2);
    // Together with the line above, a sum of 2 shows that the other three counters stayed at zero.
    EXPECT_EQ(s.izinGun + s.raporGun + s.ucretsizGun + s.gelmediGun, 2);
  }
}

// Who gets a row: people employed at some point in the month, plus those who left earlier but
// still have a real shift in it. Rows keep the order of the staff list.
TEST(Puantaj, AyinPersoneli) {
  Isletme i = isletme();
  const Personel gecenAyGiden = deneme::ayrilan("gitti", "2026-02-27");
  const Personel gorevsizGiden = deneme::ayrilan("gorevsiz", "2026-02-27");
  Personel sonraBaslar = kisi("nisan");
  sonraBaslar.baslangic = "2026-04-01";
  Personel ayIcindeBaslar = kisi("yeni");
  // Starting on the last day of the month is enough for a row; starting on 1 April is not.
  ayIcindeBaslar.baslangic = "2026-03-31";
  i.personel = {gecenAyGiden, kisi("ali"), gorevsizGiden, sonraBaslar, ayIcindeBaslar};
  ata(i, "2026-03-05", "S", "gitti");
  ata(i, "2026-03-06", "", "gorevsiz", true);  // an empty marker does not bring a row

  std::vector<std::string> ids;
  for (const auto& p : ayinPersoneli(i, "2026-03")) ids.push_back(p.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"gitti", "ali", "yeni"}));

  const auto satirlar = puantaj(i, "2026-03");
  ASSERT_EQ(satirlar.size(), 3u);
  EXPECT_EQ(satirlar[0].personel.id, "gitti");
  EXPECT_EQ(satirlar[0].gunler.at("2026-03-05"), "S");
  PuantajSatiri bos;
  bos.personel = i.personel[1];
  // Days with neither work nor leave count as weekly rest, so an idle person has all 31 days of
  // March. The other fields must equal their defaults, since whole rows are compared.
  bos.haftaTatiliGun = 31;
  EXPECT_EQ(satirlar[1], bos) << "a person without work has an empty row";
}

TEST(Puantaj, TakvimdenBagimsizHaftaSinirlari) {
  // Every Sunday of the month closes one accounted week; a month starting on a Sunday accounts the
  // six days before it too. 2026-03-01 is a Sunday.
  Isletme i = isletme();
  for (const char* g : {"2026-02-23", "2026-02-24", "2026-02-25", "2026-02-26", "2026-02-27"})
    ata(i, g, "S");
  ata(i, "2026-03-01", "S");
  // Five days in February and the Sunday make 3600 minutes, 900 over the limit, all of it in
  // March.
  EXPECT_EQ(satir(puantaj(i, "2026-03"), "ali").fazlaDakika, 6 * 600 - 2700);
  // February's last Sunday is the 22nd, so the 50 hours worked from the 23rd to the 27th bring it
  // no overtime.
  EXPECT_EQ(satir(puantaj(i, "2026-02"), "ali").fazlaDakika, 0);
}

// Hand-computed payroll figures: holiday and night time by the clock with the break spread evenly
// over the shift, overtime at 1.25x and 1.5x, the daily 11 hours, the balancing period, leave by
// kind.
TEST(Puantaj, BordroRakamlariElHesabi) {
  using Alan = int PuantajSatiri::*;
  // One payroll case: `kur` changes a fresh business, `ay` is the month computed, and `beklenen`
  // pairs fields with their values. Fields that are not listed are not checked.
  struct Durum {
    const char* ad;
    std::string ay;
    std::function<void(Isletme&)> kur;
    std::vector<std::pair<Alan, int>> beklenen;
  };
  // Days Monday..Monday+n-1 of the week starting at `pazartesi`.
  auto hafta = [](Isletme& i, const char* pazartesi, int n, const std::string& v) {
    // Counting on day numbers lets a week run over a month or year end: five days from 2025-12-29
    // end on 2026-01-02.
    const int bas = gunNo(*tarihCoz(pazartesi));
    for (int k = 0; k < n; ++k) deneme::ata(i, tarihYaz(gunTarihi(bas + k)), "ali", v);
  };
  // Replaces all three default shifts, so only the shift under test can contribute.
  auto tekVardiya = [](Isletme& i, Vardiya v) { i.vardiyalar = {std::move(v)}; };
  // 2026-03-19 is the eve (half day) of Ramazan Bayramı; 2027-01-01 a full holiday.
  const std::vector<Durum> durumlar = {
      {"arife 08-12: before 13:00, no holiday time",
       "2026-03",
       [&](Isletme& i) {
         tekVardiya(i, vardiya("X", 480, 240));
         deneme::ata(i, "2026-03-19", "ali", "X");
       },
       {{&PuantajSatiri::tatilDakika, 0}, {&PuantajSatiri::tatilSayisi, 0}}},
      {"arife 12-20 with a 60-minute break: 420 inside x 420/480",
       "2026-03",
       [&](Isletme& i) {
         // 12:00 to 20:00 has 420 minutes after 13:00. The break is spread evenly, so 420 x
         // 420/480 = 367.5, which rounds to 368.
         tekVardiya(i, vardiya("X", 720, 480, 60));
         deneme::ata(i, "2026-03-19", "ali", "X");
       },
       {{&PuantajSatiri::tatilDakika, 368}, {&PuantajSatiri::tatilSayisi, 1}}},
      {"31 December 22-06: the part after midnight is New Year's Day",
       "2026-12",
       [&](Isletme& i) {
         // The shift is dated 31 December, an ordinary day, yet its 360 minutes after midnight are
         // holiday time: the clock decides, not the date of the assignment.
         tekVardiya(i, vardiya("G", 1320, 480));
         deneme::ata(i, "2026-12-31", "ali", "G");
       },
       {{&PuantajSatiri::tatilDakika, 360},
        {&PuantajSatiri::tatilSayisi, 1},
        {&PuantajSatiri::geceAraligiDakika, 480},
        {&PuantajSatiri::geceDakika, 480}}},
      {"New Year's night shift with a break: 120 holiday minutes x 420/480",
       "2027-01",
       [&](Isletme& i) {
         // The reverse case: only 22:00 to 24:00 falls on the holiday, and the six hours on 2
         // January do not.
         tekVardiya(i, vardiya("G", 1320, 480, 60));
         deneme::ata(i, "2027-01-01", "ali", "G");
       },
       {{&PuantajSatiri::tatilDakika, 105}, {&PuantajSatiri::tatilSayisi, 1}}},
      {"16-24: four hours in the night window, not a night shift",
       "2026-03",
       [&](Isletme& i) {
         // The night window opens at 20:00, so 240 minutes lie inside it; the night shift counters
         // stay at zero all the same.
         tekVardiya(i, vardiya("A", 960, 480));
         deneme::ata(i, "2026-03-03", "ali", "A");
       },
       {{&PuantajSatiri::geceAraligiDakika, 240},
        {&PuantajSatiri::geceSayisi, 0},
        {&PuantajSatiri::geceDakika, 0}}},
      {"30 h part-timer working 47 h: 15 h at 1.25x and 2 h at 1.5x",
       "2026-03",
       [&](Isletme& i) {
         // 5 x 564 = 2820 minutes. From the contract's 1800 up to 2700 is the lower rate, 900; the
         // 120 beyond 2700 are the higher one.
         tekVardiya(i, vardiya("U", 480, 564));
         i.personel[0].haftalikSaat = 30;
         hafta(i, "2026-03-02", 5, "U");
       },
       {{&PuantajSatiri::fazlaSurelerDakika, 900}, {&PuantajSatiri::fazlaDakika, 120}}},
      {"business norm of 40 h, 47 h worked",
       "2026-03",
       [&](Isletme& i) {
         // The same 2820 minutes with the lower band starting at 2400: 300 up to the 45-hour
         // limit, then 120.
         tekVardiya(i, vardiya("U", 480, 564));
         i.haftalikNormSaat = 40;
         hafta(i, "2026-03-02", 5, "U");
       },
       {{&PuantajSatiri::fazlaSurelerDakika, 300}, {&PuantajSatiri::fazlaDakika, 120}}},
      {"a full-time person under 45 h has no overtime of either kind",
       "2026-03",
       [&](Isletme& i) {
         tekVardiya(i, vardiya("S", 480, 480, 60));
         hafta(i, "2026-03-02", 5, "S");
       },
       {{&PuantajSatiri::fazlaSurelerDakika, 0}, {&PuantajSatiri::fazlaDakika, 0}}},
      {"a 12-hour day without a break: 60 minutes over 11 h",
       "2026-03",
       [&](Isletme& i) {
         // The daily limit is 660 minutes and is counted apart from the weekly one: 720 gives 60
         // here although the week is far below 45 hours.
         tekVardiya(i, vardiya("U", 420, 720));
         deneme::ata(i, "2026-03-03", "ali", "U");
       },
       {{&PuantajSatiri::gunlukAsimDakika, 60}, {&PuantajSatiri::fazlaDakika, 0}}},
      {"two shifts of 6 h on one day: 60 minutes over 11 h",
       "2026-03",
       [&](Isletme& i) {
         // Neither shift passes 11 hours alone; the limit applies to the day's sum, 360 + 360 =
         // 720.
         i.vardiyalar = {vardiya("S", 420, 360), vardiya("A", 780, 360)};
         deneme::ata(i, "2026-03-03", "ali", "S");
         deneme::ata(i, "2026-03-03", "ali", "A");
       },
       {{&PuantajSatiri::gunlukAsimDakika, 60}}},
      {"2-month period, 50 h and 40 h weeks in turn: no overtime",
       "2026-02",
       [&](Isletme& i) {
         // Eight weeks have their Sunday in January or February, the first of them starting on 29
         // December. Four of 3000 and four of 2400 minutes make 21600, exactly 8 x 2700.
         tekVardiya(i, vardiya("S", 480, 600));
         i.denklestirmeAy = 2;
         int k = 0;
         for (const char* p : {"2025-12-29", "2026-01-05", "2026-01-12", "2026-01-19", "2026-01-26",
                               "2026-02-02", "2026-02-09", "2026-02-16"})
           hafta(i, p, k++ % 2 == 0 ? 5 : 4, "S");
       },
       {{&PuantajSatiri::fazlaDakika, 0}, {&PuantajSatiri::fazlaSurelerDakika, 0}}},
      {"the same weeks counted week by week: 4 x 5 h",
       "2026-02",
       [&](Isletme& i) {
         tekVardiya(i, vardiya("S", 480, 600));
         int k = 0;
         for (const char* p : {"2026-02-02", "2026-02-09", "2026-02-16"})
           hafta(i, p, k++ % 2 == 0 ? 5 : 4, "S");
       },
       {{&PuantajSatiri::fazlaDakika, 600}}},
      {"2-month period over the average: counted in its last month",
       "2026-02",
       [&](Isletme& i) {
         // 8 x 3000 = 24000 minutes against 21600 allowed leaves 2400, reported whole in February,
         // the month that closes the period.
         tekVardiya(i, vardiya("S", 480, 600));
         i.denklestirmeAy = 2;
         for (const char* p : {"2025-12-29", "2026-01-05", "2026-01-12", "2026-01-19", "2026-01-26",
                               "2026-02-02", "2026-02-09", "2026-02-16"})
           hafta(i, p, 5, "S");
       },
       {{&PuantajSatiri::fazlaDakika, 8 * 300}}},
      {"2-month period: nothing in its first month",
       "2026-01",
       [&](Isletme& i) {
         // Two 60-hour weeks, yet January reports no overtime because its period is still open.
         // Ten hours a day also stay under the daily limit.
         tekVardiya(i, vardiya("S", 480, 600));
         i.denklestirmeAy = 2;
         for (const char* p : {"2026-01-05", "2026-01-12"}) hafta(i, p, 6, "S");
       },
       {{&PuantajSatiri::fazlaDakika, 0}, {&PuantajSatiri::gunlukAsimDakika, 0}}},
      {"leave by kind; weekly rest days are the rest",
       "2026-03",
       [&](Isletme& i) {
         // Rest days are 31 less one worked day and five days of leave, 25. Sick leave has its own
         // counter and is left out of `izinGun`, which is 2 + 1 + 1.
         tekVardiya(i, vardiya("S", 480, 480, 60));
         deneme::ata(i, "2026-03-02", "ali", "S");
         i.izinler = {deneme::izin("ali", "2026-03-09", "2026-03-10", IzinTuru::yillik),
                      deneme::izin("ali", "2026-03-11", "2026-03-11", IzinTuru::mazeret),
                      deneme::izin("ali", "2026-03-12", "2026-03-12", IzinTuru::diger),
                      deneme::izin("ali", "2026-03-13", "2026-03-13", IzinTuru::rapor)};
       },
       {{&PuantajSatiri::yillikIzinGun, 2},
        {&PuantajSatiri::mazeretIzinGun, 1},
        {&PuantajSatiri::digerIzinGun, 1},
        {&PuantajSatiri::izinGun, 4},
        {&PuantajSatiri::raporGun, 1},
        {&PuantajSatiri::haftaTatiliGun, 31 - 1 - 5}}},
      {"days before the start are no weekly rest",
       "2026-03",
       [&](Isletme& i) { i.personel[0].baslangic = "2026-03-22"; },
       {{&PuantajSatiri::haftaTatiliGun, 10}}},
  };
  // Each case gets its own business, so staff, norm or period settings made by one cannot leak
  // into the next.
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Isletme i = isletme();
    d.kur(i);
    const auto s = satir(puantaj(i, d.ay), "ali");
    for (const auto& [alan, deger] : d.beklenen) EXPECT_EQ(s.*alan, deger);
  }
}

// The audit's 45-hour caution counts as the timesheet does: with a balancing period, on the
// period's average so far.
TEST(Puantaj, DenetimDenklestirmeyiOkur) {
  // Weeks alternate between 5 and 4 ten-hour days, plus `ekGun` extra days in each. The eight
  // weeks are those whose Sundays fall in January and February 2026, one full two-month period.
  auto kur = [](std::optional<int> donem, int ekGun) {
    Isletme i = isletme();
    i.vardiyalar = {vardiya("S", 480, 600)};
    i.denklestirmeAy = donem;
    int k = 0;
    for (const char* p : {"2025-12-29", "2026-01-05", "2026-01-12", "2026-01-19", "2026-01-26",
                          "2026-02-02", "2026-02-09", "2026-02-16"}) {
      const int bas = gunNo(*tarihCoz(p));
      const int n = (k++ % 2 == 0 ? 5 : 4) + ekGun;
      for (int g = 0; g < n; ++g) deneme::ata(i, tarihYaz(gunTarihi(bas + g)), "ali", "S");
    }
    return i;
  };
  // Looks only for ali's weekly warning, so other warnings the audit gives, on unfilled places for
  // instance, do not affect the answer.
  auto uyarir = [](const Isletme& i, const std::string& ay) {
    for (const auto& u : cizelgeDenetle(i, ay))
      if (u.tur == UyariTuru::haftalik && u.kisi == "ali") return true;
    return false;
  };
  EXPECT_TRUE(uyarir(kur(std::nullopt, 0), "2026-02")) << "week by week: the 50-hour weeks";
  EXPECT_FALSE(uyarir(kur(2, 0), "2026-02")) << "the period's average is 45 hours";
  // The weeks closed in January have 5, 4, 5 and 4 days: 10800 minutes, exactly 4 x 2700, so the
  // average so far is not over the limit.
  EXPECT_FALSE(uyarir(kur(2, 0), "2026-01"));
  EXPECT_TRUE(uyarir(kur(2, 1), "2026-02")) << "one more day a week: over on average";
  // With 6 and 5 days in turn the period holds 26400 minutes, 4800 over 21600. Audit and timesheet
  // must agree on the same data.
  EXPECT_EQ(satir(puantaj(kur(2, 1), "2026-02"), "ali").fazlaDakika, 8 * 600);
}

// Periods are fixed blocks of the calendar year, not windows that start at the month asked for:
// June belongs to May and June, October to September through December. With no period set, a month
// stands alone.
TEST(Puantaj, DenklestirmeDonemleri) {
  Isletme i = isletme();
  EXPECT_EQ(denklestirmeDonemi(i, "2026-05"), (std::vector<std::string>{"2026-05"}));
  EXPECT_EQ(denklestirmeYazisi(i, "2026-05"), "haftalık");
  i.denklestirmeAy = 2;
  EXPECT_EQ(denklestirmeDonemi(i, "2026-06"), (std::vector<std::string>{"2026-05", "2026-06"}));
  i.denklestirmeAy = 4;
  EXPECT_EQ(denklestirmeDonemi(i, "2026-10"),
            (std::vector<std::string>{"2026-09", "2026-10", "2026-11", "2026-12"}));
  EXPECT_EQ(denklestirmeYazisi(i, "2026-10"), "4 aylık denkleştirme (Eylül-Aralık)");
  // Stored only when set, read back only when valid.
  EXPECT_EQ(Isletme::fromJson(i.toJson()).denklestirmeAy, 4);
  // An unset value leaves its key out of the JSON altogether.
  EXPECT_FALSE(isletme().toJson().contains("denklestirmeAy"));
  EXPECT_FALSE(isletme().toJson().contains("haftalikNormSaat"));
  Json j = i.toJson();
  // A period of 3 months and a norm of 45 hours are not accepted: both read back as unset, without
  // an error and without falling back to another value. A norm of 40 is kept.
  j["denklestirmeAy"] = 3;
  j["haftalikNormSaat"] = 45;
  EXPECT_FALSE(Isletme::fromJson(j).denklestirmeAy);
  EXPECT_FALSE(Isletme::fromJson(j).haftalikNormSaat);
  j["haftalikNormSaat"] = 40;
  EXPECT_EQ(Isletme::fromJson(j).haftalikNormSaat, 40);
}

}  // namespace
}  // namespace pilta
