#pragma once
// Small pieces the main screen's files share: a clickable frame, a label that shortens itself, the
// cards of the start pages and a few layout helpers. For the main screen's files only.
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <functional>

#include "bilesenler/erisim.h"
#include "bilesenler/etiketler.h"
#include "cizelge.h"

class QVBoxLayout;

namespace pilta {

class IsletmeDurumu;

namespace ana_ekran {

// A frame that acts like a button: click, Enter or Space run the action.
class Tiklanir : public QFrame, public ErisimEylemi {
 public:
  Tiklanir(std::function<void()> eylem, QWidget* ebeveyn = nullptr)
      : QFrame(ebeveyn), eylem_(std::move(eylem)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setProperty("tiklanir", true);
    // A screen reader reads and presses it as the button it is.
    erisimRoluVer(this, QAccessible::Button);
  }
  void tikla() {
    if (eylem_) eylem_();
  }
  void erisimleBas() override { tikla(); }

 protected:
  void mouseReleaseEvent(QMouseEvent* olay) override {
    if (rect().contains(static_cast<QMouseEvent*>(olay)->position().toPoint())) tikla();
  }
  void mousePressEvent(QMouseEvent*) override {}
  // Read by a screen reader as the texts on it, unless it was given a name.
  void showEvent(QShowEvent* olay) override {
    QFrame::showEvent(olay);
    etiketlerdenAdVer(this);
  }
  void keyPressEvent(QKeyEvent* olay) override {
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter ||
        olay->key() == Qt::Key_Space) {
      tikla();
      return;
    }
    QFrame::keyPressEvent(olay);
  }

 private:
  std::function<void()> eylem_;
};

// A one-line label that shortens its text with an ellipsis instead of growing.
class KisaEtiket : public QLabel {
 public:
  KisaEtiket(const QString& metin, QWidget* ebeveyn = nullptr) : QLabel(ebeveyn), tam_(metin) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setToolTip(QString());
  }
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
  QSize sizeHint() const override {
    return {fontMetrics().horizontalAdvance(tam_), QLabel::sizeHint().height()};
  }

 protected:
  void resizeEvent(QResizeEvent* olay) override {
    setText(fontMetrics().elidedText(tam_, Qt::ElideRight, width()));
    QLabel::resizeEvent(olay);
  }

 private:
  QString tam_;
};

// The text cut to at most `satir` lines of `genislik`, the last one ending in an ellipsis.
QString satiraSigdir(const QString& metin, const QFont& yazi, int genislik, int satir);

// The page in a vertical scroll area without a frame.
QWidget* kaydirilir(QWidget* icerik, QWidget* ebeveyn);

// Takes the widget out of its parent's layout and the widget tree at once, deletes it later and
// nulls the pointer.
void kaldir(QWidget*& w);

// The widget (or one of its parents) takes typed text: the undo keys belong to it.
bool metinAlaniMi(QWidget* w);

// A card of the welcome page and the overview: 320 wide, a title, clickable when it has an action.
// `govde` receives the card's column.
QFrame* kart(const QString& baslik, std::function<void()> eylem, QWidget* ebeveyn,
             QVBoxLayout** govde, const QString& ad);

// A legend row: the box, the text and an optional second text.
QWidget* efsaneSatiri(QWidget* kutu, const QString& yazi, QWidget* ebeveyn, const QString& ek = {});

// The replacement window of one of today's tasks (yerineKimPenceresiAc when set).
void yerineKimAc(QWidget* baglam, IsletmeDurumu& durum, const Atama& gorev);

// "06.00-14.00" of two minute counts (past midnight wrapped).
QString saatAraligi(int bas, int son);

// The warning-coloured box of a strip above the page, inside `dis` with the page's margins; its
// contents go in a row (the box's layout).
QFrame* seritKutusu(QWidget* dis);

}  // namespace ana_ekran
}  // namespace pilta
