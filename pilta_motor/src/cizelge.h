#pragma once
// The schedule of one month and its assignments.
#include <optional>
#include <string>
#include <vector>

#include "json.h"
#include "zaman.h"

namespace pilta {

// One assignment: person p works shift v at post n on day g. n and v both empty: an empty-day
// marker (the user left the person free), always hand-made. Assignments are replaced, never edited.
struct Atama {
  std::string g;   // day text
  std::string n;   // post id
  std::string v;   // shift id
  std::string p;   // person id
  bool e = false;  // made or changed by hand

  bool bosGun() const { return n.empty() && v.empty(); }
  Json toJson() const;
  static Atama fromJson(const Json& j);
  bool operator==(const Atama&) const = default;
};

struct Cizelge {
  std::string ay;  // month key
  std::vector<Atama> atamalar;
  std::optional<ZamanDamgasi> dagitim;
  // The first day the program planned (YYYY-MM-DD), when it started after the month's first day:
  // nobody planned the days before it, so their open places are not problems. Absent: the whole
  // month (files written before the field read so).
  std::optional<std::string> planBasi = std::nullopt;

  // The day text is before the first day the program planned.
  bool planlanmamis(std::string_view gun) const { return planBasi && gun < *planBasi; }

  // The person's assignments on that day, in list order.
  std::vector<const Atama*> kisininGunu(std::string_view personelId, std::string_view gun) const;

  Json toJson() const;
  static Cizelge fromJson(const Json& j);
  bool operator==(const Cizelge&) const = default;
};

// Whether the text is a month key of a real month (YYYY-MM, month 01 to 12).
bool gecerliAy(std::string_view ay);

// Takes out of the month, into `yersiz`, every assignment whose day is not a real day of the
// month `c.ay`, and keeps an exact repeat of an assignment (same person, day, post and shift)
// once, a hand mark on any copy staying on the one kept; returns the number of repeats dropped.
std::size_t yersizleriAyir(Cizelge& c, std::vector<Atama>& yersiz);

// Throws Hata, naming the field, when a text of the month is longer than a file may hold: ids
// and the month key 64 characters, day texts 32 767.
void cizelgeSiniri(const Cizelge& c);

}  // namespace pilta
