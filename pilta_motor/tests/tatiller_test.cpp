#include "tatiller.h"

#include <gtest/gtest.h>

namespace pilta {
namespace {

struct TatilDurumu {
  Tarih gun;
  const char* ad;  // nullptr: no holiday
  bool yarimGun;
};

TEST(ResmiTatil, Tablolar) {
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
      // Religious holidays are known only for 2026 and 2027.
      {{2025, 3, 20}, nullptr, false},
      {{2028, 5, 27}, nullptr, false},
      {{2027, 5, 27}, nullptr, false},
      {{2026, 5, 2}, nullptr, false},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(tarihYaz(d.gun));
    const auto t = resmiTatil(d.gun);
    if (!d.ad) {
      EXPECT_FALSE(t.has_value());
      continue;
    }
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->ad, d.ad);
    EXPECT_EQ(t->yarimGun, d.yarimGun);
  }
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
  EXPECT_FALSE(tatilNotu("2026-06").has_value());
  EXPECT_FALSE(tatilNotu("2026-02").has_value());
  EXPECT_FALSE(tatilNotu("bozuk").has_value());
}

}  // namespace
}  // namespace pilta
