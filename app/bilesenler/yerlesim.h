#pragma once
// Layout helpers: the flow layout that wraps its items, emptying a layout, the divider line and the
// framed scrolling list of a window.
#include <QFrame>
#include <QLayout>
#include <QList>
#include <QMargins>

class QScrollArea;
class QVBoxLayout;

namespace pilta {

// A layout that places its items left to right and wraps them onto new lines.
class AkisDuzeni : public QLayout {
 public:
  explicit AkisDuzeni(QWidget* ebeveyn = nullptr, int yatayAra = 12, int dikeyAra = 12);
  ~AkisDuzeni() override;
  void addItem(QLayoutItem* oge) override;
  int count() const override;
  QLayoutItem* itemAt(int i) const override;
  QLayoutItem* takeAt(int i) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int genislik) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override { return minimumSize(); }
  void setGeometry(const QRect& alan) override;

 private:
  int yerlestir(const QRect& alan, bool uygula) const;
  QList<QLayoutItem*> ogeler_;
  int yatayAra_;
  int dikeyAra_;
};

// A horizontal divider line in `cizgi`.
QFrame* ayirici(QWidget* ebeveyn = nullptr, bool dikey = false);

// Removes and deletes (later, so that a button may empty the layout its own click came from)
// every item of a layout.
void duzeniBosalt(QLayout* duzen);

// A framed list of a window that scrolls up and down once it is `enYuksek` pixels tall: `alan`
// goes into the window's layout, the rows into `satirlar` (the layout of `liste`).
struct CerceveliListe {
  QScrollArea* alan;
  QWidget* liste;
  QVBoxLayout* satirlar;
};
CerceveliListe cerceveliListe(int enYuksek, const QMargins& kenar, int aralik,
                              QWidget* ebeveyn = nullptr);

}  // namespace pilta
