// Crafted hostile files through every reader of the program: nesting a thousand to a million
// levels deep, a gzip bomb, a file over the size limit, ill-formed UTF-8 and a cut gzip file. Each
// reader refuses with a named reason, nothing crashes, the good business beside the bad file
// still opens, and the memory the whole test ever took stays bounded.
#include <sys/resource.h>
#include <zlib.h>

#include <QTest>
#include <filesystem>
#include <string>

#include "isletme.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/guncelleme.h"
#include "veri/veri_hizmetleri.h"
#include "veri_destek.h"

namespace fs = std::filesystem;
using namespace pilta;
using namespace pilta::test;

namespace {

std::string diziler(std::size_t n) { return std::string(n, '[') + std::string(n, ']'); }
std::string nesneler(std::size_t n) {
  std::string s;
  s.reserve(n * 6 + 1);
  for (std::size_t i = 0; i < n; ++i) s += "{\"a\":";
  s += '1';
  s.append(n, '}');
  return s;
}

// `boy` bytes of spaces compressed as they stream, so the bomb itself never sits in memory.
std::string gzipBombasi(std::size_t boy) {
  z_stream z{};
  if (deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  const std::string parca(std::size_t{1} << 20, ' ');
  std::string cikti;
  char tampon[64 * 1024];
  for (std::size_t verilen = 0; verilen <= boy; verilen += parca.size()) {
    const bool son = verilen + parca.size() > boy;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(parca.data()));
    z.avail_in = son ? 0 : static_cast<uInt>(parca.size());
    do {
      z.next_out = reinterpret_cast<Bytef*>(tampon);
      z.avail_out = sizeof tampon;
      deflate(&z, son ? Z_FINISH : Z_NO_FLUSH);
      cikti.append(tampon, sizeof tampon - z.avail_out);
    } while (z.avail_out == 0);
    if (son) break;
  }
  deflateEnd(&z);
  return cikti;
}

struct GunlukDinleyici {
  std::vector<std::string> satirlar;
  GunlukDinleyici() {
    veriHizmetleri().gunlukYazici = [this](const std::string& s) { satirlar.push_back(s); };
  }
  ~GunlukDinleyici() { veriHizmetleri().gunlukYazici = nullptr; }
  bool var(const std::string& parca) const {
    return std::any_of(satirlar.begin(), satirlar.end(),
                       [&](const std::string& s) { return s.find(parca) != std::string::npos; });
  }
};

long enYuksekBellekMb() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss / 1024;  // kilobytes on Linux
}

enum class Tur { metin, buyuk };

}  // namespace

class BozukDosyalarTesti : public QObject {
  Q_OBJECT

  GeciciKlasor gecici_;
  fs::path kok() const { return gecici_.kok(); }

 private slots:
  void init() { QVERIFY(gecici_.bosalt()); }

  void cleanupTestCase() {
    const long mb = enYuksekBellekMb();
    qInfo("En yüksek bellek (bütün test): %ld MB", mb);
    // Without the inflate limit the gzip bomb alone takes 1 GiB.
    QVERIFY2(mb < 768, "okuma belleği sınırsız büyüdü");
  }

  void herOkuyucuAdiylaReddeder_data() {
    QTest::addColumn<int>("tur");
    QTest::addColumn<QByteArray>("metin");  // the plain file's bytes
    QTest::addColumn<QByteArray>("gz");     // what a version or a backup holds
    QTest::addColumn<QString>("neden");     // in the business list's reason
    QTest::addColumn<QString>("gzNedeni");  // in a version's or backup's reason
    const Isletme iyi = kapiIsletmesi("Sağlam", 3);
    const std::string tam = iyi.jsonYazisi(true);
    auto q = [](const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); };
    auto gz = [&](const std::string& s) { return q(gzipSikistir(s)); };
    const QString derin = QStringLiteral("1. satır, 65. sütun");
    const QString derinGz = QStringLiteral("64 düzeyden derin");
    for (std::size_t n : {std::size_t{1000}, std::size_t{60000}, std::size_t{1000000}}) {
      const std::string d = diziler(n), o = nesneler(n);
      const QString ad = QString::number(n);
      QTest::newRow(qPrintable(QStringLiteral("dizi ") + ad))
          << int(Tur::metin) << q(d) << gz(d) << derin << derinGz;
      // Objects open every fifth character: the 65th opening brace is at column 321.
      QTest::newRow(qPrintable(QStringLiteral("nesne ") + ad))
          << int(Tur::metin) << q(o) << gz(o) << QStringLiteral("1. satır, 321. sütun") << derinGz;
    }
    const std::string bomba = gzipBombasi(std::size_t{1} << 30);
    QTest::newRow("gzip bombası") << int(Tur::metin) << q(bomba) << q(bomba)
                                  << QStringLiteral("bozuk") << QStringLiteral("sınırından büyük");
    QTest::newRow("sınırdan büyük")
        << int(Tur::buyuk) << QByteArray() << QByteArray() << QStringLiteral("Dosya çok büyük")
        << QStringLiteral("Dosya çok büyük");
    std::string utf = tam;
    utf.replace(utf.find("Sağlam"), std::string("Sağlam").size(), "Sa\xC3\x28lam");
    QTest::newRow("geçersiz UTF-8")
        << int(Tur::metin) << q(utf) << gz(utf) << QStringLiteral("bozuk") << QStringLiteral("");
    const std::string kesik = gzipSikistir(tam);
    QTest::newRow("kesik gzip") << int(Tur::metin) << q(tam.substr(0, tam.size() / 2))
                                << q(kesik.substr(0, kesik.size() / 2))
                                << QStringLiteral("bozuk ya da yarım")
                                << QStringLiteral("Eksik gzip verisi");
  }

  void herOkuyucuAdiylaReddeder() {
    QFETCH(int, tur);
    QFETCH(QByteArray, metin);
    QFETCH(QByteArray, gz);
    QFETCH(QString, neden);
    QFETCH(QString, gzNedeni);
    GunlukDinleyici gunluk;
    DosyaDeposu depo(kok());
    Isletme iyi = kapiIsletmesi("Sağlam", 3);
    depo.kaydet(iyi);
    CizelgeSurumu surum;
    surum.id = "20260301-100000";
    surum.ad = "Sağlam sürüm";
    surum.cizelge.ay = "2026-03";
    depo.surumKaydet(iyi.id, surum, {});
    const Yedek yedek = depo.yedekAl(iyi, "elle", an(2026, 3, 1, 9));

    const fs::path kotu = kok() / "isletmeler" / "kotu.json";
    const fs::path kotuSurum = kok() / "surumler" / iyi.id / "2026-03" / "20260302-100000.json.gz";
    const fs::path yedekYolu = kok() / "yedekler" / iyi.id / (yedek.anahtar + ".json.gz");
    const fs::path ayarlar = kok() / "ayarlar.json";
    const fs::path pilta = kok() / "disari.pilta";
    const auto yaz = [&](const fs::path& yol, const QByteArray& icerik) {
      if (tur == int(Tur::buyuk)) {
        // A sparse file one byte over the limit: refused before anything is read.
        dosyaYaz(yol, "");
        fs::resize_file(yol, enBuyukKayit + 1);
      } else {
        dosyaYaz(yol, std::string_view(icerik.constData(), std::size_t(icerik.size())));
      }
    };
    yaz(kotu, metin);
    yaz(kotuSurum, gz);
    yaz(yedekYolu, gz);
    yaz(ayarlar, metin);
    yaz(pilta, metin);

    // The business list: the good one opens, the bad file is named with its reason.
    const auto liste = depo.isletmeler();
    QCOMPARE(liste.size(), std::size_t(1));
    QCOMPARE(liste[0].id, iyi.id);
    QCOMPARE(depo.okunamayanlar().size(), std::size_t(1));
    const OkunamayanDosya& o = depo.okunamayanlar()[0];
    QCOMPARE(o.dosya, std::string("kotu.json"));
    QVERIFY2(QString::fromStdString(o.neden).contains(neden), o.neden.c_str());

    // The versions: the good one listed, the bad one left out and named.
    const auto surumler = depo.surumler(iyi.id, "2026-03");
    QCOMPARE(surumler.size(), std::size_t(1));
    QCOMPARE(surumler[0].id, surum.id);
    const auto okunamayan = depo.okunamayanSurumler(iyi.id, "2026-03");
    QCOMPARE(okunamayan.size(), std::size_t(1));
    QVERIFY2(okunamayan[0].starts_with("20260302-100000.json.gz: ") &&
                 okunamayan[0].find(gzNedeni.toStdString()) != std::string::npos,
             okunamayan[0].c_str());

    // The backup: refused with its reason.
    try {
      (void)depo.yedegiOku(yedek);
      QFAIL("bozuk yedek okundu");
    } catch (const Hata& h) {
      QVERIFY2(std::string(h.what()).find(gzNedeni.toStdString()) != std::string::npos, h.what());
    }

    // The settings: empty preferences, the failure logged with the file's name.
    DosyaAyarlari a(kok());
    QVERIFY(!a.oku("sonIsletme"));
    QVERIFY(gunluk.var("Ayarlar okunamadı: ayarlar.json"));

    // An exported ".pilta" file opened by the user.
    try {
      (void)isletmeDosyasiOku(dosyaOku(pilta));
      QFAIL("bozuk .pilta okundu");
    } catch (const Hata& h) {
      QVERIFY(std::string_view(h.what()).size() > 0);
    }

    // The same bytes as the update server's answer, and as a business text from elsewhere.
    if (tur == int(Tur::metin)) {
      QVERIFY_THROWS_EXCEPTION(Hata, (void)guncellemeYanitiCoz(metin, true));
      QVERIFY_THROWS_EXCEPTION(Hata, (void)Isletme::jsonYazisindan(std::string_view(
                                         metin.constData(), std::size_t(metin.size()))));
    } else {
      QVERIFY_THROWS_EXCEPTION(
          Hata, (void)guncellemeYanitiCoz(QByteArray(enBuyukGuncellemeYaniti + 1, ' '), true));
    }
  }

  // Nesting up to the limit is still read: the limit refuses only what no Pilta file holds.
  void sinirdakiIcIceOkunur() {
    const std::string icinde = "{\"a\": " + diziler(63) + "}";
    QCOMPARE(ayarMetniCoz(icinde)["a"].size(), std::size_t(1));
    QVERIFY_THROWS_EXCEPTION(Hata, (void)ayarMetniCoz("{\"a\": " + diziler(64) + "}"));
    // Brackets inside a text do not count.
    QVERIFY(ayarMetniCoz("{\"a\": \"" + std::string(1000, '[') + "\\\"\"}").is_object());
  }
};

QTEST_GUILESS_MAIN(BozukDosyalarTesti)
#include "bozuk_dosyalar_test.moc"
