#pragma once
// Phone calendars: one person's shifts of a month as an iCalendar file (RFC 5545) that calendar
// apps import. Plain C++: the outputs page and pilta-cli both write these files.
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "isletme.h"

namespace pilta {

// The .ics text of the person's shifts in the month: one VEVENT per assignment with a known shift,
// and on every day of the month with fewer shifts than the business has shift definitions (at most
// three) a cancelled event (STATUS:CANCELLED) under each UID the day leaves unused, so importing
// the file over an older one removes the shifts taken away since;
// with local start and end in Europe/Istanbul (the calendar carries that zone as a VTIMEZONE), a
// night crossing midnight ending on the next day, SUMMARY "Sabah · Ana kapı". The UID depends only
// on the business, the person and the day (with the ordinal from 2 for a further shift that day,
// by start time), so importing the file again updates the day's event even when its shift or post
// changed. SEQUENCE (takvimSirasi) and LAST-MODIFIED come from the business's change time, so the
// later export wins. Lines end in CRLF and are folded at 75 octets; texts are escaped. `damga` is
// the DTSTAMP (UTC).
std::string takvimOlustur(const Isletme& isletme, std::string_view ay, const Personel& kisi,
                          std::chrono::sys_seconds damga);

// The SEQUENCE of every event exported after the business changed at `degisim`: seconds since
// 2024-01-01 UTC (0 for earlier times), so it grows with each change.
long long takvimSirasi(std::chrono::sys_seconds degisim);

// How many shifts takvimOlustur writes for the person (their assignments with a known shift; the
// cancelled events of the days without are not counted).
int takvimOlaySayisi(const Isletme& isletme, std::string_view ay, const Personel& kisi);

// A TEXT value escaped as RFC 5545 asks: backslash, semicolon, comma and line breaks; other control
// characters are dropped.
std::string takvimKacis(std::string_view metin);

// One content line folded at 75 octets (never inside a UTF-8 sequence), ending in CRLF.
std::string takvimSatiri(std::string_view satir);

// The file name of one person's calendar in a batch, without extension: name + " - " + month, or,
// when that name is already used (compared by dosyaAdiAnahtari), name + " " + registry number (or
// the list position from 1) + " - " + month; characters no file system accepts become "-". The
// final name's key is added to `kullanilanlar`.
std::string takvimDosyaAdi(const Personel& kisi, int sira, std::string_view ay,
                           std::set<std::string>& kullanilanlar);

}  // namespace pilta
