#pragma once
// A proven lower bound on the open places of a month: no schedule that keeps the hard rules can
// leave fewer. It comes from a relaxation that can only overstate what the staff can cover: a
// maximum flow from people to the month's open places with one place a person a day, the allowed
// posts, availability, the night ban, at most six days in a calendar week and the weekly days and
// hours of part-timers; rest times and runs across weeks are left out.
#include <atomic>
#include <functional>
#include <string_view>
#include <vector>

#include "dagitim.h"

namespace pilta {

// Open places no schedule can avoid with these options (the same as the distribution's).
int altSinir(const AyKurallari& kurallar);
int altSinir(const Isletme& isletme, std::string_view ay,
             const DagitimSecenekleri& secenekler = {});

// What one run of sikiAltSinir learnt, for the next run on the same month (after a hand edit):
// the best prices of the places found, by (day, post, shift) = (g × posts + n) × shifts + v, and
// how far the step had shrunk. Any prices give a true bound, so a stale trail costs only rounds.
struct SikiSinirIzi {
  std::vector<double> fiyat;
  double adimCarpani = 1.0;
};

struct SikiSinirSecenekleri {
  // Rounds of the multiplier search; 0: by the month's size (about a second for 300 people).
  int turSiniri = 0;
  // Open places of a schedule already found, when known: steers the search (never the proof).
  int bilinenEksik = -1;
  // altSinir of the same rules, when the caller has it already (−1: computed here).
  int hizliSinir = -1;
  // Start from this trail when it fits the month and leave this run's trail in it (not owned).
  SikiSinirIzi* iz = nullptr;
  // Set from another thread to stop: the bound so far is returned (still proven).
  const std::atomic<bool>* iptal = nullptr;
  // Called now and then with the share of the rounds done (0…1).
  std::function<void(double)> ilerleme;
};

// A tighter proven bound, slower than altSinir (take it off the interface thread): the places are
// priced (Lagrangian relaxation of "no more people than a place needs") and each person's best
// month at those prices is planned exactly with rest, at most six days in a row, the kept work
// and the weekly days of part-timers; the staff can fill no more than the sum. Never below
// altSinir.
int sikiAltSinir(const AyKurallari& kurallar, const SikiSinirSecenekleri& secenekler = {});

}  // namespace pilta
