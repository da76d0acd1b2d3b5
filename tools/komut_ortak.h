#pragma once
// What several pilta-cli commands do alike: reading the business file, checking month and day
// arguments, and printing JSON. Every failure is a KomutHatasi with a Turkish message.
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

// Writes an output file safely and prints its path, as the output commands answer.
void ciktiYaz(const std::string& yol, std::string_view icerik);

// "pilta-cli 1.1.0", from the one version source.
std::string surumSatiri();

// The --help text: usage, every registered command with its arguments and line, the exit codes.
std::string yardimMetni();

// The same as a manual page (roff, section 1).
std::string kilavuzSayfasi();

// Names typed by users may hold broken UTF-8: it is replaced rather than failing the whole output.
void jsonYaz(const Json& j, int girinti = 2);

}  // namespace pilta::cli
