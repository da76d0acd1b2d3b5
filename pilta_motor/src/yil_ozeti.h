#pragma once
// The year at a glance: per person, over one calendar year, the work, the overtime against the
// legal yearly limit, nights, Sundays, public holidays and leave days, month by month as the
// timesheet counts them.
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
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
  // Sums of the timesheet's figures of the same names.
  int fazlaSurelerDakika = 0;
  int gunlukAsimDakika = 0;
  int geceAraligiDakika = 0;
  int tatilDakika = 0;
  int yillikIzinGun = 0;
  int mazeretIzinGun = 0;
  int digerIzinGun = 0;
  int haftaTatiliGun = 0;
  // Annual paid leave: the year's entitlement (absent without a start date) and the days of
  // annual leave taken in the summary's months, counted in working days.
  std::optional<int> izinHakki;
  int kullanilanIzin = 0;

  int kalanFazlaDakika() const { return yillikFazlaSiniriDakika - fazlaDakika; }
  std::optional<int> kalanIzin() const {
    return izinHakki ? std::optional(*izinHakki - kullanilanIzin) : std::nullopt;
  }
  bool operator==(const YilOzetiSatiri&) const = default;
};

// Annual paid leave earned in `yil` (4857 sayılı İş Kanunu, 53): on the work anniversary that falls
// in the year, 14 days after one to five years of service, 20 after more than five and less than
// fifteen, 26 after fifteen or more; at least 20 for someone 18 or younger or 50 or older on that
// day. 0 before the first full year; absent without a start date.
std::optional<int> yillikIzinHakki(const Personel& kisi, int yil);

// Annual leave taken between months ilkAy..sonAy of `yil`, per person id, in working days: a day of
// annual leave (the first leave covering the day decides, as everywhere) counts unless it is the
// person's weekly rest day (tatilGunu, else Sunday) or a full public holiday (İş Kanunu, 56).
std::unordered_map<std::string, int> kullanilanYillikIzin(const Isletme& isletme, int yil,
                                                          int sonAy = 12, int ilkAy = 1);

// One row per person with work or on the staff in any month of the year that has a schedule, in
// business order. Months ilkAy..sonAy (1..12) are counted; `yerine`, when given, stands for the
// business's schedule of its month.
std::vector<YilOzetiSatiri> yilOzeti(const Isletme& isletme, int yil, int sonAy = 12,
                                     const Cizelge* yerine = nullptr, int ilkAy = 1);

// {"yil", "sinir_saat", "kisiler": [{"id","ad","saat","fazla_saat","kalan_fazla_saat","gece",
// "pazar","tatil","izin","rapor","ucretsiz","gelmedi","aylik_fazla_saat":[12],"asim_ayi", and the
// record's own names: "sicil","fazlaSurelerDakika","gunlukAsimDakika","geceAraligiDakika",
// "tatilDakika","yillikIzinGun","mazeretIzinGun","digerIzinGun","haftaTatiliGun","izinHakki",
// "kullanilanIzin","kalanIzin"}]}. Hours with one decimal.
Json yilOzetiJson(const std::vector<YilOzetiSatiri>& satirlar, int yil);

}  // namespace pilta
