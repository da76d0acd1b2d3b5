/*
 * Builds the shared parts of a content page: a scrolling frame, a header that turns from a row
 * into a stack when narrow, and a centred placeholder with an icon. The frame function hands back
 * three empty layouts that its caller fills, while the header and the placeholder take their texts
 * and buttons at construction. Buttons given to either become children of its widgets, so Qt
 * deletes them along with it. Colours are looked up when something is painted or passed on as role
 * names.
 */
#include "bilesenler/sayfa_parcalari.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "bilesenler/etiketler.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/yerlesim.h"
#include "tema.h"

namespace pilta {

// `sayfa` must not have a layout yet, since Qt does not install a second one. The returned
// pointers own nothing: the layouts belong to widgets under `sayfa` and go with it.
SayfaIskeleti sayfaIskeletiKur(QWidget* sayfa, int sutunAraligi) {
  auto* dis = new QVBoxLayout(sayfa);
  dis->setContentsMargins(0, 0, 0, 0);
  dis->setSpacing(0);
  auto* kaydirma = new QScrollArea(sayfa);
  kaydirma->setWidgetResizable(true);
  kaydirma->setFrameShape(QFrame::NoFrame);
  kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  dis->addWidget(kaydirma);
  auto* ic = new QWidget;
  auto* icDuzen = new QVBoxLayout(ic);
  icDuzen->setContentsMargins(32, 28, 32, 32);
  icDuzen->setSpacing(20);
  SayfaIskeleti s;
  s.ust = new QVBoxLayout;
  s.ust->setContentsMargins(0, 0, 0, 0);
  s.ust->setSpacing(20);
  icDuzen->addLayout(s.ust);
  auto* sutun = new QWidget(ic);
  sutun->setMaximumWidth(980);
  s.sutun = new QVBoxLayout(sutun);
  s.sutun->setContentsMargins(0, 0, 0, 0);
  s.sutun->setSpacing(sutunAraligi);
  // In a row with a stretch, so that the column's height is worked out at its own (narrower)
  // width; a vertical layout would ask it for the height at the full page width and cut lines.
  auto* satir = new QHBoxLayout;
  satir->setContentsMargins(0, 0, 0, 0);
  // The column outweighs the zero stretch until it reaches its maximum, then the stretch takes the
  // rest. With 1216 pixels inside the margins the column gets 980 and 236 stay empty on its right;
  // with 800 it gets all 800.
  satir->addWidget(sutun, 1);
  satir->addStretch(0);
  icDuzen->addLayout(satir);
  // The footnotes under the column keep to the column's width.
  auto* altSutun = new QWidget(ic);
  altSutun->setMaximumWidth(980);
  s.alt = new QVBoxLayout(altSutun);
  s.alt->setContentsMargins(0, 0, 0, 0);
  auto* altSatir = new QHBoxLayout;
  altSatir->setContentsMargins(0, 0, 0, 0);
  altSatir->addWidget(altSutun, 1);
  altSatir->addStretch(0);
  icDuzen->addLayout(altSatir);
  // Takes the spare height of a short page, so the parts above stay together at the top.
  icDuzen->addStretch(1);
  kaydirma->setWidget(ic);
  return s;
}

namespace {

// Flow of actions that prefers one line: its size hint is the width of all items side by side.
class EylemAkisi : public AkisDuzeni {
 public:
  using AkisDuzeni::AkisDuzeni;
  QSize sizeHint() const override {
    int g = 0, y = 0;
    for (int i = 0; i < count(); ++i) {
      const QSize s = itemAt(i)->sizeHint();
      // The 8 has to match the horizontal gap given to the flow in `SayfaBasligi`, otherwise the
      // hint is too narrow for one line or too wide. Three items of 100 give 100 + 108 + 108 =
      // 316.
      g += s.width() + (i ? 8 : 0);
      y = qMax(y, s.height());
    }
    return {g, y};
  }
};

}  // namespace

SayfaBasligi::SayfaBasligi(const QString& baslik, const QString& altBaslik,
                           std::vector<QWidget*> eylemler, QWidget* ebeveyn)
    : QWidget(ebeveyn) {
  setObjectName(QStringLiteral("sayfaBasligi"));
  duzen_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
  duzen_->setContentsMargins(0, 0, 0, 0);
  duzen_->setSpacing(16);
  auto* blok = new QWidget(this);
  auto* blokDuzeni = new QVBoxLayout(blok);
  blokDuzeni->setContentsMargins(0, 0, 0, 0);
  blokDuzeni->setSpacing(6);
  auto* b = baslikEtiketi(baslik, 28, "yazi", blok);
  b->setObjectName(QStringLiteral("sayfaBasligiYazisi"));
  blokDuzeni->addWidget(b);
  // Without a subtitle no label is made, so neither an empty line nor the gap of 6 remains under
  // the title.
  if (!altBaslik.isEmpty()) {
    auto* a = yaziEtiketi(altBaslik, "ikinci", 14, 400, true, blok);
    a->setObjectName(QStringLiteral("sayfaAltBasligi"));
    blokDuzeni->addWidget(a);
  }
  duzen_->addWidget(blok, 1);
  // `eylemler_` stays null when there are no actions, which `resizeEvent` relies on to skip the
  // switch.
  if (!eylemler.empty()) {
    eylemler_ = new QWidget(this);
    auto* akis = new EylemAkisi(eylemler_, 8, 8);
    for (QWidget* e : eylemler) {
      e->setParent(eylemler_);
      akis->addWidget(e);
    }
    duzen_->addWidget(eylemler_, 0, Qt::AlignTop);
  }
}

void SayfaBasligi::resizeEvent(QResizeEvent* olay) {
  if (eylemler_) {
    const auto yon = width() >= 720 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Changes the layout only when the limit is crossed (720 is still a row, 719 a stack), because
    // each change of direction makes Qt lay the header out again.
    if (duzen_->direction() != yon) {
      duzen_->setDirection(yon);
      duzen_->setAlignment(eylemler_,
                           yon == QBoxLayout::LeftToRight ? Qt::AlignTop : Qt::AlignLeft);
    }
  }
  QWidget::resizeEvent(olay);
}

namespace {

// A disc in `soluk` with an icon in `ana`.
class SimgeDiski : public QWidget {
 public:
  SimgeDiski(const QString& simgeAdi, int cap, int simgeBoyu, QWidget* ebeveyn)
      : QWidget(ebeveyn), simge_(simgeAdi), simgeBoyu_(simgeBoyu) {
    setFixedSize(cap, cap);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(renk(palet().soluk));
    p.drawEllipse(rect());
    const QPixmap s = simgeResmi(simge_, renk(palet().ana), simgeBoyu_, devicePixelRatioF());
    // Centres the icon by its logical size: a disc of 72 with an icon of 34 leaves (72 - 34) / 2 =
    // 19 on each side.
    p.drawPixmap((width() - simgeBoyu_) / 2, (height() - simgeBoyu_) / 2, s);
  }

 private:
  QString simge_;
  int simgeBoyu_;
};

}  // namespace

BosDurum::BosDurum(const QString& simgeAdi, const QString& baslik, const QString& metin,
                   std::vector<QPushButton*> dugmeler, QWidget* ebeveyn)
    : QWidget(ebeveyn) {
  setObjectName(QStringLiteral("bosDurum"));
  auto* dis = new QVBoxLayout(this);
  dis->setContentsMargins(0, 0, 0, 0);
  auto* kaydirma = new QScrollArea(this);
  kaydirma->setWidgetResizable(true);
  kaydirma->setFrameShape(QFrame::NoFrame);
  dis->addWidget(kaydirma);
  auto* alan = new QWidget;
  kaydirma->setWidget(alan);
  auto* orta = new QHBoxLayout(alan);
  auto* sutun = new QWidget(alan);
  // As wide as the page allows up to 460, so the text does not wrap at its label's narrow hint.
  sutun->setMaximumWidth(460);
  sutun->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  orta->addStretch(1);
  // The large factor lets the column reach its 460 before the side stretches get a real share;
  // they then split the rest equally, which centres it. With equal factors, 900 pixels would leave
  // it only about 300.
  orta->addWidget(sutun, 1000, Qt::AlignVCenter);
  orta->addStretch(1);
  auto* d = new QVBoxLayout(sutun);
  d->setContentsMargins(24, 32, 24, 32);
  d->setSpacing(12);
  d->addWidget(new SimgeDiski(simgeAdi, 72, 34, sutun), 0, Qt::AlignHCenter);
  auto* b = baslikEtiketi(baslik, 20, "yazi", sutun);
  b->setAlignment(Qt::AlignHCenter);
  d->addWidget(b);
  auto* m = yaziEtiketi(metin, "ikinci", 14, 400, true, sutun);
  m->setAlignment(Qt::AlignHCenter);
  d->addWidget(m);
  if (!dugmeler.empty()) {
    auto* satir = new QHBoxLayout;
    satir->setSpacing(8);
    satir->addStretch(1);
    for (QPushButton* x : dugmeler) satir->addWidget(x);
    satir->addStretch(1);
    d->addSpacing(4);
    // Until it joins `d`, the row belongs to no widget; this step makes `sutun` the parent of the
    // buttons.
    d->addLayout(satir);
  }
}

}  // namespace pilta
