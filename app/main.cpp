#include "main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

#include "bilesenler/bildirimler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/pencere.h"
#include "ekranlar/ana/ana_ekran.h"
#include "ekranlar/ana/guncelleme_seridi.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "ekranlar/yedekler/yedekler_penceresi.h"
#include "tek_kopya.h"
#include "tema.h"
#include "varliklar.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri/veri_klasoru.h"

namespace pilta {

bool varsayilanKapanirkenSor(QWidget* baglam) {
  Pencere p(baglam, QStringLiteral("Kaydedilmeyen işletme var"), 480);
  p.setObjectName(QStringLiteral("kapanirkenSor"));
  p.icerikDuzeni()->addWidget(yaziEtiketi(
      QStringLiteral(
          "Örnek işletmede yaptığınız değişiklikler kaydedilmedi; program kapanınca silinir. "
          "Saklamak isterseniz vazgeçip üstteki şeritten \"Kendi işletmem olarak kaydet\"e basın."),
      "ikinci", 14, 400, true));
  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin)->setObjectName(QStringLiteral("vazgec"));
  p.dugmeEkle(QStringLiteral("Kapat"), DugmeTuru::dolu)->setObjectName(QStringLiteral("kapat"));
  // Dismissing the window counts as "stay open".
  return p.exec() == QDialog::Accepted;
}

PiltaUygulamasi::PiltaUygulamasi(UygulamaDurumu& durum, QWidget* ebeveyn)
    : QWidget(ebeveyn), durum_(durum) {
  setObjectName(QStringLiteral("piltaUygulamasi"));
  setWindowTitle(QStringLiteral("Pilta"));
  setMinimumSize(900, 600);
  auto* d = new QVBoxLayout(this);
  d->setContentsMargins(0, 0, 0, 0);
  anaEkran_ = new AnaEkran(durum_, this);
  d->addWidget(anaEkran_);
  anaEkran_->setFocus();
  // Going to the background (another window, minimised) saves the open business at once.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    if (s != Qt::ApplicationActive && durum_.acik()) durum_.acik()->kaydet();
  });
}

bool PiltaUygulamasi::kapanabilir() {
  // A failed save is shown in the status line; the question is asked all the same.
  durum_.kaydet();
  if (!durum_.geciciDegisti()) return true;
  return ekranHizmetleri().kapanirkenSor(anaEkran_);
}

void PiltaUygulamasi::closeEvent(QCloseEvent* olay) {
  if (kapanabilir()) {
    pencereYeriniSakla(this, durum_.ayarlar());
    olay->accept();
  } else {
    olay->ignore();
  }
}

void PiltaUygulamasi::keyPressEvent(QKeyEvent* olay) {
  // Keys nobody took (no control has the focus) reach the main screen's shortcuts.
  if (anaEkran_ && anaEkran_->kisayolIsle(olay)) return;
  QWidget::keyPressEvent(olay);
}

bool dosyayiYukle(QWidget* baglam, UygulamaDurumu& durum, const QString& yol) {
  QPointer<QWidget> ekran(baglam);
  QByteArray bytes;
  try {
    const std::string icerik = dosyaOku(std::filesystem::path(yol.toStdU16String()));
    bytes = QByteArray(icerik.data(), qsizetype(icerik.size()));
  } catch (const std::exception& e) {
    if (ekran) bilgiVer(ekran, QString::fromStdString(hataYazisi(e)));
    return false;
  }
  try {
    return dosyaIceriginiYukle(ekran, durum, bytes);
  } catch (const std::exception& e) {
    // Store errors, as the backups window shows them.
    if (ekran) bilgiVer(ekran, QStringLiteral("Olmadı: ") + QString::fromStdString(hataYazisi(e)));
  }
  return false;
}

PencereYeri ilkPencereYeri(const QRect& ekran) {
  // Room for the frame a window manager draws around the window (title bar, borders).
  const QSize tercih(1360, 860), cerceve(16, 48);
  if (ekran.width() >= tercih.width() + cerceve.width() &&
      ekran.height() >= tercih.height() + cerceve.height()) {
    QRect alan(QPoint(0, 0), tercih);
    alan.moveCenter(ekran.center());
    // The title bar sits above the client area: keep it on the screen too.
    alan.moveTop(std::max(alan.top(), ekran.top() + cerceve.height() - 8));
    return {alan, false};
  }
  return {ekran.adjusted(cerceve.width() / 2, cerceve.height() - 8, -cerceve.width() / 2, -8),
          true};
}

namespace {
constexpr const char* pencereAnahtari = "pencere";  // the main window's place, base64
}  // namespace

void pencereyiYerlestir(QWidget* pencere, Ayarlar& ayarlar) {
  const auto kayitli = ayarlar.oku(pencereAnahtari);
  // restoreGeometry keeps a remembered place on a screen that still exists, or moves it onto one.
  if (kayitli &&
      pencere->restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(*kayitli))))
    return;
  QScreen* ekran = pencere->screen() ? pencere->screen() : QGuiApplication::primaryScreen();
  const PencereYeri yer =
      ilkPencereYeri(ekran ? ekran->availableGeometry() : QRect(0, 0, 1366, 728));
  pencere->setGeometry(yer.alan);
  if (yer.buyuk) pencere->setWindowState(pencere->windowState() | Qt::WindowMaximized);
}

void pencereYeriniSakla(QWidget* pencere, Ayarlar& ayarlar) {
  try {
    ayarlar.yaz(pencereAnahtari, pencere->saveGeometry().toBase64().toStdString());
  } catch (const std::exception& e) {
    // Losing the window's place is no reason to keep the program from closing.
    gunlugeYaz(std::string("Pencere yeri saklanamadı: ") + e.what());
  }
}

void onePencereGetir(QWidget* pencere) {
  if (pencere->isMinimized())
    pencere->setWindowState(pencere->windowState() & ~Qt::WindowMinimized);
  pencere->show();
  pencere->raise();
  pencere->activateWindow();
}

namespace {

// Runs `is` once no modal window is open: a handed-over file must not pop its questions in the
// middle of another window the user is working in.
void modalBitinceCalistir(QObject* baglam, std::function<void()> is) {
  if (!QApplication::activeModalWidget()) {
    is();
    return;
  }
  QTimer::singleShot(300, baglam, [baglam, is = std::move(is)]() mutable {
    modalBitinceCalistir(baglam, std::move(is));
  });
}

// Another program holds this data folder: hand the request over, or say why nothing opens.
int calisanKopyayaBirak(const QString& dosya) {
  if (calisanKopyayaDevret(veriKlasoru(), DevirIstegi{dosya})) return 0;
  const QString klasor = QString::fromStdU16String(veriKlasoru().u16string());
  const QString mesaj =
      QStringLiteral("Pilta bu veri klasöründe zaten açık (") + klasor +
      QStringLiteral(
          "). "
          "Açık olan pencereye geçin; ikinci bir Pilta açılmadı ve hiçbir şey yazılmadı.");
  std::cerr << mesaj.toStdString() << '\n';
  // Without a screen (tests, a remote shell) nobody would close the window.
  const QString platform = QGuiApplication::platformName();
  if (platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal")) {
    QMessageBox kutu(QMessageBox::Information, QStringLiteral("Pilta zaten açık"), mesaj,
                     QMessageBox::Ok);
    kutu.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    kutu.exec();
  }
  return 1;
}

// Qt's own texts (dialog buttons, date pickers, text menus) in Turkish.
void cevirileriYukle(QApplication& uygulama) {
  QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
  const QStringList klasorler{
      QLibraryInfo::path(QLibraryInfo::TranslationsPath),
      QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
  for (const char* ad : {"qtbase_tr", "qt_tr"}) {
    auto* cevirmen = new QTranslator(&uygulama);
    bool yuklendi = false;
    for (const QString& k : klasorler) {
      if (cevirmen->load(QString::fromLatin1(ad), k)) {
        yuklendi = true;
        break;
      }
    }
    if (yuklendi) {
      QCoreApplication::installTranslator(cevirmen);
      if (QLatin1String(ad) == QLatin1String("qtbase_tr"))
        break;  // qt_tr only bundles the same texts
    } else {
      delete cevirmen;
    }
  }
}

}  // namespace

int baslat(int argc, char** argv) {
  QElapsedTimer sure;
  sure.start();
  QApplication::setOrganizationName(QStringLiteral("Dorvane Information Technology"));
  QApplication::setApplicationName(QStringLiteral("Pilta"));
  QApplication uygulama(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Pilta"));
  cevirileriYukle(uygulama);
  yaziTipleriniKaydet();
  yaziTipiLisanslariniKaydet();

  // One program per data folder, decided before anything in the folder is read or written.
  const QString acilacakDosya = komutSatirindakiDosya(QCoreApplication::arguments());
  std::unique_ptr<TekKopya> tekKopya;
  try {
    auto [kilit, kopya] = TekKopya::kilitle(veriKlasoru());
    if (kilit == TekKopya::Sonuc::baskasinda) {
      temayiKur(uygulama);
      return calisanKopyayaBirak(acilacakDosya);
    }
    tekKopya = std::move(kopya);
  } catch (const std::exception& e) {
    gunlugeYaz(std::string("Veri klasörü kilitlenemedi: ") + e.what());
  }

  // The theme setting first, so that the first frame is already in the right palette.
  std::shared_ptr<Ayarlar> ayarlar;
  try {
    ayarlar = std::make_shared<DosyaAyarlari>(veriKlasoru());
    temaModuAyarla(temaModuCoz(ayarlar->oku(temaAnahtari)));
  } catch (const std::exception& e) {
    gunlugeYaz(std::string("Ayarlar okunamadı: ") + e.what());
    ayarlar = std::make_shared<BellekAyarlari>();
  }
  temayiKur(uygulama);
  QApplication::setWindowIcon(QIcon(markaIkonuYolu()));

  std::unique_ptr<UygulamaDurumu> durum;
  try {
    durum = uygulamaDurumunuAc(ayarlar);
  } catch (const std::exception& e) {
    std::cerr << "Pilta başlatılamadı: " << e.what() << '\n';
    return 1;
  }

  PiltaUygulamasi pencere(*durum);
  pencereyiYerlestir(&pencere, *ayarlar);
  if (ekranHizmetleri().pencereOlusunca) ekranHizmetleri().pencereOlusunca(&pencere);
  const bool ilkKaredeCik = qEnvironmentVariableIsSet("PILTA_ILK_KAREDE_CIK");
  if (ilkKaredeCik) {
    // Smoke start in the tests: quit once the first frame has been drawn.
    struct IlkKare : QObject {
      QElapsedTimer* sure;
      bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::Paint) {
          std::cerr << "ilk kare: " << sure->elapsed() << " ms\n";
          QTimer::singleShot(0, qApp, &QApplication::quit);
          nesne->removeEventFilter(this);
        }
        return false;
      }
    };
    auto* izleyici = new IlkKare;
    izleyici->sure = &sure;
    izleyici->setParent(&uygulama);
    pencere.installEventFilter(izleyici);
    // Never hang a test run when nothing gets painted.
    QTimer::singleShot(30000, &uygulama, [] { QCoreApplication::exit(1); });
  }
  pencere.show();
  // Later starts on this folder bring this window to the front and hand their file to it.
  if (tekKopya) {
    tekKopya->isleyiciAyarla([&pencere, &durum](const DevirIstegi& istek) {
      onePencereGetir(&pencere);
      if (!istek.dosya.isEmpty()) {
        QTimer::singleShot(0, &pencere, [&pencere, &durum, yol = istek.dosya] {
          modalBitinceCalistir(
              &pencere, [&pencere, &durum, yol] { dosyayiYukle(pencere.anaEkran(), *durum, yol); });
        });
      }
      return pencere.isVisible();
    });
  }
  // A file named on the command line (a double-click on a ".pilta" file) is loaded as
  // "Dosyadan yükle" would, once the window stands.
  if (!acilacakDosya.isEmpty()) {
    QTimer::singleShot(0, &pencere, [&pencere, &durum, &acilacakDosya] {
      dosyayiYukle(pencere.anaEkran(), *durum, acilacakDosya);
    });
  }
  if (!ilkKaredeCik) acilistaGuncellemeDenetle();
  const int sonuc = uygulama.exec();
  durum->kaydet();
  return sonuc;
}

}  // namespace pilta
