// The labour-law checks that need more than one line.
#include "is_kurallari.h"

#include <algorithm>

#include "zaman.h"

namespace pilta::kanun {

// `sirali` must be sorted by start. With daily shifts 08-16, six days span 5 × 1440 + 480 = 7680
// minutes, within the 8640 allowed; a seventh makes 9120 and is reported with a longest rest of
// 960.
std::vector<HaftaTatiliIhlali> haftaTatiliIhlalleri(const std::vector<Aralik>& sirali) {
  std::vector<HaftaTatiliIhlali> sonuc;
  std::size_t i = 0;
  while (i < sirali.size()) {
    // One stretch: shifts joined by rests shorter than 24 hours.
    const std::size_t ilk = i;
    std::int64_t bit = sirali[i].bit;
    std::int64_t enUzun = 0;
    std::size_t j = i + 1;
    for (; j < sirali.size(); ++j) {
      const std::int64_t ara = sirali[j].bas - bit;
      if (ara >= haftaTatiliSuresi) break;
      // Overlapping shifts give a negative rest, which leaves the longest rest at 0 or above.
      enUzun = std::max(enUzun, ara);
      // A shift that started earlier may end later, so the latest end is kept.
      bit = std::max(bit, sirali[j].bit);
    }
    if (bit - sirali[ilk].bas > haftaTatiliArasi) sonuc.push_back({ilk, j - 1, enUzun});
    i = j;
  }
  return sonuc;
}

// Only the stretch around `yeni` is judged, so a breach elsewhere in the list does not count.
// Filling the one free day between worked days can join two short stretches into one that is too
// long.
bool haftaTatiliniBozar(const Aralik* sirali, std::size_t n, Aralik yeni) {
  // The stretch that would hold the new shift: outwards while the rests stay under 24 hours.
  std::size_t yer = 0;
  while (yer < n && sirali[yer].bas < yeni.bas) ++yer;
  std::int64_t bas = yeni.bas, bit = yeni.bit;
  // The test lowers the unsigned index before the body uses it, so the loop ends at 0 without
  // wrapping.
  for (std::size_t i = yer; i-- > 0;) {
    if (bas - sirali[i].bit >= haftaTatiliSuresi) break;
    bas = std::min(bas, sirali[i].bas);
    bit = std::max(bit, sirali[i].bit);
  }
  for (std::size_t i = yer; i < n; ++i) {
    if (sirali[i].bas - bit >= haftaTatiliSuresi) break;
    bit = std::max(bit, sirali[i].bit);
  }
  return bit - bas > haftaTatiliArasi;
}

bool haftaTatiliniBozar(const std::vector<Aralik>& sirali, Aralik yeni) {
  return haftaTatiliniBozar(sirali.data(), sirali.size(), yeni);
}

std::optional<std::string> araDinlenmeUyarisi(const Vardiya& v) {
  if (!araDinlenmeEksik(v)) return std::nullopt;
  // A 9-hour shift with a 30-minute break works 510 minutes, over 450, so an hour is required and
  // is written as "1 saat".
  const int gerek = enAzAraDinlenme(v.calismaDakikasi());
  const std::string gerekYazi = gerek == 60 ? std::string("1 saat") : std::to_string(gerek) + " dk";
  const std::string mola =
      v.mola == 0 ? std::string("ara dinlenmesi yok") : std::to_string(v.mola) + " dk ara dinlenme";
  return v.ad + " (" + v.saatYazisi() + "): " + mola + "; " + saatSuresi(v.calismaDakikasi()) +
         " çalışmada kanun en az " + gerekYazi + " ara dinlenme ister";
}

std::string adayKurallari() {
  // The figures come from the constants the checks use, so this text follows when a limit is
  // changed.
  return "en az " + saatSuresi(enAzDinlenme) + " dinlenmiş, 7 günde " +
         saatSuresi(haftaTatiliSuresi) + " hafta tatili kalan; gece çalışamayanlar " +
         saatYaz(geceBasi) + "–" + saatYaz(geceSonu) + " arasına değen vardiyaya yazılmaz";
}

}  // namespace pilta::kanun
