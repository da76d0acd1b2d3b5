#pragma once
// The month distribution: fills a month with assignments within the labour rules, fairly, following
// the rotation pattern, keeping hand-made work; plus the per-person month summary and the copy from
// the previous month.
#include <map>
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
  int eksik = 1;          // people still missing, ≥ 1
  std::string g;          // day text
  std::string n;          // post id
  std::string v;          // shift id
  bool operator==(const EksikYer&) const = default;
};

struct DagitimSonucu {
  Cizelge cizelge;                              // the new month, dagitim = now
  SiraliHarita<std::string, int> desenSirasi;   // replaces Isletme::desenSirasi
  std::vector<EksikYer> eksikler;
  int tercihSayisi = 0;  // only with tercih: preferences falling in this month
  int ayniKalan = 0;     // only with tercih: how many the result reproduces exactly

  // Person-places left empty (Σ eksik).
  int eksikSayisi() const;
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
