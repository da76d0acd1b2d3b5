// Windows' own national-language support in place of ICU (builds with PILTA_ICU=OFF).
#ifdef PILTA_ICU_YOK
#ifndef _WIN32
#error "PILTA_ICU=OFF needs Windows"
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "icu_yerine.h"
#include "metin.h"

namespace pilta {

namespace {

// A code point from U+10000 on becomes a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving
// 0xD83D and 0xDE00. wchar_t has 16 bits on Windows.
std::wstring utf16(std::u32string_view kodlar) {
  std::wstring sonuc;
  for (char32_t c : kodlar) {
    if (c < 0x10000) {
      sonuc.push_back(static_cast<wchar_t>(c));
    } else {
      c -= 0x10000;
      sonuc.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
      sonuc.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
    }
  }
  return sonuc;
}

std::string utf8Of(const std::wstring& metin) {
  std::u32string kodlar;
  for (std::size_t i = 0; i < metin.size(); ++i) {
    char32_t c = static_cast<char16_t>(metin[i]);
    // Two units are joined when a low half follows a high one, and ++i then skips the low half; a
    // lone half goes on as a single unit.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < metin.size() && metin[i + 1] >= 0xDC00 &&
        metin[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(metin[++i]) - 0xDC00);
    kodlar.push_back(c);
  }
  return utf8(kodlar);
}

}  // namespace

std::string sistemNfc(std::string_view metin) {
  if (metin.empty()) return {};
  const std::wstring kaynak = utf16(utf32(metin));
  const int uzunluk = static_cast<int>(kaynak.size());
  // The first call, without a buffer, returns an estimate of the length; the second returns the
  // real one, hence the resize. A result of 0 or less is a failure, and the text goes back
  // unchanged.
  int n = NormalizeString(NormalizationC, kaynak.data(), uzunluk, nullptr, 0);
  if (n <= 0) return std::string(metin);
  std::wstring hedef(static_cast<std::size_t>(n), L'\0');
  n = NormalizeString(NormalizationC, kaynak.data(), uzunluk, hedef.data(), n);
  if (n <= 0) return std::string(metin);
  hedef.resize(static_cast<std::size_t>(n));
  return utf8Of(hedef);
}

std::string sistemHarfDonusumu(std::string_view metin, bool buyuk) {
  // LCMapStringEx does not accept a source length of 0, so an empty text is answered here.
  if (metin.empty()) return {};
  // Through UTF-32 first: broken UTF-8 becomes U+FFFD exactly as everywhere else in the engine.
  std::wstring kaynak;
  for (char32_t c : utf32(metin)) {
    if (buyuk && c == U'ß') {
      kaynak += L"SS";  // the one-to-many mapping a name meets; NLS maps one to one
    } else if (c < 0x10000) {
      kaynak.push_back(static_cast<wchar_t>(c));
    } else {
      c -= 0x10000;
      kaynak.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
      kaynak.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
    }
  }
  // Linguistic casing makes the Turkish pairs i-İ and ı-I come out; without it i would become I.
  const DWORD bayrak = (buyuk ? LCMAP_UPPERCASE : LCMAP_LOWERCASE) | LCMAP_LINGUISTIC_CASING;
  const int uzunluk = static_cast<int>(kaynak.size());
  int n = LCMapStringEx(L"tr-TR", bayrak, kaynak.data(), uzunluk, nullptr, 0, nullptr, nullptr, 0);
  if (n <= 0) return std::string(metin);
  std::wstring hedef(static_cast<std::size_t>(n), L'\0');
  // The size asked for above is passed as the buffer length. With an explicit source length no
  // terminating null is counted, so n covers the text alone.
  n = LCMapStringEx(L"tr-TR", bayrak, kaynak.data(), uzunluk, hedef.data(), n, nullptr, nullptr, 0);
  if (n <= 0) return std::string(metin);
  hedef.resize(static_cast<std::size_t>(n));
  std::u32string kodlar;
  for (std::size_t i = 0; i < hedef.size(); ++i) {
    char32_t c = static_cast<char16_t>(hedef[i]);
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < hedef.size() && hedef[i + 1] >= 0xDC00 &&
        hedef[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(hedef[++i]) - 0xDC00);
    kodlar.push_back(c);
  }
  return utf8(kodlar);
}

}  // namespace pilta
#endif
