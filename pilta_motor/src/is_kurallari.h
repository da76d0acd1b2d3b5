#pragma once
// The limits of the labour law the planner keeps, in one place: the distribution, the audit, the
// counts and the screens all read them from here, so a change in the law is one edit.
#include <optional>

#include "vardiya.h"

namespace pilta::kanun {

inline constexpr int enAzDinlenme = 660;           // 11 hours of rest between two shifts
inline constexpr int haftalikSinir = 2700;         // 45 worked hours a week; above it is overtime
inline constexpr int gunlukSinir = 660;            // 11 worked hours a day
inline constexpr int geceSinir = 450;              // 7.5 worked hours on a night shift
inline constexpr int enCokArdisikGun = 6;          // six days in seven: the seventh is a day off
inline constexpr int yillikFazlaSinir = 270 * 60;  // 270 hours of overtime a calendar year

// A shift whose worked time alone is over the daily limit.
inline bool gunlukSiniriAsar(const Vardiya& v) { return v.calismaDakikasi() > gunlukSinir; }

// A night shift over 7.5 worked hours: only with written consent where the business type allows
// it, never elsewhere.
inline bool uzunGece(const Vardiya& v) {
  return v.geceVardiyasi() && v.calismaDakikasi() > geceSinir;
}

// A part-time person's weekly hours or days (absent: full time, no own limit) exceeded.
inline bool kismiSaatiAsar(const std::optional<int>& haftalikSaat, int haftaDakika) {
  return haftalikSaat && *haftalikSaat * 60 < haftaDakika;
}
inline bool kismiGunuAsar(const std::optional<int>& haftalikGun, int haftaGunSayisi) {
  return haftalikGun && haftaGunSayisi > *haftalikGun;
}

}  // namespace pilta::kanun
