#include "ekranlar/ana/ana_ekran_parcalari.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include "bilesenler/etiketler.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/yerine_penceresi.h"
#include "ekranlar/ana/ana_ekran.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "veri/metin_donusumu.h"
#include "zaman.h"

namespace pilta::ana_ekran {

// The text cut to at most `satir` lines of `genislik`, the last one ending in an ellipsis.
QString satiraSigdir(const QString& metin, const QFont& yazi, int genislik, int satir) {
  const QFontMetrics fm(yazi);
  QStringList parcalar = metin.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QStringList satirlar;
  QString simdiki;
  while (!parcalar.isEmpty()) {
    const QString aday =
        simdiki.isEmpty() ? parcalar.first() : simdiki + QLatin1Char(' ') + parcalar.first();
    if (fm.horizontalAdvance(aday) <= genislik || simdiki.isEmpty()) {
      simdiki = aday;
      parcalar.removeFirst();
      if (fm.horizontalAdvance(simdiki) > genislik && satirlar.size() + 1 < satir) {
        satirlar << fm.elidedText(simdiki, Qt::ElideRight, genislik);
        simdiki.clear();
      }
      continue;
    }
    satirlar << simdiki;
    simdiki.clear();
    if (satirlar.size() == satir - 1) {
      simdiki = parcalar.join(QLatin1Char(' '));
      parcalar.clear();
    }
  }
  if (!simdiki.isEmpty()) satirlar << fm.elidedText(simdiki, Qt::ElideRight, genislik);
  return satirlar.join(QLatin1Char('\n'));
}

QWidget* kaydirilir(QWidget* icerik, QWidget* ebeveyn) {
  auto* alan = new QScrollArea(ebeveyn);
  alan->setWidgetResizable(true);
  alan->setFrameShape(QFrame::NoFrame);
  alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  alan->setWidget(icerik);
  return alan;
}

void kaldir(QWidget*& w) {
  if (!w) return;
  if (QWidget* ebeveyn = w->parentWidget(); ebeveyn && ebeveyn->layout())
    ebeveyn->layout()->removeWidget(w);
  w->hide();
  // Out of the tree at once (nothing finds it any more), deleted later: the widget may be the
  // sender of the click that led here.
  w->setParent(nullptr);
  w->deleteLater();
  w = nullptr;
}

bool metinAlaniMi(QWidget* w) {
  for (; w; w = w->parentWidget()) {
    if (auto* s = qobject_cast<QLineEdit*>(w)) return !s->isReadOnly();
    if (auto* s = qobject_cast<QPlainTextEdit*>(w)) return !s->isReadOnly();
    if (auto* s = qobject_cast<QTextEdit*>(w)) return !s->isReadOnly();
    if (qobject_cast<QAbstractSpinBox*>(w)) return true;
    if (auto* s = qobject_cast<QComboBox*>(w); s && s->isEditable()) return true;
  }
  return false;
}

// A card of the welcome page and the overview: 320 wide, a title, clickable when it has an action.
QFrame* kart(const QString& baslik, std::function<void()> eylem, QWidget* ebeveyn,
             QVBoxLayout** govde, const QString& ad) {
  QFrame* k = eylem ? new Tiklanir(std::move(eylem), ebeveyn) : new QFrame(ebeveyn);
  k->setObjectName(ad);
  // A clickable card is read as its title, like a button.
  if (eylem) k->setAccessibleName(baslik);
  zeminRengi(k, "kart");
  k->setFixedWidth(320);
  auto* d = new QVBoxLayout(k);
  d->setContentsMargins(20, 18, 20, 20);
  d->setSpacing(10);
  auto* ust = new QHBoxLayout;
  ust->addWidget(baslikEtiketi(baslik, 18, "yazi", k), 1);
  if (dynamic_cast<Tiklanir*>(k))
    ust->addWidget(simgeEtiketi(QStringLiteral("ileri"), &Renkler::silikYazi, 18, k));
  d->addLayout(ust);
  *govde = d;
  return k;
}

QWidget* efsaneSatiri(QWidget* kutu, const QString& yazi, QWidget* ebeveyn, const QString& ek) {
  auto* satir = new QWidget(ebeveyn);
  auto* d = new QHBoxLayout(satir);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(10);
  kutu->setParent(satir);
  d->addWidget(kutu);
  d->addWidget(yaziEtiketi(yazi, "yazi", 14, 500, false, satir));
  if (!ek.isEmpty()) d->addWidget(yaziEtiketi(ek, "ikinci", 13.5, 400, false, satir));
  d->addStretch(1);
  return satir;
}

void yerineKimAc(QWidget* baglam, IsletmeDurumu& durum, const Atama& gorev) {
  if (ekranHizmetleri().yerineKimPenceresiAc) {
    ekranHizmetleri().yerineKimPenceresiAc(baglam, durum, gorev);
  } else {
    yerineKimPenceresi(baglam, durum, gorev);
  }
}

QString saatAraligi(int bas, int son) {
  return q(saatYaz(bas % 1440)) + QLatin1Char('-') + q(saatYaz(son % 1440));
}

// The warning-coloured box of a strip above the page, inside `dis` with the page's margins; its
// contents go in a row (the box's layout).
QFrame* seritKutusu(QWidget* dis) {
  auto* dd = new QVBoxLayout(dis);
  dd->setContentsMargins(28, 16, 28, 0);
  auto* kutu = new QFrame(dis);
  zeminRengi(kutu, "uyariSeridi");
  auto* d = new QHBoxLayout(kutu);
  d->setContentsMargins(14, 10, 10, 10);
  d->setSpacing(10);
  dd->addWidget(kutu);
  return kutu;
}

}  // namespace pilta::ana_ekran
