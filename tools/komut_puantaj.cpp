// pilta-cli puantaj ISLETME.json YYYY-AA: the month's timesheet rows as JSON on stdout.
#include "komut_ortak.h"
#include "puantaj.h"

namespace pilta::cli {
namespace {

// Turns one row into one object. The numbers are copied as they stand, with no rounding or
// conversion, so a dakika of 480 is printed as 480 and not as 8 hours.
Json satirJson(const PuantajSatiri& s) {
  Json j = Json::object();
  j["personel"] = s.personel.id;
  j["ad"] = s.personel.ad;
  j["sicil"] = s.personel.sicil;
  // An object keyed by day, not an array: a reader looks a day up by its key, and a row without
  // days gives {} rather than null.
  Json gunler = Json::object();
  for (const auto& [g, kod] : s.gunler) gunler[g] = kod;
  j["gunler"] = std::move(gunler);
  j["calisilanGun"] = s.calisilanGun;
  j["vardiyaSayisi"] = s.vardiyaSayisi;
  j["dakika"] = s.dakika;
  j["geceSayisi"] = s.geceSayisi;
  j["geceDakika"] = s.geceDakika;
  j["geceAraligiDakika"] = s.geceAraligiDakika;
  j["haftaSonuSayisi"] = s.haftaSonuSayisi;
  j["tatilSayisi"] = s.tatilSayisi;
  j["tatilDakika"] = s.tatilDakika;
  j["izinGun"] = s.izinGun;
  j["yillikIzinGun"] = s.yillikIzinGun;
  j["mazeretIzinGun"] = s.mazeretIzinGun;
  j["digerIzinGun"] = s.digerIzinGun;
  j["raporGun"] = s.raporGun;
  j["ucretsizGun"] = s.ucretsizGun;
  j["gelmediGun"] = s.gelmediGun;
  j["haftaTatiliGun"] = s.haftaTatiliGun;
  j["fazlaDakika"] = s.fazlaDakika;
  j["fazlaSurelerDakika"] = s.fazlaSurelerDakika;
  j["gunlukAsimDakika"] = s.gunlukAsimDakika;
  return j;
}

const KomutKaydi kayit(Komut{"puantaj",
                             "ISLETME.json YYYY-AA",
                             2,
                             2,
                             {},
                             "Ayın puantaj satırlarını JSON olarak yazar.",
                             "Henüz dağıtılmamış ayda 2 ile çıkar (\"henüz dağıtılmadı\").",
                             [](const Argumanlar& a) {
                               // The reference stays valid because ayOku hands back the argument
                               // itself, which a holds for the whole call.
                               const std::string& ay = ayOku(a[1]);
                               const Isletme isletme = isletmeOku(a[0]);
                               dagitilmisOlmali(isletme, ay, "puantaj yok.");
                               // Made an array explicitly, so that no rows print as [] and not as
                               // null.
                               Json dizi = Json::array();
                               for (const auto& s : puantaj(isletme, ay))
                                 dizi.push_back(satirJson(s));
                               // Printed once, after the last row is built, so a failure on the
                               // way leaves no half-written JSON on stdout.
                               jsonYaz(dizi);
                               return cikisTamam;
                             }});

}  // namespace
}  // namespace pilta::cli
