// The leaves page: date texts, the leave window's days and overlaps, the fit question on save, the
// list of past leaves, and the staff requests listed beside the leaves with their window.
#include "ekranlar/izinler/izinler_sayfasi.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/uydur_penceresi.h"
#include "ekran_destek.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "kancalar.h"
#include "tema.h"
#include "veri/depo.h"
#include "veri/durum.h"

using namespace pilta;
using pilta::test::goruntuAl;
using pilta::test::sabitSaat;

namespace {

// Both ends count as leave days, so equal dates make a one-day leave. The dates stay plain text,
// which lets a row pass an unreadable one such as "x".
Izin izin(const char* id, const char* kisi, const char* bas, const char* son,
          IzinTuru tur = IzinTuru::yillik) {
  Izin i;
  i.id = id;
  i.personel = kisi;
  i.baslangic = bas;
  i.bitis = son;
  i.tur = tur;
  return i;
}

// A small business the tests reckon with: one shift s, one post n that needs one person on it,
// people a and b, and a on duty on 20 and 21 March 2026. Each call builds a new one, so a test may
// add leaves or requests before handing it on without touching another test.
std::shared_ptr<Isletme> isletme() {
  auto i = std::make_shared<Isletme>();
  i->id = "i";
  i->ad = "Deneme";
  Vardiya v;
  v.id = "s";
  v.ad = "Sabah";
  v.kisa = "S";
  i->vardiyalar.push_back(v);
  Nokta n;
  n.id = "n";
  n.ad = "Kapı";
  n.ihtiyac["s"] = 1;
  i->noktalar.push_back(n);
  for (const char* id : {"a", "b"}) {
    Personel p;
    p.id = id;
    // The names come out as "Kişi a" and "Kişi b"; the expected notices spell them out, so a
    // change here breaks those comparisons.
    p.ad = std::string("Kişi ") + id;
    i->personel.push_back(p);
  }
  Cizelge c;
  c.ay = "2026-03";
  // Only a gets duties, so b is the one person free to take them over when a goes on leave.
  for (const char* g : {"2026-03-20", "2026-03-21"})
    c.atamalar.push_back(Atama{g, "n", "s", "a", false});
  // The key has to equal the month text in the schedule; a later test looks it up with
  // at("2026-03"), which throws when the key is missing.
  i->cizelgeler["2026-03"] = c;
  return i;
}

// Kind, shift and post keep their defaults. The page words such a request as "İzin istiyor", so
// the default kind is a leave request.
Istek istek(const char* id, const char* kisi, const char* tarih) {
  Istek i;
  i.id = id;
  i.personel = kisi;
  i.tarih = tarih;
  return i;
}

}  // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each one. No business is
// kept between tests, only the backup of the services, so the tests do not depend on their order.
class IzinlerSayfasiTesti : public QObject {
  Q_OBJECT

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

 private slots:
  // A failed QVERIFY or QCOMPARE returns from the test at once, so restoring at a test's last line
  // could be skipped. Qt Test calls this slot either way, and after each data row too.
  void cleanup() { kancalar_.reset(); }
  // The backup has to be taken before the test body runs, while the services are still the ones to
  // go back to.
  void init() { kancalar_.emplace(); }
  // Runs once before the first test, so every widget the tests build already has the theme.
  void initTestCase() { temayiKur(*qApp); }

  void tarihYazisi_data() {
    QTest::addColumn<QString>("bas");
    QTest::addColumn<QString>("son");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("tek gün") << QStringLiteral("2026-03-14") << QStringLiteral("2026-03-14")
                             << QStringLiteral("14 Mart 2026 · 1 gün");
    // Across a new year both years are written. 30 and 31 December with 1 and 2 January make 4
    // days.
    QTest::newRow("yıl dönümü") << QStringLiteral("2025-12-30") << QStringLiteral("2026-01-02")
                                << QStringLiteral("30 Aralık 2025 - 2 Ocak 2026 · 4 gün");
    // Within one year the year stands once, at the end. The 3rd, 4th and 5th make 3 days.
    QTest::newRow("aynı yıl") << QStringLiteral("2026-03-03") << QStringLiteral("2026-03-05")
                              << QStringLiteral("3 Mart - 5 Mart 2026 · 3 gün");
    // One unreadable date is enough to show both texts as they are stored, without a day count.
    QTest::newRow("bozuk") << QStringLiteral("x") << QStringLiteral("2026-03-05")
                           << QStringLiteral("x - 2026-03-05");
  }
  void tarihYazisi() {
    QFETCH(QString, bas);
    QFETCH(QString, son);
    QFETCH(QString, beklenen);
    // The toUtf8() temporaries live until the end of the full expression, so the pointers stay
    // valid while the leave is built and worded.
    QCOMPARE(izinTarihleri(izin("1", "a", bas.toUtf8().constData(), son.toUtf8().constData())),
             beklenen);
  }

  // The date picker by keyboard alone: the days have the focus when it opens, the arrows move the
  // day, a day outside the range is never reached, Enter picks.
  void tarihSeciciKlavyeyle() {
    QWidget ana;
    ana.resize(720, 640);
    ana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ana));
    QStringList gunler;
    bool odakTakvimde = false;
    // varsayilanTarihSec below returns only once the picker is closed, so the keys must come from
    // inside its event loop. The timer is queued first and fires there, when the picker is the
    // active modal widget.
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      auto* takvim = w ? w->findChild<Takvim*>() : nullptr;
      if (!takvim) return;
      // Asks the window for its own focus child, which does not depend on the window system having
      // made the window active.
      QWidget* odak = w->focusWidget();
      odakTakvimde = odak && (odak == takvim || takvim->isAncestorOf(odak));
      if (!odak) return;
      // Presses the key the given number of times but notes the selected day once, after the last
      // press. Six calls therefore give six entries, whatever the repeat counts.
      const auto bas = [&](Qt::Key tus, int kez = 1) {
        for (int k = 0; k < kez; ++k) QTest::keyClick(odak, tus);
        gunler << takvim->selectedDate().toString(Qt::ISODate);
      };
      bas(Qt::Key_Right);    // 15 March
      bas(Qt::Key_Down);     // 22 March
      bas(Qt::Key_Up, 2);    // 8 March is before the range: no further back than the 10th
      bas(Qt::Key_Left, 3);  // still the 10th at the earliest
      bas(Qt::Key_Down, 4);  // 7 April is after the range: the 31st at the latest
      bas(Qt::Key_Left);     // 30 March
      goruntuAl(w, QStringLiteral("tarih-secici"));
      QTest::keyClick(odak, Qt::Key_Return);
    });
    const auto t = varsayilanTarihSec(&ana, Tarih{2026, 3, 14}, Tarih{2026, 3, 10},
                                      Tarih{2026, 3, 31}, QStringLiteral("İzin başlangıcı"));
    // Checked only after the picker has closed: a QVERIFY inside the timer's lambda would return
    // from the lambda, not from the test.
    QVERIFY(odakTakvimde);
    QCOMPARE(gunler.size(), 6);
    QCOMPARE(gunler.mid(0, 2),
             (QStringList{QStringLiteral("2026-03-15"), QStringLiteral("2026-03-22")}));
    // ISO dates have fixed widths with the year first, so comparing the texts compares the days.
    for (const QString& g : gunler) {
      QVERIFY2(g >= QStringLiteral("2026-03-10") && g <= QStringLiteral("2026-03-31"),
               qPrintable(g));
    }
    // Entry 4 is the day after the four Down presses and the last entry is one Left from it. The
    // comparison is relative, so it does not fix which day the calendar stops at near the end of
    // the range.
    QCOMPARE(gunler.last(),
             QDate::fromString(gunler.at(4), Qt::ISODate).addDays(-1).toString(Qt::ISODate));
    QVERIFY(t);
    // Enter has to return exactly the day that was selected last.
    QCOMPARE(*t, (Tarih{QDate::fromString(gunler.last(), Qt::ISODate).year(),
                        QDate::fromString(gunler.last(), Qt::ISODate).month(),
                        QDate::fromString(gunler.last(), Qt::ISODate).day()}));
  }

  void pencereGunlerVeCakisma() {
    auto i = isletme();
    // An earlier sick leave of the same person on 16 to 18 March; the window below starts on the
    // 14th, two days before it.
    i->izinler.push_back(izin("eski", "a", "2026-03-16", "2026-03-18", IzinTuru::rapor));
    IzinPenceresi p(nullptr, *i, Tarih{2026, 3, 14}, std::nullopt, std::string("a"), std::nullopt);
    // "Türü" is a choice with the look of one, not a text field (for the eye, in both palettes).
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    test::goruntuAl(&p, QStringLiteral("izin-penceresi"));
    p.hide();
    // No last day is set yet, so the leave is the 14th alone and does not reach the earlier one.
    QCOMPARE(p.gunYazisi(), QStringLiteral("Tek gün"));
    QVERIFY(p.cakismaMetni().isEmpty());
    p.sonGunuAyarla(Tarih{2026, 3, 14});
    QCOMPARE(p.gun(), 1);
    // The 14th to the 17th is 4 days, both ends counted, and the 16th and 17th fall in the earlier
    // leave.
    p.sonGunuAyarla(Tarih{2026, 3, 17});
    QCOMPARE(p.gun(), 4);
    QVERIFY(p.cakismaMetni().startsWith(
        QStringLiteral("Bu kişinin bu günlerle çakışan başka bir izni var: rapor (")));
    // Moving the first day carries the last one along: the 20th plus 3 days is the 23rd. The new
    // span also lies clear of the earlier leave.
    p.ilkGunuAyarla(Tarih{2026, 3, 20});  // keeps 4 days
    QCOMPARE(p.sonGun(), (Tarih{2026, 3, 23}));
    QVERIFY(p.kaydetDugmesi()->isEnabled());
    const auto s = p.sonuc();
    QVERIFY(s);
    QCOMPARE(s->bitis, std::string("2026-03-23"));
  }

  // The window opens with a field to type in: the person, or the type once the person is known.
  void acilistaOdakBirAlanda() {
    auto i = isletme();
    // One round without a person and one with person a, since the first field to fill in differs.
    for (const auto& kisi : {std::optional<std::string>(), std::optional<std::string>("a")}) {
      IzinPenceresi p(nullptr, *i, Tarih{2026, 3, 14}, std::nullopt, kisi, std::nullopt);
      p.show();
      QVERIFY(QTest::qWaitForWindowExposed(&p));
      p.activateWindow();
      QWidget* odak = p.focusWidget();
      QVERIFY(odak);
      // With the person known the focus is on the type's combo box; otherwise it is on a direct
      // child of the person chooser, not on the chooser itself.
      if (kisi)
        QVERIFY(qobject_cast<QComboBox*>(odak));
      else
        QVERIFY(odak->parentWidget() == p.findChild<QWidget*>(QStringLiteral("kisiSecici")));
      p.close();
    }
  }

  void kisiSecilmedenKaydetKapali() {
    auto i = isletme();
    IzinPenceresi p(nullptr, *i, Tarih{2026, 3, 14}, std::nullopt, std::nullopt, std::nullopt);
    QVERIFY(!p.kaydetDugmesi()->isEnabled());
  }

  // The request window refuses, with the reason under the fields, what cannot be saved; a valid
  // request keeps a post only with a shift.
  void istekPenceresiDenetler_data() {
    QTest::addColumn<QString>("kisi");
    QTest::addColumn<QString>("gun");
    QTest::addColumn<int>("tur");
    QTest::addColumn<QString>("vardiya");
    QTest::addColumn<QString>("hata");
    // The kinds travel through the data table as int, the same value the combo box holds as its
    // item data.
    const int izinT = int(IstekTuru::izin), vardiyaT = int(IstekTuru::vardiya);
    // An empty person text becomes std::nullopt in the test, which means nobody is chosen.
    QTest::newRow("kişi yok") << QString() << "2026-03-16" << izinT << QString()
                              << QStringLiteral("Kaydetmek için isteyen kişiyi seçin.");
    QTest::newRow("vardiyasız vardiya isteği")
        << "a"
        << "2026-03-16" << vardiyaT << QString()
        << QStringLiteral("Vardiya isteği için istenen vardiyayı seçin.");
    // b already has a request on 20 March, put there by the test body.
    QTest::newRow("aynı güne ikinci istek")
        << "b"
        << "2026-03-20" << izinT << QString()
        << QStringLiteral(
               "Bu kişinin bu gün için zaten bir isteği var; listede o isteği düzenleyin.");
    // b's last day is 31 March, so 2 April is refused.
    QTest::newRow("ayrıldıktan sonra")
        << "b"
        << "2026-04-02" << izinT << QString()
        << QStringLiteral("Bu kişi bu gün işletmede çalışmıyor; çalıştığı bir gün seçin.");
    // The same day as b's request, but for a. Only a second request by the same person is refused,
    // and a's duty on that day is no obstacle either.
    QTest::newRow("başkasının günü") << "a"
                                     << "2026-03-20" << izinT << QString() << QString();
    QTest::newRow("vardiya isteği") << "a"
                                    << "2026-03-16" << vardiyaT << "s" << QString();
    // A shift is picked here although the request is for leave, to show that the result drops it.
    QTest::newRow("izin isteği") << "a"
                                 << "2026-03-16" << izinT << "s" << QString();
  }
  void istekPenceresiDenetler() {
    QFETCH(QString, kisi);
    QFETCH(QString, gun);
    QFETCH(int, tur);
    QFETCH(QString, vardiya);
    QFETCH(QString, hata);
    auto i = isletme();
    i->istekler.push_back(istek("var", "b", "2026-03-20"));
    // Index 1 is b. The leaving date is after 20 March, so the duplicate row is refused for the
    // duplicate and not for the leaving.
    i->personel[1].ayrildi = true;
    i->personel[1].ayrilis = "2026-03-31";
    IstekPenceresi p(nullptr, *i, Tarih{2026, 3, 14}, std::nullopt,
                     kisi.isEmpty() ? std::nullopt : std::optional(kisi.toStdString()),
                     tarihCoz(gun.toStdString()));
    // Chosen by item data, so the order of the entries in the list does not matter.
    p.turKutusu()->setCurrentIndex(p.turKutusu()->findData(tur));
    p.noktaKutusu()->setCurrentIndex(p.noktaKutusu()->findData(QStringLiteral("n")));
    if (!vardiya.isEmpty())
      p.vardiyaKutusu()->setCurrentIndex(p.vardiyaKutusu()->findData(vardiya));
    // The shift and the post are open to a shift request only.
    QCOMPARE(p.vardiyaKutusu()->isEnabled(), tur == int(IstekTuru::vardiya));
    QCOMPARE(p.noktaKutusu()->isEnabled(), tur == int(IstekTuru::vardiya));
    // The blanks around the word must be gone from the result; only "düğün" is kept.
    p.notAlani()->setText(QStringLiteral("  düğün  "));
    p.kaydetDugmesi()->click();
    QCOMPARE(p.gosterilenHata(), hata);
    // A refused click leaves the dialog unaccepted and the result empty; an empty error text in
    // the row means the request is valid.
    QCOMPARE(p.result() == QDialog::Accepted, hata.isEmpty());
    const auto s = p.sonuc();
    QCOMPARE(s.has_value(), hata.isEmpty());
    if (!s) return;
    QCOMPARE(s->tarih, gun.toStdString());
    QCOMPARE(s->not_, std::string("düğün"));
    QCOMPARE(int(s->tur), tur);
    // The post was selected in every row, and the shift in the leave row too, yet both survive
    // only in a shift request.
    const bool vardiyali = tur == int(IstekTuru::vardiya);
    QCOMPARE(s->vardiya, vardiyali ? std::string("s") : std::string());
    QCOMPARE(s->nokta, vardiyali ? std::string("n") : std::string());
  }

  // Keyboard and screen readers: the person field has the focus when nobody is chosen yet, every
  // field is labelled by its label, and the day comes from the leave window's date picker,
  // from today on.
  void istekPenceresiKlavyeVeTarih() {
    auto i = isletme();
    IstekPenceresi p(nullptr, *i, Tarih{2026, 3, 14}, std::nullopt, std::nullopt, std::nullopt);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    p.activateWindow();
    QWidget* odak = p.focusWidget();
    QVERIFY(odak && odak->parentWidget() == p.findChild<QWidget*>(QStringLiteral("kisiSecici")));
    const std::pair<QWidget*, QString> alanlar[] = {
        {p.findChild<QPushButton*>(QStringLiteral("istekGunu")), QStringLiteral("Gün")},
        {p.turKutusu(), QStringLiteral("Ne istiyor")},
        {p.vardiyaKutusu(), QStringLiteral("Vardiya")},
        {p.noktaKutusu(), QStringLiteral("Nokta (isteğe bağlı)")},
        {p.notAlani(), QStringLiteral("Not (isteğe bağlı)")}};
    for (const auto& [alan, ad] : alanlar) {
      QVERIFY(alan);
      QAccessibleInterface* e = QAccessible::queryAccessibleInterface(alan);
      QVERIFY(e);
      bool etiketli = false;
      // Each relation pairs the interface of a related object with the kind of relation. A field
      // passes when one of its labels carries the expected name.
      for (const auto& [etiket, iliski] : e->relations(QAccessible::Label))
        etiketli = etiketli || etiket->text(QAccessible::Name) == ad;
      QVERIFY2(etiketli, qPrintable(ad));
    }
    Tarih ilk{}, son{};
    // Stands in for the date picker so that the click opens no modal window. It notes the earliest
    // and latest day offered and answers 2 April 2026.
    ekranHizmetleri().tarihSec = [&](QWidget*, const Tarih&, const Tarih& a, const Tarih& b,
                                     const QString&) {
      ilk = a;
      son = b;
      return std::optional(Tarih{2026, 4, 2});
    };
    p.findChild<QPushButton*>(QStringLiteral("istekGunu"))->click();
    QCOMPARE(ilk, (Tarih{2026, 3, 14}));
    // The range ends with the last day of the following year: from 14 March 2026 up to 31 December
    // 2027.
    QCOMPARE(son, (Tarih{2027, 12, 31}));
    QCOMPARE(p.gun(), (Tarih{2026, 4, 2}));
    QCOMPARE(p.findChild<QPushButton*>(QStringLiteral("istekGunu"))->text(),
             QStringLiteral("2 Nisan 2026"));
    p.close();
  }

  // Requests on the page: added, edited from their row and deleted, each an undoable change of
  // the business with its notice.
  void istekEkleDuzenleSil() {
    auto i = isletme();
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    IzinlerSayfasi sayfa(durum);
    sayfa.resize(1000, 900);
    sayfa.show();
    // Rows removed with deleteLater remain children of the page until their deferred delete is
    // handled. Sending those events first keeps old rows out of the count.
    auto satirlar = [&] {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      return sayfa.findChildren<QWidget*>(QStringLiteral("istekSatiri"));
    };
    std::optional<Istek> eski;
    // What the replaced window answers. The lambda holds it by reference, so changing it later
    // changes the next answer: a request saves, an empty value cancels.
    std::optional<Istek> cevap = istek("r1", "a", "2026-03-18");
    ekranHizmetleri().istekPenceresi = [&](QWidget*, const Isletme&, const Tarih&,
                                           const std::optional<Istek>& e) {
      eski = e;
      return cevap;
    };
    auto* ekle = sayfa.findChild<QPushButton*>(QStringLiteral("istekEkle"));
    QVERIFY(ekle && ekle->isEnabled());
    ekle->click();
    // Adding opens the window without a request to edit.
    QVERIFY(!eski);
    QCOMPARE(durum.isletme().istekler.size(), std::size_t(1));
    QCOMPARE(test::bildirim(&sayfa),
             QStringLiteral("Kişi a: istek eklendi (İzin istiyor · 18 Mart 2026)."));
    QCOMPARE(satirlar().size(), qsizetype(1));

    // A click on the row opens the window with the request; the answer replaces it.
    cevap->tur = IstekTuru::vardiya;
    cevap->vardiya = "s";
    QTest::mouseClick(satirlar().front(), Qt::LeftButton, {}, QPoint(100, 10));
    QVERIFY(eski && eski->id == "r1");
    QCOMPARE(durum.isletme().istekler.size(), std::size_t(1));
    QCOMPARE(durum.isletme().istekler.front().vardiya, std::string("s"));
    QVERIFY(test::bildirim(&sayfa).startsWith(QStringLiteral("Kişi a: istek güncellendi (")));

    // Cancelling changes nothing.
    cevap.reset();
    // The number of undo steps is compared, because a cancelled edit must not leave an empty step
    // behind.
    const std::size_t adim = durum.geriAlmaSayisi();
    sayfa.istegiDuzenle("r1");
    QCOMPARE(durum.geriAlmaSayisi(), adim);

    // The row is looked up anew, since the one clicked earlier may have been replaced when the
    // page was refreshed.
    auto* sil = satirlar().front()->findChild<QToolButton*>(QStringLiteral("istegiSil"));
    QVERIFY(sil);
    sil->click();
    QVERIFY(durum.isletme().istekler.empty());
    QVERIFY(test::bildirim(&sayfa).startsWith(QStringLiteral("Kişi a: istek silindi (")));
    QVERIFY(satirlar().isEmpty());
    // Three steps were recorded: add, edit and delete. The first undo brings the request back, the
    // next two take back the edit and the add.
    QVERIFY(durum.geriAl());
    QCOMPARE(durum.isletme().istekler.size(), std::size_t(1));
    QVERIFY(durum.geriAl());
    QVERIFY(durum.geriAl());
    QVERIFY(durum.isletme().istekler.empty());
  }

  void gorevliGunlereIzinUydurmaSorar() {
    auto i = isletme();
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    QWidget w;
    int soruldu = 0;
    std::size_t gorevSayisi = 0;
    // Replaces the question about refilling. An empty optional answers as a cancel, while the
    // count of duties handed over is noted.
    bilesenHizmetleri().uydurmaSor = [&](QWidget*, const std::vector<Atama>& g, const Isletme&,
                                         const QString&, const Tarih&) {
      ++soruldu;
      gorevSayisi = g.size();
      return std::optional<bool>();
    };
    // 19 to 22 March covers both duties of a, on the 20th and 21st, hence the 2 expected below.
    const Izin yeni = izin("y", "a", "2026-03-19", "2026-03-22");
    // A cancelled question makes the save return false and leaves the business without the leave.
    QVERIFY(!izniKaydet(&w, durum, yeni));
    QCOMPARE(soruldu, 1);
    QCOMPARE(gorevSayisi, std::size_t(2));
    QVERIFY(durum.isletme().izinler.empty());
    bilesenHizmetleri().uydurmaSor = [&](QWidget*, const std::vector<Atama>&, const Isletme&,
                                         const QString&,
                                         const Tarih&) { return std::optional<bool>(true); };
    QVERIFY(izniKaydet(&w, durum, yeni));
    QCOMPARE(durum.isletme().izinler.size(), std::size_t(1));
    // Whether or not someone else could be found, a must not stay on duty during the leave.
    for (const Atama& a : durum.isletme().cizelgeler.at("2026-03").atamalar) QVERIFY(a.p != "a");
    // The notice says who took the places the refill filled (on a window on the screen).
    QVERIFY(durum.geriAl());
    w.resize(900, 600);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(izniKaydet(&w, durum, yeni));
    const QString m = test::bildirim(&w);
    QVERIFY2(m.contains(QStringLiteral("yere başkası yazıldı")), qPrintable(m));
    // The names of the replacements appear exactly when at least one place was filled. A notice
    // that says 0 places must not have the "Yerine yazılan" part.
    QCOMPARE(m.contains(QStringLiteral(" Yerine yazılan: ")),
             !m.contains(QStringLiteral(" 0 yere başkası yazıldı")));
    if (m.contains(QStringLiteral(" Yerine yazılan: ")))
      QVERIFY(m.contains(QStringLiteral("Kişi ")));
    bilesenHizmetleri().uydurmaSor = varsayilanUydurmaSor;
  }

  void gecmisIzinlerYirmiyleSinirli() {
    auto i = isletme();
    // 25 one-day leaves on 1 to 25 February, five more than the page lists at first. The fixed
    // clock has to be later than these days for them to count as past.
    for (int k = 1; k <= 25; ++k) {
      const std::string g =
          QStringLiteral("2026-02-%1").arg(k, 2, 10, QLatin1Char('0')).toStdString();
      // The id and date texts are temporaries or loop locals, so the leave has to hold copies of
      // them.
      i->izinler.push_back(izin(("p" + std::to_string(k)).c_str(), "b", g.c_str(), g.c_str()));
    }
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    IzinlerSayfasi sayfa(durum);
    sayfa.resize(1000, 900);
    sayfa.show();
    QCoreApplication::processEvents();
    auto satirlar = [&] {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      return sayfa.findChildren<QWidget*>(QStringLiteral("izinSatiri")).size();
    };
    // The list is cut at 20, while the button names the full number, 25.
    QCOMPARE(satirlar(), qsizetype(20));
    auto* tum = sayfa.findChild<QPushButton*>(QStringLiteral("tumGecmis"));
    QVERIFY(tum);
    QCOMPARE(tum->text(), QStringLiteral("Bütün geçmiş izinleri göster (25)"));
    sayfa.tumGecmisiGoster();
    QCOMPARE(satirlar(), qsizetype(25));
    // A picture is written only when this variable names a folder; an ordinary run leaves no file
    // behind.
    const QString klasor = qEnvironmentVariable("PILTA_GORUNTU_KLASORU");
    if (!klasor.isEmpty()) sayfa.grab().save(klasor + QStringLiteral("/izinler.png"));
  }

  void silinenKisininIzniSilinir() {
    auto i = isletme();
    // No person in the business has the id "yok", so this leave belongs to someone who is no
    // longer there.
    i->izinler.push_back(izin("z", "yok", "2026-03-20", "2026-03-20"));
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    IzinlerSayfasi sayfa(durum);
    sayfa.show();
    auto* ad = sayfa.findChild<QLabel*>(QStringLiteral("izinKisi"));
    QVERIFY(ad);
    QCOMPARE(ad->text(), QStringLiteral("Silinmiş kişi"));
    // Deleting goes by the id of the leave, so it works without its person.
    sayfa.sil("z");
    QVERIFY(durum.isletme().izinler.empty());
    auto* b = gorunenBildirim(&sayfa);
    QVERIFY(b);
    // The notice begins with the person's name, as in "Kişi a: ...". With no person found that
    // part is empty and the text starts at the colon.
    QVERIFY(b->mesaj().startsWith(QStringLiteral(": yıllık izin silindi (")));
  }
};

// Supplies main with an application object and runs the class. The moc include after it is needed
// because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(IzinlerSayfasiTesti)
#include "izinler_sayfasi_test.moc"
