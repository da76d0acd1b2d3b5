/*
 * Runs two month calculations on the background pool, each on its own copy of the business.
 * altSinirIsci() sends a quick bound and then a tighter one through the same future, and keeps its
 * last finished answer in statics that all runs share under one lock. ayiDuzeltIsci() repairs the
 * copied month and counts the serious problems that remain.
 */
#include "isler/ay_isleri.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrent>
#include <algorithm>
#include <atomic>
#include <mutex>

#include "alt_sinir.h"
#include "denetim.h"
#include "isler/arka_plan.h"

namespace pilta {

namespace {

// Assignments enter in list order, so the same ones in another order only cost a new calculation.
std::string altSinirAnahtari(const Isletme& isletme, const std::string& ay) {
  Json j = isletme.toJson(false);
  j.erase("guncelleme");  // stamped by every edit; the bound does not read it
  std::string anahtar = ay + '\n' + j.dump();
  if (const Cizelge* c = isletme.cizelgeler.bul(ay)) {
    for (const Atama& a : c->atamalar) {
      if (a.e) anahtar += '\n' + a.g + '|' + a.n + '|' + a.v + '|' + a.p;
    }
  }
  return anahtar;
}

}  // namespace

QFuture<int> altSinirIsci(Isletme kopya, std::string ay) {
  return QtConcurrent::run(
      &arkaPlanHavuzu(), [kopya = std::move(kopya), ay = std::move(ay)](QPromise<int>& soz) {
        const ArkaPlanOnceligi oncelik;
        static std::mutex kilit;
        static std::string sonAnahtar;
        static int sonDeger = 0;
        // The last run's prices: after a hand edit the tight bound starts near its answer.
        static std::string izAyi;
        static SikiSinirIzi sonIz;
        std::string anahtar = altSinirAnahtari(kopya, ay);
        SikiSinirIzi iz;
        {
          // Held just for the lookup, never during the calculation, so runs can overlap; the last
          // to finish leaves its answer.
          const std::lock_guard k(kilit);
          if (anahtar == sonAnahtar) {
            // Added twice so that result 1 exists here too, as after a full run.
            soz.addResult(sonDeger);
            soz.addResult(sonDeger);
            return;
          }
          if (izAyi == ay) iz = sonIz;
        }
        const AyKurallari kurallar(kopya, ay, {});
        const int hizli = altSinir(kurallar);
        soz.addResult(hizli);
        std::atomic<bool> dur{false};
        SikiSinirSecenekleri s;
        s.iptal = &dur;
        s.hizliSinir = hizli;
        s.iz = &iz;
        // Cancelling is noticed only when progress is reported; `dur` then reaches the calculation
        // through s.iptal.
        s.ilerleme = [&](double) {
          if (soz.isCanceled() || arkaPlanKapaniyor()) dur = true;
        };
        // The result never falls below the quick bound: 5 and 4 give 5.
        const int siki = std::max(hizli, sikiAltSinir(kurallar, s));
        soz.addResult(siki);
        if (dur) return;  // stopped early: a true bound, but not the month's answer to keep
        const std::lock_guard k(kilit);
        izAyi = ay;
        sonIz = std::move(iz);
        sonAnahtar = std::move(anahtar);
        sonDeger = siki;
      });
}

QFuture<DuzeltmeSonucu> ayiDuzeltIsci(Isletme kopya, std::string ay, std::string baslangic) {
  return QtConcurrent::run(&arkaPlanHavuzu(), [kopya = std::move(kopya), ay = std::move(ay),
                                               baslangic = std::move(baslangic)]() mutable {
    const ArkaPlanOnceligi oncelik;
    DuzeltmeSonucu s;
    s.sonuc = ayiDuzelt(kopya, ay, baslangic, true);
    // Must follow ayiDuzelt(), which works on this copy.
    if (const Cizelge* c = kopya.cizelgeler.bul(ay)) s.cizelge = *c;
    for (const Uyari& u : cizelgeDenetle(kopya, ay)) {
      if (!u.ciddi) continue;
      // Compares dates as text, which works for zero-padded year-month-day. A problem counts once,
      // however many of its days match.
      if (std::any_of(u.gunler.begin(), u.gunler.end(),
                      [&](const std::string& g) { return g >= baslangic; }))
        ++s.kalan;
    }
    return s;
  });
}

}  // namespace pilta
