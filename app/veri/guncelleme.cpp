/*
 * Asks the update server for its release description, keeps a newer release as the program's known
 * update, downloads it into the temporary folder and starts it. Data passes from guncellemeDenetle
 * through guncellemeYanitiCoz and guncellemeSec into a Guncelleme, which guncellemeyiIndir turns
 * into a file path for guncellemeyiBaslat. Both network functions return a QFuture at once and
 * finish it from handlers tied to the reply; the shared objects those handlers hold live until the
 * reply is deleted. A stop on purpose records its reason before it aborts the reply, because the
 * finished handler picks its outcome from that record.
 */
#include "veri/guncelleme.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProcess>
#include <QPromise>
#include <QStringDecoder>
#include <QTimer>
#include <array>
#include <exception>
#include <memory>

#include "json_okuma.h"
#include "metin.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri/veri_hizmetleri.h"

#ifndef PILTA_GUNCELLEME_ADRESI
#define PILTA_GUNCELLEME_ADRESI "https://guncelleme.pilta.com.tr"
#endif

namespace pilta {

QString varsayilanGuncellemeSunucusu() { return QStringLiteral(PILTA_GUNCELLEME_ADRESI); }

// unins000.exe is the uninstaller Inno Setup leaves beside an installed program. The empty check
// matters because QDir of an empty path means the working directory, where such a file would say
// nothing about this program.
bool varsayilanKurulumlaKurulduMu() {
  const QString klasor = QCoreApplication::applicationDirPath();
  return !klasor.isEmpty() &&
         QFileInfo::exists(QDir(klasor).filePath(QStringLiteral("unins000.exe")));
}

// Detached, so that the started program outlives this one. The answer only tells whether it
// started, not how it ended.
bool varsayilanProgramBaslat(const QString& program, const QStringList& argumanlar) {
  return QProcess::startDetached(program, argumanlar);
}

void varsayilanProgramiBitir() { QCoreApplication::quit(); }

namespace {

// All durations here are in milliseconds.
constexpr int denetimBaglantiSuresi = 10'000;
constexpr int denetimToplamSuresi = 20'000;
constexpr int indirmeBaglantiSuresi = 15'000;
// A download that stops sending for this long counts as a broken connection; without it a
// stalled transfer would leave the banner in its progress state for good.
constexpr int indirmeDurgunlukSuresi = 60'000;

const char* const baglantiKoptu = "İnternet bağlantısı koptu. Biraz sonra tekrar deneyin.";
const char* const guvenliBaglantiYok =
    "Güvenli bağlantı kurulamadı. Bilgisayarın tarih ve saatini kontrol edin.";
const char* const sunucuyaBaglanilamadi =
    "Güncelleme sunucusuna bağlanılamadı. İnternet bağlantınızı kontrol edip tekrar deneyin.";

bool guvenliAdres(std::string_view adres) { return baslarMi(adres, "https://"); }

// The QPointer turns null when the application object deletes the manager, so a later call makes a
// new one instead of using a dead pointer.
QNetworkAccessManager& ag() {
  // One manager for the program, owned by the application so that it goes before Qt does.
  static QPointer<QNetworkAccessManager> yonetici;
  if (!yonetici) yonetici = new QNetworkAccessManager(QCoreApplication::instance());
  return *yonetici;
}

// Answers 0 while no HTTP status has arrived, since an absent attribute converts to 0. Callers
// rely on that to tell "no answer at all" from an error page.
int durumKodu(QNetworkReply* yanit) {
  return yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

std::string metin(const QString& s) { return s.toStdString(); }

// Aborts the reply when no answer header arrived within `baglanti` ms, and (when toplam > 0)
// when the whole answer did not arrive within `toplam` ms. Marks which one fired.
struct SureBekcisi {
  QTimer baglanti;
  QTimer toplam;
  bool doldu = false;
};

// The timeout handlers hold the guard that owns their timers, which keeps it alive without another
// owner. The reply is the context of those connections, so deleting the reply drops them and frees
// the guard; a caller must therefore let the reply be deleted.
std::shared_ptr<SureBekcisi> sureBekcisiKur(QNetworkReply* yanit, int baglanti, int toplam) {
  auto b = std::make_shared<SureBekcisi>();
  b->baglanti.setSingleShot(true);
  b->toplam.setSingleShot(true);
  QPointer<QNetworkReply> y(yanit);
  auto kes = [b, y] {
    if (!y || y->isFinished()) return;
    // Set before abort(), because the abort leads to the finished handler, which reads this flag.
    b->doldu = true;
    y->abort();
  };
  QObject::connect(&b->baglanti, &QTimer::timeout, yanit, kes);
  QObject::connect(&b->toplam, &QTimer::timeout, yanit, kes);
  // The first header ends only the connection limit; the limit on the whole answer keeps running.
  QObject::connect(yanit, &QNetworkReply::metaDataChanged, yanit, [b] { b->baglanti.stop(); });
  b->baglanti.start(baglanti);
  // The download passes 0, as its overall time is watched by its own one-second check.
  if (toplam > 0) b->toplam.start(toplam);
  return b;
}

// Errors the user reads as a lost connection. OperationCanceledError belongs here because Qt
// reports a reply cut off by its transfer timeout that way; deliberate stops are sorted out before
// this is asked.
bool aktarimHatasi(QNetworkReply::NetworkError e) {
  using E = QNetworkReply::NetworkError;
  switch (e) {
    case E::ConnectionRefusedError:
    case E::RemoteHostClosedError:
    case E::HostNotFoundError:
    case E::TimeoutError:
    case E::OperationCanceledError:
    case E::TemporaryNetworkFailureError:
    case E::NetworkSessionFailedError:
    case E::BackgroundRequestNotAllowedError:
    case E::UnknownNetworkError:
    case E::ProxyConnectionRefusedError:
    case E::ProxyConnectionClosedError:
    case E::ProxyNotFoundError:
    case E::ProxyTimeoutError:
    case E::UnknownProxyError:
    case E::ProtocolFailure:
    case E::InternalServerError:
      return true;
    default:
      return false;
  }
}

// Turns the state of a finished download into the error the user reads, or none when it went
// through with status 200.
std::optional<std::string> indirmeHatasi(QNetworkReply* yanit, bool sureDoldu) {
  // The status goes first because Qt also sets an error for an HTTP failure: a 404 is then
  // reported with its number instead of Qt's text. A transfer that breaks halfway has status 200
  // and falls through to the error checks below.
  const int kod = durumKodu(yanit);
  if (kod != 0 && kod != 200) {
    return "Yeni sürüm indirilemedi (" + std::to_string(kod) + "). Biraz sonra tekrar deneyin.";
  }
  const auto e = yanit->error();
  if (e == QNetworkReply::SslHandshakeFailedError) return std::string(guvenliBaglantiYok);
  if (sureDoldu || aktarimHatasi(e)) return std::string(baglantiKoptu);
  if (e != QNetworkReply::NoError) return metin(yanit->errorString());
  // Only status 0 without a Qt error gets this far, so the text then shows (0).
  if (kod != 200) {
    return "Yeni sürüm indirilemedi (" + std::to_string(kod) + "). Biraz sonra tekrar deneyin.";
  }
  return std::nullopt;
}

// The release as part of a file name: only letters, digits, ".", "+" and "-" stay, so a release
// text from the server can never point outside the temporary folder.
QString dosyaAdinaUygun(const std::string& surum) {
  // Works byte by byte, so a Turkish letter of two UTF-8 bytes becomes two dashes. "../2.0" first
  // becomes "..-2.0" and, with the leading dots removed, "-2.0".
  QString s;
  for (char c : surum) {
    const bool uygun = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       c == '.' || c == '+' || c == '-';
    s += uygun ? QChar::fromLatin1(c) : QLatin1Char('-');
  }
  while (s.startsWith(QLatin1Char('.'))) s.remove(0, 1);
  // A text that was empty or only dots leaves nothing, and the file still needs a name.
  return s.isEmpty() ? QStringLiteral("yeni") : s;
}

// A missing key and a value of another type give the same answer, so callers handle one case.
std::optional<Json> metinAlani(const Json& nesne, const char* anahtar) {
  auto it = nesne.find(anahtar);
  if (it == nesne.end() || !it->is_string()) return std::nullopt;
  return *it;
}

// An address that is missing, not https or not strictly valid counts as absent, which lets
// guncellemeSec go on to the next key.
std::optional<std::string> kullanilirAdres(const Json& nesne, const char* anahtar) {
  auto deger = metinAlani(nesne, anahtar);
  if (!deger) return std::nullopt;
  std::string adres = kirp(deger->get<std::string>());
  if (!guvenliAdres(adres)) return std::nullopt;
  if (!QUrl(QString::fromStdString(adres), QUrl::StrictMode).isValid()) return std::nullopt;
  return adres;
}

}  // namespace

// Compares up to three parts as numbers, first part first: "1.10.0" is newer than "1.9.3" because
// 10 > 9, though as text it would sort lower. Equal releases are not newer.
bool dahaYeniSurum(std::string_view surum, std::string_view simdiki) {
  auto parcalar = [](std::string_view s) {
    // Whatever follows "+" does not count: "1.4.2+7" equals "1.4.2".
    if (auto arti = s.find('+'); arti != std::string_view::npos) s = s.substr(0, arti);
    // Missing parts stay 0, so "1.2" equals "1.2.0"; parts after the third are ignored.
    std::array<long long, 3> p{0, 0, 0};
    const auto bolumler = bol(s, ".");
    for (std::size_t i = 0; i < bolumler.size() && i < 3; ++i) {
      const QString parca = QString::fromStdString(kirp(bolumler[i]));
      bool tamam = false;
      const long long n = parca.toLongLong(&tamam);
      // A part that is not a whole number counts as 0: "1.4.2-rc1" reads as 1, 4, 0.
      p[i] = tamam ? n : 0;
    }
    return p;
  };
  return parcalar(surum) > parcalar(simdiki);
}

// Answers nothing when the description has no "windows" object, its release is not newer than the
// running one, or no address in it is usable. Wrong shapes are not errors here;
// guncellemeYanitiCoz throws for an unreadable answer.
std::optional<Guncelleme> guncellemeSec(const Json& yanit, bool kurulumla) {
  if (!yanit.is_object()) return std::nullopt;
  auto w = yanit.find("windows");
  if (w == yanit.end() || !w->is_object()) return std::nullopt;
  const Json& win = *w;
  auto surum = metinAlani(win, "surum");
  if (!surum || kirp(surum->get<std::string>()).empty()) return std::nullopt;
  const std::string s = surum->get<std::string>();
  if (!dahaYeniSurum(s)) return std::nullopt;

  Guncelleme g;
  g.surum = s;
  if (auto n = win.find("notlar"); n != win.end() && n->is_array()) {
    // A note that is not a string is kept as its JSON text instead of being dropped.
    for (const auto& e : *n) g.notlar.push_back(e.is_string() ? e.get<std::string>() : e.dump());
  }

  // Only a positive whole number is taken. Otherwise the size stays absent and the download is
  // bounded by its general limit alone.
  if (auto b = win.find("boyut"); b != win.end() && b->is_number_integer()) {
    const auto n = b->get<long long>();
    if (n > 0) g.boyut = static_cast<qint64>(n);
  }

  const auto kurulum = kullanilirAdres(win, "kurulum");
  const auto ozet = metinAlani(win, "sha256");
  // The installer is offered as such only to an installed copy, and only when the answer also
  // carries a digest to compare the file with.
  if (kurulumla && kurulum && ozet && !kirp(ozet->get<std::string>()).empty()) {
    g.kurulum = true;
    g.adres = QUrl(QString::fromStdString(*kurulum));
    g.ozet = kucukHarf(kirp(ozet->get<std::string>()));
    return g;
  }
  // The order is the preference, with the installer's address as the last resort. g.kurulum and
  // g.ozet keep their defaults on this path, even when that address is the one taken.
  for (const char* anahtar : {"tasinabilir", "indir", "kurulum"}) {
    if (auto adres = kullanilirAdres(win, anahtar)) {
      g.adres = QUrl(QString::fromStdString(*adres));
      return g;
    }
  }
  return std::nullopt;
}

// Checks in order of cost: size, UTF-8, JSON, then the outer shape. Each failure is thrown as
// Hata, which guncellemeDenetle logs; an empty result means a readable answer that offers nothing.
std::optional<Guncelleme> guncellemeYanitiCoz(const QByteArray& govde, bool kurulumla) {
  if (govde.size() > enBuyukGuncellemeYaniti) throw Hata("Yanıt çok büyük.");
  // Stateless makes a character cut off at the end an error, where the decoder would otherwise
  // wait for more bytes.
  QStringDecoder cozucu(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  (void)cozucu.decode(govde);
  if (cozucu.hasError()) throw Hata("Yanıt geçerli UTF-8 değil.");
  Json j;
  try {
    j = jsonMetniCoz(std::string_view(govde.constData(), static_cast<std::size_t>(govde.size())));
  } catch (const JsonOkumaHatasi& e) {
    throw Hata(std::string("Yanıt okunamadı: ") + e.what());
  }
  if (!j.is_object()) throw Hata("Yanıt bir JSON nesnesi değil.");
  return guncellemeSec(j, kurulumla);
}

// Created on first use and never deleted, so it is not torn down by static destruction after the
// application has gone.
GuncellemeDurumu& GuncellemeDurumu::o() {
  static GuncellemeDurumu* durum = new GuncellemeDurumu;
  return *durum;
}

// Signals on every call, also when the value is the same or is cleared.
void GuncellemeDurumu::ayarla(std::optional<Guncelleme> g) {
  guncelleme_ = std::move(g);
  emit degisti();
}

QFuture<std::optional<Guncelleme>> guncellemeDenetle(bool sessiz) {
  auto soz = std::make_shared<QPromise<std::optional<Guncelleme>>>();
  soz->start();
  QFuture<std::optional<Guncelleme>> gelecek = soz->future();

  // The single exit of the check, called once on each path; a promise must not be finished twice.
  // Failures are logged in both modes, but a silent check then answers "no update" instead of an
  // exception.
  auto bitir = [soz, sessiz](std::optional<Guncelleme> g, std::exception_ptr hata) {
    if (hata) {
      std::string mesaj;
      bool kullaniciya = false;
      try {
        std::rethrow_exception(hata);
      } catch (const GuncellemeHatasi& h) {
        mesaj = h.what();
        kullaniciya = true;
      } catch (const std::exception& h) {
        mesaj = h.what();
      }
      gunlugeYaz("Güncelleme denetlenemedi: " + mesaj);
      if (sessiz) {
        soz->addResult(std::nullopt);
      } else if (kullaniciya) {
        soz->setException(hata);
      } else {
        // Causes other than GuncellemeHatasi, such as a timeout or broken JSON, stay in the log;
        // the user gets one general text.
        soz->setException(std::make_exception_ptr(GuncellemeHatasi(sunucuyaBaglanilamadi)));
      }
    } else {
      // Only a completed check touches the shared state. A failed one leaves an update found
      // earlier in place, while a check that finds nothing clears it.
      guncellemeDurumu().ayarla(g);
      soz->addResult(g);
    }
    soz->finish();
  };

  const QString sunucu = veriHizmetleri().guncellemeSunucusu;
  if (!guvenliAdres(sunucu.toStdString())) {
    bitir(std::nullopt,
          std::make_exception_ptr(Hata("Güncelleme adresi güvenli değil: " + metin(sunucu))));
    return gelecek;
  }
  QString yol = sunucu;
  while (yol.endsWith(QLatin1Char('/'))) yol.chop(1);
  QNetworkRequest istek(QUrl(yol + QStringLiteral("/pilta/surum")));
  istek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  QNetworkReply* yanit = ag().get(istek);
  auto bekci = sureBekcisiKur(yanit, denetimBaglantiSuresi, denetimToplamSuresi);

  // An answer larger than any release description is cut off as it arrives.
  auto buyuk = std::make_shared<bool>(false);
  // Counts bytes as they arrive, so a large answer does not have to be received whole before it is
  // refused. The flag is set before abort() because the finished handler tests it first.
  QObject::connect(yanit, &QNetworkReply::downloadProgress, yanit,
                   [yanit, buyuk](qint64 gelen, qint64) {
                     if (gelen <= enBuyukGuncellemeYaniti || *buyuk) return;
                     *buyuk = true;
                     yanit->abort();
                   });
  QObject::connect(yanit, &QNetworkReply::finished, yanit, [yanit, bekci, bitir, buyuk] {
    yanit->deleteLater();
    bekci->baglanti.stop();
    bekci->toplam.stop();
    try {
      const int kod = durumKodu(yanit);
      if (*buyuk) throw Hata("Yanıt çok büyük.");
      // An error with a status is an HTTP error page and goes on to be reported by number; only an
      // error without any answer is a transport failure.
      if (yanit->error() != QNetworkReply::NoError && kod == 0) {
        throw Hata(bekci->doldu ? std::string("Zaman aşımı") : metin(yanit->errorString()));
      }
      const QByteArray govde = yanit->readAll();
      QStringDecoder cozucu(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
      (void)cozucu.decode(govde);
      if (cozucu.hasError()) throw Hata("Yanıt geçerli UTF-8 değil.");
      if (kod != 200) {
        throw GuncellemeHatasi("Güncelleme bilgisi alınamadı (" + std::to_string(kod) + ").");
      }
      // With no function set, the copy is treated as not installed.
      bitir(guncellemeYanitiCoz(govde, veriHizmetleri().kurulumlaKurulduMu &&
                                           veriHizmetleri().kurulumlaKurulduMu()),
            nullptr);
    } catch (...) {
      bitir(std::nullopt, std::current_exception());
    }
  });
  return gelecek;
}

// Streams the release into a file and a digest at once. The future yields the file's path, or
// carries the error; cancelling the future stops the transfer. On failure or cancellation the
// partial file is removed before the promise finishes.
QFuture<QString> guncellemeyiIndir(const Guncelleme& guncelleme,
                                   std::function<void(double)> ilerleme, IndirmeSinirlari sinir) {
  auto soz = std::make_shared<QPromise<QString>>();
  soz->start();
  QFuture<QString> gelecek = soz->future();
  auto hataylaBitir = [soz](const std::string& mesaj) {
    soz->setException(std::make_exception_ptr(GuncellemeHatasi(mesaj)));
    soz->finish();
  };

  if (!guvenliAdres(guncelleme.adres.toString().toStdString())) {
    hataylaBitir(guvenliBaglantiYok);
    return gelecek;
  }
  // The same release always gets the same name, so a new attempt truncates what an earlier one
  // left.
  const QString hedef = QDir(QDir::tempPath())
                            .filePath(QStringLiteral("Pilta-Guncelleme-") +
                                      dosyaAdinaUygun(guncelleme.surum) + QStringLiteral(".exe"));
  auto dosya = std::make_shared<QFile>(hedef);
  if (!dosya->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    soz->setException(std::make_exception_ptr(
        Hata("İndirme dosyası açılamadı: " + metin(hedef) + ": " + metin(dosya->errorString()))));
    soz->finish();
    return gelecek;
  }
  auto ozet = std::make_shared<QCryptographicHash>(QCryptographicHash::Sha256);
  auto yazmaHatasi = std::make_shared<std::optional<std::string>>();
  // Why the download was stopped on purpose (a limit, or the user's "Vazgeç": an empty text).
  auto durduruldu = std::make_shared<std::optional<std::string>>();
  // The announced size is a ceiling, not a hint: with 40 MB announced and a limit of 500 MB,
  // anything past 40 MB stops the download.
  const qint64 enCok = guncelleme.boyut && *guncelleme.boyut > 0
                           ? std::min(*guncelleme.boyut, sinir.enCokBoyut)
                           : sinir.enCokBoyut;

  QNetworkRequest istek(guncelleme.adres);
  istek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  istek.setTransferTimeout(indirmeDurgunlukSuresi);
  QNetworkReply* yanit = ag().get(istek);
  // Bounds what Qt holds in memory; the readyRead handler has to keep emptying this buffer for the
  // transfer to go on.
  yanit->setReadBufferSize(sinir.tampon);
  auto bekci = sureBekcisiKur(yanit, indirmeBaglantiSuresi, 0);
  // The first reason wins, and it is stored before abort() so that the finished handler does not
  // take the stop for a lost connection.
  auto durdur = [yanit, durduruldu](std::string neden) {
    if (*durduruldu || yanit->isFinished()) return;
    *durduruldu = std::move(neden);
    yanit->abort();
  };
  const std::string cokBuyuk = "Yeni sürüm beklenenden büyük geliyor; indirme durduruldu.";

  // Once a second: the user's "Vazgeç" (the future cancelled), the overall time and the least rate.
  struct Gozcu {
    QTimer saat;
    QElapsedTimer gecen;
    qint64 pencereBasi = 0;  // bytes received when the current rate window began
    qint64 pencereZamani = 0;
  };
  auto gozcu = std::make_shared<Gozcu>();
  gozcu->gecen.start();
  QObject::connect(
      &gozcu->saat, &QTimer::timeout, yanit, [yanit, soz, dosya, gozcu, durdur, sinir] {
        // Cancelling the future does not abort the reply by itself; polling here notices it even
        // when no data arrives.
        if (soz->isCanceled()) return durdur(std::string());
        const qint64 ms = gozcu->gecen.elapsed();
        if (ms >= sinir.toplamSure)
          return durdur("İndirme çok uzun sürdü. Biraz sonra tekrar deneyin.");
        // The rate counts from the first answer: connecting has its own timeout.
        if (durumKodu(yanit) == 0) {
          // Moves the window's start along until a status arrives, so waiting for the server does
          // not lower the measured rate.
          gozcu->pencereZamani = ms;
          return;
        }
        if (ms - gozcu->pencereZamani >= sinir.hizPenceresi) {
          // Bytes still in Qt's buffer count as received, though they are not in the file yet.
          const qint64 alinan = dosya->size() + yanit->bytesAvailable();
          // Multiplied out to avoid a division. With a least rate of 1,000 bytes a second and a
          // window of 10,000 ms, 8,000 new bytes give 8,000,000 < 10,000,000 and the download
          // stops.
          if ((alinan - gozcu->pencereBasi) * 1000 < sinir.enAzHiz * (ms - gozcu->pencereZamani))
            return durdur(
                "İndirme çok yavaş ilerliyor. İnternet bağlantınızı kontrol edip tekrar deneyin.");
          gozcu->pencereBasi = alinan;
          gozcu->pencereZamani = ms;
        }
      });
  // A quarter of the rate window, held between 10 and 1000 ms: a window of 200 ms is checked every
  // 50 ms, one of 20,000 ms once a second.
  gozcu->saat.start(std::min(1000, std::max(10, sinir.hizPenceresi / 4)));

  QObject::connect(yanit, &QNetworkReply::metaDataChanged, yanit, [yanit, durdur, enCok, cokBuyuk] {
    // A missing length reads as 0 and passes; the count of real bytes in the next handler covers
    // that case.
    const qint64 duyurulan = yanit->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (durumKodu(yanit) == 200 && duyurulan > enCok) durdur(cokBuyuk);
  });

  QObject::connect(
      yanit, &QNetworkReply::readyRead, yanit,
      [yanit, dosya, ozet, yazmaHatasi, durduruldu, ilerleme, durdur, enCok, cokBuyuk, soz] {
        if (*yazmaHatasi || *durduruldu) return;
        if (soz->isCanceled()) return durdur(std::string());
        const int kod = durumKodu(yanit);
        if (kod != 200) return;  // an error page is not the installer
        const QByteArray parca = yanit->readAll();
        // Tested before writing, so the file never grows past enCok.
        if (dosya->size() + parca.size() > enCok) return durdur(cokBuyuk);
        ozet->addData(parca);
        if (dosya->write(parca) != parca.size()) {
          *yazmaHatasi = "İndirilen dosya yazılamadı: " + metin(dosya->errorString());
          yanit->abort();
          return;
        }
        const qint64 toplam = yanit->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        // Without an announced length there is no fraction to report, and ilerleme is not called.
        if (ilerleme && toplam > 0) ilerleme(std::min(1.0, double(dosya->size()) / double(toplam)));
      });

  // The order of the checks decides the message: a deliberate stop, a write error, a transfer
  // error, then size and digest. Each branch finishes the promise once and returns.
  QObject::connect(
      yanit, &QNetworkReply::finished, yanit,
      [yanit, bekci, gozcu, soz, dosya, ozet, yazmaHatasi, durduruldu, hedef, enCok, cokBuyuk,
       beklenen = guncelleme.ozet] {
        yanit->deleteLater();
        bekci->baglanti.stop();
        gozcu->saat.stop();
        // Closed before removal, since Windows does not delete a file this program still holds
        // open.
        auto sil = [&] {
          dosya->close();
          QFile::remove(hedef);
        };
        if (*durduruldu || soz->isCanceled()) {
          sil();
          // A cancelled future needs no exception. When it is not cancelled, *durduruldu is what
          // led here, so it holds a text.
          if (!soz->isCanceled()) {
            soz->setException(std::make_exception_ptr(GuncellemeHatasi(**durduruldu)));
          }
          soz->finish();
          return;
        }
        if (*yazmaHatasi) {
          sil();
          soz->setException(std::make_exception_ptr(Hata(**yazmaHatasi)));
          soz->finish();
          return;
        }
        // Has to follow the two checks above: their aborts leave OperationCanceledError, which
        // would be reported as a lost connection.
        if (auto hata = indirmeHatasi(yanit, bekci->doldu)) {
          sil();
          soz->setException(std::make_exception_ptr(GuncellemeHatasi(*hata)));
          soz->finish();
          return;
        }
        // Takes the bytes no readyRead has read; without them the file and the digest would lack
        // their end. The size limit applies to them as well.
        const QByteArray kalan = yanit->readAll();
        if (dosya->size() + kalan.size() > enCok) {
          sil();
          soz->setException(std::make_exception_ptr(GuncellemeHatasi(cokBuyuk)));
          soz->finish();
          return;
        }
        ozet->addData(kalan);
        // flush() brings a failed write, such as a full disk, to light before the file is reported
        // as complete.
        const bool yazildi = dosya->write(kalan) == kalan.size() && dosya->flush();
        dosya->close();
        if (!yazildi) {
          QFile::remove(hedef);
          soz->setException(std::make_exception_ptr(
              Hata("İndirilen dosya yazılamadı: " + metin(dosya->errorString()))));
          soz->finish();
          return;
        }
        const std::string bulunan = ozet->result().toHex().toStdString();
        // toHex() gives lower case, so the expected digest is trimmed and lowered to match. It was
        // copied into the handler because the caller's Guncelleme may be gone by now. A release
        // without a digest skips this comparison.
        if (beklenen && kucukHarf(kirp(*beklenen)) != bulunan) {
          QFile::remove(hedef);
          soz->setException(std::make_exception_ptr(GuncellemeHatasi(
              "İndirilen dosya eksik ya da bozuk geldi. Biraz sonra tekrar deneyin.")));
          soz->finish();
          return;
        }
        soz->addResult(hedef);
        soz->finish();
      });
  return gelecek;
}

// The backups come first, so if hepsiniYedekle throws, the installer is not started. A null durum
// skips them. The program is not ended here; that is left to the caller.
void guncellemeyiBaslat(const QString& dosya, UygulamaDurumu* durum) {
  if (durum) {
    durum->hepsiniYedekle();
  }
  const QStringList argumanlar{QStringLiteral("/SILENT"), QStringLiteral("/SUPPRESSMSGBOXES"),
                               QStringLiteral("/NORESTART"), QStringLiteral("/CLOSEAPPLICATIONS")};
  // A missing start function is treated like a failed start.
  if (!veriHizmetleri().programBaslat || !veriHizmetleri().programBaslat(dosya, argumanlar)) {
    throw Hata("Kurulum programı başlatılamadı.");
  }
}

}  // namespace pilta
