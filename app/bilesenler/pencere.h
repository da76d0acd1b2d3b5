#pragma once
// The modal window frame of the program's windows and the confirmation question built on it.
#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <functional>

#include "tema.h"

class QHBoxLayout;
class QMouseEvent;
class QScrollArea;
class QVBoxLayout;

namespace pilta {

// The modal window frame: a card over a dimmed picture of the window, the title in the heading
// style (20), the content scrollable at exactly the given width, the buttons at the bottom
// right. Escape or a click outside the card closes it as cancelled (a click outside first asks
// when something was typed). Enter presses the focused button, and in a field the main button.
class Pencere : public QDialog {
  Q_OBJECT
 public:
  Pencere(QWidget* baglam, const QString& baslik, int genislik);
  // The content goes here (a plain widget with a vertical layout).
  QWidget* icerik() const { return icerik_; }
  QVBoxLayout* icerikDuzeni() const { return icerikDuzeni_; }
  // Adds an action button at the bottom right, in the order of the calls. Without a callback the
  // button closes the window: dolu/tehlike/vurgu buttons accept, the others reject.
  QPushButton* dugmeEkle(const QString& etiket, DugmeTuru tur,
                         std::function<void()> tiklaninca = {});
  QWidget* kart() const { return kart_; }
  // The row of the action buttons; index 0 is the stretch that pushes them to the right, so a
  // widget inserted at 0 stands at the left end.
  QHBoxLayout* dugmeSatiri() const { return dugmeler_; }
  // Whether the user typed into one of the window's fields since it opened: a click outside
  // the card then asks before throwing the text away.
  bool yaziVar() const { return yaziVar_; }

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void mousePressEvent(QMouseEvent* olay) override;
  void showEvent(QShowEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void yerlestir();
  // Paints the covered window under the card again (on opening, and after a palette change).
  void arkayiYenile();
  QWidget* kart_ = nullptr;
  QWidget* icerik_ = nullptr;
  QVBoxLayout* icerikDuzeni_ = nullptr;
  QHBoxLayout* dugmeler_ = nullptr;
  QScrollArea* kaydirma_ = nullptr;
  int genislik_;
  // Watches the text fields under `kok` for typing (once each).
  void yazilariIzle(QWidget* kok);
  bool yaziVar_ = false;
  bool ortude_ = false;  // covers its window (dimmed background) rather than standing alone
  QPoint arkaKonumu_;    // where the covered window's content starts, in this window
  QPixmap arka_;  // a picture of the covered window where its own cannot be read (see arkayiYenile)
};

// The confirmation question of every deletion and irreversible step: a window of width 480 with
// the message and "Vazgeç" / the confirming button in the destructive style. True only for the
// confirming button. Replaceable so that tests answer it.
bool varsayilanOnayIste(QWidget* baglam, const QString& baslik, const QString& onayEtiketi,
                        const QString& mesaj);

}  // namespace pilta
