#pragma once
// Saved versions of a month's schedule and the comparisons between two states of a month.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cizelge.h"
#include "denetim.h"
#include "isletme.h"
#include "json.h"
#include "zaman.h"

namespace pilta {

struct CizelgeSurumu {
  std::string id;      // kimlikYap(zaman): YYYYMMDD-HHMMSS
  std::string ad;      // name given by the user or by the program
  ZamanDamgasi zaman;  // saving time
  bool otomatik = false;
  Cizelge cizelge;

  static std::string kimlikYap(ZamanDamgasi zaman);

  int elleSayisi() const;   // hand-made assignments with a shift
  int gorevSayisi() const;  // assignments with a shift

  // Keys id, ad, zaman, otomatik (only when true), cizelge.
  Json toJson() const;
  // "id" and "cizelge" are required (Hata otherwise); a missing "ad" reads as "", a missing or
  // unparsable "zaman" as 1 January 2000 00:00.
  // Texts longer than a file may hold fail the read (Hata). An assignment whose day is not a day
  // of the version's month is dropped and an exact repeat kept once, each told in `notlar`.
  static CizelgeSurumu fromJson(const Json& j, std::vector<std::string>* notlar = nullptr);
  bool operator==(const CizelgeSurumu&) const = default;
};

// One changed cell between two states of a month.
struct KutuDegisikligi {
  std::string eski;      // old cell content ("" when empty)
  std::string gun;       // day text
  std::string personel;  // person id
  std::string yeni;      // new cell content
  bool operator==(const KutuDegisikligi&) const = default;
};

// Cell content: post id + "/" + shift id of each assignment ("-" for an empty one), sorted, ",".
std::vector<KutuDegisikligi> kutuDegisiklikleri(const std::vector<Atama>& eski,
                                                const std::vector<Atama>& yeni);
// Number of differing cells; a missing cell differs from a hand-made day off here.
int kutuFarki(const std::vector<Atama>& eski, const std::vector<Atama>& yeni);
// Same assignments with the same hand-made flags, in any order.
bool ayniHal(const std::vector<Atama>& eski, const std::vector<Atama>& yeni);

struct SurumGorevleri {
  std::vector<Atama> atamalar;  // what can be restored into today's business
  int dusen = 0;                // assignments whose person, post or shift no longer exists
};
SurumGorevleri surumGorevleri(const Isletme& isletme, const Cizelge& cizelge);

// The audit of a stored version against today's business, as counts.
UyariSayilari surumUyarilari(const Isletme& isletme, const CizelgeSurumu& surum);

// Versions to delete: beyond 10 named and 5 automatic ones, oldest first, never `yeni` (just
// saved) nor any id in `koru`.
std::vector<CizelgeSurumu> dusecekSurumler(const std::vector<CizelgeSurumu>& surumler,
                                           std::string_view yeni,
                                           const std::set<std::string>& koru);

}  // namespace pilta
