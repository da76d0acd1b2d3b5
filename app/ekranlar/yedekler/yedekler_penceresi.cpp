/*
 * Builds the modal backups window and the free functions that bring a business in from a file.
 * yukle() reads the store into three member lists and kur() turns those lists into widgets, so a
 * refresh is a full read followed by a full rebuild. Actions that change stored data run through
 * mesgulIs(), which holds the busy flag, reports what was thrown and reloads the lists at the end.
 * Dialogs run event loops of their own, in which the window or its parent may be destroyed, so
 * QPointer guards are tested after them before a widget is used again.
 */
#include "ekranlar/yedekler/yedekler_penceresi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <exception>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/dosyalar.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/yerlesim.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

namespace pilta {

namespace {

QString tirnakli(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// Throws the stored exception again to get its type back: a std::exception gives its own text,
// anything else falls through to the general sentence. The pointer must not be null, which
// mesgulIs() tests before calling.
QString hataMetni(std::exception_ptr hata) {
  try {
    std::rethrow_exception(hata);
  } catch (const std::exception& e) {
    return QString::fromStdString(hataYazisi(e));
  } catch (...) {
  }
  return QStringLiteral("Beklenmeyen bir hata oluştu.");
}

// One row of the lists: icon, title over a faint line, a text button at the right.
QWidget* satir(const QString& simgeAdi, const QString& baslik, const QString& alt,
               QPushButton* dugmesi) {
  // Created without a parent; the layout the caller adds the row to takes it over. The button
  // arrives already named and connected.
  auto* w = new QWidget;
  auto* d = new QHBoxLayout(w);
  d->setContentsMargins(14, 10, 8, 10);
  d->setSpacing(12);
  d->addWidget(simgeEtiketi(simgeAdi, &Renkler::ana, 20), 0, Qt::AlignVCenter);
  auto* yazilar = new QVBoxLayout;
  yazilar->setSpacing(2);
  auto* b = yaziEtiketi(baslik, "yazi", 14, 500, true);
  // These two names are the same in every row, so a single row is found by the name the caller
  // gives the returned widget.
  b->setObjectName(QStringLiteral("yedekBasligi"));
  yazilar->addWidget(b);
  auto* a = yaziEtiketi(alt, "silik", 12.5, 400, true);
  a->setObjectName(QStringLiteral("yedekAlti"));
  yazilar->addWidget(a);
  d->addLayout(yazilar, 1);
  d->addWidget(dugmesi, 0, Qt::AlignVCenter);
  return w;
}

}  // namespace

QString yedekZamani(ZamanDamgasi zaman) {
  const Tarih t = damgaTarihi(zaman);
  // Midnight of the stamp's own day. The stamp is used as it stands, with no time zone conversion
  // here.
  const auto gunBasi = std::chrono::floor<std::chrono::days>(zaman);
  // Whole minutes since midnight, seconds dropped: 09:05:59 gives 9 * 60 + 5 = 545, the same as
  // 09:05:00.
  const int dakika =
      static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(zaman - gunBasi).count());
  return q(tarihGoster(t)) + QLatin1Char(' ') +
         QString::fromUtf8(gunAdlari[static_cast<std::size_t>(t.haftaGunu())]) +
         QStringLiteral(" · ") + q(saatYaz(dakika));
}

// Shows the three-way question and waits for it; the button handlers write to locals of this
// function, which is fine because exec() returns before they go out of scope.
std::optional<bool> varsayilanZatenVarSor(QWidget* baglam, const QString& isletmeAdi) {
  Pencere p(baglam, tirnakli(isletmeAdi) + QStringLiteral(" zaten var"), 480);
  p.icerikDuzeni()->addWidget(yaziEtiketi(
      QStringLiteral(
          "Bu işletme programda kayıtlı. "
          "Dosyadaki hâlini şu ankinin üzerine yazabilir (şu anki hâlinin yedeği alınır) ya da ayrı bir kopya olarak ekleyebilirsiniz."),
      "ikinci", 14, 400, true));
  // Stays empty until one of the two accepting buttons fills it, and each of them does so before
  // accept() ends the dialog.
  std::optional<bool> cevap;
  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin)->setObjectName(QStringLiteral("vazgec"));
  p.dugmeEkle(QStringLiteral("Kopya olarak ekle"), DugmeTuru::cizgili, [&] {
     cevap = false;
     p.accept();
   })->setObjectName(QStringLiteral("kopyaOlarakEkle"));
  p.dugmeEkle(QStringLiteral("Üzerine yaz"), DugmeTuru::dolu, [&] {
     cevap = true;
     p.accept();
   })->setObjectName(QStringLiteral("uzerineYaz"));
  // Closing the dialog in any way other than accept(), the Esc key included, counts as giving up.
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  return cevap;
}

bool acigiBirakmadanSor(QWidget* baglam, UygulamaDurumu& durum) {
  IsletmeDurumu* acik = durum.acik();
  // The order matters: with no open business there is nothing to save and kaydet() is not called.
  // A save that works ends here without a question.
  if (!acik || durum.kaydet()) return true;
  const QString ad = tirnakli(q(acik->isletme().ad));
  // The fallback text keeps the sentence whole when no error text is stored.
  const QString neden = q(acik->kayitHatasi().value_or(std::string("kaydedilmedi")));
  // The user's answer is the result: on false the caller must drop the action that would have
  // replaced the open business.
  return bilesenHizmetleri().onayIste(
      baglam, ad + QStringLiteral(" kaydedilemedi"), QStringLiteral("Devam et"),
      ad + QStringLiteral(" işletmesindeki son değişiklikler kaydedilemedi: ") + neden +
          QStringLiteral(
              "\n"
              "\n"
              "Devam ederseniz bu değişiklikler kaybolmaz: program açık kaldıkça bellekte tutulur, kaydetme kendiliğinden yeniden denenir ve işletme listesinde \"kaydedilemedi\" diye görünür. "
              "Sorunu (dolu disk, salt okunur klasör) gidermeniz yeterlidir."));
}

bool dosyadanYukle(QWidget* baglam, UygulamaDurumu& durum) {
  // The file dialog lets events run, and the parent widget may be gone when it returns.
  QPointer<QWidget> ekran(baglam);
  const auto bytes = bilesenHizmetleri().dosyaAc(QStringLiteral("Pilta dosyası"),
                                                 {QStringLiteral("pilta"), QStringLiteral("json")});
  // No bytes means there is nothing to load; a vanished parent leaves nowhere to ask the questions
  // that follow.
  if (!bytes || !ekran) return false;
  return dosyaIceriginiYukle(ekran, durum, *bytes);
}

// Works in a fixed order: read the bytes, settle a clash, save the open business, import. The new
// business reaches `durum` only after the last question, so giving up at any earlier step leaves
// the list of businesses as it was.
bool dosyaIceriginiYukle(QWidget* baglam, UygulamaDurumu& durum, const QByteArray& bytes) {
  QPointer<QWidget> ekran(baglam);
  Isletme isletme;
  try {
    // The view borrows the bytes without copying them. The explicit size keeps a zero byte inside
    // the file from cutting the text short.
    isletme = isletmeDosyasiOku(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const Hata& h) {
    // Only a Hata is reported here; any other exception goes on to the caller.
    bilgiVer(ekran, QString::fromStdString(hataYazisi(h)));
    return false;
  }
  bool uzerineYaz = false;
  // A clash is decided by id, not by name: two businesses that share a name but not an id raise no
  // question, and uzerineYaz then stays false.
  if (durum.bul(isletme.id)) {
    const auto secim = ekranHizmetleri().zatenVarSor(ekran, q(isletme.ad));
    if (!secim || !ekran) return false;
    uzerineYaz = *secim;
  }
  // The save question comes first and the pointer is tested after it, because the parent may
  // disappear while the question is open.
  if (!acigiBirakmadanSor(ekran, durum) || !ekran) return false;
  // `isletme` is moved away here, so the message below takes the name from the returned reference.
  // That name is also the one the business has after the import.
  const Isletme& yuklenen = durum.iceAktar(std::move(isletme), uzerineYaz);
  // A vanished parent only drops the message; the business is loaded all the same, hence true.
  if (ekran) bilgiVer(ekran, tirnakli(q(yuklenen.ad)) + QStringLiteral(" yüklendi."));
  return true;
}

YedeklerPenceresi::YedeklerPenceresi(QWidget* baglam, UygulamaDurumu& durum)
    : Pencere(baglam, QStringLiteral("Yedekler"), 600), durum_(durum) {
  setObjectName(QStringLiteral("yedeklerPenceresi"));
  auto* aciklama = yaziEtiketi(
      QStringLiteral(
          "Pilta her gün ilk açılışta işletmelerinizin yedeğini bu bilgisayarda alır; son 30 yedek saklanır. "
          "Bilgisayar değiştirirken ya da USB belleğe yedek almak için \"Dosyaya kaydet\"i kullanın; yeni bilgisayarda \"Dosyadan yükle\" ile açın."),
      "ikinci", 14, 400, true);
  icerikDuzeni()->addWidget(aciklama);
  // The changing part has a widget of its own, so that kur() can empty it without touching the
  // explanation above or the close button.
  govde_ = new QWidget;
  auto* gd = new QVBoxLayout(govde_);
  gd->setContentsMargins(0, 0, 0, 0);
  gd->setSpacing(12);
  icerikDuzeni()->addWidget(govde_);
  dugmeEkle(QStringLiteral("Kapat"), DugmeTuru::metin)->setObjectName(QStringLiteral("kapat"));
  // The lists follow whatever business the main screen has open now (a return or a load opens
  // another one behind the window).
  connect(&durum_, &UygulamaDurumu::degisti, this, [this] {
    // A change signalled during an action is skipped but not lost: mesgulIs() calls yukle() when
    // the action ends.
    if (!mesgul_) yukle();
  });
  // Must stay after govde_ has its layout, since kur() fills that layout.
  yukle();
}

// Reads each source in its own try block, so that one that cannot be read does not keep the others
// from being listed.
void YedeklerPenceresi::yukle() {
  const IsletmeDurumu* acik = durum_.acik();
  yedekHatasi_.clear();
  try {
    // With no open business the list is present but empty, and kur() leaves that section out.
    yedekler_ = acik ? durum_.depo().yedekler(acik->isletme().id) : std::vector<Yedek>{};
  } catch (const std::exception& e) {
    // An empty list together with an error text is how kur() tells a failed read from a business
    // that has no backups yet.
    yedekler_ = std::vector<Yedek>{};
    yedekHatasi_ = q(hataYazisi(e));
    gunlugeYaz(std::string("Okunamayan yedek: ") + e.what());
  }
  try {
    silinenler_ = durum_.depo().silinenler();
  } catch (const std::exception& e) {
    // Drops what an earlier read left behind; kur() shows no section for an empty list.
    silinenler_.clear();
    gunlugeYaz(std::string("Okunamayan yedek: ") + e.what());
  }
  okunamayanlar_.clear();
  for (const OkunamayanDosya& o : durum_.okunamayanlar()) {
    // Entries marked as copies get no row.
    if (o.kopya) continue;
    std::vector<Yedek> liste;
    try {
      // Backups are looked up by id, so a file whose id is unknown keeps an empty list.
      if (!o.id.empty()) liste = durum_.depo().yedekler(o.id);
    } catch (const std::exception& e) {
      gunlugeYaz(std::string("Okunamayan yedek: ") + e.what());
    }
    // The file is listed even with no backups, so that the user still sees its name and the reason
    // it could not be opened.
    okunamayanlar_.emplace_back(o, std::move(liste));
  }
  kur();
}

void YedeklerPenceresi::kur() {
  // The cast relies on the constructor giving govde_ a QVBoxLayout.
  auto* gd = static_cast<QVBoxLayout*>(govde_->layout());
  // takeAt() hands over the layout item but does not delete its widget, so the two are disposed of
  // separately. Taking index 0 each time empties the layout until it returns null.
  while (QLayoutItem* oge = gd->takeAt(0)) {
    if (QWidget* w = oge->widget()) {
      // Out of the tree at once: the old rows must not be found while they wait to be deleted.
      w->hide();
      w->setParent(nullptr);
      // Deletion waits for the event loop because this rebuild may be running inside the click
      // handler of one of these very buttons.
      w->deleteLater();
    }
    delete oge;
  }
  // The old buttons live on for a moment; they must no longer be switched by mesgulAyarla().
  eylemler_.clear();

  const IsletmeDurumu* acik = durum_.acik();
  const bool gecici = acik && durum_.geciciMi(acik->isletme().id);

  auto* dugmeSatiri = new QWidget;
  auto* akis = new AkisDuzeni(dugmeSatiri, 8, 8);
  akis->setContentsMargins(0, 0, 0, 0);
  // Every action button made below passes through here, so that mesgulAyarla() can disable it. A
  // button connected directly would stay clickable during an action. The button is returned so
  // that the call can stand inside addWidget().
  auto eylemEkle = [&](QPushButton* d, auto tiklaninca) {
    connect(d, &QPushButton::clicked, this, tiklaninca);
    eylemler_.push_back(d);
    return d;
  };
  // A business for which geciciMi() answers true gets no backup button, but it can still be saved
  // to a file below.
  if (acik && !gecici) {
    auto* d = dugme(QStringLiteral("Şimdi yedek al"), DugmeTuru::cizgili, dugmeSatiri,
                    QStringLiteral("yedek"));
    d->setObjectName(QStringLiteral("simdiYedekAl"));
    akis->addWidget(eylemEkle(d, [this] { simdiYedekAl(); }));
  }
  if (acik) {
    auto* d = dugme(QStringLiteral("Dosyaya kaydet"), DugmeTuru::cizgili, dugmeSatiri,
                    QStringLiteral("kaydet"));
    d->setObjectName(QStringLiteral("dosyayaKaydet"));
    akis->addWidget(eylemEkle(d, [this] { dosyayaKaydet(); }));
  }
  {
    // Shown even with no business open, as loading does not need one.
    auto* d = dugme(QStringLiteral("Dosyadan yükle"), DugmeTuru::cizgili, dugmeSatiri,
                    QStringLiteral("klasor"));
    d->setObjectName(QStringLiteral("dosyadanYukle"));
    // This calls the free function. Its answer is not needed: it reports its own outcome, store
    // errors it throws are shown by mesgulIs(), and the lists are reloaded either way.
    akis->addWidget(eylemEkle(d, [this] { mesgulIs([this] { dosyadanYukle(this, durum_); }); }));
  }
  gd->addWidget(dugmeSatiri);

  if (acik) {
    // A copy, because the row buttons keep the name for their questions after this function has
    // returned.
    const QString ad = q(acik->isletme().ad);
    auto* baslik = yaziEtiketi(tirnakli(ad) + QStringLiteral(" yedekleri"), "yazi", 14, 600, true);
    baslik->setObjectName(QStringLiteral("yedeklerBasligi"));
    gd->addWidget(baslik);

    auto* kutu = new QFrame;
    kutu->setObjectName(QStringLiteral("yedekListesi"));
    zeminRengi(kutu, "kart");
    auto* kd = new QVBoxLayout(kutu);
    kd->setContentsMargins(1, 1, 1, 1);
    kd->setSpacing(0);
    if (!yedekler_) {
      kd->addWidget(yaziEtiketi(QStringLiteral("Yükleniyor…"), "silik", 13), 0, Qt::AlignCenter);
    } else if (yedekler_->empty() && !yedekHatasi_.isEmpty()) {
      // A folder that cannot be read is not an empty one.
      auto* hata =
          yaziEtiketi(QStringLiteral("Yedekler okunamadı: ") + yedekHatasi_, "hata", 13, 400, true);
      hata->setObjectName(QStringLiteral("yedekOkunamadi"));
      hata->setContentsMargins(14, 14, 14, 14);
      kd->addWidget(hata);
    } else if (yedekler_->empty()) {
      auto* bos = yaziEtiketi(QStringLiteral("Henüz yedek yok."), "silik", 13);
      bos->setObjectName(QStringLiteral("yedekYok"));
      bos->setContentsMargins(14, 14, 14, 14);
      kd->addWidget(bos);
    } else {
      auto* kaydirma = new QScrollArea;
      kaydirma->setWidgetResizable(true);
      kaydirma->setFrameShape(QFrame::NoFrame);
      kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      auto* liste = new QWidget;
      auto* ld = new QVBoxLayout(liste);
      ld->setContentsMargins(0, 0, 0, 0);
      ld->setSpacing(0);
      bool ilk = true;
      for (const Yedek& y : *yedekler_) {
        if (!ilk) ld->addWidget(ayirici());
        ilk = false;
        auto* d = dugme(QStringLiteral("Bu yedeğe dön"), DugmeTuru::metin);
        d->setObjectName(QStringLiteral("yedegeDon-") + q(y.anahtar));
        // The backup is captured by value: an action ends in yukle(), which replaces yedekler_
        // while the click handler is still running.
        eylemEkle(d, [this, y, ad] { don(y, ad, false); });
        // Two backups of one minute would read the same: those rows show the seconds too.
        QString zaman = yedekZamani(y.zaman);
        // The count includes the row itself, so only more than one means a clash. Backups at
        // 09:05:07 and 09:05:41 both read 09.05 and become 09.05:07 and 09.05:41; the padding to
        // two digits keeps the 07.
        if (std::count_if(yedekler_->begin(), yedekler_->end(),
                          [&](const Yedek& b) { return yedekZamani(b.zaman) == zaman; }) > 1)
          zaman += QStringLiteral(":%1").arg(
              std::chrono::duration_cast<std::chrono::seconds>(
                  y.zaman - std::chrono::floor<std::chrono::minutes>(y.zaman))
                  .count(),
              2, 10, QLatin1Char('0'));
        auto* s = satir(QStringLiteral("saat"), zaman, q(y.nedenYazisi()), d);
        s->setObjectName(QStringLiteral("yedek-") + q(y.anahtar));
        ld->addWidget(s);
      }
      kaydirma->setWidget(liste);
      // Measured only after all rows are in. The area is then fixed to the smaller figure: a list
      // 120 high gets 120 and does not scroll, one 600 high gets 250 and does.
      const int yukseklik = liste->sizeHint().height();
      kaydirma->setFixedHeight(std::min(250, yukseklik));
      kd->addWidget(kaydirma);
    }
    gd->addWidget(kutu);
  }

  // The section exists only when there is something to bring back, and it does not depend on a
  // business being open.
  if (!silinenler_.empty()) {
    auto* baslik = yaziEtiketi(QStringLiteral("Silinen işletmeler"), "yazi", 14, 600, true);
    baslik->setObjectName(QStringLiteral("silinenlerBasligi"));
    gd->addWidget(baslik);
    auto* kutu = new QFrame;
    kutu->setObjectName(QStringLiteral("silinenListesi"));
    zeminRengi(kutu, "kart");
    auto* kd = new QVBoxLayout(kutu);
    kd->setContentsMargins(1, 1, 1, 1);
    kd->setSpacing(0);
    bool ilk = true;
    for (const auto& [ad, yedek] : silinenler_) {
      if (!ilk) kd->addWidget(ayirici());
      ilk = false;
      auto* d = dugme(QStringLiteral("Geri yükle"), DugmeTuru::metin);
      d->setObjectName(QStringLiteral("geriYukle-") + q(yedek.id));
      const QString adQ = q(ad);
      // Name and backup are copied into the handler because yukle() refills silinenler_. The true
      // selects the wording for a deleted business in don().
      eylemEkle(d, [this, y = yedek, adQ] { don(y, adQ, true); });
      auto* s = satir(QStringLiteral("geriAl"), adQ,
                      QStringLiteral("Son yedek: ") + yedekZamani(yedek.zaman), d);
      s->setObjectName(QStringLiteral("silinen-") + q(yedek.id));
      kd->addWidget(s);
    }
    gd->addWidget(kutu);
  }
  if (!okunamayanlar_.empty()) {
    auto* baslik = yaziEtiketi(QStringLiteral("Okunamayan işletmeler"), "yazi", 14, 600, true);
    baslik->setObjectName(QStringLiteral("okunamayanlarBasligi"));
    gd->addWidget(baslik);
    gd->addWidget(
        yaziEtiketi(QStringLiteral("Bu dosyalar bozuk olduğu için açılamadı; silinmediler. "
                                   "Bir yedeğe dönünce bozuk dosya yanına yeni bir adla taşınır."),
                    "silik", 12.5, 400, true));
    auto* kutu = new QFrame;
    kutu->setObjectName(QStringLiteral("okunamayanListesi"));
    zeminRengi(kutu, "kart");
    auto* kd = new QVBoxLayout(kutu);
    kd->setContentsMargins(1, 1, 1, 1);
    kd->setSpacing(0);
    bool ilk = true;
    // Each file forms one block: name, reason, then either a line saying there is no backup or one
    // row for each backup.
    for (const auto& [dosya, yedekler] : okunamayanlar_) {
      if (!ilk) kd->addWidget(ayirici());
      ilk = false;
      auto* s = new QWidget;
      s->setObjectName(QStringLiteral("okunamayan-") + q(dosya.dosya));
      auto* sd = new QVBoxLayout(s);
      sd->setContentsMargins(14, 10, 8, 10);
      sd->setSpacing(4);
      auto* b = yaziEtiketi(q(dosya.dosya), "yazi", 14, 500, true);
      b->setObjectName(QStringLiteral("yedekBasligi"));
      sd->addWidget(b);
      sd->addWidget(yaziEtiketi(q(dosya.neden), "silik", 12.5, 400, true));
      if (yedekler.empty()) {
        auto* yok =
            yaziEtiketi(QStringLiteral("Bu işletmenin yedeği yok."), "silik", 12.5, 400, true);
        yok->setObjectName(QStringLiteral("okunamayanYedekYok"));
        sd->addWidget(yok);
      }
      for (const Yedek& y : yedekler) {
        auto* d = dugme(QStringLiteral("Bu yedeğe dön"), DugmeTuru::metin);
        // Backups of several files stand in this one list, so the name carries the id as well as
        // the key.
        d->setObjectName(QStringLiteral("bozukYedegeDon-") + q(y.id) + QLatin1Char('-') +
                         q(y.anahtar));
        eylemEkle(d, [this, o = dosya, y] { bozukYerineDon(o, y); });
        auto* ys = satir(QStringLiteral("saat"), yedekZamani(y.zaman), q(y.nedenYazisi()), d);
        ys->setContentsMargins(0, 0, 0, 0);
        sd->addWidget(ys);
      }
      kd->addWidget(s);
    }
    auto* kaydirma = new QScrollArea;
    kaydirma->setObjectName(QStringLiteral("okunamayanKaydirma"));
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setWidget(kutu);
    // Here the whole box scrolls, so its height is taken once all blocks are in, and capped at
    // 260.
    kaydirma->setFixedHeight(std::min(260, kutu->sizeHint().height()));
    gd->addWidget(kaydirma);
  }
  // A layout shows widgets added to a visible parent only later; show the new rows now.
  for (QWidget* w : govde_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->show();
  // New buttons start out enabled; applying the flag again keeps them disabled if the rebuild
  // happens during an action.
  mesgulAyarla(mesgul_);
}

void YedeklerPenceresi::mesgulAyarla(bool mesgul) {
  mesgul_ = mesgul;
  for (const auto& d : eylemler_) {
    // The pointer turns null by itself when a button is deleted.
    if (d) d->setEnabled(!mesgul);
  }
}

// Runs one action at a time with the buttons disabled. Whatever the action throws is caught here,
// so it does not escape into Qt's event handling.
void YedeklerPenceresi::mesgulIs(const std::function<void()>& is) {
  // An action started while another runs is dropped, not queued.
  if (mesgul_) return;
  QPointer<YedeklerPenceresi> ben(this);
  mesgulAyarla(true);
  std::exception_ptr hata;
  try {
    is();
  } catch (...) {
    // Kept for later, so that the buttons are enabled again before the message appears.
    hata = std::current_exception();
  }
  // The action may have opened a dialog during which this window was destroyed. No member may be
  // touched then, and a stored error goes unshown.
  if (!ben) return;
  mesgulAyarla(false);
  if (hata) bilgiVer(this, QStringLiteral("Olmadı: ") + hataMetni(hata));
  // Runs after a failure too, since the action may have changed part of the store before it threw.
  yukle();
}

void YedeklerPenceresi::don(const Yedek& yedek, const QString& ad, bool silinmis) {
  // Tested before the question as well, so that the user is not asked about something mesgulIs()
  // would then drop.
  if (mesgul_) return;
  const QString zaman = yedekZamani(yedek.zaman);
  const bool evet =
      silinmis
          ? bilesenHizmetleri().onayIste(this, tirnakli(ad) + QStringLiteral(" geri yüklensin mi?"),
                                         QStringLiteral("Geri yükle"),
                                         QStringLiteral("İşletme ") + zaman +
                                             QStringLiteral(" yedeğindeki hâliyle geri gelir."))
          : bilesenHizmetleri().onayIste(
                this, QStringLiteral("Bu yedeğe dönülsün mü?"), QStringLiteral("Geri dön"),
                tirnakli(ad) + QStringLiteral(", ") + zaman +
                    QStringLiteral(
                        " yedeğindeki hâline döner. "
                        "Şu anki hâlinin de yedeği alınır; isterseniz ona da geri dönebilirsiniz."));
  // The restore is confirmed first and only then is the open business saved; a no to either
  // question changes nothing further.
  if (!evet || !acigiBirakmadanSor(this, durum_)) return;
  QPointer<YedeklerPenceresi> ben(this);
  // All values are copied into the job. `ben` is tested after the restore, because `this` may be
  // used for the message only if the window still exists.
  mesgulIs([this, yedek, ad, silinmis, ben] {
    durum_.yedektenDon(yedek);
    if (!ben) return;
    // The explicit QString gives both branches one type, which matters when operator+ on strings
    // yields a builder expression instead of a QString.
    bilgiVer(this, silinmis ? QString(tirnakli(ad) + QStringLiteral(" geri yüklendi."))
                            : tirnakli(ad) + QLatin1Char(' ') +
                                  q(tarihGoster(damgaTarihi(yedek.zaman))) +
                                  QStringLiteral(" yedeğine döndü."));
  });
}

void YedeklerPenceresi::bozukYerineDon(const OkunamayanDosya& dosya, const Yedek& yedek) {
  if (mesgul_) return;
  const bool evet = bilesenHizmetleri().onayIste(
      this, QStringLiteral("Bu yedeğe dönülsün mü?"), QStringLiteral("Geri dön"),
      tirnakli(q(dosya.dosya)) + QStringLiteral(" yerine ") + yedekZamani(yedek.zaman) +
          QStringLiteral(" yedeği açılır. Bozuk dosya silinmez; yanına yeni bir adla taşınır."));
  if (!evet || !acigiBirakmadanSor(this, durum_)) return;
  QPointer<YedeklerPenceresi> ben(this);
  mesgulIs([this, dosya, yedek, ben] {
    // The returned name is the one the damaged file was moved to, and the message passes it on so
    // that the user can find it.
    const std::string kenar = durum_.bozukYerineDon(dosya, yedek);
    if (!ben) return;
    bilgiVer(this, QStringLiteral("Yedeğe dönüldü. Bozuk dosya ") + tirnakli(q(kenar)) +
                       QStringLiteral(" adıyla saklandı."));
  });
}

void YedeklerPenceresi::simdiYedekAl() {
  mesgulIs([this] {
    durum_.yedekAl();
    // Reached only if yedekAl() did not throw; otherwise mesgulIs() shows the error instead.
    bilgiVer(this, QStringLiteral("Yedek alındı."));
  });
}

void YedeklerPenceresi::dosyayaKaydet() {
  IsletmeDurumu* acik = durum_.acik();
  if (!acik || mesgul_) return;
  QPointer<YedeklerPenceresi> ben(this);
  acik->kaydetVeBekle();
  // The open business is looked up again instead of reusing `acik`, since another one may be open,
  // or none, after the wait.
  if (!ben || !durum_.acik()) return;
  const Isletme& isletme = durum_.acik()->isletme();
  const std::string veri = isletmeDosyasi(isletme);
  // Copied before the file dialog opens: the reference to the business may no longer be valid when
  // the dialog closes, and the id is needed after it.
  const std::string id = isletme.id;
  // The namespace is needed because the member function of the same name hides the free one.
  const bool yazildi =
      pilta::dosyayaKaydet(this, QByteArray::fromStdString(veri), q(isletmeDosyaAdi(isletme.ad)),
                           QStringLiteral("Pilta dosyası"), QStringLiteral("pilta"));
  if (!yazildi || !ben) return;
  try {
    // Noted only once the file has really been written, so a cancelled dialog does not count as an
    // export.
    disaKayitYapildi(durum_.ayarlar(), id, durum_.suan());
  } catch (const std::exception& e) {
    // The file is written; only the reminder's note of it is lost.
    gunlugeYaz(std::string("Ayar yazılamadı: ") + e.what());
  }
  bilgiVer(
      this,
      QStringLiteral(
          "Dosyaya kaydedildi. Başka bilgisayarda \"Yedekler > Dosyadan yükle\" ile açabilirsiniz."));
}

void yedeklerPenceresi(QWidget* baglam, UygulamaDurumu& durum) {
  YedeklerPenceresi p(baglam, durum);
  p.exec();
}

}  // namespace pilta
