// The business store with real files in a temporary folder: backups, listings, the exported file,
// month versions, hostile ids, and a writer killed in the middle of its work.
#include "veri/depo.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "kancalar.h"
#include "veri/veri_hizmetleri.h"
#include "veri_destek.h"

namespace fs = std::filesystem;
using namespace pilta;
using namespace pilta::test;
using namespace std::chrono;

namespace {

// Builds a business with kisi people and a March 2026 schedule holding one assignment per person.
// The default id is made anew on each call, so two calls give two businesses; a test passes its
// own id when it must know the file name. The change time is fixed at 1 March, so a test about
// ordering has to set guncelleme itself.
Isletme isletmeYap(const std::string& ad, int kisi = 3, std::string id = kimlikUret()) {
  Isletme i = kapiIsletmesi(ad, kisi);
  i.id = std::move(id);
  Cizelge c;
  c.ay = "2026-03";
  // The text before the day already ends in "0", so the day must stay one digit: k = 8 gives
  // "2026-03-09" and k = 9 starts again at "2026-03-01". The loop indexes personel up to kisi - 1,
  // so the business must hold at least that many people.
  for (int k = 0; k < kisi; ++k)
    c.atamalar.push_back(Atama{"2026-03-0" + std::to_string(1 + k % 9), "kapi", "sabah",
                               i.personel[static_cast<std::size_t>(k)].id, k % 2 == 0});
  i.cizelgeler.ata("2026-03", c);
  i.olusturma = an(2026, 1, 5, 9);
  i.guncelleme = an(2026, 3, 1, 10);
  return i;
}

// Makes a version whose id and month are taken as given, so hostile values can be passed through
// it. Every version gets the same zaman, which means an order seen in a listing of these versions
// cannot come from that field.
CizelgeSurumu surumYap(const std::string& id, bool otomatik, const std::string& ay = "2026-03") {
  CizelgeSurumu s;
  s.id = id;
  s.ad = otomatik ? "Otomatik" : "Elle " + id;
  s.zaman = an(2026, 3, 1);
  s.otomatik = otomatik;
  s.cizelge.ay = ay;
  s.cizelge.atamalar = {Atama{ay + "-02", "kapi", "sabah", "p0", false}};
  return s;
}

// Every file below a folder, for checking that nothing landed elsewhere.
std::set<std::string> tumDosyalar(const fs::path& kok) {
  // The iterator yields folders as well as files, so a stray empty folder shows up in the set too.
  // Paths are made relative to kok so that callers can compare them by prefix.
  std::set<std::string> s;
  for (const auto& g : fs::recursive_directory_iterator(kok))
    s.insert(fs::relative(g.path(), kok).string());
  return s;
}

// Collects the log lines written while it is alive. It takes over the single shared log hook, so
// only one may be active at a time, and it should be declared before the calls whose lines are
// wanted.
struct GunlukDinleyici {
  std::vector<std::string> satirlar;
  GunlukDinleyici() {
    veriHizmetleri().gunlukYazici = [this](const std::string& s) { satirlar.push_back(s); };
  }
  // The hook holds a pointer to this object, so it must be cleared here; a later log line would
  // otherwise write into a destroyed vector.
  ~GunlukDinleyici() { veriHizmetleri().gunlukYazici = nullptr; }
  // Compares only the beginning of each line, because the lines end in error text that the tests
  // do not fix.
  bool var(const std::string& bas) const {
    return std::any_of(satirlar.begin(), satirlar.end(),
                       [&](const std::string& s) { return s.starts_with(bas); });
  }
};

}  // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it, once per
// row where a "_data" slot supplies rows. The tests share one temporary folder, so they rely on
// init() emptying it.
class DepoTesti : public QObject {
  Q_OBJECT

  GeciciKlasor gecici_;
  fs::path kok() const { return gecici_.kok(); }

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

 private slots:
  void cleanup() { kancalar_.reset(); }
  // The hooks are saved first, before a test can replace them. Many tests compare exact file
  // counts, so a folder that could not be emptied fails here and the test itself is not run.
  void init() {
    kancalar_.emplace();
    QVERIFY(gecici_.bosalt());
  }

  // A backup key is the time to the second, an underscore and the reason. The test checks that
  // making a key and parsing it give back the same time and reason.
  void yedekAnahtarlari() {
    QCOMPARE(Yedek::anahtarYap(an(2026, 3, 19, 8, 30, 15), "gunluk"),
             std::string("20260319-083015_gunluk"));
    auto y = Yedek::coz("abc", "20260319-083015_silmeden-once");
    QVERIFY(y);
    QCOMPARE(y->zaman, an(2026, 3, 19, 8, 30, 15));
    QCOMPARE(y->neden, std::string("silmeden-once"));
    QCOMPARE(y->nedenYazisi(), std::string("Silmeden önce"));
    // Each entry breaks one part of the key: no time at all, a capital in the reason, no dash
    // between date and time, an empty reason, a date of seven digits, and an underscore inside the
    // reason.
    const char* gecersizler[] = {"yedek",
                                 "20260319-083015_Gunluk",
                                 "20260319083015_gunluk",
                                 "20260319-083015_",
                                 "2026031-083015_gunluk",
                                 "20260319-083015_gun_luk"};
    for (const char* k : gecersizler) QVERIFY2(!Yedek::coz("abc", k), k);
    // The last pair shows the fallback: a reason without a text of its own is shown as it is.
    const std::pair<const char*, const char*> yazilar[] = {
        {"gunluk", "Günlük yedek"},
        {"elle", "Elle alınan yedek"},
        {"donmeden-once", "Geri dönmeden önce"},
        {"yuklemeden-once", "Dosyadan yüklemeden önce"},
        {"guncellemeden-once", "Güncellemeden önce"},
        {"baska-bir-sey", "baska-bir-sey"}};
    for (const auto& [n, yazi] : yazilar) QCOMPARE(Yedek::nedenYazisi(n), std::string(yazi));
  }

  void listelemeBozukVeArtikDosyalariAtlar() {
    GunlukDinleyici gunluk;
    DosyaDeposu depo(kok());
    Isletme eski = isletmeYap("Eski");
    Isletme yeni = isletmeYap("Yeni");
    // Both businesses start with the same change time, so this later one is what puts "Yeni"
    // first: the listing runs from the newest change to the oldest.
    yeni.guncelleme = an(2026, 3, 10);
    depo.kaydet(eski);
    depo.kaydet(yeni);
    // A leftover of an interrupted write. It is passed over silently: only the three files written
    // after it count as unreadable and produce log lines.
    dosyaYaz(kok() / "isletmeler" / "artik.json.yeni", isletmeYap("Artık").jsonYazisi());
    dosyaYaz(kok() / "isletmeler" / "bozuk.json", "{\"id\": ");
    dosyaYaz(kok() / "isletmeler" / "dizi.json", "[1,2]");
    // This file is well-formed JSON and a complete record; its id alone, which would lead out of
    // the folder, makes it unreadable.
    dosyaYaz(kok() / "isletmeler" / "kacak.json",
             isletmeYap("Kaçak", 1, "../../kacak").jsonYazisi());
    auto liste = depo.isletmeler();
    QCOMPARE(liste.size(), std::size_t(2));
    QCOMPARE(liste[0], yeni);
    QCOMPARE(liste[1], eski);
    QCOMPARE(depo.okunamayanlar().size(), std::size_t(3));
    QCOMPARE(gunluk.satirlar.size(), std::size_t(3));
    QVERIFY(
        gunluk.var("Okunamayan kayıt: " + (kok() / "isletmeler" / "bozuk.json").string() + ": "));
    // Unreadable files are neither deleted nor moved.
    QVERIFY(fs::exists(kok() / "isletmeler" / "bozuk.json"));
  }

  // Backups of one business get distinct seconds even when their reasons differ and the names
  // would not clash. Three requests for 08:30:15 give 08:30:15, 08:30:16 and 08:30:17, so sorting
  // by key keeps the order in which they were taken.
  void ayniSaniyedekiYedeklerBirSaniyeAyrilir() {
    DosyaDeposu depo(kok());
    Isletme i = isletmeYap("A");
    auto t = an(2026, 3, 19, 8, 30, 15);
    Yedek a = depo.yedekAl(i, "gunluk", t);
    Yedek b = depo.yedekAl(i, "silmeden-once", t);
    Yedek c = depo.yedekAl(i, "elle", t);
    QCOMPARE(a.anahtar, std::string("20260319-083015_gunluk"));
    QCOMPARE(b.anahtar, std::string("20260319-083016_silmeden-once"));
    QCOMPARE(c.anahtar, std::string("20260319-083017_elle"));
    // The returned value carries the shifted key, not the requested time, so it can be used
    // directly to read the backup again.
    QCOMPARE(depo.yedegiOku(b), i);
    auto liste = depo.yedekler(i.id);
    QCOMPARE(liste.size(), std::size_t(3));
    QCOMPARE(liste.front(), c);
    // The file really is gzip.
    std::string ham = dosyaOku(kok() / "yedekler" / i.id / (a.anahtar + ".json.gz"));
    // The size is tested first so that both indexes are in range. The casts are needed because
    // plain char may be signed, and 0x8b would then compare as a negative number.
    QVERIFY(ham.size() > 2 && static_cast<unsigned char>(ham[0]) == 0x1f &&
            static_cast<unsigned char>(ham[1]) == 0x8b);
  }

  void otuzBirinciYedekEnEskiyiSiler() {
    DosyaDeposu depo(kok());
    Isletme i = isletmeYap("A");
    // One backup a day from 1 to 31 March, with alternating reasons, so the limit of 30 is seen to
    // count all reasons together. The one for 1 March goes and the one for 2 March becomes the
    // oldest.
    for (int k = 0; k < 31; ++k) depo.yedekAl(i, k % 2 ? "elle" : "gunluk", an(2026, 3, 1 + k, 9));
    auto liste = depo.yedekler(i.id);
    QCOMPARE(liste.size(), std::size_t(30));
    QCOMPARE(liste.back().anahtar, std::string("20260302-090000_elle"));
    QVERIFY(!fs::exists(kok() / "yedekler" / i.id / "20260301-090000_gunluk.json.gz"));
  }

  // Names that do not parse as a key, a leftover temporary file and a folder with a perfectly
  // valid backup name must all be left out of the list, so only the one real backup is counted.
  void yedekKlasorundekiYabancilar() {
    DosyaDeposu depo(kok());
    Isletme i = isletmeYap("A");
    depo.yedekAl(i, "gunluk", an(2026, 3, 1));
    fs::path k = kok() / "yedekler" / i.id;
    dosyaYaz(k / "notlar.json.gz", "x");
    dosyaYaz(k / "20260319-083015_Gunluk.json.gz", "x");
    dosyaYaz(k / "20260319-083015_gunluk.json.gz.yeni", "x");
    fs::create_directories(k / "20260320-083015_gunluk.json.gz");
    QCOMPARE(depo.yedekler(i.id).size(), std::size_t(1));
    // A business without a backup folder gives an empty list, not an error.
    QVERIFY(depo.yedekler("yok").empty());
  }

  // A business counts as deleted when it has a readable backup but no business file. The setup
  // covers one still present, one saved and deleted, one known only from its backup, one whose
  // only backup is damaged, and two folders without a usable backup.
  void silinenler() {
    GunlukDinleyici gunluk;
    DosyaDeposu depo(kok());
    Isletme duran = isletmeYap("Duran");
    Isletme silinen = isletmeYap("Silinen");
    Isletme bozuk = isletmeYap("Bozuk");
    Isletme eskiSilinen = isletmeYap("Eski silinen");
    depo.kaydet(duran);
    depo.yedekAl(duran, "gunluk", an(2026, 3, 5));
    depo.kaydet(silinen);
    depo.yedekAl(silinen, "gunluk", an(2026, 3, 1));
    // The name changes between the two backups, so the expected list entry proves that the name is
    // taken from the newest one.
    silinen.ad = "Silinen (son hali)";
    depo.yedekAl(silinen, "silmeden-once", an(2026, 3, 2));
    depo.surumKaydet(silinen.id, surumYap("20260301-100000", false), {});
    depo.sil(silinen.id);
    depo.yedekAl(eskiSilinen, "silmeden-once", an(2026, 2, 1));
    Yedek b = depo.yedekAl(bozuk, "gunluk", an(2026, 3, 3));
    // Overwrites the only backup of this business with bytes that are not gzip. It then has no
    // readable name, so it is logged and left out of the list.
    dosyaYaz(kok() / "yedekler" / bozuk.id / (b.anahtar + ".json.gz"), "bozuk");
    fs::create_directories(kok() / "yedekler" / "bos");
    dosyaYaz(kok() / "yedekler" / "gecersizler" / "yedek.json.gz", "x");

    auto liste = depo.silinenler();
    // The newest backup comes first: 2 March for "Silinen (son hali)", then 1 February for "Eski
    // silinen".
    QCOMPARE(liste.size(), std::size_t(2));
    QCOMPARE(liste[0].first, std::string("Silinen (son hali)"));
    QCOMPARE(liste[0].second.neden, std::string("silmeden-once"));
    QCOMPARE(liste[1].first, std::string("Eski silinen"));
    QVERIFY(gunluk.var("Okunamayan yedek: " + (kok() / "yedekler" / bozuk.id).string() + ": "));
    // Deleting kept the backups and versions on disk.
    QCOMPARE(depo.yedekler(silinen.id).size(), std::size_t(2));
    QCOMPARE(depo.surumler(silinen.id, "2026-03").size(), std::size_t(1));
    QVERIFY(!fs::exists(kok() / "isletmeler" / (silinen.id + ".json")));
    depo.sil(silinen.id);  // a missing file is no error
  }

  void disaAktarilanDosya() {
    Isletme i = isletmeYap("Çağrı Merkezi");
    std::string bayt = isletmeDosyasi(i);
    QVERIFY(bayt.starts_with("{\n \"pilta\": \"isletme\",\n \"surum\": 1,\n \"isletme\": {"));
    QVERIFY(bayt.find("Çağrı Merkezi") != std::string::npos);  // written as it is, not escaped
    QCOMPARE(isletmeDosyasiOku(bayt), i);
    // A bare business record without the surrounding "pilta" header is accepted as well.
    QCOMPARE(isletmeDosyasiOku(i.jsonYazisi()), i);
    // Each character that Windows forbids in file names becomes its own dash, with no merging: the
    // pair ?" turns into two dashes. Spaces stay, and the extension is added at the end.
    QCOMPARE(isletmeDosyaAdi("A/B: C*D?\"E\"<F>|G\\H"), std::string("A-B- C-D--E--F--G-H.pilta"));

    // Two verdicts are kept apart: content not recognised as a Pilta file, and content that is
    // recognised but cannot be turned into a business. A bare record is recognised by a text id
    // together with "vardiyalar"; with a number as id it is not.
    const std::string degil = "Bu dosya bir Pilta dosyası değil.";
    const std::string bozuk = "Dosya bozuk; okunamadı.";
    // Positions in the messages count from 1. In the cut-off input the second line has 39
    // characters, so the reported column 40 is the place just after the last bracket. In the NaN
    // input the N is the 31st character. The id of 65 letters is one over the limit of 64.
    const std::pair<std::string, std::string> durumlar[] = {
        {"[1, 2, 3]", degil},
        {"{\"id\": \"x\", \"ad\": \"A\"}", degil},
        {"{\"id\": 5, \"vardiyalar\": []}", degil},
        {"{\"pilta\": \"isletme\", \"surum\": 1}", degil},
        {"{\"ad\": \"\xff\xfe\"}", degil},
        {std::string("\xff\xfe{\"id\":\"x\",\"vardiyalar\":[]}"),
         "Dosya UTF-16 olarak kaydedilmiş; Pilta dosyaları UTF-8 olur."},
        {"düz metin", degil},
        {"", "Dosya boş."},
        {"{\"pilta\": \"isletme\",\n \"isletme\": {\"id\": \"x\", \"vardiyalar\": [",
         "Pilta dosyası yarım kalmış: 2. satırın 40. sütununda kesiliyor."},
        {"{\"pilta\": \"isletme\", \"surum\": NaN}",
         "Pilta dosyası bozuk: okuma 1. satırın 31. sütununda durdu."},
        {"{\"id\": \"x\", \"vardiyalar\": [], \"personel\": [{\"id\": \"" + std::string(65, 'k') +
             "\"}]}",
         "Kayıt okunamadı: personel içinde \"id\" alanı 64 karakterden uzun."},
        {"{\"id\": \"x\", \"vardiyalar\": [], \"personel\": 5}", bozuk},
        {"{\"pilta\": \"isletme\", \"isletme\": {\"id\": \"x\", \"vardiyalar\": [], \"personel\": "
         "5}}",
         bozuk},
    };
    // The whole text is compared, so changing the wording of a message means changing this table
    // too.
    for (const auto& [girdi, beklenen] : durumlar) {
      try {
        isletmeDosyasiOku(girdi);
        QFAIL(qPrintable(QString::fromStdString("hata bekleniyordu: " + girdi)));
      } catch (const Hata& h) {
        QCOMPARE(std::string(h.what()), beklenen);
      }
    }
  }

  void guvenliYazma() {
    fs::path hedef = kok() / "alt" / "dosya.txt";
    // Puts an old temporary file in the way first: a new write must replace it, not stop at it or
    // mix with its content.
    dosyaYaz(fs::path(hedef.string() + ".yeni"), "yarım kalmış eski yazma");
    guvenliYaz(hedef, "birinci");
    QCOMPARE(dosyaOku(hedef), std::string("birinci"));
    QVERIFY(!fs::exists(hedef.string() + ".yeni"));
    // A failed write leaves the previous file untouched and reports the failure.
    YazmaEngeli engel(hedef.parent_path(), hedef);
    QVERIFY_THROWS_EXCEPTION(std::exception, guvenliYaz(hedef, "ikinci"));
    // The obstacle has to go before the last write, which shows that a failed attempt does not
    // block the next one.
    engel.kaldir();
    QCOMPARE(dosyaOku(hedef), std::string("birinci"));
    guvenliYaz(hedef, "üçüncü");
    QCOMPARE(dosyaOku(hedef), std::string("üçüncü"));
  }

  void gzip() {
    std::string metin(100000, 'a');
    // Changes every seventh letter so that the text is not one single run, yet stays repetitive
    // enough to shrink below a quarter of its size.
    for (std::size_t k = 0; k < metin.size(); k += 7) metin[k] = static_cast<char>('a' + k % 26);
    std::string s = gzipSikistir(metin);
    QVERIFY(s.size() < metin.size() / 4);
    QCOMPARE(gzipAc(s), metin);
    QCOMPARE(gzipAc(gzipSikistir("")), std::string());
    QVERIFY_THROWS_EXCEPTION(Hata, gzipAc("bu gzip değil"));
    // Half a stream must raise an error; returning the part that could be unpacked would pass off
    // a shortened record as a complete one.
    QVERIFY_THROWS_EXCEPTION(Hata, gzipAc(s.substr(0, s.size() / 2)));
  }

  // The retention and ordering rules are the same for both stores.
  void surumler_data() {
    // The column name has to match the variable name in QFETCH, since Qt looks the value up by
    // that text.
    QTest::addColumn<bool>("dosyada");
    QTest::newRow("dosya") << true;
    QTest::newRow("bellek") << false;
  }
  void surumler() {
    QFETCH(bool, dosyada);
    DosyaDeposu dosya(kok());
    BellekDeposu bellek;
    // Both stores are built for either row, but only the chosen one is used, through the common
    // base, so the same expectations apply to both.
    Depo& depo = dosyada ? static_cast<Depo&>(dosya) : static_cast<Depo&>(bellek);
    const std::string id = "isletme1";
    QVERIFY(depo.surumler(id, "2026-03").empty());
    for (int k = 0; k < 3; ++k)
      depo.surumKaydet(id, surumYap("2026030" + std::to_string(k + 1) + "-090000", true), {});
    // Fills the named versions exactly to their limit of ten, with ids from 20260310 to 20260319.
    // No call may drop anything yet, although three automatic versions are already there.
    for (int k = 0; k < 10; ++k) {
      auto d =
          depo.surumKaydet(id, surumYap("202603" + std::to_string(10 + k) + "-090000", false), {});
      QVERIFY(d.empty());
    }
    // The eleventh named version drops the oldest named one; automatic ones are untouched.
    auto d = depo.surumKaydet(id, surumYap("20260320-090000", false), {});
    QCOMPARE(d.size(), std::size_t(1));
    QCOMPARE(d[0].id, std::string("20260310-090000"));
    // With the oldest protected, the second oldest goes.
    d = depo.surumKaydet(id, surumYap("20260321-090000", false), {"20260311-090000"});
    QCOMPARE(d.size(), std::size_t(1));
    QCOMPARE(d[0].id, std::string("20260312-090000"));
    auto liste = depo.surumler(id, "2026-03");
    // Three automatic versions and ten named ones: 11, 13 to 19, 20 and 21 March.
    QCOMPARE(liste.size(), std::size_t(13));
    QCOMPARE(liste.front().id, std::string("20260321-090000"));
    QCOMPARE(liste.back().id, std::string("20260301-090000"));
    QCOMPARE(liste.front(), surumYap("20260321-090000", false));
    QVERIFY(depo.surumler(id, "2026-04").empty());
    depo.surumSil(id, "2026-03", "20260321-090000");
    // The second call finds nothing to delete and must pass without an error, so the count falls
    // by one only.
    depo.surumSil(id, "2026-03", "20260321-090000");
    QCOMPARE(depo.surumler(id, "2026-03").size(), std::size_t(12));
  }

  void bozukSurumDosyasi() {
    GunlukDinleyici gunluk;
    DosyaDeposu depo(kok());
    depo.surumKaydet("a1", surumYap("20260301-090000", false), {});
    depo.surumKaydet("a1", surumYap("20260302-090000", false), {});
    // The file name is a valid version name, so the store does try to open it; the damage lies in
    // the content alone. The two good versions must still be listed.
    fs::path bozuk = kok() / "surumler" / "a1" / "2026-03" / "20260303-090000.json.gz";
    dosyaYaz(bozuk, "gzip değil");
    QCOMPARE(depo.surumler("a1", "2026-03").size(), std::size_t(2));
    QVERIFY(gunluk.var("Okunamayan sürüm: " + bozuk.string() + ": "));
  }

  void dusmanKimlikler() {
    // The store is rooted one level below the temporary folder, so a path that climbs out with
    // ".." would land where the last check can still see it.
    DosyaDeposu depo(kok() / "veri");
    fs::create_directories(kok() / "veri");
    // Covers path separators, dots, the empty id, Windows device names in mixed case, spaces and
    // control characters, a letter outside ASCII, and an id longer than 64 characters.
    const char* kotuKimlikler[] = {
        "../kacak", "..",     "a/b",
        "a\\b",     "",       "con",
        "CON",      "Nul",    "cOm1",
        "LPT9",     "x.json", "ç",
        "a b",      "a\tb",   "a:b",
        ".",        "a\nb",   "12345678901234567890123456789012345678901234567890123456789012345"};
    for (const char* k : kotuKimlikler) {
      QVERIFY2(!gecerliKimlik(k), k);
      // With a bad id the calls that write throw, while the calls that list return nothing. A
      // caller can therefore list without checking first, but a save cannot fail unnoticed.
      QVERIFY_THROWS_EXCEPTION(Hata, depo.kaydet(isletmeYap("K", 1, k)));
      QVERIFY_THROWS_EXCEPTION(Hata, depo.yedekAl(isletmeYap("K", 1, k), "elle", an(2026, 1, 1)));
      QVERIFY_THROWS_EXCEPTION(Hata, depo.surumKaydet(k, surumYap("20260301-090000", false), {}));
      QVERIFY(depo.yedekler(k).empty());
      QVERIFY(depo.surumler(k, "2026-03").empty());
    }
    QVERIFY(gecerliKimlik(kimlikUret()));
    const char* kotuAylar[] = {"../../x", "2026-13", "2026-3", "2026/03", "..", "2026-03/..", ""};
    for (const char* a : kotuAylar) {
      QVERIFY2(!gecerliAyAnahtari(a), a);
      QVERIFY_THROWS_EXCEPTION(Hata,
                               depo.surumKaydet("a1", surumYap("20260301-090000", false, a), {}));
      // Deleting a version that does not exist is no error, but a malformed month is, because the
      // month becomes part of the path.
      QVERIFY_THROWS_EXCEPTION(Hata, depo.surumSil("a1", a, "20260301-090000"));
      QVERIFY(depo.surumler("a1", a).empty());
    }
    // The version id and the backup key also become file names. The backup value here is filled in
    // by hand, without Yedek::coz, so reading it has to check the key again.
    CizelgeSurumu kotuSurum = surumYap("../../../x", false);
    QVERIFY_THROWS_EXCEPTION(Hata, depo.surumKaydet("a1", kotuSurum, {}));
    QVERIFY_THROWS_EXCEPTION(Hata, depo.yedegiOku(Yedek{"a1", "../../x", {}, "elle"}));
    // Nothing was created outside the data folder.
    auto disarida = tumDosyalar(kok());
    // The relative paths include the folder "veri" itself, and folders are in the set too, so a
    // directory created outside would fail this check.
    for (const auto& d : disarida) QVERIFY2(d.starts_with("veri"), d.c_str());
  }

  // "com", "com10", "console" and "lpt" only resemble device names and must stay allowed, so the
  // check has to match whole names. The long id has exactly the 64 characters permitted.
  void gecerliKimlikler() {
    // The file format allows letters of either case, digits, "-" and "_".
    for (const char* k : {"Abc123", "isletme_1", "a", "A-b_C", "com", "com10", "console", "lpt",
                          "1234567890123456789012345678901234567890123456789012345678901234"}) {
      QVERIFY2(gecerliKimlik(k), k);
    }
    DosyaDeposu depo(kok());
    for (const char* k : {"Abc123", "isletme_1"}) depo.kaydet(isletmeYap(k, 1, k));
    auto liste = depo.isletmeler();
    QCOMPARE(liste.size(), std::size_t(2));
    QVERIFY(depo.okunamayanlar().empty());
    depo.yedekAl(liste[0], "elle", an(2026, 3, 1));
    QCOMPARE(depo.yedekler(liste[0].id).size(), std::size_t(1));
  }

  // Every kind of damaged business file is reported with a Turkish reason, kept as it is, and
  // its backups stay reachable under its file name.
  void bozukIsletmeDosyalari_data() {
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<QString>("neden");
    // The id "tam" matches the name of the file that the test overwrites, so a row can fail only
    // for its own damage and not for a mismatch of names.
    const std::string tam = isletmeYap("Tam", 2, "tam").jsonYazisi(true);
    QTest::newRow("boş") << QByteArray() << QStringLiteral("dosya boş");
    QTest::newRow("boşluk") << QByteArray(" \n") << QStringLiteral("dosya boş");
    QTest::newRow("yarım") << QByteArray::fromStdString(tam.substr(0, tam.size() / 2))
                           << QStringLiteral("dosya bozuk ya da yarım kalmış");
    // The length is given explicitly because the bytes contain zeros; without it the text would
    // end at the first one.
    QTest::newRow("ikili") << QByteArray("\x1f\x8b\x08\x00\xff\xfe\x00\x01", 8)
                           << QStringLiteral("dosya bozuk ya da yarım kalmış");
    std::string nul = tam;
    nul[nul.size() / 3] = '\0';
    QTest::newRow("nul") << QByteArray::fromStdString(nul)
                         << QStringLiteral("dosya bozuk ya da yarım kalmış");
    QTest::newRow("dizi") << QByteArray("[]") << QStringLiteral("bir işletme kaydı değil");
    QTest::newRow("null") << QByteArray("null") << QStringLiteral("bir işletme kaydı değil");
    Json j = Json::parse(tam);
    // The result is still valid JSON, but a person is now a number, so the failure comes from
    // reading the record and not from parsing.
    j["personel"][0] = 5;
    QTest::newRow("sayı kişi") << QByteArray::fromStdString(j.dump())
                               << QStringLiteral("bilgileri eksik ya da hatalı");
    Json k = Json::parse(tam);
    k["id"] = "../../kacak";
    QTest::newRow("düşman kimlik")
        << QByteArray::fromStdString(k.dump()) << QStringLiteral("işletme kimliği geçersiz");
  }
  // A good file and its backup are saved first and the file is then overwritten with the damaged
  // content, so the test can follow what remains reachable.
  void bozukIsletmeDosyalari() {
    QFETCH(QByteArray, icerik);
    QFETCH(QString, neden);
    GunlukDinleyici gunluk;
    DosyaDeposu depo(kok());
    Isletme saglam = isletmeYap("Sağlam", 2, "tam");
    depo.kaydet(saglam);
    depo.yedekAl(saglam, "gunluk", an(2026, 3, 1));
    depo.kaydet(isletmeYap("Diğer", 1, "diger"));
    const fs::path yol = kok() / "isletmeler" / "tam.json";
    // Passes pointer and size, because the content may hold zero bytes and must reach the disk in
    // full.
    dosyaYaz(yol, std::string_view(icerik.constData(), static_cast<std::size_t>(icerik.size())));
    auto liste = depo.isletmeler();
    QCOMPARE(liste.size(), std::size_t(1));
    QCOMPARE(liste[0].id, std::string("diger"));
    QCOMPARE(depo.okunamayanlar().size(), std::size_t(1));
    const OkunamayanDosya& o = depo.okunamayanlar()[0];
    QCOMPARE(o.dosya, std::string("tam.json"));
    // The id comes from the file name, not from the content. In the hostile row the content claims
    // "../../kacak", yet the entry is still "tam", which is what leads to its backups.
    QCOMPARE(o.id, std::string("tam"));
    QVERIFY2(QString::fromStdString(o.neden).startsWith(neden), o.neden.c_str());
    QVERIFY(!o.kopya);
    QVERIFY(!gunluk.satirlar.empty());
    // Never counted as deleted, never touched; the backup is still there.
    QVERIFY(depo.silinenler().empty());
    QCOMPARE(depo.yedekler("tam").size(), std::size_t(1));
    QCOMPARE(depo.yedegiOku(depo.yedekler("tam")[0]).ad, std::string("Sağlam"));
    QCOMPARE(dosyaOku(yol),
             std::string(icerik.constData(), static_cast<std::size_t>(icerik.size())));
    // Moved aside: a name that is not read again, the content unchanged.
    const std::string yeniAd = depo.kenaraAl("tam.json", "bozuk", an(2026, 3, 19, 10, 5, 7));
    // The added part comes after ".json", so the name no longer ends in the extension that the
    // listing looks for.
    QCOMPARE(yeniAd, std::string("tam.json.bozuk-20260319-100507"));
    QVERIFY(!fs::exists(yol));
    QCOMPARE(dosyaOku(kok() / "isletmeler" / yeniAd),
             std::string(icerik.constData(), static_cast<std::size_t>(icerik.size())));
    QCOMPARE(depo.isletmeler().size(), std::size_t(1));
    QVERIFY(depo.okunamayanlar().empty());
    // Only a plain file name is accepted; a name with a path in it could move a file from another
    // folder.
    QVERIFY_THROWS_EXCEPTION(Hata, depo.kenaraAl("../diger.json", "bozuk", an(2026, 3, 19)));
  }

  // A business whose file holds two people under one id is listed, the second person keeps their
  // data under a fresh id, and the mend is named for the start-up notice.
  void ikiKisiAyniKimlikleOkunurVeSoylenir() {
    Isletme i = isletmeYap("Çift", 2, "cift");
    i.personel[1].id = i.personel[0].id;
    // Assignments refer to people by id, and with two people under one id they would be ambiguous.
    // Without a schedule the test is about the people alone.
    i.cizelgeler = {};
    DosyaDeposu depo(kok());
    depo.kaydet(i);
    auto liste = depo.isletmeler();
    QCOMPARE(liste.size(), std::size_t(1));
    QCOMPARE(liste[0].personel.size(), std::size_t(2));
    QVERIFY(liste[0].personel[0].id != liste[0].personel[1].id);
    QVERIFY(depo.okunamayanlar().empty());
    QCOMPARE(depo.okumaNotlari().size(), std::size_t(1));
    QVERIFY(depo.okumaNotlari()[0].starts_with("cift.json: "));
  }

  // A copied business file: one entry per id (the newest change); the older "<id>.json" goes
  // aside so that saving the listed one never overwrites it.
  void ayniKimlikliIkiDosya() {
    DosyaDeposu depo(kok());
    Isletme eski = isletmeYap("Eski", 1, "abc");
    Isletme yeni = isletmeYap("Yeni", 1, "abc");
    yeni.guncelleme = an(2026, 3, 10);
    depo.kaydet(eski);
    // Written past the store, as a copy made in a file manager would be; depo.kaydet would have
    // put it into "abc.json".
    dosyaYaz(kok() / "isletmeler" / "abc - Kopya.json", yeni.jsonYazisi(true));
    auto liste = depo.isletmeler();
    QCOMPARE(liste.size(), std::size_t(1));
    QCOMPARE(liste[0].ad, std::string("Yeni"));
    QCOMPARE(depo.okunamayanlar().size(), std::size_t(1));
    const OkunamayanDosya o = depo.okunamayanlar()[0];
    QVERIFY(o.kopya);
    QVERIFY(o.dosya.starts_with("abc.json.eski-"));
    QVERIFY(o.neden.find("abc - Kopya.json") != std::string::npos);
    QCOMPARE(dosyaOku(kok() / "isletmeler" / o.dosya), eski.jsonYazisi(true));
    // Saving the listed business writes "abc.json" again. The older content survives because it
    // was moved to another name beforehand.
    depo.kaydet(liste[0]);
    QCOMPARE(dosyaOku(kok() / "isletmeler" / o.dosya), eski.jsonYazisi(true));
    // Same change time: the file named after the id wins, nothing moves.
    fs::remove(kok() / "isletmeler" / o.dosya);
    // Both leftovers are removed so that the second case starts with one file. The counts after it
    // also show that each listing starts the list of unreadable files afresh.
    fs::remove(kok() / "isletmeler" / "abc - Kopya.json");
    depo.kaydet(eski);
    dosyaYaz(kok() / "isletmeler" / "kopya.json", eski.jsonYazisi(true));
    QCOMPARE(depo.isletmeler().size(), std::size_t(1));
    QCOMPARE(depo.okunamayanlar().size(), std::size_t(1));
    QCOMPARE(depo.okunamayanlar()[0].dosya, std::string("kopya.json"));
    QVERIFY(fs::exists(kok() / "isletmeler" / "abc.json"));
  }

  void baskaAyinSurumuAtlanir() {
    GunlukDinleyici gunluk;
    DosyaDeposu depo(kok());
    depo.surumKaydet("a1", surumYap("20260301-090000", false), {});
    CizelgeSurumu baska = surumYap("20260302-090000", false, "2026-04");
    // The content is proper gzip and JSON with a valid version inside, so the month, which differs
    // from the folder it lies in, is the only reason to skip it.
    dosyaYaz(kok() / "surumler" / "a1" / "2026-03" / "20260302-090000.json.gz",
             gzipSikistir(baska.toJson().dump()));
    QCOMPARE(depo.surumler("a1", "2026-03").size(), std::size_t(1));
    QVERIFY(gunluk.var("Başka ayın sürümü atlandı: "));
  }

  // What the user reads after a failed file operation is Turkish and names the file; the
  // system's own text goes to the log only.
  void turkceSistemHatalari() {
    GunlukDinleyici gunluk;
    // The last entry stands for error codes without a text of their own, which get the general
    // wording.
    const std::pair<std::errc, const char*> durumlar[] = {
        {std::errc::no_space_on_device, "diskte yer kalmadı"},
        {std::errc::read_only_file_system, "disk salt okunur"},
        {std::errc::permission_denied, "izin yok"},
        {std::errc::device_or_resource_busy, "dosya başka bir program tarafından kullanılıyor"},
        {std::errc::filename_too_long, "dosya yolu çok uzun"},
        {std::errc::no_such_file_or_directory, "bulunamadı"},
        {std::errc::bad_message, "sistem hatası"},
    };
    DosyaDeposu depo(kok());
    Isletme i = isletmeYap("A", 1, "a1");
    for (const auto& [hata, neden] : durumlar) {
      // Makes the write fail with the chosen code for as long as it lives. It is created inside
      // the loop, so each pass has its own error and none is left for the checks after the loop.
      DoluDisk disk({}, hata);
      try {
        depo.kaydet(i);
        QFAIL("hata bekleniyordu");
      } catch (const Hata& e) {
        const std::string m = e.what();
        QVERIFY2(m.starts_with(std::string("Dosya yazılamadı: a1.json: ") + neden), m.c_str());
        // No slash may appear, which shows that the message names the file without revealing the
        // folder it lies in.
        QVERIFY2(std::all_of(m.begin(), m.end(), [](char c) { return c != '/'; }), m.c_str());
      }
    }
    QVERIFY(gunluk.var("Sistem hatası: "));
    // A real failure: a folder where the temporary file goes.
    YazmaEngeli engel(kok() / "isletmeler", kok() / "isletmeler" / "a1.json");
    try {
      depo.kaydet(i);
      QFAIL("hata bekleniyordu");
    } catch (const Hata& e) {
      // Only the beginning is checked, because the reason after it depends on what the system
      // reports for this obstacle.
      QVERIFY2(std::string(e.what()).starts_with("Dosya yazılamadı: a1.json: "), e.what());
    }
    // Errors from outside the store get a Turkish text too.
    const fs::filesystem_error fe("cannot create directories", kok() / "x" / "y.json",
                                  std::make_error_code(std::errc::read_only_file_system));
    // Of the path in the exception only the last part, "y.json", reaches the user, and the English
    // text is dropped.
    QCOMPARE(hataYazisi(fe), std::string("Dosya işlemi yapılamadı: y.json: disk salt okunur"));
    // The text of an unknown exception is not shown either; "boom" is replaced by a general
    // sentence.
    QCOMPARE(hataYazisi(std::runtime_error("boom")), std::string("Beklenmeyen bir hata oluştu."));
  }

#ifndef _WIN32  // the writer is a child process made with fork()
  // A writer killed in the middle of a save never leaves a damaged business file: it holds the
  // previous content until the new one has replaced it in one step. The writer stops itself at
  // each point of the safe write in turn and is killed exactly there, in the first save and in a
  // later one.
  void oldurulenYaziciDosyayiBozmaz_data() {
    QTest::addColumn<int>("adim");
    QTest::addColumn<int>("kacinciKayit");
    QTest::addColumn<bool>("yeniIcerik");   // after the kill the file holds what was being saved
    QTest::addColumn<bool>("geciciKalir");  // the half-written ".yeni" file is left behind
    // The step travels through the table as an int, so the enum does not have to be registered
    // with Qt as a type of its own.
    const auto adim = [](YazmaAdimi a) { return static_cast<int>(a); };
    // Two saves with three stopping points each give six rows. Up to the replacement the old
    // content must be found and the temporary file remains; after it the new content is there and
    // the temporary file is gone.
    for (int kayit : {1, 2}) {
      QTest::addRow("yarisi yazilmis, kayit %d", kayit)
          << adim(YazmaAdimi::yarisiYazildi) << kayit << false << true;
      QTest::addRow("gecici tamam, kayit %d", kayit)
          << adim(YazmaAdimi::geciciYazildi) << kayit << false << true;
      QTest::addRow("yerine konmus, kayit %d", kayit)
          << adim(YazmaAdimi::yerineKondu) << kayit << true << false;
    }
  }
  void oldurulenYaziciDosyayiBozmaz() {
    QFETCH(int, adim);
    QFETCH(int, kacinciKayit);
    QFETCH(bool, yeniIcerik);
    QFETCH(bool, geciciKalir);
    DosyaDeposu depo(kok());
    const std::string id = kimlikUret();
    // Both records share one id and so one file. They differ in name and in number of people, so a
    // mixture of the two would match neither expected text.
    const Isletme a = isletmeYap("Eski hali", 400, id);
    const Isletme b = isletmeYap("Yeni hali", 500, id);
    depo.kaydet(a);
    const fs::path dosya = kok() / "isletmeler" / (id + ".json");
    const fs::path gecici = kok() / "isletmeler" / (id + ".json.yeni");
    // The child saves b, then a: the file holds a before the first save, b before the second.
    const std::string beklenen = yeniIcerik ? (kacinciKayit == 1 ? b : a).jsonYazisi()
                                            : (kacinciKayit == 1 ? a : b).jsonYazisi();

    // The child reports through this pipe that it has reached the wanted point, so the kill does
    // not depend on timing.
    int kanal[2];
    QVERIFY(::pipe(kanal) == 0);
    pid_t cocuk = ::fork();
    QVERIFY(cocuk >= 0);
    // From here on the child must end only by the kill or by _exit. Returning would make it carry
    // on with the test run as a second process and clean up folders that the parent still uses.
    if (cocuk == 0) {
      ::close(kanal[0]);
      int gorulen = 0;
      // The watcher is set in the child only, so the save that the parent makes at the end is not
      // stopped. The captured locals stay valid because the child never leaves this block.
      yazmaAdimiIzleyicisiAyarla([&](YazmaAdimi a) {
        // Only hits of the wanted step are counted. With kacinciKayit = 2 the first hit makes
        // gorulen 1 and returns; the second makes it 2 and goes on to stop.
        if (static_cast<int>(a) != adim || ++gorulen != kacinciKayit) return;
        const char hazir = 'x';
        (void)!::write(kanal[1], &hazir, 1);
        // A loop is needed because pause() returns after a handled signal, and the write would
        // then continue past the chosen point.
        for (;;) ::pause();  // stopped here until killed
      });
      try {
        for (int k = 0; k < kacinciKayit; ++k) depo.kaydet(k % 2 ? a : b);
      } catch (...) {
        ::_exit(3);
      }
      ::_exit(4);  // the point was never reached
    }
    ::close(kanal[1]);
    char gelen = 0;
    // Blocks until the child sends its byte or ends. If it ends early its side of the pipe closes
    // and the read gives 0, which works only because the parent has closed its own write end.
    const ssize_t okunan = ::read(kanal[0], &gelen, 1);
    ::close(kanal[0]);
    ::kill(cocuk, SIGKILL);
    int durum = 0;
    ::waitpid(cocuk, &durum, 0);
    // Checked only after the child has been killed and collected: a failed check returns from the
    // test at once and would leave the child waiting forever.
    QCOMPARE(okunan, ssize_t(1));
    // Confirms that the child died from the signal and did not leave by itself with code 3 or 4.
    QVERIFY(WIFSIGNALED(durum));

    // This must come before the store is used again, because the save further down removes the
    // leftover.
    QCOMPARE(fs::exists(gecici), geciciKalir);
    QVERIFY2(dosyaOku(dosya) == beklenen, "yarım kalmış ya da yanlış içerik");
    // The store reads the business as before and a later save goes through.
    QCOMPARE(depo.isletmeler().size(), std::size_t(1));
    // A temporary file left by the killed writer must not block this save, and it must be gone
    // afterwards.
    depo.kaydet(b);
    QCOMPARE(dosyaOku(dosya), b.jsonYazisi());
    QVERIFY(!fs::exists(gecici));
  }
#endif
};

// Runs the tests with a core application only, so no display is needed. The moc include after it
// is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(DepoTesti)
#include "depo_test.moc"
