#pragma once
// "Ayı dağıt" as one use case for the schedule page and pilta-cli: which days it fills, the run
// itself (ay_dagitimi.h) on a worker with progress and cancel, and what is stored with its result.
#include <QFuture>
#include <optional>
#include <string>

#include "ay_dagitimi.h"
#include "duzenleme.h"
#include "isletme.h"
#include "veri/depo.h"
#include "zaman.h"

namespace pilta {

// The automatic version stored before a month is distributed again.
inline constexpr const char* kDagitimOncesiSurumu = "Yeniden dağıtmadan önce";

// The first day filled when the caller names none, by the rule of dagitimPlani: a month the program
// has filled before keeps today and the days before it when it is today's month. Absent: the whole
// month. Throws a Turkish Hata on the last day of today's month (no later day is left).
std::optional<std::string> dagitimBaslangici(const Isletme& isletme, const std::string& ay,
                                             const Tarih& bugun);

// ayiDagitVeIyilestir on a worker, with a deep copy of the business. The progress value is the
// share of the improvement pass done (0…100); cancelling the future stops the pass, and the month
// reached so far is still the result.
QFuture<DagitimSonucu> ayiDagitIsci(Isletme kopya, std::string ay, DagitimSecenekleri secenekler);

// Puts the result in as the month `ay` stamped with `zaman`, after storing the month's present
// state in `surumler` as the automatic version "Yeniden dağıtmadan önce" (the page does the same
// through its editing state). A version that cannot be stored does not stop the write: the answer
// is then the reason, for the caller to pass on.
std::optional<std::string> dagitimiKaydet(Isletme& isletme, const std::string& ay,
                                          const DagitimSonucu& sonuc, ZamanDamgasi zaman,
                                          Depo* surumler);

}  // namespace pilta
