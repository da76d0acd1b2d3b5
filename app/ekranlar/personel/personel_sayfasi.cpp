/*
 * Shows the staff of one business as a searchable list and carries out the actions on it: add,
 * paste, edit, bulk edit, mark as left, take that back, delete. yenile() throws the list away and
 * builds it again from durum_, both after a search or mode change and whenever durum_ signals
 * degisti. It fills the counts and gorunenCalisanlar_ first, because basligiKur() reads them. Long
 * lists are built in parts over several event loop turns, and nesil_ tells a late part that its
 * list is gone. Actions look persons up by id, ask through a window, then change the state either
 * directly with durum_.degistir or through kisiDegisikliginiUygula, which also deals with
 * assignments that no longer fit.
 */
#include "ekranlar/personel/personel_sayfasi.h"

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
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <unordered_map>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/kisi_tahmini.h"
#include "bilesenler/pencere.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/uydur_penceresi.h"
#include "bilesenler/yerlesim.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "ekranlar/izinler/izinler_sayfasi.h"
#include "kapasite.h"
#include "metin.h"
#include "tema.h"
#include "uydur.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"
#include "yil_ozeti.h"

namespace pilta {

using kisi_denetimleri::gunKisa;

namespace {

// Counting on the day number instead of the day field lets month and year ends carry over: 31
// January plus 1 gives 1 February.
Tarih gunEkle(const Tarih& t, int n) { return gunTarihi(gunNo(t) + n); }

QString ayGunu(const Tarih& t) { return q(tarihGoster(t, false)); }

// The avatar disc with the initials.
class Avatar : public QWidget {
 public:
  Avatar(QString harfler, bool gitti) : harfler_(std::move(harfler)), gitti_(gitti) {
    setFixedSize(36, 36);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The palette is read on each paint and not stored, so a repaint after a palette switch is
    // enough to show the new colours.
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

}  // namespace

// Takes the first letter of the first and of the last word, so middle names are skipped: "Ayşe Nur
// Kaya" gives "AK" and "Ayşe" gives "A". An empty or blank name gives "?", so the disc has
// something to show.
QString basHarfler(const std::string& ad) {
  const auto kelimeler =
      QString::fromStdString(ad).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (kelimeler.isEmpty()) return QStringLiteral("?");
  QString h = kelimeler.front().left(1);
  if (kelimeler.size() >= 2) h += kelimeler.back().left(1);
  QString s;
  // QChar::toUpper knows no locale and would turn a dotted i into a plain I, so the two Turkish
  // letters are mapped by hand: "ilhan ışık" gives "İI".
  for (QChar c : h)
    s += c == QChar(u'i')   ? QStringLiteral("İ")
         : c == QChar(u'ı') ? QStringLiteral("I")
                            : QString(c).toUpper();
  return s;
}

// Returns the chosen last working day, or nullopt when the window is cancelled. Today is
// preselected, so accepting at once means today is the last day.
std::optional<Tarih> varsayilanSonCalismaGunuSor(QWidget* baglam, const Personel& kisi,
                                                 const Tarih& bugun) {
  Pencere p(baglam, q(kisi.ad) + QStringLiteral(" ayrılıyor"), 440);
  p.icerikDuzeni()->addWidget(yaziEtiketi(
      QStringLiteral(
          "Son çalıştığı gün hangisi? "
          "Bu günden sonra vardiyaya yazılmaz; önceki günler çalışılmış sayılır ve puantajda kalır. "
          "İleri bir tarih de seçebilirsiniz (ör. ayın 15'inde ayrılacak)."),
      "ikinci", 14, 400, true));
  Tarih secili = bugun;
  auto* b = dugme(q(tarihGoster(secili)), DugmeTuru::cizgili, nullptr, QStringLiteral("takvim"));
  // The handler holds references to locals of this function. That works because exec() blocks
  // below until the window closes, and p, which is the connection's context, goes away together
  // with them.
  QObject::connect(b, &QPushButton::clicked, &p, [&] {
    // The range runs from 1 January of last year to 31 December of next year. With today in March
    // 2025, that is 1 January 2024 to 31 December 2026. Cancelling the date picker keeps the day
    // chosen before.
    if (auto t = ekranHizmetleri().tarihSec(&p, secili, Tarih{bugun.yil - 1, 1, 1},
                                            Tarih{bugun.yil + 1, 12, 31},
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

// Applies a change to persons who may already have assignments. When kisiler is given it replaces
// kisiId as the set of persons concerned; bas and gecmisDahil go on to kisileriDegistir as they
// are. Returns false, with no notice shown, if the change was not applied, so callers can keep
// their own state as it was.
bool kisiDegisikliginiUygula(QWidget* baglam, IsletmeDurumu& durum, const QString& mesaj,
                             const std::function<void(Isletme&)>& degisiklik,
                             const std::string& kisiId, std::optional<std::string> bas,
                             bool gecmisDahil, std::optional<std::set<std::string>> kisiler) {
  const Tarih bugun = durum.bugun();
  const KuralliDegisiklikSonucu sonuc = durum.kisileriDegistir(
      degisiklik, kisiler ? *kisiler : std::set<std::string>{kisiId}, bas, gecmisDahil,
      [&](const std::vector<Atama>& uymayan, const Isletme& sonrasi) {
        // Assignments are reduced to their distinct owners, because the question names persons and
        // not shifts: five assignments of two persons read "Seçilen kişilerden 2 kişi".
        std::set<std::string> sahipler;
        for (const Atama& a : uymayan) sahipler.insert(a.p);
        QString konu = QStringLiteral("Seçilen kişilerden %1 kişi").arg(sahipler.size());
        // With a single owner the question uses the name. It is looked up in sonrasi, the same
        // business data that is handed to the question window, and stays empty if the person is
        // not found there.
        if (sahipler.size() == 1) {
          const Personel* p = sonrasi.kisi(*sahipler.begin());
          konu = p ? q(p->ad) : QString();
        }
        return bilesenHizmetleri().uydurmaSor(baglam, uymayan, sonrasi, konu, bugun);
      });
  if (!sonuc.uygulandi) return false;
  // The notice comes after the change and joins the caller's message with a suffix built from the
  // outcome for the assignments that did not fit.
  degisiklikBildir(baglam, durum, mesaj + uydurmaEki(sonuc.uydurma, sonuc.uymayan));
  return true;
}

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
  // This connection redraws the page after a change of the state. That is why ekle(), duzenle() or
  // sil() do not call yenile() themselves.
  connect(&durum_, &IsletmeDurumu::degisti, this, &PersonelSayfasi::yenile);
  // The first fill has to come last: yenile() uses ust_, aramaKutusu_, liste_ and tahminAlani_,
  // which are all set above.
  yenile();
}

// Stores the text as typed; yenile() turns it into a search key. A search narrows the rows shown
// but leaves secim_ alone, so persons can be picked over several searches.
void PersonelSayfasi::aramaAyarla(const QString& metin) {
  arama_ = metin;
  yenile();
}

// The entries depend on three states. A person not marked as left gets leave, mark as left and
// delete; one marked but still to leave gets leave, change the last day, undo and delete; one
// already gone gets only delete, since the row itself has an undo button. An unknown id gives an
// empty list. kisiSatiri() compares these texts to choose the action, so a wording changed here
// must be changed there too.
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

// Makes new buttons on each call. With no staff, both the header and the empty-list box show them
// at the same time, and a widget can stand in only one place.
std::vector<QPushButton*> PersonelSayfasi::eklemeEylemleri() {
  auto* yap = dugme(QStringLiteral("Liste yapıştır"), DugmeTuru::cizgili, nullptr,
                    QStringLiteral("kopyala"));
  connect(yap, &QPushButton::clicked, this, [this] { yapistir(); });
  auto* ekleB =
      dugme(QStringLiteral("Kişi ekle"), DugmeTuru::dolu, nullptr, QStringLiteral("kisiArti"));
  connect(ekleB, &QPushButton::clicked, this, [this] { ekle(); });
  return {yap, ekleB};
}

// Rebuilds only the header, from calisanSayisi_, gidenSayisi_, gorunenCalisanlar_ and secim_.
// These must be up to date before the call; kisiSec() uses it to refresh the number on the edit
// button without touching the rows.
void PersonelSayfasi::basligiKur() {
  duzeniBosalt(ust_);
  QString alt;
  if (cokSecim_) {
    alt = QStringLiteral(
        "Düzenlemek istediğiniz kişileri işaretleyin; noktalarını, gece çalışmasını, çalışamayacağı günleri birlikte değiştirin.");
  } else if (calisanSayisi_ > 0) {
    alt = QStringLiteral("%1 kişi çalışıyor").arg(calisanSayisi_);
    if (gidenSayisi_ > 0) alt += QStringLiteral(" · %1 kişi ayrıldı").arg(gidenSayisi_);
  } else {
    alt = QStringLiteral("Vardiyalara yazılacak kişiler.");
  }
  std::vector<QWidget*> eylemler;
  if (cokSecim_) {
    // The test covers the rows the search lets through. The check for an empty list is needed
    // because all_of is true for an empty range, and the button would then offer to clear a
    // selection when no row is shown.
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
    // The number counts all picks, also those the search hides now: three visible and two hidden
    // picks read "5 kişiyi düzenle".
    auto* duzenleB = dugme(secim_.empty() ? QStringLiteral("Seçilenleri düzenle")
                                          : QStringLiteral("%1 kişiyi düzenle").arg(secim_.size()),
                           DugmeTuru::dolu, nullptr, QStringLiteral("kalem"));
    duzenleB->setObjectName(QStringLiteral("topluDuzenle"));
    duzenleB->setEnabled(!secim_.empty());
    connect(duzenleB, &QPushButton::clicked, this, [this] { topluDuzenle(); });
    eylemler = {hep, bitti, duzenleB};
  } else {
    // Picking several needs at least two working persons. The count is taken before the search
    // filter, so typing a search does not make the button vanish.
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

// Entering and leaving the mode both empty secim_, so no pick from an earlier round carries over.
// yenile() then builds the rows with or without tick boxes.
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

void PersonelSayfasi::hepsiniSecVeyaKaldir() {
  if (!cokSecim_) return;
  // The same test as in basligiKur(), so the click does what the button's label says.
  const bool hepsi = !gorunenCalisanlar_.empty() &&
                     std::all_of(gorunenCalisanlar_.begin(), gorunenCalisanlar_.end(),
                                 [this](const std::string& id) { return secim_.contains(id); });
  // Clearing drops the whole selection, hidden picks included. Adding takes in just the rows shown
  // and keeps what was picked before under another search.
  if (hepsi)
    secim_.clear();
  else
    secim_.insert(gorunenCalisanlar_.begin(), gorunenCalisanlar_.end());
  yenile();
}

// Runs on each toggle of a tick box and can also be called directly with an id. Outside the
// multi-select mode, or for a person not among the rows let through by the search, it does
// nothing.
void PersonelSayfasi::kisiSec(const std::string& id, bool secili) {
  if (!cokSecim_ || std::find(gorunenCalisanlar_.begin(), gorunenCalisanlar_.end(), id) ==
                        gorunenCalisanlar_.end())
    return;
  // Stops when the selection already agrees, so the header is not rebuilt for nothing.
  if (secili == secim_.contains(id)) return;
  if (secili)
    secim_.insert(id);
  else
    secim_.erase(id);
  // Only the tick and the header change: the list itself stays, so a long list does not jump.
  for (QCheckBox* k : findChildren<QCheckBox*>(QStringLiteral("kisiSecimi")))
    if (k->property("kisiId").toString().toStdString() == id && k->isChecked() != secili) {
      // After a user's click the box already has the right state and is passed over. After a
      // direct call it is set here, with signals blocked, or its toggled signal would lead back
      // into this method. A row not built yet needs nothing, since kisiSatiri() reads secim_ when
      // it is made.
      const QSignalBlocker engel(k);
      k->setChecked(secili);
    }
  basligiKur();
}

void PersonelSayfasi::topluDuzenle() {
  if (!cokSecim_ || secim_.empty()) return;
  const auto d = ekranHizmetleri().topluPencere(this, durum_.isletme(), int(secim_.size()));
  // A cancelled window and one that returns an empty change both end here, with the selection
  // kept.
  if (!d || d->bosMu()) return;
  const TopluDegisiklik t = *d;
  // Works on a copy, because applying the change can run yenile(), which removes persons from
  // secim_. The message, the change and the set of persons thus all speak of the same selection.
  const std::set<std::string> secilen = secim_;
  const bool uygulandi = kisiDegisikliginiUygula(
      this, durum_, QStringLiteral("%1 kişi güncellendi.").arg(secilen.size()),
      [t, secilen](Isletme& is) {
        // Persons deleted meanwhile are simply skipped.
        for (const std::string& id : secilen)
          if (Personel* k = is.kisi(id)) t.uygula(is, *k);
      },
      *secilen.begin(), std::nullopt, false, secilen);
  // The mode ends only after the change went through. If the user backs out, the picks are still
  // there for another try.
  if (uygulandi) cokSecimiBitir();
}

namespace {

// The tags under a person's name (posts, limits, the phone, the note, the year at a glance);
// nothing when there are none.
QWidget* kisiEtiketleri(const Isletme& is, const Personel* p, const Tarih& bugunT,
                        const YilOzetiSatiri* yilOzeti) {
  auto* etiketler = new QWidget;
  auto* ed = new AkisDuzeni(etiketler, 6, 6);
  ed->setContentsMargins(0, 0, 0, 0);
  // With a single post in the business the tag would tell nothing, so it needs at least two. A
  // person with no posts listed gets no tag either, and an id that matches no post shows as "?".
  if (!p->noktalar.empty() && is.noktalar.size() >= 2) {
    QStringList adlar;
    for (const std::string& n : p->noktalar)
      adlar << (is.nokta(n) ? q(is.nokta(n)->ad) : QStringLiteral("?"));
    ed->addWidget(new Etiket(adlar.join(QStringLiteral(", ")), QStringLiteral("yer")));
  }
  if (p->geceCalisamaz) ed->addWidget(new Etiket(QStringLiteral("Gece çalışamaz"), {}, true));
  // The consent is shown only where istisna() holds for the business; elsewhere a stored consent
  // stays out of sight.
  if (p->geceOnayi && istisna(is.tur))
    ed->addWidget(new Etiket(QStringLiteral("12 saat gece onayı var")));
  if (!p->bosGunler.empty()) {
    QStringList g;
    // gunKisa has seven entries, so a stored day outside 0 to 6 is skipped and not used as an
    // index.
    for (int x : p->bosGunler)
      if (x >= 0 && x < 7) g << QString::fromUtf8(gunKisa[x]);
    ed->addWidget(new Etiket(QStringLiteral("Çalışamaz: ") + g.join(QStringLiteral(", "))));
  }
  if (p->haftalikSaat || p->haftalikGun) {
    QStringList s;
    if (p->haftalikSaat) s << QStringLiteral("%1 saat").arg(*p->haftalikSaat);
    if (p->haftalikGun) s << QStringLiteral("%1 gün").arg(*p->haftalikGun);
    ed->addWidget(
        new Etiket(QStringLiteral("Kısmi süreli: haftada en çok ") + s.join(QStringLiteral(", "))));
  }
  // Only a start day after today is worth a tag. On the day itself, or when the date is absent or
  // cannot be read, there is none.
  if (auto b = tarihCoz(p->baslangic); b && *b > bugunT)
    ed->addWidget(new Etiket(ayGunu(*b) + QStringLiteral(" tarihinde başlıyor")));
  if (!p->telefon.empty()) ed->addWidget(new Etiket(q(p->telefon)));
  if (!p->not_.empty()) ed->addWidget(new Etiket(q(p->not_)));
  // A row may exist only because yenile() made it to hold a leave entitlement, so its presence
  // does not prove any work this year; the minutes decide.
  if (yilOzeti && yilOzeti->dakika > 0) {
    const YilOzetiSatiri& o = *yilOzeti;
    auto* e = new Etiket(QString::number(bugunT.yil) + QStringLiteral(": ") +
                             q(saatKisa(o.dakika)) + QStringLiteral(" saat · fazla ") +
                             q(saatKisa(o.fazlaDakika)) + QStringLiteral(" / 270 saat"),
                         {}, o.asimAyi.has_value());
    e->setObjectName(QStringLiteral("yilOzeti"));
    // asimAyi counts months from 1 and ayAdlari from 0, hence the minus one: the value 3 reads
    // ayAdlari[2]. The sentence about the limit is added only when that month is set.
    e->setToolTip(
        QStringLiteral(
            "Yıl özeti: %1 gece, %2 pazar, %3 resmî tatil çalıştı; %4 gün izin, %5 gün rapor, %6 gün ücretsiz izin, %7 gün gelmedi.")
            .arg(o.gece)
            .arg(o.pazar)
            .arg(o.tatil)
            .arg(o.izinGun)
            .arg(o.raporGun)
            .arg(o.ucretsizGun)
            .arg(o.gelmediGun) +
        (o.asimAyi ? QStringLiteral(" Yıllık 270 saat fazla çalışma sınırı ") +
                         q(ayAdlari[static_cast<std::size_t>(*o.asimAyi - 1)]) +
                         QStringLiteral(" ayında aşıldı.")
                   : QString()));
    ed->addWidget(e);
  }
  if (yilOzeti && yilOzeti->izinHakki) {
    // Annual leave of this year: the entitlement, the days taken (leave records of the year, in
    // working days) and what is left.
    const YilOzetiSatiri& o = *yilOzeti;
    // Read without a check, relying on kalanIzin() having a value whenever izinHakki has one,
    // which was tested just above. The result may be below zero when more days were taken than are
    // due, and the tag is then marked.
    const int kalan = *o.kalanIzin();
    auto* e = new Etiket(QStringLiteral("Yıllık izin: %1 gün hak · %2 kullanıldı · %3 kaldı")
                             .arg(*o.izinHakki)
                             .arg(o.kullanilanIzin)
                             .arg(kalan),
                         {}, kalan < 0);
    e->setObjectName(QStringLiteral("yillikIzin"));
    e->setToolTip(
        QStringLiteral(
            "%1 yılı için İş Kanunu 53'e göre: kıdem 1-5 yıl 14, 5-15 yıl 20, 15 yıl ve üstü 26 gün; "
            "18 yaşında ya da küçük, 50 yaşında ya da büyük olana en az 20 gün. Kullanılan günlere "
            "hafta tatili ve resmî tatil günleri sayılmaz.")
            .arg(bugunT.yil));
    ed->addWidget(e);
  }
  // The widget has no parent yet, so an unused one must be deleted here. Returning nullptr lets
  // the caller leave it out, and no empty line appears under the name.
  if (ed->count() > 0) return etiketler;
  delete etiketler;
  return nullptr;
}

}  // namespace

void PersonelSayfasi::yenile() {
  ++nesil_;  // rows still waiting to be added belong to the list being thrown away
  duzeniBosalt(liste_);
  duzeniBosalt(tahminAlani_);
  const Isletme& is = durum_.isletme();
  const Tarih bugunT = durumBugunu(durum_);
  const std::string bugun = tarihYaz(bugunT);
  const auto calisan = is.calisanPersonel(bugun);
  std::vector<const Personel*> gidenler;
  // Compares addresses, not ids, so it depends on calisanPersonel() returning pointers into
  // is.personel. Pointers to copies would put everybody among those who left.
  for (const Personel& p : is.personel)
    if (std::find(calisan.begin(), calisan.end(), &p) == calisan.end()) gidenler.push_back(&p);
  calisanSayisi_ = calisan.size();
  gidenSayisi_ = gidenler.size();
  // Someone picked earlier may have been deleted or have left since. Dropping those ids keeps the
  // number on the edit button equal to the persons who can still be edited.
  if (cokSecim_)
    std::erase_if(secim_, [&](const std::string& id) {
      return std::none_of(calisan.begin(), calisan.end(),
                          [&](const Personel* p) { return p->id == id; });
    });
  gorunenCalisanlar_.clear();

  // A short list needs no search, so the box appears from nine persons on. It also stays while it
  // holds text: if a deletion takes the list from nine to eight, the user can still clear the
  // filter.
  aramaKutusu_->setVisible(!is.personel.empty() && (is.personel.size() >= 9 || !arama_.isEmpty()));
  // With nobody left there is nothing to pick. The mode is ended before basligiKur(), which would
  // otherwise draw the multi-select buttons over an empty page.
  if (is.personel.empty()) {
    cokSecim_ = false;
    secim_.clear();
    basligiKur();
    liste_->addWidget(new BosDurum(
        QStringLiteral("kisiler"), QStringLiteral("Henüz personel yok"),
        QStringLiteral(
            "Personel listesini Excel'den kopyalayıp yapıştırabilir ya da tek tek ekleyebilirsiniz."),
        eklemeEylemleri()));
    return;
  }
  tahminAlani_->addWidget(
      new KisiTahminiKutusu(kisiTahmini(is, bugun), kapasiteSorunlari(is, bugun)));

  // The typed text and each person's text both pass through aramaAnahtari(), so they are compared
  // in the same form.
  const std::string anahtar = aramaAnahtari(arama_.toStdString());
  auto uyar = [&](const Personel& p) {
    if (anahtar.empty()) return true;
    // Name, number, note and post names are joined into one text, so a post's name finds the
    // persons who have it in their list. Ids of posts that no longer exist add nothing.
    std::string m = p.ad + " " + p.sicil + " " + p.not_;
    for (const std::string& n : p.noktalar)
      if (const Nokta* x = is.nokta(n)) m += " " + x->ad;
    return icerirMi(aramaAnahtari(m), anahtar);
  };
  // The year at a glance: this year's work and overtime against the legal 270 hours.
  auto yilOzetleri = std::make_shared<YilOzetleri>();
  // The map is held by a shared pointer because rows after the first part are built in later event
  // loop turns, when this method has already returned.
  for (YilOzetiSatiri& y : yilOzeti(is, bugunT.yil))
    yilOzetleri->emplace(y.personel.id, std::move(y));
  // The leave entitlement for everyone with a start date, with or without work this year.
  const auto kullanilanIzin = kullanilanYillikIzin(is, bugunT.yil);
  for (const Personel& p : is.personel) {
    const auto hak = yillikIzinHakki(p, bugunT.yil);
    if (!hak) continue;
    // try_emplace returns the existing row if the person worked this year and adds a blank one if
    // not, so work figures already there are kept. Persons without an entitlement were skipped
    // above and get no leave tag.
    YilOzetiSatiri& y = yilOzetleri->try_emplace(p.id).first->second;
    y.izinHakki = hak;
    if (auto it = kullanilanIzin.find(p.id); it != kullanilanIzin.end())
      y.kullanilanIzin = it->second;
  }
  std::vector<const Personel*> c, g;
  for (const Personel* p : calisan)
    if (uyar(*p)) {
      c.push_back(p);
      gorunenCalisanlar_.push_back(p->id);
    }
  // Gone persons cannot be picked: they are left out of the multi-select mode altogether.
  if (!cokSecim_)
    for (const Personel* p : gidenler)
      if (uyar(*p)) g.push_back(p);
  // Comes after the filter, since the label of the select-all button depends on
  // gorunenCalisanlar_, filled just above.
  basligiKur();
  // In multi-select mode g stays empty, so a search that matches only someone who left also shows
  // this message.
  if (!anahtar.empty() && c.empty() && g.empty())
    liste_->addWidget(yaziEtiketi(QStringLiteral("Aramaya uyan kişi yok."), "ikinci", 14));
  if (!c.empty()) liste_->addWidget(kisilerKarti(c, bugunT, yilOzetleri));
  if (!g.empty()) {
    liste_->addWidget(baslikEtiketi(QStringLiteral("Ayrılanlar"), 16));
    liste_->addWidget(yaziEtiketi(
        QStringLiteral("Kişi sayısına ve dağıtmaya girmezler; geri alınabilirler."), "silik", 12));
    liste_->addWidget(kisilerKarti(g, bugunT, yilOzetleri));
  }
}

namespace {

// Rows built at once, and then in each turn of the event loop (each part well under 50 ms).
constexpr std::size_t satirPartisi = 40;

}  // namespace

QWidget* PersonelSayfasi::kisilerKarti(const std::vector<const Personel*>& kisiler,
                                       const Tarih& bugunT,
                                       const std::shared_ptr<const YilOzetleri>& yilOzetleri) {
  auto* k = new QFrame;
  zeminRengi(k, "kart");
  auto* kd = new QVBoxLayout(k);
  kd->setContentsMargins(16, 4, 16, 4);
  kd->setSpacing(0);
  satirlariEkle(kd, kisiler, bugunT, yilOzetleri, true);
  return k;
}

// Adds up to satirPartisi rows and leaves the rest to a later turn, so the window stays
// responsive: 95 persons come as 40, 40 and 15. ilkSatir is true only for the first part of a
// card. It keeps the separator away from the top row, while later parts begin with one.
void PersonelSayfasi::satirlariEkle(QVBoxLayout* kart, std::vector<const Personel*> kalan,
                                    const Tarih& bugunT,
                                    std::shared_ptr<const YilOzetleri> yilOzetleri, bool ilkSatir) {
  const std::size_t n = std::min(kalan.size(), satirPartisi);
  for (std::size_t i = 0; i < n; ++i) {
    if (!ilkSatir || i > 0) kart->addWidget(ayirici());
    kart->addWidget(kisiSatiri(kalan[i], bugunT, *yilOzetleri));
  }
  if (n == kalan.size()) return;
  kalan.erase(kalan.begin(), kalan.begin() + static_cast<std::ptrdiff_t>(n));
  // The persons are the state's own records: valid until its next change, which builds the list
  // anew (and a new generation), so a later part of an old list is dropped.
  QWidget* kutu = kart->parentWidget();
  // Two guards protect a waiting part. The card is the timer's context, so deleting it cancels the
  // call and kart is not used afterwards. The generation number covers a card that still exists
  // while a newer list has been built; the pointers in kalan may then be stale, so the check has
  // to come before any use of them.
  QTimer::singleShot(
      0, kutu,
      [this, kart, kalan = std::move(kalan), bugunT, yilOzetleri, nesil = nesil_]() mutable {
        if (nesil != nesil_) return;
        satirlariEkle(kart, std::move(kalan), bugunT, std::move(yilOzetleri), false);
      });
}

QWidget* PersonelSayfasi::kisiSatiri(const Personel* p, const Tarih& bugunT,
                                     const YilOzetleri& yilOzetleri) {
  const Isletme& is = durum_.isletme();
  const std::string bugun = tarihYaz(bugunT);
  const bool ayrilacak = p->ayrildi && p->ayrilacak(bugun);
  const bool gitti = p->ayrildi && !ayrilacak;
  // The click handlers keep this copy of the id and not p, because p is valid only until the next
  // change of the state, while a click may come much later.
  const std::string id = p->id;
  QCheckBox* secimKutusu = nullptr;
  QWidget* satir = nullptr;
  if (cokSecim_) {
    secimKutusu = new QCheckBox;
    secimKutusu->setObjectName(QStringLiteral("kisiSecimi"));
    secimKutusu->setProperty("kisiId", q(id));
    secimKutusu->setAccessibleName(q(p->ad));
    // Set before the signal is connected, so restoring a pick does not count as a click and call
    // kisiSec().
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
  // With today as 15 March, a last day of 15 March reads as today's being the last, 20 March as a
  // day still to come and 10 March as already left. A date that cannot be read adds no text.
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
  // A rich-text label keeps the clicks it gets; in multi-select mode they belong to the row.
  if (cokSecim_) adEt->setAttribute(Qt::WA_TransparentForMouseEvents);
  adEt->setTextFormat(Qt::RichText);
  // Coloured again on a palette switch: the colours live inside the rich text.
  QPointer<QLabel> adP(adEt);
  // Name and suffix are escaped, so a "<" in a name shows as typed and does not start a tag. HTML
  // folds repeated spaces into one, so the double spaces become fixed ones. The single arg() call
  // with four values fills the markers in one pass, which leaves a "%1" inside a name untouched.
  paletleBoya(adEt, [adP, gitti, ad = q(p->ad).toHtmlEscaped(),
                     ekHtml = ek.toHtmlEscaped().replace(QStringLiteral("  "),
                                                         QStringLiteral("&nbsp;&nbsp;"))] {
    if (!adP) return;
    const QString renkAdi = QColor(renk(gitti ? palet().silikYazi : palet().yazi)).name();
    adP->setText(
        QStringLiteral("<span style=\"color:%1;font-weight:600\">%2</span><span style=\"color:%3;"
                       "font-size:12px\">%4</span>")
            .arg(renkAdi, ad, QColor(renk(palet().silikYazi)).name(), ekHtml));
  });
  yazilar->addWidget(adEt);
  const auto y = yilOzetleri.find(p->id);
  if (QWidget* etiketler =
          kisiEtiketleri(is, p, bugunT, y == yilOzetleri.end() ? nullptr : &y->second))
    yazilar->addWidget(etiketler);
  sd->addLayout(yazilar, 1);
  // In multi-select mode the row ends here: it has no buttons of its own, and a click on it only
  // ticks or unticks the person.
  if (cokSecim_) return satir;
  if (gitti) {
    auto* g = dugme(QStringLiteral("Geri al"), DugmeTuru::metin);
    g->setObjectName(QStringLiteral("geriAl"));
    connect(g, &QPushButton::clicked, this, [this, id] { ayrilmayacak(id, true); });
    sd->addWidget(g, 0, Qt::AlignTop);
  } else {
    auto* d = simgeDugmesi(QStringLiteral("kalem"), QStringLiteral("Düzenle"), satir);
    d->setObjectName(QStringLiteral("duzenle"));
    // Read aloud as "Düzenle: Ayşe Kaya", not as one of many identical "Düzenle".
    d->setAccessibleName(QStringLiteral("Düzenle: ") + q(p->ad));
    connect(d, &QToolButton::clicked, this, [this, id] { duzenle(id); });
    sd->addWidget(d, 0, Qt::AlignTop);
  }
  auto* diger = simgeDugmesi(QStringLiteral("asagi"), QStringLiteral("Diğer"), satir);
  diger->setObjectName(QStringLiteral("diger"));
  diger->setAccessibleName(QStringLiteral("Diğer: ") + q(p->ad));
  // The menu is made at the moment of the click from the person's state then, not from the state
  // when the row was built.
  connect(diger, &QToolButton::clicked, this, [this, id, diger] {
    QMenu menu(this);
    for (const QString& e : digerMenusu(id)) menu.addAction(e);
    // Under the button, its right edge at the button's: the button stands at the right of the
    // row, and a menu that starts there would run off the screen.
    QPoint yer =
        diger->mapToGlobal(QPoint(diger->width() - menu.sizeHint().width(), diger->height()));
    if (const QScreen* ekran = diger->screen()) {
      const QRect alan = ekran->availableGeometry();
      // QRect::right() is the last pixel inside, hence the plus one: on a screen from 0 to 1919 a
      // menu 240 wide may start at 1680 at most. std::max covers a menu wider than the screen,
      // since std::clamp requires that its upper bound is not below the lower one.
      yer.setX(std::clamp(yer.x(), alan.left(),
                          std::max(alan.left(), alan.right() + 1 - menu.sizeHint().width())));
    }
    QAction* secilen = menu.exec(yer);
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
  return satir;
}

void PersonelSayfasi::ekle() {
  const auto p =
      ekranHizmetleri().kisiPenceresi(this, durum_.isletme(), durumBugunu(durum_), std::nullopt);
  if (!p) return;
  // A new person has no assignments that could stop fitting, so the change goes straight to the
  // state without the question kisiDegisikliginiUygula may ask.
  if (!durum_.degistir([&](Isletme& is) { is.personel.push_back(*p); })) return;
  degisiklikBildir(this, durum_, q(p->ad) + QStringLiteral(" eklendi."));
}

void PersonelSayfasi::duzenle(const std::string& id) {
  const Personel* eski = durum_.isletme().kisi(id);
  if (!eski) return;
  const auto p =
      ekranHizmetleri().kisiPenceresi(this, durum_.isletme(), durumBugunu(durum_), *eski);
  if (!p) return;
  // The edited person passes through JSON once, so the record put in place is the one that reading
  // its saved form would give.
  const Personel yeni = Personel::fromJson(p->toJson());
  kisiDegisikliginiUygula(
      this, durum_, q(yeni.ad) + QStringLiteral(" güncellendi."),
      [yeni, id](Isletme& is) {
        // The whole record is replaced, not single fields, and it is found again by id inside the
        // change. If the person is no longer there, nothing is written.
        if (Personel* k = is.kisi(id)) *k = yeni;
      },
      id);
}

void PersonelSayfasi::izinEkle(const std::string& id) {
  const auto izin = ekranHizmetleri().izinPenceresi(this, durum_.isletme(), durumBugunu(durum_),
                                                    std::nullopt, id, std::nullopt);
  if (izin) izniKaydet(this, durum_, *izin);
}

void PersonelSayfasi::ayrildiIsaretle(const std::string& id) {
  const Personel* p = durum_.isletme().kisi(id);
  if (!p) return;
  const auto D = ekranHizmetleri().sonCalismaGunuSor(this, *p, durumBugunu(durum_));
  if (!D) return;
  const std::string gun = tarihYaz(*D);
  // The chosen day itself is still worked, so the assignments are examined from the day after:
  // with 15 March chosen, ayrilis holds the 15th and bas is the 16th. The last argument is true
  // here, unlike in the bulk edit, because the chosen day may lie in the past.
  kisiDegisikliginiUygula(
      this, durum_,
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

// Clears the flag and the date together, so no old last day remains on someone who works on.
// ayrilanlardan only selects the wording: true from the undo button of someone gone, false from
// the menu of someone still to leave.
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
  // The name is copied now because p points into the state, and after the deletion the notice
  // still needs it.
  const QString ad = q(p->ad);
  int n = 0;
  // Counts the person's assignments over the schedules of all months, past ones included, so the
  // question can say how much will vanish. Entries with an empty v are not counted. With a count
  // of zero the part about schedules is left out of the message.
  for (const auto& [ay, c] : durum_.isletme().cizelgeler)
    for (const Atama& a : c.atamalar)
      if (a.p == id && !a.v.empty()) ++n;
  QString mesaj = ad + QStringLiteral(", izinleri");
  if (n > 0)
    mesaj +=
        QStringLiteral(" ve çizelgelerdeki %1 görevi (geçmiş aylar dahil; puantajdan da çıkar)")
            .arg(n);
  mesaj += QStringLiteral(
      " silinecek. "
      "İşten ayrıldıysa silmek yerine \"Ayrıldı\" yapmanız yeterli; geçmiş çizelgelerde adı görünmeye devam eder.");
  if (!bilesenHizmetleri().onayIste(this, QStringLiteral("Kişi silinsin mi?"),
                                    QStringLiteral("Sil"), mesaj))
    return;
  if (!durum_.degistir([&](Isletme& is) { is.kisiSil(id); })) return;
  degisiklikBildir(this, durum_, ad + QStringLiteral(" silindi."));
}

void PersonelSayfasi::yapistir() {
  const auto cozum = ekranHizmetleri().listePenceresi(this, durum_.isletme());
  if (!cozum || cozum->kisiler.empty()) return;
  std::size_t eklenen = 0;
  // The number comes from listeyiEkle() and not from the size of the pasted list, so the notice
  // reports what that call says it added. It is shown only if the state took the change.
  const bool eklendi = durum_.degistir([&](Isletme& is) { eklenen = listeyiEkle(is, *cozum); });
  if (eklendi) bilgiVer(this, QStringLiteral("%1 kişi eklendi.").arg(eklenen));
}

}  // namespace pilta
