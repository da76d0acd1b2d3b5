// pilta-cli denetle ISLETME.json YYYY-AA: the month's audit as a JSON array on stdout; exit code 1
// when it holds a serious warning, 2 when the month was never distributed (nothing to check).
#include "denetim.h"
#include "komut_ortak.h"

namespace pilta::cli {
namespace {

const KomutKaydi kayit(Komut{
    "denetle",
    "ISLETME.json YYYY-AA",
    2,
    2,
    {},
    "Ayın çizelgesini denetler, uyarıları JSON olarak yazar; ciddi uyarı varsa 1 ile çıkar.",
    "Henüz dağıtılmamış ay denetlenmez: 2 ile çıkar (\"henüz dağıtılmadı\").",
    [](const Argumanlar& a) {
      const std::string& ay = ayOku(a[1]);
      const Isletme isletme = isletmeOku(a[0]);
      dagitilmisOlmali(isletme, ay, "denetlenecek çizelge yok.");
      Json dizi = Json::array();
      bool ciddiVar = false;
      for (const auto& u : cizelgeDenetle(isletme, ay)) {
        dizi.push_back(u.toJson());
        ciddiVar = ciddiVar || u.ciddi;
      }
      jsonYaz(dizi);
      // Scripts can stop on a broken schedule without reading the JSON.
      return ciddiVar ? cikisSorunVar : cikisTamam;
    }});

}  // namespace
}  // namespace pilta::cli
