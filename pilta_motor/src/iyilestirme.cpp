#include "iyilestirme.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "istekler.h"

namespace pilta {
namespace {

constexpr std::int64_t kIlerlemeAdimi = 1 << 15;  // steps between two progress reports

struct Arama {
  const AyKurallari& K;
  const IyilestirmeSecenekleri& sec;
  int P = 0, D = 0, N = 0, S = 0;
  std::vector<int> yv, yn;  // P × D: the new shift and post of each person-day, −1: none
  std::vector<int> dolu;    // (day, post, shift): new holders
  std::vector<std::vector<int>> noktaAdaylari;  // per post: the people allowed there
  std::int64_t adim = 0, sinir = 0, sonrakiRapor = kIlerlemeAdimi;
  bool dur = false, iptal = false;

  Arama(const AyKurallari& k, const IyilestirmeSecenekleri& s) : K(k), sec(s) {
    P = K.kisiSayisi();
    D = K.gunSayisi();
    N = K.noktaSayisi();
    S = K.vardiyaSayisi();
    yv.assign(static_cast<std::size_t>(P) * static_cast<std::size_t>(D), -1);
    yn = yv;
    dolu.assign(
        static_cast<std::size_t>(D) * static_cast<std::size_t>(N) * static_cast<std::size_t>(S), 0);
    noktaAdaylari.assign(static_cast<std::size_t>(N), {});
    for (int n = 0; n < N; ++n)
      for (int kk = 0; kk < P; ++kk)
        if (K.noktadaCalisir(kk, n)) noktaAdaylari[static_cast<std::size_t>(n)].push_back(kk);
  }

  std::size_t i(int k, int g) const {
    return static_cast<std::size_t>(k) * static_cast<std::size_t>(D) + static_cast<std::size_t>(g);
  }
  std::size_t yer(int g, int n, int v) const {
    return (static_cast<std::size_t>(g) * static_cast<std::size_t>(N) +
            static_cast<std::size_t>(n)) *
               static_cast<std::size_t>(S) +
           static_cast<std::size_t>(v);
  }
  int acik(int g, int n, int v) const {
    return std::max(0, K.gereken(g, n, v) - dolu[yer(g, n, v)]);
  }
  int eksik() const {
    int t = 0;
    for (int g = 0; g < D; ++g)
      for (int n = 0; n < N; ++n)
        for (int v = 0; v < S; ++v) t += acik(g, n, v);
    return t;
  }

  void say() {
    if (++adim < sonrakiRapor) return;
    sonrakiRapor += kIlerlemeAdimi;
    if (sec.iptal && sec.iptal->load(std::memory_order_relaxed)) {
      iptal = dur = true;
      return;
    }
    if (adim >= sinir) dur = true;
    if (sec.ilerleme)
      sec.ilerleme(std::min(1.0, static_cast<double>(adim) / static_cast<double>(sinir)));
  }
  bool engel(int k, int g, int v) {
    say();
    return K.engel(k, &yv[i(k, 0)], g, v);
  }
  double skor(int k) {
    say();
    return K.kisiSkoru(k, &yv[i(k, 0)], &yn[i(k, 0)]);
  }
  void ata(int k, int g, int n, int v) {
    yv[i(k, g)] = v;
    yn[i(k, g)] = n;
    ++dolu[yer(g, n, v)];
  }
  void kaldir(int k, int g) {
    --dolu[yer(g, yn[i(k, g)], yv[i(k, g)])];
    yv[i(k, g)] = -1;
    yn[i(k, g)] = -1;
  }
  // Free that day as far as kept work and availability go.
  bool bosta(int k, int g) const { return yv[i(k, g)] < 0 && K.musait(k, g) && !K.sabitVar(k, g); }

  // Gives the place to the free person whose score suffers least; false when nobody may take it.
  bool dogrudan(int g, int n, int v) {
    int enIyi = -1;
    double enIyiFark = 0;
    for (int k : noktaAdaylari[static_cast<std::size_t>(n)]) {
      if (dur) return false;
      if (!bosta(k, g) || engel(k, g, v)) continue;
      const double once = skor(k);
      ata(k, g, n, v);
      const double fark = skor(k) - once;
      kaldir(k, g);
      if (enIyi < 0 || fark < enIyiFark) {
        enIyi = k;
        enIyiFark = fark;
      }
    }
    if (enIyi < 0) return false;
    ata(enIyi, g, n, v);
    return true;
  }

  // Fills one place of (g, n, v), moving up to `derinlik` people on the way. On false nothing has
  // changed.
  bool zincir(int g, int n, int v, int derinlik) {
    if (dur) return false;
    if (dogrudan(g, n, v)) return true;
    if (derinlik == 0) return false;
    for (int k : noktaAdaylari[static_cast<std::size_t>(n)]) {
      if (dur) return false;
      if (!K.musait(k, g) || K.sabitVar(k, g)) continue;
      const int v0 = yv[i(k, g)];
      if (v0 >= 0) {
        // k leaves another place of the same day; somebody fills that one.
        const int n0 = yn[i(k, g)];
        if (n0 == n && v0 == v) continue;
        kaldir(k, g);
        if (!engel(k, g, v)) {
          ata(k, g, n, v);
          if (zincir(g, n0, v0, derinlik - 1)) return true;
          kaldir(k, g);
        }
        ata(k, g, n0, v0);
        continue;
      }
      // k is free but held back by a near day's work (rest, days in a row, the weekly limits):
      // k gives that day up and somebody fills it.
      for (int g2 = std::max(0, g - 6); g2 <= std::min(D - 1, g + 6) && !dur; ++g2) {
        const int v2 = yv[i(k, g2)];
        if (g2 == g || v2 < 0) continue;
        const int n2 = yn[i(k, g2)];
        kaldir(k, g2);
        if (!engel(k, g, v)) {
          ata(k, g, n, v);
          if (zincir(g2, n2, v2, derinlik - 1)) return true;
          kaldir(k, g);
        }
        ata(k, g2, n2, v2);
      }
    }
    return false;
  }

  // Rounds over the open places, deeper chains only when the shallow ones find nothing.
  bool doldur(int eksikSayisi) {
    bool degisti = false;
    int derinlik = 0;
    while (!dur && derinlik <= 3 && eksikSayisi > sec.altSinir) {
      bool buTur = false;
      for (int g = 0; g < D && !dur; ++g)
        for (int n = 0; n < N && !dur; ++n)
          for (int v = 0; v < S && !dur; ++v)
            while (!dur && acik(g, n, v) > 0 && eksikSayisi > sec.altSinir &&
                   zincir(g, n, v, derinlik)) {
              buTur = true;
              --eksikSayisi;
            }
      degisti = degisti || buTur;
      derinlik = buTur && derinlik > 0 ? 0 : derinlik + 1;
    }
    return degisti;
  }

  // Hands a place to somebody else when the two scores together get lower.
  bool skoruDusur() {
    bool degisti = false;
    for (int tur = 0; tur < 4 && !dur; ++tur) {
      bool buTur = false;
      for (int g = 0; g < D && !dur; ++g)
        for (int a = 0; a < P && !dur; ++a) {
          const int v = yv[i(a, g)];
          if (v < 0) continue;
          const int n = yn[i(a, g)];
          const double aOnce = skor(a);
          kaldir(a, g);
          const double aSonra = skor(a);
          int enIyi = -1;
          double enIyiFark = -1e-9;
          for (int b : noktaAdaylari[static_cast<std::size_t>(n)]) {
            if (dur) break;
            if (b == a || !bosta(b, g) || engel(b, g, v)) continue;
            const double bOnce = skor(b);
            ata(b, g, n, v);
            const double fark = aSonra - aOnce + skor(b) - bOnce;
            kaldir(b, g);
            if (fark < enIyiFark) {
              enIyi = b;
              enIyiFark = fark;
            }
          }
          ata(enIyi >= 0 ? enIyi : a, g, n, v);
          if (enIyi >= 0) buTur = true;
        }
      degisti = degisti || buTur;
      if (!buTur) break;
    }
    return degisti;
  }
};

}  // namespace

std::int64_t varsayilanAdimSiniri(const AyKurallari& kurallar) {
  // About 15 million steps a second: a 300-person month gets about a second, a 30-person one a
  // tenth of it.
  return std::max<std::int64_t>(500000, std::int64_t{50000} * kurallar.kisiSayisi());
}

IyilestirmeSonucu iyilestir(const Isletme& isletme, std::string_view ay,
                            const DagitimSecenekleri& secenekler, DagitimSonucu& sonuc,
                            const IyilestirmeSecenekleri& iyilestirme) {
  IyilestirmeSonucu r;
  r.eksikIlk = r.eksikSon = sonuc.eksikSayisi();
  if (r.eksikIlk == 0) return r;
  const AyKurallari kurallar(isletme, ay, secenekler);
  return iyilestir(isletme, kurallar, sonuc, iyilestirme);
}

namespace {

IyilestirmeSonucu yerleriDoldur(const Isletme& isletme, const AyKurallari& K, DagitimSonucu& sonuc,
                                const IyilestirmeSecenekleri& iyilestirme) {
  IyilestirmeSonucu r;
  r.eksikIlk = r.eksikSon = sonuc.eksikSayisi();
  if (r.eksikIlk == 0) return r;
  Arama a(K, iyilestirme);
  a.sinir = iyilestirme.adimSiniri > 0 ? iyilestirme.adimSiniri : varsayilanAdimSiniri(K);

  // The new work of the month: not hand-made, on a day the distribution fills, for a person with
  // no kept work that day. Everything else stays exactly as it is.
  std::unordered_map<std::string, int> gunSira;
  for (int g = 0; g < a.D; ++g) gunSira.emplace(K.gunYazisi(g), g);
  std::vector<char> yeni(sonuc.cizelge.atamalar.size(), 0);
  for (std::size_t x = 0; x < sonuc.cizelge.atamalar.size(); ++x) {
    const Atama& t = sonuc.cizelge.atamalar[x];
    if (t.e || t.v.empty()) continue;
    const auto gi = gunSira.find(t.g);
    if (gi == gunSira.end()) continue;
    const int g = gi->second, k = K.kisiSirasi(t.p), n = K.noktaSirasi(t.n),
              v = K.vardiyaSirasi(t.v);
    if (k < 0 || n < 0 || v < 0 || !K.doldurulur(g) || K.sabitVar(k, g) || a.yv[a.i(k, g)] >= 0)
      continue;
    a.ata(k, g, n, v);
    yeni[x] = 1;
  }
  const std::vector<int> ilkV = a.yv, ilkN = a.yn;
  // The open places the way the distribution counted them; a month whose count differs (edited
  // since) is left alone.
  if (a.eksik() != r.eksikIlk) return r;

  a.doldur(r.eksikIlk);
  if (!a.dur) a.skoruDusur();
  r.iptalEdildi = a.iptal;
  r.adim = a.adim;
  if (iyilestirme.ilerleme) iyilestirme.ilerleme(1.0);
  if (a.yv == ilkV && a.yn == ilkN) return r;

  // Kept work first, then the new work, in the distribution's output order.
  std::vector<Atama> atamalar;
  for (std::size_t x = 0; x < yeni.size(); ++x)
    if (!yeni[x]) atamalar.push_back(std::move(sonuc.cizelge.atamalar[x]));
  for (int g = 0; g < a.D; ++g)
    for (int k = 0; k < a.P; ++k) {
      const int v = a.yv[a.i(k, g)];
      if (v < 0) continue;
      Atama t;
      t.g = K.gunYazisi(g);
      t.n = isletme.noktalar[static_cast<std::size_t>(a.yn[a.i(k, g)])].id;
      t.v = isletme.vardiyalar[static_cast<std::size_t>(v)].id;
      t.p = K.kisi(k).id;
      atamalar.push_back(std::move(t));
    }
  struct Anahtar {
    int n, v, k;
  };
  std::vector<Anahtar> anahtar;
  anahtar.reserve(atamalar.size());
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
  sonuc.cizelge.atamalar.clear();
  for (std::size_t x : dizin) sonuc.cizelge.atamalar.push_back(std::move(atamalar[x]));

  sonuc.eksikler.clear();
  for (int g = 0; g < a.D; ++g)
    for (int n = 0; n < a.N; ++n)
      for (int v = 0; v < a.S; ++v)
        if (const int e = a.acik(g, n, v); e > 0)
          sonuc.eksikler.push_back({e, K.gunYazisi(g),
                                    isletme.noktalar[static_cast<std::size_t>(n)].id,
                                    isletme.vardiyalar[static_cast<std::size_t>(v)].id});
  r.eksikSon = sonuc.eksikSayisi();
  r.degisti = true;
  return r;
}

}  // namespace

// Staff requests come after the open places: honoured once the places are filled (istekler.h).
IyilestirmeSonucu iyilestir(const Isletme& isletme, const AyKurallari& K, DagitimSonucu& sonuc,
                            const IyilestirmeSecenekleri& iyilestirme) {
  IyilestirmeSonucu r = yerleriDoldur(isletme, K, sonuc, iyilestirme);
  if (r.eksikIlk > 0 && istekleriKarsila(isletme, K, sonuc)) r.degisti = true;
  return r;
}

}  // namespace pilta
