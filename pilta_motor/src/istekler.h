#pragma once
// Staff requests: a person wants a day off, or a given shift (at a given post) on a day. The
// distribution honours them below the open places and above fairness; an unmet request is only
// an information line of the audit.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"

namespace pilta {

struct Isletme;
struct Cizelge;
struct DagitimSonucu;
class AyKurallari;

enum class IstekTuru { izin, vardiya };

// "izin" / "vardiya" as stored; "İzin" / "Vardiya" shown.
std::string_view ad(IstekTuru t);
std::string_view etiket(IstekTuru t);

struct Istek {
  std::string id;
  std::string personel;
  std::string tarih;  // day text
  IstekTuru tur = IstekTuru::izin;
  std::string vardiya;  // shift id, with tur == vardiya only
  std::string nokta;    // post id, optional
  std::string not_;     // JSON "not"

  // {"id","personel","tarih","tur","vardiya" (with vardiya),"nokta" (when set),"not" (when set)}
  Json toJson() const;
  bool operator==(const Istek&) const = default;
};

// Reads the business's "istekler" list against its staff, shifts and posts (read before it). A
// request that is not an object, has no id, names an unknown person, shift, post or kind, or a
// date that does not parse, is left out with one Turkish sentence in `notlar`. Absent: empty.
// Throws Hata when the value is not a list.
std::vector<Istek> istekleriOku(const Json& j, const Isletme& isletme,
                                std::vector<std::string>* notlar);

// Whether the month's schedule gives the person what the request asks: no shift on the day for
// a day-off request; the shift (at the post, when named) for a shift request.
bool istekKarsilandi(const Istek& istek, const Cizelge& cizelge);

// One request of a month and how the schedule answers it.
struct IstekDurumu {
  const Istek* istek = nullptr;
  bool karsilandi = false;
  std::string neden;  // why not, in Turkish; empty when honoured
};

// The requests dated in the month `cizelge.ay` of people on the business's staff, in the business's
// order, each with whether it is honoured and, when not, the reason.
std::vector<IstekDurumu> istekDurumlari(const Isletme& isletme, const Cizelge& cizelge);

// "İzin istiyor" / "Gece vardiyası istiyor (Ana Kapı)": the request in one short line.
std::string istekYazisi(const Isletme& isletme, const Istek& istek);

// A pasted request list: one request a line, "name, date, izin" or "name, date, shift name",
// cells split by tabs, semicolons or commas. Names match the staff as the staff list does (the
// name key); dates are YYYY-AA-GG, GG.AA.YYYY or GG/AA/YYYY; a header line is skipped. Lines that
// cannot be read are left out with one Turkish sentence each in `notlar`.
struct IstekListesi {
  std::vector<Istek> istekler;  // fresh ids
  std::vector<std::string> notlar;
};
IstekListesi istekListesiCoz(std::string_view metin, const Isletme& isletme);

// The third-person possessive ending of a number as written after its digits: 1 → "'i",
// 2 → "'si", 6 → "'sı", 10 → "'u", 40 → "'ı", 100 → "'ü" ("12 isteğin 11'i karşılandı").
std::string sayiIyelikEki(long long n);

// Counts the requests dated in the month of `sonuc` and those its schedule honours
// (DagitimSonucu::istekSayisi, istekKarsilanan).
void istekleriSay(const Isletme& isletme, DagitimSonucu& sonuc);

// Honours requests in `sonuc`, a month the distribution returned with the rules `kurallar` of the
// same month and options, by handing places between people: a place left by someone who asked
// for the day off goes to somebody free, someone who asked for a shift takes it over or swaps for
// it. Every move keeps the hard rules, fills exactly the places it empties and honours more
// requests than before; among the moves that do, the fairest is taken. Kept, hand-made and
// protected work is never moved. Same input, same output. Returns whether the month changed; the
// counts are brought up to date either way.
bool istekleriKarsila(const Isletme& isletme, const AyKurallari& kurallar, DagitimSonucu& sonuc);

}  // namespace pilta
