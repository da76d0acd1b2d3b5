/*
 * Supplies what screen readers and keyboard users need: roles, spoken notices, button names, a Tab
 * order and the focus ring. A role is stored as a property on the widget, and the accessibility
 * factory reads it back when Qt asks for the widget's interface. For the ring, an application-wide
 * event filter keeps track of whether the keyboard is in use and hands the focused control to a
 * single ring widget, which lives in that control's window and follows it. The Tab order is
 * collected by a recursive walk through layouts and then applied pair by pair.
 */
#include "bilesenler/erisim.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

#include "tema.h"

namespace pilta {

namespace {

// Shared key between erisimRoluVer, which writes the property, and rolFabrikasi, which reads it.
constexpr const char* rolOzelligi = "erisimRolu";

// A widget read with the role it was given; a hand-drawn control is pressed through its
// ErisimEylemi.
class RolluErisim : public QAccessibleWidget {
 public:
  RolluErisim(QWidget* w, QAccessible::Role rol) : QAccessibleWidget(w, rol) {}
  QStringList actionNames() const override {
    QStringList adlar = QAccessibleWidget::actionNames();
    if (dynamic_cast<ErisimEylemi*>(widget()) && widget()->isEnabled())
      adlar.prepend(pressAction());
    return adlar;
  }
  void doAction(const QString& ad) override {
    if (ad == pressAction()) {
      // Checked again here, since the control may have been disabled after a reader fetched the
      // action names.
      if (auto* e = dynamic_cast<ErisimEylemi*>(widget()); e && widget()->isEnabled()) {
        e->erisimleBas();
        return;
      }
    }
    QAccessibleWidget::doAction(ad);
  }
};

// Returning nullptr leaves the object to Qt's other factories, so widgets without the property
// keep their usual interface.
QAccessibleInterface* rolFabrikasi(const QString&, QObject* nesne) {
  if (!nesne || !nesne->isWidgetType()) return nullptr;
  const QVariant rol = nesne->property(rolOzelligi);
  if (!rol.isValid()) return nullptr;
  return new RolluErisim(static_cast<QWidget*>(nesne), static_cast<QAccessible::Role>(rol.toInt()));
}

// The ring: a frame a few pixels outside the focused control, on top of everything in its window,
// transparent to the pointer. It follows the control as it moves, scrolls or resizes.
class OdakHalkasi : public QWidget {
 public:
  explicit OdakHalkasi(QWidget* pencere) : QWidget(pencere) {
    // goster compares against this name so that the ring is never drawn around itself.
    setObjectName(QStringLiteral("odakHalkasi"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // A zero-delay single shot merges a burst of events into one placement: a Move followed by a
    // Resize restarts the timer and yerlestir runs once. It also keeps geometry changes out of the
    // control's own paint handling.
    zamanlayici_.setSingleShot(true);
    zamanlayici_.setInterval(0);
    connect(&zamanlayici_, &QTimer::timeout, this, [this] { yerlestir(); });
  }
  // The filter leaves the old control before the new one is watched, so only one control drives
  // the ring at a time.
  void izle(QWidget* hedef) {
    if (hedef_) hedef_->removeEventFilter(this);
    hedef_ = hedef;
    if (hedef_) hedef_->installEventFilter(this);
    yerlestir();
  }
  QWidget* hedef() const { return hedef_; }
  void birak() {
    if (hedef_) hedef_->removeEventFilter(this);
    hedef_ = nullptr;
    hide();
  }

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override {
    if (nesne == hedef_) {
      switch (olay->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Paint:  // scrolled: the control paints again at its new place
          zamanlayici_.start();
          break;
        default:
          break;
      }
    }
    return QWidget::eventFilter(nesne, olay);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The text colour contrasts with the background in both palettes, and so with any filled
    // button the ring stands around.
    p.setPen(QPen(renk(palet().yazi), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 11, 11);
  }

 private:
  void yerlestir() {
    QWidget* w = parentWidget();
    // The control may have been hidden, or moved to another window, since it was handed over;
    // mapTo needs `w` to be its ancestor.
    if (!hedef_ || !w || !hedef_->isVisible() || hedef_->window() != w) {
      hide();
      return;
    }
    constexpr int pay = 3;
    QRect r(hedef_->mapTo(w, QPoint(0, 0)), hedef_->size());
    // A 100×30 control at (10, 10) gets a 106×36 ring at (7, 7).
    r.adjust(-pay, -pay, pay, pay);
    // Clipped by the scroll areas around the control, with room for the ring.
    for (QWidget* u = hedef_->parentWidget(); u && u != w; u = u->parentWidget()) {
      if (auto* alan = qobject_cast<QAbstractScrollArea*>(u)) {
        QWidget* v = alan->viewport();
        r &= QRect(v->mapTo(w, QPoint(0, 0)), v->size()).adjusted(-pay, -pay, pay, pay);
      }
    }
    // A control scrolled out of view leaves an empty or very thin overlap, so no ring is drawn for
    // it.
    if (r.width() < 6 || r.height() < 6) {
      hide();
      return;
    }
    // Only on a change: the ring's own paint repaints the control under it, which comes back here.
    if (r != geometry()) setGeometry(r);
    if (!isVisible()) show();
    // The last child is the topmost one, so this is needed only after something else was added or
    // raised above the ring.
    if (w->children().last() != this) raise();
  }

  QPointer<QWidget> hedef_;
  QTimer zamanlayici_;
};

class OdakIzleyici : public QObject {
 public:
  explicit OdakIzleyici(QObject* ebeveyn) : QObject(ebeveyn) {
    // A filter on the application sees events before their receivers do, whichever window they go
    // to.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* simdi) { goster(simdi); });
  }
  QWidget* gorunen() const { return halka_ && halka_->isVisible() ? halka_.data() : nullptr; }

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override {
    switch (olay->type()) {
      case QEvent::KeyPress:
        // Enter presses a focused tool button too (the chips, the icon buttons), as Space does.
        if (auto* dugme = qobject_cast<QToolButton*>(nesne); dugme && dugme->hasFocus()) {
          const auto* k = static_cast<QKeyEvent*>(olay);
          // Enter on the numeric keypad carries KeypadModifier, so that flag is masked out;
          // Ctrl+Enter and the like pass through. The handled key is swallowed, so the button does
          // not receive it as well.
          if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
              (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && dugme->isEnabled()) {
            klavye_ = true;
            dugme->click();
            return true;
          }
        }
        // Only navigation and activation keys switch the ring on; typing letters after a click
        // does not.
        if (!klavye_) {
          const int tus = static_cast<QKeyEvent*>(olay)->key();
          if (tus == Qt::Key_Tab || tus == Qt::Key_Backtab || tus == Qt::Key_Up ||
              tus == Qt::Key_Down || tus == Qt::Key_Left || tus == Qt::Key_Right ||
              tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Escape ||
              tus == Qt::Key_Space || tus == Qt::Key_Home || tus == Qt::Key_End ||
              tus == Qt::Key_F6) {
            klavye_ = true;
            // Deferred until the key has been handled: Tab has moved the focus by then. It also
            // covers keys that leave the focus where it is, for which focusChanged is not emitted.
            QTimer::singleShot(0, this, [this] { goster(QApplication::focusWidget()); });
          }
        }
        break;
      case QEvent::MouseButtonPress:
        // The press is only observed and still reaches its target. With klavye_ cleared first, the
        // focus change caused by the click draws no ring.
        if (klavye_) {
          klavye_ = false;
          if (halka_) halka_->birak();
        }
        break;
      default:
        break;
    }
    return QObject::eventFilter(nesne, olay);
  }

 private:
  void goster(QWidget* hedef) {
    if (!klavye_ || !hedef || hedef->isWindow() || hedef->objectName() == u"odakHalkasi") {
      if (halka_) halka_->birak();
      return;
    }
    QWidget* pencere = hedef->window();
    // The ring is a child of the window it marks, so a control in another window needs a new one.
    // Closing a window that is deleted takes the ring with it, which is why halka_ is a QPointer.
    if (!halka_ || halka_->parentWidget() != pencere) {
      delete halka_.data();
      halka_ = new OdakHalkasi(pencere);
    }
    halka_->izle(hedef);
  }

  bool klavye_ = false;
  QPointer<OdakHalkasi> halka_;
};

// The tracker belongs to the application object; the QPointer turns null when that is destroyed,
// so a later odakHalkasiniKur can create a new one.
QPointer<OdakIzleyici>& izleyici() {
  static QPointer<OdakIzleyici> i;
  return i;
}

}  // namespace

void erisimRoluVer(QWidget* w, QAccessible::Role rol) {
  // The static initialiser installs the factory once, on the first call, however many widgets are
  // given a role.
  static const bool kuruldu = [] {
    QAccessible::installFactory(rolFabrikasi);
    return true;
  }();
  (void)kuruldu;
  w->setProperty(rolOzelligi, static_cast<int>(rol));
}

void duyur(QWidget* kaynak, const QString& metin) {
  if (!kaynak) return;
  // The name is set before the alert is sent, since a reader takes the text from it, and it is set
  // even when no reader is active.
  kaynak->setAccessibleName(metin);
  if (!QAccessible::isActive()) return;
  QAccessibleEvent olay(kaynak, QAccessible::Alert);
  QAccessible::updateAccessibility(&olay);
}

void icDugmeleriAdlandir(QLineEdit* alan, const QString& neyin) {
  // The field makes one button per action it shows, in the order the actions were added.
  QList<QAction*> eylemler;
  // Qt's own clear action has no text, so it is recognised by its object name. The other actions
  // without text are left out.
  for (QAction* a : alan->actions())
    if (!a->text().isEmpty() || a->objectName() == u"_q_qlineeditclearaction") eylemler.append(a);
  const auto dugmeler = alan->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
  for (qsizetype i = 0; i < dugmeler.size(); ++i) {
    QToolButton* b = dugmeler[i];
    // The button's own action wins; the position in the list is only a fallback. A clear action
    // without text, with `neyin` "Ad", gives "Temizle: Ad".
    QAction* a = b->defaultAction()    ? b->defaultAction()
                 : i < eylemler.size() ? eylemler[i]
                                       : nullptr;
    QString ad = a && !a->text().isEmpty() ? a->text() : QStringLiteral("Temizle");
    if (!neyin.isEmpty()) ad += QStringLiteral(": ") + neyin;
    b->setAccessibleName(ad);
    if (a && !a->toolTip().isEmpty()) b->setToolTip(a->toolTip());
  }
}

namespace {

void duzendenTopla(QLayout* duzen, QList<QWidget*>& sira);

// Adds the widget before its contents. A hidden container inside a window is not added itself, but
// its children are still searched, so controls on a page hidden at the moment keep their place.
void widgettenTopla(QWidget* w, QList<QWidget*>& sira) {
  if (w->isHidden() && w->isWindow()) return;
  // The full flag is compared, so StrongFocus and WheelFocus count while ClickFocus does not.
  if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->isHidden()) sira.append(w);
  // A scroll area's content is not in its layout: it is the area's widget.
  if (auto* alan = qobject_cast<QAbstractScrollArea*>(w)) {
    if (auto* kaydirma = qobject_cast<QScrollArea*>(alan); kaydirma && kaydirma->widget())
      widgettenTopla(kaydirma->widget(), sira);
    // Other scroll areas, such as lists, count as one stop and are not searched inside.
    return;
  }
  if (w->layout()) duzendenTopla(w->layout(), sira);
}

// Follows the layout's item index; spacers are neither widget nor layout and are skipped.
void duzendenTopla(QLayout* duzen, QList<QWidget*>& sira) {
  for (int i = 0; i < duzen->count(); ++i) {
    QLayoutItem* o = duzen->itemAt(i);
    if (QWidget* w = o->widget())
      widgettenTopla(w, sira);
    else if (QLayout* alt = o->layout())
      duzendenTopla(alt, sira);
  }
}

}  // namespace

// `kok` itself is not part of the result; without a layout the list is empty.
QList<QWidget*> duzenSirasi(QWidget* kok) {
  QList<QWidget*> sira;
  if (kok && kok->layout()) duzendenTopla(kok->layout(), sira);
  return sira;
}

void sekmeSirasiniKur(const QList<QWidget*>& sira) {
  // For A, B, C this links A→B, then B→C. It has to run front to back, because each call places
  // the second widget after the first. The widgets must share one window.
  for (qsizetype i = 1; i < sira.size(); ++i) QWidget::setTabOrder(sira[i - 1], sira[i]);
}

void odakHalkasiniKur() {
  if (!izleyici() && qApp) izleyici() = new OdakIzleyici(qApp);
}

QWidget* gorunenOdakHalkasi() { return izleyici() ? izleyici()->gorunen() : nullptr; }

}  // namespace pilta
