// The icons with no image plugin at all (as on a Windows build without the SVG plugin): every
// icon of the program, the wizard's kind icons and the brand icon have something drawn, and each
// line icon matches what rsvg-convert makes of the same drawing.
#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "bilesenler/simgeler.h"
#include "cikti/pdf_ciktilari.h"
#include "cikti_destek.h"
#include "ekranlar/kurulum/kurulum_sihirbazi.h"
#include "kancalar.h"
#include "tema.h"

using namespace pilta;

namespace {

// Pixels that are at least half covered.
int dolu(const QImage& resim) {
  const QImage r = resim.convertToFormat(QImage::Format_ARGB32);
  int n = 0;
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) n += qAlpha(r.pixel(x, y)) >= 128 ? 1 : 0;
  return n;
}

class SimgeTesti : public QObject {
  Q_OBJECT

 private:
  std::optional<test::KancaYedegi> kancalar_;

 private slots:
  void init() { kancalar_.emplace(); }
  void cleanup() { kancalar_.reset(); }

  void eklentiYok() {
    // The test runs as the program would without any image plugin: only Qt's own formats.
    const QList<QByteArray> bicimler = QImageReader::supportedImageFormats();
    QVERIFY(!bicimler.contains("svg"));
    QVERIFY(bicimler.contains("png"));
  }

  // Every named icon, in both palettes, at the sizes in use and at the pixel ratios of Windows'
  // display scales, has a drawing and no more than a line drawing covers.
  void herSimgeCizilir_data() {
    QTest::addColumn<qreal>("oran");
    for (qreal oran : {1.0, 1.25, 1.5, 2.0})
      QTest::newRow(qPrintable(QString::number(oran))) << oran;
  }
  void herSimgeCizilir() {
    QFETCH(qreal, oran);
    const QStringList adlar = simgeAdlari();
    QVERIFY(adlar.size() >= 40);
    for (const QString& ad : adlar) {
      for (int boyut : {16, 20, 24, 32}) {
        for (const Renkler* p : {&acikRenkler, &koyuRenkler}) {
          const QPixmap resim = simgeResmi(ad, renk(p->yazi), boyut, oran);
          QCOMPARE(resim.devicePixelRatio(), oran);
          QCOMPARE(resim.width(), qRound(boyut * oran));
          const int n = dolu(resim.toImage());
          const int toplam = resim.width() * resim.height();
          QVERIFY2(n >= toplam / 60 + 1, qPrintable(ad + QStringLiteral(" %1").arg(n)));
          QVERIFY2(n < toplam * 2 / 3, qPrintable(ad));
        }
      }
      QVERIFY(!simge(ad, Qt::black).isNull());
    }
    // An unknown name draws nothing, but still gives an image of the size asked for.
    const QPixmap bos = simgeResmi(QStringLiteral("yokBoyle"), Qt::black, 20, oran);
    QCOMPARE(bos.width(), qRound(20 * oran));
    QCOMPARE(dolu(bos.toImage()), 0);
  }

  // The drawings read as the notation means them (arcs, relative moves, numbers written
  // together): each is what rsvg-convert draws of it, to within the smoothing of edges.
  void rsvgIleAyni() {
    QTemporaryDir klasor;
    for (const QString& ad : simgeAdlari()) {
      const QString svg =
          QStringLiteral(
              "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48' viewBox='0 0 24 24'"
              " fill='none' stroke='#000000' stroke-width='1.9' stroke-linecap='round'"
              " stroke-linejoin='round'>%1</svg>")
              .arg(QString::fromUtf8(simgeCizimi(ad)));
      const QString girdi = klasor.filePath(ad + QStringLiteral(".svg"));
      const QString cikti = klasor.filePath(ad + QStringLiteral(".png"));
      QVERIFY(test::dosyayaYaz(girdi, svg.toUtf8()));
      const test::Sonuc s =
          test::calistir(QStringLiteral("rsvg-convert"), {QStringLiteral("-o"), cikti, girdi});
      QVERIFY2(s.kod == 0, s.hata.constData());
      const QImage beklenen = QImage(cikti).convertToFormat(QImage::Format_ARGB32);
      const QImage bizim =
          simgeResmi(ad, Qt::black, 48, 1).toImage().convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(bizim.size(), beklenen.size());
      double fark = 0;
      int buyuk = 0;
      for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
          const int d = std::abs(qAlpha(bizim.pixel(x, y)) - qAlpha(beklenen.pixel(x, y)));
          fark += d;
          buyuk += d > 128 ? 1 : 0;
        }
      }
      fark /= 48 * 48;
      QVERIFY2(fark < 6 && buyuk <= 12,
               qPrintable(ad + QStringLiteral(": %1 / %2").arg(fark).arg(buyuk)));
    }
  }

  // The wizard's kind icons and the brand icon of the documents.
  void sihirbazVeMarka() {
    KurulumSihirbazi s;
    s.resize(1200, 800);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    int resimli = 0;
    for (QLabel* e : s.findChildren<QLabel*>()) {
      const QPixmap r = e->pixmap();
      if (r.isNull()) continue;
      ++resimli;
      QVERIFY2(dolu(r.toImage()) > 0, qPrintable(e->objectName()));
    }
    QVERIFY(resimli >= 6);
    const PdfKaynaklari& k = PdfKaynaklari::yukle();
    QVERIFY(k.tamam);
    QVERIFY(dolu(k.ikon) > 0);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // No image or icon plugin: Qt looks for plugins only in an empty folder; the platform plugin
  // comes from its own folder.
  QTemporaryDir bos;
  qputenv("QT_QPA_PLATFORM_PLUGIN_PATH", QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath))
                                             .filePath(QStringLiteral("platforms"))
                                             .toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication::setLibraryPaths({bos.path()});
  QApplication uygulama(argc, argv);
  QCoreApplication::setLibraryPaths({bos.path()});
  SimgeTesti t;
  return QTest::qExec(&t, argc, argv);
}

#include "simge_test.moc"
