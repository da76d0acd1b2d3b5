// libFuzzer target: the settings file reader. What it accepts is an object that reads back the
// same after writing; what it refuses it refuses with an exception, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "veri/ayarlar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
  const std::string_view metin(reinterpret_cast<const char*>(veri), boyut);
  pilta::Json j;
  try {
    j = pilta::ayarMetniCoz(metin);
  } catch (const std::exception&) {
    return 0;
  }
  if (!j.is_object()) std::abort();
  if (pilta::ayarMetniCoz(j.dump()) != j) std::abort();
  return 0;
}
