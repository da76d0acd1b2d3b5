/*
 * Builds the strip along the bottom of the main screen afresh on each call and swaps it in for the
 * previous one. From left to right it lays out the brand text, then undo, redo and the save state
 * if a business is open, then backups, help and the appearance switch. Button states, icon colours
 * and the narrow or wide form are read while building, so a change in them shows once the line is
 * built again. The click handlers hold a guarded pointer to the screen and hand the work to its
 * methods or to separate windows.
 */
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <map>

#include "bilesenler/dosyalar.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/marka.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/vardiya_kutusu.h"
#include "bilesenler/yerine_penceresi.h"
#include "denetim.h"
#include "duzenler.h"
#include "ekranlar/ana/ana_ekran.h"
#include "ekranlar/ana/ana_ekran_parcalari.h"
#include "ekranlar/ana/guncelleme_seridi.h"
#include "ekranlar/ana/yardim_penceresi.h"
#include "ekranlar/ciktilar/ciktilar_sayfasi.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/isletme/kurallar_sayfasi.h"
#include "ekranlar/isletme/noktalar_sayfasi.h"
#include "ekranlar/isletme/vardiyalar_sayfasi.h"
#include "ekranlar/kurulum/kurulum_sihirbazi.h"
#include "ekranlar/personel/personel_sayfasi.h"
#include "ekranlar/yedekler/yedekler_penceresi.h"
#include "kapasite.h"
#include "metin.h"
#include "pilta_surum.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

namespace pilta {

using namespace ana_ekran;

// ---------------------------------------------------------------------------------------------
// Status line

void AnaEkran::altSatiriKur() {
  // The previous line has to go first: the method ends by adding a new one to the outer layout, so
  // repeated calls would otherwise stack lines.
  kaldir(altSatir_);
  const Renkler& r = palet();
  auto* alt = new QFrame(this);
  alt->setObjectName(QStringLiteral("altSatir"));
  zeminRengi(alt, "altSatir");
  alt->setFixedHeight(52);
  auto* d = new QHBoxLayout(alt);
  d->setContentsMargins(16, 0, 12, 0);
  d->setSpacing(6);
  // The version is joined to its neighbours by the compiler, so PILTA_SURUMU must be a string
  // literal.
  auto* marka = new KisaEtiket(QStringLiteral("Pilta " PILTA_SURUMU " · Dorvane IT"), alt);
  marka->setFont(govdeYazisi(13));
  yaziRengi(marka, "silik");
  marka->setObjectName(QStringLiteral("altMarka"));
  // This is the only item with a stretch factor; it takes the spare width and pushes the rest to
  // the right edge.
  d->addWidget(marka, 1);

  // Turns null when the screen is destroyed, so each handler tests it before use.
  QPointer<AnaEkran> ben(this);
  IsletmeDurumu* acik = durum_.acik();
  // Without an open business there is nothing to undo or save, and the line goes straight on to
  // the general buttons.
  if (acik) {
#ifdef Q_OS_MACOS
    const QString geriIpucu = QStringLiteral("Geri al (Cmd+Z)"),
                  yineleIpucu = QStringLiteral("Yinele (Shift+Cmd+Z)");
#else
    const QString geriIpucu = QStringLiteral("Geri al (Ctrl+Z)"),
                  yineleIpucu = QStringLiteral("Yinele (Ctrl+Y)");
#endif
    auto* geri = new QToolButton(alt);
    geri->setObjectName(QStringLiteral("geriAl"));
    geri->setToolTip(geriIpucu);
    geri->setAccessibleName(geriIpucu);
    geri->setIcon(simge(QStringLiteral("geriAl"), renk(r.yazi), saydam(r.silikYazi, 0.45), 20));
    geri->setIconSize(QSize(20, 20));
    // A snapshot: nothing in this method updates the button later, so the line must be rebuilt
    // after a step is made or undone.
    geri->setEnabled(acik->geriAlinabilir());
    // kisayol takes the direction: false undoes, true (the button below) redoes.
    connect(geri, &QToolButton::clicked, this, [ben] {
      if (ben) ben->kisayol(false);
    });
    auto* ileri = new QToolButton(alt);
    ileri->setObjectName(QStringLiteral("yinele"));
    ileri->setToolTip(yineleIpucu);
    ileri->setAccessibleName(yineleIpucu);
    ileri->setIcon(simge(QStringLiteral("yinele"), renk(r.yazi), saydam(r.silikYazi, 0.45), 20));
    ileri->setIconSize(QSize(20, 20));
    ileri->setEnabled(acik->yinelenebilir());
    connect(ileri, &QToolButton::clicked, this, [ben] {
      if (ben) ben->kisayol(true);
    });
    d->addWidget(geri);
    d->addWidget(ileri);
    d->addSpacing(4);
    // Every business whose changes are only in memory, the open one first.
    QStringList hatalar;
    // A business without an error is skipped, so a change that merely waits for its turn to be
    // saved is not reported as a failure. With two entries and one error, the tooltip gets one
    // line.
    for (const IsletmeDurumu* k : durum_.kaydedilmemisler()) {
      if (k->kayitHatasi())
        hatalar << q(k->isletme().ad) + QStringLiteral(": ") + q(*k->kayitHatasi());
    }
    // A failure takes precedence and shows at narrow widths too. The calming text appears only
    // when there is no error, the window is wide enough and the open business is not a temporary
    // one, since its promise of saving by itself is made for the others.
    if (!hatalar.isEmpty()) {
      auto* hata = yaziEtiketi(QStringLiteral("Kaydedilemedi"), "hata", 13.5, 700, false, alt);
      hata->setObjectName(QStringLiteral("kayitHatasi"));
      hata->setToolTip(
          hatalar.join(QLatin1Char('\n')) +
          QStringLiteral(
              "\nDeğişiklikler bellekte tutuluyor; kaydetme kendiliğinden yeniden denenir."));
      d->addWidget(hata);
    } else if (!dar_ && !durum_.geciciMi(acik->isletme().id)) {
      // Icon and text share one parent, so the tooltip set on it appears over both.
      auto* kutu = new QWidget(alt);
      kutu->setObjectName(QStringLiteral("kendiligindenKaydedilir"));
      kutu->setToolTip(QStringLiteral(
          "Her değişiklik birkaç saniye içinde kendiliğinden kaydedilir; ayrıca kaydetmeniz "
          "gerekmez.\nBaşka bir bilgisayara taşımak ya da saklamak için: Yedekler > Dosyaya "
          "kaydet."));
      auto* kd = new QHBoxLayout(kutu);
      kd->setContentsMargins(0, 0, 0, 0);
      kd->setSpacing(5);
      kd->addWidget(simgeEtiketi(QStringLiteral("onayDaire"), &Renkler::silikYazi, 16, kutu));
      kd->addWidget(
          yaziEtiketi(QStringLiteral("Kendiliğinden kaydedilir"), "silik", 13, 400, false, kutu));
      d->addWidget(kutu);
    }
  }
  d->addSpacing(10);

  // Captures the locals by reference, so it may be called only within this method. It also adds
  // the button to the layout, which makes the order of the calls the order on screen.
  auto altDugme = [&](const QString& etiket, const QString& simgeAdi, const char* ad) {
    auto* b = new QToolButton(alt);
    b->setObjectName(QString::fromLatin1(ad));
    b->setIcon(simge(simgeAdi, renk(r.ikinciYazi), 18));
    b->setIconSize(QSize(18, 18));
    b->setCursor(Qt::PointingHandCursor);
    b->setAccessibleName(etiket);
    // When narrow, only the icon stays and the label moves to the tooltip; the accessible name is
    // set in both forms.
    if (dar_) {
      b->setToolTip(etiket);
    } else {
      b->setText(etiket);
      b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    d->addWidget(b);
    return b;
  };
  auto* yedekler = altDugme(QStringLiteral("Yedekler"), QStringLiteral("yedek"), "yedekler");
  connect(yedekler, &QToolButton::clicked, this, [ben] {
    if (ben) yedeklerPenceresi(ben, ben->durum_);
  });
  auto* yardim = altDugme(QStringLiteral("Yardım"), QStringLiteral("yardim"), "yardim");
  connect(yardim, &QToolButton::clicked, this, [ben] {
    if (ben) yardimPenceresi(ben);
  });
  d->addSpacing(12);

  if (!dar_) {
    auto* gorunum = yaziEtiketi(QStringLiteral("Görünüm"), "silik", 13, 400, false, alt);
    d->addWidget(gorunum);
    d->addSpacing(4);
  }
  // The texts are plain pointers to literals. Labels and hints hold Turkish letters and need
  // fromUtf8; object and icon names are ASCII.
  struct Segment {
    TemaModu mod;
    const char* ad;
    const char* etiket;
    const char* simge;
    const char* ipucu;
  };
  // The row order is the order on screen. The loop bound 3 and the test for the last segment (n ==
  // 2) go with this table, so a new row means changing both.
  const Segment segmentler[] = {
      {TemaModu::sistem, "gorunum-sistem", "Sistem", "ekran", "Görünüm: sistemle aynı"},
      {TemaModu::acik, "gorunum-acik", "Açık", "gunes", "Görünüm: açık"},
      {TemaModu::koyu, "gorunum-koyu", "Koyu", "ay", "Görünüm: koyu"}};
  auto* grup = new QButtonGroup(alt);
  // Exactly one segment stays pressed, and clicking the pressed one does not release it.
  grup->setExclusive(true);
  auto* segmentKutusu = new QWidget(alt);
  auto* sk = new QHBoxLayout(segmentKutusu);
  sk->setContentsMargins(0, 0, 0, 0);
  sk->setSpacing(0);
  for (int n = 0; n < 3; ++n) {
    const Segment& s = segmentler[n];
    auto* b = new QToolButton(segmentKutusu);
    b->setObjectName(QString::fromLatin1(s.ad));
    b->setCheckable(true);
    b->setChecked(temaModu() == s.mod);
    b->setCursor(Qt::PointingHandCursor);
    b->setProperty("tur", QStringLiteral("segment"));
    b->setProperty("konum", n == 0   ? QStringLiteral("ilk")
                            : n == 2 ? QStringLiteral("son")
                                     : QStringLiteral("orta"));
    // The accent colour goes to the mode active at build time; the icon does not follow a later
    // click by itself.
    b->setIcon(
        simge(QString::fromLatin1(s.simge), renk(temaModu() == s.mod ? r.ana : r.ikinciYazi), 16));
    b->setIconSize(QSize(16, 16));
    b->setAccessibleName(QString::fromUtf8(s.ipucu));
    if (dar_) {
      b->setToolTip(QString::fromUtf8(s.ipucu));
    } else {
      b->setText(QString::fromUtf8(s.etiket));
      b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    grup->addButton(b);
    // Copied because s refers to the local table, which is gone by the time of a click.
    const TemaModu mod = s.mod;
    connect(b, &QToolButton::clicked, this, [ben, mod] {
      // A click on the segment already active still arrives here; leaving early spares a needless
      // write of the setting.
      if (!ben || temaModu() == mod) return;
      // Applied before it is stored, so when the write fails the chosen look still holds and the
      // failure only goes to the log. The exception is caught here because Qt does not support
      // throwing out of a slot.
      temaModuAyarla(mod);
      try {
        ben->durum_.ayarlar().yaz(temaAnahtari, temaAyari(mod));
      } catch (const std::exception& e) {
        gunlugeYaz(std::string("Ayar yazılamadı: tema: ") + e.what());
      }
    });
    sk->addWidget(b);
  }
  d->addWidget(segmentKutusu);
  // Remembered so that the next call can remove it. It is added at the end of the outer layout, so
  // the parts above must already be in there; if the layout is not a QVBoxLayout the line is not
  // placed.
  altSatir_ = alt;
  if (auto* dis = qobject_cast<QVBoxLayout*>(layout())) dis->addWidget(altSatir_);
}

}  // namespace pilta
