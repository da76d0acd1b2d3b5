#include "denetim.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <unordered_map>

#include "is_kurallari.h"
#include "istekler.h"
#include "metin.h"
#include "puantaj.h"
#include "yil_ozeti.h"

namespace pilta {

std::string_view uyariKodu(UyariTuru tur) { return uyariTurleri[static_cast<std::size_t>(tur)]; }

std::optional<UyariTuru> uyariTuruCoz(std::string_view kod) {
  for (std::size_t i = 0; i < uyariTurleri.size(); ++i)
    if (uyariTurleri[i] == kod) return static_cast<UyariTuru>(i);
  return std::nullopt;
}

int uyariSirasi(UyariTuru tur) { return static_cast<int>(tur) + 1; }

int uyariSirasi(std::string_view kod) {
  const auto tur = uyariTuruCoz(kod);
  return tur ? uyariSirasi(*tur) : 99;
}

Json Uyari::toJson() const {
  Json j = Json::object();
  j["tur"] = std::string(uyariKodu(tur));
  j["ciddi"] = ciddi;
  if (bilgi) j["bilgi"] = true;
  j["baslik"] = baslik;
  j["aciklama"] = aciklama;
  j["kisi"] = kisi ? Json(*kisi) : Json(nullptr);
  j["gunler"] = gunler;
  Json h = Json::array();
  for (const auto& x : hucreler) h.push_back(x);  // std::set: already sorted
  j["hucreler"] = std::move(h);
  return j;
}

UyariSayilari uyariSay(const std::vector<Uyari>& uyarilar) {
  UyariSayilari s;
  for (const Uyari& u : uyarilar) (u.bilgi ? s.bilgi : u.ciddi ? s.ciddi : s.diger)++;
  return s;
}

std::string gunListesi(const std::vector<std::string>& tarihler) {
  // Only canonical day texts parse, so sorting the dates sorts the texts and equal dates were
  // equal texts.
  std::vector<Tarih> gunler;
  gunler.reserve(tarihler.size());
  for (const auto& m : tarihler)
    if (auto t = tarihCoz(std::string_view(m))) gunler.push_back(*t);
  std::sort(gunler.begin(), gunler.end());
  gunler.erase(std::unique(gunler.begin(), gunler.end()), gunler.end());
  if (gunler.empty()) return {};

  const std::size_t n = std::min<std::size_t>(6, gunler.size());
  bool ayniAy = true;
  for (std::size_t i = 1; i < n; ++i)
    if (gunler[i].yil != gunler[0].yil || gunler[i].ay != gunler[0].ay) ayniAy = false;
  std::vector<std::string> parcalar;
  for (std::size_t i = 0; i < n; ++i) {
    std::string p = std::to_string(gunler[i].gun);
    if (!ayniAy) p += std::string(" ") + ayAdlari[gunler[i].ay - 1];
    parcalar.push_back(std::move(p));
  }
  std::string sonuc = parcalar[0];
  for (std::size_t i = 1; i < n; ++i) sonuc += (i + 1 == n ? " ve " : ", ") + parcalar[i];
  if (ayniAy) sonuc += std::string(" ") + ayAdlari[gunler[0].ay - 1];
  if (gunler.size() > 6) sonuc += " (ve " + std::to_string(gunler.size() - 6) + " gün daha)";
  return sonuc;
}

std::string adListesi(const std::vector<std::string>& adlar) {
  const std::size_t n = std::min<std::size_t>(5, adlar.size());
  std::string sonuc;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) sonuc += (i + 1 == n ? " ve " : ", ");
    sonuc += adlar[i];
  }
  if (adlar.size() > 5) sonuc += " (ve " + std::to_string(adlar.size() - 5) + " kişi daha)";
  return sonuc;
}

namespace {

constexpr int gunDakika = 1440;
using kanun::gunlukSinir;
using kanun::haftalikSinir;

int tabanBol(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int tabanMod(int a, int b) {
  int m = a % b;
  return m < 0 ? m + b : m;
}

bool rakam(char c) { return c >= '0' && c <= '9'; }

// Day texts of the audited month and of the one before are read without allocation; anything
// else goes through the strict reader.
struct GunCozucu {
  struct Ay {
    int yil = 0, ay = 0, ilkNo = 0, gunSayisi = 0;
  };
  Ay aylar[2];

  explicit GunCozucu(std::string_view ayAnahtari) {
    int i = 0;
    for (const std::string& a : {ayKaydir(ayAnahtari, -1), std::string(ayAnahtari)}) {
      auto gunler = ayGunleri(a);
      if (!gunler.empty())
        aylar[i] = {gunler.front().yil, gunler.front().ay, gunNo(gunler.front()),
                    static_cast<int>(gunler.size())};
      ++i;
    }
  }

  std::optional<int> coz(std::string_view s) const {
    if (s.size() == 10 && s[4] == '-' && s[7] == '-' && rakam(s[0]) && rakam(s[1]) && rakam(s[2]) &&
        rakam(s[3]) && rakam(s[5]) && rakam(s[6]) && rakam(s[8]) && rakam(s[9])) {
      int y = (s[0] - '0') * 1000 + (s[1] - '0') * 100 + (s[2] - '0') * 10 + (s[3] - '0');
      int m = (s[5] - '0') * 10 + (s[6] - '0');
      int d = (s[8] - '0') * 10 + (s[9] - '0');
      for (const Ay& a : aylar)
        if (y == a.yil && m == a.ay && d >= 1 && d <= a.gunSayisi) return a.ilkNo + d - 1;
    }
    auto t = tarihCoz(s);
    if (!t) return std::nullopt;
    return gunNo(*t);
  }
};

// Id → first index in list order: open addressing with a cheap hash, because the audit looks up
// three ids for every assignment of two months.
class IdDizini {
 public:
  template <class T>
  explicit IdDizini(const std::vector<T>& liste) {
    std::size_t kap = 16;
    while (kap < liste.size() * 2) kap *= 2;
    maske_ = kap - 1;
    yuvalar_.assign(kap, Yuva{});
    for (std::size_t i = 0; i < liste.size(); ++i) {
      std::string_view id = liste[i].id;
      std::size_t y = ozet(id) & maske_;
      while (yuvalar_[y].dizin >= 0 && yuvalar_[y].id != id) y = (y + 1) & maske_;
      if (yuvalar_[y].dizin < 0) yuvalar_[y] = {id, static_cast<int>(i)};
    }
  }

  int operator()(std::string_view id) const {
    std::size_t y = ozet(id) & maske_;
    while (yuvalar_[y].dizin >= 0) {
      if (yuvalar_[y].id == id) return yuvalar_[y].dizin;
      y = (y + 1) & maske_;
    }
    return -1;
  }

 private:
  struct Yuva {
    std::string_view id;
    int dizin = -1;
  };
  static std::size_t ozet(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
  std::vector<Yuva> yuvalar_;
  std::size_t maske_ = 0;
};

// Generated ids share their leading time part and differ at the end: look there first.
bool ayniKimlik(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || a.back() == b.back()) && a == b;
}

std::string hucre(std::string_view kisi, std::string_view gun) {
  std::string h;
  h.reserve(kisi.size() + 1 + gun.size());
  h.append(kisi).append(1, '|').append(gun);
  return h;
}

// One worked shift of one person.
struct Gorev {
  const Atama* a;
  int kisi;
  int vardiya;
  int nokta;         // -1 when the post is unknown
  int gun;           // day number
  std::int64_t bas;  // absolute minutes: day numbers of far dates times 1440 overflow int
  std::int64_t bit;
  bool buAy;
};

struct UzunVardiya {
  int vardiya;
  int sayi = 0;
  std::vector<std::string> tarihler;
};

std::string ayAdi(int ay) { return ayAdlari[static_cast<std::size_t>(ay - 1)]; }

const Cizelge* ayCizelgesi(const Isletme& isletme, const Cizelge* yerine, std::string_view ay) {
  if (yerine && yerine->ay == ay) return yerine;
  return isletme.cizelgeler.bul(std::string(ay));
}

// One assignment of the audited month with a known shift, its ids resolved (−1: unknown).
struct AyAtamasi {
  const Atama* a;
  int gun;
  int vardiya;
  int nokta;
  int kisi;
};

// One calendar week of a person's shifts: shifts come ordered by start, so a week is one
// contiguous stretch [ilk, son).
struct Hafta {
  int no, ilk, son, dakika, gunSayisi;
  bool buAy;
  int geceSayisi, digerSayisi;  // night shifts and other shifts of the week
};

// What the checks read, worked out once per audit: the month's days, the opening and needs of
// every post, the counted assignments, and every person's shifts (this month and the last two
// weeks of the one before) grouped by person and ordered by start.
struct AyDenetimi {
  const Isletme& isletme;
  const Cizelge& cizelge;
  const std::vector<Vardiya>& vardiyalar;
  const std::vector<Nokta>& noktalar;
  const std::vector<Personel>& personel;
  const int L, ilkNo, sonNo;
  const int V, P, K;
  const bool istisnaVar;
  std::vector<std::string> gunMetni;  // per day of the month
  std::vector<char> geceV;            // per shift: more than half of it in the legal night
  std::vector<char> geceyeDegerV;     // per shift: any minute in the legal night
  std::vector<char> uzunGeceV;        // per shift: night work over 7.5 hours
  std::vector<int> calismaV;          // per shift: worked minutes
  std::vector<char> acik;             // P × L: the post is open
  std::vector<int> gereken;           // P × V × L: people needed
  std::vector<int> sayi;              // P × V × L: people written
  std::vector<AyAtamasi> ayAtamalari;
  std::vector<int> bas;  // person k's shifts are sirali[bas[k], bas[k + 1])
  std::vector<Gorev> sirali;
  std::vector<std::vector<const Izin*>> izinleri;  // per person, list order
  // The balancing period's earlier months, read once when the 45-hour check first needs them.
  mutable std::optional<std::unordered_map<std::string, DonemToplami>> donemOncesi;

  AyDenetimi(const Isletme& is, const Cizelge& c, const std::vector<Tarih>& gunler)
      : isletme(is),
        cizelge(c),
        vardiyalar(is.vardiyalar),
        noktalar(is.noktalar),
        personel(is.personel),
        L(static_cast<int>(gunler.size())),
        ilkNo(gunNo(gunler.front())),
        sonNo(ilkNo + L - 1),
        V(static_cast<int>(is.vardiyalar.size())),
        P(static_cast<int>(is.noktalar.size())),
        K(static_cast<int>(is.personel.size())),
        istisnaVar(istisna(is.tur)) {
    gunMetni.resize(static_cast<std::size_t>(L));
    for (int i = 0; i < L; ++i) gunMetni[i] = tarihYaz(gunler[i]);
    vardiyaBilgileri();
    ihtiyaclariHesapla(gunler);
    kisilereGoreSirala(gorevleriTopla());
    izinleriTopla();
  }

  std::size_t gerekIdx(int n, int v, int g) const {
    return (static_cast<std::size_t>(n) * V + v) * L + g;
  }
  bool acikMi(int n, int g) const { return acik[static_cast<std::size_t>(n) * L + g]; }

 private:
  void vardiyaBilgileri() {
    geceV.resize(V);
    geceyeDegerV.resize(V);
    uzunGeceV.resize(V);
    calismaV.resize(V);
    for (int v = 0; v < V; ++v) {
      geceV[v] = vardiyalar[v].geceVardiyasi();
      geceyeDegerV[v] = kanun::geceCalismasi(vardiyalar[v]);
      uzunGeceV[v] = kanun::uzunGece(vardiyalar[v]);
      calismaV[v] = vardiyalar[v].calismaDakikasi();
    }
  }

  // Opening and needs of every post on every day of the month.
  void ihtiyaclariHesapla(const std::vector<Tarih>& gunler) {
    std::vector<char> tamTatil(L), haftaSonuGun(L);
    std::vector<int> haftaGunu(L);
    for (int i = 0; i < L; ++i) {
      tamTatil[i] = Nokta::tamGunTatil(gunler[i]);
      haftaGunu[i] = tabanMod(ilkNo + i, 7);
      haftaSonuGun[i] = haftaGunu[i] >= 5;
    }
    acik.assign(static_cast<std::size_t>(P) * L, 0);
    gereken.assign(static_cast<std::size_t>(P) * V * L, 0);
    for (int n = 0; n < P; ++n) {
      const Nokta& nk = noktalar[n];
      std::vector<int> kisi(V), hsKisi(V);
      for (int v = 0; v < V; ++v) {
        kisi[v] = nk.kisi(vardiyalar[v].id);
        hsKisi[v] = nk.haftaSonuKisi(vardiyalar[v].id);
      }
      for (int g = 0; g < L; ++g) {
        bool a = nk.gunler.count(haftaGunu[g]) && !(nk.tatil == TatilDurumu::kapali && tamTatil[g]);
        acik[static_cast<std::size_t>(n) * L + g] = a;
        bool hs = haftaSonuGun[g] || (nk.tatil == TatilDurumu::haftaSonu && tamTatil[g]);
        for (int v = 0; v < V; ++v) gereken[gerekIdx(n, v, g)] = !a ? 0 : hs ? hsKisi[v] : kisi[v];
      }
    }
  }

  // The shifts of the month, counted per day, post and shift, and of the previous month's last
  // 14 days, which feed the rest, 7-day, weekly and night checks.
  std::vector<Gorev> gorevleriTopla() {
    const IdDizini vBul(vardiyalar), nBul(noktalar), kBul(personel);
    const GunCozucu cozucu(cizelge.ay);
    sayi.assign(static_cast<std::size_t>(P) * V * L, 0);
    ayAtamalari.reserve(cizelge.atamalar.size());
    std::vector<Gorev> gorevler;
    gorevler.reserve(cizelge.atamalar.size() + cizelge.atamalar.size() / 2);
    auto gorevEkle = [&](const Atama& a, int k, int gun, int v, int n, bool buAy) {
      if (k < 0) return;
      const std::int64_t b = std::int64_t{gun} * gunDakika + vardiyalar[v].baslangic;
      gorevler.push_back({&a, k, v, n, gun, b, b + vardiyalar[v].sure, buAy});
    };
    if (const Cizelge* onceki = ayCizelgesi(isletme, nullptr, ayKaydir(cizelge.ay, -1))) {
      for (const Atama& a : onceki->atamalar) {
        if (a.v.empty()) continue;
        int v = vBul(a.v);
        if (v < 0) continue;
        auto g = cozucu.coz(a.g);
        if (!g || *g < ilkNo - 14) continue;
        gorevEkle(a, kBul(a.p), *g, v, nBul(a.n), false);
      }
    }
    for (const Atama& a : cizelge.atamalar) {
      if (a.v.empty()) continue;
      int v = vBul(a.v);
      if (v < 0) continue;
      auto g = cozucu.coz(a.g);
      if (!g) continue;
      int n = nBul(a.n);
      int gi = *g - ilkNo;
      if (n >= 0 && gi >= 0 && gi < L) ++sayi[gerekIdx(n, v, gi)];
      const int k = kBul(a.p);
      ayAtamalari.push_back({&a, *g, v, n, k});
      gorevEkle(a, k, *g, v, n, true);
    }
    return gorevler;
  }

  // Each person's shifts, grouped by person (stable), then ordered by start.
  void kisilereGoreSirala(const std::vector<Gorev>& gorevler) {
    bas.assign(static_cast<std::size_t>(K) + 1, 0);
    for (const auto& g : gorevler) ++bas[g.kisi + 1];
    for (int k = 0; k < K; ++k) bas[k + 1] += bas[k];
    sirali.resize(gorevler.size());
    {
      std::vector<int> yer(bas.begin(), bas.end() - 1);
      for (const auto& g : gorevler) sirali[yer[g.kisi]++] = g;
    }
    // Lists are short and nearly always in order already: a stable insertion sort.
    // Indices, not pointers: with no shift at all the vector is empty and has no storage.
    for (int k = 0; k < K; ++k) {
      const int ilk = bas[k], son = bas[k + 1];
      for (int i = ilk + 1; i < son; ++i) {
        if (!(sirali[i].bas < sirali[i - 1].bas)) continue;
        Gorev x = sirali[i];
        int j = i;
        for (; j > ilk && x.bas < sirali[j - 1].bas; --j) sirali[j] = sirali[j - 1];
        sirali[j] = x;
      }
    }
  }

  void izinleriTopla() {
    const IdDizini kBul(personel);
    izinleri.resize(static_cast<std::size_t>(K));
    for (const Izin& iz : isletme.izinler) {
      int k = kBul(iz.personel);
      if (k >= 0) izinleri[k].push_back(&iz);
    }
  }
};

// One kind of warning as the checks write it: every kind has one seriousness.
struct Kontrol {
  UyariTuru tur;
  bool ciddi;
  bool bilgi = false;

  Uyari uyari() const {
    Uyari u;
    u.tur = tur;
    u.ciddi = ciddi;
    u.bilgi = bilgi;
    return u;
  }
};

// One person's shifts while the person checks run on them. A check collects the shifts of this
// month it is about into `toplanan`, in date order, and writes one warning for them.
struct KisiDenetimi {
  const AyDenetimi& ay;
  const int k;
  const Personel& kisi;
  const Gorev* const ilk;
  const int adet;
  std::vector<Hafta> haftalar;
  std::vector<const Gorev*> toplanan;
  const Kontrol* kontrol = nullptr;
  std::vector<Uyari>* cikti = nullptr;

  KisiDenetimi(const AyDenetimi& a, int kisiNo)
      : ay(a),
        k(kisiNo),
        kisi(a.personel[kisiNo]),
        ilk(a.sirali.data() + a.bas[kisiNo]),
        adet(a.bas[kisiNo + 1] - a.bas[kisiNo]) {
    haftalariTopla();
  }

  const Gorev& operator[](int i) const { return ilk[i]; }

  // The collected shifts as one warning; the explanation defaults to their dates.
  void yaz(std::string baslikMetni, std::optional<std::string> aciklama = std::nullopt) {
    if (toplanan.empty()) return;
    Uyari u = kontrol->uyari();
    u.baslik = kisi.ad + ": " + baslikMetni;
    u.kisi = kisi.id;
    // The collected shifts come in date order, so equal dates are neighbours and the cells
    // arrive sorted.
    for (const Gorev* g : toplanan) {
      if (!u.gunler.empty() && u.gunler.back() == g->a->g) continue;
      u.gunler.push_back(g->a->g);
      u.hucreler.insert(u.hucreler.end(), hucre(kisi.id, g->a->g));
    }
    u.aciklama = aciklama ? std::move(*aciklama) : gunListesi(u.gunler);
    cikti->push_back(std::move(u));
  }

  template <class Kosul>
  void buAyTopla(Kosul kosul) {
    toplanan.clear();
    for (int i = 0; i < adet; ++i)
      if (ilk[i].buAy && kosul(ilk[i])) toplanan.push_back(&ilk[i]);
  }

  template <class Secili>
  void haftalardanTopla(Secili secili) {
    toplanan.clear();
    for (const Hafta& w : haftalar)
      if (secili(w))
        for (int i = w.ilk; i < w.son; ++i)
          if (ilk[i].buAy) toplanan.push_back(&ilk[i]);
  }

  std::vector<std::string> toplananTarihler() const {
    std::vector<std::string> tarihler;
    for (const Gorev* g : toplanan) tarihler.push_back(g->a->g);
    return tarihler;
  }

 private:
  void haftalariTopla() {
    for (int i = 0; i < adet; ++i) {
      int h = tabanBol(ilk[i].gun, 7);
      if (haftalar.empty() || haftalar.back().no != h)
        haftalar.push_back({h, i, i, 0, 0, false, 0, 0});
      Hafta& w = haftalar.back();
      w.son = i + 1;
      w.dakika += ay.calismaV[ilk[i].vardiya];
      if (i == w.ilk || ilk[i - 1].gun != ilk[i].gun) ++w.gunSayisi;
      w.buAy |= ilk[i].buAy;
      if (ay.geceV[ilk[i].vardiya])
        ++w.geceSayisi;
      else
        ++w.digerSayisi;
    }
  }
};

// Calls `f(k)` for every person with a shift this month, in personnel order.
template <class F>
void buAyCalisanlar(const AyDenetimi& ay, F f) {
  for (int k = 0; k < ay.K; ++k)
    for (int i = ay.bas[k]; i < ay.bas[k + 1]; ++i)
      if (ay.sirali[i].buAy) {
        f(k);
        break;
      }
}

// --- checks of the whole month -----------------------------------------------------------------

// Fewer people than needed, per post and shift, business order.
void eksikDenetle(const AyDenetimi& ay, const Kontrol& c, std::vector<Uyari>& cikti) {
  for (int n = 0; n < ay.P; ++n) {
    const Nokta& nk = ay.noktalar[n];
    for (int v = 0; v < ay.V; ++v) {
      const Vardiya& vr = ay.vardiyalar[v];
      if (!nk.vardiyaVar(vr.id)) continue;
      std::vector<std::string> tarihler;
      int toplam = 0;
      for (int g = 0; g < ay.L; ++g) {
        int ger = ay.gereken[ay.gerekIdx(n, v, g)];
        int say = ay.sayi[ay.gerekIdx(n, v, g)];
        // Days before the first one the program planned were planned by nobody: not a problem.
        if (ger > 0 && say < ger && !ay.cizelge.planlanmamis(ay.gunMetni[g])) {
          tarihler.push_back(ay.gunMetni[g]);
          toplam += ger - say;
        }
      }
      if (tarihler.empty()) continue;
      Uyari u = c.uyari();
      u.baslik =
          nk.ad + " · " + vr.ad + ": " + std::to_string(tarihler.size()) + " günde kişi eksik";
      u.aciklama = gunListesi(tarihler) + " (toplam " + std::to_string(toplam) +
                   " kişi). Personel ekleyin, izinleri ya da kişi sayısını gözden geçirin.";
      u.gunler = std::move(tarihler);
      cikti.push_back(std::move(u));
    }
  }
}

// The cells of the surplus warnings `uyarilar[0, adet)`; `fazlaUyari` gives the warning of each
// post, shift and day (−1: none).
void fazlaHucreleri(const AyDenetimi& ay, const std::vector<int>& fazlaUyari, Uyari* uyarilar,
                    std::size_t adet) {
  if (adet == 0) return;
  // Cells are gathered as (rank of the person's cell prefix, day) and written out in order,
  // which is the order of the cell texts; cells of unknown people go in as texts.
  const int K = ay.K;
  std::vector<int> kisiSirasi(K), siradakiKisi(K);
  std::vector<std::string> onekler(K);
  for (int k = 0; k < K; ++k) {
    onekler[k] = hucre(ay.personel[k].id, "");
    siradakiKisi[k] = k;
  }
  std::sort(siradakiKisi.begin(), siradakiKisi.end(),
            [&](int x, int y) { return onekler[x] < onekler[y]; });
  for (int r = 0; r < K; ++r) kisiSirasi[siradakiKisi[r]] = r;
  std::vector<std::vector<std::uint64_t>> hucreleri(adet);
  std::vector<std::vector<std::string>> yabancilar(adet);
  for (const auto& x : ay.ayAtamalari) {
    const int gi = x.gun - ay.ilkNo;
    if (x.nokta < 0 || gi < 0 || gi >= ay.L) continue;
    const int f = fazlaUyari[ay.gerekIdx(x.nokta, x.vardiya, gi)];
    if (f < 0) continue;
    if (x.kisi >= 0)
      hucreleri[f].push_back((static_cast<std::uint64_t>(kisiSirasi[x.kisi]) << 32) |
                             static_cast<unsigned>(gi));
    else
      yabancilar[f].push_back(hucre(x.a->p, x.a->g));
  }
  for (std::size_t f = 0; f < adet; ++f) {
    auto& h = hucreleri[f];
    std::sort(h.begin(), h.end());
    auto& hs = uyarilar[f].hucreler;
    for (std::uint64_t x : h) {
      const int k = siradakiKisi[static_cast<std::size_t>(x >> 32)];
      hs.insert(hs.end(), hucre(ay.personel[k].id, ay.gunMetni[x & 0xffffffffu]));
    }
    for (auto& y : yabancilar[f]) hs.insert(std::move(y));
  }
}

// More people than needed on open days, per post and shift, business order, with their cells.
void fazlaDenetle(const AyDenetimi& ay, const Kontrol& c, std::vector<Uyari>& cikti) {
  const std::size_t ilkUyari = cikti.size();
  std::vector<int> fazlaUyari(static_cast<std::size_t>(ay.P) * ay.V * ay.L, -1);
  for (int n = 0; n < ay.P; ++n) {
    const Nokta& nk = ay.noktalar[n];
    for (int v = 0; v < ay.V; ++v) {
      const Vardiya& vr = ay.vardiyalar[v];
      std::vector<std::string> tarihler;
      int toplam = 0;
      for (int g = 0; g < ay.L; ++g) {
        if (!ay.acikMi(n, g)) continue;
        int ger = ay.gereken[ay.gerekIdx(n, v, g)];
        int say = ay.sayi[ay.gerekIdx(n, v, g)];
        if (say > ger) {
          tarihler.push_back(ay.gunMetni[g]);
          toplam += say - ger;
          fazlaUyari[ay.gerekIdx(n, v, g)] = static_cast<int>(cikti.size() - ilkUyari);
        }
      }
      if (tarihler.empty()) continue;
      Uyari u = c.uyari();
      u.baslik = nk.ad + " · " + vr.ad + ": " + std::to_string(tarihler.size()) +
                 " günde gerekenden fazla kişi";
      u.aciklama =
          gunListesi(tarihler) + " (toplam " + std::to_string(toplam) +
          " kişi fazla). "
          "Kişi sayısı sonradan azaltıldıysa \"Sorunları düzelt\" fazla görevleri kaldırır (elle yazılanlar kalır).";
      u.gunler = std::move(tarihler);
      cikti.push_back(std::move(u));
    }
  }
  fazlaHucreleri(ay, fazlaUyari, cikti.data() + ilkUyari, cikti.size() - ilkUyari);
}

// Assignments on days when their post is closed, per post.
void kapaliDenetle(const AyDenetimi& ay, const Kontrol& c, std::vector<Uyari>& cikti) {
  std::vector<std::vector<const AyAtamasi*>> kapaliGorevler(ay.P);
  for (const auto& x : ay.ayAtamalari) {
    if (x.nokta < 0) continue;
    const int gi = x.gun - ay.ilkNo;
    const bool a =
        gi >= 0 && gi < ay.L ? ay.acikMi(x.nokta, gi) : ay.noktalar[x.nokta].acik(gunTarihi(x.gun));
    if (!a) kapaliGorevler[x.nokta].push_back(&x);
  }
  for (int n = 0; n < ay.P; ++n) {
    const auto& liste = kapaliGorevler[n];
    if (liste.empty()) continue;
    Uyari u = c.uyari();
    const std::string& ad = ay.noktalar[n].ad;
    u.baslik = ad + ": kapalı günde vardiya";
    std::vector<std::string> tarihler;
    for (const auto* x : liste) {
      tarihler.push_back(x->a->g);
      u.hucreler.insert(hucre(x->a->p, x->a->g));
    }
    std::sort(tarihler.begin(), tarihler.end());
    tarihler.erase(std::unique(tarihler.begin(), tarihler.end()), tarihler.end());
    u.aciklama =
        gunListesi(tarihler) + " " + ad + " kapalı ama " + std::to_string(liste.size()) +
        " görev yazılmış. "
        "\"Sorunları düzelt\" bu görevleri kaldırır; nokta o gün açıksa Noktalar bölümünde günleri gözden geçirin.";
    u.gunler = std::move(tarihler);
    cikti.push_back(std::move(u));
  }
}

// Night shifts over 7.5 worked hours of people without written consent, where the business
// kind allows them with consent: one warning for all of them.
void onayDenetle(const AyDenetimi& ay, const Kontrol& c, std::vector<Uyari>& cikti) {
  if (!ay.istisnaVar) return;
  std::vector<const Personel*> onaysizlar;
  std::vector<std::string> onayHucreleri;
  buAyCalisanlar(ay, [&](int k) {
    const Personel& kisi = ay.personel[k];
    if (kisi.geceOnayi) return;
    bool not_ = false;
    for (int i = ay.bas[k]; i < ay.bas[k + 1]; ++i) {
      const Gorev& g = ay.sirali[i];
      if (g.buAy &&
          kanun::onaysizUzunGece(ay.vardiyalar[g.vardiya], ay.istisnaVar, kisi.geceOnayi)) {
        not_ = true;
        onayHucreleri.push_back(hucre(kisi.id, g.a->g));
      }
    }
    if (not_) onaysizlar.push_back(&kisi);
  });
  if (onaysizlar.empty()) return;
  Uyari u = c.uyari();
  const std::string metin = "uzun gece vardiyası için yazılı onayı işaretli değil";
  std::string ac =
      "7,5 saati aşan gece çalışması bu işletme türünde işçinin yazılı onayıyla yapılabilir. "
      "Onayı olanları Personel sayfasında işaretleyin.";
  if (onaysizlar.size() == 1) {
    u.baslik = onaysizlar[0]->ad + ": " + metin;
    u.kisi = onaysizlar[0]->id;
    u.aciklama = ac;
  } else {
    u.baslik = std::to_string(onaysizlar.size()) + " kişinin " + metin;
    std::vector<std::string> adlar;
    for (const auto* k : onaysizlar) adlar.push_back(k->ad);
    u.aciklama = adListesi(adlar) + ". " + ac;
  }
  u.hucreler.insert(onayHucreleri.begin(), onayHucreleri.end());
  cikti.push_back(std::move(u));
}

// Shifts of the month longer than the law allows, in the order first worked, with their use.
std::vector<UzunVardiya> uzunVardiyalar(const AyDenetimi& ay) {
  std::vector<UzunVardiya> uzunlar;
  std::vector<int> uzunDizin(ay.V, -1);
  buAyCalisanlar(ay, [&](int k) {
    for (int i = ay.bas[k]; i < ay.bas[k + 1]; ++i) {
      const Gorev& g = ay.sirali[i];
      if (!g.buAy) continue;
      int c = ay.calismaV[g.vardiya];
      if (c > gunlukSinir || (!ay.istisnaVar && ay.uzunGeceV[g.vardiya])) {
        if (uzunDizin[g.vardiya] < 0) {
          uzunDizin[g.vardiya] = static_cast<int>(uzunlar.size());
          uzunlar.push_back({g.vardiya, 0, {}});
        }
        UzunVardiya& u = uzunlar[uzunDizin[g.vardiya]];
        ++u.sayi;
        u.tarihler.push_back(g.a->g);
      }
    }
  });
  return uzunlar;
}

// A long shift is one warning: "gunluk" when over 11 worked hours (naming the night limit too
// when that is also broken), else "geceSure".
void uzunVardiyaDenetle(const AyDenetimi& ay, const Kontrol& c, std::vector<Uyari>& cikti) {
  for (auto& uv : uzunVardiyalar(ay)) {
    const Vardiya& vr = ay.vardiyalar[uv.vardiya];
    const int dakika = vr.calismaDakikasi();
    const bool gunluk = dakika > gunlukSinir;
    if ((c.tur == UyariTuru::gunluk) != gunluk) continue;
    const bool gece = !ay.istisnaVar && kanun::uzunGece(vr);
    std::vector<std::string> parcalar;
    if (gunluk) parcalar.push_back("günlük 11 saati");
    if (gece) parcalar.push_back("gece 7,5 saati");
    Uyari u = c.uyari();
    u.ciddi = kanun::uzunVardiyaCiddi(ay.istisnaVar);
    u.baslik = vr.ad + " vardiyası " + birlestir(parcalar, " ve ") + " aşıyor";
    u.aciklama = vr.saatYazisi() + ", " + saatSuresi(dakika) + " çalışma · bu ay " +
                 std::to_string(uv.sayi) + " kez.";
    if (gece)
      u.aciklama += " Bu işletme türünde kanun 7,5 saati aşan gece çalışmasına izin vermez.";
    std::sort(uv.tarihler.begin(), uv.tarihler.end());
    uv.tarihler.erase(std::unique(uv.tarihler.begin(), uv.tarihler.end()), uv.tarihler.end());
    u.gunler = std::move(uv.tarihler);
    cikti.push_back(std::move(u));
  }
}

// Shifts worked this month whose break is below the legal minimum: one caution per shift.
void araDinlenmeDenetle(const AyDenetimi& ay, const Kontrol& c, std::vector<Uyari>& cikti) {
  std::vector<std::vector<std::string>> tarihler(static_cast<std::size_t>(ay.V));
  std::vector<int> sira;
  for (const AyAtamasi& a : ay.ayAtamalari) {
    if (!kanun::araDinlenmeEksik(ay.vardiyalar[a.vardiya])) continue;
    auto& t = tarihler[static_cast<std::size_t>(a.vardiya)];
    if (t.empty()) sira.push_back(a.vardiya);
    t.push_back(a.a->g);
  }
  for (int v : sira) {
    auto& t = tarihler[static_cast<std::size_t>(v)];
    std::sort(t.begin(), t.end());
    t.erase(std::unique(t.begin(), t.end()), t.end());
    const Vardiya& vr = ay.vardiyalar[v];
    Uyari u = c.uyari();
    u.baslik = vr.ad + " vardiyasının ara dinlenmesi kanundaki en azdan kısa";
    u.aciklama = *kanun::araDinlenmeUyarisi(vr) +
                 ". Vardiyalar bölümünde ara dinlenmeyi gözden geçirin; vardiya kendiliğinden "
                 "değiştirilmez.";
    u.gunler = std::move(t);
    cikti.push_back(std::move(u));
  }
}

// --- checks of one person ------------------------------------------------------------------------

// Two or more shifts of this month on one date.
void cakismaDenetle(KisiDenetimi& d) {
  d.toplanan.clear();
  for (int i = 0; i < d.adet; ++i) {
    if (!d[i].buAy) continue;
    int ayni = 0;
    for (int j = 0; j < d.adet; ++j)
      if (d[j].buAy && d[j].gun == d[i].gun) ++ayni;
    if (ayni >= 2) d.toplanan.push_back(&d[i]);
  }
  d.yaz("aynı gün birden çok vardiyada");
}

void izinliDenetle(KisiDenetimi& d) {
  const auto& izinler = d.ay.izinleri[d.k];
  if (izinler.empty()) return;
  d.buAyTopla([&](const Gorev& g) {
    for (const Izin* iz : izinler)
      if (iz->baslangic <= g.a->g && g.a->g <= iz->bitis) return true;
    return false;
  });
  d.yaz("izinliyken vardiyaya yazılmış");
}

void ayrildiDenetle(KisiDenetimi& d) {
  if (!d.kisi.ayrildi || !d.kisi.ayrilis) return;
  d.buAyTopla([&](const Gorev& g) { return g.a->g > *d.kisi.ayrilis; });
  d.yaz("işten ayrıldı ama vardiyada");
}

void baslamadiDenetle(KisiDenetimi& d) {
  if (!d.kisi.baslangic) return;
  d.buAyTopla([&](const Gorev& g) { return g.a->g < *d.kisi.baslangic; });
  if (d.toplanan.empty()) return;
  std::string baslama = *d.kisi.baslangic;
  if (auto t = tarihCoz(*d.kisi.baslangic)) baslama = std::to_string(t->gun) + " " + ayAdi(t->ay);
  d.yaz("işe başlamadan vardiyaya yazılmış",
        gunListesi(d.toplananTarihler()) + ". İşe başlama tarihi: " + baslama + ".");
}

// Work inside the legal night of someone who may not work nights: one warning per reason (the
// health-report mark, under 18, pregnancy, nursing).
void geceDenetle(KisiDenetimi& d) {
  const Personel& kisi = d.kisi;
  if (!kisi.geceCalisamaz && !kisi.dogumTarihi && !kisi.gebelik && !kisi.emzirme) return;
  std::vector<std::pair<std::string, std::vector<const Gorev*>>> nedenler;
  for (int i = 0; i < d.adet; ++i) {
    const Gorev& g = d[i];
    if (!g.buAy || !d.ay.geceyeDegerV[g.vardiya]) continue;
    auto neden = kanun::geceYasagi(kisi, g.a->g);
    if (!neden) continue;
    auto it = std::find_if(nedenler.begin(), nedenler.end(),
                           [&](const auto& x) { return x.first == *neden; });
    if (it == nedenler.end()) it = nedenler.insert(nedenler.end(), {*neden, {}});
    it->second.push_back(&g);
  }
  for (auto& [neden, gorevler] : nedenler) {
    d.toplanan = std::move(gorevler);
    if (neden == "gece çalışamaz") {
      d.yaz("gece çalışamaz ama gece vardiyasında",
            gunListesi(d.toplananTarihler()) + ". 20.00–06.00 arasına değen vardiya verilemez.");
    } else {
      d.yaz(neden + ", gece çalışamaz ama gece vardiyasında",
            gunListesi(d.toplananTarihler()) +
                ". 18 yaşından küçükler, hamile ve emziren kadınlar 20.00–06.00 arasında "
                "çalıştırılamaz.");
    }
  }
}

// Under 18: at most 8 worked hours a day and 40 a week.
void gencDenetle(KisiDenetimi& d) {
  if (!d.kisi.dogumTarihi) return;
  int haftaSay = 0;
  d.toplanan.clear();
  for (const Hafta& w : d.haftalar) {
    if (!w.buAy) continue;
    bool asti = false;
    for (int i = w.ilk; i < w.son; ++i) {
      const Gorev& g = d[i];
      if (!g.buAy || !kanun::onSekizAlti(d.kisi, g.a->g)) continue;
      if (d.ay.calismaV[g.vardiya] > kanun::gunlukSinirFor(d.kisi, g.a->g))
        d.toplanan.push_back(&g);
      if (w.dakika > kanun::gencHaftalikSinir) asti = true;
    }
    if (!asti) continue;
    ++haftaSay;
    for (int i = w.ilk; i < w.son; ++i)
      if (d[i].buAy && std::find(d.toplanan.begin(), d.toplanan.end(), &d[i]) == d.toplanan.end())
        d.toplanan.push_back(&d[i]);
  }
  if (d.toplanan.empty()) return;
  std::sort(d.toplanan.begin(), d.toplanan.end(),
            [](const Gorev* a, const Gorev* b) { return a->bas < b->bas; });
  d.yaz("18 yaşından küçük, günde 8 ya da haftada 40 saati aşıyor",
        gunListesi(d.toplananTarihler()) +
            ". 18 yaşından küçükler günde en çok 8, haftada en çok 40 saat çalıştırılabilir.");
  d.cikti->back().ciddi = true;
}

// Rest between consecutive shifts on different dates.
void dinlenmeDenetle(KisiDenetimi& d) {
  d.toplanan.clear();
  std::vector<std::string> ogeler;
  for (int i = 1; i < d.adet; ++i) {
    const Gorev& b = d[i];
    const Gorev& a = d[i - 1];
    if (!b.buAy || a.gun == b.gun) continue;
    if (kanun::dinlenmeYeterli(a.bit, b.bas)) continue;
    const std::int64_t araUzun = b.bas - a.bit;
    const int ara = static_cast<int>(araUzun);  // below 11 hours here: fits
    if (a.buAy && (d.toplanan.empty() || d.toplanan.back() != &a)) d.toplanan.push_back(&a);
    d.toplanan.push_back(&b);
    Tarih ta = gunTarihi(a.gun), tb = gunTarihi(b.gun);
    ogeler.push_back(std::to_string(ta.gun) + "→" + std::to_string(tb.gun) + " " + ayAdi(tb.ay) +
                     ": " + (ara > 0 ? saatSuresi(ara) : std::string("hiç")));
  }
  if (ogeler.empty()) return;
  std::string ac;
  for (std::size_t i = 0; i < ogeler.size() && i < 5; ++i) ac += (i ? "; " : "") + ogeler[i];
  if (ogeler.size() > 5) ac += "…";
  ac += ". Vardiya değişiminde en az 11 saat dinlenme gerekir.";
  d.yaz(std::to_string(ogeler.size()) + " kez 11 saatten az dinlenme", std::move(ac));
}

// Seven days in a row: the first run ending on a day of this month.
void yediGunDenetle(KisiDenetimi& d) {
  int dizi = 0, onceki = 0;
  bool ilkGun = true;
  for (int i = 0; i < d.adet; ++i) {
    int g = d[i].gun;
    if (!ilkGun && g == onceki) continue;
    dizi = (!ilkGun && g == onceki + 1) ? dizi + 1 : 1;
    ilkGun = false;
    onceki = g;
    if (dizi > kanun::enCokArdisikGun && g >= d.ay.ilkNo && g <= d.ay.sonNo) {
      d.buAyTopla(
          [&](const Gorev& x) { return x.gun >= g - kanun::enCokArdisikGun && x.gun <= g; });
      if (!d.toplanan.empty())
        d.yaz(
            "7 gün ara vermeden çalışıyor",
            gunListesi(d.toplananTarihler()) + ". Haftada en az bir gün (24 saat) tatil gerekir.");
      return;
    }
  }
}

// With a balancing period: the weeks of the period so far (those whose Sunday falls in its months
// up to this one) over 45 hours on average, as the timesheet counts them.
void donemDenetle(KisiDenetimi& d) {
  const AyDenetimi& ay = d.ay;
  if (!ay.donemOncesi) ay.donemOncesi = oncekiDonemToplamlari(ay.isletme, ay.cizelge.ay);
  DonemToplami t;
  if (auto it = ay.donemOncesi->find(d.kisi.id); it != ay.donemOncesi->end()) t = it->second;
  auto buAyaSayilir = [&](const Hafta& w) {
    const int pazar = w.no * 7 + 6;
    return pazar >= ay.ilkNo && pazar <= ay.sonNo;
  };
  for (int g = ay.ilkNo; g <= ay.sonNo; ++g) t.hafta += tabanMod(g, 7) == 6;
  for (const Hafta& w : d.haftalar)
    if (buAyaSayilir(w)) t.dakika += w.dakika;
  if (t.hafta == 0 || t.dakika <= haftalikSinir * t.hafta) return;
  d.haftalardanTopla([&](const Hafta& w) { return buAyaSayilir(w) && w.dakika > haftalikSinir; });
  if (d.toplanan.empty()) d.haftalardanTopla(buAyaSayilir);
  d.yaz("denkleştirme döneminde haftada ortalama 45 saati aşıyor",
        "Dönemin bu aya kadarki " + std::to_string(t.hafta) + " haftasında ortalama " +
            saatSuresi(t.dakika / t.hafta) + " (" + denklestirmeYazisi(ay.isletme, ay.cizelge.ay) +
            "). Ortalaması 45 saati aşan çalışma fazla çalışmadır (yılda en çok 270 saat).");
}

// Stretches of work without 24 hours of uninterrupted rest in seven days that hold a shift of
// this month (the previous month's last two weeks count).
void haftaTatiliDenetle(KisiDenetimi& d) {
  std::vector<kanun::Aralik> araliklar;
  araliklar.reserve(static_cast<std::size_t>(d.adet));
  for (int i = 0; i < d.adet; ++i) araliklar.push_back({d[i].bas, d[i].bit});
  std::int64_t enUzun = -1;
  d.toplanan.clear();
  for (const auto& x : kanun::haftaTatiliIhlalleri(araliklar)) {
    bool buAyVar = false;
    for (std::size_t i = x.ilk; i <= x.son; ++i) buAyVar |= d[static_cast<int>(i)].buAy;
    if (!buAyVar) continue;
    enUzun = std::max(enUzun, x.enUzunDinlenme);
    for (std::size_t i = x.ilk; i <= x.son; ++i)
      if (d[static_cast<int>(i)].buAy) d.toplanan.push_back(&d[static_cast<int>(i)]);
  }
  if (d.toplanan.empty()) return;
  const int uzun = static_cast<int>(std::max<std::int64_t>(0, enUzun));  // below 24 hours
  d.yaz("7 günde kesintisiz 24 saat hafta tatili yok",
        gunListesi(d.toplananTarihler()) + ". En uzun dinlenme " +
            (uzun > 0 ? saatSuresi(uzun) : std::string("yok")) +
            ". Her 7 günde kesintisiz en az 24 saat hafta tatili gerekir.");
}

void haftalikDenetle(KisiDenetimi& d) {
  if (const auto donem = denklestirmeDonemi(d.ay.isletme, d.ay.cizelge.ay); donem.size() > 1)
    return donemDenetle(d);
  auto asar = [](const Hafta& w) { return w.buAy && w.dakika > haftalikSinir; };
  int say = 0, enCok = 0;
  for (const Hafta& w : d.haftalar)
    if (asar(w)) {
      ++say;
      enCok = std::max(enCok, w.dakika);
    }
  if (say == 0) return;
  d.haftalardanTopla(asar);
  d.yaz(std::to_string(say) + " haftada 45 saati aşıyor",
        "En çok " + saatSuresi(enCok) +
            ". 45 saati aşan çalışma fazla çalışmadır (yılda en çok 270 saat).");
}

// The weekly hours or days of a part-time person.
void kismiDenetle(KisiDenetimi& d) {
  const Personel& kisi = d.kisi;
  if (!kisi.haftalikSaat && !kisi.haftalikGun) return;
  auto asar = [&](const Hafta& w) {
    if (!w.buAy) return false;
    return kanun::kismiSaatiAsar(kisi.haftalikSaat, w.dakika) ||
           kanun::kismiGunuAsar(kisi.haftalikGun, w.gunSayisi);
  };
  int say = static_cast<int>(std::count_if(d.haftalar.begin(), d.haftalar.end(), asar));
  if (say == 0) return;
  d.haftalardanTopla(asar);
  std::vector<std::string> sinir;
  if (kisi.haftalikSaat) sinir.push_back(std::to_string(*kisi.haftalikSaat) + " saat");
  if (kisi.haftalikGun) sinir.push_back(std::to_string(*kisi.haftalikGun) + " gün");
  d.yaz("kısmi süreli sınırını " + std::to_string(say) + " haftada aşıyor",
        "Haftada en çok " + birlestir(sinir, " ve ") +
            " çalışır. Kısmi süreli çalışana fazla çalışma yaptırılamaz.");
}

// Night weeks in a row past the rotation limit (one week, or two with a two-week rotation):
// reported at the first week past it.
void geceDonemiDenetle(KisiDenetimi& d) {
  const int sinir = kanun::geceDonemiSiniri(d.ay.isletme.geceDonemiIkiHafta);
  int dizi = 0;
  std::optional<int> oncekiHafta;
  for (const Hafta& w : d.haftalar) {
    if (kanun::geceHaftasi(w.geceSayisi, w.digerSayisi))
      dizi = (oncekiHafta && w.no == *oncekiHafta + 1) ? dizi + 1 : 1;
    else
      dizi = 0;
    oncekiHafta = w.no;
    if (dizi > sinir) {
      const int son = w.no;
      d.haftalardanTopla([&](const Hafta& x) { return x.no >= son - sinir && x.no <= son; });
      if (!d.toplanan.empty()) {
        d.yaz(
            std::to_string(dizi) + " haftadır çoğunlukla gece vardiyasında",
            std::string(
                "Gece postasında en çok bir (ya da iki) hafta çalışılır; sonra gündüz postasına geçilmelidir."));
        return;
      }
    }
  }
}

void bosGunDenetle(KisiDenetimi& d) {
  if (d.kisi.bosGunler.empty()) return;
  d.buAyTopla([&](const Gorev& g) { return d.kisi.bosGunler.count(tabanMod(g.gun, 7)) > 0; });
  d.yaz("çalışamayacağı güne yazılmış");
}

void noktaDenetle(KisiDenetimi& d) {
  if (d.kisi.noktalar.empty()) return;
  d.buAyTopla([&](const Gorev& g) { return !d.kisi.noktadaCalisir(g.a->n); });
  d.yaz("çalışmadığı noktaya yazılmış");
}

// --- the table of checks -----------------------------------------------------------------------

// Overtime of the calendar year up to this month past the legal 270 hours, per person.
void yillikFazlaDenetle(const AyDenetimi& ay, const Kontrol& c, std::vector<Uyari>& cikti) {
  const auto t = tarihCoz(ay.cizelge.ay + "-01");
  if (!t) return;
  const Cizelge* kayitli = ay.isletme.cizelgeler.bul(ay.cizelge.ay);
  const Cizelge* yerine = kayitli == &ay.cizelge ? nullptr : &ay.cizelge;
  // Only someone with overtime in this month is warned: the rest of the year is read only then.
  const auto buAy = yilOzeti(ay.isletme, t->yil, t->ay, yerine, t->ay);
  if (std::none_of(buAy.begin(), buAy.end(), [](const auto& s) { return s.fazlaDakika > 0; }))
    return;
  for (const auto& s : yilOzeti(ay.isletme, t->yil, t->ay, yerine)) {
    if (!s.asimAyi || s.ayFazla[static_cast<std::size_t>(t->ay - 1)] == 0) continue;
    Uyari u = c.uyari();
    u.baslik = s.personel.ad + ": yıllık fazla çalışma " + saatSuresi(s.fazlaDakika);
    u.aciklama = std::to_string(t->yil) + " yılında " + saatSuresi(s.fazlaDakika) +
                 " fazla çalışma birikti; yıllık 270 saat sınırı " + ayAdi(*s.asimAyi) +
                 " ayında aşıldı. Bu kişiye fazla çalışma yazmayın ya da işi başkalarına dağıtın.";
    u.kisi = s.personel.id;
    cikti.push_back(std::move(u));
  }
}

// Staff requests the month does not honour: one information line each.
void istekDenetle(const AyDenetimi& ay, const Kontrol& c, std::vector<Uyari>& cikti) {
  for (const auto& d : istekDurumlari(ay.isletme, ay.cizelge)) {
    if (d.karsilandi) continue;
    const Personel* p = ay.isletme.kisi(d.istek->personel);
    // "gece vardiyası istiyor (Arka Kapı)": the post's name keeps its capitals.
    std::string yazi = istekYazisi(ay.isletme, *d.istek);
    const std::size_t parantez = std::min(yazi.find(" ("), yazi.size());
    yazi = kucukHarf(yazi.substr(0, parantez)) + yazi.substr(parantez);
    Uyari u = c.uyari();
    u.baslik = (p ? p->ad : std::string()) + ": istek karşılanmadı (" + yazi + ")";
    u.aciklama = gunListesi({d.istek->tarih}) + ". " + d.neden;
    u.kisi = d.istek->personel;
    u.gunler = {d.istek->tarih};
    u.hucreler = {d.istek->personel + "|" + d.istek->tarih};
    cikti.push_back(std::move(u));
  }
}

// One row per kind, in sorting order: the kind, its seriousness, and the check that writes it,
// over the whole month or over one person's shifts.
struct Denetim {
  Kontrol kontrol;
  void (*ay)(const AyDenetimi&, const Kontrol&, std::vector<Uyari>&);
  void (*kisi)(KisiDenetimi&);
};

constexpr Denetim denetimler[] = {
    {{UyariTuru::eksik, true}, eksikDenetle, nullptr},
    {{UyariTuru::kapali, true}, kapaliDenetle, nullptr},
    {{UyariTuru::ayrildi, true}, nullptr, ayrildiDenetle},
    {{UyariTuru::baslamadi, true}, nullptr, baslamadiDenetle},
    {{UyariTuru::cakisma, true}, nullptr, cakismaDenetle},
    {{UyariTuru::izinli, true}, nullptr, izinliDenetle},
    {{UyariTuru::gece, true}, nullptr, geceDenetle},
    {{UyariTuru::dinlenme, true}, nullptr, dinlenmeDenetle},
    {{UyariTuru::yediGun, true}, nullptr, yediGunDenetle},
    {{UyariTuru::haftaTatili, true}, nullptr, haftaTatiliDenetle},
    {{UyariTuru::haftalik, false}, nullptr, haftalikDenetle},
    {{UyariTuru::geceSure, false}, uzunVardiyaDenetle, nullptr},
    {{UyariTuru::onay, true}, onayDenetle, nullptr},
    {{UyariTuru::gunluk, false}, uzunVardiyaDenetle, gencDenetle},
    {{UyariTuru::geceDonemi, false}, nullptr, geceDonemiDenetle},
    {{UyariTuru::araDinlenme, false}, araDinlenmeDenetle, nullptr},
    {{UyariTuru::kismi, false}, nullptr, kismiDenetle},
    {{UyariTuru::bosGun, false}, nullptr, bosGunDenetle},
    {{UyariTuru::nokta, false}, nullptr, noktaDenetle},
    {{UyariTuru::fazla, false}, fazlaDenetle, nullptr},
    {{UyariTuru::yillikFazla, false}, yillikFazlaDenetle, nullptr},
    {{UyariTuru::istek, false, true}, istekDenetle, nullptr},
};

constexpr bool siradaMi() {
  constexpr std::size_t n = sizeof(denetimler) / sizeof(denetimler[0]);
  if (n != uyariTurleri.size()) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (static_cast<std::size_t>(denetimler[i].kontrol.tur) != i) return false;
  return true;
}
static_assert(siradaMi(), "one check per kind, in the kinds' sorting order");

std::vector<Uyari> denetle(const Isletme& isletme, const Cizelge& cizelge) {
  const auto gunler = ayGunleri(cizelge.ay);
  if (gunler.empty()) return {};
  const AyDenetimi ay(isletme, cizelge, gunler);

  // Each kind writes into its own list, so the lists in table order are the sorted result.
  constexpr std::size_t turSayisi = sizeof(denetimler) / sizeof(denetimler[0]);
  std::vector<std::vector<Uyari>> listeler(turSayisi);
  for (std::size_t i = 0; i < turSayisi; ++i)
    if (denetimler[i].ay) denetimler[i].ay(ay, denetimler[i].kontrol, listeler[i]);
  buAyCalisanlar(ay, [&](int k) {
    KisiDenetimi d(ay, k);
    for (std::size_t i = 0; i < turSayisi; ++i) {
      if (!denetimler[i].kisi) continue;
      d.kontrol = &denetimler[i].kontrol;
      d.cikti = &listeler[i];
      denetimler[i].kisi(d);
    }
  });

  std::vector<Uyari> uyarilar;
  for (auto& liste : listeler)
    for (auto& u : liste) uyarilar.push_back(std::move(u));
  // Some kinds are breaches in one business type and cautions in another: breaches first, each
  // kind keeping its production order.
  std::stable_partition(uyarilar.begin(), uyarilar.end(),
                        [](const Uyari& u) { return u.ciddi && !u.bilgi; });
  return uyarilar;
}

std::vector<std::string> sorunlar(const Isletme& isletme, const Cizelge* yerine,
                                  std::string_view tarih, std::string_view noktaId,
                                  std::string_view personelId, std::string_view vardiyaId,
                                  bool yediGun) {
  std::vector<std::string> sonuc;
  const Personel* kisi = isletme.kisi(personelId);
  const Vardiya* vardiya = isletme.vardiya(vardiyaId);
  auto gun = tarihCoz(tarih);
  if (!kisi || !vardiya || !gun) return sonuc;
  const std::string gunMetni(tarih);

  if (kisi->ayrildi && (!kisi->ayrilis || gunMetni > *kisi->ayrilis))
    sonuc.push_back("işten ayrıldı");
  if (kisi->baslamadan(gunMetni)) sonuc.push_back("henüz işe başlamadı");
  if (const Izin* iz = isletme.izinli(personelId, gunMetni))
    sonuc.push_back(iz->tur == IzinTuru::rapor ? "raporlu" : "izinli");
  if (kanun::geceCalismasi(*vardiya))
    if (auto neden = kanun::geceYasagi(*kisi, gunMetni))
      sonuc.push_back(*neden == "gece çalışamaz" ? *neden : *neden + ": gece çalışamaz");
  if (kanun::onaysizUzunGece(*vardiya, istisna(isletme.tur), kisi->geceOnayi))
    sonuc.push_back("uzun gece için yazılı onayı yok");
  if (kanun::gencGunluguAsar(*kisi, gunMetni, *vardiya))
    sonuc.push_back("18 yaşından küçük: günde en çok 8 saat");
  if (!kisi->noktadaCalisir(noktaId)) sonuc.push_back("bu noktada çalışmıyor");
  const int no = gunNo(*gun);
  if (kisi->bosGunler.count(tabanMod(no, 7))) sonuc.push_back("çalışamayacağı gün");

  // The person's shifts within a week on either side, from whichever months hold them.
  std::vector<std::string> aylar;
  for (int d : {-8, 0, 8}) {
    std::string a = ayAnahtari(gunTarihi(no + d));
    if (std::find(aylar.begin(), aylar.end(), a) == aylar.end()) aylar.push_back(a);
  }
  std::vector<char> calisti(15, 0);  // days no-7 … no+7
  int enAzAra = 1 << 30;
  bool araVar = false;
  std::vector<kanun::Aralik> yakin;  // the person's other shifts within eight days
  const int haftaGunu = tabanMod(no, 7);
  int haftaDakika = vardiya->calismaDakikasi();
  // Minutes counted from the start of this day: only differences matter, and far dates times
  // 1440 would not fit an int.
  const int bu = vardiya->baslangic;
  const int buBitis = bu + vardiya->sure;
  for (const auto& ay : aylar) {
    const Cizelge* c = ayCizelgesi(isletme, yerine, ay);
    if (!c) continue;
    for (const Atama& a : c->atamalar) {
      if (!ayniKimlik(a.p, personelId) || a.v.empty()) continue;
      const Vardiya* v = isletme.vardiya(a.v);
      if (!v) continue;
      auto t = tarihCoz(a.g);
      if (!t) continue;
      int d = gunNo(*t) - no;
      if (d < -8 || d > 8 || d == 0) continue;
      yakin.push_back({d * gunDakika + v->baslangic, d * gunDakika + v->baslangic + v->sure});
      if (d >= -haftaGunu && d <= 6 - haftaGunu) haftaDakika += v->calismaDakikasi();
      if (d < -7 || d > 7) continue;
      calisti[d + 7] = 1;
      if (d >= -2 && d <= 2) {
        int obas = d * gunDakika + v->baslangic;
        int ara = d < 0 ? bu - (obas + v->sure) : obas - buBitis;
        enAzAra = std::min(enAzAra, ara);
        araVar = true;
      }
    }
  }
  if (araVar && !kanun::dinlenmeYeterli(0, enAzAra))
    sonuc.push_back("11 saat dinlenme yok (" +
                    (enAzAra > 0 ? saatSuresi(enAzAra) : std::string("hiç")) + ")");
  std::sort(yakin.begin(), yakin.end(),
            [](const kanun::Aralik& a, const kanun::Aralik& b) { return a.bas < b.bas; });
  if (auto genc = kanun::gencHaftaSiniri(*kisi, gunMetni); genc && haftaDakika > *genc)
    sonuc.push_back("18 yaşından küçük: haftada en çok 40 saat");
  bool yediGunYazildi = false;
  if (yediGun) {
    int once = 0, sonra = 0;
    while (once < 7 && calisti[7 - once - 1]) ++once;
    while (sonra < 7 && calisti[7 + sonra + 1]) ++sonra;
    int t = once + 1 + sonra;
    if (t > 6)
      sonuc.push_back(std::to_string(t) +
                      " gün ara vermeden çalışmış olur (haftada bir gün tatil)");
    yediGunYazildi = t > 6;
  }
  // The days in a row already say the weekly rest is lost; else the 24 hours are checked apart
  // (long shifts with short rests between them).
  if (!yediGunYazildi && kanun::haftaTatiliniBozar(yakin, {bu, buBitis}))
    sonuc.push_back("7 günde 24 saat hafta tatili kalmaz");
  return sonuc;
}

}  // namespace

std::vector<Uyari> cizelgeDenetle(const Isletme& isletme, std::string_view ay) {
  assert(atamalarAylarinda(isletme));
  const Cizelge* c = isletme.cizelgeler.bul(std::string(ay));
  if (!c) return {};
  if (c->ay == ay) return denetle(isletme, *c);
  // The map key names the month even when the record's own key was left different.
  Cizelge kopya = *c;
  kopya.ay = std::string(ay);
  return denetle(isletme, kopya);
}

std::vector<Uyari> cizelgeDenetle(const Isletme& isletme, const Cizelge& cizelge) {
  return denetle(isletme, cizelge);
}

std::vector<std::string> atamaSorunlari(const Isletme& isletme, std::string_view tarih,
                                        std::string_view noktaId, std::string_view personelId,
                                        std::string_view vardiyaId, bool yediGun) {
  return sorunlar(isletme, nullptr, tarih, noktaId, personelId, vardiyaId, yediGun);
}

std::vector<std::string> atamaSorunlari(const Isletme& isletme, const Cizelge& ayinCizelgesi,
                                        std::string_view tarih, std::string_view noktaId,
                                        std::string_view personelId, std::string_view vardiyaId,
                                        bool yediGun) {
  return sorunlar(isletme, &ayinCizelgesi, tarih, noktaId, personelId, vardiyaId, yediGun);
}

}  // namespace pilta
