/*
 * Converts between Hijri dates and day numbers using a table with one row per Hijri year: its
 * first day and a bit mask of its 30-day months.
 */
#include "hicri_takvim.h"

#include <algorithm>
#include <iterator>

namespace pilta::hicri {

namespace {

struct YilSatiri {
  long ilkGun;          // 1 Muharram
  unsigned otuzGunluk;  // bit m: month m has 30 days, else 29
};

#include "hicri_tablosu.inc"

constexpr int tabloSonYil = tabloIlkYil + static_cast<int>(std::size(hicriYillar)) - 1;

int ayUzunlugu(const YilSatiri& s, int ay) { return s.otuzGunluk >> ay & 1u ? 30 : 29; }

}  // namespace

std::optional<long> miladiGun(int yil, int ay, int gun) {
  if (yil < tabloIlkYil || yil > tabloSonYil || ay < 0 || ay > 11) return std::nullopt;
  const auto& s = hicriYillar[yil - tabloIlkYil];
  if (gun < 1 || gun > ayUzunlugu(s, ay)) return std::nullopt;
  long g = s.ilkGun;
  for (int m = 0; m < ay; ++m) g += ayUzunlugu(s, m);
  return g + gun - 1;
}

std::optional<int> hicriYil(long gunNo) {
  const auto& son = hicriYillar[std::size(hicriYillar) - 1];
  long sonGun = son.ilkGun;
  for (int m = 0; m < 12; ++m) sonGun += ayUzunlugu(son, m);
  // sonGun is the first day after the table, so it is itself outside.
  if (gunNo < hicriYillar[0].ilkGun || gunNo >= sonGun) return std::nullopt;
  // The first year starting after gunNo is one past the year wanted; the range check above
  // guarantees that a row precedes it.
  auto it = std::upper_bound(std::begin(hicriYillar), std::end(hicriYillar), gunNo,
                             [](long g, const YilSatiri& s) { return g < s.ilkGun; });
  return tabloIlkYil + static_cast<int>(it - std::begin(hicriYillar)) - 1;
}

}  // namespace pilta::hicri
