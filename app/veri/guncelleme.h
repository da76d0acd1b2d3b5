#pragma once
// The update check: asks the update server whether a newer release exists, downloads the new
// installer while checking its SHA-256 digest, backs up every business and starts the installer.
//
// Everything runs on the interface thread over QNetworkAccessManager; the operations answer
// QFutures that finish there. Only HTTPS addresses are ever used.
#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hata.h"
#include "json.h"
#include "pilta_surum.h"

namespace pilta {

class UygulamaDurumu;

// The running release, shown to the user and compared with the server's.
inline constexpr const char* programSurumu = PILTA_SURUMU;

// An offered update.
struct Guncelleme {
  std::string surum;                // as the server wrote it
  QUrl adres;                       // installer (kurulum) or page/package for the browser
  std::vector<std::string> notlar;  // release notes
  std::optional<std::string> ozet;  // expected SHA-256, lower-case hex (install mode only)
  bool kurulum = false;             // installed in place by the downloaded installer
  std::optional<qint64> boyut;      // installer size in bytes, when the server gave "boyut"
  bool operator==(const Guncelleme&) const = default;
};

// A failure of the update whose message is meant for the user as it is.
struct GuncellemeHatasi : Hata {
  using Hata::Hata;
};

// The update server, e.g. "https://guncelleme.example.com" (the path "/pilta/surum" is added).
// A build setting (PILTA_GUNCELLEME_ADRESI); tests point the service at their own server.
QString varsayilanGuncellemeSunucusu();

// Whether the program was installed with its installer ("unins000.exe" beside the executable).
bool varsayilanKurulumlaKurulduMu();
// Starts a program with arguments without waiting for it; answers whether it started.
bool varsayilanProgramBaslat(const QString& program, const QStringList& argumanlar);
// Ends the program after the installer has been started.
void varsayilanProgramiBitir();

// Release comparison against programSurumu (or the given one): "+build" ignored, parts read as
// integers (0 when not one), the first three compared.
bool dahaYeniSurum(std::string_view surum, std::string_view simdiki = programSurumu);

// Chooses the offer from the server's answer; absent when there is nothing usable and newer.
std::optional<Guncelleme> guncellemeSec(const Json& yanit, bool kurulumla);

// The server's answer body read as the update to offer: strict UTF-8, a JSON object of at most
// enBuyukGuncellemeYaniti bytes (nesting limited as in every reader), then guncellemeSec.
// Throws Hata when the body is none of these.
inline constexpr qsizetype enBuyukGuncellemeYaniti = qsizetype{1} << 20;
std::optional<Guncelleme> guncellemeYanitiCoz(const QByteArray& govde, bool kurulumla);

// The program-wide offered update (none at start).
class GuncellemeDurumu : public QObject {
  Q_OBJECT
 public:
  static GuncellemeDurumu& o();
  const std::optional<Guncelleme>& guncelleme() const { return guncelleme_; }
  // Every call notifies, even with the same value: a later check that finds the update again
  // shows the banner again after "Sonra".
  void ayarla(std::optional<Guncelleme> g);

 signals:
  void degisti();

 private:
  GuncellemeDurumu() = default;
  std::optional<Guncelleme> guncelleme_;
};
inline GuncellemeDurumu& guncellemeDurumu() { return GuncellemeDurumu::o(); }

// Asks the server. Silent: failures are logged and answer none. Otherwise a GuncellemeHatasi
// reaches the caller through the future (result() rethrows it). Stores the answer in the state.
QFuture<std::optional<Guncelleme>> guncellemeDenetle(bool sessiz = true);

// What a download may take. The body goes to disk as it arrives (never more than `tampon` bytes
// held in memory); it stops with a message when it passes `enCokBoyut` (or the release's own
// "boyut", whichever is smaller), takes longer than `toplamSure`, or brings fewer than `enAzHiz`
// bytes a second over any `hizPenceresi`.
struct IndirmeSinirlari {
  qint64 enCokBoyut = qint64{1} << 30;  // 1 GiB
  int toplamSure = 60 * 60 * 1000;      // ms: one hour
  qint64 enAzHiz = 4 * 1024;            // bytes a second
  int hizPenceresi = 60 * 1000;         // ms
  qint64 tampon = 256 * 1024;           // the reply's read buffer
};
// Downloads the installer into the temporary folder while checking its digest; answers the file
// path. ilerleme gets received / announced length (0…1) after each chunk. Cancelling the future
// stops the download and deletes the partial file (the future then ends cancelled).
QFuture<QString> guncellemeyiIndir(const Guncelleme& guncelleme,
                                   std::function<void(double)> ilerleme = {},
                                   IndirmeSinirlari sinir = {});

// Saves the open business, backs up every saved business ("guncellemeden-once") and starts the
// installer silently. Throws when the installer cannot be started.
void guncellemeyiBaslat(const QString& dosya, UygulamaDurumu* durum);

}  // namespace pilta
