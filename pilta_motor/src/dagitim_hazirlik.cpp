// The preparation of a distribution, first half: the month's days, the staff, the kept work, the
// open places, availability, targets and posts.
#include <cmath>

#include "dagitim_ic.h"
#include "hata.h"
#include "tatiller.h"

namespace pilta::dagitim_ic {

// Builds the whole Hazirlik in one pass, each step filling h and a few working members that later
// steps read. The order is therefore binding: the id and day indexes come before the roster is
// sorted, elleBos before musaitlik, and availability and open places before hedefler. The home
// posts of oncekiAnaNoktalar feed noktaAta, both feed ekipModu, and the resulting teams drive
// desenOfsetleri and donusumleriKur. ilkDurumlar comes last because it corrects the targets with
// the carry-over and starts people from their home posts.
Hazirlik Hazirlayici::hazirla() {
  gunleriKur();
  kadroVeSiralar();
  vardiyaBilgileri();
  boyutlar();
  korunanlariAyir();
  koruHaritasi();
  oncekiHaftayiOku();
  baslangicGunu();
  yeniBaslayanlar();
  doldurulacakGunler();
  acikYerleriSay();
  kisiBilgileri();
  musaitlik();
  ilerlemeHesapla();
  hedefler();
  oncekiAnaNoktalar();
  noktaAta();
  ekipModu();
  desenOfsetleri();
  donusumleriKur();
  tercihler();
  ileriIsler();
  devirHesapla();
  tatilGecmisi();
  ilkDurumlar();
  // h is a member, so without std::move it would be copied. The object is left emptied, which
  // makes hazirla() good for a single call.
  return std::move(h);
}

// The month's days, with their weekday, number, holiday and text.
void Hazirlayici::gunleriKur() {
  for (const Tarih& t : ayGunleri(ay)) {
    GunKaydi g;
    g.tarih = t;
    g.haftaGunu = t.haftaGunu();
    // Weekdays run from 0 to 6, and 5 and 6 are the weekend; haftalikIhtiyaclar uses the same
    // numbering.
    g.haftaSonu = g.haftaGunu >= 5;
    g.no = gunNo(t);
    g.tatil = resmiTatil(t).has_value();
    g.yazi = tarihYaz(t);
    h.gunler.push_back(std::move(g));
  }
  h.D = static_cast<int>(h.gunler.size());
  // Stopping here on a month without days also protects boyutlar, which takes the front and back
  // of this list.
  if (h.D == 0) throw Hata("Ay anahtarı geçersiz: \"" + std::string(ay) + "\"");
  // Later steps turn a roster date into a day index through this map; a date outside the month is
  // not found and shows up as a negative index.
  for (int i = 0; i < h.D; ++i) gunSira.emplace(h.gunler[static_cast<std::size_t>(i)].yazi, i);
}

// The month's staff and the index of every person, post and shift id.
void Hazirlayici::kadroVeSiralar() {
  h.kisiler = is.calisanlar(ay);
  h.P = static_cast<int>(h.kisiler.size());
  // From here on a person is the position k in h.kisiler, and the tables sized by P use that
  // number. emplace keeps the first entry if an id occurs twice.
  for (int k = 0; k < h.P; ++k) h.kisiSira.emplace(h.kisiler[static_cast<std::size_t>(k)]->id, k);
  for (std::size_t n = 0; n < is.noktalar.size(); ++n)
    h.noktaSira.emplace(is.noktalar[n].id, static_cast<int>(n));
  for (std::size_t v = 0; v < is.vardiyalar.size(); ++v)
    h.vardiyaSira.emplace(is.vardiyalar[v].id, static_cast<int>(v));
  h.N = static_cast<int>(is.noktalar.size());
  h.S = static_cast<int>(is.vardiyalar.size());
}

// What the distribution needs to know of each shift.
void Hazirlayici::vardiyaBilgileri() {
  h.uzunGeceTuru = is.tur == IsletmeTuru::guvenlik || is.tur == IsletmeTuru::saglik ||
                   is.tur == IsletmeTuru::turizm;
  for (const auto& v : is.vardiyalar) {
    VardiyaBilgisi b;
    b.bas = v.baslangic;
    b.sure = v.sure;
    b.calisma = v.calismaDakikasi();
    b.gece = v.geceVardiyasi();
    b.uzunGece = kanun::uzunGece(v);
    b.geceDegen = kanun::geceCalismasi(v);
    h.geceDonemiSiniri = kanun::geceDonemiSiniri(is.geceDonemiIkiHafta);
    // Pushed in the order of is.vardiyalar, so one index v serves both lists and h.vardiyaSira.
    h.vardiya.push_back(b);
  }
}

// Sizes and the frame of relative days and weeks.
void Hazirlayici::boyutlar() {
  P = static_cast<std::size_t>(h.P);
  D = static_cast<std::size_t>(h.D);
  N = static_cast<std::size_t>(h.N);
  ilkNo = h.gunler.front().no;
  sonNo = h.gunler.back().no;
  // Relative day 0 is a week before the first of the month. In a 30-day month R is 44: days 0 to 6
  // are the week before, 7 to 36 the month, and 37 to 43 the week after.
  h.taban = ilkNo - 7;
  h.tabanHafta = tabanBolum(h.taban, 7);
  h.R = h.D + 14;
}

// What the existing month keeps: protected work per day, hand-made days off, and the rest kept
// as it is.
void Hazirlayici::korunanlariAyir() {
  mevcut = is.cizelgeler.bul(h.ay);
  // When just the gaps are filled, all dates are protected; with a start day, the dates before it.
  // Dates are compared as text, so their written form must sort in calendar order.
  auto korumada = [&](const std::string& g) {
    if (sec.yalnizBosluklar) return true;
    if (sec.baslangic) return g < *sec.baslangic;
    return false;
  };
  // Sized even when there is no existing roster, because musaitlik reads it regardless.
  elleBos.kur(P, D, 0);
  h.gunKorunanlari.assign(D, {});
  if (mevcut) {
    for (const Atama& a : mevcut->atamalar) {
      // An id that no longer exists gives a negative index, and the branches below sort the
      // entries by which of the four lookups succeeded.
      const int k = bul(h.kisiSira, a.p), v = bul(h.vardiyaSira, a.v), n = bul(h.noktaSira, a.n);
      const int gi = bul(gunSira, a.g);
      const bool aralikta = korumada(a.g);
      if ((a.e || aralikta) && k >= 0 && v >= 0 && n >= 0 && gi >= 0) {
        h.korunanlar.push_back(&a);
        h.gunKorunanlari[static_cast<std::size_t>(gi)].push_back({k, n, v});
      } else if (a.e && a.v.empty() && k >= 0) {
        // A hand-made entry without a shift is a day off. It blocks the day in musaitlik through
        // elleBos; one dated outside the month is still listed but blocks nothing here.
        h.elleBoslar.push_back(&a);
        if (gi >= 0) elleBos(k, gi) = 1;
      } else if (aralikta || (a.e && k >= 0 && v >= 0 && n >= 0)) {
        // The second case is hand-made work dated outside the month: kept, never lost.
        h.digerKorunanlar.push_back(&a);
        // Kept work at a post deleted since is still work for the audit: the person is busy
        // that day and owes the rest after it, so it is fixed work here too (no post).
        if (aralikta && n < 0 && k >= 0 && v >= 0 && gi >= 0)
          h.gunKorunanlari[static_cast<std::size_t>(gi)].push_back({k, -1, v});
      }
    }
  }
}

// Change little: where everyone worked in the existing month.
void Hazirlayici::koruHaritasi() {
  bool mevcuttaIsVar = false;
  if (mevcut)
    for (const Atama& a : mevcut->atamalar)
      if (!a.v.empty()) {
        mevcuttaIsVar = true;
        break;
      }
  // A roster holding nothing but days off gives no work to stay close to, so the maps are then
  // left unbuilt.
  h.koruAcik = sec.koru && mevcuttaIsVar;
  if (h.koruAcik) {
    h.koruNokta.kur(P, D, -1);
    h.koruVardiya.kur(P, D, -1);
    h.isiVardi.assign(P, 0);
    for (const Atama& a : mevcut->atamalar) {
      if (a.v.empty()) continue;
      const int k = bul(h.kisiSira, a.p);
      if (k < 0) continue;
      // Set before the date is checked, so work dated outside the month still shows that the
      // person had work in this roster.
      h.isiVardi[static_cast<std::size_t>(k)] = 1;
      const int gi = bul(gunSira, a.g);
      if (gi < 0) continue;
      // kBilinmeyen records work at a post or shift deleted since, whereas the initial -1 stays on
      // days without work.
      h.koruNokta(k, gi) = bul(h.noktaSira, a.n, kBilinmeyen);
      h.koruVardiya(k, gi) = bul(h.vardiyaSira, a.v, kBilinmeyen);
    }
  }
}

// The work of the week before the month.
void Hazirlayici::oncekiHaftayiOku() {
  oncekiAy = ayKaydir(ay, -1);
  onceki = is.cizelgeler.bul(oncekiAy);
  if (onceki)
    bilinenIsler(*onceki, [&](int k, int no, int v, const Atama& a) {
      // Keeps the seven days just before the first of the month. The post is looked up separately
      // and may be negative when it has been deleted.
      if (no >= ilkNo - 7 && no < ilkNo) oncekiHafta.push_back({k, no, v, bul(h.noktaSira, a.n)});
    });
  for (const auto& o : oncekiHafta) h.oncekiIsler.push_back({o.kisi, o.no, o.vardiya});
}

// The first day filled.
void Hazirlayici::baslangicGunu() {
  // The index stays 0 without a start day, and also when the start lies after the last day; in
  // that last case doldurulacakGunler marks no day at all.
  h.baslangicIndeksi = 0;
  if (sec.baslangic) {
    for (int i = 0; i < h.D; ++i)
      if (h.gunler[static_cast<std::size_t>(i)].yazi >= *sec.baslangic) {
        h.baslangicIndeksi = i;
        break;
      }
  }
}

// People with no work in the month before the first day filled.
void Hazirlayici::yeniBaslayanlar() {
  h.yeniBaslayan.assign(P, 0);
  // An index above 0 is possible only with sec.baslangic set, so it can be dereferenced below.
  if (h.baslangicIndeksi > 0) {
    std::vector<char> onceIsi(P, 0);
    if (mevcut)
      for (const Atama& a : mevcut->atamalar)
        if (!a.v.empty() && a.g < *sec.baslangic) {
          const int k = bul(h.kisiSira, a.p);
          if (k >= 0) onceIsi[static_cast<std::size_t>(k)] = 1;
        }
    // Without an existing roster everybody counts as a new starter. ilerlemeHesapla and hedefler
    // then count these people's days from the start day instead of the first of the month.
    for (std::size_t k = 0; k < P; ++k) h.yeniBaslayan[k] = !onceIsi[k];
  }
}

// The days filled.
void Hazirlayici::doldurulacakGunler() {
  h.doldur.assign(D, 0);
  for (std::size_t i = 0; i < D; ++i) {
    const auto& y = h.gunler[i].yazi;
    // A filter that is not set lets the day through; when both are set, the day must pass both.
    h.doldur[i] = (!sec.yalnizGunler || sec.yalnizGunler->count(y)) &&
                  (!sec.baslangic || y >= *sec.baslangic);
  }
}

// Open places per day (need less protected work) and the month's totals to share out.
void Hazirlayici::acikYerleriSay() {
  std::vector<int> korunanSayisi(D * N * static_cast<std::size_t>(h.S), 0);
  // Flattens day, post and shift into one index. With 3 posts and 2 shifts, day 1, post 2, shift 1
  // gives (1 * 3 + 2) * 2 + 1 = 11.
  auto yerIndeksi = [&](std::size_t gi, int n, int v) {
    return (gi * N + static_cast<std::size_t>(n)) * static_cast<std::size_t>(h.S) +
           static_cast<std::size_t>(v);
  };
  for (std::size_t gi = 0; gi < D; ++gi)
    for (const auto& s : h.gunKorunanlari[gi])
      if (s.nokta >= 0) ++korunanSayisi[yerIndeksi(gi, s.nokta, s.vardiya)];
  // Kept work of a person no longer on the staff still fills its place. Nothing is counted twice:
  // the entries that korunanlariAyir put in both lists have no post, and both loops skip those.
  for (const Atama* a : h.digerKorunanlar) {
    if (a->v.empty()) continue;
    const int n = bul(h.noktaSira, a->n), v = bul(h.vardiyaSira, a->v), gi = bul(gunSira, a->g);
    if (n >= 0 && v >= 0 && gi >= 0)
      ++korunanSayisi[yerIndeksi(static_cast<std::size_t>(gi), n, v)];
  }
  h.yerler.assign(D, {});
  // For yeriVar: per day and post, whether an open or a protected place exists (any / night).
  acikYer.kur(D, N, 0);
  acikGece.kur(D, N, 0);
  korYer.kur(D, N, 0);
  korGece.kur(D, N, 0);
  for (std::size_t gi = 0; gi < D; ++gi) {
    const GunKaydi& g = h.gunler[gi];
    for (int n = 0; n < h.N; ++n) {
      const Nokta& nk = is.noktalar[static_cast<std::size_t>(n)];
      if (!nk.acik(g.tarih)) continue;
      for (int v = 0; v < h.S; ++v) {
        const int gereken = nk.gereken(is.vardiyalar[static_cast<std::size_t>(v)].id, g.tarih);
        if (gereken <= 0) continue;
        const VardiyaBilgisi& vb = h.vardiya[static_cast<std::size_t>(v)];
        // The totals take the full need, kept work included, because the targets share out the
        // whole month. With a need of 3 and 1 already kept, 3 goes into the totals and 2 into
        // h.yerler.
        toplamDakika += static_cast<double>(gereken) * vb.calisma;
        if (vb.gece) toplamGece += gereken;
        if (g.haftaSonu) toplamHaftaSonu += gereken;
        if (g.tatil) toplamTatil += gereken;
        // Negative when more people are kept than needed; no place is opened then, and the surplus
        // does not reduce another shift's need.
        const int kalan = gereken - korunanSayisi[yerIndeksi(gi, n, v)];
        if (kalan > 0) {
          h.yerler[gi].push_back({n, v, kalan});
          acikYer(gi, n) = 1;
          if (vb.gece) acikGece(gi, n) = 1;
        }
      }
    }
    // Outside the need checks on purpose of the data: kept work marks its post even on a day when
    // the post is closed or needs nobody.
    for (const auto& s : h.gunKorunanlari[gi]) {
      if (s.nokta < 0) continue;
      korYer(gi, s.nokta) = 1;
      if (h.vardiya[static_cast<std::size_t>(s.vardiya)].gece) korGece(gi, s.nokta) = 1;
    }
  }
}

// Person facts: allowed posts, night work, part-time limits, preferred shift and rest day.
void Hazirlayici::kisiBilgileri() {
  h.izin.kur(P, N, 0);
  h.noktaKisileri.assign(N, {});
  h.geceYasak.assign(P, 0);
  h.herYerde.assign(P, 0);
  h.geceOnayi.assign(P, 0);
  // The two day-by-day tables are flat, person k on day g being at k * D + g.
  h.geceYasakGun.assign(P * D, 0);
  h.gencGun.assign(P * D, 0);
  h.uzunGeceYasak.assign(P, 0);
  h.haftalikSaat.assign(P, -1);
  h.haftalikGun.assign(P, -1);
  h.tercihVardiya.assign(P, -1);
  // In these last four lists -1 stands for not given, so a limit of 0 remains distinct from no
  // limit.
  h.tatilGunu.assign(P, -1);
  for (std::size_t k = 0; k < P; ++k) {
    const Personel& p = *h.kisiler[k];
    for (int n = 0; n < h.N; ++n)
      if (p.noktadaCalisir(is.noktalar[static_cast<std::size_t>(n)].id)) {
        h.izin(k, n) = 1;
        h.noktaKisileri[static_cast<std::size_t>(n)].push_back(static_cast<int>(k));
      }
    h.herYerde[k] = 1;
    for (std::size_t n = 0; n < N; ++n) h.herYerde[k] = h.herYerde[k] && h.izin(k, n);
    h.geceYasak[k] = p.geceCalisamaz;
    h.geceOnayi[k] = p.geceOnayi;
    // Long nights are barred for want of consent just in the business types chosen in
    // vardiyaBilgileri; elsewhere this stays 0.
    h.uzunGeceYasak[k] = h.uzunGeceTuru && !p.geceOnayi;
    for (std::size_t g = 0; g < D; ++g) {
      const std::string& gun = h.gunler[g].yazi;
      h.geceYasakGun[k * D + g] = kanun::geceYasagi(p, gun).has_value();
      h.gencGun[k * D + g] = kanun::onSekizAlti(p, gun);
    }
    if (p.haftalikSaat) h.haftalikSaat[k] = *p.haftalikSaat;
    if (p.haftalikGun) h.haftalikGun[k] = *p.haftalikGun;
    if (p.tercihVardiya) h.tercihVardiya[k] = bul(h.vardiyaSira, *p.tercihVardiya);
    if (p.tatilGunu) h.tatilGunu[k] = *p.tatilGunu;
  }

  h.kisitliNoktaKisileri.assign(N, {});
  // Lists, per post, the people who cannot work at every post. It needs herYerde complete, hence a
  // pass after the one over the staff.
  for (std::size_t n = 0; n < N; ++n)
    for (int k : h.noktaKisileri[n])
      if (!h.herYerde[static_cast<std::size_t>(k)]) h.kisitliNoktaKisileri[n].push_back(k);
}

// Availability of everyone on every day, with the reason when not.
void Hazirlayici::musaitlik() {
  h.musait.kur(P, D, 0);
  h.neden.kur(P, D, Neden::yok);
  {
    Tablo<char> izinde;
    izinde.kur(P, D, 0);
    for (const Izin& z : is.izinler) {
      const int k = bul(h.kisiSira, z.personel);
      if (k < 0) continue;
      // Both ends of a leave count: from the 10th to the 12th marks three days. Parts outside the
      // month simply match no day.
      for (std::size_t gi = 0; gi < D; ++gi)
        if (z.baslangic <= h.gunler[gi].yazi && h.gunler[gi].yazi <= z.bitis) izinde(k, gi) = 1;
    }
    for (std::size_t k = 0; k < P; ++k) {
      const Personel& p = *h.kisiler[k];
      for (std::size_t gi = 0; gi < D; ++gi) {
        const GunKaydi& g = h.gunler[gi];
        // The first matching reason wins, and the order has an effect: a day that is both off by
        // hand and on leave is recorded as elle, so ilerlemeHesapla still counts it.
        Neden nd = Neden::yok;
        if (!p.calisir(g.yazi))
          nd = Neden::calisma;
        else if (elleBos(k, gi))
          nd = Neden::elle;
        else if (izinde(k, gi))
          nd = Neden::izin;
        else if (p.bosGunler.count(g.haftaGunu))
          nd = Neden::bosGun;
        h.neden(k, gi) = nd;
        h.musait(k, gi) = nd == Neden::yok;
      }
    }
  }
}

// Progress through the month, counted over the days each person can work at all. Counted
// over every day, a person back from a long leave would be far "behind" on return and the
// pull towards the target would outweigh the weekly limit.
void Hazirlayici::ilerlemeHesapla() {
  h.ilerleme.kur(P, D, 0);
  for (std::size_t k = 0; k < P; ++k) {
    const std::size_t ilk = h.yeniBaslayan[k] ? static_cast<std::size_t>(h.baslangicIndeksi) : 0;
    // Rest days and hand-made days off count as progress; leave and days outside employment do
    // not.
    auto sayilir = [&](std::size_t gi) {
      const Neden nd = h.neden(k, gi);
      return nd != Neden::izin && nd != Neden::calisma;
    };
    std::size_t toplam = 0;
    for (std::size_t gi = ilk; gi < D; ++gi) toplam += sayilir(gi);
    std::size_t sayac = 0;
    for (std::size_t gi = 0; gi < D; ++gi) {
      if (gi >= ilk) sayac += sayilir(gi);
      // With 10 days of leave in a 30-day month toplam is 20, so after 5 counted days progress is
      // 5 / 20 = 0.25, and it stands still during the leave. A person with no countable day gets
      // 1.0, which avoids a division by zero.
      h.ilerleme(k, gi) =
          toplam > 0 ? static_cast<double>(sayac) / static_cast<double>(toplam) : 1.0;
    }
  }
}

// Fair shares and targets.
void Hazirlayici::hedefler() {
  h.hedefDakika.assign(P, 0);
  h.hedefGece.assign(P, 0);
  h.hedefHaftaSonu.assign(P, 0);
  h.hedefTatil.assign(P, 0);
  {
    std::vector<double> payTum(P, 0), payGece(P, 0), payHs(P, 0), payTatil(P, 0);
    double sTum = 0, sGece = 0, sHs = 0, sTatil = 0;
    for (std::size_t k = 0; k < P; ++k) {
      const double w = agirlik(*h.kisiler[k]);
      const std::size_t ilk = h.yeniBaslayan[k] ? static_cast<std::size_t>(h.baslangicIndeksi) : 0;
      int nTum = 0, nGece = 0, nHs = 0, nTatil = 0;
      for (std::size_t gi = ilk; gi < D; ++gi) {
        if (!h.musait(k, gi)) continue;
        bool yer = false, geceYer = false;
        for (std::size_t n = 0; n < N; ++n) {
          if (!h.izin(k, n)) continue;
          if (acikYer(gi, n) || korYer(gi, n)) yer = true;
          // The night ban closes open night places to a person, but a kept night at an allowed
          // post counts even for someone barred from nights.
          if ((acikGece(gi, n) && !h.geceYasak[k]) || korGece(gi, n)) geceYer = true;
        }
        if (yer) {
          ++nTum;
          if (h.gunler[gi].haftaSonu) ++nHs;
          if (h.gunler[gi].tatil) ++nTatil;
        }
        if (geceYer) ++nGece;
      }
      // A share is the number of days with a possible place times the person's weight, so part of
      // the month or a lower weight lowers the target in proportion.
      payTum[k] = nTum * w;
      payGece[k] = nGece * w;
      payHs[k] = nHs * w;
      payTatil[k] = nTatil * w;
      sTum += payTum[k];
      sGece += payGece[k];
      sHs += payHs[k];
      sTatil += payTatil[k];
    }
    // A second pass, since the sums must be complete first. With 9600 minutes to share and two
    // people of equal weight having 20 and 10 possible days, the targets are 6400 and 3200. A sum
    // of zero gives a target of 0.
    for (std::size_t k = 0; k < P; ++k) {
      h.hedefDakika[k] = sTum > 0 ? toplamDakika * payTum[k] / sTum : 0;
      h.hedefGece[k] = sGece > 0 ? toplamGece * payGece[k] / sGece : 0;
      h.hedefHaftaSonu[k] = sHs > 0 ? toplamHaftaSonu * payHs[k] / sHs : 0;
      h.hedefTatil[k] = sTatil > 0 ? toplamTatil * payTatil[k] / sTatil : 0;
    }
  }
}

// Home post of the previous month. A post deleted since then cannot be a home post.
void Hazirlayici::oncekiAnaNoktalar() {
  h.oncekiAnaNokta.assign(P, -1);
  if (onceki && N > 0) {
    Tablo<int> sayi, ilkGorulme;
    sayi.kur(P, N, 0);
    ilkGorulme.kur(P, N, -1);
    int sira = 0;
    for (const Atama& a : onceki->atamalar) {
      if (a.v.empty()) continue;
      const int k = bul(h.kisiSira, a.p), n = bul(h.noktaSira, a.n);
      if (k < 0 || n < 0) continue;
      // Remembers the position in the roster where this person first worked at the post, which
      // settles ties below: with 10 shifts at each of two posts, the one met first becomes the
      // home post.
      if (ilkGorulme(k, n) < 0) ilkGorulme(k, n) = sira;
      ++sayi(k, n);
      ++sira;
    }
    for (std::size_t k = 0; k < P; ++k) {
      int enIyi = -1;
      for (std::size_t n = 0; n < N; ++n) {
        if (sayi(k, n) == 0) continue;
        if (enIyi < 0 || sayi(k, n) > sayi(k, enIyi) ||
            (sayi(k, n) == sayi(k, enIyi) && ilkGorulme(k, n) < ilkGorulme(k, enIyi)))
          enIyi = static_cast<int>(n);
      }
      h.oncekiAnaNokta[k] = enIyi;
    }
  }
}

// Posts for people without a previous home post.
void Hazirlayici::noktaAta() {
  h.atananNokta.assign(P, -1);
  // With fewer than two posts there is nothing to choose, and everyone keeps -1.
  if (h.N >= 2) {
    const std::vector<double> haftalikIhtiyac = haftalikIhtiyaclar();
    double T = 0, C = 0;
    for (double t : haftalikIhtiyac)
      if (t > 0) T += t;
    for (std::size_t k = 0; k < P; ++k) C += agirlik(*h.kisiler[k]);
    if (T > 0) {
      std::vector<double> kapasite(N, 0);
      std::vector<int> bekleyen;
      for (std::size_t k = 0; k < P; ++k) {
        const int o = h.oncekiAnaNokta[k];
        // People with a previous home post fill its capacity before anyone is assigned, so the
        // others go where staff is short.
        if (o >= 0)
          kapasite[static_cast<std::size_t>(o)] += agirlik(*h.kisiler[k]);
        else
          bekleyen.push_back(static_cast<int>(k));
      }
      auto secenekSayisi = [&](int k) {
        int c = 0;
        for (std::size_t n = 0; n < N; ++n)
          if (haftalikIhtiyac[n] > 0 && h.izin(k, n)) ++c;
        return c;
      };
      std::vector<int> secenek(P, 0);
      for (int k : bekleyen) secenek[static_cast<std::size_t>(k)] = secenekSayisi(k);
      // Those with the fewest possible posts choose first, leaving the flexible ones to even out
      // the gaps. The stable sort keeps staff order among equals, so the same input gives the same
      // result.
      std::stable_sort(bekleyen.begin(), bekleyen.end(), [&](int a, int b) {
        return secenek[static_cast<std::size_t>(a)] < secenek[static_cast<std::size_t>(b)];
      });
      for (int k : bekleyen) {
        int enIyi = -1;
        double enIyiAcik = 0;
        for (std::size_t n = 0; n < N; ++n) {
          if (haftalikIhtiyac[n] <= 0 || !h.izin(k, n)) continue;
          // The post's fair part of the total staff weight, less what it already has. If it needs
          // 6000 of 10000 weekly minutes and the weights add up to 10, its part is 6; with 4
          // already there the gap is 2.
          const double acik = haftalikIhtiyac[n] * C / T - kapasite[n];
          // The first allowed post is accepted even with a negative gap, so a person is placed
          // although the posts are full. The strict comparison leaves ties to the earlier post.
          if (enIyi < 0 || acik > enIyiAcik) {
            enIyi = static_cast<int>(n);
            enIyiAcik = acik;
          }
        }
        if (enIyi >= 0) {
          h.atananNokta[static_cast<std::size_t>(k)] = enIyi;
          // Updated at once, so the next person sees a smaller gap here. Someone with no allowed
          // post in need is skipped and keeps -1.
          kapasite[static_cast<std::size_t>(enIyi)] +=
              agirlik(*h.kisiler[static_cast<std::size_t>(k)]);
        }
      }
    }
  }
}

// Worked minutes a week each post needs, from its open weekdays and crews.
std::vector<double> Hazirlayici::haftalikIhtiyaclar() const {
  std::vector<double> haftalikIhtiyac(N, 0);
  for (std::size_t n = 0; n < N; ++n) {
    const Nokta& nk = is.noktalar[n];
    double t = 0;
    for (std::size_t v = 0; v < is.vardiyalar.size(); ++v)
      for (int hg : nk.gunler) {
        if (hg < 0 || hg > 6) continue;
        const auto& id = is.vardiyalar[v].id;
        // Weekend crews apply on days 5 and 6 when the post has them. Open all week with a crew of
        // 2, a weekend crew of 1 and 450 worked minutes, a shift adds 5 * 2 * 450 + 2 * 1 * 450 =
        // 5400.
        const int sayi = (hg >= 5 && nk.haftaSonu) ? nk.haftaSonuKisi(id) : nk.kisi(id);
        t += static_cast<double>(h.vardiya[v].calisma) * sayi;
      }
    haftalikIhtiyac[n] = t;
  }
  return haftalikIhtiyac;
}

// Team mode: every post with a need uses the same shifts.
void Hazirlayici::ekipModu() {
  {
    std::vector<const Nokta*> talepli;
    for (const auto& nk : is.noktalar) {
      bool var = false;
      for (const auto& v : is.vardiyalar) var = var || nk.vardiyaVar(v.id);
      if (var) talepli.push_back(&nk);
    }
    // Takes at least two posts with shifts. Comparing each with the first is enough, as sameness
    // carries over between them.
    h.ekipModu = talepli.size() >= 2;
    for (std::size_t i = 1; i < talepli.size() && h.ekipModu; ++i)
      for (const auto& v : is.vardiyalar)
        if (talepli[i]->vardiyaVar(v.id) != talepli[0]->vardiyaVar(v.id)) {
          // The break leaves just the loop over shifts; the outer loop ends through its test of
          // h.ekipModu.
          h.ekipModu = false;
          break;
        }
  }
  // Team -1 gathers everyone when team mode is off, and in team mode those with neither a home nor
  // an assigned post. donusumleriKur reserves a slot for it by storing team e at e + 1.
  h.ekip.assign(P, -1);
  if (h.ekipModu)
    for (std::size_t k = 0; k < P; ++k)
      h.ekip[k] = h.oncekiAnaNokta[k] >= 0 ? h.oncekiAnaNokta[k] : h.atananNokta[k];
}

// The result holds pointers to the roster entries inside is, so is must outlive it and its rosters
// must not change meanwhile.
Hazirlik hazirla(const Isletme& is, std::string_view ay, const DagitimSecenekleri& sec) {
  return Hazirlayici(is, ay, sec).hazirla();
}

}  // namespace pilta::dagitim_ic
