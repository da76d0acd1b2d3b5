#include "metin.h"

#include <gtest/gtest.h>

namespace pilta {
namespace {

struct CevirmeDurumu {
  const char* girdi;
  const char* buyuk;
  const char* kucuk;
};

TEST(Metin, TurkceBuyukKucukHarf) {
  const CevirmeDurumu durumlar[] = {
      {"istanbul", "İSTANBUL", "istanbul"},
      {"ılık", "ILIK", "ılık"},
      {"IŞIK", "IŞIK", "ışık"},
      {"İzmir", "İZMİR", "izmir"},
      {"çağrı öğün şükrü", "ÇAĞRI ÖĞÜN ŞÜKRÜ", "çağrı öğün şükrü"},
      {"Straße", "STRASSE", "straße"},
      {"", "", ""},
      {"08.00 A-1", "08.00 A-1", "08.00 a-1"},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(buyukHarf(d.girdi), d.buyuk) << d.girdi;
    EXPECT_EQ(kucukHarf(d.girdi), d.kucuk) << d.girdi;
  }
}

TEST(Metin, KirpVeBoslukSadelestir) {
  EXPECT_EQ(kirp("  a b \t\n"), "a b");
  // No-break space and ideographic space are white space too.
  EXPECT_EQ(kirp("\u00A0Ayşe\u3000"), "Ayşe");
  EXPECT_EQ(kirp(" \t "), "");
  EXPECT_EQ(boslukSadelestir("  Ali \t\n  Veli  "), "Ali Veli");
  EXPECT_EQ(boslukSadelestir("Ali\u00A0\u00A0Veli"), "Ali Veli");
  EXPECT_EQ(boslukSadelestir(""), "");
}

TEST(Metin, HarflerKodNoktasiylaSayilir) {
  EXPECT_EQ(harfSayisi("Şükrü"), 5u);
  EXPECT_EQ(harfler("Şükrü", 1, 2), "ük");
  EXPECT_EQ(harfler("Şükrü", 3), "rü");
  EXPECT_EQ(harfler("ab", 5, 2), "");
  EXPECT_EQ(utf8(utf32("ğ€😀a")), "ğ€😀a");
  EXPECT_EQ(utf32("ğ😀").size(), 2u);
  // A broken byte becomes one replacement character instead of being lost or crashing.
  EXPECT_EQ(utf32("a\xFF"
                  "b"),
            (std::u32string{U'a', 0xFFFD, U'b'}));
}

TEST(Metin, BolVeBirlestir) {
  EXPECT_EQ(bol("a;;b;", ";"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(bol("", ";"), (std::vector<std::string>{""}));
  EXPECT_EQ(bol("a · b", " · "), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(birlestir({"a", "b", "c"}, ", "), "a, b, c");
  EXPECT_EQ(birlestir({}, ", "), "");
  EXPECT_TRUE(baslarMi("Sabah", "Sa"));
  EXPECT_FALSE(baslarMi("Sa", "Sabah"));
  EXPECT_TRUE(icerirMi("Ana Giriş", "Gi"));
}

TEST(Metin, AdVeAramaAnahtari) {
  struct {
    const char* girdi;
    const char* ad;
    const char* arama;
  } durumlar[] = {
      {"  İSMAİL   Çağlar ", "ismail çağlar", "ismail caglar"},
      {"IŞIL", "ışıl", "isil"},
      {"Şükrü", "şükrü", "sukru"},
      {"Âlim Îman Ûmit", "âlim îman ûmit", "alim iman umit"},
      {"", "", ""},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(adAnahtari(d.girdi), d.ad) << d.girdi;
    EXPECT_EQ(aramaAnahtari(d.girdi), d.arama) << d.girdi;
  }
  // The same person typed two ways counts as one name.
  EXPECT_EQ(adAnahtari("Ayşe  YILMAZ"), adAnahtari("ayşe yılmaz"));
}

// The keys of names as they are typed, pasted (decomposed letters: base + combining mark) and
// shouted. Names in one group share the file-name key (one file on a case-insensitive disk) and
// the search key; different groups never share a file-name key.
TEST(Metin, DosyaAdiVeAramaAnahtarlariTurkceHarfler) {
  struct {
    const char* girdi;
    const char* dosya;
    const char* arama;
  } durumlar[] = {
      {"Işık Ak", "işik ak", "isik ak"},
      {"IŞIK AK", "işik ak", "isik ak"},
      {"ışık ak", "işik ak", "isik ak"},
      {"İpek İnce", "ipek ince", "ipek ince"},
      {"ipek ince", "ipek ince", "ipek ince"},
      {"IPEK INCE", "ipek ince", "ipek ince"},
      {"I\u0307pek I\u0307nce", "ipek ince", "ipek ince"},  // decomposed İ
      {"Çiçek", "çiçek", "cicek"},
      {"ÇİÇEK", "çiçek", "cicek"},
      {"C\u0327ic\u0327ek", "çiçek", "cicek"},  // decomposed ç
      {"Ğ ğ", "ğ ğ", "g g"},
      {"Ö ö", "ö ö", "o o"},
      {"Ş ş", "ş ş", "s s"},
      {"S\u0327 s\u0327", "ş ş", "s s"},
      {"Ü ü", "ü ü", "u u"},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(dosyaAdiAnahtari(d.girdi), d.dosya) << d.girdi;
    EXPECT_EQ(aramaAnahtari(d.girdi), d.arama) << d.girdi;
  }
  // A search typed plainly finds the decomposed name, and the NFC form is the composed letter.
  EXPECT_TRUE(icerirMi(aramaAnahtari("I\u0307pek I\u0307nce"), aramaAnahtari("ipek")));
  EXPECT_EQ(kucukHarf("I\u0307"), "i");
  EXPECT_EQ(nfc("I\u0307s\u0327"), "İş");
  EXPECT_EQ(nfc("Ankara"), "Ankara");
  // Turkish letters keep the file-name keys of otherwise equal names apart.
  EXPECT_NE(dosyaAdiAnahtari("Şen"), dosyaAdiAnahtari("Sen"));
  EXPECT_NE(dosyaAdiAnahtari("Gül"), dosyaAdiAnahtari("Gul"));
}

}  // namespace
}  // namespace pilta
