// The quick bound's graph shares one node between the people who may take the same places on a
// day. The test builds the plain graph (a node for every person-day, an edge to every allowed
// place) with a flow of its own and checks both give the same bound on random businesses.
#include "alt_sinir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "is_kurallari.h"
#include "ortak_isletmeler.h"

namespace pilta {
namespace {

// Augmenting paths by breadth-first search over an edge list (slow and plain on purpose).
struct BasitAkis {
  struct Kenar {
    int hedef, kapasite;
  };
  std::vector<Kenar> kenarlar;
  std::vector<std::vector<int>> komsu;
  int dugum() {
    komsu.emplace_back();
    return static_cast<int>(komsu.size()) - 1;
  }
  void kenar(int a, int b, int c) {
    komsu[static_cast<std::size_t>(a)].push_back(static_cast<int>(kenarlar.size()));
    kenarlar.push_back({b, c});
    komsu[static_cast<std::size_t>(b)].push_back(static_cast<int>(kenarlar.size()));
    kenarlar.push_back({a, 0});
  }
  int akis(int s, int t) {
    int toplam = 0;
    while (true) {
      std::vector<int> geldi(komsu.size(), -1);
      std::vector<int> kuyruk{s};
      geldi[static_cast<std::size_t>(s)] = -2;
      for (std::size_t q = 0; q < kuyruk.size() && geldi[static_cast<std::size_t>(t)] == -1; ++q)
        for (int e : komsu[static_cast<std::size_t>(kuyruk[q])]) {
          const Kenar& k = kenarlar[static_cast<std::size_t>(e)];
          if (k.kapasite > 0 && geldi[static_cast<std::size_t>(k.hedef)] == -1) {
            geldi[static_cast<std::size_t>(k.hedef)] = e;
            kuyruk.push_back(k.hedef);
          }
        }
      if (geldi[static_cast<std::size_t>(t)] == -1) return toplam;
      for (int u = t; u != s;) {
        const int e = geldi[static_cast<std::size_t>(u)];
        kenarlar[static_cast<std::size_t>(e)].kapasite -= 1;
        kenarlar[static_cast<std::size_t>(e ^ 1)].kapasite += 1;
        u = kenarlar[static_cast<std::size_t>(e ^ 1)].hedef;
      }
      ++toplam;
    }
  }
};

// The relaxation with a node for every person-day and unit edges to the places of every shift.
int duzAltSinir(const AyKurallari& K) {
  const int P = K.kisiSayisi(), D = K.gunSayisi(), N = K.noktaSayisi(), S = K.vardiyaSayisi();
  BasitAkis a;
  const int s = a.dugum(), t = a.dugum();
  std::vector<int> yer(static_cast<std::size_t>(D * N * S), -1);
  int toplam = 0;
  for (int g = 0; g < D; ++g)
    for (int n = 0; n < N; ++n)
      for (int v = 0; v < S; ++v)
        if (const int e = K.gereken(g, n, v); e > 0) {
          yer[static_cast<std::size_t>((g * N + n) * S + v)] = a.dugum();
          a.kenar(yer[static_cast<std::size_t>((g * N + n) * S + v)], t, e);
          toplam += e;
        }
  const int ilk = K.haftaGunu(0);
  for (int k = 0; k < P; ++k) {
    const bool geceYok = K.kisi(k).geceCalisamaz;
    int enAz = INT_MAX;
    for (int v = 0; v < S; ++v)
      if (!geceYok || !K.geceVardiyasi(v)) enAz = std::min(enAz, K.vardiyaDakikasi(v));
    if (enAz == INT_MAX) continue;
    for (int h = 0; h * 7 - ilk < D; ++h) {
      std::vector<std::vector<int>> gunYerleri;
      int sabit = 0;
      for (int g = std::max(0, h * 7 - ilk); g < std::min(D, h * 7 - ilk + 7); ++g) {
        if (K.sabitVar(k, g)) ++sabit;
        if (!K.doldurulur(g) || !K.musait(k, g) || K.sabitVar(k, g)) continue;
        std::vector<int> yerler;
        for (int n = 0; n < N; ++n)
          for (int v = 0; v < S; ++v)
            if (K.noktadaCalisir(k, n) && !(geceYok && K.geceVardiyasi(v)))
              if (const int y = yer[static_cast<std::size_t>((g * N + n) * S + v)]; y >= 0)
                yerler.push_back(y);
        if (!yerler.empty()) gunYerleri.push_back(std::move(yerler));
      }
      int kapasite = std::min(static_cast<int>(gunYerleri.size()), kanun::enCokArdisikGun - sabit);
      if (K.haftalikGun(k) >= 0) kapasite = std::min(kapasite, K.haftalikGun(k) - sabit);
      if (K.haftalikSaat(k) >= 0) kapasite = std::min(kapasite, K.haftalikSaat(k) * 60 / enAz);
      if (kapasite <= 0) continue;
      const int hafta = a.dugum();
      a.kenar(s, hafta, kapasite);
      for (const auto& yerler : gunYerleri) {
        const int gun = a.dugum();
        a.kenar(hafta, gun, 1);
        for (int y : yerler) a.kenar(gun, y, 1);
      }
    }
  }
  return toplam - a.akis(s, t);
}

// A random small business: three posts with their own needs, a day, an evening and a night
// shift, people limited to some posts, barred from nights, part-time by days or hours, on leave.
Isletme rastgeleIsletme(std::mt19937& r) {
  auto zar = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(r); };
  Isletme is;
  is.vardiyalar = {deneme::vardiya("S", 480, 480, 60), deneme::vardiya("A", 960, 480, 60),
                   deneme::vardiya("G", 1440 - 120, 600, 60)};
  const int noktaSayisi = zar(1, 3);
  for (int n = 0; n < noktaSayisi; ++n) {
    std::vector<std::pair<std::string, int>> ihtiyac;
    for (const char* v : {"S", "A", "G"})
      if (const int e = zar(0, 2); e > 0) ihtiyac.emplace_back(v, e);
    if (ihtiyac.empty()) ihtiyac.emplace_back("S", 1);
    std::set<int> gunler;
    for (int g = 0; g < 7; ++g)
      if (zar(0, 5) > 0) gunler.insert(g);
    if (gunler.empty()) gunler.insert(0);
    is.noktalar.push_back(deneme::nokta("N" + std::to_string(n), ihtiyac, gunler));
  }
  const int kisiSayisi = zar(2, 12);
  for (int k = 0; k < kisiSayisi; ++k) {
    Personel p = deneme::kisi("k" + std::to_string(k));
    if (zar(0, 2) == 0) p.noktalar = {"N" + std::to_string(zar(0, noktaSayisi - 1))};
    p.geceCalisamaz = zar(0, 3) == 0;
    if (zar(0, 4) == 0) p.haftalikGun = zar(1, 6);
    if (zar(0, 4) == 0) p.haftalikSaat = zar(1, 45);
    if (zar(0, 3) == 0) {
      const int bas = zar(1, 28);
      auto gun = [](int g) {
        return std::string(g < 10 ? "2026-03-0" : "2026-03-") + std::to_string(g);
      };
      const std::string a = gun(bas), b = gun(std::min(31, bas + zar(0, 6)));
      is.izinler.push_back(deneme::izin(p.id, a, b, IzinTuru::yillik));
      is.izinler.back().id += "-" + p.id;
    }
    is.personel.push_back(std::move(p));
  }
  return is;
}

TEST(AltSinir, OrtakDugumlerDuzCizgeyleAyni) {
  std::mt19937 r(20260301);
  for (int tur = 0; tur < 150; ++tur) {
    SCOPED_TRACE(tur);
    const Isletme is = rastgeleIsletme(r);
    DagitimSecenekleri s;
    s.isParcacigi = 1;
    const AyKurallari K(is, "2026-03", s);
    EXPECT_EQ(altSinir(K), duzAltSinir(K));
  }
}

}  // namespace
}  // namespace pilta
