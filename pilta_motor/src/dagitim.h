#pragma once
// The month distribution: fills a month with assignments within the labour rules, fairly, following
// the rotation pattern, keeping hand-made work; plus the per-person month summary and the copy from
// the previous month.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cizelge.h"
#include "isletme.h"
#include "sirali_harita.h"

namespace pilta {

// One slot (post, shift, day) left short.
struct EksikYer {
  int eksik = 1;  // people still missing, ≥ 1
  std::string g;  // day text
  std::string n;  // post id
  std::string v;  // shift id
  bool operator==(const EksikYer&) const = default;
};

struct DagitimSonucu {
  Cizelge cizelge;                             // the new month, dagitim = now
  SiraliHarita<std::string, int> desenSirasi;  // replaces Isletme::desenSirasi
  std::vector<EksikYer> eksikler;
  int tercihSayisi = 0;  // only with tercih: preferences falling in this month
  int ayniKalan = 0;     // only with tercih: how many the result reproduces exactly

  // Person-places left empty (Σ eksik).
  int eksikSayisi() const;

  // Set where the improvement pass and the bound ran (iyilestirme.h, alt_sinir.h).
  std::optional<int> eksikIlk;  // open places before the pass
  std::optional<int> altSinir;  // no schedule can leave fewer open places

  // Staff requests dated in the month (istekler.h) and how many the month honours.
  int istekSayisi = 0;
  int istekKarsilanan = 0;
  // The options' request weight, kept for the improvement pass.
  double istekAgirligi = 1;
};

struct DagitimSecenekleri {
  // Days before this day text stay as they are; only days from it on are filled.
  std::optional<std::string> baslangic;
  // Number of attempts; below 1 counts as 1.
  int deneme = 10;
  // Change little: stay close to the existing month.
  bool koru = false;
  // Preferences: person id + "|" + day text → post id + "|" + shift id.
  std::optional<std::map<std::string, std::string>> tercih;
  // Keep every existing assignment and only fill the remaining need.
  bool yalnizBosluklar = false;
  // Fill only these day texts.
  std::optional<std::set<std::string>> yalnizGunler;
  // Worker threads for the attempts: 0 = choose by itself, 1 = run in order on the caller's
  // thread. The result does not depend on it.
  int isParcacigi = 0;
  // Staff requests: above 0 they are honoured where no place is left open for them; 0 counts
  // them only.
  double istekAgirligi = 1;
};

struct AyKurallariVerisi;

// The hard rules and the attempt score of one month distribution, for passes that change a
// finished month (see iyilestirme.h). Built from the same preparation as ayiDagit with the same
// options, so "kept", "available" and "allowed" mean exactly what they mean there. Days are month
// day indexes 0…D−1; people are the month's staff in staff order; posts and shifts are indexes into
// the business's lists.
class AyKurallari {
 public:
  AyKurallari(const Isletme& isletme, std::string_view ay, const DagitimSecenekleri& secenekler);
  ~AyKurallari();
  AyKurallari(const AyKurallari&) = delete;
  AyKurallari& operator=(const AyKurallari&) = delete;

  int gunSayisi() const;
  int kisiSayisi() const;
  int noktaSayisi() const;
  int vardiyaSayisi() const;
  const std::string& gunYazisi(int g) const;
  const Personel& kisi(int k) const;
  int kisiSirasi(const std::string& id) const;  // −1 when not on the month's staff
  int noktaSirasi(const std::string& id) const;
  int vardiyaSirasi(const std::string& id) const;
  int haftaGunu(int g) const;        // 0 = Monday
  int vardiyaDakikasi(int v) const;  // worked minutes
  bool geceVardiyasi(int v) const;
  int haftalikSaat(int k) const;  // −1: no limit
  int haftalikGun(int k) const;   // −1: no limit

  // The distribution may fill this day (from the start day on, within the chosen days).
  bool doldurulur(int g) const;
  // The person has kept work on the day (hand-made, protected, before the start day).
  bool sabitVar(int k, int g) const;
  // Person-places of the slot still to fill once the kept work is counted (0 when none).
  int gereken(int g, int n, int v) const;
  bool noktadaCalisir(int k, int n) const;
  // Available that day: on the staff, not on leave, no fixed or hand-made day off.
  bool musait(int k, int g) const;

  // Whether person k may NOT take shift v on day g: one shift a day, availability, the night ban,
  // 11 hours of rest, at most six days in a row, the weekly hours and days of part-timers; the
  // previous month's last week, the kept work and the next month's first week included.
  // `yeni` holds the person's other new shifts by day (−1: none, D entries); yeni[g] is ignored.
  // The post is checked by noktadaCalisir.
  bool engel(int k, const int* yeni, int g, int v) const;

  // The person's part of the attempt score (lower is better) with these new shifts and posts
  // by day (−1: none). The month's score is the sum over the staff plus 1000 per open place.
  double kisiSkoru(int k, const int* yeniVardiya, const int* yeniNokta) const;

 private:
  std::unique_ptr<AyKurallariVerisi> v_;
  std::vector<int> sabitBas_, sabitBit_, sabitDak_;  // P × R window, −1 / 0 when nothing kept
  std::vector<std::vector<int>> gereken_;            // [g][n * S + v]
  std::vector<std::string> gunYazilari_;
};

// Distributes the month `ay` (YYYY-MM) of the business. Reads the business only.
// Throws Hata on a malformed month key.
DagitimSonucu ayiDagit(const Isletme& isletme, std::string_view ay,
                       const DagitimSecenekleri& secenekler = {});

// Copies the previous month forward, each day repeating the day four weeks earlier, through the
// distribution's preferences. Absent when the previous month has no work to copy.
std::optional<DagitimSonucu> gecenAydanKopyala(const Isletme& isletme, std::string_view ay,
                                               int isParcacigi = 0);

// Per-person summary of one month's schedule.
struct KisiOzeti {
  int dakika = 0;     // worked minutes
  int gun = 0;        // assignments with a shift
  int gece = 0;       // night shifts
  int haftaSonu = 0;  // Saturday and Sunday shifts
  int tatil = 0;      // shifts on public holidays
  bool operator==(const KisiOzeti&) const = default;
};

// person id → summary; assignments with an empty or unknown shift are skipped.
std::map<std::string, KisiOzeti> kisiOzetleri(const Isletme& isletme, const Cizelge& cizelge);

// The score weights of the distribution (constant).
const SiraliHarita<std::string, double>& dagitimAgirliklari();

}  // namespace pilta
