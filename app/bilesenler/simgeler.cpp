/*
 * Turns short vector descriptions into icon pixmaps. A name is looked up in a fixed table;
 * cizimYolu splits the drawing into elements and joins them into one QPainterPath, with YolOkuyucu
 * reading the d text of a path element; cizimResmi strokes that path in the wanted colour, size
 * and pixel ratio. simgeResmi keeps finished pixmaps in front of this, and the icon and label
 * functions build on it. The two caches, paths by drawing address and pixmaps by a text key, are
 * static hashes changed without a lock, so calls belong on the GUI thread.
 */
#include "bilesenler/simgeler.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegularExpression>
#include <cmath>
#include <numbers>

namespace pilta {

namespace {

// 24 × 24 line drawings; the stroke colour is filled in when drawn.
const QHash<QString, const char*>& cizimler() {
  // Built on first use and kept for the whole run. The values are string literals, so their
  // addresses stay valid and fixed: simgeCizimi can hand them out and cizimResmi can use them as
  // cache keys. Elements must be self-closing with single-quoted attributes, the form the patterns
  // in cizimYolu and nitelik match. Adjacent literals join without a space, so a drawing split
  // between two numbers needs the separator inside the quotes.
  static const QHash<QString, const char*> c{
      {QStringLiteral("ev"),
       "<path d='M3 10.5 12 3l9 7.5'/><path d='M5 9v12h14V9'/><path d='M10 21v-6h4v6'/>"},
      {QStringLiteral("cizelge"),
       "<rect x='3' y='5' width='18' height='16' rx='2'/><path d='M3 10h18M8 3v4M16 3v4'/>"
       "<path d='M7.5 14h1.5M11.2 14h1.6M15 14h1.5M7.5 17.5h1.5M11.2 17.5h1.6'/>"},
      {QStringLiteral("takvim"),
       "<rect x='3' y='5' width='18' height='16' rx='2'/><path d='M3 10h18M8 3v4M16 3v4'/>"},
      {QStringLiteral("kisiler"),
       "<circle cx='9' cy='8' r='3.5'/><path d='M2.5 20c0-3.6 2.9-6 6.5-6s6.5 2.4 6.5 6'/>"
       "<path d='M16 4.6a3.5 3.5 0 0 1 0 6.8'/><path d='M18 14.3c2.1.7 3.5 2.8 3.5 5.7'/>"},
      {QStringLiteral("kisi"),
       "<circle cx='12' cy='8' r='4'/><path d='M4 21c0-4 3.6-7 8-7s8 3 8 7'/>"},
      {QStringLiteral("kisiArti"),
       "<circle cx='10' cy='8' r='4'/><path d='M2.5 21c0-4 3.4-7 7.5-7 1.6 0 3 .4 4.2 1.1'/>"
       "<path d='M19 14v6M16 17h6'/>"},
      {QStringLiteral("kisiCizik"),
       "<circle cx='12' cy='8' r='4'/><path d='M4 21c0-4 3.6-7 8-7s8 3 8 7'/><path d='M3 3l18 "
       "18'/>"},
      {QStringLiteral("saat"), "<circle cx='12' cy='12' r='9'/><path d='M12 7v5l3 2'/>"},
      {QStringLiteral("yer"),
       "<path d='M12 21s-7-6.2-7-11.5a7 7 0 0 1 14 0C19 14.8 12 21 12 21z'/><circle cx='12' "
       "cy='9.5' r='2.5'/>"},
      {QStringLiteral("takvimCizik"),
       "<rect x='3' y='5' width='18' height='16' rx='2'/><path d='M3 10h18M8 3v4M16 3v4'/>"
       "<path d='M9.5 13.5l5 5M14.5 13.5l-5 5'/>"},
      {QStringLiteral("kurallar"),
       "<path d='M3.5 6l1.5 1.5L8 4.5M3.5 12l1.5 1.5L8 10.5M3.5 18l1.5 1.5L8 16.5'/>"
       "<path d='M11 6.5h9.5M11 12.5h9.5M11 18.5h9.5'/>"},
      {QStringLiteral("yazici"),
       "<path d='M7 9V3h10v6'/><path d='M7 17H5a2 2 0 0 1-2-2v-4a2 2 0 0 1 2-2h14a2 2 0 0 1 2 "
       "2v4a2 2 0 0 1-2 2h-2'/>"
       "<path d='M7 14h10v7H7z'/>"},
      {QStringLiteral("onay"), "<path d='M4.5 12.5l5 5L20 7'/>"},
      {QStringLiteral("onayDaire"), "<circle cx='12' cy='12' r='9'/><path d='M8 12.5l3 3 5-6'/>"},
      {QStringLiteral("bina"),
       "<path d='M4 21V4a1 1 0 0 1 1-1h10a1 1 0 0 1 1 1v17'/><path d='M16 9h3a1 1 0 0 1 1 1v11'/>"
       "<path d='M8 7h4M8 11h4M8 15h4M2.5 21h19'/>"},
      {QStringLiteral("yukariAsagi"), "<path d='M8 9l4-4 4 4M8 15l4 4 4-4'/>"},
      {QStringLiteral("kaydet"),
       "<path d='M5 3h11l4 4v12a2 2 0 0 1-2 2H6a2 2 0 0 1-2-2V4a1 1 0 0 1 1-1z'/>"
       "<path d='M8 3v5h7V3M8 21v-7h8v7'/>"},
      {QStringLiteral("arti"), "<path d='M12 5v14M5 12h14'/>"},
      {QStringLiteral("eksi"), "<path d='M5 12h14'/>"},
      {QStringLiteral("kalem"), "<path d='M4 20h4L19 9l-4-4L4 16z'/><path d='M13.5 6.5l4 4'/>"},
      {QStringLiteral("ileri"), "<path d='M5 12h14M13 6l6 6-6 6'/>"},
      {QStringLiteral("sol"), "<path d='M15 5l-7 7 7 7'/>"},
      {QStringLiteral("sag"), "<path d='M9 5l7 7-7 7'/>"},
      {QStringLiteral("asagi"), "<path d='M6 9l6 6 6-6'/>"},
      {QStringLiteral("bilgi"), "<circle cx='12' cy='12' r='9'/><path d='M12 11v5.5M12 7.6v.01'/>"},
      {QStringLiteral("uyari"), "<path d='M12 3.5 2.5 20h19z'/><path d='M12 10v4.5M12 17.3v.01'/>"},
      {QStringLiteral("arama"), "<circle cx='11' cy='11' r='6.5'/><path d='M16 16l4.5 4.5'/>"},
      {QStringLiteral("kapat"), "<path d='M6 6l12 12M18 6 6 18'/>"},
      {QStringLiteral("geriAl"),
       "<path d='M9 14 4 9l5-5'/><path d='M4 9h10.5a5.5 5.5 0 0 1 0 11H11'/>"},
      {QStringLiteral("yinele"),
       "<path d='M15 14l5-5-5-5'/><path d='M20 9H9.5a5.5 5.5 0 0 0 0 11H13'/>"},
      {QStringLiteral("yedek"),
       "<path d='M3.5 12a8.5 8.5 0 1 0 2.6-6.1L3.5 8.5'/><path d='M3.5 3.5v5h5'/><path d='M12 "
       "7.5V12l3 2'/>"},
      {QStringLiteral("yardim"),
       "<circle cx='12' cy='12' r='9'/><path d='M9.5 9.5a2.5 2.5 0 1 1 3.5 2.3c-.7.3-1 .9-1 "
       "1.7v.3M12 17v.01'/>"},
      {QStringLiteral("ekran"),
       "<rect x='3' y='4' width='18' height='12' rx='2'/><path d='M8 20h8M12 16v4'/>"},
      {QStringLiteral("gunes"),
       "<circle cx='12' cy='12' r='4'/><path d='M12 2.5v2M12 19.5v2M5.3 5.3l1.4 1.4M17.3 17.3l1.4 "
       "1.4"
       "M2.5 12h2M19.5 12h2M5.3 18.7l1.4-1.4M17.3 6.7l1.4-1.4'/>"},
      {QStringLiteral("ay"), "<path d='M20 14.5A8 8 0 0 1 9.5 4a8 8 0 1 0 10.5 10.5z'/>"},
      {QStringLiteral("posta"),
       "<rect x='3' y='5' width='18' height='14' rx='2'/><path d='M3.5 6.5 12 13l8.5-6.5'/>"},
      {QStringLiteral("kopyala"),
       "<rect x='8' y='8' width='12' height='12' rx='2'/><path d='M16 8V5a1 1 0 0 0-1-1H5a1 1 0 0 "
       "0-1 1v10a1 1 0 0 0 1 1h3'/>"},
      {QStringLiteral("parilti"),
       "<path d='M11 3l1.8 5.2L18 10l-5.2 1.8L11 17l-1.8-5.2L4 10l5.2-1.8z'/><path d='M19 "
       "15v5M16.5 17.5h5'/>"},
      {QStringLiteral("el"),
       "<path d='M9 12V4.5a1.5 1.5 0 0 1 3 0V11'/><path d='M12 10.5a1.5 1.5 0 0 1 3 0V12'/>"
       "<path d='M15 11.5a1.5 1.5 0 0 1 3 0V15a6 6 0 0 1-6 6h-.8a6 6 0 0 1-4.7-2.3L3.8 15.3a1.5 "
       "1.5 0 0 1 2.3-1.9L9 16'/>"},
      {QStringLiteral("klasor"),
       "<path d='M3 7a2 2 0 0 1 2-2h4l2 2h8a2 2 0 0 1 2 2v8a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z'/>"},
      {QStringLiteral("dosya"),
       "<path d='M6 3h8l5 5v12a1 1 0 0 1-1 1H6a1 1 0 0 1-1-1V4a1 1 0 0 1 1-1z'/><path d='M14 "
       "3v5h5'/>"},
  };
  return c;
}

// --- The drawings' notation, read into painter paths ---------------------------------------
// Elements: <path d='…'/> (the commands M L H V C S A Z, absolute and relative), <rect x y width
// height rx/> and <circle cx cy r/>, on a 24 × 24 grid. Drawn here with QPainter, so no image
// plugin is needed on any platform.

class YolOkuyucu {
 public:
  // The view does not own its text, so the string behind it must outlive the reader. One reader
  // serves one text: oku() does not set i_ back to 0.
  explicit YolOkuyucu(QStringView d) : d_(d) {}

  // Keeps three points while reading: the current one, the start of the subpath (for Z) and the
  // last control point (for S). komut survives from round to round, so numbers without a letter
  // repeat the last command: "M8 9l4-4 4 4" moves to (8,9), then draws lines to (12,5) and (16,9).
  // A missing number or an unknown command ends the reading with the path built so far.
  QPainterPath oku() {
    QPainterPath yol;
    QPointF simdiki, baslangic, sonKontrol;
    QChar komut;
    QChar onceki;
    while (true) {
      bosluk();
      if (i_ >= d_.size()) break;
      if (d_[i_].isLetter()) {
        komut = d_[i_++];
      } else if (komut.isNull()) {
        break;  // a number before any command: not a drawing
      }
      const bool goreli = komut.isLower();
      // Taken before the case moves simdiki, so all pairs of one relative curve count from the
      // point where that curve begins. Absolute commands count from (0,0).
      const QPointF koken = goreli ? simdiki : QPointF();
      double a[7];
      switch (komut.toUpper().unicode()) {
        case 'M':
          if (!sayilar(a, 2)) return yol;
          simdiki = koken + QPointF(a[0], a[1]);
          yol.moveTo(simdiki);
          baslangic = simdiki;
          // Further pairs after a move are lines.
          komut = goreli ? QLatin1Char('l') : QLatin1Char('L');
          break;
        case 'L':
          if (!sayilar(a, 2)) return yol;
          simdiki = koken + QPointF(a[0], a[1]);
          yol.lineTo(simdiki);
          break;
        case 'H':
          if (!sayilar(a, 1)) return yol;
          simdiki.setX((goreli ? simdiki.x() : 0) + a[0]);
          yol.lineTo(simdiki);
          break;
        case 'V':
          if (!sayilar(a, 1)) return yol;
          simdiki.setY((goreli ? simdiki.y() : 0) + a[0]);
          yol.lineTo(simdiki);
          break;
        case 'C': {
          if (!sayilar(a, 6)) return yol;
          const QPointF k1 = koken + QPointF(a[0], a[1]);
          const QPointF k2 = koken + QPointF(a[2], a[3]);
          simdiki = koken + QPointF(a[4], a[5]);
          yol.cubicTo(k1, k2, simdiki);
          sonKontrol = k2;
          break;
        }
        case 'S': {
          if (!sayilar(a, 4)) return yol;
          // S leaves out its first control point: after a curve it is the last control point
          // mirrored in the current point, otherwise the current point itself. In kisiler, "M2.5
          // 20c0-3.6 2.9-6 6.5-6" ends at (9,14) with its last control point at (5.4,14), so the s
          // after it starts with (12.6,14) and the halves meet without a corner.
          const bool egri = QStringLiteral("CcSs").contains(onceki);
          const QPointF k1 = egri ? 2 * simdiki - sonKontrol : simdiki;
          const QPointF k2 = koken + QPointF(a[0], a[1]);
          simdiki = koken + QPointF(a[2], a[3]);
          yol.cubicTo(k1, k2, simdiki);
          sonKontrol = k2;
          break;
        }
        case 'A': {
          // The tests run left to right, which is also the order of the text: two radii, the
          // rotation, two flags, the end point.
          if (!sayilar(a, 3) || !bayrak(a[3]) || !bayrak(a[4]) || !sayilar(a + 5, 2)) return yol;
          const QPointF hedef = koken + QPointF(a[5], a[6]);
          yay(yol, simdiki, a[0], a[1], a[2], a[3] != 0, a[4] != 0, hedef);
          simdiki = hedef;
          break;
        }
        case 'Z':
          yol.closeSubpath();
          // A relative command after Z counts from the start of the closed subpath, not from its
          // last drawn point.
          simdiki = baslangic;
          break;
        default:
          return yol;  // a command the drawings do not use
      }
      onceki = komut;
    }
    return yol;
  }

 private:
  void bosluk() {
    while (i_ < d_.size() && (d_[i_].isSpace() || d_[i_] == QLatin1Char(','))) ++i_;
  }

  bool sayi(double& x) {
    bosluk();
    // The number's text runs from here to where the scan stops. A sign is taken only at the front
    // or after an exponent letter, so in "4-4" the minus ends the first number and the text reads
    // as 4 and -4.
    const qsizetype bas = i_;
    if (i_ < d_.size() && (d_[i_] == QLatin1Char('-') || d_[i_] == QLatin1Char('+'))) ++i_;
    bool nokta = false, rakam = false;
    while (i_ < d_.size()) {
      const QChar c = d_[i_];
      if (c.isDigit()) {
        rakam = true;
      } else if (c == QLatin1Char('.') && !nokta) {
        nokta = true;  // a second point starts the next number (".5.5")
      } else {
        break;
      }
      ++i_;
    }
    if (rakam && i_ < d_.size() && (d_[i_] == QLatin1Char('e') || d_[i_] == QLatin1Char('E'))) {
      ++i_;
      if (i_ < d_.size() && (d_[i_] == QLatin1Char('-') || d_[i_] == QLatin1Char('+'))) ++i_;
      while (i_ < d_.size() && d_[i_].isDigit()) ++i_;
    }
    // A sign or a point alone is no number; the position goes back, so that nothing but blanks and
    // commas has been consumed.
    if (!rakam) {
      i_ = bas;
      return false;
    }
    bool tamam = false;
    x = d_.mid(bas, i_ - bas).toDouble(&tamam);
    return tamam;
  }

  // Stops at the first number that cannot be read. x may then be partly filled, so its values
  // count only when the result is true.
  bool sayilar(double* x, int n) {
    for (int k = 0; k < n; ++k)
      if (!sayi(x[k])) return false;
    return true;
  }

  // An arc's flag is one digit, with or without a separator after it.
  bool bayrak(double& x) {
    bosluk();
    // Taking a single character keeps packed flags apart: "011-1" gives the flags 0 and 1 and
    // leaves "1-1" for the end point, where sayi would have read 11.
    if (i_ >= d_.size() || (d_[i_] != QLatin1Char('0') && d_[i_] != QLatin1Char('1'))) return false;
    x = d_[i_++] == QLatin1Char('1') ? 1 : 0;
    return true;
  }

  // An elliptical arc from `p0` to `p1` as cubic curves (the endpoint form of the notation).
  static void yay(QPainterPath& yol, QPointF p0, double rx, double ry, double donme, bool buyuk,
                  bool yon, QPointF p1) {
    // Equal ends draw nothing. The return also keeps payda below from being 0, since x1 and y1
    // cannot both be 0 after it.
    if (p0 == p1) return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0) {
      yol.lineTo(p1);
      return;
    }
    const double fi = donme * std::numbers::pi / 180;
    const double c = std::cos(fi), s = std::sin(fi);
    // Half the chord, turned back by the rotation, puts the ends at (x1,y1) and (-x1,-y1) in a
    // frame whose axes are those of the ellipse. The corner in bina from (4,4) to (5,3) with
    // radius 1 gives (-0.5,0.5).
    const double dx = (p0.x() - p1.x()) / 2, dy = (p0.y() - p1.y()) / 2;
    const double x1 = c * dx + s * dy, y1 = -s * dx + c * dy;
    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    // Above 1 the radii are too short to span the ends, so both grow by the same factor and the
    // ellipse keeps its shape. Radius 1 between points 4 apart gives lambda 4 and radius 2, a half
    // circle.
    if (lambda > 1) {
      rx *= std::sqrt(lambda);
      ry *= std::sqrt(lambda);
    }
    const double pay = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double payda = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Two ellipses pass through both ends; the sign picks the one on which the wanted arc runs.
    // After the radii have grown, pay is 0 in theory but may round to just below it, hence the
    // floor before the root. The bina corner has pay and payda 0.5 and buyuk != yon, so k is 1 and
    // the centre comes out at (5,4).
    const double k = (buyuk != yon ? 1 : -1) * std::sqrt(std::max(0.0, pay / payda));
    const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
    const double cx = c * cx1 - s * cy1 + (p0.x() + p1.x()) / 2;
    const double cy = s * cx1 + c * cy1 + (p0.y() + p1.y()) / 2;
    // Signed angle from the first vector to the second, between -π and π.
    auto aci = [](double ux, double uy, double vx, double vy) {
      return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double t1 = aci(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    double dt = aci((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    // The angle found is the shorter way round; when its sign disagrees with yon, a full turn
    // makes it the other way. As y points down, a growing angle runs clockwise on screen. The bina
    // corner starts at π and sweeps π/2, so it stays as it is.
    if (!yon && dt > 0) dt -= 2 * std::numbers::pi;
    if (yon && dt < 0) dt += 2 * std::numbers::pi;
    // A cubic follows an ellipse closely up to about a quarter turn, so longer arcs are split: a
    // sweep of 200° becomes 3 pieces. The lower bound of 1 keeps the division below valid.
    const int parca =
        std::max(1, static_cast<int>(std::ceil(std::abs(dt) / (std::numbers::pi / 2))));
    const double adim = dt / parca;
    // Length of the control handles as a share of the derivative; about 0.552 for a quarter turn.
    // It takes the sign of adim, so the handles point along the arc on a backward sweep too.
    const double t = 4.0 / 3 * std::tan(adim / 4);
    auto nokta = [&](double a) {
      return QPointF(cx + rx * std::cos(a) * c - ry * std::sin(a) * s,
                     cy + rx * std::cos(a) * s + ry * std::sin(a) * c);
    };
    auto turev = [&](double a) {
      return QPointF(-rx * std::sin(a) * c - ry * std::cos(a) * s,
                     -rx * std::sin(a) * s + ry * std::cos(a) * c);
    };
    // The last piece ends at p1 itself rather than at the computed point, because oku() goes on
    // from exactly there.
    for (int i = 0; i < parca; ++i) {
      const double a1 = t1 + i * adim, a2 = a1 + adim;
      yol.cubicTo(nokta(a1) + t * turev(a1), nokta(a2) - t * turev(a2),
                  i + 1 == parca ? p1 : nokta(a2));
    }
  }

  QStringView d_;
  qsizetype i_ = 0;
};

// The word boundary keeps x from matching inside rx. A missing attribute and one that is not a
// number both give varsayilan: a rect without rx gets 0 and so square corners.
double nitelik(const QString& oge, const char* ad, double varsayilan = 0) {
  const QRegularExpression re(QStringLiteral("\\b%1='([^']*)'").arg(QLatin1String(ad)));
  const auto m = re.match(oge);
  bool tamam = false;
  const double x = m.hasMatch() ? m.captured(1).toDouble(&tamam) : varsayilan;
  return tamam ? x : varsayilan;
}

// Every element of a drawing as one path on the 24 × 24 grid.
QPainterPath cizimYolu(const char* cizim) {
  static const QRegularExpression ogeRe(QStringLiteral("<(path|rect|circle)\\b([^>]*)/>"));
  static const QRegularExpression dRe(QStringLiteral("\\bd='([^']*)'"));
  QPainterPath yol;
  auto it = ogeRe.globalMatch(QString::fromUtf8(cizim));
  while (it.hasNext()) {
    const auto m = it.next();
    const QString tur = m.captured(1);
    const QString oge = m.captured(2);
    if (tur == QLatin1String("path")) {
      const auto d = dRe.match(oge);
      // The captured view points into the match d, which is still alive while oku() runs.
      if (d.hasMatch()) yol.addPath(YolOkuyucu(d.capturedView(1)).oku());
    } else if (tur == QLatin1String("rect")) {
      const QRectF r(nitelik(oge, "x"), nitelik(oge, "y"), nitelik(oge, "width"),
                     nitelik(oge, "height"));
      const double rx = nitelik(oge, "rx");
      if (rx > 0) {
        yol.addRoundedRect(r, rx, rx);
      } else {
        yol.addRect(r);
      }
    } else {
      const double r = nitelik(oge, "r");
      yol.addEllipse(QPointF(nitelik(oge, "cx"), nitelik(oge, "cy")), r, r);
    }
  }
  return yol;
}

}  // namespace

QPixmap cizimResmi(const char* cizim, const QColor& renk, int boyut, qreal oran) {
  if (oran <= 0) oran = qApp ? qApp->devicePixelRatio() : 1.0;
  // At least one pixel, since a null pixmap cannot be painted on. Size 20 at ratio 1.25 gives 25
  // pixels.
  const int piksel = qMax(1, qRound(boyut * oran));
  QPixmap resim(piksel, piksel);
  resim.fill(Qt::transparent);
  if (cizim && *cizim) {
    // The paths are read once per drawing; only the stroke is made per colour and size.
    static QHash<const char*, QPainterPath> yollar;
    // The key is the pointer, not the text behind it: memory reused for another drawing would find
    // the old path.
    auto it = yollar.constFind(cizim);
    if (it == yollar.constEnd()) it = yollar.insert(cizim, cizimYolu(cizim));
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Units are grid units from here on, so the stroke grows with the icon: at 48 pixels the
    // factor is 2 and the 1.9 pen draws 3.8 pixels wide.
    p.scale(piksel / 24.0, piksel / 24.0);
    QPen kalem(renk, 1.9);
    kalem.setCapStyle(Qt::RoundCap);
    kalem.setJoinStyle(Qt::RoundJoin);
    p.setPen(kalem);
    p.setBrush(Qt::NoBrush);
    p.drawPath(*it);
  }
  // Set after painting: a painter opened on a pixmap that already has its ratio scales by it as
  // well, and at 2 the drawing would run past the edges.
  resim.setDevicePixelRatio(oran);
  return resim;
}

QPixmap simgeResmi(const QString& ad, const QColor& renk, int boyut, qreal oran) {
  // Resolved before the key is built, so a call with 0 shares its entry with one that names the
  // same ratio.
  if (oran <= 0) oran = qApp ? qApp->devicePixelRatio() : 1.0;
  const int piksel = qMax(1, qRound(boyut * oran));
  static QHash<QString, QPixmap> onbellek;
  // By size and ratio: 16 at 1.25 and 20 at 1 are the same pixels but not the same picture.
  const QString anahtar = ad + QLatin1Char('|') + renk.name(QColor::HexArgb) + QLatin1Char('|') +
                          QString::number(piksel) + QLatin1Char('|') + QString::number(oran);
  if (auto it = onbellek.constFind(anahtar); it != onbellek.constEnd()) return *it;

  const auto& c = cizimler();
  const auto it = c.constFind(ad);
  // An unknown name gives a transparent pixmap of the full size, which is cached like the others.
  QPixmap resim = cizimResmi(it != c.constEnd() ? *it : "", renk, boyut, oran);
  onbellek.insert(anahtar, resim);
  return resim;
}

QStringList simgeAdlari() {
  QStringList adlar = cizimler().keys();
  // QHash keeps no order of its own; sorting gives callers a stable list.
  adlar.sort();
  return adlar;
}

const char* simgeCizimi(const QString& ad) { return cizimler().value(ad, ""); }

QIcon simge(const QString& ad, const QColor& renk, int boyut) {
  QIcon i;
  i.addPixmap(simgeResmi(ad, renk, boyut), QIcon::Normal);
  return i;
}

QIcon simge(const QString& ad, const QColor& renk, const QColor& pasifRenk, int boyut) {
  QIcon i;
  i.addPixmap(simgeResmi(ad, renk, boyut), QIcon::Normal);
  // Without a pixmap for this mode Qt would derive the disabled look from the normal one.
  i.addPixmap(simgeResmi(ad, pasifRenk, boyut), QIcon::Disabled);
  return i;
}

QLabel* simgeEtiketi(const QString& ad, QRgb Renkler::*rol, int boyut, QWidget* ebeveyn) {
  auto* etiket = new QLabel(ebeveyn);
  etiket->setFixedSize(boyut, boyut);
  QPointer<QLabel> p(etiket);
  // The QPointer turns null when the label is deleted, so a later call does nothing. The callback
  // keeps the role, not a colour, and reads palet() each time it runs.
  paletleBoya(etiket, [p, ad, rol, boyut] {
    if (p) p->setPixmap(simgeResmi(ad, renk(palet().*rol), boyut));
  });
  return etiket;
}

}  // namespace pilta
