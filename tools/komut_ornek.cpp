// pilta-cli ornek guvenlik|fabrika|huzurevi [--bugun YYYY-AA-GG]: a sample business as JSON.
#include <iostream>

#include "komut_ortak.h"
#include "veri/ornek.h"

namespace pilta::cli {
namespace {

const KomutKaydi kayit(
    "ornek", "guvenlik|fabrika|huzurevi [--bugun YYYY-AA-GG]",
    "Örnek bir işletmeyi JSON olarak yazar.", [](const std::vector<std::string>& a) {
      const std::string kullanim =
          "Kullanım: pilta-cli ornek guvenlik|fabrika|huzurevi [--bugun YYYY-AA-GG]";
      if (a.empty()) throw KomutHatasi(kullanim);
      std::optional<Tarih> gun;
      // Starts at 1 because a[0] must be the kind of sample: in "--bugun 2026-03-01 fabrika" the
      // date is refused as an unknown option.
      for (std::size_t i = 1; i < a.size(); ++i) {
        // A --bugun with no value after it fails this test and is refused too. If it is given
        // twice, the last day wins.
        if (a[i] == "--bugun" && i + 1 < a.size()) {
          // gunOku throws on a bad day, so gun stays empty only when --bugun was not given.
          gun = tarihCoz(gunOku(a[++i]));
        } else {
          throw KomutHatasi("Bilinmeyen seçenek: " + a[i] + "\n" + kullanim);
        }
      }
      Isletme is;
      if (a[0] == "guvenlik")
        is = ornekIsletme(gun);
      else if (a[0] == "fabrika")
        is = ornekFabrika(gun);
      else if (a[0] == "huzurevi")
        is = ornekHuzurevi(gun);
      else
        throw KomutHatasi("Bilinmeyen örnek: " + a[0] + " (guvenlik, fabrika ya da huzurevi)");
      std::cout << is.jsonYazisi() << '\n';
      return 0;
    });

}  // namespace
}  // namespace pilta::cli
