// Timing derived from a shift's start, length and break.
#include "vardiya.h"

#include <algorithm>

#include "zaman.h"

namespace pilta {

namespace {

// Treats both spans as half-open minute ranges, so spans that merely touch share 0 minutes. The
// max with 0 keeps disjoint spans from giving a negative length.
int ortusme(int bas1, int bit1, int bas2, int bit2) {
  return std::max(0, std::min(bit1, bit2) - std::max(bas1, bas2));
}

std::string vardiyaAdlari(const std::vector<const Vardiya*>& liste) {
  std::string s;
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (i > 0) s += ", ";
    s += liste[i]->ad + " (" + liste[i]->saatYazisi() + ")";
  }
  return s;
}

}  // namespace

int Vardiya::geceDakikasi() const {
  const int bas = baslangic;
  const int bit = baslangic + sure;
  int toplam = 0;
  // A shift is at most one day long, so it touches at most its own day and the next.
  for (int o : {0, 1440}) {
    // A shift from 22:00 lasting 480 minutes spans 1320 to 1800: the first day's evening window
    // gives 120 and the next day's morning window 360, so 480 in total.
    toplam += ortusme(bas, bit, o, o + 360);
    toplam += ortusme(bas, bit, o + 1200, o + 1440);
  }
  return toplam;
}

VardiyaZamani Vardiya::zaman() const {
  // Needs a strict majority. For 16:00 to midnight the night part is 240 of 480 minutes, which is
  // not more than half, so the start at 960 decides and gives aksam.
  if (2 * geceDakikasi() > sure) return VardiyaZamani::gece;
  if (baslangic >= 240 && baslangic < 720) return VardiyaZamani::sabah;
  if (baslangic >= 720 && baslangic < 1200) return VardiyaZamani::aksam;
  return VardiyaZamani::gece;
}

std::string Vardiya::saatYazisi() const {
  const int bit = ((baslangic + sure) % 1440 + 1440) % 1440;
  return saatYaz(baslangic) + "-" + saatYaz(bit);
}

VardiyaTuru vardiyaTuruOf(VardiyaZamani z) {
  switch (z) {
    case VardiyaZamani::sabah:
      return VardiyaTuru::sabah;
    case VardiyaZamani::aksam:
      return VardiyaTuru::aksam;
    case VardiyaZamani::gece:
      return VardiyaTuru::gece;
  }
  return VardiyaTuru::gece;
}

int aradakiDinlenme(const Vardiya& a, const Vardiya& b) {
  // The 1440 moves b to the following day. With a from 22:00 for 480 minutes and b at 06:00, 360 -
  // 1320 - 480 + 1440 leaves 0 minutes of rest.
  return b.baslangic - a.baslangic - a.sure + 1440;
}

std::optional<std::string> geceYarisiNotu(const std::vector<Vardiya>& vardiyalar) {
  std::vector<const Vardiya*> ertesiGunBiten;
  std::vector<const Vardiya*> geceYarisiBaslayan;
  for (const auto& v : vardiyalar) {
    if (v.bitis() > 1440) ertesiGunBiten.push_back(&v);
    // The end test keeps the two lists disjoint; a shift ending exactly at 1440 counts as
    // finishing on its own day.
    if (v.baslangic < 300 && v.bitis() <= 1440) geceYarisiBaslayan.push_back(&v);
  }
  std::vector<std::string> cumleler;
  if (!ertesiGunBiten.empty())
    cumleler.push_back(
        vardiyaAdlari(ertesiGunBiten) +
        " kutudaki gün başlar, ertesi gün biter: 5'indeki gece, 5'ini 6'sına bağlayan gecedir");
  if (!geceYarisiBaslayan.empty())
    cumleler.push_back(
        vardiyaAdlari(geceYarisiBaslayan) +
        " kutudaki güne gece yarısında başlar: 5'indeki gece, 4'ünü 5'ine bağlayan gecedir");
  if (cumleler.empty()) return std::nullopt;
  std::string not_ = cumleler[0];
  for (std::size_t i = 1; i < cumleler.size(); ++i) not_ += ". " + cumleler[i];
  return not_ + ".";
}

}  // namespace pilta
