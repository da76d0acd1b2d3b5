/*
 * Builds the page of the start section: a welcome page with introductory cards while no business
 * is open, otherwise an overview of the open one. baslangicSayfasi makes that choice and wraps the
 * result in a scroll area; ozet then stacks a heading, a backup reminder when one is due, the
 * staffing estimate and the cards. The code refreshes no figures in place: changed data shows when
 * the page is built again, as the reminder asks for through sayfayiKur. Buttons and card callbacks
 * lead back into AnaEkran's own methods through a guarded pointer that is tested when they run.
 */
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
#include "bilesenler/dugmeler.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/kisi_tahmini.h"
#include "bilesenler/marka.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/vardiya_kutusu.h"
#include "bilesenler/yerine_penceresi.h"
#include "bilesenler/yerlesim.h"
#include "denetim.h"
#include "duzenler.h"
#include "ekranlar/ana/ana_ekran.h"
#include "ekranlar/ana/ana_ekran_parcalari.h"
#include "ekranlar/ana/guncelleme_seridi.h"
#include "ekranlar/ana/yardim_penceresi.h"
#include "ekranlar/ciktilar/ciktilar_sayfasi.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/isletme/kurallar_sayfasi.h"
#include "ekranlar/isletme/noktalar_sayfasi.h"
#include "ekranlar/isletme/vardiyalar_sayfasi.h"
#include "ekranlar/kurulum/kurulum_sihirbazi.h"
#include "ekranlar/personel/personel_sayfasi.h"
#include "ekranlar/yedekler/yedekler_penceresi.h"
#include "kapasite.h"
#include "metin.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

namespace pilta {

using namespace ana_ekran;

namespace {

// A label holding one link: Tab and Shift+Tab leave it, as they leave a button (a label with links
// otherwise keeps Shift+Tab going round its own links).
class TekBagliEtiket : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  // The qualified call skips QLabel's own override, which would move between links inside the
  // text, and goes straight to the plain widget's focus step.
  bool focusNextPrevChild(bool sonraki) override { return QWidget::focusNextPrevChild(sonraki); }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The welcome page and the overview

QWidget* AnaEkran::baslangicSayfasi() {
  // This test is what allows ozet to dereference acik() without checking it. The object name below
  // is chosen by the same condition, so the name and the content agree.
  QWidget* icerik = durum_.acik() ? ozet() : karsilama();
  auto* alan = kaydirilir(icerik, nullptr);
  alan->setObjectName(QStringLiteral("sayfaKaydirma"));
  // Created without a parent, so the caller has to place or own the returned page. The scroll area
  // gets its parent when the layout of this widget takes it in.
  auto* sayfa = new QWidget;
  sayfa->setObjectName(durum_.acik() ? QStringLiteral("ozet") : QStringLiteral("karsilama"));
  auto* d = new QVBoxLayout(sayfa);
  d->setContentsMargins(0, 0, 0, 0);
  d->addWidget(alan);
  return sayfa;
}

// Returns a widget without a parent; baslangicSayfasi hands it to the scroll area. Nothing here
// reads a business, which is why it can be built while none is open.
QWidget* AnaEkran::karsilama() {
  auto* sayfa = new QWidget;
  auto* d = new QVBoxLayout(sayfa);
  d->setContentsMargins(36, 32, 36, 32);
  d->setSpacing(12);
  auto* baslik = baslikEtiketi(QStringLiteral("Hoş geldiniz"), 32, "yazi", sayfa);
  d->addWidget(baslik);
  auto* giris =
      yaziEtiketi(QStringLiteral("Pilta vardiyaları kurallara uygun ve adil biçimde dağıtır. "
                                 "Başlamak için işletmenizi kurun: dört kısa soru, birkaç dakika."),
                  "ikinci", 15, 400, true, sayfa);
  giris->setMaximumWidth(720);
  d->addWidget(giris);
  d->addSpacing(12);

  auto* kartlar = new QWidget(sayfa);
  auto* akis = new AkisDuzeni(kartlar, 16, 16);
  // Becomes null when the screen is destroyed. The handlers hold this pointer instead of a bare
  // this and test it before calling anything.
  QPointer<AnaEkran> ben(this);

  // How it works.
  QVBoxLayout* g = nullptr;
  // kart returns the card and stores the layout for its content in g. The same g is reused for the
  // next two cards, so everything meant for one card must be added before the next kart call
  // redirects it. The empty second argument is where the overview's cards pass their navigation
  // callback.
  auto* k1 = kart(QStringLiteral("Nasıl çalışır?"), {}, kartlar, &g, QStringLiteral("kart-nasil"));
  const char* adimlar[] = {"İşletmenizi ve vardiya düzeninizi seçin",
                           "Noktaları ve her vardiyada kaç kişi gerektiğini girin",
                           "Personel listesini yapıştırın"};
  // The bound has to match the number of entries in adimlar; adding a step means changing both.
  // The disk shows i + 1, so the steps read 1, 2, 3.
  for (int i = 0; i < 3; ++i) {
    auto* satir = new QHBoxLayout;
    satir->setSpacing(10);
    auto* disk = new QLabel(QString::number(i + 1), k1);
    // The fixed 24 by 24 size goes with the 12px corner radius in the style below: half the side
    // gives a full circle. Changing one without the other loses the round shape.
    disk->setFixedSize(24, 24);
    disk->setAlignment(Qt::AlignCenter);
    disk->setFont(govdeYazisi(12.5, 700));
    QPointer<QLabel> pd(disk);
    // The colours are looked up inside the function, not captured, so a run uses the palette in
    // force at that moment. pd covers a run that comes after the label is gone.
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
  auto* yukle = new TekBagliEtiket(k1);
  yukle->setObjectName(QStringLiteral("dosyadanYukle"));
  yukle->setWordWrap(true);
  yukle->setTextFormat(Qt::RichText);
  yukle->setFont(govdeYazisi(14, 600));
  yukle->setCursor(Qt::PointingHandCursor);
  // The keyboard flag lets the link take focus and be followed without a mouse. Since the label is
  // not told to open links externally, following one emits linkActivated, which is handled below.
  yukle->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  QPointer<QLabel> py(yukle);
  // The link's colour is part of the HTML, so applying a palette means setting the whole text
  // again. The href only makes the text a link: the handler ignores its value, as there is just
  // one link to follow.
  paletleBoya(yukle, [py] {
    if (py) {
      py->setText(
          QStringLiteral(
              "<a href=\"yukle\" style=\"color:%1; text-decoration:none;\">Başka bilgisayardan mı geliyorsunuz? Dosyadan yükleyin</a>")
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
  // bas and son are minutes from midnight: 480 is 08:00, 960 is 16:00 and 1440 is the end of the
  // day. son must be larger than bas, because the length is their difference; the evening row
  // gives 1440 - 960 = 480 minutes, or eight hours.
  struct Ornek {
    const char* ad;
    const char* kisa;
    int bas, son;
  };
  const Ornek ornekler[] = {
      {"Sabah", "S", 480, 960}, {"Akşam", "A", 960, 1440}, {"Gece", "G", 0, 480}};
  for (const Ornek& o : ornekler) {
    Vardiya v;
    v.ad = o.ad;
    v.kisa = o.kisa;
    v.baslangic = o.bas;
    v.sure = o.son - o.bas;
    g->addWidget(
        efsaneSatiri(vardiyaKutusu(v, 34),
                     QString::fromUtf8(o.ad) + QLatin1Char(' ') + saatAraligi(o.bas, o.son), k2));
  }
  // The weekly day off and a leave use the same box kind and differ by the letter: blank for the
  // day off, İ for leave.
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
  // The hours in the warning are computed from these two shifts. The evening one ends at 960 + 480
  // = 1440, midnight, and the morning one starts at 480 the next day, so the rest is 480 minutes
  // and 480 / 60 gives 8. The evening shift goes first in the call because it is the earlier of
  // the two. The limit of 11 is fixed text, so changed times must still leave less than that for
  // the sentence to hold.
  Vardiya aksam, sabah;
  aksam.baslangic = 960;
  aksam.sure = 480;
  sabah.baslangic = 480;
  sabah.sure = 480;
  const int dinlenme = aradakiDinlenme(aksam, sabah) / 60;
  g->addWidget(new UyariKutusu(
      QStringLiteral(
          "Ayşe Yılmaz akşam vardiyasından sonra 11 saat dinlenmeden ertesi sabaha yazılmış (") +
          QString::number(dinlenme) + QStringLiteral(" saat)."),
      QStringLiteral("uyari"), k3));
  g->addStretch(1);
  akis->addWidget(k3);

  d->addWidget(kartlar);
  d->addStretch(1);
  return sayfa;
}

// Needs an open business; baslangicSayfasi checks for one before calling. Returns a widget without
// a parent, as karsilama does.
QWidget* AnaEkran::ozet() {
  IsletmeDurumu& durum = *durum_.acik();
  const Isletme& i = durum.isletme();
  // Today is read once and passed on as a date or as text, so the estimate and the cards that
  // receive it agree even if midnight passes during the build.
  const Tarih bugun = bugunTarihi();
  const std::string bugunYazisi = tarihYaz(bugun);

  auto* sayfa = new QWidget;
  auto* d = new QVBoxLayout(sayfa);
  d->setContentsMargins(36, 28, 36, 32);
  d->setSpacing(14);

  ozetBasligiKur(d, sayfa, i);
  // Backup reminder.
  if (!durum_.geciciMi(i.id)) {
    // A month counts as distributed once one of its assignments has a non-empty v. A month that
    // merely exists, or holds nothing but blank assignments, does not bring up the reminder. One
    // such month is enough, so the search stops there.
    bool dagitilmisAy = false;
    for (const auto& [ay, c] : i.cizelgeler) {
      if (std::any_of(c.atamalar.begin(), c.atamalar.end(),
                      [](const Atama& a) { return !a.v.empty(); })) {
        dagitilmisAy = true;
        break;
      }
    }
    if (dagitilmisAy) {
      // The result is null when no reminder is due, and then nothing is added. Otherwise the box
      // has no parent yet and gets one from this layout.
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
  // The order of these calls is the order of the cards in the flow. bugunKarti takes no parent
  // argument; adding its card to the layout gives it one.
  akis->addWidget(bugunKarti(durum));

  akis->addWidget(cizelgeKarti(durum, bugun, kartlar));
  akis->addWidget(personelKarti(i, bugunYazisi, kartlar));
  akis->addWidget(vardiyalarKarti(i, kartlar));
  akis->addWidget(noktalarKarti(i, kartlar));

  d->addWidget(kartlar);
  d->addStretch(1);
  return sayfa;
}

// Adds its rows to the caller's layout d instead of returning a widget, so its place on the page
// is decided by when ozet calls it.
void AnaEkran::ozetBasligiKur(QVBoxLayout* d, QWidget* sayfa, const Isletme& i) {
  QPointer<AnaEkran> ben(this);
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
  // Looks up the open business at the click instead of capturing i, since by then there may be a
  // different one or none.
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
}

QWidget* AnaEkran::cizelgeKarti(IsletmeDurumu& durum, const Tarih& bugun, QWidget* kartlar) {
  const Isletme& i = durum.isletme();
  QPointer<AnaEkran> ben(this);
  QVBoxLayout* g = nullptr;
  auto* kc = kart(
      QStringLiteral("Çizelge"),
      [ben] {
        if (ben) ben->git(Bolum::cizelge);
      },
      kartlar, &g, QStringLiteral("kart-cizelge"));
  // This one value feeds the title, the distributed test and the check below, so the card speaks
  // of a single month throughout.
  const std::string ay = ozetAyi(durum, bugun);
  g->addWidget(baslikEtiketi(q(ayGoster(ay)), 26, "ana", kc));
  // Created empty and added before the branch so that the status line stands above whichever
  // button follows, under the same object name in both cases.
  auto* durumYazisi = yaziEtiketi(QString(), "ikinci", 14, 400, true, kc);
  durumYazisi->setObjectName(QStringLiteral("cizelgeDurumu"));
  g->addWidget(durumYazisi);
  // An undistributed month offers the button that goes through dagitmayaGit; a distributed one is
  // checked on the spot and gets a button that just opens the schedule section.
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
    // Information lines (unmet requests) are no problem of the month.
    const UyariSayilari sayilar = uyariSay(cizelgeDenetle(i, ay));
    // Serious findings take precedence and the two counts are never added together. With ciddi 0
    // and diger 3 the line reports 3 warnings; with ciddi 2 and diger 3 it reports 2 problems and
    // leaves the other 3 unmentioned.
    if (sayilar.ciddi == 0 && sayilar.diger == 0) {
      durumYazisi->setText(QStringLiteral("Dağıtıldı · kurallara uygun."));
    } else if (sayilar.ciddi == 0) {
      durumYazisi->setText(QStringLiteral("Dağıtıldı · ") + QString::number(sayilar.diger) +
                           QStringLiteral(" uyarı var."));
    } else {
      durumYazisi->setText(QStringLiteral("Dağıtıldı · ") + QString::number(sayilar.ciddi) +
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
  return kc;
}

QWidget* AnaEkran::personelKarti(const Isletme& i, const std::string& bugunYazisi,
                                 QWidget* kartlar) {
  QPointer<AnaEkran> ben(this);
  QVBoxLayout* g = nullptr;
  auto* kp = kart(
      QStringLiteral("Personel"),
      [ben] {
        if (ben) ben->git(Bolum::personel);
      },
      kartlar, &g, QStringLiteral("kart-personel"));
  // Both the headline number and the night count below come from this list, so they cover the same
  // people for the same day.
  const auto calisanlar = i.calisanPersonel(bugunYazisi);
  g->addWidget(
      baslikEtiketi(QString::number(calisanlar.size()) + QStringLiteral(" kişi"), 26, "ana", kp));
  QString personelYazisi;
  if (calisanlar.empty()) {
    personelYazisi = QStringLiteral("Henüz personel yok. Listeyi Excel'den yapıştırabilirsiniz.");
  } else {
    const auto gece = std::count_if(calisanlar.begin(), calisanlar.end(),
                                    [](const Personel* p) { return p->geceCalisamaz; });
    // Keeps leaves that end today or later, whether or not they have begun; one that ended
    // yesterday drops out. The comparison relies on both values being written in the same form,
    // with its order following the calendar. It counts leave entries, not people: two coming
    // leaves of one person add 2.
    const auto izin = std::count_if(i.izinler.begin(), i.izinler.end(),
                                    [&](const Izin& z) { return z.bitis >= bugunYazisi; });
    personelYazisi = QString::number(gece) + QStringLiteral(" kişi gece çalışamaz · ") +
                     QString::number(izin) + QStringLiteral(" süren ya da yaklaşan izin");
  }
  auto* py = yaziEtiketi(personelYazisi, "ikinci", 14, 400, true, kp);
  py->setObjectName(QStringLiteral("personelDurumu"));
  g->addWidget(py);
  g->addStretch(1);
  return kp;
}

QWidget* AnaEkran::vardiyalarKarti(const Isletme& i, QWidget* kartlar) {
  QPointer<AnaEkran> ben(this);
  QVBoxLayout* g = nullptr;
  auto* kv = kart(
      QStringLiteral("Vardiyalar"),
      [ben] {
        if (ben) ben->git(Bolum::vardiyalar);
      },
      kartlar, &g, QStringLiteral("kart-vardiyalar"));
  // The rows follow the order of the business's shift list. With an empty list the loop adds
  // nothing and the line after it explains the blank card.
  for (const Vardiya& v : i.vardiyalar) {
    g->addWidget(efsaneSatiri(vardiyaKutusu(v, 34),
                              q(v.ad) + QLatin1Char(' ') + saatAraligi(v.baslangic, v.bitis()),
                              kv));
  }
  if (i.vardiyalar.empty())
    g->addWidget(yaziEtiketi(QStringLiteral("Henüz vardiya yok."), "silik", 13.5, 400, true, kv));
  g->addStretch(1);
  return kv;
}

QWidget* AnaEkran::noktalarKarti(const Isletme& i, QWidget* kartlar) {
  QPointer<AnaEkran> ben(this);
  QVBoxLayout* g = nullptr;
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
    // The name and the need text are escaped because the label renders rich text; a name such as
    // A<B would otherwise be read as markup. They are captured as finished strings, so a later run
    // does not reach back into the business. The arg call applies to the colour fragment alone,
    // which leaves a %1 inside a name untouched.
    paletleBoya(metin, [mp, ad = q(n.ad).toHtmlEscaped(),
                        ihtiyac = q(n.ihtiyacYazisi(i.vardiyalar)).toHtmlEscaped()] {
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
  return kn;
}

QWidget* AnaEkran::yedekHatirlatmasi(IsletmeDurumu& durum) {
  const Isletme& i = durum.isletme();
  const ZamanDamgasi simdiZamani = durum_.suan();
  // Null means no reminder now, and the caller must test for it. The time comes from the state's
  // clock, the same source the Sonra button uses when it postpones.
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
              "Bilgileriniz yalnızca bu bilgisayarda. "
              "Bilgisayar bozulursa kaybolmasın diye ayda bir \"Dosyaya kaydet\" ile USB belleğe ya da e-postanıza bir kopya alın."),
          "yazi", 14, 400, true, kutu),
      1);
  auto* sonra = dugme(QStringLiteral("Sonra"), DugmeTuru::metin, kutu);
  sonra->setObjectName(QStringLiteral("hatirlatmaSonra"));
  auto* ac = dugme(QStringLiteral("Yedekleri aç"), DugmeTuru::tonlu, kutu);
  ac->setObjectName(QStringLiteral("hatirlatmaYedekler"));
  d->addWidget(sonra, 0, Qt::AlignVCenter);
  d->addWidget(ac, 0, Qt::AlignVCenter);
  QPointer<AnaEkran> ben(this);
  // Copied because i refers into the open business, while the click comes later, when that
  // reference may no longer hold.
  const std::string id = i.id;
  // kutu can be captured as a bare pointer because the button is its child: once the box is gone
  // there is no button left to click.
  connect(sonra, &QPushButton::clicked, this, [ben, id, kutu] {
    if (!ben) return;
    // A failure to store the postponement is logged and goes no further. The box is hidden either
    // way, so the click has a visible effect, but without the stored setting a later build of the
    // page may show the reminder again.
    try {
      yedekHatirlatmasiniErtele(ben->durum_.ayarlar(), id, ben->durum_.suan());
    } catch (const std::exception& e) {
      gunlugeYaz(std::string("Ayar yazılamadı: yedekErtele-") + id + ": " + e.what());
    }
    kutu->hide();
  });
  connect(ac, &QPushButton::clicked, this, [ben] {
    if (!ben) return;
    // ben is tested again after this call because the screen could be destroyed while the window
    // is open. The rebuild is forced since the section is still the same one.
    yedeklerPenceresi(ben, ben->durum_);
    // Decide again: the backups window may have written the business to a file.
    if (ben) ben->sayfayiKur(true);
  });
  return kutu;
}

}  // namespace pilta
