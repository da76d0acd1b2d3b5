/*
 * Builds the shared widgets of the interface: labels, buttons, page layouts, a modal card window,
 * floating notices, the text fields' menu and several ready-made boxes. Colours come from the
 * current palette, either when a widget paints or through a callback registered with
 * `paletleBoya`, so most builders take a role name and not a colour. Windows and notices work out
 * their own place from the window they belong to and do so again when sizes change. A change is
 * reported through `degisiklikBildir`, which names the step in the business state and offers its
 * undo in a notice. Widgets follow Qt's parent ownership, and those that close themselves use
 * deferred deletion.
 */
#include "bilesenler/ortak.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "bilesenler/simgeler.h"
#include "veri/durum.h"

namespace pilta {

// ---------------------------------------------------------------------------------------------
// Small helpers

QLabel* yaziEtiketi(const QString& metin, const char* renkRolu, double boyut, int kalinlik,
                    bool sar, QWidget* ebeveyn) {
  auto* l = new QLabel(metin, ebeveyn);
  // The label shows its text literally. With Qt's automatic format, a name or message that looks
  // like markup would be rendered as rich text.
  l->setTextFormat(Qt::PlainText);
  l->setFont(govdeYazisi(boyut, kalinlik));
  l->setWordWrap(sar);
  yaziRengi(l, renkRolu);
  return l;
}

QLabel* baslikEtiketi(const QString& metin, double boyut, const char* renkRolu, QWidget* ebeveyn) {
  auto* l = new QLabel(metin, ebeveyn);
  // Titles can carry entered text too, so markup in them is shown as typed.
  l->setTextFormat(Qt::PlainText);
  l->setFont(baslikYazisi(boyut));
  l->setWordWrap(true);
  l->setProperty("baslik", true);  // a notice never covers it
  yaziRengi(l, renkRolu);
  return l;
}

namespace {

// Text colour of a button look, for its icon.
QRgb dugmeYaziRengi(DugmeTuru tur, const Renkler& r) {
  // The colour must match the ground that `dugmeTuru` gives the same look, since the icon is drawn
  // separately from the button's text.
  switch (tur) {
    case DugmeTuru::dolu:
      return r.anaUstu;
    case DugmeTuru::vurgu:
      return r.vurguUstu;
    case DugmeTuru::tehlike:
      // In the dark palette the danger button's icon takes the error ground's colour; in the light
      // one it is opaque white.
      return r.koyu ? r.hataZemini : 0xFFFFFFFF;
    case DugmeTuru::metin:
    case DugmeTuru::tonlu:
      return r.ana;
    case DugmeTuru::cizgili:
      // The outlined look has no ground colour of its own to stand out from, so it leaves the
      // switch and takes the ordinary text colour below.
      break;
  }
  return r.yazi;
}

}  // namespace

QPushButton* dugme(const QString& etiket, DugmeTuru tur, QWidget* ebeveyn,
                   const QString& simgeAdi) {
  auto* d = new QPushButton(etiket, ebeveyn);
  // In a QDialog, push buttons are auto-default, and pressing Enter in a field would then click
  // one of them. Turning this off keeps Enter from triggering a button nobody chose.
  d->setAutoDefault(false);
  dugmeTuru(d, tur);
  if (!simgeAdi.isEmpty()) {
    d->setIconSize(QSize(18, 18));
    // The callback may outlive the button, so it holds a guarded pointer that turns null when the
    // button is destroyed.
    QPointer<QPushButton> p(d);
    paletleBoya(d, [p, tur, simgeAdi] {
      if (!p) return;
      // The palette is read inside the callback and not captured, so each run draws the icon in
      // the colours of that moment. The second colour passed to `simge` is the faint text colour.
      const Renkler& r = palet();
      p->setIcon(simge(simgeAdi, renk(dugmeYaziRengi(tur, r)), renk(r.silikYazi), 18));
    });
  }
  return d;
}

QToolButton* simgeDugmesi(const QString& simgeAdi, const QString& ipucu, QWidget* ebeveyn) {
  auto* b = new QToolButton(ebeveyn);
  b->setAutoRaise(true);
  b->setToolTip(ipucu);
  // The button has no text, so a screen reader would have nothing to announce without this name.
  b->setAccessibleName(ipucu);
  b->setCursor(Qt::PointingHandCursor);
  QPointer<QToolButton> p(b);
  paletleBoya(b, [p, simgeAdi] {
    // Same pattern as in `dugme`: a guarded pointer, and the palette read when the callback runs.
    if (p) p->setIcon(simge(simgeAdi, renk(palet().ikinciYazi), 20));
  });
  return b;
}

// The handler is moved into the row and may be empty; the release handler checks for that before
// calling it.
TiklanirSatir::TiklanirSatir(std::function<void()> tik, QWidget* ebeveyn)
    : QWidget(ebeveyn), tik_(std::move(tik)) {
  setCursor(Qt::PointingHandCursor);
}

// Taking the press makes the row the receiver of its release, wherever inside it the press fell.
void TiklanirSatir::mousePressEvent(QMouseEvent* olay) {
  if (olay->button() == Qt::LeftButton)
    olay->accept();
  else
    QWidget::mousePressEvent(olay);
}

void TiklanirSatir::mouseReleaseEvent(QMouseEvent* olay) {
  // Qt sends the release to the widget that took the press even when the pointer has left it. The
  // rectangle test therefore lets the user cancel a click by dragging off the row before letting
  // go.
  if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && tik_)
    tik_();
}

// Returns three empty layouts for the caller to fill: `ust` spans the full page width, while
// `sutun` and `alt` are held to 980 pixels. All of them sit in one vertically scrolling area. The
// page must not have a layout yet, because the outer one is installed on it here.
SayfaIskeleti sayfaIskeletiKur(QWidget* sayfa, int sutunAraligi) {
  auto* dis = new QVBoxLayout(sayfa);
  dis->setContentsMargins(0, 0, 0, 0);
  dis->setSpacing(0);
  auto* kaydirma = new QScrollArea(sayfa);
  kaydirma->setWidgetResizable(true);
  kaydirma->setFrameShape(QFrame::NoFrame);
  kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  dis->addWidget(kaydirma);
  auto* ic = new QWidget;
  auto* icDuzen = new QVBoxLayout(ic);
  icDuzen->setContentsMargins(32, 28, 32, 32);
  icDuzen->setSpacing(20);
  SayfaIskeleti s;
  s.ust = new QVBoxLayout;
  s.ust->setContentsMargins(0, 0, 0, 0);
  s.ust->setSpacing(20);
  icDuzen->addLayout(s.ust);
  auto* sutun = new QWidget(ic);
  sutun->setMaximumWidth(980);
  s.sutun = new QVBoxLayout(sutun);
  s.sutun->setContentsMargins(0, 0, 0, 0);
  s.sutun->setSpacing(sutunAraligi);
  // In a row with a stretch, so that the column's height is worked out at its own (narrower)
  // width; a vertical layout would ask it for the height at the full page width and cut lines.
  auto* satir = new QHBoxLayout;
  satir->setContentsMargins(0, 0, 0, 0);
  // The column has stretch 1 against the spacer's 0, so it takes the width first. On a 1200 pixel
  // row it stops at its maximum of 980 and the spacer fills the remaining 220; on a 700 pixel row
  // it gets all 700.
  satir->addWidget(sutun, 1);
  satir->addStretch(0);
  icDuzen->addLayout(satir);
  // The footnotes under the column keep to the column's width.
  auto* altSutun = new QWidget(ic);
  altSutun->setMaximumWidth(980);
  s.alt = new QVBoxLayout(altSutun);
  s.alt->setContentsMargins(0, 0, 0, 0);
  auto* altSatir = new QHBoxLayout;
  altSatir->setContentsMargins(0, 0, 0, 0);
  altSatir->addWidget(altSutun, 1);
  altSatir->addStretch(0);
  icDuzen->addLayout(altSatir);
  // Takes up the spare height of a short page, so that its sections stay at the top and do not
  // spread apart.
  icDuzen->addStretch(1);
  kaydirma->setWidget(ic);
  return s;
}

// Empties the layout but keeps the layout itself, ready to be filled again. Taking index 0 each
// time works because the remaining items move up, and the loop ends when `takeAt` returns null.
// Widgets and nested layouts are destroyed with their items, so the caller must not keep pointers
// to them.
void duzeniBosalt(QLayout* duzen) {
  while (QLayoutItem* o = duzen->takeAt(0)) {
    if (QWidget* w = o->widget()) {
      // Out of the tree at once, so that nothing finds the old widgets before they are gone.
      w->hide();
      w->setParent(nullptr);
      // Deferred, because the emptying may be started by a signal of one of these very widgets,
      // which has to survive until its handler returns.
      w->deleteLater();
    } else if (QLayout* l = o->layout()) {
      // A nested layout owns further items whose widgets would otherwise stay on the page, so it
      // is emptied first.
      duzeniBosalt(l);
    }
    // For a widget this frees just the item that wrapped it. For a nested layout the item is the
    // layout itself, so this line destroys it, and it must come after the recursive call.
    delete o;
  }
}

QFrame* ayirici(QWidget* ebeveyn, bool dikey) {
  auto* f = new QFrame(ebeveyn);
  zeminRengi(f, "cizgi");
  f->setStyleSheet(QString());
  if (dikey) {
    f->setFixedWidth(1);
  } else {
    f->setFixedHeight(1);
  }
  QPointer<QFrame> p(f);
  // The colour is written into the style sheet as a fixed value, so it has to be set again
  // whenever the callback runs for another palette.
  paletleBoya(f, [p] {
    if (p)
      p->setStyleSheet(
          QStringLiteral("background: %1; border: none;").arg(renk(palet().cizgi).name()));
  });
  return f;
}

// ---------------------------------------------------------------------------------------------
// AkisDuzeni

AkisDuzeni::AkisDuzeni(QWidget* ebeveyn, int yatayAra, int dikeyAra)
    : QLayout(ebeveyn), yatayAra_(yatayAra), dikeyAra_(dikeyAra) {
  setContentsMargins(0, 0, 0, 0);
}

// QLayout leaves its items to the subclass, so they are deleted here. The widgets inside them
// belong to their parent widget and are not touched.
AkisDuzeni::~AkisDuzeni() {
  while (QLayoutItem* oge = takeAt(0)) delete oge;
}

// The layout owns the item from here on, until `takeAt` hands it back.
void AkisDuzeni::addItem(QLayoutItem* oge) { ogeler_.append(oge); }
int AkisDuzeni::count() const { return static_cast<int>(ogeler_.size()); }
// Qt walks a layout by raising the index until it gets null, so an index out of range must give
// null and not fail.
QLayoutItem* AkisDuzeni::itemAt(int i) const {
  return i >= 0 && i < ogeler_.size() ? ogeler_.at(i) : nullptr;
}
// Passes ownership to the caller. Null for a missing index is what ends loops such as the
// destructor's and the one in `duzeniBosalt`.
QLayoutItem* AkisDuzeni::takeAt(int i) {
  return i >= 0 && i < ogeler_.size() ? ogeler_.takeAt(i) : nullptr;
}

// A dry run of the same placement code that `setGeometry` uses, so the height promised to the
// parent and the height really used cannot drift apart.
int AkisDuzeni::heightForWidth(int genislik) const {
  return yerlestir(QRect(0, 0, genislik, 0), false);
}

// The largest single item decides, not the sum, because every item can be put on a line of its
// own.
QSize AkisDuzeni::minimumSize() const {
  QSize boyut;
  for (QLayoutItem* oge : ogeler_) {
    if (oge->isEmpty()) continue;
    boyut = boyut.expandedTo(oge->minimumSize());
  }
  const QMargins m = contentsMargins();
  return boyut + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void AkisDuzeni::setGeometry(const QRect& alan) {
  QLayout::setGeometry(alan);
  yerlestir(alan, true);
}

// Places the items left to right, breaks lines, and returns the height used with margins; geometry
// is applied just when `uygula` is set. Example with width 200, gaps of 8, no margins and three
// items of 90x30: the second starts at 98 and ends at 188, the third would end at 286 and so moves
// to y 38, and the result is 68.
int AkisDuzeni::yerlestir(const QRect& alan, bool uygula) const {
  const QMargins m = contentsMargins();
  const QRect etkin = alan.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
  int x = etkin.x(), y = etkin.y(), satirYuksekligi = 0;
  for (QLayoutItem* oge : ogeler_) {
    // Hidden widgets give empty items; skipping them leaves no gap and no blank line.
    if (oge->isEmpty()) continue;
    QSize boyut = oge->sizeHint();
    // An item wider than the whole line is narrowed to it. Before the layout has a width this is
    // skipped, since it would shrink items to nothing.
    if (boyut.width() > etkin.width() && etkin.width() > 0) boyut.setWidth(etkin.width());
    // Items whose height depends on their width (wrapped text, nested flows) get what they need.
    if (oge->hasHeightForWidth())
      boyut.setHeight(qMax(boyut.height(), oge->heightForWidth(boyut.width())));
    // The first test keeps the first item of a line where it is, even if it is too wide, so no
    // empty line arises. The `+ 1` is needed because QRect's right edge is the last pixel inside:
    // a 200 pixel area starting at 0 has `right()` 199, and an item ending exactly at 200 still
    // fits.
    if (x > etkin.x() && x + boyut.width() > etkin.right() + 1) {
      x = etkin.x();
      y += satirYuksekligi + dikeyAra_;
      satirYuksekligi = 0;
    }
    if (uygula) oge->setGeometry(QRect(QPoint(x, y), boyut));
    x += boyut.width() + yatayAra_;
    satirYuksekligi = qMax(satirYuksekligi, boyut.height());
  }
  // `y` was counted from the area's own origin, so that is taken off to leave a pure height.
  return y + satirYuksekligi - alan.y() + m.bottom();
}

// ---------------------------------------------------------------------------------------------
// Pencere

Pencere::Pencere(QWidget* baglam, const QString& baslik, int genislik)
    : QDialog(baglam ? baglam->window() : nullptr), genislik_(genislik) {
  setObjectName(QStringLiteral("pencere"));
  setWindowTitle(baslik);
  setModal(true);
  // Decides between two forms: over a visible parent the dialog is frameless and covers it,
  // otherwise it is an ordinary framed window. The sizing, painting and mouse code below all
  // depend on this flag, which must be settled before the window is shown.
  ortude_ = parentWidget() != nullptr && parentWidget()->isVisible();
  if (ortude_) {
    // No translucent window: without a compositor its see-through parts turn black. The window
    // covers its parent opaquely and paints the dimmed picture of it itself (see showEvent).
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  }

  auto* dis = new QGridLayout(this);
  dis->setContentsMargins(24, 24, 24, 24);
  kart_ = new QWidget(this);
  kart_->setObjectName(QStringLiteral("pencereKarti"));
  zeminRengi(kart_, "pencere");
  // The alignment keeps the card at its own size in the middle; without it the grid would stretch
  // the card over the whole window.
  dis->addWidget(kart_, 0, 0, Qt::AlignCenter);

  auto* kartDuzeni = new QVBoxLayout(kart_);
  kartDuzeni->setContentsMargins(24, 22, 24, 18);
  kartDuzeni->setSpacing(16);
  auto* baslikEtk = baslikEtiketi(baslik, 20, "yazi", kart_);
  baslikEtk->setObjectName(QStringLiteral("pencereBasligi"));
  kartDuzeni->addWidget(baslikEtk);

  kaydirma_ = new QScrollArea(kart_);
  kaydirma_->setWidgetResizable(true);
  kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  kaydirma_->setFrameShape(QFrame::NoFrame);
  icerik_ = new QWidget;
  icerik_->setObjectName(QStringLiteral("pencereIcerigi"));
  icerik_->setFixedWidth(genislik_);
  icerikDuzeni_ = new QVBoxLayout(icerik_);
  // Content that grows while the window is open (warnings appearing) makes the window taller.
  icerik_->installEventFilter(this);
  icerikDuzeni_->setContentsMargins(0, 0, 0, 0);
  icerikDuzeni_->setSpacing(12);
  kaydirma_->setWidget(icerik_);
  // The content has a fixed width and sideways scrolling is off, so the area is made 14 pixels
  // wider to leave room for the vertical scroll bar beside it.
  kaydirma_->setFixedWidth(genislik_ + 14);
  kartDuzeni->addWidget(kaydirma_);
  icerik_->installEventFilter(this);

  dugmeler_ = new QHBoxLayout;
  dugmeler_->setSpacing(8);
  // The stretch comes before the buttons, so those appended by `dugmeEkle` line up at the right in
  // the order they are added.
  dugmeler_->addStretch(1);
  kartDuzeni->addLayout(dugmeler_);
}

// A button with its own handler does not close the window; the handler must do that itself.
// Without one, the look decides: filled, danger and accent buttons accept, the others reject. The
// button is returned so that the caller can name or adjust it.
QPushButton* Pencere::dugmeEkle(const QString& etiket, DugmeTuru tur,
                                std::function<void()> tiklaninca) {
  auto* d = dugme(etiket, tur, kart_);
  dugmeler_->addWidget(d);
  if (tiklaninca) {
    connect(d, &QPushButton::clicked, this, [f = std::move(tiklaninca)] { f(); });
  } else if (tur == DugmeTuru::dolu || tur == DugmeTuru::tehlike || tur == DugmeTuru::vurgu) {
    connect(d, &QPushButton::clicked, this, &QDialog::accept);
  } else {
    connect(d, &QPushButton::clicked, this, &QDialog::reject);
  }
  return d;
}

// Sets the height of the scroll area from its content, within the room on the screen. Over an 800
// pixel parent the room is 800 - 48 - 140 = 612, so content of 300 gives 302 and content of 900
// gives 612 and scrolls. The room counts as at least 120, so a very low parent cannot squeeze the
// content away.
void Pencere::yerlestir() {
  int alan = 640;
  if (ortude_ && parentWidget()) {
    // The 48 is the dialog's own margin of 24 above and below the card; the other 140 is kept for
    // the card's title, buttons and padding.
    alan = parentWidget()->window()->height() - 48 - 140;
  } else if (const auto* ekran = screen()) {
    alan = ekran->availableGeometry().height() - 200;
  }
  // Wrapped text gets taller as it gets narrower, so its height is asked for at the content's real
  // width; the plain size hint may assume another width.
  const int icerikYuksekligi = icerikDuzeni_->hasHeightForWidth()
                                   ? icerikDuzeni_->totalHeightForWidth(genislik_)
                                   : icerik_->sizeHint().height();
  kaydirma_->setFixedHeight(qBound(40, icerikYuksekligi + 2, qMax(120, alan)));
}

bool Pencere::eventFilter(QObject* nesne, QEvent* olay) {
  // Resizing waits for the next turn of the event loop, because the filter runs before the content
  // has handled this request itself. Before the window is visible nothing is needed, as
  // `showEvent` sizes it. With `this` as the timer's context, the call is dropped if the window is
  // destroyed first.
  if (nesne == icerik_ && olay->type() == QEvent::LayoutRequest && isVisible())
    QTimer::singleShot(0, this, [this] { yerlestir(); });
  return QDialog::eventFilter(nesne, olay);
}

namespace {

// Where a window's content is on the screen. Under a window manager that draws title bars the
// widget may still hold the position it asked for rather than the one the manager gave it; the
// frame's position and margins are what the manager reported, so the content is placed from them.
QRect icerikAlani(QWidget* w) {
  if (QWindow* p = w->windowHandle(); p && p->isVisible()) {
    // For example, a frame at (100, 50) with margins of 4 on the left and 30 on top puts the
    // content at (104, 80).
    const QMargins m = p->frameMargins();
    return QRect(p->framePosition() + QPoint(m.left(), m.top()), w->size());
  }
  // Used while the widget has no visible native window and thus no frame to read.
  return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

}  // namespace

// The card is sized first, then the picture is taken and the dialog laid over its parent. `grab`
// renders the parent widget itself, not the screen, so the dialog does not appear in the picture.
void Pencere::showEvent(QShowEvent* olay) {
  yerlestir();
  if (ortude_ && parentWidget()) {
    QWidget* w = parentWidget()->window();
    // The window under it, as it looks now; it cannot change while this modal window is open.
    arka_ = w->grab();
    setGeometry(icerikAlani(w));
  }
  QDialog::showEvent(olay);
}

// Paints from back to front: plain ground, the parent's picture, the dimming layer, then the
// card's shadow. The card is a child widget and is drawn on top afterwards.
void Pencere::paintEvent(QPaintEvent* olay) {
  if (ortude_) {
    QPainter p(this);
    // An opaque base for places the picture does not reach, for example if the dialog ends up
    // larger than its parent.
    p.fillRect(rect(), renk(palet().zemin));
    if (!arka_.isNull()) p.drawPixmap(0, 0, arka_);
    p.fillRect(rect(), QColor(0, 0, 0, palet().koyu ? 150 : 110));
    // A soft shadow under the card.
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF k = QRectF(kart_->geometry());
    // Six nested shapes, each nearly transparent, are laid over one another and shifted 3 pixels
    // down. Next to the card all six overlap, while the outermost pixel gets the sixth alone, so
    // the shadow fades outwards.
    for (int i = 1; i <= 6; ++i) {
      QPainterPath yol;
      yol.addRoundedRect(k.adjusted(-i, -i + 3, i, i + 3), 18 + i, 18 + i);
      p.fillPath(yol, QColor(0, 0, 0, 10));
    }
  }
  QDialog::paintEvent(olay);
}

void Pencere::mousePressEvent(QMouseEvent* olay) {
  // A press on the dimmed part counts as cancelling. The card is a direct child of the dialog, so
  // its geometry and the event position share the same coordinates.
  if (ortude_ && !kart_->geometry().contains(olay->position().toPoint())) {
    reject();
    return;
  }
  QDialog::mousePressEvent(olay);
}

// ---------------------------------------------------------------------------------------------
// onayIste

bool varsayilanOnayIste(QWidget* baglam, const QString& baslik, const QString& onayEtiketi,
                        const QString& mesaj) {
  // The window lives on the stack and `exec` blocks until it closes. The cancel button rejects and
  // the danger button accepts because of their looks, see `dugmeEkle`. Escape or a press beside
  // the card also gives false, so the answer is true just when the confirm button's accept was
  // reached.
  Pencere p(baglam, baslik, 480);
  auto* metin = yaziEtiketi(mesaj, "ikinci", 14, 400, true);
  metin->setObjectName(QStringLiteral("onayMetni"));
  p.icerikDuzeni()->addWidget(metin);
  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin)->setObjectName(QStringLiteral("vazgec"));
  p.dugmeEkle(onayEtiketi, DugmeTuru::tehlike)->setObjectName(QStringLiteral("onayla"));
  return p.exec() == QDialog::Accepted;
}

// ---------------------------------------------------------------------------------------------
// Notices

Bildirim::Bildirim(QWidget* pencere, const QString& mesaj, const QString& eylem,
                   std::function<void()> eylemde, int sureMs)
    : QFrame(pencere) {
  setObjectName(QStringLiteral("bildirim"));
  setAttribute(Qt::WA_StyledBackground, true);
  auto* duzen = new QHBoxLayout(this);
  duzen->setContentsMargins(16, 8, 8, 8);
  duzen->setSpacing(6);
  metin_ = new QLabel(mesaj, this);
  metin_->setObjectName(QStringLiteral("bildirimMetni"));
  metin_->setTextFormat(Qt::PlainText);
  metin_->setWordWrap(true);
  metin_->setFont(govdeYazisi(14, 500));
  duzen->addWidget(metin_, 1);
  if (!eylem.isEmpty()) {
    auto* d = new QPushButton(eylem, this);
    d->setObjectName(QStringLiteral("bildirimEylemi"));
    d->setCursor(Qt::PointingHandCursor);
    d->setAutoDefault(false);
    connect(d, &QPushButton::clicked, this, [this, f = std::move(eylemde)] {
      // The notice goes away before the action runs, so the action can show a notice of its own.
      // Deletion is deferred, so this handler and its captured `f` stay alive until it returns.
      kapat();
      if (f) f();
    });
    duzen->addWidget(d);
  }
  auto* kapa = new QToolButton(this);
  kapa->setObjectName(QStringLiteral("bildirimKapat"));
  kapa->setIcon(simge(QStringLiteral("kapat"), renk(palet().yuzey), 16));
  kapa->setToolTip(QStringLiteral("Kapat"));
  connect(kapa, &QToolButton::clicked, this, &Bildirim::kapat);
  duzen->addWidget(kapa);

  // Leaves 16 pixels on each side, within 200 to 420: a 1000 pixel window gives 420, a 400 pixel
  // one 368. The width is fixed before `yerlestir`, which derives the height from it.
  setFixedWidth(qMin(420, qMax(200, pencere->width() - 32)));
  zamanlayici_.setSingleShot(true);
  connect(&zamanlayici_, &QTimer::timeout, this, &Bildirim::kapat);
  zamanlayici_.start(sureMs);
  // The notice is no part of the window's layout, so it watches the window's resize events to keep
  // its place.
  pencere->installEventFilter(this);
  // Placed before it is shown, so it does not flash in the corner first.
  yerlestir();
  show();
  raise();
}

QString Bildirim::mesaj() const { return metin_->text(); }

// Shared end of the timer, the close button, the action and a newer notice. Hiding happens at
// once, so `gorunenBildirim` no longer finds it while the deferred deletion is pending.
void Bildirim::kapat() {
  zamanlayici_.stop();
  hide();
  deleteLater();
}

bool Bildirim::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == parentWidget() && olay->type() == QEvent::Resize) yerlestir();
  return QFrame::eventFilter(nesne, olay);
}

namespace {

// The controls a notice must not cover, in the coordinates of window `w`: every visible button,
// field, picker and list, and every title, clipped by the scroll areas and frames around it. A
// focusable surface larger than a quarter of the window (the main screen holding the keyboard,
// the month grid) is where notices float, not a control to avoid: only what is inside it counts.
QList<QRect> bildirimEngelleri(QWidget* w, const QWidget* bildirim) {
  QList<QRect> engeller;
  // Computed in 64 bits, like the area compared with it below.
  const qint64 yuzey = qint64(w->width()) * w->height() / 4;
  for (QWidget* c : w->findChildren<QWidget*>()) {
    // The notice itself and its own buttons are left out, or it would be avoiding itself.
    if (!c->isVisibleTo(w) || c == bildirim || bildirim->isAncestorOf(c)) continue;
    // `findChildren` also returns the contents of dialogs and menus parented to this window. They
    // are windows of their own, so their positions mean nothing here. Scroll areas are left out as
    // containers; the controls inside them are checked one by one.
    if (c->window() != w || qobject_cast<QScrollBar*>(c) || qobject_cast<QScrollArea*>(c)) continue;
    const bool dugme = qobject_cast<QAbstractButton*>(c) != nullptr;
    const bool baslik = c->property("baslik").toBool();
    // Requires the Tab part of the focus policy, so widgets that take focus by click alone are not
    // counted as controls.
    const bool denetim = dugme || (c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
    if (!denetim && !baslik) continue;
    QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
    // Cuts the rectangle down by each ancestor in turn. A button scrolled out of view ends up
    // empty and blocks nothing; one half hidden counts with its visible half.
    for (QWidget* u = c->parentWidget(); u && u != w && !r.isEmpty(); u = u->parentWidget())
      r &= QRect(u->mapTo(w, QPoint(0, 0)), u->size());
    // The area is measured after clipping, so a large surface counts by what is visible of it.
    // Buttons and titles are avoided at any size.
    if (!dugme && !baslik && qint64(r.width()) * r.height() > yuzey) continue;
    if (!r.isEmpty()) engeller.append(r);
  }
  return engeller;
}

}  // namespace

// Fixes the notice's height for its width, then looks for a free height starting from the
// preferred one. It runs on creation and on every resize of the window, not when controls move or
// appear in between.
void Bildirim::yerlestir() {
  QWidget* w = parentWidget();
  adjustSize();
  // The wrapped message makes the height depend on the width; a result of 0 or less means there is
  // no such dependence, and the size hint is used.
  const int yukseklik = heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height();
  resize(width(), yukseklik);
  // Above the status line, centred like a floating notice; when a control stands there (a tall
  // window's buttons, a field), the nearest height where it covers none, else above the buttons.
  const int x = (w->width() - width()) / 2;
  const int yeg = qMax(0, w->height() - yukseklik - 68);
  const QList<QRect> engeller = bildirimEngelleri(w, this);
  // True when the notice at height `y` touches none of the obstacles; the left edge and the size
  // stay the same for every try.
  const auto bos = [&](int y) {
    const QRect r(x, y, width(), yukseklik);
    return std::none_of(engeller.begin(), engeller.end(),
                        [&](const QRect& e) { return e.intersects(r); });
  };
  const int enAlt = qMax(0, w->height() - yukseklik - 8);
  // Marks that no place has been found; real positions are 0 or more.
  int y = -1;
  // Searches outwards in steps of 4 and tries above before below at equal distance. In a 700 pixel
  // window with a 50 pixel notice the start is 582 and the lowest place 642, so the tries are 582,
  // 578, 586, 574, 590 and so on. It stops at the first free height or when both directions leave
  // the window.
  for (int adim = 0; y < 0 && (yeg - adim >= 0 || yeg + adim <= enAlt); adim += 4) {
    if (yeg - adim >= 0 && bos(yeg - adim))
      y = yeg - adim;
    else if (adim > 0 && yeg + adim <= enAlt && bos(yeg + adim))
      y = yeg + adim;
  }
  if (y < 0) {
    // Every height covers something: stand above the lowest row of buttons.
    int ust = w->height();
    for (QAbstractButton* d : w->findChildren<QAbstractButton*>()) {
      if (!d->isVisibleTo(w) || isAncestorOf(d)) continue;
      const QRect r(d->mapTo(w, QPoint(0, 0)), d->size());
      // Counts buttons reaching into the bottom 100 pixels and keeps the highest top edge among
      // them.
      if (r.bottom() >= w->height() - 100) ust = qMin(ust, r.top());
    }
    // Ends 8 pixels above those buttons but not lower than the preferred height. In the 700 pixel
    // window with a 50 pixel notice and a button from 600 to 639, this gives 600 - 50 - 8 = 542.
    y = qMax(0, qMin(yeg, ust - yukseklik - 8));
  }
  move(x, y);
  raise();
}

// Notices are direct children of the top-level window, so any widget inside it can serve as the
// starting point. Closed ones waiting for deletion are skipped by the visibility test.
Bildirim* gorunenBildirim(QWidget* baglam) {
  if (!baglam) return nullptr;
  for (Bildirim* b :
       baglam->window()->findChildren<Bildirim*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (b->isVisible()) return b;
  }
  return nullptr;
}

namespace {

void bildirimGoster(QWidget* baglam, const QString& mesaj, const QString& eylem,
                    std::function<void()> eylemde, int sureMs) {
  // Without a widget there is no window to show it in; the message is dropped and the action with
  // it.
  if (!baglam) return;
  QWidget* pencere = baglam->window();
  // Closes the earlier notices first, so at most one is showing in a window.
  for (Bildirim* b : pencere->findChildren<Bildirim*>(QString(), Qt::FindDirectChildrenOnly))
    b->kapat();
  // No pointer is kept: the window owns the notice as its parent, and the notice deletes itself
  // when it closes.
  new Bildirim(pencere, mesaj, eylem, std::move(eylemde), sureMs);
}

}  // namespace

void bilgiVer(QWidget* baglam, const QString& mesaj, int sureMs) {
  // An empty action text makes a notice without an action button.
  bildirimGoster(baglam, mesaj, {}, {}, sureMs);
}

// Call it right after the change: it names the latest step and remembers the change number of that
// moment for its undo button.
void degisiklikBildir(QWidget* baglam, IsletmeDurumu& durum, const QString& mesaj) {
  // The notice's first sentence names the step for its undo and redo ("Geri alındı: …").
  QString ad = mesaj.section(QStringLiteral(". "), 0, 0).trimmed();
  // "Nokta silindi. Liste yenilendi." is cut at the first full stop with a space and gives "Nokta
  // silindi". A single sentence keeps its full stop through that cut and loses it here.
  if (ad.endsWith(QLatin1Char('.'))) ad.chop(1);
  durum.sonAdimiAdlandir(ad.toStdString());
  // Comes after the naming, so the step gets its name even where no notice can be shown.
  if (!baglam) return;
  // Identifies the state this notice speaks of. The undo button compares it later, because
  // `geriAl` takes back the latest step, which may by then be a different one.
  const int no = durum.degisiklikNo();
  // The notice stays up for six seconds, and the state or the window may be gone when its button
  // is pressed; both guarded pointers then read null.
  QPointer<IsletmeDurumu> d(&durum);
  QPointer<QWidget> pencere(baglam->window());
  bildirimGoster(
      baglam, mesaj, QStringLiteral("Geri al"),
      [d, no, pencere] {
        if (!d) return;
        // Undoes when nothing has changed since; otherwise it leaves the data alone and points the
        // user to the general undo button.
        if (d->degisiklikNo() == no) {
          d->geriAl();
        } else if (pencere) {
          bilgiVer(
              pencere,
              QStringLiteral(
                  "Arada başka bir değişiklik yapıldı; alttaki \"Geri al\" düğmesini kullanın."),
              4000);
        }
      },
      6000);
}

// ---------------------------------------------------------------------------------------------
// Text menu

namespace {

// The toolkit names its standard items only in some versions; the key of an unnamed item is
// found from its text, in the toolkit's words or in their translation.
QString menuAnahtari(const QAction* a) {
  if (!a->objectName().isEmpty()) return a->objectName();
  static const std::pair<const char*, const char*> kaynaklar[] = {
      {"edit-undo", "&Undo"},       {"edit-redo", "&Redo"},
      {"edit-cut", "Cu&t"},         {"edit-copy", "&Copy"},
      {"edit-paste", "&Paste"},     {"edit-delete", "Delete"},
      {"select-all", "Select All"}, {"link-copy", "Copy &Link Location"}};
  // The text may carry its shortcut after a tab: "&Copy\tCtrl+C" is compared as "&Copy" and gives
  // "edit-copy". The ampersands are part of the comparison.
  const QString yazi = a->text().section(QLatin1Char('\t'), 0, 0);
  for (const auto& [anahtar, kaynak] : kaynaklar) {
    if (yazi == QLatin1String(kaynak) || yazi == QCoreApplication::translate("QLineEdit", kaynak) ||
        yazi == QCoreApplication::translate("QWidgetTextControl", kaynak))
      return QLatin1String(anahtar);
  }
  // An empty key marks an item the program has no words for; `menuSirala` keeps its text and place
  // in its group.
  return {};
}

// The program's own wording for the standard items, whatever translation the toolkit found.
QString menuYazisi(const QString& ad) {
  static const std::pair<const char*, const char*> yazilar[] = {
      {"edit-cut", "&Kes"},        {"edit-copy", "&Kopyala"},
      {"edit-paste", "Ya&pıştır"}, {"select-all", "&Tümünü seç"},
      {"edit-undo", "&Geri al"},   {"edit-redo", "&Yinele"},
      {"edit-delete", "&Sil"},     {"link-copy", "&Bağlantıyı kopyala"}};
  for (const auto& [anahtar, yazi] : yazilar) {
    if (ad == QLatin1String(anahtar)) return QString::fromUtf8(yazi);
  }
  // Empty for an unknown name, which the caller takes as a sign to leave the item's text as it is.
  return {};
}

// Cut, copy, paste, select all first; then the other items in their incoming groups, each group
// behind a separator. A select-all item is added when the field holds text and the menu has none.
void menuSirala(QMenu* menu, bool metinVar, const std::function<void()>& tumunuSec) {
  static const char* sira[] = {"edit-cut", "edit-copy", "edit-paste", "select-all"};
  // A copy of the incoming order. The steps below read it after the menu has been emptied, so it
  // must be taken first.
  const QList<QAction*> hepsi = menu->actions();
  for (QAction* a : hepsi) {
    if (a->isSeparator() || a->menu()) continue;
    // Later steps find the items by this name, so the naming must be finished before the sorting
    // starts.
    a->setObjectName(menuAnahtari(a));
    const QString yazi = menuYazisi(a->objectName());
    if (yazi.isEmpty()) continue;
    // Keeps the shortcut shown after the tab: "&Copy\tCtrl+C" becomes "&Kopyala\tCtrl+C".
    const qsizetype sekme = a->text().indexOf(QLatin1Char('\t'));
    // Redo is Ctrl+Y throughout the program (the fields take it too, see metinMenusuKur), whatever
    // the platform's own key for it.
    if (a->objectName() == QLatin1String("edit-redo"))
      a->setText(yazi + QLatin1Char('\t') +
                 QKeySequence(Qt::CTRL | Qt::Key_Y).toString(QKeySequence::NativeText));
    else
      a->setText(sekme >= 0 ? yazi + a->text().mid(sekme) : yazi);
  }
  QList<QAction*> once;
  // Walking the wanted order on the outside and the menu on the inside gives the fixed order,
  // whatever order the toolkit used. A missing item is simply passed over.
  for (const char* ad : sira) {
    for (QAction* a : hepsi) {
      if (a->objectName() == QLatin1String(ad)) once.append(a);
    }
  }
  const bool tumuVar = std::any_of(hepsi.begin(), hepsi.end(), [](QAction* a) {
    return a->objectName() == QLatin1String("select-all");
  });
  if (!tumuVar && metinVar) {
    auto* a = new QAction(menuYazisi(QStringLiteral("select-all")), menu);
    a->setObjectName(QStringLiteral("select-all"));
    // The menu is the connection's context, so the handler goes away with the menu.
    QObject::connect(a, &QAction::triggered, menu, tumunuSec);
    once.append(a);
  }
  // Starts with one empty group, so `last()` is valid from the first item on. Undo, redo | cut,
  // copy, paste, delete | select all becomes the groups [undo, redo] and [delete], and the menu
  // reads cut, copy, paste, select all | undo, redo | delete.
  QList<QList<QAction*>> gruplar(1);
  for (QAction* a : hepsi) {
    if (a->isSeparator()) {
      // A leading or doubled separator opens no new group while the current one is still empty.
      if (!gruplar.last().isEmpty()) gruplar.append(QList<QAction*>());
    } else if (!once.contains(a)) {
      gruplar.last().append(a);
    }
  }
  // Removing an action does not delete it, so the same objects can be added again below. The old
  // separators are not put back; new ones are made between the groups.
  for (QAction* a : hepsi) menu->removeAction(a);
  menu->addActions(once);
  for (const QList<QAction*>& grup : gruplar) {
    if (grup.isEmpty()) continue;
    if (!menu->actions().isEmpty()) menu->addSeparator();
    menu->addActions(grup);
  }
}

}  // namespace

QMenu* metinMenusu(QLineEdit* alan) {
  QMenu* menu = alan->createStandardContextMenu();
  // An empty field gets no select-all item added; one supplied by the toolkit stays.
  menuSirala(menu, !alan->text().isEmpty(), [alan] { alan->selectAll(); });
  return menu;
}

QMenu* metinMenusu(QPlainTextEdit* alan, const QPoint& yer) {
  // The position lets the toolkit offer items for what lies under the pointer, such as copying a
  // link.
  QMenu* menu = alan->createStandardContextMenu(yer);
  menuSirala(menu, !alan->document()->isEmpty(), [alan] { alan->selectAll(); });
  return menu;
}

void metinMenusuKur(QLineEdit* alan) {
  auto* yinele = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), alan, alan, &QLineEdit::redo);
  // The shortcut works just while this field has the focus. With a wider context, several fields
  // on one page would claim the same key, and Qt would treat it as ambiguous and run none of them.
  yinele->setContext(Qt::WidgetShortcut);
  alan->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(alan, &QWidget::customContextMenuRequested, alan, [alan](const QPoint& yer) {
    QMenu* menu = metinMenusu(alan);
    // `popup` returns at once, so no code is left here to delete the menu; it has to delete itself
    // when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(alan->mapToGlobal(yer));
  });
}

void metinMenusuKur(QPlainTextEdit* alan) {
  auto* yinele =
      new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), alan, alan, &QPlainTextEdit::redo);
  yinele->setContext(Qt::WidgetShortcut);
  alan->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(alan, &QWidget::customContextMenuRequested, alan, [alan](const QPoint& yer) {
    QMenu* menu = metinMenusu(alan, yer);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A scrolling widget reports the position relative to its viewport, so it is converted from
    // there. Going through the field itself would shift the menu by the frame.
    menu->popup(alan->viewport()->mapToGlobal(yer));
  });
}

// ---------------------------------------------------------------------------------------------
// SayfaBasligi

namespace {

// Flow of actions that prefers one line: its size hint is the width of all items side by side.
class EylemAkisi : public AkisDuzeni {
 public:
  using AkisDuzeni::AkisDuzeni;
  // Adds up the widths with 8 between them and takes the tallest height: items 100 and 80 wide
  // give 188. The 8 must equal the horizontal gap passed to this class in `SayfaBasligi`, or the
  // hint and the real line differ. Hidden items are counted too.
  QSize sizeHint() const override {
    int g = 0, y = 0;
    for (int i = 0; i < count(); ++i) {
      const QSize s = itemAt(i)->sizeHint();
      g += s.width() + (i ? 8 : 0);
      y = qMax(y, s.height());
    }
    return {g, y};
  }
};

}  // namespace

SayfaBasligi::SayfaBasligi(const QString& baslik, const QString& altBaslik,
                           std::vector<QWidget*> eylemler, QWidget* ebeveyn)
    : QWidget(ebeveyn) {
  setObjectName(QStringLiteral("sayfaBasligi"));
  duzen_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
  duzen_->setContentsMargins(0, 0, 0, 0);
  duzen_->setSpacing(16);
  auto* blok = new QWidget(this);
  auto* blokDuzeni = new QVBoxLayout(blok);
  blokDuzeni->setContentsMargins(0, 0, 0, 0);
  blokDuzeni->setSpacing(6);
  auto* b = baslikEtiketi(baslik, 28, "yazi", blok);
  b->setObjectName(QStringLiteral("sayfaBasligiYazisi"));
  blokDuzeni->addWidget(b);
  if (!altBaslik.isEmpty()) {
    auto* a = yaziEtiketi(altBaslik, "ikinci", 14, 400, true, blok);
    a->setObjectName(QStringLiteral("sayfaAltBasligi"));
    blokDuzeni->addWidget(a);
  }
  duzen_->addWidget(blok, 1);
  if (!eylemler.empty()) {
    eylemler_ = new QWidget(this);
    auto* akis = new EylemAkisi(eylemler_, 8, 8);
    for (QWidget* e : eylemler) {
      // The header takes over the action widgets; they are destroyed with it.
      e->setParent(eylemler_);
      akis->addWidget(e);
    }
    duzen_->addWidget(eylemler_, 0, Qt::AlignTop);
  }
}

// From 720 pixels on, the actions stand at the right of the title; below that they move under it.
void SayfaBasligi::resizeEvent(QResizeEvent* olay) {
  if (eylemler_) {
    const auto yon = width() >= 720 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Changes the layout just when the limit is crossed, since changing the direction starts a new
    // layout pass that is not needed on every resize step.
    if (duzen_->direction() != yon) {
      duzen_->setDirection(yon);
      duzen_->setAlignment(eylemler_,
                           yon == QBoxLayout::LeftToRight ? Qt::AlignTop : Qt::AlignLeft);
    }
  }
  QWidget::resizeEvent(olay);
}

// ---------------------------------------------------------------------------------------------
// BosDurum

namespace {

// A disc in `soluk` with an icon in `ana`.
class SimgeDiski : public QWidget {
 public:
  SimgeDiski(const QString& simgeAdi, int cap, int simgeBoyu, QWidget* ebeveyn)
      : QWidget(ebeveyn), simge_(simgeAdi), simgeBoyu_(simgeBoyu) {
    setFixedSize(cap, cap);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Colours are read at each painting, so a repaint is enough to follow a changed palette.
    p.setBrush(renk(palet().soluk));
    p.drawEllipse(rect());
    // The picture is requested for the screen's pixel ratio to stay sharp, while centring uses
    // logical pixels: a 34 pixel icon on a 72 pixel disc starts at 19.
    const QPixmap s = simgeResmi(simge_, renk(palet().ana), simgeBoyu_, devicePixelRatioF());
    p.drawPixmap((width() - simgeBoyu_) / 2, (height() - simgeBoyu_) / 2, s);
  }

 private:
  QString simge_;
  int simgeBoyu_;
};

}  // namespace

BosDurum::BosDurum(const QString& simgeAdi, const QString& baslik, const QString& metin,
                   std::vector<QPushButton*> dugmeler, QWidget* ebeveyn)
    : QWidget(ebeveyn) {
  setObjectName(QStringLiteral("bosDurum"));
  auto* dis = new QVBoxLayout(this);
  dis->setContentsMargins(0, 0, 0, 0);
  auto* kaydirma = new QScrollArea(this);
  kaydirma->setWidgetResizable(true);
  kaydirma->setFrameShape(QFrame::NoFrame);
  dis->addWidget(kaydirma);
  auto* alan = new QWidget;
  kaydirma->setWidget(alan);
  auto* orta = new QHBoxLayout(alan);
  auto* sutun = new QWidget(alan);
  // As wide as the page allows up to 460, so the text does not wrap at its label's narrow hint.
  sutun->setMaximumWidth(460);
  sutun->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  orta->addStretch(1);
  // With 1000 against 1 on each side, the column takes nearly all the width until it reaches its
  // maximum; what is left is shared equally by the two stretches, which centres it.
  orta->addWidget(sutun, 1000, Qt::AlignVCenter);
  orta->addStretch(1);
  auto* d = new QVBoxLayout(sutun);
  d->setContentsMargins(24, 32, 24, 32);
  d->setSpacing(12);
  d->addWidget(new SimgeDiski(simgeAdi, 72, 34, sutun), 0, Qt::AlignHCenter);
  auto* b = baslikEtiketi(baslik, 20, "yazi", sutun);
  b->setAlignment(Qt::AlignHCenter);
  d->addWidget(b);
  auto* m = yaziEtiketi(metin, "ikinci", 14, 400, true, sutun);
  m->setAlignment(Qt::AlignHCenter);
  d->addWidget(m);
  if (!dugmeler.empty()) {
    auto* satir = new QHBoxLayout;
    satir->setSpacing(8);
    satir->addStretch(1);
    for (QPushButton* x : dugmeler) satir->addWidget(x);
    satir->addStretch(1);
    d->addSpacing(4);
    // The row is joined after it is filled; at this point its buttons get the column as their
    // parent.
    d->addLayout(satir);
  }
}

// ---------------------------------------------------------------------------------------------
// Etiket, UyariKutusu

Etiket::Etiket(const QString& metin, const QString& simgeAdi, bool uyari, QWidget* ebeveyn)
    : QFrame(ebeveyn) {
  setObjectName(QStringLiteral("etiket"));
  // The `uyari` flag switches the ground, the icon and the text together, so the three stay
  // matched.
  zeminRengi(this, uyari ? "etiketUyari" : "etiket");
  auto* d = new QHBoxLayout(this);
  d->setContentsMargins(8, 3, 8, 3);
  d->setSpacing(5);
  if (!simgeAdi.isEmpty()) {
    d->addWidget(simgeEtiketi(simgeAdi, uyari ? &Renkler::uyari : &Renkler::ikinciYazi, 13, this));
  }
  metin_ = yaziEtiketi(metin, uyari ? "uyari" : "ikinci", 12, 500, false, this);
  d->addWidget(metin_);
  // The tag does not grow past its text, so a layout with spare room leaves it compact.
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QString Etiket::metin() const { return metin_->text(); }

UyariKutusu::UyariKutusu(const QString& metin, const QString& simgeAdi, QWidget* ebeveyn)
    : QFrame(ebeveyn) {
  setObjectName(QStringLiteral("uyariKutusu"));
  zeminRengi(this, "uyari");
  auto* d = new QHBoxLayout(this);
  d->setContentsMargins(14, 12, 14, 12);
  d->setSpacing(10);
  // Aligned to the top, so the icon stays beside the first line when the message wraps.
  d->addWidget(simgeEtiketi(simgeAdi, &Renkler::uyari, 18, this), 0, Qt::AlignTop);
  metin_ = yaziEtiketi(metin, "uyari", 14, 500, true, this);
  d->addWidget(metin_, 1);
}

QString UyariKutusu::metin() const { return metin_->text(); }

// ---------------------------------------------------------------------------------------------
// KisiTahminiKutusu

QString ondalikYaz(double deger) {
  // Writes one decimal at most, with a decimal comma: 2.34 gives "2,3" and 3.0 gives "3".
  QString s = QString::number(std::round(deger * 10.0) / 10.0, 'f', 1);
  if (s.endsWith(QStringLiteral(".0"))) s.chop(2);
  s.replace(QLatin1Char('.'), QLatin1Char(','));
  // A small negative such as -0.04 rounds to negative zero, and its sign would look odd on the
  // screen.
  if (s == QStringLiteral("-0")) s = QStringLiteral("0");
  return s;
}

KisiTahminiYazisi kisiTahminiYazisi(const KisiTahmini& t,
                                    const std::vector<std::string>& uyarilar) {
  KisiTahminiYazisi y;
  // Nothing has been asked for, so there is nothing to judge: just `bos` and the hint are set, and
  // the caller must look at `bos` before using the title.
  if (t.gereken == 0) {
    y.bos = true;
    y.govde = QStringLiteral(
        "Henüz hiçbir noktada kişi istenmedi; noktalarda her vardiyada kaç kişi gerektiğini seçin.");
    return y;
  }
  // A tolerance for sums of fractions, so that a capacity of 4.9999999999 counts as 5.
  constexpr double pay = 0.000000001;
  // Two separate needs: the capacity must cover the required number, and the head count must reach
  // `enCokYer`. Part-time people can meet the second and still miss the first.
  const bool yeterli = t.kapasite + pay >= t.gereken && t.mevcut >= t.enCokYer;
  // Enough people with open warnings is still not good; the box then takes the warning colours.
  y.iyi = yeterli && uyarilar.empty();
  if (yeterli && uyarilar.empty()) {
    y.baslik = QString::number(t.mevcut) + QStringLiteral(" kişi yeterli görünüyor");
  } else if (yeterli) {
    y.baslik = QStringLiteral("Kişi sayısı yeterli, ama dikkat");
  } else {
    // The larger of the two shortages, in whole people. With 5 required, capacity 3.5, 4 people
    // present and `enCokYer` 7, they are ceil(1.5) = 2 and 7 - 4 = 3, so 3 is shown. Subtracting
    // the tolerance keeps a shortage of 2.0000000001 from being rounded up to 3.
    const int n = std::max(
        {0, static_cast<int>(std::ceil(t.gereken - t.kapasite - pay)), t.enCokYer - t.mevcut});
    y.baslik = QString::number(n) + QStringLiteral(" kişi daha gerekiyor");
  }
  y.govde = QString::fromStdString(t.aciklama()) + QStringLiteral("; izin ve raporlar için ") +
            QString::number(t.onerilen - t.gereken) + QStringLiteral(" kişi önerilir. Şu an ") +
            QString::number(t.mevcut) + QStringLiteral(" kişi var");
  // Mentions the capacity when it differs visibly from the head count: with 4 people, 4.04 would
  // be written as "4" too and explain nothing.
  if (std::abs(t.kapasite - t.mevcut) > 0.05) {
    y.govde += QStringLiteral(" (kısmi süreliler payıyla ") + ondalikYaz(t.kapasite) +
               QStringLiteral(" kişi sayılır)");
  }
  y.govde += QLatin1Char('.');
  return y;
}

KisiTahminiKutusu::KisiTahminiKutusu(const KisiTahmini& tahmin,
                                     const std::vector<std::string>& uyarilar, QWidget* ebeveyn)
    : QFrame(ebeveyn) {
  setObjectName(QStringLiteral("kisi-tahmini"));
  const KisiTahminiYazisi y = kisiTahminiYazisi(tahmin, uyarilar);
  auto* d = new QHBoxLayout(this);
  d->setContentsMargins(0, 0, 0, 0);
  // The inner box brings its own ground and padding, so this frame keeps zero margins and no
  // colour, and the rest of the build is skipped.
  if (y.bos) {
    auto* kutu = new UyariKutusu(y.govde, QStringLiteral("bilgi"), this);
    d->addWidget(kutu);
    return;
  }
  zeminRengi(this, y.iyi ? "soluk" : "uyari");
  d->setContentsMargins(16, 14, 16, 14);
  d->setSpacing(12);
  d->addWidget(simgeEtiketi(y.iyi ? QStringLiteral("onayDaire") : QStringLiteral("kisiArti"),
                            y.iyi ? &Renkler::ana : &Renkler::uyari, 22, this),
               0, Qt::AlignTop);
  auto* sutun = new QVBoxLayout;
  sutun->setSpacing(4);
  auto* baslik = yaziEtiketi(y.baslik, y.iyi ? "yazi" : "uyari", 15, 700, true, this);
  baslik->setObjectName(QStringLiteral("tahminBasligi"));
  sutun->addWidget(baslik);
  auto* govde = yaziEtiketi(y.govde, y.iyi ? "ikinci" : "uyari", 14, 400, true, this);
  govde->setObjectName(QStringLiteral("tahminGovdesi"));
  sutun->addWidget(govde);
  // Any warning here also means `y.iyi` is false, so these rows appear on the warning ground.
  for (const std::string& u : uyarilar) {
    auto* satir = new QHBoxLayout;
    satir->setSpacing(6);
    satir->addWidget(simgeEtiketi(QStringLiteral("uyari"), &Renkler::uyari, 16, this), 0,
                     Qt::AlignTop);
    satir->addWidget(yaziEtiketi(QString::fromStdString(u), "uyari", 13.5, 500, true, this), 1);
    sutun->addLayout(satir);
  }
  d->addLayout(sutun, 1);
}

// ---------------------------------------------------------------------------------------------
// ListeOnizlemesi

ListeOnizlemesi::ListeOnizlemesi(const ListeCozumu& cozum, const QString& hicYokMetni,
                                 QWidget* ebeveyn)
    : QWidget(ebeveyn) {
  setObjectName(QStringLiteral("listeOnizlemesi"));
  auto* d = new QVBoxLayout(this);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(8);
  const int adet = static_cast<int>(cozum.kisiler.size());
  auto* baslik = yaziEtiketi(
      adet > 0 ? QString::number(adet) + QStringLiteral(" kişi eklenecek") : hicYokMetni, "ikinci",
      14, 600, true, this);
  baslik->setObjectName(QStringLiteral("onizlemeBasligi"));
  d->addWidget(baslik);
  if (adet > 0) {
    auto* etiketler = new QWidget(this);
    etiketler->setObjectName(QStringLiteral("onizlemeEtiketleri"));
    auto* akis = new AkisDuzeni(etiketler, 6, 6);
    // Shows the first twelve as tags so that a long list does not fill the page: with 15 people
    // there are 12 tags and the line below says 3 more.
    for (int i = 0; i < std::min(adet, 12); ++i) {
      const ListeKisisi& k = cozum.kisiler[static_cast<std::size_t>(i)];
      QString metin = QString::fromStdString(k.ad);
      // The separator is added just when there is a `sicil`, so a name alone has no trailing dot.
      if (!k.sicil.empty()) metin += QStringLiteral(" · ") + QString::fromStdString(k.sicil);
      akis->addWidget(new Etiket(metin, {}, false, etiketler));
    }
    d->addWidget(etiketler);
    if (adet > 12) {
      auto* l = yaziEtiketi(
          QStringLiteral("ve ") + QString::number(adet - 12) + QStringLiteral(" kişi daha"),
          "silik", 12.5, 400, true, this);
      l->setObjectName(QStringLiteral("onizlemeFazlasi"));
      d->addWidget(l);
    }
  }
  // This line and the notes stand outside the block above, so they also appear when nobody is to
  // be added and explain why.
  if (cozum.zatenKayitli > 0) {
    d->addWidget(yaziEtiketi(QString::number(cozum.zatenKayitli) +
                                 QStringLiteral(" kişi zaten kayıtlı; yeniden eklenmeyecek."),
                             "silik", 12.5, 400, true, this));
  }
  for (const std::string& n : cozum.notlar) {
    d->addWidget(yaziEtiketi(QString::fromStdString(n), "silik", 12.5, 400, true, this));
  }
}

// The area grows with its rows up to `enYuksek` and scrolls beyond that. The caller adds rows to
// the returned `satirlar`; the inner widget belongs to the scroll area once `setWidget` is called,
// so deleting the area removes the whole list.
CerceveliListe cerceveliListe(int enYuksek, const QMargins& kenar, int aralik, QWidget* ebeveyn) {
  auto* alan = new QScrollArea(ebeveyn);
  alan->setWidgetResizable(true);
  alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  alan->setMaximumHeight(enYuksek);
  zeminRengi(alan, "cerceve");
  auto* liste = new QWidget;
  auto* satirlar = new QVBoxLayout(liste);
  satirlar->setContentsMargins(kenar);
  satirlar->setSpacing(aralik);
  alan->setWidget(liste);
  return {alan, liste, satirlar};
}

}  // namespace pilta
