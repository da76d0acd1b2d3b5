#pragma once
// The year at a glance: per person, over one calendar year, the work, the overtime against the
// legal yearly limit, nights, Sundays, public holidays and leave days, month by month as the
// timesheet counts them.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "is_kurallari.h"
#include "isletme.h"
#include "json.h"

namespace pilta {

// Overtime allowed in a calendar year: 270 hours.
inline constexpr int yillikFazlaSiniriDakika = kanun::yillikFazlaSinir;

struct YilOzetiSatiri {
  Personel personel;
  int dakika = 0;       // worked minutes
  int fazlaDakika = 0;  // over 45 h in the weeks whose Sunday falls in the year
  int gece = 0;         // night shifts
  int pazar = 0;        // Sunday shifts
  int tatil = 0;        // shifts on public holidays
  int izinGun = 0;      // leave days as the timesheet counts them (not on worked days)
  int raporGun = 0;
  int ucretsizGun = 0;
  int gelmediGun = 0;
  std::array<int, 12> ayFazla{};  // overtime minutes by month
  std::optional<int> asimAyi;     // 1..12: the month the year's overtime passed the limit

  int kalanFazlaDakika() const { return yillikFazlaSiniriDakika - fazlaDakika; }
  bool operator==(const YilOzetiSatiri&) const = default;
};

// One row per person with work or on the staff in any month of the year that has a schedule, in
// business order. Months ilkAy..sonAy (1..12) are counted; `yerine`, when given, stands for the
// business's schedule of its month.
std::vector<YilOzetiSatiri> yilOzeti(const Isletme& isletme, int yil, int sonAy = 12,
                                     const Cizelge* yerine = nullptr, int ilkAy = 1);

// {"yil", "sinir_saat", "kisiler": [{"id","ad","saat","fazla_saat","kalan_fazla_saat","gece",
// "pazar","tatil","izin","rapor","ucretsiz","gelmedi","aylik_fazla_saat":[12],"asim_ayi"}]}
// Hours with one decimal.
Json yilOzetiJson(const std::vector<YilOzetiSatiri>& satirlar, int yil);

}  // namespace pilta
