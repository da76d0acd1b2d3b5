#include "bilesenler/pencere.h"

#include <QBackingStore>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/etiketler.h"

namespace pilta {

Pencere::Pencere(QWidget* baglam, const QString& baslik, int genislik)
    : QDialog(baglam ? baglam->window() : nullptr), genislik_(genislik) {
  setObjectName(QStringLiteral("pencere"));
  setWindowTitle(baslik);
  setModal(true);
  ortude_ = parentWidget() != nullptr && parentWidget()->isVisible();
  if (ortude_) {
    // No translucent window: without a compositor its see-through parts turn black. The window
    // covers its parent opaquely and paints the dimmed picture of it itself (see showEvent).
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // A palette change while open (the desktop turned dark) repaints the window underneath:
    // painted again once that has its new colours, after the fade.
    connect(&Tema::o(), &Tema::paletDegisti, this, [this] {
      QTimer::singleShot(Tema::o().gecisSuresi() + 50, this, [this] { arkayiYenile(); });
    });
  }

  auto* dis = new QGridLayout(this);
  dis->setContentsMargins(24, 24, 24, 24);
  kart_ = new QWidget(this);
  kart_->setObjectName(QStringLiteral("pencereKarti"));
  zeminRengi(kart_, "pencere");
  dis->addWidget(kart_, 0, 0, Qt::AlignCenter);

  auto* kartDuzeni = new QVBoxLayout(kart_);
  kartDuzeni->setContentsMargins(24, 22, 24, 18);
  kartDuzeni->setSpacing(16);
  auto* baslikEtk = baslikEtiketi(baslik, 20, "yazi", kart_);
  baslikEtk->setObjectName(QStringLiteral("pencereBasligi"));
  kartDuzeni->addWidget(baslikEtk);

  kaydirma_ = new QScrollArea(kart_);
  kaydirma_->setWidgetResizable(true);
  kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  kaydirma_->setFrameShape(QFrame::NoFrame);
  icerik_ = new QWidget;
  icerik_->setObjectName(QStringLiteral("pencereIcerigi"));
  icerik_->setFixedWidth(genislik_);
  icerikDuzeni_ = new QVBoxLayout(icerik_);
  // Content that grows while the window is open (warnings appearing) makes the window taller.
  icerik_->installEventFilter(this);
  icerikDuzeni_->setContentsMargins(0, 0, 0, 0);
  icerikDuzeni_->setSpacing(12);
  kaydirma_->setWidget(icerik_);
  kaydirma_->setFixedWidth(genislik_ + 14);
  kartDuzeni->addWidget(kaydirma_);
  icerik_->installEventFilter(this);

  dugmeler_ = new QHBoxLayout;
  dugmeler_->setSpacing(8);
  dugmeler_->addStretch(1);
  kartDuzeni->addLayout(dugmeler_);
}

QPushButton* Pencere::dugmeEkle(const QString& etiket, DugmeTuru tur,
                                std::function<void()> tiklaninca) {
  auto* d = dugme(etiket, tur, kart_);
  dugmeler_->addWidget(d);
  // The first main button is what Enter in a field presses (Windows' default button).
  if ((tur == DugmeTuru::dolu || tur == DugmeTuru::tehlike || tur == DugmeTuru::vurgu) &&
      !kart_->property("varsayilanVar").toBool()) {
    d->setDefault(true);
    kart_->setProperty("varsayilanVar", true);
  }
  if (tiklaninca) {
    connect(d, &QPushButton::clicked, this, [f = std::move(tiklaninca)] { f(); });
  } else if (tur == DugmeTuru::dolu || tur == DugmeTuru::tehlike || tur == DugmeTuru::vurgu) {
    connect(d, &QPushButton::clicked, this, &QDialog::accept);
  } else {
    connect(d, &QPushButton::clicked, this, &QDialog::reject);
  }
  return d;
}

void Pencere::yerlestir() {
  int alan = 640;
  if (ortude_ && parentWidget()) {
    alan = parentWidget()->window()->height() - 48 - 140;
  } else if (const auto* ekran = screen()) {
    alan = ekran->availableGeometry().height() - 200;
  }
  const int icerikYuksekligi = icerikDuzeni_->hasHeightForWidth()
                                   ? icerikDuzeni_->totalHeightForWidth(genislik_)
                                   : icerik_->sizeHint().height();
  kaydirma_->setFixedHeight(qBound(40, icerikYuksekligi + 2, qMax(120, alan)));
}

bool Pencere::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == icerik_ && olay->type() == QEvent::LayoutRequest && isVisible())
    QTimer::singleShot(0, this, [this] { yerlestir(); });
  return QDialog::eventFilter(nesne, olay);
}

namespace {

// Where a window's content is on the screen. Under a window manager that draws title bars the
// widget may still hold the position it asked for rather than the one the manager gave it; the
// frame's position and margins are what the manager reported, so the content is placed from them.
// A window without a frame (the program's own windows, or no window manager) is where it was put:
// Qt may not learn the position the manager confirmed for it (X11 reports it relative to the
// manager's own parent window, 0,0), and a window opened from it would sit at the screen's corner.
QRect icerikAlani(QWidget* w) {
  if (QWindow* p = w->windowHandle(); p && p->isVisible()) {
    const QMargins m = p->frameMargins();
    if (!m.isNull()) return QRect(p->framePosition() + QPoint(m.left(), m.top()), w->size());
  }
  return w->geometry();
}

}  // namespace

void Pencere::yazilariIzle(QWidget* kok) {
  const auto isaretle = [this] { yaziVar_ = true; };
  for (auto* a : kok->findChildren<QLineEdit*>()) {
    if (a->property("yaziIzleniyor").toBool()) continue;
    a->setProperty("yaziIzleniyor", true);
    connect(a, &QLineEdit::textEdited, this, isaretle);
  }
  for (auto* a : kok->findChildren<QPlainTextEdit*>()) {
    if (a->property("yaziIzleniyor").toBool() || a->isReadOnly()) continue;
    a->setProperty("yaziIzleniyor", true);
    // Typed or pasted by the user: a change made while the field has the focus or through its
    // own menu; text the window puts in itself comes before it is shown.
    connect(a, &QPlainTextEdit::textChanged, this, [this, a] {
      if (a->isVisible()) yaziVar_ = true;
    });
  }
}

void Pencere::showEvent(QShowEvent* olay) {
  yazilariIzle(this);
  yerlestir();
  if (ortude_ && parentWidget()) {
    QWidget* w = parentWidget()->window();
    arkayiYenile();
    // Over the part of the window that is on the screen: a window manager moves a window that
    // does not fit back onto the screen, and this one would then be off its place.
    const QRect icerik = icerikAlani(w);
    QRect alan = icerik;
    if (const QScreen* ekran = w->screen()) {
      const QRect gorunen = icerik & ekran->availableGeometry();
      if (!gorunen.isEmpty()) alan = gorunen;
    }
    arkaKonumu_ = icerik.topLeft() - alan.topLeft();
    setGeometry(alan);
  }
  QDialog::showEvent(olay);
}

namespace {

// The window as last painted, where its backing store is one picture in memory that holds it
// between paints (X11, Windows, offscreen); null elsewhere (Wayland paints into one of several
// buffers in turn).
const QImage* bellektekiResmi(QWidget* w) {
  static const bool tekResim = [] {
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("xcb") || p == QLatin1String("windows") ||
           p == QLatin1String("offscreen");
  }();
  QBackingStore* bs = tekResim ? w->backingStore() : nullptr;
  // Asked only once the store has its size: before the first paint some platforms have no
  // picture behind it yet.
  QPaintDevice* d = bs && bs->size() == w->size() ? bs->paintDevice() : nullptr;
  if (!d || d->devType() != QInternal::Image) return nullptr;
  const auto* resim = static_cast<const QImage*>(d);
  return resim->rect().contains(QRect(QPoint(0, 0), w->size() * resim->devicePixelRatio()))
             ? resim
             : nullptr;
}

}  // namespace

void Pencere::arkayiYenile() {
  // The window under it is painted from its own backing store where that is a picture in memory:
  // nothing to copy (a full-window copy or a fresh paint of a full page takes tens of
  // milliseconds). Elsewhere a picture of it is taken now.
  QWidget* w = parentWidget()->window();
  arka_ = bellektekiResmi(w) ? QPixmap() : w->grab();
  update();
}

void Pencere::paintEvent(QPaintEvent* olay) {
  if (ortude_) {
    QPainter p(this);
    p.fillRect(rect(), renk(palet().zemin));
    if (const QImage* canli =
            parentWidget() ? bellektekiResmi(parentWidget()->window()) : nullptr) {
      const QSize boyut = parentWidget()->window()->size();
      p.drawImage(QRectF(arkaKonumu_, boyut), *canli,
                  QRectF(QPointF(0, 0), QSizeF(boyut) * canli->devicePixelRatio()));
    } else if (!arka_.isNull()) {
      p.drawPixmap(arkaKonumu_, arka_);
    }
    p.fillRect(rect(), QColor(0, 0, 0, palet().koyu ? 150 : 110));
    // A soft shadow under the card.
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF k = QRectF(kart_->geometry());
    for (int i = 1; i <= 6; ++i) {
      QPainterPath yol;
      yol.addRoundedRect(k.adjusted(-i, -i + 3, i, i + 3), 18 + i, 18 + i);
      p.fillPath(yol, QColor(0, 0, 0, 10));
    }
  }
  QDialog::paintEvent(olay);
}

void Pencere::mousePressEvent(QMouseEvent* olay) {
  if (ortude_ && !kart_->geometry().contains(olay->position().toPoint())) {
    // Fields added after opening are watched from now on too.
    yazilariIzle(this);
    if (yaziVar_ &&
        !bilesenHizmetleri().onayIste(
            this, QStringLiteral("Yazdıklarınız silinsin mi?"), QStringLiteral("Pencereyi kapat"),
            QStringLiteral("Bu pencereye yazdıklarınız kaydedilmedi; pencere kapanırsa silinir.")))
      return;
    reject();
    return;
  }
  QDialog::mousePressEvent(olay);
}

bool varsayilanOnayIste(QWidget* baglam, const QString& baslik, const QString& onayEtiketi,
                        const QString& mesaj) {
  Pencere p(baglam, baslik, 480);
  auto* metin = yaziEtiketi(mesaj, "ikinci", 14, 400, true);
  metin->setObjectName(QStringLiteral("onayMetni"));
  p.icerikDuzeni()->addWidget(metin);
  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin)->setObjectName(QStringLiteral("vazgec"));
  p.dugmeEkle(onayEtiketi, DugmeTuru::tehlike)->setObjectName(QStringLiteral("onayla"));
  return p.exec() == QDialog::Accepted;
}

}  // namespace pilta
