/*
 * Lays out documents as lists of drawing commands in points and later replays those commands
 * through a painter. Belge records each command on its newest page, measuring text on a small
 * in-memory image at the layout resolution, so measuring and painting agree on widths. TabloAkisi
 * places table rows on a Belge and opens new pages as they fill, while sayfaPlani works out row
 * heights and a forced break beforehand from numbers alone. Once the content is placed, bitir adds
 * the footers and gives up the pages, and sayfaCiz paints them one at a time.
 */
#include "cikti/pdf_yerlesim.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

namespace pilta::pdf {

// Tabs and line breaks are removed, not replaced by a space, so "a\tb" becomes "ab". The second
// range covers DEL and the C1 controls; U+00A0 and everything above it stays.
QString temiz(QString s) {
  s.removeIf([](QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
  });
  return s;
}

QString temizMetin(std::string_view s) {
  return temiz(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
}

namespace {

Cizim metinCizimi(const QRectF& r, const QString& yazi, const Stil& stil, int hiza) {
  Cizim c;
  c.tur = Cizim::Tur::metin;
  c.alan = r;
  c.stil = stil;
  c.hiza = hiza;
  c.yazi = yazi;
  return c;
}

}  // namespace

// --- Belge ---

Belge::Belge(const PdfKaynaklari& kaynaklar)
    : kaynaklar_(kaynaklar),
      olcuAygiti_(1, 1, QImage::Format_ARGB32_Premultiplied),
      olcek_(kCozunurluk / 72.0) {
  // Qt takes an image's resolution in dots per metre: 1200 / 0.0254 rounds to 47244. Metrics made
  // against this image therefore come out in layout units, 1200 to the inch, and dividing them by
  // olcek_ gives points.
  const int noktaMetre = qRound(kCozunurluk / 0.0254);
  olcuAygiti_.setDotsPerMeterX(noktaMetre);
  olcuAygiti_.setDotsPerMeterY(noktaMetre);
}

// --- Belge: primitives ---

void Belge::kutu(const QRectF& r, QRgb dolgu, QRgb kalem, double kalinlik, double yaricap) {
  Cizim c;
  c.tur = Cizim::Tur::kutu;
  c.alan = r;
  c.dolgu = dolgu;
  c.kalem = kalem;
  c.kalinlik = kalinlik;
  c.yaricap = yaricap;
  // The command goes to the last page, so a flow must have opened a page before anything is drawn.
  sayfa().cizimler.push_back(std::move(c));
}

void Belge::cizgi(QPointF a, QPointF b, QRgb renk, double kalinlik) {
  Cizim c;
  c.tur = Cizim::Tur::cizgi;
  c.alan = QRectF(a, b);
  c.kalem = renk;
  c.kalinlik = kalinlik;
  sayfa().cizimler.push_back(std::move(c));
}

void Belge::metin(const QRectF& r, const QString& yazi, const Stil& stil, int hiza) {
  if (yazi.isEmpty()) return;
  sayfa().cizimler.push_back(metinCizimi(r, yazi, stil, hiza));
}

void Belge::sigdir(const QRectF& r, const QString& yazi, Stil stil, int hiza, double enKucuk) {
  const double w = en(yazi, stil);
  if (w > r.width() && w > 0) {
    // The size shrinks in proportion to the excess width and is rounded down to a quarter point: 9
    // pt text measuring 130 in a box of 100 gives 6.92, so 6.75. If the lower limit wins, the text
    // may still be too wide, and tekSatir then shortens it.
    stil.boyut = std::max(enKucuk, std::floor(stil.boyut * r.width() / w * 4) / 4);
  }
  tekSatir(r, yazi, stil, hiza);
}

void Belge::ikon(const QRectF& r) {
  Cizim c;
  c.tur = Cizim::Tur::resim;
  c.alan = r;
  sayfa().cizimler.push_back(std::move(c));
}

// --- Belge: measuring (points) ---

const QFont& Belge::yaziTipi(const Stil& s) {
  // Sizes are keyed in hundredths of a point, so that nearly equal doubles find the same entry.
  // Colour is left out because it does not affect the font. Adding entries to a std::map does not
  // move existing ones, so references returned earlier stay valid.
  const auto anahtar =
      std::make_pair(static_cast<int>(s.tip), static_cast<int>(std::lround(s.boyut * 100)));
  auto it = yaziTipleri_.find(anahtar);
  if (it != yaziTipleri_.end()) return it->second;
  QFont f(s.tip == YaziTipi::baslik  ? kaynaklar_.baslik
          : s.tip == YaziTipi::kalin ? kaynaklar_.kalin
                                     : kaynaklar_.normal);
  f.setPointSizeF(s.boyut);
  f.setWeight(s.tip == YaziTipi::normal ? QFont::Normal : QFont::Bold);
  f.setKerning(true);
  f.setHintingPreference(QFont::PreferNoHinting);
  return yaziTipleri_.emplace(anahtar, f).first->second;
}

const QFontMetricsF& Belge::olcu(const Stil& s) {
  const QFont& f = yaziTipi(s);
  const auto anahtar =
      std::make_pair(static_cast<int>(s.tip), static_cast<int>(std::lround(s.boyut * 100)));
  auto it = olculer_.find(anahtar);
  if (it != olculer_.end()) return it->second;
  return olculer_.emplace(anahtar, QFontMetricsF(f, &olcuAygiti_)).first->second;
}

double Belge::sarilmisYukseklik(const QString& yazi, const Stil& s, double genislik,
                                int enFazlaSatir) {
  if (yazi.isEmpty()) return 0;
  // The rectangle is given in layout units and is practically unlimited in height, so only the
  // width makes the text wrap.
  const QRectF r = olcu(s).boundingRect(QRectF(0, 0, genislik * olcek_, 1e7),
                                        Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, yazi);
  double h = r.height() / olcek_;
  // The limit only caps the reported height and cuts no text; zero means no limit.
  if (enFazlaSatir > 0) h = std::min(h, enFazlaSatir * satir(s));
  return h;
}

QStringList Belge::satirlar(const QString& yazi, const Stil& s, double genislik, int enFazla) {
  QStringList sonuc;
  const QStringList kelimeler = yazi.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QString satir;
  int i = 0;
  for (; i < kelimeler.size(); ++i) {
    const QString aday = satir.isEmpty() ? kelimeler[i] : satir + QLatin1Char(' ') + kelimeler[i];
    // The first word of a line is accepted at any width, so the loop always moves on; a word wider
    // than the line is shortened when the line is stored.
    if (satir.isEmpty() || en(aday, s) <= genislik) {
      satir = aday;
      continue;
    }
    // The line being filled is the last one allowed. It is not stored yet, and i still points at
    // the word that did not fit, which is how the code below recognises a cut. With enFazla at
    // zero this never matches, so the number of lines is unlimited.
    if (sonuc.size() + 1 == enFazla) break;
    sonuc << (en(satir, s) > genislik ? kisalt(satir, s, genislik) : satir);
    satir = kelimeler[i];
  }
  if (i < kelimeler.size()) {
    // Cut: the rest of the words join the last line, which is then shortened with an ellipsis.
    QString kalan = satir;
    // With two lines allowed and "aa bb" already stored, "cc" in hand and "dd" not fitting, this
    // builds "cc dd", so the ellipsis falls where the text really runs out of room.
    for (; i < kelimeler.size(); ++i) kalan += QLatin1Char(' ') + kelimeler[i];
    QString kisa = kisalt(kalan, s, genislik);
    if (!kisa.endsWith(QChar(0x2026))) kisa = kisalt(kalan, s, genislik) + QChar(0x2026);
    sonuc << kisa;
  } else if (!satir.isEmpty()) {
    sonuc << (en(satir, s) > genislik ? kisalt(satir, s, genislik) : satir);
  }
  return sonuc;
}

QString Belge::kisalt(const QString& yazi, const Stil& s, double genislik) {
  if (en(yazi, s) <= genislik) return yazi;
  // en() answers in points but these metrics work in layout units, hence the conversion of the
  // width.
  return olcu(s).elidedText(yazi, Qt::ElideRight, genislik * olcek_);
}

// --- Belge: output ---

std::vector<SayfaCizimi> Belge::bitir(const QString& altYazi) {
  const int n = sayfaSayisi();
  for (int i = 0; i < n; ++i) {
    SayfaCizimi& s = sayfalar_[static_cast<std::size_t>(i)];
    // A page without a footer still counts towards the page numbers and the total of the others.
    if (!s.altBilgi) continue;
    const double w = s.yatay ? kA4Uzun : kA4Kisa;
    const double h = s.yatay ? kA4Kisa : kA4Uzun;
    const Stil st = altStili();
    const double lh = satir(st);
    const double ust = h - s.kenar - lh;
    double sagGenislik = 0;
    // A document of a single page gets no page number, and its left text may use the whole width.
    if (n > 1) {
      const QString no = QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(n);
      sagGenislik = en(no, st) + 1;
      s.cizimler.push_back(metinCizimi(QRectF(w - s.kenar - sagGenislik, ust, sagGenislik, lh), no,
                                       st, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine));
    }
    // The left text gets what the page number leaves, less a gap of 8 points: on a portrait page
    // with margins of 26 and a number 40 wide, 595.28 - 52 - 40 - 8 = 495.28.
    const double solGenislik = w - 2 * s.kenar - sagGenislik - (sagGenislik > 0 ? 8 : 0);
    s.cizimler.push_back(metinCizimi(QRectF(s.kenar, ust, solGenislik, lh),
                                     kisalt(altYazi, st, solGenislik), st,
                                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine));
  }

  // The pages are moved out, so this must be the last call on the document.
  return std::move(sayfalar_);
}

namespace {

// The fonts of one painting: the family and weight of the style, sized so that a text takes the
// same number of layout units (kCozunurluk per inch) on any device; a device's fonts follow its
// own resolution. Made afresh for every page, so no font is shared between threads.
class YaziTipleri {
 public:
  YaziTipleri(const PdfKaynaklari& kaynaklar, int dpi) : kaynaklar_(kaynaklar), dpi_(dpi) {}

  const QFont& operator()(const Stil& s) {
    const auto anahtar =
        std::make_pair(static_cast<int>(s.tip), static_cast<int>(std::lround(s.boyut * 100)));
    auto it = tipler_.find(anahtar);
    if (it != tipler_.end()) return it->second;
    QFont f(s.tip == YaziTipi::baslik  ? kaynaklar_.baslik
            : s.tip == YaziTipi::kalin ? kaynaklar_.kalin
                                       : kaynaklar_.normal);
    // On a 96 dpi image, 9 pt becomes 9 * 1200 / 96 = 112.5 pt, which is 150 units there, just as
    // 9 pt is at 1200 dpi. The painter's scale then brings it down to the target size. An unknown
    // resolution leaves the size alone.
    f.setPointSizeF(dpi_ == kCozunurluk || dpi_ <= 0 ? s.boyut : s.boyut * kCozunurluk / dpi_);
    f.setWeight(s.tip == YaziTipi::normal ? QFont::Normal : QFont::Bold);
    f.setKerning(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    return tipler_.emplace(anahtar, f).first->second;
  }

 private:
  const PdfKaynaklari& kaynaklar_;
  int dpi_;
  std::map<std::pair<int, int>, QFont> tipler_;
};

}  // namespace

void sayfaCiz(QPainter& p, const SayfaCizimi& sayfa, const PdfKaynaklari& kaynaklar,
              const QRectF& hedef) {
  constexpr double olcek = kCozunurluk / 72.0;
  auto aygit = [](const QRectF& r) {
    return QRectF(r.x() * olcek, r.y() * olcek, r.width() * olcek, r.height() * olcek);
  };
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // Layout units onto the target: nothing to change where the device is the layout's own.
  const double sx = hedef.width() / (sayfa.genislik() * olcek);
  const double sy = hedef.height() / (sayfa.yukseklik() * olcek);
  // The shift comes before the scale because the target's corner is in the painter's own
  // coordinates. At 2 pixels per point the scale is 2 / 16.67 = 0.12.
  if (hedef.topLeft() != QPointF(0, 0)) p.translate(hedef.topLeft());
  if (std::abs(sx - 1) > 1e-9 || std::abs(sy - 1) > 1e-9) p.scale(sx, sy);
  YaziTipleri yaziTipi(kaynaklar, p.device() ? p.device()->logicalDpiY() : kCozunurluk);
  for (const Cizim& c : sayfa.cizimler) {
    switch (c.tur) {
      case Cizim::Tur::kutu: {
        const QRectF r = aygit(c.alan);
        // A transparent colour has to become NoPen: Qt still draws a thin outline with a pen of
        // width zero.
        p.setPen(qAlpha(c.kalem) ? QPen(QColor::fromRgba(c.kalem), c.kalinlik * olcek)
                                 : QPen(Qt::NoPen));
        p.setBrush(qAlpha(c.dolgu) ? QBrush(QColor::fromRgba(c.dolgu)) : QBrush(Qt::NoBrush));
        if (c.yaricap > 0) {
          p.drawRoundedRect(r, c.yaricap * olcek, c.yaricap * olcek);
        } else {
          p.drawRect(r);
        }
        break;
      }
      case Cizim::Tur::cizgi: {
        QPen kalem(QColor::fromRgba(c.kalem), c.kalinlik * olcek);
        // Qt's default square cap would extend each line by half its thickness, so grid lines
        // would stick out at the table's corners.
        kalem.setCapStyle(Qt::FlatCap);
        p.setPen(kalem);
        p.drawLine(QPointF(c.alan.left() * olcek, c.alan.top() * olcek),
                   QPointF(c.alan.right() * olcek, c.alan.bottom() * olcek));
        break;
      }
      case Cizim::Tur::metin:
        p.setFont(yaziTipi(c.stil));
        p.setPen(QColor::fromRgba(c.stil.renk));
        p.drawText(aygit(c.alan), c.hiza, c.yazi);
        break;
      case Cizim::Tur::resim:
        if (!kaynaklar.ikon.isNull()) {
          // Scaled to fit, centred in its box.
          const QSizeF boyut =
              QSizeF(kaynaklar.ikon.size()).scaled(c.alan.size(), Qt::KeepAspectRatio);
          const QRectF r(c.alan.center() - QPointF(boyut.width() / 2, boyut.height() / 2), boyut);
          p.drawImage(aygit(r), kaynaklar.ikon);
        }
        break;
    }
  }
  p.restore();
}

// --- tables ---

std::vector<double> sutunlar(const std::vector<double>& tanim, double toplam) {
  double sabit = 0, pay = 0;
  for (double t : tanim) {
    if (t > 0) {
      sabit += t;
    } else {
      pay += -t;
    }
  }
  std::vector<double> g;
  // For {100, -1, -2} and a total of 400, the remaining 300 splits into 100 and 200. Fixed widths
  // are never reduced; if they exceed the total, the flexible columns get zero.
  const double kalan = std::max(0.0, toplam - sabit);
  for (double t : tanim) g.push_back(t > 0 ? t : (pay > 0 ? kalan * -t / pay : 0));
  return g;
}

void TabloAkisi::satir(double h, const std::function<void(int sutun, const QRectF&)>& hucre) {
  // Rows are numbered from 0 over the whole table, not per page, which matches the indices in
  // SayfaPlani::kirilmalar.
  const bool zorunlu = kirilmalar_.count(sira_) > 0;
  ++sira_;
  // Directly under a header neither a forced break nor a lack of room moves the row; otherwise a
  // row taller than the page would leave a page holding only a header.
  if ((zorunlu || b_.y + h > b_.alt() + 1e-6) && !yeniBolum_) {
    // The order matters: the grid must be recorded while the old page is still the last one, and
    // the table header needs the position left by the new page's own header.
    kapat();
    b_.yeniSayfa();
    baslikBas();
  }
  yeniBolum_ = false;
  double x = b_.sol();
  for (std::size_t i = 0; i < t_.genislikler.size(); ++i) {
    hucre(static_cast<int>(i), QRectF(x, b_.y, t_.genislikler[i], h));
    x += t_.genislikler[i];
  }
  b_.y += h;
  satirAltlari_.push_back(b_.y);
}

void TabloAkisi::kapat() {
  // Clearing the list at the end makes a second call harmless. The caller must call this after the
  // last row, or the last page has no grid.
  if (satirAltlari_.empty()) return;
  const double sol = b_.sol();
  const double sag = sol + toplam_;
  const double alt = satirAltlari_.back();
  const double k = t_.izgaraKalinligi;
  b_.cizgi({sol, ust_}, {sag, ust_}, t_.izgara, k);
  for (double y : satirAltlari_) b_.cizgi({sol, y}, {sag, y}, t_.izgara, k);
  double x = sol;
  b_.cizgi({x, ust_}, {x, alt}, t_.izgara, k);
  for (double g : t_.genislikler) {
    x += g;
    b_.cizgi({x, ust_}, {x, alt}, t_.izgara, k);
  }
  satirAltlari_.clear();
}

void TabloAkisi::baslikBas() {
  ust_ = b_.y;
  yeniBolum_ = true;  // the first row after a header always goes on this page
  double x = b_.sol();
  if (qAlpha(t_.baslikZemini))
    b_.kutu(QRectF(x, b_.y, toplam_, t_.baslikYuksekligi), t_.baslikZemini);
  for (std::size_t i = 0; i < t_.genislikler.size(); ++i) {
    if (t_.baslikHucresi)
      t_.baslikHucresi(static_cast<int>(i),
                       QRectF(x, b_.y, t_.genislikler[i], t_.baslikYuksekligi));
    x += t_.genislikler[i];
  }
  b_.y += t_.baslikYuksekligi;
  // The header's bottom edge is the first entry, so the grid gets a line beneath the header.
  satirAltlari_.push_back(b_.y);
}

SayfaPlani sayfaPlani(const std::vector<double>& normal, const std::vector<double>& enAz,
                      double ilkKapasite, double kapasite, double kuyruk, int enAzSatir) {
  const int n = static_cast<int>(normal.size());
  auto yukseklik = [&](int i, double t) {
    const auto k = static_cast<std::size_t>(i);
    // A row of 20 with a minimum of 14 is 17 high at t = 0.5. A minimum above the normal height
    // leaves the row unchanged.
    return normal[k] - t * std::max(0.0, normal[k] - enAz[k]);
  };
  struct Yerlesim {
    std::vector<int> baslar;
    bool kuyrukSigar = true;
    int sayfa() const { return static_cast<int>(baslar.size()) + (kuyrukSigar ? 0 : 1); }
  };
  auto yerlestir = [&](double t, const std::set<int>& zorunlu) {
    Yerlesim y;
    y.baslar.push_back(0);
    double dolu = 0, sinir = ilkKapasite;
    for (int i = 0; i < n; ++i) {
      const double h = yukseklik(i, t);
      // A row that already starts its page stays there even if it is too tall. The tolerance is
      // the one TabloAkisi::satir uses, so both break at the same rows. The table header's height
      // is not counted here, so the capacities passed in must already exclude it.
      if (i > y.baslar.back() && (zorunlu.count(i) > 0 || dolu + h > sinir + 1e-6)) {
        y.baslar.push_back(i);
        dolu = 0;
        sinir = kapasite;
      }
      dolu += h;
    }
    y.kuyrukSigar = dolu + kuyruk <= sinir + 1e-6;
    return y;
  };
  SayfaPlani plan;
  if (n == 0) return plan;
  const int normalSayfa = yerlestir(0, {}).sayfa();
  // Rows shrink only if the smallest heights really save a page; otherwise they keep their normal
  // heights.
  if (yerlestir(1, {}).sayfa() < normalSayfa) {
    // The least shrinking that saves the page.
    double alt = 0, ust = 1;
    const int hedef = yerlestir(1, {}).sayfa();
    // Halving the interval 24 times narrows it to about 0.00000006, and ust always holds a value
    // that reaches the target. Ten rows of 20 with a minimum of 16 and room for 190 end near 0.25,
    // so each row is 19 high.
    for (int k = 0; k < 24; ++k) {
      const double orta = (alt + ust) / 2;
      if (yerlestir(orta, {}).sayfa() <= hedef) {
        ust = orta;
      } else {
        alt = orta;
      }
    }
    plan.oran = ust;
  }
  const Yerlesim y = yerlestir(plan.oran, {});
  const int r = std::min(enAzSatir, n);
  const int sonBas = y.baslar.back();
  // With 20 rows and the last page starting at row 19, a break before row 17 gives that page three
  // rows. The same break carries the last rows along when what follows the table does not fit. A
  // table of no more than r rows gets no forced break.
  if (n - r > 0 && (!y.kuyrukSigar || (n - sonBas < r && y.baslar.size() > 1)))
    plan.kirilmalar.insert(n - r);
  for (int i = 0; i < n; ++i) plan.yukseklikler.push_back(yukseklik(i, plan.oran));
  return plan;
}

}  // namespace pilta::pdf
