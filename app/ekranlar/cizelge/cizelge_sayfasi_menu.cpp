/*
 * Builds the popup menu of a grid cell: a title, a search field when there are enough places, a
 * scrolling list of place rows, and a block of action rows that never scrolls. Each row is a
 * QAction paired with a MenuSatiri widget, and choosing the row closes the menu and triggers that
 * action. Rows go in first and ac() comes last, because ac() measures the content, decides on the
 * search field, places the window and gives the first focus. Keys reach the menu through an event
 * filter on the search field and the rows, and move along one order that gezinmeSirasi() rebuilds
 * each time.
 */
#include "ekranlar/cizelge/cizelge_sayfasi_menu.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/erisim.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/yerlesim.h"
#include "metin.h"
#include "tema.h"

namespace pilta {

namespace {

// Row texts and the typed query both pass through here, so filtrele() compares like with like.
QString aramaBicimi(const QString& metin) {
  return QString::fromStdString(aramaAnahtari(metin.toStdString()));
}

// One selectable row: highlighted under the pointer or with the keyboard focus; a click, Enter or
// Space closes the menu and triggers the row's action.
class MenuSatiri : public QWidget, public ErisimEylemi {
 public:
  MenuSatiri(QAction* eylem, HucreMenusu* menu) : QWidget(nullptr), eylem_(eylem), menu_(menu) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setMinimumWidth(260);
    // Read as a menu item named by its text, its focus announced as the keyboard moves.
    erisimRoluVer(this, QAccessible::MenuItem);
    adlandir();
    // Changing the action's text, tooltip, enabled or checked state later refreshes what a screen
    // reader hears.
    connect(eylem_, &QAction::changed, this, [this] { adlandir(); });
  }
  void erisimleBas() override { sec(); }
  // The menu closes before the action runs, so a handler can open its own window without this
  // popup in the way. The menu is WA_DeleteOnClose and owns the action, hence the local QPointer:
  // after close() no member of this row is touched. A disabled row leaves the menu open.
  void sec() {
    if (!eylem_->isEnabled()) return;
    QPointer<QAction> e(eylem_);
    menu_->close();
    if (e) e->trigger();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!(underMouse() || hasFocus())) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The focused row gets an outline as well as the fill, which tells it from a row that is only
    // under the pointer.
    p.setPen(hasFocus() ? QPen(renk(palet().ana), 1) : QPen(Qt::NoPen));
    p.setBrush(renk(palet().soluk));
    p.drawRoundedRect(QRectF(rect()).adjusted(4.5, 1.5, -4.5, -1.5), 8, 8);
  }
  // Paint depends on hover and focus, so each change of either asks for a repaint; the event still
  // goes on to QWidget. The hover events arrive because of WA_Hover.
  bool event(QEvent* olay) override {
    switch (olay->type()) {
      case QEvent::HoverEnter:
      case QEvent::HoverLeave:
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        update();
        break;
      default:
        break;
    }
    return QWidget::event(olay);
  }
  // Acts on release and only inside the row, so a press can be cancelled by dragging off it.
  void mouseReleaseEvent(QMouseEvent* olay) override {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) sec();
  }

  void showEvent(QShowEvent* olay) override {
    QWidget::showEvent(olay);
    // A place row is named by the texts on it ("Gece · Depo, 2 kişi eksik").
    if (accessibleName().isEmpty()) etiketlerdenAdVer(this);
  }

 private:
  // Strips the mnemonic "&" from the name. The description joins whatever applies: a checked but
  // disabled action reads "seçili, şu an kullanılamaz". A QAction without its own tooltip returns
  // its text there, so the comparison with the name avoids reading it twice.
  void adlandir() {
    QString ad = eylem_->text();
    ad.remove(QLatin1Char('&'));
    // Place rows are named by their labels once shown; actions by their text.
    if (!eylem_->property("yerSatiri").toBool()) setAccessibleName(ad);
    QStringList aciklama;
    if (eylem_->isCheckable() && eylem_->isChecked()) aciklama << QStringLiteral("seçili");
    if (!eylem_->isEnabled()) aciklama << QStringLiteral("şu an kullanılamaz");
    if (!eylem_->toolTip().isEmpty() && eylem_->toolTip() != ad) aciklama << eylem_->toolTip();
    setAccessibleDescription(aciklama.join(QStringLiteral(", ")));
  }

  QAction* eylem_;
  HucreMenusu* menu_;
};

}  // namespace

// The menu deletes itself once closed, so it must live on the heap and its pointer must not be
// used after that.
HucreMenusu::HucreMenusu(const QString& ad, const QString& gun, QWidget* ebeveyn)
    : QFrame(ebeveyn, Qt::Popup) {
  setObjectName(QStringLiteral("hucre-menusu"));
  setAttribute(Qt::WA_DeleteOnClose);
  erisimRoluVer(this, QAccessible::PopupMenu);
  setAccessibleName(ad + QStringLiteral(", ") + gun);
  dis_ = new QVBoxLayout(this);
  dis_->setContentsMargins(6, 6, 6, 6);
  dis_->setSpacing(2);

  auto* baslik = new QWidget(this);
  auto* b = new QVBoxLayout(baslik);
  b->setContentsMargins(14, 6, 14, 6);
  b->setSpacing(1);
  b->addWidget(yaziEtiketi(ad, "yazi", 14, 700));
  b->addWidget(yaziEtiketi(gun, "silik", 12.5));
  dis_->addWidget(baslik);
  dis_->addWidget(ayirici(this));

  arama_ = new AramaKutusu(
      QStringLiteral("Nokta ya da vardiya ara"), [this](const QString& m) { filtrele(m); }, this);
  arama_->setObjectName(QStringLiteral("hucre-menusu-ara"));
  arama_->setMaximumWidth(QWIDGETSIZE_MAX);
  arama_->installEventFilter(this);
  arama_->hide();
  dis_->addWidget(arama_);

  liste_ = new QScrollArea(this);
  liste_->setObjectName(QStringLiteral("hucre-menusu-liste"));
  liste_->setWidgetResizable(true);
  liste_->setFrameShape(QFrame::NoFrame);
  liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Keeps the scroll area itself out of the focus order; only its rows and the search field take
  // keys.
  liste_->setFocusPolicy(Qt::NoFocus);
  listeIci_ = new QWidget;
  listeDuzeni_ = new QVBoxLayout(listeIci_);
  listeDuzeni_->setContentsMargins(0, 0, 0, 0);
  listeDuzeni_->setSpacing(0);
  bulunamadi_ = yaziEtiketi(QStringLiteral("Aramaya uyan yer yok."), "silik", 12.5);
  bulunamadi_->setContentsMargins(14, 8, 14, 8);
  bulunamadi_->hide();
  listeDuzeni_->addWidget(bulunamadi_);
  // The stretch must stay the last item: new rows are inserted at count() - 1, just above it. With
  // only the hidden "not found" label and the stretch present, count() is 2 and the first row
  // lands at index 1.
  listeDuzeni_->addStretch(1);
  liste_->setWidget(listeIci_);
  dis_->addWidget(liste_);

  dis_->addWidget(ayirici(this));
  eylemler_ = new QWidget(this);
  eylemDuzeni_ = new QVBoxLayout(eylemler_);
  eylemDuzeni_->setContentsMargins(0, 0, 0, 0);
  eylemDuzeni_->setSpacing(0);
  dis_->addWidget(eylemler_);
  connect(&Tema::o(), &Tema::paletDegisti, this, qOverload<>(&QWidget::update));
}

// The row widget takes over icerik as its layout. The text in aranan is what the search matches,
// not the labels inside icerik.
QAction* HucreMenusu::yerEkle(const QString& nesneAdi, QLayout* icerik, const QString& aranan) {
  auto* eylem = new QAction(aranan, this);
  eylem->setObjectName(nesneAdi);
  // Set before the MenuSatiri is built, since its constructor already reads this property to
  // decide whether to name the row.
  eylem->setProperty("yerSatiri", true);
  auto* w = new MenuSatiri(eylem, this);
  w->setObjectName(QStringLiteral("satir-") + nesneAdi);
  w->setLayout(icerik);
  w->installEventFilter(this);
  listeDuzeni_->insertWidget(listeDuzeni_->count() - 1, w);
  yerler_.push_back({w, eylem, aramaBicimi(aranan)});
  return eylem;
}

// This line is not recorded in yerler_, so neither the search nor the arrow keys touch it.
void HucreMenusu::yerYokYazisi(const QString& metin) {
  auto* e = yaziEtiketi(metin, "silik", 13);
  e->setContentsMargins(14, 8, 14, 8);
  listeDuzeni_->insertWidget(listeDuzeni_->count() - 1, e);
}

QAction* HucreMenusu::eylemEkle(const QString& nesneAdi, const QIcon& simgesi, const QString& metin,
                                bool isaretlenebilir, bool isaretli) {
  auto* eylem = new QAction(simgesi, metin, this);
  eylem->setObjectName(nesneAdi);
  eylem->setCheckable(isaretlenebilir);
  eylem->setChecked(isaretli);
  auto* w = new MenuSatiri(eylem, this);
  w->setObjectName(QStringLiteral("satir-") + nesneAdi);
  auto* d = new QHBoxLayout(w);
  d->setContentsMargins(14, 8, 14, 8);
  d->setSpacing(10);
  auto* s = new QLabel(w);
  s->setPixmap(simgesi.pixmap(QSize(26, 22)));
  s->setFixedSize(26, 22);
  s->setAlignment(Qt::AlignCenter);
  d->addWidget(s);
  d->addWidget(yaziEtiketi(metin, "yazi", 13.5, 500), 1);
  if (isaretli) d->addWidget(simgeEtiketi(QStringLiteral("onay"), &Renkler::ana, 16));
  w->installEventFilter(this);
  eylemDuzeni_->addWidget(w);
  // The search key stays empty because filtrele() goes over yerler_ alone; actions remain visible
  // whatever is typed.
  eylemSatirlari_.push_back({w, eylem, {}});
  return eylem;
}

// Returns null for an action that was not added to this menu.
QWidget* HucreMenusu::satir(const QAction* eylem) const {
  for (const auto* liste : {&yerler_, &eylemSatirlari_})
    for (const Satir& s : *liste)
      if (s.eylem == eylem) return s.w;
  return nullptr;
}

// Tests isHidden() rather than isVisible(): ac() asks for the order before the menu is shown, when
// no child is visible yet but only those explicitly hidden count as hidden.
std::vector<QWidget*> HucreMenusu::gezinmeSirasi() const {
  std::vector<QWidget*> sira;
  if (!arama_->isHidden()) sira.push_back(arama_);
  for (const Satir& s : yerler_)
    if (!s.w->isHidden()) sira.push_back(s.w);
  for (const Satir& s : eylemSatirlari_) sira.push_back(s.w);
  return sira;
}

// An empty query has no words, so all_of is true and every place comes back. The menu keeps the
// height it opened with while rows come and go.
void HucreMenusu::filtrele(const QString& metin) {
  // Every word typed must appear, in any order ("gece depo" finds "Gece · Depo").
  const QStringList kelimeler = aramaBicimi(metin).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  bool biri = false;
  for (const Satir& s : yerler_) {
    const bool uyar = std::all_of(kelimeler.begin(), kelimeler.end(),
                                  [&](const QString& k) { return s.aranan.contains(k); });
    s.w->setHidden(!uyar);
    biri = biri || uyar;
  }
  bulunamadi_->setVisible(!biri);
  liste_->verticalScrollBar()->setValue(0);
}

void HucreMenusu::odakla(QWidget* w) {
  if (!w) return;
  w->setFocus(Qt::TabFocusReason);
  // Only place rows live inside the scroll area; the search field and the actions need no
  // scrolling.
  if (w->parentWidget() == listeIci_) liste_->ensureWidgetVisible(w, 0, 0);
}

// A widget outside the order, or null, enters at the first entry going forward and at the last
// going back.
void HucreMenusu::odakTasi(QWidget* simdiki, int adim) {
  const auto sira = gezinmeSirasi();
  if (sira.empty()) return;
  const auto it = std::find(sira.begin(), sira.end(), simdiki);
  const int n = static_cast<int>(sira.size());
  int i = it == sira.end() ? (adim > 0 ? 0 : n - 1) : static_cast<int>(it - sira.begin()) + adim;
  // C++ keeps the sign in %, hence the added n: with 5 entries, one step up from index 0 gives -1,
  // then 4.
  i = ((i % n) + n) % n;  // round the ends like a menu
  odakla(sira[static_cast<std::size_t>(i)]);
}

bool HucreMenusu::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() != QEvent::KeyPress) return QFrame::eventFilter(nesne, olay);
  auto* w = qobject_cast<QWidget*>(nesne);
  auto* tus = static_cast<QKeyEvent*>(olay);
  // The filter is installed only on the search field and on MenuSatiri rows, so whatever is not
  // arama_ can be cast to MenuSatiri below. Installing it on another kind of widget would break
  // those casts.
  const bool aramada = w == arama_;
  switch (tus->key()) {
    case Qt::Key_Down:
    case Qt::Key_Tab:
      odakTasi(w, 1);
      return true;
    case Qt::Key_Up:
    case Qt::Key_Backtab:
      odakTasi(w, -1);
      return true;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
      // A page of places at a time.
      const int satirlar = std::max(1, liste_->viewport()->height() / 46);
      for (int k = 0; k < satirlar; ++k)
        odakTasi(focusWidget(), tus->key() == Qt::Key_PageDown ? 1 : -1);
      return true;
    }
    case Qt::Key_Escape:
      close();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (aramada) {
        // Enter in the search chooses the first place it shows.
        for (const Satir& s : yerler_)
          if (!s.w->isHidden()) {
            static_cast<MenuSatiri*>(s.w)->sec();
            return true;
          }
        return true;
      }
      static_cast<MenuSatiri*>(w)->sec();
      return true;
    case Qt::Key_Space:
      // In the search field a space is text, separating the words of the query.
      if (aramada) break;
      static_cast<MenuSatiri*>(w)->sec();
      return true;
    default:
      // Typing on a row goes on in the search field.
      if (!aramada && !arama_->isHidden() && !tus->text().isEmpty() &&
          tus->text().at(0).isPrint() &&
          !(tus->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // The key went to the row, so moving the focus alone would lose the character; it is
        // inserted by hand. A line edit focused for a Tab reason selects its text, which the
        // insertion would then replace.
        arama_->setFocus(Qt::OtherFocusReason);
        arama_->insert(tus->text());
        return true;
      }
      break;
  }
  return QFrame::eventFilter(nesne, olay);
}

// Serves the case where the menu itself has the focus, such as when it opened with nothing to
// focus; null makes odakTasi() start from an end.
void HucreMenusu::keyPressEvent(QKeyEvent* olay) {
  switch (olay->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_Down:
    case Qt::Key_Tab:
      odakTasi(nullptr, 1);
      return;
    case Qt::Key_Up:
    case Qt::Key_Backtab:
      odakTasi(nullptr, -1);
      return;
    default:
      QFrame::keyPressEvent(olay);
  }
}

void HucreMenusu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), renk(palet().yuzey));
  p.setPen(QPen(renk(palet().cizgi), 1));
  p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

// Must run after konum_ is set, because the screen under that point limits the height. The search
// field is shown or hidden first, as it counts towards the height.
void HucreMenusu::boyutla() {
  arama_->setVisible(static_cast<int>(yerler_.size()) >= aramaEsigi);
  const QRect ekran = [&] {
    QScreen* s = QGuiApplication::screenAt(konum_);
    if (!s) s = screen();
    return s ? s->availableGeometry() : QRect(0, 0, 1366, 768);
  }();
  listeIci_->adjustSize();
  // The 12 is the left and right margin of 6 each. A list 300 wide with a 14 wide scroll bar,
  // beside narrower actions, gives 326.
  const int genislik = std::clamp(
      std::max(listeIci_->sizeHint().width() + liste_->verticalScrollBar()->sizeHint().width(),
               eylemler_->sizeHint().width()) +
          12,
      290, 380);
  setFixedWidth(genislik);
  // heightForWidth() is negative when nothing in the list depends on its width; the plain size
  // hint serves then.
  const int icerik = listeIci_->heightForWidth(genislik - 12) > 0
                         ? listeIci_->heightForWidth(genislik - 12)
                         : listeIci_->sizeHint().height();
  // Everything but the list keeps its height; the list takes what the screen has left, and
  // scrolls when that is less than its rows.
  liste_->setFixedHeight(0);
  dis_->activate();
  const int diger = dis_->sizeHint().height();
  const int kalan = ekran.height() - 32 - diger;
  // On a screen 768 high with 250 taken by the rest, 486 is left, so 900 of rows scroll within
  // 486. On a tiny screen the list still keeps up to 92.
  liste_->setFixedHeight(std::max(std::min(icerik, 92), std::min(icerik, kalan)));
  dis_->activate();
  resize(genislik, dis_->sizeHint().height());
}

void HucreMenusu::ac(QPoint global) {
  konum_ = global;
  // Sizes come first: the placement below needs the final width() and height(), and
  // gezinmeSirasi() needs the search field's visibility settled.
  boyutla();
  const QRect ekran = [&] {
    QScreen* s = QGuiApplication::screenAt(global);
    if (!s) s = screen();
    return s ? s->availableGeometry() : QRect(0, 0, 1366, 768);
  }();
  // Like a menu: right and below the pointer, flipped or pushed back in when it would leave the
  // screen.
  int x = global.x(), y = global.y();
  // QRect::right() is the last pixel inside, hence the + 1. On a screen 1920 wide, a menu 300 wide
  // opened at x = 1700 would reach 2000, so it flips to 1400.
  if (x + width() > ekran.right() + 1) x = std::max(ekran.left(), global.x() - width());
  // Vertically it is pushed up rather than flipped, keeping 8 pixels from the edge; the top limit
  // wins if it cannot fit.
  if (y + height() > ekran.bottom() + 1 - 8)
    y = std::max(ekran.top() + 8, ekran.bottom() + 1 - 8 - height());
  move(x, y);
  const auto sira = gezinmeSirasi();
  QWidget* ilk = !arama_->isHidden() ? arama_ : (sira.empty() ? nullptr : sira.front());
  show();
  if (ilk) ilk->setFocus(Qt::PopupFocusReason);
}

}  // namespace pilta
