#include "kisi_plani.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "is_kurallari.h"

namespace pilta {
namespace {

constexpr double kYok = -std::numeric_limits<double>::infinity();
constexpr int kSeri = kanun::enCokArdisikGun;  // most days in a row

std::size_t z(int x) { return static_cast<std::size_t>(x); }

}  // namespace

KisiPlanlayici::KisiPlanlayici(const AyKurallari& K, bool kesin) {
  const int P = K.kisiSayisi();
  D_ = K.gunSayisi();
  S_ = K.vardiyaSayisi();
  const std::size_t PD = z(P) * z(D_), S = z(S_);
  acik_.assign(PD * S, 0);
  uyum1_.assign(PD * S * S, 1);
  uyum2_.assign(PD * S * S, 1);
  sabit_.assign(PD, 0);
  onceSeri_.assign(z(P), 0);
  sonraSeri_.assign(z(P), 0);
  haftaTavan_.assign(z(P), 7);
  dakTavan_.assign(z(P), -1);
  haftaNo_.assign(z(D_), 0);
  for (int g = 1; g < D_; ++g) haftaNo_[z(g)] = haftaNo_[z(g - 1)] + (K.haftaGunu(g) == 0 ? 1 : 0);
  int enAzDak = std::numeric_limits<int>::max(), enCokDak = 0;
  for (int v = 0; v < S_; ++v) {
    enAzDak = std::min(enAzDak, std::max(1, K.vardiyaDakikasi(v)));
    enCokDak = std::max(enCokDak, std::max(1, K.vardiyaDakikasi(v)));
  }
  // Weekly hours are planned exactly in units of the shifts' common divisor of worked minutes:
  // a part-timer may then take five four-hour shifts where two long ones fit the same hours.
  birim_ = 0;
  vardiyaBirim_.assign(S, 0);
  for (int v = 0; v < S_; ++v) birim_ = std::gcd(birim_, std::max(1, K.vardiyaDakikasi(v)));
  for (int v = 0; v < S_; ++v) vardiyaBirim_[z(v)] = std::max(1, K.vardiyaDakikasi(v)) / birim_;
  std::vector<int> yeni(z(D_), -1);
  for (int k = 0; k < P; ++k) {
    const std::size_t kb = z(k) * z(D_);
    for (int g = 0; g < D_; ++g) {
      sabit_[kb + z(g)] = K.sabitVar(k, g) ? 1 : 0;
      if (!K.doldurulur(g)) continue;
      for (int v = 0; v < S_; ++v)
        acik_[(kb + z(g)) * S + z(v)] = K.engel(k, yeni.data(), g, v) ? 0 : 1;
    }
    // Pairs of near days, each allowed alone: whatever forbids them together (rest, and the runs
    // and weekly limits the kept work leaves room for) holds for every plan.
    for (int g = 0; g < D_; ++g)
      for (int a = 0; a < S_; ++a) {
        if (!acik(k, g, a)) continue;
        yeni[z(g)] = a;
        for (int d = 1; d <= 2 && g + d < D_; ++d)
          for (int b = 0; b < S_; ++b) {
            if (!acik(k, g + d, b) || !K.engel(k, yeni.data(), g + d, b)) continue;
            (d == 1 ? uyum1_ : uyum2_)[((kb + z(g)) * S + z(a)) * S + z(b)] = 0;
            if (d == 2) ikiGun_ = true;
          }
        yeni[z(g)] = -1;
      }
    const int hg = K.haftalikGun(k), hs = K.haftalikSaat(k);
    int tavan = 7;
    if (hg >= 0) tavan = std::min(tavan, hg);
    bool sabitVar = false;
    for (int g = 0; g < D_; ++g) sabitVar = sabitVar || sabit_[kb + z(g)];
    // Exact hours where the shifts differ in length, for a month with no kept work of the person
    // and a small enough week (the kept work's hours are not known here); otherwise as many of
    // the longest shifts as fit.
    if (kesin && hs >= 0 && !sabitVar && enAzDak != enCokDak && hs * 60 / birim_ <= kEnCokBirim)
      dakTavan_[z(k)] = std::max(0, hs * 60 / birim_);
    else if (hs >= 0)
      tavan = std::min(tavan, hs * 60 / (kesin ? enCokDak : enAzDak));
    haftaTavan_[z(k)] = std::max(0, tavan);
    if (!kesin || hg >= 0 || hs >= 0 || D_ < 14) continue;
    // Runs carried over from the months around: a full-timer working every day from the month's
    // first (or up to its last) day in one shift is stopped by the six-day rule after 6 − carried
    // days. Only clear cases are read; the pass checks every plan anyway.
    bool sabitYok = true;
    for (int g = 0; g < 7; ++g)
      sabitYok = sabitYok && !sabit_[kb + z(g)] && !sabit_[kb + z(D_ - 1 - g)];
    if (!sabitYok) continue;
    for (int yon = 0; yon < 2; ++yon) {
      const int ilk = yon == 0 ? 0 : D_ - 1, adim = yon == 0 ? 1 : -1;
      int v = 0;
      while (v < S_ && !(acik(k, ilk, v) &&
                         uyum1_[((kb + z(std::min(ilk, ilk + adim))) * S + z(v)) * S + z(v)]))
        ++v;
      if (v == S_) continue;
      for (int j = 0; j < 7; ++j) {
        const int g = ilk + adim * j;
        if (!acik(k, g, v)) break;
        if (K.engel(k, yeni.data(), g, v)) {
          (yon == 0 ? onceSeri_ : sonraSeri_)[z(k)] = kSeri - j;
          break;
        }
        yeni[z(g)] = v;
      }
      std::fill(yeni.begin(), yeni.end(), -1);
    }
  }
}

double KisiPlanlayici::enIyi(int k, const double* deger, int* secim, long long& is) const {
  // State: shift of the day before (0 off, 1…S a new shift, S + 1 kept work), the same for two
  // days before when that matters, days in a row, days in this calendar week.
  // A cap of kSeri or more days a calendar week never binds: a week is seven days in a row, and
  // no run is longer than kSeri. The week then needs no place in the state.
  // With exact weekly hours the week's place is (days, units of minutes): H = W × M.
  const int M = dakTavan_[z(k)] >= 0 ? dakTavan_[z(k)] + 1 : 1;
  const bool gunSayilir = haftaTavan_[z(k)] < kSeri;
  const int Q = S_ + 2, Q2 = ikiGun_ ? Q : 1, W = gunSayilir ? haftaTavan_[z(k)] + 1 : 1;
  const int H = W * M;
  const int durum = Q * Q2 * (kSeri + 1) * H;
  auto kod = [&](int p1, int p2, int seri, int hafta) {
    return ((p1 * Q2 + p2) * (kSeri + 1) + seri) * H + hafta;
  };
  const std::size_t kb = z(k) * z(D_), S = z(S_);
  deger_.assign(z(durum) * z(D_ + 1), kYok);
  geri_.assign(z(durum) * z(D_ + 1), -1);
  const int ilkSeri = std::min(kSeri, onceSeri_[z(k)]);
  deger_[z(kod(0, 0, ilkSeri, 0))] = 0;
  // The states reached on the day, in index order (ties go to the lowest, as over all states).
  ulasilan_.assign(1, kod(0, 0, ilkSeri, 0));
  for (int g = 0; g < D_; ++g) {
    const double* simdi = &deger_[z(g) * z(durum)];
    double* sonra = &deger_[z(g + 1) * z(durum)];
    int* geri = &geri_[z(g + 1) * z(durum)];
    const bool yeniHafta = g > 0 && haftaNo_[z(g)] != haftaNo_[z(g - 1)];
    const bool sabit = sabit_[kb + z(g)] != 0;
    sonraki_.clear();
    auto dene = [&](int hedef, double d, int kaynak, int c) {
      if (sonra[hedef] == kYok) sonraki_.push_back(hedef);
      if (d > sonra[hedef]) {
        sonra[hedef] = d;
        geri[hedef] = kaynak * Q + c;
      }
    };
    for (const int x : ulasilan_) {
      const double d0 = simdi[x];
      ++is;
      const int hafta = yeniHafta ? 0 : x % H;
      const int hGun = hafta / M, hDak = hafta % M;
      const int seri = (x / H) % (kSeri + 1);
      const int p2 = (x / H / (kSeri + 1)) % Q2, p1 = x / H / (kSeri + 1) / Q2;
      const int q2 = ikiGun_ ? p1 : 0;
      const int gunSonra = gunSayilir ? hGun + 1 : 0;
      if (sabit) {
        if (seri < kSeri && (!gunSayilir || hGun + 1 < W))
          dene(kod(S_ + 1, q2, seri + 1, gunSonra * M + hDak), d0, x, S_ + 1);
        continue;
      }
      dene(kod(0, q2, 0, hafta), d0, x, 0);
      if (seri >= kSeri || (gunSayilir && hGun + 1 >= W)) continue;
      for (int v = 0; v < S_; ++v) {
        if (!acik_[(kb + z(g)) * S + z(v)]) continue;
        const int dakSonra = M > 1 ? hDak + vardiyaBirim_[z(v)] : 0;
        if (dakSonra >= M) continue;
        const int haftaSonra = gunSonra * M + dakSonra;
        const double dv = deger[z(g) * S + z(v)];
        if (dv == kYok) continue;
        if (p1 >= 1 && p1 <= S_ && !uyum1_[((kb + z(g - 1)) * S + z(p1 - 1)) * S + z(v)]) continue;
        if (ikiGun_ && p2 >= 1 && p2 <= S_ && !uyum2_[((kb + z(g - 2)) * S + z(p2 - 1)) * S + z(v)])
          continue;
        dene(kod(v + 1, q2, seri + 1, haftaSonra), d0 + dv, x, v + 1);
      }
    }
    std::sort(sonraki_.begin(), sonraki_.end());
    ulasilan_.swap(sonraki_);
  }
  // The best end whose run still leaves room for the next month's first days.
  const double* son = &deger_[z(D_) * z(durum)];
  int enIyiX = -1;
  for (int x = 0; x < durum; ++x) {
    const int seri = (x / H) % (kSeri + 1);
    if (son[x] == kYok || seri + sonraSeri_[z(k)] > kSeri) continue;
    if (enIyiX < 0 || son[x] > son[enIyiX]) enIyiX = x;
  }
  for (int g = 0; g < D_; ++g) secim[g] = -1;
  if (enIyiX < 0) return kYok;
  const double toplam = son[enIyiX];
  for (int g = D_, x = enIyiX; g > 0; --g) {
    const int gk = geri_[z(g) * z(durum) + z(x)];
    const int c = gk % Q;
    secim[g - 1] = c >= 1 && c <= S_ ? c - 1 : -1;
    x = gk / Q;
  }
  return toplam;
}

}  // namespace pilta
