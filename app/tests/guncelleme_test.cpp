// The update check against a local HTTPS server on 127.0.0.1 whose self-signed certificate only
// this test trusts: choosing the offer, the download with its digest check and the banner.
#include "veri/guncelleme.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <memory>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/pencere.h"
#include "duzenler.h"
#include "ekranlar/ana/guncelleme_seridi.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "kancalar.h"
#include "tema.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri/veri_hizmetleri.h"

using namespace pilta;

namespace {

// Runs the update code end to end inside one process: a small HTTPS server answers from a table of
// canned replies, and the tests call the check, the choice of offer, the download and the banner
// against it. Server and tests share one thread, so a reply goes out while a test waits in the Qt
// event loop; a blocking wait would stall both sides. initTestCase makes the certificate, starts
// the server and installs the lasting hooks, then init and cleanup surround each test. The update
// state is shared by the whole process, which is why init clears it before every test.
struct Cevap {
  int durum = 200;
  QByteArray govde;
};

// A tiny HTTPS server: one answer per path, "Connection: close" after each.
class DenemeSunucusu : public QObject {
 public:
  // Keyed by the exact path of the request line; a path that is not listed is answered with 404.
  // Entries stay from one test to the next, so a test that needs its own "/pilta/surum" sets it
  // first.
  std::map<QByteArray, Cevap> cevaplar;
  // Counts requests whose headers arrived completely, including those answered with 404.
  int istekSayisi = 0;

  // Must succeed before adres() is used, since the port is known only once the server listens.
  // Answers false when listening fails.
  bool baslat(const QSslCertificate& sertifika, const QSslKey& anahtar) {
    QSslConfiguration ayar = QSslConfiguration::defaultConfiguration();
    ayar.setLocalCertificate(sertifika);
    ayar.setPrivateKey(anahtar);
    // The server asks its clients for no certificate; the client still checks the server's.
    ayar.setPeerVerifyMode(QSslSocket::VerifyNone);
    sunucu_.setSslConfiguration(ayar);
    // The loop empties the queue, because more than one connection may be waiting when the signal
    // is handled.
    QObject::connect(&sunucu_, &QTcpServer::pendingConnectionAvailable, this, [this] {
      while (QTcpSocket* s = sunucu_.nextPendingConnection()) baglan(s);
    });
    // Port 0 lets the system pick a free port, so parallel runs do not collide.
    return sunucu_.listen(QHostAddress::LocalHost, 0);
  }
  // Has no trailing slash, so callers append paths such as "/kurulum.exe" directly.
  QString adres() const { return QStringLiteral("https://127.0.0.1:%1").arg(sunucu_.serverPort()); }

 private:
  // Collects the request until its blank line, answers it from the table and closes. A request
  // body is not read, which is enough for the GET requests used here.
  void baglan(QTcpSocket* soket) {
    // Shared because the lambda is copied into the connection: the direct call at the end and
    // later readyRead calls must add to the same buffer.
    auto tampon = std::make_shared<QByteArray>();
    auto oku = [this, soket, tampon] {
      tampon->append(soket->readAll());
      const int son = tampon->indexOf("\r\n\r\n");
      // The headers may come in several pieces; without the blank line the next readyRead
      // continues where this one stopped.
      if (son < 0) return;
      // "GET /kurulum.exe HTTP/1.1" splits into three parts and the second, "/kurulum.exe", is the
      // key. A line without a space gives an empty path.
      const QList<QByteArray> ilk = tampon->left(tampon->indexOf("\r\n")).split(' ');
      const QByteArray yol = ilk.size() > 1 ? ilk[1] : QByteArray();
      ++istekSayisi;
      Cevap c{404, "yok"};
      if (auto it = cevaplar.find(yol); it != cevaplar.end()) c = it->second;
      QByteArray yanit = "HTTP/1.1 " + QByteArray::number(c.durum) +
                         " X\r\nContent-Length: " + QByteArray::number(c.govde.size()) +
                         "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n" +
                         c.govde;
      soket->write(yanit);
      // Closes only after the pending bytes are written, so a large body is not cut off.
      soket->disconnectFromHost();
    };
    QObject::connect(soket, &QTcpSocket::readyRead, soket, oku);
    // The socket deletes itself after the close; deleteLater is needed because the signal comes
    // from the socket itself.
    QObject::connect(soket, &QTcpSocket::disconnected, soket, &QObject::deleteLater);
    // Bytes that arrived before the connect above have already raised their readyRead, so they are
    // picked up here or the request could wait forever.
    if (soket->bytesAvailable() > 0) oku();
  }

  QSslServer sunucu_;
};

// Builds the server's answer with everything under "windows": yanit("1.2", {{"indir", "x"}}) gives
// {"windows":{"surum":"1.2","indir":"x"}}. The extra fields are written last, so a "surum" among
// them would win.
Json yanit(const char* surum, Json ek = Json::object()) {
  Json w = Json::object();
  w["surum"] = surum;
  for (auto& [k, v] : ek.items()) w[k] = v;
  return Json{{"windows", w}};
}

// Waits up to 15 seconds while the event loop runs, then gives the result. An exception stored in
// the future is thrown again by result(), which is what hatasi() relies on.
template <typename T>
T bekle(QFuture<T> f) {
  if (!QTest::qWaitFor([&] { return f.isFinished(); }, 15000)) throw std::runtime_error("bitmedi");
  return f.result();
}

// Turns the outcome into text that can be compared. GuncellemeHatasi is caught first and its
// message returned bare; other exceptions get the prefix "başka: ", so a timeout reads "başka:
// bitmedi" and cannot pass for an expected message.
template <typename T>
QString hatasi(QFuture<T> f) {
  try {
    bekle(f);
  } catch (const GuncellemeHatasi& h) {
    return QString::fromUtf8(h.what());
  } catch (const std::exception& h) {
    return QStringLiteral("başka: ") + QString::fromUtf8(h.what());
  }
  return QStringLiteral("hata yok");
}

// A port on which nobody listens.
quint16 kapaliPort() {
  // Listens briefly to be given a free port number, then closes, so a connection to that number is
  // refused.
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  const quint16 p = s.serverPort();
  s.close();
  return p;
}

}  // namespace

class GuncellemeTesti : public QObject {
  Q_OBJECT

  QTemporaryDir klasor_;
  // One server serves all tests; its port stays the same for the whole run.
  DenemeSunucusu sunucu_;
  // Collects what the update code logs; init empties it, so a test sees only its own lines.
  QStringList gunluk_;
  // 14 bytes repeated 5000 times, 70,000 bytes in all: far above the 100-byte limits used in
  // indirmeSinirlari.
  const QByteArray kurulum_ = QByteArray("PILTA-KURULUM-").repeated(5000);
  // SHA-256 of kurulum_ in lower-case hex, filled in initTestCase.
  QString ozet_;

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

 private slots:
  void cleanup() { kancalar_.reset(); }
  // Runs once, before the first init(), so the log writer and the installed check set here are
  // already in place when the hooks are first saved.
  void initTestCase() {
    temayiKur(*qApp);
    QVERIFY(klasor_.isValid());
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    // A skip in initTestCase skips every test of the class, not just this function.
    if (openssl.isEmpty()) QSKIP("openssl komutu yok; deneme sertifikası üretilemiyor");
    const QString sertYolu = klasor_.filePath(QStringLiteral("sertifika.pem"));
    const QString anahtarYolu = klasor_.filePath(QStringLiteral("anahtar.pem"));
    QProcess p;
    p.start(openssl,
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
             QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
             anahtarYolu, QStringLiteral("-out"), sertYolu, QStringLiteral("-days"),
             QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
             QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    // Also false when the program could not be started, so the exit code below is read only after
    // a real run.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QFile sf(sertYolu), af(anahtarYolu);
    QVERIFY(sf.open(QIODevice::ReadOnly) && af.open(QIODevice::ReadOnly));
    const QSslCertificate sertifika(sf.readAll(), QSsl::Pem);
    const QSslKey anahtar(af.readAll(), QSsl::Rsa, QSsl::Pem);
    QVERIFY(!sertifika.isNull() && !anahtar.isNull());

    // Only this process trusts the certificate.
    QSslConfiguration ayar = QSslConfiguration::defaultConfiguration();
    ayar.addCaCertificate(sertifika);
    // ayar is a copy; the added certificate takes effect only when it is set back as the default.
    QSslConfiguration::setDefaultConfiguration(ayar);
    QVERIFY(sunucu_.baslat(sertifika, anahtar));
    veriHizmetleri().guncellemeSunucusu = sunucu_.adres();

    ozet_ =
        QString::fromLatin1(QCryptographicHash::hash(kurulum_, QCryptographicHash::Sha256).toHex());
    sunucu_.cevaplar["/kurulum.exe"] = {200, kurulum_};
    // Sent with status 200 and a correct length for its 1000 bytes, so only the digest reveals
    // that it is not the whole file.
    sunucu_.cevaplar["/bozuk.exe"] = {200, kurulum_.left(1000)};
    sunucu_.cevaplar["/yok.exe"] = {500, "hata"};
    veriHizmetleri().gunlukYazici = [this](const std::string& s) {
      gunluk_ << QString::fromStdString(s);
    };
    // Fixes the answer regardless of how the machine running the test is set up, so checks that go
    // through the server get the browser kind of offer.
    veriHizmetleri().kurulumlaKurulduMu = [] { return false; };
  }

  // The hooks are saved first, so that the changes a test makes afterwards are undone by
  // cleanup(). The server address is set again because several tests point it at a closed port.
  void init() {
    kancalar_.emplace();
    gunluk_.clear();
    veriHizmetleri().guncellemeSunucusu = sunucu_.adres();
    guncellemeDurumu().ayarla(std::nullopt);
  }

  // The rows are compared with the running version, 1.1.0. Missing parts count as zero, so "1.1"
  // is the same version, and what follows "+" is ignored.
  void surumKarsilastirma_data() {
    QTest::addColumn<QString>("surum");
    QTest::addColumn<bool>("yeni");
    QTest::newRow("yama") << "1.1.1" << true;
    QTest::newRow("iki parça") << "1.2" << true;
    QTest::newRow("derlemeli büyük") << "2.0.0+5" << true;
    QTest::newRow("aynı, derlemeli") << "1.1.0+9" << false;
    QTest::newRow("kısa aynı") << "1.1" << false;
    QTest::newRow("eski") << "1.0.9" << false;
    QTest::newRow("sayı değil") << "abc" << false;
    QTest::newRow("boşluklu") << " 1 . 1 . 2 " << true;
    QTest::newRow("dördüncü parça sayılmaz") << "1.1.0.7" << false;
    // Parts are compared as numbers: 10 is greater than 1.
    QTest::newRow("on, bir değil") << "1.10.0" << true;
  }
  void surumKarsilastirma() {
    QFETCH(QString, surum);
    QFETCH(bool, yeni);
    QCOMPARE(dahaYeniSurum(surum.toStdString()), yeni);
  }

  // The second argument of guncellemeSec says whether the program was installed with the
  // installer. Install mode needs that, an https installer address and a digest; otherwise the
  // offer is an address for the browser, or none at all.
  void guncellemeSecimi() {
    const Json tam{{"kurulum", "https://a.example/k.exe"},
                   {"sha256", " ABCDEF "},
                   {"tasinabilir", "https://a.example/t.zip"},
                   {"indir", "https://a.example/indir"},
                   {"notlar", Json::array({"Birinci", 2, true})}};
    // Nothing usable.
    QVERIFY(!guncellemeSec(Json::object(), true));
    // "windows" must be an object; the lines below add a blank version, the running version itself
    // and a version given as a number.
    QVERIFY(!guncellemeSec(Json{{"windows", "1.2.0"}}, true));
    QVERIFY(!guncellemeSec(yanit("  ", tam), true));
    QVERIFY(!guncellemeSec(yanit("1.1.0", tam), true));
    QVERIFY(!guncellemeSec(Json{{"windows", {{"surum", 2}}}}, true));

    // Installed with the installer: install mode, digest trimmed and lower-cased.
    auto g = guncellemeSec(yanit("1.1.1", tam), true);
    QVERIFY(g);
    QVERIFY(g->kurulum);
    QCOMPARE(g->adres.toString(), QStringLiteral("https://a.example/k.exe"));
    QCOMPARE(g->ozet.value_or(""), std::string("abcdef"));
    // Notes that are not text are kept in written form, so 2 and true become "2" and "true".
    QCOMPARE(g->notlar, (std::vector<std::string>{"Birinci", "2", "true"}));

    // Not installed: the portable package in the browser.
    g = guncellemeSec(yanit("1.1.1", tam), false);
    // A browser offer carries no digest, even though the answer had one.
    QVERIFY(g && !g->kurulum && !g->ozet);
    QCOMPARE(g->adres.toString(), QStringLiteral("https://a.example/t.zip"));

    // Installed but no digest: browser mode, first usable of tasinabilir, indir, kurulum.
    Json ozetsiz = tam;
    ozetsiz.erase("sha256");
    // The first candidate is now plain http, so the choice falls through to "indir".
    ozetsiz["tasinabilir"] = "http://a.example/t.zip";
    g = guncellemeSec(yanit("1.2", ozetsiz), true);
    QVERIFY(g && !g->kurulum);
    QCOMPARE(g->adres.toString(), QStringLiteral("https://a.example/indir"));

    // Plain addresses are never used: an http installer does not give install mode.
    Json duz = tam;
    duz["kurulum"] = "http://a.example/k.exe";
    duz.erase("tasinabilir");
    duz.erase("indir");
    // Only the http installer is left, so there is no offer at all, although 2.0.0 is newer.
    QVERIFY(!guncellemeSec(yanit("2.0.0", duz), true));
    duz["indir"] = "ftp://a.example/x";
    QVERIFY(!guncellemeSec(yanit("2.0.0", duz), false));
  }

  void sunucudanDenetim() {
    sunucu_.cevaplar["/pilta/surum"] = {
        200, QByteArray::fromStdString(yanit("1.1.1", {{"indir", "https://a.example/indir"},
                                                       {"notlar", {"Daha hızlı dağıtım"}}})
                                           .dump())};
    // Created after init() has cleared the state, so that change is not counted and exactly one
    // signal is expected from the check.
    QSignalSpy spy(&guncellemeDurumu(), &GuncellemeDurumu::degisti);
    auto g = bekle(guncellemeDenetle(false));
    QVERIFY(g);
    QCOMPARE(g->surum, std::string("1.1.1"));
    QVERIFY(guncellemeDurumu().guncelleme() == g);
    QCOMPARE(spy.count(), 1);

    // The same version as the running one must also clear the offer stored by the check before it.
    sunucu_.cevaplar["/pilta/surum"] = {
        200, QByteArray::fromStdString(yanit("1.1.0", {{"indir", "https://a.example/i"}}).dump())};
    QVERIFY(!bekle(guncellemeDenetle(false)));
    QVERIFY(!guncellemeDurumu().guncelleme());

    // A trailing slash in the configured address changes nothing.
    veriHizmetleri().guncellemeSunucusu = sunucu_.adres() + QLatin1Char('/');
    // Joined carelessly, the path would be "//pilta/surum"; the server would answer 404 and
    // bekle() would throw instead of giving an empty result.
    QVERIFY(!bekle(guncellemeDenetle(false)));
  }

  // A status other than success is reported with its number; an unreadable answer and a failed
  // connection share one general message. The argument false asks for errors to be reported
  // through the future.
  void denetimHatalari() {
    sunucu_.cevaplar["/pilta/surum"] = {503, "bakım"};
    QCOMPARE(hatasi(guncellemeDenetle(false)),
             QStringLiteral("Güncelleme bilgisi alınamadı (503)."));
    QVERIFY(gunluk_.contains(
        QStringLiteral("Güncelleme denetlenemedi: Güncelleme bilgisi alınamadı (503).")));

    const QString baglanamadi = QStringLiteral(
        "Güncelleme sunucusuna bağlanılamadı. İnternet bağlantınızı kontrol edip tekrar deneyin.");
    sunucu_.cevaplar["/pilta/surum"] = {200, "{ bozuk"};
    QCOMPARE(hatasi(guncellemeDenetle(false)), baglanamadi);
    // The byte 0xFF cannot occur in UTF-8, so the JSON is refused although its structure is
    // complete.
    sunucu_.cevaplar["/pilta/surum"] = {200, "{\"windows\":{\"surum\":\"2.0\xff\"}}"};
    QCOMPARE(hatasi(guncellemeDenetle(false)), baglanamadi);

    veriHizmetleri().guncellemeSunucusu = QStringLiteral("https://127.0.0.1:%1").arg(kapaliPort());
    QCOMPARE(hatasi(guncellemeDenetle(false)), baglanamadi);

    // Only HTTPS: a plain server address is not even asked.
    const int once = sunucu_.istekSayisi;
    veriHizmetleri().guncellemeSunucusu = QStringLiteral("http://127.0.0.1:%1").arg(kapaliPort());
    QCOMPARE(hatasi(guncellemeDenetle(false)), baglanamadi);
    QCOMPARE(sunucu_.istekSayisi, once);
  }

  void sessizDenetimHicbirSeyGostermez() {
    QWidget ekran;
    ekran.resize(800, 600);
    ekran.show();
    // Declared after its parent, so it is destroyed first and leaves the parent's child list
    // before ekran goes.
    GuncellemeSeridi seridi(*durum(), &ekran);
    veriHizmetleri().guncellemeSunucusu = QStringLiteral("https://127.0.0.1:%1").arg(kapaliPort());
    acilistaGuncellemeDenetle();
    // The silent check shows nothing, so its log line is the only sign that it has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!gunluk_.isEmpty(), 15000);
    QVERIFY(gunluk_.first().startsWith(QStringLiteral("Güncelleme denetlenemedi: ")));
    // Gives a message that was already queued the chance to appear before its absence is checked.
    QCoreApplication::processEvents();
    QVERIFY(!gorunenBildirim(&ekran));
    QVERIFY(seridi.isHidden());

    // The silent future answers none rather than an error.
    QVERIFY(!bekle(guncellemeDenetle(true)));
  }

  void elleDenetimBildirir() {
    QWidget ekran;
    ekran.resize(800, 600);
    ekran.show();
    sunucu_.cevaplar["/pilta/surum"] = {200, QByteArray::fromStdString(yanit("1.0.0").dump())};
    guncellemeDenetle(&ekran);
    QTRY_VERIFY_WITH_TIMEOUT(gorunenBildirim(&ekran), 15000);
    QCOMPARE(gorunenBildirim(&ekran)->mesaj(), QStringLiteral("Programınız güncel (sürüm 1.1.0)."));

    sunucu_.cevaplar["/pilta/surum"] = {
        200, QByteArray::fromStdString(yanit("1.4.0", {{"indir", "https://a.example/i"}}).dump())};
    guncellemeDenetle(&ekran);
    // The message of the former check may still be on show, so the wait is for the new text and
    // not just for a visible message.
    QTRY_COMPARE_WITH_TIMEOUT(
        gorunenBildirim(&ekran)->mesaj(),
        QStringLiteral("Yeni sürüm var: Pilta 1.4.0. Ana ekranın üstündeki şeritten "
                       "kurabilirsiniz."),
        15000);

    veriHizmetleri().guncellemeSunucusu = QStringLiteral("https://127.0.0.1:%1").arg(kapaliPort());
    guncellemeDenetle(&ekran);
    QTRY_VERIFY_WITH_TIMEOUT(gorunenBildirim(&ekran)->mesaj().startsWith(
                                 QStringLiteral("Güncelleme sunucusuna bağlanılamadı.")),
                             15000);
  }

  void indirme() {
    // The digest is given in upper case on purpose: the comparison must not depend on letter case.
    Guncelleme g{"1.2.0", QUrl(sunucu_.adres() + QStringLiteral("/kurulum.exe")),
                 {},      ozet_.toUpper().toStdString(),
                 true,    std::nullopt};
    std::vector<double> adimlar;
    const QString dosya = bekle(guncellemeyiIndir(g, [&](double o) { adimlar.push_back(o); }));
    QVERIFY(dosya.endsWith(QStringLiteral("Pilta-Guncelleme-1.2.0.exe")));
    QFile f(dosya);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), kurulum_);
    // An open file cannot be removed on Windows, so it is closed before the removal below.
    f.close();
    QVERIFY(!adimlar.empty());
    // Progress is a fraction of the whole and ends at exactly 1.
    QCOMPARE(adimlar.back(), 1.0);
    QFile::remove(dosya);
  }

  void indirmeHatalari() {
    // Digest mismatch: the file is deleted.
    Guncelleme g{"1.2.0", QUrl(sunucu_.adres() + QStringLiteral("/bozuk.exe")),
                 {},      ozet_.toStdString(),
                 true,    std::nullopt};
    // The 1000 bytes received do not hash to the digest of the full 70,000.
    QCOMPARE(
        hatasi(guncellemeyiIndir(g)),
        QStringLiteral("İndirilen dosya eksik ya da bozuk geldi. Biraz sonra tekrar deneyin."));
    QVERIFY(!QFile::exists(
        QDir(QDir::tempPath()).filePath(QStringLiteral("Pilta-Guncelleme-1.2.0.exe"))));

    g.adres = QUrl(sunucu_.adres() + QStringLiteral("/yok.exe"));
    QCOMPARE(hatasi(guncellemeyiIndir(g)),
             QStringLiteral("Yeni sürüm indirilemedi (500). Biraz sonra tekrar deneyin."));

    g.adres = QUrl(QStringLiteral("https://127.0.0.1:%1/k.exe").arg(kapaliPort()));
    QCOMPARE(hatasi(guncellemeyiIndir(g)),
             QStringLiteral("İnternet bağlantısı koptu. Biraz sonra tekrar deneyin."));
  }

  // The size the release gives caps the download; "Vazgeç" (the future cancelled) stops it. Either
  // way the partial file is gone.
  void indirmeSinirlari() {
    // The name is built from the version, so the tests that download 1.2.0 share this path; each
    // must leave it free for the next.
    const QString hedef =
        QDir(QDir::tempPath()).filePath(QStringLiteral("Pilta-Guncelleme-1.2.0.exe"));
    Guncelleme g{"1.2.0", QUrl(sunucu_.adres() + QStringLiteral("/kurulum.exe")),
                 {},      ozet_.toStdString(),
                 true,    qint64(100)};
    QCOMPARE(hatasi(guncellemeyiIndir(g)),
             QStringLiteral("Yeni sürüm beklenenden büyük geliyor; indirme durduruldu."));
    QVERIFY(!QFile::exists(hedef));
    // Without the release's own size, the limit passed by the caller must stop the download by
    // itself.
    g.boyut.reset();
    IndirmeSinirlari sinir;
    sinir.enCokBoyut = 100;
    QCOMPARE(hatasi(guncellemeyiIndir(g, {}, sinir)),
             QStringLiteral("Yeni sürüm beklenenden büyük geliyor; indirme durduruldu."));
    QVERIFY(!QFile::exists(hedef));

    QFuture<QString> f = guncellemeyiIndir(g);
    // No event loop turn has run in this thread since the call, so the local server has not
    // answered yet and the cancel comes before any of the body.
    f.cancel();
    QVERIFY(QTest::qWaitFor([&] { return f.isFinished(); }, 15000));
    QVERIFY(f.isCanceled());
    // The removal may come slightly after the future reports its end, so it is waited for.
    QTRY_VERIFY(!QFile::exists(hedef));

    // The size is read from the server's answer when it is a positive whole number.
    QCOMPARE(guncellemeSec(yanit("9.0.0", Json{{"indir", "https://a.b/c"}, {"boyut", 5000}}), false)
                 ->boyut,
             std::optional<qint64>(5000));
    // A size given as text is ignored rather than converted; the offer itself stays.
    QVERIFY(
        !guncellemeSec(yanit("9.0.0", Json{{"indir", "https://a.b/c"}, {"boyut", "5000"}}), false)
             ->boyut);
  }

  void surumDosyaAdindanTasamaz() {
    // The release text comes from the server; it must not steer the file outside the temp folder.
    Guncelleme g{"../../x/y", QUrl(sunucu_.adres() + QStringLiteral("/kurulum.exe")),
                 {},          ozet_.toStdString(),
                 true,        std::nullopt};
    const QString dosya = bekle(guncellemeyiIndir(g));
    // With the version "../../x/y" taken literally the file would land in another folder; here it
    // must lie directly in the temp folder.
    QCOMPARE(QFileInfo(dosya).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    QVERIFY(QFileInfo(dosya).fileName().startsWith(QStringLiteral("Pilta-Guncelleme-")));
    QFile::remove(dosya);
  }

  void seritTarayiciKipi() {
    QWidget ekran;
    ekran.resize(900, 600);
    GuncellemeSeridi seridi(*durum(), &ekran);
    ekran.show();
    QVERIFY(seridi.isHidden());
    std::vector<QUrl> acilanlar;
    ekranHizmetleri().tarayicidaAc = [&](const QUrl& u) {
      acilanlar.push_back(u);
      return true;
    };
    // Six notes are given and the banner shows five; the bullets are counted below.
    guncellemeDurumu().ayarla(Guncelleme{"1.3.0",
                                         QUrl(QStringLiteral("https://a.example/indir")),
                                         {"a", "b", "c", "d", "e", "f"},
                                         std::nullopt,
                                         false,
                                         std::nullopt});
    QVERIFY(seridi.isVisible());
    QCOMPARE(seridi.findChild<QLabel*>(QStringLiteral("guncellemeBasligi"))->text(),
             QStringLiteral("Yeni sürüm hazır: Pilta 1.3.0"));
    QVERIFY(seridi.findChild<QLabel*>(QStringLiteral("guncellemeMetni"))
                ->text()
                .contains(QStringLiteral("\"İndir\"")));
    QCOMPARE(seridi.findChild<QLabel*>(QStringLiteral("guncellemeNotlari"))
                 ->text()
                 .count(QStringLiteral("•  ")),
             5);
    auto* ana = seridi.findChild<QPushButton*>(QStringLiteral("guncellemeAna"));
    QCOMPARE(ana->text(), QStringLiteral("İndir"));
    QTest::mouseClick(ana, Qt::LeftButton);
    QCOMPARE(acilanlar.size(), std::size_t(1));
    QCOMPARE(acilanlar[0].toString(), QStringLiteral("https://a.example/indir"));

    // "Sonra" hides it until the state changes again.
    QTest::mouseClick(seridi.findChild<QPushButton*>(QStringLiteral("guncellemeSonra")),
                      Qt::LeftButton);
    QVERIFY(seridi.isHidden());
    // Setting an equal offer again still counts as a change, and so brings the hidden banner back.
    guncellemeDurumu().ayarla(guncellemeDurumu().guncelleme());
    QVERIFY(seridi.isVisible());

    // A browser that cannot be opened: the address is shown.
    ekranHizmetleri().tarayicidaAc = [](const QUrl&) { return false; };
    QTest::mouseClick(ana, Qt::LeftButton);
    QVERIFY(gorunenBildirim(&seridi));
    QCOMPARE(gorunenBildirim(&seridi)->mesaj(),
             QStringLiteral("Tarayıcı açılamadı. Adres: https://a.example/indir"));
  }

  // Follows the install button through three clicks: refused, accepted with a broken file,
  // accepted with a good one. The hooks stand in for the question, the program start and the exit,
  // so nothing is really installed or closed.
  void seritKurulumKipi() {
    QWidget ekran;
    ekran.resize(900, 600);
    auto* d = durum();
    // A stored business is needed so that the backup made before the installation has something to
    // save.
    d->ekle(yeniIsletme("Kayıtlı", "3x8", {}, {}, IsletmeTuru::diger, {}));
    GuncellemeSeridi seridi(*d, &ekran);
    ekran.show();

    QStringList baslatilan;
    bool bitti = false;
    int sorulan = 0;
    // The answer given to the question, read at each click because the lambda holds a reference;
    // false first, true from the second click on.
    bool cevap = false;
    QString soru;
    bilesenHizmetleri().onayIste = [&](QWidget*, const QString& baslik, const QString& dugmesi,
                                       const QString&) {
      ++sorulan;
      soru = baslik + QLatin1Char('|') + dugmesi;
      return cevap;
    };
    veriHizmetleri().programBaslat = [&](const QString& p, const QStringList& a) {
      baslatilan = QStringList{p} + a;
      return true;
    };
    veriHizmetleri().programiBitir = [&] { bitti = true; };

    guncellemeDurumu().ayarla(Guncelleme{"1.2.0",
                                         QUrl(sunucu_.adres() + QStringLiteral("/bozuk.exe")),
                                         {},
                                         ozet_.toStdString(),
                                         true,
                                         std::nullopt});
    auto* ana = seridi.findChild<QPushButton*>(QStringLiteral("guncellemeAna"));
    QCOMPARE(ana->text(), QStringLiteral("Şimdi güncelle"));

    // "Vazgeç": nothing happens.
    QTest::mouseClick(ana, Qt::LeftButton);
    QCOMPARE(sorulan, 1);
    QCOMPARE(soru, QStringLiteral("Pilta 1.2.0 kurulsun mu?|Güncelle"));
    // After a refusal the banner is still waiting, so the same button can be used again.
    QCOMPARE(seridi.hal(), GuncellemeSeridi::Hal::bekliyor);

    // A broken download: back to the offer with the message, nothing started.
    cevap = true;
    QTest::mouseClick(ana, Qt::LeftButton);
    // Seen directly after the click: the download has begun, but it can end only once the event
    // loop runs in the wait below.
    QCOMPARE(seridi.hal(), GuncellemeSeridi::Hal::indiriliyor);
    QTRY_COMPARE_WITH_TIMEOUT(seridi.hal(), GuncellemeSeridi::Hal::bekliyor, 15000);
    QCOMPARE(
        seridi.sonHata(),
        QStringLiteral("İndirilen dosya eksik ya da bozuk geldi. Biraz sonra tekrar deneyin."));
    QVERIFY(seridi.findChild<QLabel*>(QStringLiteral("guncellemeHatasi"))->isVisible());
    QVERIFY(baslatilan.isEmpty());

    // A good download: every business backed up, the installer started silently, the program ends.
    guncellemeDurumu().ayarla(Guncelleme{"1.2.0",
                                         QUrl(sunucu_.adres() + QStringLiteral("/kurulum.exe")),
                                         {},
                                         ozet_.toStdString(),
                                         true,
                                         std::nullopt});
    QTest::mouseClick(ana, Qt::LeftButton);
    // The program's end is the last step waited for; the backup and the installer start are
    // checked below without another wait.
    QTRY_VERIFY_WITH_TIMEOUT(bitti, 15000);
    QCOMPARE(seridi.hal(), GuncellemeSeridi::Hal::kuruluyor);
    // value(0) gives an empty text when nothing was started, so the check fails cleanly instead of
    // reading past the list.
    QVERIFY(baslatilan.value(0).endsWith(QStringLiteral("Pilta-Guncelleme-1.2.0.exe")));
    QCOMPARE(baslatilan.mid(1),
             (QStringList{QStringLiteral("/SILENT"), QStringLiteral("/SUPPRESSMSGBOXES"),
                          QStringLiteral("/NORESTART"), QStringLiteral("/CLOSEAPPLICATIONS")}));
    // Read back from the store rather than from the banner, so the test proves that the backup was
    // really recorded, with its reason.
    const auto yedekler = d->depo().yedekler(d->acik()->isletme().id);
    QVERIFY(std::any_of(yedekler.begin(), yedekler.end(),
                        [](const Yedek& y) { return y.neden == "guncellemeden-once"; }));
    QFile::remove(baslatilan.value(0));
    bilesenHizmetleri().onayIste = varsayilanOnayIste;
  }

 private:
  std::unique_ptr<UygulamaDurumu> durum_;
  std::unique_ptr<QTemporaryDir> veri_;
  // Makes a fresh state over an empty temporary folder, with settings kept in memory. Each call
  // destroys the state given before, so a pointer from an earlier call must not be used
  // afterwards.
  UygulamaDurumu* durum() {
    veri_ = std::make_unique<QTemporaryDir>();
    durum_.reset();
    durum_ =
        std::make_unique<UygulamaDurumu>(std::make_shared<DosyaDeposu>(veri_->path().toStdString()),
                                         std::make_shared<BellekAyarlari>());
    return durum_.get();
  }
};

// Supplies main() with an application object, which the widgets need; the .moc file is included
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(GuncellemeTesti)
#include "guncelleme_test.moc"
