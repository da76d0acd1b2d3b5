#pragma once
// Turkish public holidays from the built-in table.
#include <optional>
#include <string>
#include <string_view>

#include "zaman.h"

namespace pilta {

struct Tatil {
  std::string ad;
  bool yarimGun = false;  // an eve: counts as an ordinary day for staffing
  bool operator==(const Tatil&) const = default;
};

std::optional<Tatil> resmiTatil(const Tarih& gun);
// "ad" + " (yarım gün)" for a half day.
std::string tatilEtiketi(const Tatil& t);
// "Resmî tatiller: 1 Mayıs Emek ve Dayanışma Günü; …"; absent for a month without holidays.
std::optional<std::string> tatilNotu(std::string_view ay);

}  // namespace pilta
