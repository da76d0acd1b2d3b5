#pragma once
// The cell menu of the schedule grid: a pop-up with the person and the day, every place (post and
// shift) the cell can take in a list that scrolls inside the pop-up, with a search field when the
// places are many, and the cell's actions under the list, always in view. Every row is reachable
// with the mouse and with the keyboard (arrows, Tab, Enter, Escape; typing goes to the search).
#include <QFrame>
#include <QIcon>
#include <vector>

class QAction;
class QLabel;
class QLayout;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace pilta {

class HucreMenusu : public QFrame {
  Q_OBJECT
 public:
  // From this many places on the list gets a search field.
  static constexpr int aramaEsigi = 8;

  HucreMenusu(const QString& ad, const QString& gun, QWidget* ebeveyn);

  // A place row: `icerik` lays out its content, `aranan` is what the search matches. The returned
  // action (a child of the menu named `nesneAdi`) is triggered when the row is chosen.
  QAction* yerEkle(const QString& nesneAdi, QLayout* icerik, const QString& aranan);
  // The line shown instead of the places when there are none.
  void yerYokYazisi(const QString& metin);
  // An action row under the places; a checkable action shows a check mark when checked.
  QAction* eylemEkle(const QString& nesneAdi, const QIcon& simge, const QString& metin,
                     bool isaretlenebilir = false, bool isaretli = false);

  // Shows the menu at a global position, kept inside the screen, the list as tall as it allows.
  void ac(QPoint global);

  QLineEdit* arama() const { return arama_; }
  QScrollArea* liste() const { return liste_; }
  // The row that triggers an action (a place or an action row).
  QWidget* satir(const QAction* eylem) const;
  // The rows the keyboard walks through, in order: the search field, the shown places, the actions.
  std::vector<QWidget*> gezinmeSirasi() const;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void keyPressEvent(QKeyEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  struct Satir {
    QWidget* w;
    QAction* eylem;
    QString aranan;  // empty for action rows
  };
  void filtrele(const QString& metin);
  void odakTasi(QWidget* simdiki, int adim);
  void odakla(QWidget* w);
  void boyutla();

  QVBoxLayout* dis_ = nullptr;
  QLineEdit* arama_ = nullptr;
  QScrollArea* liste_ = nullptr;
  QWidget* listeIci_ = nullptr;
  QVBoxLayout* listeDuzeni_ = nullptr;
  QLabel* bulunamadi_ = nullptr;
  QWidget* eylemler_ = nullptr;
  QVBoxLayout* eylemDuzeni_ = nullptr;
  std::vector<Satir> yerler_;
  std::vector<Satir> eylemSatirlari_;
  QPoint konum_;
};

}  // namespace pilta
