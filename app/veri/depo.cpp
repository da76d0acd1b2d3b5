/*
 * Stores businesses as JSON files, with gzip-packed backups and monthly schedule versions beside
 * them, and offers the same in memory as serialized text. Every file the disk store writes passes
 * through guvenliYaz, which fills a temporary file and renames it over the target. Ids and months
 * are checked before they become parts of a path. Listing functions set unreadable files aside and
 * go on; isletmeler records them in okunamayanlar_, which silinenler reads, so the businesses
 * should be listed first. Errors reach the user as short reasons, while paths and system codes go
 * to the log.
 */
#include "veri/depo.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

// Only the platform macros: the store itself stays plain C++.
#include <QtCore/qsystemdetection.h>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "json_okuma.h"
#include "veri/veri_hizmetleri.h"

namespace fs = std::filesystem;

namespace pilta {

namespace {

constexpr std::size_t enCokYedek = 30;
constexpr const char* yeniEki = ".yeni";
constexpr const char* gzEki = ".json.gz";

// A static inside a function is created on its first use, so the log also works when called while
// other static objects are still being set up. The lock and the hooks further down are held the
// same way.
std::mutex& gunlukKilidi() {
  static std::mutex k;
  return k;
}

bool bitiyor(std::string_view metin, std::string_view ek) {
  return metin.size() >= ek.size() && metin.substr(metin.size() - ek.size()) == ek;
}

bool rakam(char c) { return c >= '0' && c <= '9'; }

// Paths as UTF-8 whatever the system's narrow code page is (never path::string() on Windows).
std::string utf8(const std::u8string& s) { return std::string(s.begin(), s.end()); }
std::string yolYazisi(const fs::path& yol) { return utf8(yol.u8string()); }
std::string dosyaAdi(const fs::path& yol) { return utf8(yol.filename().u8string()); }

// One lock per target path, so that two safe writes of the same file never share the ".yeni"
// file. Entries whose lock nobody holds any more are dropped as the map grows.
std::shared_ptr<std::mutex> hedefKilidi(const fs::path& hedef) {
  static std::mutex haritaKilidi;
  static std::map<std::string, std::weak_ptr<std::mutex>> kilitler;
  std::error_code ec;
  // The absolute, normalized path makes "veri/a.json" and "veri/./a.json" one key. If the absolute
  // path cannot be had, the path is used as given.
  fs::path tam = fs::absolute(hedef, ec);
  if (ec) tam = hedef;
  std::string anahtar = yolYazisi(tam.lexically_normal());
  std::lock_guard lk(haritaKilidi);
  if (kilitler.size() > 256) {
    std::erase_if(kilitler, [](const auto& o) { return o.second.expired(); });
  }
  // The map holds only a weak reference, so a lock lives as long as some caller keeps the returned
  // pointer. An expired entry gets a new mutex here.
  auto& zayif = kilitler[anahtar];
  auto kilit = zayif.lock();
  if (!kilit) {
    kilit = std::make_shared<std::mutex>();
    zayif = kilit;
  }
  return kilit;
}

std::mutex& yaziciKilidi() {
  static std::mutex k;
  return k;
}
// Read and replaced only under yaziciKilidi. Because the function sits behind a shared pointer, a
// write that has taken its copy can still call it after another thread has replaced or removed it.
std::shared_ptr<const std::function<void(const fs::path&)>>& yaziciYeri() {
  static std::shared_ptr<const std::function<void(const fs::path&)>> y;
  return y;
}
using AdimIzleyici = std::function<void(YazmaAdimi)>;
std::shared_ptr<const AdimIzleyici>& adimIzleyiciYeri() {
  static std::shared_ptr<const AdimIzleyici> y;
  return y;
}
void adimBildir(const AdimIzleyici* izleyici, YazmaAdimi adim) {
  if (izleyici) (*izleyici)(adim);
}

// The message shown names only the file; sistemHatasiYazisi puts the full path and the code into
// the log and gives back the plain reason.
[[noreturn]] void dosyaHatasi(const std::string& ne, const fs::path& yol, std::error_code ec) {
  throw Hata(ne + ": " + dosyaAdi(yol) + ": " + sistemHatasiYazisi(ec, yolYazisi(yol)));
}

[[noreturn]] void yazmaHatasi(const fs::path& yol, std::error_code ec) {
  dosyaHatasi("Dosya yazılamadı", yol, ec);
}

#ifdef Q_OS_WIN
// Must be called straight after the failed call: a later system call, CloseHandle included, may
// replace the last error. That is why the callers keep the result before they close the handle.
std::error_code sonHata() {
  return std::error_code(static_cast<int>(::GetLastError()), std::system_category());
}

// The whole content, then FlushFileBuffers: the data is on the disk before the rename.
void tumunuYaz(const fs::path& yol, const fs::path& ad, std::string_view icerik,
               const AdimIzleyici* izleyici) {
  // Share mode 0 keeps others from opening the temporary file while it is written, and
  // CREATE_ALWAYS empties one left over from an interrupted write.
  HANDLE h = ::CreateFileW(yol.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) yazmaHatasi(ad, sonHata());
  auto yaz = [&](std::string_view kisim) {
    const char* p = kisim.data();
    std::size_t kalan = kisim.size();
    while (kalan > 0) {
      // WriteFile takes a 32-bit length, so the content goes in pieces of at most 1 GiB: 2.5 GiB
      // takes at least three calls.
      const DWORD parca = static_cast<DWORD>(std::min<std::size_t>(kalan, std::size_t{1} << 30));
      DWORD yazilan = 0;
      if (!::WriteFile(h, p, parca, &yazilan, nullptr)) {
        const std::error_code e = sonHata();
        ::CloseHandle(h);
        yazmaHatasi(ad, e);
      }
      p += yazilan;
      kalan -= yazilan;
    }
  };
  // The content is written in two halves only so that a watcher can be told of the moment between
  // them. Five bytes go as 2 and 3; a single byte goes wholly in the second half.
  yaz(icerik.substr(0, icerik.size() / 2));
  adimBildir(izleyici, YazmaAdimi::yarisiYazildi);
  yaz(icerik.substr(icerik.size() / 2));
  if (!::FlushFileBuffers(h)) {
    const std::error_code e = sonHata();
    ::CloseHandle(h);
    yazmaHatasi(ad, e);
  }
  if (!::CloseHandle(h)) yazmaHatasi(ad, sonHata());
}

// Replaces the target in one step; write-through returns only once the move is on the disk.
void yerineKoy(const fs::path& gecici, const fs::path& hedef) {
  if (!::MoveFileExW(gecici.c_str(), hedef.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    yazmaHatasi(hedef, sonHata());
  }
}

// Nothing is left to do here, because the write-through flag in yerineKoy already waits for the
// move.
void klasoruDiskeYaz(const fs::path&) {}
#else
// errno values belong to the generic category, so they compare directly with the std::errc
// conditions in sistemHatasiYazisi.
std::error_code errnoHatasi(int e) { return std::error_code(e, std::generic_category()); }

void tumunuYaz(const fs::path& yol, const fs::path& ad, std::string_view icerik,
               const AdimIzleyici* izleyici) {
  // O_TRUNC empties a temporary file left by an interrupted write, and O_CLOEXEC keeps the
  // descriptor from passing to programs started meanwhile.
  int fd = ::open(yol.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) yazmaHatasi(ad, errnoHatasi(errno));
  auto yaz = [&](std::string_view parca) {
    const char* p = parca.data();
    std::size_t kalan = parca.size();
    while (kalan > 0) {
      // write may take fewer bytes than asked, so the loop moves on by what was accepted. A call
      // interrupted by a signal before it wrote anything is simply repeated.
      ssize_t n = ::write(fd, p, kalan);
      if (n < 0) {
        if (errno == EINTR) continue;
        // Kept before close, which may set errno itself.
        int e = errno;
        ::close(fd);
        yazmaHatasi(ad, errnoHatasi(e));
      }
      p += n;
      kalan -= static_cast<std::size_t>(n);
    }
  };
  yaz(icerik.substr(0, icerik.size() / 2));
  adimBildir(izleyici, YazmaAdimi::yarisiYazildi);
  yaz(icerik.substr(icerik.size() / 2));
  // The data must be on the disk before the rename. Otherwise a power cut could leave the final
  // name pointing at content that was never written.
  if (::fsync(fd) != 0) {
    int e = errno;
    ::close(fd);
    yazmaHatasi(ad, errnoHatasi(e));
  }
  if (::close(fd) != 0) yazmaHatasi(ad, errnoHatasi(errno));
}

void yerineKoy(const fs::path& gecici, const fs::path& hedef) {
  std::error_code ec;
  // On POSIX systems the rename replaces the target in one step, so a reader finds either the
  // whole old file or the whole new one.
  fs::rename(gecici, hedef, ec);
  if (ec) yazmaHatasi(hedef, ec);
}

// The rename itself is only durable once the folder entry is on disk.
void klasoruDiskeYaz(const fs::path& klasor) {
  // An empty folder means the target was given as a bare file name, so the current folder is the
  // one to sync.
  int fd = ::open(klasor.empty() ? "." : klasor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // By now the new file is already in place, so a folder that cannot be opened does not turn the
  // write into a failure.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#endif

void klasorOlustur(const fs::path& klasor) {
  std::error_code ec;
  fs::create_directories(klasor, ec);
  if (ec) dosyaHatasi("Klasör oluşturulamadı", klasor, ec);
}

void dosyaSil(const fs::path& yol) {
  std::error_code ec;
  // remove sets no error when the file does not exist, so deleting something already gone
  // succeeds.
  fs::remove(yol, ec);
  if (ec) dosyaHatasi("Dosya silinemedi", yol, ec);
}

Json jsonCoz(std::string_view metin) {
  // nlohmann rejects ill-formed UTF-8 inside strings, and any stray byte outside them is a
  // syntax error, so this is a strict UTF-8 decode as well; nesting is limited before parsing.
  return jsonMetniCoz(metin);
}

// The strict way to read a record, used for backups: any problem is thrown. Files in the business
// folder go through okumaNedeni instead, which turns problems into a reason and collects notes.
Isletme isletmeOku(std::string_view metin) {
  Json j = jsonCoz(metin);
  if (!j.is_object()) throw Hata("JSON nesnesi değil");
  return Isletme::fromJson(j);
}

CizelgeSurumu surumOku(std::string_view metin) {
  Json j = jsonCoz(metin);
  if (!j.is_object()) throw Hata("JSON nesnesi değil");
  return CizelgeSurumu::fromJson(j);
}

void kimlikDenetle(const std::string& id) {
  if (!gecerliKimlik(id)) throw Hata("Geçersiz işletme kimliği: \"" + id + "\"");
}

void ayDenetle(const std::string& ay) {
  if (!gecerliAyAnahtari(ay)) throw Hata("Geçersiz ay: \"" + ay + "\"");
}

void surumKimligiDenetle(const std::string& id) {
  if (!gecerliSurumKimligi(id)) throw Hata("Geçersiz sürüm kimliği: \"" + id + "\"");
}

// Puts the larger id first by comparing text, which equals number order as long as the ids have
// the same number of digits before the dash.
void yeniOncekilerSirala(std::vector<CizelgeSurumu>& surumler) {
  std::stable_sort(surumler.begin(), surumler.end(),
                   [](const CizelgeSurumu& a, const CizelgeSurumu& b) { return a.id > b.id; });
}

std::string iki(unsigned v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02u", v % 100);
  return b;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Log, gzip, files

void gunlugeYaz(const std::string& satir) {
  // The lock stays held while the writer runs, so lines from different threads do not mix. A
  // writer must therefore not call gunlugeYaz itself: this mutex cannot be taken twice by one
  // thread.
  std::lock_guard lk(gunlukKilidi());
  if (veriHizmetleri().gunlukYazici) {
    veriHizmetleri().gunlukYazici(satir);
  } else {
    std::cerr << satir << '\n';
  }
}

std::string gzipSikistir(std::string_view veri) {
  z_stream z{};
  // 15 is zlib's largest window, and the added 16 asks for a gzip header and trailer instead of
  // zlib's own.
  if (deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Hata("Sıkıştırma başlatılamadı.");
  }
  std::string cikti;
  // deflateBound gives the largest size the result can have, so one deflate call with Z_FINISH is
  // enough and anything but Z_STREAM_END is a failure. The string is cut to the real length
  // afterwards.
  cikti.resize(deflateBound(&z, static_cast<uLong>(veri.size())) + 32);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(veri.data()));
  z.avail_in = static_cast<uInt>(veri.size());
  z.next_out = reinterpret_cast<Bytef*>(cikti.data());
  z.avail_out = static_cast<uInt>(cikti.size());
  int r = deflate(&z, Z_FINISH);
  std::size_t yazilan = z.total_out;
  deflateEnd(&z);
  if (r != Z_STREAM_END) throw Hata("Sıkıştırılamadı.");
  cikti.resize(yazilan);
  return cikti;
}

std::string gzipAc(std::string_view veri, std::size_t enCok) {
  z_stream z{};
  if (inflateInit2(&z, 15 + 16) != Z_OK) throw Hata("Açma başlatılamadı.");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(veri.data()));
  z.avail_in = static_cast<uInt>(veri.size());
  std::string cikti;
  char tampon[64 * 1024];
  int r = Z_OK;
  // Unpacks block by block and checks the limit before each block is added, so a small file that
  // expands enormously stops early instead of filling the memory.
  while (r != Z_STREAM_END) {
    z.next_out = reinterpret_cast<Bytef*>(tampon);
    z.avail_out = sizeof tampon;
    r = inflate(&z, Z_NO_FLUSH);
    if (r != Z_OK && r != Z_STREAM_END) {
      inflateEnd(&z);
      throw Hata("Bozuk gzip verisi.");
    }
    const std::size_t gelen = sizeof tampon - z.avail_out;
    // cikti never grows past enCok, so this subtraction cannot wrap round. With a limit of 100000
    // bytes, a first full block of 65536 leaves 34464, and a second full block throws.
    if (gelen > enCok - cikti.size()) {
      inflateEnd(&z);
      throw SinirHatasi("Açılınca " + mbYazisi(enCok) + " sınırından büyük.");
    }
    cikti.append(tampon, gelen);
    // All input is used, the buffer still has room and the end mark has not come: the data was cut
    // off. With a full buffer there may be more output waiting, so the loop goes round again.
    if (r == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
      inflateEnd(&z);
      throw Hata("Eksik gzip verisi.");
    }
  }
  inflateEnd(&z);
  return cikti;
}

void yazmaDenetimiAyarla(std::function<void(const fs::path&)> denetim) {
  std::lock_guard lk(yaziciKilidi());
  // An empty function is stored as a null pointer, which guvenliYaz takes to mean that no check is
  // set.
  yaziciYeri() =
      denetim ? std::make_shared<const std::function<void(const fs::path&)>>(std::move(denetim))
              : nullptr;
}

void yazmaAdimiIzleyicisiAyarla(std::function<void(YazmaAdimi)> izleyici) {
  std::lock_guard lk(yaziciKilidi());
  adimIzleyiciYeri() =
      izleyici ? std::make_shared<const AdimIzleyici>(std::move(izleyici)) : nullptr;
}

// Replaces a file so that a failure at any step before the rename leaves the old content
// untouched. The order is fixed: check, lock, folder, temporary file, rename, and last the sync of
// the folder entry.
void guvenliYaz(const fs::path& hedef, std::string_view icerik) {
  std::shared_ptr<const std::function<void(const fs::path&)>> denetim;
  std::shared_ptr<const AdimIzleyici> izleyici;
  {
    // Only the pointers are copied under the lock. The functions run after it is released, so a
    // slow check does not hold up writes to other files.
    std::lock_guard lk(yaziciKilidi());
    denetim = yaziciYeri();
    izleyici = adimIzleyiciYeri();
  }
  if (denetim) {
    try {
      (*denetim)(hedef);
    } catch (const fs::filesystem_error& e) {
      // A check's file system error comes out with the same wording as a real write failure; other
      // exceptions pass through unchanged.
      yazmaHatasi(hedef, e.code());
    }
  }
  // The pointer is declared before the guard, so at the end the mutex is unlocked first and only
  // then may be destroyed.
  auto kilit = hedefKilidi(hedef);
  std::lock_guard lk(*kilit);
  fs::path klasor = hedef.parent_path();
  if (!klasor.empty()) klasorOlustur(klasor);
  fs::path gecici = hedef;
  // Adds to the whole name, "a.json" becoming "a.json.yeni". The temporary file thus stands in the
  // target's own folder, where a rename does not have to copy between disks.
  gecici += yeniEki;
  // A failure names the business's own file: the temporary one means nothing to the user.
  tumunuYaz(gecici, hedef, icerik, izleyici.get());
  adimBildir(izleyici.get(), YazmaAdimi::geciciYazildi);
  yerineKoy(gecici, hedef);
  adimBildir(izleyici.get(), YazmaAdimi::yerineKondu);
  klasoruDiskeYaz(klasor);
}

std::string mbYazisi(std::size_t bayt) {
  // Adding half a megabyte before the shift rounds to the nearest one: 1.5 MB gives "2 MB". 400000
  // bytes would round to 0 and are raised to "1 MB".
  return std::to_string(std::max<std::size_t>(1, (bayt + (std::size_t{1} << 19)) >> 20)) + " MB";
}

std::string dosyaOku(const fs::path& yol, std::size_t enCok) {
  std::ifstream dosya(yol, std::ios::binary);
  if (!dosya) {
    // Kept at once, because the existence test below may change errno. If it was 0, the failure is
    // reported as a missing permission.
    const int e = errno;
    std::error_code ec;
    if (!fs::exists(yol, ec))
      dosyaHatasi("Dosya açılamadı", yol,
                  std::make_error_code(std::errc::no_such_file_or_directory));
    dosyaHatasi("Dosya açılamadı", yol, std::error_code(e ? e : EACCES, std::generic_category()));
  }
  auto sinirda = [&](std::uintmax_t boy) {
    if (boy > enCok)
      throw SinirHatasi("Dosya çok büyük: " + dosyaAdi(yol) + " (en çok " + mbYazisi(enCok) +
                        " okunur).");
  };
  std::error_code ec;
  const std::uintmax_t boy = fs::file_size(yol, ec);
  // Refuses a file that is too large before reading it. When the size cannot be had, the check
  // inside the loop is the one that counts.
  if (!ec) sinirda(boy);
  // Read in pieces up to the limit: the file may have grown since its size was taken.
  std::string icerik;
  if (!ec) icerik.reserve(static_cast<std::size_t>(boy));
  char tampon[64 * 1024];
  // The last read is usually short and sets the fail state although it brought bytes, hence the
  // test of gcount. 150000 bytes come as 65536, 65536 and 18928, and the next read, with 0, ends
  // the loop.
  while (dosya.read(tampon, sizeof tampon) || dosya.gcount() > 0) {
    const auto gelen = static_cast<std::size_t>(dosya.gcount());
    sinirda(icerik.size() + gelen);
    icerik.append(tampon, gelen);
  }
  if (dosya.bad()) dosyaHatasi("Dosya okunamadı", yol, std::make_error_code(std::errc::io_error));
  return icerik;
}

std::string sistemHatasiYazisi(std::error_code ec, const std::string& yol) {
  // The log gets the path, the system's own text, the category and the number, since the reason
  // returned below carries none of these except the number in its last fallback.
  gunlugeYaz("Sistem hatası: " + (yol.empty() ? std::string() : yol + ": ") + ec.message() + " (" +
             ec.category().name() + " " + std::to_string(ec.value()) + ")");
  using E = std::errc;
  // Compared as portable conditions, so Windows' own codes (disk full, sharing violation) land
  // on the same reasons as errno values.
  if (ec == E::no_space_on_device || ec == E::file_too_large) return "diskte yer kalmadı";
  if (ec == E::read_only_file_system) return "disk salt okunur";
  if (ec == E::permission_denied || ec == E::operation_not_permitted) return "izin yok";
  if (ec == E::device_or_resource_busy || ec == E::text_file_busy ||
      ec == E::resource_unavailable_try_again)
    return "dosya başka bir program tarafından kullanılıyor";
  if (ec == E::filename_too_long) return "dosya yolu çok uzun";
  if (ec == E::no_such_file_or_directory || ec == E::no_such_device) return "bulunamadı";
  if (ec == E::is_a_directory) return "aynı adda bir klasör var";
  if (ec == E::not_a_directory) return "yol bir klasör değil";
  if (ec == E::io_error) return "disk okunamadı ya da yazılamadı";
#ifdef Q_OS_WIN
  // Windows codes without a portable condition: ERROR_SHARING_VIOLATION, ERROR_LOCK_VIOLATION,
  // ERROR_DISK_FULL, ERROR_HANDLE_DISK_FULL, ERROR_WRITE_PROTECT.
  if (ec.category() == std::system_category()) {
    switch (ec.value()) {
      case 32:
      case 33:
        return "dosya başka bir program tarafından kullanılıyor";
      case 112:
      case 39:
        return "diskte yer kalmadı";
      case 19:
        return "disk salt okunur";
      default:
        break;
    }
  }
#endif
  return "sistem hatası (kod " + std::to_string(ec.value()) + ")";
}

std::string hataYazisi(const std::exception& e) {
  // A Hata is already worded for the user and passes as it is. File system errors are translated,
  // and whatever is left is logged and replaced by a general sentence, so a library's internal
  // text does not reach the screen.
  if (dynamic_cast<const Hata*>(&e)) return e.what();
  if (const auto* f = dynamic_cast<const fs::filesystem_error*>(&e)) {
    const fs::path& yol = f->path1();
    const std::string neden = sistemHatasiYazisi(f->code(), yolYazisi(yol));
    return yol.empty() ? "Dosya işlemi yapılamadı: " + neden
                       : "Dosya işlemi yapılamadı: " + dosyaAdi(yol) + ": " + neden;
  }
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "Bellek yetmedi.";
  gunlugeYaz(std::string("Beklenmeyen hata: ") + e.what());
  return "Beklenmeyen bir hata oluştu.";
}

bool gecerliKimlik(std::string_view id) {
  // The id becomes a file and folder name, so only ASCII letters, digits, '-' and '_' are let
  // through. Without dots and slashes an id such as "../x" cannot lead out of the data folder.
  if (id.empty() || id.size() > 64) return false;
  std::string kucuk;
  for (char c : id) {
    const bool harf = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!(rakam(c) || harf || c == '-' || c == '_')) return false;
    // The lower-case copy serves only the device name tests; the id itself keeps its letter case.
    kucuk += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  // Device names Windows will not open as ordinary files, in any letter case ("CON.json" too).
  static const char* ayrilmis[] = {"con", "prn", "aux", "nul"};
  for (const char* a : ayrilmis) {
    if (kucuk == a) return false;
  }
  // "COM1" and "lpt9" are refused, while "come" and "com10" pass: the name must have exactly four
  // characters, the last one a digit.
  if (kucuk.size() == 4 && (kucuk.starts_with("com") || kucuk.starts_with("lpt")) &&
      rakam(kucuk[3]))
    return false;
  return true;
}

bool gecerliAyAnahtari(std::string_view ay) {
  // The length and the dash come first, so the fixed positions read below exist. "2026-04" passes;
  // "2026-13" and "2026-4" do not.
  if (ay.size() != 7 || ay[4] != '-') return false;
  for (int i : {0, 1, 2, 3, 5, 6}) {
    if (!rakam(ay[static_cast<std::size_t>(i)])) return false;
  }
  int a = (ay[5] - '0') * 10 + (ay[6] - '0');
  return a >= 1 && a <= 12;
}

bool gecerliSurumKimligi(std::string_view id) {
  // The form is 5 to 12 digits, a dash and 6 digits. In "1234567890-123456" the dash is at 10 and
  // the length is 10 + 7 = 17. A second dash fails the digit test, as only the first position is
  // excused.
  auto tire = id.find('-');
  if (tire == std::string_view::npos || tire < 5 || tire > 12 || id.size() != tire + 7)
    return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    if (i != tire && !rakam(id[i])) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Yedek

std::string Yedek::anahtarYap(ZamanDamgasi zaman, std::string_view neden) {
  using namespace std::chrono;
  // 7 April 2026, 08:05:09 with the reason "elle" gives "20260407-080509_elle". Month, day and
  // time always take two digits, so for four-digit years the text order of keys is also their time
  // order, which the sorting by key relies on.
  auto saniye = floor<seconds>(zaman);
  auto gun = floor<days>(saniye);
  year_month_day ymd{gun};
  hh_mm_ss<seconds> hms{saniye - gun};
  std::string s = std::to_string(static_cast<int>(ymd.year()));
  s += iki(static_cast<unsigned>(ymd.month()));
  s += iki(static_cast<unsigned>(ymd.day()));
  s += '-';
  s += iki(static_cast<unsigned>(hms.hours().count()));
  s += iki(static_cast<unsigned>(hms.minutes().count()));
  s += iki(static_cast<unsigned>(hms.seconds().count()));
  s += '_';
  s += neden;
  return s;
}

std::optional<Yedek> Yedek::coz(std::string id, std::string_view anahtar) {
  // ^(\d{4})(\d{2})(\d{2})-(\d{2})(\d{2})(\d{2})_([a-z-]+)$
  if (anahtar.size() < 17 || anahtar[8] != '-' || anahtar[15] != '_') return std::nullopt;
  for (std::size_t i = 0; i < 15; ++i) {
    if (i != 8 && !rakam(anahtar[i])) return std::nullopt;
  }
  for (std::size_t i = 16; i < anahtar.size(); ++i) {
    char c = anahtar[i];
    if (!((c >= 'a' && c <= 'z') || c == '-')) return std::nullopt;
  }
  auto sayi = [&](std::size_t bas, std::size_t uzunluk) {
    int v = 0;
    for (std::size_t i = bas; i < bas + uzunluk; ++i) v = v * 10 + (anahtar[i] - '0');
    return v;
  };
  using namespace std::chrono;
  // Month and day are carried over rather than rejected, so an odd key still gives a time.
  year_month ym = year{sayi(0, 4)} / January + months{sayi(4, 2) - 1};
  // Counting on from the first of the month turns the date 20260231 into 1 February plus 30 days,
  // which is 3 March 2026.
  local_days gun = local_days{ym / 1} + days{sayi(6, 2) - 1};
  auto an = gun + hours{sayi(9, 2)} + minutes{sayi(11, 2)} + seconds{sayi(13, 2)};
  Yedek y;
  y.id = std::move(id);
  y.anahtar = std::string(anahtar);
  y.zaman = time_point_cast<microseconds>(an);
  y.neden = std::string(anahtar.substr(16));
  return y;
}

std::string Yedek::nedenYazisi(std::string_view neden) {
  static const std::pair<const char*, const char*> yazilar[] = {
      {"gunluk", "Günlük yedek"},
      {"elle", "Elle alınan yedek"},
      {"silmeden-once", "Silmeden önce"},
      {"donmeden-once", "Geri dönmeden önce"},
      {"yuklemeden-once", "Dosyadan yüklemeden önce"},
      {"guncellemeden-once", "Güncellemeden önce"},
  };
  for (const auto& [n, yazi] : yazilar) {
    if (neden == n) return yazi;
  }
  // A reason not in the table is shown as it stands, so such a backup still appears in the list.
  return std::string(neden);
}

// ---------------------------------------------------------------------------------------------
// DosyaDeposu

DosyaDeposu::DosyaDeposu(fs::path veriKlasoru) : klasor_(std::move(veriKlasoru)) {}

fs::path DosyaDeposu::isletmeYolu(const std::string& id) const {
  // Throws before any path is built, so kaydet and sil need no check of their own.
  kimlikDenetle(id);
  return klasor_ / "isletmeler" / (id + ".json");
}

void DosyaDeposu::kaydet(const Isletme& isletme) {
  fs::path yol = isletmeYolu(isletme.id);
  guvenliYaz(yol, isletme.jsonYazisi(true));
}

namespace {

// Why a business file cannot be used, in the user's words; the parser's own text goes to the log.
std::string okumaNedeni(const fs::path& yol, std::string_view metin, Isletme& sonuc,
                        std::vector<std::string>& notlar) {
  if (metin.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    gunlugeYaz("Okunamayan kayıt: " + yolYazisi(yol) + ": boş");
    return "dosya boş";
  }
  Json j;
  try {
    j = jsonMetniCoz(metin);
  } catch (const JsonOkumaHatasi& e) {
    gunlugeYaz("Okunamayan kayıt: " + yolYazisi(yol) + ": " + e.what());
    // Where reading stopped helps whoever opens the file to mend it.
    if (e.satir > 0)
      return "dosya bozuk ya da yarım kalmış (" + std::to_string(e.satir) + ". satır, " +
             std::to_string(e.sutun) + ". sütun)";
    return "dosya bozuk ya da yarım kalmış";
  }
  if (!j.is_object()) {
    gunlugeYaz("Okunamayan kayıt: " + yolYazisi(yol) + ": JSON nesnesi değil");
    return "bir işletme kaydı değil";
  }
  try {
    sonuc = Isletme::fromJson(j, &notlar);
  } catch (const std::bad_alloc&) {
    // Must come before the general handler: running out of memory is dealt with by isletmeler, not
    // reported as faulty data.
    throw;
  } catch (const Hata& e) {
    gunlugeYaz("Okunamayan kayıt: " + yolYazisi(yol) + ": " + e.what());
    return std::string("bilgileri eksik ya da hatalı: ") + e.what();
  } catch (const std::exception& e) {
    gunlugeYaz("Okunamayan kayıt: " + yolYazisi(yol) + ": " + e.what());
    return "bilgileri eksik ya da hatalı";
  }
  // A file somebody put here by hand may name any id; saving it back must not leave the folder.
  if (!gecerliKimlik(sonuc.id)) {
    gunlugeYaz("Okunamayan kayıt: " + yolYazisi(yol) + ": geçersiz kimlik \"" + sonuc.id + "\"");
    return "işletme kimliği geçersiz";
  }
  // An empty reason means success: sonuc then holds the business, and notlar whatever fromJson
  // remarked.
  return {};
}

std::string damga(ZamanDamgasi zaman) {
  std::string a = Yedek::anahtarYap(zaman, "x");
  return a.substr(0, a.find('_'));
}

}  // namespace

// Lists the businesses in steps: collect the file names, read each file, choose one file per id,
// move a losing "<id>.json" aside, note the losers and return the winners, latest change first.
// Each call starts the lists of unreadable files and of notes afresh.
std::vector<Isletme> DosyaDeposu::isletmeler() {
  fs::path klasor = klasor_ / "isletmeler";
  klasorOlustur(klasor);
  okunamayanlar_.clear();
  okumaNotlari_.clear();
  std::vector<fs::path> yollar;
  std::error_code ec;
  for (fs::directory_iterator it(klasor, ec), son; !ec && it != son; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    if (!bitiyor(dosyaAdi(it->path()), ".json")) continue;
    yollar.push_back(it->path());
  }
  if (ec) dosyaHatasi("Klasör okunamadı", klasor, ec);
  // Folder order is not fixed, so sorting makes the choice between equal files come out the same
  // on each run.
  std::sort(yollar.begin(), yollar.end());

  struct Okunan {
    fs::path yol;
    Isletme isletme;
  };
  std::vector<Okunan> okunanlar;
  for (const auto& yol : yollar) {
    const std::string ad = dosyaAdi(yol);
    // Cuts off the 5 characters of ".json". The rest is kept as an id only if it is a valid one;
    // silinenler compares that id so as not to offer the business as deleted.
    std::string kok = ad.substr(0, ad.size() - 5);
    OkunamayanDosya o{ad, gecerliKimlik(kok) ? kok : std::string(), {}, false};
    std::string metin;
    try {
      metin = dosyaOku(yol);
    } catch (const std::exception& e) {
      o.neden = hataYazisi(e);
      okunamayanlar_.push_back(std::move(o));
      continue;
    }
    Isletme i;
    std::vector<std::string> notlar;
    try {
      o.neden = okumaNedeni(yol, metin, i, notlar);
    } catch (const std::bad_alloc&) {
      // One file too large for the memory left is that file's fault, not the start's.
      metin = std::string();
      gunlugeYaz("Okunamayan kayıt: " + yolYazisi(yol) + ": bellek yetmedi");
      o.neden = "okumaya bellek yetmedi";
    }
    if (!o.neden.empty()) {
      okunamayanlar_.push_back(std::move(o));
      continue;
    }
    // The file name goes in front, because the notes of all files end up in one list.
    for (auto& n : notlar) okumaNotlari_.push_back(ad + ": " + n);
    okunanlar.push_back({yol, std::move(i)});
  }

  // Two files with one id (a copied file): the newest change is listed, the other named. Saving
  // writes "<id>.json", so when that file is the older one it is moved aside first, never
  // overwritten.
  std::map<std::string, std::size_t> secilen;  // id → index into okunanlar
  auto kanonik = [&](const Okunan& o) { return dosyaAdi(o.yol) == o.isletme.id + ".json"; };
  for (std::size_t k = 0; k < okunanlar.size(); ++k) {
    auto [it, yeni] = secilen.emplace(okunanlar[k].isletme.id, k);
    if (yeni) continue;
    const Okunan& eski = okunanlar[it->second];
    const Okunan& bu = okunanlar[k];
    // A copy changed at 10:00 wins over "<id>.json" changed at 09:00. At equal times the file with
    // the proper name wins, and otherwise the one that comes first in name order stays.
    if (bu.isletme.guncelleme > eski.isletme.guncelleme ||
        (bu.isletme.guncelleme == eski.isletme.guncelleme && kanonik(bu) && !kanonik(eski))) {
      it->second = k;
    }
  }
  // The older "<id>.json" of a business listed from another file goes aside; when it cannot be
  // moved, it is the one listed after all (nothing may write over a file it could not move).
  std::map<std::size_t, std::string> kenaraAlinan;  // index → new name
  for (std::size_t k = 0; k < okunanlar.size(); ++k) {
    const Okunan& o = okunanlar[k];
    // A reference into the map, so the change made after a failed move also holds for the two
    // loops below.
    std::size_t& kazanan = secilen.at(o.isletme.id);
    if (kazanan == k || !kanonik(o) || kanonik(okunanlar[kazanan])) continue;
    try {
      // The new name ends in the time stamp and not in ".json", so the next listing passes the
      // file over.
      kenaraAlinan[k] = kenaraAl(dosyaAdi(o.yol), "eski", simdi());
    } catch (const std::exception& e) {
      gunlugeYaz("Kenara alınamadı: " + yolYazisi(o.yol) + ": " + hataYazisi(e));
      kazanan = k;
    }
  }
  std::vector<Isletme> sonuc;
  for (std::size_t k = 0; k < okunanlar.size(); ++k) {
    const Okunan& o = okunanlar[k];
    // Read only after all the moves, since a failed one may have changed the winner.
    const std::size_t kazanan = secilen.at(o.isletme.id);
    if (kazanan == k) continue;
    OkunamayanDosya d{dosyaAdi(o.yol), {}, {}, true};
    d.neden = "aynı işletmenin ikinci dosyası; \"" + dosyaAdi(okunanlar[kazanan].yol) + "\" açıldı";
    if (auto it = kenaraAlinan.find(k); it != kenaraAlinan.end()) {
      d.neden += "; bu dosya \"" + it->second + "\" adıyla kenara alındı";
      d.dosya = it->second;
    }
    gunlugeYaz("Aynı kimlikte ikinci dosya: " + yolYazisi(o.yol));
    okunamayanlar_.push_back(std::move(d));
  }
  // Winners are moved out last, because the loop above still needs the ids and paths of all the
  // files that were read.
  for (std::size_t k = 0; k < okunanlar.size(); ++k) {
    if (secilen.at(okunanlar[k].isletme.id) == k) sonuc.push_back(std::move(okunanlar[k].isletme));
  }
  std::stable_sort(sonuc.begin(), sonuc.end(),
                   [](const Isletme& a, const Isletme& b) { return a.guncelleme > b.guncelleme; });
  return sonuc;
}

std::string DosyaDeposu::kenaraAl(const std::string& dosya, std::string_view ek,
                                  ZamanDamgasi zaman) {
  // Only a plain file name of the business folder.
  if (dosya.empty() || dosya.find_first_of("/\\:") != std::string::npos || dosya == "." ||
      dosya == "..") {
    throw Hata("Geçersiz dosya adı: \"" + dosya + "\"");
  }
  const fs::path klasor = klasor_ / "isletmeler";
  const fs::path kaynak = klasor / fs::path(std::u8string(dosya.begin(), dosya.end()));
  // Tries "x.json.eski-20260407-080509" first, then the same name with "-1", "-2" and so on until
  // one is free.
  for (int deneme = 0;; ++deneme) {
    std::string yeniAd = dosya + "." + std::string(ek) + "-" + damga(zaman);
    if (deneme > 0) yeniAd += "-" + std::to_string(deneme);
    const fs::path hedef = klasor / fs::path(std::u8string(yeniAd.begin(), yeniAd.end()));
    std::error_code ec;
    // Checked before the rename, because on POSIX systems renaming onto an existing file would
    // silently replace it.
    if (fs::exists(hedef, ec)) continue;
    fs::rename(kaynak, hedef, ec);
    if (ec) dosyaHatasi("Dosya kenara alınamadı", kaynak, ec);
    klasoruDiskeYaz(klasor);
    return yeniAd;
  }
}

void DosyaDeposu::sil(const std::string& id) { dosyaSil(isletmeYolu(id)); }

std::vector<Yedek> DosyaDeposu::yedekler(const std::string& id) {
  std::vector<Yedek> sonuc;
  // An id that could not be a folder name has no backups, so the answer is an empty list and not
  // an error.
  if (!gecerliKimlik(id)) return sonuc;
  fs::path klasor = klasor_ / "yedekler" / id;
  std::error_code ec;
  if (!fs::is_directory(klasor, ec)) {
    // Missing is "no backups yet"; a folder that is there but cannot be looked at is a fault.
    if (ec && ec != std::errc::no_such_file_or_directory)
      dosyaHatasi("Yedek klasörü okunamadı", klasor, ec);
    return sonuc;
  }
  for (fs::directory_iterator it(klasor, ec), son; !ec && it != son; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    std::string ad = dosyaAdi(it->path());
    if (!bitiyor(ad, gzEki)) continue;
    // "20260407-080509_elle.json.gz" is parsed without its ending. Files whose names do not form a
    // key are passed over, so strange files in the folder do no harm to the listing.
    if (auto y = Yedek::coz(id, std::string_view(ad).substr(0, ad.size() - std::strlen(gzEki)))) {
      sonuc.push_back(std::move(*y));
    }
  }
  if (ec) dosyaHatasi("Yedek klasörü okunamadı", klasor, ec);
  // Newest first, by the key's text. yedekAl counts from the front of this order and silinenler
  // takes its first entry.
  std::sort(sonuc.begin(), sonuc.end(),
            [](const Yedek& a, const Yedek& b) { return a.anahtar > b.anahtar; });
  return sonuc;
}

Yedek DosyaDeposu::yedekAl(const Isletme& isletme, std::string_view neden, ZamanDamgasi zaman) {
  kimlikDenetle(isletme.id);
  fs::path klasor = klasor_ / "yedekler" / isletme.id;
  klasorOlustur(klasor);
  std::set<std::string> saniyeler;
  for (const auto& y : yedekler(isletme.id))
    saniyeler.insert(y.anahtar.substr(0, y.anahtar.find('_')));
  std::string anahtar = Yedek::anahtarYap(zaman, neden);
  // Each backup gets a second of its own, whatever its reason: if 08:05:09 is taken, 08:05:10 is
  // tried. The returned Yedek carries the shifted time, not the one passed in.
  while (saniyeler.contains(anahtar.substr(0, anahtar.find('_')))) {
    zaman += std::chrono::seconds{1};
    anahtar = Yedek::anahtarYap(zaman, neden);
  }
  // Parsing the key again checks the reason too: "Elle", with a capital letter, is refused here,
  // before anything is written.
  auto yedek = Yedek::coz(isletme.id, anahtar);
  if (!yedek) throw Hata("Geçersiz yedek nedeni: \"" + std::string(neden) + "\"");
  guvenliYaz(klasor / (anahtar + gzEki), gzipSikistir(isletme.jsonYazisi(true)));
  auto hepsi = yedekler(isletme.id);
  // The list is read again after the write, so the new backup is counted. With 31 files, only the
  // one at index 30 goes. A failed removal is just logged, because the backup itself has been
  // written.
  for (std::size_t i = enCokYedek; i < hepsi.size(); ++i) {
    std::error_code ec;
    fs::remove(klasor / (hepsi[i].anahtar + gzEki), ec);
    if (ec) gunlugeYaz("Eski yedek silinemedi: " + hepsi[i].anahtar + ": " + ec.message());
  }
  return *yedek;
}

Isletme DosyaDeposu::yedegiOku(const Yedek& yedek) {
  kimlikDenetle(yedek.id);
  // The key is used as a file name, so it must have the exact form that yedekAl writes.
  if (!Yedek::coz(yedek.id, yedek.anahtar)) throw Hata("Geçersiz yedek: \"" + yedek.anahtar + "\"");
  fs::path yol = klasor_ / "yedekler" / yedek.id / (yedek.anahtar + gzEki);
  return isletmeOku(gzipAc(dosyaOku(yol)));
}

// A business counts as deleted when it has backups but no "<id>.json". Its name comes from the
// newest backup; if that cannot be read, only this business is left out and the log says why.
std::vector<std::pair<std::string, Yedek>> DosyaDeposu::silinenler() {
  std::vector<std::pair<std::string, Yedek>> sonuc;
  fs::path kok = klasor_ / "yedekler";
  std::error_code ec;
  if (!fs::is_directory(kok, ec)) return sonuc;
  for (const auto& giris : fs::directory_iterator(kok, ec)) {
    std::error_code ec2;
    if (!giris.is_directory(ec2)) continue;
    std::string id = dosyaAdi(giris.path());
    if (!gecerliKimlik(id)) continue;
    if (fs::exists(klasor_ / "isletmeler" / (id + ".json"), ec2)) continue;
    // A business whose file is unreadable is offered in its own list, not as deleted.
    if (std::any_of(okunamayanlar_.begin(), okunamayanlar_.end(),
                    [&](const OkunamayanDosya& o) { return o.id == id; }))
      continue;
    try {
      auto liste = yedekler(id);
      if (liste.empty()) continue;
      Isletme i = yedegiOku(liste.front());
      sonuc.emplace_back(i.ad, liste.front());
    } catch (const std::exception& e) {
      gunlugeYaz("Okunamayan yedek: " + yolYazisi(giris.path()) + ": " + e.what());
    }
  }
  std::sort(sonuc.begin(), sonuc.end(),
            [](const auto& a, const auto& b) { return a.second.anahtar > b.second.anahtar; });
  return sonuc;
}

std::vector<CizelgeSurumu> DosyaDeposu::surumler(const std::string& isletmeId,
                                                 const std::string& ay) {
  std::vector<CizelgeSurumu> sonuc;
  if (!gecerliKimlik(isletmeId) || !gecerliAyAnahtari(ay)) return sonuc;
  std::vector<std::string> okunamayan;
  // Stores the list of unreadable files when the function is left, by whichever return. A folder
  // that is missing therefore also replaces an older list with an empty one. The referenced vector
  // is declared earlier, so it still exists when the destructor runs.
  struct Kayit {
    DosyaDeposu* d;
    std::string anahtar;
    std::vector<std::string>& liste;
    ~Kayit() {
      std::lock_guard lk(d->okunamayanSurumKilidi_);
      d->okunamayanSurumler_[anahtar] = std::move(liste);
    }
  } kayit{this, isletmeId + "|" + ay, okunamayan};
  fs::path klasor = klasor_ / "surumler" / isletmeId / ay;
  std::error_code ec;
  if (!fs::is_directory(klasor, ec)) return sonuc;
  for (const auto& giris : fs::directory_iterator(klasor, ec)) {
    std::error_code ec2;
    if (!giris.is_regular_file(ec2)) continue;
    if (!bitiyor(dosyaAdi(giris.path()), gzEki)) continue;
    try {
      CizelgeSurumu s = surumOku(gzipAc(dosyaOku(giris.path())));
      // Deleting and renaming go by the id, which must name a file of this folder.
      surumKimligiDenetle(s.id);
      // Restoring writes the inner month: a version from another month's folder would land there.
      if (s.cizelge.ay != ay) {
        gunlugeYaz("Başka ayın sürümü atlandı: " + yolYazisi(giris.path()) + ": içindeki ay " +
                   s.cizelge.ay);
        continue;
      }
      sonuc.push_back(std::move(s));
    } catch (const std::bad_alloc&) {
      gunlugeYaz("Okunamayan sürüm: " + yolYazisi(giris.path()) + ": bellek yetmedi");
      okunamayan.push_back(dosyaAdi(giris.path()) + ": okumaya bellek yetmedi");
    } catch (const std::exception& e) {
      gunlugeYaz("Okunamayan sürüm: " + yolYazisi(giris.path()) + ": " + e.what());
      okunamayan.push_back(dosyaAdi(giris.path()) + ": " + hataYazisi(e));
    }
  }
  yeniOncekilerSirala(sonuc);
  return sonuc;
}

std::vector<std::string> DosyaDeposu::okunamayanSurumler(const std::string& isletmeId,
                                                         const std::string& ay) {
  // Answers from the last surumler call for this business and month; nothing is read from the disk
  // here, and a pair not asked for yet gives an empty list.
  std::lock_guard lk(okunamayanSurumKilidi_);
  auto it = okunamayanSurumler_.find(isletmeId + "|" + ay);
  return it == okunamayanSurumler_.end() ? std::vector<std::string>{} : it->second;
}

std::vector<CizelgeSurumu> DosyaDeposu::surumKaydet(const std::string& isletmeId,
                                                    const CizelgeSurumu& surum,
                                                    const std::set<std::string>& koru) {
  kimlikDenetle(isletmeId);
  ayDenetle(surum.cizelge.ay);
  surumKimligiDenetle(surum.id);
  fs::path klasor = klasor_ / "surumler" / isletmeId / surum.cizelge.ay;
  klasorOlustur(klasor);
  guvenliYaz(klasor / (surum.id + gzEki), gzipSikistir(surum.toJson().dump()));
  // The folder is read again after the write, so the new version takes part in the choice of what
  // to drop. Its id and the protected ids are handed over with it, and the dropped versions are
  // returned to the caller.
  auto dusenler = dusecekSurumler(surumler(isletmeId, surum.cizelge.ay), surum.id, koru);
  for (const auto& d : dusenler) dosyaSil(klasor / (d.id + gzEki));
  return dusenler;
}

void DosyaDeposu::surumSil(const std::string& isletmeId, const std::string& ay,
                           const std::string& surumId) {
  kimlikDenetle(isletmeId);
  ayDenetle(ay);
  surumKimligiDenetle(surumId);
  dosyaSil(klasor_ / "surumler" / isletmeId / ay / (surumId + gzEki));
}

// ---------------------------------------------------------------------------------------------
// BellekDeposu

void BellekDeposu::kaydet(const Isletme& isletme) {
  // Keeping the text and not the object means that later changes to the object do not reach the
  // store. It is built before the lock is taken, so other threads wait only for the assignment.
  std::string metin = isletme.jsonYazisi(true);
  std::lock_guard lk(kilit_);
  isletmeler_[isletme.id] = std::move(metin);
}

std::optional<std::string> BellekDeposu::metin(const std::string& id) const {
  std::lock_guard lk(kilit_);
  auto it = isletmeler_.find(id);
  if (it == isletmeler_.end()) return std::nullopt;
  return it->second;
}

std::vector<CizelgeSurumu> BellekDeposu::surumler(const std::string& isletmeId,
                                                  const std::string& ay) {
  // The texts are copied under the lock and parsed after it is released, so slow parsing does not
  // block other users of the store.
  std::vector<std::pair<std::string, std::string>> metinler;
  {
    std::lock_guard lk(kilit_);
    auto it = surumler_.find(isletmeId + "|" + ay);
    if (it != surumler_.end()) metinler.assign(it->second.begin(), it->second.end());
  }
  std::vector<CizelgeSurumu> sonuc;
  for (const auto& [id, metin] : metinler) {
    try {
      sonuc.push_back(surumOku(metin));
    } catch (const std::exception& e) {
      gunlugeYaz("Okunamayan sürüm: " + isletmeId + "|" + ay + "|" + id + ": " + e.what());
    }
  }
  yeniOncekilerSirala(sonuc);
  return sonuc;
}

std::vector<CizelgeSurumu> BellekDeposu::surumKaydet(const std::string& isletmeId,
                                                     const CizelgeSurumu& surum,
                                                     const std::set<std::string>& koru) {
  std::string anahtar = isletmeId + "|" + surum.cizelge.ay;
  {
    std::lock_guard lk(kilit_);
    surumler_[anahtar][surum.id] = surum.toJson().dump();
  }
  // surumler takes kilit_ itself, so the block above has let it go before this call; the erasing
  // below takes it anew.
  auto dusenler = dusecekSurumler(surumler(isletmeId, surum.cizelge.ay), surum.id, koru);
  std::lock_guard lk(kilit_);
  auto& ay = surumler_[anahtar];
  for (const auto& d : dusenler) ay.erase(d.id);
  return dusenler;
}

void BellekDeposu::surumSil(const std::string& isletmeId, const std::string& ay,
                            const std::string& surumId) {
  std::lock_guard lk(kilit_);
  // find, not operator[], so that deleting from an unknown month does not create an empty entry
  // for it.
  auto it = surumler_.find(isletmeId + "|" + ay);
  if (it != surumler_.end()) it->second.erase(surumId);
}

// ---------------------------------------------------------------------------------------------
// The exported file

std::string isletmeDosyasi(const Isletme& isletme) {
  // The record is wrapped in an outer object whose "pilta" field is what isletmeDosyasiOku
  // recognizes it by.
  Json j = Json::object();
  j["pilta"] = "isletme";
  j["surum"] = 1;
  j["isletme"] = isletme.toJson(true);
  return j.dump(1);
}

Isletme isletmeDosyasiOku(std::string_view bytes, std::vector<std::string>* notlar) {
  static const char* degil = "Bu dosya bir Pilta dosyası değil.";
  // A text that is not JSON says why: empty, UTF-16, a damaged or cut Pilta file (with the line
  // and column), or not a Pilta file at all.
  Json j = jsonMetniCoz(bytes);
  // Both forms are accepted: the wrapped record, which is unpacked here, and a bare one, which
  // goes straight to the test of "id" and "vardiyalar" below. A wrapper without content is refused
  // at once.
  if (j.is_object()) {
    auto p = j.find("pilta");
    if (p != j.end() && p->is_string() && p->get<std::string>() == "isletme") {
      auto ic = j.find("isletme");
      if (ic == j.end()) throw Hata(degil);
      // Taken out into a value of its own first, because ic points into j, which the next line
      // replaces.
      Json icerik = std::move(*ic);
      j = std::move(icerik);
    }
  }
  if (j.is_object()) {
    auto id = j.find("id");
    auto vardiyalar = j.find("vardiyalar");
    // A text id and a list of shifts are the least that marks a business record. Other JSON ends
    // at the last line with the message that this is not such a file.
    if (id != j.end() && id->is_string() && vardiyalar != j.end() && vardiyalar->is_array()) {
      try {
        return Isletme::fromJson(j, notlar);
      } catch (const SinirHatasi&) {
        throw;  // a file beyond the limits says which one
      } catch (const std::exception&) {
        throw Hata("Dosya bozuk; okunamadı.");
      }
    }
  }
  throw Hata(degil);
}

std::string isletmeDosyaAdi(std::string_view ad) {
  std::string s(ad);
  for (char& c : s) {
    // "Depo 3/4" becomes "Depo 3-4.pilta". strchr also finds the terminating zero of its list, so
    // a zero character needs the extra test to stay as it is.
    if (std::strchr("\\/:*?\"<>|", c) != nullptr && c != '\0') c = '-';
  }
  return s + ".pilta";
}

}  // namespace pilta
