/*
 * Draws the staff list and runs the windows that add, edit, bulk-edit and mark people as leaving,
 * or read a pasted list. A window collects values and hands back a result; the page writes it
 * through IsletmeDurumu::degistir, and the degisti signal leads to yenile, which rebuilds the
 * rows. Edits that may clash with planned duties go through kisiDegisikliginiUygula, which tries
 * them on a copy and asks before touching the live data. In a person's record an empty post list
 * means every post. Search text and selection outlive a rebuild but rows do not, so row handlers
 * keep a person's id, not a pointer.
 */
#include "ekranlar/personel_sayfasi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/simgeler.h"
#include "ekranlar/izinler_sayfasi.h"
#include "ekranlar/uydur_penceresi.h"
#include "kapasite.h"
#include "metin.h"
#include "tema.h"
#include "uydur.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

namespace pilta {

namespace {

// The index is the day number stored in bosGunler and tatilGunu: 0 is Monday, 6 is Sunday. Both
// tables must keep this order, or stored days would show under the wrong name.
const char* const gunKisa[] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
const char* const gunUzun[] = {"Pazartesi", "Salı",      "Çarşamba", "Perşembe",
                               "Cuma",      "Cumartesi", "Pazar"};

// Goes through a running day number and back, so month and year ends need no special case: 31
// January plus 1 gives 1 February.
Tarih gunEkle(const Tarih& t, int n) { return gunTarihi(gunNo(t) + n); }

QString ayGunu(const Tarih& t) { return q(tarihGoster(t, false)); }

// The avatar disc with the initials.
class Avatar : public QWidget {
 public:
  // The fixed square size makes the ellipse drawn over rect() a circle. The letters arrive ready
  // from basHarfler and are not shortened here.
  Avatar(QString harfler, bool gitti) : harfler_(std::move(harfler)), gitti_(gitti) {
    setFixedSize(36, 36);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The palette is read on each paint rather than stored, so a palette switch shows at the next
    // repaint.
    const Renkler& r = palet();
    p.setPen(Qt::NoPen);
    p.setBrush(renk(gitti_ ? r.izinZemini : r.soluk));
    p.drawEllipse(rect());
    p.setPen(renk(gitti_ ? r.silikYazi : r.ana));
    p.setFont(govdeYazisi(13, 600));
    p.drawText(rect(), Qt::AlignCenter, harfler_);
  }

 private:
  QString harfler_;
  bool gitti_;
};

// A chip's look is a button style that does not follow its checked state by itself. Both are set
// together here and in cipGoster; changing just one leaves a chip that looks on but counts as off.
QPushButton* cip(const QString& metin, bool secili) {
  auto* b = dugme(metin, secili ? DugmeTuru::tonlu : DugmeTuru::cizgili);
  b->setCheckable(true);
  b->setChecked(secili);
  return b;
}

// A click has already flipped the checkable button before any handler runs, so the windows call
// this to bring it back in line with their own data. setChecked emits toggled when the state
// really changes but never clicked, which is why handlers that end up here listen to clicked.
void cipGoster(QPushButton* b, bool on) {
  b->setChecked(on);
  dugmeTuru(b, on ? DugmeTuru::tonlu : DugmeTuru::cizgili);
}

// "Fark etmez" and every shift as "name start-end"; the item data is the shift id.
QComboBox* vardiyaTercihKutusu(const Isletme& isletme, const std::optional<std::string>& secili) {
  // The modulo brings an end past midnight back onto the clock: an end of 1800 minutes becomes 360
  // and is written as 06:00.
  auto* k = new QComboBox;
  k->addItem(QStringLiteral("Fark etmez"), QString());
  for (const Vardiya& v : isletme.vardiyalar)
    k->addItem(q(v.ad) + QLatin1Char(' ') + q(saatYaz(v.baslangic)) + QLatin1Char('-') +
                   q(saatYaz(v.bitis() % 1440)),
               q(v.id));
  // A stored preference for a shift that no longer exists leaves the box on its first item, so
  // saving the window then stores no preference.
  if (secili && isletme.vardiya(*secili)) k->setCurrentIndex(k->findData(q(*secili)));
  return k;
}

// The first item carries an empty id, and that is how "no preference" comes back as nullopt. An
// empty box gives the same answer, since its missing data also reads as an empty string.
std::optional<std::string> secilenVardiya(const QComboBox* k) {
  const QString v = k->currentData().toString();
  if (v.isEmpty()) return std::nullopt;
  return v.toStdString();
}

// Two joined segment buttons; `secim` is told whether the first one was chosen.
QWidget* ikiliSecim(const QString& ilk, const QString& ikinci, bool ilkSecili,
                    std::function<void(bool)> secim, std::vector<QAbstractButton*>& dugmeler,
                    QObject* sahip) {
  // Appends the two buttons to `dugmeler` in order, the first at index 0 and the second at 1;
  // TopluPenceresi::guncelle picks them by these positions. The widget is returned without a
  // parent, so the caller must put it into a layout.
  auto* w = new QWidget;
  auto* d = new QHBoxLayout(w);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(0);
  auto* grup = new QButtonGroup(w);
  grup->setExclusive(true);
  for (int n = 0; n < 2; ++n) {
    auto* b = new QToolButton(w);
    b->setText(n == 0 ? ilk : ikinci);
    b->setCheckable(true);
    // Ticks exactly one of the two: with ilkSecili false, the first button compares true with
    // false and stays off, while the second compares false with false and is on.
    b->setChecked((n == 0) == ilkSecili);
    b->setCursor(Qt::PointingHandCursor);
    b->setProperty("tur", QStringLiteral("segment"));
    b->setProperty("konum", n == 0 ? QStringLiteral("ilk") : QStringLiteral("son"));
    grup->addButton(b);
    // clicked and not toggled: guncelle later calls setChecked on these buttons, and with toggled
    // that would call `secim` again. `secim` is captured by value because the function's argument
    // is gone by the time of a click.
    QObject::connect(b, &QToolButton::clicked, sahip, [secim, n] { secim(n == 0); });
    d->addWidget(b);
    dugmeler.push_back(b);
  }
  d->addStretch(1);
  return w;
}

}  // namespace

// Takes the first letter of the first and of the last word and skips those between: "Ali Can
// Demir" gives "AD" and a single word gives one letter. A blank name gives "?", so the disc is
// never empty.
QString basHarfler(const std::string& ad) {
  const auto kelimeler =
      QString::fromStdString(ad).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (kelimeler.isEmpty()) return QStringLiteral("?");
  QString h = kelimeler.front().left(1);
  if (kelimeler.size() >= 2) h += kelimeler.back().left(1);
  // QString::toUpper knows nothing of the Turkish dotted and dotless i and would turn both into
  // "I". They are mapped by hand first, so "ismail ışık" becomes "İI".
  QString s;
  for (QChar c : h)
    s += c == QChar(u'i')   ? QStringLiteral("İ")
         : c == QChar(u'ı') ? QStringLiteral("I")
                            : QString(c).toUpper();
  return s;
}

// Stores a full selection as an empty list, the form that means every post, so a post added later
// is included too. With posts A and B, {A, B} becomes {} while {A} stays {A}. If A is the single
// post, {A} also becomes {}. With no posts at all the test holds trivially and the list is
// cleared.
std::vector<std::string> noktaSeciminiSadelestir(const Isletme& isletme,
                                                 std::vector<std::string> secim) {
  const bool hepsi = std::all_of(
      isletme.noktalar.begin(), isletme.noktalar.end(),
      [&](const Nokta& n) { return std::find(secim.begin(), secim.end(), n.id) != secim.end(); });
  if (hepsi) secim.clear();
  return secim;
}

// The base class is built first, so the title can still look at `kisi` before eski_ takes it over
// by move. No person means a new one is being added; eski_ then stays empty, and the other methods
// use that to tell the two cases apart.
KisiPenceresi::KisiPenceresi(QWidget* baglam, const Isletme& isletme, const Tarih& bugun,
                             std::optional<Personel> kisi)
    : Pencere(baglam, kisi ? QStringLiteral("Kişiyi düzenle") : QStringLiteral("Kişi ekle"), 520),
      isletme_(isletme),
      eski_(std::move(kisi)) {
  const Personel bos;
  // Reads from eski_ and not from `kisi`, whose contents have been moved away. For a new person
  // the defaults of a blank Personel fill the fields, so the rest of the constructor needs no
  // second path.
  const Personel& k = eski_ ? *eski_ : bos;
  noktalar_ = k.noktalar;
  bosGunler_ = k.bosGunler;
  onay_ = k.geceOnayi;
  baslangic_ = tarihCoz(k.baslangic);
  auto* d = icerikDuzeni();
  d->setSpacing(12);
  // Enter in one of these fields saves like the button, under the same condition: without a result
  // from sonuc(), which means without a name, the window stays open.
  auto alan = [&](const QString& etiket, QLineEdit* a, int pay, QHBoxLayout* satir) {
    auto* v = new QVBoxLayout;
    v->setSpacing(4);
    v->addWidget(yaziEtiketi(etiket, "ikinci", 13, 500));
    v->addWidget(a);
    satir->addLayout(v, pay);
    metinMenusuKur(a);
    connect(a, &QLineEdit::returnPressed, this, [this] {
      if (sonuc()) accept();
    });
  };
  ad_ = new QLineEdit(q(k.ad));
  // Connected after the initial text is set. guncelle uses widgets that are created further down,
  // so no signal may reach it before the constructor's last line; the other connections to it
  // follow the same order.
  connect(ad_, &QLineEdit::textChanged, this, [this] { guncelle(); });
  sicil_ = new QLineEdit(q(k.sicil));
  sicil_->setPlaceholderText(QStringLiteral("isteğe bağlı"));
  telefon_ = new QLineEdit(q(k.telefon));
  telefon_->setPlaceholderText(QStringLiteral("isteğe bağlı"));
  telefon_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
  auto* s1 = new QHBoxLayout;
  alan(QStringLiteral("Adı soyadı"), ad_, 2, s1);
  alan(QStringLiteral("Sicil no"), sicil_, 1, s1);
  d->addLayout(s1);
  // Two people may share a name; the window only points it out.
  adNotu_ = yaziEtiketi(QStringLiteral("Bu adla başka bir kişi de var. Çizelgede karışmaması için "
                                       "sicil no yazabilirsiniz."),
                        "silik", 12, 400, true);
  adNotu_->setObjectName(QStringLiteral("ayniAdNotu"));
  d->addWidget(adNotu_);
  auto* s2 = new QHBoxLayout;
  alan(QStringLiteral("Telefon"), telefon_, 1, s2);
  auto* basKutu = new QVBoxLayout;
  basKutu->setSpacing(4);
  basKutu->addWidget(yaziEtiketi(QStringLiteral("İşe başladığı gün"), "ikinci", 13, 500));
  auto* basSatir = new QHBoxLayout;
  basDugmesi_ = dugme(QString(), DugmeTuru::cizgili, nullptr, QStringLiteral("takvim"));
  connect(basDugmesi_, &QPushButton::clicked, this, [this, bugun] {
    // The calendar opens on the chosen day, or on today if there is none. The range covers whole
    // years: with today in 2025 it runs from 1 January 2020 to 31 December 2027. Cancelling leaves
    // the earlier date as it was.
    if (auto t = tarihSec(this, baslangic_.value_or(bugun), Tarih{bugun.yil - 5, 1, 1},
                          Tarih{bugun.yil + 2, 12, 31}, QStringLiteral("İşe başladığı gün"))) {
      baslangic_ = *t;
      guncelle();
    }
  });
  basSatir->addWidget(basDugmesi_, 1);
  auto* temizle = simgeDugmesi(QStringLiteral("kapat"), QStringLiteral("Tarihi kaldır"), this);
  // guncelle finds this button, and the note below it, by object name with findChild. A name
  // changed here but not there would quietly stop it from being shown and hidden.
  temizle->setObjectName(QStringLiteral("tarihiKaldir"));
  connect(temizle, &QToolButton::clicked, this, [this] {
    baslangic_.reset();
    guncelle();
  });
  basSatir->addWidget(temizle);
  basKutu->addLayout(basSatir);
  auto* basNotu = yaziEtiketi(QStringLiteral("Bu günden önce vardiyaya yazılmaz."), "silik", 12);
  basNotu->setObjectName(QStringLiteral("basNotu"));
  basKutu->addWidget(basNotu);
  s2->addLayout(basKutu, 1);
  d->addLayout(s2);
  // Just a new person starts in the name field, the one value that must be filled in.
  if (!eski_) ad_->setFocus();

  // With fewer than two posts there is nothing to choose. noktaCipleri_ then stays empty and the
  // stored list passes through to sonuc() untouched by clicks.
  if (isletme.noktalar.size() >= 2) {
    d->addWidget(yaziEtiketi(QStringLiteral("Çalışabileceği noktalar"), "ikinci", 13, 600));
    auto* w = new QWidget;
    auto* f = new AkisDuzeni(w, 8, 8);
    for (const Nokta& n : isletme.noktalar) {
      // Created as on for the moment; the guncelle() call at the end of the constructor gives each
      // chip its real state.
      auto* b = cip(q(n.ad), true);
      const std::string id = n.id;
      // guncelle sets these chips with setChecked, so listening to toggled would run noktaDegistir
      // again for changes that no one clicked. The id is copied because the handler lives longer
      // than the loop.
      connect(b, &QPushButton::clicked, this, [this, id] { noktaDegistir(id); });
      f->addWidget(b);
      noktaCipleri_.emplace_back(n.id, b);
    }
    d->addWidget(w);
  }
  d->addWidget(yaziEtiketi(QStringLiteral("Her hafta çalışamayacağı günler"), "ikinci", 13, 600));
  auto* gunSatiri = new QHBoxLayout;
  gunSatiri->setSpacing(6);
  for (int g = 0; g < 7; ++g) {
    auto* b = cip(QString::fromUtf8(gunKisa[g]), bosGunler_.contains(g));
    b->setToolTip(QString::fromUtf8(gunUzun[g]));
    // Here the button is the source: it flips itself and the set follows. cipGoster sets the state
    // it already has, so toggled does not fire a second time and the handler does not run in a
    // circle.
    connect(b, &QPushButton::toggled, this, [this, g, b](bool on) {
      if (on)
        bosGunler_.insert(g);
      else
        bosGunler_.erase(g);
      cipGoster(b, on);
    });
    gunSatiri->addWidget(b);
  }
  gunSatiri->addStretch(1);
  d->addLayout(gunSatiri);

  geceCalisamaz_ = new QCheckBox(QStringLiteral("Gece vardiyasına yazılamaz"));
  geceCalisamaz_->setChecked(k.geceCalisamaz);
  d->addWidget(geceCalisamaz_);
  d->addWidget(
      yaziEtiketi(QStringLiteral("18 yaşından küçük, hamile, emziren ya da sağlık raporu olanlar"),
                  "silik", 12));
  // The consent box exists just for business types that istisna accepts. For others geceOnayi_
  // stays null, guncelle skips it, and sonuc() still writes back the stored consent from onay_.
  if (istisna(isletme.tur)) {
    geceOnayi_ = new QCheckBox(QStringLiteral("7,5 saati aşan gece çalışmasına yazılı onayı var"));
    geceOnayi_->setChecked(k.geceOnayi && !k.geceCalisamaz);
    // The switch only shows the consent while nights are allowed; the consent itself is kept, so
    // turning "Gece vardiyasına yazılamaz" on and off again does not lose it.
    connect(geceOnayi_, &QCheckBox::toggled, this, [this](bool on) {
      if (geceOnayi_->isEnabled()) onay_ = on;
    });
    d->addWidget(geceOnayi_);
    d->addWidget(yaziEtiketi(
        QStringLiteral("12 saatlik gece vardiyasına yalnızca onayı olanlar yazılır"), "silik", 12));
  }
  connect(geceCalisamaz_, &QCheckBox::toggled, this, [this] { guncelle(); });

  kismi_ = new QCheckBox(QStringLiteral("Kısmi süreli çalışan"));
  // Either limit alone makes someone part-time, so a person limited by days but not by hours opens
  // with the box ticked.
  kismi_->setChecked(k.haftalikSaat.has_value() || k.haftalikGun.has_value());
  d->addWidget(kismi_);
  d->addWidget(yaziEtiketi(
      QStringLiteral("Haftada belirli bir süreden fazla çalıştırılmaz (yarı zamanlı, öğrenci)."),
      "silik", 12));
  kismiSatiri_ = new QWidget;
  auto* ks = new QHBoxLayout(kismiSatiri_);
  ks->setContentsMargins(0, 0, 0, 0);
  ks->addWidget(yaziEtiketi(QStringLiteral("Haftada en çok"), "ikinci", 13));
  // The stepper must show some number even where none is stored: no hour limit shows 24, and a
  // stored 45 is clamped to 44. saatDegisti_ records that the user moved it, so that sonuc() can
  // tell a shown value from a chosen one.
  saat_ = new SayiAyari(
      std::clamp(k.haftalikSaat.value_or(24), 4, 44), [this](int) { saatDegisti_ = true; }, 4, 44,
      QStringLiteral("Haftalık en çok saat"));
  ks->addWidget(saat_);
  ks->addWidget(yaziEtiketi(QStringLiteral("saat ve"), "ikinci", 13));
  // 0 stands for no day limit here. The callback also refreshes the window, since the text after
  // the number says so when it reaches 0.
  gun_ = new SayiAyari(
      std::clamp(k.haftalikGun.value_or(0), 0, 6),
      [this](int) {
        gunDegisti_ = true;
        guncelle();
      },
      0, 6, QStringLiteral("Haftalık en çok gün"));
  ks->addWidget(gun_);
  gunYazisi_ = yaziEtiketi(QString(), "ikinci", 13);
  ks->addWidget(gunYazisi_);
  ks->addStretch(1);
  d->addWidget(kismiSatiri_);
  connect(kismi_, &QCheckBox::toggled, this, [this] { guncelle(); });

  auto* tercih = new QHBoxLayout;
  auto* tv = new QVBoxLayout;
  tv->addWidget(yaziEtiketi(QStringLiteral("Tercih ettiği vardiya"), "ikinci", 13, 500));
  tercihVardiya_ = vardiyaTercihKutusu(isletme, k.tercihVardiya);
  connect(tercihVardiya_, &QComboBox::currentIndexChanged, this, [this] { guncelle(); });
  tv->addWidget(tercihVardiya_);
  tercih->addLayout(tv, 1);
  auto* tt = new QVBoxLayout;
  tt->addWidget(yaziEtiketi(QStringLiteral("Tercih ettiği tatil günü"), "ikinci", 13, 500));
  tatilGunu_ = new QComboBox;
  // The data is -1 because 0 is already Monday; sonuc() takes any value from 0 up as a real day.
  tatilGunu_->addItem(QStringLiteral("Fark etmez"), -1);
  for (int g = 0; g < 7; ++g) tatilGunu_->addItem(QString::fromUtf8(gunUzun[g]), g);
  if (k.tatilGunu) tatilGunu_->setCurrentIndex(tatilGunu_->findData(*k.tatilGunu));
  tt->addWidget(tatilGunu_);
  tercih->addLayout(tt, 1);
  d->addLayout(tercih);
  d->addWidget(yaziEtiketi(
      QStringLiteral("Tercihler kesin kural değildir; program kurallar ve kişi sayısı elverdikçe "
                     "gözetir."),
      "silik", 12, 400, true));
  tercihUyarisi_ =
      new UyariKutusu(QStringLiteral("Tercih ettiği vardiya, çalışabileceği noktaların hiçbirinde "
                                     "yok; bu tercih gözetilemez."),
                      QStringLiteral("bilgi"));
  tercihUyarisi_->setObjectName(QStringLiteral("tercihUyarisi"));
  d->addWidget(tercihUyarisi_);
  d->addWidget(
      yaziEtiketi(QStringLiteral("Not (isteğe bağlı; dağıtmayı etkilemez)"), "ikinci", 13, 500));
  not_ = new QLineEdit(q(k.not_));
  not_->setPlaceholderText(QStringLiteral("ör. Forklift ehliyeti var"));
  metinMenusuKur(not_);
  d->addWidget(not_);

  dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  // Asks sonuc() first so that the window closes with a usable person. guncelle also disables the
  // button for a blank name.
  kaydet_ = dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::dolu, [this] {
    if (sonuc()) accept();
  });
  // guncelle compares the start date with bugun_, so this must be set first. The call itself comes
  // last because it uses nearly every widget made above without checking that it exists.
  bugun_ = bugun;
  guncelle();
}

// Flips one post. An empty list means every post, so it is written out in full before one is taken
// away: with posts A, B and C, a click on B turns {} into {A, C}. Without that step the click
// would add B and leave it as the single allowed post.
void KisiPenceresi::noktaDegistir(const std::string& noktaId) {
  if (noktalar_.empty())
    for (const Nokta& n : isletme_.noktalar) noktalar_.push_back(n.id);
  auto it = std::find(noktalar_.begin(), noktalar_.end(), noktaId);
  if (it != noktalar_.end())
    noktalar_.erase(it);
  else
    noktalar_.push_back(noktaId);
  // The last chip cannot be turned off.
  if (noktalar_.empty()) noktalar_.push_back(noktaId);
  guncelle();
}

// Sets the derived parts of the window again from the fields and members: visible notes, chip
// states, enabled buttons. It can run any number of times, so a handler changes its value and then
// calls this instead of updating widgets one by one.
void KisiPenceresi::guncelle() {
  basDugmesi_->setText(baslangic_ ? q(tarihGoster(*baslangic_)) : QStringLiteral("Seçilmedi"));
  if (auto* t = findChild<QToolButton*>(QStringLiteral("tarihiKaldir")))
    t->setVisible(baslangic_.has_value());
  // The note appears when the start day is still ahead; for today or an earlier day it would say
  // nothing useful.
  if (auto* n = findChild<QLabel*>(QStringLiteral("basNotu")))
    n->setVisible(baslangic_ && *baslangic_ > bugun_);
  for (auto& [id, b] : noktaCipleri_)
    cipGoster(b, noktalar_.empty() ||
                     std::find(noktalar_.begin(), noktalar_.end(), id) != noktalar_.end());
  // The preference is out of reach when no post is both allowed for this person and has the shift.
  // An empty noktalar_ allows every post. With no posts defined none_of is true, so any chosen
  // shift then brings up the note.
  bool tercihYok = false;
  if (const auto tv = secilenVardiya(tercihVardiya_)) {
    tercihYok =
        std::none_of(isletme_.noktalar.begin(), isletme_.noktalar.end(), [&](const Nokta& n) {
          const bool izinli = noktalar_.empty() || std::find(noktalar_.begin(), noktalar_.end(),
                                                             n.id) != noktalar_.end();
          return izinli && n.vardiyaVar(*tv);
        });
  }
  tercihUyarisi_->setVisible(tercihYok);
  if (geceOnayi_) {
    // Disabled while nights are barred, and shown unticked then even if onay_ is true. The blocker
    // covers the setChecked below, so this change of display is not taken for the user's answer
    // and onay_ keeps its value.
    geceOnayi_->setEnabled(!geceCalisamaz_->isChecked());
    const QSignalBlocker engel(geceOnayi_);
    geceOnayi_->setChecked(onay_ && !geceCalisamaz_->isChecked());
  }
  kismiSatiri_->setVisible(kismi_->isChecked());
  gunYazisi_->setText(gun_->deger() == 0 ? QStringLiteral("gün (gün sınırı yok)")
                                         : QStringLiteral("gün"));
  kaydet_->setEnabled(!ad_->text().trimmed().isEmpty());
  // Names are compared by their search key, not letter for letter. The person being edited is left
  // out by id, otherwise an unchanged name would match itself; an empty key is left out so that a
  // blank field brings up no note.
  const std::string anahtar = aramaAnahtari(ad_->text().toStdString());
  const bool ayniAd =
      !anahtar.empty() &&
      std::any_of(isletme_.personel.begin(), isletme_.personel.end(), [&](const Personel& p) {
        return (!eski_ || p.id != eski_->id) && aramaAnahtari(p.ad) == anahtar;
      });
  adNotu_->setVisible(ayniAd);
}

// Builds a whole new record, since PersonelSayfasi::duzenle replaces the stored one with it. A
// field this window does not edit must be carried over from eski_, as is done for ayrildi and
// ayrilis; a field added to Personel and forgotten here would be lost on the next edit. Returns
// none when the name is blank.
std::optional<Personel> KisiPenceresi::sonuc() const {
  const std::string ad = ad_->text().simplified().toStdString();
  if (ad.empty()) return std::nullopt;
  Personel p;
  // An edited person keeps the id, because duties and other records refer to it. For a new person
  // each call asks for an id again, so the accept check and the final read each build their own
  // record and just the last one is used.
  p.id = eski_ ? eski_->id : kimlikUret();
  p.ad = ad;
  p.noktalar = noktaSeciminiSadelestir(isletme_, noktalar_);
  p.geceCalisamaz = geceCalisamaz_->isChecked();
  // Taken from onay_ and not from the box, which may be missing or shown unticked while nights are
  // barred.
  p.geceOnayi = onay_;
  p.bosGunler = bosGunler_;
  p.ayrildi = eski_ ? eski_->ayrildi : false;
  p.ayrilis = eski_ ? eski_->ayrilis : std::nullopt;
  p.sicil = kirp(sicil_->text().toStdString());
  p.not_ = kirp(not_->text().toStdString());
  p.telefon = kirp(telefon_->text().toStdString());
  p.tercihVardiya = secilenVardiya(tercihVardiya_);
  const int tg = tatilGunu_->currentData().toInt();
  if (tg >= 0) p.tatilGunu = tg;
  if (baslangic_) p.baslangic = tarihYaz(*baslangic_);
  // With the box unticked neither limit is written, which turns the person back into a full-time
  // one.
  if (kismi_->isChecked()) {
    // A limit the user did not touch stays as stored: a person limited only by days must not gain
    // a 24-hour limit, nor a stored 45 become the stepper's 44, when only the phone was edited.
    const bool eskidenKismi = eski_ && (eski_->haftalikSaat || eski_->haftalikGun);
    p.haftalikSaat = saat_->deger();
    // Example: a person stored with 3 days and no hours sees 24 on the hour stepper; if it is not
    // moved, the hours go back to none and just the 3 days are saved.
    if (eskidenKismi && !saatDegisti_) p.haftalikSaat = eski_->haftalikSaat;
    // 0 writes nothing, so moving a stored 3 down to 0 removes the day limit, with gunDegisti_
    // keeping the next line from bringing it back.
    if (gun_->deger() >= 1) p.haftalikGun = gun_->deger();
    if (eskidenKismi && !gunDegisti_) p.haftalikGun = eski_->haftalikGun;
  }
  return p;
}

// Runs the window to its end and reads the answer while it still exists. Cancelling gives none,
// and so the caller changes nothing.
std::optional<Personel> varsayilanKisiPenceresi(QWidget* baglam, const Isletme& isletme,
                                                const Tarih& bugun,
                                                const std::optional<Personel>& kisi) {
  KisiPenceresi p(baglam, isletme, bugun, kisi);
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  return p.sonuc();
}

// Tests whether a value is present, not whether it is empty: a present but empty post list or day
// set is a real change, to every post or to no barred days. Clearing the preference shows just in
// tercihDegisir, because tercihVardiya is none in that case too.
bool TopluDegisiklik::bosMu() const {
  return !noktalar && !geceCalisamaz && !geceOnayi && !bosGunler && !tercihDegisir;
}

// Replaces the chosen fields and does not merge them: bulk days {5} put onto a person with {0, 1}
// leave {5}. Fields without a value are not touched, so barring someone from nights keeps their
// stored consent.
void TopluDegisiklik::uygula(const Isletme& isletme, Personel& kisi) const {
  if (noktalar) kisi.noktalar = noktaSeciminiSadelestir(isletme, *noktalar);
  if (geceCalisamaz) kisi.geceCalisamaz = *geceCalisamaz;
  if (geceOnayi) kisi.geceOnayi = *geceOnayi;
  if (bosGunler) kisi.bosGunler = *bosGunler;
  if (tercihDegisir) kisi.tercihVardiya = tercihVardiya;
}

// Builds the sections that make sense for this business; a section left out has its widgets null
// or its button list empty, and guncelle and sonuc() allow for that. The isletme is held by
// reference and must outlive the window.
TopluPenceresi::TopluPenceresi(QWidget* baglam, const Isletme& isletme, int kisiSayisi)
    : Pencere(baglam, QStringLiteral("%1 kişiyi birlikte düzenle").arg(kisiSayisi), 560),
      isletme_(isletme) {
  auto* d = icerikDuzeni();
  d->setSpacing(14);
  d->addWidget(yaziEtiketi(
      QStringLiteral("Yalnızca açtığınız bilgiler değişir; öbürleri her kişide olduğu gibi kalır."),
      "ikinci", 14, 400, true));
  if (isletme.noktalar.size() >= 2) {
    // The reference points into bolumler_ and the next bolumEkle call may move its elements. Each
    // one is therefore used inside its own block, and the click handlers capture ids or numbers
    // and never the section.
    Bolum& b = bolumEkle(QStringLiteral("Çalışabileceği noktalar"));
    auto* v = new QVBoxLayout(b.govde);
    v->setContentsMargins(0, 0, 0, 0);
    auto* w = new QWidget;
    auto* f = new AkisDuzeni(w, 8, 8);
    for (const Nokta& n : isletme.noktalar) {
      // All chips start off, unlike in the window for one person: there are several people behind
      // this window and no common value to show. noktalar_ starts empty to match.
      auto* c = cip(q(n.ad), false);
      const std::string id = n.id;
      connect(c, &QPushButton::clicked, this, [this, id] { noktaDegistir(id); });
      f->addWidget(c);
      noktaCipleri_.emplace_back(n.id, c);
    }
    v->addWidget(w);
    noktaNotu_ = yaziEtiketi(QString(), "silik", 12);
    v->addWidget(noktaNotu_);
  }
  {
    Bolum& b = bolumEkle(QStringLiteral("Gece çalışması"));
    auto* v = new QVBoxLayout(b.govde);
    v->setContentsMargins(0, 0, 0, 0);
    // The first button says that nights are allowed while the member says they are not, so the
    // callback turns the answer round. Starting on the second button matches the default of
    // geceCalisamaz_, which is true.
    v->addWidget(ikiliSecim(
        QStringLiteral("Gece çalışabilir"), QStringLiteral("Gece çalışamaz"), false,
        [this](bool ilk) { geceCalisamazAyarla(!ilk); }, geceSecimi_, this));
  }
  // 450 minutes are the 7.5 hours named in the section title. The limit itself does not count: a
  // night shift with 450 working minutes does not bring up the section, one with 480 does.
  const bool uzunGece =
      std::any_of(isletme.vardiyalar.begin(), isletme.vardiyalar.end(),
                  [](const Vardiya& v) { return v.geceVardiyasi() && v.calismaDakikasi() > 450; });
  if (istisna(isletme.tur) && uzunGece) {
    Bolum& b = bolumEkle(QStringLiteral("7,5 saati aşan gece için yazılı onay"));
    auto* v = new QVBoxLayout(b.govde);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(ikiliSecim(
        QStringLiteral("Onayı var"), QStringLiteral("Onayı yok"), true,
        [this](bool ilk) { geceOnayiAyarla(ilk); }, onaySecimi_, this));
  }
  {
    Bolum& b = bolumEkle(QStringLiteral("Her hafta çalışamayacağı günler"));
    auto* v = new QVBoxLayout(b.govde);
    v->setContentsMargins(0, 0, 0, 0);
    auto* satir = new QHBoxLayout;
    satir->setSpacing(6);
    // Pushes exactly seven chips in day order; guncelle addresses them by day number with no
    // bounds check.
    for (int g = 0; g < 7; ++g) {
      auto* c = cip(QString::fromUtf8(gunKisa[g]), false);
      c->setToolTip(QString::fromUtf8(gunUzun[g]));
      connect(c, &QPushButton::clicked, this, [this, g] { gunDegistir(g); });
      satir->addWidget(c);
      gunCipleri_.push_back(c);
    }
    satir->addStretch(1);
    v->addLayout(satir);
    gunNotu_ = yaziEtiketi(QString(), "silik", 12);
    v->addWidget(gunNotu_);
  }
  // With a single shift there is no preference to express, so tercih_ stays null and its users
  // check for that.
  if (isletme.vardiyalar.size() >= 2) {
    Bolum& b = bolumEkle(QStringLiteral("Tercih ettiği vardiya"));
    auto* v = new QVBoxLayout(b.govde);
    v->setContentsMargins(0, 0, 0, 0);
    // Starts on "Fark etmez". Switching the section on and leaving the box alone therefore clears
    // the preference of every selected person.
    tercih_ = vardiyaTercihKutusu(isletme, std::nullopt);
    v->addWidget(tercih_);
  }
  dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  uygula_ = dugmeEkle(QStringLiteral("%1 kişiye uygula").arg(kisiSayisi), DugmeTuru::dolu);
  // Comes after all sections and the apply button exist, since it uses gunCipleri_, gunNotu_ and
  // uygula_ directly. The switches are still off, so this first run hides each body and disables
  // the button.
  guncelle();
}

// Adds a switch, a "Değişmez" note and an empty body that the caller fills. The title is also the
// key by which acik() and sonuc() find the section, so its text must be the same in each place.
// The returned reference holds until the next call.
TopluPenceresi::Bolum& TopluPenceresi::bolumEkle(const QString& baslik) {
  if (!bolumler_.empty()) icerikDuzeni()->addWidget(ayirici());
  Bolum b;
  b.baslik = baslik;
  b.anahtar = new QCheckBox(baslik);
  b.anahtar->setObjectName(QStringLiteral("bolumAnahtari"));
  b.anahtar->setFont(govdeYazisi(14, 600));
  b.degismez = yaziEtiketi(QStringLiteral("Değişmez"), "silik", 12);
  b.govde = new QWidget;
  icerikDuzeni()->addWidget(b.anahtar);
  icerikDuzeni()->addWidget(b.degismez);
  icerikDuzeni()->addWidget(b.govde);
  connect(b.anahtar, &QCheckBox::toggled, this, [this] { guncelle(); });
  bolumler_.push_back(b);
  return bolumler_.back();
}

// Compares the full title and returns null for a section this business does not have, so a caller
// has to check the result.
QCheckBox* TopluPenceresi::bolum(const QString& baslik) const {
  for (const Bolum& b : bolumler_)
    if (b.baslik == baslik) return b.anahtar;
  return nullptr;
}

// A section that was never built counts as closed, which lets sonuc() ask for all of them without
// repeating the constructor's conditions.
bool TopluPenceresi::acik(const QString& baslik) const {
  const QCheckBox* a = bolum(baslik);
  return a && a->isChecked();
}

// Unlike the window for one person, this one lets the last post be turned off and does not expand
// an empty list: nothing chosen means every post, as the note under the chips says.
void TopluPenceresi::noktaDegistir(const std::string& noktaId) {
  auto it = std::find(noktalar_.begin(), noktalar_.end(), noktaId);
  if (it != noktalar_.end())
    noktalar_.erase(it);
  else
    noktalar_.push_back(noktaId);
  guncelle();
}

// Changes the value without switching its section on. Until the section is ticked, sonuc() leaves
// the value out, whether it came from a click or from code; the other setters of this window work
// the same way.
void TopluPenceresi::geceCalisamazAyarla(bool calisamaz) {
  geceCalisamaz_ = calisamaz;
  guncelle();
}

void TopluPenceresi::geceOnayiAyarla(bool onay) {
  geceOnayi_ = onay;
  guncelle();
}

void TopluPenceresi::gunDegistir(int gun) {
  // erase returns how many elements it removed, so 0 means the day was not in the set and has to
  // be added.
  if (!bosGunler_.erase(gun)) bosGunler_.insert(gun);
  guncelle();
}

void TopluPenceresi::tercihAyarla(const std::optional<std::string>& vardiyaId) {
  if (!tercih_) return;
  // findData gives -1 for an unknown shift id, and the max turns that into item 0, no preference.
  // Passing none looks for the empty id, which is also item 0.
  tercih_->setCurrentIndex(std::max(0, tercih_->findData(vardiyaId ? q(*vardiyaId) : QString())));
}

// Shows either the body or the "Değişmez" note of each section, then puts the chips and segment
// buttons in line with the members. Values behind a closed section are kept, so opening it again
// brings back the earlier picks.
void TopluPenceresi::guncelle() {
  bool herhangi = false;
  for (const Bolum& b : bolumler_) {
    const bool on = b.anahtar->isChecked();
    herhangi = herhangi || on;
    b.govde->setVisible(on);
    b.degismez->setVisible(!on);
  }
  for (auto& [id, c] : noktaCipleri_)
    cipGoster(c, std::find(noktalar_.begin(), noktalar_.end(), id) != noktalar_.end());
  if (noktaNotu_)
    noktaNotu_->setText(noktalar_.empty()
                            ? QStringLiteral("Hiçbiri seçilmezse her noktada çalışabilir.")
                            : QStringLiteral("Yalnızca seçilen noktalarda çalışır."));
  // The clicked chip has already flipped itself; setting all seven from bosGunler_ makes the set
  // the one that decides.
  for (int g = 0; g < 7; ++g) cipGoster(gunCipleri_[std::size_t(g)], bosGunler_.contains(g));
  gunNotu_->setText(bosGunler_.empty() ? QStringLiteral("Hiçbiri seçilmezse her gün çalışabilir.")
                                       : QStringLiteral("Seçilen günlerde vardiyaya yazılmazlar."));
  // The size test skips a section that was not built. The index follows the button order: in the
  // night pair the second button means barred, in the consent pair the first means given. Both
  // groups are exclusive, so ticking one releases the other.
  if (geceSecimi_.size() == 2) geceSecimi_[geceCalisamaz_ ? 1 : 0]->setChecked(true);
  if (onaySecimi_.size() == 2) onaySecimi_[geceOnayi_ ? 0 : 1]->setChecked(true);
  // With no section open there would be nothing to apply.
  uygula_->setEnabled(herhangi);
}

// Includes a value just when its section is open. The titles repeat those given to bolumEkle in
// the constructor; one that differs would make acik() return false and drop the user's change
// without a word.
TopluDegisiklik TopluPenceresi::sonuc() const {
  TopluDegisiklik t;
  if (acik(QStringLiteral("Çalışabileceği noktalar"))) t.noktalar = noktalar_;
  if (acik(QStringLiteral("Gece çalışması"))) t.geceCalisamaz = geceCalisamaz_;
  if (acik(QStringLiteral("7,5 saati aşan gece için yazılı onay"))) t.geceOnayi = geceOnayi_;
  if (acik(QStringLiteral("Her hafta çalışamayacağı günler"))) t.bosGunler = bosGunler_;
  if (tercih_ && acik(QStringLiteral("Tercih ettiği vardiya"))) {
    // A separate flag is needed because none is a real answer here: it removes the preference
    // instead of leaving it alone.
    t.tercihDegisir = true;
    t.tercihVardiya = secilenVardiya(tercih_);
  }
  return t;
}

std::optional<TopluDegisiklik> varsayilanTopluPencere(QWidget* baglam, const Isletme& isletme,
                                                      int kisiSayisi) {
  TopluPenceresi p(baglam, isletme, kisiSayisi);
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  return p.sonuc();
}

// Asks for the last day worked and returns none on cancel. The caller works from the day after it,
// so the chosen day itself still counts as a working day.
std::optional<Tarih> varsayilanSonCalismaGunuSor(QWidget* baglam, const Personel& kisi,
                                                 const Tarih& bugun) {
  Pencere p(baglam, q(kisi.ad) + QStringLiteral(" ayrılıyor"), 440);
  p.icerikDuzeni()->addWidget(yaziEtiketi(
      QStringLiteral(
          "Son çalıştığı gün hangisi? Bu günden sonra vardiyaya yazılmaz; önceki günler çalışılmış "
          "sayılır "
          "ve puantajda kalır. İleri bir tarih de seçebilirsiniz (ör. ayın 15'inde ayrılacak)."),
      "ikinci", 14, 400, true));
  // Accepting without opening the calendar gives today.
  Tarih secili = bugun;
  auto* b = dugme(q(tarihGoster(secili)), DugmeTuru::cizgili, nullptr, QStringLiteral("takvim"));
  // Captures the locals by reference, which works because exec() below runs the window while this
  // function is still active. The handler would need its own copies if the window were ever shown
  // without waiting.
  QObject::connect(b, &QPushButton::clicked, &p, [&] {
    if (auto t = tarihSec(&p, secili, Tarih{bugun.yil - 1, 1, 1}, Tarih{bugun.yil + 1, 12, 31},
                          QStringLiteral("Son çalıştığı gün"))) {
      secili = *t;
      b->setText(q(tarihGoster(secili)));
    }
  });
  p.icerikDuzeni()->addWidget(b, 0, Qt::AlignLeft);
  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  p.dugmeEkle(QStringLiteral("Ayrıldı olarak işaretle"), DugmeTuru::dolu);
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  return secili;
}

// Gives the parser the names and staff numbers already stored, to compare the pasted rows with,
// and the post names, to recognise a post column. Nothing is stored here; listeKisileriniEkle does
// that later with the result.
ListeCozumu listeyiCoz(const QString& metin, const Isletme& isletme) {
  std::vector<ListeKisisi> mevcut;
  mevcut.reserve(isletme.personel.size());
  for (const Personel& k : isletme.personel) mevcut.push_back({k.ad, k.sicil});
  std::vector<std::string> noktaAdlari;
  for (const Nokta& n : isletme.noktalar) noktaAdlari.push_back(n.ad);
  return personelListesiCoz(metin.toStdString(), mevcut, noktaAdlari);
}

// Appends the people of a parsed list and returns how many; existing records are not touched. It
// does not look for duplicates itself and relies on listeyiCoz having compared the list with the
// current staff.
std::size_t listeKisileriniEkle(Isletme& isletme, const ListeCozumu& cozum) {
  std::map<std::string, std::string> noktaKimlikleri;  // search key of a post name → id, first wins
  for (const Nokta& n : isletme.noktalar) noktaKimlikleri.emplace(aramaAnahtari(n.ad), n.id);
  std::set<std::string> kullanilan;
  for (const Personel& k : isletme.personel) kullanilan.insert(k.id);
  for (std::size_t i = 0; i < cozum.kisiler.size(); ++i) {
    Personel p;
    // Draws ids until one is new. insert both tests and reserves the id, so two people added in
    // the same run cannot share one either.
    do p.id = kimlikUret();
    while (!kullanilan.insert(p.id).second);
    p.ad = cozum.kisiler[i].ad;
    p.sicil = cozum.kisiler[i].sicil;
    // The phone and post lists run parallel to kisiler by index but may be shorter or hold blanks,
    // hence the bounds check before each read.
    if (i < cozum.telefonlar.size()) p.telefon = cozum.telefonlar[i];
    if (i < cozum.noktalar.size() && !cozum.noktalar[i].empty()) {
      // The name is looked up by search key, as it was stored in the map. If no post matches,
      // p.noktalar stays empty and the person may work at every post.
      const auto n = noktaKimlikleri.find(aramaAnahtari(cozum.noktalar[i]));
      if (n != noktaKimlikleri.end()) p.noktalar = noktaSeciminiSadelestir(isletme, {n->second});
    }
    isletme.personel.push_back(std::move(p));
  }
  return cozum.kisiler.size();
}

// Reads the list again after a short pause in typing and shows a preview below the text. The
// button and cozum() both make up for a pause that has not ended, so an answer always belongs to
// the text on screen.
ListePenceresi::ListePenceresi(QWidget* baglam, const Isletme& isletme)
    : Pencere(baglam, QStringLiteral("Personel listesi yapıştır"), 560), isletme_(isletme) {
  setObjectName(QStringLiteral("listePenceresi"));
  icerikDuzeni()->addWidget(
      yaziEtiketi(QStringLiteral("Her satıra bir kişi yazın ya da Excel'deki listeyi olduğu gibi "
                                 "kopyalayıp yapıştırın: sıra "
                                 "numarası, sicil numarası, ayrı ad ve soyad, telefon ve nokta "
                                 "(bölüm) sütunları kendiliğinden "
                                 "anlaşılır. Zaten kayıtlı olanlar yeniden eklenmez."),
                  "ikinci", 14, 400, true));
  alan_ = new QPlainTextEdit;
  alan_->setObjectName(QStringLiteral("listeMetni"));
  alan_->setPlaceholderText(QStringLiteral("Ayşe Yılmaz\nMehmet Demir"));
  // Heights follow the font: at least 8 lines of text and at most 12 plus a small margin, which
  // leaves room for the preview added below.
  alan_->setMinimumHeight(8 * alan_->fontMetrics().lineSpacing());
  alan_->setMaximumHeight(12 * alan_->fontMetrics().lineSpacing() + 12);
  // Tab moves on to the next control instead of typing a tab. Tabs inside pasted text, which
  // separate copied columns, are not affected.
  alan_->setTabChangesFocus(true);
  metinMenusuKur(alan_);
  icerikDuzeni()->addWidget(alan_);
  dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  // The button may be pressed inside the pause: read the waiting text first, then answer.
  ekle_ = dugmeEkle(QStringLiteral("Ekle"), DugmeTuru::dolu, [this] {
    if (!cozum().kisiler.empty()) accept();
  });
  ekle_->setObjectName(QStringLiteral("listeEkle"));
  bekleme_ = new QTimer(this);
  bekleme_->setSingleShot(true);
  // Each edit starts the 250 ms again, so a fast typist causes one reading after the last key and
  // not one per letter.
  bekleme_->setInterval(250);
  connect(bekleme_, &QTimer::timeout, this, &ListePenceresi::coz);
  connect(alan_, &QPlainTextEdit::textChanged, this, [this] {
    // Until the list is read again, the button must not add what the old text said.
    ekle_->setEnabled(!alan_->toPlainText().trimmed().isEmpty());
    bekleme_->start();
  });
  // The first reading of the empty text creates the preview and disables the button. It needs
  // ekle_ and bekleme_, so it has to follow their creation.
  coz();
  alan_->setFocus();
}

bool ListePenceresi::cozumBekliyor() const { return bekleme_->isActive(); }

// Not const, since it may have to read the text first. The reference is to the member that the
// next coz() overwrites, so copy the result if it must outlast further typing.
const ListeCozumu& ListePenceresi::cozum() {
  if (bekleme_->isActive()) coz();
  return cozum_;
}

// Stops the timer first, because a direct call may come in the middle of a pause and the same text
// would otherwise be read a second time. From then on cozumBekliyor() is false.
void ListePenceresi::coz() {
  bekleme_->stop();
  cozum_ = listeyiCoz(alan_->toPlainText(), isletme_);
  // Deleting the old preview also takes it out of the layout; without this each reading would add
  // one more below the last.
  delete onizleme_;
  onizleme_ = new ListeOnizlemesi(cozum_, QStringLiteral("Eklenecek kimse yok."));
  icerikDuzeni()->addWidget(onizleme_);
  // Overrides the rougher test made while typing: text that yields no new person, such as a list
  // of people already stored, leaves the button disabled.
  ekle_->setEnabled(!cozum_.kisiler.empty());
  ekle_->setText(cozum_.kisiler.empty()
                     ? QStringLiteral("Ekle")
                     : QStringLiteral("%1 kişiyi ekle").arg(cozum_.kisiler.size()));
}

std::optional<ListeCozumu> varsayilanListePenceresi(QWidget* baglam, const Isletme& isletme) {
  ListePenceresi p(baglam, isletme);
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  return p.cozum();
}

// Applies a change to people who may have duties. It tries the change on a copy, collects the
// duties that no longer fit, asks what to do with them and then makes the real change.
// `degisiklik` therefore runs twice, on different Isletme objects, and must find its person by id
// and not keep pointers. Returns false if the user cancels or the change is not applied.
bool kisiDegisikliginiUygula(QWidget* baglam, IsletmeDurumu& durum, const QString& mesaj,
                             const std::function<void(Isletme&)>& degisiklik,
                             const std::string& kisiId, std::optional<std::string> bas,
                             bool gecmisDahil, std::optional<std::set<std::string>> kisiler) {
  const Tarih bugun = durumBugunu(durum);
  // Checking starts tomorrow unless `bas` is later, or gecmisDahil lets it be earlier. With today
  // 10 March and `bas` 5 March, it starts on 11 March, or on 5 March with gecmisDahil. The dates
  // are compared as text, which relies on tarihYaz giving a form that sorts by date.
  std::string from = tarihYaz(gunEkle(bugun, 1));
  if (bas && (gecmisDahil || *bas > from)) from = *bas;
  // A given set replaces kisiId completely; the single id is used just when there is no set.
  const std::set<std::string> etkilenen = kisiler ? *kisiler : std::set<std::string>{kisiId};
  Isletme kopya = durum.isletme().kopya();
  degisiklik(kopya);
  std::vector<Atama> uymayan;
  // Holds the people who really have duties that no longer fit, which may be fewer than those
  // changed. It decides how the question names them: by name if there is one, by number if there
  // are more.
  std::set<std::string> sahipler;
  for (const std::string& id : etkilenen)
    for (const Atama& a : uymayanGorevler(kopya, from, id)) {
      uymayan.push_back(a);
      sahipler.insert(a.p);
    }
  // Has three states: none when there was nothing to ask, true to repair the duties, false to
  // leave them as they are. A cancelled question also gives none, but returns at once, before the
  // live data is touched.
  std::optional<bool> duzelt;
  if (!uymayan.empty()) {
    QString konu;
    if (sahipler.size() == 1) {
      const Personel* p = kopya.kisi(*sahipler.begin());
      konu = p ? q(p->ad) : QString();
    } else {
      konu = QStringLiteral("Seçilen kişilerden %1 kişi").arg(sahipler.size());
    }
    duzelt = uydurmaSor(baglam, uymayan, kopya, konu, bugun);
    if (!duzelt) return false;
  }
  std::optional<UydurmaSonucu> sonuc;
  // The change and the repair happen inside one degistir call, so they are applied together.
  const bool uygulandi = durum.degistir([&](Isletme& is) {
    degisiklik(is);
    if (duzelt && *duzelt) {
      // Looks for the misfits again in the live data, because those found earlier belong to the
      // copy. The list is completed before the repair starts, as the repair changes the very
      // duties being searched.
      std::vector<Atama> yine;
      for (const std::string& id : etkilenen)
        for (const Atama& a : uymayanGorevler(is, from, id)) yine.push_back(a);
      // When past days are included the repair is also given today's date, so that it can treat
      // days before and after it differently; otherwise every day concerned is in the future.
      sonuc = gecmisDahil ? gorevleriKaldirIleriyiDoldur(is, yine, true, bugun)
                          : gorevleriKaldirVeDoldur(is, yine, true);
    }
  });
  if (!uygulandi) return false;
  degisiklikBildir(baglam, durum, mesaj + uydurmaEki(sonuc, uymayan.size()));
  return true;
}

// Builds the fixed frame once: header, estimate, search box and list. yenile refills the parts
// that change. `durum` is kept by reference and must outlive the page.
PersonelSayfasi::PersonelSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn)
    : QWidget(ebeveyn), durum_(durum) {
  setObjectName(QStringLiteral("personelSayfasi"));
  const SayfaIskeleti iskelet = sayfaIskeletiKur(this);
  ust_ = iskelet.ust;
  auto* sd = iskelet.sutun;
  auto* arama = new AramaKutusu(QStringLiteral("Ad, sicil no ya da nokta ile ara"),
                                [this](const QString& m) { aramaAyarla(m); });
  arama->setObjectName(QStringLiteral("kisiArama"));
  aramaKutusu_ = arama;
  auto* listeW = new QWidget;
  liste_ = new QVBoxLayout(listeW);
  liste_->setContentsMargins(0, 0, 0, 0);
  liste_->setSpacing(16);
  // Estimate box, search box, list: the search box stays put while its text changes, so the
  // estimate above it has a container of its own.
  auto* tahminW = new QWidget;
  tahminAlani_ = new QVBoxLayout(tahminW);
  tahminAlani_->setContentsMargins(0, 0, 0, 0);
  sd->addWidget(tahminW);
  sd->addWidget(aramaKutusu_);
  sd->addWidget(listeW);
  // The actions below change the data through durum_ and never redraw the page themselves; they
  // depend on this connection. It does not cover the first display, so yenile() is called once by
  // hand.
  connect(&durum_, &IsletmeDurumu::degisti, this, &PersonelSayfasi::yenile);
  yenile();
}

void PersonelSayfasi::aramaAyarla(const QString& metin) {
  arama_ = metin;
  yenile();
}

// ayrildi is set both for those who have left and for those whose last day is still to come;
// ayrilacak tells them apart. A working person gets leave, mark as leaving and delete; one about
// to leave can change the day or stay; one who has left gets just delete here. The menu handler in
// yenile compares these texts, so a wording must change in both places.
QStringList PersonelSayfasi::digerMenusu(const std::string& id) const {
  QStringList l;
  const Personel* p = durum_.isletme().kisi(id);
  if (!p) return l;
  const std::string bugun = tarihYaz(durumBugunu(durum_));
  const bool ayrilacak = p->ayrildi && p->ayrilacak(bugun);
  const bool gitti = p->ayrildi && !ayrilacak;
  if (!gitti) l << QStringLiteral("İzin ya da rapor ekle");
  if (!p->ayrildi) l << QStringLiteral("Ayrıldı olarak işaretle");
  if (ayrilacak)
    l << QStringLiteral("Son çalışacağı günü değiştir") << QStringLiteral("Ayrılmayacak (geri al)");
  l << QStringLiteral("Sil");
  return l;
}

// Makes new buttons at each call, because a widget can sit in just one place and an empty page
// shows the pair twice, in the header and in the middle.
std::vector<QPushButton*> PersonelSayfasi::eklemeEylemleri() {
  auto* yap = dugme(QStringLiteral("Liste yapıştır"), DugmeTuru::cizgili, nullptr,
                    QStringLiteral("kopyala"));
  connect(yap, &QPushButton::clicked, this, [this] { yapistir(); });
  auto* ekleB =
      dugme(QStringLiteral("Kişi ekle"), DugmeTuru::dolu, nullptr, QStringLiteral("kisiArti"));
  connect(ekleB, &QPushButton::clicked, this, [this] { ekle(); });
  return {yap, ekleB};
}

// Builds the header from the counts, the visible people and the selection as they stand, so yenile
// must have filled these before calling it. kisiSec calls it alone when just the selection has
// changed.
void PersonelSayfasi::basligiKur() {
  duzeniBosalt(ust_);
  QString alt;
  if (cokSecim_) {
    alt = QStringLiteral(
        "Düzenlemek istediğiniz kişileri işaretleyin; noktalarını, gece çalışmasını, "
        "çalışamayacağı "
        "günleri birlikte değiştirin.");
  } else if (calisanSayisi_ > 0) {
    alt = QStringLiteral("%1 kişi çalışıyor").arg(calisanSayisi_);
    if (gidenSayisi_ > 0) alt += QStringLiteral(" · %1 kişi ayrıldı").arg(gidenSayisi_);
  } else {
    alt = QStringLiteral("Vardiyalara yazılacak kişiler.");
  }
  std::vector<QWidget*> eylemler;
  if (cokSecim_) {
    // all_of is true for an empty list, so without the first test a search with no hits would
    // offer to remove a selection. hepsiniSecVeyaKaldir makes the same test; the two must agree or
    // the button would do the opposite of its label.
    const bool hepsi = !gorunenCalisanlar_.empty() &&
                       std::all_of(gorunenCalisanlar_.begin(), gorunenCalisanlar_.end(),
                                   [this](const std::string& id) { return secim_.contains(id); });
    auto* hep = dugme(hepsi ? QStringLiteral("Seçimi kaldır") : QStringLiteral("Hepsini seç"),
                      DugmeTuru::cizgili);
    hep->setObjectName(QStringLiteral("hepsiniSec"));
    connect(hep, &QPushButton::clicked, this, [this] { hepsiniSecVeyaKaldir(); });
    auto* bitti = dugme(QStringLiteral("Bitti"), DugmeTuru::cizgili);
    bitti->setObjectName(QStringLiteral("bitti"));
    connect(bitti, &QPushButton::clicked, this, [this] { cokSecimiBitir(); });
    auto* duzenleB = dugme(secim_.empty() ? QStringLiteral("Seçilenleri düzenle")
                                          : QStringLiteral("%1 kişiyi düzenle").arg(secim_.size()),
                           DugmeTuru::dolu, nullptr, QStringLiteral("kalem"));
    duzenleB->setObjectName(QStringLiteral("topluDuzenle"));
    duzenleB->setEnabled(!secim_.empty());
    connect(duzenleB, &QPushButton::clicked, this, [this] { topluDuzenle(); });
    eylemler = {hep, bitti, duzenleB};
  } else {
    if (calisanSayisi_ >= 2) {
      auto* cok = dugme(QStringLiteral("Birden çok seç"), DugmeTuru::cizgili, nullptr,
                        QStringLiteral("onay"));
      cok->setObjectName(QStringLiteral("birdenCokSec"));
      connect(cok, &QPushButton::clicked, this, [this] { cokSecimeGec(); });
      eylemler.push_back(cok);
    }
    for (QPushButton* b : eklemeEylemleri()) eylemler.push_back(b);
  }
  ust_->addWidget(new SayfaBasligi(QStringLiteral("Personel"), alt, eylemler));
}

void PersonelSayfasi::cokSecimeGec() {
  cokSecim_ = true;
  secim_.clear();
  yenile();
}

void PersonelSayfasi::cokSecimiBitir() {
  cokSecim_ = false;
  secim_.clear();
  yenile();
}

// Selecting adds the people the current search shows to those picked earlier. Removing clears the
// whole selection, including people picked under another search and not visible now.
void PersonelSayfasi::hepsiniSecVeyaKaldir() {
  if (!cokSecim_) return;
  const bool hepsi = !gorunenCalisanlar_.empty() &&
                     std::all_of(gorunenCalisanlar_.begin(), gorunenCalisanlar_.end(),
                                 [this](const std::string& id) { return secim_.contains(id); });
  if (hepsi)
    secim_.clear();
  else
    secim_.insert(gorunenCalisanlar_.begin(), gorunenCalisanlar_.end());
  yenile();
}

// Called both by a row's tick box and from code. An id that is not among the visible working
// people is ignored, so nobody can be selected without a row to show it.
void PersonelSayfasi::kisiSec(const std::string& id, bool secili) {
  if (!cokSecim_ || std::find(gorunenCalisanlar_.begin(), gorunenCalisanlar_.end(), id) ==
                        gorunenCalisanlar_.end())
    return;
  // Ends here if nothing changes, which saves rebuilding the header for a repeated call.
  if (secili == secim_.contains(id)) return;
  if (secili)
    secim_.insert(id);
  else
    secim_.erase(id);
  // Only the tick and the header change: the list itself stays, so a long list does not jump.
  for (QCheckBox* k : findChildren<QCheckBox*>(QStringLiteral("kisiSecimi")))
    if (k->property("kisiId").toString().toStdString() == id && k->isChecked() != secili) {
      // The tick is being brought in line with secim_, which is already up to date; its signal
      // would just call this method again.
      const QSignalBlocker engel(k);
      k->setChecked(secili);
    }
  basligiKur();
}

// Edits the selected people in one step. If the user cancels, in the window or at the question
// about duties, the selection stays and can be used again; it is cleared just after a change that
// went through.
void PersonelSayfasi::topluDuzenle() {
  if (!cokSecim_ || secim_.empty()) return;
  const auto d = topluPencere(this, durum_.isletme(), int(secim_.size()));
  if (!d || d->bosMu()) return;
  const TopluDegisiklik t = *d;
  // A copy, because applying the change leads to yenile, which may remove ids from secim_ while
  // the call is still running.
  const std::set<std::string> secilen = secim_;
  // The first id merely fills the kisiId parameter, since the set passed at the end takes its
  // place. Without a start date the duties are checked from tomorrow.
  const bool uygulandi = kisiDegisikliginiUygula(
      this, durum_, QStringLiteral("%1 kişi güncellendi.").arg(secilen.size()),
      [t, secilen](Isletme& is) {
        // Persons deleted meanwhile are simply skipped.
        for (const std::string& id : secilen)
          if (Personel* k = is.kisi(id)) t.uygula(is, *k);
      },
      *secilen.begin(), std::nullopt, false, secilen);
  if (uygulandi) cokSecimiBitir();
}

// Rebuilds the list from the data; it runs after each change, each new search text and each switch
// of mode. Order matters: the counts, the cleaned selection and gorunenCalisanlar_ must be ready
// before basligiKur reads them.
void PersonelSayfasi::yenile() {
  duzeniBosalt(liste_);
  duzeniBosalt(tahminAlani_);
  const Isletme& is = durum_.isletme();
  const Tarih bugunT = durumBugunu(durum_);
  const std::string bugun = tarihYaz(bugunT);
  // These are pointers into is.personel, and the loop below finds everyone else by comparing
  // addresses. They hold just during this call, as a later change may move the records.
  const auto calisan = is.calisanPersonel(bugun);
  std::vector<const Personel*> gidenler;
  for (const Personel& p : is.personel)
    if (std::find(calisan.begin(), calisan.end(), &p) == calisan.end()) gidenler.push_back(&p);
  calisanSayisi_ = calisan.size();
  gidenSayisi_ = gidenler.size();
  // Drops people from the selection who have been deleted or have left since they were picked, so
  // the number on the edit button counts people who can still be edited.
  if (cokSecim_)
    std::erase_if(secim_, [&](const std::string& id) {
      return std::none_of(calisan.begin(), calisan.end(),
                          [&](const Personel* p) { return p->id == id; });
    });
  gorunenCalisanlar_.clear();

  // A short list needs no search, so the box appears from 9 people on. It also stays while it
  // holds text: if a deletion takes the list from 9 to 8 during a search, the user must still be
  // able to clear it.
  aramaKutusu_->setVisible(!is.personel.empty() && (is.personel.size() >= 9 || !arama_.isEmpty()));
  if (is.personel.empty()) {
    // With nobody left there is nothing to select, and the mode has to end here because the
    // "Bitti" button would otherwise stay over an empty page.
    cokSecim_ = false;
    secim_.clear();
    basligiKur();
    liste_->addWidget(new BosDurum(
        QStringLiteral("kisiler"), QStringLiteral("Henüz personel yok"),
        QStringLiteral("Personel listesini Excel'den kopyalayıp yapıştırabilir ya da tek "
                       "tek ekleyebilirsiniz."),
        eklemeEylemleri()));
    return;
  }
  tahminAlani_->addWidget(
      new KisiTahminiKutusu(kisiTahmini(is, bugun), kapasiteSorunlari(is, bugun)));

  const std::string anahtar = aramaAnahtari(arama_.toStdString());
  // Joins name, staff number, note and post names into one text and searches that. Just the posts
  // listed for the person count: someone with an empty list may work everywhere but is not found
  // by a post's name.
  auto uyar = [&](const Personel& p) {
    if (anahtar.empty()) return true;
    std::string m = p.ad + " " + p.sicil + " " + p.not_;
    for (const std::string& n : p.noktalar)
      if (const Nokta* x = is.nokta(n)) m += " " + x->ad;
    return icerirMi(aramaAnahtari(m), anahtar);
  };
  // Builds one card with a row per person, used for the working people and again for those who
  // have left.
  auto kart = [&](const std::vector<const Personel*>& kisiler) {
    auto* k = new QFrame;
    zeminRengi(k, "kart");
    auto* kd = new QVBoxLayout(k);
    kd->setContentsMargins(16, 4, 16, 4);
    kd->setSpacing(0);
    bool ilk = true;
    for (const Personel* p : kisiler) {
      if (!ilk) kd->addWidget(ayirici());
      ilk = false;
      // The same split as in digerMenusu: someone whose last day is still to come is shown and
      // handled like a working person.
      const bool ayrilacak = p->ayrildi && p->ayrilacak(bugun);
      const bool gitti = p->ayrildi && !ayrilacak;
      const std::string id = p->id;
      QCheckBox* secimKutusu = nullptr;
      QWidget* satir = nullptr;
      if (cokSecim_) {
        secimKutusu = new QCheckBox;
        secimKutusu->setObjectName(QStringLiteral("kisiSecimi"));
        secimKutusu->setProperty("kisiId", q(id));
        secimKutusu->setAccessibleName(q(p->ad));
        secimKutusu->setChecked(secim_.contains(id));
        connect(secimKutusu, &QCheckBox::toggled, this, [this, id](bool on) { kisiSec(id, on); });
        // In this mode a click anywhere on the row ticks it.
        satir = new TiklanirSatir([secimKutusu] { secimKutusu->toggle(); });
      } else {
        satir = new QWidget;
      }
      satir->setObjectName(QStringLiteral("kisiSatiri"));
      satir->setProperty("kisiId", q(id));
      auto* sd = new QHBoxLayout(satir);
      sd->setContentsMargins(0, 12, 0, 12);
      sd->setSpacing(12);
      if (secimKutusu) sd->addWidget(secimKutusu, 0, Qt::AlignVCenter);
      sd->addWidget(new Avatar(basHarfler(p->ad), gitti), 0, Qt::AlignTop);
      auto* yazilar = new QVBoxLayout;
      yazilar->setSpacing(4);
      QString ek;
      if (!p->sicil.empty()) ek += QStringLiteral("  ") + q(p->sicil);
      if (p->ayrildi)
        if (auto t = tarihCoz(p->ayrilis)) {
          if (*t == bugunT)
            ek += QStringLiteral("  · bugün son çalışma günü");
          else if (*t > bugunT)
            ek +=
                QStringLiteral("  · ") + q(tarihGoster(*t)) + QStringLiteral(" son çalışacağı gün");
          else
            ek += QStringLiteral("  · ") + q(tarihGoster(*t)) + QStringLiteral(" ayrıldı");
        }
      auto* adEt = new QLabel;
      adEt->setObjectName(QStringLiteral("kisiAdi"));
      // A rich-text label keeps the clicks it gets; in multi-select mode they belong to the row.
      if (cokSecim_) adEt->setAttribute(Qt::WA_TransparentForMouseEvents);
      adEt->setTextFormat(Qt::RichText);
      // Coloured again on a palette switch: the colours live inside the rich text.
      QPointer<QLabel> adP(adEt);
      // Name and extra text come from the user and go into HTML, so they are escaped. The double
      // spaces are replaced after that, as HTML would merge them; in the other order the "&" of
      // "&nbsp;" would itself be escaped and appear as text.
      paletleBoya(adEt, [adP, gitti, ad = q(p->ad).toHtmlEscaped(),
                         ekHtml = ek.toHtmlEscaped().replace(QStringLiteral("  "),
                                                             QStringLiteral("&nbsp;&nbsp;"))] {
        if (!adP) return;
        const QString renkAdi = QColor(renk(gitti ? palet().silikYazi : palet().yazi)).name();
        // All four values go into one arg() call, which fills the places in a single pass. Chained
        // calls would also replace a "%3" that happens to be part of a name.
        adP->setText(QStringLiteral(
                         "<span style=\"color:%1;font-weight:600\">%2</span><span style=\"color:%3;"
                         "font-size:12px\">%4</span>")
                         .arg(renkAdi, ad, QColor(renk(palet().silikYazi)).name(), ekHtml));
      });
      yazilar->addWidget(adEt);
      auto* etiketler = new QWidget;
      auto* ed = new AkisDuzeni(etiketler, 6, 6);
      ed->setContentsMargins(0, 0, 0, 0);
      // Posts are shown when the person is limited to some and there are at least two to tell
      // apart. An id with no matching post shows as "?" and does not end the row.
      if (!p->noktalar.empty() && is.noktalar.size() >= 2) {
        QStringList adlar;
        for (const std::string& n : p->noktalar)
          adlar << (is.nokta(n) ? q(is.nokta(n)->ad) : QStringLiteral("?"));
        ed->addWidget(new Etiket(adlar.join(QStringLiteral(", ")), QStringLiteral("yer")));
      }
      if (p->geceCalisamaz) ed->addWidget(new Etiket(QStringLiteral("Gece çalışamaz"), {}, true));
      if (p->geceOnayi && istisna(is.tur))
        ed->addWidget(new Etiket(QStringLiteral("12 saat gece onayı var")));
      if (!p->bosGunler.empty()) {
        QStringList g;
        // The number is an index into gunKisa, so a stored value outside 0 to 6 is skipped and
        // never used to read past the table.
        for (int x : p->bosGunler)
          if (x >= 0 && x < 7) g << QString::fromUtf8(gunKisa[x]);
        ed->addWidget(new Etiket(QStringLiteral("Çalışamaz: ") + g.join(QStringLiteral(", "))));
      }
      if (p->haftalikSaat || p->haftalikGun) {
        QStringList s;
        if (p->haftalikSaat) s << QStringLiteral("%1 saat").arg(*p->haftalikSaat);
        if (p->haftalikGun) s << QStringLiteral("%1 gün").arg(*p->haftalikGun);
        ed->addWidget(new Etiket(QStringLiteral("Kısmi süreli: haftada en çok ") +
                                 s.join(QStringLiteral(", "))));
      }
      if (auto b = tarihCoz(p->baslangic); b && *b > bugunT)
        ed->addWidget(new Etiket(ayGunu(*b) + QStringLiteral(" tarihinde başlıyor")));
      if (!p->telefon.empty()) ed->addWidget(new Etiket(q(p->telefon)));
      if (!p->not_.empty()) ed->addWidget(new Etiket(q(p->not_)));
      // Without labels the container is deleted, since an empty one would still take up the
      // layout's spacing under the name.
      if (ed->count() > 0)
        yazilar->addWidget(etiketler);
      else
        delete etiketler;
      sd->addLayout(yazilar, 1);
      // Rows in multi-select mode carry no buttons, so that every click on them can mean the tick.
      if (cokSecim_) {
        kd->addWidget(satir);
        continue;
      }
      if (gitti) {
        auto* g = dugme(QStringLiteral("Geri al"), DugmeTuru::metin);
        g->setObjectName(QStringLiteral("geriAl"));
        connect(g, &QPushButton::clicked, this, [this, id] { ayrilmayacak(id, true); });
        sd->addWidget(g, 0, Qt::AlignTop);
      } else {
        auto* d = simgeDugmesi(QStringLiteral("kalem"), QStringLiteral("Düzenle"), satir);
        d->setObjectName(QStringLiteral("duzenle"));
        connect(d, &QToolButton::clicked, this, [this, id] { duzenle(id); });
        sd->addWidget(d, 0, Qt::AlignTop);
      }
      auto* diger = simgeDugmesi(QStringLiteral("asagi"), QStringLiteral("Diğer"), satir);
      diger->setObjectName(QStringLiteral("diger"));
      // The menu is put together at the moment of the click, so it reflects the person's state
      // then. Marking as leaving and changing the last day lead to the same method, as both ask
      // for a date and store it.
      connect(diger, &QToolButton::clicked, this, [this, id, diger] {
        QMenu menu(this);
        for (const QString& e : digerMenusu(id)) menu.addAction(e);
        QAction* secilen = menu.exec(diger->mapToGlobal(QPoint(0, diger->height())));
        if (!secilen) return;
        const QString m = secilen->text();
        if (m == QStringLiteral("İzin ya da rapor ekle"))
          izinEkle(id);
        else if (m == QStringLiteral("Ayrıldı olarak işaretle") ||
                 m == QStringLiteral("Son çalışacağı günü değiştir"))
          ayrildiIsaretle(id);
        else if (m == QStringLiteral("Ayrılmayacak (geri al)"))
          ayrilmayacak(id, false);
        else if (m == QStringLiteral("Sil"))
          sil(id);
      });
      sd->addWidget(diger, 0, Qt::AlignTop);
      kd->addWidget(satir);
    }
    return k;
  };
  std::vector<const Personel*> c, g;
  for (const Personel* p : calisan)
    if (uyar(*p)) {
      c.push_back(p);
      // Follows the search, so "Hepsini seç" takes just the people on screen. It has to be filled
      // before basligiKur() below.
      gorunenCalisanlar_.push_back(p->id);
    }
  // Gone persons cannot be picked: they are left out of the multi-select mode altogether.
  if (!cokSecim_)
    for (const Personel* p : gidenler)
      if (uyar(*p)) g.push_back(p);
  basligiKur();
  if (!anahtar.empty() && c.empty() && g.empty())
    liste_->addWidget(yaziEtiketi(QStringLiteral("Aramaya uyan kişi yok."), "ikinci", 14));
  if (!c.empty()) liste_->addWidget(kart(c));
  if (!g.empty()) {
    liste_->addWidget(baslikEtiketi(QStringLiteral("Ayrılanlar"), 16));
    liste_->addWidget(yaziEtiketi(
        QStringLiteral("Kişi sayısına ve dağıtmaya girmezler; geri alınabilirler."), "silik", 12));
    liste_->addWidget(kart(g));
  }
}

// Goes straight to degistir without the check for duties, because a person with a new id cannot
// have any yet.
void PersonelSayfasi::ekle() {
  const auto p = kisiPenceresi(this, durum_.isletme(), durumBugunu(durum_), std::nullopt);
  if (!p) return;
  if (!durum_.degistir([&](Isletme& is) { is.personel.push_back(*p); })) return;
  degisiklikBildir(this, durum_, q(p->ad) + QStringLiteral(" eklendi."));
}

// The whole record is replaced under the same id, and the duties that the new values rule out are
// handled by kisiDegisikliginiUygula. If the person has vanished by the time the change is
// applied, it does nothing.
void PersonelSayfasi::duzenle(const std::string& id) {
  const Personel* eski = durum_.isletme().kisi(id);
  if (!eski) return;
  const auto p = kisiPenceresi(this, durum_.isletme(), durumBugunu(durum_), *eski);
  if (!p) return;
  // What is stored is the record as it comes back from toJson and fromJson, not the window's raw
  // result. A new field therefore has to be known to both, or an edit would lose it.
  const Personel yeni = Personel::fromJson(p->toJson());
  kisiDegisikliginiUygula(
      this, durum_, q(yeni.ad) + QStringLiteral(" güncellendi."),
      [yeni, id](Isletme& is) {
        if (Personel* k = is.kisi(id)) *k = yeni;
      },
      id);
}

void PersonelSayfasi::izinEkle(const std::string& id) {
  const auto izin =
      izinPenceresi(this, durum_.isletme(), durumBugunu(durum_), std::nullopt, id, std::nullopt);
  if (izin) izniKaydet(this, durum_, *izin);
}

// Duties are checked from the day after the last working day, even if that lies in the past. With
// today 10 March and a last day of 5 March, those from 6 March on are included; with a last day of
// 20 March, those from 21 March.
void PersonelSayfasi::ayrildiIsaretle(const std::string& id) {
  const Personel* p = durum_.isletme().kisi(id);
  if (!p) return;
  const auto D = sonCalismaGunuSor(this, *p, durumBugunu(durum_));
  if (!D) return;
  const std::string gun = tarihYaz(*D);
  kisiDegisikliginiUygula(
      this, durum_,
      q(p->ad) + QStringLiteral(" ayrıldı olarak işaretlendi (") + ayGunu(*D) +
          QStringLiteral(" sonrasında vardiyaya yazılmaz)."),
      [id, gun](Isletme& is) {
        if (Personel* k = is.kisi(id)) {
          // Set together: the flag says that the person is leaving, and the date decides from
          // which day they count as gone.
          k->ayrildi = true;
          k->ayrilis = gun;
        }
      },
      id, tarihYaz(gunEkle(*D, 1)), true);
}

// Clears the flag and the date and does nothing else, so duties removed when the person was marked
// do not come back. `ayrilanlardan` just selects the wording of the message.
void PersonelSayfasi::ayrilmayacak(const std::string& id, bool ayrilanlardan) {
  const Personel* p = durum_.isletme().kisi(id);
  if (!p) return;
  const QString ad = q(p->ad);
  if (!durum_.degistir([&](Isletme& is) {
        if (Personel* k = is.kisi(id)) {
          k->ayrildi = false;
          k->ayrilis.reset();
        }
      }))
    return;
  degisiklikBildir(this, durum_,
                   ad + (ayrilanlardan ? QStringLiteral(" yeniden çalışanlar arasında.")
                                       : QStringLiteral(" ayrılmayacak; çalışmaya devam ediyor.")));
}

void PersonelSayfasi::sil(const std::string& id) {
  const Personel* p = durum_.isletme().kisi(id);
  if (!p) return;
  // Copied before the change, because the pointer is no longer valid once the person has been
  // removed and the last message still needs the name.
  const QString ad = q(p->ad);
  // Counts the duties over all stored months, past ones included, so that the question states what
  // would be lost. Entries with an empty v are not counted.
  int n = 0;
  for (const auto& [ay, c] : durum_.isletme().cizelgeler)
    for (const Atama& a : c.atamalar)
      if (a.p == id && !a.v.empty()) ++n;
  QString mesaj = ad + QStringLiteral(", izinleri");
  if (n > 0)
    mesaj +=
        QStringLiteral(" ve çizelgelerdeki %1 görevi (geçmiş aylar dahil; puantajdan da çıkar)")
            .arg(n);
  mesaj += QStringLiteral(
      " silinecek. İşten ayrıldıysa silmek yerine \"Ayrıldı\" yapmanız yeterli; geçmiş "
      "çizelgelerde adı görünmeye devam eder.");
  if (!onayIste(this, QStringLiteral("Kişi silinsin mi?"), QStringLiteral("Sil"), mesaj)) return;
  if (!durum_.degistir([&](Isletme& is) { is.kisiSil(id); })) return;
  degisiklikBildir(this, durum_, ad + QStringLiteral(" silindi."));
}

// The number in the message is what listeKisileriniEkle returned inside the change, and it is
// shown just if that change was applied. A cancelled window or a list with nobody new ends without
// a message.
void PersonelSayfasi::yapistir() {
  const auto cozum = listePenceresi(this, durum_.isletme());
  if (!cozum || cozum->kisiler.empty()) return;
  std::size_t eklenen = 0;
  const bool eklendi =
      durum_.degistir([&](Isletme& is) { eklenen = listeKisileriniEkle(is, *cozum); });
  if (eklendi) bilgiVer(this, QStringLiteral("%1 kişi eklendi.").arg(eklenen));
}

}  // namespace pilta
