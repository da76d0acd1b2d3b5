#pragma once
// Storing a month of a business as a version: the editing state and pilta-cli both store through
// this one function, so a version is kept by the same rule whoever distributes.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "isletme.h"
#include "surum.h"
#include "veri/depo.h"
#include "zaman.h"

namespace pilta {

// Stores the month `ay` of the business as a version named `ad` at `zaman` (to the second, moved
// on past an id already taken) in `depo`, and answers it; nothing when the month has no
// distribution, nor for an automatic version equal to the newest one. The versions the retention
// rule deleted (never those in `koru`) go to `dusenler` when given.
std::optional<CizelgeSurumu> surumuSakla(Depo& depo, const Isletme& isletme, const std::string& ay,
                                         const std::string& ad, bool otomatik, ZamanDamgasi zaman,
                                         const std::set<std::string>& koru = {},
                                         std::vector<CizelgeSurumu>* dusenler = nullptr);

}  // namespace pilta
