// The staff page: initials, the person window's rules, leaving with the fit question, delete, the
// pasted list, and the multi-select mode with the bulk window.
#include "ekranlar/personel/personel_sayfasi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/pencere.h"
#include "bilesenler/uydur_penceresi.h"
#include "ekran_destek.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "kancalar.h"
#include "tema.h"
#include "veri/depo.h"
#include "veri/durum.h"

using namespace pilta;
using pilta::test::sabitSaat;

namespace {

// Builds the small business the tests share: one shift "s", two posts "n1" and "n2" that each need
// one person on it, and staff "k0", "k1" and so on, named "Kişi 0", "Kişi 1". Nobody gets a post
// list, which stands for free to work at every post. Tests address people by these ids and by
// index, so the numbering from zero matters.
std::shared_ptr<Isletme> isletme(int kisiSayisi) {
  auto i = std::make_shared<Isletme>();
  i->id = "p";
  i->ad = "Deneme";
  Vardiya v;
  v.id = "s";
  v.ad = "Sabah";
  v.kisa = "S";
  i->vardiyalar.push_back(v);
  for (const char* id : {"n1", "n2"}) {
    Nokta n;
    n.id = id;
    // The loop variable is a plain character pointer, so one side is made a std::string to compare
    // the text and not the addresses. The Turkish letters in the second name matter later, when a
    // pasted list has to match it.
    n.ad = id == std::string("n1") ? "Depo" : "Üretim Hattı";
    n.ihtiyac["s"] = 1;
    i->noktalar.push_back(n);
  }
  for (int k = 0; k < kisiSayisi; ++k) {
    Personel p;
    p.id = "k" + std::to_string(k);
    p.ad = "Kişi " + std::to_string(k);
    i->personel.push_back(p);
  }
  return i;
}

// Looks a button up by object name and returns null when there is none, so tests can also use it
// to prove that a button is not offered.
QPushButton* dugmeBul(QWidget* w, const char* ad) {
  return w->findChild<QPushButton*>(QLatin1String(ad));
}

// Rows share one object name and differ only in their "kisiId" property. Look a row up again after
// the page has rebuilt its list, because an earlier pointer belongs to the dropped row.
QWidget* satirBul(QWidget* w, const std::string& id) {
  for (QWidget* s : w->findChildren<QWidget*>(QStringLiteral("kisiSatiri")))
    if (s->property("kisiId").toString().toStdString() == id) return s;
  return nullptr;
}

}  // namespace

// Each private slot is a test with its own business, so the tests do not depend on one another's
// data. Page tests put lambdas in place of the service functions that would open windows, because
// a real dialog would wait for a user.
class PersonelSayfasiTesti : public QObject {
  Q_OBJECT

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

 private slots:
  // Qt Test runs this after every test function and every data row, also after a failed check has
  // returned early. Destroying the backup is what puts the services back.
  void cleanup() { kancalar_.reset(); }
  void init() { kancalar_.emplace(); }
  // Runs once before the first test, so the theme is set up on the application before any widget
  // is built.
  void initTestCase() { temayiKur(*qApp); }

  void basHarfler_data() {
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("iki kelime") << QStringLiteral("Ayşe Yılmaz") << QStringLiteral("AY");
    // Turkish capitals differ from the default mapping: dotless ı becomes I, while the dotted i of
    // the next row must become İ.
    QTest::newRow("noktasız ı") << QStringLiteral("ılgın ışık") << QStringLiteral("II");
    QTest::newRow("i büyüğü") << QStringLiteral("irem") << QStringLiteral("İ");
    // Spaces alone hold no word to take a letter from, so a question mark stands in.
    QTest::newRow("boş") << QStringLiteral("   ") << QStringLiteral("?");
  }
  void basHarfler() {
    QFETCH(QString, ad);
    QFETCH(QString, beklenen);
    QCOMPARE(pilta::basHarfler(ad.toStdString()), beklenen);
  }

  // An empty optional as the last argument opens the window for a new person. The window is never
  // shown here; sonuc() is read straight after each change, so it must follow the fields without
  // the dialog being accepted.
  void kisiPenceresiKurallari() {
    auto i = isletme(0);
    KisiPenceresi p(nullptr, *i, Tarih{2026, 3, 14}, std::nullopt);
    QVERIFY(!p.kaydetDugmesi()->isEnabled());
    // A name made only of spaces counts as no name and keeps saving blocked.
    p.adAlani()->setText(QStringLiteral("   "));
    QVERIFY(!p.kaydetDugmesi()->isEnabled());
    // The stored name loses its outer spaces and its inner runs shrink to one, giving "Ali Veli".
    p.adAlani()->setText(QStringLiteral("  Ali   Veli  "));
    QVERIFY(p.kaydetDugmesi()->isEnabled());
    // Part-time off: neither limit is stored; on with 0 days: only the hours.
    QCOMPARE(p.sonuc()->ad, std::string("Ali Veli"));
    QVERIFY(!p.sonuc()->haftalikSaat && !p.sonuc()->haftalikGun);
    // Turning part-time on starts the hours at 24 and the days at 0, and 0 days is reported as no
    // day limit, not as a limit of zero.
    p.kismiKutusu()->setChecked(true);
    QCOMPARE(p.sonuc()->haftalikSaat, std::optional<int>(24));
    QVERIFY(!p.sonuc()->haftalikGun);
    // Every chip on stores the empty set; the last chip cannot be turned off.
    p.noktaDegistir("n1");
    QCOMPARE(p.sonuc()->noktalar, std::vector<std::string>{"n2"});
    // Only "n2" is still on at this point, so the toggle is refused and the set stays as it was.
    // Otherwise an empty set would come out, which is the stored form of "every post".
    p.noktaDegistir("n2");
    QCOMPARE(p.noktalar(), std::vector<std::string>{"n2"});
    // With "n1" back, both chips are on, and the result turns from {"n2"} into an empty list
    // rather than {"n1", "n2"}.
    p.noktaDegistir("n1");
    QVERIFY(p.sonuc()->noktalar.empty());
  }

  void ayniAdaNazikNot_data() {
    QTest::addColumn<QString>("duzenlenen");  // id of the person edited, empty for a new one
    QTest::addColumn<QString>("ad");
    QTest::addColumn<bool>("not_");
    QTest::newRow("yeni, aynı ad") << QString() << QStringLiteral("Kişi 1") << true;
    // The comparison ignores letter case and extra spaces, so " kişi   1 " still meets "Kişi 1".
    QTest::newRow("yeni, küçük harf ve boşluk")
        << QString() << QStringLiteral(" kişi   1 ") << true;
    QTest::newRow("yeni, başka ad") << QString() << QStringLiteral("Kişi 7") << false;
    // The person being edited is left out of the comparison; without that, every edit would warn
    // about the person's own name.
    QTest::newRow("kendi adı") << QStringLiteral("k1") << QStringLiteral("Kişi 1") << false;
    QTest::newRow("düzenlerken başkasının adı")
        << QStringLiteral("k1") << QStringLiteral("Kişi 0") << true;
  }
  void ayniAdaNazikNot() {
    QFETCH(QString, duzenlenen);
    QFETCH(QString, ad);
    QFETCH(bool, not_);
    auto i = isletme(2);
    std::optional<Personel> kisi;
    // The lookup result is dereferenced unchecked, so a data row may only name "k0" or "k1", the
    // two people created above.
    if (!duzenlenen.isEmpty()) kisi = *i->kisi(duzenlenen.toStdString());
    KisiPenceresi p(nullptr, *i, Tarih{2026, 3, 14}, kisi);
    // isVisible() is true only when the parent window is shown as well, so without this call the
    // rows that expect the note would fail.
    p.show();
    p.adAlani()->setText(ad);
    auto* etiket = p.findChild<QLabel*>(QStringLiteral("ayniAdNotu"));
    QVERIFY(etiket);
    QCOMPARE(etiket->isVisible(), not_);
    // Only a note: saving still works.
    QVERIFY(p.kaydetDugmesi()->isEnabled());
    QVERIFY(p.sonuc());
    QCOMPARE(QString::fromStdString(p.sonuc()->ad), ad.simplified());
  }

  // Marking a person as gone runs through two questions, the last working day and then what to do
  // with assignments that no longer fit, before the state changes. Both are answered by lambdas
  // here, and the mark is then taken back.
  void ayrilirkenUydurmaSorulur() {
    auto i = isletme(2);
    Cizelge c;
    c.ay = "2026-03";
    // Both assignments lie after 14 March 2026, the day the fixed clock gives, so both are in
    // question when "k0" leaves.
    c.atamalar.push_back(Atama{"2026-03-15", "n1", "s", "k0", false});
    c.atamalar.push_back(Atama{"2026-03-16", "n1", "s", "k0", false});
    i->cizelgeler["2026-03"] = c;
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    PersonelSayfasi sayfa(durum);
    // Accepts the date the page proposes, as if the user had confirmed it unchanged.
    ekranHizmetleri().sonCalismaGunuSor = [](QWidget*, const Personel&, const Tarih& b) {
      return std::optional<Tarih>(b);
    };
    int sorulan = 0;
    // The answer has three states: empty cancels, true takes the unfitting assignments out, false
    // keeps them.
    bilesenHizmetleri().uydurmaSor = [&](QWidget*, const std::vector<Atama>& g, const Isletme&,
                                         const QString& konu, const Tarih&) {
      sorulan = int(g.size());
      // A wrong subject is answered with a cancel, so the check that "k0" is marked as gone would
      // fail too.
      if (konu != QStringLiteral("Kişi 0")) return std::optional<bool>();
      return std::optional<bool>(true);
    };
    sayfa.ayrildiIsaretle("k0");
    QCOMPARE(sorulan, 2);
    QVERIFY(durum.isletme().kisi("k0")->ayrildi);
    for (const Atama& a : durum.isletme().cizelgeler.at("2026-03").atamalar) QVERIFY(a.p != "k0");
    QVERIFY(sayfa.digerMenusu("k0").contains(QStringLiteral("Ayrılmayacak (geri al)")));
    // Taking the departure back clears the mark on the person.
    sayfa.ayrilmayacak("k0", false);
    QVERIFY(!durum.isletme().kisi("k0")->ayrildi);
    // The lambda above refers to a local variable of this test, so it must not stay installed once
    // the test has returned.
    bilesenHizmetleri().uydurmaSor = varsayilanUydurmaSor;
    ekranHizmetleri().sonCalismaGunuSor = varsayilanSonCalismaGunuSor;
  }

  // Covers the dated protections: what was stored comes back unchanged, a missing end date is
  // filled in, and a reversed range blocks saving until it is put right.
  void korumaTarihleriKaydedilirVeKorunur() {
    auto i = isletme(1);
    i->tur = IsletmeTuru::saglik;
    Personel p = i->personel[0];
    p.ad = "Deniz Genç";
    // On 14 March 2026 this person is 16, which is what brings up the note about being under 18.
    p.dogumTarihi = "2009-05-01";
    p.gebelik = TarihAraligi{"2026-01-01", "2026-08-31"};
    KisiPenceresi pencere(nullptr, *i, Tarih{2026, 3, 14}, p);
    // Under 18 today: the window says what that means.
    auto* not_ = pencere.findChild<QLabel*>(QStringLiteral("korumaNotu"));
    // The window has not been shown yet, so isVisible() would be false in any case. isHidden()
    // tells whether the label itself was hidden.
    QVERIFY(not_ && !not_->isHidden());
    auto s = pencere.sonuc();
    QVERIFY(s);
    QCOMPARE(s->dogumTarihi, std::optional<std::string>("2009-05-01"));
    // The parentheses around the braces are needed: the preprocessor would otherwise split the
    // macro argument at the comma inside them.
    QVERIFY(s->gebelik == (TarihAraligi{"2026-01-01", "2026-08-31"}));
    QVERIFY(!s->emzirme);
    // A nursing start alone: the end becomes a year later less a day.
    pencere.korumaTarihiAta(KisiPenceresi::KorumaTarihi::emzirmeBas, Tarih{2026, 9, 1});
    s = pencere.sonuc();
    // One year from 1 September 2026 is 1 September 2027, and a day less gives 31 August 2027.
    QVERIFY(s && s->emzirme == (TarihAraligi{"2026-09-01", "2027-08-31"}));
    // A pregnancy end before its start cannot be saved, and the window says why.
    pencere.korumaTarihiAta(KisiPenceresi::KorumaTarihi::gebelikBit, Tarih{2025, 12, 1});
    QVERIFY(!pencere.sonuc());
    QVERIFY(!pencere.kaydetDugmesi()->isEnabled());
    QVERIFY(!pencere.findChild<QLabel*>(QStringLiteral("korumaHatasi"))->isHidden());
    // Restoring the valid end date must lift the block again, which the button check after the
    // picture confirms.
    pencere.korumaTarihiAta(KisiPenceresi::KorumaTarihi::gebelikBit, Tarih{2026, 8, 31});
    pencere.show();
    pilta::test::goruntuAl(&pencere, QStringLiteral("kisi-penceresi-koruma"));
    QVERIFY(pencere.kaydetDugmesi()->isEnabled());
  }

  // The night ban overrides the written consent but must not lose it: while the ban is on, the
  // consent box is cleared and disabled, and lifting the ban brings the earlier tick back.
  void geceOnayiGeceYasagiAcilipKapanincaKalir() {
    auto i = isletme(0);
    i->tur = IsletmeTuru::guvenlik;
    Personel p;
    p.id = "k";
    p.ad = "Ali";
    p.geceOnayi = true;
    KisiPenceresi pencere(nullptr, *i, Tarih{2026, 3, 14}, p);
    // Finds a box by its visible text and gives null when the window does not offer it, so
    // changing a caption in the window means changing it here.
    auto kutu = [&](const QString& metin) {
      for (QCheckBox* k : pencere.findChildren<QCheckBox*>())
        if (k->text() == metin) return k;
      // The cast gives both return statements the same type, which a lambda with a deduced return
      // type requires.
      return static_cast<QCheckBox*>(nullptr);
    };
    QCheckBox* yasak = kutu(QStringLiteral("Gece vardiyasına yazılamaz"));
    QCheckBox* onay = kutu(QStringLiteral("7,5 saati aşan gece çalışmasına yazılı onayı var"));
    QVERIFY(yasak && onay && onay->isChecked());
    yasak->setChecked(true);
    QVERIFY(!onay->isChecked() && !onay->isEnabled());
    pencere.kismiKutusu()->setChecked(true);
    pencere.show();
    pilta::test::goruntuAl(&pencere, QStringLiteral("kisi-penceresi"));
    pencere.kismiKutusu()->setChecked(false);
    // The consent was ticked when the ban came, so it returns ticked. Had it simply been cleared,
    // saving now would drop a stored consent without the user having touched it.
    yasak->setChecked(false);
    QVERIFY(onay->isChecked());
    QVERIFY(pencere.sonuc()->geceOnayi);
    // A direct untick is a choice of its own and does reach the result.
    onay->setChecked(false);
    QVERIFY(!pencere.sonuc()->geceOnayi);
  }

  // Zero marks a limit that is absent, so the rows cover days alone, hours alone and both
  // together.
  void dokunulmayanKismiSinirlarKorunur_data() {
    QTest::addColumn<int>("saat");  // 0: not set
    QTest::addColumn<int>("gun");   // 0: not set
    QTest::newRow("yalnız gün sınırı") << 0 << 3;
    QTest::newRow("45 saat (ayarın dışında)") << 45 << 0;
    QTest::newRow("2 saat ve 2 gün") << 2 << 2;
  }
  void dokunulmayanKismiSinirlarKorunur() {
    // Opening a part-time person only to change the phone keeps the stored limits exactly.
    QFETCH(int, saat);
    QFETCH(int, gun);
    auto i = isletme(0);
    Personel p;
    p.id = "k";
    p.ad = "Ali";
    // The limit is assigned only when it is not zero; storing 0 would make it a set value and not
    // a missing one.
    if (saat) p.haftalikSaat = saat;
    if (gun) p.haftalikGun = gun;
    KisiPenceresi pencere(nullptr, *i, Tarih{2026, 3, 14}, p);
    // The stored limits must come back exactly, even when the hours control cannot show them, as
    // with 45 hours. Reading the result from the control alone would change the record on an
    // unrelated edit.
    const Personel sonuc = *pencere.sonuc();
    QCOMPARE(sonuc.haftalikSaat, p.haftalikSaat);
    QCOMPARE(sonuc.haftalikGun, p.haftalikGun);
    // A step on the hours is a choice: from then on the stepper's value is stored.
    pencere.saatAyari()->artir()->click();
    QVERIFY(pencere.sonuc()->haftalikSaat.has_value());
    // Stepping the hours makes only the hours a new choice; the day limit keeps its stored value,
    // or stays absent.
    QCOMPARE(pencere.sonuc()->haftalikGun, p.haftalikGun);
  }

  // Warns when the preferred shift is not needed at any post the person may work at. The person
  // prefers "g" but is limited to "n1", which needs only "s"; allowing "n2" resolves it.
  void tercihEdilenVardiyaNoktalardaYoksaUyarir() {
    auto i = isletme(0);
    Vardiya g;
    g.id = "g";
    g.ad = "Gece";
    g.kisa = "G";
    // Shift starts are minutes after midnight, so 22:00 is 1320.
    g.baslangic = 22 * 60;
    i->vardiyalar.push_back(g);
    i->noktalar[1].ihtiyac["g"] = 1;  // only the second post needs the night shift
    Personel p;
    p.id = "k";
    p.ad = "Ali";
    p.noktalar = {"n1"};
    p.tercihVardiya = "g";
    KisiPenceresi pencere(nullptr, *i, Tarih{2026, 3, 14}, p);
    pencere.show();
    auto* uyari = pencere.findChild<QWidget*>(QStringLiteral("tercihUyarisi"));
    QVERIFY(uyari->isVisible());
    pencere.noktaDegistir("n2");  // may now work where the night shift is needed
    QVERIFY(!uyari->isVisible());
  }

  // Walks through the whole multi-select mode on one page: enter, pick by click and by button,
  // cancel the bulk window, apply it, undo. Each step works on the selection left by the one
  // before, so their order matters.
  void birdenCokSecVeTopluDuzenle() {
    auto i = isletme(4);
    // This person has left, so the row shows in the normal list but must vanish once picking
    // starts.
    i->personel[3].ayrildi = true;
    i->personel[3].ayrilis = "2026-02-01";
    // The day off and the single post show later that the bulk change overwrites the posts and
    // leaves the days alone.
    i->personel[2].bosGunler = {6};
    i->personel[2].noktalar = {"n1"};
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    PersonelSayfasi sayfa(durum);
    sayfa.resize(1000, 800);
    sayfa.show();
    QVERIFY(dugmeBul(&sayfa, "birdenCokSec"));
    QVERIFY(satirBul(&sayfa, "k3"));
    sayfa.cokSecimeGec();
    // Widgets released with deleteLater() stay findable until this event is delivered. Without the
    // call the old row of "k3" could still be found below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sayfa.cokSecimde());
    QVERIFY(!satirBul(&sayfa, "k3"));  // gone persons cannot be picked
    QVERIFY(!dugmeBul(&sayfa, "topluDuzenle")->isEnabled());
    QCOMPARE(dugmeBul(&sayfa, "topluDuzenle")->text(), QStringLiteral("Seçilenleri düzenle"));
    // A click anywhere on the row ticks it.
    QWidget* satir = satirBul(&sayfa, "k1");
    QTest::mouseClick(satir, Qt::LeftButton, {}, QPoint(satir->width() / 2, satir->height() / 2));
    QCOMPARE(sayfa.secim(), (std::set<std::string>{"k1"}));
    QCOMPARE(dugmeBul(&sayfa, "topluDuzenle")->text(), QStringLiteral("1 kişiyi düzenle"));
    QCOMPARE(dugmeBul(&sayfa, "hepsiniSec")->text(), QStringLiteral("Hepsini seç"));
    // The name is rich text; a click on it must still reach the row.
    QLabel* ad = nullptr;
    for (QLabel* l : satirBul(&sayfa, "k2")->findChildren<QLabel*>(QStringLiteral("kisiAdi")))
      ad = l;
    QVERIFY(ad);
    // The next click goes to the native window, which must be on screen before it can take mouse
    // input.
    QVERIFY(QTest::qWaitForWindowExposed(&sayfa));
    // Sending the click to the window lets Qt choose the widget under the pointer, as with a real
    // mouse. Clicking the row object directly would bypass the label and prove nothing about it.
    // The point therefore has to be in window coordinates.
    const QPoint nokta = ad->mapTo(sayfa.window(), QPoint(8, ad->height() / 2));
    QTest::mouseClick(sayfa.window()->windowHandle(), Qt::LeftButton, {}, nokta);
    QCOMPARE(sayfa.secim(), (std::set<std::string>{"k1", "k2"}));
    sayfa.kisiSec("k2", false);
    // With only part of the list picked, the button completes the selection and does not clear it.
    // "k3" stays out, because people who have left are not offered.
    sayfa.hepsiniSecVeyaKaldir();
    QCOMPARE(sayfa.secim(), (std::set<std::string>{"k0", "k1", "k2"}));
    QCOMPARE(dugmeBul(&sayfa, "hepsiniSec")->text(), QStringLiteral("Seçimi kaldır"));
    // Leaves "k1" and "k2" picked, the two people the bulk change below is expected to reach.
    sayfa.kisiSec("k0", false);
    test::goruntuAl(&sayfa, QStringLiteral("personel-coklu-secim"));
    {
      TopluPenceresi p(nullptr, durum.isletme(), 2);
      p.resize(640, 760);
      p.bolum(QStringLiteral("Çalışabileceği noktalar"))->setChecked(true);
      p.bolum(QStringLiteral("Gece çalışması"))->setChecked(true);
      p.show();
      test::goruntuAl(&p, QStringLiteral("toplu-duzenle"));
    }

    // Cancelling the window changes nothing and stays in the mode.
    ekranHizmetleri().topluPencere = [](QWidget*, const Isletme&, int) {
      return std::optional<TopluDegisiklik>();
    };
    sayfa.topluDuzenle();
    QVERIFY(sayfa.cokSecimde());
    int sorulanKisi = 0;
    ekranHizmetleri().topluPencere = [&](QWidget*, const Isletme&, int n) {
      // The window learns only how many people are picked, not who they are; the page applies the
      // returned change to its own selection.
      sorulanKisi = n;
      TopluDegisiklik t;
      t.noktalar = std::vector<std::string>{"n2", "n1"};  // every post: stored empty
      t.geceCalisamaz = true;
      return std::optional<TopluDegisiklik>(t);
    };
    sayfa.topluDuzenle();
    QCOMPARE(sorulanKisi, 2);
    const Isletme& is = durum.isletme();
    QVERIFY(is.kisi("k1")->geceCalisamaz && is.kisi("k2")->geceCalisamaz);
    QVERIFY(!is.kisi("k0")->geceCalisamaz);
    // The list named both posts in reverse order, so "every post" is recognised whatever the
    // order, and the former limit to "n1" is gone.
    QVERIFY(is.kisi("k2")->noktalar.empty());
    QCOMPARE(is.kisi("k2")->bosGunler, std::set<int>{6});  // sections left off stay as they were
    // An applied change ends the mode, whereas the cancelled window above left it on.
    QVERIFY(!sayfa.cokSecimde());
    QCOMPARE(gorunenBildirim(&sayfa)->mesaj(), QStringLiteral("2 kişi güncellendi."));
    // One step: a single undo brings both persons back.
    durum.geriAl();
    QVERIFY(!durum.isletme().kisi("k1")->geceCalisamaz &&
            !durum.isletme().kisi("k2")->geceCalisamaz);
    ekranHizmetleri().topluPencere = varsayilanTopluPencere;
  }

  // A bulk change that leaves planned work unfitting asks one question for all the people
  // together. The test cancels it first and then answers it with "keep".
  void topluDegisiklikUydurmaSorar() {
    auto i = isletme(3);
    Cizelge c;
    c.ay = "2026-03";
    // Both people are planned at "n1", so limiting them to "n2" makes one assignment each
    // unfitting, two in total.
    c.atamalar.push_back(Atama{"2026-03-16", "n1", "s", "k0", false});
    c.atamalar.push_back(Atama{"2026-03-17", "n1", "s", "k1", false});
    i->cizelgeler["2026-03"] = c;
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    PersonelSayfasi sayfa(durum);
    sayfa.show();
    sayfa.cokSecimeGec();
    sayfa.kisiSec("k0", true);
    sayfa.kisiSec("k1", true);
    ekranHizmetleri().topluPencere = [](QWidget*, const Isletme&, int) {
      TopluDegisiklik t;
      t.noktalar = std::vector<std::string>{"n2"};
      return std::optional<TopluDegisiklik>(t);
    };
    QString sorulanKonu;
    std::size_t sorulanGorev = 0;
    bilesenHizmetleri().uydurmaSor = [&](QWidget*, const std::vector<Atama>& g, const Isletme&,
                                         const QString& konu, const Tarih&) {
      sorulanKonu = konu;
      sorulanGorev = g.size();
      return std::optional<bool>();  // the question is cancelled: the whole change is dropped
    };
    sayfa.topluDuzenle();
    QCOMPARE(sorulanKonu, QStringLiteral("Seçilen kişilerden 2 kişi"));
    QCOMPARE(sorulanGorev, std::size_t(2));
    QVERIFY(durum.isletme().kisi("k0")->noktalar.empty());
    // Cancelling keeps the mode and the selection, which is why the second run below needs no new
    // picking.
    QVERIFY(sayfa.cokSecimde());
    bilesenHizmetleri().uydurmaSor = [](QWidget*, const std::vector<Atama>&, const Isletme&,
                                        const QString&, const Tarih&) {
      return std::optional<bool>(false);  // keep the assignments, marked red
    };
    sayfa.topluDuzenle();
    QCOMPARE(durum.isletme().kisi("k0")->noktalar, std::vector<std::string>{"n2"});
    // Both assignments are still in the schedule although they no longer fit, and the message
    // counts them.
    QCOMPARE(durum.isletme().cizelgeler.at("2026-03").atamalar.size(), std::size_t(2));
    QCOMPARE(gorunenBildirim(&sayfa)->mesaj(),
             QStringLiteral("2 kişi güncellendi. Çizelgedeki 2 görevi kırmızıyla işaretli."));
    bilesenHizmetleri().uydurmaSor = varsayilanUydurmaSor;
    ekranHizmetleri().topluPencere = varsayilanTopluPencere;
  }

  // The window offers only sections that make sense for the business, and a section left off is
  // absent from the result. The number of people is just passed in, so an empty staff list is
  // enough.
  void topluPenceresiBolumleri() {
    auto i = isletme(0);
    // Without a long night shift or an exempt kind there is no consent section.
    {
      TopluPenceresi p(nullptr, *i, 3);
      // bolum() returns null for a section that is not offered, so check for it before using the
      // pointer.
      QVERIFY(!p.bolum(QStringLiteral("7,5 saati aşan gece için yazılı onay")));
      QVERIFY(!p.bolum(QStringLiteral("Tercih ettiği vardiya")));  // one shift only
      QCOMPARE(p.uygulaDugmesi()->text(), QStringLiteral("3 kişiye uygula"));
      QVERIFY(!p.uygulaDugmesi()->isEnabled());
      QVERIFY(p.sonuc().bosMu());
      p.bolum(QStringLiteral("Gece çalışması"))->setChecked(true);
      p.bolum(QStringLiteral("Çalışabileceği noktalar"))->setChecked(true);
      QVERIFY(p.uygulaDugmesi()->isEnabled());
      const TopluDegisiklik t = p.sonuc();
      QCOMPARE(t.geceCalisamaz, std::optional<bool>(true));  // starts at "Gece çalışamaz"
      // A set but empty list means "every post", while an unset one means "leave the posts alone".
      // Merging the two would wipe people's limits in an unrelated bulk change.
      QVERIFY(t.noktalar && t.noktalar->empty());
      QVERIFY(!t.bosGunler && !t.geceOnayi && !t.tercihDegisir);
      p.geceCalisamazAyarla(false);
      p.bolum(QStringLiteral("Her hafta çalışamayacağı günler"))->setChecked(true);
      p.gunDegistir(5);
      p.gunDegistir(6);
      // The second toggle of 5 takes it out again, so 5, 6, 5 ends as {6}.
      p.gunDegistir(5);
      QCOMPARE(p.sonuc().geceCalisamaz, std::optional<bool>(false));
      QCOMPARE(p.sonuc().bosGunler, std::optional<std::set<int>>(std::set<int>{6}));
    }
    i->tur = IsletmeTuru::guvenlik;
    Vardiya g;
    g.id = "g";
    g.ad = "Gece";
    g.kisa = "G";
    g.baslangic = 19 * 60;
    // Twelve hours from 19:00 with an hour's break leave eleven hours of work, well over 7.5, so
    // the consent section now applies. Being a second shift, it also brings up the preference
    // section.
    g.sure = 12 * 60;
    g.mola = 60;
    i->vardiyalar.push_back(g);
    TopluPenceresi p(nullptr, *i, 2);
    QVERIFY(p.bolum(QStringLiteral("7,5 saati aşan gece için yazılı onay")));
    p.bolum(QStringLiteral("7,5 saati aşan gece için yazılı onay"))->setChecked(true);
    QCOMPARE(p.sonuc().geceOnayi, std::optional<bool>(true));  // starts at "Onayı var"
    p.bolum(QStringLiteral("Tercih ettiği vardiya"))->setChecked(true);
    // The separate flag is needed because an empty preference is itself a valid change: it clears
    // what people had, unlike a section left off.
    QVERIFY(p.sonuc().tercihDegisir && !p.sonuc().tercihVardiya);  // on starts at no preference
    p.tercihAyarla("g");
    QCOMPARE(p.sonuc().tercihVardiya, std::optional<std::string>("g"));
  }

  void adlarTemaDegisinceYenidenBoyanir() {
    // The names carry their colour inside rich text: after a switch to dark they must not stay
    // dark-on-dark.
    auto i = isletme(1);
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    temaModuAyarla(TemaModu::acik);
    PersonelSayfasi sayfa(durum);
    auto* ad = sayfa.findChild<QLabel*>(QStringLiteral("kisiAdi"));
    QVERIFY(ad->text().contains(renk(palet().yazi).name()));
    // The label found before the switch is checked again, so it has to be repainted in place.
    // palet() is read anew as well and gives the dark colour.
    temaModuAyarla(TemaModu::koyu);
    QVERIFY2(ad->text().contains(renk(palet().yazi).name()), qPrintable(ad->text()));
    // The mode is shared by the whole program, so it goes back to light for the tests that follow.
    temaModuAyarla(TemaModu::acik);
  }

  // Picking several people has no use with a single one, so the button is not created at all.
  void tekCalisanlaBirdenCokSecYok() {
    auto i = isletme(1);
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    PersonelSayfasi sayfa(durum);
    QVERIFY(!dugmeBul(&sayfa, "birdenCokSec"));
  }

  // A long list shows its first rows at once and the rest as the event loop turns; a change
  // half-way builds the list anew and the rows of the old one are dropped (none twice).
  void uzunListeParcaParcaKurulur() {
    auto i = isletme(130);
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    PersonelSayfasi sayfa(durum);
    sayfa.show();
    const auto satirlar = [&] {
      return sayfa.findChildren<QWidget*>(QStringLiteral("kisiSatiri")).size();
    };
    // Both bounds matter: something must be visible at once, yet the full list must not have been
    // built in one go.
    QVERIFY(satirlar() > 0);
    QVERIFY(satirlar() < 130);
    // A change before the rest arrived: a person less, built from the start.
    durum.degistir([](Isletme& is) { is.personel.pop_back(); });
    // Keeps the event loop turning until the count fits or the wait times out, because the rows
    // arrive in batches.
    QTRY_COMPARE(satirlar(), 129);
    // Lets everything still queued run out, so that a late batch from the dropped build would show
    // up as extra rows.
    test::olaylariBitir();
    QCOMPARE(satirlar(), 129);
    // The count alone could hide one person shown twice and another missing; 129 different ids
    // rule that out.
    QSet<QString> kimler;
    for (QWidget* s : sayfa.findChildren<QWidget*>(QStringLiteral("kisiSatiri")))
      kimler.insert(s->property("kisiId").toString());
    QCOMPARE(kimler.size(), 129);
  }

  void yillikIzinHakkiGorunur() {
    // The clock says 14 March 2026. Six years of service: 20 days; a Monday of annual leave and
    // the Sunday after it (a weekly rest day, not counted) taken.
    auto i = isletme(2);
    i->personel[0].baslangic = "2020-01-10";
    // 11 January 2026 is a Sunday and the 12th a Monday, so the two calendar days use up one day
    // of leave: 20 - 1 = 19.
    i->izinler.push_back(
        Izin{"iz1", i->personel[0].id, "2026-01-11", "2026-01-12", IzinTuru::yillik, ""});
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    PersonelSayfasi sayfa(durum);
    const auto etiketler = sayfa.findChildren<Etiket*>(QStringLiteral("yillikIzin"));
    QCOMPARE(etiketler.size(), 1);  // the second person has no start date
    QCOMPARE(etiketler[0]->metin(),
             QStringLiteral("Yıllık izin: 20 gün hak · 1 kullanıldı · 19 kaldı"));
  }

  void aramaKutusuDokuzKisiyle() {
    // Eight and nine are the two sides of the limit: the search box stays hidden up to eight
    // people and appears at nine.
    for (int n : {8, 9}) {
      auto i = isletme(n);
      IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
      PersonelSayfasi sayfa(durum);
      sayfa.show();
      QCOMPARE(sayfa.findChild<QLineEdit*>(QStringLiteral("kisiArama"))->isVisible(), n == 9);
    }
  }

  void ekleSilVeYapistir() {
    auto i = isletme(1);
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    PersonelSayfasi sayfa(durum);
    sayfa.resize(1000, 800);
    sayfa.show();
    ekranHizmetleri().kisiPenceresi = [](QWidget*, const Isletme&, const Tarih&,
                                         const std::optional<Personel>&) {
      Personel p;
      // The fixed id lets the delete step below address exactly this person.
      p.id = "yeni";
      p.ad = "Yeni Kişi";
      return std::optional<Personel>(p);
    };
    sayfa.ekle();
    QCOMPARE(durum.isletme().personel.size(), std::size_t(2));
    bilesenHizmetleri().onayIste = [](QWidget*, const QString&, const QString&, const QString&) {
      return true;
    };
    sayfa.sil("yeni");
    QCOMPARE(durum.isletme().personel.size(), std::size_t(1));
    ekranHizmetleri().listePenceresi = [](QWidget*, const Isletme& is) {
      std::vector<std::string> adlar;
      for (const Nokta& n : is.noktalar) adlar.push_back(n.ad);
      // The text goes through the real list reader, so "uretim hatti", without Turkish letters,
      // has to find "Üretim Hattı" and come out as "n2".
      return std::optional<ListeCozumu>(
          personelListesiCoz("Ad\tBölüm\nAli Kaya\turetim hatti\n", {}, adlar));
    };
    sayfa.yapistir();
    // Pasted people are appended, so the new one is last.
    const Personel& ali = durum.isletme().personel.back();
    QCOMPARE(ali.ad, std::string("Ali Kaya"));
    QCOMPARE(ali.noktalar, std::vector<std::string>{"n2"});
    // The picture is written only when this environment variable names a folder; an ordinary run
    // leaves no file behind.
    const QString klasor = qEnvironmentVariable("PILTA_GORUNTU_KLASORU");
    if (!klasor.isEmpty()) sayfa.grab().save(klasor + QStringLiteral("/personel.png"));
    ekranHizmetleri().kisiPenceresi = varsayilanKisiPenceresi;
    ekranHizmetleri().listePenceresi = varsayilanListePenceresi;
    bilesenHizmetleri().onayIste = varsayilanOnayIste;
  }

  void listePenceresiDuraklamadaOkurVeHepsiniKorur() {
    auto i = isletme(1);
    // Name and staff number match the first pasted row, which must therefore be recognised as
    // already registered.
    i->personel[0].ad = "Ayşe Demir";
    i->personel[0].sicil = "7";
    ListePenceresi p(nullptr, *i);
    p.show();
    QVERIFY(!p.ekleDugmesi()->isEnabled());
    // Typing does not read the list key by key: the preview waits for a pause.
    QTest::keyClicks(p.metinAlani(), QStringLiteral("Ali Kaya"));
    QVERIFY(p.cozumBekliyor());
    QTRY_VERIFY(!p.cozumBekliyor());
    QCOMPARE(p.ekleDugmesi()->text(), QStringLiteral("1 kişiyi ekle"));

    // A paste answered at once with the button still reads the text it holds, not the old one.
    p.metinAlani()->setPlainText(
        QStringLiteral("Sicil\tAdı\tSoyadı\tGSM\tBirim\n"
                       "7\tAyşe\tDemir\t\tDepo\n"
                       "8\tCan\tEr\t0532 000 11 22\türetim hattı\n"
                       "9\tEce\tSu\t0533 000 11 22\tKantin\n"));
    QVERIFY(p.cozumBekliyor());
    // The button has to stay usable while the reading is pending, or a quick paste and click would
    // do nothing.
    QVERIFY(p.ekleDugmesi()->isEnabled());
    QTest::mouseClick(p.ekleDugmesi(), Qt::LeftButton);
    QCOMPARE(p.result(), int(QDialog::Accepted));
    const ListeCozumu c = p.cozum();
    // Of the three rows, number 7 is already on the staff, which leaves 8 and 9 to add.
    QCOMPARE(c.kisiler.size(), std::size_t(2));
    QCOMPARE(c.zatenKayitli, 1);

    // The list is added to a copy, so the business the window was opened on stays as it was.
    Isletme is = i->kopya();
    QCOMPARE(listeyiEkle(is, c), 2);
    QCOMPARE(is.personel.size(), std::size_t(3));
    QCOMPARE(is.personel[1].ad, std::string("Can Er"));
    QCOMPARE(is.personel[1].sicil, std::string("8"));
    QCOMPARE(is.personel[1].telefon, std::string("0532 000 11 22"));
    QCOMPARE(is.personel[1].noktalar, std::vector<std::string>{"n2"});
    // A post the business does not have leaves the person free to work anywhere.
    QCOMPARE(is.personel[2].telefon, std::string("0533 000 11 22"));
    QVERIFY(is.personel[2].noktalar.empty());
  }
};

// Supplies main() with a QApplication. The generated moc file is included in this source because
// the Q_OBJECT class is declared here and not in a header.
QTEST_MAIN(PersonelSayfasiTesti)
#include "personel_sayfasi_test.moc"
