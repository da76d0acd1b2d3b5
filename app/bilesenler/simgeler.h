#pragma once
// The program's line icons, drawn with QPainter from small vector descriptions in any colour and
// size, so that they follow the palette, stay sharp on high-DPI screens and need no image plugin.
#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include "tema.h"

namespace pilta {

// Known names: ev, cizelge, takvim, kisiler, kisi, kisiArti, kisiCizik, saat, yer, takvimCizik,
// kurallar, yazici, onay, onayDaire, bina, yukariAsagi, kaydet, arti, eksi, kalem, ileri, sol,
// sag, bilgi, uyari, arama, kapat, geriAl, yinele, yedek, yardim, ekran, gunes, ay, posta,
// kopyala, parilti, el, klasor, dosya. An unknown name draws nothing.
QPixmap simgeResmi(const QString& ad, const QColor& renk, int boyut, qreal oran = 0);
// Every known name, and the drawing of one (empty for an unknown name).
QStringList simgeAdlari();
const char* simgeCizimi(const QString& ad);
// A line drawing of the icons' own notation on a 24 × 24 grid (<path d>, <rect>, <circle>), stroked
// 1.9 wide with round ends in the colour, `boyut` pixels square at the pixel ratio `oran` (0: the
// screen's), drawn in code without any image plugin. `cizim` must live as long as the program.
QPixmap cizimResmi(const char* cizim, const QColor& renk, int boyut, qreal oran = 0);
QIcon simge(const QString& ad, const QColor& renk, int boyut = 20);
// An icon that also has a faint look for disabled buttons.
QIcon simge(const QString& ad, const QColor& renk, const QColor& pasifRenk, int boyut = 20);

// A label that shows an icon in a palette role and repaints itself when the palette changes.
// rol: a member of Renkler, e.g. &Renkler::ana.
QLabel* simgeEtiketi(const QString& ad, QRgb Renkler::*rol, int boyut, QWidget* ebeveyn = nullptr);

}  // namespace pilta
