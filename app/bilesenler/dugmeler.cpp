#include "bilesenler/dugmeler.h"

#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

#include "bilesenler/simgeler.h"

namespace pilta {

namespace {

// Text colour of a button look, for its icon.
QRgb dugmeYaziRengi(DugmeTuru tur, const Renkler& r) {
  // There is no default case, so a compiler can warn when a look is added here without a colour.
  switch (tur) {
    case DugmeTuru::dolu:
      return r.anaUstu;
    case DugmeTuru::vurgu:
      return r.vurguUstu;
    case DugmeTuru::tehlike:
      return r.koyu ? r.hataZemini : 0xFFFFFFFF;
    case DugmeTuru::metin:
    case DugmeTuru::tonlu:
      return r.ana;
    case DugmeTuru::cizgili:
      break;
  }
  return r.yazi;
}

}  // namespace

QPushButton* dugme(const QString& etiket, DugmeTuru tur, QWidget* ebeveyn,
                   const QString& simgeAdi) {
  auto* d = new QPushButton(etiket, ebeveyn);
  // Enter presses the focused button, as on Windows (in a window the main button is the default
  // one for the fields, see Pencere::dugmeEkle).
  d->setAutoDefault(true);
  dugmeTuru(d, tur);
  if (!simgeAdi.isEmpty()) {
    d->setIconSize(QSize(18, 18));
    QPointer<QPushButton> p(d);
    paletleBoya(d, [p, tur, simgeAdi] {
      if (!p) return;
      const Renkler& r = palet();
      p->setIcon(simge(simgeAdi, renk(dugmeYaziRengi(tur, r)), renk(r.silikYazi), 18));
    });
  }
  return d;
}

QToolButton* simgeDugmesi(const QString& simgeAdi, const QString& ipucu, QWidget* ebeveyn) {
  auto* b = new QToolButton(ebeveyn);
  b->setAutoRaise(true);
  b->setToolTip(ipucu);
  b->setAccessibleName(ipucu);
  b->setCursor(Qt::PointingHandCursor);
  QPointer<QToolButton> p(b);
  paletleBoya(b, [p, simgeAdi] {
    if (p) p->setIcon(simge(simgeAdi, renk(palet().ikinciYazi), 20));
  });
  return b;
}

TiklanirSatir::TiklanirSatir(std::function<void()> tik, QWidget* ebeveyn)
    : QWidget(ebeveyn), tik_(std::move(tik)) {
  setCursor(Qt::PointingHandCursor);
}

// Taking the press makes the row the receiver of its release, wherever inside it the press fell.
void TiklanirSatir::mousePressEvent(QMouseEvent* olay) {
  if (olay->button() == Qt::LeftButton)
    olay->accept();
  else
    QWidget::mousePressEvent(olay);
}

void TiklanirSatir::mouseReleaseEvent(QMouseEvent* olay) {
  // A release outside the row cancels the click. The callback comes last, so no member is read
  // after it has run.
  if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && tik_)
    tik_();
}

}  // namespace pilta
