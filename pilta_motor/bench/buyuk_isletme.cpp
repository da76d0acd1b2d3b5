/*
 * Builds benchmark businesses of a chosen size without a clock or an outside source of chance.
 * buyukIsletme draws its variety from a generator seeded with the head count; the others derive
 * theirs from person and post numbers. donusumluIsletme starts from ucVardiyaliIsletme and also
 * fills schedules. Records refer to each other by id strings, so an id format must change
 * everywhere it is rebuilt.
 */
#include "buyuk_isletme.h"

#include <algorithm>
#include <random>

#include "duzenler.h"
#include "zaman.h"

namespace pilta {
namespace {

std::string gunYazisi(const std::string& ay, int gun) {
  return ay + (gun < 10 ? "-0" : "-") + std::to_string(gun);
}

Nokta nokta(const std::string& id, const std::string& ad, int s, int a, int g) {
  Nokta n;
  n.id = id;
  n.ad = ad;
  n.ihtiyac.ata("sabah", s);
  n.ihtiyac.ata("aksam", a);
  n.ihtiyac.ata("gece", g);
  return n;
}

}  // namespace

Isletme buyukIsletme(int kisiSayisi, const std::string& ay) {
  std::mt19937 r(20260301u + static_cast<unsigned>(kisiSayisi));
  // Both ends are included: sayi(5, 20) is 5 plus a remainder from 0 to 15, and b must not be
  // below a. Every call uses up one draw, so adding, dropping or moving a call changes what is
  // drawn after it.
  auto sayi = [&](int a, int b) {
    return a + static_cast<int>(r() % static_cast<unsigned>(b - a + 1));
  };

  Isletme is;
  is.id = "buyuk" + std::to_string(kisiSayisi);
  is.ad = "Büyük işletme " + std::to_string(kisiSayisi);
  is.tur = IsletmeTuru::uretim;
  is.duzen = "3x8";
  is.vardiyalar = hazirDuzen("3x8").vardiyalar;
  // 200 people give 8 posts of 6 + 5 + 5 = 16, so 128 places a day; fewer than 25 people still get
  // one post.
  const int noktaSayisi = std::max(1, kisiSayisi / 25);
  for (int p = 0; p < noktaSayisi; ++p) {
    Nokta n = nokta("n" + std::to_string(p), "Bölüm " + std::to_string(p + 1), 6, 5, 5);
    if (p % 3 == 1) {
      n.haftaSonu = SiraliHarita<std::string, int>{};
      n.haftaSonu->ata("sabah", 3);
      n.haftaSonu->ata("aksam", 3);
      n.haftaSonu->ata("gece", 2);
      n.tatil = TatilDurumu::haftaSonu;
    }
    // Post 4 meets both conditions (4 % 3 = 1, 4 % 5 = 4): it keeps the weekend crew, but this
    // later block decides its holiday setting.
    if (p % 5 == 4) {
      n.gunler = {0, 1, 2, 3, 4, 5};
      n.tatil = TatilDurumu::kapali;
    }
    is.noktalar.push_back(std::move(n));
  }
  // A small post seen on real sites: weekdays only, one shift.
  if (noktaSayisi >= 4) {
    Nokta n;
    n.id = "idari";
    n.ad = "İdari";
    n.gunler = {0, 1, 2, 3, 4};
    n.ihtiyac.ata("sabah", std::max(1, kisiSayisi / 100));
    n.tatil = TatilDurumu::kapali;
    is.noktalar.push_back(std::move(n));
  }

  const auto gunler = ayGunleri(ay);
  const int D = static_cast<int>(gunler.size());
  for (int k = 0; k < kisiSayisi; ++k) {
    Personel p;
    p.id = "p" + std::to_string(k);
    p.ad = "Kişi " + std::to_string(k + 1);
    p.sicil = std::to_string(10000 + k);
    // One draw is split into bands, so a person gets at most one of these traits: 0 to 7 no
    // nights, 8 to 17 bound to posts, and so on; 40 to 99 get none.
    const int z = sayi(0, 99);
    if (z < 8) p.geceCalisamaz = true;
    if (z >= 8 && z < 18) {
      p.noktalar.push_back(is.noktalar[static_cast<std::size_t>(sayi(0, noktaSayisi - 1))].id);
      if (sayi(0, 1)) {
        // Unlike the first draw, this one also covers idari, which stands last in the list. A
        // repeat is dropped, leaving the person bound to one post.
        const auto& ikinci =
            is.noktalar[static_cast<std::size_t>(sayi(0, static_cast<int>(is.noktalar.size()) - 1))]
                .id;
        if (ikinci != p.noktalar[0]) p.noktalar.push_back(ikinci);
      }
    }
    if (z >= 18 && z < 22) p.haftalikSaat = sayi(20, 36);
    if (z >= 22 && z < 25) p.haftalikGun = sayi(3, 5);
    if (z >= 25 && z < 30) p.bosGunler = {sayi(0, 6)};
    if (z >= 30 && z < 33) p.tercihVardiya = "sabah";
    if (z >= 33 && z < 38) p.tatilGunu = 6;
    if (z == 38 && D > 10) {
      p.ayrildi = true;
      p.ayrilis = gunYazisi(ay, sayi(10, D));
    }
    if (z == 39 && D > 10) p.baslangic = gunYazisi(ay, sayi(5, 20));
    if (sayi(0, 11) == 0) {
      const int bas = sayi(1, D);
      Izin iz;
      iz.id = "z" + std::to_string(k);
      iz.personel = p.id;
      iz.tur = sayi(0, 2) ? IzinTuru::yillik : IzinTuru::rapor;
      iz.baslangic = gunYazisi(ay, bas);
      // Lasts one to ten days, cut at the month's end: the 28th with 9 added ends on the 31st of a
      // 31-day month.
      iz.bitis = gunYazisi(ay, std::min(D, bas + sayi(0, 9)));
      is.izinler.push_back(std::move(iz));
    }
    is.personel.push_back(std::move(p));
  }
  return is;
}

Isletme ucVardiyaliIsletme(int kisiSayisi, int sabah, int aksam, int gece) {
  Isletme i;
  // Times are in minutes: starts at 480, 960 and 0 are 08:00, 16:00 and midnight, each 480 long,
  // so the shifts cover the day without a gap.
  i.vardiyalar = {Vardiya{"s", "Sabah", "S", 480, 480, 30},
                  Vardiya{"a", "Akşam", "A", 960, 480, 30}, Vardiya{"g", "Gece", "G", 0, 480, 30}};
  const int noktaSayisi = std::max(1, kisiSayisi / 10);
  for (int p = 0; p < noktaSayisi; ++p) {
    Nokta n;
    n.id = "n" + std::to_string(p);
    n.ad = "Nokta " + std::to_string(p);
    n.ihtiyac.ata("s", sabah);
    n.ihtiyac.ata("a", aksam);
    n.ihtiyac.ata("g", gece);
    i.noktalar.push_back(std::move(n));
  }
  for (int k = 0; k < kisiSayisi; ++k) {
    Personel p;
    p.id = "kisi" + std::to_string(k);
    p.ad = "Kişi " + std::to_string(k);
    if (k % 7 == 0) p.noktalar = {"n" + std::to_string(k % noktaSayisi)};
    i.personel.push_back(std::move(p));
  }
  return i;
}

Isletme donusumluIsletme(int kisiSayisi, const std::string& ay) {
  Isletme i = ucVardiyaliIsletme(kisiSayisi, 2, 2, 2);
  i.ad = "Büyük işletme";
  const int noktaSayisi = static_cast<int>(i.noktalar.size());
  for (std::size_t p = 0; p < i.noktalar.size(); p += 4) i.noktalar[p].gunler = {0, 1, 2, 3, 4, 5};
  const auto gunler = ayGunleri(ay);
  for (int k = 0; k < kisiSayisi; ++k) {
    Personel& p = i.personel[static_cast<std::size_t>(k)];
    if (k % 17 == 0) p.haftalikGun = 4;
    // k % 20 is at most 19, so the last index is at most 22, inside even a 28-day month. Person 27
    // is away from the 8th to the 11th.
    if (k % 9 == 0)
      i.izinler.push_back(Izin{"iz" + std::to_string(k), p.id, tarihYaz(gunler[k % 20]),
                               tarihYaz(gunler[k % 20 + 3]), IzinTuru::yillik, ""});
  }
  for (const std::string& a : {ayKaydir(ay, -1), ay}) {
    Cizelge c;
    c.ay = a;
    for (const Tarih& t : ayGunleri(a)) {
      const int no = gunNo(t);
      const std::string g = tarihYaz(t);
      for (int k = 0; k < kisiSayisi; ++k) {
        // The running day number carries the rotation over the month boundary, and adding k
        // staggers the days off. Remainders 0 to 4 are worked, 5 and 6 are off.
        if ((no + k) % 7 >= 5) continue;
        const int hafta = (no + k) / 7;
        // With k = 2 and no + k = 700, hafta is 100 and 102 % 3 = 0 gives "s"; a week later comes
        // "a", then "g".
        const char* v = (hafta + k) % 3 == 0 ? "s" : (hafta + k) % 3 == 1 ? "a" : "g";
        // The post uses the same k % noktaSayisi as ucVardiyaliIsletme, so people bound to a post
        // are scheduled there.
        c.atamalar.push_back(Atama{g, "n" + std::to_string(k % noktaSayisi), v,
                                   "kisi" + std::to_string(k), k % 11 == 0});
      }
    }
    i.cizelgeler[a] = std::move(c);
  }
  return i;
}

// Repeats by hand the posts, head count and personal settings of ornekFabrika, so a change there
// has to be made here too to keep the shape.
Isletme fabrikaBenzeri(const std::string& ay) {
  Isletme is;
  is.id = "fabrika";
  is.ad = "Fabrika";
  is.tur = IsletmeTuru::uretim;
  is.duzen = "3x8";
  is.vardiyalar = hazirDuzen("3x8").vardiyalar;
  Nokta hat = nokta("hat", "Üretim hattı", 5, 4, 3);
  hat.haftaSonu = SiraliHarita<std::string, int>{};
  hat.haftaSonu->ata("sabah", 2);
  hat.haftaSonu->ata("aksam", 2);
  hat.haftaSonu->ata("gece", 1);
  hat.tatil = TatilDurumu::haftaSonu;
  Nokta paket;
  paket.id = "paket";
  paket.ad = "Paketleme";
  paket.gunler = {0, 1, 2, 3, 4, 5};
  paket.ihtiyac.ata("sabah", 3);
  paket.ihtiyac.ata("aksam", 2);
  paket.tatil = TatilDurumu::kapali;
  Nokta depo;
  depo.id = "depo";
  depo.ad = "Depo";
  depo.gunler = {0, 1, 2, 3, 4};
  depo.ihtiyac.ata("sabah", 2);
  depo.tatil = TatilDurumu::kapali;
  is.noktalar = {hat, paket, depo};
  for (int k = 0; k < 34; ++k) {
    Personel p;
    p.id = "f" + std::to_string(k);
    p.ad = "Kişi " + std::to_string(k + 1);
    p.sicil = std::to_string(1001 + k);
    is.personel.push_back(std::move(p));
  }
  is.personel[2].geceCalisamaz = true;
  is.personel[9].geceCalisamaz = true;
  for (int k = 30; k <= 33; ++k)
    is.personel[static_cast<std::size_t>(k)].noktalar = {"depo", "paket"};
  is.personel[5].tercihVardiya = "sabah";
  is.personel[14].tatilGunu = 6;
  is.personel[20].bosGunler = {2};
  // The ids match those built above, f4 being index 4. The leaves last seven and three days as in
  // the sample, but on fixed days of ay.
  is.izinler = {Izin{"f1", "f4", gunYazisi(ay, 9), gunYazisi(ay, 15), IzinTuru::yillik, ""},
                Izin{"f2", "f17", gunYazisi(ay, 3), gunYazisi(ay, 5), IzinTuru::rapor, ""}};
  return is;
}

}  // namespace pilta
