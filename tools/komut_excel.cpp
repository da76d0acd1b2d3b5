// pilta-cli excel ISLETME.json YYYY-MM CIKTI.xlsx: the month's timesheet workbook.
#include <iostream>

#include "cikti/excel.h"
#include "komut.h"
#include "veri/depo.h"

namespace pilta::cli {
namespace {

const KomutKaydi kayit("excel", "ISLETME.json YYYY-MM CIKTI.xlsx", [](const std::vector<std::string>& a) {
  if (a.size() != 3) throw KomutHatasi("Kullanım: pilta-cli excel ISLETME.json YYYY-MM CIKTI.xlsx");
  if (!gecerliAyAnahtari(a[1])) throw KomutHatasi("Geçersiz ay: " + a[1] + " (YYYY-AA biçiminde yazın)");
  std::string icerik;
  try {
    icerik = dosyaOku(a[0]);
  } catch (const std::exception&) {
    throw KomutHatasi("Dosya açılamadı: " + a[0]);
  }
  // Both a bare business JSON and an exported ".pilta" file are accepted.
  const Isletme isletme = isletmeDosyasiOku(icerik);
  const auto kitap = puantajExceli(isletme, a[1]);
  if (!kitap) throw KomutHatasi(ayGoster(a[1]) + " henüz dağıtılmadı; yazılacak puantaj yok.");
  try {
    guvenliYaz(a[2], std::string_view(kitap->constData(), static_cast<std::size_t>(kitap->size())));
  } catch (const std::exception& h) {
    throw KomutHatasi("Kaydedilemedi: " + std::string(h.what()));
  }
  std::cout << a[2] << '\n';
  return 0;
});

}  // namespace
}  // namespace pilta::cli
