// Files edited by hand or written by a faulty tool: what reading mends (and says it mended), what
// it refuses (and says why), and the reason given for a text that is no business file at all.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dagitim.h"
#include "hata.h"
#include "isletme.h"
#include "json_okuma.h"
#include "surum.h"

namespace pilta {
namespace {

// True when a single note holds all the parts, in whatever order. Parts spread over two notes do
// not count, so a test cannot pass on pieces of unrelated notes. With no parts given, any note
// matches, which is why callers check an expected silence with empty() instead.
bool notVar(const std::vector<std::string>& notlar, const std::vector<std::string>& parcalar) {
  for (const auto& n : notlar) {
    bool hepsi = true;
    for (const auto& p : parcalar) hepsi = hepsi && n.find(p) != std::string::npos;
    if (hepsi) return true;
  }
  return false;
}

// Joins the notes one to a line for failure messages, so a failed match shows what the reader
// really said.
std::string notlarYazisi(const std::vector<std::string>& notlar) {
  std::string s;
  for (const auto& n : notlar) s += n + "\n";
  return s;
}

// One shift, one post, Ali and Banu; August and September 2025, Banu working on 31 August and on
// 1 September.
Json tabanDosya() {
  // Parsed anew on each call, so a test may damage its copy freely. The file must stay valid and
  // free of notes: the cases count on every note coming from their own edit. Times are in minutes,
  // so the shift starts at 480 = 08:00 and lasts eight hours. The two assignments carry no "e"
  // mark.
  return Json::parse(R"({
    "surum": 1, "id": "i", "ad": "Deneme", "tur": "diger", "duzen": "ozel",
    "vardiyalar": [{"id": "s", "ad": "Sabah", "kisa": "S", "baslangic": 480, "sure": 480,
                    "mola": 30}],
    "noktalar": [{"id": "n", "ad": "Kapı", "ihtiyac": {"s": 1}}],
    "personel": [{"id": "ali", "ad": "Ali"}, {"id": "banu", "ad": "Banu"}],
    "izinler": [],
    "cizelgeler": {
      "2025-08": {"ay": "2025-08", "atamalar": [
        {"g": "2025-08-31", "n": "n", "v": "s", "p": "banu"}]},
      "2025-09": {"ay": "2025-09", "atamalar": [
        {"g": "2025-09-01", "n": "n", "v": "s", "p": "banu"}]}
    },
    "olusturma": "2025-08-01T09:00:00.000", "guncelleme": "2025-08-01T09:00:00.000"
  })");
}

// Post "n" and shift "s" are the ones tabanDosya has, so only the day or the person can be at
// fault. Without elle the "e" key is left out altogether, as in the base file's own records.
Json atama(const std::string& g, const std::string& p, bool elle = true) {
  Json a = {{"g", g}, {"n", "n"}, {"v", "s"}, {"p", p}};
  if (elle) a["e"] = true;
  return a;
}

// month → "person day" of each assignment, in list order
std::map<std::string, std::vector<std::string>> aylar(const Isletme& is) {
  std::map<std::string, std::vector<std::string>> m;
  for (const auto& [ay, c] : is.cizelgeler) {
    // Taking the reference creates the entry even for a month with no assignments, so an emptied
    // month still shows up in the comparison.
    auto& v = m[ay];
    for (const auto& a : c.atamalar) v.push_back(a.p + " " + a.g);
  }
  return m;
}

// The day of an assignment decides its month, not the key it was stored under. It moves to that
// month if the file has it and the person has no record there on that day; otherwise it is
// deleted. Either way a note tells the user.
TEST(AyDisiAtama, KendiAyinaTasinirYaDaSilinirVeSoylenir) {
  struct Durum {
    const char* ad;
    // Applied to the JSON before it is read, to put in one fault.
    std::function<void(Json&)> duzenle;
    std::map<std::string, std::vector<std::string>> beklenen;
    std::vector<std::string> notParcalari;  // empty: no note at all
  };
  const Durum durumlar[] = {
      {"geçerli dosya",
       [](Json&) {},
       {{"2025-08", {"banu 2025-08-31"}}, {"2025-09", {"banu 2025-09-01"}}},
       {}},
      {"ayından önceki gün, o ayda kaydı yok",
       [](Json& j) {
         // 30 August comes after 31 August in the expected list: a moved record goes to the end
         // and the list is not sorted by day.
         j["cizelgeler"]["2025-09"]["atamalar"].push_back(atama("2025-08-30", "ali"));
       },
       {{"2025-08", {"banu 2025-08-31", "ali 2025-08-30"}}, {"2025-09", {"banu 2025-09-01"}}},
       {"\"Ali\"", "2025-08-30", "taşındı"}},
      {"ayından sonraki gün, o ayda kaydı yok",
       [](Json& j) {
         j["cizelgeler"]["2025-08"]["atamalar"].push_back(atama("2025-09-30", "ali"));
       },
       {{"2025-08", {"banu 2025-08-31"}}, {"2025-09", {"banu 2025-09-01", "ali 2025-09-30"}}},
       {"\"Ali\"", "2025-09-30", "\"2025-08\"", "\"2025-09\" ayına taşındı"}},
      {"ait olduğu ayda o kişinin o gün kaydı var",
       [](Json& j) {
         // September already has this person on that day, so moving the copy would give two
         // records for one day. The one in its proper month stays.
         j["cizelgeler"]["2025-08"]["atamalar"].push_back(atama("2025-09-01", "banu"));
       },
       {{"2025-08", {"banu 2025-08-31"}}, {"2025-09", {"banu 2025-09-01"}}},
       {"\"Banu\"", "2025-09-01", "zaten bir kayıt", "silindi"}},
      {"ait olduğu ay dosyada yok",
       [](Json& j) {
         // No October is created to receive the record; the expected map still has two months.
         j["cizelgeler"]["2025-09"]["atamalar"].push_back(atama("2025-10-02", "ali"));
       },
       {{"2025-08", {"banu 2025-08-31"}}, {"2025-09", {"banu 2025-09-01"}}},
       {"\"Ali\"", "2025-10-02", "\"2025-10\" ayı olmadığından silindi"}},
      {"ay anahtarı ile \"ay\" ayrı",
       [](Json& j) { j["cizelgeler"]["2025-08"]["ay"] = "2025-09"; },
       {{"2025-08", {"banu 2025-08-31"}}, {"2025-09", {"banu 2025-09-01"}}},
       {"\"2025-08\" ayının kaydı", "\"2025-09\" olarak tanıtıyordu", "düzeltildi"}},
      {"olmayan gün",
       [](Json& j) {
         // The text has the shape of a date and fits its month key, but September has 30 days.
         j["cizelgeler"]["2025-09"]["atamalar"].push_back(atama("2025-09-31", "ali"));
       },
       {{"2025-08", {"banu 2025-08-31"}}, {"2025-09", {"banu 2025-09-01"}}},
       {"\"Ali\"", "2025-09-31", "böyle bir gün olmadığından silindi"}},
      {"gün yazısı değil",
       [](Json& j) { j["cizelgeler"]["2025-09"]["atamalar"].push_back(atama("dün", "ali")); },
       {{"2025-08", {"banu 2025-08-31"}}, {"2025-09", {"banu 2025-09-01"}}},
       {"\"dün\"", "silindi"}},
      {"olmayan ay anahtarı: çizelgesi okunmaz, günleri yerine gider",
       [](Json& j) {
         // The bad key costs only the month itself. Of its two assignments, 2 September is a real
         // day and moves to September, while the one dated in month 13 has nowhere to go.
         j["cizelgeler"]["2026-13"] = {
             {"ay", "2026-13"},
             {"atamalar", {atama("2026-13-01", "ali"), atama("2025-09-02", "ali")}}};
       },
       {{"2025-08", {"banu 2025-08-31"}}, {"2025-09", {"banu 2025-09-01", "ali 2025-09-02"}}},
       {"\"2026-13\" geçerli bir ay olmadığından"}},
      {"birebir tekrarlar birer kez, elle işareti korunur",
       [](Json& j) {
         auto& l = j["cizelgeler"]["2025-09"]["atamalar"];
         // Three copies join the record already there, and only the last has the hand-made mark.
         // One of the four stays, so the note speaks of 3.
         for (int i = 0; i < 3; ++i) l.push_back(atama("2025-09-01", "banu", i == 2));
       },
       {{"2025-08", {"banu 2025-08-31"}}, {"2025-09", {"banu 2025-09-01"}}},
       {"aynısı olan 3 atama silindi"}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Json j = tabanDosya();
    d.duzenle(j);
    std::vector<std::string> notlar;
    const Isletme is = Isletme::fromJson(j, &notlar);
    EXPECT_EQ(aylar(is), d.beklenen);
    // aylar shows only the map keys, so this check is the one that sees whether a schedule's own
    // "ay" was put right.
    for (const auto& [ay, c] : is.cizelgeler) EXPECT_EQ(c.ay, ay);
    // A valid file must bring no note at all; a needless one would tell the user of a repair that
    // never happened.
    if (d.notParcalari.empty())
      EXPECT_TRUE(notlar.empty()) << notlarYazisi(notlar);
    else
      EXPECT_TRUE(notVar(notlar, d.notParcalari)) << notlarYazisi(notlar);
  }
}

// The unmarked record stands first and the marked copy comes second. Keeping simply the first
// would lose the mark, so the one that stays must take it over from the copy.
TEST(AyDisiAtama, ElleIsaretiTekrardaKorunur) {
  Json j = tabanDosya();
  auto& l = j["cizelgeler"]["2025-09"]["atamalar"];
  l.push_back(atama("2025-09-01", "banu", true));
  // The notes argument may be left out; the mending is the same.
  const Isletme is = Isletme::fromJson(j);
  ASSERT_EQ(is.cizelgeler.bul("2025-09")->atamalar.size(), 1u);
  EXPECT_TRUE(is.cizelgeler.bul("2025-09")->atamalar[0].e);
}

TEST(AyDisiAtama, GecerliDosyaBaytiBaytinaAyniOkunur) {
  // The text compared is the writer's own output, not the hand-laid text of tabanDosya. Reading
  // and writing it once more must change nothing.
  const std::string metin = Isletme::fromJson(tabanDosya()).jsonYazisi();
  std::vector<std::string> notlar;
  EXPECT_EQ(Isletme::jsonYazisindan(metin, &notlar).jsonYazisi(), metin);
  EXPECT_TRUE(notlar.empty());
}

// The file that showed the fault: Ali's hand-made 30 September stored in August. September
// distributed must give Ali one record on that day, not a second one beside the August copy.
TEST(AyDisiAtama, EnKucukDosyaDagitildigindaAliIcinTekKayit) {
  const std::string metin = R"({"surum": 1, "id": "i", "ad": "", "tur": "diger", "duzen": "ozel",
    "vardiyalar": [{"id": "s", "ad": "Sabah", "kisa": "S", "baslangic": 480, "sure": 480,
                    "mola": 30}],
    "noktalar": [{"id": "n", "ad": "Kapı", "ihtiyac": {"s": 1}}],
    "personel": [{"id": "ali", "ad": "Ali"}],
    "cizelgeler": {"2025-08": {"ay": "2025-08", "atamalar": [
      {"g": "2025-09-30", "n": "n", "v": "s", "p": "ali", "e": true}]}}})";
  std::vector<std::string> notlar;
  // The file has no September, so the stray record is deleted here and not moved.
  Isletme is = Isletme::jsonYazisindan(metin, &notlar);
  EXPECT_TRUE(notVar(notlar, {"\"Ali\"", "2025-09-30", "\"2025-08\""})) << notlarYazisi(notlar);
  DagitimSecenekleri s;
  // One try on one thread is enough, as the test counts records and does not judge how good the
  // schedule is.
  s.deneme = 1;
  s.isParcacigi = 1;
  is.cizelgeler.ata("2025-09", ayiDagit(is, "2025-09", s).cizelge);
  // Counts over all months, because a copy left in August would be the second record. Each match
  // adds 1 to the sum.
  int kayit = 0;
  for (const auto& [ay, c] : is.cizelgeler)
    for (const auto& a : c.atamalar) kayit += a.p == "ali" && a.g == "2025-09-30";
  // The post needs one person and there is only one to take it: 0 would mean the day was left
  // open, 2 that the stray copy survived.
  EXPECT_EQ(kayit, 1);
}

// A stored version holds a single month, so an assignment outside it cannot move and is deleted.
// Of the four records here, 1 October and the impossible 31 September go as 2, the repeated 1
// September as 1, and one is left.
TEST(SurumOkuma, AyDisiAtamaSilinirTekrarBirKezTutulur) {
  const Json j = {{"id", "20250901-100000"},
                  {"ad", "Elle"},
                  {"cizelge",
                   {{"ay", "2025-09"},
                    {"atamalar",
                     {atama("2025-09-01", "ali"), atama("2025-09-01", "ali"),
                      atama("2025-10-01", "ali"), atama("2025-09-31", "ali")}}}}};
  std::vector<std::string> notlar;
  const auto s = CizelgeSurumu::fromJson(j, &notlar);
  ASSERT_EQ(s.cizelge.atamalar.size(), 1u);
  EXPECT_EQ(s.cizelge.atamalar[0].g, "2025-09-01");
  EXPECT_TRUE(notVar(notlar, {"2 atamanın", "silindi"})) << notlarYazisi(notlar);
  EXPECT_TRUE(notVar(notlar, {"aynısı olan 1 atama silindi"})) << notlarYazisi(notlar);
  // A valid version reads back as it was written, without a note.
  notlar.clear();
  // The notes are cleared first, since those of the first reading would fail the check that
  // follows.
  EXPECT_EQ(CizelgeSurumu::fromJson(s.toJson(), &notlar), s);
  EXPECT_TRUE(notlar.empty());
}

// --- limits and bad values ---------------------------------------------------------------------

TEST(OkumaSinirlari, UzunYaDaBosDegerAlaniAdiylaReddedilir) {
  struct Durum {
    const char* ad;
    std::function<void(Json&)> duzenle;
    const char* mesajParcasi;  // nullptr: read as it is
  };
  // One character over the limit of 64 for ids.
  const std::string uzunKimlik(65, 'k');
  // One character over the limit of 32767 for names and notes.
  const std::string uzunYazi(32768, 'y');
  std::string turkce;  // 64 characters in 128 bytes: within the limit
  for (int i = 0; i < 64; ++i) turkce += "ş";
  // The limits are tried from both sides: 64 and 65, 32767 and 32768. The expected message names
  // the kind of record and the field, so the user can find the place in the file.
  const Durum durumlar[] = {
      {"kişi kimliği 65 karakter", [&](Json& j) { j["personel"][0]["id"] = uzunKimlik; },
       "personel içinde \"id\" alanı 64 karakterden uzun"},
      {"Türkçe 64 karakter kimlik okunur", [&](Json& j) { j["personel"][0]["id"] = turkce; },
       nullptr},
      {"boş vardiya kimliği", [](Json& j) { j["vardiyalar"][0]["id"] = ""; },
       "vardiya içinde \"id\" alanı boş"},
      {"nokta kimliği 65 karakter", [&](Json& j) { j["noktalar"][0]["id"] = uzunKimlik; },
       "nokta içinde \"id\" alanı 64"},
      {"kişi adı 32 768 karakter", [&](Json& j) { j["personel"][0]["ad"] = uzunYazi; },
       "personel içinde \"ad\" alanı 32767 karakterden uzun"},
      {"kişi adı 32 767 karakter okunur",
       [&](Json& j) { j["personel"][0]["ad"] = std::string(32767, 'y'); }, nullptr},
      {"kişi notu 32 768 karakter", [&](Json& j) { j["personel"][0]["not"] = uzunYazi; },
       "personel içinde \"not\" alanı"},
      {"izin kimliği 65 karakter",
       [&](Json& j) {
         j["izinler"].push_back(
             {{"id", uzunKimlik}, {"personel", "ali"}, {"baslangic", "2025-09-03"}});
       },
       "izin içinde \"id\" alanı"},
      {"atamada kişi kimliği 65 karakter",
       [&](Json& j) { j["cizelgeler"]["2025-09"]["atamalar"][0]["p"] = uzunKimlik; },
       "atama içinde \"p\" alanı"},
      {"işletme adı 32 768 karakter", [&](Json& j) { j["ad"] = uzunYazi; },
       "işletme içinde \"ad\" alanı"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Json j = tabanDosya();
    d.duzenle(j);
    if (!d.mesajParcasi) {
      EXPECT_NO_THROW(Isletme::fromJson(j));
      continue;
    }
    // Caught by hand because the message is checked too. An exception of another type is not
    // caught here and fails the test by itself.
    try {
      Isletme::fromJson(j);
      // Reached only if the reading went through; it records the failure without throwing.
      ADD_FAILURE() << "okunmamalıydı";
    } catch (const SinirHatasi& h) {
      EXPECT_NE(std::string(h.what()).find(d.mesajParcasi), std::string::npos) << h.what();
    }
  }
}

// A business over the limit is refused as a whole and not cut down to size, which would lose
// persons. Exactly enCokPersonel persons are still read.
TEST(OkumaSinirlari, KisiSiniriUstundekiIsletmeReddedilir) {
  Json j = tabanDosya();
  j["personel"] = Json::array();
  for (std::size_t k = 0; k < enCokPersonel; ++k)
    j["personel"].push_back({{"id", "k" + std::to_string(k)}});
  EXPECT_EQ(Isletme::fromJson(j).personel.size(), enCokPersonel);
  // One more than the limit, hence 10001 in the message against the 10000 allowed.
  j["personel"].push_back({{"id", "fazla"}});
  try {
    Isletme::fromJson(j);
    ADD_FAILURE() << "okunmamalıydı";
  } catch (const SinirHatasi& h) {
    EXPECT_EQ(std::string(h.what()),
              "Bu işletmede 10001 kişi kayıtlı; Pilta en çok 10000 kişilik işletmelerle çalışır.");
  }
}

// Shift timings a program could never store are kept in range as before, but the user hears of
// it, and no shift is read with less than one worked minute.
TEST(OkumaSinirlari, GecersizVardiyaDegerleriDuzeltilirVeSoylenir) {
  struct Durum {
    Json vardiya;
    int sure, mola;
    std::vector<std::string> notParcalari;
  };
  // A length is held between 1 and 1440 minutes. A break may take all but one minute, so 1440 in a
  // shift of 480 becomes 479. A start of -60 wraps round the day to 1440 - 60 = 1380. Where "sure"
  // is missing 480 is read, and a shift without a name appears in the note by its id.
  const Durum durumlar[] = {
      {{{"id", "s"}, {"ad", "Sabah"}, {"sure", -480}}, 1, 0, {"\"Sabah\"", "süresi -480", "1"}},
      {{{"id", "s"}, {"ad", "Sabah"}, {"sure", 0}}, 1, 0, {"\"Sabah\"", "süresi 0 dakika"}},
      {{{"id", "s"}, {"ad", "Sabah"}, {"sure", 480}, {"mola", 1440}},
       480,
       479,
       {"\"Sabah\"", "molası 1440", "479"}},
      {{{"id", "s"}, {"sure", 2000}}, 1440, 0, {"\"s\"", "süresi 2000"}},
      {{{"id", "s"}, {"baslangic", -60}}, 480, 0, {"başlangıcı -60", "1380"}},
      {{{"id", "s"}, {"sure", 480}, {"mola", 30}}, 480, 30, {}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.vardiya.dump());
    Json j = tabanDosya();
    // Replaces the base file's only shift. The id stays "s" because the post and the assignments
    // refer to it.
    j["vardiyalar"][0] = d.vardiya;
    std::vector<std::string> notlar;
    const Isletme is = Isletme::fromJson(j, &notlar);
    EXPECT_EQ(is.vardiyalar[0].sure, d.sure);
    EXPECT_EQ(is.vardiyalar[0].mola, d.mola);
    // Holds for each case, also for the length of 1, where no room for a break is left.
    EXPECT_GE(is.vardiyalar[0].calismaDakikasi(), 1);
    if (d.notParcalari.empty())
      EXPECT_TRUE(notlar.empty()) << notlarYazisi(notlar);
    else
      EXPECT_TRUE(notVar(notlar, d.notParcalari)) << notlarYazisi(notlar);
  }
}

// Damage on a large scale must not flood the user: repeats are told in one note, and strays are
// named only up to a point.
TEST(OkumaSinirlari, IkiYuzBinAyniAtamaBirKezTutulurNotlarSinirli) {
  Json j = tabanDosya();
  auto& l = j["cizelgeler"]["2025-09"]["atamalar"];
  for (int i = 0; i < 200000; ++i) l.push_back(atama("2025-09-02", "ali", false));
  // and many assignments out of their month: the notes name the first few and count the rest
  for (int d = 1; d <= 30; ++d)
    l.push_back(atama("2025-10-" + std::string(d < 10 ? "0" : "") + std::to_string(d), "ali"));
  std::vector<std::string> notlar;
  const Isletme is = Isletme::fromJson(j, &notlar);
  // What is left is the base file's own 1 September record and one of the 200000.
  EXPECT_EQ(is.cizelgeler.bul("2025-09")->atamalar.size(), 2u);
  EXPECT_TRUE(notVar(notlar, {"aynısı olan 199999 atama silindi"})) << notlarYazisi(notlar);
  // The file has no October, so all 30 strays are deleted: 10 are named and 20 counted.
  EXPECT_TRUE(notVar(notlar, {"Aynı biçimde 20 atama daha silindi."})) << notlarYazisi(notlar);
  // 10 named strays, one note for the other 20 and one for the repeats make 12.
  EXPECT_LE(notlar.size(), 12u);
}

// --- texts that are not JSON ---------------------------------------------------------------------

TEST(OkunamayanDosya, NedeniSoylenir) {
  // A complete, valid text, used for the cut-off case and for the accepted one at the end.
  const std::string tam = Isletme::fromJson(tabanDosya()).jsonYazisi();
  struct Durum {
    const char* ad;
    // A std::string and not a char pointer: the UTF-16 samples contain zero bytes and are built
    // with their length of 6, as they would otherwise end at the first zero.
    std::string metin;
    OkunamamaTuru tur;
    std::string mesaj;  // whole message, or its start when it ends in "…"
  };
  const std::string degil = "Bu dosya bir Pilta dosyası değil.";
  // An unfinished text is called cut off only if it looks like a business file: one that begins
  // with "surum" does, while the half JSON with just "ad" is refused as foreign. Positions count
  // from 1. In the cut-off sample the second line has 10 characters, so it breaks at column 11; in
  // the NaN sample the value starts at column 9, after two blanks and the key.
  const Durum durumlar[] = {
      {"boş", "", OkunamamaTuru::bos, "Dosya boş."},
      {"boşluk", " \r\n\t", OkunamamaTuru::bos, "Dosya boş."},
      {"UTF-16", std::string("\xFF\xFE{\0\"\0", 6), OkunamamaTuru::utf16,
       "Dosya UTF-16 olarak kaydedilmiş; Pilta dosyaları UTF-8 olur."},
      {"UTF-16 imsiz", std::string("{\0\"\0i\0", 6), OkunamamaTuru::utf16,
       "Dosya UTF-16 olarak kaydedilmiş; Pilta dosyaları UTF-8 olur."},
      {"düz metin", "düz metin", OkunamamaTuru::piltaDegil, degil},
      {"başka bir JSON yarım", "{\"ad\": [1, 2", OkunamamaTuru::piltaDegil, degil},
      {"yarım Pilta dosyası", "{\"surum\": 1,\n\"id\": \"x\",", OkunamamaTuru::yarim,
       "Pilta dosyası yarım kalmış: 2. satırın 11. sütununda kesiliyor."},
      {"yarıda kesilmiş gerçek dosya", tam.substr(0, tam.size() / 2), OkunamamaTuru::yarim,
       "Pilta dosyası yarım kalmış: 1. satırın…"},
      {"NaN", "{\"surum\": 1,\n  \"id\": NaN}", OkunamamaTuru::bozuk,
       "Pilta dosyası bozuk: okuma 2. satırın 9. sütununda durdu."},
      {"Infinity", "{\"surum\": 1, \"vardiyalar\": [{\"sure\": Infinity}]}", OkunamamaTuru::bozuk,
       "Pilta dosyası bozuk: okuma 1. satırın 38. sütununda durdu."},
      {"1e400", "{\"surum\": 1,\n\"vardiyalar\": [{\"sure\": 1e400}]}", OkunamamaTuru::bozuk,
       "Pilta dosyası bozuk: okuma 2. satırın…"},
      {"geçersiz UTF-8", "{\"surum\": 1, \"ad\": \"Çay\xC3\x28\"}", OkunamamaTuru::bozuk,
       "Pilta dosyası bozuk: okuma 1. satırın…"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    try {
      jsonMetniCoz(d.metin);
      ADD_FAILURE() << "okunmamalıydı";
    } catch (const JsonOkumaHatasi& h) {
      EXPECT_EQ(h.tur, d.tur);
      const std::string m = h.what();
      // The ellipsis is a sign to this test and no part of the message. It takes several bytes in
      // UTF-8, so its size is measured before it is cut off, and only the start is compared.
      if (d.mesaj.ends_with("…"))
        EXPECT_TRUE(m.starts_with(d.mesaj.substr(0, d.mesaj.size() - std::string("…").size())))
            << m;
      else
        EXPECT_EQ(m, d.mesaj);
    }
    // The business reader gives the same reason.
    try {
      // The same text goes through the reader the program uses for a whole business, which must
      // not hide the reason behind a general error.
      Isletme::jsonYazisindan(d.metin);
      ADD_FAILURE() << "okunmamalıydı";
    } catch (const Hata& h) {
      // Ten bytes tell an empty file, a UTF-16 one and a foreign one apart. Cut off and damaged
      // begin alike, and the first block has already told those two apart.
      EXPECT_TRUE(std::string(h.what()).starts_with(d.mesaj.substr(0, 10))) << h.what();
    }
  }
  // A UTF-8 byte order mark in front of a valid file is accepted, unlike the UTF-16 mark above.
  EXPECT_NO_THROW(jsonMetniCoz("\xEF\xBB\xBF" + tam));
}

}  // namespace
}  // namespace pilta
