// The audit runs on every change of the schedule page; these measure it on large months.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "buyuk_isletme.h"
#include "dagitim.h"
#include "denetim.h"
#include "isletme.h"
#include "takas.h"

namespace pilta {
namespace {

// A production business whose every thirteenth person never works on Sundays; see
// donusumluIsletme for the rest.
Isletme denetimIsletmesi(int n, const std::string& ay) {
  Isletme i = donusumluIsletme(n, ay);
  i.id = "bench";
  i.tur = IsletmeTuru::uretim;
  for (std::size_t k = 0; k < i.personel.size(); k += 13) i.personel[k].bosGunler = {6};
  return i;
}

// March's audit, reported with how many warnings it gives and on how many assignments.
void ayiDenetle(benchmark::State& state, const Isletme& i) {
  std::size_t uyari = 0;
  for (auto _ : state) {
    auto u = cizelgeDenetle(i, "2026-03");
    uyari = u.size();
    benchmark::DoNotOptimize(u);
  }
  state.counters["uyari"] = static_cast<double>(uyari);
  state.counters["atama"] = static_cast<double>(i.cizelgeler.at("2026-03").atamalar.size());
}

// Worst case: a month full of surplus, leaves and restrictions, hundreds of warnings with cells.
void BM_cizelgeDenetle_cokUyari(benchmark::State& state) {
  ayiDenetle(state, denetimIsletmesi(static_cast<int>(state.range(0)), "2026-03"));
}
BENCHMARK(BM_cizelgeDenetle_cokUyari)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// A month as the distribution leaves it: n people, n/10 posts needing five people a day over three
// shifts, a few leaves and restrictions; the previous month distributed first.
Isletme dagitilmisIsletme(int n) {
  Isletme i = ucVardiyaliIsletme(n, 2, 2, 1);
  i.id = "bench-dagitilmis";
  i.ad = "Dağıtılmış işletme";
  i.tur = IsletmeTuru::guvenlik;
  for (int k = 0; k < n; ++k) {
    Personel& p = i.personel[static_cast<std::size_t>(k)];
    if (k % 13 == 0) p.bosGunler = {6};
    if (k % 19 == 0) p.geceCalisamaz = true;
    if (k % 9 == 0)
      i.izinler.push_back(Izin{"iz" + std::to_string(k), p.id,
                               "2026-03-" + std::to_string(10 + k % 10),
                               "2026-03-" + std::to_string(12 + k % 10), IzinTuru::yillik, ""});
  }
  for (const char* ay : {"2026-02", "2026-03"}) {
    auto sonuc = ayiDagit(i, ay);
    i.cizelgeler[ay] = std::move(sonuc.cizelge);
    i.desenSirasi = std::move(sonuc.desenSirasi);
  }
  return i;
}

const Isletme& dagitilmis(int n) {
  static std::map<int, Isletme> onbellek;
  auto it = onbellek.find(n);
  if (it == onbellek.end()) it = onbellek.emplace(n, dagitilmisIsletme(n)).first;
  return it->second;
}

void BM_cizelgeDenetle(benchmark::State& state) {
  ayiDenetle(state, dagitilmis(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_cizelgeDenetle)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

void BM_atamaSorunlari(benchmark::State& state) {
  const Isletme i = denetimIsletmesi(static_cast<int>(state.range(0)), "2026-03");
  for (auto _ : state)
    benchmark::DoNotOptimize(atamaSorunlari(i, "2026-03-16", "n1", "kisi5", "s"));
}
BENCHMARK(BM_atamaSorunlari)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_takasSorunlari(benchmark::State& state) {
  const Isletme i = denetimIsletmesi(static_cast<int>(state.range(0)), "2026-03");
  for (auto _ : state)
    benchmark::DoNotOptimize(
        takasSorunlari(i, "2026-03", {"2026-03-16", "kisi5"}, {"2026-03-17", "kisi6"}));
}
BENCHMARK(BM_takasSorunlari)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pilta
