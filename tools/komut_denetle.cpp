// pilta-cli denetle ISLETME.json YYYY-MM: the month's audit as a JSON array on stdout.
#include <fstream>
#include <iostream>
#include <sstream>

#include "denetim.h"
#include "veri/depo.h"
#include "komut.h"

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

bool gecerliAy(const std::string& ay) {
  if (ay.size() != 7 || ay[4] != '-') return false;
  for (int i : {0, 1, 2, 3, 5, 6})
    if (ay[i] < '0' || ay[i] > '9') return false;
  const int a = (ay[5] - '0') * 10 + (ay[6] - '0');
  return a >= 1 && a <= 12;
}

const KomutKaydi kayit("denetle", "ISLETME.json YYYY-MM", [](const std::vector<std::string>& a) {
  if (a.size() != 2) throw KomutHatasi("Kullanım: pilta-cli denetle ISLETME.json YYYY-MM");
  if (!gecerliAy(a[1])) throw KomutHatasi("Geçersiz ay: " + a[1] + " (YYYY-AA biçiminde yazın)");
  const Isletme isletme = isletmeOku(a[0]);
  Json dizi = Json::array();
  for (const auto& u : cizelgeDenetle(isletme, a[1])) dizi.push_back(u.toJson());
  std::cout << dizi.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
  return 0;
});

}  // namespace
}  // namespace pilta::cli
