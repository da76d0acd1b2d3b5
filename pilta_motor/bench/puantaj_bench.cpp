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

// n people on three shifts over n/10 posts; this month and the previous one filled five days on,
// two off, a week per shift; some leaves, part-timers and hand-made work.
Isletme puantajIsletmesi(int n, const std::string& ay) {
  Isletme i;
  i.id = "bench-puantaj";
  i.ad = "Büyük işletme";
  i.vardiyalar = {Vardiya{"s", "Sabah", "S", 480, 480, 30},
                  Vardiya{"a", "Akşam", "A", 960, 480, 30}, Vardiya{"g", "Gece", "G", 0, 480, 30}};
  const int noktaSayisi = std::max(1, n / 10);
  for (int p = 0; p < noktaSayisi; ++p) {
    Nokta nk;
    nk.id = "n" + std::to_string(p);
    nk.ad = "Nokta " + std::to_string(p);
    for (const char* v : {"s", "a", "g"}) nk.ihtiyac.ata(v, 2);
    if (p % 4 == 0) nk.gunler = {0, 1, 2, 3, 4, 5};
    i.noktalar.push_back(nk);
  }
  const auto gunler = ayGunleri(ay);
  for (int k = 0; k < n; ++k) {
    Personel p;
    p.id = "kisi" + std::to_string(k);
    p.ad = "Kişi " + std::to_string(k);
    if (k % 7 == 0) p.noktalar = {"n" + std::to_string(k % noktaSayisi)};
    if (k % 17 == 0) p.haftalikGun = 4;
    i.personel.push_back(p);
    if (k % 9 == 0)
      i.izinler.push_back(Izin{"iz" + std::to_string(k), p.id, tarihYaz(gunler[k % 20]),
                               tarihYaz(gunler[k % 20 + 3]),
                               k % 2 ? IzinTuru::rapor : IzinTuru::yillik, ""});
  }
  for (const std::string& a : {ayKaydir(ay, -1), ay}) {
    Cizelge c;
    c.ay = a;
    for (const Tarih& t : ayGunleri(a)) {
      const int no = gunNo(t);
      const std::string g = tarihYaz(t);
      for (int k = 0; k < n; ++k) {
        if ((no + k) % 7 >= 5) continue;
        const int hafta = (no + k) / 7;
        const char* v = (hafta + k) % 3 == 0 ? "s" : (hafta + k) % 3 == 1 ? "a" : "g";
        c.atamalar.push_back(Atama{g, "n" + std::to_string(k % noktaSayisi), v,
                                   "kisi" + std::to_string(k), k % 11 == 0});
      }
    }
    i.cizelgeler[a] = std::move(c);
  }
  return i;
}

void BM_puantaj(benchmark::State& state) {
  const Isletme i = puantajIsletmesi(static_cast<int>(state.range(0)), "2026-03");
  for (auto _ : state) benchmark::DoNotOptimize(puantaj(i, "2026-03"));
  state.counters["atama"] = static_cast<double>(i.cizelgeler.at("2026-03").atamalar.size());
}
BENCHMARK(BM_puantaj)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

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
