#include "ekranlar/isletme/noktalar_sayfasi.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/kisi_tahmini.h"
#include "bilesenler/metin_menusu.h"
#include "bilesenler/pencere.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/uydur_penceresi.h"
#include "bilesenler/vardiya_kutusu.h"
#include "kapasite.h"
#include "metin.h"
#include "tema.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"
#include "zaman.h"

namespace pilta {

namespace {

bool haftaSonuAcik(const Nokta& n) { return n.gunler.contains(5) || n.gunler.contains(6); }

// What is wrong with `kisa` as the typed short name of post `id`, empty when nothing. A short name
// another post shows already is refused, and so is one that would change another post's derived
// short name (a derived one is the first free candidate of its name, so taking or freeing a
// name moves the others).
QString kisaSorunu(const Isletme& is, const std::string& id, const std::string& kisa) {
  const auto simdiki = is.noktaKisalari();
  const std::string yazilan = buyukHarf(kisa);
  if (!yazilan.empty())
    for (const Nokta& diger : is.noktalar) {
      if (diger.id == id) continue;
      const std::string* gorunen = simdiki.bul(diger.id);
      if (gorunen && buyukHarf(*gorunen) == yazilan)
        return QStringLiteral("\"") + q(kisa) + QStringLiteral("\" kısa adı ") + q(diger.ad) +
               QStringLiteral(" noktasında var; başka bir kısa ad yazın.");
    }
  Isletme kopya;
  kopya.noktalar = is.noktalar;
  for (Nokta& n : kopya.noktalar)
    if (n.id == id) n.kisa = kisa;
  const auto sonra = kopya.noktaKisalari();
  for (const Nokta& diger : is.noktalar) {
    if (diger.id == id) continue;
    const std::string* once = simdiki.bul(diger.id);
    const std::string* yeni = sonra.bul(diger.id);
    if (once && yeni && *once != *yeni)
      return q(diger.ad) + QStringLiteral(" noktasının kısa adı da değişirdi (") + q(*once) +
             QStringLiteral(" → ") + q(*yeni) +
             QStringLiteral("); önce ona kendi kısa adını yazın.");
  }
  return {};
}

}  // namespace

bool haftaSonuAyri(const Nokta& n) { return n.haftaSonu.has_value() && haftaSonuAcik(n); }

void noktaGunleriniAyarla(Nokta& n, std::set<int> gunler) {
  n.gunler = std::move(gunler);
  if (!haftaSonuAcik(n)) {
    n.haftaSonu.reset();
    if (n.tatil == TatilDurumu::haftaSonu) n.tatil = TatilDurumu::acik;
  }
}

void haftaSonuAyriAyarla(Nokta& n, bool ayri) {
  if (ayri) {
    n.haftaSonu = n.ihtiyac;
  } else {
    n.haftaSonu.reset();
    if (n.tatil == TatilDurumu::haftaSonu) n.tatil = TatilDurumu::acik;
  }
}

void haftaIciKisiAyarla(Nokta& n, const std::string& vardiyaId, int kisi) {
  n.ihtiyac[vardiyaId] = kisi;
}

void haftaSonuKisiAyarla(Nokta& n, const std::string& vardiyaId, int kisi) {
  if (!n.haftaSonu) n.haftaSonu = n.ihtiyac;
  (*n.haftaSonu)[vardiyaId] = kisi;
}

Nokta yeniNokta(const Isletme& isletme) {
  Nokta n;
  n.id = kimlikUret();
  n.ad = "Nokta " + std::to_string(isletme.noktalar.size() + 1);
  n.gunler = {0, 1, 2, 3, 4, 5, 6};
  n.tatil = TatilDurumu::acik;
  for (const Vardiya& v : isletme.vardiyalar) n.ihtiyac[v.id] = 1;
  return n;
}

std::string NoktaKarti::imzaHesapla(const Isletme& isletme, const std::string& noktaId) {
  const Nokta* n = isletme.nokta(noktaId);
  if (!n) return {};
  Nokta kopya = *n;
  kopya.ad.clear();
  kopya.kisa.clear();
  std::string s = kopya.toJson().dump() + "|" + std::to_string(isletme.noktalar.size());
  // Appended in two steps: "|" + dump() makes GCC 12 at -O3 warn of an overlapping copy that
  // cannot happen (-Wrestrict).
  for (const Vardiya& v : isletme.vardiyalar) {
    s += '|';
    s += v.toJson().dump();
  }
  return s;
}

NoktaKarti::NoktaKarti(IsletmeDurumu& durum, const std::string& noktaId, QWidget* ebeveyn)
    : QFrame(ebeveyn), durum_(durum), id_(noktaId) {
  setObjectName(QStringLiteral("noktaKarti"));
  zeminRengi(this, "kart");
  const Isletme& is = durum_.isletme();
  const Nokta& n = *is.nokta(noktaId);
  // The card takes the keys after a click (see odagiGeriVer); a screen reader names it by its post.
  setAccessibleName(QStringLiteral("Nokta: ") + q(n.ad));
  imza_ = imzaHesapla(is, noktaId);
  const bool ayri = haftaSonuAyri(n);
  const std::string id = id_;
  IsletmeDurumu* d = &durum_;
  auto degis = [d, id](std::function<void(Nokta&)> f,
                       std::optional<std::string> seri = std::nullopt) {
    d->degistir(
        [&](Isletme& i) {
          if (Nokta* x = i.nokta(id)) f(*x);
        },
        std::move(seri));
  };

  auto* kd = new QVBoxLayout(this);
  kd->setContentsMargins(22, 18, 22, 18);
  kd->setSpacing(12);

  auto* ust = new QHBoxLayout;
  ust->setSpacing(12);
  ust->addWidget(simgeEtiketi(QStringLiteral("yer"), &Renkler::ana, 22), 0, Qt::AlignBottom);
  // The card itself takes the keys when the control the user used is gone after a rebuild.
  setFocusPolicy(Qt::ClickFocus);
  ad_ = new QLineEdit(q(n.ad));
  ad_->setObjectName(QStringLiteral("noktaAdi"));
  ad_->setPlaceholderText(QStringLiteral("ör. Ana kapı, Depo, Üretim"));
  ad_->setAccessibleName(QStringLiteral("Noktanın adı"));
  ad_->setToolTip(QStringLiteral("Noktanın adı"));
  metinMenusuKur(ad_);
  adHatasi_ = yaziEtiketi(QStringLiteral("Noktanın adı boş olamaz."), "hata", 12);
  adHatasi_->setObjectName(QStringLiteral("adHatasi"));
  adHatasi_->hide();
  // An empty name is never stored: the post keeps its last name until a real one is typed, and
  // leaving the field empty brings that name back.
  connect(ad_, &QLineEdit::textEdited, this, [this, degis, id](const QString& t) {
    const std::string yeni = t.toStdString();
    const bool bos = kirp(yeni).empty();
    adHatasi_->setVisible(bos);
    if (!bos) degis([yeni](Nokta& x) { x.ad = yeni; }, "nokta-ad-" + id);
  });
  connect(ad_, &QLineEdit::editingFinished, this, [this] {
    if (!kirp(ad_->text().toStdString()).empty()) return;
    if (const Nokta* x = durum_.isletme().nokta(id_)) ad_->setText(q(x->ad));
    adHatasi_->hide();
  });
  auto* adKutu = new QVBoxLayout;
  adKutu->setSpacing(2);
  adKutu->addWidget(yaziEtiketi(QStringLiteral("Noktanın adı"), "silik", 12, 500));
  adKutu->addWidget(ad_);
  adKutu->addWidget(adHatasi_);
  ust->addLayout(adKutu, 1);
  if (is.noktalar.size() >= 2) {
    auto* kisaKutu = new QVBoxLayout;
    kisaKutu->setSpacing(2);
    kisaKutu->addWidget(yaziEtiketi(QStringLiteral("Kısa ad"), "silik", 12, 500));
    kisa_ = new QLineEdit(q(n.kisa));
    kisa_->setObjectName(QStringLiteral("noktaKisa"));
    kisa_->setFixedWidth(96);
    kisa_->setMaxLength(3);
    kisa_->setAccessibleName(QStringLiteral("Kısa ad"));
    kisa_->setToolTip(
        QStringLiteral("Çizelge kutularında ve çıktılarda görünen kısaltma (en çok 3 harf). "
                       "Boş bırakılırsa addan üretilir."));
    metinMenusuKur(kisa_);
    // A refused short name stays in the field with its reason below; the post keeps the stored
    // one, which comes back when the field is left.
    connect(kisa_, &QLineEdit::textEdited, this, [this, degis, id](const QString& t) {
      const std::string yeni = kirp(t.toStdString());
      const QString sorun = kisaSorunu(durum_.isletme(), id, yeni);
      kisaHatasi_->setText(sorun);
      kisaHatasi_->setVisible(!sorun.isEmpty());
      if (sorun.isEmpty()) degis([yeni](Nokta& x) { x.kisa = yeni; }, "nokta-kisa-" + id);
    });
    connect(kisa_, &QLineEdit::editingFinished, this, [this] {
      if (kisaHatasi_->isHidden()) return;
      if (const Nokta* x = durum_.isletme().nokta(id_)) kisa_->setText(q(x->kisa));
      guncelle();
    });
    kisaHatasi_ = yaziEtiketi({}, "hata", 12, 400, true);
    kisaHatasi_->setObjectName(QStringLiteral("kisaHatasi"));
    kisaHatasi_->hide();
    kisaKutu->addWidget(kisa_);
    ust->addLayout(kisaKutu);
    auto* silB = new QToolButton(this);
    silB->setObjectName(QStringLiteral("noktayiSil"));
    silB->setAutoRaise(true);
    silB->setToolTip(QStringLiteral("Noktayı sil"));
    silB->setAccessibleName(QStringLiteral("Noktayı sil"));
    paletleBoya(silB, [silB] {
      silB->setIcon(simge(QStringLiteral("kapat"), renk(palet().ikinciYazi), 20));
    });
    connect(silB, &QToolButton::clicked, this, [this, id] {
      for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* s = qobject_cast<NoktalarSayfasi*>(w)) {
          const std::string kopya = id;
          QTimer::singleShot(0, s, [s, kopya] { s->sil(kopya); });
          return;
        }
    });
    ust->addWidget(silB, 0, Qt::AlignTop);
  }
  kd->addLayout(ust);
  if (kisaHatasi_) kd->addWidget(kisaHatasi_);

  kd->addWidget(yaziEtiketi(QStringLiteral("Çalışılan günler"), "ikinci", 13, 600));
  auto* gunler = new GunSecici(
      n.gunler, [degis](std::set<int> g) { degis([g](Nokta& x) { noktaGunleriniAyarla(x, g); }); });
  gunler->setObjectName(QStringLiteral("gunSecici"));
  kd->addWidget(gunler);

  kd->addWidget(yaziEtiketi(QStringLiteral("Her vardiyada kaç kişi?"), "ikinci", 13, 600));
  auto* izgara = new QGridLayout;
  izgara->setHorizontalSpacing(16);
  izgara->setVerticalSpacing(8);
  int satir = 0;
  if (ayri) {
    izgara->addWidget(yaziEtiketi(QStringLiteral("Hafta içi"), "silik", 12), 0, 1, Qt::AlignCenter);
    izgara->addWidget(yaziEtiketi(QStringLiteral("Cumartesi, pazar"), "silik", 12), 0, 2,
                      Qt::AlignCenter);
    satir = 1;
  }
  for (const Vardiya& v : is.vardiyalar) {
    auto* sol = new QWidget;
    auto* sd = new QHBoxLayout(sol);
    sd->setContentsMargins(0, 0, 0, 0);
    sd->setSpacing(10);
    sd->addWidget(vardiyaKutusu(v));
    sd->addWidget(yaziEtiketi(q(v.ad), "yazi", 14, 700));
    sd->addWidget(
        yaziEtiketi(q(saatYaz(v.baslangic)) + QLatin1Char('-') + q(saatYaz(v.bitis() % 1440)),
                    "silik", 12),
        1);
    izgara->addWidget(sol, satir, 0);
    const std::string vid = v.id;
    const QString etiket =
        q(n.ad) + QLatin1Char(' ') + q(v.ad) +
        (ayri ? QStringLiteral(" hafta içi kişi sayısı") : QStringLiteral(" kişi sayısı"));
    auto* hi = new SayiAyari(
        n.kisi(vid),
        [degis, id, vid](int k) {
          degis([vid, k](Nokta& x) { haftaIciKisiAyarla(x, vid, k); },
                "nokta-kisi-" + id + "-" + vid);
        },
        0, 99, etiket);
    hi->setObjectName(QString::fromStdString("haftaIci-" + vid));
    izgara->addWidget(hi, satir, 1);
    if (ayri) {
      const int* deger = n.haftaSonu->bul(vid);
      auto* hs = new SayiAyari(
          deger ? *deger : n.kisi(vid),
          [degis, id, vid](int k) {
            degis([vid, k](Nokta& x) { haftaSonuKisiAyarla(x, vid, k); },
                  "nokta-haftasonu-" + id + "-" + vid);
          },
          0, 99, q(n.ad) + QLatin1Char(' ') + q(v.ad) + QStringLiteral(" hafta sonu kişi sayısı"));
      hs->setObjectName(QString::fromStdString("haftaSonu-" + vid));
      izgara->addWidget(hs, satir, 2);
    }
    ++satir;
  }
  izgara->setColumnStretch(0, 1);
  kd->addLayout(izgara);

  if (haftaSonuAcik(n)) {
    auto* ayriKutu = new QCheckBox(QStringLiteral("Cumartesi ve pazar farklı sayıda kişi çalışır"));
    ayriKutu->setObjectName(QStringLiteral("haftaSonuAyri"));
    ayriKutu->setChecked(ayri);
    connect(ayriKutu, &QCheckBox::toggled, this,
            [degis](bool a) { degis([a](Nokta& x) { haftaSonuAyriAyarla(x, a); }); });
    kd->addWidget(ayriKutu);
  }

  kd->addWidget(yaziEtiketi(QStringLiteral("Resmî tatillerde"), "ikinci", 13, 600));
  auto* seg = new QHBoxLayout;
  seg->setSpacing(0);
  auto* grup = new QButtonGroup(this);
  grup->setExclusive(true);
  const TatilDurumu gosterilen =
      (n.tatil == TatilDurumu::haftaSonu && !ayri) ? TatilDurumu::acik : n.tatil;
  auto segment = [&](const QString& metin, TatilDurumu t, const char* ad) {
    auto* b = dugme(metin, DugmeTuru::cizgili);
    b->setObjectName(QLatin1String(ad));
    b->setCheckable(true);
    b->setChecked(gosterilen == t);
    if (gosterilen == t) dugmeTuru(b, DugmeTuru::tonlu);
    grup->addButton(b);
    connect(b, &QPushButton::clicked, this, [degis, t, gosterilen] {
      if (t != gosterilen) degis([t](Nokta& x) { x.tatil = t; });
    });
    seg->addWidget(b);
  };
  segment(QStringLiteral("Açık"), TatilDurumu::acik, "tatil-acik");
  if (ayri) segment(QStringLiteral("Hafta sonu gibi"), TatilDurumu::haftaSonu, "tatil-haftaSonu");
  segment(QStringLiteral("Kapalı"), TatilDurumu::kapali, "tatil-kapali");
  seg->addStretch(1);
  kd->addLayout(seg);
  if (gosterilen == TatilDurumu::kapali)
    kd->addWidget(yaziEtiketi(
        QStringLiteral(
            "Bayram ve resmî tatil günlerinde bu noktaya kimse yazılmaz (arefe yarım günleri açık sayılır)."),
        "silik", 12, 400, true));
  if (n.gunler.empty())
    kd->addWidget(new UyariKutusu(QStringLiteral("Hiç gün seçilmedi: bu noktaya kimse yazılmaz.")));
  guncelle();
}

void NoktaKarti::guncelle() {
  const Isletme& is = durum_.isletme();
  const Nokta* n = is.nokta(id_);
  if (!n) return;
  if (ad_->text().toStdString() != n->ad) ad_->setText(q(n->ad));
  if (!kisa_) return;
  if (kirp(kisa_->text().toStdString()) != n->kisa) kisa_->setText(q(n->kisa));
  // The hint shows the derived short name while the post has none of its own.
  const auto kisalar = is.noktaKisalari();
  const std::string* turetilen = kisalar.bul(id_);
  kisa_->setPlaceholderText(n->kisa.empty() && turetilen ? q(*turetilen) : QString());
  // The field now holds the stored short name; one stored twice (an older file) is still pointed
  // out.
  const std::string kendi = buyukHarf(kirp(n->kisa));
  const Nokta* es = nullptr;
  if (!kendi.empty())
    for (const Nokta& diger : is.noktalar)
      if (diger.id != id_ && buyukHarf(kirp(diger.kisa)) == kendi) es = &diger;
  kisaHatasi_->setText(es ? QStringLiteral("\"") + q(n->kisa) + QStringLiteral("\" kısa adı ") +
                                q(es->ad) +
                                QStringLiteral(" noktasında da var; başka bir kısa ad yazın.")
                          : QString());
  kisaHatasi_->setVisible(es != nullptr);
}

NoktalarSayfasi::NoktalarSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn)
    : QWidget(ebeveyn), durum_(durum) {
  setObjectName(QStringLiteral("noktalarSayfasi"));
  const SayfaIskeleti iskelet = sayfaIskeletiKur(this);
  auto* ekleDugmesi =
      dugme(QStringLiteral("Nokta ekle"), DugmeTuru::dolu, nullptr, QStringLiteral("arti"));
  connect(ekleDugmesi, &QPushButton::clicked, this, [this] { ekle(); });
  iskelet.ust->addWidget(new SayfaBasligi(
      QStringLiteral("Noktalar"),
      QStringLiteral(
          "Personelin çalıştığı yerler ya da bölümler; her vardiyada kaç kişi gerektiği."),
      {ekleDugmesi}));
  govde_ = iskelet.sutun;
  connect(&durum_, &IsletmeDurumu::degisti, this, &NoktalarSayfasi::yenile);
  yenile();
}

NoktaKarti* NoktalarSayfasi::kart(const std::string& id) const {
  auto it = kartlar_.find(id);
  return it == kartlar_.end() ? nullptr : it->second;
}

namespace {

// Where a control sits in its card: the name and, among same-named siblings of one class, the
// order of the control and of each parent up to the card. A rebuilt card adds or drops controls
// (weekend column, holiday choices), so a plain position in the focus chain would land on
// another control, and the next Space would change a value the user never touched.
using OdakYolu = std::vector<std::pair<QString, int>>;

int adasSirasi(QWidget* w) {
  int sira = 0;
  for (QObject* c : w->parentWidget()->children()) {
    if (c == w) break;
    if (c->isWidgetType() && c->objectName() == w->objectName() &&
        c->metaObject() == w->metaObject())
      ++sira;
  }
  return sira;
}

std::optional<OdakYolu> odakYoluBul(QWidget* kart) {
  QWidget* odak = QApplication::focusWidget();
  if (!odak || (odak != kart && !kart->isAncestorOf(odak))) return std::nullopt;
  OdakYolu yol;
  for (QWidget* w = odak; w != kart; w = w->parentWidget())
    yol.emplace_back(w->objectName(), adasSirasi(w));
  std::reverse(yol.begin(), yol.end());
  return yol;
}

QWidget* yoldakiDenetim(QWidget* kart, const OdakYolu& yol) {
  QWidget* w = kart;
  for (const auto& [ad, sira] : yol) {
    QWidget* bulunan = nullptr;
    int kalan = sira;
    for (QObject* c : w->children()) {
      auto* x = qobject_cast<QWidget*>(c);
      if (!x || x->objectName() != ad) continue;
      if (kalan-- == 0) {
        bulunan = x;
        break;
      }
    }
    if (!bulunan) return nullptr;
    w = bulunan;
  }
  return w;
}

// The same control in the new card, or the card itself when that control is gone or cannot take
// the keys now (a stepper button at its limit).
void odagiGeriVer(QWidget* kart, const OdakYolu& yol) {
  QWidget* w = yoldakiDenetim(kart, yol);
  if (!w || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) w = kart;
  w->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void NoktalarSayfasi::yenile() {
  // The control in use (a box just ticked) stays where it is on the screen though the card around
  // it is built again, taller or shorter above it: the page scrolls by what the control moved.
  QScrollArea* kaydirma = findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
  QWidget* odak = QApplication::focusWidget();
  std::optional<int> odakYeri;
  if (kaydirma && odak && kaydirma->widget() && kaydirma->widget()->isAncestorOf(odak))
    odakYeri = odak->mapTo(kaydirma->viewport(), QPoint(0, 0)).y();
  const Isletme& is = durum_.isletme();
  const std::string bugun = tarihYaz(durumBugunu(durum_));
  // The estimate box is built again only when the business's staffing picture changed.
  const KisiTahmini tahmin = kisiTahmini(is, bugun);
  const auto sorunlar = kapasiteSorunlari(is, bugun);
  if (!tahmin_ || tahmin != sonTahmin_ || sorunlar != sonSorunlar_) {
    if (tahmin_) {
      govde_->removeWidget(tahmin_);
      tahmin_->deleteLater();
    }
    tahmin_ = new KisiTahminiKutusu(tahmin, sorunlar);
    govde_->insertWidget(0, tahmin_);
    sonTahmin_ = tahmin;
    sonSorunlar_ = sorunlar;
  }
  // Cards are kept by the post's id so that a field being typed in survives the rebuild.
  std::map<std::string, NoktaKarti*> yeni;
  int sira = 1;
  for (const Nokta& n : is.noktalar) {
    NoktaKarti* k = kart(n.id);
    std::optional<OdakYolu> odakYolu;
    if (k && k->imza() != NoktaKarti::imzaHesapla(is, n.id)) {
      odakYolu = odakYoluBul(k);
      govde_->removeWidget(k);
      k->hide();
      k->deleteLater();
      k = nullptr;
    }
    if (!k) {
      k = new NoktaKarti(durum_, n.id);
    } else {
      k->guncelle();
      govde_->removeWidget(k);
    }
    govde_->insertWidget(sira++, k);
    if (odakYolu) {
      k->show();  // focus can only go to a shown widget
      odagiGeriVer(k, *odakYolu);
    }
    yeni[n.id] = k;
  }
  for (auto& [id, k] : kartlar_)
    if (!yeni.contains(id) || yeni[id] != k) {
      if (yeni.contains(id)) continue;
      govde_->removeWidget(k);
      k->hide();
      k->deleteLater();
    }
  kartlar_ = std::move(yeni);
  if (odakYeri) {
    // Once the new cards are shown and laid out (Qt shows added widgets a moment later).
    QPointer<QScrollArea> alan(kaydirma);
    QTimer::singleShot(0, this, [alan, eski = *odakYeri] {
      QWidget* simdiki = QApplication::focusWidget();
      if (!alan || !alan->widget() || !simdiki || !alan->widget()->isAncestorOf(simdiki)) return;
      if (QLayout* d = alan->widget()->layout()) d->activate();
      const int fark = simdiki->mapTo(alan->viewport(), QPoint(0, 0)).y() - eski;
      if (fark != 0) alan->verticalScrollBar()->setValue(alan->verticalScrollBar()->value() + fark);
    });
  }
}

void NoktalarSayfasi::ekle() {
  durum_.degistir([](Isletme& is) { is.noktalar.push_back(yeniNokta(is)); });
  degisiklikBildir(this, durum_,
                   q(durum_.isletme().noktalar.back().ad) + QStringLiteral(" eklendi."));
  // The new card stands at the end of the list, often below the fold: bring it into view, and
  // keep it there while the rebuilt list settles (the estimate box above it may change height).
  NoktaKarti* yeniKart = kart(durum_.isletme().noktalar.back().id);
  QScrollArea* kaydirma = nullptr;
  for (QWidget* w = yeniKart ? yeniKart->parentWidget() : nullptr; w && !kaydirma;
       w = w->parentWidget())
    kaydirma = qobject_cast<QScrollArea*>(w);
  if (!kaydirma) return;
  auto* izleyici = new QObject(yeniKart);
  const auto goster = [kaydirma, yeniKart] { kaydirma->ensureWidgetVisible(yeniKart, 0, 24); };
  connect(kaydirma->verticalScrollBar(), &QScrollBar::rangeChanged, izleyici, goster);
  QTimer::singleShot(0, izleyici, goster);
  QTimer::singleShot(500, izleyici, &QObject::deleteLater);
}

void NoktalarSayfasi::sil(const std::string& id) {
  const Nokta* n = durum_.isletme().nokta(id);
  if (!n) return;
  const QString ad = q(n->ad);
  const auto sayilar = gorevSayilari(
      durum_.isletme(), [&](const Atama& a) { return a.n == id; }, durumBugunu(durum_));
  const QString mesaj = silmeMetni(
      QStringLiteral("bu noktada çalışan personel öbür noktalarda çalışmaya devam eder."),
      QStringLiteral("\"") + ad + QStringLiteral("\" noktası"), sayilar,
      QStringLiteral(
          "Bu noktayı artık kullanmayacaksanız silmek yerine kişi sayılarını 0 yapın: geçmiş aylar olduğu gibi kalır, yeni dağıtımda bu noktaya kimse yazılmaz."));
  if (!bilesenHizmetleri().onayIste(this, QStringLiteral("Nokta silinsin mi?"),
                                    QStringLiteral("Sil"), mesaj))
    return;
  if (!durum_.degistir([&](Isletme& is) { is.noktaSil(id); })) return;
  degisiklikBildir(this, durum_, QStringLiteral("\"") + ad + QStringLiteral("\" noktası silindi."));
}

}  // namespace pilta
