// libFuzzer target; the check itself lives with the tests, which replay every input kept.
#include "fuzz_denetimleri.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
  pilta::fuzz::surumDene(veri, boyut);
  return 0;
}
