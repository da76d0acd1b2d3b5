#pragma once
// The records of a business, their JSON, and the staffing queries asked of them.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cizelge.h"
#include "istekler.h"
#include "json.h"
#include "sirali_harita.h"
#include "vardiya.h"
#include "zaman.h"

namespace pilta {

enum class IsletmeTuru { uretim, guvenlik, saglik, turizm, magaza, diger };
enum class TatilDurumu { acik, haftaSonu, kapali };
enum class IzinTuru { yillik, rapor, mazeret, ucretsiz, gelmedi, diger };

inline constexpr IsletmeTuru tumIsletmeTurleri[] = {IsletmeTuru::uretim, IsletmeTuru::guvenlik,
                                                    IsletmeTuru::saglik, IsletmeTuru::turizm,
                                                    IsletmeTuru::magaza, IsletmeTuru::diger};
inline constexpr TatilDurumu tumTatilDurumlari[] = {TatilDurumu::acik, TatilDurumu::haftaSonu,
                                                    TatilDurumu::kapali};
inline constexpr IzinTuru tumIzinTurleri[] = {IzinTuru::yillik,  IzinTuru::rapor,
                                              IzinTuru::mazeret, IzinTuru::ucretsiz,
                                              IzinTuru::gelmedi, IzinTuru::diger};

// Value names as stored ("uretim", "haftaSonu", "yillik" …).
std::string_view ad(IsletmeTuru t);
std::string_view ad(TatilDurumu t);
std::string_view ad(IzinTuru t);
// Labels shown to the user ("Fabrika, üretim", "Hafta sonu gibi", "Yıllık izin" …).
std::string_view etiket(IsletmeTuru t);
std::string_view etiket(TatilDurumu t);
std::string_view etiket(IzinTuru t);
// Night shifts over 7.5 h allowed with written consent in these kinds of business.
bool istisna(IsletmeTuru t);
// Exact name match; otherwise diger / acik / diger.
IsletmeTuru isletmeTuruCoz(const std::optional<std::string>& metin);
TatilDurumu tatilDurumuCoz(const std::optional<std::string>& metin);
IzinTuru izinTuruCoz(const std::optional<std::string>& metin);

// The most people one post may need on one shift; larger stored values are read as this.
inline constexpr int enCokIhtiyac = 99;
// The most staff records (leavers included) a business may hold; a larger file is refused on
// reading. The distribution and the audit are measured up to this size.
inline constexpr std::size_t enCokPersonel = 10000;

struct Nokta {
  std::string id;
  std::string ad;
  std::set<int> gunler{0, 1, 2, 3, 4, 5, 6};  // open weekdays
  SiraliHarita<std::string, int> ihtiyac;     // shift id → people on an ordinary day (> 0 only)
  std::optional<SiraliHarita<std::string, int>> haftaSonu;  // absent: weekend as ihtiyac
  TatilDurumu tatil = TatilDurumu::acik;
  std::string kisa;

  int kisi(std::string_view vardiyaId) const;
  int haftaSonuKisi(std::string_view vardiyaId) const;
  bool vardiyaVar(std::string_view vardiyaId) const;
  bool acik(const Tarih& gun) const;
  static bool tamGunTatil(const Tarih& gun);
  int gereken(std::string_view vardiyaId, const Tarih& gun) const;
  std::string ihtiyacYazisi(const std::vector<Vardiya>& vardiyalar) const;
  std::string gunlerYazisi() const;

  Json toJson() const;
  static Nokta fromJson(const Json& j);
  bool operator==(const Nokta&) const = default;
};

// A span of days, both ends included (day texts).
struct TarihAraligi {
  std::string baslangic;
  std::string bitis;
  bool operator==(const TarihAraligi&) const = default;
};

struct Personel {
  std::string id;
  std::string ad;
  std::vector<std::string> noktalar;  // permitted posts, insertion order, no repeats; empty = all
  bool geceCalisamaz = false;
  bool geceOnayi = false;
  std::set<int> bosGunler;
  bool ayrildi = false;
  std::string not_;  // JSON "not"
  std::optional<std::string> tercihVardiya;
  std::optional<int> tatilGunu;
  std::string sicil;
  std::optional<std::string> ayrilis;    // day text
  std::optional<std::string> baslangic;  // day text
  std::optional<int> haftalikSaat;       // 1..45
  std::optional<int> haftalikGun;        // 1..6
  std::string telefon;
  std::optional<std::string>
      dogumTarihi;  // day text; the protected-worker rules and leave entitlement read it
  // Pregnancy and the nursing year: no night work between the dates. JSON "gebelik", "emzirme"
  // as {"baslangic","bitis"}, only when set.
  std::optional<TarihAraligi> gebelik;
  std::optional<TarihAraligi> emzirme;

  bool noktadaCalisir(std::string_view noktaId) const;
  bool baslamadan(std::string_view gun) const;
  bool calisir(std::string_view gun) const;
  bool ayrilacak(std::string_view gun) const;
  bool ayrildiktanSonra(std::string_view gun) const;
  std::optional<std::string> ayrilisNotu(std::string_view ay) const;

  Json toJson() const;
  static Personel fromJson(const Json& j);
  bool operator==(const Personel&) const = default;
};

struct Izin {
  std::string id;
  std::string personel;
  std::string baslangic;  // day text
  std::string bitis;      // day text, inclusive
  IzinTuru tur = IzinTuru::diger;
  std::string not_;  // JSON "not"

  int gunSayisi() const;

  Json toJson() const;
  static Izin fromJson(const Json& j);
  bool operator==(const Izin&) const = default;
};

struct Isletme {
  std::string id;
  std::string ad;
  IsletmeTuru tur = IsletmeTuru::diger;
  std::string duzen = "ozel";
  std::vector<Vardiya> vardiyalar;
  std::vector<Nokta> noktalar;
  std::vector<Personel> personel;
  std::vector<Izin> izinler;
  std::vector<Istek> istekler;  // staff requests; JSON "istekler" only when not empty
  SiraliHarita<std::string, Cizelge> cizelgeler;  // month key → schedule, insertion order
  SiraliHarita<std::string, int> desenSirasi;     // person id → position in the pattern order
  bool geceDonemiIkiHafta =
      false;  // nights two weeks in a row before day shifts; JSON only when set
  ZamanDamgasi olusturma = simdi();
  ZamanDamgasi guncelleme = simdi();
  // Payroll settings, in the file only when set. haftalikNormSaat: the agreed week (1..44 hours)
  // of everyone without their own haftalikSaat; the hours between it and 45 are paid at 1.25x.
  // denklestirmeAy: the balancing period, 2 or 4 months from January (absent: week by week).
  std::optional<int> haftalikNormSaat;
  std::optional<int> denklestirmeAy;

  Json toJson(bool cizelgelerle = true) const;
  // Throws Hata on a required-key failure. `notlar`, when given, receives one Turkish sentence
  // for each thing the reading mended that the user should hear about (a repeated id).
  static Isletme fromJson(const Json& j, std::vector<std::string>* notlar = nullptr);
  // JSON text (UTF-8, unescaped, compact) and back.
  std::string jsonYazisi(bool cizelgelerle = true) const;
  static Isletme jsonYazisindan(std::string_view metin, std::vector<std::string>* notlar = nullptr);

  Isletme kopya() const;
  Isletme yeniKimlikle(const std::string& yeniAd) const;
  void yukle(const Isletme& kaynak);  // every field but id

  const Personel* kisi(std::string_view id) const;
  Personel* kisi(std::string_view id);
  const Vardiya* vardiya(std::string_view id) const;
  Vardiya* vardiya(std::string_view id);
  const Nokta* nokta(std::string_view id) const;
  Nokta* nokta(std::string_view id);

  std::vector<const Personel*> calisanlar(std::string_view ay) const;
  std::vector<const Personel*> calisanPersonel(std::string_view gun) const;
  std::vector<const Personel*> aktifPersonel() const;
  const Izin* izinli(std::string_view personelId, std::string_view gun) const;

  void noktaSil(std::string_view id);
  void kisiSil(std::string_view id);
  void vardiyaSil(std::string_view id);

  // post id → short name, every post, in post order
  SiraliHarita<std::string, std::string> noktaKisalari() const;

  bool operator==(const Isletme&) const = default;
};

bool ayDagitildi(const Isletme& isletme, std::string_view ay);
// Whether every assignment lies in the month it is stored under, as reading makes it: the
// functions taking a whole business rely on it (checked by assertions in debug builds).
bool atamalarAylarinda(const Isletme& isletme);
std::string noktaKisaltmasi(std::string_view ad);

}  // namespace pilta
