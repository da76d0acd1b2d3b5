#pragma once
// Reads a pasted staff list (tab-, semicolon- or comma-separated) into person entries.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "isletme.h"

namespace pilta {

// One person of a list: a parsed row, or one of the present staff to match the rows against
// (whose phone and post cell go unused).
struct ListeKisisi {
  std::string ad;
  std::string sicil;
  // Initialised here so that {ad, sicil} stays a complete initialiser.
  std::string telefon = {};
  std::string nokta = {};  // the post-name cell as written
  bool operator==(const ListeKisisi&) const = default;
};

struct ListeCozumu {
  std::vector<ListeKisisi> kisiler;  // the rows taken, in list order
  std::vector<std::string> notlar;
  int zatenKayitli = 0;
};

ListeCozumu personelListesiCoz(std::string_view metin, const std::vector<ListeKisisi>& mevcut = {},
                               const std::vector<std::string>& noktaAdlari = {});

// The paste of the staff page: the business's staff (leavers included) are the present staff and
// its posts give the post names.
ListeCozumu isletmeyeGoreCoz(std::string_view metin, const Isletme& isletme);

// A set that holds every post of the business is stored empty (every post), so a post added later
// is open to the person as well.
std::vector<std::string> noktaSeciminiSadelestir(const Isletme& isletme,
                                                 std::vector<std::string> secim);

// Adds the parsed entries to the business as new people; the staff page's paste and
// `pilta-cli liste --ekle` both go through it. Each gets a fresh id unused in the business, the
// name, registry number and phone, and the post whose name has the same search key as the entry's
// post cell as the only permitted post (stored as every post when the business has only that
// one). Returns the number added.
int listeyiEkle(Isletme& isletme, const ListeCozumu& cozum);

// Column kind named by a header cell: "ad", "soyad", "sicil", "telefon", "nokta", "sira", "atla".
std::optional<std::string> baslikTuru(std::string_view hucre);
bool baslikMi(std::string_view hucre);

}  // namespace pilta
