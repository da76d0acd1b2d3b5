// The bulk window: one change for several people.
#include "ekranlar/personel/toplu_penceresi.h"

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
#include "bilesenler/etiketler.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/uydur_penceresi.h"
#include "bilesenler/yerlesim.h"
#include "ekranlar/personel/kisi_penceresi.h"
#include "is_kurallari.h"
#include "kapasite.h"
#include "metin.h"
#include "tema.h"
#include "uydur.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

namespace pilta {

using namespace kisi_denetimleri;

namespace {

// Two joined segment buttons; `secim` is told whether the first one was chosen.
QWidget* ikiliSecim(const QString& ilk, const QString& ikinci, bool ilkSecili,
                    std::function<void(bool)> secim, std::vector<QAbstractButton*>& dugmeler,
                    QObject* sahip) {
  // The returned widget has no parent yet; the layout it is added to takes it over. The buttons,
  // their group and the layout hang under it, so they go when it goes.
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
    // Set before the click handler is connected, and `clicked` answers only to the user, not to
    // setChecked, so the starting state never calls `secim`.
    b->setChecked((n == 0) == ilkSecili);
    b->setCursor(Qt::PointingHandCursor);
    b->setProperty("tur", QStringLiteral("segment"));
    b->setProperty("konum", n == 0 ? QStringLiteral("ilk") : QStringLiteral("son"));
    grup->addButton(b);
    QObject::connect(b, &QToolButton::clicked, sahip, [secim, n] { secim(n == 0); });
    d->addWidget(b);
    // The order matters: index 0 is the first choice and index 1 the second, and guncelle() picks
    // the button to check by that index.
    dugmeler.push_back(b);
  }
  d->addStretch(1);
  return w;
}

}  // namespace

// tercihVardiya is not looked at, because none is a real answer there (no preference);
// tercihDegisir alone tells whether it changes.
bool TopluDegisiklik::bosMu() const {
  return !noktalar && !geceCalisamaz && !geceOnayi && !bosGunler && !tercihDegisir;
}

// Writes only the fields that hold a value. An empty set that is present still overwrites:
// bosGunler = {} clears the person's days off, while an absent bosGunler leaves them as they were.
void TopluDegisiklik::uygula(const Isletme& isletme, Personel& kisi) const {
  if (noktalar) kisi.noktalar = noktaSeciminiSadelestir(isletme, *noktalar);
  if (geceCalisamaz) kisi.geceCalisamaz = *geceCalisamaz;
  if (geceOnayi) kisi.geceOnayi = *geceOnayi;
  if (bosGunler) kisi.bosGunler = *bosGunler;
  if (tercihDegisir) kisi.tercihVardiya = tercihVardiya;
}

// Keeps a reference to the business, so that must outlive the window. Sections are built only
// where they offer a choice; one that is not built can never be switched on, so its field stays
// unchanged in sonuc().
TopluPenceresi::TopluPenceresi(QWidget* baglam, const Isletme& isletme, int kisiSayisi)
    : Pencere(baglam, QStringLiteral("%1 kişiyi birlikte düzenle").arg(kisiSayisi), 560),
      isletme_(isletme) {
  auto* d = icerikDuzeni();
  d->setSpacing(14);
  d->addWidget(yaziEtiketi(
      QStringLiteral("Yalnızca açtığınız bilgiler değişir; öbürleri her kişide olduğu gibi kalır."),
      "ikinci", 14, 400, true));
  if (isletme.noktalar.size() >= 2) {
    Bolum& b = bolumEkle(QStringLiteral("Çalışabileceği noktalar"));
    auto* v = new QVBoxLayout(b.govde);
    v->setContentsMargins(0, 0, 0, 0);
    auto* w = new QWidget;
    auto* f = new AkisDuzeni(w, 8, 8);
    for (const Nokta& n : isletme.noktalar) {
      auto* c = cip(q(n.ad), false);
      // The handler gets its own copy of the id, as it runs long after the loop variable is gone.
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
    // The second button starts checked to match geceCalisamaz_ = true. The handler turns the
    // answer round, because the first button means "can work nights" while the member means
    // "cannot".
    v->addWidget(ikiliSecim(
        QStringLiteral("Gece çalışabilir"), QStringLiteral("Gece çalışamaz"), false,
        [this](bool ilk) { geceCalisamazAyarla(!ilk); }, geceSecimi_, this));
  }
  const bool uzunGece =
      std::any_of(isletme.vardiyalar.begin(), isletme.vardiyalar.end(), kanun::uzunGece);
  // Both conditions are needed: the kind of business must pass istisna and at least one shift must
  // pass uzunGece. Otherwise onaySecimi_ stays empty.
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
    // The chip's place in gunCipleri_ is the day number 0 to 6 that is stored in bosGunler_, so
    // the chips must be added in this order.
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
  if (isletme.vardiyalar.size() >= 2) {
    Bolum& b = bolumEkle(QStringLiteral("Tercih ettiği vardiya"));
    auto* v = new QVBoxLayout(b.govde);
    v->setContentsMargins(0, 0, 0, 0);
    tercih_ = vardiyaTercihKutusu(isletme, std::nullopt);
    v->addWidget(tercih_);
  }
  dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  uygula_ = dugmeEkle(QStringLiteral("%1 kişiye uygula").arg(kisiSayisi), DugmeTuru::dolu);
  // Must come last: it uses gunNotu_, the seven day chips and uygula_ without checking them. With
  // every switch still off, it hides all section bodies and disables the apply button.
  guncelle();
}

// The reference points into bolumler_ and may dangle once another section is added, so the caller
// fills the body before the next call. The title is also the key by which bolum() finds the
// section.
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

QCheckBox* TopluPenceresi::bolum(const QString& baslik) const {
  for (const Bolum& b : bolumler_)
    if (b.baslik == baslik) return b.anahtar;
  return nullptr;
}

// A section that was not built counts as switched off.
bool TopluPenceresi::acik(const QString& baslik) const {
  const QCheckBox* a = bolum(baslik);
  return a && a->isChecked();
}

void TopluPenceresi::noktaDegistir(const std::string& noktaId) {
  auto it = std::find(noktalar_.begin(), noktalar_.end(), noktaId);
  if (it != noktalar_.end())
    noktalar_.erase(it);
  else
    noktalar_.push_back(noktaId);
  guncelle();
}

void TopluPenceresi::geceCalisamazAyarla(bool calisamaz) {
  geceCalisamaz_ = calisamaz;
  guncelle();
}

void TopluPenceresi::geceOnayiAyarla(bool onay) {
  geceOnayi_ = onay;
  guncelle();
}

void TopluPenceresi::gunDegistir(int gun) {
  // erase gives the number removed, so one call both tests and toggles: the first click on day 2
  // removes 0 and inserts it, the second removes 1 and leaves it out.
  if (!bosGunler_.erase(gun)) bosGunler_.insert(gun);
  guncelle();
}

void TopluPenceresi::tercihAyarla(const std::optional<std::string>& vardiyaId) {
  // The box exists only when the business has two or more shifts.
  if (!tercih_) return;
  // findData gives -1 for an id that is not in the box; max turns that into 0, the first entry.
  tercih_->setCurrentIndex(std::max(0, tercih_->findData(vardiyaId ? q(*vardiyaId) : QString())));
}

// Redraws everything from the switches and the members. The setters change their member and then
// call this, so a change made from code shows just like a click.
void TopluPenceresi::guncelle() {
  bool herhangi = false;
  for (const Bolum& b : bolumler_) {
    const bool on = b.anahtar->isChecked();
    herhangi = herhangi || on;
    b.govde->setVisible(on);
    b.degismez->setVisible(!on);
  }
  // The chips take their look from noktalar_, not from the click itself.
  for (auto& [id, c] : noktaCipleri_)
    cipGoster(c, std::find(noktalar_.begin(), noktalar_.end(), id) != noktalar_.end());
  if (noktaNotu_)
    noktaNotu_->setText(noktalar_.empty()
                            ? QStringLiteral("Hiçbiri seçilmezse her noktada çalışabilir.")
                            : QStringLiteral("Yalnızca seçilen noktalarda çalışır."));
  for (int g = 0; g < 7; ++g) cipGoster(gunCipleri_[std::size_t(g)], bosGunler_.contains(g));
  gunNotu_->setText(bosGunler_.empty() ? QStringLiteral("Hiçbiri seçilmezse her gün çalışabilir.")
                                       : QStringLiteral("Seçilen günlerde vardiyaya yazılmazlar."));
  // The pair is empty if its section was not built. Checking one button unchecks the other through
  // the exclusive group, and no click handler runs.
  if (geceSecimi_.size() == 2) geceSecimi_[geceCalisamaz_ ? 1 : 0]->setChecked(true);
  if (onaySecimi_.size() == 2) onaySecimi_[geceOnayi_ ? 0 : 1]->setChecked(true);
  // One open section is enough, even with nothing picked in it, since an empty set of posts or
  // days is an answer too.
  uygula_->setEnabled(herhangi);
}

// Choices made in a section that was later switched off stay in the members but are left out here.
// The titles must match those given to bolumEkle letter for letter, or the field silently counts
// as unchanged.
TopluDegisiklik TopluPenceresi::sonuc() const {
  TopluDegisiklik t;
  if (acik(QStringLiteral("Çalışabileceği noktalar"))) t.noktalar = noktalar_;
  if (acik(QStringLiteral("Gece çalışması"))) t.geceCalisamaz = geceCalisamaz_;
  if (acik(QStringLiteral("7,5 saati aşan gece için yazılı onay"))) t.geceOnayi = geceOnayi_;
  if (acik(QStringLiteral("Her hafta çalışamayacağı günler"))) t.bosGunler = bosGunler_;
  if (tercih_ && acik(QStringLiteral("Tercih ettiği vardiya"))) {
    t.tercihDegisir = true;
    // The preference has no member of its own; it is read from the box when asked.
    t.tercihVardiya = secilenVardiya(tercih_);
  }
  return t;
}

std::optional<TopluDegisiklik> varsayilanTopluPencere(QWidget* baglam, const Isletme& isletme,
                                                      int kisiSayisi) {
  TopluPenceresi p(baglam, isletme, kisiSayisi);
  // None means cancelled, which differs from an accepted answer.
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  return p.sonuc();
}

}  // namespace pilta
