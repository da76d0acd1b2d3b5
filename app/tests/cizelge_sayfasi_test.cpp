// The schedule page: what the grid, summaries and panel show, the layout rules, distributing and
// redistributing with undo, the cell menu, drag and drop with Escape, and screenshots of a
// 34-person month.
#include "ekranlar/cizelge/cizelge_sayfasi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPromise>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrent>
#include <QtTest>

#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/uydur_penceresi.h"
#include "bilesenler/yerine_penceresi.h"
#include "cizelge_destek.h"
#include "denetim.h"
#include "ekran_destek.h"
#include "ekranlar/cizelge/cizelge_sayfasi_hesap.h"
#include "ekranlar/cizelge/cizelge_sayfasi_izgara.h"
#include "ekranlar/cizelge/cizelge_sayfasi_menu.h"
#include "ekranlar/cizelge/cizelge_sayfasi_panel.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "ekranlar/izinler/izinler_sayfasi.h"
#include "hata.h"
#include "kancalar.h"

using namespace pilta;
using namespace pilta::test;

namespace {

// A fixed today in the middle of March splits that month into nine past days, the 10th itself and
// the days after it. Tests that open "2026-03" therefore meet the questions about a month already
// under way, while "2026-04" is wholly in the future and is distributed without a question.
const Tarih bugunTarihi{2026, 3, 10};

// Sends the event straight to `w` and returns after it has been handled, so the checks can follow
// at once. The caller passes the buttons held after the event: LeftButton for a press or a move of
// a drag, NoButton for the release. `yer` is in the widget's own coordinates.
void fareOlayi(QWidget* w, QEvent::Type tur, QPoint yer, Qt::MouseButtons dugmeler) {
  // For a move Qt expects no changed button, just the held ones in `dugmeler`; a press and a
  // release name the left button as the one that changed.
  const Qt::MouseButton dugme = tur == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent olay(tur, QPointF(yer), QPointF(w->mapToGlobal(yer)), dugme, dugmeler,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &olay);
}

// Puts a real page into the window of Ortam. The page keeps working on `*durum`, so it has to go
// first: the window owns the page, and Ortam's destructor deletes the window before it closes the
// state.
struct SayfaOrtami : Ortam {
  CizelgeSayfasi* sayfa = nullptr;
  SayfaOrtami(Isletme is, const std::string& ay, const Tarih& b = bugunTarihi)
      : Ortam(std::move(is), b) {
    // The month is set in the state before the page is built, so the page starts on the month the
    // test asked for instead of changing to it afterwards.
    durum->gecerliAyiAyarla(ay);
    auto* d = new QVBoxLayout(pencere.get());
    d->setContentsMargins(0, 0, 0, 0);
    // Owned by the window as its Qt parent; `sayfa` is a plain pointer for the tests and must not
    // be deleted by them.
    sayfa = new CizelgeSayfasi(*durum, pencere.get());
    d->addWidget(sayfa);
    pencere->show();
    (void)QTest::qWaitForWindowExposed(pencere.get());
  }
  // True means that the page is idle again within five seconds, not that the month was
  // distributed. It is also true when a question was answered with a cancel or when the worker
  // failed, so callers check the schedule or the notice themselves.
  bool dagitVeBekle() {
    sayfa->dagit();
    // The page takes even a ready result on a later turn of the event loop, so the wait has to run
    // that loop; reading the schedule right after dagit() would be too early.
    return QTest::qWaitFor([&] { return !sayfa->mesgul(); }, 5000);
  }
  // The rectangle is used with the grid's govde() as the target of fareOlayi, so its centre can be
  // passed on without mapping.
  QRect hucreAlani(const std::string& kisi, const std::string& gun) const {
    return sayfa->izgara()->hucreAlani(kisi, gun);
  }
};

// Two people with a shift on the same day, for the drag tests.
std::pair<std::string, std::string> vardiyaliIkiKisi(const Isletme& is, const std::string& gun) {
  // Collects the people in the order of their first assignment on the day, without duplicates,
  // then looks for someone whose shift or post differs from that of the first person. A swap of
  // two equal cells would change nothing that the drag test could see. The month must already have
  // a schedule, since the result of bul() is used unchecked.
  std::vector<std::string> kisiler;
  for (const Atama& a : is.cizelgeler.bul(gun.substr(0, 7))->atamalar)
    if (a.g == gun && !a.v.empty() &&
        std::find(kisiler.begin(), kisiler.end(), a.p) == kisiler.end())
      kisiler.push_back(a.p);
  // Starts at 1 because person 0 is the fixed side of the comparison. With people working morning,
  // morning and evening, index 1 is passed over and the pair is persons 0 and 2.
  for (std::size_t i = 1; i < kisiler.size(); ++i) {
    const auto a = hucre(is, kisiler[0], gun), b = hucre(is, kisiler[i], gun);
    if (a.front().v != b.front().v || a.front().n != b.front().n) return {kisiler[0], kisiler[i]};
  }
  // Everybody has the same shift and post: any two will do. at() throws when fewer than two people
  // work that day, which fails the test instead of reading past the end.
  return {kisiler.at(0), kisiler.at(1)};
}

// Holds the worker's distribution until the test lets it finish; puts the real worker back after.
struct BekleyenDagitim {
  // The page holds the future of this promise, so it stays busy until bitir() is called.
  QPromise<DagitimSonucu> soz;
  // What the page handed over at the start. bitir() computes from it, so a change made to the
  // state in between is not in the result, just as with a real worker.
  Isletme kopya;
  // Initialised before the constructor's body runs, so it still gets the runner that was in place
  // before the replacement.
  decltype(ekranHizmetleri().dagitimCalistir) onceki = ekranHizmetleri().dagitimCalistir;
  BekleyenDagitim() {
    // The runner keeps `this`, and it stays installed until the destructor. The object must
    // therefore stay where it was made, which is why copying is deleted below.
    ekranHizmetleri().dagitimCalistir = [this](Isletme k, std::string, std::optional<std::string>,
                                               bool) {
      kopya = std::move(k);
      return soz.future();
    };
    // Started before the page can ask for the future, so what the page receives is a running
    // computation.
    soz.start();
  }
  ~BekleyenDagitim() { ekranHizmetleri().dagitimCalistir = onceki; }
  BekleyenDagitim(const BekleyenDagitim&) = delete;
  BekleyenDagitim& operator=(const BekleyenDagitim&) = delete;
  // Finishes the held run on the test's own thread. `ay` has to be the month the page is
  // distributing, because the runner above does not keep the month it was given. The page reacts
  // on a later turn, so callers wait with QTRY_VERIFY.
  void bitir(const std::string& ay) {
    // The result goes in before finish(); a finished promise accepts no more results.
    soz.addResult(dagitimiHesapla(kopya, ay, {}));
    soz.finish();
  }
};

}  // namespace

// The tests build their own business, state and page, so they can run in any order or alone. What
// they share is the process-wide table of services: initTestCase installs the in-place runners,
// init adds answers for the questions, and cleanup puts the table back.
class CizelgeSayfasiTesti : public QObject {
  Q_OBJECT

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

 private slots:
  // Qt Test calls this after each test function and each data row. Dropping the backup is what
  // restores the services, so lambdas that captured a test's local variables do not outlive that
  // test in the table.
  void cleanup() { kancalar_.reset(); }
  // Runs once, before the first init(). The runners set here are therefore already in the table
  // when init() takes its backup, and they survive the restore in cleanup().
  void initTestCase() {
    temayiKur(*qApp);
    yerindeCalistir();
  }
  // Gives every question asked on the ordinary path an answer, because a real dialog would block
  // the test in its own event loop. Tests about the questions replace these lambdas again.
  void init() {
    // Has to come before the replacements below, so that they are undone too.
    kancalar_.emplace();
    // false is the answer "from the start of the month"; true would mean from today on.
    ekranHizmetleri().hangiGundenSor = [](QWidget*, const Tarih&) {
      return std::optional<bool>(false);
    };
    // Redistribute with few changes and without a chosen day, which leaves the start to the page's
    // own proposal.
    ekranHizmetleri().yenidenDagitilsinMi = [](QWidget*, const std::string&, bool,
                                               const std::optional<std::string>&) {
      return std::optional<Yeniden>(Yeniden::az);
    };
    bilesenHizmetleri().onayIste = [](QWidget*, const QString&, const QString&, const QString&) {
      return true;
    };
  }

  // ---- computations ------------------------------------------------------------------------

  void yerlesim_data() {
    QTest::addColumn<int>("genislik");
    QTest::addColumn<int>("gunler");
    // An int can carry the three states through the data table; yerlesim() turns it back into an
    // optional bool.
    QTest::addColumn<int>("tercih");  // -1 none, 0 hidden, 1 shown
    QTest::addColumn<bool>("uyariVar");
    QTest::addColumn<bool>("sigar");
    QTest::addColumn<bool>("gorunur");
    QTest::addColumn<int>("gunGenisligi");
    // 1280 − 380 = 900; (900 − 341) / 31 ≈ 18 < 26: no room; 900 / 31 → 29.
    QTest::newRow("dar-31") << 1280 << 31 << -1 << true << false << false << 29;
    // Asking for the panel beats the lack of room. The days then get the smallest width, 26,
    // instead of the computed 18, and the grid scrolls sideways.
    QTest::newRow("dar-31-istenen") << 1280 << 31 << 1 << true << false << true << 26;
    // 1800 − 380 = 1420; (1420 − 341) / 31 ≈ 34.8, rounded down to 34. That is at least 26, so the
    // panel fits, and the warnings open it without the user asking.
    QTest::newRow("genis-uyarili") << 1800 << 31 << -1 << true << true << true << 34;
    // The panel would fit but has nothing to show. Without it the days could take 1420 / 31 ≈ 45,
    // and the width stops at the upper limit of 38.
    QTest::newRow("genis-uyarisiz") << 1800 << 31 << -1 << false << true << false << 38;
    // A panel the user has shut stays shut although there are warnings and room. 1420 / 30 ≈ 47 is
    // again held at 38.
    QTest::newRow("genis-kapatilmis") << 1800 << 30 << 0 << true << true << false << 38;
  }
  void yerlesim() {
    QFETCH(int, genislik);
    QFETCH(int, gunler);
    QFETCH(int, tercih);
    QFETCH(bool, uyariVar);
    // −1 becomes an empty optional, which lets the warnings and the room decide; 0 and 1 become
    // the user's explicit false and true.
    const Yerlesim y = yerlesimHesapla(
        genislik, gunler, tercih < 0 ? std::nullopt : std::optional<bool>(tercih == 1), uyariVar);
    QTEST(y.panelSigar, "sigar");
    QTEST(y.panelGorunur, "gorunur");
    QTEST(y.gunGenisligi, "gunGenisligi");
  }

  void uyariDugmesiYazisi() {
    Uyari ciddi;
    ciddi.ciddi = true;
    // Left as constructed: a warning that is not serious, counted under "uyarı" and not under
    // "sorun".
    Uyari hafif;
    // The second argument tells whether the month is distributed. An empty list proves nothing
    // about a month without a plan, so the button shows its neutral name there and "Kurallara
    // uygun" just for the distributed one.
    QCOMPARE(uyariDugmesi({}, false).metin, QStringLiteral("Kurallar"));
    QCOMPARE(uyariDugmesi({}, true).metin, QStringLiteral("Kurallara uygun"));
    // One serious and two ordinary warnings give both parts. A part whose count is zero is left
    // out, as the next check shows.
    QCOMPARE(uyariDugmesi({ciddi, hafif, hafif}, true).metin, QStringLiteral("1 sorun · 2 uyarı"));
    QCOMPARE(uyariDugmesi({hafif}, true).metin, QStringLiteral("1 uyarı"));
    QVERIFY(uyariDugmesi({ciddi}, true).durum == UyariDurumu::sorun);
  }

  // An unmet request is an information line: a quiet card in the panel, never a problem or a
  // caution in the header's count, and the month with nothing else stays within the rules.
  void bilgiSatiriSayilmaz() {
    Uyari ciddi;
    ciddi.ciddi = true;
    Uyari bilgi;
    bilgi.tur = UyariTuru::istek;
    // This flag takes the line out of the count. Without it the entry would be an ordinary caution
    // and the button would read "1 uyarı".
    bilgi.bilgi = true;
    bilgi.baslik = "Kişi a: istek karşılanmadı (izin istiyor)";
    QCOMPARE(uyariDugmesi({bilgi}, true).metin, QStringLiteral("Kurallara uygun"));
    QVERIFY(uyariDugmesi({bilgi}, true).durum == UyariDurumu::uygun);
    QCOMPARE(uyariDugmesi({ciddi, bilgi}, true).metin, QStringLiteral("1 sorun"));

    // The panel has no parent and is not shown. isVisible() would be false for all of its
    // children, so the checks below use isHidden(), which tells whether a widget itself was
    // hidden.
    UyariPaneli panel;
    UyariPaneli::Veri v;
    v.dagitildi = true;
    v.uyarilar = {bilgi};
    // The request counts are passed beside the list of warnings: two requests with one met give "2
    // isteğin 1'i", although the list holds a single card.
    v.istekSayisi = 2;
    v.istekKarsilanan = 1;
    panel.ayarla(v);
    QCOMPARE(panel.kartlar().size(), std::size_t(1));
    QCOMPARE(panel.kartlar().front()->baslik(),
             QStringLiteral("Kişi a: istek karşılanmadı (izin istiyor)"));
    // An unmet request alone gives redistribution nothing to repair, so the fix button is not
    // offered.
    QVERIFY(panel.duzeltDugmesi()->isHidden());
    // The text alone is not enough, since a label may exist in a hidden part of the panel. The
    // loop wants one that is hidden neither itself nor through its direct parent.
    bool uygun = false;
    for (QLabel* l : panel.findChildren<QLabel*>())
      uygun = uygun || (l->text() == QStringLiteral("Kurallara uygun") && !l->isHidden() &&
                        !l->parentWidget()->isHidden());
    QVERIFY(uygun);
    QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("istek-satiri"))->text(),
             QStringLiteral("2 isteğin 1'i karşılandı; karşılanmayanlar nedenleriyle aşağıda."));
  }

  // Covers the first day a fix may touch and whether it is worth offering one. A past month gives
  // none, a future month its first day, and the current month tomorrow, so days already worked and
  // today stay as they are.
  void duzeltmeBaslangici() {
    const Tarih b{2026, 3, 10};
    QCOMPARE(duzeltmeBasi("2026-02", b), std::nullopt);
    QCOMPARE(duzeltmeBasi("2026-04", b), std::optional<std::string>("2026-04-01"));
    QCOMPARE(duzeltmeBasi("2026-03", b), std::optional<std::string>("2026-03-11"));
    // On the 31st tomorrow belongs to April, so nothing is left to fix in March.
    // sonGundeYenidenDagitilmaz shows the same limit on the page.
    QCOMPARE(duzeltmeBasi("2026-03", Tarih{2026, 3, 31}), std::nullopt);
    // A problem only before the fix start does not offer the button.
    Uyari u;
    u.tur = UyariTuru::izinli;
    u.ciddi = true;
    u.gunler = {"2026-03-05"};
    QVERIFY(!duzeltilebilir({u}, "2026-03", b));
    // One day on or after the start, the 11th, is enough; the warning's earlier day does not
    // matter then.
    u.gunler.push_back("2026-03-12");
    QVERIFY(duzeltilebilir({u}, "2026-03", b));
    // The same serious warning with the same days is refused because of its kind. The next check
    // goes the other way: a warning that is not serious is accepted, so the kind decides here and
    // not the weight.
    u.tur = UyariTuru::dinlenme;
    QVERIFY(!duzeltilebilir({u}, "2026-03", b));
    u.tur = UyariTuru::fazla;
    u.ciddi = false;
    QVERIFY(duzeltilebilir({u}, "2026-03", b));
  }

  void kenarKaydirmaHizi() {
    const QSize govde(800, 400);
    // Between 6 and 40 pixels per tick, growing towards and past the edge.
    QCOMPARE(kenarHizi(QPointF(400, 200), govde), QPoint(0, 0));
    // 373 is 27 pixels above the bottom edge of 400, and gives the slowest speed.
    QCOMPARE(kenarHizi(QPointF(400, 373), govde).y(), 6);
    // 70 pixels past the edge the speed is held at 40, however far the pointer goes.
    QCOMPARE(kenarHizi(QPointF(400, 470), govde).y(), 40);
    // Negative means up or left. Ten pixels from the edge give 14, the same as 10 pixels from the
    // right edge in the check at x = 790.
    QCOMPARE(kenarHizi(QPointF(400, 10), govde).y(), -14);
    QCOMPARE(kenarHizi(QPointF(100, 390), govde).y(), 0);  // over the names: no vertical scroll
    QCOMPARE(kenarHizi(QPointF(790, 200), govde).x(), 14);
    // x = 190 behaves like a point 10 pixels inside an edge. The left scroll zone is thus measured
    // from the end of the names column, not from the left side of the body.
    QCOMPARE(kenarHizi(QPointF(190, 200), govde).x(), -14);
  }

  // The arguments are the pointer, the area and the ghost's size. The ghost keeps 14 pixels away
  // from the pointer on the side it is placed on.
  void golgeninYeri() {
    // Right and below the pointer when there is room; left and above near the far edges.
    QCOMPARE(golgeYerlesimi(QPoint(100, 100), QSize(1000, 800), QSize(36, 30)), QPoint(114, 114));
    // Turned over on both axes: 900 − 14 − 36 = 850 and 790 − 14 − 30 = 746. Downwards 790 + 14 +
    // 30 would pass 800, while 900 + 14 + 36 = 950 is still inside 1000, so the sideways turn
    // comes before the ghost would be cut.
    QCOMPARE(golgeYerlesimi(QPoint(900, 790), QSize(1000, 800), QSize(36, 30)), QPoint(850, 746));
    QCOMPARE(golgeYerlesimi(QPoint(2, 2), QSize(1000, 800), QSize(36, 30)), QPoint(16, 16));
  }

  // Writes the month by hand instead of distributing it, so the content of every cell checked
  // below is known in advance. The text, the colour kind and the marks come from hucreIcerigi, the
  // explanation from hucreIpucu.
  void hucreIcerikleri() {
    Isletme is = ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi));
    const std::string ay = "2026-03";
    auto& p = is.personel;
    Cizelge c;
    c.ay = ay;
    // Two shifts on one day: the first shift's letter and "+".
    c.atamalar.push_back({"2026-03-02", "kapi", "sabah", p[0].id, false});
    c.atamalar.push_back({"2026-03-02", "depo", "aksam", p[0].id, true});
    // A shift while on leave (p[2] is on leave 13-17 March): the shift shows, and the breach.
    c.atamalar.push_back({"2026-03-14", "kapi", "sabah", p[2].id, false});
    // A day left free by hand.
    c.atamalar.push_back({"2026-03-03", "", "", p[0].id, true});
    is.cizelgeler.ata(ay, c);
    // Computes the month's view without a page or a state. The 1 stands where the page tests pass
    // the state's change number.
    const auto h = ayHesapla(is, ay, 1);
    // The cell functions take row and column numbers. at() throws for a person who has no row, so
    // a wrong fixture fails here and not with a strange text later.
    auto satir = [&](const Personel& k) { return h->kisiSirasi.at(k.id); };
    auto gun = [&](const char* g) { return h->gunSirasi(g); };

    // The fourth argument switches from shift letters to post names; the call below with true
    // shows the short name of the first shift's post.
    HucreIcerigi ic = hucreIcerigi(*h, satir(p[0]), gun("2026-03-02"), false, nullptr);
    QCOMPARE(ic.metin, QString::fromStdString(is.vardiya("sabah")->kisa) + QLatin1Char('+'));
    // One hand-made entry out of two is enough to mark the whole cell.
    QVERIFY(ic.elle);
    // The colour follows the first shift of the day, as the letter does; the evening shift is seen
    // just in the "+".
    QVERIFY(ic.tur == VardiyaTuru::sabah);
    ic = hucreIcerigi(*h, satir(p[0]), gun("2026-03-02"), true, nullptr);
    QCOMPARE(ic.metin, QString::fromStdString(is.noktaKisalari().at("kapi")) + QLatin1Char('+'));

    ic = hucreIcerigi(*h, satir(p[2]), gun("2026-03-14"), false, nullptr);
    QVERIFY(ic.vardiyali);
    QVERIFY(ic.ihlal);
    // The same leave one day later, without a shift: now the leave itself fills the cell. On the
    // 14th the shift took its place and the leave was visible as a breach.
    ic = hucreIcerigi(*h, satir(p[2]), gun("2026-03-15"), false, nullptr);
    QCOMPARE(ic.metin, QStringLiteral("İ"));
    QVERIFY(ic.tur == VardiyaTuru::izin);
    QVERIFY(hucreIpucu(*h, satir(p[2]), gun("2026-03-15")).contains(QStringLiteral("Yıllık izin")));

    ic = hucreIcerigi(*h, satir(p[0]), gun("2026-03-03"), false, nullptr);
    // The text is empty like that of a free day, so the hand mark and the tooltip are what tell a
    // deliberate day off from one nobody has filled.
    QVERIFY(ic.metin.isEmpty());
    QVERIFY(ic.elle);
    QVERIFY(hucreIpucu(*h, satir(p[0]), gun("2026-03-03"))
                .endsWith(QStringLiteral("Elle boş bırakıldı")));
    // p[3] cannot work on Sundays: "–" only when nothing else is in the cell.
    ic = hucreIcerigi(*h, satir(p[3]), gun("2026-03-08"), false, nullptr);
    QCOMPARE(ic.metin, QStringLiteral("–"));
    QVERIFY(hucreIpucu(*h, satir(p[3]), gun("2026-03-08"))
                .endsWith(QStringLiteral("Çalışamayacağı gün")));
    // The day after, a Monday, has neither a shift nor a restriction, and the tooltip calls it an
    // ordinary day off.
    QVERIFY(hucreIpucu(*h, satir(p[3]), gun("2026-03-09")).endsWith(QStringLiteral("Tatil")));
    // section() takes the part before the first line break, the heading with name and date; the
    // checks above look at the end of the text.
    QCOMPARE(hucreIpucu(*h, satir(p[3]), gun("2026-03-09")).section(QLatin1Char('\n'), 0, 0),
             QString::fromStdString(p[3].ad) + QStringLiteral(" · 9 Mart Pazartesi"));
  }

  void arama() {
    Isletme is = ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi));
    const std::string ay = "2026-03";
    Cizelge c;
    c.ay = ay;
    // p[0] is not limited to the depot but works there this month.
    c.atamalar.push_back({"2026-03-02", "depo", "sabah", is.personel[0].id, false});
    is.cizelgeler.ata(ay, c);
    const auto h = ayHesapla(is, ay, 1);
    // The search is given the post's short name as the grid shows it, taken from the same table
    // and not written out, so the test does not depend on how the name is shortened.
    const std::string depoKisa = is.noktaKisalari().at("depo");
    std::vector<std::string> bulunan;
    // aramaSatirlari returns row numbers of the unfiltered month, which have to be turned into
    // people through h->kisiler.
    for (int i : aramaSatirlari(*h, QString::fromStdString(depoKisa)))
      bulunan.push_back(h->kisiler[static_cast<std::size_t>(i)].id);
    QVERIFY(std::find(bulunan.begin(), bulunan.end(), is.personel[0].id) != bulunan.end());
    QVERIFY(std::find(bulunan.begin(), bulunan.end(), is.personel[5].id) !=
            bulunan.end());  // limited to the depot
    // Person 1 has no shift at the depot this month and is not limited to it. Somebody who merely
    // could work there must not match, or a post name would find nearly everybody.
    QVERIFY(std::find(bulunan.begin(), bulunan.end(), is.personel[1].id) == bulunan.end());
    // Turkish letters fold: "sahin" finds "Şahin".
    const auto s = aramaSatirlari(*h, QStringLiteral("sahin"));
    QCOMPARE(s.size(), std::size_t(1));
    QCOMPARE(h->kisiler[static_cast<std::size_t>(s[0])].ad, std::string("Zeynep Şahin"));
    // A query of blanks counts as no query and returns all rows, not none.
    QCOMPARE(aramaSatirlari(*h, QStringLiteral("  ")).size(), h->kisiler.size());
  }

  // A chip too narrow for its text draws it smaller, then its first letters; never "…" alone.
  void kutuYazisiSigar_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<double>("genislik");
    // For a shortened text the check uses just its first letter, because how many letters fit
    // depends on the fonts of the machine: "LA+" would pass for "L+" as well.
    QTest::addColumn<QString>("beklenen");  // empty: the whole text
    QTest::newRow("sığan") << QStringLiteral("S") << 22.0 << QString();
    QTest::newRow("küçülerek sığan") << QStringLiteral("KP") << 22.0 << QString();
    QTest::newRow("iki vardiya") << QStringLiteral("K+") << 22.0 << QString();
    QTest::newRow("geniş gün") << QStringLiteral("KAP") << 34.0 << QString();
    QTest::newRow("uzun kısa ad") << QStringLiteral("LABORATUVAR") << 22.0 << QStringLiteral("L");
    QTest::newRow("uzun ve artılı")
        << QStringLiteral("LABORATUVAR+") << 22.0 << QStringLiteral("L+");
  }
  void kutuYazisiSigar() {
    QFETCH(QString, metin);
    QFETCH(double, genislik);
    QFETCH(QString, beklenen);
    // Returns the text to draw and its size together; the size is meaningful for that text alone,
    // and both are measured below.
    const auto [gorunen, boy] = kutuYazisi(metin, genislik);
    // 0x2026 is the single character "…".
    QVERIFY(!gorunen.contains(QChar(0x2026)));
    QVERIFY(boy >= 8.5 && boy <= 12.5);
    // Measured with the weight the test expects in the grid, 700, and with four pixels of the
    // width kept free. For a day of 22 the text may take 18.
    QVERIFY(QFontMetrics(govdeYazisi(boy, 700)).horizontalAdvance(gorunen) <= genislik - 4);
    if (beklenen.isEmpty())
      QCOMPARE(gorunen, metin);
    else
      QVERIFY2(gorunen.size() < metin.size() && gorunen.startsWith(beklenen.left(1)) &&
                   gorunen.endsWith(QLatin1Char('+')) == metin.endsWith(QLatin1Char('+')) &&
                   metin.startsWith(
                       gorunen.left(gorunen.size() - (metin.endsWith(QLatin1Char('+')) ? 1 : 0))),
               qPrintable(gorunen));
  }

  // ---- the page ------------------------------------------------------------------------------

  // The wheel over the names and days scrolls the rows; Shift+wheel and a touchpad's sideways
  // swipe scroll the days.
  void tekerlekIzgarayiKaydirir() {
    SayfaOrtami o(ornekFabrika(bugunTarihi, sabitZaman(bugunTarihi)), "2026-03");
    // Small enough for both scroll bars: the 34 people do not fit in the height, nor the 31 days
    // in the width.
    o.pencere->resize(1000, 600);
    CizelgeIzgarasi* iz = o.sayfa->izgara();
    QWidget* govde = iz->govde();
    QTRY_VERIFY(iz->dikey()->isVisible() && iz->yatay()->isVisible());
    // Takes the angle before the pixels, the other way round than the QWheelEvent constructor.
    // Negative values scroll down or to the right, and one notch of a wheel is 120.
    auto teker = [&](QWidget* w, QPoint yer, QPoint aci, QPoint piksel, Qt::KeyboardModifiers m) {
      QWheelEvent e(QPointF(yer), QPointF(w->mapToGlobal(yer)), piksel, aci, Qt::NoButton, m,
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(w, &e);
    };
    // Over a name and over a day cell.
    teker(govde, QPoint(40, 40), QPoint(0, -120), QPoint(), Qt::NoModifier);
    const int bir = iz->dikey()->value();
    QVERIFY(bir > 0);
    teker(govde, QPoint(400, 40), QPoint(0, -120), QPoint(), Qt::NoModifier);
    QVERIFY(iz->dikey()->value() > bir);
    QCOMPARE(iz->yatay()->value(), 0);
    // Back up past the top stops at 0.
    for (int i = 0; i < 10; ++i)
      teker(govde, QPoint(400, 40), QPoint(0, 120), QPoint(), Qt::NoModifier);
    // Ten notches up are far more than the two down, so the value must stop at the top.
    QCOMPARE(iz->dikey()->value(), 0);
    // Shift+wheel: sideways.
    teker(govde, QPoint(400, 40), QPoint(0, -120), QPoint(), Qt::ShiftModifier);
    // The same vertical notch now moves the days; the rows staying at 0 shows that the event is
    // not used twice.
    QVERIFY(iz->yatay()->value() > 0);
    QCOMPARE(iz->dikey()->value(), 0);
    // A touchpad's horizontal pixels, over the day header too.
    const int x = iz->yatay()->value();
    teker(iz->baslik(), QPoint(400, 20), QPoint(-60, 0), QPoint(-45, 0), Qt::NoModifier);
    // Exactly 45 more: when a touchpad sends pixels they are used as they are, and the angle of
    // −60 sent along with them is ignored.
    QCOMPARE(iz->yatay()->value(), x + 45);
    // Fractions of a step add up instead of getting lost.
    const int y = iz->dikey()->value();
    // Eight times 15 is 120, one full notch. Rounding each small event by itself could give zero
    // eight times.
    for (int i = 0; i < 8; ++i)
      teker(govde, QPoint(400, 40), QPoint(0, -15), QPoint(), Qt::NoModifier);
    QVERIFY(iz->dikey()->value() > y);
  }

  // After typing a search the first match is in view, whatever the scroll position was.
  void aramaIlkEslesmeyeKaydirir() {
    SayfaOrtami o(ornekFabrika(bugunTarihi, sabitZaman(bugunTarihi)), "2026-03");
    o.pencere->resize(1300, 500);
    CizelgeIzgarasi* iz = o.sayfa->izgara();
    QTRY_VERIFY(iz->dikey()->maximum() > 0);
    // Scrolls away from the top first, otherwise the 0 expected below would be there before the
    // search did anything.
    iz->dikey()->setValue(iz->dikey()->maximum());
    QVERIFY(iz->dikey()->value() > 0);
    auto* ara = o.sayfa->findChild<QLineEdit*>(QStringLiteral("cizelge-kisi-ara"));
    QTest::keyClicks(ara, QStringLiteral("a"));
    // Guards the next check: with no matching row the bar would be at 0 as well and prove nothing.
    QVERIFY(iz->satirSayisi() > 0);
    QCOMPARE(iz->dikey()->value(), 0);
    // The hint fits the narrow corner.
    const int ipucu = QFontMetrics(ara->font()).horizontalAdvance(ara->placeholderText());
    // The comparison leaves 42 pixels of the box's width out of the room for the hint.
    QVERIFY2(ipucu <= ara->width() - 42,
             qPrintable(QStringLiteral("%1 / %2").arg(ipucu).arg(ara->width())));
  }

  void aramaKutusuKacKisideGorunur() {
    Isletme is = ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi));
    is.noktalar.resize(1);
    // Eight people is the largest crew tested without the box; the ninth, added below, makes it
    // appear.
    is.personel.resize(8);
    SayfaOrtami o(std::move(is), "2026-04");
    auto* ara = o.sayfa->findChild<QLineEdit*>(QStringLiteral("cizelge-kisi-ara"));
    QVERIFY(ara);
    QVERIFY(!ara->isVisible());
    // One post: no Vardiya/Nokta switch.
    QVERIFY(!o.sayfa->findChild<QPushButton*>(QStringLiteral("mod-nokta"))->isVisible());
    // The page follows a change of the state at once, so the checks after it need no wait.
    o.durum->degistir([](Isletme& i) {
      Personel p;
      p.id = "yeni";
      p.ad = "Yeni Kişi";
      i.personel.push_back(p);
    });
    QVERIFY(ara->isVisible());
    QCOMPARE(ara->placeholderText(), QStringLiteral("Personel · ara"));
    // The filter works while typing, without Enter. One of the nine rows stays, and the counter
    // beside the box tells that the others are hidden and not gone.
    QTest::keyClicks(ara, QStringLiteral("yeni"));
    QCOMPARE(o.sayfa->izgara()->veri().satirlar.size(), std::size_t(1));
    auto* sayac = o.sayfa->findChild<QToolButton*>(QStringLiteral("cizelge-arama-sayaci"));
    QVERIFY(sayac->isVisible());
    QVERIFY(sayac->toolTip().startsWith(QStringLiteral("9 kişiden 1 kişi gösteriliyor")));
    // Clicking the counter drops the filter, and all nine rows are back.
    sayac->click();
    QCOMPARE(o.sayfa->izgara()->veri().satirlar.size(), std::size_t(9));
  }

  void bosAyVeBosDurum() {
    Isletme is = ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi));
    // Without people there are no rows to show: the page puts its empty state in place of the
    // grid, and dagit() answers with a notice instead of starting the worker. The test can
    // therefore read the notice with no wait.
    is.personel.clear();
    SayfaOrtami o(std::move(is), "2026-04");
    QVERIFY(o.sayfa->findChild<QWidget*>(QStringLiteral("cizelge-bos"))->isVisible());
    QVERIFY(!o.sayfa->izgara()->isVisible());
    o.sayfa->dagit();
    QCOMPARE(o.bildirim(), QStringLiteral("Önce personel ekleyin."));
  }

  // Follows one month through a first distribution, a change, a redistribution and its undo. The
  // order matters: the later checks compare with the schedule and the undo count taken in between.
  void dagitYenidenDagitGeriAl() {
    SayfaOrtami o(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), "2026-04");
    auto* uyari = o.sayfa->findChild<QPushButton*>(QStringLiteral("cizelge-uyari-dugmesi"));
    QCOMPARE(uyari->text(), QStringLiteral("Kurallar"));
    QVERIFY(o.sayfa->findChild<QWidget*>(QStringLiteral("cizelge-bilgi"))->isVisible());
    // A future month asks nothing.
    int soruldu = 0;
    // Counts the calls and gives the same answer as init(), so the test can tell that the question
    // was skipped the first time and asked the second.
    ekranHizmetleri().yenidenDagitilsinMi = [&](QWidget*, const std::string&, bool,
                                                const std::optional<std::string>&) {
      ++soruldu;
      return std::optional<Yeniden>(Yeniden::az);
    };
    // Lets pending layout work finish, so that the position taken next is the settled one.
    olaylariBitir();
    const QPoint dagitYeri =
        o.sayfa->findChild<QPushButton*>(QStringLiteral("ayi-dagit"))->mapTo(o.sayfa, QPoint());
    // The width before the text changes from "Kurallar". A button that grew with its text would
    // push its neighbours aside under the user's pointer.
    const int uyariGenisligi = uyari->width();
    QVERIFY(o.dagitVeBekle());
    QCOMPARE(soruldu, 0);
    // The header's buttons stay where they were though the warning button's text changed.
    olaylariBitir();
    QCOMPARE(uyari->width(), uyariGenisligi);
    QCOMPARE(
        o.sayfa->findChild<QPushButton*>(QStringLiteral("ayi-dagit"))->mapTo(o.sayfa, QPoint()),
        dagitYeri);
    QVERIFY(ayDagitildi(o.is(), "2026-04"));
    QVERIFY(o.bildirim().startsWith(QStringLiteral("Nisan 2026 dağıtıldı")));
    QVERIFY(!o.sayfa->findChild<QWidget*>(QStringLiteral("cizelge-bilgi"))->isVisible());
    // Summaries: every working person has hours.
    const auto& h = *o.sayfa->hesap();
    QVERIFY(!h.ozet.empty());
    QVERIFY(h.ozet.at(o.is().personel[0].id).dakika > 0);
    QVERIFY(uyari->text() != QStringLiteral("Kurallar"));
    // A copy, not a reference: the redistribution below replaces this list, and the undo is
    // compared with the old one.
    const auto ilk = o.is().cizelgeler.bul("2026-04")->atamalar;

    // Someone goes on leave mid-month; redistributing with few changes moves only what must move.
    const std::string kisi = o.is().personel[0].id;
    // The leave is a step of its own in the undo history. It is made before `adim` is read, so
    // undoing the redistribution does not take it back.
    o.durum->degistir([&](Isletme& i) {
      Izin z;
      z.id = "yeni-izin";
      z.personel = kisi;
      z.baslangic = "2026-04-13";
      z.bitis = "2026-04-19";
      z.tur = IzinTuru::yillik;
      i.izinler.push_back(z);
    });
    const auto adim = o.durum->geriAlmaSayisi();
    QVERIFY(o.dagitVeBekle());
    // The month has a schedule now, so the question comes even though the month lies in the
    // future.
    QCOMPARE(soruldu, 1);
    const QString mesaj = o.bildirim();
    QVERIFY2(mesaj.contains(QStringLiteral(" kişinin ")) &&
                 mesaj.endsWith(QStringLiteral(
                     " günü değişti (kimler olduğu: Sürümler > \"Kimin değiştiğini göster\").")),
             qPrintable(mesaj));
    QVERIFY(hucre(o.is(), kisi, "2026-04-14").empty());
    // Before overwriting the month, the page keeps the old schedule as an automatic version with
    // this name, so it can still be reached after the undo history is gone.
    const auto surumler = o.durum->surumler("2026-04");
    QVERIFY(std::any_of(surumler.begin(), surumler.end(), [](const CizelgeSurumu& s) {
      return s.otomatik && s.ad == "Yeniden dağıtmadan önce";
    }));
    // Keeping the version and writing the new schedule together make a single undo step; otherwise
    // one "Geri al" would stop half-way.
    QCOMPARE(o.durum->geriAlmaSayisi(), adim + 1);

    // "Geri al" in the notice returns to the first distribution; the leave stays.
    QVERIFY(o.geriAlaBas());
    QCOMPARE(o.durum->geriAlmaSayisi(), adim);
    // Compared with ayniHal against the copy taken after the first distribution.
    QVERIFY(ayniHal(o.is().cizelgeler.bul("2026-04")->atamalar, ilk));
    QVERIFY(o.is().izinli(kisi, "2026-04-14"));
  }

  void dagitmaSorulari() {
    // The current month on the 10th, not yet distributed: "Hangi günden başlasın?" with "Bugünden".
    SayfaOrtami o(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), "2026-03");
    // Stays empty when the question is not asked, so the check below covers both the call and the
    // day passed to it.
    std::optional<Tarih> sorulan;
    ekranHizmetleri().hangiGundenSor = [&](QWidget*, const Tarih& b) {
      sorulan = b;
      return std::optional<bool>(true);
    };
    QVERIFY(o.dagitVeBekle());
    QVERIFY(sorulan && *sorulan == bugunTarihi);
    for (const Atama& a : o.is().cizelgeler.bul("2026-03")->atamalar)
      QVERIFY2(a.g >= "2026-03-10", a.g.c_str());
    // Redistributing asks from tomorrow; "Vazgeç" changes nothing and keeps no version.
    std::optional<std::string> baslangic;
    ekranHizmetleri().yenidenDagitilsinMi = [&](QWidget*, const std::string&, bool gecmis,
                                                const std::optional<std::string>& b) {
      // The proposed start is stored for a check outside the lambda, where QCOMPARE can return
      // from the test.
      baslangic = b;
      Q_ASSERT(!gecmis);
      // An empty optional is the answer "Vazgeç".
      return std::optional<Yeniden>();
    };
    const int no = o.durum->degisiklikNo();
    // dagit() without the waiting helper: after a cancel it returns with nothing started, and
    // mesgul() is false immediately.
    o.sayfa->dagit();
    QCOMPARE(baslangic, std::optional<std::string>("2026-03-11"));
    QVERIFY(!o.sayfa->mesgul());
    // The same change number shows that nothing was written, and the empty version list that the
    // automatic version is kept after the answer and not before the question.
    QCOMPARE(o.durum->degisiklikNo(), no);
    QVERIFY(o.durum->surumler("2026-03").empty());
  }

  // Redistributing from a chosen day of the month. A day before today (the 10th) is asked once
  // more; "Vazgeç" there changes nothing, yes refills from that day and keeps the days before it;
  // a later day asks nothing more.
  void secilenGundenYenidenDagitilir() {
    // One row is one complete run: the day chosen in the first question, whether the second
    // question has to come, its answer, and whether the schedule may change.
    struct Durum {
      const char* secilen;
      bool soruldu;  // the second question
      bool evet;     // its answer
      bool degisti;
    };
    const Durum durumlar[] = {
        {"2026-03-05", true, false, false},
        {"2026-03-05", true, true, true},
        {"2026-03-12", false, false, true},
    };
    // A fresh page and business for each row, so the change made in one run cannot help or spoil
    // the next.
    for (const Durum& d : durumlar) {
      SayfaOrtami o(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), "2026-03");
      ekranHizmetleri().hangiGundenSor = [](QWidget*, const Tarih&) {
        return std::optional<bool>(false);
      };
      QVERIFY(o.dagitVeBekle());
      const std::vector<Atama> ilk = o.is().cizelgeler.bul("2026-03")->atamalar;
      // Someone falls ill on the 5th to the 14th, so refilled days must change.
      const std::string hasta = o.is().personel.front().id;
      QVERIFY(o.durum->degistir([&](Isletme& is) {
        Izin z;
        z.id = "hasta";
        z.personel = hasta;
        z.baslangic = "2026-03-05";
        z.bitis = "2026-03-14";
        z.tur = IzinTuru::rapor;
        is.izinler.push_back(z);
      }));
      const std::vector<Atama> once = o.is().cizelgeler.bul("2026-03")->atamalar;
      // Entering the illness must not touch the schedule by itself; just the redistribution may,
      // or the comparison after "Vazgeç" would blame the wrong step.
      QVERIFY(ayniHal(once, ilk));
      ekranHizmetleri().yenidenDagitilsinMi = [&](QWidget*, const std::string&, bool,
                                                  const std::optional<std::string>& b) {
        // QCOMPARE contains a plain `return;`, which does not compile in a lambda that returns a
        // value. The inner lambda returns nothing and gives the macro a place to stand.
        [&] { QCOMPARE(b, std::optional<std::string>("2026-03-11")); }();
        // The answer carries the user's own day beside the mode. It may lie before the proposed
        // 11th, which is the case that leads to the second question.
        return std::optional<YenidenCevabi>(YenidenCevabi(Yeniden::bastan, std::string(d.secilen)));
      };
      std::vector<std::string> sorulan;
      ekranHizmetleri().calisilmisGunlerDegissinMi = [&](QWidget*, const std::string& g,
                                                         const Tarih& b) {
        sorulan.push_back(g);
        [&] { QCOMPARE(b, bugunTarihi); }();
        return d.evet;
      };
      // Read after the leave was entered, so a difference can come just from the distribution.
      const int no = o.durum->degisiklikNo();
      QVERIFY(o.dagitVeBekle());
      QCOMPARE(sorulan.size(), std::size_t(d.soruldu ? 1 : 0));
      if (d.soruldu) QCOMPARE(sorulan.front(), std::string(d.secilen));
      QCOMPARE(o.durum->degisiklikNo() != no, d.degisti);
      const auto& sonra = o.is().cizelgeler.bul("2026-03")->atamalar;
      if (!d.degisti) {
        QVERIFY(ayniHal(sonra, once));
        continue;
      }
      // Splits a schedule at the chosen day. Comparing the days as text works because dates
      // written as year-month-day with leading zeros sort in date order.
      auto gunleri = [&](const std::vector<Atama>& l, bool onceki) {
        std::vector<Atama> r;
        for (const Atama& a : l)
          if ((a.g < d.secilen) == onceki) r.push_back(a);
        return r;
      };
      // Days before the chosen one are the same as before, including the ill person's own. With
      // the 12th chosen, the 5th to the 11th stay although the illness covers them.
      QVERIFY(ayniHal(gunleri(sonra, true), gunleri(once, true)));
      // From the chosen day to the end of the illness the person may have no shift. For the 12th
      // this looks at the 12th, 13th and 14th.
      for (const Atama& a : sonra)
        if (a.p == hasta && a.g >= d.secilen && a.g <= "2026-03-14")
          QVERIFY2(a.v.empty(), a.g.c_str());
    }
  }

  // "Bugünden" on the 10th: nobody planned the 1st to the 9th. Their open places are no
  // problem (not in the audit, not counted in the open-slot row), the row says so and how to
  // fill them by hand, and the month keeps the day through a save. Distributing again from the
  // month's first day makes every day planned.
  void planlanmamisGunlerSorunSayilmaz() {
    SayfaOrtami o(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), "2026-03");
    ekranHizmetleri().hangiGundenSor = [](QWidget*, const Tarih&) {
      return std::optional<bool>(true);
    };
    QVERIFY(o.dagitVeBekle());
    const Cizelge* c = o.is().cizelgeler.bul("2026-03");
    // The schedule remembers its first planned day. The audit, the open-place row and the saved
    // form below all depend on this one value.
    QCOMPARE(c->planBasi, std::optional<std::string>("2026-03-10"));
    for (const Uyari& u : cizelgeDenetle(o.is(), "2026-03"))
      for (const std::string& g : u.gunler)
        if (u.tur == UyariTuru::eksik) QVERIFY2(g >= "2026-03-10", g.c_str());
    const auto h = ayHesapla(o.is(), "2026-03", o.durum->degisiklikNo());
    // Columns count from 0, so 0 is the 1st and 9 is the 10th. The open places of an unplanned day
    // are kept in a count of their own, which leaves the count of missing people at zero.
    QCOMPARE(h->eksikToplami(0), 0);
    QVERIFY(h->planlanmamis(0) > 0);
    QCOMPARE(h->planlanmamis(9), 0);
    QVERIFY(planlanmamisIpucu(*h, 0).contains(QStringLiteral("10 Mart gününden")));
    QVERIFY(planlanmamisIpucu(*h, 0).contains(QStringLiteral("Elle doldurmak için")));
    // The last row of the grid is the one for open places; column 0 is the 1st of the month.
    QVERIFY(o.sayfa->izgara()
                ->hucreMetni(o.sayfa->izgara()->satirSayisi() - 1, 0)
                .contains(QStringLiteral("planlanmadı")));
    // Written and read back; a file without the field, or with a day of another month, reads as
    // the whole month planned.
    const Json j = c->toJson();
    QCOMPARE(j.at("planBasi").get<std::string>(), std::string("2026-03-10"));
    QCOMPARE(Cizelge::fromJson(j).planBasi, c->planBasi);
    // The empty string stands for a missing field. The others are a day of the wrong month, a date
    // without leading zeros and no date at all; all four read back as no start day, that is, as a
    // fully planned month.
    for (const char* deger : {"", "2026-04-02", "2026-3-5", "x"}) {
      Json k = j;
      if (*deger)
        k["planBasi"] = deger;
      else
        k.erase("planBasi");
      QVERIFY2(!Cizelge::fromJson(k).planBasi, deger);
    }
    // From the first day again (asked once more, since the 1st is before today).
    ekranHizmetleri().yenidenDagitilsinMi = [](QWidget*, const std::string&, bool,
                                               const std::optional<std::string>&) {
      // An empty day in the answer means the first day of the month. The second question then
      // names "2026-03-01", as checked below.
      return std::optional<YenidenCevabi>(YenidenCevabi(Yeniden::bastan, std::nullopt));
    };
    int soru = 0;
    ekranHizmetleri().calisilmisGunlerDegissinMi = [&](QWidget*, const std::string& g,
                                                       const Tarih&) {
      ++soru;
      [&] { QCOMPARE(g, std::string("2026-03-01")); }();
      return true;
    };
    QVERIFY(o.dagitVeBekle());
    QCOMPARE(soru, 1);
    QVERIFY(!o.is().cizelgeler.bul("2026-03")->planlanmamis("2026-03-01"));
    // The cleared mark is not enough: somebody must really have been given a shift on the 1st.
    QVERIFY(std::any_of(o.is().cizelgeler.bul("2026-03")->atamalar.begin(),
                        o.is().cizelgeler.bul("2026-03")->atamalar.end(),
                        [](const Atama& a) { return a.g == "2026-03-01" && !a.v.empty(); }));
  }

  // The question itself by keyboard alone: the day list opens on tomorrow with the focus on it,
  // the arrow keys choose the 5th and the text follows, Tab reaches "Az değişiklikle dağıt" and
  // Space presses it; the second question ("Çalışılmış günler değişsin mi?") is answered the same
  // way. Screenshots of both (PILTA_GORUNTU_KLASORU) and of the grid's days nobody planned.
  void yenidenDagitmaKlavyeyle() {
    SayfaOrtami o(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), "2026-03");
    ekranHizmetleri().hangiGundenSor = [](QWidget*, const Tarih&) {
      return std::optional<bool>(true);
    };
    QVERIFY(o.dagitVeBekle());
    test::goruntuAl(o.pencere.get(), QStringLiteral("planlanmamis-gunler"));
    const std::vector<Atama> once = o.is().cizelgeler.bul("2026-03")->atamalar;
    // The real dialogs take the place of the canned answers from init(), since the dialogs are
    // what is tested here.
    ekranHizmetleri().yenidenDagitilsinMi = varsayilanYenidenDagitilsinMi;
    ekranHizmetleri().calisilmisGunlerDegissinMi = varsayilanCalisilmisGunlerDegissinMi;
    QStringList gorulen;
    QString aciklama, secili;
    // Presses Tab until a push button whose text starts with `metin` has the focus, twelve times
    // at most, and returns null if none is reached. It goes by the real focus, so a button left
    // out of the tab order is not found.
    auto tabIle = [](QWidget* pencere, const QString& metin) {
      for (int i = 0; i < 12; ++i) {
        auto* d = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (d && d->text().startsWith(metin)) return d;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : pencere,
                        Qt::Key_Tab);
      }
      return static_cast<QPushButton*>(nullptr);
    };
    // dagit() does not return while a modal dialog is open, so the keys have to come from inside
    // the dialog's own event loop. The timer looks for an open dialog every 50 ms.
    QTimer izle;
    izle.setInterval(50);
    QObject::connect(&izle, &QTimer::timeout, [&] {
      QWidget* w = QApplication::activeModalWidget();
      // Each dialog is taken by its object name once; later ticks leave it alone, and the list
      // ends up with the order in which they appeared.
      if (!w || gorulen.contains(w->objectName())) return;
      gorulen << w->objectName();
      if (w->objectName() == QLatin1String("yeniden-dagit")) {
        auto* gun = w->findChild<QComboBox*>(QStringLiteral("baslangic-gunu"));
        if (!gun || QApplication::focusWidget() != gun) return;
        // Read before the arrow keys, to show that the list opens on tomorrow.
        secili = gun->currentText();
        test::ekranGoruntusuAl(QStringLiteral("yeniden-dagit-gun"));
        // Six steps up lead from the 11th to the 5th.
        for (int i = 0; i < 6; ++i) QTest::keyClick(gun, Qt::Key_Up);
        aciklama = w->findChild<QLabel*>(QStringLiteral("baslangic-aciklamasi"))->text();
        if (auto* d = tabIle(w, QStringLiteral("Az değişiklikle dağıt")))
          QTest::keyClick(d, Qt::Key_Space);
      } else if (w->objectName() == QLatin1String("calisilmis-gunler")) {
        test::ekranGoruntusuAl(QStringLiteral("calisilmis-gunler"));
        if (auto* d = tabIle(w, QStringLiteral("Evet, 5 Mart"))) QTest::keyClick(d, Qt::Key_Space);
      }
    });
    izle.start();
    // Returns after both dialogs have been answered from the timer and the distribution has been
    // taken over.
    QVERIFY(o.dagitVeBekle());
    izle.stop();
    QCOMPARE(gorulen,
             (QStringList{QStringLiteral("yeniden-dagit"), QStringLiteral("calisilmis-gunler")}));
    QVERIFY2(secili.startsWith(QStringLiteral("11 Mart")), qPrintable(secili));
    QCOMPARE(aciklama,
             QStringLiteral("1-4 Mart olduğu gibi kalır; 5 Mart ve sonrası yeniden dağıtılır."));
    QVERIFY(o.durum->degisiklikNo() > 0);
    for (const Atama& a : once)
      if (a.g < "2026-03-05")
        QVERIFY(std::find(o.is().cizelgeler.bul("2026-03")->atamalar.begin(),
                          o.is().cizelgeler.bul("2026-03")->atamalar.end(),
                          a) != o.is().cizelgeler.bul("2026-03")->atamalar.end());
    // The 5th to the 9th are planned now; the 1st to the 4th still nobody's.
    QCOMPARE(o.is().cizelgeler.bul("2026-03")->planBasi, std::optional<std::string>("2026-03-05"));
  }

  void sonGundeYenidenDagitilmaz() {
    const Tarih son{2026, 3, 31};
    // Opens on April with today on 31 March, so that going back one month is tested on the way.
    SayfaOrtami o(ornekIsletme(son, sabitZaman(son)), "2026-04", son);
    o.sayfa->ayDegistir(-1);
    QCOMPARE(o.sayfa->ay(), std::string("2026-03"));
    // The chosen month belongs to the state, not just to the page, so other screens see the change
    // too.
    QCOMPARE(*o.durum->gecerliAy(), std::string("2026-03"));
    ekranHizmetleri().hangiGundenSor = [](QWidget*, const Tarih&) {
      return std::optional<bool>(false);
    };
    // A first distribution is still possible on the last day, because the whole month is filled.
    // The second try would have to start tomorrow, which is in April, and is refused with a
    // notice.
    QVERIFY(o.dagitVeBekle());
    o.sayfa->dagit();
    QCOMPARE(o.bildirim(),
             QStringLiteral("Ayın son günündesiniz; bu ayda yeniden dağıtılacak gün kalmadı."));
  }

  void dagitimHatasiBildirilir() {
    SayfaOrtami o(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), "2026-04");
    const auto onceki = ekranHizmetleri().dagitimCalistir;
    // Throws on a worker thread. The exception reaches the page through the future, and the page
    // has to turn it into a notice instead of letting it escape from the event loop.
    ekranHizmetleri().dagitimCalistir = [](Isletme, std::string, std::optional<std::string>, bool) {
      return QtConcurrent::run([]() -> DagitimSonucu { throw Hata("Bellek yetmedi"); });
    };
    // True here too: after the failure the page must leave its busy state, or its button would
    // stay disabled.
    QVERIFY(o.dagitVeBekle());
    ekranHizmetleri().dagitimCalistir = onceki;
    QCOMPARE(o.bildirim(), QStringLiteral("Dağıtılamadı: Bellek yetmedi"));
    QVERIFY(!ayDagitildi(o.is(), "2026-04"));
  }

  void mesgulkenSayfaCalisir() {
    // While the worker runs the page answers, shows "Dağıtılıyor…" and refuses a second run.
    SayfaOrtami o(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), "2026-04");
    // Declared after the page's fixture, so it is destroyed first and the usual runner is back
    // before the page goes.
    BekleyenDagitim isci;
    o.sayfa->dagit();
    auto* dagit = o.sayfa->findChild<QPushButton*>(QStringLiteral("ayi-dagit"));
    QVERIFY(o.sayfa->mesgul());
    QCOMPARE(dagit->text(), QStringLiteral("Dağıtılıyor…"));
    QVERIFY(!dagit->isEnabled());
    // The cell menu writes into the month being computed, so it is refused while the worker runs.
    QVERIFY(o.sayfa->hucreMenusu(o.is().personel[0].id, "2026-04-02", QPoint()) == nullptr);
    isci.bitir("2026-04");
    // The result is ready after bitir(), but the page takes it on a later turn of the event loop.
    QTRY_VERIFY(!o.sayfa->mesgul());
    QCOMPARE(dagit->text(), QStringLiteral("Ayı dağıt"));
    QVERIFY(ayDagitildi(o.is(), "2026-04"));
  }

  void isciCalisirkenDegisiklikOlursaSonucKullanilmaz() {
    // The shell's undo stays usable while the worker runs; a change made meanwhile must not be
    // silently overwritten by a result computed from the older copy.
    SayfaOrtami o(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), "2026-04");
    BekleyenDagitim isci;
    o.sayfa->dagit();
    QVERIFY(o.sayfa->mesgul());
    // Changes the live business after the worker has got its copy. The page must notice that the
    // two differ: writing the result would bring back the older state.
    o.durum->degistir([](Isletme& i) { i.ad = "Bu arada değişti"; });
    isci.bitir("2026-04");
    QTRY_VERIFY(!o.sayfa->mesgul());
    QVERIFY(!ayDagitildi(o.is(), "2026-04"));
    // The user's change is what survives, and the notice tells that the computed month was
    // dropped.
    QCOMPARE(o.is().ad, std::string("Bu arada değişti"));
    QVERIFY(o.bildirim().contains(QStringLiteral("sonuç kullanılmadı")));
  }

  void hucreMenusuIzinliKisiyeYazar() {
    SayfaOrtami o(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), "2026-03");
    // A copy, because the steps below change the business while the name and the id are still
    // needed.
    const Personel izinli = o.is().personel[2];  // on leave 13-17 March
    const std::string gun = "2026-03-14";
    auto* menu = o.sayfa->hucreMenusu(izinli.id, gun, QPoint(200, 200));
    QVERIFY(menu);
    // Entries are named after the post and then the shift, so this one is the morning shift at the
    // gate.
    auto* secenek = menu->findChild<QAction*>(QStringLiteral("secenek-kapi-sabah"));
    QVERIFY(secenek);
    // trigger() runs the entry without a mouse or key event, and the test closes the menu itself
    // afterwards.
    secenek->trigger();
    menu->close();
    const QString mesaj = o.bildirim();
    QVERIFY2(mesaj.startsWith(QString::fromStdString(izinli.ad) + QStringLiteral(" · 14 Mart: ")),
             qPrintable(mesaj));
    QVERIFY2(mesaj.contains(QStringLiteral(" yazıldı. Dikkat: ")), qPrintable(mesaj));
    QVERIFY(mesaj.endsWith(QStringLiteral("; kutu kırmızıyla işaretlendi.")));
    auto atamalar = hucre(o.is(), izinli.id, gun);
    QCOMPARE(atamalar.size(), std::size_t(1));
    QVERIFY(atamalar[0].e);
    const auto& h = *o.sayfa->hesap();
    // The red mark that the notice speaks of has to be in the grid as well; both texts and cells
    // are checked against each other.
    QVERIFY(hucreIcerigi(h, h.kisiSirasi.at(izinli.id), h.gunSirasi(gun), false, nullptr).ihlal);

    // A post the person does not work at is a caution, not a breach: the cell has no red border
    // and the notice does not say it has.
    const Personel depocu = o.is().personel[5];  // works at the warehouse only
    menu = o.sayfa->hucreMenusu(depocu.id, "2026-03-20", QPoint(200, 200));
    menu->findChild<QAction*>(QStringLiteral("secenek-kapi-sabah"))->trigger();
    menu->close();
    const QString uyari = o.bildirim();
    QVERIFY2(uyari.contains(QStringLiteral(" Dikkat: ")), qPrintable(uyari));
    // Taken anew after the write; `h` above belongs to the month before it.
    const auto& h2 = *o.sayfa->hesap();
    QVERIFY(
        !hucreIcerigi(h2, h2.kisiSirasi.at(depocu.id), h2.gunSirasi("2026-03-20"), false, nullptr)
             .ihlal);
    QVERIFY2(uyari.endsWith(QStringLiteral("; uyarılar arasında görünür.")), qPrintable(uyari));

    // "Boş bırak (tatil)": a hand-made empty day.
    menu = o.sayfa->hucreMenusu(izinli.id, gun, QPoint(200, 200));
    menu->findChild<QAction*>(QStringLiteral("bos-birak"))->trigger();
    menu->close();
    atamalar = hucre(o.is(), izinli.id, gun);
    // "Boş bırak" replaces the shift by an entry without one. The day is not just emptied, which
    // is the difference to "Elle değişikliği kaldır" below.
    QCOMPARE(atamalar.size(), std::size_t(1));
    QVERIFY(atamalar[0].bosGun() && atamalar[0].e);
    QVERIFY(o.bildirim().endsWith(QStringLiteral(": boş bırakıldı (tatil).")));

    // "Elle değişikliği kaldır" leaves the cell truly empty, for the next distribution to fill.
    menu = o.sayfa->hucreMenusu(izinli.id, gun, QPoint(200, 200));
    // The tick shows the cell's present state when the menu is opened again.
    QVERIFY(menu->findChild<QAction*>(QStringLiteral("bos-birak"))->isChecked());
    menu->findChild<QAction*>(QStringLiteral("elle-kaldir"))->trigger();
    menu->close();
    QVERIFY(hucre(o.is(), izinli.id, gun).empty());
    QVERIFY(o.bildirim().endsWith(QStringLiteral(": elle değişiklik kaldırıldı.")));
    menu = o.sayfa->hucreMenusu(izinli.id, gun, QPoint(200, 200));
    // With the hand mark gone there is nothing to remove, and without a shift nobody can have
    // failed to come, so both entries are left out.
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("elle-kaldir")));
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("gelmedi")));
    menu->close();
  }

  void hucreMenusundenIzinEklenir() {
    // The leave window opens with the person and the clicked day; a leave over an assigned day asks
    // the fit question, and the saved leave is one undoable step.
    SayfaOrtami o(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), "2026-04");
    o.sayfa->dagit();
    QTRY_VERIFY(!o.sayfa->mesgul());
    const Personel kisi = o.is().personel[0];
    // Looks for a day after the 20th on which the person works, since a leave on a free day would
    // not lead to the question about the affected shifts.
    std::string gun;
    for (const Atama& a : o.is().cizelgeler.at("2026-04").atamalar)
      if (a.p == kisi.id && !a.v.empty() && a.g > "2026-04-20") {
        gun = a.g;
        break;
      }
    QVERIFY(!gun.empty());
    std::optional<std::string> sorulanKisi;
    std::optional<Tarih> sorulanGun;
    const auto oncekiPencere = ekranHizmetleri().izinPenceresi;
    ekranHizmetleri().izinPenceresi =
        [&](QWidget*, const Isletme&, const Tarih&, const std::optional<Izin>&,
            const std::optional<std::string>& k, const std::optional<Tarih>& ilk) {
          sorulanKisi = k;
          sorulanGun = ilk;
          Izin i;
          i.id = "cizelgeden";
          i.personel = *k;
          // Starts and ends on the clicked day, so exactly one shift is affected; `sorulan` is
          // checked against that 1 below.
          i.baslangic = i.bitis = tarihYaz(*ilk);
          i.tur = IzinTuru::rapor;
          return std::optional<Izin>(i);
        };
    const auto oncekiSoru = bilesenHizmetleri().uydurmaSor;
    int sorulan = 0;
    bilesenHizmetleri().uydurmaSor = [&](QWidget*, const std::vector<Atama>& g, const Isletme&,
                                         const QString&, const Tarih&) {
      // Records how many assignments the leave collides with; true is the answer to fit the
      // schedule to the leave.
      sorulan = int(g.size());
      return std::optional<bool>(true);
    };
    auto* menu = o.sayfa->hucreMenusu(kisi.id, gun, QPoint(200, 200));
    QVERIFY(menu);
    auto* giris = menu->findChild<QAction*>(QStringLiteral("izin-ekle"));
    QVERIFY(giris);
    giris->trigger();
    menu->close();
    // Waits, so the leave window may open on a later turn than the click on the entry.
    QTRY_VERIFY(sorulanKisi.has_value());
    ekranHizmetleri().izinPenceresi = oncekiPencere;
    bilesenHizmetleri().uydurmaSor = oncekiSoru;
    QCOMPARE(*sorulanKisi, kisi.id);
    QCOMPARE(sorulanGun, tarihCoz(gun));
    QCOMPARE(sorulan, 1);
    QVERIFY(std::any_of(o.is().izinler.begin(), o.is().izinler.end(),
                        [](const Izin& i) { return i.id == "cizelgeden"; }));
    // The cell may be without an entry or hold one without a shift; both mean that the person no
    // longer works that day.
    for (const Atama& a : hucre(o.is(), kisi.id, gun)) QVERIFY(a.v.empty());
  }

  void hucreyeTiklamakMenuyuAcar() {
    SayfaOrtami o(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), "2026-04");
    QWidget* govde = o.sayfa->izgara()->govde();
    const std::string kisi = o.is().personel[0].id;
    const QRect a = o.hucreAlani(kisi, "2026-04-02");
    QVERIFY(!a.isEmpty());
    // A press and a release on the same spot make a click and not a drag; the menu must be there
    // when the release has been handled.
    fareOlayi(govde, QEvent::MouseButtonPress, a.center(), Qt::LeftButton);
    fareOlayi(govde, QEvent::MouseButtonRelease, a.center(), Qt::NoButton);
    auto* menu = o.sayfa->findChild<HucreMenusu*>(QStringLiteral("hucre-menusu"));
    QVERIFY(menu);
    menu->close();
  }

  void surukleBirak() {
    SayfaOrtami o(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), "2026-04");
    QVERIFY(o.dagitVeBekle());
    const std::string gun = "2026-04-07";
    const auto [a, b] = vardiyaliIkiKisi(o.is(), gun);
    // Copies from before the drags, needed at the end to check that the two shifts have changed
    // places.
    const auto onceA = hucre(o.is(), a, gun), onceB = hucre(o.is(), b, gun);
    CizelgeIzgarasi* izgara = o.sayfa->izgara();
    QWidget* govde = izgara->govde();
    const QRect ka = o.hucreAlani(a, gun), kb = o.hucreAlani(b, gun);
    QVERIFY(!ka.isEmpty() && !kb.isEmpty());

    // Escape cancels: the ghost goes and nothing changes.
    const int no = o.durum->degisiklikNo();
    // A drag needs a press, a first short move inside the source cell and a move onto the target;
    // the same steps come back in the cases below.
    fareOlayi(govde, QEvent::MouseButtonPress, ka.center(), Qt::LeftButton);
    fareOlayi(govde, QEvent::MouseMove, ka.center() + QPoint(6, 6), Qt::LeftButton);
    fareOlayi(govde, QEvent::MouseMove, kb.center(), Qt::LeftButton);
    QVERIFY(izgara->surukleniyor());
    QVERIFY(izgara->surukKatmani());
    // The target is a day and a person, so the drop does not depend on pixels any more.
    QCOMPARE(izgara->surukHedefi(), std::optional<TakasHucresi>(TakasHucresi{gun, b}));
    QTest::keyClick(govde, Qt::Key_Escape);
    QVERIFY(!izgara->surukleniyor());
    QVERIFY(!o.pencere->findChild<QWidget*>(QStringLiteral("suruk-katmani")));
    // The button is still down after Escape. Its release over the other cell must count neither as
    // a drop nor as a click that opens the menu.
    fareOlayi(govde, QEvent::MouseButtonRelease, kb.center(), Qt::NoButton);
    QCOMPARE(o.durum->degisiklikNo(), no);
    QVERIFY(!o.sayfa->findChild<HucreMenusu*>(QStringLiteral("hucre-menusu")));

    // Leaving the window mid-drag (Alt+Tab) ends the drag; the release that follows swaps nothing.
    fareOlayi(govde, QEvent::MouseButtonPress, ka.center(), Qt::LeftButton);
    fareOlayi(govde, QEvent::MouseMove, ka.center() + QPoint(6, 6), Qt::LeftButton);
    fareOlayi(govde, QEvent::MouseMove, kb.center(), Qt::LeftButton);
    QVERIFY(izgara->surukleniyor());
    QEvent pasif(QEvent::WindowDeactivate);
    // Sent to the body directly, since no other window really takes over in the test.
    QCoreApplication::sendEvent(govde, &pasif);
    QVERIFY(!izgara->surukleniyor());
    fareOlayi(govde, QEvent::MouseButtonRelease, kb.center(), Qt::NoButton);
    QCOMPARE(o.durum->degisiklikNo(), no);

    // Dragging onto the other cell and back onto itself changes nothing either.
    fareOlayi(govde, QEvent::MouseButtonPress, ka.center(), Qt::LeftButton);
    fareOlayi(govde, QEvent::MouseMove, kb.center(), Qt::LeftButton);
    fareOlayi(govde, QEvent::MouseMove, ka.center(), Qt::LeftButton);
    fareOlayi(govde, QEvent::MouseButtonRelease, ka.center(), Qt::NoButton);
    QCOMPARE(o.durum->degisiklikNo(), no);

    // Out to the names column and back onto the source: a drag given up, not a click (no menu).
    fareOlayi(govde, QEvent::MouseButtonPress, ka.center(), Qt::LeftButton);
    fareOlayi(govde, QEvent::MouseMove, ka.center() + QPoint(6, 0), Qt::LeftButton);
    // x = 20 lies in the names column, where there is no cell to drop on.
    fareOlayi(govde, QEvent::MouseMove, QPoint(20, ka.center().y()), Qt::LeftButton);
    fareOlayi(govde, QEvent::MouseMove, ka.center(), Qt::LeftButton);
    fareOlayi(govde, QEvent::MouseButtonRelease, ka.center(), Qt::NoButton);
    QCOMPARE(o.durum->degisiklikNo(), no);
    // Gives a menu that would open late the chance to appear before its absence is checked.
    test::olaylariBitir();
    QVERIFY(!o.sayfa->findChild<HucreMenusu*>(QStringLiteral("hucre-menusu")));

    // A real drop swaps the two cells; both become hand-made.
    fareOlayi(govde, QEvent::MouseButtonPress, ka.center(), Qt::LeftButton);
    fareOlayi(govde, QEvent::MouseMove, ka.center() + QPoint(8, 0), Qt::LeftButton);
    fareOlayi(govde, QEvent::MouseMove, kb.center(), Qt::LeftButton);
    fareOlayi(govde, QEvent::MouseButtonRelease, kb.center(), Qt::NoButton);
    QVERIFY(!izgara->surukleniyor());
    const auto sonraA = hucre(o.is(), a, gun), sonraB = hucre(o.is(), b, gun);
    // Each person has the other's former shift. The pair was chosen to differ in shift or post.
    QCOMPARE(sonraA.front().v, onceB.front().v);
    QCOMPARE(sonraB.front().v, onceA.front().v);
    QVERIFY(sonraA.front().e && sonraB.front().e);
    const QString mesaj = o.bildirim();
    QVERIFY2(mesaj.startsWith(QString::fromStdString(o.is().kisi(a)->ad) + QStringLiteral(" ile ") +
                              QString::fromStdString(o.is().kisi(b)->ad) +
                              QStringLiteral(", 7 Nisan görevlerini değiştirdi")),
             qPrintable(mesaj));
    const auto& h = *o.sayfa->hesap();
    QVERIFY(hucreIcerigi(h, h.kisiSirasi.at(a), h.gunSirasi(gun), false, nullptr).elle);
  }

  void kenaraSuruklemekKaydirir() {
    Isletme is = ornekFabrika(bugunTarihi, sabitZaman(bugunTarihi));
    SayfaOrtami o(std::move(is), "2026-04");
    QVERIFY(o.dagitVeBekle());
    // Low enough that the rows overflow; without a range to scroll the edge scroll would have
    // nothing to do.
    o.pencere->resize(1500, 600);
    CizelgeIzgarasi* izgara = o.sayfa->izgara();
    QWidget* govde = izgara->govde();
    QScrollBar* dikey = izgara->dikey();
    QTRY_VERIFY(dikey->isVisible() && dikey->maximum() > 0);
    const auto [a, b] = vardiyaliIkiKisi(o.is(), "2026-04-07");
    Q_UNUSED(b);
    const QRect ka = o.hucreAlani(a, "2026-04-07");
    fareOlayi(govde, QEvent::MouseButtonPress, ka.center(), Qt::LeftButton);
    fareOlayi(govde, QEvent::MouseMove, ka.center() + QPoint(8, 0), Qt::LeftButton);
    // Five pixels above the bottom edge, well inside the scroll zone. The pointer then stays
    // still, so the movement that follows comes from the grid's own timer and not from mouse
    // events.
    fareOlayi(govde, QEvent::MouseMove, QPoint(ka.center().x(), govde->height() - 5),
              Qt::LeftButton);
    QVERIFY(izgara->kenarKaydiriyor());
    int onceki = dikey->value();
    QTRY_VERIFY(dikey->value() > onceki);
    // One step of the edge scroll moves a few pixels to a few rows, not the whole grid.
    QSignalSpy adimlar(dikey, &QScrollBar::valueChanged);
    // Read right after the spy is attached, with no event loop turn in between, so the first
    // recorded value is the very next step.
    onceki = dikey->value();
    QTRY_VERIFY(!adimlar.isEmpty());
    const int sonraki = adimlar.first().first().toInt();
    const int adim = sonraki - onceki;
    // The lower bound is the slowest speed, 6, and the upper one three times the fastest, 120. The
    // last step may be shorter because it ends at the bar's maximum.
    QVERIFY2((adim >= 6 && adim <= 40 * 3) || sonraki == dikey->maximum(),
             qPrintable(QString::number(adim)));
    QTRY_COMPARE_WITH_TIMEOUT(dikey->value(), dikey->maximum(), 10000);
    // At the end of the range the edge scroll stops by itself although the drag goes on.
    QTRY_VERIFY(!izgara->kenarKaydiriyor());
    QTest::keyClick(govde, Qt::Key_Escape);
    fareOlayi(govde, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::NoButton);
  }

  void paneldenUyariSecmek() {
    SayfaOrtami o(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), "2026-03");
    // Wide enough for the panel beside the days, as in the 1800 rows of yerlesim_data.
    o.pencere->resize(1800, 950);
    test::olaylariBitir();
    // A shift on a leave day gives a serious warning and shows the panel when it fits.
    o.durum->degistir([&](Isletme& i) {
      Cizelge& c = i.cizelgeler["2026-03"];
      c.ay = "2026-03";
      // Person 2 is on leave from 13 to 17 March, so the shift on the 14th is a serious warning;
      // it opens the panel without a click.
      c.atamalar.push_back({"2026-03-14", "kapi", "sabah", i.personel[2].id, true});
    });
    auto* panel = o.sayfa->findChild<UyariPaneli*>(QStringLiteral("uyari-paneli"));
    QVERIFY(panel->isVisible());
    const auto kartlar = panel->kartlar();
    QVERIFY(!kartlar.empty());
    QTest::mouseClick(kartlar.front(), Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(o.sayfa->seciliUyari());
    // The card pointers are still used after the selection, so selecting must update the cards and
    // not build new ones.
    QVERIFY(kartlar.front()->secili());
    // A second click on the selected card takes the selection back.
    QTest::mouseClick(kartlar.front(), Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(!o.sayfa->seciliUyari());
    // The warning button hides and shows the panel.
    auto* uyari = o.sayfa->findChild<QPushButton*>(QStringLiteral("cizelge-uyari-dugmesi"));
    QVERIFY(uyari->text().contains(QStringLiteral("sorun")));
    uyari->click();
    QVERIFY(!panel->isVisible());
    uyari->click();
    QVERIFY(panel->isVisible());
  }

  void gelmediPenceresindenKayit() {
    SayfaOrtami o(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), "2026-04");
    QVERIFY(o.dagitVeBekle());
    const std::string gun = "2026-04-07";
    const auto [a, b] = vardiyaliIkiKisi(o.is(), gun);
    Q_UNUSED(b);
    const Atama gorev = hucre(o.is(), a, gun).front();
    QString yazilan;
    // The absence window is modal and blocks the code that opened it; the timer fires inside the
    // window's event loop and fills it in from there.
    QTimer::singleShot(50, [&] {
      auto* p = qobject_cast<YerinePenceresi*>(QApplication::activeModalWidget());
      QVERIFY(p);
      // Saving is not possible until a reason has been chosen.
      QVERIFY(!p->kaydetDugmesi()->isEnabled());
      p->nedenSec(IzinTuru::rapor);
      p->gunSayisiAyarla(3);
      QVERIFY(p->doldurKutusu()->isVisibleTo(p));
      const auto s = p->secim();
      QVERIFY(s && s->yerine);
      yazilan = QString::fromStdString(*s->yerine);
      p->kaydetDugmesi()->click();
    });
    auto* menu = o.sayfa->hucreMenusu(a, gun, QPoint(100, 100));
    menu->findChild<QAction*>(QStringLiteral("gelmedi"))->trigger();
    menu->close();
    QTRY_VERIFY(!yazilan.isEmpty());
    QTRY_VERIFY(o.bildirim().contains(QStringLiteral(": rapor kaydedildi (3 gün).")));
    // Three days from the 7th are the 7th, 8th and 9th; the 10th must be free of the leave again.
    QVERIFY(o.is().izinli(a, "2026-04-09"));
    QVERIFY(!o.is().izinli(a, "2026-04-10"));
    const auto yerine = hucre(o.is(), yazilan.toStdString(), gun);
    QVERIFY(std::any_of(yerine.begin(), yerine.end(),
                        [&](const Atama& x) { return x.v == gorev.v && x.n == gorev.n && x.e; }));
    QVERIFY(hucre(o.is(), a, gun).empty() || hucre(o.is(), a, gun).front().v.empty());
  }

  // Screens by eye: the 34-person factory month in both palettes (PILTA_GORUNTU_KLASORU).
  void goruntuler() {
    const QString klasor = qEnvironmentVariable("PILTA_GORUNTU_KLASORU");
    if (klasor.isEmpty()) QSKIP("PILTA_GORUNTU_KLASORU yok");
    Tema::o().gecisSuresiAyarla(0);  // the pictures show the new palette, not the fade
    SayfaOrtami o(ornekFabrika(bugunTarihi, sabitZaman(bugunTarihi)), "2026-03");
    o.pencere->resize(1720, 1000);
    ekranHizmetleri().hangiGundenSor = [](QWidget*, const Tarih&) {
      return std::optional<bool>(false);
    };
    QVERIFY(o.dagitVeBekle());
    // A hand-made cell and a selected warning, so that every mark shows.
    o.durum->degistir([](Isletme& i) {
      auto& at = i.cizelgeler.at("2026-03").atamalar;
      at.push_back({"2026-03-05", "", "", i.personel[3].id, true});
      // A shift on a leave day: a breach the panel lists and the grid marks.
      std::erase_if(
          at, [&](const Atama& a) { return a.p == i.personel[17].id && a.g == "2026-03-11"; });
      // The person's own entries for the day were removed just above, so the cell holds this one
      // shift and the picture shows a plain breach and not a double shift.
      at.push_back({"2026-03-11", "hat", "sabah", i.personel[17].id, true});
    });
    QVERIFY(!o.sayfa->hesap()->uyarilar.empty());
    // Selected through its key, which names the warning independently of its place in the list.
    o.sayfa->uyariSec(uyariAnahtari(o.sayfa->hesap()->uyarilar.front()));
    QVERIFY(o.sayfa->panelGorunur());
    for (TemaModu mod : {TemaModu::acik, TemaModu::koyu}) {
      temaModuAyarla(mod);
      // Lets the new palette be applied and painted before the picture is taken.
      test::olaylariBitir();
      o.pencere->grab().save(klasor + (mod == TemaModu::koyu
                                           ? QStringLiteral("/cizelge-koyu.png")
                                           : QStringLiteral("/cizelge-acik.png")));
    }
    // The palette is shared by the whole process, so it is put back for whatever runs next.
    temaModuAyarla(TemaModu::acik);
    o.pencere->resize(1280, 800);
    test::olaylariBitir();
    o.pencere->grab().save(klasor + QStringLiteral("/cizelge-dar.png"));
  }
};

// Makes a main() with a QApplication, which the widgets need. The include below it brings in the
// class's generated meta-object code; Q_OBJECT in a .cpp needs it there.
QTEST_MAIN(CizelgeSayfasiTesti)
#include "cizelge_sayfasi_test.moc"
