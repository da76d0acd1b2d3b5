#pragma once
// The timesheet (puantaj): one row per person with a code for every day and the month's totals.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "isletme.h"

namespace pilta {

struct PuantajSatiri {
  Personel personel;
  std::map<std::string, std::string> gunler;  // day text → code ("S", "S+A", "İ", "R", "Ü", "D")
  int calisilanGun = 0;
  int vardiyaSayisi = 0;
  int dakika = 0;
  int geceSayisi = 0;
  int geceDakika = 0;
  int haftaSonuSayisi = 0;
  int tatilSayisi = 0;
  int tatilDakika = 0;
  int izinGun = 0;
  int raporGun = 0;
  int ucretsizGun = 0;
  int gelmediGun = 0;
  int fazlaDakika = 0;  // over 45 h in the weeks whose Sunday falls in this month

  bool operator==(const PuantajSatiri&) const = default;
};

// Who gets a row: the month's staff and anyone with a shift in the month, in business order.
std::vector<Personel> ayinPersoneli(const Isletme& isletme, std::string_view ay);

std::vector<PuantajSatiri> puantaj(const Isletme& isletme, std::string_view ay);

}  // namespace pilta
