// A full month distribution with 10 attempts, the way the schedule page runs it.
#include <benchmark/benchmark.h>

#include "buyuk_isletme.h"
#include "dagitim.h"

namespace pilta {
namespace {

// The business is const and its result is never stored back, so each iteration distributes the
// same empty March. Building it stays outside the timed loop.
void dagit(benchmark::State& durum, const Isletme& is, int isParcacigi) {
  DagitimSecenekleri s;
  s.isParcacigi = isParcacigi;
  int eksik = 0;
  for (auto _ : durum) {
    auto r = ayiDagit(is, "2026-03", s);
    eksik = r.eksikSayisi();
    benchmark::DoNotOptimize(r);
  }
  // Holds the open places of the last iteration, so a speed gain that leaves more places unfilled
  // shows up beside the time.
  durum.counters["eksik"] = eksik;
}

void BM_AyiDagitFabrika(benchmark::State& durum) {
  const Isletme is = fabrikaBenzeri();
  dagit(durum, is, static_cast<int>(durum.range(0)));
}
BENCHMARK(BM_AyiDagitFabrika)
    ->ArgName("is")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_AyiDagit(benchmark::State& durum) {
  const Isletme is = buyukIsletme(static_cast<int>(durum.range(0)));
  dagit(durum, is, static_cast<int>(durum.range(1)));
}
// The pair {1000, 1} builds 1000 people over 1000 / 25 = 40 posts and sets isParcacigi to 1. Wall
// time is reported because work on other threads would not count in the main thread's CPU time.
BENCHMARK(BM_AyiDagit)
    ->ArgNames({"kisi", "is"})
    ->Args({30, 0})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({3000, 0})
    ->Args({10000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The copy forward runs the same engine with preferences: measured on a distributed February.
void BM_GecenAydanKopyala(benchmark::State& durum) {
  Isletme is = buyukIsletme(static_cast<int>(durum.range(0)), "2026-02");
  auto subat = ayiDagit(is, "2026-02");
  // February's schedule and pattern order must both be in place before the loop; only the copy
  // into March is timed.
  is.cizelgeler.ata("2026-02", subat.cizelge);
  is.desenSirasi = subat.desenSirasi;
  for (auto _ : durum) benchmark::DoNotOptimize(gecenAydanKopyala(is, "2026-03"));
}
BENCHMARK(BM_GecenAydanKopyala)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pilta
