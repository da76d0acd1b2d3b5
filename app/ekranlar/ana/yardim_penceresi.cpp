/*
 * Builds two modal windows: the help window, with the support address, a list of topics and a row
 * of further actions, and the licence window opened from it. The topics come from a fixed table
 * that the constructor walks once, so wording is changed in the table and looks in the loop. Each
 * opening function keeps its window on the stack and blocks in exec(), so the window lives as long
 * as the call. Buttons of the help window open other windows over it and therefore reach it
 * through a guarded pointer.
 */
#include "ekranlar/ana/yardim_penceresi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "bilesenler/bildirimler.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/simgeler.h"
#include "ekranlar/ana/guncelleme_seridi.h"
#include "pilta_surum.h"
#include "varliklar.h"

#ifndef PILTA_DESTEK_ADRESI
// Takes effect when the build defines no value of its own. A value from the build has to be a
// quoted string literal too, because destekAdresi() wraps it in QStringLiteral at compile time.
#define PILTA_DESTEK_ADRESI "destek@dorvane.com"
#endif

namespace pilta {

QString destekAdresi() { return QStringLiteral(PILTA_DESTEK_ADRESI); }

namespace {

// Holds plain pointers to string literals, which last for the whole run. The texts are UTF-8, so
// the constructor reads them with fromUtf8; fromLatin1 would garble the Turkish letters.
struct Konu {
  const char* simge;
  const char* baslik;
  const char* metin;
};

// The order here is the order on screen. Neighbouring literals join into one paragraph, so each
// piece but the last ends with a space. Several texts quote labels of buttons and sections, such
// as "Ayı dağıt"; whoever renames one has to change it here as well.
const Konu konular[] = {
    {"parilti", "Ayı dağıtmak",
     "Çizelge bölümünde ayı seçip turuncu \"Ayı dağıt\"a basın. "
     "İçinde bulunduğunuz ay yeniden dağıtılırken bugün ve önceki günler olduğu gibi kalır."},
    {"el", "Elle değiştirmek",
     "Çizelgede bir kutuya tıklayın: vardiyayı ya da noktayı seçin, boş bırakın. "
     "İki kutunun yerini değiştirmek için birini fareyle tutup öbürünün üstüne bırakın. "
     "Elle yaptığınız değişiklikler yeniden dağıtınca da korunur."},
    {"kisiCizik", "Biri gelmedi",
     "Başlangıç'taki \"Bugün\" kartında kişinin adına ya da çizelgede kutusuna tıklayıp \"Gelmedi\"yi seçin: program o vardiyaya yazılabilecek, dinlenmiş kişileri önerir."},
    {"takvimCizik", "İzin, rapor, işten ayrılma",
     "İzinler bölümünden girin; personelde kişinin menüsünden \"Ayrıldı olarak işaretle\"yi seçin. "
     "Çizelge dağıtılmışsa program o günlerin görevlerini kaldırıp yerine uygun birini yazmayı önerir."},
    {"kurallar", "Kırmızı ve sarı uyarılar",
     "Kırmızı: kesin kural bozuluyor ya da kişi eksik. "
     "Sarı: dikkat edilmesi gereken. "
     "Çizelgede sağdaki listeden uyarıya tıklayınca ilgili kutular işaretlenir; \"Sorunları düzelt\" çoğunu kendisi düzeltir."},
    {"geriAl", "Geri almak",
     "Alttaki geri al düğmesi ya da Ctrl+Z (Mac'te Cmd+Z). "
     "Bir değişiklikten sonra çıkan bildirimdeki \"Geri al\" da aynı işi görür. "
     "Ayın eski hâline dönmek için Çizelge'deki \"Sürümler\"e bakın."},
    {"yazici", "Çıktılar",
     "Çıktılar bölümünde: işyerine asılacak aylık çizelge, kişiye özel çizelge, nokta çizelgesi (PDF) ve puantaj (Excel). "
     "Kanun çizelgenin işyerinde ilan edilmesini ister."},
    {"yedek", "Yedekler ve taşıma",
     "Program her gün ilk açılışta yedek alır. "
     "Alttaki \"Yedekler\" penceresinden eski bir yedeğe dönebilir, işletmeyi dosyaya kaydedip başka bilgisayarda \"Dosyadan yükle\" ile açabilirsiniz."},
};

}  // namespace

YardimPenceresi::YardimPenceresi(QWidget* baglam) : Pencere(baglam, QStringLiteral("Yardım"), 620) {
  setObjectName(QStringLiteral("yardimPenceresi"));
  auto* destek = new QFrame;
  destek->setObjectName(QStringLiteral("destekKutusu"));
  zeminRengi(destek, "soluk");
  auto* dd = new QHBoxLayout(destek);
  dd->setContentsMargins(14, 12, 12, 12);
  dd->setSpacing(12);
  dd->addWidget(simgeEtiketi(QStringLiteral("posta"), &Renkler::ana, 22, destek), 0,
                Qt::AlignVCenter);
  auto* sutun = new QVBoxLayout;
  sutun->setSpacing(2);
  sutun->addWidget(
      yaziEtiketi(QStringLiteral("Takıldığınız bir yer olursa bize yazın"), "yazi", 14, 600, true));
  auto* adres = yaziEtiketi(destekAdresi(), "ana", 14, 500);
  adres->setObjectName(QStringLiteral("destekAdresi"));
  // The address can also be selected by mouse or keyboard, so copying it does not depend on the
  // button.
  adres->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  sutun->addWidget(adres);
  dd->addLayout(sutun, 1);
  auto* kopyala =
      dugme(QStringLiteral("Kopyala"), DugmeTuru::cizgili, destek, QStringLiteral("kopyala"));
  kopyala->setObjectName(QStringLiteral("destek-kopyala"));
  connect(kopyala, &QPushButton::clicked, this, [this] {
    // Copies from destekAdresi() again and not from the label, so the clipboard gets the plain
    // address even if the label is one day decorated.
    QGuiApplication::clipboard()->setText(destekAdresi());
    bilgiVer(this, QStringLiteral("E-posta adresi kopyalandı."));
  });
  dd->addWidget(kopyala, 0, Qt::AlignVCenter);
  icerikDuzeni()->addWidget(destek);
  icerikDuzeni()->addSpacing(4);

  // One row for each topic: the icon keeps to the top beside the title, because the text below
  // wraps to several lines, and the stretch of 1 gives the text the remaining width.
  for (const Konu& k : konular) {
    auto* satir = new QHBoxLayout;
    satir->setSpacing(14);
    satir->addWidget(simgeEtiketi(QString::fromUtf8(k.simge), &Renkler::ana, 22), 0, Qt::AlignTop);
    auto* metinler = new QVBoxLayout;
    metinler->setSpacing(3);
    auto* b = yaziEtiketi(QString::fromUtf8(k.baslik), "yazi", 14.5, 700, true);
    b->setObjectName(QStringLiteral("yardimKonusu"));
    metinler->addWidget(b);
    metinler->addWidget(yaziEtiketi(QString::fromUtf8(k.metin), "ikinci", 13.5, 400, true));
    satir->addLayout(metinler, 1);
    icerikDuzeni()->addLayout(satir);
    icerikDuzeni()->addSpacing(2);
  }

  auto* surum = yaziEtiketi(QStringLiteral("Sürüm " PILTA_SURUMU), "silik", 13);
  surum->setObjectName(QStringLiteral("surumYazisi"));
  auto* denetle = dugme(QStringLiteral("Güncelleme var mı?"), DugmeTuru::metin);
  denetle->setObjectName(QStringLiteral("guncelleme-denetle"));
  // Both handlers below open a window that runs its own event loop, and they get this one through
  // the guard, which turns null if the help window is destroyed.
  QPointer<YardimPenceresi> ben(this);
  connect(denetle, &QPushButton::clicked, this, [ben] {
    if (ben) guncellemeDenetle(ben);
  });
  auto* lisanslar = dugme(QStringLiteral("Lisanslar"), DugmeTuru::metin);
  lisanslar->setObjectName(QStringLiteral("lisanslar"));
  connect(lisanslar, &QPushButton::clicked, this, [ben] {
    if (ben) lisanslarPenceresi(ben);
  });
  auto* kapat = dugmeEkle(QStringLiteral("Kapat"), DugmeTuru::dolu);
  kapat->setObjectName(QStringLiteral("kapat"));
  // The version, the check and the licences stand at the left end of the button row.
  dugmeSatiri()->insertWidget(0, surum);
  // Positions 1 and 2 count from the version label put at 0 just before. Changing the order of
  // these inserts changes the order on screen; "Kapat", already in the row, moves to the right.
  dugmeSatiri()->insertWidget(1, denetle);
  dugmeSatiri()->insertWidget(2, lisanslar);
}

LisanslarPenceresi::LisanslarPenceresi(QWidget* baglam)
    : Pencere(baglam, QStringLiteral("Lisanslar"), 620) {
  setObjectName(QStringLiteral("lisanslarPenceresi"));
  icerikDuzeni()->addWidget(yaziEtiketi(
      QStringLiteral("Pilta, aşağıdaki yazı tiplerini kendi lisanslarıyla birlikte içinde taşır."),
      "ikinci", 13.5, 400, true));
  for (const KayitliLisans& l : kayitliLisanslar()) {
    auto* baslik = yaziEtiketi(l.ad, "yazi", 14, 700, true);
    baslik->setObjectName(QStringLiteral("lisansAdi"));
    icerikDuzeni()->addWidget(baslik);
    auto* metin = new QPlainTextEdit;
    metin->setObjectName(QStringLiteral("lisansMetni"));
    metin->setReadOnly(true);
    // Has to follow setReadOnly(), which sets the interaction flags itself and would take the
    // keyboard selection away again.
    metin->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    metin->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The text is read from the assets only now, when the list is shown.
    const QString yazi = l.metin ? l.metin() : QString();
    // An entry without a reader function and one whose text comes back empty end the same way,
    // with a message in the box in place of a blank area.
    metin->setPlainText(yazi.isEmpty() ? QStringLiteral("Lisans metni bulunamadı.") : yazi);
    // Both texts fit on a small screen without scrolling the window; each scrolls by itself.
    metin->setFixedHeight(150);
    icerikDuzeni()->addWidget(metin);
  }
  dugmeEkle(QStringLiteral("Kapat"), DugmeTuru::dolu)->setObjectName(QStringLiteral("kapat"));
}

void lisanslarPenceresi(QWidget* baglam) {
  LisanslarPenceresi p(baglam);
  p.exec();
}

void yardimPenceresi(QWidget* baglam) {
  YardimPenceresi p(baglam);
  p.exec();
}

}  // namespace pilta
