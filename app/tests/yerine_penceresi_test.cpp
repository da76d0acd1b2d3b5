// The replacement window, the open-slot window and the fit question's functions.
#include "bilesenler/yerine_penceresi.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "bilesenler/bos_yer_penceresi.h"
#include "bilesenler/uydur_penceresi.h"
#include "cizelge_destek.h"
#include "ekran_destek.h"

using namespace pilta;
using namespace pilta::test;

namespace {

// The fixture's month lies wholly after this fixed today, so its assignments are all in the
// future. The cases that tell past days from coming ones use March instead, where assignments
// stand on both sides of the 10th.
const Tarih bugunTarihi{2026, 3, 10};
const std::string ay = "2026-04";

// An environment whose sample business already has a filled schedule for April 2026. The
// distribution is computed first and then stored through the state object, so the windows under
// test read it like any other change.
struct Dagitilmis : Ortam {
  Dagitilmis() : Ortam(ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi)), bugunTarihi) {
    pencere->show();
    DagitimSecenekleri s;
    s.isParcacigi = 1;
    DagitimSonucu r = ayiDagit(is(), ay, s);
    durum->degistir([&](Isletme& i) { i.cizelgeler.ata(ay, r.cizelge); });
  }
  // Gives the first "kapi" assignment of the day. Entries with an empty v are passed over, since
  // markers such as the one bosYerPenceresiYaz adds look like that. With no match it gives an
  // empty Atama; the month's schedule itself must exist, which the constructor sees to.
  Atama gorev(const std::string& gun) const {
    for (const Atama& a : is().cizelgeler.bul(ay)->atamalar)
      if (a.g == gun && a.n == "kapi" && !a.v.empty()) return a;
    return {};
  }
};

// Looks for a label with exactly this text. isVisibleTo asks whether the label would show once w
// is shown, so it also works for windows a case never opens, and a hidden label with the right
// text does not count.
bool metinVar(QWidget* w, const QString& metin) {
  for (auto* l : w->findChildren<QLabel*>())
    if (l->isVisibleTo(w) && l->text() == metin) return true;
  return false;
}

}  // namespace

class YerinePenceresiTesti : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this once before the first case, so every window is built with the theme in
  // place.
  void initTestCase() { temayiKur(*qApp); }

  // Saving depends on the reason alone: a day count and a choice of nobody are both set first, and
  // still the button stays off and secim() stays empty until nedenSec is called.
  void kaydetNedenSecilinceAcilir() {
    Dagitilmis o;
    const Atama g = o.gorev("2026-04-07");
    YerinePenceresi p(o.pencere.get(), o.is(), g);
    QVERIFY(!p.kaydetDugmesi()->isEnabled());
    p.gunSayisiAyarla(5);
    p.yerineSec(std::nullopt);
    QVERIFY(!p.kaydetDugmesi()->isEnabled());
    QVERIFY(!p.secim());
    p.nedenSec(IzinTuru::mazeret);
    QVERIFY(p.kaydetDugmesi()->isEnabled());
    // The absent person is never a candidate.
    for (const Aday& a : p.adaylar()) QVERIFY(a.personel.id != g.p);
  }

  // Choosing a reason keeps every control where it was (the chip under the pointer must not
  // jump), and the radio marks take the palette's colours in both palettes.
  void nedenSecmekKontrolleriOynatmaz() {
    Dagitilmis o;
    YerinePenceresi p(o.pencere.get(), o.is(), o.gorev("2026-04-07"));
    p.show();
    // Positions mean something only after the window has been laid out, so the case waits until it
    // is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    auto* cip = p.findChild<QToolButton*>(QStringLiteral("neden-rapor"));
    auto* gun = p.findChild<QWidget*>(QStringLiteral("yerine-gun"));
    QVERIFY(cip && gun);
    const QPoint cipYeri = cip->mapTo(&p, QPoint(0, 0)), gunYeri = gun->mapTo(&p, QPoint(0, 0));
    QTest::mouseClick(cip, Qt::LeftButton);
    QTRY_VERIFY(p.kaydetDugmesi()->isEnabled());
    test::olaylariBitir();
    QCOMPARE(cip->mapTo(&p, QPoint(0, 0)), cipYeri);
    QCOMPARE(gun->mapTo(&p, QPoint(0, 0)), gunYeri);

    Tema::o().gecisSuresiAyarla(0);
    auto* radyo = p.findChild<QRadioButton*>(QStringLiteral("aday-bos"));
    QVERIFY(radyo);
    for (TemaModu mod : {TemaModu::koyu, TemaModu::acik}) {
      temaModuAyarla(mod);
      // The QTRY macro evaluates its condition again while events run, so a style sheet renewed
      // shortly after the mode change still passes. The sheet is set two levels above the radio
      // button.
      QTRY_VERIFY2(
          radyo->parentWidget()->parentWidget()->styleSheet().contains(renk(palet().ana).name()),
          qPrintable(radyo->parentWidget()->parentWidget()->styleSheet()));
    }
    p.gunSayisiAyarla(3);
    goruntuAl(&p, QStringLiteral("yerine-kim"));
  }

  // One day hides the fill box; more days show it, already ticked. Starting on 29 April, three
  // days are the 29th, the 30th and 1 May, so the text also has to cross a month end.
  void gunSayisiVeDoldurKutusu() {
    Dagitilmis o;
    YerinePenceresi p(o.pencere.get(), o.is(), o.gorev("2026-04-29"));
    QCOMPARE(p.gunYazisi(), QStringLiteral("Yalnızca bu gün"));
    QVERIFY(!p.doldurKutusu()->isVisibleTo(&p));
    p.gunSayisiAyarla(3);
    QCOMPARE(p.gunYazisi(), QStringLiteral("29 Nisan - 1 Mayıs 2026"));
    QVERIFY(p.doldurKutusu()->isVisibleTo(&p));
    QVERIFY(p.doldurKutusu()->isChecked());
  }

  // No replacement is set in the choice, so the leave is recorded and the person's cell for that
  // day becomes empty. yerineKaydet takes the choice as a value, which lets the case run without
  // opening the window.
  void bosKalsinKaydi() {
    Dagitilmis o;
    const Atama g = o.gorev("2026-04-07");
    YerineSecimi s;
    s.tur = IzinTuru::gelmedi;
    s.gunSayisi = 1;
    yerineKaydet(o.pencere.get(), *o.durum, g, s);
    const Personel* P = o.is().kisi(g.p);
    QCOMPARE(o.bildirim(), QString::fromStdString(P->ad) +
                               QStringLiteral(": habersiz gelmedi kaydedildi. Yeri boş kaldı."));
    QVERIFY(o.is().izinli(g.p, "2026-04-07"));
    QVERIFY(hucre(o.is(), g.p, "2026-04-07").empty());
    // One undo step takes it all back.
    QVERIFY(o.geriAlaBas());
    QVERIFY(!o.is().izinli(g.p, "2026-04-07"));
    QVERIFY(!hucre(o.is(), g.p, "2026-04-07").empty());
  }

  // Only the text is built here; nothing is saved. Three days add "(3 gün)", while the one-day
  // message in bosKalsinKaydi has no count, and the last argument, 2, becomes the number of places
  // filled on the later days.
  void yerineBildirimMetni() {
    Dagitilmis o;
    const Atama g = o.gorev("2026-04-07");
    YerineSecimi s;
    s.tur = IzinTuru::rapor;
    s.gunSayisi = 3;
    s.yerine = o.is().personel[4].id;
    QCOMPARE(yerineBildirimi(o.is(), g, s, 2),
             QString::fromStdString(o.is().kisi(g.p)->ad) +
                 QStringLiteral(": rapor kaydedildi (3 gün). Yerine ") +
                 QString::fromStdString(o.is().personel[4].ad) +
                 QStringLiteral(" yazıldı. Sonraki günlerde 2 yer dolduruldu."));
  }

  void bosYerPenceresiYaz() {
    Dagitilmis o;
    const std::string gun = "2026-04-08";
    // Opened on a full day.
    {
      BosYerPenceresi p(o.pencere.get(), *o.durum, gun);
      if (gununEksikleri(o.is(), gun).empty())
        QVERIFY(metinVar(&p, QStringLiteral("Bu günde boş yer yok.")));
    }
    // Empty one place: take a gate assignment away; its person gets a day-off marker.
    const Atama g = o.gorev(gun);
    o.durum->degistir([&](Isletme& i) {
      auto& at = i.cizelgeler.at(ay).atamalar;
      std::erase_if(at, [&](const Atama& a) { return a == g; });
      at.push_back({gun, "", "", g.p, true});
    });
    // Exactly one gap of one person must follow from the removed assignment, so the window below
    // has a single place to offer.
    const auto eksikler = gununEksikleri(o.is(), gun);
    QCOMPARE(eksikler.size(), std::size_t(1));
    QCOMPARE(eksikler[0], (GunEksigi{g.n, g.v, 1}));
    BosYerPenceresi p(o.pencere.get(), *o.durum, gun);
    QVERIFY(
        p.findChild<QWidget*>(QStringLiteral("bos-") + QString::fromStdString(g.n + "-" + g.v)));
    // Writing back the person who had the day-off marker removes the marker.
    auto* yaz = p.findChild<QPushButton*>(QStringLiteral("yaz-") +
                                          QString::fromStdString(g.n + "-" + g.v + "-" + g.p));
    // The button is there only if the window offers this person; otherwise the window's own yaz is
    // called with the same place and person, and the checks below hold for both routes.
    if (yaz) {
      yaz->click();
    } else {
      p.yaz(g.n, g.v, g.p);
    }
    QTRY_COMPARE(p.yazilan(), 1);
    const auto h = hucre(o.is(), g.p, gun);
    // One entry means that the marker was replaced; had the assignment merely been added beside
    // it, there would be two.
    QCOMPARE(h.size(), std::size_t(1));
    QVERIFY(h[0].v == g.v && h[0].e);
    QTRY_VERIFY(metinVar(&p, QStringLiteral("Bu günün bütün yerleri doldu.")));
  }

  // Each person counts once, under the first obstacle in their list. "izinli" stands in three
  // lists but leads only two, hence 2, and the empty list counts for nobody. Larger counts come
  // first; at 2 against 2 the obstacle met first stays in front, not the alphabetically smaller
  // one.
  void engelOzetiSirasi() {
    QCOMPARE(
        engelOzeti({{"izinli"}, {"gece çalışamaz", "izinli"}, {"gece çalışamaz"}, {"izinli"}, {}}),
        std::string("2 kişi izinli, 2 kişi gece çalışamaz"));
    QCOMPARE(engelOzeti({{"a"}, {"b"}, {"b"}}), std::string("2 kişi b, 1 kişi a"));
  }

  // The first number is the places given to somebody else, the second the assignments removed.
  // From {2, 3} follows 3 - 2 = 1 empty place; with {3, 3} the part about empty places is left
  // out.
  void uydurmaMetinleri() {
    QCOMPARE(uydurmaSonucu({2, 3}),
             QStringLiteral("3 görev kaldırıldı, 2 yere başkası yazıldı; 1 yer boş kaldı "
                            "(Çizelge'de kırmızıyla görünür)."));
    QCOMPARE(uydurmaSonucu({3, 3}), QStringLiteral("3 görev kaldırıldı, 3 yere başkası yazıldı."));
    // With no assignments the short sentence is used and the explanation dropped. Otherwise the
    // pair is past and coming assignments: {2, 5} gives 7 in all with 2 in the past, and {0, 4}
    // leaves out the warning about past months.
    QCOMPARE(silmeMetni(QStringLiteral("Geri alınabilir."), QStringLiteral("Depo"), {0, 0},
                        QStringLiteral("x")),
             QStringLiteral("Depo silinecek; Geri alınabilir."));
    QCOMPARE(silmeMetni(QString(), QStringLiteral("Depo"), {2, 5}, QStringLiteral("Açıklama.")),
             QStringLiteral("Depo silinirse çizelgelerdeki 7 görevi de silinir; bunların 2 tanesi "
                            "geçmiş günlerde: o ayların "
                            "çizelgesi ve puantajı da değişir.\n\nAçıklama."));
    QCOMPARE(silmeMetni(QString(), QStringLiteral("Gece"), {0, 4}, QStringLiteral("A.")),
             QStringLiteral("Gece silinirse çizelgelerdeki 4 görevi de silinir.\n\nA."));
  }

  // The 9th is past; the 10th, which is today, counts with the 11th as coming, giving {1, 2}. The
  // marker with empty texts is not counted, and the filter on "w" leaves only one entry, on the
  // 11th.
  void gorevSayilariBugunuGelecekSayar() {
    Isletme is;
    Cizelge c;
    c.ay = "2026-03";
    c.atamalar = {{"2026-03-09", "n", "v", "p", false},
                  {"2026-03-10", "n", "v", "p", false},
                  {"2026-03-11", "n", "w", "p", false},
                  {"2026-03-11", "", "", "p", true}};
    is.cizelgeler.ata("2026-03", c);
    QCOMPARE(gorevSayilari(is, {}, bugunTarihi), (GorevSayilari{1, 2}));
    QCOMPARE(gorevSayilari(
                 is, [](const Atama& a) { return a.v == "w"; }, bugunTarihi),
             (GorevSayilari{0, 1}));
  }

  void kaldirIleriyiDoldur() {
    // Yesterday's assignment is only removed; tomorrow's is refilled; both count as removed.
    Isletme is = ornekIsletme(bugunTarihi, sabitZaman(bugunTarihi));
    DagitimSecenekleri s;
    s.isParcacigi = 1;
    is.cizelgeler.ata("2026-03", ayiDagit(is, "2026-03", s).cizelge);
    const auto& at = is.cizelgeler.at("2026-03").atamalar;
    auto bul = [&](const std::string& gun) {
      for (const Atama& a : at)
        if (a.g == gun && !a.v.empty()) return a;
      return Atama{};
    };
    // These are copies, so they stay valid when the call below changes the vector they were found
    // in.
    const Atama dun = bul("2026-03-09"), yarin = bul("2026-03-11");
    // Counts everyone at the same day, post and shift, whoever they are. A place may need several
    // people, so the case compares the count before and after instead of expecting zero.
    auto yerdeki = [&](const Atama& x) {
      const auto& liste = is.cizelgeler.at("2026-03").atamalar;
      return std::count_if(liste.begin(), liste.end(),
                           [&](const Atama& a) { return a.g == x.g && a.n == x.n && a.v == x.v; });
    };
    const auto dunOnce = yerdeki(dun);
    const UydurmaMetni m = uydurmaMetni({dun, yarin}, is, QStringLiteral("Ali"), bugunTarihi);
    QVERIFY2(m.mesaj.startsWith(
                 QStringLiteral("Ali çizelgede 9 ve 11 Mart günlerinde 2 görevde yazılı")),
             qPrintable(m.mesaj));
    // One day is said as one day.
    const UydurmaMetni tek = uydurmaMetni({yarin}, is, QStringLiteral("Ali"), bugunTarihi);
    QVERIFY2(tek.mesaj.startsWith(QStringLiteral("Ali çizelgede 11 Mart gününde 1 görevde yazılı")),
             qPrintable(tek.mesaj));
    QVERIFY(
        m.not_.contains(QStringLiteral(" Bugün ve geçmiş günlerdeki 1 görev yalnızca kaldırılır")));
    const UydurmaSonucu r = gorevleriKaldirIleriyiDoldur(is, {dun, yarin}, true, bugunTarihi);
    QCOMPARE(r.kaldirilan, 2);
    // Only the 11th may be refilled, so at most one assignment is added; none is allowed too, if
    // nobody fits.
    QVERIFY(r.eklenen <= 1);
    const auto& sonra = is.cizelgeler.at("2026-03").atamalar;
    // Tomorrow's place may go to anyone who fits, the same person included; yesterday's stays
    // empty.
    QVERIFY(std::none_of(sonra.begin(), sonra.end(), [&](const Atama& a) { return a == dun; }));
    QCOMPARE(yerdeki(dun), dunOnce - 1);
  }
};

QTEST_MAIN(YerinePenceresiTesti)
#include "yerine_penceresi_test.moc"
