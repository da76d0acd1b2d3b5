/*
 * Shows the unfilled places of one day with the people who could take each, and writes a chosen
 * person into the plan on a click. The window keeps no copy of the gaps: kur() deletes the whole
 * body and builds it again from durum_ and gun_. A click on "Yaz" is queued and then runs yaz(),
 * which changes the shared state, counts the write and calls kur(). What must outlast a rebuild
 * lives in members: yazilan_ and acikEngeller_. The free functions before the class turn
 * candidates into text and row widgets.
 */
#include "bilesenler/bos_yer_penceresi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/dugmeler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/vardiya_kutusu.h"
#include "bilesenler/yerlesim.h"
#include "is_kurallari.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"
#include "zaman.h"

namespace pilta {

// Three people with the obstacle lists {izinli, gece}, {gece} and {izinli} give izinli 2 and gece
// 1, hence "2 kişi izinli, 1 kişi gece". The first person's second obstacle isn't counted, and a
// person with an empty list is skipped because there is no front() to read.
std::string engelOzeti(const std::vector<std::vector<std::string>>& engeller) {
  std::vector<std::pair<std::string, int>> sayilar;
  for (const auto& e : engeller) {
    if (e.empty()) continue;
    auto it = std::find_if(sayilar.begin(), sayilar.end(),
                           [&](const auto& s) { return s.first == e.front(); });
    if (it == sayilar.end())
      sayilar.emplace_back(e.front(), 1);
    else
      ++it->second;
  }
  // A stable sort, so obstacles with equal counts stay in the order they were first met.
  std::stable_sort(sayilar.begin(), sayilar.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string s;
  for (const auto& [engel, sayi] : sayilar) {
    if (!s.empty()) s += ", ";
    s += std::to_string(sayi) + " kişi " + engel;
  }
  return s;
}

QString adayBilgisi(const Aday& aday) {
  QString s = aday.dinlenme
                  ? QStringLiteral("önceki vardiyadan beri ") + q(saatSuresi(*aday.dinlenme))
                  : QStringLiteral("son 7 günde vardiyası yok");
  return s + QStringLiteral(" · bu ay ") + q(saatKisa(aday.buAyDakika)) + QStringLiteral(" saat");
}

QString adayAciklamasi(const Aday& aday, bool onerilen, bool telefonla) {
  QStringList parcalar;
  // An empty phone number is left out even when telefonla is set; otherwise the joined text would
  // begin with a bare "; ".
  if (telefonla && !aday.personel.telefon.empty()) parcalar << q(aday.personel.telefon);
  parcalar << adayBilgisi(aday);
  if (onerilen) parcalar << QStringLiteral("Önerilen");
  for (const auto& x : aday.uyarilar) parcalar << q(x);
  return parcalar.join(QStringLiteral("; "));
}

QWidget* adaySatiri(const Aday& aday, bool onerilen, bool telefonla) {
  auto* w = new QWidget;
  auto* m = new QVBoxLayout(w);
  m->setContentsMargins(0, 0, 0, 0);
  m->setSpacing(2);
  auto* ust = new QHBoxLayout;
  ust->setSpacing(8);
  ust->addWidget(yaziEtiketi(q(aday.personel.ad), "yazi", 14, 600));
  if (onerilen) ust->addWidget(new Etiket(QStringLiteral("Önerilen"), QStringLiteral("onay")));
  if (telefonla && !aday.personel.telefon.empty()) {
    ust->addWidget(simgeEtiketi(QStringLiteral("kisi"), &Renkler::silikYazi, 14));
    ust->addWidget(yaziEtiketi(q(aday.personel.telefon), "silik", 12.5));
  }
  ust->addStretch(1);
  m->addLayout(ust);
  m->addWidget(yaziEtiketi(adayBilgisi(aday), "silik", 12.5, 400, true));
  if (!aday.uyarilar.empty()) {
    QStringList u;
    for (const auto& x : aday.uyarilar) u << q(x);
    m->addWidget(yaziEtiketi(u.join(QStringLiteral("; ")), "uyari", 12.5, 400, true));
  }
  return w;
}

QWidget* uygunOlmayanlar(const std::vector<Aday>& adaylar) {
  auto* w = new QWidget;
  auto* d = new QVBoxLayout(w);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(4);
  for (const Aday& a : adaylar) {
    QStringList e;
    // The label below is rich text, so a "<" in a name or an obstacle would be read as markup
    // without the escaping.
    for (const auto& x : a.engeller) e << q(x).toHtmlEscaped();
    // The four values go in through one arg() call, which replaces the markers in a single pass.
    // With chained calls a "%3" inside a name would itself be taken for a marker.
    auto* l =
        new QLabel(QStringLiteral("<span style='color:%1;font-weight:600'>%2</span>&nbsp;&nbsp;"
                                  "<span style='color:%3'>%4</span>")
                       .arg(renk(palet().silikYazi).name(), q(a.personel.ad).toHtmlEscaped(),
                            renk(palet().hata).name(), e.join(QStringLiteral(", "))));
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    l->setFont(govdeYazisi(13));
    d->addWidget(l);
  }
  return w;
}

// The base class is constructed before durum_ and gun_, so the title lambda has to read the
// parameter gun and not the member. Months count from 1 and ayAdlari from 0: month 3 reads
// ayAdlari[2].
BosYerPenceresi::BosYerPenceresi(QWidget* baglam, IsletmeDurumu& durum, const std::string& gun)
    : Pencere(
          baglam,
          [&]() -> QString {
            const auto t = tarihCoz(gun).value_or(Tarih{});
            return QStringLiteral("Boş kalan yerler · ") + QString::number(t.gun) +
                   QLatin1Char(' ') +
                   QString::fromUtf8(ayAdlari[static_cast<std::size_t>(t.ay - 1)]) +
                   QLatin1Char(' ') +
                   QString::fromUtf8(gunAdlari[static_cast<std::size_t>(t.haftaGunu())]);
          }(),
          600),
      durum_(durum),
      gun_(gun) {
  setObjectName(QStringLiteral("bos-yer-penceresi"));
  dugmeEkle(QStringLiteral("Kapat"), DugmeTuru::dolu);
  kur();
}

void BosYerPenceresi::yaz(const std::string& nokta, const std::string& vardiya,
                          const std::string& kisi) {
  // Whatever the person had that day (a day-off marker) gives way to the new task.
  if (!durum_.gunuYaz(kisi, gun_, std::make_pair(nokta, vardiya))) return;
  // Has to go up before kur(), which reads it to choose the message: after the last place is
  // filled it is at least 1, and the text says the day is now full, not that nothing was empty.
  ++yazilan_;
  kur();
}

// Deleting govde_ takes its child widgets with it, buttons included, so a click handler inside the
// body must queue this call and not make it directly. On the first run govde_ is null and the
// delete does nothing. Gaps and candidates are worked out anew each time, as one write can change
// who suits the other places.
void BosYerPenceresi::kur() {
  delete govde_;
  govde_ = new QWidget(icerik());
  icerikDuzeni()->addWidget(govde_);
  auto* d = new QVBoxLayout(govde_);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(12);
  const Isletme& is = durum_.isletme();
  const auto eksikler = gununEksikleri(is, gun_);
  const bool noktali = is.noktalar.size() >= 2;
  if (eksikler.empty()) {
    d->addWidget(yaziEtiketi(yazilan_ == 0 ? QStringLiteral("Bu günde boş yer yok.")
                                           : QStringLiteral("Bu günün bütün yerleri doldu."),
                             "ikinci", 14, 400, true));
  } else {
    d->addWidget(yaziEtiketi(
        QStringLiteral("Yazılabilecek kişiler en uygundan başlayarak sıralı: o gün boşta olan, ") +
            q(kanun::adayKurallari()) +
            QStringLiteral(". Bu ay daha az çalışmış olan önce. "
                           "\"Yaz\" deyince kişi o göreve elle yazılır."),
        "ikinci", 14, 400, true));
  }
  for (const GunEksigi& e : eksikler) {
    const Nokta* n = is.nokta(e.nokta);
    const Vardiya* v = is.vardiya(e.vardiya);
    // A gap whose post or shift isn't found by its id gets no box, since both pointers are
    // dereferenced below.
    if (!n || !v) continue;
    auto* kutu = new QWidget(govde_);
    kutu->setObjectName(QStringLiteral("bos-") + q(e.nokta) + QLatin1Char('-') + q(e.vardiya));
    zeminRengi(kutu, "cerceve");
    auto* k = new QVBoxLayout(kutu);
    k->setContentsMargins(0, 0, 0, 10);
    k->setSpacing(8);
    auto* baslik = new QWidget(kutu);
    zeminRengi(baslik, "soluk");
    auto* b = new QHBoxLayout(baslik);
    b->setContentsMargins(12, 8, 12, 8);
    b->setSpacing(10);
    b->addWidget(vardiyaKutusu(*v, 34));
    b->addWidget(yaziEtiketi((noktali ? q(n->ad) + QStringLiteral(" · ") : QString()) + q(v->ad) +
                                 QLatin1Char(' ') + q(v->saatYazisi()),
                             "yazi", 14, 700, true),
                 1);
    b->addWidget(
        yaziEtiketi(QString::number(e.eksik) + QStringLiteral(" kişi eksik"), "hata", 13, 600));
    k->addWidget(baslik);
    auto* liste = new QVBoxLayout;
    liste->setContentsMargins(12, 0, 12, 0);
    liste->setSpacing(8);
    k->addLayout(liste);

    std::vector<Aday> uygun, engelli;
    // Splits the candidates by whether they have obstacles and keeps the order of yerineKimler in
    // both groups, so uygun[0] is the one marked "Önerilen" below.
    for (Aday& a : yerineKimler(is, gun_, e.nokta, e.vardiya))
      (a.engeller.empty() ? uygun : engelli).push_back(std::move(a));
    if (uygun.empty()) {
      liste->addWidget(
          yaziEtiketi(QStringLiteral("Kurallara uygun kimse yok."), "hata", 13.5, 600));
      if (!engelli.empty()) {
        std::vector<std::vector<std::string>> engeller;
        for (const auto& a : engelli) engeller.push_back(a.engeller);
        liste->addWidget(
            yaziEtiketi(QStringLiteral("Neden: ") + q(engelOzeti(engeller)) + QLatin1Char('.'),
                        "ikinci", 13, 400, true));
      }
      liste->addWidget(yaziEtiketi(
          QStringLiteral(
              "Personel ekleyebilir, birinin iznini gözden geçirebilir ya da Noktalar bölümünde bu vardiyada gereken kişi sayısını azaltabilirsiniz."),
          "silik", 12.5, 400, true));
    } else {
      // At most six rows: with 9 suitable people i runs from 0 to 5, and the line after the loop
      // speaks of 3 more.
      const int gosterilen = std::min<int>(6, static_cast<int>(uygun.size()));
      for (int i = 0; i < gosterilen; ++i) {
        const Aday& a = uygun[static_cast<std::size_t>(i)];
        auto* satir = new QHBoxLayout;
        satir->setSpacing(10);
        satir->addWidget(adaySatiri(a, i == 0, false), 1);
        auto* yazDugmesi = dugme(QStringLiteral("Yaz"), DugmeTuru::cizgili);
        // Which person the button writes, for a reader that hears the button alone.
        yazDugmesi->setAccessibleName(QStringLiteral("Yaz: ") + q(a.personel.ad));
        yazDugmesi->setAccessibleDescription(adayAciklamasi(a, i == 0, false));
        yazDugmesi->setObjectName(QStringLiteral("yaz-") + q(e.nokta) + QLatin1Char('-') +
                                  q(e.vardiya) + QLatin1Char('-') + q(a.personel.id));
        // Copies, because the click comes after this run of kur() has ended and e and the
        // candidate vectors are gone.
        const std::string nId = e.nokta, vId = e.vardiya, pId = a.personel.id;
        connect(yazDugmesi, &QPushButton::clicked, this, [this, nId, vId, pId] {
          // Rebuilding deletes the button that was clicked: do it after the click is over.
          QMetaObject::invokeMethod(
              this, [this, nId, vId, pId] { yaz(nId, vId, pId); }, Qt::QueuedConnection);
        });
        satir->addWidget(yazDugmesi, 0, Qt::AlignVCenter);
        liste->addLayout(satir);
      }
      if (static_cast<int>(uygun.size()) > 6)
        liste->addWidget(
            yaziEtiketi(QStringLiteral("ve ") + QString::number(uygun.size() - 6) +
                            QStringLiteral(" kişi daha (en uygun 6 kişi gösteriliyor)"),
                        "silik", 12.5));
      if (!engelli.empty()) {
        liste->addWidget(ayirici());
        // The key is made of ids and not of a position in the list, since positions shift when a
        // gap is filled. Post "a" with shift "b" gives "a|b".
        const std::string anahtar = e.nokta + "|" + e.vardiya;
        const bool acik = acikEngeller_.contains(anahtar);
        auto* ac = dugme(QStringLiteral("Uygun olmayanlar (") + QString::number(engelli.size()) +
                             QLatin1Char(')'),
                         DugmeTuru::metin, nullptr,
                         acik ? QStringLiteral("yukariAsagi") : QStringLiteral("yukariAsagi"));
        ac->setObjectName(QStringLiteral("uygun-olmayanlar-") + q(e.nokta) + QLatin1Char('-') +
                          q(e.vardiya));
        connect(ac, &QPushButton::clicked, this, [this, anahtar] {
          // erase returns how many keys it removed: 1 means the list was open and is now closed, 0
          // means it was closed, so the key goes in. The queued kur() then reads the set.
          if (!acikEngeller_.erase(anahtar)) acikEngeller_.insert(anahtar);
          QMetaObject::invokeMethod(
              this, [this] { kur(); }, Qt::QueuedConnection);
        });
        liste->addWidget(ac, 0, Qt::AlignLeft);
        if (acik) liste->addWidget(uygunOlmayanlar(engelli));
      }
    }
    d->addWidget(kutu);
  }
}

// The window lives on the stack, so this relies on exec() not returning before the window is
// closed.
void bosYerPenceresi(QWidget* baglam, IsletmeDurumu& durum, const std::string& gun) {
  BosYerPenceresi p(baglam, durum, gun);
  p.exec();
}

}  // namespace pilta
