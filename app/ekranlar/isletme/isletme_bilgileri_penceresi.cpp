/*
 * Asks for the name and kind of a business in a modal window and writes the answer into the open
 * business. The caller goes through the replaceable service isletmeBilgileriSor; the window code
 * only reads the business it is given and returns a value, so the single place that changes
 * anything is isletmeBilgileriPenceresi. While the window is open, each choice of kind is compared
 * with the stored kind to decide whether an information box is shown.
 */
#include "ekranlar/isletme/isletme_bilgileri_penceresi.h"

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
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <map>

#include "bilesenler/bildirimler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/metin_menusu.h"
#include "bilesenler/pencere.h"
#include "bilesenler/yerine_penceresi.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "is_kurallari.h"
#include "metin.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

namespace pilta {

// ---------------------------------------------------------------------------------------------
// Business info window

QString isletmeTuruUyarisi(IsletmeTuru secilen, const Isletme& isletme) {
  // Only a move between the two groups that istisna separates gives a text. Keeping the stored
  // kind, or choosing another one of the same group, falls through to the empty string.
  if (istisna(secilen) && !istisna(isletme.tur)) {
    return QStringLiteral(
        "Bu türde kanun 12 saatlik vardiyaya ve günde iki postaya izin verir; 7,5 saati aşan gece çalışması için işçinin yazılı onayı gerekir.");
  }
  if (!istisna(secilen) && istisna(isletme.tur)) {
    // In this direction the kind alone is not enough: without a shift that kanun::uzunGece
    // reports, the change passes silently.
    const bool uzunGece =
        std::any_of(isletme.vardiyalar.begin(), isletme.vardiyalar.end(), kanun::uzunGece);
    if (uzunGece) {
      return QStringLiteral(
          "Bu türde gece çalışması en çok 7,5 saat olabilir. "
          "Gece vardiyanız daha uzun: Çizelge'de uyarı olarak görünür; vardiya saatlerini Vardiyalar bölümünde gözden geçirin.");
    }
  }
  return {};
}

std::optional<std::pair<std::string, IsletmeTuru>> varsayilanIsletmeBilgileriSor(
    QWidget* baglam, const Isletme& isletme) {
  Pencere p(baglam, QStringLiteral("İşletme bilgileri"), 520);
  p.setObjectName(QStringLiteral("isletmeBilgileri"));
  auto* d = p.icerikDuzeni();
  QLabel* adEtiketi = yaziEtiketi(QStringLiteral("İşletmenin adı"), "ikinci", 13, 500);
  d->addWidget(adEtiketi);
  auto* ad = new QLineEdit(q(isletme.ad));
  adEtiketi->setBuddy(ad);
  ad->setObjectName(QStringLiteral("isletmeAdiAlani"));
  metinMenusuKur(ad);
  d->addWidget(ad);
  d->addSpacing(4);
  QLabel* turEtiketi = yaziEtiketi(QStringLiteral("Ne iş yapıyor?"), "ikinci", 13, 500);
  d->addWidget(turEtiketi);
  auto* tur = new QComboBox;
  turEtiketi->setBuddy(tur);
  tur->setObjectName(QStringLiteral("isletmeTuruSecici"));
  int secili = 0;
  // The row in the list is also the index into tumIsletmeTurleri, both for the box and for the
  // returned kind, so the rows must keep the array's order. The bound is written out, so a kind
  // added to the array needs it raised too.
  for (int i = 0; i < 6; ++i) {
    tur->addItem(q(etiket(tumIsletmeTurleri[i])));
    if (tumIsletmeTurleri[i] == isletme.tur) secili = i;
  }
  tur->setCurrentIndex(secili);
  d->addWidget(tur);
  auto* kutuYeri = new QWidget;
  auto* kutuDuzeni = new QVBoxLayout(kutuYeri);
  kutuDuzeni->setContentsMargins(0, 4, 0, 0);
  d->addWidget(kutuYeri);
  // takeAt hands over only the layout item, so its widget is deleted separately. The holder is
  // hidden when there is no text; otherwise its top margin would leave a gap.
  auto kutuyuKur = [&] {
    while (QLayoutItem* o = kutuDuzeni->takeAt(0)) {
      delete o->widget();
      delete o;
    }
    const QString uyari = isletmeTuruUyarisi(tumIsletmeTurleri[tur->currentIndex()], isletme);
    kutuYeri->setVisible(!uyari.isEmpty());
    if (!uyari.isEmpty()) kutuDuzeni->addWidget(new UyariKutusu(uyari, QStringLiteral("bilgi")));
  };
  // The index was set before the signal was connected, so the first state has to be built by hand.
  kutuyuKur();
  QObject::connect(tur, &QComboBox::currentIndexChanged, &p, [&] { kutuyuKur(); });

  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin)->setObjectName(QStringLiteral("vazgec"));
  auto* kaydet = p.dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::dolu);
  kaydet->setObjectName(QStringLiteral("kaydet"));
  // A name of spaces alone trims to nothing and counts as missing.
  auto gecerli = [ad] { return !kirp(ad->text().toStdString()).empty(); };
  kaydet->setEnabled(gecerli());
  QObject::connect(ad, &QLineEdit::textChanged, &p,
                   [kaydet, gecerli] { kaydet->setEnabled(gecerli()); });
  // Enter in the field does not pass through the button, so its disabled state would not stop a
  // blank name here.
  QObject::connect(ad, &QLineEdit::returnPressed, &p, [&p, gecerli] {
    if (gecerli()) p.accept();
  });
  ad->setFocus();
  ad->selectAll();
  if (p.exec() != QDialog::Accepted || !gecerli()) return std::nullopt;
  return std::make_pair(kirp(ad->text().toStdString()), tumIsletmeTurleri[tur->currentIndex()]);
}

void isletmeBilgileriPenceresi(QWidget* baglam, IsletmeDurumu& durum) {
  // The question may run an event loop in which the business is closed; the pointer then turns
  // null and the reference must not be used.
  QPointer<IsletmeDurumu> d(&durum);
  const auto sonuc = ekranHizmetleri().isletmeBilgileriSor(baglam, durum.isletme());
  if (!sonuc || !d) return;
  const auto& [ad, tur] = *sonuc;
  // Saving the same name and kind changes nothing and says nothing.
  if (!d->degistir([&](Isletme& i) {
        i.ad = ad;
        i.tur = tur;
      }))
    return;
  degisiklikBildir(baglam, *d, QStringLiteral("İşletme bilgileri güncellendi."));
}

}  // namespace pilta
