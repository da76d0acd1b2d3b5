/*
 * Shows the leaves and staff requests of the open business as a list, and holds the dialogs
 * through which a leave is entered and saved. A row, button or search field calls a page method,
 * the method opens a leave window or calls durum_.degistir, and the degisti signal brings control
 * back to yenile, which builds the list again from the business. Edits therefore never touch the
 * rows themselves. The leave window keeps a first day and a number of days as its only date state
 * and works out the last day from them. Dates are stored as text and compared as text here, which
 * relies on tarihYaz writing a form that sorts by date.
 */
#include "ekranlar/izinler_sayfasi.h"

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

#include "bilesenler/bildirimler.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/duzenler.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/metin_menusu.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "ekranlar/liste_penceresi.h"
#include "ekranlar/uydur_penceresi.h"
#include "metin.h"
#include "tema.h"
#include "uydur.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

namespace pilta {

namespace {

// Goes through the running day number, so month and year ends need no care: 31 January plus 1 is 1
// February. A negative n steps back.
Tarih gunEkle(const Tarih& t, int n) { return gunTarihi(gunNo(t) + n); }

QString turEtiketi(IzinTuru t) { return q(etiket(t)); }
QString turKucuk(IzinTuru t) { return q(kucukHarf(etiket(t))); }

}  // namespace

// The picker lives on the stack and blocks in exec until a day is taken or the window is closed.
// The days that can be picked are bounded by ilk and son, which the callers work out from their
// own limits.
std::optional<Tarih> varsayilanTarihSec(QWidget* baglam, const Tarih& secili, const Tarih& ilk,
                                        const Tarih& son, const QString& yardim) {
  Pencere p(baglam, yardim, 360);
  p.setObjectName(QStringLiteral("tarihPenceresi"));
  auto* takvim = new Takvim(secili, ilk, son);
  takvim->setMinimumHeight(280);
  p.icerikDuzeni()->addWidget(takvim);
  // A double click or Enter on a day closes the window as accepted, the same as pressing Seç.
  QObject::connect(takvim, &QCalendarWidget::activated, &p, &QDialog::accept);
  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  p.dugmeEkle(QStringLiteral("Seç"), DugmeTuru::dolu);
  // The keys go to the days at once: arrows move, Enter picks.
  takvim->setFocus(Qt::OtherFocusReason);
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  // The calendar is a child of p, which still exists here, so the day can be read after the window
  // has closed.
  return takvim->secili();
}

// Turns the stored dates into the text used by the list rows, the overlap box and the notices, so
// that a leave reads the same in each of them.
QString izinTarihleri(const Izin& izin) {
  const auto b = tarihCoz(izin.baslangic), s = tarihCoz(izin.bitis);
  // A date that cannot be read is shown as it is stored, without a number of days, instead of
  // dropping the leave from the text.
  if (!b || !s) return q(izin.baslangic) + QStringLiteral(" - ") + q(izin.bitis);
  const QString n = QString::number(izin.gunSayisi()) + QStringLiteral(" gün");
  if (*b == *s) return q(tarihGoster(*b)) + QStringLiteral(" · ") + n;
  // The first date carries its year only when the two years differ: 30 December 2025 to 2 January
  // 2026 names both years, while a leave within 2026 names the year once, at the end.
  return q(tarihGoster(*b, b->yil != s->yil)) + QStringLiteral(" - ") + q(tarihGoster(*s)) +
         QStringLiteral(" · ") + n;
}

// With an existing leave the fields start from it, and kisi and ilkGun are ignored; without one
// they preset a new leave. Only a reference to the business is kept, so the caller's Isletme must
// outlive the window.
IzinPenceresi::IzinPenceresi(QWidget* baglam, const Isletme& isletme, const Tarih& bugun,
                             std::optional<Izin> izin, std::optional<std::string> kisi,
                             std::optional<Tarih> ilkGun)
    : Pencere(baglam, izin ? QStringLiteral("İzni düzenle") : QStringLiteral("İzin ekle"), 480),
      isletme_(isletme) {
  // An existing leave keeps its id. The overlap check uses the id to skip the leave being edited,
  // and sonuc hands it back with the result.
  id_ = izin ? izin->id : kimlikUret();
  kisi_ = izin ? std::optional(izin->personel) : kisi;
  // An existing leave whose first day cannot be read starts at today.
  bas_ = izin ? tarihCoz(izin->baslangic).value_or(bugun) : ilkGun.value_or(bugun);
  // Brings the length into the range that gunAyarla and the number field also keep, 1 to 400 days.
  // A stored leave of 450 days would open as 400.
  gun_ = izin ? std::clamp(izin->gunSayisi(), 1, 400) : 1;
  auto* d = icerikDuzeni();
  d->setSpacing(12);

  std::vector<Personel> secenekler;
  for (const Personel* p : isletme.calisanPersonel(tarihYaz(bugun))) secenekler.push_back(*p);
  // The person of an existing or preset leave may not be among those working today, for example
  // after leaving the job. They are added to the choices so that the field can still show them.
  if (kisi_ && std::none_of(secenekler.begin(), secenekler.end(),
                            [&](const Personel& p) { return p.id == *kisi_; }))
    if (const Personel* p = isletme.kisi(*kisi_)) secenekler.push_back(*p);
  auto* secici = new KisiSecici(
      secenekler, kisi_, [this](std::optional<std::string> k) { kisiAyarla(k); },
      QStringLiteral("Kişi"));
  secici->setObjectName(QStringLiteral("kisiSecici"));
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
  for (IzinTuru t : tumIzinTurleri) tur_->addItem(turEtiketi(t), int(t));
  // The kind is found by the value stored with each item, not by its position, so the order of
  // tumIzinTurleri can change without selecting the wrong one.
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
  connect(ilkDugme_, &QPushButton::clicked, this, [this] {
    // The range moves with the current first day: from a day in 2026 it runs from 1 January 2024
    // to 31 December 2028.
    if (auto t = tarihSec(this, bas_, Tarih{bas_.yil - 2, 1, 1}, Tarih{bas_.yil + 2, 12, 31},
                          QStringLiteral("İznin ilk günü")))
      ilkGunuAyarla(*t);
  });
  sonDugme_ = dugme(QString(), DugmeTuru::cizgili, nullptr, QStringLiteral("takvim"));
  sonDugme_->setObjectName(QStringLiteral("sonGun"));
  connect(sonDugme_, &QPushButton::clicked, this, [this] {
    if (auto t =
            tarihSec(this, sonGun(), bas_, gunEkle(bas_, 399), QStringLiteral("İznin son günü")))
      sonGunuAyarla(*t);
  });
  sutun(QStringLiteral("İlk gün"), ilkDugme_);
  sutun(QStringLiteral("Son gün"), sonDugme_);
  d->addLayout(gunler);

  d->addWidget(yaziEtiketi(QStringLiteral("Kaç gün"), "ikinci", 13, 500));
  auto* gs = new QHBoxLayout;
  // The field reports its changes to gunAyarla, which writes back only when its own value differs.
  gunAyari_ = new SayiAyari(
      gun_, [this](int g) { gunAyarla(g); }, 1, 400, QStringLiteral("Gün sayısı"));
  gs->addWidget(gunAyari_);
  gunYazisi_ = yaziEtiketi(QString(), "ikinci", 13);
  gs->addWidget(gunYazisi_, 1);
  d->addLayout(gs);

  cakisma_ = new UyariKutusu(QString(), QStringLiteral("bilgi"));
  d->addWidget(cakisma_);

  QLabel* notEtiketi = yaziEtiketi(QStringLiteral("Not (isteğe bağlı)"), "ikinci", 13, 500);
  d->addWidget(notEtiketi);
  not_ = new QLineEdit(izin ? q(izin->not_) : QString());
  notEtiketi->setBuddy(not_);
  metinMenusuKur(not_);
  d->addWidget(not_);

  // The window opens ready for typing: in the person field, or in the type when the person is
  // already chosen (opened from the grid or for an existing leave).
  if (kisi_)
    tur_->setFocus(Qt::OtherFocusReason);
  else
    secici->alan()->setFocus(Qt::OtherFocusReason);

  dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  // Accepts only with a person chosen. The button is also disabled until then, so this holds even
  // if the click arrives some other way.
  kaydet_ = dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::dolu, [this] {
    if (kisi_) accept();
  });
  // Comes last because guncelle writes to the day buttons, the labels, the overlap box and
  // kaydet_, which must exist by now.
  guncelle();
}

// The first day counts as a day of leave, hence the minus one: 3 March with 3 days ends on 5
// March, and with 1 day it ends where it starts.
Tarih IzinPenceresi::sonGun() const { return gunEkle(bas_, gun_ - 1); }

// Leaves gun_ alone, so the last day moves along: 3 to 5 March moved to start on 10 March becomes
// 10 to 12 March.
void IzinPenceresi::ilkGunuAyarla(const Tarih& t) {
  bas_ = t;
  guncelle();
}

// Stores the new last day as a length, so gunAraligi has to count both ends for sonGun to give t
// back: 3 to 5 March is 3 days. A result below 1 becomes a single day.
void IzinPenceresi::sonGunuAyarla(const Tarih& t) {
  gunAyarla(std::clamp(gunAraligi(bas_, t), 1, 400));
}

// The one place where the length changes after construction, reached from the number field and
// from sonGunuAyarla, so the limits hold for both.
void IzinPenceresi::gunAyarla(int gun) {
  gun_ = std::clamp(gun, 1, 400);
  // Writing only a differing value keeps the field and this method from setting each other in
  // turn.
  if (gunAyari_->deger() != gun_) gunAyari_->degerAyarla(gun_);
  guncelle();
}

void IzinPenceresi::kisiAyarla(std::optional<std::string> kisi) {
  kisi_ = std::move(kisi);
  guncelle();
}

QString IzinPenceresi::gunYazisi() const { return gunYazisi_->text(); }

QString IzinPenceresi::cakismaMetni() const {
  // isHidden tells whether the box was hidden on purpose, so the text can also be read before the
  // window itself is on screen.
  return cakisma_->isHidden() ? QString() : cakisma_->metin();
}

// Brings the controls in line with bas_, gun_ and kisi_; the setters call it after each change. An
// overlap is only reported: Kaydet depends on the person alone.
void IzinPenceresi::guncelle() {
  ilkDugme_->setText(q(tarihGoster(bas_)));
  sonDugme_->setText(q(tarihGoster(sonGun())));
  gunYazisi_->setText(gun_ == 1 ? QStringLiteral("Tek gün") : QStringLiteral("%1 gün").arg(gun_));
  QStringList cakisanlar;
  if (kisi_) {
    const std::string ilk = tarihYaz(bas_), son = tarihYaz(sonGun());
    for (const Izin& i : isletme_.izinler)
      if (i.personel == *kisi_ && i.id != id_ && i.baslangic <= son && i.bitis >= ilk)
        cakisanlar << turKucuk(i.tur) + QStringLiteral(" (") + izinTarihleri(i) +
                          QStringLiteral(")");
  }
  if (cakisanlar.isEmpty()) {
    cakisma_->hide();
  } else {
    // The box gets its text at construction, so a changed warning needs a new box. Deleting the
    // old one also takes it out of the layout, so the count below no longer includes it.
    delete cakisma_;
    cakisma_ =
        new UyariKutusu(QStringLiteral("Bu kişinin bu günlerle çakışan başka bir izni var: ") +
                            cakisanlar.join(QStringLiteral(", ")) + QStringLiteral("."),
                        QStringLiteral("bilgi"));
    // The constructor adds the note label and the note field last, so two from the end puts the
    // box back in its place just above them. Adding another control below the note would shift
    // this.
    icerikDuzeni()->insertWidget(icerikDuzeni()->count() - 2, cakisma_);
  }
  kaydet_->setEnabled(kisi_.has_value());
  kisiNotu_->setVisible(!kisi_.has_value());
}

// Reads the fields as they stand, and gives nothing while no person is chosen. The last day is
// worked out anew from the first day and the length, so the two dates cannot contradict each
// other.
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

std::optional<Izin> varsayilanIzinPenceresi(QWidget* baglam, const Isletme& isletme,
                                            const Tarih& bugun, const std::optional<Izin>& izin,
                                            const std::optional<std::string>& kisi,
                                            const std::optional<Tarih>& ilkGun) {
  IzinPenceresi p(baglam, isletme, bugun, izin, kisi, ilkGun);
  // Any way of closing other than Kaydet gives no leave, even if fields were changed.
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  return p.sonuc();
}

bool izniKaydet(QWidget* baglam, IsletmeDurumu& durum, const Izin& izin,
                const std::optional<Izin>& eski) {
  const Personel* kisi = durum.isletme().kisi(izin.personel);
  const QString ad = kisi ? q(kisi->ad) : QString();
  const Tarih bugun = durum.bugun();
  // durum decides whether the question has to be asked and calls the lambda for it. With `eski`
  // given, its id names the leave to be replaced; without it the leave is added.
  const KuralliDegisiklikSonucu sonuc =
      durum.izniKaydet(izin, eski ? std::optional<std::string>(eski->id) : std::nullopt,
                       [&](const std::vector<Atama>& gorevler, const Isletme& sonrasi) {
                         return uydurmaSor(baglam, gorevler, sonrasi, ad, bugun);
                       });
  // A change that was not applied ends here without a notice, and the caller learns of it from the
  // answer.
  if (!sonuc.uygulandi) return false;
  QString mesaj = ad + QStringLiteral(": ") + turKucuk(izin.tur) + QLatin1Char(' ') +
                  (eski ? QStringLiteral("güncellendi") : QStringLiteral("eklendi")) +
                  QStringLiteral(" (") + izinTarihleri(izin) + QStringLiteral(").");
  // The notice joins what happened to the leave with uydurmaEki's account of how the shifts were
  // fitted.
  degisiklikBildir(baglam, durum, mesaj + uydurmaEki(sonuc.uydurma, sonuc.uymayan));
  return true;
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
  liste_ = new QWidget;
  listeDuzeni_ = new QVBoxLayout(liste_);
  listeDuzeni_->setContentsMargins(0, 0, 0, 0);
  listeDuzeni_->setSpacing(12);
  govde_->addWidget(liste_);
  // Any change to the business rebuilds the list, wherever it was made. That is why ekle, duzenle
  // and sil do not refresh it themselves.
  connect(&durum_, &IsletmeDurumu::degisti, this, &IzinlerSayfasi::yenile);
  yenile();
}

void IzinlerSayfasi::aramaAyarla(const QString& metin) {
  arama_ = metin;
  yenile();
}

// Stays on for as long as the page exists; nothing here turns the shortening back on.
void IzinlerSayfasi::tumGecmisiGoster() {
  tumGecmis_ = true;
  yenile();
}

// Empties the list and builds it again from the business, the search text and tumGecmis_. The
// requests follow the leaves on both ways out, so an early return has to call istekleriListele
// too.
void IzinlerSayfasi::yenile() {
  duzeniBosalt(listeDuzeni_);
  const Isletme& is = durum_.isletme();
  const std::string bugun = tarihYaz(durumBugunu(durum_));
  const bool calisanVar = !is.calisanPersonel(bugun).empty();
  ekleDugmesi_->setEnabled(calisanVar);
  // The search field appears from nine leaves on. It also stays while a search is typed, because
  // otherwise deleting down to eight leaves would hide the field together with the text that
  // filters the list.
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
    istekleriListele();
    return;
  }
  const std::string anahtar = aramaAnahtari(arama_.toStdString());
  // Looks in the name, the sicil, the kind and the note together. The searched text and the typed
  // one go through the same aramaAnahtari, so they are compared in one form. A leave whose person
  // no longer exists can still be found by kind or note.
  auto uyar = [&](const Izin& i) {
    if (anahtar.empty()) return true;
    const Personel* p = is.kisi(i.personel);
    const std::string metin = (p ? p->ad + " " + p->sicil : std::string(" ")) + " " +
                              std::string(etiket(i.tur)) + " " + i.not_;
    return icerirMi(aramaAnahtari(metin), anahtar);
  };
  // These pointers lead into the business's own list and are good only until the next change, so
  // nothing built below may keep them.
  std::vector<const Izin*> suren, gecmis;
  int gecmisToplam = 0;
  for (const Izin& i : is.izinler) {
    if (!uyar(i)) continue;
    // A leave that ends today still counts as current; it moves to the past ones tomorrow.
    if (i.bitis >= bugun)
      suren.push_back(&i);
    else
      gecmis.push_back(&i), ++gecmisToplam;
  }
  // Current leaves run from the earliest start, past ones from the latest, so both parts begin
  // with what is nearest to today. The stable sort keeps the stored order for equal start dates.
  std::stable_sort(suren.begin(), suren.end(),
                   [](auto* a, auto* b) { return a->baslangic < b->baslangic; });
  std::stable_sort(gecmis.begin(), gecmis.end(),
                   [](auto* a, auto* b) { return a->baslangic > b->baslangic; });
  // Past leaves are cut to the newest 20 unless a search is active or the whole history was asked
  // for. With 34 past leaves, 20 rows are shown and the button names 34, the count taken before
  // the cut.
  const bool kisalt = !tumGecmis_ && arama_.isEmpty() && gecmis.size() > 20;
  if (kisalt) gecmis.resize(20);

  // Builds one headed card of rows; it is used for the current and the past leaves alike.
  auto satirlar = [&](const QString& baslik, const std::vector<const Izin*>& liste) {
    listeDuzeni_->addWidget(baslikEtiketi(baslik, 16));
    auto* kart = new QFrame;
    zeminRengi(kart, "kart");
    auto* kd = new QVBoxLayout(kart);
    kd->setContentsMargins(16, 4, 16, 4);
    kd->setSpacing(0);
    bool ilk = true;
    for (const Izin* i : liste) {
      if (!ilk) kd->addWidget(ayirici());
      ilk = false;
      // The id is copied because the click handlers live on after this call, when the pointer i
      // may no longer be good.
      const std::string id = i->id;
      auto* satir = new TiklanirSatir([this, id] { duzenle(id); });  // a leave row edits on click
      satir->setObjectName(QStringLiteral("izinSatiri"));
      satir->setProperty("izinId", q(id));
      auto* sd = new QHBoxLayout(satir);
      sd->setContentsMargins(0, 12, 0, 12);
      sd->setSpacing(12);
      sd->addWidget(
          simgeEtiketi(i->tur == IzinTuru::rapor ? QStringLiteral("arti") : QStringLiteral("gunes"),
                       &Renkler::ana, 22));
      auto* yazilar = new QVBoxLayout;
      yazilar->setSpacing(2);
      const Personel* p = is.kisi(i->personel);
      // The sicil is added in brackets only when there is one. A leave whose person is gone keeps
      // its row, so that it can still be edited or deleted.
      QString ad = p ? q(p->ad) + (p->sicil.empty()
                                       ? QString()
                                       : QStringLiteral(" (") + q(p->sicil) + QStringLiteral(")"))
                     : QStringLiteral("Silinmiş kişi");
      auto* adEt = yaziEtiketi(ad, "yazi", 14, 600);
      adEt->setObjectName(QStringLiteral("izinKisi"));
      yazilar->addWidget(adEt);
      QString alt = turEtiketi(i->tur) + QStringLiteral(" · ") + izinTarihleri(*i);
      if (!i->not_.empty()) alt += QStringLiteral(" · ") + q(i->not_);
      yazilar->addWidget(yaziEtiketi(alt, "ikinci", 13, 400, true));
      sd->addLayout(yazilar, 1);
      auto* d = simgeDugmesi(QStringLiteral("kalem"), QStringLiteral("İzni düzenle"), satir);
      connect(d, &QToolButton::clicked, this, [this, id] { duzenle(id); });
      sd->addWidget(d);
      auto* s = simgeDugmesi(QStringLiteral("kapat"), QStringLiteral("İzni sil"), satir);
      s->setObjectName(QStringLiteral("izniSil"));
      connect(s, &QToolButton::clicked, this, [this, id] { sil(id); });
      sd->addWidget(s);
      kd->addWidget(satir);
    }
    listeDuzeni_->addWidget(kart);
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
  // Leaves do exist at this point, so two empty parts can only mean that the search matched
  // nothing.
  if (suren.empty() && gecmis.empty())
    listeDuzeni_->addWidget(yaziEtiketi(QStringLiteral("Aramaya uyan izin yok."), "ikinci", 14));
  istekleriListele();
}

// Staff requests beside the leaves: today's and later ones by date, each removable. Requests are
// made from the schedule's cell menu or pasted as a list.
void IzinlerSayfasi::istekleriListele() {
  // Appends below whatever yenile has just put into listeDuzeni_, so it must run after the list
  // was emptied and filled; on its own it would add the requests a second time.
  const Isletme& is = durum_.isletme();
  const std::string bugun = tarihYaz(durumBugunu(durum_));
  std::vector<const Istek*> liste;
  for (const Istek& i : is.istekler)
    if (i.tarih >= bugun) liste.push_back(&i);
  // Pasting a list is offered only when there are people on the staff, but regardless of whether
  // any request is waiting.
  if (!is.personel.empty()) {
    auto* yapistir = dugme(QStringLiteral("İstek listesi yapıştır…"), DugmeTuru::metin);
    yapistir->setObjectName(QStringLiteral("istekListesi"));
    connect(yapistir, &QPushButton::clicked, this, [this] {
      const auto liste = istekListesiPenceresi(this, durum_.isletme());
      if (!liste || liste->istekler.empty()) return;
      // The pasted requests go in with a single degistir call, so they make one change together
      // and the page is rebuilt once for them.
      durum_.degistir([&](Isletme& x) {
        x.istekler.insert(x.istekler.end(), liste->istekler.begin(), liste->istekler.end());
      });
    });
    listeDuzeni_->addWidget(yapistir, 0, Qt::AlignLeft);
  }
  // Without a request for today or later there is no heading and no card, only the paste button
  // above.
  if (liste.empty()) return;
  std::stable_sort(liste.begin(), liste.end(),
                   [](auto* a, auto* b) { return a->tarih < b->tarih; });
  listeDuzeni_->addWidget(baslikEtiketi(QStringLiteral("Personel istekleri"), 16));
  auto* kart = new QFrame;
  zeminRengi(kart, "kart");
  auto* kd = new QVBoxLayout(kart);
  kd->setContentsMargins(16, 4, 16, 4);
  kd->setSpacing(0);
  bool ilk = true;
  for (const Istek* i : liste) {
    if (!ilk) kd->addWidget(ayirici());
    ilk = false;
    auto* satir = new QWidget;
    satir->setObjectName(QStringLiteral("istekSatiri"));
    satir->setProperty("istekId", q(i->id));
    auto* sd = new QHBoxLayout(satir);
    sd->setContentsMargins(0, 12, 0, 12);
    sd->setSpacing(12);
    sd->addWidget(simgeEtiketi(QStringLiteral("bilgi"), &Renkler::ana, 22));
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    const Personel* p = is.kisi(i->personel);
    yazilar->addWidget(
        yaziEtiketi(p ? q(p->ad) : QStringLiteral("Silinmiş kişi"), "yazi", 14, 600));
    const auto t = tarihCoz(i->tarih);
    // Months count from 1 and the names from 0, so March, month 3, takes the name at index 2. A
    // date that cannot be read is shown as stored.
    QString alt = q(istekYazisi(is, *i)) + QStringLiteral(" · ") +
                  (t ? QString::number(t->gun) + QLatin1Char(' ') +
                           q(ayAdlari[static_cast<std::size_t>(t->ay - 1)]) + QLatin1Char(' ') +
                           QString::number(t->yil)
                     : q(i->tarih));
    if (!i->not_.empty()) alt += QStringLiteral(" · ") + q(i->not_);
    yazilar->addWidget(yaziEtiketi(alt, "ikinci", 13, 400, true));
    sd->addLayout(yazilar, 1);
    const std::string id = i->id;
    auto* s = simgeDugmesi(QStringLiteral("kapat"), QStringLiteral("İsteği sil"), satir);
    s->setObjectName(QStringLiteral("istegiSil"));
    // Finds the request again by its copied id when clicked, since the list may have changed since
    // the row was built.
    connect(s, &QToolButton::clicked, this, [this, id] {
      durum_.degistir([&](Isletme& x) {
        std::erase_if(x.istekler, [&](const Istek& r) { return r.id == id; });
      });
    });
    sd->addWidget(s);
    kd->addWidget(satir);
  }
  listeDuzeni_->addWidget(kart);
}

void IzinlerSayfasi::ekle() {
  // Nothing is preset here: the window opens without a leave, a person or a first day, and starts
  // at today.
  const auto izin = izinPenceresi(this, durum_.isletme(), durumBugunu(durum_), std::nullopt,
                                  std::nullopt, std::nullopt);
  if (izin) izniKaydet(this, durum_, *izin);
}

void IzinlerSayfasi::duzenle(const std::string& id) {
  const auto it = std::find_if(durum_.isletme().izinler.begin(), durum_.isletme().izinler.end(),
                               [&](const Izin& i) { return i.id == id; });
  // The leave may be gone by the time this is called; an unknown id does nothing.
  if (it == durum_.isletme().izinler.end()) return;
  // A copy, because the iterator points into the list that the save changes, while `eski` is still
  // needed for the notice after that.
  const Izin eski = *it;
  const auto izin =
      izinPenceresi(this, durum_.isletme(), durumBugunu(durum_), eski, std::nullopt, std::nullopt);
  if (izin) izniKaydet(this, durum_, *izin, eski);
}

void IzinlerSayfasi::sil(const std::string& id) {
  const auto& l = durum_.isletme().izinler;
  const auto it = std::find_if(l.begin(), l.end(), [&](const Izin& i) { return i.id == id; });
  if (it == l.end()) return;
  // Copied before the removal: the notice below needs the kind, the dates and the person once the
  // leave has left the list.
  const Izin izin = *it;
  const Personel* p = durum_.isletme().kisi(izin.personel);
  const QString ad = p ? q(p->ad) : QString();
  // The notice is given only when degistir reports that the change was made.
  if (!durum_.degistir([&](Isletme& is) {
        std::erase_if(is.izinler, [&](const Izin& i) { return i.id == id; });
      }))
    return;
  degisiklikBildir(this, durum_,
                   ad + QStringLiteral(": ") + turKucuk(izin.tur) + QStringLiteral(" silindi (") +
                       izinTarihleri(izin) + QStringLiteral(")."));
}

}  // namespace pilta
