#include "bilesenler/bildirimler.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

#include "bilesenler/erisim.h"
#include "bilesenler/simgeler.h"
#include "tema.h"
#include "veri/durum.h"

namespace pilta {

Bildirim::Bildirim(QWidget* pencere, const QString& mesaj, const QString& eylem,
                   std::function<void()> eylemde, int sureMs)
    : QFrame(pencere) {
  setObjectName(QStringLiteral("bildirim"));
  setAttribute(Qt::WA_StyledBackground, true);
  // Read out as it appears, with what its button does.
  erisimRoluVer(this, QAccessible::Notification);
  if (!eylem.isEmpty()) setAccessibleDescription(QStringLiteral("Düğmesi: ") + eylem);
  auto* duzen = new QHBoxLayout(this);
  duzen->setContentsMargins(16, 8, 8, 8);
  duzen->setSpacing(6);
  metin_ = new QLabel(mesaj, this);
  metin_->setObjectName(QStringLiteral("bildirimMetni"));
  metin_->setTextFormat(Qt::PlainText);
  metin_->setWordWrap(true);
  metin_->setFont(govdeYazisi(14, 500));
  duzen->addWidget(metin_, 1);
  if (!eylem.isEmpty()) {
    auto* d = new QPushButton(eylem, this);
    d->setObjectName(QStringLiteral("bildirimEylemi"));
    d->setCursor(Qt::PointingHandCursor);
    d->setAutoDefault(true);
    connect(d, &QPushButton::clicked, this, [this, f = std::move(eylemde)] {
      kapat();
      if (f) f();
    });
    duzen->addWidget(d);
  }
  auto* kapa = new QToolButton(this);
  kapa->setObjectName(QStringLiteral("bildirimKapat"));
  kapa->setIcon(simge(QStringLiteral("kapat"), renk(palet().yuzey), 16));
  kapa->setToolTip(QStringLiteral("Kapat"));
  kapa->setAccessibleName(QStringLiteral("Bildirimi kapat"));
  connect(kapa, &QToolButton::clicked, this, &Bildirim::kapat);
  duzen->addWidget(kapa);

  setFixedWidth(qMin(420, qMax(200, pencere->width() - 32)));
  zamanlayici_.setSingleShot(true);
  connect(&zamanlayici_, &QTimer::timeout, this, &Bildirim::kapat);
  zamanlayici_.start(sureMs);
  pencere->installEventFilter(this);
  yerlestir();
  show();
  raise();
  duyur(this, mesaj);
}

QString Bildirim::mesaj() const { return metin_->text(); }

void Bildirim::kapat() {
  zamanlayici_.stop();
  hide();
  deleteLater();
}

bool Bildirim::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == parentWidget() && olay->type() == QEvent::Resize) yerlestir();
  return QFrame::eventFilter(nesne, olay);
}

namespace {

// The controls a notice must not cover, in the coordinates of window `w`: every visible button,
// field, picker and list, and every title, clipped by the scroll areas and frames around it. A
// focusable surface larger than a quarter of the window (the main screen holding the keyboard,
// the month grid) is where notices float, not a control to avoid: only what is inside it counts.
QList<QRect> bildirimEngelleri(QWidget* w, const QWidget* bildirim) {
  QList<QRect> engeller;
  const qint64 yuzey = qint64(w->width()) * w->height() / 4;
  for (QWidget* c : w->findChildren<QWidget*>()) {
    if (!c->isVisibleTo(w) || c == bildirim || bildirim->isAncestorOf(c)) continue;
    if (c->window() != w || qobject_cast<QScrollBar*>(c) || qobject_cast<QScrollArea*>(c)) continue;
    const bool dugme = qobject_cast<QAbstractButton*>(c) != nullptr;
    const bool baslik = c->property("baslik").toBool();
    const bool denetim = dugme || (c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
    if (!denetim && !baslik) continue;
    QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
    for (QWidget* u = c->parentWidget(); u && u != w && !r.isEmpty(); u = u->parentWidget())
      r &= QRect(u->mapTo(w, QPoint(0, 0)), u->size());
    if (!dugme && !baslik && qint64(r.width()) * r.height() > yuzey) continue;
    if (!r.isEmpty()) engeller.append(r);
  }
  return engeller;
}

}  // namespace

void Bildirim::yerlestir() {
  QWidget* w = parentWidget();
  adjustSize();
  const int yukseklik = heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height();
  resize(width(), yukseklik);
  // Above the status line, centred like a floating notice; when a control stands there (a tall
  // window's buttons, a field), the nearest height where it covers none, else above the buttons.
  const int x = (w->width() - width()) / 2;
  const int yeg = qMax(0, w->height() - yukseklik - 68);
  const QList<QRect> engeller = bildirimEngelleri(w, this);
  const auto bos = [&](int y) {
    const QRect r(x, y, width(), yukseklik);
    return std::none_of(engeller.begin(), engeller.end(),
                        [&](const QRect& e) { return e.intersects(r); });
  };
  const int enAlt = qMax(0, w->height() - yukseklik - 8);
  int y = -1;
  for (int adim = 0; y < 0 && (yeg - adim >= 0 || yeg + adim <= enAlt); adim += 4) {
    if (yeg - adim >= 0 && bos(yeg - adim))
      y = yeg - adim;
    else if (adim > 0 && yeg + adim <= enAlt && bos(yeg + adim))
      y = yeg + adim;
  }
  if (y < 0) {
    // Every height covers something: stand above the lowest row of buttons.
    int ust = w->height();
    for (QAbstractButton* d : w->findChildren<QAbstractButton*>()) {
      if (!d->isVisibleTo(w) || isAncestorOf(d)) continue;
      const QRect r(d->mapTo(w, QPoint(0, 0)), d->size());
      if (r.bottom() >= w->height() - 100) ust = qMin(ust, r.top());
    }
    y = qMax(0, qMin(yeg, ust - yukseklik - 8));
  }
  move(x, y);
  raise();
}

Bildirim* gorunenBildirim(QWidget* baglam) {
  if (!baglam) return nullptr;
  for (Bildirim* b :
       baglam->window()->findChildren<Bildirim*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (b->isVisible()) return b;
  }
  return nullptr;
}

namespace {

void bildirimGoster(QWidget* baglam, const QString& mesaj, const QString& eylem,
                    std::function<void()> eylemde, int sureMs) {
  if (!baglam) return;
  QWidget* pencere = baglam->window();
  for (Bildirim* b : pencere->findChildren<Bildirim*>(QString(), Qt::FindDirectChildrenOnly))
    b->kapat();
  new Bildirim(pencere, mesaj, eylem, std::move(eylemde), sureMs);
}

}  // namespace

void bilgiVer(QWidget* baglam, const QString& mesaj, int sureMs) {
  bildirimGoster(baglam, mesaj, {}, {}, sureMs);
}

void degisiklikBildir(QWidget* baglam, IsletmeDurumu& durum, const QString& mesaj) {
  // The notice's first sentence names the step for its undo and redo ("Geri alındı: …").
  QString ad = mesaj.section(QStringLiteral(". "), 0, 0).trimmed();
  if (ad.endsWith(QLatin1Char('.'))) ad.chop(1);
  durum.sonAdimiAdlandir(ad.toStdString());
  if (!baglam) return;
  const int no = durum.degisiklikNo();
  QPointer<IsletmeDurumu> d(&durum);
  QPointer<QWidget> pencere(baglam->window());
  bildirimGoster(
      baglam, mesaj, QStringLiteral("Geri al"),
      [d, no, pencere] {
        if (!d) return;
        if (d->degisiklikNo() == no) {
          d->geriAl();
        } else if (pencere) {
          bilgiVer(
              pencere,
              QStringLiteral(
                  "Arada başka bir değişiklik yapıldı; alttaki \"Geri al\" düğmesini kullanın."),
              4000);
        }
      },
      6000);
}

}  // namespace pilta
