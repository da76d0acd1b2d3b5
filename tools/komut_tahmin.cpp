// pilta-cli tahmin ISLETME.json [--bugun YYYY-AA-GG]: the staffing estimate and the capacity
// problems as JSON on stdout.
#include "kapasite.h"
#include "komut_ortak.h"
#include "zaman.h"

namespace pilta::cli {
namespace {

const KomutKaydi kayit(Komut{
    "tahmin",
    "ISLETME.json",
    1,
    1,
    {{{"bugun"}, "YYYY-AA-GG", "Sorunları bu güne göre verir (varsayılan bugün)."}},
    "Personel tahminini ve kapasite sorunlarını JSON olarak yazar.",
    "",
    [](const Argumanlar& a) {
      std::optional<std::string> gun;
      if (const auto b = a.deger("bugun")) gun = gunOku(*b);
      const std::optional<std::string> dosya = a[0];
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
      // The problems are those of a given day; without --bugun that day is
      // today.
      j["sorunlar"] = kapasiteSorunlari(isletme, gun ? *gun : tarihYaz(bugun()));
      jsonYaz(j);
      return cikisTamam;
    }});

}  // namespace
}  // namespace pilta::cli
