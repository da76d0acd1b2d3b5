/*
 * Arranges widgets: a layout that flows items into lines, a helper that empties a layout, a
 * divider line and a framed scrolling list. The flow layout answers Qt's height question and does
 * the real placing with one routine, yerlestir(), so the measured and the drawn result agree.
 */
#include "bilesenler/yerlesim.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "tema.h"

namespace pilta {

AkisDuzeni::AkisDuzeni(QWidget* ebeveyn, int yatayAra, int dikeyAra)
    : QLayout(ebeveyn), yatayAra_(yatayAra), dikeyAra_(dikeyAra) {
  setContentsMargins(0, 0, 0, 0);
}

// The layout owns its items, and takeAt() hands ownership over, so what is taken must be deleted
// here.
AkisDuzeni::~AkisDuzeni() {
  while (QLayoutItem* oge = takeAt(0)) delete oge;
}

void AkisDuzeni::addItem(QLayoutItem* oge) { ogeler_.append(oge); }
int AkisDuzeni::count() const { return static_cast<int>(ogeler_.size()); }
QLayoutItem* AkisDuzeni::itemAt(int i) const {
  return i >= 0 && i < ogeler_.size() ? ogeler_.at(i) : nullptr;
}
QLayoutItem* AkisDuzeni::takeAt(int i) {
  return i >= 0 && i < ogeler_.size() ? ogeler_.takeAt(i) : nullptr;
}

// A trial run: nothing is moved, only the height for this width is returned.
int AkisDuzeni::heightForWidth(int genislik) const {
  return yerlestir(QRect(0, 0, genislik, 0), false);
}

QSize AkisDuzeni::minimumSize() const {
  QSize boyut;
  for (QLayoutItem* oge : ogeler_) {
    if (oge->isEmpty()) continue;
    boyut = boyut.expandedTo(oge->minimumSize());
  }
  const QMargins m = contentsMargins();
  return boyut + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void AkisDuzeni::setGeometry(const QRect& alan) {
  QLayout::setGeometry(alan);
  yerlestir(alan, true);
}

// With a width of 100, gaps of 12 and three items 40 wide, the first two start at 0 and 52; the
// third would span 104 to 144 and so starts the next line.
int AkisDuzeni::yerlestir(const QRect& alan, bool uygula) const {
  const QMargins m = contentsMargins();
  const QRect etkin = alan.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
  int x = etkin.x(), y = etkin.y(), satirYuksekligi = 0;
  for (QLayoutItem* oge : ogeler_) {
    if (oge->isEmpty()) continue;
    QSize boyut = oge->sizeHint();
    if (boyut.width() > etkin.width() && etkin.width() > 0) boyut.setWidth(etkin.width());
    // Items whose height depends on their width (wrapped text, nested flows) get what they need.
    if (oge->hasHeightForWidth())
      boyut.setHeight(qMax(boyut.height(), oge->heightForWidth(boyut.width())));
    // The first item of a line never wraps, which avoids empty lines. QRect::right() is one less
    // than the true edge, hence the + 1.
    if (x > etkin.x() && x + boyut.width() > etkin.right() + 1) {
      x = etkin.x();
      y += satirYuksekligi + dikeyAra_;
      satirYuksekligi = 0;
    }
    if (uygula) oge->setGeometry(QRect(QPoint(x, y), boyut));
    x += boyut.width() + yatayAra_;
    satirYuksekligi = qMax(satirYuksekligi, boyut.height());
  }
  return y + satirYuksekligi - alan.y() + m.bottom();
}

// Widgets die later, their layout items now. For a nested layout the item is the layout itself, so
// it is emptied before it is deleted.
void duzeniBosalt(QLayout* duzen) {
  while (QLayoutItem* o = duzen->takeAt(0)) {
    if (QWidget* w = o->widget()) {
      // Out of the tree at once, so that nothing finds the old widgets before they are gone.
      w->hide();
      w->setParent(nullptr);
      w->deleteLater();
    } else if (QLayout* l = o->layout()) {
      duzeniBosalt(l);
    }
    delete o;
  }
}

QFrame* ayirici(QWidget* ebeveyn, bool dikey) {
  auto* f = new QFrame(ebeveyn);
  zeminRengi(f, "cizgi");
  f->setStyleSheet(QString());
  if (dikey) {
    f->setFixedWidth(1);
  } else {
    f->setFixedHeight(1);
  }
  QPointer<QFrame> p(f);
  paletleBoya(f, [p] {
    if (p)
      p->setStyleSheet(
          QStringLiteral("background: %1; border: none;").arg(renk(palet().cizgi).name()));
  });
  return f;
}

CerceveliListe cerceveliListe(int enYuksek, const QMargins& kenar, int aralik, QWidget* ebeveyn) {
  auto* alan = new QScrollArea(ebeveyn);
  alan->setWidgetResizable(true);
  alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  alan->setMaximumHeight(enYuksek);
  zeminRengi(alan, "cerceve");
  auto* liste = new QWidget;
  // The layout is attached before setWidget(), as Qt requires for the contents to show; the scroll
  // area then owns `liste`.
  auto* satirlar = new QVBoxLayout(liste);
  satirlar->setContentsMargins(kenar);
  satirlar->setSpacing(aralik);
  alan->setWidget(liste);
  return {alan, liste, satirlar};
}

}  // namespace pilta
