#pragma once
// pilta-cli commands register themselves here; each command lives in its own komut_*.cpp.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pilta::cli {

// A failure the user must read: printed to stderr in Turkish, exit code 2.
struct KomutHatasi : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using KomutIslevi = std::function<int(const std::vector<std::string>& argumanlar)>;

struct Komut {
  std::string ad;
  std::string kullanim;
  KomutIslevi calistir;
};

std::vector<Komut>& komutlar();

struct KomutKaydi {
  KomutKaydi(std::string ad, std::string kullanim, KomutIslevi islev) {
    komutlar().push_back({std::move(ad), std::move(kullanim), std::move(islev)});
  }
};

}  // namespace pilta::cli
