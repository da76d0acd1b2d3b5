// pilta-cli ics ISLETME.json YYYY-AA [--kisi KİŞİ] CIKTI: phone calendars (.ics). With --kisi,
// CIKTI is that person's file (or "-" for standard output); without it, CIKTI is a folder that gets
// one file per person of the month. Only the folder named is made, never the folders above it.
#include <filesystem>
#include <iostream>

#include "cikti/cikti_hizmetleri.h"
#include "cikti/takvim.h"
#include "isler/dosya_ciktilari.h"
#include "komut_ortak.h"
#include "puantaj.h"
#include "veri/depo.h"
#include "zaman.h"

namespace pilta::cli {
namespace {

namespace fs = std::filesystem;

// One command with two output forms: --kisi decides whether the third argument is a file or a
// folder, and so which checks apply to it.
const KomutKaydi kayit(Komut{
    "ics",
    "ISLETME.json YYYY-AA CIKTI",
    3,
    3,
    {{{"kisi"},
      "KİŞİ",
      "Yalnızca bu kişinin takvimi (kimlik, sicil ya da tam ad); CIKTI o kişinin dosyasıdır."}},
    "Kişilerin vardiyalarını telefon takvimi dosyası (.ics) olarak yazar.",
    "--kisi verilmezse CIKTI bir klasördür ve ayın her kişisi için bir dosya alır; klasör yoksa oluşturulur, üstündeki klasörler oluşturulmaz.",
    [](const Argumanlar& a) {
      const std::string& ay = ayOku(a[1]);
      const std::string& cikti = a[2];
      const auto kisiMetni = a.deger("kisi");
      // Only the single-person form writes to a file. For the folder form this check would refuse
      // an existing folder, so that form has its own checks below.
      if (kisiMetni) ciktiYazilabilir(cikti);
      const Isletme isletme = isletmeOku(a[0]);
      dagitilmisOlmali(isletme, ay, "yazılacak vardiya yok.");
      // Taken once, so every file of a run carries the same stamp.
      const auto damga = ciktiHizmetleri().takvimSaati();

      if (kisiMetni) {
        // kisi refers into isletme, which therefore has to stay alive and unchanged until the
        // calendar is built. A text that fits nobody, or several people, ends here with exit code
        // 2.
        const Personel& kisi = kisiBul(isletme, *kisiMetni);
        ciktiYaz(cikti, takvimOlustur(isletme, ay, kisi, damga));
        return cikisTamam;
      }
      if (cikti == "-")
        throw KomutHatasi(
            "Kişi seçilmediğinde CIKTI bir klasör olmalı; - yalnızca --kisi ile kullanılır.");
      // Going through u8string makes the path read as UTF-8 on every platform, so Turkish letters
      // in a folder name survive.
      const fs::path klasor(std::u8string(cikti.begin(), cikti.end()));
      std::error_code ec;
      // A file under this name is a bad argument (exit code 2), while the failures below to make
      // the folder count as output errors (exit code 3). The error_code overloads keep the file
      // system calls from throwing past these messages.
      if (fs::exists(klasor, ec) && !fs::is_directory(klasor, ec))
        throw KomutHatasi("Kişi seçilmediğinde CIKTI bir klasör olmalı: " + cikti);
      if (!fs::exists(klasor, ec)) {
        // A bare name such as "takvim" has an empty parent and lies in the working directory, so
        // there is nothing to check. For "a/b/takvim" the folder "a/b" must already exist.
        const fs::path ust = klasor.parent_path();
        if (!ust.empty() && !fs::is_directory(ust, ec))
          throw KomutHatasi("Kaydedilemedi: " + cikti + ": üstündeki klasör yok", cikisYazilamadi);
        if (!fs::create_directory(klasor, ec) || ec)
          throw KomutHatasi("Kaydedilemedi: " + cikti + ": klasör oluşturulamadı", cikisYazilamadi);
      }
      // The path is printed after guvenliYaz returns, so a file whose write threw is not listed on
      // standard output.
      const TopluYazmaSonucu s =
          takvimDosyalariniYaz(isletme, ay, ayinPersoneli(isletme, ay), klasor, damga,
                               [](const fs::path& yol, std::string_view metin) {
                                 guvenliYaz(yol, metin);
                                 std::cout << yol.string() << '\n';
                               });
      // A failure may come after some files were written; the message gives their number so the
      // user knows the folder is incomplete.
      if (s.hata)
        throw KomutHatasi(
            "Kaydedilemedi (" + std::to_string(s.yazilan) + " dosya yazıldı): " + *s.hata,
            cikisYazilamadi);
      return cikisTamam;
    }});

}  // namespace
}  // namespace pilta::cli
