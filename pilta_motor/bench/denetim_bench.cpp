// The audit runs on every change of the schedule page; these measure it on large months.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "dagitim.h"
#include "denetim.h"
#include "isletme.h"
#include "takas.h"

namespace pilta {
namespace {

std::string gunYazisi(const Tarih& t) { return tarihYaz(t); }

// A business of n people on three eight-hour shifts over n/10 posts, with this month and the
// previous one filled the way a rotation fills them: five days on, two off, a week per shift.
Isletme denetimIsletmesi(int n, const std::string& ay) {
  Isletme i;
  i.id = "bench";
  i.ad = "Büyük işletme";
  i.tur = IsletmeTuru::uretim;
  i.vardiyalar = {Vardiya{"s", "Sabah", "S", 480, 480, 30}, Vardiya{"a", "Akşam", "A", 960, 480, 30},
                  Vardiya{"g", "Gece", "G", 0, 480, 30}};
  const int noktaSayisi = std::max(1, n / 10);
  for (int p = 0; p < noktaSayisi; ++p) {
    Nokta nk;
    nk.id = "n" + std::to_string(p);
    nk.ad = "Nokta " + std::to_string(p);
    for (const char* v : {"s", "a", "g"}) nk.ihtiyac.ata(v, 2);
    if (p % 4 == 0) nk.gunler = {0, 1, 2, 3, 4, 5};
    i.noktalar.push_back(nk);
  }
  for (int k = 0; k < n; ++k) {
    Personel p;
    p.id = "kisi" + std::to_string(k);
    p.ad = "Kişi " + std::to_string(k);
    if (k % 7 == 0) p.noktalar = {"n" + std::to_string(k % noktaSayisi)};
    if (k % 13 == 0) p.bosGunler = {6};
    if (k % 17 == 0) p.haftalikGun = 4;
    i.personel.push_back(p);
    if (k % 9 == 0) {
      auto gunler = ayGunleri(ay);
      i.izinler.push_back(Izin{"iz" + std::to_string(k), p.id, tarihYaz(gunler[k % 20]),
                               tarihYaz(gunler[k % 20 + 3]), IzinTuru::yillik, ""});
    }
  }
  for (const std::string& a : {ayKaydir(ay, -1), ay}) {
    Cizelge c;
    c.ay = a;
    for (const Tarih& t : ayGunleri(a)) {
      const int no = gunNo(t);
      const std::string g = gunYazisi(t);
      for (int k = 0; k < n; ++k) {
        if ((no + k) % 7 >= 5) continue;
        const int hafta = (no + k) / 7;
        const char* v = (hafta + k) % 3 == 0 ? "s" : (hafta + k) % 3 == 1 ? "a" : "g";
        c.atamalar.push_back(Atama{g, "n" + std::to_string(k % noktaSayisi), v, "kisi" + std::to_string(k), k % 11 == 0});
      }
    }
    i.cizelgeler[a] = std::move(c);
  }
  return i;
}

// Worst case: a month full of surplus, leaves and restrictions, hundreds of warnings with cells.
void BM_cizelgeDenetle_cokUyari(benchmark::State& state) {
  const Isletme i = denetimIsletmesi(static_cast<int>(state.range(0)), "2026-03");
  std::size_t uyari = 0;
  for (auto _ : state) {
    auto u = cizelgeDenetle(i, "2026-03");
    uyari = u.size();
    benchmark::DoNotOptimize(u);
  }
  state.counters["uyari"] = static_cast<double>(uyari);
  state.counters["atama"] = static_cast<double>(i.cizelgeler.at("2026-03").atamalar.size());
}
BENCHMARK(BM_cizelgeDenetle_cokUyari)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// A month as the distribution leaves it: n people, n/10 posts needing five people a day over three
// shifts, a few leaves and restrictions; the previous month distributed first.
Isletme dagitilmisIsletme(int n) {
  Isletme i;
  i.id = "bench-dagitilmis";
  i.ad = "Dağıtılmış işletme";
  i.tur = IsletmeTuru::guvenlik;
  i.vardiyalar = {Vardiya{"s", "Sabah", "S", 480, 480, 30}, Vardiya{"a", "Akşam", "A", 960, 480, 30},
                  Vardiya{"g", "Gece", "G", 0, 480, 30}};
  const int noktaSayisi = std::max(1, n / 10);
  for (int p = 0; p < noktaSayisi; ++p) {
    Nokta nk;
    nk.id = "n" + std::to_string(p);
    nk.ad = "Nokta " + std::to_string(p);
    nk.ihtiyac.ata("s", 2);
    nk.ihtiyac.ata("a", 2);
    nk.ihtiyac.ata("g", 1);
    i.noktalar.push_back(nk);
  }
  for (int k = 0; k < n; ++k) {
    Personel p;
    p.id = "kisi" + std::to_string(k);
    p.ad = "Kişi " + std::to_string(k);
    if (k % 7 == 0) p.noktalar = {"n" + std::to_string(k % noktaSayisi)};
    if (k % 13 == 0) p.bosGunler = {6};
    if (k % 19 == 0) p.geceCalisamaz = true;
    i.personel.push_back(p);
    if (k % 9 == 0)
      i.izinler.push_back(Izin{"iz" + std::to_string(k), p.id, "2026-03-" + std::to_string(10 + k % 10),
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
  const Isletme& i = dagitilmis(static_cast<int>(state.range(0)));
  std::size_t uyari = 0;
  for (auto _ : state) {
    auto u = cizelgeDenetle(i, "2026-03");
    uyari = u.size();
    benchmark::DoNotOptimize(u);
  }
  state.counters["uyari"] = static_cast<double>(uyari);
  state.counters["atama"] = static_cast<double>(i.cizelgeler.at("2026-03").atamalar.size());
}
BENCHMARK(BM_cizelgeDenetle)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_atamaSorunlari(benchmark::State& state) {
  const Isletme i = denetimIsletmesi(static_cast<int>(state.range(0)), "2026-03");
  for (auto _ : state) benchmark::DoNotOptimize(atamaSorunlari(i, "2026-03-16", "n1", "kisi5", "s"));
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
