/*
 * Pins down the Turkish public holidays, both those on fixed dates and the two religious feasts
 * that move through the year. resmiTatil answers for one day with a name and a half-day flag, or
 * with nothing. tatilEtiketi turns such an answer into a label, and tatilNotu strings the labelled
 * holidays of a month into one sentence. The tests go from single dates, through the feasts of
 * 2020 to 2040 and their overlap with fixed holidays, to the finished texts.
 */
#include "tatiller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pilta {
namespace {

struct TatilDurumu {
  Tarih gun;
  const char* ad;  // nullptr: no holiday
  bool yarimGun;
};

TEST(ResmiTatil, Tablolar) {
  // 27 May is the first Kurban day in 2026 but an ordinary day in 2027 and 2028, so a feast date
  // must not be carried over from one year to another. 19 May 2027 is a fixed holiday and also the
  // fourth day of the feast that starts on the 16th, so it carries both names.
  const TatilDurumu durumlar[] = {
      {{2026, 10, 28}, "Cumhuriyet Bayramı arefesi", true},
      {{2026, 10, 29}, "Cumhuriyet Bayramı", false},
      {{2027, 5, 19}, "Kurban Bayramı 4. gün, Atatürk'ü Anma, Gençlik ve Spor Bayramı", false},
      {{2028, 1, 1}, "Yılbaşı", false},
      {{2025, 4, 23}, "Ulusal Egemenlik ve Çocuk Bayramı", false},
      {{2026, 3, 19}, "Ramazan Bayramı arefesi", true},
      {{2026, 3, 22}, "Ramazan Bayramı 3. gün", false},
      {{2027, 3, 8}, "Ramazan Bayramı arefesi", true},
      {{2026, 7, 15}, "Demokrasi ve Millî Birlik Günü", false},
      {{2024, 8, 30}, "Zafer Bayramı", false},
      // Days next to the feasts stay ordinary days.
      {{2025, 3, 20}, nullptr, false},
      {{2028, 5, 27}, nullptr, false},
      {{2027, 5, 27}, nullptr, false},
      {{2026, 5, 2}, nullptr, false},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(tarihYaz(d.gun));
    const auto t = resmiTatil(d.gun);
    // A row without a name must be settled here, before the optional is dereferenced and the null
    // pointer is compared with a string.
    if (!d.ad) {
      EXPECT_FALSE(t.has_value());
      continue;
    }
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->ad, d.ad);
    EXPECT_EQ(t->yarimGun, d.yarimGun);
  }
}

// First days of the feasts as announced in Turkey; from 2028 on computed only (Umm al-Qura), the
// same with ICU and with the built-in table of the Windows build.
TEST(ResmiTatil, DiniBayramlarHerYil) {
  // Each row pairs a Ramazan feast with the Kurban feast that follows it, which may fall in the
  // next calendar year. 2033 has two rows because Ramazan comes twice, on 3 January and on 23
  // December. yil serves just as a label in failure messages.
  struct Yil {
    int yil;
    Tarih ramazan, kurban;
  };
  const Yil yillar[] = {
      {2020, {2020, 5, 24}, {2020, 7, 31}},   {2021, {2021, 5, 13}, {2021, 7, 20}},
      {2022, {2022, 5, 2}, {2022, 7, 9}},     {2023, {2023, 4, 21}, {2023, 6, 28}},
      {2024, {2024, 4, 10}, {2024, 6, 16}},   {2025, {2025, 3, 30}, {2025, 6, 6}},
      {2026, {2026, 3, 20}, {2026, 5, 27}},   {2027, {2027, 3, 9}, {2027, 5, 16}},
      {2028, {2028, 2, 26}, {2028, 5, 5}},    {2029, {2029, 2, 14}, {2029, 4, 24}},
      {2030, {2030, 2, 4}, {2030, 4, 13}},    {2031, {2031, 1, 24}, {2031, 4, 2}},
      {2032, {2032, 1, 14}, {2032, 3, 22}},   {2033, {2033, 1, 3}, {2033, 3, 12}},
      {2033, {2033, 12, 23}, {2034, 3, 1}},   {2034, {2034, 12, 12}, {2035, 2, 19}},
      {2035, {2035, 12, 1}, {2036, 2, 8}},    {2036, {2036, 11, 19}, {2037, 1, 27}},
      {2037, {2037, 11, 9}, {2038, 1, 16}},   {2038, {2038, 10, 29}, {2039, 1, 5}},
      {2039, {2039, 10, 19}, {2039, 12, 26}}, {2040, {2040, 10, 7}, {2040, 12, 15}},
  };
  // Goes through the running day number so that steps across a month or year end come out right:
  // one day before 1 March 2034 is 28 February.
  auto kaydir = [](Tarih t, int n) { return gunTarihi(gunNo(t) + n); };
  for (const auto& y : yillar) {
    SCOPED_TRACE(y.yil);
    struct Beklenen {
      Tarih gun;
      std::string ad;
      bool yarimGun;
    };
    std::vector<Beklenen> beklenen = {
        {kaydir(y.ramazan, -1), "Ramazan Bayramı arefesi", true},
        {kaydir(y.kurban, -1), "Kurban Bayramı arefesi", true},
    };
    for (int i = 0; i < 3; ++i)
      beklenen.push_back(
          {kaydir(y.ramazan, i), "Ramazan Bayramı " + std::to_string(i + 1) + ". gün", false});
    for (int i = 0; i < 4; ++i)
      beklenen.push_back(
          {kaydir(y.kurban, i), "Kurban Bayramı " + std::to_string(i + 1) + ". gün", false});
    for (const auto& b : beklenen) {
      SCOPED_TRACE(tarihYaz(b.gun));
      const auto t = resmiTatil(b.gun);
      ASSERT_TRUE(t.has_value());
      // A feast day on a fixed holiday carries both names (checked separately below).
      EXPECT_TRUE(t->ad.starts_with(b.ad)) << t->ad;
      // The half-day flag is compared just for days without a second holiday, because an eve that
      // meets a full holiday loses its half day, as on 1 May 2022.
      if (t->ad == b.ad) {
        EXPECT_EQ(t->yarimGun, b.yarimGun);
      }
    }
    // The feasts end where they should: no third Ramazan or fifth Kurban day, no early eve.
    auto dini = [](const Tarih& g) {
      const auto t = resmiTatil(g);
      // Looks at the name and not merely at whether there is a holiday: two days before the feast
      // of 3 January 2033 is New Year's Day, which is a holiday but no feast day.
      return t && (t->ad.starts_with("Ramazan") || t->ad.starts_with("Kurban"));
    };
    EXPECT_FALSE(dini(kaydir(y.ramazan, 3)));
    EXPECT_FALSE(dini(kaydir(y.kurban, 4)));
    EXPECT_FALSE(dini(kaydir(y.ramazan, -2)));
    EXPECT_FALSE(dini(kaydir(y.kurban, -2)));
  }
}

TEST(ResmiTatil, HesaplananBayramSabitTatilleBirlesir) {
  // The feast comes first in the joined name. The eve of 1 May 2022 follows from the first feast
  // day on 2 May, and the third day on 23 April 2023 from a start on 21 April.
  const TatilDurumu durumlar[] = {
      // A half-day eve on a full-day fixed holiday is a full day.
      {{2022, 5, 1}, "Ramazan Bayramı arefesi, Emek ve Dayanışma Günü", false},
      {{2029, 4, 23}, "Kurban Bayramı arefesi, Ulusal Egemenlik ve Çocuk Bayramı", false},
      {{2020, 7, 31}, "Kurban Bayramı 1. gün", false},
      {{2023, 4, 23}, "Ramazan Bayramı 3. gün, Ulusal Egemenlik ve Çocuk Bayramı", false},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(tarihYaz(d.gun));
    const auto t = resmiTatil(d.gun);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->ad, d.ad);
    EXPECT_EQ(t->yarimGun, d.yarimGun);
  }
}

TEST(ResmiTatil, AyNotuHesaplananYil) {
  // Entries stand in date order, separated by semicolons, with the eve labelled as a half day. The
  // first feast day, 5 May, puts the eve on the 4th and the last day on the 8th.
  EXPECT_EQ(tatilNotu("2028-05"),
            "Resmî tatiller: 1 Mayıs Emek ve Dayanışma Günü; 4 Mayıs Kurban Bayramı arefesi "
            "(yarım gün); 5 Mayıs Kurban Bayramı 1. gün; 6 Mayıs Kurban Bayramı 2. gün; 7 Mayıs "
            "Kurban Bayramı 3. gün; 8 Mayıs Kurban Bayramı 4. gün; 19 Mayıs Atatürk'ü Anma, "
            "Gençlik ve Spor Bayramı");
  // Holiday history of early 2026 reaches back into 2025.
  EXPECT_TRUE(tatilNotu("2025-06")->find("6 Haziran Kurban Bayramı 1. gün") != std::string::npos);
}

TEST(ResmiTatil, Etiket) {
  EXPECT_EQ(tatilEtiketi({"Kurban Bayramı arefesi", true}), "Kurban Bayramı arefesi (yarım gün)");
  EXPECT_EQ(tatilEtiketi({"Zafer Bayramı", false}), "Zafer Bayramı");
}

TEST(ResmiTatil, AyNotu) {
  EXPECT_EQ(tatilNotu("2026-05"),
            "Resmî tatiller: 1 Mayıs Emek ve Dayanışma Günü; 19 Mayıs Atatürk'ü Anma, Gençlik ve "
            "Spor Bayramı; 26 Mayıs Kurban Bayramı arefesi (yarım gün); 27 Mayıs Kurban Bayramı 1. "
            "gün; 28 Mayıs Kurban Bayramı 2. gün; 29 Mayıs Kurban Bayramı 3. gün; 30 Mayıs Kurban "
            "Bayramı 4. gün");
  EXPECT_EQ(tatilNotu("2025-01"), "Resmî tatiller: 1 Ocak Yılbaşı");
  // The Kurban feast ends on 30 May and the Ramazan eve is not until 19 March, so both months are
  // without holidays and give no note at all, rather than an empty one. Text that is no month
  // gives the same answer.
  EXPECT_FALSE(tatilNotu("2026-06").has_value());
  EXPECT_FALSE(tatilNotu("2026-02").has_value());
  EXPECT_FALSE(tatilNotu("bozuk").has_value());
}

}  // namespace
}  // namespace pilta
