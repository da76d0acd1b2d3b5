/*
 * Holds what the commands share: reading arguments and business files, finding people and points,
 * writing results, and building the help and the manual page. A command usually checks its month
 * and output path, loads the business with isletmeOku and ends in ciktiYaz or jsonYaz. Failures
 * the user must read leave as KomutHatasi with an exit code, with the path as the user typed it.
 * The help texts are generated from komutlar() and the exit code table, so they follow the
 * registered commands. The system error details are the one mutable state kept here, guarded by a
 * mutex.
 */
#include "komut_ortak.h"

#include <filesystem>
#include <iostream>
#include <mutex>

#include "hata.h"
#include "pilta_surum.h"
#include "veri/depo.h"
#include "zaman.h"

namespace pilta::cli {

namespace fs = std::filesystem;

namespace {

// Guards the text in ayrintilar(). As a local static it is built on first use, so it is ready even
// for a call made during static initialization.
std::mutex& ayrintiKilidi() {
  static std::mutex m;
  return m;
}
// Returns the shared text itself, so a caller must hold ayrintiKilidi() for as long as it uses the
// reference.
std::string& ayrintilar() {
  static std::string s;
  return s;
}

// Reads the bytes as UTF-8 on every platform instead of in the system's narrow encoding.
fs::path yolu(const std::string& yol) { return fs::path(std::u8string(yol.begin(), yol.end())); }

// The data layer writes beside a temporary "<ad>.yeni" and names it when that write fails; the
// user only knows the name they gave.
std::string geciciAdiniGizle(std::string metin) {
  // Removes the suffix only where a name ends: "cizelge.json.yeni: disk" becomes "cizelge.json:
  // disk", while "a.yenilik" stays. After an erase the search resumes at the same index, since the
  // rest has moved there; otherwise it skips past the match, so the loop ends.
  const std::string ek = ".yeni";
  for (std::size_t i = metin.find(ek); i != std::string::npos; i = metin.find(ek, i)) {
    const std::size_t son = i + ek.size();
    if (son == metin.size() || metin[son] == ':' || metin[son] == ' ' || metin[son] == ')' ||
        metin[son] == '\n')
      metin.erase(i, ek.size());
    else
      i = son;
  }
  return metin;
}

}  // namespace

// Collects details until sistemAyrintilari takes them; several are joined with "; ".
void sistemAyrintisiEkle(const std::string& satir) {
  const std::lock_guard k(ayrintiKilidi());
  std::string s = satir;
  // "Sistem hatası: /yol/ad: Permission denied (generic 13)": only what the system said.
  const std::string bas = "Sistem hatası: ";
  if (s.rfind(bas, 0) == 0) s.erase(0, bas.size());
  // Cuts up to the last ": ", which drops the path as well: the example above leaves "Permission
  // denied (generic 13)". A line without ": " is kept whole.
  if (const auto i = s.rfind(": "); i != std::string::npos) s.erase(0, i + 2);
  if (!ayrintilar().empty()) ayrintilar() += "; ";
  ayrintilar() += s;
}

// Swapping with an empty string hands over the text and clears the store under one lock, so a
// detail is reported once and none added meanwhile is lost.
std::string sistemAyrintilari() {
  const std::lock_guard k(ayrintiKilidi());
  std::string s;
  s.swap(ayrintilar());
  return s;
}

std::optional<std::string> Argumanlar::deger(const std::string& ad) const {
  std::optional<std::string> d;
  // Runs to the end without stopping at a match, so the last of repeated values wins: "--deneme 5
  // --deneme 20" gives "20".
  for (const auto& [a, v] : degerler_)
    if (a == ad) d = v;
  return d;
}

// True for a switch and also for an option that takes a value, so a command can ask whether either
// kind was given.
bool Argumanlar::var(const std::string& ad) const {
  for (const auto& a : anahtarlar_)
    if (a == ad) return true;
  return deger(ad).has_value();
}

namespace {

std::string secenekAdi(const std::string& ad) { return (ad.size() == 1 ? "-" : "--") + ad; }

// Lists all names for the help, joined by ", ", with the value name once at the end; kullanim
// shows the first name only.
std::string secenekYazisi(const Secenek& s) {
  std::string r;
  for (const auto& ad : s.adlar) r += (r.empty() ? "" : ", ") + secenekAdi(ad);
  if (!s.degerAdi.empty()) r += ' ' + s.degerAdi;
  return r;
}

}  // namespace

// The result has to begin with "pilta-cli ", because yardimMetni and kilavuzSayfasi cut off
// exactly that many characters.
std::string Komut::kullanim() const {
  std::string s = "pilta-cli " + ad;
  // A redirection ("< LISTE.txt") reads best after the options.
  const bool yonlendirme = !konumlular.empty() && konumlular.front() == '<';
  if (!konumlular.empty() && !yonlendirme) s += ' ' + konumlular;
  for (const auto& o : secenekler) {
    // Uses the first name, so each Secenek needs at least one. An optional --deneme becomes
    // "[--deneme N]", a required -o becomes "-o CIKTI.json".
    s += ' ' + std::string(o.gerekli ? "" : "[") + secenekAdi(o.adlar.front());
    if (!o.degerAdi.empty()) s += ' ' + o.degerAdi;
    if (!o.gerekli) s += ']';
  }
  if (yonlendirme) s += ' ' + konumlular;
  return s;
}

std::string Komut::yardim() const {
  std::string s = "Kullanım: " + kullanim() + "\n\n" + aciklama + '\n';
  s += "\nSeçenekler:\n";
  std::vector<std::pair<std::string, std::string>> satirlar;
  for (const auto& o : secenekler) satirlar.emplace_back(secenekYazisi(o), o.aciklama);
  satirlar.emplace_back("-h, --help", "Bu yardımı yazar.");
  // Width of the left column, taken from the longest entry including the added help line, so the
  // subtraction below cannot go under zero. With a width of 20, an entry of 12 gets 10 spaces.
  std::size_t gen = 0;
  for (const auto& [sol, sag] : satirlar) gen = std::max(gen, sol.size());
  for (const auto& [sol, sag] : satirlar)
    s += "  " + sol + std::string(gen - sol.size() + 2, ' ') + sag + '\n';
  if (!notlar.empty()) s += '\n' + notlar + '\n';
  s += "\nÇıkış kodları:\n" + cikisKodlariMetni();
  return s;
}

// Separates two failures, a file that cannot be read and content that is not a business; both end
// with exit code 2 and name the path as typed.
Isletme isletmeOku(const std::string& yol) {
  std::string metin;
  try {
    metin = dosyaOku(yolu(yol));
  } catch (const std::exception& h) {
    // "Dosya açılamadı: ad: bulunamadı" from the data layer names only the file's last part.
    std::string neden = h.what();
    // Keeps the part after the last ": ", so "Dosya açılamadı: ad: bulunamadı" gives "bulunamadı",
    // and the message below does not name the file twice.
    if (const auto i = neden.rfind(": "); i != std::string::npos) neden.erase(0, i + 2);
    throw KomutHatasi("Dosya açılamadı: " + yol + ": " + neden);
  }
  try {
    std::vector<std::string> notlar;
    Isletme is = isletmeDosyasiOku(metin, &notlar);
    // What reading mended in a file edited by hand is told, so nothing changes unseen.
    if (!notlar.empty()) {
      // Goes to stderr, so the notes do not mix with JSON or a file on standard output.
      std::cerr << yol << ": Okurken düzeltilenler:\n";
      for (const auto& n : notlar) std::cerr << "  " << n << '\n';
    }
    return is;
  } catch (const Hata& h) {
    // A Hata carries text meant for the user and is passed on; other exceptions are replaced by
    // one general sentence.
    throw KomutHatasi(yol + ": " + h.what());
  } catch (const std::exception&) {
    throw KomutHatasi(yol + ": Bu dosya bir Pilta dosyası değil.");
  }
}

// Returns the reference it was given, so a caller that keeps it must not pass a temporary.
const std::string& ayOku(const std::string& ay) {
  if (!gecerliAyAnahtari(ay))
    throw KomutHatasi("Geçersiz ay: " + ay + " (YYYY-AA biçiminde yazın)");
  return ay;
}

const std::string& gunOku(const std::string& gun) {
  // Only the exact day text is taken, so "2026-3-1" is not read as something else.
  const auto t = tarihCoz(gun);
  // Writing the date back must give the same text. A caller can therefore decode the returned day
  // again and use the result without testing it.
  if (!t || tarihYaz(*t) != gun)
    throw KomutHatasi("Geçersiz tarih: " + gun + " (YYYY-AA-GG biçiminde yazın)");
  return gun;
}

// ne completes the sentence after the semicolon, so each command says what it cannot produce.
void dagitilmisOlmali(const Isletme& isletme, const std::string& ay, const std::string& ne) {
  if (!ayDagitildi(isletme, ay)) throw KomutHatasi(ayGoster(ay) + " henüz dağıtılmadı; " + ne);
}

const Personel& kisiBul(const Isletme& isletme, const std::string& metin) {
  // An id match wins outright, even if the same text is also someone's sicil or name. That is why
  // the message for ambiguous texts can ask for the id.
  if (const Personel* p = isletme.kisi(metin)) return *p;
  std::vector<const Personel*> uyan;
  // Comparison is exact, and an empty sicil is skipped so that an empty text does not match
  // everyone without one. A person fitting by both sicil and name is listed once. The pointers
  // lead into isletme.personel, as does the returned reference.
  for (const auto& p : isletme.personel)
    if ((!p.sicil.empty() && p.sicil == metin) || p.ad == metin) uyan.push_back(&p);
  if (uyan.empty()) throw KomutHatasi("Bu kimlik, sicil ya da adla kişi yok: " + metin);
  if (uyan.size() > 1) {
    std::string s = "\"" + metin + "\" birden çok kişiye uyuyor; kimliğini yazın:";
    for (const Personel* p : uyan) {
      s += "\n  " + p->id + "  " + p->ad;
      if (!p->sicil.empty()) s += " (sicil " + p->sicil + ")";
    }
    throw KomutHatasi(s);
  }
  return *uyan.front();
}

// Follows the same order as kisiBul: id first, then name or non-empty kisa, and an error listing
// the ids when several fit. The result refers into isletme.
const Nokta& noktaBul(const Isletme& isletme, const std::string& metin) {
  if (const Nokta* n = isletme.nokta(metin)) return *n;
  std::vector<const Nokta*> uyan;
  for (const auto& n : isletme.noktalar)
    if (n.ad == metin || (!n.kisa.empty() && n.kisa == metin)) uyan.push_back(&n);
  if (uyan.empty()) throw KomutHatasi("Bu kimlik ya da adla nokta yok: " + metin);
  if (uyan.size() > 1) {
    std::string s = "\"" + metin + "\" birden çok noktaya uyuyor; kimliğini yazın:";
    for (const Nokta* n : uyan) s += "\n  " + n->id + "  " + n->ad;
    throw KomutHatasi(s);
  }
  return *uyan.front();
}

// An early test that creates nothing. It does not promise that the write succeeds, as a disk can
// still fill up; ciktiYaz handles that.
void ciktiYazilabilir(const std::string& yol) {
  if (yol == "-") return;
  if (yol.empty()) throw KomutHatasi("Çıktı dosyasının adı boş.");
  const fs::path p = yolu(yol);
  std::error_code ec;
  const fs::path klasor = p.parent_path();
  // A bare file name has an empty parent and means the working directory, so it passes.
  if (!klasor.empty() && !fs::is_directory(klasor, ec))
    throw KomutHatasi("Kaydedilemedi: " + yol + ": klasör yok (" +
                          std::string(reinterpret_cast<const char*>(klasor.u8string().c_str())) +
                          ")",
                      cikisYazilamadi);
  // A file that does not exist yet is the normal case: its status is neither a directory nor
  // existing, so both tests below let it through.
  const fs::file_status d = fs::status(p, ec);
  if (fs::is_directory(d))
    throw KomutHatasi("Kaydedilemedi: " + yol + ": aynı adda bir klasör var", cikisYazilamadi);
  if (fs::exists(d) && (d.permissions() & fs::perms::owner_write) == fs::perms::none)
    throw KomutHatasi("Kaydedilemedi: " + yol + ": dosya salt okunur", cikisYazilamadi);
}

void ciktiYaz(const std::string& yol, std::string_view icerik, bool yoluYaz) {
  if (yol == "-") {
    std::cout.write(icerik.data(), static_cast<std::streamsize>(icerik.size()));
    // Flushing before the test brings out errors that buffering would hide until the program ends,
    // such as a full disk behind a redirection.
    std::cout.flush();
    if (!std::cout) throw KomutHatasi("Standart çıktıya yazılamadı.", cikisYazilamadi);
    return;
  }
  // Repeated although commands check early, because the folder or file may have changed during a
  // long computation.
  ciktiYazilabilir(yol);
  try {
    guvenliYaz(yolu(yol), icerik);
  } catch (const std::exception& h) {
    std::string neden = geciciAdiniGizle(h.what());
    if (const auto i = neden.rfind(": "); i != std::string::npos) neden.erase(0, i + 2);
    throw KomutHatasi("Kaydedilemedi: " + yol + ": " + neden, cikisYazilamadi);
  }
  // Reached only after a successful write, so a printed path means the file is there.
  if (yoluYaz) std::cout << yol << '\n';
}

namespace {

void anahtarDuzenle(Json& j) {
  if (j.is_array()) {
    for (auto& x : j) anahtarDuzenle(x);
    return;
  }
  if (!j.is_object()) return;
  // New keys are gathered here and added after the loop, so j does not grow while it is being
  // iterated.
  Json yeni = Json::object();
  for (auto& [k, v] : j.items()) {
    // The value is treated before it is copied, so the copy under the new key has its nested keys
    // completed too.
    anahtarDuzenle(v);
    if (k.find('_') == std::string::npos) continue;
    std::string c;
    bool buyuk = false;
    for (char ch : k) {
      if (ch == '_') {
        buyuk = true;
      } else {
        // The letter after an underscore is raised: "istek_karsilanan" becomes "istekKarsilanan".
        // Anything but a to z, such as a digit, is kept as it is.
        c += buyuk && ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
        buyuk = false;
      }
    }
    // A key already present under the new name keeps its value, so a second run adds nothing.
    if (!j.contains(c)) yeni[c] = v;
  }
  for (auto& [k, v] : yeni.items()) j[k] = std::move(v);
}

}  // namespace

void anahtarlariDuzenle(Json& j) { anahtarDuzenle(j); }

void jsonYaz(const Json& j, int girinti) {
  // Invalid UTF-8 is written as replacement characters instead of making dump throw. A girinti of
  // -1 puts everything on one line.
  std::cout << j.dump(girinti, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace pilta::cli

namespace pilta::cli {

namespace {

struct CikisKodu {
  int kod;
  const char* anlam;
};
// The one source for the exit codes in the general help, each command's help and the manual page.
// A new code in komut.h needs a row here to appear in them.
constexpr CikisKodu cikisKodlari[] = {
    {cikisTamam, "İş tamamlandı."},
    {cikisSorunVar, "Komut çizelgeyi denetledi ve sorun buldu (denetle: ciddi uyarı var)."},
    {cikisHataliGirdi,
     "Hatalı kullanım, geçersiz argüman, okunamayan dosya, henüz dağıtılmamış ay ya da bulunamayan (birden çok kişiye uyan) kişi; neden stderr'e yazılır."},
    {cikisYazilamadi, "Çıktı yazılamadı (klasör yok, dosya salt okunur, disk dolu…)."},
};

constexpr const char* kAnahtarNotu =
    "JSON çıktılarındaki anahtarlar tek biçimdedir (ör. eksikIlk, altSinir, fazlaSaat). Alt çizgili eski adlar (eksik_ilk, alt_sinir, fazla_saat…) bu sürümde de yazılır; sonraki sürümde kalkacak.";

constexpr const char* kCizgiNotu =
    "Dosya yazan her yerde CIKTI yerine - yazılırsa içerik standart çıktıya yazılır. Adı verilmeyen klasör oluşturulmaz.";

// Text for a roff line: a backslash is escaped, and a leading dot or quote is not a request.
std::string roff(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '\\') {
      r += "\\e";
    } else if (c == '-') {
      // An escaped hyphen is printed as a plain minus, so options copied from the manual page work
      // in a shell.
      r += "\\-";
    } else {
      r += c;
    }
  }
  if (!r.empty() && (r.front() == '.' || r.front() == '\'')) r.insert(0, "\\&");
  return r;
}

// Each line of a multi-line text as its own roff line.
std::string roffSatirlari(const std::string& s) {
  std::string r;
  std::size_t bas = 0;
  // The "<=" lets the empty piece after a final line break count as a line. "a\n\nb" gives "a",
  // ".br" and "b"; an empty text gives a single ".br".
  while (bas <= s.size()) {
    const std::size_t son = s.find('\n', bas);
    const std::string satir =
        s.substr(bas, son == std::string::npos ? std::string::npos : son - bas);
    r += (satir.empty() ? std::string(".br") : roff(satir)) + '\n';
    if (son == std::string::npos) break;
    bas = son + 1;
  }
  return r;
}

}  // namespace

std::string cikisKodlariMetni() {
  std::string s;
  for (const auto& c : cikisKodlari) s += "  " + std::to_string(c.kod) + "  " + c.anlam + '\n';
  return s;
}

std::string surumSatiri() { return std::string("pilta-cli ") + PILTA_SURUMU; }

std::string yardimMetni() {
  std::string s =
      "Pilta vardiya çizelgesi, komut satırından.\n\nKullanım:\n"
      "  pilta-cli KOMUT [ARGÜMANLAR]\n  pilta-cli KOMUT --help\n  pilta-cli --help | --surum\n\n"
      "Komutlar:\n";
  // Follows the order of registration without sorting. Commands register from separate source
  // files, and the language does not fix the order between those.
  for (const auto& k : komutlar()) {
    s += "  " + k.kullanim().substr(std::string("pilta-cli ").size()) + '\n';
    if (!k.aciklama.empty()) s += "      " + k.aciklama + '\n';
  }
  s += "\n"
       "Seçenekler:\n"
       "  --help, -h     Bu yardımı yazar (KOMUT --help: o komutun yardımını).\n"
       "  --surum        Sürümü yazar.\n"
       "\n";
  s += std::string(kCizgiNotu) + "\n" + kAnahtarNotu + "\n\nÇıkış kodları:\n" + cikisKodlariMetni();
  return s;
}

std::string kilavuzSayfasi() {
  std::string s;
  // Literals and version macros are joined at compile time, so both macros must be string
  // literals. Text written directly in this function is already roff and escaped by hand; text
  // from commands and tables goes through roff().
  s += ".TH PILTA\\-CLI 1 \"" PILTA_SURUM_TARIHI "\" \"Pilta " PILTA_SURUMU "\" \"Pilta\"\n";
  s += ".SH AD\npilta\\-cli \\- Pilta vardiya çizelgesi, komut satırından\n";
  s += ".SH KULLANIM\n.B pilta\\-cli\n.I KOMUT\n.RI [ ARGÜMANLAR ]\n.br\n.B pilta\\-cli\n"
       ".I KOMUT\n.B \\-\\-help\n.br\n.B pilta\\-cli\n"
       ".BR \\-\\-help \" | \" \\-\\-surum\n";
  s +=
      ".SH AÇIKLAMA\n"
      "Pilta'nın işletme dosyaları (ISLETME.json ya da dışa aktarılmış .pilta dosyası) üzerinde pencere açmadan çalışır: ayı dağıtır, denetler, puantajı ve çıktıları yazar.\n"
      ".PP\n" +
      roff(kCizgiNotu) + "\n.PP\n" + roff(kAnahtarNotu) + '\n';
  s += ".SH KOMUTLAR\n";
  for (const auto& k : komutlar()) {
    s += ".TP\n.B " + roff(k.kullanim().substr(std::string("pilta-cli ").size())) + '\n';
    s += (k.aciklama.empty() ? std::string("(açıklama yok)") : roff(k.aciklama)) + '\n';
    for (const auto& o : k.secenekler) {
      // The .RS and .RE pair sets the options one level below their command; without .RE each
      // following entry would move further in.
      s += ".RS\n.TP\n.B " + roff(secenekYazisi(o)) + '\n' + roff(o.aciklama) + "\n.RE\n";
    }
    // The .IP keeps the notes indented under their command, and splitting them by line gives each
    // line its own escaping.
    if (!k.notlar.empty()) s += ".IP\n" + roffSatirlari(k.notlar);
  }
  s += ".SH SEÇENEKLER\n"
       ".TP\n"
       ".BR \\-\\-help \", \" \\-h\n"
       "Kullanımı, komutları ve çıkış kodlarını yazar; bir komuttan sonra o komutun yardımını.\n"
       ".TP\n"
       ".B \\-\\-surum\n"
       "Sürümü yazar.\n";
  s += ".SH ÇIKIŞ KODLARI\n";
  for (const auto& c : cikisKodlari)
    s += ".TP\n.B " + std::to_string(c.kod) + '\n' + roff(c.anlam) + '\n';
  s += ".SH BAKINIZ\n.BR pilta (1)\n";
  return s;
}

}  // namespace pilta::cli
