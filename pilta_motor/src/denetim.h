#pragma once
// The month audit: every breach of the needs and of the labour rules, described in Turkish, and
// the quick check of one proposed assignment used while editing.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "isletme.h"
#include "json.h"

namespace pilta {

// One audit warning.
struct Uyari {
  std::string tur;                  // kind code: "eksik", "kapali", … "fazla"
  bool ciddi = false;               // a breach (error) rather than a caution
  std::string baslik;               // one-line title
  std::string aciklama;             // explanation with dates and advice
  std::optional<std::string> kisi;  // the person, when the warning is about exactly one
  std::vector<std::string> gunler;  // dates concerned (grid columns)
  std::set<std::string> hucreler;   // cells concerned: person id + "|" + date

  // {"tur","ciddi","baslik","aciklama","kisi" (null when none),"gunler","hucreler" (sorted)}
  Json toJson() const;
  bool operator==(const Uyari&) const = default;
};

// The 18 kind codes in their sorting order (rank = index + 1).
extern const std::vector<std::string_view> uyariTurleri;
// Rank 1..18 of a kind code; 99 for an unknown code.
int uyariSirasi(std::string_view tur);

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
