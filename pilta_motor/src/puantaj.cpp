/*
 * Turns a month's shift assignments and leave records into one timesheet row per person. puantaj
 * takes its people from ayinPersoneli, numbers people, shifts and days densely, sorts the shifts
 * into per-day cells, fills a leave grid and then builds the rows from these arrays. Shift cells
 * start six days before the 1st while leave, holiday and weekend arrays start on the 1st, so day d
 * of the month is cell d + 6. A shift takes precedence over a leave on the same day.
 */
#include "puantaj.h"

#include <algorithm>
#include <cassert>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "is_kurallari.h"
#include "tatiller.h"

namespace pilta {

namespace {

// Leave letter and the counter it feeds.
enum class IzinKodu : unsigned char { yok, izin, rapor, ucretsiz, gelmedi };

IzinKodu izinKodu(IzinTuru t) {
  switch (t) {
    case IzinTuru::rapor:
      return IzinKodu::rapor;
    case IzinTuru::ucretsiz:
      return IzinKodu::ucretsiz;
    case IzinTuru::gelmedi:
      return IzinKodu::gelmedi;
    // Every type without a case of its own counts as plain leave, so a new IzinTuru lands in
    // izinGun until it gets one.
    default:
      return IzinKodu::izin;
  }
}

// Day number of a day text; absent when it does not parse.
std::optional<int> gunNumarasi(std::string_view g) {
  auto t = tarihCoz(g);
  if (!t) return std::nullopt;
  return gunNo(*t);
}

}  // namespace

std::vector<Personel> ayinPersoneli(const Isletme& isletme, std::string_view ay) {
  std::vector<Personel> sonuc;
  const auto kadro = isletme.calisanlar(ay);
  // Holds views of the ids, not copies, so the business must not change while the set is in use.
  std::unordered_set<std::string_view> alinan;
  for (const auto* p : kadro) alinan.insert(p->id);
  if (const auto* c = isletme.cizelgeler.bul(std::string(ay)))
    for (const auto& a : c->atamalar)
      if (!a.v.empty()) alinan.insert(a.p);
  // Walking isletme.personel sets the row order and yields each person record once. An assigned id
  // without a person record gets no row.
  for (const auto& p : isletme.personel)
    if (alinan.contains(p.id)) sonuc.push_back(p);
  return sonuc;
}

std::vector<PuantajSatiri> puantaj(const Isletme& isletme, std::string_view ay) {
  assert(atamalarAylarinda(isletme));
  std::vector<PuantajSatiri> satirlar;
  const auto gunler = ayGunleri(ay);
  // A month without days ends here; front() and back() below need at least one.
  if (gunler.empty()) return satirlar;
  auto kisiler = ayinPersoneli(isletme, ay);

  // Dense indices: people, shifts, and days from six days before the 1st (the Monday of the first
  // accounted week at the earliest) to the month's last day.
  const int P = static_cast<int>(kisiler.size());
  const int ayBasi = gunNo(gunler.front());
  const int taban = ayBasi - 6;
  // A 30-day month has G = 36: offsets 0 to 5 lie before the month, 6 is the 1st and 35 the last
  // day.
  const int G = static_cast<int>(gunler.size()) + 6;
  std::unordered_map<std::string_view, int> kisiNo;
  kisiNo.reserve(P * 2);
  for (int i = 0; i < P; ++i) kisiNo.emplace(kisiler[i].id, i);
  std::unordered_map<std::string_view, int> vardiyaNo;
  for (int i = 0; i < static_cast<int>(isletme.vardiyalar.size()); ++i)
    vardiyaNo.emplace(isletme.vardiyalar[i].id, i);  // first match wins, as in Isletme::vardiya

  struct VardiyaBilgisi {
    int dakika;
    bool gece;
  };
  std::vector<VardiyaBilgisi> vb;
  // Parallel to isletme.vardiyalar, so one shift index serves both.
  for (const auto& v : isletme.vardiyalar) vb.push_back({v.calismaDakikasi(), v.geceVardiyasi()});

  // Shifts per (person, day) in schedule order: count, then place (a flat bucket layout).
  struct Kayit {
    int hucre;
    int vardiya;
  };
  std::vector<Kayit> kayitlar;
  const std::string ayAdi(ay);
  // The previous month's schedule supplies the days before the 1st that the first week needs. An
  // assignment from a neighbouring month is placed by its own day text, and the range check below
  // drops what falls outside.
  for (const auto& anahtar : {ayKaydir(ay, -1), ayAdi, ayKaydir(ay, 1)}) {
    const auto* c = isletme.cizelgeler.bul(anahtar);
    if (!c) continue;
    const std::string onEk = anahtar + "-";
    const bool buAy = anahtar == ayAdi;
    for (const auto& a : c->atamalar) {
      if (a.v.empty()) continue;
      auto vi = vardiyaNo.find(a.v);
      if (vi == vardiyaNo.end()) continue;
      auto ki = kisiNo.find(a.p);
      if (ki == kisiNo.end()) continue;
      int no;
      // The usual day text of the schedule's own month: read the day's digits directly.
      if (a.g.size() == 10 && a.g.compare(0, 8, onEk) == 0 && a.g[8] >= '0' && a.g[8] <= '9' &&
          a.g[9] >= '0' && a.g[9] <= '9' && buAy) {
        // "07" gives 7 and so offset 12. A day the month does not have, such as 00, or 31 in a
        // 30-day month, is dropped.
        const int gun = (a.g[8] - '0') * 10 + (a.g[9] - '0');
        if (gun < 1 || gun > static_cast<int>(gunler.size())) continue;
        no = ayBasi + gun - 1;
      } else {
        auto n = gunNumarasi(a.g);
        if (!n) continue;
        no = *n;
      }
      const int d = no - taban;
      // Without this check a day outside the range would land in another person's cells or outside
      // the array.
      if (d < 0 || d >= G) continue;
      kayitlar.push_back({ki->second * G + d, vi->second});
    }
  }
  std::vector<int> bas(static_cast<std::size_t>(P) * G + 1, 0);
  // Counts are stored one cell ahead, so the running sum turns them into start positions. Cells
  // with 2, 0 and 1 shifts give 0, 2, 2, 3, and cell h owns the entries from bas[h] up to bas[h +
  // 1].
  for (const auto& k : kayitlar) ++bas[k.hucre + 1];
  for (std::size_t i = 1; i < bas.size(); ++i) bas[i] += bas[i - 1];
  std::vector<int> sirali(kayitlar.size());
  {
    // A copy of the starts serves as write positions because bas is still read below. Filling in
    // record order keeps a day's shifts in schedule order, which the joined code shows.
    std::vector<int> yer(bas.begin(), bas.end() - 1);
    for (const auto& k : kayitlar) sirali[yer[k.hucre]++] = k.vardiya;
  }

  // Leaves: the first record of the person covering the day wins, as in Isletme::izinli.
  const int A = static_cast<int>(gunler.size());
  std::vector<std::string> gunYazilari;
  gunYazilari.reserve(A);
  for (const auto& t : gunler) gunYazilari.push_back(tarihYaz(t));
  std::vector<IzinKodu> izin(static_cast<std::size_t>(P) * A, IzinKodu::yok);
  for (const auto& iz : isletme.izinler) {
    auto ki = kisiNo.find(iz.personel);
    if (ki == kisiNo.end()) continue;
    // Day texts are compared as strings, which matches date order only while they all share the
    // fixed-width year-month-day form.
    if (iz.bitis < gunYazilari.front() || iz.baslangic > gunYazilari.back()) continue;
    for (int d = 0; d < A; ++d) {
      auto& h = izin[static_cast<std::size_t>(ki->second) * A + d];
      if (h == IzinKodu::yok && iz.baslangic <= gunYazilari[d] && gunYazilari[d] <= iz.bitis)
        h = izinKodu(iz.tur);
    }
  }

  std::vector<bool> tatil(A), hs(A);
  for (int d = 0; d < A; ++d) {
    tatil[d] = resmiTatil(gunler[d]).has_value();
    hs[d] = haftaSonu(gunler[d]);
  }
  std::vector<int> pazarlar;  // offsets of the month's Sundays in the day range
  for (int d = 0; d < A; ++d)
    if (gunler[d].haftaGunu() == 6) pazarlar.push_back(d + 6);

  satirlar.reserve(P);
  std::vector<int> dakikalar(G);
  for (int i = 0; i < P; ++i) {
    PuantajSatiri s;
    // kisiNo holds views into these ids, so it must not be used once the records are moved out.
    s.personel = std::move(kisiler[i]);
    for (int d = 0; d < G; ++d) {
      const int h = i * G + d;
      int toplam = 0;
      for (int j = bas[h]; j < bas[h + 1]; ++j) toplam += vb[sirali[j]].dakika;
      dakikalar[d] = toplam;
    }
    for (int d = 0; d < A; ++d) {
      const int h = i * G + d + 6;
      // The continue at the end of this branch skips the leave switch, so a leave on a worked day
      // is neither shown nor counted.
      if (bas[h] < bas[h + 1]) {
        std::string kod;
        for (int j = bas[h]; j < bas[h + 1]; ++j) {
          const auto& v = isletme.vardiyalar[sirali[j]];
          const auto& b = vb[sirali[j]];
          if (j > bas[h]) kod += '+';
          kod += v.kisa;
          ++s.vardiyaSayisi;
          s.dakika += b.dakika;
          if (b.gece) {
            ++s.geceSayisi;
            s.geceDakika += b.dakika;
          }
          // Weekend and holiday counts go up per shift, not per day: two shifts on one Saturday
          // add 2 here but 1 to calisilanGun. A holiday on a weekend feeds both.
          if (hs[d]) ++s.haftaSonuSayisi;
          if (tatil[d]) {
            ++s.tatilSayisi;
            s.tatilDakika += b.dakika;
          }
        }
        ++s.calisilanGun;
        s.gunler.emplace_hint(s.gunler.end(), gunYazilari[d], std::move(kod));
        continue;
      }
      switch (izin[static_cast<std::size_t>(i) * A + d]) {
        // A day with neither shift nor leave gets no entry in the map.
        case IzinKodu::yok:
          break;
        case IzinKodu::izin:
          ++s.izinGun;
          s.gunler.emplace_hint(s.gunler.end(), gunYazilari[d], "İ");
          break;
        case IzinKodu::rapor:
          ++s.raporGun;
          s.gunler.emplace_hint(s.gunler.end(), gunYazilari[d], "R");
          break;
        case IzinKodu::ucretsiz:
          ++s.ucretsizGun;
          s.gunler.emplace_hint(s.gunler.end(), gunYazilari[d], "Ü");
          break;
        case IzinKodu::gelmedi:
          ++s.gelmediGun;
          s.gunler.emplace_hint(s.gunler.end(), gunYazilari[d], "D");
          break;
      }
    }
    // If the 1st is a Sunday, pz is 6 and the sum starts at offset 0. Days after the last Sunday
    // count in the next month's sheet.
    for (int pz : pazarlar) {
      int hafta = 0;
      for (int d = pz - 6; d <= pz; ++d) hafta += dakikalar[d];
      // Each week is cut off at zero by itself, so a short week does not offset a long one. With
      // the 45-hour limit, a 48-hour week adds 180 minutes.
      s.fazlaDakika += std::max(0, hafta - kanun::haftalikSinir);
    }
    satirlar.push_back(std::move(s));
  }
  return satirlar;
}

}  // namespace pilta
