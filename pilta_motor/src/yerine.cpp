/*
 * Ranks who could take over a task, records an absence, and lists the places short on a day.
 * yerineKimler and gununEksikleri only read the business; gelmediKaydet changes it in a fixed
 * order: leave, removal of the person's tasks, replacement, refill. That order matters because
 * ayiDagit is given `isletme` as it stands, so the leave and the replacement have to be in it
 * already. The first absent day is never refilled: it goes to `yerine` or stays open.
 */
#include "yerine.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <map>
#include <set>
#include <unordered_map>

#include "dagitim.h"
#include "denetim.h"
#include "hata.h"
#include "is_kurallari.h"

namespace pilta {

namespace {

// How far around the task's day the ranking looks: rest over the 7 days before, a run of working
// days up to 7 on each side, and the task's Monday-to-Sunday week.
constexpr int pencere = 7;

// The size test guards the read of the character after the prefix. yerineKimler uses this to skip
// an entry filed under another month's schedule.
bool ayinGunu(std::string_view gun, std::string_view ay) {
  return gun.size() > ay.size() && gun.compare(0, ay.size(), ay) == 0 && gun[ay.size()] == '-';
}

struct Gorev {
  int gun;      // day number
  int vardiya;  // index into Isletme::vardiyalar
};

}  // namespace

std::vector<Aday> yerineKimler(const Isletme& isletme, std::string_view tarih,
                               std::string_view noktaId, std::string_view vardiyaId,
                               std::optional<std::string_view> haric) {
  assert(atamalarAylarinda(isletme));
  std::vector<Aday> adaylar;
  const Vardiya* vardiya = isletme.vardiya(vardiyaId);
  const auto t = tarihCoz(tarih);
  if (!vardiya || !t) return adaylar;
  const std::string gunYazisi = tarihYaz(*t);
  const int gun = gunNo(*t);
  const std::string ay = ayAnahtari(*t);

  std::unordered_map<std::string_view, int> vardiyaNo;
  for (int i = 0; i < static_cast<int>(isletme.vardiyalar.size()); ++i)
    vardiyaNo.emplace(isletme.vardiyalar[i].id, i);

  // Each person's tasks from a week before to a week after, each day read from its own month's
  // schedule, and their worked minutes in the task's month: one pass instead of one per candidate.
  std::unordered_map<std::string_view, std::vector<Gorev>> gorevler;
  std::unordered_map<std::string_view, int> ayDakikasi;
  std::set<std::string> aylar;
  for (int d = -pencere; d <= pencere; ++d) aylar.insert(ayAnahtari(gunTarihi(gun + d)));
  for (const auto& anahtar : aylar) {
    const auto* c = isletme.cizelgeler.bul(anahtar);
    if (!c) continue;
    for (const auto& a : c->atamalar) {
      if (a.v.empty()) continue;
      auto vi = vardiyaNo.find(a.v);
      // The month's minutes take in the whole schedule, so they are added before the window test
      // below; work with an unknown shift adds 0.
      if (anahtar == ay)
        ayDakikasi[a.p] +=
            vi == vardiyaNo.end() ? 0 : isletme.vardiyalar[vi->second].calismaDakikasi();
      if (vi == vardiyaNo.end() || !ayinGunu(a.g, anahtar)) continue;
      const auto at = tarihCoz(a.g);
      if (!at) continue;
      const int no = gunNo(*at);
      // Keeps the offsets in -7..7; adding `pencere` then gives indexes 0..14 in the arrays below,
      // with the task's day at 7.
      if (no < gun - pencere || no > gun + pencere) continue;
      gorevler[a.p].push_back({no, vi->second});
    }
  }

  const int haftaBasi = gun - t->haftaGunu();
  for (const auto& k : isletme.personel) {
    if (haric && k.id == *haric) continue;
    if (!k.calisir(gunYazisi)) continue;
    Aday aday;
    aday.personel = k;
    static const std::vector<Gorev> hic;
    auto gi = gorevler.find(k.id);
    const auto& benim = gi == gorevler.end() ? hic : gi->second;
    std::array<bool, 2 * pencere + 1> dolu{};
    std::array<int, 2 * pencere + 1> dakika{};
    for (const auto& g : benim) {
      dolu[g.gun - gun + pencere] = true;
      dakika[g.gun - gun + pencere] += isletme.vardiyalar[g.vardiya].calismaDakikasi();
    }

    // An obstacle does not take the person off the list, it only ranks them below everyone without
    // one.
    if (dolu[pencere]) aday.engeller.push_back("o gün başka vardiyada");
    for (auto& s : atamaSorunlari(isletme, gunYazisi, noktaId, k.id, vardiyaId, false))
      aday.engeller.push_back(std::move(s));

    // Minutes from the start of the day asked about: far dates times 1440 would not fit an int.
    std::optional<int> sonBitis;
    for (const auto& g : benim) {
      if (g.gun >= gun || g.gun < gun - 7) continue;
      const auto& v = isletme.vardiyalar[g.vardiya];
      // Yesterday's shift from 22:00 for 480 minutes ends at -1440 + 1320 + 480 = 360, which is
      // 06:00 on the task's day; a task starting at 480 leaves 120 minutes of rest. An overlap
      // makes the rest negative.
      const int bitis = (g.gun - gun) * 1440 + v.baslangic + v.sure;
      if (!sonBitis || bitis > *sonBitis) sonBitis = bitis;
    }
    if (sonBitis) aday.dinlenme = vardiya->baslangic - *sonBitis;

    // Both totals start with the task itself, as if the person had taken it. Their own work on
    // that day is left out of the loop; it already shows as an obstacle.
    int haftaGunleri = 1;
    int haftaDakika = vardiya->calismaDakikasi();
    for (int d = haftaBasi; d < haftaBasi + 7; ++d) {
      if (d == gun) continue;
      // The week starts at most 6 days before the task and ends at most 6 after, so the index
      // stays within 1..13.
      const int i = d - gun + pencere;
      if (dolu[i]) ++haftaGunleri;
      haftaDakika += dakika[i];
    }
    // The cap of 7 stops each walk before it leaves the array. Three worked days before and two
    // after make a run of 3 + 1 + 2 = 6.
    int once = 0, sonra = 0;
    while (once < 7 && dolu[pencere - 1 - once]) ++once;
    while (sonra < 7 && dolu[pencere + 1 + sonra]) ++sonra;

    auto ad = ayDakikasi.find(k.id);
    aday.buAyDakika = ad == ayDakikasi.end() ? 0 : ad->second;

    // At most one warning about hours is given: a part-timer's own limit is tested before the
    // general one.
    if (kanun::kismiSaatiAsar(k.haftalikSaat, haftaDakika))
      aday.uyarilar.push_back("bu hafta " + saatSuresi(haftaDakika) +
                              " olur (kısmi süreli: en çok " + std::to_string(*k.haftalikSaat) +
                              " saat)");
    else if (haftaDakika > kanun::haftalikSinir)
      aday.uyarilar.push_back("bu hafta " + saatSuresi(haftaDakika) + " olur (45 saati aşar)");
    if (kanun::kismiGunuAsar(k.haftalikGun, haftaGunleri))
      aday.uyarilar.push_back("bu hafta " + std::to_string(haftaGunleri) +
                              ". çalışma günü olur (kısmi süreli: en çok " +
                              std::to_string(*k.haftalikGun) + " gün)");
    if (once + 1 + sonra > kanun::enCokArdisikGun)
      aday.uyarilar.push_back(std::to_string(once + 1 + sonra) + " gün ara vermeden çalışmış olur");
    adaylar.push_back(std::move(aday));
  }

  std::stable_sort(adaylar.begin(), adaylar.end(), [](const Aday& a, const Aday& b) {
    // Only having obstacles matters, not how many; warnings are compared by number. Full ties keep
    // the order of `isletme.personel`.
    if (a.engeller.empty() != b.engeller.empty()) return a.engeller.empty();
    if (a.uyarilar.size() != b.uyarilar.size()) return a.uyarilar.size() < b.uyarilar.size();
    if (a.buAyDakika != b.buAyDakika) return a.buAyDakika < b.buAyDakika;
    // No recent shift counts as the longest rest.
    if (a.dinlenme.has_value() != b.dinlenme.has_value()) return !a.dinlenme.has_value();
    if (a.dinlenme && *a.dinlenme != *b.dinlenme) return *a.dinlenme > *b.dinlenme;
    return false;
  });
  return adaylar;
}

GelmediSonucu gelmediKaydet(Isletme& isletme, bool doldur, const Atama& gorev, int gunSayisi,
                            IzinTuru tur, const std::optional<std::string>& yerine) {
  GelmediSonucu sonuc;
  const auto t = tarihCoz(gorev.g);
  // Thrown before anything is changed, so a bad date leaves the business as it was.
  if (!t) throw Hata("Geçersiz tarih: " + gorev.g);
  const int n = std::max(gunSayisi, 1);
  const int ilk = gunNo(*t);
  const std::string ilkGun = tarihYaz(*t);

  Izin izin;
  izin.id = kimlikUret();
  izin.personel = gorev.p;
  izin.baslangic = ilkGun;
  // The end day is included: n = 3 covers `ilk` to `ilk + 2`. A count below 1 was raised to 1 and
  // gives a single day.
  izin.bitis = tarihYaz(gunTarihi(ilk + n - 1));
  izin.tur = tur;
  isletme.izinler.push_back(std::move(izin));

  std::map<std::string, std::set<std::string>> doldurulacak;  // month → days to refill
  for (int i = 0; i < n; ++i) {
    const Tarih gunT = gunTarihi(ilk + i);
    const std::string gun = tarihYaz(gunT);
    const std::string ay = ayAnahtari(gunT);
    auto* c = isletme.cizelgeler.bul(ay);
    if (!c) continue;
    const auto kisininMi = [&](const Atama& a) { return a.p == gorev.p && a.g == gun; };
    // Counted before the erase, which also drops entries without a shift; only a day that lost a
    // shift has a gap to refill.
    const auto vardiyali =
        std::count_if(c->atamalar.begin(), c->atamalar.end(),
                      [&](const Atama& a) { return kisininMi(a) && !a.v.empty(); });
    std::erase_if(c->atamalar, kisininMi);
    // The first day is left to the chosen replacement or stays open.
    if (vardiyali > 0 && i > 0) doldurulacak[ay].insert(gun);
  }

  if (yerine) {
    auto& c = isletme.cizelgeler[ayAnahtari(*t)];
    if (c.ay.empty()) c.ay = ayAnahtari(*t);
    std::erase_if(c.atamalar,
                  [&](const Atama& a) { return a.p == *yerine && a.g == ilkGun && a.bosGun(); });
    // Marked as hand-made, so ayiDuzelt does not take it away as surplus.
    c.atamalar.push_back(Atama{ilkGun, gorev.n, gorev.v, *yerine, true});
  }

  if (doldur) {
    for (const auto& [ay, gunler] : doldurulacak) {
      auto* eski = isletme.cizelgeler.bul(ay);
      if (!eski) continue;
      DagitimSecenekleri s;
      s.deneme = 3;
      s.yalnizBosluklar = true;
      s.yalnizGunler = gunler;
      auto yeni = ayiDagit(isletme, ay, s).cizelge;
      yeni.dagitim = eski->dagitim;
      const int oncesi = static_cast<int>(eski->atamalar.size());
      sonuc.doldurulan += static_cast<int>(yeni.atamalar.size()) - oncesi;
      *isletme.cizelgeler.bul(ay) = std::move(yeni);
    }
  }
  return sonuc;
}

std::vector<GunEksigi> gununEksikleri(const Isletme& isletme, const std::string& gun) {
  std::vector<GunEksigi> sonuc;
  const auto t = tarihCoz(gun);
  if (!t) return sonuc;
  const Cizelge* c = isletme.cizelgeler.bul(ayAnahtari(*t));
  if (!c) return sonuc;
  for (const Nokta& n : isletme.noktalar) {
    if (!n.acik(*t)) continue;
    for (const Vardiya& v : isletme.vardiyalar) {
      const int gereken = n.gereken(v.id, *t);
      if (gereken <= 0) continue;
      // Days are matched as text, so `gun` must be spelled the way the assignments spell it.
      const auto var = std::count_if(c->atamalar.begin(), c->atamalar.end(), [&](const Atama& a) {
        return a.g == gun && a.n == n.id && a.v == v.id;
      });
      // Each post and shift stands alone: 3 needed and 1 present gives 2, and a surplus elsewhere
      // does not offset it.
      if (var < gereken) sonuc.push_back(GunEksigi{n.id, v.id, gereken - static_cast<int>(var)});
    }
  }
  return sonuc;
}

}  // namespace pilta
