// The score of the distribution: the weights, an attempt's score and one person's score.
#include <cmath>
#include <limits>
#include <utility>

#include "dagitim_ic.h"

namespace pilta {
namespace dagitim_ic {

// Lower is better: open places first, then each person's deviations from their targets.
double denemeSkoru(const Hazirlik& h, const std::vector<Kisi>& kisiler,
                   const std::vector<IcEksik>& eksikler) {
  const std::size_t P = static_cast<std::size_t>(h.P);
  double skor = 0;
  for (const auto& e : eksikler) skor += kAgirlik.eksik * e.eksik;
  for (std::size_t i = 0; i < P; ++i) {
    const Kisi& s = kisiler[i];
    // Deviations are signed, actual minus target. The argument order must match the call in
    // kisiSkoru, or the two scores stop being comparable.
    skor += kisiCezasi(s.haftaAsimi, s.uzunGece, s.desenSapmasi, h.tercihVar, s.degisiklik,
                       s.dakika - h.hedefDakika[i], s.gece - h.hedefGece[i],
                       s.haftaSonu - h.hedefHaftaSonu[i], s.tatil - h.hedefTatil[i]);
  }
  return skor;
}

}  // namespace dagitim_ic

using namespace dagitim_ic;

const SiraliHarita<std::string, double>& dagitimAgirliklari() {
  // Built on the first call and kept, so the returned reference stays valid between calls. The
  // weight for open places, which denemeSkoru uses, is not in the table.
  static const SiraliHarita<std::string, double> tablo = [] {
    SiraliHarita<std::string, double> t;
    const Agirliklar& a = kAgirlik;
    for (const auto& [ad, deger] : {std::pair<const char*, double>{"desenUyan", a.desenUyan},
                                    {"desenTatil", a.desenTatil},
                                    {"desenBaska", a.desenBaska},
                                    {"saat", a.saat},
                                    {"gece", a.gece},
                                    {"haftaSonu", a.haftaSonu},
                                    {"tatil", a.tatil},
                                    {"anaNokta", a.anaNokta},
                                    {"sonNokta", a.sonNokta},
                                    {"ayniVardiya", a.ayniVardiya}})
      t.ata(ad, deger);
    return t;
  }();
  return tablo;
}

// Starts from the person's fixed totals, adds the new shifts day by day and ends in the same
// penalty function as denemeSkoru. Both arrays are indexed by day of the month from 0; a negative
// shift means nothing new that day, and its post is then not read.
double AyKurallari::kisiSkoru(int k, const int* yeniVardiya, const int* yeniNokta) const {
  const Hazirlik& h = v_->h;
  const std::size_t uk = static_cast<std::size_t>(k);
  double dakika = v_->sabitDakika[uk], gece = v_->sabitGece[uk], haftaSonu = v_->sabitHaftaSonu[uk],
         tatil = v_->sabitTatil[uk];
  int desenSapmasi = 0, uzunGece = 0, degisiklik = 0, haftaAsimi = 0;
  // Weekly minutes in day order: a new shift that takes the week over 45 hours counts once.
  const std::size_t taban = uk * static_cast<std::size_t>(h.R);
  // No real week number equals this minimum, so the first pass opens a week.
  int hafta = std::numeric_limits<int>::min(), haftaDak = 0;
  // Starts seven days before the month, because its first week may have begun earlier and those
  // fixed minutes count towards the limit. r = 7 is the month's first day.
  for (int r = 0; r < h.D + 7; ++r) {
    const int no = h.taban + r;
    const int w = tabanBolum(no, 7);
    if (w != hafta) {
      hafta = w;
      haftaDak = 0;
    }
    // Added before the skip below, so days without a new shift still fill the week.
    haftaDak += sabitDak_[taban + static_cast<std::size_t>(r)];
    const int g = r - 7;
    if (g < 0 || yeniVardiya[g] < 0) continue;
    const int v = yeniVardiya[g], n = yeniNokta[g];
    const VardiyaBilgisi& vb = h.vardiya[static_cast<std::size_t>(v)];
    const GunKaydi& gk = h.gunler[static_cast<std::size_t>(g)];
    // With 2520 minutes so far, a 480-minute shift passes 2700 and counts; the next one starts
    // from 3000 and does not. A week already over through fixed minutes adds nothing.
    if (haftaDak <= kHaftaSiniri && haftaDak + vb.calisma > kHaftaSiniri) ++haftaAsimi;
    haftaDak += vb.calisma;
    dakika += vb.calisma;
    gece += vb.gece;
    haftaSonu += gk.haftaSonu;
    tatil += gk.tatil;
    if (!h.tercihVar) {
      if (h.desenli[uk] && istenenVardiya(h, uk, gk.no) != v) ++desenSapmasi;
    } else if (!(h.tercihKaydi(uk, g) && h.tercihNokta(uk, g) == n && h.tercihVard(uk, g) == v)) {
      ++desenSapmasi;
    }
    if (h.uzunGeceTuru && vb.uzunGece && !h.geceOnayi[uk]) ++uzunGece;
    if (h.koruAcik && !(h.koruNokta(uk, g) == n && h.koruVardiya(uk, g) == v)) ++degisiklik;
  }
  return kisiCezasi(haftaAsimi, uzunGece, desenSapmasi, h.tercihVar, degisiklik,
                    dakika - h.hedefDakika[uk], gece - h.hedefGece[uk],
                    haftaSonu - h.hedefHaftaSonu[uk], tatil - h.hedefTatil[uk]);
}

}  // namespace pilta
