/*
 * Builds a dialog that asks why someone misses an assignment, for how many days and who steps in,
 * then records the answer. The constructor lays out the widgets and ranks the candidates; clicks
 * and setters write tur_, gunSayisi_ and yerine_, and guncelle() brings the dependent widgets in
 * line with them. secim() packs that state into a YerineSecimi, or nothing while no reason is
 * chosen. yerineKimPenceresi() runs the dialog, copies the answer out, and hands it to
 * yerineKaydet(), which changes the data first and words the notice from the result.
 */
#include "bilesenler/yerine_penceresi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bos_yer_penceresi.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/vardiya_kutusu.h"
#include "bilesenler/yerlesim.h"
#include "is_kurallari.h"
#include "metin.h"
#include "tema.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"
#include "zaman.h"

namespace pilta {

namespace {

// Months count from 1 while the name table counts from 0, so month 3 reads element 2. A month of 0
// must not reach this.
QString ayAdi(const Tarih& t) {
  return QString::fromUtf8(ayAdlari[static_cast<std::size_t>(t.ay - 1)]);
}

// The order in which the reason chips stand in the window, left to right.
constexpr IzinTuru nedenSirasi[] = {IzinTuru::rapor, IzinTuru::mazeret, IzinTuru::yillik,
                                    IzinTuru::gelmedi};

}  // namespace

// Static, so that yerineBildirimi() can use the same wording without a window. A kind without its
// own chip falls back to the general etiket() text.
QString YerinePenceresi::nedenAdi(IzinTuru tur) {
  switch (tur) {
    case IzinTuru::rapor:
      return QStringLiteral("Rapor");
    case IzinTuru::mazeret:
      return QStringLiteral("Mazeret izni");
    case IzinTuru::yillik:
      return QStringLiteral("Yıllık izin");
    case IzinTuru::gelmedi:
      return QStringLiteral("Habersiz gelmedi");
    default:
      return QString::fromUtf8(etiket(tur).data(), static_cast<qsizetype>(etiket(tur).size()));
  }
}

// The window keeps a reference to `isletme`, which must therefore outlive it, but its own copy of
// the assignment.
YerinePenceresi::YerinePenceresi(QWidget* baglam, const Isletme& isletme, const Atama& gorev)
    : Pencere(baglam, QStringLiteral("Yerine kim?"), 560), isletme_(isletme), gorev_(gorev) {
  setObjectName(QStringLiteral("yerine-penceresi"));
  auto* d = icerikDuzeni();
  const Personel* P = isletme.kisi(gorev.p);
  const Vardiya* V = isletme.vardiya(gorev.v);
  const Nokta* N = isletme.nokta(gorev.n);
  const Tarih t = tarihCoz(gorev.g).value_or(Tarih{});

  // Who is absent from what.
  auto* kutu = new QWidget(icerik());
  zeminRengi(kutu, "soluk");
  auto* k = new QHBoxLayout(kutu);
  k->setContentsMargins(14, 12, 14, 12);
  k->setSpacing(12);
  if (V) k->addWidget(vardiyaKutusu(*V, 38));
  auto* km = new QVBoxLayout;
  km->setSpacing(2);
  km->addWidget(
      yaziEtiketi((P ? q(P->ad) : QString()) + QStringLiteral(" gelmiyor"), "yazi", 15, 700));
  QString alt = QString::number(t.gun) + QLatin1Char(' ') + ayAdi(t) + QLatin1Char(' ') +
                QString::fromUtf8(gunAdlari[static_cast<std::size_t>(t.haftaGunu())]);
  if (V) alt += QStringLiteral(" · ") + q(V->ad) + QLatin1Char(' ') + q(V->saatYazisi());
  // The post is named only when the business has at least two; with a single one it would tell
  // nothing.
  if (isletme.noktalar.size() >= 2 && N) alt += QStringLiteral(" · ") + q(N->ad);
  km->addWidget(yaziEtiketi(alt, "ikinci", 13));
  k->addLayout(km, 1);
  d->addWidget(kutu);

  // Why.
  auto* nedenBasligi = new QHBoxLayout;
  nedenBasligi->setSpacing(10);
  nedenBasligi->addWidget(yaziEtiketi(QStringLiteral("Neden?"), "yazi", 14, 700));
  nedenNotu_ =
      yaziEtiketi(QStringLiteral("Önce nedeni seçin; puantaja bu yazılır."), "silik", 12.5);
  {
    // The hint stands beside the title and goes once a reason is chosen; it keeps its place,
    // so nothing under the pointer moves as a chip is clicked.
    QSizePolicy sp = nedenNotu_->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    nedenNotu_->setSizePolicy(sp);
  }
  nedenBasligi->addWidget(nedenNotu_, 1, Qt::AlignVCenter);
  d->addLayout(nedenBasligi);
  auto* cipler = new QHBoxLayout;
  cipler->setSpacing(8);
  nedenler_ = new QButtonGroup(this);
  nedenler_->setExclusive(true);
  for (IzinTuru tur : nedenSirasi) {
    auto* c = new QToolButton(icerik());
    c->setText(nedenAdi(tur));
    c->setCheckable(true);
    c->setProperty("tur", QStringLiteral("cip"));
    c->setCursor(Qt::PointingHandCursor);
    c->setObjectName(QStringLiteral("neden-") +
                     QString::fromUtf8(ad(tur).data(), static_cast<qsizetype>(ad(tur).size())));
    // The button id is the number of the IzinTuru, so the click handler can cast it straight back
    // and nedenSec() can find the chip by the same number.
    nedenler_->addButton(c, static_cast<int>(tur));
    cipler->addWidget(c);
  }
  cipler->addStretch(1);
  d->addLayout(cipler);
  // idClicked comes from clicks and not from setChecked(), so nedenSec() may check the chip itself
  // without being called again.
  connect(nedenler_, &QButtonGroup::idClicked, this,
          [this](int id) { nedenSec(static_cast<IzinTuru>(id)); });

  // How many days.
  d->addWidget(yaziEtiketi(QStringLiteral("Kaç gün?"), "yazi", 14, 700));
  auto* gunler = new QHBoxLayout;
  gunler->setSpacing(12);
  // The limits 1 and 60 are the same as the clamp in gunSayisiAyarla(); change them together.
  gunAyari_ = new SayiAyari(
      1, [this](int g) { gunSayisiAyarla(g); }, 1, 60, QStringLiteral("Gün sayısı"));
  gunAyari_->setObjectName(QStringLiteral("yerine-gun"));
  gunler->addWidget(gunAyari_);
  gunYazisi_ = yaziEtiketi({}, "ikinci", 13.5);
  gunYazisi_->setObjectName(QStringLiteral("yerine-gun-yazisi"));
  gunler->addWidget(gunYazisi_, 1);
  d->addLayout(gunler);

  // Who takes the place.
  d->addWidget(yaziEtiketi(QStringLiteral("Yerine kim yazılsın?"), "yazi", 14, 700));
  d->addWidget(yaziEtiketi(QStringLiteral("O gün boşta olan, ") + q(kanun::adayKurallari()) +
                               QStringLiteral(". Bu ay daha az çalışmış olan önce."),
                           "silik", 12.5, 400, true));
  // The result is kept in the member because `uygun` below holds pointers into it; adaylar_ must
  // not be changed while those are in use. The ruled-out candidates are copied instead, to be
  // passed on as a list of their own.
  adaylar_ = yerineKimler(isletme, gorev.g, gorev.n, gorev.v, std::string_view(gorev.p));
  std::vector<const Aday*> uygun;
  std::vector<Aday> engelli;
  for (const Aday& a : adaylar_) {
    if (a.engeller.empty())
      uygun.push_back(&a);
    else
      engelli.push_back(a);
  }
  // The first candidate without an obstacle is the preset answer, so the order given by
  // yerineKimler() decides it. With no such candidate yerine_ stays empty.
  if (!uygun.empty()) yerine_ = uygun.front()->personel.id;

  const CerceveliListe listeKutusu = cerceveliListe(290, QMargins(12, 10, 12, 10), 10, icerik());
  QWidget* liste = listeKutusu.liste;
  QVBoxLayout* l = listeKutusu.satirlar;
  // An explicit group is needed: each radio button sits in a row widget of its own, and Qt makes
  // radio buttons exclude each other by themselves only among children of one parent.
  secenekler_ = new QButtonGroup(this);
  auto radyoSatiri = [&](const QString& anahtar, QWidget* icerikSag) {
    auto* r = new QRadioButton;
    r->setObjectName(anahtar);
    auto* satir = new TiklanirSatir([r] { r->click(); });  // the whole row picks its radio button
    auto* s = new QHBoxLayout(satir);
    s->setContentsMargins(0, 0, 0, 0);
    s->setSpacing(10);
    s->addWidget(r, 0, Qt::AlignTop);
    s->addWidget(icerikSag, 1);
    secenekler_->addButton(r);
    l->addWidget(satir);
    return r;
  };
  for (std::size_t i = 0; i < uygun.size(); ++i) {
    const Aday& a = *uygun[i];
    auto* r = radyoSatiri(QStringLiteral("aday-") + q(a.personel.id), adaySatiri(a, i == 0, true));
    r->setAccessibleName(q(a.personel.ad));
    r->setAccessibleDescription(adayAciklamasi(a, i == 0, true));
    // The id is copied into the handler, which runs long after this loop and its local names are
    // gone.
    const std::string id = a.personel.id;
    // Changing the choice fires toggled on two buttons, the one switched on and the one switched
    // off. Only the first may write yerine_, or the outgoing button could overwrite the new
    // choice.
    connect(r, &QRadioButton::toggled, this, [this, id](bool secili) {
      if (secili) yerine_ = id;
    });
    if (i == 0) r->setChecked(true);
  }
  if (uygun.empty())
    l->addWidget(yaziEtiketi(QStringLiteral("Bu göreve kurallara uygun kimse yok."), "hata", 13.5,
                             600, true));
  {
    // This row is present even when candidates exist; choosing it clears yerine_, which secim()
    // passes on as "nobody". It is checked at the start only when nobody is eligible.
    auto* bos = radyoSatiri(QStringLiteral("aday-bos"),
                            yaziEtiketi(QStringLiteral("Şimdilik boş kalsın"), "yazi", 14, 500));
    bos->setAccessibleName(QStringLiteral("Şimdilik boş kalsın"));
    connect(bos, &QRadioButton::toggled, this, [this](bool secili) {
      if (secili) yerine_.reset();
    });
    if (uygun.empty()) bos->setChecked(true);
  }
  if (!engelli.empty()) {
    l->addWidget(ayirici());
    auto* ac = dugme(
        QStringLiteral("Uygun olmayanlar (") + QString::number(engelli.size()) + QLatin1Char(')'),
        DugmeTuru::metin, nullptr, QStringLiteral("yukariAsagi"));
    ac->setObjectName(QStringLiteral("uygun-olmayanlar"));
    auto* engelListesi = uygunOlmayanlar(engelli);
    engelListesi->hide();
    // The list of ruled-out candidates starts hidden and each click flips it. Being the context
    // object of the connection, the list also ends the connection when it is destroyed.
    connect(ac, &QPushButton::clicked, engelListesi,
            [engelListesi] { engelListesi->setVisible(!engelListesi->isVisible()); });
    l->addWidget(ac, 0, Qt::AlignLeft);
    l->addWidget(engelListesi);
  }
  d->addWidget(listeKutusu.alan);
  // The radio marks in the palette's colours (the style's own are nearly invisible on the dark
  // palette): accent when chosen, faint otherwise.
  QPointer<QWidget> lp(liste);
  // The repaint callback holds a QPointer, so it does nothing once the list has been deleted.
  paletleBoya(liste, [lp] {
    if (!lp) return;
    const Renkler& r = palet();
    // A 14 pixel mark with a 2 pixel border on both sides is 18 pixels across, so a radius of 9
    // makes it a circle. The gradient draws the dot: accent colour up to 0.55 of the radius,
    // surface colour from 0.62.
    lp->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 14px; height: 14px; "
                                     "border-radius: 9px; border: 2px solid %1;"
                                     " background: %2; }"
                                     "QRadioButton::indicator:hover { border-color: %3; }"
                                     "QRadioButton::indicator:checked { border: 2px solid %3; "
                                     "background: qradialgradient(cx:0.5,"
                                     " cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 %3, stop:0.55 "
                                     "%3, stop:0.62 %2, stop:1 %2); }"
                                     "QRadioButton:focus { outline: none; }")
                          .arg(renk(r.silikYazi).name(), renk(r.yuzey).name(), renk(r.ana).name()));
  });

  // Refilling the later days.
  doldurAlani_ = new QWidget(icerik());
  auto* da = new QVBoxLayout(doldurAlani_);
  da->setContentsMargins(0, 0, 0, 0);
  da->setSpacing(2);
  doldur_ = new QCheckBox(QStringLiteral("Sonraki günlerde boşalan yerleri program doldursun"));
  doldur_->setObjectName(QStringLiteral("yerine-doldur"));
  doldur_->setChecked(true);
  da->addWidget(doldur_);
  da->addWidget(yaziEtiketi(QStringLiteral("Başka kimsenin görevi değişmez."), "silik", 12.5));
  d->addWidget(doldurAlani_);

  dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  // The reason is tested here as well as through the disabled button, so the window cannot close
  // accepted through this handler without one.
  kaydet_ = dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::dolu, [this] {
    if (tur_) accept();
  });
  kaydet_->setObjectName(QStringLiteral("yerine-kaydet"));
  guncelle();
}

// Serves both a chip click and a call from code. For a kind that has no chip, button() returns
// null and the reason is still stored.
void YerinePenceresi::nedenSec(IzinTuru tur) {
  tur_ = tur;
  if (auto* b = nedenler_->button(static_cast<int>(tur))) b->setChecked(true);
  guncelle();
}

// Out-of-range values are pulled in: 0 becomes 1 and 90 becomes 60. The number field is set only
// when it differs, since this is also its own change handler.
void YerinePenceresi::gunSayisiAyarla(int gun) {
  gunSayisi_ = std::clamp(gun, 1, 60);
  if (gunAyari_->deger() != gunSayisi_) gunAyari_->degerAyarla(gunSayisi_);
  guncelle();
}

// Finds the row by the object name given in the constructor and clicks it, so the choice takes the
// same path as a user's. An id that is not among the eligible candidates matches nothing and
// leaves the choice as it was.
void YerinePenceresi::yerineSec(const std::optional<std::string>& kisi) {
  const QString ad = kisi ? QStringLiteral("aday-") + q(*kisi) : QStringLiteral("aday-bos");
  for (auto* b : secenekler_->buttons())
    if (b->objectName() == ad) b->click();
}

QString YerinePenceresi::gunYazisi() const {
  if (gunSayisi_ == 1) return QStringLiteral("Yalnızca bu gün");
  const auto ilk = tarihCoz(gorev_.g);
  if (!ilk) return {};
  // The first day counts too, hence the minus 1: three days from 30 March end on 1 April. Going
  // through the day number carries the range over month and year ends.
  const Tarih son = gunTarihi(gunNo(*ilk) + gunSayisi_ - 1);
  return QString::number(ilk->gun) + QLatin1Char(' ') + ayAdi(*ilk) + QStringLiteral(" - ") +
         QString::number(son.gun) + QLatin1Char(' ') + ayAdi(son) + QLatin1Char(' ') +
         QString::number(son.yil);
}

// Called after each change of the reason or the day count, and once at the end of the constructor.
// The refill box is hidden for a single day, as there are no later days to fill.
void YerinePenceresi::guncelle() {
  nedenNotu_->setVisible(!tur_);
  gunYazisi_->setText(gunYazisi());
  doldurAlani_->setVisible(gunSayisi_ > 1);
  kaydet_->setEnabled(tur_.has_value());
}

// The refill box is read as it stands even while hidden; yerineKaydet() ignores it for a single
// day.
std::optional<YerineSecimi> YerinePenceresi::secim() const {
  if (!tur_) return std::nullopt;
  YerineSecimi s;
  s.tur = *tur_;
  s.gunSayisi = gunSayisi_;
  s.yerine = yerine_;
  s.doldur = doldur_->isChecked();
  return s;
}

// A two-day report with a replacement and three refilled places gives the name, ": rapor
// kaydedildi (2 gün).", then the replacement's sentence, then the refill sentence. The day count
// is left out for one day, the refill sentence when nothing was refilled.
QString yerineBildirimi(const Isletme& isletme, const Atama& gorev, const YerineSecimi& secim,
                        int doldurulan) {
  const Personel* P = isletme.kisi(gorev.p);
  QString s = (P ? q(P->ad) : QString()) + QStringLiteral(": ") +
              q(kucukHarf(YerinePenceresi::nedenAdi(secim.tur).toStdString())) +
              QStringLiteral(" kaydedildi");
  if (secim.gunSayisi >= 2)
    s += QStringLiteral(" (") + QString::number(secim.gunSayisi) + QStringLiteral(" gün)");
  s += QLatin1Char('.');
  // No choice and an id that isletme.kisi() does not find both end in the "left empty" sentence.
  const Personel* Y = secim.yerine ? isletme.kisi(*secim.yerine) : nullptr;
  if (Y)
    s += QStringLiteral(" Yerine ") + q(Y->ad) + QStringLiteral(" yazıldı.");
  else
    s += QStringLiteral(" Yeri boş kaldı.");
  if (doldurulan > 0)
    s += QStringLiteral(" Sonraki günlerde ") + QString::number(doldurulan) +
         QStringLiteral(" yer dolduruldu.");
  return s;
}

int yerineKaydet(QWidget* baglam, IsletmeDurumu& durum, const Atama& gorev,
                 const YerineSecimi& secim) {
  int doldurulan = 0;
  durum.degistir([&](Isletme& is) {
    // Refilling needs both the ticked box and more than one day.
    doldurulan = gelmediKaydet(is, secim.doldur && secim.gunSayisi > 1, gorev, secim.gunSayisi,
                               secim.tur, secim.yerine)
                     .doldurulan;
  });
  // The notice comes after the change because it needs the refill count written inside the lambda.
  degisiklikBildir(baglam, durum, yerineBildirimi(durum.isletme(), gorev, secim, doldurulan));
  return doldurulan;
}

bool yerineKimPenceresi(QWidget* baglam, IsletmeDurumu& durum, const Atama& gorev) {
  std::optional<YerineSecimi> secim;
  {
    // The inner block destroys the window before the data changes, because the window refers to
    // that data. Only the copied answer leaves the block.
    YerinePenceresi p(baglam, durum.isletme(), gorev);
    if (p.exec() != QDialog::Accepted) return false;
    secim = p.secim();
  }
  if (!secim) return false;
  try {
    yerineKaydet(baglam, durum, gorev, *secim);
  } catch (const std::exception& e) {
    // The window is closed by now, so a failed save is reported on `baglam`, and the caller gets
    // false just as after a cancel.
    bilgiVer(baglam, QStringLiteral("Kaydedilemedi: ") + QString::fromStdString(hataYazisi(e)));
    return false;
  }
  return true;
}

}  // namespace pilta
