#pragma once
// One person's best month under the hard rules of a distribution: a dynamic programme over the
// days that chooses a shift or a day off for each day the person is free, given a value for each
// (day, shift), keeping 11 hours of rest between the new shifts, at most six days in a row and the
// weekly days of part-timers. Kept work (hand-made, protected, the months around) is taken from the
// rules: a (day, shift) the rules forbid on its own is never offered. Used by the improvement pass
// (which checks every plan against the rules again) and by the tight bound (which needs every
// schedule the rules allow to be among the plans: kesin = false leaves out what it cannot prove).
#include <vector>

#include "dagitim.h"

namespace pilta {

class KisiPlanlayici {
 public:
  // `kesin`: also holds the runs carried over from the previous month and into the next one and
  // the weekly hours of part-timers as far as known; without it the plans are a relaxation (every
  // schedule the rules allow is possible, and perhaps more).
  KisiPlanlayici(const AyKurallari& kurallar, bool kesin);

  // May person k take shift v on day g with no other new work?
  bool acik(int k, int g, int v) const {
    return acik_[(static_cast<std::size_t>(k) * static_cast<std::size_t>(D_) +
                  static_cast<std::size_t>(g)) *
                     static_cast<std::size_t>(S_) +
                 static_cast<std::size_t>(v)];
  }

  // The plan of person k with the largest total of deger[g * S + v] over its shifts (a day off is
  // worth 0); secim[g] = shift or −1. Returns the total. Work done is added to `is`.
  double enIyi(int k, const double* deger, int* secim, long long& is) const;

 private:
  int D_ = 0, S_ = 0;
  bool ikiGun_ = false;     // a shift can clash with one two days later
  std::vector<char> acik_;  // P × D × S
  // P × D × S × S: shift a on day g and shift b on day g + 1 / g + 2 may stand together.
  std::vector<char> uyum1_, uyum2_;
  std::vector<int> onceSeri_, sonraSeri_;  // days in a row worked just before / after the month
  std::vector<char> sabit_;                // P × D: kept work that day
  std::vector<int> haftaTavan_;            // P: most days a calendar week, 7 when no limit
  std::vector<int> dakTavan_;              // P: most units of worked minutes a week, −1: not held
  std::vector<int> vardiyaBirim_;          // S: a shift's worked minutes in units
  int birim_ = 1;                          // minutes of a unit: the shifts' common divisor
  static constexpr int kEnCokBirim = 240;  // a larger week is held by days, not minutes
  std::vector<int> haftaNo_;               // D: calendar week of the day, from 0
  mutable std::vector<double> deger_;
  mutable std::vector<int> geri_;
  mutable std::vector<int> ulasilan_, sonraki_;  // states reached on a day / the next
};

}  // namespace pilta
