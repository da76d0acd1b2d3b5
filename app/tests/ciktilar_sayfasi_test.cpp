// The outputs page and the print preview: cards and banner, choices that clear themselves, the
// Excel and PDF saves through replaced dialogs, and the batch of one PDF per person.
#include "ekranlar/ciktilar/ciktilar_sayfasi.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <filesystem>
#include <memory>
#include <set>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/dosyalar.h"
#include "cikti_destek.h"
#include "ekran_destek.h"
#include "ekranlar/ciktilar/onizleme_ekrani.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "isler/arka_plan.h"
#include "kancalar.h"
#include "puantaj.h"
#include "tema.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

using namespace pilta;
using test::bildirim;
using test::goruntuAl;

namespace {

// Builds the state object behind each page: the business moves into a shared pointer, the store
// lives in memory, and the month shown is set last (May 2026 unless a test passes another).
std::unique_ptr<IsletmeDurumu> durumYap(Isletme is, std::optional<std::string> ay = "2026-05") {
  auto d = std::make_unique<IsletmeDurumu>(
      std::make_shared<Isletme>(std::move(is)), std::make_shared<BellekDeposu>(), true, [] {
        // The clock is pinned to 10 May 2026, 09:00 local time, so what a test sees does not
        // depend on the day it runs.
        return std::chrono::local_days{std::chrono::year{2026} / 5 / 10} + std::chrono::hours{9};
      });
  d->gecerliAyiAyarla(std::move(ay));
  return d;
}

// Searches the whole widget tree under `w`, and gives null when no button has that object name.
// Tests use the null to prove that a card or action is gone, so check it before using the result
// where presence matters.
QPushButton* dugmeBul(QWidget* w, const char* ad) {
  return w->findChild<QPushButton*>(QString::fromLatin1(ad));
}

// The sample business with `n` more people who work in May, named by `adlar` in turn.
Isletme kalabalik(const std::vector<std::pair<std::string, std::string>>& adlar) {
  Isletme is = test::ornekCiktiIsletmesi();
  // A copy, not a reference: the additions below reach the business only when `ata` puts the
  // schedule back under the same month. The sample's May is already marked as distributed, and the
  // copy keeps that mark.
  Cizelge c = *is.cizelgeler.bul("2026-05");
  int i = 0;
  for (const auto& [ad, sicil] : adlar) {
    const std::string id = "k" + std::to_string(i);
    is.personel.push_back(test::kisiYap(id, ad, sicil));
    // The last digit runs through 0 to 9, so the dates stay within 10 to 19 May however many names
    // come in: person 0 works on the 10th, person 3 on the 13th, person 12 on the 12th again.
    c.atamalar.push_back(test::atamaYap("2026-05-1" + std::to_string(i % 10), "gk", "s", id));
    ++i;
  }
  is.cizelgeler.ata("2026-05", c);
  return is;
}

class CiktilarSayfasiTest : public QObject {
  Q_OBJECT

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

 private slots:
  // Qt Test calls this after each test function. A failed QVERIFY only returns from the function,
  // so restoring here also covers tests that stop early.
  void cleanup() { kancalar_.reset(); }
  // Runs before each test function, so the backup is taken while no replacement of that test is in
  // place yet.
  void init() { kancalar_.emplace(); }

  // Compares the page for a distributed month with the page for one that is not: the cards stay in
  // both, but the banner and the enabled state of the buttons change.
  void kartlarSeritVeDugmeler() {
    auto durum = durumYap(test::ornekCiktiIsletmesi());
    CiktilarSayfasi sayfa(*durum);
    sayfa.resize(1200, 900);
    sayfa.show();
    goruntuAl(&sayfa, QStringLiteral("ciktilar"));

    // May is distributed but has shortages: the error banner, every action enabled.
    QVERIFY(sayfa.findChild<QWidget*>(QStringLiteral("cikti-sorun-uyarisi")));
    // The two banners exclude each other. The shortages come from the sample: Monday 4 May, for
    // instance, needs two people on Sabah at Giriş Kapısı and has only Ayşe.
    QVERIFY(!sayfa.findChild<QWidget*>(QStringLiteral("cikti-dagitilmadi")));
    for (const char* ad :
         {"cikti-asilacak", "cikti-kisi", "cikti-nokta", "cikti-excel", "cikti-kisi-dosyalar"}) {
      QVERIFY2(dugmeBul(&sayfa, ad), ad);
      QVERIFY2(dugmeBul(&sayfa, ad)->isEnabled(), ad);
    }
    // Two printable posts (Depo needs nobody): both drop-downs, keyed by the month.
    auto* kimler = sayfa.findChild<QComboBox*>(QStringLiteral("cikti-asilacak-secimi-2026-05"));
    QVERIFY(kimler);
    // Two general entries come first, then one for each printable post: 2 + 2 = 4. Depo needs
    // nobody, so it has no entry and is not counted in "2 çizelge" either.
    QCOMPARE(kimler->count(), 4);
    QCOMPARE(kimler->itemText(1), QStringLiteral("Her nokta ayrı (2 çizelge)"));
    QCOMPARE(kimler->itemText(2), QStringLiteral("Yalnızca Giriş Kapısı"));
    auto* hangi = sayfa.findChild<QComboBox*>(QStringLiteral("cikti-nokta-secimi-2026-05"));
    QVERIFY(hangi);
    QCOMPARE(hangi->itemText(0), QStringLiteral("Bütün noktalar (2)"));

    // June is not distributed: the information banner, cards still there, actions disabled.
    sayfa.ayDegistir(+1);
    // The month belongs to the shared state, not to the page, so the change is read back from
    // there. The sample has no June schedule at all, which counts as not distributed.
    QCOMPARE(*durum->gecerliAy(), std::string("2026-06"));
    QTRY_VERIFY(sayfa.findChild<QWidget*>(QStringLiteral("cikti-dagitilmadi")));
    auto* metin = sayfa.findChild<QLabel*>(QStringLiteral("cikti-serit-metni"));
    QVERIFY(metin);
    QTRY_VERIFY(metin->isVisible());
    QVERIFY(metin->text().startsWith(QStringLiteral("Haziran 2026 henüz dağıtılmadı.")));
    for (const char* ad : {"cikti-asilacak", "cikti-kisi", "cikti-nokta", "cikti-excel"}) {
      auto* b = dugmeBul(&sayfa, ad);
      // The null check comes first so that a missing button fails with its name instead of
      // crashing the run.
      QVERIFY2(b && b->isVisible() && !b->isEnabled(), ad);
    }
    // A disabled button ignores clicks, so the action is called directly: it has to refuse by
    // itself and say why.
    sayfa.excel();
    QCOMPARE(bildirim(&sayfa), QStringLiteral("Önce ayı dağıtın."));
  }

  // With a single printable post there is nothing to choose, so the drop-downs go but the post
  // card stays; with no posts at all the card goes too.
  void tekNoktaVeNoktasizIsletme() {
    Isletme is = test::ornekCiktiIsletmesi();
    // Index 2 is Otopark in the sample's list. Depo remains, which shows that the page counts
    // posts that need people and not just posts.
    is.noktalar.erase(is.noktalar.begin() + 2);  // only Giriş Kapısı needs people now
    auto durum = durumYap(is);
    {
      // The inner block destroys this page before the posts are removed, so the second page is
      // built from scratch on a business without posts.
      CiktilarSayfasi sayfa(*durum);
      QVERIFY(!sayfa.findChild<QComboBox*>(QStringLiteral("cikti-asilacak-secimi-2026-05")));
      QVERIFY(!sayfa.findChild<QComboBox*>(QStringLiteral("cikti-nokta-secimi-2026-05")));
      QVERIFY(dugmeBul(&sayfa, "cikti-nokta"));
      bool yatay = false;
      // The paper note is looked for by its text among all labels of the page, so changing the
      // wording on the card breaks this check.
      for (QLabel* l : sayfa.findChildren<QLabel*>())
        yatay = yatay || l->text() == QStringLiteral("A4 yatay");
      QVERIFY(yatay);
    }
    durum->degistir([](Isletme& i) { i.noktalar.clear(); });
    CiktilarSayfasi sayfa(*durum);
    QVERIFY(!dugmeBul(&sayfa, "cikti-nokta"));
  }

  // Choices survive a change of month or data only while they still fit. Each of the three kinds
  // is tried: a person who is gone, the general "*" that fits both months, and a post that loses
  // its needs.
  void uymayanSecimlerTemizlenir() {
    auto durum = durumYap(test::ornekCiktiIsletmesi());
    CiktilarSayfasi sayfa(*durum);
    sayfa.kisiSec("cagri");
    QTRY_VERIFY(!dugmeBul(&sayfa, "cikti-kisi-dosyalar"));  // a chosen person hides "Ayrı dosyalar"
    auto* kimler = sayfa.findChild<QComboBox*>(QStringLiteral("cikti-asilacak-secimi-2026-05"));
    // Index 1 is "Her nokta ayrı", whose stored value is "*" rather than the id of a post.
    kimler->setCurrentIndex(1);
    QCOMPARE(sayfa.asilacakSecimi(), std::optional<std::string>("*"));
    // Çağrı left on 14 May: she is not among June's people, so the choice goes; "*" stays.
    sayfa.ayDegistir(+1);
    QCOMPARE(sayfa.kisiSecimi(), std::nullopt);
    QCOMPARE(sayfa.asilacakSecimi(), std::optional<std::string>("*"));
    // A chosen post that stops being printable is dropped at the next build.
    sayfa.ayDegistir(-1);
    // Looked up only after returning to May: the drop-down's object name carries the month, so one
    // found for another month would not be this one.
    auto* hangi = sayfa.findChild<QComboBox*>(QStringLiteral("cikti-nokta-secimi-2026-05"));
    // The entry is found by the post's id in its data, so the test does not depend on the order of
    // the list.
    hangi->setCurrentIndex(hangi->findData(QStringLiteral("otopark")));
    QCOMPARE(sayfa.noktaSecimi(), std::optional<std::string>("otopark"));
    // Emptying the needs makes Otopark unprintable while it stays in the list. The choice is read
    // on the next line without waiting for events, so it has to be cleared within the `degistir`
    // call itself.
    durum->degistir([](Isletme& i) { i.noktalar[2].ihtiyac = {}; });
    QCOMPARE(sayfa.noktaSecimi(), std::nullopt);
  }

  // Follows the Excel save from the click to a file that another program can open, then repeats it
  // with the dialog cancelled.
  void excelGercekDosyaYazar() {
    QTemporaryDir klasor;
    // Given without an extension on purpose: the save must add it, and the check below opens
    // "puantaj.xlsx".
    const QString yol = klasor.filePath(QStringLiteral("puantaj"));
    QString onerilen, uzanti;
    // Stands in for the save dialog: it records the suggested name and the extension and answers
    // with the path above. An empty optional would mean that the user cancelled.
    bilesenHizmetleri().kayitYeri = [&](const QString& ad, const QString&,
                                        const QString& u) -> std::optional<QString> {
      onerilen = ad;
      uzanti = u;
      return yol;
    };
    auto durum = durumYap(test::ornekCiktiIsletmesi());
    CiktilarSayfasi sayfa(*durum);
    sayfa.show();
    QTest::mouseClick(dugmeBul(&sayfa, "cikti-excel"), Qt::LeftButton);
    QVERIFY(onerilen.endsWith(QStringLiteral("puantaj Mayıs 2026.xlsx")));
    QCOMPARE(uzanti, QStringLiteral("xlsx"));
    QCOMPARE(
        bildirim(&sayfa),
        QStringLiteral("Puantaj kaydedildi. Excel, LibreOffice ya da Numbers ile açabilirsiniz."));
    // An independent reader opens the workbook, so a file that merely exists does not pass. Python
    // exits with a non-zero code if loading fails, and `calistir` gives -1 if the interpreter
    // cannot start, so this test needs /usr/bin/python3 with openpyxl.
    const test::Sonuc s = test::calistir(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral(
             "import openpyxl,sys; print(openpyxl.load_workbook(sys.argv[1]).sheetnames)"),
         yol + QStringLiteral(".xlsx")});
    QCOMPARE(s.kod, 0);
    QVERIFY(s.cikti.contains("Puantaj"));

    // A cancelled dialog does nothing and says nothing.
    if (Bildirim* b = gorunenBildirim(&sayfa)) b->kapat();
    bilesenHizmetleri().kayitYeri = [](const QString&, const QString&,
                                       const QString&) -> std::optional<QString> {
      return std::nullopt;
    };
    // The success notice was closed beforehand; otherwise its text would still be found here and
    // hide whether the cancelled save stayed silent.
    sayfa.excel();
    QVERIFY(bildirim(&sayfa).isEmpty());
  }

  void onizlemeBirKezUretirYazdirirVeKaydeder() {
    auto durum = durumYap(test::ornekCiktiIsletmesi());
    CiktilarSayfasi sayfa(*durum);
    sayfa.show();
    QString ad;
    PdfUretici uretici;
    ekranHizmetleri().onizlemeAc = [&](QWidget*, const QString& a, PdfUretici u) {
      ad = a;
      uretici = std::move(u);
    };
    QTest::mouseClick(dugmeBul(&sayfa, "cikti-asilacak"), Qt::LeftButton);
    QVERIFY(!ad.isEmpty());
    QVERIFY(uretici);
    // The document comes from the copy taken at the click, not from later edits.
    durum->degistir([](Isletme& i) { i.cizelgeler = {}; });
    const PdfBelgesi belge = uretici();
    // The chart is landscape; the page of a month not distributed would be portrait.
    QVERIFY(belge.sayfaSayisi() > 0);
    QVERIFY(belge.sayfaBoyutu(0).width() > belge.sayfaBoyutu(0).height());

    QTemporaryDir klasor;
    int uretim = 0;
    OnizlemeEkrani ekran(ad, [&] {
      ++uretim;
      return belge;
    });
    ekran.show();
    std::optional<PdfBelgesi> yazilan;
    QString isAdi;
    ekranHizmetleri().yazdirici = [&](QWidget*, const QString& a,
                                      const PdfBelgesi& b) -> std::optional<QString> {
      isAdi = a;
      yazilan = b;
      return std::nullopt;
    };
    // Typed with the extension in capitals: nothing is appended.
    const QString yol = klasor.filePath(QStringLiteral("Cizelge.PDF"));
    bilesenHizmetleri().kayitYeri = [&](const QString&, const QString&,
                                        const QString&) -> std::optional<QString> { return yol; };
    // Pressed before the document is ready: the save waits for the file and then goes ahead; the
    // print pressed before the layout waits for it likewise.
    QTest::mouseClick(ekran.findChild<QPushButton*>(QStringLiteral("onizleme-kaydet")),
                      Qt::LeftButton);
    QTest::mouseClick(ekran.findChild<QPushButton*>(QStringLiteral("onizleme-yazdir")),
                      Qt::LeftButton);
    QTRY_VERIFY(ekran.hazir());
    QTRY_VERIFY(ekran.dosyaHazir());
    QTRY_COMPARE(bildirim(&ekran), QStringLiteral("PDF olarak kaydedildi."));
    QCOMPARE(uretim, 1);
    QCOMPARE(isAdi, ad);
    QVERIFY(yazilan);
    QCOMPARE(yazilan->sayfaSayisi(), belge.sayfaSayisi());
    QCOMPARE(yazilan->sayfaResmi(0, 0.5), belge.sayfaResmi(0, 0.5));
    QVERIFY(ekran.pdf() && ekran.pdf()->startsWith("%PDF"));
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), *ekran.pdf());
    QVERIFY(!QFile::exists(yol + QStringLiteral(".pdf")));
    // Printing and saving again use the same document.
    yazilan.reset();
    ekran.yazdir();
    QVERIFY(yazilan);
    ekran.kaydet();
    QCOMPARE(uretim, 1);

    // The printer failing is reported with its own prefix.
    ekranHizmetleri().yazdirici = [](QWidget*, const QString&,
                                     const PdfBelgesi&) -> std::optional<QString> {
      return QStringLiteral("yazıcı yok");
    };
    ekran.yazdir();
    QCOMPARE(bildirim(&ekran), QStringLiteral("Yazıcı penceresi açılamadı: yazıcı yok"));
    ekranHizmetleri().yazdirici = varsayilanYazdirici;
  }

  void onizlemeHatasi() {
    bool soruldu = false;
    bilesenHizmetleri().kayitYeri = [&](const QString&, const QString&,
                                        const QString&) -> std::optional<QString> {
      soruldu = true;
      return std::nullopt;
    };
    OnizlemeEkrani ekran(QStringLiteral("Belge"),
                         []() -> PdfBelgesi { throw Hata("yazı tipi bulunamadı"); });
    ekran.show();
    QTRY_VERIFY(ekran.findChild<QLabel*>(QStringLiteral("onizleme-hata")));
    QCOMPARE(ekran.findChild<QLabel*>(QStringLiteral("onizleme-hata"))->text(),
             QStringLiteral("Çıktı hazırlanamadı: yazı tipi bulunamadı"));
    QVERIFY(ekran.hazir());
    QVERIFY(ekran.dosyaHazir());
    ekran.kaydet();
    QVERIFY(!soruldu);
    QCOMPARE(bildirim(&ekran), QStringLiteral("Çıktı hazırlanamadı: yazı tipi bulunamadı"));
    ekran.yazdir();
    QCOMPARE(bildirim(&ekran), QStringLiteral("Çıktı hazırlanamadı: yazı tipi bulunamadı"));
    QCOMPARE(ekran.uretimSayisi(), 1);
  }

  void onizlemeArayuzuDondurmaz() {
    // The 300-person personal document is built on a worker: meanwhile the interface thread keeps
    // turning (a timer keeps firing) and the spinner is on screen.
    Isletme is;
    is.id = "buyuk";
    is.ad = "Büyük";
    is.vardiyalar = {test::vardiyaYap("s", "Sabah", "S", 480, 480, 30)};
    Nokta n;
    n.id = "n";
    n.ad = "Kapı";
    n.ihtiyac.ata("s", 300);
    is.noktalar = {n};
    Cizelge c;
    c.ay = "2026-03";
    for (int k = 0; k < 300; ++k) {
      const std::string id = "p" + std::to_string(k);
      is.personel.push_back(test::kisiYap(id, "Kişi " + std::to_string(k + 1), ""));
      for (const Tarih& t : ayGunleri("2026-03"))
        if (!haftaSonu(t)) c.atamalar.push_back(test::atamaYap(tarihYaz(t), "n", "s", id));
    }
    is.cizelgeler.ata("2026-03", c);
    const auto kopya = std::make_shared<const Isletme>(std::move(is));
    const PdfKaynaklari* kaynaklar = &PdfKaynaklari::yukle();
    const PdfUretici uretici = [kopya, kaynaklar] {
      return pdfBelgesi(*kopya, CiktiIstegi{CiktiTuru::kisi, "2026-03", std::nullopt, true},
                        *kaynaklar);
    };
    int gosterilen = 0;
    ekranHizmetleri().pdfGosterici = [&](const PdfBelgesi& belge, QWidget* ebeveyn) -> QWidget* {
      ++gosterilen;
      auto* w = new QLabel(QString::number(belge.sayfaSayisi()), ebeveyn);
      w->setObjectName(QStringLiteral("sahteGosterici"));
      return w;
    };
    {
      OnizlemeEkrani ekran(QStringLiteral("Büyük"), uretici);
      ekran.show();
      int tik = 0;
      bool donerken = false;
      QTimer saat;
      connect(&saat, &QTimer::timeout, this, [&] {
        ++tik;
        if (!ekran.hazir()) {
          auto* donen = ekran.findChild<QProgressBar*>(QStringLiteral("onizleme-bekleme"));
          donerken = donerken || (donen && donen->isVisible());
        }
      });
      saat.start(5);
      QTRY_VERIFY_WITH_TIMEOUT(ekran.hazir(), 300000);
      saat.stop();
      QVERIFY2(tik >= 5, qPrintable(QString::number(tik)));
      QVERIFY(donerken);
      QVERIFY(ekran.belge());
      QCOMPARE(ekran.belge()->sayfaSayisi(), 300);
      QTRY_VERIFY(ekran.findChild<QLabel*>(QStringLiteral("sahteGosterici")));
      QCOMPARE(gosterilen, 1);
      // The file follows on the worker; the interface thread keeps turning meanwhile too.
      QTRY_VERIFY_WITH_TIMEOUT(ekran.dosyaHazir(), 300000);
      QVERIFY(ekran.pdf() && ekran.pdf()->startsWith("%PDF"));
    }
    // Closed while the document is being built: the window goes at once, the late result is
    // dropped.
    {
      auto* ekran = new OnizlemeEkrani(QStringLiteral("Büyük"), uretici);
      ekran->show();
      test::olaylariBitir();
      QVERIFY(!ekran->hazir());
      ekran->close();
      delete ekran;
    }
    arkaPlanHavuzu().waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(gosterilen, 1);
    ekranHizmetleri().pdfGosterici = varsayilanPdfGosterici;
  }

  // The calendar button has two paths: without a chosen person it asks for a folder and writes a
  // file for each person of the month, with one it asks for a single file name.
  void takvimDosyalari() {
    QTemporaryDir klasor;
    auto durum = durumYap(test::ornekCiktiIsletmesi());
    CiktilarSayfasi sayfa(*durum);
    sayfa.resize(1200, 900);
    sayfa.show();
    // Everybody: one file per person into the chosen folder.
    bilesenHizmetleri().klasorSec = [&]() -> std::optional<QString> { return klasor.path(); };
    auto* ics = dugmeBul(&sayfa, "cikti-ics");
    QVERIFY(ics && ics->isEnabled());
    QTest::mouseClick(ics, Qt::LeftButton);
    // The expected number comes from the same list of the month's people that the page works on,
    // so changes to the sample do not break the test.
    const int kisiSayisi = static_cast<int>(ayinPersoneli(durum->isletme(), "2026-05").size());
    QCOMPARE(bildirim(&sayfa), QString::number(kisiSayisi) +
                                   QStringLiteral(" kişinin takvim dosyası kaydedildi. "
                                                  "Telefonda açınca vardiyalar takvime eklenir."));
    QStringList dosyalar = QDir(klasor.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(dosyalar.size(), kisiSayisi);
    QVERIFY(dosyalar.contains(QStringLiteral("Ayşe Yılmaz - Mayıs 2026.ics")));

    // One person: the save dialog, the extension added.
    if (Bildirim* b = gorunenBildirim(&sayfa)) b->kapat();
    QString onerilen;
    const QString yol = klasor.filePath(QStringLiteral("ayse"));
    bilesenHizmetleri().kayitYeri = [&](const QString& ad, const QString&,
                                        const QString&) -> std::optional<QString> {
      onerilen = ad;
      return yol;
    };
    sayfa.kisiSec("ayse");
    // Choosing a person changes the cards, so the button is waited for and looked up again instead
    // of reusing `ics`.
    QTRY_VERIFY(sayfa.kisiSecimi() && dugmeBul(&sayfa, "cikti-ics"));
    QTest::mouseClick(dugmeBul(&sayfa, "cikti-ics"), Qt::LeftButton);
    QCOMPARE(onerilen, QStringLiteral("Ayşe Yılmaz - Mayıs 2026.ics"));
    QCOMPARE(
        bildirim(&sayfa),
        QStringLiteral("Takvim dosyası kaydedildi. Telefonda açınca vardiyalar takvime eklenir."));
    QFile f(yol + QStringLiteral(".ics"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The iCalendar format ends its lines with CR LF, so the line ending is checked together with
    // the header.
    QVERIFY(f.readAll().startsWith("BEGIN:VCALENDAR\r\n"));
  }

  void kaydedilemeyenDosya() {
    // The chosen name is taken by a folder: the notice names the chosen file and nothing is left
    // beside it.
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("Cizelge.pdf"));
    // Makes a folder with the very name the file should get, so the write cannot succeed, whatever
    // rights the user has.
    QVERIFY(QDir().mkpath(yol));
    bilesenHizmetleri().kayitYeri = [&](const QString&, const QString&,
                                        const QString&) -> std::optional<QString> { return yol; };
    auto durum = durumYap(test::ornekCiktiIsletmesi());
    CiktilarSayfasi sayfa(*durum);
    sayfa.show();
    QVERIFY(!dosyayaKaydet(&sayfa, QByteArray("%PDF-1.4"), QStringLiteral("Cizelge.pdf"),
                           QStringLiteral("PDF dosyası"), QStringLiteral("pdf")));
    QCOMPARE(bildirim(&sayfa), QStringLiteral("Kaydedilemedi: Dosya yazılamadı: ") +
                                   QFileInfo(yol).fileName() +
                                   QStringLiteral(": aynı adda bir klasör var"));
    // Hidden files are listed too, so a temporary file left behind under a dotted name would also
    // be noticed. The blocking folder itself is not a file and does not appear.
    QCOMPARE(QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
  }

  void dosyaAdlari() {
    // Each character that file systems refuse becomes one "-", so the pair ?" gives two, and the
    // spaces at both ends are cut.
    QCOMPARE(pdfDosyaAdi(QStringLiteral(" A/B:C*D?\"E<F>G|H\\I ")),
             QStringLiteral("A-B-C-D--E-F-G-H-I.pdf"));
    // Dots stay but slashes do not, so a name cannot point to another folder.
    QCOMPARE(pdfDosyaAdi(QStringLiteral("../../x")), QStringLiteral("..-..-x.pdf"));
    struct Durum {
      std::string ad, sicil;
      int sira;
      QString beklenen;
    };
    const std::vector<Durum> tablo{
        {"Ayşe Kaya", "", 1, QStringLiteral("Ayşe Kaya - Mayıs 2026")},
        {"AYŞE KAYA", "", 2,
         QStringLiteral("AYŞE KAYA 2 - Mayıs 2026")},  // same name in other case
        {"Ayşe Kaya", "77", 3, QStringLiteral("Ayşe Kaya 77 - Mayıs 2026")},
        {"Ali", "5", 4, QStringLiteral("Ali - Mayıs 2026")},
        // One name to a Turkish reader and to a case-insensitive disk, whatever the casing.
        {"Işık Ak", "", 5, QStringLiteral("Işık Ak - Mayıs 2026")},
        {"IŞIK AK", "", 6, QStringLiteral("IŞIK AK 6 - Mayıs 2026")},
        {"İpek İnce", "", 7, QStringLiteral("İpek İnce - Mayıs 2026")},
        {"ipek ince", "", 8, QStringLiteral("ipek ince 8 - Mayıs 2026")},
        {"I\u0307pek I\u0307nce", "", 9, QStringLiteral("I\u0307pek I\u0307nce 9 - Mayıs 2026")},
    };
    std::set<QString> kullanilanlar;
    for (const Durum& d : tablo)
      QCOMPARE(kisiDosyaMetni(test::kisiYap("x", d.ad, d.sicil), d.sira, "2026-05", kullanilanlar),
               d.beklenen);
  }

  void herKisiyeAyriDosya() {
    QTemporaryDir klasor;
    bilesenHizmetleri().klasorSec = [&]() -> std::optional<QString> { return klasor.path(); };
    // Three people share one name, with ids k0, k1 and k2 in this order; only k1 has a registry
    // number.
    auto durum = durumYap(kalabalik({{"Ayşe Kaya", ""}, {"Ayşe Kaya", "123"}, {"Ayşe Kaya", ""}}));
    CiktilarSayfasi sayfa(*durum);
    sayfa.resize(1200, 900);
    sayfa.show();
    QTest::mouseClick(dugmeBul(&sayfa, "cikti-kisi-dosyalar"), Qt::LeftButton);
    // The files are made in the background, so the closing notice is the sign that the folder is
    // complete.
    QTRY_VERIFY_WITH_TIMEOUT(bildirim(&sayfa).contains(QStringLiteral("kişinin çizelgesi")), 60000);
    const QStringList dosyalar = QDir(klasor.path()).entryList(QDir::Files, QDir::Name);
    const int kisiSayisi = static_cast<int>(ayinPersoneli(durum->isletme(), "2026-05").size());
    QCOMPARE(dosyalar.size(), kisiSayisi);
    QVERIFY(dosyalar.contains(QStringLiteral("Ayşe Kaya - Mayıs 2026.pdf")));
    QVERIFY(dosyalar.contains(QStringLiteral("Ayşe Kaya 123 - Mayıs 2026.pdf")));
    // The third has no registry number: her position in the list stands in.
    const auto kisiler = ayinPersoneli(durum->isletme(), "2026-05");
    // Positions count from 1, and the value is worked out from the month's list because the
    // sample's own people stand in it too.
    int sira = 0;
    for (std::size_t i = 0; i < kisiler.size(); ++i)
      if (kisiler[i].id == "k2") sira = static_cast<int>(i) + 1;
    QVERIFY(dosyalar.contains(QStringLiteral("Ayşe Kaya ") + QString::number(sira) +
                              QStringLiteral(" - Mayıs 2026.pdf")));
    QCOMPARE(
        bildirim(&sayfa),
        QString::number(kisiSayisi) +
            QStringLiteral(" kişinin çizelgesi ayrı PDF dosyaları olarak kaydedildi. Her dosyayı "
                           "ilgili kişiye e-postayla ya da mesajla gönderebilirsiniz."));
    QFile f(QDir(klasor.path()).filePath(dosyalar.first()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(4) == "%PDF");
  }

  // The files are built on a worker: while the third file's write is held, the progress window
  // is drawn and answers; "Vazgeç" then keeps the three files and never starts the rest.
  void vazgecUcDosyadaDurur() {
    QTemporaryDir klasor;
    bilesenHizmetleri().klasorSec = [&]() -> std::optional<QString> { return klasor.path(); };
    std::vector<std::pair<std::string, std::string>> adlar;
    for (int i = 0; i < 8; ++i) adlar.push_back({"Kişi " + std::to_string(i), ""});
    auto durum = durumYap(kalabalik(adlar));
    CiktilarSayfasi sayfa(*durum);
    sayfa.resize(1200, 900);
    sayfa.show();
    const auto kisiler = ayinPersoneli(durum->isletme(), "2026-05");
    QVERIFY(kisiler.size() >= 10);
    // Starts at zero, so the `acquire` in the writer blocks the worker until the test releases it.
    QSemaphore devam;
    std::atomic<int> yazilan{0};
    // Called on the worker. The real writer runs first and the count follows, so the third file is
    // complete on disk when the worker stops. The counter is atomic because the test reads it from
    // the interface thread.
    ekranHizmetleri().kisiPdfiYaz = [&](const std::filesystem::path& yol, std::string_view veri) {
      varsayilanKisiPdfiYaz(yol, veri);
      if (++yazilan == 3) devam.acquire();
    };
    sayfa.kisiDosyalari(kisiler);
    auto* cubuk = sayfa.window()->findChild<QProgressBar*>(QStringLiteral("cikti-ilerleme"));
    QVERIFY(cubuk);
    QCOMPARE(cubuk->maximum(), static_cast<int>(kisiler.size()));
    // From here the worker is parked after its third file, so the state checked below cannot move
    // on by itself.
    QTRY_COMPARE_WITH_TIMEOUT(QDir(klasor.path()).entryList(QDir::Files).size(), 3, 60000);
    // The interface thread is free while the worker writes: the window is shown and drawn.
    auto* pencere =
        sayfa.window()->findChild<QWidget*>(QStringLiteral("cikti-kisi-dosyalari-penceresi"));
    QVERIFY(pencere && pencere->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(pencere));
    // Qt sends at most 25 progress values a second, so the bar may lag a file behind.
    QTRY_VERIFY(cubuk->value() >= 1);
    goruntuAl(pencere, QStringLiteral("ayri-dosyalar-ilerleme"));
    auto* vazgec = sayfa.window()->findChild<QPushButton*>(QStringLiteral("cikti-vazgec"));
    QVERIFY(vazgec);
    // Cancel before release: the other way round, the worker could start a fourth file before it
    // sees the request.
    vazgec->click();
    devam.release();
    QTRY_VERIFY_WITH_TIMEOUT(bildirim(&sayfa).contains(QStringLiteral("yarıda bırakıldı")), 60000);
    QCOMPARE(bildirim(&sayfa),
             QStringLiteral("3 kişinin çizelgesi ayrı PDF dosyaları olarak kaydedildi (yarıda "
                            "bırakıldı). Her dosyayı ilgili kişiye e-postayla ya da mesajla "
                            "gönderebilirsiniz."));
    // Counts the calls of the writer, while the next line counts the files: neither a fourth
    // attempt nor a stray file is accepted.
    QCOMPARE(yazilan.load(), 3);
    QCOMPARE(QDir(klasor.path()).entryList(QDir::Files).size(), 3);
  }

  // A page closed while its batch runs drops the result and stops the batch before its next
  // file; nothing of the page is touched afterwards.
  void kapananSayfaninIsiDurur() {
    QTemporaryDir klasor;
    bilesenHizmetleri().klasorSec = [&]() -> std::optional<QString> { return klasor.path(); };
    auto durum = durumYap(test::ornekCiktiIsletmesi());
    const auto kisiler = ayinPersoneli(durum->isletme(), "2026-05");
    QVERIFY(kisiler.size() >= 3);
    QSemaphore devam;
    std::atomic<int> yazilan{0};
    ekranHizmetleri().kisiPdfiYaz = [&](const std::filesystem::path& yol, std::string_view veri) {
      varsayilanKisiPdfiYaz(yol, veri);
      if (++yazilan == 1) devam.acquire();
    };
    // Held by pointer so that the page can be destroyed at a chosen moment, in the middle of its
    // batch.
    auto sayfa = std::make_unique<CiktilarSayfasi>(*durum);
    sayfa->show();
    sayfa->kisiDosyalari(kisiler);
    // Waits until the first file is written and the worker is held; only then is the page certain
    // to go while its work is still open.
    QTRY_COMPARE_WITH_TIMEOUT(yazilan.load(), 1, 60000);
    sayfa.reset();
    devam.release();
    // The worker must end on its own without the page. The events processed next would deliver a
    // result addressed to the page that no longer exists.
    QVERIFY(arkaPlanHavuzu().waitForDone(60000));
    QCoreApplication::processEvents();
    QCOMPARE(yazilan.load(), 1);
    QCOMPARE(QDir(klasor.path()).entryList(QDir::Files).size(), 1);
  }

  // The preview opens fitted to the width; Ctrl with the wheel zooms from the width shown, a plain
  // wheel only scrolls, the zoom stays within 25 %…800 %, and Ctrl+0 fits the width again. Every
  // page shown is the documents' own painting at the zoom shown, made on a worker.
  void onizlemeYakinlastirma() {
    CiktiIstegi istek;
    istek.tur = CiktiTuru::kisi;
    istek.ay = "2026-05";
    const PdfBelgesi belge = pdfBelgesi(test::ornekCiktiIsletmesi(), istek);
    QVERIFY(belge.sayfaSayisi() >= 3);
    QWidget kap;
    kap.resize(900, 700);
    auto* gosterici = qobject_cast<SayfaGosterici*>(varsayilanPdfGosterici(belge, &kap));
    QVERIFY(gosterici);
    gosterici->resize(900, 700);
    kap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kap));
    QVERIFY(gosterici->genislikteSigar());
    const double birim = gosterici->logicalDpiX() / 72.0;
    const double sigan = (gosterici->viewport()->width() - 2 * SayfaGosterici::kBosluk) /
                         (belge.sayfaBoyutu(0).width() * birim);
    QVERIFY(qAbs(gosterici->yakinlik() - sigan) < 1e-6);
    QCOMPARE(gosterici->sayfaAlani(0).width(),
             gosterici->viewport()->width() - 2 * SayfaGosterici::kBosluk);

    // The first page arrives from the worker, as the painter makes it at that size.
    const auto resimBekle = [&](int sayfa) {
      return QTest::qWaitFor([&] { return !gosterici->sayfaResmi(sayfa).isNull(); }, 30000);
    };
    QVERIFY(resimBekle(0));
    const double olcek = gosterici->yakinlik() * birim * gosterici->devicePixelRatioF();
    QCOMPARE(gosterici->sayfaResmi(0), belge.sayfaResmi(0, olcek));

    const auto teker = [&](int derece, Qt::KeyboardModifiers tuslar) {
      const QPointF yer(200, 200);
      QWheelEvent olay(yer, gosterici->viewport()->mapToGlobal(yer), QPoint(), QPoint(0, derece),
                       Qt::NoButton, tuslar, Qt::NoScrollPhase, false);
      QApplication::sendEvent(gosterici->viewport(), &olay);
    };
    teker(-120, Qt::NoModifier);
    QVERIFY(gosterici->genislikteSigar());
    QVERIFY(gosterici->verticalScrollBar()->value() > 0);
    teker(120, Qt::ControlModifier);
    QVERIFY(!gosterici->genislikteSigar());
    QVERIFY2(qAbs(gosterici->yakinlik() - sigan * 1.15) < 0.01,
             qPrintable(QString::number(gosterici->yakinlik())));
    // The page grows with the zoom and is painted again at the new size.
    QCOMPARE(gosterici->sayfaAlani(0).width(),
             qRound(belge.sayfaBoyutu(0).width() * gosterici->yakinlik() * birim));
    QVERIFY(resimBekle(gosterici->gecerliSayfa()));
    teker(-120, Qt::ControlModifier);
    QVERIFY(qAbs(gosterici->yakinlik() - sigan) < 0.01);
    for (int i = 0; i < 40; ++i) teker(120, Qt::ControlModifier);
    QCOMPARE(gosterici->yakinlik(), 8.0);
    for (int i = 0; i < 80; ++i) teker(-120, Qt::ControlModifier);
    QCOMPARE(gosterici->yakinlik(), 0.25);
    QTest::keyClick(gosterici, Qt::Key_0, Qt::ControlModifier);
    QVERIFY(gosterici->genislikteSigar());
    QVERIFY(qAbs(gosterici->yakinlik() - sigan) < 1e-6);
    QTest::keyClick(gosterici, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(qAbs(gosterici->yakinlik() - sigan * 1.25) < 1e-6);
    QTest::keyClick(gosterici, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(qAbs(gosterici->yakinlik() - sigan) < 1e-6);

    // Pages: the last one is reached and painted; the current page follows the scrolling.
    QSignalSpy sayfaDegisti(gosterici, &SayfaGosterici::gecerliSayfaDegisti);
    QTest::keyClick(gosterici, Qt::Key_End);
    QCOMPARE(gosterici->gecerliSayfa(), belge.sayfaSayisi() - 1);
    QVERIFY(!sayfaDegisti.isEmpty());
    QCOMPARE(sayfaDegisti.last().at(1).toInt(), belge.sayfaSayisi());
    QVERIFY(resimBekle(belge.sayfaSayisi() - 1));
    gosterici->sayfayaGit(1);
    QCOMPARE(gosterici->gecerliSayfa(), 1);
    QTest::keyClick(gosterici, Qt::Key_Home);
    QCOMPARE(gosterici->gecerliSayfa(), 0);
    // Images far from the view are let go.
    QVERIFY(gosterici->sayfaResmi(belge.sayfaSayisi() - 1).isNull() || belge.sayfaSayisi() <= 5);
    QTRY_COMPARE(gosterici->bekleyenSayisi(), 0);
  }

  // The page counter of the preview's top bar follows the page in view.
  void onizlemeSayfaSayaci() {
    CiktiIstegi istek;
    istek.tur = CiktiTuru::kisi;
    istek.ay = "2026-05";
    const PdfBelgesi belge = pdfBelgesi(test::ornekCiktiIsletmesi(), istek);
    OnizlemeEkrani ekran(QStringLiteral("Kişiler"), [belge] { return belge; });
    ekran.resize(1100, 760);
    ekran.show();
    QTRY_VERIFY(ekran.findChild<SayfaGosterici*>());
    auto* gosterici = ekran.findChild<SayfaGosterici*>();
    auto* sayac = ekran.findChild<QLabel*>(QStringLiteral("onizleme-sayfa"));
    QVERIFY(sayac);
    QCOMPARE(sayac->text(), QStringLiteral("Sayfa 1 / %1").arg(belge.sayfaSayisi()));
    gosterici->sayfayaGit(belge.sayfaSayisi() - 1);
    QCOMPARE(sayac->text(), QStringLiteral("Sayfa %1 / %1").arg(belge.sayfaSayisi()));
    QTRY_VERIFY(ekran.dosyaHazir());
    QTRY_COMPARE(gosterici->bekleyenSayisi(), 0);
  }

  // Pictures of the preview for the eye (PILTA_GORUNTU_KLASORU): the chart fitted to the width,
  // then zoomed in, the whole screen as the window manager shows it.
  void onizlemeGoruntuleri() {
    if (qEnvironmentVariableIsEmpty("PILTA_GORUNTU_KLASORU")) QSKIP("görüntü klasörü yok");
    CiktiIstegi istek;
    istek.tur = CiktiTuru::asilacak;
    istek.ay = "2026-05";
    const Isletme is = test::ornekCiktiIsletmesi();
    const PdfBelgesi belge = pdfBelgesi(is, istek);
    OnizlemeEkrani ekran(q(ciktiAdi(is, istek)), [belge] { return belge; });
    ekran.resize(1280, 700);
    ekran.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ekran));
    QTRY_VERIFY(ekran.findChild<SayfaGosterici*>());
    auto* gosterici = ekran.findChild<SayfaGosterici*>();
    QTRY_VERIFY_WITH_TIMEOUT(!gosterici->sayfaResmi(0).isNull(), 30000);
    test::ekranGoruntusuAl(QStringLiteral("onizleme"));
    gosterici->buyut(1.8);
    QTRY_VERIFY_WITH_TIMEOUT(!gosterici->sayfaResmi(0).isNull(), 30000);
    test::ekranGoruntusuAl(QStringLiteral("onizleme-yakin"));
    QTRY_COMPARE(gosterici->bekleyenSayisi(), 0);
  }

  void yazilamayanKlasor() {
    // A folder under a plain file cannot be made, even by root; the notice says why in Turkish.
    QTemporaryDir klasor;
    {
      // Leaves an empty plain file named "dosya"; the block closes it before the path below it is
      // used.
      QFile engel(klasor.filePath(QStringLiteral("dosya")));
      QVERIFY(engel.open(QIODevice::WriteOnly));
    }
    const QString yok = klasor.filePath(QStringLiteral("dosya/alt"));
    bilesenHizmetleri().klasorSec = [&]() -> std::optional<QString> { return yok; };
    auto durum = durumYap(test::ornekCiktiIsletmesi());
    CiktilarSayfasi sayfa(*durum);
    sayfa.show();
    sayfa.kisiDosyalari(ayinPersoneli(durum->isletme(), "2026-05"));
    QTRY_VERIFY_WITH_TIMEOUT(!bildirim(&sayfa).isEmpty(), 30000);
    // The count in brackets tells how many files were finished before the failure, here none
    // because the folder itself cannot be made.
    QVERIFY(bildirim(&sayfa).startsWith(QStringLiteral("Kaydedilemedi (0 dosya yazıldı): ")));
    QVERIFY2(bildirim(&sayfa).endsWith(QStringLiteral(": yol bir klasör değil")),
             qPrintable(bildirim(&sayfa)));
  }
};

}  // namespace

// Supplies `main` with a QApplication and runs the private slots as tests. As the class is
// declared in a .cpp file, its moc output has to be included below.
QTEST_MAIN(CiktilarSayfasiTest)
#include "ciktilar_sayfasi_test.moc"
