#include "fuzz_denetimleri.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "alt_sinir.h"
#include "dagitim.h"
#include "denetim.h"
#include "hata.h"
#include "isletme.h"
#include "iyilestirme.h"
#include "json_okuma.h"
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

// Reading leaves every assignment in the month it is stored under.
void aylarindaOlmali(const Isletme& is) {
  if (!atamalarAylarinda(is)) bozuk("ayının dışında bir atama okundu");
}

// Kinds of warning that only a broken distribution or improvement pass can cause in a month it
// filled itself.
void ihlalYok(const Isletme& is, std::string_view ay, const char* neden) {
  for (const auto& u : cizelgeDenetle(is, ay))
    for (UyariTuru tur :
         {UyariTuru::cakisma, UyariTuru::dinlenme, UyariTuru::yediGun, UyariTuru::izinli,
          UyariTuru::gece, UyariTuru::ayrildi, UyariTuru::baslamadi, UyariTuru::kapali,
          UyariTuru::bosGun, UyariTuru::nokta})
      if (u.tur == tur) {
        std::fprintf(stderr, "%s: %s\n", u.baslik.c_str(), u.aciklama.c_str());
        bozuk(neden);
      }
}

// One person, one record a day, across all months.
void gunBasinaTekKayit(const Isletme& is) {
  std::set<std::string> gorulen;
  for (const auto& [ay, c] : is.cizelgeler) {
    std::set<std::string> buAy;
    for (const auto& a : c.atamalar) {
      const std::string k = a.p + '|' + a.g;
      buAy.insert(k);
    }
    for (const auto& k : buAy)
      if (!gorulen.insert(k).second) bozuk("bir kişinin aynı günü iki ayda kayıtlı");
  }
}

}  // namespace

void isletmeDene(const std::uint8_t* veri, std::size_t boyut) {
  Isletme is;
  try {
    is = Isletme::jsonYazisindan(metin(veri, boyut));
  } catch (const Hata&) {
    return;
  }
  aylarindaOlmali(is);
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
  for (const auto& k : c.kisiler)
    if (k.ad.empty()) bozuk("adsız kişi");
  if (c.zatenKayitli < 0) bozuk("eksi sayaç");
}

void surumDene(const std::uint8_t* veri, std::size_t boyut) {
  CizelgeSurumu s;
  try {
    const auto m = metin(veri, boyut);
    s = CizelgeSurumu::fromJson(jsonMetniCoz(m));
  } catch (const std::exception&) {
    return;
  }
  for (const auto& a : s.cizelge.atamalar)
    if (!a.g.starts_with(s.cizelge.ay) || a.g.size() != 10) bozuk("sürümde ayının dışında atama");
  if (!(CizelgeSurumu::fromJson(s.toJson()) == s)) bozuk("yazılıp okunan sürüm farklı");
}

int tamZamanliFarki(const Isletme& is, const AyKurallari& K, const Cizelge& c) {
  const auto ozet = kisiOzetleri(is, c);
  int enAz = 0, enCok = -1;
  for (int k = 0; k < K.kisiSayisi(); ++k) {
    if (K.haftalikSaat(k) >= 0 || K.haftalikGun(k) >= 0) continue;
    bool serbest = true;
    for (int g = 0; g < K.gunSayisi() && serbest; ++g) serbest = K.musait(k, g);
    if (!serbest) continue;
    const auto o = ozet.find(K.kisi(k).id);
    const int d = o == ozet.end() ? 0 : o->second.dakika;
    enAz = enCok < 0 ? d : std::min(enAz, d);
    enCok = std::max(enCok, d);
  }
  return enCok < 0 ? 0 : enCok - enAz;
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
  aylarindaOlmali(is);
  // The month comes from the input: September 2025 has no public holiday, the others hold full
  // and half-day ones (Republic Day, the Ramadan and Sacrifice feasts, 1 and 19 May).
  static constexpr const char* aylar[] = {"2025-09", "2025-10", "2026-03", "2025-06", "2026-05"};
  std::size_t ozet = boyut;
  for (std::size_t i = 0; i < boyut; i += 7) ozet = ozet * 31 + veri[i];
  const std::string ay = aylar[ozet % std::size(aylar)];
  // The month starts empty: everything in it comes from the distribution.
  is.cizelgeler.erase(ay);
  DagitimSecenekleri s;
  s.deneme = 1;
  s.isParcacigi = 1;
  auto r = ayiDagit(is, ay, s);
  is.cizelgeler.ata(ay, r.cizelge);
  ihlalYok(is, ay, "dağıtım denetimin bulduğu bir kural ihlali yarattı");
  gunBasinaTekKayit(is);

  // The improvement pass: never more open places, never a new breach, the same result twice.
  const int once = r.eksikSayisi();
  IyilestirmeSecenekleri iy;
  iy.adimSiniri = 200000;
  DagitimSonucu iyi = r;
  iyilestir(is, ay, s, iyi, iy);
  if (iyi.eksikSayisi() > once) bozuk("iyileştirme açık yerleri artırdı");
  {
    const AyKurallari K(is, ay, s);
    if (tamZamanliFarki(is, K, iyi.cizelge) > tamZamanliFarki(is, K, r.cizelge))
      bozuk("iyileştirme tam zamanlıların çalışma farkını büyüttü");
  }
  DagitimSonucu yine = r;
  iyilestir(is, ay, s, yine, iy);
  if (!(yine.cizelge.atamalar == iyi.cizelge.atamalar))
    bozuk("iyileştirme tekrarında farklı sonuç");
  is.cizelgeler.ata(ay, iyi.cizelge);
  ihlalYok(is, ay, "iyileştirme denetimin bulduğu bir kural ihlali yarattı");
  gunBasinaTekKayit(is);

  // The bound: proven, so never above what was reached, and the same every time.
  is.cizelgeler.erase(ay);
  const int alt = altSinir(is, ay, s);
  if (alt < 0 || alt > iyi.eksikSayisi()) bozuk("alt sınır sonucun üstünde");
  if (altSinir(is, ay, s) != alt) bozuk("alt sınır tekrarında farklı");
}

}  // namespace pilta::fuzz
