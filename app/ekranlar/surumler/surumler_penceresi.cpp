/*
 * Builds the modal window that lists a month's saved versions and acts on them, and a second
 * window that shows which people's days differ between a version and the month as it stands.
 * Loading runs one version per event loop turn, fills a private buffer, and publishes it as
 * satirlar_ at the end; until then the list shows a spinner and lookups by id find nothing.
 * Saving, renaming and deleting set the busy state, call IsletmeDurumu, clear the busy state and
 * load again. Returning to a version closes the window instead and reports on the widget behind
 * it. The changes window and its clipboard text share one grouping routine, so both list the same
 * people in the same order.
 */
#include "ekranlar/surumler/surumler_penceresi.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/metin_menusu.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/uydur_penceresi.h"
#include "bilesenler/yerlesim.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "metin.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

namespace pilta {

namespace {

QString tirnak(const std::string& s) { return QLatin1Char('"') + q(s) + QLatin1Char('"'); }

}  // namespace

// The time of day is what remains of the timestamp after its own day start is taken off; no time
// zone is applied to that part here.
QString zamanYazisi(ZamanDamgasi an) {
  const Tarih t = damgaTarihi(an);
  const auto gunBasi = std::chrono::floor<std::chrono::days>(an);
  // Flooring to the day keeps this between 0 and 1439. For 09.05 it is 545: 545 / 60 gives 9 and
  // 545 % 60 gives 5, each padded to two digits below.
  const auto dakika = std::chrono::duration_cast<std::chrono::minutes>(an - gunBasi).count();
  return q(tarihGoster(t)) + QLatin1Char(' ') +
         QString::fromUtf8(gunAdlari[static_cast<std::size_t>(t.haftaGunu())]) +
         QStringLiteral(" · ") +
         QStringLiteral("%1.%2")
             .arg(dakika / 60, 2, 10, QLatin1Char('0'))
             .arg(dakika % 60, 2, 10, QLatin1Char('0'));
}

// Runs the dialog to its end and hands back the text as typed, so it may be empty or have spaces
// around it; adDegistir trims and checks it.
std::optional<QString> varsayilanSurumAdiSor(QWidget* baglam, const QString& mevcut) {
  Pencere p(baglam, QStringLiteral("Sürümün adı"), 380);
  p.setObjectName(QStringLiteral("surum-ad-penceresi"));
  auto* alan = new QLineEdit(mevcut);
  alan->setObjectName(QStringLiteral("surum-yeni-ad"));
  alan->setAccessibleName(QStringLiteral("Sürümün adı"));
  alan->setMaxLength(60);
  metinMenusuKur(alan);
  p.icerikDuzeni()->addWidget(alan);
  QObject::connect(alan, &QLineEdit::returnPressed, &p, &QDialog::accept);
  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  p.dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::dolu);
  // Queued so that it runs once exec() has started the event loop, when the dialog is being shown.
  // With the field as context object, the call is dropped if the field is gone first.
  QTimer::singleShot(0, alan, [alan] {
    alan->setFocus();
    alan->selectAll();
  });
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  // The field belongs to p, which lives until this function returns, so its text has to be taken
  // here as a copy.
  return alan->text();
}

// ---------------------------------------------------------------------------------------------

SurumlerPenceresi::SurumlerPenceresi(QWidget* baglam, IsletmeDurumu& durum, const std::string& ay)
    : Pencere(baglam, q(ayGoster(ay)) + QStringLiteral(" sürümleri"), 660),
      baglam_(baglam),
      durum_(durum),
      ay_(ay) {
  setObjectName(QStringLiteral("surumler-penceresi"));
  auto* d = icerikDuzeni();
  d->addWidget(yaziEtiketi(
      QStringLiteral(
          "Ayın şu anki hâlini bir adla saklayın (\"Müdür onayından önce\" gibi); istediğiniz an o hâle dönün. "
          "Program, yeniden dağıtmadan ve bir sürüme dönmeden önce de kendiliğinden saklar. "
          "Her ay için adla sakladığınız en çok 10 sürüm ve kendiliğinden saklanan son 5 sürüm tutulur."),
      "ikinci", 14, 400, true));
  auto* satir = new QHBoxLayout;
  satir->setSpacing(8);
  ad_ = new QLineEdit;
  ad_->setObjectName(QStringLiteral("surum-adi"));
  // The placeholder is the very name sakla() falls back to when the field is left blank.
  ad_->setPlaceholderText(onerilenAd());
  ad_->setMaxLength(60);
  ad_->setAccessibleName(QStringLiteral("Sürümün adı"));
  metinMenusuKur(ad_);
  // Enter does not pass through the button, so its enabled state is checked here. sakla_ is read
  // when the key is pressed, which is why this can be connected before the button exists.
  connect(ad_, &QLineEdit::returnPressed, this, [this] {
    if (sakla_->isEnabled()) sakla();
  });
  satir->addWidget(ad_, 1);
  sakla_ = dugme(QStringLiteral("Şu anki hâli sakla"), DugmeTuru::dolu, nullptr,
                 QStringLiteral("kaydet"));
  sakla_->setObjectName(QStringLiteral("surum-sakla"));
  connect(sakla_, &QPushButton::clicked, this, &SurumlerPenceresi::sakla);
  satir->addWidget(sakla_);
  d->addLayout(satir);
  if (!ayDolu())
    d->addWidget(yaziEtiketi(QStringLiteral("Bu ay henüz dağıtılmadı; saklanacak bir şey yok."),
                             "silik", 13, 400, true));

  const CerceveliListe kutu = cerceveliListe(enYuksekListe, QMargins(14, 10, 14, 10), 10, icerik());
  kutu_ = kutu.alan;
  kutu_->setObjectName(QStringLiteral("surum-listesi"));
  liste_ = kutu.liste;
  listeDuzeni_ = kutu.satirlar;
  d->addWidget(kutu_);
  dugmeEkle(QStringLiteral("Kapat"), DugmeTuru::dolu);
  // Must come after the name field, the save button and the list exist, since it touches all
  // three. yukle() in turn needs the list layout and the scroll area.
  mesgulAyarla(false);
  yukle();
}

// A month counts as filled once one assignment has a non-empty v. A missing month, or one whose
// assignments all have an empty v, counts as empty, and then saving is disabled.
bool SurumlerPenceresi::ayDolu() const {
  const Cizelge* c = durum_.isletme().cizelgeler.bul(ay_);
  return c && std::any_of(c->atamalar.begin(), c->atamalar.end(),
                          [](const Atama& a) { return !a.v.empty(); });
}

// Gives a copy, so the comparison and the changes window do not hold on to the month's own vector.
// A month with no schedule yields an empty list.
std::vector<Atama> SurumlerPenceresi::simdikiAtamalar() const {
  const Cizelge* c = durum_.isletme().cizelgeler.bul(ay_);
  return c ? c->atamalar : std::vector<Atama>{};
}

QString SurumlerPenceresi::onerilenAd() const {
  return q(tarihGoster(durumBugunu(durum_), false)) + QStringLiteral(" hâli");
}

// The static empty vector lets this return a reference while a load is running. A reference to the
// real rows ends with the next yukle(), which resets satirlar_.
const std::vector<SurumlerPenceresi::Satir>& SurumlerPenceresi::satirlar() const {
  static const std::vector<Satir> bos;
  return satirlar_ ? *satirlar_ : bos;
}

// Null for an unknown id and also during a load. The pointer leads into satirlar_ and dies with
// the next yukle(), so callers copy the version out before they open a dialog or reload.
const SurumlerPenceresi::Satir* SurumlerPenceresi::satirBul(const std::string& id) const {
  for (const Satir& s : satirlar())
    if (s.surum.id == id) return &s;
  return nullptr;
}

// Sets the enabled state of the name field, the save button and the row buttons together, from the
// busy flag and the month's content. Call it again whenever either may have changed or new rows
// were built.
void SurumlerPenceresi::mesgulAyarla(bool mesgul) {
  mesgul_ = mesgul;
  const bool dolu = ayDolu();
  ad_->setEnabled(dolu && !mesgul_);
  sakla_->setEnabled(dolu && !mesgul_);
  for (auto* b : liste_->findChildren<QPushButton*>()) {
    // Rename and delete buttons lack this property, so it reads as false and they follow the busy
    // flag alone. A return button also stays disabled when its version equals the current month,
    // as there is nothing to return to.
    const bool donus = b->property("donus").toBool();
    b->setEnabled(!mesgul_ && !(donus && b->property("ayni").toBool()));
  }
}

// Starts a fresh load and returns at once; the rows appear some event loop turns later. It can be
// called while an earlier load is still running.
void SurumlerPenceresi::yukle() {
  // Each load takes its own number. If load 1 still has a step waiting when load 2 starts, that
  // step finds 1 != 2 and stops, so old rows cannot overwrite the new ones.
  const int no = ++yuklemeNo_;
  satirlar_.reset();
  listeyiKur();
  std::vector<CizelgeSurumu> surumler;
  // A read error is reported and the load goes on with whatever was read, so the spinner still
  // gives way to a finished list.
  try {
    surumler = durum_.surumler(ay_);
    okunamayanlar_ = durum_.okunamayanSurumler(ay_);
  } catch (const std::exception& e) {
    bilgiVer(baglam_,
             QStringLiteral("Sürümler okunamadı: ") + QString::fromStdString(hataYazisi(e)));
  }
  // These are shared because this function returns long before the last step runs; the step
  // closure keeps both the buffer and the versions alive.
  auto birikim = std::make_shared<std::vector<Satir>>();
  auto kalan = std::make_shared<std::vector<CizelgeSurumu>>(std::move(surumler));
  auto adim = std::make_shared<std::function<void(std::size_t)>>();
  // One version per turn of the event loop, so that the window stays responsive with many.
  // The step holds itself only weakly: a window closed (or reloaded) half-way frees it with the
  // timers that were to call it.
  *adim = [this, no, birikim, kalan, zayif = std::weak_ptr(adim)](std::size_t i) {
    auto adim = zayif.lock();
    if (!adim || no != yuklemeNo_) return;
    // Also the way out for a month without versions: step 0 already ends here and publishes an
    // empty list. With three versions, steps 0 to 2 compare and step 3 publishes.
    if (i >= kalan->size()) {
      satirlar_ = std::move(*birikim);
      listeyiKur();
      *adim = nullptr;  // breaks the self-reference
      return;
    }
    const CizelgeSurumu& s = (*kalan)[i];
    // Fetched anew in each step, since the event loop runs between steps and the month may have
    // changed meanwhile.
    const auto simdiki = simdikiAtamalar();
    Satir satir;
    satir.surum = s;
    const UyariSayilari u = durum_.surumUyarilariniHesapla(s);
    satir.sorun = u.ciddi;
    satir.uyari = u.diger;
    // Three separate measures: kutuFarki is the number shown in the row, degisen decides whether
    // the link to the changes is offered, and ayni blocks the return. A version can have kutuFarki
    // 0 and still not be ayni.
    satir.kutuFarki = kutuFarki(s.cizelge.atamalar, simdiki);
    satir.degisen = static_cast<int>(kutuDegisiklikleri(s.cizelge.atamalar, simdiki).size());
    satir.ayni = ayniHal(s.cizelge.atamalar, simdiki);
    birikim->push_back(std::move(satir));
    // The waiting timer holds the strong reference that keeps the step alive between turns. With
    // the window as context, destroying the window discards the timer and that reference with it.
    QTimer::singleShot(0, this, [adim, i] {
      if (*adim) (*adim)(i + 1);
    });
  };
  QTimer::singleShot(0, this, [adim] {
    if (*adim) (*adim)(0);
  });
}

// Clears the list and rebuilds it from satirlar_ and okunamayanlar_: a spinner while loading, a
// note when there are no versions, otherwise one row per version. Unreadable versions are named
// above the note or the rows.
void SurumlerPenceresi::listeyiKur() {
  // takeAt hands the item over without deleting anything, so the widget and its layout item are
  // freed separately. For an item without a widget the first delete gets null and does nothing.
  while (QLayoutItem* oge = listeDuzeni_->takeAt(0)) {
    delete oge->widget();
    delete oge;
  }
  if (!satirlar_) {
    auto* donen = new QProgressBar;
    // A range of 0 to 0 turns the bar into a busy indicator with no percentage.
    donen->setRange(0, 0);
    donen->setTextVisible(false);
    donen->setMaximumHeight(6);
    listeDuzeni_->addWidget(donen);
    listeBoyunuAyarla();
    return;
  }
  if (!okunamayanlar_.empty()) {
    // A version that could not be read is named, never silently missing.
    QStringList satirlar;
    for (const auto& o : okunamayanlar_) satirlar << QStringLiteral("•  ") + q(o);
    auto* et =
        yaziEtiketi(QStringLiteral("Okunamayan sürümler:\n") + satirlar.join(QLatin1Char('\n')),
                    "hata", 13, 400, true);
    et->setObjectName(QStringLiteral("okunamayanSurumler"));
    listeDuzeni_->addWidget(et);
  }
  if (satirlar_->empty()) {
    auto* bos =
        yaziEtiketi(QStringLiteral("Bu ay için saklanmış sürüm yok."), "silik", 13.5, 400, true);
    bos->setObjectName(QStringLiteral("surum-yok"));
    listeDuzeni_->addWidget(bos);
    listeBoyunuAyarla();
    // Once more when the window has its width and the label its font, as for the rows.
    QTimer::singleShot(0, this, [this] { listeBoyunuAyarla(); });
    return;
  }
  const Renkler& r = palet();
  bool ilk = true;
  for (const Satir& s : *satirlar_) {
    if (!ilk) listeDuzeni_->addWidget(ayirici());
    ilk = false;
    // Copied so that the handlers below can capture it by value; s refers into satirlar_, which is
    // reset on the next load while the buttons may still exist.
    const std::string id = s.surum.id;
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("surum-") + q(id));
    auto* d = new QHBoxLayout(w);
    d->setContentsMargins(0, 2, 0, 2);
    d->setSpacing(12);
    auto* simgeEt = simgeEtiketi(
        s.surum.otomatik ? QStringLiteral("saat") : QStringLiteral("kaydet"), &Renkler::ana, 20);
    simgeEt->setToolTip(s.surum.otomatik ? QStringLiteral("Program kendiliğinden sakladı")
                                         : QStringLiteral("Siz sakladınız"));
    d->addWidget(simgeEt, 0, Qt::AlignTop);
    auto* m = new QVBoxLayout;
    m->setSpacing(2);
    m->addWidget(yaziEtiketi(q(s.surum.ad), "yazi", 14, 600, true));
    m->addWidget(yaziEtiketi(zamanYazisi(s.surum.zaman), "ikinci", 12.5));
    QString satir = QString::number(s.surum.gorevSayisi()) + QStringLiteral(" görev");
    if (const int elle = s.surum.elleSayisi(); elle > 0)
      satir += QStringLiteral(" (") + QString::number(elle) + QStringLiteral(" elle)");
    // The label is rich text, so the plain part is escaped before the coloured spans are appended;
    // escaping later would show the tags as text.
    satir = satir.toHtmlEscaped() + QStringLiteral(" · ");
    // Only the graver count is written: 2 sorun together with 5 uyarı reads as "2 sorun". The row
    // says "kurallara uygun" when both are zero.
    if (s.sorun > 0)
      satir += QStringLiteral("<span style='color:%1'>%2 sorun</span>")
                   .arg(renk(r.hata).name())
                   .arg(s.sorun);
    else if (s.uyari > 0)
      satir += QStringLiteral("<span style='color:%1'>%2 uyarı</span>")
                   .arg(renk(r.uyari).name())
                   .arg(s.uyari);
    else
      satir += QStringLiteral("kurallara uygun");
    satir += QStringLiteral(" · ");
    // The order matters: kutuFarki 0 alone does not mean equal. A version with the same duties but
    // other hand marks has ayni false and kutuFarki 0, and falls through to the last text.
    if (s.ayni)
      satir += QStringLiteral("şu anki hâlle aynı");
    else if (s.kutuFarki > 0)
      satir += QStringLiteral("şu ankinden ") + QString::number(s.kutuFarki) +
               QStringLiteral(" kutu farklı");
    else
      satir += QStringLiteral("görevler aynı, elle işaretleri farklı");
    auto* bilgi = new QLabel(satir);
    bilgi->setObjectName(QStringLiteral("surum-bilgi"));
    bilgi->setTextFormat(Qt::RichText);
    bilgi->setWordWrap(true);
    bilgi->setFont(govdeYazisi(12.5));
    yaziRengi(bilgi, "silik");
    m->addWidget(bilgi);
    if (s.degisen > 0) {
      auto* bag =
          new QLabel(QStringLiteral("<a href='#' style='color:%1'>Kimin değiştiğini göster</a>")
                         .arg(renk(r.vurgu).name()));
      bag->setObjectName(QStringLiteral("degisenler-") + q(id));
      bag->setFont(govdeYazisi(12.5, 600));
      bag->setCursor(Qt::PointingHandCursor);
      // The "#" target is a dummy; QLabel opens no links by itself by default and emits this
      // signal instead.
      connect(bag, &QLabel::linkActivated, this, [this, id] { degisenleriGoster(id); });
      m->addWidget(bag, 0, Qt::AlignLeft);
    }
    d->addLayout(m, 1);
    auto* adDugmesi =
        dugme(QStringLiteral("Adını değiştir"), DugmeTuru::metin, nullptr, QStringLiteral("kalem"));
    adDugmesi->setObjectName(QStringLiteral("surum-ad-") + q(id));
    connect(adDugmesi, &QPushButton::clicked, this, [this, id] { adDegistir(id); });
    auto* silDugmesi =
        dugme(QStringLiteral("Sil"), DugmeTuru::metin, nullptr, QStringLiteral("kapat"));
    silDugmesi->setObjectName(QStringLiteral("surum-sil-") + q(id));
    connect(silDugmesi, &QPushButton::clicked, this, [this, id] { sil(id); });
    auto* donDugmesi = dugme(QStringLiteral("Bu sürüme dön"), DugmeTuru::cizgili);
    donDugmesi->setObjectName(QStringLiteral("surum-don-") + q(id));
    // Both properties are read by mesgulAyarla(): "donus" marks the return button and "ayni" keeps
    // it disabled for a version equal to the month.
    donDugmesi->setProperty("donus", true);
    donDugmesi->setProperty("ayni", s.ayni);
    connect(donDugmesi, &QPushButton::clicked, this, [this, id] { don(id); });
    auto* dugmeler = new QVBoxLayout;
    dugmeler->setSpacing(4);
    auto* ust = new QHBoxLayout;
    ust->addWidget(adDugmesi);
    ust->addWidget(silDugmesi);
    dugmeler->addLayout(ust);
    dugmeler->addWidget(donDugmesi, 0, Qt::AlignRight);
    d->addLayout(dugmeler);
    listeDuzeni_->addWidget(w);
  }
  // New buttons start enabled, so the current busy state and the "ayni" rule have to be applied
  // after the rows are built.
  mesgulAyarla(mesgul_);
  listeBoyunuAyarla();
  // Rows added to a shown window are shown by Qt a moment later, and until then the layout counts
  // them as empty: measure again once they are visible.
  QTimer::singleShot(0, this, [this] { listeBoyunuAyarla(); });
}

void SurumlerPenceresi::listeBoyunuAyarla() {
  // The scroll area does not follow its content by itself: it would keep the spinner's height
  // and hide even a single version's buttons. It grows with the rows, up to its limit, and
  // scrolls beyond.
  listeDuzeni_->activate();
  // The wider of the two is taken, less the frame on both sides, because wrapped labels need a
  // width before their height can be known.
  const int genislik = std::max(kutu_->width(), icerik()->width()) - 2 * kutu_->frameWidth();
  const int icerikBoyu =
      liste_->hasHeightForWidth() ? liste_->heightForWidth(genislik) : liste_->sizeHint().height();
  // With a frame of 1, content 120 high gives 122, while content 600 high is held at
  // enYuksekListe, 340, and scrolls.
  kutu_->setFixedHeight(
      std::min(enYuksekListe,
               std::max(icerikBoyu, liste_->minimumSizeHint().height()) + 2 * kutu_->frameWidth()));
}

void SurumlerPenceresi::sakla() {
  // Repeats the conditions that disable the button, because this method is public and can be
  // called without it.
  if (mesgul_ || !ayDolu()) return;
  // A name made of spaces counts as blank and takes the suggested one.
  QString ad = ad_->text().trimmed();
  if (ad.isEmpty()) ad = onerilenAd();
  mesgulAyarla(true);
  try {
    const auto sonuc = durum_.surumSakla(ay_, ad.toStdString());
    mesgulAyarla(false);
    // An empty result means that nothing was saved, which is told apart from a failure, reported
    // by exception. The typed name stays in the field in both cases.
    if (!sonuc) {
      bilgiVer(this, QStringLiteral("Bu ayda henüz görev yok; saklanacak bir şey yok."));
      return;
    }
    ad_->clear();
    QString mesaj = tirnak(ad.toStdString()) + QStringLiteral(" saklandı.");
    // Saving one more than the limit pushes out older versions; their names are told so that the
    // loss does not go unnoticed.
    if (!sonuc->dusenler.empty()) {
      QStringList adlar;
      for (const auto& s : sonuc->dusenler) adlar << tirnak(s.ad);
      mesaj +=
          QStringLiteral(" Her ay için adla saklanan en çok 10 sürüm tutulduğu için en eskisi (") +
          adlar.join(QStringLiteral(", ")) + QStringLiteral(") silindi.");
    }
    // Told in this window, where the user is looking; the main window is behind it.
    bilgiVer(this, mesaj);
    yukle();
  } catch (const std::exception& e) {
    mesgulAyarla(false);
    bilgiVer(baglam_, QStringLiteral("Olmadı: ") + QString::fromStdString(hataYazisi(e)));
  }
}

void SurumlerPenceresi::adDegistir(const std::string& id) {
  const Satir* s = satirBul(id);
  if (!s || mesgul_) return;
  // A copy, because the name dialog runs its own event loop and the row pointer must not be relied
  // on after it.
  CizelgeSurumu surum = s->surum;
  const auto cevap = ekranHizmetleri().surumAdiSor(this, q(surum.ad));
  if (!cevap) return;
  const QString yeni = cevap->trimmed();
  // A blank or unchanged name ends here, with no write and no reload.
  if (yeni.isEmpty() || yeni == q(surum.ad)) return;
  mesgulAyarla(true);
  try {
    durum_.surumAdiniDegistir(surum, yeni.toStdString());
    mesgulAyarla(false);
    yukle();
  } catch (const std::exception& e) {
    mesgulAyarla(false);
    bilgiVer(baglam_, QStringLiteral("Olmadı: ") + QString::fromStdString(hataYazisi(e)));
  }
}

void SurumlerPenceresi::sil(const std::string& id) {
  const Satir* s = satirBul(id);
  if (!s || mesgul_) return;
  const CizelgeSurumu surum = s->surum;
  // The busy state is set after the answer, so cancelling leaves nothing to undo. The name and
  // time in the question tell versions of the same name apart.
  if (!bilesenHizmetleri().onayIste(this, QStringLiteral("Sürüm silinsin mi?"),
                                    QStringLiteral("Sil"),
                                    tirnak(surum.ad) + QStringLiteral(" (") +
                                        zamanYazisi(surum.zaman) + QStringLiteral(") silinecek.")))
    return;
  mesgulAyarla(true);
  try {
    durum_.surumSil(surum);
    mesgulAyarla(false);
    yukle();
  } catch (const std::exception& e) {
    mesgulAyarla(false);
    bilgiVer(baglam_, QStringLiteral("Olmadı: ") + QString::fromStdString(hataYazisi(e)));
  }
}

// Unlike renaming and deleting, success closes the window, so there is no reload. On failure the
// window stays open with its rows as they were.
void SurumlerPenceresi::don(const std::string& id) {
  const Satir* s = satirBul(id);
  if (!s || mesgul_ || s->ayni) return;
  const CizelgeSurumu surum = s->surum;
  QString mesaj = q(ayGoster(ay_)) + QStringLiteral(", ") + zamanYazisi(surum.zaman) +
                  QStringLiteral(" tarihindeki hâline döner. ");
  // An empty month has nothing to keep, so the promise of a copy saved beforehand is left out.
  if (ayDolu())
    mesaj += QStringLiteral(
        "Şu anki hâl \"Geri dönmeden önce\" adıyla saklanır; isterseniz ona da dönebilirsiniz. ");
  mesaj += QStringLiteral("Alttaki \"Geri al\" ile de eski hâline dönebilirsiniz.");
  if (!bilesenHizmetleri().onayIste(this,
                                    tirnak(surum.ad) + QStringLiteral(" sürümüne dönülsün mü?"),
                                    QStringLiteral("Bu sürüme dön"), mesaj))
    return;
  mesgulAyarla(true);
  int alinmayan = 0;
  try {
    alinmayan = durum_.surumeDon(surum);
  } catch (const std::exception& e) {
    mesgulAyarla(false);
    bilgiVer(baglam_, QStringLiteral("Olmadı: ") + QString::fromStdString(hataYazisi(e)));
    return;
  }
  mesgulAyarla(false);
  QString bildirim =
      q(ayGoster(ay_)) + QLatin1Char(' ') + tirnak(surum.ad) + QStringLiteral(" sürümüne döndü.");
  // surumeDon returns how many duties it left out because their person, place or shift no longer
  // exists; zero adds nothing to the notice.
  if (alinmayan >= 1)
    bildirim += QStringLiteral(" Artık programda olmayan kişi, nokta ya da vardiyalara ait ") +
                QString::number(alinmayan) + QStringLiteral(" görev alınmadı.");
  // Closed before the notice, which goes to baglam_, the widget this window was covering. The
  // object itself lives on until exec() returns in surumlerPenceresi().
  accept();
  degisiklikBildir(baglam_, durum_, bildirim);
}

// Not barred by the busy flag, as it changes nothing. The version is passed first and the month
// second, so the arrows read from the version to now.
void SurumlerPenceresi::degisenleriGoster(const std::string& id) {
  const Satir* s = satirBul(id);
  if (!s) return;
  const CizelgeSurumu surum = s->surum;
  degisenlerPenceresi(this, durum_.isletme(), surum.cizelge.atamalar, simdikiAtamalar(),
                      q(surum.ad));
}

void surumlerPenceresi(QWidget* baglam, IsletmeDurumu& durum, const std::string& ay) {
  SurumlerPenceresi p(baglam, durum, ay);
  p.exec();
}

// ---------------------------------------------------------------------------------------------
// The changes window

QString gorevYazisi(const Isletme& isletme, const std::string& deger, std::string_view personelId,
                    std::string_view gun) {
  // The value is a comma-separated list of duties, each "place/shift" or just "shift". So "a/b"
  // gives n = "a" and v = "b", while "b" gives an empty n and v = "b".
  QStringList parcalar;
  for (const std::string& oge : bol(deger, ",")) {
    // "-" is a day left free by hand: it adds nothing to a day that has shifts.
    if (oge.empty() || oge == "-") continue;
    const auto egik = oge.find('/');
    const std::string n = egik == std::string::npos ? std::string() : oge.substr(0, egik);
    const std::string v = egik == std::string::npos ? oge : oge.substr(egik + 1);
    const Vardiya* vr = isletme.vardiya(v);
    QString s = vr ? q(vr->ad) + QLatin1Char(' ') + q(vr->saatYazisi())
                   : QStringLiteral("Silinmiş vardiya");
    // The place is named when the business has at least two, since with one it tells the reader
    // nothing new. An unknown place id is left out without a note, unlike a deleted shift.
    if (isletme.noktalar.size() >= 2)
      if (const Nokta* nk = isletme.nokta(n))
        s += QStringLiteral(" (") + q(nk->ad) + QLatin1Char(')');
    parcalar << s;
  }
  // Shifts take precedence: leave is looked up when no duty was written, and "tatil" is the last
  // resort. With the default empty personelId the leave lookup is skipped.
  if (!parcalar.isEmpty()) return parcalar.join(QStringLiteral(" + "));
  if (!personelId.empty())
    if (const Izin* iz = isletme.izinli(personelId, gun)) {
      const auto ad = etiket(iz->tur);
      // The length is passed along, so the label's text need not end in a null character.
      return QString::fromUtf8(ad.data(), static_cast<qsizetype>(ad.size()));
    }
  return QStringLiteral("tatil");
}

namespace {

// One person's heading and the lines below it, one line per changed day.
struct KisiDegisiklikleri {
  QString ad;
  QStringList satirlar;
};

std::vector<KisiDegisiklikleri> degisenler(const Isletme& isletme, const std::vector<Atama>& surum,
                                           const std::vector<Atama>& simdiki, int* toplam) {
  // The groups below keep pointers into this vector, so it must stay unchanged and alive until the
  // lines are written.
  const auto farklar = kutuDegisiklikleri(surum, simdiki);
  std::vector<std::string> sira;
  std::map<std::string, std::vector<const KutuDegisikligi*>> gruplar;
  for (const auto& f : farklar) {
    // try_emplace reports whether the person is new, so sira gets each id once, in order of first
    // appearance, which the map's sorting by id would lose.
    auto [it, yeni] = gruplar.try_emplace(f.personel);
    if (yeni) sira.push_back(f.personel);
    it->second.push_back(&f);
  }
  // Position in the staff list, used as the sort key. An id no longer there gets the list's size,
  // for example 5 among five people (0 to 4), and so sorts last; the stable sort keeps several
  // such ids in order of first appearance.
  auto konum = [&](const std::string& id) {
    for (std::size_t i = 0; i < isletme.personel.size(); ++i)
      if (isletme.personel[i].id == id) return static_cast<int>(i);
    return static_cast<int>(isletme.personel.size());
  };
  std::stable_sort(sira.begin(), sira.end(),
                   [&](const std::string& a, const std::string& b) { return konum(a) < konum(b); });
  std::vector<KisiDegisiklikleri> sonuc;
  for (const auto& id : sira) {
    const Personel* p = isletme.kisi(id);
    KisiDegisiklikleri k;
    k.ad = p ? q(p->ad) : QStringLiteral("Silinmiş kişi");
    for (const KutuDegisikligi* f : gruplar[id]) {
      const Tarih t = tarihCoz(f->gun).value_or(Tarih{});
      // Months count from 1 and the name table from 0, hence the minus one. Both sides get the
      // person and day, so an empty side can read as that day's leave.
      k.satirlar << QString::number(t.gun) + QLatin1Char(' ') +
                        QString::fromUtf8(ayAdlari[static_cast<std::size_t>(t.ay - 1)]) +
                        QLatin1Char(' ') +
                        QString::fromUtf8(kisaGunAdlari[static_cast<std::size_t>(t.haftaGunu())]) +
                        QStringLiteral(": ") + gorevYazisi(isletme, f->eski, id, f->gun) +
                        QStringLiteral(" → ") + gorevYazisi(isletme, f->yeni, id, f->gun);
    }
    sonuc.push_back(std::move(k));
  }
  // Counts changed boxes, not people: two people with three changed days each give 6. Callers that
  // do not need it pass null.
  if (toplam) *toplam = static_cast<int>(farklar.size());
  return sonuc;
}

}  // namespace

// Writes the business name, then for each person a blank line, the name and the indented days.
// Trailing white space is cut, so without changes just the heading line remains.
QString degisenlerMetni(const Isletme& isletme, const std::vector<Atama>& surum,
                        const std::vector<Atama>& simdiki) {
  QString s = q(isletme.ad) + QStringLiteral(" · vardiya değişiklikleri\n");
  for (const auto& k : degisenler(isletme, surum, simdiki, nullptr)) {
    s += QLatin1Char('\n') + k.ad + QLatin1Char('\n');
    for (const auto& satir : k.satirlar) s += QStringLiteral("  ") + satir + QLatin1Char('\n');
  }
  while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
  return s;
}

void degisenlerPenceresi(QWidget* baglam, const Isletme& isletme, const std::vector<Atama>& surum,
                         const std::vector<Atama>& simdiki, const QString& surumAdi) {
  int toplam = 0;
  // The size of this list is the number of people and toplam the number of days; the sentence
  // below uses both.
  const auto liste = degisenler(isletme, surum, simdiki, &toplam);
  Pencere p(baglam, QStringLiteral("Değişen görevler"), 600);
  p.setObjectName(QStringLiteral("degisenler-penceresi"));
  p.icerikDuzeni()->addWidget(yaziEtiketi(
      QLatin1Char('"') + surumAdi + QStringLiteral("\" sürümünden şu anki hâle: ") +
          QString::number(liste.size()) + QStringLiteral(" kişinin ") + QString::number(toplam) +
          QStringLiteral(
              " günü değişti. "
              "Değişikliği ilgililere bildirmek için listeyi kopyalayıp mesaj olarak gönderebilirsiniz."),
      "ikinci", 14, 400, true));
  const CerceveliListe kutu = cerceveliListe(380, QMargins(14, 10, 14, 10), 4);
  QVBoxLayout* d = kutu.satirlar;
  for (const auto& k : liste) {
    d->addWidget(yaziEtiketi(k.ad, "yazi", 14, 700));
    auto* satirlar = yaziEtiketi(k.satirlar.join(QLatin1Char('\n')), "ikinci", 13, 400, true);
    d->addWidget(satirlar);
    d->addSpacing(6);
  }
  // Takes up the spare height, so that a short list stays at the top instead of spreading out.
  d->addStretch(1);
  p.icerikDuzeni()->addWidget(kutu.alan);
  // Built before the window opens and captured by value, so the button copies the same state the
  // window shows. Capturing p by reference works because exec() below does not return before the
  // dialog ends.
  const QString metin = degisenlerMetni(isletme, surum, simdiki);
  QPointer<QWidget> bildirimYeri(baglam);
  p.dugmeEkle(QStringLiteral("Kapat"), DugmeTuru::metin);
  auto* kopya = p.dugmeEkle(QStringLiteral("Kopyala"), DugmeTuru::dolu, [metin, &p] {
    QApplication::clipboard()->setText(metin);
    bilgiVer(&p, QStringLiteral(
                     "Değişiklik listesi kopyalandı; mesaja ya da e-postaya yapıştırabilirsiniz."));
  });
  kopya->setObjectName(QStringLiteral("degisenleri-kopyala"));
  kopya->setIcon(simge(QStringLiteral("kopyala"), renk(palet().anaUstu), 18));
  p.exec();
}

}  // namespace pilta
