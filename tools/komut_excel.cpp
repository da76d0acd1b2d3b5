// pilta-cli excel ISLETME.json YYYY-AA CIKTI.xlsx: the month's timesheet workbook.
#include "cikti/excel.h"
#include "komut_ortak.h"

namespace pilta::cli {
namespace {

// Both numbers are 3, so the output path is a required positional argument here rather than an
// option.
const KomutKaydi kayit(Komut{
    "excel",
    "ISLETME.json YYYY-AA CIKTI.xlsx",
    3,
    3,
    {},
    "Ayın puantaj çalışma kitabını (XLSX) yazar; CIKTI - ise standart çıktıya.",
    "",
    [](const Argumanlar& a) {
      const std::string& ay = ayOku(a[1]);
      ciktiYazilabilir(a[2]);
      const Isletme isletme = isletmeOku(a[0]);
      dagitilmisOlmali(isletme, ay, "yazılacak puantaj yok.");
      const auto kitap = puantajExceli(isletme, ay);
      if (!kitap) throw KomutHatasi(ayGoster(ay) + " henüz dağıtılmadı; yazılacak puantaj yok.");
      // The view points into the buffer of kitap, which must outlive the call. Its length is
      // passed explicitly, so zero bytes inside the workbook do not cut it short.
      ciktiYaz(a[2], std::string_view(kitap->constData(), static_cast<std::size_t>(kitap->size())));
      return cikisTamam;
    }});

}  // namespace
}  // namespace pilta::cli
