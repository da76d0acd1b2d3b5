#include "iyilestirme.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

#include "istekler.h"
#include "kisi_plani.h"
#include "tatiller.h"
#include "yeni_isler.h"
#include "zaman.h"

namespace pilta {
namespace {

// People who could stand in for each other: full-timers free every day of the month with the same
// allowed posts and the same night ban; groups of two or more.
std::vector<std::vector<int>> denkGruplari(const AyKurallari& K) {
  std::map<std::pair<std::vector<int>, bool>, std::vector<int>> gruplar;
  for (int k = 0; k < K.kisiSayisi(); ++k) {
    if (K.haftalikSaat(k) >= 0 || K.haftalikGun(k) >= 0) continue;
    bool serbest = true;
    for (int g = 0; g < K.gunSayisi() && serbest; ++g) serbest = K.musait(k, g);
    if (!serbest) continue;
    std::vector<int> noktalar;
    for (int n = 0; n < K.noktaSayisi(); ++n)
      if (K.noktadaCalisir(k, n)) noktalar.push_back(n);
    gruplar[{noktalar, K.kisi(k).geceCalisamaz}].push_back(k);
  }
  std::vector<std::vector<int>> sonuc;
  for (auto& [anahtar, kisiler] : gruplar)
    if (kisiler.size() >= 2) sonuc.push_back(std::move(kisiler));
  return sonuc;
}

constexpr std::int64_t kIlerlemeAdimi = 1 << 15;  // steps between two progress reports

struct Arama {
  const AyKurallari& K;
  const IyilestirmeSecenekleri& sec;
  int P = 0, D = 0, N = 0, S = 0;
  std::vector<int> yv, yn;  // P × D: the new shift and post of each person-day, −1: none
  std::vector<int> dolu;    // (day, post, shift): new holders
  std::vector<std::vector<int>> sahip;  // (day, post, shift): the people holding it
  std::vector<int> ihtiyac;             // (day, post, shift): people needed beyond the kept work
  std::vector<int> gunEksik;            // per day: its open places
  std::vector<int> acikSay;             // (day, shift): the posts with a place open
  std::vector<char> izin;               // person × post: allowed there
  std::vector<int> vardiyaDak;          // per shift: worked minutes
  // Worked minutes of the month per person (kept work included), and the full-timers free all
  // month whose spread of worked minutes must not grow: the month the pass leaves keeps it within
  // dengeSiniri (the spread before the pass). The search may go one shift further (yayilimSiniri)
  // on its way; the best month within the real limit is kept aside (enIyiV, enIyiN).
  std::vector<int> dakika;
  std::vector<int> gece, haftaSonu, tatil;  // per person: night, weekend and holiday shifts
  std::vector<char> geceV;                  // per shift: a night shift
  std::vector<char> haftaSonuG, tatilG;     // per day: Saturday or Sunday / a public holiday
  std::vector<int> tamZamanli;
  int dengeSiniri = 0, yayilimSiniri = 0;
  int enIyiEksik = 0;
  std::vector<int> enIyiV, enIyiN;
  int eksik_ = 0;                               // open places, kept as holders come and go
  std::vector<std::vector<int>> noktaAdaylari;  // per post: the people allowed there
  std::vector<std::vector<int>> kisiNoktalari;  // per person: the posts allowed
  // Steps used; the limit of the phase under way; the whole budget, for the progress.
  std::int64_t adim = 0, sinir = 0, butce = 0, sonrakiRapor = kIlerlemeAdimi;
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
    ihtiyac = dolu;
    sahip.assign(dolu.size(), {});
    gunEksik.assign(static_cast<std::size_t>(D), 0);
    for (int g = 0; g < D; ++g)
      for (int n = 0; n < N; ++n)
        for (int v = 0; v < S; ++v) {
          ihtiyac[yer(g, n, v)] = K.gereken(g, n, v);
          gunEksik[static_cast<std::size_t>(g)] += std::max(0, K.gereken(g, n, v));
        }
    for (int e : gunEksik) eksik_ += e;
    acikSay.assign(static_cast<std::size_t>(D) * static_cast<std::size_t>(S), 0);
    for (int g = 0; g < D; ++g)
      for (int n = 0; n < N; ++n)
        for (int v = 0; v < S; ++v)
          if (ihtiyac[yer(g, n, v)] > 0) ++acikSay[gv(g, v)];
    izin.assign(static_cast<std::size_t>(P) * static_cast<std::size_t>(N), 0);
    vardiyaDak.assign(static_cast<std::size_t>(S), 0);
    for (int v = 0; v < S; ++v) vardiyaDak[static_cast<std::size_t>(v)] = K.vardiyaDakikasi(v);
    dakika.assign(static_cast<std::size_t>(P), 0);
    gece = haftaSonu = tatil = dakika;
    geceV.assign(static_cast<std::size_t>(S), 0);
    for (int v = 0; v < S; ++v) geceV[static_cast<std::size_t>(v)] = K.geceVardiyasi(v) ? 1 : 0;
    haftaSonuG.assign(static_cast<std::size_t>(D), 0);
    tatilG = haftaSonuG;
    for (int g = 0; g < D; ++g) {
      const std::string& y = K.gunYazisi(g);
      Tarih t;
      t.yil = std::stoi(y.substr(0, 4));
      t.ay = std::stoi(y.substr(5, 2));
      t.gun = std::stoi(y.substr(8, 2));
      haftaSonuG[static_cast<std::size_t>(g)] = pilta::haftaSonu(t) ? 1 : 0;
      tatilG[static_cast<std::size_t>(g)] = resmiTatil(t) ? 1 : 0;
    }
    noktaAdaylari.assign(static_cast<std::size_t>(N), {});
    kisiNoktalari.assign(static_cast<std::size_t>(P), {});
    for (int n = 0; n < N; ++n)
      for (int kk = 0; kk < P; ++kk)
        if (K.noktadaCalisir(kk, n)) {
          noktaAdaylari[static_cast<std::size_t>(n)].push_back(kk);
          kisiNoktalari[static_cast<std::size_t>(kk)].push_back(n);
          izin[static_cast<std::size_t>(kk) * static_cast<std::size_t>(N) +
               static_cast<std::size_t>(n)] = 1;
        }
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
  std::size_t gv(int g, int v) const {
    return static_cast<std::size_t>(g) * static_cast<std::size_t>(S) + static_cast<std::size_t>(v);
  }
  int acik(int g, int n, int v) const {
    const std::size_t y = yer(g, n, v);
    return std::max(0, ihtiyac[y] - dolu[y]);
  }
  int eksik() const { return eksik_; }

  void say(std::int64_t kac = 1) {
    adim += kac;
    if (adim < sonrakiRapor) return;
    sonrakiRapor = (adim / kIlerlemeAdimi + 1) * kIlerlemeAdimi;
    if (sec.iptal && sec.iptal->load(std::memory_order_relaxed)) {
      iptal = dur = true;
      return;
    }
    if (adim >= sinir) dur = true;
    if (sec.ilerleme)
      sec.ilerleme(std::min(1.0, static_cast<double>(adim) / static_cast<double>(butce)));
  }
  bool engel(int k, int g, int v) {
    say();
    return K.engel(k, &yv[i(k, 0)], g, v);
  }
  double skor(int k) {
    say();
    return K.kisiSkoru(k, &yv[i(k, 0)], &yn[i(k, 0)]);
  }
  void sayac(int k, int g, int v, int yon) {
    const std::size_t uk = static_cast<std::size_t>(k), ug = static_cast<std::size_t>(g);
    dakika[uk] += yon * vardiyaDak[static_cast<std::size_t>(v)];
    gece[uk] += yon * geceV[static_cast<std::size_t>(v)];
    haftaSonu[uk] += yon * haftaSonuG[ug];
    tatil[uk] += yon * tatilG[ug];
  }
  void ata(int k, int g, int n, int v) {
    sayac(k, g, v, 1);
    yv[i(k, g)] = v;
    yn[i(k, g)] = n;
    const std::size_t y = yer(g, n, v);
    sahip[y].push_back(k);
    if (dolu[y]++ < ihtiyac[y]) {
      --eksik_;
      --gunEksik[static_cast<std::size_t>(g)];
      if (dolu[y] == ihtiyac[y]) --acikSay[gv(g, v)];
    }
  }
  void kaldir(int k, int g) {
    const std::size_t y = yer(g, yn[i(k, g)], yv[i(k, g)]);
    auto& s = sahip[y];
    s.erase(std::find(s.begin(), s.end(), k));
    if (--dolu[y] < ihtiyac[y]) {
      ++eksik_;
      ++gunEksik[static_cast<std::size_t>(g)];
      if (dolu[y] + 1 == ihtiyac[y]) ++acikSay[gv(g, yv[i(k, g)])];
    }
    sayac(k, g, yv[i(k, g)], -1);
    yv[i(k, g)] = -1;
    yn[i(k, g)] = -1;
  }
  // The full-timers' spread of worked minutes.
  int yayilim() const {
    if (tamZamanli.size() < 2) return 0;
    int enAz = dakika[static_cast<std::size_t>(tamZamanli[0])], enCok = enAz;
    for (int k : tamZamanli) {
      enAz = std::min(enAz, dakika[static_cast<std::size_t>(k)]);
      enCok = std::max(enCok, dakika[static_cast<std::size_t>(k)]);
    }
    return enCok - enAz;
  }
  bool yayilimTamam() const { return yayilim() <= yayilimSiniri; }
  // Keeps the month aside when it is better than the best so far: fewer open places, or as many
  // with the full-timers' hours closer together (an open place outweighs any spread of hours).
  int enIyiYayilim = 0;
  void enIyiyiTut() {
    if (eksik() > enIyiEksik || (eksik() == enIyiEksik && yayilim() >= enIyiYayilim)) return;
    enIyiEksik = eksik();
    enIyiYayilim = yayilim();
    enIyiV = yv;
    enIyiN = yn;
  }
  // Brings the month back to (v, n), person-day by person-day.
  void geriYukle(const std::vector<int>& v, const std::vector<int>& n) {
    for (int k = 0; k < P; ++k)
      for (int x = 0; x < D; ++x) {
        const std::size_t y = i(k, x);
        if (yv[y] == v[y] && yn[y] == n[y]) continue;
        if (yv[y] >= 0) kaldir(k, x);
        if (v[y] >= 0) ata(k, x, n[y], v[y]);
      }
  }
  // The month's counts per person as the month holds them now (kept work included); the spread
  // as it stands. The search then goes where fewer open places are, whatever the spread.
  void yayilimBaslat(const std::map<std::string, KisiOzeti>& ozet) {
    for (int k = 0; k < P; ++k) {
      const std::size_t uk = static_cast<std::size_t>(k);
      const auto it = ozet.find(K.kisi(k).id);
      const KisiOzeti o = it == ozet.end() ? KisiOzeti{} : it->second;
      dakika[uk] = o.dakika;
      gece[uk] = o.gece;
      haftaSonu[uk] = o.haftaSonu;
      tatil[uk] = o.tatil;
    }
    tamZamanli.clear();
    for (int k = 0; k < P; ++k) {
      if (K.haftalikSaat(k) >= 0 || K.haftalikGun(k) >= 0) continue;
      bool serbest = true;
      for (int g = 0; g < D && serbest; ++g) serbest = K.musait(k, g);
      if (serbest) tamZamanli.push_back(k);
    }
    dengeSiniri = yayilim();
    yayilimSiniri = std::numeric_limits<int>::max();
    enIyiEksik = eksik();
    enIyiYayilim = dengeSiniri;
    enIyiV = yv;
    enIyiN = yn;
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
      if (!yayilimTamam()) {
        kaldir(k, g);
        continue;
      }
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

  // zincir, taken back when its moves leave the full-timers' spread over the limit.
  std::vector<int> oncekiV, oncekiN;
  bool dengeliZincir(int g, int n, int v, int derinlik) {
    oncekiV = yv;
    oncekiN = yn;
    if (!zincir(g, n, v, derinlik)) return false;
    if (yayilimTamam()) {
      enIyiyiTut();
      return true;
    }
    geriYukle(oncekiV, oncekiN);
    return false;
  }

  // Rounds over the open places, deeper chains only when the shallow ones find nothing.
  bool doldur(int eksikSayisi, int enDerin = 3) {
    bool degisti = false;
    int derinlik = 0;
    while (!dur && derinlik <= enDerin && eksikSayisi > sec.altSinir) {
      bool buTur = false;
      for (int g = 0; g < D && !dur; ++g)
        for (int n = 0; n < N && !dur; ++n)
          for (int v = 0; v < S && !dur; ++v)
            while (!dur && acik(g, n, v) > 0 && eksikSayisi > sec.altSinir &&
                   dengeliZincir(g, n, v, derinlik)) {
              buTur = true;
              --eksikSayisi;
            }
      degisti = degisti || buTur;
      derinlik = buTur && derinlik > 0 ? 0 : derinlik + 1;
    }
    return degisti;
  }

  // Where a holder of (g, n, v) could step to another open place of the same day: the place and
  // shift, or −1.
  std::pair<int, int> kayma(int j, int g, int n0, int v0) {
    if (gunEksik[static_cast<std::size_t>(g)] == 0) return {-1, -1};
    for (int v = 0; v < S; ++v) {
      if (acikSay[gv(g, v)] == 0) continue;
      int hedef = -1;
      for (int n : kisiNoktalari[static_cast<std::size_t>(j)])
        if ((n != n0 || v != v0) && acik(g, n, v) > 0) {
          hedef = n;
          break;
        }
      if (hedef >= 0 && (v == v0 || alabilir(j, g, v))) return {hedef, v};
    }
    return {-1, -1};
  }

  // uygun[(k × D + g) × S + v]: the rules let person k take shift v on day g beside the rest of
  // k's month (!engel), as of the last time k's near days changed. Kept while people are planned
  // again: a move reads it for everybody but the people it has changed so far (hamle), whose
  // figures it works out afresh; a kept move brings the rows of its people up to date.
  std::vector<char> uygun;
  std::vector<std::uint32_t> oynak;   // per person: the move that last changed them, 0: none
  std::uint32_t hamle = 1;            // the move under way
  bool onbellekte = false;            // the cache is in use
  std::vector<char> yenile, gorulen;  // per day: to work out again / seen, for one person
  std::size_t u(int k, int g, int v) const {
    return i(k, g) * static_cast<std::size_t>(S) + static_cast<std::size_t>(v);
  }
  void uygunHesapla() {
    uygun.assign(yv.size() * static_cast<std::size_t>(S), 0);
    oynak.assign(static_cast<std::size_t>(P), 0);
    hamle = 1;
    for (int k = 0; k < P && !dur; ++k)
      for (int g = 0; g < D; ++g)
        for (int v = 0; v < S; ++v) uygun[u(k, g, v)] = engel(k, g, v) ? 0 : 1;
  }
  // !engel(k, g, v), from the cache when it holds k.
  bool alabilir(int k, int g, int v) {
    if (!onbellekte || oynak[static_cast<std::size_t>(k)] == hamle) return !engel(k, g, v);
    return uygun[u(k, g, v)] != 0;
  }
  // After a kept move: the rows of the people it changed, on the days near a changed shift (the
  // rules look six days each way at most).
  void uygunYenile(std::size_t boy) {
    yenile.assign(static_cast<std::size_t>(D), 0);
    gorulen.assign(static_cast<std::size_t>(D), 0);
    for (std::size_t x = boy; x < gunluk.size(); ++x) {
      const int k = gunluk[x].k;
      if (oynak[static_cast<std::size_t>(k)] != hamle) continue;  // done already
      std::fill(yenile.begin(), yenile.end(), 0);
      std::fill(gorulen.begin(), gorulen.end(), 0);
      for (std::size_t y = x; y < gunluk.size(); ++y) {
        const Degisim& d = gunluk[y];
        // The first change of a day holds the shift the cache was worked out with.
        if (d.k != k || gorulen[static_cast<std::size_t>(d.g)]) continue;
        gorulen[static_cast<std::size_t>(d.g)] = 1;
        if (d.v == yv[i(k, d.g)]) continue;
        for (int g = std::max(0, d.g - 6); g <= std::min(D - 1, d.g + 6); ++g)
          yenile[static_cast<std::size_t>(g)] = 1;
      }
      oynak[static_cast<std::size_t>(k)] = 0;
      for (int g = 0; g < D; ++g)
        if (yenile[static_cast<std::size_t>(g)])
          for (int v = 0; v < S; ++v) uygun[u(k, g, v)] = engel(k, g, v) ? 0 : 1;
    }
  }

  // tasinir[yer(g, n, v)]: one of the place's holders can step aside to another open place of
  // the day, so somebody else can take theirs.
  std::vector<char> tasinir;
  std::vector<char> tasinirVar;                // (day, shift): tasinir holds for some post
  std::vector<std::vector<int>> acikNoktalar;  // per shift: the day's posts with a place open
  void tasinirHesapla(int g) {
    std::fill(tasinir.begin() + static_cast<std::ptrdiff_t>(yer(g, 0, 0)),
              tasinir.begin() + static_cast<std::ptrdiff_t>(yer(g, 0, 0)) + N * S, 0);
    for (int v = 0; v < S; ++v) tasinirVar[gv(g, v)] = 0;
    if (gunEksik[static_cast<std::size_t>(g)] == 0) return;
    acikNoktalar.resize(static_cast<std::size_t>(S));
    for (int v = 0; v < S; ++v) {
      auto& a = acikNoktalar[static_cast<std::size_t>(v)];
      a.clear();
      if (acikSay[gv(g, v)] == 0) continue;
      for (int n = 0; n < N; ++n)
        if (acik(g, n, v) > 0) a.push_back(n);
    }
    // The same as kayma(j, g, n0, v0) >= 0 for each holder j, with the open posts listed once.
    for (int j = 0; j < P && !dur; ++j) {
      const int v0 = yv[i(j, g)];
      if (v0 < 0) continue;
      const int n0 = yn[i(j, g)];
      char& t = tasinir[yer(g, n0, v0)];
      if (t) continue;
      say();
      const char* jIzin = &izin[static_cast<std::size_t>(j) * static_cast<std::size_t>(N)];
      for (int v = 0; v < S && !t; ++v) {
        bool hedef = false;
        for (int n : acikNoktalar[static_cast<std::size_t>(v)])
          if ((n != n0 || v != v0) && jIzin[n]) {
            hedef = true;
            break;
          }
        if (hedef && (v == v0 || alabilir(j, g, v))) t = 1;
      }
      if (t) tasinirVar[gv(g, v0)] = 1;
    }
  }

  // A fixed pseudo-random tie-break in [0, 4) for (round, person, day, shift): wide enough to
  // choose a place whose holder steps aside (999) over an open one (1000) now and then.
  static double karisik(std::uint32_t tur, int k, int g, int v) {
    std::uint32_t h = tur * 2654435761u ^ static_cast<std::uint32_t>((k * 64 + g) * 8 + v) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<double>(h % 1000) / 250.0;
  }

  // Changes of one move, to take back: person, day, post and shift before.
  struct Degisim {
    int k, g, n, v;
  };
  std::vector<Degisim> gunluk;
  void degistir(int k, int g, int n, int v) {
    if (onbellekte) oynak[static_cast<std::size_t>(k)] = hamle;
    gunluk.push_back({k, g, yn[i(k, g)], yv[i(k, g)]});
    if (yv[i(k, g)] >= 0) kaldir(k, g);
    if (v >= 0) ata(k, g, n, v);
  }
  void geriAl(std::size_t boy) {
    while (gunluk.size() > boy) {
      const Degisim d = gunluk.back();
      gunluk.pop_back();
      if (yv[i(d.k, d.g)] >= 0) kaldir(d.k, d.g);
      if (d.v >= 0) ata(d.k, d.g, d.n, d.v);
    }
  }
  // A free person other than k who may take (g, n, v) as things stand; −1: nobody.
  int yedek(int k, int g, int n, int v) {
    int bakilan = 0, bulunan = -1;
    for (int m : noktaAdaylari[static_cast<std::size_t>(n)]) {
      ++bakilan;
      if (m != k && yv[i(m, g)] < 0 && alabilir(m, g, v)) {
        bulunan = m;
        break;
      }
    }
    say(1 + bakilan / 16);
    return bulunan;
  }

  // A holder of (g, n, v) who may take k's old place (g, n0, v0) of the same day instead, so that
  // k takes theirs: shifts of different lengths change hands (a part-timer's long shift for a
  // full-timer's short one frees the part-timer's weekly hours for another place). −1: nobody.
  int takasci(int k, int g, int n, int v, int n0, int v0) {
    say();
    for (int j : sahip[yer(g, n, v)])
      if (j != k &&
          izin[static_cast<std::size_t>(j) * static_cast<std::size_t>(N) +
               static_cast<std::size_t>(n0)] &&
          alabilir(j, g, v0))
        return j;
    return -1;
  }

  // Plans person k's whole month again around everybody else's work (dynamic programme over the
  // days, kisi_plani.h). A shift is worth a place when it fills an open one, or one whose holder
  // steps aside to an open place of the same day; a day k gives up is worth a place when a free
  // person can take k's old place. The move is kept only when the month ends with fewer open
  // places, the rules allow every changed shift and the full-timers' spread of worked hours stays
  // within its limit; otherwise everything goes back.
  bool kisiyiPlanla(int k, const KisiPlanlayici& plan, std::vector<double>& deger,
                    std::vector<int>& secim, std::uint32_t karistir, std::vector<char>& gun) {
    const std::size_t S_ = static_cast<std::size_t>(S), D_ = static_cast<std::size_t>(D);
    const auto bas = static_cast<std::ptrdiff_t>(i(k, 0));
    const std::vector<int> eskiV(yv.begin() + bas,
                                 yv.begin() + bas + static_cast<std::ptrdiff_t>(D_));
    const std::vector<int> eskiN(yn.begin() + bas,
                                 yn.begin() + bas + static_cast<std::ptrdiff_t>(D_));
    const int eksikOnce = eksik();
    const std::size_t boy = gunluk.size();
    for (int g = 0; g < D; ++g)
      if (eskiV[static_cast<std::size_t>(g)] >= 0) degistir(k, g, -1, -1);
    const auto& noktalar = kisiNoktalari[static_cast<std::size_t>(k)];
    // The post k takes for shift v on day g: the old one when still open, else the first open.
    auto noktaSec = [&](int g, int v) {
      const int eski =
          eskiV[static_cast<std::size_t>(g)] == v ? eskiN[static_cast<std::size_t>(g)] : -1;
      if (eski >= 0 && acik(g, eski, v) > 0) return eski;
      if (acikSay[gv(g, v)] == 0) return -1;
      for (int n : noktalar)
        if (acik(g, n, v) > 0) return n;
      return -1;
    };
    for (int g = 0; g < D; ++g) {
      const int v0 = eskiV[static_cast<std::size_t>(g)];
      const bool yerineVar = v0 >= 0 && yedek(k, g, eskiN[static_cast<std::size_t>(g)], v0) >= 0;
      for (int v = 0; v < S; ++v) {
        double& d = deger[static_cast<std::size_t>(g) * S_ + static_cast<std::size_t>(v)];
        d = -std::numeric_limits<double>::infinity();
        if (!plan.acik(k, g, v)) continue;
        if (noktaSec(g, v) >= 0) {
          d = 1000.0;
        } else {
          if (tasinirVar[gv(g, v)])
            for (int n : noktalar)
              if (tasinir[yer(g, n, v)]) {
                d = 999.0;
                break;
              }
          // Exchanged with a holder who takes k's old place: worth keeping the old shift.
          if (d < 999.0 && v0 >= 0 &&
              vardiyaDak[static_cast<std::size_t>(v)] != vardiyaDak[static_cast<std::size_t>(v0)])
            for (int n : noktalar)
              if (dolu[yer(g, n, v)] > 0 &&
                  takasci(k, g, n, v, eskiN[static_cast<std::size_t>(g)], v0) >= 0) {
                d = 1000.0;
                break;
              }
        }
        // Keeping the old shift is a little better than changing it for nothing.
        if (v == v0) d = yerineVar ? 1.0 : d + 1.0;
        if (karistir) d += karisik(karistir, k, g, v);
      }
    }
    long long is = 0;
    plan.enIyi(k, deger.data(), secim.data(), is);
    say(is / 8 + 1);
    bool al = true;
    for (int g = 0; g < D && al; ++g) {
      const int v = secim[static_cast<std::size_t>(g)];
      if (v < 0) continue;
      if (const int n = noktaSec(g, v); n >= 0) {
        degistir(k, g, n, v);
        continue;
      }
      al = false;
      for (int n : noktalar) {
        if (!tasinir[yer(g, n, v)] || dolu[yer(g, n, v)] == 0) continue;
        for (int j : noktaAdaylari[static_cast<std::size_t>(n)]) {
          if (j == k || yv[i(j, g)] != v || yn[i(j, g)] != n) continue;
          const auto [hn, hv] = kayma(j, g, n, v);
          if (hn < 0) continue;
          degistir(j, g, hn, hv);
          degistir(k, g, n, v);
          al = true;
          break;
        }
        if (al) break;
      }
      // Or a holder of a shift of another length takes k's old place.
      const int v0 = eskiV[static_cast<std::size_t>(g)], n0 = eskiN[static_cast<std::size_t>(g)];
      if (al || v0 < 0 || acik(g, n0, v0) == 0 ||
          vardiyaDak[static_cast<std::size_t>(v)] == vardiyaDak[static_cast<std::size_t>(v0)])
        continue;
      for (int n : noktalar) {
        if (dolu[yer(g, n, v)] == 0) continue;
        if (const int j = takasci(k, g, n, v, n0, v0); j >= 0) {
          degistir(j, g, n0, v0);
          degistir(k, g, n, v);
          al = true;
          break;
        }
      }
    }
    // Free people take the places k left.
    for (int g = 0; g < D && al; ++g) {
      const int v0 = eskiV[static_cast<std::size_t>(g)], n0 = eskiN[static_cast<std::size_t>(g)];
      if (v0 < 0 || acik(g, n0, v0) == 0) continue;
      if (const int m = yedek(k, g, n0, v0); m >= 0) degistir(m, g, n0, v0);
    }
    al = al && (eksik() < eksikOnce || (karistir && eksik() == eksikOnce)) && yayilimTamam();
    for (std::size_t x = boy; x < gunluk.size() && al; ++x) {
      const Degisim& d = gunluk[x];
      if (const int v = yv[i(d.k, d.g)]; v >= 0) al = !engel(d.k, d.g, v);
    }
    std::fill(gun.begin(), gun.end(), 0);
    bool degisti = false;
    for (std::size_t x = boy; x < gunluk.size(); ++x) {
      const Degisim& d = gunluk[x];
      if (yv[i(d.k, d.g)] != d.v || yn[i(d.k, d.g)] != d.n) {
        gun[static_cast<std::size_t>(d.g)] = 1;
        degisti = true;
      }
    }
    if (!al) geriAl(boy);
    if (al && onbellekte) uygunYenile(boy);
    gunluk.resize(std::min(gunluk.size(), boy));
    return al && degisti;
  }

  // One round of kisiyiPlanla over the staff; true when it filled any place.
  bool kisileriPlanla(const KisiPlanlayici& plan, std::uint32_t karistir = 0) {
    std::vector<double> deger(static_cast<std::size_t>(D) * static_cast<std::size_t>(S));
    std::vector<int> secim(static_cast<std::size_t>(D));
    bool degisti = false;
    tasinir.assign(dolu.size(), 0);
    tasinirVar.assign(static_cast<std::size_t>(D) * static_cast<std::size_t>(S), 0);
    uygunHesapla();
    onbellekte = true;
    for (int g = 0; g < D; ++g) tasinirHesapla(g);
    std::vector<char> gun(static_cast<std::size_t>(D));
    // The staff in order, or in a fixed shuffled order for each round that walks the ties.
    std::vector<int> sira(static_cast<std::size_t>(P));
    for (int k = 0; k < P; ++k) sira[static_cast<std::size_t>(k)] = k;
    if (karistir) {
      std::uint64_t h = karistir;
      for (std::size_t x = sira.size(); x > 1; --x) {
        h += 0x9e3779b97f4a7c15ull;  // splitmix64
        std::uint64_t z = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        std::swap(sira[x - 1], sira[static_cast<std::size_t>(z % x)]);
      }
    }
    for (int k : sira) {
      if (dur || eksik() <= sec.altSinir) break;
      ++hamle;
      if (!kisiyiPlanla(k, plan, deger, secim, karistir, gun)) continue;
      degisti = true;
      enIyiyiTut();
      // The days the move touched: their places' holders may step elsewhere now.
      for (int g = 0; g < D; ++g)
        if (gun[static_cast<std::size_t>(g)]) tasinirHesapla(g);
    }
    onbellekte = false;
    return degisti;
  }

  // Evening at the count reached: people who could stand in for each other (denkGruplari) hand
  // over or exchange shifts so that their worked hours, nights, weekend and holiday shifts come
  // closer. A move is kept when the group's sum of squares (hours, 4 × nights, 3 × weekend and
  // 4 × holiday shifts, the attempt score's weights) gets lower and the full-timers' spread of
  // hours does not grow. Every move hands places over as they are: the count stays.
  std::vector<std::vector<int>> gruplar;
  static constexpr std::array<double, 4> kAgirlik = {1.0, 4.0, 3.0, 4.0};
  std::array<double, 4> degerler(int k) const {
    const std::size_t uk = static_cast<std::size_t>(k);
    return {dakika[uk] / 60.0, static_cast<double>(gece[uk]), static_cast<double>(haftaSonu[uk]),
            static_cast<double>(tatil[uk])};
  }
  // The change of the sum of squares when a and b go from (a0, b0) to their values now.
  double kareFarki(int a, int b, const std::array<double, 4>& a0,
                   const std::array<double, 4>& b0) const {
    const auto a1 = degerler(a), b1 = degerler(b);
    double t = 0;
    for (std::size_t c = 0; c < 4; ++c)
      t += kAgirlik[c] * (a1[c] * a1[c] + b1[c] * b1[c] - a0[c] * a0[c] - b0[c] * b0[c]);
    return t;
  }
  bool izinli(int k, int n) const {
    return izin[static_cast<std::size_t>(k) * static_cast<std::size_t>(N) +
                static_cast<std::size_t>(n)] != 0;
  }
  // The spread of each count within the group.
  std::array<double, 4> araliklar(const std::vector<int>& grup) const {
    std::array<double, 4> enAz{}, enCok{};
    bool ilk = true;
    for (int k : grup) {
      const auto x = degerler(k);
      for (std::size_t c = 0; c < 4; ++c) {
        enAz[c] = ilk ? x[c] : std::min(enAz[c], x[c]);
        enCok[c] = ilk ? x[c] : std::max(enCok[c], x[c]);
      }
      ilk = false;
    }
    for (std::size_t c = 0; c < 4; ++c) enCok[c] -= enAz[c];
    return enCok;
  }
  // Tries the moves between a and b of the group; true when one was kept: the group's sum of
  // squares drops, none of its spreads grows, nor the full-timers' spread of hours.
  bool ciftiDengele(const std::vector<int>& grup, int a, int b) {
    const auto a0 = degerler(a), b0 = degerler(b);
    const auto aralik0 = araliklar(grup);
    const int yay0 = yayilim();
    auto tut = [&]() {
      if (kareFarki(a, b, a0, b0) >= -1e-9 || yayilim() > yay0) return false;
      const auto aralik = araliklar(grup);
      for (std::size_t c = 0; c < 4; ++c)
        if (aralik[c] > aralik0[c] + 1e-9) return false;
      return true;
    };
    for (int g = 0; g < D && !dur; ++g) {
      const int va = yv[i(a, g)], na = yn[i(a, g)], vb = yv[i(b, g)], nb = yn[i(b, g)];
      if (va >= 0 && vb < 0 && bosta(b, g) && izinli(b, na)) {
        // a hands the day's shift to b.
        say();
        kaldir(a, g);
        ata(b, g, na, va);
        if (tut() && !engel(b, g, va)) return true;
        kaldir(b, g);
        ata(a, g, na, va);
      } else if (va >= 0 && vb >= 0 && va != vb && izinli(a, nb) && izinli(b, na)) {
        // a and b exchange the day's shifts.
        say();
        kaldir(a, g);
        kaldir(b, g);
        ata(a, g, nb, vb);
        ata(b, g, na, va);
        if (tut() && !engel(a, g, vb) && !engel(b, g, va)) return true;
        kaldir(a, g);
        kaldir(b, g);
        ata(a, g, na, va);
        ata(b, g, nb, vb);
      }
    }
    // a gives day g1 to b and takes b's day g2.
    for (int g1 = 0; g1 < D && !dur; ++g1) {
      const int va = yv[i(a, g1)], na = yn[i(a, g1)];
      if (va < 0 || !bosta(b, g1) || !izinli(b, na)) continue;
      for (int g2 = 0; g2 < D && !dur; ++g2) {
        const int vb = yv[i(b, g2)], nb = yn[i(b, g2)];
        if (g2 == g1 || vb < 0 || !bosta(a, g2) || !izinli(a, nb)) continue;
        say();
        kaldir(a, g1);
        kaldir(b, g2);
        ata(b, g1, na, va);
        ata(a, g2, nb, vb);
        if (tut() && !engel(a, g2, vb) && !engel(b, g1, va)) return true;
        kaldir(b, g1);
        kaldir(a, g2);
        ata(a, g1, na, va);
        ata(b, g2, nb, vb);
      }
    }
    return false;
  }
  // The people of a group at either end of some count: the candidates to even out.
  std::vector<int> uclar(const std::vector<int>& grup, bool ust) const {
    constexpr std::size_t kKac = 3;
    std::vector<int> secilen;
    std::vector<int> sira = grup;
    for (std::size_t c = 0; c < 4; ++c) {
      std::stable_sort(sira.begin(), sira.end(), [&](int x, int y) {
        const double dx = degerler(x)[c], dy = degerler(y)[c];
        return ust ? dx > dy : dx < dy;
      });
      for (std::size_t j = 0; j < std::min(kKac, sira.size()); ++j)
        if (std::find(secilen.begin(), secilen.end(), sira[j]) == secilen.end())
          secilen.push_back(sira[j]);
    }
    return secilen;
  }
  bool dengele() {
    bool degisti = false;
    for (int tur = 0; tur < 200 && !dur; ++tur) {
      bool buTur = false;
      for (const auto& grup : gruplar) {
        if (dur) break;
        const std::vector<int> ust = uclar(grup, true), alt = uclar(grup, false);
        for (int a : ust)
          for (int b : alt)
            if (!dur && a != b && ciftiDengele(grup, a, b)) buTur = true;
      }
      degisti = degisti || buTur;
      if (!buTur) break;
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
            if (!yayilimTamam()) {
              kaldir(b, g);
              continue;
            }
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

AdaletYayilimi adaletYayilimi(const Isletme& isletme, const AyKurallari& kurallar,
                              const Cizelge& cizelge) {
  const auto ozet = kisiOzetleri(isletme, cizelge);
  AdaletYayilimi y;
  for (const auto& grup : denkGruplari(kurallar)) {
    std::array<int, 4> enAz{}, enCok{};
    bool ilk = true;
    for (int k : grup) {
      const auto it = ozet.find(kurallar.kisi(k).id);
      const KisiOzeti o = it == ozet.end() ? KisiOzeti{} : it->second;
      const std::array<int, 4> x = {o.dakika, o.gece, o.haftaSonu, o.tatil};
      for (std::size_t c = 0; c < 4; ++c) {
        enAz[c] = ilk ? x[c] : std::min(enAz[c], x[c]);
        enCok[c] = ilk ? x[c] : std::max(enCok[c], x[c]);
      }
      ilk = false;
    }
    y.dakika = std::max(y.dakika, enCok[0] - enAz[0]);
    y.gece = std::max(y.gece, enCok[1] - enAz[1]);
    y.haftaSonu = std::max(y.haftaSonu, enCok[2] - enAz[2]);
    y.tatil = std::max(y.tatil, enCok[3] - enAz[3]);
  }
  return y;
}

bool enAzKanitli(const DagitimSonucu& sonuc) {
  return sonuc.eksikSayisi() == 0 || (sonuc.altSinir && sonuc.eksikSayisi() <= *sonuc.altSinir);
}

std::int64_t varsayilanAdimSiniri(const AyKurallari& kurallar) {
  // About twenty million steps a second: a 300-person month gets a second and a half, a 30-person
  // one a tenth or two.
  return std::max<std::int64_t>(1000000, std::int64_t{90000} * kurallar.kisiSayisi());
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
  r.yayilimIlk = r.yayilimSon = adaletYayilimi(isletme, K, sonuc.cizelge);
  r.enAz = iyilestirme.altSinir > 0 && r.eksikSon <= iyilestirme.altSinir;
  if (r.eksikIlk == 0) return r;
  Arama a(K, iyilestirme);
  // Most of the budget fills places; the evening at the count reached has a share of its own.
  a.sinir = iyilestirme.adimSiniri > 0 ? iyilestirme.adimSiniri : varsayilanAdimSiniri(K);
  const std::int64_t aksamButcesi = std::max<std::int64_t>(200000, a.sinir / 8);
  a.butce = a.sinir + aksamButcesi;

  // The new work of the month: not hand-made, on a day the distribution fills, for a person with
  // no kept work that day. Everything else stays exactly as it is.
  const std::vector<char> yeni =
      yeniIsleriOku(K, sonuc.cizelge, a.yv, [&](int k, int g, int n, int v) { a.ata(k, g, n, v); });
  const std::vector<int> ilkV = a.yv, ilkN = a.yn;
  a.yayilimBaslat(kisiOzetleri(isletme, sonuc.cizelge));
  // The open places the way the distribution counted them; a month whose count differs (edited
  // since) is left alone.
  if (a.eksik() != r.eksikIlk) return r;

  // People planned again one at a time over the whole month (kisiyiPlanla). When a round fills
  // nothing, a round that also takes moves leaving the count as it is, with the ties broken and
  // the staff taken in a fixed pseudo-random order, walks the schedule somewhere else for the next
  // round to improve.
  // Then chains of moves on single days with what is left of the budget.
  if (iyilestirme.iptal && iyilestirme.iptal->load(std::memory_order_relaxed))
    a.iptal = a.dur = true;
  if (!a.dur && a.eksik() > iyilestirme.altSinir) {
    const KisiPlanlayici plan(K, true);
    a.say(std::int64_t{a.P} * a.D * a.S * (2 * a.S + 1));
    for (std::uint32_t tur = 1; tur <= 1000 && !a.dur && a.eksik() > iyilestirme.altSinir; ++tur)
      if (!a.kisileriPlanla(plan)) a.kisileriPlanla(plan, tur);
  }
  a.doldur(a.eksik());
  // The best month found (fewest open places, then the full-timers' hours closest); at that count,
  // with a budget of its own, the score lowered without widening the full-timers' spread, then
  // the evening, which widens no spread of a group.
  if (a.eksik() > a.enIyiEksik || (a.eksik() == a.enIyiEksik && a.yayilim() > a.enIyiYayilim))
    a.geriYukle(a.enIyiV, a.enIyiN);
  if (!a.iptal) {
    a.dur = false;
    a.sinir = a.adim + aksamButcesi;
  }
  a.yayilimSiniri = a.yayilim();
  if (!a.dur) a.skoruDusur();
  a.gruplar = denkGruplari(K);
  a.gruplar.push_back(a.tamZamanli);
  if (!a.dur) a.dengele();
  r.iptalEdildi = a.iptal;
  r.adim = a.adim;
  if (iyilestirme.ilerleme) iyilestirme.ilerleme(1.0);
  if (a.yv == ilkV && a.yn == ilkN) return r;

  yeniIsleriYaz(isletme, K, yeni, a.yv, a.yn, sonuc.cizelge);

  sonuc.eksikler.clear();
  for (int g = 0; g < a.D; ++g)
    for (int n = 0; n < a.N; ++n)
      for (int v = 0; v < a.S; ++v)
        if (const int e = a.acik(g, n, v); e > 0)
          sonuc.eksikler.push_back({e, K.gunYazisi(g),
                                    isletme.noktalar[static_cast<std::size_t>(n)].id,
                                    isletme.vardiyalar[static_cast<std::size_t>(v)].id});
  r.eksikSon = sonuc.eksikSayisi();
  r.enAz = iyilestirme.altSinir > 0 && r.eksikSon <= iyilestirme.altSinir;
  r.yayilimSon = adaletYayilimi(isletme, K, sonuc.cizelge);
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
