#pragma once
// Shared by the store, settings, state and main-screen tests: a temporary data folder emptied
// before every case, a write blocker for the failure paths, and a small business on one post.
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "isletme.h"
#include "veri/depo.h"
#include "zaman.h"

namespace pilta::test {

inline ZamanDamgasi an(int y, unsigned a, unsigned g, int s = 0, int d = 0, int sn = 0) {
  using namespace std::chrono;
  return time_point_cast<microseconds>(local_days{year{y} / month{a} / day{g}} + hours{s} +
                                       minutes{d} + seconds{sn});
}

// A real folder below the system's temporary folder, removed with the test object.
class GeciciKlasor {
 public:
  std::filesystem::path kok() const { return std::filesystem::path(dizin_.path().toStdString()); }
  // Clears what the previous case left; false when the folder could not be made at all.
  bool bosalt() const {
    if (!dizin_.isValid()) return false;
    for (const auto& g : std::filesystem::directory_iterator(kok()))
      std::filesystem::remove_all(g.path());
    return true;
  }

 private:
  QTemporaryDir dizin_;
};

inline void dosyaYaz(const std::filesystem::path& yol, std::string_view icerik) {
  std::filesystem::create_directories(yol.parent_path());
  std::ofstream(yol, std::ios::binary) << icerik;
}

// Makes the safe write of one target fail: the folder becomes read-only, and since root ignores
// permission bits, a folder also stands where the ".yeni" file would go.
class YazmaEngeli {
 public:
  YazmaEngeli(std::filesystem::path klasor, const std::filesystem::path& hedef)
      : klasor_(std::move(klasor)), yeni_(hedef.string() + ".yeni") {
    std::filesystem::create_directories(yeni_ / "engel");
    std::filesystem::permissions(
        klasor_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  }
  ~YazmaEngeli() { kaldir(); }
  YazmaEngeli(const YazmaEngeli&) = delete;
  YazmaEngeli& operator=(const YazmaEngeli&) = delete;
  void kaldir() {
    std::error_code ec;
    std::filesystem::permissions(klasor_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(yeni_, ec);
  }

 private:
  std::filesystem::path klasor_, yeni_;
};

// A disk that refuses writes: while it lives, every safe write whose target path contains `parca`
// (everything when empty) fails with the system's "no space left" (or the given) error; other
// writes go through. Works for root too, unlike read-only folders.
class DoluDisk {
 public:
  explicit DoluDisk(std::string parca = {}, std::errc hata = std::errc::no_space_on_device) {
    yazmaDenetimiAyarla([parca = std::move(parca), hata](const std::filesystem::path& hedef) {
      if (hedef.string().find(parca) != std::string::npos) {
        throw std::filesystem::filesystem_error("No space left on device", hedef,
                                                std::make_error_code(hata));
      }
    });
  }
  ~DoluDisk() { kaldir(); }
  DoluDisk(const DoluDisk&) = delete;
  DoluDisk& operator=(const DoluDisk&) = delete;
  void kaldir() { yazmaDenetimiAyarla(nullptr); }
};

// Person number k: id "p<k>", name "Kişi <k>".
inline Personel numaraliKisi(int k) {
  Personel p;
  p.id = "p" + std::to_string(k);
  p.ad = "Kişi " + std::to_string(k);
  return p;
}

// A new business on one post "kapi" (Kapı) needing one person on the single shift `vardiyaId`
// (Sabah, 08.00-16.00 with a half-hour break), with `kisiSayisi` numbered people.
inline Isletme kapiIsletmesi(const std::string& ad, int kisiSayisi,
                             const std::string& vardiyaId = "sabah") {
  Isletme i;
  i.id = kimlikUret();
  i.ad = ad;
  i.vardiyalar = {Vardiya{vardiyaId, "Sabah", "S", 480, 480, 30}};
  Nokta n;
  n.id = "kapi";
  n.ad = "Kapı";
  n.ihtiyac.ata(vardiyaId, 1);
  i.noktalar = {n};
  for (int k = 0; k < kisiSayisi; ++k) i.personel.push_back(numaraliKisi(k));
  return i;
}

}  // namespace pilta::test
