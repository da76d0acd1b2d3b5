// One attempt's search: stopping down a shift's candidate list at the bound computed from the
// weights table chooses what trying every candidate chooses, on random months.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "dagitim_ic.h"
#include "ortak_isletmeler.h"

namespace pilta {
namespace {

using dagitim_ic::Arama;
using dagitim_ic::birDeneme;
using dagitim_ic::hazirla;

// September 2025 has 30 days, which the code below counts on: preferences run over days 1 to 30,
// and leave starts by the 26th and lasts at most four days longer.
constexpr const char* kAy = "2025-09";

// Pads to two digits, so 7 gives 2025-09-07 and 12 gives 2025-09-12; the day is not checked.
std::string gun(int d) { return std::string(kAy) + (d < 10 ? "-0" : "-") + std::to_string(d); }

// A random business: 2 to 4 posts needing the same shifts (so teams are kept) or not, most people
// allowed everywhere (so the long candidate lists are walked), some leave and fixed days off.
Isletme rastgeleIsletme(std::mt19937& r) {
  // Both ends can be drawn. The draws share one generator, so adding, removing or moving one
  // changes what the later draws of that seed give.
  auto sayi = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(r); };
  Isletme is;
  is.id = "i";
  is.ad = "Deneme";
  is.duzen = "ozel";
  is.vardiyalar = {deneme::vardiya("S", 8 * 60, 480, 30), deneme::vardiya("A", 16 * 60, 480, 30),
                   deneme::vardiya("G", 0, 480, 30)};
  // Keeps the first one to three shifts, so S is there for the code below that reads
  // vardiyalar[0].
  is.vardiyalar.resize(static_cast<std::size_t>(sayi(1, 3)));
  const int noktaSayisi = sayi(2, 4);
  const bool ayniVardiyalar = sayi(0, 1) == 1;
  for (int n = 0; n < noktaSayisi; ++n) {
    std::vector<std::pair<std::string, int>> ihtiyac;
    for (const auto& v : is.vardiyalar)
      if (ayniVardiyalar || sayi(0, 2) > 0) ihtiyac.push_back({v.id, sayi(1, 3)});
    // A post that drew no shift still needs one person, so there is work to hand out at each post.
    if (ihtiyac.empty()) ihtiyac.push_back({is.vardiyalar[0].id, 1});
    is.noktalar.push_back(deneme::nokta("n" + std::to_string(n), ihtiyac));
  }
  const int kisiSayisi = sayi(8, 40);
  for (int k = 0; k < kisiSayisi; ++k) {
    Personel p = deneme::kisi("k" + std::to_string(k));
    if (sayi(0, 5) == 0) p.noktalar = {is.noktalar[0].id};
    if (sayi(0, 6) == 0) p.geceCalisamaz = true;
    if (sayi(0, 5) == 0) p.bosGunler = {sayi(0, 6)};
    if (sayi(0, 8) == 0) p.haftalikSaat = sayi(16, 40);
    if (sayi(0, 6) == 0) p.tercihVardiya = is.vardiyalar[0].id;
    is.personel.push_back(std::move(p));
  }
  for (int z = sayi(0, 4); z > 0; --z) {
    const int bas = sayi(1, 26);
    is.izinler.push_back(deneme::izin("k" + std::to_string(sayi(0, kisiSayisi - 1)), gun(bas),
                                      gun(bas + sayi(0, 4)), IzinTuru::yillik));
  }
  return is;
}

// Random options: plain, change little over an earlier distribution, or preferences.
DagitimSecenekleri rastgeleSecenekler(std::mt19937& r, Isletme& is) {
  auto sayi = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(r); };
  DagitimSecenekleri sec;
  sec.isParcacigi = 1;
  switch (sayi(0, 2)) {
    case 1: {
      DagitimSecenekleri ilk;
      ilk.deneme = 1;
      ilk.isParcacigi = 1;
      // The earlier distribution has to be in the business before hazirla reads it; this write is
      // why the business comes in as a non-const reference.
      is.cizelgeler.ata(kAy, ayiDagit(is, kAy, ilk).cizelge);
      sec.koru = true;
      sec.baslangic = gun(sayi(1, 20));
      break;
    }
    case 2: {
      std::map<std::string, std::string> tercih;
      for (const auto& p : is.personel)
        for (int d = 1; d <= 30; ++d)
          if (sayi(0, 2) == 0) {
            const auto& n = is.noktalar[static_cast<std::size_t>(
                sayi(0, static_cast<int>(is.noktalar.size()) - 1))];
            const auto& v = is.vardiyalar[static_cast<std::size_t>(
                sayi(0, static_cast<int>(is.vardiyalar.size()) - 1))];
            // Person and date lead to post and shift. The last two are drawn apart, so a wish may
            // name a shift that the post does not need.
            tercih[p.id + "|" + gun(d)] = n.id + "|" + v.id;
          }
      sec.tercih = std::move(tercih);
      break;
    }
    default:
      break;
  }
  return sec;
}

// Turns a result into values that == can compare. Order counts: the same assignments listed in
// another sequence would compare as different, and the score must match exactly.
auto anahtar(const dagitim_ic::DenemeSonucu& s) {
  std::vector<std::tuple<int, int, int, int>> yeni, eksik;
  for (const auto& y : s.yeni) yeni.emplace_back(y.gun, y.nokta, y.vardiya, y.kisi);
  for (const auto& e : s.eksikler) eksik.emplace_back(e.gun, e.nokta, e.vardiya, e.eksik);
  return std::make_tuple(yeni, eksik, s.skor);
}

TEST(DenemeAramasi, SinirliAramaTamAramaIleAyniAdaylariSecer) {
  int ekipli = 0, korumali = 0, tercihli = 0;
  for (std::uint32_t tohum = 1; tohum <= 60; ++tohum) {
    SCOPED_TRACE("tohum " + std::to_string(tohum));
    std::mt19937 r(tohum);
    Isletme is = rastgeleIsletme(r);
    const DagitimSecenekleri sec = rastgeleSecenekler(r, is);
    const auto h = hazirla(is, kAy, sec);
    ekipli += h.ekipModu;
    korumali += h.koruAcik;
    tercihli += h.tercihVar;
    for (std::uint32_t deneme : {7u, 7926u}) {
      // Both searches get the same prepared data and attempt number, leaving the search mode as
      // the only difference.
      const auto sinirli = birDeneme(h, deneme, Arama::sinirli);
      const auto tam = birDeneme(h, deneme, Arama::tam);
      // Two empty results would compare equal and prove nothing, so the bounded one must hold
      // assignments first.
      ASSERT_FALSE(sinirli.yeni.empty());
      ASSERT_EQ(anahtar(sinirli), anahtar(tam));
    }
  }
  // Each part of the post score was exercised.
  EXPECT_GT(ekipli, 5);
  EXPECT_GT(korumali, 5);
  EXPECT_GT(tercihli, 5);
}

}  // namespace
}  // namespace pilta
