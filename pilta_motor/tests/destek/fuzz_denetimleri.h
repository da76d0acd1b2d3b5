#pragma once
// The checks behind the fuzz targets, shared with the test that replays every input the fuzzers
// ever found. Each takes raw bytes and stops the process (std::abort) when a property fails;
// input the readers refuse is simply ignored.
#include <cstddef>
#include <cstdint>

#include "cizelge.h"
#include "dagitim.h"
#include "isletme.h"

namespace pilta::fuzz {

// Spread of worked minutes among the full-timers (no weekly limit) free every day of the month:
// the improvement pass must never make it larger.
int tamZamanliFarki(const Isletme& is, const AyKurallari& K, const Cizelge& c);

// Business reader: ids unique, needs in range, a write and a read give the same business.
void isletmeDene(const std::uint8_t* veri, std::size_t boyut);
// Staff-list parser: parallel lists stay parallel, every entry has a name.
void listeDene(const std::uint8_t* veri, std::size_t boyut);
// Month-version reader: a write and a read give the same version.
void surumDene(const std::uint8_t* veri, std::size_t boyut);
// The distribution of a read business: what it adds breaks no hard rule the audit checks.
void dagitimDene(const std::uint8_t* veri, std::size_t boyut);

}  // namespace pilta::fuzz
