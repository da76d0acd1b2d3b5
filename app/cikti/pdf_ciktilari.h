#pragma once
// The printable PDF documents of a month: the wall chart, the personal calendars and the post
// schedules. A document is laid out once into pages of drawing commands; one painter draws those
// pages onto a QPdfWriter for the file, onto an image for the preview and onto the printer, so the
// preview and the paper are the file.
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "isletme.h"

class QPainter;

namespace pilta {

enum class CiktiTuru { asilacak, kisi, nokta };

struct CiktiIstegi {
  CiktiTuru tur = CiktiTuru::asilacak;
  std::string ay;  // YYYY-MM
  // asilacak: none = one chart of everyone, "*" = one chart per post, or a post id;
  // kisi: none = every person, or a person id; nokta: none = every post, or a post id.
  std::optional<std::string> hedef;
  bool renkli = true;  // false: black and white, outlined marks
};

// Fonts and brand icon, loaded once per process. Needs a QGuiApplication.
struct PdfKaynaklari {
  QString normal;  // font family of regular text
  QString kalin;   // font family of bold text (bold weight)
  QString baslik;  // font family of titles (bold weight)
  QImage ikon;
  bool tamam = false;  // every asset was found

  static const PdfKaynaklari& yukle();
};

// A laid-out document. Copies share the pages, which never change, so a copy may be painted on
// any thread while others paint theirs.
class PdfBelgesi {
 public:
  PdfBelgesi();  // no pages

  int sayfaSayisi() const;
  // A page's size in points (A4, portrait or landscape); an empty size for no such page.
  QSizeF sayfaBoyutu(int sayfa) const;
  const QString& baslik() const;

  // Paints page `sayfa` (from 0) onto the painter's device, filling `hedef` (the painter's
  // coordinates); the caller keeps the page's proportions.
  void sayfaCiz(QPainter& p, int sayfa, const QRectF& hedef) const;
  // The page as an image, `olcek` pixels per point, on white (a null image for no such page).
  QImage sayfaResmi(int sayfa, double olcek) const;
  // The bytes of the PDF file.
  QByteArray pdf() const;

 private:
  struct Veri;
  explicit PdfBelgesi(std::shared_ptr<const Veri> veri);
  friend PdfBelgesi pdfBelgesi(const Isletme&, const CiktiIstegi&, const PdfKaynaklari&);
  std::shared_ptr<const Veri> veri_;
};

// The document for the request, laid out. The business is read only; callers pass a copy taken
// when the request started.
PdfBelgesi pdfBelgesi(const Isletme& isletme, const CiktiIstegi& istek,
                      const PdfKaynaklari& kaynaklar = PdfKaynaklari::yukle());

// The bytes of one PDF document for the request (pdfBelgesi(...).pdf()).
QByteArray pdfOlustur(const Isletme& isletme, const CiktiIstegi& istek,
                      const PdfKaynaklari& kaynaklar = PdfKaynaklari::yukle());

// The document's language as /Lang in the catalogue (`dil` e.g. "tr-TR"), so screen readers and
// search tools use its rules; added as an incremental update at the end of the file. pdfOlustur
// calls it with "tr-TR". A file that has /Lang already, or that is not a plain PDF with a classic
// cross-reference table, comes back unchanged.
QByteArray pdfDiliniEkle(const QByteArray& pdf, const QByteArray& dil);

// The document's name (also its title and the base of its file name).
std::string ciktiAdi(const Isletme& isletme, const CiktiIstegi& istek);

}  // namespace pilta
