// Replays the fuzzers' seed inputs and every input they ever stopped on through the same checks
// (pilta_motor/fuzz): a check that fails aborts this test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_denetimleri.h"

namespace pilta {
namespace {

namespace fs = std::filesystem;

using Denetim = void (*)(const std::uint8_t*, std::size_t);

int hepsiniDene(const std::string& hedef, Denetim denetim) {
  int sayi = 0;
  for (const char* klasor : {"tohumlar", "kayitlar"}) {
    const fs::path yol = fs::path(PILTA_KAYNAK_KLASORU) / "pilta_motor" / "fuzz" / klasor / hedef;
    if (!fs::is_directory(yol)) continue;
    for (const auto& dosya : fs::directory_iterator(yol)) {
      std::ifstream f(dosya.path(), std::ios::binary);
      const std::string veri{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
      SCOPED_TRACE(dosya.path().string());
      denetim(reinterpret_cast<const std::uint8_t*>(veri.data()), veri.size());
      ++sayi;
    }
  }
  return sayi;
}

TEST(FuzzKayitlari, HerGirdiDenetimdenGecer) {
  EXPECT_GT(hepsiniDene("isletme", fuzz::isletmeDene), 0);
  EXPECT_GT(hepsiniDene("liste", fuzz::listeDene), 0);
  EXPECT_GT(hepsiniDene("surum", fuzz::surumDene), 0);
  EXPECT_GT(hepsiniDene("dagitim", fuzz::dagitimDene), 0);
}

}  // namespace
}  // namespace pilta
