/*
 * Builds the program's labels and the two small boxes made from them. Text lines and headings are
 * plain-text QLabels whose font and colour role are set on creation. The tag and the warning box
 * are frames that lay out an icon beside such a label; the label alone holds the text, and metin()
 * reads it back from there.
 */
#include "bilesenler/etiketler.h"

#include <QHBoxLayout>
#include <QStringList>

#include "bilesenler/simgeler.h"
#include "tema.h"

namespace pilta {

QLabel* yaziEtiketi(const QString& metin, const char* renkRolu, double boyut, int kalinlik,
                    bool sar, QWidget* ebeveyn) {
  auto* l = new QLabel(metin, ebeveyn);
  // QLabel would otherwise guess the format, and a text that looks like markup would be rendered
  // instead of shown as typed.
  l->setTextFormat(Qt::PlainText);
  l->setFont(govdeYazisi(boyut, kalinlik));
  l->setWordWrap(sar);
  yaziRengi(l, renkRolu);
  return l;
}

void etiketlerdenAdVer(QWidget* kart) {
  // A name set by an earlier call counts too, so later calls do not pick up changed label texts.
  if (!kart->accessibleName().isEmpty()) return;
  QStringList yazilar;
  // The search goes through nested children as well; labels without text, such as picture labels,
  // would only leave empty places between the commas.
  for (auto* l : kart->findChildren<QLabel*>())
    if (!l->text().isEmpty()) yazilar << l->text();
  kart->setAccessibleName(yazilar.join(QStringLiteral(", ")));
}

QLabel* baslikEtiketi(const QString& metin, double boyut, const char* renkRolu, QWidget* ebeveyn) {
  auto* l = new QLabel(metin, ebeveyn);
  l->setTextFormat(Qt::PlainText);
  l->setFont(baslikYazisi(boyut));
  l->setWordWrap(true);
  l->setProperty("baslik", true);  // a notice never covers it
  yaziRengi(l, renkRolu);
  return l;
}

Etiket::Etiket(const QString& metin, const QString& simgeAdi, bool uyari, QWidget* ebeveyn)
    : QFrame(ebeveyn) {
  setObjectName(QStringLiteral("etiket"));
  zeminRengi(this, uyari ? "etiketUyari" : "etiket");
  auto* d = new QHBoxLayout(this);
  d->setContentsMargins(8, 3, 8, 3);
  d->setSpacing(5);
  if (!simgeAdi.isEmpty()) {
    d->addWidget(simgeEtiketi(simgeAdi, uyari ? &Renkler::uyari : &Renkler::ikinciYazi, 13, this));
  }
  metin_ = yaziEtiketi(metin, uyari ? "uyari" : "ikinci", 12, 500, false, this);
  d->addWidget(metin_);
  // Maximum keeps the tag from growing past its content when the layout has width to spare.
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QString Etiket::metin() const { return metin_->text(); }

UyariKutusu::UyariKutusu(const QString& metin, const QString& simgeAdi, QWidget* ebeveyn)
    : QFrame(ebeveyn) {
  setObjectName(QStringLiteral("uyariKutusu"));
  zeminRengi(this, "uyari");
  auto* d = new QHBoxLayout(this);
  d->setContentsMargins(14, 12, 14, 12);
  d->setSpacing(10);
  d->addWidget(simgeEtiketi(simgeAdi, &Renkler::uyari, 18, this), 0, Qt::AlignTop);
  metin_ = yaziEtiketi(metin, "uyari", 14, 500, true, this);
  d->addWidget(metin_, 1);
}

QString UyariKutusu::metin() const { return metin_->text(); }

}  // namespace pilta
