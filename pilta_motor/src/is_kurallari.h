#pragma once
// The labour law the planner keeps, in one place: the distribution, the audit, the rotation
// patterns, the fitting, the replacement suggestions and the screens all ask these functions, so
// a change in the law is one edit here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "isletme.h"
#include "vardiya.h"

namespace pilta::kanun {

inline constexpr int enAzDinlenme = 660;           // 11 hours of rest between two shifts
inline constexpr int haftalikSinir = 2700;         // 45 worked hours a week; above it is overtime
inline constexpr int gunlukSinir = 660;            // 11 worked hours a day
inline constexpr int geceSinir = 450;              // 7.5 worked hours on a night shift
inline constexpr int enCokArdisikGun = 6;          // six days in seven: the seventh is a day off
inline constexpr int yillikFazlaSinir = 270 * 60;  // 270 hours of overtime a calendar year
inline constexpr int geceBasi = 1200;              // the legal night: 20:00 …
inline constexpr int geceSonu = 360;               // … to 06:00
inline constexpr int haftaTatiliSuresi = 1440;     // weekly rest: 24 hours without a break
// Work time (first start to last end) between two weekly rests: six days, so every seven days
// hold their 24 hours of rest.
inline constexpr int haftaTatiliArasi = 6 * 1440;
inline constexpr int gencGunlukSinir = 480;     // under 18: 8 worked hours a day
inline constexpr int gencHaftalikSinir = 2400;  // under 18: 40 worked hours a week

// --- rest between two shifts ---------------------------------------------------------------------

// Whether the rest from the end of one shift to the start of the next (absolute minutes) is the
// legal 11 hours. Two shifts of one date are a clash, not a rest question: callers skip them.
inline bool dinlenmeYeterli(std::int64_t oncekiBitis, std::int64_t sonrakiBaslangic) {
  return sonrakiBaslangic - oncekiBitis >= enAzDinlenme;
}

// --- the legal night -----------------------------------------------------------------------------

// Minutes of a shift inside the legal night 20:00–06:00 (break included: where it falls is not
// known).
inline int geceDakikasi(const Vardiya& v) { return v.geceDakikasi(); }

// Whether any minute of the shift falls inside the legal night: such a shift is night work for a
// person who may not work nights. A shift ending at 20:00 or starting at 06:00 is not.
inline bool geceCalismasi(const Vardiya& v) { return geceDakikasi(v) > 0; }

// A night shift over 7.5 worked hours, or any shift working more than 7.5 hours inside the legal
// night even with its whole break taken there (a 24-hour duty): only with written consent where
// the business type allows it.
inline bool uzunGece(const Vardiya& v) {
  return (v.geceVardiyasi() && v.calismaDakikasi() > geceSinir) ||
         geceDakikasi(v) - v.mola > geceSinir;
}

// Whether the business type allows long nights with consent and the person lacks it: such a
// shift may not be given to the person.
inline bool onaysizUzunGece(const Vardiya& v, bool istisnaTuru, bool onay) {
  return istisnaTuru && !onay && uzunGece(v);
}

// A shift whose worked time alone is over the daily limit.
inline bool gunlukSiniriAsar(const Vardiya& v) { return v.calismaDakikasi() > gunlukSinir; }

// Whether the long-shift limits (11 hours a day, 7.5 hours a night) are breaches rather than
// cautions in a business of this type: only the types with the long-shift exception may plan
// such shifts at all.
inline bool uzunVardiyaCiddi(bool istisnaTuru) { return !istisnaTuru; }

// --- protected workers ---------------------------------------------------------------------------

// Under 18 on the day (day texts): born less than 18 years before it.
inline bool onSekizAlti(const Personel& p, std::string_view gun) {
  if (!p.dogumTarihi || p.dogumTarihi->size() != 10) return false;
  int yil = 0;
  for (int i = 0; i < 4; ++i) {
    const char c = (*p.dogumTarihi)[static_cast<std::size_t>(i)];
    if (c < '0' || c > '9') return false;
    yil = yil * 10 + (c - '0');
  }
  // The eighteenth birthday as a day text; 29 February falls between 28 February and 1 March.
  const std::string onSekiz = std::to_string(yil + 18) + p.dogumTarihi->substr(4);
  return gun < std::string_view(onSekiz);
}

inline bool aralikta(const std::optional<TarihAraligi>& a, std::string_view gun) {
  return a && a->baslangic <= gun && gun <= a->bitis;
}

// Why the person may not work at night on that day (day text); absent when the person may.
// The health-report mark first, then the dated cases.
inline std::optional<std::string> geceYasagi(const Personel& p, std::string_view gun) {
  if (p.geceCalisamaz) return "gece çalışamaz";
  if (onSekizAlti(p, gun)) return "18 yaşından küçük";
  if (aralikta(p.gebelik, gun)) return "hamile";
  if (aralikta(p.emzirme, gun)) return "emziren";
  return std::nullopt;
}

// Whether the person may be given the shift on that day as far as the night is concerned.
inline bool geceyeUygun(const Personel& p, std::string_view gun, const Vardiya& v) {
  return !geceCalismasi(v) || !geceYasagi(p, gun);
}

// The most worked minutes a day and a week for the person on that day.
inline int gunlukSinirFor(const Personel& p, std::string_view gun) {
  return onSekizAlti(p, gun) ? gencGunlukSinir : gunlukSinir;
}
// Under 18 on the day and the shift over their 8 hours.
inline bool gencGunluguAsar(const Personel& p, std::string_view gun, const Vardiya& v) {
  return v.calismaDakikasi() > gencGunlukSinir && onSekizAlti(p, gun);
}
inline std::optional<int> gencHaftaSiniri(const Personel& p, std::string_view gun) {
  if (onSekizAlti(p, gun)) return gencHaftalikSinir;
  return std::nullopt;
}

// A part-time person's weekly hours or days (absent: full time, no own limit) exceeded.
inline bool kismiSaatiAsar(const std::optional<int>& haftalikSaat, int haftaDakika) {
  return haftalikSaat && *haftalikSaat * 60 < haftaDakika;
}
inline bool kismiGunuAsar(const std::optional<int>& haftalikGun, int haftaGunSayisi) {
  return haftalikGun && haftaGunSayisi > *haftalikGun;
}

// --- weekly rest ---------------------------------------------------------------------------------

// One worked shift in absolute minutes.
struct Aralik {
  std::int64_t bas = 0;
  std::int64_t bit = 0;
};

// A stretch of shifts [ilk, son] (indices into the sorted list) with no 24-hour rest between
// them that lasts longer than the law allows, and the longest rest inside it (0 when none).
struct HaftaTatiliIhlali {
  std::size_t ilk = 0;
  std::size_t son = 0;
  std::int64_t enUzunDinlenme = 0;
};

// The stretches of work without the weekly 24 hours of rest (İş Kanunu 46) in a person's shifts
// sorted by start: every rest shorter than 24 hours joins two shifts into one stretch, and a
// stretch from its first start to its last end may last at most six days. Exactly 24 hours of
// rest is a weekly rest. Time before the first and after the last shift given counts as rest.
std::vector<HaftaTatiliIhlali> haftaTatiliIhlalleri(const std::vector<Aralik>& sirali);

// The same rule for a schedule built forwards in time: `seriBasi` is the first start of the
// running stretch (shifts joined by rests under 24 hours) and `sonBitis` its latest end. Whether
// a shift [bas, bit) starting after them breaks the weekly rest, and the stretch start after it.
inline bool haftaTatiliniBozar(std::int64_t seriBasi, std::int64_t sonBitis, std::int64_t bas,
                               std::int64_t bit) {
  return bas - sonBitis < haftaTatiliSuresi && bit - seriBasi > haftaTatiliArasi;
}
inline std::int64_t seriBasiSonra(std::int64_t seriBasi, std::int64_t sonBitis, std::int64_t bas) {
  return bas - sonBitis >= haftaTatiliSuresi ? bas : seriBasi;
}

// Whether adding the shift `yeni` to a person's shifts sorted by start leaves a stretch without
// weekly rest that contains it.
bool haftaTatiliniBozar(const std::vector<Aralik>& sirali, Aralik yeni);
bool haftaTatiliniBozar(const Aralik* sirali, std::size_t n, Aralik yeni);

// --- night rotation ------------------------------------------------------------------------------

// A week counts as a night week when most of its shifts are night shifts.
inline bool geceHaftasi(int geceSayisi, int digerSayisi) {
  return geceSayisi > 0 && geceSayisi > digerSayisi;
}
// Night weeks a person works in a row at most: one, or two where the business runs a two-week
// rotation.
inline int geceDonemiSiniri(bool ikiHafta) { return ikiHafta ? 2 : 1; }

// --- breaks --------------------------------------------------------------------------------------

// The legal minimum break (İş Kanunu 68) for a shift of so many worked minutes: up to 4 hours
// 15 minutes, up to 7.5 hours half an hour, longer one hour.
inline int enAzAraDinlenme(int calismaDakikasi) {
  if (calismaDakikasi <= 240) return 15;
  if (calismaDakikasi <= 450) return 30;
  return 60;
}
inline bool araDinlenmeEksik(const Vardiya& v) {
  return v.mola < enAzAraDinlenme(v.calismaDakikasi());
}
// "Sabah (08.00-17.00): 30 dk ara dinlenme, 8,5 saatlik çalışmada en az 1 saat olmalı" style
// caution of one shift; absent when its break is enough.
std::optional<std::string> araDinlenmeUyarisi(const Vardiya& v);

// The rules a person offered for a place must keep, as the replacement and open-place windows
// tell them: "en az 11 saat dinlenmiş, 7 günde 24 saat tatili kalan; gece çalışamayanlar
// 20.00–06.00'a değen vardiyaya yazılmaz".
std::string adayKurallari();

}  // namespace pilta::kanun
