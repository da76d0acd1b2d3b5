/*
 * Shows the leave page, with current, future and past leaves above the staff requests, and
 * provides the windows that edit them. A click on a row looks its record up by id and opens a
 * modal window; the returned record goes into IsletmeDurumu, whose degisti signal makes the page
 * rebuild its list. Leaves are saved through izniKaydet, which can also refill the schedule, while
 * requests and deletions go through degistir directly. The windows only return a record and never
 * change the state themselves. Dates are stored as text and compared as text, so their text order
 * must match calendar order.
 */
#include "ekranlar/izinler/izinler_sayfasi.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <set>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/metin_menusu.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/uydur_penceresi.h"
#include "bilesenler/yerlesim.h"
#include "denetim.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "ekranlar/personel/liste_penceresi.h"
#include "metin.h"
#include "tema.h"
#include "uydur.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

namespace pilta {

namespace {

// Goes through the running day number, so month and year ends carry over: 30 March plus 3 is 2
// April. A negative n goes backwards.
Tarih gunEkle(const Tarih& t, int n) { return gunTarihi(gunNo(t) + n); }

QString turEtiketi(IzinTuru t) { return q(etiket(t)); }
// The lower-case form is for the middle of a sentence, as in the overlap warning and the notices;
// list rows start with turEtiketi instead.
QString turKucuk(IzinTuru t) { return q(kucukHarf(etiket(t))); }

// "Ayşe Yılmaz (1042)": the person of a list row, with the registry number when there is one.
QString kisiAdi(const Isletme& is, const std::string& id) {
  // A record can outlive its person, so a missing person is an expected case here and the row
  // still gets a readable name.
  const Personel* p = is.kisi(id);
  if (!p) return QStringLiteral("Silinmiş kişi");
  return q(p->ad) +
         (p->sicil.empty() ? QString() : QStringLiteral(" (") + q(p->sicil) + QStringLiteral(")"));
}

// The person's name alone, empty for a deleted person (the notices' way).
QString yalinAd(const Isletme& is, const std::string& id) {
  const Personel* p = is.kisi(id);
  return p ? q(p->ad) : QString();
}

// "İzin istiyor · 14 Mart 2026": a request without its person.
QString istekOzeti(const Isletme& is, const Istek& i) {
  // A date that can't be parsed is shown as it is stored, so the row still appears and can be
  // opened or deleted.
  const auto t = tarihCoz(i.tarih);
  return q(istekYazisi(is, i)) + QStringLiteral(" · ") + (t ? q(tarihGoster(*t)) : q(i.tarih));
}

// What a list row shows and the names it answers to in tests and to screen readers.
struct KayitSatiri {
  const char* satirAdi;   // object name of the row
  const char* kimlikAdi;  // property holding the record's id
  const char* kisiAdi;    // object name of the person's label
  const char* silAdi;     // object name of the delete button
  QString simgeAdi;       // icon left of the texts
  QString ad;             // the person
  QString alt;            // the line below
  QString duzenleIpucu;   // "İzni düzenle"
  QString silIpucu;       // "İzni sil"
};

// The person field of the leave and request windows: today's staff, and the chosen person even
// when no longer among them.
KisiSecici* kisiSecici(const Isletme& isletme, const Tarih& bugun,
                       const std::optional<std::string>& kisi,
                       std::function<void(std::optional<std::string>)> secilince) {
  // The list holds copies, so the selector gets whole Personel values rather than pointers into
  // isletme. "Working" is judged on bugun, not on the day of the leave or request being edited.
  std::vector<Personel> secenekler;
  for (const Personel* p : isletme.calisanPersonel(tarihYaz(bugun))) secenekler.push_back(*p);
  // Without this, opening an old leave of someone who has since left would offer a list that lacks
  // its own person. An id that isletme no longer knows adds nothing.
  if (kisi && std::none_of(secenekler.begin(), secenekler.end(),
                           [&](const Personel& p) { return p.id == *kisi; }))
    if (const Personel* p = isletme.kisi(*kisi)) secenekler.push_back(*p);
  auto* secici = new KisiSecici(secenekler, kisi, std::move(secilince), QStringLiteral("Kişi"));
  secici->setObjectName(QStringLiteral("kisiSecici"));
  return secici;
}

// The leave and request windows open ready for typing: in the person field, or in the kind when
// the person is already chosen (opened from the grid or for an existing record).
void odakVer(KisiSecici* secici, bool kisiSecili, QWidget* tur) {
  (kisiSecili ? tur : static_cast<QWidget*>(secici->alan()))->setFocus(Qt::OtherFocusReason);
}

// Adds a heading (when given) and an empty card under it to the list; answers the card's layout.
QVBoxLayout* kartEkle(QVBoxLayout* liste, const QString& baslik) {
  // The requests section passes an empty heading, because it places its own heading and a row of
  // buttons above the card.
  if (!baslik.isEmpty()) liste->addWidget(baslikEtiketi(baslik, 16));
  auto* kart = new QFrame;
  zeminRengi(kart, "kart");
  auto* kd = new QVBoxLayout(kart);
  kd->setContentsMargins(16, 4, 16, 4);
  kd->setSpacing(0);
  liste->addWidget(kart);
  return kd;
}

// Adds a leave or request row to a card: the whole row and the pencil edit, the cross deletes.
void satirEkle(QVBoxLayout* kart, const KayitSatiri& k, const std::string& id,
               const std::function<void()>& duzenle, const std::function<void()>& sil) {
  // The separator goes in front of a row, not after it, so the first row has none above and the
  // last none below: three rows get two separators.
  if (kart->count() > 0) kart->addWidget(ayirici());
  auto* satir = new TiklanirSatir(duzenle);
  satir->setObjectName(QLatin1String(k.satirAdi));
  satir->setProperty(k.kimlikAdi, q(id));
  auto* sd = new QHBoxLayout(satir);
  sd->setContentsMargins(0, 12, 0, 12);
  sd->setSpacing(12);
  sd->addWidget(simgeEtiketi(k.simgeAdi, &Renkler::ana, 22));
  auto* yazilar = new QVBoxLayout;
  yazilar->setSpacing(2);
  auto* adEt = yaziEtiketi(k.ad, "yazi", 14, 600);
  adEt->setObjectName(QLatin1String(k.kisiAdi));
  yazilar->addWidget(adEt);
  yazilar->addWidget(yaziEtiketi(k.alt, "ikinci", 13, 400, true));
  sd->addLayout(yazilar, 1);
  auto* d = simgeDugmesi(QStringLiteral("kalem"), k.duzenleIpucu, satir);
  // The row is the context object of both button connections, so they end when the row is
  // destroyed on a rebuild of the list.
  QObject::connect(d, &QToolButton::clicked, satir, duzenle);
  sd->addWidget(d);
  auto* s = simgeDugmesi(QStringLiteral("kapat"), k.silIpucu, satir);
  s->setObjectName(QLatin1String(k.silAdi));
  QObject::connect(s, &QToolButton::clicked, satir, sil);
  sd->addWidget(s);
  kart->addWidget(satir);
}

}  // namespace

// Runs a modal calendar and answers the chosen day, or nullopt when the window is closed without
// accepting. The choice is limited to the days from ilk to son.
std::optional<Tarih> varsayilanTarihSec(QWidget* baglam, const Tarih& secili, const Tarih& ilk,
                                        const Tarih& son, const QString& yardim) {
  Pencere p(baglam, yardim, 360);
  p.setObjectName(QStringLiteral("tarihPenceresi"));
  auto* takvim = new Takvim(secili, ilk, son);
  takvim->setMinimumHeight(280);
  p.icerikDuzeni()->addWidget(takvim);
  // The calendar emits activated on a double click or Enter, so either one picks the day without
  // the Seç button; a single click only moves the selection.
  QObject::connect(takvim, &QCalendarWidget::activated, &p, &QDialog::accept);
  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  p.dugmeEkle(QStringLiteral("Seç"), DugmeTuru::dolu);
  // The keys go to the days at once: arrows move, Enter picks.
  takvim->setFocus(Qt::OtherFocusReason);
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  return takvim->secili();
}

// Both ends count as leave days. When either date can't be parsed, the stored texts are shown
// without a day count, since the count would mean nothing.
QString izinTarihleri(const Izin& izin) {
  const auto b = tarihCoz(izin.baslangic), s = tarihCoz(izin.bitis);
  if (!b || !s) return q(izin.baslangic) + QStringLiteral(" - ") + q(izin.bitis);
  const QString n = QString::number(izin.gunSayisi()) + QStringLiteral(" gün");
  if (*b == *s) return q(tarihGoster(*b)) + QStringLiteral(" · ") + n;
  // The first date is asked for with its year only when the years differ: a leave from 30 December
  // 2025 to 2 January 2026 passes true, one from 3 to 5 March 2026 passes false.
  return q(tarihGoster(*b, b->yil != s->yil)) + QStringLiteral(" - ") + q(tarihGoster(*s)) +
         QStringLiteral(" · ") + n;
}

// An existing leave takes precedence over kisi and ilkGun, which only prefill a new one. The
// window keeps its range as a first day and a length (bas_, gun_); the last day is always computed
// from these two, so the range can't end before it starts.
IzinPenceresi::IzinPenceresi(QWidget* baglam, const Isletme& isletme, const Tarih& bugun,
                             std::optional<Izin> izin, std::optional<std::string> kisi,
                             std::optional<Tarih> ilkGun)
    : Pencere(baglam, izin ? QStringLiteral("İzni düzenle") : QStringLiteral("İzin ekle"), 480),
      isletme_(isletme) {
  // The id is fixed when the window opens. An edited leave keeps its own, which lets guncelle
  // leave it out of the overlap check and lets the saved record be matched with the old one.
  id_ = izin ? izin->id : kimlikUret();
  kisi_ = izin ? std::optional(izin->personel) : kisi;
  // A stored start that can't be parsed falls back to today. The length is held to 1 to 400 days,
  // the same limits as the day counter and the last-day calendar.
  bas_ = izin ? tarihCoz(izin->baslangic).value_or(bugun) : ilkGun.value_or(bugun);
  gun_ = izin ? std::clamp(izin->gunSayisi(), 1, 400) : 1;
  auto* d = icerikDuzeni();
  d->setSpacing(12);

  auto* secici = kisiSecici(isletme, bugun, kisi_,
                            [this](std::optional<std::string> k) { kisiAyarla(std::move(k)); });
  d->addWidget(secici);
  // Kaydet waits for a person; the reason stands where the person is chosen.
  kisiNotu_ = yaziEtiketi(QStringLiteral("Kaydetmek için izne çıkacak kişiyi seçin."), "silik",
                          12.5, 400, true);
  kisiNotu_->setObjectName(QStringLiteral("kisiNotu"));
  d->addWidget(kisiNotu_);

  QLabel* turBasligi = yaziEtiketi(QStringLiteral("Türü"), "ikinci", 13, 500);
  d->addWidget(turBasligi);
  tur_ = new QComboBox;
  turBasligi->setBuddy(tur_);
  // The enum value travels as item data, so the selection here and the reading in sonuc don't
  // depend on the order of the items.
  for (IzinTuru t : tumIzinTurleri) tur_->addItem(turEtiketi(t), int(t));
  tur_->setCurrentIndex(tur_->findData(int(izin ? izin->tur : IzinTuru::yillik)));
  d->addWidget(tur_);

  auto* gunler = new QHBoxLayout;
  gunler->setSpacing(12);
  auto sutun = [&](const QString& baslik, QWidget* w) {
    auto* v = new QVBoxLayout;
    v->setSpacing(4);
    v->addWidget(yaziEtiketi(baslik, "ikinci", 13, 500));
    v->addWidget(w);
    gunler->addLayout(v, 1);
  };
  ilkDugme_ = dugme(QString(), DugmeTuru::cizgili, nullptr, QStringLiteral("takvim"));
  ilkDugme_->setObjectName(QStringLiteral("ilkGun"));
  // The limits are worked out at each click from the current first day. With 10 May 2026 the
  // calendar runs from 1 January 2024 to 31 December 2028; after choosing a day in 2028 it would
  // reach to the end of 2030.
  connect(ilkDugme_, &QPushButton::clicked, this, [this] {
    if (auto t = ekranHizmetleri().tarihSec(this, bas_, Tarih{bas_.yil - 2, 1, 1},
                                            Tarih{bas_.yil + 2, 12, 31},
                                            QStringLiteral("İznin ilk günü")))
      ilkGunuAyarla(*t);
  });
  sonDugme_ = dugme(QString(), DugmeTuru::cizgili, nullptr, QStringLiteral("takvim"));
  sonDugme_->setObjectName(QStringLiteral("sonGun"));
  // The calendar starts at the first day, so the end can't be put before it. The limit of 399 days
  // later gives a leave of 400 days, because the first day counts too.
  connect(sonDugme_, &QPushButton::clicked, this, [this] {
    if (auto t = ekranHizmetleri().tarihSec(this, sonGun(), bas_, gunEkle(bas_, 399),
                                            QStringLiteral("İznin son günü")))
      sonGunuAyarla(*t);
  });
  sutun(QStringLiteral("İlk gün"), ilkDugme_);
  sutun(QStringLiteral("Son gün"), sonDugme_);
  d->addLayout(gunler);

  d->addWidget(yaziEtiketi(QStringLiteral("Kaç gün"), "ikinci", 13, 500));
  auto* gs = new QHBoxLayout;
  gunAyari_ = new SayiAyari(
      gun_, [this](int g) { gunAyarla(g); }, 1, 400, QStringLiteral("Gün sayısı"));
  gs->addWidget(gunAyari_);
  gunYazisi_ = yaziEtiketi(QString(), "ikinci", 13);
  gs->addWidget(gunYazisi_, 1);
  d->addLayout(gs);

  // Starts as an empty placeholder that fixes the warning's place above the note. The guncelle
  // call at the end of the constructor hides it or puts a filled box in its place.
  cakisma_ = new UyariKutusu(QString(), QStringLiteral("bilgi"));
  d->addWidget(cakisma_);

  QLabel* notEtiketi = yaziEtiketi(QStringLiteral("Not (isteğe bağlı)"), "ikinci", 13, 500);
  d->addWidget(notEtiketi);
  not_ = new QLineEdit(izin ? q(izin->not_) : QString());
  notEtiketi->setBuddy(not_);
  metinMenusuKur(not_);
  d->addWidget(not_);

  odakVer(secici, kisi_.has_value(), tur_);

  dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  // The check repeats the condition that enables the button in guncelle, so the window can't be
  // accepted through it without a person.
  kaydet_ = dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::dolu, [this] {
    if (kisi_) accept();
  });
  // Has to come after all widgets are built, since it writes to the date buttons, the overlap box,
  // the person note and kaydet_.
  guncelle();
}

// The first day is part of the length, hence the minus one: 3 days from 10 March end on 12 March,
// and a single day ends on the day it starts.
Tarih IzinPenceresi::sonGun() const { return gunEkle(bas_, gun_ - 1); }

// Moves the whole leave and keeps its length: 10 to 12 March with a new first day of 20 March
// becomes 20 to 22 March.
void IzinPenceresi::ilkGunuAyarla(const Tarih& t) {
  bas_ = t;
  guncelle();
}

// Turns the chosen end into a length, since the end itself isn't stored. The count has to include
// both ends to agree with sonGun: 10 to 12 March must give 3.
void IzinPenceresi::sonGunuAyarla(const Tarih& t) {
  gunAyarla(std::clamp(gunAraligi(bas_, t), 1, 400));
}

// The counter and the last-day button both end up here, so the limit holds for either way of
// changing the length.
void IzinPenceresi::gunAyarla(int gun) {
  gun_ = std::clamp(gun, 1, 400);
  // When the change comes from the counter itself, the values already agree and nothing is written
  // back; when it comes from the calendar, the counter is brought into line.
  if (gunAyari_->deger() != gun_) gunAyari_->degerAyarla(gun_);
  guncelle();
}

void IzinPenceresi::kisiAyarla(std::optional<std::string> kisi) {
  kisi_ = std::move(kisi);
  guncelle();
}

QString IzinPenceresi::gunYazisi() const { return gunYazisi_->text(); }

// A hidden box may still hold the text of an earlier overlap, so the text counts only while the
// box is shown. isHidden is used because isVisible would also be false for every child of a window
// that isn't on screen.
QString IzinPenceresi::cakismaMetni() const {
  return cakisma_->isHidden() ? QString() : cakisma_->metin();
}

// Brings the widgets in line with bas_, gun_ and kisi_; each setter ends here. The overlap is only
// a warning: it doesn't affect whether the leave can be saved.
void IzinPenceresi::guncelle() {
  ilkDugme_->setText(q(tarihGoster(bas_)));
  sonDugme_->setText(q(tarihGoster(sonGun())));
  gunYazisi_->setText(gun_ == 1 ? QStringLiteral("Tek gün") : QStringLiteral("%1 gün").arg(gun_));
  QStringList cakisanlar;
  if (kisi_) {
    const std::string ilk = tarihYaz(bas_), son = tarihYaz(sonGun());
    // Two leaves overlap when each starts no later than the other ends, both ends included. For 10
    // to 12 March, a leave from 12 to 15 March is reported and one from 13 to 15 March isn't. The
    // leave being edited is skipped by id, otherwise it would clash with its own stored version.
    for (const Izin& i : isletme_.izinler)
      if (i.personel == *kisi_ && i.id != id_ && i.baslangic <= son && i.bitis >= ilk)
        cakisanlar << turKucuk(i.tur) + QStringLiteral(" (") + izinTarihleri(i) +
                          QStringLiteral(")");
  }
  // The box is only hidden here, not deleted, so cakisma_ keeps pointing to a live widget for the
  // next call and for cakismaMetni.
  if (cakisanlar.isEmpty()) {
    cakisma_->hide();
  } else {
    // The box takes its text on construction, so a new text means a new box. Deleting the widget
    // also takes it out of the layout, which the position below relies on.
    delete cakisma_;
    cakisma_ =
        new UyariKutusu(QStringLiteral("Bu kişinin bu günlerle çakışan başka bir izni var: ") +
                            cakisanlar.join(QStringLiteral(", ")) + QStringLiteral("."),
                        QStringLiteral("bilgi"));
    // Puts the box back above the note's label and field, which must stay the last two entries of
    // this layout. The constructor adds ten entries with the box at index 7; after the delete nine
    // are left, and 9 - 2 is 7 again.
    icerikDuzeni()->insertWidget(icerikDuzeni()->count() - 2, cakisma_);
  }
  kaydet_->setEnabled(kisi_.has_value());
  kisiNotu_->setVisible(!kisi_.has_value());
}

// Builds the record from the window's state and from the kind and note widgets, so it must be read
// while the window still exists. Without a person there is no result.
std::optional<Izin> IzinPenceresi::sonuc() const {
  if (!kisi_) return std::nullopt;
  Izin i;
  i.id = id_;
  i.personel = *kisi_;
  i.baslangic = tarihYaz(bas_);
  i.bitis = tarihYaz(sonGun());
  i.tur = static_cast<IzinTuru>(tur_->currentData().toInt());
  i.not_ = kirp(not_->text().toStdString());
  return i;
}

// The window lives only for this call, and closing it without accepting answers nullopt, so
// callers need no separate cancel flag.
std::optional<Izin> varsayilanIzinPenceresi(QWidget* baglam, const Isletme& isletme,
                                            const Tarih& bugun, const std::optional<Izin>& izin,
                                            const std::optional<std::string>& kisi,
                                            const std::optional<Tarih>& ilkGun) {
  IzinPenceresi p(baglam, isletme, bugun, izin, kisi, ilkGun);
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  return p.sonuc();
}

namespace {

// The months a leave touches, with their assignments as they stand.
std::map<std::string, std::vector<Atama>> izinAylari(const Isletme& is, const Izin& izin) {
  // Holds copies, because the lists in the state change when the leave is saved and
  // yerineYazilanlar needs the earlier ones to compare with.
  std::map<std::string, std::vector<Atama>> aylar;
  for (const std::string& gun : {izin.baslangic, izin.bitis}) {
    // The first seven characters of the date are the month key, such as 2026-03. A leave from 30
    // March to 2 April gives 2026-03 and 2026-04; when both days share a month, the second emplace
    // changes nothing. A month without a schedule is left out.
    const std::string ay = gun.substr(0, 7);
    if (const Cizelge* c = is.cizelgeler.bul(ay)) aylar.emplace(ay, c->atamalar);
  }
  return aylar;
}

// Who the refill wrote on the leave's days in place of the person: the names, in the staff
// list's order ("Elif Kaya ve Mehmet Demir").
QString yerineYazilanlar(const Isletme& sonra, const Izin& izin,
                         const std::map<std::string, std::vector<Atama>>& once) {
  // A set, because one person may take over several of the leave's days but should be named once.
  std::set<std::string> kimler;
  for (const auto& [ay, onceki] : once) {
    const Cizelge* c = sonra.cizelgeler.bul(ay);
    if (!c) continue;
    for (const Atama& a : c->atamalar) {
      if (a.v.empty() || a.p == izin.personel || a.g < izin.baslangic || a.g > izin.bitis) continue;
      // An assignment counts as new when no equal one stood in the month before the save. People
      // who already worked on these days are therefore not named for the work they had.
      if (std::find(onceki.begin(), onceki.end(), a) == onceki.end()) kimler.insert(a.p);
    }
  }
  // The set is ordered by id, so the names are collected by walking the staff list, which gives
  // the order shown there and skips ids no longer in it.
  std::vector<std::string> adlar;
  for (const Personel& p : sonra.personel)
    if (kimler.contains(p.id)) adlar.push_back(p.ad);
  return adlar.empty() ? QString() : q(adListesi(adlar));
}

}  // namespace

// Saves a new or edited leave and reports it. Answers false, with no notice, when the change
// wasn't applied. With eski its id goes along, so the state knows which leave is being replaced.
bool izniKaydet(QWidget* baglam, IsletmeDurumu& durum, const Izin& izin,
                const std::optional<Izin>& eski) {
  const Personel* kisi = durum.isletme().kisi(izin.personel);
  // Has to be taken before the save below: afterwards the state holds the refilled schedule, and
  // the comparison would find nobody new. The name is copied here too, so the pointer isn't needed
  // once the staff data may have changed.
  const auto onceki = izinAylari(durum.isletme(), izin);
  const QString ad = kisi ? q(kisi->ad) : QString();
  const Tarih bugun = durum.bugun();
  // The function passed in asks the user about the assignments concerned, given the state as it
  // would be afterwards. It refers to local variables, so it may only be called during this call.
  const KuralliDegisiklikSonucu sonuc = durum.izniKaydet(
      izin, eski ? std::optional<std::string>(eski->id) : std::nullopt,
      [&](const std::vector<Atama>& gorevler, const Isletme& sonrasi) {
        return bilesenHizmetleri().uydurmaSor(baglam, gorevler, sonrasi, ad, bugun);
      });
  if (!sonuc.uygulandi) return false;
  QString mesaj = ad + QStringLiteral(": ") + turKucuk(izin.tur) + QLatin1Char(' ') +
                  (eski ? QStringLiteral("güncellendi") : QStringLiteral("eklendi")) +
                  QStringLiteral(" (") + izinTarihleri(izin) + QStringLiteral(").");
  mesaj += uydurmaEki(sonuc.uydurma, sonuc.uymayan);
  // A report or leave in the middle of a planned month: the notice says who takes the place.
  if (sonuc.uydurma && sonuc.uydurma->eklenen > 0)
    if (const QString adlar = yerineYazilanlar(durum.isletme(), izin, onceki); !adlar.isEmpty())
      mesaj += QStringLiteral(" Yerine yazılan: ") + adlar + QLatin1Char('.');
  degisiklikBildir(baglam, durum, mesaj);
  return true;
}

// Unlike the leave window, Kaydet stays enabled here: a click runs hata and either shows the
// reason or accepts. An existing request takes precedence over kisi and gun, and an unreadable
// stored date falls back to today.
IstekPenceresi::IstekPenceresi(QWidget* baglam, const Isletme& isletme, const Tarih& bugun,
                               std::optional<Istek> istek, std::optional<std::string> kisi,
                               std::optional<Tarih> gun)
    : Pencere(baglam, istek ? QStringLiteral("İsteği düzenle") : QStringLiteral("İstek ekle"), 480),
      isletme_(isletme),
      bugun_(bugun) {
  id_ = istek ? istek->id : kimlikUret();
  kisi_ = istek ? std::optional(istek->personel) : kisi;
  gun_ = istek ? tarihCoz(istek->tarih).value_or(bugun) : gun.value_or(bugun);
  auto* d = icerikDuzeni();
  d->setSpacing(12);

  auto* secici = kisiSecici(isletme, bugun, kisi_,
                            [this](std::optional<std::string> k) { kisiAyarla(std::move(k)); });
  d->addWidget(secici);

  // A label above each field, tied to it for the keyboard and screen readers.
  auto alanEkle = [d](const QString& baslik, QWidget* alan) {
    QLabel* etiket = yaziEtiketi(baslik, "ikinci", 13, 500);
    etiket->setBuddy(alan);
    d->addWidget(etiket);
    d->addWidget(alan);
  };
  gunDugmesi_ = dugme(QString(), DugmeTuru::cizgili, nullptr, QStringLiteral("takvim"));
  gunDugmesi_->setObjectName(QStringLiteral("istekGunu"));
  // The lower limit follows gun_ at each click. If today is 14 March 2026 and the request is for 2
  // March, the calendar runs from 2 March 2026 to 31 December 2027; once the day is moved to 20
  // March, it starts at 14 March.
  connect(gunDugmesi_, &QPushButton::clicked, this, [this] {
    // From today (or the request's own earlier day) to the end of next year.
    const Tarih ilk = std::min(bugun_, gun_);
    if (auto t = ekranHizmetleri().tarihSec(this, gun_, ilk, Tarih{bugun_.yil + 1, 12, 31},
                                            QStringLiteral("İstenen gün")))
      gunAyarla(*t);
  });
  alanEkle(QStringLiteral("Gün"), gunDugmesi_);

  tur_ = new QComboBox;
  tur_->setObjectName(QStringLiteral("istekTuru"));
  tur_->addItem(QStringLiteral("İzin: o gün çalışmak istemiyor"), int(IstekTuru::izin));
  tur_->addItem(QStringLiteral("Vardiya: o gün belli bir vardiyada çalışmak istiyor"),
                int(IstekTuru::vardiya));
  tur_->setCurrentIndex(tur_->findData(int(istek ? istek->tur : IstekTuru::izin)));
  alanEkle(QStringLiteral("Ne istiyor"), tur_);

  vardiya_ = new QComboBox;
  vardiya_->setObjectName(QStringLiteral("istekVardiyasi"));
  // The first entry carries an empty id, which hata reads as "no shift chosen".
  vardiya_->addItem(QStringLiteral("Vardiya seçin"), QString());
  for (const Vardiya& v : isletme.vardiyalar) vardiya_->addItem(q(v.ad), q(v.id));
  // findData answers -1 for a shift that no longer exists, and max turns that into the first
  // entry. Such a request can't be saved again until another shift is chosen.
  if (istek && istek->tur == IstekTuru::vardiya)
    vardiya_->setCurrentIndex(std::max(0, vardiya_->findData(q(istek->vardiya))));
  alanEkle(QStringLiteral("Vardiya"), vardiya_);

  nokta_ = new QComboBox;
  nokta_->setObjectName(QStringLiteral("istekNoktasi"));
  // An empty id is a valid answer here, meaning no particular post. A stored post that has since
  // been removed also lands on this entry, and saving a shift request then stores it without a
  // post.
  nokta_->addItem(QStringLiteral("Fark etmez"), QString());
  for (const Nokta& n : isletme.noktalar) nokta_->addItem(q(n.ad), q(n.id));
  if (istek) nokta_->setCurrentIndex(std::max(0, nokta_->findData(q(istek->nokta))));
  alanEkle(QStringLiteral("Nokta (isteğe bağlı)"), nokta_);

  not_ = new QLineEdit(istek ? q(istek->not_) : QString());
  not_->setObjectName(QStringLiteral("istekNotu"));
  metinMenusuKur(not_);
  alanEkle(QStringLiteral("Not (isteğe bağlı)"), not_);

  hata_ = yaziEtiketi(QString(), "hata", 13, 500, true);
  hata_->setObjectName(QStringLiteral("istekHatasi"));
  hata_->hide();
  d->addWidget(hata_);

  // Connected only after the fields have their starting values. guncelle uses vardiya_, nokta_ and
  // hata_, so a signal from the setCurrentIndex calls above would have reached it before those
  // widgets existed.
  connect(tur_, &QComboBox::currentIndexChanged, this, [this] { guncelle(); });
  connect(vardiya_, &QComboBox::currentIndexChanged, this, [this] { hata_->hide(); });

  odakVer(secici, kisi_.has_value(), tur_);

  dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  // The window stays open while there is a reason not to save, so what was entered isn't lost.
  kaydet_ = dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::dolu, [this] {
    const QString neden = hata();
    hata_->setText(neden);
    hata_->setVisible(!neden.isEmpty());
    if (neden.isEmpty()) accept();
  });
  guncelle();
}

void IstekPenceresi::kisiAyarla(std::optional<std::string> kisi) {
  kisi_ = std::move(kisi);
  guncelle();
}

void IstekPenceresi::gunAyarla(const Tarih& t) {
  gun_ = t;
  guncelle();
}

// Also hides the last error, since any change may have settled it; the next click on Kaydet checks
// again. The disabled boxes keep their selection, so switching the kind back and forth loses
// nothing.
void IstekPenceresi::guncelle() {
  gunDugmesi_->setText(q(tarihGoster(gun_)));
  // The shift and the post only matter to a shift request.
  const bool vardiyaIstegi = tur_->currentData().toInt() == int(IstekTuru::vardiya);
  vardiya_->setEnabled(vardiyaIstegi);
  nokta_->setEnabled(vardiyaIstegi);
  hata_->hide();
}

// Answers the first reason against saving, or an empty text when the request can be saved. The
// person is checked first because the later checks read *kisi_.
QString IstekPenceresi::hata() const {
  if (!kisi_) return QStringLiteral("Kaydetmek için isteyen kişiyi seçin.");
  if (tur_->currentData().toInt() == int(IstekTuru::vardiya) &&
      vardiya_->currentData().toString().isEmpty())
    return QStringLiteral("Vardiya isteği için istenen vardiyayı seçin.");
  const std::string tarih = tarihYaz(gun_);
  // Nobody is scheduled before starting or after leaving, so such a request could never be met.
  if (const Personel* p = isletme_.kisi(*kisi_); p && !p->calisir(tarih))
    return QStringLiteral("Bu kişi bu gün işletmede çalışmıyor; çalıştığı bir gün seçin.");
  // One person can have one request per day. The request being edited is skipped by id, so it can
  // be saved again on its own day.
  for (const Istek& i : isletme_.istekler)
    if (i.personel == *kisi_ && i.tarih == tarih && i.id != id_)
      return QStringLiteral(
          "Bu kişinin bu gün için zaten bir isteği var; listede o isteği düzenleyin.");
  return {};
}

QString IstekPenceresi::gosterilenHata() const {
  return hata_->isHidden() ? QString() : hata_->text();
}

// Checks again rather than relying on the button, so a result always passes hata. An empty reason
// also guarantees a person, which makes reading *kisi_ valid.
std::optional<Istek> IstekPenceresi::sonuc() const {
  if (!hata().isEmpty()) return std::nullopt;
  Istek i;
  i.id = id_;
  i.personel = *kisi_;
  i.tarih = tarihYaz(gun_);
  i.tur = static_cast<IstekTuru>(tur_->currentData().toInt());
  // The boxes may still hold a shift and a post chosen before the kind was switched to leave; in
  // that case both fields of the record stay empty.
  if (i.tur == IstekTuru::vardiya) {
    i.vardiya = vardiya_->currentData().toString().toStdString();
    i.nokta = nokta_->currentData().toString().toStdString();
  }
  i.not_ = kirp(not_->text().toStdString());
  return i;
}

std::optional<Istek> varsayilanIstekPenceresi(QWidget* baglam, const Isletme& isletme,
                                              const Tarih& bugun,
                                              const std::optional<Istek>& istek) {
  IstekPenceresi p(baglam, isletme, bugun, istek, std::nullopt, std::nullopt);
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  return p.sonuc();
}

IzinlerSayfasi::IzinlerSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn)
    : QWidget(ebeveyn), durum_(durum) {
  setObjectName(QStringLiteral("izinlerSayfasi"));
  const SayfaIskeleti iskelet = sayfaIskeletiKur(this);
  ekleDugmesi_ =
      dugme(QStringLiteral("İzin ekle"), DugmeTuru::dolu, nullptr, QStringLiteral("arti"));
  connect(ekleDugmesi_, &QPushButton::clicked, this, [this] { ekle(); });
  iskelet.ust->addWidget(new SayfaBasligi(
      QStringLiteral("İzinler"),
      QStringLiteral("Yıllık izin, rapor ve diğer izinler. "
                     "İzinli kişi o günlerde vardiyaya yazılmaz; düzenlemek için izne tıklayın."),
      {ekleDugmesi_}));
  govde_ = iskelet.sutun;
  auto* arama = new AramaKutusu(QStringLiteral("Kişi adı ya da izin türüyle ara"),
                                [this](const QString& m) { aramaAyarla(m); });
  arama->setObjectName(QStringLiteral("izinArama"));
  aramaKutusu_ = arama;
  govde_->addWidget(aramaKutusu_);
  // The rows get a container of their own that yenile can empty. The search box and the add button
  // stay outside it, so typing isn't interrupted when each new search text rebuilds the list.
  liste_ = new QWidget;
  listeDuzeni_ = new QVBoxLayout(liste_);
  listeDuzeni_->setContentsMargins(0, 0, 0, 0);
  listeDuzeni_->setSpacing(12);
  govde_->addWidget(liste_);
  // A change announced by the state rebuilds the list through this connection, so the methods that
  // add, edit and delete don't call yenile themselves.
  connect(&durum_, &IsletmeDurumu::degisti, this, &IzinlerSayfasi::yenile);
  yenile();
}

void IzinlerSayfasi::aramaAyarla(const QString& metin) {
  arama_ = metin;
  yenile();
}

// Lifts the limit of 20 past leaves. The flag isn't cleared by yenile, so the full list stays
// through later changes and searches.
void IzinlerSayfasi::tumGecmisiGoster() {
  tumGecmis_ = true;
  yenile();
}

void IzinlerSayfasi::yenile() {
  // Everything is built anew from the state on each call, so the old rows must go first or they
  // would be listed twice.
  duzeniBosalt(listeDuzeni_);
  const Isletme& is = durum_.isletme();
  const std::string bugun = tarihYaz(durumBugunu(durum_));
  const bool calisanVar = !is.calisanPersonel(bugun).empty();
  ekleDugmesi_->setEnabled(calisanVar);
  // The box appears from nine leaves on, counted before filtering and without the requests. It
  // also stays while a search is active; otherwise a deletion that leaves eight would hide the box
  // and keep filtering by its text.
  aramaKutusu_->setVisible(is.izinler.size() >= 9 || !arama_.isEmpty());
  if (is.izinler.empty()) {
    std::vector<QPushButton*> eylem;
    if (calisanVar) {
      auto* b =
          dugme(QStringLiteral("İzin ekle"), DugmeTuru::dolu, nullptr, QStringLiteral("arti"));
      connect(b, &QPushButton::clicked, this, [this] { ekle(); });
      eylem.push_back(b);
    }
    listeDuzeni_->addWidget(
        new BosDurum(QStringLiteral("gunes"), QStringLiteral("Kayıtlı izin yok"),
                     calisanVar ? QStringLiteral("Yıllık izinleri ve raporları buraya girin.")
                                : QStringLiteral("İzin eklemek için önce personel ekleyin."),
                     eylem));
    // The requests don't depend on there being leaves, so they are listed before this early return
    // as well.
    istekleriListele();
    return;
  }
  const std::string anahtar = aramaAnahtari(arama_.toStdString());
  // Matches against name, registry number, kind and note together, all turned into the same key
  // form as the search text. A leave of a deleted person can still be found by its kind or note.
  auto uyar = [&](const Izin& i) {
    if (anahtar.empty()) return true;
    const Personel* p = is.kisi(i.personel);
    const std::string metin = (p ? p->ad + " " + p->sicil : std::string(" ")) + " " +
                              std::string(etiket(i.tur)) + " " + i.not_;
    return icerirMi(aramaAnahtari(metin), anahtar);
  };
  // These point into the state's own list, so they hold only while this method runs; the click
  // handlers get a copied id instead.
  std::vector<const Izin*> suren, gecmis;
  int gecmisToplam = 0;
  for (const Izin& i : is.izinler) {
    if (!uyar(i)) continue;
    // The last day still belongs to the leave: one that ends today is listed as current and moves
    // to the past ones tomorrow.
    if (i.bitis >= bugun)
      suren.push_back(&i);
    else
      gecmis.push_back(&i), ++gecmisToplam;
  }
  // Current and future leaves run from the earliest start, past ones from the latest. Leaves with
  // the same first day keep their stored order.
  std::stable_sort(suren.begin(), suren.end(),
                   [](auto* a, auto* b) { return a->baslangic < b->baslangic; });
  std::stable_sort(gecmis.begin(), gecmis.end(),
                   [](auto* a, auto* b) { return a->baslangic > b->baslangic; });
  // Cut only after sorting, so the 20 with the latest start remain. With 34 past leaves the list
  // shows 20 and the button says 34, from the count taken before the cut. A search always shows
  // all its matches.
  const bool kisalt = !tumGecmis_ && arama_.isEmpty() && gecmis.size() > 20;
  if (kisalt) gecmis.resize(20);

  auto satirlar = [&](const QString& baslik, const std::vector<const Izin*>& liste) {
    QVBoxLayout* kd = kartEkle(listeDuzeni_, baslik);
    for (const Izin* i : liste) {
      QString alt = turEtiketi(i->tur) + QStringLiteral(" · ") + izinTarihleri(*i);
      if (!i->not_.empty()) alt += QStringLiteral(" · ") + q(i->not_);
      // Captured by value in the handlers, because a later change to the state may move or remove
      // the leave that i points to.
      const std::string id = i->id;
      satirEkle(
          kd,
          {"izinSatiri", "izinId", "izinKisi", "izniSil",
           i->tur == IzinTuru::rapor ? QStringLiteral("arti") : QStringLiteral("gunes"),
           kisiAdi(is, i->personel), alt, QStringLiteral("İzni düzenle"),
           QStringLiteral("İzni sil")},
          id, [this, id] { duzenle(id); }, [this, id] { sil(id); });
    }
  };
  if (!suren.empty()) satirlar(QStringLiteral("Süren ve gelecek izinler"), suren);
  if (!gecmis.empty()) satirlar(QStringLiteral("Geçmiş izinler"), gecmis);
  if (kisalt) {
    auto* b = dugme(QStringLiteral("Bütün geçmiş izinleri göster (%1)").arg(gecmisToplam),
                    DugmeTuru::metin);
    b->setObjectName(QStringLiteral("tumGecmis"));
    connect(b, &QPushButton::clicked, this, [this] { tumGecmisiGoster(); });
    listeDuzeni_->addWidget(b, 0, Qt::AlignLeft);
  }
  // There is at least one leave at this point and an empty search lets all of them through, so
  // both lists can be empty only because of the search.
  if (suren.empty() && gecmis.empty())
    listeDuzeni_->addWidget(yaziEtiketi(QStringLiteral("Aramaya uyan izin yok."), "ikinci", 14));
  istekleriListele();
}

// Staff requests beside the leaves: today's and later ones by date, each opened for editing by a
// click and removable. Requests are also made from the schedule's cell menu or pasted as a list.
void IzinlerSayfasi::istekleriListele() {
  const Isletme& is = durum_.isletme();
  const std::string bugun = tarihYaz(durumBugunu(durum_));
  const std::string anahtar = aramaAnahtari(arama_.toStdString());
  std::vector<const Istek*> liste;
  for (const Istek& i : is.istekler) {
    // Past requests are left out, unlike past leaves; one for today is still listed.
    if (i.tarih < bugun) continue;
    if (!anahtar.empty()) {
      const Personel* p = is.kisi(i.personel);
      const std::string metin =
          (p ? p->ad + " " + p->sicil : std::string(" ")) + " " + istekYazisi(is, i) + " " + i.not_;
      if (!icerirMi(aramaAnahtari(metin), anahtar)) continue;
    }
    liste.push_back(&i);
  }
  // Without staff nothing can be added, but requests left from deleted people still get their
  // heading and rows, so they can be removed.
  if (!is.personel.empty() || !liste.empty())
    listeDuzeni_->addWidget(baslikEtiketi(QStringLiteral("Personel istekleri"), 16));
  if (!is.personel.empty()) {
    auto* eylemler = new QHBoxLayout;
    eylemler->setSpacing(8);
    auto* ekle =
        dugme(QStringLiteral("İstek ekle"), DugmeTuru::cizgili, nullptr, QStringLiteral("arti"));
    ekle->setObjectName(QStringLiteral("istekEkle"));
    ekle->setEnabled(!is.calisanPersonel(bugun).empty());
    connect(ekle, &QPushButton::clicked, this, [this] { istekEkle(); });
    eylemler->addWidget(ekle);
    auto* yapistir = dugme(QStringLiteral("İstek listesi yapıştır…"), DugmeTuru::metin);
    yapistir->setObjectName(QStringLiteral("istekListesi"));
    // A cancelled window or an empty list leaves the state untouched. Otherwise all pasted
    // requests go in with a single degistir call, so they form one change rather than one for each
    // request.
    connect(yapistir, &QPushButton::clicked, this, [this] {
      const auto liste = ekranHizmetleri().istekListesiPenceresi(this, durum_.isletme());
      if (!liste || liste->istekler.empty()) return;
      durum_.degistir([&](Isletme& x) {
        x.istekler.insert(x.istekler.end(), liste->istekler.begin(), liste->istekler.end());
      });
    });
    eylemler->addWidget(yapistir);
    eylemler->addStretch();
    listeDuzeni_->addLayout(eylemler);
  }
  // Returns before the card is made, so no empty card stands under the buttons.
  if (liste.empty()) return;
  std::stable_sort(liste.begin(), liste.end(),
                   [](auto* a, auto* b) { return a->tarih < b->tarih; });
  QVBoxLayout* kd = kartEkle(listeDuzeni_, QString());
  for (const Istek* i : liste) {
    QString alt = istekOzeti(is, *i);
    if (!i->not_.empty()) alt += QStringLiteral(" · ") + q(i->not_);
    const std::string id = i->id;
    satirEkle(
        kd,
        {"istekSatiri", "istekId", "istekKisi", "istegiSil", QStringLiteral("bilgi"),
         kisiAdi(is, i->personel), alt, QStringLiteral("İsteği düzenle"),
         QStringLiteral("İsteği sil")},
        id, [this, id] { istegiDuzenle(id); }, [this, id] { istegiSil(id); });
  }
}

void IzinlerSayfasi::istekEkle() {
  const auto istek =
      ekranHizmetleri().istekPenceresi(this, durum_.isletme(), durumBugunu(durum_), std::nullopt);
  if (istek) istegiKaydet(*istek, true);
}

// The request is looked up when the click comes, not when the row is drawn, so the window opens
// with its present content. If it is gone, nothing happens.
void IzinlerSayfasi::istegiDuzenle(const std::string& id) {
  const auto& l = durum_.isletme().istekler;
  const auto it = std::find_if(l.begin(), l.end(), [&](const Istek& i) { return i.id == id; });
  if (it == l.end()) return;
  const auto istek =
      ekranHizmetleri().istekPenceresi(this, durum_.isletme(), durumBugunu(durum_), *it);
  if (istek) istegiKaydet(*istek, false);
}

// Replaces the request with the same id, or appends it when there is none, as for a new one. The
// yeni flag only chooses the wording of the notice.
void IzinlerSayfasi::istegiKaydet(const Istek& istek, bool yeni) {
  bool bulundu = false;
  // A change that degistir turns down gets no notice, so the user is told only about what was
  // really saved.
  if (!durum_.degistir([&](Isletme& x) {
        for (Istek& i : x.istekler)
          if (i.id == istek.id) i = istek, bulundu = true;
        if (!bulundu) x.istekler.push_back(istek);
      }))
    return;
  degisiklikBildir(this, durum_,
                   yalinAd(durum_.isletme(), istek.personel) + QStringLiteral(": istek ") +
                       (yeni ? QStringLiteral("eklendi (") : QStringLiteral("güncellendi (")) +
                       istekOzeti(durum_.isletme(), istek) + QStringLiteral(")."));
}

void IzinlerSayfasi::istegiSil(const std::string& id) {
  const auto& l = durum_.isletme().istekler;
  const auto it = std::find_if(l.begin(), l.end(), [&](const Istek& i) { return i.id == id; });
  if (it == l.end()) return;
  // Copied before the erase, which invalidates the iterator; the notice still needs the person and
  // the date.
  const Istek istek = *it;
  if (!durum_.degistir([&](Isletme& x) {
        std::erase_if(x.istekler, [&](const Istek& r) { return r.id == id; });
      }))
    return;
  degisiklikBildir(this, durum_,
                   yalinAd(durum_.isletme(), istek.personel) + QStringLiteral(": istek silindi (") +
                       istekOzeti(durum_.isletme(), istek) + QStringLiteral(")."));
}

// No old leave is handed to izniKaydet, so it is saved as a new one. The notice and the question
// about the schedule come from there.
void IzinlerSayfasi::ekle() {
  const auto izin = ekranHizmetleri().izinPenceresi(this, durum_.isletme(), durumBugunu(durum_),
                                                    std::nullopt, std::nullopt, std::nullopt);
  if (izin) izniKaydet(this, durum_, *izin);
}

void IzinlerSayfasi::duzenle(const std::string& id) {
  const auto it = std::find_if(durum_.isletme().izinler.begin(), durum_.isletme().izinler.end(),
                               [&](const Izin& i) { return i.id == id; });
  if (it == durum_.isletme().izinler.end()) return;
  // A copy, because the window runs before the save and the list in the state may change
  // meanwhile. izniKaydet uses its id to replace the leave and its presence to word the notice.
  const Izin eski = *it;
  const auto izin = ekranHizmetleri().izinPenceresi(this, durum_.isletme(), durumBugunu(durum_),
                                                    eski, std::nullopt, std::nullopt);
  if (izin) izniKaydet(this, durum_, *izin, eski);
}

// Goes through degistir rather than izniKaydet, and the change removes only the leave: the
// assignments in the schedule stay as they are.
void IzinlerSayfasi::sil(const std::string& id) {
  const auto& l = durum_.isletme().izinler;
  const auto it = std::find_if(l.begin(), l.end(), [&](const Izin& i) { return i.id == id; });
  if (it == l.end()) return;
  // The leave and the person's name are both copied before the change, since the iterator and the
  // pointer must not be used after it.
  const Izin izin = *it;
  const Personel* p = durum_.isletme().kisi(izin.personel);
  const QString ad = p ? q(p->ad) : QString();
  if (!durum_.degistir([&](Isletme& is) {
        std::erase_if(is.izinler, [&](const Izin& i) { return i.id == id; });
      }))
    return;
  degisiklikBildir(this, durum_,
                   ad + QStringLiteral(": ") + turKucuk(izin.tur) + QStringLiteral(" silindi (") +
                       izinTarihleri(izin) + QStringLiteral(")."));
}

}  // namespace pilta
