/*
 * Adds up the monthly timesheets of one calendar year into a row per person and turns those rows
 * into JSON. Months are visited in ascending order, which the search for the month that passes the
 * overtime limit depends on. Totals stay in whole minutes until the JSON step converts them to
 * hours, so rounding does not build up.
 */
#include "yil_ozeti.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "puantaj.h"

namespace pilta {

namespace {

std::string ayKodu(int yil, int ay) {
  std::string s = std::to_string(yil) + "-";
  if (ay < 10) s += "0";
  return s + std::to_string(ay);
}

// Rounds to tenths of an hour, which are 6 minutes long: 100 minutes become 16.67, then 17, then
// 1.7.
double saat(int dakika) { return std::round(dakika / 6.0) / 10.0; }

}  // namespace

std::vector<YilOzetiSatiri> yilOzeti(const Isletme& isletme, int yil, int sonAy,
                                     const Cizelge* yerine, int ilkAy) {
  std::vector<YilOzetiSatiri> satirlar;
  if (yil < 1 || yil > 9999) return satirlar;
  // Maps a person's id to a row index rather than a pointer, since satirlar may move its rows as
  // it grows.
  std::unordered_map<std::string, std::size_t> sira;
  // A stand-in month is read through a copy of the business with that month replaced.
  std::optional<Isletme> kopya;
  if (yerine) {
    kopya.emplace(isletme);
    kopya->cizelgeler.ata(yerine->ay, *yerine);
  }
  const Isletme& is = kopya ? *kopya : isletme;
  // Clamping to 1..12 also keeps ay - 1 within the twelve slots of ayFazla.
  for (int ay = std::max(ilkAy, 1); ay <= std::min(sonAy, 12); ++ay) {
    const std::string anahtar = ayKodu(yil, ay);
    if (!is.cizelgeler.bul(anahtar)) continue;
    for (PuantajSatiri& p : puantaj(is, anahtar)) {
      auto it = sira.find(p.personel.id);
      if (it == sira.end()) {
        it = sira.emplace(p.personel.id, satirlar.size()).first;
        YilOzetiSatiri s;
        // The person's details come from the first counted month in which they appear.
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
      for (const auto& [gun, kod] : p.gunler) {
        auto t = tarihCoz(gun);
        if (!t || t->haftaGunu() != 6) continue;
        // A worked day's code is its shifts' short names joined by '+'; leave codes are one letter.
        if (kod == "İ" || kod == "R" || kod == "Ü" || kod == "D") continue;
        int n = 1;
        // Two shifts on one Sunday, joined as "A+B", contain one plus sign and count as 2.
        for (char c : kod) n += c == '+';
        s.pazar += n;
      }
      // Compares the running total, and the first month over the limit is kept. With 16000 minutes
      // through October and 300 more in November, 16300 exceeds 16200 and gives 11; exactly 16200
      // does not count.
      if (!s.asimAyi && s.fazlaDakika > yillikFazlaSiniriDakika) s.asimAyi = ay;
    }
  }
  // Business order.
  std::unordered_map<std::string, std::size_t> isletmeSirasi;
  // Rows were created in order of first appearance, so someone first seen in a later month would
  // otherwise stay at the end.
  for (std::size_t i = 0; i < is.personel.size(); ++i) isletmeSirasi.emplace(is.personel[i].id, i);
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
    // Turns negative once the limit is passed: 16500 minutes of overtime give -5.0.
    k["kalan_fazla_saat"] = saat(s.kalanFazlaDakika());
    k["gece"] = s.gece;
    k["pazar"] = s.pazar;
    k["tatil"] = s.tatil;
    k["izin"] = s.izinGun;
    k["rapor"] = s.raporGun;
    k["ucretsiz"] = s.ucretsizGun;
    k["gelmedi"] = s.gelmediGun;
    Json aylik = Json::array();
    // Gives twelve values; months that were not counted remain 0.
    for (int d : s.ayFazla) aylik.push_back(saat(d));
    k["aylik_fazla_saat"] = std::move(aylik);
    k["asim_ayi"] = s.asimAyi ? Json(*s.asimAyi) : Json(nullptr);
    kisiler.push_back(std::move(k));
  }
  j["kisiler"] = std::move(kisiler);
  return j;
}

}  // namespace pilta
