/*
 * Pins down how the business model is read, written, copied and queried, mostly by comparing exact
 * JSON text or single fields against literal values. Reading tests pass a literal through js()
 * into a fromJson and look at what was kept, corrected, dropped or refused. Writing and copying
 * tests start from the object that ornekIsletme() builds, and query tests often build smaller ones
 * by hand. No object is shared between tests: ornekIsletme() returns a new value on each call, so
 * a test may change or delete parts of it freely. The expected texts in the writing tests repeat
 * the sample's values, so a change to the sample has to be made in both places.
 */
#include "isletme.h"

#include <gtest/gtest.h>

#include "hata.h"

namespace pilta {
namespace {

namespace chr = std::chrono;

// The literal must be well-formed JSON. The parse also runs inside the EXPECT_THROW checks further
// down, and those are meant to see the refusal of fromJson, not a syntax error.
Json js(const char* metin) { return Json::parse(metin); }

// Builds the stamp from a calendar day plus offsets in local_time, which carries no time zone, so
// the written text is the same on any machine. damgaOf(2026, 2, 25, 9, 30, 123456) is 2026-02-25
// 09:30:00.123456.
ZamanDamgasi damgaOf(int y, int a, int g, int sa, int dk, long long mikro = 0) {
  return ZamanDamgasi{chr::local_days{chr::year{y} / a / g}} + chr::hours{sa} + chr::minutes{dk} +
         chr::microseconds{mikro};
}

// A small business touching every field that the file may carry.
Isletme ornekIsletme() {
  Isletme is;
  is.id = "isl1";
  is.ad = "Güneş Otel — Çağlayan";
  is.tur = IsletmeTuru::turizm;
  is.duzen = "ikiIkiIki";
  // Start, length and break are minutes, the start counted from midnight. 480 is 08:00; 1320 is
  // 22:00, and with a length of 480 that shift runs past midnight to 06:00.
  is.vardiyalar = {{"s", "Sabah", "S", 480, 480, 30}, {"g", "Gece", "G", 1320, 480, 0}};
  Nokta lobi;
  lobi.id = "n1";
  lobi.ad = "Ana Giriş";
  lobi.gunler = {0, 1, 2, 3, 4};
  lobi.ihtiyac.ata("s", 2);
  lobi.ihtiyac.ata("g", 1);
  // A weekend map that is present but empty differs from none at all: this one is written as
  // "haftaSonu":{}, while kasa leaves it unset and gets no such key.
  lobi.haftaSonu = SiraliHarita<std::string, int>{};
  lobi.tatil = TatilDurumu::kapali;
  lobi.kisa = "AG";
  Nokta kasa;
  kasa.id = "n2";
  kasa.ad = "Kasa";
  kasa.ihtiyac.ata("s", 1);
  is.noktalar = {lobi, kasa};
  Personel ayse;
  ayse.id = "p1";
  ayse.ad = "Ayşe Yılmaz";
  // A person's places keep the order given here, n2 before n1, also in the JSON. The rest days two
  // lines below are a set, so 6 and 2 come out as [2,6].
  ayse.noktalar = {"n2", "n1"};
  ayse.geceCalisamaz = true;
  ayse.bosGunler = {6, 2};
  ayse.not_ = "Öğrenci";
  ayse.tercihVardiya = "s";
  ayse.tatilGunu = 3;
  ayse.sicil = "0042";
  ayse.baslangic = "2026-02-28";
  ayse.haftalikSaat = 30;
  ayse.haftalikGun = 5;
  ayse.telefon = "0555 000 00 00";
  Personel ali;
  ali.id = "p2";
  ali.ad = "Ali";
  ali.geceOnayi = true;
  // The departure date is written only together with this flag, so both are needed for "ayrilis"
  // to appear in the expected text.
  ali.ayrildi = true;
  ali.ayrilis = "2026-03-12";
  is.personel = {ayse, ali};
  is.izinler = {{"i1", "p1", "2026-03-02", "2026-03-04", IzinTuru::yillik, "Düğün"},
                {"i2", "p2", "2026-03-05", "2026-03-05", IzinTuru::rapor, ""}};
  // The second row has neither place nor shift: it is p1's day off, which bosGun() recognises. Its
  // last field is true and is written as "e":true; the first row's false leaves the key out.
  Cizelge mart{"2026-03",
               {{"2026-03-02", "n1", "s", "p2", false}, {"2026-03-03", "", "", "p1", true}},
               damgaOf(2026, 2, 25, 9, 30, 123456)};
  is.cizelgeler.ata("2026-03", mart);
  // March is inserted before February, and p2 before p1 below. These maps keep insertion order, so
  // the written desenSirasi starts with p2.
  is.cizelgeler.ata("2026-02", Cizelge{"2026-02", {}, std::nullopt});
  is.desenSirasi.ata("p2", 0);
  is.desenSirasi.ata("p1", 1);
  is.olusturma = damgaOf(2026, 1, 2, 8, 0, 500);
  is.guncelleme = damgaOf(2026, 3, 1, 17, 45, 250000);
  return is;
}

// ---------------------------------------------------------------------------------------------
// Writing

TEST(IsletmeJson, AnahtarSirasiVeYazilmaKosullari) {
  auto is = ornekIsletme();
  auto j = is.toJson();
  // Collects the keys in the order the object yields them; comparing the whole list catches a
  // moved, missing or extra key at once.
  std::vector<std::string> anahtarlar;
  for (auto& [k, v] : j.items()) anahtarlar.push_back(k);
  EXPECT_EQ(anahtarlar, (std::vector<std::string>{"surum", "id", "ad", "tur", "duzen", "vardiyalar",
                                                  "noktalar", "personel", "izinler", "cizelgeler",
                                                  "desenSirasi", "olusturma", "guncelleme"}));
  EXPECT_EQ(j["surum"], 1);
  EXPECT_EQ(j["tur"], "turizm");
  // The fraction has six digits when microseconds are needed and three when milliseconds are
  // enough: 500 microseconds give .000500, and 250000 give .250.
  EXPECT_EQ(j["olusturma"], "2026-01-02T08:00:00.000500");
  EXPECT_EQ(j["guncelleme"], "2026-03-01T17:45:00.250");

  EXPECT_EQ(j["vardiyalar"][0].dump(),
            R"({"id":"s","ad":"Sabah","kisa":"S","baslangic":480,"sure":480,"mola":30})");
  EXPECT_EQ(
      j["noktalar"][0].dump(),
      R"({"id":"n1","ad":"Ana Giriş","gunler":[0,1,2,3,4],"ihtiyac":{"s":2,"g":1},"haftaSonu":{},)"
      R"("tatil":"kapali","kisa":"AG"})");
  // The open days are written even when they are all seven, whereas the unset weekend map, the
  // default holiday setting and the empty short name leave no key.
  EXPECT_EQ(j["noktalar"][1].dump(),
            R"({"id":"n2","ad":"Kasa","gunler":[0,1,2,3,4,5,6],"ihtiyac":{"s":1}})");
  EXPECT_EQ(
      j["personel"][0].dump(),
      R"({"id":"p1","ad":"Ayşe Yılmaz","noktalar":["n2","n1"],"geceCalisamaz":true,"bosGunler":[2,6],)"
      R"("not":"Öğrenci","tercihVardiya":"s","tatilGunu":3,"sicil":"0042","baslangic":"2026-02-28",)"
      R"("haftalikSaat":30,"haftalikGun":5,"telefon":"0555 000 00 00"})");
  // Flags that are false, empty lists and unset optionals are left out, so Ali's record holds just
  // what differs from a new Personel.
  EXPECT_EQ(j["personel"][1].dump(),
            R"({"id":"p2","ad":"Ali","geceOnayi":true,"ayrildi":true,"ayrilis":"2026-03-12"})");
  EXPECT_EQ(
      j["izinler"][0].dump(),
      R"({"id":"i1","personel":"p1","baslangic":"2026-03-02","bitis":"2026-03-04","tur":"yillik","not":"Düğün"})");
  // An empty note is omitted, unlike the "Düğün" of the first leave.
  EXPECT_EQ(
      j["izinler"][1].dump(),
      R"({"id":"i2","personel":"p2","baslangic":"2026-03-05","bitis":"2026-03-05","tur":"rapor"})");
  EXPECT_EQ(
      j["cizelgeler"]["2026-03"].dump(),
      R"({"ay":"2026-03","atamalar":[{"g":"2026-03-02","n":"n1","v":"s","p":"p2"},)"
      R"({"g":"2026-03-03","n":"","v":"","p":"p1","e":true}],"dagitim":"2026-02-25T09:30:00.123456"})");
  // A month without a distribution stamp has no "dagitim" key, but its empty list of rows is still
  // written.
  EXPECT_EQ(j["cizelgeler"]["2026-02"].dump(), R"({"ay":"2026-02","atamalar":[]})");
  EXPECT_EQ(j["desenSirasi"].dump(), R"({"p2":0,"p1":1})");

  // Passing false leaves out the schedules alone; the rotation order in desenSirasi is not part of
  // them and stays.
  auto cizelgesiz = is.toJson(false);
  EXPECT_FALSE(cizelgesiz.contains("cizelgeler"));
  EXPECT_TRUE(cizelgesiz.contains("desenSirasi"));

  Isletme bos;
  bos.id = "b";
  auto bj = bos.toJson();
  // Empty schedules and an empty rotation order lose their keys, while an empty list of leaves is
  // written as [].
  EXPECT_FALSE(bj.contains("cizelgeler"));
  EXPECT_FALSE(bj.contains("desenSirasi"));
  EXPECT_EQ(bj["izinler"], Json::array());
}

TEST(IsletmeJson, SifirIhtiyacVeAyrilmamisKisininAyrilisiYazilmaz) {
  Nokta n;
  n.id = "n";
  // Needs of zero or less mean the same as no entry and are dropped on writing. A point holding
  // such an entry in memory therefore does not come back from JSON equal to itself.
  n.ihtiyac.ata("s", 0);
  n.ihtiyac.ata("a", -1);
  n.ihtiyac.ata("g", 2);
  EXPECT_EQ(n.toJson()["ihtiyac"].dump(), R"({"g":2})");
  Personel p;
  p.id = "p";
  // ayrildi keeps its default of false here, so the date alone must not reach the file.
  p.ayrilis = "2026-03-01";
  EXPECT_FALSE(p.toJson().contains("ayrilis"));
}

TEST(IsletmeJson, YazOkuYazAyniBaytlar) {
  auto is = ornekIsletme();
  auto yazi = is.jsonYazisi();
  // Non-ASCII letters are written as they are.
  EXPECT_NE(yazi.find("Güneş Otel — Çağlayan"), std::string::npos);
  // The C++ literal is a backslash followed by u, the start of a JSON escape; finding none shows
  // that no letter was escaped.
  EXPECT_EQ(yazi.find("\\u"), std::string::npos);
  auto okunan = Isletme::jsonYazisindan(yazi);
  // Equal objects alone would not reveal a change in key order or number format, so the text
  // written again is compared byte by byte as well.
  EXPECT_EQ(okunan, is);
  EXPECT_EQ(okunan.jsonYazisi(), yazi);
  EXPECT_EQ(is.kopya(), is);
  EXPECT_EQ(Isletme::jsonYazisindan(is.jsonYazisi(false)).cizelgeler.size(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Reading

TEST(IsletmeJson, VardiyaSinirlariDuzeltilir) {
  struct {
    const char* json;
    int baslangic, sure, mola;
  } durumlar[] = {
      {R"({"id":"v","baslangic":-60,"sure":2000,"mola":5000})", 1380, 1440, 1439},
      {R"({"id":"v","baslangic":1500,"sure":0,"mola":-5})", 60, 1, 0},
      {R"({"id":"v"})", 480, 480, 0},
      {R"({"id":"v","baslangic":null,"sure":null,"mola":null})", 480, 480, 0},
      {R"({"id":"v","baslangic":90.9,"sure":450.5,"mola":-0.5})", 90, 450, 0},
  };
  // The start wraps around the day: -60 becomes 1380 and 1500 becomes 60. The length is held
  // within 1 to 1440, so 2000 gives 1440 and 0 gives 1. A break of 5000 comes down to 1439, one
  // minute less than its shift, and a negative one becomes 0. Missing and null values both take
  // 480, 480 and 0, and fractions are cut off, so 90.9 reads as 90.
  for (const auto& d : durumlar) {
    auto v = Vardiya::fromJson(js(d.json));
    EXPECT_EQ(v.baslangic, d.baslangic) << d.json;
    EXPECT_EQ(v.sure, d.sure) << d.json;
    EXPECT_EQ(v.mola, d.mola) << d.json;
  }
  // Numbers far outside any int still give a valid shift.
  auto v = Vardiya::fromJson(
      js(R"({"id":"v","baslangic":1e30,"sure":-1e30,"mola":18446744073709551615})"));
  // For the start only the range is checked, not which minute such a huge number lands on. The
  // length falls to its minimum of 1, and a break of 0 stays below it.
  EXPECT_GE(v.baslangic, 0);
  EXPECT_LT(v.baslangic, 1440);
  EXPECT_EQ(v.sure, 1);
  EXPECT_EQ(v.mola, 0);
}

TEST(IsletmeJson, NoktaOkuma) {
  // A missing list, or a text in its place, means all seven days, but an empty array is taken
  // literally as no day. Inside an array, entries outside 0 to 6 and texts are skipped, and 2.9 is
  // cut to 2.
  EXPECT_EQ(Nokta::fromJson(js(R"({"id":"n"})")).gunler, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Nokta::fromJson(js(R"({"id":"n","gunler":"her"})")).gunler.size(), 7u);
  EXPECT_TRUE(Nokta::fromJson(js(R"({"id":"n","gunler":[]})")).gunler.empty());
  EXPECT_EQ(Nokta::fromJson(js(R"({"id":"n","gunler":[7,-1,2.9,"3"]})")).gunler,
            (std::set<int>{2}));

  auto n =
      Nokta::fromJson(js(R"({"id":"n","ihtiyac":{"s":0,"a":-1,"g":2.7,"x":"3"},"haftaSonu":{}})"));
  // Only "g" survives: 0 and -1 are no need, the text "3" is not converted, and 2.7 is cut to 2.
  EXPECT_EQ(n.ihtiyac.size(), 1u);
  EXPECT_EQ(n.kisi("g"), 2);
  // ASSERT rather than EXPECT, because the next line dereferences the optional.
  ASSERT_TRUE(n.haftaSonu);
  EXPECT_TRUE(n.haftaSonu->empty());
  EXPECT_EQ(Nokta::fromJson(n.toJson()), n);

  // A weekend value of the wrong type reads as absent. An array for "ihtiyac" is treated more
  // strictly and makes the read fail, as BozukKayitTumOkumayiDurdurur shows.
  auto hs = Nokta::fromJson(js(R"({"id":"n","ihtiyac":{"s":1},"haftaSonu":[1]})"));
  EXPECT_FALSE(hs.haftaSonu);
  EXPECT_EQ(Nokta::fromJson(hs.toJson()), hs);

  EXPECT_EQ(Nokta::fromJson(js(R"({"id":"n","tatil":"haftaSonu"})")).tatil, TatilDurumu::haftaSonu);
  // The stored key has to match exactly; a display text such as "Kapalı" is unknown and falls back
  // to acik.
  EXPECT_EQ(Nokta::fromJson(js(R"({"id":"n","tatil":"Kapalı"})")).tatil, TatilDurumu::acik);
}

TEST(IsletmeJson, PersonelOkuma) {
  auto p = Personel::fromJson(
      js(R"({"id":"p","ayrildi":false,"ayrilis":"2026-03-01","baslangic":"2026-02-30",
      "haftalikSaat":46,"haftalikGun":6.5,"tatilGunu":"2","geceCalisamaz":1,"geceOnayi":"true",
      "bosGunler":[1,1,9,"x",0.2],"noktalar":["a",5,"a"]})"));
  // Many wrong values are dropped here without failing the read. 30 February is no real day, and
  // 46 hours is above the limit and becomes absent instead of being cut to 45. 6.5 days become 6.
  // The flags need a JSON true, so 1 and "true" leave them false. The rest days keep 1 once and
  // 0.2 as 0, and the places turn 5 into "5", drop the repeated "a" and keep their order.
  EXPECT_FALSE(p.ayrildi);
  // The date in the input is valid; it is dropped because ayrildi is false.
  EXPECT_FALSE(p.ayrilis);
  EXPECT_FALSE(p.toJson().contains("ayrilis"));
  EXPECT_FALSE(p.baslangic);
  EXPECT_FALSE(p.haftalikSaat);
  EXPECT_EQ(p.haftalikGun, 6);
  EXPECT_FALSE(p.tatilGunu);
  EXPECT_FALSE(p.geceCalisamaz);
  EXPECT_FALSE(p.geceOnayi);
  EXPECT_EQ(p.bosGunler, (std::set<int>{0, 1}));
  EXPECT_EQ(p.noktalar, (std::vector<std::string>{"a", "5"}));

  struct {
    const char* json;
    std::optional<int> saat;
  } saatler[] = {{R"({"id":"p","haftalikSaat":0})", std::nullopt},
                 {R"({"id":"p","haftalikSaat":45.9})", 45},
                 {R"({"id":"p","haftalikSaat":1})", 1},
                 {R"({"id":"p","haftalikSaat":"40"})", std::nullopt}};
  // 45.9 is cut to 45 and accepted, 1 is the lowest value shown to pass, and 0 reads as not set. A
  // number written as text is not converted.
  for (const auto& d : saatler)
    EXPECT_EQ(Personel::fromJson(js(d.json)).haftalikSaat, d.saat) << d.json;

  auto ayrilan = Personel::fromJson(js(R"({"id":"p","ayrildi":true,"ayrilis":"2026-03-01"})"));
  EXPECT_EQ(ayrilan.ayrilis, "2026-03-01");
}

TEST(IsletmeJson, IzinOkuma) {
  // A leave without an end takes its start as the end and so lasts one day. With neither given,
  // the end stays an empty string.
  auto i = Izin::fromJson(js(R"({"id":"i","personel":"p","baslangic":"2026-03-02"})"));
  EXPECT_EQ(i.bitis, "2026-03-02");
  EXPECT_EQ(i.gunSayisi(), 1);
  EXPECT_EQ(i.tur, IzinTuru::diger);
  EXPECT_EQ(Izin::fromJson(js(R"({"id":"i","tur":"yıllık"})")).tur, IzinTuru::diger);
  EXPECT_EQ(Izin::fromJson(js(R"({"id":"i","tur":"gelmedi"})")).tur, IzinTuru::gelmedi);
  EXPECT_EQ(Izin::fromJson(js(R"({"id":"i"})")).bitis, "");
}

TEST(IsletmeJson, IsletmeVarsayilanlari) {
  // Taken before reading, so that a stamp not earlier than this shows the fallback to the current
  // time. An exact value could not be expected, since the clock moves on.
  auto once = simdi();
  auto is = Isletme::fromJson(js(R"({"id":"x","olusturma":"dün","desenSirasi":{"a":2.5,"b":"1"},
      "cizelgeler":{"2026-03":{"ay":"2026-03","dagitim":"bozuk"}}})"));
  EXPECT_EQ(is.ad, "");
  EXPECT_EQ(is.tur, IsletmeTuru::diger);
  EXPECT_EQ(is.duzen, "ozel");
  EXPECT_TRUE(is.vardiyalar.empty());
  // The text "dün" is no time and falls back, whereas a number in the same field makes the read
  // fail, as {"id":"x","olusturma":5} does in the next test.
  EXPECT_GE(is.olusturma, once);
  EXPECT_GE(is.guncelleme, once);
  EXPECT_EQ(is.desenSirasi.size(), 1u);
  EXPECT_EQ(is.desenSirasi.at("a"), 2);
  // Checked first because the next lines use at(). An unreadable distribution stamp reads as
  // absent and missing rows as an empty list, without losing the month.
  ASSERT_TRUE(is.cizelgeler.bul("2026-03"));
  EXPECT_FALSE(is.cizelgeler.at("2026-03").dagitim);
  EXPECT_TRUE(is.cizelgeler.at("2026-03").atamalar.empty());
}

TEST(IsletmeJson, BozukKayitTumOkumayiDurdurur) {
  const char* bozuklar[] = {
      R"([])",
      R"({"ad":"id yok"})",
      R"({"id":5})",
      R"({"id":"x","personel":[{"id":"p"},3]})",
      R"({"id":"x","vardiyalar":[{"id":"v","ad":5}]})",
      R"({"id":"x","personel":[{"id":"p","noktalar":"n1"}]})",
      R"({"id":"x","personel":[{"id":"p","tercihVardiya":3}]})",
      R"({"id":"x","personel":[{"id":"p","ayrildi":true,"ayrilis":20260301}]})",
      R"({"id":"x","noktalar":[{"id":"n","ihtiyac":[1]}]})",
      R"({"id":"x","noktalar":[{"ad":"id yok"}]})",
      R"({"id":"x","izinler":[{"id":"i","bitis":5}]})",
      R"({"id":"x","vardiyalar":{}})",
      R"({"id":"x","vardiyalar":[{"id":"v","sure":"8"}]})",
      R"({"id":"x","cizelgeler":{"2026-03":[]}})",
      R"({"id":"x","cizelgeler":{"2026-03":{"atamalar":[]}}})",
      R"({"id":"x","cizelgeler":{"2026-03":{"ay":"2026-03","atamalar":[{"g":"2026-03-01","n":"a","v":"b"}]}}})",
      R"({"id":"x","cizelgeler":{"2026-03":{"ay":"2026-03","atamalar":[5]}}})",
      R"({"id":"x","olusturma":5})",
      R"({"id":"x","tur":1})",
  };
  // One bad record at any depth refuses the whole business, so a caller never gets one with people
  // or shifts silently missing. The second person in {"id":"x","personel":[{"id":"p"},3]} is
  // enough, although the first is valid. Compare "sure":"8", which throws, with a null length,
  // which takes the default.
  for (const char* b : bozuklar) EXPECT_THROW(Isletme::fromJson(js(b)), Hata) << b;

  // The person's fixed rest day is tested, not required: a text there is dropped, not fatal.
  auto is = Isletme::fromJson(js(R"({"id":"x","personel":[{"id":"p","tatilGunu":"Pazar"}]})"));
  EXPECT_FALSE(is.personel.at(0).tatilGunu);

  // Broken syntax also arrives as Hata, so callers of jsonYazisindan have one exception type to
  // handle for both text and content.
  EXPECT_THROW(Isletme::jsonYazisindan("{\"id\":"), Hata);
  EXPECT_THROW(Isletme::jsonYazisindan(""), Hata);
}

TEST(IsletmeJson, Etiketler) {
  EXPECT_EQ(etiket(IsletmeTuru::saglik), "Sağlık (hastane, huzurevi)");
  EXPECT_EQ(etiket(IzinTuru::gelmedi), "Habersiz gelmedi");
  EXPECT_EQ(etiket(TatilDurumu::haftaSonu), "Hafta sonu gibi");
  // The stored key and its decoder must be inverses for the listed values; otherwise a saved file
  // would silently come back with the fallback value.
  for (auto t : tumIsletmeTurleri) EXPECT_EQ(isletmeTuruCoz(std::string(ad(t))), t);
  for (auto t : tumIzinTurleri) EXPECT_EQ(izinTuruCoz(std::string(ad(t))), t);
  for (auto t : tumTatilDurumlari) EXPECT_EQ(tatilDurumuCoz(std::string(ad(t))), t);
  // An absent or unmatched key decodes to diger instead of throwing, and the match is
  // case-sensitive.
  EXPECT_EQ(isletmeTuruCoz(std::nullopt), IsletmeTuru::diger);
  EXPECT_EQ(isletmeTuruCoz("Uretim"), IsletmeTuru::diger);
  EXPECT_TRUE(istisna(IsletmeTuru::guvenlik));
  EXPECT_FALSE(istisna(IsletmeTuru::uretim));
}

// ---------------------------------------------------------------------------------------------
// Copies

TEST(IsletmeKopya, YeniKimlikleVeYukle) {
  auto is = ornekIsletme();
  auto yeni = is.yeniKimlikle("Yeni Ad");
  EXPECT_NE(yeni.id, is.id);
  EXPECT_FALSE(yeni.id.empty());
  EXPECT_EQ(yeni.ad, "Yeni Ad");
  // With id and name set back, equality shows that everything else the comparison covers was
  // carried over unchanged.
  yeni.id = is.id;
  yeni.ad = is.ad;
  EXPECT_EQ(yeni, is);

  // A copy normalises like a file read and shares nothing with its source.
  auto ham = ornekIsletme();
  // Three values that a read would correct or drop: the start wraps to 1380, the zero need
  // disappears and 30 February becomes absent. A copy of such an object is therefore not equal to
  // its source.
  ham.vardiyalar[0].baslangic = -60;
  ham.noktalar[1].ihtiyac.ata("g", 0);
  ham.personel[1].baslangic = "2026-02-30";
  auto kopya = ham.kopya();
  EXPECT_EQ(kopya.vardiyalar[0].baslangic, 1380);
  EXPECT_FALSE(kopya.noktalar[1].ihtiyac.contains("g"));
  EXPECT_FALSE(kopya.personel[1].baslangic);
  kopya.personel[0].ad = "Başka";
  EXPECT_EQ(ham.personel[0].ad, "Ayşe Yılmaz");

  Isletme hedef;
  hedef.id = "kendi";
  // Loading replaces the content but keeps the target's own id, so the ids have to be aligned
  // before the comparison below.
  hedef.yukle(is);
  EXPECT_EQ(hedef.id, "kendi");
  hedef.id = is.id;
  EXPECT_EQ(hedef, is);
  // Source and target are the same object here; loading must not clear fields before it has read
  // them.
  hedef.yukle(hedef);
  EXPECT_EQ(hedef, is);
}

// ---------------------------------------------------------------------------------------------
// Staffing queries

Personel kisiOf(const char* id, std::optional<std::string> baslangic, bool ayrildi,
                std::optional<std::string> ayrilis) {
  Personel p;
  p.id = id;
  p.baslangic = std::move(baslangic);
  p.ayrildi = ayrildi;
  p.ayrilis = std::move(ayrilis);
  return p;
}

// Turns the returned pointers into ids, so that a query result can be compared by value, including
// its order.
std::vector<std::string> idler(const std::vector<const Personel*>& v) {
  std::vector<std::string> s;
  for (auto* p : v) s.push_back(p->id);
  return s;
}

TEST(Sorgular, CalisanlarVeGunler) {
  Isletme is;
  is.personel = {
      kisiOf("basliyor", "2026-02-28", false, {}), kisiOf("subat1", {}, true, "2026-02-01"),
      kisiOf("ocak31", {}, true, "2026-01-31"),    kisiOf("gunsuz", {}, true, {}),
      kisiOf("mart", "2026-03-01", false, {}),     kisiOf("hep", {}, false, {})};
  // The month query keeps people whose employment touches at least one day of it. "basliyor"
  // starts on the last day and "subat1" leaves on the first, so both count; "ocak31" misses it by
  // one day, and "gunsuz" has left without a date and is not counted.
  EXPECT_EQ(idler(is.calisanlar("2026-02")),
            (std::vector<std::string>{"basliyor", "subat1", "hep"}));
  // The day query removes those already gone but keeps later starters: "mart" is listed a month
  // before its start. The last working day still counts, so "subat1" drops out only on 2 February.
  EXPECT_EQ(idler(is.calisanPersonel("2026-02-01")),
            (std::vector<std::string>{"basliyor", "subat1", "mart", "hep"}));
  EXPECT_EQ(idler(is.calisanPersonel("2026-02-02")),
            (std::vector<std::string>{"basliyor", "mart", "hep"}));
  // Without a date, the flag decides: whoever is marked as having left is out, whatever the day of
  // departure.
  EXPECT_EQ(idler(is.aktifPersonel()), (std::vector<std::string>{"basliyor", "mart", "hep"}));

  struct {
    const char* kisi;
    const char* gun;
    bool baslamadan, calisir, ayrilacak, sonra;
  } durumlar[] = {
      {"basliyor", "2026-02-27", true, false, false, false},
      {"basliyor", "2026-02-28", false, true, false, false},
      {"subat1", "2026-02-01", false, true, true, false},
      {"subat1", "2026-02-02", false, false, false, true},
      {"gunsuz", "2026-01-01", false, false, false, false},
      {"hep", "2030-01-01", false, true, false, false},
  };
  // On the last working day calisir and ayrilacak are both true; one day later only
  // ayrildiktanSonra is. "gunsuz" gives false for all four, since there is no date that a day
  // could come after.
  for (const auto& d : durumlar) {
    auto* p = is.kisi(d.kisi);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->baslamadan(d.gun), d.baslamadan) << d.kisi << d.gun;
    EXPECT_EQ(p->calisir(d.gun), d.calisir) << d.kisi << d.gun;
    EXPECT_EQ(p->ayrilacak(d.gun), d.ayrilacak) << d.kisi << d.gun;
    EXPECT_EQ(p->ayrildiktanSonra(d.gun), d.sonra) << d.kisi << d.gun;
  }
  EXPECT_EQ(is.kisi("yok"), nullptr);
}

TEST(Sorgular, AyrilisNotu) {
  struct {
    bool ayrildi;
    std::optional<std::string> ayrilis;
    std::optional<std::string> not_;
  } durumlar[] = {
      {false, "2026-03-12", std::nullopt},    {true, "2026-03-12", "son gün 12 Mart"},
      {true, "2026-03-01", "son gün 1 Mart"}, {true, "2026-04-01", std::nullopt},
      {true, "2026-02-28", "ayrıldı"},        {true, "2026-03-40", "ayrıldı"},
      {true, std::nullopt, "ayrıldı"},
  };
  // The note depends on where the departure lies relative to the month: inside it the last day is
  // named, without a leading zero; after it there is no note; before it the note is just
  // "ayrıldı". 2026-03-40 has the right month but is no real day, so it gets the plain note too.
  for (const auto& d : durumlar)
    EXPECT_EQ(kisiOf("p", {}, d.ayrildi, d.ayrilis).ayrilisNotu("2026-03"), d.not_)
        << d.ayrilis.value_or("-");
}

TEST(Sorgular, IzinliIlkKayit) {
  Isletme is;
  is.izinler = {{"a", "p1", "2026-03-02", "2026-03-04", IzinTuru::yillik, ""},
                {"b", "p1", "2026-03-04", "2026-03-06", IzinTuru::rapor, ""},
                {"c", "p2", "2026-03-01", "2026-03-31", IzinTuru::diger, ""}};
  EXPECT_EQ(is.izinli("p1", "2026-03-01"), nullptr);
  EXPECT_EQ(is.izinli("p1", "2026-03-02")->id, "a");
  // Both "a" and "b" cover 4 March; the record that comes first in the list wins.
  EXPECT_EQ(is.izinli("p1", "2026-03-04")->id, "a");
  EXPECT_EQ(is.izinli("p1", "2026-03-06")->id, "b");
  EXPECT_EQ(is.izinli("p1", "2026-03-07"), nullptr);
  EXPECT_EQ(is.izinler[0].gunSayisi(), 3);
  // Both ends count: 30 and 31 March plus 1 and 2 April make 4. A span that ends before it starts,
  // or has an unreadable date, gives 0 instead of an error.
  EXPECT_EQ((Izin{"x", "p", "2026-03-30", "2026-04-02", IzinTuru::diger, ""}).gunSayisi(), 4);
  EXPECT_EQ((Izin{"x", "p", "2026-03-05", "2026-03-04", IzinTuru::diger, ""}).gunSayisi(), 0);
  EXPECT_EQ((Izin{"x", "p", "bozuk", "2026-03-04", IzinTuru::diger, ""}).gunSayisi(), 0);
}

TEST(Sorgular, Gereken) {
  Nokta hs;  // Monday to Friday, closed on full-day holidays
  hs.gunler = {0, 1, 2, 3, 4};
  hs.ihtiyac.ata("s", 2);
  hs.tatil = TatilDurumu::kapali;
  Nokta bosHaftaSonu;  // weekend map present but empty, holidays as weekend
  bosHaftaSonu.ihtiyac.ata("s", 3);
  bosHaftaSonu.haftaSonu = SiraliHarita<std::string, int>{};
  bosHaftaSonu.tatil = TatilDurumu::haftaSonu;
  Nokta acik;
  acik.ihtiyac.ata("s", 2);
  acik.haftaSonu = SiraliHarita<std::string, int>{};
  // A weekend map that is present replaces the weekday needs on weekends and is not added to them,
  // so Sunday 22 March needs 1, not 3.
  acik.haftaSonu->ata("s", 1);

  struct {
    const Nokta* nokta;
    Tarih gun;
    int kisi;
  } durumlar[] = {
      {&hs, {2026, 3, 18}, 2},   // ordinary Wednesday
      {&hs, {2026, 3, 21}, 0},   // Saturday: not an open day
      {&hs, {2026, 10, 28}, 2},  // half-day eve, Wednesday
      {&hs, {2026, 10, 29}, 0},  // full-day holiday, Thursday
      {&bosHaftaSonu, {2026, 3, 18}, 3},
      {&bosHaftaSonu, {2026, 3, 21}, 0},
      {&bosHaftaSonu, {2026, 10, 29}, 0},
      {&acik, {2026, 10, 29}, 2},  // open on holidays as on any weekday
      {&acik, {2026, 3, 22}, 1},
  };
  // On 29 October, a Thursday, bosHaftaSonu consults its weekend map, finds it empty and needs 0
  // instead of its usual 3. acik keeps the default holiday setting and still needs 2.
  for (const auto& d : durumlar) EXPECT_EQ(d.nokta->gereken("s", d.gun), d.kisi) << tarihYaz(d.gun);
  EXPECT_EQ(hs.gereken("g", {2026, 3, 18}), 0);
  EXPECT_FALSE(hs.acik({2026, 10, 29}));
  EXPECT_TRUE(hs.acik({2026, 10, 28}));
  EXPECT_TRUE(Nokta::tamGunTatil({2026, 10, 29}));
  EXPECT_FALSE(Nokta::tamGunTatil({2026, 10, 28}));
  EXPECT_TRUE(bosHaftaSonu.vardiyaVar("s"));
  EXPECT_FALSE(bosHaftaSonu.vardiyaVar("g"));
}

TEST(Sorgular, IhtiyacVeGunlerYazisi) {
  std::vector<Vardiya> v = {{"s", "Sabah", "S", 480, 480, 0},
                            {"a", "Akşam", "A", 960, 480, 0},
                            {"g", "Gece", "G", 0, 480, 0}};
  Nokta n;
  n.ihtiyac.ata("s", 2);
  n.ihtiyac.ata("a", 1);
  // The order follows the list of shifts passed in, and the letters are their short names, not
  // their ids.
  EXPECT_EQ(n.ihtiyacYazisi(v), "S 2 · A 1");
  n.haftaSonu = SiraliHarita<std::string, int>{};
  n.haftaSonu->ata("s", 1);
  EXPECT_EQ(n.ihtiyacYazisi(v), "S 2 · A 1 (hafta sonu S 1)");
  // clear() empties the map but leaves it present, which reads as no staff at weekends and gives
  // "(hafta sonu yok)", not the plain text of an unset map.
  n.haftaSonu->clear();
  EXPECT_EQ(n.ihtiyacYazisi(v), "S 2 · A 1 (hafta sonu yok)");
  n.ihtiyac.clear();
  EXPECT_EQ(n.ihtiyacYazisi(v), "");
  n.haftaSonu->ata("g", 4);
  EXPECT_EQ(n.ihtiyacYazisi(v), "yalnızca hafta sonu: G 4");

  EXPECT_EQ(n.gunlerYazisi(), "her gün");
  n.gunler = {4, 0, 2};
  n.tatil = TatilDurumu::kapali;
  EXPECT_EQ(n.gunlerYazisi(), "Pzt, Çar, Cum; resmî tatillerde kapalı");
  n.gunler.clear();
  n.tatil = TatilDurumu::haftaSonu;
  EXPECT_EQ(n.gunlerYazisi(), "; resmî tatillerde hafta sonu gibi");
}

TEST(Sorgular, Silmeler) {
  auto is = ornekIsletme();
  // n1 is p2's only place. Deleting it leaves an empty list, and an empty list means no
  // restriction, so p2 can then work at n2.
  is.personel[1].noktalar = {"n1"};
  is.noktaSil("n1");
  EXPECT_EQ(is.nokta("n1"), nullptr);
  EXPECT_EQ(is.personel[0].noktalar, (std::vector<std::string>{"n2"}));
  EXPECT_TRUE(is.personel[1].noktalar.empty());
  EXPECT_TRUE(is.personel[1].noktadaCalisir("n2"));
  // The row at n1 goes with the point; p1's day off names no point and stays.
  ASSERT_EQ(is.cizelgeler.at("2026-03").atamalar.size(), 1u);
  EXPECT_TRUE(is.cizelgeler.at("2026-03").atamalar[0].bosGun());

  is = ornekIsletme();
  is.vardiyaSil("s");
  EXPECT_EQ(is.vardiya("s"), nullptr);
  EXPECT_EQ(is.noktalar[0].kisi("s"), 0);
  EXPECT_EQ(is.noktalar[0].kisi("g"), 1);
  EXPECT_TRUE(is.noktalar[1].ihtiyac.empty());
  EXPECT_EQ(is.personel[0].tercihVardiya, "s");
  EXPECT_EQ(is.cizelgeler.at("2026-03").atamalar.size(), 1u);
  // The only row with a shift is gone; the remaining day off is not enough for the month to count
  // as distributed.
  EXPECT_FALSE(ayDagitildi(is, "2026-03"));

  is = ornekIsletme();
  // Deleting a person also removes their leaves, their place in the rotation and their rows, so no
  // id of theirs is left in those lists.
  is.kisiSil("p1");
  EXPECT_EQ(is.kisi("p1"), nullptr);
  EXPECT_EQ(is.izinler.size(), 1u);
  EXPECT_FALSE(is.desenSirasi.contains("p1"));
  EXPECT_EQ(is.cizelgeler.at("2026-03").atamalar.size(), 1u);
  EXPECT_EQ(is.cizelgeler.at("2026-03").atamalar[0].p, "p2");
}

TEST(Sorgular, AyDagitildiVeKisininGunu) {
  auto is = ornekIsletme();
  EXPECT_TRUE(ayDagitildi(is, "2026-03"));
  EXPECT_FALSE(ayDagitildi(is, "2026-02"));
  EXPECT_FALSE(ayDagitildi(is, "2026-04"));
  auto& mart = is.cizelgeler.at("2026-03");
  // Added before the query, since kisininGunu returns pointers and a later insertion could move
  // the rows they point to. With this row p2 has two on the same day, returned in the order they
  // are stored.
  mart.atamalar.push_back({"2026-03-02", "n2", "g", "p2", true});
  auto gun = mart.kisininGunu("p2", "2026-03-02");
  ASSERT_EQ(gun.size(), 2u);
  EXPECT_EQ(gun[0]->n, "n1");
  EXPECT_EQ(gun[1]->n, "n2");
  EXPECT_TRUE(mart.kisininGunu("p1", "2026-03-02").empty());
}

// ---------------------------------------------------------------------------------------------
// Short names

TEST(KisaAdlar, NoktaKisaltmasi) {
  struct {
    const char* ad;
    const char* kisa;
  } durumlar[] = {{"", "?"},
                  {"   ", "?"},
                  {"ilk", "İl"},
                  {"ışık alanı", "IA"},
                  {"Kasa", "Ka"},
                  {"Ana Giriş", "AG"},
                  {"a", "A"},
                  {"  depo  ", "De"},
                  {"çay ocağı arka", "ÇO"}};
  // Blank names give "?". A single word gives its first two letters, and longer names the initials
  // of the first two words, so the third in "çay ocağı arka" is ignored. Capitals follow Turkish
  // rules: "ilk" becomes "İl" and "ışık alanı" becomes "IA".
  for (const auto& d : durumlar) EXPECT_EQ(noktaKisaltmasi(d.ad), d.kisa) << d.ad;
}

// An empty kisa, the default, asks noktaKisalari to derive a short name from ad.
Nokta noktaOf(const char* id, const char* ad, const char* kisa = "") {
  Nokta n;
  n.id = id;
  n.ad = ad;
  n.kisa = kisa;
  return n;
}

TEST(KisaAdlar, NoktaKisalari) {
  struct {
    std::vector<Nokta> noktalar;
    std::vector<std::string> kisalar;
  } durumlar[] = {
      {{noktaOf("1", "A", "K"), noktaOf("2", "B", "k "), noktaOf("3", "Kasa")}, {"K", "k2", "Ka"}},
      {{noktaOf("1", "A", "Ka"), noktaOf("2", "Kasa")}, {"Ka", "Kas"}},
      {{noktaOf("1", "A", "Ka"), noktaOf("2", "B", "Kas"), noktaOf("3", "Kasa")},
       {"Ka", "Kas", "Ka2"}},
      {{noktaOf("1", "Ana Giriş"), noktaOf("2", "Arka Giriş"), noktaOf("3", "Ana Giriş")},
       {"AG", "ArG", "AnG"}},
      {{noktaOf("1", "Ana Giriş Kapısı"), noktaOf("2", "Ana Giriş"), noktaOf("3", "Ana Giriş"),
        noktaOf("4", "Ana Giriş")},
       {"AG", "AnG", "AGi", "AG2"}},
      {{noktaOf("1", ""), noktaOf("2", " ")}, {"?", "?2"}},
      // Case does not matter when comparing: a derived "ka" would clash with "KA".
      {{noktaOf("1", "Kasa"), noktaOf("2", "X", "KA")}, {"Kas", "KA"}},
  };
  // Short names set by hand are reserved before any is derived, which is why "Kasa" in the last
  // case yields to a later "KA". A clash first lengthens the name, then adds a number: after "AG",
  // further points called "Ana Giriş" get "AnG", "AGi" and then "AG2". A clash between two set
  // names is numbered at once, so "k " is trimmed and becomes "k2".
  for (const auto& d : durumlar) {
    Isletme is;
    is.noktalar = d.noktalar;
    auto k = is.noktaKisalari();
    ASSERT_EQ(k.size(), d.kisalar.size());
    std::size_t i = 0;
    for (const auto& [id, kisa] : k) {
      // The result follows the order of noktalar, so one index serves for both the id and the
      // expected name.
      EXPECT_EQ(id, d.noktalar[i].id);
      EXPECT_EQ(kisa, d.kisalar[i]) << "nokta " << id;
      ++i;
    }
  }
}

}  // namespace
}  // namespace pilta

namespace pilta {
namespace {

// The dated marks of protected workers and the rotation setting: written only when set, read
// back equal, and a broken span (one end, end before start, a bad day) reads as absent.
TEST(KorunanCalisan, TarihliIsaretlerYazilirOkunur) {
  Personel p;
  p.id = "p";
  p.ad = "A";
  EXPECT_FALSE(p.toJson().contains("gebelik"));
  EXPECT_FALSE(p.toJson().contains("emzirme"));
  p.gebelik = TarihAraligi{"2026-01-01", "2026-08-31"};
  p.emzirme = TarihAraligi{"2026-09-01", "2027-08-31"};
  const Json j = p.toJson();
  EXPECT_EQ(j.at("gebelik").dump(), R"({"baslangic":"2026-01-01","bitis":"2026-08-31"})");
  EXPECT_EQ(Personel::fromJson(j), p);
  for (const char* bozuk :
       {R"({"baslangic":"2026-01-01"})", R"({"baslangic":"2026-05-01","bitis":"2026-04-30"})",
        R"({"baslangic":"2026-02-30","bitis":"2026-04-30"})", R"("2026-01-01")"}) {
    // A new copy for each round, so that only one span is broken at a time; emzirme must survive
    // next to it.
    Json k = j;
    k["gebelik"] = Json::parse(bozuk);
    EXPECT_FALSE(Personel::fromJson(k).gebelik) << bozuk;
    EXPECT_TRUE(Personel::fromJson(k).emzirme) << bozuk;
  }
  Isletme is;
  // Reading refuses a business without an id, so the round trip below needs one.
  is.id = "i";
  EXPECT_FALSE(is.toJson().contains("geceDonemiIkiHafta"));
  is.geceDonemiIkiHafta = true;
  EXPECT_TRUE(Isletme::fromJson(is.toJson()).geceDonemiIkiHafta);
}

}  // namespace
}  // namespace pilta
