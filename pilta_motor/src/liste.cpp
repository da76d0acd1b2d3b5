// Reader of staff lists pasted from spreadsheets, word-processor tables or plain text.
// It guesses the meaning of each column (with or without a header row) and explains its guesses.
#include "liste.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "metin.h"
#include "zaman.h"

namespace pilta {

namespace {

// Marks a column that was not found. hucre() answers it with an empty cell, so a column number can
// be used without testing it first.
constexpr int yok = -1;

// Plain ASCII tests without a locale: the bytes of a UTF-8 letter such as "ş" match neither.
bool rakamMi(char c) { return c >= '0' && c <= '9'; }
bool harfMi(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Compares byte for byte, so a text must already be in the lower-case form of the list it is held
// against.
bool birindenMi(std::string_view s, std::initializer_list<std::string_view> liste) {
  return std::find(liste.begin(), liste.end(), s) != liste.end();
}

// Splits at the blank character only and gives no empty words; other white space must have been
// turned into single blanks by boslukSadelestir beforehand.
std::vector<std::string> kelimeler(std::string_view s) {
  std::vector<std::string> sonuc;
  std::string kelime;
  for (char c : s) {
    if (c == ' ') {
      if (!kelime.empty()) sonuc.push_back(std::move(kelime));
      // A moved-from string has no specified content, so it is emptied before the next word is
      // gathered.
      kelime.clear();
    } else {
      kelime += c;
    }
  }
  if (!kelime.empty()) sonuc.push_back(std::move(kelime));
  return sonuc;
}

std::size_t kelimeSayisi(std::string_view s) { return kelimeler(s).size(); }

// A Turkish mobile number, with optional country code and leading 0: ^(\+?90)?0?5\d{9}$
bool telefonMu(std::string_view hucre) {
  // Blanks, brackets and dashes go first, so the many ways of grouping the digits all come down to
  // one run of digits with perhaps a "+" in front.
  std::string s;
  for (char c : hucre)
    if (c != ' ' && c != '(' && c != ')' && c != '-') s += c;
  std::string_view v = s;
  // Every pair of prefixes is tried, the empty ones included, and a pair counts only when exactly
  // ten digits starting with 5 remain. A number written with "90" but no following 0 passes
  // through "90" and ""; one that starts with "0090" fails, as no pair takes off both zeros.
  for (std::string_view ulke : {"+90", "90", ""}) {
    if (!v.starts_with(ulke)) continue;
    std::string_view a = v.substr(ulke.size());
    for (std::string_view sifir : {"0", ""}) {
      if (!a.starts_with(sifir)) continue;
      std::string_view b = a.substr(sifir.size());
      if (b.size() == 10 && b[0] == '5' && std::all_of(b.begin() + 1, b.end(), rakamMi))
        return true;
    }
  }
  return false;
}

// ^\d{11}$
bool kimlikNoMu(std::string_view s) {
  // Length and digits are all that is tested. A phone number written as 0 and ten digits fits as
  // well, so telefonMu has to be asked first.
  return s.size() == 11 && std::all_of(s.begin(), s.end(), rakamMi);
}

// ^\d+[.)]?$
bool duzSayiMi(std::string_view s) {
  // One closing mark is dropped: "12." and "12)" are numbers, "12.)" is not, and "." alone becomes
  // empty and fails.
  if (!s.empty() && (s.back() == '.' || s.back() == ')')) s.remove_suffix(1);
  return !s.empty() && std::all_of(s.begin(), s.end(), rakamMi);
}

// The value of a plain number; -1 when it is too long to be a sequence number anyway.
std::int64_t sayiDegeri(std::string_view s) {
  // Characters other than digits are skipped, so "7." and "7)" both give 7.
  std::int64_t deger = 0;
  for (char c : s) {
    if (!rakamMi(c)) continue;
    // Tested before multiplying: deger is at most 10^14 when it grows, so the result stays near
    // 10^15 and cannot overflow. Digits alone never give −1, which leaves it free as a mark.
    if (deger > 100'000'000'000'000LL) return -1;
    deger = deger * 10 + (c - '0');
  }
  return deger;
}

// Up to three letters, an optional "-" or "/", and up to ten digits: ^[A-Za-z]{0,3}[-/]?\d{1,10}$
bool kodMu(std::string_view s) {
  // Letters may be absent but digits may not: "A-12", "PER/7" and "145" match, "ABCD1" has a
  // letter too many and "Ali" has no digit.
  std::size_t i = 0;
  while (i < s.size() && harfMi(s[i])) ++i;
  if (i > 3) return false;
  if (i < s.size() && (s[i] == '-' || s[i] == '/')) ++i;
  const std::size_t rakamlar = s.size() - i;
  return rakamlar >= 1 && rakamlar <= 10 && std::all_of(s.begin() + i, s.end(), rakamMi);
}

// Removes a leading numbering such as "1. ", "2) " or "3 - ": ^\d+\s*[.)\-]\s*
std::string numaraAyikla(const std::string& s) {
  // Without both the digits and one of the marks the text comes back whole: "12. Ali" becomes
  // "Ali", "12 Ali" stays as it is, and "3 -" becomes empty.
  std::size_t i = 0;
  while (i < s.size() && rakamMi(s[i])) ++i;
  if (i == 0) return s;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  if (i >= s.size() || (s[i] != '.' && s[i] != ')' && s[i] != '-')) return s;
  ++i;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return s.substr(i);
}

// True for an empty text too, as all_of holds on nothing. One character outside the set, such as a
// letter, is enough to make the text a possible name.
bool adOlamazMi(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return rakamMi(c) || c == ' ' || c == '.' || c == ',' || c == '-' || c == '/';
  });
}

// Each row returned has at least one cell and its last cell is not empty, so rows of one table may
// differ in length; empty cells inside a row stay and keep the columns aligned.
std::vector<std::vector<std::string>> satirlaraBol(std::string_view metin) {
  std::vector<std::vector<std::string>> satirlar;
  for (std::string satir : bol(metin, "\n")) {
    // Lines ending in "\r\n" leave the "\r" behind after the split at "\n".
    if (!satir.empty() && satir.back() == '\r') satir.pop_back();
    if (kirp(satir).empty()) continue;
    // The separator is chosen for each row by itself, tab before semicolon before comma. A row "A,
    // B;12" is therefore split at the semicolon and the comma stays in the name.
    const std::string_view ayirici = satir.find('\t') != std::string::npos  ? "\t"
                                     : satir.find(';') != std::string::npos ? ";"
                                                                            : ",";
    std::vector<std::string> hucreler;
    // Cells are trimmed and their inner white space reduced to single blanks; kelimeler and the
    // search for ' ' in a name rely on it.
    for (const auto& h : bol(satir, ayirici)) hucreler.push_back(boslukSadelestir(h));
    while (!hucreler.empty() && hucreler.back().empty()) hucreler.pop_back();
    if (!hucreler.empty()) satirlar.push_back(std::move(hucreler));
  }
  return satirlar;
}

// Any column outside the row gives the shared empty string. Short rows are normal because trailing
// empty cells are cut. The reference to a cell lives only as long as the row.
const std::string& hucre(const std::vector<std::string>& satir, int sutun) {
  static const std::string bos;
  if (sutun < 0 || sutun >= static_cast<int>(satir.size())) return bos;
  return satir[static_cast<std::size_t>(sutun)];
}

// What both ways of finding columns return: column indexes from 0, or yok. The two flags choose no
// column; they only let personelListesiCoz tell the user what was left out.
struct Sutunlar {
  int ad = yok;
  int soyad = yok;
  int sicil = yok;
  int telefon = yok;
  int nokta = yok;
  bool siraAtildi = false;
  bool kimlikAtildi = false;
};

// A row can begin with empty cells, so its size does not tell how many cells hold text.
std::size_t doluHucre(const std::vector<std::string>& satir) {
  return static_cast<std::size_t>(
      std::count_if(satir.begin(), satir.end(), [](const std::string& h) { return !h.empty(); }));
}

// A repeated header row: every non-empty cell is a header word, and either there are several
// of them or the one there names a name column. "Emre Kan", "Ayşe Tel" or "Sıla Not" alone in a
// row hold a header word but are people.
bool tekrarBaslikMi(const std::vector<std::string>& satir) {
  int dolu = 0;
  bool adBasligi = false;
  for (const auto& h : satir) {
    if (h.empty()) continue;
    // No header word holds a digit, and nearly every data row has one: the cheap test first.
    if (std::any_of(h.begin(), h.end(), rakamMi)) return false;
    const auto tur = baslikTuru(h);
    // A single cell that is no header word settles it, so a person whose post is called "Birim" is
    // kept as long as the name is no header word.
    if (!tur) return false;
    ++dolu;
    if (*tur == "ad" || *tur == "soyad") adBasligi = true;
  }
  return dolu >= 2 || adBasligi;
}

// baslikTuru answers "atla" for identity numbers and for columns such as address or salary alike;
// the note on identity numbers needs this separate test.
bool kimlikBasligiMi(std::string_view hucreMetni) {
  const std::string a = adAnahtari(hucreMetni);
  return icerirMi(a, "kimlik") || baslarMi(a, "tc") || baslarMi(a, "t.c");
}

bool baslikSatiriMi(const std::vector<std::string>& satir) {
  int dolu = 0, baslik = 0;
  bool adVar = false;
  for (const auto& h : satir) {
    if (h.empty()) continue;
    ++dolu;
    const auto tur = baslikTuru(h);
    if (!tur) continue;
    ++baslik;
    if (*tur == "ad" || *tur == "soyad") adVar = true;
  }
  // More than half of the filled cells must be header words, and one must name a name column. Two
  // known words out of three cells are enough (4 > 3), two out of four are not (4 > 4 fails).
  // Unlike tekrarBaslikMi this tolerates headings it does not know.
  return 2 * baslik > dolu && adVar;
}

Sutunlar basliktanSutunlar(const std::vector<std::string>& baslik) {
  Sutunlar s;
  for (int i = 0; i < static_cast<int>(baslik.size()); ++i) {
    const auto& h = baslik[static_cast<std::size_t>(i)];
    const auto tur = baslikTuru(h);
    if (tur) {
      // The leftmost column of a kind wins: with "Telefon" and "Cep" side by side the second is
      // ignored.
      auto ilk = [i](int& sutun) {
        if (sutun == yok) sutun = i;
      };
      if (*tur == "ad")
        ilk(s.ad);
      else if (*tur == "soyad")
        ilk(s.soyad);
      else if (*tur == "sicil")
        ilk(s.sicil);
      else if (*tur == "telefon")
        ilk(s.telefon);
      else if (*tur == "nokta")
        ilk(s.nokta);
      else if (*tur == "sira")
        s.siraAtildi = true;
    }
    if (kimlikBasligiMi(h)) s.kimlikAtildi = true;
  }
  // Every entry needs a name, so a lone surname column takes that role. Clearing soyad keeps the
  // same cell from being appended to itself and the note on joined columns from appearing.
  if (s.soyad != yok && s.ad == yok) {
    s.ad = s.soyad;
    s.soyad = yok;
  }
  return s;
}

// Columns are judged from left to right and the first test that fits decides. The order counts:
// phone numbers can look like identity numbers, and plain numbers like codes. A kind is accepted
// only if all filled cells of the column fit it.
Sutunlar degerlerdenSutunlar(const std::vector<std::vector<std::string>>& tumSatirlar,
                             std::size_t ilk, const std::vector<std::string>& noktaAdlari) {
  Sutunlar s;
  // ilk may equal the number of rows when all were header rows; the span is then empty, no column
  // is looked at and the result keeps its defaults.
  const auto satirlar = std::span(tumSatirlar).subspan(ilk);
  std::size_t sutunSayisi = 0;
  for (const auto& satir : satirlar) sutunSayisi = std::max(sutunSayisi, satir.size());
  std::set<std::string> noktaAnahtarlari;
  for (const auto& n : noktaAdlari) noktaAnahtarlari.insert(aramaAnahtari(n));

  // Gives the filled cells of a column in row order. Empty ones are left out, so an index into the
  // result is not a row number.
  auto degerler = [&](int sutun) {
    std::vector<std::string> d;
    for (const auto& satir : satirlar)
      if (const auto& h = hucre(satir, sutun); !h.empty()) d.push_back(h);
    return d;
  };
  auto hepsi = [](const std::vector<std::string>& d, auto kosul) {
    return std::all_of(d.begin(), d.end(), kosul);
  };

  for (int c = 0; c < static_cast<int>(sutunSayisi); ++c) {
    const auto d = degerler(c);
    // hepsi holds on an empty list, so without this line an empty column would pass as the phone
    // column.
    if (d.empty()) continue;
    if (hepsi(d, [](const std::string& v) { return telefonMu(v); })) {
      // A second phone column is used up here as well, and so cannot be taken for a registry
      // number or a name.
      if (s.telefon == yok) s.telefon = c;
      continue;
    }
    if (hepsi(d, [](const std::string& v) { return kimlikNoMu(v); })) {
      s.kimlikAtildi = true;
      continue;
    }
    // Posts are looked for only once the name column is known: names that happen to equal post
    // names still become the names when they come first.
    if (!noktaAnahtarlari.empty() && s.nokta == yok && s.ad != yok &&
        hepsi(d, [&](const std::string& v) { return noktaAnahtarlari.count(aramaAnahtari(v)); })) {
      s.nokta = c;
      continue;
    }
    if (hepsi(d, [](const std::string& v) { return duzSayiMi(v); })) {
      // A sequence starts at 0 or 1 and rises by exactly one from filled cell to filled cell. 1,
      // 2, 3 is dropped as row numbers, while 1, 2, 4 or 101, 102 can be registry numbers. A
      // single row holding "1" counts as a sequence.
      bool sira = false;
      const std::int64_t ilk = sayiDegeri(d[0]);
      if (ilk == 0 || ilk == 1) {
        sira = true;
        for (std::size_t i = 1; i < d.size() && sira; ++i) {
          // −1 stands for a number that was too long; without the test for it, −1 followed by 0
          // would look like a step of one.
          const std::int64_t onceki = sayiDegeri(d[i - 1]);
          sira = onceki >= 0 && sayiDegeri(d[i]) == onceki + 1;
        }
      }
      if (sira)
        s.siraAtildi = true;
      else if (s.sicil == yok && s.ad == yok)
        s.sicil = c;
      // A number column ends here even if it was given no role, for instance to the right of the
      // names, so it never becomes a name column.
      continue;
    }
    // Codes count as registry numbers only to the left of the names; a code column further right
    // is not taken for one.
    if (hepsi(d, [](const std::string& v) { return kodMu(v); }) && s.sicil == yok && s.ad == yok) {
      s.sicil = c;
      continue;
    }
    // The first column that fitted none of the tests above holds the names, whatever its content.
    if (s.ad == yok) {
      s.ad = c;
      continue;
    }
    // Only the column directly after the names can hold surnames.
    if (s.soyad == yok && c == s.ad + 1) {
      const auto adlar = degerler(s.ad);
      const bool uzunAdYok = hepsi(adlar, [](const std::string& v) { return kelimeSayisi(v) < 3; });
      const bool soyadUygun =
          hepsi(d, [](const std::string& v) { return kelimeSayisi(v) < 3 && !kodMu(v); });
      const auto tekKelime = std::count_if(adlar.begin(), adlar.end(), [](const std::string& v) {
        return v.find(' ') == std::string::npos;
      });
      // Full names in the first column speak against a surname column: no name may have three
      // words, and at least half must have just one. With "Ali", "Ayşe Nur" and "Can" two of three
      // are single words (4 ≥ 3) and the column is accepted; with one of three (2 ≥ 3 fails) it is
      // left out.
      if (uzunAdYok && soyadUygun && 2 * static_cast<std::size_t>(tekKelime) >= adlar.size())
        s.soyad = c;
    }
  }
  return s;
}

}  // namespace

// The order of the tests decides for headings that fit several kinds: "Personel No" is a registry
// number before "personel" can make it a name.
std::optional<std::string> baslikTuru(std::string_view hucreMetni) {
  std::string ara = adAnahtari(hucreMetni);
  // Working on bytes is fine here: the marks are ASCII and never occur inside a multi-byte UTF-8
  // letter. "Adı/Soyadı" becomes two words.
  for (char& c : ara)
    if (std::string_view(".,:;_/\\()-").find(c) != std::string_view::npos) c = ' ';
  const std::string metin = boslukSadelestir(ara);
  // A cell of nothing but marks ends here; afterwards k has at least one word, which the uses of
  // k[0] need.
  if (metin.empty()) return std::nullopt;
  const auto k = kelimeler(metin);
  auto herhangi = [&](std::initializer_list<std::string_view> liste) {
    return std::any_of(k.begin(), k.end(),
                       [&](const std::string& w) { return birindenMi(w, liste); });
  };

  // Turkish lower-casing turns "SIRA" into "sıra" and "SİRA" into "sira", so both spellings are
  // listed.
  const auto siraKelimesi = {std::string_view("sıra"),  std::string_view("sira"),
                             std::string_view("sn"),    std::string_view("s"),
                             std::string_view("#"),     std::string_view("no"),
                             std::string_view("numara")};
  std::string bitisik;
  for (const auto& w : k) bitisik += w;
  // "S.N." splits into single letters; read joined they are the usual "sn".
  if (std::all_of(k.begin(), k.end(),
                  [&](const std::string& w) { return birindenMi(w, siraKelimesi); }) ||
      birindenMi(bitisik, siraKelimesi) || k[0] == "sıra" || k[0] == "sira")
    return "sira";
  if (herhangi({"sicil"}) || (herhangi({"personel", "çalışan", "kayıt", "işçi"}) &&
                              herhangi({"no", "numarası", "numara", "kodu"})))
    return "sicil";
  if (herhangi({"telefon", "telefonu", "tel", "cep", "gsm"})) return "telefon";
  if (herhangi({"nokta", "noktası", "bölüm", "bölümü", "birim", "birimi", "şube", "şubesi",
                "departman", "departmanı"}) ||
      icerirMi(metin, "görev yeri") || icerirMi(metin, "çalıştığı yer"))
    return "nokta";
  // The marks have become blanks by now, so "T.C." arrives as "t c" and needs a test of its own
  // beside "tc".
  if (icerirMi(metin, "kimlik") || k[0] == "tc" || baslarMi(metin, "t c")) return "atla";
  // Comes before the name words, as "Personel Görevi" holds one of them but names no name column.
  // Words that are also in the post list above never get this far.
  if (herhangi({"görev",     "görevi",  "unvan",    "unvanı",   "ünvan", "ünvanı", "bölüm",
                "bölümü",    "birim",   "birimi",   "telefon",  "tel",   "cep",    "gsm",
                "adres",     "adresi",  "posta",    "eposta",   "mail",  "doğum",  "giriş",
                "departman", "vardiya", "açıklama", "not",      "maaş",  "ücret",  "iban",
                "tarih",     "tarihi",  "yaş",      "cinsiyet", "kan",   "şube",   "pozisyon",
                "meslek",    "nokta"}))
    return "atla";
  // Comes before the surname test, so "Ad Soyad" is one name column with nothing to join.
  if (herhangi({"ad", "adı", "adi", "isim", "ismi", "adsoyad", "adısoyadı", "personel", "çalışan",
                "çalışanın", "personelin", "işçi"}))
    return "ad";
  if (std::any_of(k.begin(), k.end(), [](const std::string& w) {
        return baslarMi(w, "soyad") || baslarMi(w, "soyisim");
      }))
    return "soyad";
  return std::nullopt;
}

bool baslikMi(std::string_view hucreMetni) { return baslikTuru(hucreMetni).has_value(); }

namespace {

// Title lines above the table ("PERSONEL LİSTESİ", the company's name) are single cells
// standing before the first row of the table's width, the width most rows have. Removes them and
// returns how many there were.
int baslikSatirlariniAt(std::vector<std::vector<std::string>>& satirlar) {
  std::map<std::size_t, std::size_t> genislikler;
  for (const auto& satir : satirlar) ++genislikler[satir.size()];
  std::size_t tablo = 0, enCok = 0;
  // The map runs from narrow to wide and >= lets the later width win a tie: three rows of one cell
  // and three of four give a table width of 4.
  for (const auto& [genislik, adet] : genislikler)
    if (adet >= enCok) {
      tablo = genislik;
      enCok = adet;
    }
  std::size_t ilk = 0;
  // A list of one column has no narrower rows that could be titles, so nothing is removed from it.
  // In wider tables the search also stops at a short row with two filled cells, which may be a
  // person with cells missing at the end.
  if (tablo >= 2)
    while (ilk < satirlar.size() && satirlar[ilk].size() < tablo && doluHucre(satirlar[ilk]) <= 1)
      ++ilk;
  if (ilk == satirlar.size()) ilk = 0;
  // Removing the titles makes the column header, if there is one, the front row, where the caller
  // looks for it.
  satirlar.erase(satirlar.begin(), satirlar.begin() + static_cast<std::ptrdiff_t>(ilk));
  return static_cast<int>(ilk);
}

// Same names without registry numbers may be one person pasted twice: the user decides.
void tekrarAdlarNotu(ListeCozumu& sonuc, const std::vector<std::string>& anahtarlar) {
  std::unordered_map<std::string, int> anahtarSayisi;
  // Entries with a registry number are counted too: a name that appears once with a number and
  // once without is reported, through the entry that has none.
  for (const auto& a : anahtarlar) ++anahtarSayisi[a];
  std::vector<std::string> tekrarlar;  // first spelling of each repeated key, in list order
  std::unordered_set<std::string> tekrarAnahtarlari;
  for (std::size_t i = 0; i < sonuc.kisiler.size(); ++i) {
    if (!sonuc.kisiler[i].sicil.empty() || tekrarAnahtarlari.count(anahtarlar[i])) continue;
    const auto esler = anahtarSayisi[anahtarlar[i]];
    if (esler > 1) {
      tekrarAnahtarlari.insert(anahtarlar[i]);
      tekrarlar.push_back(sonuc.kisiler[i].ad);
    }
  }
  if (!tekrarlar.empty()) {
    std::string not_ = tekrarlar.front();
    // Only the first name is written out: three repeated names give that name and "2 ad daha".
    if (tekrarlar.size() > 1) not_ += " ve " + std::to_string(tekrarlar.size() - 1) + " ad daha";
    not_ +=
        " listede birden çok kez geçiyor; ayrı kişiler sayıldı. Aynı kişiyse fazlasını listeden silin ya da sicil numaralarını ekleyin.";
    sonuc.notlar.push_back(std::move(not_));
  }
}

// The note on the post column: which post cells name no post of the business.
void noktaNotu(ListeCozumu& sonuc, const std::vector<std::string>& noktaAdlari) {
  std::set<std::string> noktaAnahtarlari;
  for (const auto& n : noktaAdlari) noktaAnahtarlari.insert(aramaAnahtari(n));
  std::vector<std::string> bilinmeyen;
  std::unordered_set<std::string> bilinmeyenler;
  std::unordered_set<std::string> bakilan;  // each distinct cell is keyed once
  for (const auto& k : sonuc.kisiler) {
    const std::string& n = k.nokta;
    if (n.empty() || !bakilan.insert(n).second) continue;
    if (noktaAnahtarlari.count(aramaAnahtari(n))) continue;
    if (bilinmeyenler.insert(n).second) bilinmeyen.push_back(n);
  }
  if (bilinmeyen.empty()) {
    sonuc.notlar.push_back(
        "Nokta sütunu alındı: her kişi yalnızca kendi noktasında çalışabilir olarak eklenir.");
  } else {
    std::string not_ = "Nokta sütunu alındı. ";
    // At most three names are written out; five unknown ones give three and "2 ad daha".
    for (std::size_t i = 0; i < bilinmeyen.size() && i < 3; ++i) {
      if (i > 0) not_ += ", ";
      not_ += bilinmeyen[i];
    }
    if (bilinmeyen.size() > 3) not_ += " ve " + std::to_string(bilinmeyen.size() - 3) + " ad daha";
    // The promise made here is kept by listeyiEkle, which sets no post for a person whose cell
    // matches none.
    not_ +=
        " işletmede nokta olarak yok; o kişiler her noktada çalışabilir olarak eklenir (Noktalar bölümünde ekleyebilirsiniz).";
    sonuc.notlar.push_back(std::move(not_));
  }
}

}  // namespace

// Each data row ends in one place: in kisiler, in zatenKayitli, or in one of the counters that
// become notes at the end.
ListeCozumu personelListesiCoz(std::string_view metin, const std::vector<ListeKisisi>& mevcut,
                               const std::vector<std::string>& noktaAdlari) {
  ListeCozumu sonuc;
  auto satirlar = satirlaraBol(metin);
  // The calls to front() below need a row; baslikSatirlariniAt keeps at least one, as some row has
  // the table's width.
  if (satirlar.empty()) return sonuc;

  // Rows left out, by reason: each count becomes a note, so nobody disappears unexplained.
  int baslikAtlanan = 0, tekrarBaslik = 0, adsiz = 0, tekrarSicil = 0;

  baslikAtlanan = baslikSatirlariniAt(satirlar);

  Sutunlar s;
  std::size_t veriBasi = 0;
  // With a header row the columns come from the headings alone, and the values are not used to
  // guess the rest.
  if (baslikSatiriMi(satirlar.front())) {
    s = basliktanSutunlar(satirlar.front());
    veriBasi = 1;
  } else {
    while (veriBasi < satirlar.size() && tekrarBaslikMi(satirlar[veriBasi])) ++veriBasi;
    // These are header rows without a name heading, such as "Sicil; Telefon". They must stay out
    // of the guess, where one such cell would keep a number column from being recognised. The loop
    // below starts after them, so they are counted once.
    tekrarBaslik += static_cast<int>(veriBasi);
    s = degerlerdenSutunlar(satirlar, veriBasi, noktaAdlari);
  }
  // As a last resort the first column is read as names; rows whose cell there cannot be a name are
  // then counted in adsiz.
  if (s.ad == yok) s.ad = 0;

  if (s.siraAtildi) sonuc.notlar.push_back("Sıra numarası sütunu alınmadı.");
  if (s.kimlikAtildi) sonuc.notlar.push_back("Kimlik numaraları alınmadı (programa gerekmez).");
  if (s.sicil != yok) sonuc.notlar.push_back("Numara sütunu sicil numarası olarak alındı.");
  if (s.soyad != yok) sonuc.notlar.push_back("Ad ve soyad sütunları birleştirildi.");
  if (s.telefon != yok) sonuc.notlar.push_back("Telefon numaraları alındı.");

  // A row with a registry number is matched by number and then only against the names of staff
  // without one; a row without a number is matched against all names.
  std::set<std::string> mevcutSiciller, sicilsizAdlar, tumAdlar;
  for (const auto& k : mevcut) {
    const std::string anahtar = adAnahtari(k.ad);
    const std::string sicil = kirp(k.sicil);
    if (sicil.empty())
      sicilsizAdlar.insert(anahtar);
    else
      mevcutSiciller.insert(sicil);
    tumAdlar.insert(anahtar);
  }

  std::unordered_set<std::string> gorulenSiciller;
  std::vector<std::string> anahtarlar;  // name key of each entry, parallel to sonuc.kisiler
  for (std::size_t i = veriBasi; i < satirlar.size(); ++i) {
    const auto& satir = satirlar[i];
    if (tekrarBaslikMi(satir)) {
      ++tekrarBaslik;
      continue;
    }
    // Only the name cell loses its numbering, and before the surname is added. If nothing but "3."
    // stood there, the surname alone becomes the name.
    std::string ad = numaraAyikla(hucre(satir, s.ad));
    if (const auto& soyad = hucre(satir, s.soyad); !soyad.empty())
      ad = ad.empty() ? soyad : ad + " " + soyad;
    ad = kirp(ad);
    if (ad.empty() || adOlamazMi(ad)) {
      ++adsiz;
      continue;
    }

    // The number stays text, so leading zeros count: "007" and "7" are different.
    std::string sicil = hucre(satir, s.sicil);
    if (!sicil.empty() && (sicil.back() == '.' || sicil.back() == ')')) sicil.pop_back();

    const std::set<std::string>* karsilastir = &tumAdlar;
    if (!sicil.empty()) {
      // An equal number settles it without a look at the name, so a person written differently in
      // the list is still recognised.
      if (mevcutSiciller.count(sicil)) {
        ++sonuc.zatenKayitli;
        continue;
      }
      // The number is noted before the names are compared, so a second row with it counts as a
      // repeat even if the first was set aside by name.
      if (!gorulenSiciller.insert(sicil).second) {
        ++tekrarSicil;
        continue;
      }
      // Staff who have another number are other people even if the name is the same, so only those
      // without a number can match by name.
      karsilastir = &sicilsizAdlar;
    }
    std::string anahtar = adAnahtari(ad);
    if (karsilastir->count(anahtar)) {
      ++sonuc.zatenKayitli;
      continue;
    }
    // Must be pushed together with the entry below, as tekrarAdlarNotu uses one index for both
    // lists. Equal names within the paste are kept and only reported.
    anahtarlar.push_back(std::move(anahtar));
    sonuc.kisiler.push_back({ad, sicil, hucre(satir, s.telefon), hucre(satir, s.nokta)});
  }

  if (baslikAtlanan > 0)
    sonuc.notlar.push_back("Tablonun üstündeki " + std::to_string(baslikAtlanan) +
                           " başlık satırı alınmadı.");
  if (tekrarBaslik > 0)
    sonuc.notlar.push_back(std::to_string(tekrarBaslik) +
                           " satır sütun başlığı olduğu için alınmadı.");
  if (adsiz > 0)
    sonuc.notlar.push_back(std::to_string(adsiz) + " satırda ad olmadığı için alınmadı.");
  if (tekrarSicil > 0)
    sonuc.notlar.push_back(std::to_string(tekrarSicil) +
                           " satır, sicil numarası listede daha önce geçtiği için alınmadı.");

  tekrarAdlarNotu(sonuc, anahtarlar);
  if (s.nokta != yok) noktaNotu(sonuc, noktaAdlari);
  return sonuc;
}

ListeCozumu isletmeyeGoreCoz(std::string_view metin, const Isletme& isletme) {
  std::vector<ListeKisisi> mevcut;
  mevcut.reserve(isletme.personel.size());
  for (const Personel& k : isletme.personel) mevcut.push_back({k.ad, k.sicil});
  std::vector<std::string> noktaAdlari;
  for (const Nokta& n : isletme.noktalar) noktaAdlari.push_back(n.ad);
  return personelListesiCoz(metin, mevcut, noktaAdlari);
}

std::vector<std::string> noktaSeciminiSadelestir(const Isletme& isletme,
                                                 std::vector<std::string> secim) {
  // On a business without posts all_of holds, so any selection is emptied. Otherwise order does
  // not matter: with posts 1 and 2, {2, 1} becomes empty and {1} stays.
  const bool hepsi = std::all_of(
      isletme.noktalar.begin(), isletme.noktalar.end(),
      [&](const Nokta& n) { return std::find(secim.begin(), secim.end(), n.id) != secim.end(); });
  if (hepsi) secim.clear();
  return secim;
}

// Does not look for people already present; that was done when the list was read, so adding the
// same result twice adds everyone twice.
int listeyiEkle(Isletme& isletme, const ListeCozumu& cozum) {
  std::unordered_map<std::string, std::string> noktalar;  // search key → post id, first wins
  for (const Nokta& n : isletme.noktalar) noktalar.try_emplace(aramaAnahtari(n.ad), n.id);
  std::unordered_set<std::string> kullanilan;
  for (const Personel& k : isletme.personel) kullanilan.insert(k.id);
  isletme.personel.reserve(isletme.personel.size() + cozum.kisiler.size());
  for (std::size_t i = 0; i < cozum.kisiler.size(); ++i) {
    Personel p;
    // Draws ids until one is new. Inserting it into the set also keeps the people added in this
    // call apart from each other.
    do p.id = kimlikUret();
    while (!kullanilan.insert(p.id).second);
    p.ad = cozum.kisiler[i].ad;
    p.sicil = cozum.kisiler[i].sicil;
    p.telefon = cozum.kisiler[i].telefon;
    if (!cozum.kisiler[i].nokta.empty())
      if (auto it = noktalar.find(aramaAnahtari(cozum.kisiler[i].nokta)); it != noktalar.end())
        p.noktalar = noktaSeciminiSadelestir(isletme, {it->second});
    isletme.personel.push_back(std::move(p));
  }
  return static_cast<int>(cozum.kisiler.size());
}

}  // namespace pilta
