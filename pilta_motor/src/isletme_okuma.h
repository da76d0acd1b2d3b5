#pragma once
// Reading rules shared by the record readers of the business JSON (not for other modules).
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "hata.h"
#include "json.h"
#include "zaman.h"

namespace pilta::okuma {

[[noreturn]] inline void zorunluHata(std::string_view kayit, std::string_view anahtar) {
  throw Hata("Kayıt okunamadı: " + std::string(kayit) + " içinde zorunlu \"" +
             std::string(anahtar) + "\" alanı eksik ya da türü yanlış.");
}

[[noreturn]] inline void turHatasi(std::string_view kayit, std::string_view anahtar) {
  throw Hata("Kayıt okunamadı: " + std::string(kayit) + " içinde \"" + std::string(anahtar) +
             "\" alanının türü yanlış.");
}

// Characters (UTF-8 code points) in a text.
inline std::size_t karakterSayisi(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// Longest id of a person, shift, post or leave, as for a business id.
inline constexpr std::size_t enUzunKimlik = 64;
// Longest name, short label, note or other free text: what the program's one-line fields take at
// most, so nothing the program itself stores (and copies through its JSON for undo) is refused,
// while a text of many megabytes in an edited file is.
inline constexpr std::size_t enUzunYazi = 32767;

// An id read from a file: 1 to enUzunKimlik characters, or the read fails naming the field.
inline const std::string& kimlikSiniri(const std::string& id, std::string_view kayit,
                                       std::string_view anahtar, bool bosOlabilir = false) {
  if (id.empty() && !bosOlabilir)
    throw SinirHatasi("Kayıt okunamadı: " + std::string(kayit) + " içinde \"" +
                      std::string(anahtar) + "\" alanı boş.");
  if (id.size() > enUzunKimlik && karakterSayisi(id) > enUzunKimlik)
    throw SinirHatasi("Kayıt okunamadı: " + std::string(kayit) + " içinde \"" +
                      std::string(anahtar) + "\" alanı " + std::to_string(enUzunKimlik) +
                      " karakterden uzun.");
  return id;
}

// A free text read from a file: at most enUzunYazi characters, or the read fails naming the field.
inline const std::string& yaziSiniri(const std::string& metin, std::string_view kayit,
                                     std::string_view anahtar) {
  if (metin.size() > enUzunYazi && karakterSayisi(metin) > enUzunYazi)
    throw SinirHatasi("Kayıt okunamadı: " + std::string(kayit) + " içinde \"" +
                      std::string(anahtar) + "\" alanı " + std::to_string(enUzunYazi) +
                      " karakterden uzun.");
  return metin;
}

inline void nesneOlmali(const Json& j, std::string_view kayit) {
  if (!j.is_object())
    throw Hata("Kayıt okunamadı: " + std::string(kayit) + " bir JSON nesnesi değil.");
}

// The value under a key, or null when missing.
inline const Json* deger(const Json& j, std::string_view anahtar) {
  auto it = j.find(anahtar);
  if (it == j.end() || it->is_null()) return nullptr;
  return &*it;
}

inline std::string zorunluYazi(const Json& j, std::string_view kayit, std::string_view anahtar) {
  auto it = j.find(anahtar);
  if (it == j.end() || !it->is_string()) zorunluHata(kayit, anahtar);
  return it->get<std::string>();
}

inline std::string yazi(const Json& j, std::string_view kayit, std::string_view anahtar,
                        std::string varsayilan = {}) {
  auto d = deger(j, anahtar);
  if (!d) return varsayilan;
  if (!d->is_string()) turHatasi(kayit, anahtar);
  return d->get<std::string>();
}

inline std::optional<std::string> secimliYazi(const Json& j, std::string_view kayit,
                                              std::string_view anahtar) {
  auto d = deger(j, anahtar);
  if (!d) return std::nullopt;
  if (!d->is_string()) turHatasi(kayit, anahtar);
  return d->get<std::string>();
}

// A JSON number truncated toward zero; huge values saturate instead of overflowing.
inline int tamsayi(const Json& d) {
  if (d.is_number_integer()) {
    if (d.is_number_unsigned()) {
      auto u = d.get<std::uint64_t>();
      return u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                 ? std::numeric_limits<int>::max()
                 : static_cast<int>(u);
    }
    auto v = d.get<std::int64_t>();
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
  }
  double x = std::trunc(d.get<double>());
  if (!(x < static_cast<double>(std::numeric_limits<int>::max())))
    return std::numeric_limits<int>::max();
  if (!(x > static_cast<double>(std::numeric_limits<int>::min())))
    return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}

inline int sayi(const Json& j, std::string_view kayit, std::string_view anahtar, int varsayilan) {
  auto d = deger(j, anahtar);
  if (!d) return varsayilan;
  if (!d->is_number()) turHatasi(kayit, anahtar);
  return tamsayi(*d);
}

// A number kept only when it lies in [alt, ust] after truncation; anything else is dropped.
inline std::optional<int> aralikta(const Json& j, std::string_view anahtar, int alt, int ust) {
  auto d = deger(j, anahtar);
  if (!d || !d->is_number()) return std::nullopt;
  int v = tamsayi(*d);
  if (v < alt || v > ust) return std::nullopt;
  return v;
}

inline bool dogruMu(const Json& j, std::string_view anahtar) {
  auto it = j.find(anahtar);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

// A timestamp text; absent when missing or unreadable.
inline std::optional<ZamanDamgasi> damga(const Json& j, std::string_view kayit,
                                         std::string_view anahtar) {
  auto d = deger(j, anahtar);
  if (!d) return std::nullopt;
  if (!d->is_string()) turHatasi(kayit, anahtar);
  return damgaCoz(d->get_ref<const std::string&>());
}

// A list value: null when missing or null; other than an array fails.
inline const Json* dizi(const Json& j, std::string_view kayit, std::string_view anahtar) {
  auto d = deger(j, anahtar);
  if (d && !d->is_array()) turHatasi(kayit, anahtar);
  return d;
}

inline const Json* nesne(const Json& j, std::string_view kayit, std::string_view anahtar) {
  auto d = deger(j, anahtar);
  if (d && !d->is_object()) turHatasi(kayit, anahtar);
  return d;
}

}  // namespace pilta::okuma
