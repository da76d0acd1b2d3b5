// The distribution's driver: the attempts (on threads when they are long), the best of them as
// the month, and copying the previous month forward.
#include "dagitim.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <exception>
#include <limits>
#include <thread>
#include <unordered_map>

#include "dagitim_ic.h"
#include "hata.h"
#include "istekler.h"
#include "zaman.h"

namespace pilta {

using namespace dagitim_ic;

namespace {

// Threads pay off only when an attempt is long enough to outweigh starting them.
int varsayilanIsParcacigi(const Hazirlik& h, int deneme) {
  // The work estimate is open person-places times staff. 600 places and 50 people give 30000,
  // which stays on the caller's thread, while 400 people give 240000, which goes on to the core
  // count.
  double is = 0;
  for (const auto& gun : h.yerler)
    for (const auto& y : gun) is += y.kalan;
  if (is * h.P < 200000) return 1;
  // The standard allows hardware_concurrency to return 0 when the count is unknown, and that is
  // taken as one core.
  const unsigned hw = std::thread::hardware_concurrency();
  // Every core the machine has, up to one attempt each (the result is the same on any number).
  return std::max(1, std::min(deneme, static_cast<int>(hw == 0 ? 1 : hw)));
}

}  // namespace

// The sum runs in 64 bits and is capped at the largest int, so the narrowing cannot wrap to a
// negative count.
int DagitimSonucu::eksikSayisi() const {
  i64 n = 0;
  for (const auto& e : eksikler) n += e.eksik;
  return static_cast<int>(std::min<i64>(n, std::numeric_limits<int>::max()));
}

DagitimSonucu ayiDagit(const Isletme& isletme, std::string_view ay, const DagitimSecenekleri& sec) {
  if (!ayAnahtariGecerli(ay)) throw Hata("Ay anahtarı geçersiz: \"" + std::string(ay) + "\"");
  // This precondition is tested only in builds that keep assert; with NDEBUG the caller alone is
  // responsible for it.
  assert(atamalarAylarinda(isletme));
  const Hazirlik h = hazirla(isletme, ay, sec);

  // Attempts are independent; whichever thread runs one, the best is chosen in attempt order.
  const int deneme = std::max(sec.deneme, 1);
  // A seed depends on the attempt number alone (0 gives 7, 1 gives 7926, 2 gives 15845), so an
  // attempt draws the same numbers whichever thread runs it.
  auto tohum = [](int k) { return k == 0 ? 7u : static_cast<std::uint32_t>(k) * 7919u + 7u; };
  // Sized before any worker starts: each attempt writes its own element, so no lock is needed and
  // the vector does not move under the threads.
  std::vector<DenemeSonucu> denemeler(static_cast<std::size_t>(deneme));
  const int isci =
      sec.isParcacigi > 0 ? std::min(sec.isParcacigi, deneme) : varsayilanIsParcacigi(h, deneme);
  if (isci <= 1) {
    for (int k = 0; k < deneme; ++k)
      denemeler[static_cast<std::size_t>(k)] = birDeneme(h, tohum(k));
  } else {
    // The atomic increment hands each attempt number to exactly one worker; a worker stops once
    // its number reaches deneme.
    std::atomic<int> siradaki{0};
    // An exception leaving a thread function would end the program, so each worker parks its own
    // here for the caller's thread to rethrow.
    std::vector<std::exception_ptr> hatalar(static_cast<std::size_t>(isci));
    std::vector<std::thread> iscler;
    for (int t = 0; t < isci; ++t)
      iscler.emplace_back([&, t] {
        try {
          for (int k = siradaki++; k < deneme; k = siradaki++)
            denemeler[static_cast<std::size_t>(k)] = birDeneme(h, tohum(k));
        } catch (...) {
          hatalar[static_cast<std::size_t>(t)] = std::current_exception();
        }
      });
    // All workers are joined before any error is rethrown: they use this function's locals by
    // reference, and destroying a joinable std::thread terminates the program.
    for (auto& t : iscler) t.join();
    for (auto& e : hatalar)
      if (e) std::rethrow_exception(e);
  }
  // The strict comparison keeps the earliest attempt on equal scores: 12, 9, 9 picks index 1.
  // Using <= would change which month is returned.
  std::size_t enIyi = 0;
  for (std::size_t k = 1; k < denemeler.size(); ++k)
    if (denemeler[k].skor < denemeler[enIyi].skor) enIyi = k;
  const DenemeSonucu& best = denemeler[enIyi];

  // Result list: kept work first, then the new places; then the output order.
  std::vector<Atama> atamalar;
  atamalar.reserve(h.korunanlar.size() + h.elleBoslar.size() + h.digerKorunanlar.size() +
                   best.yeni.size());
  for (const Atama* a : h.korunanlar) atamalar.push_back(*a);
  for (const Atama* a : h.elleBoslar) atamalar.push_back(*a);
  for (const Atama* a : h.digerKorunanlar) atamalar.push_back(*a);
  for (const auto& y : best.yeni) {
    Atama a;
    a.g = h.gunler[static_cast<std::size_t>(y.gun)].yazi;
    a.n = isletme.noktalar[static_cast<std::size_t>(y.nokta)].id;
    a.v = isletme.vardiyalar[static_cast<std::size_t>(y.vardiya)].id;
    a.p = h.kisiler[static_cast<std::size_t>(y.kisi)]->id;
    atamalar.push_back(std::move(a));
  }
  struct Anahtar {
    int n, v, k;
  };
  // The list positions are looked up once per row, parallel to atamalar. Sorting the indexes in
  // dizin instead of the rows keeps the two vectors matched while the comparator runs.
  std::vector<Anahtar> anahtarlar;
  anahtarlar.reserve(atamalar.size());
  for (const Atama& a : atamalar)
    anahtarlar.push_back({bul(h.noktaSira, a.n), bul(h.vardiyaSira, a.v), bul(h.kisiSira, a.p, 0)});
  std::vector<std::size_t> dizin(atamalar.size());
  for (std::size_t i = 0; i < dizin.size(); ++i) dizin[i] = i;
  // Orders by day text, then post, shift and person position. Being stable, it leaves rows equal
  // in all four in the order they were gathered, kept work before new.
  std::stable_sort(dizin.begin(), dizin.end(), [&](std::size_t a, std::size_t b) {
    if (atamalar[a].g != atamalar[b].g) return atamalar[a].g < atamalar[b].g;
    const Anahtar &x = anahtarlar[a], &y = anahtarlar[b];
    if (x.n != y.n) return x.n < y.n;
    if (x.v != y.v) return x.v < y.v;
    return x.k < y.k;
  });

  DagitimSonucu sonuc;
  sonuc.cizelge.ay = std::string(ay);
  sonuc.cizelge.atamalar.reserve(atamalar.size());
  // dizin holds each row index once, so no row is read after it has been moved from.
  for (std::size_t i : dizin) sonuc.cizelge.atamalar.push_back(std::move(atamalar[i]));
  sonuc.cizelge.dagitim = simdi();

  for (const auto& e : best.eksikler)
    sonuc.eksikler.push_back({e.eksik, h.gunler[static_cast<std::size_t>(e.gun)].yazi,
                              isletme.noktalar[static_cast<std::size_t>(e.nokta)].id,
                              isletme.vardiyalar[static_cast<std::size_t>(e.vardiya)].id});

  if (sec.tercih) {
    // One person may hold several rows on a day, so each person and day maps to a list of places.
    std::unordered_map<std::string, std::vector<std::string>> sonucYerleri;
    for (const Atama& a : sonuc.cizelge.atamalar)
      sonucYerleri[a.p + "|" + a.g].push_back(a.n + "|" + a.v);
    for (const auto& [anahtar, deger] : *sec.tercih) {
      // A key that is empty or ends in the separator carries no day, so it is not counted.
      if (anahtar.empty() || anahtar.back() == '|') continue;
      // The last separator is the one that counts, so a person id may itself contain one:
      // "a|b|2024-05-03" still yields the day 2024-05-03.
      const auto ayr = anahtar.rfind('|');
      const std::string gun = ayr == std::string::npos ? anahtar : anahtar.substr(ayr + 1);
      if (gun.compare(0, ay.size(), ay) != 0) continue;
      ++sonuc.tercihSayisi;
      auto it = sonucYerleri.find(anahtar);
      // Post and shift must both match; the same shift at another post does not count as kept.
      if (it != sonucYerleri.end() &&
          std::find(it->second.begin(), it->second.end(), deger) != it->second.end())
        ++sonuc.ayniKalan;
    }
  }

  // Starts from the business's present offsets, so people whose new offset is negative are not
  // touched. Offsets from donusumOfset are written after those from desenOfset.
  sonuc.desenSirasi = isletme.desenSirasi;
  for (int k = 0; k < h.P; ++k)
    if (h.desenOfset[static_cast<std::size_t>(k)] >= 0)
      sonuc.desenSirasi.ata(h.kisiler[static_cast<std::size_t>(k)]->id,
                            h.desenOfset[static_cast<std::size_t>(k)]);
  for (int k = 0; k < h.P; ++k)
    if (h.donusumOfset[static_cast<std::size_t>(k)] >= 0)
      sonuc.desenSirasi.ata(h.kisiler[static_cast<std::size_t>(k)]->id,
                            h.donusumOfset[static_cast<std::size_t>(k)]);

  // Requests come after the open places: with places open the improvement pass fills first and
  // honours them after (iyilestirme.h), so a request never costs a place.
  sonuc.istekAgirligi = sec.istekAgirligi;
  istekleriSay(isletme, sonuc);
  // The rules object repeats the whole preparation, so it is built only when a request is still
  // unmet, requests carry weight and no place is open.
  if (sonuc.istekKarsilanan < sonuc.istekSayisi && sec.istekAgirligi > 0 && sonuc.eksikler.empty())
    istekleriKarsila(isletme, AyKurallari(isletme, ay, sec), sonuc);
  return sonuc;
}

// The old rows are not placed directly: they become preferences for a normal ayiDagit run, so the
// result may differ from the copied month where its rules or scores demand it.
std::optional<DagitimSonucu> gecenAydanKopyala(const Isletme& isletme, std::string_view ay,
                                               int isParcacigi) {
  if (!ayAnahtariGecerli(ay)) throw Hata("Ay anahtarı geçersiz: \"" + std::string(ay) + "\"");
  const Cizelge* onceki = isletme.cizelgeler.bul(ayKaydir(ay, -1));
  if (!onceki) return std::nullopt;
  bool isVar = false;
  // Rows with an empty shift are not work; a month holding nothing else counts as having nothing
  // to copy.
  for (const Atama& a : onceki->atamalar) isVar = isVar || !a.v.empty();
  if (!isVar) return std::nullopt;

  std::unordered_map<std::string, bool> kadrodaMi;
  for (const Personel* p : isletme.calisanlar(ay)) kadrodaMi[p->id] = true;
  std::unordered_map<std::string, std::vector<Atama>> gunluk;
  for (const Atama& a : onceki->atamalar) {
    // Rows are dropped when the person is not on the new month's staff, or when the shift or post
    // no longer exists in the business.
    if (a.v.empty() || !kadrodaMi.count(a.p) || !isletme.vardiya(a.v) || !isletme.nokta(a.n))
      continue;
    gunluk[a.g].push_back(a);
  }
  std::map<std::string, std::string> tercih;
  // The days must run in ascending order, because late days read copies made earlier in this loop:
  // 31 May looks back to 3 May, which was itself filled from 5 April.
  for (const Tarih& t : ayGunleri(ay)) {
    const std::string bugunYazi = tarihYaz(t);
    auto it = gunluk.find(tarihYaz(gunTarihi(gunNo(t) - 28)));
    if (it == gunluk.end()) continue;
    // Copied by value because the rows are re-dated while the source day must keep its own. The
    // insertion below may also rehash the map and invalidate the iterator.
    std::vector<Atama> kopyalar = it->second;
    for (Atama& a : kopyalar) {
      a.g = bugunYazi;
      a.e = false;
      // With several rows for one person on a day, the last one becomes the preference.
      tercih[a.p + "|" + bugunYazi] = a.n + "|" + a.v;
    }
    auto& hedef = gunluk[bugunYazi];
    hedef.insert(hedef.end(), kopyalar.begin(), kopyalar.end());
  }
  DagitimSecenekleri sec;
  sec.deneme = 10;
  sec.tercih = std::move(tercih);
  sec.isParcacigi = isParcacigi;
  return ayiDagit(isletme, ay, sec);
}

}  // namespace pilta
