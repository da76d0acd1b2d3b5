#pragma once
// The improvement pass after the month distribution: when places stay open, it plans people's
// months again one at a time around everybody else's work (the best month for the person with
// holders stepping aside and free people taking the days the person gives up), moves people
// between places as far as the hard rules allow (ejection chains: someone leaves a filled place for
// an open one and someone else takes the freed place), then lowers the attempt score by handing a
// place to somebody who fits it better. Kept, hand-made and protected work and the days before the
// start day are never touched, and the spread of worked hours among the full-timers free all month
// never grows. Same input, same output: the work is counted in steps, not seconds.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string_view>

#include "dagitim.h"

namespace pilta {

struct IyilestirmeSecenekleri {
  // Work budget in steps (one rule test or score is one step); 0: by the month's size, one to
  // two seconds for 300 people and less for smaller months.
  std::int64_t adimSiniri = 0;
  // A proven lower bound on the open places (alt_sinir.h): filling stops when it is reached.
  int altSinir = 0;
  // Set from another thread to stop; the month so far stays valid.
  const std::atomic<bool>* iptal = nullptr;
  // Called now and then with the share of the budget used (0…1).
  std::function<void(double)> ilerleme;
};

struct IyilestirmeSonucu {
  int eksikIlk = 0;  // open places before the pass
  int eksikSon = 0;  // after
  bool degisti = false;
  bool iptalEdildi = false;
  std::int64_t adim = 0;  // steps used
};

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
