#pragma once
// The program's line icons, drawn from small vector descriptions in any colour and size, so that
// they follow the palette and stay sharp on high-DPI screens.
#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include "tema.h"

namespace pilta {

// Known names: ev, cizelge, takvim, kisiler, kisi, kisiArti, kisiCizik, saat, yer, takvimCizik,
// kurallar, yazici, onay, onayDaire, bina, yukariAsagi, kaydet, arti, eksi, kalem, ileri, sol,
// sag, bilgi, uyari, arama, kapat, geriAl, yinele, yedek, yardim, ekran, gunes, ay, posta,
// kopyala, parilti, el, klasor, dosya. An unknown name draws nothing.
QPixmap simgeResmi(const QString& ad, const QColor& renk, int boyut, qreal oran = 0);
QIcon simge(const QString& ad, const QColor& renk, int boyut = 20);
// An icon that also has a faint look for disabled buttons.
QIcon simge(const QString& ad, const QColor& renk, const QColor& pasifRenk, int boyut = 20);

// A label that shows an icon in a palette role and repaints itself when the palette changes.
// rol: a member of Renkler, e.g. &Renkler::ana.
QLabel* simgeEtiketi(const QString& ad, QRgb Renkler::*rol, int boyut, QWidget* ebeveyn = nullptr);

}  // namespace pilta
