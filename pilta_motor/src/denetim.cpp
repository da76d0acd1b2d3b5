#include "denetim.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "metin.h"

namespace pilta {

const std::vector<std::string_view> uyariTurleri = {
    "eksik",  "kapali",     "ayrildi", "baslamadi", "cakisma",  "izinli",
    "gece",   "dinlenme",   "yediGun", "haftalik",  "geceSure", "onay",
    "gunluk", "geceDonemi", "kismi",   "bosGun",    "nokta",    "fazla"};

int uyariSirasi(std::string_view tur) {
  for (std::size_t i = 0; i < uyariTurleri.size(); ++i)
    if (uyariTurleri[i] == tur) return static_cast<int>(i) + 1;
  return 99;
}

Json Uyari::toJson() const {
  Json j = Json::object();
  j["tur"] = tur;
  j["ciddi"] = ciddi;
  j["baslik"] = baslik;
  j["aciklama"] = aciklama;
  j["kisi"] = kisi ? Json(*kisi) : Json(nullptr);
  j["gunler"] = gunler;
  Json h = Json::array();
  for (const auto& x : hucreler) h.push_back(x);  // std::set: already sorted
  j["hucreler"] = std::move(h);
  return j;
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
constexpr int enAzDinlenme = 660;    // 11 hours between two shifts
constexpr int haftalikSinir = 2700;  // 45 hours a week
constexpr int gunlukSinir = 660;     // 11 worked hours a day
constexpr int geceSinir = 450;       // 7.5 worked hours on a night shift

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

std::vector<Uyari> denetle(const Isletme& isletme, const Cizelge& cizelge) {
  std::vector<Uyari> uyarilar;
  const std::string& ay = cizelge.ay;
  const auto gunlerListesi = ayGunleri(ay);
  if (gunlerListesi.empty()) return uyarilar;
  const int L = static_cast<int>(gunlerListesi.size());
  const int ilkNo = gunNo(gunlerListesi.front());
  const int sonNo = ilkNo + L - 1;
  std::vector<std::string> gunMetni(L);
  for (int i = 0; i < L; ++i) gunMetni[i] = tarihYaz(gunlerListesi[i]);

  const auto& vardiyalar = isletme.vardiyalar;
  const auto& noktalar = isletme.noktalar;
  const auto& personel = isletme.personel;
  const int V = static_cast<int>(vardiyalar.size());
  const int P = static_cast<int>(noktalar.size());
  const int K = static_cast<int>(personel.size());
  const IdDizini vBul(vardiyalar), nBul(noktalar), kBul(personel);

  std::vector<char> geceV(V);
  std::vector<int> calismaV(V);
  for (int v = 0; v < V; ++v) {
    geceV[v] = vardiyalar[v].geceVardiyasi();
    calismaV[v] = vardiyalar[v].calismaDakikasi();
  }

  // Opening and needs of every post on every day of the month, computed once.
  std::vector<char> tamTatil(L), haftaSonuGun(L);
  std::vector<int> haftaGunu(L);
  for (int i = 0; i < L; ++i) {
    tamTatil[i] = Nokta::tamGunTatil(gunlerListesi[i]);
    haftaGunu[i] = tabanMod(ilkNo + i, 7);
    haftaSonuGun[i] = haftaGunu[i] >= 5;
  }
  std::vector<char> acik(static_cast<std::size_t>(P) * L);
  std::vector<int> gereken(static_cast<std::size_t>(P) * V * L);
  auto gerekIdx = [&](int n, int v, int g) {
    return (static_cast<std::size_t>(n) * V + v) * L + g;
  };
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

  const GunCozucu cozucu(ay);

  // This month's assignments with a shift, counted per day, post and shift.
  std::vector<int> sayi(static_cast<std::size_t>(P) * V * L, 0);
  struct AyAtamasi {
    const Atama* a;
    int gun;
    int vardiya;
    int nokta;
    int kisi;
  };
  std::vector<AyAtamasi> ayAtamalari;
  ayAtamalari.reserve(cizelge.atamalar.size());
  std::vector<Gorev> gorevler;
  gorevler.reserve(cizelge.atamalar.size() + cizelge.atamalar.size() / 2);

  auto gorevEkle = [&](const Atama& a, int k, int gun, int v, int n, bool buAy) {
    if (k < 0) return;
    const std::int64_t bas = std::int64_t{gun} * gunDakika + vardiyalar[v].baslangic;
    gorevler.push_back({&a, k, v, n, gun, bas, bas + vardiyalar[v].sure, buAy});
  };

  // Previous month first: its last 14 days feed the rest, 7-day, weekly and night checks.
  if (const Cizelge* onceki = ayCizelgesi(isletme, nullptr, ayKaydir(ay, -1))) {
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

  // Shortage and surplus per post and shift, business order.
  std::vector<int> fazlaUyari(static_cast<std::size_t>(P) * V * L, -1);
  std::vector<Uyari> eksikler, fazlalar;
  for (int n = 0; n < P; ++n) {
    const Nokta& nk = noktalar[n];
    for (int v = 0; v < V; ++v) {
      const Vardiya& vr = vardiyalar[v];
      if (nk.vardiyaVar(vr.id)) {
        std::vector<std::string> tarihler;
        int toplam = 0;
        for (int g = 0; g < L; ++g) {
          int ger = gereken[gerekIdx(n, v, g)];
          int say = sayi[gerekIdx(n, v, g)];
          if (ger > 0 && say < ger) {
            tarihler.push_back(gunMetni[g]);
            toplam += ger - say;
          }
        }
        if (!tarihler.empty()) {
          Uyari u;
          u.tur = "eksik";
          u.ciddi = true;
          u.baslik =
              nk.ad + " · " + vr.ad + ": " + std::to_string(tarihler.size()) + " günde kişi eksik";
          u.aciklama = gunListesi(tarihler) + " (toplam " + std::to_string(toplam) +
                       " kişi). Personel ekleyin, izinleri ya da kişi sayısını gözden geçirin.";
          u.gunler = std::move(tarihler);
          eksikler.push_back(std::move(u));
        }
      }
      std::vector<std::string> tarihler;
      int toplam = 0;
      for (int g = 0; g < L; ++g) {
        if (!acik[static_cast<std::size_t>(n) * L + g]) continue;
        int ger = gereken[gerekIdx(n, v, g)];
        int say = sayi[gerekIdx(n, v, g)];
        if (say > ger) {
          tarihler.push_back(gunMetni[g]);
          toplam += say - ger;
          fazlaUyari[gerekIdx(n, v, g)] = static_cast<int>(fazlalar.size());
        }
      }
      if (!tarihler.empty()) {
        Uyari u;
        u.tur = "fazla";
        u.ciddi = false;
        u.baslik = nk.ad + " · " + vr.ad + ": " + std::to_string(tarihler.size()) +
                   " günde gerekenden fazla kişi";
        u.aciklama = gunListesi(tarihler) + " (toplam " + std::to_string(toplam) +
                     " kişi fazla). Kişi sayısı sonradan azaltıldıysa \"Sorunları düzelt\" fazla "
                     "görevleri kaldırır (elle yazılanlar kalır).";
        u.gunler = std::move(tarihler);
        fazlalar.push_back(std::move(u));
      }
    }
  }

  // Assignments on days when their post is closed, and the cells of the surplus.
  std::vector<std::vector<const AyAtamasi*>> kapaliGorevler(P);
  // Surplus cells are gathered as (rank of the person's cell prefix, day) and written out in
  // order, which is the order of the cell texts; cells of unknown people go in as texts.
  std::vector<int> kisiSirasi(K), siradakiKisi(K);
  bool fazlaVar = false;
  for (const auto& f : fazlaUyari) fazlaVar |= f >= 0;
  if (fazlaVar) {
    std::vector<std::string> onekler(K);
    for (int k = 0; k < K; ++k) {
      onekler[k] = hucre(personel[k].id, "");
      siradakiKisi[k] = k;
    }
    std::sort(siradakiKisi.begin(), siradakiKisi.end(),
              [&](int x, int y) { return onekler[x] < onekler[y]; });
    for (int r = 0; r < K; ++r) kisiSirasi[siradakiKisi[r]] = r;
  }
  std::vector<std::vector<std::uint64_t>> fazlaHucreleri(fazlalar.size());
  std::vector<std::vector<std::string>> fazlaYabancilar(fazlalar.size());
  for (const auto& x : ayAtamalari) {
    if (x.nokta < 0) continue;
    int gi = x.gun - ilkNo;
    bool a;
    if (gi >= 0 && gi < L) {
      a = acik[static_cast<std::size_t>(x.nokta) * L + gi];
      int f = fazlaUyari[gerekIdx(x.nokta, x.vardiya, gi)];
      if (f >= 0) {
        if (x.kisi >= 0)
          fazlaHucreleri[f].push_back((static_cast<std::uint64_t>(kisiSirasi[x.kisi]) << 32) |
                                      static_cast<unsigned>(gi));
        else
          fazlaYabancilar[f].push_back(hucre(x.a->p, x.a->g));
      }
    } else {
      a = noktalar[x.nokta].acik(gunTarihi(x.gun));
    }
    if (!a) kapaliGorevler[x.nokta].push_back(&x);
  }
  for (std::size_t f = 0; f < fazlalar.size(); ++f) {
    auto& h = fazlaHucreleri[f];
    std::sort(h.begin(), h.end());
    auto& hs = fazlalar[f].hucreler;
    for (std::uint64_t x : h) {
      const int k = siradakiKisi[static_cast<std::size_t>(x >> 32)];
      hs.insert(hs.end(), hucre(personel[k].id, gunMetni[x & 0xffffffffu]));
    }
    for (auto& y : fazlaYabancilar[f]) hs.insert(std::move(y));
  }
  for (auto& u : eksikler) uyarilar.push_back(std::move(u));
  for (int n = 0; n < P; ++n) {
    const auto& liste = kapaliGorevler[n];
    if (liste.empty()) continue;
    Uyari u;
    u.tur = "kapali";
    u.ciddi = true;
    const std::string& ad = noktalar[n].ad;
    u.baslik = ad + ": kapalı günde vardiya";
    std::vector<std::string> tarihler;
    for (const auto* x : liste) {
      tarihler.push_back(x->a->g);
      u.hucreler.insert(hucre(x->a->p, x->a->g));
    }
    std::sort(tarihler.begin(), tarihler.end());
    tarihler.erase(std::unique(tarihler.begin(), tarihler.end()), tarihler.end());
    u.aciklama = gunListesi(tarihler) + " " + ad + " kapalı ama " + std::to_string(liste.size()) +
                 " görev yazılmış. \"Sorunları düzelt\" bu görevleri kaldırır; nokta o gün açıksa "
                 "Noktalar bölümünde günleri gözden geçirin.";
    u.gunler = std::move(tarihler);
    uyarilar.push_back(std::move(u));
  }

  const bool istisnaVar = istisna(isletme.tur);

  // Each person's shifts, grouped by person (stable), then ordered by start.
  std::vector<int> bas(K + 1, 0);
  for (const auto& g : gorevler) ++bas[g.kisi + 1];
  for (int k = 0; k < K; ++k) bas[k + 1] += bas[k];
  std::vector<Gorev> sirali(gorevler.size());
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

  // Leaves of each person, in list order.
  std::vector<std::vector<const Izin*>> izinleri(K);
  for (const Izin& iz : isletme.izinler) {
    int k = kBul(iz.personel);
    if (k >= 0) izinleri[k].push_back(&iz);
  }

  std::vector<const Personel*> onaysizlar;
  std::vector<std::string> onayHucreleri;
  std::vector<UzunVardiya> uzunlar;
  std::vector<int> uzunDizin(V, -1);

  std::vector<const Gorev*> toplanan;
  struct Hafta {
    int no, ilk, son, dakika, gunSayisi;
    bool buAy, gece, diger;
  };
  std::vector<Hafta> haftalar;
  for (int k = 0; k < K; ++k) {
    const int adet = bas[k + 1] - bas[k];
    if (adet == 0) continue;
    const Gorev* ilk = sirali.data() + bas[k];
    bool buAyVar = false;
    for (int i = 0; i < adet; ++i) buAyVar |= ilk[i].buAy;
    if (!buAyVar) continue;
    const Personel& kisi = personel[k];

    auto uyariEkle = [&](const char* tur, bool ciddi, std::string baslikMetni,
                         std::optional<std::string> aciklama) {
      if (toplanan.empty()) return;
      Uyari u;
      u.tur = tur;
      u.ciddi = ciddi;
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
      uyarilar.push_back(std::move(u));
    };
    auto buAyTopla = [&](auto kosul) {
      toplanan.clear();
      for (int i = 0; i < adet; ++i)
        if (ilk[i].buAy && kosul(ilk[i])) toplanan.push_back(&ilk[i]);
    };

    // Two or more shifts of this month on one date.
    {
      toplanan.clear();
      for (int i = 0; i < adet; ++i) {
        if (!ilk[i].buAy) continue;
        int ayni = 0;
        for (int j = 0; j < adet; ++j)
          if (ilk[j].buAy && ilk[j].gun == ilk[i].gun) ++ayni;
        if (ayni >= 2) toplanan.push_back(&ilk[i]);
      }
      uyariEkle("cakisma", true, "aynı gün birden çok vardiyada", std::nullopt);
    }
    if (!izinleri[k].empty()) {
      buAyTopla([&](const Gorev& g) {
        for (const Izin* iz : izinleri[k])
          if (iz->baslangic <= g.a->g && g.a->g <= iz->bitis) return true;
        return false;
      });
      uyariEkle("izinli", true, "izinliyken vardiyaya yazılmış", std::nullopt);
    }
    if (kisi.ayrildi && kisi.ayrilis) {
      buAyTopla([&](const Gorev& g) { return g.a->g > *kisi.ayrilis; });
      uyariEkle("ayrildi", true, "işten ayrıldı ama vardiyada", std::nullopt);
    }
    if (kisi.baslangic) {
      buAyTopla([&](const Gorev& g) { return g.a->g < *kisi.baslangic; });
      if (!toplanan.empty()) {
        std::vector<std::string> tarihler;
        for (const Gorev* g : toplanan) tarihler.push_back(g->a->g);
        std::string baslama = *kisi.baslangic;
        if (auto t = tarihCoz(*kisi.baslangic))
          baslama = std::to_string(t->gun) + " " + ayAdi(t->ay);
        uyariEkle("baslamadi", true, "işe başlamadan vardiyaya yazılmış",
                  gunListesi(tarihler) + ". İşe başlama tarihi: " + baslama + ".");
      }
    }
    if (kisi.geceCalisamaz) {
      buAyTopla([&](const Gorev& g) { return geceV[g.vardiya] != 0; });
      uyariEkle("gece", true, "gece çalışamaz ama gece vardiyasında", std::nullopt);
    }
    // Rest between consecutive shifts on different dates.
    {
      toplanan.clear();
      std::vector<std::string> ogeler;
      for (int i = 1; i < adet; ++i) {
        const Gorev& b = ilk[i];
        const Gorev& a = ilk[i - 1];
        if (!b.buAy || a.gun == b.gun) continue;
        const std::int64_t araUzun = b.bas - a.bit;
        if (araUzun >= enAzDinlenme) continue;
        const int ara = static_cast<int>(araUzun);  // below 11 hours here: fits
        if (a.buAy && (toplanan.empty() || toplanan.back() != &a)) toplanan.push_back(&a);
        toplanan.push_back(&b);
        Tarih ta = gunTarihi(a.gun), tb = gunTarihi(b.gun);
        ogeler.push_back(std::to_string(ta.gun) + "→" + std::to_string(tb.gun) + " " +
                         ayAdi(tb.ay) + ": " + (ara > 0 ? saatSuresi(ara) : std::string("hiç")));
      }
      if (!ogeler.empty()) {
        std::string ac;
        for (std::size_t i = 0; i < ogeler.size() && i < 5; ++i) ac += (i ? "; " : "") + ogeler[i];
        if (ogeler.size() > 5) ac += "…";
        ac += ". Vardiya değişiminde en az 11 saat dinlenme gerekir.";
        uyariEkle("dinlenme", true, std::to_string(ogeler.size()) + " kez 11 saatten az dinlenme",
                  std::move(ac));
      }
    }
    // Seven days in a row: the first run ending on a day of this month.
    {
      toplanan.clear();
      int dizi = 0, onceki = 0;
      bool ilkGun = true;
      for (int i = 0; i < adet; ++i) {
        int g = ilk[i].gun;
        if (!ilkGun && g == onceki) continue;
        dizi = (!ilkGun && g == onceki + 1) ? dizi + 1 : 1;
        ilkGun = false;
        onceki = g;
        if (dizi >= 7 && g >= ilkNo && g <= sonNo) {
          buAyTopla([&](const Gorev& x) { return x.gun >= g - 6 && x.gun <= g; });
          if (!toplanan.empty()) {
            std::vector<std::string> tarihler;
            for (const Gorev* x : toplanan) tarihler.push_back(x->a->g);
            uyariEkle("yediGun", true, "7 gün ara vermeden çalışıyor",
                      gunListesi(tarihler) + ". Haftada en az bir gün (24 saat) tatil gerekir.");
          }
          break;
        }
      }
    }
    // Weekly sums: shifts come ordered by start, so each week is one contiguous stretch.
    haftalar.clear();
    for (int i = 0; i < adet; ++i) {
      int h = tabanBol(ilk[i].gun, 7);
      if (haftalar.empty() || haftalar.back().no != h)
        haftalar.push_back({h, i, i, 0, 0, false, false, false});
      Hafta& w = haftalar.back();
      w.son = i + 1;
      w.dakika += calismaV[ilk[i].vardiya];
      if (i == w.ilk || ilk[i - 1].gun != ilk[i].gun) ++w.gunSayisi;
      w.buAy |= ilk[i].buAy;
      if (geceV[ilk[i].vardiya])
        w.gece = true;
      else
        w.diger = true;
    }
    auto haftalardanTopla = [&](auto secili) {
      toplanan.clear();
      for (const Hafta& w : haftalar)
        if (secili(w))
          for (int i = w.ilk; i < w.son; ++i)
            if (ilk[i].buAy) toplanan.push_back(&ilk[i]);
    };
    {
      int say = 0, enCok = 0;
      for (const Hafta& w : haftalar)
        if (w.buAy && w.dakika > haftalikSinir) {
          ++say;
          enCok = std::max(enCok, w.dakika);
        }
      if (say > 0) {
        haftalardanTopla([](const Hafta& w) { return w.buAy && w.dakika > haftalikSinir; });
        uyariEkle("haftalik", false, std::to_string(say) + " haftada 45 saati aşıyor",
                  "En çok " + saatSuresi(enCok) +
                      ". 45 saati aşan çalışma fazla çalışmadır (yılda en çok 270 saat).");
      }
    }
    if (kisi.haftalikSaat || kisi.haftalikGun) {
      auto asar = [&](const Hafta& w) {
        if (!w.buAy) return false;
        if (kisi.haftalikSaat && *kisi.haftalikSaat * 60 < w.dakika) return true;
        return kisi.haftalikGun && w.gunSayisi > *kisi.haftalikGun;
      };
      int say = static_cast<int>(std::count_if(haftalar.begin(), haftalar.end(), asar));
      if (say > 0) {
        haftalardanTopla(asar);
        std::vector<std::string> sinir;
        if (kisi.haftalikSaat) sinir.push_back(std::to_string(*kisi.haftalikSaat) + " saat");
        if (kisi.haftalikGun) sinir.push_back(std::to_string(*kisi.haftalikGun) + " gün");
        uyariEkle("kismi", false,
                  "kısmi süreli sınırını " + std::to_string(say) + " haftada aşıyor",
                  "Haftada en çok " + birlestir(sinir, " ve ") +
                      " çalışır. Kısmi süreli çalışana fazla çalışma yaptırılamaz.");
      }
    }
    if (istisnaVar && !kisi.geceOnayi) {
      bool not_ = false;
      for (int i = 0; i < adet; ++i) {
        const Gorev& g = ilk[i];
        if (g.buAy && geceV[g.vardiya] && calismaV[g.vardiya] > geceSinir) {
          not_ = true;
          onayHucreleri.push_back(hucre(kisi.id, g.a->g));
        }
      }
      if (not_) onaysizlar.push_back(&kisi);
    }
    // Three weeks in a row with night shifts only.
    {
      int dizi = 0;
      std::optional<int> oncekiHafta;
      for (const Hafta& w : haftalar) {
        bool yalnizGece = w.gece && !w.diger;
        if (yalnizGece)
          dizi = (oncekiHafta && w.no == *oncekiHafta + 1) ? dizi + 1 : 1;
        else
          dizi = 0;
        oncekiHafta = w.no;
        if (dizi >= 3) {
          const int son = w.no;
          haftalardanTopla([&](const Hafta& x) { return x.no >= son - 2 && x.no <= son; });
          if (!toplanan.empty()) {
            uyariEkle("geceDonemi", false, "3 haftadır yalnızca gece vardiyasında",
                      std::string("Gece postasında en çok bir (ya da iki) hafta çalışılır; sonra "
                                  "gündüz postasına geçilmelidir."));
            break;
          }
        }
      }
    }
    if (!kisi.bosGunler.empty()) {
      buAyTopla([&](const Gorev& g) { return kisi.bosGunler.count(tabanMod(g.gun, 7)) > 0; });
      uyariEkle("bosGun", false, "çalışamayacağı güne yazılmış", std::nullopt);
    }
    if (!kisi.noktalar.empty()) {
      buAyTopla([&](const Gorev& g) { return !kisi.noktadaCalisir(g.a->n); });
      uyariEkle("nokta", false, "çalışmadığı noktaya yazılmış", std::nullopt);
    }
    for (int i = 0; i < adet; ++i) {
      const Gorev& g = ilk[i];
      if (!g.buAy) continue;
      int c = calismaV[g.vardiya];
      if (c > gunlukSinir || (!istisnaVar && geceV[g.vardiya] && c > geceSinir)) {
        if (uzunDizin[g.vardiya] < 0) {
          uzunDizin[g.vardiya] = static_cast<int>(uzunlar.size());
          uzunlar.push_back({g.vardiya, 0, {}});
        }
        UzunVardiya& u = uzunlar[uzunDizin[g.vardiya]];
        ++u.sayi;
        u.tarihler.push_back(g.a->g);
      }
    }
  }

  if (!onaysizlar.empty()) {
    Uyari u;
    u.tur = "onay";
    u.ciddi = false;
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
    uyarilar.push_back(std::move(u));
  }

  for (auto& uv : uzunlar) {
    const Vardiya& vr = vardiyalar[uv.vardiya];
    const int c = vr.calismaDakikasi();
    const bool gunluk = c > gunlukSinir;
    const bool gece = !istisnaVar && vr.geceVardiyasi() && c > geceSinir;
    std::vector<std::string> parcalar;
    if (gunluk) parcalar.push_back("günlük 11 saati");
    if (gece) parcalar.push_back("gece 7,5 saati");
    Uyari u;
    u.tur = gunluk ? "gunluk" : "geceSure";
    u.ciddi = false;
    u.baslik = vr.ad + " vardiyası " + birlestir(parcalar, " ve ") + " aşıyor";
    u.aciklama = vr.saatYazisi() + ", " + saatSuresi(c) + " çalışma · bu ay " +
                 std::to_string(uv.sayi) + " kez.";
    if (gece)
      u.aciklama += " Bu işletme türünde kanun 7,5 saati aşan gece çalışmasına izin vermez.";
    std::sort(uv.tarihler.begin(), uv.tarihler.end());
    uv.tarihler.erase(std::unique(uv.tarihler.begin(), uv.tarihler.end()), uv.tarihler.end());
    u.gunler = std::move(uv.tarihler);
    uyarilar.push_back(std::move(u));
  }

  for (auto& u : fazlalar) uyarilar.push_back(std::move(u));

  // Every kind has one seriousness, and the serious kinds rank first: grouping by rank, in
  // production order, is the stable sort.
  std::vector<std::vector<Uyari>> kovalar(uyariTurleri.size() + 1);
  for (auto& u : uyarilar) {
    const int sonSira = static_cast<int>(uyariTurleri.size()) + 1;
    auto sira = static_cast<std::size_t>(std::min(uyariSirasi(u.tur), sonSira));
    kovalar[sira - 1].push_back(std::move(u));
  }
  uyarilar.clear();
  for (auto& kova : kovalar)
    for (auto& u : kova) uyarilar.push_back(std::move(u));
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
  if (kisi->geceCalisamaz && vardiya->geceVardiyasi()) sonuc.push_back("gece çalışamaz");
  if (!kisi->noktadaCalisir(noktaId)) sonuc.push_back("bu noktada çalışmıyor");
  const int no = gunNo(*gun);
  if (kisi->bosGunler.count(tabanMod(no, 7))) sonuc.push_back("çalışamayacağı gün");

  // The person's shifts within a week on either side, from whichever months hold them.
  std::vector<std::string> aylar;
  for (int d : {-7, 0, 7}) {
    std::string a = ayAnahtari(gunTarihi(no + d));
    if (std::find(aylar.begin(), aylar.end(), a) == aylar.end()) aylar.push_back(a);
  }
  std::vector<char> calisti(15, 0);  // days no-7 … no+7
  int enAzAra = 1 << 30;
  bool araVar = false;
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
      if (d < -7 || d > 7 || d == 0) continue;
      calisti[d + 7] = 1;
      if (d >= -2 && d <= 2) {
        int obas = d * gunDakika + v->baslangic;
        int ara = d < 0 ? bu - (obas + v->sure) : obas - buBitis;
        enAzAra = std::min(enAzAra, ara);
        araVar = true;
      }
    }
  }
  if (araVar && enAzAra < enAzDinlenme)
    sonuc.push_back("11 saat dinlenme yok (" +
                    (enAzAra > 0 ? saatSuresi(enAzAra) : std::string("hiç")) + ")");
  if (yediGun) {
    int once = 0, sonra = 0;
    while (once < 7 && calisti[7 - once - 1]) ++once;
    while (sonra < 7 && calisti[7 + sonra + 1]) ++sonra;
    int t = once + 1 + sonra;
    if (t > 6)
      sonuc.push_back(std::to_string(t) +
                      " gün ara vermeden çalışmış olur (haftada bir gün tatil)");
  }
  return sonuc;
}

}  // namespace

std::vector<Uyari> cizelgeDenetle(const Isletme& isletme, std::string_view ay) {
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
