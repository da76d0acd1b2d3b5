#pragma once
// Ready-made shift patterns, generated rotation cycles, the order in which cycle offsets are
// handed out, and the builder of a new business.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "isletme.h"
#include "vardiya.h"
#include "zaman.h"

namespace pilta {

// A repeating cycle of shift ids; an absent element is a day off.
using Dongu = std::vector<std::optional<std::string>>;

struct HazirDuzen {
  std::string id;
  std::string ad;
  std::string saatler;
  std::string dongu;
  std::vector<Vardiya> vardiyalar;
  std::set<int> gunler;
  std::optional<std::string> uyari;
  bool onIkiSaatIstisna = false;
  Dongu sira;
  bool haftalik = false;

  // The warning for a business of this kind; absent where the 12-hour exception applies.
  std::optional<std::string> uyariFor(IsletmeTuru tur) const;
};

// The eight ready-made patterns, in the order of the setup wizard's cards.
const std::vector<HazirDuzen>& hazirDuzenler();
// The pattern with that id; the last one ("ozel") for an unknown id.
const HazirDuzen& hazirDuzen(std::string_view id);

// A rotation cycle of length n for a team of n people, given per shift id the people needed every
// day; absent when no cycle within the rest and consecutive-day rules exists.
std::optional<Dongu> donusumUret(const std::vector<Vardiya>& vardiyalar,
                                 const std::map<std::string, int>& ihtiyac, int n);

// The order in which the offsets 0 … n−1 are handed out: each next one as far as possible from
// those already given (n = 4 → 0, 2, 1, 3).
std::vector<int> desenYerSirasi(int n);

// Whether the person can follow a rotation in this business.
bool desende(const Isletme& isletme, const Personel& personel);
// The same for one month (key "2026-06"): not on a day the person may not work nights while the
// business has night work.
bool desende(const Isletme& isletme, const Personel& personel, std::string_view ay);

// Whether the pattern can be followed: a non-empty cycle naming only the business's shifts.
bool desenKullanilir(const Isletme& isletme, const HazirDuzen& duzen);

// A new business from the setup wizard's answers or a sample's data. Empty name → "İşletmem".
Isletme yeniIsletme(std::string_view ad, std::string_view duzen, std::vector<Nokta> noktalar,
                    const std::vector<std::string>& kisiAdlari, IsletmeTuru tur,
                    std::vector<Vardiya> vardiyalar,
                    std::optional<ZamanDamgasi> simdiZamani = std::nullopt);

}  // namespace pilta
