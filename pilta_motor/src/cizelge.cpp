/*
 * Turns a month and its assignments into JSON and back, and sorts out a month once read.
 * Cizelge::fromJson compares no assignment day with the month; yersizleriAyir does that as a
 * separate step and also merges repeats. cizelgeSiniri only checks text lengths and changes
 * nothing.
 */
#include "cizelge.h"

#include <string_view>
#include <unordered_set>

#include "isletme_okuma.h"

namespace pilta {

Json Atama::toJson() const {
  Json j = Json::object();
  j["g"] = g;
  j["n"] = n;
  j["v"] = v;
  j["p"] = p;
  // Left out when false, so an absent key stands for an assignment without a hand mark.
  if (e) j["e"] = true;
  return j;
}

Atama Atama::fromJson(const Json& j) {
  using namespace okuma;
  constexpr std::string_view kayit = "atama";
  nesneOlmali(j, kayit);
  Atama a;
  a.g = zorunluYazi(j, kayit, "g");
  a.n = zorunluYazi(j, kayit, "n");
  a.v = zorunluYazi(j, kayit, "v");
  a.p = zorunluYazi(j, kayit, "p");
  a.e = dogruMu(j, "e");
  return a;
}

std::vector<const Atama*> Cizelge::kisininGunu(std::string_view personelId,
                                               std::string_view gun) const {
  std::vector<const Atama*> sonuc;
  // The pointers lead into atamalar and dangle once that list grows or is replaced.
  for (const auto& a : atamalar)
    if (a.p == personelId && a.g == gun) sonuc.push_back(&a);
  return sonuc;
}

Json Cizelge::toJson() const {
  Json j = Json::object();
  j["ay"] = ay;
  Json liste = Json::array();
  liste.get_ref<Json::array_t&>().reserve(atamalar.size());
  for (const auto& a : atamalar) liste.push_back(a.toJson());
  j["atamalar"] = std::move(liste);
  if (dagitim) j["dagitim"] = damgaYaz(*dagitim);
  if (planBasi) j["planBasi"] = *planBasi;
  return j;
}

Cizelge Cizelge::fromJson(const Json& j) {
  using namespace okuma;
  constexpr std::string_view kayit = "çizelge";
  nesneOlmali(j, kayit);
  Cizelge c;
  c.ay = zorunluYazi(j, kayit, "ay");
  if (auto d = dizi(j, kayit, "atamalar")) {
    c.atamalar.reserve(d->size());
    for (const auto& o : *d) c.atamalar.push_back(Atama::fromJson(o));
  }
  c.dagitim = damga(j, kayit, "dagitim");
  // Only a real day of this month is taken; anything else reads as the whole month planned.
  if (auto p = secimliYazi(j, kayit, "planBasi")) {
    const auto t = tarihCoz(*p);
    // Writing the date back must give the same text, because planlanmamis compares days as text.
    // With ay 2024-05, 2024-05-10 is taken and 2024-06-01 is dropped.
    if (t && tarihYaz(*t) == *p && p->compare(0, 7, c.ay) == 0) c.planBasi = std::move(p);
  }
  return c;
}

bool gecerliAy(std::string_view ay) {
  // 2024-13 has the right length but fails, as 2024-13-01 is no real day.
  return ay.size() == 7 && tarihCoz(std::string(ay) + "-01").has_value();
}

namespace {

// An assignment of `liste` by its index, compared by person, day, post and shift: the repeat
// check of a read month builds no key text (a whole year of a large business goes through it on
// every copy).
struct AtamaOzeti {
  const std::vector<Atama>* liste;
  // The hand mark e is left out here and in AyniAtama, so copies differing only in it count as
  // repeats.
  std::size_t operator()(std::size_t i) const {
    const Atama& a = (*liste)[i];
    std::size_t h = std::hash<std::string_view>{}(a.p);
    for (const std::string* s : {&a.g, &a.n, &a.v})
      h = h * 1000003u ^ std::hash<std::string_view>{}(*s);
    return h;
  }
};
struct AyniAtama {
  const std::vector<Atama>* liste;
  bool operator()(std::size_t i, std::size_t j) const {
    const Atama& a = (*liste)[i];
    const Atama& b = (*liste)[j];
    return a.p == b.p && a.g == b.g && a.n == b.n && a.v == b.v;
  }
};

}  // namespace

std::size_t yersizleriAyir(Cizelge& c, std::vector<Atama>& yersiz) {
  const bool ayGecerli = gecerliAy(c.ay);
  std::vector<Atama> kalan;
  kalan.reserve(c.atamalar.size());
  // The set holds indexes into kalan, which stay right when the vector reallocates. An assignment
  // must be in kalan before its index is inserted, since hashing reads it there.
  std::unordered_set<std::size_t, AtamaOzeti, AyniAtama> gorulen(
      c.atamalar.size(), AtamaOzeti{&kalan}, AyniAtama{&kalan});
  std::size_t tekrar = 0;
  for (auto& a : c.atamalar) {
    // An invalid month key sends every assignment to yersiz. The length test comes before a.g[7]
    // is read.
    const bool yerinde = ayGecerli && a.g.size() == 10 && a.g.starts_with(c.ay) && a.g[7] == '-' &&
                         tarihCoz(a.g).has_value();
    if (!yerinde) {
      yersiz.push_back(std::move(a));
      continue;
    }
    kalan.push_back(std::move(a));
    auto [it, yeni] = gorulen.insert(kalan.size() - 1);
    // For A, B, then A marked by hand, the third gets index 2, matches index 0, passes its mark
    // there and is popped. The set never kept index 2, so the next assignment can use it.
    if (!yeni) {
      if (kalan.back().e) kalan[*it].e = true;
      kalan.pop_back();
      ++tekrar;
    }
  }
  c.atamalar = std::move(kalan);
  return tekrar;
}

void cizelgeSiniri(const Cizelge& c) {
  using namespace okuma;
  kimlikSiniri(c.ay, "çizelge", "ay", true);
  for (const Atama& a : c.atamalar) {
    yaziSiniri(a.g, "atama", "g");
    kimlikSiniri(a.n, "atama", "n", true);
    kimlikSiniri(a.v, "atama", "v", true);
    kimlikSiniri(a.p, "atama", "p", true);
  }
}

}  // namespace pilta
