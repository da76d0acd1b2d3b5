/*
 * Groups a day's stored tasks by shift id and sorts each group by staff order, then walks the
 * shift list once for today and once for tomorrow's early shifts.
 */
#include "bugun_ozeti.h"

#include <algorithm>
#include <map>
#include <string>

namespace pilta {

bool erkenVardiya(const Vardiya& vardiya) {
  // Minutes from midnight: 00:00 to 08:00 (0 and 480) is early, a start at exactly 05:00 (300) is
  // not.
  return vardiya.baslangic < 300 && vardiya.bitis() <= 1440;
}

BugunOzeti bugunOzeti(const Isletme& isletme, const Tarih& bugun) {
  BugunOzeti o;
  const std::string bugunYazisi = tarihYaz(bugun);
  const std::string ay = ayAnahtari(bugun);
  o.dagitildi = ayDagitildi(isletme, ay);
  if (!o.dagitildi) return o;
  const Tarih yarin = gunTarihi(gunNo(bugun) + 1);
  const std::string yarinYazisi = tarihYaz(yarin);

  std::map<std::string, std::size_t> sira;  // person id → position in the staff list
  for (std::size_t i = 0; i < isletme.personel.size(); ++i) sira.emplace(isletme.personel[i].id, i);

  auto gunun = [&](const std::string& gun) {
    std::map<std::string, std::vector<const Atama*>> gruplar;
    // The month comes from the day itself, so on 31 January tomorrow's tasks are looked up in
    // February; without that schedule there are none.
    const Cizelge* c = isletme.cizelgeler.bul(gun.substr(0, 7));
    if (!c) return gruplar;
    for (const Atama& a : c->atamalar) {
      // Keeping only listed people here is what lets sira.at below find each one.
      if (a.g != gun || a.v.empty() || !sira.contains(a.p) || !isletme.vardiya(a.v)) continue;
      gruplar[a.v].push_back(&a);
    }
    for (auto& [v, liste] : gruplar) {
      std::stable_sort(liste.begin(), liste.end(), [&](const Atama* x, const Atama* y) {
        return sira.at(x->p) < sira.at(y->p);
      });
    }
    return gruplar;
  };
  auto bugunku = gunun(bugunYazisi);
  auto yarinki = gunun(yarinYazisi);
  for (const Vardiya& v : isletme.vardiyalar) {
    if (auto it = bugunku.find(v.id); it != bugunku.end()) {
      o.satirlar.push_back({&v, erkenVardiya(v), false, it->second});
    }
  }
  for (const Vardiya& v : isletme.vardiyalar) {
    if (!erkenVardiya(v)) continue;
    if (auto it = yarinki.find(v.id); it != yarinki.end())
      o.satirlar.push_back({&v, true, true, it->second});
  }
  return o;
}

}  // namespace pilta
