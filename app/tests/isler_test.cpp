// The use cases the window and pilta-cli share: "Ayı dağıt" from the schedule page and from
// `pilta-cli dagit` store the same month, and a list pasted through `pilta-cli liste --ekle` is
// stored as the paste window stores it.
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <numeric>

#include "alt_sinir.h"
#include "cikti_destek.h"
#include "cizelge_destek.h"
#include "denetim.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/cizelge/cizelge_sayfasi_panel.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "isler/dagitma.h"
#include "isler/dosya_ciktilari.h"
#include "json.h"
#include "kancalar.h"
#include "liste.h"
#include "puantaj.h"
#include "veri/depo.h"
#include "veri/ornek.h"
#include "yil_ozeti.h"

using namespace pilta;
using namespace pilta::test;

namespace {

// pilta-cli with its arguments, `girdi` on stdin and the data folder `veriKlasoru`; answers its
// standard output (the test fails on a non-zero exit).
QByteArray cli(const QStringList& argumanlar, const QString& veriKlasoru,
               const QByteArray& girdi = {}) {
  QProcess p;
  QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
  ortam.insert(QStringLiteral("PILTA_VERI_KLASORU"), veriKlasoru);
  p.setProcessEnvironment(ortam);
  p.start(QStringLiteral(PILTA_CLI), argumanlar);
  if (!p.waitForStarted()) return "başlamadı";
  p.write(girdi);
  p.closeWriteChannel();
  p.waitForFinished(300000);
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    qWarning().noquote() << argumanlar.join(QLatin1Char(' ')) << p.readAllStandardError();
  return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

void dosyayaYaz(const QString& yol, const std::string& metin) {
  QFile f(yol);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(metin.data(), static_cast<qint64>(metin.size()));
}

Isletme dosyadanOku(const QString& yol) {
  QFile f(yol);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray b = f.readAll();
  return isletmeDosyasiOku(std::string_view(b.constData(), static_cast<std::size_t>(b.size())));
}

// The month as the store writes it, with the distribution stamp left out: the page stamps it from
// its clock, the command from the system clock.
std::string ayYazisi(const Isletme& is, const std::string& ay) {
  Json j = Json::parse(is.jsonYazisi(true));
  Json c = j.at("cizelgeler").at(ay);
  c.erase("dagitim");
  return c.dump();
}

}  // namespace

class IslerTesti : public QObject {
  Q_OBJECT
  std::optional<KancaYedegi> kancalar_;

 private slots:
  void init() { kancalar_.emplace(); }
  void cleanup() { kancalar_.reset(); }

  void pencereVeKomutAyniAyiYazar_data() {
    QTest::addColumn<int>("ornek");
    QTest::addColumn<QString>("bugun");
    QTest::newRow("güvenlik, ayın ortası") << 0 << QStringLiteral("2026-03-14");
    QTest::newRow("fabrika, ayın ortası") << 1 << QStringLiteral("2026-03-17");
    QTest::newRow("huzurevi, ayın ortası") << 2 << QStringLiteral("2026-04-15");
  }

  // Today's month, distributed once, is distributed again from the page and from the command:
  // the stored months are the same byte for byte, today and the days before it stay as they were,
  // and both keep the former month as the version "Yeniden dağıtmadan önce".
  void pencereVeKomutAyniAyiYazar() {
    QFETCH(int, ornek);
    QFETCH(QString, bugun);
    const Tarih b = *tarihCoz(bugun.toStdString());
    const std::string ay = ayAnahtari(b);
    Isletme is = ornekSecenekleri().at(static_cast<std::size_t>(ornek)).olustur(b);
    {
      DagitimSecenekleri s;
      dagitimiYaz(is, ay, ayiDagitVeIyilestir(is, ay, s), sabitZaman(b, 8));
    }
    // Someone falls ill from tomorrow on, so the days from tomorrow must change.
    const std::string hasta = is.personel.front().id;
    {
      Izin z;
      z.id = "hastalik";
      z.personel = hasta;
      z.baslangic = tarihYaz(gunTarihi(gunNo(b) + 1));
      z.bitis = tarihYaz(gunTarihi(gunNo(b) + 5));
      z.tur = IzinTuru::rapor;
      is.izinler.push_back(z);
    }
    const std::vector<Atama> once = is.cizelgeler.bul(ay)->atamalar;

    QTemporaryDir klasor;
    const QString girdi = klasor.filePath(QStringLiteral("girdi.json"));
    const QString cikti = klasor.filePath(QStringLiteral("cikti.json"));
    const QString veri = klasor.filePath(QStringLiteral("veri"));
    dosyayaYaz(girdi, is.jsonYazisi(true));

    // The page, with its own runner.
    ekranHizmetleri().yenidenDagitilsinMi = [](QWidget*, const std::string&, bool,
                                               const std::optional<std::string>&) {
      return std::optional<Yeniden>(Yeniden::bastan);
    };
    Ortam o(is.kopya(), b);
    o.durum->gecerliAyiAyarla(ay);
    auto* d = new QVBoxLayout(o.pencere.get());
    auto* sayfa = new CizelgeSayfasi(*o.durum, o.pencere.get());
    d->addWidget(sayfa);
    o.pencere->show();
    const int no = o.durum->degisiklikNo();
    sayfa->dagit();
    QVERIFY(sayfa->mesgul());
    QTRY_VERIFY_WITH_TIMEOUT(!sayfa->mesgul(), 300000);
    QCOMPARE(o.durum->degisiklikNo(), no + 1);

    // The command on the same file and day.
    const QByteArray satir = cli({QStringLiteral("dagit"), girdi, QString::fromStdString(ay),
                                  QStringLiteral("--bugun"), bugun, QStringLiteral("-o"), cikti},
                                 veri);
    QVERIFY(!satir.isEmpty());
    const Json j = Json::parse(satir.toStdString());
    QCOMPARE(j.at("baslangic").get<std::string>(), tarihYaz(gunTarihi(gunNo(b) + 1)));
    const Isletme komut = dosyadanOku(cikti);

    QCOMPARE(ayYazisi(komut, ay), ayYazisi(o.is(), ay));
    QVERIFY(komut.cizelgeler.bul(ay)->dagitim != is.cizelgeler.bul(ay)->dagitim);
    // Today and the days before it are kept exactly; the illness moved the days after.
    auto gunleri = [&](const std::vector<Atama>& atamalar, bool gecmis) {
      std::vector<Atama> s;
      for (const Atama& a : atamalar)
        if ((a.g <= tarihYaz(b)) == gecmis) s.push_back(a);
      return s;
    };
    const auto& sonra = komut.cizelgeler.bul(ay)->atamalar;
    QVERIFY(ayniHal(gunleri(sonra, true), gunleri(once, true)));
    QVERIFY(!ayniHal(gunleri(sonra, false), gunleri(once, false)));

    // Both stored the former month as the automatic version.
    DosyaDeposu depo(std::filesystem::path(veri.toStdU16String()));
    const auto komutSurumleri = depo.surumler(is.id, ay);
    const auto sayfaSurumleri = o.durum->surumler(ay);
    QCOMPARE(komutSurumleri.size(), std::size_t(1));
    QCOMPARE(sayfaSurumleri.size(), std::size_t(1));
    for (const auto* s : {&komutSurumleri.front(), &sayfaSurumleri.front()}) {
      QCOMPARE(s->ad, std::string(kDagitimOncesiSurumu));
      QVERIFY(s->otomatik);
      QVERIFY(ayniHal(s->cizelge.atamalar, once));
    }
  }

  // The command answers the last day of today's month as the page does, unless a start day is
  // given.
  // The first day the program planned, as a store leaves it: a first run from a later day sets
  // it, a run from an earlier day lowers it, a month the program filled before without the field
  // (an older file) stays all planned; and pilta-cli from --baslangic stores the same.
  void planBasiDagitimlaKalir() {
    const Tarih b{2026, 3, 10};
    const std::string ay = "2026-03";
    Isletme bos = ornekIsletme(b, sabitZaman(b));
    bos.cizelgeler.erase(ay);
    Isletme eski = bos.kopya();
    dagitimiYaz(eski, ay, ayiDagit(eski, ay, {}), sabitZaman(b, 8));
    QVERIFY(!eski.cizelgeler.bul(ay)->planBasi);
    Isletme planli = bos.kopya();
    {
      DagitimSecenekleri s;
      s.baslangic = "2026-03-12";
      dagitimiYaz(planli, ay, ayiDagit(planli, ay, s), sabitZaman(b, 8));
      planli.cizelgeler.at(ay).planBasi = "2026-03-12";
    }
    struct Durum {
      const Isletme* isletme;
      std::optional<std::string> baslangic;
      std::optional<std::string> beklenen;
    };
    using O = std::optional<std::string>;
    const Durum durumlar[] = {
        {&bos, O("2026-03-10"), O("2026-03-10")},    {&bos, std::nullopt, std::nullopt},
        {&bos, O("2026-03-01"), std::nullopt},       {&eski, O("2026-03-20"), std::nullopt},
        {&planli, O("2026-03-20"), O("2026-03-12")}, {&planli, O("2026-03-05"), O("2026-03-05")},
        {&planli, std::nullopt, O("2026-03-01")},
    };
    for (const Durum& d : durumlar) {
      QCOMPARE(planBasiSonra(*d.isletme, ay, d.baslangic), d.beklenen);
      Isletme is = d.isletme->kopya();
      DagitimSecenekleri s;
      s.baslangic = d.baslangic;
      const auto eskiAtamalar =
          is.cizelgeler.bul(ay) ? is.cizelgeler.bul(ay)->atamalar : std::vector<Atama>{};
      IsletmeHedefi hedef(is, nullptr, sabitZaman(b, 9));
      dagitimiKaydet(hedef, ay, ayiDagit(is, ay, s), eskiAtamalar, d.baslangic, false);
      QCOMPARE(is.cizelgeler.bul(ay)->planBasi, d.beklenen);
    }
    // A refill after it keeps the day.
    Isletme is = planli.kopya();
    DagitimSecenekleri dolgu;
    dolgu.yalnizBosluklar = true;
    dagitimiYaz(is, ay, ayiDagit(is, ay, dolgu), sabitZaman(b, 9));
    QCOMPARE(is.cizelgeler.bul(ay)->planBasi, std::optional<std::string>("2026-03-12"));

    QTemporaryDir klasor;
    const QString girdi = klasor.filePath(QStringLiteral("girdi.json"));
    const QString cikti = klasor.filePath(QStringLiteral("cikti.json"));
    dosyayaYaz(girdi, bos.jsonYazisi(true));
    QVERIFY(!cli({QStringLiteral("dagit"), girdi, QString::fromStdString(ay),
                  QStringLiteral("--baslangic"), QStringLiteral("2026-03-10"), QStringLiteral("-o"),
                  cikti},
                 klasor.filePath(QStringLiteral("veri")))
                 .isEmpty());
    const Isletme komut = dosyadanOku(cikti);
    QCOMPARE(komut.cizelgeler.bul(ay)->planBasi, std::optional<std::string>("2026-03-10"));
    // Nobody planned the 1st to the 9th: no missing people there; the days before were empty.
    QVERIFY(std::none_of(komut.cizelgeler.bul(ay)->atamalar.begin(),
                         komut.cizelgeler.bul(ay)->atamalar.end(),
                         [](const Atama& a) { return a.g < "2026-03-10" && !a.v.empty(); }));
    for (const Uyari& u : cizelgeDenetle(komut, ay))
      if (u.tur == UyariTuru::eksik)
        for (const std::string& g : u.gunler) QVERIFY2(g >= "2026-03-10", g.c_str());
  }

  void komutAyinSonGunuDagitmaz() {
    const Tarih b{2026, 3, 31};
    Isletme is = ornekIsletme(b, sabitZaman(b));
    dagitimiYaz(is, "2026-03", ayiDagit(is, "2026-03", {}), sabitZaman(b, 8));
    QTemporaryDir klasor;
    const QString girdi = klasor.filePath(QStringLiteral("girdi.json"));
    dosyayaYaz(girdi, is.jsonYazisi(true));
    QProcess p;
    p.start(QStringLiteral(PILTA_CLI),
            {QStringLiteral("dagit"), girdi, QStringLiteral("2026-03"), QStringLiteral("--bugun"),
             QStringLiteral("2026-03-31"), QStringLiteral("-o"), QStringLiteral("-")});
    QVERIFY(p.waitForFinished(300000));
    QCOMPARE(p.exitCode(), 2);
    QVERIFY(QString::fromUtf8(p.readAllStandardError())
                .contains(QStringLiteral("bu ayda yeniden dağıtılacak gün kalmadı")));
    QVERIFY(!cli({QStringLiteral("dagit"), girdi, QStringLiteral("2026-03"),
                  QStringLiteral("--bugun"), QStringLiteral("2026-03-31"),
                  QStringLiteral("--baslangic"), QStringLiteral("2026-03-20"), QStringLiteral("-o"),
                  klasor.filePath(QStringLiteral("cikti.json"))},
                 klasor.filePath(QStringLiteral("veri")))
                 .isEmpty());
  }

  // pilta-cli puantaj and yil print the figures the workbook prints, under the record's names.
  void puantajVeYilKomutlariAyniRakamlar() {
    const Tarih b{2026, 3, 31};
    Isletme is = ornekIsletme(b, sabitZaman(b));
    dagitimiYaz(is, "2026-03", ayiDagit(is, "2026-03", {}), sabitZaman(b, 8));
    is.haftalikNormSaat = 30;
    is.personel[0].baslangic = "2019-02-01";
    QTemporaryDir klasor;
    const QString girdi = klasor.filePath(QStringLiteral("girdi.json"));
    dosyayaYaz(girdi, is.jsonYazisi(true));
    const QString veri = klasor.filePath(QStringLiteral("veri"));
    const QByteArray p = cli({QStringLiteral("puantaj"), girdi, QStringLiteral("2026-03")}, veri);
    const Json satirlar = Json::parse(p.toStdString());
    const auto beklenen = puantaj(is, "2026-03");
    QCOMPARE(satirlar.size(), beklenen.size());
    int fazlaSureler = 0;
    for (std::size_t i = 0; i < beklenen.size(); ++i) {
      const Json& j = satirlar[i];
      const PuantajSatiri& r = beklenen[i];
      const std::pair<const char*, int> alanlar[] = {
          {"dakika", r.dakika},
          {"geceAraligiDakika", r.geceAraligiDakika},
          {"tatilDakika", r.tatilDakika},
          {"tatilSayisi", r.tatilSayisi},
          {"yillikIzinGun", r.yillikIzinGun},
          {"mazeretIzinGun", r.mazeretIzinGun},
          {"digerIzinGun", r.digerIzinGun},
          {"izinGun", r.izinGun},
          {"haftaTatiliGun", r.haftaTatiliGun},
          {"fazlaDakika", r.fazlaDakika},
          {"fazlaSurelerDakika", r.fazlaSurelerDakika},
          {"gunlukAsimDakika", r.gunlukAsimDakika},
      };
      for (const auto& [ad, deger] : alanlar) QVERIFY2(j.contains(ad) && j[ad] == deger, ad);
      QCOMPARE(j["sicil"].get<std::string>(), r.personel.sicil);
      fazlaSureler += r.fazlaSurelerDakika;
    }
    QVERIFY(fazlaSureler > 0);  // 30-hour weeks: the hours up to 45 are at 1.25x
    const Json y = Json::parse(
        cli({QStringLiteral("yil"), girdi, QStringLiteral("2026")}, veri).toStdString());
    QCOMPARE(y["kisiler"][0]["izinHakki"].get<int>(), 20);  // seven years
    QCOMPARE(y["kisiler"][0]["fazlaSurelerDakika"].get<int>(),
             yilOzeti(is, 2026)[0].fazlaSurelerDakika);
  }

  // The bound on open places comes from a worker. The panel says it is being computed until an
  // answer is there, keeps the last answer on show while a new one runs after a hand edit, and
  // shows the answer for the month as it now stands once it arrives.
  void bosYerSiniriIscideHesaplanir() {
    {
      UyariPaneli panel;
      UyariPaneli::Veri v;
      v.dagitildi = true;
      v.bosYer = 4;
      v.uyarilar.push_back(Uyari{});
      v.altSinirHesaplaniyor = true;
      panel.ayarla(v);
      auto* not_ = panel.findChild<QLabel*>(QStringLiteral("alt-sinir"));
      QVERIFY(not_ && !not_->isHidden());
      QVERIFY2(not_->text().contains(QStringLiteral("hesaplanıyor")), qPrintable(not_->text()));
      v.altSinir = 3;
      panel.ayarla(v);
      QVERIFY(not_->text().startsWith(QStringLiteral("Bu ay en az 3 yer boş kalır")));
    }

    const Tarih b{2026, 3, 10};
    const std::string ay = "2026-04";
    Isletme is = ornekIsletme(b, sabitZaman(b));
    // Three times the need: places stay open that no schedule can fill.
    for (Nokta& n : is.noktalar) {
      for (auto& [v, k] : n.ihtiyac) k *= 3;
      if (n.haftaSonu)
        for (auto& [v, k] : *n.haftaSonu) k *= 3;
    }
    dagitimiYaz(is, ay, ayiDagit(is, ay, {}), sabitZaman(b, 8));
    // The panel ends on the tight bound (the quick one shows first).
    const int ilkSinir = sikiAltSinir(AyKurallari(is, ay, {}));
    QVERIFY(ilkSinir > 0);
    Ortam o(std::move(is), b);
    o.durum->gecerliAyiAyarla(ay);
    o.pencere->resize(1800, 950);
    auto* d = new QVBoxLayout(o.pencere.get());
    auto* sayfa = new CizelgeSayfasi(*o.durum, o.pencere.get());
    d->addWidget(sayfa);
    o.pencere->show();
    auto* not_ = sayfa->findChild<QLabel*>(QStringLiteral("alt-sinir"));
    QVERIFY(not_);
    const QString ilk =
        QStringLiteral("Bu ay en az ") + QString::number(ilkSinir) + QStringLiteral(" yer");
    QTRY_VERIFY_WITH_TIMEOUT(not_->isVisible() && not_->text().startsWith(ilk), 60000);

    // A hand edit: a working person's day left empty on purpose. Until the worker answers, the
    // last figure stays.
    const Atama* gorev = nullptr;
    for (const Atama& a : o.is().cizelgeler.bul(ay)->atamalar)
      if (!a.v.empty() && !a.e) gorev = &a;
    QVERIFY(gorev);
    const std::string kisi = gorev->p, gun = gorev->g;
    QVERIFY(o.durum->gunuYaz(kisi, gun, std::nullopt, true));
    QVERIFY(not_->text().startsWith(ilk));
    const int yeniSinir = sikiAltSinir(AyKurallari(o.is(), ay, {}));
    QTRY_VERIFY_WITH_TIMEOUT(
        not_->text().startsWith(QStringLiteral("Bu ay en az ") + QString::number(yeniSinir) +
                                QStringLiteral(" yer")),
        60000);
  }

  // A list pasted into a business of one post used to store that post as the person's only one,
  // so a post added later never got them. The paste window's rule holds for the command too: a
  // set that covers every post is stored as "every post".
  void listeEkleTekNoktaliIsletmedeSonraEklenenNoktayaYerlesir() {
    Isletme is;
    is.id = "tek-nokta";
    is.ad = "Tek Nokta";
    Vardiya v;
    v.id = "v1";
    v.ad = "Gündüz";
    is.vardiyalar.push_back(v);
    Nokta n1;
    n1.id = "n1";
    n1.ad = "Ana Kapı";
    is.noktalar.push_back(n1);
    QTemporaryDir klasor;
    const QString girdi = klasor.filePath(QStringLiteral("girdi.json"));
    const QString cikti = klasor.filePath(QStringLiteral("cikti.json"));
    dosyayaYaz(girdi, is.jsonYazisi(true));
    const QByteArray satir =
        cli({QStringLiteral("liste"), QStringLiteral("--ekle"), girdi, QStringLiteral("-o"), cikti},
            klasor.filePath(QStringLiteral("veri")),
            QStringLiteral("Adı\tGörev Yeri\nAyşe Kaya\tana kapı\n").toUtf8());
    QVERIFY(!satir.isEmpty());
    Isletme sonra = dosyadanOku(cikti);
    QCOMPARE(sonra.personel.size(), std::size_t(1));
    QVERIFY(sonra.personel[0].noktalar.empty());

    // A second post that needs one person a day: she is placed on it.
    Nokta n2;
    n2.id = "n2";
    n2.ad = "Depo";
    n2.ihtiyac.ata("v1", 1);
    sonra.noktalar.push_back(n2);
    const DagitimSonucu d = ayiDagit(sonra, "2027-01", {});
    const auto depoda = std::count_if(
        d.cizelge.atamalar.begin(), d.cizelge.atamalar.end(),
        [&](const Atama& a) { return a.p == sonra.personel[0].id && a.n == "n2" && a.v == "v1"; });
    QVERIFY2(depoda >= 20, qPrintable(QString::number(depoda)));
  }
  // "Ayrı dosyalar" from its use case: a stop asked before the fourth file keeps three files and
  // starts no other; a write failing at the third keeps two and says why; progress counts written
  // files only.
  void kisiPdfleriDurunca_data() {
    QTest::addColumn<int>("durGun");      // stop asked before this file (0: never)
    QTest::addColumn<int>("hataSirasi");  // the write of this file fails (0: never)
    QTest::addColumn<int>("yazilan");
    QTest::addColumn<bool>("iptal");
    QTest::addColumn<bool>("hata");
    QTest::newRow("hepsi") << 0 << 0 << 5 << false << false;
    QTest::newRow("dördüncüde durdu") << 4 << 0 << 3 << true << false;
    QTest::newRow("üçüncüsü yazılamadı") << 0 << 3 << 2 << false << true;
  }
  void kisiPdfleriDurunca() {
    QFETCH(int, durGun);
    QFETCH(int, hataSirasi);
    QFETCH(int, yazilan);
    QFETCH(bool, iptal);
    QFETCH(bool, hata);
    const Isletme is = ornekCiktiIsletmesi();
    const auto kisiler = ayinPersoneli(is, "2026-05");
    QVERIFY(!kisiler.empty());
    QTemporaryDir klasor;
    std::vector<KisiPdfi> dosyalar;
    for (std::size_t i = 0; i < 5; ++i) {
      KisiPdfi d;
      d.kisi = kisiler[i % kisiler.size()].id;
      d.yol = klasor.filePath(QString::number(i) + QStringLiteral(".pdf")).toStdString();
      dosyalar.push_back(d);
    }
    int denenen = 0, sorulan = 0;
    std::vector<int> ilerlemeler;
    const TopluYazmaSonucu s = kisiPdfleriniYaz(
        is, "2026-05", true, dosyalar, PdfKaynaklari::yukle(),
        [&](const std::filesystem::path& yol, std::string_view veri) {
          if (++denenen == hataSirasi) throw std::runtime_error("disk dolu");
          QVERIFY(veri.starts_with("%PDF"));
          dosyayaYaz(QString::fromStdString(yol.string()), std::string(veri));
        },
        [&](int n) { ilerlemeler.push_back(n); }, [&] { return ++sorulan == durGun; });
    QCOMPARE(s.yazilan, yazilan);
    QCOMPARE(s.iptalEdildi, iptal);
    QCOMPARE(s.hata.has_value(), hata);
    if (hata) QCOMPARE(*s.hata, std::string("disk dolu"));
    QCOMPARE(QDir(klasor.path()).entryList(QDir::Files).size(), yazilan);
    std::vector<int> beklenen(static_cast<std::size_t>(yazilan));
    std::iota(beklenen.begin(), beklenen.end(), 1);
    QCOMPARE(ilerlemeler, beklenen);
  }
};

QTEST_MAIN(IslerTesti)
#include "isler_test.moc"
