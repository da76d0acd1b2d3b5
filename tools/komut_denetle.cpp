// pilta-cli denetle ISLETME.json YYYY-AA: the month's audit as a JSON array on stdout.
#include "denetim.h"
#include "komut_ortak.h"

namespace pilta::cli {
namespace {

const KomutKaydi kayit("denetle", "ISLETME.json YYYY-AA", [](const std::vector<std::string>& a) {
  if (a.size() != 2) throw KomutHatasi("Kullanım: pilta-cli denetle ISLETME.json YYYY-AA");
  const std::string& ay = ayOku(a[1]);
  const Isletme isletme = isletmeOku(a[0]);
  Json dizi = Json::array();
  for (const auto& u : cizelgeDenetle(isletme, ay)) dizi.push_back(u.toJson());
  jsonYaz(dizi);
  return 0;
});

}  // namespace
}  // namespace pilta::cli
