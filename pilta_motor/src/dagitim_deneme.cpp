// One attempt of the distribution: the month filled day by day, each place given to its best
// candidate, then same-shift post swaps among the day's new places.
#include <cmath>
#include <random>

#include "dagitim_ic.h"

namespace pilta::dagitim_ic {
namespace {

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

// One attempt's state; each day runs the phases of gunuDoldur in order.
class Deneme {
 public:
  Deneme(const Hazirlik& hz, std::uint32_t tohum, Arama arama)
      : h(hz),
        arama_(arama),
        P(static_cast<std::size_t>(hz.P)),
        D(static_cast<std::size_t>(hz.D)),
        S(static_cast<std::size_t>(hz.S)),
        uretec(tohum),
        kisiler(hz.ilkKisiler),
        sayac(hz.ilkSayac),
        sira(hz.ilkSira),
        d{hz, kisiler, sayac, sira},
        mesgul(P, 0),
        gd(P),
        ilkAna(P),
        ilkSon(P),
        vardiyaListesi(S),
        listeBasi(S, 0),
        herYerdeUygun(S, 0),
        ayniVardiya(S) {
    vardiyaUygun.kur(P, S, 0);
    vardiyaTaban.kur(P, S, 0);
  }

  DenemeSonucu calistir() {
    for (std::size_t gi = 0; gi < D; ++gi) gunuDoldur(gi);
    sonuc.skor = denemeSkoru(h, kisiler, sonuc.eksikler);
    return std::move(sonuc);
  }

 private:
  void gunuDoldur(std::size_t gi) {
    korunanlariYaz(gi);
    if (!h.doldur[gi]) return;
    gunDurumlari(gi);
    vardiyaPuanlari(gi);
    adaylariSirala(gi);
    const std::size_t gunBasi = sonuc.yeni.size();
    yerleriDoldur(gi);
    noktaTakaslari(gi, gunBasi);
  }

  // A fixed mapping keeps the sequence the same on every platform.
  double rastgele() { return static_cast<double>(uretec()) * (1.0 / 4294967296.0); }

  bool tercihUyar(std::size_t k, std::size_t gi, int n, int v) const {
    return h.tercihKaydi(k, gi) && h.tercihNokta(k, gi) == n && h.tercihVard(k, gi) == v;
  }
  bool koruUyar(std::size_t k, std::size_t gi, int n, int v) const {
    return h.koruNokta(k, gi) == n && h.koruVardiya(k, gi) == v;
  }

  // The kept work of the day enters the persons' states; its people are busy.
  void korunanlariYaz(std::size_t gi) {
    const GunKaydi& g = h.gunler[gi];
    std::fill(mesgul.begin(), mesgul.end(), 0);
    for (const auto& s : h.gunKorunanlari[gi]) {
      d.yaz(s.kisi, g.no, s.vardiya, s.nokta, h.vardiya[static_cast<std::size_t>(s.vardiya)].gece,
            g.haftaSonu, g.tatil);
      mesgul[static_cast<std::size_t>(s.kisi)] = 1;
    }
  }

  // Per person: whether they may work today at all, and the score parts of the day.
  void gunDurumlari(std::size_t gi) {
    const GunKaydi& g = h.gunler[gi];
    const Agirliklar& a = kAgirlik;
    const int rg = g.no - h.taban;
    const int hafta = tabanBolum(g.no, 7) - h.tabanHafta;
    const int pazar = tabanBolum(g.no, 7) * 7 + 6;
    for (std::size_t k = 0; k < P; ++k) {
      const Kisi& s = kisiler[k];
      ilkAna[k] = s.anaNokta;
      ilkSon[k] = s.sonNokta;
      GunDurumu& c = gd[k];
      c.uygun = false;
      if (mesgul[k] || !h.musait(k, gi)) continue;
      // Days in a row: worked days just before, fixed work just after.
      int once = 0;
      constexpr int enCok = kanun::enCokArdisikGun;
      while (once < enCok && rg - once - 1 >= 0 && (s.gunler >> (rg - once - 1) & 1)) ++once;
      int sonra = 0;
      while (once + sonra < enCok && rg + sonra + 1 < h.R && h.ileriVar(k, rg + sonra + 1)) ++sonra;
      if (once + sonra + 1 > enCok) continue;
      c.haftaDakika = hafta >= 0 && hafta < static_cast<int>(s.haftalar.size())
                          ? s.haftalar[static_cast<std::size_t>(hafta)]
                          : 0;
      c.gelecekDakika = 0;
      if (h.haftalikSaat[k] >= 0 || h.haftalikGun[k] >= 0) {
        int gelecekGun = 0;
        for (int no = g.no + 1; no <= pazar; ++no) {
          const int r = no - h.taban;
          if (r >= h.R || !h.ileriVar(k, r)) continue;
          if (r < 64 && (s.gunler >> r & 1)) continue;
          ++gelecekGun;
          c.gelecekDakika += h.ileriDakika(k, r);
        }
        if (h.haftalikGun[k] >= 0 &&
            d.haftadakiGun(static_cast<int>(k), g.no) + gelecekGun >= h.haftalikGun[k])
          continue;
      }
      c.ileriBas = kCokSonra;
      for (int j = 1; j <= 2; ++j)
        if (rg + j < h.R) c.ileriBas = std::min(c.ileriBas, h.ileriBaslangic(k, rg + j));
      c.uygun = true;

      const double f = h.ilerleme(k, gi);
      double sb = 0;
      if (h.tatilGunu[k] == g.haftaGunu) sb += a.sabitTatilGunu;
      sb += (h.hedefDakika[k] * f - s.dakika) / 60.0 * a.saat;
      if (g.haftaSonu) sb += (h.hedefHaftaSonu[k] * f - s.haftaSonu) * a.haftaSonu;
      if (g.tatil)
        sb += (h.hedefTatil[k] * f - s.tatil) * a.tatil +
              (h.tatilGecmisi[k] - h.tatilOrtalamasi) * a.tatilGecmisi;
      if (once >= 5) sb += a.uzunSeri;
      c.sabit = sb;
      c.geceTerimi = (h.hedefGece[k] * f - s.gece) * a.gece;
      if (h.desenli[k]) c.istenen = istenenVardiya(h, k, g.no);
    }
  }

  // Obstacles and score parts that depend on the shift only, once per person and shift.
  void vardiyaPuanlari(std::size_t gi) {
    const GunKaydi& g = h.gunler[gi];
    for (std::size_t k = 0; k < P; ++k) {
      const GunDurumu& c = gd[k];
      const Kisi& s = kisiler[k];
      for (std::size_t v = 0; v < S; ++v) {
        char& uygun = vardiyaUygun(k, v);
        uygun = 0;
        if (mesgul[k] || !c.uygun) continue;
        const VardiyaBilgisi& vb = h.vardiya[v];
        if (vb.geceDegen && h.geceYasakGun[k * D + gi]) continue;
        if (vb.uzunGece && h.uzunGeceYasak[k]) continue;
        if (h.gencGun[k * D + gi] &&
            (vb.calisma > kanun::gencGunlukSinir ||
             c.gelecekDakika + c.haftaDakika + vb.calisma > kanun::gencHaftalikSinir))
          continue;
        if (h.haftalikSaat[k] >= 0 &&
            h.haftalikSaat[k] * 60 < c.gelecekDakika + c.haftaDakika + vb.calisma)
          continue;
        const i64 bas = i64{g.no} * kGunDakika + vb.bas;
        if (!kanun::dinlenmeYeterli(s.sonBitis, bas)) continue;
        if (!kanun::dinlenmeYeterli(bas + vb.sure, c.ileriBas)) continue;
        if (kanun::haftaTatiliniBozar(s.seriBasi, s.sonBitis, bas, bas + vb.sure)) continue;
        uygun = 1;
        vardiyaTaban(k, v) = vardiyaPuani(k, static_cast<int>(v), g.no);
      }
    }
  }

  // The shift part of person k's score for shift v on day number `no`, k free for it.
  double vardiyaPuani(std::size_t k, int v, int no) const {
    const Agirliklar& a = kAgirlik;
    const GunDurumu& c = gd[k];
    const Kisi& s = kisiler[k];
    const VardiyaBilgisi& vb = h.vardiya[static_cast<std::size_t>(v)];
    double p = c.sabit;
    if (vb.gece) {
      p += c.geceTerimi;
      // The night rotation: after as many night weeks in a row as allowed, day shifts.
      const int hw = tabanBolum(no, 7) - h.tabanHafta;
      int dizi = 0;
      for (int w = hw - 1; w >= 0 && dizi < h.geceDonemiSiniri; --w) {
        const auto uw = static_cast<std::size_t>(w);
        if (uw >= s.haftaGece.size() || !kanun::geceHaftasi(s.haftaGece[uw], s.haftaDiger[uw]))
          break;
        ++dizi;
      }
      if (dizi >= h.geceDonemiSiniri) p += a.geceDonemi;
    }
    if (!h.tercihVar && h.desenli[k] && h.tercihVardiya[k] < 0) {
      const bool donusumde = h.donusumOfset[k] >= 0;
      if (c.istenen == v)
        p += donusumde ? a.desenUyan : a.desenUyanHafif;
      else if (c.istenen == -1)
        p += donusumde ? a.desenTatil : a.desenTatilHafif;
      else
        p += donusumde ? a.desenBaska : a.desenBaskaHafif;
    }
    if (h.tercihVardiya[k] >= 0)
      p += h.tercihVardiya[k] == v ? a.tercihVardiyaUyan : a.tercihVardiyaBaska;
    const int m = c.haftaDakika + vb.calisma;
    if (m > kHaftaSiniri) p += (m - kHaftaSiniri) / 60.0 * a.haftaAsimiSaat + a.haftaAsimiSabit;
    if (h.uzunGeceTuru && vb.uzunGece && !h.geceOnayi[k]) p += a.uzunGeceOnaysiz;
    if (s.sonGun == no - 1 && s.sonVardiya == v) p += a.dunkuVardiya;
    if (s.sonVardiya == v && !h.desenli[k] && !h.tercihVar) p += a.ayniVardiya;
    return p;
  }

  // The part of person k's score for post n, shift v on day gi that depends on the post; never
  // more than enCokNoktaPuani.
  double noktaPuani(std::size_t k, std::size_t gi, int n, int v) const {
    const Agirliklar& a = kAgirlik;
    const Kisi& s = kisiler[k];
    double p = 0;
    if (h.tercihVar) {
      if (!h.tercihKaydi(k, gi))
        p += a.tercihYok;
      else if (h.tercihNokta(k, gi) == n && h.tercihVard(k, gi) == v)
        p += a.tercihUyan;
      else if (h.tercihVard(k, gi) == v)
        p += a.tercihAyniVardiya;
      else
        p += a.tercihBaska;
    }
    if (h.koruAcik) {
      if (h.koruVardiya(k, gi) != -1) {
        if (h.koruNokta(k, gi) == n && h.koruVardiya(k, gi) == v)
          p += a.koruUyan;
        else if (h.koruVardiya(k, gi) == v)
          p += a.koruAyniVardiya;
        else
          p += a.koruBaska;
      } else if (h.isiVardi[k]) {
        p += a.koruIsiYokken;
      }
    }
    if (s.anaNokta == n) p += h.ekipModu ? a.anaNokta : a.anaNoktaEkipsiz;
    if (s.sonNokta == n) p += a.sonNokta;
    return p;
  }

  // Nobody's state changes while the day fills except the winners', who are then busy: the
  // obstacle counts and each shift's candidates ordered by their shift score are worked out
  // once, before the first place is given. Scarcest places first; night before day on equal
  // counts.
  void adaylariSirala(std::size_t gi) {
    const auto& yerler = h.yerler[gi];
    for (std::size_t v = 0; v < S; ++v) {
      auto& l = vardiyaListesi[v];
      l.clear();
      int herYerde = 0;
      for (std::size_t k = 0; k < P; ++k)
        if (vardiyaUygun(k, v)) {
          l.push_back(static_cast<int>(k));
          herYerde += h.herYerde[k];
        }
      std::sort(l.begin(), l.end(), [&](int a, int b) {
        const double ta = vardiyaTaban(a, v), tb = vardiyaTaban(b, v);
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
        c += vardiyaUygun(k, v);
      adaySayisi[y] = c;
    }
    yerSirasi.resize(yerler.size());
    for (std::size_t y = 0; y < yerler.size(); ++y) yerSirasi[y] = static_cast<int>(y);
    std::stable_sort(yerSirasi.begin(), yerSirasi.end(), [&](int a, int b) {
      const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
      if (adaySayisi[ua] != adaySayisi[ub]) return adaySayisi[ua] < adaySayisi[ub];
      const bool ga = h.vardiya[static_cast<std::size_t>(yerler[ua].vardiya)].gece;
      const bool gb = h.vardiya[static_cast<std::size_t>(yerler[ub].vardiya)].gece;
      return ga && !gb;
    });
  }

  // Each place of the day, scarcest first, to its best free candidate.
  void yerleriDoldur(std::size_t gi) {
    const GunKaydi& g = h.gunler[gi];
    const auto& yerler = h.yerler[gi];
    for (int yi : yerSirasi) {
      const Yer& y = yerler[static_cast<std::size_t>(yi)];
      const VardiyaBilgisi& vb = h.vardiya[static_cast<std::size_t>(y.vardiya)];
      for (int yerNo = 0; yerNo < y.kalan; ++yerNo) {
        const int enIyi = enIyiAday(gi, y);
        if (enIyi < 0) {
          sonuc.eksikler.push_back({static_cast<int>(gi), y.nokta, y.vardiya, y.kalan - yerNo});
          break;
        }
        const std::size_t uk = static_cast<std::size_t>(enIyi);
        Kisi& s = kisiler[uk];
        if (!h.tercihVar) {
          if (h.desenli[uk] && gd[uk].istenen != y.vardiya) ++s.desenSapmasi;
        } else if (!tercihUyar(uk, gi, y.nokta, y.vardiya)) {
          ++s.desenSapmasi;
        }
        if (h.uzunGeceTuru && vb.uzunGece && !h.geceOnayi[uk]) ++s.uzunGece;
        const int onceDak = gd[uk].haftaDakika;
        if (onceDak <= kHaftaSiniri && onceDak + vb.calisma > kHaftaSiniri) ++s.haftaAsimi;
        if (h.koruAcik && !koruUyar(uk, gi, y.nokta, y.vardiya)) ++s.degisiklik;
        d.yaz(enIyi, g.no, y.vardiya, y.nokta, vb.gece, g.haftaSonu, g.tatil);
        mesgul[uk] = 1;
        sonuc.yeni.push_back({static_cast<int>(gi), y.nokta, y.vardiya, enIyi});
      }
    }
  }

  // The best free candidate for one place of y, −1 when none may take it. The noise adds less
  // than its weight: a candidate more than that below the best so far cannot win and draws
  // nothing. Ties go to the earlier person in staff order.
  int enIyiAday(std::size_t gi, const Yer& y) {
    const double gurultu = kAgirlik.gurultu;
    const std::size_t vs = static_cast<std::size_t>(y.vardiya);
    int enIyi = -1;
    double enIyiPuan = 0;
    auto dene = [&](std::size_t k) {
      const double t = vardiyaTaban(k, vs) + noktaPuani(k, gi, y.nokta, y.vardiya);
      if (enIyi >= 0 && t + gurultu < enIyiPuan) return;
      const double p = t + gurultu * rastgele();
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
        if (!mesgul[uk] && vardiyaUygun(uk, vs)) dene(uk);
      }
      return enIyi;
    }
    // Best shift score first; stop where even the largest post part cannot reach the best.
    const double sinir = enCokNoktaPuani(h.tercihVar, h.koruAcik, h.ekipModu);
    const auto& l = vardiyaListesi[vs];
    std::size_t& bas = listeBasi[vs];
    while (bas < l.size() && mesgul[static_cast<std::size_t>(l[bas])]) ++bas;
    for (std::size_t i = bas; i < l.size(); ++i) {
      const std::size_t k = static_cast<std::size_t>(l[i]);
      if (arama_ == Arama::sinirli && enIyi >= 0 &&
          vardiyaTaban(k, vs) + sinir + gurultu < enIyiPuan)
        break;
      if (mesgul[k] || !h.izin(k, y.nokta)) continue;
      dene(k);
    }
    return enIyi;
  }

  // How much person k would like post n of shift v at the start of the day gi (swaps only).
  double yerPuani(std::size_t k, std::size_t gi, int n, int v) const {
    const Agirliklar& a = kAgirlik;
    double p = 0;
    if (n == ilkAna[k]) p += a.takasAnaNokta;
    if (n == ilkSon[k]) p += a.takasSonNokta;
    if (h.koruAcik && koruUyar(k, gi, n, v)) p += a.takasKoru;
    if (h.tercihVar && tercihUyar(k, gi, n, v)) p += a.takasTercih;
    return p;
  }

  // A swap gains only when one of the two would rather be elsewhere: a place whose holder is
  // at their best post already is skipped unless the other holder wants to move.
  bool enIyiYerde(std::size_t gi, const YeniAtama& x) const {
    const std::size_t k = static_cast<std::size_t>(x.kisi);
    const double simdiki = yerPuani(k, gi, x.nokta, x.vardiya);
    auto dahaIyi = [&](int n) {
      return n >= 0 && n != x.nokta && yerPuani(k, gi, n, x.vardiya) > simdiki;
    };
    if (dahaIyi(ilkAna[k]) || dahaIyi(ilkSon[k])) return false;
    if (h.koruAcik && dahaIyi(h.koruNokta(k, gi))) return false;
    if (h.tercihVar && h.tercihKaydi(k, gi) && dahaIyi(h.tercihNokta(k, gi))) return false;
    return true;
  }

  // Same-shift post swaps among today's new places, from gunBasi on.
  void noktaTakaslari(std::size_t gi, std::size_t gunBasi) {
    // Only places of the same shift can swap: each shift's places in the order they were given.
    const std::size_t gunSonu = sonuc.yeni.size();
    for (auto& l : ayniVardiya) l.clear();
    vardiyaKonumu.resize(gunSonu - gunBasi);
    for (std::size_t i = gunBasi; i < gunSonu; ++i) {
      auto& l = ayniVardiya[static_cast<std::size_t>(sonuc.yeni[i].vardiya)];
      vardiyaKonumu[i - gunBasi] = l.size();
      l.push_back(i);
    }
    enIyide.resize(gunSonu - gunBasi);
    for (std::size_t i = gunBasi; i < gunSonu; ++i)
      enIyide[i - gunBasi] = enIyiYerde(gi, sonuc.yeni[i]);
    for (int tur = 0; tur < 3 && gunSonu - gunBasi >= 2; ++tur) {
      bool degisti = false;
      for (std::size_t a = gunBasi; a < gunSonu; ++a) {
        const auto& l = ayniVardiya[static_cast<std::size_t>(sonuc.yeni[a].vardiya)];
        for (std::size_t j = vardiyaKonumu[a - gunBasi] + 1; j < l.size(); ++j) {
          const std::size_t b = l[j];
          if (enIyide[a - gunBasi] && enIyide[b - gunBasi]) continue;
          if (takasEt(gi, sonuc.yeni[a], sonuc.yeni[b])) {
            enIyide[a - gunBasi] = enIyiYerde(gi, sonuc.yeni[a]);
            enIyide[b - gunBasi] = enIyiYerde(gi, sonuc.yeni[b]);
            degisti = true;
          }
        }
      }
      if (!degisti) break;
    }
  }

  // Swaps the posts of x and y when both may work at the other's and the pair gains.
  bool takasEt(std::size_t gi, YeniAtama& x, YeniAtama& y) {
    if (x.nokta == y.nokta) return false;
    const std::size_t kx = static_cast<std::size_t>(x.kisi), ky = static_cast<std::size_t>(y.kisi);
    if (!h.izin(kx, y.nokta) || !h.izin(ky, x.nokta)) return false;
    const double kazanc =
        yerPuani(kx, gi, y.nokta, y.vardiya) + yerPuani(ky, gi, x.nokta, x.vardiya) -
        yerPuani(kx, gi, x.nokta, x.vardiya) - yerPuani(ky, gi, y.nokta, y.vardiya);
    if (kazanc <= 0) return false;
    const int nx = x.nokta, ny = y.nokta;
    if (h.koruAcik) {
      if (koruUyar(kx, gi, nx, x.vardiya)) ++kisiler[kx].degisiklik;
      if (koruUyar(kx, gi, ny, x.vardiya)) --kisiler[kx].degisiklik;
      if (koruUyar(ky, gi, ny, y.vardiya)) ++kisiler[ky].degisiklik;
      if (koruUyar(ky, gi, nx, y.vardiya)) --kisiler[ky].degisiklik;
    }
    x.nokta = ny;
    y.nokta = nx;
    d.noktaDegistir(x.kisi, nx, ny);
    d.noktaDegistir(y.kisi, ny, nx);
    return true;
  }

  const Hazirlik& h;
  const Arama arama_;
  const std::size_t P, D, S;
  std::mt19937 uretec;
  std::vector<Kisi> kisiler;
  Tablo<int> sayac, sira;  // P × N, see Durum
  Durum d;
  DenemeSonucu sonuc;
  std::vector<char> mesgul;
  std::vector<GunDurumu> gd;
  std::vector<int> ilkAna, ilkSon;  // each person's main and last post at the start of the day
  std::vector<int> adaySayisi;
  std::vector<std::vector<int>> vardiyaListesi;
  std::vector<std::size_t> listeBasi;
  std::vector<int> herYerdeUygun;
  Tablo<char> vardiyaUygun;    // P × S
  Tablo<double> vardiyaTaban;  // P × S
  std::vector<std::vector<std::size_t>> ayniVardiya;
  std::vector<std::size_t> vardiyaKonumu;
  std::vector<char> enIyide;
  std::vector<int> yerSirasi;
};

}  // namespace

DenemeSonucu birDeneme(const Hazirlik& h, std::uint32_t tohum, Arama arama) {
  return Deneme(h, tohum, arama).calistir();
}

}  // namespace pilta::dagitim_ic
