// A month planned from nothing without the mouse: the wizard (name, kind, pasted staff list),
// "Ayı dağıt", a hand edit of a cell through its menu, a replacement through "Yerine kim?" and
// the PDF of the wall chart, every step reached with Tab / Shift+Tab and pressed with Enter or
// Space. With PILTA_GORUNTU_KLASORU set, each step's focus is saved in both palettes.
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/erisim.h"
#include "cizelge_destek.h"
#include "ekran_destek.h"
#include "ekranlar/ana/ana_ekran.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "kancalar.h"
#include "main.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/durum.h"

using namespace pilta;

namespace {

QWidget* odak() { return QApplication::focusWidget(); }

QString odakAdi() {
  QWidget* w = odak();
  return w ? w->objectName() : QStringLiteral("(odak yok)");
}

// Presses Tab (or Shift+Tab) until the control called `ad` has the focus; false when it is not
// reached in `en` presses.
bool sekmeyle(const QString& ad, bool geri = false, int en = 400) {
  test::olaylariBitir();  // what a page just added is shown, as it is before a user's next key
  for (int i = 0; i < en; ++i) {
    if (odak() && odak()->objectName() == ad) return true;
    QWidget* w = odak() ? odak() : QApplication::activeWindow();
    if (!w) return false;
    QTest::keyClick(w, Qt::Key_Tab, geri ? Qt::ShiftModifier : Qt::NoModifier);
  }
  return odak() && odak()->objectName() == ad;
}

void bas(Qt::Key tus, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QWidget* w = odak() ? odak() : QApplication::activeWindow();
  if (w) QTest::keyClick(w, tus, m);
}

// Runs `adimlar` once a modal window called `ad` is the active one (inside its own loop).
void acilincaCalistir(const QString& ad, std::function<void(QWidget*)> adimlar) {
  auto* zamanlayici = new QTimer;
  zamanlayici->setInterval(20);
  QObject::connect(zamanlayici, &QTimer::timeout, [zamanlayici, ad, adimlar] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m || m->objectName() != ad || !m->isVisible()) return;
    zamanlayici->stop();
    zamanlayici->deleteLater();
    // A failed step must not leave the window open: the run would wait for it for ever.
    auto kapat = qScopeGuard([m] {
      if (m->isVisible()) m->close();
    });
    // The window manager activates a new window; Qt is told so where there is none.
    if (!m->isActiveWindow()) {
      m->activateWindow();
      QApplication::setActiveWindow(m);
    }
    adimlar(m);
    if (QApplication::activeModalWidget() != m) kapat.dismiss();
  });
  zamanlayici->start();
}

}  // namespace

class KlavyeAkisiTesti : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> klasor_;
  std::unique_ptr<UygulamaDurumu> durum_;
  std::unique_ptr<PiltaUygulamasi> pencere_;
  std::optional<test::KancaYedegi> kancalar_;
  int kareNo_ = 0;

  // The focus as the user sees it: the active window with the popup over it, in both palettes.
  void kare(const QString& ad) {
    test::olaylariBitir();
    QPointer<QWidget> oncekiOdak = odak();
    const QString oncekiAd = odakAdi();
    if (qEnvironmentVariableIsEmpty("PILTA_GORUNTU_KLASORU")) return;
    QWidget* w = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                   : static_cast<QWidget*>(pencere_.get());
    const QString dosya =
        QStringLiteral("klavye-%1-%2").arg(++kareNo_, 2, 10, QLatin1Char('0')).arg(ad);
    test::temalardaKaydet(dosya, [w] {
      QPixmap resim = w->grab();
      QPainter p(&resim);
      for (QWidget* ust : QApplication::topLevelWidgets())
        if (ust->isVisible() && (ust->windowFlags() & Qt::Popup) == Qt::Popup)
          p.drawPixmap(w->mapFromGlobal(ust->mapToGlobal(QPoint(0, 0))), ust->grab());
      return resim;
    });
    // A page the palette switch built again has new controls: back to the same one, by Tab.
    test::olaylariBitir();
    if (!oncekiOdak || odak() != oncekiOdak) sekmeyle(oncekiAd);
  }

 private slots:
  void initTestCase() { temayiKur(*qApp); }
  void init() { kancalar_.emplace(); }
  void cleanup() {
    ekranHizmetleri().kapanirkenSor = [](QWidget*) { return true; };
    ekranHizmetleri().kaydedilemeyenKapanisSor = [](QWidget*, const QString&) {
      return KapanisSecimi::yineDeKapat;
    };
    if (pencere_) pencere_->close();
    pencere_.reset();
    durum_.reset();
    klasor_.reset();
    kancalar_.reset();
  }

  void sihirbazdanPdfyeKlavyeyle() {
    klasor_ = std::make_unique<QTemporaryDir>();
    const std::filesystem::path kok(klasor_->path().toStdString());
    durum_ = std::make_unique<UygulamaDurumu>(std::make_shared<DosyaDeposu>(kok / "veri"),
                                              std::make_shared<BellekAyarlari>());
    durum_->saat = test::sabitSaat();
    durum_->yukle();
    test::yerindeCalistir();
    // The questions before the distribution and the file dialog are the system's own windows:
    // answered here as the keyboard user answers them (from the month's start, the file's name).
    ekranHizmetleri().hangiGundenSor = [](QWidget*, const Tarih&) {
      return std::optional<bool>(false);
    };
    const QString pdf = klasor_->filePath(QStringLiteral("asilacak.pdf"));
    bilesenHizmetleri().kayitYeri = [pdf](const QString&, const QString&, const QString&) {
      return std::optional<QString>(pdf);
    };
    pencere_ = std::make_unique<PiltaUygulamasi>(*durum_);
    pencere_->resize(1366, 768);
    pencere_->show();
    QApplication::setActiveWindow(pencere_.get());
    QVERIFY(QTest::qWaitForWindowActive(pencere_.get()));
    AnaEkran* ekran = pencere_->anaEkran();

    // 1. The wizard, from the start page's "İşletmenizi kurun".
    QVERIFY2(sekmeyle(QStringLiteral("isletmeniziKurun")), qPrintable(odakAdi()));
    kare(QStringLiteral("baslangic"));
    bool sihirbazBitti = false;
    acilincaCalistir(QStringLiteral("kurulumSihirbazi"), [&](QWidget* s) {
      QTRY_VERIFY(s->isActiveWindow());
      QCOMPARE(odakAdi(), QStringLiteral("isletmeAdi"));
      QTest::keyClicks(odak(), QStringLiteral("Ege Tekstil"));
      kare(QStringLiteral("sihirbaz-ad"));
      QVERIFY2(sekmeyle(QStringLiteral("tur-uretim")), qPrintable(odakAdi()));
      bas(Qt::Key_Space);
      kare(QStringLiteral("sihirbaz-tur"));
      QVERIFY2(sekmeyle(QStringLiteral("kurulumIleri")), qPrintable(odakAdi()));
      bas(Qt::Key_Return);  // Enter presses the focused button
      for (int adim = 1; adim <= 2; ++adim) {
        QVERIFY2(sekmeyle(QStringLiteral("kurulumIleri")), qPrintable(odakAdi()));
        kare(QStringLiteral("sihirbaz-adim%1").arg(adim + 1));
        bas(Qt::Key_Return);
      }
      // The staff list, pasted.
      QCOMPARE(odakAdi(), QStringLiteral("personelListesi"));
      QApplication::clipboard()->setText(QStringLiteral(
          "Ahmet Yılmaz\nElif Kaya\nMehmet Demir\nAyşe Çelik\nMustafa Şahin\nZeynep Arslan\n"
          "Emre Doğan\nFatma Kurt\nHasan Öztürk\nSelin Aydın\nBurak Koç\nDeniz Yıldız"));
      bas(Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(static_cast<QPlainTextEdit*>(odak())->toPlainText().count(QLatin1Char('\n')), 11);
      test::olaylariBitir();
      QTest::qWait(300);  // the preview follows a pause in typing
      kare(QStringLiteral("sihirbaz-yapistir"));
      QVERIFY2(sekmeyle(QStringLiteral("kurulumIleri")), qPrintable(odakAdi()));
      bas(Qt::Key_Return);
      sihirbazBitti = true;
    });
    bas(Qt::Key_Return);
    QTRY_VERIFY(sihirbazBitti);
    QTRY_VERIFY(durum_->acik() != nullptr);
    QCOMPARE(durum_->acik()->isletme().personel.size(), std::size_t{12});

    // The window manager gives the window the keyboard back once the wizard is closed.
    QApplication::setActiveWindow(pencere_.get());
    test::olaylariBitir();
    QTRY_VERIFY(odak() != nullptr);
    // 2. "Ayı dağıt" from the side menu's "Çizelge".
    QVERIFY2(sekmeyle(QStringLiteral("menu-cizelge"), true), qPrintable(odakAdi()));
    bas(Qt::Key_Return);
    QTRY_COMPARE(ekran->bolum(), Bolum::cizelge);
    test::olaylariBitir();
    QCOMPARE(odakAdi(), QStringLiteral("menu-cizelge"));  // the focus stays in the menu
    kare(QStringLiteral("menu-cizelge"));
    QVERIFY2(sekmeyle(QStringLiteral("ayi-dagit")), qPrintable(odakAdi()));
    kare(QStringLiteral("ayi-dagit"));
    bas(Qt::Key_Return);
    auto* cizelge = ekran->findChild<CizelgeSayfasi*>(QStringLiteral("cizelge-sayfasi"));
    QVERIFY(cizelge);
    QTRY_VERIFY(!cizelge->mesgul() && ayDagitildi(durum_->acik()->isletme(), cizelge->ay()));
    test::olaylariBitir();
    QTRY_VERIFY2(odakAdi() == QStringLiteral("cizelge-govde") ||
                     odakAdi() == QStringLiteral("cizelge-izgara"),
                 qPrintable(odakAdi()));

    // 3. A hand edit: the cell menu on the 16th (after today) of the first person, a place in it.
    bas(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 15; ++i) bas(Qt::Key_Right);
    const int once = durum_->acik()->degisiklikNo();
    bas(Qt::Key_Return);
    QTRY_VERIFY(odak() && odak()->window()->objectName() == QStringLiteral("hucre-menusu"));
    kare(QStringLiteral("hucre-menusu"));
    // Down to the first place row and Enter.
    for (int i = 0; i < 10 && !odakAdi().startsWith(QStringLiteral("satir-secenek-")); ++i)
      bas(Qt::Key_Down);
    QVERIFY2(odakAdi().startsWith(QStringLiteral("satir-secenek-")), qPrintable(odakAdi()));
    kare(QStringLiteral("hucre-menusu-yer"));
    bas(Qt::Key_Return);
    QTRY_VERIFY(durum_->acik()->degisiklikNo() > once);
    QTRY_VERIFY2(odakAdi() == QStringLiteral("cizelge-govde") ||
                     odakAdi() == QStringLiteral("cizelge-izgara"),
                 qPrintable(odakAdi()));

    // 4. The same cell: "Gelmedi, yerine birini bul…", a reason, the proposed person, Kaydet.
    bas(Qt::Key_Return);
    QTRY_VERIFY(odak() && odak()->window()->objectName() == QStringLiteral("hucre-menusu"));
    for (int i = 0; i < 30 && odakAdi() != QStringLiteral("satir-gelmedi"); ++i) bas(Qt::Key_Down);
    QCOMPARE(odakAdi(), QStringLiteral("satir-gelmedi"));
    kare(QStringLiteral("hucre-menusu-gelmedi"));
    const int yerineOnce = durum_->acik()->degisiklikNo();
    bool yerineBitti = false;
    acilincaCalistir(QStringLiteral("yerine-penceresi"), [&](QWidget*) {
      QVERIFY2(sekmeyle(QStringLiteral("neden-rapor")), qPrintable(odakAdi()));
      bas(Qt::Key_Space);
      kare(QStringLiteral("yerine-neden"));
      QVERIFY2(sekmeyle(QStringLiteral("yerine-kaydet")), qPrintable(odakAdi()));
      kare(QStringLiteral("yerine-kaydet"));
      bas(Qt::Key_Return);
      yerineBitti = true;
    });
    bas(Qt::Key_Return);
    QTRY_VERIFY(yerineBitti);
    QTRY_VERIFY(durum_->acik()->degisiklikNo() > yerineOnce);
    QTRY_VERIFY(test::bildirim(pencere_.get()).contains(QStringLiteral("rapor kaydedildi")));
    QApplication::setActiveWindow(pencere_.get());  // given back by the window manager
    test::olaylariBitir();
    QVERIFY2(odakAdi() == QStringLiteral("cizelge-govde") ||
                 odakAdi() == QStringLiteral("cizelge-izgara"),
             qPrintable(odakAdi()));  // back on the grid, where the user was
    kare(QStringLiteral("yerine-bildirim"));

    // 5. The wall chart's PDF from "Çıktılar": preview, "PDF olarak kaydet".
    QVERIFY2(sekmeyle(QStringLiteral("menu-ciktilar"), true), qPrintable(odakAdi()));
    bas(Qt::Key_Return);
    QTRY_COMPARE(ekran->bolum(), Bolum::ciktilar);
    QVERIFY2(sekmeyle(QStringLiteral("cikti-asilacak")), qPrintable(odakAdi()));
    kare(QStringLiteral("ciktilar"));
    bool onizlemeBitti = false;
    acilincaCalistir(QStringLiteral("onizleme"), [&](QWidget* onizleme) {
      auto* kaydet = onizleme->findChild<QPushButton*>(QStringLiteral("onizleme-kaydet"));
      QVERIFY(kaydet);
      QTRY_VERIFY_WITH_TIMEOUT(kaydet->isEnabled(), 30000);
      QVERIFY2(sekmeyle(QStringLiteral("onizleme-kaydet")), qPrintable(odakAdi()));
      kare(QStringLiteral("onizleme"));
      bas(Qt::Key_Return);
      QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pdf).size() > 1000, 30000);
      kare(QStringLiteral("pdf-kaydedildi"));
      bas(Qt::Key_Escape);  // Esc closes the preview
      QTRY_VERIFY(!onizleme->isVisible());
      onizlemeBitti = true;
    });
    bas(Qt::Key_Return);
    QTRY_VERIFY(onizlemeBitti);
    QVERIFY(QFileInfo(pdf).size() > 1000);
  }
};

QTEST_MAIN(KlavyeAkisiTesti)
#include "klavye_akisi_test.moc"
