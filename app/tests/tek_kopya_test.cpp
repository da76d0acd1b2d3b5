// One program per data folder, inside one process: the request line, the file named on the command
// line, the lock, the hand-over over the local socket; the file load a hand-over runs; and the font
// licences the start-up registers for the help window.
#include "tek_kopya.h"

#include <QLabel>
#include <QLocalSocket>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "duzenler.h"
#include "ekran_destek.h"
#include "ekranlar/ana/yardim_penceresi.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "ekranlar/yedekler/yedekler_penceresi.h"
#include "kancalar.h"
#include "main.h"
#include "tema.h"
#include "varliklar.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/durum.h"

using namespace pilta;
using test::bildirim;

namespace {

std::filesystem::path yolu(const QTemporaryDir& d) {
  return std::filesystem::path(d.path().toStdU16String());
}

struct Ortam {
  QTemporaryDir klasor;
  std::unique_ptr<UygulamaDurumu> durum;
  Ortam() {
    durum = std::make_unique<UygulamaDurumu>(std::make_shared<DosyaDeposu>(yolu(klasor)),
                                             std::make_shared<BellekAyarlari>());
    durum->yukle();
  }
};

QString dosyaYaz(const QTemporaryDir& d, const QString& ad, const QByteArray& icerik) {
  const QString yol = d.filePath(ad);
  QFile f(yol);
  if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size()) return {};
  return yol;
}

}  // namespace

class TekKopyaTesti : public QObject {
  Q_OBJECT

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

 private slots:
  void init() { kancalar_.emplace(); }
  void initTestCase() { temayiKur(*qApp); }

  void cleanup() { kancalar_.reset(); }

  void istekSatiri_data() {
    QTest::addColumn<QByteArray>("satir");
    QTest::addColumn<bool>("gecerli");
    QTest::addColumn<QString>("dosya");
    QTest::newRow("öne gel") << QByteArray(R"({"istek":"ac"})") << true << QString();
    QTest::newRow("dosyayla") << QByteArray(R"({"istek":"ac","dosya":"/ev/ayşe/Fabrika.pilta"})")
                              << true << QStringLiteral("/ev/ayşe/Fabrika.pilta");
    QTest::newRow("göreli yol") << QByteArray(R"({"istek":"ac","dosya":"Fabrika.pilta"})") << false
                                << QString();
    QTest::newRow("dosya sayı") << QByteArray(R"({"istek":"ac","dosya":5})") << false << QString();
    QTest::newRow("başka istek") << QByteArray(R"({"istek":"sil"})") << false << QString();
    QTest::newRow("dizi") << QByteArray("[]") << false << QString();
    QTest::newRow("bozuk") << QByteArray("{\"istek\":") << false << QString();
    QTest::newRow("boş") << QByteArray() << false << QString();
  }
  void istekSatiri() {
    QFETCH(QByteArray, satir);
    QFETCH(bool, gecerli);
    QFETCH(QString, dosya);
    const auto istek = devirIstegiOku(satir);
    QCOMPARE(istek.has_value(), gecerli);
    if (istek) QCOMPARE(istek->dosya, dosya);
    // What is written reads back the same.
    if (istek) QCOMPARE(devirIstegiOku(devirIstegiYaz(*istek))->dosya, dosya);
  }

  void komutSatiri_data() {
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<QString>("beklenen");
    const QString ev = QDir::currentPath();
    QTest::newRow("hiçbiri") << QStringList{QStringLiteral("pilta")} << QString();
    QTest::newRow("seçenekler atlanır")
        << QStringList{QStringLiteral("pilta"), QStringLiteral("-platform"),
                       QStringLiteral("/a/b.pilta")}
        << QStringLiteral("/a/b.pilta");
    QTest::newRow("göreli") << QStringList{QStringLiteral("pilta"),
                                           QStringLiteral("x/../Dükkan.pilta")}
                            << ev + QStringLiteral("/Dükkan.pilta");
    QTest::newRow("adres") << QStringList{QStringLiteral("pilta"),
                                          QStringLiteral("file:///tmp/%C3%87ay.pilta")}
                           << QStringLiteral("/tmp/Çay.pilta");
  }
  void komutSatiri() {
    QFETCH(QStringList, argumanlar);
    QFETCH(QString, beklenen);
    QCOMPARE(komutSatirindakiDosya(argumanlar), beklenen);
  }

  // The lock is held once; a second taker is told another program has the folder; once the holder
  // is gone the folder can be taken again. Two folders never share a socket name.
  void kilit() {
    QTemporaryDir a, b;
    auto [s1, k1] = TekKopya::kilitle(yolu(a));
    QCOMPARE(s1, TekKopya::Sonuc::tutuldu);
    QVERIFY(k1 && k1->dinliyor());
    QVERIFY(QFile::exists(kilitDosyasiYolu(yolu(a))));
    auto [s2, k2] = TekKopya::kilitle(yolu(a));
    QCOMPARE(s2, TekKopya::Sonuc::baskasinda);
    QVERIFY(!k2);
    auto [s3, k3] = TekKopya::kilitle(yolu(b));
    QCOMPARE(s3, TekKopya::Sonuc::tutuldu);
    QVERIFY(yerelSunucuAdi(yolu(a)) != yerelSunucuAdi(yolu(b)));
    k1.reset();
    QVERIFY(!QFile::exists(kilitDosyasiYolu(yolu(a))));
    auto [s4, k4] = TekKopya::kilitle(yolu(a));
    QCOMPARE(s4, TekKopya::Sonuc::tutuldu);
  }

  // A request waits until the window has a handler, then is answered; a program that no longer
  // answers makes the hand-over fail rather than hang.
  void devir() {
    QTemporaryDir a;
    auto [sonuc, kopya] = TekKopya::kilitle(yolu(a));
    QCOMPARE(sonuc, TekKopya::Sonuc::tutuldu);
    const QString dosya = a.filePath(QStringLiteral("gelen.pilta"));
    auto gonder = [&](int sure) {
      return QtConcurrent::run([yol = yolu(a), dosya, sure] {
        return calisanKopyayaDevret(yol, DevirIstegi{dosya}, sure);
      });
    };
    auto ilk = gonder(10000);
    QTRY_COMPARE(kopya->bekleyenSayisi(), std::size_t(1));
    QVERIFY(!ilk.isFinished());  // no handler yet: the request waits for the window
    QStringList gelenler;
    kopya->isleyiciAyarla([&](const DevirIstegi& i) {
      gelenler << i.dosya;
      return true;
    });
    QTRY_VERIFY(ilk.isFinished());
    QVERIFY(ilk.result());
    QCOMPARE(gelenler, QStringList{dosya});

    // A window that could not take it answers "no".
    kopya->isleyiciAyarla([](const DevirIstegi&) { return false; });
    auto ret = gonder(10000);
    QTRY_VERIFY(ret.isFinished());
    QVERIFY(!ret.result());

    // Nobody listening: false once the time is up.
    kopya.reset();
    auto bos = gonder(500);
    QTRY_VERIFY(bos.isFinished());
    QVERIFY(!bos.result());
  }

  // A line that is no request is refused and does not reach the window.
  void yabanciSatir() {
    QTemporaryDir a;
    auto [sonuc, kopya] = TekKopya::kilitle(yolu(a));
    int cagri = 0;
    kopya->isleyiciAyarla([&](const DevirIstegi&) { return ++cagri > 0; });
    QLocalSocket s;
    s.connectToServer(yerelSunucuAdi(yolu(a)));
    QVERIFY(s.waitForConnected(3000));
    s.write("{\"istek\":\"ac\",\"dosya\":\"goreli.pilta\"}\n");
    QTRY_VERIFY(s.canReadLine());
    QCOMPARE(s.readLine(), QByteArray("olmadi\n"));
    QCOMPARE(cagri, 0);
  }

  // The load a file named on the command line runs: the same questions as "Dosyadan yükle",
  // Turkish notices for a missing file and for a file that is no business.
  void dosyayiYukler() {
    Ortam o;
    o.durum->ekle(yeniIsletme("Ege Dokuma", "3x8", {}, {"Ali Veli"}, IsletmeTuru::uretim,
                              hazirDuzen("3x8").vardiyalar));
    const Isletme kayitli = o.durum->acik()->isletme();
    QWidget ekran;
    ekran.resize(800, 600);
    ekran.show();

    const QString yok = o.klasor.filePath(QStringLiteral("yok.pilta"));
    QVERIFY(!dosyayiYukle(&ekran, *o.durum, yok));
    QVERIFY2(bildirim(&ekran).startsWith(QStringLiteral("Dosya açılamadı: ")),
             qPrintable(bildirim(&ekran)));
    QVERIFY(bildirim(&ekran).contains(QStringLiteral("yok.pilta")));

    const QString metin = dosyaYaz(o.klasor, QStringLiteral("metin.pilta"), "bu bir metin");
    QVERIFY(!dosyayiYukle(&ekran, *o.durum, metin));
    QCOMPARE(bildirim(&ekran), QStringLiteral("Bu dosya bir Pilta dosyası değil."));
    QCOMPARE(o.durum->kayitlilar().size(), std::size_t(1));

    // The business is already there: asked; "Vazgeç" loads nothing, "Kopya olarak ekle" a copy.
    Isletme dosyadaki = kayitli;
    dosyadaki.ad = "Dosyadaki Ege";
    const QString pilta = dosyaYaz(o.klasor, QStringLiteral("Ege Dokuma.pilta"),
                                   QByteArray::fromStdString(isletmeDosyasi(dosyadaki)));
    std::optional<bool> secim;
    QStringList sorulan;
    ekranHizmetleri().zatenVarSor = [&](QWidget*, const QString& ad) {
      sorulan << ad;
      return secim;
    };
    QVERIFY(!dosyayiYukle(&ekran, *o.durum, pilta));
    QCOMPARE(sorulan, QStringList{QStringLiteral("Dosyadaki Ege")});
    QCOMPARE(o.durum->kayitlilar().size(), std::size_t(1));
    secim = false;
    QVERIFY(dosyayiYukle(&ekran, *o.durum, pilta));
    QCOMPARE(o.durum->kayitlilar().size(), std::size_t(2));
    QCOMPARE(o.durum->acik()->isletme().ad, std::string("Dosyadaki Ege (kopya)"));
    QCOMPARE(bildirim(&ekran), QStringLiteral("\"Dosyadaki Ege (kopya)\" yüklendi."));
    QCOMPARE(o.durum->bul(kayitli.id)->ad, kayitli.ad);
  }

  // Start-up registers both font licences; the help window's "Lisanslar" shows each with its text.
  void lisanslar() {
    yaziTipiLisanslariniKaydet();
    yaziTipiLisanslariniKaydet();  // a second call adds nothing
    QCOMPARE(kayitliLisanslar().size(), std::size_t(2));

    YardimPenceresi yardim(nullptr);
    yardim.show();
    auto* dugme = yardim.findChild<QPushButton*>(QStringLiteral("lisanslar"));
    QVERIFY(dugme && dugme->isVisible());
    QStringList adlar, metinler;
    QTimer::singleShot(0, [&] {
      auto* p = qobject_cast<LisanslarPenceresi*>(QApplication::activeModalWidget());
      if (!p) return;
      for (auto* l : p->findChildren<QLabel*>(QStringLiteral("lisansAdi"))) adlar << l->text();
      for (auto* m : p->findChildren<QPlainTextEdit*>(QStringLiteral("lisansMetni")))
        metinler << m->toPlainText();
      test::goruntuAl(p, QStringLiteral("lisanslar"));
      p->reject();
    });
    QTest::mouseClick(dugme, Qt::LeftButton);
    QCOMPARE(adlar, (QStringList{QStringLiteral("Inter yazı tipi"),
                                 QStringLiteral("TeX Gyre Heros yazı tipi")}));
    QCOMPARE(metinler.size(), 2);
    QVERIFY(metinler[0].contains(QStringLiteral("Open Font License"), Qt::CaseInsensitive));
    QVERIFY(metinler[1].contains(QStringLiteral("GUST Font License")));
  }
};

QTEST_MAIN(TekKopyaTesti)
#include "tek_kopya_test.moc"
