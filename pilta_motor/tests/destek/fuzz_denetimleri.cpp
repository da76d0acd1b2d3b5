#include "fuzz_denetimleri.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "dagitim.h"
#include "denetim.h"
#include "hata.h"
#include "isletme.h"
#include "kapasite.h"
#include "liste.h"
#include "surum.h"

namespace pilta::fuzz {
namespace {

[[noreturn]] void bozuk(const char* neden) {
  std::fprintf(stderr, "fuzz denetimi: %s\n", neden);
  std::abort();
}

std::string_view metin(const std::uint8_t* veri, std::size_t boyut) {
  return {reinterpret_cast<const char*>(veri), boyut};
}

template <class T>
void kimliklerTek(const std::vector<T>& liste) {
  std::set<std::string> g;
  for (const auto& o : liste)
    if (!g.insert(o.id).second) bozuk("aynı kimlikle iki kayıt");
}

}  // namespace

void isletmeDene(const std::uint8_t* veri, std::size_t boyut) {
  Isletme is;
  try {
    is = Isletme::jsonYazisindan(metin(veri, boyut));
  } catch (const Hata&) {
    return;
  }
  kimliklerTek(is.vardiyalar);
  kimliklerTek(is.noktalar);
  kimliklerTek(is.personel);
  kimliklerTek(is.izinler);
  for (const auto& n : is.noktalar) {
    for (const auto& [v, k] : n.ihtiyac)
      if (k < 1 || k > enCokIhtiyac) bozuk("ihtiyaç aralık dışında");
    if (n.haftaSonu)
      for (const auto& [v, k] : *n.haftaSonu)
        if (k < 1 || k > enCokIhtiyac) bozuk("hafta sonu ihtiyacı aralık dışında");
  }
  const Isletme geri = Isletme::jsonYazisindan(is.jsonYazisi());
  if (!(geri == is)) bozuk("yazılıp okunan işletme farklı");
  (void)kisiTahmini(is);
  int ay = 0;
  for (const auto& [anahtar, c] : is.cizelgeler) {
    if (++ay > 3) break;
    (void)cizelgeDenetle(is, c);
  }
}

void listeDene(const std::uint8_t* veri, std::size_t boyut) {
  static const std::vector<ListeKisisi> mevcut = {{"Ali Veli", ""}, {"Ayşe Kaya", "1001"}};
  static const std::vector<std::string> noktalar = {"Kapı", "Bölüm 2"};
  const auto c = personelListesiCoz(metin(veri, boyut), mevcut, noktalar);
  if (c.telefonlar.size() != c.kisiler.size() || c.noktalar.size() != c.kisiler.size())
    bozuk("paralel listeler ayrıştı");
  for (const auto& k : c.kisiler)
    if (k.ad.empty()) bozuk("adsız kişi");
  if (c.zatenKayitli < 0) bozuk("eksi sayaç");
}

void surumDene(const std::uint8_t* veri, std::size_t boyut) {
  CizelgeSurumu s;
  try {
    const auto m = metin(veri, boyut);
    s = CizelgeSurumu::fromJson(Json::parse(m.begin(), m.end()));
  } catch (const std::exception&) {
    return;
  }
  if (!(CizelgeSurumu::fromJson(s.toJson()) == s)) bozuk("yazılıp okunan sürüm farklı");
}

void dagitimDene(const std::uint8_t* veri, std::size_t boyut) {
  Isletme is;
  try {
    is = Isletme::jsonYazisindan(metin(veri, boyut));
  } catch (const Hata&) {
    return;
  }
  // Small businesses keep each run short; size is not what is being searched for here.
  if (is.personel.size() > 20 || is.vardiyalar.size() > 5 || is.noktalar.size() > 5 ||
      is.izinler.size() > 40)
    return;
  constexpr const char* ay = "2025-09";
  // The month starts empty: everything in it comes from the distribution.
  is.cizelgeler.erase(ay);
  DagitimSecenekleri s;
  s.deneme = 1;
  s.isParcacigi = 1;
  const auto r = ayiDagit(is, ay, s);
  is.cizelgeler.ata(ay, r.cizelge);
  for (const auto& u : cizelgeDenetle(is, ay))
    for (UyariTuru tur :
         {UyariTuru::cakisma, UyariTuru::dinlenme, UyariTuru::yediGun, UyariTuru::izinli,
          UyariTuru::gece, UyariTuru::ayrildi, UyariTuru::baslamadi, UyariTuru::kapali,
          UyariTuru::bosGun, UyariTuru::nokta})
      if (u.tur == tur) {
        std::fprintf(stderr, "%s: %s\n", u.baslik.c_str(), u.aciklama.c_str());
        bozuk("dağıtım denetimin bulduğu bir kural ihlali yarattı");
      }
}

}  // namespace pilta::fuzz
