#include "alt_sinir.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "is_kurallari.h"
#include "kisi_plani.h"

namespace pilta {
namespace {

// Dinic's maximum flow on integer capacities.
class Akis {
 public:
  explicit Akis(int dugum) : bas_(static_cast<std::size_t>(dugum), -1) {}
  int dugumEkle() {
    bas_.push_back(-1);
    return static_cast<int>(bas_.size()) - 1;
  }
  // Edges are stored in pairs, forward at an even index and reverse with capacity 0 right after
  // it, so `e ^ 1` finds the partner of either. Adding an edge any other way would break that
  // pairing.
  void kenar(int a, int b, int kapasite) {
    kenarlar_.push_back({b, bas_[static_cast<std::size_t>(a)], kapasite});
    bas_[static_cast<std::size_t>(a)] = static_cast<int>(kenarlar_.size()) - 1;
    kenarlar_.push_back({a, bas_[static_cast<std::size_t>(b)], 0});
    bas_[static_cast<std::size_t>(b)] = static_cast<int>(kenarlar_.size()) - 1;
  }
  // Each phase rebuilds the levels, rewinds every node to its first edge, then augments until no
  // path is left. The flow uses up the stored capacities, so a second call on the same graph would
  // count only what remains.
  long long enCok(int s, int t) {
    long long toplam = 0;
    const std::size_t n = bas_.size();
    seviye_.resize(n);
    sira_.resize(n);
    while (katmanla(s, t)) {
      for (std::size_t i = 0; i < n; ++i) sira_[i] = bas_[i];
      while (const int f = it(s, t)) toplam += f;
    }
    return toplam;
  }

 private:
  struct Kenar {
    // `sonraki` is the index of the next edge leaving the same node; -1 ends the list.
    int hedef, sonraki, kapasite;
  };
  bool katmanla(int s, int t) {
    std::fill(seviye_.begin(), seviye_.end(), -1);
    std::vector<int> kuyruk{s};
    seviye_[static_cast<std::size_t>(s)] = 0;
    for (std::size_t q = 0; q < kuyruk.size(); ++q) {
      const int u = kuyruk[q];
      for (int e = bas_[static_cast<std::size_t>(u)]; e >= 0;
           e = kenarlar_[static_cast<std::size_t>(e)].sonraki) {
        const Kenar& k = kenarlar_[static_cast<std::size_t>(e)];
        if (k.kapasite > 0 && seviye_[static_cast<std::size_t>(k.hedef)] < 0) {
          seviye_[static_cast<std::size_t>(k.hedef)] = seviye_[static_cast<std::size_t>(u)] + 1;
          kuyruk.push_back(k.hedef);
        }
      }
    }
    return seviye_[static_cast<std::size_t>(t)] >= 0;
  }
  // One augmenting path along the levels (iterative, so deep graphs cannot overflow the stack).
  int it(int s, int t) {
    std::vector<int>& yol = yol_;
    yol.clear();
    int u = s;
    while (true) {
      if (u == t) {
        // The path carries as much as its tightest edge. Crediting the reverse edges lets a later
        // path undo this choice.
        int f = INT_MAX;
        for (int e : yol) f = std::min(f, kenarlar_[static_cast<std::size_t>(e)].kapasite);
        for (int e : yol) {
          kenarlar_[static_cast<std::size_t>(e)].kapasite -= f;
          kenarlar_[static_cast<std::size_t>(e ^ 1)].kapasite += f;
        }
        return f;
      }
      // A reference on purpose: the position survives between paths of one phase, so edges already
      // found useless are not scanned again.
      int& e = sira_[static_cast<std::size_t>(u)];
      for (; e >= 0; e = kenarlar_[static_cast<std::size_t>(e)].sonraki) {
        const Kenar& k = kenarlar_[static_cast<std::size_t>(e)];
        if (k.kapasite > 0 &&
            seviye_[static_cast<std::size_t>(k.hedef)] == seviye_[static_cast<std::size_t>(u)] + 1)
          break;
      }
      if (e >= 0) {
        yol.push_back(e);
        u = kenarlar_[static_cast<std::size_t>(e)].hedef;
        continue;
      }
      // Dead end: never come back here in this phase.
      seviye_[static_cast<std::size_t>(u)] = -1;
      // Stuck at the source itself, so this phase has no path left; 0 ends the caller's loop.
      if (yol.empty()) return 0;
      const int geri = yol.back();
      yol.pop_back();
      u = kenarlar_[static_cast<std::size_t>(geri ^ 1)].hedef;
      int& ust = sira_[static_cast<std::size_t>(u)];
      ust = kenarlar_[static_cast<std::size_t>(ust)].sonraki;
    }
  }

  std::vector<int> bas_;
  std::vector<Kenar> kenarlar_;
  std::vector<int> seviye_, sira_, yol_;
};

}  // namespace

int altSinir(const AyKurallari& K) {
  const int P = K.kisiSayisi(), D = K.gunSayisi(), N = K.noktaSayisi(), S = K.vardiyaSayisi();
  if (D == 0) return 0;
  // Places of a day and post, split into night (1) and other (0) shifts.
  std::vector<int> grup(static_cast<std::size_t>(D * N * 2), 0);
  long long toplam = 0;
  for (int g = 0; g < D; ++g)
    for (int n = 0; n < N; ++n)
      for (int v = 0; v < S; ++v) {
        const int e = K.gereken(g, n, v);
        grup[static_cast<std::size_t>((g * N + n) * 2 + (K.geceVardiyasi(v) ? 1 : 0))] += e;
        toplam += e;
      }
  if (toplam == 0) return 0;
  Akis a(2);
  constexpr int s = 0, t = 1;
  std::vector<int> grupDugumu(grup.size(), -1);
  for (std::size_t x = 0; x < grup.size(); ++x)
    if (grup[x] > 0) {
      grupDugumu[x] = a.dugumEkle();
      a.kenar(grupDugumu[x], t, grup[x]);
    }
  const int ilkHaftaGunu = K.haftaGunu(0);
  int enAzDakika = INT_MAX, enAzGunduz = INT_MAX;
  for (int v = 0; v < S; ++v) {
    enAzDakika = std::min(enAzDakika, K.vardiyaDakikasi(v));
    if (!K.geceVardiyasi(v)) enAzGunduz = std::min(enAzGunduz, K.vardiyaDakikasi(v));
  }

  // People who may take the same places on a day are alike there: they share one node of the day
  // (per night ban and set of allowed posts) with the edges to its places, so the graph grows
  // with people + days × kinds of people instead of people × days × posts. Each person-day still
  // carries one unit, so the flow, and the bound, are those of the graph with a node a person-day.
  std::vector<int> turu(static_cast<std::size_t>(P));  // index of (night ban, allowed posts)
  std::vector<std::vector<int>> turNoktalari;
  std::vector<bool> turGeceYok;
  {
    std::vector<std::pair<std::vector<int>, bool>> anahtarlar;
    for (int k = 0; k < P; ++k) {
      std::pair<std::vector<int>, bool> anahtar{{}, K.kisi(k).geceCalisamaz};
      for (int n = 0; n < N; ++n)
        if (K.noktadaCalisir(k, n)) anahtar.first.push_back(n);
      auto it = std::find(anahtarlar.begin(), anahtarlar.end(), anahtar);
      if (it == anahtarlar.end()) {
        anahtarlar.push_back(anahtar);
        turNoktalari.push_back(std::move(anahtar.first));
        turGeceYok.push_back(anahtar.second);
        it = anahtarlar.end() - 1;
      }
      turu[static_cast<std::size_t>(k)] = static_cast<int>(it - anahtarlar.begin());
    }
  }
  const std::size_t T = turNoktalari.size();
  // The shared node of (kind, day), made on first use; whether the kind has a place that day.
  std::vector<int> ortakDugum(T * static_cast<std::size_t>(D), -1);
  std::vector<signed char> yerVar(T * static_cast<std::size_t>(D), -1);
  auto yerBul = [&](std::size_t tur, int g) {
    signed char& y = yerVar[tur * static_cast<std::size_t>(D) + static_cast<std::size_t>(g)];
    if (y < 0) {
      y = 0;
      for (int n : turNoktalari[tur])
        if (grup[static_cast<std::size_t>((g * N + n) * 2)] > 0 ||
            (!turGeceYok[tur] && grup[static_cast<std::size_t>((g * N + n) * 2 + 1)] > 0))
          y = 1;
    }
    return y == 1;
  };
  auto ortak = [&](std::size_t tur, int g) {
    int& d = ortakDugum[tur * static_cast<std::size_t>(D) + static_cast<std::size_t>(g)];
    if (d < 0) {
      d = a.dugumEkle();
      for (int n : turNoktalari[tur])
        for (int c = 0; c < (turGeceYok[tur] ? 1 : 2); ++c)
          if (const int h = grupDugumu[static_cast<std::size_t>((g * N + n) * 2 + c)]; h >= 0)
            a.kenar(d, h, grup[static_cast<std::size_t>((g * N + n) * 2 + c)]);
    }
    return d;
  };
  // Person-days of weeks that cannot bind go straight from the source: one edge per shared node.
  std::vector<int> serbest(T * static_cast<std::size_t>(D), 0);
  std::vector<int> gunler;
  for (int k = 0; k < P; ++k) {
    const std::size_t tur = static_cast<std::size_t>(turu[static_cast<std::size_t>(k)]);
    const int enAz = turGeceYok[tur] ? enAzGunduz : enAzDakika;
    if (enAz == INT_MAX) continue;
    for (int hafta = 0; hafta * 7 - ilkHaftaGunu < D; ++hafta) {
      // The days of this calendar week the person could take some place on.
      gunler.clear();
      int sabit = 0;
      for (int g = std::max(0, hafta * 7 - ilkHaftaGunu);
           g < std::min(D, hafta * 7 - ilkHaftaGunu + 7); ++g) {
        if (K.sabitVar(k, g)) ++sabit;
        if (!K.doldurulur(g) || !K.musait(k, g) || K.sabitVar(k, g)) continue;
        if (yerBul(tur, g)) gunler.push_back(g);
      }
      int kapasite = std::min(static_cast<int>(gunler.size()), kanun::enCokArdisikGun - sabit);
      if (K.haftalikGun(k) >= 0) kapasite = std::min(kapasite, K.haftalikGun(k) - sabit);
      if (K.haftalikSaat(k) >= 0) kapasite = std::min(kapasite, K.haftalikSaat(k) * 60 / enAz);
      if (kapasite <= 0) continue;
      if (kapasite >= static_cast<int>(gunler.size())) {
        for (int g : gunler)
          ++serbest[tur * static_cast<std::size_t>(D) + static_cast<std::size_t>(g)];
        continue;
      }
      const int hafta_ = a.dugumEkle();
      a.kenar(s, hafta_, kapasite);
      for (int g : gunler) a.kenar(hafta_, ortak(tur, g), 1);
    }
  }
  for (std::size_t tur = 0; tur < T; ++tur)
    for (int g = 0; g < D; ++g)
      if (const int adet = serbest[tur * static_cast<std::size_t>(D) + static_cast<std::size_t>(g)])
        a.kenar(s, ortak(tur, g), adet);
  return static_cast<int>(toplam - a.enCok(s, t));
}

// Prepares the rules for this one call; callers that already hold them should use the other
// overload.
int altSinir(const Isletme& isletme, std::string_view ay, const DagitimSecenekleri& secenekler) {
  return altSinir(AyKurallari(isletme, ay, secenekler));
}

int sikiAltSinir(const AyKurallari& K, const SikiSinirSecenekleri& sec) {
  const int hizli = sec.hizliSinir >= 0 ? sec.hizliSinir : altSinir(K);
  const int P = K.kisiSayisi(), D = K.gunSayisi(), N = K.noktaSayisi(), S = K.vardiyaSayisi();
  // The places with a need, by (day, post, shift).
  struct Yer {
    int g, n, v, e;
  };
  std::vector<Yer> yerler;
  std::vector<int> yerNo(static_cast<std::size_t>(D) * static_cast<std::size_t>(N * S), -1);
  long long toplam = 0;
  for (int g = 0; g < D; ++g)
    for (int n = 0; n < N; ++n)
      for (int v = 0; v < S; ++v)
        if (const int e = K.gereken(g, n, v); e > 0) {
          yerNo[static_cast<std::size_t>(g) * static_cast<std::size_t>(N * S) +
                static_cast<std::size_t>(n * S + v)] = static_cast<int>(yerler.size());
          yerler.push_back({g, n, v, e});
          toplam += e;
        }
  if (yerler.empty()) return hizli;
  const KisiPlanlayici plan(K, false);
  std::vector<std::vector<int>> kisiNoktalari(static_cast<std::size_t>(P));
  for (int k = 0; k < P; ++k)
    for (int n = 0; n < N; ++n)
      if (K.noktadaCalisir(k, n)) kisiNoktalari[static_cast<std::size_t>(k)].push_back(n);

  const std::size_t Y = yerler.size();
  std::vector<double> fiyat(Y, 0.0), egim(Y);
  std::vector<double> deger(static_cast<std::size_t>(D * S));
  std::vector<int> enIyiYer(static_cast<std::size_t>(D * S)), secim(static_cast<std::size_t>(D));
  constexpr double kYok = -std::numeric_limits<double>::infinity();
  const int turSiniri = sec.turSiniri > 0 ? sec.turSiniri : 300;
  // What a schedule can fill (the step target): the known one, else a guess 15 % above the quick
  // bound's open places.
  const double hedef = static_cast<double>(toplam) -
                       (sec.bilinenEksik >= 0 ? sec.bilinenEksik : std::ceil(hizli * 1.15) + 1.0);
  double adimCarpani = 1.0, enIyiL = std::numeric_limits<double>::infinity();
  const auto yerSirasi = [&](const Yer& y) {
    return static_cast<std::size_t>((y.g * N + y.n) * S + y.v);
  };
  const std::size_t izBoyu = static_cast<std::size_t>(D * N * S);
  if (sec.iz && sec.iz->fiyat.size() == izBoyu) {
    for (std::size_t y = 0; y < Y; ++y) fiyat[y] = sec.iz->fiyat[yerSirasi(yerler[y])];
    // A few halvings above where the last run stopped: room to follow the edit, no more.
    adimCarpani = std::min(1.0, sec.iz->adimCarpani * 8);
  }
  std::vector<double> enIyiFiyat = fiyat;
  int iyilesmeyen = 0;
  long long is = 0;
  for (int tur = 0; tur < turSiniri; ++tur) {
    if (sec.iptal && sec.iptal->load(std::memory_order_relaxed)) break;
    double L = 0;
    for (std::size_t y = 0; y < Y; ++y) {
      L += fiyat[y] * yerler[y].e;
      egim[y] = yerler[y].e;
    }
    for (int k = 0; k < P; ++k) {
      // Each (day, shift) is worth 1 − the price of its cheapest post the person may work on.
      for (int g = 0; g < D; ++g)
        for (int v = 0; v < S; ++v) {
          double d = kYok;
          int yb = -1;
          for (int n : kisiNoktalari[static_cast<std::size_t>(k)]) {
            const int y = yerNo[static_cast<std::size_t>(g) * static_cast<std::size_t>(N * S) +
                                static_cast<std::size_t>(n * S + v)];
            if (y >= 0 && 1.0 - fiyat[static_cast<std::size_t>(y)] > d) {
              d = 1.0 - fiyat[static_cast<std::size_t>(y)];
              yb = y;
            }
          }
          // A shift worth nothing is no better than the day off.
          if (d <= 0) d = kYok;
          deger[static_cast<std::size_t>(g * S + v)] = d;
          enIyiYer[static_cast<std::size_t>(g * S + v)] = yb;
        }
      const double Lk = plan.enIyi(k, deger.data(), secim.data(), is);
      if (Lk > 0) L += Lk;
      for (int g = 0; g < D; ++g)
        if (const int v = secim[static_cast<std::size_t>(g)]; v >= 0)
          egim[static_cast<std::size_t>(enIyiYer[static_cast<std::size_t>(g * S + v)])] -= 1.0;
    }
    if (L < enIyiL - 1e-9) {
      enIyiL = L;
      if (sec.iz) enIyiFiyat = fiyat;
      iyilesmeyen = 0;
    } else if (++iyilesmeyen >= 15) {
      adimCarpani /= 2;
      iyilesmeyen = 0;
    }
    if (sec.ilerleme) sec.ilerleme(static_cast<double>(tur + 1) / turSiniri);
    // The staff fill at most floor(L) places, so a bound this high is already the best possible.
    if (std::floor(enIyiL + 1e-6) <= hedef || adimCarpani < 1e-4) break;
    double kare = 0;
    for (std::size_t y = 0; y < Y; ++y) kare += egim[y] * egim[y];
    if (kare == 0) break;
    const double adim = adimCarpani * std::max(L - hedef, 1.0) / kare;
    for (std::size_t y = 0; y < Y; ++y) fiyat[y] = std::max(0.0, fiyat[y] - adim * egim[y]);
  }
  if (sec.ilerleme) sec.ilerleme(1.0);
  if (sec.iz) {
    sec.iz->fiyat.assign(izBoyu, 0.0);
    for (std::size_t y = 0; y < Y; ++y) sec.iz->fiyat[yerSirasi(yerler[y])] = enIyiFiyat[y];
    sec.iz->adimCarpani = adimCarpani;
  }
  if (!std::isfinite(enIyiL)) return hizli;
  const long long dolabilir = static_cast<long long>(std::floor(enIyiL + 1e-6));
  return std::max(hizli, static_cast<int>(std::max(0LL, toplam - dolabilir)));
}

}  // namespace pilta
