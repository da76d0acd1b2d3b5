#pragma once
// pilta-cli commands register themselves here; each command lives in its own komut_*.cpp.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pilta::cli {

// Exit codes of every command, as --help and the manual page list them.
inline constexpr int cikisTamam = 0;        // done
inline constexpr int cikisSorunVar = 1;     // the command checked a schedule and found problems
inline constexpr int cikisHataliGirdi = 2;  // bad arguments or an unreadable input file

// A failure the user must read: printed to stderr in Turkish, exit code 2.
struct KomutHatasi : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using KomutIslevi = std::function<int(const std::vector<std::string>& argumanlar)>;

struct Komut {
  std::string ad;
  std::string kullanim;
  KomutIslevi calistir;
  std::string aciklama;  // one line for --help and the manual page; may be empty
};

std::vector<Komut>& komutlar();

struct KomutKaydi {
  KomutKaydi(std::string ad, std::string kullanim, KomutIslevi islev) {
    komutlar().push_back({std::move(ad), std::move(kullanim), std::move(islev), {}});
  }
  KomutKaydi(std::string ad, std::string kullanim, std::string aciklama, KomutIslevi islev) {
    komutlar().push_back(
        {std::move(ad), std::move(kullanim), std::move(islev), std::move(aciklama)});
  }
};

}  // namespace pilta::cli
