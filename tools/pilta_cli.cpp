/*
 * Holds the command list and the entry point. main sorts the list, answers its own options, then
 * finds the command by name and runs it with the arguments that follow. The command's return value
 * becomes the exit code, and an exception becomes a message on stderr and cikisHataliGirdi.
 */
#include <algorithm>
#include <exception>
#include <fstream>
#include <iostream>

#include "komut.h"
#include "komut_ortak.h"

namespace pilta::cli {
std::vector<Komut>& komutlar() {
  // Built on the first call, so code that runs before main in another source file finds a live
  // list whatever the initialisation order.
  static std::vector<Komut> liste;
  return liste;
}
}  // namespace pilta::cli

int main(int argc, char** argv) {
  using namespace pilta::cli;
  auto& liste = komutlar();
  // Sorted before anything reads it, so the help and the manual page do not depend on the order in
  // which commands were added.
  std::sort(liste.begin(), liste.end(), [](const Komut& a, const Komut& b) { return a.ad < b.ad; });
  if (argc < 2) {
    std::cerr << yardimMetni();
    return cikisHataliGirdi;
  }
  const std::string ad = argv[1];
  if (ad == "--help" || ad == "-h" || ad == "yardim") {
    std::cout << yardimMetni();
    return cikisTamam;
  }
  if (ad == "--surum" || ad == "--version") {
    std::cout << surumSatiri() << '\n';
    return cikisTamam;
  }
  if (ad == "--kilavuz") {
    // The manual page (roff), written at build time from the same list as --help.
    if (argc > 2) {
      std::ofstream dosya(argv[2], std::ios::binary);
      dosya << kilavuzSayfasi();
      // A failed open leaves the stream in error and the flush forces out buffered bytes, so both
      // a bad path and a full disk show up here.
      if (!dosya.flush()) {
        std::cerr << "Yazılamadı: " << argv[2] << '\n';
        return cikisHataliGirdi;
      }
    } else {
      std::cout << kilavuzSayfasi();
    }
    return cikisTamam;
  }
  auto it = std::find_if(liste.begin(), liste.end(), [&](const Komut& k) { return k.ad == ad; });
  if (it == liste.end()) {
    std::cerr << "Bilinmeyen komut: " << ad << "\n\n" << yardimMetni();
    return cikisHataliGirdi;
  }
  // argc is at least 2 here, so the range is valid and is empty when only the command was given.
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
    return cikisHataliGirdi;
  } catch (const std::exception& h) {
    std::cerr << "Hata: " << h.what() << '\n';
    return cikisHataliGirdi;
  }
}
