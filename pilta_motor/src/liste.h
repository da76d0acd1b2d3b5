#pragma once
// Reads a pasted staff list (tab-, semicolon- or comma-separated) into person entries.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pilta {

struct ListeKisisi {
  std::string ad;
  std::string sicil;
  bool operator==(const ListeKisisi&) const = default;
};

struct ListeCozumu {
  std::vector<ListeKisisi> kisiler;
  std::vector<std::string> telefonlar;  // parallel to kisiler
  std::vector<std::string> noktalar;    // parallel to kisiler: the post-name cell
  std::vector<std::string> notlar;
  int zatenKayitli = 0;
};

ListeCozumu personelListesiCoz(std::string_view metin, const std::vector<ListeKisisi>& mevcut = {},
                               const std::vector<std::string>& noktaAdlari = {});

// Column kind named by a header cell: "ad", "soyad", "sicil", "telefon", "nokta", "sira", "atla".
std::optional<std::string> baslikTuru(std::string_view hucre);
bool baslikMi(std::string_view hucre);

}  // namespace pilta
