// Honouring staff requests in a distributed month (istekler.h): a pass over the finished month
// that moves places between people without opening one.
#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "dagitim.h"
#include "istekler.h"
#include "yeni_isler.h"

namespace pilta {

void istekleriSay(const Isletme& is, DagitimSonucu& sonuc) {
  sonuc.istekSayisi = sonuc.istekKarsilanan = 0;
  if (is.istekler.empty()) return;
  const std::string bas = sonuc.cizelge.ay + "-";
  // person id + "|" + day → the shifts and posts of the day
  std::unordered_map<std::string, std::vector<const Atama*>> gunler;
  for (const Atama& a : sonuc.cizelge.atamalar)
    if (!a.v.empty()) gunler[a.p + "|" + a.g].push_back(&a);
  for (const Istek& i : is.istekler) {
    if (i.tarih.compare(0, bas.size(), bas) != 0 || !is.kisi(i.personel)) continue;
    ++sonuc.istekSayisi;
    const auto it = gunler.find(i.personel + "|" + i.tarih);
    bool karsilandi = false;
    if (i.tur == IstekTuru::izin) {
      karsilandi = it == gunler.end();
    } else if (it != gunler.end()) {
      for (const Atama* a : it->second)
        karsilandi = karsilandi || (a->v == i.vardiya && (i.nokta.empty() || a->n == i.nokta));
    }
    sonuc.istekKarsilanan += karsilandi;
  }
}

namespace {

// The work budget of the pass in rule tests and scores: plenty for a few hundred requests,
// bounded for pathological files.
constexpr std::int64_t kAdimSiniri = 4'000'000;

struct IstekYeri {
  int k, g;
  IstekTuru tur;
  int v, n;  // n −1: any post
};

struct Gecis {
  const AyKurallari& K;
  int P = 0, D = 0, N = 0;
  std::vector<int> yv, yn;
  std::vector<IstekYeri> istekler;
  std::unordered_map<std::int64_t, std::vector<int>> kisiGunu;  // k * D + g → requests
  std::int64_t adim = 0;

  explicit Gecis(const AyKurallari& k) : K(k) {
    P = K.kisiSayisi();
    D = K.gunSayisi();
    N = K.noktaSayisi();
    yv.assign(static_cast<std::size_t>(P) * static_cast<std::size_t>(D), -1);
    yn = yv;
  }
  std::size_t i(int k, int g) const {
    return static_cast<std::size_t>(k) * static_cast<std::size_t>(D) + static_cast<std::size_t>(g);
  }
  bool bitti() const { return adim >= kAdimSiniri; }
  bool engel(int k, int g, int v) {
    ++adim;
    return K.engel(k, &yv[i(k, 0)], g, v);
  }
  double skor(int k) {
    ++adim;
    return K.kisiSkoru(k, &yv[i(k, 0)], &yn[i(k, 0)]);
  }
  bool bosta(int k, int g) const { return yv[i(k, g)] < 0 && K.musait(k, g) && !K.sabitVar(k, g); }
  // Honoured requests of person k on day g as the month stands.
  int karsilanan(int k, int g) const {
    const auto it = kisiGunu.find(static_cast<std::int64_t>(i(k, g)));
    if (it == kisiGunu.end()) return 0;
    int n = 0;
    for (int x : it->second) {
      const IstekYeri& r = istekler[static_cast<std::size_t>(x)];
      if (r.tur == IstekTuru::izin)
        n += yv[i(k, g)] < 0;
      else
        n += yv[i(k, g)] == r.v && (r.n < 0 || yn[i(k, g)] == r.n);
    }
    return n;
  }
  void ata(int k, int g, int n, int v) {
    yv[i(k, g)] = v;
    yn[i(k, g)] = n;
  }
  void kaldir(int k, int g) { ata(k, g, -1, -1); }

  // Person k asked for day g off and holds a new place there: somebody free takes it over.
  bool izinVer(int k, int g) {
    const int n0 = yn[i(k, g)], v0 = yv[i(k, g)];
    if (v0 < 0) return false;
    const int once = karsilanan(k, g);
    const double kOnce = skor(k);
    kaldir(k, g);
    const double kFark = skor(k) - kOnce;
    const int kSonra = karsilanan(k, g);
    int enIyi = -1;
    double enIyiFark = 0;
    for (int b = 0; b < P && !bitti(); ++b) {
      if (b == k || !K.noktadaCalisir(b, n0) || !bosta(b, g) || engel(b, g, v0)) continue;
      const int bOnceK = karsilanan(b, g);
      const double bOnce = skor(b);
      ata(b, g, n0, v0);
      const int kazanc = kSonra + karsilanan(b, g) - once - bOnceK;
      const double fark = kFark + skor(b) - bOnce;
      kaldir(b, g);
      if (kazanc > 0 && (enIyi < 0 || fark < enIyiFark)) {
        enIyi = b;
        enIyiFark = fark;
      }
    }
    if (enIyi < 0) {
      ata(k, g, n0, v0);
      return false;
    }
    ata(enIyi, g, n0, v0);
    return true;
  }

  // Person k asked for shift v (at post n, −1: any) on day g: k takes over the place of somebody
  // holding it, who gets k's place of the day in exchange or is left free.
  bool vardiyaVer(int k, int g, int v, int n) {
    if (!K.musait(k, g) || K.sabitVar(k, g)) return false;
    const int n0 = yn[i(k, g)], v0 = yv[i(k, g)];
    int enIyi = -1;
    double enIyiFark = 0;
    for (int b = 0; b < P && !bitti(); ++b) {
      const int nb = yn[i(b, g)];
      if (b == k || yv[i(b, g)] != v || (n >= 0 && nb != n) || !K.noktadaCalisir(k, nb)) continue;
      if (v0 >= 0 && !K.noktadaCalisir(b, n0)) continue;
      const int once = karsilanan(k, g) + karsilanan(b, g);
      const double skorOnce = skor(k) + skor(b);
      kaldir(k, g);
      kaldir(b, g);
      bool olur = !engel(k, g, v);
      if (olur) {
        ata(k, g, nb, v);
        if (v0 >= 0) {
          olur = !engel(b, g, v0);
          if (olur) ata(b, g, n0, v0);
        }
      }
      if (olur) {
        const int kazanc = karsilanan(k, g) + karsilanan(b, g) - once;
        const double fark = skor(k) + skor(b) - skorOnce;
        if (kazanc > 0 && (enIyi < 0 || fark < enIyiFark)) {
          enIyi = b;
          enIyiFark = fark;
        }
      }
      kaldir(k, g);
      kaldir(b, g);
      if (v0 >= 0) ata(k, g, n0, v0);
      ata(b, g, nb, v);
    }
    if (enIyi < 0) return false;
    const int nb = yn[i(enIyi, g)];
    kaldir(enIyi, g);
    if (v0 >= 0) ata(enIyi, g, n0, v0);
    ata(k, g, nb, v);
    return true;
  }
};

}  // namespace

bool istekleriKarsila(const Isletme& is, const AyKurallari& K, DagitimSonucu& sonuc) {
  istekleriSay(is, sonuc);
  if (sonuc.istekKarsilanan >= sonuc.istekSayisi || sonuc.istekAgirligi <= 0) return false;
  Gecis a(K);

  // The new work of the month, read the way the improvement pass reads it.
  const std::vector<char> yeni =
      yeniIsleriOku(K, sonuc.cizelge, a.yv, [&](int k, int g, int n, int v) { a.ata(k, g, n, v); });
  const std::vector<int> ilkV = a.yv, ilkN = a.yn;

  // The requests the pass may act on: a person of the month, a day it fills, no kept work.
  std::unordered_map<std::string, int> gunSira;
  for (int g = 0; g < a.D; ++g) gunSira.emplace(K.gunYazisi(g), g);
  for (const Istek& r : is.istekler) {
    const auto gi = gunSira.find(r.tarih);
    if (gi == gunSira.end()) continue;
    const int k = K.kisiSirasi(r.personel), g = gi->second;
    if (k < 0 || !K.doldurulur(g) || K.sabitVar(k, g)) continue;
    IstekYeri y{k, g, r.tur, -1, -1};
    if (r.tur == IstekTuru::vardiya) {
      y.v = K.vardiyaSirasi(r.vardiya);
      if (y.v < 0) continue;
      if (!r.nokta.empty()) {
        y.n = K.noktaSirasi(r.nokta);
        if (y.n < 0) continue;
      }
    }
    a.kisiGunu[static_cast<std::int64_t>(a.i(k, g))].push_back(static_cast<int>(a.istekler.size()));
    a.istekler.push_back(y);
  }

  for (int tur = 0; tur < 3 && !a.bitti(); ++tur) {
    bool degisti = false;
    for (std::size_t x = 0; x < a.istekler.size() && !a.bitti(); ++x) {
      const IstekYeri r = a.istekler[x];
      const bool karsilandi =
          r.tur == IstekTuru::izin
              ? a.yv[a.i(r.k, r.g)] < 0
              : a.yv[a.i(r.k, r.g)] == r.v && (r.n < 0 || a.yn[a.i(r.k, r.g)] == r.n);
      if (karsilandi) continue;
      degisti =
          (r.tur == IstekTuru::izin ? a.izinVer(r.k, r.g) : a.vardiyaVer(r.k, r.g, r.v, r.n)) ||
          degisti;
    }
    if (!degisti) break;
  }
  if (a.yv == ilkV && a.yn == ilkN) return false;

  yeniIsleriYaz(is, K, yeni, a.yv, a.yn, sonuc.cizelge);
  istekleriSay(is, sonuc);
  return true;
}

}  // namespace pilta
