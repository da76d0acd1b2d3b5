#pragma once
// What several pilta-cli commands do alike: reading the business file, checking month and day
// arguments, finding a person or a post by what the user typed, writing an output (a file, or
// standard output for "-"), and printing JSON. Every failure is a KomutHatasi with a Turkish
// message and its exit code.
#include <string>
#include <string_view>

#include "isletme.h"
#include "json.h"
#include "komut.h"

namespace pilta::cli {

// Both a bare business JSON and an exported ".pilta" file are accepted.
Isletme isletmeOku(const std::string& yol);

// The argument itself when it is a month key YYYY-AA.
const std::string& ayOku(const std::string& ay);

// The argument itself when it is a day YYYY-AA-GG.
const std::string& gunOku(const std::string& gun);

// Stops with "… henüz dağıtılmadı; <ne>" (exit 2) when the month has no task with a shift.
void dagitilmisOlmali(const Isletme& isletme, const std::string& ay, const std::string& ne);

// The person the user means: an id, else a sicil, else an exact name. None, or more than one
// (listed with their ids), stops with exit 2.
const Personel& kisiBul(const Isletme& isletme, const std::string& metin);
// The same for a post: an id, else an exact name or short name.
const Nokta& noktaBul(const Isletme& isletme, const std::string& metin);

// Checks before anything is computed that `yol` can be written: "-" always can; otherwise its
// folder must exist (no folder is made that the user did not name) and an existing file must not
// be read-only. Stops with exit 3.
void ciktiYazilabilir(const std::string& yol);

// Writes an output safely and prints its path, as the output commands answer; "-" writes the
// bytes to standard output and prints nothing else. A failure stops with exit 3, naming `yol`.
void ciktiYaz(const std::string& yol, std::string_view icerik, bool yoluYaz = true);

// "pilta-cli 1.1.0", from the one version source.
std::string surumSatiri();

// The --help text: usage, every registered command with its arguments and line, the exit codes.
std::string yardimMetni();

// The same as a manual page (roff, section 1).
std::string kilavuzSayfasi();

// The exit codes as --help lists them.
std::string cikisKodlariMetni();

// Every key of the output in one style (camelCase): an object key written with "_" gets its
// camelCase twin beside it; the old key stays for one release (the help says so).
void anahtarlariDuzenle(Json& j);

// Names typed by users may hold broken UTF-8: it is replaced rather than failing the whole output.
void jsonYaz(const Json& j, int girinti = 2);

// System details (the English text of the operating system) noted by the data layer while the
// command ran, to print after the Turkish reason of a failure; taken once.
std::string sistemAyrintilari();
void sistemAyrintisiEkle(const std::string& satir);

}  // namespace pilta::cli
