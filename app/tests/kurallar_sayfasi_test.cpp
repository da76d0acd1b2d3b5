// The rules page: the lines that depend on the business (night shifts, consents, people unable to
// work nights) and the page built on the editing state.
#include "ekranlar/isletme/kurallar_sayfasi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>
#include <memory>

#include "bilesenler/etiketler.h"
#include "ekran_destek.h"
#include "metin.h"
#include "tema.h"
#include "veri/depo.h"
#include "veri/durum.h"

using namespace pilta;
using test::goruntuAl;

namespace {

// Checks two layers of the rules page against one fixed day. The helpers build a minimal business
// in memory, `kuralBolumleri` turns it and the day into sections of rule lines, and `kural` picks
// a line by its title so that its text, tag and warning flag can be compared. The later tests put
// the same kind of business into an `IsletmeDurumu` and drive the page's controls, looking for the
// change in the business and for an undo or an outside change back in the page. Each test builds
// its own data, and the page is declared after the state it refers to, so it is destroyed first.
const Tarih bugunTarihi{2026, 3, 14};

// Times are minutes: `bas` counts from midnight and `sure` is the whole length with the break
// `mola` inside it. A start of 20 * 60 with 720 and 60 runs from 20.00 to 08.00 and holds 11 hours
// of work. The short name is the first byte of `ad`, so a name given here must start with an ASCII
// letter.
Vardiya vardiya(const char* id, const char* ad, int bas, int sure, int mola) {
  Vardiya v;
  v.id = id;
  v.ad = ad;
  v.kisa = std::string(ad).substr(0, 1);
  v.baslangic = bas;
  v.sure = sure;
  v.mola = mola;
  return v;
}

// The id serves as the name too. By default the person has given no night consent and is able to
// work nights, so a test spells out only what differs.
Personel kisi(const char* id, bool onay = false, bool gecemez = false) {
  Personel p;
  p.id = id;
  p.ad = id;
  p.geceOnayi = onay;
  p.geceCalisamaz = gecemez;
  return p;
}

Isletme isletme(IsletmeTuru tur, std::vector<Vardiya> vardiyalar, std::vector<Personel> personel) {
  Isletme i;
  i.id = "kurallar";
  i.ad = "Deneme";
  i.tur = tur;
  i.vardiyalar = std::move(vardiyalar);
  i.personel = std::move(personel);
  return i;
}

// The reference points into `b`, so the sections must outlive it; a temporary list is good only
// within the same full expression.
const KuralSatiri& kural(const std::vector<KuralBolumu>& b, const std::string& baslik) {
  for (const auto& bolum : b)
    for (const auto& k : bolum.kurallar)
      if (k.baslik == baslik) return k;
  // There is no line to refer to when the title is missing, so a renamed rule ends in an exception
  // that carries the title sought.
  throw std::runtime_error("kural yok: " + baslik);
}

// Both a lookup key and an expected title: it has to match the page's wording letter for letter.
const std::string geceKurali = "Gece çalışması en çok 7,5 saat";

}  // namespace

class KurallarSayfasiTesti : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { temayiKur(*qApp); }

  // With no shifts and no people the rule lines are still listed: 8 firm ones, 6 warnings and none
  // in the last section. What a business changes is looked for in the text and tag of a line, not
  // in its presence.
  void bolumlerSabitSirada() {
    const auto b = kuralBolumleri(isletme(IsletmeTuru::diger, {}, {}), bugunTarihi);
    QCOMPARE(b.size(), std::size_t(3));
    QCOMPARE(b[0].baslik, std::string("Programın hiç bozmadığı kurallar"));
    QVERIFY(b[0].kesin);
    QCOMPARE(b[0].kurallar.size(), std::size_t(8));
    QCOMPARE(b[1].baslik, std::string("Uyarı olarak gösterilenler"));
    QVERIFY(!b[1].kesin);
    QCOMPARE(b[1].kurallar.size(), std::size_t(6));
    QCOMPARE(b[1].kurallar[2].baslik, geceKurali);
    QCOMPARE(b[2].baslik, std::string("Çizelgeyi ilan etme"));
    QVERIFY(b[2].kesin);
    QVERIFY(b[2].kurallar.empty());
  }

  void geceSatirlari_data() {
    // The kind travels as an int, which a data column takes without registering the enum; the test
    // casts it back.
    QTest::addColumn<int>("tur");
    QTest::addColumn<bool>("uzunGece");
    QTest::addColumn<int>("onaysiz");  // people today without consent (besides one with it)
    QTest::addColumn<QString>("geceMetni");
    QTest::addColumn<QString>("geceEtiketi");
    QTest::addColumn<bool>("geceUyari");
    QTest::addColumn<QString>("donemEtiketi");

    const QString uretimMetni = QStringLiteral("Bu işletme türünde 7,5 saat aşılamaz.");
    const QString saglikMetni = QStringLiteral(
        "Sağlık (hastane, huzurevi) işlerinde işçinin yazılı onayıyla aşılabilir. Onayı olanları "
        "Personel bölümünde işaretleyin.");
    QTest::newRow("gece vardiyası yok")
        << int(IsletmeTuru::uretim) << false << 0 << uretimMetni << QString() << false
        << QStringLiteral("Bu işletmede gece vardiyası yok");
    // The one person here has given consent, yet the warning is expected: in production consent
    // does not lift the limit.
    QTest::newRow("üretimde 12 saatlik gece")
        << int(IsletmeTuru::uretim) << true << 0 << uretimMetni
        << QStringLiteral("Bu işletmede uzun gece vardiyası var") << true
        << QStringLiteral("Bu işletmede: Gece 20.00-08.00");
    QTest::newRow("sağlıkta herkesin onayı var")
        << int(IsletmeTuru::saglik) << true << 0 << saglikMetni
        << QStringLiteral("Bu işletmede 1 kişinin yazılı onayı işaretli") << false
        << QStringLiteral("Bu işletmede: Gece 20.00-08.00");
    // Same tag as the row above, since it counts the consents given (1), but one person without
    // consent is enough to turn it into a warning.
    QTest::newRow("sağlıkta bir kişinin onayı yok")
        << int(IsletmeTuru::saglik) << true << 1 << saglikMetni
        << QStringLiteral("Bu işletmede 1 kişinin yazılı onayı işaretli") << true
        << QStringLiteral("Bu işletmede: Gece 20.00-08.00");
  }

  void geceSatirlari() {
    QFETCH(int, tur);
    QFETCH(bool, uzunGece);
    QFETCH(int, onaysiz);
    QFETCH(QString, geceMetni);
    QFETCH(QString, geceEtiketi);
    QFETCH(bool, geceUyari);
    QFETCH(QString, donemEtiketi);

    // The morning shift, 08.00 to 16.00, is in each row, so the row without a night shift still
    // has a shift to look at.
    std::vector<Vardiya> v{vardiya("sabah", "Sabah", 8 * 60, 480, 30)};
    if (uzunGece) v.push_back(vardiya("gece", "Gece", 20 * 60, 720, 60));
    std::vector<Personel> p{kisi("a", true)};
    for (int i = 0; i < onaysiz; ++i) p.push_back(kisi(("b" + std::to_string(i)).c_str()));
    const auto b = kuralBolumleri(isletme(static_cast<IsletmeTuru>(tur), v, p), bugunTarihi);

    const auto& gece = kural(b, geceKurali);
    QCOMPARE(QString::fromStdString(gece.metin), geceMetni);
    QCOMPARE(QString::fromStdString(gece.etiket), geceEtiketi);
    QCOMPARE(gece.etiketUyari, geceUyari);
    const auto& donem = kural(b, "Gece dönemi 20.00-06.00");
    QCOMPARE(QString::fromStdString(donem.etiket), donemEtiketi);
    QVERIFY(!donem.etiketUyari);
  }

  // The boundary case: 480 minutes less the 30 of the break is 450, exactly 7,5 hours, and that
  // does not count as over the limit. The end passes midnight: 22.00 plus 8 hours is shown as
  // 06.00.
  void kisaGeceVardiyasiEtiketsiz() {
    // A night shift within 7,5 hours of work: listed as a night shift, no tag on the limit.
    const auto b = kuralBolumleri(
        isletme(IsletmeTuru::guvenlik, {vardiya("gece", "Gece", 22 * 60, 480, 30)}, {kisi("a")}),
        bugunTarihi);
    QVERIFY(kural(b, geceKurali).etiket.empty());
    QCOMPARE(kural(b, "Gece dönemi 20.00-06.00").etiket,
             std::string("Bu işletmede: Gece 22.00-06.00"));
    QVERIFY(baslarMi(kural(b, geceKurali).metin, "Özel güvenlik işlerinde"));
  }

  // Leaving is judged by the date, not by the `ayrildi` flag alone. On 14 March "giden" is gone
  // since 28 February, while "gidecek" stays until the 31st. Of three people unable to work nights
  // two are counted, and of two consents only that of "a".
  void ayrilanKisiSayilmaz() {
    Personel giden = kisi("giden", true, true);
    giden.ayrildi = true;
    giden.ayrilis = "2026-02-28";
    Personel gidecek = kisi("gidecek", false, true);
    gidecek.ayrildi = true;
    gidecek.ayrilis = "2026-03-31";  // still working today
    const auto b =
        kuralBolumleri(isletme(IsletmeTuru::saglik, {vardiya("gece", "Gece", 20 * 60, 720, 60)},
                               {kisi("a", true, true), giden, gidecek}),
                       bugunTarihi);
    QCOMPARE(kural(b, "Gece çalışamayan kişi gece vardiyasına yazılmaz").etiket,
             std::string("Bu işletmede 2 kişi"));
    const auto& gece = kural(b, geceKurali);
    QCOMPARE(gece.etiket, std::string("Bu işletmede 1 kişinin yazılı onayı işaretli"));
    QVERIFY(gece.etiketUyari);  // "gidecek" works today without consent
  }

  void ikiHaftalikGeceDonemiAnahtari() {
    auto i = std::make_shared<Isletme>(
        isletme(IsletmeTuru::saglik, {vardiya("gece", "Gece", 20 * 60, 720, 60)}, {kisi("a")}));
    // The clock is fixed at 09.00 on the same day as `bugunTarihi`, so the page and the direct
    // calls to `kuralBolumleri` judge the business on one date.
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, [] {
      return std::chrono::local_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours{9};
    });
    KurallarSayfasi sayfa(durum);
    auto* anahtar = sayfa.findChild<QCheckBox*>(QStringLiteral("geceIkiHafta"));
    QVERIFY(anahtar && !anahtar->isChecked());
    anahtar->setChecked(true);
    QVERIFY(durum.isletme().geceDonemiIkiHafta);
    QCOMPARE(
        kural(kuralBolumleri(durum.isletme(), bugunTarihi), "Gece postası en çok bir hafta").etiket,
        std::string("Bu işletmede iki haftalık nöbetleşme"));
    sayfa.resize(1100, 900);
    sayfa.show();
    goruntuAl(&sayfa, QStringLiteral("kurallar-gece-donemi"));
    // Undone from elsewhere: the switch follows the business.
    QVERIFY(durum.geriAl());
    // The pointer found before the change is used again: the undo has to update this very switch,
    // not put a new one in its place.
    QVERIFY(!anahtar->isChecked());
  }

  void gecemeyenYoksaEtiketYok() {
    const auto b = kuralBolumleri(isletme(IsletmeTuru::diger, {}, {kisi("a")}), bugunTarihi);
    QVERIFY(kural(b, "Gece çalışamayan kişi gece vardiyasına yazılmaz").etiket.empty());
  }

  void puantajAyarlariIsletmeyeYazilir() {
    auto i = std::make_shared<Isletme>(
        isletme(IsletmeTuru::turizm, {vardiya("s", "Sabah", 8 * 60, 480, 60)}, {kisi("a")}));
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, [] {
      return std::chrono::local_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours{9};
    });
    KurallarSayfasi sayfa(durum);
    auto* donem = sayfa.findChild<QComboBox*>(QStringLiteral("denklestirme"));
    auto* sure = sayfa.findChild<QSpinBox*>(QStringLiteral("haftalikSure"));
    QVERIFY(donem && sure);
    // A business without the settings shows the law's week and no period.
    QCOMPARE(donem->currentIndex(), 0);
    QCOMPARE(sure->value(), 45);
    // The index is not the number of months: the third choice stores 4.
    donem->setCurrentIndex(2);
    QCOMPARE(durum.isletme().denklestirmeAy, std::optional<int>(4));
    sure->setValue(40);
    QCOMPARE(durum.isletme().haftalikNormSaat, std::optional<int>(40));
    // The same controls survive the page's rebuild after the change, showing the stored values.
    QCOMPARE(sayfa.findChild<QComboBox*>(QStringLiteral("denklestirme")), donem);
    // One undo takes back only the last edit. The week returns to unset, shown as 45, while the
    // period chosen before it stays at the third choice.
    QVERIFY(durum.geriAl());
    QCOMPARE(sure->value(), 45);
    QCOMPARE(donem->currentIndex(), 2);
    sure->setValue(45);
    donem->setCurrentIndex(0);
    // The defaults are kept as absent values, not as 45 or 0, and the absent period leaves no key
    // in the JSON either.
    QVERIFY(!durum.isletme().haftalikNormSaat);
    QVERIFY(!durum.isletme().denklestirmeAy);
    QVERIFY(!durum.isletme().toJson().contains("denklestirmeAy"));
  }

  void sayfaIsletmeyiGosterirVeDegisinceYenilenir() {
    auto i = std::make_shared<Isletme>(
        isletme(IsletmeTuru::uretim, {vardiya("gece", "Gece", 20 * 60, 720, 60)}, {kisi("a")}));
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, [] {
      return std::chrono::local_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours{9};
    });
    KurallarSayfasi sayfa(durum);
    sayfa.resize(1100, 900);
    sayfa.show();
    goruntuAl(&sayfa, QStringLiteral("kurallar"));

    // Searches the page anew at each call, because a change of the business may replace the tags
    // and an old pointer would dangle. The cast is unchecked, so the object name "etiket" must
    // belong to `Etiket` frames alone.
    auto etiketler = [&] {
      QStringList l;
      // Etiket has no meta-object of its own: find it by its object name.
      for (auto* e : sayfa.findChildren<QFrame*>(QStringLiteral("etiket")))
        l << static_cast<Etiket*>(e)->metin();
      return l;
    };
    auto yazilar = [&] {
      QStringList l;
      for (auto* e : sayfa.findChildren<QLabel*>()) l << e->text();
      return l;
    };
    QVERIFY(yazilar().contains(QStringLiteral("Kurallar")));
    QVERIFY(yazilar().contains(QStringLiteral("Uyarı olarak gösterilenler")));
    QVERIFY(etiketler().contains(QStringLiteral("Bu işletmede uzun gece vardiyası var")));
    // Every rule of the first two sections has a title line.
    QCOMPARE(sayfa.findChildren<QLabel*>(QStringLiteral("kuralBasligi")).size(), 14);

    QVERIFY(durum.degistir([](Isletme& is) { is.vardiyalar.clear(); }));
    // Waits with the event loop running, as the page may renew itself only after `degistir` has
    // returned. Once the new tag is there, the old one must be gone.
    QTRY_VERIFY(etiketler().contains(QStringLiteral("Bu işletmede gece vardiyası yok")));
    QVERIFY(!etiketler().contains(QStringLiteral("Bu işletmede uzun gece vardiyası var")));
    durum.kapat();
  }
};

QTEST_MAIN(KurallarSayfasiTesti)
#include "kurallar_sayfasi_test.moc"
