/*
 * Draws the main screen and rebuilds its parts from the application state: side menu, strips,
 * current page and status line. Changes of state or palette lead to yenile(), whose builders
 * remove their old widget with kaldir() and make a new one, so widgets are replaced rather than
 * patched. bolum_ says which page is wanted, and git() changes it. Handlers hold guarded pointers
 * and ask for the open business again when they run, since windows opened in between may have
 * changed it. The screen also handles the undo keys and holds back closing while changes are
 * unsaved.
 */
#include "ekranlar/ana_ekran.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <map>

#include "bilesenler/dosyalar.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/marka.h"
#include "bilesenler/ortak.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/vardiya_kutusu.h"
#include "denetim.h"
#include "duzenler.h"
#include "ekranlar/ciktilar_sayfasi.h"
#include "ekranlar/cizelge_sayfasi.h"
#include "ekranlar/guncelleme_seridi.h"
#include "ekranlar/izinler_sayfasi.h"
#include "ekranlar/kurallar_sayfasi.h"
#include "ekranlar/kurulum_sihirbazi.h"
#include "ekranlar/noktalar_sayfasi.h"
#include "ekranlar/personel_sayfasi.h"
#include "ekranlar/vardiyalar_sayfasi.h"
#include "ekranlar/yardim_penceresi.h"
#include "ekranlar/yedekler_penceresi.h"
#include "ekranlar/yer_tutucu.h"
#include "ekranlar/yerine_penceresi.h"
#include "kapasite.h"
#include "main.h"
#include "metin.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

namespace pilta {

namespace {

// A frame that acts like a button: click, Enter or Space run the action.
class Tiklanir : public QFrame {
 public:
  // An empty action is allowed; tikla() then does nothing. The strong focus policy makes the frame
  // reachable with Tab, without which the key handling below would never get an event.
  Tiklanir(std::function<void()> eylem, QWidget* ebeveyn = nullptr)
      : QFrame(ebeveyn), eylem_(std::move(eylem)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setProperty("tiklanir", true);
  }
  // The action may rebuild the screen and so remove this very frame. That works because kaldir()
  // leaves the deletion to the event loop, so the frame and eylem_ still exist while the call
  // unwinds.
  void tikla() {
    if (eylem_) eylem_();
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* olay) override {
    // Runs on release and only if the pointer is still inside, so a press can be called off by
    // dragging away before letting go, as with an ordinary button.
    if (rect().contains(static_cast<QMouseEvent*>(olay)->position().toPoint())) tikla();
  }
  // Empty on purpose of effect: overriding it accepts the press, while QWidget's default would
  // ignore it and pass it on to the parent.
  void mousePressEvent(QMouseEvent*) override {}
  void keyPressEvent(QKeyEvent* olay) override {
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter ||
        olay->key() == Qt::Key_Space) {
      tikla();
      return;
    }
    // QWidget ignores keys it has no use for, and ignored keys travel up the parents. That is how
    // Ctrl+Z still reaches AnaEkran while a card has the focus.
    QFrame::keyPressEvent(olay);
  }

 private:
  std::function<void()> eylem_;
};

// A one-line label that shortens its text with an ellipsis instead of growing.
class KisaEtiket : public QLabel {
 public:
  // The text is kept in tam_ and not shown yet; the first resizeEvent() puts in as much of it as
  // fits. The Ignored policy lets the layout give the label any width, however long the text is.
  KisaEtiket(const QString& metin, QWidget* ebeveyn = nullptr) : QLabel(ebeveyn), tam_(metin) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setToolTip(QString());
  }
  // A minimum width of 0 lets the label shrink completely; QLabel's own minimum would follow the
  // text and hold the row open.
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
  QSize sizeHint() const override {
    // Measured on the full text, not on text(), which may already be shortened. Otherwise a label
    // once cut would keep asking for the cut width.
    return {fontMetrics().horizontalAdvance(tam_), QLabel::sizeHint().height()};
  }
  const QString& tamMetin() const { return tam_; }

 protected:
  void resizeEvent(QResizeEvent* olay) override {
    // Shortens tam_ afresh each time, so the text comes back in full when the label grows again.
    setText(fontMetrics().elidedText(tam_, Qt::ElideRight, width()));
    QLabel::resizeEvent(olay);
  }

 private:
  QString tam_;
};

// The text cut to at most `satir` lines of `genislik`, the last one ending in an ellipsis.
QString satiraSigdir(const QString& metin, const QFont& yazi, int genislik, int satir) {
  const QFontMetrics fm(yazi);
  // Empty parts are dropped, so several spaces in a row count as one and an empty or blank text
  // gives an empty result.
  QStringList parcalar = metin.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QStringList satirlar;
  QString simdiki;
  while (!parcalar.isEmpty()) {
    const QString aday =
        simdiki.isEmpty() ? parcalar.first() : simdiki + QLatin1Char(' ') + parcalar.first();
    // A word is put on an empty line even when it is too wide for it. Without this exception such
    // a word would never leave parcalar and the loop would not end.
    if (fm.horizontalAdvance(aday) <= genislik || simdiki.isEmpty()) {
      simdiki = aday;
      parcalar.removeFirst();
      if (fm.horizontalAdvance(simdiki) > genislik && satirlar.size() + 1 < satir) {
        satirlar << fm.elidedText(simdiki, Qt::ElideRight, genislik);
        simdiki.clear();
      }
      continue;
    }
    satirlar << simdiki;
    simdiki.clear();
    // One line is left, so all remaining words go on it and the elision after the loop cuts them.
    // With 2 lines of 170, words 60 wide and spaces 5 wide, two words (125) fill the first line; a
    // third would make 190, so it starts the second line together with everything after it.
    if (satirlar.size() == satir - 1) {
      simdiki = parcalar.join(QLatin1Char(' '));
      parcalar.clear();
    }
  }
  if (!simdiki.isEmpty()) satirlar << fm.elidedText(simdiki, Qt::ElideRight, genislik);
  return satirlar.join(QLatin1Char('\n'));
}

QWidget* kaydirilir(QWidget* icerik, QWidget* ebeveyn) {
  auto* alan = new QScrollArea(ebeveyn);
  // The content follows the width of the visible area, so its texts wrap and the page scrolls only
  // up and down. Without this the content would keep its own size, and with the horizontal bar off
  // the part beyond the edge could not be reached.
  alan->setWidgetResizable(true);
  alan->setFrameShape(QFrame::NoFrame);
  alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  alan->setWidget(icerik);
  return alan;
}

// Takes the pointer by reference and sets it to null, so members such as sayfa_ and altSatir_ do
// not keep pointing at a widget that is about to go. Null is accepted, which lets the builders
// call this on their first run too.
void kaldir(QWidget*& w) {
  if (!w) return;
  if (QWidget* ebeveyn = w->parentWidget(); ebeveyn && ebeveyn->layout())
    ebeveyn->layout()->removeWidget(w);
  w->hide();
  // Out of the tree at once (nothing finds it any more), deleted later: the widget may be the
  // sender of the click that led here.
  w->setParent(nullptr);
  w->deleteLater();
  w = nullptr;
}

// Walks up from the focused widget, because the focus may sit on an inner part of a field. A
// read-only field answers false at once: nothing is typed there, so the undo keys belong to the
// program. No focus at all also gives false.
bool metinAlaniMi(QWidget* w) {
  for (; w; w = w->parentWidget()) {
    if (auto* s = qobject_cast<QLineEdit*>(w)) return !s->isReadOnly();
    if (auto* s = qobject_cast<QPlainTextEdit*>(w)) return !s->isReadOnly();
    if (auto* s = qobject_cast<QTextEdit*>(w)) return !s->isReadOnly();
    if (qobject_cast<QAbstractSpinBox*>(w)) return true;
    if (auto* s = qobject_cast<QComboBox*>(w); s && s->isEditable()) return true;
  }
  return false;
}

// A card of the welcome page and the overview: 320 wide, a title, clickable when it has an action.
QFrame* kart(const QString& baslik, std::function<void()> eylem, QWidget* ebeveyn,
             QVBoxLayout** govde, const QString& ad) {
  // Tests eylem before moving it into the frame. The caller receives the body layout through govde
  // and adds its rows there, below the title.
  QFrame* k = eylem ? new Tiklanir(std::move(eylem), ebeveyn) : new QFrame(ebeveyn);
  k->setObjectName(ad);
  zeminRengi(k, "kart");
  k->setFixedWidth(320);
  auto* d = new QVBoxLayout(k);
  d->setContentsMargins(20, 18, 20, 20);
  d->setSpacing(10);
  auto* ust = new QHBoxLayout;
  ust->addWidget(baslikEtiketi(baslik, 18, "yazi", k), 1);
  // Asks the frame's type and not eylem, which has been moved from by now. Tiklanir has no
  // Q_OBJECT macro, so qobject_cast is not available for it.
  if (dynamic_cast<Tiklanir*>(k))
    ust->addWidget(simgeEtiketi(QStringLiteral("ileri"), &Renkler::silikYazi, 18, k));
  d->addLayout(ust);
  *govde = d;
  return k;
}

QWidget* efsaneSatiri(QWidget* kutu, const QString& yazi, QWidget* ebeveyn,
                      const QString& ek = {}) {
  auto* satir = new QWidget(ebeveyn);
  auto* d = new QHBoxLayout(satir);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(10);
  // The box may arrive without a parent, as those of the welcome page do; from here on the row
  // owns it and deletes it with itself.
  kutu->setParent(satir);
  d->addWidget(kutu);
  d->addWidget(yaziEtiketi(yazi, "yazi", 14, 500, false, satir));
  if (!ek.isEmpty()) d->addWidget(yaziEtiketi(ek, "ikinci", 13.5, 400, false, satir));
  d->addStretch(1);
  return satir;
}

// Takes the replacement function when one has been set and the regular window otherwise. Both
// places that offer a substitute, the pills on the card and the full list, go through here, so
// they behave alike.
void yerineKimAc(QWidget* baglam, IsletmeDurumu& durum, const Atama& gorev) {
  if (yerineKimPenceresiAc) {
    yerineKimPenceresiAc(baglam, durum, gorev);
  } else {
    yerineKimPenceresi(baglam, durum, gorev);
  }
}

QString saatAraligi(int bas, int son) {
  // Times are minutes from midnight and an end may lie on the next day, hence the remainder: 960
  // to 1440 is written with the end 0, and a shift from 1320 that lasts 480 ends at 1800, which
  // becomes 360, six in the morning.
  return q(saatYaz(bas % 1440)) + QLatin1Char('-') + q(saatYaz(son % 1440));
}

// The warning-coloured box of a strip above the page, inside `dis` with the page's margins; its
// contents go in a row (the box's layout).
QFrame* seritKutusu(QWidget* dis) {
  auto* dd = new QVBoxLayout(dis);
  // No bottom margin: what follows in the column brings its own space at the top.
  dd->setContentsMargins(28, 16, 28, 0);
  auto* kutu = new QFrame(dis);
  zeminRengi(kutu, "uyariSeridi");
  // Callers cast the box's layout to QHBoxLayout with static_cast, which checks nothing. A
  // different kind of layout here would need both callers changed as well.
  auto* d = new QHBoxLayout(kutu);
  d->setContentsMargins(14, 10, 10, 10);
  d->setSpacing(10);
  dd->addWidget(kutu);
  return kutu;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sections

QString bolumAdi(Bolum b) {
  // These names go into object names ("menu-", "sayfa-") and into the page key, not onto the
  // screen. They stay plain ASCII and differ from one another, while the wording users see is in
  // bolumEtiketi(). The switch has no default, so a compiler can warn about a section without a
  // case.
  switch (b) {
    case Bolum::baslangic:
      return QStringLiteral("baslangic");
    case Bolum::cizelge:
      return QStringLiteral("cizelge");
    case Bolum::personel:
      return QStringLiteral("personel");
    case Bolum::vardiyalar:
      return QStringLiteral("vardiyalar");
    case Bolum::noktalar:
      return QStringLiteral("noktalar");
    case Bolum::izinler:
      return QStringLiteral("izinler");
    case Bolum::kurallar:
      return QStringLiteral("kurallar");
    case Bolum::ciktilar:
      return QStringLiteral("ciktilar");
  }
  return {};
}

QString bolumEtiketi(Bolum b) {
  switch (b) {
    case Bolum::baslangic:
      return QStringLiteral("Başlangıç");
    case Bolum::cizelge:
      return QStringLiteral("Çizelge");
    case Bolum::personel:
      return QStringLiteral("Personel");
    case Bolum::vardiyalar:
      return QStringLiteral("Vardiyalar");
    case Bolum::noktalar:
      return QStringLiteral("Noktalar");
    case Bolum::izinler:
      return QStringLiteral("İzinler");
    case Bolum::kurallar:
      return QStringLiteral("Kurallar");
    case Bolum::ciktilar:
      return QStringLiteral("Çıktılar");
  }
  return {};
}

// Gives the icon name used by the side menu and by the placeholder page. A section added to the
// enum needs a case in all three of these functions, or its name, label or icon comes out empty.
QString bolumSimgesi(Bolum b) {
  switch (b) {
    case Bolum::baslangic:
      return QStringLiteral("ev");
    case Bolum::cizelge:
      return QStringLiteral("cizelge");
    case Bolum::personel:
      return QStringLiteral("kisiler");
    case Bolum::vardiyalar:
      return QStringLiteral("saat");
    case Bolum::noktalar:
      return QStringLiteral("yer");
    case Bolum::izinler:
      return QStringLiteral("takvimCizik");
    case Bolum::kurallar:
      return QStringLiteral("kurallar");
    case Bolum::ciktilar:
      return QStringLiteral("yazici");
  }
  return {};
}

// Returns a reference into a map that lasts for the whole run, so a caller can assign a page maker
// through it. Asking for a section with none creates an empty entry; sayfayiKur() tests for that
// and uses its own page. References into a std::map stay valid when further entries are added.
SayfaYapici& sayfaYapicisi(Bolum b) {
  static std::map<Bolum, SayfaYapici> yapicilar;
  return yapicilar[b];
}

// ---------------------------------------------------------------------------------------------
// Business info window

QString isletmeTuruUyarisi(IsletmeTuru secilen, const Isletme& isletme) {
  // Compares the chosen type with the one the business has now and speaks up only when the choice
  // crosses between the excepted types and the rest. Staying within one group gives an empty text,
  // which the window takes as nothing to show.
  if (istisna(secilen) && !istisna(isletme.tur)) {
    return QStringLiteral(
        "Bu türde kanun 12 saatlik vardiyaya ve günde iki postaya izin verir; 7,5 saati aşan gece "
        "çalışması "
        "için işçinin yazılı onayı gerekir.");
  }
  if (!istisna(secilen) && istisna(isletme.tur)) {
    // 450 minutes are 7.5 hours, counted without the break. A night shift of 480 minutes with a
    // break of 30 comes to exactly 450 and passes; one of 720 with a break of 60 leaves 660 and
    // triggers the warning. Without such a shift the change of type needs no remark.
    const bool uzunGece =
        std::any_of(isletme.vardiyalar.begin(), isletme.vardiyalar.end(),
                    [](const Vardiya& v) { return v.geceVardiyasi() && v.sure - v.mola > 450; });
    if (uzunGece) {
      return QStringLiteral(
          "Bu türde gece çalışması en çok 7,5 saat olabilir. Gece vardiyanız daha uzun: Çizelge'de "
          "uyarı olarak "
          "görünür; vardiya saatlerini Vardiyalar bölümünde gözden geçirin.");
    }
  }
  return {};
}

// Returns the trimmed name and the type, or nothing when the window is dismissed. It changes
// nothing itself; isletmeBilgileriPenceresi() compares and applies the answer.
std::optional<std::pair<std::string, IsletmeTuru>> varsayilanIsletmeBilgileriSor(
    QWidget* baglam, const Isletme& isletme) {
  Pencere p(baglam, QStringLiteral("İşletme bilgileri"), 520);
  p.setObjectName(QStringLiteral("isletmeBilgileri"));
  auto* d = p.icerikDuzeni();
  d->addWidget(yaziEtiketi(QStringLiteral("İşletmenin adı"), "ikinci", 13, 500));
  auto* ad = new QLineEdit(q(isletme.ad));
  ad->setObjectName(QStringLiteral("isletmeAdiAlani"));
  metinMenusuKur(ad);
  d->addWidget(ad);
  d->addSpacing(4);
  d->addWidget(yaziEtiketi(QStringLiteral("Ne iş yapıyor?"), "ikinci", 13, 500));
  auto* tur = new QComboBox;
  tur->setObjectName(QStringLiteral("isletmeTuruSecici"));
  int secili = 0;
  // The position in the list is used again below as the index into tumIsletmeTurleri, so the
  // entries have to follow that table without gaps, sorting or extra lines.
  for (int i = 0; i < 6; ++i) {
    tur->addItem(q(etiket(tumIsletmeTurleri[i])));
    if (tumIsletmeTurleri[i] == isletme.tur) secili = i;
  }
  tur->setCurrentIndex(secili);
  d->addWidget(tur);
  auto* kutuYeri = new QWidget;
  auto* kutuDuzeni = new QVBoxLayout(kutuYeri);
  kutuDuzeni->setContentsMargins(0, 4, 0, 0);
  d->addWidget(kutuYeri);
  // Runs once now and again after each change of the type. It captures the locals by reference,
  // which holds because the signal can only arrive while exec() runs inside this function.
  auto kutuyuKur = [&] {
    // takeAt() hands the item over and deletes neither it nor its widget, so both are deleted
    // here. Deleting at once is possible because the sender of the signal is the combo box, which
    // lies outside this box.
    while (QLayoutItem* o = kutuDuzeni->takeAt(0)) {
      delete o->widget();
      delete o;
    }
    const QString uyari = isletmeTuruUyarisi(tumIsletmeTurleri[tur->currentIndex()], isletme);
    kutuYeri->setVisible(!uyari.isEmpty());
    if (!uyari.isEmpty()) kutuDuzeni->addWidget(new UyariKutusu(uyari, QStringLiteral("bilgi")));
  };
  kutuyuKur();
  QObject::connect(tur, &QComboBox::currentIndexChanged, &p, [&] { kutuyuKur(); });

  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin)->setObjectName(QStringLiteral("vazgec"));
  auto* kaydet = p.dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::dolu);
  kaydet->setObjectName(QStringLiteral("kaydet"));
  // Judges the trimmed text, so a name made of spaces counts as empty. The button, the Enter key
  // and the check after exec() all use this one rule.
  auto gecerli = [ad] { return !kirp(ad->text().toStdString()).empty(); };
  kaydet->setEnabled(gecerli());
  QObject::connect(ad, &QLineEdit::textChanged, &p,
                   [kaydet, gecerli] { kaydet->setEnabled(gecerli()); });
  // Enter bypasses the state of the save button, so the rule has to be asked again here.
  QObject::connect(ad, &QLineEdit::returnPressed, &p, [&p, gecerli] {
    if (gecerli()) p.accept();
  });
  ad->setFocus();
  ad->selectAll();
  // Acceptance alone is not enough: the name is checked once more, so an empty one cannot get out
  // by any route.
  if (p.exec() != QDialog::Accepted || !gecerli()) return std::nullopt;
  return std::make_pair(kirp(ad->text().toStdString()), tumIsletmeTurleri[tur->currentIndex()]);
}

void isletmeBilgileriPenceresi(QWidget* baglam, IsletmeDurumu& durum) {
  // The question window runs an event loop, during which the business may be closed. The guarded
  // pointer shows that afterwards; the reference passed in could not.
  QPointer<IsletmeDurumu> d(&durum);
  const auto sonuc = isletmeBilgileriSor(baglam, durum.isletme());
  if (!sonuc || !d) return;
  const auto& [ad, tur] = *sonuc;
  // Pressing save with nothing altered ends here, without a change to the business and without a
  // notice.
  if (ad == d->isletme().ad && tur == d->isletme().tur) return;
  d->degistir([&](Isletme& i) {
    i.ad = ad;
    i.tur = tur;
  });
  degisiklikBildir(baglam, *d, QStringLiteral("İşletme bilgileri güncellendi."));
}

// ---------------------------------------------------------------------------------------------
// Today

std::string ozetAyi(const IsletmeDurumu& durum, const Tarih& bugun) {
  // The month the business has open comes first; only without one does today's date decide. The
  // card on the start page may therefore show a month other than the current one.
  if (durum.gecerliAy()) return *durum.gecerliAy();
  return varsayilanAy(bugun);
}

// The rows point into `isletme` (its shifts and assignments) and copy nothing. The result may only
// be used while that object lives and is not changed; handlers that run later take copies of what
// they need.
BugunOzeti bugunOzeti(const Isletme& isletme, const Tarih& bugun) {
  BugunOzeti o;
  const std::string bugunYazisi = tarihYaz(bugun);
  const std::string ay = ayAnahtari(bugun);
  o.dagitildi = ayDagitildi(isletme, ay);
  // Only today's month is asked. If it has not been distributed the result carries no rows, and
  // the card tells this case from a day on which nobody works by the flag.
  if (!o.dagitildi) return o;
  // Goes through the day number, so the last day of a month or year leads to the first of the next
  // without special handling.
  const Tarih yarin = gunTarihi(gunNo(bugun) + 1);
  const std::string yarinYazisi = tarihYaz(yarin);

  std::map<std::string, std::size_t> sira;  // person id → position in the staff list
  for (std::size_t i = 0; i < isletme.personel.size(); ++i) sira.emplace(isletme.personel[i].id, i);

  // Collects one day's assignments by shift id. The schedule is looked up by the first seven
  // characters of the date, year and month, so on the last day of a month tomorrow's rows come
  // from the next month's schedule. If that one does not exist, the groups are empty.
  auto gunun = [&](const std::string& gun) {
    std::map<std::string, std::vector<const Atama*>> gruplar;
    const Cizelge* c = isletme.cizelgeler.bul(gun.substr(0, 7));
    if (!c) return gruplar;
    for (const Atama& a : c->atamalar) {
      // Leaves out other days, entries without a shift, and entries whose person or shift is no
      // longer in the business. The sort below relies on the test for the person: sira.at() would
      // throw for an unknown id.
      if (a.g != gun || a.v.empty() || !sira.contains(a.p) || !isletme.vardiya(a.v)) continue;
      gruplar[a.v].push_back(&a);
    }
    for (auto& [v, liste] : gruplar) {
      // People appear in the order of the staff list, whatever order the schedule stores them in;
      // several entries of one person keep their order.
      std::stable_sort(liste.begin(), liste.end(), [&](const Atama* x, const Atama* y) {
        return sira.at(x->p) < sira.at(y->p);
      });
    }
    return gruplar;
  };
  auto bugunku = gunun(bugunYazisi);
  auto yarinki = gunun(yarinYazisi);
  // Early means starting before 300, five in the morning, and ending by midnight. A shift from 0
  // to 480 qualifies; one starting at 420 does not, nor does a night shift from 1320 to 1800,
  // which begins in the evening of its own day.
  auto erkenMi = [](const Vardiya& v) { return v.baslangic < 300 && v.bitis() <= 1440; };
  // Walks the list of shifts and not the map, which is sorted by id, so the rows follow the order
  // the business gave its shifts.
  for (const Vardiya& v : isletme.vardiyalar) {
    if (auto it = bugunku.find(v.id); it != bugunku.end()) {
      o.satirlar.push_back({&v, erkenMi(v), false, it->second});
    }
  }
  // Tomorrow's early shifts start in the coming night, so they are listed under today as well. On
  // the evening of the 3rd, the shift from 0 to 480 of the 4th appears with the third field,
  // yarin, set; the same shift of the 3rd may stand above it as a row of its own.
  for (const Vardiya& v : isletme.vardiyalar) {
    if (!erkenMi(v)) continue;
    if (auto it = yarinki.find(v.id); it != yarinki.end())
      o.satirlar.push_back({&v, true, true, it->second});
  }
  return o;
}

// ---------------------------------------------------------------------------------------------
// AnaEkran

AnaEkran::AnaEkran(UygulamaDurumu& durum, QWidget* ebeveyn) : QWidget(ebeveyn), durum_(durum) {
  setObjectName(QStringLiteral("anaEkran"));
  // The screen itself can hold the focus, which sayfayiKur() uses when the focused page goes away,
  // so that the undo keys keep arriving.
  setFocusPolicy(Qt::StrongFocus);
  // Body above, status line below. altSatiriKur() fetches this layout through layout() as a
  // QVBoxLayout and appends to its end, so it has to stay a vertical one.
  auto* dis = new QVBoxLayout(this);
  dis->setContentsMargins(0, 0, 0, 0);
  dis->setSpacing(0);
  auto* govde = new QHBoxLayout;
  govde->setSpacing(0);
  dis->addLayout(govde, 1);

  yanMenu_ = new QWidget(this);
  yanMenu_->setObjectName(QStringLiteral("yanMenu"));
  zeminRengi(yanMenu_, "yuzey");
  yanMenu_->setFixedWidth(232);
  menuDuzeni_ = new QVBoxLayout(yanMenu_);
  menuDuzeni_->setContentsMargins(14, 18, 14, 14);
  menuDuzeni_->setSpacing(4);
  govde->addWidget(yanMenu_);
  govde->addWidget(ayirici(this, true));

  auto* sag = new QWidget(this);
  sag->setObjectName(QStringLiteral("sagAlan"));
  zeminRengi(sag, "zemin");
  sagDuzen_ = new QVBoxLayout(sag);
  sagDuzen_->setContentsMargins(0, 0, 0, 0);
  sagDuzen_->setSpacing(0);
  // Made once and not part of yenile(), so an offer, a running download or an answer already given
  // in this banner outlasts rebuilding of the rest.
  auto* guncelleme = new GuncellemeSeridi(durum_, sag);
  sagDuzen_->addWidget(guncelleme);
  govde->addWidget(sag, 1);

  // Called once here, and only after sagDuzen_ exists, which it inserts into. As yenile() does not
  // call it, a notice the user has dismissed does not come back with the next change.
  okunamayanSeridiKur();
  // The window's close asks here first (before the window's own handler) when saves failed.
  window()->installEventFilter(this);

  // A change of state or of colours rebuilds everything, since icons are painted with the
  // palette's colours when they are made. A change of mode alone touches only the status line,
  // where the mode buttons are.
  connect(&durum_, &UygulamaDurumu::degisti, this, [this] { yenile(); });
  connect(&Tema::o(), &Tema::paletDegisti, this, [this] { yenile(); });
  connect(&Tema::o(), &Tema::modDegisti, this, [this] { altSatiriKur(); });
  // Has to be set before the first yenile(): altSatiriKur() reads it to choose between labels and
  // bare icons.
  dar_ = width() < 1240;
  yenile();
}

AnaEkran::~AnaEkran() = default;

// Takes the day from the state's clock and not from the system directly, so the screen and the
// data agree on what today is.
Tarih AnaEkran::bugunTarihi() const { return damgaTarihi(durum_.suan()); }

void AnaEkran::yenile() {
  // The state may notify after the open business went away; never keep a section without one.
  menuyuKur();
  seridiKur();
  // Passing false lets a page that follows its business by itself stay as it is. Rebuilding it on
  // every change would throw away its scrolling, selection and half-typed input.
  sayfayiKur(false);
  altSatiriKur();
}

// Without an open business only the start page is allowed, and the user is told why. Asking for
// the current section changes nothing, so the page is not rebuilt.
void AnaEkran::git(Bolum b) {
  if (b != Bolum::baslangic && !durum_.acik()) {
    bilgiVer(this, QStringLiteral("Önce işletmenizi kurun."));
    return;
  }
  if (b == bolum_) return;
  bolum_ = b;
  yenile();
}

void AnaEkran::dagitmayaGit() {
  if (!durum_.acik()) return;
  // Set before yenile(), because the schedule page is handed the flag when it is created. The page
  // clears it through its callback; otherwise the next visit to the section would start a
  // distribution again.
  dagitarakAc_ = true;
  bolum_ = Bolum::cizelge;
  yenile();
}

void AnaEkran::yeniIsletme() {
  // The open business may be an unsaved one. The question comes before the wizard, so nobody fills
  // it in only to be stopped at the end.
  if (!acigiBirakmadanSor(this, durum_)) return;
  std::optional<Isletme> yeni = kurulumSihirbazi(this);
  if (!yeni) return;
  // Copied beforehand because ekle() is given the original by move; after an exception nothing can
  // be relied on in `yeni`, and the copy is what the handler below opens.
  Isletme yedek = yeni->kopya();
  try {
    durum_.ekle(std::move(*yeni));
  } catch (const std::exception& e) {
    // The wizard's answers are not thrown away: the business opens unsaved, and the notice says so.
    durum_.geciciEkle(std::move(yedek));
    bilgiVer(this,
             QStringLiteral("Kaydedilemedi: ") + QString::fromStdString(hataYazisi(e)) +
                 QStringLiteral(
                     " İşletme kaydedilmeden açıldı; \"Dosyaya kaydet\" ile saklayabilirsiniz."),
             8000);
  }
  // Reached after a successful save and after the fallback alike, since in both cases a business
  // has been opened.
  bolum_ = Bolum::baslangic;
  yenile();
}

void AnaEkran::ornekAc() {
  if (!acigiBirakmadanSor(this, durum_)) return;
  auto yapici = ornekSecici(this);
  // Two ways of having nothing to open: no sample was chosen, or the choice carries no function to
  // make one. The current business stays open in both.
  if (!yapici || !*yapici) return;
  durum_.geciciEkle((*yapici)());
  bolum_ = Bolum::baslangic;
  yenile();
}

void AnaEkran::isletmeSil() {
  IsletmeDurumu* d = durum_.acik();
  if (!d) return;
  const Isletme& b = d->isletme();
  // A copy, because sil() removes the business this id belongs to, and the question window runs in
  // between.
  const std::string id = b.id;
  const QString ad = QLatin1Char('"') + q(b.ad) + QLatin1Char('"');
  bool sonuc;
  // A business that was never saved has nothing on disk to delete, so the question speaks of
  // closing and warns that all its data goes. Both answers lead to the same sil() call.
  if (durum_.geciciMi(id)) {
    sonuc =
        onayIste(this, QStringLiteral("İşletme kapatılsın mı?"), QStringLiteral("Kapat"),
                 ad + QStringLiteral(" kaydedilmediği için kapatınca bütün bilgileri silinir."));
  } else {
    sonuc = onayIste(
        this, QStringLiteral("İşletme silinsin mi?"), QStringLiteral("Sil"),
        ad + QStringLiteral(
                 " işletmesinin bütün bilgileri (personel, noktalar, vardiyalar, izinler, "
                 "çizelgeler) silinecek. Silmeden önce bir yedek alınır; gerekirse alttaki "
                 "\"Yedekler\" penceresinden geri yükleyebilirsiniz."));
  }
  if (!sonuc) return;
  try {
    // If deletion fails, the section and the page stay as they were and the reason is shown; the
    // jump to the start page belongs to success only.
    durum_.sil(id);
  } catch (const std::exception& e) {
    bilgiVer(this, QStringLiteral("Silinemedi: ") + QString::fromStdString(hataYazisi(e)));
    return;
  }
  bolum_ = Bolum::baslangic;
  yenile();
}

void AnaEkran::geciciyiKaydet() {
  IsletmeDurumu* d = durum_.acik();
  if (!d || !durum_.geciciMi(d->isletme().id)) return;
  QString ad;
  try {
    // Nothing uses `d` after this call, since saving opens a new state object for the same id. The
    // name in the notice comes from the returned business for the same reason.
    ad = q(durum_.geciciyiKaydet(d->isletme().id).ad);
  } catch (const std::exception& e) {
    bilgiVer(this, QStringLiteral("Kaydedilemedi: ") + QString::fromStdString(hataYazisi(e)));
    return;
  }
  bilgiVer(this, QLatin1Char('"') + ad +
                     QStringLiteral(
                         "\" kaydedildi. Adını değiştirmek için Başlangıç'ta başlığın yanındaki "
                         "kaleme basın."));
}

// ---------------------------------------------------------------------------------------------
// Side menu

QMenu* AnaEkran::isletmeMenusuOlustur(QWidget* ebeveyn) {
  // Builds the menu anew for each opening, so names, marks and the last entries match the moment.
  // The caller shows it and sees to its deletion.
  auto* menu = new QMenu(ebeveyn);
  menu->setObjectName(QStringLiteral("isletmeMenusu"));
  menu->setToolTip(QStringLiteral("İşletme"));
  const Renkler& r = palet();
  const IsletmeDurumu* acik = durum_.acik();
  const std::vector<const Isletme*> liste = durum_.isletmeler();
  for (const Isletme* i : liste) {
    const bool buMu = acik && acik->isletme().id == i->id;
    QString metin = q(i->ad);
    // Names of more than 40 characters are cut to 39 plus the ellipsis, which makes 40 again. The
    // remarks about saving are added afterwards, so they are never cut off.
    if (metin.size() > 40) metin = metin.left(39) + QChar(0x2026);
    if (durum_.geciciMi(i->id)) metin += QStringLiteral("  kaydedilmiyor");
    if (durum_.kaydedilemedi(i->id)) metin += QStringLiteral("  kaydedilemedi");
    QAction* a = menu->addAction(simge(buMu ? QStringLiteral("onay") : QStringLiteral("bina"),
                                       renk(buMu ? r.ana : r.ikinciYazi), 18),
                                 metin);
    a->setObjectName(QStringLiteral("isletme-") + q(i->id));
    // The id is copied because the action runs later, when the pointers in `liste` may no longer
    // be valid.
    const std::string id = i->id;
    QPointer<AnaEkran> ben(this);
    // Queued like the others: the question about an unsaved business comes after the menu closed.
    connect(a, &QAction::triggered, this, [ben, id] {
      QMetaObject::invokeMethod(
          ben,
          [ben, id] {
            // Choosing the business that is already open does nothing; otherwise the question
            // about unsaved work would come up without any switch to make.
            if (!ben || (ben->durum_.acik() && ben->durum_.acik()->isletme().id == id)) return;
            // `ben` is tested a second time because the question opens a window, and the screen
            // may have gone by the time it is answered.
            if (acigiBirakmadanSor(ben, ben->durum_) && ben) ben->durum_.sec(id);
          },
          Qt::QueuedConnection);
    });
  }
  if (!liste.empty()) menu->addSeparator();
  // Covers the entries that simply call a member function without arguments. The entry for name
  // and type is written out below, as it passes the open business to a free function.
  auto ekle = [&](const QString& simgeAdi, const QString& metin, const char* ad,
                  void (AnaEkran::*islev)()) {
    QAction* a = menu->addAction(simge(simgeAdi, renk(r.ikinciYazi), 18), metin);
    a->setObjectName(QString::fromLatin1(ad));
    QPointer<AnaEkran> ben(this);
    // Queued: the action runs after the menu has closed, so its windows do not stack on it.
    connect(a, &QAction::triggered, this, [ben, islev] {
      QMetaObject::invokeMethod(
          ben,
          [ben, islev] {
            if (ben) (ben->*islev)();
          },
          Qt::QueuedConnection);
    });
  };
  ekle(QStringLiteral("arti"), QStringLiteral("Yeni işletme kur"), "yeniIsletme",
       &AnaEkran::yeniIsletme);
  ekle(QStringLiteral("parilti"), QStringLiteral("Örnek işletmeyle dene"), "ornekAc",
       &AnaEkran::ornekAc);
  // Editing and removing need an open business, so without one the menu offers only the ways to
  // get one.
  if (acik) {
    QAction* a = menu->addAction(simge(QStringLiteral("kalem"), renk(r.ikinciYazi), 18),
                                 QStringLiteral("Adı ve türü"));
    a->setObjectName(QStringLiteral("adiVeTuru"));
    QPointer<AnaEkran> ben(this);
    connect(a, &QAction::triggered, this, [ben] {
      QMetaObject::invokeMethod(
          ben,
          [ben] {
            if (ben && ben->durum_.acik()) isletmeBilgileriPenceresi(ben, *ben->durum_.acik());
          },
          Qt::QueuedConnection);
    });
    const bool gecici = durum_.geciciMi(acik->isletme().id);
    // One entry with two faces: an unsaved business is closed, a saved one deleted. isletmeSil()
    // makes the same distinction for its question.
    ekle(gecici ? QStringLiteral("kapat") : QStringLiteral("takvimCizik"),
         gecici ? QStringLiteral("İşletmeyi kapat") : QStringLiteral("İşletmeyi sil"),
         "isletmeyiSil", &AnaEkran::isletmeSil);
  }
  return menu;
}

void AnaEkran::menuyuKur() {
  while (QLayoutItem* o = menuDuzeni_->takeAt(0)) {
    // takeAt() gives up the item, which is deleted here, while the widget goes through kaldir():
    // the click that led to this rebuild may have come from one of these very rows. Spacings have
    // no widget and need only the item deleted.
    if (QWidget* w = o->widget()) kaldir(w);
    delete o;
  }
  const Renkler& r = palet();
  auto* baslik = new PiltaBasligi(yanMenu_);
  menuDuzeni_->addWidget(baslik);
  menuDuzeni_->addSpacing(14);

  // Business switcher.
  IsletmeDurumu* acik = durum_.acik();
  QPointer<AnaEkran> ben(this);
  // The action captures nothing but the guarded screen and looks the box up by name when clicked.
  // If it is not found, the menu opens at the mouse pointer.
  auto* secici = new Tiklanir(
      [ben] {
        if (!ben) return;
        auto* kutu = ben->findChild<QWidget*>(QStringLiteral("isletmeSecici"));
        QMenu* menu = ben->isletmeMenusuOlustur(ben);
        // The menu's parent is the screen, so without this every opening would leave one more
        // hidden menu behind. Its queued actions are tied to the screen and not to the menu, so
        // they still run after it has been deleted.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setMinimumWidth(kutu ? kutu->width() : 200);
        menu->popup(kutu ? kutu->mapToGlobal(QPoint(0, kutu->height() + 4)) : QCursor::pos());
      },
      yanMenu_);
  secici->setObjectName(QStringLiteral("isletmeSecici"));
  secici->setToolTip(QStringLiteral("İşletme"));
  zeminRengi(secici, "soluk");
  auto* sd = new QHBoxLayout(secici);
  sd->setContentsMargins(12, 10, 8, 10);
  sd->setSpacing(6);
  auto* sutun = new QVBoxLayout;
  sutun->setSpacing(2);
  const QFont adYazisi = govdeYazisi(14, 600);
  // Measured with the same font the label gets, 14 at weight 600; a different one would break the
  // lines at the wrong places. The tooltip carries the whole name in case it was shortened.
  auto* ad = yaziEtiketi(acik ? satiraSigdir(q(acik->isletme().ad), adYazisi, 170, 2)
                              : QStringLiteral("Henüz işletme yok"),
                         "yazi", 14, 600, false, secici);
  ad->setObjectName(QStringLiteral("isletmeAdi"));
  if (acik) ad->setToolTip(q(acik->isletme().ad));
  sutun->addWidget(ad);
  QString alt;
  if (!acik) {
    alt = QStringLiteral("Kurmak için tıklayın");
  } else {
    const Isletme& i = acik->isletme();
    // Counts the people working today, not everyone on the staff list, so someone who has left is
    // not included.
    alt = QString::number(i.calisanPersonel(tarihYaz(bugunTarihi())).size()) +
          QStringLiteral(" personel · ") + QString::number(i.noktalar.size()) +
          QStringLiteral(" nokta");
    if (durum_.geciciMi(i.id)) alt += QStringLiteral(" · kaydedilmiyor");
  }
  auto* altEtiket = yaziEtiketi(alt, "silik", 12, 400, true, secici);
  altEtiket->setObjectName(QStringLiteral("isletmeOzeti"));
  sutun->addWidget(altEtiket);
  sd->addLayout(sutun, 1);
  sd->addWidget(simgeEtiketi(QStringLiteral("yukariAsagi"), &Renkler::silikYazi, 18, secici));
  menuDuzeni_->addWidget(secici);
  menuDuzeni_->addSpacing(14);

  // Section rows.
  for (Bolum b : tumBolumler) {
    auto* satir = new QPushButton(bolumEtiketi(b), yanMenu_);
    satir->setObjectName(QStringLiteral("menu-") + bolumAdi(b));
    satir->setAutoDefault(false);
    satir->setCursor(Qt::PointingHandCursor);
    satir->setIconSize(QSize(19, 19));
    // With no business open the start row counts as selected, because sayfayiKur() then shows the
    // start page whatever bolum_ holds.
    const bool secili = b == bolum_ || (!acik && b == Bolum::baslangic);
    // Pale rows can still be clicked: git() answers with the notice that a business has to be set
    // up first, which tells more than a disabled button would.
    const bool soluk = !acik && b != Bolum::baslangic;
    QRgb simgeRengi = secili ? r.anaUstu : soluk ? r.silikYazi : r.ikinciYazi;
    satir->setIcon(simge(bolumSimgesi(b), renk(simgeRengi), 19));
    satir->setProperty("tur", secili  ? QStringLiteral("menuSecili")
                              : soluk ? QStringLiteral("menuSoluk")
                                      : QStringLiteral("menu"));
    // The selected row gets no handler, since git() would have nothing to do for the section
    // already shown.
    if (!secili) {
      connect(satir, &QPushButton::clicked, this, [ben, b] {
        if (ben) ben->git(b);
      });
    }
    menuDuzeni_->addWidget(satir);
  }
  menuDuzeni_->addStretch(1);
}

void AnaEkran::seridiKur() {
  // The old strip goes first in any case, so it also disappears once the business has been saved
  // or closed and the next line returns early.
  kaldir(ornekSeridi_);
  IsletmeDurumu* acik = durum_.acik();
  if (!acik || !durum_.geciciMi(acik->isletme().id)) return;
  auto* dis = new QWidget;
  dis->setObjectName(QStringLiteral("ornekSeridi"));
  auto* kutu = seritKutusu(dis);
  // Relies on seritKutusu() giving its box a horizontal layout; the cast itself does not check.
  auto* d = static_cast<QHBoxLayout*>(kutu->layout());
  d->addWidget(simgeEtiketi(QStringLiteral("kaydet"), &Renkler::uyari, 20, kutu));
  d->addWidget(
      yaziEtiketi(QStringLiteral("Bu örnek işletme kaydedilmiyor; program kapanınca silinir."),
                  "yazi", 14, 500, true, kutu),
      1);
  auto* kaydet = dugme(QStringLiteral("Kendi işletmem olarak kaydet"), DugmeTuru::tonlu, kutu);
  kaydet->setObjectName(QStringLiteral("geciciyiKaydet"));
  QPointer<AnaEkran> ben(this);
  connect(kaydet, &QPushButton::clicked, this, [ben] {
    if (ben) ben->geciciyiKaydet();
  });
  d->addWidget(kaydet);
  ornekSeridi_ = dis;
  // Above the update banner and the page.
  sagDuzen_->insertWidget(0, ornekSeridi_);
}

// ---------------------------------------------------------------------------------------------
// Pages

void AnaEkran::sayfayiKur(bool zorla) {
  IsletmeDurumu* acik = durum_.acik();
  // bolum_ keeps its value when the business goes away, but what is shown falls back to the start
  // page, because the other pages are built on an open business.
  const Bolum gorunen = acik ? bolum_ : Bolum::baslangic;
  // Keyed by the state object, not only the business id: saving a sample or restoring a backup
  // opens a new state for the same id, and a page must never outlive the state it holds.
  const QString anahtar =
      bolumAdi(gorunen) + QLatin1Char('-') +
      (acik ? q(acik->isletme().id) + QLatin1Char('#') + QString::number(acik->no()) : QString());
  // Other pages follow the editing state themselves; the start page is rebuilt on every change.
  if (!zorla && sayfa_ && anahtar == sayfaAnahtari_ && gorunen != Bolum::baslangic) return;
  // -1 means there is no position to restore. One is remembered only if the key is unchanged, that
  // is, the same page is being rebuilt; a different section or business begins at the top.
  int kaydirma = -1;
  if (sayfa_ && anahtar == sayfaAnahtari_) {
    if (auto* alan = sayfa_->findChild<QScrollArea*>(QStringLiteral("sayfaKaydirma"))) {
      kaydirma = alan->verticalScrollBar()->value();
    }
  }
  // Has to be asked before kaldir(), which hides the page and so takes the focus away from
  // whatever held it.
  const bool odakSayfadaydi = sayfa_ && sayfa_->isAncestorOf(QApplication::focusWidget());
  kaldir(sayfa_);
  sayfaAnahtari_ = anahtar;

  QWidget* yeni = nullptr;
  if (gorunen == Bolum::baslangic) {
    yeni = baslangicSayfasi();
  } else if (const SayfaYapici& yapici = sayfaYapicisi(gorunen)) {
    QPointer<AnaEkran> ben(this);
    // A maker registered through sayfaYapicisi() comes before the built-in pages below. It
    // receives the wish to distribute at once together with a callback that clears it, and a way
    // to change the section without knowing this class.
    SayfaBaglami baglam{durum_, *acik, dagitarakAc_,
                        [ben] {
                          if (ben) ben->dagitarakAc_ = false;
                        },
                        [ben](Bolum b) {
                          if (ben) ben->git(b);
                        }};
    yeni = yapici(baglam, nullptr);
  } else if (gorunen == Bolum::cizelge) {
    QPointer<AnaEkran> ben(this);
    // The two callbacks are the page's only ties to this screen: the first reports that the wish
    // to distribute has been taken up, the second leads on to the outputs.
    yeni = new CizelgeSayfasi(
        *acik, nullptr, dagitarakAc_,
        [ben] {
          if (ben) ben->dagitarakAc_ = false;
        },
        [ben] {
          if (ben) ben->git(Bolum::ciktilar);
        });
  } else if (gorunen == Bolum::kurallar) {
    yeni = new KurallarSayfasi(*acik);
  } else if (gorunen == Bolum::personel) {
    yeni = new PersonelSayfasi(*acik);
  } else if (gorunen == Bolum::vardiyalar) {
    yeni = new VardiyalarSayfasi(*acik);
  } else if (gorunen == Bolum::noktalar) {
    yeni = new NoktalarSayfasi(*acik);
  } else if (gorunen == Bolum::izinler) {
    yeni = new IzinlerSayfasi(*acik);
  } else if (gorunen == Bolum::ciktilar) {
    QPointer<AnaEkran> ben(this);
    yeni = new CiktilarSayfasi(*acik, nullptr, [ben] {
      if (ben) ben->git(Bolum::cizelge);
    });
  } else {
    // The sections named in bolumAdi() all have a page above, so this placeholder serves one that
    // is added to the enum before its page exists.
    yeni = yerTutucuSayfa(bolumEtiketi(gorunen), bolumSimgesi(gorunen));
  }
  // A page that has named itself keeps its name, as the start page does with "ozet" and
  // "karsilama"; the others are called after their section.
  yeni->setObjectName(yeni->objectName().isEmpty() ? QStringLiteral("sayfa-") + bolumAdi(gorunen)
                                                   : yeni->objectName());
  sayfa_ = yeni;
  sagDuzen_->addWidget(sayfa_, 1);
  if (kaydirma >= 0) {
    if (auto* alan = sayfa_->findChild<QScrollArea*>(QStringLiteral("sayfaKaydirma"))) {
      sayfa_->ensurePolished();
      QPointer<QScrollArea> a(alan);
      // Queued, because the new scroll area has not been laid out yet and its scroll bar has no
      // range. Setting the value now would clamp it to 0 and the page would jump to the top on
      // each change.
      QMetaObject::invokeMethod(
          alan,
          [a, kaydirma] {
            if (a) a->verticalScrollBar()->setValue(kaydirma);
          },
          Qt::QueuedConnection);
    }
  }
  // The widget that had the focus went with the old page. Taking it over here keeps the undo keys
  // working without a click into the window first.
  if (odakSayfadaydi) setFocus();
}

QWidget* AnaEkran::baslangicSayfasi() {
  // With a business the overview, without one the welcome page. ozet() dereferences the open
  // business unchecked and depends on this choice.
  QWidget* icerik = durum_.acik() ? ozet() : karsilama();
  auto* alan = kaydirilir(icerik, nullptr);
  // sayfayiKur() looks for this name to save and restore the scroll position. findChild() searches
  // below a widget and not the widget itself, which is why the scroll area sits inside another one
  // and is not the page.
  alan->setObjectName(QStringLiteral("sayfaKaydirma"));
  auto* sayfa = new QWidget;
  sayfa->setObjectName(durum_.acik() ? QStringLiteral("ozet") : QStringLiteral("karsilama"));
  auto* d = new QVBoxLayout(sayfa);
  d->setContentsMargins(0, 0, 0, 0);
  d->addWidget(alan);
  return sayfa;
}

QWidget* AnaEkran::karsilama() {
  auto* sayfa = new QWidget;
  auto* d = new QVBoxLayout(sayfa);
  d->setContentsMargins(36, 32, 36, 32);
  d->setSpacing(12);
  auto* baslik = baslikEtiketi(QStringLiteral("Hoş geldiniz"), 32, "yazi", sayfa);
  d->addWidget(baslik);
  auto* giris = yaziEtiketi(
      QStringLiteral("Pilta vardiyaları kurallara uygun ve adil biçimde dağıtır. Başlamak için "
                     "işletmenizi kurun: dört kısa soru, birkaç dakika."),
      "ikinci", 15, 400, true, sayfa);
  giris->setMaximumWidth(720);
  d->addWidget(giris);
  d->addSpacing(12);

  auto* kartlar = new QWidget(sayfa);
  auto* akis = new AkisDuzeni(kartlar, 16, 16);
  QPointer<AnaEkran> ben(this);

  // How it works.
  QVBoxLayout* g = nullptr;
  // `g` points to the body of the card made last. Each further kart() call redirects it, so the
  // rows of a card have to be added before the next card is made.
  auto* k1 = kart(QStringLiteral("Nasıl çalışır?"), {}, kartlar, &g, QStringLiteral("kart-nasil"));
  const char* adimlar[] = {"İşletmenizi ve vardiya düzeninizi seçin",
                           "Noktaları ve her vardiyada kaç kişi gerektiğini girin",
                           "Personel listesini yapıştırın"};
  // The count has to match the entries of `adimlar`; the number on the disc is the position plus
  // one.
  for (int i = 0; i < 3; ++i) {
    auto* satir = new QHBoxLayout;
    satir->setSpacing(10);
    auto* disk = new QLabel(QString::number(i + 1), k1);
    disk->setFixedSize(24, 24);
    disk->setAlignment(Qt::AlignCenter);
    disk->setFont(govdeYazisi(12.5, 700));
    QPointer<QLabel> pd(disk);
    // The style sheet contains fixed colour values, so it is put together inside a function that
    // paletleBoya() can run for a palette, not just once here. The guard covers a label deleted
    // before that. The radius of 12 is half of the 24 pixel size, which makes the square a circle.
    paletleBoya(disk, [pd] {
      if (pd) {
        pd->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 12px;")
                              .arg(renk(palet().ana).name(), renk(palet().anaUstu).name()));
      }
    });
    satir->addWidget(disk, 0, Qt::AlignTop);
    satir->addWidget(yaziEtiketi(QString::fromUtf8(adimlar[i]), "yazi", 14, 400, true, k1), 1);
    g->addLayout(satir);
  }
  g->addSpacing(6);
  auto* kur = dugme(QStringLiteral("İşletmenizi kurun"), DugmeTuru::dolu, k1);
  kur->setObjectName(QStringLiteral("isletmeniziKurun"));
  connect(kur, &QPushButton::clicked, this, [ben] {
    if (ben) ben->yeniIsletme();
  });
  g->addWidget(kur);
  auto* ornek = dugme(QStringLiteral("Önce örnek işletmeyle deneyin"), DugmeTuru::cizgili, k1);
  ornek->setObjectName(QStringLiteral("ornekleDeneyin"));
  connect(ornek, &QPushButton::clicked, this, [ben] {
    if (ben) ben->ornekAc();
  });
  g->addWidget(ornek);
  auto* yukle = new QLabel(k1);
  yukle->setObjectName(QStringLiteral("dosyadanYukle"));
  yukle->setWordWrap(true);
  yukle->setTextFormat(Qt::RichText);
  yukle->setFont(govdeYazisi(14, 600));
  yukle->setCursor(Qt::PointingHandCursor);
  // The link also works from the keyboard. Its target "yukle" is no address; a QLabel reports a
  // click on it through linkActivated, and the handler below does the work.
  yukle->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  QPointer<QLabel> py(yukle);
  paletleBoya(yukle, [py] {
    if (py) {
      py->setText(
          QStringLiteral(
              "<a href=\"yukle\" style=\"color:%1; text-decoration:none;\">Başka bilgisayardan mı "
              "geliyorsunuz? Dosyadan yükleyin</a>")
              .arg(renk(palet().ana).name()));
    }
  });
  connect(yukle, &QLabel::linkActivated, this, [ben] {
    if (ben) dosyadanYukle(ben, ben->durum_);
  });
  g->addSpacing(2);
  g->addWidget(yukle);
  akis->addWidget(k1);

  // Shift colours.
  auto* k2 =
      kart(QStringLiteral("Vardiya renkleri"), {}, kartlar, &g, QStringLiteral("kart-renkler"));
  struct Ornek {
    const char* ad;
    const char* kisa;
    int bas, son;
  };
  const Ornek ornekler[] = {
      {"Sabah", "S", 480, 960}, {"Akşam", "A", 960, 1440}, {"Gece", "G", 0, 480}};
  for (const Ornek& o : ornekler) {
    // Builds a real shift and lets vardiyaKutusu() draw it, so the legend follows the colours used
    // elsewhere. The times are minutes: Akşam runs from 960 to 1440, giving a length of 480.
    Vardiya v;
    v.ad = o.ad;
    v.kisa = o.kisa;
    v.baslangic = o.bas;
    v.sure = o.son - o.bas;
    g->addWidget(
        efsaneSatiri(vardiyaKutusu(v, 34),
                     QString::fromUtf8(o.ad) + QLatin1Char(' ') + saatAraligi(o.bas, o.son), k2));
  }
  g->addWidget(efsaneSatiri(new VardiyaKutusu(VardiyaTuru::izin, QString(), 34),
                            QStringLiteral("Hafta tatili"), k2));
  g->addWidget(efsaneSatiri(new VardiyaKutusu(VardiyaTuru::izin, QStringLiteral("İ"), 34),
                            QStringLiteral("İzin"), k2));
  g->addStretch(1);
  akis->addWidget(k2);

  // Rules.
  auto* k3 =
      kart(QStringLiteral("Kurallara göz kulak"), {}, kartlar, &g, QStringLiteral("kart-kurallar"));
  g->addWidget(yaziEtiketi(
      QStringLiteral("Program kuralı bozan yeri işaretleyip sade bir cümleyle anlatır:"), "ikinci",
      14, 400, true, k3));
  auto* ikili = new QHBoxLayout;
  ikili->setSpacing(6);
  ikili->addWidget(new VardiyaKutusu(VardiyaTuru::aksam, QStringLiteral("A"), 34, 30, true,
                                     std::nullopt, false, k3));
  ikili->addWidget(new VardiyaKutusu(VardiyaTuru::sabah, QStringLiteral("S"), 34, 30, true,
                                     std::nullopt, false, k3));
  ikili->addSpacing(6);
  ikili->addWidget(yaziEtiketi(QStringLiteral("3 ve 4 Kasım"), "silik", 13, 500, false, k3));
  ikili->addStretch(1);
  g->addLayout(ikili);
  // The number in the example sentence is calculated by the function that measures rest between
  // shifts and not typed in. The evening shift ends at 960 + 480 = 1440, midnight; the morning one
  // starts at 480 the next day. That leaves 480 minutes, or 8 hours, which is less than the 11 in
  // the text.
  Vardiya aksam, sabah;
  aksam.baslangic = 960;
  aksam.sure = 480;
  sabah.baslangic = 480;
  sabah.sure = 480;
  const int dinlenme = aradakiDinlenme(aksam, sabah) / 60;
  g->addWidget(new UyariKutusu(
      QStringLiteral("Ayşe Yılmaz akşam vardiyasından sonra 11 saat dinlenmeden ertesi "
                     "sabaha yazılmış (") +
          QString::number(dinlenme) + QStringLiteral(" saat)."),
      QStringLiteral("uyari"), k3));
  g->addStretch(1);
  akis->addWidget(k3);

  d->addWidget(kartlar);
  d->addStretch(1);
  return sayfa;
}

QWidget* AnaEkran::ozet() {
  // The references taken here are for building the page only. Handlers below do not capture them
  // but ask durum_ for the open business again, since it may have changed by the time of the
  // click.
  IsletmeDurumu& durum = *durum_.acik();
  const Isletme& i = durum.isletme();
  const Tarih bugun = bugunTarihi();
  const std::string bugunYazisi = tarihYaz(bugun);
  QPointer<AnaEkran> ben(this);

  auto* sayfa = new QWidget;
  auto* d = new QVBoxLayout(sayfa);
  d->setContentsMargins(36, 28, 36, 32);
  d->setSpacing(14);

  auto* ust = new QHBoxLayout;
  ust->setSpacing(8);
  auto* ad = baslikEtiketi(q(i.ad), 32, "yazi", sayfa);
  ad->setObjectName(QStringLiteral("ozetBasligi"));
  // One line while it fits; a very long name wraps rather than pushing the page wider.
  ad->setMinimumWidth(qMin(ad->fontMetrics().horizontalAdvance(ad->text()) + 4, 900));
  ust->addWidget(ad, 0, Qt::AlignVCenter);
  auto* kalem = new QToolButton(sayfa);
  kalem->setObjectName(QStringLiteral("adiDuzenle"));
  kalem->setToolTip(QStringLiteral("Adı ve türü"));
  kalem->setAccessibleName(QStringLiteral("Adı ve türü"));
  kalem->setIcon(simge(QStringLiteral("kalem"), renk(palet().ikinciYazi), 20));
  kalem->setIconSize(QSize(20, 20));
  kalem->setCursor(Qt::PointingHandCursor);
  // The business is looked up at the time of the click and the call left out if none is open any
  // more.
  connect(kalem, &QToolButton::clicked, this, [ben] {
    if (ben && ben->durum_.acik()) isletmeBilgileriPenceresi(ben, *ben->durum_.acik());
  });
  ust->addWidget(kalem, 0, Qt::AlignVCenter);
  ust->addStretch(1);
  d->addLayout(ust);
  auto* tur = yaziEtiketi(q(etiket(i.tur)) + QStringLiteral(" · ") + q(hazirDuzen(i.duzen).ad),
                          "ikinci", 14, 400, true, sayfa);
  tur->setObjectName(QStringLiteral("ozetTuru"));
  d->addWidget(tur);
  d->addSpacing(6);

  // Backup reminder.
  if (!durum_.geciciMi(i.id)) {
    // The reminder waits until there is work worth keeping: at least one month with an entry that
    // has a shift. A schedule that exists but holds only empty entries does not count, nor does a
    // business that is not saved at all.
    bool dagitilmisAy = false;
    for (const auto& [ay, c] : i.cizelgeler) {
      if (std::any_of(c.atamalar.begin(), c.atamalar.end(),
                      [](const Atama& a) { return !a.v.empty(); })) {
        dagitilmisAy = true;
        break;
      }
    }
    if (dagitilmisAy) {
      // yedekHatirlatmasi() returns null while no reminder is due, in which case nothing is added.
      if (QWidget* h = yedekHatirlatmasi(durum)) d->addWidget(h);
    }
  }

  auto* tahmin = new KisiTahminiKutusu(kisiTahmini(i, std::string_view(bugunYazisi)),
                                       kapasiteSorunlari(i, bugunYazisi), sayfa);
  tahmin->setMaximumWidth(1000);
  d->addWidget(tahmin);
  d->addSpacing(4);

  auto* kartlar = new QWidget(sayfa);
  auto* akis = new AkisDuzeni(kartlar, 16, 16);
  akis->addWidget(bugunKarti(durum));

  // Schedule card.
  QVBoxLayout* g = nullptr;
  // The whole card opens the section, and the button inside it does the more specific thing. A
  // button accepts its own click, so the card's action does not run along with it.
  auto* kc = kart(
      QStringLiteral("Çizelge"),
      [ben] {
        if (ben) ben->git(Bolum::cizelge);
      },
      kartlar, &g, QStringLiteral("kart-cizelge"));
  const std::string ay = ozetAyi(durum, bugun);
  g->addWidget(baslikEtiketi(q(ayGoster(ay)), 26, "ana", kc));
  auto* durumYazisi = yaziEtiketi(QString(), "ikinci", 14, 400, true, kc);
  durumYazisi->setObjectName(QStringLiteral("cizelgeDurumu"));
  g->addWidget(durumYazisi);
  // ozetAyi() may give a month without a schedule. The checks further down only make sense once
  // there is one, so this branch offers the distribution instead.
  if (!ayDagitildi(i, ay)) {
    durumYazisi->setText(
        QStringLiteral("Henüz dağıtılmadı. Bilgiler hazırsa ayı tek düğmeyle dağıtın."));
    auto* dagit =
        dugme(QStringLiteral("Ayı dağıt"), DugmeTuru::vurgu, kc, QStringLiteral("parilti"));
    vurguDugmesi(dagit);
    dagit->setObjectName(QStringLiteral("ayiDagit"));
    connect(dagit, &QPushButton::clicked, this, [ben] {
      if (ben) ben->dagitmayaGit();
    });
    g->addWidget(dagit, 0, Qt::AlignLeft);
  } else {
    const std::vector<Uyari> uyarilar = cizelgeDenetle(i, ay);
    const auto ciddi =
        std::count_if(uyarilar.begin(), uyarilar.end(), [](const Uyari& u) { return u.ciddi; });
    // Three wordings. No findings at all means the rules are kept; 4 findings with none serious
    // give "4 uyarı"; 5 findings of which 2 are serious give "2 sorun", and the other three are
    // left for the schedule page to show.
    if (ciddi == 0 && uyarilar.empty()) {
      durumYazisi->setText(QStringLiteral("Dağıtıldı · kurallara uygun."));
    } else if (ciddi == 0) {
      durumYazisi->setText(QStringLiteral("Dağıtıldı · ") + QString::number(uyarilar.size()) +
                           QStringLiteral(" uyarı var."));
    } else {
      durumYazisi->setText(QStringLiteral("Dağıtıldı · ") + QString::number(ciddi) +
                           QStringLiteral(" sorun var; Çizelge bölümünde işaretli."));
    }
    auto* ac = dugme(QStringLiteral("Çizelgeyi aç"), DugmeTuru::cizgili, kc);
    ac->setObjectName(QStringLiteral("cizelgeyiAc"));
    connect(ac, &QPushButton::clicked, this, [ben] {
      if (ben) ben->git(Bolum::cizelge);
    });
    g->addWidget(ac, 0, Qt::AlignLeft);
  }
  g->addStretch(1);
  akis->addWidget(kc);

  // Staff card.
  auto* kp = kart(
      QStringLiteral("Personel"),
      [ben] {
        if (ben) ben->git(Bolum::personel);
      },
      kartlar, &g, QStringLiteral("kart-personel"));
  const auto calisanlar = i.calisanPersonel(bugunYazisi);
  g->addWidget(
      baslikEtiketi(QString::number(calisanlar.size()) + QStringLiteral(" kişi"), 26, "ana", kp));
  QString personelYazisi;
  if (calisanlar.empty()) {
    personelYazisi = QStringLiteral("Henüz personel yok. Listeyi Excel'den yapıştırabilirsiniz.");
  } else {
    const auto gece = std::count_if(calisanlar.begin(), calisanlar.end(),
                                    [](const Personel* p) { return p->geceCalisamaz; });
    // Compares dates as text, which works because they are written year first with fixed width. A
    // leave that ends today still counts, one that ended yesterday does not, and one that starts
    // in the future does.
    const auto izin = std::count_if(i.izinler.begin(), i.izinler.end(),
                                    [&](const Izin& z) { return z.bitis >= bugunYazisi; });
    personelYazisi = QString::number(gece) + QStringLiteral(" kişi gece çalışamaz · ") +
                     QString::number(izin) + QStringLiteral(" süren ya da yaklaşan izin");
  }
  auto* py = yaziEtiketi(personelYazisi, "ikinci", 14, 400, true, kp);
  py->setObjectName(QStringLiteral("personelDurumu"));
  g->addWidget(py);
  g->addStretch(1);
  akis->addWidget(kp);

  // Shifts card.
  auto* kv = kart(
      QStringLiteral("Vardiyalar"),
      [ben] {
        if (ben) ben->git(Bolum::vardiyalar);
      },
      kartlar, &g, QStringLiteral("kart-vardiyalar"));
  for (const Vardiya& v : i.vardiyalar) {
    g->addWidget(efsaneSatiri(vardiyaKutusu(v, 34),
                              q(v.ad) + QLatin1Char(' ') + saatAraligi(v.baslangic, v.bitis()),
                              kv));
  }
  if (i.vardiyalar.empty())
    g->addWidget(yaziEtiketi(QStringLiteral("Henüz vardiya yok."), "silik", 13.5, 400, true, kv));
  g->addStretch(1);
  akis->addWidget(kv);

  // Posts card.
  auto* kn = kart(
      QStringLiteral("Noktalar"),
      [ben] {
        if (ben) ben->git(Bolum::noktalar);
      },
      kartlar, &g, QStringLiteral("kart-noktalar"));
  for (const Nokta& n : i.noktalar) {
    auto* satir = new QHBoxLayout;
    satir->setSpacing(8);
    satir->addWidget(simgeEtiketi(QStringLiteral("yer"), &Renkler::silikYazi, 16, kn), 0,
                     Qt::AlignTop);
    auto* metin = new QLabel(kn);
    metin->setWordWrap(true);
    metin->setTextFormat(Qt::RichText);
    QPointer<QLabel> mp(metin);
    // The texts are worked out now and captured by value: the function may run again for a new
    // palette when the post has already been changed or removed. They are escaped because the
    // label shows rich text, where a "<" in a name would otherwise start a tag.
    paletleBoya(metin, [mp, ad = q(n.ad).toHtmlEscaped(),
                        ihtiyac = q(n.ihtiyacYazisi(i.vardiyalar)).toHtmlEscaped()] {
      // .arg() is applied to the fixed middle piece alone, before the name and the need are joined
      // on. A name that contains "%1" is therefore left as it is.
      if (mp)
        mp->setText(QStringLiteral("<b>") + ad +
                    QStringLiteral("</b><span style=\"color:%1; font-size:12.5px;\">&nbsp;&nbsp;")
                        .arg(renk(palet().silikYazi).name()) +
                    ihtiyac + QStringLiteral("</span>"));
    });
    satir->addWidget(metin, 1);
    g->addLayout(satir);
  }
  if (i.noktalar.empty())
    g->addWidget(yaziEtiketi(QStringLiteral("Henüz nokta yok."), "silik", 13.5, 400, true, kn));
  g->addStretch(1);
  akis->addWidget(kn);

  d->addWidget(kartlar);
  d->addStretch(1);
  return sayfa;
}

QWidget* AnaEkran::bugunKarti(IsletmeDurumu& durum) {
  const Isletme& i = durum.isletme();
  const Tarih bugun = bugunTarihi();
  QVBoxLayout* g = nullptr;
  auto* k = kart(QStringLiteral("Bugün"), {}, nullptr, &g, QStringLiteral("kart-bugun"));
  // Months are numbered from 1 and the table of names from 0, hence the minus one: month 11 reads
  // entry 10. The weekday is used as an index directly.
  auto* tarih = baslikEtiketi(
      QString::number(bugun.gun) + QLatin1Char(' ') +
          QString::fromUtf8(ayAdlari[static_cast<std::size_t>(bugun.ay - 1)]) + QLatin1Char(' ') +
          QString::fromUtf8(gunAdlari[static_cast<std::size_t>(bugun.haftaGunu())]),
      22, "ana", k);
  tarih->setObjectName(QStringLiteral("bugunTarihi"));
  g->addWidget(tarih);
  // The rows point into the business and are used only during this function; the handlers below
  // keep copies.
  const BugunOzeti o = bugunOzeti(i, bugun);
  QPointer<AnaEkran> ben(this);
  // Ties the pills to the business they were drawn for. If it has been closed meanwhile, a click
  // does nothing, so an assignment of one business is never offered to another.
  QPointer<IsletmeDurumu> pd(&durum);
  if (!o.dagitildi) {
    auto* l = yaziEtiketi(q(ayGoster(ayAnahtari(bugun))) + QStringLiteral(" henüz dağıtılmadı."),
                          "ikinci", 14, 400, true, k);
    l->setObjectName(QStringLiteral("bugunDurumu"));
    g->addWidget(l);
  } else if (o.satirlar.empty()) {
    auto* l =
        yaziEtiketi(QStringLiteral("Bugün kimse vardiyada değil."), "ikinci", 14, 400, true, k);
    l->setObjectName(QStringLiteral("bugunDurumu"));
    g->addWidget(l);
  } else {
    for (const BugunSatiri& s : o.satirlar) {
      auto* satir = new QWidget(k);
      // The same shift can appear twice, as this morning's row and as tonight's; the suffix keeps
      // the two object names apart.
      satir->setObjectName(QStringLiteral("bugunSatiri-") + q(s.vardiya->id) +
                           (s.yarin ? QStringLiteral("-yarin") : QString()));
      auto* sd = new QHBoxLayout(satir);
      sd->setContentsMargins(0, 2, 0, 2);
      sd->setSpacing(8);
      sd->addWidget(vardiyaKutusu(*s.vardiya, 30, satir), 0, Qt::AlignTop);
      auto* kisiler = new QWidget(satir);
      auto* akis = new AkisDuzeni(kisiler, 6, 6);
      // Early shifts need a word about which night is meant: the one that has just ended or the
      // one ahead. Other rows go without.
      if (s.erken) {
        auto* etk =
            yaziEtiketi(s.yarin ? QStringLiteral("bu gece:") : QStringLiteral("bu sabaha karşı:"),
                        "silik", 12.5, 500, false, kisiler);
        etk->setMinimumHeight(28);
        akis->addWidget(etk);
      }
      // At most ten names are shown so that the card stays short. With 23 people there are ten
      // pills and a button saying that 13 more follow, which opens the full list.
      const std::size_t gosterilen = std::min<std::size_t>(10, s.atamalar.size());
      for (std::size_t n = 0; n < gosterilen; ++n) {
        // Copied by value, because the handler may run after the schedule this pointer leads into
        // has been rewritten.
        const Atama a = *s.atamalar[n];
        const Personel* p = i.kisi(a.p);
        auto* hap = new QPushButton(q(p ? p->ad : a.p), kisiler);
        hap->setObjectName(QStringLiteral("bugunKisisi"));
        hap->setProperty("tur", QStringLiteral("hap"));
        hap->setCursor(Qt::PointingHandCursor);
        hap->setAutoDefault(false);
        hap->setToolTip(QStringLiteral("Gelmedi mi? Yerine birini bulun"));
        connect(hap, &QPushButton::clicked, this, [ben, pd, a] {
          if (!ben || !pd) return;
          yerineKimAc(ben, *pd, a);
        });
        akis->addWidget(hap);
      }
      if (s.atamalar.size() > 10) {
        auto* daha = dugme(QStringLiteral("ve ") + QString::number(s.atamalar.size() - 10) +
                               QStringLiteral(" kişi daha"),
                           DugmeTuru::metin, kisiler);
        daha->setObjectName(QStringLiteral("bugunDahasi"));
        // Passes the id and the day and no pointer to the row, as `o` is gone when the button is
        // clicked. bugunListesi() finds the row again by these two.
        const std::string vid = s.vardiya->id;
        const bool yarin = s.yarin;
        connect(daha, &QPushButton::clicked, this, [ben, vid, yarin] {
          if (ben) ben->bugunListesi(vid, yarin);
        });
        akis->addWidget(daha);
      }
      sd->addWidget(kisiler, 1);
      g->addWidget(satir);
    }
  }
  g->addSpacing(2);
  g->addWidget(yaziEtiketi(
      QStringLiteral("Gelmeyen olursa adına tıklayın: program yerine uygun kişileri önerir."),
      "silik", 12.5, 400, true, k));
  g->addStretch(1);
  return k;
}

void AnaEkran::bugunListesi(const std::string& vardiyaId, bool yarin) {
  IsletmeDurumu* durum = durum_.acik();
  if (!durum) return;
  const Isletme& i = durum->isletme();
  const Vardiya* v = i.vardiya(vardiyaId);
  if (!v) return;
  // Worked out again instead of being taken from the card, so the list matches the schedule at the
  // time of the click. If the row no longer exists, the list is simply empty.
  const BugunOzeti o = bugunOzeti(i, bugunTarihi());
  std::vector<Atama> atamalar;
  for (const BugunSatiri& s : o.satirlar) {
    // The id alone is not enough, since a shift can stand in the summary for today and for
    // tomorrow.
    if (s.vardiya->id == vardiyaId && s.yarin == yarin) {
      for (const Atama* a : s.atamalar) atamalar.push_back(*a);
    }
  }
  Pencere p(this,
            QStringLiteral("Bugün · ") + q(v->ad) + QStringLiteral(" (") +
                QString::number(atamalar.size()) + QStringLiteral(" kişi)"),
            520);
  p.setObjectName(QStringLiteral("bugunListesi"));
  auto* liste = new QListWidget;
  liste->setObjectName(QStringLiteral("bugunListesiListe"));
  auto* yok = yaziEtiketi(QStringLiteral("Aramaya uyan kişi yok."), "silik", 14, 400, true);
  yok->setObjectName(QStringLiteral("aramayaUyanYok"));
  auto* arama = new AramaKutusu(QStringLiteral("Ad, sicil no ya da nokta ile ara"), {});
  p.icerikDuzeni()->addWidget(arama);
  p.icerikDuzeni()->addWidget(yaziEtiketi(
      QStringLiteral("Gelmeyen olursa adına tıklayın: program yerine uygun kişileri önerir."),
      "silik", 12.5, 400, true));
  liste->setFixedHeight(360);
  liste->setSelectionMode(QAbstractItemView::NoSelection);
  p.icerikDuzeni()->addWidget(liste);
  p.icerikDuzeni()->addWidget(yok);
  // Stays empty unless an entry is chosen, so closing the window in any other way leads to nothing
  // further.
  std::optional<Atama> secilen;
  // Empties and refills the whole list for each change of the search text. The lambda refers to
  // the locals of this function, which exist as long as exec() runs here.
  auto doldur = [&](const QString& sorgu) {
    liste->clear();
    const std::string anahtar = aramaAnahtari(sorgu.toStdString());
    for (const Atama& a : atamalar) {
      const Personel* k = i.kisi(a.p);
      if (!k) continue;
      const Nokta* n = i.nokta(a.n);
      const std::string noktaAdi = n ? n->ad : std::string();
      // The query and the entry go through the same conversion before they are compared. Name,
      // staff number and post are joined into one text, so a query may match any of them; an empty
      // query lets everyone through.
      if (!anahtar.empty() &&
          !icerirMi(aramaAnahtari(k->ad + " " + k->sicil + " " + noktaAdi), anahtar))
        continue;
      QString ad = q(k->ad);
      if (!k->sicil.empty()) ad += QStringLiteral(" (") + q(k->sicil) + QLatin1Char(')');
      auto* oge = new QListWidgetItem(liste);
      auto* w = new QWidget;
      auto* wd = new QHBoxLayout(w);
      wd->setContentsMargins(8, 6, 8, 6);
      auto* sutun = new QVBoxLayout;
      sutun->setSpacing(1);
      auto* adEtk = yaziEtiketi(ad, "yazi", 14, 700, false, w);
      adEtk->setObjectName(QStringLiteral("listeKisisi"));
      sutun->addWidget(adEtk);
      sutun->addWidget(yaziEtiketi(q(noktaAdi), "ikinci", 13, 400, false, w));
      wd->addLayout(sutun, 1);
      wd->addWidget(simgeEtiketi(QStringLiteral("kisiCizik"), &Renkler::silikYazi, 18, w));
      // The list does not derive the height of an entry from the widget placed on it, so the size
      // has to be handed over.
      oge->setSizeHint(w->sizeHint());
      // Stores the position in `atamalar`, not the row: after a search, row 0 may be the fifth
      // assignment. `atamalar` must not change while the window is open, or the positions would
      // point at other people.
      oge->setData(Qt::UserRole, static_cast<int>(&a - atamalar.data()));
      liste->setItemWidget(oge, w);
    }
    // Either the list or the message is visible, never both, so a search without a result does not
    // leave an empty frame.
    yok->setVisible(liste->count() == 0);
    liste->setVisible(liste->count() > 0);
  };
  doldur(QString());
  connect(arama, &QLineEdit::textChanged, &p, [&](const QString& s) { doldur(s); });
  // A click, or Enter on the entry chosen with the arrow keys.
  for (auto sinyal : {&QListWidget::itemClicked, &QListWidget::itemActivated})
    connect(liste, sinyal, &p, [&](QListWidgetItem* oge) {
      // Only notes the choice and closes. The window for a substitute is opened after exec() has
      // returned, so the two do not lie on top of each other.
      secilen = atamalar[static_cast<std::size_t>(oge->data(Qt::UserRole).toInt())];
      p.accept();
    });
  p.dugmeEkle(QStringLiteral("Kapat"), DugmeTuru::metin)->setObjectName(QStringLiteral("kapat"));
  arama->setFocus();
  p.exec();
  // Asks again for the open business, because the window has been running an event loop since the
  // first check.
  if (secilen && durum_.acik()) {
    yerineKimAc(this, *durum_.acik(), *secilen);
  }
}

QWidget* AnaEkran::yedekHatirlatmasi(IsletmeDurumu& durum) {
  const Isletme& i = durum.isletme();
  const ZamanDamgasi simdiZamani = durum_.suan();
  // Null tells ozet() to leave the reminder out. Otherwise the box comes back without a parent and
  // belongs to the layout it is added to.
  if (!yedekHatirlatilsin(durum_.ayarlar(), i, simdiZamani)) return nullptr;
  auto* kutu = new QFrame;
  kutu->setObjectName(QStringLiteral("yedekHatirlatmasi"));
  zeminRengi(kutu, "soluk");
  kutu->setMaximumWidth(1000);
  auto* d = new QHBoxLayout(kutu);
  d->setContentsMargins(14, 12, 12, 12);
  d->setSpacing(12);
  d->addWidget(simgeEtiketi(QStringLiteral("kaydet"), &Renkler::ana, 22, kutu), 0, Qt::AlignTop);
  d->addWidget(
      yaziEtiketi(
          QStringLiteral(
              "Bilgileriniz yalnızca bu bilgisayarda. Bilgisayar bozulursa kaybolmasın diye "
              "ayda bir \"Dosyaya kaydet\" ile USB belleğe ya da e-postanıza bir kopya alın."),
          "yazi", 14, 400, true, kutu),
      1);
  auto* sonra = dugme(QStringLiteral("Sonra"), DugmeTuru::metin, kutu);
  sonra->setObjectName(QStringLiteral("hatirlatmaSonra"));
  auto* ac = dugme(QStringLiteral("Yedekleri aç"), DugmeTuru::tonlu, kutu);
  ac->setObjectName(QStringLiteral("hatirlatmaYedekler"));
  d->addWidget(sonra, 0, Qt::AlignVCenter);
  d->addWidget(ac, 0, Qt::AlignVCenter);
  QPointer<AnaEkran> ben(this);
  // A copy for the handler, which may run when the reference `i` no longer holds.
  const std::string id = i.id;
  // `kutu` is captured as a plain pointer, as the button is its child and cannot be clicked once
  // the box is gone.
  connect(sonra, &QPushButton::clicked, this, [ben, id, kutu] {
    if (!ben) return;
    try {
      yedekHatirlatmasiniErtele(ben->durum_.ayarlar(), id, ben->durum_.suan());
    } catch (const std::exception& e) {
      gunlugeYaz(std::string("Ayar yazılamadı: yedekErtele-") + id + ": " + e.what());
    }
    // Runs after a failed write as well. The failure goes to the log and the box disappears for
    // now, but with nothing stored it may return when the page is next built.
    kutu->hide();
  });
  connect(ac, &QPushButton::clicked, this, [ben] {
    if (!ben) return;
    yedeklerPenceresi(ben, ben->durum_);
    // Decide again: the backups window may have written the business to a file.
    if (ben) ben->sayfayiKur(true);
  });
  return kutu;
}

// ---------------------------------------------------------------------------------------------
// Status line

void AnaEkran::altSatiriKur() {
  // The whole row is made anew each time, so whether undo is possible, the save state, the width
  // and the mode are simply read while building and need no updating later.
  kaldir(altSatir_);
  const Renkler& r = palet();
  auto* alt = new QFrame(this);
  alt->setObjectName(QStringLiteral("altSatir"));
  zeminRengi(alt, "altSatir");
  alt->setFixedHeight(52);
  auto* d = new QHBoxLayout(alt);
  d->setContentsMargins(16, 0, 12, 0);
  d->setSpacing(6);
  // The only item of the row with a stretch, and one that may shrink to nothing. In a narrow
  // window this text gives way first and the buttons keep their place.
  auto* marka = new KisaEtiket(
      QStringLiteral("Pilta ") + piltaSurumu() + QStringLiteral(" · Dorvane IT"), alt);
  marka->setFont(govdeYazisi(13));
  yaziRengi(marka, "silik");
  marka->setObjectName(QStringLiteral("altMarka"));
  d->addWidget(marka, 1);

  QPointer<AnaEkran> ben(this);
  IsletmeDurumu* acik = durum_.acik();
  // Undo, redo and the save state belong to a business; without one the row consists of the
  // general buttons.
  if (acik) {
#ifdef Q_OS_MACOS
    const QString geriIpucu = QStringLiteral("Geri al (Cmd+Z)"),
                  yineleIpucu = QStringLiteral("Yinele (Shift+Cmd+Z)");
#else
    const QString geriIpucu = QStringLiteral("Geri al (Ctrl+Z)"),
                  yineleIpucu = QStringLiteral("Yinele (Ctrl+Y)");
#endif
    auto* geri = new QToolButton(alt);
    geri->setObjectName(QStringLiteral("geriAl"));
    geri->setToolTip(geriIpucu);
    geri->setAccessibleName(geriIpucu);
    geri->setIcon(simge(QStringLiteral("geriAl"), renk(r.yazi), saydam(r.silikYazi, 0.45), 20));
    geri->setIconSize(QSize(20, 20));
    // A snapshot that stays right because each change of state runs yenile() and with it this
    // function.
    geri->setEnabled(acik->geriAlinabilir());
    connect(geri, &QToolButton::clicked, this, [ben] {
      if (ben && ben->durum_.acik()) ben->durum_.acik()->geriAl();
    });
    auto* ileri = new QToolButton(alt);
    ileri->setObjectName(QStringLiteral("yinele"));
    ileri->setToolTip(yineleIpucu);
    ileri->setAccessibleName(yineleIpucu);
    ileri->setIcon(simge(QStringLiteral("yinele"), renk(r.yazi), saydam(r.silikYazi, 0.45), 20));
    ileri->setIconSize(QSize(20, 20));
    ileri->setEnabled(acik->yinelenebilir());
    connect(ileri, &QToolButton::clicked, this, [ben] {
      if (ben && ben->durum_.acik()) ben->durum_.acik()->yinele();
    });
    d->addWidget(geri);
    d->addWidget(ileri);
    d->addSpacing(4);
    // Every business whose changes are only in memory, the open one first.
    QStringList hatalar;
    for (const IsletmeDurumu* k : durum_.kaydedilmemisler()) {
      // Businesses that are merely waiting to be saved have no error text and are passed over. The
      // message may thus concern a business other than the open one, which is why every line
      // starts with its name.
      if (k->kayitHatasi())
        hatalar << q(k->isletme().ad) + QStringLiteral(": ") + q(*k->kayitHatasi());
    }
    // A failure takes precedence over the reassuring note, so the two never stand side by side.
    // The note also needs a wide window and a business that really is saved; for an unsaved sample
    // it would be untrue.
    if (!hatalar.isEmpty()) {
      auto* hata = yaziEtiketi(QStringLiteral("Kaydedilemedi"), "hata", 13.5, 700, false, alt);
      hata->setObjectName(QStringLiteral("kayitHatasi"));
      hata->setToolTip(
          hatalar.join(QLatin1Char('\n')) +
          QStringLiteral(
              "\nDeğişiklikler bellekte tutuluyor; kaydetme kendiliğinden yeniden denenir."));
      d->addWidget(hata);
    } else if (!dar_ && !durum_.geciciMi(acik->isletme().id)) {
      auto* kutu = new QWidget(alt);
      kutu->setObjectName(QStringLiteral("kendiligindenKaydedilir"));
      kutu->setToolTip(QStringLiteral(
          "Her değişiklik birkaç saniye içinde kendiliğinden kaydedilir; ayrıca kaydetmeniz "
          "gerekmez.\nBaşka bir bilgisayara taşımak ya da saklamak için: Yedekler > Dosyaya "
          "kaydet."));
      auto* kd = new QHBoxLayout(kutu);
      kd->setContentsMargins(0, 0, 0, 0);
      kd->setSpacing(5);
      kd->addWidget(simgeEtiketi(QStringLiteral("onayDaire"), &Renkler::silikYazi, 16, kutu));
      kd->addWidget(
          yaziEtiketi(QStringLiteral("Kendiliğinden kaydedilir"), "silik", 13, 400, false, kutu));
      d->addWidget(kutu);
    }
  }
  d->addSpacing(10);

  // In a narrow window the label moves into the tooltip and only the icon remains. The accessible
  // name is set in both cases, so screen readers do not depend on the width.
  auto altDugme = [&](const QString& etiket, const QString& simgeAdi, const char* ad) {
    auto* b = new QToolButton(alt);
    b->setObjectName(QString::fromLatin1(ad));
    b->setIcon(simge(simgeAdi, renk(r.ikinciYazi), 18));
    b->setIconSize(QSize(18, 18));
    b->setCursor(Qt::PointingHandCursor);
    b->setAccessibleName(etiket);
    if (dar_) {
      b->setToolTip(etiket);
    } else {
      b->setText(etiket);
      b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    d->addWidget(b);
    return b;
  };
  auto* yedekler = altDugme(QStringLiteral("Yedekler"), QStringLiteral("yedek"), "yedekler");
  connect(yedekler, &QToolButton::clicked, this, [ben] {
    if (ben) yedeklerPenceresi(ben, ben->durum_);
  });
  auto* yardim = altDugme(QStringLiteral("Yardım"), QStringLiteral("yardim"), "yardim");
  connect(yardim, &QToolButton::clicked, this, [ben] {
    if (ben) yardimPenceresi(ben);
  });
  d->addSpacing(12);

  if (!dar_) {
    auto* gorunum = yaziEtiketi(QStringLiteral("Görünüm"), "silik", 13, 400, false, alt);
    d->addWidget(gorunum);
    d->addSpacing(4);
  }
  struct Segment {
    TemaModu mod;
    const char* ad;
    const char* etiket;
    const char* simge;
    const char* ipucu;
  };
  // Order matters: the loop gives the first and the last entry their own "konum", and its count of
  // 3 has to match this list.
  const Segment segmentler[] = {
      {TemaModu::sistem, "gorunum-sistem", "Sistem", "ekran", "Görünüm: sistemle aynı"},
      {TemaModu::acik, "gorunum-acik", "Açık", "gunes", "Görünüm: açık"},
      {TemaModu::koyu, "gorunum-koyu", "Koyu", "ay", "Görünüm: koyu"}};
  auto* grup = new QButtonGroup(alt);
  // Exactly one mode can be marked at a time. The mark comes from temaModu() when the button is
  // built, so it also follows a mode set elsewhere.
  grup->setExclusive(true);
  auto* segmentKutusu = new QWidget(alt);
  auto* sk = new QHBoxLayout(segmentKutusu);
  sk->setContentsMargins(0, 0, 0, 0);
  sk->setSpacing(0);
  for (int n = 0; n < 3; ++n) {
    const Segment& s = segmentler[n];
    auto* b = new QToolButton(segmentKutusu);
    b->setObjectName(QString::fromLatin1(s.ad));
    b->setCheckable(true);
    b->setChecked(temaModu() == s.mod);
    b->setCursor(Qt::PointingHandCursor);
    b->setProperty("tur", QStringLiteral("segment"));
    b->setProperty("konum", n == 0   ? QStringLiteral("ilk")
                            : n == 2 ? QStringLiteral("son")
                                     : QStringLiteral("orta"));
    b->setIcon(
        simge(QString::fromLatin1(s.simge), renk(temaModu() == s.mod ? r.ana : r.ikinciYazi), 16));
    b->setIconSize(QSize(16, 16));
    b->setAccessibleName(QString::fromUtf8(s.ipucu));
    if (dar_) {
      b->setToolTip(QString::fromUtf8(s.ipucu));
    } else {
      b->setText(QString::fromUtf8(s.etiket));
      b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    grup->addButton(b);
    const TemaModu mod = s.mod;
    connect(b, &QToolButton::clicked, this, [ben, mod] {
      // A click on the active mode ends here, so the setting is not written again for nothing.
      if (!ben || temaModu() == mod) return;
      // Applied before it is stored: if writing fails, the new look still holds for this run and
      // only the memory of it is missing. The row, and this button with it, may be rebuilt during
      // the call; kaldir() leaves the deletion to the event loop, so the handler can finish.
      temaModuAyarla(mod);
      try {
        ben->durum_.ayarlar().yaz(temaAnahtari, temaAyari(mod));
      } catch (const std::exception& e) {
        gunlugeYaz(std::string("Ayar yazılamadı: tema: ") + e.what());
      }
    });
    sk->addWidget(b);
  }
  d->addWidget(segmentKutusu);
  altSatir_ = alt;
  // Appended at the end, below the body. The old row has been taken out above, so the order stays
  // the same after every rebuild.
  if (auto* dis = qobject_cast<QVBoxLayout*>(layout())) dis->addWidget(altSatir_);
}

// ---------------------------------------------------------------------------------------------
// Keyboard

void AnaEkran::keyPressEvent(QKeyEvent* olay) {
  // Gets the keys that the focused widget and its parents below this screen did not use. What is
  // no undo or redo key goes on to the base class and from there further up.
  if (!kisayolIsle(olay)) QWidget::keyPressEvent(olay);
}

bool AnaEkran::kisayolIsle(QKeyEvent* olay) {
  const Qt::KeyboardModifiers m = olay->modifiers();
  // On macOS Qt reports the Command key as ControlModifier and the Control key as MetaModifier.
  // Accepting either of them for Z covers both keyboards.
  const bool ctrl = m & Qt::ControlModifier, meta = m & Qt::MetaModifier,
             shift = m & Qt::ShiftModifier;
  // Shift decides between the two meanings of Z: without it undo, with it redo. Y means redo
  // together with ControlModifier only. The answer tells the caller whether the key was used up;
  // it is false in a writable text field and without an open business.
  const bool geri = (ctrl || meta) && olay->key() == Qt::Key_Z && !shift;
  const bool ileri =
      (ctrl || meta) && ((olay->key() == Qt::Key_Z && shift) || (olay->key() == Qt::Key_Y && ctrl));
  // Text fields keep their own undo.
  if ((!geri && !ileri) || metinAlaniMi(QApplication::focusWidget()) || !durum_.acik())
    return false;
  kisayol(ileri);
  olay->accept();
  return true;
}

void AnaEkran::kisayol(bool yinele) {
  IsletmeDurumu* d = durum_.acik();
  if (!d) return;
  if (yinele) {
    // The notice appears only if something was actually redone or undone. At either end of the
    // history the key has no effect and says nothing.
    if (d->yinele()) bilgiVer(this, QStringLiteral("Geri alınan değişiklik yinelendi."));
  } else {
    if (d->geriAl()) bilgiVer(this, QStringLiteral("Son değişiklik geri alındı."));
  }
}

// ---------------------------------------------------------------------------------------------
// Closing with unsaved work

KapanisSecimi varsayilanKaydedilemeyenKapanisSor(QWidget* baglam, const QString& mesaj) {
  Pencere p(baglam, QStringLiteral("Kaydedilemeyen değişiklikler var"), 520);
  p.setObjectName(QStringLiteral("kaydedilemeyenKapanis"));
  p.icerikDuzeni()->addWidget(yaziEtiketi(mesaj, "ikinci", 14, 400, true));
  // The harmless answer is the starting value, so a way out of the window that sets no choice
  // cannot lead to closing the program.
  KapanisSecimi secim = KapanisSecimi::vazgec;
  // Makes one handler per button: it stores the choice and accepts the window. `p` and `secim` are
  // captured by reference, which holds because the buttons live no longer than exec() below; `s`
  // is copied because it is gone when the lambda is returned.
  auto secen = [&](KapanisSecimi s) {
    return [&p, &secim, s] {
      secim = s;
      p.accept();
    };
  };
  p.dugmeEkle(QStringLiteral("Yine de kapat"), DugmeTuru::metin, secen(KapanisSecimi::yineDeKapat))
      ->setObjectName(QStringLiteral("yineDeKapat"));
  p.dugmeEkle(QStringLiteral("Kopyasını dosyaya kaydet"), DugmeTuru::cizgili,
              secen(KapanisSecimi::kopyaKaydet))
      ->setObjectName(QStringLiteral("kopyaKaydet"));
  p.dugmeEkle(QStringLiteral("Yeniden dene"), DugmeTuru::dolu, secen(KapanisSecimi::yenidenDene))
      ->setObjectName(QStringLiteral("yenidenDene"));
  // Dismissing the window keeps the program open.
  if (p.exec() != QDialog::Accepted) return KapanisSecimi::vazgec;
  return secim;
}

bool AnaEkran::kapanabilir() {
  // Goes round until everything is saved, the user gives up closing, or the user accepts the loss
  // or has copies of everything. Each round tries to save first, so a problem that has been
  // cleared up in the meantime, such as a full disk, ends the loop without another question.
  for (;;) {
    if (durum_.hepsiniKaydet()) return true;
    const std::vector<IsletmeDurumu*> kalanlar = durum_.kaydedilmemisler();
    // Saving reported a failure, yet no business has unsaved changes left; there is nothing to
    // lose, so closing may go on.
    if (kalanlar.empty()) return true;
    QString liste;
    for (const IsletmeDurumu* d : kalanlar) {
      // A business can be on the list without an error text of its own; it then gets the general
      // wording, so no line ends after the colon.
      liste += QStringLiteral("\n• \"") + q(d->isletme().ad) + QStringLiteral("\": ") +
               q(d->kayitHatasi().value_or(std::string("kaydedilmedi")));
    }
    const QString mesaj = QStringLiteral("Şu işletmelerdeki değişiklikler kaydedilemedi:") + liste +
                          QStringLiteral(
                              "\n\nYeniden deneyebilir, her birinin kopyasını seçeceğiniz bir "
                              "dosyaya (USB bellek gibi) "
                              "kaydedebilir ya da yine de kapatabilirsiniz; yine de kapatırsanız "
                              "bu değişiklikler kaybolur.");
    switch (kaydedilemeyenKapanisSor(this, mesaj)) {
      case KapanisSecimi::vazgec:
        return false;
      case KapanisSecimi::yineDeKapat:
        // Leaves a trace in the log, as the changes are gone after this and nothing else would
        // tell why.
        gunlugeYaz("Kaydedilemeyen değişikliklerle kapatıldı.");
        return true;
      case KapanisSecimi::yenidenDene:
        // Continues the outer loop, not the switch, and so starts with another attempt to save.
        continue;
      case KapanisSecimi::kopyaKaydet: {
        bool hepsi = true;
        for (const IsletmeDurumu* d : kalanlar) {
          const Isletme& i = d->isletme();
          // The call stands before `hepsi` on purpose of order: && stops at the first false, so
          // the other way round one cancelled copy would keep the remaining businesses from being
          // offered. With three businesses and the first cancelled, the other two are still
          // written and the result is false.
          hepsi = dosyayaKaydet(this, QByteArray::fromStdString(isletmeDosyasi(i)),
                                q(isletmeDosyaAdi(i.ad)), QStringLiteral("Pilta dosyası"),
                                QStringLiteral("pilta")) &&
                  hepsi;
        }
        // Once each business has its copy, closing is allowed although the regular save still
        // fails.
        if (hepsi) return true;
        continue;  // a copy not written (cancelled or failed): ask again
      }
    }
  }
}

bool AnaEkran::eventFilter(QObject* nesne, QEvent* olay) {
  // Only the close event of the top window counts; the same event of other windows passes.
  // ignore() keeps the window open, and returning true keeps the window's own handler from seeing
  // the event. Both are needed to stop the closing.
  if (olay->type() == QEvent::Close && nesne == window()) {
    if (!kapanabilir()) {
      olay->ignore();
      return true;
    }
  }
  return QWidget::eventFilter(nesne, olay);
}

// ---------------------------------------------------------------------------------------------
// Start-up notice of unreadable business files

void AnaEkran::okunamayanSeridiKur() {
  // Two kinds of news share one strip: files that could not be read, and notes on what was put
  // right while reading. With neither, no strip is made.
  const std::vector<OkunamayanDosya>& liste = durum_.okunamayanlar();
  const std::vector<std::string>& notlar = durum_.okumaNotlari();
  if (liste.empty() && notlar.empty()) return;
  auto* dis = new QWidget;
  dis->setObjectName(QStringLiteral("okunamayanSeridi"));
  auto* kutu = seritKutusu(dis);
  auto* d = static_cast<QHBoxLayout*>(kutu->layout());
  d->addWidget(simgeEtiketi(QStringLiteral("uyari"), &Renkler::uyari, 20, kutu), 0, Qt::AlignTop);
  QString metin;
  if (!liste.empty()) {
    metin = liste.size() == 1 ? QStringLiteral("Bir işletme dosyası okunamadı:")
                              : QStringLiteral("Bazı işletme dosyaları okunamadı:");
  }
  bool yedekli = false;
  for (const OkunamayanDosya& o : liste) {
    metin += QStringLiteral("\n• ") + q(o.dosya) + QStringLiteral(": ") + q(o.neden);
    // True as soon as one of the unread files is not marked as a copy. Only then do the sentence
    // about the backups and the button for them appear; if just copies are affected, there is
    // nothing to restore.
    yedekli = yedekli || !o.kopya;
  }
  if (!notlar.empty()) {
    // The line break is needed only after a list of unread files; notes on their own start at the
    // top.
    if (!metin.isEmpty()) metin += QLatin1Char('\n');
    metin += QStringLiteral("Okurken düzeltilenler:");
    for (const std::string& n : notlar) metin += QStringLiteral("\n• ") + q(n);
  }
  if (yedekli) {
    metin += QStringLiteral(
        "\nDosyalar silinmedi. \"Yedekler\" penceresinden son sağlam yedeğine dönebilirsiniz.");
  }
  auto* yazi = yaziEtiketi(metin, "yazi", 14, 500, true, kutu);
  yazi->setObjectName(QStringLiteral("okunamayanMetni"));
  yazi->setTextInteractionFlags(Qt::TextSelectableByMouse);
  d->addWidget(yazi, 1);
  QPointer<AnaEkran> ben(this);
  // The button only hides the strip, which stays in the layout. As the strip is built once, hiding
  // it is enough to keep it away for the rest of the run.
  QPointer<QWidget> serit(dis);
  if (yedekli) {
    auto* ac = dugme(QStringLiteral("Yedekleri aç"), DugmeTuru::tonlu, kutu);
    ac->setObjectName(QStringLiteral("okunamayanYedekler"));
    connect(ac, &QPushButton::clicked, this, [ben] {
      if (ben) yedeklerPenceresi(ben, ben->durum_);
    });
    d->addWidget(ac, 0, Qt::AlignTop);
  }
  auto* tamam = dugme(QStringLiteral("Tamam"), DugmeTuru::metin, kutu);
  tamam->setObjectName(QStringLiteral("okunamayanTamam"));
  connect(tamam, &QPushButton::clicked, this, [serit] {
    if (serit) serit->hide();
  });
  d->addWidget(tamam, 0, Qt::AlignTop);
  // Placed at the top of the column. A strip for an unsaved business is inserted at the same
  // position later and so ends up above this one.
  sagDuzen_->insertWidget(0, dis);
}

void AnaEkran::resizeEvent(QResizeEvent* olay) {
  QWidget::resizeEvent(olay);
  const bool dar = width() < 1240;
  // Rebuilds the status line only when the width crosses 1240, not at every step of dragging the
  // edge. From 1300 to 1250 nothing happens; from 1250 to 1230 the labels give way to icons.
  if (dar != dar_) {
    dar_ = dar;
    altSatiriKur();
  }
}

}  // namespace pilta
