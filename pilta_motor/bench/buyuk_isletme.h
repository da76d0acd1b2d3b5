#pragma once
// Large businesses for the benchmarks, built the same way every time.
#include <string>

#include "isletme.h"

namespace pilta {

// n people on the "3x8" pattern (sabah, aksam, gece) over max(1, n / 25) posts that need about
// two thirds of the staff every day, some with smaller weekend crews or closed on Sundays and
// holidays. The staff carry the usual variety: no nights, bound to one or two posts, part-time,
// fixed days off, preferred shifts and rest days, a leaver and a late starter; about one in
// twelve has a leave in `ay`. Nothing is distributed yet.
Isletme buyukIsletme(int kisiSayisi, const std::string& ay = "2026-03");

// The shape of the factory sample (34 people, three posts), without the application layer.
Isletme fabrikaBenzeri(const std::string& ay = "2026-03");

}  // namespace pilta
