// One attempt of the distribution: the month filled day by day, each place given to its best
// candidate, then same-shift post swaps among the day's new places.
#include <cmath>
#include <random>

#include "dagitim_ic.h"

namespace pilta::dagitim_ic {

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
        double p = c.sabit;
        if (vb.gece) {
          p += c.geceTerimi;
          // The night rotation: after as many night weeks in a row as allowed, day shifts.
          const int hw = tabanBolum(g.no, 7) - h.tabanHafta;
          int dizi = 0;
          for (int w = hw - 1; w >= 0 && dizi < h.geceDonemiSiniri; --w) {
            const auto uw = static_cast<std::size_t>(w);
            if (uw >= s.haftaGece.size() || !kanun::geceHaftasi(s.haftaGece[uw], s.haftaDiger[uw]))
              break;
            ++dizi;
          }
          if (dizi >= h.geceDonemiSiniri) p -= kGeceDonemi;
        }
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

  sonuc.skor = denemeSkoru(h, kisiler, sonuc.eksikler);
  return sonuc;
}

}  // namespace pilta::dagitim_ic
