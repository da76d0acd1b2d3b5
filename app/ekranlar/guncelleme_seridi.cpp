/*
 * Offers a newer version of the program and carries the update through to the restart. `hal_`
 * holds the stage: hidden, waiting for the user, downloading or installing. `kur` derives the
 * whole look of the banner from `hal_`, `ilerleme_`, `sonHata_`, `sonraDendi_` and the shared
 * `guncellemeDurumu()`, so the other methods change these fields first and then call it. With an
 * installer the main button leads through a question to `guncelle`; without one it opens the
 * download address in the browser. A failed update returns to the waiting stage with its message.
 */
#include "ekranlar/guncelleme_seridi.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "bilesenler/ortak.h"
#include "bilesenler/simgeler.h"
#include "veri/depo.h"
#include "veri/guncelleme.h"

namespace pilta {

// Creates all parts for all stages at once, with empty texts; `kur` decides which are visible.
GuncellemeSeridi::GuncellemeSeridi(UygulamaDurumu* durum, QWidget* ebeveyn)
    : QFrame(ebeveyn), durum_(durum) {
  setObjectName(QStringLiteral("guncellemeSeridi"));
  zeminRengi(this, "kart");

  auto* dis = new QHBoxLayout(this);
  dis->setContentsMargins(18, 14, 18, 14);
  dis->setSpacing(14);
  auto* simgeEtk = simgeEtiketi(QStringLiteral("parilti"), &Renkler::ana, 24, this);
  dis->addWidget(simgeEtk, 0, Qt::AlignTop);

  duzen_ = new QVBoxLayout;
  duzen_->setSpacing(6);
  dis->addLayout(duzen_, 1);

  baslik_ = yaziEtiketi({}, "yazi", 15, 700, true, this);
  baslik_->setObjectName(QStringLiteral("guncellemeBasligi"));
  metin_ = yaziEtiketi({}, "ikinci", 13, 400, true, this);
  metin_->setObjectName(QStringLiteral("guncellemeMetni"));
  notlar_ = yaziEtiketi({}, "ikinci", 13, 400, true, this);
  notlar_->setObjectName(QStringLiteral("guncellemeNotlari"));
  duzen_->addWidget(baslik_);
  duzen_->addWidget(metin_);
  duzen_->addWidget(notlar_);

  dugmeler_ = new QWidget(this);
  auto* dd = new QHBoxLayout(dugmeler_);
  dd->setContentsMargins(0, 4, 0, 0);
  dd->setSpacing(8);
  sonra_ = dugme(QStringLiteral("Sonra"), DugmeTuru::metin, dugmeler_);
  sonra_->setObjectName(QStringLiteral("guncellemeSonra"));
  ana_ = dugme(QString(), DugmeTuru::dolu, dugmeler_);
  ana_->setObjectName(QStringLiteral("guncellemeAna"));
  dd->addWidget(sonra_);
  dd->addWidget(ana_);
  dd->addStretch(1);
  duzen_->addWidget(dugmeler_);

  hata_ = yaziEtiketi({}, "hata", 13, 400, true, this);
  hata_->setObjectName(QStringLiteral("guncellemeHatasi"));
  duzen_->addWidget(hata_);

  cubuk_ = new QProgressBar(this);
  cubuk_->setObjectName(QStringLiteral("guncellemeCubugu"));
  cubuk_->setTextVisible(false);
  cubuk_->setFixedHeight(6);
  cubuk_->setMaximumWidth(420);
  ilerlemeYazisi_ = yaziEtiketi({}, "ikinci", 13, 400, true, this);
  ilerlemeYazisi_->setObjectName(QStringLiteral("guncellemeIlerlemesi"));
  duzen_->addWidget(cubuk_);
  duzen_->addWidget(ilerlemeYazisi_);

  connect(sonra_, &QPushButton::clicked, this, [this] {
    // Hides the banner without touching the found update, so the next `degisti` signal can bring
    // it back.
    sonraDendi_ = true;
    kur();
  });
  connect(ana_, &QPushButton::clicked, this, &GuncellemeSeridi::anaDugmede);
  connect(&guncellemeDurumu(), &GuncellemeDurumu::degisti, this, &GuncellemeSeridi::guncellemeDegisti);
  // Called once by hand, since an update found before the banner existed sends no further signal
  // for it.
  guncellemeDegisti();
}

void GuncellemeSeridi::guncellemeDegisti() {
  // A later check that finds an update shows the banner again, even after "Sonra"; a banner busy
  // downloading or installing keeps going.
  if (hal_ == Hal::indiriliyor || hal_ == Hal::kuruluyor) return;
  sonraDendi_ = false;
  kur();
}

// Can be called at any time and as often as needed, as it does for each progress report; it reads
// the state and redraws everything from it.
void GuncellemeSeridi::kur() {
  const auto& g = guncellemeDurumu().guncelleme();
  if (!g || sonraDendi_) {
    // A running download or installation keeps its stage even if the banner has to hide; losing it
    // would make the progress reports be ignored and let a second update start.
    if (hal_ != Hal::indiriliyor && hal_ != Hal::kuruluyor) hal_ = Hal::gizli;
    setVisible(false);
    return;
  }
  // Only a hidden banner moves to waiting; the running stages pass through unchanged.
  if (hal_ == Hal::gizli) hal_ = Hal::bekliyor;
  const QString surum = QString::fromStdString(g->surum);
  baslik_->setText(QStringLiteral("Yeni sürüm hazır: Pilta ") + surum);
  metin_->setText(
      g->kurulum
          ? QStringLiteral("Şu an kullandığınız: ") + QLatin1String(programSurumu) +
                QStringLiteral(". \"Şimdi güncelle\" deyince yeni sürüm kurulur; işletmeleriniz yerinde kalır.")
          : QStringLiteral("Şu an kullandığınız: ") + QLatin1String(programSurumu) +
                QStringLiteral(". \"İndir\" deyince yeni sürüm tarayıcıda iner; eski klasörün yerine açın. "
                               "İşletmeleriniz yerinde kalır."));
  QStringList satirlar;
  // At most five notes are listed, so eight notes show the first five. With none, the label is
  // hidden and leaves no gap.
  for (std::size_t i = 0; i < g->notlar.size() && i < 5; ++i) {
    satirlar << QStringLiteral("•  ") + QString::fromStdString(g->notlar[i]);
  }
  notlar_->setText(satirlar.join(QLatin1Char('\n')));
  notlar_->setVisible(!satirlar.isEmpty());
  ana_->setText(g->kurulum ? QStringLiteral("Şimdi güncelle") : QStringLiteral("İndir"));

  // Buttons and progress bar exclude each other: the buttons belong to the waiting stage, the bar
  // to the two running ones. The last error shows only beside the buttons, where the user can try
  // again.
  const bool bos = hal_ == Hal::bekliyor;
  dugmeler_->setVisible(bos);
  hata_->setText(sonHata_);
  hata_->setVisible(bos && !sonHata_.isEmpty());
  cubuk_->setVisible(!bos);
  ilerlemeYazisi_->setVisible(!bos);
  if (hal_ == Hal::indiriliyor) {
    cubuk_->setRange(0, 1000);
    // The ratio runs from 0 to 1: 0.426 puts the bar at 426 of 1000 and writes 43 per cent.
    cubuk_->setValue(int(std::lround(ilerleme_ * 1000)));
    ilerlemeYazisi_->setText(QStringLiteral("İndiriliyor… %") +
                             QString::number(std::lround(ilerleme_ * 100)));
  } else if (hal_ == Hal::kuruluyor) {
    // An empty range turns the bar into Qt's moving busy display, as the installation reports no
    // progress.
    cubuk_->setRange(0, 0);
    ilerlemeYazisi_->setText(QStringLiteral("Kuruluyor; program birazdan kapanıp yeniden açılacak…"));
  }
  setVisible(true);
}

void GuncellemeSeridi::anaDugmede() {
  const auto g = guncellemeDurumu().guncelleme();
  // Nothing happens unless the banner is waiting, so a download cannot be started twice.
  if (!g || hal_ != Hal::bekliyor) return;
  if (!g->kurulum) {
    // A missing `tarayicidaAc` counts as a failure to open. The address then goes to the log and
    // to the user, who can still open it by hand. The stage stays at waiting, so the button can be
    // used again.
    if (!tarayicidaAc || !tarayicidaAc(g->adres)) {
      gunlugeYaz("Bağlantı açılamadı: " + g->adres.toString().toStdString());
      bilgiVer(this, QStringLiteral("Tarayıcı açılamadı. ") + QStringLiteral("Adres: ") + g->adres.toString());
    }
    return;
  }
  const QString surum = QString::fromStdString(g->surum);
  if (!onayIste(this, QStringLiteral("Pilta ") + surum + QStringLiteral(" kurulsun mu?"),
                QStringLiteral("Güncelle"),
                QStringLiteral("Yeni sürüm indirilip kurulacak. Program birkaç saniyeliğine kapanır ve "
                               "kendiliğinden yeniden açılır. İşletmeleriniz yerinde kalır; güncellemeden "
                               "önce ayrıca yedekleri alınır."))) {
    return;
  }
  guncelle();
}

// Downloads the installer in the background and then starts it. The stage is set before the
// download begins because the progress callback drops every report that arrives in another stage.
void GuncellemeSeridi::guncelle() {
  const auto g = guncellemeDurumu().guncelleme();
  if (!g) return;
  sonHata_.clear();
  ilerleme_ = 0;
  hal_ = Hal::indiriliyor;
  kur();
  // The progress callback is not tied to the life of the banner, so it goes through a `QPointer`
  // that turns null when the banner is deleted. The continuation is given the banner as its
  // context instead: it runs in the banner's thread and not at all once it is gone.
  QPointer<GuncellemeSeridi> ben(this);
  guncellemeyiIndir(*g, [ben](double oran) {
    if (!ben || ben->hal_ != Hal::indiriliyor) return;
    ben->ilerleme_ = oran;
    ben->kur();
  }).then(this, [this](QFuture<QString> f) {
    QString dosya;
    try {
      // `result()` throws again whatever the download threw, so failures of the download and of
      // starting the installer end in the same handlers, and the installing stage is reached only
      // with a finished file.
      dosya = f.result();
      hal_ = Hal::kuruluyor;
      kur();
      guncellemeyiBaslat(dosya, durum_);
    } catch (const GuncellemeHatasi& h) {
      // This type's message is shown as it stands; other exceptions get a lead-in, as their text
      // may mean little to the user.
      hataGoster(QString::fromStdString(h.what()));
      return;
    } catch (const std::exception& h) {
      hataGoster(QStringLiteral("Güncellenemedi: ") + QString::fromStdString(h.what()));
      return;
    }
    // Reached only when the installer was started, since both handlers return. The short wait
    // leaves the event loop time to draw the installing text before the program closes.
    QTimer::singleShot(800, this, [] {
      if (programiBitir) programiBitir();
    });
  });
}

// Returns to waiting before calling `kur`, which shows the error and the buttons only in that
// stage. The message stays until `guncelle` clears it for the next try.
void GuncellemeSeridi::hataGoster(const QString& mesaj) {
  sonHata_ = mesaj;
  hal_ = Hal::bekliyor;
  kur();
}

}  // namespace pilta
