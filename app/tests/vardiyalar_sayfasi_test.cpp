// The shifts page: the shift window's arithmetic and checks, the row tags and the page's steps.
#include "ekranlar/isletme/vardiyalar_sayfasi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/pencere.h"
#include "ekran_destek.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "kancalar.h"
#include "tema.h"
#include "veri/depo.h"
#include "veri/durum.h"

using namespace pilta;
using pilta::test::sabitSaat;

namespace {

// Times and lengths are whole minutes, with the start counted from midnight: 480 is 08.00 and 22 *
// 60 is 22.00. No end is stored; it follows from start plus length, so 1320 plus 480 runs past
// 1440 and ends at 06.00.
Vardiya vardiya(const char* id, const char* ad, const char* kisa, int bas, int sure, int mola) {
  Vardiya v;
  v.id = id;
  v.ad = ad;
  v.kisa = kisa;
  v.baslangic = bas;
  v.sure = sure;
  v.mola = mola;
  return v;
}

// Builds a business with one post, "Kapı", that needs two people in each given shift. The tag test
// relies on that when it looks for "Kapı: 2 kişi".
std::shared_ptr<Isletme> isletme(IsletmeTuru tur, std::vector<Vardiya> v) {
  auto i = std::make_shared<Isletme>();
  i->id = "v";
  i->ad = "Deneme";
  i->tur = tur;
  i->vardiyalar = std::move(v);
  Nokta n;
  n.id = "n1";
  n.ad = "Kapı";
  // Needs are keyed by shift id, so the shifts passed in must have distinct ids; two with the same
  // id would share one entry.
  for (const Vardiya& x : i->vardiyalar) n.ihtiyac[x.id] = 2;
  i->noktalar.push_back(n);
  return i;
}

}  // namespace

// Qt Test runs the private slots as tests, feeding a slot from the rows of its "_data" twin where
// there is one. A failed QVERIFY or QCOMPARE returns from the slot at once, so later lines in a
// test may count on the earlier checks.
class VardiyalarSayfasiTesti : public QObject {
  Q_OBJECT

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

 private slots:
  void cleanup() { kancalar_.reset(); }
  // Runs before each test function and each data row, so a test starts with a fresh backup taken
  // before it replaces anything.
  void init() { kancalar_.emplace(); }
  // Runs once, before the first test; qApp already exists because the generated main creates it.
  void initTestCase() { temayiKur(*qApp); }

  void sureHesabi_data() {
    QTest::addColumn<QString>("bas");
    QTest::addColumn<QString>("son");
    QTest::addColumn<int>("mola");
    QTest::addColumn<int>("sure");  // -1: no shift
    // The end is earlier than the start, so it belongs to the next day: 1440 - 1320 + 360 = 480
    // minutes.
    QTest::newRow("gece yarısını geçer")
        << QStringLiteral("22.00") << QStringLiteral("06.00") << 30 << 480;
    // Equal times mean a full day of 1440 minutes, not a shift of zero length.
    QTest::newRow("eşit saat 24 saattir")
        << QStringLiteral("08.00") << QStringLiteral("08.00") << 60 << 1440;
    // The shift lasts 60 minutes and so does the break. The break must be strictly shorter, so
    // there is no result.
    QTest::newRow("mola süre kadar")
        << QStringLiteral("08.00") << QStringLiteral("09.00") << 60 << -1;
    QTest::newRow("anlaşılmayan saat")
        << QStringLiteral("8 buçuk") << QStringLiteral("16.00") << 30 << -1;
  }
  void sureHesabi() {
    QFETCH(QString, bas);
    QFETCH(QString, son);
    QFETCH(int, mola);
    QFETCH(int, sure);
    // The short name is passed empty, so it has to be derived from the name: "Gece" gives "G".
    const auto v = vardiyaHesapla(QStringLiteral("Gece"), QString(), bas, son, mola, "x");
    // An empty result is folded into -1, which lets one column cover both valid and refused input.
    QCOMPARE(v ? v->sure : -1, sure);
    if (v) QCOMPARE(v->kisa, std::string("G"));
  }

  // A window opened without a shift starts with values that can be saved. The button is read right
  // after each setText with no event loop in between, so the check must run synchronously.
  void pencereKaydetDurumu() {
    VardiyaPenceresi p(nullptr, {}, IsletmeTuru::uretim, std::nullopt);
    QVERIFY(p.kaydetDugmesi()->isEnabled());
    p.basAlani()->setText(QStringLiteral("xx"));
    QVERIFY(!p.kaydetDugmesi()->isEnabled());
    QVERIFY(p.gorunenMetinler().contains(QStringLiteral("Saat anlaşılmadı")));
    p.basAlani()->setText(QStringLiteral("08.00"));
    p.sonAlani()->setText(QStringLiteral("09.00"));
    // The break is chosen by its minutes, held as item data, so the test does not depend on row
    // order or on the wording of the items.
    p.molaKutusu()->setCurrentIndex(p.molaKutusu()->findData(60));
    QVERIFY(!p.kaydetDugmesi()->isEnabled());
    QVERIFY(p.gorunenMetinler().contains(QStringLiteral("Mola, vardiya süresinden kısa olmalı.")));
  }

  // Each row breaks one field and names both the message that must appear and the one that must
  // not. While a time is unreadable there is no length to compare the break with, so the break
  // message has to stay away.
  void pencereYalnizYanlisAlaniSoyler_data() {
    QTest::addColumn<QString>("bas");
    QTest::addColumn<QString>("son");
    QTest::addColumn<int>("mola");
    QTest::addColumn<QStringList>("gorunen");
    QTest::addColumn<QStringList>("gorunmeyen");
    const QString saat = QStringLiteral("Saat anlaşılmadı");
    const QString mola = QStringLiteral("Mola, vardiya süresinden kısa olmalı.");
    QTest::newRow("başlangıç 25.00") << QStringLiteral("25.00") << QStringLiteral("16.00") << 30
                                     << QStringList{saat} << QStringList{mola};
    QTest::newRow("bitiş anlaşılmadı") << QStringLiteral("08.00") << QStringLiteral("x") << 30
                                       << QStringList{saat} << QStringList{mola};
    QTest::newRow("mola uzun") << QStringLiteral("08.00") << QStringLiteral("09.00") << 60
                               << QStringList{mola} << QStringList{saat};
  }
  void pencereYalnizYanlisAlaniSoyler() {
    QFETCH(QString, bas);
    QFETCH(QString, son);
    QFETCH(int, mola);
    QFETCH(QStringList, gorunen);
    QFETCH(QStringList, gorunmeyen);
    VardiyaPenceresi p(nullptr, {}, IsletmeTuru::uretim, std::nullopt);
    p.basAlani()->setText(bas);
    p.sonAlani()->setText(son);
    p.molaKutusu()->setCurrentIndex(p.molaKutusu()->findData(mola));
    const QStringList m = p.gorunenMetinler();
    // The list is searched for a whole text, not a part of one, so the wording must match exactly.
    // On failure the visible texts are printed, joined with a bar.
    for (const QString& g : gorunen) QVERIFY2(m.contains(g), qPrintable(m.join(QLatin1Char('|'))));
    for (const QString& g : gorunmeyen)
      QVERIFY2(!m.contains(g), qPrintable(m.join(QLatin1Char('|'))));
    QVERIFY(!p.kaydetDugmesi()->isEnabled());
  }

  // The hint in the empty short-name field must equal the short name that saving would store. The
  // empty name is included: it must still give a result, and hint and result must agree there too.
  void kisaIpucuKaydedilecekAdla() {
    VardiyaPenceresi p(nullptr, {}, IsletmeTuru::uretim, std::nullopt);
    for (const QString& ad : {QStringLiteral("Gece"), QStringLiteral("ikindi"), QString()}) {
      p.adAlani()->setText(ad);
      QVERIFY(p.sonuc());
      QCOMPARE(p.kisaAlani()->placeholderText(), QString::fromStdString(p.sonuc()->kisa));
    }
  }

  void buyuyenPencereninUstuYerindeKalir() {
    QWidget ana;
    ana.resize(1200, 900);
    ana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ana));
    VardiyaPenceresi p(&ana, {}, IsletmeTuru::uretim, std::nullopt);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    // Pending layout work has to finish before the starting position and height are measured, or
    // the comparison at the end would use unsettled numbers.
    test::olaylariBitir();
    const int ust = p.adAlani()->mapTo(&p, QPoint(0, 0)).y();
    const int kartYuksekligi = p.kart()->height();
    // A 13-hour night shift brings the 11-hour and night warnings below the fields.
    p.basAlani()->setText(QStringLiteral("19.00"));
    p.sonAlani()->setText(QStringLiteral("08.00"));
    QTRY_VERIFY(p.gorunenMetinler().size() >= 3);
    // Without proof that the card really grew, the position check below would pass even if nothing
    // had happened.
    QTRY_VERIFY(p.kart()->height() > kartYuksekligi);
    QCOMPARE(p.adAlani()->mapTo(&p, QPoint(0, 0)).y(), ust);
  }

  void listedeOlmayanMolaKorunur() {
    // A 20-minute break read from a file shows as 30 but stays 20 until the user picks a break.
    const Vardiya v = vardiya("s", "Sabah", "S", 480, 480, 20);
    VardiyaPenceresi p(nullptr, {}, IsletmeTuru::diger, v);
    QCOMPARE(p.molaKutusu()->currentData().toInt(), 30);
    QCOMPARE(p.sonuc()->mola, 20);
    // The signal is emitted by hand because setting the index from code does not send activated.
    // The index stays the same, so confirming the 30 already shown counts as a choice too.
    emit p.molaKutusu()->activated(p.molaKutusu()->currentIndex());
    QCOMPARE(p.sonuc()->mola, 30);
  }

  void kisaMolaUyarilirDegistirilmez() {
    // 9 worked hours without a break: the law asks an hour. The window says so and keeps 0.
    const Vardiya v = vardiya("u", "Uzun", "U", 480, 540, 0);
    VardiyaPenceresi p(nullptr, {}, IsletmeTuru::diger, v);
    bool uyari = false;
    for (const QString& m : p.gorunenMetinler())
      uyari = uyari || m.contains(QStringLiteral("kanun en az 1 saat ara dinlenme ister"));
    QVERIFY(uyari);
    QCOMPARE(p.sonuc()->mola, 0);
    // A shift ending at 20.01 is night work for those barred from it; one ending 20.00 is not.
    auto geceNotu = [](const Vardiya& x) {
      VardiyaPenceresi w(nullptr, {}, IsletmeTuru::diger, x);
      for (const QString& m : w.gorunenMetinler())
        if (m.contains(QStringLiteral("gece çalışamaz işaretli kişilere"))) return true;
      return false;
    };
    // 720 + 480 = 1200 minutes, exactly 20.00, so no note; starting one minute later gives 1201
    // and the note appears.
    QVERIFY(!geceNotu(vardiya("a", "Öğle", "O", 720, 480, 30)));
    QVERIFY(geceNotu(vardiya("b", "Geç", "G", 721, 480, 30)));
    p.show();
    test::goruntuAl(&p, QStringLiteral("vardiya-mola-uyarisi"));
  }

  void geceYarisiNotuPenceredeVeSayfada() {
    const Vardiya gece = vardiya("g", "Gece", "G", 22 * 60, 480, 30);
    VardiyaPenceresi p(nullptr, {}, IsletmeTuru::diger, gece);
    bool var = false;
    for (const QString& m : p.gorunenMetinler())
      var = var || m.contains(QStringLiteral("kutudaki gün başlar"));
    QVERIFY(var);
    // The day shift is there as a contrast: the page's note has to open with the night shift,
    // whose 1320 + 480 minutes cross midnight.
    IsletmeDurumu durum(
        isletme(IsletmeTuru::uretim, {vardiya("s", "Sabah", "S", 480, 480, 30), gece}),
        std::make_shared<BellekDeposu>(), true, sabitSaat());
    VardiyalarSayfasi sayfa(durum);
    auto* not_ = sayfa.findChild<UyariKutusu*>(QStringLiteral("geceYarisiNotu"));
    QVERIFY(not_);
    QVERIFY(not_->metin().startsWith(QStringLiteral("Gece (22.00-06.00) kutudaki gün başlar")));
  }

  void kisaAdTekrariVeOneri() {
    // The existing short name is a lower-case "s" while "Sabah" yields "S", so the clash must be
    // found regardless of case. The suggestion then takes one more letter, "Sa".
    VardiyaPenceresi p(nullptr, {vardiya("a", "Sonra", "s", 480, 480, 0)}, IsletmeTuru::uretim,
                       std::nullopt);
    p.adAlani()->setText(QStringLiteral("Sabah"));
    QVERIFY(!p.kaydetDugmesi()->isEnabled());
    const QStringList m = p.gorunenMetinler();
    QVERIFY(m.contains(QStringLiteral("Başka vardiyada var")));
    QVERIFY(m.join(QLatin1Char('\n')).contains(QStringLiteral("(ör. Sa).")));
  }

  void uzunGeceUyarisi() {
    // From 20.00 for 720 minutes with a 60-minute break, 660 worked minutes remain, well above the
    // 450 that make 7.5 hours.
    const Vardiya gece = vardiya("g", "Gece", "G", 20 * 60, 720, 60);
    auto etiketler = [&](IsletmeTuru t) {
      QStringList l;
      for (const auto& [m, u] : vardiyaEtiketleri(*isletme(t, {gece}), gece)) l << m;
      return l;
    };
    QVERIFY(etiketler(IsletmeTuru::uretim).contains(QStringLiteral("Gece 7,5 saati aşıyor")));
    // The same shift gets a different tag by business type: here the excess is tied to written
    // consent, while production shows the bare warning and its window says the law does not allow
    // it.
    QVERIFY(etiketler(IsletmeTuru::guvenlik)
                .contains(QStringLiteral("Gece 7,5 saati aşıyor: yazılı onay gerekir")));
    QVERIFY(etiketler(IsletmeTuru::uretim).contains(QStringLiteral("Kapı: 2 kişi")));
    VardiyaPenceresi p(nullptr, {}, IsletmeTuru::uretim, gece);
    QVERIFY(p.gorunenMetinler().contains(QStringLiteral(
        "Gece çalışması 7,5 saati aşıyor; bu işletme türünde kanun buna izin vermez.")));
  }

  void dipnotIcerikSutunundaKalir() {
    // On a wide page the footnote under the list keeps to the list's column.
    IsletmeDurumu durum(isletme(IsletmeTuru::uretim, {vardiya("s", "Sabah", "S", 480, 480, 30)}),
                        std::make_shared<BellekDeposu>(), true, sabitSaat());
    VardiyalarSayfasi sayfa(durum);
    // The page must be much wider than the list's column; on a narrow page the note could line up
    // with the card without being limited at all.
    sayfa.resize(1700, 800);
    sayfa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sayfa));
    auto* not_ = sayfa.findChild<QLabel*>(QStringLiteral("kanunNotu"));
    auto* kart = sayfa.findChild<QWidget*>(QStringLiteral("vardiyaKarti"));
    QVERIFY(not_ && kart);
    // Both rectangles are mapped to page coordinates, since a widget's own position is relative to
    // its parent and could not be compared directly.
    const QRect n(not_->mapTo(&sayfa, QPoint(0, 0)), not_->size());
    const QRect k(kart->mapTo(&sayfa, QPoint(0, 0)), kart->size());
    QCOMPARE(n.left(), k.left());
    QVERIFY2(n.right() <= k.right(),
             qPrintable(QStringLiteral("%1 > %2").arg(n.right()).arg(k.right())));
    // Shows that the card itself is capped on a 1700-pixel page; a card filling the page would
    // make the right-edge check meaningless.
    QVERIFY(k.width() < 1000);
  }

  void sayfaEkleDuzenleSil() {
    auto i = isletme(IsletmeTuru::uretim, {vardiya("s", "Sabah", "S", 480, 480, 30)});
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    VardiyalarSayfasi sayfa(durum);
    sayfa.resize(1000, 800);
    sayfa.show();
    // One shift: no delete button.
    QVERIFY(!sayfa.findChild<QToolButton*>(QStringLiteral("sil")));
    // Stands in for the shift window so that no dialog waits for input. Given a shift it returns
    // it renamed with the same id; given none it returns a new one from 16.00 with id "a".
    ekranHizmetleri().vardiyaPenceresi =
        [](QWidget*, const std::vector<Vardiya>&, IsletmeTuru,
           const std::optional<Vardiya>& v) -> std::optional<Vardiya> {
      if (v) {
        Vardiya x = *v;
        x.ad = "Erken";
        return x;
      }
      return vardiya("a", "Akşam", "A", 960, 480, 30);
    };
    // Answers yes to the confirmation, so the deletion below goes through without a click.
    bilesenHizmetleri().onayIste = [](QWidget*, const QString&, const QString&, const QString&) {
      return true;
    };
    sayfa.ekle();
    QCOMPARE(durum.isletme().vardiyalar.size(), std::size_t(2));
    // With a second shift the page must offer deletion, and the button is looked up right after
    // the addition, without running the event loop.
    QVERIFY(sayfa.findChild<QToolButton*>(QStringLiteral("sil")));
    sayfa.duzenle("s");
    QCOMPARE(durum.isletme().vardiyalar[0].ad, std::string("Erken"));
    sayfa.sil("a");
    QCOMPARE(durum.isletme().vardiyalar.size(), std::size_t(1));
    // One undo takes back only the last step, the deletion, so the count returns to two and not to
    // one.
    QVERIFY(durum.geriAl());
    QCOMPARE(durum.isletme().vardiyalar.size(), std::size_t(2));
    const QString klasor = qEnvironmentVariable("PILTA_GORUNTU_KLASORU");
    // The picture is saved only when the environment variable names a folder; an ordinary run
    // writes none.
    if (!klasor.isEmpty()) sayfa.grab().save(klasor + QStringLiteral("/vardiyalar.png"));
    ekranHizmetleri().vardiyaPenceresi = varsayilanVardiyaPenceresi;
    bilesenHizmetleri().onayIste = varsayilanOnayIste;
  }
};

// Generates main with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(VardiyalarSayfasiTesti)
#include "vardiyalar_sayfasi_test.moc"
