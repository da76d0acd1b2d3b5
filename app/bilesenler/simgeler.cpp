/*
 * Turns named line drawings into pixmaps, icons and labels of a given colour and size. Each
 * request ends in simgeResmi(), which looks in a cache shared by the whole program, and on a miss
 * wraps the drawing's markup in an SVG document, has Qt's image reader render it and stores the
 * result. The icon builders collect such pixmaps for the button states, and the label builder asks
 * for a new one from a palette callback. Since pixmaps and the unlocked cache are involved, all of
 * this belongs on the GUI thread.
 */
#include "bilesenler/simgeler.h"

#include <QApplication>
#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPointer>

namespace pilta {

namespace {

// 24 × 24 line drawings; the stroke colour is filled in when drawn.
const QHash<QString, const char*>& cizimler() {
  // Built on the first call and kept until the program ends. The values are just the inner
  // elements of an SVG, in coordinates from 0 to 24 and without colours or stroke widths, because
  // simgeResmi() sets those once on the enclosing element. A new drawing needs an entry here and
  // its name in the header's list.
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

}  // namespace

// `boyut` is in logical pixels and `oran` is the number of physical pixels per logical one. Inside
// this function the parameter `renk` hides the palette helper of the same name.
QPixmap simgeResmi(const QString& ad, const QColor& renk, int boyut, qreal oran) {
  // Zero, the default, means the ratio of the application, or 1 when there is no application
  // object yet.
  if (oran <= 0) oran = qApp ? qApp->devicePixelRatio() : 1.0;
  // A size of 20 at a ratio of 1.5 is rendered at 30 physical pixels. The lower bound of 1 keeps a
  // tiny or zero size from producing a null pixmap.
  const int piksel = qMax(1, qRound(boyut * oran));
  // Nothing is ever removed, so the cache grows with each new combination of name, colour and
  // pixel count. That stays small as long as callers use a limited set of colours and sizes.
  static QHash<QString, QPixmap> onbellek;
  // The colour is written with its alpha, as in "ev|#ff336699|30", because two colours that differ
  // only in opacity give different drawings.
  const QString anahtar = ad + QLatin1Char('|') + renk.name(QColor::HexArgb) + QLatin1Char('|') +
                          QString::number(piksel);
  if (auto it = onbellek.constFind(anahtar); it != onbellek.constEnd()) return *it;

  // Starts out transparent, so an unknown name or a failed rendering still yields an empty image
  // of the right size, which is cached like the others.
  QPixmap resim(piksel, piksel);
  resim.fill(Qt::transparent);
  const auto& c = cizimler();
  if (auto it = c.constFind(ad); it != c.constEnd()) {
    // Opacity is passed separately because the stroke takes a plain #rrggbb colour. Each arg()
    // call fills the lowest placeholder left, so the order of the calls must follow the numbers,
    // with %1 serving both width and height. The drawing goes in last, so its text is not searched
    // for placeholders.
    const QString svg =
        QStringLiteral(
            "<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%1' viewBox='0 0 24 24'"
            " fill='none' stroke='%2' stroke-opacity='%3' stroke-width='1.9'"
            " stroke-linecap='round' stroke-linejoin='round'>%4</svg>")
            .arg(piksel)
            .arg(renk.name(QColor::HexRgb))
            .arg(renk.alphaF())
            .arg(QString::fromUtf8(*it));
    QByteArray veri = svg.toUtf8();
    // The buffer refers to `veri` without copying it, so the array has to outlive the reader.
    QBuffer tampon(&veri);
    // Naming the format skips detection by content. It relies on Qt's SVG image plugin; where that
    // is absent, read() returns a null image and the transparent pixmap stays.
    QImageReader okuyucu(&tampon, "svg");
    okuyucu.setScaledSize(QSize(piksel, piksel));
    const QImage goruntu = okuyucu.read();
    if (!goruntu.isNull()) resim = QPixmap::fromImage(goruntu);
  }
  // Tells Qt to draw the 30 physical pixels of the example as 20 logical ones. It is set before
  // the insertion, so cached copies carry it too.
  resim.setDevicePixelRatio(oran);
  onbellek.insert(anahtar, resim);
  return resim;
}

// Holds a Normal pixmap alone; Qt derives the look of a disabled button from it.
QIcon simge(const QString& ad, const QColor& renk, int boyut) {
  QIcon i;
  i.addPixmap(simgeResmi(ad, renk, boyut), QIcon::Normal);
  return i;
}

QIcon simge(const QString& ad, const QColor& renk, const QColor& pasifRenk, int boyut) {
  QIcon i;
  i.addPixmap(simgeResmi(ad, renk, boyut), QIcon::Normal);
  // An explicit Disabled pixmap replaces the greyed version Qt would otherwise generate.
  i.addPixmap(simgeResmi(ad, pasifRenk, boyut), QIcon::Disabled);
  return i;
}

// `rol` names a field of the palette and not a colour, so the callback reads the current value of
// that field whenever it runs.
QLabel* simgeEtiketi(const QString& ad, QRgb Renkler::*rol, int boyut, QWidget* ebeveyn) {
  auto* etiket = new QLabel(ebeveyn);
  etiket->setFixedSize(boyut, boyut);
  // The callback may outlive the label; the guarded pointer becomes null when the label is
  // deleted, and the call then does nothing.
  QPointer<QLabel> p(etiket);
  paletleBoya(etiket, [p, ad, rol, boyut] {
    if (p) p->setPixmap(simgeResmi(ad, renk(palet().*rol), boyut));
  });
  return etiket;
}

}  // namespace pilta
