// The shared controls: the confirmation question and its ways of being dismissed, the change
// notice's undo, the pickers and the stepper at their edges, the staffing-estimate texts, the
// list preview's cut at 12, the shift chip's border and dot, the file save and the help window.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/dosyalar.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/kisi_tahmini.h"
#include "bilesenler/liste_onizlemesi.h"
#include "bilesenler/metin_menusu.h"
#include "bilesenler/pencere.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/vardiya_kutusu.h"
#include "ekran_destek.h"
#include "ekranlar/ana/yardim_penceresi.h"
#include "kancalar.h"
#include "tema.h"
#include "veri/depo.h"
#include "veri/durum.h"

using namespace pilta;

namespace {

// Runs `eylem` on the modal window that opens next (after the event loop starts it).
void modaldaYap(std::function<void(QWidget*)> eylem) {
  // The zero timer fires once an event loop runs, which here is the one inside the blocking call
  // that opens the window. So modaldaYap has to be called before that call, and `eylem` has to
  // close the window, or the blocking call does not return. A failed QVERIFY in here leaves just
  // the lambda, not the test function.
  QTimer::singleShot(0, [eylem = std::move(eylem)] {
    QWidget* w = QApplication::activeModalWidget();
    QVERIFY(w);
    eylem(w);
  });
}

// The shift starts at minute 480 (08.00), lasts 480 minutes and has a 30-minute break. The name
// "Deneme" is what the undo test expects to get back.
Isletme kucukIsletme() {
  Isletme i;
  i.id = "abc";
  i.ad = "Deneme";
  i.vardiyalar = {Vardiya{"s", "Sabah", "S", 480, 480, 30}};
  return i;
}

// Sets the fields the text tests vary; haftalikYer stays at 42 throughout, so no expected text
// should depend on a different value of it.
KisiTahmini tahmin(int gereken, double kapasite, int mevcut, int enCokYer, int onerilen) {
  KisiTahmini t;
  t.haftalikYer = 42;
  t.gereken = gereken;
  t.kapasite = kapasite;
  t.mevcut = mevcut;
  t.enCokYer = enCokYer;
  t.onerilen = onerilen;
  return t;
}

}  // namespace

// The tests share one shown window, pencere_, as the parent of modal windows and notices. It lives
// from initTestCase to the end of the run, so notices from an earlier test may still be its
// children; tests therefore look for the visible notice. Blocking windows are driven by queueing
// an action with modaldaYap and then making the call that opens them. Controls that need no parent
// are built on the stack and operated through their buttons, keys or methods.
class BilesenlerTesti : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> pencere_;

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

 private slots:
  // Qt Test runs this after a test that failed as well, and destroying the backup is what puts the
  // services back. init then takes a new backup for the next test or data row.
  void cleanup() { kancalar_.reset(); }
  void init() { kancalar_.emplace(); }
  // Runs once, before the first init. The theme is set up before a widget exists, and waiting
  // until the window is exposed means later tests can rely on its geometry and on focus inside it.
  void initTestCase() {
    temayiKur(*qApp);
    pencere_ = std::make_unique<QWidget>();
    pencere_->resize(1000, 700);
    pencere_->show();
    QVERIFY(QTest::qWaitForWindowExposed(pencere_.get()));
  }

  // "onayla" and "vazgec" are the object names of the two buttons and are used directly in
  // findChild; "escape" and "disari" are special words that the test turns into a key press and a
  // click.
  void onayIste_yanitlari_data() {
    QTest::addColumn<QString>("nasil");
    QTest::addColumn<bool>("beklenen");
    QTest::newRow("onay düğmesi") << "onayla" << true;
    QTest::newRow("Vazgeç") << "vazgec" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("dışarı tıklama") << "disari" << false;
  }
  void onayIste_yanitlari() {
    QFETCH(QString, nasil);
    QFETCH(bool, beklenen);
    modaldaYap([nasil](QWidget* w) {
      auto* p = qobject_cast<Pencere*>(w);
      QVERIFY(p);
      QCOMPARE(p->findChild<QLabel*>(QStringLiteral("pencereBasligi"))->text(),
               QStringLiteral("Silinsin mi?"));
      if (nasil == QLatin1String("escape")) {
        QTest::keyClick(p, Qt::Key_Escape);
      } else if (nasil == QLatin1String("disari")) {
        // The window covers its parent; a click beside the card counts as dismissing it.
        QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(4, 4));
      } else {
        p->findChild<QPushButton*>(nasil)->click();
      }
    });
    // Blocks until the queued action has dismissed the window, then returns the answer: true for
    // the confirming button, false for the three other ways out.
    const bool sonuc = bilesenHizmetleri().onayIste(pencere_.get(), QStringLiteral("Silinsin mi?"),
                                                    QStringLiteral("Sil"),
                                                    QStringLiteral("Bütün bilgiler silinecek."));
    QCOMPARE(sonuc, beklenen);
  }

  void pencere_icerikBuyuyunceUzar() {
    // A warning that appears while the window is open must not be hidden below the fold.
    Pencere p(pencere_.get(), QStringLiteral("Deneme"), 440);
    p.icerikDuzeni()->addWidget(new QLabel(QStringLiteral("Kısa")));
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    // Taken while the window is already on screen, so the later comparison measures growth of an
    // open window and not its first layout.
    const int once = p.kart()->height();
    auto* uzun = new QWidget;
    uzun->setFixedHeight(200);
    p.icerikDuzeni()->addWidget(uzun);
    // The layout settles through the event loop, hence the retry. Of the 200 px added, 150 are
    // demanded, which leaves room for spacing that shifts.
    QTRY_VERIFY(p.kart()->height() >= once + 150);
    p.reject();
  }

  // A window opened from a window (the date picker inside "İzin ekle") covers exactly what the
  // first one covers: its parent's content, placed from where the window manager put the frame.
  // Under a window manager with title bars (scripts/screenshots) this is what catches a window
  // sitting a title bar too high.
  void pencere_pencereden_acilinca_ayni_yerde() {
    Pencere ilk(pencere_.get(), QStringLiteral("İzin ekle"), 440);
    ilk.icerikDuzeni()->addWidget(new QLabel(QStringLiteral("İlk pencere")));
    ilk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ilk));
    Pencere ikinci(&ilk, QStringLiteral("İzin başlangıcı"), 320);
    ikinci.icerikDuzeni()->addWidget(new QLabel(QStringLiteral("İkinci pencere")));
    ikinci.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ikinci));
    // A top-level widget's geometry is its content on the screen; Qt's own idea of a frameless
    // window's position under X11 may be the window manager's 0,0, so that is not compared. Only
    // the part on the screen is covered (the offscreen test screen is smaller than the window).
    const QRect icerik = pencere_->geometry() & pencere_->screen()->availableGeometry();
    // Both windows are compared with the same rectangle, not with each other, so an offset they
    // had in common would be caught too.
    QCOMPARE(ilk.geometry(), icerik);
    QCOMPARE(ikinci.geometry(), icerik);
    pilta::test::ekranGoruntusuAl(QStringLiteral("pencereden-pencere"));
    ikinci.reject();
    ilk.reject();
  }

  // The notice is tied to the change that was current when it was shown. Its undo acts while that
  // change is still the latest one; after a further change it must leave the data alone, since
  // undoing would take back somebody else's step.
  void degisiklikBildir_yalnizcaKendiDegisikliginiGeriAlir() {
    auto isletme = std::make_shared<Isletme>(kucukIsletme());
    IsletmeDurumu durum(isletme, std::make_shared<BellekDeposu>(), true);
    durum.degistir([](Isletme& i) { i.ad = "Birinci"; });
    degisiklikBildir(pencere_.get(), durum, QStringLiteral("Ad değişti."));
    Bildirim* b = gorunenBildirim(pencere_.get());
    QVERIFY(b);
    QCOMPARE(b->mesaj(), QStringLiteral("Ad değişti."));
    b->findChild<QPushButton*>(QStringLiteral("bildirimEylemi"))->click();
    // The undo went back to the name kucukIsletme gave, the state before "Birinci".
    QCOMPARE(durum.isletme().ad, std::string("Deneme"));

    // Another change came in between: the notice's undo only explains.
    durum.degistir([](Isletme& i) { i.ad = "İkinci"; });
    degisiklikBildir(pencere_.get(), durum, QStringLiteral("Ad değişti."));
    // Fetched again because the first notice has been used and a new one took its place.
    b = gorunenBildirim(pencere_.get());
    durum.degistir([](Isletme& i) { i.ad = "Üçüncü"; });
    b->findChild<QPushButton*>(QStringLiteral("bildirimEylemi"))->click();
    QCOMPARE(durum.isletme().ad, std::string("Üçüncü"));
    QTRY_VERIFY(gorunenBildirim(pencere_.get()));
    QVERIFY(gorunenBildirim(pencere_.get())
                ->mesaj()
                .startsWith(QStringLiteral("Arada başka bir değişiklik yapıldı")));
    // The explanation carries no action button, so the user cannot start a second undo from it.
    QVERIFY(!gorunenBildirim(pencere_.get())
                 ->findChild<QPushButton*>(QStringLiteral("bildirimEylemi")));
  }

  void bildirim_yenisiEskisininYerineGecer() {
    bilgiVer(pencere_.get(), QStringLiteral("Bir"));
    bilgiVer(pencere_.get(), QStringLiteral("İki"));
    // Gives the replaced notice a chance to finish its pending events before the visible ones are
    // counted.
    QCoreApplication::processEvents();
    int gorunen = 0;
    // Counts visible notices rather than children, as a replaced one may still exist as a hidden
    // child for a while.
    for (Bildirim* b : pencere_->findChildren<Bildirim*>()) gorunen += b->isVisible();
    QCOMPARE(gorunen, 1);
    QCOMPARE(gorunenBildirim(pencere_.get())->mesaj(), QStringLiteral("İki"));
  }

  void bildirim_uzunPenceredeDugmeleriOrtmez() {
    // A tall window whose buttons stand where a notice would open by default.
    Pencere p(pencere_.get(), QStringLiteral("Uzun"), 480);
    auto* uzun = new QWidget;
    // With 520 px of content the card nearly fills the parent's 700 px, which pushes the line edit
    // and the buttons down to where a notice would stand.
    uzun->setFixedHeight(520);
    p.icerikDuzeni()->addWidget(uzun);
    p.icerikDuzeni()->addWidget(new QLineEdit);
    p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
    p.dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::dolu);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    // The short text and the wrapped one give notices of different height, and so different free
    // places to find.
    for (const QString& mesaj :
         {QStringLiteral("Kısa bir bilgi."),
          QStringLiteral("Uzun bir bilgi: iki satıra taşacak kadar uzun, kişilerin ve noktaların "
                         "adlarını sayan bir açıklama.")}) {
      bilgiVer(&p, mesaj);
      Bildirim* b = gorunenBildirim(&p);
      QVERIFY(b);
      QCOMPARE(b->mesaj(), mesaj);
      const QRect alan = b->geometry();
      QVERIFY(p.rect().contains(alan));
      // Where a notice stands by default (above the status line) a control does stand here.
      const QRect eskiYer((p.width() - alan.width()) / 2, p.height() - alan.height() - 68,
                          alan.width(), alan.height());
      // Collects, over the whole loop, whether a control stands in the default place; checked
      // after it.
      bool eskiYerOrtuyordu = false;
      int denetim = 0;
      for (QWidget* c : p.findChildren<QWidget*>()) {
        // Looks at buttons and line edits alone and leaves out the notice's own button, which
        // naturally lies inside the notice's area.
        if (!(qobject_cast<QPushButton*>(c) || qobject_cast<QLineEdit*>(c)) || b->isAncestorOf(c))
          continue;
        ++denetim;
        // A widget's own geometry is relative to its direct parent, while the notice's is relative
        // to the window. mapTo brings the control into the window's coordinates so that the two
        // can be intersected.
        const QRect r(c->mapTo(&p, QPoint(0, 0)), c->size());
        eskiYerOrtuyordu = eskiYerOrtuyordu || r.intersects(eskiYer);
        QVERIFY2(!r.intersects(alan), qPrintable(c->objectName() + QStringLiteral(" örtüldü")));
      }
      // The line edit and the two added buttons make at least three. Without this check, a search
      // that found no controls would let the overlap test pass on nothing.
      QVERIFY(denetim >= 3);
      // Shows that the notice really had to move: if the default place were free, the overlap
      // check would prove nothing about avoiding controls.
      QVERIFY(eskiYerOrtuyordu);
    }
    p.reject();
  }

  void metinMenusu_sira() {
    // Cut, copy, paste, select all first; the other items in their groups behind separators.
    const auto yazilar = [](QMenu* menu) {
      // Reduces a menu to comparable texts: a separator becomes "|", the shortcut after the tab is
      // cut off and the mnemonic "&" is removed. "&Kopyala\tCtrl+C" would become "Kopyala".
      QStringList sonuc;
      for (QAction* a : menu->actions()) {
        QString y =
            a->isSeparator() ? QStringLiteral("|") : a->text().section(QLatin1Char('\t'), 0, 0);
        sonuc << y.remove(QLatin1Char('&'));
      }
      return sonuc;
    };
    QLineEdit alan(QStringLiteral("Ayşe Yılmaz"));
    // The menu comes back to the caller, who has to delete it; the unique_ptr does that here and
    // for the two menus below.
    std::unique_ptr<QMenu> menu(metinMenusu(&alan));
    const QStringList satir = yazilar(menu.get());
    QCOMPARE(satir.mid(0, 5), (QStringList{QStringLiteral("Kes"), QStringLiteral("Kopyala"),
                                           QStringLiteral("Yapıştır"), QStringLiteral("Tümünü seç"),
                                           QStringLiteral("|")}));
    QVERIFY(satir.contains(QStringLiteral("Geri al")));
    QVERIFY(satir.contains(QStringLiteral("Yinele")));
    QVERIFY(satir.contains(QStringLiteral("Sil")));
    // Undo and redo stay together, apart from delete; no separator doubled or at an end.
    QCOMPARE(satir.indexOf(QStringLiteral("Yinele")), satir.indexOf(QStringLiteral("Geri al")) + 1);
    QVERIFY(satir.indexOf(QStringLiteral("|"), satir.indexOf(QStringLiteral("Yinele"))) <
            satir.indexOf(QStringLiteral("Sil")));
    QVERIFY(satir.last() != QStringLiteral("|"));
    // Joined with commas, two neighbouring separators would read "|,|", so this finds a doubled
    // one anywhere in the menu.
    QVERIFY(!satir.join(QLatin1Char(',')).contains(QStringLiteral("|,|")));
    // Redo is shown with the program's key, Ctrl+Y, and that key redoes in the field.
    for (QAction* a : menu->actions())
      if (a->objectName() == QStringLiteral("edit-redo"))
        QCOMPARE(a->text().section(QLatin1Char('\t'), 1),
                 QKeySequence(Qt::CTRL | Qt::Key_Y).toString(QKeySequence::NativeText));
    {
      // Key handling needs a shown window and a focused field, so this part uses its own container
      // instead of the unshown field above.
      QWidget kap;
      auto* yazilan = new QLineEdit(&kap);
      metinMenusuKur(yazilan);
      kap.show();
      QVERIFY(QTest::qWaitForWindowExposed(&kap));
      yazilan->setFocus();
      QTest::keyClicks(yazilan, QStringLiteral("ab"));
      // The two typed letters form a single undo step, so one undo empties the field and one
      // Ctrl+Y has to bring both back.
      yazilan->undo();
      QCOMPARE(yazilan->text(), QString());
      QTest::keyClick(yazilan, Qt::Key_Y, Qt::ControlModifier);
      QCOMPARE(yazilan->text(), QStringLiteral("ab"));
    }

    // The multi-line field: the same order; select all works from the menu.
    QPlainTextEdit cok;
    cok.setPlainText(QStringLiteral("Ali\nVeli"));
    std::unique_ptr<QMenu> menu2(metinMenusu(&cok, QPoint(1, 1)));
    const QStringList satir2 = yazilar(menu2.get());
    QCOMPARE(satir2.mid(0, 4), satir.mid(0, 4));
    // Position 3 is "Tümünü seç", as the comparison of the first four entries has just shown.
    menu2->actions().at(3)->trigger();
    // 3 letters, one character for the line break and 4 letters: 3 + 1 + 4 = 8. Qt gives the break
    // as a paragraph separator, which also counts as one.
    QCOMPARE(cok.textCursor().selectedText().size(), 8);

    // A read-only field keeps only what makes sense, still in this order.
    QLineEdit salt(QStringLiteral("Sabit"));
    salt.setReadOnly(true);
    std::unique_ptr<QMenu> menu3(metinMenusu(&salt));
    const QStringList satir3 = yazilar(menu3.get());
    // Cut and paste would change the text, so they drop out and copy moves up to the first place,
    // followed by select all.
    QCOMPARE(satir3.mid(0, 2),
             (QStringList{QStringLiteral("Kopyala"), QStringLiteral("Tümünü seç")}));
  }

  // Both upper limits are the available width less 48 px of margins: 460 - 48 = 412 for the
  // column, 320 - 48 = 272 for the narrow page. The lower limits catch a label that wraps far
  // earlier than it has to.
  void bosDurum_yaziGenisligi_data() {
    QTest::addColumn<int>("sayfa");
    QTest::addColumn<int>("enAz");  // narrowest acceptable text width
    QTest::addColumn<int>("enCok");
    // A wide page lets the text use the column's full 460 (less the margins); a narrow one the
    // page's own width.
    QTest::newRow("geniş sayfa") << 1200 << 400 << 412;
    QTest::newRow("dar sayfa") << 320 << 200 << 272;
  }
  void bosDurum_yaziGenisligi() {
    QFETCH(int, sayfa);
    QFETCH(int, enAz);
    QFETCH(int, enCok);
    const QString metin = QStringLiteral(
        "Personel eklediğinizde burada görünür. Listeyi bir tablodan kopyalayıp yapıştırabilir ya "
        "da kişileri tek tek ekleyebilirsiniz.");
    BosDurum b(QStringLiteral("kisiler"), QStringLiteral("Henüz kimse yok"), metin);
    b.resize(sayfa, 600);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QLabel* yazi = nullptr;
    // The label is recognised by its text, because the title and other parts may be labels as
    // well.
    for (QLabel* l : b.findChildren<QLabel*>())
      if (l->text() == metin) yazi = l;
    QVERIFY(yazi);
    // Retried because the label gets its final width when the layout has been applied; the value
    // is added to the message on failure.
    QTRY_VERIFY2(yazi->width() >= enAz, qPrintable(QString::number(yazi->width())));
    QVERIFY2(yazi->width() <= enCok, qPrintable(QString::number(yazi->width())));
    // Centred on the page.
    const QRect r(yazi->mapTo(&b, QPoint(0, 0)), yazi->size());
    // 12 px of tolerance, so rounding and slightly uneven margins do not fail the test.
    QVERIFY(qAbs(r.center().x() - b.width() / 2) <= 12);
  }

  void gunSecici_dugmeler() {
    // 9 is not a day of the week, so a callback that did not run would show up in the first
    // comparison.
    std::set<int> son{9};
    GunSecici s({}, [&](std::set<int> g) { son = g; });
    for (int g = 0; g < 7; ++g) QVERIFY(!s.gunDugmesi(g)->isChecked());
    s.gunDugmesi(2)->click();
    QCOMPARE(son, (std::set<int>{2}));
    // The shortcut replaces the choice instead of adding to it, and the single-day buttons follow:
    // {2} becomes {0, 1, 2, 3, 4}, with 5 unchecked.
    s.findChild<QPushButton*>(QStringLiteral("haftaIci"))->click();
    QCOMPARE(son, (std::set<int>{0, 1, 2, 3, 4}));
    QVERIFY(!s.gunDugmesi(5)->isChecked());
    // A click on a chosen day takes it out again and reports the whole remaining set, not just the
    // day clicked.
    s.gunDugmesi(0)->click();
    QCOMPARE(son, (std::set<int>{1, 2, 3, 4}));
    s.findChild<QPushButton*>(QStringLiteral("herGun"))->click();
    QCOMPARE(son, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    // Day numbers start at Monday with 0, so 6 is Sunday.
    QCOMPARE(s.gunDugmesi(6)->toolTip(), QStringLiteral("Pazar"));
  }

  void aySecici_geriBildirimsizKapali() {
    AySecici kapali("2026-03");
    QCOMPARE(kapali.yazi(), QStringLiteral("Mart 2026"));
    // With no callback there is nobody to change the month, so the arrows are disabled.
    QVERIFY(!kapali.findChild<QToolButton*>(QStringLiteral("oncekiAy"))->isEnabled());
    int adim = 0;
    // The callback receives a step of +1 or -1 rather than a month. Two steps forward and one back
    // add up to 1.
    AySecici acik("2026-03", [&](int a) { adim += a; });
    acik.findChild<QToolButton*>(QStringLiteral("sonrakiAy"))->click();
    acik.findChild<QToolButton*>(QStringLiteral("sonrakiAy"))->click();
    acik.findChild<QToolButton*>(QStringLiteral("oncekiAy"))->click();
    QCOMPARE(adim, 1);
  }

  // `vurgulu` is the index of the highlighted row within the filtered list, -1 when the list is
  // empty. For "kaya" both names match and keep their order, but the highlight goes to index 1,
  // because "Kayahan Demir" begins with the query while "IŞIK Kaya" merely contains it. The empty
  // choice "Kimse" is offered for an empty query and disappears as soon as something is searched.
  void kisiSecici_turkceArama_data() {
    QTest::addColumn<QString>("sorgu");
    QTest::addColumn<QStringList>("beklenen");
    QTest::addColumn<int>("vurgulu");
    QTest::newRow("şapkasız") << "suk" << QStringList{QStringLiteral("Şükrü Öztürk (12)")} << 0;
    QTest::newRow("büyük I") << "isik" << QStringList{QStringLiteral("IŞIK Kaya")} << 0;
    QTest::newRow("içinde geçen") << "kaya"
                                  << QStringList{QStringLiteral("IŞIK Kaya"),
                                                 QStringLiteral("Kayahan Demir")}
                                  << 1;
    QTest::newRow("boş sorgu") << ""
                               << QStringList{QStringLiteral("Kimse"),
                                              QStringLiteral("Şükrü Öztürk (12)"),
                                              QStringLiteral("IŞIK Kaya"),
                                              QStringLiteral("Kayahan Demir")}
                               << 0;
    QTest::newRow("yok") << "zeynep" << QStringList{} << -1;
  }
  void kisiSecici_turkceArama() {
    QFETCH(QString, sorgu);
    QFETCH(QStringList, beklenen);
    QFETCH(int, vurgulu);
    std::vector<Personel> kisiler(3);
    kisiler[0].id = "a";
    kisiler[0].ad = "Şükrü Öztürk";
    // The one person with a number here, which is why just this label ends in "(12)".
    kisiler[0].sicil = "12";
    kisiler[1].id = "b";
    kisiler[1].ad = "IŞIK Kaya";
    kisiler[2].id = "c";
    kisiler[2].ad = "Kayahan Demir";
    KisiSecici s(kisiler, std::nullopt, {}, QStringLiteral("Kişi"), QStringLiteral("Kimse"));
    // Neither a row nor the -1 for no highlight, so the comparison also proves that suzulmus sets
    // the value.
    int v = -2;
    QCOMPARE(s.suzulmus(sorgu, &v), beklenen);
    QCOMPARE(v, vurgulu);
  }

  void kisiSecici_secimler() {
    std::vector<Personel> kisiler(1);
    kisiler[0].id = "a";
    kisiler[0].ad = "Ali";
    // Keeps every report in order, so a missing, repeated or extra one changes the list.
    std::vector<std::optional<std::string>> bildirilen;
    KisiSecici s(
        kisiler, std::string("a"), [&](std::optional<std::string> id) { bildirilen.push_back(id); },
        QStringLiteral("Kişi"), QStringLiteral("Kimse"));
    QCOMPARE(s.secili(), std::optional<std::string>("a"));
    QCOMPARE(s.alan()->text(), QStringLiteral("Ali"));
    QVERIFY(s.etiketiSec(QStringLiteral("Kimse")));
    QVERIFY(s.etiketiSec(QStringLiteral("Ali")));
    // Two reports for two choices: the initial selection "a" is not announced, and the empty
    // choice arrives as nullopt.
    QCOMPARE(bildirilen, (std::vector<std::optional<std::string>>{std::nullopt, std::string("a")}));

    // Without an initial id, the empty choice is the selection.
    KisiSecici bos(kisiler, std::nullopt, {}, QStringLiteral("Kişi"), QStringLiteral("Kimse"));
    QCOMPARE(bos.secili(), std::nullopt);
    QCOMPARE(bos.alan()->text(), QStringLiteral("Kimse"));
  }

  void kisiSecici_klavyeyleSecim() {
    std::vector<Personel> kisiler(2);
    kisiler[0].id = "a";
    kisiler[0].ad = "Ayşe";
    kisiler[1].id = "b";
    kisiler[1].ad = "Şule";
    std::optional<std::string> secilen;
    // Placed in the shared window, which is already exposed, so that the field can take the focus
    // and the popup list can be found from pencere_.
    auto* s = new KisiSecici(
        kisiler, std::nullopt, [&](std::optional<std::string> id) { secilen = id; },
        QStringLiteral("Kişi"), std::nullopt, pencere_.get());
    s->move(20, 20);
    s->resize(300, 60);
    s->show();
    s->alan()->setFocus();
    // The first opening already spaces the rows as tall as they are drawn.
    QTest::keyClicks(s->alan(), QStringLiteral("e"));
    QVERIFY(s->listeAcik());
    // Both names contain "e", so the list has two rows, which the spacing check needs.
    auto* liste = pencere_->findChild<QListWidget*>();
    QVERIFY(liste && liste->count() == 2);
    // The second row may not start above the end of the first, and a row may not be lower than its
    // content asks for; otherwise names would overlap when the list opens.
    QVERIFY(liste->visualItemRect(liste->item(1)).top() >=
            liste->visualItemRect(liste->item(0)).bottom());
    QVERIFY(liste->visualItemRect(liste->item(0)).height() >= liste->sizeHintForRow(0));
    // Clears the "e" first; "sul" then leaves Şule alone, matched without its cedilla, and Return
    // takes the highlighted row and closes the list.
    QTest::keyClick(s->alan(), Qt::Key_Backspace);
    QTest::keyClicks(s->alan(), QStringLiteral("sul"));
    QVERIFY(s->listeAcik());
    QTest::keyClick(s->alan(), Qt::Key_Return);
    QCOMPARE(secilen, std::optional<std::string>("b"));
    QVERIFY(!s->listeAcik());
    // pencere_ outlives this test, so the picker is removed here instead of staying in the window
    // for the following tests.
    delete s;
  }

  // What becomes of half-typed text, with Ayşe, Şule and Ayla to choose from. "sul" fits one
  // person, who is selected. "zz" fits nobody and "ay" fits two, so nothing is guessed: the field
  // goes back to the earlier selection, or to empty if there was none, and a hint tells the user.
  void kisiSecici_yarimYaziylaAyrilma_data() {
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<bool>("oncedenSecili");
    QTest::addColumn<QString>("secilen");  // id, empty for none
    QTest::addColumn<QString>("alan");
    QTest::addColumn<bool>("ipucu");
    QTest::newRow("tek eşleşme seçilir")
        << QStringLiteral("sul") << false << QStringLiteral("b") << QStringLiteral("Şule") << false;
    QTest::newRow("eşleşme yok, boşalır")
        << QStringLiteral("zz") << false << QString() << QString() << true;
    QTest::newRow("çok eşleşme, boşalır")
        << QStringLiteral("ay") << false << QString() << QString() << true;
    QTest::newRow("çok eşleşme, seçim kalır")
        << QStringLiteral("ay") << true << QStringLiteral("b") << QStringLiteral("Şule") << true;
  }
  void kisiSecici_yarimYaziylaAyrilma() {
    QFETCH(QString, yazilan);
    QFETCH(bool, oncedenSecili);
    QFETCH(QString, secilen);
    QFETCH(QString, alan);
    QFETCH(bool, ipucu);
    std::vector<Personel> kisiler(3);
    kisiler[0].id = "a";
    kisiler[0].ad = "Ayşe";
    kisiler[1].id = "b";
    kisiler[1].ad = "Şule";
    kisiler[2].id = "c";
    kisiler[2].ad = "Ayla";
    KisiSecici s(kisiler, oncedenSecili ? std::optional<std::string>("b") : std::nullopt, {},
                 QStringLiteral("Kişi"));
    s.show();
    s.alan()->setText(yazilan);
    // Called directly in place of a real loss of focus, so the outcome does not depend on the
    // window system.
    s.yazilaniBitir();
    // No selection is turned into an empty string, matching the empty id in the data table.
    QCOMPARE(QString::fromStdString(s.secili().value_or("")), secilen);
    QCOMPARE(s.alan()->text(), alan);
    QCOMPARE(!s.ipucu().isEmpty(), ipucu);
  }

  void takvim_aralikVeTatil() {
    Takvim t(Tarih{2026, 5, 10}, Tarih{2026, 5, 5}, Tarih{2026, 6, 30});
    QCOMPARE(t.secili(), (Tarih{2026, 5, 10}));
    // A day before the range cannot be chosen; 1 May carries its holiday name.
    t.setSelectedDate(QDate(2026, 5, 1));
    // Checks that the result is not before 5 May, and leaves open on which permitted day the
    // calendar ends up.
    QVERIFY(!(t.secili() < Tarih{2026, 5, 5}));
    // 19 May is a public holiday in Türkiye and has a tooltip; the ordinary day after it has none,
    // so the text is not simply set on every date.
    QVERIFY(!t.dateTextFormat(QDate(2026, 5, 19)).toolTip().isEmpty());
    QVERIFY(t.dateTextFormat(QDate(2026, 5, 20)).toolTip().isEmpty());
    // This is the object name Qt itself gives the button inside QCalendarWidget, so the lookup
    // relies on Qt's internals and the null check matters.
    auto* onceki = t.findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
    QVERIFY(onceki && !onceki->icon().isNull());
    QCOMPARE(onceki->toolTip(), QStringLiteral("Önceki ay"));
  }

  void sayiAyari_sinirlar() {
    // Outside the range 1 to 3, so it cannot be mistaken for a reported value.
    int son = -1;
    SayiAyari s(
        1, [&](int d) { son = d; }, 1, 3, QStringLiteral("Kişi sayısı"));
    QVERIFY(!s.azalt()->isEnabled());
    QVERIFY(s.artir()->isEnabled());
    // Two steps lead from 1 to the upper limit 3. There the buttons swap roles: increase is
    // disabled and decrease, disabled at 1, becomes usable.
    s.artir()->click();
    s.artir()->click();
    QCOMPARE(son, 3);
    QVERIFY(!s.artir()->isEnabled());
    QVERIFY(s.azalt()->isEnabled());
    QCOMPARE(s.accessibleName(), QStringLiteral("Kişi sayısı"));
    // The current value is exposed as the accessible description and has to follow the clicks, as
    // a screen reader has no other text for it here.
    QCOMPARE(s.accessibleDescription(), QStringLiteral("3"));
  }

  void aramaKutusu_temizle() {
    QStringList gelen;
    AramaKutusu a(QStringLiteral("Ara"), [&](const QString& s) { gelen << s; });
    // Hidden while the field is empty, as there is nothing to clear; it appears with the first
    // letter and goes again after clearing.
    QVERIFY(!a.temizleEylemi()->isVisible());
    QTest::keyClicks(&a, QStringLiteral("ab"));
    QCOMPARE(gelen, (QStringList{QStringLiteral("a"), QStringLiteral("ab")}));
    QVERIFY(a.temizleEylemi()->isVisible());
    QCOMPARE(a.temizleEylemi()->toolTip(), QStringLiteral("Aramayı temizle"));
    // Clearing counts as a change like typing does: the callback gets an empty string, so the
    // caller's filter is lifted too.
    a.temizleEylemi()->trigger();
    QCOMPARE(gelen.last(), QString());
    QVERIFY(!a.temizleEylemi()->isVisible());
  }

  // 8 people are needed in each row. A capacity of 7.95 falls short by 0.05, which still costs a
  // whole person. In the busiest-day row the capacity of 10 would cover 8, but one day has 12
  // places for 10 people, so 12 - 10 = 2 are missing. With a warning the number may suffice, yet
  // the result does not count as good.
  void kisiTahmini_yazilari_data() {
    QTest::addColumn<double>("kapasite");
    QTest::addColumn<int>("mevcut");
    QTest::addColumn<int>("enCokYer");
    QTest::addColumn<bool>("uyariVar");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<bool>("iyi");
    QTest::newRow("kesir eksik") << 7.95 << 8 << 6 << false << "1 kişi daha gerekiyor" << false;
    QTest::newRow("yuvarlama payı")
        << 8.0000000005 << 8 << 8 << false << "8 kişi yeterli görünüyor" << true;
    QTest::newRow("uyarıyla yeterli")
        << 9.0 << 9 << 6 << true << "Kişi sayısı yeterli, ama dikkat" << false;
    QTest::newRow("en kalabalık gün")
        << 10.0 << 10 << 12 << false << "2 kişi daha gerekiyor" << false;
    QTest::newRow("hiç kimse") << 0.0 << 0 << 6 << false << "8 kişi daha gerekiyor" << false;
  }
  void kisiTahmini_yazilari() {
    QFETCH(double, kapasite);
    QFETCH(int, mevcut);
    QFETCH(int, enCokYer);
    QFETCH(bool, uyariVar);
    QFETCH(QString, baslik);
    QFETCH(bool, iyi);
    const std::vector<std::string> uyarilar =
        uyariVar ? std::vector<std::string>{"Kapı: burada çalışabilecek kimse yok."}
                 : std::vector<std::string>{};
    const KisiTahminiYazisi y =
        kisiTahminiYazisi(tahmin(8, kapasite, mevcut, enCokYer, 10), uyarilar);
    QCOMPARE(y.baslik, baslik);
    QCOMPARE(y.iyi, iyi);
    // The reserve is the recommended number less the needed one, 10 - 8 = 2, and the same sentence
    // is expected whether or not there are enough people.
    QVERIFY(y.govde.contains(QStringLiteral("; izin ve raporlar için 2 kişi önerilir. Şu an ") +
                             QString::number(mevcut) + QStringLiteral(" kişi var")));
    QVERIFY(y.govde.endsWith(QLatin1Char('.')));
  }

  void kisiTahmini_kismiSureliPayi() {
    // The part-time remark appears when the capacity, rounded to one decimal, differs from the
    // head count. 7.5 against 9 people is mentioned; 8.96 rounds to 9,0 and equals the 9 present,
    // so the remark would say nothing and is left out.
    const KisiTahminiYazisi kismi = kisiTahminiYazisi(tahmin(8, 7.5, 9, 6, 10), {});
    QVERIFY(kismi.govde.endsWith(
        QStringLiteral("Şu an 9 kişi var (kısmi süreliler payıyla 7,5 kişi sayılır).")));
    const KisiTahminiYazisi tam = kisiTahminiYazisi(tahmin(8, 8.96, 9, 6, 10), {});
    QVERIFY(tam.govde.endsWith(QStringLiteral("Şu an 9 kişi var.")));
    // One decimal with a comma, and a zero after it is dropped: 7.96 gives 8, not 8,0. 12.25 lies
    // exactly halfway and goes up to 12,3.
    QCOMPARE(ondalikYaz(7.96), QStringLiteral("8"));
    QCOMPARE(ondalikYaz(12.25), QStringLiteral("12,3"));

    // With no need and no places there is nothing to estimate, even though 3 people are
    // registered. The text is marked as empty and the box shows a notice instead.
    const KisiTahminiYazisi bos = kisiTahminiYazisi(tahmin(0, 0, 3, 0, 0), {});
    QVERIFY(bos.bos);
    KisiTahminiKutusu kutu(tahmin(0, 0, 3, 0, 0), {});
    QVERIFY(kutu.findChild<UyariKutusu*>());
    QCOMPARE(kutu.objectName(), QStringLiteral("kisi-tahmini"));
  }

  // 12 and 13 are the two sides of the cut: 12 people all get a label and no remainder line, the
  // 13th turns into "ve 1 kişi daha".
  void listeOnizlemesi_onikiEtiket_data() {
    QTest::addColumn<int>("adet");
    QTest::addColumn<int>("etiket");
    QTest::addColumn<bool>("fazlasi");
    QTest::newRow("13 kişi") << 13 << 12 << true;
    QTest::newRow("12 kişi") << 12 << 12 << false;
    QTest::newRow("hiç") << 0 << 0 << false;
  }
  void listeOnizlemesi_onikiEtiket() {
    QFETCH(int, adet);
    QFETCH(int, etiket);
    QFETCH(bool, fazlasi);
    ListeCozumu c;
    for (int i = 0; i < adet; ++i)
      c.kisiler.push_back({"Kişi " + std::to_string(i), i == 0 ? "7" : ""});
    // Already registered people are set just for the empty list, so its test also covers the line
    // that explains why nobody is left to add.
    c.zatenKayitli = adet == 0 ? 2 : 0;
    ListeOnizlemesi o(c, QStringLiteral("Eklenecek kimse yok."));
    QCOMPARE(static_cast<int>(o.findChildren<Etiket*>().size()), etiket);
    auto* fazla = o.findChild<QLabel*>(QStringLiteral("onizlemeFazlasi"));
    QCOMPARE(fazla != nullptr, fazlasi);
    if (fazla) QCOMPARE(fazla->text(), QStringLiteral("ve 1 kişi daha"));
    const QString baslik = o.findChild<QLabel*>(QStringLiteral("onizlemeBasligi"))->text();
    if (adet == 0) {
      QCOMPARE(baslik, QStringLiteral("Eklenecek kimse yok."));
      // The explaining line is searched for by its text among all labels of the preview.
      bool kayitli = false;
      for (QLabel* l : o.findChildren<QLabel*>()) {
        kayitli |= l->text() == QStringLiteral("2 kişi zaten kayıtlı; yeniden eklenmeyecek.");
      }
      QVERIFY(kayitli);
    } else {
      QCOMPARE(baslik, QString::number(adet) + QStringLiteral(" kişi eklenecek"));
      // The first person alone was given a number, "7", which is joined to the name with a middle
      // dot.
      QCOMPARE(o.findChildren<Etiket*>().first()->metin(), QStringLiteral("Kişi 0 · 7"));
    }
  }

  void vardiyaKutusu_kenarVeNokta() {
    // Given both the violation flag and an explicit colour, the box draws one border: the explicit
    // colour wins and is thicker, 2.5 against the 2.0 of a violation alone. With neither there is
    // no border.
    VardiyaKutusu ikisi(VardiyaTuru::sabah, QStringLiteral("S"), 34, 30, true, QColor(Qt::blue));
    QCOMPARE(ikisi.kenarRengi(), QColor(Qt::blue));
    QCOMPARE(ikisi.kenarKalinligi(), 2.5);
    VardiyaKutusu ihlal(VardiyaTuru::gece, QStringLiteral("G"), 34, 30, true);
    QCOMPARE(ihlal.kenarRengi(), renk(palet().hata));
    QCOMPARE(ihlal.kenarKalinligi(), 2.0);
    VardiyaKutusu sade(VardiyaTuru::izin, QString(), 34, 30);
    QCOMPARE(sade.kenarKalinligi(), 0.0);

    VardiyaKutusu elle(VardiyaTuru::aksam, QStringLiteral("A"), 34, 30, false, std::nullopt, true);
    // Drawn into an image, because the dot has no getter to ask. The image is in device pixels, so
    // every position below is multiplied by the pixel ratio.
    const QImage resim = elle.grab().toImage();
    const double oran = resim.devicePixelRatio();
    const QColor nokta =
        resim.pixelColor(QPoint(qRound((34 - 1.5 - 2.25) * oran), qRound((1.5 + 2.25) * oran)));
    // A point in the lower left, clear of the dot and the border, which must show the plain
    // background of the evening shift.
    const QColor zemin = resim.pixelColor(QPoint(qRound(10 * oran), qRound(25 * oran)));
    QCOMPARE(zemin, renk(palet().aksamZemini));
    // The dot is small and its edge is blended with the background, so each channel may be up to
    // 40 off the main colour.
    QVERIFY(qAbs(nokta.red() - renk(palet().ana).red()) < 40);
    QVERIFY(qAbs(nokta.green() - renk(palet().ana).green()) < 40);
  }

  void vardiyaBilgisi_yazisi() {
    // Start 480 plus 480 minutes is 960, or 16.00; less the 30-minute break, 450 minutes are 7,5
    // hours of work.
    QCOMPARE(vardiyaBilgisi(Vardiya{"s", "Sabah", "S", 480, 480, 30}),
             QStringLiteral("08.00-16.00 · 7,5 saat çalışma (30 dk mola)"));
    // 1320 + 480 = 1800 runs past midnight, and 1800 - 1440 = 360 gives 06.00. Without a break the
    // bracket is left out.
    QCOMPARE(vardiyaBilgisi(Vardiya{"g", "Gece", "G", 1320, 480, 0}),
             QStringLiteral("22.00-06.00 · 8 saat çalışma"));
    QCOMPARE(vardiyaTuru(Vardiya{"g", "Gece", "G", 1320, 480, 0}), VardiyaTuru::gece);
  }

  // The file dialogs start in Documents (or home), then where the user chose last, as long as
  // that folder is still there.
  void dosyaPenceresiSonKlasordeAcilir() {
    // Noted before anything is remembered; the end of the test must come back to exactly this
    // folder.
    const QString ilk = dosyaPenceresiKlasoru();
    QVERIFY(!ilk.isEmpty() && QDir(ilk).exists());
    QTemporaryDir klasor;
    // For a file path its folder is remembered. The file itself does not exist here and does not
    // have to.
    klasoruHatirla(klasor.filePath(QStringLiteral("puantaj.xlsx")));
    QCOMPARE(dosyaPenceresiKlasoru(), QDir(klasor.path()).absolutePath());
    const QString alt = klasor.filePath(QStringLiteral("alt"));
    QVERIFY(QDir().mkpath(alt));
    // With true the path is itself the folder, so it is kept whole instead of being cut to its
    // parent.
    klasoruHatirla(alt, true);
    QCOMPARE(dosyaPenceresiKlasoru(), QDir(alt).absolutePath());
    QVERIFY(QDir(alt).removeRecursively());
    // Once the remembered folder is gone the choice falls back to the starting folder, not to the
    // one remembered before it, although that still exists.
    QCOMPARE(dosyaPenceresiKlasoru(), ilk);
  }

  void dosyayaKaydet_uzantiVeHata() {
    QTemporaryDir klasor;
    auto eski = bilesenHizmetleri().kayitYeri;
    QString verilen = klasor.filePath(QStringLiteral("çizelge"));
    // Stands in for the save dialog, which would block the test. It captures `verilen` by
    // reference, so giving that variable a new path changes what the next save is told.
    bilesenHizmetleri().kayitYeri = [&](const QString&, const QString&, const QString&) {
      return std::optional<QString>(verilen);
    };
    QVERIFY(dosyayaKaydet(pencere_.get(), QByteArray("%PDF"), QStringLiteral("a.pdf"),
                          QStringLiteral("PDF dosyası"), QStringLiteral("pdf")));
    // The chosen name had no extension; ".pdf" was added before writing.
    QFile yazilan(klasor.filePath(QStringLiteral("çizelge.pdf")));
    QVERIFY(yazilan.open(QIODevice::ReadOnly));
    QCOMPARE(yazilan.readAll(), QByteArray("%PDF"));

    // An upper-case extension is kept as it is.
    verilen = klasor.filePath(QStringLiteral("B.PDF"));
    QVERIFY(dosyayaKaydet(pencere_.get(), QByteArray("x"), QStringLiteral("b.pdf"),
                          QStringLiteral("PDF dosyası"), QStringLiteral("pdf")));
    QVERIFY(QFile::exists(klasor.filePath(QStringLiteral("B.PDF"))));
    QVERIFY(!QFile::exists(klasor.filePath(QStringLiteral("B.PDF.pdf"))));

    // A place that cannot be written: false and the notice, nothing left behind.
    QDir(klasor.path()).mkpath(QStringLiteral("engel.pdf.yeni/ic"));
    // A folder that is not empty now holds the name engel.pdf.yeni, and that makes the save to
    // engel.pdf fail.
    verilen = klasor.filePath(QStringLiteral("engel.pdf"));
    QVERIFY(!dosyayaKaydet(pencere_.get(), QByteArray("x"), QStringLiteral("c.pdf"),
                           QStringLiteral("PDF dosyası"), QStringLiteral("pdf")));
    QVERIFY(gorunenBildirim(pencere_.get()));
    QVERIFY(gorunenBildirim(pencere_.get())->mesaj().startsWith(QStringLiteral("Kaydedilemedi: ")));
    QVERIFY(!QFile::exists(klasor.filePath(QStringLiteral("engel.pdf"))));

    // Cancelled: false, nothing written.
    bilesenHizmetleri().kayitYeri = [](const QString&, const QString&, const QString&) {
      return std::optional<QString>();
    };
    // An empty optional is the dialog's way of saying the user cancelled.
    QVERIFY(!dosyayaKaydet(pencere_.get(), QByteArray("x"), QStringLiteral("d.pdf"),
                           QStringLiteral("PDF dosyası"), QStringLiteral("pdf")));
    bilesenHizmetleri().kayitYeri = eski;
  }

  void sayfaBasligi_genislikleYerlesim() {
    auto* d = dugme(QStringLiteral("Ekle"), DugmeTuru::dolu);
    SayfaBasligi b(QStringLiteral("Vardiyalar"), QStringLiteral("Alt başlık"), {d});
    b.resize(900, 120);
    b.show();
    QCoreApplication::processEvents();
    // Measured at 900 px, where the button has room beside the title; mapTo gives its place within
    // the header regardless of the layouts in between.
    const int genisteY = d->mapTo(&b, QPoint(0, 0)).y();
    b.resize(600, 200);
    QCoreApplication::processEvents();
    // At 600 px the button has to move below the title. More than 20 px is demanded, so a small
    // shift within the same line does not count.
    QTRY_VERIFY(d->mapTo(&b, QPoint(0, 0)).y() > genisteY + 20);
  }

  void yardimPenceresi_kopyalaVeKonular() {
    // Queued before yardimPenceresi is called below, since that call blocks until the window is
    // closed.
    modaldaYap([](QWidget* w) {
      auto* p = qobject_cast<YardimPenceresi*>(w);
      QVERIFY(p);
      QCOMPARE(p->findChildren<QLabel*>(QStringLiteral("yardimKonusu")).size(), 8);
      QCOMPARE(p->findChildren<QLabel*>(QStringLiteral("yardimKonusu")).first()->text(),
               QStringLiteral("Ayı dağıtmak"));
      // The version is written out here, so this line has to be changed together with the
      // program's version.
      QCOMPARE(p->findChild<QLabel*>(QStringLiteral("surumYazisi"))->text(),
               QStringLiteral("Sürüm 1.1.0"));
      p->findChild<QPushButton*>(QStringLiteral("destek-kopyala"))->click();
      // The clipboard must hold the same text that destekAdresi returns, and the notice must
      // appear on the help window itself, as the main window lies behind it.
      QCOMPARE(QGuiApplication::clipboard()->text(), destekAdresi());
      QVERIFY(gorunenBildirim(p));
      QCOMPARE(gorunenBildirim(p)->mesaj(), QStringLiteral("E-posta adresi kopyalandı."));
      // Closes the window and so lets the blocked call return; it has to stay the last step,
      // because p may not be used afterwards.
      p->findChild<QPushButton*>(QStringLiteral("kapat"))->click();
    });
    yardimPenceresi(pencere_.get());
  }
};

// Unlike the settings tests, these need a full QApplication, as they create widgets and use the
// clipboard.
QTEST_MAIN(BilesenlerTesti)
#include "bilesenler_test.moc"
