/*
 * Shows the offer of a newer release above the page and takes it through download and hand-over to
 * the installer; the manual and start-up checks are here too. hal_ is the centre: handlers change
 * it first and then call kur(), which sets texts and visibility from hal_, the last error, the
 * progress and the shared guncellemeDurumu(). Download progress and its end arrive later as
 * callbacks, so they are checked against hal_, and the end also against the download's number,
 * before they may change anything.
 */
#include "ekranlar/ana/guncelleme_seridi.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/pencere.h"
#include "bilesenler/simgeler.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "veri/depo.h"
#include "veri/guncelleme.h"
#include "veri/veri_hizmetleri.h"

namespace pilta {

bool varsayilanTarayicidaAc(const QUrl& adres) { return QDesktopServices::openUrl(adres); }

// Creates the widgets once; from then on kur() only fills, shows and hides them.
GuncellemeSeridi::GuncellemeSeridi(UygulamaDurumu& durum, QWidget* ebeveyn)
    : QFrame(ebeveyn), durum_(durum) {
  setObjectName(QStringLiteral("guncellemeSeridi"));
  zeminRengi(this, "kart");

  auto* dis = new QHBoxLayout(this);
  dis->setContentsMargins(18, 14, 18, 14);
  dis->setSpacing(14);
  dis->addWidget(simgeEtiketi(QStringLiteral("parilti"), &Renkler::ana, 24, this), 0, Qt::AlignTop);

  auto* duzen = new QVBoxLayout;
  duzen->setSpacing(6);
  dis->addLayout(duzen, 1);

  baslik_ = yaziEtiketi({}, "yazi", 15, 700, true, this);
  baslik_->setObjectName(QStringLiteral("guncellemeBasligi"));
  metin_ = yaziEtiketi({}, "ikinci", 13, 400, true, this);
  metin_->setObjectName(QStringLiteral("guncellemeMetni"));
  notlar_ = yaziEtiketi({}, "ikinci", 13, 400, true, this);
  notlar_->setObjectName(QStringLiteral("guncellemeNotlari"));
  duzen->addWidget(baslik_);
  duzen->addWidget(metin_);
  duzen->addWidget(notlar_);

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
  duzen->addWidget(dugmeler_);

  hata_ = yaziEtiketi({}, "hata", 13, 400, true, this);
  hata_->setObjectName(QStringLiteral("guncellemeHatasi"));
  duzen->addWidget(hata_);

  cubuk_ = new QProgressBar(this);
  cubuk_->setObjectName(QStringLiteral("guncellemeCubugu"));
  cubuk_->setTextVisible(false);
  cubuk_->setFixedHeight(6);
  cubuk_->setMaximumWidth(420);
  ilerlemeYazisi_ = yaziEtiketi({}, "ikinci", 13, 400, true, this);
  ilerlemeYazisi_->setObjectName(QStringLiteral("guncellemeIlerlemesi"));
  duzen->addWidget(cubuk_);
  duzen->addWidget(ilerlemeYazisi_);
  vazgec_ = dugme(QStringLiteral("Vazgeç"), DugmeTuru::metin, this);
  vazgec_->setObjectName(QStringLiteral("guncellemeVazgec"));
  duzen->addWidget(vazgec_, 0, Qt::AlignLeft);
  connect(vazgec_, &QPushButton::clicked, this, &GuncellemeSeridi::vazgec);

  connect(sonra_, &QPushButton::clicked, this, [this] {
    // Stays set until guncellemeDurumu() next reports a change, so later redraws of the same offer
    // keep the strip hidden.
    sonraDendi_ = true;
    kur();
  });
  connect(ana_, &QPushButton::clicked, this, &GuncellemeSeridi::anaDugmede);
  connect(&guncellemeDurumu(), &GuncellemeDurumu::degisti, this,
          &GuncellemeSeridi::guncellemeDegisti);
  // Has to come last, since kur() writes to the widgets made above. It also picks up an offer
  // found before the strip existed, for which no signal will come.
  guncellemeDegisti();
}

void GuncellemeSeridi::guncellemeDegisti() {
  // A later check that finds an update shows the banner again, even after "Sonra"; a banner busy
  // downloading or installing keeps going.
  if (hal_ == Hal::indiriliyor || hal_ == Hal::kuruluyor) return;
  sonraDendi_ = false;
  kur();
}

// Redraws the whole strip from the current state and may be called at any time, including on each
// progress step. Apart from moving between gizli and bekliyor it leaves hal_ alone.
void GuncellemeSeridi::kur() {
  const auto& g = guncellemeDurumu().guncelleme();
  const bool calisiyor = hal_ == Hal::indiriliyor || hal_ == Hal::kuruluyor;
  // Hiding is allowed only while nothing runs: a download or installation stays visible even if
  // the offer disappears meanwhile.
  if (!calisiyor && (!g || sonraDendi_)) {
    hal_ = Hal::gizli;
    setVisible(false);
    return;
  }
  // Reached without an offer only while busy. The texts below need one, so the strip keeps what it
  // last showed.
  if (!g) return;
  if (hal_ == Hal::gizli) hal_ = Hal::bekliyor;
  const QString surum = QString::fromStdString(g->surum);
  const QString simdiki = QStringLiteral("Şu an kullandığınız: ") + QLatin1String(programSurumu);
  baslik_->setText(QStringLiteral("Yeni sürüm hazır: Pilta ") + surum);
  // `kurulum` separates two ways to update: installing from within the program, or fetching the
  // release in the browser. The text here, the label of ana_ and the branch in anaDugmede() all
  // follow it and have to agree.
  metin_->setText(
      g->kurulum
          ? simdiki +
                QStringLiteral(
                    ". "
                    "\"Şimdi güncelle\" deyince yeni sürüm kurulur; işletmeleriniz yerinde kalır.")
          : simdiki +
                QStringLiteral(
                    ". "
                    "\"İndir\" deyince yeni sürüm tarayıcıda iner; eski klasörün yerine açın. "
                    "İşletmeleriniz yerinde kalır."));
  QStringList satirlar;
  // Only the first five notes are listed, so eight notes lose the last three and the strip keeps a
  // bounded height.
  for (std::size_t i = 0; i < g->notlar.size() && i < 5; ++i) {
    satirlar << QStringLiteral("•  ") + QString::fromStdString(g->notlar[i]);
  }
  notlar_->setText(satirlar.join(QLatin1Char('\n')));
  notlar_->setVisible(!satirlar.isEmpty());
  ana_->setText(g->kurulum ? QStringLiteral("Şimdi güncelle") : QStringLiteral("İndir"));

  const bool bos = hal_ == Hal::bekliyor;
  dugmeler_->setVisible(bos);
  hata_->setText(sonHata_);
  hata_->setVisible(bos && !sonHata_.isEmpty());
  cubuk_->setVisible(!bos);
  ilerlemeYazisi_->setVisible(!bos);
  vazgec_->setVisible(hal_ == Hal::indiriliyor);
  if (hal_ == Hal::indiriliyor) {
    cubuk_->setRange(0, 1000);
    // The share from 0 to 1 is spread over 1000 steps so the bar moves smoothly, while the text
    // uses whole percent: 0.4567 gives 457 on the bar and %46 beside it.
    cubuk_->setValue(int(std::lround(ilerleme_ * 1000)));
    ilerlemeYazisi_->setText(QStringLiteral("İndiriliyor… %") +
                             QString::number(std::lround(ilerleme_ * 100)));
  } else if (hal_ == Hal::kuruluyor) {
    // An equal minimum and maximum makes QProgressBar show its busy look, as there is no progress
    // to measure in this state.
    cubuk_->setRange(0, 0);
    ilerlemeYazisi_->setText(
        QStringLiteral("Kuruluyor; program birazdan kapanıp yeniden açılacak…"));
  }
  setVisible(true);
}

void GuncellemeSeridi::anaDugmede() {
  const auto g = guncellemeDurumu().guncelleme();
  // Only a waiting offer can be acted on, so a click that arrives after the download has begun
  // does not start a second one.
  if (!g || hal_ != Hal::bekliyor) return;
  if (!g->kurulum) {
    // An unset browser service counts the same as one that reports failure. In both cases the
    // address is logged and shown, so the user can still open it by hand.
    if (!ekranHizmetleri().tarayicidaAc || !ekranHizmetleri().tarayicidaAc(g->adres)) {
      gunlugeYaz("Bağlantı açılamadı: " + g->adres.toString().toStdString());
      bilgiVer(this, QStringLiteral("Tarayıcı açılamadı. ") + QStringLiteral("Adres: ") +
                         g->adres.toString());
    }
    return;
  }
  // Refusing leaves hal_ as it was, and the offer simply stays. After consent, guncelle() reads
  // the offer again and does not rely on the one held here.
  if (!bilesenHizmetleri().onayIste(
          this,
          QStringLiteral("Pilta ") + QString::fromStdString(g->surum) +
              QStringLiteral(" kurulsun mu?"),
          QStringLiteral("Güncelle"),
          QStringLiteral(
              "Yeni sürüm indirilip kurulacak. "
              "Program birkaç saniyeliğine kapanır ve kendiliğinden yeniden açılır. "
              "İşletmeleriniz yerinde kalır; güncellemeden önce ayrıca yedekleri alınır."))) {
    return;
  }
  guncelle();
}

void GuncellemeSeridi::guncelle() {
  const auto g = guncellemeDurumu().guncelleme();
  if (!g) return;
  // The old error and progress are cleared and hal_ is set before the download starts, because the
  // progress callback below drops everything that arrives in another state.
  sonHata_.clear();
  ilerleme_ = 0;
  hal_ = Hal::indiriliyor;
  kur();
  QPointer<GuncellemeSeridi> ben(this);
  // The callback may outlive the strip, hence the QPointer. The state test discards progress that
  // still trickles in after "Vazgeç".
  indirme_ = guncellemeyiIndir(*g, [ben](double oran) {
    if (!ben || ben->hal_ != Hal::indiriliyor) return;
    ben->ilerleme_ = oran;
    ben->kur();
  });
  // The first download gets number 1. Cancelling raises the counter to 2 and a new start makes it
  // 3, so a late answer from the first no longer matches and is ignored, even though hal_ says
  // indiriliyor again.
  const int no = ++indirmeNo_;
  indirme_.then(this, [this, no](QFuture<QString> f) {
    // "Vazgeç" already put the offer back (a failed future counts as cancelled as well, so the
    // download's own number tells them apart).
    if (no != indirmeNo_ || hal_ != Hal::indiriliyor) return;
    try {
      // result() throws again whatever the download threw, so failures in downloading and in
      // starting the installer end in the same handlers. Both put the offer back and return before
      // the program is told to quit.
      const QString dosya = f.result();
      hal_ = Hal::kuruluyor;
      kur();
      guncellemeyiBaslat(dosya, &durum_);
    } catch (const GuncellemeHatasi& h) {
      hataGoster(QString::fromStdString(hataYazisi(h)));
      return;
    } catch (const std::exception& h) {
      hataGoster(QStringLiteral("Güncellenemedi: ") + QString::fromStdString(hataYazisi(h)));
      return;
    }
    // Reached only when guncellemeyiBaslat() has returned without throwing. The program ends from
    // a timer, after this handler is done; being bound to `this`, the timer does nothing if the
    // strip is destroyed first.
    QTimer::singleShot(800, this, [] {
      if (veriHizmetleri().programiBitir) veriHizmetleri().programiBitir();
    });
  });
}

void GuncellemeSeridi::vazgec() {
  if (hal_ != Hal::indiriliyor) return;
  // Raised before cancel(), so the continuation of the stopped download finds a number that is no
  // longer its own and cannot show an error for a deliberate stop.
  ++indirmeNo_;
  indirme_.cancel();
  hal_ = Hal::bekliyor;
  sonHata_.clear();
  kur();
}

// Returns to the waiting offer with the message under it. The buttons come back as well, so the
// user can try again; the message is cleared by the next start.
void GuncellemeSeridi::hataGoster(const QString& mesaj) {
  sonHata_ = mesaj;
  hal_ = Hal::bekliyor;
  kur();
}

// Runs the check through the bool overload and reports its result, good or bad, as one message.
// The continuation is bound to the application object and not to the window, so `baglam` may close
// meanwhile; the message is then dropped.
void guncellemeDenetle(QWidget* baglam) {
  QPointer<QWidget> ekran(baglam);
  guncellemeDenetle(false).then(
      QCoreApplication::instance(), [ekran](QFuture<std::optional<Guncelleme>> f) {
        QString mesaj;
        try {
          const auto g = f.result();
          if (g) {
            mesaj = QStringLiteral("Yeni sürüm var: Pilta ") + QString::fromStdString(g->surum) +
                    QStringLiteral(". Ana ekranın üstündeki şeritten kurabilirsiniz.");
          } else {
            mesaj = QStringLiteral("Programınız güncel (sürüm ") + QLatin1String(programSurumu) +
                    QStringLiteral(").");
          }
        } catch (const std::exception& e) {
          mesaj = QString::fromStdString(hataYazisi(e));
        }
        if (ekran) bilgiVer(ekran, mesaj);
      });
}

// The returned future is not used: neither a result nor an error is reported from here.
void acilistaGuncellemeDenetle() { guncellemeDenetle(true); }

}  // namespace pilta
