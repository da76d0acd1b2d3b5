// The settings file and the backup reminder, with real files in a temporary folder.
#include "veri/ayarlar.h"

#include <unistd.h>

#include <QTest>
#include <chrono>
#include <filesystem>
#include <thread>

#include "veri/depo.h"
#include "veri_destek.h"

namespace fs = std::filesystem;
using namespace pilta;
using namespace pilta::test;
using namespace std::chrono;

// Runs the settings classes against a real folder and the reminder rule against settings held in
// memory. The file tests put content on disk either through yaz or directly with dosyaYaz, then
// judge the result by the bytes on disk or by a second DosyaAyarlari opened on the same folder.
// They share gecici_, which init empties first, so no test finds another one's ayarlar.json. The
// reminder test passes its own present time to every call, so its results do not depend on the day
// it runs.
class AyarlarTesti : public QObject {
  Q_OBJECT

  GeciciKlasor gecici_;
  fs::path kok() const { return gecici_.kok(); }
  fs::path dosya() const { return kok() / "ayarlar.json"; }

 private slots:
  // Qt Test calls this before each test function and before each data row, so the five damaged
  // files of bozukDosya do not meet either.
  void init() { QVERIFY(gecici_.bosalt()); }

  void yazilanYenidenBaslayincaOkunur() {
    {
      DosyaAyarlari a(kok());
      QVERIFY(!a.oku("tema"));
      a.yaz("tema", "koyu");
      a.yaz("sonIsletme", "abc");
      QCOMPARE(a.oku("tema"), std::optional<std::string>("koyu"));
    }
    // Compared byte for byte: two-space indent, no newline at the end, and keys in the order they
    // were written. Sorted keys would put sonIsletme before tema and fail here.
    QCOMPARE(dosyaOku(dosya()),
             std::string("{\n  \"tema\": \"koyu\",\n  \"sonIsletme\": \"abc\"\n}"));
    DosyaAyarlari b(kok());
    QCOMPARE(b.oku("tema"), std::optional<std::string>("koyu"));
    QCOMPARE(b.oku("sonIsletme"), std::optional<std::string>("abc"));
  }

  // A missing or damaged file gives empty settings, is left alone until the first write and is
  // then replaced by a valid file holding only the new key.
  void bozukDosya_data() {
    QTest::addColumn<QByteArray>("icerik");
    QTest::newRow("gecersiz json") << QByteArray("{\"tema\": \"koyu\"");
    QTest::newRow("dizi") << QByteArray("[\"tema\"]");
    QTest::newRow("metin") << QByteArray("\"tema\"");
    QTest::newRow("bos") << QByteArray("");
    // The brackets balance here; the byte 0xff, which cannot occur in UTF-8, is what makes the
    // content invalid.
    QTest::newRow("utf-8 degil") << QByteArray("{\"tema\": \"\xff\"}");
  }
  void bozukDosya() {
    QFETCH(QByteArray, icerik);
    dosyaYaz(dosya(), icerik.toStdString());
    DosyaAyarlari a(kok());
    QVERIFY(!a.oku("tema"));
    QCOMPARE(dosyaOku(dosya()), icerik.toStdString());
    a.yaz("sonIsletme", "x1");
    QVERIFY(Json::parse(dosyaOku(dosya())) == Json::parse("{\"sonIsletme\": \"x1\"}"));
  }

  void metinOlmayanDegerYazmadaKorunur() {
    dosyaYaz(dosya(), "{\"tema\": 5, \"liste\": [1, 2]}");
    DosyaAyarlari a(kok());
    // A number under a key reads as absent, because oku hands out text values. The write below
    // must still carry the number and the list over unchanged.
    QVERIFY(!a.oku("tema"));
    a.yaz("sonIsletme", "x");
    Json j = Json::parse(dosyaOku(dosya()));
    QVERIFY(j["tema"] == Json(5));
    QVERIFY(j["liste"] == Json::parse("[1, 2]"));
  }

  void yazilamayanDosyaHataVerirDegerBellekteKalir() {
    DosyaAyarlari a(kok() / "salt");
    QVERIFY(!a.oku("x"));  // creates the folder
    YazmaEngeli engel(kok() / "salt", kok() / "salt" / "ayarlar.json");
    bool hata = false;
    try {
      a.yaz("tema", "acik");
    } catch (const std::exception&) {
      hata = true;
    }
    // The obstacle has to go before the second yaz below, which is expected to succeed.
    engel.kaldir();
    QVERIFY(hata);
    QCOMPARE(a.oku("tema"), std::optional<std::string>("acik"));
    a.yaz("sonIsletme", "b");
    // The second write named just sonIsletme, yet a fresh object finds tema on disk. A write
    // therefore saves the whole map, including a value whose own save failed earlier.
    QCOMPARE(DosyaAyarlari(kok() / "salt").oku("tema"), std::optional<std::string>("acik"));
  }

  // Writes that overlap in time (callers do not wait for them) never damage the file and the
  // last map wins.
  void eszamanliYazmalar() {
    DosyaAyarlari a(kok());
    std::vector<std::thread> isler;
    for (int t = 0; t < 4; ++t) {
      // t is captured by value because the loop changes it while the threads run; a is shared by
      // reference on purpose.
      isler.emplace_back([&a, t] {
        for (int k = 0; k < 25; ++k) a.yaz("anahtar" + std::to_string(t), std::to_string(k));
      });
    }
    for (auto& i : isler) i.join();
    Json j = Json::parse(dosyaOku(dosya()));
    // Each thread writes its own key with 0 to 24 in order, so 24 is the right end value however
    // the threads interleave.
    for (int t = 0; t < 4; ++t) QVERIFY(j["anahtar" + std::to_string(t)] == Json("24"));
  }

  void bellekAyarlari() {
    BellekAyarlari a;
    QVERIFY(!a.oku("tema"));
    a.yaz("tema", "acik");
    QCOMPARE(a.oku("tema"), std::optional<std::string>("acik"));
    QVERIFY(fs::is_empty(kok()));
  }

  void yedekHatirlatmasi() {
    const ZamanDamgasi simdiki = an(2026, 6, 30, 12);
    struct Durum {
      const char* ad;
      ZamanDamgasi olusturma;
      std::optional<std::string> disaKayit;
      std::optional<std::string> ertele;
      bool beklenen;
    };
    // The cases sit on both sides of the limits: 21 full days since creation when nothing was
    // exported, 45 days since the last export. For example, 21 days less one hour is 20 days 23
    // hours and stays quiet. An empty optional leaves its key unwritten, and stamps that cannot be
    // parsed count as if they were absent.
    const Durum durumlar[] = {
        {"20 gün önce kuruldu", simdiki - days{20}, {}, {}, false},
        {"21 tam gün doldu", simdiki - days{21}, {}, {}, true},
        {"20 gün 23 saat", simdiki - days{21} + hours{1}, {}, {}, false},
        {"30 gün, hiç dışa kaydedilmedi", simdiki - days{30}, {}, {}, true},
        {"44 gün önce dışa kaydedildi",
         simdiki - days{100},
         damgaYaz(simdiki - days{44}),
         {},
         false},
        {"45 gün önce dışa kaydedildi",
         simdiki - days{100},
         damgaYaz(simdiki - days{45}),
         {},
         true},
        {"ertelendi, süre dolmadı", simdiki - days{100}, {}, damgaYaz(simdiki + hours{1}), false},
        {"erteleme geçti", simdiki - days{100}, {}, damgaYaz(simdiki - hours{1}), true},
        {"okunamayan damgalar", simdiki - days{100}, std::string("dün"), std::string("yarın"),
         true},
    };
    for (const auto& d : durumlar) {
      // New settings for each case, so a stamp stored by one row cannot decide the next.
      BellekAyarlari a;
      Isletme i;
      i.id = "b1";
      i.olusturma = d.olusturma;
      if (d.disaKayit) a.yaz(disaKayitAnahtari(i.id), *d.disaKayit);
      if (d.ertele) a.yaz(yedekErteleAnahtari(i.id), *d.ertele);
      QVERIFY2(yedekHatirlatilsin(a, i, simdiki) == d.beklenen, d.ad);
    }

    // The postpone action hides the reminder for 7 days.
    BellekAyarlari a;
    Isletme i;
    i.id = "b2";
    i.olusturma = simdiki - days{30};
    QVERIFY(yedekHatirlatilsin(a, i, simdiki));
    yedekHatirlatmasiniErtele(a, i.id, simdiki);
    // The key is spelled out instead of built with yedekErteleAnahtari, which pins the name under
    // which the stamp is stored.
    QCOMPARE(a.oku("yedekErtele-b2"), std::optional<std::string>(damgaYaz(simdiki + days{7})));
    QVERIFY(!yedekHatirlatilsin(a, i, simdiki + days{6}));
    QVERIFY(yedekHatirlatilsin(a, i, simdiki + days{7} + seconds{1}));
    // By day 9 the postponement has run out on day 7, so it is the export one day earlier, well
    // under 45 days, that keeps the reminder away.
    disaKayitYapildi(a, i.id, simdiki + days{8});
    QVERIFY(!yedekHatirlatilsin(a, i, simdiki + days{9}));
  }
};

// No widgets are involved, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(AyarlarTesti)
#include "ayarlar_test.moc"
