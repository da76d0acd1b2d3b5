/*
 * Shows the audit's findings as cards beside the grid and hands clicks to callbacks that the
 * panel's owner sets. Data enters through UyariPaneli::ayarla, which keeps a copy in veri_, sets
 * the notes and buttons from it and ends in kartlariKur, where a pool of UyariKarti widgets is
 * filled. Scrolling near the end raises gosterilecek_ and runs kartlariKur again on the same copy.
 * A click changes no selection here: the card only reports it, and the new look comes with the
 * next ayarla.
 */
#include "ekranlar/cizelge/cizelge_sayfasi_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "bilesenler/dugmeler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/simgeler.h"
#include "ekranlar/cizelge/cizelge_sayfasi_hesap.h"
#include "tema.h"
#include "veri/metin_donusumu.h"

namespace pilta {

namespace {

// The card's icon: a warning sign in the colour of its severity, a quiet "i" for information.
QPixmap kartSimgesi(bool ciddi, bool bilgi) {
  // Information is tested first, so `ciddi` has no effect on an information card; the title colour
  // and paintEvent keep the same order.
  if (bilgi) return simgeResmi(QStringLiteral("bilgi"), renk(palet().silikYazi), 18);
  return simgeResmi(QStringLiteral("uyari"), renk(ciddi ? palet().hata : palet().uyari), 18);
}

}  // namespace

UyariKarti::UyariKarti(QWidget* ebeveyn) : QFrame(ebeveyn) {
  setObjectName(QStringLiteral("uyari-karti"));
  setCursor(Qt::PointingHandCursor);
  auto* duzen = new QHBoxLayout(this);
  duzen->setContentsMargins(12, 10, 12, 10);
  duzen->setSpacing(10);
  simge_ = new QLabel(this);
  simge_->setFixedSize(18, 18);
  duzen->addWidget(simge_, 0, Qt::AlignTop);
  auto* metinler = new QVBoxLayout;
  metinler->setSpacing(3);
  baslik_ = yaziEtiketi({}, "hata", 13.5, 700, true, this);
  aciklama_ = yaziEtiketi({}, "ikinci", 12.5, 400, true, this);
  metinler->addWidget(baslik_);
  metinler->addWidget(aciklama_);
  kimi_ = dugme(QStringLiteral("Kimi yazabilirim?"), DugmeTuru::cizgili, this);
  kimi_->setObjectName(QStringLiteral("kimi-yazabilirim"));
  kimi_->hide();
  // The callback is read at the click, so it can be set or replaced after construction; an empty
  // one makes the click do nothing.
  connect(kimi_, &QPushButton::clicked, this, [this] {
    if (kimiTiklandi) kimiTiklandi();
  });
  metinler->addWidget(kimi_, 0, Qt::AlignLeft);
  duzen->addLayout(metinler, 1);
  // The icon is a pixmap with its colour drawn in, so a new palette needs a new pixmap; the
  // background and border only need a repaint, as paintEvent reads the palette each time.
  connect(&Tema::o(), &Tema::paletDegisti, this, [this] {
    simge_->setPixmap(kartSimgesi(ciddi_, bilgi_));
    update();
  });
}

QString UyariKarti::baslik() const { return baslik_->text(); }

// Refills a card, which may have shown another finding before. The texts are set each time, the
// colours, icon and border only when they change.
void UyariKarti::ayarla(const Uyari& uyari, bool secili) {
  anahtar_ = uyariAnahtari(uyari);
  // ciddi_ and bilgi_ start as false, which is also the state of an ordinary warning. Without
  // ilk_, a card whose first finding is such a warning would look unchanged, stay without an icon
  // and keep the "hata" title colour from the constructor.
  if (ilk_ || uyari.ciddi != ciddi_ || uyari.bilgi != bilgi_) {
    ciddi_ = uyari.ciddi;
    bilgi_ = uyari.bilgi;
    ilk_ = false;
    yaziRengi(baslik_, bilgi_ ? "yazi" : ciddi_ ? "hata" : "uyari");
    simge_->setPixmap(kartSimgesi(ciddi_, bilgi_));
    update();
  }
  baslik_->setText(q(uyari.baslik));
  aciklama_->setText(q(uyari.aciklama));
  // The button asks about a day, so a finding without days does not get it, even when its kind is
  // `eksik`.
  kimi_->setVisible(uyari.tur == UyariTuru::eksik && !uyari.gunler.empty());
  if (secili != secili_) {
    secili_ = secili;
    update();
  }
}

void UyariKarti::paintEvent(QPaintEvent*) {
  const Renkler& r = palet();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor cizgi = renk(bilgi_ ? r.ikinciYazi : ciddi_ ? r.hata : r.uyari);
  p.setPen(secili_ ? QPen(cizgi, 2) : QPen(Qt::NoPen));
  p.setBrush(renk(bilgi_ ? r.soluk : ciddi_ ? r.hataZemini : r.uyariZemini));
  // The 2 pixel pen is centred on the outline, one pixel to each side; the inset of 1 keeps the
  // outer half from being cut off at the widget's edge.
  p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
}

// The click counts on release and only inside the card, so dragging off the card before letting go
// cancels it.
void UyariKarti::mouseReleaseEvent(QMouseEvent* olay) {
  if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && tiklandi)
    tiklandi();
}

UyariPaneli::UyariPaneli(QWidget* ebeveyn) : QScrollArea(ebeveyn) {
  setObjectName(QStringLiteral("uyari-paneli"));
  setFixedWidth(genislik);
  // The content takes the width of the viewport, which goes with the horizontal scroll bar being
  // off.
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* icerik = new QWidget;
  zeminRengi(icerik, "yuzey");
  auto* duzen = new QVBoxLayout(icerik);
  duzen->setContentsMargins(18, 18, 18, 18);
  duzen->setSpacing(12);

  auto* ust = new QHBoxLayout;
  ust->addWidget(baslikEtiketi(QStringLiteral("Kurallar"), 18));
  ust->addStretch();
  auto* kapat = new QToolButton(icerik);
  kapat->setObjectName(QStringLiteral("panel-kapat"));
  kapat->setToolTip(QStringLiteral("Paneli kapat"));
  kapat->setAccessibleName(QStringLiteral("Paneli kapat"));
  kapat->setAutoRaise(true);
  kapat->setCursor(Qt::PointingHandCursor);
  paletleBoya(kapat, [kapat] {
    kapat->setIcon(simge(QStringLiteral("kapat"), renk(palet().silikYazi), 18));
  });
  connect(kapat, &QToolButton::clicked, this, [this] {
    if (kapatildi) kapatildi();
  });
  ust->addWidget(kapat);
  duzen->addLayout(ust);

  durumKutusu_ = new QWidget(icerik);
  zeminRengi(durumKutusu_, "soluk");
  {
    auto* d = new QHBoxLayout(durumKutusu_);
    d->setContentsMargins(14, 12, 14, 12);
    d->setSpacing(10);
    d->addWidget(simgeEtiketi(QStringLiteral("onayDaire"), &Renkler::ana, 20), 0, Qt::AlignTop);
    auto* m = new QVBoxLayout;
    durumBasligi_ = yaziEtiketi({}, "yazi", 14, 700, true);
    durumMetni_ = yaziEtiketi({}, "ikinci", 13, 400, true);
    m->addWidget(durumBasligi_);
    m->addWidget(durumMetni_);
    d->addLayout(m, 1);
  }
  duzen->addWidget(durumKutusu_);

  aciklama_ = yaziEtiketi(
      QStringLiteral(
          "Kırmızılar kesin kuralı bozan ya da boş kalan yerler, sarılar dikkat edilmesi gerekenler, griler yalnızca bilgi. "
          "Bir uyarıya tıklayınca ilgili kutular işaretlenir."),
      "silik", 12.5, 400, true, icerik);
  duzen->addWidget(aciklama_);
  sinirNotu_ = yaziEtiketi({}, "uyari", 13, 600, true, icerik);
  sinirNotu_->setObjectName(QStringLiteral("alt-sinir"));
  duzen->addWidget(sinirNotu_);
  // "12 isteğin 11'i karşılandı"; the unmet ones are the information cards below, with the reason.
  istekSatiri_ = yaziEtiketi({}, "ikinci", 13, 600, true, icerik);
  istekSatiri_->setObjectName(QStringLiteral("istek-satiri"));
  duzen->addWidget(istekSatiri_);
  duzelt_ =
      dugme(QStringLiteral("Sorunları düzelt"), DugmeTuru::dolu, icerik, QStringLiteral("parilti"));
  duzelt_->setObjectName(QStringLiteral("sorunlari-duzelt"));
  connect(duzelt_, &QPushButton::clicked, this, [this] {
    if (duzeltIstendi) duzeltIstendi();
  });
  duzen->addWidget(duzelt_, 0, Qt::AlignLeft);

  kartAlani_ = new QWidget(icerik);
  kartDuzeni_ = new QVBoxLayout(kartAlani_);
  kartDuzeni_->setContentsMargins(0, 0, 0, 0);
  kartDuzeni_->setSpacing(8);
  duzen->addWidget(kartAlani_);
  dahaFazla_ = yaziEtiketi({}, "silik", 12.5, 400, true, icerik);
  duzen->addWidget(dahaFazla_);

  bayramNotu_ = new QWidget(icerik);
  zeminRengi(bayramNotu_, "uyari");
  {
    auto* d = new QHBoxLayout(bayramNotu_);
    d->setContentsMargins(12, 10, 12, 10);
    d->addWidget(simgeEtiketi(QStringLiteral("bilgi"), &Renkler::uyari, 18), 0, Qt::AlignTop);
    bayramMetni_ = yaziEtiketi({}, "uyari", 13, 500, true);
    d->addWidget(bayramMetni_, 1);
  }
  duzen->addWidget(bayramNotu_);
  duzen->addWidget(yaziEtiketi(
      QStringLiteral("Program iş kanununa göre uyarır; hukuki danışmanlığın yerine geçmez."),
      "silik", 11.5, 400, true, icerik));
  duzen->addStretch();
  setWidget(icerik);

  // More cards are made as the user scrolls towards the end of a long list.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int deger) {
    // With a maximum of 2000, a position of 1701 asks for more cards and 1700 does not. The first
    // test stops the count from growing once all findings have a card.
    if (gosterilecek_ < static_cast<int>(veri_.uyarilar.size()) &&
        deger > verticalScrollBar()->maximum() - 300) {
      // The count may pass the number of findings: with 130 it goes 60, 120, 180, and kartlariKur
      // cuts the last to 130.
      gosterilecek_ += 60;
      kartlariKur();
    }
  });
}

void UyariPaneli::ayarla(const Veri& veri) {
  // This must come before veri_ is overwritten. A new month starts again at 60 cards, while the
  // same month keeps the count reached, so a change to the schedule does not shorten a list the
  // user has scrolled down.
  if (veri.ay != veri_.ay) gosterilecek_ = 60;
  veri_ = veri;
  // Information lines alone (unmet requests) leave the month within the rules.
  const UyariSayilari sayilar = uyariSay(veri_.uyarilar);
  const bool bos = sayilar.ciddi + sayilar.diger == 0;
  durumKutusu_->setVisible(bos);
  if (bos) {
    durumBasligi_->setText(veri_.dagitildi ? QStringLiteral("Kurallara uygun")
                                           : QStringLiteral("Henüz dağıtılmadı"));
    durumMetni_->setText(
        veri_.dagitildi
            ? QStringLiteral(
                  "Boş kalan yer yok; izin, gece, dinlenme ve haftalık tatil kuralları sağlanıyor.")
            : QStringLiteral("Ay dağıtılınca kurallar burada denetlenir. "
                             "Elle yaptığınız her değişiklik de anında denetlenir."));
  }
  aciklama_->setVisible(!bos);
  // How many open places no schedule can avoid: the staff is too small, not the distribution.
  // It is computed on a worker: the last answer stays until the new one comes, and with none yet
  // the note says it is being computed.
  const bool sinirVar = !bos && veri_.bosYer > 0 &&
                        (veri_.altSinir ? *veri_.altSinir > 0 : veri_.altSinirHesaplaniyor);
  // A known limit goes before the "being computed" state: a limit of 0 hides the note even while a
  // new one is computed. With a limit of 3, 5 open places give the first sentence alone, and 3
  // open places add that it cannot be done better.
  sinirNotu_->setVisible(sinirVar);
  if (sinirVar && veri_.altSinir)
    sinirNotu_->setText(QStringLiteral("Bu ay en az ") + QString::number(*veri_.altSinir) +
                        QStringLiteral(" yer boş kalır: kişi yetmiyor.") +
                        (veri_.bosYer <= *veri_.altSinir
                             ? QStringLiteral(" Bundan daha iyisi yapılamaz.")
                             : QString()));
  else if (sinirVar)
    sinirNotu_->setText(QStringLiteral("Kaç yerin boş kalmak zorunda olduğu hesaplanıyor…"));
  istekSatiri_->setVisible(veri_.dagitildi && veri_.istekSayisi > 0);
  if (veri_.istekSayisi > 0)
    istekSatiri_->setText(QString::number(veri_.istekSayisi) + QStringLiteral(" isteğin ") +
                          QString::number(veri_.istekKarsilanan) +
                          q(sayiIyelikEki(veri_.istekKarsilanan)) + QStringLiteral(" karşılandı") +
                          (veri_.istekKarsilanan < veri_.istekSayisi
                               ? QStringLiteral("; karşılanmayanlar nedenleriyle aşağıda.")
                               : QStringLiteral(".")));
  duzelt_->setVisible(!bos && veri_.duzeltilebilir);
  // While work is running the button stays in its place but cannot be pressed; it is hidden only
  // when there is nothing to fix.
  duzelt_->setEnabled(!veri_.mesgul);
  // The year is the first four characters of the month's text; a shorter text gives 0 and so no
  // holiday note. 2027 shows no note, 2028 does.
  const int yil = veri_.ay.size() >= 4 ? std::atoi(veri_.ay.substr(0, 4).c_str()) : 0;
  bayramNotu_->setVisible(yil > 2027);
  if (yil > 2027)
    bayramMetni_->setText(
        QString::number(yil) +
        QStringLiteral(
            " dinî bayram tarihleri programda henüz yok; bayram günlerini izin olarak ya da elle düzenleyebilirsiniz."));
  kartlariKur();
}

// Matches the pool to the findings: card i shows finding i. The pool only grows, and surplus cards
// are hidden and kept for later. It reads veri_ and gosterilecek_, so both must be up to date
// before the call.
void UyariPaneli::kartlariKur() {
  const int n = std::min<int>(static_cast<int>(veri_.uyarilar.size()), gosterilecek_);
  while (static_cast<int>(havuz_.size()) < n) {
    auto* k = new UyariKarti(kartAlani_);
    kartDuzeni_->addWidget(k);
    havuz_.push_back(k);
    // Set once per card, because it asks the card for its key at the click and so follows whatever
    // finding the card shows by then.
    k->tiklandi = [this, k] {
      if (!secildi) return;
      // A click on the selected card clears the selection.
      if (veri_.secili && *veri_.secili == k->anahtar())
        secildi(std::nullopt);
      else
        secildi(k->anahtar());
    };
  }
  for (int i = 0; i < static_cast<int>(havuz_.size()); ++i) {
    UyariKarti* k = havuz_[static_cast<std::size_t>(i)];
    if (i >= n) {
      k->hide();
      continue;
    }
    const Uyari& u = veri_.uyarilar[static_cast<std::size_t>(i)];
    k->ayarla(u, veri_.secili && *veri_.secili == uyariAnahtari(u));
    // A finding with several days passes on only its first.
    const std::string gun = u.gunler.empty() ? std::string() : u.gunler.front();
    k->kimiTiklandi = [this, gun] {
      if (kimiYazabilirim && !gun.empty()) kimiYazabilirim(gun);
    };
    // Needed for a reused card too, which may have been hidden when the list was shorter.
    k->show();
  }
  // With 130 findings and 60 cards the line under the cards counts the other 70.
  const int kalan = static_cast<int>(veri_.uyarilar.size()) - n;
  dahaFazla_->setVisible(kalan > 0);
  if (kalan > 0)
    dahaFazla_->setText(QStringLiteral("ve ") + QString::number(kalan) +
                        QStringLiteral(" uyarı daha"));
}

std::vector<UyariKarti*> UyariPaneli::kartlar() const {
  std::vector<UyariKarti*> s;
  // isHidden is true only for cards hidden themselves, so the result is right even while the panel
  // is not on screen; isVisible would then leave out every card.
  for (auto* k : havuz_)
    if (!k->isHidden()) s.push_back(k);
  return s;
}

}  // namespace pilta
