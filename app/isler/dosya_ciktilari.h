#pragma once
// The outputs written one file a person, for the outputs page and pilta-cli alike: phone calendars
// (.ics) and personal PDF schedules. A batch stops at the first file that cannot be written and
// says how many were written before it. A file name longer than 120 bytes (a long person name)
// is shortened at a character boundary, keeping the month and adding the person's registry number
// (or list position), so every file of a batch is written and no two share a name.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cikti/pdf_ciktilari.h"
#include "isletme.h"

namespace pilta {

struct TopluYazmaSonucu {
  int yazilan = 0;                  // files written, in order
  std::optional<std::string> hata;  // why the next one could not be written
  bool iptalEdildi = false;         // stopped by the caller before the rest were started
};

// Writes one file; throws with a Turkish reason when it cannot.
using DosyaYazici = std::function<void(const std::filesystem::path&, std::string_view)>;

// One calendar file per person into `klasor`, named by takvimDosyaAdi in the order given.
TopluYazmaSonucu takvimDosyalariniYaz(const Isletme& isletme, const std::string& ay,
                                      const std::vector<Personel>& kisiler,
                                      const std::filesystem::path& klasor,
                                      std::chrono::sys_seconds damga, const DosyaYazici& yaz);

// "Ayrı dosyalar": one personal PDF per entry, built and written one after another in the given
// order; meant to run on a worker with its own copy of the business. `ilerleme` is told the number
// of files written after each one; `durdurulsunMu` is asked before each file, and a yes stops the
// batch there: the files already written stay and the rest are never started. `kaynaklar` must
// have been loaded on the interface thread (PdfKaynaklari::yukle).
struct KisiPdfi {
  std::string kisi;  // person id
  std::filesystem::path yol;
};
TopluYazmaSonucu kisiPdfleriniYaz(const Isletme& isletme, const std::string& ay, bool renkli,
                                  const std::vector<KisiPdfi>& dosyalar,
                                  const PdfKaynaklari& kaynaklar, const DosyaYazici& yaz,
                                  const std::function<void(int yazilan)>& ilerleme,
                                  const std::function<bool()>& durdurulsunMu);

}  // namespace pilta
