#pragma once
// Month work the schedule page hands to a worker so that the window never waits for it: the bound
// on open places behind the rule panel, and "Sorunları düzelt".
#include <QFuture>
#include <optional>
#include <string>

#include "cizelge.h"
#include "isletme.h"
#include "uydur.h"

namespace pilta {

// The bound on open places of the month (alt_sinir.h), from a copy of the business: first the
// quick bound (result 0, at once), then the tight one (result 1, about a second for 300 people),
// the higher and the one to keep; cancelling the future stops the tight one early (its figure is
// then still a proven bound, only less tight). The last finished answer is kept with its key (the
// business without its schedules, and the month's hand-made work, which the bound counts as
// filled places and busy people), so a change that leaves the key alone answers at once.
QFuture<int> altSinirIsci(Isletme kopya, std::string ay);

// "Sorunları düzelt" from day `baslangic` on (ayiDuzelt), on a copy of the business.
struct DuzeltmeSonucu {
  std::optional<Cizelge> cizelge;  // the month afterwards; absent when the month has no schedule
  UydurmaSonucu sonuc;
  int kalan = 0;  // serious problems still touching a day from `baslangic` on
};
QFuture<DuzeltmeSonucu> ayiDuzeltIsci(Isletme kopya, std::string ay, std::string baslangic);

}  // namespace pilta
