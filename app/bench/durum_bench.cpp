// The editing state on a large business: what one change costs the interface thread (undo
// snapshot, applying, handing the save to the writer), what sixty undo steps hold in memory, and
// what the start costs the interface thread next to the daily backup it hands to a worker.
// A business of 300 people with 12 distributed months (the start also at 1 000 people, 24 months).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>

#include "buyuk_isletme.h"
#include "veri/durum.h"

namespace pilta {
namespace {

// Every month of 2026 filled the way a distribution fills it: each person on about five days
// of seven, on one of the posts and shifts.
Isletme dagitilmisIsletme(int kisi = 300, int aySayisi = 12) {
  Isletme is = buyukIsletme(kisi);
  for (int s = 0; s < aySayisi; ++s) {
    const int a = s % 12 + 1;
    std::string ay = std::to_string(2026 + s / 12) + "-" + (a < 10 ? "0" : "") + std::to_string(a);
    Cizelge c;
    c.ay = ay;
    c.dagitim = simdi();
    for (const Tarih& g : ayGunleri(ay)) {
      const std::string gun = tarihYaz(g);
      for (std::size_t k = 0; k < is.personel.size(); ++k) {
        if ((k + static_cast<std::size_t>(g.gun)) % 7 < 2) continue;
        const Nokta& n = is.noktalar[k % is.noktalar.size()];
        const Vardiya& v =
            is.vardiyalar[(k / 7 + static_cast<std::size_t>(g.gun) / 7) % is.vardiyalar.size()];
        c.atamalar.push_back(Atama{gun, n.id, v.id, is.personel[k].id, false});
      }
    }
    is.cizelgeler.ata(ay, std::move(c));
  }
  return is;
}

// One hand edit of one cell in March: the typical change on the schedule page.
void hucreyiDegistir(Isletme& i, int sira) {
  auto& atamalar = i.cizelgeler.at("2026-03").atamalar;
  Atama& eski = atamalar[static_cast<std::size_t>(sira) % atamalar.size()];
  eski = Atama{eski.g, eski.n, eski.v == "sabah" ? "aksam" : "sabah", eski.p, true};
}

// degistir: undo snapshot + applying + notifying + restarting the save timer.
void BM_Degistir(benchmark::State& durum) {
  IsletmeDurumu s(std::make_shared<Isletme>(dagitilmisIsletme()), std::make_shared<BellekDeposu>(),
                  false);
  int sira = 0;
  for (auto _ : durum) s.degistir([&](Isletme& i) { hucreyiDegistir(i, sira++); });
}
BENCHMARK(BM_Degistir)->Unit(benchmark::kMillisecond);

// Everything a change costs the interface thread, including the part of the save done there
// (its snapshot); the encoding and writing run on the writer thread.
void BM_DegistirVeKaydet(benchmark::State& durum) {
  IsletmeDurumu s(std::make_shared<Isletme>(dagitilmisIsletme()), std::make_shared<BellekDeposu>(),
                  false);
  int sira = 0;
  for (auto _ : durum) {
    s.degistir([&](Isletme& i) { hucreyiDegistir(i, sira++); });
    s.kaydet();
    durum.PauseTiming();
    s.kaydetVeBekle();
    durum.ResumeTiming();
  }
}
BENCHMARK(BM_DegistirVeKaydet)->Unit(benchmark::kMillisecond);

// Heap held by 60 undo steps of hand edits (unchanged months are shared between steps).
void BM_AltmisAdimBellegi(benchmark::State& durum) {
  for (auto _ : durum) {
    durum.PauseTiming();
    auto isletme = std::make_shared<Isletme>(dagitilmisIsletme());
    IsletmeDurumu s(isletme, std::make_shared<BellekDeposu>(), false);
    malloc_trim(0);
    auto once = mallinfo2().uordblks;
    durum.ResumeTiming();
    for (int k = 0; k < 60; ++k) s.degistir([&](Isletme& i) { hucreyiDegistir(i, k); });
    durum.PauseTiming();
    auto sonra = mallinfo2().uordblks;
    durum.counters["MB"] = static_cast<double>(sonra - once) / (1024.0 * 1024.0);
    durum.ResumeTiming();
  }
}
BENCHMARK(BM_AltmisAdimBellegi)->Unit(benchmark::kMillisecond)->Iterations(3);

// The start: reading the data folder and opening the business on the interface thread (timed),
// the daily backup on its worker (its time in "yedek_ms", the business file in "MB").
void BM_BaslangicVeGunlukYedek(benchmark::State& durum) {
  QTemporaryDir dizin;
  const std::filesystem::path kok(dizin.path().toStdString());
  DosyaDeposu(kok).kaydet(
      dagitilmisIsletme(static_cast<int>(durum.range(0)), static_cast<int>(durum.range(1))));
  std::error_code ec;
  for (const auto& g : std::filesystem::directory_iterator(kok / "isletmeler"))
    durum.counters["MB"] = static_cast<double>(g.file_size(ec)) / (1024.0 * 1024.0);
  double yedekMs = 0;
  for (auto _ : durum) {
    durum.PauseTiming();
    std::filesystem::remove_all(kok / "yedekler");
    durum.ResumeTiming();
    UygulamaDurumu d(std::make_shared<DosyaDeposu>(kok), std::make_shared<BellekAyarlari>());
    d.yukle();
    durum.PauseTiming();
    const auto bas = std::chrono::steady_clock::now();
    if (d.gunlukYedegiBekle() != 1) durum.SkipWithError("günlük yedek alınmadı");
    yedekMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count();
    durum.ResumeTiming();
  }
  durum.counters["yedek_ms"] = yedekMs / static_cast<double>(durum.iterations());
}
BENCHMARK(BM_BaslangicVeGunlukYedek)
    ->Args({300, 12})
    ->Args({1000, 24})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace pilta

int main(int argc, char** argv) {
  QCoreApplication uygulama(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
