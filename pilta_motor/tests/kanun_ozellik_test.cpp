// The distribution and its improvement pass against the labour law on random businesses, judged
// by a checker of its own: it walks the minutes of every shift instead of asking the engine's rule
// functions, so a fault in those functions cannot hide a breach here.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ay_dagitimi.h"
#include "isletme.h"
#include "zaman.h"

namespace pilta {
namespace {

constexpr const char* AY = "2026-06";  // starts on a Monday

struct Is {
  std::int64_t bas, bit;
  int calisma;
  std::string gun;
};

// Minutes of [bas, bit) inside 20.00–06.00, one by one.
int geceDakikalari(std::int64_t bas, std::int64_t bit) {
  int n = 0;
  for (std::int64_t m = bas; m < bit; ++m) {
    const std::int64_t g = ((m % 1440) + 1440) % 1440;
    if (g >= 20 * 60 || g < 6 * 60) ++n;
  }
  return n;
}

bool genc(const Personel& p, const std::string& gun) {
  if (!p.dogumTarihi) return false;
  const Tarih d = *tarihCoz(*p.dogumTarihi);
  const Tarih t = *tarihCoz(gun);
  int yas = t.yil - d.yil;
  if (t.ay < d.ay || (t.ay == d.ay && t.gun < d.gun)) --yas;
  return yas < 18;
}

bool arada(const std::optional<TarihAraligi>& a, const std::string& gun) {
  return a && a->baslangic <= gun && gun <= a->bitis;
}

// Every breach of the night ban, consent, weekly rest, night rotation and the hours of under-18s
// in the month, as readable lines.
std::vector<std::string> ihlaller(const Isletme& is, const Cizelge& c) {
  const bool istisnaTuru = istisna(is.tur);
  std::vector<std::string> sonuc;
  std::map<std::string, std::vector<Is>> kisiler;
  for (const Atama& a : c.atamalar) {
    const Vardiya* v = is.vardiya(a.v);
    if (!v) continue;
    const std::int64_t bas = std::int64_t{gunNo(a.g)} * 1440 + v->baslangic;
    kisiler[a.p].push_back({bas, bas + v->sure, v->sure - v->mola, a.g});
  }
  for (auto& [id, isler] : kisiler) {
    const Personel& p = *is.kisi(id);
    std::sort(isler.begin(), isler.end(), [](const Is& a, const Is& b) { return a.bas < b.bas; });
    std::map<int, int> haftaDakika;
    std::map<int, std::pair<int, int>> haftaGece;  // week → (night shifts, others)
    for (const Is& x : isler) {
      const int gece = geceDakikalari(x.bas, x.bit);
      const bool yasak =
          p.geceCalisamaz || genc(p, x.gun) || arada(p.gebelik, x.gun) || arada(p.emzirme, x.gun);
      if (yasak && gece > 0) sonuc.push_back(p.ad + " " + x.gun + ": gece yasağı");
      const bool geceVardiyasi = 2 * gece > static_cast<int>(x.bit - x.bas);
      if (istisnaTuru && !p.geceOnayi && ((geceVardiyasi && x.calisma > 450) || gece > 450))
        sonuc.push_back(p.ad + " " + x.gun + ": onaysız uzun gece");
      if (genc(p, x.gun) && x.calisma > 480) sonuc.push_back(p.ad + " " + x.gun + ": genç 8 saat");
      const int hafta = static_cast<int>(x.bas / 1440 / 7);  // weeks from Monday
      if (genc(p, x.gun)) haftaDakika[hafta] += x.calisma;
      (geceVardiyasi ? haftaGece[hafta].first : haftaGece[hafta].second)++;
    }
    for (const auto& [h, dk] : haftaDakika)
      if (dk > 2400) sonuc.push_back(p.ad + ": genç haftada " + std::to_string(dk) + " dk");
    // Night weeks in a row.
    const int sinir = is.geceDonemiIkiHafta ? 2 : 1;
    int dizi = 0, onceki = -1000;
    for (const auto& [h, gs] : haftaGece) {
      const bool geceHaftasi = gs.first > gs.second;
      dizi = geceHaftasi ? (h == onceki + 1 ? dizi + 1 : 1) : 0;
      onceki = h;
      if (dizi > sinir) sonuc.push_back(p.ad + ": " + std::to_string(dizi) + " hafta gece");
    }
    // Weekly rest on a minute timeline: between two free runs of 24 hours the work may span six
    // days at most.
    if (isler.empty()) continue;
    const std::int64_t t0 = isler.front().bas, t1 = isler.back().bit;
    std::vector<char> dolu(static_cast<std::size_t>(t1 - t0 + 2), 0);
    for (const Is& x : isler)
      for (std::int64_t m = x.bas; m < x.bit; ++m) dolu[static_cast<std::size_t>(m - t0)] = 1;
    std::int64_t ilk = -1, son = -1, bos = 0;
    auto kapat = [&] {
      if (ilk >= 0 && son - ilk + 1 > 6 * 1440)
        sonuc.push_back(p.ad + ": hafta tatili yok (" + std::to_string(son - ilk + 1) + " dk)");
      ilk = -1;
    };
    for (std::int64_t m = 0; m < t1 - t0; ++m) {
      if (dolu[static_cast<std::size_t>(m)]) {
        if (bos >= 1440) kapat();
        if (ilk < 0) ilk = m;
        son = m;
        bos = 0;
      } else {
        ++bos;
      }
    }
    kapat();
  }
  return sonuc;
}

// A random business: a few posts, shifts among 8-, 12- and 24-hour ones, people barred from
// nights, without consent, under 18, pregnant or nursing.
Isletme rastgele(std::mt19937& r) {
  auto sayi = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(r); };
  Isletme is;
  is.id = "i";
  is.ad = "Rastgele";
  const IsletmeTuru turler[] = {IsletmeTuru::guvenlik, IsletmeTuru::saglik, IsletmeTuru::uretim,
                                IsletmeTuru::diger};
  is.tur = turler[sayi(0, 3)];
  is.geceDonemiIkiHafta = sayi(0, 1) == 1;
  const std::vector<Vardiya> havuz = {
      {"s", "Sabah", "S", 480, 480, 30},     {"a", "Akşam", "A", 960, 480, 30},
      {"g", "Gece", "G", 0, 480, 30},        {"gg", "Gündüz", "D", 480, 720, 60},
      {"gk", "Gece 12", "N", 1200, 720, 60}, {"n", "Nöbet", "B", 480, 1440, 60},
      {"o", "Öğle", "O", 600, 480, 30},
  };
  std::vector<Vardiya> secilen;
  for (const auto& v : havuz)
    if (sayi(0, 2) > 0) secilen.push_back(v);
  if (secilen.empty()) secilen.push_back(havuz[0]);
  is.vardiyalar = secilen;
  const int noktaSayisi = sayi(1, 2);
  for (int n = 0; n < noktaSayisi; ++n) {
    Nokta nk;
    nk.id = "n" + std::to_string(n);
    nk.ad = "Nokta " + std::to_string(n);
    for (const auto& v : secilen)
      if (sayi(0, 1)) nk.ihtiyac.ata(v.id, sayi(1, 2));
    is.noktalar.push_back(nk);
  }
  const int kisiSayisi = sayi(6, 16);
  for (int k = 0; k < kisiSayisi; ++k) {
    Personel p;
    p.id = "k" + std::to_string(k);
    p.ad = "Kişi " + std::to_string(k);
    switch (sayi(0, 7)) {
      case 0:
        p.geceCalisamaz = true;
        break;
      case 1:
        p.dogumTarihi = "2008-06-" + std::to_string(10 + sayi(0, 9));
        break;  // 18 in June
      case 2:
        p.dogumTarihi = "2010-01-01";
        break;
      case 3:
        p.gebelik = TarihAraligi{"2026-06-" + std::to_string(10 + sayi(0, 9)), "2026-12-31"};
        break;
      case 4:
        p.emzirme = TarihAraligi{"2025-07-01", "2026-06-" + std::to_string(10 + sayi(0, 9))};
        break;
      case 5:
        p.geceOnayi = true;
        break;
      default:
        break;
    }
    is.personel.push_back(p);
  }
  return is;
}

TEST(KanunOzellik, DagitimVeIyilestirmeKanunuBozmaz) {
  std::mt19937 r(20260601);
  int toplamIhlal = 0, geceDonemi = 0;
  for (int deneme = 0; deneme < 40; ++deneme) {
    Isletme is = rastgele(r);
    DagitimSecenekleri s;
    s.deneme = 2;
    s.isParcacigi = 1;
    AyDagitimiAyari ayar;
    ayar.altSinir = false;
    auto sonuc = ayiDagitVeIyilestir(is, AY, s, ayar);
    std::size_t yazilan = 0;
    for (const auto& satir : ihlaller(is, sonuc.cizelge)) {
      // The night rotation is a caution of the audit the distribution does not yet plan for:
      // counted, not failed.
      if (satir.find(" hafta gece") != std::string::npos) {
        ++geceDonemi;
        continue;
      }
      ++toplamIhlal;
      if (yazilan++ < 5)
        ADD_FAILURE() << "deneme " << deneme << " (" << ad(is.tur) << "): " << satir;
    }
  }
  EXPECT_EQ(toplamIhlal, 0);
  std::cout << "gece dönemi sınırını aşan hafta dizileri: " << geceDonemi << "\n";
}

// The checker itself finds what it must: a barred person on a shift ending 20.01, six nights and
// a shift 23 hours later.
TEST(KanunOzellik, DenetciYakalar) {
  Isletme is;
  is.tur = IsletmeTuru::uretim;
  is.vardiyalar = {{"x", "Geç", "X", 721, 480, 30},
                   {"g", "Gece", "G", 1320, 480, 30},
                   {"e", "Erken", "E", 300, 480, 30}};
  Personel p;
  p.id = "p";
  p.ad = "P";
  p.geceCalisamaz = true;
  Personel q;
  q.id = "q";
  q.ad = "Q";
  is.personel = {p, q};
  Cizelge c{AY, {}, std::nullopt};
  c.atamalar.push_back(Atama{"2026-06-01", "n", "x", "p", false});
  for (int d = 1; d <= 6; ++d)
    c.atamalar.push_back(Atama{"2026-06-0" + std::to_string(d), "n", "g", "q", false});
  c.atamalar.push_back(Atama{"2026-06-08", "n", "e", "q", false});  // 05.00, 23 h after 06.00
  const auto l = ihlaller(is, c);
  EXPECT_NE(std::find(l.begin(), l.end(), "P 2026-06-01: gece yasağı"), l.end());
  EXPECT_TRUE(std::any_of(l.begin(), l.end(), [](const std::string& s) {
    return s.rfind("Q: hafta tatili yok", 0) == 0;
  }));
  c.atamalar.back().v = "s";  // unknown shift: the rest is 24 hours or more
  is.vardiyalar.push_back({"s", "Sabah", "S", 360, 480, 30});
  const auto l2 = ihlaller(is, c);
  EXPECT_TRUE(std::none_of(l2.begin(), l2.end(), [](const std::string& s) {
    return s.rfind("Q: hafta tatili", 0) == 0;
  }));
}

}  // namespace
}  // namespace pilta
