#pragma once
// Buttons: the push button in one of the program's looks, the flat icon button of a list row and
// the list row that acts on a click.
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>

#include "tema.h"

class QMouseEvent;
class QToolButton;

namespace pilta {

// A button of one of the looks; `simgeAdi` adds a line icon in the look's text colour.
QPushButton* dugme(const QString& etiket, DugmeTuru tur, QWidget* ebeveyn = nullptr,
                   const QString& simgeAdi = {});

// A flat icon button of a list row (edit, delete, more) in `ikinciYazi`, with its tooltip also
// as the name read to screen readers.
QToolButton* simgeDugmesi(const QString& simgeAdi, const QString& ipucu,
                          QWidget* ebeveyn = nullptr);

// A list row that does something when clicked anywhere on it with the left button.
class TiklanirSatir : public QWidget {
 public:
  explicit TiklanirSatir(std::function<void()> tik, QWidget* ebeveyn = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* olay) override;
  void mouseReleaseEvent(QMouseEvent* olay) override;

 private:
  std::function<void()> tik_;
};

}  // namespace pilta
