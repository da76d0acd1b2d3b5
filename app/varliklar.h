#pragma once
// The program's built-in assets (fonts, their licences, the brand icon), compiled into a Qt
// resource. The theme and the PDF documents take their fonts from here so both look the same.
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace pilta {

// Resource paths (":/assets/...").
QString interNormalYolu();   // Inter regular, TrueType
QString interKalinYolu();    // Inter bold, TrueType
QString herosKalinYolu();    // TeX Gyre Heros bold, TrueType (titles)
QString markaIkonuYolu();    // PNG
QString interLisansiYolu();  // licence text of Inter
QString herosLisansiYolu();  // licence text of TeX Gyre Heros

// The bytes of one asset; empty when it is missing.
QByteArray varlikVerisi(const QString& yol);

// The program's list of third-party licences: one entry per bundled work, its text read only
// when the list is first shown. The help window shows it.
struct KayitliLisans {
  QString ad;                      // the work, as the user knows it ("Inter yazı tipi")
  std::function<QString()> metin;  // the licence text
};
void lisansKaydet(const QString& ad, std::function<QString()> metin);
const std::vector<KayitliLisans>& kayitliLisanslar();

// Registers the licence texts of the bundled fonts (start-up). Safe to call again.
void yaziTipiLisanslariniKaydet();

// Families of the registered fonts. Inter regular and bold share one family (pick by weight).
struct YaziTipiAileleri {
  QString normal;      // regular text
  QString kalin;       // bold text (same family as normal, weight Bold)
  QString baslik;      // titles and summary numbers (bold)
  bool tamam = false;  // all three fonts were registered
};

// Registers the three fonts with QFontDatabase on the first call and returns their families.
// Needs a QGuiApplication. Safe to call again; later calls return the first answer.
const YaziTipiAileleri& yaziTipleriniKaydet();

}  // namespace pilta
