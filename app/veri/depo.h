#pragma once
// The business store: one JSON file per business in the data folder, gzip backups and month
// versions beside it, and the exported ".pilta" file. Plain C++ (std::filesystem + zlib), no Qt.
//
// Every operation is synchronous and safe to call from any thread: the editing state runs its
// delayed saves on a worker, everything else calls from the interface thread. Failures that the
// user must see are thrown as pilta::Hata (or std::filesystem errors, which carry the path).
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hata.h"
#include "isletme.h"
#include "surum.h"
#include "zaman.h"

namespace pilta {

// The debug log: failures nobody has to act on, one line each. Tests replace it to read them.
void gunlugeYaz(const std::string& satir);

// The largest record read: a business file, a ".pilta" file, and what a version or a backup
// inflates to. Ten times the largest business the limits allow with a year of schedules; the
// parsed value takes several times its text, so reading one stays within a few hundred MB.
inline constexpr std::size_t enBuyukKayit = std::size_t{128} << 20;
// The settings file holds a few hundred short texts.
inline constexpr std::size_t enBuyukAyarDosyasi = std::size_t{8} << 20;

// gzip container, compression level 6, and back. gzipAc inflates in pieces and throws Hata on
// damaged or cut data and as soon as the output would pass `enCok` bytes (a SinirHatasi).
std::string gzipSikistir(std::string_view veri);
std::string gzipAc(std::string_view veri, std::size_t enCok = enBuyukKayit);

// Safe write: the whole content goes to "<hedef>.yeni", is flushed and fsync'ed, then renamed
// onto the target. Two writes of the same target never run at once (they would share the ".yeni"
// file); they run one after the other in the order they took the target's lock. The parent
// folder is created when missing. Throws on any failure; the previous target stays untouched.
void guvenliYaz(const std::filesystem::path& hedef, std::string_view icerik);
// Whole file as bytes; throws Hata when it cannot be read, and SinirHatasi (naming the file and
// the limit) when it is larger than `enCok` bytes, before reading any of it.
std::string dosyaOku(const std::filesystem::path& yol, std::size_t enCok = enBuyukKayit);
// "128 MB": a byte count for the user, in whole megabytes (at least 1).
std::string mbYazisi(std::size_t bayt);
// Fault injection for tests: called with the target before every safe write; what it throws
// fails that write as a system error would. Empty: no check. Safe to set while writes run.
void yazmaDenetimiAyarla(std::function<void(const std::filesystem::path&)> denetim);
// The points of a safe write where a test can stop the writer, e.g. to kill it exactly there:
// half of the temporary file written, the temporary file complete, the target replaced (its
// folder not yet flushed). Empty: nothing is called.
enum class YazmaAdimi { yarisiYazildi, geciciYazildi, yerineKondu };
void yazmaAdimiIzleyicisiAyarla(std::function<void(YazmaAdimi)> izleyici);

// The Turkish reason of a system error ("diskte yer kalmadı", "disk salt okunur", "izin yok",
// "dosya başka bir program tarafından kullanılıyor", "dosya yolu çok uzun", "bulunamadı", …).
// The system's own (English) text goes to the debug log only, with `yol` when given.
std::string sistemHatasiYazisi(std::error_code ec, const std::string& yol = {});
// The text to show the user for any failure: a Hata's own message, a file-system error as its
// file name and Turkish reason, anything else a general Turkish sentence (its text to the log).
std::string hataYazisi(const std::exception& e);

// Identifiers and month keys become file and folder names: only what kimlikUret and month keys
// produce is accepted, so nothing read from a file can point outside its folder.
bool gecerliKimlik(std::string_view id);        // [0-9A-Za-z_-]{1,64}, no device name
bool gecerliAyAnahtari(std::string_view ay);    // YYYY-MM, month 01..12
bool gecerliSurumKimligi(std::string_view id);  // YYYYMMDD-HHMMSS (year 1..6 digits)

// One backup of a business.
struct Yedek {
  std::string id;        // the business id (its folder name)
  std::string anahtar;   // file name without ".json.gz"
  ZamanDamgasi zaman{};  // whole seconds, parsed back from the key
  std::string neden;     // reason part of the key

  // 20260319-083015_gunluk
  static std::string anahtarYap(ZamanDamgasi zaman, std::string_view neden);
  // Absent unless the key matches ^(\d{4})(\d{2})(\d{2})-(\d{2})(\d{2})(\d{2})_([a-z-]+)$.
  static std::optional<Yedek> coz(std::string id, std::string_view anahtar);
  // "Günlük yedek", "Elle alınan yedek" …; an unknown reason unchanged.
  static std::string nedenYazisi(std::string_view neden);
  std::string nedenYazisi() const { return nedenYazisi(neden); }
  bool operator==(const Yedek&) const = default;
};

// The store interface the editing state saves through.
class Depo {
 public:
  virtual ~Depo() = default;
  // Stores the business under its id, with all schedules.
  virtual void kaydet(const Isletme& isletme) = 0;
  // The month's versions, newest first (by id, descending).
  virtual std::vector<CizelgeSurumu> surumler(const std::string& isletmeId,
                                              const std::string& ay) = 0;
  // Stores the version in its month, then drops what the retention rule gives up (never the
  // version just stored nor any id in koru) and answers the dropped versions.
  virtual std::vector<CizelgeSurumu> surumKaydet(const std::string& isletmeId,
                                                 const CizelgeSurumu& surum,
                                                 const std::set<std::string>& koru) = 0;
  virtual void surumSil(const std::string& isletmeId, const std::string& ay,
                        const std::string& surumId) = 0;
  // The month's version files the last surumler() call left out, each as "file: reason".
  virtual std::vector<std::string> okunamayanSurumler(const std::string& isletmeId,
                                                      const std::string& ay) {
    (void)isletmeId;
    (void)ay;
    return {};
  }
};

// A business file that could not be used at start-up.
struct OkunamayanDosya {
  std::string dosya;   // its file name in the business folder
  std::string id;      // the file name without ".json" when a valid id: its backups' folder
  std::string neden;   // Turkish reason
  bool kopya = false;  // a second file of a listed business, not a damaged one
  bool operator==(const OkunamayanDosya&) const = default;
};

// Everything in the data folder:
//   isletmeler/<id>.json, yedekler/<id>/<anahtar>.json.gz,
//   surumler/<id>/<ay>/<surum id>.json.gz, ayarlar.json (see DosyaAyarlari).
class DosyaDeposu : public Depo {
 public:
  explicit DosyaDeposu(std::filesystem::path veriKlasoru);
  const std::filesystem::path& klasor() const { return klasor_; }
  std::filesystem::path isletmeYolu(const std::string& id) const;  // throws Hata on a bad id

  void kaydet(const Isletme& isletme) override;
  std::vector<CizelgeSurumu> surumler(const std::string& isletmeId, const std::string& ay) override;
  std::vector<std::string> okunamayanSurumler(const std::string& isletmeId,
                                              const std::string& ay) override;
  std::vector<CizelgeSurumu> surumKaydet(const std::string& isletmeId, const CizelgeSurumu& surum,
                                         const std::set<std::string>& koru) override;
  void surumSil(const std::string& isletmeId, const std::string& ay,
                const std::string& surumId) override;

  // Every readable business, newest change first; one per id (the newest change; an older
  // "<id>.json" is moved aside as "<id>.json.eski-<time>" so that saving never overwrites it).
  // Unreadable files and second copies are skipped and kept in okunamayanlar().
  std::vector<Isletme> isletmeler();
  const std::vector<OkunamayanDosya>& okunamayanlar() const { return okunamayanlar_; }
  // What reading had to mend in the listed businesses (e.g. a record given a fresh id because
  // another one already had its id), "<file>: <Turkish sentence>" each.
  const std::vector<std::string>& okumaNotlari() const { return okumaNotlari_; }
  // Renames a file of the business folder to "<dosya>.<ek>-YYYYMMDD-HHMMSS" (never over another
  // file; the name no longer ends in ".json", so it is not read again). Answers the new name.
  std::string kenaraAl(const std::string& dosya, std::string_view ek, ZamanDamgasi zaman);
  // Deletes the business file if it exists; backups and versions stay.
  void sil(const std::string& id);
  // Takes a backup (keys of one business never share a second), keeps at most 30.
  Yedek yedekAl(const Isletme& isletme, std::string_view neden, ZamanDamgasi zaman);
  // Newest first; empty when the folder does not exist.
  std::vector<Yedek> yedekler(const std::string& id);
  Isletme yedegiOku(const Yedek& yedek);
  // (business name, newest backup) of every business that has backups but no file (nor an
  // unreadable one), newest first.
  std::vector<std::pair<std::string, Yedek>> silinenler();

 private:
  std::filesystem::path klasor_;
  std::vector<OkunamayanDosya> okunamayanlar_;
  std::mutex okunamayanSurumKilidi_;
  std::map<std::string, std::vector<std::string>> okunamayanSurumler_;  // "id|ay" → lines
  std::vector<std::string> okumaNotlari_;
};

// Memory only: serves temporary sample businesses, whose changes must never reach the disk.
class BellekDeposu : public Depo {
 public:
  void kaydet(const Isletme& isletme) override;
  std::vector<CizelgeSurumu> surumler(const std::string& isletmeId, const std::string& ay) override;
  std::vector<CizelgeSurumu> surumKaydet(const std::string& isletmeId, const CizelgeSurumu& surum,
                                         const std::set<std::string>& koru) override;
  void surumSil(const std::string& isletmeId, const std::string& ay,
                const std::string& surumId) override;

  // The stored JSON text of a business, absent when never saved.
  std::optional<std::string> metin(const std::string& id) const;

 private:
  mutable std::mutex kilit_;
  std::map<std::string, std::string> isletmeler_;                       // id → business JSON
  std::map<std::string, std::map<std::string, std::string>> surumler_;  // id|ay → version id → JSON
};

// The exported single-business file: {"pilta":"isletme","surum":1,"isletme":{…}}, one space indent.
std::string isletmeDosyasi(const Isletme& isletme);
// Accepts the wrapper and a bare business object. Throws Hata with "Bu dosya bir Pilta dosyası
// değil.", "Dosya bozuk; okunamadı.", the reason a text is not JSON (empty, UTF-16, a damaged or
// cut Pilta file with the line and column) or the limit a file goes beyond. What reading mended
// goes to `notlar` when given.
Isletme isletmeDosyasiOku(std::string_view bytes, std::vector<std::string>* notlar = nullptr);
// File name offered for the export: the business name with \ / : * ? " < > | replaced by "-",
// followed by ".pilta".
std::string isletmeDosyaAdi(std::string_view ad);

}  // namespace pilta
