#pragma once
// The timesheet (puantaj): one row per person with a code for every day and the month's totals.
// Every figure payroll reads is computed here once; the workbook, the command line, the schedule
// page and the personal documents all take it from these functions.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "isletme.h"

namespace pilta {

struct PuantajSatiri {
  Personel personel;
  std::map<std::string, std::string> gunler;  // day text → code ("S", "S+A", "İ", "R", "Ü", "D")
  int calisilanGun = 0;
  int vardiyaSayisi = 0;
  int dakika = 0;
  int geceSayisi = 0;
  int geceDakika = 0;
  int geceAraligiDakika = 0;  // worked minutes inside 20:00–06:00, of every shift
  int haftaSonuSayisi = 0;
  int tatilSayisi = 0;  // shifts with a worked minute inside public-holiday time
  int tatilDakika = 0;  // worked minutes inside public-holiday time (an eve from 13:00)
  int izinGun = 0;      // yillik + mazeret + diger: the days coded "İ"
  int yillikIzinGun = 0;
  int mazeretIzinGun = 0;
  int digerIzinGun = 0;
  int raporGun = 0;
  int ucretsizGun = 0;
  int gelmediGun = 0;
  int haftaTatiliGun = 0;      // days of employment with no shift and no leave
  int fazlaDakika = 0;         // over 45 h (a week, or the balancing period's average): 1.5x
  int fazlaSurelerDakika = 0;  // between an agreed week below 45 h and 45 h: 1.25x
  int gunlukAsimDakika = 0;    // over 11 worked hours in a day, apart from the above

  bool operator==(const PuantajSatiri&) const = default;
};

// Who gets a row: the month's staff and anyone with a shift in the month, in business order.
std::vector<Personel> ayinPersoneli(const Isletme& isletme, std::string_view ay);

std::vector<PuantajSatiri> puantaj(const Isletme& isletme, std::string_view ay);

// --- the figures, one function each ---

// Minutes of a shift's span inside a window, as worked minutes: the unpaid break is spread evenly
// over the shift (icerde × worked ÷ length, rounded to the minute, halves up).
int calisilanKismi(const Vardiya& v, int icerde);
// Worked minutes of the shift inside the night window 20:00–06:00.
int geceAraligiDakikasi(const Vardiya& v);
// Worked minutes of the shift started on `gun` inside public-holiday time (a full holiday all day,
// an eve from 13:00), the part after midnight on the next day's holiday.
int tatilDakikasi(const Vardiya& v, const Tarih& gun);
// The agreed weekly minutes of a person below 45 h: part-time hours, else the business's norm.
std::optional<int> anlasilanHaftaDakikasi(const Isletme& isletme, const Personel& kisi);

struct FazlaCalisma {
  int fazla = 0;         // over 45 h × weeks (1.5x)
  int fazlaSureler = 0;  // between the agreed week × weeks and 45 h × weeks (1.25x)
  bool operator==(const FazlaCalisma&) const = default;
};
// Overtime of `dakika` worked over `hafta` weeks (one week, or the weeks of a balancing period).
FazlaCalisma fazlaCalisma(int dakika, int hafta, std::optional<int> anlasilanHafta);

// The months of the balancing period holding `ay`, from its first to its last (one month when the
// business balances week by week). Periods start in January.
std::vector<std::string> denklestirmeDonemi(const Isletme& isletme, std::string_view ay);

// Worked minutes and accounted weeks per person id over the months of `ay`'s balancing period
// that come before `ay` and have a schedule (empty without a period).
struct DonemToplami {
  int dakika = 0;
  int hafta = 0;
};
std::unordered_map<std::string, DonemToplami> oncekiDonemToplamlari(const Isletme& isletme,
                                                                    std::string_view ay);

// The period in words for the workbook: "haftalık", "2 aylık denkleştirme (Ocak-Şubat)".
std::string denklestirmeYazisi(const Isletme& isletme, std::string_view ay);

}  // namespace pilta
