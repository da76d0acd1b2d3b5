/*
 * Checks two answers drawn from a business's needs and staff: how many people it takes, and which
 * shortages can be told before any schedule is made. The estimate is the largest of three lower
 * limits, from weekly hours, weekly days off and the busiest day, and the text names the limit
 * that decided. The problem list holds finished sentences in a fixed order: posts first, then
 * nights. Its date decides who still counts as staff.
 */
#include "kapasite.h"

#include <gtest/gtest.h>

#include "ortak_isletmeler.h"

namespace pilta {
namespace {

using deneme::ayrilan;
using deneme::kisi;
using deneme::nokta;
using deneme::vardiya;

// Three 8-hour shifts with a half-hour break: 450 worked minutes each.
Isletme ucVardiyali() {
  Isletme i;
  i.vardiyalar = {vardiya("S", 480, 480, 30), vardiya("A", 960, 480, 30),
                  vardiya("G", 1320, 480, 30)};
  return i;
}

// The expected estimate when nobody is on the staff yet.
KisiTahmini tahmin(int haftalikYer, int gereken, int onerilen, int enCokYer, int enCokGun,
                   const char* neden) {
  // The staff fields mevcut and kapasite keep their defaults, which fits the table below because
  // none of its businesses has people.
  KisiTahmini t;
  t.haftalikYer = haftalikYer;
  t.gereken = gereken;
  t.onerilen = onerilen;
  t.enCokYer = enCokYer;
  t.enCokGun = enCokGun;
  t.neden = neden;
  return t;
}

TEST(KisiTahmini, KararVerenKuralVeAciklama) {
  struct Durum {
    const char* ad;
    Isletme isletme;
    KisiTahmini beklenen;
    std::string aciklama;
  };
  std::vector<Durum> durumlar;
  {
    // Equal hours and day-off counts: hours decide, the day-off rule wins only when strictly
    // larger.
    Isletme i = ucVardiyali();
    // Six places a day make 42 a week. At 450 minutes each that is 18900 minutes, and 2700 a
    // person gives exactly 7; 42 places over six working days also give 7, so the tie goes to
    // hours.
    i.noktalar = {nokta("N", {{"S", 2}, {"A", 2}, {"G", 2}})};
    const KisiTahmini t = tahmin(42, 7, 9, 6, 0, "saat");
    durumlar.push_back(
        {"saat", i, t,
         "Haftada 42 vardiya yeri var; haftalık 45 saat sınırına göre en az 7 kişi gerekir"});
  }
  {
    Isletme i = ucVardiyali();
    // Hours give 22500 / 2700, rounded up to 9, and days off give 50 / 6, also 9, so the 10 places
    // of one day decide. Monday to Friday are equally busy and the first of them, day 0, is
    // reported.
    i.noktalar = {nokta("N", {{"S", 10}}, {0, 1, 2, 3, 4})};
    const KisiTahmini t = tahmin(50, 10, 12, 10, 0, "gunluk");
    durumlar.push_back(
        {"gunluk", i, t,
         "En kalabalık günde (pazartesi) 10 vardiya yeri var; bir kişi günde tek vardiyada "
         "çalıştığı için en az 10 kişi gerekir"});
  }
  {
    // Short shifts: hours need one person, but everybody needs a day off.
    Isletme i;
    // 21 places of two hours are 42 hours, within one person's 45. Six working days each need 21 /
    // 6, rounded up to 4, which also beats the 3 places of a day.
    i.vardiyalar = {vardiya("K", 600, 120)};
    i.noktalar = {nokta("N", {{"K", 3}})};
    const KisiTahmini t = tahmin(21, 4, 5, 3, 0, "tatil");
    durumlar.push_back(
        {"tatil", i, t,
         "Haftada 21 vardiya yeri var; herkes haftada en az bir gün tatil yapacağı için en az 4 "
         "kişi gerekir"});
  }
  {
    Isletme i = ucVardiyali();
    // With no places the result equals a default estimate, and the explanation falls back to the
    // hours wording with zeros.
    KisiTahmini t;
    durumlar.push_back(
        {"bos", i, t,
         "Haftada 0 vardiya yeri var; haftalık 45 saat sınırına göre en az 0 kişi gerekir"});
  }
  {
    // The weekend map replaces the weekday needs on Saturday and Sunday; the busiest day is
    // Saturday.
    Isletme i = ucVardiyali();
    // Five weekdays with 1 place and two weekend days with 4 + 1 give 15. Adding the weekday need
    // to the weekend one would make 6 on Saturday instead of 5. Hours and days off both ask for 3,
    // so the day decides.
    Nokta n = nokta("N", {{"S", 1}});
    n.haftaSonu.emplace();
    (*n.haftaSonu)["S"] = 4;
    (*n.haftaSonu)["A"] = 1;
    i.noktalar = {n};
    const KisiTahmini t = tahmin(15, 5, 6, 5, 5, "gunluk");
    durumlar.push_back({"haftaSonu", i, t,
                        "En kalabalık günde (cumartesi) 5 vardiya yeri var; bir kişi günde tek "
                        "vardiyada çalıştığı "
                        "için en az 5 kişi gerekir"});
  }
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const auto t = kisiTahmini(d.isletme);
    EXPECT_EQ(t, d.beklenen);
    EXPECT_EQ(t.aciklama(), d.aciklama);
  }
}

// Capacity counts people in full-time units. Someone limited in both days and hours gets the
// smaller share: 3/6 for gunlu, not 40/45.
TEST(KisiTahmini, KadroVeAgirliklar) {
  Isletme i = ucVardiyali();
  Personel tam = kisi("tam");
  Personel saatli = kisi("saatli");
  saatli.haftalikSaat = 30;  // 30/45
  Personel gunlu = kisi("gunlu");
  gunlu.haftalikGun = 3;  // 3/6
  gunlu.haftalikSaat = 40;
  i.personel = {tam, saatli, gunlu, ayrilan("ayrilacak", "2026-03-20"),
                ayrilan("ayrilan", "2026-02-01")};

  // Without a date, neither person with a leaving date is counted.
  const auto simdi = kisiTahmini(i);
  EXPECT_EQ(simdi.mevcut, 3);
  EXPECT_NEAR(simdi.kapasite, 1.0 + 30.0 / 45 + 0.5, 1e-9);

  // On 10 March the person leaving on the 20th still counts as a full unit, while the one who left
  // in February does not.
  const auto gunle = kisiTahmini(i, "2026-03-10");
  EXPECT_EQ(gunle.mevcut, 4);
  EXPECT_NEAR(gunle.kapasite, 2.0 + 30.0 / 45 + 0.5, 1e-9);
}

TEST(KapasiteSorunlari, SiraVeMetinler) {
  Isletme i = ucVardiyali();
  // Needs of one day are summed over shifts, so Kasa asks for 3 + 1 = 4 people. A post that needs
  // nobody produces no message, even though Ali and Banu are both limited to Kasa.
  i.noktalar = {nokta("Kasa", {{"S", 3}, {"G", 1}}), nokta("Depo", {{"S", 1}}), nokta("Bos", {})};
  Personel a = kisi("Ali");
  a.noktalar = {"Kasa"};
  Personel b = kisi("Banu");
  b.noktalar = {"Kasa"};
  b.geceCalisamaz = true;
  i.personel = {a, b};
  EXPECT_EQ(kapasiteSorunlari(i, "2026-03-01"),
            (std::vector<std::string>{
                "Kasa: aynı gün 4 kişi gerekiyor ama burada çalışabilen 2 kişi var.",
                "Depo: burada çalışabilecek kimse yok. Kişi penceresinde \"Çalışabileceği "
                "noktalar\"dan seçin.",
            }));

  // One night place and nobody who may work nights.
  i.personel[0].geceCalisamaz = true;
  auto s = kapasiteSorunlari(i, "2026-03-01");
  // The night message follows the two post messages, which are unchanged: being unable to work
  // nights does not lower the number who can work at a post.
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[2], "Gece vardiyasında çalışabilecek kimse yok: herkes \"gece çalışamaz\" işaretli.");

  // Two night places, one person who may work nights.
  i.personel[0].geceCalisamaz = false;
  i.noktalar[1].ihtiyac["G"] = 1;
  // Cem has no post list and so may work anywhere, which raises Kasa to 3 people and gives Depo
  // its first.
  i.personel.push_back(kisi("Cem"));
  s = kapasiteSorunlari(i, "2026-03-01");
  // As many night workers as night places: nothing about nights.
  EXPECT_EQ(s, (std::vector<std::string>{
                   "Kasa: aynı gün 4 kişi gerekiyor ama burada çalışabilen 3 kişi var.",
                   "Depo: aynı gün 2 kişi gerekiyor ama burada çalışabilen 1 kişi var.",
               }));
}

// Four people cover the post's three places, so the post check is silent. Two of them cannot work
// nights, and the separate night count reports 2 against 3.
TEST(KapasiteSorunlari, GeceYetersiz) {
  Isletme i = ucVardiyali();
  i.noktalar = {nokta("N", {{"G", 3}})};
  Personel a = kisi("a"), b = kisi("b"), c = kisi("c"), d = kisi("d");
  b.geceCalisamaz = c.geceCalisamaz = true;
  i.personel = {a, b, c, d};
  EXPECT_EQ(
      kapasiteSorunlari(i, "2026-03-01"),
      (std::vector<std::string>{
          "Gece vardiyalarında aynı gece 3 kişi gerekiyor ama gece çalışabilen 2 kişi var."}));
}

TEST(KapasiteSorunlari, TercihEdilenVardiya) {
  Isletme i = ucVardiyali();
  // The post needs S alone, so a preference for A cannot be met anywhere.
  i.noktalar = {nokta("N", {{"S", 1}})};
  std::vector<std::string> adlar = {"Ayşe", "Bora", "Can", "Deniz", "Ece"};
  for (const auto& ad : adlar) {
    Personel p = kisi(ad);
    p.tercihVardiya = "A";
    i.personel.push_back(p);
  }
  Personel silinmis = kisi("Fikret");
  silinmis.tercihVardiya = "yok";  // a deleted shift is no longer a preference
  Personel uyan = kisi("Gül");
  uyan.tercihVardiya = "S";
  i.personel.push_back(silinmis);
  i.personel.push_back(uyan);
  // Five people share the problem; the first three are named in staff order and the rest become a
  // number. Neither the deleted shift nor the preference that fits is counted.
  EXPECT_EQ(kapasiteSorunlari(i, "2026-03-01"),
            (std::vector<std::string>{
                "Ayşe, Bora, Can ve 2 kişi: tercih ettiği vardiya çalıştığı noktalarda yok."}));

  // The end of the range is exclusive, so Bora, Can and Deniz go. The two left are both named,
  // with no count after them.
  i.personel.erase(i.personel.begin() + 1, i.personel.begin() + 4);
  EXPECT_EQ(
      kapasiteSorunlari(i, "2026-03-01"),
      (std::vector<std::string>{"Ayşe, Ece: tercih ettiği vardiya çalıştığı noktalarda yok."}));
}

// With nobody employed on the date the list is empty, rather than reporting each post as having no
// one who can work there.
TEST(KapasiteSorunlari, KimseYokkenBos) {
  Isletme i = ucVardiyali();
  i.noktalar = {nokta("N", {{"S", 1}})};
  i.personel = {ayrilan("gitti", "2026-01-31")};
  EXPECT_TRUE(kapasiteSorunlari(i, "2026-03-01").empty());
}

}  // namespace
}  // namespace pilta
