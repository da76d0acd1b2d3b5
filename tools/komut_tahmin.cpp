// pilta-cli tahmin ISLETME.json [--bugun YYYY-AA-GG]: the staffing estimate and the capacity
// problems as JSON on stdout.
#include "kapasite.h"
#include "komut_ortak.h"
#include "zaman.h"

namespace pilta::cli {
namespace {

const KomutKaydi kayit("tahmin", "ISLETME.json [--bugun YYYY-AA-GG]",
                       "Personel tahminini ve kapasite sorunlarını JSON olarak yazar.",
                       [](const std::vector<std::string>& a) {
                         const std::string kullanim =
                             "Kullanım: pilta-cli tahmin ISLETME.json [--bugun YYYY-AA-GG]";
                         std::optional<std::string> dosya, gun;
                         // The option and the file may come in either order. The first argument
                         // that is neither --bugun nor its value is the file, and a second one is
                         // refused.
                         for (std::size_t i = 0; i < a.size(); ++i) {
                           if (a[i] == "--bugun") {
                             if (i + 1 >= a.size()) throw KomutHatasi(kullanim);
                             // The checked text is copied into gun, which then owns it for the two
                             // uses below.
                             gun = gunOku(a[++i]);
                           } else if (!dosya) {
                             dosya = a[i];
                           } else {
                             throw KomutHatasi(kullanim);
                           }
                         }
                         // Catches a call with no file, such as one holding only "--bugun
                         // 2026-03-01".
                         if (!dosya) throw KomutHatasi(kullanim);
                         const Isletme isletme = isletmeOku(*dosya);
                         // The view points into gun, so gun must not change during this call. The
                         // optional type is spelled out because a string and nullopt have no
                         // common type for the ?: operator. Without --bugun the callee receives
                         // nullopt, not today's date.
                         const auto t = kisiTahmini(
                             isletme, gun ? std::optional<std::string_view>(*gun) : std::nullopt);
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
                         // Printing comes last, so an exception in the steps above leaves stdout
                         // empty.
                         jsonYaz(j);
                         return 0;
                       });

}  // namespace
}  // namespace pilta::cli
