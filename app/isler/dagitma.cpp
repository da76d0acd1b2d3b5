/*
 * Covers a month's distribution in three steps: choosing the first day, computing the result on a
 * pool thread from a copy of the business, and writing that result into the real one. The worker
 * never touches the caller's business; the month changes only when dagitimiKaydet is called with
 * the finished result.
 */
#include "isler/dagitma.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrent>
#include <atomic>

#include "hata.h"
#include "isler/arka_plan.h"
#include "veri/surum_saklama.h"

namespace pilta {

std::optional<std::string> dagitimBaslangici(const Isletme& isletme, const std::string& ay,
                                             const Tarih& bugun) {
  const DagitimPlani plan = dagitimPlani(isletme, ay, bugun);
  if (plan.engel == DagitimEngeli::gunKalmadi)
    throw Hata("Ayın son günündesiniz; bu ayda yeniden dağıtılacak gün kalmadı.");
  return plan.baslangic;
}

QFuture<DagitimSonucu> ayiDagitIsci(Isletme kopya, std::string ay, DagitimSecenekleri secenekler) {
  return QtConcurrent::run(&arkaPlanHavuzu(),
                           [kopya = std::move(kopya), ay = std::move(ay),
                            secenekler = std::move(secenekler)](QPromise<DagitimSonucu>& soz) {
                             soz.setProgressRange(0, 100);
                             std::atomic<bool> iptal{false};
                             AyDagitimiAyari ayar;
                             ayar.iptal = &iptal;
                             // Cancelling is noticed only here, so it takes effect at the next
                             // progress report. The percentage is cut, not rounded: 0.758 shows as
                             // 75.
                             ayar.ilerleme = [&](double x) {
                               if (soz.isCanceled()) iptal = true;
                               soz.setProgressValue(static_cast<int>(x * 100));
                             };
                             soz.addResult(ayiDagitVeIyilestir(kopya, ay, secenekler, ayar));
                           });
}

std::optional<std::string> dagitimiKaydet(Isletme& isletme, const std::string& ay,
                                          const DagitimSonucu& sonuc, ZamanDamgasi zaman,
                                          Depo* surumler) {
  std::optional<std::string> saklanamadi;
  // Has to come before dagitimiYaz, or the version would hold the new month instead of the one
  // being replaced. A null `surumler` skips it, and the answer is then absent, as after a
  // successful store.
  if (surumler) {
    try {
      surumuSakla(*surumler, isletme, ay, kDagitimOncesiSurumu, true, zaman);
    } catch (const std::exception& e) {
      saklanamadi = e.what();
    }
  }
  dagitimiYaz(isletme, ay, sonuc, zaman);
  return saklanamadi;
}

}  // namespace pilta
