// The month distribution with staff requests against the same month without them, the way the
// schedule page runs it (the improvement pass when places stay open).
#include <benchmark/benchmark.h>

#include "buyuk_isletme.h"
#include "dagitim.h"
#include "iyilestirme.h"

namespace pilta {
namespace {

// `n` requests spread over the month and the staff: every other one a day off, the rest a shift.
Isletme istekli(int kisiSayisi, int n) {
  Isletme is = buyukIsletme(kisiSayisi);
  for (int i = 0; i < n; ++i) {
    const Personel& p = is.personel[static_cast<std::size_t>((i * 7) % kisiSayisi)];
    Istek r;
    r.id = "istek" + std::to_string(i);
    r.personel = p.id;
    const int gun = 1 + (i * 11) % 31;
    r.tarih = std::string("2026-03-") + (gun < 10 ? "0" : "") + std::to_string(gun);
    if (i % 2) {
      r.tur = IstekTuru::vardiya;
      r.vardiya = is.vardiyalar[static_cast<std::size_t>(i % 3) % is.vardiyalar.size()].id;
    }
    is.istekler.push_back(std::move(r));
  }
  return is;
}

void BM_AyiDagitIstekli(benchmark::State& durum) {
  const Isletme is = istekli(static_cast<int>(durum.range(0)), static_cast<int>(durum.range(1)));
  const DagitimSecenekleri sec;
  int eksik = 0, karsilanan = 0;
  for (auto _ : durum) {
    auto r = ayiDagit(is, "2026-03", sec);
    if (r.eksikSayisi() > 0) iyilestir(is, "2026-03", sec, r);
    eksik = r.eksikSayisi();
    karsilanan = r.istekKarsilanan;
    benchmark::DoNotOptimize(r);
  }
  durum.counters["eksik"] = eksik;
  durum.counters["karsilanan"] = karsilanan;
}
BENCHMARK(BM_AyiDagitIstekli)
    ->ArgNames({"kisi", "istek"})
    ->Args({300, 0})
    ->Args({300, 300})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace pilta
