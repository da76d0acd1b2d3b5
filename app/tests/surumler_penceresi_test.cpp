// The versions window: save with the suggested name, rename, compare ("Kimin değiştiğini göster"
// and the copied list), return, and the texts of the changes window.
#include "ekranlar/surumler/surumler_penceresi.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

#include "bilesenler/bilesen_hizmetleri.h"
#include "cizelge_destek.h"
#include "ekran_destek.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "kancalar.h"

using namespace pilta;
using namespace pilta::test;

namespace {

// Tests compare with literal text that comes from this day, such as the suggested name "14 Mart
// hâli", so changing it means changing those strings too.
const Tarih bugunTarihi{2026, 3, 14};
// The month after the fixed today. The literals "2026-04-06", "6 Nisan Pzt" and "Nisan 2026" in
// the tests belong to it.
const std::string ay = "2026-04";

// An environment whose April is already distributed when the test starts, so there is something to
// save. A test that needs an empty month uses plain Ortam instead.
struct SurumOrtami : Ortam {
  SurumOrtami() : Ortam(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), bugunTarihi) {
    pencere->show();
    DagitimSecenekleri s;
    s.isParcacigi = 1;
    DagitimSonucu r = ayiDagit(is(), ay, s);
    durum->degistir([&](Isletme& i) { i.cizelgeler.ata(ay, r.cizelge); });
  }
  // Loading goes on after show(), so this runs the event loop until yuklendi() and gives nullptr
  // after 5 seconds; callers check the pointer before using it. Declare the result after the
  // SurumOrtami, so that it is destroyed before the main window and the state it was built with.
  std::unique_ptr<SurumlerPenceresi> pencereAc() {
    auto p = std::make_unique<SurumlerPenceresi>(pencere.get(), *durum, ay);
    p->show();
    if (!QTest::qWaitFor([&] { return p->yuklendi(); }, 5000)) return nullptr;
    return p;
  }
};

}  // namespace

// Each test builds its own environment and reaches the window's controls by object name, partly
// made from a version's id. What the window does after a click or a load is awaited with
// QTRY_VERIFY, not read at once.
class SurumlerPenceresiTesti : public QObject {
  Q_OBJECT

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

 private slots:
  void cleanup() { kancalar_.reset(); }
  void initTestCase() { temayiKur(*qApp); }
  void init() {
    // The backup comes before the replacement below; taken after it, cleanup would put the test's
    // own answer back. Confirmations are answered yes by default, so no question holds a test up.
    kancalar_.emplace();
    bilesenHizmetleri().onayIste = [](QWidget*, const QString&, const QString&, const QString&) {
      return true;
    };
  }

  void zamanYazisiBicimi() {
    using namespace std::chrono;
    // Built on local days, so the machine's time zone has no part in the expected text. The minute
    // 5 shows the padding: "09.05".
    const ZamanDamgasi an = local_days{year{2026} / 3 / 14} + hours{9} + minutes{5};
    QCOMPARE(zamanYazisi(an), QStringLiteral("14 Mart 2026 Cumartesi · 09.05"));
  }

  // One version goes through every step, and each step starts from what the last one left: saved,
  // renamed, compared with a changed month, then returned to.
  void sakla_adDegistir_karsilastir_don() {
    SurumOrtami o;
    auto p = o.pencereAc();
    QVERIFY(p);
    QVERIFY(p->satirlar().empty());
    QCOMPARE(p->adAlani()->placeholderText(), QStringLiteral("14 Mart hâli"));
    // The empty list says so in full: the line is not cut by its box.
    auto* bos = p->findChild<QLabel*>(QStringLiteral("surum-yok"));
    QVERIFY(bos);
    QTRY_VERIFY(bos->isVisible());
    auto* kutu = p->findChild<QScrollArea*>(QStringLiteral("surum-listesi"));
    // The label's lower edge, in the coordinates of the scrolled content, must lie within the
    // viewport's height.
    QTRY_VERIFY2(
        kutu->viewport()->height() >= bos->mapTo(kutu->widget(), QPoint(0, bos->height())).y(),
        qPrintable(QString::number(kutu->viewport()->height())));
    // A label squeezed to less than a line would pass the check above, so its own height is
    // checked as well.
    QVERIFY(bos->height() >= bos->fontMetrics().height());
    goruntuAl(p.get(), QStringLiteral("surumler-bos"));

    // Save with an empty name: the suggested one.
    p->findChild<QPushButton*>(QStringLiteral("surum-sakla"))->click();
    // yuklendi() was already true before the click, so the row count is what shows that the new
    // version has arrived.
    QTRY_VERIFY(p->yuklendi() && p->satirlar().size() == 1);
    QCOMPARE(p->satirlar()[0].surum.ad, std::string("14 Mart hâli"));
    // Nothing has changed since the save, so the row counts as the same as the month and its
    // return button is disabled.
    QVERIFY(p->satirlar()[0].ayni);
    // Told in the versions window, not on the main window behind it.
    QCOMPARE(bildirim(p.get()), QStringLiteral("\"14 Mart hâli\" saklandı."));
    QCOMPARE(o.bildirim(), QString());
    // The id outlasts the rename and the reopened window, while the name does not, so later steps
    // find the version by id.
    const std::string id = p->satirlar()[0].surum.id;
    QVERIFY(!p->findChild<QPushButton*>(QStringLiteral("surum-don-") + QString::fromStdString(id))
                 ->isEnabled());
    QVERIFY(p->findChild<QLabel*>(QStringLiteral("surum-bilgi"))
                ->text()
                .contains(QStringLiteral("şu anki hâlle aynı")));

    // Rename: blanks and the same name do nothing; a new name sticks.
    ekranHizmetleri().surumAdiSor = [](QWidget*, const QString&) {
      return std::optional<QString>(QStringLiteral("   "));
    };
    p->adDegistir(id);
    QCOMPARE(p->satirlar()[0].surum.ad, std::string("14 Mart hâli"));
    // The answer has a blank at each end and the expected name has none: the name is trimmed
    // before it is stored.
    ekranHizmetleri().surumAdiSor = [](QWidget*, const QString&) {
      return std::optional<QString>(QStringLiteral(" Müdür onayından önce "));
    };
    p->adDegistir(id);
    QTRY_VERIFY(p->yuklendi() && p->satirlar().size() == 1 &&
                p->satirlar()[0].surum.ad == "Müdür onayından önce");

    // Change two people's days, then compare.
    std::vector<std::string> vardiyalilar;
    // An empty v is a day off. Only people with a shift on 6 April are taken, so that giving them
    // the day off is a real change.
    for (const Atama& x : o.is().cizelgeler.bul(ay)->atamalar)
      if (x.g == "2026-04-06" && !x.v.empty()) vardiyalilar.push_back(x.p);
    QVERIFY(vardiyalilar.size() >= 2);
    const std::string a = vardiyalilar[0], b = vardiyalilar[1];
    o.durum->degistir([&](Isletme& i) {
      auto& at = i.cizelgeler.at(ay).atamalar;
      std::erase_if(at,
                    [&](const Atama& x) { return (x.p == a || x.p == b) && x.g == "2026-04-06"; });
      // One person gets an entry with an empty shift, the other no entry at all; both must be
      // listed as changed.
      at.push_back({"2026-04-06", "", "", a, true});
    });
    // The old window is destroyed before another opens, and the new one loads the saved version
    // beside the changed month.
    p.reset();
    p = o.pencereAc();
    QVERIFY(p);
    const auto& satir = p->satirlar()[0];
    QVERIFY(!satir.ayni);
    QVERIFY(satir.degisen >= 1);
    QVERIFY(p->findChild<QLabel*>(QStringLiteral("degisenler-") + QString::fromStdString(id)));
    // The saved assignments go first and the current ones second, so the text after the arrow is
    // the present state: a shift then, "tatil" now.
    const QString metin =
        degisenlerMetni(o.is(), satir.surum.cizelge.atamalar, o.is().cizelgeler.bul(ay)->atamalar);
    QVERIFY2(
        metin.startsWith(QStringLiteral("Örnek Güvenlik ve Lojistik · vardiya değişiklikleri\n\n")),
        qPrintable(metin));
    for (const std::string& k : {a, b})
      QVERIFY2(metin.contains(QLatin1Char('\n') + QString::fromStdString(o.is().kisi(k)->ad) +
                              QStringLiteral("\n  6 Nisan Pzt: ")),
               qPrintable(metin));
    QVERIFY(metin.contains(QStringLiteral(" → tatil")));
    QVERIFY(!metin.endsWith(QLatin1Char('\n')));

    // Return: the month is as saved again and the notice offers "Geri al".
    p->don(id);
    QVERIFY(ayniHal(o.is().cizelgeler.bul(ay)->atamalar, satir.surum.cizelge.atamalar) ||
            kutuFarki(o.is().cizelgeler.bul(ay)->atamalar, satir.surum.cizelge.atamalar) == 0);
    // Unlike the notice after saving, this one appears on the main window.
    QCOMPARE(o.bildirim(), QStringLiteral("Nisan 2026 \"Müdür onayından önce\" sürümüne döndü."));
    const auto surumler = o.durum->surumler(ay);
    // Returning first keeps the state it replaces as a version of its own, so the changed month is
    // not lost.
    QVERIFY(std::any_of(surumler.begin(), surumler.end(),
                        [](const CizelgeSurumu& s) { return s.ad == "Geri dönmeden önce"; }));
  }

  // The list follows its rows, up to 340: after the spinner a single version's buttons show whole,
  // and many versions scroll inside the limit.
  void listeSatirlarlaBuyur() {
    SurumOrtami o;
    auto p = o.pencereAc();
    QVERIFY(p);
    auto* liste = p->findChild<QScrollArea*>(QStringLiteral("surum-listesi"));
    QVERIFY(liste);
    p->findChild<QPushButton*>(QStringLiteral("surum-sakla"))->click();
    QTRY_VERIFY(p->yuklendi() && p->satirlar().size() == 1);
    const std::string id = p->satirlar()[0].surum.id;
    QPushButton* don = nullptr;
    // The button is looked up again on each try, since its row may be built after satirlar() has
    // the version; don then keeps the one found.
    QTRY_VERIFY((don = p->findChild<QPushButton*>(QStringLiteral("surum-don-") +
                                                  QString::fromStdString(id))));
    // The list measures again once the new row is shown.
    QTRY_VERIFY2(liste->viewport()->rect().contains(
                     QRect(don->mapTo(liste->viewport(), QPoint(0, 0)), don->size())),
                 qPrintable(QStringLiteral("liste %1 yüksek").arg(liste->height())));
    const int birSatir = liste->height();
    QVERIFY(birSatir > 66);
    for (int i = 0; i < 6; ++i) {
      p->adAlani()->setText(QStringLiteral("Sürüm %1").arg(i));
      // One assignment is dropped before each save, so no two versions hold the same month.
      o.durum->degistir([&](Isletme& is) { is.cizelgeler.at(ay).atamalar.pop_back(); });
      p->findChild<QPushButton*>(QStringLiteral("surum-sakla"))->click();
      // One version was there before the loop, so i = 0 waits for 2 rows and i = 5 for 7.
      QTRY_VERIFY(p->yuklendi() && p->satirlar().size() == static_cast<std::size_t>(i + 2));
    }
    QTRY_VERIFY(liste->height() > birSatir);
    QVERIFY(liste->height() <= 340);
  }

  void silmekSorar() {
    SurumOrtami o;
    // Saved through the state before the window opens, so the row is there from the first load.
    o.durum->surumSakla(ay, "Eski");
    auto p = o.pencereAc();
    QVERIFY(p);
    const std::string id = p->satirlar().at(0).surum.id;
    QString sorulan;
    bilesenHizmetleri().onayIste = [&](QWidget*, const QString& baslik, const QString& onay,
                                       const QString& mesaj) {
      // Title, button and message are joined by bars so that one prefix checks all three. What
      // stands between the message's brackets is left open.
      sorulan = baslik + QLatin1Char('|') + onay + QLatin1Char('|') + mesaj;
      return false;
    };
    p->sil(id);
    QVERIFY(sorulan.startsWith(QStringLiteral("Sürüm silinsin mi?|Sil|\"Eski\" (")));
    QVERIFY(sorulan.endsWith(QStringLiteral(") silinecek.")));
    // Refusing leaves the row in place; the same call with a yes below removes it.
    QCOMPARE(p->satirlar().size(), std::size_t(1));
    bilesenHizmetleri().onayIste = [](QWidget*, const QString&, const QString&, const QString&) {
      return true;
    };
    p->sil(id);
    QTRY_VERIFY(p->yuklendi() && p->satirlar().empty());
  }

  void bosAyKaydetmez() {
    Ortam o(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), bugunTarihi);
    o.pencere->show();
    // Neither shown nor waited for: the controls must be disabled as soon as the window is built.
    SurumlerPenceresi p(o.pencere.get(), *o.durum, ay);
    QVERIFY(!p.adAlani()->isEnabled());
    QVERIFY(!p.findChild<QPushButton*>(QStringLiteral("surum-sakla"))->isEnabled());
    bool notVar = false;
    for (auto* l : p.findChildren<QLabel*>())
      if (l->text() == QStringLiteral("Bu ay henüz dağıtılmadı; saklanacak bir şey yok."))
        notVar = true;
    QVERIFY(notVar);
  }

  void gorevYazilari() {
    Isletme is = ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi));
    const Vardiya& s = *is.vardiya("sabah");
    QCOMPARE(gorevYazisi(is, ""), QStringLiteral("tatil"));
    QCOMPARE(gorevYazisi(is, "-"), QStringLiteral("tatil"));
    // The expected name and hours are read from the sample's own shift; only the post's name is
    // written out.
    QCOMPARE(gorevYazisi(is, "kapi/sabah"), QString::fromStdString(s.ad) + QLatin1Char(' ') +
                                                QString::fromStdString(s.saatYazisi()) +
                                                QStringLiteral(" (Ana kapı)"));
    // Tasks are post/shift pairs split by commas and shown joined by " + ". A shift id that no
    // longer exists still shows its post.
    QVERIFY(gorevYazisi(is, "kapi/sabah,depo/yok")
                .endsWith(QStringLiteral(" + Silinmiş vardiya (Depo)")));
    // A person on leave that day is not "tatil": the box says the leave.
    {
      Izin iz;
      iz.id = "iz-test";
      iz.personel = is.personel[0].id;
      iz.baslangic = "2026-04-02";
      // The last day of a leave counts: the 3rd shows the leave and the 4th is "tatil" again. The
      // same day for another person is not affected.
      iz.bitis = "2026-04-03";
      iz.tur = IzinTuru::rapor;
      is.izinler.push_back(iz);
      const auto ad = etiket(IzinTuru::rapor);
      QCOMPARE(gorevYazisi(is, "", is.personel[0].id, "2026-04-03"),
               QString::fromUtf8(ad.data(), static_cast<qsizetype>(ad.size())));
      QCOMPARE(gorevYazisi(is, "", is.personel[0].id, "2026-04-04"), QStringLiteral("tatil"));
      QCOMPARE(gorevYazisi(is, "", is.personel[1].id, "2026-04-03"), QStringLiteral("tatil"));
      is.izinler.pop_back();
    }
    // A deleted person is listed last as "Silinmiş kişi".
    std::vector<Atama> eski{{"2026-04-02", "kapi", "sabah", "gitti", false},
                            {"2026-04-02", "kapi", "sabah", is.personel[3].id, false}};
    // The deleted person comes first in the input, so the order checked below cannot come from the
    // input. The empty new list makes both people's shifts count as changes.
    const QString metin = degisenlerMetni(is, eski, {});
    QVERIFY(metin.indexOf(QString::fromStdString(is.personel[3].ad)) <
            metin.indexOf(QStringLiteral("Silinmiş kişi")));
  }
};

// Creates the QApplication before any slot runs; initTestCase needs it for the theme.
QTEST_MAIN(SurumlerPenceresiTesti)
#include "surumler_penceresi_test.moc"
