#include "komut_ortak.h"

#include <iostream>

#include "hata.h"
#include "veri/depo.h"
#include "zaman.h"

namespace pilta::cli {

Isletme isletmeOku(const std::string& yol) {
  std::string metin;
  try {
    metin = dosyaOku(yol);
  } catch (const std::exception&) {
    throw KomutHatasi("Dosya açılamadı: " + yol);
  }
  try {
    return isletmeDosyasiOku(metin);
  } catch (const Hata& h) {
    throw KomutHatasi(yol + ": " + h.what());
  } catch (const std::exception&) {
    throw KomutHatasi(yol + ": Bu dosya bir Pilta dosyası değil.");
  }
}

const std::string& ayOku(const std::string& ay) {
  if (!gecerliAyAnahtari(ay))
    throw KomutHatasi("Geçersiz ay: " + ay + " (YYYY-AA biçiminde yazın)");
  return ay;
}

const std::string& gunOku(const std::string& gun) {
  // Only the exact day text is taken, so "2026-3-1" is not read as something else.
  const auto t = tarihCoz(gun);
  if (!t || tarihYaz(*t) != gun)
    throw KomutHatasi("Geçersiz tarih: " + gun + " (YYYY-AA-GG biçiminde yazın)");
  return gun;
}

void ciktiYaz(const std::string& yol, std::string_view icerik) {
  try {
    guvenliYaz(yol, icerik);
  } catch (const std::exception& h) {
    throw KomutHatasi("Kaydedilemedi: " + std::string(h.what()));
  }
  std::cout << yol << '\n';
}

void jsonYaz(const Json& j, int girinti) {
  std::cout << j.dump(girinti, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace pilta::cli
