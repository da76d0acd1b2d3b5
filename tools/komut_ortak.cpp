/*
 * Helpers that the commands share, and the texts that describe the program. The reading, checking
 * and writing helpers turn failures into a KomutHatasi, which main prints to stderr before it
 * returns cikisHataliGirdi. The help text and the manual page are both built from komutlar() and
 * one table of exit codes, so a command or code added there shows up in both. They list the
 * commands in the order the list has at that moment, so main sorts it first.
 */
#include "komut_ortak.h"

#include <iostream>

#include "hata.h"
#include "pilta_surum.h"
#include "veri/depo.h"
#include "zaman.h"

namespace pilta::cli {

Isletme isletmeOku(const std::string& yol) {
  std::string metin;
  // Reading has its own try block, so that a file that cannot be opened gets another message than
  // one whose content is wrong.
  try {
    metin = dosyaOku(yol);
  } catch (const std::exception&) {
    throw KomutHatasi("Dosya açılamadı: " + yol);
  }
  try {
    std::vector<std::string> notlar;
    Isletme is = isletmeDosyasiOku(metin, &notlar);
    // What reading mended in a file edited by hand is told, so nothing changes unseen.
    if (!notlar.empty()) {
      // The notes go to stderr, because stdout carries the command's JSON or output path and may
      // be piped.
      std::cerr << yol << ": Okurken düzeltilenler:\n";
      for (const auto& n : notlar) std::cerr << "  " << n << '\n';
    }
    return is;
  } catch (const Hata& h) {
    // A Hata carries a text worth showing, so it is passed on behind the path. Any other exception
    // gets the fixed message below.
    throw KomutHatasi(yol + ": " + h.what());
  } catch (const std::exception&) {
    throw KomutHatasi(yol + ": Bu dosya bir Pilta dosyası değil.");
  }
}

// Returns a reference to its own argument, so the caller's string must outlive the result. Passing
// a temporary and keeping the reference would leave it dangling. The same holds for gunOku.
const std::string& ayOku(const std::string& ay) {
  if (!gecerliAyAnahtari(ay))
    throw KomutHatasi("Geçersiz ay: " + ay + " (YYYY-AA biçiminde yazın)");
  return ay;
}

const std::string& gunOku(const std::string& gun) {
  // Only the exact day text is taken, so "2026-3-1" is not read as something else.
  const auto t = tarihCoz(gun);
  // The empty result is tested first, since *t may only be read when parsing succeeded.
  if (!t || tarihYaz(*t) != gun)
    throw KomutHatasi("Geçersiz tarih: " + gun + " (YYYY-AA-GG biçiminde yazın)");
  return gun;
}

void ciktiYaz(const std::string& yol, std::string_view icerik) {
  try {
    guvenliYaz(yol, icerik);
  } catch (const std::exception& h) {
    throw KomutHatasi("Kaydedilemedi: " + std::string(h.what()));
  }
  // Reached only when the write did not throw, so a path on stdout means that the file was
  // written.
  std::cout << yol << '\n';
}

void jsonYaz(const Json& j, int girinti) {
  std::cout << j.dump(girinti, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace pilta::cli

namespace pilta::cli {

namespace {

struct CikisKodu {
  int kod;
  const char* anlam;
};
constexpr CikisKodu cikisKodlari[] = {
    {cikisTamam, "İş tamamlandı."},
    {cikisSorunVar, "Komut çizelgeyi denetledi ve sorun buldu (denetle: ciddi uyarı var)."},
    {cikisHataliGirdi,
     "Hatalı kullanım, geçersiz argüman ya da okunamayan dosya; neden stderr'e yazılır."},
};

// Text for a roff line: a backslash is escaped, and a leading dot or quote is not a request.
std::string roff(const std::string& s) {
  // For example ".a-b" becomes "\&.a\-b": the hyphen is escaped in the loop, then the zero-width
  // \& is put in front so that the dot no longer starts a request.
  std::string r;
  for (char c : s) {
    if (c == '\\') {
      r += "\\e";
    } else if (c == '-') {
      r += "\\-";
    } else {
      r += c;
    }
  }
  if (!r.empty() && (r.front() == '.' || r.front() == '\'')) r.insert(0, "\\&");
  return r;
}

}  // namespace

std::string surumSatiri() { return std::string("pilta-cli ") + PILTA_SURUMU; }

std::string yardimMetni() {
  std::string s =
      "Pilta vardiya çizelgesi, komut satırından.\n\nKullanım:\n"
      "  pilta-cli KOMUT [ARGÜMANLAR]\n  pilta-cli --help | --surum\n\nKomutlar:\n";
  for (const auto& k : komutlar()) {
    s += "  " + k.ad + ' ' + k.kullanim + '\n';
    if (!k.aciklama.empty()) s += "      " + k.aciklama + '\n';
  }
  s += "\n"
       "Seçenekler:\n"
       "  --help, -h     Bu yardımı yazar.\n"
       "  --surum        Sürümü yazar.\n"
       "\n"
       "Çıkış kodları:\n";
  for (const auto& c : cikisKodlari) s += "  " + std::to_string(c.kod) + "  " + c.anlam + '\n';
  return s;
}

std::string kilavuzSayfasi() {
  std::string s;
  // The two macros are joined to their neighbours at compile time, so they must stay string
  // literals.
  s += ".TH PILTA\\-CLI 1 \"" PILTA_SURUM_TARIHI "\" \"Pilta " PILTA_SURUMU "\" \"Pilta\"\n";
  s += ".SH AD\npilta\\-cli \\- Pilta vardiya çizelgesi, komut satırından\n";
  // The fixed text is escaped by hand, quotes and hyphens included. Only text from the command
  // list and the exit code table goes through roff().
  s += ".SH KULLANIM\n.B pilta\\-cli\n.I KOMUT\n.RI [ ARGÜMANLAR ]\n.br\n.B pilta\\-cli\n"
       ".BR \\-\\-help \" | \" \\-\\-surum\n";
  s +=
      ".SH AÇIKLAMA\n"
      "Pilta'nın işletme dosyaları (ISLETME.json ya da dışa aktarılmış .pilta dosyası) üzerinde pencere açmadan çalışır: ayı dağıtır, denetler, puantajı ve çıktıları yazar.\n";
  s += ".SH KOMUTLAR\n";
  for (const auto& k : komutlar()) {
    s += ".TP\n.B " + roff(k.ad) + ' ' + roff(k.kullanim) + '\n';
    // A .TP entry needs a body line. With none, the next .TP would follow the command's tag
    // directly, hence the placeholder.
    s += (k.aciklama.empty() ? std::string("(açıklama yok)") : roff(k.aciklama)) + '\n';
  }
  s += ".SH SEÇENEKLER\n"
       ".TP\n"
       ".BR \\-\\-help \", \" \\-h\n"
       "Kullanımı, komutları ve çıkış kodlarını yazar.\n"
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
