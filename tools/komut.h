#pragma once
// pilta-cli commands register themselves here; each command lives in its own komut_*.cpp. A
// command names its positional arguments and its options; pilta_cli.cpp parses the command line
// with them, and the usage, `pilta-cli KOMUT --help` and the manual page are written from them, so
// the help and the parsing never disagree.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pilta::cli {

// Exit codes of every command, one per situation, as --help and the manual page list them.
inline constexpr int cikisTamam = 0;        // done
inline constexpr int cikisSorunVar = 1;     // the command checked a schedule and found problems
inline constexpr int cikisHataliGirdi = 2;  // bad arguments, an unreadable input, a month not
                                            // distributed, an unknown or ambiguous person
inline constexpr int cikisYazilamadi = 3;   // the output could not be written

// A failure the user must read: printed to stderr in Turkish, with its exit code.
struct KomutHatasi : std::runtime_error {
  explicit KomutHatasi(const std::string& neden, int kod = cikisHataliGirdi)
      : std::runtime_error(neden), kod(kod) {}
  int kod;
};

// One option of a command: its names without dashes (one letter: "-o", longer: "--deneme"), the
// name of its value (empty: a switch) and one Turkish line for the help.
struct Secenek {
  std::vector<std::string> adlar;
  std::string degerAdi;
  std::string aciklama;
  bool gerekli = false;  // shown without brackets in the usage; the command checks it
};

// What the parser found for a command.
class Argumanlar {
 public:
  Argumanlar(std::vector<std::string> konumlu, std::vector<std::pair<std::string, std::string>> d,
             std::vector<std::string> anahtarlar)
      : konumlu_(std::move(konumlu)), degerler_(std::move(d)), anahtarlar_(std::move(anahtarlar)) {}
  const std::vector<std::string>& konumlu() const { return konumlu_; }
  const std::string& operator[](std::size_t i) const { return konumlu_.at(i); }
  // The option's value (the last one when given twice), by any of its names.
  std::optional<std::string> deger(const std::string& ad) const;
  bool var(const std::string& ad) const;

 private:
  std::vector<std::string> konumlu_;
  std::vector<std::pair<std::string, std::string>> degerler_;  // first name → value
  std::vector<std::string> anahtarlar_;                        // switches given, by first name
};

using KomutIslevi = std::function<int(const Argumanlar&)>;

struct Komut {
  std::string ad;
  std::string konumlular;  // the positional arguments as the usage shows them
  std::size_t enAz = 0, enCok = 0;
  std::vector<Secenek> secenekler;
  std::string aciklama;  // one paragraph for --help and the manual page
  std::string notlar;    // more for `pilta-cli KOMUT --help` and the manual page; may be empty
  KomutIslevi calistir;

  // "pilta-cli ad KONUMLU [--secenek DEGER] …"
  std::string kullanim() const;
  // The text of `pilta-cli ad --help`.
  std::string yardim() const;
};

std::vector<Komut>& komutlar();

struct KomutKaydi {
  explicit KomutKaydi(Komut k) { komutlar().push_back(std::move(k)); }
};

}  // namespace pilta::cli
