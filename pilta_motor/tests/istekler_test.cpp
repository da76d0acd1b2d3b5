/*
 * Turns small JSON businesses and pasted text into requests, then checks what is kept, what is
 * noted and how each request is judged against a month. The parsing tests splice a request list
 * into one fixed business, load it with jsonYazisindan and compare the surviving records and the
 * notes gathered through the out-pointer. Later tests delete records or add work with ata before
 * asking istekDurumlari for the outcome. Expected texts are compared literally, so a change of
 * wording, line numbering or list order breaks them.
 */
#include "istekler.h"

#include <gtest/gtest.h>

#include "hata.h"
#include "isletme.h"
#include "ortak_isletmeler.h"

namespace pilta {
namespace {

using namespace deneme;

// Two shifts, two posts, two people; the requests list is spliced in.
std::string dosya(const std::string& istekler) {
  // The argument is raw JSON pasted in as the value of "istekler", so it may be a list, null or a
  // wrong type. An empty argument leaves the key out altogether, which is a different input from
  // "[]". Post A needs both shifts and B needs S alone; the tests below rely on these ids and
  // names.
  return R"({"id":"x","vardiyalar":[{"id":"S","ad":"Sabah"},{"id":"G","ad":"Gece","baslangic":1320}],
    "noktalar":[{"id":"A","ad":"Ana Kapı","ihtiyac":{"S":1,"G":1}},{"id":"B","ad":"Bahçe","ihtiyac":{"S":1}}],
    "personel":[{"id":"p1","ad":"Ali"},{"id":"p2","ad":"Veli"}])" +
         (istekler.empty() ? std::string() : ",\"istekler\":" + istekler) + "}";
}

TEST(IstekOkuma, Tablo) {
  struct Durum {
    const char* ad;
    std::string istekler;
    std::vector<std::string> kalanlar;  // ids read, in order
    // One note is expected for each dropped record, not one per file.
    std::size_t notSayisi;
  };
  // A bad record is dropped by itself and the good ones beside it survive: in the last row the
  // record without an id and the bare 5 cost two notes, while i2 is kept. The date row covers a
  // day that does not exist, a number in place of text and a missing key, hence three notes.
  const std::vector<Durum> durumlar = {
      {"yok", "", {}, 0},
      {"bos", "[]", {}, 0},
      {"null", "null", {}, 0},
      {"gecerli",
       R"([{"id":"i1","personel":"p1","tarih":"2026-03-02","tur":"izin","not":"düğün"},
           {"id":"i2","personel":"p2","tarih":"2026-03-03","tur":"vardiya","vardiya":"G","nokta":"A"},
           {"id":"i3","personel":"p2","tarih":"2026-03-04","tur":"vardiya","vardiya":"S"}])",
       {"i1", "i2", "i3"},
       0},
      {"bilinmeyen kisi",
       R"([{"id":"i1","personel":"yok","tarih":"2026-03-02","tur":"izin"}])",
       {},
       1},
      {"bilinmeyen vardiya",
       R"([{"id":"i1","personel":"p1","tarih":"2026-03-02","tur":"vardiya","vardiya":"X"}])",
       {},
       1},
      {"vardiyasiz vardiya istegi",
       R"([{"id":"i1","personel":"p1","tarih":"2026-03-02","tur":"vardiya"}])",
       {},
       1},
      {"bilinmeyen nokta",
       R"([{"id":"i1","personel":"p1","tarih":"2026-03-02","tur":"vardiya","vardiya":"S","nokta":"Z"}])",
       {},
       1},
      {"bozuk tarih",
       R"([{"id":"i1","personel":"p1","tarih":"2026-02-30","tur":"izin"},
           {"id":"i2","personel":"p1","tarih":20260302,"tur":"izin"},
           {"id":"i3","personel":"p1","tur":"izin"}])",
       {},
       3},
      {"bilinmeyen tur",
       R"([{"id":"i1","personel":"p1","tarih":"2026-03-02","tur":"nöbet"}])",
       {},
       1},
      {"kimliksiz ya da nesne degil",
       R"([{"personel":"p1","tarih":"2026-03-02","tur":"izin"},5,
           {"id":"i2","personel":"p1","tarih":"2026-03-02","tur":"izin"}])",
       {"i2"},
       2},
  };
  for (const auto& d : durumlar) {
    std::vector<std::string> notlar;
    const Isletme is = Isletme::jsonYazisindan(dosya(d.istekler), &notlar);
    std::vector<std::string> ids;
    for (const auto& i : is.istekler) ids.push_back(i.id);
    EXPECT_EQ(ids, d.kalanlar) << d.ad;
    EXPECT_EQ(notlar.size(), d.notSayisi) << d.ad;
  }
  // Null counts as an empty list, but an object where the list belongs rejects the whole file
  // instead of adding a note.
  EXPECT_THROW(Isletme::jsonYazisindan(dosya(R"({"i":1})")), Hata);
}

TEST(IstekOkuma, AlanlarVeAnahtarSirasi) {
  const Isletme is = Isletme::jsonYazisindan(dosya(
      R"([{"not":"n","nokta":"A","vardiya":"G","tur":"vardiya","tarih":"2026-03-03","personel":"p2","id":"i2"},
          {"id":"i1","personel":"p1","tarih":"2026-03-02","tur":"izin","vardiya":"G"}])"));
  // Stops the test here on a wrong count, since the lines below index into the list.
  ASSERT_EQ(is.istekler.size(), 2u);
  const Istek& v = is.istekler[0];
  EXPECT_EQ(v.tur, IstekTuru::vardiya);
  EXPECT_EQ(v.vardiya, "G");
  EXPECT_EQ(v.nokta, "A");
  EXPECT_EQ(v.not_, "n");
  // A day-off request carries no shift, whatever the file said.
  EXPECT_EQ(is.istekler[1].vardiya, "");
  // The input had its keys reversed; writing uses a fixed order whatever order was read.
  EXPECT_EQ(
      v.toJson().dump(),
      R"({"id":"i2","personel":"p2","tarih":"2026-03-03","tur":"vardiya","vardiya":"G","nokta":"A","not":"n"})");
  // Empty shift, post and note fields are left out rather than written as empty strings.
  EXPECT_EQ(is.istekler[1].toJson().dump(),
            R"({"id":"i1","personel":"p1","tarih":"2026-03-02","tur":"izin"})");
  // Written after the leaves and read back equal.
  const std::string yazi = is.jsonYazisi();
  // The "izinler" key must be present even though this business has no leaves: a failed find
  // returns npos, the largest value, and the comparison would fail.
  EXPECT_LT(yazi.find("\"izinler\""), yazi.find("\"istekler\""));
  EXPECT_EQ(Isletme::jsonYazisindan(yazi), is);
}

// With no requests the key itself is omitted, so loading and saving such a file does not add an
// empty list to it.
TEST(IstekOkuma, IstekKaydiOlmayanDosyaAyniYazilir) {
  const Isletme is = Isletme::jsonYazisindan(dosya(""));
  EXPECT_EQ(is.jsonYazisi().find("istekler"), std::string::npos);
}

// A repeated id does not cost the record. The first keeps i1, the second stays in place under a
// fresh id with its own person, and a single note reports the change.
TEST(IstekOkuma, TekrarlananKimlikYeniKimlikAlir) {
  std::vector<std::string> notlar;
  const Isletme is = Isletme::jsonYazisindan(
      dosya(R"([{"id":"i1","personel":"p1","tarih":"2026-03-02","tur":"izin"},
                {"id":"i1","personel":"p2","tarih":"2026-03-02","tur":"izin"}])"),
      &notlar);
  ASSERT_EQ(is.istekler.size(), 2u);
  EXPECT_EQ(is.istekler[0].id, "i1");
  EXPECT_NE(is.istekler[1].id, "i1");
  EXPECT_EQ(is.istekler[1].personel, "p2");
  ASSERT_EQ(notlar.size(), 1u);
  EXPECT_NE(notlar[0].find("istek"), std::string::npos);
}

TEST(IstekOkuma, SilinenKayitlarIstekleriGoturur) {
  Isletme is = Isletme::jsonYazisindan(
      dosya(R"([{"id":"i1","personel":"p1","tarih":"2026-03-02","tur":"izin"},
                {"id":"i2","personel":"p2","tarih":"2026-03-03","tur":"vardiya","vardiya":"G","nokta":"A"},
                {"id":"i3","personel":"p2","tarih":"2026-03-04","tur":"vardiya","vardiya":"S","nokta":"A"}])"));
  // A post is optional in a request, so deleting it just clears the field, and i2 then accepts any
  // post. A shift request cannot exist without its shift, so deleting G removes i2 entirely;
  // deleting p1 then removes i1.
  is.noktaSil("A");
  EXPECT_EQ(is.istekler.at(1).nokta, "");
  is.vardiyaSil("G");
  ASSERT_EQ(is.istekler.size(), 2u);
  is.kisiSil("p1");
  ASSERT_EQ(is.istekler.size(), 1u);
  EXPECT_EQ(is.istekler[0].id, "i3");
  // What is left still reads back without notes.
  std::vector<std::string> notlar;
  // A request still pointing at a deleted person, shift or post would be dropped with a note on
  // reading, so an empty note list shows that no such reference was left behind.
  Isletme::jsonYazisindan(is.jsonYazisi(), &notlar);
  EXPECT_TRUE(notlar.empty());
}

TEST(IstekDurumu, KarsilananVeNedenler) {
  Isletme is = Isletme::jsonYazisindan(dosya(
      R"([{"id":"i1","personel":"p1","tarih":"2026-03-02","tur":"izin"},
          {"id":"i2","personel":"p2","tarih":"2026-03-02","tur":"vardiya","vardiya":"G","nokta":"A"},
          {"id":"i3","personel":"p2","tarih":"2026-03-03","tur":"vardiya","vardiya":"S"},
          {"id":"i4","personel":"p1","tarih":"2026-03-03","tur":"izin"},
          {"id":"i5","personel":"p1","tarih":"2026-04-01","tur":"izin"}])"));
  // The boolean marks hand-written work. On the 2nd p1 holds S at A while p2, the one other
  // person, is on G; on the 3rd p1's work is hand-written, which is what gives i4 a different
  // reason from i1.
  ata(is, "2026-03-02", "p1", "S", false, "A");
  ata(is, "2026-03-02", "p2", "G", false, "A");
  ata(is, "2026-03-03", "p2", "S", false, "B");
  ata(is, "2026-03-03", "p1", "S", true, "A");
  // Results come in the order of the requests, so d[0] to d[3] stand for i1 to i4.
  const auto d = istekDurumlari(is, is.cizelgeler.at("2026-03"));
  ASSERT_EQ(d.size(), 4u);  // the April request is not March's
  EXPECT_FALSE(d[0].karsilandi);
  // The reason joins the post's name with the shift's name in lower case.
  EXPECT_EQ(d[0].neden, "Ana Kapı sabah bu gün başka kimseyle dolmuyor.");
  EXPECT_TRUE(d[1].karsilandi);
  EXPECT_TRUE(d[2].karsilandi);  // any post when none is named
  EXPECT_FALSE(d[3].karsilandi);
  EXPECT_EQ(d[3].neden, "Elle yazılan gün istekten önce gelir.");
  EXPECT_EQ(istekYazisi(is, is.istekler[1]), "Gece vardiyası istiyor (Ana Kapı)");
  EXPECT_EQ(istekYazisi(is, is.istekler[0]), "İzin istiyor");
}

TEST(IstekListesi, YapistirilanListe) {
  const Isletme is = Isletme::jsonYazisindan(dosya(""));
  // Tab, semicolon and comma all separate fields, and spaces around them are ignored. Names match
  // regardless of case, including the Turkish dotted İ, and dates with dots or slashes are read
  // day first, so 04/03/2026 is 4 March. The header and the blank line give no note.
  const auto c = istekListesiCoz(
      "Ad\tTarih\tİstek\n"
      "ali\t2026-03-02\tizin\n"
      "VELİ;3.3.2026;gece;düğün\r\n"
      "Veli, 04/03/2026, Sabah\n"
      "\n"
      "Ayşe\t2026-03-05\tizin\n"
      "Ali\t31.02.2026\tizin\n"
      "Ali\t2026-03-06\töğle\n"
      "Ali\t2026-03-07\n",
      is);
  ASSERT_EQ(c.istekler.size(), 3u);
  EXPECT_EQ(c.istekler[0].personel, "p1");
  EXPECT_EQ(c.istekler[0].tur, IstekTuru::izin);
  EXPECT_EQ(c.istekler[1].personel, "p2");
  EXPECT_EQ(c.istekler[1].tarih, "2026-03-03");
  EXPECT_EQ(c.istekler[1].vardiya, "G");
  // Equality also shows that the carriage return ending that line did not stick to the note.
  EXPECT_EQ(c.istekler[1].not_, "düğün");
  EXPECT_EQ(c.istekler[2].tarih, "2026-03-04");
  EXPECT_EQ(c.istekler[2].vardiya, "S");
  EXPECT_NE(c.istekler[0].id, c.istekler[1].id);
  EXPECT_EQ(c.notlar, (std::vector<std::string>{
                          "6. satır: \"Ayşe\" adında kişi yok.",
                          "7. satır: \"31.02.2026\" tarih olarak okunamadı.",
                          "8. satır: \"öğle\" adında vardiya yok.",
                          "9. satır: ad, tarih ve \"izin\" ya da vardiya adı bekleniyordu."}));
}

TEST(IstekDurumu, SayiIyelikEki) {
  // The suffix follows the last word of the number as spoken: 11 ends in "bir" and takes 'i like
  // 1, and 300 ends in "yüz" like 100. Words ending in a vowel, such as "iki" and "yirmi", need
  // the extra s.
  const std::pair<long long, const char*> tablo[] = {
      {0, "'ı"},   {1, "'i"},   {2, "'si"},   {3, "'ü"},      {4, "'ü"},  {5, "'i"},   {6, "'sı"},
      {7, "'si"},  {8, "'i"},   {9, "'u"},    {10, "'u"},     {11, "'i"}, {12, "'si"}, {20, "'si"},
      {30, "'u"},  {40, "'ı"},  {50, "'si"},  {60, "'ı"},     {70, "'i"}, {80, "'i"},  {90, "'ı"},
      {100, "'ü"}, {300, "'ü"}, {1000, "'i"}, {2000000, "'u"}};
  for (const auto& [n, ek] : tablo) EXPECT_EQ(sayiIyelikEki(n), ek) << n;
}

}  // namespace
}  // namespace pilta
