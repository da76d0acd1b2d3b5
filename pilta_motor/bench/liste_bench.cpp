// Pasting a staff list parses it on every change of the paste window: a spreadsheet export of
// tens of thousands of rows must parse in a blink (target: 50 000 lines in 200 ms or less).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "liste.h"

namespace pilta {
namespace {

// A tab-separated export with a header, unique names, registry numbers, phones and post names.
std::string buyukListe(int n) {
  static const char* adlar[] = {"Ayşe",  "Mehmet",  "Fatma",  "Ahmet",
                                "Emine", "Mustafa", "Zeynep", "Hüseyin"};
  static const char* soyadlar[] = {"Yılmaz", "Kaya",   "Demir", "Şahin",
                                   "Çelik",  "Öztürk", "Aydın", "Arslan"};
  std::string s = "Sıra\tAdı Soyadı\tSicil No\tTelefon\tBölüm\n";
  for (int i = 0; i < n; ++i) {
    s += std::to_string(i + 1) + "\t" + adlar[i % 8] + " " + soyadlar[(i / 8) % 8] + " " +
         std::to_string(i) + "\t" + std::to_string(100000 + i) + "\t0532 " +
         std::to_string(1000000 + i) + "\tBölüm " + std::to_string(i % 5) + "\n";
  }
  return s;
}

void BM_personelListesiCoz(benchmark::State& state) {
  const std::string metin = buyukListe(static_cast<int>(state.range(0)));
  std::vector<ListeKisisi> mevcut;
  for (int i = 0; i < 200; ++i) mevcut.push_back({"Kayıtlı Kişi " + std::to_string(i), ""});
  const std::vector<std::string> noktalar = {"Bölüm 0", "Bölüm 1", "Bölüm 2"};
  for (auto _ : state) benchmark::DoNotOptimize(personelListesiCoz(metin, mevcut, noktalar));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_personelListesiCoz)
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace pilta
