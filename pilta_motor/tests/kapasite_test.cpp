#include "kapasite.h"

#include <gtest/gtest.h>

namespace pilta {
namespace {

Vardiya vardiya(std::string id, int baslangic, int sure, int mola = 0) {
  Vardiya v;
  v.id = id;
  v.ad = id;
  v.kisa = id;
  v.baslangic = baslangic;
  v.sure = sure;
  v.mola = mola;
  return v;
}

Nokta nokta(std::string id, std::vector<std::pair<std::string, int>> ihtiyac,
            std::set<int> gunler = {0, 1, 2, 3, 4, 5, 6}) {
  Nokta n;
  n.id = id;
  n.ad = id;
  n.gunler = std::move(gunler);
  for (auto& [v, k] : ihtiyac) n.ihtiyac[v] = k;
  return n;
}

Personel kisi(std::string id) {
  Personel p;
  p.id = id;
  p.ad = id;
  return p;
}

// Three 8-hour shifts with a half-hour break: 450 worked minutes each.
Isletme ucVardiyali() {
  Isletme i;
  i.vardiyalar = {vardiya("S", 480, 480, 30), vardiya("A", 960, 480, 30),
                  vardiya("G", 1320, 480, 30)};
  return i;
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
    i.noktalar = {nokta("N", {{"S", 2}, {"A", 2}, {"G", 2}})};
    KisiTahmini t;
    t.haftalikYer = 42;
    t.gereken = 7;
    t.onerilen = 9;
    t.enCokYer = 6;
    t.enCokGun = 0;
    t.neden = "saat";
    durumlar.push_back(
        {"saat", i, t,
         "Haftada 42 vardiya yeri var; haftalık 45 saat sınırına göre en az 7 kişi gerekir"});
  }
  {
    Isletme i = ucVardiyali();
    i.noktalar = {nokta("N", {{"S", 10}}, {0, 1, 2, 3, 4})};
    KisiTahmini t;
    t.haftalikYer = 50;
    t.gereken = 10;
    t.onerilen = 12;
    t.enCokYer = 10;
    t.enCokGun = 0;
    t.neden = "gunluk";
    durumlar.push_back(
        {"gunluk", i, t,
         "En kalabalık günde (pazartesi) 10 vardiya yeri var; bir kişi günde tek vardiyada "
         "çalıştığı için en az 10 kişi gerekir"});
  }
  {
    // Short shifts: hours need one person, but everybody needs a day off.
    Isletme i;
    i.vardiyalar = {vardiya("K", 600, 120)};
    i.noktalar = {nokta("N", {{"K", 3}})};
    KisiTahmini t;
    t.haftalikYer = 21;
    t.gereken = 4;
    t.onerilen = 5;
    t.enCokYer = 3;
    t.enCokGun = 0;
    t.neden = "tatil";
    durumlar.push_back(
        {"tatil", i, t,
         "Haftada 21 vardiya yeri var; herkes haftada en az bir gün tatil yapacağı için en az 4 "
         "kişi gerekir"});
  }
  {
    Isletme i = ucVardiyali();
    KisiTahmini t;
    durumlar.push_back(
        {"bos", i, t,
         "Haftada 0 vardiya yeri var; haftalık 45 saat sınırına göre en az 0 kişi gerekir"});
  }
  {
    // The weekend map replaces the weekday needs on Saturday and Sunday; the busiest day is
    // Saturday.
    Isletme i = ucVardiyali();
    Nokta n = nokta("N", {{"S", 1}});
    n.haftaSonu.emplace();
    (*n.haftaSonu)["S"] = 4;
    (*n.haftaSonu)["A"] = 1;
    i.noktalar = {n};
    KisiTahmini t;
    t.haftalikYer = 15;
    t.gereken = 5;
    t.onerilen = 6;
    t.enCokYer = 5;
    t.enCokGun = 5;
    t.neden = "gunluk";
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

TEST(KisiTahmini, KadroVeAgirliklar) {
  Isletme i = ucVardiyali();
  Personel tam = kisi("tam");
  Personel saatli = kisi("saatli");
  saatli.haftalikSaat = 30;  // 30/45
  Personel gunlu = kisi("gunlu");
  gunlu.haftalikGun = 3;  // 3/6
  gunlu.haftalikSaat = 40;
  Personel ayrilacak = kisi("ayrilacak");
  ayrilacak.ayrildi = true;
  ayrilacak.ayrilis = "2026-03-20";
  Personel ayrilan = kisi("ayrilan");
  ayrilan.ayrildi = true;
  ayrilan.ayrilis = "2026-02-01";
  i.personel = {tam, saatli, gunlu, ayrilacak, ayrilan};

  const auto simdi = kisiTahmini(i);
  EXPECT_EQ(simdi.mevcut, 3);
  EXPECT_NEAR(simdi.kapasite, 1.0 + 30.0 / 45 + 0.5, 1e-9);

  const auto gunle = kisiTahmini(i, "2026-03-10");
  EXPECT_EQ(gunle.mevcut, 4);
  EXPECT_NEAR(gunle.kapasite, 2.0 + 30.0 / 45 + 0.5, 1e-9);
}

TEST(KapasiteSorunlari, SiraVeMetinler) {
  Isletme i = ucVardiyali();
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
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[2], "Gece vardiyasında çalışabilecek kimse yok: herkes \"gece çalışamaz\" işaretli.");

  // Two night places, one person who may work nights.
  i.personel[0].geceCalisamaz = false;
  i.noktalar[1].ihtiyac["G"] = 1;
  i.personel.push_back(kisi("Cem"));
  s = kapasiteSorunlari(i, "2026-03-01");
  // As many night workers as night places: nothing about nights.
  EXPECT_EQ(s, (std::vector<std::string>{
                   "Kasa: aynı gün 4 kişi gerekiyor ama burada çalışabilen 3 kişi var.",
                   "Depo: aynı gün 2 kişi gerekiyor ama burada çalışabilen 1 kişi var.",
               }));
}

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
  EXPECT_EQ(kapasiteSorunlari(i, "2026-03-01"),
            (std::vector<std::string>{
                "Ayşe, Bora, Can ve 2 kişi: tercih ettiği vardiya çalıştığı noktalarda yok."}));

  i.personel.erase(i.personel.begin() + 1, i.personel.begin() + 4);
  EXPECT_EQ(
      kapasiteSorunlari(i, "2026-03-01"),
      (std::vector<std::string>{"Ayşe, Ece: tercih ettiği vardiya çalıştığı noktalarda yok."}));
}

TEST(KapasiteSorunlari, KimseYokkenBos) {
  Isletme i = ucVardiyali();
  i.noktalar = {nokta("N", {{"S", 1}})};
  Personel gitti = kisi("gitti");
  gitti.ayrildi = true;
  gitti.ayrilis = "2026-01-31";
  i.personel = {gitti};
  EXPECT_TRUE(kapasiteSorunlari(i, "2026-03-01").empty());
}

}  // namespace
}  // namespace pilta
