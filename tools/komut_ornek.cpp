// pilta-cli ornek guvenlik|fabrika|huzurevi [--bugun YYYY-AA-GG]: a sample business as JSON.
#include <iostream>

#include "komut_ortak.h"
#include "veri/ornek.h"

namespace pilta::cli {
namespace {

const KomutKaydi kayit(Komut{
    "ornek",
    "guvenlik|fabrika|huzurevi",
    1,
    1,
    {{{"bugun"}, "YYYY-AA-GG", "Örneğin hazırlandığı gün (varsayılan bugün)."}},
    "Örnek bir işletmeyi JSON olarak yazar.",
    "",
    [](const Argumanlar& a) {
      // Stays empty without --bugun, and the sample functions receive it that way.
      std::optional<Tarih> gun;
      // The date is read before the sample's name, so a wrong date is reported first when both are
      // wrong.
      if (const auto b = a.deger("bugun")) gun = tarihCoz(gunOku(*b));
      Isletme is;
      // The names are compared exactly: "Fabrika" is refused with exit code 2.
      if (a[0] == "guvenlik")
        is = ornekIsletme(gun);
      else if (a[0] == "fabrika")
        is = ornekFabrika(gun);
      else if (a[0] == "huzurevi")
        is = ornekHuzurevi(gun);
      else
        throw KomutHatasi("Bilinmeyen örnek: " + a[0] + " (guvenlik, fabrika ya da huzurevi)");
      std::cout << is.jsonYazisi() << '\n';
      return cikisTamam;
    }});

}  // namespace
}  // namespace pilta::cli
