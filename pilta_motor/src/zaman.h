#pragma once
// Calendar, clock and timestamps. Days are held as day texts (YYYY-MM-DD), months as keys
// (YYYY-MM).
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pilta {

// A local calendar date without time of day.
struct Tarih {
  int yil = 2024;
  int ay = 1;   // 1..12
  int gun = 1;  // 1..31
  auto operator<=>(const Tarih&) const = default;
  int haftaGunu() const;  // 0 = Monday … 6 = Sunday
};

// Local date-time with microsecond resolution (no zone).
using ZamanDamgasi = std::chrono::local_time<std::chrono::microseconds>;

// The current local time.
ZamanDamgasi simdi();
// Today's local date.
Tarih bugun();

// ISO-8601 local time: milliseconds always, microseconds when not zero
// (2026-03-19T14:05:09.123456).
std::string damgaYaz(ZamanDamgasi an);
// Lenient ISO-8601 reader; absent when the text does not parse.
std::optional<ZamanDamgasi> damgaCoz(std::string_view metin);
Tarih damgaTarihi(ZamanDamgasi an);

// Identifiers: microseconds since the epoch in base 36 + a random number below 2^30 in base 36.
std::string kimlikUret();

std::string tarihYaz(const Tarih& t);
std::optional<Tarih> tarihCoz(std::string_view metin);
std::optional<Tarih> tarihCoz(const std::optional<std::string>& metin);
// Plain texts would otherwise be ambiguous between the two forms above.
std::optional<Tarih> tarihCoz(const std::string& metin);
std::optional<Tarih> tarihCoz(const char* metin);
std::string ayAnahtari(const Tarih& t);

extern const std::array<const char*, 12> ayAdlari;
extern const std::array<const char*, 7> gunAdlari;
extern const std::array<const char*, 7> kisaGunAdlari;

// Day numbers count from Monday 1 January 2024 (day 0); weeks run Monday to Sunday.
int gunNo(const Tarih& t);
int gunNo(std::string_view gunYazisi);  // day text; the text must be valid
Tarih gunTarihi(int no);
int haftaNo(const Tarih& t);
bool haftaSonu(const Tarih& t);
std::vector<Tarih> ayGunleri(std::string_view ay);
std::string ayKaydir(std::string_view ay, int n);
std::string ayGoster(std::string_view ay);
std::string varsayilanAy(const Tarih& bugun);
int gunAraligi(const Tarih& ilk, const Tarih& son);
std::string tarihGoster(const Tarih& t, bool yil = true);

// Clock texts: 08.00; durations: 7,5 saat.
std::string saatYaz(int dakika);
std::optional<int> saatCoz(std::string_view metin);
std::string saatSuresi(int dakika);
std::string saatKisa(int dakika);

}  // namespace pilta
