#pragma once
// The month audit: every breach of the needs and of the labour rules, described in Turkish, and
// the quick check of one proposed assignment used while editing.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "isletme.h"
#include "json.h"

namespace pilta {

// Kinds of audit warning in their sorting order: the serious kinds come first.
enum class UyariTuru : std::uint8_t {
  eksik,
  kapali,
  ayrildi,
  baslamadi,
  cakisma,
  izinli,
  gece,
  dinlenme,
  yediGun,
  haftaTatili,  // no 24 hours of uninterrupted rest within seven days (a breach)
  haftalik,
  geceSure,
  onay,
  gunluk,
  geceDonemi,
  araDinlenme,  // a shift's break below the legal minimum for its length (a caution)
  kismi,
  bosGun,
  nokta,
  fazla,
  yillikFazla,  // the year's overtime past the legal limit (a caution)
  istek         // a staff request the month does not honour (information only)
};

// The kinds' codes as written in JSON, indexed by kind.
inline constexpr std::array<std::string_view, 22> uyariTurleri = {
    "eksik", "kapali",   "ayrildi",     "baslamadi",   "cakisma",  "izinli",
    "gece",  "dinlenme", "yediGun",     "haftaTatili", "haftalik", "geceSure",
    "onay",  "gunluk",   "geceDonemi",  "araDinlenme", "kismi",    "bosGun",
    "nokta", "fazla",    "yillikFazla", "istek"};

// The JSON code of a kind ("eksik", "yediGun", …).
std::string_view uyariKodu(UyariTuru tur);
// The kind of a JSON code; none for an unknown code.
std::optional<UyariTuru> uyariTuruCoz(std::string_view kod);

// One audit warning.
struct Uyari {
  UyariTuru tur = UyariTuru::eksik;
  bool ciddi = false;               // a breach (error) rather than a caution
  std::string baslik;               // one-line title
  std::string aciklama;             // explanation with dates and advice
  std::optional<std::string> kisi;  // the person, when the warning is about exactly one
  std::vector<std::string> gunler;  // dates concerned (grid columns)
  std::set<std::string> hucreler;   // cells concerned: person id + "|" + date
  bool bilgi = false;  // information only (an unmet request): neither a breach nor a caution

  // {"tur","ciddi","bilgi" (only when set),"baslik","aciklama","kisi" (null when none),"gunler",
  // "hucreler" (sorted)}
  Json toJson() const;
  bool operator==(const Uyari&) const = default;
};

// Breaches, cautions and information lines of an audit. Information lines (an unmet staff
// request) are never counted as problems.
struct UyariSayilari {
  int ciddi = 0;
  int diger = 0;
  int bilgi = 0;
  bool operator==(const UyariSayilari&) const = default;
};
UyariSayilari uyariSay(const std::vector<Uyari>& uyarilar);

// Rank 1..22 of a kind.
int uyariSirasi(UyariTuru tur);
// Rank 1..22 of a kind code; 99 for an unknown code.
int uyariSirasi(std::string_view kod);

// Audits a whole month; most serious first. Empty when the month has no schedule.
std::vector<Uyari> cizelgeDenetle(const Isletme& isletme, std::string_view ay);
// Audits `cizelge` as if it were the business's schedule of its month `cizelge.ay` (a stored
// version, a proposed change); the other months are the business's own.
std::vector<Uyari> cizelgeDenetle(const Isletme& isletme, const Cizelge& cizelge);

// Short problem texts of one proposed assignment (person on shift at post on a date), looking at
// the schedules as they are. Empty when the person or shift is unknown or the date does not parse.
std::vector<std::string> atamaSorunlari(const Isletme& isletme, std::string_view tarih,
                                        std::string_view noktaId, std::string_view personelId,
                                        std::string_view vardiyaId, bool yediGun = true);
// The same, as if the business's schedule of month `ayinCizelgesi.ay` were `ayinCizelgesi`.
std::vector<std::string> atamaSorunlari(const Isletme& isletme, const Cizelge& ayinCizelgesi,
                                        std::string_view tarih, std::string_view noktaId,
                                        std::string_view personelId, std::string_view vardiyaId,
                                        bool yediGun = true);

// "3, 5 ve 7 Ocak", "31 Ocak ve 1 Şubat", "… (ve 2 gün daha)"; distinct, sorted, unparsable
// dropped.
std::string gunListesi(const std::vector<std::string>& tarihler);

// "A, B ve C"; more than five: "A, B, C, D ve E (ve 2 kişi daha)".
std::string adListesi(const std::vector<std::string>& adlar);

}  // namespace pilta
