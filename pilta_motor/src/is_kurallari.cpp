// The labour-law checks that need more than one line.
#include "is_kurallari.h"

#include <algorithm>

#include "zaman.h"

namespace pilta::kanun {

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
      enUzun = std::max(enUzun, ara);
      bit = std::max(bit, sirali[j].bit);
    }
    if (bit - sirali[ilk].bas > haftaTatiliArasi) sonuc.push_back({ilk, j - 1, enUzun});
    i = j;
  }
  return sonuc;
}

bool haftaTatiliniBozar(const std::vector<Aralik>& sirali, Aralik yeni) {
  // Only shifts within a stretch's reach of the new one can share its stretch.
  constexpr std::int64_t erim = haftaTatiliArasi + 2 * 1440;
  std::vector<Aralik> yakin;
  yakin.reserve(16);
  bool eklendi = false;
  std::size_t yeniYer = 0;
  for (const Aralik& a : sirali) {
    if (a.bit < yeni.bas - erim || a.bas > yeni.bit + erim) continue;
    if (!eklendi && yeni.bas < a.bas) {
      yeniYer = yakin.size();
      yakin.push_back(yeni);
      eklendi = true;
    }
    yakin.push_back(a);
  }
  if (!eklendi) {
    yeniYer = yakin.size();
    yakin.push_back(yeni);
  }
  for (const auto& x : haftaTatiliIhlalleri(yakin))
    if (x.ilk <= yeniYer && yeniYer <= x.son) return true;
  return false;
}

std::optional<std::string> araDinlenmeUyarisi(const Vardiya& v) {
  if (!araDinlenmeEksik(v)) return std::nullopt;
  const int gerek = enAzAraDinlenme(v.calismaDakikasi());
  const std::string gerekYazi = gerek == 60 ? std::string("1 saat") : std::to_string(gerek) + " dk";
  const std::string mola =
      v.mola == 0 ? std::string("ara dinlenmesi yok") : std::to_string(v.mola) + " dk ara dinlenme";
  return v.ad + " (" + v.saatYazisi() + "): " + mola + "; " + saatSuresi(v.calismaDakikasi()) +
         " çalışmada kanun en az " + gerekYazi + " ara dinlenme ister";
}

std::string adayKurallari() {
  return "en az " + saatSuresi(enAzDinlenme) + " dinlenmiş, 7 günde " +
         saatSuresi(haftaTatiliSuresi) + " hafta tatili kalan; gece çalışamayanlar " +
         saatYaz(geceBasi) + "–" + saatYaz(geceSonu) + " arasına değen vardiyaya yazılmaz";
}

}  // namespace pilta::kanun
