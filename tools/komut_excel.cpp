// pilta-cli excel ISLETME.json YYYY-AA CIKTI.xlsx: the month's timesheet workbook.
#include "cikti/excel.h"
#include "komut_ortak.h"
#include "veri/depo.h"

namespace pilta::cli {
namespace {

const KomutKaydi kayit(
    "excel", "ISLETME.json YYYY-AA CIKTI.xlsx", "Ayın puantaj çalışma kitabını (XLSX) yazar.",
    [](const std::vector<std::string>& a) {
      if (a.size() != 3)
        throw KomutHatasi("Kullanım: pilta-cli excel ISLETME.json YYYY-AA CIKTI.xlsx");
      const std::string& ay = ayOku(a[1]);
      const Isletme isletme = isletmeOku(a[0]);
      const auto kitap = puantajExceli(isletme, ay);
      // Checked before anything is written, so a month without a timesheet leaves no output file
      // behind.
      if (!kitap) throw KomutHatasi(ayGoster(ay) + " henüz dağıtılmadı; yazılacak puantaj yok.");
      // The size is passed explicitly because an XLSX file is a ZIP archive and may hold zero
      // bytes. The view borrows from kitap, which outlives the call.
      ciktiYaz(a[2], std::string_view(kitap->constData(), static_cast<std::size_t>(kitap->size())));
      return 0;
    });

}  // namespace
}  // namespace pilta::cli
