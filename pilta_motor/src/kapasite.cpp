/*
 * Works out how many people a business's posts and shifts call for in an ordinary week, and where
 * the staff fall short. Both public functions get their demand from haftaGunuKisi, so closed days
 * and weekends count alike. kisiTahmini sums it per week and per weekday, takes the largest of
 * three lower bounds and records in `neden` which one decided; aciklama words its sentence from
 * those stored fields alone. kapasiteSorunlari compares head counts with the busiest weekday, post
 * by post and then over the night shifts, and last checks preferred shifts.
 */
#include "kapasite.h"

#include <algorithm>
#include <array>
#include <limits>

#include "is_kurallari.h"

namespace pilta {

namespace {

// Lower-case weekday names for the explanation sentence.
constexpr std::array<const char*, 7> kucukGunAdlari = {
    "pazartesi", "salı", "çarşamba", "perşembe", "cuma", "cumartesi", "pazar"};

// People a post needs on a shift on a weekday of an ordinary week; holidays play no part here.
int haftaGunuKisi(const Nokta& nokta, std::string_view vardiyaId, int haftaGunu) {
  if (!nokta.gunler.contains(haftaGunu)) return 0;
  return haftaGunu < 5 ? nokta.kisi(vardiyaId) : nokta.haftaSonuKisi(vardiyaId);
}

// The smaller of the hour share and the day share counts, capped at 1: 30 hours and 3 days give
// min(30/45, 3/6, 1) = 0.5. A missing limit is replaced by the legal maximum.
double agirlik(const Personel& k) {
  const double saat = k.haftalikSaat ? *k.haftalikSaat : kanun::haftalikSinir / 60;
  const double gun = k.haftalikGun ? *k.haftalikGun : kanun::enCokArdisikGun;
  return std::min({saat / 45.0, gun / 6.0, 1.0});
}

// Counts are summed in 64 bits and only brought back to int, saturated, for the result.
int doyur(long long n) {
  // The clamp must come before the cast, because a sum beyond the range of int would not keep its
  // value when narrowed.
  return static_cast<int>(std::clamp<long long>(n, 0, std::numeric_limits<int>::max()));
}

// Division rounded up, for pay of 0 or more and a positive payda: 13 over 6 gives 18 / 6 = 3.
int yukariBol(long long pay, long long payda) { return doyur((pay + payda - 1) / payda); }

struct Cift {
  const Nokta* nokta;
  const Vardiya* vardiya;
};

// Largest weekday sum of the counts of the selected (post, shift) pairs.
int enKalabalikGun(const std::vector<Cift>& ciftler) {
  long long enCok = 0;
  for (int g = 0; g < 7; ++g) {
    long long toplam = 0;
    for (const auto& c : ciftler) toplam += haftaGunuKisi(*c.nokta, c.vardiya->id, g);
    enCok = std::max(enCok, toplam);
  }
  return doyur(enCok);
}

}  // namespace

KisiTahmini kisiTahmini(const Isletme& isletme, std::optional<std::string_view> bugun) {
  KisiTahmini t;
  std::array<long long, 7> gunYer{};
  long long haftalikYer = 0, haftalikDakika = 0;
  for (const auto& n : isletme.noktalar) {
    for (const auto& v : isletme.vardiyalar) {
      for (int g = 0; g < 7; ++g) {
        const int kisi = haftaGunuKisi(n, v.id, g);
        if (kisi < 1) continue;
        gunYer[g] += kisi;
        haftalikYer += kisi;
        haftalikDakika += static_cast<long long>(kisi) * v.calismaDakikasi();
      }
    }
  }
  // Total minutes over one person's weekly limit: 21 places of 480 minutes are 10080, which at 45
  // hours (2700 minutes) rounds up from 3.73 to 4 people.
  const int saatle = haftalikDakika > 0 ? yukariBol(haftalikDakika, kanun::haftalikSinir) : 0;
  t.enCokGun = 0;
  // The strict comparison keeps the earliest weekday on a tie, and Monday when no day has a place.
  for (int g = 1; g < 7; ++g)
    if (gunYer[g] > gunYer[t.enCokGun]) t.enCokGun = g;
  t.haftalikYer = doyur(haftalikYer);
  t.enCokYer = doyur(gunYer[t.enCokGun]);
  // One place a day and a day off each week bound what a person can fill, so 20 places at six days
  // each need 4 people.
  const int tatille = yukariBol(haftalikYer, kanun::enCokArdisikGun);
  t.gereken = std::max({saatle, t.enCokYer, tatille});
  // On a tie the hour rule is named first, then the busiest day; the day off is named only when it
  // is strictly the largest.
  if (tatille > saatle && tatille > t.enCokYer)
    t.neden = "tatil";
  else if (saatle < t.enCokYer)
    t.neden = "gunluk";
  else
    t.neden = "saat";
  // A reserve of 15 %, at least one person; integer arithmetic keeps the rounding exact.
  t.onerilen =
      t.gereken == 0 ? 0 : std::max(doyur(t.gereken + 1LL), yukariBol(t.gereken * 115LL, 100));

  const auto kadro = bugun ? isletme.calisanPersonel(*bugun) : isletme.aktifPersonel();
  t.mevcut = static_cast<int>(kadro.size());
  for (const auto* k : kadro) t.kapasite += agirlik(*k);
  return t;
}

std::string KisiTahmini::aciklama() const {
  if (neden == "gunluk") {
    const int g = std::clamp(enCokGun, 0, 6);
    return std::string("En kalabalık günde (") + kucukGunAdlari[g] + ") " +
           std::to_string(enCokYer) +
           " vardiya yeri var; bir kişi günde tek vardiyada çalıştığı için en az " +
           std::to_string(gereken) + " kişi gerekir";
  }
  if (neden == "tatil")
    return "Haftada " + std::to_string(haftalikYer) +
           " vardiya yeri var; herkes haftada en az bir gün tatil yapacağı için en az " +
           std::to_string(gereken) + " kişi gerekir";
  return "Haftada " + std::to_string(haftalikYer) +
         " vardiya yeri var; haftalık 45 saat sınırına göre en az " + std::to_string(gereken) +
         " kişi gerekir";
}

std::vector<std::string> kapasiteSorunlari(const Isletme& isletme, std::string_view tarih) {
  std::vector<std::string> sorunlar;
  const auto kadro = isletme.calisanPersonel(tarih);
  if (kadro.empty()) return sorunlar;

  for (const auto& n : isletme.noktalar) {
    std::vector<Cift> ciftler;
    bool gerekli = false;
    for (const auto& v : isletme.vardiyalar) {
      ciftler.push_back({&n, &v});
      gerekli = gerekli || n.vardiyaVar(v.id);
    }
    if (!gerekli) continue;
    // These people may be wanted at other posts on the same day, so k is an upper bound: k < p
    // proves a shortage, but k >= p does not prove that the post can be covered.
    const int k = static_cast<int>(std::count_if(
        kadro.begin(), kadro.end(), [&](const Personel* p) { return p->noktadaCalisir(n.id); }));
    const int p = enKalabalikGun(ciftler);
    if (k == 0)
      sorunlar.push_back(n.ad +
                         ": burada çalışabilecek kimse yok. "
                         "Kişi penceresinde \"Çalışabileceği noktalar\"dan seçin.");
    else if (k < p)
      sorunlar.push_back(n.ad + ": aynı gün " + std::to_string(p) +
                         " kişi gerekiyor ama burada çalışabilen " + std::to_string(k) +
                         " kişi var.");
  }

  std::vector<Cift> geceCiftleri;
  bool geceVar = false;
  for (const auto& v : isletme.vardiyalar) {
    if (!v.geceVardiyasi()) continue;
    geceVar = true;
    for (const auto& n : isletme.noktalar) geceCiftleri.push_back({&n, &v});
  }
  if (geceVar) {
    // Night places are added over all posts, since one person takes one shift a day. When no post
    // needs the night shifts, p is 0 and nothing is reported.
    const int p = enKalabalikGun(geceCiftleri);
    const int q = static_cast<int>(std::count_if(
        kadro.begin(), kadro.end(), [](const Personel* k) { return !k->geceCalisamaz; }));
    if (p > 0 && q == 0)
      sorunlar.push_back(
          "Gece vardiyasında çalışabilecek kimse yok: herkes \"gece çalışamaz\" işaretli.");
    else if (p > 0 && q < p)
      sorunlar.push_back("Gece vardiyalarında aynı gece " + std::to_string(p) +
                         " kişi gerekiyor ama gece çalışabilen " + std::to_string(q) +
                         " kişi var.");
  }

  std::vector<std::string> adlar;
  for (const auto* k : kadro) {
    // A preference for a shift the business does not have is passed over. Otherwise one post that
    // both suits the person and has the shift is enough.
    if (!k->tercihVardiya || !isletme.vardiya(*k->tercihVardiya)) continue;
    const bool verilebilir = std::any_of(
        isletme.noktalar.begin(), isletme.noktalar.end(),
        [&](const Nokta& n) { return k->noktadaCalisir(n.id) && n.vardiyaVar(*k->tercihVardiya); });
    if (!verilebilir) adlar.push_back(k->ad);
  }
  if (!adlar.empty()) {
    std::string metin;
    for (std::size_t i = 0; i < adlar.size() && i < 3; ++i) metin += (i ? ", " : "") + adlar[i];
    if (adlar.size() >= 4) metin += " ve " + std::to_string(adlar.size() - 3) + " kişi";
    sorunlar.push_back(metin + ": tercih ettiği vardiya çalıştığı noktalarda yok.");
  }
  return sorunlar;
}

}  // namespace pilta
