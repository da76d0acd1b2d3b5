// Writes one of the benchmarks' large businesses as a business file, for measuring whole
// commands (scripts/buyume):  pilta_isletme_uret KISI rahat|kisa DOSYA
//   rahat: the large business as built (every place can be filled);
//   kisa:  the same with every third person gone, so places stay open.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "buyuk_isletme.h"

int main(int argc, char** argv) {
  using namespace pilta;
  if (argc != 4) {
    std::fprintf(stderr, "kullanım: pilta_isletme_uret KİŞİ rahat|kisa DOSYA\n");
    return 2;
  }
  const int kisi = std::stoi(argv[1]);
  const std::string tur = argv[2];
  if (kisi <= 0 || (tur != "rahat" && tur != "kisa")) {
    std::fprintf(stderr, "kişi sayısı pozitif, tür rahat ya da kisa olmalı\n");
    return 2;
  }
  Isletme is = buyukIsletme(kisi);
  is.id = "olcum-" + tur + "-" + argv[1];
  is.ad = "Ölçüm " + std::string(argv[1]);
  if (tur == "kisa") {
    std::vector<Personel> kalan;
    for (std::size_t i = 0; i < is.personel.size(); ++i)
      if (i % 3 != 2) kalan.push_back(is.personel[i]);
    is.personel = std::move(kalan);
  }
  std::ofstream f(argv[3], std::ios::binary);
  f << is.jsonYazisi();
  return f.good() ? 0 : 1;
}
