#include "cikti/takvim.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>

#include "metin.h"
#include "vardiya.h"
#include "zaman.h"

namespace pilta {

namespace {

constexpr std::string_view kBolge = "Europe/Istanbul";

// Turkey has kept UTC+3 all year since September 2016; earlier months are not planned any more.
constexpr std::string_view kBolgeTanimi =
    "BEGIN:VTIMEZONE\r\n"
    "TZID:Europe/Istanbul\r\n"
    "X-LIC-LOCATION:Europe/Istanbul\r\n"
    "BEGIN:STANDARD\r\n"
    "TZOFFSETFROM:+0300\r\n"
    "TZOFFSETTO:+0300\r\n"
    "TZNAME:+03\r\n"
    "DTSTART:19700101T000000\r\n"
    "END:STANDARD\r\n"
    "END:VTIMEZONE\r\n";

// Ids are made by the program from letters, digits and "-", but a hand-edited file may hold
// anything: a UID keeps only what is safe in it and writes the rest as %XX.
std::string uidParcasi(std::string_view id) {
  std::string s;
  for (unsigned char c : id) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '.' || c == '_') {
      s += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      s += buf;
    }
  }
  return s;
}

std::string yerelZaman(std::chrono::sys_days gun, int dakika) {
  const auto an = gun + std::chrono::minutes(dakika);
  const auto g = std::chrono::floor<std::chrono::days>(an);
  const std::chrono::year_month_day ymd(g);
  const auto dk = std::chrono::duration_cast<std::chrono::minutes>(an - g).count();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02u%02uT%02d%02d00", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(dk / 60), static_cast<int>(dk % 60));
  return buf;
}

std::string utcZaman(std::chrono::sys_seconds an) {
  const auto g = std::chrono::floor<std::chrono::days>(an);
  const std::chrono::year_month_day ymd(g);
  const std::chrono::hh_mm_ss<std::chrono::seconds> s(an - g);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(s.hours().count()), static_cast<int>(s.minutes().count()),
                static_cast<int>(s.seconds().count()));
  return buf;
}

// The instant of a local wall-clock time (the business's change time is kept as local time).
std::chrono::sys_seconds utcAni(ZamanDamgasi yerel) {
  const auto sn = std::chrono::floor<std::chrono::seconds>(yerel);
  const auto g = std::chrono::floor<std::chrono::days>(sn);
  const std::chrono::year_month_day ymd(std::chrono::sys_days(g.time_since_epoch()));
  const std::chrono::hh_mm_ss<std::chrono::seconds> s(sn - g);
  std::tm t{};
  t.tm_year = static_cast<int>(ymd.year()) - 1900;
  t.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
  t.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
  t.tm_hour = static_cast<int>(s.hours().count());
  t.tm_min = static_cast<int>(s.minutes().count());
  t.tm_sec = static_cast<int>(s.seconds().count());
  t.tm_isdst = -1;
  const std::time_t an = std::mktime(&t);
  // A time the C library cannot place is taken as UTC: still later than any earlier change.
  if (an == static_cast<std::time_t>(-1)) return std::chrono::sys_seconds(sn.time_since_epoch());
  return std::chrono::sys_seconds(std::chrono::seconds(an));
}

std::chrono::sys_days gunu(const Tarih& t) {
  return std::chrono::sys_days(std::chrono::year(t.yil) /
                               std::chrono::month(static_cast<unsigned>(t.ay)) /
                               std::chrono::day(static_cast<unsigned>(t.gun)));
}

// The person's assignments with a known shift in the month, by day and then by start time.
std::vector<const Atama*> olaylar(const Isletme& isletme, std::string_view ay,
                                  const Personel& kisi) {
  std::vector<const Atama*> sonuc;
  const Cizelge* c = isletme.cizelgeler.bul(std::string(ay));
  if (!c) return sonuc;
  for (const Atama& a : c->atamalar) {
    if (a.p != kisi.id || a.v.empty() || !isletme.vardiya(a.v)) continue;
    if (!baslarMi(a.g, ay) || !tarihCoz(a.g)) continue;
    sonuc.push_back(&a);
  }
  // Within a day by start time, so the ordinal of a second shift that day follows the clock.
  std::stable_sort(sonuc.begin(), sonuc.end(), [&](const Atama* x, const Atama* y) {
    if (x->g != y->g) return *tarihCoz(x->g) < *tarihCoz(y->g);
    return isletme.vardiya(x->v)->baslangic < isletme.vardiya(y->v)->baslangic;
  });
  return sonuc;
}

}  // namespace

long long takvimSirasi(std::chrono::sys_seconds degisim) {
  // Seconds since 2024-01-01 00:00 UTC: grows with every change and stays within the 32-bit
  // integer calendar apps read it into until the 2090s.
  constexpr std::chrono::sys_seconds kBaslangic{
      std::chrono::sys_days(std::chrono::year(2024) / std::chrono::January / std::chrono::day(1))};
  return std::max<long long>(0, (degisim - kBaslangic).count());
}

std::string takvimKacis(std::string_view metin) {
  std::string s;
  s.reserve(metin.size());
  for (std::size_t i = 0; i < metin.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(metin[i]);
    switch (c) {
      case '\\':
        s += "\\\\";
        break;
      case ';':
        s += "\\;";
        break;
      case ',':
        s += "\\,";
        break;
      case '\n':
        s += "\\n";
        break;
      case '\r':
        if (i + 1 < metin.size() && metin[i + 1] == '\n') break;  // CRLF is one line break
        s += "\\n";
        break;
      default:
        if ((c < 0x20 && c != '\t') || c == 0x7F)
          break;  // other control characters may not stand in a value
        s += static_cast<char>(c);
    }
  }
  return s;
}

std::string takvimSatiri(std::string_view satir) {
  std::string s;
  s.reserve(satir.size() + satir.size() / 70 * 3 + 2);
  std::size_t bas = 0;
  std::size_t sinir = 75;  // octets on this line, the leading space of a continuation included
  while (satir.size() - bas > sinir) {
    std::size_t son = bas + sinir;
    // Back up to the start of a UTF-8 sequence: a continuation byte is 10xxxxxx.
    while (son > bas && (static_cast<unsigned char>(satir[son]) & 0xC0) == 0x80) --son;
    if (son == bas) son = bas + sinir;  // not UTF-8 at all: cut where the octets say
    s.append(satir.substr(bas, son - bas));
    s += "\r\n ";
    bas = son;
    sinir = 74;
  }
  s.append(satir.substr(bas));
  s += "\r\n";
  return s;
}

int takvimOlaySayisi(const Isletme& isletme, std::string_view ay, const Personel& kisi) {
  return static_cast<int>(olaylar(isletme, ay, kisi).size());
}

std::string takvimOlustur(const Isletme& isletme, std::string_view ay, const Personel& kisi,
                          std::chrono::sys_seconds damga) {
  std::string s;
  auto satir = [&](std::string_view ad, std::string_view deger) {
    std::string t(ad);
    t += ':';
    t += deger;
    s += takvimSatiri(t);
  };
  satir("BEGIN", "VCALENDAR");
  satir("VERSION", "2.0");
  satir("PRODID", "-//Dorvane Information Technology//Pilta//TR");
  satir("CALSCALE", "GREGORIAN");
  satir("METHOD", "PUBLISH");
  satir("X-WR-CALNAME", takvimKacis(kisi.ad + " · " + isletme.ad + " · " + ayGoster(ay)));
  satir("X-WR-TIMEZONE", kBolge);
  s += kBolgeTanimi;

  const std::string dt = utcZaman(damga);
  // Every event carries the business's change time: a later export after any change has a higher
  // SEQUENCE and a later LAST-MODIFIED, so a calendar that already holds the day's event replaces
  // it instead of keeping the older one.
  const auto degisim = utcAni(isletme.guncelleme);
  const std::string sonDegisim = utcZaman(degisim);
  const std::string sira = std::to_string(takvimSirasi(degisim));
  // The UID names the person's day, not the shift: moving the day to another shift or post
  // updates the same event. A second shift on the same day is the day's second event.
  const std::string uidKoku = "pilta-" + uidParcasi(isletme.id) + "-" + uidParcasi(kisi.id) + "-";
  auto uidYap = [&](const std::string& gunYazisi, int k) {
    std::string uid = uidKoku + gunYazisi;
    if (k > 1) uid += "-" + std::to_string(k);
    return uid + "@pilta";
  };
  // Events a day may have had before: as many as the business has shifts, at most three.
  const int enCokSira = std::clamp(static_cast<int>(isletme.vardiyalar.size()), 1, 3);
  auto iptal = [&](const Tarih& t, const std::string& gunYazisi, int k) {
    const std::chrono::sys_days gun = gunu(t);
    satir("BEGIN", "VEVENT");
    satir("UID", uidYap(gunYazisi, k));
    satir("DTSTAMP", dt);
    satir("LAST-MODIFIED", sonDegisim);
    satir("SEQUENCE", sira);
    satir("DTSTART;VALUE=DATE", yerelZaman(gun, 0).substr(0, 8));
    satir("DTEND;VALUE=DATE", yerelZaman(gun, 1440).substr(0, 8));
    satir("SUMMARY", takvimKacis("Vardiya yok"));
    satir("STATUS", "CANCELLED");
    satir("TRANSP", "TRANSPARENT");
    satir("END", "VEVENT");
  };

  const auto vardiyalar = olaylar(isletme, ay, kisi);
  std::size_t j = 0;
  for (const Tarih& t : ayGunleri(ay)) {
    const std::string gunTarihi = tarihYaz(t);
    std::string gunYazisi = gunTarihi;
    std::erase(gunYazisi, '-');
    int k = 0;
    for (; j < vardiyalar.size() && *tarihCoz(vardiyalar[j]->g) == t; ++j) {
      const Atama* a = vardiyalar[j];
      const Vardiya& v = *isletme.vardiya(a->v);
      const Nokta* n = isletme.nokta(a->n);
      const std::chrono::sys_days gun = gunu(t);
      std::string ozet = v.ad;
      if (n) ozet += " · " + n->ad;
      std::string aciklama = v.saatYazisi();
      if (v.mola > 0) aciklama += " (" + std::to_string(v.mola) + " dk ara dinlenme)";
      aciklama += "\n" + isletme.ad;

      satir("BEGIN", "VEVENT");
      satir("UID", uidYap(gunYazisi, ++k));
      satir("DTSTAMP", dt);
      satir("LAST-MODIFIED", sonDegisim);
      satir("SEQUENCE", sira);
      s += takvimSatiri("DTSTART;TZID=" + std::string(kBolge) + ":" + yerelZaman(gun, v.baslangic));
      s += takvimSatiri("DTEND;TZID=" + std::string(kBolge) + ":" +
                        yerelZaman(gun, v.baslangic + v.sure));
      satir("SUMMARY", takvimKacis(ozet));
      if (n) satir("LOCATION", takvimKacis(n->ad));
      satir("DESCRIPTION", takvimKacis(aciklama));
      satir("TRANSP", "OPAQUE");
      satir("END", "VEVENT");
    }
    // A day without (or with fewer) shifts now: the events an earlier file may have put there
    // are cancelled under their UIDs, so a calendar that imports this file after an older one
    // holds exactly this month's shifts.
    for (int x = k + 1; x <= enCokSira; ++x) iptal(t, gunYazisi, x);
  }
  satir("END", "VCALENDAR");
  return s;
}

std::string takvimDosyaAdi(const Personel& kisi, int sira, std::string_view ay,
                           std::set<std::string>& kullanilanlar) {
  const std::string ayYazisi = ayGoster(ay);
  std::string ad = kisi.ad + " - " + ayYazisi;
  if (kullanilanlar.contains(dosyaAdiAnahtari(ad))) {
    ad =
        kisi.ad + " " + (kisi.sicil.empty() ? std::to_string(sira) : kisi.sicil) + " - " + ayYazisi;
  }
  kullanilanlar.insert(dosyaAdiAnahtari(ad));
  std::string temiz;
  for (char c : ad) {
    const unsigned char u = static_cast<unsigned char>(c);
    temiz +=
        (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos || u < 0x20) ? '-' : c;
  }
  return kirp(temiz);
}

}  // namespace pilta
