#pragma once
// The brand: the icon and the title "Pilta" of the side menu and the windows.
#include <QPixmap>
#include <QWidget>

namespace pilta {

// The brand image at a logical size (sharp on high-DPI screens).
QPixmap markaResmi(int boyut, qreal oran = 0);

// The brand icon at the given size.
class PiltaSimgesi : public QWidget {
  Q_OBJECT
 public:
  explicit PiltaSimgesi(int boyut, QWidget* ebeveyn = nullptr);

 protected:
  void paintEvent(QPaintEvent* olay) override;
};

// The brand icon at 34, a gap of 10.2 and the word "Pilta" in Heros bold 24.48.
class PiltaBasligi : public QWidget {
  Q_OBJECT
 public:
  explicit PiltaBasligi(QWidget* ebeveyn = nullptr);
};

}  // namespace pilta
