/*
 * Rebuilds a month's assignment list from the entries being kept plus the filled cells of a person
 * × day table, then sorts the result. The flags in yeni are matched by position, so the schedule
 * must not be reordered between yeniIsleriOku and this call.
 */
#include "yeni_isler.h"

#include <algorithm>

namespace pilta {

void yeniIsleriYaz(const Isletme& isletme, const AyKurallari& K, const std::vector<char>& yeni,
                   const std::vector<int>& yv, const std::vector<int>& yn, Cizelge& cizelge) {
  const int P = K.kisiSayisi(), D = K.gunSayisi();
  std::vector<Atama> atamalar;
  // Flagged entries are dropped here because the table now speaks for them; copying them too would
  // duplicate their work.
  for (std::size_t x = 0; x < yeni.size(); ++x)
    if (!yeni[x]) atamalar.push_back(std::move(cizelge.atamalar[x]));
  for (int g = 0; g < D; ++g)
    for (int k = 0; k < P; ++k) {
      const std::size_t i =
          static_cast<std::size_t>(k) * static_cast<std::size_t>(D) + static_cast<std::size_t>(g);
      const int v = yv[i];
      if (v < 0) continue;
      Atama t;
      t.g = K.gunYazisi(g);
      t.n = isletme.noktalar[static_cast<std::size_t>(yn[i])].id;
      t.v = isletme.vardiyalar[static_cast<std::size_t>(v)].id;
      t.p = K.kisi(k).id;
      atamalar.push_back(std::move(t));
    }
  struct Anahtar {
    int n, v, k;
  };
  std::vector<Anahtar> anahtar;
  anahtar.reserve(atamalar.size());
  // Keys are computed once, parallel to atamalar, so the sort moves indices and spares repeated
  // lookups. A person with a negative index is ranked like the first one.
  for (const Atama& t : atamalar)
    anahtar.push_back({K.noktaSirasi(t.n), K.vardiyaSirasi(t.v), std::max(0, K.kisiSirasi(t.p))});
  std::vector<std::size_t> dizin(atamalar.size());
  for (std::size_t x = 0; x < dizin.size(); ++x) dizin[x] = x;
  std::stable_sort(dizin.begin(), dizin.end(), [&](std::size_t p, std::size_t q) {
    if (atamalar[p].g != atamalar[q].g) return atamalar[p].g < atamalar[q].g;
    const Anahtar &x = anahtar[p], &y = anahtar[q];
    if (x.n != y.n) return x.n < y.n;
    if (x.v != y.v) return x.v < y.v;
    return x.k < y.k;
  });
  cizelge.atamalar.clear();
  for (std::size_t x : dizin) cizelge.atamalar.push_back(std::move(atamalar[x]));
}

}  // namespace pilta
