// pilta-cli yil ISLETME.json YYYY: the year at a glance per person as JSON on stdout.
#include <charconv>

#include "komut_ortak.h"
#include "yil_ozeti.h"

namespace pilta::cli {
namespace {

const KomutKaydi kayit(Komut{
    "yil",
    "ISLETME.json YYYY",
    2,
    2,
    {},
    "Takvim yılının kişi başına özetini (çalışılan ve fazla saatler, 270 saat sınırı, gece, pazar, tatil ve izin günleri) JSON olarak yazar.",
    "Anahtarlar: yil, sinirSaat, kisiler (id, ad, saat, fazlaSaat, kalanFazlaSaat, gece, pazar, tatil, izin, rapor, ucretsiz, gelmedi, aylikFazlaSaat, asimAyi); alt çizgili eski adlar bu sürümde de yazılır.",
    [](const Argumanlar& a) {
      const std::string& y = a[1];
      int yil = 0;
      // from_chars skips no spaces and throws nothing, so each condition below has its case:
      // "20a4" stops at the a with 20 read, "-123" has four characters but is below 1, and "02024"
      // is too long. "0001" passes as year 1.
      auto [son, hata] = std::from_chars(y.data(), y.data() + y.size(), yil);
      if (y.size() != 4 || hata != std::errc() || son != y.data() + y.size() || yil < 1)
        throw KomutHatasi("Geçersiz yıl: " + y + " (YYYY biçiminde yazın)");
      const Isletme isletme = isletmeOku(a[0]);
      Json j = yilOzetiJson(yilOzeti(isletme, yil), yil);
      // Must run before printing, or keys written with "_" would go out without their camelCase
      // twins.
      anahtarlariDuzenle(j);
      jsonYaz(j);
      return cikisTamam;
    }});

}  // namespace
}  // namespace pilta::cli
