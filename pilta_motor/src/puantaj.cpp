/*
 * Turns a month's schedule and leaves into one row of totals per person: work, nights, weekends,
 * holidays, leave days and overtime. Shifts are first sorted into an index by person and day,
 * which both the day counts and the weekly sums read. A week belongs to the month that holds its
 * Sunday, so the index starts six days before the 1st and no week is accounted to two months.
 * Overtime is found week by week or, with a balancing period, once in the period's last month,
 * with the sums of its earlier months added.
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
enum class IzinKodu : unsigned char { yok, yillik, mazeret, diger, rapor, ucretsiz, gelmedi };

IzinKodu izinKodu(IzinTuru t) {
  switch (t) {
    case IzinTuru::yillik:
      return IzinKodu::yillik;
    case IzinTuru::mazeret:
      return IzinKodu::mazeret;
    case IzinTuru::rapor:
      return IzinKodu::rapor;
    case IzinTuru::ucretsiz:
      return IzinKodu::ucretsiz;
    case IzinTuru::gelmedi:
      return IzinKodu::gelmedi;
    // Any leave type not named above counts as other leave, including one added to IzinTuru later.
    default:
      return IzinKodu::diger;
  }
}

// Day number of a day text; absent when it does not parse.
std::optional<int> gunNumarasi(std::string_view g) {
  auto t = tarihCoz(g);
  if (!t) return std::nullopt;
  return gunNo(*t);
}

// Length shared by [a, b) and [c, d), 0 when they lie apart: 1320–1800 and 1440–2880 share 360.
int ortusme(int a, int b, int c, int d) { return std::max(0, std::min(b, d) - std::max(a, c)); }

// Where public-holiday time starts on a day, in minutes (1440: none).
int tatilBasi(const Tarih& gun) {
  // A half-day holiday starts at minute 780, which is 13:00; a full one at midnight.
  const auto t = resmiTatil(gun);
  if (!t) return 1440;
  return t->yarimGun ? 780 : 0;
}

// Shifts per (person, day) of the days from six days before the month's 1st (the Monday of the
// first accounted week at the earliest) to its last day, in schedule order: a flat bucket layout.
struct AyDizini {
  int ayBasi = 0;  // day number of the 1st
  int A = 0;       // days of the month
  int G = 0;       // A + 6
  // Bucket h = person × G + day offset, where offset 6 is the 1st; its shifts are sirali[bas[h]]
  // up to, but not including, sirali[bas[h + 1]]. There is one element more than buckets, so the
  // last one has an end too.
  std::vector<int> bas;
  std::vector<int> sirali;  // shift indices
};

AyDizini dizinKur(const Isletme& isletme, std::string_view ay,
                  const std::unordered_map<std::string_view, int>& kisiNo,
                  const std::unordered_map<std::string_view, int>& vardiyaNo) {
  AyDizini d;
  const auto gunler = ayGunleri(ay);
  // For a month without days the index stays empty; pazarlar then finds no Sundays, so nothing
  // reads it.
  if (gunler.empty()) return d;
  const int P = static_cast<int>(kisiNo.size());
  d.ayBasi = gunNo(gunler.front());
  d.A = static_cast<int>(gunler.size());
  d.G = d.A + 6;
  const int taban = d.ayBasi - 6;
  struct Kayit {
    int hucre;
    int vardiya;
  };
  std::vector<Kayit> kayitlar;
  const std::string ayAdi(ay);
  // The first accounted week can begin in the previous month, so its schedule is read too. An
  // entry is placed by its own date, and the range test below drops what lies outside the index.
  for (const auto& anahtar : {ayKaydir(ay, -1), ayAdi, ayKaydir(ay, 1)}) {
    const auto* c = isletme.cizelgeler.bul(anahtar);
    if (!c) continue;
    const std::string onEk = anahtar + "-";
    const bool buAy = anahtar == ayAdi;
    for (const auto& a : c->atamalar) {
      // Entries with no shift, or with a shift or person unknown to the maps, add nothing.
      if (a.v.empty()) continue;
      auto vi = vardiyaNo.find(a.v);
      if (vi == vardiyaNo.end()) continue;
      auto ki = kisiNo.find(a.p);
      if (ki == kisiNo.end()) continue;
      int no;
      // The usual day text of the schedule's own month: read the day's digits directly.
      if (a.g.size() == 10 && a.g.compare(0, 8, onEk) == 0 && a.g[8] >= '0' && a.g[8] <= '9' &&
          a.g[9] >= '0' && a.g[9] <= '9' && buAy) {
        const int gun = (a.g[8] - '0') * 10 + (a.g[9] - '0');
        // The short way skips tarihCoz, so a day such as 31 in a month of 30 has to be refused
        // here.
        if (gun < 1 || gun > d.A) continue;
        no = d.ayBasi + gun - 1;
      } else {
        auto n = gunNumarasi(a.g);
        if (!n) continue;
        no = *n;
      }
      const int g = no - taban;
      if (g < 0 || g >= d.G) continue;
      kayitlar.push_back({ki->second * d.G + g, vi->second});
    }
  }
  d.bas.assign(static_cast<std::size_t>(P) * d.G + 1, 0);
  // A counting sort: counts are stored one place further on, so that the running sum turns them
  // into starts. Counts 2, 0, 1 give 0, 2, 2, 3.
  for (const auto& k : kayitlar) ++d.bas[k.hucre + 1];
  for (std::size_t i = 1; i < d.bas.size(); ++i) d.bas[i] += d.bas[i - 1];
  d.sirali.resize(kayitlar.size());
  // The write positions move while filling and bas must keep the starts, hence the copy. Going
  // through kayitlar in order keeps the shifts of a day in schedule order.
  std::vector<int> yer(d.bas.begin(), d.bas.end() - 1);
  for (const auto& k : kayitlar) d.sirali[yer[k.hucre]++] = k.vardiya;
  return d;
}

// Offsets (in the dizin's day range) of the month's Sundays.
std::vector<int> pazarlar(std::string_view ay) {
  // With the 1st at offset 6, p − 6 is never negative: if the 1st is a Sunday, its week begins at
  // offset 0.
  std::vector<int> s;
  const auto gunler = ayGunleri(ay);
  for (int d = 0; d < static_cast<int>(gunler.size()); ++d)
    if (gunler[d].haftaGunu() == 6) s.push_back(d + 6);
  return s;
}

// Per person: the worked minutes of the weeks accounted to the month, summed, and their count.
std::vector<DonemToplami> haftaToplamlari(const AyDizini& d, const std::vector<int>& pz,
                                          const std::vector<int>& dakika, int P) {
  std::vector<DonemToplami> s(static_cast<std::size_t>(P));
  for (int i = 0; i < P; ++i) {
    for (int p : pz) {
      for (int g = p - 6; g <= p; ++g) {
        const int h = i * d.G + g;
        for (int j = d.bas[h]; j < d.bas[h + 1]; ++j) s[i].dakika += dakika[d.sirali[j]];
      }
      // A week without work counts as well, since the limit over several weeks grows with their
      // number. Days after the last Sunday are left to the next month.
      ++s[i].hafta;
    }
  }
  return s;
}

std::unordered_map<std::string_view, int> vardiyaNumaralari(const Isletme& isletme) {
  // The keys are views of the ids in isletme, so those must not change while the map is used.
  std::unordered_map<std::string_view, int> vardiyaNo;
  for (int i = 0; i < static_cast<int>(isletme.vardiyalar.size()); ++i)
    vardiyaNo.emplace(isletme.vardiyalar[i].id, i);  // first match wins, as in Isletme::vardiya
  return vardiyaNo;
}

}  // namespace

std::vector<Personel> ayinPersoneli(const Isletme& isletme, std::string_view ay) {
  std::vector<Personel> sonuc;
  const auto kadro = isletme.calisanlar(ay);
  std::unordered_set<std::string_view> alinan;
  for (const auto* p : kadro) alinan.insert(p->id);
  // Someone with a shift in the month gets a row even if calisanlar leaves them out.
  if (const auto* c = isletme.cizelgeler.bul(std::string(ay)))
    for (const auto& a : c->atamalar)
      if (!a.v.empty()) alinan.insert(a.p);
  // Going through personel keeps its order; an assigned id without a person record drops out here.
  for (const auto& p : isletme.personel)
    if (alinan.contains(p.id)) sonuc.push_back(p);
  return sonuc;
}

int calisilanKismi(const Vardiya& v, int icerde) {
  if (v.sure <= 0 || icerde <= 0) return 0;
  const long long w = v.calismaDakikasi();
  // Spreads the worked minutes evenly over the shift's length and rounds to the nearest minute,
  // halves up. With a length of 480, 450 worked and 100 inside, 93.75 becomes 94: (90000 + 480) /
  // 960 in whole numbers. The products are taken in long long.
  return static_cast<int>((2LL * icerde * w + v.sure) / (2LL * v.sure));
}

int geceAraligiDakikasi(const Vardiya& v) { return calisilanKismi(v, v.geceDakikasi()); }

namespace {

// Minutes run on from the start of the shift's own day, so the next day is 1440–2880. A shift
// 1320–1800 on the eve of a full holiday has 360 minutes inside. A start of 1440, meaning none,
// leaves an empty range.
int tatilIcerde(const Vardiya& v, int bugunBasi, int yarinBasi) {
  return ortusme(v.baslangic, v.bitis(), bugunBasi, 1440) +
         ortusme(v.baslangic, v.bitis(), 1440 + yarinBasi, 2880);
}

}  // namespace

int tatilDakikasi(const Vardiya& v, const Tarih& gun) {
  // Going through the day number finds the next day across the end of a month or year.
  return calisilanKismi(v, tatilIcerde(v, tatilBasi(gun), tatilBasi(gunTarihi(gunNo(gun) + 1))));
}

std::optional<int> anlasilanHaftaDakikasi(const Isletme& isletme, const Personel& kisi) {
  // The person's own hours come before those of the business. Agreed hours at or above the legal
  // limit leave no band between the two, which is treated like having none.
  std::optional<int> saat = kisi.haftalikSaat ? kisi.haftalikSaat : isletme.haftalikNormSaat;
  if (!saat || *saat * 60 >= kanun::haftalikSinir) return std::nullopt;
  return *saat * 60;
}

FazlaCalisma fazlaCalisma(int dakika, int hafta, std::optional<int> anlasilanHafta) {
  FazlaCalisma f;
  // No weeks means no limit to compare with, so both results stay at their defaults.
  if (hafta <= 0) return f;
  // The limit holds for all the weeks together, so a short week makes up for a long one when hafta
  // is above 1.
  const long long sinir = 1LL * kanun::haftalikSinir * hafta;
  f.fazla = static_cast<int>(std::max<long long>(0, dakika - sinir));
  if (anlasilanHafta && *anlasilanHafta < kanun::haftalikSinir) {
    // Time between the agreed hours and the limit is kept apart from time above the limit. If the
    // limit were 2700 a week, 2820 worked with 2400 agreed would give 120 in fazla and 300 in
    // fazlaSureler.
    const long long anlasilan = 1LL * std::max(0, *anlasilanHafta) * hafta;
    f.fazlaSureler =
        static_cast<int>(std::max<long long>(0, std::min<long long>(dakika, sinir) - anlasilan));
  }
  return f;
}

std::vector<std::string> denklestirmeDonemi(const Isletme& isletme, std::string_view ay) {
  const auto t = tarihCoz(std::string(ay) + "-01");
  // A single month in the result means that no period applies; callers test for it by size.
  if (!t || !isletme.denklestirmeAy || *isletme.denklestirmeAy < 2) return {std::string(ay)};
  const int n = *isletme.denklestirmeAy;
  // Periods are counted from January: with n = 4, June gives 5 / 4 × 4 + 1 = 5, so May to August.
  // The last one ends with December: n = 5 gives November only December beside it.
  const int ilk = (t->ay - 1) / n * n + 1;
  std::vector<std::string> aylar;
  for (int a = ilk; a < ilk + n && a <= 12; ++a) aylar.push_back(ayKaydir(ay, a - t->ay));
  return aylar;
}

std::string denklestirmeYazisi(const Isletme& isletme, std::string_view ay) {
  const auto aylar = denklestirmeDonemi(isletme, ay);
  if (aylar.size() < 2) return "haftalık";
  auto adi = [](const std::string& a) {
    const auto t = tarihCoz(a + "-01");
    return t ? std::string(ayAdlari[static_cast<std::size_t>(t->ay - 1)]) : a;
  };
  return std::to_string(aylar.size()) + " aylık denkleştirme (" + adi(aylar.front()) + "-" +
         adi(aylar.back()) + ")";
}

std::unordered_map<std::string, DonemToplami> oncekiDonemToplamlari(const Isletme& isletme,
                                                                    std::string_view ay) {
  std::unordered_map<std::string, DonemToplami> sonuc;
  const auto aylar = denklestirmeDonemi(isletme, ay);
  if (aylar.size() < 2) return sonuc;
  std::unordered_map<std::string_view, int> kisiNo;
  for (int i = 0; i < static_cast<int>(isletme.personel.size()); ++i)
    kisiNo.emplace(isletme.personel[i].id, i);
  const auto vardiyaNo = vardiyaNumaralari(isletme);
  std::vector<int> dakika;
  for (const auto& v : isletme.vardiyalar) dakika.push_back(v.calismaDakikasi());
  const int P = static_cast<int>(isletme.personel.size());
  for (const auto& a : aylar) {
    // Month texts sort in order of time, so this stops at ay itself, whose own sums puantaj adds.
    if (a >= ay) break;
    // A month without a schedule adds neither minutes nor weeks; weeks without minutes would only
    // raise the limit.
    if (!isletme.cizelgeler.bul(a)) continue;
    const auto d = dizinKur(isletme, a, kisiNo, vardiyaNo);
    const auto t = haftaToplamlari(d, pazarlar(a), dakika, P);
    for (int i = 0; i < P; ++i) {
      auto& s = sonuc[isletme.personel[i].id];
      s.dakika += t[i].dakika;
      s.hafta += t[i].hafta;
    }
  }
  return sonuc;
}

std::vector<PuantajSatiri> puantaj(const Isletme& isletme, std::string_view ay) {
  assert(atamalarAylarinda(isletme));
  std::vector<PuantajSatiri> satirlar;
  const auto gunler = ayGunleri(ay);
  if (gunler.empty()) return satirlar;
  auto kisiler = ayinPersoneli(isletme, ay);

  const int P = static_cast<int>(kisiler.size());
  std::unordered_map<std::string_view, int> kisiNo;
  kisiNo.reserve(P * 2);
  for (int i = 0; i < P; ++i) kisiNo.emplace(kisiler[i].id, i);
  const auto vardiyaNo = vardiyaNumaralari(isletme);

  struct VardiyaBilgisi {
    int dakika;
    bool gece;
    int geceAraligi;
  };
  std::vector<VardiyaBilgisi> vb;
  std::vector<int> vDakika;
  for (const auto& v : isletme.vardiyalar) {
    vb.push_back({v.calismaDakikasi(), v.geceVardiyasi(), geceAraligiDakikasi(v)});
    vDakika.push_back(v.calismaDakikasi());
  }

  const AyDizini dz = dizinKur(isletme, ay, kisiNo, vardiyaNo);
  const int G = dz.G;
  const auto& bas = dz.bas;
  const auto& sirali = dz.sirali;

  // Leaves: the first record of the person covering the day wins, as in Isletme::izinli.
  const int A = static_cast<int>(gunler.size());
  std::vector<std::string> gunYazilari;
  gunYazilari.reserve(A);
  for (const auto& t : gunler) gunYazilari.push_back(tarihYaz(t));
  std::vector<IzinKodu> izin(static_cast<std::size_t>(P) * A, IzinKodu::yok);
  for (const auto& iz : isletme.izinler) {
    auto ki = kisiNo.find(iz.personel);
    if (ki == kisiNo.end()) continue;
    // Day texts compare like dates, so leaves outside the month are passed over without parsing.
    if (iz.bitis < gunYazilari.front() || iz.baslangic > gunYazilari.back()) continue;
    for (int d = 0; d < A; ++d) {
      auto& h = izin[static_cast<std::size_t>(ki->second) * A + d];
      if (h == IzinKodu::yok && iz.baslangic <= gunYazilari[d] && gunYazilari[d] <= iz.bitis)
        h = izinKodu(iz.tur);
    }
  }

  // Where holiday time starts on each day of the month and on the day after it.
  std::vector<int> tatilBaslari(A + 1);
  std::vector<bool> hs(A);
  for (int d = 0; d < A; ++d) {
    tatilBaslari[d] = tatilBasi(gunler[d]);
    hs[d] = haftaSonu(gunler[d]);
  }
  // One entry more than days: a shift on the last day can run into a holiday on the 1st of the
  // next month.
  tatilBaslari[A] = tatilBasi(gunTarihi(gunNo(gunler.back()) + 1));
  const auto pz = pazarlar(ay);

  // With a balancing period the overtime is counted once, in the period's last month, over the
  // weeks of its months that have a schedule.
  const auto donem = denklestirmeDonemi(isletme, ay);
  const bool donemli = donem.size() > 1;
  // In the earlier months of a period the overtime fields keep their defaults.
  const bool donemSonu = !donemli || donem.back() == ay;
  std::unordered_map<std::string, DonemToplami> onceki;
  if (donemli && donemSonu) onceki = oncekiDonemToplamlari(isletme, ay);
  const auto haftalar = haftaToplamlari(dz, pz, vDakika, P);

  satirlar.reserve(P);
  for (int i = 0; i < P; ++i) {
    PuantajSatiri s;
    // Moves out the ids that the keys of kisiNo view, so that map must not be used from here on;
    // the index and the leaves are already built.
    s.personel = std::move(kisiler[i]);
    for (int d = 0; d < A; ++d) {
      const int h = i * G + d + 6;
      // Work goes before leave: a day with a shift never reaches the leave counters below.
      if (bas[h] < bas[h + 1]) {
        std::string kod;
        int gunDakika = 0;
        for (int j = bas[h]; j < bas[h + 1]; ++j) {
          const auto& v = isletme.vardiyalar[sirali[j]];
          const auto& b = vb[sirali[j]];
          if (j > bas[h]) kod += '+';
          kod += v.kisa;
          ++s.vardiyaSayisi;
          s.dakika += b.dakika;
          gunDakika += b.dakika;
          s.geceAraligiDakika += b.geceAraligi;
          if (b.gece) {
            ++s.geceSayisi;
            s.geceDakika += b.dakika;
          }
          // Counted per shift, as nights and holidays are: two shifts on a Saturday add 2 here but
          // 1 to calisilanGun.
          if (hs[d]) ++s.haftaSonuSayisi;
          if (const int icerde = tatilIcerde(v, tatilBaslari[d], tatilBaslari[d + 1]);
              icerde > 0 && b.dakika > 0) {
            ++s.tatilSayisi;
            s.tatilDakika += calisilanKismi(v, icerde);
          }
        }
        // The limit applies to all shifts of the day together, and a short day does not make up
        // for a long one. A shift past midnight counts wholly on the day it starts.
        s.gunlukAsimDakika += std::max(0, gunDakika - kanun::gunlukSinir);
        ++s.calisilanGun;
        // Days come in rising order, so the end is the right hint and each insertion is cheap.
        s.gunler.emplace_hint(s.gunler.end(), gunYazilari[d], std::move(kod));
        continue;
      }
      switch (izin[static_cast<std::size_t>(i) * A + d]) {
        case IzinKodu::yok:
          // A day with neither shift nor leave is a day of rest only if calisir holds for it;
          // otherwise no counter moves.
          if (s.personel.calisir(gunYazilari[d])) ++s.haftaTatiliGun;
          break;
        case IzinKodu::yillik:
        case IzinKodu::mazeret:
        case IzinKodu::diger: {
          const auto k = izin[static_cast<std::size_t>(i) * A + d];
          // The conditional picks the counter itself, not its value, so the increment reaches the
          // row. izinGun is the sum of these three kinds.
          ++(k == IzinKodu::yillik    ? s.yillikIzinGun
             : k == IzinKodu::mazeret ? s.mazeretIzinGun
                                      : s.digerIzinGun);
          ++s.izinGun;
          s.gunler.emplace_hint(s.gunler.end(), gunYazilari[d], "İ");
          break;
        }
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
    const auto anlasilan = anlasilanHaftaDakikasi(isletme, s.personel);
    if (!donemli) {
      // Week by week.
      for (int p : pz) {
        // Each week stands alone here. If the limit were 2700, weeks of 2820 and 2400 would give
        // 120, while a balancing period would set 5220 against 5400 and give 0.
        int hafta = 0;
        for (int d = p - 6; d <= p; ++d) {
          const int h = i * G + d;
          for (int j = bas[h]; j < bas[h + 1]; ++j) hafta += vDakika[sirali[j]];
        }
        const auto f = fazlaCalisma(hafta, 1, anlasilan);
        s.fazlaDakika += f.fazla;
        s.fazlaSurelerDakika += f.fazlaSureler;
      }
    } else if (donemSonu) {
      DonemToplami t = haftalar[i];
      // Nothing is found when no earlier month of the period has a schedule; this month's weeks
      // then stand alone.
      if (auto it = onceki.find(s.personel.id); it != onceki.end()) {
        t.dakika += it->second.dakika;
        t.hafta += it->second.hafta;
      }
      const auto f = fazlaCalisma(t.dakika, t.hafta, anlasilan);
      s.fazlaDakika = f.fazla;
      s.fazlaSurelerDakika = f.fazlaSureler;
    }
    satirlar.push_back(std::move(s));
  }
  return satirlar;
}

}  // namespace pilta
