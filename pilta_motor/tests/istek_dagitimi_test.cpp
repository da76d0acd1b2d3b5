// Requests in the distribution: below the open places, above fairness, deterministic.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "dagitim.h"
#include "denetim.h"
#include "istekler.h"
#include "iyilestirme.h"
#include "ortak_isletmeler.h"

namespace pilta {
namespace {

using namespace deneme;

constexpr const char* kAy = "2026-03";

Istek izinIstegi(const std::string& id, const std::string& p, const std::string& gun) {
  Istek i;
  i.id = id;
  i.personel = p;
  i.tarih = gun;
  i.tur = IstekTuru::izin;
  return i;
}

Istek vardiyaIstegi(const std::string& id, const std::string& p, const std::string& gun,
                    const std::string& v, const std::string& n = {}) {
  Istek i = izinIstegi(id, p, gun);
  i.tur = IstekTuru::vardiya;
  i.vardiya = v;
  i.nokta = n;
  return i;
}

// The distribution the way the schedule page runs it: the improvement pass when places stay
// open.
DagitimSonucu dagit(const Isletme& is, double agirlik = 1) {
  DagitimSecenekleri sec;
  sec.istekAgirligi = agirlik;
  sec.isParcacigi = 1;
  DagitimSonucu r = ayiDagit(is, kAy, sec);
  if (r.eksikSayisi() > 0) iyilestir(is, kAy, sec, r);
  return r;
}

std::vector<Uyari> ihlaller(Isletme is, const DagitimSonucu& r) {
  is.cizelgeler.ata(kAy, r.cizelge);
  std::vector<Uyari> sonuc;
  for (auto& u : cizelgeDenetle(is, kAy))
    if (u.ciddi && u.tur != UyariTuru::eksik) sonuc.push_back(std::move(u));
  return sonuc;
}

// Four people, one post needing one on "S" every day: plenty of slack.
Isletme bolKadro() {
  Isletme is = tekNoktali({vardiya("S", 480, 480)}, {"a", "b", "c", "d"});
  is.vardiyalar.push_back(vardiya("A", 960, 480));
  is.noktalar[0].ihtiyac.ata("A", 1);
  return is;
}

TEST(IstekDagitimi, IzinVeVardiyaIstekleriKarsilanir) {
  Isletme is = bolKadro();
  const DagitimSonucu once = dagit(is);
  // Ask for the opposite of what the month without requests gave: days off where people work,
  // the other shift where they work.
  int n = 0;
  for (const Atama& a : once.cizelge.atamalar) {
    if (a.g > "2026-03-10") break;
    const std::string id = "i" + std::to_string(n++);
    is.istekler.push_back(n % 2 ? izinIstegi(id, a.p, a.g)
                                : vardiyaIstegi(id, a.p, a.g, a.v == "S" ? "A" : "S"));
  }
  const DagitimSonucu r = dagit(is);
  EXPECT_EQ(r.istekSayisi, n);
  EXPECT_EQ(once.istekSayisi, 0);
  EXPECT_GE(r.istekKarsilanan, n * 3 / 4);
  EXPECT_EQ(r.eksikSayisi(), 0);
  EXPECT_TRUE(ihlaller(is, r).empty());
  int karsilanan = 0;
  for (const Istek& i : is.istekler) karsilanan += istekKarsilandi(i, r.cizelge);
  EXPECT_EQ(karsilanan, r.istekKarsilanan);
}

TEST(IstekDagitimi, IstekIcinYerBosKalmaz) {
  // One person for one place a day: a day off asked for would open the place, so it is not given.
  Isletme is = tekNoktali({vardiya("S", 480, 480)}, {"a"});
  const DagitimSonucu sifir = dagit(is);
  ASSERT_FALSE(sifir.cizelge.atamalar.empty());
  const std::string gun = sifir.cizelge.atamalar.front().g;
  is.istekler.push_back(izinIstegi("i1", "a", gun));
  const DagitimSonucu r = dagit(is);
  EXPECT_EQ(r.eksikSayisi(), sifir.eksikSayisi());
  EXPECT_EQ(r.istekSayisi, 1);
  EXPECT_EQ(r.istekKarsilanan, 0);
  is.cizelgeler.ata(kAy, r.cizelge);
  const auto d = istekDurumlari(is, r.cizelge);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FALSE(d[0].karsilandi);
  EXPECT_EQ(d[0].neden, "Nokta s bu gün başka kimseyle dolmuyor.");
  // The audit says it as information: never a breach, not counted among the problems, and
  // marked as such in the JSON the command line writes.
  const auto uyarilar = cizelgeDenetle(is, kAy);
  const auto istek = std::find_if(uyarilar.begin(), uyarilar.end(),
                                  [](const Uyari& u) { return u.tur == UyariTuru::istek; });
  ASSERT_NE(istek, uyarilar.end());
  EXPECT_FALSE(istek->ciddi);
  EXPECT_TRUE(istek->bilgi);
  EXPECT_EQ(istek->toJson().value("bilgi", false), true);
  const UyariSayilari sayilar = uyariSay(uyarilar);
  EXPECT_EQ(sayilar.bilgi, 1);
  EXPECT_EQ(sayilar.ciddi + sayilar.diger + sayilar.bilgi, static_cast<int>(uyarilar.size()));
}

TEST(IstekDagitimi, ElleYazilanIsIstektenOnceGelir) {
  Isletme is = bolKadro();
  ata(is, "2026-03-04", "a", "S", true);
  is.istekler.push_back(izinIstegi("i1", "a", "2026-03-04"));
  const DagitimSonucu r = dagit(is);
  EXPECT_EQ(r.istekKarsilanan, 0);
  const auto gun = r.cizelge.kisininGunu("a", "2026-03-04");
  ASSERT_EQ(gun.size(), 1u);
  EXPECT_TRUE(gun[0]->e);
}

std::string martGunu(int gun) {
  return std::string("2026-03-") + (gun < 10 ? "0" : "") + std::to_string(gun);
}

// Random small businesses with random requests.
Isletme rastgeleIsletme(std::uint32_t tohum) {
  std::mt19937 r(tohum);
  auto zar = [&](int n) { return static_cast<int>(r() % static_cast<unsigned>(n)); };
  Isletme is;
  is.vardiyalar = {vardiya("S", 480, 480, 30), vardiya("A", 960, 480, 30),
                   vardiya("G", 0, 480, 30)};
  const int noktaSayisi = 1 + zar(3);
  for (int n = 0; n < noktaSayisi; ++n) {
    Nokta nk = nokta("N" + std::to_string(n), {{"S", 1 + zar(2)}, {"A", zar(2)}, {"G", zar(2)}});
    if (zar(3) == 0) nk.gunler = {0, 1, 2, 3, 4};
    is.noktalar.push_back(nk);
  }
  const int kisiSayisi = 3 + zar(10);
  for (int k = 0; k < kisiSayisi; ++k) {
    Personel p = kisi("p" + std::to_string(k));
    if (zar(5) == 0) p.geceCalisamaz = true;
    if (noktaSayisi > 1 && zar(4) == 0) p.noktalar = {"N" + std::to_string(zar(noktaSayisi))};
    if (zar(6) == 0) p.haftalikSaat = 30;
    is.personel.push_back(p);
    if (zar(4) == 0) {
      const int bas = 1 + zar(25);
      is.izinler.push_back(izin(p.id, martGunu(bas), martGunu(bas + 3), IzinTuru::yillik));
      is.izinler.back().id += p.id;
    }
  }
  const int istekSayisi = zar(3 * kisiSayisi);
  const char* vardiyalar[] = {"S", "A", "G"};
  for (int i = 0; i < istekSayisi; ++i) {
    const std::string tarih = martGunu(1 + zar(31));
    const std::string p = "p" + std::to_string(zar(kisiSayisi));
    const std::string id = "r" + std::to_string(i);
    if (zar(2))
      is.istekler.push_back(izinIstegi(id, p, tarih));
    else
      is.istekler.push_back(
          vardiyaIstegi(id, p, tarih, vardiyalar[zar(3)],
                        zar(3) == 0 ? "N" + std::to_string(zar(noktaSayisi)) : std::string()));
  }
  return is;
}

TEST(IstekDagitimi, RastgeleIsletmelerdeSiraKorunur) {
  for (std::uint32_t tohum = 1; tohum <= 40; ++tohum) {
    const Isletme is = rastgeleIsletme(tohum);
    Isletme istekSiz = is;
    istekSiz.istekler.clear();
    const DagitimSonucu r = dagit(is), tekrar = dagit(is), sifir = dagit(is, 0),
                        yok = dagit(istekSiz);
    SCOPED_TRACE("tohum " + std::to_string(tohum));
    EXPECT_TRUE(ihlaller(is, r).empty());
    EXPECT_LE(r.eksikSayisi(), yok.eksikSayisi());
    EXPECT_GE(r.istekKarsilanan, sifir.istekKarsilanan);
    EXPECT_EQ(r.istekSayisi, sifir.istekSayisi);
    EXPECT_EQ(r.cizelge.atamalar, tekrar.cizelge.atamalar);
    EXPECT_EQ(r.eksikler, tekrar.eksikler);
    // Weight zero is the distribution that knows of no request.
    EXPECT_EQ(sifir.cizelge.atamalar, yok.cizelge.atamalar);
  }
}

}  // namespace
}  // namespace pilta
