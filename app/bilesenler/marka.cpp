/*
 * Draws the brand icon and the title row that holds it. markaResmi produces a pixmap in device
 * pixels, from the stored image or drawn by hand, and tags it with the pixel ratio; the icon
 * widget asks for it on every paint, so it follows its size and the ratio of its screen.
 */
#include "bilesenler/marka.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "tema.h"
#include "varliklar.h"

namespace pilta {

QPixmap markaResmi(int boyut, qreal oran) {
  // Zero or less, the default, means the application's ratio, or 1 when there is no application
  // object.
  if (oran <= 0) oran = qApp ? qApp->devicePixelRatio() : 1.0;
  // Size 34 at a ratio of 1.5 gives 51 device pixels; the lower bound avoids an empty pixmap.
  const int piksel = qMax(1, qRound(boyut * oran));
  QPixmap kaynak;
  kaynak.loadFromData(varlikVerisi(markaIkonuYolu()));
  QPixmap sonuc;
  if (!kaynak.isNull()) {
    sonuc = kaynak.scaled(piksel, piksel, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  } else {
    // Without the asset (a broken installation) draw a plain mark rather than nothing.
    sonuc = QPixmap(piksel, piksel);
    // A new pixmap has undefined content, so the corners outside the rounded square must be
    // cleared first.
    sonuc.fill(Qt::transparent);
    QPainter p(&sonuc);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    yol.addRoundedRect(QRectF(0, 0, piksel, piksel), piksel * 0.24, piksel * 0.24);
    p.fillPath(yol, renk(acikRenkler.ana));
    QFont f = baslikYazisi(piksel * 0.62);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, piksel, piksel), Qt::AlignCenter, QStringLiteral("P"));
  }
  // Set last, after the fallback is drawn in device pixels; without it 51 pixels would show as 51
  // logical units instead of 34.
  sonuc.setDevicePixelRatio(oran);
  return sonuc;
}

PiltaSimgesi::PiltaSimgesi(int boyut, QWidget* ebeveyn) : QWidget(ebeveyn) {
  setObjectName(QStringLiteral("piltaSimgesi"));
  setFixedSize(boyut, boyut);
}

void PiltaSimgesi::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(0, 0, markaResmi(width(), devicePixelRatioF()));
}

PiltaBasligi::PiltaBasligi(QWidget* ebeveyn) : QWidget(ebeveyn) {
  setObjectName(QStringLiteral("piltaBasligi"));
  auto* d = new QHBoxLayout(this);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(10);
  d->addWidget(new PiltaSimgesi(34, this));
  auto* yazi = new QLabel(QStringLiteral("Pilta"), this);
  QFont f = baslikYazisi(24);
  // Fixes the size at a whole 24 pixels, replacing whatever size the font came with.
  f.setPixelSize(24);
  yazi->setFont(f);
  yazi->setProperty("renk", QStringLiteral("yazi"));
  d->addWidget(yazi);
  d->addStretch(1);
}

}  // namespace pilta
