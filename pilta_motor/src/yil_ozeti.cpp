/*
 * Builds per-person yearly totals by adding up monthly timesheet rows, then joins them with
 * annual-leave figures and turns the result into JSON. yilOzeti drives the work: it walks the
 * months in ascending order, finds or creates one row per person id, and afterwards fills in
 * entitlement and leave taken. Those two figures come from the person and leave records, not from
 * the timesheet. Durations stay in whole minutes until yilOzetiJson, where some are written as
 * hours.
 */
#include "yil_ozeti.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "puantaj.h"
#include "tatiller.h"

namespace pilta {

namespace {

std::string ayKodu(int yil, int ay) {
  std::string s = std::to_string(yil) + "-";
  if (ay < 10) s += "0";
  return s + std::to_string(ay);
}

// Minutes to hours, rounded to one decimal: 50 / 6 is 8.33, which rounds to 8 and gives 0.8.
double saat(int dakika) { return std::round(dakika / 6.0) / 10.0; }

// Whole years from `bas` to `gun`.
int yilFarki(const Tarih& bas, const Tarih& gun) {
  int n = gun.yil - bas.yil;
  // The pair compares month first, then day, so a year counts only once its anniversary is
  // reached: 2000-05-10 to 2018-05-09 gives 17.
  if (std::pair(gun.ay, gun.gun) < std::pair(bas.ay, bas.gun)) --n;
  return n;
}

}  // namespace

std::optional<int> yillikIzinHakki(const Personel& kisi, int yil) {
  const auto bas = tarihCoz(kisi.baslangic);
  if (!bas) return std::nullopt;
  // Plain subtraction of years is enough because service is measured on the anniversary itself,
  // not on today's date.
  const int kidem = yil - bas->yil;
  if (kidem < 1) return 0;
  // The anniversary in this year; 29 February falls on the 28th in a common year.
  Tarih yildonumu{yil, bas->ay, bas->gun};
  // Writing the date and reading it back serves as the validity check, since tarihCoz rejects a
  // day beyond the month's length.
  if (!tarihCoz(tarihYaz(yildonumu))) yildonumu.gun = 28;
  // For a start in 2020, the year 2025 gives 5 and 14 days, 2026 gives 6 and 20 days, 2035 gives
  // 15 and 26 days.
  int hak = kidem <= 5 ? 14 : kidem < 15 ? 20 : 26;
  if (const auto dogum = tarihCoz(kisi.dogumTarihi)) {
    const int yas = yilFarki(*dogum, yildonumu);
    // Age only raises the figure to 20; the max keeps an entitlement of 26 intact.
    if (yas <= 18 || yas >= 50) hak = std::max(hak, 20);
  }
  return hak;
}

std::unordered_map<std::string, int> kullanilanYillikIzin(const Isletme& isletme, int yil,
                                                          int sonAy, int ilkAy) {
  std::unordered_map<std::string, int> sonuc;
  ilkAy = std::max(ilkAy, 1);
  sonAy = std::min(sonAy, 12);
  if (yil < 1 || yil > 9999 || ilkAy > sonAy) return sonuc;
  const std::string ilk = ayKodu(yil, ilkAy) + "-01";
  const std::string son = ayKodu(yil, sonAy) + "-31";
  // Each person's leave records in the business's order: the first covering a day decides.
  std::unordered_map<std::string_view, std::vector<const Izin*>> kisininIzinleri;
  // Leave of every kind is kept, not just annual, because an earlier record of another kind can
  // claim a day from an annual one.
  for (const Izin& iz : isletme.izinler)
    if (iz.baslangic <= son && iz.bitis >= ilk) kisininIzinleri[iz.personel].push_back(&iz);
  std::unordered_map<std::string_view, const Personel*> kisiler;
  // The map's string_view keys point into isletme, which must stay unchanged while they are in
  // use. With a repeated id the first person is kept.
  for (const Personel& p : isletme.personel) kisiler.try_emplace(p.id, &p);
  for (const auto& [id, izinler] : kisininIzinleri) {
    const auto k = kisiler.find(id);
    const Personel* p = k == kisiler.end() ? nullptr : k->second;
    const int tatilGunu = p && p->tatilGunu ? *p->tatilGunu : 6;
    int say = 0;
    for (const Izin* iz : izinler) {
      if (iz->tur != IzinTuru::yillik) continue;
      const auto b = tarihCoz(std::max(iz->baslangic, ilk));
      const auto e = tarihCoz(std::min(iz->bitis, std::string(son)));
      if (!b || !e) continue;
      for (int n = gunNo(*b); n <= gunNo(*e); ++n) {
        const Tarih t = gunTarihi(n);
        if (t.haftaGunu() == tatilGunu) continue;
        // A half-day holiday falls through and still uses up a leave day.
        if (const auto r = resmiTatil(t); r && !r->yarimGun) continue;
        const std::string g = tarihYaz(t);
        const Izin* ilkIzin = nullptr;
        for (const Izin* x : izinler)
          if (x->baslangic <= g && g <= x->bitis) {
            ilkIzin = x;
            break;
          }
        // Comparing addresses credits a day to one record only. If annual records cover days 1-5
        // and 4-8, days 4 and 5 go to the first, so overlaps are not counted twice.
        if (ilkIzin == iz) ++say;
      }
    }
    if (say > 0) sonuc.emplace(std::string(id), say);
  }
  return sonuc;
}

std::vector<YilOzetiSatiri> yilOzeti(const Isletme& isletme, int yil, int sonAy,
                                     const Cizelge* yerine, int ilkAy) {
  std::vector<YilOzetiSatiri> satirlar;
  if (yil < 1 || yil > 9999) return satirlar;
  // Holds positions in satirlar rather than pointers, which push_back could invalidate when the
  // vector grows.
  std::unordered_map<std::string, std::size_t> sira;
  // A stand-in month is read through a copy of the business with that month replaced.
  std::optional<Isletme> kopya;
  if (yerine) {
    kopya.emplace(isletme);
    kopya->cizelgeler.ata(yerine->ay, *yerine);
  }
  // Everything below must read through this reference, so that the timesheet, leave and ordering
  // all see the same business; the caller's object is left untouched.
  const Isletme& is = kopya ? *kopya : isletme;
  for (int ay = std::max(ilkAy, 1); ay <= std::min(sonAy, 12); ++ay) {
    const std::string anahtar = ayKodu(yil, ay);
    if (!is.cizelgeler.bul(anahtar)) continue;
    for (PuantajSatiri& p : puantaj(is, anahtar)) {
      auto it = sira.find(p.personel.id);
      if (it == sira.end()) {
        it = sira.emplace(p.personel.id, satirlar.size()).first;
        YilOzetiSatiri s;
        s.personel = p.personel;
        satirlar.push_back(std::move(s));
      }
      YilOzetiSatiri& s = satirlar[it->second];
      s.dakika += p.dakika;
      s.fazlaDakika += p.fazlaDakika;
      s.ayFazla[static_cast<std::size_t>(ay - 1)] = p.fazlaDakika;
      s.gece += p.geceSayisi;
      s.tatil += p.tatilSayisi;
      s.izinGun += p.izinGun;
      s.raporGun += p.raporGun;
      s.ucretsizGun += p.ucretsizGun;
      s.gelmediGun += p.gelmediGun;
      s.fazlaSurelerDakika += p.fazlaSurelerDakika;
      s.gunlukAsimDakika += p.gunlukAsimDakika;
      s.geceAraligiDakika += p.geceAraligiDakika;
      s.tatilDakika += p.tatilDakika;
      s.yillikIzinGun += p.yillikIzinGun;
      s.mazeretIzinGun += p.mazeretIzinGun;
      s.digerIzinGun += p.digerIzinGun;
      s.haftaTatiliGun += p.haftaTatiliGun;
      for (const auto& [gun, kod] : p.gunler) {
        auto t = tarihCoz(gun);
        if (!t || t->haftaGunu() != 6) continue;
        // A worked day's code is its shifts' short names joined by '+'; leave codes are one letter.
        if (kod == "İ" || kod == "R" || kod == "Ü" || kod == "D") continue;
        // One shift plus one for each '+', so "S+A" adds two Sunday shifts.
        int n = 1;
        for (char c : kod) n += c == '+';
        s.pazar += n;
      }
      // Relies on ascending months: the first month whose running total exceeds the limit is kept.
      // Exactly 270 hours does not set it, and the total starts at ilkAy, not necessarily January.
      if (!s.asimAyi && s.fazlaDakika > yillikFazlaSiniriDakika) s.asimAyi = ay;
    }
  }
  // Months skipped above for having no schedule are still in this range, so leave taken in them
  // counts.
  const auto kullanilan = kullanilanYillikIzin(is, yil, sonAy, ilkAy);
  for (YilOzetiSatiri& s : satirlar) {
    s.izinHakki = yillikIzinHakki(s.personel, yil);
    if (auto it = kullanilan.find(s.personel.id); it != kullanilan.end())
      s.kullanilanIzin = it->second;
  }
  // Business order.
  std::unordered_map<std::string, std::size_t> isletmeSirasi;
  for (std::size_t i = 0; i < is.personel.size(); ++i) isletmeSirasi.emplace(is.personel[i].id, i);
  // Rows were created in order of first appearance, so someone first seen in a later month would
  // otherwise come after everyone from earlier ones.
  std::stable_sort(satirlar.begin(), satirlar.end(), [&](const auto& a, const auto& b) {
    return isletmeSirasi[a.personel.id] < isletmeSirasi[b.personel.id];
  });
  return satirlar;
}

Json yilOzetiJson(const std::vector<YilOzetiSatiri>& satirlar, int yil) {
  Json j = Json::object();
  j["yil"] = yil;
  j["sinir_saat"] = yillikFazlaSiniriDakika / 60;
  Json kisiler = Json::array();
  for (const auto& s : satirlar) {
    Json k = Json::object();
    k["id"] = s.personel.id;
    k["ad"] = s.personel.ad;
    k["saat"] = saat(s.dakika);
    k["fazla_saat"] = saat(s.fazlaDakika);
    // Goes negative once the limit is passed: 30 minutes over gives -0.5.
    k["kalan_fazla_saat"] = saat(s.kalanFazlaDakika());
    k["gece"] = s.gece;
    k["pazar"] = s.pazar;
    k["tatil"] = s.tatil;
    k["izin"] = s.izinGun;
    k["rapor"] = s.raporGun;
    k["ucretsiz"] = s.ucretsizGun;
    k["gelmedi"] = s.gelmediGun;
    Json aylik = Json::array();
    for (int d : s.ayFazla) aylik.push_back(saat(d));
    k["aylik_fazla_saat"] = std::move(aylik);
    k["asim_ayi"] = s.asimAyi ? Json(*s.asimAyi) : Json(nullptr);
    k["sicil"] = s.personel.sicil;
    // Unlike the hour figures above, the keys ending in Dakika carry whole minutes.
    k["fazlaSurelerDakika"] = s.fazlaSurelerDakika;
    k["gunlukAsimDakika"] = s.gunlukAsimDakika;
    k["geceAraligiDakika"] = s.geceAraligiDakika;
    k["tatilDakika"] = s.tatilDakika;
    k["yillikIzinGun"] = s.yillikIzinGun;
    k["mazeretIzinGun"] = s.mazeretIzinGun;
    k["digerIzinGun"] = s.digerIzinGun;
    k["haftaTatiliGun"] = s.haftaTatiliGun;
    k["izinHakki"] = s.izinHakki ? Json(*s.izinHakki) : Json(nullptr);
    k["kullanilanIzin"] = s.kullanilanIzin;
    // Null means no entitlement could be worked out; a negative number means more leave was taken
    // than the year grants.
    k["kalanIzin"] = s.kalanIzin() ? Json(*s.kalanIzin()) : Json(nullptr);
    kisiler.push_back(std::move(k));
  }
  j["kisiler"] = std::move(kisiler);
  return j;
}

}  // namespace pilta
