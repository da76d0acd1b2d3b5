// The timesheet runs on every change of the schedule page; the replacement ranking and the month
// fit run on a click. These measure them on large distributed-looking months.
#include <benchmark/benchmark.h>

#include <map>

#include "buyuk_isletme.h"
#include "dagitim.h"
#include "kapasite.h"
#include "puantaj.h"
#include "uydur.h"
#include "yerine.h"

namespace pilta {
namespace {

// Every other leave is a sick note; see donusumluIsletme for the rest.
Isletme puantajIsletmesi(int n, const std::string& ay) {
  Isletme i = donusumluIsletme(n, ay);
  i.id = "bench-puantaj";
  i.tur = IsletmeTuru::diger;
  for (std::size_t k = 1; k < i.izinler.size(); k += 2) i.izinler[k].tur = IzinTuru::rapor;
  return i;
}

void BM_puantaj(benchmark::State& state) {
  const Isletme i = puantajIsletmesi(static_cast<int>(state.range(0)), "2026-03");
  for (auto _ : state) benchmark::DoNotOptimize(puantaj(i, "2026-03"));
  state.counters["atama"] = static_cast<double>(i.cizelgeler.at("2026-03").atamalar.size());
}
BENCHMARK(BM_puantaj)->Arg(300)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same on a month the distribution filled (one attempt; built once per size).
const Isletme& dagitilmis(int n) {
  static std::map<int, Isletme> hazir;
  auto it = hazir.find(n);
  if (it == hazir.end()) {
    Isletme i = buyukIsletme(n, "2026-03");
    DagitimSecenekleri s;
    s.deneme = 1;
    i.cizelgeler["2026-03"] = ayiDagit(i, "2026-03", s).cizelge;
    it = hazir.emplace(n, std::move(i)).first;
  }
  return it->second;
}

void BM_puantajDagitilmis(benchmark::State& state) {
  const Isletme& i = dagitilmis(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(puantaj(i, "2026-03"));
  state.counters["atama"] = static_cast<double>(i.cizelgeler.at("2026-03").atamalar.size());
}
BENCHMARK(BM_puantajDagitilmis)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_ayinPersoneli(benchmark::State& state) {
  const Isletme i = puantajIsletmesi(static_cast<int>(state.range(0)), "2026-03");
  for (auto _ : state) benchmark::DoNotOptimize(ayinPersoneli(i, "2026-03"));
}
BENCHMARK(BM_ayinPersoneli)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_yerineKimler(benchmark::State& state) {
  const Isletme i = puantajIsletmesi(static_cast<int>(state.range(0)), "2026-03");
  for (auto _ : state) benchmark::DoNotOptimize(yerineKimler(i, "2026-03-16", "n1", "s", "kisi5"));
}
BENCHMARK(BM_yerineKimler)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_kapasite(benchmark::State& state) {
  const Isletme i = puantajIsletmesi(static_cast<int>(state.range(0)), "2026-03");
  for (auto _ : state) {
    benchmark::DoNotOptimize(kisiTahmini(i, "2026-03-16"));
    benchmark::DoNotOptimize(kapasiteSorunlari(i, "2026-03-16"));
  }
}
BENCHMARK(BM_kapasite)->Arg(300)->Unit(benchmark::kMillisecond);

// The fix-problems action without the refill: finding and removing what no longer fits.
void BM_ayiDuzelt(benchmark::State& state) {
  const Isletme kaynak = puantajIsletmesi(static_cast<int>(state.range(0)), "2026-03");
  for (auto _ : state) {
    state.PauseTiming();
    Isletme i = kaynak;
    state.ResumeTiming();
    benchmark::DoNotOptimize(ayiDuzelt(i, "2026-03", "2026-03-01", false));
  }
}
BENCHMARK(BM_ayiDuzelt)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pilta
