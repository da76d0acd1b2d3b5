/*
 * Builds three ready-made businesses with their posts, staff and leaves, and offers them as a list
 * of choices. Each builder settles on a today, has kur make the business from a shift pattern,
 * posts and names, and then adjusts people by their place in the name list. Leaves come last,
 * because izin copies the id a person already has. A given today moves the leaves but not the
 * creation time.
 */
#include "veri/ornek.h"

#include <array>

#include "duzenler.h"

namespace pilta {
namespace {

// Goes through the running day number, so month and year ends carry over: 30 March plus 3 gives 2
// April. A negative gun goes back.
Tarih kaydir(const Tarih& t, int gun) { return gunTarihi(gunNo(t) + gun); }

// Both dates belong to the leave, so equal dates make one day. Only the id ties the leave to the
// person, so p must already have its final one.
Izin izin(const char* id, const Personel& p, IzinTuru tur, const Tarih& bas, const Tarih& son,
          const char* not_ = "") {
  Izin z;
  z.id = id;
  z.personel = p.id;
  z.tur = tur;
  z.baslangic = tarihYaz(bas);
  z.bitis = tarihYaz(son);
  z.not_ = not_;
  return z;
}

// The shift names in ihtiyac have to be ids of the pattern later given to kur: sabah, aksam and
// gece for 3x8, gunduz and gece for 2x12.
Nokta nokta(const char* id, const char* ad, std::set<int> gunler,
            std::initializer_list<std::pair<const char*, int>> ihtiyac, TatilDurumu tatil) {
  Nokta n;
  n.id = id;
  n.ad = ad;
  n.gunler = std::move(gunler);
  for (const auto& [v, k] : ihtiyac) n.ihtiyac.ata(v, k);
  n.tatil = tatil;
  return n;
}

// Weekdays count from 0 for Monday, so 5 and 6 are the weekend.
const std::set<int> herGun{0, 1, 2, 3, 4, 5, 6};

// Generated names: first name (a + 7i) mod 36, family name (3a + 5i) mod 24.
std::vector<std::string> kisiler(int sayi, int a) {
  static const std::array<const char*, 36> adlar{
      "Ali",   "Ayşe",  "Veli",  "Hatice", "Hüseyin", "Emine",  "İbrahim", "Merve", "Murat",
      "Esra",  "Yusuf", "Sevgi", "Kemal",  "Büşra",   "Serkan", "Tuğba",   "Cem",   "Nur",
      "Ömer",  "Gizem", "Erkan", "Seda",   "Kadir",   "Dilek",  "Uğur",    "Pınar", "Volkan",
      "Hande", "Tolga", "Özlem", "Halil",  "Sibel",   "Sinan",  "Melek",   "Onur",  "Aslı"};
  static const std::array<const char*, 24> soyadlar{
      "Yılmaz", "Kaya",    "Demir",  "Şahin",  "Çelik", "Yıldız",  "Yıldırım", "Öztürk",
      "Aydın",  "Özdemir", "Arslan", "Doğan",  "Kılıç", "Aslan",   "Çetin",    "Kara",
      "Koç",    "Kurt",    "Özkan",  "Şimşek", "Polat", "Korkmaz", "Erdoğan",  "Güneş"};
  std::vector<std::string> sonuc;
  // With a = 1 the first person takes entries 1 and 3, the second entries 8 and 8. 7 shares no
  // factor with 36, so first names repeat only after 36 people. The divisors must equal the array
  // sizes.
  for (int i = 0; i < sayi; ++i)
    sonuc.push_back(std::string(adlar[static_cast<std::size_t>((a + 7 * i) % 36)]) + " " +
                    soyadlar[static_cast<std::size_t>((3 * a + 5 * i) % 24)]);
  return sonuc;
}

Isletme kur(const char* ad, IsletmeTuru tur, const char* duzenId, std::vector<Nokta> noktalar,
            const std::vector<std::string>& adlar, std::optional<ZamanDamgasi> simdiZamani) {
  const HazirDuzen& d = hazirDuzen(duzenId);
  return yeniIsletme(ad, d.id, std::move(noktalar), adlar, tur, d.vardiyalar,
                     simdiZamani ? *simdiZamani : simdi());
}

}  // namespace

Isletme ornekIsletme(std::optional<Tarih> bugunTarihi, std::optional<ZamanDamgasi> simdiZamani) {
  const Tarih b = bugunTarihi ? *bugunTarihi : bugun();
  Isletme is =
      kur("Örnek Güvenlik ve Lojistik", IsletmeTuru::guvenlik, "3x8",
          {nokta("kapi", "Ana kapı", herGun, {{"sabah", 2}, {"aksam", 1}, {"gece", 1}},
                 TatilDurumu::acik),
           nokta("depo", "Depo", {0, 1, 2, 3, 4}, {{"sabah", 2}, {"aksam", 1}}, TatilDurumu::acik)},
          {"Ahmet Yılmaz", "Elif Kaya", "Mehmet Demir", "Zeynep Şahin", "Mustafa Çelik",
           "Ayşe Arslan", "Emre Koç", "Fatma Öztürk", "Hasan Aydın", "Gül Kılıç", "Burak Doğan",
           "Selin Yıldız", "Oğuz Erdem", "Derya Aksoy"},
          simdiZamani);
  auto& p = is.personel;
  // Indexes follow the name list above; a name inserted early in it would shift these settings to
  // other people.
  p[1].geceCalisamaz = true;
  p[1].not_ = "Emziriyor";
  p[3].bosGunler = {6};
  p[5].noktalar = {"depo"};
  p[7].noktalar = {"depo"};
  p[7].bosGunler = {5, 6};
  p[11].geceCalisamaz = true;
  p[13].ayrildi = true;
  // Counted from today, z1 covers days 3 to 7, z2 is running and ends tomorrow, and z3 ended ten
  // days ago, so coming, current and past leaves are all present.
  is.izinler = {izin("z1", p[2], IzinTuru::yillik, kaydir(b, 3), kaydir(b, 7)),
                izin("z2", p[6], IzinTuru::rapor, b, kaydir(b, 1), "Grip"),
                izin("z3", p[9], IzinTuru::mazeret, kaydir(b, -12), kaydir(b, -10))};
  return is;
}

Isletme ornekFabrika(std::optional<Tarih> bugunTarihi, std::optional<ZamanDamgasi> simdiZamani) {
  const Tarih b = bugunTarihi ? *bugunTarihi : bugun();
  Nokta hat = nokta("hat", "Üretim hattı", herGun, {{"sabah", 5}, {"aksam", 4}, {"gece", 3}},
                    TatilDurumu::haftaSonu);
  // haftaSonu is optional, so a map has to be put in before the ata calls. The post then needs 5
  // people on a weekend day instead of 12.
  hat.haftaSonu = SiraliHarita<std::string, int>{};
  hat.haftaSonu->ata("sabah", 2);
  hat.haftaSonu->ata("aksam", 2);
  hat.haftaSonu->ata("gece", 1);
  Isletme is = kur("Örnek Fabrika", IsletmeTuru::uretim, "3x8",
                   {hat,
                    nokta("paket", "Paketleme", {0, 1, 2, 3, 4, 5}, {{"sabah", 3}, {"aksam", 2}},
                          TatilDurumu::kapali),
                    nokta("depo", "Depo", {0, 1, 2, 3, 4}, {{"sabah", 2}}, TatilDurumu::kapali)},
                   kisiler(34, 1), simdiZamani);
  auto& p = is.personel;
  for (std::size_t i = 0; i < p.size(); ++i) p[i].sicil = std::to_string(1001 + i);
  p[2].geceCalisamaz = true;
  p[9].geceCalisamaz = true;
  for (std::size_t i = 30; i <= 33; ++i) p[i].noktalar = {"depo", "paket"};
  p[5].tercihVardiya = "sabah";
  p[14].tatilGunu = 6;
  p[20].bosGunler = {2};
  is.izinler = {izin("f1", p[4], IzinTuru::yillik, kaydir(b, 5), kaydir(b, 11)),
                izin("f2", p[17], IzinTuru::rapor, b, kaydir(b, 2))};
  return is;
}

Isletme ornekHuzurevi(std::optional<Tarih> bugunTarihi, std::optional<ZamanDamgasi> simdiZamani) {
  const Tarih b = bugunTarihi ? *bugunTarihi : bugun();
  Isletme is =
      kur("Örnek Huzurevi", IsletmeTuru::saglik, "2x12",
          {nokta("kat1", "1. kat bakım", herGun, {{"gunduz", 2}, {"gece", 1}}, TatilDurumu::acik),
           nokta("kat2", "2. kat bakım", herGun, {{"gunduz", 2}, {"gece", 1}}, TatilDurumu::acik),
           nokta("hemsire", "Hemşirelik", herGun, {{"gunduz", 1}, {"gece", 1}}, TatilDurumu::acik)},
          kisiler(18, 4), simdiZamani);
  auto& p = is.personel;
  // Consent is set for everyone first and taken back for index 11 below; in the other order this
  // loop would overwrite it.
  for (auto& k : p) k.geceOnayi = true;
  for (std::size_t i = 0; i <= 4; ++i) {
    p[i].noktalar = {"hemsire"};
    p[i].not_ = "Hemşire";
  }
  p[11].geceCalisamaz = true;
  p[11].geceOnayi = false;
  p[11].not_ = "Hamile";
  is.izinler = {izin("h1", p[7], IzinTuru::yillik, kaydir(b, 2), kaydir(b, 6))};
  return is;
}

const std::vector<OrnekSecenegi>& ornekSecenekleri() {
  // Built at the first call and kept, while each olustur call makes a new business. The head
  // counts in the texts are typed by hand and have to follow the builders.
  static const std::vector<OrnekSecenegi> liste{
      {"Güvenlik ve lojistik", "Üç vardiya, 8 saat · ana kapı ve depo · 14 kişi",
       [](const Tarih& b) { return ornekIsletme(b); }},
      {"Fabrika", "Üç vardiya · hafta sonu daha az kişi, resmî tatilde kapalı bölümler · 34 kişi",
       [](const Tarih& b) { return ornekFabrika(b); }},
      {"Huzurevi", "İki vardiya, 12 saat · bakım katları ve hemşirelik · 18 kişi",
       [](const Tarih& b) { return ornekHuzurevi(b); }},
  };
  return liste;
}

}  // namespace pilta
