#pragma once
// The new work of a distributed month as a person × day table (shift and post, −1 for none), the
// way the passes after the distribution (the improvement pass, the requests) change it, and its
// writing back into the month in the distribution's own order. Kept work — hand-made, on a day
// the distribution does not fill, of a person with kept work that day — is never read into the
// table and stays exactly as it is.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "dagitim.h"

namespace pilta {

// Calls ata(k, g, n, v) for each new assignment of `cizelge` whose cell of `yv` (person-major,
// P × D) is still empty, in the month's order; returns, per assignment, 1 when it was read.
template <class Ata>
std::vector<char> yeniIsleriOku(const AyKurallari& K, const Cizelge& cizelge,
                                const std::vector<int>& yv, Ata&& ata) {
  const int D = K.gunSayisi();
  std::unordered_map<std::string, int> gunSira;
  for (int g = 0; g < D; ++g) gunSira.emplace(K.gunYazisi(g), g);
  std::vector<char> yeni(cizelge.atamalar.size(), 0);
  for (std::size_t x = 0; x < cizelge.atamalar.size(); ++x) {
    const Atama& t = cizelge.atamalar[x];
    if (t.e || t.v.empty()) continue;
    const auto gi = gunSira.find(t.g);
    if (gi == gunSira.end()) continue;
    const int g = gi->second, k = K.kisiSirasi(t.p), n = K.noktaSirasi(t.n),
              v = K.vardiyaSirasi(t.v);
    if (k < 0 || n < 0 || v < 0 || !K.doldurulur(g) || K.sabitVar(k, g) ||
        yv[static_cast<std::size_t>(k) * static_cast<std::size_t>(D) +
           static_cast<std::size_t>(g)] >= 0)
      continue;
    ata(k, g, n, v);
    yeni[x] = 1;
  }
  return yeni;
}

// Writes the table back: the kept work of `cizelge` (not marked in `yeni`) first, then the
// table's work, all in the distribution's output order (day, post, shift, person).
void yeniIsleriYaz(const Isletme& isletme, const AyKurallari& K, const std::vector<char>& yeni,
                   const std::vector<int>& yv, const std::vector<int>& yn, Cizelge& cizelge);

}  // namespace pilta
