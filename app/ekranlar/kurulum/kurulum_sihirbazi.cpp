/*
 * Builds the modal wizard that turns a few answers into a new business, and the smaller window
 * that picks a sample business. The wizard holds its answers (name, kind, shifts, posts, staff
 * text) in members; the widgets of a step only show and change them, so a step can be thrown away
 * and built anew at each choice. kur draws the step bar and then the step, sayfayiKur replaces the
 * step's content, and altCubuguGuncelle decides whether the user may move on. ileri walks the
 * steps and sets the result at the last one; leaving earlier leaves the result empty. SecimKarti,
 * the selectable card, serves both windows.
 */
#include "ekranlar/kurulum/kurulum_sihirbazi.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>

#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/erisim.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/kisi_tahmini.h"
#include "bilesenler/liste_onizlemesi.h"
#include "bilesenler/metin_menusu.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/vardiya_kutusu.h"
#include "bilesenler/yerlesim.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "ekranlar/isletme/vardiyalar_sayfasi.h"
#include "ekranlar/personel/personel_sayfasi.h"
#include "is_kurallari.h"
#include "kapasite.h"
#include "liste.h"
#include "metin.h"
#include "veri/metin_donusumu.h"
#include "veri/ornek.h"

namespace pilta {

namespace {

// ---------------------------------------------------------------------------------------------
// Icons of the business kinds, drawn like the shared line icons.

const char* turCizimi(int sira) {
  // The place in this table is the meaning: isletmeSayfasi counts along tumIsletmeTurleri and uses
  // that count as the index, and OrnekSecimi names its icons by number. Reordering either list
  // alone puts the wrong picture on a card.
  static const char* const cizimler[] = {
      // factory
      "<path d='M3 21V11l5 3v-3l5 3v-3l5 3V4h3v17z'/><path d='M2 21h20'/>",
      // shield
      "<path d='M12 3l7 3v5c0 4.6-3 8.3-7 10-4-1.7-7-5.4-7-10V6z'/>",
      // hospital
      "<rect x='4' y='4' width='16' height='16' rx='2.5'/><path d='M12 8v8M8 12h8'/>",
      // hotel
      "<path d='M3 19V6M3 15h18v4M21 15v-2.5a3 3 0 0 0-3-3h-7V15'/><circle cx='7' cy='12' "
      "r='1.8'/>",
      // shop front
      "<path d='M4.5 10.5V20h15v-9.5'/><path d='M3 10.5 4.8 5h14.4L21 10.5z'/><path d='M10 "
      "20v-5h4v5'/>",
      // three dots
      "<circle cx='6' cy='12' r='1.2'/><circle cx='12' cy='12' r='1.2'/><circle cx='18' cy='12' "
      "r='1.2'/>",
  };
  // An index outside the table is pulled to its nearest end, so 7 draws the three dots of index 5
  // and -1 draws the factory.
  return cizimler[std::clamp(sira, 0, 5)];
}

QPixmap turResmi(int sira, const QColor& renk, int boyut) {
  return cizimResmi(turCizimi(sira), renk, boyut);
}

// A kind icon that follows the palette; `secili` tells whether it takes the accent colour.
QLabel* turSimgesi(int sira, std::function<bool()> secili, int boyut) {
  auto* l = new QLabel;
  l->setFixedSize(boyut, boyut);
  // The painting callback holds the label through a QPointer, which turns null when the label is
  // deleted. Pages are rebuilt often, so a callback can outlive its label.
  QPointer<QLabel> p(l);
  paletleBoya(l, [p, sira, secili, boyut] {
    if (!p) return;
    const Renkler& r = palet();
    p->setPixmap(turResmi(sira, renk(secili && secili() ? r.ana : r.ikinciYazi), boyut));
  });
  return l;
}

// ---------------------------------------------------------------------------------------------
// A rounded card that can be chosen by mouse or keyboard.

class SecimKarti : public QFrame {
 public:
  // A width of 0 or less leaves the width to the layout, as the sample picker does; the wizard's
  // flow of cards passes a fixed width. The action may be empty, in which case clicks and keys
  // choose nothing.
  SecimKarti(int genislik, std::function<void()> eylem, QWidget* ebeveyn = nullptr)
      : QFrame(ebeveyn), eylem_(std::move(eylem)) {
    // Done before the card can be asked for its accessible interface, since Qt keeps the interface
    // it first creates for an object.
    erisimFabrikasiniKur();
    if (genislik > 0) setFixedWidth(genislik);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_StyledBackground, true);
    // The style sheet in boya selects by this property. Style sheets reach child widgets too, so
    // without the selector the labels on the card would get their own border and background.
    setProperty("secimKarti", true);
    // Choosing a card eases its colours and outline over 200 ms instead of jumping.
    animasyon_ = new QVariantAnimation(this);
    animasyon_->setDuration(200);
    animasyon_->setEasingCurve(QEasingCurve::OutCubic);
    connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant& d) {
      oran_ = d.toDouble();
      boya();
    });
    paletleBoya(this, [this] { boya(); });
  }
  // Moves the card to the chosen or the plain look. Setting the state it already has does nothing,
  // so a running animation is not restarted.
  void seciliAyarla(bool secili) {
    if (secili_ == secili) return;
    secili_ = secili;
    animasyon_->stop();
    // A card that is not on screen yet takes its final look at once. The pages rely on this when
    // they set the state while building; canlandir then replays the easing for the one card just
    // picked.
    if (!isVisible()) {
      oran_ = secili ? 1.0 : 0.0;
      boya();
      return;
    }
    // Starts from where the colours are now, not from an end. A card unchosen halfway, at 0.6,
    // goes from 0.6 back to 0 without a jump.
    animasyon_->setStartValue(oran_);
    animasyon_->setEndValue(secili ? 1.0 : 0.0);
    animasyon_->start();
  }
  bool secili() const { return secili_; }
  // What a click, Space or a screen reader's "press" does.
  void sec() {
    if (eylem_) eylem_();
  }
  // A freshly built chosen card eases into its chosen look, as if it had just been picked.
  void canlandir() {
    if (!secili_) return;
    // Stopped first so that a running animation does not carry on between its old values. The
    // start is fixed at 0, because a card built as chosen already stands at 1 and would have
    // nothing to ease.
    animasyon_->stop();
    animasyon_->setStartValue(0.0);
    animasyon_->setEndValue(1.0);
    animasyon_->start();
  }

 protected:
  // Read by a screen reader as the texts on the card ("Güvenlik şirketi, 25 kişi …").
  void showEvent(QShowEvent* olay) override {
    QFrame::showEvent(olay);
    etiketlerdenAdVer(this);
  }
  void mouseReleaseEvent(QMouseEvent* olay) override {
    // Acts on release and only when the pointer is still over the card, so pressing and then
    // dragging off cancels the choice.
    if (rect().contains(olay->position().toPoint())) sec();
  }
  void keyPressEvent(QKeyEvent* olay) override {
    // A handled key ends here. If it were passed on, Enter would travel up to the dialog and press
    // its default button as well, choosing a card and leaving the step in one stroke.
    if ((olay->key() == Qt::Key_Space || olay->key() == Qt::Key_Return ||
         olay->key() == Qt::Key_Enter) &&
        eylem_) {
      eylem_();
      return;
    }
    QFrame::keyPressEvent(olay);
  }
  void focusInEvent(QFocusEvent* olay) override {
    QFrame::focusInEvent(olay);
    // The outline colour depends on the focus, so the style sheet has to be rebuilt when focus
    // comes and goes.
    boya();
  }
  void focusOutEvent(QFocusEvent* olay) override {
    QFrame::focusOutEvent(olay);
    boya();
  }

 private:
  // Straight-line mix of two colours per channel: t = 0 gives a, t = 1 gives b. A red of 0.2 mixed
  // with 0.6 at t = 0.5 gives 0.4.
  static QColor karisim(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
  }
  // Rebuilds the whole style sheet from the palette, the focus and oran_. It runs on each
  // animation step, palette change and focus change, so it must depend on nothing else.
  void boya() {
    const Renkler& r = palet();
    // With focus both ends of the mix are the main colour, so a focused card shows the full
    // outline colour even when it is not chosen.
    const QColor cizgi = karisim(renk(hasFocus() ? r.ana : r.cizgi), renk(r.ana), oran_);
    // The width cannot be blended like the colours, so it switches from 1 to 2 pixels at the
    // middle of the easing.
    const QString cerceve =
        QStringLiteral("%1px solid %2").arg(oran_ >= 0.5 ? 2 : 1).arg(cizgi.name());
    setStyleSheet(QStringLiteral(
                      "*[secimKarti=\"true\"] { background: %1; border: %2; border-radius: 14px; }")
                      .arg(karisim(renk(r.yuzey), renk(r.soluk), oran_).name(), cerceve));
  }
  // A screen reader sees a button it can press (a plain frame offers only "focus"), checked
  // when the card is the chosen one.
  class Erisim : public QAccessibleWidget {
   public:
    explicit Erisim(SecimKarti* kart) : QAccessibleWidget(kart, QAccessible::Button) {}
    QAccessible::State state() const override {
      QAccessible::State s = QAccessibleWidget::state();
      // The cast relies on the factory below, which creates this interface for SecimKarti objects
      // only.
      if (const auto* k = static_cast<const SecimKarti*>(widget()); k->secili_) {
        s.checkable = true;
        s.checked = true;
      }
      return s;
    }
    QStringList actionNames() const override {
      // Press is added before the inherited actions, which stay available; doAction handles press
      // itself and hands the others back to the base class.
      return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& ad) override {
      if (ad == pressAction())
        static_cast<SecimKarti*>(widget())->sec();
      else
        QAccessibleWidget::doAction(ad);
    }
  };
  static void erisimFabrikasiniKur() {
    // The initialiser of a function-local static runs once per process, so the factory is
    // installed a single time however many cards are built.
    static const bool kuruldu = [] {
      QAccessible::installFactory([](const QString&, QObject* nesne) -> QAccessibleInterface* {
        // The class has no Q_OBJECT macro, so qobject_cast and the class name Qt passes in cannot
        // tell a card apart; dynamic_cast can. For other objects the null answer lets Qt go on to
        // its other factories.
        auto* kart = dynamic_cast<SecimKarti*>(nesne);
        return kart ? new Erisim(kart) : nullptr;
      });
      return true;
    }();
    (void)kuruldu;
  }

  std::function<void()> eylem_;
  bool secili_ = false;
  double oran_ = 0.0;  // 0 = not chosen, 1 = chosen; in between while easing
  QVariantAnimation* animasyon_ = nullptr;
};

// A circle of the step bar: done (check), current (bold number) or later (faint number).
class AdimDairesi : public QWidget {
 public:
  // The state is fixed at construction. When the step changes, kur throws the circles away and
  // makes new ones instead of updating them.
  AdimDairesi(int no, int durum, QWidget* ebeveyn = nullptr)
      : QWidget(ebeveyn), no_(no), durum_(durum) {
    setFixedSize(26, 26);
    // QWidget::update has several overloads; the empty qOverload picks the one without arguments,
    // which fits this signal.
    connect(&Tema::o(), &Tema::paletDegisti, this, qOverload<>(&QWidget::update));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const Renkler& r = palet();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Done and current circles share the main colour and differ only in what is drawn inside; a
    // later step gets the pale fill.
    p.setBrush(renk(durum_ <= 0 ? r.ana : r.soluk));
    p.drawEllipse(QRectF(0.5, 0.5, 25, 25));
    if (durum_ < 0) {
      // An 18 pixel icon in the 26 pixel circle leaves 8, so an offset of 4 centres it.
      p.drawPixmap(4, 4, simgeResmi(QStringLiteral("onay"), renk(r.anaUstu), 18));
      return;
    }
    p.setPen(renk(durum_ == 0 ? r.anaUstu : r.silikYazi));
    p.setFont(govdeYazisi(13, durum_ == 0 ? 700 : 500));
    p.drawText(rect(), Qt::AlignCenter, QString::number(no_));
  }

 private:
  int no_;
  int durum_;  // -1 done, 0 current, 1 later
};

// Empties a layout together with nested layouts but leaves the layout itself in place for
// refilling.
void duzeniTemizle(QLayout* duzen) {
  while (QLayoutItem* oge = duzen->takeAt(0)) {
    if (QWidget* w = oge->widget()) {
      // Out of the tree at once, so that nothing finds the old controls until they are gone.
      w->hide();
      w->setParent(nullptr);
      // Deleted later, not at once, because the call may come from a signal of one of these very
      // widgets.
      w->deleteLater();
    } else if (QLayout* alt = oge->layout()) {
      duzeniTemizle(alt);
    }
    // takeAt hands the item over to the caller. For a widget this frees only the wrapper; for a
    // nested layout the item is the layout itself, which is why it is emptied before this point.
    delete oge;
  }
}

// Starting need of a post: one person for each shift id. Three shifts give three entries of 1.
SiraliHarita<std::string, int> birerKisi(const std::vector<Vardiya>& vardiyalar) {
  SiraliHarita<std::string, int> h;
  for (const Vardiya& v : vardiyalar) h.ata(v.id, 1);
  return h;
}

}  // namespace

// Makes the n-th post: 1 is named "Genel", 2 is named "Nokta 2". The days come from the ready-made
// layout, but the shifts are passed separately, since the user may have edited them away from that
// layout.
Nokta sihirbazNoktasi(int n, const HazirDuzen& duzen, const std::vector<Vardiya>& vardiyalar) {
  Nokta nk;
  nk.id = kimlikUret();
  nk.ad = n == 1 ? std::string("Genel") : "Nokta " + std::to_string(n);
  nk.tatil = TatilDurumu::acik;
  nk.gunler = duzen.gunler;
  nk.ihtiyac = birerKisi(vardiyalar);
  return nk;
}

// ---------------------------------------------------------------------------------------------
// The wizard

KurulumSihirbazi::KurulumSihirbazi(QWidget* baglam)
    : QDialog(baglam ? baglam->window() : nullptr), duzen_(&hazirDuzen("3x8")) {
  setObjectName(QStringLiteral("kurulumSihirbazi"));
  setWindowTitle(QStringLiteral("Yeni işletme kur"));
  setModal(true);
  // Inside another window the wizard has no frame of its own; showEvent then lays it over that
  // window's content area.
  if (parentWidget()) setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  zeminRengi(this, "zemin");
  // Taken over as the wizard's own list, which the user edits in the second step, while duzen_
  // goes on naming the ready-made layout it came from.
  vardiyalar_ = duzen_->vardiyalar;

  ad_ = new QLineEdit(this);
  ad_->setObjectName(QStringLiteral("isletmeAdi"));
  ad_->setAccessibleName(QStringLiteral("İşletmenin adı"));
  ad_->setPlaceholderText(QStringLiteral("ör. Yıldız Güvenlik, Ege Tekstil"));
  ad_->setMaximumWidth(520);
  metinMenusuKur(ad_);
  connect(ad_, &QLineEdit::textChanged, this, [this] { altCubuguGuncelle(); });

  personel_ = new QPlainTextEdit(this);
  personel_->setObjectName(QStringLiteral("personelListesi"));
  personel_->setAccessibleName(QStringLiteral("Personel listesi"));
  personel_->setPlaceholderText(QStringLiteral("Ahmet Yılmaz\nElif Kaya\nMehmet Demir"));
  // Tab moves on to the next control instead of typing a tab character. Tabs in pasted text are
  // still kept, so spreadsheet columns arrive intact.
  personel_->setTabChangesFocus(true);
  metinMenusuKur(personel_);
  // The field grows between 8 and 14 lines of its own font. With a line spacing of 20 pixels that
  // is 178 to 298 pixels.
  const int satir = personel_->fontMetrics().lineSpacing();
  personel_->setMinimumHeight(8 * satir + 18);
  personel_->setMaximumHeight(14 * satir + 18);
  // The preview is built after a short pause in typing, so a long pasted list never holds up the
  // keys; the business itself is always read from the text as it stands.
  onizlemeBeklemesi_ = new QTimer(this);
  onizlemeBeklemesi_->setSingleShot(true);
  onizlemeBeklemesi_->setInterval(250);
  connect(onizlemeBeklemesi_, &QTimer::timeout, this, [this] { personelOnizlemesiniKur(); });
  connect(personel_, &QPlainTextEdit::textChanged, this, [this] {
    // Starting a running timer restarts it, so the preview comes 250 ms after the last change, not
    // 250 ms after the first.
    onizlemeBeklemesi_->start();
    altCubuguGuncelle();
  });

  auto* dis = new QVBoxLayout(this);
  dis->setContentsMargins(0, 0, 0, 0);
  dis->setSpacing(0);

  // Top bar.
  auto* ust = new QWidget;
  zeminRengi(ust, "yuzey");
  auto* ud = new QHBoxLayout(ust);
  ud->setContentsMargins(16, 10, 16, 10);
  auto* kapat = new QToolButton;
  kapat->setObjectName(QStringLiteral("kurulumKapat"));
  kapat->setToolTip(QStringLiteral("Kapat"));
  kapat->setAccessibleName(QStringLiteral("Kurulumu kapat"));
  kapat->setIconSize(QSize(20, 20));
  QPointer<QToolButton> kp(kapat);
  paletleBoya(kapat, [kp] {
    if (kp) kp->setIcon(simge(QStringLiteral("kapat"), renk(palet().ikinciYazi), 20));
  });
  connect(kapat, &QToolButton::clicked, this, &KurulumSihirbazi::reject);
  ud->addWidget(kapat);
  ud->addWidget(baslikEtiketi(QStringLiteral("Yeni işletme kur"), 20), 1);
  dis->addWidget(ust);

  adimCubugu_ = new QWidget;
  adimCubugu_->setObjectName(QStringLiteral("adimCubugu"));
  // Created with the widget as parent, the layout installs itself there; kur fetches it again
  // through layout() and relies on it being a QHBoxLayout.
  new QHBoxLayout(adimCubugu_);
  adimCubugu_->layout()->setContentsMargins(16, 12, 16, 12);
  dis->addWidget(adimCubugu_);
  dis->addWidget(ayirici());

  kaydirma_ = new QScrollArea;
  kaydirma_->setWidgetResizable(true);
  kaydirma_->setFrameShape(QFrame::NoFrame);
  kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* tasiyici = new QWidget;
  auto* td = new QHBoxLayout(tasiyici);
  td->setContentsMargins(24, 28, 24, 28);
  td->addStretch(1);
  auto* sutun = new QWidget;
  // sayfayiKur finds the column by this name and uses the result without a null check, so the two
  // names must stay equal.
  sutun->setObjectName(QStringLiteral("kurulumSutunu"));
  sutun->setMaximumWidth(820);
  sutun->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* sd = new QVBoxLayout(sutun);
  sd->setContentsMargins(0, 0, 0, 0);
  // The large stretch gives the column nearly all the width until it reaches its maximum of 820;
  // from then on the two equal side stretches share the rest and keep it centred.
  td->addWidget(sutun, 100);
  td->addStretch(1);
  kaydirma_->setWidget(tasiyici);
  dis->addWidget(kaydirma_, 1);

  // Bottom bar.
  dis->addWidget(ayirici());
  auto* alt = new QWidget;
  zeminRengi(alt, "yuzey");
  auto* ad = new QHBoxLayout(alt);
  ad->setContentsMargins(24, 12, 24, 12);
  geri_ = dugme(QStringLiteral("Geri"), DugmeTuru::cizgili, alt, QStringLiteral("sol"));
  geri_->setObjectName(QStringLiteral("kurulumGeri"));
  connect(geri_, &QPushButton::clicked, this, &KurulumSihirbazi::geri);
  sayac_ = yaziEtiketi({}, "silik", 13, 500);
  sayac_->setObjectName(QStringLiteral("kurulumSayaci"));
  ileri_ = dugme(QStringLiteral("İleri"), DugmeTuru::dolu, alt, QStringLiteral("ileri"));
  ileri_->setObjectName(QStringLiteral("kurulumIleri"));
  ileri_->setLayoutDirection(Qt::RightToLeft);  // the arrow after the text
  connect(ileri_, &QPushButton::clicked, this, &KurulumSihirbazi::ileri);
  ad->addWidget(geri_);
  ad->addStretch(1);
  ad->addWidget(sayac_);
  ad->addSpacing(16);
  ad->addWidget(ileri_);
  dis->addWidget(alt);
  // Enter in a field moves on like this button (the window's default button, set once the button
  // is inside the window); on a focused button Enter presses that one.
  ileri_->setDefault(true);

  // The icon of the forward button is drawn with palette colours, so it has to be made again when
  // the palette changes.
  connect(&Tema::o(), &Tema::paletDegisti, this, [this] { altCubuguGuncelle(); });
  // Must come last: it uses the step bar, the scroll area and the bottom buttons, which are all
  // created above.
  kur();
}

void KurulumSihirbazi::showEvent(QShowEvent* olay) {
  if (parentWidget()) {
    QWidget* w = parentWidget()->window();
    // The content area of the parent window in screen coordinates, because a dialog is placed by
    // global position even when it has a parent.
    setGeometry(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
  } else if (!testAttribute(Qt::WA_Resized)) {
    // On its own: its preferred size, within the screen with room for a title bar.
    const QRect ekran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1366, 728);
    // On an available area of 1366 x 728 the limit is 1350 x 680, so the window opens at 1040 x
    // 680. A size set before showing is kept.
    resize(QSize(1040, 780).boundedTo(ekran.size() - QSize(16, 48)));
  }
  QDialog::showEvent(olay);
  if (adim_ == 0) ad_->setFocus();
}

// Tells whether closing would lose anything typed. The text is not trimmed here, so even a single
// space counts as input; a chosen kind alone does not.
bool KurulumSihirbazi::bosMu() const {
  return adim_ == 0 && ad_->text().isEmpty() && personel_->toPlainText().isEmpty();
}

bool KurulumSihirbazi::cikilsinMi() {
  // A confirmed exit is remembered, so a further close request does not ask twice. A refusal
  // leaves the flag false, and the next attempt asks again.
  if (cikisOnaylandi_ || bosMu()) return true;
  cikisOnaylandi_ = bilesenHizmetleri().onayIste(
      this, QStringLiteral("Kurulumdan çıkılsın mı?"), QStringLiteral("Çık"),
      QStringLiteral("Girdiğiniz bilgiler kaydedilmeyecek."));
  return cikisOnaylandi_;
}

void KurulumSihirbazi::reject() {
  // Escape, the window's close request and the close button all end up here. Once the result
  // exists there is nothing left to lose, so no question is asked.
  if (sonuc_ || cikilsinMi()) QDialog::reject();
}

// The rule for leaving the current step. Whatever changes a value read here has to call
// altCubuguGuncelle, or the forward button keeps its old state.
bool KurulumSihirbazi::ileriOlur() const {
  switch (adim_) {
    case 0:
      // The name is trimmed before the test, so one made of spaces only does not let the user go
      // on.
      return !kirp(ad_->text().toStdString()).empty() && tur_.has_value();
    case 1:
      return !vardiyalar_.empty();
    case 2:
      return !noktalar_.empty() && std::all_of(noktalar_.begin(), noktalar_.end(),
                                               [](const Nokta& n) { return !kirp(n.ad).empty(); });
    default:
      return true;
  }
}

void KurulumSihirbazi::ileri() {
  // Checked again here, so that the rule also holds when this is called without going through the
  // button.
  if (!ileriOlur()) return;
  if (adim_ < 3) {
    ++adim_;
    // The first post is made on arrival at this step and not earlier, so that it takes the shifts
    // as edited in the step before. On a later visit the posts exist and are left as they are.
    if (adim_ == 2 && noktalar_.empty())
      noktalar_.push_back(sihirbazNoktasi(1, *duzen_, vardiyalar_));
    kur();
    return;
  }
  // Set before accept closes the window, so the caller finds the result as soon as exec returns.
  sonuc_ = isletme();
  accept();
}

void KurulumSihirbazi::geri() {
  if (adim_ == 0) return;
  // Only the step number changes. The answers stay in the members, so going forward again shows
  // them as they were.
  --adim_;
  kur();
}

Isletme KurulumSihirbazi::personelsizIsletme() const {
  std::vector<Nokta> noktalar = noktalar_;
  // Works on a copy, so a post added here to fill an empty list does not appear in the wizard's
  // own list.
  if (noktalar.empty()) noktalar.push_back(sihirbazNoktasi(1, *duzen_, vardiyalar_));
  // An unchosen kind is replaced by diger, so the function can also run before the first step is
  // complete.
  return yeniIsletme(ad_->text().toStdString(), duzen_->id, std::move(noktalar), {},
                     tur_.value_or(IsletmeTuru::diger), vardiyalar_);
}

Isletme KurulumSihirbazi::isletme() const {
  Isletme is = personelsizIsletme();
  // Read against the posts made two steps back, through the staff page's own paste path.
  listeyiEkle(is, listeyiCoz(personel_->toPlainText(), is));
  return is;
}

bool KurulumSihirbazi::onizlemeBekliyor() const { return onizlemeBeklemesi_->isActive(); }

void KurulumSihirbazi::turSec(IsletmeTuru tur) {
  // Asked before the rebuild, because hiding the old page takes the focus away from the card that
  // was just used.
  const bool odakta = sayfa_ && sayfa_->isAncestorOf(QApplication::focusWidget());
  tur_ = tur;
  sayfayiKur();
  altCubuguGuncelle();
  // The name must be put together exactly as isletmeSayfasi does it, otherwise the new card is not
  // found and the focus is lost.
  secilenKartiGoster(QStringLiteral("tur-") + q(ad(tur)), odakta);
}

void KurulumSihirbazi::secilenKartiGoster(const QString& kartAdi, bool odakta) {
  // The step is built anew on a choice: the chosen card takes the keyboard focus back (Space and
  // Enter choose) and plays the easing the rebuild would otherwise skip.
  auto* kart = static_cast<SecimKarti*>(sayfa_ ? sayfa_->findChild<QWidget*>(kartAdi) : nullptr);
  // No page, or no card of that name, ends quietly here. The cast above is unchecked, so the name
  // passed in must belong to a SecimKarti.
  if (!kart) return;
  if (odakta) kart->setFocus(Qt::OtherFocusReason);
  kart->canlandir();
}

void KurulumSihirbazi::duzenSec(const HazirDuzen& duzen) {
  // Layouts are compared by address. Choosing the current one again must do nothing, since the
  // lines below would overwrite the shifts and numbers the user has edited.
  if (&duzen == duzen_) return;
  const bool odakta = sayfa_ && sayfa_->isAncestorOf(QApplication::focusWidget());
  // Only the address is kept, so the layout must live as long as the wizard. The cards pass
  // elements of hazirDuzenler.
  duzen_ = &duzen;
  vardiyalar_ = duzen.vardiyalar;
  for (Nokta& n : noktalar_) {
    // New shifts bring new ids, so needs stored under the old ones would point nowhere. Days and
    // numbers start over and the weekend needs are dropped; names and ids of the posts stay.
    n.gunler = duzen.gunler;
    n.ihtiyac = birerKisi(vardiyalar_);
    n.haftaSonu.reset();
  }
  sayfayiKur();
  altCubuguGuncelle();
  secilenKartiGoster(QStringLiteral("duzen-") + q(duzen.id), odakta);
}

void KurulumSihirbazi::vardiyaEkle() {
  const auto v = ekranHizmetleri().vardiyaPenceresi(
      this, vardiyalar_, tur_.value_or(IsletmeTuru::diger), std::nullopt);
  if (!v) return;
  vardiyalar_.push_back(*v);
  // Existing posts get one person for the new shift, the same start that sihirbazNoktasi gives a
  // new post.
  for (Nokta& n : noktalar_) n.ihtiyac.ata(v->id, 1);
  sayfayiKur();
  altCubuguGuncelle();
}

void KurulumSihirbazi::vardiyaDuzenle(std::size_t sira) {
  if (sira >= vardiyalar_.size()) return;
  std::vector<Vardiya> digerleri = vardiyalar_;
  // The window receives the other shifts without the one being edited, so that it is not compared
  // with its own old values. Editing index 1 of three passes indexes 0 and 2.
  digerleri.erase(digerleri.begin() + static_cast<std::ptrdiff_t>(sira));
  auto v = ekranHizmetleri().vardiyaPenceresi(this, digerleri, tur_.value_or(IsletmeTuru::diger),
                                              vardiyalar_[sira]);
  if (!v) return;
  v->id = vardiyalar_[sira].id;  // the posts' needs refer to it
  vardiyalar_[sira] = *v;
  // The number of shifts is unchanged and ileriOlur looks only at that in this step, so the bottom
  // bar needs no update.
  sayfayiKur();
}

void KurulumSihirbazi::vardiyaSil(std::size_t sira) {
  // The last shift cannot be deleted; vardiyaSayfasi hides the button in the same case.
  if (sira >= vardiyalar_.size() || vardiyalar_.size() < 2) return;
  // Copied before the erase, after which this index holds the next shift or none at all.
  const std::string id = vardiyalar_[sira].id;
  vardiyalar_.erase(vardiyalar_.begin() + static_cast<std::ptrdiff_t>(sira));
  for (Nokta& n : noktalar_) {
    // The id is removed from the normal and the weekend needs alike, so that no post asks for
    // people on a shift that no longer exists.
    n.ihtiyac.erase(id);
    if (n.haftaSonu) n.haftaSonu->erase(id);
  }
  sayfayiKur();
  altCubuguGuncelle();
}

void KurulumSihirbazi::noktaEkle() {
  noktalar_.push_back(
      sihirbazNoktasi(static_cast<int>(noktalar_.size()) + 1, *duzen_, vardiyalar_));
  sayfayiKur();
  altCubuguGuncelle();
  // The new post is named next: its name field takes the keys, selected, and is scrolled to.
  noktaAdinaOdaklan(noktalar_.back().id, true);
}

void KurulumSihirbazi::noktaSil(const std::string& id) {
  // One post always remains, in step with noktaSayfasi, which shows the delete button only from
  // two posts on.
  if (noktalar_.size() < 2) return;
  const auto it =
      std::find_if(noktalar_.begin(), noktalar_.end(), [&](const Nokta& n) { return n.id == id; });
  if (it == noktalar_.end()) return;
  // The position is taken before the erase makes the iterator invalid. Deleting the last of three
  // gives 2, which the minimum below turns into 1, the new last post.
  const std::size_t sira = static_cast<std::size_t>(it - noktalar_.begin());
  noktalar_.erase(it);
  sayfayiKur();
  altCubuguGuncelle();
  // The keys stay with the posts (the one that took the deleted one's place), not the window's
  // close button.
  noktaAdinaOdaklan(noktalar_[std::min(sira, noktalar_.size() - 1)].id, false);
}

void KurulumSihirbazi::noktaAdinaOdaklan(const std::string& id, bool sec) {
  auto* alan =
      sayfa_ ? sayfa_->findChild<QLineEdit*>(QStringLiteral("noktaAdi-") + q(id)) : nullptr;
  // The field exists only while the posts step is shown, and only after the page has been rebuilt,
  // so callers must rebuild first.
  if (!alan) return;
  alan->setFocus(Qt::OtherFocusReason);
  if (sec) alan->selectAll();
  // Scrolled to once the rebuilt page has its size.
  QPointer<QLineEdit> p(alan);
  QTimer::singleShot(0, this, [this, p] {
    // Scrolls to the field's parent, the whole card of the post, so that its days and numbers come
    // into view with the name. By then the page may have been rebuilt again, hence the QPointer.
    if (p) kaydirma_->ensureWidgetVisible(p->parentWidget() ? p->parentWidget() : p.data(), 0, 16);
  });
}

// Redraws everything that depends on the step number. Changes within a step call sayfayiKur alone,
// which leaves the step bar untouched.
void KurulumSihirbazi::kur() {
  // Step bar.
  auto* cd = static_cast<QHBoxLayout*>(adimCubugu_->layout());
  duzeniTemizle(cd);
  cd->addStretch(1);
  const QString adlar[] = {QStringLiteral("İşletme"), QStringLiteral("Vardiyalar"),
                           QStringLiteral("Noktalar"), QStringLiteral("Personel")};
  for (int i = 0; i < 4; ++i) {
    if (i > 0) cd->addWidget(simgeEtiketi(QStringLiteral("sag"), &Renkler::silikYazi, 16));
    // On the third step, with adim_ at 2, the four circles get -1, -1, 0 and 1.
    const int durum = i < adim_ ? -1 : (i == adim_ ? 0 : 1);
    cd->addWidget(new AdimDairesi(i + 1, durum));
    auto* l = yaziEtiketi(adlar[i], i == adim_ ? "yazi" : "ikinci", 14, i == adim_ ? 700 : 400);
    l->setObjectName(QStringLiteral("adim-%1").arg(i));
    cd->addWidget(l);
    cd->addSpacing(6);
  }
  cd->addStretch(1);
  for (QWidget* w : adimCubugu_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->show();

  sayfayiKur();
  altCubuguGuncelle();
  // Focus is set after sayfayiKur, which hides the two text fields and moves them, and a hidden
  // field loses the focus.
  if (adim_ == 0) ad_->setFocus();
  if (adim_ == 3) personel_->setFocus();
}

// Brings the bottom bar in line with the current step and its answers. It is cheap enough to run
// on each keystroke, and it replaces nothing the user is typing in.
void KurulumSihirbazi::altCubuguGuncelle() {
  geri_->setVisible(adim_ >= 1);
  sayac_->setText(QString::number(adim_ + 1) + QStringLiteral(" / 4"));
  const bool son = adim_ == 3;
  ileri_->setText(son ? QStringLiteral("Kurulumu bitir") : QStringLiteral("İleri"));
  const Renkler& r = palet();
  ileri_->setIcon(simge(son ? QStringLiteral("onay") : QStringLiteral("ileri"), renk(r.anaUstu),
                        renk(r.silikYazi), 18));
  ileri_->setEnabled(ileriOlur());
}

QWidget* KurulumSihirbazi::soru(const QString& baslik, const QString& aciklama) {
  auto* w = new QWidget;
  auto* d = new QVBoxLayout(w);
  d->setContentsMargins(0, 0, 0, 8);
  d->setSpacing(6);
  auto* b = baslikEtiketi(baslik, 26);
  b->setObjectName(QStringLiteral("soruBasligi"));
  d->addWidget(b);
  d->addWidget(yaziEtiketi(aciklama, "ikinci", 14, 400, true));
  return w;
}

void KurulumSihirbazi::sayfayiKur() {
  // The two text fields live across rebuilds; take them out of the old page first.
  ad_->hide();
  // Without this the field would still be a child of the old page and be destroyed with it,
  // together with the typed text.
  ad_->setParent(this);
  personel_->hide();
  personel_->setParent(this);
  // This pointed into the old page. While it is null, a preview timer that still fires finds
  // nothing to fill and returns.
  onizlemeYeri_ = nullptr;
  auto* sutunDuzeni =
      kaydirma_->widget()->findChild<QWidget*>(QStringLiteral("kurulumSutunu"))->layout();
  if (sayfa_) {
    sutunDuzeni->removeWidget(sayfa_);
    sayfa_->hide();
    // Taken out of the tree at once, so that searches by name, such as the one for the chosen
    // card, find the new widgets and not their old namesakes.
    sayfa_->setParent(nullptr);
    // The rebuild often runs inside a click handler of a card or button on this very page, so the
    // page may only be destroyed after that handler has returned.
    sayfa_->deleteLater();
  }
  QWidget* yeni = nullptr;
  switch (adim_) {
    case 0:
      yeni = isletmeSayfasi();
      break;
    case 1:
      yeni = vardiyaSayfasi();
      break;
    case 2:
      yeni = noktaSayfasi();
      break;
    default:
      yeni = personelSayfasi();
      break;
  }
  yeni->setObjectName(QStringLiteral("kurulumAdimi-%1").arg(adim_));
  sayfa_ = yeni;
  sutunDuzeni->addWidget(yeni);
  yeni->show();  // a layout shows a widget added to a visible parent only later
  // Tab goes as the eye reads: the close button at the top, the step's content, then Geri and
  // İleri at the bottom (the step's widgets are made after the bars, so the order is set here).
  QList<QWidget*> sira;
  if (auto* kapat = findChild<QWidget*>(QStringLiteral("kurulumKapat"))) sira << kapat;
  sira << duzenSirasi(yeni) << geri_ << ileri_;
  sekmeSirasiniKur(sira);
}

QWidget* KurulumSihirbazi::isletmeSayfasi() {
  auto* s = new QWidget;
  auto* d = new QVBoxLayout(s);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(12);
  d->addWidget(soru(
      QStringLiteral("İşletmeniz"),
      QStringLiteral(
          "Adını yazın ve ne iş yaptığını seçin. Tür, kanundaki vardiya kurallarını belirler.")));
  d->addWidget(yaziEtiketi(QStringLiteral("İşletmenin adı"), "ikinci", 13, 500));
  d->addWidget(ad_);
  // Adding the field to the layout moves it into this page, but sayfayiKur hid it explicitly, so
  // it has to be shown explicitly too.
  ad_->show();
  d->addSpacing(8);
  d->addWidget(yaziEtiketi(QStringLiteral("Ne iş yapıyor?"), "yazi", 15, 600));
  auto* kartlar = new QWidget;
  auto* akis = new AkisDuzeni(kartlar, 12, 12);
  akis->setContentsMargins(0, 0, 0, 0);
  int sira = 0;
  for (IsletmeTuru t : tumIsletmeTurleri) {
    auto* kart = new SecimKarti(250, [this, t] { turSec(t); });
    kart->setObjectName(QStringLiteral("tur-") + q(ad(t)));
    kart->seciliAyarla(tur_ == t);
    auto* kd = new QHBoxLayout(kart);
    kd->setContentsMargins(14, 14, 14, 14);
    kd->setSpacing(12);
    // The callback reads tur_ each time it paints, so a palette change keeps the right colour. The
    // weight of the text below is fixed when the card is built, which is one reason turSec
    // rebuilds the page.
    kd->addWidget(turSimgesi(
        sira, [this, t] { return tur_ == t; }, 26));
    auto* l = yaziEtiketi(q(etiket(t)), "yazi", 14, tur_ == t ? 600 : 500, true);
    kd->addWidget(l, 1);
    akis->addWidget(kart);
    ++sira;
  }
  d->addWidget(kartlar);
  if (tur_ && istisna(*tur_)) {
    auto* kutu = new UyariKutusu(
        QStringLiteral(
            "Bu türde kanun 12 saatlik vardiyaya ve günde iki postaya izin verir; 7,5 saati aşan gece çalışması için işçinin yazılı onayı gerekir. "
            "Onayı olanları personel bilgilerinde işaretleyebilirsiniz."),
        QStringLiteral("bilgi"));
    kutu->setObjectName(QStringLiteral("turBilgisi"));
    d->addWidget(kutu);
  }
  d->addStretch(1);
  return s;
}

QWidget* KurulumSihirbazi::vardiyaSayfasi() {
  auto* s = new QWidget;
  auto* d = new QVBoxLayout(s);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(12);
  d->addWidget(
      soru(QStringLiteral("Vardiya düzeniniz"),
           QStringLiteral("Size en yakın düzeni seçin; saatleri aşağıda değiştirebilirsiniz.")));
  auto* kartlar = new QWidget;
  auto* akis = new AkisDuzeni(kartlar, 12, 12);
  akis->setContentsMargins(0, 0, 0, 0);
  std::vector<SecimKarti*> duzenKartlari;
  for (const HazirDuzen& hd : hazirDuzenler()) {
    // The click handler keeps this address; duzenSec and the chosen mark both compare it with
    // duzen_, so a copy of the layout would not be recognised.
    const HazirDuzen* p = &hd;
    auto* kart = new SecimKarti(260, [this, p] { duzenSec(*p); });
    duzenKartlari.push_back(kart);
    kart->setObjectName(QStringLiteral("duzen-") + q(hd.id));
    kart->seciliAyarla(p == duzen_);
    auto* kd = new QVBoxLayout(kart);
    kd->setContentsMargins(14, 12, 14, 12);
    kd->setSpacing(4);
    kd->addWidget(yaziEtiketi(q(hd.ad), "yazi", 15, 700, true));
    kd->addWidget(yaziEtiketi(q(hd.saatler), "ikinci", 12.5, 400, true));
    kd->addWidget(yaziEtiketi(q(hd.dongu), "silik", 12, 400, true));
    kd->addStretch(1);
    akis->addWidget(kart);
  }
  // The flow lays cards out by their size hints, which know nothing of wrapped lines: give every
  // card the height its texts need at its width, the same for all so that the rows line up.
  int enYuksek = 0;
  for (SecimKarti* k : duzenKartlari)
    enYuksek = std::max(enYuksek, k->layout()->totalHeightForWidth(260));
  // If the cards need 78, 96 and 80 pixels, all of them become 96 high. The width of 260 measured
  // above must match the width given to the cards.
  for (SecimKarti* k : duzenKartlari) k->setFixedHeight(enYuksek);
  d->addWidget(kartlar);

  // The warning depends on the kind chosen in the first step as well as on the layout, so the same
  // layout can show it for one business and not for another.
  if (const auto uyari = duzen_->uyariFor(tur_.value_or(IsletmeTuru::diger))) {
    auto* kutu = new UyariKutusu(q(*uyari));
    kutu->setObjectName(QStringLiteral("duzenUyarisi"));
    d->addWidget(kutu);
  }

  auto* baslikSatiri = new QHBoxLayout;
  baslikSatiri->addWidget(yaziEtiketi(QStringLiteral("Vardiyalar"), "yazi", 15, 600));
  baslikSatiri->addStretch(1);
  auto* ekle =
      dugme(QStringLiteral("Vardiya ekle"), DugmeTuru::metin, nullptr, QStringLiteral("arti"));
  ekle->setObjectName(QStringLiteral("vardiyaEkle"));
  connect(ekle, &QPushButton::clicked, this, [this] { vardiyaEkle(); });
  baslikSatiri->addWidget(ekle);
  d->addLayout(baslikSatiri);

  auto* liste = new QFrame;
  liste->setObjectName(QStringLiteral("vardiyaListesi"));
  zeminRengi(liste, "kart");
  auto* ld = new QVBoxLayout(liste);
  ld->setContentsMargins(4, 4, 4, 4);
  ld->setSpacing(0);
  for (std::size_t i = 0; i < vardiyalar_.size(); ++i) {
    const Vardiya& v = vardiyalar_[i];
    if (i > 0) ld->addWidget(ayirici());
    auto* satir = new QWidget;
    satir->setObjectName(QStringLiteral("vardiya-") + q(v.id));
    auto* sd = new QHBoxLayout(satir);
    sd->setContentsMargins(12, 8, 8, 8);
    sd->setSpacing(12);
    sd->addWidget(vardiyaKutusu(v, 40));
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    yazilar->addWidget(yaziEtiketi(q(v.ad), "yazi", 14, 600));
    yazilar->addWidget(yaziEtiketi(vardiyaBilgisi(v), "ikinci", 13));
    sd->addLayout(yazilar, 1);
    auto* duzenle =
        dugme(QStringLiteral("Düzenle"), DugmeTuru::metin, nullptr, QStringLiteral("kalem"));
    duzenle->setObjectName(QStringLiteral("vardiyaDuzenle-") + q(v.id));
    // The handler keeps an index, not an id. That works because each change of the list rebuilds
    // this page and with it the handlers.
    connect(duzenle, &QPushButton::clicked, this, [this, i] { vardiyaDuzenle(i); });
    sd->addWidget(duzenle);
    if (vardiyalar_.size() > 1) {
      auto* sil = dugme(QStringLiteral("Sil"), DugmeTuru::metin, nullptr, QStringLiteral("kapat"));
      sil->setObjectName(QStringLiteral("vardiyaSil-") + q(v.id));
      connect(sil, &QPushButton::clicked, this, [this, i] { vardiyaSil(i); });
      sd->addWidget(sil);
    }
    ld->addWidget(satir);
  }
  if (vardiyalar_.empty()) {
    auto* bos = yaziEtiketi(QStringLiteral("Hiç vardiya yok. \"Vardiya ekle\" ile başlayın."),
                            "silik", 13, 400, true);
    bos->setContentsMargins(12, 12, 12, 12);
    ld->addWidget(bos);
  }
  d->addWidget(liste);
  // A break below the legal minimum is pointed out, never changed by itself.
  QStringList kisaMolalar;
  for (const Vardiya& v : vardiyalar_)
    if (const auto m = kanun::araDinlenmeUyarisi(v)) kisaMolalar << q(*m);
  if (!kisaMolalar.isEmpty()) {
    auto* kutu = new UyariKutusu(kisaMolalar.join(QStringLiteral(". ")) +
                                 QStringLiteral(". Molayı \"Düzenle\" ile değiştirebilirsiniz."));
    kutu->setObjectName(QStringLiteral("molaUyarisi"));
    d->addWidget(kutu);
  }
  d->addStretch(1);
  return s;
}

QWidget* KurulumSihirbazi::noktaSayfasi() {
  auto* s = new QWidget;
  auto* d = new QVBoxLayout(s);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(14);
  d->addWidget(soru(
      QStringLiteral("Noktalar ve kişi sayısı"),
      QStringLiteral(
          "Nokta, personelin çalıştığı yer ya da bölümdür (ör. Ana kapı, Depo, Üretim hattı). "
          "Tek bir yerse böyle bırakın. Her noktada, her vardiyada kaç kişi gerektiğini seçin.")));
  for (const Nokta& n : noktalar_) {
    // A copy, because the handlers below outlive this loop and the vector may move its elements
    // when a post is added. They look the post up again by id each time.
    const std::string id = n.id;
    auto* kart = new QFrame;
    kart->setObjectName(QStringLiteral("nokta-") + q(id));
    zeminRengi(kart, "kart");
    auto* kd = new QVBoxLayout(kart);
    kd->setContentsMargins(18, 16, 18, 16);
    kd->setSpacing(10);

    auto* ust = new QHBoxLayout;
    ust->setSpacing(10);
    ust->addWidget(simgeEtiketi(QStringLiteral("yer"), &Renkler::ana, 22));
    auto* adAlani = new QLineEdit(q(n.ad));
    adAlani->setObjectName(QStringLiteral("noktaAdi-") + q(id));
    adAlani->setPlaceholderText(QStringLiteral("ör. Ana kapı, Depo, Üretim"));
    adAlani->setAccessibleName(QStringLiteral("Noktanın adı"));
    adAlani->setToolTip(QStringLiteral("Noktanın adı"));
    metinMenusuKur(adAlani);
    // textEdited reports typing only, not changes made by code. The page is not rebuilt here, so
    // the field keeps its cursor while the name is stored.
    connect(adAlani, &QLineEdit::textEdited, this, [this, id](const QString& t) {
      for (Nokta& x : noktalar_)
        if (x.id == id) x.ad = t.toStdString();
      altCubuguGuncelle();
    });
    ust->addWidget(adAlani, 1);
    if (noktalar_.size() >= 2) {
      auto* sil = new QToolButton;
      sil->setObjectName(QStringLiteral("noktaSil-") + q(id));
      sil->setToolTip(QStringLiteral("Noktayı sil"));
      // Which post, as the name field reads now.
      sil->setAccessibleName(QStringLiteral("Noktayı sil: ") + q(n.ad));
      connect(adAlani, &QLineEdit::textEdited, sil, [sil](const QString& t) {
        sil->setAccessibleName(QStringLiteral("Noktayı sil: ") + t);
      });
      QPointer<QToolButton> sp(sil);
      paletleBoya(sil, [sp] {
        if (sp) sp->setIcon(simge(QStringLiteral("kapat"), renk(palet().ikinciYazi), 20));
      });
      connect(sil, &QToolButton::clicked, this, [this, id] { noktaSil(id); });
      ust->addWidget(sil);
    }
    kd->addLayout(ust);

    kd->addWidget(yaziEtiketi(QStringLiteral("Çalışılan günler"), "ikinci", 13, 500));
    auto* gunler = new GunSecici(n.gunler, [this, id](std::set<int> g) {
      for (Nokta& x : noktalar_)
        if (x.id == id) {
          x.gunler = std::move(g);
          // Separate weekend needs make sense only while day 5 or day 6 is worked. Days 0 to 4
          // drop them; days 0 to 5 keep them. Choosing the day again later does not bring them
          // back.
          if (!x.gunler.contains(5) && !x.gunler.contains(6)) x.haftaSonu.reset();
        }
    });
    gunler->setObjectName(QStringLiteral("noktaGunleri-") + q(id));
    kd->addWidget(gunler);

    kd->addWidget(yaziEtiketi(QStringLiteral("Her vardiyada kaç kişi?"), "ikinci", 13, 500));
    for (const Vardiya& v : vardiyalar_) {
      auto* satir = new QHBoxLayout;
      satir->setSpacing(10);
      satir->addWidget(vardiyaKutusu(v));
      satir->addWidget(yaziEtiketi(q(v.ad), "yazi", 14, 700));
      satir->addWidget(yaziEtiketi(
          QStringLiteral("  ") + q(saatYaz(v.baslangic)) + QLatin1Char('-') + q(saatYaz(v.bitis())),
          "silik", 12.5));
      satir->addStretch(1);
      const std::string vid = v.id;
      // The control changes the stored need directly, within 0 to 99, without a rebuild, so
      // repeated presses stay on the same button.
      auto* ayar = new SayiAyari(
          n.kisi(vid),
          [this, id, vid](int deger) {
            for (Nokta& x : noktalar_) {
              if (x.id != id) continue;
              // A need of 0 is stored as no entry at all, so going from 1 to 0 removes the shift
              // from this post's needs instead of leaving a zero behind.
              if (deger > 0) {
                x.ihtiyac.ata(vid, deger);
              } else {
                x.ihtiyac.erase(vid);
              }
            }
          },
          0, 99, q(n.ad) + QLatin1Char(' ') + q(v.ad) + QStringLiteral(" kişi sayısı"));
      ayar->setObjectName(QStringLiteral("noktaKisi-") + q(id) + QLatin1Char('-') + q(vid));
      satir->addWidget(ayar);
      kd->addLayout(satir);
    }
    d->addWidget(kart);
  }
  auto* ekle =
      dugme(QStringLiteral("Nokta ekle"), DugmeTuru::cizgili, nullptr, QStringLiteral("yer"));
  ekle->setObjectName(QStringLiteral("noktaEkle"));
  connect(ekle, &QPushButton::clicked, this, [this] { noktaEkle(); });
  auto* es = new QHBoxLayout;
  es->addWidget(ekle);
  es->addStretch(1);
  d->addLayout(es);
  d->addStretch(1);
  return s;
}

QWidget* KurulumSihirbazi::personelSayfasi() {
  auto* s = new QWidget;
  auto* d = new QVBoxLayout(s);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(12);
  d->addWidget(soru(
      QStringLiteral("Personeliniz"),
      QStringLiteral(
          "Her satıra bir kişi yazın ya da Excel'deki listeyi olduğu gibi kopyalayıp yapıştırın (sıra ve sicil numarası, ayrı ad ve soyad sütunları kendiliğinden anlaşılır). "
          "Personeli daha sonra da ekleyebilir, gece çalışamayanları ve izinleri işaretleyebilirsiniz.")));
  d->addWidget(personel_);
  personel_->show();
  // Has to exist before personelOnizlemesiniKur runs at the end of this method, which otherwise
  // returns without building anything.
  onizlemeYeri_ = new QWidget;
  auto* od = new QVBoxLayout(onizlemeYeri_);
  od->setContentsMargins(0, 0, 0, 0);
  od->setSpacing(12);
  d->addWidget(onizlemeYeri_);
  d->addStretch(1);
  // Built at once and not through the timer, since the list may already hold text from an earlier
  // visit to this step.
  personelOnizlemesiniKur();
  return s;
}

void KurulumSihirbazi::personelOnizlemesiniKur() {
  // A direct call makes a waiting timer pointless; left running, it would build the same preview a
  // second time.
  onizlemeBeklemesi_->stop();
  if (!onizlemeYeri_) return;
  duzeniTemizle(onizlemeYeri_->layout());
  // A throwaway business, put together along the same path as in isletme(), so that the preview
  // reads the list just as the finished business will.
  Isletme is = personelsizIsletme();
  const ListeCozumu cozum = listeyiCoz(personel_->toPlainText(), is);
  // The people are added before the estimate below is made, because the estimate is calculated
  // from the business and not from the parsed list.
  listeyiEkle(is, cozum);
  auto* onizleme = new ListeOnizlemesi(cozum, QStringLiteral("Henüz kimse yazılmadı."));
  onizlemeYeri_->layout()->addWidget(onizleme);
  onizlemeYeri_->layout()->addWidget(new KisiTahminiKutusu(kisiTahmini(is), {}));
  for (QWidget* w : onizlemeYeri_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->show();
}

// ---------------------------------------------------------------------------------------------
// Sample picker

OrnekSecimi::OrnekSecimi(QWidget* baglam)
    : Pencere(baglam, QStringLiteral("Örnek işletmeyle deneyin"), 560) {
  setObjectName(QStringLiteral("ornekSecimi"));
  icerikDuzeni()->addWidget(yaziEtiketi(
      QStringLiteral(
          "Örnek işletme hazır bilgilerle açılır: ayı dağıtın, kutuları sürükleyin, çıktılara bakın. "
          "Örnek kaydedilmez; program kapanınca silinir."),
      "ikinci", 14, 400, true));
  // shield, factory, hospital
  static const int simgeler[] = {1, 0, 2};
  const auto& secenekler = ornekSecenekleri();
  for (std::size_t i = 0; i < secenekler.size(); ++i) {
    const OrnekSecenegi* o = &secenekler[i];
    auto* satir = new SecimKarti(0, [this, o] {
      // Keeps a way to make the sample, not the sample itself. It is built when the caller runs
      // the function, with the date of that moment.
      secim_ = [o] { return o->olustur(bugun()); };
      accept();
    });
    satir->setObjectName(QStringLiteral("ornek-%1").arg(i));
    auto* sd = new QHBoxLayout(satir);
    sd->setContentsMargins(14, 12, 14, 12);
    sd->setSpacing(14);
    // The remainder keeps the index inside the three icons if there are more samples than that.
    // The constant true gives the icons the accent colour, as nothing here stays chosen.
    sd->addWidget(turSimgesi(
        simgeler[i % 3], [] { return true; }, 26));
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    yazilar->addWidget(yaziEtiketi(q(o->ad), "yazi", 14, 700, true));
    // The staff count of the text is the count of people working today in the sample that opens.
    QString aciklama = q(o->aciklama);
    const Tarih gun = bugun();
    const std::size_t calisan = o->olustur(gun).calisanPersonel(tarihYaz(gun)).size();
    // Only a number with "kişi" at the very end of the text is replaced: a text ending in "25
    // kişi" becomes "24 kişi" when 24 people work that day. A text without such an ending stays as
    // it is.
    aciklama.replace(QRegularExpression(QStringLiteral("\\d+ kişi$")),
                     QStringLiteral("%1 kişi").arg(calisan));
    auto* aciklamaEtiketi = yaziEtiketi(aciklama, "ikinci", 12.5, 400, true);
    aciklamaEtiketi->setObjectName(QStringLiteral("ornekAciklamasi"));
    yazilar->addWidget(aciklamaEtiketi);
    sd->addLayout(yazilar, 1);
    sd->addWidget(simgeEtiketi(QStringLiteral("ileri"), &Renkler::silikYazi, 20));
    icerikDuzeni()->addWidget(satir);
  }
  dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin)->setObjectName(QStringLiteral("vazgec"));
}

std::optional<std::function<Isletme()>> varsayilanOrnekSecici(QWidget* baglam) {
  OrnekSecimi p(baglam);
  // Any other way of closing the window gives an empty answer, so the caller can tell giving up
  // from a choice.
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  return p.secim();
}

std::optional<Isletme> varsayilanKurulumSihirbazi(QWidget* baglam) {
  KurulumSihirbazi s(baglam);
  // The return value is not needed: the result is set only when the last step is finished, so a
  // cancelled wizard answers with nothing.
  s.exec();
  return s.sonuc();
}

}  // namespace pilta
