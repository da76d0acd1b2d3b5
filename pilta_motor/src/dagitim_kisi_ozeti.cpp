// Per person, what a schedule gives them: minutes, days, nights, weekend days and holidays.
#include <unordered_map>

#include "dagitim.h"
#include "tatiller.h"
#include "zaman.h"

namespace pilta {

// Rows with no shift, an unknown shift id or an unreadable date are skipped before the map is
// touched, so a person with only such rows gets no entry.
std::map<std::string, KisiOzeti> kisiOzetleri(const Isletme& isletme, const Cizelge& cizelge) {
  std::map<std::string, KisiOzeti> ozet;
  std::unordered_map<std::string, const Vardiya*> vardiyalar;
  for (const auto& v : isletme.vardiyalar) vardiyalar.emplace(v.id, &v);
  // Each day text is parsed once. A failed parse is stored too, as an empty optional, so its later
  // rows are skipped without parsing again.
  std::unordered_map<std::string, std::optional<Tarih>> tarihler;
  std::unordered_map<std::string, bool> tatiller;
  for (const Atama& a : cizelge.atamalar) {
    if (a.v.empty()) continue;
    auto vi = vardiyalar.find(a.v);
    if (vi == vardiyalar.end()) continue;
    auto ti = tarihler.find(a.g);
    if (ti == tarihler.end()) {
      auto t = tarihCoz(a.g);
      ti = tarihler.emplace(a.g, t).first;
      if (t) tatiller[a.g] = resmiTatil(*t).has_value();
    }
    if (!ti->second) continue;
    KisiOzeti& o = ozet[a.p];
    o.dakika += vi->second->calismaDakikasi();
    o.gun += 1;
    if (vi->second->geceVardiyasi()) o.gece += 1;
    if (haftaSonu(*ti->second)) o.haftaSonu += 1;
    // The entry exists already: it was written when this date was first parsed.
    if (tatiller[a.g]) o.tatil += 1;
  }
  return ozet;
}

}  // namespace pilta
