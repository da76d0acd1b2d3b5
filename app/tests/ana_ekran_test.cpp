// The main screen on a real store in a temporary folder: the first run from the welcome page,
// samples that are never written until kept, deleting and closing, undo/redo by buttons and keys
// (never inside a text field), the today card's rows, the overview's month, the business info
// window, the save error in the status line, the appearance switch and the backup reminder.
// With PILTA_EKRAN_GORUNTUSU set to a folder, screenshots of the main screen are written there.
#include "ekranlar/ana/ana_ekran.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <filesystem>
#include <memory>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/dosyalar.h"
#include "bilesenler/pencere.h"
#include "cizelge_destek.h"
#include "dagitim.h"
#include "duzenler.h"
#include "ekran_destek.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/cizelge/cizelge_sayfasi_izgara.h"
#include "ekranlar/cizelge/cizelge_sayfasi_menu.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "ekranlar/kurulum/kurulum_sihirbazi.h"
#include "kancalar.h"
#include "main.h"
#include "surum.h"
#include "tema.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"
#include "veri/ornek.h"
#include "veri_destek.h"

namespace fs = std::filesystem;
using namespace pilta;
using namespace std::chrono;

namespace {

// Here a moment given without an hour is 09.00 in the morning.
ZamanDamgasi an(int y, unsigned a, unsigned g, int s = 9) { return test::an(y, a, g, s); }

// Creation and change stamps get the same moment. The creation date matters to the reminder test,
// where a business of 1 January and one of 1 March are treated differently on 19 March.
Isletme basitIsletme(const std::string& ad, ZamanDamgasi olusturma) {
  Isletme i = test::kapiIsletmesi(ad, 3, "s");
  i.olusturma = olusturma;
  i.guncelleme = olusturma;
  return i;
}

// A business whose shift `vardiya` has `kisi` people today (2026-03-19) and `yarin` tomorrow.
Isletme bugunIsletmesi(const Vardiya& vardiya, int kisi, int yarin = 0) {
  Isletme i = basitIsletme("Bugün", an(2026, 1, 1));
  // Times are minutes: 960 is a start at 16.00 and 480 a length of eight hours. The second shift
  // "a" exists so that the assignment of the missing person below still points to a known shift.
  i.vardiyalar = {vardiya, Vardiya{"a", "Akşam", "A", 960, 480, 0}};
  i.personel.clear();
  Cizelge c;
  c.ay = "2026-03";
  c.dagitim = an(2026, 3, 1);
  // Staff are created for the fuller of the two days, so that each "p<k>" used below has a person.
  // With kisi 2 and yarin 4 the list holds p0 to p3.
  for (int k = 0; k < std::max(kisi, yarin); ++k) i.personel.push_back(test::numaraliKisi(k));
  // Assignments listed in reverse staff order: the card sorts them by the staff list.
  for (int k = kisi - 1; k >= 0; --k)
    c.atamalar.push_back(Atama{"2026-03-19", "kapi", vardiya.id, "p" + std::to_string(k), false});
  for (int k = 0; k < yarin; ++k)
    c.atamalar.push_back(Atama{"2026-03-20", "kapi", vardiya.id, "p" + std::to_string(k), false});
  // No expected row in the tests names shift "a", so this assignment must neither form a row of
  // its own nor add to a count.
  c.atamalar.push_back(
      Atama{"2026-03-19", "kapi", "a", "yok", false});  // a person who no longer exists
  i.cizelgeler.ata("2026-03", c);
  return i;
}

}  // namespace

// Test object that Qt runs slot by slot: init() backs up the replaceable services, a test builds
// store, state and window with ac(), and cleanup() tears them down after it. The window works on a
// reference to the state, so the state has to outlive it; kapat() resets them in that order.
class AnaEkranTesti : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> klasor_;
  // Kept beside the state so that a test can read a setting directly after the screen has written
  // it.
  std::shared_ptr<BellekAyarlari> ayarlar_;
  std::unique_ptr<UygulamaDurumu> durum_;
  std::unique_ptr<PiltaUygulamasi> pencere_;
  // The clock of the application state. The lambda given to `saat` reads this member at each call,
  // so adding to it moves the time at once. One object runs all the tests, so an advance lasts
  // into the tests that follow.
  ZamanDamgasi simdiki_ = an(2026, 3, 19);

  // Valid after klasor_ has been created. The business files lie below it as
  // "isletmeler/<id>.json", a path several tests build by hand to look for a file or to block it.
  fs::path kok() const { return fs::path(klasor_->path().toStdString()); }
  AnaEkran* ekran() const { return pencere_->anaEkran(); }

  // Builds a fresh store, state and window. A test that already has a window must call kapat()
  // first: the assignment to durum_ destroys the old state while the old window would still refer
  // to it.
  void ac(std::vector<Isletme> isletmeler = {}) {
    klasor_ = std::make_unique<QTemporaryDir>();
    auto depo = std::make_shared<DosyaDeposu>(kok());
    // Businesses are written before yukle() runs, since the state picks them up from the store
    // when it loads.
    for (const Isletme& i : isletmeler) depo->kaydet(i);
    ayarlar_ = std::make_shared<BellekAyarlari>();
    durum_ = std::make_unique<UygulamaDurumu>(depo, ayarlar_);
    // Set before loading, so that whatever the state dates from then on uses the test's moment and
    // not the computer's clock.
    durum_->saat = [this] { return simdiki_; };
    durum_->yukle();
    pencere_ = std::make_unique<PiltaUygulamasi>(*durum_);
    // Wide enough for the buttons to show their texts. gorunum_ayarVeDarMod shrinks the window to
    // 1100 to reach the icon-only form.
    pencere_->resize(1360, 860);
    pencere_->show();
    // Focus, key and visibility checks need a window that is really on screen, so the helper waits
    // for it. A failed QVERIFY here returns from this helper, by default not from the calling
    // test.
    QVERIFY(QTest::qWaitForWindowExposed(pencere_.get()));
  }

  // Searches the main screen's whole widget tree by object name and gives null when there is no
  // match, so `!bul(...)` means the widget does not exist. Hidden widgets are found too, which is
  // why some tests also ask isVisible(). The result must be checked or known to exist before use.
  template <typename T = QWidget>
  T* bul(const QString& ad) const {
    return ekran()->findChild<T*>(ad);
  }

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

  // Closes the window without questions and drops the state.
  void kapat() {
    // Both closing questions are replaced before close() is called. Tests install answers that
    // refuse to close or that refer to their own local variables, and those locals are gone by the
    // time cleanup() gets here.
    ekranHizmetleri().kaydedilemeyenKapanisSor = [](QWidget*, const QString&) {
      return KapanisSecimi::yineDeKapat;
    };
    // Some tests check plain functions and never call ac(), so there may be no window to close.
    if (pencere_) {
      ekranHizmetleri().kapanirkenSor = [](QWidget*) { return true; };
      pencere_->close();
    }
    // The window goes first because it was built on a reference to *durum_.
    pencere_.reset();
    durum_.reset();
  }

 private slots:
  // Qt calls this before each test function. The backup is taken before the test can replace a
  // service, so it holds the untouched ones.
  void init() { kancalar_.emplace(); }
  // Runs once, ahead of all tests. The light mode is chosen before the theme is installed, so the
  // desktop's dark preference has no influence on the tests.
  void initTestCase() {
    temaModuAyarla(TemaModu::acik);
    temayiKur(*qApp);
  }

  // Runs after a failed test as well. The window is closed while kapat()'s own answers are in
  // force; resetting the backup earlier would bring the real questions back during the close.
  void cleanup() {
    kapat();
    kancalar_.reset();
  }

  void isletmeYokken_menuVeUyari() {
    ac();
    QCOMPARE(bul<QLabel>(QStringLiteral("isletmeAdi"))->text(),
             QStringLiteral("Henüz işletme yok"));
    QCOMPARE(bul<QLabel>(QStringLiteral("isletmeOzeti"))->text(),
             QStringLiteral("Kurmak için tıklayın"));
    QVERIFY(bul(QStringLiteral("karsilama")));
    QCOMPARE(bul(QStringLiteral("menu-baslangic"))->property("tur").toString(),
             QStringLiteral("menuSecili"));
    // The start section was just checked as the selected one, so it is skipped. Each other section
    // must have the faded look while there is no business.
    for (Bolum b : tumBolumler) {
      if (b == Bolum::baslangic) continue;
      QCOMPARE(bul(QStringLiteral("menu-") + bolumAdi(b))->property("tur").toString(),
               QStringLiteral("menuSoluk"));
    }
    // A faded entry still takes the click: the section stays where it was and a notice says what
    // has to be done first.
    bul<QPushButton>(QStringLiteral("menu-personel"))->click();
    QCOMPARE(ekran()->bolum(), Bolum::baslangic);
    QCOMPARE(test::bildirim(ekran()), QStringLiteral("Önce işletmenizi kurun."));
    // No business: the shortcuts do nothing and the status line has no undo buttons.
    QVERIFY(!bul(QStringLiteral("geriAl")));
  }

  void kurulumKaydedilemezse_cevaplarKaybolmaz() {
    // A store that cannot write (disk full, read-only) must not throw away the wizard's answers.
    ac();
    ekranHizmetleri().kurulumSihirbazi = [](QWidget*) {
      Isletme i = yeniIsletme("Yeni Depo", "ozel", {}, {"Ali Kaya"}, IsletmeTuru::magaza,
                              {Vardiya{"s", "Sabah", "S", 480, 480, 30}});
      // A fixed id makes the file name predictable, and the write barrier below needs that exact
      // path.
      i.id = "yeni-depo";
      return std::optional<Isletme>(i);
    };
    test::YazmaEngeli engel(kok() / "isletmeler", kok() / "isletmeler" / "yeni-depo.json");
    ekran()->yeniIsletme();
    // The failed save must leave the new business open in memory with its name and its one person.
    // The notice then points to saving it to a file instead.
    QVERIFY(durum_->acik());
    QCOMPARE(durum_->acik()->isletme().ad, std::string("Yeni Depo"));
    QCOMPARE(durum_->acik()->isletme().personel.size(), std::size_t{1});
    QVERIFY(test::bildirim(ekran()).startsWith(QStringLiteral("Kaydedilemedi: ")));
    QVERIFY(test::bildirim(ekran()).endsWith(
        QStringLiteral("\"Dosyaya kaydet\" ile saklayabilirsiniz.")));
  }

  void ilkKurulum_isletmeKaydedilipAcilir() {
    ac();
    // The hook stands in for the whole wizard: it returns the finished business, while an empty
    // optional, used further down, means that the wizard was cancelled.
    ekranHizmetleri().kurulumSihirbazi = [](QWidget*) {
      return std::optional<Isletme>(yeniIsletme("Merkez Depo", "ozel", {},
                                                {"Ali Kaya", "Ayşe Demir"}, IsletmeTuru::magaza,
                                                {Vardiya{"s", "Sabah", "S", 480, 480, 30}}));
    };
    bul<QPushButton>(QStringLiteral("isletmeniziKurun"))->click();
    QVERIFY(durum_->acik());
    // The id was not given by the test, so it is read back from the state before the file name is
    // built from it.
    const std::string id = durum_->acik()->isletme().id;
    QVERIFY(fs::exists(kok() / "isletmeler" / (id + ".json")));
    QVERIFY(bul(QStringLiteral("ozet")));
    // QTRY_COMPARE keeps the event loop running until the text matches, since the summary may be
    // filled in after the click has returned.
    QTRY_COMPARE(bul<QLabel>(QStringLiteral("ozetBasligi"))->text(), QStringLiteral("Merkez Depo"));
    QCOMPARE(bul<QLabel>(QStringLiteral("isletmeOzeti"))->text(),
             QStringLiteral("2 personel · 0 nokta"));
    // With a business open the entry changes from the faded "menuSoluk" to the plain "menu", and
    // the click below does change the section.
    QCOMPARE(bul(QStringLiteral("menu-personel"))->property("tur").toString(),
             QStringLiteral("menu"));
    bul<QPushButton>(QStringLiteral("menu-kurallar"))->click();
    QCOMPARE(ekran()->bolum(), Bolum::kurallar);

    // Cancelling the wizard changes nothing.
    ekranHizmetleri().kurulumSihirbazi = [](QWidget*) { return std::optional<Isletme>(); };
    ekran()->yeniIsletme();
    QCOMPARE(durum_->isletmeler().size(), std::size_t{1});
    QCOMPARE(ekran()->bolum(), Bolum::kurallar);
  }

  void ornek_kaydedilmedenAcilirVeKapanirkenSorulur() {
    ac();
    // The chooser returns a function that builds the sample, not the sample itself, so an empty
    // optional can mean cancelled without anything having been built.
    ekranHizmetleri().ornekSecici = [this](QWidget*) {
      return std::optional<std::function<Isletme()>>(
          [this] { return ornekIsletme(damgaTarihi(simdiki_), simdiki_); });
    };
    bul<QPushButton>(QStringLiteral("ornekleDeneyin"))->click();
    QVERIFY(durum_->acik());
    const std::string id = durum_->acik()->isletme().id;
    // The sample is open but marked as temporary: the strip and the selector's text say so, and no
    // file with its id may exist yet.
    QVERIFY(durum_->geciciMi(id));
    QVERIFY(bul(QStringLiteral("ornekSeridi")));
    QVERIFY(bul<QLabel>(QStringLiteral("isletmeOzeti"))
                ->text()
                .endsWith(QStringLiteral(" · kaydedilmiyor")));
    QVERIFY(!fs::exists(kok() / "isletmeler" / (id + ".json")));
    // A sample only looked at closes without a question.
    int soruldu = 0;
    // The answer starts as "do not close". Counter and answer are captured by reference, so the
    // same hook serves all three closing attempts of this test.
    bool yanit = false;
    ekranHizmetleri().kapanirkenSor = [&](QWidget*) {
      ++soruldu;
      return yanit;
    };
    QVERIFY(pencere_->kapanabilir());
    QCOMPARE(soruldu, 0);

    simdiki_ += minutes(1);  // the change is stamped with the clock
    // The change turns the sample into work that could be lost, so closing now asks once. The
    // answer is no, hence close() returns false, the window stays visible and still nothing is
    // written.
    durum_->acik()->degistir([](Isletme& i) { i.ad = "Denemem"; });
    QVERIFY(!pencere_->close());
    QCOMPARE(soruldu, 1);
    QVERIFY(pencere_->isVisible());
    QVERIFY(!fs::exists(kok() / "isletmeler" / (id + ".json")));

    // Keeping the sample is what first writes its file. The id is the same as before, so the path
    // checked as missing above must now exist.
    bul<QPushButton>(QStringLiteral("geciciyiKaydet"))->click();
    QVERIFY(fs::exists(kok() / "isletmeler" / (id + ".json")));
    QCOMPARE(test::bildirim(ekran()),
             QStringLiteral("\"Denemem\" kaydedildi. Adını değiştirmek için Başlangıç'ta başlığın "
                            "yanındaki kaleme basın."));
    QTRY_VERIFY(!bul(QStringLiteral("ornekSeridi")));
    // With this answer the close would succeed even if the question were asked, so it is the
    // unchanged counter that proves it was not.
    yanit = true;
    QVERIFY(pencere_->close());
    QCOMPARE(soruldu, 1);  // nothing temporary left to ask about
  }

  void ornekKaydedilinceSayfalarYeniDurumuKullanir() {
    // Keeping the sample opens a new editing state for the same business id. Every page built on
    // the old state must go: the schedule page's buttons and its cell menu must reach the new one.
    ac();
    test::yerindeCalistir();
    // Distributing may ask from which day to start and whether to do it again. Both questions get
    // a fixed answer, so the click on "ayi-dagit" further down needs no window.
    ekranHizmetleri().hangiGundenSor = [](QWidget*, const Tarih&) {
      return std::optional<bool>(false);
    };
    ekranHizmetleri().yenidenDagitilsinMi = [](QWidget*, const std::string&, bool,
                                               const std::optional<std::string>&) {
      return std::optional<Yeniden>(Yeniden::bastan);
    };
    ekranHizmetleri().ornekSecici = [this](QWidget*) {
      return std::optional<std::function<Isletme()>>(
          [this] { return ornekIsletme(damgaTarihi(simdiki_), simdiki_); });
    };
    bul<QPushButton>(QStringLiteral("ornekleDeneyin"))->click();
    ekran()->git(Bolum::cizelge);
    // A QPointer becomes null when its object is destroyed. That lets the check below tell a
    // deleted page from one that was merely hidden.
    QPointer<CizelgeSayfasi> eski = bul<CizelgeSayfasi>(QStringLiteral("cizelge-sayfasi"));
    QVERIFY(eski);
    // Used for comparing addresses and never dereferenced, because the old state may be gone once
    // the sample has been kept.
    const IsletmeDurumu* eskiDurum = durum_->acik();

    bul<QPushButton>(QStringLiteral("geciciyiKaydet"))->click();
    QVERIFY(durum_->acik() != eskiDurum);
    QTRY_VERIFY(!eski);  // the page of the old state is gone, not merely hidden
    // Looked up again by the same name: the old pointer is null by now, and this must be the page
    // built on the new state.
    auto* sayfa = bul<CizelgeSayfasi>(QStringLiteral("cizelge-sayfasi"));
    QVERIFY(sayfa);
    QCOMPARE(ekran()->bolum(), Bolum::cizelge);

    // The work may go on after the click returns, so the test waits until the page is no longer
    // busy. The result is then looked for in the state that is open now; a button still tied to
    // the old state would leave this month undistributed.
    bul<QPushButton>(QStringLiteral("ayi-dagit"))->click();
    QTRY_VERIFY(!sayfa->mesgul());
    QVERIFY(ayDagitildi(durum_->acik()->isletme(), sayfa->ay()));
    QVERIFY(durum_->acik()->kaydetVeBekle());

    bool acildi = false;
    // Queued before the click, because the versions window is modal and click() does not return
    // until it closes. The timer fires in the window's own event loop, notes that it opened and
    // rejects it.
    QTimer::singleShot(0, [&acildi] {
      if (auto* p = qobject_cast<Pencere*>(QApplication::activeModalWidget())) {
        acildi = true;
        p->reject();
      }
    });
    bul<QToolButton>(QStringLiteral("cizelge-surumler"))->click();
    QVERIFY(acildi);

    const std::string kisi = durum_->acik()->isletme().personel.front().id;
    // The page's month has the form "2026-03", so adding "-02" names its second day. A non-empty
    // list of actions shows that the menu was filled from the new state.
    HucreMenusu* menu = sayfa->hucreMenusu(kisi, sayfa->ay() + "-02", QPoint(10, 10));
    QVERIFY(menu);
    QVERIFY(!menu->findChildren<QAction*>().isEmpty());
    menu->close();
  }

  void isletmeSil_sorarVeSonrakiniAcar() {
    ac({basitIsletme("Birinci", an(2026, 1, 1)), basitIsletme("İkinci", an(2026, 1, 2))});
    const std::string acikId = durum_->acik()->isletme().id;
    QString baslik, onay, mesaj;
    bool yanit = false;
    // Records what was asked and returns the current answer, so the same hook covers the refusal,
    // the deletion and later the closing of a sample.
    bilesenHizmetleri().onayIste = [&](QWidget*, const QString& b, const QString& o,
                                       const QString& m) {
      baslik = b;
      onay = o;
      mesaj = m;
      return yanit;
    };
    // Starting from another section makes both outcomes visible: a refusal leaves the staff
    // section open, a deletion leads back to the start section.
    bul<QPushButton>(QStringLiteral("menu-personel"))->click();
    ekran()->isletmeSil();
    QCOMPARE(baslik, QStringLiteral("İşletme silinsin mi?"));
    QCOMPARE(onay, QStringLiteral("Sil"));
    QVERIFY(mesaj.startsWith(QLatin1Char('"') +
                             QString::fromStdString(durum_->acik()->isletme().ad) +
                             QStringLiteral("\" işletmesinin bütün bilgileri")));
    QCOMPARE(durum_->isletmeler().size(), std::size_t{2});
    QCOMPARE(ekran()->bolum(), Bolum::personel);

    yanit = true;
    ekran()->isletmeSil();
    // One business is left and it must be the other one, opened without the user choosing it.
    QCOMPARE(durum_->isletmeler().size(), std::size_t{1});
    QVERIFY(durum_->acik());
    QVERIFY(durum_->acik()->isletme().id != acikId);
    QCOMPARE(ekran()->bolum(), Bolum::baslangic);

    // The switcher's menu: one entry per business, then the actions; a temporary one is closed.
    const std::string kalan = durum_->acik()->isletme().ad;
    // Adding a temporary business also opens it: the menu then offers to close it, and
    // isletmeSil() below asks about "Örnek".
    durum_->geciciEkle(basitIsletme("Örnek", simdiki_));
    // Created without a parent, so the unique_ptr is its sole owner. The entries can be read
    // without showing the menu.
    std::unique_ptr<QMenu> menu(ekran()->isletmeMenusuOlustur(nullptr));
    QStringList metinler;
    for (QAction* a : menu->actions()) {
      // Separators are actions too and would otherwise appear as extra entries in the compared
      // list.
      if (!a->isSeparator()) metinler << a->text();
    }
    QCOMPARE(
        metinler,
        (QStringList{QString::fromStdString(kalan), QStringLiteral("Örnek  kaydedilmiyor"),
                     QStringLiteral("Yeni işletme kur"), QStringLiteral("Örnek işletmeyle dene"),
                     QStringLiteral("Adı ve türü"), QStringLiteral("İşletmeyi kapat")}));
    // The same method words its question differently for a temporary business: it speaks of
    // closing, and warns that the data goes because it was never saved.
    ekran()->isletmeSil();
    QCOMPARE(baslik, QStringLiteral("İşletme kapatılsın mı?"));
    QCOMPARE(onay, QStringLiteral("Kapat"));
    QCOMPARE(mesaj,
             QStringLiteral("\"Örnek\" kaydedilmediği için kapatınca bütün bilgileri silinir."));
    QCOMPARE(durum_->isletmeler().size(), std::size_t{1});
  }

  void geriAlYinele_tuslarVeDugmeler() {
    ac({basitIsletme("Birinci", an(2026, 1, 1))});
    // The reference stays usable as long as this business remains open, which holds for the whole
    // test.
    IsletmeDurumu& d = *durum_->acik();
    QVERIFY(!bul<QToolButton>(QStringLiteral("geriAl"))->isEnabled());
    // Two separate changes give two undo steps, from "Üç" to "İki" to "Birinci". The checks below
    // move between the first two names.
    d.degistir([](Isletme& i) { i.ad = "İki"; });
    d.degistir([](Isletme& i) { i.ad = "Üç"; });
    QVERIFY(bul<QToolButton>(QStringLiteral("geriAl"))->isEnabled());
    QVERIFY(!bul<QToolButton>(QStringLiteral("yinele"))->isEnabled());

    // Inside a text field Ctrl+Z is the field's own undo.
    auto* alan = new QLineEdit(ekran()->sayfa());
    // The field must be visible and focused to be the one that handles the keys. After typing "x",
    // Ctrl+Z empties the field while the business keeps the name "Üç".
    alan->show();
    alan->setFocus();
    QTest::keyClicks(alan, QStringLiteral("x"));
    QTest::keyClick(alan, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(d.isletme().ad, std::string("Üç"));
    QCOMPARE(alan->text(), QString());
    // Deleted by hand so that the focus can go back to the main screen and the next Ctrl+Z reaches
    // the business.
    delete alan;

    ekran()->setFocus();
    QTest::keyClick(ekran(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(d.isletme().ad, std::string("İki"));
    QCOMPARE(test::bildirim(ekran()), QStringLiteral("Son değişiklik geri alındı."));
    // Ctrl and Meta are not equal for Y: Meta+Y must do nothing, so the name stays "İki", while
    // Ctrl+Y redoes to "Üç". For Z both keys undo, and Meta+Shift+Z redoes.
    QTest::keyClick(ekran(), Qt::Key_Y, Qt::MetaModifier);
    QCOMPARE(d.isletme().ad, std::string("İki"));
    QTest::keyClick(ekran(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(d.isletme().ad, std::string("Üç"));
    QCOMPARE(test::bildirim(ekran()), QStringLiteral("Geri alınan değişiklik yinelendi."));
    QTest::keyClick(ekran(), Qt::Key_Z, Qt::MetaModifier);
    QCOMPARE(d.isletme().ad, std::string("İki"));
    QTest::keyClick(ekran(), Qt::Key_Z, Qt::MetaModifier | Qt::ShiftModifier);
    QCOMPARE(d.isletme().ad, std::string("Üç"));
    QTest::keyClick(ekran(), Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);  // nothing left to redo
    QCOMPARE(d.isletme().ad, std::string("Üç"));

    // The buttons go through the same history as the keys: undo leads to "İki" and makes redo
    // available, redo leads back to "Üç".
    bul<QToolButton>(QStringLiteral("geriAl"))->click();
    QCOMPARE(d.isletme().ad, std::string("İki"));
    QVERIFY(bul<QToolButton>(QStringLiteral("yinele"))->isEnabled());
    bul<QToolButton>(QStringLiteral("yinele"))->click();
    QCOMPARE(d.isletme().ad, std::string("Üç"));
  }

  void bugunOzeti_satirlar_data() {
    QTest::addColumn<int>("baslangic");
    QTest::addColumn<int>("sure");
    QTest::addColumn<int>("kisi");
    QTest::addColumn<int>("yarin");
    QTest::addColumn<QString>("beklenen");  // rows: "<shift>:<early>:<tomorrow>:<count>"
    // 480 + 480 = 960 minutes, so the shift runs from 08.00 to 16.00 on one day. A single row with
    // today's three people results, and tomorrow's two are not listed.
    QTest::newRow("gündüz") << 480 << 480 << 3 << 2 << "x:0:0:3";
    // A shift starting at minute 0 belongs to the early hours, so it gets two rows: today's with 2
    // people and tomorrow's with 4, both marked early.
    QTest::newRow("sabaha karşı") << 0 << 480 << 2 << 4 << "x:1:0:2 x:1:1:4";
    // 1320 + 480 = 1800 passes the 1440 minutes of a day, yet a shift that begins at 22.00 does
    // not count as early and brings no row for tomorrow.
    QTest::newRow("22-06 erken değil") << 1320 << 480 << 2 << 2 << "x:0:0:2";
    // With nobody today the row for today is left out rather than shown with a count of 0;
    // tomorrow's row stands alone.
    QTest::newRow("bugün yok, yarın var") << 0 << 480 << 0 << 1 << "x:1:1:1";
  }
  void bugunOzeti_satirlar() {
    QFETCH(int, baslangic);
    QFETCH(int, sure);
    QFETCH(int, kisi);
    QFETCH(int, yarin);
    QFETCH(QString, beklenen);
    const Isletme i = bugunIsletmesi(Vardiya{"x", "X", "X", baslangic, sure, 0}, kisi, yarin);
    // The summary is a plain function of business and date, so this test needs neither window nor
    // store.
    const BugunOzeti o = bugunOzeti(i, Tarih{2026, 3, 19});
    QVERIFY(o.dagitildi);
    QStringList satirlar;
    for (const BugunSatiri& s : o.satirlar) {
      // The two flags are written as 0 or 1, giving one short word per row. For example, "x:1:1:4"
      // is an early row of shift x for tomorrow with four people.
      satirlar << QString::fromStdString(s.vardiya->id) + QLatin1Char(':') +
                      QString::number(s.erken) + QLatin1Char(':') + QString::number(s.yarin) +
                      QLatin1Char(':') + QString::number(s.atamalar.size());
      // The assignments were entered in reverse, so rising ids prove the sorting by staff list.
      // The ids are compared as text, which matches the staff order while numbers have one digit:
      // "p10" would sort before "p2".
      for (std::size_t k = 1; k < s.atamalar.size(); ++k)
        QVERIFY(s.atamalar[k - 1]->p < s.atamalar[k]->p);
    }
    QCOMPARE(satirlar.join(QLatin1Char(' ')), beklenen);
  }

  void bugunKarti_onKisiSiniri_data() {
    QTest::addColumn<int>("kisi");
    QTest::addColumn<int>("hap");
    QTest::addColumn<QString>("daha");
    // Eleven people give ten pills, and the rest is summed up in the extra button: 11 - 10 = 1.
    // The next row stands exactly on the limit.
    QTest::newRow("11 kişi") << 11 << 10 << "ve 1 kişi daha";
    QTest::newRow("10 kişi") << 10 << 10 << "";
  }
  void bugunKarti_onKisiSiniri() {
    QFETCH(int, kisi);
    QFETCH(int, hap);
    QFETCH(QString, daha);
    ac({bugunIsletmesi(Vardiya{"x", "Gündüz", "G", 480, 480, 0}, kisi)});
    auto* kart = bul(QStringLiteral("kart-bugun"));
    QVERIFY(kart);
    const auto haplar = kart->findChildren<QPushButton*>(QStringLiteral("bugunKisisi"));
    QCOMPARE(haplar.size(), hap);
    // "Kişi 0" was assigned last by bugunIsletmesi, so finding it first shows that the card
    // follows the staff list.
    QCOMPARE(haplar.first()->text(), QStringLiteral("Kişi 0"));
    auto* dahasi = kart->findChild<QPushButton*>(QStringLiteral("bugunDahasi"));
    // The extra button may be missing; a null pointer is turned into an empty QString here, so
    // both rows can share one comparison.
    QCOMPARE(dahasi ? dahasi->text() : QString(), daha);
    QCOMPARE(kart->findChild<QLabel*>(QStringLiteral("bugunTarihi"))->text(),
             QStringLiteral("19 Mart Perşembe"));

    // A pill opens the replacement window for that assignment.
    std::optional<Atama> acilan;
    ekranHizmetleri().yerineKimPenceresiAc = [&](QWidget*, IsletmeDurumu&, const Atama& a) {
      acilan = a;
    };
    // The third pill must carry the third person's assignment, p2, on today's date. This ties the
    // order on the card to the data handed to the replacement window.
    haplar.at(2)->click();
    QVERIFY(acilan);
    QCOMPARE(acilan->p, std::string("p2"));
    QCOMPARE(acilan->g, std::string("2026-03-19"));
  }

  void ozet_ayVeDurum() {
    // A business without schedules on 20 March is led to the following month, "2026-04". The state
    // is built by hand on an in-memory store, so no window is involved.
    QCOMPARE(
        ozetAyi(IsletmeDurumu(std::make_shared<Isletme>(), std::make_shared<BellekDeposu>(), true),
                Tarih{2026, 3, 20}),
        std::string("2026-04"));
    ac({basitIsletme("Birinci", an(2026, 1, 1))});
    QCOMPARE(bul<QLabel>(QStringLiteral("cizelgeDurumu"))->text(),
             QStringLiteral("Henüz dağıtılmadı. Bilgiler hazırsa ayı tek düğmeyle dağıtın."));
    // The button on the summary leads to the schedule section; the test then returns to the start
    // to read the staff line.
    bul<QPushButton>(QStringLiteral("ayiDagit"))->click();
    QCOMPARE(ekran()->bolum(), Bolum::cizelge);
    ekran()->git(Bolum::baslangic);
    QCOMPARE(bul<QLabel>(QStringLiteral("personelDurumu"))->text(),
             QStringLiteral("0 kişi gece çalışamaz · 0 süren ya da yaklaşan izin"));
  }

  void isletmeBilgileri_degisiklikVeAyniAd() {
    ac({basitIsletme("Birinci", an(2026, 1, 1))});
    IsletmeDurumu& d = *durum_->acik();
    // Answering with the name and type the business already has must count as no change: no undo
    // step and no notice.
    ekranHizmetleri().isletmeBilgileriSor = [](QWidget*, const Isletme& i) {
      return std::optional<std::pair<std::string, IsletmeTuru>>({i.ad, i.tur});
    };
    bul<QToolButton>(QStringLiteral("adiDuzenle"))->click();
    QVERIFY(!d.geriAlinabilir());
    QCOMPARE(test::bildirim(ekran()), QString());

    ekranHizmetleri().isletmeBilgileriSor = [](QWidget*, const Isletme&) {
      return std::optional<std::pair<std::string, IsletmeTuru>>({"Yeni Ad", IsletmeTuru::saglik});
    };
    bul<QToolButton>(QStringLiteral("adiDuzenle"))->click();
    QCOMPARE(d.isletme().ad, std::string("Yeni Ad"));
    QCOMPARE(d.isletme().tur, IsletmeTuru::saglik);
    // Name and type change together but form one undo step, so a single undo would take back both.
    QCOMPARE(d.geriAlmaSayisi(), std::size_t{1});
    QCOMPARE(test::bildirim(ekran()), QStringLiteral("İşletme bilgileri güncellendi."));
    QTRY_COMPARE(bul<QLabel>(QStringLiteral("ozetBasligi"))->text(), QStringLiteral("Yeni Ad"));
  }

  void isletmeBilgileriPenceresi_enterVeBosAd() {
    ac({basitIsletme("Birinci", an(2026, 1, 1))});
    // Queued before the call below, which blocks until the window is closed. The lambda therefore
    // runs inside the window and plays the user.
    QTimer::singleShot(0, [] {
      auto* p = qobject_cast<Pencere*>(QApplication::activeModalWidget());
      QVERIFY(p);
      auto* ad = p->findChild<QLineEdit*>(QStringLiteral("isletmeAdiAlani"));
      auto* kaydet = p->findChild<QPushButton*>(QStringLiteral("kaydet"));
      QCOMPARE(ad->text(), QStringLiteral("Birinci"));
      // A name made of spaces counts as empty: saving is disabled, and Enter must not get round
      // the disabled button, so the window stays open.
      ad->setText(QStringLiteral("   "));
      QVERIFY(!kaydet->isEnabled());
      QTest::keyClick(ad, Qt::Key_Return);  // nothing to save yet
      QVERIFY(p->isVisible());
      // The spaces at both ends are cut off, so the call returns "Yeni". The type was not touched
      // in the window and comes back as diger.
      ad->setText(QStringLiteral("  Yeni  "));
      QTest::keyClick(ad, Qt::Key_Return);
    });
    // Calls the real question rather than a hook, as its window is what is tested here.
    const auto sonuc = varsayilanIsletmeBilgileriSor(ekran(), durum_->acik()->isletme());
    QVERIFY(sonuc);
    QCOMPARE(sonuc->first, std::string("Yeni"));
    QCOMPARE(sonuc->second, IsletmeTuru::diger);
  }

  void isletmeTuruUyarisi_kosullar() {
    Isletme i = basitIsletme("A", an(2026, 1, 1));
    // The function takes the type to be chosen first and the business with its present type
    // second. From a shop, choosing security brings the 12-hour text, choosing production brings
    // none.
    i.tur = IsletmeTuru::magaza;
    QVERIFY(isletmeTuruUyarisi(IsletmeTuru::guvenlik, i)
                .startsWith(QStringLiteral("Bu türde kanun 12 saatlik")));
    QVERIFY(isletmeTuruUyarisi(IsletmeTuru::uretim, i).isEmpty());
    i.tur = IsletmeTuru::saglik;
    QVERIFY(isletmeTuruUyarisi(IsletmeTuru::turizm, i).isEmpty());
    QVERIFY(isletmeTuruUyarisi(IsletmeTuru::uretim, i).isEmpty());  // no long night shift
    // Starts at 1200, which is 20.00, and lasts 720 minutes with a 60-minute break: 11 hours of
    // work, above the 7.5 named in the warning.
    i.vardiyalar.push_back(Vardiya{"g", "Gece", "G", 1200, 720, 60});
    QVERIFY(isletmeTuruUyarisi(IsletmeTuru::uretim, i)
                .startsWith(QStringLiteral("Bu türde gece çalışması en çok 7,5")));
    // 720 - 300 = 420 minutes. The limit is compared with the time worked without the break, not
    // with the length of the shift.
    i.vardiyalar.back().mola = 300;  // 7 hours of work: within the limit
    QVERIFY(isletmeTuruUyarisi(IsletmeTuru::uretim, i).isEmpty());
  }

  void kayitHatasi_durumSatirindaGorunur() {
    const Isletme ilk = basitIsletme("Birinci", an(2026, 1, 1));
    ac({ilk});
    QVERIFY(bul(QStringLiteral("kendiligindenKaydedilir")));
    // A folder where the save puts its temporary file makes every save fail.
    const fs::path engel = kok() / "isletmeler" / (ilk.id + ".json.yeni");
    // The inner folder keeps the obstacle non-empty, so it cannot be removed like a file or an
    // empty folder.
    fs::create_directories(engel / "ic");
    durum_->acik()->degistir([](Isletme& i) { i.ad = "Değişti"; });
    // Waiting for the save makes its failure certain at this point; the status line may follow a
    // little later, hence the QTRY below.
    QVERIFY(!durum_->acik()->kaydetVeBekle());
    QTRY_VERIFY(bul(QStringLiteral("kayitHatasi")));
    QCOMPARE(bul<QLabel>(QStringLiteral("kayitHatasi"))->text(), QStringLiteral("Kaydedilemedi"));
    QVERIFY(!bul(QStringLiteral("kendiligindenKaydedilir")));
    // Once the obstacle is gone a new save succeeds, and this success is what clears the error
    // from the status line.
    fs::remove_all(engel);
    QVERIFY(durum_->acik()->kaydetVeBekle());
    QTRY_VERIFY(!bul(QStringLiteral("kayitHatasi")));
  }

  // The open business cannot be saved: switching asks first with the reason; going on keeps the
  // changes, the selector marks the business and the status line keeps "Kaydedilemedi" until a
  // save succeeds.
  void kaydedilemeyenIsletmeGecisteKorunur() {
    const Isletme a = basitIsletme("Birinci", an(2026, 1, 1)),
                  b = basitIsletme("İkinci", an(2026, 1, 2));
    ac({a, b});
    // Which of the two businesses is opened first is not assumed: the other id is worked out from
    // the open one.
    const std::string acikId = durum_->acik()->isletme().id;
    const std::string digerId = acikId == a.id ? b.id : a.id;
    // The full disk is simulated for this one file name, so the other business can still be saved.
    test::DoluDisk disk(acikId + ".json");
    durum_->acik()->degistir([](Isletme& i) { i.ad = "Kaydedilemeyen"; });
    QString soru;
    bool cevap = false;
    bilesenHizmetleri().onayIste = [&](QWidget*, const QString& baslik, const QString& dugmesi,
                                       const QString& mesaj) {
      soru = baslik + QLatin1Char('|') + dugmesi + QLatin1Char('|') + mesaj;
      return cevap;
    };
    // One attempt to switch. The menu is built anew each time so that its entries match the
    // present state, and pending events are handled before it is deleted because the switch may
    // finish after trigger() returns.
    auto gec = [&] {
      QMenu* menu = ekran()->isletmeMenusuOlustur(ekran());
      auto* eylem =
          menu->findChild<QAction*>(QStringLiteral("isletme-") + QString::fromStdString(digerId));
      QVERIFY(eylem);
      eylem->trigger();
      test::olaylariBitir();
      delete menu;
    };
    gec();
    QVERIFY(soru.startsWith(QStringLiteral("\"Kaydedilemeyen\" kaydedilemedi|Devam et|")));
    QVERIFY(soru.contains(QStringLiteral("diskte yer kalmadı")));
    QCOMPARE(durum_->acik()->isletme().id, acikId);  // refused: nothing changed

    cevap = true;
    gec();
    QTRY_COMPARE(durum_->acik()->isletme().id, digerId);
    // The switch has happened, but the unsaved name must still be found in memory under the old
    // id.
    QCOMPARE(durum_->bul(acikId)->ad, std::string("Kaydedilemeyen"));
    QTRY_VERIFY(bul(QStringLiteral("kayitHatasi")));
    // The error concerns a business that is no longer the open one, so the tooltip has to name it.
    QVERIFY(bul<QLabel>(QStringLiteral("kayitHatasi"))
                ->toolTip()
                .contains(QStringLiteral("Kaydedilemeyen: ")));
    QVERIFY(!bul(QStringLiteral("kendiligindenKaydedilir")));
    {
      std::unique_ptr<QMenu> menu(ekran()->isletmeMenusuOlustur(ekran()));
      auto* eylem =
          menu->findChild<QAction*>(QStringLiteral("isletme-") + QString::fromStdString(acikId));
      QVERIFY(eylem->text().endsWith(QStringLiteral("  kaydedilemedi")));
    }
    disk.kaldir();
    // Saves the businesses that are not open too. Saving just the open one would leave the other's
    // error in place.
    QVERIFY(durum_->hepsiniKaydet());
    QTRY_VERIFY(!bul(QStringLiteral("kayitHatasi")));
    QVERIFY(bul(QStringLiteral("kendiligindenKaydedilir")));
  }

  // Closing with unsaved work asks: try again, save a copy, close anyway, or stay.
  void kaydedilemeyenleKapanirkenSorar() {
    const Isletme a = basitIsletme("Birinci", an(2026, 1, 1));
    ac({a});
    test::DoluDisk disk(a.id + ".json");
    durum_->acik()->degistir([](Isletme& i) { i.ad = "Kapanışta"; });
    QStringList secimler;
    // The first close() uses up the first answer and stays open. The second asks three times: the
    // retry fails, the first copy is cancelled at the file question, and the second copy is
    // written, which lets the window close.
    QList<KapanisSecimi> cevaplar{KapanisSecimi::vazgec, KapanisSecimi::yenidenDene,
                                  KapanisSecimi::kopyaKaydet, KapanisSecimi::kopyaKaydet};
    QString sonMesaj;
    ekranHizmetleri().kaydedilemeyenKapanisSor = [&](QWidget*, const QString& mesaj) {
      sonMesaj = mesaj;
      return cevaplar.takeFirst();
    };
    QTemporaryDir disari;
    int yerSoruldu = 0;
    bilesenHizmetleri().kayitYeri = [&](const QString& ad, const QString&,
                                        const QString&) -> std::optional<QString> {
      ++yerSoruldu;
      // Cancelling the place for the copy must not count as saved: the closing question has to
      // come again, or the changes would be lost.
      if (yerSoruldu == 1) return std::nullopt;  // the first copy is cancelled: asked again
      return disari.path() + QLatin1Char('/') + ad;
    };
    QVERIFY(!pencere_->close());  // "vazgeç": stays open
    QVERIFY(pencere_->isVisible());
    QVERIFY(sonMesaj.contains(QStringLiteral("\"Kapanışta\": ")));
    QVERIFY(sonMesaj.contains(QStringLiteral("diskte yer kalmadı")));
    QVERIFY(pencere_->close());  // again, a cancelled copy, then a written copy
    // All four answers were used and the place was asked for twice, so no question was left out. A
    // further question would have found the list empty.
    QVERIFY(cevaplar.isEmpty());
    QCOMPARE(yerSoruldu, 2);
    // The suggested file name is made from the business name. Reading the copy back shows that it
    // holds the unsaved change.
    QFile kopya(disari.path() + QStringLiteral("/Kapanışta.pilta"));
    QVERIFY(kopya.open(QIODevice::ReadOnly));
    QCOMPARE(isletmeDosyasiOku(kopya.readAll().toStdString()).ad, std::string("Kapanışta"));
  }

  void kayitliIsletmeKapanirkenSormaz() {
    ac({basitIsletme("Birinci", an(2026, 1, 1))});
    // The change has not been saved explicitly when the window closes. Closing must save it first
    // and ask only when that fails.
    durum_->acik()->degistir([](Isletme& i) { i.ad = "Bekleyen"; });
    int soruldu = 0;
    ekranHizmetleri().kaydedilemeyenKapanisSor = [&](QWidget*, const QString&) {
      ++soruldu;
      return KapanisSecimi::vazgec;
    };
    QVERIFY(pencere_->close());
    QCOMPARE(soruldu, 0);
    // A new store object reads the folder again, so the name can come only from the disk and not
    // from memory.
    QCOMPARE(DosyaDeposu(kok()).isletmeler().front().ad, std::string("Bekleyen"));
  }

  // Unreadable business files are named once at start-up with their reasons.
  void okunamayanDosyalarBaslangictaBildirilir() {
    const Isletme a = basitIsletme("Birinci", an(2026, 1, 1));
    // The steps of ac() are written out here because the damaged files must lie in the folder
    // before the state loads.
    klasor_ = std::make_unique<QTemporaryDir>();
    {
      DosyaDeposu depo(kok());
      depo.kaydet(a);
    }
    // JSON cut off after the first key, as an interrupted write would leave it.
    test::dosyaYaz(kok() / "isletmeler" / "bozuk.json", "{\"id\":");
    test::dosyaYaz(kok() / "isletmeler" / "bos.json", "");
    auto depo = std::make_shared<DosyaDeposu>(kok());
    ayarlar_ = std::make_shared<BellekAyarlari>();
    durum_ = std::make_unique<UygulamaDurumu>(depo, ayarlar_);
    durum_->saat = [this] { return simdiki_; };
    durum_->yukle();
    pencere_ = std::make_unique<PiltaUygulamasi>(*durum_);
    pencere_->resize(1360, 860);
    pencere_->show();
    QVERIFY(QTest::qWaitForWindowExposed(pencere_.get()));
    QVERIFY(test::gorunur(ekran(), QStringLiteral("okunamayanSeridi")));
    const QString metin = bul<QLabel>(QStringLiteral("okunamayanMetni"))->text();
    QVERIFY(metin.contains(QStringLiteral("bozuk.json: dosya bozuk ya da yarım kalmış")));
    QVERIFY(metin.contains(QStringLiteral("bos.json: dosya boş")));
    // One unreadable file does not stop the others: the good business is loaded and opened.
    QCOMPARE(durum_->acik()->isletme().id, a.id);
    test::goruntuAl(ekran(), QStringLiteral("okunamayan-serit"));
    // Dismissing hides the strip and nothing more; the damaged file must stay on the disk.
    bul<QPushButton>(QStringLiteral("okunamayanTamam"))->click();
    QVERIFY(!test::gorunur(ekran(), QStringLiteral("okunamayanSeridi")));
    QVERIFY(fs::exists(kok() / "isletmeler" / "bozuk.json"));
  }

  // Start-up faults that stay true (the data folder takes no files, the backups cannot be read)
  // are shown from the start and kept: nothing to dismiss.
  void baslangicUyarilariKalir() {
    const Isletme a = basitIsletme("Birinci", an(2026, 1, 1));
    klasor_ = std::make_unique<QTemporaryDir>();
    DosyaDeposu(kok()).kaydet(a);
    // A plain file takes the name of the backup folder, so the folder cannot be listed.
    test::dosyaYaz(kok() / "yedekler", "engel");
    // Read-only; root ignores the bits, so a folder also stands where the probe file would go.
    fs::create_directories(kok() / ".yazma-denemesi");
    // The owner keeps reading and entering, so the business still loads, but new files cannot be
    // created in the folder.
    fs::permissions(kok(), fs::perms::owner_read | fs::perms::owner_exec);
    ayarlar_ = std::make_shared<BellekAyarlari>();
    durum_ = std::make_unique<UygulamaDurumu>(std::make_shared<DosyaDeposu>(kok()), ayarlar_);
    durum_->saat = [this] { return simdiki_; };
    durum_->yukle();
    // Write access returns after loading, so the faults shown below are those noted at start-up.
    // It also lets the temporary folder be removed later.
    fs::permissions(kok(), fs::perms::owner_all);
    pencere_ = std::make_unique<PiltaUygulamasi>(*durum_);
    pencere_->resize(1360, 860);
    pencere_->show();
    QVERIFY(QTest::qWaitForWindowExposed(pencere_.get()));
    QVERIFY(test::gorunur(ekran(), QStringLiteral("baslangicSeridi")));
    const QString metin = bul<QLabel>(QStringLiteral("baslangicMetni"))->text();
    QVERIFY2(metin.startsWith(QStringLiteral("Veri klasörüne yazılamıyor: ") +
                              QString::fromStdString(kok().string())),
             qPrintable(metin));
    QVERIFY(metin.contains(QStringLiteral("Değişiklikler kaydedilemez.")));
#ifndef Q_OS_WIN
    // (Windows reports a folder under a file as not found, which reads as "no backups yet".)
    QVERIFY(metin.contains(QStringLiteral("\nYedekler okunamadı: Yedek klasörü okunamadı: ")));
#endif
    // The strip for unreadable files has a button to dismiss it; this one must have none.
    QVERIFY(!ekran()->findChild<QWidget*>(QStringLiteral("baslangicTamam")));
    test::goruntuAl(ekran(), QStringLiteral("baslangic-serit"));
    // A change repaints the screen, and the warning has to survive that.
    durum_->acik()->degistir([](Isletme& i) { i.ad = "Değişen"; });
    QVERIFY(test::gorunur(ekran(), QStringLiteral("baslangicSeridi")));
  }

  void gorunum_ayarVeDarMod() {
    ac({basitIsletme("Birinci", an(2026, 1, 1))});
    // One click has three effects that are checked separately: the mode, the palette in force and
    // the stored setting.
    bul<QToolButton>(QStringLiteral("gorunum-koyu"))->click();
    QCOMPARE(temaModu(), TemaModu::koyu);
    QVERIFY(palet().koyu);
    QCOMPARE(ayarlar_->oku("tema"), std::optional<std::string>("koyu"));
    QTRY_VERIFY(bul<QToolButton>(QStringLiteral("gorunum-koyu"))->isChecked());
    bul<QToolButton>(QStringLiteral("gorunum-sistem"))->click();
    QCOMPARE(ayarlar_->oku("tema"), std::optional<std::string>("sistem"));
    bul<QToolButton>(QStringLiteral("gorunum-acik"))->click();
    QCOMPARE(ayarlar_->oku("tema"), std::optional<std::string>("acik"));
    QVERIFY(!palet().koyu);

    // Narrow window: icon-only buttons with their labels as tooltips, no "saved by itself" line.
    QVERIFY(!bul<QToolButton>(QStringLiteral("yardim"))->text().isEmpty());
    pencere_->resize(1100, 800);
    // The button is looked up afresh on each try and checked for null first, because the narrow
    // layout may replace it while the test waits.
    QTRY_VERIFY(bul<QToolButton>(QStringLiteral("yardim")) &&
                bul<QToolButton>(QStringLiteral("yardim"))->text().isEmpty());
    QCOMPARE(bul<QToolButton>(QStringLiteral("yardim"))->toolTip(), QStringLiteral("Yardım"));
    QCOMPARE(bul<QToolButton>(QStringLiteral("gorunum-koyu"))->toolTip(),
             QStringLiteral("Görünüm: koyu"));
    QVERIFY(!bul(QStringLiteral("kendiligindenKaydedilir")));
  }

  void yedekHatirlatmasi_sonra() {
    Isletme i = basitIsletme("Eski", an(2026, 1, 1));
    // The schedule of an earlier month, with one assignment, is given to both businesses. They
    // therefore differ in their creation date: "Eski" is 77 days old on 19 March.
    Cizelge c;
    c.ay = "2026-02";
    c.atamalar.push_back(Atama{"2026-02-02", "kapi", "s", "p0", false});
    i.cizelgeler.ata("2026-02", c);
    Isletme yeni = basitIsletme("Yeni", an(2026, 3, 1));  // 18 days old: no reminder
    yeni.cizelgeler.ata("2026-02", c);
    ac({i, yeni});
    // Selected explicitly, as it is not certain which of the two was opened first.
    durum_->sec(i.id);
    QVERIFY(bul(QStringLiteral("yedekHatirlatmasi")));
    bul<QPushButton>(QStringLiteral("hatirlatmaSonra"))->click();
    QVERIFY(!bul(QStringLiteral("yedekHatirlatmasi"))->isVisible());
    // The delay is stored under a key made from the business id, so it applies to this business
    // alone.
    QVERIFY(ayarlar_->oku(yedekErteleAnahtari(i.id)));
    durum_->sec(yeni.id);
    // No reminder may mean that the widget does not exist or that it is hidden; both are accepted.
    QVERIFY(!bul(QStringLiteral("yedekHatirlatmasi")) ||
            !bul(QStringLiteral("yedekHatirlatmasi"))->isVisible());
    // Coming back to the first business rebuilds its page, and the stored delay must keep the
    // reminder away.
    durum_->sec(i.id);
    QTRY_VERIFY(!bul(QStringLiteral("yedekHatirlatmasi")) ||
                !bul(QStringLiteral("yedekHatirlatmasi"))->isVisible());
  }

  // The distributed sample business of March 2026, opened on the main screen.
  void ornekleAc() {
    // Created on 1 January, although the sample's dates are laid around the test's today.
    Isletme ornek = ornekIsletme(damgaTarihi(simdiki_), an(2026, 1, 1));
    DagitimSecenekleri s;
    s.deneme = 2;
    DagitimSonucu sonuc = ayiDagit(ornek, "2026-03", s);
    // The schedule and the pattern order come from the same run and are stored together, before
    // ac() writes the business to disk.
    ornek.cizelgeler.ata("2026-03", sonuc.cizelge);
    ornek.desenSirasi = sonuc.desenSirasi;
    ac({ornek});
  }

  // Clicks `dugme`, waits for the modal window it opens, returns what `incele` says of it and
  // closes it.
  QStringList pencereyiIncele(QAbstractButton* dugme,
                              const std::function<QStringList(QWidget*)>& incele) {
    QStringList sonuc;
    bool goruldu = false;
    QTimer zaman;
    // Polls every 20 ms instead of firing once, because the window may open later than the first
    // turn of the event loop.
    zaman.setInterval(20);
    // The lambda refers to local variables. That holds because the timer is local too, so the
    // connection ends with this function.
    connect(&zaman, &QTimer::timeout, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || goruldu) return;
      // Stopped before the pending events are handled below; otherwise another tick could arrive
      // and inspect the window twice.
      zaman.stop();
      goruldu = true;
      test::olaylariBitir();
      sonuc = incele(w);
      // Closing the window ends its event loop, and with it a click() that is still waiting below.
      w->close();
    });
    zaman.start();
    dugme->click();
    // Covers windows that open after click() has returned. If none appears within three seconds,
    // that goes into the result as a text, so the caller can go on and report everything together.
    if (!QTest::qWaitFor([&] { return goruldu; }, 3000))
      sonuc << QStringLiteral("pencere açılmadı: ") + dugme->text() + dugme->toolTip();
    test::olaylariBitir();
    return sonuc;
  }

  // Compares the whole text and skips hidden buttons, since pages that are not shown may hold
  // buttons with the same text. Gives null when nothing fits.
  QAbstractButton* yaziliDugme(const QString& metin) const {
    for (auto* b : ekran()->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->text() == metin) return b;
    return nullptr;
  }

  void erisilebilirAdlar_herSayfaVePencere() {
    // Pages need a distributed month to show all their controls, so the test works on the sample
    // rather than on a small business.
    ornekleAc();
    QStringList adsizlar;
    for (Bolum b : tumBolumler) {
      ekran()->git(b);
      test::olaylariBitir();
      for (const QString& a : test::adsizKontroller(pencere_.get()))
        adsizlar << bolumAdi(b) + QStringLiteral(": ") + a;
    }
    // The windows a page or the status line opens.
    struct Acilis {
      Bolum bolum;
      QString dugme;  // object name or, failing that, the button's text
    };
    const Acilis acilislar[] = {
        {Bolum::baslangic, QStringLiteral("adiDuzenle")},
        {Bolum::baslangic, QStringLiteral("yardim")},
        {Bolum::baslangic, QStringLiteral("yedekler")},
        {Bolum::cizelge, QStringLiteral("cizelge-surumler")},
        {Bolum::personel, QStringLiteral("Kişi ekle")},
        {Bolum::izinler, QStringLiteral("İzin ekle")},
    };
    for (const Acilis& a : acilislar) {
      ekran()->git(a.bolum);
      test::olaylariBitir();
      // Object names are tried first. For "Kişi ekle" and "İzin ekle" this finds nothing, and the
      // visible button with that text is taken.
      auto* d = bul<QAbstractButton>(a.dugme);
      if (!d || !d->isVisible()) d = yaziliDugme(a.dugme);
      // A missing button is added to the list instead of ending the test, so that one run names
      // all the problems.
      if (!d) {
        adsizlar << QStringLiteral("düğme yok: ") + a.dugme;
        continue;
      }
      for (const QString& x : pencereyiIncele(d, test::adsizKontroller))
        adsizlar << a.dugme + QStringLiteral(" penceresi: ") + x;
    }
    QVERIFY2(adsizlar.isEmpty(), qPrintable(adsizlar.join(QLatin1Char('\n'))));
  }

  void izgaraKlavyeyle() {
    ornekleAc();
    ekran()->git(Bolum::cizelge);
    test::olaylariBitir();
    auto* sayfa = ekran()->findChild<CizelgeSayfasi*>();
    QVERIFY(sayfa);
    CizelgeIzgarasi* izgara = sayfa->izgara();
    QWidget* govde = izgara->govde();
    IsletmeDurumu& d = *durum_->acik();

    // Tab from the person search reaches the grid.
    auto* arama = sayfa->findChild<QWidget*>(QStringLiteral("cizelge-kisi-ara"));
    QVERIFY(arama);
    arama->setFocus(Qt::TabFocusReason);
    // Bounded to eight steps, so a focus chain that never reaches the grid fails at the comparison
    // below instead of looping for ever.
    for (int i = 0; i < 8 && QApplication::focusWidget() != govde; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), govde);
    // It starts on today (19 March) in the first row.
    QCOMPARE(izgara->odakSatiri(), 0);
    // Days count from 0, so 19 March is 18 and 31 March is 30.
    QCOMPARE(izgara->odakGunu(), 18);

    struct Tus {
      Qt::Key tus;
      Qt::KeyboardModifiers degistirici;
      int satir, gun;
    };
    const int sonSatir = izgara->satirSayisi() - 1;
    // Each entry starts where the previous one ended. At the edges the focus stays: Left on day 0
    // remains 0 and Right on day 30 remains 30, without wrapping to another row. End keeps the
    // row, Ctrl+End also goes to the last one.
    const Tus tuslar[] = {
        {Qt::Key_Home, Qt::NoModifier, 0, 0},      {Qt::Key_Left, Qt::NoModifier, 0, 0},
        {Qt::Key_Up, Qt::NoModifier, 0, 0},        {Qt::Key_Right, Qt::NoModifier, 0, 1},
        {Qt::Key_Down, Qt::NoModifier, 1, 1},      {Qt::Key_End, Qt::NoModifier, 1, 30},
        {Qt::Key_Right, Qt::NoModifier, 1, 30},    {Qt::Key_End, Qt::ControlModifier, sonSatir, 30},
        {Qt::Key_Home, Qt::ControlModifier, 0, 0},
    };
    for (const Tus& t : tuslar) {
      QTest::keyClick(govde, t.tus, t.degistirici);
      QCOMPARE(izgara->odakSatiri(), t.satir);
      QCOMPARE(izgara->odakGunu(), t.gun);
    }
    QTest::keyClick(govde, Qt::Key_PageDown);
    // One page must move further than a single arrow step; how far depends on the height of the
    // grid. One page up leads back to the first row, still on day 0.
    QVERIFY(izgara->odakSatiri() > 1);
    QTest::keyClick(govde, Qt::Key_PageUp);
    QCOMPARE(izgara->odakSatiri(), 0);

    // The second person's first day with a shift, reached with the arrows.
    const Isletme& is = d.isletme();
    const auto hesap = sayfa->hesap();  // the page moves on to a new one with every change
    const auto& h = *hesap;
    // Rows are not people: the grid's second row holds an index into the list of people, because
    // the grid has an order of its own.
    const int kisiSirasi = izgara->veri().satirlar[1];
    const std::string kisi = h.kisiler[static_cast<std::size_t>(kisiSirasi)].id;
    const auto vardiyali = [&](int g) {
      const auto a = test::hucre(is, kisi, h.gunler[static_cast<std::size_t>(g)].yazi);
      // An entry for a day is not enough, as a free day is stored as an entry too. The shift id
      // must be one the business knows.
      return !a.empty() && is.vardiya(a.front().v) != nullptr;
    };
    int gun = 0;
    while (gun < h.gunSayisi() && !vardiyali(gun)) ++gun;
    // Checked before the index is used below, in case this person has no shift in the whole month.
    QVERIFY(gun < h.gunSayisi());
    const std::string gunYazisi = h.gunler[static_cast<std::size_t>(gun)].yazi;
    // The day's content before the change, kept to compare with the result of the undo.
    const auto once = test::hucre(is, kisi, gunYazisi);
    QTest::keyClick(govde, Qt::Key_Down);
    // The focus stands on row 0, day 0 after the keys above, so one step down and `gun` steps
    // right end on the wanted cell.
    for (int i = 0; i < gun; ++i) QTest::keyClick(govde, Qt::Key_Right);
    QCOMPARE(izgara->odakSatiri(), 1);
    QCOMPARE(izgara->odakGunu(), gun);
    test::goruntuAl(pencere_.get(), QStringLiteral("izgara-klavye-odagi"));
    QCOMPARE(QApplication::focusWidget(), govde);

    // A screen reader reads a table of people by days; the cell says who, when and what.
    QAccessibleInterface* tablo = QAccessible::queryAccessibleInterface(govde);
    QVERIFY(tablo);
    QCOMPARE(tablo->role(), QAccessible::Table);
    QVERIFY(tablo->tableInterface());
    QCOMPARE(tablo->tableInterface()->rowCount(), izgara->satirSayisi());
    QCOMPARE(tablo->tableInterface()->columnCount(), 31);
    QAccessibleInterface* hucreErisimi = tablo->tableInterface()->cellAt(1, gun);
    QVERIFY(hucreErisimi);
    // The pointers are compared, so the table must hand out the same object for a cell each time
    // it is asked.
    QCOMPARE(tablo->focusChild(), hucreErisimi);
    const QString okunan = hucreErisimi->text(QAccessible::Name);
    const QString kisiAdi = q(is.kisi(kisi)->ad);
    const QString vardiyaAdi = q(is.vardiya(once.front().v)->ad);
    QVERIFY2(okunan.startsWith(kisiAdi + QStringLiteral(", ") + QString::number(gun + 1) +
                               QStringLiteral(" Mart")) &&
                 okunan.contains(vardiyaAdi),
             qPrintable(okunan));
    // Children are counted row by row with 31 cells each and no header cells. For example, day
    // index 2 in row 1 is child 33.
    QCOMPARE(tablo->indexOfChild(hucreErisimi), 1 * 31 + gun);

    // Enter opens the cell menu of that cell, under it; Escape closes it and the grid keeps the
    // keyboard.
    QTest::keyClick(govde, Qt::Key_Return);
    auto* menu = sayfa->findChild<HucreMenusu*>(QStringLiteral("hucre-menusu"));
    QVERIFY(menu && menu->isVisible());
    bool adVar = false;
    for (auto* l : menu->findChildren<QLabel*>()) adVar = adVar || l->text() == kisiAdi;
    QVERIFY(adVar);
    // Beside the cell (below it when the screen leaves room).
    const QRect alan = izgara->hucreAlani(1, gun);
    // Right of its left edge, or ending there when the screen has no room on the right.
    const int hucreX = govde->mapToGlobal(alan.topLeft()).x();
    // Allows 8 pixels for frame and shadow. QRect::right() is the last pixel inside, so 1 is added
    // to get the outer edge.
    QVERIFY(qAbs(menu->geometry().left() - hucreX) <= 8 ||
            qAbs(menu->geometry().right() + 1 - hucreX) <= 8);
    // Sent to whatever has the focus, which is the menu now; afterwards the focus must be back on
    // the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), govde);
    // Shift+F10 opens it too.
    QTest::keyClick(govde, Qt::Key_F10, Qt::ShiftModifier);
    menu = nullptr;
    // The first menu may still exist although it is hidden, so a search by name could return that
    // one. The visible one is picked.
    for (auto* m : sayfa->findChildren<HucreMenusu*>(QStringLiteral("hucre-menusu")))
      if (m->isVisible()) menu = m;
    QVERIFY(menu);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), govde);

    // Delete leaves the day free; Ctrl+Z brings the shift back.
    QTest::keyClick(govde, Qt::Key_Delete);
    const auto bos = test::hucre(d.isletme(), kisi, gunYazisi);
    // Deleting does not empty the day: it leaves exactly one entry that marks the day as
    // deliberately free.
    QVERIFY(bos.size() == 1 && bos.front().bosGun());
    QVERIFY(test::bildirim(ekran()).contains(QStringLiteral("boş bırakıldı")));
    QCOMPARE(QApplication::focusWidget(), govde);
    QTest::keyClick(govde, Qt::Key_Z, Qt::ControlModifier);
    // Asked from d.isletme() again after the undo, and equal to the entries kept before the
    // change.
    QVERIFY(ayniHal(test::hucre(d.isletme(), kisi, gunYazisi), once));
    // The undo names what it took back, and the redo what it brought back.
    const QString adim = kisiAdi + QStringLiteral(" · ") + QString::number(gun + 1) +
                         QStringLiteral(" Mart: boş bırakıldı (tatil)");
    QCOMPARE(test::bildirim(ekran()), QStringLiteral("Geri alındı: ") + adim);
    QTest::keyClick(govde, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(test::bildirim(ekran()), QStringLiteral("Yinelendi: ") + adim);
    QVERIFY(test::hucre(d.isletme(), kisi, gunYazisi).front().bosGun());
    // Ends with the shift restored; neither undo nor redo may have moved the grid's focus from the
    // cell.
    QTest::keyClick(govde, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(izgara->odakSatiri(), 1);
    QCOMPARE(izgara->odakGunu(), gun);
  }

  // On a 1366×768 laptop (window 1366×699) the notice after an Excel save stands clear of every
  // button and title of the outputs page, though the main screen holds the keyboard.
  void bildirimDenetimleriOrtmez() {
    ornekleAc();
    pencere_->resize(1366, 699);
    ekran()->git(Bolum::ciktilar);
    test::olaylariBitir();
    // The case being tested: the focus is on the main screen and not on the button that was
    // pressed.
    ekran()->setFocus();
    QTemporaryDir klasor;
    bilesenHizmetleri().kayitYeri = [&](const QString&, const QString&,
                                        const QString&) -> std::optional<QString> {
      return klasor.filePath(QStringLiteral("puantaj"));
    };
    auto* excel = bul<QPushButton>(QStringLiteral("cikti-excel"));
    QVERIFY(excel && excel->isVisible());
    excel->click();
    Bildirim* b = gorunenBildirim(ekran());
    QVERIFY(b);
    QVERIFY2(b->mesaj().startsWith(QStringLiteral("Puantaj kaydedildi.")), qPrintable(b->mesaj()));
    const QRect notAlani = b->geometry();
    for (QWidget* c : pencere_->findChildren<QWidget*>()) {
      // The notice and the widgets inside it are left out, as they naturally overlap its own area.
      if (!c->isVisible() || c == b || b->isAncestorOf(c)) continue;
      // Two kinds of widgets must stay readable: buttons, and titles marked by the property
      // "baslik".
      if (!qobject_cast<QAbstractButton*>(c) && !c->property("baslik").toBool()) continue;
      // What shows of it: clipped by the scroll areas and frames around it.
      QRect alan(c->mapTo(pencere_.get(), QPoint(0, 0)), c->size());
      // Each parent cuts the area down to what it can show. A button scrolled out of view ends
      // with an empty rectangle, which intersects nothing.
      for (QWidget* u = c->parentWidget(); u && u != pencere_.get(); u = u->parentWidget())
        alan &= QRect(u->mapTo(pencere_.get(), QPoint(0, 0)), u->size());
      QVERIFY2(
          !alan.intersects(notAlani),
          qPrintable(c->objectName() + QLatin1Char(' ') +
                     (qobject_cast<QAbstractButton*>(c) ? qobject_cast<QAbstractButton*>(c)->text()
                                                        : QString())));
    }
    test::goruntuAl(pencere_.get(), QStringLiteral("ciktilar-excel-sonrasi"));
  }

  void ilkPencereEkranaSigar_data() {
    QTest::addColumn<QRect>("ekran");
    QTest::addColumn<bool>("buyuk");
    // The rectangles are what the desktop leaves free: 768 - 40 = 728. Both that height and the
    // 1280 width below are too small for a window of 1360×860, so it starts maximised.
    QTest::newRow("1366x768, alt çubuklu") << QRect(0, 0, 1366, 728) << true;
    QTest::newRow("1366x768, üst panelli") << QRect(0, 32, 1366, 736) << true;
    QTest::newRow("1280x1024") << QRect(0, 0, 1280, 984) << true;
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1040) << false;
    // The free area starts at x = 1920. A position worked out from 0 would put the window on the
    // wrong screen.
    QTest::newRow("ikinci ekran 2560x1440") << QRect(1920, 0, 2560, 1400) << false;
  }
  void ilkPencereEkranaSigar() {
    QFETCH(QRect, ekran);
    QFETCH(bool, buyuk);
    const PencereYeri y = ilkPencereYeri(ekran);
    QCOMPARE(y.buyuk, buyuk);
    // Checked for the maximised cases too, since their area is the one the window has when it is
    // not maximised.
    QVERIFY2(ekran.contains(y.alan), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                    .arg(y.alan.x())
                                                    .arg(y.alan.y())
                                                    .arg(y.alan.width())
                                                    .arg(y.alan.height())));
    // Room for a title bar above the window.
    QVERIFY(y.alan.top() - ekran.top() >= 24);
    if (!buyuk) QCOMPARE(y.alan.size(), QSize(1360, 860));
  }

  void pencereYeriHatirlanir() {
    ac();
    // Separate settings, so that nothing the open window stores by itself mixes with what is
    // checked here.
    BellekAyarlari ayarlar;
    pencere_->setMinimumSize(0, 0);  // room to move inside the test screen
    pencere_->setGeometry(40, 10, 700, 580);
    test::olaylariBitir();
    pencereYeriniSakla(pencere_.get(), ayarlar);
    QVERIFY(ayarlar.oku("pencere").has_value());
    // Moved to another size first; otherwise restoring could do nothing and the check would still
    // pass.
    pencere_->setGeometry(0, 0, 500, 400);
    pencereyiYerlestir(pencere_.get(), ayarlar);
    QCOMPARE(pencere_->size(), QSize(700, 580));
    // Nothing remembered: the window fits the screen.
    BellekAyarlari bos;
    pencereyiYerlestir(pencere_.get(), bos);
    const QRect ekran = pencere_->screen()->availableGeometry();
    // A maximised window may reach beyond the free area with its frame, so that case is accepted
    // without comparing rectangles.
    QVERIFY(pencere_->isMaximized() || ekran.contains(pencere_->geometry()));
  }

  void ekranGoruntuleri() {
    const QString hedef = qEnvironmentVariable("PILTA_EKRAN_GORUNTUSU");
    // An ordinary run is skipped here, as pictures are written just on request.
    if (hedef.isEmpty()) QSKIP("PILTA_EKRAN_GORUNTUSU is not set");
    Tema::o().gecisSuresiAyarla(0);  // the pictures show the new palette, not the fade
    QDir().mkpath(hedef);
    Isletme ornek = ornekIsletme(damgaTarihi(simdiki_), an(2026, 1, 1));
    DagitimSecenekleri s;
    s.deneme = 2;
    DagitimSonucu sonuc = ayiDagit(ornek, "2026-03", s);
    ornek.cizelgeler.ata("2026-03", sonuc.cizelge);
    ornek.desenSirasi = sonuc.desenSirasi;
    ac({ornek});
    // Every section in both palettes, each after the pages finished their deferred rebuilds.
    for (TemaModu m : {TemaModu::acik, TemaModu::koyu}) {
      temaModuAyarla(m);
      const QString ad = m == TemaModu::acik ? QStringLiteral("acik") : QStringLiteral("koyu");
      for (Bolum b : tumBolumler) {
        ekran()->git(b);
        // Pages may put off rebuilding; grabbing at once could show the previous palette or a
        // half-built page.
        test::olaylariBitir();
        const QString dosya = b == Bolum::baslangic ? QStringLiteral("ana-ekran") : bolumAdi(b);
        QVERIFY(pencere_->grab().save(hedef + QLatin1Char('/') + dosya + QLatin1Char('-') + ad +
                                      QStringLiteral(".png")));
      }
      // Back to the start, so the second palette begins from the same page and the help button is
      // used from there. The loop ends in dark, which the help picture below relies on.
      ekran()->git(Bolum::baslangic);
    }
    // A window over the screen: the help window in the dark palette.
    QTimer::singleShot(0, [hedef] {
      QWidget* w = QApplication::activeModalWidget();
      QVERIFY(w);
      QCoreApplication::processEvents();
      QVERIFY(w->grab().save(hedef + QStringLiteral("/yardim-koyu.png")));
      w->close();
    });
    bul<QToolButton>(QStringLiteral("yardim"))->click();
    temaModuAyarla(TemaModu::acik);
    // Needed before ac() builds the empty store: the old window must be gone before its state is
    // replaced.
    kapat();
    ac();
    for (TemaModu m : {TemaModu::acik, TemaModu::koyu}) {
      temaModuAyarla(m);
      QCoreApplication::processEvents();
      const QString ad = m == TemaModu::acik ? QStringLiteral("acik") : QStringLiteral("koyu");
      QVERIFY(pencere_->grab().save(hedef + QStringLiteral("/karsilama-") + ad +
                                    QStringLiteral(".png")));
    }
    // The theme is one object for the whole process, so the light mode is restored for whatever
    // runs next.
    temaModuAyarla(TemaModu::acik);
  }
};

// Creates the QApplication that the widgets need and runs the private slots. The class is declared
// in a .cpp file, so its generated .moc has to be included after it.
QTEST_MAIN(AnaEkranTesti)
#include "ana_ekran_test.moc"
