// The posts page: the weekend and weekday rules, a new post's needs, the short-name duplicate and
// typing as one undo step.
#include "ekranlar/isletme/noktalar_sayfasi.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/pencere.h"
#include "ekran_destek.h"
#include "kancalar.h"
#include "metin.h"
#include "tema.h"
#include "veri/depo.h"
#include "veri/durum.h"

using namespace pilta;
using pilta::test::sabitSaat;

namespace {

std::shared_ptr<Isletme> isletme(int noktaSayisi) {
  auto i = std::make_shared<Isletme>();
  i->id = "n";
  i->ad = "Deneme";
  for (const char* id : {"s", "a", "g"}) {
    Vardiya v;
    v.id = id;
    v.ad = id;
    v.kisa = id;
    i->vardiyalar.push_back(v);
  }
  for (int k = 0; k < noktaSayisi; ++k) i->noktalar.push_back(yeniNokta(*i));
  return i;
}

}  // namespace

class NoktalarSayfasiTesti : public QObject {
  Q_OBJECT

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

 private slots:
  void cleanup() { kancalar_.reset(); }
  void init() { kancalar_.emplace(); }
  void initTestCase() { temayiKur(*qApp); }

  void yeniNoktaHerGunHerVardiya() {
    auto i = isletme(1);
    const Nokta& n = i->noktalar[0];
    QCOMPARE(n.ad, std::string("Nokta 1"));
    QCOMPARE(n.gunler.size(), std::size_t(7));
    for (const char* v : {"s", "a", "g"}) QCOMPARE(n.kisi(v), 1);
  }

  void haftaSonuKapaninca() {
    Nokta n = isletme(1)->noktalar[0];
    haftaSonuAyriAyarla(n, true);
    QVERIFY(n.haftaSonu && n.haftaSonu->size() == 3);
    haftaSonuKisiAyarla(n, "s", 4);
    n.tatil = TatilDurumu::haftaSonu;
    noktaGunleriniAyarla(n, {0, 1, 2, 3, 4});
    QVERIFY(!n.haftaSonu);
    QCOMPARE(n.tatil, TatilDurumu::acik);
  }

  void kisaAdVeSilmeDugmesiIkinciNoktaIle() {
    auto i = isletme(1);
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    NoktalarSayfasi sayfa(durum);
    sayfa.resize(1000, 900);
    sayfa.show();
    const std::string ilk = i->noktalar[0].id;
    QVERIFY(!sayfa.kart(ilk)->kisaAlani());
    sayfa.ekle();
    QCOMPARE(durum.isletme().noktalar.size(), std::size_t(2));
    QCoreApplication::processEvents();
    QVERIFY(sayfa.kart(ilk)->kisaAlani());
    QCOMPARE(sayfa.findChildren<QToolButton*>(QStringLiteral("noktayiSil")).size(), qsizetype(2));
    // A lower-case short name equal to the other post's one.
    const std::string ikinci = durum.isletme().noktalar[1].id;
    durum.degistir([&](Isletme& is) { is.nokta(ikinci)->kisa = "DP"; });
    QTest::keyClicks(sayfa.kart(ilk)->kisaAlani(), QStringLiteral("dp"));
    QVERIFY(!sayfa.kart(ilk)->kisaHatasi()->isHidden());
    // Refused where it is typed: the post never stores the duplicate.
    QVERIFY(durum.isletme().nokta(ilk)->kisa != "dp");
    QCOMPARE(durum.isletme().nokta(ikinci)->kisa, std::string("DP"));
  }

  void yeniNoktaGorunureGelir() {
    // Six posts fill a short page; the seventh, added at the end, is scrolled into view.
    IsletmeDurumu durum(isletme(6), std::make_shared<BellekDeposu>(), true, sabitSaat());
    NoktalarSayfasi sayfa(durum);
    sayfa.resize(1000, 600);
    sayfa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sayfa));
    auto* kaydirma = sayfa.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(kaydirma);
    const auto gorunur = [&](const std::string& id) {
      NoktaKarti* k = sayfa.kart(id);
      const QRect r(k->mapTo(kaydirma->viewport(), QPoint(0, 0)), k->size());
      return r.top() >= 0 && r.top() + qMin(r.height(), kaydirma->viewport()->height()) <=
                                 kaydirma->viewport()->height();
    };
    QCOMPARE(kaydirma->verticalScrollBar()->value(), 0);
    QVERIFY(!gorunur(durum.isletme().noktalar.back().id));  // the end of the list is below
    const std::string onceki = durum.isletme().noktalar.back().id;
    sayfa.ekle();
    const std::string id = durum.isletme().noktalar.back().id;
    QVERIFY(sayfa.kart(id));
    // Laid out below the post before it, and inside the visible part of the page.
    QTRY_VERIFY(sayfa.kart(id)->y() > sayfa.kart(onceki)->y() && gorunur(id));
    QVERIFY(kaydirma->verticalScrollBar()->value() > 0);
  }

  void gecersizGirdiKaydedilmez_data() {
    QTest::addColumn<QString>("alan");  // "ad" or "kisa"
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("hataParcasi");
    QTest::newRow("boş ad") << QStringLiteral("ad") << QStringLiteral("   ")
                            << QStringLiteral("boş olamaz");
    QTest::newRow("başkasının türetilmiş kısası") << QStringLiteral("kisa") << QStringLiteral("den")
                                                  << QStringLiteral("Deniz noktasında var");
    // "Depo" giving up its derived "De" would turn Deniz's "Den" into "De".
    QTest::newRow("başkasının kısasını değiştirir")
        << QStringLiteral("kisa") << QStringLiteral("X")
        << QStringLiteral("Deniz noktasının kısa adı da değişirdi");
  }
  void gecersizGirdiKaydedilmez() {
    QFETCH(QString, alan);
    QFETCH(QString, yazilan);
    QFETCH(QString, hataParcasi);
    auto i = isletme(2);
    i->noktalar[0].ad = "Depo";
    i->noktalar[1].ad = "Deniz";
    QCOMPARE(*i->noktaKisalari().bul(i->noktalar[1].id), std::string("Den"));
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    NoktalarSayfasi sayfa(durum);
    sayfa.resize(1000, 900);
    sayfa.show();
    NoktaKarti* kart = sayfa.kart(i->noktalar[0].id);
    QLineEdit* a = alan == QLatin1String("ad") ? kart->adAlani() : kart->kisaAlani();
    QLabel* hata = alan == QLatin1String("ad") ? kart->adHatasi() : kart->kisaHatasi();
    a->setFocus();
    a->selectAll();
    QTest::keyClick(a, Qt::Key_Delete);
    QTest::keyClicks(a, yazilan);
    QVERIFY(!hata->isHidden());
    QVERIFY2(hata->text().contains(hataParcasi), qPrintable(hata->text()));
    // Nothing refused is stored, and the other post and its short name never change. (A valid
    // prefix typed on the way may be stored: each key is one edit of the typing series.)
    const Isletme& is = durum.isletme();
    const std::string yazilanStd = kucukHarf(kirp(yazilan.toStdString()));
    QVERIFY(!kirp(is.noktalar[0].ad).empty());
    if (alan == QLatin1String("kisa")) QVERIFY(kucukHarf(is.noktalar[0].kisa) != yazilanStd);
    QCOMPARE(is.noktalar[1].toJson().dump(), i->noktalar[1].toJson().dump());
    QCOMPARE(*is.noktaKisalari().bul(is.noktalar[1].id), std::string("Den"));
    QVERIFY(durum.geriAlmaSayisi() <= 1);
    // Leaving the field brings back what is stored.
    QTest::keyClick(a, Qt::Key_Return);
    QVERIFY(hata->isHidden());
    QCOMPARE(a->text(), QString::fromStdString(alan == QLatin1String("ad")
                                                   ? durum.isletme().noktalar[0].ad
                                                   : durum.isletme().noktalar[0].kisa));
    // The delete question never names an empty post.
    QString mesaj;
    bilesenHizmetleri().onayIste = [&](QWidget*, const QString&, const QString&, const QString& m) {
      mesaj = m;
      return false;
    };
    sayfa.sil(i->noktalar[0].id);
    QVERIFY(mesaj.startsWith(QStringLiteral("\"Depo\" noktası")));
    bilesenHizmetleri().onayIste = varsayilanOnayIste;
  }

  void yazmakTekGeriAlmaAdimi() {
    auto i = isletme(1);
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    NoktalarSayfasi sayfa(durum);
    sayfa.show();
    NoktaKarti* kart = sayfa.kart(i->noktalar[0].id);
    QLineEdit* ad = kart->adAlani();
    ad->selectAll();
    QTest::keyClicks(ad, QStringLiteral("Depo"));
    QCOMPARE(durum.isletme().noktalar[0].ad, std::string("Depo"));
    QCOMPARE(durum.geriAlmaSayisi(), std::size_t(1));
    QVERIFY(durum.geriAl());
    QCOMPARE(durum.isletme().noktalar[0].ad, std::string("Nokta 1"));
    QCOMPARE(sayfa.kart(i->noktalar[0].id)->adAlani()->text(), QStringLiteral("Nokta 1"));
  }

  void klavyeOdagiYenilenenKarttaKalir() {
    // Space on a stepper's "+" rebuilds the card; the next Space must press the same "+" again.
    auto i = isletme(2);
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    NoktalarSayfasi sayfa(durum);
    sayfa.show();
    sayfa.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&sayfa));
    const std::string id = i->noktalar[0].id;
    const int once = durum.isletme().noktalar[0].kisi("s");
    auto artir = [&] { return sayfa.kart(id)->findChild<SayiAyari*>()->artir(); };
    artir()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(durum.isletme().noktalar[0].kisi("s"), once + 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(artir()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(durum.isletme().noktalar[0].kisi("s"), once + 2);
  }

  void tiklananDenetimOdagiTutar() {
    // Clicks rebuild the card with more or fewer controls; the keys must stay on the control
    // that was clicked, so that the next Space never steps a need or picks another choice.
    auto i = isletme(2);
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    NoktalarSayfasi sayfa(durum);
    sayfa.resize(1000, 1400);
    sayfa.show();
    sayfa.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&sayfa));
    const std::string id = i->noktalar[0].id;
    auto denetim = [&](const char* ad) {
      return sayfa.kart(id)->findChild<QWidget*>(QLatin1String(ad));
    };
    auto odak = [] {
      return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };

    QWidget* ayri = denetim("haftaSonuAyri");
    QTest::mouseClick(ayri, Qt::LeftButton, {}, QPoint(10, ayri->height() / 2));
    QVERIFY(durum.isletme().nokta(id)->haftaSonu);
    QCOMPARE(odak(), QStringLiteral("haftaSonuAyri"));
    const auto ihtiyac = durum.isletme().nokta(id)->ihtiyac;
    const auto haftaSonu = *durum.isletme().nokta(id)->haftaSonu;

    QWidget* kapali = denetim("tatil-kapali");
    QTest::mouseClick(kapali, Qt::LeftButton);
    QCOMPARE(durum.isletme().nokta(id)->tatil, TatilDurumu::kapali);
    QCOMPARE(odak(), QStringLiteral("tatil-kapali"));
    const std::size_t adimlar = durum.geriAlmaSayisi();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const Nokta& n = *durum.isletme().nokta(id);
    QCOMPARE(n.tatil, TatilDurumu::kapali);
    QVERIFY(n.ihtiyac == ihtiyac);
    QVERIFY(n.haftaSonu && *n.haftaSonu == haftaSonu);
    QCOMPARE(durum.geriAlmaSayisi(), adimlar);

    // A stepper's "−" that reaches its limit is disabled: the card takes the keys, not a neighbour.
    auto* ayar = sayfa.kart(id)->findChild<SayiAyari*>(QStringLiteral("haftaIci-s"));
    QVERIFY(ayar);
    QTest::mouseClick(ayar->azalt(), Qt::LeftButton);
    QCOMPARE(durum.isletme().nokta(id)->kisi("s"), 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(sayfa.kart(id)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(durum.isletme().nokta(id)->kisi("s"), 0);
    QVERIFY(*durum.isletme().nokta(id)->haftaSonu == haftaSonu);
  }

  // Ticking "Cumartesi ve pazar farklı…" adds rows above the box; the box stays under the pointer
  // (the page scrolls by what the card grew) instead of the page jumping.
  void isaretlenenKutuYerindeKalir() {
    auto i = isletme(3);
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    NoktalarSayfasi sayfa(durum);
    sayfa.resize(1000, 600);
    sayfa.show();
    sayfa.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&sayfa));
    auto* kaydirma = sayfa.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    const std::string id = i->noktalar[1].id;
    auto kutu = [&] {
      return sayfa.kart(id)->findChild<QWidget*>(QStringLiteral("haftaSonuAyri"));
    };
    kaydirma->ensureWidgetVisible(kutu(), 0, 250);
    QCoreApplication::processEvents();
    const int once = kutu()->mapTo(kaydirma->viewport(), QPoint(0, 0)).y();
    QVERIFY(once > 0 && once < kaydirma->viewport()->height());
    QTest::mouseClick(kutu(), Qt::LeftButton, {}, QPoint(10, kutu()->height() / 2));
    QVERIFY(durum.isletme().nokta(id)->haftaSonu);
    QTRY_COMPARE(kutu()->mapTo(kaydirma->viewport(), QPoint(0, 0)).y(), once);
  }

  void degismeyenSecimAdimYazmaz() {
    // "Her gün" on a full week and the holiday option already chosen change nothing.
    auto i = isletme(1);
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    NoktalarSayfasi sayfa(durum);
    sayfa.show();
    NoktaKarti* kart = sayfa.kart(i->noktalar[0].id);
    kart->findChild<QPushButton*>(QStringLiteral("herGun"))->click();
    kart->findChild<QPushButton*>(QStringLiteral("tatil-acik"))->click();
    QCOMPARE(durum.geriAlmaSayisi(), std::size_t(0));
  }

  void silmeOnayla() {
    auto i = isletme(2);
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    NoktalarSayfasi sayfa(durum);
    QString soru;
    bilesenHizmetleri().onayIste = [&](QWidget*, const QString& b, const QString&, const QString&) {
      soru = b;
      return false;
    };
    sayfa.sil(i->noktalar[0].id);
    QCOMPARE(soru, QStringLiteral("Nokta silinsin mi?"));
    QCOMPARE(durum.isletme().noktalar.size(), std::size_t(2));
    bilesenHizmetleri().onayIste = [](QWidget*, const QString&, const QString&, const QString&) {
      return true;
    };
    sayfa.sil(i->noktalar[0].id);
    QCOMPARE(durum.isletme().noktalar.size(), std::size_t(1));
    bilesenHizmetleri().onayIste = varsayilanOnayIste;
  }
};

QTEST_MAIN(NoktalarSayfasiTesti)
#include "noktalar_sayfasi_test.moc"
