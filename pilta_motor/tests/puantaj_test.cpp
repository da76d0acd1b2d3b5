#include "puantaj.h"

#include <gtest/gtest.h>

#include "ortak_isletmeler.h"

namespace pilta {
namespace {

using deneme::kisi;
using deneme::vardiya;

// Day shift of 10 worked hours, a late shift, and a night shift.
Isletme isletme() {
  return deneme::tekNoktali(
      {vardiya("S", 480, 630, 30), vardiya("A", 960, 480, 60), vardiya("G", 1320, 480, 30)},
      {"ali", "banu"});
}

// Here the shift comes before the person: most days are ali's.
void ata(Isletme& i, const std::string& gun, const std::string& v, const std::string& p = "ali",
         bool e = false) {
  deneme::ata(i, gun, p, v, e);
}

const PuantajSatiri& satir(const std::vector<PuantajSatiri>& s, const std::string& id) {
  for (const auto& r : s)
    if (r.personel.id == id) return r;
  throw std::runtime_error("satır yok: " + id);
}

TEST(Puantaj, HaftalarPazarininAyinaSayilir) {
  Isletme i = isletme();
  // 2025-12-31 is a Wednesday, 2026-01-01 a Thursday. Week 22–28 Dec: 5 × 600 min = 50 h.
  for (const char* g : {"2025-12-22", "2025-12-23", "2025-12-24", "2025-12-25", "2025-12-26"})
    ata(i, g, "S");
  // Week 29 Dec – 4 Jan: three days in December and two in January, 50 h together.
  for (const char* g : {"2025-12-29", "2025-12-30", "2025-12-31"}) ata(i, g, "S");
  for (const char* g : {"2026-01-02", "2026-01-03"}) ata(i, g, "S");

  const auto aralik = satir(puantaj(i, "2025-12"), "ali");
  EXPECT_EQ(aralik.dakika, 8 * 600);
  EXPECT_EQ(aralik.fazlaDakika, 300) << "the week ending in January must not count in December";

  const auto ocak = satir(puantaj(i, "2026-01"), "ali");
  EXPECT_EQ(ocak.dakika, 2 * 600);
  EXPECT_EQ(ocak.fazlaDakika, 300)
      << "December's Monday to Wednesday belong to January's first week";
}

TEST(Puantaj, GunKodlariVeSayaclar) {
  Isletme i = isletme();
  ata(i, "2026-03-02", "S");        // Monday
  ata(i, "2026-03-02", "A");        // a second shift that day
  ata(i, "2026-03-03", "G");        // night
  ata(i, "2026-03-07", "S");        // Saturday
  ata(i, "2026-03-08", "A");        // Sunday
  ata(i, "2026-03-20", "S");        // Ramazan Bayramı, 1st day (full holiday)
  ata(i, "2026-03-19", "A");        // its eve: a half-day holiday
  ata(i, "2026-03-10", "silindi");  // shift deleted since
  ata(i, "2026-03-11", "");         // hand-made day off without leave
  ata(i, "2026-03-12", "", "ali", true);
  i.izinler = {
      deneme::izin("ali", "2026-03-12", "2026-03-13", IzinTuru::rapor),
      // Overlaps: the first record wins on the 13th.
      deneme::izin("ali", "2026-03-13", "2026-03-14", IzinTuru::yillik),
      // A shift wins over a leave.
      deneme::izin("ali", "2026-03-02", "2026-03-02", IzinTuru::yillik),
  };

  const auto s = satir(puantaj(i, "2026-03"), "ali");
  const std::map<std::string, std::string> kodlar = {
      {"2026-03-02", "S+A"}, {"2026-03-03", "G"}, {"2026-03-07", "S"},
      {"2026-03-08", "A"},   {"2026-03-12", "R"}, {"2026-03-13", "R"},
      {"2026-03-14", "İ"},   {"2026-03-19", "A"}, {"2026-03-20", "S"},
  };
  EXPECT_EQ(s.gunler, kodlar);
  EXPECT_EQ(s.calisilanGun, 6);
  EXPECT_EQ(s.vardiyaSayisi, 7);
  EXPECT_EQ(s.dakika, 3 * 600 + 3 * 420 + 450);
  EXPECT_EQ(s.geceSayisi, 1);
  EXPECT_EQ(s.geceDakika, 450);
  EXPECT_EQ(s.haftaSonuSayisi, 2);
  EXPECT_EQ(s.tatilSayisi, 2) << "full and half holidays both count";
  EXPECT_EQ(s.tatilDakika, 600 + 420);
  EXPECT_EQ(s.raporGun, 2);
  EXPECT_EQ(s.izinGun, 1);
  EXPECT_EQ(s.fazlaDakika, 0);
}

TEST(Puantaj, IzinTurleriHarfleri) {
  struct Durum {
    IzinTuru tur;
    std::string kod;
    int PuantajSatiri::*sayac;
  };
  const std::vector<Durum> durumlar = {
      {IzinTuru::yillik, "İ", &PuantajSatiri::izinGun},
      {IzinTuru::mazeret, "İ", &PuantajSatiri::izinGun},
      {IzinTuru::diger, "İ", &PuantajSatiri::izinGun},
      {IzinTuru::rapor, "R", &PuantajSatiri::raporGun},
      {IzinTuru::ucretsiz, "Ü", &PuantajSatiri::ucretsizGun},
      {IzinTuru::gelmedi, "D", &PuantajSatiri::gelmediGun},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(std::string(ad(d.tur)));
    Isletme i = isletme();
    i.izinler.push_back(deneme::izin("banu", "2026-02-27", "2026-03-02", d.tur));
    const auto s = satir(puantaj(i, "2026-03"), "banu");
    EXPECT_EQ(s.gunler,
              (std::map<std::string, std::string>{{"2026-03-01", d.kod}, {"2026-03-02", d.kod}}));
    EXPECT_EQ(s.*d.sayac, 2);
    EXPECT_EQ(s.izinGun + s.raporGun + s.ucretsizGun + s.gelmediGun, 2);
  }
}

TEST(Puantaj, AyinPersoneli) {
  Isletme i = isletme();
  const Personel gecenAyGiden = deneme::ayrilan("gitti", "2026-02-27");
  const Personel gorevsizGiden = deneme::ayrilan("gorevsiz", "2026-02-27");
  Personel sonraBaslar = kisi("nisan");
  sonraBaslar.baslangic = "2026-04-01";
  Personel ayIcindeBaslar = kisi("yeni");
  ayIcindeBaslar.baslangic = "2026-03-31";
  i.personel = {gecenAyGiden, kisi("ali"), gorevsizGiden, sonraBaslar, ayIcindeBaslar};
  ata(i, "2026-03-05", "S", "gitti");
  ata(i, "2026-03-06", "", "gorevsiz", true);  // an empty marker does not bring a row

  std::vector<std::string> ids;
  for (const auto& p : ayinPersoneli(i, "2026-03")) ids.push_back(p.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"gitti", "ali", "yeni"}));

  const auto satirlar = puantaj(i, "2026-03");
  ASSERT_EQ(satirlar.size(), 3u);
  EXPECT_EQ(satirlar[0].personel.id, "gitti");
  EXPECT_EQ(satirlar[0].gunler.at("2026-03-05"), "S");
  PuantajSatiri bos;
  bos.personel = i.personel[1];
  EXPECT_EQ(satirlar[1], bos) << "a person without work has an empty row";
}

TEST(Puantaj, TakvimdenBagimsizHaftaSinirlari) {
  // Every Sunday of the month closes one accounted week; a month starting on a Sunday accounts the
  // six days before it too. 2026-03-01 is a Sunday.
  Isletme i = isletme();
  for (const char* g : {"2026-02-23", "2026-02-24", "2026-02-25", "2026-02-26", "2026-02-27"})
    ata(i, g, "S");
  ata(i, "2026-03-01", "S");
  EXPECT_EQ(satir(puantaj(i, "2026-03"), "ali").fazlaDakika, 6 * 600 - 2700);
  EXPECT_EQ(satir(puantaj(i, "2026-02"), "ali").fazlaDakika, 0);
}

}  // namespace
}  // namespace pilta
