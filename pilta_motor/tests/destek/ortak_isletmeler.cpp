/*
 * Builds the records and small businesses that tests start from, returning them by value except in
 * ata, which writes into the business it is given. ayrilan and tekNoktali build on kisi, so a
 * default changed there reaches both. The post of tekNoktali refers to shift "S" only by id; the
 * caller supplies that shift in vardiyalar.
 */
#include "ortak_isletmeler.h"

namespace pilta::deneme {

Vardiya vardiya(const std::string& id, int baslangic, int sure, int mola) {
  Vardiya v;
  v.id = v.ad = v.kisa = id;
  v.baslangic = baslangic;
  v.sure = sure;
  v.mola = mola;
  return v;
}

Nokta nokta(const std::string& id, const std::vector<std::pair<std::string, int>>& ihtiyac,
            std::set<int> gunler) {
  Nokta n;
  n.id = n.ad = id;
  n.gunler = std::move(gunler);
  for (const auto& [v, k] : ihtiyac) n.ihtiyac.ata(v, k);
  return n;
}

Personel kisi(const std::string& id) {
  Personel p;
  p.id = p.ad = id;
  return p;
}

Personel ayrilan(const std::string& id, const std::string& ayrilis) {
  Personel p = kisi(id);
  p.ayrildi = true;
  p.ayrilis = ayrilis;
  return p;
}

Izin izin(const std::string& p, const std::string& bas, const std::string& son, IzinTuru tur) {
  Izin iz;
  // Leaves that start on the same day get the same id, even for different people, so a test
  // needing distinct ids sets its own.
  iz.id = "iz-" + bas;
  iz.personel = p;
  iz.baslangic = bas;
  iz.bitis = son;
  iz.tur = tur;
  return iz;
}

Isletme tekNoktali(std::vector<Vardiya> vardiyalar, const std::vector<std::string>& kisiler,
                   const std::string& noktaAdi) {
  Isletme i;
  i.vardiyalar = std::move(vardiyalar);
  Nokta n = nokta("N", {{"S", 1}});
  n.ad = noktaAdi;
  i.noktalar = {n};
  for (const auto& k : kisiler) i.personel.push_back(kisi(k));
  return i;
}

Atama& ata(Isletme& i, const std::string& gun, const std::string& personel,
           const std::string& vardiya, bool elle, const std::string& nokta) {
  const std::string ay = gun.substr(0, 7);
  auto& c = i.cizelgeler[ay];
  c.ay = ay;
  // Dropping the post along with the shift keeps the default "N" out of a day-off marker.
  c.atamalar.push_back(Atama{gun, vardiya.empty() ? "" : nokta, vardiya, personel, elle});
  return c.atamalar.back();
}

}  // namespace pilta::deneme
