#pragma once
// The print preview: a document's pages, painted by the documents' own painter, with "PDF olarak
// kaydet" and "Yazdır". The document is laid out once per preview; the pages on screen, the printer
// and the saved file all come from that one layout.
#include <QAbstractScrollArea>
#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QString>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "cikti/pdf_ciktilari.h"

class QLabel;
class QVBoxLayout;

namespace pilta {

// The laid-out document; throws (a std::exception with a Turkish message) when it cannot be built.
using PdfUretici = std::function<PdfBelgesi()>;

// The pages of a document one under the other, each painted on a worker (arkaPlanHavuzu) into an
// image at the zoom shown; the interface thread only shows the images. It opens fitted to the
// width; Ctrl with the wheel, Ctrl++ and Ctrl+- zoom (25 % … 800 %), Ctrl+0 fits the width again.
class SayfaGosterici : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit SayfaGosterici(PdfBelgesi belge, QWidget* ebeveyn = nullptr);
  ~SayfaGosterici() override;

  const PdfBelgesi& belge() const { return belge_; }
  // 1: a page at its printed size on the screen.
  double yakinlik() const { return yakinlik_; }
  bool genislikteSigar() const { return sigdir_; }
  void yakinlikAyarla(double yakinlik);
  void genislikteSigdir();
  // Zooms by a factor from the size shown.
  void buyut(double oran);

  static constexpr double kEnAz = 0.25;
  static constexpr double kEnCok = 8.0;
  static constexpr int kBosluk = 12;  // pixels around and between the pages

  // The page at the middle of the view (from 0) and moving to one.
  int gecerliSayfa() const;
  void sayfayaGit(int sayfa);
  // Where a page lies in the scrolled contents (logical pixels).
  QRect sayfaAlani(int sayfa) const;
  // The image shown for a page when it is painted at the zoom shown, else a null image.
  QImage sayfaResmi(int sayfa) const;
  // Pages being painted on workers now.
  int bekleyenSayisi() const { return static_cast<int>(bekleyen_.size()); }

 signals:
  void sayfaHazir(int sayfa);
  void gecerliSayfaDegisti(int sayfa, int toplam);
  void yakinlikDegisti(double yakinlik);

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;
  void wheelEvent(QWheelEvent* olay) override;
  void keyPressEvent(QKeyEvent* olay) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  struct Resim {
    QImage resim;
    double olcek = 0;  // device pixels per point
  };
  // Pixels (logical) per point at the zoom shown.
  double noktaBasina() const;
  // Device pixels per point: what the images are painted at.
  double aygitOlcegi() const;
  void yerlesimiKur();
  void gorunenleriIste();
  void sonucGeldi(int sayfa, double olcek, QImage resim);
  void sayfaBildir();

  PdfBelgesi belge_;
  double yakinlik_ = 1;
  bool sigdir_ = true;
  std::vector<QRect> alanlar_;  // page rectangles in content pixels
  QSize icerik_;
  std::map<int, Resim> resimler_;
  std::set<int> bekleyen_;
  int sonBildirilen_ = -1;
};

// The preview's page viewer for a document (the one above).
QWidget* varsayilanPdfGosterici(const PdfBelgesi& belge, QWidget* ebeveyn);
// The platform's print dialog for the document (job name `isAdi`, A4 by default), then the pages
// painted onto the printer: absent when done or cancelled, else the error text when the dialog or
// the printer could not be used.
std::optional<QString> varsayilanYazdirici(QWidget* baglam, const QString& isAdi,
                                           const PdfBelgesi& belge);

// A document's name as a file name: characters no file system accepts become "-", trimmed, ".pdf".
QString pdfDosyaAdi(const QString& ad);

// The document is laid out and written on a worker thread (the producer must therefore touch no
// widget and share nothing with the interface thread); the window shows a spinner meanwhile and
// can be closed, in which case the result is dropped when it arrives. The pages show as soon as the
// layout is done; the file's bytes follow from the same worker.
class OnizlemeEkrani : public QDialog {
  Q_OBJECT
 public:
  OnizlemeEkrani(const QString& ad, PdfUretici uretici, QWidget* ebeveyn = nullptr);
  ~OnizlemeEkrani() override;

  const QString& ad() const { return ad_; }
  // The laid-out document; null while it is being made or when making it failed.
  const PdfBelgesi* belge() const { return belge_ ? &*belge_ : nullptr; }
  // The file's bytes; null until they are written (or when making the document failed).
  const QByteArray* pdf() const { return pdf_ ? &*pdf_ : nullptr; }
  // The layout is done (or failed).
  bool hazir() const { return hazir_; }
  // The bytes are written too (or making the document failed).
  bool dosyaHazir() const { return dosyaHazir_; }
  const QString& hata() const { return hata_; }
  int uretimSayisi() const { return uretimSayisi_; }

  // Both wait for what they need when it is not ready yet, and act once it is.
  void yazdir();
  void kaydet();

 signals:
  void hazirlandi();

 private:
  void baslat();
  void duzenlendi(std::optional<PdfBelgesi> belge, QString hata);
  void yazildi(std::optional<QByteArray> pdf, QString hata);
  void goster();
  void sayfaYazisi(int sayfa, int toplam);

  QString ad_;
  PdfUretici uretici_;
  std::optional<PdfBelgesi> belge_;
  std::optional<QByteArray> pdf_;
  QString hata_;
  bool hazir_ = false;
  bool dosyaHazir_ = false;
  int uretimSayisi_ = 0;
  bool yazdirBekliyor_ = false;
  bool kaydetBekliyor_ = false;
  std::shared_ptr<std::atomic<bool>>
      yasiyor_;  // cleared when the window goes: a late result is then dropped
  QVBoxLayout* govde_ = nullptr;
  QLabel* bekleme_ = nullptr;
  QLabel* sayfaEtiketi_ = nullptr;
};

}  // namespace pilta
