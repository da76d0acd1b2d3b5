// pilta-cli denetle ISLETME.json YYYY-AA: the month's audit as a JSON array on stdout; exit code 1
// when it holds a serious warning.
#include "denetim.h"
#include "komut_ortak.h"

namespace pilta::cli {
namespace {

const KomutKaydi kayit(
    "denetle", "ISLETME.json YYYY-AA",
    "Ayın çizelgesini denetler, uyarıları JSON olarak yazar; ciddi uyarı varsa 1 ile çıkar.",
    [](const std::vector<std::string>& a) {
      if (a.size() != 2) throw KomutHatasi("Kullanım: pilta-cli denetle ISLETME.json YYYY-AA");
      const std::string& ay = ayOku(a[1]);
      const Isletme isletme = isletmeOku(a[0]);
      Json dizi = Json::array();
      bool ciddiVar = false;
      for (const auto& u : cizelgeDenetle(isletme, ay)) {
        dizi.push_back(u.toJson());
        ciddiVar = ciddiVar || u.ciddi;
      }
      jsonYaz(dizi);
      // Scripts can stop on a broken schedule without reading the JSON.
      return ciddiVar ? cikisSorunVar : cikisTamam;
    });

}  // namespace
}  // namespace pilta::cli
