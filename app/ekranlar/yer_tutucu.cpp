/*
 * Builds a placeholder page from a heading and an empty-state panel, both parented to the page, so
 * whoever owns the page owns all of it.
 */
#include "ekranlar/yer_tutucu.h"

#include <QVBoxLayout>

#include "bilesenler/ortak.h"

namespace pilta {

QWidget* yerTutucuSayfa(const QString& baslik, const QString& simgeAdi, QWidget* ebeveyn) {
  auto* sayfa = new QWidget(ebeveyn);
  sayfa->setObjectName(QStringLiteral("yerTutucu"));
  auto* d = new QVBoxLayout(sayfa);
  d->setContentsMargins(28, 24, 28, 24);
  d->setSpacing(16);
  d->addWidget(new SayfaBasligi(baslik, QString(), {}, sayfa));
  // Stretch 1 gives the panel the height the heading leaves free.
  d->addWidget(
      new BosDurum(simgeAdi, QStringLiteral("Bu bölüm hazırlanıyor"),
                   QStringLiteral("Bu bölüm programın bir sonraki sürümünde burada olacak."), {},
                   sayfa),
      1);
  return sayfa;
}

}  // namespace pilta
