#pragma once
// The three sample businesses a new user can try the program on. Plain builders: each call makes a
// fresh business with new ids; leave dates follow the given "today".
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "isletme.h"
#include "zaman.h"

namespace pilta {

// bugun: the local date the leaves are placed around; simdiZamani: creation and change time
// (both default to the clock).
Isletme ornekIsletme(std::optional<Tarih> bugun = std::nullopt,
                     std::optional<ZamanDamgasi> simdiZamani = std::nullopt);
Isletme ornekFabrika(std::optional<Tarih> bugun = std::nullopt,
                     std::optional<ZamanDamgasi> simdiZamani = std::nullopt);
Isletme ornekHuzurevi(std::optional<Tarih> bugun = std::nullopt,
                      std::optional<ZamanDamgasi> simdiZamani = std::nullopt);

struct OrnekSecenegi {
  std::string ad;
  std::string aciklama;
  // Builds the sample for the given today.
  std::function<Isletme(const Tarih& bugun)> olustur;
};

// Security and logistics, factory, care home — in this order.
const std::vector<OrnekSecenegi>& ornekSecenekleri();

}  // namespace pilta
