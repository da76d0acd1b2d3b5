// The real program as separate processes on one temporary data folder: a file named on the command
// line is loaded; a second start hands over and writes nothing while the first keeps its window;
// a second start with a file hands the file over; when the running one does not answer, the second
// says so in Turkish and writes nothing; after a SIGKILL a new start takes the stale lock.
#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

#include "tek_kopya.h"

namespace {

const QString program = QStringLiteral(PILTA_PROGRAMI);
const QString cli = QStringLiteral(PILTA_CLI);

std::filesystem::path yolu(const QString& s) { return std::filesystem::path(s.toStdU16String()); }

// Every file of the folder with its contents' hash and its change time.
QMap<QString, QString> klasorGoruntusu(const QString& klasor) {
  QMap<QString, QString> g;
  QDirIterator it(klasor, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString yol = it.next();
    QFile f(yol);
    QByteArray icerik;
    if (f.open(QIODevice::ReadOnly)) icerik = f.readAll();
    g.insert(
        yol,
        QString::fromLatin1(QCryptographicHash::hash(icerik, QCryptographicHash::Sha256).toHex()) +
            QLatin1Char(' ') + QString::number(QFileInfo(yol).lastModified().toMSecsSinceEpoch()));
  }
  return g;
}

// A sample business as a ".pilta" file, written by pilta-cli; its id.
QString ornekDosya(const QString& tur, const QString& hedef) {
  QProcess p;
  p.setStandardOutputFile(hedef);
  p.start(cli, {QStringLiteral("ornek"), tur});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  QFile f(hedef);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QJsonObject j = QJsonDocument::fromJson(f.readAll()).object();
  return j.value(QStringLiteral("id")).toString();
}

}  // namespace

class SurecTesti : public QObject {
  Q_OBJECT

  QTemporaryDir veri_;
  QTemporaryDir dosyalar_;  // the ".pilta" files, outside the data folder
  std::vector<std::unique_ptr<QProcess>> surecler_;

  QProcessEnvironment ortam(bool ilkKaredeCik = false) const {
    QProcessEnvironment o = QProcessEnvironment::systemEnvironment();
    o.insert(QStringLiteral("PILTA_VERI_KLASORU"), veri_.path());
    o.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (ilkKaredeCik) o.insert(QStringLiteral("PILTA_ILK_KAREDE_CIK"), QStringLiteral("1"));
    return o;
  }

  QProcess* baslat(const QStringList& argumanlar = {}, bool ilkKaredeCik = false) {
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(ortam(ilkKaredeCik));
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start(program, argumanlar);
    surecler_.push_back(std::move(p));
    return surecler_.back().get();
  }

  // The first program is up once its window answers a hand-over.
  bool hazir() const { return pilta::calisanKopyayaDevret(yolu(veri_.path()), {}, 1000); }

  QString isletmeDosyasi(const QString& id) const {
    return veri_.filePath(QStringLiteral("isletmeler/") + id + QStringLiteral(".json"));
  }

 private slots:
  void init() { QVERIFY(veri_.isValid()); }

  void cleanup() {
    for (auto& p : surecler_) {
      if (p->state() != QProcess::NotRunning) {
        ::kill(static_cast<pid_t>(p->processId()), SIGCONT);
        p->kill();
        p->waitForFinished(10000);
      }
    }
    surecler_.clear();
    QDir(veri_.path()).removeRecursively();
    QDir().mkpath(veri_.path());
  }

  void komutSatirindakiDosyaYuklenir() {
    const QString kaynak = dosyalar_.filePath(QStringLiteral("Örnek Fabrika.pilta"));
    const QString id = ornekDosya(QStringLiteral("fabrika"), kaynak);
    QVERIFY(!id.isEmpty());
    QProcess* ilk = baslat({kaynak});
    QVERIFY(ilk->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(isletmeDosyasi(id)), 60000);
    QCOMPARE(ilk->state(), QProcess::Running);
  }

  void ikinciBaslangicYazmadanDevreder() {
    QProcess* ilk = baslat();
    QVERIFY(ilk->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(hazir(), 60000);
    const auto once = klasorGoruntusu(veri_.path());
    QVERIFY(once.contains(QDir::cleanPath(veri_.filePath(QStringLiteral("pilta.kilit")))));

    QProcess* ikinci = baslat();
    QVERIFY(ikinci->waitForFinished(60000));
    QCOMPARE(ikinci->exitStatus(), QProcess::NormalExit);
    QCOMPARE(ikinci->exitCode(), 0);
    QCOMPARE(klasorGoruntusu(veri_.path()), once);
    // The first one still runs and its window still takes requests.
    QCOMPARE(ilk->state(), QProcess::Running);
    QVERIFY(hazir());
  }

  void ikinciBaslangicDosyayiDevreder() {
    const QString kaynak = dosyalar_.filePath(QStringLiteral("guvenlik.pilta"));
    const QString id = ornekDosya(QStringLiteral("guvenlik"), kaynak);
    QVERIFY(!id.isEmpty());
    QProcess* ilk = baslat();
    QVERIFY(ilk->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(hazir(), 60000);

    // Named relatively, from another working folder: the running program gets the full path.
    QProcess* ikinci = new QProcess;
    surecler_.emplace_back(ikinci);
    ikinci->setProcessEnvironment(ortam());
    ikinci->setWorkingDirectory(QFileInfo(kaynak).absolutePath());
    ikinci->start(program, {QStringLiteral("guvenlik.pilta")});
    QVERIFY(ikinci->waitForFinished(60000));
    QCOMPARE(ikinci->exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(isletmeDosyasi(id)), 30000);
    QCOMPARE(ilk->state(), QProcess::Running);
  }

  void cevapYoksaTurkceSoylerVeYazmaz() {
    QProcess* ilk = baslat();
    QVERIFY(ilk->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(hazir(), 60000);
    const auto once = klasorGoruntusu(veri_.path());
    // A program that hangs still holds the folder: nothing may be written beside it.
    QCOMPARE(::kill(static_cast<pid_t>(ilk->processId()), SIGSTOP), 0);
    QProcess* ikinci = baslat();
    QVERIFY(ikinci->waitForFinished(60000));
    ::kill(static_cast<pid_t>(ilk->processId()), SIGCONT);
    QCOMPARE(ikinci->exitCode(), 1);
    const QString hata = QString::fromUtf8(ikinci->readAllStandardError());
    QVERIFY2(hata.contains(QStringLiteral("Pilta bu veri klasöründe zaten açık")),
             qPrintable(hata));
    QCOMPARE(klasorGoruntusu(veri_.path()), once);
    QCOMPARE(ilk->state(), QProcess::Running);
  }

  void olenPrograminKilidiAlinir() {
    QProcess* ilk = baslat();
    QVERIFY(ilk->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(hazir(), 60000);
    ilk->kill();  // SIGKILL: the lock file stays behind
    QVERIFY(ilk->waitForFinished(10000));
    QVERIFY(QFile::exists(veri_.filePath(QStringLiteral("pilta.kilit"))));

    // A new start opens its own window (it does not hand over to the dead one).
    QProcess* yeni = baslat({}, true);
    QVERIFY(yeni->waitForFinished(60000));
    QCOMPARE(yeni->exitCode(), 0);
    const QString cikti = QString::fromUtf8(yeni->readAllStandardError());
    QVERIFY2(cikti.contains(QStringLiteral("ilk kare")), qPrintable(cikti));
    // It let go of the lock when it closed.
    QVERIFY(!QFile::exists(veri_.filePath(QStringLiteral("pilta.kilit"))));
  }
};

QTEST_GUILESS_MAIN(SurecTesti)
#include "surec_test.moc"
