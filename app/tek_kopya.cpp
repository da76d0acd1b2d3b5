#include "tek_kopya.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include "veri/depo.h"

namespace pilta {

namespace {

// A request line is a small JSON object; anything longer is not ours.
constexpr qsizetype enUzunSatir = 64 * 1024;
const QByteArray tamamYaniti = QByteArrayLiteral("tamam\n");
const QByteArray olmadiYaniti = QByteArrayLiteral("olmadi\n");

QString klasorYazisi(const std::filesystem::path& klasor) {
  const QString yol = QString::fromStdU16String(klasor.u16string());
  const QString kanonik = QFileInfo(yol).canonicalFilePath();
  return kanonik.isEmpty() ? QDir::cleanPath(QDir(yol).absolutePath()) : kanonik;
}

}  // namespace

QString kilitDosyasiYolu(const std::filesystem::path& veriKlasoru) {
  return QDir(QString::fromStdU16String(veriKlasoru.u16string()))
      .filePath(QStringLiteral("pilta.kilit"));
}

QString yerelSunucuAdi(const std::filesystem::path& veriKlasoru) {
  QString anahtar = klasorYazisi(veriKlasoru);
#ifdef Q_OS_WIN
  // Pipe names are machine-wide: the user keeps two users' programs apart.
  anahtar += QLatin1Char('|') + qEnvironmentVariable("USERNAME");
#endif
  const QString ad =
      QStringLiteral("pilta-") +
      QString::fromLatin1(
          QCryptographicHash::hash(anahtar.toUtf8(), QCryptographicHash::Sha256).toHex().left(24));
#ifdef Q_OS_UNIX
  // In the user's own runtime folder (mode 0700), so that no other user can put a socket of the
  // same name in front of this program or listen in its place.
  const QString calisma = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!calisma.isEmpty()) return QDir(calisma).filePath(ad);
#endif
  return ad;
}

QByteArray devirIstegiYaz(const DevirIstegi& istek) {
  QJsonObject j;
  j.insert(QStringLiteral("istek"), QStringLiteral("ac"));
  if (!istek.dosya.isEmpty()) j.insert(QStringLiteral("dosya"), istek.dosya);
  return QJsonDocument(j).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<DevirIstegi> devirIstegiOku(const QByteArray& satir) {
  QJsonParseError hata{};
  const QJsonDocument belge = QJsonDocument::fromJson(satir.trimmed(), &hata);
  if (hata.error != QJsonParseError::NoError || !belge.isObject()) return std::nullopt;
  const QJsonObject j = belge.object();
  if (j.value(QStringLiteral("istek")).toString() != QStringLiteral("ac")) return std::nullopt;
  const QJsonValue dosya = j.value(QStringLiteral("dosya"));
  if (!dosya.isUndefined() && !dosya.isString()) return std::nullopt;
  DevirIstegi istek{dosya.toString()};
  // Only absolute paths: the sender's working folder means nothing here.
  if (!istek.dosya.isEmpty() && !QDir::isAbsolutePath(istek.dosya)) return std::nullopt;
  return istek;
}

struct TekKopya::Bekleyen {
  QPointer<QLocalSocket> soket;
  DevirIstegi istek;
};

std::pair<TekKopya::Sonuc, std::unique_ptr<TekKopya>> TekKopya::kilitle(
    const std::filesystem::path& veriKlasoru) {
  auto kilit = std::make_unique<QLockFile>(kilitDosyasiYolu(veriKlasoru));
  // A program may run for days: the lock is stale only when its holder no longer runs, never
  // because of its age.
  kilit->setStaleLockTime(0);
  if (!kilit->tryLock(0)) {
    if (kilit->error() == QLockFile::LockFailedError) return {Sonuc::baskasinda, nullptr};
    gunlugeYaz("Kilit dosyası yazılamadı: " + kilit->fileName().toStdString());
    return {Sonuc::kilitsiz, nullptr};
  }
  return {Sonuc::tutuldu,
          std::unique_ptr<TekKopya>(new TekKopya(std::move(kilit), yerelSunucuAdi(veriKlasoru)))};
}

TekKopya::TekKopya(std::unique_ptr<QLockFile> kilit, const QString& sunucuAdi)
    : kilit_(std::move(kilit)) {
  sunucu_ = new QLocalServer(this);
  sunucu_->setSocketOptions(QLocalServer::UserAccessOption);
  // We hold the lock, so a socket left under this name is from a program that died.
  QLocalServer::removeServer(sunucuAdi);
  if (!sunucu_->listen(sunucuAdi)) {
    gunlugeYaz("Yerel sunucu açılamadı: " + sunucu_->errorString().toStdString());
  }
  connect(sunucu_, &QLocalServer::newConnection, this, &TekKopya::baglantiGeldi);
}

TekKopya::~TekKopya() {
  if (sunucu_) sunucu_->close();
  kilit_->unlock();
}

bool TekKopya::dinliyor() const { return sunucu_ && sunucu_->isListening(); }

void TekKopya::isleyiciAyarla(Isleyici isleyici) {
  isleyici_ = std::move(isleyici);
  bekleyenleriIsle();
}

void TekKopya::baglantiGeldi() {
  while (QLocalSocket* soket = sunucu_->nextPendingConnection()) {
    connect(soket, &QLocalSocket::disconnected, soket, &QObject::deleteLater);
    connect(soket, &QLocalSocket::readyRead, this, [this, soket] { satirGeldi(soket); });
    if (soket->canReadLine()) satirGeldi(soket);
  }
}

void TekKopya::satirGeldi(QLocalSocket* soket) {
  if (!soket->canReadLine()) {
    if (soket->bytesAvailable() > enUzunSatir) soket->abort();
    return;
  }
  const auto istek = devirIstegiOku(soket->readLine(enUzunSatir));
  disconnect(soket, &QLocalSocket::readyRead, this, nullptr);
  if (!istek) {
    soket->write(olmadiYaniti);
    soket->disconnectFromServer();
    return;
  }
  bekleyenler_.push_back(std::make_unique<Bekleyen>(Bekleyen{soket, *istek}));
  bekleyenleriIsle();
}

void TekKopya::bekleyenleriIsle() {
  if (!isleyici_) return;
  auto liste = std::move(bekleyenler_);
  bekleyenler_.clear();
  for (const auto& b : liste) {
    const bool tamam = isleyici_(b->istek);
    if (b->soket) {
      b->soket->write(tamam ? tamamYaniti : olmadiYaniti);
      b->soket->flush();
      b->soket->disconnectFromServer();
    }
  }
}

bool calisanKopyayaDevret(const std::filesystem::path& veriKlasoru, const DevirIstegi& istek,
                          int sureMs) {
  const QString ad = yerelSunucuAdi(veriKlasoru);
  const QDeadlineTimer son(sureMs);
  QLocalSocket soket;
  // The running copy may still be starting (it takes the lock before it listens): try again
  // until the time is up.
  for (;;) {
    soket.connectToServer(ad);
    if (soket.waitForConnected(static_cast<int>(qMax<qint64>(1, son.remainingTime())))) break;
    soket.abort();
    if (son.hasExpired()) return false;
    QThread::msleep(100);
  }
  soket.write(devirIstegiYaz(istek));
  if (!soket.waitForBytesWritten(static_cast<int>(qMax<qint64>(1, son.remainingTime()))))
    return false;
  while (!soket.canReadLine()) {
    if (son.hasExpired() ||
        !soket.waitForReadyRead(static_cast<int>(qMax<qint64>(1, son.remainingTime())))) {
      return false;
    }
  }
  return soket.readLine(64) == tamamYaniti;
}

QString komutSatirindakiDosya(const QStringList& argumanlar) {
  for (qsizetype i = 1; i < argumanlar.size(); ++i) {
    const QString& a = argumanlar.at(i);
    if (a.isEmpty() || a.startsWith(QLatin1Char('-'))) continue;
    QString yol = a;
    if (a.startsWith(QStringLiteral("file:"))) yol = QUrl(a).toLocalFile();
    if (yol.isEmpty()) continue;
    return QDir::cleanPath(QFileInfo(yol).absoluteFilePath());
  }
  return {};
}

}  // namespace pilta
