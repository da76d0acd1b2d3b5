#pragma once
// The outputs written one file a person, for the outputs page and pilta-cli alike: phone calendars
// (.ics) and personal PDF schedules. A batch stops at the first file that cannot be written and
// says how many were written before it.
#include <QByteArray>
#include <QFuture>
#include <QString>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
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

// One personal PDF per entry, built and written on a worker in the given order. The progress value
// is the number of files written; setting `iptal` stops the batch before the next file, so the
// files already written stay and the rest are never started. `kaynaklar` must have been loaded on
// the interface thread (PdfKaynaklari::yukle) and outlive the run.
struct KisiPdfi {
  std::string kisi;  // person id
  std::filesystem::path yol;
};
QFuture<TopluYazmaSonucu> kisiPdfleriniYaz(Isletme kopya, std::string ay, bool renkli,
                                           std::vector<KisiPdfi> dosyalar,
                                           const PdfKaynaklari& kaynaklar, DosyaYazici yaz,
                                           std::shared_ptr<const std::atomic<bool>> iptal);

}  // namespace pilta
