#pragma once
// The layout layer of the PDF documents: colours, text styles, pages of recorded drawing commands
// in points (painted once the page count is known, so the footer can number its pages), the one
// painter of such a page onto any paint device, and tables that flow over pages.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "cikti/pdf_ciktilari.h"

class QPainter;

namespace pilta::pdf {

// ---------------------------------------------------------------------------------------------
// Colours

inline constexpr QRgb kYazi = 0xFF182426;
inline constexpr QRgb kYazi2 = 0xFF3B4A4C;
inline constexpr QRgb kSoluk = 0xFF6F7F81;
inline constexpr QRgb kPetrol = 0xFF0F5257;
inline constexpr QRgb kPetrolKoyu = 0xFF0A3B3F;
inline constexpr QRgb kEksik = 0xFFB3261E;
inline constexpr QRgb kHaftaSonu = 0xFFEFF3F3;
inline constexpr QRgb kTatil = 0xFFFCE7D8;
inline constexpr QRgb kTatilYazi = 0xFFC4520C;
inline constexpr QRgb kInce = 0xFFDCE4E4;
inline constexpr QRgb kKenar = 0xFF9FB0B2;
inline constexpr QRgb kIzinZemin = 0xFFE7EDED;
inline constexpr QRgb kIzinYazi = 0xFF4E5D5F;
inline constexpr QRgb kBaslikZemin = 0xFFEAF0F0;
inline constexpr QRgb kAyDisi = 0xFFF7F9F9;
inline constexpr QRgb kYok = 0x00000000;  // no fill / no outline
// A4 in points.
inline constexpr double kA4Kisa = 595.28;
inline constexpr double kA4Uzun = 841.89;
// The resolution the pages are laid out at (dots per inch): texts are measured and painted in its
// units, on every device, so a page breaks its lines alike in the file, the preview and on paper.
inline constexpr int kCozunurluk = 1200;

// Control characters typed into a name (a pasted tab, a bell) would print as boxes or break a line
// that must stay one line; they are dropped from every text of a document.
QString temiz(QString s);
QString temizMetin(std::string_view s);

// ---------------------------------------------------------------------------------------------
// Text styles

enum class YaziTipi : std::uint8_t { normal, kalin, baslik };

struct Stil {
  double boyut = 9;
  YaziTipi tip = YaziTipi::normal;
  QRgb renk = kYazi;
};

// One function makes every text style: size, optional font, bold or not, colour.
inline Stil s_(double boyut, bool kalin = false, QRgb renk = kYazi,
               std::optional<YaziTipi> tip = {}) {
  return {boyut, tip ? *tip : (kalin ? YaziTipi::kalin : YaziTipi::normal), renk};
}

// ---------------------------------------------------------------------------------------------
// Pages of recorded drawing commands in points.

struct Cizim {
  enum class Tur : std::uint8_t { kutu, cizgi, metin, resim };
  Tur tur = Tur::kutu;
  QRectF alan;  // points; for a line: from topLeft to bottomRight
  QRgb dolgu = kYok;
  QRgb kalem = kYok;
  double kalinlik = 0;
  double yaricap = 0;
  int hiza = 0;
  Stil stil;
  QString yazi;
};

struct SayfaCizimi {
  bool yatay = false;
  double kenar = 26;
  bool altBilgi = true;
  std::vector<Cizim> cizimler;

  double genislik() const { return yatay ? kA4Uzun : kA4Kisa; }
  double yukseklik() const { return yatay ? kA4Kisa : kA4Uzun; }
};

// Paints a laid-out page onto the painter's device so that it fills `hedef` (the painter's
// coordinates; the caller keeps the page's proportions). The file (QPdfWriter), the preview
// (QImage) and the printer (QPrinter) are all painted by it. It changes nothing shared, so pages
// may be painted on several threads at once.
void sayfaCiz(QPainter& p, const SayfaCizimi& sayfa, const PdfKaynaklari& kaynaklar,
              const QRectF& hedef);

class Belge {
 public:
  explicit Belge(const PdfKaynaklari& kaynaklar);

  // --- flow ---

  // Starts a new page with its own format; `ust` draws the page header and is repeated on every
  // page of this flow.
  void akisBaslat(bool yatay, double kenar, std::function<void()> ust, bool altBilgi = true) {
    yatay_ = yatay;
    kenar_ = kenar;
    altBilgi_ = altBilgi;
    ust_ = std::move(ust);
    yeniSayfa();
  }

  void yeniSayfa() {
    sayfalar_.push_back({yatay_, kenar_, altBilgi_, {}});
    y = kenar_;
    if (ust_) ust_();
  }

  // Opens a new page when h points do not fit below the current position.
  bool yerAc(double h) {
    if (y + h <= alt() + 1e-6) return false;
    yeniSayfa();
    return true;
  }

  double genislik() const { return yatay_ ? kA4Uzun : kA4Kisa; }
  double yukseklik() const { return yatay_ ? kA4Kisa : kA4Uzun; }
  double kenar() const { return kenar_; }
  double sol() const { return kenar_; }
  double sag() const { return genislik() - kenar_; }
  double icGenislik() const { return genislik() - 2 * kenar_; }
  // Lowest point of the content: the footer sits 6 points below it.
  double alt() { return yukseklik() - kenar_ - (altBilgi_ ? 6 + satir(altStili()) : 0); }
  static Stil altStili() { return s_(7, false, kSoluk); }

  double y = 0;  // current position of the flow

  // A point in the drawing to come back to: a part is drawn once to measure it, then taken back.
  struct Isaret {
    std::size_t sayfa = 0;
    std::size_t cizim = 0;
    double y = 0;
  };
  Isaret isaretle() const {
    return {sayfalar_.size(), sayfalar_.empty() ? 0 : sayfalar_.back().cizimler.size(), y};
  }
  void geriAl(const Isaret& i) {
    sayfalar_.resize(i.sayfa);
    if (!sayfalar_.empty()) sayfalar_.back().cizimler.resize(i.cizim);
    y = i.y;
  }

  // --- primitives ---

  void kutu(const QRectF& r, QRgb dolgu, QRgb kalem = kYok, double kalinlik = 0,
            double yaricap = 0);
  void cizgi(QPointF a, QPointF b, QRgb renk, double kalinlik);
  void metin(const QRectF& r, const QString& yazi, const Stil& stil, int hiza);
  // One line, shortened with an ellipsis when it does not fit.
  void tekSatir(const QRectF& r, const QString& yazi, const Stil& stil, int hiza) {
    metin(r, kisalt(yazi, stil, r.width()), stil, hiza | Qt::TextSingleLine);
  }
  // One line; a text too wide first gets smaller (down to enKucuk points), then an ellipsis, so
  // that a leaver's note beside a long name stays readable.
  void sigdir(const QRectF& r, const QString& yazi, Stil stil, int hiza, double enKucuk);
  void ikon(const QRectF& r);

  // --- measuring (points) ---

  const QFont& yaziTipi(const Stil& s);
  const QFontMetricsF& olcu(const Stil& s);
  double satir(const Stil& s) { return olcu(s).height() / olcek_; }
  double en(const QString& yazi, const Stil& s) { return olcu(s).horizontalAdvance(yazi) / olcek_; }
  // Height of a wrapped text in the given width.
  double sarilmisYukseklik(const QString& yazi, const Stil& s, double genislik,
                           int enFazlaSatir = 0);
  // The text broken into lines of the width, at most enFazla lines; when it is cut, the last line
  // ends with "…" so the reader sees that something is missing.
  QStringList satirlar(const QString& yazi, const Stil& s, double genislik, int enFazla);
  QString kisalt(const QString& yazi, const Stil& s, double genislik);

  // --- output ---

  bool bos() const { return sayfalar_.empty(); }
  int sayfaSayisi() const { return static_cast<int>(sayfalar_.size()); }

  // Adds the footers and hands the pages over.
  std::vector<SayfaCizimi> bitir(const QString& altYazi);

 private:
  SayfaCizimi& sayfa() { return sayfalar_.back(); }

  const PdfKaynaklari& kaynaklar_;
  QImage olcuAygiti_;  // the device texts are measured on: kCozunurluk dots per inch
  double olcek_;
  std::vector<SayfaCizimi> sayfalar_;
  bool yatay_ = false;
  double kenar_ = 26;
  bool altBilgi_ = true;
  std::function<void()> ust_;
  std::map<std::pair<int, int>, QFont> yaziTipleri_;
  std::map<std::pair<int, int>, QFontMetricsF> olculer_;
};

// ---------------------------------------------------------------------------------------------
// Tables

// A table that flows over pages: fixed and flexible columns, a header row repeated on every page,
// grid lines drawn over the cell backgrounds.
struct Tablo {
  std::vector<double> genislikler;  // resolved column widths
  double baslikYuksekligi = 20;
  std::function<void(int sutun, const QRectF&)> baslikHucresi;
  QRgb baslikZemini = kBaslikZemin;
  QRgb izgara = kInce;
  double izgaraKalinligi = 0.5;
};

// Widths from fixed widths (> 0) and flexible shares (≤ 0, value = −share).
std::vector<double> sutunlar(const std::vector<double>& tanim, double toplam);

class TabloAkisi {
 public:
  TabloAkisi(Belge& b, Tablo t) : b_(b), t_(std::move(t)) {
    for (double g : t_.genislikler) toplam_ += g;
    baslikBas();
  }

  // Rows before which a new page starts even when there is room (see sayfaPlani).
  void kirilmalar(std::set<int> k) { kirilmalar_ = std::move(k); }

  // Places one row of the given height; returns the x positions via the callback.
  void satir(double h, const std::function<void(int sutun, const QRectF&)>& hucre);

  // Draws the grid of the rows placed on the current page.
  void kapat();

 private:
  void baslikBas();

  Belge& b_;
  Tablo t_;
  double toplam_ = 0;
  double ust_ = 0;
  bool yeniBolum_ = false;
  std::vector<double> satirAltlari_;
  std::set<int> kirilmalar_;
  int sira_ = 0;
};

// Where the pages of a table break. Rows have a normal height and a smallest readable one; what
// follows the table (the signature block, notes) must stay on the page of the last rows. A small
// overflow that would start one more page is taken up by making every row a little lower, and the
// last page always carries at least three rows, so no page holds only a header and a signature.
struct SayfaPlani {
  double oran = 0;           // 0: normal heights … 1: smallest heights
  std::set<int> kirilmalar;  // rows that must start a new page
  std::vector<double> yukseklikler;
};

SayfaPlani sayfaPlani(const std::vector<double>& normal, const std::vector<double>& enAz,
                      double ilkKapasite, double kapasite, double kuyruk, int enAzSatir = 3);

}  // namespace pilta::pdf
