#pragma once
// The schedule rules of the user's edits, apart from any screen: writing a person's day by hand,
// the days a distribution covers, putting a distribution result in, removing tasks that no longer
// fit (refilling only from tomorrow on), and the tasks a leave or a change of people's data
// touches. Each changes or reads an Isletme only; the caller wraps a change in one editing step.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dagitim.h"
#include "isletme.h"
#include "uydur.h"
#include "zaman.h"

namespace pilta {

// ---------------------------------------------------------------------------------------------
// A person's day by hand

// Puts the person on the post and shift on the day (a day text), by hand: whatever the person had
// that day (a task, a day-off marker) is replaced. False, and nothing changed, when the day does
// not parse.
bool yereYaz(Isletme& isletme, const std::string& kisi, const std::string& gun,
             const std::string& nokta, const std::string& vardiya);
// Leaves the person's day empty by hand (a day off the program keeps).
bool gunuBosBirak(Isletme& isletme, const std::string& kisi, const std::string& gun);
// Removes everything of the person's day, so that the next distribution fills it again.
bool gunuBirak(Isletme& isletme, const std::string& kisi, const std::string& gun);

// ---------------------------------------------------------------------------------------------
// Distributing

// Why a month cannot be distributed now.
enum class DagitimEngeli {
  yok,
  personelYok,  // nobody works today
  ihtiyacYok,   // no post needs anyone on any shift
  gunKalmadi,   // a redistribution of today's month on its last day: no later day is left
};

// What "Ayı dağıt" does with the month `ay` on the day `bugun`.
struct DagitimPlani {
  DagitimEngeli engel = DagitimEngeli::yok;
  bool dagitilmis = false;  // the month has tasks (the notice then counts what changed)
  bool yeniden = false;     // the program has made tasks in it: ask how to distribute again
  bool gecmisAy = false;    // the month is before today's
  // The first day filled; absent: the whole month. A redistribution of today's month keeps today
  // and the days before it.
  std::optional<std::string> baslangic;
  // A first distribution of today's month after its first day: ask whether to start today
  // (bugunden) or at the start of the month.
  std::optional<std::string> bugunden;
};
DagitimPlani dagitimPlani(const Isletme& isletme, const std::string& ay, const Tarih& bugun);

// The month has tasks made by the program (not only hand-made ones).
bool programGorevleriVar(const Isletme& isletme, const std::string& ay);

// Puts a distribution (or copy) result in as the month `ay`, stamped with `zaman`, with its
// pattern order.
void dagitimiYaz(Isletme& isletme, const std::string& ay, const DagitimSonucu& sonuc,
                 ZamanDamgasi zaman);

// ---------------------------------------------------------------------------------------------
// Removing tasks that no longer fit

// The first day that may be refilled: tomorrow. Tasks before it are worked days.
std::string doldurmaBasi(const Tarih& bugun);

// Removes the tasks; those before tomorrow only go, those from tomorrow on are refilled when
// `doldur`. Answers (places filled, tasks removed by both parts).
UydurmaSonucu gorevleriKaldirIleriyiDoldur(Isletme& isletme, const std::vector<Atama>& gorevler,
                                           bool doldur, const Tarih& bugun);

// Tasks with a shift that pass `secim`, over all months: before today, and today or later.
struct GorevSayilari {
  int gecmis = 0;
  int gelecek = 0;
  bool operator==(const GorevSayilari&) const = default;
};
GorevSayilari gorevSayilari(const Isletme& isletme, const std::function<bool(const Atama&)>& secim,
                            const Tarih& bugun);

// ---------------------------------------------------------------------------------------------
// Leaves

// The person's tasks (with an existing shift) on the leave's days, over all months.
std::vector<Atama> izinGunlerindekiGorevler(const Isletme& isletme, const Izin& izin);

// Puts the leave in, in place of the leave `eskiId` when given. With `uydur`, the person's tasks on
// its days that no longer fit are removed and, from tomorrow on, refilled (the result answered).
std::optional<UydurmaSonucu> izniYaz(Isletme& isletme, const Izin& izin,
                                     const std::optional<std::string>& eskiId, bool uydur,
                                     const Tarih& bugun);

// ---------------------------------------------------------------------------------------------
// Changes of people's data

// The first day checked after a change of people's data: tomorrow, or `bas` when it is later (any
// `bas` when `gecmisDahil`).
std::string kisiDegisikligiBasi(const Tarih& bugun, const std::optional<std::string>& bas,
                                bool gecmisDahil);

// The tasks of the people dated from `bas` on that no longer fit, person by person.
std::vector<Atama> kisilerinUymayanGorevleri(const Isletme& isletme,
                                             const std::set<std::string>& kisiler,
                                             const std::string& bas);

// Removes those tasks and refills the places; with `gecmisDahil` the days before tomorrow are only
// emptied.
UydurmaSonucu kisilerinGorevleriniUydur(Isletme& isletme, const std::set<std::string>& kisiler,
                                        const std::string& bas, bool gecmisDahil,
                                        const Tarih& bugun);

}  // namespace pilta
