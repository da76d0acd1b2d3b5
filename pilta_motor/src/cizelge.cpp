#include "cizelge.h"

#include "isletme_okuma.h"

namespace pilta {

Json Atama::toJson() const {
  Json j = Json::object();
  j["g"] = g;
  j["n"] = n;
  j["v"] = v;
  j["p"] = p;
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
  return c;
}

}  // namespace pilta
