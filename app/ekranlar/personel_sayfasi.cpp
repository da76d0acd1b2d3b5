#include "ekranlar/personel_sayfasi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/simgeler.h"
#include "ekranlar/izinler_sayfasi.h"
#include "ekranlar/uydur_penceresi.h"
#include "kapasite.h"
#include "metin.h"
#include "tema.h"
#include "uydur.h"
#include "veri/durum.h"

namespace pilta {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

const char* const gunKisa[] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
const char* const gunUzun[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};

bool uzunGeceIstisna(IsletmeTuru t) {
  return t == IsletmeTuru::guvenlik || t == IsletmeTuru::saglik || t == IsletmeTuru::turizm;
}

Tarih gunEkle(const Tarih& t, int n) { return gunTarihi(gunNo(t) + n); }

QString ayGunu(const Tarih& t) { return q(tarihGoster(t, false)); }

// The avatar disc with the initials.
class Avatar : public QWidget {
 public:
  Avatar(QString harfler, bool gitti) : harfler_(std::move(harfler)), gitti_(gitti) { setFixedSize(36, 36); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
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

QToolButton* simgeDugmesi(const QString& simgeAdi, const QString& ipucu, QWidget* ebeveyn) {
  auto* b = new QToolButton(ebeveyn);
  b->setAutoRaise(true);
  b->setToolTip(ipucu);
  b->setAccessibleName(ipucu);
  b->setCursor(Qt::PointingHandCursor);
  paletleBoya(b, [b, simgeAdi] { b->setIcon(simge(simgeAdi, renk(palet().ikinciYazi), 20)); });
  return b;
}

QPushButton* cip(const QString& metin, bool secili) {
  auto* b = dugme(metin, secili ? DugmeTuru::tonlu : DugmeTuru::cizgili);
  b->setCheckable(true);
  b->setChecked(secili);
  return b;
}

}  // namespace

QString basHarfler(const std::string& ad) {
  const auto kelimeler = QString::fromStdString(ad).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (kelimeler.isEmpty()) return QStringLiteral("?");
  QString h = kelimeler.front().left(1);
  if (kelimeler.size() >= 2) h += kelimeler.back().left(1);
  QString s;
  for (QChar c : h) s += c == QChar(u'i') ? QStringLiteral("İ") : c == QChar(u'ı') ? QStringLiteral("I") : QString(c).toUpper();
  return s;
}

std::vector<std::string> noktaSeciminiSadelestir(const Isletme& isletme, std::vector<std::string> secim) {
  const bool hepsi = std::all_of(isletme.noktalar.begin(), isletme.noktalar.end(), [&](const Nokta& n) {
    return std::find(secim.begin(), secim.end(), n.id) != secim.end();
  });
  if (hepsi) secim.clear();
  return secim;
}

KisiPenceresi::KisiPenceresi(QWidget* baglam, const Isletme& isletme, const Tarih& bugun, std::optional<Personel> kisi)
    : Pencere(baglam, kisi ? QStringLiteral("Kişiyi düzenle") : QStringLiteral("Kişi ekle"), 520),
      isletme_(isletme),
      eski_(std::move(kisi)) {
  const Personel bos;
  const Personel& k = eski_ ? *eski_ : bos;
  noktalar_ = k.noktalar;
  bosGunler_ = k.bosGunler;
  baslangic_ = tarihCoz(k.baslangic);
  auto* d = icerikDuzeni();
  d->setSpacing(12);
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
  auto* s2 = new QHBoxLayout;
  alan(QStringLiteral("Telefon"), telefon_, 1, s2);
  auto* basKutu = new QVBoxLayout;
  basKutu->setSpacing(4);
  basKutu->addWidget(yaziEtiketi(QStringLiteral("İşe başladığı gün"), "ikinci", 13, 500));
  auto* basSatir = new QHBoxLayout;
  basDugmesi_ = dugme(QString(), DugmeTuru::cizgili, nullptr, QStringLiteral("takvim"));
  connect(basDugmesi_, &QPushButton::clicked, this, [this, bugun] {
    if (auto t = tarihSec(this, baslangic_.value_or(bugun), Tarih{bugun.yil - 5, 1, 1}, Tarih{bugun.yil + 2, 12, 31},
                          QStringLiteral("İşe başladığı gün"))) {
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

  if (isletme.noktalar.size() >= 2) {
    d->addWidget(yaziEtiketi(QStringLiteral("Çalışabileceği noktalar"), "ikinci", 13, 600));
    auto* w = new QWidget;
    auto* f = new AkisDuzeni(w, 8, 8);
    for (const Nokta& n : isletme.noktalar) {
      auto* b = cip(q(n.ad), true);
      const std::string id = n.id;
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
    connect(b, &QPushButton::toggled, this, [this, g, b](bool on) {
      if (on)
        bosGunler_.insert(g);
      else
        bosGunler_.erase(g);
      dugmeTuru(b, on ? DugmeTuru::tonlu : DugmeTuru::cizgili);
    });
    gunSatiri->addWidget(b);
  }
  gunSatiri->addStretch(1);
  d->addLayout(gunSatiri);

  geceCalisamaz_ = new QCheckBox(QStringLiteral("Gece vardiyasına yazılamaz"));
  geceCalisamaz_->setChecked(k.geceCalisamaz);
  d->addWidget(geceCalisamaz_);
  d->addWidget(yaziEtiketi(QStringLiteral("18 yaşından küçük, hamile, emziren ya da sağlık raporu olanlar"), "silik", 12));
  if (uzunGeceIstisna(isletme.tur)) {
    geceOnayi_ = new QCheckBox(QStringLiteral("7,5 saati aşan gece çalışmasına yazılı onayı var"));
    geceOnayi_->setChecked(k.geceOnayi && !k.geceCalisamaz);
    d->addWidget(geceOnayi_);
    d->addWidget(yaziEtiketi(QStringLiteral("12 saatlik gece vardiyasına yalnızca onayı olanlar yazılır"), "silik", 12));
  }
  connect(geceCalisamaz_, &QCheckBox::toggled, this, [this] { guncelle(); });

  kismi_ = new QCheckBox(QStringLiteral("Kısmi süreli çalışan"));
  kismi_->setChecked(k.haftalikSaat.has_value() || k.haftalikGun.has_value());
  d->addWidget(kismi_);
  d->addWidget(yaziEtiketi(
      QStringLiteral("Haftada belirli bir süreden fazla çalıştırılmaz (yarı zamanlı, öğrenci)."), "silik", 12));
  kismiSatiri_ = new QWidget;
  auto* ks = new QHBoxLayout(kismiSatiri_);
  ks->setContentsMargins(0, 0, 0, 0);
  ks->addWidget(yaziEtiketi(QStringLiteral("Haftada en çok"), "ikinci", 13));
  saat_ = new SayiAyari(std::clamp(k.haftalikSaat.value_or(24), 4, 44), [](int) {}, 4, 44,
                        QStringLiteral("Haftalık en çok saat"));
  ks->addWidget(saat_);
  ks->addWidget(yaziEtiketi(QStringLiteral("saat ve"), "ikinci", 13));
  gun_ = new SayiAyari(std::clamp(k.haftalikGun.value_or(0), 0, 6), [this](int) { guncelle(); }, 0, 6,
                       QStringLiteral("Haftalık en çok gün"));
  ks->addWidget(gun_);
  gunYazisi_ = yaziEtiketi(QString(), "ikinci", 13);
  ks->addWidget(gunYazisi_);
  ks->addStretch(1);
  d->addWidget(kismiSatiri_);
  connect(kismi_, &QCheckBox::toggled, this, [this] { guncelle(); });

  auto* tercih = new QHBoxLayout;
  auto* tv = new QVBoxLayout;
  tv->addWidget(yaziEtiketi(QStringLiteral("Tercih ettiği vardiya"), "ikinci", 13, 500));
  tercihVardiya_ = new QComboBox;
  tercihVardiya_->addItem(QStringLiteral("Fark etmez"), QString());
  for (const Vardiya& v : isletme.vardiyalar)
    tercihVardiya_->addItem(q(v.ad) + QLatin1Char(' ') + q(saatYaz(v.baslangic)) + QLatin1Char('-') +
                                q(saatYaz(v.bitis() % 1440)),
                            q(v.id));
  if (k.tercihVardiya && isletme.vardiya(*k.tercihVardiya))
    tercihVardiya_->setCurrentIndex(tercihVardiya_->findData(q(*k.tercihVardiya)));
  tv->addWidget(tercihVardiya_);
  tercih->addLayout(tv, 1);
  auto* tt = new QVBoxLayout;
  tt->addWidget(yaziEtiketi(QStringLiteral("Tercih ettiği tatil günü"), "ikinci", 13, 500));
  tatilGunu_ = new QComboBox;
  tatilGunu_->addItem(QStringLiteral("Fark etmez"), -1);
  for (int g = 0; g < 7; ++g) tatilGunu_->addItem(QString::fromUtf8(gunUzun[g]), g);
  if (k.tatilGunu) tatilGunu_->setCurrentIndex(tatilGunu_->findData(*k.tatilGunu));
  tt->addWidget(tatilGunu_);
  tercih->addLayout(tt, 1);
  d->addLayout(tercih);
  d->addWidget(yaziEtiketi(QStringLiteral("Tercihler kesin kural değildir; program kurallar ve kişi sayısı elverdikçe "
                                          "gözetir."),
                           "silik", 12, 400, true));
  d->addWidget(yaziEtiketi(QStringLiteral("Not (isteğe bağlı; dağıtmayı etkilemez)"), "ikinci", 13, 500));
  not_ = new QLineEdit(q(k.not_));
  not_->setPlaceholderText(QStringLiteral("ör. Forklift ehliyeti var"));
  metinMenusuKur(not_);
  d->addWidget(not_);

  dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  kaydet_ = dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::dolu, [this] {
    if (sonuc()) accept();
  });
  bugun_ = bugun;
  guncelle();
}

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

void KisiPenceresi::guncelle() {
  basDugmesi_->setText(baslangic_ ? q(tarihGoster(*baslangic_)) : QStringLiteral("Seçilmedi"));
  if (auto* t = findChild<QToolButton*>(QStringLiteral("tarihiKaldir"))) t->setVisible(baslangic_.has_value());
  if (auto* n = findChild<QLabel*>(QStringLiteral("basNotu"))) n->setVisible(baslangic_ && *baslangic_ > bugun_);
  for (auto& [id, b] : noktaCipleri_) {
    const bool on = noktalar_.empty() || std::find(noktalar_.begin(), noktalar_.end(), id) != noktalar_.end();
    b->setChecked(on);
    dugmeTuru(b, on ? DugmeTuru::tonlu : DugmeTuru::cizgili);
  }
  if (geceOnayi_) {
    geceOnayi_->setEnabled(!geceCalisamaz_->isChecked());
    if (geceCalisamaz_->isChecked()) geceOnayi_->setChecked(false);
  }
  kismiSatiri_->setVisible(kismi_->isChecked());
  gunYazisi_->setText(gun_->deger() == 0 ? QStringLiteral("gün (gün sınırı yok)") : QStringLiteral("gün"));
  kaydet_->setEnabled(!ad_->text().trimmed().isEmpty());
}

std::optional<Personel> KisiPenceresi::sonuc() const {
  const std::string ad = ad_->text().simplified().toStdString();
  if (ad.empty()) return std::nullopt;
  Personel p;
  p.id = eski_ ? eski_->id : kimlikUret();
  p.ad = ad;
  p.noktalar = noktaSeciminiSadelestir(isletme_, noktalar_);
  p.geceCalisamaz = geceCalisamaz_->isChecked();
  p.geceOnayi = eski_ ? eski_->geceOnayi : false;
  if (geceOnayi_) p.geceOnayi = geceOnayi_->isChecked();
  p.bosGunler = bosGunler_;
  p.ayrildi = eski_ ? eski_->ayrildi : false;
  p.ayrilis = eski_ ? eski_->ayrilis : std::nullopt;
  p.sicil = kirp(sicil_->text().toStdString());
  p.not_ = kirp(not_->text().toStdString());
  p.telefon = kirp(telefon_->text().toStdString());
  const QString tv = tercihVardiya_->currentData().toString();
  if (!tv.isEmpty()) p.tercihVardiya = tv.toStdString();
  const int tg = tatilGunu_->currentData().toInt();
  if (tg >= 0) p.tatilGunu = tg;
  if (baslangic_) p.baslangic = tarihYaz(*baslangic_);
  if (kismi_->isChecked()) {
    p.haftalikSaat = saat_->deger();
    if (gun_->deger() >= 1) p.haftalikGun = gun_->deger();
  }
  return p;
}

std::optional<Personel> varsayilanKisiPenceresi(QWidget* baglam, const Isletme& isletme, const Tarih& bugun,
                                                const std::optional<Personel>& kisi) {
  KisiPenceresi p(baglam, isletme, bugun, kisi);
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  return p.sonuc();
}

std::optional<Tarih> varsayilanSonCalismaGunuSor(QWidget* baglam, const Personel& kisi, const Tarih& bugun) {
  Pencere p(baglam, q(kisi.ad) + QStringLiteral(" ayrılıyor"), 440);
  p.icerikDuzeni()->addWidget(yaziEtiketi(
      QStringLiteral("Son çalıştığı gün hangisi? Bu günden sonra vardiyaya yazılmaz; önceki günler çalışılmış sayılır "
                     "ve puantajda kalır. İleri bir tarih de seçebilirsiniz (ör. ayın 15'inde ayrılacak)."),
      "ikinci", 14, 400, true));
  Tarih secili = bugun;
  auto* b = dugme(q(tarihGoster(secili)), DugmeTuru::cizgili, nullptr, QStringLiteral("takvim"));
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

std::optional<ListeCozumu> varsayilanListePenceresi(QWidget* baglam, const Isletme& isletme) {
  Pencere p(baglam, QStringLiteral("Personel listesi yapıştır"), 560);
  p.icerikDuzeni()->addWidget(yaziEtiketi(
      QStringLiteral("Her satıra bir kişi yazın ya da Excel'deki listeyi olduğu gibi kopyalayıp yapıştırın: sıra "
                     "numarası, sicil numarası, ayrı ad ve soyad, telefon ve nokta (bölüm) sütunları kendiliğinden "
                     "anlaşılır. Zaten kayıtlı olanlar yeniden eklenmez."),
      "ikinci", 14, 400, true));
  auto* alan = new QPlainTextEdit;
  alan->setPlaceholderText(QStringLiteral("Ayşe Yılmaz\nMehmet Demir"));
  alan->setMinimumHeight(8 * alan->fontMetrics().lineSpacing());
  alan->setMaximumHeight(12 * alan->fontMetrics().lineSpacing() + 12);
  metinMenusuKur(alan);
  p.icerikDuzeni()->addWidget(alan);
  std::vector<ListeKisisi> mevcut;
  for (const Personel& k : isletme.personel) mevcut.push_back({k.ad, k.sicil});
  std::vector<std::string> noktaAdlari;
  for (const Nokta& n : isletme.noktalar) noktaAdlari.push_back(n.ad);
  ListeCozumu cozum;
  QWidget* onizleme = nullptr;
  QPushButton* ekle = nullptr;
  auto yenile = [&] {
    cozum = personelListesiCoz(alan->toPlainText().toStdString(), mevcut, noktaAdlari);
    delete onizleme;
    onizleme = new ListeOnizlemesi(cozum, QStringLiteral("Eklenecek kimse yok."));
    p.icerikDuzeni()->addWidget(onizleme);
    if (ekle) {
      ekle->setEnabled(!cozum.kisiler.empty());
      ekle->setText(cozum.kisiler.empty() ? QStringLiteral("Ekle")
                                          : QStringLiteral("%1 kişiyi ekle").arg(cozum.kisiler.size()));
    }
  };
  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  ekle = p.dugmeEkle(QStringLiteral("Ekle"), DugmeTuru::dolu);
  QObject::connect(alan, &QPlainTextEdit::textChanged, &p, yenile);
  yenile();
  alan->setFocus();
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  return cozum;
}

bool kisiDegisikliginiUygula(QWidget* baglam, IsletmeDurumu& durum, const QString& mesaj,
                             const std::function<void(Isletme&)>& degisiklik, const std::string& kisiId,
                             std::optional<std::string> bas, bool gecmisDahil,
                             std::optional<std::set<std::string>> kisiler) {
  const Tarih bugun = durumBugunu(durum);
  std::string from = tarihYaz(gunEkle(bugun, 1));
  if (bas && (gecmisDahil || *bas > from)) from = *bas;
  const std::set<std::string> etkilenen = kisiler ? *kisiler : std::set<std::string>{kisiId};
  Isletme kopya = durum.isletme().kopya();
  degisiklik(kopya);
  std::vector<Atama> uymayan;
  std::set<std::string> sahipler;
  for (const std::string& id : etkilenen)
    for (const Atama& a : uymayanGorevler(kopya, from, id)) {
      uymayan.push_back(a);
      sahipler.insert(a.p);
    }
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
  durum.degistir([&](Isletme& is) {
    degisiklik(is);
    if (duzelt && *duzelt) {
      std::vector<Atama> yine;
      for (const std::string& id : etkilenen)
        for (const Atama& a : uymayanGorevler(is, from, id)) yine.push_back(a);
      sonuc = gecmisDahil ? gorevleriKaldirIleriyiDoldur(is, yine, true, bugun)
                          : gorevleriKaldirVeDoldur(is, yine, true);
    }
  });
  QString m = mesaj;
  if (sonuc)
    m += QLatin1Char(' ') + uydurmaSonucu(*sonuc);
  else if (!uymayan.empty())
    m += QStringLiteral(" Çizelgedeki %1 görevi kırmızıyla işaretli.").arg(uymayan.size());
  degisiklikBildir(baglam, durum, m);
  return true;
}

PersonelSayfasi::PersonelSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn) : QWidget(ebeveyn), durum_(durum) {
  setObjectName(QStringLiteral("personelSayfasi"));
  auto* dis = new QVBoxLayout(this);
  dis->setContentsMargins(0, 0, 0, 0);
  auto* kaydirma = new QScrollArea(this);
  kaydirma->setWidgetResizable(true);
  kaydirma->setFrameShape(QFrame::NoFrame);
  kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  dis->addWidget(kaydirma);
  auto* ic = new QWidget;
  auto* icDuzen = new QVBoxLayout(ic);
  icDuzen->setContentsMargins(32, 28, 32, 32);
  icDuzen->setSpacing(20);
  auto* ustW = new QWidget;
  ust_ = new QVBoxLayout(ustW);
  ust_->setContentsMargins(0, 0, 0, 0);
  icDuzen->addWidget(ustW);
  auto* sutun = new QWidget(ic);
  sutun->setMaximumWidth(980);
  auto* sd = new QVBoxLayout(sutun);
  sd->setContentsMargins(0, 0, 0, 0);
  sd->setSpacing(16);
  auto* arama = new AramaKutusu(QStringLiteral("Ad, sicil no ya da nokta ile ara"),
                                [this](const QString& m) { aramaAyarla(m); });
  arama->setObjectName(QStringLiteral("kisiArama"));
  aramaKutusu_ = arama;
  auto* listeW = new QWidget;
  liste_ = new QVBoxLayout(listeW);
  liste_->setContentsMargins(0, 0, 0, 0);
  liste_->setSpacing(16);
  sd->addWidget(listeW);
  liste_->parentWidget();
  sd->insertWidget(0, aramaKutusu_);
  icDuzen->addWidget(sutun);
  icDuzen->addStretch(1);
  kaydirma->setWidget(ic);
  connect(&durum_, &IsletmeDurumu::degisti, this, &PersonelSayfasi::yenile);
  yenile();
}

void PersonelSayfasi::aramaAyarla(const QString& metin) {
  arama_ = metin;
  yenile();
}

QStringList PersonelSayfasi::digerMenusu(const std::string& id) const {
  QStringList l;
  const Personel* p = durum_.isletme().kisi(id);
  if (!p) return l;
  const std::string bugun = tarihYaz(durumBugunu(durum_));
  const bool ayrilacak = p->ayrildi && p->ayrilacak(bugun);
  const bool gitti = p->ayrildi && !ayrilacak;
  if (!gitti) l << QStringLiteral("İzin ya da rapor ekle");
  if (!p->ayrildi) l << QStringLiteral("Ayrıldı olarak işaretle");
  if (ayrilacak) l << QStringLiteral("Son çalışacağı günü değiştir") << QStringLiteral("Ayrılmayacak (geri al)");
  l << QStringLiteral("Sil");
  return l;
}

void PersonelSayfasi::yenile() {
  for (QVBoxLayout* d : {ust_, liste_})
    while (QLayoutItem* o = d->takeAt(0)) {
      if (o->widget()) o->widget()->deleteLater();
      delete o;
    }
  const Isletme& is = durum_.isletme();
  const Tarih bugunT = durumBugunu(durum_);
  const std::string bugun = tarihYaz(bugunT);
  const auto calisan = is.calisanPersonel(bugun);
  std::vector<const Personel*> gidenler;
  for (const Personel& p : is.personel)
    if (std::find(calisan.begin(), calisan.end(), &p) == calisan.end()) gidenler.push_back(&p);

  QString alt;
  if (!calisan.empty()) {
    alt = QStringLiteral("%1 kişi çalışıyor").arg(calisan.size());
    if (!gidenler.empty()) alt += QStringLiteral(" · %1 kişi ayrıldı").arg(gidenler.size());
  } else {
    alt = QStringLiteral("Vardiyalara yazılacak kişiler.");
  }
  auto eylemler = [this] {
    auto* yap = dugme(QStringLiteral("Liste yapıştır"), DugmeTuru::cizgili, nullptr, QStringLiteral("kopyala"));
    connect(yap, &QPushButton::clicked, this, [this] { yapistir(); });
    auto* ekleB = dugme(QStringLiteral("Kişi ekle"), DugmeTuru::dolu, nullptr, QStringLiteral("kisiArti"));
    connect(ekleB, &QPushButton::clicked, this, [this] { ekle(); });
    return std::vector<QPushButton*>{yap, ekleB};
  };
  const auto ustEylem = eylemler();
  ust_->addWidget(new SayfaBasligi(QStringLiteral("Personel"), alt, {ustEylem[0], ustEylem[1]}));

  aramaKutusu_->setVisible(is.personel.size() >= 9 || !arama_.isEmpty());
  if (is.personel.empty()) {
    liste_->addWidget(new BosDurum(QStringLiteral("kisiler"), QStringLiteral("Henüz personel yok"),
                                   QStringLiteral("Personel listesini Excel'den kopyalayıp yapıştırabilir ya da tek "
                                                  "tek ekleyebilirsiniz."),
                                   eylemler()));
    return;
  }
  liste_->addWidget(new KisiTahminiKutusu(kisiTahmini(is, bugun), kapasiteSorunlari(is, bugun)));

  const std::string anahtar = aramaAnahtari(arama_.toStdString());
  auto uyar = [&](const Personel& p) {
    if (anahtar.empty()) return true;
    std::string m = p.ad + " " + p.sicil + " " + p.not_;
    for (const std::string& n : p.noktalar)
      if (const Nokta* x = is.nokta(n)) m += " " + x->ad;
    return icerirMi(aramaAnahtari(m), anahtar);
  };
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
      const bool ayrilacak = p->ayrildi && p->ayrilacak(bugun);
      const bool gitti = p->ayrildi && !ayrilacak;
      auto* satir = new QWidget;
      satir->setObjectName(QStringLiteral("kisiSatiri"));
      satir->setProperty("kisiId", q(p->id));
      auto* sd = new QHBoxLayout(satir);
      sd->setContentsMargins(0, 12, 0, 12);
      sd->setSpacing(12);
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
            ek += QStringLiteral("  · ") + q(tarihGoster(*t)) + QStringLiteral(" son çalışacağı gün");
          else
            ek += QStringLiteral("  · ") + q(tarihGoster(*t)) + QStringLiteral(" ayrıldı");
        }
      auto* adEt = new QLabel;
      adEt->setObjectName(QStringLiteral("kisiAdi"));
      adEt->setTextFormat(Qt::RichText);
      const QString renkAdi = QColor(renk(gitti ? palet().silikYazi : palet().yazi)).name();
      adEt->setText(QStringLiteral("<span style=\"color:%1;font-weight:600\">%2</span><span style=\"color:%3;font-size:12px\">%4</span>")
                        .arg(renkAdi, q(p->ad).toHtmlEscaped(), QColor(renk(palet().silikYazi)).name(),
                             ek.toHtmlEscaped().replace(QStringLiteral("  "), QStringLiteral("&nbsp;&nbsp;"))));
      yazilar->addWidget(adEt);
      auto* etiketler = new QWidget;
      auto* ed = new AkisDuzeni(etiketler, 6, 6);
      ed->setContentsMargins(0, 0, 0, 0);
      if (!p->noktalar.empty() && is.noktalar.size() >= 2) {
        QStringList adlar;
        for (const std::string& n : p->noktalar) adlar << (is.nokta(n) ? q(is.nokta(n)->ad) : QStringLiteral("?"));
        ed->addWidget(new Etiket(adlar.join(QStringLiteral(", ")), QStringLiteral("yer")));
      }
      if (p->geceCalisamaz) ed->addWidget(new Etiket(QStringLiteral("Gece çalışamaz"), {}, true));
      if (p->geceOnayi && uzunGeceIstisna(is.tur)) ed->addWidget(new Etiket(QStringLiteral("12 saat gece onayı var")));
      if (!p->bosGunler.empty()) {
        QStringList g;
        for (int x : p->bosGunler)
          if (x >= 0 && x < 7) g << QString::fromUtf8(gunKisa[x]);
        ed->addWidget(new Etiket(QStringLiteral("Çalışamaz: ") + g.join(QStringLiteral(", "))));
      }
      if (p->haftalikSaat || p->haftalikGun) {
        QStringList s;
        if (p->haftalikSaat) s << QStringLiteral("%1 saat").arg(*p->haftalikSaat);
        if (p->haftalikGun) s << QStringLiteral("%1 gün").arg(*p->haftalikGun);
        ed->addWidget(new Etiket(QStringLiteral("Kısmi süreli: haftada en çok ") + s.join(QStringLiteral(", "))));
      }
      if (auto b = tarihCoz(p->baslangic); b && *b > bugunT)
        ed->addWidget(new Etiket(ayGunu(*b) + QStringLiteral(" tarihinde başlıyor")));
      if (!p->telefon.empty()) ed->addWidget(new Etiket(q(p->telefon)));
      if (!p->not_.empty()) ed->addWidget(new Etiket(q(p->not_)));
      if (ed->count() > 0)
        yazilar->addWidget(etiketler);
      else
        delete etiketler;
      sd->addLayout(yazilar, 1);
      const std::string id = p->id;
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
      connect(diger, &QToolButton::clicked, this, [this, id, diger] {
        QMenu menu(this);
        for (const QString& e : digerMenusu(id)) menu.addAction(e);
        QAction* secilen = menu.exec(diger->mapToGlobal(QPoint(0, diger->height())));
        if (!secilen) return;
        const QString m = secilen->text();
        if (m == QStringLiteral("İzin ya da rapor ekle")) izinEkle(id);
        else if (m == QStringLiteral("Ayrıldı olarak işaretle") || m == QStringLiteral("Son çalışacağı günü değiştir"))
          ayrildiIsaretle(id);
        else if (m == QStringLiteral("Ayrılmayacak (geri al)")) ayrilmayacak(id, false);
        else if (m == QStringLiteral("Sil")) sil(id);
      });
      sd->addWidget(diger, 0, Qt::AlignTop);
      kd->addWidget(satir);
    }
    return k;
  };
  std::vector<const Personel*> c, g;
  for (const Personel* p : calisan)
    if (uyar(*p)) c.push_back(p);
  for (const Personel* p : gidenler)
    if (uyar(*p)) g.push_back(p);
  if (!anahtar.empty() && c.empty() && g.empty())
    liste_->addWidget(yaziEtiketi(QStringLiteral("Aramaya uyan kişi yok."), "ikinci", 14));
  if (!c.empty()) liste_->addWidget(kart(c));
  if (!g.empty()) {
    liste_->addWidget(baslikEtiketi(QStringLiteral("Ayrılanlar"), 16));
    liste_->addWidget(yaziEtiketi(QStringLiteral("Kişi sayısına ve dağıtmaya girmezler; geri alınabilirler."), "silik", 12));
    liste_->addWidget(kart(g));
  }
}

void PersonelSayfasi::ekle() {
  const auto p = kisiPenceresi(this, durum_.isletme(), durumBugunu(durum_), std::nullopt);
  if (!p) return;
  if (!durum_.degistir([&](Isletme& is) { is.personel.push_back(*p); })) return;
  degisiklikBildir(this, durum_, q(p->ad) + QStringLiteral(" eklendi."));
}

void PersonelSayfasi::duzenle(const std::string& id) {
  const Personel* eski = durum_.isletme().kisi(id);
  if (!eski) return;
  const auto p = kisiPenceresi(this, durum_.isletme(), durumBugunu(durum_), *eski);
  if (!p) return;
  const Personel yeni = Personel::fromJson(p->toJson());
  kisiDegisikliginiUygula(this, durum_, q(yeni.ad) + QStringLiteral(" güncellendi."),
                          [yeni, id](Isletme& is) {
                            if (Personel* k = is.kisi(id)) *k = yeni;
                          },
                          id);
}

void PersonelSayfasi::izinEkle(const std::string& id) {
  const auto izin = izinPenceresi(this, durum_.isletme(), durumBugunu(durum_), std::nullopt, id, std::nullopt);
  if (izin) izniKaydet(this, durum_, *izin);
}

void PersonelSayfasi::ayrildiIsaretle(const std::string& id) {
  const Personel* p = durum_.isletme().kisi(id);
  if (!p) return;
  const auto D = sonCalismaGunuSor(this, *p, durumBugunu(durum_));
  if (!D) return;
  const std::string gun = tarihYaz(*D);
  kisiDegisikliginiUygula(this, durum_,
                          q(p->ad) + QStringLiteral(" ayrıldı olarak işaretlendi (") + ayGunu(*D) +
                              QStringLiteral(" sonrasında vardiyaya yazılmaz)."),
                          [id, gun](Isletme& is) {
                            if (Personel* k = is.kisi(id)) {
                              k->ayrildi = true;
                              k->ayrilis = gun;
                            }
                          },
                          id, tarihYaz(gunEkle(*D, 1)), true);
}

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
  const QString ad = q(p->ad);
  int n = 0;
  for (const auto& [ay, c] : durum_.isletme().cizelgeler)
    for (const Atama& a : c.atamalar)
      if (a.p == id && !a.v.empty()) ++n;
  QString mesaj = ad + QStringLiteral(", izinleri");
  if (n > 0) mesaj += QStringLiteral(" ve çizelgelerdeki %1 görevi (geçmiş aylar dahil; puantajdan da çıkar)").arg(n);
  mesaj += QStringLiteral(" silinecek. İşten ayrıldıysa silmek yerine \"Ayrıldı\" yapmanız yeterli; geçmiş "
                          "çizelgelerde adı görünmeye devam eder.");
  if (!onayIste(this, QStringLiteral("Kişi silinsin mi?"), QStringLiteral("Sil"), mesaj)) return;
  if (!durum_.degistir([&](Isletme& is) { is.kisiSil(id); })) return;
  degisiklikBildir(this, durum_, ad + QStringLiteral(" silindi."));
}

void PersonelSayfasi::yapistir() {
  const auto cozum = listePenceresi(this, durum_.isletme());
  if (!cozum || cozum->kisiler.empty()) return;
  const ListeCozumu c = *cozum;
  durum_.degistir([&](Isletme& is) {
    for (std::size_t i = 0; i < c.kisiler.size(); ++i) {
      Personel p;
      p.id = kimlikUret();
      p.ad = c.kisiler[i].ad;
      p.sicil = c.kisiler[i].sicil;
      if (i < c.telefonlar.size()) p.telefon = c.telefonlar[i];
      if (i < c.noktalar.size() && !c.noktalar[i].empty()) {
        const std::string a = aramaAnahtari(c.noktalar[i]);
        for (const Nokta& n : is.noktalar)
          if (aramaAnahtari(n.ad) == a) {
            p.noktalar = {n.id};
            break;
          }
      }
      is.personel.push_back(std::move(p));
    }
  });
  bilgiVer(this, QStringLiteral("%1 kişi eklendi.").arg(c.kisiler.size()));
}

}  // namespace pilta
