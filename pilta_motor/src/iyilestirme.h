#pragma once
// The improvement pass after the month distribution: when places stay open, it plans people's
// months again one at a time around everybody else's work (the best month for the person with
// holders stepping aside, exchanging shifts of other lengths with the person, and free people
// taking the days the person gives up), moves people between places as far as the hard rules
// allow (ejection chains: someone leaves a filled place for an open one and someone else takes
// the freed place). Open places come first, as in the attempt score: the search may spread the
// hours on its way. At the count reached, people who could stand in for each other even out their
// hours, nights, weekend and holiday shifts, and the attempt score is lowered by handing a place
// to somebody who fits it better, neither of which widens the full-timers' spread of hours. Kept,
// hand-made and protected work and the days before the start day are never touched. Same input,
// same output: the work is counted in steps, not seconds.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string_view>

#include "dagitim.h"

namespace pilta {

struct IyilestirmeSecenekleri {
  // Work budget in steps (one rule test or score is one step) for filling places, and an eighth
  // more for evening the work out at the count reached; 0: by the month's size, one to
  // two seconds for 300 people and less for smaller months.
  std::int64_t adimSiniri = 0;
  // A proven lower bound on the open places (alt_sinir.h): filling stops when it is reached.
  int altSinir = 0;
  // Set from another thread to stop; the month so far stays valid.
  const std::atomic<bool>* iptal = nullptr;
  // Called now and then with the share of the budget used (0…1).
  std::function<void(double)> ilerleme;
};

// How far apart the month's work lies among people who could stand in for each other (full-timers
// free all month with the same allowed posts and night ban): the largest difference within a
// group of worked minutes and of night, weekend and public-holiday shifts.
struct AdaletYayilimi {
  int dakika = 0;
  int gece = 0;
  int haftaSonu = 0;
  int tatil = 0;
  bool operator==(const AdaletYayilimi&) const = default;
};
AdaletYayilimi adaletYayilimi(const Isletme& isletme, const AyKurallari& kurallar,
                              const Cizelge& cizelge);

struct IyilestirmeSonucu {
  int eksikIlk = 0;  // open places before the pass
  int eksikSon = 0;  // after
  // eksikSon is the bound it was given (altSinir > 0): no month of these rules leaves fewer open.
  bool enAz = false;
  AdaletYayilimi yayilimIlk, yayilimSon;  // before and after the pass
  bool degisti = false;
  bool iptalEdildi = false;
  std::int64_t adim = 0;  // steps used
};

// The month is proven to leave the fewest open places possible: none open, or as few as its
// bound (altSinir).
bool enAzKanitli(const DagitimSonucu& sonuc);

// The default step budget for a month of this size.
std::int64_t varsayilanAdimSiniri(const AyKurallari& kurallar);

// Improves `sonuc`, which ayiDagit(isletme, ay, secenekler) returned, in place. Leaves it exactly
// as it was when no place is open or nothing better is found.
IyilestirmeSonucu iyilestir(const Isletme& isletme, std::string_view ay,
                            const DagitimSecenekleri& secenekler, DagitimSonucu& sonuc,
                            const IyilestirmeSecenekleri& iyilestirme = {});

// The same with the rules already prepared for `sonuc`'s month and options.
IyilestirmeSonucu iyilestir(const Isletme& isletme, const AyKurallari& kurallar,
                            DagitimSonucu& sonuc, const IyilestirmeSecenekleri& iyilestirme = {});

}  // namespace pilta
