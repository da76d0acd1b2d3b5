/*
 * Draws the month as a scrolling grid of persons and days, and turns pointer, wheel and keyboard
 * input into clicks, swaps and focus moves. The grid owns the data, the two scroll offsets, the
 * focused cell and the running drag; the header and body are child widgets that read these at each
 * paint and keep no copy. New data enters through ayarla, which must clamp the focus and lay out
 * the bars before the children repaint. A press in the body becomes a click or, past the drag
 * distance, a drag whose state lives in suruk_ and whose picture is drawn by a separate layer over
 * the window. Results leave through callbacks that carry person and day ids, not row numbers.
 * Screen readers see the same cells through table interfaces that number them row by row.
 */
#include "ekranlar/cizelge/cizelge_sayfasi_izgara.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextLayout>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <map>

#include "bilesenler/vardiya_kutusu.h"
#include "tema.h"
#include "veri/metin_donusumu.h"

namespace pilta {

namespace {

// Shared by the day frames in the header and the chip frames in the body, so that one selected
// warning has one colour in both places.
QColor seciliRengi(const Uyari& u) { return renk(u.ciddi ? palet().hata : palet().uyari); }

// A font kept with its own metrics, so that a text is measured with exactly the font that later
// draws it.
struct YaziOlcusu {
  QFont yazi;
  QFontMetrics olcu;
};

// The chip fonts by size: the grid paints thousands of chips in a handful of sizes.
const YaziOlcusu& yaziOlcusu(double boy) {
  // References into this map are handed out and stay valid, because std::map does not move its
  // nodes on insertion. A container that relocates its elements would leave callers with dangling
  // references. There is no lock, so it belongs to the GUI thread.
  static std::map<int, YaziOlcusu> onbellek;
  // Sizes are keyed in half steps: 11.5 gives key 23, and 12.3 gives 24.6, rounded to 25, which
  // stands for 12.5.
  const int anahtar = static_cast<int>(std::lround(boy * 2));
  auto it = onbellek.find(anahtar);
  if (it == onbellek.end()) {
    // The font is built from the key and not from the size asked for, so that the result does not
    // depend on which of several nearby sizes came first.
    const QFont f = govdeYazisi(anahtar / 2.0, 700);
    it = onbellek.emplace(anahtar, YaziOlcusu{f, QFontMetrics(f)}).first;
  }
  return it->second;
}

}  // namespace

// Returns the text to draw and the size to draw it at. A chip 34 wide leaves 30 for the text, 2 on
// each side, and the room never counts as less than 4. An empty text has no width and comes back
// unchanged.
std::pair<QString, double> kutuYazisi(const QString& metin, double genislik, double yaziBoyu) {
  // A text wider than the chip is drawn smaller, down to 8.5; what still does not fit keeps its
  // first letters (and the "+" of a second shift). An ellipsis alone would say nothing.
  const int yer = std::max(4, static_cast<int>(genislik) - 4);
  double boy = yaziBoyu;
  const YaziOlcusu* o = &yaziOlcusu(boy);
  // Starting from 12 the sizes tried are 12, 11, 10, 9 and 8.5. The lower bound is assigned as
  // exactly 8.5, so the comparison ends the loop.
  while (o->olcu.horizontalAdvance(metin) > yer && boy > 8.5) {
    boy = std::max(8.5, boy - 1);
    o = &yaziOlcusu(boy);
  }
  if (o->olcu.horizontalAdvance(metin) <= yer) return {metin, boy};
  // The plus sign is taken off before shortening and measured again with each try, so "ABCD+"
  // becomes "ABC+" and not "ABCD". One letter stays even if it is still too wide.
  const bool arti = metin.endsWith(QLatin1Char('+'));
  QString govde = arti ? metin.chopped(1) : metin;
  const QString son = arti ? QStringLiteral("+") : QString();
  while (govde.size() > 1 && o->olcu.horizontalAdvance(govde + son) > yer) govde.chop(1);
  return {govde + son, boy};
}

// Draws one chip, for the grid and for the ghost of a drag alike. A given frame colour takes
// precedence over the violation outline: a cell that has both shows the frame of the selected
// warning.
void kutuCiz(QPainter& p, const QRectF& alan, VardiyaTuru tur, const QString& metin, bool ihlal,
             const std::optional<QColor>& cerceve, bool elle, double yaziBoyu) {
  const auto [zemin, yazi] = kutuRenkleri(tur);
  const double k = cerceve ? 2.5 : (ihlal ? 2.0 : 0.0);
  // A pen draws half its width to each side of the path, so the path moves inwards by that half:
  // 1.25 for the 2.5 frame. The outline then stays within the chip's area and does not touch the
  // neighbouring day.
  const QRectF ic = alan.adjusted(k / 2, k / 2, -k / 2, -k / 2);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(k > 0 ? QPen(cerceve ? *cerceve : renk(palet().hata), k) : QPen(Qt::NoPen));
  p.setBrush(renk(zemin));
  p.drawRoundedRect(ic, 7, 7);
  if (!metin.isEmpty()) {
    // The full area is measured, not the inset one, so the text keeps its size when a frame
    // appears or goes.
    const auto [gorunen, boy] = kutuYazisi(metin, alan.width(), yaziBoyu);
    p.setFont(yaziOlcusu(boy).yazi);
    p.setPen(renk(yazi));
    p.drawText(alan, Qt::AlignCenter, gorunen);
  }
  if (elle) {
    // The dot of an assignment made by hand, 1.5 from the top right corner.
    p.setPen(Qt::NoPen);
    p.setBrush(renk(palet().ana));
    const double cap = 4.5;
    p.drawEllipse(QRectF(alan.right() - 1.5 - cap, alan.top() + 1.5, cap, cap));
  }
  // Gives the caller its pen, brush, font, clip and render hints back as they were before the
  // chip.
  p.restore();
}

// The corner mark of a staff request: a small triangle in the top left corner, filled in the
// brand colour when the month honours the request, an outlined warning-coloured one when not.
static void istekIsaretiCiz(QPainter& p, const QRectF& alan, bool karsilanmadi) {
  // Length of the two legs along the top and left edges. With the 1.5 inset the corners lie at
  // (1.5, 1.5), (9.5, 1.5) and (1.5, 9.5) from the chip's corner.
  const double k = 8;
  QPolygonF ucgen;
  ucgen << alan.topLeft() + QPointF(1.5, 1.5) << alan.topLeft() + QPointF(1.5 + k, 1.5)
        << alan.topLeft() + QPointF(1.5, 1.5 + k);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  if (karsilanmadi) {
    // The outline has the surface colour, which sets the mark apart from a chip of a similar tone.
    p.setPen(QPen(renk(palet().yuzey), 1));
    p.setBrush(renk(palet().uyari));
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(renk(palet().ana));
  }
  p.drawPolygon(ucgen);
  p.restore();
}

// Places the ghost 14 right of and below the pointer, and moves it to the other side where it
// would leave the area. All values are in the coordinates of the layer that paints it.
QPoint golgeYerlesimi(QPoint imlec, QSize alan, QSize golge) {
  const int W = alan.width(), H = alan.height(), w = golge.width(), h = golge.height();
  // The test uses 380, the widest the label can get, instead of the present width, so the ghost
  // does not jump sides as its label changes. In an area 1000 wide, a pointer at 500 needs 894 and
  // gets x 514; at 700 it would need 1094, so a ghost 36 wide goes to 650.
  int x = imlec.x() + 14 + 380 > W ? imlec.x() - 14 - w : imlec.x() + 14;
  int y = imlec.y() + 14;
  if (y + h > H - 8) y = imlec.y() - 14 - h;
  // The inner max keeps the upper bound from falling below 4 when the ghost is larger than the
  // area; std::clamp is undefined for reversed bounds.
  x = std::clamp(x, 4, std::max(4, W - w - 4));
  y = std::clamp(y, 4, std::max(4, H - h - 4));
  return {x, y};
}

// Gives the scroll distance in pixels for one step of the edge timer, or a null point where
// nothing should scroll. The position is relative to the body and may lie up to 80 outside it, so
// that dragging past an edge goes on scrolling.
QPoint kenarHizi(QPointF imlec, QSize govde) {
  const double x = imlec.x(), y = imlec.y();
  const double Wb = govde.width(), Hb = govde.height();
  // The speed grows with the depth in the edge zone: 6 at its inner border, 28 × 0.45 + 6 = 18.6,
  // so 19, at the body's edge, and no more than 40 further out.
  auto hiz = [](double fark) {
    return static_cast<int>(std::round(std::clamp(fark * 0.45 + 6, 6.0, 40.0)));
  };
  int dx = 0, dy = 0;
  // Vertical scrolling needs the pointer over the day side; the name column does not trigger it.
  // In a very low body where both zones overlap, the upper one wins because it is tested first.
  if (x >= CizelgeIzgarasi::adGenisligi && x <= Wb) {
    if (y > -80 && y < 28)
      dy = -hiz(28 - y);
    else if (y > Hb - 28 && y < Hb + 80)
      dy = hiz(y - (Hb - 28));
  }
  // The left zone runs from x 152 to 208 and is not measured from the body's left edge, since the
  // names stand there and do not scroll. Near a corner dx and dy can both be set, which scrolls
  // diagonally.
  if (y >= 0 && y <= Hb) {
    if (x > Wb - 28 && x < Wb + 80)
      dx = hiz(x - (Wb - 28));
    else if (x >= 152 && x < 208)
      dx = -hiz(208 - x);
  }
  return {dx, dy};
}

// ---------------------------------------------------------------------------------------------
// The header row: the corner cell (a child widget), the day headers and the summary captions.

class IzgaraBasligi : public QWidget {
 public:
  // Keeps just the pointer to the grid, so a change of data or offset needs no more than an
  // update() to show here.
  explicit IzgaraBasligi(CizelgeIzgarasi* izgara) : QWidget(izgara), izgara_(izgara) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    const auto& v = izgara_->veri_;
    if (!v.hesap) return;
    const Renkler& r = palet();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int dw = v.gunGenisligi, ox = izgara_->ofsetX();
    // Day headers scrolled to the left would otherwise be painted across the corner that belongs
    // to the name column.
    p.setClipRect(
        QRect(CizelgeIzgarasi::adGenisligi, 0, width() - CizelgeIzgarasi::adGenisligi, height()));
    const QFont sayiYazisi = govdeYazisi(12.5, 700), gunYazisi = govdeYazisi(10),
                ozetYazisi = govdeYazisi(11.5, 600);
    const std::string bugun = tarihYaz(v.bugun);
    // A warning that names days but no cells is shown by framing the day headers. One with cells
    // is framed on the chips in the body instead.
    const bool gunCercevesi = v.secili && v.secili->hucreler.empty();
    const int D = v.hesap->gunSayisi();
    // Paints only columns that can be in view. With days 38 wide and an offset of 100, the first
    // is 100 / 38 = 2, which is partly visible. For a month without days the last index is -1 and
    // the loop does not run.
    const int ilk = std::max(0, ox / dw), son = std::min(D - 1, (ox + width()) / dw);
    for (int g = ilk; g <= son; ++g) {
      const GunBilgisi& gb = v.hesap->gunler[static_cast<std::size_t>(g)];
      const QRect alan(CizelgeIzgarasi::adGenisligi + g * dw - ox, 0, dw, height());
      if (auto z = gunZemini(gb)) p.fillRect(alan, *z);
      const QRectF disk(alan.center().x() - 11 + 0.5, 4, 22, 22);
      QColor sayiRengi = renk(r.yazi);
      // Today is tested before the holiday, so on a holiday that is today the number keeps the
      // colour that reads on the filled disc.
      if (gb.yazi == bugun) {
        p.setPen(Qt::NoPen);
        p.setBrush(renk(r.ana));
        p.drawEllipse(disk);
        sayiRengi = renk(r.anaUstu);
      } else if (gb.tatil) {
        sayiRengi = renk(r.vurgu);
      }
      p.setFont(sayiYazisi);
      p.setPen(sayiRengi);
      p.drawText(disk, Qt::AlignCenter, QString::number(gb.tarih.gun));
      p.setFont(gunYazisi);
      p.setPen(renk(r.silikYazi));
      p.drawText(QRect(alan.x(), 27, dw, 16), Qt::AlignCenter,
                 QString::fromUtf8(kisaGunAdlari[static_cast<std::size_t>(gb.tarih.haftaGunu())]));
      if (gunCercevesi && std::find(v.secili->gunler.begin(), v.secili->gunler.end(), gb.yazi) !=
                              v.secili->gunler.end()) {
        p.setPen(QPen(seciliRengi(*v.secili), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(alan).adjusted(1, 1, -1, -1), 6, 6);
      }
    }
    static const char* ozetler[] = {"Saat", "Gece", "H.sonu"};
    p.setFont(ozetYazisi);
    p.setPen(renk(r.silikYazi));
    // The captions follow the last day and scroll with it: 30 days of 38 put the first one 1140
    // after the name column. The body uses the same formula for the values, so the two must change
    // together.
    for (int i = 0; i < 3; ++i)
      p.drawText(
          QRect(CizelgeIzgarasi::adGenisligi + D * dw + i * CizelgeIzgarasi::ozetGenisligi - ox, 0,
                CizelgeIzgarasi::ozetGenisligi, height()),
          Qt::AlignCenter, QString::fromUtf8(ozetler[i]));
  }

  // Passes the event straight to the grid, so the wheel scrolls the month over the header as it
  // does over the body.
  void wheelEvent(QWheelEvent* olay) override { izgara_->wheelEvent(olay); }

  // Answers tooltip requests itself and reports them as handled even without a text, in which case
  // a tooltip still showing is taken away.
  bool event(QEvent* olay) override {
    if (olay->type() == QEvent::ToolTip) {
      auto* yardim = static_cast<QHelpEvent*>(olay);
      const QString metin = ipucu(yardim->pos());
      if (metin.isEmpty())
        QToolTip::hideText();
      else
        QToolTip::showText(yardim->globalPos(), metin, this);
      return true;
    }
    return QWidget::event(olay);
  }

 private:
  // Reverses the geometry of paintEvent: the offset is added back to get a position in the
  // scrolled content, which is then divided into days and, after them, summary columns.
  QString ipucu(QPoint konum) const {
    const auto& v = izgara_->veri_;
    if (!v.hesap || konum.x() < CizelgeIzgarasi::adGenisligi) return {};
    const int x = konum.x() - CizelgeIzgarasi::adGenisligi + izgara_->ofsetX();
    const int D = v.hesap->gunSayisi();
    // With 30 days of 38, x 1139 is still day index 29, while 1140 gives 30 and goes on to the
    // first summary caption.
    const int g = x / v.gunGenisligi;
    if (g < D) {
      const GunBilgisi& gb = v.hesap->gunler[static_cast<std::size_t>(g)];
      // A day that is no holiday has no tooltip.
      return gb.tatil ? q(tatilEtiketi(*gb.tatil)) : QString();
    }
    const int i = (x - D * v.gunGenisligi) / CizelgeIzgarasi::ozetGenisligi;
    switch (i) {
      case 0:
        return QStringLiteral("Bu ayki çalışma saati (molalar düşülmüş)");
      case 1:
        return QStringLiteral("Gece vardiyası sayısı");
      case 2:
        return QStringLiteral("Cumartesi ve pazar görevleri");
      default:
        return {};
    }
  }

  CizelgeIzgarasi* izgara_;
};

// Declared ahead because the body's constructor calls it, while its definition needs the complete
// body and accessibility classes further down.
void erisimFabrikasiniKur();

// ---------------------------------------------------------------------------------------------
// The body: name column, day cells and summaries of the visible rows only.

class IzgaraGovdesi : public QWidget {
 public:
  explicit IzgaraGovdesi(CizelgeIzgarasi* izgara) : QWidget(izgara), izgara_(izgara) {
    setObjectName(QStringLiteral("cizelge-govde"));
    // Without tracking, Qt sends move events only while a button is down, and the hover tooltips
    // and the cursor shape depend on moves without one.
    setMouseTracking(true);
    // The grid takes the focus when clicked, by Tab, and after long actions (see the page), so
    // that the window's undo and redo keys act on the month rather than on a text field.
    setFocusPolicy(Qt::StrongFocus);
    // Done before the body can be asked for its accessible interface; otherwise Qt would answer
    // with a plain widget that has no table.
    erisimFabrikasiniKur();
    // Fires once per place: mouseMoveEvent starts it again when the pointer reaches another one.
    ipucuZamanlayici_.setSingleShot(true);
    ipucuZamanlayici_.setInterval(450);
    connect(&ipucuZamanlayici_, &QTimer::timeout, this, [this] { ipucuGoster(); });
  }

 protected:
  // Paints the rows that meet the exposed rectangle. In each row the days and summaries come first
  // under a clip, then the name cell and the dividing line; the keyboard's ring goes on top at the
  // end.
  void paintEvent(QPaintEvent* olay) override {
    const auto& v = izgara_->veri_;
    if (!v.hesap) return;
    const AyHesabi& h = *v.hesap;
    const Renkler& r = palet();
    QPainter p(this);
    const int dw = v.gunGenisligi, ox = izgara_->ofsetX(), oy = izgara_->ofsetY();
    // R counts the open-slot row and K does not, so the row with index K, when there is one, is
    // the open-slot row.
    const int R = izgara_->satirSayisi(), K = static_cast<int>(v.satirlar.size()),
              D = h.gunSayisi();
    const int ad = CizelgeIzgarasi::adGenisligi, sy = CizelgeIzgarasi::satirYuksekligi;
    const QRect boya = olay->rect();
    // The offset turns body positions into content rows. A row that is partly exposed is painted
    // whole.
    const int ilkSatir = std::max(0, (boya.top() + oy) / sy);
    const int sonSatir = std::min(R - 1, (boya.bottom() + oy) / sy);
    const int ilkGun = std::max(0, ox / dw), sonGun = std::min(D - 1, (ox + width() - ad) / dw);
    const QFont adYazisi = govdeYazisi(13.5, 500), ozetYazisi = govdeYazisi(13, 600);
    const QFontMetrics adOlcu(adYazisi);
    const Uyari* secili = v.secili ? &*v.secili : nullptr;
    const std::optional<QColor> seciliRenk =
        secili ? std::optional<QColor>(seciliRengi(*secili)) : std::nullopt;
    const QColor cizgi = saydam(r.cizgi, 0.7);
    // The tints depend on the day alone, so they are worked out once per paint and not again for
    // each person.
    std::vector<std::optional<QColor>> zeminler(static_cast<std::size_t>(D));
    for (int g = 0; g < D; ++g)
      zeminler[static_cast<std::size_t>(g)] = gunZemini(h.gunler[static_cast<std::size_t>(g)]);
    const QRect gunAlani(ad, 0, width() - ad, height());

    for (int s = ilkSatir; s <= sonSatir; ++s) {
      const int y = s * sy - oy;
      const bool bosSatir = s >= K;
      // Only days nobody planned: no problem to show, a quiet row that says what to do.
      const bool yalnizPlanlanmamis = bosSatir && !h.bosYerVar();
      if (bosSatir)
        p.fillRect(QRect(0, y, width(), sy),
                   yalnizPlanlanmamis ? renk(r.soluk) : saydam(r.hataZemini, 0.5));
      // Day cells and summaries, clipped to the scrolled area.
      p.save();
      // Half-scrolled chips end at the name column's edge instead of running into the names.
      p.setClipRect(gunAlani);
      if (!bosSatir) {
        // satirlar holds indices into h.kisiler. After a search, row 0 may well be person 7, so a
        // row number must not be used to index the month's data directly.
        const int kisi = v.satirlar[static_cast<std::size_t>(s)];
        for (int g = ilkGun; g <= sonGun; ++g) {
          const QRect hucre(ad + g * dw - ox, y, dw, sy);
          if (const auto& z = zeminler[static_cast<std::size_t>(g)]) p.fillRect(hucre, *z);
          const HucreIcerigi ic = hucreIcerigi(h, kisi, g, v.noktaModu, secili);
          // The frame colour is passed only for cells of the selected warning; the others leave
          // the choice to the violation outline.
          kutuCiz(p, QRectF(hucre.x() + 2, y + 3, dw - 4, 28), ic.tur, ic.metin, ic.ihlal,
                  ic.secili ? seciliRenk : std::nullopt, ic.elle);
          if (ic.istek) istekIsaretiCiz(p, QRectF(hucre.x() + 2, y + 3, dw - 4, 28), ic.istek == 2);
        }
        const Personel& kp = h.kisiler[static_cast<std::size_t>(kisi)];
        // A person without a summary entry, as in a month without a schedule, gets dashes, which
        // keeps "not known" apart from a real 0.
        auto oz = h.ozet.find(kp.id);
        const QString degerler[3] = {
            oz == h.ozet.end() ? QStringLiteral("–") : q(saatKisa(oz->second.dakika)),
            oz == h.ozet.end() ? QStringLiteral("–") : QString::number(oz->second.gece),
            oz == h.ozet.end() ? QStringLiteral("–") : QString::number(oz->second.haftaSonu)};
        p.setFont(ozetYazisi);
        p.setPen(renk(r.yazi));
        for (int i = 0; i < 3; ++i)
          p.drawText(QRect(ad + D * dw + i * CizelgeIzgarasi::ozetGenisligi - ox, y,
                           CizelgeIzgarasi::ozetGenisligi, sy),
                     Qt::AlignCenter, degerler[i]);
      } else {
        p.setRenderHint(QPainter::Antialiasing);
        // Same rule as in the header: the discs get a ring only when the selected warning has no
        // cells of its own.
        const bool gunHalkasi = secili && secili->hucreler.empty();
        const QFont sayiYazisi = govdeYazisi(11.5, 700);
        p.setFont(sayiYazisi);
        for (int g = ilkGun; g <= sonGun; ++g) {
          const int eksik = h.eksikToplami(g);
          // Missing places come first: a day that has some shows their number, and the quiet ring
          // is for days whose only open places were never planned.
          if (eksik <= 0 && h.planlanmamis(g) > 0) {
            // Nobody planned this day: a quiet ring, no count of problems.
            const QRectF disk(ad + g * dw - ox + dw / 2.0 - 10, y + 7, 20, 20);
            QPen kalem(renk(r.silikYazi), 1.4, Qt::DashLine);
            p.setPen(kalem);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(disk);
            p.setPen(renk(r.silikYazi));
            p.drawText(disk, Qt::AlignCenter, QStringLiteral("–"));
            continue;
          }
          if (eksik <= 0) continue;
          const QRectF disk(ad + g * dw - ox + dw / 2.0 - 11, y + 6, 22, 22);
          // The conditional yields a temporary vector in either case; binding it to the const
          // reference keeps it alive until the disc is drawn.
          const auto& gunler = secili ? secili->gunler : std::vector<std::string>{};
          const bool halka =
              gunHalkasi && std::find(gunler.begin(), gunler.end(),
                                      h.gunler[static_cast<std::size_t>(g)].yazi) != gunler.end();
          p.setPen(halka ? QPen(renk(r.yazi), 2) : QPen(Qt::NoPen));
          p.setBrush(renk(r.hata));
          p.drawEllipse(disk);
          p.setPen(r.koyu ? renk(r.hataZemini) : QColor(Qt::white));
          p.drawText(disk, Qt::AlignCenter, QString::number(eksik));
        }
        // The hint takes the room after the last unplanned day. If day indices 0 to 3 are
        // unplanned, son is 3 and the text begins 10 into column 4.
        if (yalnizPlanlanmamis) {
          int son = -1;
          // Runs over the whole month and not just the visible days, so the text keeps its place
          // in the row and scrolls along with it.
          for (int g = 0; g < h.gunSayisi(); ++g)
            if (h.planlanmamis(g) > 0) son = g;
          const int x = ad + (son + 1) * dw - ox + 10;
          p.setFont(govdeYazisi(12.5, 400));
          p.setPen(renk(r.ikinciYazi));
          p.drawText(
              QRect(x, y, std::max(0, ad + h.gunSayisi() * dw - ox - x), sy),
              Qt::AlignVCenter | Qt::AlignLeft,
              QStringLiteral(
                  "Bu günleri Pilta planlamadı, sorun sayılmaz. Elle doldurmak için halkaya tıklayın ya da kişinin kutusuna tıklayıp vardiya seçin."));
        }
      }
      // Takes the day clip off again; the name cell lies outside it and would not appear.
      p.restore();
      // The name cell stays in place while the days scroll.
      p.fillRect(QRect(0, y, ad, sy), bosSatir ? QColor(Qt::transparent) : renk(r.yuzey));
      // The name cell of this row was filled with transparent, so the tint laid over the full
      // width above stays visible behind the caption.
      if (bosSatir) {
        p.setFont(govdeYazisi(13, 700));
        p.setPen(renk(yalnizPlanlanmamis ? r.ikinciYazi : r.hata));
        p.drawText(QRect(14, y, ad - 20, sy), Qt::AlignVCenter | Qt::AlignLeft,
                   yalnizPlanlanmamis ? QStringLiteral("Planlanmamış gün")
                                      : QStringLiteral("Boş kalan yer"));
      } else {
        const Personel& kp =
            h.kisiler[static_cast<std::size_t>(v.satirlar[static_cast<std::size_t>(s)])];
        const auto notu = kp.ayrilisNotu(h.ay);
        p.setFont(adYazisi);
        // The name turns grey only for the note "ayrıldı"; with any other note it keeps the normal
        // text colour.
        p.setPen(renk(notu && *notu == "ayrıldı" ? r.silikYazi : r.yazi));
        p.drawText(QRect(14, y, ad - 20, sy), Qt::AlignVCenter | Qt::AlignLeft,
                   adOlcu.elidedText(kisiAdiYazisi(kp, h.ay), Qt::ElideRight, ad - 20));
      }
      p.fillRect(QRect(0, y + sy - 1, width(), 1), cizgi);
    }
    // The keyboard's cell, while the grid has the focus: a thick ring with a thin outline in the
    // surface colour, so that it stands out on any chip.
    if (hasFocus()) {
      // The rectangle is empty when the focus lies outside the present rows or days, and then no
      // ring is drawn.
      const QRect a = izgara_->hucreAlani(izgara_->odakSatir_, izgara_->odakGun_);
      if (!a.isEmpty()) {
        p.save();
        p.setClipRect(gunAlani);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        const QRectF halka = QRectF(a).adjusted(1.5, 1.5, -1.5, -1.5);
        // Both strokes follow the same path: 5 wide in the surface colour, then 3 wide in the
        // brand colour, which leaves an edge of 1 on either side.
        p.setPen(QPen(renk(r.yuzey), 5));
        p.drawRoundedRect(halka, 8, 8);
        p.setPen(QPen(renk(r.ana), 3));
        p.drawRoundedRect(halka, 8, 8);
        p.restore();
      }
    }
  }

  void keyPressEvent(QKeyEvent* olay) override {
    // Keys the grid does not use go to the base class, which ignores them, so that they travel on
    // to the parent widgets.
    if (!izgara_->tusIsle(olay)) QWidget::keyPressEvent(olay);
  }

  void focusInEvent(QFocusEvent* olay) override {
    QWidget::focusInEvent(olay);
    // Coming in by Tab the focused cell may be scrolled out of view, so it is brought in. For
    // other reasons the offsets stay, and a click does not shift the cells under the pointer.
    if (olay->reason() == Qt::TabFocusReason || olay->reason() == Qt::BacktabFocusReason)
      izgara_->odagiGorunurYap();
    update();
    izgara_->odakBildir();
  }

  void focusOutEvent(QFocusEvent* olay) override {
    QWidget::focusOutEvent(olay);
    // Removes the ring, which is painted only while the body has the focus.
    update();
  }

  // Only records the press. Whether it is a click or a drag is decided by the moves and the
  // release that follow.
  void mousePressEvent(QMouseEvent* olay) override {
    if (olay->button() != Qt::LeftButton) return;
    ipucuZamanlayici_.stop();
    QToolTip::hideText();
    basilan_ = olay->globalPosition().toPoint();
    // Stays empty for a press on the names, the summaries or the open-slot row. basili_ is set all
    // the same, because a click on an open-slot disc needs it too.
    basiliHucre_ = izgara_->kutuBul(basilan_);
    basili_ = true;
    // The keyboard goes on from the cell clicked.
    const QPoint yer = olay->position().toPoint();
    const auto& v = izgara_->veri_;
    if (v.hesap && yer.x() >= CizelgeIzgarasi::adGenisligi) {
      const int s = izgara_->satirAl(yer.y());
      const int g = (yer.x() - CizelgeIzgarasi::adGenisligi + izgara_->ofsetX()) / v.gunGenisligi;
      if (s >= 0 && s < izgara_->satirSayisi() && g >= 0 && g < v.hesap->gunSayisi()) {
        // Written directly and not through odakAyarla, which would also scroll a half-visible cell
        // into view and so move it while the button is held.
        izgara_->odakSatir_ = s;
        izgara_->odakGun_ = g;
        update();
      }
    }
  }

  // Three cases in order: a running drag takes every move, a held button may start one, and a free
  // pointer drives the tooltip and the cursor.
  void mouseMoveEvent(QMouseEvent* olay) override {
    const QPoint global = olay->globalPosition().toPoint();
    if (izgara_->suruk_) {
      izgara_->surukGuncelle(global);
      return;
    }
    if (basili_ && (olay->buttons() & Qt::LeftButton)) {
      // A drag needs a pressed person cell, a distance beyond the system's threshold, and a cell
      // that holds a shift. Until then the press can still end as a click.
      if (basiliHucre_ &&
          (global - basilan_).manhattanLength() >= QApplication::startDragDistance() &&
          izgara_->surukBaslayabilir(*basiliHucre_)) {
        // Begins at the place of the press and is then brought to the present position, so the
        // source is the cell pressed, even after a quick jump of the pointer.
        izgara_->surukBasla(*basiliHucre_, basilan_);
        // From here on the release belongs to the drag, even when Escape ends it early.
        basiliHucre_.reset();
        basili_ = false;
        izgara_->surukGuncelle(global);
      }
      // While the button is down no tooltip is prepared and the cursor keeps its shape.
      return;
    }
    // Hover: the tooltip of the cell under the pointer after a short rest.
    const QPoint yer = olay->position().toPoint();
    const auto anahtar = ipucuAnahtari(yer);
    // The hand marks places that react to a click: person cells, and days of the open-slot row
    // with open places. Names have a tooltip but get the arrow.
    setCursor(anahtar.isEmpty() || anahtar.startsWith(QLatin1String("ad|"))
                  ? Qt::ArrowCursor
                  : Qt::PointingHandCursor);
    // Moving inside the same cell neither restarts the timer nor hides a tooltip; the wait counts
    // from entering the cell. The position is still updated, so the text appears where the pointer
    // is by then.
    if (anahtar != ipucuAnahtari_) {
      ipucuAnahtari_ = anahtar;
      QToolTip::hideText();
      if (!anahtar.isEmpty())
        ipucuZamanlayici_.start();
      else
        ipucuZamanlayici_.stop();
    }
    ipucuYeri_ = yer;
  }

  // Ends a drag if one runs; otherwise it decides whether the press was a click on a person cell
  // or on an open-slot disc.
  void mouseReleaseEvent(QMouseEvent* olay) override {
    if (olay->button() != Qt::LeftButton) return;
    const QPoint global = olay->globalPosition().toPoint();
    // Remembered before it is cleared: a release whose press was elsewhere, or whose drag was
    // ended by Escape, must do nothing.
    const bool basiliydi = basili_;
    basili_ = false;
    if (izgara_->suruk_) {
      izgara_->surukBitir(global);
      return;
    }
    if (!basiliydi) return;
    const auto hucre = izgara_->kutuBul(global);
    // It is a click only if the button goes up over the cell where it went down. While the grid is
    // busy the click is dropped without reaching the callback.
    if (hucre && basiliHucre_ && *hucre == *basiliHucre_) {
      if (!izgara_->mesgul_ && izgara_->hucreTiklandi)
        izgara_->hucreTiklandi(hucre->kisi, hucre->gun, global);
      return;
    }
    // A click on the open-slot row's disc opens the day's open places.
    const QPoint yer = mapFromGlobal(global);
    const auto& v = izgara_->veri_;
    if (!v.hesap || !v.bosSatir || yer.x() < CizelgeIzgarasi::adGenisligi) return;
    const int s = izgara_->satirAl(yer.y());
    // The open-slot row comes right after the persons, so its index equals their number.
    if (s != static_cast<int>(v.satirlar.size())) return;
    const int g = (yer.x() - CizelgeIzgarasi::adGenisligi + izgara_->ofsetX()) / v.gunGenisligi;
    // The summary columns lie beyond the last day and are left out by the upper bound.
    if (g >= 0 && g < v.hesap->gunSayisi() &&
        (v.hesap->eksikToplami(g) > 0 || v.hesap->planlanmamis(g) > 0) && izgara_->bosYerTiklandi)
      izgara_->bosYerTiklandi(v.hesap->gunler[static_cast<std::size_t>(g)].yazi);
  }

  // The wheel belongs to the grid (handed on explicitly: Qt passes only the system's own wheel
  // events up to the parent).
  void wheelEvent(QWheelEvent* olay) override { izgara_->wheelEvent(olay); }

  void leaveEvent(QEvent*) override {
    ipucuZamanlayici_.stop();
    // With the key forgotten, coming back to the same cell counts as a new place and starts the
    // wait again.
    ipucuAnahtari_.clear();
  }

  bool event(QEvent* olay) override {
    // Tooltips come from our own timer (450 ms), not from the style's longer delay.
    if (olay->type() == QEvent::ToolTip) return true;
    return QWidget::event(olay);
  }

 public:
  // "hucre|row|day", "bos|day", "ad|row" or empty for the place under a body position.
  QString ipucuAnahtari(QPoint yer) const {
    const auto& v = izgara_->veri_;
    if (!v.hesap) return {};
    const int s = izgara_->satirAl(yer.y());
    const int K = static_cast<int>(v.satirlar.size());
    if (s < 0 || s >= izgara_->satirSayisi()) return {};
    if (yer.x() < CizelgeIzgarasi::adGenisligi)
      return s < K ? QStringLiteral("ad|%1").arg(s) : QString();
    const int g = (yer.x() - CizelgeIzgarasi::adGenisligi + izgara_->ofsetX()) / v.gunGenisligi;
    if (g >= v.hesap->gunSayisi()) return {};
    if (s < K) return QStringLiteral("hucre|%1|%2").arg(s).arg(g);
    return v.hesap->eksikToplami(g) > 0 || v.hesap->planlanmamis(g) > 0
               ? QStringLiteral("bos|%1").arg(g)
               : QString();
  }

  // Builds the tooltip from a key at the time it is shown. For "hucre|2|5" the parts are the row
  // 2, which satirlar turns into a person, and the day index 5.
  QString ipucuMetni(const QString& anahtar) const {
    const auto& v = izgara_->veri_;
    const QStringList p = anahtar.split(QLatin1Char('|'));
    // An empty key splits into a single empty part and ends here.
    if (!v.hesap || p.size() < 2) return {};
    const AyHesabi& h = *v.hesap;
    // The key was taken when the pointer stopped; the rows may have changed since (a search typed,
    // an undo that removed a person), so every index is checked against the data of now.
    const auto satirVar = [&](int s) {
      return s >= 0 && static_cast<std::size_t>(s) < v.satirlar.size();
    };
    const auto gunVar = [&](int g) {
      return g >= 0 && static_cast<std::size_t>(g) < h.gunler.size();
    };
    // All indices are checked in one place, so the branches below can use them without further
    // tests.
    if ((p[0] == QLatin1String("hucre") &&
         (p.size() < 3 || !satirVar(p[1].toInt()) || !gunVar(p[2].toInt()))) ||
        (p[0] == QLatin1String("ad") && !satirVar(p[1].toInt())) ||
        (p[0] == QLatin1String("bos") &&
         (p[1].toInt() < 0 || static_cast<std::size_t>(p[1].toInt()) >= h.eksikler.size())))
      return {};
    if (p[0] == QLatin1String("hucre"))
      return hucreIpucu(h, v.satirlar[static_cast<std::size_t>(p[1].toInt())], p[2].toInt());
    if (p[0] == QLatin1String("ad"))
      return kisiBilgisi(
          *h.isletme,
          h.kisiler[static_cast<std::size_t>(v.satirlar[static_cast<std::size_t>(p[1].toInt())])]);
    if (p[0] == QLatin1String("bos") && h.planlanmamis(p[1].toInt()) > 0)
      return planlanmamisIpucu(h, p[1].toInt());
    if (p[0] == QLatin1String("bos")) {
      QStringList satirlar;
      // One line for each post and shift that is short, such as "Kapı · Gece: 2 kişi". An id the
      // business does not know leaves its name blank but keeps the count.
      for (const GunEksigi& e : h.eksikler[static_cast<std::size_t>(p[1].toInt())]) {
        const Nokta* n = h.isletme->nokta(e.nokta);
        const Vardiya* vr = h.isletme->vardiya(e.vardiya);
        satirlar << (n ? q(n->ad) : QString()) + QStringLiteral(" · ") +
                        (vr ? q(vr->ad) : QString()) + QStringLiteral(": ") +
                        QString::number(e.eksik) + QStringLiteral(" kişi");
      }
      satirlar << QStringLiteral("Tıklayın: kimi yazabileceğinizi görün");
      return satirlar.join(QLatin1Char('\n'));
    }
    return {};
  }

 private:
  void ipucuGoster() {
    // The timer may fire after the pointer has left or a drag has begun; neither should bring up a
    // tooltip.
    if (ipucuAnahtari_.isEmpty() || izgara_->suruk_) return;
    const QString metin = ipucuMetni(ipucuAnahtari_);
    if (!metin.isEmpty()) QToolTip::showText(mapToGlobal(ipucuYeri_), metin, this);
  }

  CizelgeIzgarasi* izgara_;
  QTimer ipucuZamanlayici_;
  // The place last hovered, in the form ipucuAnahtari returns.
  QString ipucuAnahtari_;
  QPoint ipucuYeri_;
  // In screen coordinates, as are the later positions it is compared with, so the distance holds
  // whatever widget they are relative to.
  QPoint basilan_;
  // The person cell under the last press; emptied when a drag takes over, so that the release is
  // not also taken for a click.
  std::optional<TakasHucresi> basiliHucre_;
  // True from a left press until its release, or until the press turns into a drag.
  bool basili_ = false;
};

// ---------------------------------------------------------------------------------------------
// What assistive technology sees of the body: a table whose rows are the grid's rows and whose
// columns are the days. The cells have no widget of their own; they are made when asked for and
// kept (by row and day) for as long as the body lives, reading the grid of the moment each time.

class IzgaraHucreErisimi;

class IzgaraErisimi : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  IzgaraErisimi(QWidget* govde, CizelgeIzgarasi* izgara)
      : QAccessibleWidget(govde, QAccessible::Table), izgara_(izgara) {}
  // The cells were registered with Qt under ids and belong to no widget, so nothing else would
  // remove them together with the table.
  ~IzgaraErisimi() override {
    for (const auto& [yer, id] : hucreler_) QAccessible::deleteAccessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType tur) override {
    // The cast must name the table base: with two base classes its address differs from that of
    // the object, and Qt casts the returned void pointer back without adjusting it.
    if (tur == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(tur);
  }

  // Gives the month as the table's name, read off its first day, as in "Mart 2026 çizelgesi".
  // Other texts, and a grid without days, are left to the widget's own answer.
  QString text(QAccessible::Text tur) const override {
    if (tur != QAccessible::Name || !izgara_ || !izgara_->veri().hesap ||
        izgara_->veri().hesap->gunler.empty())
      return QAccessibleWidget::text(tur);
    const Tarih& t = izgara_->veri().hesap->gunler.front().tarih;
    return q(ayAdlari[static_cast<std::size_t>(t.ay - 1)]) + QLatin1Char(' ') +
           QString::number(t.yil) + QStringLiteral(" çizelgesi");
  }

  // Cells are numbered row by row over the days: with 30 days, child 65 is row 2, day index 5.
  // child, indexOfChild and odakBildir must agree on this. The names, headers and summaries are
  // not children.
  int childCount() const override { return rowCount() * columnCount(); }
  QAccessibleInterface* child(int i) const override {
    const int D = columnCount();
    // Zero days must be caught before the division below.
    if (i < 0 || D == 0 || i >= childCount()) return nullptr;
    return cellAt(i / D, i % D);
  }
  int indexOfChild(const QAccessibleInterface* cocuk) const override;
  // Finds the cell at a screen position. Over the summary columns, or below the last row, the
  // computed indices are out of range and cellAt gives null.
  QAccessibleInterface* childAt(int x, int y) const override {
    if (!izgara_) return nullptr;
    const QPoint yer = widget()->mapFromGlobal(QPoint(x, y));
    if (yer.x() < CizelgeIzgarasi::adGenisligi || !widget()->rect().contains(yer)) return nullptr;
    return cellAt(izgara_->satirAl(yer.y()),
                  (yer.x() - CizelgeIzgarasi::adGenisligi + izgara_->ofsetX()) /
                      izgara_->veri().gunGenisligi);
  }
  // Has an answer only while the body has the keyboard focus; the grid keeps its focused cell at
  // other times too.
  QAccessibleInterface* focusChild() const override {
    if (!izgara_ || !widget()->hasFocus()) return nullptr;
    return cellAt(izgara_->odakSatiri(), izgara_->odakGunu());
  }

  // The table.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int satir, int gun) const override;
  QString columnDescription(int gun) const override {
    return izgara_ ? izgara_->gunMetni(gun) : QString();
  }
  QString rowDescription(int satir) const override {
    return izgara_ ? izgara_->satirMetni(satir) : QString();
  }
  // Becomes 0 when the grid is gone or has no month, which makes all cell lookups fail early.
  int columnCount() const override {
    return izgara_ && izgara_->veri().hesap ? izgara_->veri().hesap->gunSayisi() : 0;
  }
  int rowCount() const override {
    return izgara_ && izgara_->veri().hesap ? izgara_->satirSayisi() : 0;
  }
  // The keyboard's cell counts as the selected one.
  int selectedCellCount() const override { return rowCount() > 0 && columnCount() > 0 ? 1 : 0; }
  QList<QAccessibleInterface*> selectedCells() const override {
    if (selectedCellCount() == 0) return {};
    return {cellAt(izgara_->odakSatiri(), izgara_->odakGunu())};
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  CizelgeIzgarasi* izgara() const { return izgara_; }

 private:
  // Clears itself when the grid is destroyed, so a late call from assistive technology gets empty
  // answers instead of touching freed memory.
  QPointer<CizelgeIzgarasi> izgara_;
  // Ids of the cells made so far by row and day. Mutable because cellAt is const in Qt's
  // interface, yet creates cells on demand.
  mutable std::map<std::pair<int, int>, QAccessible::Id> hucreler_;
};

// A cell stores only its position. After a change of month or search the same object speaks for
// whatever now stands in that row and column.
class IzgaraHucreErisimi : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  IzgaraHucreErisimi(QWidget* govde, CizelgeIzgarasi* izgara, int satir, int gun)
      : govde_(govde), izgara_(izgara), satir_(satir), gun_(gun) {}

  // Cells outlive the data they were made for: once a search leaves 3 rows, the cell of row 5 is
  // invalid, and it becomes valid again when the rows return.
  bool isValid() const override {
    return govde_ && izgara_ && izgara_->veri().hesap && satir_ < izgara_->satirSayisi() &&
           gun_ < izgara_->veri().hesap->gunSayisi();
  }
  // There is no QObject behind a cell, so the parent has to be found through the body widget.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return govde_ ? govde_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return govde_ ? QAccessible::queryAccessibleInterface(govde_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text tur) const override {
    if (!isValid() || tur != QAccessible::Name) return {};
    return izgara_->hucreMetni(satir_, gun_);
  }
  void setText(QAccessible::Text, const QString&) override {}
  // In screen coordinates, as Qt expects. The rectangle may lie outside the window for a cell
  // scrolled away; state() reports that.
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect a = izgara_->hucreAlani(satir_, gun_);
    return QRect(govde_->mapToGlobal(a.topLeft()), a.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.focusable = true;
    s.selectable = true;
    // Selection follows the keyboard's cell at all times, while focus also requires the body to
    // have it.
    const bool odak = izgara_->odakSatiri() == satir_ && izgara_->odakGunu() == gun_;
    s.selected = odak;
    s.focused = odak && govde_->hasFocus();
    const QRect a = izgara_->hucreAlani(satir_, gun_);
    // A cell scrolled behind the name column still meets the body's rectangle, so its right edge
    // is compared with the column as well.
    if (!govde_->rect().intersects(a) || a.right() < CizelgeIzgarasi::adGenisligi)
      s.offscreen = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType tur) override {
    return tur == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override { return state().selected; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return gun_; }
  int rowIndex() const override { return satir_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<QWidget> govde_;
  QPointer<CizelgeIzgarasi> izgara_;
  int satir_;
  int gun_;
};

// Returns the interface already made for a position or creates one. Indices out of range, which
// childAt can produce, give null.
QAccessibleInterface* IzgaraErisimi::cellAt(int satir, int gun) const {
  if (satir < 0 || gun < 0 || satir >= rowCount() || gun >= columnCount()) return nullptr;
  auto it = hucreler_.find({satir, gun});
  // Qt may have dropped the interface behind a stored id; the lookup then gives null and a new
  // cell takes its entry.
  if (it != hucreler_.end())
    if (QAccessibleInterface* h = QAccessible::accessibleInterface(it->second)) return h;
  auto* h = new IzgaraHucreErisimi(widget(), izgara_, satir, gun);
  // Registering hands the object to Qt's accessibility cache, which deletes it when the id is
  // released.
  hucreler_[{satir, gun}] = QAccessible::registerAccessibleInterface(h);
  return h;
}

// The inverse of child(). Anything that is not a table cell, or that belongs to another table,
// gets -1.
int IzgaraErisimi::indexOfChild(const QAccessibleInterface* cocuk) const {
  const auto* h = cocuk ? const_cast<QAccessibleInterface*>(cocuk)->tableCellInterface() : nullptr;
  if (!h || cocuk->parent() != this) return -1;
  return h->rowIndex() * columnCount() + h->columnIndex();
}

// Installs the factory once for the process. Factories are global and add up, so without the
// static each new grid would register one more.
void erisimFabrikasiniKur() {
  static const bool kuruldu = [] {
    QAccessible::installFactory([](const QString&, QObject* nesne) -> QAccessibleInterface* {
      // The body declares no Q_OBJECT of its own, so Qt's class name would not tell it from a
      // plain QWidget; the C++ type does.
      auto* govde = dynamic_cast<IzgaraGovdesi*>(nesne);
      // Null tells Qt to ask the next factory, so other widgets keep their usual interfaces.
      if (!govde) return nullptr;
      return new IzgaraErisimi(govde, qobject_cast<CizelgeIzgarasi*>(govde->parentWidget()));
    });
    return true;
  }();
  (void)kuruldu;
}

// ---------------------------------------------------------------------------------------------
// The drag layer over the whole window: the lifted source, the target frame, the ghost and its
// label. It never takes the pointer.

class SurukKatmani : public QWidget {
 public:
  // Covers the window as it is when the drag begins. It is created while the window is already
  // visible, and such a child stays hidden until shown explicitly.
  SurukKatmani(QWidget* pencere, CizelgeIzgarasi* izgara) : QWidget(pencere), izgara_(izgara) {
    setObjectName(QStringLiteral("suruk-katmani"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(pencere->rect());
    raise();
    show();
  }

  // The label under the ghost: the problems, or where the drop goes.
  QString etiketMetni(bool& sorunlu) const {
    // Needs a living grid and a running drag; paintEvent checks both before it calls this.
    const auto& s = *izgara_->suruk_;
    sorunlu = false;
    // No label without a target or back over the source, where a release swaps nothing.
    if (!s.hedef || *s.hedef == s.kaynak) return {};
    if (!s.sorunlar.empty()) {
      sorunlu = true;
      QStringList satirlar;
      // One line per affected cell: the person's name, then that cell's problems separated by
      // commas.
      for (const auto& [hucre, sorunlar] : s.sorunlar) {
        const Personel* kp = izgara_->kisiBul(hucre.kisi);
        QStringList parcalar;
        for (const auto& t : sorunlar) parcalar << q(t);
        satirlar << (kp ? q(kp->ad) : QString()) + QStringLiteral(": ") +
                        parcalar.join(QStringLiteral(", "));
      }
      return satirlar.join(QLatin1Char('\n'));
    }
    const Personel* kp = izgara_->kisiBul(s.hedef->kisi);
    // The day text is parsed to show the day and the month's name; if it cannot be read, the
    // brackets stay empty.
    const auto t = tarihCoz(s.hedef->gun);
    return QStringLiteral("Bırakın: ") + (kp ? q(kp->ad) : QString()) + QStringLiteral(" (") +
           (t ? QString::number(t->gun) + QLatin1Char(' ') +
                    QString::fromUtf8(ayAdlari[static_cast<std::size_t>(t->ay - 1)])
              : QString()) +
           QStringLiteral(") ile yer değiştirir");
  }

 protected:
  // Painted from bottom to top: the emptied source cell, the target frame, then the ghost with its
  // label. The first two are clipped to the day area, while the ghost may go anywhere in the
  // window.
  void paintEvent(QPaintEvent*) override {
    if (!izgara_ || !izgara_->suruk_) return;
    const auto& s = *izgara_->suruk_;
    const auto& v = izgara_->veri_;
    if (!v.hesap) return;
    const Renkler& r = palet();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int dw = v.gunGenisligi;
    QWidget* govde = izgara_->govde();
    // Translates a cell's place into window coordinates, which are also the layer's, since it
    // starts at the window's origin. Cells whose person is not among the shown rows give an empty
    // rectangle and are skipped.
    auto hucreBurada = [&](const TakasHucresi& h) -> QRect {
      const QRect a = izgara_->hucreAlani(h.kisi, h.gun);
      if (a.isEmpty()) return {};
      return QRect(govde->mapTo(parentWidget(), a.topLeft()), a.size());
    };
    p.save();
    p.setClipRect(izgara_->gunAlaniPencerede());
    if (QRect a = hucreBurada(s.kaynak); !a.isEmpty()) {
      const int g = v.hesap->gunSirasi(s.kaynak.gun);
      QColor zemin = renk(r.yuzey);
      if (g >= 0) {
        const GunBilgisi& gb = v.hesap->gunler[static_cast<std::size_t>(g)];
        if (gb.tatil)
          zemin = tatilZemini(r);
        else if (gb.haftaSonu)
          zemin = renk(r.soluk);
      }
      // The same rectangle as the chip in the body, so that it is covered exactly.
      const QRectF blok(a.x() + 2, a.y() + 3, dw - 4, 28);
      p.setPen(Qt::NoPen);
      p.setBrush(renk(r.yuzey));
      p.drawRoundedRect(blok, 6, 6);
      // The chip is first covered in the surface colour and then tinted with 65 % of the day's
      // background, which makes the cell look emptied while the data is unchanged.
      zemin.setAlphaF(zemin.alphaF() * 0.65f);
      p.setBrush(zemin);
      p.drawRoundedRect(blok, 6, 6);
    }
    if (s.hedef && *s.hedef != s.kaynak) {
      if (QRect a = hucreBurada(*s.hedef); !a.isEmpty()) {
        p.setBrush(Qt::NoBrush);
        // The frame turns to the error colour as soon as the swap would raise a problem, matching
        // the label under the ghost.
        p.setPen(QPen(renk(s.sorunlar.empty() ? r.ana : r.hata), 2));
        p.drawRoundedRect(QRectF(a.x() + 1, a.y() + 2, dw - 2, 30), 8, 8);
      }
    }
    p.restore();

    // The ghost: the source's first shift chip with a soft shadow, and the label under it.
    VardiyaTuru tur = VardiyaTuru::izin;
    QString metin;
    if (const Isletme* is = v.hesap->isletme) {
      auto it = v.hesap->kisiSirasi.find(s.kaynak.kisi);
      const int g = v.hesap->gunSirasi(s.kaynak.gun);
      if (it != v.hesap->kisiSirasi.end() && g >= 0) {
        // Takes the first assignment whose shift still exists. In post mode the chip carries the
        // post's short name, or "?" if it has none.
        for (const Atama& a : v.hesap->hucre(it->second, g)) {
          if (a.bosGun()) continue;
          if (const Vardiya* vr = is->vardiya(a.v)) {
            tur = vardiyaTuruOf(vr->zaman());
            metin = v.noktaModu ? ([&] {
              const std::string* k = v.hesap->noktaKisalari().bul(a.n);
              return k ? q(*k) : QStringLiteral("?");
            })()
                                : q(vr->kisa);
            break;
          }
        }
      }
    }
    bool sorunlu = false;
    const QString etiket = etiketMetni(sorunlu);
    const QFont etiketYazisi = govdeYazisi(12.5, 500);
    QSize etiketBoyu;
    QRect etiketAlani;
    if (!etiket.isEmpty()) {
      const QFontMetrics olcu(etiketYazisi);
      // Wraps at 360; the height of 10000 merely sets no limit on the number of lines.
      etiketAlani = olcu.boundingRect(QRect(0, 0, 380 - 20, 10000), Qt::TextWordWrap, etiket);
      // Leaves a margin of 10 at the sides and 6 above and below, the same that is taken off again
      // when the text is drawn. The widest label is thus 380, the figure golgeYerlesimi reckons
      // with.
      etiketBoyu = QSize(etiketAlani.width() + 20, etiketAlani.height() + 12);
    }
    // Chip, gap and label as one block. A text of 200 × 17 makes a label of 220 × 29 and a ghost
    // of 220 × 65; without a label it is 36 × 30.
    const QSize golge(std::max(36, etiketBoyu.width()),
                      30 + (etiket.isEmpty() ? 0 : 6 + etiketBoyu.height()));
    const QPoint yer = golgeYerlesimi(mapFromGlobal(s.imlec), size(), golge);
    // Ghost chip aligned to the right edge when it sits left of the pointer.
    const bool solda = yer.x() + golge.width() <= mapFromGlobal(s.imlec).x();
    const int kutuX = solda ? yer.x() + golge.width() - 36 : yer.x();
    // Three faint shapes, each 1 smaller on every side than the one before, add up to a shadow
    // that is darkest near the chip. They sit 4 lower than the chip.
    for (int i = 3; i >= 1; --i) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, 18));
      p.drawRoundedRect(QRectF(kutuX - i, yer.y() + 2 - i + 2, 36 + 2 * i, 30 + 2 * i), 8 + i,
                        8 + i);
    }
    kutuCiz(p, QRectF(kutuX, yer.y(), 36, 30), tur, metin, false, std::nullopt, false);
    if (!etiket.isEmpty()) {
      // Aligned on the same side as the chip, so both stay next to the pointer when the ghost is
      // to its left.
      const QRectF kutu(solda ? yer.x() + golge.width() - etiketBoyu.width() : yer.x(),
                        yer.y() + 36, etiketBoyu.width(), etiketBoyu.height());
      p.setPen(QPen(renk(sorunlu ? r.hata : r.cizgi), 1));
      p.setBrush(renk(sorunlu ? r.hataZemini : r.yuzey));
      p.drawRoundedRect(kutu.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
      p.setFont(etiketYazisi);
      p.setPen(renk(sorunlu ? r.hata : r.yazi));
      p.drawText(kutu.adjusted(10, 6, -10, -6), Qt::TextWordWrap, etiket);
    }
  }

 private:
  QPointer<CizelgeIzgarasi> izgara_;
};

// ---------------------------------------------------------------------------------------------

CizelgeIzgarasi::CizelgeIzgarasi(QWidget* ebeveyn) : QFrame(ebeveyn) {
  setObjectName(QStringLiteral("cizelge-izgara"));
  kose_ = new QWidget(this);
  kose_->setObjectName(QStringLiteral("cizelge-kose"));
  baslik_ = new IzgaraBasligi(this);
  govde_ = new IzgaraGovdesi(this);
  dikey_ = new QScrollBar(Qt::Vertical, this);
  yatay_ = new QScrollBar(Qt::Horizontal, this);
  dikey_->setObjectName(QStringLiteral("cizelge-dikey"));
  yatay_->setObjectName(QStringLiteral("cizelge-yatay"));
  // One click on the bar's arrow moves by one whole row.
  dikey_->setSingleStep(satirYuksekligi);
  yatay_->setSingleStep(20);
  // One offset per direction drives the names, the day header and the days together.
  connect(dikey_, &QScrollBar::valueChanged, this, [this] {
    govde_->update();
    if (suruk_ && suruk_->katman) suruk_->katman->update();
  });
  connect(yatay_, &QScrollBar::valueChanged, this, [this] {
    govde_->update();
    baslik_->update();
    if (suruk_ && suruk_->katman) suruk_->katman->update();
  });
  // While a drag rests near an edge, the grid scrolls on at this pace even though the pointer
  // sends no more moves.
  kenarZamanlayici_.setInterval(30);
  connect(&kenarZamanlayici_, &QTimer::timeout, this, [this] { kenarAdimi(); });
  connect(&Tema::o(), &Tema::paletDegisti, this, [this] {
    update();
    baslik_->update();
    govde_->update();
  });
  // Lets eventFilter see the body being hidden or its window losing activation. This filter is
  // permanent and independent of the application-wide one set during a drag.
  govde_->installEventFilter(this);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// The drag layer is a child of the window, not of the grid, and would stay behind; the
// application's event filter has to be taken off too.
CizelgeIzgarasi::~CizelgeIzgarasi() { surukTemizle(); }

QWidget* CizelgeIzgarasi::govde() const { return govde_; }
QWidget* CizelgeIzgarasi::baslik() const { return baslik_; }

// Replaces all data at once. The order matters: offsets and focus are brought into the new range
// first, then the size limits and the bars, and last a running drag looks again at what lies under
// its pointer.
void CizelgeIzgarasi::ayarla(Veri veri) {
  // Compared before the move below, which replaces the old data. A missing computation on either
  // side counts as a change.
  const bool ayDegisti = !veri_.hesap || !veri.hesap || veri_.hesap->ay != veri.hesap->ay;
  veri_ = std::move(veri);
  if (ayDegisti) {
    dikey_->setValue(0);
    yatay_->setValue(0);
    // A new month starts the keyboard's cell on its first person, today when today is in it.
    odakSatir_ = 0;
    // gunSirasi gives -1 when today is not in the month, which the max turns into the first day.
    odakGun_ = veri_.hesap ? std::max(0, veri_.hesap->gunSirasi(tarihYaz(veri_.bugun))) : 0;
  }
  if (veri_.hesap) {
    // Within the same month the rows can still shrink, for example from 12 to 3 through a search,
    // and a focus on row 8 then moves to row 2.
    odakSatir_ = std::clamp(odakSatir_, 0, std::max(0, satirSayisi() - 1));
    odakGun_ = std::clamp(odakGun_, 0, std::max(0, veri_.hesap->gunSayisi() - 1));
  }
  setMaximumWidth(enGenis());
  // Must come before yerlestir, because the height limit depends on the row count just received.
  boyutSiniriniYenile();
  yerlestir();
  updateGeometry();
  baslik_->update();
  govde_->update();
  if (suruk_) hedefiYenile();
}

void CizelgeIzgarasi::mesgulAyarla(bool mesgul) {
  mesgul_ = mesgul;
  // A swap must not be finished while the grid is busy, so a drag under way is dropped without a
  // callback.
  if (mesgul) surukTemizle();
}

int CizelgeIzgarasi::satirSayisi() const {
  return static_cast<int>(veri_.satirlar.size()) + (veri_.bosSatir ? 1 : 0);
}

// Width of everything that scrolls sideways: the days and the three summary columns. 31 days of 38
// make 1178 before the summaries.
int CizelgeIzgarasi::gunAlaniGenisligi() const {
  const int D = veri_.hesap ? veri_.hesap->gunSayisi() : 0;
  return D * veri_.gunGenisligi + 3 * ozetGenisligi;
}

// The width beyond which extra room would stay empty: content, names, the border of 1 on each
// side, and space for the vertical bar whether or not it shows.
int CizelgeIzgarasi::enGenis() const {
  return gunAlaniGenisligi() + adGenisligi + 2 + dikey_->sizeHint().width();
}

// Answers whether the content is wider than the room beside the names; enYuksek uses it to reserve
// height for the bar.
bool CizelgeIzgarasi::yatayGerekir(int genislik) const {
  // At its full height the grid needs no vertical bar, so the days have all but the names.
  return genislik - 2 - adGenisligi < gunAlaniGenisligi();
}

// The 3 stands for the border above and below and the line under the header, just as yerlestir
// divides the height.
int CizelgeIzgarasi::enYuksek() const {
  // Every row, and the horizontal bar under the last one when the days do not fit the width.
  return baslikYuksekligi + 3 + satirSayisi() * satirYuksekligi +
         (yatayGerekir(width()) ? yatay_->sizeHint().height() : 0);
}

QSize CizelgeIzgarasi::sizeHint() const { return {enGenis(), enYuksek()}; }

void CizelgeIzgarasi::boyutSiniriniYenile() {
  const int h = enYuksek();
  // Acts only on a real change: resizeEvent calls this, and asking the layout again each time
  // could set off another resize.
  if (maximumHeight() != h) {
    setMaximumHeight(h);
    updateGeometry();
  }
}

// A hidden bar counts as 0, whatever value it still holds. isHidden looks at the bar's own flag,
// so the answer is right even before the window is shown.
int CizelgeIzgarasi::ofsetX() const { return yatay_->isHidden() ? 0 : yatay_->value(); }
int CizelgeIzgarasi::ofsetY() const { return dikey_->isHidden() ? 0 : dikey_->value(); }

// Adds up pixel or step movement for both directions and applies the whole pixels to the bars. The
// header and body pass their wheel events here.
void CizelgeIzgarasi::wheelEvent(QWheelEvent* olay) {
  QPoint piksel = olay->pixelDelta(), aci = olay->angleDelta();
  // Shift turns a plain wheel sideways (where the system has not done it already).
  if ((olay->modifiers() & Qt::ShiftModifier) && aci.x() == 0 && piksel.x() == 0) {
    aci = QPoint(aci.y(), 0);
    piksel = QPoint(piksel.y(), 0);
  }
  double dx = 0, dy = 0;
  if (!piksel.isNull()) {
    // A touchpad gives pixels: follow the fingers exactly.
    dx = -piksel.x();
    dy = -piksel.y();
  } else {
    // One notch is 120 units. Turned down with 3 lines set, it gives -(-120) / 120 × 3, which is
    // three rows down; sideways it is three days.
    const int satir = std::max(1, QApplication::wheelScrollLines());
    dx = -aci.x() / 120.0 * satir * veri_.gunGenisligi;
    dy = -aci.y() / 120.0 * satir * satirYuksekligi;
  }
  // Fine-grained wheels send fractions of a step; keep the remainder for the next event.
  tekerKalani_ += QPointF(dx, dy);
  // The cast cuts towards zero, so two events of 0.6 scroll by 0 and then by 1, and 0.2 is carried
  // over.
  const int ix = static_cast<int>(tekerKalani_.x()), iy = static_cast<int>(tekerKalani_.y());
  tekerKalani_ -= QPointF(ix, iy);
  bool kaydi = false;
  auto kaydir = [&](QScrollBar* b, int fark) {
    if (b->isHidden() || fark == 0) return;
    const int once = b->value();
    b->setValue(std::clamp(once + fark, 0, b->maximum()));
    kaydi = kaydi || b->value() != once;
  };
  kaydir(dikey_, iy);
  kaydir(yatay_, ix);
  // The pointer rests while the cells move below it, so the target may be another one now.
  if (suruk_) hedefiYenile();
  // Accepted also when the grid is already at its end, so that the page around it does not begin
  // to scroll in its place.
  olay->setAccepted(kaydi || ix != 0 || iy != 0 || !aci.isNull() || !piksel.isNull());
}

// Positions above the first row give -1; plain division would round a small negative value to row
// 0. There is no upper check, so callers compare with satirSayisi().
int CizelgeIzgarasi::satirAl(int y) const {
  const int yy = y + ofsetY();
  return yy < 0 ? -1 : yy / satirYuksekligi;
}

// Divides the inner area among corner, header, body and bars, and sets the range of both bars. It
// must run after each change of size, rows or day width, or the offsets would no longer fit the
// content.
void CizelgeIzgarasi::yerlestir() {
  const int icGenislik = width() - 2, icYukseklik = height() - 2;
  const int govdeBoyu = satirSayisi() * satirYuksekligi;
  const int sw = dikey_->sizeHint().width(), sh = yatay_->sizeHint().height();
  int govdeYuksekligi = icYukseklik - baslikYuksekligi - 1;
  bool yatayLazim = icGenislik - adGenisligi < gunAlaniGenisligi();
  if (yatayLazim) govdeYuksekligi -= sh;
  // Judged after the horizontal bar has taken its height, since that alone can make the last row
  // disappear.
  const bool dikeyLazim = govdeBoyu > govdeYuksekligi;
  int govdeGenisligi = icGenislik - (dikeyLazim ? sw : 0);
  // The vertical bar has now taken some width, which can make a horizontal one necessary after
  // all. No third look is needed, because the vertical bar is already in place in that case.
  if (!yatayLazim && govdeGenisligi - adGenisligi < gunAlaniGenisligi()) {
    yatayLazim = true;
    govdeYuksekligi -= sh;
  }
  kose_->setGeometry(1, 1, adGenisligi, baslikYuksekligi);
  // The header has exactly the body's width and origin, so its columns stand above those of the
  // body with the same offset.
  baslik_->setGeometry(1, 1, govdeGenisligi, baslikYuksekligi);
  kose_->raise();
  govde_->setGeometry(1, 1 + baslikYuksekligi + 1, govdeGenisligi, std::max(0, govdeYuksekligi));
  dikey_->setVisible(dikeyLazim);
  dikey_->setGeometry(1 + govdeGenisligi, 1 + baslikYuksekligi + 1, sw,
                      std::max(0, govdeYuksekligi));
  // Shrinking the range makes the bar correct its own value, so the offset never points past the
  // last row.
  dikey_->setRange(0, std::max(0, govdeBoyu - govdeYuksekligi));
  dikey_->setPageStep(std::max(1, govdeYuksekligi));
  yatay_->setVisible(yatayLazim);
  yatay_->setGeometry(1 + adGenisligi, 1 + baslikYuksekligi + 1 + std::max(0, govdeYuksekligi),
                      std::max(0, govdeGenisligi - adGenisligi), sh);
  yatay_->setRange(0, std::max(0, gunAlaniGenisligi() - (govdeGenisligi - adGenisligi)));
  yatay_->setPageStep(std::max(1, govdeGenisligi - adGenisligi));
}

void CizelgeIzgarasi::resizeEvent(QResizeEvent* olay) {
  QFrame::resizeEvent(olay);
  // The height limit changes with the width alone, through the horizontal bar.
  if (olay->size().width() != olay->oldSize().width()) boyutSiniriniYenile();
  yerlestir();
}

void CizelgeIzgarasi::paintEvent(QPaintEvent*) {
  const Renkler& r = palet();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(renk(r.cizgi), 1));
  p.setBrush(renk(r.yuzey));
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
  // The single pixel row that yerlestir leaves free between header and body.
  p.fillRect(QRect(1, 1 + baslikYuksekligi, width() - 2, 1), renk(r.cizgi));
}

// Gives the place in body coordinates, moved by the offsets, so it may lie outside the visible
// part or behind the names. The open-slot row counts as a row; indices out of range give an empty
// rectangle.
QRect CizelgeIzgarasi::hucreAlani(int satir, int gun) const {
  if (!veri_.hesap || satir < 0 || satir >= satirSayisi() || gun < 0 ||
      gun >= veri_.hesap->gunSayisi())
    return {};
  return QRect(adGenisligi + gun * veri_.gunGenisligi - ofsetX(),
               satir * satirYuksekligi - ofsetY(), veri_.gunGenisligi, satirYuksekligi);
}

// Goes from the id to the index in kisiler and from there to the row shown. A person hidden by the
// search has no row and gives an empty rectangle; an unknown day becomes -1 and is refused by the
// other overload.
QRect CizelgeIzgarasi::hucreAlani(const std::string& kisiId, const std::string& gun) const {
  if (!veri_.hesap) return {};
  auto it = veri_.hesap->kisiSirasi.find(kisiId);
  if (it == veri_.hesap->kisiSirasi.end()) return {};
  auto s = std::find(veri_.satirlar.begin(), veri_.satirlar.end(), it->second);
  if (s == veri_.satirlar.end()) return {};
  return hucreAlani(static_cast<int>(s - veri_.satirlar.begin()), veri_.hesap->gunSirasi(gun));
}

// Finds the person's cell at a screen position, for clicks and drags alike. Names, summaries, the
// open-slot row and places outside the visible body give nothing.
std::optional<TakasHucresi> CizelgeIzgarasi::kutuBul(QPoint global) const {
  if (!veri_.hesap) return std::nullopt;
  const QPoint yer = govde_->mapFromGlobal(global);
  if (yer.x() < adGenisligi || !govde_->rect().contains(yer)) return std::nullopt;
  const int x = yer.x() - adGenisligi + ofsetX();
  const int y = yer.y() + ofsetY();
  const int g = x / veri_.gunGenisligi, s = y / satirYuksekligi;
  if (g < 0 || g >= veri_.hesap->gunSayisi() || s < 0 ||
      s >= static_cast<int>(veri_.satirlar.size()))
    return std::nullopt;
  // Returns the day text and person id rather than indices, so the result still means the same
  // cell after the rows have changed.
  return TakasHucresi{
      veri_.hesap->gunler[static_cast<std::size_t>(g)].yazi,
      veri_.hesap->kisiler[static_cast<std::size_t>(veri_.satirlar[static_cast<std::size_t>(s)])]
          .id};
}

// Looks first among the month's persons, then in the whole business, and gives null when neither
// knows the id.
const Personel* CizelgeIzgarasi::kisiBul(const std::string& id) const {
  if (!veri_.hesap) return nullptr;
  auto it = veri_.hesap->kisiSirasi.find(id);
  if (it != veri_.hesap->kisiSirasi.end())
    return &veri_.hesap->kisiler[static_cast<std::size_t>(it->second)];
  return veri_.hesap->isletme ? veri_.hesap->isletme->kisi(id) : nullptr;
}

// An empty cell, or one whose shifts no longer exist, cannot be picked up: one assignment with a
// known shift is the least it takes.
bool CizelgeIzgarasi::surukBaslayabilir(const TakasHucresi& h) const {
  if (mesgul_ || !veri_.hesap) return false;
  auto it = veri_.hesap->kisiSirasi.find(h.kisi);
  const int g = veri_.hesap->gunSirasi(h.gun);
  if (it == veri_.hesap->kisiSirasi.end() || g < 0) return false;
  for (const Atama& a : veri_.hesap->hucre(it->second, g))
    if (!a.v.empty() && veri_.hesap->isletme->vardiya(a.v)) return true;
  return false;
}

// Sets up the state, the layer and the application's filter; surukTemizle undoes all three. The
// caller follows with surukGuncelle, which finds the first target.
void CizelgeIzgarasi::surukBasla(const TakasHucresi& kaynak, QPoint global) {
  surukTemizle();
  Suruk s;
  s.kaynak = kaynak;
  s.imlec = global;
  s.katman = new SurukKatmani(window(), this);
  suruk_ = std::move(s);
  // Installed on the application so that Escape is caught whichever widget has the keyboard focus.
  qApp->installEventFilter(this);
  govde_->setCursor(Qt::ClosedHandCursor);
  QToolTip::hideText();
}

void CizelgeIzgarasi::surukGuncelle(QPoint global) {
  if (!suruk_) return;
  suruk_->imlec = global;
  suruk_->hiz = kenarHizi(govde_->mapFromGlobal(global), govde_->size());
  if (suruk_->hiz.isNull())
    kenarZamanlayici_.stop();
  else if (!kenarZamanlayici_.isActive())
    kenarZamanlayici_.start();
  hedefiYenile();
  if (suruk_->katman) suruk_->katman->update();
}

// Finds the cell under the pointer again. Called on moves and also after scrolling or new data,
// when the pointer rests but the cells have changed.
void CizelgeIzgarasi::hedefiYenile() {
  if (!suruk_) return;
  const auto hedef = kutuBul(suruk_->imlec);
  // Leaving the source cell for anything else (another cell, the names, the margins) makes it a
  // drag; a release then never counts as a click on the source.
  if (!hedef || *hedef != suruk_->kaynak) suruk_->tasindi = true;
  // The problems of a swap are worked out once per new target, not on each move. Over the source
  // or outside the cells the list stays empty.
  if (hedef != suruk_->hedef) {
    suruk_->hedef = hedef;
    suruk_->sorunlar = {};
    if (hedef && *hedef != suruk_->kaynak && veri_.hesap && veri_.hesap->isletme)
      suruk_->sorunlar =
          takasSorunlari(*veri_.hesap->isletme, veri_.hesap->ay, suruk_->kaynak, *hedef);
  }
  if (suruk_->katman) suruk_->katman->update();
}

// One step of the edge scrolling. The timer stops when the speed is zero or when neither bar
// moved, that is, at the end; the next pointer move starts it again if needed.
void CizelgeIzgarasi::kenarAdimi() {
  if (!suruk_ || suruk_->hiz.isNull()) {
    kenarZamanlayici_.stop();
    return;
  }
  const int oncekiY = dikey_->value(), oncekiX = yatay_->value();
  if (!dikey_->isHidden())
    dikey_->setValue(std::clamp(oncekiY + suruk_->hiz.y(), 0, dikey_->maximum()));
  if (!yatay_->isHidden())
    yatay_->setValue(std::clamp(oncekiX + suruk_->hiz.x(), 0, yatay_->maximum()));
  if (dikey_->value() == oncekiY && yatay_->value() == oncekiX) {
    kenarZamanlayici_.stop();
    return;
  }
  hedefiYenile();
}

void CizelgeIzgarasi::surukBitir(QPoint global) {
  if (!suruk_) return;
  suruk_->imlec = global;
  // A copy, because surukTemizle discards the state. Cleaning up before the callbacks means that
  // whatever they open or change meets no running drag.
  const Suruk s = *suruk_;
  surukTemizle();
  // The pointer never left the source cell, so the gesture counts as a click, if the person can
  // still be found.
  if (!s.tasindi) {
    if (!mesgul_ && hucreTiklandi && kisiBul(s.kaynak.kisi))
      hucreTiklandi(s.kaynak.kisi, s.kaynak.gun, global);
    return;
  }
  if (!s.hedef || *s.hedef == s.kaynak) return;
  // The problems go along with the swap; the grid does not refuse it itself.
  if (takasEt) takasEt(s.kaynak, *s.hedef, s.sorunlar);
}

// May be called at any time, also without a drag, and leaves no trace of one. It calls no
// callback, which makes it the way to cancel.
void CizelgeIzgarasi::surukTemizle() {
  kenarZamanlayici_.stop();
  if (!suruk_) return;
  // Deleted at once and not later, so the ghost is gone before anything else is painted. The
  // pointer is already null if the window took the layer down first.
  if (suruk_->katman) delete suruk_->katman.data();
  suruk_.reset();
  qApp->removeEventFilter(this);
  govde_->unsetCursor();
}

std::optional<TakasHucresi> CizelgeIzgarasi::surukHedefi() const {
  return suruk_ ? suruk_->hedef : std::nullopt;
}

QWidget* CizelgeIzgarasi::surukKatmani() const { return suruk_ ? suruk_->katman.data() : nullptr; }

// The part of the body beside the names, in the window's coordinates; empty without a drag. mapTo
// needs an ancestor, which the window is.
QRect CizelgeIzgarasi::gunAlaniPencerede() const {
  if (!suruk_ || !suruk_->katman) return {};
  const QRect alan(adGenisligi, 0, govde_->width() - adGenisligi, govde_->height());
  return QRect(govde_->mapTo(suruk_->katman->parentWidget(), alan.topLeft()), alan.size());
}

bool CizelgeIzgarasi::eventFilter(QObject* nesne, QEvent* olay) {
  if (suruk_ && olay->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Escape) {
    // The key is consumed, so Escape ends the drag without also closing a dialog or clearing a
    // field.
    surukTemizle();
    return true;
  }
  // Switching to another window mid-drag (Alt+Tab) ends the drag too: the button is released
  // elsewhere, and a later click must not finish a swap the user has long forgotten.
  if (suruk_ && nesne == govde_ &&
      (olay->type() == QEvent::Hide || olay->type() == QEvent::TouchCancel ||
       olay->type() == QEvent::WindowDeactivate))
    surukTemizle();
  return QFrame::eventFilter(nesne, olay);
}

// ---------------------------------------------------------------------------------------------
// The keyboard

void CizelgeIzgarasi::odakAyarla(int satir, int gun) {
  // Without rows or days there is no cell to go to, and the clamps below would get reversed
  // bounds.
  if (!veri_.hesap || satirSayisi() == 0 || veri_.hesap->gunSayisi() == 0) return;
  // Steps past the edge stay on the last cell, which lets the key handling add or subtract without
  // checks of its own.
  const int s = std::clamp(satir, 0, satirSayisi() - 1);
  const int g = std::clamp(gun, 0, veri_.hesap->gunSayisi() - 1);
  const bool degisti = s != odakSatir_ || g != odakGun_;
  odakSatir_ = s;
  odakGun_ = g;
  // Done even when the cell is the same, so that an arrow key at the edge brings a cell scrolled
  // away back into view.
  odagiGorunurYap();
  govde_->update();
  if (degisti) odakBildir();
}

// Scrolls just as far as needed. With days 38 wide and 380 in view, day index 12 ends at 494, so
// the offset becomes 494 - 380 = 114; a cell already in full view changes nothing.
void CizelgeIzgarasi::odagiGorunurYap() {
  if (!veri_.hesap) return;
  const int dw = veri_.gunGenisligi;
  const int gunGorunen = govde_->width() - adGenisligi;
  if (!yatay_->isHidden() && gunGorunen > 0) {
    const int x0 = odakGun_ * dw;
    if (x0 < yatay_->value())
      yatay_->setValue(x0);
    else if (x0 + dw > yatay_->value() + gunGorunen)
      yatay_->setValue(std::min(yatay_->maximum(), x0 + dw - gunGorunen));
  }
  if (!dikey_->isHidden() && govde_->height() > 0) {
    const int y0 = odakSatir_ * satirYuksekligi;
    if (y0 < dikey_->value())
      dikey_->setValue(y0);
    else if (y0 + satirYuksekligi > dikey_->value() + govde_->height())
      dikey_->setValue(std::min(dikey_->maximum(), y0 + satirYuksekligi - govde_->height()));
  }
}

void CizelgeIzgarasi::odakBildir() {
  // Building the event is pointless without a listener, and reporting a cell while the body lacks
  // the focus would draw a screen reader away from the widget in use.
  if (!QAccessible::isActive() || !govde_->hasFocus() || !veri_.hesap) return;
  QAccessibleEvent olay(govde_, QAccessible::Focus);
  // The same row-by-row numbering the accessible table uses for its children.
  olay.setChild(odakSatir_ * veri_.hesap->gunSayisi() + odakGun_);
  QAccessible::updateAccessibility(&olay);
}

// Returns true when the key is used up and false when it should go on to the parent, as with
// modifiers that mean nothing here.
bool CizelgeIzgarasi::tusIsle(QKeyEvent* olay) {
  if (!veri_.hesap || satirSayisi() == 0 || veri_.hesap->gunSayisi() == 0) return false;
  // The keypad flag is removed so that the arrows and Enter of the number block act like the
  // others.
  const Qt::KeyboardModifiers m = olay->modifiers() & ~Qt::KeypadModifier;
  const bool ctrl = m & Qt::ControlModifier;
  const int D = veri_.hesap->gunSayisi();
  // A page is one row less than fits, so one row stays in sight for orientation: with room for 12
  // rows it moves by 11. It is at least 1 in a very low body.
  const int sayfa = std::max(1, govde_->height() / satirYuksekligi - 1);
  const int K = static_cast<int>(veri_.satirlar.size());
  // Moving: only with no modifier, or Ctrl with Home and End (first and last row).
  const bool yalin = m == Qt::NoModifier;
  switch (olay->key()) {
    case Qt::Key_Left:
      if (!yalin) return false;
      odakAyarla(odakSatir_, odakGun_ - 1);
      return true;
    case Qt::Key_Right:
      if (!yalin) return false;
      odakAyarla(odakSatir_, odakGun_ + 1);
      return true;
    case Qt::Key_Up:
      if (!yalin) return false;
      odakAyarla(odakSatir_ - 1, odakGun_);
      return true;
    case Qt::Key_Down:
      if (!yalin) return false;
      odakAyarla(odakSatir_ + 1, odakGun_);
      return true;
    case Qt::Key_Home:
      if (!yalin && m != Qt::ControlModifier) return false;
      odakAyarla(ctrl ? 0 : odakSatir_, 0);
      return true;
    case Qt::Key_End:
      if (!yalin && m != Qt::ControlModifier) return false;
      odakAyarla(ctrl ? satirSayisi() - 1 : odakSatir_, D - 1);
      return true;
    case Qt::Key_PageUp:
      if (!yalin) return false;
      odakAyarla(odakSatir_ - sayfa, odakGun_);
      return true;
    case Qt::Key_PageDown:
      if (!yalin) return false;
      odakAyarla(odakSatir_ + sayfa, odakGun_);
      return true;
    case Qt::Key_F10:
      // Only Shift+F10, the usual key for a context menu, goes on to the shared branch; F10 alone
      // or with other modifiers is left to the window.
      if (m != Qt::ShiftModifier) return false;
      [[fallthrough]];
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Menu:
    case Qt::Key_Space: {
      if (olay->key() != Qt::Key_F10 && !yalin) return false;
      // What opens next is placed at the cell, so the cell must be in view before its rectangle is
      // taken.
      odagiGorunurYap();
      const QRect a = hucreAlani(odakSatir_, odakGun_);
      // Just under the cell and 4 in from its left edge, handed to the callback as the place of
      // the click would be.
      const QPoint global = govde_->mapToGlobal(QPoint(a.left() + 4, a.bottom() + 1));
      const std::string& gun = veri_.hesap->gunler[static_cast<std::size_t>(odakGun_)].yazi;
      if (odakSatir_ < K) {
        const std::string& kisi = veri_.hesap
                                      ->kisiler[static_cast<std::size_t>(
                                          veri_.satirlar[static_cast<std::size_t>(odakSatir_)])]
                                      .id;
        if (!mesgul_ && hucreTiklandi) hucreTiklandi(kisi, gun, global);
      } else if ((veri_.hesap->eksikToplami(odakGun_) > 0 ||
                  veri_.hesap->planlanmamis(odakGun_) > 0) &&
                 bosYerTiklandi) {
        bosYerTiklandi(gun);
      }
      // Used up even if nothing opened, for instance on a day without open places, so that Space
      // or Enter does not trigger something further up.
      return true;
    }
    case Qt::Key_Delete:
      if (!yalin) return false;
      // Works on person rows only and is ignored while busy. The grid changes no data itself; it
      // passes the request on with the person and the day.
      if (odakSatir_ < K && !mesgul_ && bosBirakIstendi)
        bosBirakIstendi(veri_.hesap
                            ->kisiler[static_cast<std::size_t>(
                                veri_.satirlar[static_cast<std::size_t>(odakSatir_)])]
                            .id,
                        veri_.hesap->gunler[static_cast<std::size_t>(odakGun_)].yazi);
      return true;
    default:
      return false;
  }
}

// The spoken column heading: day, month and weekday. Indices out of range give an empty text,
// which lets the accessible table pass its arguments on unchecked.
QString CizelgeIzgarasi::gunMetni(int gun) const {
  if (!veri_.hesap || gun < 0 || gun >= veri_.hesap->gunSayisi()) return {};
  const Tarih& t = veri_.hesap->gunler[static_cast<std::size_t>(gun)].tarih;
  return QString::number(t.gun) + QLatin1Char(' ') +
         q(ayAdlari[static_cast<std::size_t>(t.ay - 1)]) + QLatin1Char(' ') +
         q(gunAdlari[static_cast<std::size_t>(t.haftaGunu())]);
}

QString CizelgeIzgarasi::satirMetni(int satir) const {
  if (!veri_.hesap || satir < 0 || satir >= satirSayisi()) return {};
  // The open-slot row has no entry in satirlar and must be answered before the lookup below.
  if (satir >= static_cast<int>(veri_.satirlar.size())) return QStringLiteral("Boş kalan yer");
  return kisiAdiYazisi(
      veri_.hesap
          ->kisiler[static_cast<std::size_t>(veri_.satirlar[static_cast<std::size_t>(satir)])],
      veri_.hesap->ay);
}

// The full spoken text of a cell, put together when asked for. It must name what the painted cell
// shows only through colours, frames and marks.
QString CizelgeIzgarasi::hucreMetni(int satir, int gun) const {
  if (!veri_.hesap || satir < 0 || satir >= satirSayisi() || gun < 0 ||
      gun >= veri_.hesap->gunSayisi())
    return {};
  const AyHesabi& h = *veri_.hesap;
  const GunBilgisi& gb = h.gunler[static_cast<std::size_t>(gun)];
  if (satir >= static_cast<int>(veri_.satirlar.size())) {
    QStringList parcalar{QStringLiteral("Boş kalan yer"), gunMetni(gun)};
    // An unplanned day says how many places can be filled by hand and leaves out the list of
    // shortages.
    if (const int n = h.planlanmamis(gun); n > 0)
      return parcalar.join(QStringLiteral(", ")) + QStringLiteral(", planlanmadı: ") +
             QString::number(n) + QStringLiteral(" yer elle doldurulabilir");
    // Says in words that nothing is missing, where the painted row simply has no disc.
    if (h.eksikToplami(gun) <= 0) parcalar << QStringLiteral("yok");
    for (const GunEksigi& e : h.eksikler[static_cast<std::size_t>(gun)]) {
      const Nokta* n = h.isletme->nokta(e.nokta);
      const Vardiya* vr = h.isletme->vardiya(e.vardiya);
      parcalar << (n ? q(n->ad) : QString()) + QStringLiteral(" · ") +
                      (vr ? q(vr->ad) : QString()) + QStringLiteral(": ") +
                      QString::number(e.eksik) + QStringLiteral(" kişi");
    }
    return parcalar.join(QStringLiteral(", "));
  }
  const int kisi = veri_.satirlar[static_cast<std::size_t>(satir)];
  // The tooltip's lines (name and date, holiday, shifts and posts or the reason the day is free),
  // said in one sentence, with what the eye gets from colours: leave, holiday, warnings.
  QStringList satirlar = hucreIpucu(h, kisi, gun).split(QLatin1Char('\n'));
  // Only the first line, with the name and date, has its dots turned into commas; the others keep
  // them between shift and post.
  if (!satirlar.isEmpty()) satirlar[0].replace(QStringLiteral(" · "), QStringLiteral(", "));
  // On a holiday the second line is the holiday's name.
  if (gb.tatil && satirlar.size() > 1) satirlar[1] += QStringLiteral(" (resmî tatil)");
  const std::size_t i = static_cast<std::size_t>(kisi * h.gunSayisi() + gun);
  // The size is checked because the list may be shorter than the grid. Leave and sick note, 1 and
  // 2, are both spoken as "izinli".
  if (i < h.izinliler.size() && h.izinliler[i]) {
    bool vardiyali = false;
    for (const Atama& a : h.hucre(kisi, gun))
      if (!a.v.empty() && h.isletme->vardiya(a.v)) vardiyali = true;
    // Without a shift the last line holds the reason for the free day and gets the word in front;
    // with a shift it describes the work, so the leave is added as a part of its own.
    if (!vardiyali && !satirlar.isEmpty())
      satirlar.last() = QStringLiteral("izinli: ") + satirlar.last();
    else
      satirlar << QStringLiteral("izinli");
  }
  // The form in which warnings list their cells: person id, a bar, then the day text.
  const std::string anahtar = h.kisiler[static_cast<std::size_t>(kisi)].id + "|" + gb.yazi;
  // Names each warning that includes the cell, not just the selected one. The test for bilgi comes
  // before the one for ciddi, so a notice is spoken as a notice whatever its other flag says.
  for (const Uyari& u : h.uyarilar)
    if (u.hucreler.count(anahtar))
      satirlar << (u.bilgi   ? QStringLiteral("bilgi: ")
                   : u.ciddi ? QStringLiteral("sorun: ")
                             : QStringLiteral("uyarı: ")) +
                      q(u.baslik);
  return satirlar.join(QStringLiteral(", "));
}

}  // namespace pilta
