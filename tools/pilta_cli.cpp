#include <algorithm>
#include <exception>
#include <iostream>

#include "komut.h"

namespace pilta::cli {
std::vector<Komut>& komutlar() {
  static std::vector<Komut> liste;
  return liste;
}
}  // namespace pilta::cli

int main(int argc, char** argv) {
  using namespace pilta::cli;
  auto& liste = komutlar();
  std::sort(liste.begin(), liste.end(), [](const Komut& a, const Komut& b) { return a.ad < b.ad; });
  auto kullanim = [&] {
    std::cerr << "Kullanım:\n";
    for (const auto& k : liste) std::cerr << "  pilta-cli " << k.ad << ' ' << k.kullanim << '\n';
    return 2;
  };
  if (argc < 2) return kullanim();
  const std::string ad = argv[1];
  auto it = std::find_if(liste.begin(), liste.end(), [&](const Komut& k) { return k.ad == ad; });
  if (it == liste.end()) {
    std::cerr << "Bilinmeyen komut: " << ad << '\n';
    return kullanim();
  }
  std::vector<std::string> argumanlar(argv + 2, argv + argc);
  // Every command answers --help with its usage instead of reading it as a file name.
  if (std::find_if(argumanlar.begin(), argumanlar.end(), [](const std::string& s) {
        return s == "--help" || s == "-h";
      }) != argumanlar.end()) {
    std::cout << "Kullanım: pilta-cli " << it->ad << ' ' << it->kullanim << '\n';
    return 0;
  }
  try {
    return it->calistir(argumanlar);
  } catch (const KomutHatasi& h) {
    std::cerr << h.what() << '\n';
    return 2;
  } catch (const std::exception& h) {
    std::cerr << "Hata: " << h.what() << '\n';
    return 2;
  }
}
