/*
 * Judges stored assignments against the current rules and turns the verdicts into removals and
 * refills. uymamaNedeni decides on one assignment, and uymayanGorevler collects a person's failing
 * ones in the form gorevleriKaldirVeDoldur takes. ayiDuzelt handles a whole month: it marks
 * failing and surplus work, has gorevleriKaldirVeDoldur remove it, then runs its own refill. Both
 * changing functions write straight into `isletme.cizelgeler`, and removal comes first so that the
 * freed places are open when the distribution runs.
 */
#include "uydur.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "ay_dagitimi.h"
#include "dagitim.h"
#include "is_kurallari.h"
#include "metin.h"

namespace pilta {

namespace {

// The person's assignments (existing, non-empty shift) dated in the week of `gun`, from whichever
// schedule holds them: the months of the week's days cover every place they can be.
std::vector<const Atama*> haftaAtamalari(const Isletme& isletme, std::string_view personelId,
                                         const Tarih& gun) {
  std::vector<const Atama*> sonuc;
  const int bas = gunNo(gun) - gun.haftaGunu();
  std::set<std::string> gunler, aylar;
  for (int d = bas; d < bas + 7; ++d) {
    const Tarih t = gunTarihi(d);
    gunler.insert(tarihYaz(t));
    aylar.insert(ayAnahtari(t));
  }
  for (const auto& ay : aylar) {
    const auto* c = isletme.cizelgeler.bul(ay);
    if (!c) continue;
    // The pointers lead into the schedules, so the list is good only until one of them changes.
    // Dropping unknown shifts here lets kismiFazlasi use the looked-up shift without a null check.
    for (const auto& a : c->atamalar)
      if (a.p == personelId && !a.v.empty() && gunler.contains(a.g) && isletme.vardiya(a.v))
        sonuc.push_back(&a);
  }
  return sonuc;
}

// Whether the assignment overflows a part-timer's week. Hand-made work is accepted first, then the
// rest by date, so what overflows is the latest work the program made itself.
bool kismiFazlasi(const Isletme& isletme, const Personel& kisi, const Atama& atama,
                  const Tarih& gun) {
  if (!kisi.haftalikSaat && !kisi.haftalikGun) return false;
  auto liste = haftaAtamalari(isletme, kisi.id, gun);
  std::stable_sort(liste.begin(), liste.end(), [](const Atama* a, const Atama* b) {
    if (a->e != b->e) return a->e;
    return a->g < b->g;
  });
  std::set<std::string> kabulGunler;
  int kabulDakika = 0;
  for (const Atama* a : liste) {
    const int dk = isletme.vardiya(a->v)->calismaDakikasi();
    // A second shift on an accepted day uses no new day. With 20 hours allowed (1200 minutes) and
    // 720 accepted, a 480-minute shift lands exactly on the limit and fits; with 960 accepted it
    // is over.
    const bool fazla = (kisi.haftalikGun && !kabulGunler.contains(a->g) &&
                        static_cast<int>(kabulGunler.size()) >= *kisi.haftalikGun) ||
                       (kisi.haftalikSaat && *kisi.haftalikSaat * 60 < kabulDakika + dk);
    if (*a == atama) return fazla;
    // Refused work takes up no allowance, so a shorter shift later in the order can still fit.
    if (!fazla) {
      kabulGunler.insert(a->g);
      kabulDakika += dk;
    }
  }
  // Reached when the assignment is not among the week's stored ones; such work is not reported as
  // over the limit.
  return false;
}

using AtamaAnahtari = std::tuple<std::string, std::string, std::string, std::string, bool>;
AtamaAnahtari anahtar(const Atama& a) { return {a.g, a.n, a.v, a.p, a.e}; }

}  // namespace

std::optional<std::string> uymamaNedeni(const Isletme& isletme, const Atama& atama) {
  const Personel* kisi = isletme.kisi(atama.p);
  const Vardiya* vardiya = isletme.vardiya(atama.v);
  const auto t = tarihCoz(atama.g);
  if (!kisi || !vardiya || !t) return std::nullopt;
  // The first broken rule is the one returned. Leave, night and age rules are tested before the
  // post, weekday and part-time ones that ayiDuzelt waives for hand-made work, so work breaking
  // both kinds is still removed there.
  if (kisi->ayrildiktanSonra(atama.g)) return "işten ayrıldı";
  if (kisi->baslamadan(atama.g)) return "henüz işe başlamadı";
  if (const Izin* izin = isletme.izinli(kisi->id, atama.g)) return kucukHarf(etiket(izin->tur));
  if (kanun::geceCalismasi(*vardiya))
    if (auto neden = kanun::geceYasagi(*kisi, atama.g))
      return *neden == "gece çalışamaz" ? *neden : *neden + ", gece çalışamaz";
  if (kanun::onaysizUzunGece(*vardiya, istisna(isletme.tur), kisi->geceOnayi))
    return "uzun gece için yazılı onayı yok";
  if (kanun::gencGunluguAsar(*kisi, atama.g, *vardiya))
    return "18 yaşından küçük, günde en çok 8 saat";
  if (!kisi->noktadaCalisir(atama.n)) return "bu noktada çalışmıyor";
  if (kisi->bosGunler.contains(t->haftaGunu())) return "o gün çalışamıyor";
  if (const Nokta* nokta = isletme.nokta(atama.n); nokta && !nokta->acik(*t))
    return nokta->ad + " o gün kapalı";
  if (kismiFazlasi(isletme, *kisi, atama, *t)) return "kısmi süreli haftalık sınırı aşılıyor";
  return std::nullopt;
}

std::vector<Atama> uymayanGorevler(const Isletme& isletme, std::string_view baslangic,
                                   std::string_view personelId,
                                   std::optional<std::string_view> son) {
  std::vector<Atama> sonuc;
  for (const auto& [ay, c] : isletme.cizelgeler) {
    for (const auto& a : c.atamalar) {
      if (a.p != personelId || a.v.empty() || a.g < baslangic || (son && a.g > *son)) continue;
      if (uymamaNedeni(isletme, a)) sonuc.push_back(a);
    }
  }
  std::stable_sort(sonuc.begin(), sonuc.end(),
                   [](const Atama& a, const Atama& b) { return a.g < b.g; });
  return sonuc;
}

UydurmaSonucu gorevleriKaldirVeDoldur(Isletme& isletme, const std::vector<Atama>& gorevler,
                                      bool doldur) {
  UydurmaSonucu sonuc;
  // Each given assignment removes one equal assignment, so a repeated entry in a schedule is only
  // removed as often as it was asked for.
  std::map<AtamaAnahtari, int> kalan;
  for (const auto& a : gorevler) ++kalan[anahtar(a)];
  std::map<std::string, std::set<std::string>> gunler;  // month → emptied days
  for (auto& [ay, c] : isletme.cizelgeler) {
    // Named: structured bindings cannot be captured by every compiler the engine builds with.
    const std::string& buAy = ay;
    // The counts are captured by reference, so one allowance is shared by all months. An entry of
    // `gorevler` with no match removes nothing and is not counted.
    std::erase_if(c.atamalar, [&](const Atama& a) {
      auto it = kalan.find(anahtar(a));
      if (it == kalan.end() || it->second == 0) return false;
      --it->second;
      ++sonuc.kaldirilan;
      gunler[buAy].insert(a.g);
      return true;
    });
  }
  if (!doldur) return sonuc;
  for (const auto& [ay, gunSecimi] : gunler) {
    const auto* eski = isletme.cizelgeler.bul(ay);
    DagitimSecenekleri s;
    s.deneme = 3;
    s.yalnizBosluklar = true;
    s.yalnizGunler = gunSecimi;
    // A refill of a few days: the bound would cost as much as the whole month's.
    AyDagitimiAyari ayar;
    ayar.altSinir = false;
    auto dagitim = ayiDagitVeIyilestir(isletme, ay, s, ayar);
    if (dagitim.eksikIlk) sonuc.iyilestirme = *dagitim.eksikIlk - dagitim.eksikSayisi();
    auto yeni = std::move(dagitim.cizelge);
    // The month keeps its earlier `dagitim` instead of the one from this partial run.
    yeni.dagitim = eski->dagitim;
    sonuc.eklenen +=
        static_cast<int>(yeni.atamalar.size()) - static_cast<int>(eski->atamalar.size());
    *isletme.cizelgeler.bul(ay) = std::move(yeni);
  }
  return sonuc;
}

UydurmaSonucu ayiDuzelt(Isletme& isletme, std::string_view ay, std::string_view baslangic,
                        bool doldur) {
  UydurmaSonucu sonuc;
  const std::string ayAdi(ay);
  const auto* c = isletme.cizelgeler.bul(ayAdi);
  if (!c) return sonuc;
  const std::string ilkGun = ayAdi + "-01";
  const std::string bas = baslangic <= std::string_view(ilkGun) ? ilkGun : std::string(baslangic);

  // Rules a hand-made assignment may knowingly break: the user put the person there on purpose.
  static const std::set<std::string> elleSerbest = {"bu noktada çalışmıyor", "o gün çalışamıyor",
                                                    "kısmi süreli haftalık sınırı aşılıyor"};
  // Work is only marked until both passes are done, so the indices stay right and each verdict is
  // reached on the same unchanged schedule.
  std::vector<bool> kaldir(c->atamalar.size(), false);
  for (std::size_t i = 0; i < c->atamalar.size(); ++i) {
    const auto& a = c->atamalar[i];
    if (a.v.empty() || a.g < bas) continue;
    const auto neden = uymamaNedeni(isletme, a);
    // The match is by the exact text uymamaNedeni returns, so a reworded reason must be changed in
    // both places or hand-made work would be removed.
    if (neden && (!a.e || !elleSerbest.contains(*neden))) kaldir[i] = true;
  }

  // Surplus beyond the need of an open post: the program's own latest assignments go first.
  std::map<std::tuple<std::string_view, std::string_view, std::string_view>,
           std::vector<std::size_t>>
      gruplar;
  for (std::size_t i = 0; i < c->atamalar.size(); ++i) {
    const auto& a = c->atamalar[i];
    // Marked work no longer counts towards the need: with 2 needed and 3 present, 1 of them
    // marked, there is no surplus.
    if (kaldir[i] || a.v.empty() || a.g < bas) continue;
    gruplar[{a.g, a.n, a.v}].push_back(i);
  }
  for (const auto& [k, uyeler] : gruplar) {
    const Nokta* nokta = isletme.nokta(std::get<1>(k));
    const auto t = tarihCoz(std::get<0>(k));
    if (!nokta || !t || !nokta->acik(*t)) continue;
    int fazla = static_cast<int>(uyeler.size()) - nokta->gereken(std::get<2>(k), *t);
    // Members are in schedule order and are walked from the end. Hand-made work counts towards the
    // surplus but is passed over: with 2 needed and generated, generated, hand-made, generated
    // present, the fourth and second go.
    for (auto it = uyeler.rbegin(); it != uyeler.rend() && fazla > 0; ++it) {
      if (c->atamalar[*it].e) continue;
      kaldir[*it] = true;
      --fazla;
    }
  }

  std::vector<Atama> gidecek;
  for (std::size_t i = 0; i < c->atamalar.size(); ++i)
    if (kaldir[i]) gidecek.push_back(c->atamalar[i]);
  // Removal only, since the refill below covers every day from `bas`, not just the emptied ones.
  // `kaldir` no longer matches the schedule after this.
  sonuc.kaldirilan = gorevleriKaldirVeDoldur(isletme, gidecek, false).kaldirilan;

  if (doldur) {
    std::set<std::string> gunler;
    for (const auto& t : ayGunleri(ay)) {
      auto g = tarihYaz(t);
      if (g >= bas) gunler.insert(std::move(g));
    }
    if (gunler.empty()) return sonuc;
    const auto* eski = isletme.cizelgeler.bul(ayAdi);
    DagitimSecenekleri s;
    s.deneme = 5;
    s.yalnizBosluklar = true;
    s.yalnizGunler = std::move(gunler);
    auto yeni = ayiDagit(isletme, ay, s).cizelge;
    yeni.dagitim = eski->dagitim;
    // `eski` was looked up after the removal, so this counts only what the refill added: 80 left
    // and 83 afterwards give 3.
    sonuc.eklenen =
        static_cast<int>(yeni.atamalar.size()) - static_cast<int>(eski->atamalar.size());
    *isletme.cizelgeler.bul(ayAdi) = std::move(yeni);
  }
  return sonuc;
}

}  // namespace pilta
