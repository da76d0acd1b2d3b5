// pilta-cli yil ISLETME.json YYYY: the year at a glance per person as JSON on stdout.
#include <charconv>

#include "komut_ortak.h"
#include "yil_ozeti.h"

namespace pilta::cli {
namespace {

constexpr const char* kKullanim = "Kullanım: pilta-cli yil ISLETME.json YYYY";

const KomutKaydi kayit(
    "yil", "ISLETME.json YYYY",
    "Takvim yılının kişi başına özetini (çalışılan ve fazla saatler, 270 saat sınırı, gece, pazar, tatil ve izin günleri) JSON olarak yazar.",
    [](const std::vector<std::string>& a) {
      if (a.size() != 2) throw KomutHatasi(kKullanim);
      const std::string& y = a[1];
      int yil = 0;
      // from_chars skips no spaces and accepts no plus sign. It stops at the first character that
      // does not fit, and son tells where.
      auto [son, hata] = std::from_chars(y.data(), y.data() + y.size(), yil);
      // Each test catches something else: "20a6" parses as 20 but stops at the a, "-123" has four
      // characters and parses fully but is below 1, and "999" is too short. "0999" passes as 999.
      if (y.size() != 4 || hata != std::errc() || son != y.data() + y.size() || yil < 1)
        throw KomutHatasi("Geçersiz yıl: " + y + " (YYYY biçiminde yazın)");
      const Isletme isletme = isletmeOku(a[0]);
      jsonYaz(yilOzetiJson(yilOzeti(isletme, yil), yil));
      return 0;
    });

}  // namespace
}  // namespace pilta::cli
