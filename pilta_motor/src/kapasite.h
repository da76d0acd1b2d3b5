#pragma once
// Staffing capacity: how many people the posts need, and concrete reasons why the staff cannot
// cover them. Pure functions of the business.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "isletme.h"

namespace pilta {

struct KisiTahmini {
  int haftalikYer = 0;         // shift places per week
  int gereken = 0;             // minimum number of people
  int onerilen = 0;            // recommended number of people (with a reserve)
  int mevcut = 0;              // people on the staff now
  double kapasite = 0.0;       // Σ of the staff's work factors
  int enCokYer = 0;            // places on the busiest weekday
  int enCokGun = 0;            // that weekday, 0 = Monday … 6 = Sunday
  std::string neden = "saat";  // "saat", "gunluk" or "tatil": the rule that decides `gereken`

  // One Turkish sentence telling why `gereken` people are needed.
  std::string aciklama() const;
  bool operator==(const KisiTahmini&) const = default;
};

// Without `bugun` the staff are the people who have not left; with it, also those leaving on or
// after that day.
KisiTahmini kisiTahmini(const Isletme& isletme,
                        std::optional<std::string_view> bugun = std::nullopt);

// Capacity problems as Turkish texts, in a fixed order; empty when nobody is on the staff at
// `tarih`.
std::vector<std::string> kapasiteSorunlari(const Isletme& isletme, std::string_view tarih);

}  // namespace pilta
