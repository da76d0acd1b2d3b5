/*
 * Supplies the ready-made shift patterns, computes a rotation cycle for a team of given size, and
 * builds a new business. A cycle is a circle of shift ids and days off: people follow the same
 * circle from different offsets, so its last element is followed by its first, and the rest and
 * run checks read across that seam. desenYerSirasi gives the order in which offsets are handed
 * out, while desende and desenKullanilir tell whether a person or a business can follow a cycle at
 * all. Shifts are linked to cycles by id only, so the ids in a pattern's shift list and in its
 * cycle must agree.
 */
#include "duzenler.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "is_kurallari.h"
#include "metin.h"

namespace pilta {
namespace {

// Times are in minutes: `baslangic` from midnight, `sure` as the full length with the break inside
// it. 08-17 with an hour's break is 480, 540, 60. Start plus length may pass 1440: the 12-hour
// night is 1200 + 720 = 1920, 08:00 on the next day.
Vardiya vardiyaYap(const char* id, const char* ad, const char* kisa, int baslangic, int sure,
                   int mola) {
  Vardiya v;
  v.id = id;
  v.ad = ad;
  v.kisa = kisa;
  v.baslangic = baslangic;
  v.sure = sure;
  v.mola = mola;
  return v;
}

// The 8-hour and 12-hour variants share ids such as "gece", so one pattern can hold only one of
// them. Eight hours less the 30-minute break is 450 minutes, exactly geceSinir, so the 8-hour
// night stays within the limit.
Vardiya sabah8() { return vardiyaYap("sabah", "Sabah", "S", 480, 480, 30); }
Vardiya aksam8() { return vardiyaYap("aksam", "Akşam", "A", 960, 480, 30); }
Vardiya gece8() { return vardiyaYap("gece", "Gece", "G", 0, 480, 30); }
Vardiya gunduz12() { return vardiyaYap("gunduz", "Gündüz", "Gü", 480, 720, 60); }
Vardiya gece12() { return vardiyaYap("gece", "Gece", "G", 1200, 720, 60); }
Vardiya tamGun() { return vardiyaYap("tam", "Tam gün", "24", 480, 1440, 120); }
Vardiya gunduz9() { return vardiyaYap("gunduz", "Gündüz", "Gü", 480, 540, 60); }
Vardiya kendi() { return vardiyaYap("v1", "Vardiya 1", "1", 480, 480, 30); }

// Stands for a day off in the cycles below.
const std::optional<std::string> bos;
std::optional<std::string> v(const char* id) { return std::string(id); }

// The entries are filled by position, in the field order of HazirDuzen. "ozel" must stay last,
// because hazirDuzen falls back on the last entry for an unknown id.
std::vector<HazirDuzen> tabloyuKur() {
  // Weekdays count from 0 for Monday: the Monday-to-Friday patterns use 0 to 4.
  const std::set<int> herGun{0, 1, 2, 3, 4, 5, 6};
  const std::set<int> haftaIci{0, 1, 2, 3, 4};
  std::vector<HazirDuzen> t;
  // Eight people at eight different offsets give two on each shift and two off every day. The day
  // off before the nights is needed because an evening ends at 24:00, the moment the next date's
  // night starts.
  t.push_back({"3x8",
               "Üç vardiya, 8 saat",
               "Sabah 08-16, akşam 16-24, gece 00-08 · her gün",
               "2 sabah, 2 akşam, 1 gün tatil, 2 gece, 1 gün tatil",
               {sabah8(), aksam8(), gece8()},
               herGun,
               std::nullopt,
               false,
               {v("sabah"), v("sabah"), v("aksam"), v("aksam"), bos, v("gece"), v("gece"), bos},
               false});
  // The flag after the warning is onIkiSaatIstisna: uyariFor drops the warning for business types
  // with the exception.
  t.push_back(
      {"2x12",
       "İki vardiya, 12 saat",
       "Gündüz 08-20, gece 20-08 · her gün",
       "2 gündüz, 2 gece, 4 gün tatil",
       {gunduz12(), gece12()},
       herGun,
       std::string(
           "12 saatlik vardiya yalnızca özel güvenlik, sağlık ve turizmde yapılabilir; gece için işçinin yazılı onayı gerekir. "
           "Program uygun olmayan yerleri uyarı olarak gösterir."),
       true,
       {v("gunduz"), v("gunduz"), v("gece"), v("gece"), bos, bos, bos, bos},
       false});
  // Two shifts of 11 worked hours every three days make 22 / 3 × 7, about 51 hours a week, the
  // figure in the warning.
  t.push_back({"12/24",
               "12/24",
               "12 saat çalış, 24 saat dinlen · gündüz 08-20, gece 20-08",
               "Gündüz, gece, 1 gün tatil",
               {gunduz12(), gece12()},
               herGun,
               std::string("Bu düzende haftalık çalışma ortalama 51 saate çıkar (sınır 45 saat). "
                           "Program fazla çalışmayı uyarı olarak gösterir."),
               false,
               {v("gunduz"), v("gece"), bos},
               false});
  t.push_back({"24/48",
               "24/48",
               "24 saat çalış, 48 saat dinlen · 08-08",
               "Tam gün, 2 gün tatil",
               {tamGun()},
               herGun,
               std::string("Günlük 11 saat ve gece 7,5 saat sınırlarını aşar. "
                           "Program her vardiyayı uyarı olarak gösterir."),
               false,
               {v("tam"), bos, bos},
               false});
  // The closing true is `haftalik`: each element of the cycle stands for a week instead of a day,
  // and the days off come from the weekday set, here without Sunday.
  t.push_back({"3x8-hafta",
               "Üç vardiya, haftalık dönüşüm",
               "Sabah 08-16, akşam 16-24, gece 00-08 · pazartesi-cumartesi, pazar tatil",
               "Bir hafta sabah, bir hafta akşam, bir hafta gece",
               {sabah8(), aksam8(), gece8()},
               std::set<int>{0, 1, 2, 3, 4, 5},
               std::nullopt,
               false,
               {v("sabah"), v("aksam"), v("gece")},
               true});
  t.push_back({"2x8",
               "İki vardiya, hafta içi",
               "Sabah 08-16, akşam 16-24 · pazartesi-cuma",
               "Bir hafta sabah, bir hafta akşam",
               {sabah8(), aksam8()},
               haftaIci,
               std::nullopt,
               false,
               {v("sabah"), v("aksam")},
               true});
  t.push_back({"gunduz",
               "Tek vardiya, gündüz",
               "Gündüz 08-17 (1 saat mola) · pazartesi-cuma",
               "Herkes hafta içi gündüz",
               {gunduz9()},
               haftaIci,
               std::nullopt,
               false,
               {v("gunduz")},
               true});
  // The empty cycle makes desenKullanilir answer false, so this entry never counts as a rotation
  // to follow.
  t.push_back({"ozel",
               "Kendi saatlerim",
               "Vardiyaları ve saatleri kendiniz girin",
               "Kurallara göre serbest dağıtım",
               {kendi()},
               herGun,
               std::nullopt,
               false,
               {},
               false});
  return t;
}

// Start time for ordering a cycle: a start before 04:00 belongs to the end of the working day.
int siralamaBaslangici(const Vardiya& v) {
  // The 00:00 night is ordered as 1440 and so comes after the 16:00 evening (960); a start at
  // exactly 04:00 (240) is left as it is.
  return v.baslangic < 240 ? v.baslangic + 1440 : v.baslangic;
}

// `bas` is an index into the cycle. A run may cross the end, so its elements must be read modulo
// the cycle's length.
struct Kosu {
  std::size_t bas;
  std::size_t uzunluk;
};

// Runs of consecutive working elements, read circularly, scanning from just after the first
// day off (the whole cycle is one run from 0 when there is no day off).
std::vector<Kosu> kosular(const std::vector<int>& dongu) {
  // For {0, -1, 1, 1} the scan starts at index 2 and finds one run of three (indices 2, 3, 0), not
  // two pieces cut at the end of the list.
  std::vector<Kosu> sonuc;
  const std::size_t L = dongu.size();
  auto ilkTatil = std::find(dongu.begin(), dongu.end(), -1);
  if (ilkTatil == dongu.end()) {
    if (L > 0) sonuc.push_back({0, L});
    return sonuc;
  }
  // Starting after a day off means no run is under way, so none is split by the scan. The value
  // equals L when that day off is the last element, which the modulo below brings back to 0.
  const std::size_t bas = static_cast<std::size_t>(ilkTatil - dongu.begin()) + 1;
  std::size_t i = 0;
  while (i < L) {
    const std::size_t j = (bas + i) % L;
    if (dongu[j] < 0) {
      ++i;
      continue;
    }
    std::size_t uz = 0;
    while (i + uz < L && dongu[(bas + i + uz) % L] >= 0) ++uz;
    sonuc.push_back({j, uz});
    i += uz;
  }
  return sonuc;
}

}  // namespace

std::optional<std::string> HazirDuzen::uyariFor(IsletmeTuru tur) const {
  if (onIkiSaatIstisna && istisna(tur)) return std::nullopt;
  return uyari;
}

const std::vector<HazirDuzen>& hazirDuzenler() {
  // Built on the first call and kept until the program ends, so references to its entries stay
  // valid.
  static const std::vector<HazirDuzen> tablo = tabloyuKur();
  return tablo;
}

const HazirDuzen& hazirDuzen(std::string_view id) {
  const auto& t = hazirDuzenler();
  for (const auto& d : t)
    if (d.id == id) return d;
  return t.back();
}

// Builds one work element per person needed, so n people on n different offsets cover each need
// every day. Days off go first where rest is too short, then into long runs. Needs of 2 mornings,
// 2 evenings and 2 nights with n = 8 leave two days off: one is forced between evening and night,
// the other splits the remaining run of six after the nights, which gives the "3x8" cycle.
std::optional<Dongu> donusumUret(const std::vector<Vardiya>& vardiyalar,
                                 const std::map<std::string, int>& ihtiyac, int n) {
  // Shifts with a need, by start time within the working day.
  std::vector<std::pair<const Vardiya*, int>> calisan;
  // `calisan` keeps pointers into `vardiyalar`, which must not change during the call. Shifts
  // without an entry or with a need of zero or less take no part.
  for (const auto& v : vardiyalar) {
    auto it = ihtiyac.find(v.id);
    if (it != ihtiyac.end() && it->second > 0) calisan.emplace_back(&v, it->second);
  }
  // The stable sort keeps shifts with the same start in the business's order, so equal input gives
  // an equal cycle.
  std::stable_sort(calisan.begin(), calisan.end(), [](const auto& a, const auto& b) {
    return siralamaBaslangici(*a.first) < siralamaBaslangici(*b.first);
  });
  // Summed wide: needs near the int limit must not wrap into a small cycle of huge length.
  long long b = 0;
  for (const auto& [v, k] : calisan) b += k;
  // Past this line b lies between 1 and n, so it fits an int and `kalan` cannot be negative.
  if (b == 0 || n < b) return std::nullopt;

  std::vector<int> is;  // index into calisan, one element per person-day
  for (std::size_t i = 0; i < calisan.size(); ++i)
    for (int k = 0; k < calisan[i].second; ++k) is.push_back(static_cast<int>(i));
  int kalan = n - static_cast<int>(b);

  // A day off wherever the next shift would start within 11 hours of this one's end.
  std::vector<int> dongu;
  for (std::size_t i = 0; i < is.size(); ++i) {
    dongu.push_back(is[i]);
    const Vardiya& bu = *calisan[static_cast<std::size_t>(is[i])].first;
    // The modulo compares the last element with the first, since the cycle repeats.
    const Vardiya& sonraki = *calisan[static_cast<std::size_t>(is[(i + 1) % is.size()])].first;
    // The next shift belongs to the next date, hence the 1440. Evening to night: the end is 960 +
    // 480 = 1440, the start 0 + 1440, so the rest is 0 and a day off is needed. Morning to
    // evening: 960 against 2400 leaves 1440 minutes, enough.
    if (!kanun::dinlenmeYeterli(bu.baslangic + bu.sure, sonraki.baslangic + 1440)) {
      if (kalan == 0) return std::nullopt;
      dongu.push_back(-1);
      --kalan;
    }
  }

  // The remaining days off split the longest runs of work.
  while (kalan > 0) {
    // Found anew in each round, because an inserted day off shifts the indices behind it.
    auto ks = kosular(dongu);
    const Kosu* enUzun = nullptr;
    for (const auto& k : ks)
      if (!enUzun || k.uzunluk > enUzun->uzunluk) enUzun = &k;
    // Runs of up to four days are left whole.
    if (enUzun && enUzun->uzunluk >= 5) {
      const std::size_t L = dongu.size();
      std::size_t enIyiKesim = 1;
      long enIyiMaliyet = -1;
      for (std::size_t c = 1; c < enUzun->uzunluk; ++c) {
        // The cost is twice the distance of the cut from the middle, plus 5 when it would separate
        // two days of the same shift. In the run night, night, morning, morning, evening, evening,
        // the middle cut costs 0 + 5, the cuts after the second and fourth day cost 2, and the
        // first of these wins.
        long maliyet = std::labs(2 * static_cast<long>(c) - static_cast<long>(enUzun->uzunluk));
        if (dongu[(enUzun->bas + c - 1) % L] == dongu[(enUzun->bas + c) % L]) maliyet += 5;
        if (enIyiMaliyet < 0 || maliyet < enIyiMaliyet) {
          enIyiMaliyet = maliyet;
          enIyiKesim = c;
        }
      }
      const std::size_t yer = (enUzun->bas + enIyiKesim) % L;
      // On a circle, before the first element and after the last are the same place; appending
      // keeps a working day at the front.
      if (yer == 0)
        dongu.push_back(-1);
      else
        dongu.insert(dongu.begin() + static_cast<std::ptrdiff_t>(yer), -1);
    } else {
      // No run of work is long enough to split: every remaining day off goes to the end, where
      // it lengthens no run, so they are added at once instead of one by one.
      dongu.insert(dongu.end(), static_cast<std::size_t>(kalan), -1);
      break;
    }
    --kalan;
  }

  // Runs are measured across the end of the cycle. With 7 of 8 people needed on one day shift, the
  // single day off leaves a run of seven, so there is no cycle.
  for (const auto& k : kosular(dongu))
    if (k.uzunluk > 6) return std::nullopt;

  Dongu sonuc;
  sonuc.reserve(dongu.size());
  for (int e : dongu) {
    if (e < 0)
      sonuc.push_back(std::nullopt);
    else
      sonuc.push_back(calisan[static_cast<std::size_t>(e)].first->id);
  }
  return sonuc;
}

// Distance is measured around the circle, so 0 and n−1 are neighbours. For n = 6 the order is 0,
// 3, 1, 2, 4, 5: 3 lies opposite 0, then all the others are one step from a taken offset, and the
// strict comparison picks the lowest. Zero or a negative n gives an empty list.
std::vector<int> desenYerSirasi(int n) {
  std::vector<int> sira;
  if (n <= 0) return sira;
  std::vector<char> verildi(static_cast<std::size_t>(n), 0);
  sira.push_back(0);
  verildi[0] = 1;
  for (int i = 1; i < n; ++i) {
    int enIyi = -1, enIyiUzaklik = -1;
    for (int j = 0; j < n; ++j) {
      if (verildi[static_cast<std::size_t>(j)]) continue;
      // n is larger than any distance on the circle, so the first comparison always replaces it.
      int enYakin = n;
      for (int k : sira) {
        const int d = std::abs(j - k);
        enYakin = std::min(enYakin, std::min(d, n - d));
      }
      if (enYakin > enIyiUzaklik) {
        enIyiUzaklik = enYakin;
        enIyi = j;
      }
    }
    sira.push_back(enIyi);
    verildi[static_cast<std::size_t>(enIyi)] = 1;
  }
  return sira;
}

bool desende(const Isletme& isletme, const Personel& personel) {
  // A preferred shift that the business no longer has does not keep the person out.
  if (personel.tercihVardiya && isletme.vardiya(*personel.tercihVardiya)) return false;
  // Own weekly limits or fixed free days cannot be kept by a cycle that is the same for everybody.
  if (personel.haftalikSaat || personel.haftalikGun || !personel.bosGunler.empty()) return false;
  if (personel.geceCalisamaz)
    for (const auto& v : isletme.vardiyalar)
      if (kanun::geceCalismasi(v)) return false;
  return true;
}

bool desende(const Isletme& isletme, const Personel& personel, std::string_view ay) {
  if (!desende(isletme, personel)) return false;
  // A rotation that holds night work cannot be followed on the days the person may not work
  // nights (under 18, pregnancy, nursing).
  if (std::none_of(isletme.vardiyalar.begin(), isletme.vardiyalar.end(),
                   [](const Vardiya& v) { return kanun::geceCalismasi(v); }))
    return true;
  for (const auto& t : ayGunleri(ay))
    if (kanun::geceYasagi(personel, tarihYaz(t))) return false;
  return true;
}

bool desenKullanilir(const Isletme& isletme, const HazirDuzen& duzen) {
  if (duzen.sira.empty()) return false;
  // Days off name no shift and are passed over; one id missing from the business rules the pattern
  // out.
  for (const auto& e : duzen.sira)
    if (e && !isletme.vardiya(*e)) return false;
  return true;
}

// The ids in `noktalar` and `vardiyalar` are taken as they come; only the business and its people
// get new ones here. A given `simdiZamani` makes both time stamps predictable.
Isletme yeniIsletme(std::string_view ad, std::string_view duzen, std::vector<Nokta> noktalar,
                    const std::vector<std::string>& kisiAdlari, IsletmeTuru tur,
                    std::vector<Vardiya> vardiyalar, std::optional<ZamanDamgasi> simdiZamani) {
  Isletme is;
  is.id = kimlikUret();
  is.ad = kirp(ad);
  // Checked after trimming, so a name of blanks also gets the default.
  if (is.ad.empty()) is.ad = "İşletmem";
  is.duzen = std::string(duzen);
  is.noktalar = std::move(noktalar);
  // Identifiers are time + random; a repeat within one business is made impossible here.
  std::unordered_set<std::string> kullanilan;
  for (const auto& kisiAdi : kisiAdlari) {
    Personel p;
    // The insert fails for an id already handed out, and another one is then drawn.
    do p.id = kimlikUret();
    while (!kullanilan.insert(p.id).second);
    p.ad = kisiAdi;
    is.personel.push_back(std::move(p));
  }
  is.tur = tur;
  is.vardiyalar = std::move(vardiyalar);
  const ZamanDamgasi an = simdiZamani ? *simdiZamani : simdi();
  is.olusturma = an;
  is.guncelleme = an;
  return is;
}

}  // namespace pilta
