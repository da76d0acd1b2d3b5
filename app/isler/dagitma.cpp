/*
 * Settles from which day a month is distributed, calculates the distribution and stores the
 * result. dagitimiHesapla() does the calculation, either called directly or through ayiDagitIsci()
 * on a pool thread with a copy of the business. dagitimiKaydet() then writes through a
 * DagitimHedefi, which is either a business object or the application state. It asks for the
 * earlier version to be kept before it writes the new month.
 */
#include "isler/dagitma.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrent>
#include <set>

#include "hata.h"
#include "isler/arka_plan.h"
#include "surum.h"
#include "veri/durum.h"
#include "veri/surum_saklama.h"

namespace pilta {

std::string dagitimEngeliMetni(DagitimEngeli engel) {
  switch (engel) {
    case DagitimEngeli::personelYok:
      return "Önce personel ekleyin.";
    case DagitimEngeli::ihtiyacYok:
      return "Önce Noktalar bölümünde her vardiyada kaç kişi gerektiğini girin.";
    case DagitimEngeli::gunKalmadi:
      return "Ayın son günündesiniz; bu ayda yeniden dağıtılacak gün kalmadı.";
    case DagitimEngeli::yok:
      break;
  }
  return {};
}

std::optional<std::string> dagitimBaslangici(const Isletme& isletme, const std::string& ay,
                                             const Tarih& bugun) {
  const DagitimPlani plan = dagitimPlani(isletme, ay, bugun);
  // Only this obstacle throws; with the others the plan's start is returned as it is.
  if (plan.engel == DagitimEngeli::gunKalmadi) throw Hata(dagitimEngeliMetni(plan.engel));
  return plan.baslangic;
}

std::vector<Tarih> baslangicGunleri(const std::string& ay) { return ayGunleri(ay); }

Tarih varsayilanBaslangic(const std::string& ay, const Tarih& bugun) {
  const std::vector<Tarih> gunler = ayGunleri(ay);
  // Going through the day number carries over month ends: after 31 March comes 1 April, so for
  // March the answer is then 1 March, not tomorrow.
  const Tarih yarin = gunTarihi(gunNo(bugun) + 1);
  if (!gunler.empty() && ayAnahtari(yarin) == ay) return yarin;
  return gunler.empty() ? bugun : gunler.front();
}

std::optional<std::string> baslangicSecimi(const Tarih& gun) {
  // The first day is expressed as no start at all, which stands for the whole month.
  if (gun.gun == 1) return std::nullopt;
  return tarihYaz(gun);
}

bool calisilmisGunlerDegisir(const std::optional<std::string>& baslangic, const std::string& ay,
                             const Tarih& bugun) {
  // The whole month from its first day: worked days change when that day is already past.
  const std::string ilk = baslangic ? *baslangic : ay + "-01";
  // Compares zero-padded dates as text. A start today is not yet past, so it answers false;
  // yesterday answers true.
  return ilk < tarihYaz(bugun);
}

DagitimSonucu dagitimiHesapla(const Isletme& isletme, const std::string& ay,
                              const DagitimIstegi& istek, std::atomic<bool>* iptal,
                              std::function<void(double)> ilerleme) {
  AyDagitimiAyari ayar;
  ayar.iyilestir = istek.iyilestir;
  ayar.sikiSinir = istek.sikiSinir;
  ayar.iptal = iptal;
  ayar.ilerleme = std::move(ilerleme);
  return ayiDagitVeIyilestir(isletme, ay, istek.secenekler, ayar);
}

QFuture<DagitimSonucu> ayiDagitIsci(Isletme kopya, std::string ay, DagitimSecenekleri secenekler) {
  return QtConcurrent::run(&arkaPlanHavuzu(),
                           [kopya = std::move(kopya), ay = std::move(ay),
                            secenekler = std::move(secenekler)](QPromise<DagitimSonucu>& soz) {
                             soz.setProgressRange(0, 100);
                             std::atomic<bool> iptal{false};
                             DagitimIstegi istek;
                             istek.secenekler = secenekler;
                             soz.addResult(dagitimiHesapla(kopya, ay, istek, &iptal, [&](double x) {
                               // The flag is raised only when progress is reported, so a cancel
                               // takes effect at the next report.
                               if (soz.isCanceled()) iptal = true;
                               // Expects a fraction from 0 to 1 and cuts it to whole percent:
                               // 0.429 becomes 42.
                               soz.setProgressValue(static_cast<int>(x * 100));
                             }));
                           });
}

void IsletmeHedefi::surumuSakla(const std::string& ay) {
  // Without a version store this does nothing, and the distribution is still written.
  if (surumler_) pilta::surumuSakla(*surumler_, isletme_, ay, kDagitimOncesiSurumu, true, zaman_);
}

void IsletmeHedefi::yaz(const std::string& ay, const DagitimSonucu& sonuc) {
  dagitimiYaz(isletme_, ay, sonuc, zaman_);
}

void DurumHedefi::surumuSakla(const std::string& ay) {
  durum_.surumSakla(ay, kDagitimOncesiSurumu, true);
}

void DurumHedefi::yaz(const std::string& ay, const DagitimSonucu& sonuc) {
  durum_.dagitimiUygula(ay, sonuc);
}

const Isletme& DurumHedefi::isletme() const { return durum_.isletme(); }

std::optional<std::string> planBasiSonra(const Isletme& isletme, const std::string& ay,
                                         const std::optional<std::string>& baslangic) {
  const std::string ilk = ay + "-01";
  // A missing start, or one not after the first, becomes the first day.
  const std::string yeni = baslangic && *baslangic > ilk ? *baslangic : ilk;
  const Cizelge* c = isletme.cizelgeler.bul(ay);
  // A stored plan start can only move earlier: with the 10th stored, a run from the 15th keeps the
  // 10th and one from the 5th makes it the 5th.
  if (c && c->planBasi) return std::min(*c->planBasi, yeni);
  if (programGorevleriVar(isletme, ay)) return std::nullopt;
  // A month planned from its first day needs no mark.
  if (yeni == ilk) return std::nullopt;
  return yeni;
}

DagitimKaydi dagitimiKaydet(DagitimHedefi& hedef, const std::string& ay, const DagitimSonucu& sonuc,
                            const std::vector<Atama>& eski,
                            const std::optional<std::string>& baslangic, bool surumSaklansin) {
  DagitimKaydi k;
  // Worked out before anything is written, because it depends on the schedule as it stood until
  // now.
  const std::optional<std::string> planBasi = planBasiSonra(hedef.isletme(), ay, baslangic);
  if (surumSaklansin) {
    try {
      hedef.surumuSakla(ay);
    } catch (const std::exception& e) {
      // Failing to keep the old version does not stop the write; the reason is handed back to the
      // caller.
      k.saklanamadi = e.what();
    }
  }
  if (planBasi) {
    // The result is const, so the plan start is set on a copy.
    DagitimSonucu s = sonuc;
    s.cizelge.planBasi = planBasi;
    hedef.yaz(ay, s);
  } else {
    hedef.yaz(ay, sonuc);
  }
  // Counts the assignments whose `v` is not empty; each true adds 1.
  for (const Atama& a : sonuc.cizelge.atamalar) k.gorev += !a.v.empty();
  k.oncedenDagitilmis =
      std::any_of(eski.begin(), eski.end(), [](const Atama& a) { return !a.v.empty(); });
  // A first distribution has nothing to compare with, so the change counts are not set.
  if (k.oncedenDagitilmis) {
    const auto farklar = kutuDegisiklikleri(eski, sonuc.cizelge.atamalar);
    // A set, so one person with three changed cells counts as one person and three cells.
    std::set<std::string> kisiler;
    for (const auto& f : farklar) kisiler.insert(f.personel);
    k.degisenKisi = static_cast<int>(kisiler.size());
    k.degisenHucre = static_cast<int>(farklar.size());
  }
  return k;
}

}  // namespace pilta
