#pragma once
// Small records and businesses that many engine tests build the same way. Everything is named
// by its id so that expected texts stay readable.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cizelge.h"
#include "isletme.h"

namespace pilta::deneme {

// A shift whose id, name and short name are all `id`.
Vardiya vardiya(const std::string& id, int baslangic, int sure, int mola = 0);

// A post named by its id, needing `ihtiyac` (shift id, people) on its open weekdays.
Nokta nokta(const std::string& id, const std::vector<std::pair<std::string, int>>& ihtiyac,
            std::set<int> gunler = {0, 1, 2, 3, 4, 5, 6});

// A full-time person named by the id.
Personel kisi(const std::string& id);

// A person who has left; `ayrilis` is the last working day.
Personel ayrilan(const std::string& id, const std::string& ayrilis);

// A leave of `tur` for person `p` from `bas` to `son`; its id comes from the start day.
Izin izin(const std::string& p, const std::string& bas, const std::string& son, IzinTuru tur);

// One post "N" (called `noktaAdi`) needing one person on shift "S" every day, staffed by `kisiler`.
Isletme tekNoktali(std::vector<Vardiya> vardiyalar, const std::vector<std::string>& kisiler,
                   const std::string& noktaAdi = "Nokta");

// Appends an assignment to its month's schedule, creating the schedule when missing. An empty
// shift makes a day-off marker (no post either). The reference is valid until the next append.
Atama& ata(Isletme& i, const std::string& gun, const std::string& personel,
           const std::string& vardiya = "S", bool elle = false, const std::string& nokta = "N");

}  // namespace pilta::deneme
