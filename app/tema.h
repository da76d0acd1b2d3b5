#pragma once
// The two colour palettes every screen paints with, the theme mode (system, light, dark) and the
// application-wide look built from the current palette (Fusion style, QPalette, style sheet).
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QAbstractButton;
class QApplication;
class QWidget;

namespace pilta {

// Colour roles; every colour has one meaning wherever it is used. 32-bit ARGB.
struct Renkler {
  bool koyu;
  QRgb zemin;       // page background behind cards
  QRgb yuzey;       // cards, dialogs, menus, side menu, bars
  QRgb cizgi;       // outlines, borders, dividers, grid lines
  QRgb soluk;       // muted surface: weekends, neutral tags, information boxes
  QRgb yazi;        // main text and headings
  QRgb ikinciYazi;  // dialog bodies, subtitles, explanations
  QRgb silikYazi;   // captions, counters, hints, inactive icons
  QRgb ana;         // brand colour: primary buttons, selected menu row, good state
  QRgb anaUstu;     // text and icons on `ana`
  QRgb vurgu;       // accent: the distribute actions, public holidays (tinted)
  QRgb vurguUstu;   // text on `vurgu`
  QRgb uyari;       // warning text and icons
  QRgb uyariZemini;
  QRgb hata;  // errors and breaches, destructive buttons
  QRgb hataZemini;
  QRgb sabahZemini;
  QRgb sabahYazisi;
  QRgb aksamZemini;
  QRgb aksamYazisi;
  QRgb geceZemini;
  QRgb geceYazisi;
  QRgb izinZemini;
  QRgb izinYazisi;
};

inline constexpr Renkler acikRenkler{
    false,      0xFFF3F6F6, 0xFFFFFFFF, 0xFFDCE4E4, 0xFFEAF0F0, 0xFF182426, 0xFF3B4A4C, 0xFF6F7F81,
    0xFF0F5257, 0xFFFFFFFF, 0xFFC4520C, 0xFFFFFFFF, 0xFF8A5A00, 0xFFFFF3D6, 0xFFB3261E, 0xFFFBE3E1,
    0xFFFFF0C7, 0xFF6B4A00, 0xFFFFE1CC, 0xFF8A3A08, 0xFFDDE2F6, 0xFF23356E, 0xFFE7EDED, 0xFF4E5D5F};

inline constexpr Renkler koyuRenkler{
    true,       0xFF0E1415, 0xFF162022, 0xFF263336, 0xFF1C292B, 0xFFE3ECEC, 0xFFBCCACB, 0xFF8A9A9C,
    0xFF5DB8B5, 0xFF06292B, 0xFFFF8A3D, 0xFF2A1200, 0xFFF0C36A, 0xFF3A3020, 0xFFF2B8B5, 0xFF4A2524,
    0xFF3B3118, 0xFFF6CF72, 0xFF40281A, 0xFFFFB07A, 0xFF1D2547, 0xFFAFBAF2, 0xFF202B2D, 0xFF9DB0B2};

enum class TemaModu { sistem, acik, koyu };

// Setting "tema": "acik" → light, "koyu" → dark, anything else (missing too) → system.
TemaModu temaModuCoz(const std::optional<std::string>& ayar);
// The value written back to the setting: "sistem", "acik", "koyu".
std::string temaAyari(TemaModu mod);

// Whether the desktop prefers dark colours (the default of the service sistemKoyuMu).
bool varsayilanSistemKoyu();

// The one observable theme: the mode the user chose and the palette in force. Only this object
// changes the palette; screens read `palet()` when they build or paint and repaint on
// `paletDegisti`.
class Tema : public QObject {
  Q_OBJECT
 public:
  static Tema& o();

  TemaModu mod() const { return mod_; }
  void modAyarla(TemaModu mod);
  const Renkler& palet() const { return *palet_; }
  // Looks at the mode and the desktop preference again and switches the palette if needed
  // (the desktop's dark setting changed, or the mode was set).
  void yenile();
  // How long the old look fades out over the new one on a switch (0: switch at once, as screenshot
  // tests want).
  int gecisSuresi() const { return gecisMs_; }
  void gecisSuresiAyarla(int ms) { gecisMs_ = ms; }

 signals:
  void modDegisti();
  void paletDegisti();

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  Tema();
  void uygula();
  void gecisiBaslat();

  int gecisMs_ = 200;
  TemaModu mod_ = TemaModu::sistem;
  const Renkler* palet_ = &acikRenkler;
  bool uygulandi_ = false;
};

inline TemaModu temaModu() { return Tema::o().mod(); }
inline void temaModuAyarla(TemaModu mod) { Tema::o().modAyarla(mod); }
inline const Renkler& palet() { return Tema::o().palet(); }

inline QColor renk(QRgb argb) { return QColor::fromRgba(argb); }
// The colour with the given opacity (0..1), as a tint over whatever lies below.
QColor saydam(QRgb argb, double opaklik);
// Background of a public holiday in the schedule: `vurgu` at 0.10 (light) or 0.18 (dark).
QColor tatilZemini(const Renkler& r);

// Qt's palette for light or dark, built from the matching `Renkler`.
QPalette uygulamaTemasi(bool koyu);
// The application style sheet for one palette (buttons, cards, fields, menus, scroll bars ...).
QString temaStili(const Renkler& r);

// Sets Fusion, the fonts and the current palette on the application and starts following the
// desktop's dark preference. Called once by start-up (and by tests that build screens).
void temayiKur(QApplication& uygulama);

// Heading font: Heros, bold, pixel size `boyut` (page titles 28, window and empty-state titles 20).
QFont baslikYazisi(double boyut);
// Body font at a pixel size and weight.
QFont govdeYazisi(double boyut, int kalinlik = 400);

// Button looks, chosen by the dynamic property "tur" that the style sheet reads.
enum class DugmeTuru { dolu, cizgili, metin, tonlu, vurgu, tehlike };
void dugmeTuru(QAbstractButton* dugme, DugmeTuru tur);
// The accent look of every distribute button: background `vurgu`, text `vurguUstu`.
void vurguDugmesi(QAbstractButton* dugme);

// Colour role of a text, read by the style sheet from the dynamic property "renk":
// "ikinci", "silik", "ana", "uyari", "hata", "yazi".
void yaziRengi(QWidget* w, const char* rol);
// Background role of a plain widget ("yuzey", "zemin", "soluk", "kart", "uyari", "hata"),
// read from the dynamic property "zemin".
void zeminRengi(QWidget* w, const char* rol);

// Runs `boya` now and again after every palette switch while `w` lives: for widgets that take
// colours into places the style sheet cannot reach (painted pixmaps, icons).
void paletleBoya(QWidget* w, std::function<void()> boya);

}  // namespace pilta
