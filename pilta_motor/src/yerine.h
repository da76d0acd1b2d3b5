#pragma once
// Replacement for an absent person and recording the absence.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "isletme.h"

namespace pilta {

// One possible replacement for a task.
struct Aday {
  Personel personel;
  std::vector<std::string> engeller;  // hard problems: should not take the task
  std::vector<std::string> uyarilar;  // soft problems: may take it, a limit is exceeded
  std::optional<int> dinlenme;        // minutes since the latest shift of the 7 days before
  int buAyDakika = 0;                 // worked minutes in the task's month
};

struct GelmediSonucu {
  int doldurulan = 0;  // assignments added by the refill
};

// Every employed person except `haric`, ranked: free ones first, then fewer soft problems, fewer
// minutes this month, longer rest. Empty when the shift is unknown or the date does not parse.
std::vector<Aday> yerineKimler(const Isletme& isletme, std::string_view tarih,
                               std::string_view noktaId, std::string_view vardiyaId,
                               std::optional<std::string_view> haric = std::nullopt);

// Records the absence of `gorev.p` from `gorev.g` for `gunSayisi` days as a leave of kind `tur`,
// removes their tasks on those days, writes `yerine` in by hand on the first day and, when
// `doldur`, refills the later days. Changes `isletme`; call it inside one editing step.
GelmediSonucu gelmediKaydet(Isletme& isletme, bool doldur, const Atama& gorev, int gunSayisi,
                            IzinTuru tur, const std::optional<std::string>& yerine);

// One place short on a day: a post and shift and how many people are missing.
struct GunEksigi {
  std::string nokta;
  std::string vardiya;
  int eksik = 0;
  bool operator==(const GunEksigi&) const = default;
};
// The gaps of a day in business order; empty when the day is not valid or its month has no
// schedule.
std::vector<GunEksigi> gununEksikleri(const Isletme& isletme, const std::string& gun);

}  // namespace pilta
