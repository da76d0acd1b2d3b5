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

// n people "kisi0"… ("Kişi 0"…) on three eight-hour shifts "s", "a", "g" (half-hour breaks) over
// max(1, n / 10) posts "n0"…, each needing `sabah`, `aksam` and `gece` people; every seventh person
// is bound to one post. No leaves and no schedules.
Isletme ucVardiyaliIsletme(int kisiSayisi, int sabah, int aksam, int gece);

// ucVardiyaliIsletme with two people a shift, every fourth post closed on Sundays, every
// seventeenth person working four days a week and every ninth on a four-day annual leave in `ay`;
// `ay` and the month before it are filled the way a rotation fills them: five days on, two off,
// a week per shift, every eleventh person's work written by hand.
Isletme donusumluIsletme(int kisiSayisi, const std::string& ay = "2026-03");

// The shape of the factory sample (34 people, three posts), without the application layer.
Isletme fabrikaBenzeri(const std::string& ay = "2026-03");

}  // namespace pilta
