#pragma once
// The Umm al-Qura calendar from a table generated from ICU (scripts/hicri-tablosu), for builds
// without ICU. Days are counted from 1970-01-01 (day 0); months are 0-based (9 is Shawwal).
// The table holds the Hijri years 1315-1630, around the Gregorian years 1900-2200.
#include <optional>

namespace pilta::hicri {

// The day number of day `gun` of month `ay` of Hijri year `yil`; absent outside the table or
// when the month has no such day.
std::optional<long> miladiGun(int yil, int ay, int gun);

// The Hijri year a day falls in; absent outside the table.
std::optional<int> hicriYil(long gunNo);

}  // namespace pilta::hicri
