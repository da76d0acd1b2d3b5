#pragma once
// "Ayı dağıt" as one use case for the schedule page and pilta-cli: whether and from which day the
// month is filled (the plan), the run itself (ay_dagitimi.h: distribution and improvement) on a
// worker with progress and cancel, and the store: the month's former state kept as a version,
// then the result written. The page keeps only its questions and notices, pilta-cli only its
// arguments.
#include <QFuture>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ay_dagitimi.h"
#include "duzenleme.h"
#include "isletme.h"
#include "veri/depo.h"
#include "zaman.h"

namespace pilta {

class IsletmeDurumu;

// The automatic version stored before a month is distributed again.
inline constexpr const char* kDagitimOncesiSurumu = "Yeniden dağıtmadan önce";

// The Turkish reason a month cannot be distributed now; empty for DagitimEngeli::yok.
std::string dagitimEngeliMetni(DagitimEngeli engel);

// The first day filled when the caller names none, by the rule of dagitimPlani: a month the program
// has filled before keeps today and the days before it when it is today's month. Absent: the whole
// month. Throws a Turkish Hata on the last day of today's month (no later day is left).
std::optional<std::string> dagitimBaslangici(const Isletme& isletme, const std::string& ay,
                                             const Tarih& bugun);

// The days a redistribution may start on: every day of the month, the first one meaning the
// whole month (answered as absent by baslangicSecimi). The default is tomorrow when it lies in
// the month, else the month's first day.
std::vector<Tarih> baslangicGunleri(const std::string& ay);
Tarih varsayilanBaslangic(const std::string& ay, const Tarih& bugun);
// The start day to pass on for a chosen day: absent for the month's first day (the whole month).
std::optional<std::string> baslangicSecimi(const Tarih& gun);
// A start before today refills days already worked: the page asks once more.
bool calisilmisGunlerDegisir(const std::optional<std::string>& baslangic, const std::string& ay,
                             const Tarih& bugun);

// What is asked of one run.
struct DagitimIstegi {
  DagitimSecenekleri secenekler;  // the first day (baslangic), change-little (koru), attempts
  bool iyilestir = true;          // the improvement pass after the distribution
  bool sikiSinir = false;         // the tighter bound on open places
};

// The run, in place: ayiDagitVeIyilestir with the request. `iptal` stops the improvement pass
// (the month reached so far is the result); `ilerleme` gets its share done (0…1).
DagitimSonucu dagitimiHesapla(const Isletme& isletme, const std::string& ay,
                              const DagitimIstegi& istek, std::atomic<bool>* iptal = nullptr,
                              std::function<void(double)> ilerleme = {});

// dagitimiHesapla on a worker, with a deep copy of the business. The progress value is the share
// of the improvement pass done (0…100); cancelling the future stops the pass, and the month
// reached so far is still the result.
QFuture<DagitimSonucu> ayiDagitIsci(Isletme kopya, std::string ay, DagitimSecenekleri secenekler);

// Where a result is stored: the page's editing state (one undo step, its version store) or a
// business in memory (pilta-cli).
class DagitimHedefi {
 public:
  virtual ~DagitimHedefi() = default;
  // Keeps the month's present state as the automatic version "Yeniden dağıtmadan önce"; throws
  // when it cannot.
  virtual void surumuSakla(const std::string& ay) = 0;
  // Puts the result in as the month.
  virtual void yaz(const std::string& ay, const DagitimSonucu& sonuc) = 0;
  // The business as it stands.
  virtual const Isletme& isletme() const = 0;
};

// A business in memory, its versions (when any) in `surumler`, stamped with `zaman`.
class IsletmeHedefi : public DagitimHedefi {
 public:
  IsletmeHedefi(Isletme& isletme, Depo* surumler, ZamanDamgasi zaman)
      : isletme_(isletme), surumler_(surumler), zaman_(zaman) {}
  void surumuSakla(const std::string& ay) override;
  void yaz(const std::string& ay, const DagitimSonucu& sonuc) override;
  const Isletme& isletme() const override { return isletme_; }

 private:
  Isletme& isletme_;
  Depo* surumler_;
  ZamanDamgasi zaman_;
};

// The open business through its editing state: the version in its store, the result as one undo
// step stamped now.
class DurumHedefi : public DagitimHedefi {
 public:
  explicit DurumHedefi(IsletmeDurumu& durum) : durum_(durum) {}
  void surumuSakla(const std::string& ay) override;
  void yaz(const std::string& ay, const DagitimSonucu& sonuc) override;
  const Isletme& isletme() const override;

 private:
  IsletmeDurumu& durum_;
};

// What the store did, for the caller's notice.
struct DagitimKaydi {
  // The version could not be stored (the write went on): the reason.
  std::optional<std::string> saklanamadi;
  int gorev = 0;  // tasks with a shift in the new month
  // Only when the month had tasks before: how many people and cells changed.
  bool oncedenDagitilmis = false;
  int degisenKisi = 0;
  int degisenHucre = 0;
};

// The first day the program will have planned once a run from `baslangic` (absent: the month's
// first day) is stored: the earlier of that day and the month's own; absent for a month the
// program filled before the day was kept (its days all count as planned, as they did).
std::optional<std::string> planBasiSonra(const Isletme& isletme, const std::string& ay,
                                         const std::optional<std::string>& baslangic);

// Stores the version, then writes the result with its first planned day: the one place both
// callers store a distribution. `eski` is the month's assignment list before the run (the
// changes are counted against it), `baslangic` the run's first day; `surumSaklansin` false skips
// the version (a copy from the previous month).
DagitimKaydi dagitimiKaydet(DagitimHedefi& hedef, const std::string& ay, const DagitimSonucu& sonuc,
                            const std::vector<Atama>& eski,
                            const std::optional<std::string>& baslangic,
                            bool surumSaklansin = true);

}  // namespace pilta
