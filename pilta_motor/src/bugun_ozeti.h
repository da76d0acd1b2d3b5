#pragma once
// Today's summary of a business: who works which shift today and, for the shifts that start in
// the small hours, who comes tonight.
#include <vector>

#include "cizelge.h"
#include "isletme.h"
#include "zaman.h"

namespace pilta {

// A shift that starts before 05:00 and ends by midnight: its people of tomorrow arrive tonight, so
// today's summary lists them too.
bool erkenVardiya(const Vardiya& vardiya);

struct BugunSatiri {
  const Vardiya* vardiya = nullptr;
  bool erken = false;                  // erkenVardiya
  bool yarin = false;                  // tomorrow's people of an early shift ("bu gece:")
  std::vector<const Atama*> atamalar;  // in staff order
};
struct BugunOzeti {
  bool dagitildi = false;  // today's month has tasks
  std::vector<BugunSatiri> satirlar;
};
// Today's shifts in shift order, then tomorrow's early shifts; each with its tasks of known
// people and shifts. The pointers are into `isletme`, valid until it changes.
BugunOzeti bugunOzeti(const Isletme& isletme, const Tarih& bugun);

}  // namespace pilta
