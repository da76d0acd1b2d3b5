// pilta-cli puantaj ISLETME.json YYYY-MM: the month's timesheet rows as JSON on stdout.
#include <fstream>
#include <iostream>
#include <sstream>

#include "komut.h"
#include "puantaj.h"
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

bool gecerliAy(const std::string& ay) {
  if (ay.size() != 7 || ay[4] != '-') return false;
  for (int i : {0, 1, 2, 3, 5, 6})
    if (ay[i] < '0' || ay[i] > '9') return false;
  const int a = (ay[5] - '0') * 10 + (ay[6] - '0');
  return a >= 1 && a <= 12;
}

Json satirJson(const PuantajSatiri& s) {
  Json j = Json::object();
  j["personel"] = s.personel.id;
  j["ad"] = s.personel.ad;
  Json gunler = Json::object();
  for (const auto& [g, kod] : s.gunler) gunler[g] = kod;
  j["gunler"] = std::move(gunler);
  j["calisilanGun"] = s.calisilanGun;
  j["vardiyaSayisi"] = s.vardiyaSayisi;
  j["dakika"] = s.dakika;
  j["geceSayisi"] = s.geceSayisi;
  j["geceDakika"] = s.geceDakika;
  j["haftaSonuSayisi"] = s.haftaSonuSayisi;
  j["tatilSayisi"] = s.tatilSayisi;
  j["tatilDakika"] = s.tatilDakika;
  j["izinGun"] = s.izinGun;
  j["raporGun"] = s.raporGun;
  j["ucretsizGun"] = s.ucretsizGun;
  j["gelmediGun"] = s.gelmediGun;
  j["fazlaDakika"] = s.fazlaDakika;
  return j;
}

const KomutKaydi kayit("puantaj", "ISLETME.json YYYY-MM", [](const std::vector<std::string>& a) {
  if (a.size() != 2) throw KomutHatasi("Kullanım: pilta-cli puantaj ISLETME.json YYYY-MM");
  if (!gecerliAy(a[1])) throw KomutHatasi("Geçersiz ay: " + a[1] + " (YYYY-AA biçiminde yazın)");
  const Isletme isletme = isletmeOku(a[0]);
  Json dizi = Json::array();
  for (const auto& s : puantaj(isletme, a[1])) dizi.push_back(satirJson(s));
  std::cout << dizi.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
  return 0;
});

}  // namespace
}  // namespace pilta::cli
