// pilta-cli ics ISLETME.json YYYY-AA [--kisi ID] OUT: phone calendars (.ics). With --kisi, OUT is
// that person's file; without it, OUT is a folder that gets one file per person of the month.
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

constexpr const char* kKullanim =
    "Kullanım: pilta-cli ics ISLETME.json YYYY-AA [--kisi ID] CIKTI(.ics ya da klasör)";

// A stored month is not enough: at least one assignment must have a non-empty v. A schedule made
// up only of empty places counts as not distributed.
bool dagitildi(const Isletme& isletme, const std::string& ay) {
  const Cizelge* c = isletme.cizelgeler.bul(ay);
  if (!c) return false;
  for (const Atama& a : c->atamalar)
    if (!a.v.empty()) return true;
  return false;
}

const KomutKaydi kayit(
    "ics", "ISLETME.json YYYY-AA [--kisi ID] CIKTI",
    "Kişilerin vardiyalarını telefon takvimi dosyası (.ics) olarak yazar.",
    [](const std::vector<std::string>& a) {
      std::vector<std::string> konumlu;
      std::optional<std::string> kisiId;
      // Positional arguments are gathered apart, so --kisi may stand anywhere. An unknown option
      // also lands among them, and the count check below then turns it away: three arguments plus
      // "--x" make four.
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--kisi") {
          if (i + 1 >= a.size()) throw KomutHatasi(kKullanim);
          kisiId = a[++i];
        } else {
          konumlu.push_back(a[i]);
        }
      }
      if (konumlu.size() != 3) throw KomutHatasi(kKullanim);
      const std::string& ay = ayOku(konumlu[1]);
      const Isletme isletme = isletmeOku(konumlu[0]);
      if (!dagitildi(isletme, ay))
        throw KomutHatasi(ayGoster(ay) + " henüz dağıtılmadı; yazılacak vardiya yok.");
      // Taken once, so all calendars of one run carry the same stamp.
      const auto damga = ciktiHizmetleri().takvimSaati();

      if (kisiId) {
        // The person is looked up in the whole business, not only among the people of this month.
        const Personel* kisi = isletme.kisi(*kisiId);
        if (!kisi) throw KomutHatasi("Bu kimlikte kişi yok: " + *kisiId);
        ciktiYaz(konumlu[2], takvimOlustur(isletme, ay, *kisi, damga));
        return 0;
      }
      const std::filesystem::path klasor(konumlu[2]);
      std::error_code ec;
      // A path that does not exist yet passes; only an existing non-folder is refused. The
      // error_code overloads keep these checks from throwing.
      if (std::filesystem::exists(klasor, ec) && !std::filesystem::is_directory(klasor, ec))
        throw KomutHatasi("Kişi seçilmediğinde CIKTI bir klasör olmalı: " + konumlu[2]);
      // The writer is handed in as a callback. It prints a path only after that file is written,
      // so stdout lists finished files only.
      const TopluYazmaSonucu s =
          takvimDosyalariniYaz(isletme, ay, ayinPersoneli(isletme, ay), klasor, damga,
                               [](const std::filesystem::path& yol, std::string_view metin) {
                                 guvenliYaz(yol, metin);
                                 std::cout << yol.string() << '\n';
                               });
      // A failure may come after some files were written, so the message gives their number along
      // with the reason.
      if (s.hata)
        throw KomutHatasi("Kaydedilemedi (" + std::to_string(s.yazilan) +
                          " dosya yazıldı): " + *s.hata);
      return 0;
    });

}  // namespace
}  // namespace pilta::cli
