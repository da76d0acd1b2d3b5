/*
 * Turns the chosen mode (light, dark or follow the desktop) into one of two colour tables and puts
 * it on the whole application as a QPalette, one style sheet and a proxy style for check marks.
 * `temayiKur` needs a QApplication; it records the desktop's palette, sets style and fonts, and
 * starts watching for desktop changes. A mode change and a desktop change both end in
 * `Tema::yenile`, which swaps the table, applies it and then emits `paletDegisti`. Widgets choose
 * their look through dynamic properties that the style sheet selects on, while hand-coloured ones
 * repaint on that signal.
 */
#include "tema.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QStyleOption>
#include <QVariantAnimation>
#include <QWidget>
#include <QtGlobal>

#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/erisim.h"

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace pilta {

namespace {

// HexRgb has no room for alpha, so only a fully opaque colour takes that form. Anything else is
// written as rgba() with alpha from 0 to 255: `saydam(x, 0.08)` ends up as alpha 20.
QString hex(QRgb argb) {
  const QColor c = QColor::fromRgba(argb);
  if (c.alpha() == 255) return c.name(QColor::HexRgb);
  return QStringLiteral("rgba(%1,%2,%3,%4)")
      .arg(c.red())
      .arg(c.green())
      .arg(c.blue())
      .arg(c.alpha());
}

QString hex(const QColor& c) { return hex(c.rgba()); }

// The desktop's own palette, read before the program puts its own on the application.
std::optional<bool> ilkPaletKoyu;

// Lightness runs from 0 to 255, so a window colour in the lower half counts as dark.
bool paletKoyuMu(const QPalette& p) { return p.color(QPalette::Window).lightness() < 128; }

// Asks the sources in turn and the first with an answer wins: Qt's colour scheme, the Windows
// registry, GTK_THEME, then the palette recorded at start. Light is the answer when none of them
// knows.
bool masaustuKoyuMu() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  if (qApp) {
    const auto sema = QGuiApplication::styleHints()->colorScheme();
    // Unknown is not an answer, so it falls through to the other sources instead of counting as
    // light.
    if (sema != Qt::ColorScheme::Unknown) return sema == Qt::ColorScheme::Dark;
  }
#endif
#ifdef Q_OS_WIN
  QSettings kayit(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion"
                                 "\\Themes\\Personalize"),
                  QSettings::NativeFormat);
  const QVariant deger = kayit.value(QStringLiteral("AppsUseLightTheme"));
  // The value 0 means dark. A missing value would also convert to 0, so without the validity test
  // a machine lacking the entry would read as dark.
  if (deger.isValid()) return deger.toInt() == 0;
#endif
  const QString gtk = qEnvironmentVariable("GTK_THEME");
  // This can only answer "dark": "Adwaita:dark" matches, while a plain "Adwaita" or an unset
  // variable goes on to the recorded palette.
  if (gtk.endsWith(QStringLiteral(":dark"), Qt::CaseInsensitive)) return true;
  return ilkPaletKoyu.value_or(false);
}

// These names serve until `aileleriBul` has run; a font built earlier keeps the name it was given
// then.
QString yaziAilesiDegeri = QStringLiteral("Inter");
QString baslikAilesiDegeri = QStringLiteral("Heros");

void aileleriBul() {
  const QStringList aileler = QFontDatabase::families();
  // Candidates are tried in order of preference and compared without regard to case, but the
  // spelling returned is the one the font database uses.
  auto bul = [&](std::initializer_list<const char*> adaylar, const QString& varsayilan) {
    for (const char* aday : adaylar) {
      const QString ad = QString::fromUtf8(aday);
      for (const QString& aile : aileler) {
        if (aile.compare(ad, Qt::CaseInsensitive) == 0) return aile;
      }
    }
    return varsayilan;
  };
  yaziAilesiDegeri = bul({"Inter"}, QStringLiteral("Inter"));
  // The fallback here is the body family found one line above, so the two lookups must stay in
  // this order.
  baslikAilesiDegeri = bul({"Heros", "TeX Gyre Heros", "TeXGyreHeros"}, yaziAilesiDegeri);
}

}  // namespace

bool varsayilanSistemKoyu() { return masaustuKoyuMu(); }

// An empty optional equals no string, so a missing setting and an unknown word both mean "follow
// the desktop".
TemaModu temaModuCoz(const std::optional<std::string>& ayar) {
  if (ayar == "acik") return TemaModu::acik;
  if (ayar == "koyu") return TemaModu::koyu;
  return TemaModu::sistem;
}

// Writes the words `temaModuCoz` reads. "sistem" has no test of its own there and comes back
// through its final return, so the round trip holds for all three modes.
std::string temaAyari(TemaModu mod) {
  switch (mod) {
    case TemaModu::acik:
      return "acik";
    case TemaModu::koyu:
      return "koyu";
    case TemaModu::sistem:
      break;
  }
  return "sistem";
}

// The opacity (0 to 1) replaces whatever alpha `argb` carried; it is not multiplied with it.
QColor saydam(QRgb argb, double opaklik) {
  QColor c = QColor::fromRgba(argb);
  c.setAlphaF(static_cast<float>(opaklik));
  return c;
}

QColor tatilZemini(const Renkler& r) { return saydam(r.vurgu, r.koyu ? 0.18 : 0.10); }

Tema& Tema::o() {
  static Tema* tema = new Tema;  // lives as long as the program; no destruction-order surprises
  return *tema;
}

Tema::Tema() = default;

// Setting the same mode again still refreshes, because in system mode the desktop may have changed
// in the meantime; only a real change emits `modDegisti`. The mode is stored before `yenile`,
// which reads it, so listeners get `paletDegisti` ahead of `modDegisti`. Going from system to dark
// on a dark desktop emits only the latter.
void Tema::modAyarla(TemaModu mod) {
  if (mod == mod_) {
    yenile();
    return;
  }
  mod_ = mod;
  yenile();
  emit modDegisti();
}

// Works out the table from the mode and, in system mode, from the replaceable `sistemKoyuMu` hook;
// an empty hook counts as light.
void Tema::yenile() {
  const bool koyu =
      mod_ == TemaModu::koyu || (mod_ == TemaModu::sistem && bilesenHizmetleri().sistemKoyuMu &&
                                 bilesenHizmetleri().sistemKoyuMu());
  const Renkler* yeni = koyu ? &koyuRenkler : &acikRenkler;
  // The tables are compared by address. `uygulandi_` stays false until an application has really
  // received the palette, so an earlier call without one does not make this line skip the first
  // real application.
  if (yeni == palet_ && uygulandi_) return;
  // The windows must be pictured while they still show the old colours, hence before `palet_`
  // changes. On the first application there is nothing to fade from.
  if (uygulandi_) gecisiBaslat();
  palet_ = yeni;
  uygula();
  emit paletDegisti();
}

void Tema::uygula() {
  // Null when there is no application object or only a non-widget one; `uygulandi_` then stays
  // false and a later `yenile` tries again.
  auto* uygulama = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!uygulama) return;
  uygulandi_ = true;
  QApplication::setPalette(uygulamaTemasi(palet_->koyu));
  uygulama->setStyleSheet(temaStili(*palet_));
  // Painted controls read `palet()` in their paint code; make sure each one paints again.
  for (QWidget* w : QApplication::allWidgets()) w->update();
}

namespace {

// A picture of a window in the old palette laid over it while it fades away; the window under it
// already shows the new palette, and clicks go through to it.
class TemaGecisi : public QWidget {
 public:
  // The picture is taken while this overlay is already a child of the window but still hidden, so
  // it does not appear in its own picture.
  TemaGecisi(QWidget* pencere, int ms) : QWidget(pencere), resim_(pencere->grab()) {
    setObjectName(QStringLiteral("temaGecisi"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(pencere->rect());
    // The animation belongs to the overlay and the overlay to the window, so closing the window in
    // mid-fade destroys both.
    auto* animasyon = new QVariantAnimation(this);
    animasyon->setStartValue(1.0);
    animasyon->setEndValue(0.0);
    animasyon->setDuration(ms);
    animasyon->setEasingCurve(QEasingCurve::InOutQuad);
    connect(animasyon, &QVariantAnimation::valueChanged, this, [this](const QVariant& d) {
      opaklik_ = d.toDouble();
      update();
    });
    // The overlay removes itself once the fade is over; nobody else keeps a pointer to it.
    connect(animasyon, &QVariantAnimation::finished, this, &QObject::deleteLater);
    raise();
    show();
    animasyon->start();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setOpacity(opaklik_);
    // Drawing into `rect()` fits the picture to the widget's logical size, also on screens where
    // the grabbed pixmap has more pixels than that.
    p.drawPixmap(rect(), resim_);
  }

 private:
  QPixmap resim_;
  double opaklik_ = 1.0;
};

}  // namespace

// A duration of zero or less turns the fade off; the palette then changes at once.
void Tema::gecisiBaslat() {
  if (gecisMs_ <= 0 || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  // Every window type contains the Window bit, so it is taken out of the mask; otherwise ordinary
  // windows would be skipped too. What remains is 0xc: a dialog (0x3) gives 0 and gets the fade, a
  // popup (0x9) gives 8 and does not. Tool windows carry the popup bit and are skipped as well.
  // Each overlay is owned by its window, so the bare `new` is enough.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->isWindow() &&
        !(w->windowFlags() & (Qt::Popup | Qt::ToolTip) & ~Qt::Window) && !w->size().isEmpty())
      new TemaGecisi(w, gecisMs_);
}

// Installed on the application, this sees the events of all its objects; the test for `qApp` keeps
// one desktop change from causing a refresh per widget. The event is not consumed.
bool Tema::eventFilter(QObject* nesne, QEvent* olay) {
  // The desktop's light/dark setting changed: in system mode the palette follows it.
  if (olay->type() == QEvent::ThemeChange && nesne == qApp && mod_ == TemaModu::sistem) {
    // Queued, so that styles are not replaced while the event is still being delivered. `yenile`
    // reads the mode when it runs, so a mode change in between is respected.
    QMetaObject::invokeMethod(
        this, [this] { yenile(); }, Qt::QueuedConnection);
  }
  return QObject::eventFilter(nesne, olay);
}

// Builds the palette from the table alone, without touching the application. Controls that ignore
// the style sheet take their colours from here, so both must come from the same table.
QPalette uygulamaTemasi(bool koyu) {
  const Renkler& r = koyu ? koyuRenkler : acikRenkler;
  QPalette p;
  const QColor zemin = renk(r.zemin), yuzey = renk(r.yuzey), yazi = renk(r.yazi);
  p.setColor(QPalette::Window, zemin);
  p.setColor(QPalette::WindowText, yazi);
  p.setColor(QPalette::Base, yuzey);
  p.setColor(QPalette::AlternateBase, renk(r.soluk));
  p.setColor(QPalette::Text, yazi);
  p.setColor(QPalette::Button, yuzey);
  p.setColor(QPalette::ButtonText, yazi);
  p.setColor(QPalette::BrightText, renk(r.hata));
  p.setColor(QPalette::Highlight, renk(r.ana));
  p.setColor(QPalette::HighlightedText, renk(r.anaUstu));
  // Tooltips are inverted, as in the QToolTip rule of `temaStili`.
  p.setColor(QPalette::ToolTipBase, yazi);
  p.setColor(QPalette::ToolTipText, yuzey);
  p.setColor(QPalette::PlaceholderText, renk(r.silikYazi));
  p.setColor(QPalette::Link, renk(r.ana));
  p.setColor(QPalette::LinkVisited, renk(r.ana));
  p.setColor(QPalette::Light, yuzey.lighter(110));
  p.setColor(QPalette::Midlight, renk(r.soluk));
  p.setColor(QPalette::Mid, renk(r.cizgi));
  p.setColor(QPalette::Dark, renk(r.cizgi).darker(120));
  p.setColor(QPalette::Shadow, koyu ? QColor(0, 0, 0) : QColor(0, 0, 0, 80));
  // `setColor` without a group fills all groups, so the disabled colours must come after the
  // general ones or they would be overwritten.
  for (auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    p.setColor(QPalette::Disabled, rol, renk(r.silikYazi));
  }
  p.setColor(QPalette::Disabled, QPalette::Base, renk(r.soluk));
  p.setColor(QPalette::Disabled, QPalette::Button, renk(r.soluk));
  return p;
}

// Colours are written into the sheet as text, so it has to be built again for each table.
// Placeholders are numbered afresh in each block. Order matters: between equally specific rules
// the later one wins. `QPushButton:hover` and `QPushButton[tur="dolu"]` are such a tie, so the
// looks by property must follow the general button rules.
QString temaStili(const Renkler& r) {
  const QString zemin = hex(r.zemin), yuzey = hex(r.yuzey), cizgi = hex(r.cizgi),
                soluk = hex(r.soluk), yazi = hex(r.yazi), ikinci = hex(r.ikinciYazi),
                silik = hex(r.silikYazi), ana = hex(r.ana), anaUstu = hex(r.anaUstu),
                vurgu = hex(r.vurgu), vurguUstu = hex(r.vurguUstu), uyari = hex(r.uyari),
                uyariZ = hex(r.uyariZemini), hata = hex(r.hata), hataZ = hex(r.hataZemini);
  // Tints of the main colour for hover and chosen states. The dark palette takes stronger ones
  // (0.22 against 0.13), and `lighter(112)` raises a colour's brightness by 12 percent.
  const QString anaIpucu = hex(saydam(r.ana, 0.08)),
                anaTon = hex(saydam(r.ana, r.koyu ? 0.22 : 0.13)),
                anaTonUstu = hex(saydam(r.ana, r.koyu ? 0.32 : 0.2)),
                anaAcik = hex(renk(r.ana).lighter(r.koyu ? 112 : 125)),
                vurguAcik = hex(renk(r.vurgu).lighter(112)),
                tehlikeYazi = r.koyu ? hataZ : QStringLiteral("#ffffff");
  QString s;
  s += QStringLiteral(
           "QWidget { color: %1; }"
           "QDialog, QMainWindow { background: %2; }"
           "QToolTip { background: %1; color: %3; border: none; padding: 5px 8px; }")
           .arg(yazi, zemin, yuzey);
  // Buttons: an outlined look by default, other looks by the "tur" property.
  s += QStringLiteral(
           "QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 10px;"
           " padding: 8px 16px; font-weight: 600; }"
           "QPushButton:hover { background: %4; }"
           "QPushButton:focus { border: 1px solid %5; }"
           "QPushButton:disabled { color: %6; background: %1; }")
           .arg(yuzey, yazi, cizgi, soluk, ana, silik);
  s += QStringLiteral(
           "QPushButton[tur=\"dolu\"] { background: %1; color: %2; border: 1px solid %1; }"
           "QPushButton[tur=\"dolu\"]:hover { background: %3; border-color: %3; }"
           "QPushButton[tur=\"dolu\"]:focus { border: 2px solid %4; }"
           "QPushButton[tur=\"dolu\"]:disabled { background: %5; border-color: %5; color: %6; }")
           .arg(ana, anaUstu, anaAcik, yazi, cizgi, silik);
  s += QStringLiteral(
           "QPushButton[tur=\"vurgu\"] { background: %1; color: %2; border: 1px solid %1; }"
           "QPushButton[tur=\"vurgu\"]:hover { background: %3; border-color: %3; }"
           "QPushButton[tur=\"vurgu\"]:focus { border: 2px solid %4; }")
           .arg(vurgu, vurguUstu, vurguAcik, yazi);
  // There is no hover rule here: the general hover ground ties with this look and comes earlier,
  // so the button stays in `hata` under the pointer.
  s += QStringLiteral(
           "QPushButton[tur=\"tehlike\"] { background: %1; color: %2; border: 1px solid %1; }"
           "QPushButton[tur=\"tehlike\"]:focus { border: 2px solid %3; }")
           .arg(hata, tehlikeYazi, yazi);
  // The transparent border keeps one pixel reserved, so the focus colour appears without moving
  // the text.
  s +=
      QStringLiteral(
          "QPushButton[tur=\"tonlu\"] { background: %1; color: %2; border: 1px solid transparent; }"
          "QPushButton[tur=\"tonlu\"]:hover { background: %3; }"
          "QPushButton[tur=\"tonlu\"]:focus { border: 1px solid %2; }")
          .arg(anaTon, ana, anaTonUstu);
  s += QStringLiteral(
           "QPushButton[tur=\"metin\"] { background: transparent; color: %1; border: 1px solid "
           "transparent;"
           " padding: 8px 10px; }"
           "QPushButton[tur=\"metin\"]:hover { background: %2; }"
           "QPushButton[tur=\"metin\"]:focus { border: 1px solid %1; }"
           "QPushButton[tur=\"metin\"]:disabled { color: %3; background: transparent; }")
           .arg(ana, anaIpucu, silik);
  // The checked rule stands last so that a checked button keeps its tint while hovered.
  s += QStringLiteral(
           "QToolButton { background: transparent; border: 1px solid transparent; border-radius: "
           "8px;"
           " padding: 5px; color: %1; }"
           "QToolButton:hover { background: %2; }"
           "QToolButton:focus { border: 1px solid %3; }"
           "QToolButton:checked { background: %4; color: %5; }")
           .arg(ikinci, soluk, ana, anaTon, ana);
  // Text fields, drop-downs and the date and number fields: dense, outlined.
  s +=
      QStringLiteral(
          "QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QSpinBox, QDateEdit, QDoubleSpinBox {"
          " background: %1; color: %2; border: 1px solid %3; border-radius: 8px; padding: 6px 8px;"
          " selection-background-color: %4; selection-color: %5; }"
          "QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QComboBox:focus, QSpinBox:focus,"
          " QDateEdit:focus { border: 1px solid %4; }"
          "QLineEdit:disabled, QComboBox:disabled { color: %6; background: %7; }"
          "QComboBox::drop-down { border: none; width: 22px; }"
          // A choice, not a field to type in: the tinted ground of a button and a hover border.
          "QComboBox { background: %7; font-weight: 500; }"
          "QComboBox:hover { border-color: %4; }"
          "QComboBox QAbstractItemView { background: %1; border: 1px solid %3; "
          "selection-background-color: %7;"
          " selection-color: %2; outline: none; padding: 4px; }")
          .arg(yuzey, yazi, cizgi, ana, anaUstu, silik, soluk);
  s += QStringLiteral(
           "QMenu { background: %1; border: 1px solid %2; padding: 6px; }"
           "QMenu::item { padding: 8px 18px 8px 10px; border-radius: 6px; color: %3; }"
           "QMenu::item:selected { background: %4; }"
           "QMenu::item:disabled { color: %5; }"
           "QMenu::separator { height: 1px; background: %2; margin: 5px 6px; }"
           "QMenu::icon { padding-left: 8px; }")
           .arg(yuzey, cizgi, yazi, soluk, silik);
  // The child selector reaches the page inside the viewport, so the ground behind the scroll area
  // shows through. Zero-sized line buttons leave only the handle.
  s += QStringLiteral(
           "QScrollArea { background: transparent; border: none; }"
           "QScrollArea > QWidget > QWidget { background: transparent; }"
           "QScrollBar:vertical { background: transparent; width: 11px; margin: 2px; }"
           "QScrollBar:horizontal { background: transparent; height: 11px; margin: 2px; }"
           "QScrollBar::handle { background: %1; border-radius: 3px; }"
           "QScrollBar::handle:hover { background: %2; }"
           "QScrollBar::handle:vertical { min-height: 32px; }"
           "QScrollBar::handle:horizontal { min-width: 32px; }"
           "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
           "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }")
           .arg(cizgi, silik);
  s += QStringLiteral(
           "QCheckBox, QRadioButton { spacing: 8px; }"
           "QCheckBox:disabled, QRadioButton:disabled { color: %5; }"
           "QListWidget, QTreeWidget, QTableWidget, QListView { background: %1; border: 1px solid "
           "%2;"
           " border-radius: 8px; outline: none; }"
           "QListWidget::item { padding: 6px; border-radius: 6px; }"
           "QListWidget::item:selected, QListView::item:selected { background: %3; color: %4; }"
           "QListWidget::item:hover { background: %3; }")
           .arg(yuzey, cizgi, soluk, yazi, silik);
  // Backgrounds by role, for plain frames.
  s += QStringLiteral(
           "*[zemin=\"yuzey\"] { background: %1; }"
           "*[zemin=\"zemin\"] { background: %2; }"
           "*[zemin=\"soluk\"] { background: %3; border-radius: 10px; }"
           "*[zemin=\"kart\"] { background: %1; border: 1px solid %4; border-radius: 14px; }"
           "*[zemin=\"uyari\"] { background: %5; border-radius: 10px; }"
           "*[zemin=\"hata\"] { background: %6; border-radius: 10px; }")
           .arg(yuzey, zemin, soluk, cizgi, uyariZ, hataZ);
  // A card reacts to the pointer only if it also carries `tiklanir` set to "true". The strip's
  // border is the warning colour at 0.35, which comes out as alpha 89.
  s +=
      QStringLiteral(
          "*[zemin=\"kart\"][tiklanir=\"true\"]:hover { border: 1px solid %1; }"
          "*[zemin=\"pencere\"] { background: %2; border: 1px solid %3; border-radius: 18px; }"
          "*[zemin=\"etiket\"] { background: %4; border-radius: 6px; }"
          "*[zemin=\"etiketUyari\"] { background: %5; border-radius: 6px; }"
          "*[zemin=\"menuSecili\"] { background: %1; border-radius: 10px; }"
          "*[zemin=\"uyariSeridi\"] { background: %5; border: 1px solid %6; border-radius: 12px; }")
          .arg(ana, yuzey, cizgi, soluk, uyariZ, hex(saydam(r.uyari, 0.35)));
  s += QStringLiteral(
           "*[zemin=\"cerceve\"] { background: %1; border: 1px solid %2; border-radius: 10px; }"
           "*[zemin=\"menu\"] { background: %1; border: 1px solid %2; border-radius: 12px; }"
           "QToolButton[tur=\"cip\"] { border: 1px solid %2; border-radius: 8px; padding: 5px 10px;"
           " color: %3; font-weight: 600; background: %1; }"
           "QToolButton[tur=\"cip\"]:hover { background: %4; }"
           "QToolButton[tur=\"cip\"]:checked { background: %5; color: %6; border-color: %5; }")
           .arg(yuzey, cizgi, ikinci, soluk, ana, anaUstu);
  // Side menu rows, the name pills of the today card, the appearance switch, the status line.
  s += QStringLiteral(
           "QPushButton[tur=\"menu\"], QPushButton[tur=\"menuSoluk\"], "
           "QPushButton[tur=\"menuSecili\"] {"
           " text-align: left; border: 1px solid transparent; border-radius: 10px; padding: 9px "
           "12px;"
           " background: transparent; color: %1; font-weight: 500; }"
           "QPushButton[tur=\"menu\"]:hover, QPushButton[tur=\"menuSoluk\"]:hover { background: "
           "%2; }"
           "QPushButton[tur=\"menuSoluk\"] { color: %3; }"
           "QPushButton[tur=\"menuSecili\"] { background: %4; color: %5; font-weight: 600; }"
           "QPushButton[tur=\"menu\"]:focus, QPushButton[tur=\"menuSoluk\"]:focus { border: 1px "
           "solid %4; }")
           .arg(ikinci, soluk, silik, ana, anaUstu);
  s += QStringLiteral(
           "QPushButton[tur=\"hap\"] { background: %1; color: %2; border: 1px solid transparent;"
           " border-radius: 14px; padding: 5px 12px; font-weight: 500; }"
           "QPushButton[tur=\"hap\"]:hover { border-color: %3; }"
           "QPushButton[tur=\"hap\"]:focus { border-color: %3; }")
           .arg(soluk, yazi, ana);
  // The middle piece has no side borders, because its neighbours' borders already draw the
  // dividing lines; with its own they would be two pixels thick. Only the outer corners of the end
  // pieces are rounded.
  s += QStringLiteral(
           "QToolButton[tur=\"segment\"] { border: 1px solid %1; border-radius: 0; padding: 5px "
           "11px;"
           " color: %2; font-weight: 600; background: %3; }"
           "QToolButton[tur=\"segment\"][konum=\"ilk\"] { border-top-left-radius: 9px;"
           " border-bottom-left-radius: 9px; }"
           "QToolButton[tur=\"segment\"][konum=\"son\"] { border-top-right-radius: 9px;"
           " border-bottom-right-radius: 9px; }"
           "QToolButton[tur=\"segment\"][konum=\"orta\"] { border-left: none; border-right: none; }"
           "QToolButton[tur=\"segment\"]:hover { background: %4; }"
           "QToolButton[tur=\"segment\"]:checked { background: %5; color: %6; }"
           "QFrame[zemin=\"altSatir\"] { background: %3; border-top: 1px solid %1; }")
           .arg(cizgi, ikinci, yuzey, soluk, anaTon, ana);
  // The transient notice: inverted colours so that it stands out over any page.
  s += QStringLiteral(
           "QFrame#bildirim { background: %1; border-radius: 8px; }"
           "QFrame#bildirim QLabel { color: %2; }"
           "QFrame#bildirim QPushButton { background: transparent; border: none; color: %3;"
           " padding: 6px 10px; font-weight: 600; }"
           "QFrame#bildirim QPushButton:hover { background: %4; }"
           "QFrame#bildirim QToolButton:hover { background: %4; }")
           .arg(yazi, yuzey, r.koyu ? QStringLiteral("#0f5257") : QStringLiteral("#5db8b5"),
                hex(saydam(r.yuzey, 0.12)));
  // Text colours by role.
  s += QStringLiteral(
           "*[renk=\"yazi\"] { color: %1; }"
           "*[renk=\"ikinci\"] { color: %2; }"
           "*[renk=\"silik\"] { color: %3; }"
           "*[renk=\"ana\"] { color: %4; }"
           "*[renk=\"uyari\"] { color: %5; }"
           "*[renk=\"hata\"] { color: %6; }")
           .arg(yazi, ikinci, silik, ana, uyari, hata);
  return s;
}

namespace {

// Fusion, with check boxes and radio buttons drawn from the palette roles: in the dark palette
// Fusion's own marks are faint, and a ticked or disabled box must read at a glance.
class PiltaStili : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  // Reads `palet()` at each paint, so a palette change needs a repaint but no new style object.
  // Everything except the two indicators is left to Fusion.
  void drawPrimitive(PrimitiveElement oge, const QStyleOption* secenek, QPainter* p,
                     const QWidget* w) const override {
    if (oge != PE_IndicatorCheckBox && oge != PE_IndicatorRadioButton) {
      QProxyStyle::drawPrimitive(oge, secenek, p, w);
      return;
    }
    const Renkler& r = palet();
    const bool etkin = secenek->state & State_Enabled;
    const bool isaretli = secenek->state & State_On;
    const bool yarim = secenek->state & State_NoChange;
    const bool dolu = isaretli || yarim;
    const bool uzerinde = etkin && (secenek->state & State_MouseOver);
    // Ticked: `ana` with the mark in `anaUstu`; ticked but disabled: `silikYazi` with the mark in
    // the surface colour; empty: a `silikYazi` outline (paler when disabled) on the surface.
    QColor zemin = renk(dolu ? (etkin ? r.ana : r.silikYazi) : (etkin ? r.yuzey : r.soluk));
    // A filled box has a border of its own colour. The hover colour needs `etkin`, so a disabled
    // box never looks clickable.
    QColor cerceve =
        dolu ? zemin : (uzerinde ? renk(r.ana) : saydam(r.silikYazi, etkin ? 1.0 : 0.6));
    const QColor isaret = renk(etkin ? r.anaUstu : r.yuzey);
    // The painter belongs to the caller, which must get its pen, brush and hints back unchanged.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The inset is half the 1.5 pen width, so the outline stays inside the given rectangle. A 16
    // pixel box leaves 14.5 to draw in.
    const QRectF k = QRectF(secenek->rect).adjusted(0.75, 0.75, -0.75, -0.75);
    p->setPen(QPen(cerceve, 1.5));
    p->setBrush(zemin);
    if (oge == PE_IndicatorRadioButton) {
      p->drawEllipse(k);
      if (isaretli) {
        p->setPen(Qt::NoPen);
        p->setBrush(isaret);
        // The radius of the dot is a fifth of the width: 2.9 for a width of 14.5.
        const qreal c = k.width() * 0.2;
        p->drawEllipse(k.center(), c, c);
      }
    } else {
      p->drawRoundedRect(k, 3.5, 3.5);
      // The mark grows with the box but never gets thinner than 1.6: a width of 14.5 gives about
      // 1.81, and the floor takes over below 12.8.
      QPen kalem(isaret, qMax<qreal>(1.6, k.width() / 8.0), Qt::SolidLine, Qt::RoundCap,
                 Qt::RoundJoin);
      p->setPen(kalem);
      p->setBrush(Qt::NoBrush);
      // The partial state is tested first, so its bar wins if the ticked flag is set too.
      if (yarim) {
        p->drawLine(QPointF(k.left() + k.width() * 0.27, k.center().y()),
                    QPointF(k.right() - k.width() * 0.27, k.center().y()));
      } else if (isaretli) {
        QPainterPath yol;
        // The tick's three points are fractions of the box, so it scales with it; at 14.5 they lie
        // near (3.5, 7.7), (6.2, 10.4) and (11.2, 4.6) from the top left corner.
        yol.moveTo(k.left() + k.width() * 0.24, k.top() + k.height() * 0.53);
        yol.lineTo(k.left() + k.width() * 0.43, k.top() + k.height() * 0.72);
        yol.lineTo(k.left() + k.width() * 0.77, k.top() + k.height() * 0.32);
        p->drawPath(yol);
      }
    }
    p->restore();
  }
};

}  // namespace

void temayiKur(QApplication& uygulama) {
  // Must come before `yenile` replaces the palette, and only once: on a second call the
  // application's palette would be this program's own, no longer the desktop's.
  if (!ilkPaletKoyu) ilkPaletKoyu = paletKoyuMu(QGuiApplication::palette());
  // The proxy takes ownership of Fusion and the application takes ownership of the proxy. If
  // Fusion cannot be created, the current style stays.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
    uygulama.setStyle(new PiltaStili(fusion));
  // The families must be known before the application font is built from them.
  aileleriBul();
  QFont f(yaziAilesiDegeri);
  f.setPixelSize(14);
  f.setHintingPreference(QFont::PreferNoHinting);
  QApplication::setFont(f);
  Tema& tema = Tema::o();
  // Watch the desktop's light/dark changes (installing twice would filter every event twice).
  uygulama.removeEventFilter(&tema);
  uygulama.installEventFilter(&tema);
  tema.yenile();
  // Focus is shown by one ring drawn around the focused control (see erisim.h), so that every
  // control, drawn by the style or by hand, shows it alike.
  odakHalkasiniKur();
}

// Sizes are pixels rounded to whole numbers (13.5 becomes 14); the result must be at least 1,
// since QFont does not accept zero.
QFont baslikYazisi(double boyut) {
  QFont f(baslikAilesiDegeri);
  f.setPixelSize(qRound(boyut));
  f.setWeight(QFont::Bold);
  return f;
}

// `kalinlik` is cast without a check and must be a QFont weight, where 400 is normal and 700 bold.
QFont govdeYazisi(double boyut, int kalinlik) {
  QFont f(yaziAilesiDegeri);
  f.setPixelSize(qRound(boyut));
  f.setWeight(static_cast<QFont::Weight>(kalinlik));
  return f;
}

// The names are indexed by the enum's value, so the array must keep the order of `DugmeTuru` and
// have an entry for each value. "cizgili" has no rule in `temaStili` and therefore shows the
// default outlined button.
void dugmeTuru(QAbstractButton* dugme, DugmeTuru tur) {
  static const char* adlar[] = {"dolu", "cizgili", "metin", "tonlu", "vurgu", "tehlike"};
  dugme->setProperty("tur", QString::fromLatin1(adlar[static_cast<int>(tur)]));
  dugme->setCursor(Qt::PointingHandCursor);
  // Property selectors are matched when a widget is polished, so a changed property shows only
  // after this pair of calls.
  dugme->style()->unpolish(dugme);
  dugme->style()->polish(dugme);
}

void vurguDugmesi(QAbstractButton* dugme) { dugmeTuru(dugme, DugmeTuru::vurgu); }

// `rol` must be one of the `renk` values in `temaStili`; with another word no role rule matches
// and the text keeps its general colour.
void yaziRengi(QWidget* w, const char* rol) {
  w->setProperty("renk", QString::fromLatin1(rol));
  w->style()->unpolish(w);
  w->style()->polish(w);
}

void zeminRengi(QWidget* w, const char* rol) {
  // Without this attribute a plain QWidget subclass does not paint the background the style sheet
  // gives it.
  w->setAttribute(Qt::WA_StyledBackground, true);
  w->setProperty("zemin", QString::fromLatin1(rol));
  w->style()->unpolish(w);
  w->style()->polish(w);
}

// Runs `boya` at once and again after each palette change, when `palet()` already returns the new
// table. With `w` as the context the connection ends when `w` is destroyed, so `boya` may capture
// `w`. It must not be empty, as it is called without a check.
void paletleBoya(QWidget* w, std::function<void()> boya) {
  boya();
  QObject::connect(&Tema::o(), &Tema::paletDegisti, w, [b = std::move(boya)] { b(); });
}

}  // namespace pilta
