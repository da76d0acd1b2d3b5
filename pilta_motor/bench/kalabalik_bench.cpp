// One post and a very large staff: the rotation is as long as the team, so its set-up must grow
// with the staff, not with its square. Time per distribution, and the peak memory one
// distribution adds (Linux only). One worker thread, so the CPU time is the whole work.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "dagitim.h"
#include "isletme.h"

#if defined(__linux__)
#include <malloc.h>

#include <cstring>
#endif

namespace pilta {
namespace {

// n people "k0"… on three eight-hour shifts at one post needing two people on each, every day.
Isletme tekNoktaliIsletme(int kisiSayisi) {
  Isletme is;
  is.id = "kalabalik";
  is.ad = "Kalabalık";
  is.vardiyalar = {Vardiya{"s", "Sabah", "S", 480, 480, 30},
                   Vardiya{"a", "Akşam", "A", 960, 480, 30}, Vardiya{"g", "Gece", "G", 0, 480, 30}};
  Nokta n;
  n.id = "n";
  n.ad = "Kapı";
  for (const char* v : {"s", "a", "g"}) n.ihtiyac.ata(v, 2);
  is.noktalar.push_back(std::move(n));
  is.personel.reserve(static_cast<std::size_t>(kisiSayisi));
  for (int k = 0; k < kisiSayisi; ++k) {
    Personel p;
    p.id = "k" + std::to_string(k);
    p.ad = "Kişi " + std::to_string(k + 1);
    is.personel.push_back(std::move(p));
  }
  return is;
}

#if defined(__linux__)
// A "Vm…:" line of /proc/self/status, in MB.
double durumMB(const char* alan) {
  std::ifstream f("/proc/self/status");
  std::string satir;
  while (std::getline(f, satir))
    if (satir.starts_with(alan)) return std::stod(satir.substr(std::strlen(alan))) / 1024.0;
  return -1;
}

// The peak resident memory `is` adds to this process, in MB: free heap is handed back first and
// the kernel's peak mark is reset to the present, so only this run's growth counts.
template <class F>
double tepeBellekMB(F&& is) {
  malloc_trim(0);
  { std::ofstream("/proc/self/clear_refs") << "5"; }
  const double once = durumMB("VmRSS:");
  is();
  return durumMB("VmHWM:") - once;
}
#endif

void BM_TekNoktaKalabalik(benchmark::State& durum) {
  const Isletme is = tekNoktaliIsletme(static_cast<int>(durum.range(0)));
  DagitimSecenekleri s;
  s.isParcacigi = 1;
  int eksik = 0;
  for (auto _ : durum) {
    auto r = ayiDagit(is, "2026-03", s);
    eksik = r.eksikSayisi();
    benchmark::DoNotOptimize(r);
  }
  durum.counters["eksik"] = eksik;
#if defined(__linux__)
  durum.counters["tepeMB"] =
      tepeBellekMB([&] { benchmark::DoNotOptimize(ayiDagit(is, "2026-03", s)); });
#endif
}
BENCHMARK(BM_TekNoktaKalabalik)
    ->ArgName("kisi")
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace pilta
