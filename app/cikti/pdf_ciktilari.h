#pragma once
// The printable PDF documents of a month: the wall chart, the personal calendars and the post
// schedules, drawn with QPainter on a QPdfWriter.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "isletme.h"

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

// The bytes of one PDF document for the request. The business is read only; callers pass a copy
// taken when the request started.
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
