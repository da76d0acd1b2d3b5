#pragma once
// The shift chip: a small rounded box in the colours of a morning, evening or night shift (or of
// a day off), used by the schedule, the legends and the windows.
#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

#include "vardiya.h"

namespace pilta {

class VardiyaKutusu : public QWidget {
  Q_OBJECT
 public:
  VardiyaKutusu(VardiyaTuru tur, const QString& metin, int genislik = 34, int yukseklik = 30,
                bool ihlal = false, std::optional<QColor> cerceve = std::nullopt, bool elle = false,
                QWidget* ebeveyn = nullptr);

  VardiyaTuru tur() const { return tur_; }
  const QString& metin() const { return metin_; }
  bool ihlal() const { return ihlal_; }
  bool elle() const { return elle_; }
  // The border actually drawn: the frame colour wins over the breach flag; width 0 for none.
  QColor kenarRengi() const;
  double kenarKalinligi() const;

 protected:
  void paintEvent(QPaintEvent* olay) override;

 private:
  VardiyaTuru tur_;
  QString metin_;
  bool ihlal_;
  std::optional<QColor> cerceve_;
  bool elle_;
};

// Background and text colour of a chip of this kind in the current palette; the grid paints its
// cells with the same pair.
struct KutuRenkleri {
  QRgb zemin;
  QRgb yazi;
};
KutuRenkleri kutuRenkleri(VardiyaTuru tur);
// Kind of a shift's chip from its time of day.
VardiyaTuru vardiyaTuru(const Vardiya& vardiya);
// The chip of a shift: its kind, its short name, the given width, height 30.
VardiyaKutusu* vardiyaKutusu(const Vardiya& vardiya, int genislik = 34, QWidget* ebeveyn = nullptr);
// "08.00-16.00 · 7,5 saat çalışma (30 dk mola)".
QString vardiyaBilgisi(const Vardiya& vardiya);

}  // namespace pilta
