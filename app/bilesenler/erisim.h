#pragma once
// What a screen reader and a keyboard user need from the program's own controls: a role for a
// control drawn by hand (a clickable frame is a button, a row of the cell menu a menu item),
// notices spoken as they appear, names for the buttons Qt puts inside a field, and one focus ring
// drawn around whatever has the keyboard focus, in both palettes.
#include <QAccessible>
#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

namespace pilta {

// A hand-drawn control that a screen reader can press (its "Press" action).
class ErisimEylemi {
 public:
  virtual ~ErisimEylemi() = default;
  virtual void erisimleBas() = 0;
};

// Gives `w` the accessible role `rol` (and, when it derives from ErisimEylemi, a "Press"
// action). Call it before the widget is first shown: a reader keeps what it has read.
void erisimRoluVer(QWidget* w, QAccessible::Role rol);

// Says `metin` now, as a notice of `kaynak` (its accessible name becomes the text).
void duyur(QWidget* kaynak, const QString& metin);

// Names the buttons a field holds inside it (the clear button): "<neyin> alanını temizle".
void icDugmeleriAdlandir(QLineEdit* alan, const QString& neyin);

// The controls under `kok` that Tab stops at, in the order its layouts place them (rows top to
// bottom, left to right within a row): the order the eye reads them.
QList<QWidget*> duzenSirasi(QWidget* kok);

// Makes Tab visit `sira` in that order.
void sekmeSirasiniKur(const QList<QWidget*>& sira);

// Draws the focus ring of the whole program: around the focused control while the keyboard is
// being used (as Windows shows focus after a key press and hides it on a click). Once per
// application; later calls do nothing.
void odakHalkasiniKur();

// The ring while it is shown (for tests and screenshots), or nullptr.
QWidget* gorunenOdakHalkasi();

}  // namespace pilta
