// The shell and the theme: the "tema" setting, the palettes, light/dark/system switching and the
// repaint of what screens painted, following the desktop in system mode, the save when the
// program goes to the background and the closing question.
#include "tema.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/pencere.h"
#include "bilesenler/vardiya_kutusu.h"
#include "kancalar.h"
#include "main.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/durum.h"

namespace fs = std::filesystem;
using namespace pilta;

namespace {

// Plays the part of the desktop's dark setting. The service installed in initTestCase() reads it
// at each call, so a test changes the "desktop" by assigning here, and cleanup() sets it back to
// light.
bool sistemKoyu = false;

// Takes a single pixel at a quarter of the width and three rows above the bottom: (10, 27) in a 40
// by 30 image. The position comes from the grabbed image's own size, so it stays inside when the
// screen's pixel ratio makes the image larger than the widget.
QColor ortaRenk(QWidget* w) {
  const QImage resim = w->grab().toImage();
  return resim.pixelColor(resim.width() / 4, resim.height() - 3);
}

}  // namespace

class TemaTesti : public QObject {
  Q_OBJECT

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

 private slots:
  void init() { kancalar_.emplace(); }
  // Qt Test runs this once, before the first init(). The backup taken there therefore already
  // holds this fake desktop, and putting services back after a test does not bring the real one
  // in.
  void initTestCase() {
    bilesenHizmetleri().sistemKoyuMu = [] { return sistemKoyu; };
    temayiKur(*qApp);
  }

  // The mode is application-wide, so a test that ended dark would change the colours the next one
  // expects. The light mode is set while the test's services are still in place; they go back
  // last.
  void cleanup() {
    sistemKoyu = false;
    temaModuAyarla(TemaModu::acik);
    kancalar_.reset();
  }

  void temaAyari_okunmasi_data() {
    QTest::addColumn<QString>("ayar");
    QTest::addColumn<bool>("var");
    QTest::addColumn<int>("mod");
    // With "var" false the text is ignored and the reader gets nullopt, which is not the same
    // input as an empty string.
    QTest::newRow("yok") << "" << false << static_cast<int>(TemaModu::sistem);
    QTest::newRow("acik") << "acik" << true << static_cast<int>(TemaModu::acik);
    QTest::newRow("koyu") << "koyu" << true << static_cast<int>(TemaModu::koyu);
    QTest::newRow("sistem") << "sistem" << true << static_cast<int>(TemaModu::sistem);
    // The match is case-sensitive: "Koyu" is not "koyu", so it falls back to the system mode like
    // a missing setting.
    QTest::newRow("bilinmeyen") << "Koyu" << true << static_cast<int>(TemaModu::sistem);
  }
  void temaAyari_okunmasi() {
    QFETCH(QString, ayar);
    QFETCH(bool, var);
    QFETCH(int, mod);
    const auto m = temaModuCoz(var ? std::optional<std::string>(ayar.toStdString()) : std::nullopt);
    QCOMPARE(static_cast<int>(m), mod);
    // Known values must survive reading and writing back. "Koyu" is left out because it was read
    // as the system mode and cannot come back as itself.
    if (var && ayar != QLatin1String("Koyu")) QCOMPARE(QString::fromStdString(temaAyari(m)), ayar);
  }

  void paletler_listedekiDegerler() {
    // Spot checks across the record: a shifted value would show in one of them.
    QCOMPARE(acikRenkler.koyu, false);
    QCOMPARE(koyuRenkler.koyu, true);
    QCOMPARE(acikRenkler.zemin, 0xFFF3F6F6u);
    QCOMPARE(koyuRenkler.zemin, 0xFF0E1415u);
    QCOMPARE(acikRenkler.silikYazi, 0xFF6F7F81u);
    QCOMPARE(koyuRenkler.ana, 0xFF5DB8B5u);
    QCOMPARE(acikRenkler.vurguUstu, 0xFFFFFFFFu);
    QCOMPARE(koyuRenkler.uyariZemini, 0xFF3A3020u);
    QCOMPARE(acikRenkler.hataZemini, 0xFFFBE3E1u);
    QCOMPARE(koyuRenkler.sabahYazisi, 0xFFF6CF72u);
    QCOMPARE(acikRenkler.aksamZemini, 0xFFFFE1CCu);
    QCOMPARE(koyuRenkler.geceYazisi, 0xFFAFBAF2u);
    QCOMPARE(acikRenkler.izinYazisi, 0xFF4E5D5Fu);
    QCOMPARE(koyuRenkler.izinYazisi, 0xFF9DB0B2u);
    // QColor keeps alpha as an integer, so 0.10 is not exact. The tolerance is still narrower than
    // one 8-bit step, 1/255 or about 0.004, so a neighbouring 8-bit value would fail.
    QVERIFY(qAbs(tatilZemini(acikRenkler).alphaF() - 0.10) < 0.001);
    QVERIFY(qAbs(tatilZemini(koyuRenkler).alphaF() - 0.18) < 0.001);
    // rgb() leaves the alpha out, so this compares the tint's colour alone, apart from the 0.18
    // checked above.
    QCOMPARE(tatilZemini(koyuRenkler).rgb(), renk(koyuRenkler.vurgu).rgb());
    QCOMPARE(uygulamaTemasi(true).color(QPalette::Window), renk(koyuRenkler.zemin));
    QCOMPARE(uygulamaTemasi(false).color(QPalette::Highlight), renk(acikRenkler.ana));
  }

  void mod_sistemVeSecim() {
    sistemKoyu = true;
    temaModuAyarla(TemaModu::acik);
    QVERIFY(!palet().koyu);  // "acik" wins over a dark desktop
    temaModuAyarla(TemaModu::sistem);
    QVERIFY(palet().koyu);
    temaModuAyarla(TemaModu::koyu);
    QVERIFY(palet().koyu);
    sistemKoyu = false;
    temaModuAyarla(TemaModu::sistem);
    QVERIFY(!palet().koyu);
  }

  void sistemModu_masaustuDegisinceIzler() {
    temaModuAyarla(TemaModu::sistem);
    QVERIFY(!palet().koyu);
    sistemKoyu = true;
    QEvent olay(QEvent::ThemeChange);
    // The flag alone tells the application nothing; the event is the notice that the desktop
    // changed. The check after it retries, which allows the switch to come from a later turn of
    // the event loop.
    QCoreApplication::sendEvent(qApp, &olay);
    QTRY_VERIFY(palet().koyu);
    // Outside system mode the desktop does not matter.
    temaModuAyarla(TemaModu::acik);
    // The fake desktop is still dark here, so a theme that wrongly followed it would turn dark.
    // Pending events are run first, otherwise a late switch would slip past the check.
    QCoreApplication::sendEvent(qApp, &olay);
    QCoreApplication::processEvents();
    QVERIFY(!palet().koyu);
  }

  void gecis_boyananlariYenidenBoyar() {
    QWidget kap;
    auto* kutu = new VardiyaKutusu(VardiyaTuru::sabah, QStringLiteral("S"), 40, 30, false,
                                   std::nullopt, false, &kap);
    auto* etiket = yaziEtiketi(QStringLiteral("Açıklama"), "ikinci", 14, 400, false, &kap);
    etiket->move(0, 40);
    int boyama = 0;
    paletleBoya(&kap, [&] { ++boyama; });
    kap.resize(200, 80);
    kap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kap));
    QCOMPARE(ortaRenk(kutu), renk(acikRenkler.sabahZemini));
    QCOMPARE(etiket->palette().color(QPalette::WindowText), renk(acikRenkler.ikinciYazi));

    // The hook count and the box colour are checked with no wait, so both must be up to date when
    // this call returns. The label's palette may follow a little later, hence the retry.
    temaModuAyarla(TemaModu::koyu);
    QCOMPARE(boyama, 2);
    QCOMPARE(ortaRenk(kutu), renk(koyuRenkler.sabahZemini));
    QTRY_COMPARE(etiket->palette().color(QPalette::WindowText), renk(koyuRenkler.ikinciYazi));
    QCOMPARE(qApp->palette().color(QPalette::Window), renk(koyuRenkler.zemin));
    temaModuAyarla(TemaModu::koyu);  // no switch, no repaint of the hooks
    QCOMPARE(boyama, 2);
  }

  void gecis_eskiGorunumSonerekKaybolur() {
    // The old look lies over the window for the fade only, lets clicks through, and is gone after.
    QWidget pencere;
    auto* dugmeW = new QPushButton(QStringLiteral("Tıkla"), &pencere);
    int tik = 0;
    QObject::connect(dugmeW, &QPushButton::clicked, [&] { ++tik; });
    pencere.resize(200, 80);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    temaModuAyarla(TemaModu::koyu);
    // Looked up right after the switch, because the cover exists only while it fades.
    auto* gecis = pencere.findChild<QWidget*>(QStringLiteral("temaGecisi"));
    QVERIFY(gecis);
    QVERIFY(gecis->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseClick(dugmeW, Qt::LeftButton);
    QCOMPARE(tik, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!pencere.findChild<QWidget*>(QStringLiteral("temaGecisi")), 2000);
    // Without a fade time the palette switches at once and nothing is laid over the window.
    Tema::o().gecisSuresiAyarla(0);
    temaModuAyarla(TemaModu::acik);
    QVERIFY(!pencere.findChild<QWidget*>(QStringLiteral("temaGecisi")));
    // The fade time belongs to the shared Tema object and would otherwise stay 0 for the tests
    // that follow.
    Tema::o().gecisSuresiAyarla(200);
  }

  void arkaPlanaGecince_kaydeder() {
    QTemporaryDir klasor;
    const fs::path kok(klasor.path().toStdString());
    auto depo = std::make_shared<DosyaDeposu>(kok);
    Isletme i;
    i.id = "abc";
    i.ad = "Önce";
    // Written straight to the store so that yukle() finds a business to open; acik() is used below
    // without a null check.
    depo->kaydet(i);
    UygulamaDurumu durum(depo, std::make_shared<BellekAyarlari>());
    durum.yukle();
    PiltaUygulamasi pencere(durum);
    durum.acik()->degistir([](Isletme& x) { x.ad = "Sonra"; });
    QVERIFY(durum.acik()->kirli());
    // Emitted by hand, so the test does not depend on a window manager taking the focus away.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    // Handed to the store at once, not 600 ms later.
    QVERIFY(!durum.acik()->kirli());
    // Opens the file anew at each call, and a file that cannot be opened gives an empty text. The
    // retry below can therefore poll until the write, which may end after the dirty flag clears,
    // has reached the disk.
    auto dosyada = [&] {
      std::ifstream f(kok / "isletmeler" / "abc.json");
      std::stringstream s;
      s << f.rdbuf();
      return s.str();
    };
    QTRY_VERIFY(dosyada().find("Sonra") != std::string::npos);
  }

  void kapanirkenSor_yanitlari_data() {
    QTest::addColumn<QString>("nasil");
    QTest::addColumn<bool>("beklenen");
    // The first column doubles as the object name of the button to click; "escape" names no button
    // and selects the key press.
    QTest::newRow("Kapat") << "kapat" << true;
    QTest::newRow("Vazgeç") << "vazgec" << false;
    QTest::newRow("Escape") << "escape" << false;
  }
  void kapanirkenSor_yanitlari() {
    QFETCH(QString, nasil);
    QFETCH(bool, beklenen);
    QWidget ana;
    ana.resize(900, 700);
    ana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ana));
    // Queued before the question is asked, because varsayilanKapanirkenSor() does not return until
    // the window is closed. The timer fires inside that window's own event loop and answers from
    // there.
    QTimer::singleShot(0, [nasil] {
      auto* p = qobject_cast<Pencere*>(QApplication::activeModalWidget());
      QVERIFY(p);
      QCOMPARE(p->findChild<QLabel*>(QStringLiteral("pencereBasligi"))->text(),
               QStringLiteral("Kaydedilmeyen işletme var"));
      if (nasil == QLatin1String("escape")) {
        QTest::keyClick(p, Qt::Key_Escape);
      } else {
        p->findChild<QPushButton*>(nasil)->click();
      }
    });
    QCOMPARE(varsayilanKapanirkenSor(&ana), beklenen);
  }
};

QTEST_MAIN(TemaTesti)
#include "tema_test.moc"
