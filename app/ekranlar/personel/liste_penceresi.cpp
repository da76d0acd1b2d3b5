// The paste window and the shared path from a pasted staff list to saved persons.
#include "ekranlar/personel/liste_penceresi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/liste_onizlemesi.h"
#include "bilesenler/metin_menusu.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/uydur_penceresi.h"
#include "ekranlar/personel/kisi_penceresi.h"
#include "kapasite.h"
#include "metin.h"
#include "tema.h"
#include "uydur.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

namespace pilta {

// Turns pasted text into people or requests to add, shows what was understood before anything is
// accepted, and hands the reading back to the caller without storing it. The staff window reads
// after a pause in typing: each edit restarts a timer, coz reads the text and rebuilds the
// preview, and cozum forces a waiting read so that the answer matches the text. The request window
// has no timer and reads on every change. In both, the add button accepts only when at least one
// entry was read.
ListeCozumu listeyiCoz(const QString& metin, const Isletme& isletme) {
  return isletmeyeGoreCoz(metin.toStdString(), isletme);
}

// The business is held by reference and used at each reading, so it must outlive the window.
ListePenceresi::ListePenceresi(QWidget* baglam, const Isletme& isletme)
    : Pencere(baglam, QStringLiteral("Personel listesi yapıştır"), 560), isletme_(isletme) {
  setObjectName(QStringLiteral("listePenceresi"));
  icerikDuzeni()->addWidget(yaziEtiketi(
      QStringLiteral(
          "Her satıra bir kişi yazın ya da Excel'deki listeyi olduğu gibi kopyalayıp yapıştırın: sıra numarası, sicil numarası, ayrı ad ve soyad, telefon ve nokta (bölüm) sütunları kendiliğinden "
          "anlaşılır. Zaten kayıtlı olanlar yeniden eklenmez."),
      "ikinci", 14, 400, true));
  alan_ = new QPlainTextEdit;
  alan_->setObjectName(QStringLiteral("listeMetni"));
  alan_->setAccessibleName(QStringLiteral("Kişi listesi"));
  alan_->setPlaceholderText(QStringLiteral("Ayşe Yılmaz\nMehmet Demir"));
  alan_->setMinimumHeight(8 * alan_->fontMetrics().lineSpacing());
  alan_->setMaximumHeight(12 * alan_->fontMetrics().lineSpacing() + 12);
  // A typed Tab leaves the field for the next control, while tabs inside pasted text stay and can
  // separate columns.
  alan_->setTabChangesFocus(true);
  metinMenusuKur(alan_);
  icerikDuzeni()->addWidget(alan_);
  dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  // The button may be pressed inside the pause: read the waiting text first, then answer.
  ekle_ = dugmeEkle(QStringLiteral("Ekle"), DugmeTuru::dolu, [this] {
    if (!cozum().kisiler.empty()) accept();
  });
  ekle_->setObjectName(QStringLiteral("listeEkle"));
  bekleme_ = new QTimer(this);
  // Single shot with a restart on every edit, so only the last one in a burst leads to a reading:
  // edits at 0, 100 and 200 ms are read once, at about 450 ms.
  bekleme_->setSingleShot(true);
  bekleme_->setInterval(250);
  connect(bekleme_, &QTimer::timeout, this, &ListePenceresi::coz);
  connect(alan_, &QPlainTextEdit::textChanged, this, [this] {
    // Until the list is read again, the button must not add what the old text said.
    ekle_->setEnabled(!alan_->toPlainText().trimmed().isEmpty());
    bekleme_->start();
  });
  // Reads the empty text once to set up the preview and the button. It uses both the button and
  // the timer, so it must come after they are created.
  coz();
  alan_->setFocus();
}

bool ListePenceresi::cozumBekliyor() const { return bekleme_->isActive(); }

// Not const, because it may have to read first. The reference points to a member that the next
// reading overwrites, so a caller that keeps the result needs a copy.
const ListeCozumu& ListePenceresi::cozum() {
  if (bekleme_->isActive()) coz();
  return cozum_;
}

void ListePenceresi::coz() {
  // Stopping the timer marks the text as read, so cozumBekliyor turns false and a forced read is
  // not followed by a second one.
  bekleme_->stop();
  cozum_ = listeyiCoz(alan_->toPlainText(), isletme_);
  // The preview is replaced as a whole. On the first call the pointer is null, which delete
  // accepts; later, deleting the widget also takes it out of the layout.
  delete onizleme_;
  onizleme_ = new ListeOnizlemesi(cozum_, QStringLiteral("Eklenecek kimse yok."));
  icerikDuzeni()->addWidget(onizleme_);
  // Replaces the provisional state set while typing: text that yields nobody turns the button off,
  // even though it is not blank.
  ekle_->setEnabled(!cozum_.kisiler.empty());
  ekle_->setText(cozum_.kisiler.empty()
                     ? QStringLiteral("Ekle")
                     : QStringLiteral("%1 kişiyi ekle").arg(cozum_.kisiler.size()));
}

std::optional<ListeCozumu> varsayilanListePenceresi(QWidget* baglam, const Isletme& isletme) {
  ListePenceresi p(baglam, isletme);
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  // The result is copied out before the window is destroyed.
  return p.cozum();
}

std::optional<IstekListesi> varsayilanIstekListesiPenceresi(QWidget* baglam,
                                                            const Isletme& isletme) {
  Pencere p(baglam, QStringLiteral("İstek listesi yapıştır"), 560);
  p.setObjectName(QStringLiteral("istekListesiPenceresi"));
  p.icerikDuzeni()->addWidget(yaziEtiketi(
      QStringLiteral(
          "Her satıra bir istek yazın ya da Excel'deki listeyi olduğu gibi kopyalayıp yapıştırın: ad, tarih ve \"izin\" ya da istenen vardiyanın adı. Adlar personel listesindeki gibi eşleştirilir."),
      "ikinci", 14, 400, true));
  auto* alan = new QPlainTextEdit;
  alan->setObjectName(QStringLiteral("istekMetni"));
  alan->setPlaceholderText(
      QStringLiteral("Ayşe Yılmaz\t12.03.2026\tizin\nMehmet Demir\t14.03.2026\tGece"));
  alan->setMinimumHeight(8 * alan->fontMetrics().lineSpacing());
  alan->setTabChangesFocus(true);
  metinMenusuKur(alan);
  p.icerikDuzeni()->addWidget(alan);
  auto* onizleme = yaziEtiketi({}, "ikinci", 13, 400, true);
  onizleme->setObjectName(QStringLiteral("istekOnizlemesi"));
  p.icerikDuzeni()->addWidget(onizleme);
  // The handlers below capture this and the other locals by reference. That works because exec
  // does not return until the window closes, so they are alive whenever a handler runs.
  IstekListesi cozum;
  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  QPushButton* ekle = nullptr;
  ekle = p.dugmeEkle(QStringLiteral("Ekle"), DugmeTuru::dolu, [&] {
    if (!cozum.istekler.empty()) p.accept();
  });
  ekle->setObjectName(QStringLiteral("istekEkle"));
  // Count, notes and button are all set from one reading. Notes appear even when no request could
  // be read, so the user can see them while the button is off.
  auto coz = [&] {
    cozum = istekListesiCoz(alan->toPlainText().toStdString(), isletme);
    QStringList satirlar;
    if (!cozum.istekler.empty())
      satirlar << QStringLiteral("%1 istek eklenecek.").arg(cozum.istekler.size());
    for (const auto& n : cozum.notlar) satirlar << q(n);
    onizleme->setText(satirlar.join(QLatin1Char('\n')));
    ekle->setEnabled(!cozum.istekler.empty());
  };
  // Connected before the first manual call, which is still needed because an untouched field emits
  // no change and the button would otherwise start enabled.
  QObject::connect(alan, &QPlainTextEdit::textChanged, &p, coz);
  coz();
  alan->setFocus();
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  return cozum;
}

}  // namespace pilta
