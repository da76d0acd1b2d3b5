/*
 * Computes the numbers and texts the schedule grid shows for one month of a business. One function
 * builds a snapshot: days, people in row order, and per-cell vectors for assignments, breaches,
 * leave and requests, then the open places per day. The cell, tooltip, search and header functions
 * read that snapshot or the business and return display values without changing the business. The
 * snapshot keeps a pointer to the business, so the business must outlive it, and a change to the
 * month needs a new snapshot. Search keys and short point names are computed on first use and then
 * kept.
 */
#include "ekranlar/cizelge/cizelge_sayfasi_hesap.h"

#include <algorithm>
#include <cmath>

#include "metin.h"
#include "puantaj.h"
#include "tema.h"
#include "veri/metin_donusumu.h"

namespace pilta {

namespace {

// Same "person|day" form as the cell texts carried by warnings, so a cell can be looked up in a
// warning directly.
std::string hucreAnahtari(const std::string& kisi, const std::string& gun) {
  return kisi + "|" + gun;
}

// Day of month of a day text inside month `ay`, or -1.
int ayinGunu(const std::string& gun, const std::string& ay) {
  // The first seven characters must equal the month and the eighth must be a dash, so a day of
  // another month gives -1. The two digits are not checked against the month's length here; "31"
  // in a 30-day month still returns 31.
  if (gun.size() != 10 || gun.compare(0, 7, ay) != 0 || gun[7] != '-') return -1;
  const char a = gun[8], b = gun[9];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

}  // namespace

// Turns a day text into a zero-based column: the 1st gives 0. This is where day numbers beyond the
// end of the month, and 00, are rejected with -1.
int AyHesabi::gunSirasi(const std::string& gunYazisi) const {
  const int g = ayinGunu(gunYazisi, ay);
  return g >= 1 && g <= gunSayisi() ? g - 1 : -1;
}

// Sums the missing places over the day's point and shift pairs; a column outside the month counts
// as 0.
int AyHesabi::eksikToplami(int gun) const {
  if (gun < 0 || gun >= static_cast<int>(eksikler.size())) return 0;
  int n = 0;
  for (const auto& e : eksikler[static_cast<std::size_t>(gun)]) n += e.eksik;
  return n;
}

int AyHesabi::planlanmamis(int gun) const {
  if (gun < 0 || gun >= static_cast<int>(planlanmamislar.size())) return 0;
  return planlanmamislar[static_cast<std::size_t>(gun)];
}

bool AyHesabi::planlanmamisVar() const {
  return std::any_of(planlanmamislar.begin(), planlanmamislar.end(), [](int n) { return n > 0; });
}

bool AyHesabi::bosYerVar() const {
  for (const auto& g : eksikler)
    if (!g.empty()) return true;
  return false;
}

// Returns one normalised search text per person, in the same order as the rows, so an index into
// one is valid for the other. The first call stores the list in the snapshot and later calls
// return it unchanged.
const std::vector<std::string>& AyHesabi::aramaAnahtarlari() const {
  if (anahtarlar_) return *anahtarlar_;
  std::vector<std::string> sonuc;
  sonuc.reserve(kisiler.size());
  // With fewer than two points the point name would match everybody, so it is left out of the
  // search text.
  const bool noktali = isletme && isletme->noktalar.size() >= 2;
  const auto& kisalar = noktaKisalari();
  const int D = gunSayisi();
  for (std::size_t i = 0; i < kisiler.size(); ++i) {
    const Personel& p = kisiler[i];
    std::string metin = p.ad + " " + p.sicil;
    if (noktali) {
      // Starts from the person's own points and adds those worked this month, each once, so a
      // person lent to another point is found under that name too.
      std::vector<std::string> noktalar = p.noktalar;
      for (int g = 0; g < D; ++g)
        for (const Atama& a : hucre(static_cast<int>(i), g))
          if (!a.n.empty() && std::find(noktalar.begin(), noktalar.end(), a.n) == noktalar.end())
            noktalar.push_back(a.n);
      for (const auto& id : noktalar) {
        // An id that no longer resolves to a point adds nothing to the text.
        const Nokta* n = isletme->nokta(id);
        if (!n) continue;
        const std::string* kisa = kisalar.bul(id);
        metin += " " + n->ad + " " + (kisa ? *kisa : std::string());
      }
    }
    sonuc.push_back(aramaAnahtari(metin));
  }
  anahtarlar_ = std::move(sonuc);
  return *anahtarlar_;
}

// The optional tells "not computed yet" from "computed and empty", so an empty map is not rebuilt
// at each call.
const SiraliHarita<std::string, std::string>& AyHesabi::noktaKisalari() const {
  if (!kisalar_)
    kisalar_ = isletme ? isletme->noktaKisalari() : SiraliHarita<std::string, std::string>{};
  return *kisalar_;
}

// Builds the snapshot in a fixed order: days and people come first because the later steps use
// their counts and row positions as indexes.
std::shared_ptr<const AyHesabi> ayHesapla(const Isletme& isletme, const std::string& ay,
                                          int degisiklikNo) {
  auto h = std::make_shared<AyHesabi>();
  h->isletme = &isletme;
  h->ay = ay;
  h->degisiklikNo = degisiklikNo;
  for (const Tarih& t : ayGunleri(ay))
    h->gunler.push_back(GunBilgisi{t, tarihYaz(t), haftaSonu(t), resmiTatil(t)});
  const int D = h->gunSayisi();
  h->uyarilar = cizelgeDenetle(isletme, ay);
  h->kisiler = ayinPersoneli(isletme, ay);
  const int P = static_cast<int>(h->kisiler.size());
  for (int i = 0; i < P; ++i) h->kisiSirasi.emplace(h->kisiler[static_cast<std::size_t>(i)].id, i);
  // Cells lie row by row in flat vectors: person i, column g is at i * D + g. With 30 days, person
  // 2 and column 4 is element 64. The per-cell vectors share this layout.
  const auto hucreSayisi = static_cast<std::size_t>(P * D);
  h->hucreler.assign(hucreSayisi, {});
  h->ihlaller.assign(hucreSayisi, 0);
  h->izinliler.assign(hucreSayisi, 0);
  h->sayilar.assign(static_cast<std::size_t>(D), {});

  const Cizelge* c = isletme.cizelgeler.bul(ay);
  h->cizelgeVar = c != nullptr;
  h->dagitildi = ayDagitildi(isletme, ay);
  if (c) {
    for (const Atama& a : c->atamalar) {
      const int g = h->gunSirasi(a.g);
      if (g < 0) continue;
      // Counted before the person is looked up, so an assignment of somebody without a row in this
      // month still fills its place. The key is "point|shift", the same one the open places are
      // looked up with below.
      if (!a.n.empty() && !a.v.empty()) ++h->sayilar[static_cast<std::size_t>(g)][a.n + "|" + a.v];
      auto it = h->kisiSirasi.find(a.p);
      if (it == h->kisiSirasi.end()) continue;
      h->hucreler[static_cast<std::size_t>(it->second * D + g)].push_back(a);
    }
    // The totals beside the grid are the timesheet's figures.
    for (const PuantajSatiri& r : puantaj(isletme, ay))
      if (r.vardiyaSayisi > 0)
        h->ozet.emplace(r.personel.id, KisiOzeti{r.dakika, r.vardiyaSayisi, r.geceSayisi,
                                                 r.haftaSonuSayisi, r.tatilSayisi});
  }
  for (const Uyari& u : h->uyarilar) {
    // Other warnings are listed in the panel but leave the cell's breach mark unset.
    if (!u.ciddi) continue;
    for (const std::string& hucre : u.hucreler) {
      const auto ayirac = hucre.find('|');
      // The text before the first bar is the person, the rest the day; a text without a bar, an
      // unknown person or a day outside the month is skipped.
      if (ayirac == std::string::npos) continue;
      auto it = h->kisiSirasi.find(hucre.substr(0, ayirac));
      const int g = h->gunSirasi(hucre.substr(ayirac + 1));
      if (it == h->kisiSirasi.end() || g < 0) continue;
      h->ihlaller[static_cast<std::size_t>(it->second * D + g)] = 1;
    }
  }
  if (D > 0) {
    const std::string ilk = h->gunler.front().yazi, son = h->gunler.back().yazi;
    for (const Izin& iz : isletme.izinler) {
      // Day texts put year, month and day in that order, so comparing them as strings compares the
      // dates. Leave that merely overlaps the month is kept and cut to its days in the loop.
      if (iz.bitis < ilk || iz.baslangic > son) continue;
      auto it = h->kisiSirasi.find(iz.personel);
      if (it == h->kisiSirasi.end()) continue;
      for (int g = 0; g < D; ++g) {
        const std::string& y = h->gunler[static_cast<std::size_t>(g)].yazi;
        // The first leave covering the day decides its letter, as on the timesheet.
        char& hucre = h->izinliler[static_cast<std::size_t>(it->second * D + g)];
        if (y >= iz.baslangic && y <= iz.bitis && hucre == 0)
          hucre = iz.tur == IzinTuru::rapor ? 2 : 1;
      }
    }
  }
  if (!isletme.istekler.empty()) {
    // Without a schedule the requests are still evaluated, against an empty one for this month.
    Cizelge bos;
    bos.ay = ay;
    h->istekler = istekDurumlari(isletme, c ? *c : bos);
    h->istekIsaretleri.assign(hucreSayisi, 0);
    for (const IstekDurumu& d : h->istekler) {
      // Adds 1 for a met request, before the row lookup, so the total also covers requests whose
      // person or day has no cell here.
      h->istekKarsilanan += d.karsilandi;
      auto it = h->kisiSirasi.find(d.istek->personel);
      const int g = h->gunSirasi(d.istek->tarih);
      if (it == h->kisiSirasi.end() || g < 0) continue;
      char& isaret = h->istekIsaretleri[static_cast<std::size_t>(it->second * D + g)];
      // 1 is met and 2 is unmet; the larger wins, so one unmet request marks a cell that also has
      // a met one.
      isaret = std::max<char>(isaret, d.karsilandi ? 1 : 2);
    }
  }
  h->eksikler.assign(static_cast<std::size_t>(D), {});
  h->planlanmamislar.assign(static_cast<std::size_t>(D), 0);
  const Cizelge* cizelge = isletme.cizelgeler.bul(ay);
  // Before the month is distributed every place would be open, so the lists stay empty and the
  // counts zero.
  if (h->dagitildi) {
    for (int g = 0; g < D; ++g) {
      const Tarih& t = h->gunler[static_cast<std::size_t>(g)].tarih;
      const bool planlanmamis =
          cizelge && cizelge->planlanmamis(h->gunler[static_cast<std::size_t>(g)].yazi);
      const auto& sayi = h->sayilar[static_cast<std::size_t>(g)];
      for (const Nokta& n : isletme.noktalar) {
        if (!n.acik(t)) continue;
        for (const Vardiya& v : isletme.vardiyalar) {
          const int gereken = n.gereken(v.id, t);
          if (gereken <= 0) continue;
          auto it = sayi.find(n.id + "|" + v.id);
          const int var = it == sayi.end() ? 0 : it->second;
          // Each point and shift is judged alone: 3 needed and 1 present leaves 2 open, while a
          // surplus elsewhere does not make up for it.
          if (var >= gereken) continue;
          // Open places on a day the schedule marks as unplanned go to a separate count, so they
          // do not appear among the shortages.
          if (planlanmamis)
            h->planlanmamislar[static_cast<std::size_t>(g)] += gereken - var;
          else
            h->eksikler[static_cast<std::size_t>(g)].push_back(
                GunEksigi{n.id, v.id, gereken - var});
        }
      }
    }
  }
  return h;
}

// Identifies a warning by its content rather than its position, so a selection kept as this text
// can be matched after the list is rebuilt. A warning without a person leaves the middle part
// empty.
std::string uyariAnahtari(const Uyari& u) {
  return std::string(uyariKodu(u.tur)) + "|" + u.kisi.value_or("") + "|" + u.baslik;
}

std::optional<QColor> gunZemini(const GunBilgisi& gun) {
  const Renkler& r = palet();
  // Tested first, so a public holiday on a weekend gets the holiday colour.
  if (gun.tatil) return tatilZemini(r);
  if (gun.haftaSonu) return renk(r.soluk);
  return std::nullopt;
}

// Picks the cell's text by priority: shift, then leave, then a day left empty by hand, then the
// weekday the person cannot work. The row and column must be inside the snapshot; they are not
// checked.
HucreIcerigi hucreIcerigi(const AyHesabi& h, int kisi, int gun, bool noktaModu,
                          const Uyari* seciliUyari) {
  HucreIcerigi s;
  const std::size_t i = static_cast<std::size_t>(kisi * h.gunSayisi() + gun);
  const auto& atamalar = h.hucreler[i];
  const Atama* ilk = nullptr;
  const Vardiya* ilkVardiya = nullptr;
  int vardiyali = 0;
  bool bosGun = false;
  for (const Atama& a : atamalar) {
    // Set before the skips below, so a day emptied by hand is marked as manual although it shows
    // no shift.
    if (a.e) s.elle = true;
    if (a.bosGun()) {
      bosGun = true;
      continue;
    }
    const Vardiya* v = a.v.empty() ? nullptr : h.isletme->vardiya(a.v);
    // An assignment whose shift cannot be found is neither shown nor counted.
    if (!v) continue;
    if (!ilk) {
      ilk = &a;
      ilkVardiya = v;
    }
    ++vardiyali;
  }
  const Personel& p = h.kisiler[static_cast<std::size_t>(kisi)];
  if (ilk) {
    s.vardiyali = true;
    s.tur = vardiyaTuruOf(ilkVardiya->zaman());
    if (noktaModu) {
      const std::string* kisa = h.noktaKisalari().bul(ilk->n);
      s.metin = kisa ? q(*kisa) : QStringLiteral("?");
    } else {
      s.metin = q(ilkVardiya->kisa);
    }
    // The colour and text come from the first shift; the plus tells that the cell holds more.
    if (vardiyali >= 2) s.metin += QLatin1Char('+');
  } else if (h.izinliler[i]) {
    s.metin = h.izinliler[i] == 2 ? QStringLiteral("R") : QStringLiteral("İ");
  } else if (bosGun) {
    // Stays blank even on a weekday the person cannot work, because this branch comes before the
    // dash.
    s.metin.clear();
  } else if (!p.bosGunler.contains(h.gunler[static_cast<std::size_t>(gun)].tarih.haftaGunu())) {
    s.metin.clear();
  } else {
    s.metin = QStringLiteral("–");
  }
  s.ihlal = h.ihlaller[i] != 0;
  // The marks are allocated only when the business has requests, so the vector may be empty and
  // must not be indexed blindly.
  if (!h.istekIsaretleri.empty()) s.istek = h.istekIsaretleri[i];
  if (seciliUyari)
    s.secili = seciliUyari->hucreler.contains(
        hucreAnahtari(p.id, h.gunler[static_cast<std::size_t>(gun)].yazi));
  return s;
}

QString planlanmamisIpucu(const AyHesabi& h, int gun) {
  const Cizelge* c = h.isletme ? h.isletme->cizelgeler.bul(h.ay) : nullptr;
  QString bas;
  // The start day is optional and stored as text; when absent or unreadable, the day and month are
  // left out of the sentence.
  if (c && c->planBasi)
    if (const auto t = tarihCoz(*c->planBasi))
      bas = QString::number(t->gun) + QLatin1Char(' ') +
            QString::fromUtf8(ayAdlari[static_cast<std::size_t>(t->ay - 1)]);
  return QStringLiteral("Planlanmadı: Pilta bu ayı ") + bas +
         QStringLiteral(" gününden itibaren planladı; bu günde ") +
         QString::number(h.planlanmamis(gun)) +
         QStringLiteral(
             " yer boş, sorun sayılmaz.\nElle doldurmak için tıklayın ve kimi yazabileceğinizi görün ya da kişinin hücresine tıklayıp vardiyayı seçin.");
}

// Follows the same priority as the cell's text, but lists each shift on its own line and spells
// out the reason when there is none.
QString hucreIpucu(const AyHesabi& h, int kisi, int gun) {
  const Personel& p = h.kisiler[static_cast<std::size_t>(kisi)];
  const GunBilgisi& gb = h.gunler[static_cast<std::size_t>(gun)];
  QStringList satirlar;
  satirlar << q(p.ad) + QStringLiteral(" · ") + QString::number(gb.tarih.gun) + QLatin1Char(' ') +
                  q(ayAdlari[static_cast<std::size_t>(gb.tarih.ay - 1)]) + QLatin1Char(' ') +
                  q(gunAdlari[static_cast<std::size_t>(gb.tarih.haftaGunu())]);
  if (gb.tatil) satirlar << q(tatilEtiketi(*gb.tatil));
  const auto& atamalar = h.hucre(kisi, gun);
  bool vardiyali = false, elle = false, bosGun = false;
  for (const Atama& a : atamalar) {
    if (a.bosGun()) {
      bosGun = true;
      continue;
    }
    const Vardiya* v = a.v.empty() ? nullptr : h.isletme->vardiya(a.v);
    if (!v) continue;
    vardiyali = true;
    if (a.e) elle = true;
    const Nokta* n = h.isletme->nokta(a.n);
    satirlar << q(v->ad) + QLatin1Char(' ') + q(saatYaz(v->baslangic)) + QLatin1Char('-') +
                    q(saatYaz(v->bitis())) + QStringLiteral(" · ") + (n ? q(n->ad) : QString());
  }
  if (vardiyali) {
    // Appears once, however many of the listed shifts were written by hand.
    if (elle) satirlar << QStringLiteral("Elle yazıldı");
  } else if (const Izin* iz = h.isletme->izinli(p.id, gb.yazi)) {
    QString s = q(std::string(etiket(iz->tur)));
    if (!iz->not_.empty()) s += QStringLiteral(" · ") + q(iz->not_);
    satirlar << s;
  } else if (bosGun) {
    satirlar << QStringLiteral("Elle boş bırakıldı");
  } else if (!p.bosGunler.contains(gb.tarih.haftaGunu())) {
    // An empty day reads as a day off once the month has a schedule; without one it is reported as
    // not yet distributed.
    satirlar << (h.cizelgeVar ? QStringLiteral("Tatil") : QStringLiteral("Henüz dağıtılmadı"));
  } else {
    satirlar << QStringLiteral("Çalışamayacağı gün");
  }
  for (const IstekDurumu& d : h.istekler) {
    if (d.istek->personel != p.id || d.istek->tarih != gb.yazi) continue;
    QString s = QStringLiteral("İstek: ") + q(istekYazisi(*h.isletme, *d.istek));
    if (!d.istek->not_.empty()) s += QStringLiteral(" · ") + q(d.istek->not_);
    // The outcome is added only for a distributed month; before that the request is shown without
    // a verdict.
    if (h.dagitildi)
      s += d.karsilandi ? QStringLiteral(" (karşılandı)")
                        : QStringLiteral(" (karşılanmadı: ") + q(d.neden) + QLatin1Char(')');
    satirlar << s;
  }
  return satirlar.join(QLatin1Char('\n'));
}

QString kisiBilgisi(const Isletme& isletme, const Personel& kisi) {
  QStringList satirlar{q(kisi.ad)};
  if (!kisi.noktalar.empty()) {
    QStringList adlar;
    for (const auto& id : kisi.noktalar)
      if (const Nokta* n = isletme.nokta(id)) adlar << q(n->ad);
    satirlar << QStringLiteral("Noktalar: ") + adlar.join(QStringLiteral(", "));
  }
  if (kisi.geceCalisamaz) satirlar << QStringLiteral("Gece çalışamaz");
  if (!kisi.bosGunler.empty()) {
    QStringList gunler;
    // The number indexes the array of day names, so values outside 0 to 6 are dropped.
    for (int g : kisi.bosGunler)
      if (g >= 0 && g <= 6) gunler << q(gunAdlari[static_cast<std::size_t>(g)]);
    satirlar << QStringLiteral("Çalışamaz: ") + gunler.join(QStringLiteral(", "));
  }
  if (!kisi.not_.empty()) satirlar << q(kisi.not_);
  return satirlar.join(QLatin1Char('\n'));
}

QString kisiAdiYazisi(const Personel& kisi, const std::string& ay) {
  QString s = q(kisi.ad);
  if (auto notu = kisi.ayrilisNotu(ay)) s += QStringLiteral(" (") + q(*notu) + QLatin1Char(')');
  return s;
}

// Decides whether the warning panel shows and how wide a day column is. For 1600 pixels and 31
// days, 1220 remain: 879 / 31 is about 28.4, so the panel fits and columns are 28; with the panel
// hidden, 39.4 is capped at 38.
Yerlesim yerlesimHesapla(int genislik, int gunSayisi, std::optional<bool> panelTercihi,
                         bool uyariVar) {
  Yerlesim y;
  // At least 1, so an empty month does not divide by zero.
  const double D = std::max(1, gunSayisi);
  const double a = genislik - 48 - 180 - 150 - 2;
  y.panelSigar = (a - 340 - 1) / D >= 26;
  // The user's choice wins even when the panel does not fit; the columns then stop shrinking at 26
  // and may need more than the available width.
  y.panelGorunur = panelTercihi ? *panelTercihi : (uyariVar && y.panelSigar);
  y.gunGenisligi =
      static_cast<int>(std::floor(std::clamp((a - (y.panelGorunur ? 341 : 0)) / D, 26.0, 38.0)));
  return y;
}

UyariDugmesi uyariDugmesi(const std::vector<Uyari>& uyarilar, bool dagitildi) {
  UyariDugmesi d;
  // Information lines (unmet requests) are listed in the panel but never counted.
  const UyariSayilari sayilar = uyariSay(uyarilar);
  // Both counts at zero means "complies" only for a distributed month; otherwise the button keeps
  // a neutral label.
  const int h = sayilar.ciddi, w = sayilar.diger;
  if (h + w == 0) {
    d.metin = dagitildi ? QStringLiteral("Kurallara uygun") : QStringLiteral("Kurallar");
    d.durum = dagitildi ? UyariDurumu::uygun : UyariDurumu::bos;
    return d;
  }
  QStringList parcalar;
  if (h > 0) parcalar << QString::number(h) + QStringLiteral(" sorun");
  if (w > 0) parcalar << QString::number(w) + QStringLiteral(" uyarı");
  d.metin = parcalar.join(QStringLiteral(" · "));
  d.durum = h > 0 ? UyariDurumu::sorun : UyariDurumu::uyari;
  return d;
}

QString baslikAltYazisi(const Isletme& isletme, const std::string& ay, const Tarih& bugun) {
  QStringList parcalar;
  // Counts the people employed today, not in the month shown.
  parcalar << QString::number(isletme.calisanPersonel(tarihYaz(bugun)).size()) +
                  QStringLiteral(" kişi");
  parcalar << QString::number(isletme.noktalar.size()) + QStringLiteral(" nokta");
  if (!ayDagitildi(isletme, ay)) {
    parcalar << QStringLiteral("henüz dağıtılmadı");
  } else if (const Cizelge* c = isletme.cizelgeler.bul(ay); c && c->dagitim) {
    parcalar << QStringLiteral("son dağıtım ") + q(tarihGoster(damgaTarihi(*c->dagitim)));
  }
  return parcalar.join(QStringLiteral(" · "));
}

std::vector<int> aramaSatirlari(const AyHesabi& h, const QString& arama) {
  std::vector<int> satirlar;
  const std::string anahtar = aramaAnahtari(arama.toStdString());
  const int P = static_cast<int>(h.kisiler.size());
  // Tests the normalised text, so input that normalises to nothing also lists everybody.
  if (anahtar.empty()) {
    satirlar.resize(static_cast<std::size_t>(P));
    for (int i = 0; i < P; ++i) satirlar[static_cast<std::size_t>(i)] = i;
    return satirlar;
  }
  // Both sides went through the same normalisation, so a plain substring test is enough; rows keep
  // their order.
  const auto& anahtarlar = h.aramaAnahtarlari();
  for (int i = 0; i < P; ++i)
    if (anahtarlar[static_cast<std::size_t>(i)].find(anahtar) != std::string::npos)
      satirlar.push_back(i);
  return satirlar;
}

// Gives the first day that fixing may change: none for a past month, the first day for a future
// one, tomorrow for the current one.
std::optional<std::string> duzeltmeBasi(const std::string& ay, const Tarih& bugun) {
  const std::string T = ayAnahtari(bugun);
  if (ay < T) return std::nullopt;
  const auto gunler = ayGunleri(ay);
  if (gunler.empty()) return std::nullopt;
  if (ay > T) return tarihYaz(gunler.front());
  // The day number used as a zero-based index gives the next day: on the 15th, element 15 is the
  // 16th. On the last day of the month nothing is left and the result is absent.
  if (bugun.gun < static_cast<int>(gunler.size()))
    return tarihYaz(gunler[static_cast<std::size_t>(bugun.gun)]);
  return std::nullopt;
}

bool duzeltilebilir(const std::vector<Uyari>& uyarilar, const std::string& ay, const Tarih& bugun) {
  const auto F = duzeltmeBasi(ay, bugun);
  if (!F) return false;
  static const std::set<UyariTuru> turler{UyariTuru::eksik, UyariTuru::izinli, UyariTuru::gece,
                                          UyariTuru::ayrildi, UyariTuru::kapali};
  for (const Uyari& u : uyarilar) {
    // Surplus staffing counts at any severity; the listed kinds count only when serious. One
    // affected day on or after the start is enough.
    if (!((u.ciddi && turler.contains(u.tur)) || u.tur == UyariTuru::fazla)) continue;
    for (const auto& g : u.gunler)
      if (g >= *F) return true;
  }
  return false;
}

QString oncekiGunler(int gun) {
  // Day 2 gives "1" and day 10 gives "1-9"; the argument must be at least 2 for the range to make
  // sense.
  return gun == 2 ? QStringLiteral("1") : QStringLiteral("1-") + QString::number(gun - 1);
}

QString vardiyaNotu(const Vardiya& v) {
  // Times are minutes from midnight. A start at 1320 (22:00) lasting 480 ends at 1800, past 1440,
  // so the next day; a shift ending exactly at midnight gets no such note.
  if (v.baslangic + v.sure > 1440) return QStringLiteral("kutudaki gün başlar, ertesi gün biter");
  if (v.baslangic < 300) return QStringLiteral("kutudaki güne gece yarısında başlar");
  return {};
}

}  // namespace pilta
