/*
 * Checks the date, clock, timestamp and identifier functions of zaman.h, mostly by running tables
 * of input and expected result through them. Dates and timestamps are tested as writer and reader
 * pairs, so the text one function produces must be accepted by the other. Expected timestamps are
 * built from civil fields with damgaOf, which lets those cases hold in whatever zone the machine
 * uses. The cases that need literal local times set the process zone through SaatDilimi for the
 * length of one test.
 */
#include "zaman.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>

namespace pilta {
namespace {

namespace chr = std::chrono;

// Adds the clock fields to a local midnight, so no time zone or clock change enters the expected
// value.
ZamanDamgasi damgaOf(int y, int a, int g, int sa, int dk, int sn, long long mikro) {
  return ZamanDamgasi{chr::local_days{chr::year{y} / a / g}} + chr::hours{sa} + chr::minutes{dk} +
         chr::seconds{sn} + chr::microseconds{mikro};
}

TEST(Zaman, TarihYazVeCoz) {
  EXPECT_EQ(tarihYaz({2026, 3, 9}), "2026-03-09");
  // The year is padded to four digits, which keeps written dates the same length and in calendar
  // order when sorted as text.
  EXPECT_EQ(tarihYaz({987, 1, 1}), "0987-01-01");
  EXPECT_EQ(ayAnahtari({2026, 3, 19}), "2026-03");

  EXPECT_EQ(tarihCoz("2024-02-29"), (Tarih{2024, 2, 29}));
  EXPECT_EQ(tarihCoz(std::optional<std::string>{}), std::nullopt);
  // The reader takes one exact form and real calendar days only: 2025 is no leap year, a one-digit
  // month or a stray space is refused, and the full-width digits of the last entry are not ASCII
  // digits.
  for (const char* bozuk :
       {"2026-02-30", "2026-13-01", "2026-3-01", " 2026-03-01", "2026-03-01 ", "2025-02-29",
        "2026-00-10", "2026-01-00", "2026/01/01", "", "２０２６-01-01"})
    EXPECT_EQ(tarihCoz(bozuk), std::nullopt) << bozuk;
}

TEST(Zaman, GunVeHaftaNumaralari) {
  // Day 0 is 2024-01-01, a Monday, so weeks counted from it begin on Mondays. 1 March 2024 is then
  // 31 + 29 = 60.
  EXPECT_EQ(gunNo(Tarih{2024, 1, 1}), 0);
  EXPECT_EQ(gunNo(Tarih{2023, 12, 31}), -1);
  EXPECT_EQ(gunNo("2024-03-01"), 60);
  EXPECT_EQ(haftaNo({2024, 1, 7}), 0);
  EXPECT_EQ(haftaNo({2024, 1, 8}), 1);
  // Weeks before the origin must round down. 24 December 2023 is day -8 and belongs to week -2,
  // while plain integer division would give -8 / 7 = -1.
  EXPECT_EQ(haftaNo({2023, 12, 31}), -1);
  EXPECT_EQ(haftaNo({2023, 12, 25}), -1);
  EXPECT_EQ(haftaNo({2023, 12, 24}), -2);
  for (int n : {-800, -1, 0, 1, 59, 60, 1000, 20000}) EXPECT_EQ(gunNo(gunTarihi(n)), n);
  EXPECT_EQ(gunTarihi(-1), (Tarih{2023, 12, 31}));

  // Across the spring and autumn clock changes the days stay consecutive.
  EXPECT_EQ(gunNo(Tarih{2024, 3, 31}) - gunNo(Tarih{2024, 3, 30}), 1);
  EXPECT_EQ(gunNo(Tarih{2024, 10, 27}) - gunNo(Tarih{2024, 10, 26}), 1);

  EXPECT_EQ((Tarih{2024, 1, 1}).haftaGunu(), 0);
  EXPECT_EQ((Tarih{2026, 3, 22}).haftaGunu(), 6);
  EXPECT_FALSE(haftaSonu({2026, 3, 20}));
  EXPECT_TRUE(haftaSonu({2026, 3, 21}));
  EXPECT_TRUE(haftaSonu({2026, 3, 22}));

  // Both ends count: 30 and 31 March with 1 and 2 April make 4. For a reversed range only the sign
  // is fixed, not the value.
  EXPECT_EQ(gunAraligi({2026, 3, 5}, {2026, 3, 5}), 1);
  EXPECT_EQ(gunAraligi({2026, 3, 30}, {2026, 4, 2}), 4);
  EXPECT_LE(gunAraligi({2026, 4, 2}, {2026, 3, 30}), 0);
}

TEST(Zaman, Aylar) {
  EXPECT_EQ(ayGunleri("2024-02").size(), 29u);
  EXPECT_EQ(ayGunleri("2026-02").size(), 28u);
  auto mart = ayGunleri("2026-03");
  ASSERT_EQ(mart.size(), 31u);
  EXPECT_EQ(mart.front(), (Tarih{2026, 3, 1}));
  EXPECT_EQ(mart.back(), (Tarih{2026, 3, 31}));
  EXPECT_TRUE(ayGunleri("bozuk").empty());

  EXPECT_EQ(ayKaydir("2026-12", 1), "2027-01");
  EXPECT_EQ(ayKaydir("2026-01", -1), "2025-12");
  // Five months back from May 2026 is December 2025, and the other twelve lead to December 2024,
  // so a shift may cross more than one year end.
  EXPECT_EQ(ayKaydir("2026-05", -17), "2024-12");
  EXPECT_EQ(ayKaydir("2026-05", 24), "2028-05");
  EXPECT_EQ(ayGoster("2026-03"), "Mart 2026");
  EXPECT_EQ(ayGoster("2026-08"), "Ağustos 2026");

  // From the 20th on, the default month is the next one, also across the year end.
  EXPECT_EQ(varsayilanAy({2026, 3, 19}), "2026-03");
  EXPECT_EQ(varsayilanAy({2026, 3, 20}), "2026-04");
  EXPECT_EQ(varsayilanAy({2026, 12, 20}), "2027-01");

  EXPECT_EQ(tarihGoster({2026, 1, 5}), "5 Ocak 2026");
  EXPECT_EQ(tarihGoster({2026, 3, 19}, false), "19 Mart");
}

// Clock times wrap within a day, so 1440 gives 00.00 and -60 gives 23.00. Durations do not wrap;
// they are rounded to one decimal: 470 / 60 = 7.83 gives 7,8 and 15 / 60 = 0.25 gives 0,3.
TEST(Zaman, SaatYazVeSureler) {
  struct {
    int dakika;
    const char* saat;
    const char* sure;
  } durumlar[] = {
      {480, "08.00", "8 saat"},  {450, "07.30", "7,5 saat"}, {470, "07.50", "7,8 saat"},
      {0, "00.00", "0 saat"},    {1439, "23.59", "24 saat"}, {1440, "00.00", "24 saat"},
      {-60, "23.00", "-1 saat"}, {15, "00.15", "0,3 saat"},  {9, "00.09", "0,2 saat"},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(saatYaz(d.dakika), d.saat) << d.dakika;
    // Whole hours drop the decimal, but 1439 minutes are 23.98 hours: rounding keeps it as "24,0
    // saat", which is compared after the loop.
    if (d.dakika != 1439) {
      EXPECT_EQ(saatSuresi(d.dakika), d.sure) << d.dakika;
    }
  }
  EXPECT_EQ(saatSuresi(1439), "24,0 saat");
  EXPECT_EQ(saatKisa(450), "7,5");
  EXPECT_EQ(saatKisa(2700), "45");
}

TEST(Zaman, SaatCoz) {
  struct {
    const char* metin;
    std::optional<int> dakika;
  } durumlar[] = {
      {"8", 480},
      {"08:00", 480},
      {"8,30", 510},
      {"0830", 510},
      {"830", 510},
      {"2400", 0},
      {"24.00", 0},
      {"0", 0},
      {" 7 . 45 ", 465},
      {"8.3", 510},
      {"8.03", 483},
      {"23:59", 1439},
      {"\t12:5\n", 770},
      {"8.60", std::nullopt},
      {"25", std::nullopt},
      {"24:30", std::nullopt},
      {"8h", std::nullopt},
      {"12345", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"8.", std::nullopt},
      {".30", std::nullopt},
      {"8:30:00", std::nullopt},
      {"-1", std::nullopt},
      {"123.4", std::nullopt},
  };
  for (const auto& d : durumlar) EXPECT_EQ(saatCoz(d.metin), d.dakika) << '"' << d.metin << '"';
}

TEST(Zaman, DamgaYazVeCoz) {
  // The fraction has three digits when the microseconds are whole milliseconds and six otherwise,
  // so no precision is lost.
  EXPECT_EQ(damgaYaz(damgaOf(2026, 3, 19, 14, 5, 9, 123456)), "2026-03-19T14:05:09.123456");
  EXPECT_EQ(damgaYaz(damgaOf(2026, 3, 19, 14, 5, 9, 123000)), "2026-03-19T14:05:09.123");
  EXPECT_EQ(damgaYaz(damgaOf(2026, 3, 19, 0, 0, 0, 0)), "2026-03-19T00:00:00.000");
  EXPECT_EQ(damgaYaz(damgaOf(2026, 3, 19, 0, 0, 0, 7)), "2026-03-19T00:00:00.000007");

  // Seconds or the whole clock part may be missing and then count as zero. Digits after the sixth
  // decimal are cut, not rounded: .1234567 reads as 123456 microseconds.
  struct {
    const char* metin;
    std::optional<ZamanDamgasi> an;
  } durumlar[] = {
      {"2026-03-19T14:05:09.123456", damgaOf(2026, 3, 19, 14, 5, 9, 123456)},
      {"2026-03-19T14:05:09.123", damgaOf(2026, 3, 19, 14, 5, 9, 123000)},
      {"2026-03-19 14:05:09", damgaOf(2026, 3, 19, 14, 5, 9, 0)},
      {"2026-03-19T14:05", damgaOf(2026, 3, 19, 14, 5, 0, 0)},
      {"2026-03-19", damgaOf(2026, 3, 19, 0, 0, 0, 0)},
      {"20260319T140509", damgaOf(2026, 3, 19, 14, 5, 9, 0)},
      {"2026-03-19T14:05:09.1234567", damgaOf(2026, 3, 19, 14, 5, 9, 123456)},
      {"", std::nullopt},
      {"dün", std::nullopt},
      {"2026-02-30T10:00:00", std::nullopt},
      {"2026-03-19T25:00:00", std::nullopt},
      {"2026-03-19T14:05:09x", std::nullopt},
  };
  for (const auto& d : durumlar) EXPECT_EQ(damgaCoz(d.metin), d.an) << d.metin;

  // A zoned time becomes the local time of the same instant.
  auto utc = damgaCoz("2026-03-19T12:00:00Z");
  ASSERT_TRUE(utc);
  std::time_t t = 1773921600;  // 2026-03-19 12:00:00 UTC
  std::tm yerel{};
#ifdef _WIN32
  localtime_s(&yerel, &t);
#else
  localtime_r(&t, &yerel);
#endif
  // Characters 11 and 12 are the hour. The expected hour comes from the C runtime, so the check
  // works in the machine's own zone.
  EXPECT_EQ(damgaYaz(*utc).substr(11, 2),
            (yerel.tm_hour < 10 ? "0" : "") + std::to_string(yerel.tm_hour));

  auto an = simdi();
  auto geri = damgaCoz(damgaYaz(an));
  ASSERT_TRUE(geri);
  // Exact equality requires that the text carry everything simdi puts into the instant.
  EXPECT_EQ(*geri, an);
  EXPECT_EQ(damgaTarihi(damgaOf(2026, 3, 19, 23, 59, 59, 999999)), (Tarih{2026, 3, 19}));
}

// Sets the process's time zone for one test and puts the old one back. Windows' C runtime reads
// TZ in its own POSIX form only ("TRT-3"), so it gets the fixed offset Turkey has kept since 2016.
class SaatDilimi {
 public:
  SaatDilimi() {
    // The value must be copied before TZ is changed, because the pointer getenv returns may not
    // survive that.
    if (const char* eski = std::getenv("TZ")) eski_ = eski;
#ifdef _WIN32
    _putenv_s("TZ", "TRT-3");
    _tzset();
#else
    setenv("TZ", "Europe/Istanbul", 1);
    // localtime_r is not required to reread TZ by itself, so the change has to be announced here.
    tzset();
#endif
  }
  ~SaatDilimi() {
#ifdef _WIN32
    // An empty value removes the variable on Windows, which restores the unset state.
    _putenv_s("TZ", eski_ ? eski_->c_str() : "");
    _tzset();
#else
    if (eski_)
      setenv("TZ", eski_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
#endif
  }
  // A copy would put the old zone back a second time, possibly in the middle of another test.
  SaatDilimi(const SaatDilimi&) = delete;
  SaatDilimi& operator=(const SaatDilimi&) = delete;

 private:
  // Stays empty when TZ was not set, which the destructor must tell apart from a set value.
  std::optional<std::string> eski_;
};

TEST(Zaman, DamgaYerelSaatIstanbul) {
  SaatDilimi istanbul;
  // 12:00 at +05:30 is 06:30 UTC and so 09:30 in Istanbul. The 2040 row crosses a year end and
  // lies past what a signed 32-bit count of seconds can hold.
  const struct {
    const char* metin;
    const char* yerel;
  } durumlar[] = {
      {"2024-06-01T09:00:00Z", "2024-06-01T12:00:00.000"},
      {"2024-06-01T12:00:00+03:00", "2024-06-01T12:00:00.000"},
      {"2024-06-01T12:00:00.000250+0530", "2024-06-01T09:30:00.000250"},
      {"2040-12-31T22:30:00.250Z", "2041-01-01T01:30:00.250"},
      {"2026-03-29T00:30:00Z", "2026-03-29T03:30:00.000"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.metin);
    const auto an = damgaCoz(d.metin);
    ASSERT_TRUE(an.has_value());
    const auto yazi = damgaYaz(*an);
    EXPECT_EQ(yazi, d.yerel);
    // The local time written reads back as the same time.
    EXPECT_EQ(damgaCoz(yazi), an);
  }
  // Windows' C runtime cannot place an instant before 1970: there a zoned time of then is
  // refused; elsewhere it is the local time of the day (Turkey kept UTC+2 in winter then).
  const auto once = damgaCoz("1969-12-31T20:00:00Z");
#ifdef _WIN32
  EXPECT_FALSE(once.has_value());
#else
  ASSERT_TRUE(once.has_value());
  EXPECT_EQ(damgaYaz(*once), "1969-12-31T22:00:00.000");
#endif
}

TEST(Zaman, KimlikUret) {
  std::set<std::string> kimlikler;
  for (int i = 0; i < 1000; ++i) {
    auto k = kimlikUret();
    ASSERT_FALSE(k.empty());
    // Identifiers consist of ASCII digits and lower-case letters only.
    for (char c : k) ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) << k;
    kimlikler.insert(k);
  }
  EXPECT_EQ(kimlikler.size(), 1000u);

  // Workers may make identifiers at the same time.
  std::vector<std::string> a(500), b(500);
  // Each thread fills its own vector, so the generator is the only thing they share. Both are
  // joined before the results are read.
  std::thread t1([&] {
    for (auto& k : a) k = kimlikUret();
  });
  std::thread t2([&] {
    for (auto& k : b) k = kimlikUret();
  });
  t1.join();
  t2.join();
  std::set<std::string> hepsi(a.begin(), a.end());
  hepsi.insert(b.begin(), b.end());
  EXPECT_EQ(hepsi.size(), 1000u);
}

TEST(Zaman, AdTablolari) {
  // The month table starts at 0 for January and the day tables at 0 for Monday, the same numbering
  // haftaGunu gives.
  EXPECT_STREQ(ayAdlari[0], "Ocak");
  EXPECT_STREQ(ayAdlari[11], "Aralık");
  EXPECT_STREQ(gunAdlari[2], "Çarşamba");
  EXPECT_STREQ(kisaGunAdlari[6], "Paz");
}

}  // namespace
}  // namespace pilta
