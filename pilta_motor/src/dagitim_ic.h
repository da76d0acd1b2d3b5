#pragma once
// The distribution's own parts, shared by its stages: the preparation (dagitim_hazirlik*.cpp),
// one attempt (dagitim_deneme.cpp), the score (dagitim_puan.cpp), the rules for passes over a
// finished month (dagitim_ay_kurallari.cpp) and the driver (dagitim.cpp). Not for use elsewhere.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dagitim.h"
#include "duzenler.h"
#include "is_kurallari.h"
#include "zaman.h"

namespace pilta {
namespace dagitim_ic {

using i64 = std::int64_t;

constexpr int kGunDakika = 1440;
constexpr int kHaftaSiniri = kanun::haftalikSinir;
constexpr i64 kCokOnce = -(i64{1} << 40);
constexpr i64 kCokSonra = i64{1} << 40;
constexpr int kBilinmeyen = -2;  // an id that names no shift or post of the business

// Every weight of the distribution's score, one row each. A candidate's score for a place (higher
// wins) adds the rows that apply to it; an attempt's score (lower wins) adds the penalty rows of
// the last group. The first ten rows are also exposed read-only (dagitimAgirliklari), and the
// bound that lets an attempt stop looking (enCokNoktaPuani) is computed from these rows.
struct Agirliklar {
  // --- a candidate's score for a place: the shift part (the same at every post), the post part
  double desenUyan = 60;    // rotation: the shift the rotation asks for that day
  double desenTatil = -45;  // rotation: the rotation asks for a day off
  double desenBaska = -20;  // rotation: it asks for another shift
  double saat = 3;          // per hour of work the person is behind their share by then
  double gece = 8;          // per night shift behind their share, on a night shift
  double haftaSonu = 6;     // per weekend day behind their share, on a weekend day
  double tatil = 10;        // per holiday behind their share, on a public holiday
  double anaNokta = 14;     // post part: the person's main post, when teams are kept
  double sonNokta = 5;      // post part: the post the person last worked at
  double ayniVardiya = 10;  // the shift the person last worked, when no pattern or preference
  double geceDonemi =
      -300;            // a night past the night rotation's weeks in a row (below an open place)
  double gurultu = 3;  // the largest random part of a score: breaks near-ties only
  double desenUyanHafif = 40;       // plain pattern: the shift the pattern asks for
  double desenTatilHafif = -25;     // plain pattern: the pattern asks for a day off
  double desenBaskaHafif = -12;     // plain pattern: it asks for another shift
  double sabitTatilGunu = -40;      // the person's fixed weekly day off
  double tatilGecmisi = -6;         // per holiday worked in earlier months above the staff average
  double uzunSeri = -10;            // five or more days in a row worked just before
  double tercihVardiyaUyan = 70;    // the person's preferred shift
  double tercihVardiyaBaska = -25;  // another shift than the preferred one
  double haftaAsimiSabit = -150;    // the week goes over 45 hours …
  double haftaAsimiSaat = -10;      // … and per hour over them
  double uzunGeceOnaysiz = -60;     // a night over 7.5 hours without the person's consent
  double dunkuVardiya = 3;          // the same shift as yesterday
  double anaNoktaEkipsiz = 4;       // post part: the person's main post, when teams are not kept
  // --- a candidate's post part with preferences (copy forward)
  double tercihYok = -30;         // no preference stored for the person that day
  double tercihUyan = 70;         // the preferred post and shift
  double tercihAyniVardiya = 35;  // the preferred shift at another post
  double tercihBaska = -15;       // another shift
  // --- a candidate's post part with "change little"
  double koruUyan = 80;         // the post and shift the person had that day
  double koruAyniVardiya = 45;  // the same shift at another post
  double koruBaska = 10;        // another shift, the person worked that day
  double koruIsiYokken = -60;   // the person had the day off but works elsewhere in the month
  // --- swapping posts of the same shift within a day (only the order of these counts)
  double takasAnaNokta = 2;  // the person's main post at the start of the day
  double takasSonNokta = 1;  // the post they last worked at
  double takasKoru = 3;      // the post and shift they had (change little)
  double takasTercih = 3;    // the preferred post and shift
  // --- an attempt's score: penalties, lower is better
  double eksik = 1000;        // per person missing from a place
  double haftaAsimi = 30;     // per week a person is taken over 45 hours
  double uzunGece = 15;       // per night over 7.5 hours without consent
  double desenSapmasi = 1;    // per day off the pattern or rotation
  double tercihSapmasi = 4;   // per day off the preferred post and shift
  double degisiklik = 3;      // per day changed from the month (change little)
  double saatFarki = 1;       // per hour away from the month's target
  double geceFarki = 4;       // per night shift away from the target
  double haftaSonuFarki = 3;  // per weekend day away from the target
  double tatilFarki = 4;      // per holiday away from the target
};
inline constexpr Agirliklar kAgirlik{};
inline constexpr int kAgirlikSayisi = 47;
static_assert(sizeof(Agirliklar) == kAgirlikSayisi * sizeof(double),
              "a row of Agirliklar is not a double");

// The most the post part of a candidate's score can add (noktaPuani): each part's best row that
// can apply. A candidate whose shift part plus this, plus the largest random part, stays below the
// best so far cannot win.
constexpr double enCokNoktaPuani(bool tercihVar, bool koruAcik, bool ekipModu) {
  const Agirliklar& a = kAgirlik;
  return (tercihVar ? std::max({a.tercihYok, a.tercihUyan, a.tercihAyniVardiya, a.tercihBaska})
                    : 0) +
         (koruAcik ? std::max({a.koruUyan, a.koruAyniVardiya, a.koruBaska, a.koruIsiYokken, 0.0})
                   : 0) +
         std::max(ekipModu ? a.anaNokta : a.anaNoktaEkipsiz, 0.0) + std::max(a.sonNokta, 0.0);
}

// One person's part of an attempt's score; the counts are the person's over the month.
inline double kisiCezasi(double haftaAsimi, double uzunGece, double desenSapmasi, bool tercihVar,
                         double degisiklik, double dakikaFarki, double geceFarki,
                         double haftaSonuFarki, double tatilFarki) {
  const Agirliklar& a = kAgirlik;
  return a.haftaAsimi * haftaAsimi + a.uzunGece * uzunGece +
         (tercihVar ? a.tercihSapmasi : a.desenSapmasi) * desenSapmasi + a.degisiklik * degisiklik +
         std::abs(dakikaFarki) * a.saatFarki / 60.0 + a.geceFarki * std::abs(geceFarki) +
         a.haftaSonuFarki * std::abs(haftaSonuFarki) + a.tatilFarki * std::abs(tatilFarki);
}

// Weeks run Monday to Sunday also before 2024, so the division rounds down.
inline int tabanBolum(i64 a, int b) {
  i64 q = a / b;
  if (a % b != 0 && a < 0) --q;
  return static_cast<int>(q);
}
inline int artiKalan(i64 a, int b) {
  i64 r = a % b;
  return static_cast<int>(r < 0 ? r + b : r);
}

inline bool ayAnahtariGecerli(std::string_view ay) {
  if (ay.size() != 7 || ay[4] != '-') return false;
  for (int i : {0, 1, 2, 3, 5, 6})
    if (ay[static_cast<std::size_t>(i)] < '0' || ay[static_cast<std::size_t>(i)] > '9')
      return false;
  const int ayNo = (ay[5] - '0') * 10 + (ay[6] - '0');
  return ayNo >= 1 && ayNo <= 12;
}

enum class Neden : std::uint8_t { yok, calisma, elle, izin, bosGun };

struct GunKaydi {
  int haftaGunu = 0;
  bool haftaSonu = false;
  int no = 0;
  Tarih tarih;
  bool tatil = false;
  std::string yazi;
};

struct VardiyaBilgisi {
  int bas = 0;
  int sure = 0;
  int calisma = 0;
  bool gece = false;
  bool uzunGece = false;  // night work over 7.5 hours (kanun::uzunGece)
  bool geceDegen = false;  // any minute inside 20:00–06:00: barred to those who may not work nights
};

struct Yer {
  int nokta;
  int vardiya;
  int kalan;
};

struct SabitIs {
  int kisi;
  int nokta;
  int vardiya;
};

struct YeniAtama {
  int gun;
  int nokta;
  int vardiya;
  int kisi;
};

struct IcEksik {
  int gun;
  int nokta;
  int vardiya;
  int eksik;
};

// A table of rows and columns in one block (person × day, person × post, day × post …), read and
// written by (row, column) with any index type.
template <class T>
class Tablo {
 public:
  void kur(std::size_t satirlar, std::size_t sutunlar, const T& deger) {
    sutun_ = sutunlar;
    v_.assign(satirlar * sutunlar, deger);
  }
  void doldur(const T& deger) { std::fill(v_.begin(), v_.end(), deger); }

  template <class I, class J>
  T& operator()(I satir, J sutun) {
    return v_[indeks(satir, sutun)];
  }
  template <class I, class J>
  const T& operator()(I satir, J sutun) const {
    return v_[indeks(satir, sutun)];
  }

 private:
  template <class I, class J>
  std::size_t indeks(I satir, J sutun) const {
    return static_cast<std::size_t>(satir) * sutun_ + static_cast<std::size_t>(sutun);
  }
  std::size_t sutun_ = 0;
  std::vector<T> v_;
};

// One person's running state inside one attempt.
struct Kisi {
  i64 sonBitis = kCokOnce;
  i64 seriBasi = kCokOnce;   // first start of the work since the last 24 hours of rest
  std::uint64_t gunler = 0;  // bit per day relative to the first day − 7
  std::array<int, 10> haftalar{};
  std::array<std::int16_t, 10> haftaGece{}, haftaDiger{};  // night and other shifts per week
  int dakika = 0, gece = 0, haftaSonu = 0, tatil = 0;
  int desenSapmasi = 0, uzunGece = 0, haftaAsimi = 0, degisiklik = 0;
  int sonNokta = -1, sonVardiya = -1, anaNokta = -1;
  int sonGun = -1000;
  int siraUzunlugu = 0;  // posts entered into the counts so far
};

// Everything that does not change between attempts.
struct Hazirlik {
  const Isletme* isletme = nullptr;
  std::string ay;
  int D = 0, P = 0, N = 0, S = 0;
  std::vector<GunKaydi> gunler;
  std::vector<const Personel*> kisiler;
  std::unordered_map<std::string, int> kisiSira, noktaSira, vardiyaSira;
  std::vector<VardiyaBilgisi> vardiya;
  bool uzunGeceTuru = false;
  int geceDonemiSiniri = 1;  // night weeks in a row before day or evening shifts

  // Existing month split by what happens to it.
  std::vector<const Atama*> korunanlar, elleBoslar, digerKorunanlar;
  std::vector<std::vector<SabitIs>> gunKorunanlari;  // per day

  std::vector<char> doldur;  // per day
  int baslangicIndeksi = 0;
  std::vector<char> yeniBaslayan;
  std::vector<std::vector<Yer>> yerler;

  // Per person.
  Tablo<char> izin;                                    // P × N: may work at the post
  std::vector<std::vector<int>> noktaKisileri;         // per post: people allowed, staff order
  std::vector<char> herYerde;                          // allowed at every post
  std::vector<std::vector<int>> kisitliNoktaKisileri;  // per post: the allowed who are not herYerde
  std::vector<char> geceYasak, geceOnayi;
  std::vector<char>
      geceYasakGun;           // P × D: no night work that day (mark, under 18, pregnancy, nursing)
  std::vector<char> gencGun;  // P × D: under 18 that day
  std::vector<char> uzunGeceYasak;  // P: no long night (the business type asks consent, none given)
  std::vector<int> haftalikSaat, haftalikGun, tercihVardiya, tatilGunu;
  Tablo<char> musait;  // P × D
  Tablo<Neden> neden;  // P × D
  std::vector<int> oncekiAnaNokta, atananNokta, ekip;
  bool ekipModu = false;

  // Patterns and rotations.
  Dongu desenSirasiDongu;
  std::vector<int> desen;  // shift index, −1 day off, kBilinmeyen
  bool desenKullanilir = false, desenHaftalik = false;
  std::vector<int> desenOfset;  // −1: none
  std::vector<int> donusumOfset;
  std::vector<std::vector<int>> donusum;  // per team key + 1
  std::vector<char> desenli;

  // Change little.
  bool koruAcik = false;
  Tablo<int> koruNokta, koruVardiya;  // P × D, −1 = none
  std::vector<char> isiVardi;

  // Preferences.
  bool tercihVar = false;
  Tablo<char> tercihKaydi;             // P × D
  Tablo<int> tercihNokta, tercihVard;  // P × D

  // Fixed work ahead, relative day = day number − taban.
  int taban = 0, tabanHafta = 0, R = 0;
  Tablo<i64> ileriBaslangic;                    // P × R: earliest fixed start, absolute minutes
  std::vector<std::array<int, 3>> oncekiIsler;  // person, day number, shift: the week before
  Tablo<int> ileriDakika;                       // P × R
  Tablo<char> ileriVar;                         // P × R

  std::vector<double> tatilGecmisi;
  double tatilOrtalamasi = 0;

  // Initial person states.
  std::vector<Kisi> ilkKisiler;
  Tablo<int> ilkSayac, ilkSira;  // P × N
  std::vector<double> hedefDakika, hedefGece, hedefHaftaSonu, hedefTatil;
  // P × D: the share of the month's target a person should have reached by the end of a day.
  Tablo<double> ilerleme;
};

inline int bul(const std::unordered_map<std::string, int>& m, const std::string& k,
               int yoksa = -1) {
  auto it = m.find(k);
  return it == m.end() ? yoksa : it->second;
}

inline double agirlik(const Personel& p) {
  constexpr double tamSaat = kanun::haftalikSinir / 60.0, tamGun = kanun::enCokArdisikGun;
  const double s = p.haftalikSaat ? *p.haftalikSaat : tamSaat;
  const double g = p.haftalikGun ? *p.haftalikGun : tamGun;
  return std::min({s / tamSaat, g / tamGun, 1.0});
}

// --- person state operations -------------------------------------------------------------------

struct Durum {
  const Hazirlik& h;
  std::vector<Kisi>& kisiler;
  Tablo<int>& sayac;  // P × N: days at each post
  Tablo<int>& sira;   // P × N: each person's posts in the order first met

  void yaz(int k, int gunNo, int v, int n, bool gece, bool haftaSonu, bool tatil) {
    Kisi& s = kisiler[static_cast<std::size_t>(k)];
    const VardiyaBilgisi& vb = h.vardiya[static_cast<std::size_t>(v)];
    const i64 bas = i64{gunNo} * kGunDakika + vb.bas;
    s.seriBasi = kanun::seriBasiSonra(s.seriBasi, s.sonBitis, bas);
    s.sonBitis = std::max(s.sonBitis, bas + vb.sure);
    const int rg = gunNo - h.taban;
    if (rg >= 0 && rg < 64) s.gunler |= std::uint64_t{1} << rg;
    const int hw = tabanBolum(gunNo, 7) - h.tabanHafta;
    if (hw >= 0 && hw < static_cast<int>(s.haftalar.size())) {
      s.haftalar[static_cast<std::size_t>(hw)] += vb.calisma;
      ++(vb.gece ? s.haftaGece : s.haftaDiger)[static_cast<std::size_t>(hw)];
    }
    s.dakika += vb.calisma;
    if (gece) ++s.gece;
    if (haftaSonu) ++s.haftaSonu;
    if (tatil) ++s.tatil;
    s.sonNokta = n;
    s.sonVardiya = v;
    s.sonGun = gunNo;
    if (n < 0) return;
    int& c = say(k, n);
    ++c;
    if (s.anaNokta < 0 || say(k, s.anaNokta) < c) s.anaNokta = n;
  }

  // The count of a post, entering it into the person's list on first use.
  int& say(int k, int n) {
    Kisi& s = kisiler[static_cast<std::size_t>(k)];
    bool var = false;
    for (int j = 0; j < s.siraUzunlugu && !var; ++j) var = sira(k, j) == n;
    if (!var) sira(k, s.siraUzunlugu++) = n;
    return sayac(k, n);
  }

  void noktaDegistir(int k, int eski, int yeni) {
    Kisi& s = kisiler[static_cast<std::size_t>(k)];
    int& e = say(k, eski);
    // A post not counted before counts as once.
    if (e == 0) e = 1;
    --e;
    ++say(k, yeni);
    s.sonNokta = yeni;
    int enIyi = -1, enIyiSayi = -1;
    for (int j = 0; j < s.siraUzunlugu; ++j) {
      const int n = sira(k, j);
      const int c = sayac(k, n);
      if (c > enIyiSayi) {
        enIyiSayi = c;
        enIyi = n;
      }
    }
    s.anaNokta = enIyi;
  }

  int haftadakiGun(int k, int gunNo) const {
    const Kisi& s = kisiler[static_cast<std::size_t>(k)];
    const int bas = tabanBolum(gunNo, 7) * 7;
    int n = 0;
    for (int d = bas; d < bas + 7; ++d) {
      if (d == gunNo) continue;
      const int rg = d - h.taban;
      if (rg >= 0 && rg < 64 && (s.gunler >> rg & 1)) ++n;
    }
    return n;
  }
};

// The preparation, one step after another. Steps share what they found through the members below
// the steps; each reads only what earlier steps set.
struct Hazirlayici {
  const Isletme& is;
  const std::string_view ay;
  const DagitimSecenekleri& sec;
  Hazirlik h;

  Hazirlayici(const Isletme& isletme, std::string_view ayAnahtari, const DagitimSecenekleri& s)
      : is(isletme), ay(ayAnahtari), sec(s) {
    h.isletme = &is;
    h.ay = std::string(ay);
  }

  Hazirlik hazirla();
  // Work of the previous month in the week before this one.
  struct DisIs {
    int kisi, no, vardiya, nokta;
  };

  std::size_t P = 0, D = 0, N = 0;
  int ilkNo = 0, sonNo = 0;
  std::unordered_map<std::string, int> gunSira;  // day text → day index
  const Cizelge* mevcut = nullptr;               // the month as it is
  Tablo<char> elleBos;                           // P × D: a day off written by hand
  std::string oncekiAy;
  const Cizelge* onceki = nullptr;
  std::vector<DisIs> oncekiHafta;
  double toplamDakika = 0, toplamGece = 0, toplamHaftaSonu = 0, toplamTatil = 0;
  // Per day and post, whether an open or a protected place exists (any / night).
  Tablo<char> acikYer, acikGece, korYer, korGece;       // D × N
  std::vector<double> devirDakika, devirGece, devirHs;  // per person
  bool devirVar = false;

  void gunleriKur();
  void kadroVeSiralar();
  void vardiyaBilgileri();
  void boyutlar();
  void korunanlariAyir();
  void koruHaritasi();
  // Calls f(person, day number, shift, assignment) for each assignment in `c` of a person of
  // the month on a shift of the business, with a readable date.
  template <class F>
  void bilinenIsler(const Cizelge& c, F f) const {
    for (const Atama& a : c.atamalar) {
      const int k = bul(h.kisiSira, a.p), v = bul(h.vardiyaSira, a.v);
      if (k < 0 || v < 0) continue;
      auto t = tarihCoz(a.g);
      if (!t) continue;
      f(k, gunNo(*t), v, a);
    }
  }

  void oncekiHaftayiOku();
  void baslangicGunu();
  void yeniBaslayanlar();
  void doldurulacakGunler();
  void acikYerleriSay();
  void kisiBilgileri();
  void musaitlik();
  void ilerlemeHesapla();
  void hedefler();
  void oncekiAnaNoktalar();
  void noktaAta();
  std::vector<double> haftalikIhtiyaclar() const;
  void ekipModu();
  void desenOfsetleri();
  void donusumleriKur();
  void grubaDonusumKur(int e, const std::vector<int>& grup, int pencereBas);
  std::optional<std::map<std::string, int>> grubunIhtiyaci(int e) const;
  // Each member's shifts over the 7 days before the first refilled day (−1: none or a day off).
  struct GrupGecmisi {
    std::vector<std::array<int, 7>> vardiyalar;
    std::vector<char> var;  // anything known of the member in those days
  };
  GrupGecmisi grubunGecmisi(const std::vector<int>& grup, int pencereBas) const;
  void ofsetleriSec(const std::vector<int>& grup, const std::vector<int>& c, int pencereBas,
                    const GrupGecmisi& g);
  void tercihler();
  void ileriIsler();
  void devirHesapla();
  std::vector<double> oncekiAydakiPaylar() const;
  void tatilGecmisi();
  void ilkDurumlar();
};

Hazirlik hazirla(const Isletme& is, std::string_view ay, const DagitimSecenekleri& sec);

struct DenemeSonucu {
  std::vector<YeniAtama> yeni;
  std::vector<IcEksik> eksikler;
  double skor = 0;
};

// How an attempt looks for the best candidate of a place: `sinirli` stops down a shift's list
// where even the largest post part cannot reach the best so far (enCokNoktaPuani); `tam` tries
// every candidate. Both choose the same: `tam` is there to show it.
enum class Arama : std::uint8_t { sinirli, tam };

// One attempt with the given seed: the month filled day by day, best candidate first.
DenemeSonucu birDeneme(const Hazirlik& h, std::uint32_t tohum, Arama arama = Arama::sinirli);
// The score of an attempt's end state; lower is better.
double denemeSkoru(const Hazirlik& h, const std::vector<Kisi>& kisiler,
                   const std::vector<IcEksik>& eksikler);
// The shift the pattern or rotation asks of person k on day number `no`; −1: a day off.
inline int istenenVardiya(const Hazirlik& h, std::size_t k, int no) {
  const int r = h.donusumOfset[k];
  if (r >= 0) {
    const auto& dongu = h.donusum[static_cast<std::size_t>(h.ekip[k] + 1)];
    return dongu[static_cast<std::size_t>(artiKalan(i64{r} + no, static_cast<int>(dongu.size())))];
  }
  if (h.desen.empty()) return -1;
  const int o = std::max(0, h.desenOfset[k]);
  const i64 adim = h.desenHaftalik ? tabanBolum(no, 7) : no;
  return h.desen[static_cast<std::size_t>(artiKalan(o + adim, static_cast<int>(h.desen.size())))];
}

}  // namespace dagitim_ic

struct AyKurallariVerisi {
  dagitim_ic::Hazirlik h;
  std::vector<int> sabitDakika, sabitGece, sabitHaftaSonu, sabitTatil;  // kept work of the month
};

}  // namespace pilta
