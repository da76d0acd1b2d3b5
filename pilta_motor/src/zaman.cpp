#include "zaman.h"

#include <time.h>
#ifndef PILTA_ICU_YOK
#include <unicode/uchar.h>
#endif

#include <charconv>
#include <cstdio>
#include <mutex>
#include <random>

#include "metin.h"
#ifdef PILTA_ICU_YOK
#include "icu_yerine.h"
#endif

namespace pilta {

namespace chr = std::chrono;

namespace {

constexpr chr::sys_days kokGun{chr::year{2024} / chr::January / 1};

// Day arithmetic runs on UTC dates, so daylight-saving changes never shorten or lengthen a day.
chr::sys_days gunOf(const Tarih& t) {
  return chr::sys_days{chr::year{t.yil} / chr::month{static_cast<unsigned>(t.ay)} / chr::day{1}} +
         chr::days{t.gun - 1};
}

Tarih tarihOf(chr::sys_days g) {
  chr::year_month_day ymd{g};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int ayinGunSayisi(int yil, int ay) {
  return static_cast<int>(static_cast<unsigned>(chr::year_month_day_last{
      chr::year{yil}, chr::month_day_last{chr::month{static_cast<unsigned>(
                          ay)}}}.day()));
}

bool rakam(char c) { return c >= '0' && c <= '9'; }

bool hepsiRakam(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!rakam(c)) return false;
  return true;
}

int sayiOf(std::string_view s) {
  int n = 0;
  for (char c : s) n = n * 10 + (c - '0');
  return n;
}

// Splits a month key into year and month; absent when it is not YYYY-MM.
std::optional<std::pair<int, int>> ayCoz(std::string_view ay) {
  auto tire = ay.find('-');
  if (tire == std::string_view::npos) return std::nullopt;
  auto y = ay.substr(0, tire), m = ay.substr(tire + 1);
  bool eksi = !y.empty() && y[0] == '-';
  if (eksi) y.remove_prefix(1);
  if (!hepsiRakam(y) || !hepsiRakam(m) || y.size() > 6 || m.size() > 2) return std::nullopt;
  int a = sayiOf(m);
  if (a < 1 || a > 12) return std::nullopt;
  return std::pair{eksi ? -sayiOf(y) : sayiOf(y), a};
}

std::string dolgulu(long long n, int genislik) {
  std::string s = std::to_string(n < 0 ? -n : n);
  if (static_cast<int>(s.size()) < genislik)
    s.insert(0, static_cast<std::size_t>(genislik) - s.size(), '0');
  if (n < 0) s.insert(0, 1, '-');
  return s;
}

std::string taban36(unsigned long long n) {
  static constexpr char rakamlar[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  if (n == 0) return "0";
  std::string s;
  while (n) {
    s.insert(s.begin(), rakamlar[n % 36]);
    n /= 36;
  }
  return s;
}

// The C library's local calendar time of `t`; false when it cannot place the instant. POSIX has
// localtime_r; Windows has localtime_s with the arguments the other way round and an error code.
// Windows' C runtime takes only instants from 1970-01-01 00:00:00 UTC up to the end of the year
// 3000: an instant before 1970 is refused there (false), where glibc gives its local time.
bool yerelTakvim(time_t t, struct tm& yt) {
#ifdef _WIN32
  return localtime_s(&yt, &t) == 0;
#else
  return localtime_r(&t, &yt) != nullptr;
#endif
}

// The local wall-clock time of an instant in microseconds since the epoch (UTC). False when the
// C library cannot place the instant; `sonuc` is then built from an empty calendar time.
bool yerelZaman(long long utcMikro, ZamanDamgasi& sonuc) {
  long long sn = utcMikro / 1000000, kalan = utcMikro % 1000000;
  if (kalan < 0) {
    kalan += 1000000;
    --sn;
  }
  time_t t = static_cast<time_t>(sn);
  struct tm yt {};
  const bool oldu = yerelTakvim(t, yt);
  if (!oldu) yt = {};
  chr::local_days gun{chr::year{yt.tm_year + 1900} /
                      chr::month{static_cast<unsigned>(yt.tm_mon + 1)} /
                      chr::day{static_cast<unsigned>(yt.tm_mday)}};
  sonuc = ZamanDamgasi{gun} + chr::hours{yt.tm_hour} + chr::minutes{yt.tm_min} +
          chr::seconds{yt.tm_sec} + chr::microseconds{kalan};
  return oldu;
}

}  // namespace

int Tarih::haftaGunu() const {
  // sys_days weekday: Sunday is 0; the model counts Monday as 0.
  return static_cast<int>((chr::weekday{gunOf(*this)}.c_encoding() + 6) % 7);
}

ZamanDamgasi simdi() {
  auto an = chr::system_clock::now();
  ZamanDamgasi yerel;
  yerelZaman(chr::duration_cast<chr::microseconds>(an.time_since_epoch()).count(), yerel);
  return yerel;
}

Tarih bugun() { return damgaTarihi(simdi()); }

Tarih damgaTarihi(ZamanDamgasi an) {
  auto gun = chr::floor<chr::days>(an);
  return tarihOf(chr::sys_days{gun.time_since_epoch()});
}

std::string damgaYaz(ZamanDamgasi an) {
  auto gun = chr::floor<chr::days>(an);
  Tarih t = tarihOf(chr::sys_days{gun.time_since_epoch()});
  long long mikro = (an - gun).count();
  long long saniye = mikro / 1000000;
  long long kesir = mikro % 1000000;
  std::string s = tarihYaz(t) + "T" + dolgulu(saniye / 3600, 2) + ":" +
                  dolgulu(saniye / 60 % 60, 2) + ":" + dolgulu(saniye % 60, 2) + "." +
                  dolgulu(kesir / 1000, 3);
  if (kesir % 1000) s += dolgulu(kesir % 1000, 3);
  return s;
}

std::optional<ZamanDamgasi> damgaCoz(std::string_view metin) {
  // Accepted: date, optional time (T or blank) with optional seconds and fraction, in the
  // extended (2026-03-19T14:05) or basic (20260319T1405) form, optionally followed by Z or an
  // offset; a zoned time is turned into local time.
  std::string_view s = metin;
  std::size_t i = 0;
  auto rakamlar = [&](std::size_t n) -> std::optional<int> {
    if (i + n > s.size()) return std::nullopt;
    auto p = s.substr(i, n);
    if (!hepsiRakam(p)) return std::nullopt;
    i += n;
    return sayiOf(p);
  };
  auto karakter = [&](char c) {
    if (i < s.size() && s[i] == c) {
      ++i;
      return true;
    }
    return false;
  };
  int isaret = 1;
  if (karakter('-'))
    isaret = -1;
  else
    karakter('+');
  auto yil = rakamlar(4);
  if (!yil) return std::nullopt;
  bool genis = karakter('-');
  auto ay = rakamlar(2);
  if (!ay) return std::nullopt;
  if (genis && !karakter('-')) return std::nullopt;
  auto gun = rakamlar(2);
  if (!gun) return std::nullopt;
  int y = isaret * *yil;
  if (*ay < 1 || *ay > 12 || *gun < 1 || *gun > ayinGunSayisi(y, *ay)) return std::nullopt;
  int saat = 0, dakika = 0, saniye = 0;
  long long mikro = 0;
  bool bolge = false;
  long long bolgeSaniye = 0;
  if (i < s.size()) {
    if (!(karakter('T') || karakter('t') || karakter(' '))) return std::nullopt;
    auto sa = rakamlar(2);
    if (!sa) return std::nullopt;
    saat = *sa;
    auto ayrac = [&]() { return genis ? karakter(':') : (karakter(':'), true); };
    if (i < s.size() && s[i] != 'Z' && s[i] != 'z' && s[i] != '+' && s[i] != '-') {
      if (!ayrac()) return std::nullopt;
      auto dk = rakamlar(2);
      if (!dk) return std::nullopt;
      dakika = *dk;
      if (i < s.size() && s[i] != 'Z' && s[i] != 'z' && s[i] != '+' && s[i] != '-') {
        if (!ayrac()) return std::nullopt;
        auto sn = rakamlar(2);
        if (!sn) return std::nullopt;
        saniye = *sn;
        if (karakter('.') || karakter(',')) {
          std::size_t bas = i;
          while (i < s.size() && rakam(s[i])) ++i;
          auto kesir = s.substr(bas, i - bas);
          if (kesir.empty()) return std::nullopt;
          // Digits beyond the microsecond are dropped.
          for (std::size_t k = 0; k < 6; ++k)
            mikro = mikro * 10 + (k < kesir.size() ? kesir[k] - '0' : 0);
        }
      }
    }
    if (i < s.size()) {
      bolge = true;
      if (karakter('Z') || karakter('z')) {
      } else {
        int bi = s[i] == '-' ? -1 : 1;
        ++i;
        auto bs = rakamlar(2);
        if (!bs) return std::nullopt;
        int bd = 0;
        if (i < s.size()) {
          karakter(':');
          auto d = rakamlar(2);
          if (!d) return std::nullopt;
          bd = *d;
        }
        bolgeSaniye = bi * (*bs * 3600LL + bd * 60LL);
      }
      if (i != s.size()) return std::nullopt;
    }
    if (saat > 24 || dakika > 59 || saniye > 59 || (saat == 24 && (dakika || saniye || mikro)))
      return std::nullopt;
  }
  // What is read must be writable in a form this reader takes back: a four-digit year. A time
  // such as 9999-12-31T24:00, or an offset that moves it past the year's end, is refused.
  auto yazilabilir = [](ZamanDamgasi an) -> std::optional<ZamanDamgasi> {
    const int yil = damgaTarihi(an).yil;
    if (yil < 0 || yil > 9999) return std::nullopt;
    return an;
  };
  auto gunler = gunOf({y, *ay, *gun});
  auto yerel = ZamanDamgasi{gunler.time_since_epoch()} + chr::hours{saat} + chr::minutes{dakika} +
               chr::seconds{saniye} + chr::microseconds{mikro};
  if (!bolge) return yazilabilir(yerel);
  // A zoned time: move to UTC, then to the local time of that instant.
  ZamanDamgasi sonuc;
  if (!yerelZaman(yerel.time_since_epoch().count() - bolgeSaniye * 1000000, sonuc))
    return std::nullopt;
  return yazilabilir(sonuc);
}

std::string kimlikUret() {
  static std::mutex kilit;
  static std::mt19937 uretici{std::random_device{}()};
  auto mikro =
      chr::duration_cast<chr::microseconds>(chr::system_clock::now().time_since_epoch()).count();
  unsigned long long rastgele;
  {
    std::lock_guard k(kilit);
    rastgele = uretici() & ((1u << 30) - 1);
  }
  return taban36(static_cast<unsigned long long>(mikro)) + taban36(rastgele);
}

std::string tarihYaz(const Tarih& t) {
  return dolgulu(t.yil, 4) + "-" + dolgulu(t.ay, 2) + "-" + dolgulu(t.gun, 2);
}

std::optional<Tarih> tarihCoz(std::string_view metin) {
  if (metin.size() != 10 || metin[4] != '-' || metin[7] != '-') return std::nullopt;
  auto y = metin.substr(0, 4), m = metin.substr(5, 2), d = metin.substr(8, 2);
  if (!hepsiRakam(y) || !hepsiRakam(m) || !hepsiRakam(d)) return std::nullopt;
  Tarih t{sayiOf(y), sayiOf(m), sayiOf(d)};
  if (t.ay < 1 || t.ay > 12 || t.gun < 1 || t.gun > ayinGunSayisi(t.yil, t.ay)) return std::nullopt;
  return t;
}

std::optional<Tarih> tarihCoz(const std::optional<std::string>& metin) {
  if (!metin) return std::nullopt;
  return tarihCoz(std::string_view(*metin));
}

std::optional<Tarih> tarihCoz(const std::string& metin) {
  return tarihCoz(std::string_view(metin));
}
std::optional<Tarih> tarihCoz(const char* metin) { return tarihCoz(std::string_view(metin)); }

std::string ayAnahtari(const Tarih& t) { return dolgulu(t.yil, 4) + "-" + dolgulu(t.ay, 2); }

const std::array<const char*, 12> ayAdlari = {"Ocak",  "Şubat",   "Mart",   "Nisan",
                                              "Mayıs", "Haziran", "Temmuz", "Ağustos",
                                              "Eylül", "Ekim",    "Kasım",  "Aralık"};
const std::array<const char*, 7> gunAdlari = {"Pazartesi", "Salı",      "Çarşamba", "Perşembe",
                                              "Cuma",      "Cumartesi", "Pazar"};
const std::array<const char*, 7> kisaGunAdlari = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};

int gunNo(const Tarih& t) { return static_cast<int>((gunOf(t) - kokGun).count()); }

int gunNo(std::string_view gunYazisi) {
  if (auto t = tarihCoz(gunYazisi)) return gunNo(*t);
  // Callers pass valid day texts; a broken one still gives a number rather than a crash.
  Tarih t{};
  if (gunYazisi.size() >= 10) {
    std::from_chars(gunYazisi.data(), gunYazisi.data() + 4, t.yil);
    std::from_chars(gunYazisi.data() + 5, gunYazisi.data() + 7, t.ay);
    std::from_chars(gunYazisi.data() + 8, gunYazisi.data() + 10, t.gun);
  }
  if (t.ay < 1 || t.ay > 12) t.ay = 1;
  return gunNo(t);
}

Tarih gunTarihi(int no) { return tarihOf(kokGun + chr::days{no}); }

int haftaNo(const Tarih& t) {
  int g = gunNo(t);
  return g >= 0 ? g / 7 : -((-g + 6) / 7);
}

bool haftaSonu(const Tarih& t) { return t.haftaGunu() >= 5; }

std::vector<Tarih> ayGunleri(std::string_view ay) {
  std::vector<Tarih> gunler;
  auto ym = ayCoz(ay);
  if (!ym) return gunler;
  int n = ayinGunSayisi(ym->first, ym->second);
  gunler.reserve(static_cast<std::size_t>(n));
  for (int g = 1; g <= n; ++g) gunler.push_back({ym->first, ym->second, g});
  return gunler;
}

std::string ayKaydir(std::string_view ay, int n) {
  auto ym = ayCoz(ay);
  if (!ym) return std::string(ay);
  long long toplam = static_cast<long long>(ym->first) * 12 + (ym->second - 1) + n;
  long long yil = toplam >= 0 ? toplam / 12 : -((-toplam + 11) / 12);
  int a = static_cast<int>(toplam - yil * 12) + 1;
  return ayAnahtari({static_cast<int>(yil), a, 1});
}

std::string ayGoster(std::string_view ay) {
  auto tire = ay.find('-');
  auto ym = ayCoz(ay);
  if (!ym || tire == std::string_view::npos) return std::string(ay);
  return std::string(ayAdlari[static_cast<std::size_t>(ym->second - 1)]) + " " +
         std::string(ay.substr(0, tire));
}

std::string varsayilanAy(const Tarih& bugun) {
  std::string ay = ayAnahtari(bugun);
  return bugun.gun >= 20 ? ayKaydir(ay, 1) : ay;
}

int gunAraligi(const Tarih& ilk, const Tarih& son) { return gunNo(son) - gunNo(ilk) + 1; }

std::string tarihGoster(const Tarih& t, bool yil) {
  std::string s = std::to_string(t.gun) + " " +
                  (t.ay >= 1 && t.ay <= 12 ? ayAdlari[static_cast<std::size_t>(t.ay - 1)] : "?");
  if (yil) s += " " + std::to_string(t.yil);
  return s;
}

std::string saatYaz(int dakika) {
  int m = ((dakika % 1440) + 1440) % 1440;
  return dolgulu(m / 60, 2) + "." + dolgulu(m % 60, 2);
}

std::optional<int> saatCoz(std::string_view metin) {
  std::string s;
  for (char32_t c : utf32(metin))
#ifdef PILTA_ICU_YOK
    if (!beyazBosluk(c)) s += utf8(c);
#else
    if (!u_isUWhiteSpace(static_cast<UChar32>(c))) s += utf8(c);
#endif
  if (s.empty()) return std::nullopt;
  int saat = 0, dakika = 0;
  auto ayrac = s.find_first_of(".:,");
  if (ayrac != std::string::npos) {
    std::string_view h = std::string_view(s).substr(0, ayrac),
                     m = std::string_view(s).substr(ayrac + 1);
    if (!hepsiRakam(h) || !hepsiRakam(m) || h.size() > 2 || m.size() > 2) return std::nullopt;
    saat = sayiOf(h);
    // One digit after the separator is tens of minutes: 8.3 is half past eight.
    dakika = m.size() == 1 ? sayiOf(m) * 10 : sayiOf(m);
  } else if (hepsiRakam(s) && s.size() <= 2) {
    saat = sayiOf(s);
  } else if (hepsiRakam(s) && s.size() <= 4) {
    saat = sayiOf(std::string_view(s).substr(0, s.size() - 2));
    dakika = sayiOf(std::string_view(s).substr(s.size() - 2));
  } else {
    return std::nullopt;
  }
  if (dakika > 59 || saat > 24 || (saat == 24 && dakika != 0)) return std::nullopt;
  return (saat * 60 + dakika) % 1440;
}

std::string saatKisa(int dakika) {
  if (dakika % 60 == 0) return std::to_string(dakika / 60);
  // Tenths rounded half away from zero in whole numbers, free of binary fractions.
  long long m = dakika < 0 ? -static_cast<long long>(dakika) : dakika;
  long long onda = (m + 3) / 6;
  std::string s = std::to_string(onda / 10) + "," + std::to_string(onda % 10);
  return dakika < 0 ? "-" + s : s;
}

std::string saatSuresi(int dakika) { return saatKisa(dakika) + " saat"; }

}  // namespace pilta
