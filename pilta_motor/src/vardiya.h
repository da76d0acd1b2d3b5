#pragma once
// Shift definitions and everything derived from their timing.
#include <optional>
#include <string>
#include <vector>

#include "json.h"

namespace pilta {

enum class VardiyaZamani { sabah, aksam, gece };
// Kind of a grid cell: the shift's time class, or a day on leave.
enum class VardiyaTuru { sabah, aksam, gece, izin };

struct Vardiya {
  std::string id;
  std::string ad;
  std::string kisa;
  int baslangic = 480;  // minutes after midnight, 0..1439
  int sure = 480;       // minutes from start to end, break included, 1..1440
  int mola = 0;         // unpaid break, 0..sure-1

  int bitis() const { return baslangic + sure; }       // may exceed 1440
  int calismaDakikasi() const { return sure - mola; }  // worked minutes
  int geceDakikasi() const;                            // minutes within 20:00–06:00
  bool geceVardiyasi() const { return 2 * geceDakikasi() > sure; }
  VardiyaZamani zaman() const;
  std::string saatYazisi() const;  // 22.00-06.00

  Json toJson() const;
  static Vardiya fromJson(const Json& j);
  bool operator==(const Vardiya&) const = default;
};

VardiyaTuru vardiyaTuruOf(VardiyaZamani z);

// Rest in minutes between shift a on day d and shift b on day d+1 (may be negative).
int aradakiDinlenme(const Vardiya& a, const Vardiya& b);

// The note telling on which day a shift touching midnight is written; absent when none does.
std::optional<std::string> geceYarisiNotu(const std::vector<Vardiya>& vardiyalar);

}  // namespace pilta
