// The preparation of a distribution, second half: patterns and rotations, preferences, the fixed
// work ahead, the carry-over from earlier months and the persons' starting states.
#include <cmath>

#include "dagitim_ic.h"
#include "hata.h"
#include "tatiller.h"

namespace pilta::dagitim_ic {

// Pattern offsets: stored ones kept, the others spread evenly within each team.
void Hazirlayici::desenOfsetleri() {
  const HazirDuzen& duzen = hazirDuzen(is.duzen);
  h.desenHaftalik = duzen.haftalik;
  for (const auto& e : duzen.sira) h.desen.push_back(e ? bul(h.vardiyaSira, *e, kBilinmeyen) : -1);
  h.desenKullanilir = desenKullanilir(is, duzen);
  h.desenOfset.assign(P, -1);
  const int L = static_cast<int>(h.desen.size());
  if (L > 0) {
    for (const auto& [id, deger] : is.desenSirasi) {
      const int k = bul(h.kisiSira, id);
      if (k >= 0) h.desenOfset[static_cast<std::size_t>(k)] = artiKalan(deger, L);
    }
  }
  if (h.desenKullanilir) {
    const std::vector<int> yerSirasi = desenYerSirasi(L);
    std::unordered_map<int, std::vector<int>> kullanim;  // team key → count per offset
    auto sayim = [&](int e) -> std::vector<int>& {
      auto it = kullanim.find(e);
      if (it == kullanim.end())
        it = kullanim.emplace(e, std::vector<int>(static_cast<std::size_t>(L), 0)).first;
      return it->second;
    };
    for (std::size_t k = 0; k < P; ++k)
      if (h.desenOfset[k] >= 0) ++sayim(h.ekip[k])[static_cast<std::size_t>(h.desenOfset[k])];
    for (std::size_t k = 0; k < P; ++k) {
      if (h.desenOfset[k] >= 0) continue;
      auto& c = sayim(h.ekip[k]);
      const int enAz = *std::min_element(c.begin(), c.end());
      for (int o : yerSirasi)
        if (c[static_cast<std::size_t>(o)] == enAz) {
          h.desenOfset[k] = o;
          ++c[static_cast<std::size_t>(o)];
          break;
        }
    }
  }
}

// Rotations of the teams whose needs hardly change from day to day, and who follows a
// pattern or a rotation.
void Hazirlayici::donusumleriKur() {
  const HazirDuzen& duzen = hazirDuzen(is.duzen);
  h.donusumOfset.assign(P, -1);
  h.donusum.assign(N + 1, {});
  if (!sec.tercih && duzen.id != "gunduz" && !duzen.haftalik && h.S <= 8) {
    std::vector<int> gruplar;  // team keys in the order first met
    std::unordered_map<int, std::vector<int>> uyeler;
    for (std::size_t k = 0; k < P; ++k) {
      if (!desende(is, *h.kisiler[k])) continue;
      const int e = h.ekip[k];
      auto [it, yeni] = uyeler.try_emplace(e);
      if (yeni) gruplar.push_back(e);
      it->second.push_back(static_cast<int>(k));
    }
    const int pencereBas = h.gunler[static_cast<std::size_t>(h.baslangicIndeksi)].no - 7;
    for (int e : gruplar) {
      grubaDonusumKur(e, uyeler[e], pencereBas);
    }
  }
  h.desenli.assign(P, 0);
  for (std::size_t k = 0; k < P; ++k) h.desenli[k] = h.donusumOfset[k] >= 0 || h.desenKullanilir;
}

// The rotation of one team and each member's place in it: the offsets that best continue
// the members' recent history, a stored offset breaking ties.
void Hazirlayici::grubaDonusumKur(int e, const std::vector<int>& grup, int pencereBas) {
  const auto ihtiyac = grubunIhtiyaci(e);
  if (!ihtiyac) return;
  auto dongu = donusumUret(is.vardiyalar, *ihtiyac, static_cast<int>(grup.size()));
  if (!dongu) return;
  std::vector<int> c;
  for (const auto& x : *dongu) c.push_back(x ? bul(h.vardiyaSira, *x) : -1);
  h.donusum[static_cast<std::size_t>(e + 1)] = c;
  ofsetleriSec(grup, c, pencereBas, grubunGecmisi(grup, pencereBas));
}

// The most people each shift needs on a working day at the team's post (every post for the
// team −1); none when the day totals vary too much for a rotation (the least below 70 % of
// the most).
std::optional<std::map<std::string, int>> Hazirlayici::grubunIhtiyaci(int e) const {
  // Sums of needs in 64 bits: a business built in code may hold needs near the int limit.
  std::vector<i64> enCok(static_cast<std::size_t>(h.S), 0);
  i64 gunEnCok = 0, gunEnAz = 0;
  bool ilkGun = true;
  for (const auto& g : h.gunler) {
    if (g.tatil) continue;
    i64 toplam = 0;
    for (int v = 0; v < h.S; ++v) {
      i64 s = 0;
      for (int n = 0; n < h.N; ++n) {
        if (e >= 0 && n != e) continue;
        s += is.noktalar[static_cast<std::size_t>(n)].gereken(
            is.vardiyalar[static_cast<std::size_t>(v)].id, g.tarih);
      }
      enCok[static_cast<std::size_t>(v)] = std::max(enCok[static_cast<std::size_t>(v)], s);
      toplam += s;
    }
    gunEnCok = ilkGun ? toplam : std::max(gunEnCok, toplam);
    gunEnAz = ilkGun ? toplam : std::min(gunEnAz, toplam);
    ilkGun = false;
  }
  if (gunEnCok == 0 || gunEnAz < 0.7 * gunEnCok) return std::nullopt;
  std::map<std::string, int> ihtiyac;
  for (int v = 0; v < h.S; ++v) {
    const auto& id = is.vardiyalar[static_cast<std::size_t>(v)].id;
    if (!ihtiyac.count(id))
      ihtiyac[id] = static_cast<int>(
          std::min<i64>(enCok[static_cast<std::size_t>(v)], std::numeric_limits<int>::max()));
  }
  return ihtiyac;
}

Hazirlayici::GrupGecmisi Hazirlayici::grubunGecmisi(const std::vector<int>& grup,
                                                    int pencereBas) const {
  std::unordered_map<int, int> grupSira;
  for (std::size_t i = 0; i < grup.size(); ++i) grupSira[grup[i]] = static_cast<int>(i);
  GrupGecmisi r;
  auto& gecmis = r.vardiyalar;
  auto& gecmisVar = r.var;
  gecmis.resize(grup.size());
  gecmisVar.assign(grup.size(), 0);
  for (auto& g : gecmis) g.fill(-1);
  auto isle = [&](int k, int no, int v, bool vardiyaDolu) {
    auto it = grupSira.find(k);
    if (it == grupSira.end() || no < pencereBas || no >= pencereBas + 7) return;
    const std::size_t gi = static_cast<std::size_t>(it->second);
    gecmisVar[gi] = 1;
    if (vardiyaDolu) gecmis[gi][static_cast<std::size_t>(no - pencereBas)] = v;
  };
  for (const auto& o : oncekiHafta) isle(o.kisi, o.no, o.vardiya, true);
  for (const Atama* a : h.korunanlar)
    isle(bul(h.kisiSira, a->p), gunNo(a->g), bul(h.vardiyaSira, a->v), true);
  for (const Atama* a : h.digerKorunanlar) {
    const int k = bul(h.kisiSira, a->p);
    if (k < 0) continue;
    auto t = tarihCoz(a->g);
    if (!t) continue;
    isle(k, gunNo(*t), a->v.empty() ? -1 : bul(h.vardiyaSira, a->v, kBilinmeyen), !a->v.empty());
  }
  return r;
}

// Offsets in the rotation `c`: the pairs of member and offset are taken best first, each
// member and each offset once; among equal pairs the member met first, then the smaller
// offset. A pair's score is twice the days of the last week the offset would have repeated,
// plus one for the stored offset, so only 16 scores exist: they are walked from the best
// down, and at each score every member still without an offset takes the first free one of
// that score. Members with the same last week score every offset alike and share one cursor
// per score, which only moves forward (a passed offset has another score or is taken for
// good); so the work grows with the team times the number of different last weeks, not with
// the square of the team.
void Hazirlayici::ofsetleriSec(const std::vector<int>& grup, const std::vector<int>& c,
                               int pencereBas, const GrupGecmisi& g) {
  const int CL = static_cast<int>(c.size());
  if (CL == 0) return;
  constexpr int kEnCokPuan = 7;  // days of the last week
  // Members by their last week (all absent when nothing is known of them).
  std::map<std::array<int, 7>, int> gecmisSira;
  std::vector<int> gecmisNo(grup.size());
  for (std::size_t i = 0; i < grup.size(); ++i) {
    std::array<int, 7> anahtar;
    anahtar.fill(kBilinmeyen);
    if (g.var[i]) anahtar = g.vardiyalar[i];
    gecmisNo[i] =
        gecmisSira.try_emplace(anahtar, static_cast<int>(gecmisSira.size())).first->second;
  }
  std::vector<std::array<int, 7>> gecmisler(gecmisSira.size());
  for (const auto& [a, no] : gecmisSira) gecmisler[static_cast<std::size_t>(no)] = a;
  auto puan = [&](int gn, int l) {
    const auto& h = gecmisler[static_cast<std::size_t>(gn)];
    int p = 0;
    for (int d = 0; d < 7; ++d)
      if (h[static_cast<std::size_t>(d)] ==
          c[static_cast<std::size_t>(artiKalan(i64{pencereBas} + d + l, CL))])
        ++p;
    return p;
  };
  std::vector<int> bonus(grup.size());
  for (std::size_t i = 0; i < grup.size(); ++i) {
    const int* kayitli = is.desenSirasi.bul(h.kisiler[static_cast<std::size_t>(grup[i])]->id);
    bonus[i] = artiKalan(kayitli ? *kayitli : -1, CL);
  }
  // cursor of each last week and score: the next offset not yet passed
  std::vector<std::array<int, kEnCokPuan + 1>> imlec(gecmisler.size());
  for (auto& a : imlec) a.fill(0);
  std::vector<char> ofsetDolu(static_cast<std::size_t>(CL), 0);
  for (int puan2 = 2 * kEnCokPuan + 1; puan2 >= 0; --puan2) {
    const int p = puan2 / 2;
    for (std::size_t i = 0; i < grup.size(); ++i) {
      const std::size_t k = static_cast<std::size_t>(grup[i]);
      if (h.donusumOfset[k] >= 0) continue;
      if (puan2 % 2 == 1) {
        // The stored offset, when it is free and scores this.
        const int b = bonus[i];
        if (!ofsetDolu[static_cast<std::size_t>(b)] && puan(gecmisNo[i], b) == p) {
          h.donusumOfset[k] = b;
          ofsetDolu[static_cast<std::size_t>(b)] = 1;
        }
        continue;
      }
      // The member's stored offset is taken by now or scores otherwise (it would have been
      // given at the odd score just above), so the first free offset of this score is it.
      int& l = imlec[static_cast<std::size_t>(gecmisNo[i])][static_cast<std::size_t>(p)];
      while (l < CL && (ofsetDolu[static_cast<std::size_t>(l)] || puan(gecmisNo[i], l) != p)) ++l;
      if (l < CL) {
        h.donusumOfset[k] = l;
        ofsetDolu[static_cast<std::size_t>(l)] = 1;
      }
    }
  }
}

// Preferences: the post and shift wished for each person and day.
void Hazirlayici::tercihler() {
  h.tercihVar = sec.tercih.has_value();
  if (h.tercihVar) {
    h.tercihKaydi.kur(P, D, 0);
    h.tercihNokta.kur(P, D, kBilinmeyen);
    h.tercihVard.kur(P, D, kBilinmeyen);
    for (const auto& [anahtar, deger] : *sec.tercih) {
      const auto ayr = anahtar.rfind('|');
      if (ayr == std::string::npos) continue;
      const int k = bul(h.kisiSira, anahtar.substr(0, ayr));
      const int gi = bul(gunSira, anahtar.substr(ayr + 1));
      if (k < 0 || gi < 0) continue;
      h.tercihKaydi(k, gi) = 1;
      const auto da = deger.rfind('|');
      if (da != std::string::npos) {
        h.tercihNokta(k, gi) = bul(h.noktaSira, deger.substr(0, da), kBilinmeyen);
        h.tercihVard(k, gi) = bul(h.vardiyaSira, deger.substr(da + 1), kBilinmeyen);
      }
    }
  }
}

// Fixed work ahead: protected work of the month and the next month's first week.
void Hazirlayici::ileriIsler() {
  const std::size_t R = static_cast<std::size_t>(h.R);
  h.ileriBaslangic.kur(P, R, kCokSonra);
  h.ileriDakika.kur(P, R, 0);
  h.ileriVar.kur(P, R, 0);
  auto ileriEkle = [&](int k, int no, int v) {
    const int rg = no - h.taban;
    if (rg < 0 || rg >= h.R) return;
    const VardiyaBilgisi& vb = h.vardiya[static_cast<std::size_t>(v)];
    h.ileriBaslangic(k, rg) = std::min(h.ileriBaslangic(k, rg), i64{no} * kGunDakika + vb.bas);
    h.ileriDakika(k, rg) += vb.calisma;
    h.ileriVar(k, rg) = 1;
  };
  for (std::size_t gi = 0; gi < D; ++gi)
    for (const auto& s : h.gunKorunanlari[gi]) ileriEkle(s.kisi, h.gunler[gi].no, s.vardiya);
  if (const Cizelge* sonraki = is.cizelgeler.bul(ayKaydir(ay, 1)))
    bilinenIsler(*sonraki, [&](int k, int no, int v, const Atama&) {
      if (no > sonNo && no <= sonNo + 7) ileriEkle(k, no, v);
    });
}

// Carry-over from the previous month: how far each person was above or below a fair share.
void Hazirlayici::devirHesapla() {
  devirDakika.assign(P, 0);
  devirGece.assign(P, 0);
  devirHs.assign(P, 0);
  if (sec.tercih || sec.yalnizBosluklar || !onceki) return;
  bool oncekiIsVar = false;
  for (const Atama& a : onceki->atamalar) oncekiIsVar = oncekiIsVar || !a.v.empty();
  if (!oncekiIsVar) return;
  const std::vector<double> olabilir = oncekiAydakiPaylar();
  double S = 0;
  for (std::size_t k = 0; k < P; ++k) S += olabilir[k];
  if (!(S > 0)) return;
  const auto ozet = kisiOzetleri(is, *onceki);
  double tDak = 0, tGece = 0, tHs = 0;
  std::vector<KisiOzeti> kendi(P);
  for (std::size_t k = 0; k < P; ++k) {
    auto it = ozet.find(h.kisiler[k]->id);
    if (it == ozet.end()) continue;
    kendi[k] = it->second;
    tDak += it->second.dakika;
    tGece += it->second.gece;
    tHs += it->second.haftaSonu;
  }
  devirVar = true;
  for (std::size_t k = 0; k < P; ++k) {
    const double s = olabilir[k] / S;
    devirDakika[k] = std::clamp(tDak * s - kendi[k].dakika, -1440.0, 1440.0);
    devirGece[k] = std::clamp(tGece * s - kendi[k].gece, -3.0, 3.0);
    devirHs[k] = std::clamp(tHs * s - kendi[k].haftaSonu, -3.0, 3.0);
  }
}

// Each person's share of the previous month: the days the person could have worked in it
// (employed, not on leave, not a rest day, an open post allowed) times the person's weight.
std::vector<double> Hazirlayici::oncekiAydakiPaylar() const {
  const auto oncekiGunler = ayGunleri(oncekiAy);
  const std::size_t OD = oncekiGunler.size();
  std::vector<std::string> yazilar;
  Tablo<char> noktaAcik;  // OD × N
  noktaAcik.kur(OD, N, 0);
  for (std::size_t gi = 0; gi < OD; ++gi) {
    yazilar.push_back(tarihYaz(oncekiGunler[gi]));
    for (std::size_t n = 0; n < N; ++n) {
      const Nokta& nk = is.noktalar[n];
      if (!nk.acik(oncekiGunler[gi])) continue;
      for (const auto& v : is.vardiyalar)
        if (nk.gereken(v.id, oncekiGunler[gi]) > 0) {
          noktaAcik(gi, n) = 1;
          break;
        }
    }
  }
  Tablo<char> izinde;  // P × OD
  izinde.kur(P, OD, 0);
  for (const Izin& z : is.izinler) {
    const int k = bul(h.kisiSira, z.personel);
    if (k < 0) continue;
    for (std::size_t gi = 0; gi < OD; ++gi)
      if (z.baslangic <= yazilar[gi] && yazilar[gi] <= z.bitis) izinde(k, gi) = 1;
  }
  std::vector<double> olabilir(P, 0);
  for (std::size_t k = 0; k < P; ++k) {
    const Personel& p = *h.kisiler[k];
    int gun = 0;
    for (std::size_t gi = 0; gi < OD; ++gi) {
      if (!p.calisir(yazilar[gi]) || izinde(k, gi) ||
          p.bosGunler.count(oncekiGunler[gi].haftaGunu()))
        continue;
      bool yer = false;
      for (std::size_t n = 0; n < N && !yer; ++n) yer = h.izin(k, n) && noktaAcik(gi, n);
      if (yer) ++gun;
    }
    olabilir[k] = gun * agirlik(p);
  }
  return olabilir;
}

// Holidays worked over the last 12 months.
void Hazirlayici::tatilGecmisi() {
  h.tatilGecmisi.assign(P, 0);
  if (!sec.tercih && !sec.yalnizBosluklar && P > 0) {
    std::unordered_map<std::string, bool> tatilMi;
    double toplam = 0;
    for (int m = 1; m <= 12; ++m) {
      const Cizelge* c = is.cizelgeler.bul(ayKaydir(ay, -m));
      if (!c) continue;
      for (const Atama& a : c->atamalar) {
        if (a.v.empty()) continue;
        const int k = bul(h.kisiSira, a.p);
        if (k < 0) continue;
        auto it = tatilMi.find(a.g);
        if (it == tatilMi.end()) {
          auto t = tarihCoz(a.g);
          it = tatilMi.emplace(a.g, t && resmiTatil(*t).has_value()).first;
        }
        if (it->second) {
          h.tatilGecmisi[static_cast<std::size_t>(k)] += 1;
          toplam += 1;
        }
      }
    }
    h.tatilOrtalamasi = toplam / static_cast<double>(P);
  }
}

// Initial person states: targets with carry-over, the previous week, the home post.
void Hazirlayici::ilkDurumlar() {
  h.ilkKisiler.assign(P, Kisi{});
  h.ilkSayac.kur(P, N, 0);
  h.ilkSira.kur(P, N, 0);
  for (std::size_t k = 0; k < P; ++k) {
    if (devirVar) {
      h.hedefDakika[k] = std::max(0.0, h.hedefDakika[k] + 0.7 * devirDakika[k]);
      h.hedefGece[k] = std::max(0.0, h.hedefGece[k] + 0.7 * devirGece[k]);
      h.hedefHaftaSonu[k] = std::max(0.0, h.hedefHaftaSonu[k] + 0.7 * devirHs[k]);
    }
  }
  {
    Durum d{h, h.ilkKisiler, h.ilkSayac, h.ilkSira};
    for (const auto& o : oncekiHafta) d.yaz(o.kisi, o.no, o.vardiya, o.nokta, false, false, false);
    h.ilkSayac.doldur(0);
    for (std::size_t k = 0; k < P; ++k) {
      Kisi& s = h.ilkKisiler[k];
      s.dakika = 0;
      s.siraUzunlugu = 0;
      s.anaNokta = h.oncekiAnaNokta[k] >= 0 ? h.oncekiAnaNokta[k] : h.atananNokta[k];
      if (s.anaNokta >= 0) d.say(static_cast<int>(k), s.anaNokta) = 3;
    }
  }
}

}  // namespace pilta::dagitim_ic
