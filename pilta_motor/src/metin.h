#pragma once
// UTF-8 text helpers and Turkish-aware casing (dotted and dotless i keep their identity).
#include <string>
#include <string_view>
#include <vector>

namespace pilta {

// The text in Unicode normal form C: a letter typed or pasted as base + combining mark ("I" +
// U+0307, "s" + U+0327) becomes the one precomposed letter ("İ", "ş") the keyboard gives.
std::string nfc(std::string_view metin);

// Upper/lower case with the Turkish rules: i ↔ İ, ı ↔ I. Both work on the NFC form, so a
// decomposed "İ" lower-cases to "i", not to "ı" + U+0307.
std::string buyukHarf(std::string_view metin);
std::string kucukHarf(std::string_view metin);

// Trims white space (Unicode white space included) at both ends.
std::string kirp(std::string_view metin);
// Trims and replaces every run of white space by one blank.
std::string boslukSadelestir(std::string_view metin);

// Code points of a UTF-8 text, and back.
std::u32string utf32(std::string_view metin);
std::string utf8(std::u32string_view metin);
std::string utf8(char32_t kod);

// Number of code points.
std::size_t harfSayisi(std::string_view metin);
// The code points [bas, bas+adet) as UTF-8.
std::string harfler(std::string_view metin, std::size_t bas, std::size_t adet = std::string::npos);

// Split at a separator text; empty pieces kept.
std::vector<std::string> bol(std::string_view metin, std::string_view ayirici);
std::string birlestir(const std::vector<std::string>& parcalar, std::string_view ayirici);

bool baslarMi(std::string_view metin, std::string_view bas);
bool icerirMi(std::string_view metin, std::string_view parca);

// Name key: trimmed, white space collapsed, "İ"→"i", "I"→"ı", lower-cased.
std::string adAnahtari(std::string_view metin);
// Search key: the name key with ı ş ğ ü ö ç â î û folded to plain Latin letters.
std::string aramaAnahtari(std::string_view metin);
// File-name key: two names with the same key must not be written as two files into one folder.
// The Turkish lower case, with the dotless ı folded onto i: a case-insensitive disk (Windows,
// macOS) folds I with i as the rest of the world does, so "IPEK" and "ipek" are one file there
// although Turkish keeps them apart. Other letters (ş, ğ, ü, ö, ç) stay: disks keep them distinct
// from s, g, u, o, c.
std::string dosyaAdiAnahtari(std::string_view metin);

}  // namespace pilta
