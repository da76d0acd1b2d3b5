// The person window.
#include "ekranlar/personel/kisi_penceresi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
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

#include "bilesenler/dugmeler.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/metin_menusu.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/uydur_penceresi.h"
#include "bilesenler/yerlesim.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "ekranlar/izinler/izinler_sayfasi.h"
#include "is_kurallari.h"
#include "kapasite.h"
#include "metin.h"
#include "tema.h"
#include "uydur.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

namespace pilta {

namespace kisi_denetimleri {

// Asks for one person's details in a modal window and hands back a finished record, or nothing
// when the user leaves. The constructor loads the stored person, or a blank one, into members and
// widgets: posts, free days, dates and the night consent live in members, while texts, switches
// and steppers are read from their widgets at the end. Handlers change that state and, where
// something shown depends on it, call guncelle, which redraws from the state. sonuc checks the
// answers and builds the record; Enter and the save button close the window only when it returns
// one.
const char* const gunKisa[7] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
// Both tables start at Monday = 0. The same index is stored in bosGunler_ and is the item data of
// tatilGunu_, so reordering the names would change which day a stored number means.
const char* const gunUzun[7] = {"Pazartesi", "Salı",      "Çarşamba", "Perşembe",
                                "Cuma",      "Cumartesi", "Pazar"};

// The look is chosen once here from `secili`; it does not follow later clicks by itself, so
// whoever handles the chip has to call cipGoster.
QPushButton* cip(const QString& metin, bool secili) {
  auto* b = dugme(metin, secili ? DugmeTuru::tonlu : DugmeTuru::cizgili);
  b->setCheckable(true);
  b->setChecked(secili);
  return b;
}

// Sets state and look together so they cannot drift apart. setChecked emits toggled only when the
// state really changes, which is why a toggled handler may call this with the state it has just
// received without looping.
void cipGoster(QPushButton* b, bool on) {
  b->setChecked(on);
  dugmeTuru(b, on ? DugmeTuru::tonlu : DugmeTuru::cizgili);
}

// "Fark etmez" and every shift as "name start-end"; the item data is the shift id.
QComboBox* vardiyaTercihKutusu(const Isletme& isletme, const std::optional<std::string>& secili) {
  // The empty string is the data of the "no preference" row; secilenVardiya turns it back into an
  // absent value.
  auto* k = new QComboBox;
  k->addItem(QStringLiteral("Fark etmez"), QString());
  // The end is taken modulo a day's 1440 minutes because a shift may run past midnight: an end of
  // 1800 is written as minute 360, 06:00 the next morning.
  for (const Vardiya& v : isletme.vardiyalar)
    k->addItem(q(v.ad) + QLatin1Char(' ') + q(saatYaz(v.baslangic)) + QLatin1Char('-') +
                   q(saatYaz(v.bitis() % 1440)),
               q(v.id));
  // A preferred shift that the business no longer has is not looked up, since findData would give
  // -1 and leave the box blank; the first row stays selected instead.
  if (secili && isletme.vardiya(*secili)) k->setCurrentIndex(k->findData(q(*secili)));
  return k;
}

std::optional<std::string> secilenVardiya(const QComboBox* k) {
  const QString v = k->currentData().toString();
  if (v.isEmpty()) return std::nullopt;
  return v.toStdString();
}

}  // namespace kisi_denetimleri

using namespace kisi_denetimleri;

// The title reads `kisi` before it is moved into eski_, because the base class is initialised
// before the members. From the body on `kisi` is moved from, so everything reads eski_ or `k`. An
// empty eski_ means a new person throughout the class.
KisiPenceresi::KisiPenceresi(QWidget* baglam, const Isletme& isletme, const Tarih& bugun,
                             std::optional<Personel> kisi)
    : Pencere(baglam, kisi ? QStringLiteral("Kişiyi düzenle") : QStringLiteral("Kişi ekle"), 520),
      isletme_(isletme),
      eski_(std::move(kisi)) {
  // `k` may refer to this local, so it is valid only inside the constructor; the handlers
  // connected below capture `this` or copies and never `k`.
  const Personel bos;
  const Personel& k = eski_ ? *eski_ : bos;
  noktalar_ = k.noktalar;
  bosGunler_ = k.bosGunler;
  // The consent is taken as stored, even when nights are barred; only the switch combines the two.
  onay_ = k.geceOnayi;
  baslangic_ = tarihCoz(k.baslangic);
  bugun_ = bugun;
  {
    auto oku = [](const std::optional<std::string>& m) {
      return m ? tarihCoz(*m) : std::optional<Tarih>();
    };
    // The slots are KorumaTarihi values cast to an index: birth, pregnancy start and end, nursing
    // start and end. The plain numbers here have to keep matching the enumerators used by
    // korumaTarihiAta and aralik.
    korumaTarihleri_[0] = oku(k.dogumTarihi);
    if (k.gebelik) {
      korumaTarihleri_[1] = tarihCoz(k.gebelik->baslangic);
      korumaTarihleri_[2] = tarihCoz(k.gebelik->bitis);
    }
    if (k.emzirme) {
      korumaTarihleri_[3] = tarihCoz(k.emzirme->baslangic);
      korumaTarihleri_[4] = tarihCoz(k.emzirme->bitis);
    }
  }
  auto* d = icerikDuzeni();
  d->setSpacing(12);
  auto alan = [&](const QString& etiket, QLineEdit* a, int pay, QHBoxLayout* satir) {
    auto* v = new QVBoxLayout;
    v->setSpacing(4);
    // The label is the field's buddy: a screen reader reads it as the field's name.
    QLabel* e = yaziEtiketi(etiket, "ikinci", 13, 500);
    e->setBuddy(a);
    v->addWidget(e);
    v->addWidget(a);
    satir->addLayout(v, pay);
    metinMenusuKur(a);
    // Enter saves as the button does, and does nothing while the name is blank or a date pair is
    // incomplete.
    connect(a, &QLineEdit::returnPressed, this, [this] {
      if (sonuc()) accept();
    });
  };
  ad_ = new QLineEdit(q(k.ad));
  // Connected after the stored name is set, so guncelle does not run yet: it uses widgets that are
  // created further down. The same order, value first and connection second, is kept for the
  // switches and the shift box below.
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
  adNotu_ = yaziEtiketi(QStringLiteral("Bu adla başka bir kişi de var. "
                                       "Çizelgede karışmaması için sicil no yazabilirsiniz."),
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
  // The picker opens on the chosen day, or today when none is chosen, and cancelling keeps the old
  // value. The range is whole years: with today in 2025 it runs from 1 January 2020 to 31 December
  // 2027.
  connect(basDugmesi_, &QPushButton::clicked, this, [this, bugun] {
    if (auto t = ekranHizmetleri().tarihSec(
            this, baslangic_.value_or(bugun), Tarih{bugun.yil - 5, 1, 1},
            Tarih{bugun.yil + 2, 12, 31}, QStringLiteral("İşe başladığı gün"))) {
      baslangic_ = *t;
      guncelle();
    }
  });
  basSatir->addWidget(basDugmesi_, 1);
  auto* temizle = simgeDugmesi(QStringLiteral("kapat"), QStringLiteral("Tarihi kaldır"), this);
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
  if (!eski_) ad_->setFocus();

  // With fewer than two posts there is nothing to choose; no chips are made and noktalar_ keeps
  // what was stored.
  if (isletme.noktalar.size() >= 2) {
    d->addWidget(yaziEtiketi(QStringLiteral("Çalışabileceği noktalar"), "ikinci", 13, 600));
    auto* w = new QWidget;
    auto* f = new AkisDuzeni(w, 8, 8);
    for (const Nokta& n : isletme.noktalar) {
      // Created as on; the guncelle call at the end of the constructor sets the real state from
      // noktalar_.
      auto* b = cip(q(n.ad), true);
      const std::string id = n.id;
      // Uses clicked, not toggled: guncelle sets the chips with setChecked, which emits toggled
      // but not clicked, so a redraw cannot come back as a user's choice.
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
    // The set is updated directly and only this chip is redrawn, because nothing else in the
    // window depends on the free days.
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
      yaziEtiketi(QStringLiteral("Sağlık raporu olanlar; yaş, hamilelik ve emzirme aşağıdaki "
                                 "tarihlerden gün gün izlenir"),
                  "silik", 12, 400, true));
  {
    // Birth day and the dated marks: the night ban and the hours of under-18s follow them day by
    // day, without the switch above.
    auto tarihDugmesi = [&](KorumaTarihi hangi, const QString& baslik, const QString& ad,
                            Tarih enAz, Tarih enCok) {
      auto* satir = new QHBoxLayout;
      satir->setSpacing(4);
      auto* b = dugme(QString(), DugmeTuru::cizgili, nullptr, QStringLiteral("takvim"));
      b->setObjectName(ad);
      b->setAccessibleName(baslik);
      const auto i = static_cast<std::size_t>(hangi);
      // The limits and title are captured by copy because the handler runs long after this helper
      // has returned. The current date is read at click time, so the picker reopens on the last
      // choice.
      connect(b, &QPushButton::clicked, this, [this, i, hangi, baslik, enAz, enCok] {
        if (auto t = ekranHizmetleri().tarihSec(this, korumaTarihleri_[i].value_or(bugun_), enAz,
                                                enCok, baslik))
          korumaTarihiAta(hangi, *t);
      });
      satir->addWidget(b, 1);
      auto* sil = simgeDugmesi(QStringLiteral("kapat"), baslik + QStringLiteral(": kaldır"), this);
      connect(sil, &QToolButton::clicked, this,
              [this, hangi] { korumaTarihiAta(hangi, std::nullopt); });
      satir->addWidget(sil);
      korumaDugmeleri_[i] = b;
      return satir;
    };
    auto* izgara = new QGridLayout;
    izgara->setHorizontalSpacing(8);
    izgara->setVerticalSpacing(6);
    // Birth days reach back 80 years and stop at today; the pregnancy and nursing dates may also
    // lie ahead, up to the end of the second year from now.
    const Tarih enEski{bugun.yil - 80, 1, 1}, enYeni{bugun.yil + 2, 12, 31};
    izgara->addWidget(yaziEtiketi(QStringLiteral("Doğum tarihi"), "ikinci", 13, 500), 0, 0);
    izgara->addLayout(tarihDugmesi(KorumaTarihi::dogum, QStringLiteral("Doğum tarihi"),
                                   QStringLiteral("dogumTarihi"), enEski, bugun),
                      0, 1, 1, 2);
    izgara->addWidget(yaziEtiketi(QStringLiteral("Hamilelik"), "ikinci", 13, 500), 1, 0);
    izgara->addLayout(tarihDugmesi(KorumaTarihi::gebelikBas, QStringLiteral("Hamilelik başlangıcı"),
                                   QStringLiteral("gebelikBas"), {bugun.yil - 2, 1, 1}, enYeni),
                      1, 1);
    izgara->addLayout(tarihDugmesi(KorumaTarihi::gebelikBit, QStringLiteral("Hamilelik bitişi"),
                                   QStringLiteral("gebelikBit"), {bugun.yil - 2, 1, 1}, enYeni),
                      1, 2);
    izgara->addWidget(yaziEtiketi(QStringLiteral("Emzirme"), "ikinci", 13, 500), 2, 0);
    izgara->addLayout(tarihDugmesi(KorumaTarihi::emzirmeBas, QStringLiteral("Emzirme başlangıcı"),
                                   QStringLiteral("emzirmeBas"), {bugun.yil - 2, 1, 1}, enYeni),
                      2, 1);
    izgara->addLayout(tarihDugmesi(KorumaTarihi::emzirmeBit, QStringLiteral("Emzirme bitişi"),
                                   QStringLiteral("emzirmeBit"), {bugun.yil - 2, 1, 1}, enYeni),
                      2, 2);
    izgara->setColumnStretch(1, 1);
    izgara->setColumnStretch(2, 1);
    d->addLayout(izgara);
    d->addWidget(yaziEtiketi(
        QStringLiteral("Bu tarihler arasında ve 18 yaşına kadar 20.00-06.00 arasına değen "
                       "vardiyaya yazılmaz; 18 yaşından küçükler günde en çok 8, haftada 40 saat "
                       "çalışır. Emzirme başlangıcı seçilince bitişi bir yıl sonrası olur."),
        "silik", 12, 400, true));
    korumaHatasi_ = yaziEtiketi(QString(), "hata", 12.5, 400, true);
    korumaHatasi_->setObjectName(QStringLiteral("korumaHatasi"));
    d->addWidget(korumaHatasi_);
    korumaNotu_ = yaziEtiketi(QString(), "ikinci", 12.5, 500, true);
    korumaNotu_->setObjectName(QStringLiteral("korumaNotu"));
    d->addWidget(korumaNotu_);
  }
  // For other business types the switch is not created and geceOnayi_ stays null, so guncelle has
  // to test it. onay_ is still saved, which keeps a stored consent intact.
  if (istisna(isletme.tur)) {
    geceOnayi_ = new QCheckBox(QStringLiteral("7,5 saati aşan gece çalışmasına yazılı onayı var"));
    geceOnayi_->setChecked(k.geceOnayi && !k.geceCalisamaz);
    // The switch only shows the consent while nights are allowed; the consent itself is kept, so
    // turning "Gece vardiyasına yazılamaz" on and off again does not lose it.
    connect(geceOnayi_, &QCheckBox::toggled, this, [this](bool on) {
      // While nights are barred the switch is disabled and shows off; that must not overwrite
      // onay_.
      if (geceOnayi_->isEnabled()) onay_ = on;
    });
    d->addWidget(geceOnayi_);
    d->addWidget(yaziEtiketi(
        QStringLiteral("12 saatlik gece vardiyasına yalnızca onayı olanlar yazılır"), "silik", 12));
  }
  connect(geceCalisamaz_, &QCheckBox::toggled, this, [this] { guncelle(); });

  kismi_ = new QCheckBox(QStringLiteral("Kısmi süreli çalışan"));
  // Either limit alone makes a person part-time, so someone limited only by days also opens with
  // the switch on.
  kismi_->setChecked(k.haftalikSaat.has_value() || k.haftalikGun.has_value());
  d->addWidget(kismi_);
  d->addWidget(yaziEtiketi(
      QStringLiteral("Haftada belirli bir süreden fazla çalıştırılmaz (yarı zamanlı, öğrenci)."),
      "silik", 12));
  kismiSatiri_ = new QWidget;
  auto* ks = new QHBoxLayout(kismiSatiri_);
  ks->setContentsMargins(0, 0, 0, 0);
  ks->addWidget(yaziEtiketi(QStringLiteral("Haftada en çok"), "ikinci", 13));
  // The stepper can show something other than the stored value: no limit appears as 24 and 50
  // appears as 44. saatDegisti_ records that the user chose the number, and without it sonuc could
  // not tell a shown default from an answer.
  saat_ = new SayiAyari(
      std::clamp(k.haftalikSaat.value_or(24), 4, 44), [this](int) { saatDegisti_ = true; }, 4, 44,
      QStringLiteral("Haftalık en çok saat"));
  ks->addWidget(saat_);
  ks->addWidget(yaziEtiketi(QStringLiteral("saat ve"), "ikinci", 13));
  // 0 stands for no day limit. The change also calls guncelle because the words after the stepper
  // differ for 0.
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
  QLabel* tvEtiketi = yaziEtiketi(QStringLiteral("Tercih ettiği vardiya"), "ikinci", 13, 500);
  tv->addWidget(tvEtiketi);
  tercihVardiya_ = vardiyaTercihKutusu(isletme, k.tercihVardiya);
  tvEtiketi->setBuddy(tercihVardiya_);
  // The choice decides whether tercihUyarisi_ is shown, so it needs a redraw.
  connect(tercihVardiya_, &QComboBox::currentIndexChanged, this, [this] { guncelle(); });
  tv->addWidget(tercihVardiya_);
  tercih->addLayout(tv, 1);
  auto* tt = new QVBoxLayout;
  QLabel* ttEtiketi = yaziEtiketi(QStringLiteral("Tercih ettiği tatil günü"), "ikinci", 13, 500);
  tt->addWidget(ttEtiketi);
  tatilGunu_ = new QComboBox;
  ttEtiketi->setBuddy(tatilGunu_);
  tatilGunu_->addItem(QStringLiteral("Fark etmez"), -1);
  for (int g = 0; g < 7; ++g) tatilGunu_->addItem(QString::fromUtf8(gunUzun[g]), g);
  // Searched by data, not by row: the "no preference" row comes first, so day 2 (Wednesday) is row
  // 3.
  if (k.tatilGunu) tatilGunu_->setCurrentIndex(tatilGunu_->findData(*k.tatilGunu));
  tt->addWidget(tatilGunu_);
  tercih->addLayout(tt, 1);
  d->addLayout(tercih);
  d->addWidget(yaziEtiketi(
      QStringLiteral(
          "Tercihler kesin kural değildir; program kurallar ve kişi sayısı elverdikçe gözetir."),
      "silik", 12, 400, true));
  tercihUyarisi_ = new UyariKutusu(
      QStringLiteral(
          "Tercih ettiği vardiya, çalışabileceği noktaların hiçbirinde yok; bu tercih gözetilemez."),
      QStringLiteral("bilgi"));
  tercihUyarisi_->setObjectName(QStringLiteral("tercihUyarisi"));
  d->addWidget(tercihUyarisi_);
  QLabel* notEtiketi =
      yaziEtiketi(QStringLiteral("Not (isteğe bağlı; dağıtmayı etkilemez)"), "ikinci", 13, 500);
  d->addWidget(notEtiketi);
  not_ = new QLineEdit(q(k.not_));
  notEtiketi->setBuddy(not_);
  not_->setPlaceholderText(QStringLiteral("ör. Forklift ehliyeti var"));
  metinMenusuKur(not_);
  d->addWidget(not_);

  dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  kaydet_ = dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::dolu, [this] {
    if (sonuc()) accept();
  });
  bugun_ = bugun;
  // Has to come last: guncelle uses the name field, the steppers, the shift box and kaydet_
  // without null checks.
  guncelle();
}

// An empty list means every post is allowed, so it is written out in full before one is removed.
// With posts A, B and C and an empty list, clicking B gives A, C; clicking B again gives A, C, B.
// If removal empties the list the post is put back, because empty would suddenly mean all posts.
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
  // Also needed when the list did not change: the click has already switched the last chip off,
  // and this turns it on again.
  guncelle();
}

// An absent `t` clears the date. Clearing only one end of a pair leaves it incomplete, which
// blocks saving until the other is cleared or a new date is chosen.
void KisiPenceresi::korumaTarihiAta(KorumaTarihi hangi, std::optional<Tarih> t) {
  korumaTarihleri_[static_cast<std::size_t>(hangi)] = t;
  // The nursing year: the end follows a newly chosen start unless one was already chosen.
  auto& bit = korumaTarihleri_[static_cast<std::size_t>(KorumaTarihi::emzirmeBit)];
  // Gives the day before the same date next year. Counting from the first of the month avoids
  // building a date that may not exist: 10 March 2025 gives 1 March 2026 plus 8 days, 9 March
  // 2026, and 29 February 2024 gives 1 February 2025 plus 27 days, 28 February 2025.
  if (hangi == KorumaTarihi::emzirmeBas && t && !bit)
    bit = gunTarihi(gunNo(Tarih{t->yil + 1, t->ay, 1}) + t->gun - 2);
  guncelle();
}

// Absent covers three cases: nothing chosen, one end missing, or an end before the start. A single
// day, start equal to end, is valid. Callers that must tell empty from wrong use korumaTamam.
std::optional<TarihAraligi> KisiPenceresi::aralik(KorumaTarihi bas, KorumaTarihi bit) const {
  const auto& b = korumaTarihleri_[static_cast<std::size_t>(bas)];
  const auto& s = korumaTarihleri_[static_cast<std::size_t>(bit)];
  if (!b || !s || *s < *b) return std::nullopt;
  return TarihAraligi{tarihYaz(*b), tarihYaz(*s)};
}

// A pair is fine when both ends are empty or when they form a valid range. The birth date stands
// alone and is not checked here.
bool KisiPenceresi::korumaTamam() const {
  for (auto [bas, bit] : {std::pair{KorumaTarihi::gebelikBas, KorumaTarihi::gebelikBit},
                          {KorumaTarihi::emzirmeBas, KorumaTarihi::emzirmeBit}}) {
    const bool b = korumaTarihleri_[static_cast<std::size_t>(bas)].has_value();
    const bool s = korumaTarihleri_[static_cast<std::size_t>(bit)].has_value();
    if (b != s || (b && !aralik(bas, bit))) return false;
  }
  return true;
}

// Redraws from the current state and changes none of the answers, so it can be called after any
// change and as often as needed.
void KisiPenceresi::guncelle() {
  for (std::size_t i = 0; i < 5; ++i)
    if (korumaDugmeleri_[i])
      korumaDugmeleri_[i]->setText(korumaTarihleri_[i] ? q(tarihGoster(*korumaTarihleri_[i]))
                                                       : QStringLiteral("Seçilmedi"));
  if (korumaHatasi_) {
    korumaHatasi_->setText(korumaTamam() ? QString()
                                         : QStringLiteral("Hamilelik ve emzirme için başlangıç ve "
                                                          "bitiş tarihini birlikte seçin; bitiş "
                                                          "başlangıçtan önce olamaz."));
    korumaHatasi_->setVisible(!korumaTamam());
  }
  if (korumaNotu_) {
    // A throwaway person carrying only the birth date lets the shared rule decide, so the window
    // has no age calculation of its own. The age is judged as of today, not as of the start day.
    Personel p;
    if (korumaTarihleri_[0]) p.dogumTarihi = tarihYaz(*korumaTarihleri_[0]);
    const bool genc = kanun::onSekizAlti(p, tarihYaz(bugun_));
    korumaNotu_->setText(genc ? QStringLiteral("18 yaşından küçük: gece çalışamaz, günde en çok 8, "
                                               "haftada en çok 40 saat.")
                              : QString());
    korumaNotu_->setVisible(genc);
  }
  basDugmesi_->setText(baslangic_ ? q(tarihGoster(*baslangic_)) : QStringLiteral("Seçilmedi"));
  if (auto* t = findChild<QToolButton*>(QStringLiteral("tarihiKaldir")))
    t->setVisible(baslangic_.has_value());
  // The note matters only for a start still ahead; a start today or earlier hides it.
  if (auto* n = findChild<QLabel*>(QStringLiteral("basNotu")))
    n->setVisible(baslangic_ && *baslangic_ > bugun_);
  // An empty list lights every chip, in line with its meaning in noktaDegistir.
  for (auto& [id, b] : noktaCipleri_)
    cipGoster(b, noktalar_.empty() ||
                     std::find(noktalar_.begin(), noktalar_.end(), id) != noktalar_.end());
  bool tercihYok = false;
  if (const auto tv = secilenVardiya(tercihVardiya_)) {
    // Only posts the person may work at count. If the shift runs at post A alone and the person is
    // limited to B, the warning appears; allowing A removes it.
    tercihYok =
        std::none_of(isletme_.noktalar.begin(), isletme_.noktalar.end(), [&](const Nokta& n) {
          const bool izinli = noktalar_.empty() || std::find(noktalar_.begin(), noktalar_.end(),
                                                             n.id) != noktalar_.end();
          return izinli && n.vardiyaVar(*tv);
        });
  }
  tercihUyarisi_->setVisible(tercihYok);
  if (geceOnayi_) {
    geceOnayi_->setEnabled(!geceCalisamaz_->isChecked());
    // Keeps this redraw from reaching the toggled handler, which is meant for the user's own
    // clicks.
    const QSignalBlocker engel(geceOnayi_);
    geceOnayi_->setChecked(onay_ && !geceCalisamaz_->isChecked());
  }
  kismiSatiri_->setVisible(kismi_->isChecked());
  gunYazisi_->setText(gun_->deger() == 0 ? QStringLiteral("gün (gün sınırı yok)")
                                         : QStringLiteral("gün"));
  // The same two conditions as at the top of sonuc; if one changes, the other has to follow, or
  // the button would be enabled and do nothing.
  kaydet_->setEnabled(!ad_->text().trimmed().isEmpty() && korumaTamam());
  const std::string anahtar = aramaAnahtari(ad_->text().toStdString());
  // Names are compared by search key, not letter by letter. The person being edited is skipped by
  // id, otherwise everyone would match themselves, and an empty key matches nobody. Saving is not
  // blocked.
  const bool ayniAd =
      !anahtar.empty() &&
      std::any_of(isletme_.personel.begin(), isletme_.personel.end(), [&](const Personel& p) {
        return (!eski_ || p.id != eski_->id) && aramaAnahtari(p.ad) == anahtar;
      });
  adNotu_->setVisible(ayniAd);
}

// Serves both as the check before closing and as the source of the final record, and changes
// nothing in the window. For a new person each call asks kimlikUret again, so the id seen in a
// check is not the one the caller finally receives.
std::optional<Personel> KisiPenceresi::sonuc() const {
  const std::string ad = ad_->text().simplified().toStdString();
  if (ad.empty() || !korumaTamam()) return std::nullopt;
  // Fields the window does not show stay as they were.
  Personel p = eski_ ? *eski_ : Personel{};
  p.id = eski_ ? eski_->id : kimlikUret();
  p.ad = ad;
  p.noktalar = noktaSeciminiSadelestir(isletme_, noktalar_);
  p.geceCalisamaz = geceCalisamaz_->isChecked();
  // Taken from onay_, not from the switch, which shows off while nights are barred and does not
  // exist for some business types.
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
  // `p` began as a copy of the stored person, so a date cleared in the window has to be erased
  // explicitly or the old one would survive.
  p.baslangic.reset();
  if (baslangic_) p.baslangic = tarihYaz(*baslangic_);
  p.dogumTarihi.reset();
  if (korumaTarihleri_[0]) p.dogumTarihi = tarihYaz(*korumaTarihleri_[0]);
  // korumaTamam has already passed, so an absent range here means both dates were left empty,
  // never that they were in the wrong order.
  p.gebelik = aralik(KorumaTarihi::gebelikBas, KorumaTarihi::gebelikBit);
  p.emzirme = aralik(KorumaTarihi::emzirmeBas, KorumaTarihi::emzirmeBit);
  // With the part-time switch off both limits stay erased, even if they were stored.
  p.haftalikSaat.reset();
  p.haftalikGun.reset();
  p.tatilGunu.reset();
  if (kismi_->isChecked()) {
    // A limit the user did not touch stays as stored: a person limited only by days must not gain
    // a 24-hour limit, nor a stored 45 become the stepper's 44, when only the phone was edited.
    const bool eskidenKismi = eski_ && (eski_->haftalikSaat || eski_->haftalikGun);
    // For someone newly marked part-time the shown number counts even if untouched, so the default
    // 24 is saved.
    p.haftalikSaat = saat_->deger();
    // Stored with 3 days and no hours, the window shows 24; if the hours were not touched, the
    // limit stays absent.
    if (eskidenKismi && !saatDegisti_) p.haftalikSaat = eski_->haftalikSaat;
    // 0 leaves the limit erased. Moving a stored 3 down to 0 sets gunDegisti_, so the next line
    // does not bring the 3 back.
    if (gun_->deger() >= 1) p.haftalikGun = gun_->deger();
    if (eskidenKismi && !gunDegisti_) p.haftalikGun = eski_->haftalikGun;
  }
  return p;
}

std::optional<Personel> varsayilanKisiPenceresi(QWidget* baglam, const Isletme& isletme,
                                                const Tarih& bugun,
                                                const std::optional<Personel>& kisi) {
  KisiPenceresi p(baglam, isletme, bugun, kisi);
  // exec blocks until the window closes. The answers are read afterwards, while the window and its
  // fields still exist on the stack.
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  return p.sonuc();
}

}  // namespace pilta
