/*
 * Builds the preview once, in the constructor, from a list that has already been read: a headline,
 * name tags, the number already registered and the notes, from top to bottom. Parts with nothing
 * to say get no widget. The texts are copied into labels and `cozum` is not kept, so a changed
 * list needs a new preview.
 */
#include "bilesenler/liste_onizlemesi.h"

#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/etiketler.h"
#include "bilesenler/yerlesim.h"

namespace pilta {

ListeOnizlemesi::ListeOnizlemesi(const ListeCozumu& cozum, const QString& hicYokMetni,
                                 QWidget* ebeveyn)
    : QWidget(ebeveyn) {
  setObjectName(QStringLiteral("listeOnizlemesi"));
  auto* d = new QVBoxLayout(this);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(8);
  const int adet = static_cast<int>(cozum.kisiler.size());
  auto* baslik = yaziEtiketi(
      adet > 0 ? QString::number(adet) + QStringLiteral(" kişi eklenecek") : hicYokMetni, "ikinci",
      14, 600, true, this);
  baslik->setObjectName(QStringLiteral("onizlemeBasligi"));
  d->addWidget(baslik);
  if (adet > 0) {
    auto* etiketler = new QWidget(this);
    etiketler->setObjectName(QStringLiteral("onizlemeEtiketleri"));
    auto* akis = new AkisDuzeni(etiketler, 6, 6);
    // With 15 people, 12 tags are followed by "ve 3 kişi daha"; with exactly 12 that line is
    // absent.
    for (int i = 0; i < std::min(adet, 12); ++i) {
      const ListeKisisi& k = cozum.kisiler[static_cast<std::size_t>(i)];
      QString metin = QString::fromStdString(k.ad);
      // The separator appears only when there is a `sicil` to follow it.
      if (!k.sicil.empty()) metin += QStringLiteral(" · ") + QString::fromStdString(k.sicil);
      akis->addWidget(new Etiket(metin, {}, false, etiketler));
    }
    d->addWidget(etiketler);
    if (adet > 12) {
      auto* l = yaziEtiketi(
          QStringLiteral("ve ") + QString::number(adet - 12) + QStringLiteral(" kişi daha"),
          "silik", 12.5, 400, true, this);
      l->setObjectName(QStringLiteral("onizlemeFazlasi"));
      d->addWidget(l);
    }
  }
  // Outside the block above, so it also explains a headline saying that nobody will be added.
  if (cozum.zatenKayitli > 0) {
    d->addWidget(yaziEtiketi(QString::number(cozum.zatenKayitli) +
                                 QStringLiteral(" kişi zaten kayıtlı; yeniden eklenmeyecek."),
                             "silik", 12.5, 400, true, this));
  }
  for (const std::string& n : cozum.notlar) {
    d->addWidget(yaziEtiketi(QString::fromStdString(n), "silik", 12.5, 400, true, this));
  }
}

}  // namespace pilta
