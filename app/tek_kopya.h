#pragma once
// One running program per data folder. Two copies on one folder would overwrite each other's
// saves, so the first start holds a lock file in the data folder and listens on a local socket;
// a later start hands its request (come to the front, or import this file) to the running copy
// and exits without touching the folder.
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLocalServer;
class QLocalSocket;

namespace pilta {

// The lock file inside the data folder.
QString kilitDosyasiYolu(const std::filesystem::path& veriKlasoru);

// The local socket name of the copy running on this data folder: derived from the folder's
// canonical path and the user, so two folders never meet and two users never meet.
QString yerelSunucuAdi(const std::filesystem::path& veriKlasoru);

// What a later start asks of the running copy: come to the front, and import this file when one
// is named (an absolute path).
struct DevirIstegi {
  QString dosya;
};

// The request as it travels over the socket (one UTF-8 line) and back.
QByteArray devirIstegiYaz(const DevirIstegi& istek);
std::optional<DevirIstegi> devirIstegiOku(const QByteArray& satir);

// The running copy's side: holds the lock for the whole run and answers later starts.
class TekKopya : public QObject {
  Q_OBJECT
 public:
  // Called once per request on the interface thread; true when the window took it (it is
  // shown and in front). Until a handler is set, requests wait.
  using Isleyici = std::function<bool(const DevirIstegi&)>;

  enum class Sonuc {
    tutuldu,     // this run holds the folder
    baskasinda,  // another live program holds it
    kilitsiz,    // no lock could be made (a read-only folder): nothing can be written anyway
  };
  // Takes the lock of the data folder (a lock left by a program that no longer runs is taken
  // over) and starts listening. The object exists only when the lock is held.
  static std::pair<Sonuc, std::unique_ptr<TekKopya>> kilitle(
      const std::filesystem::path& veriKlasoru);
  ~TekKopya() override;

  void isleyiciAyarla(Isleyici isleyici);
  bool dinliyor() const;
  // Requests that arrived and wait for a handler.
  std::size_t bekleyenSayisi() const { return bekleyenler_.size(); }

 private:
  TekKopya(std::unique_ptr<QLockFile> kilit, const QString& sunucuAdi);
  void baglantiGeldi();
  void satirGeldi(QLocalSocket* soket);
  void bekleyenleriIsle();

  std::unique_ptr<QLockFile> kilit_;
  QLocalServer* sunucu_ = nullptr;
  Isleyici isleyici_;
  struct Bekleyen;
  std::vector<std::unique_ptr<Bekleyen>> bekleyenler_;
};

// A later start's side: hands the request to the copy running on this data folder. True when
// that copy confirmed it; false when it could not be reached or did not answer in time.
bool calisanKopyayaDevret(const std::filesystem::path& veriKlasoru, const DevirIstegi& istek,
                          int sureMs = 10000);

// The file named on the command line (the first argument that is not an option), as an absolute
// path; a "file:" URL is turned into its local path. Empty when none is named.
QString komutSatirindakiDosya(const QStringList& argumanlar);

}  // namespace pilta
