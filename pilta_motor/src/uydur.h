#pragma once
// Fitting schedules to changed rules: find the assignments that no longer fit, remove them and
// refill the gaps.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "isletme.h"

namespace pilta {

struct UydurmaSonucu {
  int eklenen = 0;
  int kaldirilan = 0;
  int iyilestirme = 0;  // of eklenen, places the improvement pass filled by moving people
  bool operator==(const UydurmaSonucu&) const = default;
};

// Why an assignment with a shift no longer fits; absent when it fits (or the person or shift is
// unknown, or the date does not parse).
std::optional<std::string> uymamaNedeni(const Isletme& isletme, const Atama& atama);

// The person's assignments with a shift, in every month, dated from `baslangic` (up to `son`),
// that no longer fit; sorted by date.
std::vector<Atama> uymayanGorevler(const Isletme& isletme, std::string_view baslangic,
                                   std::string_view personelId,
                                   std::optional<std::string_view> son = std::nullopt);

// Removes the given assignments (each given one at most once) and, when `doldur`, refills the
// emptied days month by month. Changes `isletme`; call it inside one editing step.
UydurmaSonucu gorevleriKaldirVeDoldur(Isletme& isletme, const std::vector<Atama>& gorevler,
                                      bool doldur);

// Fits a whole month from `baslangic` on: removes what no longer fits and the surplus beyond the
// needs, then optionally refills. (0, 0) when the month has no schedule.
UydurmaSonucu ayiDuzelt(Isletme& isletme, std::string_view ay, std::string_view baslangic,
                        bool doldur);

}  // namespace pilta
