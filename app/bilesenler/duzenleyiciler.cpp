/*
 * Provides input widgets on top of Qt: a search field, a weekday picker, a month stepper, a person
 * chooser with a filtered drop-down, a number stepper and a calendar. The weekday, person and
 * number widgets hold their value in a member, bring the display in line with it and then call the
 * callback given at construction. Their setters seciliAyarla() and degerAyarla() change the value
 * without that call. The month stepper reports steps and shows the text it is given. Colours come
 * from palet(), read inside functions handed to paletleBoya() or while painting.
 */
#include "bilesenler/duzenleyiciler.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include "bilesenler/dugmeler.h"
#include "bilesenler/erisim.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/metin_menusu.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/yerlesim.h"
#include "metin.h"
#include "tatiller.h"
#include "tema.h"
#include "zaman.h"

namespace pilta {

// ---------------------------------------------------------------------------------------------
// AramaKutusu

AramaKutusu::AramaKutusu(const QString& ipucu, std::function<void(const QString&)> degisince,
                         QWidget* ebeveyn)
    : QLineEdit(ebeveyn) {
  setObjectName(QStringLiteral("aramaKutusu"));
  setPlaceholderText(ipucu);
  // Read by a screen reader as the field's name (a page may name it itself).
  if (!ipucu.isEmpty()) setAccessibleName(ipucu);
  setMaximumWidth(420);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* ara = addAction(QIcon(), QLineEdit::LeadingPosition);
  ara->setText(QStringLiteral("Ara"));
  temizle_ = addAction(QIcon(), QLineEdit::TrailingPosition);
  temizle_->setObjectName(QStringLiteral("aramayiTemizle"));
  temizle_->setText(QStringLiteral("Aramayı temizle"));
  temizle_->setToolTip(QStringLiteral("Aramayı temizle"));
  temizle_->setVisible(false);
  QPointer<AramaKutusu> p(this);
  // The actions start with an empty QIcon and get their pictures here, in the colours palet()
  // gives at that moment. The QPointer turns null when the field is deleted, so a later run does
  // nothing.
  paletleBoya(this, [p, ara] {
    if (!p) return;
    ara->setIcon(simge(QStringLiteral("arama"), renk(palet().silikYazi), 18));
    p->temizle_->setIcon(simge(QStringLiteral("kapat"), renk(palet().silikYazi), 16));
  });
  // textChanged fires for changes made by code as well as for typing. The clear() behind the cross
  // therefore comes through here too, hides the cross and passes an empty text to degisince.
  connect(this, &QLineEdit::textChanged, this, [this, degisince](const QString& metin) {
    temizle_->setVisible(!metin.isEmpty());
    if (degisince) degisince(metin);
  });
  connect(temizle_, &QAction::triggered, this, [this] { clear(); });
  icDugmeleriAdlandir(this, ipucu);
  metinMenusuKur(this);
}

// ---------------------------------------------------------------------------------------------
// GunSecici

GunSecici::GunSecici(std::set<int> secili, std::function<void(std::set<int>)> degisince,
                     QWidget* ebeveyn)
    : QWidget(ebeveyn), secili_(std::move(secili)), degisince_(std::move(degisince)) {
  setObjectName(QStringLiteral("gunSecici"));
  // Day numbers run from 0 for Monday to 6 for Sunday, in these tables, in secili_ and in the
  // object names.
  static const char* kisa[] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
  static const char* uzun[] = {"Pazartesi", "Salı",      "Çarşamba", "Perşembe",
                               "Cuma",      "Cumartesi", "Pazar"};
  auto* akis = new AkisDuzeni(this, 6, 6);
  for (int g = 0; g < 7; ++g) {
    auto* d = new QToolButton(this);
    d->setObjectName(QStringLiteral("gun-%1").arg(g));
    d->setText(QString::fromUtf8(kisa[g]));
    d->setToolTip(QString::fromUtf8(uzun[g]));
    d->setCheckable(true);
    d->setProperty("tur", QStringLiteral("cip"));
    d->setCursor(Qt::PointingHandCursor);
    connect(d, &QToolButton::clicked, this, [this, g] {
      // Works on a copy, because bildir() compares the new set with secili_ and a change made in
      // place would look like no change. From {0, 2} a click on 2 gives {0}, and a click on 4
      // gives {0, 2, 4}.
      std::set<int> yeni = secili_;
      if (yeni.contains(g)) {
        yeni.erase(g);
      } else {
        yeni.insert(g);
      }
      bildir(std::move(yeni));
    });
    dugmeler_.push_back(d);
    akis->addWidget(d);
  }
  auto* herGun = dugme(QStringLiteral("Her gün"), DugmeTuru::metin, this);
  herGun->setObjectName(QStringLiteral("herGun"));
  connect(herGun, &QPushButton::clicked, this, [this] { bildir({0, 1, 2, 3, 4, 5, 6}); });
  auto* haftaIci = dugme(QStringLiteral("Hafta içi"), DugmeTuru::metin, this);
  haftaIci->setObjectName(QStringLiteral("haftaIci"));
  connect(haftaIci, &QPushButton::clicked, this, [this] { bildir({0, 1, 2, 3, 4}); });
  akis->addWidget(herGun);
  akis->addWidget(haftaIci);
  // Has to follow the loop: it indexes dugmeler_ from 0 to 6.
  seciliAyarla(secili_);
}

// Sets the days from code without calling degisince_. setChecked() doesn't emit clicked, so the
// handlers of the day buttons stay quiet too.
void GunSecici::seciliAyarla(std::set<int> gunler) {
  secili_ = std::move(gunler);
  for (int g = 0; g < 7; ++g)
    dugmeler_[static_cast<std::size_t>(g)]->setChecked(secili_.contains(g));
}

// Null for a number outside 0 to 6, so the caller has to check.
QAbstractButton* GunSecici::gunDugmesi(int gun) const {
  return gun >= 0 && gun < 7 ? dugmeler_[static_cast<std::size_t>(gun)] : nullptr;
}

void GunSecici::bildir(std::set<int> yeni) {
  if (yeni == secili_) return;  // "Her gün" on a full week is no change (and no undo step)
  // The member and the buttons change before the callback runs, so a callback that looks at this
  // widget finds the new days. yeni is copied here because the next line still needs it.
  seciliAyarla(yeni);
  if (degisince_) degisince_(std::move(yeni));
}

// ---------------------------------------------------------------------------------------------
// AySecici

namespace {

// Makes the buttons of the month and number steppers. They show an icon and no text, so the
// tooltip also serves as the name for screen readers.
QToolButton* ayarDugmesi(const QString& simgeAdi, const QString& ipucu, QWidget* ebeveyn,
                         int boyut = 20) {
  auto* d = new QToolButton(ebeveyn);
  d->setToolTip(ipucu);
  d->setAccessibleName(ipucu);
  d->setCursor(Qt::PointingHandCursor);
  d->setIconSize(QSize(boyut, boyut));
  QPointer<QToolButton> p(d);
  paletleBoya(d, [p, simgeAdi, boyut] {
    if (p) p->setIcon(simge(simgeAdi, renk(palet().yazi), saydam(palet().silikYazi, 0.5), boyut));
  });
  return d;
}

}  // namespace

AySecici::AySecici(std::string ay, std::function<void(int)> degisince, QWidget* ebeveyn)
    : QFrame(ebeveyn) {
  setObjectName(QStringLiteral("aySecici"));
  zeminRengi(this, "cerceve");
  setFixedHeight(44);
  auto* d = new QHBoxLayout(this);
  d->setContentsMargins(4, 0, 4, 0);
  d->setSpacing(0);
  auto* onceki = ayarDugmesi(QStringLiteral("sol"), QStringLiteral("Önceki ay"), this);
  onceki->setObjectName(QStringLiteral("oncekiAy"));
  auto* sonraki = ayarDugmesi(QStringLiteral("sag"), QStringLiteral("Sonraki ay"), this);
  sonraki->setObjectName(QStringLiteral("sonrakiAy"));
  etiket_ = yaziEtiketi(QString(), "yazi", 14, 700, false, this);
  etiket_->setObjectName(QStringLiteral("ayYazisi"));
  etiket_->setAlignment(Qt::AlignCenter);
  etiket_->setFixedWidth(118);
  d->addWidget(onceki);
  d->addWidget(etiket_);
  d->addWidget(sonraki);
  // Without a callback the arrows are disabled and left unconnected, and the widget just displays
  // a month.
  onceki->setEnabled(static_cast<bool>(degisince));
  sonraki->setEnabled(static_cast<bool>(degisince));
  if (degisince) {
    // The arrows report a step and leave the label alone. The receiver works out the new month and
    // calls ayAyarla() to show it.
    connect(onceki, &QToolButton::clicked, this, [degisince] { degisince(-1); });
    connect(sonraki, &QToolButton::clicked, this, [degisince] { degisince(1); });
  }
  ayAyarla(ay);
}

void AySecici::ayAyarla(const std::string& ay) {
  etiket_->setText(QString::fromStdString(ayGoster(ay)));
}

QString AySecici::yazi() const { return etiket_->text(); }

// ---------------------------------------------------------------------------------------------
// KisiSecici

KisiSecici::KisiSecici(const std::vector<Personel>& kisiler, std::optional<std::string> secili,
                       std::function<void(std::optional<std::string>)> secilince,
                       const QString& etiket, std::optional<QString> bosSecimEtiketi,
                       QWidget* ebeveyn)
    : QWidget(ebeveyn), secilince_(std::move(secilince)) {
  setObjectName(QStringLiteral("kisiSecici"));
  if (bosSecimEtiketi) {
    // The empty choice has no id and must stay first, as the test for index 0 below depends on it.
    secenekler_.push_back(
        {std::nullopt, *bosSecimEtiketi, aramaAnahtari(bosSecimEtiketi->toStdString())});
  }
  for (const Personel& k : kisiler) {
    QString e = QString::fromStdString(k.ad);
    if (!k.sicil.empty())
      e += QStringLiteral(" (") + QString::fromStdString(k.sicil) + QLatin1Char(')');
    // The search key is made from the whole label, so the sicil in brackets can be searched for as
    // well as the name.
    secenekler_.push_back({k.id, e, aramaAnahtari(e.toStdString())});
  }
  for (std::size_t i = 0; i < secenekler_.size(); ++i) {
    // A given id selects its entry, and an id that isn't listed selects none. Without an id the
    // empty choice is selected if there is one. Elsewhere in the class a negative secili_ means
    // that nothing is chosen.
    if (secili ? secenekler_[i].id == secili : (bosSecimEtiketi && i == 0))
      secili_ = static_cast<int>(i);
  }

  auto* d = new QVBoxLayout(this);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(4);
  QLabel* etiketYazisi =
      etiket.isEmpty() ? nullptr : yaziEtiketi(etiket, "ikinci", 12.5, 500, false, this);
  if (etiketYazisi) d->addWidget(etiketYazisi);
  alan_ = new QLineEdit(this);
  if (etiketYazisi) etiketYazisi->setBuddy(alan_);
  alan_->setAccessibleName(etiket.isEmpty() ? QStringLiteral("Kişi") : etiket);
  alan_->setObjectName(QStringLiteral("kisiSeciciAlani"));
  alan_->setPlaceholderText(QStringLiteral("Adını yazın ya da seçin"));
  auto* ara = alan_->addAction(QIcon(), QLineEdit::LeadingPosition);
  ara->setText(QStringLiteral("Ara"));
  auto* ac = alan_->addAction(QIcon(), QLineEdit::TrailingPosition);
  ac->setText(QStringLiteral("Listeyi aç"));
  icDugmeleriAdlandir(alan_, alan_->accessibleName());
  QPointer<QLineEdit> pa(alan_);
  paletleBoya(alan_, [pa, ara, ac] {
    if (!pa) return;
    ara->setIcon(simge(QStringLiteral("arama"), renk(palet().silikYazi), 18));
    ac->setIcon(simge(QStringLiteral("asagi"), renk(palet().ikinciYazi), 18));
  });
  connect(ac, &QAction::triggered, this, [this] {
    alan_->setFocus();
    listeAcik() ? listeyiKapat() : listeyiAc();
  });
  if (secili_ >= 0) alan_->setText(secenekler_[static_cast<std::size_t>(secili_)].etiket);
  d->addWidget(alan_);
  ipucu_ = yaziEtiketi(QString(), "uyari", 12.5, 500, true, this);
  ipucu_->setObjectName(QStringLiteral("kisiSeciciIpucu"));
  ipucu_->hide();
  d->addWidget(ipucu_);
  metinMenusuKur(alan_);
  alan_->installEventFilter(this);
  // textEdited fires for typing but not for setText(), so a label written by sec() or
  // yazilaniBitir() doesn't open the list again. The list is opened before suz(), which returns at
  // once while liste_ is null.
  connect(alan_, &QLineEdit::textEdited, this, [this](const QString& s) {
    ipucu_->hide();
    if (!listeAcik()) listeyiAc();
    suz(s);
  });
}

// Settles what was typed once the field has lost the focus. Text equal to the chosen label counts
// as no edit, and text with an empty search key puts the label back without a hint.
void KisiSecici::yazilaniBitir() {
  const QString seciliEtiket =
      secili_ >= 0 ? secenekler_[static_cast<std::size_t>(secili_)].etiket : QString();
  const QString metin = alan_->text();
  if (metin == seciliEtiket) return;
  const std::string q = aramaAnahtari(metin.toStdString());
  if (q.empty()) {
    alan_->setText(seciliEtiket);
    return;
  }
  // Half-typed text is never left standing as if it were a choice: one match is taken, anything
  // else goes back to the choice in force (empty when none) with a word on why.
  std::vector<int> uyanlar;
  for (std::size_t i = 0; i < secenekler_.size(); ++i)
    if (icerirMi(secenekler_[i].anahtar, q)) uyanlar.push_back(static_cast<int>(i));
  if (uyanlar.size() == 1) {
    // The single match becomes a full choice: sec() writes the whole label and calls secilince_,
    // just as a click in the list does.
    sec(uyanlar.front());
    return;
  }
  alan_->setText(seciliEtiket);
  // metin was copied before the field was reset, so the hint can still quote what was typed. Its
  // ending depends on whether an earlier choice stands.
  ipucu_->setText((uyanlar.empty() ? QStringLiteral("\"%1\" ile eşleşen kimse yok")
                                   : QStringLiteral("\"%1\" birden çok kişiye uyuyor"))
                      .arg(metin.trimmed()) +
                  (secili_ >= 0 ? QStringLiteral("; seçim değişmedi.")
                                : QStringLiteral("; listeden bir kişi seçin.")));
  ipucu_->show();
}

QString KisiSecici::ipucu() const { return ipucu_->isHidden() ? QString() : ipucu_->text(); }

// The list is a child of the window and not of this widget, so it wouldn't be deleted along with
// it. If it was never opened, the delete does nothing.
KisiSecici::~KisiSecici() { delete acilir_; }

// An absent result can mean two things: nothing is chosen, or the empty choice is, whose own id is
// absent.
std::optional<std::string> KisiSecici::secili() const {
  if (secili_ < 0) return std::nullopt;
  return secenekler_[static_cast<std::size_t>(secili_)].id;
}

// Filters as suz() does but returns the labels. vurgulu may be null; otherwise it receives the
// first label whose key starts with the query, as a position in the result and not in secenekler_,
// or -1. If options 2, 5 and 7 match and 5 is the first to start with the query, it is 1.
QStringList KisiSecici::suzulmus(const QString& sorgu, int* vurgulu) const {
  const std::string q = aramaAnahtari(sorgu.toStdString());
  QStringList sonuc;
  int ilk = -1;
  for (const Secenek& s : secenekler_) {
    if (!q.empty() && !icerirMi(s.anahtar, q)) continue;
    if (ilk < 0 && baslarMi(s.anahtar, q)) ilk = static_cast<int>(sonuc.size());
    sonuc.append(s.etiket);
  }
  if (vurgulu) *vurgulu = ilk;
  return sonuc;
}

// Needs the exact label, brackets included. The first of equal labels wins, and a hit runs
// secilince_ through sec(); a miss changes nothing.
bool KisiSecici::etiketiSec(const QString& etiket) {
  for (std::size_t i = 0; i < secenekler_.size(); ++i) {
    if (secenekler_[i].etiket == etiket) {
      sec(static_cast<int>(i));
      return true;
    }
  }
  return false;
}

bool KisiSecici::listeAcik() const { return acilir_ && acilir_->isVisible(); }

void KisiSecici::listeyiAc() {
  QWidget* pencere = window();
  if (!acilir_) {
    // Built on the first opening and reused afterwards. As a child of the window it isn't clipped
    // at the edges of this small widget.
    acilir_ = new QFrame(pencere);
    acilir_->setObjectName(QStringLiteral("kisiSeciciListesi"));
    zeminRengi(acilir_, "menu");
    auto* d = new QVBoxLayout(acilir_);
    d->setContentsMargins(4, 4, 4, 4);
    liste_ = new QListWidget(acilir_);
    // The focus has to stay in the field while the list is used: typing goes on filtering, and a
    // click on a row doesn't set off the focus-out handling in eventFilter().
    liste_->setFocusPolicy(Qt::NoFocus);
    liste_->setFrameShape(QFrame::NoFrame);
    liste_->setStyleSheet(QStringLiteral("QListWidget { border: none; }"));
    d->addWidget(liste_);
    connect(liste_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* oge) { sec(oge->data(Qt::UserRole).toInt()); });
    // The rows are measured with the style sheet's font and padding, not the bare defaults:
    // otherwise the first opening stacks them closer than they are drawn.
    acilir_->ensurePolished();
    liste_->ensurePolished();
  }
  // While the field still holds the chosen label the list opens unfiltered, as filtering by that
  // label would hide the alternatives. Other text is taken as the query.
  suz(alan_->text() ==
              (secili_ >= 0 ? secenekler_[static_cast<std::size_t>(secili_)].etiket : QString())
          ? QString()
          : alan_->text());
  const QPoint sol = alan_->mapTo(pencere, QPoint(0, alan_->height() + 2));
  const int yukseklik = 320;
  int y = sol.y();
  // The list moves above the field when it doesn't fit below and there is room on top. With a
  // field 36 high at y 400 in a window 700 high, sol.y() is 438 and 438 + 320 passes 700, so y
  // becomes 438 - 36 - 320 - 4 = 78 and the list ends 2 pixels above the field. If neither side
  // has room it stays below.
  if (y + yukseklik > pencere->height() && sol.y() - alan_->height() - yukseklik - 4 >= 0) {
    y = sol.y() - alan_->height() - yukseklik - 4;
  }
  acilir_->setGeometry(sol.x(), y, qMax(alan_->width(), 240), yukseklik);
  acilir_->show();
  acilir_->raise();
  liste_->doItemsLayout();
}

void KisiSecici::listeyiKapat() {
  if (acilir_) acilir_->hide();
}

void KisiSecici::suz(const QString& sorgu) {
  if (!liste_) return;
  liste_->clear();
  const std::string q = aramaAnahtari(sorgu.toStdString());
  int vurgulu = -1;
  for (std::size_t i = 0; i < secenekler_.size(); ++i) {
    const Secenek& s = secenekler_[i];
    if (!q.empty() && !icerirMi(s.anahtar, q)) continue;
    auto* oge = new QListWidgetItem(s.etiket, liste_);
    // Each row carries its index in secenekler_, because filtering breaks the match between the
    // two: with option 0 left out, row 0 holds a later option.
    oge->setData(Qt::UserRole, static_cast<int>(i));
    if (vurgulu < 0 && baslarMi(s.anahtar, q)) vurgulu = liste_->count() - 1;
  }
  // When no key starts with the query this is -1 and no row is current; Enter then picks a row
  // only if it is the sole one.
  liste_->setCurrentRow(vurgulu);
}

// Clicks, Enter, a single match and etiketiSec() end here. An index out of range is ignored. The
// callback comes last, when the field and the list already show the choice, and it also runs when
// the same option is picked again.
void KisiSecici::sec(int secenek) {
  if (secenek < 0 || secenek >= static_cast<int>(secenekler_.size())) return;
  secili_ = secenek;
  alan_->setText(secenekler_[static_cast<std::size_t>(secenek)].etiket);
  ipucu_->hide();
  listeyiKapat();
  if (secilince_) secilince_(secenekler_[static_cast<std::size_t>(secenek)].id);
}

bool KisiSecici::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == alan_) {
    if (olay->type() == QEvent::MouseButtonPress) {
      if (!listeAcik()) listeyiAc();
    } else if (olay->type() == QEvent::FocusOut) {
      // Let a click in the list land before it closes.
      QPointer<KisiSecici> p(this);
      // Queued, so the focus is looked at after it has settled. If the field has it back by then,
      // the list stays open and the typed text isn't judged yet.
      QMetaObject::invokeMethod(
          this,
          [p] {
            if (p && !p->alan_->hasFocus()) {
              p->listeyiKapat();
              p->yazilaniBitir();
            }
          },
          Qt::QueuedConnection);
    } else if (olay->type() == QEvent::KeyPress) {
      auto* t = static_cast<QKeyEvent*>(olay);
      if (t->key() == Qt::Key_Down || t->key() == Qt::Key_Up) {
        if (!listeAcik()) {
          // The first arrow key just opens the list and doesn't move the highlight as well. It
          // also makes sure liste_ exists before the code below uses it.
          listeyiAc();
          return true;
        }
        const int n = liste_->count();
        if (n > 0) {
          // With no current row (-1), Down gives 0 and Up gives -2, which the bound lifts to 0. At
          // the ends the highlight stays put: in 5 rows, Down on row 4 gives 5 and is held at 4.
          int r = liste_->currentRow() + (t->key() == Qt::Key_Down ? 1 : -1);
          liste_->setCurrentRow(qBound(0, r, n - 1));
        }
        return true;
      }
      if ((t->key() == Qt::Key_Return || t->key() == Qt::Key_Enter) && listeAcik()) {
        if (QListWidgetItem* oge = liste_->currentItem()) {
          sec(oge->data(Qt::UserRole).toInt());
        } else if (liste_->count() == 1) {
          sec(liste_->item(0)->data(Qt::UserRole).toInt());
        }
        // Consumed even when nothing was picked, so that Enter in an open list doesn't go on to
        // press a default button of the window.
        return true;
      }
      // Escape is taken only while the list is open; pressed again, it passes on to the field and
      // the window.
      if (t->key() == Qt::Key_Escape && listeAcik()) {
        listeyiKapat();
        return true;
      }
    }
  }
  return QWidget::eventFilter(nesne, olay);
}

// ---------------------------------------------------------------------------------------------
// SayiAyari

SayiAyari::SayiAyari(int deger, std::function<void(int)> degisince, int enAz, int enCok,
                     const QString& erisimEtiketi, QWidget* ebeveyn)
    : QFrame(ebeveyn),
      deger_(deger),
      enAz_(enAz),
      enCok_(enCok),
      erisimEtiketi_(erisimEtiketi),
      degisince_(std::move(degisince)) {
  setObjectName(QStringLiteral("sayiAyari"));
  zeminRengi(this, "cerceve");
  auto* d = new QHBoxLayout(this);
  d->setContentsMargins(2, 2, 2, 2);
  d->setSpacing(0);
  azalt_ = ayarDugmesi(QStringLiteral("eksi"), QStringLiteral("Azalt"), this, 18);
  azalt_->setObjectName(QStringLiteral("azalt"));
  artir_ = ayarDugmesi(QStringLiteral("arti"), QStringLiteral("Artır"), this, 18);
  artir_->setObjectName(QStringLiteral("artir"));
  yazi_ = yaziEtiketi(QString(), "yazi", 14, 700, false, this);
  yazi_->setObjectName(QStringLiteral("sayiDegeri"));
  yazi_->setAlignment(Qt::AlignCenter);
  yazi_->setFixedWidth(30);
  d->addWidget(azalt_);
  d->addWidget(yazi_);
  d->addWidget(artir_);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(azalt_, &QToolButton::clicked, this, [this] {
    if (deger_ <= enAz_) return;
    degerAyarla(deger_ - 1);
    if (degisince_) degisince_(deger_);
  });
  connect(artir_, &QToolButton::clicked, this, [this] {
    if (deger_ >= enCok_) return;
    // The value and the buttons are updated before the callback gets the new number. At 3 with an
    // upper limit of 4, a click stores 4, disables this button and reports 4.
    degerAyarla(deger_ + 1);
    if (degisince_) degisince_(deger_);
  });
  guncelle();
}

// Stores the number as given and doesn't call degisince_. Keeping it between enAz_ and enCok_ is
// up to the caller.
void SayiAyari::degerAyarla(int deger) {
  deger_ = deger;
  guncelle();
}

QAbstractButton* SayiAyari::azalt() const { return azalt_; }
QAbstractButton* SayiAyari::artir() const { return artir_; }

// Has to run after each change of deger_, as the text, both buttons and the spoken description
// depend on it. With equal limits and the value on them, both buttons are disabled.
void SayiAyari::guncelle() {
  yazi_->setText(QString::number(deger_));
  azalt_->setEnabled(deger_ > enAz_);
  artir_->setEnabled(deger_ < enCok_);
  setAccessibleName(erisimEtiketi_);
  setAccessibleDescription(QString::number(deger_));
}

// ---------------------------------------------------------------------------------------------
// Takvim

namespace {

QDate qGun(const Tarih& t) { return QDate(t.yil, t.ay, t.gun); }

}  // namespace

Takvim::Takvim(const Tarih& secili, const Tarih& ilk, const Tarih& son, QWidget* ebeveyn)
    : QCalendarWidget(ebeveyn) {
  setObjectName(QStringLiteral("takvim"));
  setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
  setFirstDayOfWeek(Qt::Monday);
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
  setGridVisible(false);
  // The range comes before tatilleriIsaretle(), which takes its years from it. std::clamp needs
  // ilk no later than son. With a range ending on 31 December 2026, a secili of 3 March 2027
  // becomes that last day.
  setDateRange(qGun(ilk), qGun(son));
  setSelectedDate(qGun(std::clamp(secili, ilk, son)));
  // These object names belong to the buttons QCalendarWidget makes itself. findChild() gives null
  // when there is no such button, and the tooltip is then skipped.
  if (auto* onceki = findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
    onceki->setToolTip(QStringLiteral("Önceki ay"));
  if (auto* sonraki = findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
    sonraki->setToolTip(QStringLiteral("Sonraki ay"));
  tatilleriIsaretle();
  paletleBoya(this, [this] { boya(); });
}

Tarih Takvim::secili() const {
  const QDate d = selectedDate();
  return Tarih{d.year(), d.month(), d.day()};
}

// Walks whole years, so days outside the range but in its first or last year are marked too. The
// inner loop stops when addDays() carries d into the next year.
void Takvim::tatilleriIsaretle() {
  // The tooltip of a day comes from its text format; the holidays of the allowed years are few.
  for (int yil = minimumDate().year(); yil <= maximumDate().year(); ++yil)
    for (QDate d(yil, 1, 1); d.year() == yil; d = d.addDays(1))
      if (const auto t = resmiTatil(Tarih{d.year(), d.month(), d.day()})) {
        // The format carries a tooltip and no colours, as paintCell() looks the holiday up again
        // and draws it itself.
        QTextCharFormat f;
        f.setToolTip(QString::fromStdString(tatilEtiketi(*t)));
        setDateTextFormat(d, f);
      }
}

// Colours the navigation bar, the day-name header and the arrows. The day cells aren't styled
// here: paintCell() reads palet() on each call, and the update() at the end asks for that repaint.
void Takvim::boya() {
  const Renkler& r = palet();
  const auto hex = [](QRgb c) { return renk(c).name(QColor::HexRgb); };
  // The header is drawn in the card's colours: the month and year read as plain text, and the
  // year field and month menu follow the palette too.
  setStyleSheet(
      QStringLiteral(
          "QWidget#qt_calendar_navigationbar { background: %1; border-bottom: 1px solid %2; }"
          "QWidget#qt_calendar_navigationbar QToolButton { color: %3; background: transparent;"
          " border: 1px solid transparent; border-radius: 8px; padding: 4px 8px; font-weight: 700;"
          " font-size: 14px; }"
          "QWidget#qt_calendar_navigationbar QToolButton:hover { background: %4; }"
          "QWidget#qt_calendar_navigationbar QToolButton:focus { border: 1px solid %5; }"
          "QWidget#qt_calendar_navigationbar QToolButton::menu-indicator { image: none; width: 0; }"
          "QWidget#qt_calendar_navigationbar QSpinBox { color: %3; background: %1; border: 1px "
          "solid %5;"
          " border-radius: 6px; padding: 2px 4px; selection-background-color: %5; selection-color: "
          "%6; }"
          "QCalendarWidget QAbstractItemView { background: %1; outline: none; border: none; }")
          .arg(hex(r.yuzey), hex(r.cizgi), hex(r.yazi), hex(r.soluk), hex(r.ana), hex(r.anaUstu)));
  QTextCharFormat baslik;
  baslik.setForeground(renk(r.ikinciYazi));
  baslik.setBackground(renk(r.yuzey));
  baslik.setFontWeight(QFont::DemiBold);
  setHeaderTextFormat(baslik);
  // Weekend names would otherwise be red; every day name reads the same.
  QTextCharFormat gun;
  gun.setForeground(renk(r.ikinciYazi));
  setWeekdayTextFormat(Qt::Saturday, gun);
  setWeekdayTextFormat(Qt::Sunday, gun);
  for (auto [ad, simgeAdi] :
       {std::pair{"qt_calendar_prevmonth", "sol"}, std::pair{"qt_calendar_nextmonth", "sag"}})
    if (auto* b = findChild<QToolButton*>(QLatin1String(ad))) {
      // Follows setStyleSheet(), because the style change it causes makes the calendar put its own
      // arrows back.
      b->setIcon(simge(QLatin1String(simgeAdi), renk(r.yazi), renk(r.silikYazi), 18));
      b->setIconSize(QSize(18, 18));
    }
  update();
}

void Takvim::changeEvent(QEvent* olay) {
  QCalendarWidget::changeEvent(olay);
  // The calendar puts its own arrows back on a style change; ours follow right after.
  if (olay->type() == QEvent::StyleChange || olay->type() == QEvent::LayoutDirectionChange) {
    // Sets just the icons and doesn't call boya(), which sets a style sheet and would bring on
    // another style change.
    const Renkler& r = palet();
    for (auto [ad, simgeAdi] :
         {std::pair{"qt_calendar_prevmonth", "sol"}, std::pair{"qt_calendar_nextmonth", "sag"}})
      if (auto* b = findChild<QToolButton*>(QLatin1String(ad)))
        b->setIcon(simge(QLatin1String(simgeAdi), renk(r.yazi), renk(r.silikYazi), 18));
  }
}

// Draws the whole cell, as the base class version isn't called. The painter state is saved and
// restored so that the font, pen and strike-out don't leak into what is painted next.
void Takvim::paintCell(QPainter* p, const QRect& alan, QDate gun) const {
  const Renkler& r = palet();
  const bool izinli = gun >= minimumDate() && gun <= maximumDate();
  const bool buAy = gun.month() == monthShown() && gun.year() == yearShown();
  const bool secili = gun == selectedDate();
  const auto tatil = resmiTatil(Tarih{gun.year(), gun.month(), gun.day()});
  p->save();
  p->setRenderHint(QPainter::Antialiasing);
  p->fillRect(alan, renk(r.yuzey));
  const QRectF kutu = QRectF(alan).adjusted(2.5, 2.5, -2.5, -2.5);
  // The day grid is a QTableView inside the calendar. The outline appears while it has the
  // keyboard focus; otherwise the selected day is a plain filled box.
  const bool odakta = secili && findChild<QTableView*>() && findChild<QTableView*>()->hasFocus();
  if (secili) {
    p->setPen(odakta ? QPen(renk(r.yazi), 2) : Qt::NoPen);
    p->setBrush(renk(r.ana));
    p->drawRoundedRect(kutu, 8, 8);
  } else if (tatil && izinli) {
    p->setPen(Qt::NoPen);
    p->setBrush(tatilZemini(r));
    p->drawRoundedRect(kutu, 8, 8);
  }
  // Today's ring goes over a holiday's fill, so both can be seen. A selected today shows the
  // selection alone.
  if (!secili && gun == qGun(bugun())) {
    p->setPen(QPen(renk(r.ana), 1.5));
    p->setBrush(Qt::NoBrush);
    p->drawRoundedRect(kutu, 8, 8);
  }
  // The later assignments win. A full-day holiday gets the accent colour and a half-day one the
  // normal text colour; a day of a neighbouring month then turns faint, though a holiday there
  // keeps its fill; a day outside the range ends up fainter still.
  QColor yazi = renk(secili ? r.anaUstu : (tatil && !tatil->yarimGun ? r.vurgu : r.yazi));
  if (!buAy && !secili) yazi = renk(r.silikYazi);
  QFont f = font();
  f.setWeight(secili || (tatil && izinli) ? QFont::Bold : QFont::Normal);
  f.setStrikeOut(!izinli);
  if (!izinli) yazi = saydam(r.silikYazi, 0.45);
  p->setFont(f);
  p->setPen(yazi);
  p->drawText(alan, Qt::AlignCenter, QString::number(gun.day()));
  p->restore();
}

}  // namespace pilta
