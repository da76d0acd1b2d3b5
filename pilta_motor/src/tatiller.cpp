// Turkish public holidays. Religious holidays follow the lunar calendar and are only known for
// the years listed; outside them only the fixed holidays apply.
#include "tatiller.h"

#include <cstdio>
#include <string_view>

namespace pilta {

namespace {

struct TabloSatiri {
  std::string_view anahtar;
  std::string_view ad;
  bool yarimGun;
};

constexpr TabloSatiri sabitTatiller[] = {
    {"01-01", "Yılbaşı", false},
    {"04-23", "Ulusal Egemenlik ve Çocuk Bayramı", false},
    {"05-01", "Emek ve Dayanışma Günü", false},
    {"05-19", "Atatürk'ü Anma, Gençlik ve Spor Bayramı", false},
    {"07-15", "Demokrasi ve Millî Birlik Günü", false},
    {"08-30", "Zafer Bayramı", false},
    {"10-28", "Cumhuriyet Bayramı arefesi", true},
    {"10-29", "Cumhuriyet Bayramı", false},
};

constexpr TabloSatiri diniTatiller[] = {
    {"2026-03-19", "Ramazan Bayramı arefesi", true},
    {"2026-03-20", "Ramazan Bayramı 1. gün", false},
    {"2026-03-21", "Ramazan Bayramı 2. gün", false},
    {"2026-03-22", "Ramazan Bayramı 3. gün", false},
    {"2026-05-26", "Kurban Bayramı arefesi", true},
    {"2026-05-27", "Kurban Bayramı 1. gün", false},
    {"2026-05-28", "Kurban Bayramı 2. gün", false},
    {"2026-05-29", "Kurban Bayramı 3. gün", false},
    {"2026-05-30", "Kurban Bayramı 4. gün", false},
    {"2027-03-08", "Ramazan Bayramı arefesi", true},
    {"2027-03-09", "Ramazan Bayramı 1. gün", false},
    {"2027-03-10", "Ramazan Bayramı 2. gün", false},
    {"2027-03-11", "Ramazan Bayramı 3. gün", false},
    {"2027-05-15", "Kurban Bayramı arefesi", true},
    {"2027-05-16", "Kurban Bayramı 1. gün", false},
    {"2027-05-17", "Kurban Bayramı 2. gün", false},
    {"2027-05-18", "Kurban Bayramı 3. gün", false},
    {"2027-05-19", "Kurban Bayramı 4. gün", false},
};

template <std::size_t N>
const TabloSatiri* bul(const TabloSatiri (&tablo)[N], std::string_view anahtar) {
  for (const auto& satir : tablo)
    if (satir.anahtar == anahtar) return &satir;
  return nullptr;
}

}  // namespace

std::optional<Tatil> resmiTatil(const Tarih& gun) {
  char gunYazisi[32];
  std::snprintf(gunYazisi, sizeof gunYazisi, "%04d-%02d-%02d", gun.yil, gun.ay, gun.gun);
  char ayGun[16];
  std::snprintf(ayGun, sizeof ayGun, "%02d-%02d", gun.ay, gun.gun);
  const TabloSatiri* dini = bul(diniTatiller, gunYazisi);
  const TabloSatiri* sabit = bul(sabitTatiller, ayGun);
  if (dini && sabit)
    return Tatil{std::string(dini->ad) + ", " + std::string(sabit->ad),
                 dini->yarimGun && sabit->yarimGun};
  if (dini) return Tatil{std::string(dini->ad), dini->yarimGun};
  if (sabit) return Tatil{std::string(sabit->ad), sabit->yarimGun};
  return std::nullopt;
}

std::string tatilEtiketi(const Tatil& t) { return t.yarimGun ? t.ad + " (yarım gün)" : t.ad; }

std::optional<std::string> tatilNotu(std::string_view ay) {
  std::string not_;
  for (const Tarih& gun : ayGunleri(ay)) {
    const auto tatil = resmiTatil(gun);
    if (!tatil) continue;
    not_ += not_.empty() ? "Resmî tatiller: " : "; ";
    not_ += std::to_string(gun.gun) + " " + ayAdlari[gun.ay - 1] + " " + tatilEtiketi(*tatil);
  }
  if (not_.empty()) return std::nullopt;
  return not_;
}

}  // namespace pilta
