#pragma once
// The parts of a content page: its frame (the scroll area, the margins and the content column),
// the page header and the empty state.
#include <QString>
#include <QWidget>
#include <vector>

class QBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace pilta {

// The frame of a content page: a vertical scroll area filling the page, the page margins, and
// inside it, top to bottom, the header area, the content column (at most 980 pixels wide) and a
// foot area for notes under the column.
struct SayfaIskeleti {
  QVBoxLayout* ust = nullptr;
  QVBoxLayout* sutun = nullptr;
  QVBoxLayout* alt = nullptr;
};
SayfaIskeleti sayfaIskeletiKur(QWidget* sayfa, int sutunAraligi = 16);

// Page header: the title (heading 28) over the subtitle; the actions stand right of the title
// block when there are at least 720 pixels, else wrap below it.
class SayfaBasligi : public QWidget {
  Q_OBJECT
 public:
  SayfaBasligi(const QString& baslik, const QString& altBaslik, std::vector<QWidget*> eylemler = {},
               QWidget* ebeveyn = nullptr);

 protected:
  void resizeEvent(QResizeEvent* olay) override;

 private:
  QBoxLayout* duzen_ = nullptr;
  QWidget* eylemler_ = nullptr;
};

// Empty state: a disc with the icon, the title and the text centred, the buttons below.
class BosDurum : public QWidget {
  Q_OBJECT
 public:
  BosDurum(const QString& simgeAdi, const QString& baslik, const QString& metin,
           std::vector<QPushButton*> dugmeler = {}, QWidget* ebeveyn = nullptr);
};

}  // namespace pilta
