#pragma once
// The replaceable services of the output layer: the clocks that date documents and calendars.
// Tests set them; `Hizmetler` (ekranlar/hizmetler.h) holds every layer's services.
#include <chrono>
#include <functional>

#include "zaman.h"

namespace pilta {

struct CiktiHizmetleri {
  // The clock that dates the documents (the footer's creation date).
  std::function<ZamanDamgasi()> pdfSaati = [] { return simdi(); };
  // The clock stamping the calendars' DTSTAMP.
  std::function<std::chrono::sys_seconds()> takvimSaati = [] {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  };
};

// The services in force.
inline CiktiHizmetleri& ciktiHizmetleri() {
  static CiktiHizmetleri hizmetler;
  return hizmetler;
}

}  // namespace pilta
