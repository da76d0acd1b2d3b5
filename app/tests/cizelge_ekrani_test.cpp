// The schedule page at real size, inside the real main window, on a business of 12 posts × 3
// shifts: every place and action of the cell menu reachable by keyboard and mouse at 1366×768,
// Ctrl+Z right after "Ayı dağıt" undoing it, the header wrapping when narrow, the last row never
// under the scroll bar, and the dialog backdrop painted without a compositor.
// With PILTA_GORUNTU_KLASORU set, screenshots of the grid at 1366×768 and 1920×1080 in both
// palettes.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <filesystem>
#include <memory>

#include "bilesenler/pencere.h"
#include "cizelge_destek.h"
#include "ekran_destek.h"
#include "ekranlar/ana/ana_ekran.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/cizelge/cizelge_sayfasi_izgara.h"
#include "ekranlar/cizelge/cizelge_sayfasi_menu.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "ekranlar/izinler/izinler_sayfasi.h"
#include "kancalar.h"
#include "main.h"
#include "tema.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri_destek.h"

namespace fs = std::filesystem;
using namespace pilta;

namespace {

const Tarih ilkGun{2026, 3, 1};

// Twelve posts, each needing one person on each of three shifts (36 places a day).
Isletme onIkiNoktali(int kisiSayisi) {
  Isletme i;
  i.id = kimlikUret();
  i.ad = "On iki nokta";
  i.olusturma = test::an(2026, 1, 1);
  i.guncelleme = i.olusturma;
  i.vardiyalar = {Vardiya{"sabah", "Sabah", "S", 480, 480, 30},
                  Vardiya{"aksam", "Akşam", "A", 960, 480, 30},
                  Vardiya{"gece", "Gece", "G", 0, 480, 30}};
  const char* adlar[] = {"Ana Kapı", "Arka Kapı", "Otopark",     "Depo",
                         "Üretim A", "Üretim B",  "Kantin",      "Resepsiyon",
                         "Kule",     "Sevkiyat",  "Laboratuvar", "Çevre Devriye"};
  for (int k = 0; k < 12; ++k) {
    Nokta n;
    n.id = "n" + std::to_string(k + 1);
    n.ad = adlar[k];
    for (const Vardiya& v : i.vardiyalar) n.ihtiyac.ata(v.id, 1);
    i.noktalar.push_back(n);
  }
  for (int k = 0; k < kisiSayisi; ++k) i.personel.push_back(test::numaraliKisi(k));
  return i;
}

// A rectangle of `w` in the coordinates of `kok`.
QRect kokte(QWidget* w, QWidget* kok) { return QRect(w->mapTo(kok, QPoint(0, 0)), w->size()); }

// The key target of a window: its focus widget, else the window.
QWidget* odak(QWidget* pencere) {
  return pencere->focusWidget() ? pencere->focusWidget() : pencere;
}

}  // namespace

class CizelgeEkraniTesti : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> klasor_;
  std::unique_ptr<UygulamaDurumu> durum_;
  std::unique_ptr<PiltaUygulamasi> pencere_;

  void ac(Isletme is, QSize boyut) {
    klasor_ = std::make_unique<QTemporaryDir>();
    auto depo = std::make_shared<DosyaDeposu>(fs::path(klasor_->path().toStdString()));
    depo->kaydet(is);
    durum_ = std::make_unique<UygulamaDurumu>(depo, std::make_shared<BellekAyarlari>());
    durum_->saat = [] { return test::sabitZaman(ilkGun); };
    durum_->yukle();
    pencere_ = std::make_unique<PiltaUygulamasi>(*durum_);
    pencere_->resize(boyut);
    pencere_->show();
    QVERIFY(QTest::qWaitForWindowExposed(pencere_.get()));
    pencere_->anaEkran()->git(Bolum::cizelge);
    QTRY_VERIFY(sayfa());
  }
  CizelgeSayfasi* sayfa() const { return pencere_->findChild<CizelgeSayfasi*>(); }
  IsletmeDurumu& isletmeDurumu() const { return *durum_->acik(); }
  bool dagit() {
    auto* d = sayfa()->findChild<QPushButton*>(QStringLiteral("ayi-dagit"));
    QTest::mouseClick(d, Qt::LeftButton);
    return QTest::qWaitFor(
        [&] { return !sayfa()->mesgul() && ayDagitildi(isletmeDurumu().isletme(), "2026-03"); },
        20000);
  }

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

  // The cell menu that was open has gone and its window events have arrived, so a new menu is
  // not closed by the old one's late activation change.
  bool oncekiMenuGitti() const {
    test::olaylariBitir();
    return !pencere_->findChild<HucreMenusu*>(QStringLiteral("hucre-menusu")) &&
           !QApplication::activePopupWidget();
  }

 private slots:
  void init() { kancalar_.emplace(); }
  void initTestCase() {
    temaModuAyarla(TemaModu::acik);
    temayiKur(*qApp);
    test::yerindeCalistir();
  }

  void cleanup() {
    if (pencere_) {
      ekranHizmetleri().kapanirkenSor = [](QWidget*) { return true; };
      pencere_->close();
    }
    pencere_.reset();
    durum_.reset();
    temaModuAyarla(TemaModu::acik);
    kancalar_.reset();
  }

  // With 12 posts × 3 shifts the 36 places scroll inside the menu; the actions stay in view, and
  // every row is reached by the arrow keys and by the mouse.
  void hucreMenusuOnIkiNoktaylaEksiksiz() {
    ac(onIkiNoktali(40), QSize(1366, 768));
    const std::string kisi = isletmeDurumu().isletme().personel[5].id;
    // A hand-made shift on the day: "Gelmedi…" and "Elle değişikliği kaldır" show too.
    isletmeDurumu().degistir([&](Isletme& i) {
      Cizelge& c = i.cizelgeler["2026-03"];
      c.ay = "2026-03";
      c.atamalar.push_back(Atama{"2026-03-10", "n1", "sabah", kisi, true});
    });
    auto* menu = sayfa()->hucreMenusu(kisi, "2026-03-10", pencere_->mapToGlobal(QPoint(700, 600)));
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QRect ekran = menu->screen()->availableGeometry();
    const QRect mg = menu->frameGeometry();
    QVERIFY2(ekran.contains(mg), qPrintable(QStringLiteral("menü %1,%2 %3×%4 ekran %5×%6")
                                                .arg(mg.x())
                                                .arg(mg.y())
                                                .arg(mg.width())
                                                .arg(mg.height())
                                                .arg(ekran.width())
                                                .arg(ekran.height())));
    QVERIFY(menu->height() <= 768);

    // The three actions are whole and inside the menu without scrolling.
    for (const char* ad : {"gelmedi", "izin-ekle", "bos-birak"}) {
      auto* e = menu->findChild<QAction*>(QLatin1String(ad));
      QVERIFY2(e, ad);
      QWidget* w = menu->satir(e);
      QVERIFY(w && w->isVisible());
      QVERIFY2(menu->rect().contains(kokte(w, menu)), ad);
    }

    // Keyboard: from the search field, Down walks through all 36 places, each brought into view,
    // then the actions; Up from the search goes round to the last action.
    QCOMPARE(menu->focusWidget(), static_cast<QWidget*>(menu->arama()));
    QScrollArea* liste = menu->liste();
    int gorulen = 0;
    for (int i = 0; i < 36; ++i) {
      QTest::keyClick(odak(menu), Qt::Key_Down);
      QWidget* w = menu->focusWidget();
      QVERIFY(w && w->objectName().startsWith(QLatin1String("satir-secenek-")));
      QVERIFY2(liste->viewport()->rect().contains(kokte(w, liste->viewport())),
               qPrintable(w->objectName()));
      ++gorulen;
    }
    QCOMPARE(gorulen, 36);
    QTest::keyClick(odak(menu), Qt::Key_Down);
    QCOMPARE(menu->focusWidget()->objectName(), QStringLiteral("satir-gelmedi"));
    QTest::keyClick(odak(menu), Qt::Key_Down);
    QTest::keyClick(odak(menu), Qt::Key_Down);
    QCOMPARE(menu->focusWidget()->objectName(), QStringLiteral("satir-bos-birak"));
    // Enter on "Boş bırak (tatil)" writes the hand-made empty day and closes the menu.
    QPointer<HucreMenusu> m(menu);
    QTest::keyClick(odak(menu), Qt::Key_Return);
    QTRY_VERIFY(!m || !m->isVisible());
    auto atamalar = test::hucre(isletmeDurumu().isletme(), kisi, "2026-03-10");
    QCOMPARE(atamalar.size(), std::size_t(1));
    QVERIFY(atamalar[0].bosGun() && atamalar[0].e);

    // Typing filters the places; Enter takes the first one shown. (Each menu opens after the
    // previous one has gone and the window is active again, as a person's next click would.)
    QTRY_VERIFY(oncekiMenuGitti());
    menu = sayfa()->hucreMenusu(kisi, "2026-03-10", pencere_->mapToGlobal(QPoint(200, 200)));
    QTest::keyClicks(odak(menu), QStringLiteral("devriye gece"));
    int gorunen = 0;
    for (QWidget* w : menu->gezinmeSirasi())
      if (w->objectName().startsWith(QLatin1String("satir-secenek-"))) ++gorunen;
    QCOMPARE(gorunen, 1);
    QTest::keyClick(odak(menu), Qt::Key_Enter);
    atamalar = test::hucre(isletmeDurumu().isletme(), kisi, "2026-03-10");
    QCOMPARE(atamalar.size(), std::size_t(1));
    QCOMPARE(atamalar[0].n, std::string("n12"));
    QCOMPARE(atamalar[0].v, std::string("gece"));

    // Mouse: the wheel scrolls the list to its last place, and a click there writes it.
    QTRY_VERIFY(oncekiMenuGitti());
    menu = sayfa()->hucreMenusu(kisi, "2026-03-11", pencere_->mapToGlobal(QPoint(200, 200)));
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QWidget* son = menu->satir(menu->findChild<QAction*>(QStringLiteral("secenek-n12-gece")));
    QVERIFY(son);
    liste = menu->liste();
    QVERIFY(!liste->viewport()->rect().contains(kokte(son, liste->viewport())));
    for (int i = 0; i < 40 && !liste->viewport()->rect().contains(kokte(son, liste->viewport()));
         ++i) {
      QWheelEvent teker(QPointF(20, 20), liste->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                        QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(liste->viewport(), &teker);
    }
    QVERIFY(liste->viewport()->rect().contains(kokte(son, liste->viewport())));
    QTest::mouseClick(son, Qt::LeftButton, {}, son->rect().center());
    atamalar = test::hucre(isletmeDurumu().isletme(), kisi, "2026-03-11");
    QCOMPARE(atamalar.size(), std::size_t(1));
    QCOMPARE(atamalar[0].n, std::string("n12"));
    // And a click on an action row of a fresh menu.
    QTRY_VERIFY(oncekiMenuGitti());
    menu = sayfa()->hucreMenusu(kisi, "2026-03-11", pencere_->mapToGlobal(QPoint(200, 200)));
    QWidget* bos = menu->satir(menu->findChild<QAction*>(QStringLiteral("bos-birak")));
    QTest::mouseClick(bos, Qt::LeftButton, {}, bos->rect().center());
    QVERIFY(test::hucre(isletmeDurumu().isletme(), kisi, "2026-03-11").front().bosGun());
  }

  // "Ayı dağıt" clicked with the mouse disables itself while it works; the focus must not fall
  // into the person search, where Ctrl+Z is the field's own undo.
  void ayiDagittiktanSonraCtrlZGeriAlir() {
    ac(onIkiNoktali(60), QSize(1366, 768));
    QVERIFY(!ayDagitildi(isletmeDurumu().isletme(), "2026-03"));
    QVERIFY(dagit());
    QWidget* f = odak(pencere_.get());
    QVERIFY2(!qobject_cast<QLineEdit*>(f), qPrintable(f->objectName()));
    QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!ayDagitildi(isletmeDurumu().isletme(), "2026-03"));
    QTest::keyClick(odak(pencere_.get()), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(ayDagitildi(isletmeDurumu().isletme(), "2026-03"));
    // Typing still reaches the search once the user clicks into it.
    auto* ara = sayfa()->findChild<QLineEdit*>(QStringLiteral("cizelge-kisi-ara"));
    QTest::mouseClick(ara, Qt::LeftButton);
    QTest::keyClicks(odak(pencere_.get()), QStringLiteral("kisi 1"));
    QCOMPARE(ara->text(), QStringLiteral("kisi 1"));
  }

  // The header's actions wrap onto more lines when narrow: nothing overlaps, nothing is cut.
  void baslikDarkenSarar_data() {
    QTest::addColumn<int>("genislik");
    QTest::newRow("900") << 900;
    QTest::newRow("1000") << 1000;
    QTest::newRow("1366") << 1366;
  }
  void baslikDarkenSarar() {
    QFETCH(int, genislik);
    ac(onIkiNoktali(40), QSize(genislik, 700));
    QVERIFY(dagit());
    test::olaylariBitir();
    CizelgeSayfasi* s = sayfa();
    std::vector<QRect> alanlar;
    for (const char* ad : {"cizelge-ay", "mod-vardiya", "mod-nokta", "cizelge-uyari-dugmesi",
                           "cizelge-surumler", "cizelge-ciktilar", "ayi-dagit"}) {
      auto* w = s->findChild<QWidget*>(QLatin1String(ad));
      QVERIFY2(w && w->isVisible(), ad);
      const QRect a = kokte(w, s);
      QVERIFY2(s->rect().contains(a), qPrintable(QStringLiteral("%1 kesik: %2,%3 %4×%5 / %6")
                                                     .arg(QLatin1String(ad))
                                                     .arg(a.x())
                                                     .arg(a.y())
                                                     .arg(a.width())
                                                     .arg(a.height())
                                                     .arg(s->width())));
      alanlar.push_back(a);
    }
    for (std::size_t i = 0; i < alanlar.size(); ++i)
      for (std::size_t j = i + 1; j < alanlar.size(); ++j)
        if (!(i == 1 && j == 2))
          QVERIFY2(!alanlar[i].intersects(alanlar[j]),
                   qPrintable(QStringLiteral("%1-%2").arg(i).arg(j)));
    // The title block never runs under the actions.
    auto* alt = s->findChild<QWidget*>(QStringLiteral("cizelge-alt-baslik"));
    for (const QRect& a : alanlar) QVERIFY(!kokte(alt, s).intersects(a));
  }

  // The grid is tall enough for its last row above the horizontal bar, and shows no vertical bar
  // when every row fits.
  void sonSatirKaydirmaCubugununAltindaKalmaz() {
    ac(onIkiNoktali(12), QSize(1100, 900));
    QVERIFY(dagit());
    CizelgeIzgarasi* iz = sayfa()->izgara();
    QTRY_VERIFY(iz->yatay()->isVisible());
    QVERIFY(!iz->dikey()->isVisible());
    const int R = iz->satirSayisi();
    QWidget* govde = iz->govde();
    QCOMPARE(govde->height(), R * CizelgeIzgarasi::satirYuksekligi);
    QVERIFY(kokte(govde, iz).bottom() < kokte(iz->yatay(), iz).top());
    // A wider window: no horizontal bar, still every row.
    pencere_->resize(1900, 900);
    QTRY_VERIFY(!iz->yatay()->isVisible());
    QVERIFY(!iz->dikey()->isVisible());
    QCOMPARE(govde->height(), R * CizelgeIzgarasi::satirYuksekligi);
  }

  // A dimmed window opened over another paints the window under it itself: no see-through pixels
  // that turn black on a desktop without a compositor.
  void pencereArkasiSaydamDegil() {
    QWidget ana;
    ana.setAutoFillBackground(true);
    QPalette pal = ana.palette();
    pal.setColor(QPalette::Window, Qt::white);
    ana.setPalette(pal);
    ana.resize(800, 600);
    ana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ana));
    bool bakildi = false;
    QTimer::singleShot(0, [&] {
      auto* p = qobject_cast<Pencere*>(QApplication::activeModalWidget());
      QVERIFY(p);
      // The checks in a lambda of their own: the window is closed even when one fails.
      [&] {
        QVERIFY(!p->testAttribute(Qt::WA_TranslucentBackground));
        // It covers the part of the window that is on the screen.
        QCOMPARE(p->geometry(), ana.geometry() & ana.screen()->availableGeometry());
        const QImage resim = p->grab().toImage();
        const QColor kose = resim.pixelColor(6, 6);
        // White under a dim of 110/255: grey, neither white nor black.
        QVERIFY2(kose.red() > 100 && kose.red() < 200, qPrintable(kose.name()));
        bakildi = true;
      }();
      p->reject();
    });
    Pencere p(&ana, QStringLiteral("Deneme"), 400);
    p.icerikDuzeni()->addWidget(new QLabel(QStringLiteral("İçerik")));
    p.exec();
    QVERIFY(bakildi);
  }

  // Staff requests: made from the cell menu, honoured by the distribution, counted in the panel,
  // marked in the grid and listed on the leaves page (screenshots at 1366×768 in both palettes,
  // with the request window open over the leaves page).
  void istekler() {
    Isletme is = onIkiNoktali(60);
    for (int k = 0; k < 12; ++k) {
      Istek r;
      r.id = "istek" + std::to_string(k);
      r.personel = is.personel[static_cast<std::size_t>(k)].id;
      r.tarih = "2026-03-1" + std::to_string(k % 9);
      if (k % 3 == 0) {
        r.tur = IstekTuru::vardiya;
        r.vardiya = "gece";
      }
      is.istekler.push_back(r);
    }
    // One that cannot be met: a post the person does not work at.
    is.personel[5].noktalar = {"n1"};
    Istek olmaz;
    olmaz.id = "olmaz";
    olmaz.personel = is.personel[5].id;
    olmaz.tarih = "2026-03-12";
    olmaz.tur = IstekTuru::vardiya;
    olmaz.vardiya = "gece";
    olmaz.nokta = "n2";
    olmaz.not_ = "Okul toplantısı";
    is.istekler.push_back(olmaz);
    ac(is, QSize(1366, 768));
    const std::string kisi = isletmeDurumu().isletme().personel[20].id;
    auto* menu = sayfa()->hucreMenusu(kisi, "2026-03-05", pencere_->mapToGlobal(QPoint(600, 300)));
    QVERIFY(menu);
    auto* izinIstegi = menu->findChild<QAction*>(QStringLiteral("istek-izin"));
    QVERIFY(izinIstegi);
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("istek-kaldir")));
    izinIstegi->trigger();
    menu->close();
    QCOMPARE(isletmeDurumu().isletme().istekler.size(), 14u);
    QTRY_VERIFY(oncekiMenuGitti());
    menu = sayfa()->hucreMenusu(kisi, "2026-03-05", pencere_->mapToGlobal(QPoint(600, 300)));
    QVERIFY(menu && menu->findChild<QAction*>(QStringLiteral("istek-kaldir")));
    menu->close();
    QTRY_VERIFY(oncekiMenuGitti());

    QVERIFY(dagit());
    auto* satir = sayfa()->findChild<QLabel*>(QStringLiteral("istek-satiri"));
    QVERIFY(satir);
    // Where the panel does not fit beside a wide month it stays shut until the user opens it.
    if (!satir->isVisibleTo(sayfa()))
      QTest::mouseClick(sayfa()->findChild<QPushButton*>(QStringLiteral("cizelge-uyari-dugmesi")),
                        Qt::LeftButton);
    QTRY_VERIFY2(satir->text().startsWith(QStringLiteral("14 isteğin ")),
                 qPrintable(satir->text()));
    QVERIFY(satir->text().contains(QStringLiteral(" karşılandı; karşılanmayanlar")));

    const QString klasor = qEnvironmentVariable("PILTA_GORUNTU_KLASORU");
    if (klasor.isEmpty()) return;
    Tema::o().gecisSuresiAyarla(0);
    // The distribution's notice would cover the rows.
    if (Bildirim* b = gorunenBildirim(pencere_.get())) b->kapat();
    for (Bolum b : {Bolum::cizelge, Bolum::izinler}) {
      pencere_->anaEkran()->git(b);
      for (TemaModu mod : {TemaModu::acik, TemaModu::koyu}) {
        temaModuAyarla(mod);
        test::olaylariBitir();
        QVERIFY(pencere_->grab().save(
            klasor +
            (b == Bolum::cizelge ? QStringLiteral("/istekler-cizelge-1366x768-")
                                 : QStringLiteral("/istekler-izinler-1366x768-")) +
            (mod == TemaModu::koyu ? QStringLiteral("koyu.png") : QStringLiteral("acik.png"))));
      }
    }
    // The request window over the leaves page, opened on the request that was not met.
    auto* izinler = pencere_->findChild<IzinlerSayfasi*>();
    QVERIFY(izinler);
    for (TemaModu mod : {TemaModu::acik, TemaModu::koyu}) {
      temaModuAyarla(mod);
      test::olaylariBitir();
      bool cekildi = false;
      QTimer::singleShot(0, [&] {
        auto* p = qobject_cast<IstekPenceresi*>(QApplication::activeModalWidget());
        if (!p) return;
        test::olaylariBitir();
        cekildi = p->grab().save(
            klasor + QStringLiteral("/istekler-pencere-1366x768-") +
            (mod == TemaModu::koyu ? QStringLiteral("koyu.png") : QStringLiteral("acik.png")));
        p->reject();
      });
      izinler->istegiDuzenle("olmaz");
      QVERIFY(cekildi);
    }
  }

  // Screens by eye: the grid in post mode, scrolled to its last row, in both palettes and sizes.
  void goruntuler() {
    const QString klasor = qEnvironmentVariable("PILTA_GORUNTU_KLASORU");
    if (klasor.isEmpty()) QSKIP("PILTA_GORUNTU_KLASORU yok");
    Tema::o().gecisSuresiAyarla(0);
    ac(onIkiNoktali(60), QSize(1366, 768));
    QVERIFY(dagit());
    sayfa()->findChild<QPushButton*>(QStringLiteral("mod-nokta"))->click();
    for (QSize boyut : {QSize(1366, 768), QSize(1920, 1080)}) {
      pencere_->resize(boyut);
      for (TemaModu mod : {TemaModu::acik, TemaModu::koyu}) {
        temaModuAyarla(mod);
        test::olaylariBitir();
        CizelgeIzgarasi* iz = sayfa()->izgara();
        iz->dikey()->setValue(iz->dikey()->maximum());
        test::olaylariBitir();
        const QString ad =
            QStringLiteral("/cizelge-nokta-%1x%2-%3.png")
                .arg(boyut.width())
                .arg(boyut.height())
                .arg(mod == TemaModu::koyu ? QStringLiteral("koyu") : QStringLiteral("acik"));
        QVERIFY(pencere_->grab().save(klasor + ad));
      }
    }
    // The cell menu of a 12-post business over the window, at 1366×768.
    pencere_->resize(1366, 768);
    temaModuAyarla(TemaModu::acik);
    test::olaylariBitir();
    auto* menu = sayfa()->hucreMenusu(isletmeDurumu().isletme().personel[3].id, "2026-03-12",
                                      pencere_->mapToGlobal(QPoint(600, 300)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QVERIFY(menu->grab().save(klasor + QStringLiteral("/hucre-menusu-12-nokta.png")));
    menu->close();
  }
};

QTEST_MAIN(CizelgeEkraniTesti)
#include "cizelge_ekrani_test.moc"
