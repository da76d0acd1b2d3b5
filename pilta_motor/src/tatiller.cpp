// Turkish public holidays. Religious holidays follow the lunar calendar: the table lists the
// officially announced days of the years it covers; every other year is computed from the
// Umm al-Qura calendar, which gives the same first days as the announcements of recent years.
#include "tatiller.h"

#ifdef PILTA_ICU_YOK
#include <chrono>

#include "hicri_takvim.h"
#else
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#endif

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <vector>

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

// Years the table covers completely; they are never computed.
bool tablodaYil(int yil) {
  char y[16];
  std::snprintf(y, sizeof y, "%04d-", yil);
  for (const auto& satir : diniTatiller)
    if (satir.anahtar.starts_with(y)) return true;
  return false;
}

struct HesapSatiri {
  std::string anahtar;  // day text
  std::string ad;
  bool yarimGun;
};

// Ramazan Bayramı (1 Shawwal, 3 days) and Kurban Bayramı (10 Dhu al-Hijjah, 4 days), each with
// its half-day eve.
struct Bayram {
  int ay;  // 0-based Hijri month
  int gun;
  int gunSayisi;
  const char* ad;
};
constexpr Bayram bayramlar[] = {{9, 1, 3, "Ramazan Bayramı"}, {11, 10, 4, "Kurban Bayramı"}};

// Day i of feast b (−1: its eve) falls on t: kept when t lies in the year asked for.
void bayramGunuEkle(int yil, const Bayram& b, int i, const Tarih& t,
                    std::vector<HesapSatiri>& sonuc) {
  if (t.yil != yil) return;
  std::string ad = b.ad;
  ad += i < 0 ? std::string(" arefesi") : " " + std::to_string(i + 1) + ". gün";
  sonuc.push_back({tarihYaz(t), std::move(ad), i < 0});
}

#ifdef PILTA_ICU_YOK
// Ramazan Bayramı (1 Shawwal, 3 days) and Kurban Bayramı (10 Dhu al-Hijjah, 4 days), each with
// its half-day eve, falling in one Gregorian year; from the Umm al-Qura table, which holds the
// years 1900-2200 (none outside them).
std::vector<HesapSatiri> diniTatilleriHesapla(int yil) {
  namespace chr = std::chrono;
  std::vector<HesapSatiri> sonuc;
  if (yil < 1 || yil > 9999) return sonuc;
  const auto hicriYil =
      hicri::hicriYil(chr::sys_days{chr::year{yil} / chr::January / 1}.time_since_epoch().count());
  if (!hicriYil) return sonuc;
  for (int hy = *hicriYil - 1; hy <= *hicriYil + 1; ++hy) {
    for (const auto& b : bayramlar) {
      const auto ilkGun = hicri::miladiGun(hy, b.ay, b.gun);
      if (!ilkGun) return {};
      for (int i = -1; i < b.gunSayisi; ++i) {
        const chr::year_month_day g{chr::sys_days{chr::days{*ilkGun + i}}};
        const Tarih t{static_cast<int>(g.year()),
                      static_cast<int>(static_cast<unsigned>(g.month())),
                      static_cast<int>(static_cast<unsigned>(g.day()))};
        bayramGunuEkle(yil, b, i, t, sonuc);
      }
    }
  }
  return sonuc;
}
#else
// Ramazan Bayramı (1 Shawwal, 3 days) and Kurban Bayramı (10 Dhu al-Hijjah, 4 days), each with
// its half-day eve, falling in one Gregorian year.
std::vector<HesapSatiri> diniTatilleriHesapla(int yil) {
  std::vector<HesapSatiri> sonuc;
  if (yil < 1 || yil > 9999) return sonuc;
  UErrorCode e = U_ZERO_ERROR;
  std::unique_ptr<icu::TimeZone> utc(icu::TimeZone::getGMT()->clone());
  std::unique_ptr<icu::Calendar> hicri(icu::Calendar::createInstance(
      utc->clone(), icu::Locale("tr_TR@calendar=islamic-umalqura"), e));
  icu::GregorianCalendar miladi(utc->clone(), e);
  if (U_FAILURE(e) || !hicri) return sonuc;
  miladi.clear();
  miladi.set(yil, UCAL_JANUARY, 1);
  hicri->setTime(miladi.getTime(e), e);
  const int hicriYil = hicri->get(UCAL_EXTENDED_YEAR, e);
  if (U_FAILURE(e)) return sonuc;
  // A lunar year is eleven days shorter: one Gregorian year meets at most two Hijri years, and
  // an eve on 31 December belongs to a feast of the next Hijri year.
  for (int hy = hicriYil - 1; hy <= hicriYil + 1; ++hy) {
    for (const auto& b : bayramlar) {
      hicri->clear();
      hicri->set(UCAL_EXTENDED_YEAR, hy);
      hicri->set(UCAL_MONTH, b.ay);
      hicri->set(UCAL_DATE, b.gun);
      const UDate ilkGun = hicri->getTime(e);
      if (U_FAILURE(e)) return {};
      for (int i = -1; i < b.gunSayisi; ++i) {
        miladi.setTime(ilkGun + static_cast<double>(i) * U_MILLIS_PER_DAY, e);
        const Tarih t{miladi.get(UCAL_EXTENDED_YEAR, e), miladi.get(UCAL_MONTH, e) + 1,
                      miladi.get(UCAL_DATE, e)};
        if (U_FAILURE(e)) return {};
        bayramGunuEkle(yil, b, i, t, sonuc);
      }
    }
  }
  return sonuc;
}
#endif

// Computed years are kept: every lookup after the first of a year is a map search.
const HesapSatiri* hesaplanmis(const Tarih& gun, std::string_view gunYazisi) {
  static std::shared_mutex kilit;
  static std::map<int, std::vector<HesapSatiri>> yillar;
  const std::vector<HesapSatiri>* liste = nullptr;
  {
    std::shared_lock okur(kilit);
    if (auto it = yillar.find(gun.yil); it != yillar.end()) liste = &it->second;
  }
  if (!liste) {
    auto hesap = diniTatilleriHesapla(gun.yil);
    std::unique_lock yazar(kilit);
    liste = &yillar.try_emplace(gun.yil, std::move(hesap)).first->second;
  }
  for (const auto& s : *liste)
    if (s.anahtar == gunYazisi) return &s;
  return nullptr;
}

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
  std::optional<Tatil> dini;
  if (const TabloSatiri* satir = bul(diniTatiller, gunYazisi))
    dini = Tatil{std::string(satir->ad), satir->yarimGun};
  else if (!tablodaYil(gun.yil))
    if (const HesapSatiri* h = hesaplanmis(gun, gunYazisi)) dini = Tatil{h->ad, h->yarimGun};
  const TabloSatiri* sabit = bul(sabitTatiller, ayGun);
  if (dini && sabit)
    return Tatil{dini->ad + ", " + std::string(sabit->ad), dini->yarimGun && sabit->yarimGun};
  if (dini) return dini;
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
