/*
 * Turns stored or pasted staff requests into checked Istek records and explains how a month's
 * schedule answers them. istekleriOku takes the JSON list and istekListesiCoz the pasted text;
 * both look names or ids up in the business, leave out an entry they cannot use and go on with the
 * rest. istekDurumlari then walks the requests of one month, asks istekKarsilandi about each, and
 * only for an unmet one has neden pick a sentence. Business and schedule are read, not changed.
 */
#include "istekler.h"

#include <algorithm>
#include <unordered_map>

#include "cizelge.h"
#include "isletme.h"
#include "isletme_okuma.h"
#include "metin.h"

namespace pilta {

std::string_view ad(IstekTuru t) { return t == IstekTuru::vardiya ? "vardiya" : "izin"; }
std::string_view etiket(IstekTuru t) { return t == IstekTuru::vardiya ? "Vardiya" : "İzin"; }

Json Istek::toJson() const {
  Json j = Json::object();
  j["id"] = id;
  j["personel"] = personel;
  j["tarih"] = tarih;
  j["tur"] = std::string(ad(tur));
  // A day-off request writes no shift, and istekleriOku clears one it finds, so a stray shift id
  // does not survive a save and load.
  if (tur == IstekTuru::vardiya) j["vardiya"] = vardiya;
  if (!nokta.empty()) j["nokta"] = nokta;
  if (!not_.empty()) j["not"] = not_;
  return j;
}

namespace {

// A text value or empty; other types read as empty (the reader then drops what it needs).
std::string metinDegeri(const Json& j, std::string_view anahtar) {
  auto it = j.find(anahtar);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::vector<Istek> istekleriOku(const Json& j, const Isletme& is,
                                std::vector<std::string>* notlar) {
  std::vector<Istek> liste;
  const Json* d = okuma::dizi(j, "işletme", "istekler");
  if (!d) return liste;
  int atlanan = 0;
  // With a null `notlar` the entry is still dropped, just without a sentence.
  auto atla = [&](const std::string& neden) {
    ++atlanan;
    if (notlar) notlar->push_back(neden);
  };
  for (const Json& o : *d) {
    // A missing, non-text and empty id all come back empty from metinDegeri, so one test covers
    // them.
    if (!o.is_object() || metinDegeri(o, "id").empty()) {
      atla("Kimliği olmayan bir istek okunmadı.");
      continue;
    }
    Istek i;
    i.id = metinDegeri(o, "id");
    i.personel = metinDegeri(o, "personel");
    i.tarih = metinDegeri(o, "tarih");
    i.vardiya = metinDegeri(o, "vardiya");
    i.nokta = metinDegeri(o, "nokta");
    i.not_ = metinDegeri(o, "not");
    const std::string tur = metinDegeri(o, "tur");
    const Personel* p = is.kisi(i.personel);
    const std::string kimin = p ? " (" + p->ad + ")" : std::string();
    if (!p) {
      atla("Bilinmeyen bir kişiye ait istek okunmadı.");
      continue;
    }
    if (!tarihCoz(i.tarih)) {
      atla("Tarihi okunamayan bir istek" + kimin + " okunmadı.");
      continue;
    }
    if (tur == "izin") {
      i.tur = IstekTuru::izin;
      i.vardiya.clear();
    } else if (tur == "vardiya") {
      i.tur = IstekTuru::vardiya;
      if (!is.vardiya(i.vardiya)) {
        atla("Bilinmeyen bir vardiyayı isteyen bir istek" + kimin + " okunmadı.");
        continue;
      }
    } else {
      atla("Türü bilinmeyen bir istek" + kimin + " okunmadı.");
      continue;
    }
    // Checked for both kinds: a day-off request naming an unknown post is dropped too.
    if (!i.nokta.empty() && !is.nokta(i.nokta)) {
      atla("Bilinmeyen bir noktayı isteyen bir istek" + kimin + " okunmadı.");
      continue;
    }
    liste.push_back(std::move(i));
  }
  return liste;
}

// Rows with an empty shift do not count as work, so a day holding only such rows honours a day-off
// request. A person may have several rows on a day: a shift request is met as soon as one fits,
// while a day off needs the whole schedule searched.
bool istekKarsilandi(const Istek& istek, const Cizelge& cizelge) {
  bool calisiyor = false;
  for (const Atama& a : cizelge.atamalar) {
    if (a.p != istek.personel || a.g != istek.tarih || a.v.empty()) continue;
    calisiyor = true;
    if (istek.tur == IstekTuru::vardiya && a.v == istek.vardiya &&
        (istek.nokta.empty() || a.n == istek.nokta))
      return true;
  }
  return istek.tur == IstekTuru::izin && !calisiyor;
}

namespace {

// The shift name is lowered because it follows the post name inside a sentence; an id that is no
// longer known falls back to "Nokta" or leaves the shift out.
std::string yerAdi(const Isletme& is, const std::string& noktaId, const std::string& vardiyaId) {
  const Nokta* n = is.nokta(noktaId);
  const Vardiya* v = is.vardiya(vardiyaId);
  std::string s = n ? n->ad : std::string("Nokta");
  if (v) s += " " + kucukHarf(v->ad);
  return s;
}

// Expects a request istekKarsilandi has refused. The tests run in order and the first that applies
// gives the sentence, so a person on leave who also cannot work nights is told about the leave.
// The last sentence is what remains when no test applies; its causes are not checked one by one.
std::string neden(const Isletme& is, const Cizelge& c, const Istek& istek) {
  std::vector<const Atama*> gun;
  for (const Atama& a : c.atamalar)
    if (a.p == istek.personel && a.g == istek.tarih) gun.push_back(&a);
  // Looked at before the kind, since a hand-written row explains an unmet day off and an unmet
  // shift alike, even when its shift is empty.
  for (const Atama* a : gun)
    if (a->e) return "Elle yazılan gün istekten önce gelir.";
  if (istek.tur == IstekTuru::izin) {
    for (const Atama* a : gun)
      if (!a->v.empty()) return yerAdi(is, a->n, a->v) + " bu gün başka kimseyle dolmuyor.";
    return {};
  }
  const Personel* p = is.kisi(istek.personel);
  const Vardiya* v = is.vardiya(istek.vardiya);
  if (!p || !v) return "İstek artık geçerli değil.";
  if (is.izinli(p->id, istek.tarih)) return "Bu gün izinli.";
  if (!p->calisir(istek.tarih)) return "Bu gün çalışanlar arasında değil.";
  if (v->geceVardiyasi() && p->geceCalisamaz) return "Gece çalışamıyor.";
  if (!istek.nokta.empty() && !p->noktadaCalisir(istek.nokta)) {
    const Nokta* n = is.nokta(istek.nokta);
    return (n ? n->ad : std::string("Bu nokta")) + " noktasında çalışamıyor.";
  }
  const auto t = tarihCoz(istek.tarih);
  bool yerVar = false;
  for (const Nokta& n : is.noktalar) {
    if (!istek.nokta.empty() && n.id != istek.nokta) continue;
    if (!p->noktadaCalisir(n.id)) continue;
    // Asks what the post needs that day, not whether the place is still open, so a need already
    // filled by others leads to the last sentence, not to "yer yok".
    if (t && n.gereken(v->id, *t) > 0) yerVar = true;
  }
  if (!yerVar) return "Bu gün " + kucukHarf(v->ad) + " vardiyasında yer yok.";
  return "Dinlenme, haftalık sınır ya da boş kalacak bir yer yüzünden bu vardiya verilemedi.";
}

}  // namespace

std::vector<IstekDurumu> istekDurumlari(const Isletme& is, const Cizelge& c) {
  std::vector<IstekDurumu> sonuc;
  // For month 2025-03 the prefix is "2025-03-", which 2025-03-14 starts with and 2025-04-01 does
  // not.
  const std::string bas = c.ay + "-";
  for (const Istek& i : is.istekler) {
    if (i.tarih.compare(0, bas.size(), bas) != 0) continue;
    // The same filter as in istekleriSay, so the list length agrees with istekSayisi.
    if (!is.kisi(i.personel)) continue;
    IstekDurumu d;
    // Points into is.istekler, so the result must not outlive that list or a change to it.
    d.istek = &i;
    d.karsilandi = istekKarsilandi(i, c);
    if (!d.karsilandi) d.neden = neden(is, c, i);
    sonuc.push_back(std::move(d));
  }
  return sonuc;
}

namespace {

// Day comes before month: "5.3.2025" is padded to "2025-03-05", while "5.3.25" fails on its
// two-digit year. Whether the pieces form a date is left to tarihCoz.
std::optional<std::string> listeTarihi(const std::string& hucre) {
  if (auto t = tarihCoz(hucre)) return tarihYaz(*t);
  for (const char* ayirac : {".", "/"}) {
    const auto p = bol(hucre, ayirac);
    if (p.size() != 3 || p[2].size() != 4 || p[0].empty() || p[1].empty() || p[0].size() > 2 ||
        p[1].size() > 2)
      continue;
    const std::string yazi = p[2] + "-" + (p[1].size() == 1 ? "0" : "") + p[1] + "-" +
                             (p[0].size() == 1 ? "0" : "") + p[0];
    if (auto t = tarihCoz(yazi)) return tarihYaz(*t);
  }
  return std::nullopt;
}

}  // namespace

IstekListesi istekListesiCoz(std::string_view metin, const Isletme& is) {
  IstekListesi sonuc;
  // Keeps everyone sharing a name key, so an ambiguous name is reported instead of going to the
  // first match.
  std::unordered_map<std::string, std::vector<const Personel*>> adlar;
  for (const Personel& p : is.personel) adlar[adAnahtari(p.ad)].push_back(&p);
  int satirNo = 0;
  for (std::string satir : bol(metin, "\n")) {
    // Counted before blank lines are skipped, so the numbers in the notes match the pasted text.
    ++satirNo;
    if (!satir.empty() && satir.back() == '\r') satir.pop_back();
    if (kirp(satir).empty()) continue;
    // One separator serves the whole line, tab before semicolon before comma:
    // "Ad;5.3.2025;izin;not, ek" gives four cells and the note keeps its comma.
    const char* ayirac = satir.find('\t') != std::string::npos  ? "\t"
                         : satir.find(';') != std::string::npos ? ";"
                                                                : ",";
    std::vector<std::string> h;
    for (const auto& x : bol(satir, ayirac)) h.push_back(boslukSadelestir(x));
    const std::string no = std::to_string(satirNo) + ". satır: ";
    if (h.size() < 3) {
      // A two-cell first line without a date is taken as a header and passes silently; with a date
      // it is reported as incomplete.
      if (satirNo == 1 && h.size() >= 2 && !listeTarihi(h[1])) continue;
      sonuc.notlar.push_back(no + "ad, tarih ve \"izin\" ya da vardiya adı bekleniyordu.");
      continue;
    }
    const auto tarih = listeTarihi(h[1]);
    if (!tarih) {
      // A header line ("Ad, Tarih, İstek") is not a request.
      if (satirNo == 1 && icerirMi(aramaAnahtari(h[1]), "tarih")) continue;
      sonuc.notlar.push_back(no + "\"" + h[1] + "\" tarih olarak okunamadı.");
      continue;
    }
    const auto kisiler = adlar.find(adAnahtari(h[0]));
    if (kisiler == adlar.end()) {
      sonuc.notlar.push_back(no + "\"" + h[0] + "\" adında kişi yok.");
      continue;
    }
    if (kisiler->second.size() > 1) {
      sonuc.notlar.push_back(no + "\"" + h[0] + "\" adında birden çok kişi var.");
      continue;
    }
    Istek i;
    i.id = kimlikUret();
    i.personel = kisiler->second.front()->id;
    i.tarih = *tarih;
    const std::string tur = aramaAnahtari(h[2]);
    // These words are tested before the shift names, so they win over a shift called the same.
    if (tur == "izin" || tur == "izinli" || tur == "tatil") {
      i.tur = IstekTuru::izin;
    } else {
      const Vardiya* bulunan = nullptr;
      for (const Vardiya& v : is.vardiyalar)
        if (aramaAnahtari(v.ad) == tur || aramaAnahtari(v.kisa) == tur) {
          bulunan = &v;
          break;
        }
      if (!bulunan) {
        sonuc.notlar.push_back(no + "\"" + h[2] + "\" adında vardiya yok.");
        continue;
      }
      i.tur = IstekTuru::vardiya;
      i.vardiya = bulunan->id;
    }
    // The fourth cell is the note; later cells are ignored, and no post is read from a list.
    if (h.size() >= 4) i.not_ = h[3];
    sonuc.istekler.push_back(std::move(i));
  }
  return sonuc;
}

std::string sayiIyelikEki(long long n) {
  if (n < 0) n = -n;
  if (n == 0) return "'ı";
  // The ending follows the last word read aloud: the last non-zero digit, or the tens, hundreds…
  static const char* const birler[] = {"", "'i", "'si", "'ü", "'ü", "'i", "'sı", "'si", "'i", "'u"};
  static const char* const onlar[] = {"", "'u", "'si", "'u", "'ı", "'si", "'ı", "'i", "'i", "'ı"};
  // Tested from the smallest unit up: 11 ends in 1 and gives "'i", 120 falls to its tens and gives
  // "'si", 300 gives "'ü" and 250000 gives "'i".
  if (n % 10 != 0) return birler[n % 10];
  if (n % 100 != 0) return onlar[(n / 10) % 10];
  if (n % 1000 != 0) return "'ü";     // yüz
  if (n % 1000000 != 0) return "'i";  // bin
  return "'u";                        // milyon, milyar
}

std::string istekYazisi(const Isletme& is, const Istek& istek) {
  if (istek.tur == IstekTuru::izin) return "İzin istiyor";
  const Vardiya* v = is.vardiya(istek.vardiya);
  std::string s = (v ? v->ad : std::string("Bir")) + " vardiyası istiyor";
  if (const Nokta* n = is.nokta(istek.nokta)) s += " (" + n->ad + ")";
  return s;
}

}  // namespace pilta
