/*
 * Builds the main screen's card of who works today and the searchable list window for one shift of
 * it. Both read the day through bugunOzeti(): the card turns its rows into name buttons, and a row
 * too long for the card gets a further button that opens bugunListesi(), which computes the day
 * again and does not reuse the card's data. A name chosen in either place ends in yerineKimAc()
 * with its own copy of the task. The summary gives tasks as pointers, so whatever a later click
 * needs is copied out first.
 */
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
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <map>

#include "bilesenler/dosyalar.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/marka.h"
#include "bilesenler/pencere.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/vardiya_kutusu.h"
#include "bilesenler/yerine_penceresi.h"
#include "bilesenler/yerlesim.h"
#include "denetim.h"
#include "duzenler.h"
#include "ekranlar/ana/ana_ekran.h"
#include "ekranlar/ana/ana_ekran_parcalari.h"
#include "ekranlar/ana/guncelleme_seridi.h"
#include "ekranlar/ana/yardim_penceresi.h"
#include "ekranlar/ciktilar/ciktilar_sayfasi.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/isletme/kurallar_sayfasi.h"
#include "ekranlar/isletme/noktalar_sayfasi.h"
#include "ekranlar/isletme/vardiyalar_sayfasi.h"
#include "ekranlar/kurulum/kurulum_sihirbazi.h"
#include "ekranlar/personel/personel_sayfasi.h"
#include "ekranlar/yedekler/yedekler_penceresi.h"
#include "kapasite.h"
#include "metin.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

namespace pilta {

using namespace ana_ekran;

// ---------------------------------------------------------------------------------------------
// Today

std::string ozetAyi(const IsletmeDurumu& durum, const Tarih& bugun) {
  // The month set in the business state wins over the calendar: with one stored, today's date
  // plays no part. The default is derived from `bugun` only while nothing is stored.
  if (durum.gecerliAy()) return *durum.gecerliAy();
  return varsayilanAy(bugun);
}

// ---------------------------------------------------------------------------------------------
// The today card and its list window

QWidget* AnaEkran::bugunKarti(IsletmeDurumu& durum) {
  const Isletme& i = durum.isletme();
  const Tarih bugun = bugunTarihi();
  QVBoxLayout* g = nullptr;
  auto* k = kart(QStringLiteral("Bugün"), {}, nullptr, &g, QStringLiteral("kart-bugun"));
  // Months count from 1 but ayAdlari from 0, hence the minus one: March (3) reads index 2.
  // haftaGunu() is used as an index unchanged.
  auto* tarih = baslikEtiketi(
      QString::number(bugun.gun) + QLatin1Char(' ') +
          QString::fromUtf8(ayAdlari[static_cast<std::size_t>(bugun.ay - 1)]) + QLatin1Char(' ') +
          QString::fromUtf8(gunAdlari[static_cast<std::size_t>(bugun.haftaGunu())]),
      22, "ana", k);
  tarih->setObjectName(QStringLiteral("bugunTarihi"));
  g->addWidget(tarih);
  const BugunOzeti o = bugunOzeti(i, bugun);
  // Clicks arrive long after this method has returned. A QPointer turns null when its object is
  // destroyed, so the handlers can tell that the screen or the business has gone.
  QPointer<AnaEkran> ben(this);
  QPointer<IsletmeDurumu> pd(&durum);
  // Three cases in a fixed order: the month is not distributed yet, it is distributed but nobody
  // works today, or there are rows to show. The first has to be tested before the empty list,
  // otherwise an undistributed month would read as a day off for everybody. Both messages carry
  // the same object name, as only one of them can be on the card.
  if (!o.dagitildi) {
    auto* l = yaziEtiketi(q(ayGoster(ayAnahtari(bugun))) + QStringLiteral(" henüz dağıtılmadı."),
                          "ikinci", 14, 400, true, k);
    l->setObjectName(QStringLiteral("bugunDurumu"));
    g->addWidget(l);
  } else if (o.satirlar.empty()) {
    auto* l =
        yaziEtiketi(QStringLiteral("Bugün kimse vardiyada değil."), "ikinci", 14, 400, true, k);
    l->setObjectName(QStringLiteral("bugunDurumu"));
    g->addWidget(l);
  } else {
    for (const BugunSatiri& s : o.satirlar) {
      auto* satir = new QWidget(k);
      // A shift can have a row for today and another for tomorrow's early hours. The suffix keeps
      // their object names apart, just as bugunListesi() needs the id and the flag together to
      // find the row.
      satir->setObjectName(QStringLiteral("bugunSatiri-") + q(s.vardiya->id) +
                           (s.yarin ? QStringLiteral("-yarin") : QString()));
      auto* sd = new QHBoxLayout(satir);
      sd->setContentsMargins(0, 2, 0, 2);
      sd->setSpacing(8);
      sd->addWidget(vardiyaKutusu(*s.vardiya, 30, satir), 0, Qt::AlignTop);
      auto* kisiler = new QWidget(satir);
      auto* akis = new AkisDuzeni(kisiler, 6, 6);
      // Only early rows get a lead-in text, and `yarin` picks the night it speaks of: the coming
      // one for tomorrow's row, the one just past for today's.
      if (s.erken) {
        auto* etk =
            yaziEtiketi(s.yarin ? QStringLiteral("bu gece:") : QStringLiteral("bu sabaha karşı:"),
                        "silik", 12.5, 500, false, kisiler);
        etk->setMinimumHeight(28);
        akis->addWidget(etk);
      }
      // At most ten names fit a row. With 13 tasks, ten buttons are made and the one after them
      // says "ve 3 kişi daha"; with exactly 10 no such button appears.
      const std::size_t gosterilen = std::min<std::size_t>(10, s.atamalar.size());
      for (std::size_t n = 0; n < gosterilen; ++n) {
        // A copy, because the handler below keeps the task after `o` and its pointers are out of
        // scope.
        const Atama a = *s.atamalar[n];
        const Personel* p = i.kisi(a.p);
        // If the person is not found in the business, the stored id is shown in place of the name,
        // so the task stays visible and clickable.
        auto* hap = new QPushButton(q(p ? p->ad : a.p), kisiler);
        hap->setObjectName(QStringLiteral("bugunKisisi"));
        hap->setProperty("tur", QStringLiteral("hap"));
        hap->setCursor(Qt::PointingHandCursor);
        hap->setAutoDefault(true);
        hap->setToolTip(QStringLiteral("Gelmedi mi? Yerine birini bulun"));
        connect(hap, &QPushButton::clicked, this, [ben, pd, a] {
          if (!ben || !pd) return;
          yerineKimAc(ben, *pd, a);
        });
        akis->addWidget(hap);
      }
      if (s.atamalar.size() > 10) {
        auto* daha = dugme(QStringLiteral("ve ") + QString::number(s.atamalar.size() - 10) +
                               QStringLiteral(" kişi daha"),
                           DugmeTuru::metin, kisiler);
        daha->setObjectName(QStringLiteral("bugunDahasi"));
        // `s` ends with this method, so the id and the flag are copied for the handler. The list
        // itself is not captured: bugunListesi() looks it up when the click comes.
        const std::string vid = s.vardiya->id;
        const bool yarin = s.yarin;
        connect(daha, &QPushButton::clicked, this, [ben, vid, yarin] {
          if (ben) ben->bugunListesi(vid, yarin);
        });
        akis->addWidget(daha);
      }
      sd->addWidget(kisiler, 1);
      g->addWidget(satir);
    }
  }
  g->addSpacing(2);
  g->addWidget(yaziEtiketi(
      QStringLiteral("Gelmeyen olursa adına tıklayın: program yerine uygun kişileri önerir."),
      "silik", 12.5, 400, true, k));
  g->addStretch(1);
  return k;
}

// Shows all the tasks of one row, with a search box, and opens the replacement window for the one
// chosen. It returns without a window if no business is open or the shift no longer exists, which
// can happen when the card is older than the data.
void AnaEkran::bugunListesi(const std::string& vardiyaId, bool yarin) {
  IsletmeDurumu* durum = durum_.acik();
  if (!durum) return;
  const Isletme& i = durum->isletme();
  const Vardiya* v = i.vardiya(vardiyaId);
  if (!v) return;
  const BugunOzeti o = bugunOzeti(i, bugunTarihi());
  // Copied by value: the list entries refer to positions in this vector, and the chosen task is
  // still needed after the window closes. It must not change once doldur() has run.
  std::vector<Atama> atamalar;
  for (const BugunSatiri& s : o.satirlar) {
    if (s.vardiya->id == vardiyaId && s.yarin == yarin) {
      for (const Atama* a : s.atamalar) atamalar.push_back(*a);
    }
  }
  Pencere p(this,
            QStringLiteral("Bugün · ") + q(v->ad) + QStringLiteral(" (") +
                QString::number(atamalar.size()) + QStringLiteral(" kişi)"),
            520);
  p.setObjectName(QStringLiteral("bugunListesi"));
  auto* liste = new QListWidget;
  liste->setObjectName(QStringLiteral("bugunListesiListe"));
  auto* yok = yaziEtiketi(QStringLiteral("Aramaya uyan kişi yok."), "silik", 14, 400, true);
  yok->setObjectName(QStringLiteral("aramayaUyanYok"));
  auto* arama = new AramaKutusu(QStringLiteral("Ad, sicil no ya da nokta ile ara"), {});
  p.icerikDuzeni()->addWidget(arama);
  p.icerikDuzeni()->addWidget(yaziEtiketi(
      QStringLiteral("Gelmeyen olursa adına tıklayın: program yerine uygun kişileri önerir."),
      "silik", 12.5, 400, true));
  liste->setFixedHeight(360);
  liste->setSelectionMode(QAbstractItemView::NoSelection);
  p.icerikDuzeni()->addWidget(liste);
  p.icerikDuzeni()->addWidget(yok);
  // Set by the click handler and read after exec() has returned, so the replacement window opens
  // when this one is closed and not on top of it.
  std::optional<Atama> secilen;
  // Rebuilds the list for a query. Capturing by reference works because the calls come from this
  // method or from connections bound to `p`, which is destroyed when the method ends.
  auto doldur = [&](const QString& sorgu) {
    liste->clear();
    // The query and the entries go through the same key function, so they are compared in the same
    // form. An empty key lets everyone through.
    const std::string anahtar = aramaAnahtari(sorgu.toStdString());
    for (const Atama& a : atamalar) {
      const Personel* k = i.kisi(a.p);
      if (!k) continue;
      const Nokta* n = i.nokta(a.n);
      // A missing post leaves its name empty and the entry stays, whereas a missing person above
      // drops the entry.
      const std::string noktaAdi = n ? n->ad : std::string();
      if (!anahtar.empty() &&
          !icerirMi(aramaAnahtari(k->ad + " " + k->sicil + " " + noktaAdi), anahtar))
        continue;
      QString ad = q(k->ad);
      if (!k->sicil.empty()) ad += QStringLiteral(" (") + q(k->sicil) + QLatin1Char(')');
      auto* oge = new QListWidgetItem(liste);
      auto* w = new QWidget;
      auto* wd = new QHBoxLayout(w);
      wd->setContentsMargins(8, 6, 8, 6);
      auto* sutun = new QVBoxLayout;
      sutun->setSpacing(1);
      auto* adEtk = yaziEtiketi(ad, "yazi", 14, 700, false, w);
      adEtk->setObjectName(QStringLiteral("listeKisisi"));
      sutun->addWidget(adEtk);
      sutun->addWidget(yaziEtiketi(q(noktaAdi), "ikinci", 13, 400, false, w));
      wd->addLayout(sutun, 1);
      wd->addWidget(simgeEtiketi(QStringLiteral("kisiCizik"), &Renkler::silikYazi, 18, w));
      // The item does not take its size from the widget placed on it. The hint is read here, after
      // the row's contents have been added, or it would be too small.
      oge->setSizeHint(w->sizeHint());
      // Stores the position in `atamalar`, not the row: after a search the first row may be task
      // 7. The subtraction works because `a` refers to an element inside the vector.
      oge->setData(Qt::UserRole, static_cast<int>(&a - atamalar.data()));
      liste->setItemWidget(oge, w);
    }
    // Exactly one of the two shows: the list when something matched, the message when nothing did.
    yok->setVisible(liste->count() == 0);
    liste->setVisible(liste->count() > 0);
  };
  doldur(QString());
  connect(arama, &QLineEdit::textChanged, &p, [&](const QString& s) { doldur(s); });
  // A click, or Enter on the entry chosen with the arrow keys.
  for (auto sinyal : {&QListWidget::itemClicked, &QListWidget::itemActivated})
    connect(liste, sinyal, &p, [&](QListWidgetItem* oge) {
      secilen = atamalar[static_cast<std::size_t>(oge->data(Qt::UserRole).toInt())];
      p.accept();
    });
  p.dugmeEkle(QStringLiteral("Kapat"), DugmeTuru::metin)->setObjectName(QStringLiteral("kapat"));
  arama->setFocus();
  p.exec();
  // The business is asked for again, because it may have been closed while exec() was running its
  // own event loop.
  if (secilen && durum_.acik()) {
    yerineKimAc(this, *durum_.acik(), *secilen);
  }
}

}  // namespace pilta
