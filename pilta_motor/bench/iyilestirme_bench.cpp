// The improvement pass and the lower bound on short-staffed 300- and 1000-person months.
#include <benchmark/benchmark.h>

#include "alt_sinir.h"
#include "buyuk_isletme.h"
#include "dagitim.h"
#include "iyilestirme.h"

namespace pilta {
namespace {

// The large business with every third person gone: places stay open.
Isletme kisaKadro(int kisiSayisi) {
  Isletme is = buyukIsletme(kisiSayisi);
  std::vector<Personel> kalan;
  for (std::size_t i = 0; i < is.personel.size(); ++i)
    if (i % 3 != 2) kalan.push_back(is.personel[i]);
  is.personel = std::move(kalan);
  return is;
}

// The pass after the distribution, with its default budget.
void BM_Iyilestirme(benchmark::State& durum) {
  const Isletme is = kisaKadro(static_cast<int>(durum.range(0)));
  const DagitimSonucu ilk = ayiDagit(is, "2026-03");
  const AyKurallari kurallar(is, "2026-03", {});
  IyilestirmeSecenekleri s;
  s.altSinir = altSinir(kurallar);
  IyilestirmeSonucu rapor;
  for (auto _ : durum) {
    DagitimSonucu sonuc = ilk;
    rapor = iyilestir(is, kurallar, sonuc, s);
    benchmark::DoNotOptimize(sonuc);
  }
  durum.counters["eksik_ilk"] = rapor.eksikIlk;
  durum.counters["eksik"] = rapor.eksikSon;
  durum.counters["alt_sinir"] = s.altSinir;
  durum.counters["adim"] = static_cast<double>(rapor.adim);
}
BENCHMARK(BM_Iyilestirme)
    ->ArgName("kisi")
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The bound alone (the rules prepared), and with the preparation.
void BM_AltSinir(benchmark::State& durum) {
  const Isletme is = kisaKadro(static_cast<int>(durum.range(0)));
  const AyKurallari kurallar(is, "2026-03", {});
  int sinir = 0;
  for (auto _ : durum) benchmark::DoNotOptimize(sinir = altSinir(kurallar));
  durum.counters["alt_sinir"] = sinir;
}
BENCHMARK(BM_AltSinir)
    ->ArgName("kisi")
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The tight bound (priced places, each person planned exactly), steered by the pass's result.
void BM_SikiAltSinir(benchmark::State& durum) {
  const Isletme is = kisaKadro(static_cast<int>(durum.range(0)));
  DagitimSonucu sonuc = ayiDagit(is, "2026-03");
  const AyKurallari kurallar(is, "2026-03", {});
  iyilestir(is, kurallar, sonuc);
  SikiSinirSecenekleri s;
  s.bilinenEksik = sonuc.eksikSayisi();
  int sinir = 0;
  for (auto _ : durum) benchmark::DoNotOptimize(sinir = sikiAltSinir(kurallar, s));
  durum.counters["siki_sinir"] = sinir;
  durum.counters["eksik"] = s.bilinenEksik;
  durum.counters["alt_sinir"] = altSinir(kurallar);
}
BENCHMARK(BM_SikiAltSinir)
    ->ArgName("kisi")
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The tight bound again after a hand edit (one kept shift moved), started from the first run's
// prices, as the window does it.
void BM_SikiAltSinirDuzenlemeden(benchmark::State& durum) {
  Isletme is = kisaKadro(static_cast<int>(durum.range(0)));
  DagitimSonucu sonuc = ayiDagit(is, "2026-03");
  SikiSinirIzi iz;
  {
    const AyKurallari kurallar(is, "2026-03", {});
    SikiSinirSecenekleri s;
    s.iz = &iz;
    sikiAltSinir(kurallar, s);
  }
  Cizelge c = sonuc.cizelge;
  c.atamalar.front().e = true;
  is.cizelgeler.ata("2026-03", c);
  const AyKurallari kurallar(is, "2026-03", {});
  int sinir = 0;
  for (auto _ : durum) {
    SikiSinirIzi kopya = iz;
    SikiSinirSecenekleri s;
    s.iz = &kopya;
    benchmark::DoNotOptimize(sinir = sikiAltSinir(kurallar, s));
  }
  durum.counters["siki_sinir"] = sinir;
}
BENCHMARK(BM_SikiAltSinirDuzenlemeden)
    ->ArgName("kisi")
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_AltSinirHazirlikla(benchmark::State& durum) {
  const Isletme is = kisaKadro(static_cast<int>(durum.range(0)));
  for (auto _ : durum) benchmark::DoNotOptimize(altSinir(is, "2026-03"));
}
BENCHMARK(BM_AltSinirHazirlikla)
    ->ArgName("kisi")
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace pilta
