#pragma once
// "Ayı dağıt" from start to end, the one way the schedule page, the open-slot refill and pilta-cli
// run it: the month distribution, then (when places stay open) the bound on open places and the
// improvement pass within that bound. Same input, same output, whoever calls it.
#include <atomic>
#include <functional>
#include <string>

#include "dagitim.h"

namespace pilta {

struct AyDagitimiAyari {
  // Run the improvement pass when places stay open.
  bool iyilestir = true;
  // Compute the bound on open places when places stay open; the pass then stops once it is met.
  // A refill of a few days leaves it out: its cost is that of the whole month.
  bool altSinir = true;
  // Also prove the tight bound (sikiAltSinir) after the pass, for a report that must say how far
  // the month is from the least possible: about a second more for 300 people. It never changes
  // the month; altSinir then holds the higher of the two.
  bool sikiSinir = false;
  // Set from another thread to stop the pass; the month so far stays valid.
  const std::atomic<bool>* iptal = nullptr;
  // The share of the pass done (0…1), called on the working thread.
  std::function<void(double)> ilerleme;
};

// Distributes `ay` of the business with `secenekler`. When places stay open the result also holds
// eksikIlk (open places before the pass) and, with the bound, altSinir.
DagitimSonucu ayiDagitVeIyilestir(const Isletme& isletme, const std::string& ay,
                                  const DagitimSecenekleri& secenekler,
                                  const AyDagitimiAyari& ayar = {});

}  // namespace pilta
