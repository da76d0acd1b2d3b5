/*
 * Scans UTF-8 text one code point at a time to trim, count, slice and split it, and builds
 * comparison keys on top of Turkish-aware casing. The scanning functions share sonrakiHarf, which
 * moves a byte index forward, so their slices are cut from the original bytes. Casing first brings
 * the text to NFC and then runs through ICU or, with PILTA_ICU_YOK, through the substitutes in
 * icu_yerine.h. The keys are layered: aramaAnahtari folds the result of adAnahtari, while
 * dosyaAdiAnahtari starts from the lower case alone and leaves white space as it is.
 */
#include "metin.h"

#ifdef PILTA_ICU_YOK
#include "icu_yerine.h"
#else
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#endif
#include <unicode/utf8.h>  // macros only, no library

namespace pilta {

namespace {

constexpr char32_t yerineKonan = 0xFFFD;

#ifndef PILTA_ICU_YOK
icu::UnicodeString unicodeOf(std::string_view metin) {
  return icu::UnicodeString::fromUTF8(
      icu::StringPiece(metin.data(), static_cast<int32_t>(metin.size())));
}

std::string utf8Of(const icu::UnicodeString& u) {
  std::string sonuc;
  u.toUTF8String(sonuc);
  return sonuc;
}
#endif

bool asciiMi(std::string_view metin) {
  for (unsigned char c : metin)
    if (c >= 0x80) return false;
  return true;
}

// Reads the code point at byte i and advances i; broken sequences count as one U+FFFD.
char32_t sonrakiHarf(std::string_view metin, std::size_t& i) {
  // U8_NEXT works on signed 32-bit offsets, so the text must be shorter than 2 GiB, and i must be
  // below its size on entry. A broken sequence yields a negative value but still moves the offset
  // by at least one byte, which is what lets the callers' loops end.
  UChar32 c = 0;
  int32_t konum = static_cast<int32_t>(i);
  const auto* s = reinterpret_cast<const uint8_t*>(metin.data());
  U8_NEXT(s, konum, static_cast<int32_t>(metin.size()), c);
  i = static_cast<std::size_t>(konum);
  return c < 0 ? yerineKonan : static_cast<char32_t>(c);
}

#ifdef PILTA_ICU_YOK
bool bosluk(char32_t c) { return beyazBosluk(c); }
#else
bool bosluk(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }

icu::UnicodeString nfcOf(std::string_view metin) {
  auto u = unicodeOf(metin);
  // Pure ASCII is already in normal form C, so the normalizer is skipped.
  if (asciiMi(metin)) return u;
  UErrorCode hata = U_ZERO_ERROR;
  const icu::Normalizer2* n = icu::Normalizer2::getNFCInstance(hata);
  // A normalizer that cannot be loaded is not reported: the text goes on unnormalized.
  if (U_FAILURE(hata) || !n) return u;
  icu::UnicodeString sonuc = n->normalize(u, hata);
  return U_FAILURE(hata) ? u : sonuc;
}
#endif

}  // namespace

#ifdef PILTA_ICU_YOK
std::string nfc(std::string_view metin) {
  if (asciiMi(metin)) return std::string(metin);
  return sistemNfc(metin);
}

std::string buyukHarf(std::string_view metin) { return sistemHarfDonusumu(nfc(metin), true); }

std::string kucukHarf(std::string_view metin) { return sistemHarfDonusumu(nfc(metin), false); }
#else
std::string nfc(std::string_view metin) {
  if (asciiMi(metin)) return std::string(metin);
  return utf8Of(nfcOf(metin));
}

std::string buyukHarf(std::string_view metin) {
  auto u = nfcOf(metin);
  // Both replacements must precede toUpper, because the root locale maps i and ı alike to I. Their
  // order is free, since neither one produces the other's input: "iı" becomes "İı", then "İI", and
  // toUpper leaves both letters alone.
  u.findAndReplace(icu::UnicodeString(u"i"), icu::UnicodeString(u"\u0130"));
  u.findAndReplace(icu::UnicodeString(u"\u0131"), icu::UnicodeString(u"I"));
  u.toUpper(icu::Locale::getRoot());
  return utf8Of(u);
}

std::string kucukHarf(std::string_view metin) {
  auto u = nfcOf(metin);
  // Mapped first: a plain lower-casing would turn İ into i with a combining dot.
  u.findAndReplace(icu::UnicodeString(u"\u0130"), icu::UnicodeString(u"i"));
  u.findAndReplace(icu::UnicodeString(u"I"), icu::UnicodeString(u"\u0131"));
  u.toLower(icu::Locale::getRoot());
  return utf8Of(u);
}
#endif

// Finds the first and the end of the last non-blank code point in a single forward pass. For " ab
// " bas is 1 and son is 3, so two bytes are kept. With nothing but blanks bas stays at the size
// and son at 0, which gives the empty text.
std::string kirp(std::string_view metin) {
  std::size_t i = 0, bas = metin.size(), son = 0;
  while (i < metin.size()) {
    std::size_t once = i;
    char32_t c = sonrakiHarf(metin, i);
    if (!bosluk(c)) {
      if (bas == metin.size()) bas = once;
      son = i;
    }
  }
  if (bas >= son) return {};
  return std::string(metin.substr(bas, son - bas));
}

std::string boslukSadelestir(std::string_view metin) {
  std::string sonuc;
  sonuc.reserve(metin.size());
  bool bekleyenBosluk = false;
  std::size_t i = 0;
  while (i < metin.size()) {
    std::size_t once = i;
    char32_t c = sonrakiHarf(metin, i);
    if (bosluk(c)) {
      // A blank is owed only once something has been written, which drops leading white space. It
      // is paid when the next letter arrives, so a trailing run is never written.
      bekleyenBosluk = !sonuc.empty();
      continue;
    }
    if (bekleyenBosluk) sonuc += ' ';
    bekleyenBosluk = false;
    sonuc.append(metin.substr(once, i - once));
  }
  return sonuc;
}

std::u32string utf32(std::string_view metin) {
  std::u32string sonuc;
  sonuc.reserve(metin.size());
  std::size_t i = 0;
  while (i < metin.size()) sonuc.push_back(sonrakiHarf(metin, i));
  return sonuc;
}

std::string utf8(char32_t kod) {
  // Surrogates and values above U+10FFFF have no valid UTF-8 form and are written as U+FFFD.
  if (kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) kod = yerineKonan;
  std::string s;
  if (kod < 0x80) {
    s += static_cast<char>(kod);
  } else if (kod < 0x800) {
    // Lead byte with the upper bits, then six bits per continuation byte: U+0131 gives 0xC4 0xB1.
    s += static_cast<char>(0xC0 | (kod >> 6));
    s += static_cast<char>(0x80 | (kod & 0x3F));
  } else if (kod < 0x10000) {
    s += static_cast<char>(0xE0 | (kod >> 12));
    s += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (kod & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (kod >> 18));
    s += static_cast<char>(0x80 | ((kod >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (kod & 0x3F));
  }
  return s;
}

std::string utf8(std::u32string_view metin) {
  std::string sonuc;
  sonuc.reserve(metin.size());
  for (char32_t c : metin) sonuc += utf8(c);
  return sonuc;
}

std::size_t harfSayisi(std::string_view metin) {
  std::size_t n = 0, i = 0;
  while (i < metin.size()) {
    sonrakiHarf(metin, i);
    ++n;
  }
  return n;
}

// Counts bas and adet separately instead of adding them, so the default adet of npos cannot
// overflow and means "to the end". A start beyond the last letter gives the empty text.
std::string harfler(std::string_view metin, std::size_t bas, std::size_t adet) {
  std::size_t i = 0, sayac = 0;
  while (i < metin.size() && sayac < bas) {
    sonrakiHarf(metin, i);
    ++sayac;
  }
  std::size_t baslangic = i;
  sayac = 0;
  while (i < metin.size() && sayac < adet) {
    sonrakiHarf(metin, i);
    ++sayac;
  }
  return std::string(metin.substr(baslangic, i - baslangic));
}

std::vector<std::string> bol(std::string_view metin, std::string_view ayirici) {
  std::vector<std::string> parcalar;
  if (ayirici.empty()) {
    // No separator: one piece per character.
    std::size_t i = 0;
    while (i < metin.size()) {
      std::size_t once = i;
      sonrakiHarf(metin, i);
      parcalar.emplace_back(metin.substr(once, i - once));
    }
    return parcalar;
  }
  // "a,,b" split at "," gives "a", "" and "b". An empty text gives one empty piece here, but none
  // in the per-character branch above.
  std::size_t bas = 0;
  while (true) {
    auto k = metin.find(ayirici, bas);
    if (k == std::string_view::npos) {
      parcalar.emplace_back(metin.substr(bas));
      return parcalar;
    }
    parcalar.emplace_back(metin.substr(bas, k - bas));
    bas = k + ayirici.size();
  }
}

std::string birlestir(const std::vector<std::string>& parcalar, std::string_view ayirici) {
  std::string sonuc;
  for (std::size_t i = 0; i < parcalar.size(); ++i) {
    if (i) sonuc += ayirici;
    sonuc += parcalar[i];
  }
  return sonuc;
}

bool baslarMi(std::string_view metin, std::string_view bas) { return metin.starts_with(bas); }

bool icerirMi(std::string_view metin, std::string_view parca) {
  return metin.find(parca) != std::string_view::npos;
}

std::string adAnahtari(std::string_view metin) { return kucukHarf(boslukSadelestir(metin)); }

std::string aramaAnahtari(std::string_view metin) {
  auto anahtar = adAnahtari(metin);
  // All letters folded below lie outside ASCII, so an ASCII key is already final.
  if (asciiMi(anahtar)) return anahtar;
  std::string sonuc;
  sonuc.reserve(anahtar.size());
  std::size_t i = 0;
  while (i < anahtar.size()) {
    std::size_t once = i;
    char32_t c = sonrakiHarf(anahtar, i);
    // Capitals need no cases because the key is already lower-cased. Letters without a case keep
    // their own bytes.
    switch (c) {
      case U'ı':
      case U'î':
        sonuc += 'i';
        break;
      case U'ş':
        sonuc += 's';
        break;
      case U'ğ':
        sonuc += 'g';
        break;
      case U'ü':
      case U'û':
        sonuc += 'u';
        break;
      case U'ö':
        sonuc += 'o';
        break;
      case U'ç':
        sonuc += 'c';
        break;
      case U'â':
        sonuc += 'a';
        break;
      default:
        sonuc.append(anahtar, once, i - once);
    }
  }
  return sonuc;
}

std::string dosyaAdiAnahtari(std::string_view metin) {
  const std::string kucuk = kucukHarf(metin);
  std::string anahtar;
  anahtar.reserve(kucuk.size());
  for (std::size_t i = 0; i < kucuk.size(); ++i) {
    // Going byte by byte is sound because a UTF-8 lead byte never occurs inside another letter. At
    // the last byte compare sees only the one byte left and does not match. The extra ++i skips
    // the second octet of ı.
    if (kucuk.compare(i, 2, "\u0131") == 0) {  // ı, two octets in UTF-8
      anahtar += 'i';
      ++i;
    } else {
      anahtar += kucuk[i];
    }
  }
  return anahtar;
}

}  // namespace pilta
