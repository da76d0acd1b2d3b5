// pilta-cli tahmin ISLETME.json [--bugun YYYY-MM-DD]: the staffing estimate and the capacity
// problems as JSON on stdout.
#include <fstream>
#include <iostream>
#include <sstream>

#include "kapasite.h"
#include "komut.h"
#include "veri/depo.h"

namespace pilta::cli {
namespace {

Isletme isletmeOku(const std::string& yol) {
  std::ifstream dosya(yol, std::ios::binary);
  if (!dosya) throw KomutHatasi("Dosya açılamadı: " + yol);
  std::ostringstream metin;
  metin << dosya.rdbuf();
  // Both a bare business JSON and an exported ".pilta" file are accepted.
  return isletmeDosyasiOku(metin.str());
}

const KomutKaydi kayit(
    "tahmin", "ISLETME.json [--bugun YYYY-MM-DD]", [](const std::vector<std::string>& a) {
      const std::string kullanim = "Kullanım: pilta-cli tahmin ISLETME.json [--bugun YYYY-MM-DD]";
      std::optional<std::string> dosya, gun;
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--bugun") {
          if (i + 1 >= a.size()) throw KomutHatasi(kullanim);
          const auto t = tarihCoz(a[++i]);
          if (!t) throw KomutHatasi("Geçersiz tarih: " + a[i] + " (YYYY-AA-GG biçiminde yazın)");
          gun = tarihYaz(*t);
        } else if (!dosya) {
          dosya = a[i];
        } else {
          throw KomutHatasi(kullanim);
        }
      }
      if (!dosya) throw KomutHatasi(kullanim);
      const Isletme isletme = isletmeOku(*dosya);
      const auto t =
          kisiTahmini(isletme, gun ? std::optional<std::string_view>(*gun) : std::nullopt);
      Json j = Json::object();
      j["haftalikYer"] = t.haftalikYer;
      j["gereken"] = t.gereken;
      j["onerilen"] = t.onerilen;
      j["mevcut"] = t.mevcut;
      j["kapasite"] = t.kapasite;
      j["enCokYer"] = t.enCokYer;
      j["enCokGun"] = t.enCokGun;
      j["neden"] = t.neden;
      j["aciklama"] = t.aciklama();
      // The problems are those of a given day; without --bugun that day is today.
      j["sorunlar"] = kapasiteSorunlari(isletme, gun ? *gun : tarihYaz(bugun()));
      std::cout << j.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
      return 0;
    });

}  // namespace
}  // namespace pilta::cli
