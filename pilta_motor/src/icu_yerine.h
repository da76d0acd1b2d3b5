#pragma once
// What the engine takes from the ICU library, for a build without it (PILTA_ICU=OFF, Windows):
// the White_Space property and the Turkish case mapping. The Hijri calendar is hicri_takvim.h.
#include <string>
#include <string_view>

namespace pilta {

// The Unicode White_Space property: a fixed list of 25 code points.
constexpr bool beyazBosluk(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Upper or lower case of a UTF-8 text by the Turkish rules of the operating system (Windows:
// LCMapStringEx with "tr-TR" and linguistic casing). "ß" becomes "SS" as with ICU; the other
// one-to-many mappings of Unicode (ligatures such as "ﬁ", a few Greek and Armenian letters) stay
// one to one there.
std::string sistemHarfDonusumu(std::string_view metin, bool buyuk);

// The UTF-8 text in Unicode normal form C (Windows: NormalizeString); unchanged when the system
// refuses it, as the ICU build does.
std::string sistemNfc(std::string_view metin);

}  // namespace pilta
