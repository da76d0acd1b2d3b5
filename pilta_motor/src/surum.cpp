/*
 * Turns saved states of a month into JSON and back, compares two assignment lists, and picks which
 * saved versions to drop. Cell comparisons run through one path: kutular groups assignments by
 * person and day, icerikYazisi makes each group an order-free text, and icerikler hands those
 * texts to kutuDegisiklikleri and kutuFarki. Checking an old version against the current business
 * goes through surumGorevleri first, so the audit sees just the assignments that still resolve.
 * Nothing here keeps state between calls.
 */
#include "surum.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "denetim.h"
#include "hata.h"

namespace pilta {

// Zero-padded fields make ids sort as text in time order, which dusecekSurumler relies on: 5 March
// 2026 09:07:02 gives "20260305-090702". Fractions of a second are cut, so two times within one
// second share an id.
std::string CizelgeSurumu::kimlikYap(ZamanDamgasi zaman) {
  using namespace std::chrono;
  const auto gun = floor<days>(zaman);
  const year_month_day t{gun};
  const hh_mm_ss<seconds> s{floor<seconds>(zaman - gun)};
  char tampon[48];
  std::snprintf(tampon, sizeof tampon, "%d%02u%02u-%02d%02d%02d", static_cast<int>(t.year()),
                static_cast<unsigned>(t.month()), static_cast<unsigned>(t.day()),
                static_cast<int>(s.hours().count()), static_cast<int>(s.minutes().count()),
                static_cast<int>(s.seconds().count()));
  return tampon;
}

int CizelgeSurumu::elleSayisi() const {
  return static_cast<int>(std::count_if(cizelge.atamalar.begin(), cizelge.atamalar.end(),
                                        [](const Atama& a) { return a.e && !a.v.empty(); }));
}

int CizelgeSurumu::gorevSayisi() const {
  return static_cast<int>(std::count_if(cizelge.atamalar.begin(), cizelge.atamalar.end(),
                                        [](const Atama& a) { return !a.v.empty(); }));
}

Json CizelgeSurumu::toJson() const {
  Json j = Json::object();
  j["id"] = id;
  j["ad"] = ad;
  j["zaman"] = damgaYaz(zaman);
  if (otomatik) j["otomatik"] = true;
  j["cizelge"] = cizelge.toJson();
  return j;
}

// The id and schedule are checked before anything is built; the remaining fields fall back to
// defaults when absent or of the wrong type.
CizelgeSurumu CizelgeSurumu::fromJson(const Json& j, std::vector<std::string>* notlar) {
  if (!j.is_object()) throw Hata("Sürüm kaydı bir nesne değil.");
  auto id = j.find("id");
  if (id == j.end() || !id->is_string()) throw Hata("Sürüm kaydında \"id\" yok.");
  auto c = j.find("cizelge");
  if (c == j.end() || !c->is_object()) throw Hata("Sürüm kaydında \"cizelge\" yok.");
  CizelgeSurumu s;
  s.id = id->get<std::string>();
  if (auto ad = j.find("ad"); ad != j.end() && ad->is_string()) s.ad = ad->get<std::string>();
  s.zaman = ZamanDamgasi{std::chrono::local_days{std::chrono::year{2000} / 1 / 1}};
  if (auto z = j.find("zaman"); z != j.end() && z->is_string())
    if (auto d = damgaCoz(z->get<std::string>())) s.zaman = *d;
  if (auto o = j.find("otomatik"); o != j.end() && o->is_boolean()) s.otomatik = o->get<bool>();
  s.cizelge = Cizelge::fromJson(*c);
  cizelgeSiniri(s.cizelge);
  std::vector<Atama> yersiz;
  // The clean-up changes s.cizelge whether or not `notlar` is given; a null pointer just leaves it
  // unreported.
  const std::size_t tekrar = yersizleriAyir(s.cizelge, yersiz);
  if (notlar) {
    if (!yersiz.empty())
      notlar->push_back("Sürümdeki " + std::to_string(yersiz.size()) + " atamanın günü \"" +
                        s.cizelge.ay + "\" ayında değildi; bu atamalar silindi.");
    if (tekrar > 0)
      notlar->push_back("Sürümde bir başkasının birebir aynısı olan " + std::to_string(tekrar) +
                        " atama silindi.");
  }
  return s;
}

namespace {

// person id + "|" + date → post/shift texts of that cell ("-" for an empty assignment), in the
// order the cells were first met.
struct Kutular {
  std::vector<std::string> anahtarlar;
  std::unordered_map<std::string, std::vector<std::string>> icerik;
};

Kutular kutular(const std::vector<Atama>& atamalar) {
  Kutular k;
  k.icerik.reserve(atamalar.size());
  for (const Atama& a : atamalar) {
    std::string anahtar = a.p + "|" + a.g;
    // The key is copied into the map here because the original is moved into `anahtarlar`
    // afterwards.
    auto [it, yeni] = k.icerik.try_emplace(anahtar);
    if (yeni) k.anahtarlar.push_back(std::move(anahtar));
    it->second.push_back(a.v.empty() ? std::string("-") : a.n + "/" + a.v);
  }
  return k;
}

// Sorts the caller's vector in place, so the order of assignments within a cell never shows as a
// change: {"n2/v1", "n1/v1"} becomes "n1/v1,n2/v1".
std::string icerikYazisi(std::vector<std::string>& parcalar) {
  std::sort(parcalar.begin(), parcalar.end());
  std::string s;
  for (std::size_t i = 0; i < parcalar.size(); ++i) s += (i ? "," : "") + parcalar[i];
  return s;
}

std::map<std::string, std::string> icerikler(const std::vector<Atama>& atamalar) {
  auto k = kutular(atamalar);
  std::map<std::string, std::string> m;
  for (auto& [anahtar, parcalar] : k.icerik) m.emplace(anahtar, icerikYazisi(parcalar));
  return m;
}

}  // namespace

std::vector<KutuDegisikligi> kutuDegisiklikleri(const std::vector<Atama>& eski,
                                                const std::vector<Atama>& yeni) {
  const auto e = icerikler(eski);
  const auto y = icerikler(yeni);
  // A missing cell and one holding a lone "-" both read as "", so adding or removing an empty
  // assignment is no change here. kutuFarki compares the raw texts and counts that same case as 1.
  auto bosSay = [](const std::map<std::string, std::string>& m, const std::string& k) {
    auto it = m.find(k);
    if (it == m.end() || it->second == "-") return std::string();
    return it->second;
  };
  std::vector<KutuDegisikligi> sonuc;
  auto bak = [&](const std::string& anahtar) {
    std::string a = bosSay(e, anahtar), b = bosSay(y, anahtar);
    if (a == b) return;
    // Splits at the first "|", so a person id must not contain that character.
    auto bol = anahtar.find('|');
    sonuc.push_back({a, anahtar.substr(bol + 1), anahtar.substr(0, bol), b});
  };
  for (const auto& [k, _] : e) bak(k);
  for (const auto& [k, _] : y)
    if (!e.count(k)) bak(k);
  // Map order is not person order: "a1|" sorts before "a|" because "1" precedes "|". Cells found
  // just in the new state were also appended last.
  std::stable_sort(sonuc.begin(), sonuc.end(),
                   [](const KutuDegisikligi& a, const KutuDegisikligi& b) {
                     if (a.personel != b.personel) return a.personel < b.personel;
                     return a.gun < b.gun;
                   });
  return sonuc;
}

int kutuFarki(const std::vector<Atama>& eski, const std::vector<Atama>& yeni) {
  const auto e = icerikler(eski);
  const auto y = icerikler(yeni);
  int fark = 0;
  for (const auto& [k, v] : e) {
    auto it = y.find(k);
    if (it == y.end() || it->second != v) ++fark;
  }
  for (const auto& [k, _] : y)
    if (!e.count(k)) ++fark;
  return fark;
}

// Stricter than kutuFarki: the hand-made flag and the post of an empty assignment count too.
// Sorted lists are compared whole, so repeats must occur equally often on both sides.
bool ayniHal(const std::vector<Atama>& eski, const std::vector<Atama>& yeni) {
  if (eski.size() != yeni.size()) return false;
  auto yazilar = [](const std::vector<Atama>& liste) {
    std::vector<std::string> s;
    s.reserve(liste.size());
    for (const Atama& a : liste)
      s.push_back(a.p + "|" + a.g + "|" + a.n + "|" + a.v + "|" + (a.e ? "true" : "false"));
    std::sort(s.begin(), s.end());
    return s;
  };
  return yazilar(eski) == yazilar(yeni);
}

SurumGorevleri surumGorevleri(const Isletme& isletme, const Cizelge& cizelge) {
  SurumGorevleri s;
  for (const Atama& a : cizelge.atamalar) {
    // An empty assignment needs just its person; a post id left on it is not looked up.
    bool kalir = isletme.kisi(a.p) && (a.v.empty() || (isletme.nokta(a.n) && isletme.vardiya(a.v)));
    if (kalir)
      s.atamalar.push_back(a);
    else
      ++s.dusen;
  }
  return s;
}

UyariSayilari surumUyarilari(const Isletme& isletme, const CizelgeSurumu& surum) {
  // Assignments that can't be restored are left out before the audit, so they add nothing to the
  // counts. The other schedule fields come from the stored version.
  const Cizelge c{surum.cizelge.ay, surumGorevleri(isletme, surum.cizelge).atamalar,
                  surum.cizelge.dagitim, surum.cizelge.planBasi};
  return uyariSay(cizelgeDenetle(isletme, c));
}

std::vector<CizelgeSurumu> dusecekSurumler(const std::vector<CizelgeSurumu>& surumler,
                                           std::string_view yeni,
                                           const std::set<std::string>& koru) {
  std::vector<CizelgeSurumu> sonuc;
  // Named and automatic versions are trimmed separately, so many automatic saves can't push out a
  // named one.
  for (bool otomatik : {false, true}) {
    const std::size_t sinir = otomatik ? 5 : 10;
    std::vector<const CizelgeSurumu*> grup;
    for (const auto& s : surumler)
      if (s.otomatik == otomatik) grup.push_back(&s);
    std::stable_sort(grup.begin(), grup.end(),
                     [](const CizelgeSurumu* a, const CizelgeSurumu* b) { return a->id < b->id; });
    // Protected versions still count towards the limit. With 12 named versions and the oldest in
    // `koru`, the second and third oldest go.
    while (grup.size() > sinir) {
      auto it = std::find_if(grup.begin(), grup.end(), [&](const CizelgeSurumu* s) {
        return s->id != yeni && !koru.count(s->id);
      });
      // When just protected versions remain, the group stays above its limit rather than looping
      // forever.
      if (it == grup.end()) break;
      sonuc.push_back(**it);
      grup.erase(it);
    }
  }
  return sonuc;
}

}  // namespace pilta
