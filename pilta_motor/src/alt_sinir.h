#pragma once
// A proven lower bound on the open places of a month: no schedule that keeps the hard rules can
// leave fewer. It comes from a relaxation that can only overstate what the staff can cover: a
// maximum flow from people to the month's open places with one place a person a day, the allowed
// posts, availability, the night ban, at most six days in a calendar week and the weekly days and
// hours of part-timers; rest times and runs across weeks are left out.
#include <string_view>

#include "dagitim.h"

namespace pilta {

// Open places no schedule can avoid with these options (the same as the distribution's).
int altSinir(const AyKurallari& kurallar);
int altSinir(const Isletme& isletme, std::string_view ay,
             const DagitimSecenekleri& secenekler = {});

}  // namespace pilta
