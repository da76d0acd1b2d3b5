#include "dagitim.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <random>
#include <thread>
#include <unordered_map>

#include "duzenler.h"
#include "hata.h"
#include "is_kurallari.h"
#include "istekler.h"
#include "tatiller.h"
#include "zaman.h"

namespace pilta {
namespace {

using i64 = std::int64_t;

constexpr int kGunDakika = 1440;
constexpr int kEnAzDinlenme = kanun::enAzDinlenme;
constexpr int kHaftaSiniri = kanun::haftalikSinir;
constexpr i64 kCokOnce = -(i64{1} << 40);
constexpr i64 kCokSonra = i64{1} << 40;
constexpr int kBilinmeyen = -2;  // an id that names no shift or post of the business

// Score weights; the table is also exposed read-only.
constexpr double kDesenUyan = 60.0, kDesenTatil = -45.0, kDesenBaska = -20.0;
constexpr double kSaat = 3.0, kGece = 8.0, kHaftaSonu = 6.0, kTatil = 10.0;
constexpr double kAnaNokta = 14.0, kSonNokta = 5.0, kAyniVardiya = 10.0;
constexpr double kGurultu = 3.0;  // random part of a score: breaks near-ties only

// Weeks run Monday to Sunday also before 2024, so the division rounds down.
int tabanBolum(i64 a, int b) {
  i64 q = a / b;
  if (a % b != 0 && a < 0) --q;
  return static_cast<int>(q);
}
int artiKalan(i64 a, int b) {
  i64 r = a % b;
  return static_cast<int>(r < 0 ? r + b : r);
}

bool ayAnahtariGecerli(std::string_view ay) {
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
  bool uzunGece = false;  // night over 7.5 worked hours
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

// One person's running state inside one attempt.
struct Kisi {
  i64 sonBitis = kCokOnce;
  std::uint64_t gunler = 0;  // bit per day relative to the first day − 7
  std::array<int, 10> haftalar{};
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

  // Existing month split by what happens to it.
  std::vector<const Atama*> korunanlar, elleBoslar, digerKorunanlar;
  std::vector<std::vector<SabitIs>> gunKorunanlari;  // per day

  std::vector<char> doldur;  // per day
  int baslangicIndeksi = 0;
  std::vector<char> yeniBaslayan;
  std::vector<std::vector<Yer>> yerler;

  // Per person.
  std::vector<char> izin;                              // P × N: may work at the post
  std::vector<std::vector<int>> noktaKisileri;         // per post: people allowed, staff order
  std::vector<char> herYerde;                          // allowed at every post
  std::vector<std::vector<int>> kisitliNoktaKisileri;  // per post: the allowed who are not herYerde
  std::vector<char> geceYasak, geceOnayi;
  std::vector<int> haftalikSaat, haftalikGun, tercihVardiya, tatilGunu;
  std::vector<char> musait;  // P × D
  std::vector<Neden> neden;  // P × D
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
  std::vector<int> koruNokta, koruVardiya;  // P × D, −1 = none
  std::vector<char> isiVardi;

  // Preferences.
  bool tercihVar = false;
  std::vector<char> tercihKaydi;             // P × D
  std::vector<int> tercihNokta, tercihVard;  // P × D

  // Fixed work ahead, relative day = day number − taban.
  int taban = 0, tabanHafta = 0, R = 0;
  std::vector<i64> ileriBaslangic;              // P × R: earliest fixed start, absolute minutes
  std::vector<std::array<int, 3>> oncekiIsler;  // person, day number, shift: the week before
  std::vector<int> ileriDakika;                 // P × R
  std::vector<char> ileriVar;                   // P × R

  std::vector<double> tatilGecmisi;
  double tatilOrtalamasi = 0;

  // Initial person states.
  std::vector<Kisi> ilkKisiler;
  std::vector<int> ilkSayac, ilkSira;  // P × N
  std::vector<double> hedefDakika, hedefGece, hedefHaftaSonu, hedefTatil;
  // P × D: the share of the month's target a person should have reached by the end of a day.
  std::vector<double> ilerleme;
};

int bul(const std::unordered_map<std::string, int>& m, const std::string& k, int yoksa = -1) {
  auto it = m.find(k);
  return it == m.end() ? yoksa : it->second;
}

double agirlik(const Personel& p) {
  constexpr double tamSaat = kanun::haftalikSinir / 60.0, tamGun = kanun::enCokArdisikGun;
  const double s = p.haftalikSaat ? *p.haftalikSaat : tamSaat;
  const double g = p.haftalikGun ? *p.haftalikGun : tamGun;
  return std::min({s / tamSaat, g / tamGun, 1.0});
}

// --- person state operations -------------------------------------------------------------------

struct Durum {
  const Hazirlik& h;
  std::vector<Kisi>& kisiler;
  std::vector<int>& sayac;
  std::vector<int>& sira;

  void yaz(int k, int gunNo, int v, int n, bool gece, bool haftaSonu, bool tatil) {
    Kisi& s = kisiler[static_cast<std::size_t>(k)];
    const VardiyaBilgisi& vb = h.vardiya[static_cast<std::size_t>(v)];
    s.sonBitis = std::max(s.sonBitis, i64{gunNo} * kGunDakika + vb.bas + vb.sure);
    const int rg = gunNo - h.taban;
    if (rg >= 0 && rg < 64) s.gunler |= std::uint64_t{1} << rg;
    const int hw = tabanBolum(gunNo, 7) - h.tabanHafta;
    if (hw >= 0 && hw < static_cast<int>(s.haftalar.size()))
      s.haftalar[static_cast<std::size_t>(hw)] += vb.calisma;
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
    const std::size_t i =
        static_cast<std::size_t>(k) * static_cast<std::size_t>(h.N) + static_cast<std::size_t>(n);
    Kisi& s = kisiler[static_cast<std::size_t>(k)];
    bool var = false;
    const std::size_t bas = static_cast<std::size_t>(k) * static_cast<std::size_t>(h.N);
    for (int j = 0; j < s.siraUzunlugu && !var; ++j)
      var = sira[bas + static_cast<std::size_t>(j)] == n;
    if (!var) sira[bas + static_cast<std::size_t>(s.siraUzunlugu++)] = n;
    return sayac[i];
  }

  void noktaDegistir(int k, int eski, int yeni) {
    Kisi& s = kisiler[static_cast<std::size_t>(k)];
    int& e = say(k, eski);
    // A post not counted before counts as once.
    if (e == 0) e = 1;
    --e;
    ++say(k, yeni);
    s.sonNokta = yeni;
    const std::size_t bas = static_cast<std::size_t>(k) * static_cast<std::size_t>(h.N);
    int enIyi = -1, enIyiSayi = -1;
    for (int j = 0; j < s.siraUzunlugu; ++j) {
      const int n = sira[bas + static_cast<std::size_t>(j)];
      const int c = sayac[bas + static_cast<std::size_t>(n)];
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

// --- preparation --------------------------------------------------------------------------------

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

  Hazirlik hazirla() {
    gunleriKur();
    kadroVeSiralar();
    vardiyaBilgileri();
    boyutlar();
    korunanlariAyir();
    koruHaritasi();
    oncekiHaftayiOku();
    baslangicGunu();
    yeniBaslayanlar();
    doldurulacakGunler();
    acikYerleriSay();
    kisiBilgileri();
    musaitlik();
    ilerlemeHesapla();
    hedefler();
    oncekiAnaNoktalar();
    noktaAta();
    ekipModu();
    desenOfsetleri();
    donusumleriKur();
    tercihler();
    ileriIsler();
    devirHesapla();
    tatilGecmisi();
    ilkDurumlar();
    return std::move(h);
  }

  // Work of the previous month in the week before this one.
  struct DisIs {
    int kisi, no, vardiya, nokta;
  };

  std::size_t P = 0, D = 0, N = 0;
  int ilkNo = 0, sonNo = 0;
  std::unordered_map<std::string, int> gunSira;  // day text → day index
  const Cizelge* mevcut = nullptr;               // the month as it is
  std::vector<char> elleBos;                     // P × D: a day off written by hand
  std::string oncekiAy;
  const Cizelge* onceki = nullptr;
  std::vector<DisIs> oncekiHafta;
  double toplamDakika = 0, toplamGece = 0, toplamHaftaSonu = 0, toplamTatil = 0;
  // Per day and post, whether an open or a protected place exists (any / night).
  std::vector<char> acikYer, acikGece, korYer, korGece;
  std::vector<double> devirDakika, devirGece, devirHs;  // per person
  bool devirVar = false;

  // The month's days, with their weekday, number, holiday and text.
  void gunleriKur() {
    for (const Tarih& t : ayGunleri(ay)) {
      GunKaydi g;
      g.tarih = t;
      g.haftaGunu = t.haftaGunu();
      g.haftaSonu = g.haftaGunu >= 5;
      g.no = gunNo(t);
      g.tatil = resmiTatil(t).has_value();
      g.yazi = tarihYaz(t);
      h.gunler.push_back(std::move(g));
    }
    h.D = static_cast<int>(h.gunler.size());
    if (h.D == 0) throw Hata("Ay anahtarı geçersiz: \"" + std::string(ay) + "\"");
    for (int i = 0; i < h.D; ++i) gunSira.emplace(h.gunler[static_cast<std::size_t>(i)].yazi, i);
  }

  // The month's staff and the index of every person, post and shift id.
  void kadroVeSiralar() {
    h.kisiler = is.calisanlar(ay);
    h.P = static_cast<int>(h.kisiler.size());
    for (int k = 0; k < h.P; ++k) h.kisiSira.emplace(h.kisiler[static_cast<std::size_t>(k)]->id, k);
    for (std::size_t n = 0; n < is.noktalar.size(); ++n)
      h.noktaSira.emplace(is.noktalar[n].id, static_cast<int>(n));
    for (std::size_t v = 0; v < is.vardiyalar.size(); ++v)
      h.vardiyaSira.emplace(is.vardiyalar[v].id, static_cast<int>(v));
    h.N = static_cast<int>(is.noktalar.size());
    h.S = static_cast<int>(is.vardiyalar.size());
  }

  // What the distribution needs to know of each shift.
  void vardiyaBilgileri() {
    h.uzunGeceTuru = is.tur == IsletmeTuru::guvenlik || is.tur == IsletmeTuru::saglik ||
                     is.tur == IsletmeTuru::turizm;
    for (const auto& v : is.vardiyalar) {
      VardiyaBilgisi b;
      b.bas = v.baslangic;
      b.sure = v.sure;
      b.calisma = v.calismaDakikasi();
      b.gece = v.geceVardiyasi();
      b.uzunGece = b.gece && b.calisma > kanun::geceSinir;
      h.vardiya.push_back(b);
    }
  }

  // Sizes and the frame of relative days and weeks.
  void boyutlar() {
    P = static_cast<std::size_t>(h.P);
    D = static_cast<std::size_t>(h.D);
    N = static_cast<std::size_t>(h.N);
    ilkNo = h.gunler.front().no;
    sonNo = h.gunler.back().no;
    h.taban = ilkNo - 7;
    h.tabanHafta = tabanBolum(h.taban, 7);
    h.R = h.D + 14;
  }

  // What the existing month keeps: protected work per day, hand-made days off, and the rest kept
  // as it is.
  void korunanlariAyir() {
    mevcut = is.cizelgeler.bul(h.ay);
    auto korumada = [&](const std::string& g) {
      if (sec.yalnizBosluklar) return true;
      if (sec.baslangic) return g < *sec.baslangic;
      return false;
    };
    elleBos.assign(P * D, 0);
    h.gunKorunanlari.assign(D, {});
    if (mevcut) {
      for (const Atama& a : mevcut->atamalar) {
        const int k = bul(h.kisiSira, a.p), v = bul(h.vardiyaSira, a.v), n = bul(h.noktaSira, a.n);
        const int gi = bul(gunSira, a.g);
        const bool aralikta = korumada(a.g);
        if ((a.e || aralikta) && k >= 0 && v >= 0 && n >= 0 && gi >= 0) {
          h.korunanlar.push_back(&a);
          h.gunKorunanlari[static_cast<std::size_t>(gi)].push_back({k, n, v});
        } else if (a.e && a.v.empty() && k >= 0) {
          h.elleBoslar.push_back(&a);
          if (gi >= 0) elleBos[static_cast<std::size_t>(k) * D + static_cast<std::size_t>(gi)] = 1;
        } else if (aralikta || (a.e && k >= 0 && v >= 0 && n >= 0)) {
          // The second case is hand-made work dated outside the month: kept, never lost.
          h.digerKorunanlar.push_back(&a);
          // Kept work at a post deleted since is still work for the audit: the person is busy
          // that day and owes the rest after it, so it is fixed work here too (no post).
          if (aralikta && n < 0 && k >= 0 && v >= 0 && gi >= 0)
            h.gunKorunanlari[static_cast<std::size_t>(gi)].push_back({k, -1, v});
        }
      }
    }
  }

  // Change little: where everyone worked in the existing month.
  void koruHaritasi() {
    bool mevcuttaIsVar = false;
    if (mevcut)
      for (const Atama& a : mevcut->atamalar)
        if (!a.v.empty()) {
          mevcuttaIsVar = true;
          break;
        }
    h.koruAcik = sec.koru && mevcuttaIsVar;
    if (h.koruAcik) {
      h.koruNokta.assign(P * D, -1);
      h.koruVardiya.assign(P * D, -1);
      h.isiVardi.assign(P, 0);
      for (const Atama& a : mevcut->atamalar) {
        if (a.v.empty()) continue;
        const int k = bul(h.kisiSira, a.p);
        if (k < 0) continue;
        h.isiVardi[static_cast<std::size_t>(k)] = 1;
        const int gi = bul(gunSira, a.g);
        if (gi < 0) continue;
        const std::size_t i = static_cast<std::size_t>(k) * D + static_cast<std::size_t>(gi);
        h.koruNokta[i] = bul(h.noktaSira, a.n, kBilinmeyen);
        h.koruVardiya[i] = bul(h.vardiyaSira, a.v, kBilinmeyen);
      }
    }
  }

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

  // The work of the week before the month.
  void oncekiHaftayiOku() {
    oncekiAy = ayKaydir(ay, -1);
    onceki = is.cizelgeler.bul(oncekiAy);
    if (onceki)
      bilinenIsler(*onceki, [&](int k, int no, int v, const Atama& a) {
        if (no >= ilkNo - 7 && no < ilkNo) oncekiHafta.push_back({k, no, v, bul(h.noktaSira, a.n)});
      });
    for (const auto& o : oncekiHafta) h.oncekiIsler.push_back({o.kisi, o.no, o.vardiya});
  }

  // The first day filled.
  void baslangicGunu() {
    h.baslangicIndeksi = 0;
    if (sec.baslangic) {
      for (int i = 0; i < h.D; ++i)
        if (h.gunler[static_cast<std::size_t>(i)].yazi >= *sec.baslangic) {
          h.baslangicIndeksi = i;
          break;
        }
    }
  }

  // People with no work in the month before the first day filled.
  void yeniBaslayanlar() {
    h.yeniBaslayan.assign(P, 0);
    if (h.baslangicIndeksi > 0) {
      std::vector<char> onceIsi(P, 0);
      if (mevcut)
        for (const Atama& a : mevcut->atamalar)
          if (!a.v.empty() && a.g < *sec.baslangic) {
            const int k = bul(h.kisiSira, a.p);
            if (k >= 0) onceIsi[static_cast<std::size_t>(k)] = 1;
          }
      for (std::size_t k = 0; k < P; ++k) h.yeniBaslayan[k] = !onceIsi[k];
    }
  }

  // The days filled.
  void doldurulacakGunler() {
    h.doldur.assign(D, 0);
    for (std::size_t i = 0; i < D; ++i) {
      const auto& y = h.gunler[i].yazi;
      h.doldur[i] = (!sec.yalnizGunler || sec.yalnizGunler->count(y)) &&
                    (!sec.baslangic || y >= *sec.baslangic);
    }
  }

  // Open places per day (need less protected work) and the month's totals to share out.
  void acikYerleriSay() {
    std::vector<int> korunanSayisi(D * N * static_cast<std::size_t>(h.S), 0);
    auto yerIndeksi = [&](std::size_t gi, int n, int v) {
      return (gi * N + static_cast<std::size_t>(n)) * static_cast<std::size_t>(h.S) +
             static_cast<std::size_t>(v);
    };
    for (std::size_t gi = 0; gi < D; ++gi)
      for (const auto& s : h.gunKorunanlari[gi])
        if (s.nokta >= 0) ++korunanSayisi[yerIndeksi(gi, s.nokta, s.vardiya)];
    for (const Atama* a : h.digerKorunanlar) {
      if (a->v.empty()) continue;
      const int n = bul(h.noktaSira, a->n), v = bul(h.vardiyaSira, a->v), gi = bul(gunSira, a->g);
      if (n >= 0 && v >= 0 && gi >= 0)
        ++korunanSayisi[yerIndeksi(static_cast<std::size_t>(gi), n, v)];
    }
    h.yerler.assign(D, {});
    // For yeriVar: per day and post, whether an open or a protected place exists (any / night).
    acikYer.assign(D * N, 0);
    acikGece.assign(D * N, 0);
    korYer.assign(D * N, 0);
    korGece.assign(D * N, 0);
    for (std::size_t gi = 0; gi < D; ++gi) {
      const GunKaydi& g = h.gunler[gi];
      for (int n = 0; n < h.N; ++n) {
        const Nokta& nk = is.noktalar[static_cast<std::size_t>(n)];
        if (!nk.acik(g.tarih)) continue;
        for (int v = 0; v < h.S; ++v) {
          const int gereken = nk.gereken(is.vardiyalar[static_cast<std::size_t>(v)].id, g.tarih);
          if (gereken <= 0) continue;
          const VardiyaBilgisi& vb = h.vardiya[static_cast<std::size_t>(v)];
          toplamDakika += static_cast<double>(gereken) * vb.calisma;
          if (vb.gece) toplamGece += gereken;
          if (g.haftaSonu) toplamHaftaSonu += gereken;
          if (g.tatil) toplamTatil += gereken;
          const int kalan = gereken - korunanSayisi[yerIndeksi(gi, n, v)];
          if (kalan > 0) {
            h.yerler[gi].push_back({n, v, kalan});
            acikYer[gi * N + static_cast<std::size_t>(n)] = 1;
            if (vb.gece) acikGece[gi * N + static_cast<std::size_t>(n)] = 1;
          }
        }
      }
      for (const auto& s : h.gunKorunanlari[gi]) {
        if (s.nokta < 0) continue;
        korYer[gi * N + static_cast<std::size_t>(s.nokta)] = 1;
        if (h.vardiya[static_cast<std::size_t>(s.vardiya)].gece)
          korGece[gi * N + static_cast<std::size_t>(s.nokta)] = 1;
      }
    }
  }

  // Person facts: allowed posts, night work, part-time limits, preferred shift and rest day.
  void kisiBilgileri() {
    h.izin.assign(P * N, 0);
    h.noktaKisileri.assign(N, {});
    h.geceYasak.assign(P, 0);
    h.herYerde.assign(P, 0);
    h.geceOnayi.assign(P, 0);
    h.haftalikSaat.assign(P, -1);
    h.haftalikGun.assign(P, -1);
    h.tercihVardiya.assign(P, -1);
    h.tatilGunu.assign(P, -1);
    for (std::size_t k = 0; k < P; ++k) {
      const Personel& p = *h.kisiler[k];
      for (int n = 0; n < h.N; ++n)
        if (p.noktadaCalisir(is.noktalar[static_cast<std::size_t>(n)].id)) {
          h.izin[k * N + static_cast<std::size_t>(n)] = 1;
          h.noktaKisileri[static_cast<std::size_t>(n)].push_back(static_cast<int>(k));
        }
      h.herYerde[k] = 1;
      for (std::size_t n = 0; n < N; ++n) h.herYerde[k] = h.herYerde[k] && h.izin[k * N + n];
      h.geceYasak[k] = p.geceCalisamaz;
      h.geceOnayi[k] = p.geceOnayi;
      if (p.haftalikSaat) h.haftalikSaat[k] = *p.haftalikSaat;
      if (p.haftalikGun) h.haftalikGun[k] = *p.haftalikGun;
      if (p.tercihVardiya) h.tercihVardiya[k] = bul(h.vardiyaSira, *p.tercihVardiya);
      if (p.tatilGunu) h.tatilGunu[k] = *p.tatilGunu;
    }

    h.kisitliNoktaKisileri.assign(N, {});
    for (std::size_t n = 0; n < N; ++n)
      for (int k : h.noktaKisileri[n])
        if (!h.herYerde[static_cast<std::size_t>(k)]) h.kisitliNoktaKisileri[n].push_back(k);
  }

  // Availability of everyone on every day, with the reason when not.
  void musaitlik() {
    h.musait.assign(P * D, 0);
    h.neden.assign(P * D, Neden::yok);
    {
      std::vector<char> izinde(P * D, 0);
      for (const Izin& z : is.izinler) {
        const int k = bul(h.kisiSira, z.personel);
        if (k < 0) continue;
        for (std::size_t gi = 0; gi < D; ++gi)
          if (z.baslangic <= h.gunler[gi].yazi && h.gunler[gi].yazi <= z.bitis)
            izinde[static_cast<std::size_t>(k) * D + gi] = 1;
      }
      for (std::size_t k = 0; k < P; ++k) {
        const Personel& p = *h.kisiler[k];
        for (std::size_t gi = 0; gi < D; ++gi) {
          const GunKaydi& g = h.gunler[gi];
          Neden nd = Neden::yok;
          if (!p.calisir(g.yazi))
            nd = Neden::calisma;
          else if (elleBos[k * D + gi])
            nd = Neden::elle;
          else if (izinde[k * D + gi])
            nd = Neden::izin;
          else if (p.bosGunler.count(g.haftaGunu))
            nd = Neden::bosGun;
          h.neden[k * D + gi] = nd;
          h.musait[k * D + gi] = nd == Neden::yok;
        }
      }
    }
  }

  // Progress through the month, counted over the days each person can work at all. Counted
  // over every day, a person back from a long leave would be far "behind" on return and the
  // pull towards the target would outweigh the weekly limit.
  void ilerlemeHesapla() {
    h.ilerleme.assign(P * D, 0);
    for (std::size_t k = 0; k < P; ++k) {
      const std::size_t ilk = h.yeniBaslayan[k] ? static_cast<std::size_t>(h.baslangicIndeksi) : 0;
      auto sayilir = [&](std::size_t gi) {
        const Neden nd = h.neden[k * D + gi];
        return nd != Neden::izin && nd != Neden::calisma;
      };
      std::size_t toplam = 0;
      for (std::size_t gi = ilk; gi < D; ++gi) toplam += sayilir(gi);
      std::size_t sayac = 0;
      for (std::size_t gi = 0; gi < D; ++gi) {
        if (gi >= ilk) sayac += sayilir(gi);
        h.ilerleme[k * D + gi] =
            toplam > 0 ? static_cast<double>(sayac) / static_cast<double>(toplam) : 1.0;
      }
    }
  }

  // Fair shares and targets.
  void hedefler() {
    h.hedefDakika.assign(P, 0);
    h.hedefGece.assign(P, 0);
    h.hedefHaftaSonu.assign(P, 0);
    h.hedefTatil.assign(P, 0);
    {
      std::vector<double> payTum(P, 0), payGece(P, 0), payHs(P, 0), payTatil(P, 0);
      double sTum = 0, sGece = 0, sHs = 0, sTatil = 0;
      for (std::size_t k = 0; k < P; ++k) {
        const double w = agirlik(*h.kisiler[k]);
        const std::size_t ilk =
            h.yeniBaslayan[k] ? static_cast<std::size_t>(h.baslangicIndeksi) : 0;
        int nTum = 0, nGece = 0, nHs = 0, nTatil = 0;
        for (std::size_t gi = ilk; gi < D; ++gi) {
          if (!h.musait[k * D + gi]) continue;
          bool yer = false, geceYer = false;
          for (std::size_t n = 0; n < N; ++n) {
            if (!h.izin[k * N + n]) continue;
            const std::size_t j = gi * N + n;
            if (acikYer[j] || korYer[j]) yer = true;
            if ((acikGece[j] && !h.geceYasak[k]) || korGece[j]) geceYer = true;
          }
          if (yer) {
            ++nTum;
            if (h.gunler[gi].haftaSonu) ++nHs;
            if (h.gunler[gi].tatil) ++nTatil;
          }
          if (geceYer) ++nGece;
        }
        payTum[k] = nTum * w;
        payGece[k] = nGece * w;
        payHs[k] = nHs * w;
        payTatil[k] = nTatil * w;
        sTum += payTum[k];
        sGece += payGece[k];
        sHs += payHs[k];
        sTatil += payTatil[k];
      }
      for (std::size_t k = 0; k < P; ++k) {
        h.hedefDakika[k] = sTum > 0 ? toplamDakika * payTum[k] / sTum : 0;
        h.hedefGece[k] = sGece > 0 ? toplamGece * payGece[k] / sGece : 0;
        h.hedefHaftaSonu[k] = sHs > 0 ? toplamHaftaSonu * payHs[k] / sHs : 0;
        h.hedefTatil[k] = sTatil > 0 ? toplamTatil * payTatil[k] / sTatil : 0;
      }
    }
  }

  // Home post of the previous month. A post deleted since then cannot be a home post.
  void oncekiAnaNoktalar() {
    h.oncekiAnaNokta.assign(P, -1);
    if (onceki && N > 0) {
      std::vector<int> sayi(P * N, 0), ilkGorulme(P * N, -1);
      int sira = 0;
      for (const Atama& a : onceki->atamalar) {
        if (a.v.empty()) continue;
        const int k = bul(h.kisiSira, a.p), n = bul(h.noktaSira, a.n);
        if (k < 0 || n < 0) continue;
        const std::size_t i = static_cast<std::size_t>(k) * N + static_cast<std::size_t>(n);
        if (ilkGorulme[i] < 0) ilkGorulme[i] = sira;
        ++sayi[i];
        ++sira;
      }
      for (std::size_t k = 0; k < P; ++k) {
        int enIyi = -1;
        for (std::size_t n = 0; n < N; ++n) {
          const std::size_t i = k * N + n;
          if (sayi[i] == 0) continue;
          if (enIyi < 0 || sayi[i] > sayi[k * N + static_cast<std::size_t>(enIyi)] ||
              (sayi[i] == sayi[k * N + static_cast<std::size_t>(enIyi)] &&
               ilkGorulme[i] < ilkGorulme[k * N + static_cast<std::size_t>(enIyi)]))
            enIyi = static_cast<int>(n);
        }
        h.oncekiAnaNokta[k] = enIyi;
      }
    }
  }

  // Posts for people without a previous home post.
  void noktaAta() {
    h.atananNokta.assign(P, -1);
    if (h.N >= 2) {
      const std::vector<double> haftalikIhtiyac = haftalikIhtiyaclar();
      double T = 0, C = 0;
      for (double t : haftalikIhtiyac)
        if (t > 0) T += t;
      for (std::size_t k = 0; k < P; ++k) C += agirlik(*h.kisiler[k]);
      if (T > 0) {
        std::vector<double> kapasite(N, 0);
        std::vector<int> bekleyen;
        for (std::size_t k = 0; k < P; ++k) {
          const int o = h.oncekiAnaNokta[k];
          if (o >= 0)
            kapasite[static_cast<std::size_t>(o)] += agirlik(*h.kisiler[k]);
          else
            bekleyen.push_back(static_cast<int>(k));
        }
        auto secenekSayisi = [&](int k) {
          int c = 0;
          for (std::size_t n = 0; n < N; ++n)
            if (haftalikIhtiyac[n] > 0 && h.izin[static_cast<std::size_t>(k) * N + n]) ++c;
          return c;
        };
        std::vector<int> secenek(P, 0);
        for (int k : bekleyen) secenek[static_cast<std::size_t>(k)] = secenekSayisi(k);
        std::stable_sort(bekleyen.begin(), bekleyen.end(), [&](int a, int b) {
          return secenek[static_cast<std::size_t>(a)] < secenek[static_cast<std::size_t>(b)];
        });
        for (int k : bekleyen) {
          int enIyi = -1;
          double enIyiAcik = 0;
          for (std::size_t n = 0; n < N; ++n) {
            if (haftalikIhtiyac[n] <= 0 || !h.izin[static_cast<std::size_t>(k) * N + n]) continue;
            const double acik = haftalikIhtiyac[n] * C / T - kapasite[n];
            if (enIyi < 0 || acik > enIyiAcik) {
              enIyi = static_cast<int>(n);
              enIyiAcik = acik;
            }
          }
          if (enIyi >= 0) {
            h.atananNokta[static_cast<std::size_t>(k)] = enIyi;
            kapasite[static_cast<std::size_t>(enIyi)] +=
                agirlik(*h.kisiler[static_cast<std::size_t>(k)]);
          }
        }
      }
    }
  }

  // Worked minutes a week each post needs, from its open weekdays and crews.
  std::vector<double> haftalikIhtiyaclar() const {
    std::vector<double> haftalikIhtiyac(N, 0);
    for (std::size_t n = 0; n < N; ++n) {
      const Nokta& nk = is.noktalar[n];
      double t = 0;
      for (std::size_t v = 0; v < is.vardiyalar.size(); ++v)
        for (int hg : nk.gunler) {
          if (hg < 0 || hg > 6) continue;
          const auto& id = is.vardiyalar[v].id;
          const int sayi = (hg >= 5 && nk.haftaSonu) ? nk.haftaSonuKisi(id) : nk.kisi(id);
          t += static_cast<double>(h.vardiya[v].calisma) * sayi;
        }
      haftalikIhtiyac[n] = t;
    }
    return haftalikIhtiyac;
  }

  // Team mode: every post with a need uses the same shifts.
  void ekipModu() {
    {
      std::vector<const Nokta*> talepli;
      for (const auto& nk : is.noktalar) {
        bool var = false;
        for (const auto& v : is.vardiyalar) var = var || nk.vardiyaVar(v.id);
        if (var) talepli.push_back(&nk);
      }
      h.ekipModu = talepli.size() >= 2;
      for (std::size_t i = 1; i < talepli.size() && h.ekipModu; ++i)
        for (const auto& v : is.vardiyalar)
          if (talepli[i]->vardiyaVar(v.id) != talepli[0]->vardiyaVar(v.id)) {
            h.ekipModu = false;
            break;
          }
    }
    h.ekip.assign(P, -1);
    if (h.ekipModu)
      for (std::size_t k = 0; k < P; ++k)
        h.ekip[k] = h.oncekiAnaNokta[k] >= 0 ? h.oncekiAnaNokta[k] : h.atananNokta[k];
  }

  // Pattern offsets: stored ones kept, the others spread evenly within each team.
  void desenOfsetleri() {
    const HazirDuzen& duzen = hazirDuzen(is.duzen);
    h.desenHaftalik = duzen.haftalik;
    for (const auto& e : duzen.sira)
      h.desen.push_back(e ? bul(h.vardiyaSira, *e, kBilinmeyen) : -1);
    h.desenKullanilir = desenKullanilir(is, duzen);
    h.desenOfset.assign(P, -1);
    const int L = static_cast<int>(h.desen.size());
    if (L > 0) {
      for (const auto& [id, deger] : is.desenSirasi) {
        const int k = bul(h.kisiSira, id);
        if (k >= 0) h.desenOfset[static_cast<std::size_t>(k)] = artiKalan(deger, L);
      }
    }
    if (h.desenKullanilir) {
      const std::vector<int> yerSirasi = desenYerSirasi(L);
      std::unordered_map<int, std::vector<int>> kullanim;  // team key → count per offset
      auto sayim = [&](int e) -> std::vector<int>& {
        auto it = kullanim.find(e);
        if (it == kullanim.end())
          it = kullanim.emplace(e, std::vector<int>(static_cast<std::size_t>(L), 0)).first;
        return it->second;
      };
      for (std::size_t k = 0; k < P; ++k)
        if (h.desenOfset[k] >= 0) ++sayim(h.ekip[k])[static_cast<std::size_t>(h.desenOfset[k])];
      for (std::size_t k = 0; k < P; ++k) {
        if (h.desenOfset[k] >= 0) continue;
        auto& c = sayim(h.ekip[k]);
        const int enAz = *std::min_element(c.begin(), c.end());
        for (int o : yerSirasi)
          if (c[static_cast<std::size_t>(o)] == enAz) {
            h.desenOfset[k] = o;
            ++c[static_cast<std::size_t>(o)];
            break;
          }
      }
    }
  }

  // Rotations of the teams whose needs hardly change from day to day, and who follows a
  // pattern or a rotation.
  void donusumleriKur() {
    const HazirDuzen& duzen = hazirDuzen(is.duzen);
    h.donusumOfset.assign(P, -1);
    h.donusum.assign(N + 1, {});
    if (!sec.tercih && duzen.id != "gunduz" && !duzen.haftalik && h.S <= 8) {
      std::vector<int> gruplar;  // team keys in the order first met
      std::unordered_map<int, std::vector<int>> uyeler;
      for (std::size_t k = 0; k < P; ++k) {
        if (!desende(is, *h.kisiler[k])) continue;
        const int e = h.ekip[k];
        auto [it, yeni] = uyeler.try_emplace(e);
        if (yeni) gruplar.push_back(e);
        it->second.push_back(static_cast<int>(k));
      }
      const int pencereBas = h.gunler[static_cast<std::size_t>(h.baslangicIndeksi)].no - 7;
      for (int e : gruplar) {
        grubaDonusumKur(e, uyeler[e], pencereBas);
      }
    }
    h.desenli.assign(P, 0);
    for (std::size_t k = 0; k < P; ++k) h.desenli[k] = h.donusumOfset[k] >= 0 || h.desenKullanilir;
  }

  // The rotation of one team and each member's place in it: the offsets that best continue
  // the members' recent history, a stored offset breaking ties.
  void grubaDonusumKur(int e, const std::vector<int>& grup, int pencereBas) {
    const auto ihtiyac = grubunIhtiyaci(e);
    if (!ihtiyac) return;
    auto dongu = donusumUret(is.vardiyalar, *ihtiyac, static_cast<int>(grup.size()));
    if (!dongu) return;
    std::vector<int> c;
    for (const auto& x : *dongu) c.push_back(x ? bul(h.vardiyaSira, *x) : -1);
    h.donusum[static_cast<std::size_t>(e + 1)] = c;
    ofsetleriSec(grup, c, pencereBas, grubunGecmisi(grup, pencereBas));
  }

  // The most people each shift needs on a working day at the team's post (every post for the
  // team −1); none when the day totals vary too much for a rotation (the least below 70 % of
  // the most).
  std::optional<std::map<std::string, int>> grubunIhtiyaci(int e) const {
    // Sums of needs in 64 bits: a business built in code may hold needs near the int limit.
    std::vector<i64> enCok(static_cast<std::size_t>(h.S), 0);
    i64 gunEnCok = 0, gunEnAz = 0;
    bool ilkGun = true;
    for (const auto& g : h.gunler) {
      if (g.tatil) continue;
      i64 toplam = 0;
      for (int v = 0; v < h.S; ++v) {
        i64 s = 0;
        for (int n = 0; n < h.N; ++n) {
          if (e >= 0 && n != e) continue;
          s += is.noktalar[static_cast<std::size_t>(n)].gereken(
              is.vardiyalar[static_cast<std::size_t>(v)].id, g.tarih);
        }
        enCok[static_cast<std::size_t>(v)] = std::max(enCok[static_cast<std::size_t>(v)], s);
        toplam += s;
      }
      gunEnCok = ilkGun ? toplam : std::max(gunEnCok, toplam);
      gunEnAz = ilkGun ? toplam : std::min(gunEnAz, toplam);
      ilkGun = false;
    }
    if (gunEnCok == 0 || gunEnAz < 0.7 * gunEnCok) return std::nullopt;
    std::map<std::string, int> ihtiyac;
    for (int v = 0; v < h.S; ++v) {
      const auto& id = is.vardiyalar[static_cast<std::size_t>(v)].id;
      if (!ihtiyac.count(id))
        ihtiyac[id] = static_cast<int>(
            std::min<i64>(enCok[static_cast<std::size_t>(v)], std::numeric_limits<int>::max()));
    }
    return ihtiyac;
  }

  // Each member's shifts over the 7 days before the first refilled day (−1: none or a day off).
  struct GrupGecmisi {
    std::vector<std::array<int, 7>> vardiyalar;
    std::vector<char> var;  // anything known of the member in those days
  };
  GrupGecmisi grubunGecmisi(const std::vector<int>& grup, int pencereBas) const {
    std::unordered_map<int, int> grupSira;
    for (std::size_t i = 0; i < grup.size(); ++i) grupSira[grup[i]] = static_cast<int>(i);
    GrupGecmisi r;
    auto& gecmis = r.vardiyalar;
    auto& gecmisVar = r.var;
    gecmis.resize(grup.size());
    gecmisVar.assign(grup.size(), 0);
    for (auto& g : gecmis) g.fill(-1);
    auto isle = [&](int k, int no, int v, bool vardiyaDolu) {
      auto it = grupSira.find(k);
      if (it == grupSira.end() || no < pencereBas || no >= pencereBas + 7) return;
      const std::size_t gi = static_cast<std::size_t>(it->second);
      gecmisVar[gi] = 1;
      if (vardiyaDolu) gecmis[gi][static_cast<std::size_t>(no - pencereBas)] = v;
    };
    for (const auto& o : oncekiHafta) isle(o.kisi, o.no, o.vardiya, true);
    for (const Atama* a : h.korunanlar)
      isle(bul(h.kisiSira, a->p), gunNo(a->g), bul(h.vardiyaSira, a->v), true);
    for (const Atama* a : h.digerKorunanlar) {
      const int k = bul(h.kisiSira, a->p);
      if (k < 0) continue;
      auto t = tarihCoz(a->g);
      if (!t) continue;
      isle(k, gunNo(*t), a->v.empty() ? -1 : bul(h.vardiyaSira, a->v, kBilinmeyen), !a->v.empty());
    }
    return r;
  }

  // Offsets in the rotation `c`: the pairs of member and offset are taken best first, each
  // member and each offset once; among equal pairs the member met first, then the smaller
  // offset. A pair's score is twice the days of the last week the offset would have repeated,
  // plus one for the stored offset, so only 16 scores exist: they are walked from the best
  // down, and at each score every member still without an offset takes the first free one of
  // that score. Members with the same last week score every offset alike and share one cursor
  // per score, which only moves forward (a passed offset has another score or is taken for
  // good); so the work grows with the team times the number of different last weeks, not with
  // the square of the team.
  void ofsetleriSec(const std::vector<int>& grup, const std::vector<int>& c, int pencereBas,
                    const GrupGecmisi& g) {
    const int CL = static_cast<int>(c.size());
    if (CL == 0) return;
    constexpr int kEnCokPuan = 7;  // days of the last week
    // Members by their last week (all absent when nothing is known of them).
    std::map<std::array<int, 7>, int> gecmisSira;
    std::vector<int> gecmisNo(grup.size());
    for (std::size_t i = 0; i < grup.size(); ++i) {
      std::array<int, 7> anahtar;
      anahtar.fill(kBilinmeyen);
      if (g.var[i]) anahtar = g.vardiyalar[i];
      gecmisNo[i] =
          gecmisSira.try_emplace(anahtar, static_cast<int>(gecmisSira.size())).first->second;
    }
    std::vector<std::array<int, 7>> gecmisler(gecmisSira.size());
    for (const auto& [a, no] : gecmisSira) gecmisler[static_cast<std::size_t>(no)] = a;
    auto puan = [&](int gn, int l) {
      const auto& h = gecmisler[static_cast<std::size_t>(gn)];
      int p = 0;
      for (int d = 0; d < 7; ++d)
        if (h[static_cast<std::size_t>(d)] ==
            c[static_cast<std::size_t>(artiKalan(i64{pencereBas} + d + l, CL))])
          ++p;
      return p;
    };
    std::vector<int> bonus(grup.size());
    for (std::size_t i = 0; i < grup.size(); ++i) {
      const int* kayitli = is.desenSirasi.bul(h.kisiler[static_cast<std::size_t>(grup[i])]->id);
      bonus[i] = artiKalan(kayitli ? *kayitli : -1, CL);
    }
    // cursor of each last week and score: the next offset not yet passed
    std::vector<std::array<int, kEnCokPuan + 1>> imlec(gecmisler.size());
    for (auto& a : imlec) a.fill(0);
    std::vector<char> ofsetDolu(static_cast<std::size_t>(CL), 0);
    for (int puan2 = 2 * kEnCokPuan + 1; puan2 >= 0; --puan2) {
      const int p = puan2 / 2;
      for (std::size_t i = 0; i < grup.size(); ++i) {
        const std::size_t k = static_cast<std::size_t>(grup[i]);
        if (h.donusumOfset[k] >= 0) continue;
        if (puan2 % 2 == 1) {
          // The stored offset, when it is free and scores this.
          const int b = bonus[i];
          if (!ofsetDolu[static_cast<std::size_t>(b)] && puan(gecmisNo[i], b) == p) {
            h.donusumOfset[k] = b;
            ofsetDolu[static_cast<std::size_t>(b)] = 1;
          }
          continue;
        }
        // The member's stored offset is taken by now or scores otherwise (it would have been
        // given at the odd score just above), so the first free offset of this score is it.
        int& l = imlec[static_cast<std::size_t>(gecmisNo[i])][static_cast<std::size_t>(p)];
        while (l < CL && (ofsetDolu[static_cast<std::size_t>(l)] || puan(gecmisNo[i], l) != p)) ++l;
        if (l < CL) {
          h.donusumOfset[k] = l;
          ofsetDolu[static_cast<std::size_t>(l)] = 1;
        }
      }
    }
  }

  // Preferences: the post and shift wished for each person and day.
  void tercihler() {
    h.tercihVar = sec.tercih.has_value();
    if (h.tercihVar) {
      h.tercihKaydi.assign(P * D, 0);
      h.tercihNokta.assign(P * D, kBilinmeyen);
      h.tercihVard.assign(P * D, kBilinmeyen);
      for (const auto& [anahtar, deger] : *sec.tercih) {
        const auto ayr = anahtar.rfind('|');
        if (ayr == std::string::npos) continue;
        const int k = bul(h.kisiSira, anahtar.substr(0, ayr));
        const int gi = bul(gunSira, anahtar.substr(ayr + 1));
        if (k < 0 || gi < 0) continue;
        const std::size_t i = static_cast<std::size_t>(k) * D + static_cast<std::size_t>(gi);
        h.tercihKaydi[i] = 1;
        const auto da = deger.rfind('|');
        if (da != std::string::npos) {
          h.tercihNokta[i] = bul(h.noktaSira, deger.substr(0, da), kBilinmeyen);
          h.tercihVard[i] = bul(h.vardiyaSira, deger.substr(da + 1), kBilinmeyen);
        }
      }
    }
  }

  // Fixed work ahead: protected work of the month and the next month's first week.
  void ileriIsler() {
    const std::size_t R = static_cast<std::size_t>(h.R);
    h.ileriBaslangic.assign(P * R, kCokSonra);
    h.ileriDakika.assign(P * R, 0);
    h.ileriVar.assign(P * R, 0);
    auto ileriEkle = [&](int k, int no, int v) {
      const int rg = no - h.taban;
      if (rg < 0 || rg >= h.R) return;
      const std::size_t i = static_cast<std::size_t>(k) * R + static_cast<std::size_t>(rg);
      const VardiyaBilgisi& vb = h.vardiya[static_cast<std::size_t>(v)];
      h.ileriBaslangic[i] = std::min(h.ileriBaslangic[i], i64{no} * kGunDakika + vb.bas);
      h.ileriDakika[i] += vb.calisma;
      h.ileriVar[i] = 1;
    };
    for (std::size_t gi = 0; gi < D; ++gi)
      for (const auto& s : h.gunKorunanlari[gi]) ileriEkle(s.kisi, h.gunler[gi].no, s.vardiya);
    if (const Cizelge* sonraki = is.cizelgeler.bul(ayKaydir(ay, 1)))
      bilinenIsler(*sonraki, [&](int k, int no, int v, const Atama&) {
        if (no > sonNo && no <= sonNo + 7) ileriEkle(k, no, v);
      });
  }

  // Carry-over from the previous month: how far each person was above or below a fair share.
  void devirHesapla() {
    devirDakika.assign(P, 0);
    devirGece.assign(P, 0);
    devirHs.assign(P, 0);
    if (sec.tercih || sec.yalnizBosluklar || !onceki) return;
    bool oncekiIsVar = false;
    for (const Atama& a : onceki->atamalar) oncekiIsVar = oncekiIsVar || !a.v.empty();
    if (!oncekiIsVar) return;
    const std::vector<double> olabilir = oncekiAydakiPaylar();
    double S = 0;
    for (std::size_t k = 0; k < P; ++k) S += olabilir[k];
    if (!(S > 0)) return;
    const auto ozet = kisiOzetleri(is, *onceki);
    double tDak = 0, tGece = 0, tHs = 0;
    std::vector<KisiOzeti> kendi(P);
    for (std::size_t k = 0; k < P; ++k) {
      auto it = ozet.find(h.kisiler[k]->id);
      if (it == ozet.end()) continue;
      kendi[k] = it->second;
      tDak += it->second.dakika;
      tGece += it->second.gece;
      tHs += it->second.haftaSonu;
    }
    devirVar = true;
    for (std::size_t k = 0; k < P; ++k) {
      const double s = olabilir[k] / S;
      devirDakika[k] = std::clamp(tDak * s - kendi[k].dakika, -1440.0, 1440.0);
      devirGece[k] = std::clamp(tGece * s - kendi[k].gece, -3.0, 3.0);
      devirHs[k] = std::clamp(tHs * s - kendi[k].haftaSonu, -3.0, 3.0);
    }
  }

  // Each person's share of the previous month: the days the person could have worked in it
  // (employed, not on leave, not a rest day, an open post allowed) times the person's weight.
  std::vector<double> oncekiAydakiPaylar() const {
    const auto oncekiGunler = ayGunleri(oncekiAy);
    const std::size_t OD = oncekiGunler.size();
    std::vector<std::string> yazilar;
    std::vector<char> noktaAcik(OD * N, 0);
    for (std::size_t gi = 0; gi < OD; ++gi) {
      yazilar.push_back(tarihYaz(oncekiGunler[gi]));
      for (std::size_t n = 0; n < N; ++n) {
        const Nokta& nk = is.noktalar[n];
        if (!nk.acik(oncekiGunler[gi])) continue;
        for (const auto& v : is.vardiyalar)
          if (nk.gereken(v.id, oncekiGunler[gi]) > 0) {
            noktaAcik[gi * N + n] = 1;
            break;
          }
      }
    }
    std::vector<char> izinde(P * OD, 0);
    for (const Izin& z : is.izinler) {
      const int k = bul(h.kisiSira, z.personel);
      if (k < 0) continue;
      for (std::size_t gi = 0; gi < OD; ++gi)
        if (z.baslangic <= yazilar[gi] && yazilar[gi] <= z.bitis)
          izinde[static_cast<std::size_t>(k) * OD + gi] = 1;
    }
    std::vector<double> olabilir(P, 0);
    for (std::size_t k = 0; k < P; ++k) {
      const Personel& p = *h.kisiler[k];
      int gun = 0;
      for (std::size_t gi = 0; gi < OD; ++gi) {
        if (!p.calisir(yazilar[gi]) || izinde[k * OD + gi] ||
            p.bosGunler.count(oncekiGunler[gi].haftaGunu()))
          continue;
        bool yer = false;
        for (std::size_t n = 0; n < N && !yer; ++n)
          yer = h.izin[k * N + n] && noktaAcik[gi * N + n];
        if (yer) ++gun;
      }
      olabilir[k] = gun * agirlik(p);
    }
    return olabilir;
  }

  // Holidays worked over the last 12 months.
  void tatilGecmisi() {
    h.tatilGecmisi.assign(P, 0);
    if (!sec.tercih && !sec.yalnizBosluklar && P > 0) {
      std::unordered_map<std::string, bool> tatilMi;
      double toplam = 0;
      for (int m = 1; m <= 12; ++m) {
        const Cizelge* c = is.cizelgeler.bul(ayKaydir(ay, -m));
        if (!c) continue;
        for (const Atama& a : c->atamalar) {
          if (a.v.empty()) continue;
          const int k = bul(h.kisiSira, a.p);
          if (k < 0) continue;
          auto it = tatilMi.find(a.g);
          if (it == tatilMi.end()) {
            auto t = tarihCoz(a.g);
            it = tatilMi.emplace(a.g, t && resmiTatil(*t).has_value()).first;
          }
          if (it->second) {
            h.tatilGecmisi[static_cast<std::size_t>(k)] += 1;
            toplam += 1;
          }
        }
      }
      h.tatilOrtalamasi = toplam / static_cast<double>(P);
    }
  }

  // Initial person states: targets with carry-over, the previous week, the home post.
  void ilkDurumlar() {
    h.ilkKisiler.assign(P, Kisi{});
    h.ilkSayac.assign(P * N, 0);
    h.ilkSira.assign(P * N, 0);
    for (std::size_t k = 0; k < P; ++k) {
      if (devirVar) {
        h.hedefDakika[k] = std::max(0.0, h.hedefDakika[k] + 0.7 * devirDakika[k]);
        h.hedefGece[k] = std::max(0.0, h.hedefGece[k] + 0.7 * devirGece[k]);
        h.hedefHaftaSonu[k] = std::max(0.0, h.hedefHaftaSonu[k] + 0.7 * devirHs[k]);
      }
    }
    {
      Durum d{h, h.ilkKisiler, h.ilkSayac, h.ilkSira};
      for (const auto& o : oncekiHafta)
        d.yaz(o.kisi, o.no, o.vardiya, o.nokta, false, false, false);
      std::fill(h.ilkSayac.begin(), h.ilkSayac.end(), 0);
      for (std::size_t k = 0; k < P; ++k) {
        Kisi& s = h.ilkKisiler[k];
        s.dakika = 0;
        s.siraUzunlugu = 0;
        s.anaNokta = h.oncekiAnaNokta[k] >= 0 ? h.oncekiAnaNokta[k] : h.atananNokta[k];
        if (s.anaNokta >= 0) d.say(static_cast<int>(k), s.anaNokta) = 3;
      }
    }
  }
};

Hazirlik hazirla(const Isletme& is, std::string_view ay, const DagitimSecenekleri& sec) {
  return Hazirlayici(is, ay, sec).hazirla();
}

// --- one attempt --------------------------------------------------------------------------------

struct DenemeSonucu {
  std::vector<YeniAtama> yeni;
  std::vector<IcEksik> eksikler;
  double skor = 0;
};

// Per person, the parts of the obstacle test and the score that stay fixed through one day for
// everybody not yet placed that day.
struct GunDurumu {
  bool uygun = false;        // available, within 7 days in a row, below the weekly day limit
  i64 ileriBas = kCokSonra;  // earliest fixed start on the next two days
  int haftaDakika = 0;
  int gelecekDakika = 0;
  double sabit = 0;
  double geceTerimi = 0;
  int istenen = -1;
};

DenemeSonucu birDeneme(const Hazirlik& h, std::uint32_t tohum) {
  std::mt19937 uretec(tohum);
  // A fixed mapping keeps the sequence the same on every platform.
  auto rastgele = [&] { return static_cast<double>(uretec()) * (1.0 / 4294967296.0); };

  const std::size_t P = static_cast<std::size_t>(h.P), D = static_cast<std::size_t>(h.D),
                    N = static_cast<std::size_t>(h.N), R = static_cast<std::size_t>(h.R),
                    S = static_cast<std::size_t>(h.S);
  std::vector<Kisi> kisiler = h.ilkKisiler;
  std::vector<int> sayac = h.ilkSayac, sira = h.ilkSira;
  Durum d{h, kisiler, sayac, sira};
  DenemeSonucu sonuc;
  std::vector<char> mesgul(P, 0);
  std::vector<GunDurumu> gd(P);
  std::vector<int> ilkAna(P), ilkSon(P);
  std::vector<int> adaySayisi;
  std::vector<std::vector<int>> vardiyaListesi(S);
  std::vector<std::size_t> listeBasi(S, 0);
  std::vector<int> herYerdeUygun(S, 0);
  std::vector<char> vardiyaUygun(P * S, 0);
  std::vector<double> vardiyaTaban(P * S, 0);
  std::vector<std::vector<std::size_t>> ayniVardiya(S);
  std::vector<std::size_t> vardiyaKonumu;
  std::vector<char> enIyide;
  std::vector<int> yerSirasi;

  for (std::size_t gi = 0; gi < D; ++gi) {
    const GunKaydi& g = h.gunler[gi];
    std::fill(mesgul.begin(), mesgul.end(), 0);
    for (const auto& s : h.gunKorunanlari[gi]) {
      d.yaz(s.kisi, g.no, s.vardiya, s.nokta, h.vardiya[static_cast<std::size_t>(s.vardiya)].gece,
            g.haftaSonu, g.tatil);
      mesgul[static_cast<std::size_t>(s.kisi)] = 1;
    }
    if (!h.doldur[gi]) continue;

    const int rg = g.no - h.taban;
    const int hafta = tabanBolum(g.no, 7) - h.tabanHafta;
    const int pazar = tabanBolum(g.no, 7) * 7 + 6;
    for (std::size_t k = 0; k < P; ++k) {
      const Kisi& s = kisiler[k];
      ilkAna[k] = s.anaNokta;
      ilkSon[k] = s.sonNokta;
      GunDurumu& c = gd[k];
      c.uygun = false;
      if (mesgul[k] || !h.musait[k * D + gi]) continue;
      // Days in a row: worked days just before, fixed work just after.
      int once = 0;
      constexpr int enCok = kanun::enCokArdisikGun;
      while (once < enCok && rg - once - 1 >= 0 && (s.gunler >> (rg - once - 1) & 1)) ++once;
      int sonra = 0;
      while (once + sonra < enCok && rg + sonra + 1 < h.R &&
             h.ileriVar[k * R + static_cast<std::size_t>(rg + sonra + 1)])
        ++sonra;
      if (once + sonra + 1 > enCok) continue;
      c.haftaDakika = hafta >= 0 && hafta < static_cast<int>(s.haftalar.size())
                          ? s.haftalar[static_cast<std::size_t>(hafta)]
                          : 0;
      c.gelecekDakika = 0;
      if (h.haftalikSaat[k] >= 0 || h.haftalikGun[k] >= 0) {
        int gelecekGun = 0;
        for (int no = g.no + 1; no <= pazar; ++no) {
          const int r = no - h.taban;
          if (r >= h.R || !h.ileriVar[k * R + static_cast<std::size_t>(r)]) continue;
          if (r < 64 && (s.gunler >> r & 1)) continue;
          ++gelecekGun;
          c.gelecekDakika += h.ileriDakika[k * R + static_cast<std::size_t>(r)];
        }
        if (h.haftalikGun[k] >= 0 &&
            d.haftadakiGun(static_cast<int>(k), g.no) + gelecekGun >= h.haftalikGun[k])
          continue;
      }
      c.ileriBas = kCokSonra;
      for (int j = 1; j <= 2; ++j)
        if (rg + j < h.R)
          c.ileriBas =
              std::min(c.ileriBas, h.ileriBaslangic[k * R + static_cast<std::size_t>(rg + j)]);
      c.uygun = true;

      const double f = h.ilerleme[k * D + gi];
      double sb = 0;
      if (h.tatilGunu[k] == g.haftaGunu) sb -= 40;
      sb += (h.hedefDakika[k] * f - s.dakika) / 60.0 * kSaat;
      if (g.haftaSonu) sb += (h.hedefHaftaSonu[k] * f - s.haftaSonu) * kHaftaSonu;
      if (g.tatil)
        sb +=
            (h.hedefTatil[k] * f - s.tatil) * kTatil - (h.tatilGecmisi[k] - h.tatilOrtalamasi) * 6;
      if (once >= 5) sb -= 10;
      c.sabit = sb;
      c.geceTerimi = (h.hedefGece[k] * f - s.gece) * kGece;
      if (h.desenli[k]) {
        const int r = h.donusumOfset[k];
        if (r >= 0) {
          const auto& dongu = h.donusum[static_cast<std::size_t>(h.ekip[k] + 1)];
          c.istenen = dongu[static_cast<std::size_t>(
              artiKalan(i64{r} + g.no, static_cast<int>(dongu.size())))];
        } else {
          const int o = std::max(0, h.desenOfset[k]);
          const i64 adim = h.desenHaftalik ? tabanBolum(g.no, 7) : g.no;
          c.istenen = h.desen[static_cast<std::size_t>(
              artiKalan(o + adim, static_cast<int>(h.desen.size())))];
        }
      }
    }

    auto tercihUyar = [&](std::size_t k, int n, int v) {
      const std::size_t i = k * D + gi;
      return h.tercihKaydi[i] && h.tercihNokta[i] == n && h.tercihVard[i] == v;
    };
    auto koruUyar = [&](std::size_t k, int n, int v) {
      const std::size_t i = k * D + gi;
      return h.koruNokta[i] == n && h.koruVardiya[i] == v;
    };

    // Obstacles and score parts that depend on the shift only, once per person and shift.
    for (std::size_t k = 0; k < P; ++k) {
      const GunDurumu& c = gd[k];
      const Kisi& s = kisiler[k];
      for (std::size_t v = 0; v < S; ++v) {
        char& uygun = vardiyaUygun[k * S + v];
        uygun = 0;
        if (mesgul[k] || !c.uygun) continue;
        const VardiyaBilgisi& vb = h.vardiya[v];
        const int vi = static_cast<int>(v);
        if (vb.gece && h.geceYasak[k]) continue;
        if (h.haftalikSaat[k] >= 0 &&
            h.haftalikSaat[k] * 60 < c.gelecekDakika + c.haftaDakika + vb.calisma)
          continue;
        const i64 bas = i64{g.no} * kGunDakika + vb.bas;
        if (bas - s.sonBitis < kEnAzDinlenme) continue;
        if (c.ileriBas - (bas + vb.sure) < kEnAzDinlenme) continue;
        uygun = 1;
        double p = c.sabit;
        if (vb.gece) p += c.geceTerimi;
        if (!h.tercihVar && h.desenli[k] && h.tercihVardiya[k] < 0) {
          const bool donusumde = h.donusumOfset[k] >= 0;
          if (c.istenen == vi)
            p += donusumde ? kDesenUyan : 40;
          else if (c.istenen == -1)
            p += donusumde ? kDesenTatil : -25;
          else
            p += donusumde ? kDesenBaska : -12;
        }
        if (h.tercihVardiya[k] >= 0) p += h.tercihVardiya[k] == vi ? 70 : -25;
        const int m = c.haftaDakika + vb.calisma;
        if (m > kHaftaSiniri) p -= (m - kHaftaSiniri) / 60.0 * 10 + 150;
        if (h.uzunGeceTuru && vb.uzunGece && !h.geceOnayi[k]) p -= 60;
        if (s.sonGun == g.no - 1 && s.sonVardiya == vi) p += 3;
        if (s.sonVardiya == vi && !h.desenli[k] && !h.tercihVar) p += kAyniVardiya;
        vardiyaTaban[k * S + v] = p;
      }
    }
    // The parts that depend on the post as well.
    auto noktaPuani = [&](std::size_t k, int n, int v) {
      const Kisi& s = kisiler[k];
      double p = 0;
      if (h.tercihVar) {
        const std::size_t i = k * D + gi;
        if (!h.tercihKaydi[i])
          p -= 30;
        else if (h.tercihNokta[i] == n && h.tercihVard[i] == v)
          p += 70;
        else if (h.tercihVard[i] == v)
          p += 35;
        else
          p -= 15;
      }
      if (h.koruAcik) {
        const std::size_t i = k * D + gi;
        if (h.koruVardiya[i] != -1) {
          if (h.koruNokta[i] == n && h.koruVardiya[i] == v)
            p += 80;
          else if (h.koruVardiya[i] == v)
            p += 45;
          else
            p += 10;
        } else if (h.isiVardi[k]) {
          p -= 60;
        }
      }
      if (s.anaNokta == n) p += h.ekipModu ? kAnaNokta : 4;
      if (s.sonNokta == n) p += kSonNokta;
      return p;
    };

    // Nobody's state changes while the day fills except the winners', who are then busy: the
    // obstacle counts and each shift's candidates ordered by their shift score are worked out
    // once, before the first place is given.
    const auto& yerler = h.yerler[gi];
    for (std::size_t v = 0; v < S; ++v) {
      auto& l = vardiyaListesi[v];
      l.clear();
      int herYerde = 0;
      for (std::size_t k = 0; k < P; ++k)
        if (vardiyaUygun[k * S + v]) {
          l.push_back(static_cast<int>(k));
          herYerde += h.herYerde[k];
        }
      std::sort(l.begin(), l.end(), [&](int a, int b) {
        const double ta = vardiyaTaban[static_cast<std::size_t>(a) * S + v],
                     tb = vardiyaTaban[static_cast<std::size_t>(b) * S + v];
        return ta > tb || (ta == tb && a < b);
      });
      listeBasi[v] = 0;
      herYerdeUygun[v] = herYerde;
    }
    adaySayisi.assign(yerler.size(), 0);
    for (std::size_t y = 0; y < yerler.size(); ++y) {
      const std::size_t v = static_cast<std::size_t>(yerler[y].vardiya);
      int c = herYerdeUygun[v];
      for (int k : h.kisitliNoktaKisileri[static_cast<std::size_t>(yerler[y].nokta)])
        c += vardiyaUygun[static_cast<std::size_t>(k) * S + v];
      adaySayisi[y] = c;
    }
    // The most the post part of a score can add.
    const double enCokNoktaPuani =
        (h.tercihVar ? 70 : 0) + (h.koruAcik ? 80 : 0) + (h.ekipModu ? kAnaNokta : 4) + kSonNokta;

    // Scarcest slots first; night before day on equal counts.
    yerSirasi.resize(yerler.size());
    for (std::size_t y = 0; y < yerler.size(); ++y) yerSirasi[y] = static_cast<int>(y);
    std::stable_sort(yerSirasi.begin(), yerSirasi.end(), [&](int a, int b) {
      const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
      if (adaySayisi[ua] != adaySayisi[ub]) return adaySayisi[ua] < adaySayisi[ub];
      const bool ga = h.vardiya[static_cast<std::size_t>(yerler[ua].vardiya)].gece;
      const bool gb = h.vardiya[static_cast<std::size_t>(yerler[ub].vardiya)].gece;
      return ga && !gb;
    });

    const std::size_t gunBasi = sonuc.yeni.size();
    for (int yi : yerSirasi) {
      const Yer& y = yerler[static_cast<std::size_t>(yi)];
      const VardiyaBilgisi& vb = h.vardiya[static_cast<std::size_t>(y.vardiya)];
      const std::size_t vs = static_cast<std::size_t>(y.vardiya);
      for (int yerNo = 0; yerNo < y.kalan; ++yerNo) {
        // The noise adds less than 3: a candidate more than 3 below the best so far cannot win
        // and draws nothing. Ties go to the earlier person in staff order.
        int enIyi = -1;
        double enIyiPuan = 0;
        auto dene = [&](std::size_t k) {
          const double t = vardiyaTaban[k * S + vs] + noktaPuani(k, y.nokta, y.vardiya);
          if (enIyi >= 0 && t + kGurultu < enIyiPuan) return;
          const double p = t + kGurultu * rastgele();
          if (enIyi < 0 || p > enIyiPuan || (p == enIyiPuan && static_cast<int>(k) < enIyi)) {
            enIyi = static_cast<int>(k);
            enIyiPuan = p;
          }
        };
        const auto& izinli = h.noktaKisileri[static_cast<std::size_t>(y.nokta)];
        if (izinli.size() * 4 < P) {
          // Few may work here: try them all.
          for (int k : izinli) {
            const std::size_t uk = static_cast<std::size_t>(k);
            if (!mesgul[uk] && vardiyaUygun[uk * S + vs]) dene(uk);
          }
        } else {
          // Best shift score first; stop where even the largest post part cannot reach the best.
          const auto& l = vardiyaListesi[vs];
          std::size_t& bas = listeBasi[vs];
          while (bas < l.size() && mesgul[static_cast<std::size_t>(l[bas])]) ++bas;
          for (std::size_t i = bas; i < l.size(); ++i) {
            const std::size_t k = static_cast<std::size_t>(l[i]);
            if (enIyi >= 0 && vardiyaTaban[k * S + vs] + enCokNoktaPuani + kGurultu < enIyiPuan)
              break;
            if (mesgul[k] || !h.izin[k * N + static_cast<std::size_t>(y.nokta)]) continue;
            dene(k);
          }
        }
        if (enIyi < 0) {
          sonuc.eksikler.push_back({static_cast<int>(gi), y.nokta, y.vardiya, y.kalan - yerNo});
          break;
        }
        const std::size_t uk = static_cast<std::size_t>(enIyi);
        Kisi& s = kisiler[uk];
        if (!h.tercihVar) {
          if (h.desenli[uk] && gd[uk].istenen != y.vardiya) ++s.desenSapmasi;
        } else if (!tercihUyar(uk, y.nokta, y.vardiya)) {
          ++s.desenSapmasi;
        }
        if (h.uzunGeceTuru && vb.uzunGece && !h.geceOnayi[uk]) ++s.uzunGece;
        const int onceDak = gd[uk].haftaDakika;
        if (onceDak <= kHaftaSiniri && onceDak + vb.calisma > kHaftaSiniri) ++s.haftaAsimi;
        if (h.koruAcik && !koruUyar(uk, y.nokta, y.vardiya)) ++s.degisiklik;
        d.yaz(enIyi, g.no, y.vardiya, y.nokta, vb.gece, g.haftaSonu, g.tatil);
        mesgul[uk] = 1;
        sonuc.yeni.push_back({static_cast<int>(gi), y.nokta, y.vardiya, enIyi});
      }
    }

    // Same-shift post swaps among today's new places.
    auto yerPuani = [&](std::size_t k, int n, int v) {
      int p = 0;
      if (n == ilkAna[k]) p += 2;
      if (n == ilkSon[k]) p += 1;
      if (h.koruAcik && koruUyar(k, n, v)) p += 3;
      if (h.tercihVar && tercihUyar(k, n, v)) p += 3;
      return p;
    };
    // Only places of the same shift can swap: each shift's places in the order they were given.
    const std::size_t gunSonu = sonuc.yeni.size();
    for (auto& l : ayniVardiya) l.clear();
    vardiyaKonumu.resize(gunSonu - gunBasi);
    for (std::size_t i = gunBasi; i < gunSonu; ++i) {
      auto& l = ayniVardiya[static_cast<std::size_t>(sonuc.yeni[i].vardiya)];
      vardiyaKonumu[i - gunBasi] = l.size();
      l.push_back(i);
    }
    // A swap gains only when one of the two would rather be elsewhere: a place whose holder is
    // at their best post already is skipped unless the other holder wants to move.
    auto enIyiYerde = [&](const YeniAtama& x) {
      const std::size_t k = static_cast<std::size_t>(x.kisi);
      const int simdiki = yerPuani(k, x.nokta, x.vardiya);
      auto dahaIyi = [&](int n) {
        return n >= 0 && n != x.nokta && yerPuani(k, n, x.vardiya) > simdiki;
      };
      if (dahaIyi(ilkAna[k]) || dahaIyi(ilkSon[k])) return false;
      if (h.koruAcik && dahaIyi(h.koruNokta[k * D + gi])) return false;
      if (h.tercihVar && h.tercihKaydi[k * D + gi] && dahaIyi(h.tercihNokta[k * D + gi]))
        return false;
      return true;
    };
    enIyide.resize(gunSonu - gunBasi);
    for (std::size_t i = gunBasi; i < gunSonu; ++i)
      enIyide[i - gunBasi] = enIyiYerde(sonuc.yeni[i]);
    for (int tur = 0; tur < 3 && gunSonu - gunBasi >= 2; ++tur) {
      bool degisti = false;
      for (std::size_t a = gunBasi; a < gunSonu; ++a) {
        const auto& l = ayniVardiya[static_cast<std::size_t>(sonuc.yeni[a].vardiya)];
        for (std::size_t j = vardiyaKonumu[a - gunBasi] + 1; j < l.size(); ++j) {
          const std::size_t b = l[j];
          if (enIyide[a - gunBasi] && enIyide[b - gunBasi]) continue;
          YeniAtama& x = sonuc.yeni[a];
          YeniAtama& y = sonuc.yeni[b];
          if (x.nokta == y.nokta) continue;
          const std::size_t kx = static_cast<std::size_t>(x.kisi),
                            ky = static_cast<std::size_t>(y.kisi);
          if (!h.izin[kx * N + static_cast<std::size_t>(y.nokta)] ||
              !h.izin[ky * N + static_cast<std::size_t>(x.nokta)])
            continue;
          const int kazanc = yerPuani(kx, y.nokta, y.vardiya) + yerPuani(ky, x.nokta, x.vardiya) -
                             yerPuani(kx, x.nokta, x.vardiya) - yerPuani(ky, y.nokta, y.vardiya);
          if (kazanc <= 0) continue;
          const int nx = x.nokta, ny = y.nokta;
          if (h.koruAcik) {
            if (koruUyar(kx, nx, x.vardiya)) ++kisiler[kx].degisiklik;
            if (koruUyar(kx, ny, x.vardiya)) --kisiler[kx].degisiklik;
            if (koruUyar(ky, ny, y.vardiya)) ++kisiler[ky].degisiklik;
            if (koruUyar(ky, nx, y.vardiya)) --kisiler[ky].degisiklik;
          }
          x.nokta = ny;
          y.nokta = nx;
          d.noktaDegistir(x.kisi, nx, ny);
          d.noktaDegistir(y.kisi, ny, nx);
          enIyide[a - gunBasi] = enIyiYerde(x);
          enIyide[b - gunBasi] = enIyiYerde(y);
          degisti = true;
        }
      }
      if (!degisti) break;
    }
  }

  // Lower is better.
  double skor = 0;
  for (const auto& e : sonuc.eksikler) skor += 1000.0 * e.eksik;
  const double k = h.tercihVar ? 4 : 1;
  for (std::size_t i = 0; i < P; ++i) {
    const Kisi& s = kisiler[i];
    skor += 30.0 * s.haftaAsimi + 15.0 * s.uzunGece + k * s.desenSapmasi + 3.0 * s.degisiklik +
            std::abs(s.dakika - h.hedefDakika[i]) / 60.0 + 4 * std::abs(s.gece - h.hedefGece[i]) +
            3 * std::abs(s.haftaSonu - h.hedefHaftaSonu[i]) +
            4 * std::abs(s.tatil - h.hedefTatil[i]);
  }
  sonuc.skor = skor;
  return sonuc;
}

// Threads pay off only when an attempt is long enough to outweigh starting them.
int varsayilanIsParcacigi(const Hazirlik& h, int deneme) {
  double is = 0;
  for (const auto& gun : h.yerler)
    for (const auto& y : gun) is += y.kalan;
  if (is * h.P < 200000) return 1;
  const unsigned hw = std::thread::hardware_concurrency();
  return std::max(1, std::min({deneme, static_cast<int>(hw == 0 ? 1 : hw), 8}));
}

}  // namespace

int DagitimSonucu::eksikSayisi() const {
  i64 n = 0;
  for (const auto& e : eksikler) n += e.eksik;
  return static_cast<int>(std::min<i64>(n, std::numeric_limits<int>::max()));
}

const SiraliHarita<std::string, double>& dagitimAgirliklari() {
  static const SiraliHarita<std::string, double> tablo = [] {
    SiraliHarita<std::string, double> t;
    t.ata("desenUyan", kDesenUyan);
    t.ata("desenTatil", kDesenTatil);
    t.ata("desenBaska", kDesenBaska);
    t.ata("saat", kSaat);
    t.ata("gece", kGece);
    t.ata("haftaSonu", kHaftaSonu);
    t.ata("tatil", kTatil);
    t.ata("anaNokta", kAnaNokta);
    t.ata("sonNokta", kSonNokta);
    t.ata("ayniVardiya", kAyniVardiya);
    return t;
  }();
  return tablo;
}

DagitimSonucu ayiDagit(const Isletme& isletme, std::string_view ay, const DagitimSecenekleri& sec) {
  if (!ayAnahtariGecerli(ay)) throw Hata("Ay anahtarı geçersiz: \"" + std::string(ay) + "\"");
  assert(atamalarAylarinda(isletme));
  const Hazirlik h = hazirla(isletme, ay, sec);

  // Attempts are independent; whichever thread runs one, the best is chosen in attempt order.
  const int deneme = std::max(sec.deneme, 1);
  auto tohum = [](int k) { return k == 0 ? 7u : static_cast<std::uint32_t>(k) * 7919u + 7u; };
  std::vector<DenemeSonucu> denemeler(static_cast<std::size_t>(deneme));
  const int isci =
      sec.isParcacigi > 0 ? std::min(sec.isParcacigi, deneme) : varsayilanIsParcacigi(h, deneme);
  if (isci <= 1) {
    for (int k = 0; k < deneme; ++k)
      denemeler[static_cast<std::size_t>(k)] = birDeneme(h, tohum(k));
  } else {
    std::atomic<int> siradaki{0};
    std::vector<std::exception_ptr> hatalar(static_cast<std::size_t>(isci));
    std::vector<std::thread> iscler;
    for (int t = 0; t < isci; ++t)
      iscler.emplace_back([&, t] {
        try {
          for (int k = siradaki++; k < deneme; k = siradaki++)
            denemeler[static_cast<std::size_t>(k)] = birDeneme(h, tohum(k));
        } catch (...) {
          hatalar[static_cast<std::size_t>(t)] = std::current_exception();
        }
      });
    for (auto& t : iscler) t.join();
    for (auto& e : hatalar)
      if (e) std::rethrow_exception(e);
  }
  std::size_t enIyi = 0;
  for (std::size_t k = 1; k < denemeler.size(); ++k)
    if (denemeler[k].skor < denemeler[enIyi].skor) enIyi = k;
  const DenemeSonucu& best = denemeler[enIyi];

  // Result list: kept work first, then the new places; then the output order.
  std::vector<Atama> atamalar;
  atamalar.reserve(h.korunanlar.size() + h.elleBoslar.size() + h.digerKorunanlar.size() +
                   best.yeni.size());
  for (const Atama* a : h.korunanlar) atamalar.push_back(*a);
  for (const Atama* a : h.elleBoslar) atamalar.push_back(*a);
  for (const Atama* a : h.digerKorunanlar) atamalar.push_back(*a);
  for (const auto& y : best.yeni) {
    Atama a;
    a.g = h.gunler[static_cast<std::size_t>(y.gun)].yazi;
    a.n = isletme.noktalar[static_cast<std::size_t>(y.nokta)].id;
    a.v = isletme.vardiyalar[static_cast<std::size_t>(y.vardiya)].id;
    a.p = h.kisiler[static_cast<std::size_t>(y.kisi)]->id;
    atamalar.push_back(std::move(a));
  }
  struct Anahtar {
    int n, v, k;
  };
  std::vector<Anahtar> anahtarlar;
  anahtarlar.reserve(atamalar.size());
  for (const Atama& a : atamalar)
    anahtarlar.push_back({bul(h.noktaSira, a.n), bul(h.vardiyaSira, a.v), bul(h.kisiSira, a.p, 0)});
  std::vector<std::size_t> dizin(atamalar.size());
  for (std::size_t i = 0; i < dizin.size(); ++i) dizin[i] = i;
  std::stable_sort(dizin.begin(), dizin.end(), [&](std::size_t a, std::size_t b) {
    if (atamalar[a].g != atamalar[b].g) return atamalar[a].g < atamalar[b].g;
    const Anahtar &x = anahtarlar[a], &y = anahtarlar[b];
    if (x.n != y.n) return x.n < y.n;
    if (x.v != y.v) return x.v < y.v;
    return x.k < y.k;
  });

  DagitimSonucu sonuc;
  sonuc.cizelge.ay = std::string(ay);
  sonuc.cizelge.atamalar.reserve(atamalar.size());
  for (std::size_t i : dizin) sonuc.cizelge.atamalar.push_back(std::move(atamalar[i]));
  sonuc.cizelge.dagitim = simdi();

  for (const auto& e : best.eksikler)
    sonuc.eksikler.push_back({e.eksik, h.gunler[static_cast<std::size_t>(e.gun)].yazi,
                              isletme.noktalar[static_cast<std::size_t>(e.nokta)].id,
                              isletme.vardiyalar[static_cast<std::size_t>(e.vardiya)].id});

  if (sec.tercih) {
    std::unordered_map<std::string, std::vector<std::string>> sonucYerleri;
    for (const Atama& a : sonuc.cizelge.atamalar)
      sonucYerleri[a.p + "|" + a.g].push_back(a.n + "|" + a.v);
    for (const auto& [anahtar, deger] : *sec.tercih) {
      if (anahtar.empty() || anahtar.back() == '|') continue;
      const auto ayr = anahtar.rfind('|');
      const std::string gun = ayr == std::string::npos ? anahtar : anahtar.substr(ayr + 1);
      if (gun.compare(0, ay.size(), ay) != 0) continue;
      ++sonuc.tercihSayisi;
      auto it = sonucYerleri.find(anahtar);
      if (it != sonucYerleri.end() &&
          std::find(it->second.begin(), it->second.end(), deger) != it->second.end())
        ++sonuc.ayniKalan;
    }
  }

  sonuc.desenSirasi = isletme.desenSirasi;
  for (int k = 0; k < h.P; ++k)
    if (h.desenOfset[static_cast<std::size_t>(k)] >= 0)
      sonuc.desenSirasi.ata(h.kisiler[static_cast<std::size_t>(k)]->id,
                            h.desenOfset[static_cast<std::size_t>(k)]);
  for (int k = 0; k < h.P; ++k)
    if (h.donusumOfset[static_cast<std::size_t>(k)] >= 0)
      sonuc.desenSirasi.ata(h.kisiler[static_cast<std::size_t>(k)]->id,
                            h.donusumOfset[static_cast<std::size_t>(k)]);

  // Requests come after the open places: with places open the improvement pass fills first and
  // honours them after (iyilestirme.h), so a request never costs a place.
  sonuc.istekAgirligi = sec.istekAgirligi;
  istekleriSay(isletme, sonuc);
  if (sonuc.istekKarsilanan < sonuc.istekSayisi && sec.istekAgirligi > 0 && sonuc.eksikler.empty())
    istekleriKarsila(isletme, AyKurallari(isletme, ay, sec), sonuc);
  return sonuc;
}

std::optional<DagitimSonucu> gecenAydanKopyala(const Isletme& isletme, std::string_view ay,
                                               int isParcacigi) {
  if (!ayAnahtariGecerli(ay)) throw Hata("Ay anahtarı geçersiz: \"" + std::string(ay) + "\"");
  const Cizelge* onceki = isletme.cizelgeler.bul(ayKaydir(ay, -1));
  if (!onceki) return std::nullopt;
  bool isVar = false;
  for (const Atama& a : onceki->atamalar) isVar = isVar || !a.v.empty();
  if (!isVar) return std::nullopt;

  std::unordered_map<std::string, bool> kadrodaMi;
  for (const Personel* p : isletme.calisanlar(ay)) kadrodaMi[p->id] = true;
  std::unordered_map<std::string, std::vector<Atama>> gunluk;
  for (const Atama& a : onceki->atamalar) {
    if (a.v.empty() || !kadrodaMi.count(a.p) || !isletme.vardiya(a.v) || !isletme.nokta(a.n))
      continue;
    gunluk[a.g].push_back(a);
  }
  std::map<std::string, std::string> tercih;
  for (const Tarih& t : ayGunleri(ay)) {
    const std::string bugunYazi = tarihYaz(t);
    auto it = gunluk.find(tarihYaz(gunTarihi(gunNo(t) - 28)));
    if (it == gunluk.end()) continue;
    std::vector<Atama> kopyalar = it->second;
    for (Atama& a : kopyalar) {
      a.g = bugunYazi;
      a.e = false;
      tercih[a.p + "|" + bugunYazi] = a.n + "|" + a.v;
    }
    auto& hedef = gunluk[bugunYazi];
    hedef.insert(hedef.end(), kopyalar.begin(), kopyalar.end());
  }
  DagitimSecenekleri sec;
  sec.deneme = 10;
  sec.tercih = std::move(tercih);
  sec.isParcacigi = isParcacigi;
  return ayiDagit(isletme, ay, sec);
}

std::map<std::string, KisiOzeti> kisiOzetleri(const Isletme& isletme, const Cizelge& cizelge) {
  std::map<std::string, KisiOzeti> ozet;
  std::unordered_map<std::string, const Vardiya*> vardiyalar;
  for (const auto& v : isletme.vardiyalar) vardiyalar.emplace(v.id, &v);
  std::unordered_map<std::string, std::optional<Tarih>> tarihler;
  std::unordered_map<std::string, bool> tatiller;
  for (const Atama& a : cizelge.atamalar) {
    if (a.v.empty()) continue;
    auto vi = vardiyalar.find(a.v);
    if (vi == vardiyalar.end()) continue;
    auto ti = tarihler.find(a.g);
    if (ti == tarihler.end()) {
      auto t = tarihCoz(a.g);
      ti = tarihler.emplace(a.g, t).first;
      if (t) tatiller[a.g] = resmiTatil(*t).has_value();
    }
    if (!ti->second) continue;
    KisiOzeti& o = ozet[a.p];
    o.dakika += vi->second->calismaDakikasi();
    o.gun += 1;
    if (vi->second->geceVardiyasi()) o.gece += 1;
    if (haftaSonu(*ti->second)) o.haftaSonu += 1;
    if (tatiller[a.g]) o.tatil += 1;
  }
  return ozet;
}

// --- the rules for passes over a finished month -------------------------------------------------

struct AyKurallariVerisi {
  Hazirlik h;
  std::vector<int> sabitDakika, sabitGece, sabitHaftaSonu, sabitTatil;  // kept work of the month
};

namespace {

// The shift the pattern or rotation asks of person k on day number `no`; −1: a day off.
int istenenVardiya(const Hazirlik& h, std::size_t k, int no) {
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

}  // namespace

AyKurallari::AyKurallari(const Isletme& isletme, std::string_view ay,
                         const DagitimSecenekleri& sec) {
  if (!ayAnahtariGecerli(ay)) throw Hata("Ay anahtarı geçersiz: \"" + std::string(ay) + "\"");
  v_ = std::make_unique<AyKurallariVerisi>(
      AyKurallariVerisi{hazirla(isletme, ay, sec), {}, {}, {}, {}});
  const Hazirlik& h = v_->h;
  const std::size_t P = static_cast<std::size_t>(h.P), R = static_cast<std::size_t>(h.R),
                    N = static_cast<std::size_t>(h.N), S = static_cast<std::size_t>(h.S);
  // Kept work in a window from a week before the month to a week after it, minutes from its start.
  sabitBas_.assign(P * R, -1);
  sabitBit_.assign(P * R, -1);
  sabitDak_.assign(P * R, 0);
  auto ekle = [&](int k, int r, int v) {
    if (k < 0 || v < 0 || r < 0 || r >= h.R) return;
    const std::size_t i = static_cast<std::size_t>(k) * R + static_cast<std::size_t>(r);
    const VardiyaBilgisi& vb = h.vardiya[static_cast<std::size_t>(v)];
    const int bas = r * kGunDakika + vb.bas;
    sabitBas_[i] = sabitBas_[i] < 0 ? bas : std::min(sabitBas_[i], bas);
    sabitBit_[i] = std::max(sabitBit_[i], bas + vb.sure);
    sabitDak_[i] += vb.calisma;
  };
  for (const auto& o : h.oncekiIsler) ekle(o[0], o[1] - h.taban, o[2]);
  v_->sabitDakika.assign(P, 0);
  v_->sabitGece.assign(P, 0);
  v_->sabitHaftaSonu.assign(P, 0);
  v_->sabitTatil.assign(P, 0);
  for (int g = 0; g < h.D; ++g) {
    const GunKaydi& gk = h.gunler[static_cast<std::size_t>(g)];
    for (const auto& s : h.gunKorunanlari[static_cast<std::size_t>(g)]) {
      ekle(s.kisi, g + 7, s.vardiya);
      const std::size_t k = static_cast<std::size_t>(s.kisi);
      v_->sabitDakika[k] += h.vardiya[static_cast<std::size_t>(s.vardiya)].calisma;
      v_->sabitGece[k] += h.vardiya[static_cast<std::size_t>(s.vardiya)].gece;
      v_->sabitHaftaSonu[k] += gk.haftaSonu;
      v_->sabitTatil[k] += gk.tatil;
    }
  }
  // The next month's first week: only its starts and minutes matter.
  for (std::size_t k = 0; k < P; ++k)
    for (int r = h.D + 7; r < h.R; ++r) {
      const std::size_t i = k * R + static_cast<std::size_t>(r);
      if (!h.ileriVar[i]) continue;
      sabitBas_[i] = static_cast<int>(h.ileriBaslangic[i] - i64{h.taban} * kGunDakika);
      sabitBit_[i] = sabitBas_[i];
      sabitDak_[i] = h.ileriDakika[i];
    }
  gereken_.assign(static_cast<std::size_t>(h.D), std::vector<int>(N * S, 0));
  for (std::size_t g = 0; g < static_cast<std::size_t>(h.D); ++g) {
    if (!h.doldur[g]) continue;
    for (const Yer& y : h.yerler[g])
      gereken_[g][static_cast<std::size_t>(y.nokta) * S + static_cast<std::size_t>(y.vardiya)] =
          y.kalan;
  }
  for (const auto& g : h.gunler) gunYazilari_.push_back(g.yazi);
}

AyKurallari::~AyKurallari() = default;

int AyKurallari::gunSayisi() const { return v_->h.D; }
int AyKurallari::kisiSayisi() const { return v_->h.P; }
int AyKurallari::noktaSayisi() const { return v_->h.N; }
int AyKurallari::vardiyaSayisi() const { return v_->h.S; }
const std::string& AyKurallari::gunYazisi(int g) const {
  return gunYazilari_[static_cast<std::size_t>(g)];
}
const Personel& AyKurallari::kisi(int k) const {
  return *v_->h.kisiler[static_cast<std::size_t>(k)];
}
int AyKurallari::kisiSirasi(const std::string& id) const { return bul(v_->h.kisiSira, id); }
int AyKurallari::noktaSirasi(const std::string& id) const { return bul(v_->h.noktaSira, id); }
int AyKurallari::vardiyaSirasi(const std::string& id) const { return bul(v_->h.vardiyaSira, id); }
int AyKurallari::haftaGunu(int g) const {
  return v_->h.gunler[static_cast<std::size_t>(g)].haftaGunu;
}
int AyKurallari::vardiyaDakikasi(int v) const {
  return v_->h.vardiya[static_cast<std::size_t>(v)].calisma;
}
bool AyKurallari::geceVardiyasi(int v) const {
  return v_->h.vardiya[static_cast<std::size_t>(v)].gece;
}
int AyKurallari::haftalikSaat(int k) const {
  return v_->h.haftalikSaat[static_cast<std::size_t>(k)];
}
int AyKurallari::haftalikGun(int k) const { return v_->h.haftalikGun[static_cast<std::size_t>(k)]; }
bool AyKurallari::doldurulur(int g) const { return v_->h.doldur[static_cast<std::size_t>(g)]; }
bool AyKurallari::sabitVar(int k, int g) const {
  return sabitBas_[static_cast<std::size_t>(k) * static_cast<std::size_t>(v_->h.R) +
                   static_cast<std::size_t>(g + 7)] >= 0;
}
int AyKurallari::gereken(int g, int n, int v) const {
  return gereken_[static_cast<std::size_t>(g)]
                 [static_cast<std::size_t>(n) * static_cast<std::size_t>(v_->h.S) +
                  static_cast<std::size_t>(v)];
}
bool AyKurallari::noktadaCalisir(int k, int n) const {
  return v_->h.izin[static_cast<std::size_t>(k) * static_cast<std::size_t>(v_->h.N) +
                    static_cast<std::size_t>(n)];
}
bool AyKurallari::musait(int k, int g) const {
  return v_->h.musait[static_cast<std::size_t>(k) * static_cast<std::size_t>(v_->h.D) +
                      static_cast<std::size_t>(g)];
}

bool AyKurallari::engel(int k, const int* yeni, int g, int v) const {
  const Hazirlik& h = v_->h;
  if (k < 0 || k >= h.P || g < 0 || g >= h.D || v < 0 || v >= h.S) return true;
  const std::size_t uk = static_cast<std::size_t>(k);
  if (!h.musait[uk * static_cast<std::size_t>(h.D) + static_cast<std::size_t>(g)]) return true;
  const VardiyaBilgisi& vb = h.vardiya[static_cast<std::size_t>(v)];
  if (vb.gece && h.geceYasak[uk]) return true;
  const int r = g + 7;
  const std::size_t taban = uk * static_cast<std::size_t>(h.R);
  if (sabitBas_[taban + static_cast<std::size_t>(r)] >= 0) return true;
  // Work on window day x other than r: start, end, minutes.
  struct Gun {
    int bas = -1, bit = -1, dak = 0;
  };
  auto gunu = [&](int x) {
    Gun s;
    if (x < 0 || x >= h.R || x == r) return s;
    const std::size_t i = taban + static_cast<std::size_t>(x);
    s.bas = sabitBas_[i];
    s.bit = sabitBit_[i];
    s.dak = sabitDak_[i];
    const int yg = x - 7;
    if (yg >= 0 && yg < h.D && yeni[yg] >= 0) {
      const VardiyaBilgisi& y = h.vardiya[static_cast<std::size_t>(yeni[yg])];
      const int b = x * kGunDakika + y.bas;
      s.bas = s.bas < 0 ? b : std::min(s.bas, b);
      s.bit = std::max(s.bit, b + y.sure);
      s.dak += y.calisma;
    }
    return s;
  };
  const int bas = r * kGunDakika + vb.bas, bit = bas + vb.sure;
  // 11 hours of rest; a shift lasts at most a day, so two days each way are enough.
  for (int x : {r - 2, r - 1}) {
    const Gun s = gunu(x);
    if (s.bas >= 0 && bas - s.bit < kEnAzDinlenme) return true;
  }
  for (int x : {r + 1, r + 2}) {
    const Gun s = gunu(x);
    if (s.bas >= 0 && s.bas - bit < kEnAzDinlenme) return true;
  }
  // At most six days in a row.
  int once = 0, sonra = 0;
  constexpr int enCok = kanun::enCokArdisikGun;
  while (once < enCok && gunu(r - once - 1).bas >= 0) ++once;
  while (once + sonra < enCok && gunu(r + sonra + 1).bas >= 0) ++sonra;
  if (once + sonra + 1 > enCok) return true;
  // The weekly limits of part-timers, Monday to Sunday.
  if (h.haftalikSaat[uk] >= 0 || h.haftalikGun[uk] >= 0) {
    const int no = h.taban + r;
    const int haftaBasi = tabanBolum(no, 7) * 7 - h.taban;
    int gun = 0, dak = 0;
    for (int x = haftaBasi; x < haftaBasi + 7; ++x) {
      const Gun s = gunu(x);
      if (s.bas < 0) continue;
      ++gun;
      dak += s.dak;
    }
    if (h.haftalikGun[uk] >= 0 && gun >= h.haftalikGun[uk]) return true;
    if (h.haftalikSaat[uk] >= 0 && h.haftalikSaat[uk] * 60 < dak + vb.calisma) return true;
  }
  return false;
}

double AyKurallari::kisiSkoru(int k, const int* yeniVardiya, const int* yeniNokta) const {
  const Hazirlik& h = v_->h;
  const std::size_t uk = static_cast<std::size_t>(k), D = static_cast<std::size_t>(h.D);
  double dakika = v_->sabitDakika[uk], gece = v_->sabitGece[uk], haftaSonu = v_->sabitHaftaSonu[uk],
         tatil = v_->sabitTatil[uk];
  int desenSapmasi = 0, uzunGece = 0, degisiklik = 0, haftaAsimi = 0;
  // Weekly minutes in day order: a new shift that takes the week over 45 hours counts once.
  const std::size_t taban = uk * static_cast<std::size_t>(h.R);
  int hafta = std::numeric_limits<int>::min(), haftaDak = 0;
  for (int r = 0; r < h.D + 7; ++r) {
    const int no = h.taban + r;
    const int w = tabanBolum(no, 7);
    if (w != hafta) {
      hafta = w;
      haftaDak = 0;
    }
    haftaDak += sabitDak_[taban + static_cast<std::size_t>(r)];
    const int g = r - 7;
    if (g < 0 || yeniVardiya[g] < 0) continue;
    const int v = yeniVardiya[g], n = yeniNokta[g];
    const VardiyaBilgisi& vb = h.vardiya[static_cast<std::size_t>(v)];
    const GunKaydi& gk = h.gunler[static_cast<std::size_t>(g)];
    if (haftaDak <= kHaftaSiniri && haftaDak + vb.calisma > kHaftaSiniri) ++haftaAsimi;
    haftaDak += vb.calisma;
    dakika += vb.calisma;
    gece += vb.gece;
    haftaSonu += gk.haftaSonu;
    tatil += gk.tatil;
    const std::size_t i = uk * D + static_cast<std::size_t>(g);
    if (!h.tercihVar) {
      if (h.desenli[uk] && istenenVardiya(h, uk, gk.no) != v) ++desenSapmasi;
    } else if (!(h.tercihKaydi[i] && h.tercihNokta[i] == n && h.tercihVard[i] == v)) {
      ++desenSapmasi;
    }
    if (h.uzunGeceTuru && vb.uzunGece && !h.geceOnayi[uk]) ++uzunGece;
    if (h.koruAcik && !(h.koruNokta[i] == n && h.koruVardiya[i] == v)) ++degisiklik;
  }
  const double kt = h.tercihVar ? 4 : 1;
  return 30.0 * haftaAsimi + 15.0 * uzunGece + kt * desenSapmasi + 3.0 * degisiklik +
         std::abs(dakika - h.hedefDakika[uk]) / 60.0 + 4 * std::abs(gece - h.hedefGece[uk]) +
         3 * std::abs(haftaSonu - h.hedefHaftaSonu[uk]) + 4 * std::abs(tatil - h.hedefTatil[uk]);
}

}  // namespace pilta
