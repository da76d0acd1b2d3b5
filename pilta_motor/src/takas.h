#pragma once
// Exchanging the contents of two cells of the month grid (drag and drop on the schedule page).
#include <string>
#include <string_view>
#include <vector>

#include "cizelge.h"
#include "isletme.h"
#include "sirali_harita.h"

namespace pilta {

// One cell of the month grid: a person on a day.
struct TakasHucresi {
  std::string gun;   // day text
  std::string kisi;  // person id
  auto operator<=>(const TakasHucresi&) const = default;
  bool operator==(const TakasHucresi&) const = default;
};

// The month's assignments with the contents of cells a and b exchanged; moved assignments become
// hand-made, and a freed day gets an empty hand-made assignment so that it stays a day off.
std::vector<Atama> takasla(const std::vector<Atama>& atamalar, const TakasHucresi& a,
                           const TakasHucresi& b);

// The problems the two cells would have after the exchange: only cells with at least one text,
// a before b. Empty when the month has no schedule.
SiraliHarita<TakasHucresi, std::vector<std::string>> takasSorunlari(const Isletme& isletme,
                                                                    std::string_view ay,
                                                                    const TakasHucresi& a,
                                                                    const TakasHucresi& b);

}  // namespace pilta
