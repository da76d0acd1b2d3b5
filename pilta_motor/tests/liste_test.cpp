/*
 * Feeds pasted staff lists as text to the list parser and compares the persons, the notes and the
 * count of people already on the staff with exact expected values. `personelListesiCoz` takes the
 * text plus, optionally, the present staff and the post names; `isletmeyeGoreCoz` takes those two
 * from a business instead. `listeyiEkle` then writes the parsed result into that business, so a
 * list has to be parsed before it is added. The later tests follow rows that are left out and
 * check that the notes account for them.
 */
#include "liste.h"

#include <gtest/gtest.h>

namespace pilta {
namespace {

using Notlar = std::vector<std::string>;
// The note texts are compared whole and as an ordered list, so a changed wording or a changed
// order of notes in the parser fails these tests. The row number note comes before the registry,
// identity and telephone notes.
const std::string siraNotu = "Sıra numarası sütunu alınmadı.";
const std::string kimlikNotu = "Kimlik numaraları alınmadı (programa gerekmez).";
const std::string sicilNotu = "Numara sütunu sicil numarası olarak alındı.";
const std::string soyadNotu = "Ad ve soyad sütunları birleştirildi.";
const std::string telefonNotu = "Telefon numaraları alındı.";

TEST(BaslikTuru, HucreSozcukleri) {
  // The second value is the column kind, and nullptr means the cell is no heading at all. That
  // differs from "atla", a recognised heading whose column is not taken. Whole cells decide:
  // "Personel" is a name column, "Personel No" a registry column, and "No" alone a row number.
  const std::pair<const char*, const char*> durumlar[] = {
      {"Adı Soyadı", "ad"},
      {"AD SOYAD", "ad"},
      {"İsim", "ad"},
      {"Personel", "ad"},
      {"Soyadı", "soyad"},
      {"SOYİSİM", "soyad"},
      {"Sicil No", "sicil"},
      {"Personel No", "sicil"},
      {"Kayıt Numarası", "sicil"},
      {"Cep Tel.", "telefon"},
      {"GSM", "telefon"},
      {"Görev Yeri", "nokta"},
      {"Şubesi", "nokta"},
      {"Çalıştığı Yer", "nokta"},
      {"T.C. Kimlik No", "atla"},
      {"TC", "atla"},
      {"Doğum Tarihi", "atla"},
      {"Unvanı", "atla"},
      {"S.N.", "sira"},
      {"Sıra", "sira"},
      {"SIRA NO", "sira"},
      {"#", "sira"},
      {"No", "sira"},
      {"Ahmet Yılmaz", nullptr},
      {"1001", nullptr},
      {" .-/ ", nullptr},
      {"", nullptr},
  };
  for (const auto& [hucre, tur] : durumlar) {
    SCOPED_TRACE(hucre);
    const auto t = baslikTuru(hucre);
    if (tur) {
      EXPECT_EQ(t, std::optional<std::string>(tur));
    } else {
      EXPECT_FALSE(t.has_value());
    }
    // `baslikMi` has to agree with `baslikTuru` on every cell, including "atla" ones: a column
    // that is skipped still marks its row as a header.
    EXPECT_EQ(baslikMi(hucre), tur != nullptr);
  }
}

TEST(PersonelListesi, BosYapistirma) {
  // Blank lines and lines made of separators alone give no person and no note either; they are not
  // reported as rows without a name.
  for (const char* metin : {"", "\n\n", "  \t \r\n ;;\n", " , , "}) {
    SCOPED_TRACE(metin);
    const auto c = personelListesiCoz(metin);
    EXPECT_TRUE(c.kisiler.empty());
    EXPECT_TRUE(c.notlar.empty());
    EXPECT_EQ(c.zatenKayitli, 0);
  }
}

TEST(PersonelListesi, BaslikliSekmeliListe) {
  // The rows carry small dirt that must not reach the result: Windows line ends, a run of blanks
  // inside a name, blanks around a cell, a dot after the registry number and an empty row in the
  // middle.
  const auto c = personelListesiCoz(
      "Sıra\tAdı Soyadı\tSicil No\tTelefon\r\n"
      "1\tAhmet   Yılmaz\t1001\t0532 123 45 67\r\n"
      "\r\n"
      "2\t Ayşe Kaya \t1002.\t\r\n");
  EXPECT_EQ(c.kisiler, (std::vector<ListeKisisi>{{"Ahmet Yılmaz", "1001", "0532 123 45 67", ""},
                                                 {"Ayşe Kaya", "1002", "", ""}}));
  EXPECT_EQ(c.notlar, (Notlar{siraNotu, sicilNotu, telefonNotu}));
  EXPECT_EQ(c.zatenKayitli, 0);
}

TEST(PersonelListesi, BasliksizSutunlarTahminEdilir) {
  // With no header the contents decide: 1, 2, 3 is a row number column, eleven-digit values are
  // identity numbers, and three ways of writing a mobile number all count as telephones. The
  // numbers are kept as they were typed.
  const auto c = personelListesiCoz(
      "1;Ahmet Yılmaz;12345678901;0532 123 45 67\n"
      "2;Ayşe Kaya;10987654321;+90 (533) 222-33-44\n"
      "3;Can Er;11111111111;5441234567\n");
  EXPECT_EQ(c.kisiler, (std::vector<ListeKisisi>{{"Ahmet Yılmaz", "", "0532 123 45 67"},
                                                 {"Ayşe Kaya", "", "+90 (533) 222-33-44"},
                                                 {"Can Er", "", "5441234567"}}));
  EXPECT_EQ(c.notlar, (Notlar{siraNotu, kimlikNotu, telefonNotu}));
}

TEST(PersonelListesi, NumaraSutunuYerineGoreSicilOlur) {
  // A column of numbers standing before the names is read as registry numbers. It starts at 1001,
  // unlike the 1, 2, 3 columns that are dropped as row numbers.
  const auto once = personelListesiCoz("1001,Ahmet Yılmaz\n1002,Ayşe Kaya\n1003,Can Er");
  EXPECT_EQ(once.kisiler,
            (std::vector<ListeKisisi>{
                {"Ahmet Yılmaz", "1001"}, {"Ayşe Kaya", "1002"}, {"Can Er", "1003"}}));
  EXPECT_EQ(once.notlar, (Notlar{sicilNotu}));

  // The same numbers after the names are too uncertain to use: they are dropped, and no note is
  // made.
  const auto sonra = personelListesiCoz("Ahmet Yılmaz,1001\nAyşe Kaya,1002\nCan Er,1003");
  EXPECT_EQ(sonra.kisiler,
            (std::vector<ListeKisisi>{{"Ahmet Yılmaz", ""}, {"Ayşe Kaya", ""}, {"Can Er", ""}}));
  EXPECT_TRUE(sonra.notlar.empty());

  // Codes with a letter prefix are registry numbers too.
  const auto kodlu = personelListesiCoz("P-17\tAhmet Yılmaz\nP-18\tAyşe Kaya");
  EXPECT_EQ(kodlu.kisiler[1], (ListeKisisi{"Ayşe Kaya", "P-18"}));
}

TEST(PersonelListesi, NumaralamaAyiklanir) {
  // Numbering inside the name cell is cut off whether it ends in a dot, a bracket or a dash, with
  // or without a blank after it. The last two rows hold nothing but numbering, so they yield no
  // person.
  const auto c =
      personelListesiCoz("1. Ahmet Yılmaz\n2) Ayşe Kaya\n3 - Can Er\n10.Deniz Ak\n12\n-");
  EXPECT_EQ(c.kisiler,
            (std::vector<ListeKisisi>{
                {"Ahmet Yılmaz", ""}, {"Ayşe Kaya", ""}, {"Can Er", ""}, {"Deniz Ak", ""}}));
}

TEST(PersonelListesi, AdVeSoyadBirlestirilir) {
  // Two of the three first cells are single words, so the columns are joined although "Mehmet Ali"
  // has two. In the next paste two of three are already two-word names, which tips the choice the
  // other way.
  const auto c = personelListesiCoz("Ahmet,Yılmaz\nAyşe,Kaya\nMehmet Ali,Er");
  EXPECT_EQ(c.kisiler, (std::vector<ListeKisisi>{
                           {"Ahmet Yılmaz", ""}, {"Ayşe Kaya", ""}, {"Mehmet Ali Er", ""}}));
  EXPECT_EQ(c.notlar, (Notlar{soyadNotu}));

  // Mostly two-word names: the second column is something else and is left out.
  const auto iki = personelListesiCoz("Ahmet Yılmaz,Kasa\nAyşe Kaya,Depo\nCan,Kasa");
  EXPECT_EQ(iki.kisiler[0].ad, "Ahmet Yılmaz");
  EXPECT_TRUE(iki.notlar.empty());

  // A header naming only a surname column: that column gives the names.
  const auto soyad = personelListesiCoz("Soyadı\tYaş\nYılmaz\t30\nKaya\t40");
  EXPECT_EQ(soyad.kisiler, (std::vector<ListeKisisi>{{"Yılmaz", ""}, {"Kaya", ""}}));
  EXPECT_TRUE(soyad.notlar.empty());
}

TEST(PersonelListesi, KayitliOlanlarAtlanir) {
  const std::vector<ListeKisisi> mevcut = {{"AHMET YILMAZ", ""}, {"Ayşe Kaya", "2001"}};
  const auto c = personelListesiCoz(
      "Adı Soyadı;Sicil No\n"
      "ahmet yılmaz;\n"      // same name, no number: already on the staff
      "Ahmet Yılmaz;3001\n"  // the present namesake has no number: taken as the same person
      "Ayşe Kaya;\n"         // no number: compared with every present name
      "Ayşe Kaya;3002\n"     // a new number beside a present number: a different person
      "Başka Biri;2001\n"    // a present registry number
      "Yeni Kişi;3002\n"     // number repeated in the paste: left out, not counted
      "İpek Işık;4001\n",
      mevcut);
  EXPECT_EQ(c.kisiler, (std::vector<ListeKisisi>{{"Ayşe Kaya", "3002"}, {"İpek Işık", "4001"}}));
  // The four are both Ahmet Yılmaz rows, Ayşe Kaya without a number, and Başka Biri, whose 2001
  // belongs to a present person under another name. With the two persons taken and the repeated
  // 3002, that makes all seven rows.
  EXPECT_EQ(c.zatenKayitli, 4);
}

TEST(PersonelListesi, TekrarlananAdlarUyarilir) {
  const std::string son =
      " listede birden çok kez geçiyor; ayrı kişiler sayıldı. Aynı kişiyse fazlasını listeden "
      "silin ya da sicil numaralarını ekleyin.";
  // Repeats within the paste are kept as separate persons, unlike matches with the present staff.
  // The names are compared without regard to case, and the note shows the first spelling.
  const auto bir = personelListesiCoz("Ali Veli\nCan Er\nali veli");
  EXPECT_EQ(bir.kisiler.size(), 3u);
  EXPECT_EQ(bir.notlar, (Notlar{"Ali Veli" + son}));

  // Three names occur twice, so the note gives the first of them and counts the other two; Ece Su
  // occurs once and is not counted.
  const auto uc =
      personelListesiCoz("Can Er\nAli Veli\nCan Er\nAli Veli\nDeniz Ak\nDeniz Ak\nEce Su");
  EXPECT_EQ(uc.kisiler.size(), 7u);
  EXPECT_EQ(uc.notlar, (Notlar{"Can Er ve 2 ad daha" + son}));

  // Different registry numbers tell the persons apart.
  const auto sicilli = personelListesiCoz("Adı\tSicil\nAli Veli\t1\nAli Veli\t2");
  EXPECT_EQ(sicilli.notlar, (Notlar{sicilNotu}));
}

TEST(PersonelListesi, TekrarlananBaslikVeKimlikSutunu) {
  // Both the identity and the birth date columns are left out, but only the identity numbers get a
  // note.
  const auto c = personelListesiCoz(
      "Adı Soyadı\tT.C. Kimlik No\tDoğum Tarihi\n"
      "Ahmet Yılmaz\t12345678901\t01.01.1990\n"
      "Adı Soyadı\tT.C. Kimlik No\tDoğum Tarihi\n"
      "Ayşe Kaya\t10987654321\t02.02.1991\n");
  EXPECT_EQ(c.kisiler, (std::vector<ListeKisisi>{{"Ahmet Yılmaz", ""}, {"Ayşe Kaya", ""}}));
  // The repeated header is left out and counted, so no row goes unexplained.
  EXPECT_EQ(c.notlar, (Notlar{kimlikNotu, "1 satır sütun başlığı olduğu için alınmadı."}));
}

// The post-name cell of each row taken.
std::vector<std::string> noktalari(const ListeCozumu& c) {
  std::vector<std::string> r;
  for (const auto& k : c.kisiler) r.push_back(k.nokta);
  return r;
}

TEST(PersonelListesi, NoktaSutunu) {
  const std::vector<std::string> noktalar = {"Ana Kapı", "Otopark"};
  // There is no header here, so the column is recognised by the given post names. Case is ignored
  // and "kapi" matches "Kapı", yet the cell is handed on as typed.
  const auto bilinen = personelListesiCoz("Ahmet Yılmaz;ana kapi\nAyşe Kaya;OTOPARK", {}, noktalar);
  EXPECT_EQ(noktalari(bilinen), (std::vector<std::string>{"ana kapi", "OTOPARK"}));
  EXPECT_EQ(bilinen.notlar,
            (Notlar{"Nokta sütunu alındı: her kişi yalnızca kendi noktasında çalışabilir olarak "
                    "eklenir."}));

  // Depo appears twice but counts once, Otopark is known and the last cell is empty. That leaves
  // Depo, Kasa, Mutfak and Bahçe: three are named and one is counted.
  const auto bilinmeyen = personelListesiCoz(
      "Adı Soyadı\tGörev Yeri\nA Bir\tDepo\nB İki\tOtopark\nC Üç\tKasa\nD Dört\tDepo\n"
      "E Beş\tMutfak\nF Altı\tBahçe\nG Yedi\t",
      {}, noktalar);
  EXPECT_EQ(noktalari(bilinmeyen).size(), 7u);
  EXPECT_EQ(bilinmeyen.notlar,
            (Notlar{"Nokta sütunu alındı. Depo, Kasa, Mutfak ve 1 ad daha işletmede nokta olarak "
                    "yok; o kişiler her noktada çalışabilir olarak eklenir (Noktalar bölümünde "
                    "ekleyebilirsiniz)."}));

  // Without the business's post names a column of post names is not recognised.
  const auto adsiz = personelListesiCoz("Ahmet Yılmaz;Ana Kapı\nAyşe Kaya;Otopark");
  EXPECT_EQ(noktalari(adsiz), (std::vector<std::string>{"", ""}));
}

TEST(PersonelListesi, KisaSatirlarVeAyiricilar) {
  // Each line picks its own separator; short rows lack the later cells.
  const auto c = personelListesiCoz(
      "Adı Soyadı;Sicil No;Telefon\n"
      "Ahmet Yılmaz\t1001\t05321234567\n"
      "Ayşe Kaya\n"
      "Can Er,1003");
  EXPECT_EQ(c.kisiler,
            (std::vector<ListeKisisi>{
                {"Ahmet Yılmaz", "1001", "05321234567"}, {"Ayşe Kaya", ""}, {"Can Er", "1003"}}));
}

// --- nobody lost -------------------------------------------------------------------------------

std::vector<std::string> adlar(const ListeCozumu& c) {
  std::vector<std::string> r;
  for (const auto& k : c.kisiler) r.push_back(k.ad);
  return r;
}

TEST(PersonelListesiKayipsiz, BaslikSozcuguTasiyanAdlarKisidir) {
  struct Durum {
    const char* ad;
    std::string metin;
  };
  // The same three persons must come out of five layouts. "Tel" is also a heading word, as in "Cep
  // Tel.", so a row must not be taken for a header because a surname looks like one. The fourth
  // layout mixes rows with and without the empty registry cell.
  const Durum durumlar[] = {
      {"tek sütun", "Emre Kan\nAyşe Tel\nSıla Not\n"},
      {"başlıklı tek sütun", "Adı Soyadı\nEmre Kan\nAyşe Tel\nSıla Not\n"},
      {"sicilli", "Adı Soyadı\tSicil No\nEmre Kan\t1\nAyşe Tel\t2\nSıla Not\t3\n"},
      {"sicil sütunu boş", "Adı Soyadı;Sicil No\nEmre Kan\nAyşe Tel;\nSıla Not\n"},
      {"ad ve soyad", "Ad;Soyad\nEmre;Kan\nAyşe;Tel\nSıla;Not\n"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const auto c = personelListesiCoz(d.metin);
    EXPECT_EQ(adlar(c), (std::vector<std::string>{"Emre Kan", "Ayşe Tel", "Sıla Not"}));
  }
}

TEST(PersonelListesiKayipsiz, TablonunUstundekiBasliklarAtlanir) {
  const std::string tablo =
      "Sıra\tAdı Soyadı\tSicil No\n1\tAli Veli\t1001\n2\tAyşe Kaya\t1002\n3\tCan Er\t1003\n";
  struct Durum {
    const char* ad;
    std::string ust;
    int atlanan;
  };
  // Only lines with text count as titles: the third case puts four lines above the table, but the
  // empty one and the one holding just tabs are not counted, so the note says 2.
  const Durum durumlar[] = {
      {"liste başlığı", "PERSONEL LİSTESİ\n", 1},
      {"şirket adı", "ACME Güvenlik Hizmetleri A.Ş.\n", 1},
      {"ikisi ve boş satır", "PERSONEL LİSTESİ\n\nACME Güvenlik Hizmetleri A.Ş.\n\t\t\n", 2},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const auto c = personelListesiCoz(d.ust + tablo);
    EXPECT_EQ(c.kisiler, (std::vector<ListeKisisi>{
                             {"Ali Veli", "1001"}, {"Ayşe Kaya", "1002"}, {"Can Er", "1003"}}));
    EXPECT_EQ(c.notlar, (Notlar{siraNotu, sicilNotu,
                                "Tablonun üstündeki " + std::to_string(d.atlanan) +
                                    " başlık satırı alınmadı."}));
  }
  // Without a header row the title is still not a person.
  const auto basliksiz =
      personelListesiCoz("ACME A.Ş.\nAli Veli;0532 111 22 33\nAyşe Kaya;0533 111 22 33\n");
  EXPECT_EQ(adlar(basliksiz), (std::vector<std::string>{"Ali Veli", "Ayşe Kaya"}));
}

TEST(PersonelListesiKayipsiz, AtlananHerSatirSayilir) {
  // Seven rows follow the first header: two persons, two repeated headers, two without a name and
  // one repeated registry number. The notes therefore explain all five missing rows; the first
  // header itself is not counted.
  const auto c = personelListesiCoz(
      "Adı Soyadı\tSicil No\n"
      "Ali Veli\t1\n"
      "Adı Soyadı\tSicil No\n"  // repeated header
      "\t2\n"                   // no name
      "123\t3\n"                // a number is no name
      "Ayşe Kaya\t1\n"          // registry number seen before
      "Adı Soyadı\tSicil No\n"
      "Can Er\t4\n");
  EXPECT_EQ(adlar(c), (std::vector<std::string>{"Ali Veli", "Can Er"}));
  EXPECT_EQ(c.notlar, (Notlar{sicilNotu, "2 satır sütun başlığı olduğu için alınmadı.",
                              "2 satırda ad olmadığı için alınmadı.",
                              "1 satır, sicil numarası listede daha önce geçtiği için alınmadı."}));
}

TEST(PersonelListesiKayipsiz, IsletmeyeEklenir) {
  Isletme is;
  is.id = "i";
  is.noktalar.push_back(Nokta{});
  is.noktalar[0].id = "n1";
  is.noktalar[0].ad = "Ana Kapı";
  Personel var;
  var.id = "p0";
  var.ad = "Ali Veli";
  is.personel.push_back(var);
  // The business supplies both the present staff, which drops Ali Veli by name, and the post
  // names.
  const auto c = isletmeyeGoreCoz(
      "Adı\tTelefon\tGörev Yeri\nAli Veli\t05321112233\tana kapı\n"
      "Ayşe Kaya\t05331112233\tANA KAPI\nCan Er\t\tDepo\n",
      is);
  EXPECT_EQ(c.zatenKayitli, 1);
  // Returns how many persons were added. They go after the present staff, so index 0 is still Ali
  // Veli and the new ones start at 1.
  EXPECT_EQ(listeyiEkle(is, c), 2);
  ASSERT_EQ(is.personel.size(), 3u);
  EXPECT_EQ(is.personel[1].ad, "Ayşe Kaya");
  EXPECT_EQ(is.personel[1].telefon, "05331112233");
  // "ana kapı" is the business's only post: stored as every post (see the test below).
  EXPECT_TRUE(is.personel[1].noktalar.empty());
  // Depo is no post of this business, so Can Er is added without a restriction; an empty list
  // means every post.
  EXPECT_TRUE(is.personel[2].noktalar.empty());
  EXPECT_NE(is.personel[1].id, is.personel[2].id);
}

// The post cell's post is the person's only post, unless it is the business's only post: then it
// is stored as every post, so a post added later is open to the person too (the staff page does
// the same with any set that covers every post).
TEST(PersonelListesiKayipsiz, TekNoktaliIsletmedeNoktaSutunuHerNoktaOlarakKaydedilir) {
  // The first list holds post names, the second the post ids expected on the person, where empty
  // stands for every post.
  struct Durum {
    std::vector<std::string> noktalar;
    std::vector<std::string> beklenen;
  };
  for (const Durum& d : {Durum{{"Ana Kapı"}, {}}, Durum{{"Ana Kapı", "Depo"}, {"n0"}}}) {
    Isletme is;
    for (std::size_t i = 0; i < d.noktalar.size(); ++i) {
      Nokta n;
      n.id = "n" + std::to_string(i);
      n.ad = d.noktalar[i];
      is.noktalar.push_back(n);
    }
    // The inner call finishes before `listeyiEkle` starts, so the list is parsed against the
    // business as it was before the person is added.
    EXPECT_EQ(listeyiEkle(is, isletmeyeGoreCoz("Adı\tGörev Yeri\nAyşe Kaya\tana kapı\n", is)), 1);
    ASSERT_EQ(is.personel.size(), 1u);
    EXPECT_EQ(is.personel[0].noktalar, d.beklenen) << d.noktalar.size() << " nokta";
  }
}

}  // namespace
}  // namespace pilta
