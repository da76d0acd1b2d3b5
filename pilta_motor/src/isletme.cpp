/*
 * Turns a business record with its shifts, posts, staff, leaves, requests and monthly tables into
 * JSON and back, and answers who works when and how many people a post needs. Reading goes from
 * jsonYazisindan to Isletme::fromJson, which builds the lists, gives repeated ids fresh ones,
 * checks text lengths, and then puts stray assignments into their own months. That order matters,
 * because each step relies on the lists left by the ones before it. Repairs are reported as
 * sentences in an optional notes list, while errors are thrown. The lookups return pointers into
 * the record's own vectors, so they hold only until those vectors change. Deletions also clear
 * references to the removed record, and the last part gives posts short names that do not clash.
 */
#include "isletme.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "hata.h"
#include "isletme_okuma.h"
#include "json_okuma.h"
#include "metin.h"
#include "tatiller.h"

namespace pilta {

// ---------------------------------------------------------------------------------------------
// Enums

std::string_view ad(IsletmeTuru t) {
  // These names are the spelling used in saved files: toJson writes them and adlaBul compares
  // against them. Changing one would make records that hold the old text read as the default kind.
  // There is no default label, so a compiler with switch warnings can point out a new enumerator
  // that was left out.
  switch (t) {
    case IsletmeTuru::uretim:
      return "uretim";
    case IsletmeTuru::guvenlik:
      return "guvenlik";
    case IsletmeTuru::saglik:
      return "saglik";
    case IsletmeTuru::turizm:
      return "turizm";
    case IsletmeTuru::magaza:
      return "magaza";
    case IsletmeTuru::diger:
      break;
  }
  return "diger";
}

std::string_view ad(TatilDurumu t) {
  // Written to and read from files like the names above, so the spelling must stay fixed. acik
  // falls through to the last return, which also catches a value outside the enum.
  switch (t) {
    case TatilDurumu::haftaSonu:
      return "haftaSonu";
    case TatilDurumu::kapali:
      return "kapali";
    case TatilDurumu::acik:
      break;
  }
  return "acik";
}

std::string_view ad(IzinTuru t) {
  switch (t) {
    case IzinTuru::yillik:
      return "yillik";
    case IzinTuru::rapor:
      return "rapor";
    case IzinTuru::mazeret:
      return "mazeret";
    case IzinTuru::ucretsiz:
      return "ucretsiz";
    case IzinTuru::gelmedi:
      return "gelmedi";
    case IzinTuru::diger:
      break;
  }
  return "diger";
}

std::string_view etiket(IsletmeTuru t) {
  // Display text only: nothing here reads a label back, so unlike the names from ad() these can be
  // reworded without touching saved files.
  switch (t) {
    case IsletmeTuru::uretim:
      return "Fabrika, üretim";
    case IsletmeTuru::guvenlik:
      return "Özel güvenlik";
    case IsletmeTuru::saglik:
      return "Sağlık (hastane, huzurevi)";
    case IsletmeTuru::turizm:
      return "Otel, turizm";
    case IsletmeTuru::magaza:
      return "Mağaza, restoran";
    case IsletmeTuru::diger:
      break;
  }
  return "Diğer";
}

std::string_view etiket(TatilDurumu t) {
  switch (t) {
    case TatilDurumu::haftaSonu:
      return "Hafta sonu gibi";
    case TatilDurumu::kapali:
      return "Kapalı";
    case TatilDurumu::acik:
      break;
  }
  return "Açık";
}

std::string_view etiket(IzinTuru t) {
  switch (t) {
    case IzinTuru::yillik:
      return "Yıllık izin";
    case IzinTuru::rapor:
      return "Rapor";
    case IzinTuru::mazeret:
      return "Mazeret izni";
    case IzinTuru::ucretsiz:
      return "Ücretsiz izin";
    case IzinTuru::gelmedi:
      return "Habersiz gelmedi";
    case IzinTuru::diger:
      break;
  }
  return "Diğer";
}

bool istisna(IsletmeTuru t) {
  return t == IsletmeTuru::guvenlik || t == IsletmeTuru::saglik || t == IsletmeTuru::turizm;
}

namespace {

// Finds the enumerator whose ad() equals the text exactly, so "Uretim" does not match "uretim".
// Absent or unknown text gives varsayilan instead of an error, which lets a record with an
// unfamiliar kind still load. A new enumerator must also be in the table passed as degerler, or
// its saved name will read as the default.
template <class E, std::size_t N>
E adlaBul(const E (&degerler)[N], const std::optional<std::string>& metin, E varsayilan) {
  if (!metin) return varsayilan;
  for (E e : degerler)
    if (ad(e) == *metin) return e;
  return varsayilan;
}

}  // namespace

IsletmeTuru isletmeTuruCoz(const std::optional<std::string>& metin) {
  return adlaBul(tumIsletmeTurleri, metin, IsletmeTuru::diger);
}
// The default must stay acik: Nokta::toJson leaves the field out for that value, so absent text
// has to read back as the same state.
TatilDurumu tatilDurumuCoz(const std::optional<std::string>& metin) {
  return adlaBul(tumTatilDurumlari, metin, TatilDurumu::acik);
}
IzinTuru izinTuruCoz(const std::optional<std::string>& metin) {
  return adlaBul(tumIzinTurleri, metin, IzinTuru::diger);
}

// ---------------------------------------------------------------------------------------------
// JSON

namespace {

// Zero needs are left out. Nothing is lost by that, since ihtiyacBul answers 0 for a shift it does
// not find.
Json ihtiyacJson(const SiraliHarita<std::string, int>& h) {
  Json j = Json::object();
  for (const auto& [k, v] : h)
    if (v > 0) j[k] = v;
  return j;
}

// Entries that are not numbers are skipped, and zero or negative counts are dropped after the
// upper limit is applied. With {"a": 2, "b": 0, "c": "x"} only "a" remains.
SiraliHarita<std::string, int> ihtiyacOku(const Json& j) {
  SiraliHarita<std::string, int> h;
  for (const auto& [k, v] : j.items()) {
    if (!v.is_number()) continue;
    // An edited or imported file may hold any number: kept within what the steppers allow, so
    // sums over posts, shifts and days stay small.
    int n = std::min(okuma::tamsayi(v), enCokIhtiyac);
    if (n > 0) h.ata(k, n);
  }
  return h;
}

Json gunlerJson(const std::set<int>& s) {
  Json j = Json::array();
  for (int g : s) j.push_back(g);
  return j;
}

// Weekdays are numbered 0 to 6. Other numbers and other JSON types are ignored rather than
// refused, and the set removes repeats: [1, 1, 9, "2"] gives only 1.
std::set<int> haftaGunleriOku(const Json& dizi) {
  std::set<int> s;
  for (const auto& e : dizi) {
    if (!e.is_number()) continue;
    int g = okuma::tamsayi(e);
    if (g >= 0 && g <= 6) s.insert(g);
  }
  return s;
}

// Element of a list of ids: texts as they are, anything else in its JSON spelling.
std::string yaziya(const Json& e) { return e.is_string() ? e.get<std::string>() : e.dump(); }

template <class T>
Json listeJson(const std::vector<T>& liste) {
  Json j = Json::array();
  // Reserving goes through the underlying array because the JSON value has no reserve of its own;
  // the element count is known up front.
  j.get_ref<Json::array_t&>().reserve(liste.size());
  for (const auto& o : liste) j.push_back(o.toJson());
  return j;
}

// Ids are unique within their list: a later record under a used id keeps its data but gets a
// fresh id, so no engine function ever sees two records under one id. References elsewhere
// (assignments, leaves, permitted posts) keep meaning the first record.
template <class T>
void kimlikleriAyir(std::vector<T>& liste, std::string_view tur, std::vector<std::string>* notlar) {
  // Holds the ids of the whole list, not just those passed so far, so a fresh id cannot collide
  // with a record further down either.
  std::unordered_set<std::string> tum;
  tum.reserve(liste.size());
  for (const auto& o : liste) tum.insert(o.id);
  // The usual case: as many distinct ids as records means there is nothing to repair.
  if (tum.size() == liste.size()) return;
  std::unordered_set<std::string> gorulen;
  for (auto& o : liste) {
    // The first record with an id passes here and keeps it; only later ones go on. For ids a, b, a
    // the third record gets a new id.
    if (gorulen.insert(o.id).second) continue;
    std::string yeni;
    do yeni = kimlikUret();
    while (tum.contains(yeni));
    o.id = yeni;
    // The new id joins both sets, so a later kimlikUret result that equals it is rejected too.
    tum.insert(yeni);
    gorulen.insert(std::move(yeni));
    if (notlar) {
      std::string ad;
      // Record types without an ad member, such as leaves, compile as well and get a sentence
      // without a name.
      if constexpr (requires { o.ad; }) ad = o.ad;
      notlar->push_back("Başka bir kayıtla aynı kimliği taşıyan " + std::string(tur) +
                        (ad.empty() ? std::string() : " \"" + ad + "\"") +
                        " yeni bir kimlik aldı.");
    }
  }
}

// One record is built per array element, in file order; vardiyaNotlari depends on that to pair raw
// entries with read ones by index. An exception from any single record ends the whole reading.
template <class T>
std::vector<T> listeOku(const Json& j, std::string_view kayit, std::string_view anahtar) {
  std::vector<T> liste;
  if (auto d = okuma::dizi(j, kayit, anahtar)) {
    liste.reserve(d->size());
    for (const auto& o : *d) liste.push_back(T::fromJson(o));
  }
  return liste;
}

// The most individual sentences one kind of mending adds to the reading notes; beyond it the
// rest is counted in one sentence, so a file mended in thousands of places stays readable.
constexpr std::size_t enCokNot = 10;

// Collects the sentences of one kind of repair. Callers use ekle for each case and must call bitir
// once at the end, or the cases beyond the limit go unreported. With 13 cases, ten sentences are
// written and bitir adds one that says 3 more. A null notlar turns both into no-ops.
struct NotYazici {
  std::vector<std::string>* notlar;
  std::size_t yazilan = 0, kalan = 0;
  // The sentence is built only when it is written.
  template <class F>
  void ekle(F&& cumle) {
    if (!notlar) return;
    if (yazilan < enCokNot) {
      notlar->push_back(cumle());
      ++yazilan;
    } else {
      ++kalan;
    }
  }
  void bitir(std::string_view ne) {
    if (notlar && kalan > 0)
      notlar->push_back("Aynı biçimde " + std::to_string(kalan) + " " + std::string(ne));
  }
};

// Every text of the records within its length limit (ids 1–64 characters, other texts up to
// 32 767), so no single value can blow up the memory of what is built from it.
void sinirlariDenetle(const Isletme& is) {
  using namespace okuma;
  // Runs on the finished object rather than the raw JSON, so it sees the values that will really
  // be kept. The sentences built after it in fromJson can then quote names and ids of bounded
  // length.
  yaziSiniri(is.ad, "işletme", "ad");
  kimlikSiniri(is.duzen, "işletme", "duzen", true);
  // The keys of a need map are shift ids taken from the file, so they get the id limit. The
  // weekday and weekend maps share this check and differ only in the field name reported.
  auto ihtiyacAnahtarlari = [](const SiraliHarita<std::string, int>& h, std::string_view anahtar) {
    for (const auto& [k, v] : h) kimlikSiniri(k, "nokta", anahtar, true);
  };
  for (const auto& v : is.vardiyalar) {
    kimlikSiniri(v.id, "vardiya", "id");
    yaziSiniri(v.ad, "vardiya", "ad");
    yaziSiniri(v.kisa, "vardiya", "kisa");
  }
  for (const auto& n : is.noktalar) {
    kimlikSiniri(n.id, "nokta", "id");
    yaziSiniri(n.ad, "nokta", "ad");
    yaziSiniri(n.kisa, "nokta", "kisa");
    ihtiyacAnahtarlari(n.ihtiyac, "ihtiyac");
    if (n.haftaSonu) ihtiyacAnahtarlari(*n.haftaSonu, "haftaSonu");
  }
  for (const auto& p : is.personel) {
    kimlikSiniri(p.id, "personel", "id");
    yaziSiniri(p.ad, "personel", "ad");
    for (const auto& n : p.noktalar) kimlikSiniri(n, "personel", "noktalar", true);
    yaziSiniri(p.not_, "personel", "not");
    if (p.tercihVardiya) kimlikSiniri(*p.tercihVardiya, "personel", "tercihVardiya", true);
    yaziSiniri(p.sicil, "personel", "sicil");
    if (p.ayrilis) yaziSiniri(*p.ayrilis, "personel", "ayrilis");
    yaziSiniri(p.telefon, "personel", "telefon");
  }
  for (const auto& i : is.izinler) {
    kimlikSiniri(i.id, "izin", "id");
    kimlikSiniri(i.personel, "izin", "personel", true);
    yaziSiniri(i.baslangic, "izin", "baslangic");
    yaziSiniri(i.bitis, "izin", "bitis");
    yaziSiniri(i.not_, "izin", "not");
  }
  for (const auto& [ay, c] : is.cizelgeler) {
    kimlikSiniri(ay, "cizelgeler", "ay", true);
    cizelgeSiniri(c);
  }
  // Only the keys are texts here; the values are already integers and need no length check.
  for (const auto& [k, v] : is.desenSirasi) kimlikSiniri(k, "desenSirasi", "personel", true);
}

// What reading clamped in a shift's timing, told to the user: the values are kept within range
// as before, but a shift of −480 minutes read as one of 1 minute must not pass unnoticed.
void vardiyaNotlari(const Json& j, const std::vector<Vardiya>& vardiyalar,
                    std::vector<std::string>* notlar) {
  const Json* d = okuma::deger(j, "vardiyalar");
  // Raw and read shifts are compared by index, so both lists must have the same length and order.
  // This must therefore run before anything sorts, adds or removes shifts.
  if (!notlar || !d || !d->is_array() || d->size() != vardiyalar.size()) return;
  NotYazici yazici{notlar};
  for (std::size_t i = 0; i < vardiyalar.size(); ++i) {
    const Json& ham = (*d)[i];
    const Vardiya& v = vardiyalar[i];
    // A shift without a name is identified by its id, so the sentence still says which one was
    // changed.
    const std::string ad = "\"" + (v.ad.empty() ? v.id : v.ad) + "\" vardiyasının ";
    auto bak = [&](std::string_view anahtar, int okunan, std::string_view alan,
                   std::string_view birim) {
      const Json* x = okuma::deger(ham, anahtar);
      // A missing or non-numeric value is passed over: there is no written number to compare with
      // the one that was read.
      if (!x || !x->is_number()) return;
      const int yazan = okuma::tamsayi(*x);
      if (yazan == okunan) return;
      yazici.ekle([&] {
        return ad + std::string(alan) + " " + std::to_string(yazan) + " dakika olamaz; " +
               std::to_string(okunan) + " " + std::string(birim) + " olarak okundu.";
      });
    };
    // A start of 1500 minutes was wrapped to 60 by Vardiya::fromJson, so the two numbers differ
    // and a note with both is added. A start of 480 stays 480 and adds nothing.
    bak("baslangic", v.baslangic, "başlangıcı", "dakika (gece yarısından sonra)");
    bak("sure", v.sure, "süresi", "dakika");
    bak("mola", v.mola, "molası", "dakika");
  }
  yazici.bitir("vardiya değeri daha düzeltildi.");
}

// Every assignment in the month its day belongs to. A file edited by hand may hold a month whose
// key and "ay" disagree, an assignment dated outside its month, on a day that does not exist,
// in a month that does not exist, or the same assignment many times over. Such an assignment is
// moved to its own month when that month is in the file and has nothing for that person and day,
// and dropped otherwise; an exact repeat is kept once. Each case is told in the reading notes.
void atamalariYerlestir(Isletme& is, std::vector<std::string>* notlar) {
  NotYazici tasinan{notlar}, silinen{notlar};
  // Names the person for the sentences, falling back to the raw id when nobody has that id or the
  // name is empty. The staff list must already be filled when this is used.
  auto kimin = [&](const std::string& p) {
    const Personel* k = is.kisi(p);
    return "\"" + (k && !k->ad.empty() ? k->ad : p) + "\"";
  };
  std::vector<std::pair<std::string, Atama>> yersiz;  // month it was found in → assignment
  for (auto& [ay, c] : is.cizelgeler) {
    // The key under which the month is stored wins over the month's own field. It is corrected
    // before yersizleriAyir looks at the table.
    if (c.ay != ay) {
      if (notlar)
        notlar->push_back("\"" + ay + "\" ayının kaydı kendini \"" + c.ay +
                          "\" olarak tanıtıyordu; ay bilgisi \"" + ay + "\" olarak düzeltildi.");
      c.ay = ay;
    }
    std::vector<Atama> disari;
    const std::size_t tekrar = yersizleriAyir(c, disari);
    // Strays are first gathered from all months and placed in a second pass. No month receives an
    // assignment while the first loop is still walking through them, and by the time a target is
    // examined its own strays have been taken out.
    for (auto& a : disari) yersiz.emplace_back(ay, std::move(a));
    if (tekrar > 0 && notlar)
      notlar->push_back("\"" + ay + "\" ayında bir başkasının birebir aynısı olan " +
                        std::to_string(tekrar) + " atama silindi.");
  }
  // person id + day of every assignment in a month that receives moved ones, built on first use
  std::unordered_map<std::string, std::unordered_set<std::string>> doluGunler;
  for (auto& yersizAtama : yersiz) {
    // Named, not bound: the sentence lambdas below capture them.
    const std::string& eskiAy = yersizAtama.first;
    Atama& a = yersizAtama.second;
    auto ne = [&] {
      return kimin(a.p) + " için \"" + a.g + "\" günündeki atama \"" + eskiAy + "\" ayındaydı; ";
    };
    const auto t = tarihCoz(a.g);
    // A day text that does not parse has no month it could belong to, so the assignment is dropped
    // with a note.
    if (!t) {
      silinen.ekle([&] { return ne() + "böyle bir gün olmadığından silindi."; });
      continue;
    }
    const std::string hedef = ayAnahtari(*t);
    // c points into the map and is used until the end of this pass, which is why invalid months
    // are erased only after the loop.
    Cizelge* c = gecerliAy(hedef) ? is.cizelgeler.bul(hedef) : nullptr;
    if (!c) {
      silinen.ekle([&] { return ne() + "dosyada \"" + hedef + "\" ayı olmadığından silindi."; });
      continue;
    }
    // The first stray bound for a month fills the set from the assignments already there; later
    // ones reuse it, so each target table is scanned once. The separator character keeps person
    // "a1" with day "2" distinct from person "a" with day "12".
    auto [it, yeni] = doluGunler.try_emplace(hedef);
    if (yeni)
      for (const Atama& x : c->atamalar) it->second.insert(x.p + '\x1f' + x.g);
    // The insert both tests and claims the place. If two strays concern the same person and day,
    // the first is moved and the second finds the place taken and is dropped.
    if (!it->second.insert(a.p + '\x1f' + a.g).second) {
      silinen.ekle([&] {
        return ne() + "o gün için \"" + hedef + "\" ayında zaten bir kayıt olduğundan silindi.";
      });
      continue;
    }
    // The sentence must be built before the move, because ne() reads the person and day from a.
    tasinan.ekle([&] { return ne() + "\"" + hedef + "\" ayına taşındı."; });
    c->atamalar.push_back(std::move(a));
  }
  tasinan.bitir("atama daha kendi ayına taşındı.");
  silinen.bitir("atama daha silindi.");
  // A month whose key is not a month at all cannot be shown or distributed; what it held has
  // been moved or dropped above.
  std::vector<std::string> gecersiz;
  // The keys are collected first and erased in a separate loop, so the map is not changed while it
  // is being walked.
  for (const auto& [ay, c] : is.cizelgeler)
    if (!gecerliAy(ay)) gecersiz.push_back(ay);
  for (const auto& ay : gecersiz) {
    is.cizelgeler.erase(ay);
    if (notlar) notlar->push_back("\"" + ay + "\" geçerli bir ay olmadığından çizelgesi okunmadı.");
  }
}

}  // namespace

Json Vardiya::toJson() const {
  Json j = Json::object();
  j["id"] = id;
  j["ad"] = ad;
  j["kisa"] = kisa;
  j["baslangic"] = baslangic;
  j["sure"] = sure;
  j["mola"] = mola;
  return j;
}

Vardiya Vardiya::fromJson(const Json& j) {
  using namespace okuma;
  constexpr std::string_view kayit = "vardiya";
  nesneOlmali(j, kayit);
  Vardiya v;
  v.id = zorunluYazi(j, kayit, "id");
  v.ad = yazi(j, kayit, "ad");
  v.kisa = yazi(j, kayit, "kisa");
  // Wraps the start into 0 to 1439 minutes after midnight. The remainder of a negative number is
  // negative in C++, hence the added day: -30 becomes 1410, which is 23:30, and 1500 becomes 60,
  // which is 01:00. A missing start counts as 480, or 08:00.
  v.baslangic = ((sayi(j, kayit, "baslangic", 480) % 1440) + 1440) % 1440;
  v.sure = std::clamp(sayi(j, kayit, "sure", 480), 1, 1440);
  // The upper bound uses v.sure, so the length must be read and limited first. At least one
  // working minute remains: a 600-minute break in a 480-minute shift becomes 479. As sure is at
  // least 1, the bound never falls below 0.
  v.mola = std::clamp(sayi(j, kayit, "mola", 0), 0, v.sure - 1);
  return v;
}

Json Nokta::toJson() const {
  Json j = Json::object();
  j["id"] = id;
  j["ad"] = ad;
  j["gunler"] = gunlerJson(gunler);
  j["ihtiyac"] = ihtiyacJson(ihtiyac);
  // An empty object is written too, because it differs from a missing field. Present but empty
  // means nobody is needed at weekends; absent means the weekday numbers apply, as haftaSonuKisi
  // shows.
  if (haftaSonu) j["haftaSonu"] = ihtiyacJson(*haftaSonu);
  // The qualified name is needed because the member ad hides the free function ad(). The acik
  // state is left out, being what an absent field reads as.
  if (tatil != TatilDurumu::acik) j["tatil"] = std::string(pilta::ad(tatil));
  if (!kisa.empty()) j["kisa"] = kisa;
  return j;
}

Nokta Nokta::fromJson(const Json& j) {
  using namespace okuma;
  constexpr std::string_view kayit = "nokta";
  nesneOlmali(j, kayit);
  Nokta n;
  n.id = zorunluYazi(j, kayit, "id");
  n.ad = yazi(j, kayit, "ad");
  n.kisa = yazi(j, kayit, "kisa");
  // Without an array the post keeps the opening days a new Nokta starts with, while an empty array
  // leaves it with no open day at all.
  if (auto it = j.find("gunler"); it != j.end() && it->is_array()) n.gunler = haftaGunleriOku(*it);
  if (auto d = nesne(j, kayit, "ihtiyac")) n.ihtiyac = ihtiyacOku(*d);
  if (auto it = j.find("haftaSonu"); it != j.end() && it->is_object())
    n.haftaSonu = ihtiyacOku(*it);
  n.tatil = tatilDurumuCoz(secimliYazi(j, kayit, "tatil"));
  return n;
}

Json Personel::toJson() const {
  Json j = Json::object();
  j["id"] = id;
  j["ad"] = ad;
  // Optional fields are written only when they are set, which keeps the records short. Absence
  // must therefore read back as the same state in fromJson, so a field added in one place needs
  // the matching rule in the other.
  if (!noktalar.empty()) j["noktalar"] = noktalar;
  if (geceCalisamaz) j["geceCalisamaz"] = true;
  if (geceOnayi) j["geceOnayi"] = true;
  if (!bosGunler.empty()) j["bosGunler"] = gunlerJson(bosGunler);
  if (ayrildi) j["ayrildi"] = true;
  if (!not_.empty()) j["not"] = not_;
  if (tercihVardiya) j["tercihVardiya"] = *tercihVardiya;
  if (tatilGunu) j["tatilGunu"] = *tatilGunu;
  if (!sicil.empty()) j["sicil"] = sicil;
  // The last day is written only together with ayrildi, and fromJson reads it under the same
  // condition, so a leftover day on someone still employed does not survive a save.
  if (ayrildi && ayrilis) j["ayrilis"] = *ayrilis;
  if (baslangic) j["baslangic"] = *baslangic;
  if (haftalikSaat) j["haftalikSaat"] = *haftalikSaat;
  if (haftalikGun) j["haftalikGun"] = *haftalikGun;
  if (!telefon.empty()) j["telefon"] = telefon;
  if (dogumTarihi) j["dogumTarihi"] = *dogumTarihi;
  // Both spans have the same form and share one loop over key and member address. The test on
  // *aralik checks whether the optional holds a span, not whether the pointer is null.
  for (const auto& [anahtar, aralik] : {std::pair{"gebelik", &gebelik}, {"emzirme", &emzirme}})
    if (*aralik)
      j[anahtar] = Json{{"baslangic", (*aralik)->baslangic}, {"bitis", (*aralik)->bitis}};
  return j;
}

Personel Personel::fromJson(const Json& j) {
  using namespace okuma;
  constexpr std::string_view kayit = "personel";
  nesneOlmali(j, kayit);
  Personel p;
  p.id = zorunluYazi(j, kayit, "id");
  p.ad = yazi(j, kayit, "ad");
  // An empty or missing list is not a ban: noktadaCalisir takes it to mean that the person may
  // work at every post.
  if (auto d = dizi(j, kayit, "noktalar")) {
    // A set in the file: a repeated id is kept once, in its first place.
    for (const auto& e : *d) {
      auto s = yaziya(e);
      if (std::find(p.noktalar.begin(), p.noktalar.end(), s) == p.noktalar.end())
        p.noktalar.push_back(std::move(s));
    }
  }
  p.geceCalisamaz = dogruMu(j, "geceCalisamaz");
  p.geceOnayi = dogruMu(j, "geceOnayi");
  if (auto d = dizi(j, kayit, "bosGunler")) p.bosGunler = haftaGunleriOku(*d);
  p.ayrildi = dogruMu(j, "ayrildi");
  p.not_ = yazi(j, kayit, "not");
  p.tercihVardiya = secimliYazi(j, kayit, "tercihVardiya");
  p.tatilGunu = aralikta(j, "tatilGunu", 0, 6);
  p.sicil = yazi(j, kayit, "sicil");
  if (p.ayrildi) p.ayrilis = secimliYazi(j, kayit, "ayrilis");
  // Kept only when it is a valid day text; any other value, of any JSON type, reads as absent.
  if (auto it = j.find("baslangic");
      it != j.end() && it->is_string() && tarihCoz(it->get_ref<const std::string&>()))
    p.baslangic = it->get<std::string>();
  p.haftalikSaat = aralikta(j, "haftalikSaat", 1, 45);
  p.haftalikGun = aralikta(j, "haftalikGun", 1, 6);
  p.telefon = yazi(j, kayit, "telefon");
  if (auto it = j.find("dogumTarihi");
      it != j.end() && it->is_string() && tarihCoz(it->get_ref<const std::string&>()))
    p.dogumTarihi = it->get<std::string>();
  // A span is kept only with two valid day texts in order; anything else reads as absent.
  for (const auto& [anahtar, aralik] :
       {std::pair{"gebelik", &p.gebelik}, {"emzirme", &p.emzirme}}) {
    // Each unmet condition skips to the next span and leaves this one empty, so a damaged record
    // of one kind affects neither the other span nor the rest of the person.
    auto it = j.find(anahtar);
    if (it == j.end() || !it->is_object()) continue;
    auto b = it->find("baslangic"), s = it->find("bitis");
    if (b == it->end() || s == it->end() || !b->is_string() || !s->is_string()) continue;
    const auto& bas = b->get_ref<const std::string&>();
    const auto& bit = s->get_ref<const std::string&>();
    if (tarihCoz(bas) && tarihCoz(bit) && bas <= bit) *aralik = TarihAraligi{bas, bit};
  }
  return p;
}

Json Izin::toJson() const {
  Json j = Json::object();
  j["id"] = id;
  j["personel"] = personel;
  j["baslangic"] = baslangic;
  j["bitis"] = bitis;
  j["tur"] = std::string(ad(tur));
  if (!not_.empty()) j["not"] = not_;
  return j;
}

Izin Izin::fromJson(const Json& j) {
  using namespace okuma;
  constexpr std::string_view kayit = "izin";
  nesneOlmali(j, kayit);
  Izin i;
  i.id = zorunluYazi(j, kayit, "id");
  i.personel = yazi(j, kayit, "personel");
  i.baslangic = yazi(j, kayit, "baslangic");
  // Without an end day the leave ends on the day it starts, making it a single-day leave.
  i.bitis = yazi(j, kayit, "bitis", i.baslangic);
  i.tur = izinTuruCoz(secimliYazi(j, kayit, "tur"));
  i.not_ = yazi(j, kayit, "not");
  return i;
}

Json Isletme::toJson(bool cizelgelerle) const {
  Json j = Json::object();
  j["surum"] = 1;
  j["id"] = id;
  j["ad"] = ad;
  j["tur"] = std::string(pilta::ad(tur));
  j["duzen"] = duzen;
  j["vardiyalar"] = listeJson(vardiyalar);
  j["noktalar"] = listeJson(noktalar);
  j["personel"] = listeJson(personel);
  j["izinler"] = listeJson(izinler);
  if (!istekler.empty()) j["istekler"] = listeJson(istekler);
  // Callers can leave out the monthly tables with cizelgelerle set to false; kopya and
  // yeniKimlikle pass true because their result must hold everything.
  if (cizelgelerle && !cizelgeler.empty()) {
    Json c = Json::object();
    for (const auto& [ay, cizelge] : cizelgeler) c[ay] = cizelge.toJson();
    j["cizelgeler"] = std::move(c);
  }
  if (!desenSirasi.empty()) {
    Json d = Json::object();
    for (const auto& [k, v] : desenSirasi) d[k] = v;
    j["desenSirasi"] = std::move(d);
  }
  if (geceDonemiIkiHafta) j["geceDonemiIkiHafta"] = true;
  j["olusturma"] = damgaYaz(olusturma);
  j["guncelleme"] = damgaYaz(guncelleme);
  if (haftalikNormSaat) j["haftalikNormSaat"] = *haftalikNormSaat;
  if (denklestirmeAy) j["denklestirmeAy"] = *denklestirmeAy;
  return j;
}

Isletme Isletme::fromJson(const Json& j, std::vector<std::string>* notlar) {
  using namespace okuma;
  constexpr std::string_view kayit = "işletme";
  try {
    nesneOlmali(j, kayit);
    Isletme is;
    is.id = zorunluYazi(j, kayit, "id");
    is.ad = yazi(j, kayit, "ad");
    is.tur = isletmeTuruCoz(secimliYazi(j, kayit, "tur"));
    is.duzen = yazi(j, kayit, "duzen", "ozel");
    is.vardiyalar = listeOku<Vardiya>(j, kayit, "vardiyalar");
    is.noktalar = listeOku<Nokta>(j, kayit, "noktalar");
    // The headcount is checked on the raw array, so an oversized list is refused before any
    // Personel is built from it.
    if (auto d = dizi(j, kayit, "personel"); d && d->size() > enCokPersonel)
      throw SinirHatasi("Bu işletmede " + std::to_string(d->size()) +
                        " kişi kayıtlı; Pilta en çok " + std::to_string(enCokPersonel) +
                        " kişilik işletmelerle çalışır.");
    is.personel = listeOku<Personel>(j, kayit, "personel");
    is.izinler = listeOku<Izin>(j, kayit, "izinler");
    // Repeated ids are settled before the requests are read, since istekleriOku is given the lists
    // built so far. The requests then go through the same step themselves.
    kimlikleriAyir(is.vardiyalar, "vardiya", notlar);
    kimlikleriAyir(is.noktalar, "nokta", notlar);
    kimlikleriAyir(is.personel, "personel", notlar);
    kimlikleriAyir(is.izinler, "izin kaydı", notlar);
    is.istekler = istekleriOku(j, is, notlar);
    kimlikleriAyir(is.istekler, "istek", notlar);
    if (auto c = nesne(j, kayit, "cizelgeler")) {
      for (const auto& [ay, deger] : c->items()) is.cizelgeler.ata(ay, Cizelge::fromJson(deger));
    }
    if (auto d = nesne(j, kayit, "desenSirasi")) {
      for (const auto& [k, v] : d->items())
        if (v.is_number()) is.desenSirasi.ata(k, tamsayi(v));
    }
    is.geceDonemiIkiHafta = dogruMu(j, "geceDonemiIkiHafta");
    // The length limits come before the two steps that write notes about shifts and assignments,
    // and the stray assignments are placed only once all tables have been read.
    sinirlariDenetle(is);
    vardiyaNotlari(j, is.vardiyalar, notlar);
    atamalariYerlestir(is, notlar);
    // The clock is read once, so a record with neither stamp gets the same moment for creation and
    // update.
    auto okunan = simdi();
    is.olusturma = damga(j, kayit, "olusturma").value_or(okunan);
    is.guncelleme = damga(j, kayit, "guncelleme").value_or(okunan);
    is.haftalikNormSaat = aralikta(j, "haftalikNormSaat", 1, 44);
    // Of the range asked for, only 2 and 4 are kept; a 3 leaves the field unset.
    if (auto d = aralikta(j, "denklestirmeAy", 2, 4); d && *d != 3) is.denklestirmeAy = d;
    return is;
  } catch (const Hata&) {
    // Hata keeps its type and message. Other standard exceptions, such as a type error from the
    // JSON library, are wrapped below so that callers can handle a single error type.
    throw;
  } catch (const std::exception& e) {
    throw Hata(std::string("Kayıt okunamadı: ") + e.what());
  }
}

// The indent of -1 puts everything on one line, and the false leaves Turkish letters as UTF-8
// instead of escaping them.
std::string Isletme::jsonYazisi(bool cizelgelerle) const {
  // Texts from the user are valid UTF-8; a broken byte must still not make saving impossible.
  return toJson(cizelgelerle).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Isletme Isletme::jsonYazisindan(std::string_view metin, std::vector<std::string>* notlar) {
  return fromJson(jsonMetniCoz(metin), notlar);
}

// The copy goes through JSON, so it is also normalised as a file would be: zero needs disappear
// and the limits are checked again. A record that breaks a limit throws here instead of being
// copied.
Isletme Isletme::kopya() const { return fromJson(toJson(true)); }

// Only the id and name of the business change. The ids of people, posts and shifts stay as they
// are, so the references inside the copied tables and leaves remain valid.
Isletme Isletme::yeniKimlikle(const std::string& yeniAd) const {
  Json j = toJson(true);
  j["id"] = kimlikUret();
  j["ad"] = yeniAd;
  return fromJson(j);
}

// Takes over the whole content of kaynak but keeps this record's own identity. The id is moved
// aside first because the copy overwrites it, and is put back afterwards.
void Isletme::yukle(const Isletme& kaynak) {
  if (&kaynak == this) return;
  std::string kendi = std::move(id);
  *this = kaynak;
  id = std::move(kendi);
}

// ---------------------------------------------------------------------------------------------
// Lookups and staff queries

namespace {

// Serves const and non-const callers alike, as T carries the constness of the result. It walks the
// list from the start and returns null when no id matches.
template <class T, class V>
auto idIleBul(V& liste, std::string_view id) -> T* {
  for (auto& o : liste)
    if (o.id == id) return &o;
  return nullptr;
}

}  // namespace

const Personel* Isletme::kisi(std::string_view id) const {
  return idIleBul<const Personel>(personel, id);
}
Personel* Isletme::kisi(std::string_view id) { return idIleBul<Personel>(personel, id); }
const Vardiya* Isletme::vardiya(std::string_view id) const {
  return idIleBul<const Vardiya>(vardiyalar, id);
}
Vardiya* Isletme::vardiya(std::string_view id) { return idIleBul<Vardiya>(vardiyalar, id); }
const Nokta* Isletme::nokta(std::string_view id) const {
  return idIleBul<const Nokta>(noktalar, id);
}
Nokta* Isletme::nokta(std::string_view id) { return idIleBul<Nokta>(noktalar, id); }

std::vector<const Personel*> Isletme::calisanlar(std::string_view ay) const {
  // Every month length works with -31: day texts compare as plain text.
  std::string ilk = std::string(ay) + "-01", son = std::string(ay) + "-31";
  std::vector<const Personel*> sonuc;
  for (const auto& p : personel) {
    // Whoever starts after the month or left before it is skipped; one day inside it is enough.
    // For "2024-02", a start on 2024-02-29 counts, and so does a last day of 2024-02-01. Someone
    // marked as gone without a last day is left out.
    if (p.baslangic && *p.baslangic > son) continue;
    if (p.ayrildi && !(p.ayrilis && *p.ayrilis >= ilk)) continue;
    sonuc.push_back(&p);
  }
  return sonuc;
}

// People who have left still count up to and including their last day. The starting day plays no
// part here, so someone who has yet to begin is included, unlike in Personel::calisir.
std::vector<const Personel*> Isletme::calisanPersonel(std::string_view gun) const {
  std::vector<const Personel*> sonuc;
  for (const auto& p : personel)
    if (!p.ayrildi || (p.ayrilis && *p.ayrilis >= gun)) sonuc.push_back(&p);
  return sonuc;
}

std::vector<const Personel*> Isletme::aktifPersonel() const {
  std::vector<const Personel*> sonuc;
  for (const auto& p : personel)
    if (!p.ayrildi) sonuc.push_back(&p);
  return sonuc;
}

// Both ends of a leave are included and days are compared as text. If leaves overlap, the first
// one in the list is returned.
const Izin* Isletme::izinli(std::string_view personelId, std::string_view gun) const {
  for (const auto& i : izinler)
    if (i.personel == personelId && i.baslangic <= gun && gun <= i.bitis) return &i;
  return nullptr;
}

bool Personel::noktadaCalisir(std::string_view noktaId) const {
  return noktalar.empty() || std::find(noktalar.begin(), noktalar.end(), noktaId) != noktalar.end();
}

bool Personel::baslamadan(std::string_view gun) const { return baslangic && gun < *baslangic; }

// The first and last working days both count as worked. With ayrildi set but no last day, the
// answer is false for every day.
bool Personel::calisir(std::string_view gun) const {
  if (baslamadan(gun)) return false;
  return !ayrildi || (ayrilis && gun <= *ayrilis);
}

// True up to and including the last day, whereas ayrildiktanSonra begins the day after. Both are
// false when no last day is known, so one being false does not imply the other is true.
bool Personel::ayrilacak(std::string_view gun) const {
  return ayrildi && ayrilis && *ayrilis >= gun;
}

bool Personel::ayrildiktanSonra(std::string_view gun) const {
  return ayrildi && ayrilis && gun > *ayrilis;
}

// The note depends on where the last day lies relative to the month. Before it, or with no
// readable day, the person has simply left; inside it, the day and month name are given; after it
// there is no note, as the person works the whole month.
std::optional<std::string> Personel::ayrilisNotu(std::string_view ay) const {
  if (!ayrildi) return std::nullopt;
  auto t = tarihCoz(ayrilis);
  if (!t) return "ayrıldı";
  if (*ayrilis < std::string(ay) + "-01") return "ayrıldı";
  if (ayAnahtari(*t) == ay)
    return "son gün " + std::to_string(t->gun) + " " +
           ayAdlari[static_cast<std::size_t>(t->ay - 1)];
  return std::nullopt;
}

int Izin::gunSayisi() const {
  auto a = tarihCoz(baslangic), b = tarihCoz(bitis);
  // An unreadable day or an end before the start counts as 0 days, so totals over leaves never go
  // down because of a damaged record.
  if (!a || !b || bitis < baslangic) return 0;
  return gunAraligi(*a, *b);
}

// ---------------------------------------------------------------------------------------------
// Posts

namespace {

// Asked for every day, post and shift: compared in place, without building a key text.
int ihtiyacBul(const SiraliHarita<std::string, int>& h, std::string_view vardiyaId) {
  for (const auto& [k, v] : h)
    if (k == vardiyaId) return v;
  return 0;
}

}  // namespace

int Nokta::kisi(std::string_view vardiyaId) const { return ihtiyacBul(ihtiyac, vardiyaId); }

int Nokta::haftaSonuKisi(std::string_view vardiyaId) const {
  // Once weekend numbers exist they replace the weekday ones entirely: a shift missing from them
  // needs 0 people and does not fall back to the weekday count.
  return haftaSonu ? ihtiyacBul(*haftaSonu, vardiyaId) : kisi(vardiyaId);
}

bool Nokta::vardiyaVar(std::string_view vardiyaId) const {
  return kisi(vardiyaId) >= 1 || haftaSonuKisi(vardiyaId) >= 1;
}

bool Nokta::tamGunTatil(const Tarih& gun) {
  auto t = resmiTatil(gun);
  // Half-day holidays do not count, so on such a day a post keeps its ordinary hours and numbers.
  return t && !t->yarimGun;
}

bool Nokta::acik(const Tarih& gun) const {
  // The weekday decides first: a holiday never opens a post on a day outside gunler.
  if (!gunler.contains(gun.haftaGunu())) return false;
  return !(tatil == TatilDurumu::kapali && tamGunTatil(gun));
}

int Nokta::gereken(std::string_view vardiyaId, const Tarih& gun) const {
  // Take a post open all week that needs 3 on weekdays and 1 at weekends. A full-day holiday on a
  // Tuesday gives 1 when tatil is haftaSonu, 3 when it is acik and 0 when it is kapali. On a
  // Saturday that is no holiday it gives 1 in all three cases.
  if (!acik(gun)) return 0;
  if (pilta::haftaSonu(gun)) return haftaSonuKisi(vardiyaId);
  if (tatil == TatilDurumu::haftaSonu && tamGunTatil(gun)) return haftaSonuKisi(vardiyaId);
  return kisi(vardiyaId);
}

std::string Nokta::ihtiyacYazisi(const std::vector<Vardiya>& vardiyalar) const {
  // Lists the shifts in the order of vardiyalar and omits those needing nobody, so needs kept
  // under an unknown shift id do not show.
  auto parca = [&](auto f) {
    std::vector<std::string> ogeler;
    for (const auto& v : vardiyalar)
      if (int n = f(v.id); n > 0) ogeler.push_back(v.kisa + " " + std::to_string(n));
    return birlestir(ogeler, " · ");
  };
  std::string a = parca([&](const std::string& id) { return kisi(id); });
  if (!haftaSonu) return a;
  std::string b = parca([&](const std::string& id) { return haftaSonuKisi(id); });
  // With separate weekend numbers there are four outcomes: nothing at all, weekend only, both, or
  // weekday numbers followed by "hafta sonu yok". A post with S 2 on weekdays and S 1 at weekends
  // reads "S 2 (hafta sonu S 1)".
  if (a.empty() && b.empty()) return {};
  if (a.empty()) return "yalnızca hafta sonu: " + b;
  return a + " (hafta sonu " + (b.empty() ? std::string("yok") : b) + ")";
}

std::string Nokta::gunlerYazisi() const {
  std::string s;
  bool hepsi = true;
  for (int g = 0; g < 7; ++g) hepsi = hepsi && gunler.contains(g);
  if (hepsi) {
    s = "her gün";
  } else {
    std::vector<std::string> adlar;
    // The set is walked in ascending order, so the names follow the weekday numbers. The range
    // test protects the index into kisaGunAdlari.
    for (int g : gunler)
      if (g >= 0 && g < 7) adlar.emplace_back(kisaGunAdlari[static_cast<std::size_t>(g)]);
    s = birlestir(adlar, ", ");
  }
  if (tatil == TatilDurumu::kapali) s += "; resmî tatillerde kapalı";
  if (tatil == TatilDurumu::haftaSonu) s += "; resmî tatillerde hafta sonu gibi";
  return s;
}

// ---------------------------------------------------------------------------------------------
// Deletions

void Isletme::noktaSil(std::string_view id) {
  // The text behind id must not belong to the record being deleted: it is compared again after
  // that record is gone. The same holds for kisiSil and vardiyaSil.
  std::erase_if(noktalar, [&](const Nokta& n) { return n.id == id; });
  for (auto& p : personel) std::erase(p.noktalar, id);
  // A request for a shift at a deleted post still asks for the shift.
  for (auto& i : istekler)
    if (i.nokta == id) i.nokta.clear();
  for (auto& [ay, c] : cizelgeler)
    std::erase_if(c.atamalar, [&](const Atama& a) { return a.n == id; });
}

// Everything that refers to the person goes as well, including assignments in all months, so no
// table is left pointing at somebody kisi() can no longer find.
void Isletme::kisiSil(std::string_view id) {
  std::erase_if(personel, [&](const Personel& p) { return p.id == id; });
  std::erase_if(izinler, [&](const Izin& i) { return i.personel == id; });
  std::erase_if(istekler, [&](const Istek& i) { return i.personel == id; });
  desenSirasi.erase(std::string(id));
  for (auto& [ay, c] : cizelgeler)
    std::erase_if(c.atamalar, [&](const Atama& a) { return a.p == id; });
}

void Isletme::vardiyaSil(std::string_view id) {
  std::erase_if(vardiyalar, [&](const Vardiya& v) { return v.id == id; });
  // Only requests that ask for this shift are removed; requests of other kinds stay, whatever
  // their vardiya field holds.
  std::erase_if(istekler,
                [&](const Istek& i) { return i.tur == IstekTuru::vardiya && i.vardiya == id; });
  std::string anahtar(id);
  // The need is removed from both maps of every post, otherwise it would stay stored under an id
  // no shift carries.
  for (auto& n : noktalar) {
    n.ihtiyac.erase(anahtar);
    if (n.haftaSonu) n.haftaSonu->erase(anahtar);
  }
  for (auto& [ay, c] : cizelgeler)
    std::erase_if(c.atamalar, [&](const Atama& a) { return a.v == id; });
}

bool ayDagitildi(const Isletme& isletme, std::string_view ay) {
  auto c = isletme.cizelgeler.bul(std::string(ay));
  if (!c) return false;
  // One assignment with a shift is enough. Entries whose v is empty do not make a month count as
  // distributed.
  return std::any_of(c->atamalar.begin(), c->atamalar.end(),
                     [](const Atama& a) { return !a.v.empty(); });
}

// Checks the state that atamalariYerlestir establishes while reading: key and ay agree, and each
// day text lies in its month. Only the form is tested, not whether the day exists. The length test
// stands before g[7], so a shorter text is never indexed.
bool atamalarAylarinda(const Isletme& isletme) {
  for (const auto& [ay, c] : isletme.cizelgeler) {
    if (c.ay != ay) return false;
    for (const Atama& a : c.atamalar)
      if (!a.g.starts_with(ay) || a.g.size() != 10 || a.g[7] != '-') return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Short names

namespace {

std::vector<std::string> kelimeler(std::string_view ad) {
  std::vector<std::string> sonuc;
  for (auto& k : bol(boslukSadelestir(ad), " "))
    if (!k.empty()) sonuc.push_back(std::move(k));
  return sonuc;
}

std::string ilkBuyuk(const std::string& kelime) { return buyukHarf(harfler(kelime, 0, 1)); }

// Offers short names in order of preference, starting with the one from noktaKisaltmasi. "Depo"
// gives De, Dep; "Ana Kapı" gives AK, AnK, AKa. The list is never empty, which noktaKisalari needs
// when it falls back to the first entry. The length tests keep out candidates that would repeat a
// shorter one.
std::vector<std::string> kisaAdaylari(std::string_view ad) {
  auto k = kelimeler(ad);
  if (k.empty()) return {"?"};
  std::vector<std::string> adaylar{noktaKisaltmasi(ad)};
  if (k.size() == 1) {
    if (harfSayisi(k[0]) >= 3) adaylar.push_back(ilkBuyuk(k[0]) + harfler(k[0], 1, 2));
    return adaylar;
  }
  if (harfSayisi(k[0]) >= 2)
    adaylar.push_back(ilkBuyuk(k[0]) + harfler(k[0], 1, 1) + ilkBuyuk(k[1]));
  if (k.size() >= 3) adaylar.push_back(ilkBuyuk(k[0]) + ilkBuyuk(k[1]) + ilkBuyuk(k[2]));
  if (harfSayisi(k[1]) >= 2)
    adaylar.push_back(ilkBuyuk(k[0]) + ilkBuyuk(k[1]) + harfler(k[1], 1, 1));
  return adaylar;
}

}  // namespace

std::string noktaKisaltmasi(std::string_view ad) {
  auto k = kelimeler(ad);
  if (k.empty()) return "?";
  if (k.size() >= 2) return ilkBuyuk(k[0]) + ilkBuyuk(k[1]);
  // A single-letter word has no second letter to add, so it stands alone in upper case.
  if (harfSayisi(k[0]) == 1) return buyukHarf(k[0]);
  return ilkBuyuk(k[0]) + harfler(k[0], 1, 1);
}

SiraliHarita<std::string, std::string> Isletme::noktaKisalari() const {
  std::unordered_set<std::string> kullanilan;
  std::vector<std::optional<std::string>> adlar(noktalar.size());
  // Names are compared in upper case, so "De" and "DE" count as the same name even though the
  // original spelling is what gets shown.
  auto bos = [&](const std::string& s) { return !kullanilan.contains(buyukHarf(s)); };
  auto isaretle = [&](const std::string& s) { kullanilan.insert(buyukHarf(s)); };

  // Posts with a short name of their own go first, wherever they stand in the list, so a generated
  // name can never take one of these. If two posts both chose K, the first keeps it and the second
  // becomes K2.
  for (std::size_t i = 0; i < noktalar.size(); ++i) {
    std::string kisa = kirp(noktalar[i].kisa);
    if (kisa.empty()) continue;
    std::string aday = kisa;
    for (int n = 2; !bos(aday); ++n) aday = kisa + std::to_string(n);
    isaretle(aday);
    adlar[i] = aday;
  }
  // The remaining posts take their first free candidate. Three posts named "Depo" become De, Dep
  // and, with the candidates used up, De2.
  for (std::size_t i = 0; i < noktalar.size(); ++i) {
    if (adlar[i]) continue;
    auto adaylar = kisaAdaylari(noktalar[i].ad);
    std::optional<std::string> secilen;
    for (const auto& a : adaylar)
      if (bos(a)) {
        secilen = a;
        break;
      }
    if (!secilen) {
      std::string aday;
      for (int n = 2;; ++n) {
        aday = adaylar.front() + std::to_string(n);
        if (bos(aday)) break;
      }
      secilen = aday;
    }
    isaretle(*secilen);
    adlar[i] = secilen;
  }
  SiraliHarita<std::string, std::string> sonuc;
  // Every slot was filled by one of the two passes, so each optional can be read without a test.
  for (std::size_t i = 0; i < noktalar.size(); ++i) sonuc.ata(noktalar[i].id, *adlar[i]);
  return sonuc;
}

}  // namespace pilta
