/*
 * Checks stored schedule versions, from their id and JSON form to comparison, filtering, warnings
 * and pruning. The comparison cases run on plain assignment lists, while the filtering and warning
 * cases share one small business with a single shift, post and person. The pruning cases build
 * their version lists from two counts and compare only the ids that come back.
 */
#include "surum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "hata.h"

namespace pilta {
namespace {

using namespace std::chrono;

// Built from local calendar days without a time zone, so the digits given here are the digits
// expected in the id.
ZamanDamgasi an(int y, unsigned m, unsigned d, int sa, int dk, int sn) {
  return ZamanDamgasi{local_days{year{y} / m / d}} + hours{sa} + minutes{dk} + seconds{sn};
}

TEST(CizelgeSurumu, KimlikYap) {
  EXPECT_EQ(CizelgeSurumu::kimlikYap(an(2026, 3, 9, 7, 5, 3)), "20260309-070503");
  // Milliseconds are cut, not rounded: 23:59:59.999 keeps second 59 and does not roll over into
  // the next day.
  EXPECT_EQ(CizelgeSurumu::kimlikYap(an(2026, 12, 31, 23, 59, 59) + milliseconds{999}),
            "20261231-235959");
}

TEST(CizelgeSurumu, JsonGidisDonus) {
  CizelgeSurumu s;
  s.id = "20260309-070503";
  s.ad = "Yeniden dağıtmadan önce";
  s.zaman = an(2026, 3, 9, 7, 5, 3);
  s.otomatik = true;
  s.cizelge = Cizelge{"2026-03", {Atama{"2026-03-02", "n", "v", "p", true}}, std::nullopt};
  Json j = s.toJson();
  // Collected in iteration order, so the check also fails when the same fields are written in
  // another order, such as alphabetically.
  std::vector<std::string> anahtarlar;
  for (auto it = j.begin(); it != j.end(); ++it) anahtarlar.push_back(it.key());
  EXPECT_EQ(anahtarlar, (std::vector<std::string>{"id", "ad", "zaman", "otomatik", "cizelge"}));
  EXPECT_EQ(CizelgeSurumu::fromJson(j), s);

  s.otomatik = false;
  EXPECT_FALSE(s.toJson().contains("otomatik"));
  EXPECT_EQ(s.elleSayisi(), 1);
  EXPECT_EQ(s.gorevSayisi(), 1);
}

TEST(CizelgeSurumu, EksikVeBozukAlanlar) {
  // These fields fall back instead of failing: no ad gives an empty string, an unreadable zaman
  // gives midnight on 1 January 2000, and the text "true" is not taken as a boolean.
  Json j = Json::parse(R"({"id":"x","zaman":"dün","otomatik":"true",
                           "cizelge":{"ay":"2026-03","atamalar":[]}})");
  auto s = CizelgeSurumu::fromJson(j);
  EXPECT_EQ(s.ad, "");
  EXPECT_EQ(s.zaman, an(2000, 1, 1, 0, 0, 0));
  EXPECT_FALSE(s.otomatik);
  EXPECT_EQ(s.cizelge.ay, "2026-03");

  // No fallback here: the first object has no id and its schedule no atamalar, the second has no
  // cizelge, and the last is an array instead of an object.
  EXPECT_THROW(CizelgeSurumu::fromJson(Json::parse(R"({"cizelge":{"ay":"2026-03"}})")), Hata);
  EXPECT_THROW(CizelgeSurumu::fromJson(Json::parse(R"({"id":"x"})")), Hata);
  EXPECT_THROW(CizelgeSurumu::fromJson(Json::parse("[]")), Hata);
}

TEST(Karsilastirma, KutularVeElleIsareti) {
  const std::vector<Atama> eski = {
      {"2026-03-02", "n", "s", "p2", false},
      {"2026-03-02", "n", "a", "p1", false},
      {"2026-03-03", "n", "s", "p1", false},
      {"2026-03-04", "", "", "p1", true},  // hand-made day off, removed later
      {"2026-03-05", "n", "s", "p1", false},
      {"2026-03-05", "m", "a", "p1", false},
  };
  // Only hand-made flags differ: nothing visible changed.
  std::vector<Atama> elle = eski;
  for (auto& a : elle) a.e = true;
  // The two cell functions ignore the hand-made flag while ayniHal compares it, so the same pair
  // of lists is equal for them and different for it.
  EXPECT_EQ(kutuFarki(eski, elle), 0);
  EXPECT_FALSE(ayniHal(eski, elle));
  EXPECT_TRUE(kutuDegisiklikleri(eski, elle).empty());

  // Same assignments in another order are the same state.
  std::vector<Atama> ters(eski.rbegin(), eski.rend());
  EXPECT_TRUE(ayniHal(eski, ters));
  EXPECT_EQ(kutuFarki(eski, ters), 0);

  const std::vector<Atama> yeni = {
      {"2026-03-05", "m", "a", "p1", false},
      {"2026-03-05", "n", "s", "p1", false},  // same cell content, another order
      {"2026-03-02", "n", "s", "p1", true},   // a → s
      {"2026-03-03", "", "", "p1", true},     // s → day off
      {"2026-03-06", "n", "s", "p0", false},  // new
      // p2 on the 2nd is gone; p1's day off on the 4th is gone
  };
  // Each entry holds old content, day, person and new content, with a day off written as an empty
  // string. Entries come by person, then by day: p1's 3rd precedes p2's 2nd. The day off removed
  // on the 4th is not listed, as its text is empty before and after.
  EXPECT_EQ(kutuDegisiklikleri(eski, yeni),
            (std::vector<KutuDegisikligi>{{"", "2026-03-06", "p0", "n/s"},
                                          {"n/a", "2026-03-02", "p1", "n/s"},
                                          {"n/s", "2026-03-03", "p1", ""},
                                          {"n/s", "2026-03-02", "p2", ""}}));
  // The removed day off counts here as a fifth cell.
  EXPECT_EQ(kutuFarki(eski, yeni), 5);
  EXPECT_FALSE(ayniHal(eski, yeni));
  EXPECT_TRUE(ayniHal({}, {}));
}

Isletme isletme() {
  Isletme i;
  i.vardiyalar = {Vardiya{"s", "Sabah", "S", 480, 480, 0}};
  Nokta n;
  n.id = "n";
  n.ad = "Kapı";
  n.ihtiyac.ata("s", 1);
  i.noktalar = {n};
  Personel p;
  p.id = "p1";
  p.ad = "Ali";
  i.personel = {p};
  return i;
}

TEST(SurumGorevleri, SilinenlerDuser) {
  Isletme i = isletme();
  Cizelge c{"2026-06",
            {{"2026-06-01", "n", "s", "p1", false},
             {"2026-06-02", "n", "s", "silindi", false},
             {"2026-06-03", "", "", "p1", true},
             {"2026-06-04", "yok", "s", "p1", false},
             {"2026-06-05", "n", "yok", "p1", false},
             {"2026-06-06", "", "", "silindi", true}},
            std::nullopt};
  // Four of six go: the 2nd and the 6th name an unknown person, the 4th an unknown post, the 5th
  // an unknown shift. The day off on the 3rd stays despite its empty post and shift, since its
  // person exists.
  auto s = surumGorevleri(i, c);
  EXPECT_EQ(s.dusen, 4);
  EXPECT_EQ(s.atamalar, (std::vector<Atama>{c.atamalar[0], c.atamalar[2]}));
}

TEST(SurumUyarilari, SurumBugununIsletmesiyleDenetlenir) {
  Isletme i = isletme();
  // Today's month is fully staffed; the version has one day and a deleted person.
  auto& bugunku = i.cizelgeler["2026-06"];
  bugunku.ay = "2026-06";
  for (int d = 1; d <= 30; ++d) {
    char g[16];
    std::snprintf(g, sizeof g, "2026-06-%02d", d);
    bugunku.atamalar.push_back({g, "n", "s", "p1", false});
  }
  CizelgeSurumu s;
  s.id = "v";
  s.cizelge = Cizelge{"2026-06",
                      {{"2026-06-01", "n", "s", "p1", false},
                       {"2026-06-01", "n", "s", "silindi", false},
                       {"2026-06-02", "n", "s", "p1", false},
                       {"2026-06-02", "n", "s", "p1", false}},
                      std::nullopt};
  // Shortage on 28 days and a double booking (serious), the surplus of the 2nd and the 8-hour
  // shift without a break (cautions); the deleted person's shift is not counted, so the 1st is
  // neither short nor over.
  EXPECT_EQ(surumUyarilari(i, s), (UyariSayilari{2, 2, 0}));
  // Judging a version must not leave its schedule behind in the business: June still has its own
  // 30 assignments.
  EXPECT_EQ(i.cizelgeler.at("2026-06").atamalar.size(), 30u);
}

std::vector<CizelgeSurumu> surumler(int adli, int otomatik) {
  std::vector<CizelgeSurumu> s;
  for (int k = 0; k < adli + otomatik; ++k) {
    CizelgeSurumu v;
    char id[32];
    std::snprintf(id, sizeof id, "20260301-%06d", k);
    v.id = id;
    // The lower ids, which are the older ones, are not automatic. With 2 and 6, ids ending in 0
    // and 1 are named and those ending in 2 to 7 automatic.
    v.otomatik = k >= adli;
    s.push_back(v);
  }
  std::reverse(s.begin(), s.end());  // the order of the list must not matter
  return s;
}

std::vector<std::string> kimlikler(const std::vector<CizelgeSurumu>& s) {
  std::vector<std::string> k;
  for (const auto& v : s) k.push_back(v.id);
  return k;
}

TEST(DusecekSurumler, Sinirlar) {
  struct Durum {
    const char* ad;
    int adli, otomatik;
    std::string yeni;
    std::set<std::string> koru;
    std::vector<std::string> beklenen;
  };
  // Up to 10 named and 5 automatic versions stay, counted apart, and the oldest beyond that go. A
  // version protected by yeni or koru still counts, so the next oldest goes instead: with 6
  // automatic ones and 000002 protected, 000003 drops. When all 11 are protected nothing drops,
  // even though the limit is passed.
  const std::vector<Durum> durumlar = {
      {"sınırda", 10, 5, "", {}, {}},
      {"on bir adlı", 11, 3, "20260301-000010", {}, {"20260301-000000"}},
      {"en eskisi korunur", 11, 3, "", {"20260301-000000"}, {"20260301-000001"}},
      {"altı otomatik", 2, 6, "", {}, {"20260301-000002"}},
      {"yeni olan en eski", 2, 6, "20260301-000002", {}, {"20260301-000003"}},
      {"hepsi korunuyor",
       11,
       0,
       "20260301-000000",
       {"20260301-000001", "20260301-000002", "20260301-000003", "20260301-000004",
        "20260301-000005", "20260301-000006", "20260301-000007", "20260301-000008",
        "20260301-000009", "20260301-000010"},
       {}},
      {"ikisi birden",
       12,
       7,
       "",
       {},
       {"20260301-000000", "20260301-000001", "20260301-000012", "20260301-000013"}},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(kimlikler(dusecekSurumler(surumler(d.adli, d.otomatik), d.yeni, d.koru)), d.beklenen)
        << d.ad;
}

}  // namespace
}  // namespace pilta
