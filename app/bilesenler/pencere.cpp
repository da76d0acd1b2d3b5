#include "bilesenler/pencere.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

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
QRect icerikAlani(QWidget* w) {
  if (QWindow* p = w->windowHandle(); p && p->isVisible()) {
    const QMargins m = p->frameMargins();
    return QRect(p->framePosition() + QPoint(m.left(), m.top()), w->size());
  }
  return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

}  // namespace

void Pencere::showEvent(QShowEvent* olay) {
  yerlestir();
  if (ortude_ && parentWidget()) {
    QWidget* w = parentWidget()->window();
    // The window under it, as it looks now; it cannot change while this modal window is open.
    arka_ = w->grab();
    setGeometry(icerikAlani(w));
  }
  QDialog::showEvent(olay);
}

void Pencere::paintEvent(QPaintEvent* olay) {
  if (ortude_) {
    QPainter p(this);
    p.fillRect(rect(), renk(palet().zemin));
    if (!arka_.isNull()) p.drawPixmap(0, 0, arka_);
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
