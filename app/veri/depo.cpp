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

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace pilta {

namespace {

constexpr std::size_t enCokYedek = 30;
constexpr const char* yeniEki = ".yeni";
constexpr const char* gzEki = ".json.gz";

std::mutex& gunlukKilidi() {
  static std::mutex k;
  return k;
}

bool bitiyor(std::string_view metin, std::string_view ek) {
  return metin.size() >= ek.size() && metin.substr(metin.size() - ek.size()) == ek;
}

bool rakam(char c) { return c >= '0' && c <= '9'; }

std::string yolYazisi(const fs::path& yol) { return yol.string(); }

// One lock per target path, so that two safe writes of the same file never share the ".yeni"
// file. Entries whose lock nobody holds any more are dropped as the map grows.
std::shared_ptr<std::mutex> hedefKilidi(const fs::path& hedef) {
  static std::mutex haritaKilidi;
  static std::map<std::string, std::weak_ptr<std::mutex>> kilitler;
  std::error_code ec;
  fs::path tam = fs::absolute(hedef, ec);
  if (ec) tam = hedef;
  std::string anahtar = tam.lexically_normal().string();
  std::lock_guard lk(haritaKilidi);
  if (kilitler.size() > 256) {
    std::erase_if(kilitler, [](const auto& o) { return o.second.expired(); });
  }
  auto& zayif = kilitler[anahtar];
  auto kilit = zayif.lock();
  if (!kilit) {
    kilit = std::make_shared<std::mutex>();
    zayif = kilit;
  }
  return kilit;
}

// The common reasons in Turkish; the system's own text for the rare ones.
std::string sistemHatasi(int hata) {
  switch (hata) {
    case EACCES:
    case EPERM:
      return "izin yok";
    case ENOSPC:
      return "diskte yer kalmadı";
    case EROFS:
      return "disk salt okunur";
    case ENOENT:
      return "klasör bulunamadı";
    case EISDIR:
      return "aynı adda bir klasör var";
    case ENOTDIR:
      return "yol bir klasör değil";
    case ENAMETOOLONG:
      return "dosya adı çok uzun";
    default:
      return std::strerror(hata);
  }
}

[[noreturn]] void yazmaHatasi(const fs::path& yol, int hata) {
  throw Hata("Dosya yazılamadı: " + yolYazisi(yol) + ": " + sistemHatasi(hata));
}

#ifndef _WIN32
void tumunuYaz(const fs::path& yol, std::string_view icerik) {
  int fd = ::open(yol.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) yazmaHatasi(yol, errno);
  const char* p = icerik.data();
  std::size_t kalan = icerik.size();
  while (kalan > 0) {
    ssize_t n = ::write(fd, p, kalan);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      yazmaHatasi(yol, e);
    }
    p += n;
    kalan -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    int e = errno;
    ::close(fd);
    yazmaHatasi(yol, e);
  }
  if (::close(fd) != 0) yazmaHatasi(yol, errno);
}

// The rename itself is only durable once the folder entry is on disk.
void klasoruDiskeYaz(const fs::path& klasor) {
  int fd = ::open(klasor.empty() ? "." : klasor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#else
void tumunuYaz(const fs::path& yol, std::string_view icerik) {
  std::ofstream dosya(yol, std::ios::binary | std::ios::trunc);
  if (!dosya) yazmaHatasi(yol, errno);
  dosya.write(icerik.data(), static_cast<std::streamsize>(icerik.size()));
  dosya.flush();
  if (!dosya) yazmaHatasi(yol, errno);
}
void klasoruDiskeYaz(const fs::path&) {}
#endif

Json jsonCoz(std::string_view metin) {
  // nlohmann rejects ill-formed UTF-8 inside strings, and any stray byte outside them is a
  // syntax error, so this is a strict UTF-8 decode as well.
  return Json::parse(metin.begin(), metin.end());
}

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
  std::lock_guard lk(gunlukKilidi());
  if (gunlukYazici) {
    gunlukYazici(satir);
  } else {
    std::cerr << satir << '\n';
  }
}

std::string gzipSikistir(std::string_view veri) {
  z_stream z{};
  if (deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Hata("Sıkıştırma başlatılamadı.");
  }
  std::string cikti;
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

std::string gzipAc(std::string_view veri) {
  z_stream z{};
  if (inflateInit2(&z, 15 + 16) != Z_OK) throw Hata("Açma başlatılamadı.");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(veri.data()));
  z.avail_in = static_cast<uInt>(veri.size());
  std::string cikti;
  char tampon[64 * 1024];
  int r = Z_OK;
  while (r != Z_STREAM_END) {
    z.next_out = reinterpret_cast<Bytef*>(tampon);
    z.avail_out = sizeof tampon;
    r = inflate(&z, Z_NO_FLUSH);
    if (r != Z_OK && r != Z_STREAM_END) {
      inflateEnd(&z);
      throw Hata("Bozuk gzip verisi.");
    }
    cikti.append(tampon, sizeof tampon - z.avail_out);
    if (r == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
      inflateEnd(&z);
      throw Hata("Eksik gzip verisi.");
    }
  }
  inflateEnd(&z);
  return cikti;
}

void guvenliYaz(const fs::path& hedef, std::string_view icerik) {
  auto kilit = hedefKilidi(hedef);
  std::lock_guard lk(*kilit);
  fs::path klasor = hedef.parent_path();
  if (!klasor.empty()) {
    std::error_code kec;
    fs::create_directories(klasor, kec);
    if (kec) throw Hata("Klasör oluşturulamadı: " + yolYazisi(klasor) + ": " + sistemHatasi(kec.value()));
  }
  fs::path gecici = hedef;
  gecici += yeniEki;
  tumunuYaz(gecici, icerik);
  std::error_code ec;
  fs::rename(gecici, hedef, ec);
  if (ec) throw Hata("Dosya yazılamadı: " + yolYazisi(hedef) + ": " + sistemHatasi(ec.value()));
  klasoruDiskeYaz(klasor);
}

std::string dosyaOku(const fs::path& yol) {
  std::ifstream dosya(yol, std::ios::binary);
  if (!dosya) throw Hata("Dosya açılamadı: " + yolYazisi(yol));
  std::string icerik{std::istreambuf_iterator<char>(dosya), std::istreambuf_iterator<char>()};
  if (dosya.bad()) throw Hata("Dosya okunamadı: " + yolYazisi(yol));
  return icerik;
}

bool gecerliKimlik(std::string_view id) {
  if (id.empty() || id.size() > 64) return false;
  for (char c : id) {
    if (!(rakam(c) || (c >= 'a' && c <= 'z') || c == '-')) return false;
  }
  if (id.front() == '-') return false;
  // Device names Windows will not open as ordinary files.
  static const char* ayrilmis[] = {"con", "prn", "aux", "nul"};
  for (const char* a : ayrilmis) {
    if (id == a) return false;
  }
  if (id.size() == 4 && (id.starts_with("com") || id.starts_with("lpt")) && rakam(id[3]))
    return false;
  return true;
}

bool gecerliAyAnahtari(std::string_view ay) {
  if (ay.size() != 7 || ay[4] != '-') return false;
  for (int i : {0, 1, 2, 3, 5, 6}) {
    if (!rakam(ay[static_cast<std::size_t>(i)])) return false;
  }
  int a = (ay[5] - '0') * 10 + (ay[6] - '0');
  return a >= 1 && a <= 12;
}

bool gecerliSurumKimligi(std::string_view id) {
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
  return std::string(neden);
}

// ---------------------------------------------------------------------------------------------
// DosyaDeposu

DosyaDeposu::DosyaDeposu(fs::path veriKlasoru) : klasor_(std::move(veriKlasoru)) {}

fs::path DosyaDeposu::isletmeYolu(const std::string& id) const {
  kimlikDenetle(id);
  return klasor_ / "isletmeler" / (id + ".json");
}

void DosyaDeposu::kaydet(const Isletme& isletme) {
  fs::path yol = isletmeYolu(isletme.id);
  guvenliYaz(yol, isletme.jsonYazisi(true));
}

std::vector<Isletme> DosyaDeposu::isletmeler() {
  fs::path klasor = klasor_ / "isletmeler";
  fs::create_directories(klasor);
  std::vector<Isletme> sonuc;
  std::vector<fs::path> yollar;
  for (const auto& giris : fs::directory_iterator(klasor)) {
    std::error_code ec;
    if (!giris.is_regular_file(ec)) continue;
    if (!bitiyor(giris.path().filename().string(), ".json")) continue;
    yollar.push_back(giris.path());
  }
  std::sort(yollar.begin(), yollar.end());
  for (const auto& yol : yollar) {
    try {
      Isletme i = isletmeOku(dosyaOku(yol));
      // A file somebody put here by hand may name any id; saving it back must not leave the folder.
      if (!gecerliKimlik(i.id)) throw Hata("Geçersiz işletme kimliği: \"" + i.id + "\"");
      sonuc.push_back(std::move(i));
    } catch (const std::exception& e) {
      gunlugeYaz("Okunamayan kayıt: " + yolYazisi(yol) + ": " + e.what());
    }
  }
  std::stable_sort(sonuc.begin(), sonuc.end(),
                   [](const Isletme& a, const Isletme& b) { return a.guncelleme > b.guncelleme; });
  return sonuc;
}

void DosyaDeposu::sil(const std::string& id) {
  fs::path yol = isletmeYolu(id);
  fs::remove(yol);
}

std::vector<Yedek> DosyaDeposu::yedekler(const std::string& id) {
  std::vector<Yedek> sonuc;
  if (!gecerliKimlik(id)) return sonuc;
  fs::path klasor = klasor_ / "yedekler" / id;
  std::error_code ec;
  if (!fs::is_directory(klasor, ec)) return sonuc;
  for (const auto& giris : fs::directory_iterator(klasor)) {
    std::error_code ec2;
    if (!giris.is_regular_file(ec2)) continue;
    std::string ad = giris.path().filename().string();
    if (!bitiyor(ad, gzEki)) continue;
    if (auto y = Yedek::coz(id, std::string_view(ad).substr(0, ad.size() - std::strlen(gzEki)))) {
      sonuc.push_back(std::move(*y));
    }
  }
  std::sort(sonuc.begin(), sonuc.end(),
            [](const Yedek& a, const Yedek& b) { return a.anahtar > b.anahtar; });
  return sonuc;
}

Yedek DosyaDeposu::yedekAl(const Isletme& isletme, std::string_view neden, ZamanDamgasi zaman) {
  kimlikDenetle(isletme.id);
  fs::path klasor = klasor_ / "yedekler" / isletme.id;
  fs::create_directories(klasor);
  std::set<std::string> saniyeler;
  for (const auto& y : yedekler(isletme.id))
    saniyeler.insert(y.anahtar.substr(0, y.anahtar.find('_')));
  std::string anahtar = Yedek::anahtarYap(zaman, neden);
  while (saniyeler.contains(anahtar.substr(0, anahtar.find('_')))) {
    zaman += std::chrono::seconds{1};
    anahtar = Yedek::anahtarYap(zaman, neden);
  }
  auto yedek = Yedek::coz(isletme.id, anahtar);
  if (!yedek) throw Hata("Geçersiz yedek nedeni: \"" + std::string(neden) + "\"");
  guvenliYaz(klasor / (anahtar + gzEki), gzipSikistir(isletme.jsonYazisi(true)));
  auto hepsi = yedekler(isletme.id);
  for (std::size_t i = enCokYedek; i < hepsi.size(); ++i) {
    fs::remove(klasor / (hepsi[i].anahtar + gzEki));
  }
  return *yedek;
}

Isletme DosyaDeposu::yedegiOku(const Yedek& yedek) {
  kimlikDenetle(yedek.id);
  if (!Yedek::coz(yedek.id, yedek.anahtar)) throw Hata("Geçersiz yedek: \"" + yedek.anahtar + "\"");
  fs::path yol = klasor_ / "yedekler" / yedek.id / (yedek.anahtar + gzEki);
  return isletmeOku(gzipAc(dosyaOku(yol)));
}

std::vector<std::pair<std::string, Yedek>> DosyaDeposu::silinenler() {
  std::vector<std::pair<std::string, Yedek>> sonuc;
  fs::path kok = klasor_ / "yedekler";
  std::error_code ec;
  if (!fs::is_directory(kok, ec)) return sonuc;
  for (const auto& giris : fs::directory_iterator(kok)) {
    std::error_code ec2;
    if (!giris.is_directory(ec2)) continue;
    std::string id = giris.path().filename().string();
    if (!gecerliKimlik(id)) continue;
    if (fs::exists(klasor_ / "isletmeler" / (id + ".json"), ec2)) continue;
    auto liste = yedekler(id);
    if (liste.empty()) continue;
    try {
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
  fs::path klasor = klasor_ / "surumler" / isletmeId / ay;
  std::error_code ec;
  if (!fs::is_directory(klasor, ec)) return sonuc;
  for (const auto& giris : fs::directory_iterator(klasor)) {
    std::error_code ec2;
    if (!giris.is_regular_file(ec2)) continue;
    if (!bitiyor(giris.path().filename().string(), gzEki)) continue;
    try {
      CizelgeSurumu s = surumOku(gzipAc(dosyaOku(giris.path())));
      // Deleting and renaming go by the id, which must name a file of this folder.
      surumKimligiDenetle(s.id);
      sonuc.push_back(std::move(s));
    } catch (const std::exception& e) {
      gunlugeYaz("Okunamayan sürüm: " + yolYazisi(giris.path()) + ": " + e.what());
    }
  }
  yeniOncekilerSirala(sonuc);
  return sonuc;
}

std::vector<CizelgeSurumu> DosyaDeposu::surumKaydet(const std::string& isletmeId,
                                                    const CizelgeSurumu& surum,
                                                    const std::set<std::string>& koru) {
  kimlikDenetle(isletmeId);
  ayDenetle(surum.cizelge.ay);
  surumKimligiDenetle(surum.id);
  fs::path klasor = klasor_ / "surumler" / isletmeId / surum.cizelge.ay;
  fs::create_directories(klasor);
  guvenliYaz(klasor / (surum.id + gzEki), gzipSikistir(surum.toJson().dump()));
  auto dusenler = dusecekSurumler(surumler(isletmeId, surum.cizelge.ay), surum.id, koru);
  for (const auto& d : dusenler) fs::remove(klasor / (d.id + gzEki));
  return dusenler;
}

void DosyaDeposu::surumSil(const std::string& isletmeId, const std::string& ay,
                           const std::string& surumId) {
  kimlikDenetle(isletmeId);
  ayDenetle(ay);
  surumKimligiDenetle(surumId);
  fs::remove(klasor_ / "surumler" / isletmeId / ay / (surumId + gzEki));
}

// ---------------------------------------------------------------------------------------------
// BellekDeposu

void BellekDeposu::kaydet(const Isletme& isletme) {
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
  auto dusenler = dusecekSurumler(surumler(isletmeId, surum.cizelge.ay), surum.id, koru);
  std::lock_guard lk(kilit_);
  auto& ay = surumler_[anahtar];
  for (const auto& d : dusenler) ay.erase(d.id);
  return dusenler;
}

void BellekDeposu::surumSil(const std::string& isletmeId, const std::string& ay,
                            const std::string& surumId) {
  std::lock_guard lk(kilit_);
  auto it = surumler_.find(isletmeId + "|" + ay);
  if (it != surumler_.end()) it->second.erase(surumId);
}

// ---------------------------------------------------------------------------------------------
// The exported file

std::string isletmeDosyasi(const Isletme& isletme) {
  Json j = Json::object();
  j["pilta"] = "isletme";
  j["surum"] = 1;
  j["isletme"] = isletme.toJson(true);
  return j.dump(1);
}

Isletme isletmeDosyasiOku(std::string_view bytes) {
  static const char* degil = "Bu dosya bir Pilta dosyası değil.";
  Json j;
  try {
    j = jsonCoz(bytes);
  } catch (const std::exception&) {
    throw Hata(degil);
  }
  if (j.is_object()) {
    auto p = j.find("pilta");
    if (p != j.end() && p->is_string() && p->get<std::string>() == "isletme") {
      auto ic = j.find("isletme");
      if (ic == j.end()) throw Hata(degil);
      Json icerik = *ic;
      j = std::move(icerik);
    }
  }
  if (j.is_object()) {
    auto id = j.find("id");
    auto vardiyalar = j.find("vardiyalar");
    if (id != j.end() && id->is_string() && vardiyalar != j.end() && vardiyalar->is_array()) {
      try {
        return Isletme::fromJson(j);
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
    if (std::strchr("\\/:*?\"<>|", c) != nullptr && c != '\0') c = '-';
  }
  return s + ".pilta";
}

}  // namespace pilta
