// The backups window on a real data folder: backup now, return to a backup, export to ".pilta",
// import with overwrite or as a copy, a file that is no business, and a deleted business restored.
#include "ekranlar/yedekler/yedekler_penceresi.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/dosyalar.h"
#include "bilesenler/pencere.h"
#include "duzenler.h"
#include "ekran_destek.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "kancalar.h"
#include "tema.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri_destek.h"

using namespace pilta;
using test::bildirim;
using test::goruntuAl;
using test::gorunur;

namespace {

// Clicks the button whose object name is `ad`, after checking that a user could reach it: it
// exists, is visible and is enabled. QVERIFY2 leaves only this helper when it fails, so the test
// function goes on to its next line; the button's name is the failure message. The click is
// delivered before the call returns, so callers can check its direct effects at once and need
// QTRY_ only for what the window does later.
void tikla(QWidget* kok, const QString& ad) {
  auto* w = kok->findChild<QPushButton*>(ad);
  QVERIFY2(w, qPrintable(ad));
  QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(ad));
  QTest::mouseClick(w, Qt::LeftButton);
}

// A program state on its own temporary data folder. `klasor` is declared first so that it is
// destroyed last, after the state that works in it. `ayarlar` is shared with the state, which lets
// a test read back what a window stored there.
struct Ortam {
  QTemporaryDir klasor;
  std::shared_ptr<BellekAyarlari> ayarlar = std::make_shared<BellekAyarlari>();
  std::unique_ptr<UygulamaDurumu> durum;
  Ortam() {
    durum = std::make_unique<UygulamaDurumu>(
        std::make_shared<DosyaDeposu>(klasor.path().toStdString()), ayarlar);
    // The folder is still empty here, so each test starts without a business.
    durum->yukle();
  }
  // Adds a stored business with one person and makes it the open one; the returned reference is to
  // that open business. Callers that need the id later copy it out before they change the state.
  const Isletme& ekle(const char* ad) {
    durum->ekle(yeniIsletme(ad, "3x8", {}, {"Ali Veli"}, IsletmeTuru::uretim,
                            hazirDuzen("3x8").vardiyalar));
    return durum->acik()->isletme();
  }
};

}  // namespace

// Qt Test runs initTestCase once, then init, one test and cleanup for each test slot. The
// confirmation question is answered by a fake for the whole class, while the file dialogs and the
// "already there" question are replaced inside the tests that need them.
class YedeklerPenceresiTesti : public QObject {
  Q_OBJECT

  int sorulan_ = 0;
  // What the fake confirmation answers; init sets it back to yes before every test.
  bool cevap_ = true;
  QString sonSoru_;

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

 private slots:
  void cleanup() { kancalar_.reset(); }
  void initTestCase() {
    temayiKur(*qApp);
    // The lambda reads `cevap_` when it is called, so a test can refuse on one click and accept on
    // the next without installing it again.
    bilesenHizmetleri().onayIste = [this](QWidget*, const QString& baslik, const QString& dugmesi,
                                          const QString& mesaj) {
      ++sorulan_;
      // Title, button and message are joined with '|' so that one string comparison can cover all
      // three, or just its first parts.
      sonSoru_ = baslik + QLatin1Char('|') + dugmesi + QLatin1Char('|') + mesaj;
      return cevap_;
    };
  }
  void init() {
    // Taken after initTestCase has run, so the fake confirmation is already in place and stays for
    // the following tests.
    kancalar_.emplace();
    sorulan_ = 0;
    cevap_ = true;
    sonSoru_.clear();
  }

  // Goes through three states with a fresh window for each: no business (only loading is offered),
  // a temporary one (it can also be exported, but not backed up) and a stored one.
  void gorunenDugmeler() {
    Ortam o;
    {
      YedeklerPenceresi w(nullptr, *o.durum);
      w.show();
      QVERIFY(!gorunur(&w, QStringLiteral("simdiYedekAl")));
      QVERIFY(!gorunur(&w, QStringLiteral("dosyayaKaydet")));
      QVERIFY(gorunur(&w, QStringLiteral("dosyadanYukle")));
      QVERIFY(!gorunur(&w, QStringLiteral("yedekListesi")));
    }
    o.durum->geciciEkle(yeniIsletme("Örnek", "3x8", {}, {}, IsletmeTuru::diger, {}));
    {
      YedeklerPenceresi w(nullptr, *o.durum);
      w.show();
      QVERIFY(!gorunur(&w, QStringLiteral("simdiYedekAl")));
      QVERIFY(gorunur(&w, QStringLiteral("dosyayaKaydet")));
      QVERIFY(gorunur(&w, QStringLiteral("dosyadanYukle")));
    }
    o.ekle("Ege Tekstil");
    YedeklerPenceresi w(nullptr, *o.durum);
    w.show();
    QVERIFY(gorunur(&w, QStringLiteral("simdiYedekAl")));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("yedeklerBasligi"))->text(),
             QStringLiteral("\"Ege Tekstil\" yedekleri"));
    // Adding a business takes no backup by itself, so the empty-list note is what shows.
    QVERIFY(gorunur(&w, QStringLiteral("yedekYok")));
  }

  void simdiYedekAlVeYedegeDon() {
    Ortam o;
    const std::string id = o.ekle("Ege Tekstil").id;
    YedeklerPenceresi w(nullptr, *o.durum);
    w.show();
    tikla(&w, QStringLiteral("simdiYedekAl"));
    QCOMPARE(bildirim(&w), QStringLiteral("Yedek alındı."));
    auto yedekler = o.durum->depo().yedekler(id);
    QCOMPARE(yedekler.size(), std::size_t(1));
    // A copy, because `yedekler` is filled again further down while this key is still needed.
    const Yedek elle = yedekler[0];
    QCOMPARE(elle.neden, std::string("elle"));
    // Lets the event loop run until the new row has been built.
    QTRY_VERIFY(gorunur(&w, QStringLiteral("yedek-") + QString::fromStdString(elle.anahtar)));
    QVERIFY(!gorunur(&w, QStringLiteral("yedekYok")));

    // Change the business, then go back to the backup.
    QVERIFY(o.durum->acik()->degistir([](Isletme& is) {
      // Name and staff both change, so the return can be checked on both: the old name and the one
      // person must come back.
      is.ad = "Ege Dokuma";
      is.personel.clear();
    }));
    const QString don = QStringLiteral("yedegeDon-") + QString::fromStdString(elle.anahtar);
    // First a refusal: the question is asked, but the business must keep its changed name.
    cevap_ = false;
    tikla(&w, don);
    QCOMPARE(sorulan_, 1);
    // Only the start and the end of the question are compared, since the backup's time stands
    // between them and changes with each run.
    QVERIFY(
        sonSoru_.startsWith(QStringLiteral("Bu yedeğe dönülsün mü?|Geri dön|\"Ege Dokuma\", ")));
    QVERIFY(sonSoru_.endsWith(
        QStringLiteral(" yedeğindeki hâline döner. Şu anki hâlinin de yedeği alınır; "
                       "isterseniz ona da geri dönebilirsiniz.")));
    QCOMPARE(o.durum->acik()->isletme().ad, std::string("Ege Dokuma"));

    cevap_ = true;
    tikla(&w, don);
    QCOMPARE(o.durum->acik()->isletme().ad, std::string("Ege Tekstil"));
    QCOMPARE(o.durum->acik()->isletme().personel.size(), std::size_t(1));
    // The notice uses the name the business had before the return, although the open business
    // already carries the old one again.
    QVERIFY(bildirim(&w).startsWith(QStringLiteral("\"Ege Dokuma\" ")));
    QVERIFY(bildirim(&w).endsWith(QStringLiteral(" yedeğine döndü.")));
    yedekler = o.durum->depo().yedekler(id);
    // The state that was replaced must itself have become a backup, as the question promised.
    QVERIFY(std::any_of(yedekler.begin(), yedekler.end(),
                        [](const Yedek& y) { return y.neden == "donmeden-once"; }));
    // The window stays open and lists the new backup too.
    QVERIFY(w.isVisible());
    for (const Yedek& y : yedekler)
      QTRY_VERIFY(gorunur(&w, QStringLiteral("yedek-") + QString::fromStdString(y.anahtar)));
    QVERIFY(!w.mesgul());
  }

  // Exports the open business, then loads a changed copy of the same file three times, once for
  // each answer to the "already there" question.
  void dosyayaKaydetVeYukle() {
    Ortam o;
    const Isletme& is = o.ekle("Ege: Tekstil/Dokuma");
    const std::string id = is.id;
    const QString yol = o.klasor.filePath(QStringLiteral("aktarma"));
    QString onerilen;
    bilesenHizmetleri().kayitYeri = [&](const QString& ad, const QString& etiket,
                                        const QString& uzanti) -> std::optional<QString> {
      onerilen = ad + QLatin1Char('|') + etiket + QLatin1Char('|') + uzanti;
      return yol;
    };
    YedeklerPenceresi w(nullptr, *o.durum);
    w.show();
    tikla(&w, QStringLiteral("dosyayaKaydet"));
    // Both ':' and '/' become '-' in the suggested file name: "Ege: Tekstil/Dokuma" gives "Ege-
    // Tekstil-Dokuma".
    QCOMPARE(onerilen, QStringLiteral("Ege- Tekstil-Dokuma.pilta|Pilta dosyası|pilta"));
    QCOMPARE(
        bildirim(&w),
        QStringLiteral("Dosyaya kaydedildi. Başka bilgisayarda \"Yedekler > Dosyadan yükle\" ile "
                       "açabilirsiniz."));
    QFile f(yol + QStringLiteral(".pilta"));  // the extension is added to a name typed without it
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(isletmeDosyasiOku(bytes.toStdString()).id, id);
    // The export also leaves an entry for this business in the settings.
    QVERIFY(o.ayarlar->oku(disaKayitAnahtari(id)).has_value());

    // Loading it back while it is in the program asks; "Vazgeç" loads nothing.
    Isletme degisik = isletmeDosyasiOku(bytes.toStdString());
    degisik.ad = "Dosyadaki hâl";
    // Only the name differs; the id in the file stays the same, which is what makes the load meet
    // a business that is already there.
    const QByteArray degisikBytes = QByteArray::fromStdString(isletmeDosyasi(degisik));
    QStringList acilanTurler;
    bilesenHizmetleri().dosyaAc = [&](const QString& etiket,
                                      const QStringList& uzantilar) -> std::optional<QByteArray> {
      acilanTurler = QStringList{etiket} + uzantilar;
      return degisikBytes;
    };
    // Three answers in one value: empty gives up, false adds a copy, true overwrites. It starts
    // empty, so the first load below is the cancelled one.
    std::optional<bool> secim;
    int sorulanVar = 0;
    ekranHizmetleri().zatenVarSor = [&](QWidget*, const QString& ad) {
      ++sorulanVar;
      // QCOMPARE leaves with a plain `return;` on failure, which does not compile in a lambda that
      // returns an optional; the inner void lambda gives it a place to return from.
      [&] { QCOMPARE(ad, QStringLiteral("Dosyadaki hâl")); }();
      return secim;
    };
    tikla(&w, QStringLiteral("dosyadanYukle"));
    QCOMPARE(acilanTurler, (QStringList{QStringLiteral("Pilta dosyası"), QStringLiteral("pilta"),
                                        QStringLiteral("json")}));
    QCOMPARE(sorulanVar, 1);
    QCOMPARE(o.durum->kayitlilar().size(), std::size_t(1));
    QCOMPARE(o.durum->acik()->isletme().ad, std::string("Ege: Tekstil/Dokuma"));

    // "Kopya olarak ekle": a second business under a new id.
    secim = false;
    tikla(&w, QStringLiteral("dosyadanYukle"));
    // The copy counts as a second business and becomes the open one.
    QCOMPARE(o.durum->kayitlilar().size(), std::size_t(2));
    QVERIFY(o.durum->acik()->isletme().id != id);
    QCOMPARE(o.durum->acik()->isletme().ad, std::string("Dosyadaki hâl (kopya)"));
    QCOMPARE(bildirim(&w), QStringLiteral("\"Dosyadaki hâl (kopya)\" yüklendi."));

    // "Üzerine yaz": the same id with the file's contents, the old state backed up.
    secim = true;
    tikla(&w, QStringLiteral("dosyadanYukle"));
    // Still two: overwriting replaces the first business under its old id, and the copy from the
    // step before stays.
    QCOMPARE(o.durum->kayitlilar().size(), std::size_t(2));
    QCOMPARE(o.durum->acik()->isletme().id, id);
    QCOMPARE(o.durum->bul(id)->ad, std::string("Dosyadaki hâl"));
    QCOMPARE(bildirim(&w), QStringLiteral("\"Dosyadaki hâl\" yüklendi."));
    const auto yedekler = o.durum->depo().yedekler(id);
    QVERIFY(std::any_of(yedekler.begin(), yedekler.end(),
                        [](const Yedek& y) { return y.neden == "yuklemeden-once"; }));
    ekranHizmetleri().zatenVarSor = varsayilanZatenVarSor;
  }

  void isletmeOlmayanDosya() {
    Ortam o;
    o.ekle("Ege");
    YedeklerPenceresi w(nullptr, *o.durum);
    w.show();
    // One content is not JSON at all, the other is valid JSON with a different "pilta" value.
    // Either message is accepted, but no business may be added.
    for (const QByteArray& icerik :
         {QByteArray("bu bir metin"), QByteArray("{\"pilta\":\"baska\"}")}) {
      bilesenHizmetleri().dosyaAc =
          [&](const QString&, const QStringList&) -> std::optional<QByteArray> { return icerik; };
      tikla(&w, QStringLiteral("dosyadanYukle"));
      QVERIFY(bildirim(&w) == QStringLiteral("Bu dosya bir Pilta dosyası değil.") ||
              bildirim(&w) == QStringLiteral("Dosya bozuk; okunamadı."));
      QCOMPARE(o.durum->kayitlilar().size(), std::size_t(1));
    }
    // Cancelling the file dialog shows nothing.
    gorunenBildirim(&w)->kapat();
    // The notice from the loop has to be gone first, or the check after the cancelled dialog would
    // find that one.
    QTRY_VERIFY(!gorunenBildirim(&w));
    bilesenHizmetleri().dosyaAc = [](const QString&,
                                     const QStringList&) -> std::optional<QByteArray> {
      return std::nullopt;
    };
    // Called directly instead of through the button, because the return value tells that nothing
    // was loaded.
    QVERIFY(!dosyadanYukle(&w, *o.durum));
    QVERIFY(!gorunenBildirim(&w));
    bilesenHizmetleri().dosyaAc = varsayilanDosyaAc;
  }

  void silinenIsletmeyiGeriYukle() {
    Ortam o;
    const std::string silinecek = o.ekle("Eski Depo").id;
    // Backed up before it is deleted, so that there is something to restore.
    o.durum->gunlukYedekle();
    o.ekle("Yeni Fabrika");
    o.durum->sil(silinecek);
    QVERIFY(!o.durum->bul(silinecek));

    YedeklerPenceresi w(nullptr, *o.durum);
    w.show();
    const QString satir = QStringLiteral("silinen-") + QString::fromStdString(silinecek);
    QVERIFY(gorunur(&w, QStringLiteral("silinenlerBasligi")));
    QVERIFY(gorunur(&w, satir));
    const auto yazilar = w.findChild<QWidget*>(satir)->findChildren<QLabel*>();
    QVERIFY(std::any_of(yazilar.begin(), yazilar.end(), [](QLabel* l) {
      return l->text().startsWith(QStringLiteral("Son yedek: "));
    }));
    // Gives the open business a backup too. It is taken outside the window, so the window has to
    // be reloaded by hand before the screenshot.
    o.durum->yedekAl();
    w.yukle();
    goruntuAl(&w, QStringLiteral("yedekler"));
    tikla(&w, QStringLiteral("geriYukle-") + QString::fromStdString(silinecek));
    // Sections 0 to 1 are the title and the button; the message is left out of the comparison.
    QCOMPARE(sonSoru_.section(QLatin1Char('|'), 0, 1),
             QStringLiteral("\"Eski Depo\" geri yüklensin mi?|Geri yükle"));
    QVERIFY(o.durum->bul(silinecek));
    QCOMPARE(o.durum->acik()->isletme().id, silinecek);
    QCOMPARE(bildirim(&w), QStringLiteral("\"Eski Depo\" geri yüklendi."));
    // findChild also finds hidden widgets, so this waits until the row is really gone.
    QTRY_VERIFY(!w.findChild<QWidget*>(satir));
    QVERIFY(!gorunur(&w, QStringLiteral("silinenlerBasligi")));
  }

  // Unreadable business files of every kind are listed with their backups; a return puts the
  // backup in place and keeps the damaged file beside it under a new name.
  void okunamayanIsletmeYedegineDoner() {
    // Ortam is not used here because it loads in its constructor, and the files must be damaged
    // before the state reads them.
    QTemporaryDir klasor;
    const std::filesystem::path kok(klasor.path().toStdString());
    DosyaDeposu depo(kok);
    const std::pair<const char*, std::string> bozuklar[] = {
        {"bos", ""},
        {"yarim", "{\"id\":\"yarim\",\"ad\":"},
        {"ikili", std::string("\x00\x01\xff", 3)},
        {"dizi", "[]"},
        {"hic", "null"}};
    for (const auto& [id, icerik] : bozuklar) {
      Isletme i = yeniIsletme(std::string("Sağlam ") + id, "3x8", {}, {"Ali Veli"},
                              IsletmeTuru::uretim, hazirDuzen("3x8").vardiyalar);
      // The id is also the file name, so the damaged text written below replaces exactly the file
      // that kaydet made. The backup comes before that and keeps the sound version.
      i.id = id;
      depo.kaydet(i);
      depo.yedekAl(i, "gunluk", test::an(2026, 3, 1, 9));
      test::dosyaYaz(kok / "isletmeler" / (std::string(id) + ".json"), icerik);
    }
    // A sixth damaged file, this one without a backup: five from the loop and this one make the
    // six expected below.
    test::dosyaYaz(kok / "isletmeler" / "yedeksiz.json", "{");
    auto ayarlar = std::make_shared<BellekAyarlari>();
    UygulamaDurumu durum(std::make_shared<DosyaDeposu>(kok), ayarlar);
    durum.yukle();
    QVERIFY(!durum.acik());
    QCOMPARE(durum.okunamayanlar().size(), std::size_t(6));

    YedeklerPenceresi w(nullptr, durum);
    w.show();
    QVERIFY(gorunur(&w, QStringLiteral("okunamayanlarBasligi")));
    // Backups of unreadable businesses must not be taken for those of deleted ones.
    QVERIFY(!w.findChild<QWidget*>(QStringLiteral("silinenlerBasligi")));
    for (const auto& [id, icerik] : bozuklar) {
      QVERIFY(w.findChild<QWidget*>(QStringLiteral("okunamayan-") + QString::fromLatin1(id) +
                                    QStringLiteral(".json")));
    }
    QVERIFY(w.findChild<QWidget*>(QStringLiteral("okunamayanYedekYok")));
    goruntuAl(&w, QStringLiteral("yedekler-okunamayan"));

    const Yedek yedek = depo.yedekler("yarim").front();
    cevap_ = false;
    tikla(&w, QStringLiteral("bozukYedegeDon-yarim-") + QString::fromStdString(yedek.anahtar));
    QCOMPARE(sorulan_, 1);
    QVERIFY(!durum.acik());
    cevap_ = true;
    tikla(&w, QStringLiteral("bozukYedegeDon-yarim-") + QString::fromStdString(yedek.anahtar));
    QVERIFY(durum.acik());
    QCOMPARE(durum.acik()->isletme().ad, std::string("Sağlam yarim"));
    QVERIFY(
        bildirim(&w).startsWith(QStringLiteral("Yedeğe dönüldü. Bozuk dosya \"yarim.json.bozuk-")));
    // The damaged file is beside the restored one, unchanged.
    int kenarda = 0;
    // The end of the new name is not known to the test, so the file is found by its beginning.
    for (const auto& g : std::filesystem::directory_iterator(kok / "isletmeler")) {
      if (g.path().filename().string().starts_with("yarim.json.bozuk-")) {
        ++kenarda;
        QCOMPARE(dosyaOku(g.path()), std::string("{\"id\":\"yarim\",\"ad\":"));
      }
    }
    QCOMPARE(kenarda, 1);
    // A new store on the same folder shows what is really on disk: only the restored business can
    // be read.
    QCOMPARE(DosyaDeposu(kok).isletmeler().size(), std::size_t(1));
    QTRY_VERIFY(!w.findChild<QWidget*>(QStringLiteral("okunamayan-yarim.json")));
    QCOMPARE(durum.okunamayanlar().size(), std::size_t(5));
    // The other damaged files are all still there.
    for (const auto& [id, icerik] : bozuklar) {
      // This file now holds the restored business; its damaged text was checked in the renamed
      // file above.
      if (std::string(id) == "yarim") continue;
      QCOMPARE(dosyaOku(kok / "isletmeler" / (std::string(id) + ".json")), icerik);
    }
  }

  // A load or a return while the open business cannot be saved asks first, with the reason.
  void kaydedilemeyenIsletmeVarkenOnceSorar() {
    Ortam o;
    o.ekle("Ege");
    o.ekle("Marmara");
    const std::string acikId = o.durum->acik()->isletme().id;
    // Only writes to the open business's own file fail, so the loaded business can still be
    // stored. It starts after both businesses were added, as their first saves have to succeed.
    test::DoluDisk disk(acikId + ".json");
    o.durum->acik()->degistir([](Isletme& i) { i.ad = "Marmara yeni"; });
    YedeklerPenceresi w(nullptr, *o.durum);
    w.show();
    cevap_ = false;
    bilesenHizmetleri().dosyaAc = [](const QString&,
                                     const QStringList&) -> std::optional<QByteArray> {
      return QByteArray::fromStdString(
          isletmeDosyasi(yeniIsletme("Karadeniz", "3x8", {}, {"Ali Veli"}, IsletmeTuru::uretim,
                                     hazirDuzen("3x8").vardiyalar)));
    };
    tikla(&w, QStringLiteral("dosyadanYukle"));
    QCOMPARE(sorulan_, 1);
    QVERIFY(sonSoru_.startsWith(QStringLiteral("\"Marmara yeni\" kaydedilemedi|Devam et|")));
    // The reason is shown in the program's language; the English text carried by the exception
    // must not reach the question.
    QVERIFY(sonSoru_.contains(QStringLiteral("diskte yer kalmadı")));
    QVERIFY(!sonSoru_.contains(QStringLiteral("No space")));
    QCOMPARE(o.durum->acik()->isletme().id, acikId);
    QCOMPARE(o.durum->kayitlilar().size(), std::size_t(2));

    cevap_ = true;
    tikla(&w, QStringLiteral("dosyadanYukle"));
    QCOMPARE(o.durum->kayitlilar().size(), std::size_t(3));
    // Going on does not drop the unsaved business: it keeps its new name in memory and is still
    // marked as not saved.
    QVERIFY(o.durum->kaydedilemedi(acikId));
    QCOMPARE(o.durum->bul(acikId)->ad, std::string("Marmara yeni"));
    bilesenHizmetleri().dosyaAc = varsayilanDosyaAc;
  }

  void zamanYazisi() {
    using namespace std::chrono;
    // 09:05:07 must come out as "09.05": hours and minutes keep two digits and the seconds are
    // dropped.
    const ZamanDamgasi an = local_days{year{2026} / 3 / 14} + hours{9} + minutes{5} + seconds{7};
    QCOMPARE(yedekZamani(an), QStringLiteral("14 Mart 2026 Cumartesi · 09.05"));
  }
};

// Creates the application object that `qApp` refers to before the tests run. The moc include after
// it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(YedeklerPenceresiTesti)
#include "yedekler_penceresi_test.moc"
