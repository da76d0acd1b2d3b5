/*
 * Turns a staffing estimate and its warnings into the texts of a box, then builds that box.
 * kisiTahminiYazisi makes every decision on wording and state without touching a widget; the
 * constructor takes the result and only chooses colours, icon and layout from the bos and iyi
 * flags. The warnings influence the heading there and are listed one per row here.
 */
#include "bilesenler/kisi_tahmini.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "bilesenler/etiketler.h"
#include "bilesenler/simgeler.h"
#include "tema.h"

namespace pilta {

QString ondalikYaz(double deger) {
  // Rounding comes before formatting, so a half goes away from zero: 7.95 becomes 79.5, then 80,
  // and prints as "8.0".
  QString s = QString::number(std::round(deger * 10.0) / 10.0, 'f', 1);
  if (s.endsWith(QStringLiteral(".0"))) s.chop(2);
  s.replace(QLatin1Char('.'), QLatin1Char(','));
  // A small negative value such as -0.04 rounds to negative zero, which can print with its sign.
  if (s == QStringLiteral("-0")) s = QStringLiteral("0");
  return s;
}

KisiTahminiYazisi kisiTahminiYazisi(const KisiTahmini& t,
                                    const std::vector<std::string>& uyarilar) {
  KisiTahminiYazisi y;
  // With nobody needed, the heading stays empty, iyi stays false and the warnings are not looked
  // at.
  if (t.gereken == 0) {
    y.bos = true;
    y.govde = QStringLiteral(
        "Henüz hiçbir noktada kişi istenmedi; noktalarda her vardiyada kaç kişi gerektiğini seçin.");
    return y;
  }
  // Tolerance for sums of fractions: a capacity that lands a hair under a whole number still
  // counts as reaching it.
  constexpr double pay = 0.000000001;
  const bool yeterli = t.kapasite + pay >= t.gereken && t.mevcut >= t.enCokYer;
  y.iyi = yeterli && uyarilar.empty();
  if (yeterli && uyarilar.empty()) {
    y.baslik = QString::number(t.mevcut) + QStringLiteral(" kişi yeterli görünüyor");
  } else if (yeterli) {
    y.baslik = QStringLiteral("Kişi sayısı yeterli, ama dikkat");
  } else {
    // The larger of two shortfalls counts: capacity against need, and heads against enCokYer. With
    // gereken 10, kapasite 7.5, enCokYer 9 and mevcut 8, the gaps are 2.5, rounded up to 3, and 1,
    // so n is 3. Subtracting the tolerance keeps a gap of 2 plus rounding noise from becoming 3.
    const int n = std::max(
        {0, static_cast<int>(std::ceil(t.gereken - t.kapasite - pay)), t.enCokYer - t.mevcut});
    y.baslik = QString::number(n) + QStringLiteral(" kişi daha gerekiyor");
  }
  y.govde = QString::fromStdString(t.aciklama()) + QStringLiteral("; izin ve raporlar için ") +
            QString::number(t.onerilen - t.gereken) + QStringLiteral(" kişi önerilir. Şu an ") +
            QString::number(t.mevcut) + QStringLiteral(" kişi var");
  // The capacity is mentioned only when it differs visibly from the head count: 7.5 against 8
  // people adds "7,5", while 7.97 would print as "8" again.
  if (std::abs(t.kapasite - t.mevcut) > 0.05) {
    y.govde += QStringLiteral(" (kısmi süreliler payıyla ") + ondalikYaz(t.kapasite) +
               QStringLiteral(" kişi sayılır)");
  }
  y.govde += QLatin1Char('.');
  return y;
}

KisiTahminiKutusu::KisiTahminiKutusu(const KisiTahmini& tahmin,
                                     const std::vector<std::string>& uyarilar, QWidget* ebeveyn)
    : QFrame(ebeveyn) {
  setObjectName(QStringLiteral("kisi-tahmini"));
  const KisiTahminiYazisi y = kisiTahminiYazisi(tahmin, uyarilar);
  auto* d = new QHBoxLayout(this);
  d->setContentsMargins(0, 0, 0, 0);
  // UyariKutusu brings its own background and margins, so this frame keeps zero margins and sets
  // no colour of its own.
  if (y.bos) {
    auto* kutu = new UyariKutusu(y.govde, QStringLiteral("bilgi"), this);
    d->addWidget(kutu);
    return;
  }
  zeminRengi(this, y.iyi ? "soluk" : "uyari");
  d->setContentsMargins(16, 14, 16, 14);
  d->setSpacing(12);
  d->addWidget(simgeEtiketi(y.iyi ? QStringLiteral("onayDaire") : QStringLiteral("kisiArti"),
                            y.iyi ? &Renkler::ana : &Renkler::uyari, 22, this),
               0, Qt::AlignTop);
  auto* sutun = new QVBoxLayout;
  sutun->setSpacing(4);
  auto* baslik = yaziEtiketi(y.baslik, y.iyi ? "yazi" : "uyari", 15, 700, true, this);
  baslik->setObjectName(QStringLiteral("tahminBasligi"));
  sutun->addWidget(baslik);
  auto* govde = yaziEtiketi(y.govde, y.iyi ? "ikinci" : "uyari", 14, 400, true, this);
  govde->setObjectName(QStringLiteral("tahminGovdesi"));
  sutun->addWidget(govde);
  // Warnings are listed even when there are enough people; iyi is then false, so the whole box is
  // already in the warning colours.
  for (const std::string& u : uyarilar) {
    auto* satir = new QHBoxLayout;
    satir->setSpacing(6);
    satir->addWidget(simgeEtiketi(QStringLiteral("uyari"), &Renkler::uyari, 16, this), 0,
                     Qt::AlignTop);
    satir->addWidget(yaziEtiketi(QString::fromStdString(u), "uyari", 13.5, 500, true, this), 1);
    sutun->addLayout(satir);
  }
  d->addLayout(sutun, 1);
}

}  // namespace pilta
