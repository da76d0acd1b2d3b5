#pragma once
// The application state (every business the user keeps, the open one, temporary samples, backups)
// and the editing state of the open business (changes, undo/redo, the delayed save, versions).
//
// Everything here lives on the interface thread. Screens read the open business through
// IsletmeDurumu::isletme() and change it only through IsletmeDurumu::degistir, one call per user
// action. Operations that touch the disk run synchronously unless noted and throw pilta::Hata (or
// a std::filesystem error) for the caller to show after "Kaydedilemedi: ". The one frequent write,
// the delayed save of the open business, runs on a worker.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "duzenleme.h"
#include "isletme.h"
#include "surum.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "zaman.h"

namespace pilta {

using Saat = std::function<ZamanDamgasi()>;

// The answer to "are the tasks that would no longer fit to be replaced?" (see
// IsletmeDurumu::izniKaydet): absent cancels, true replaces, false keeps them.
using UydurmaSorusu =
    std::function<std::optional<bool>(const std::vector<Atama>& gorevler, const Isletme& sonrasi)>;

struct KuralliDegisiklikSonucu {
  bool uygulandi = false;
  std::size_t uymayan = 0;               // the tasks `sor` was asked about
  std::optional<UydurmaSonucu> uydurma;  // when they were removed and refilled
};

struct SurumSaklamaSonucu {
  CizelgeSurumu surum;                  // the version just stored
  std::vector<CizelgeSurumu> dusenler;  // versions the retention rule deleted
};

// The editing state of the open business.
class IsletmeDurumu : public QObject {
  Q_OBJECT

 public:
  // isletme: the object shared with the application state's list; it stays the same object for
  // the whole life of this state (undo loads other contents into it).
  IsletmeDurumu(std::shared_ptr<Isletme> isletme, std::shared_ptr<Depo> depo, bool gecici,
                Saat saat = {}, QObject* ebeveyn = nullptr);
  ~IsletmeDurumu() override;  // cancels the save timer; pending changes are not saved

  const Isletme& isletme() const { return *isletme_; }
  std::shared_ptr<Isletme> isletmePaylasimi() const { return isletme_; }
  bool gecici() const { return gecici_; }
  Depo& depo() const { return *depo_; }
  // Program-wide number of this state object, never reused: pages and windows that hold the
  // state are keyed by it, so a replaced state (same business id) is never served by them.
  std::uint64_t no() const { return no_; }

  // Applies one user action as one undo step (or, with the same series key within 2 seconds of
  // the previous change, as part of the previous step). Stamps guncelleme, notifies, and saves
  // 600 ms after the last change. Answers true when the change was applied. A change that leaves
  // the business as it was records nothing: no undo step, not dirty, no save; it answers false.
  // So a screen may simply try an action that might change nothing.
  bool degistir(const std::function<void(Isletme&)>& islem,
                std::optional<std::string> seri = std::nullopt);
  bool geriAl();
  bool yinele();
  // Names the step the last change made ("Ayşe Kaya · 4 Ocak: Sabah yazıldı"), for the notice
  // of its undo and redo; ignored when an undo or redo came after the change.
  void sonAdimiAdlandir(const std::string& ad);
  // The names of the steps geriAl and yinele would take back or bring back (empty: unnamed).
  std::string geriAlinacakAdi() const;
  std::string yinelenecekAdi() const;
  bool geriAlinabilir() const { return !geriAlma_.empty(); }
  bool yinelenebilir() const { return !yineleme_.empty(); }
  std::size_t geriAlmaSayisi() const { return geriAlma_.size(); }
  std::size_t yinelemeSayisi() const { return yineleme_.size(); }

  // Program-wide change number: a new value after every change, undo and redo.
  int degisiklikNo() const;

  // Saving. kaydet hands unsaved changes to the store's writer and returns at once; the outcome
  // arrives later (kayitHatasi). kaydetVeBekle also waits until every write of this state is done
  // and answers true when the last one succeeded.
  void kaydet();
  bool kaydetVeBekle();
  bool kirli() const { return kirli_; }
  // A save is planned (the delay after the last change is running).
  bool kayitPlanli() const { return kayitZamanlayici_.isActive(); }
  bool kaydediliyor() const { return !bekleyenler_.empty(); }
  // The error text of the last failed save; absent after a successful one.
  const std::optional<std::string>& kayitHatasi() const { return kayitHatasi_; }
  // Cancels the save timer; nothing more is saved from this state.
  void kapat();

  // The month the schedule and outputs pages show; not stored.
  const std::optional<std::string>& gecerliAy() const { return gecerliAy_; }
  void gecerliAyiAyarla(std::optional<std::string> ay) { gecerliAy_ = std::move(ay); }

  Saat saat;
  ZamanDamgasi suan() const;  // from `saat`, or the system clock
  // Now and today by `saat` (the system clock when none is set).
  Tarih bugun() const { return damgaTarihi(suan()); }

  // Changes that may leave tasks against the rules. When they would, `sor` is asked first (with
  // those tasks and the business as it would be after the change): absent cancels, and nothing
  // changes; true also removes the tasks and refills their places from tomorrow on, in the same
  // one step; false keeps them (the schedule marks them).
  //
  // A new leave, or one in place of the leave `eskiId`.
  KuralliDegisiklikSonucu izniKaydet(const Izin& izin, const std::optional<std::string>& eskiId,
                                     const UydurmaSorusu& sor);
  // A change of the data of `kisiler`, checked from kisiDegisikligiBasi(today, bas, gecmisDahil).
  KuralliDegisiklikSonucu kisileriDegistir(const std::function<void(Isletme&)>& degisiklik,
                                           const std::set<std::string>& kisiler,
                                           const std::optional<std::string>& bas, bool gecmisDahil,
                                           const UydurmaSorusu& sor);
  // Puts a distribution or copy result in as the month, stamped now, as one step.
  bool dagitimiUygula(const std::string& ay, const DagitimSonucu& sonuc);
  // Writes the person's day by hand as one step (duzenleme.h): on a post and shift, left empty
  // as a day off (bosBirak), or given back to the program (neither).
  bool gunuYaz(const std::string& kisi, const std::string& gun,
               const std::optional<std::pair<std::string, std::string>>& noktaVardiya,
               bool bosBirak = false);

  // Month versions.
  std::vector<CizelgeSurumu> surumler(const std::string& ay);
  // The version files of the month the last surumler() left out, as "file: reason".
  std::vector<std::string> okunamayanSurumler(const std::string& ay);
  std::optional<SurumSaklamaSonucu> surumSakla(const std::string& ay, const std::string& ad,
                                               bool otomatik = false,
                                               const std::set<std::string>& koru = {});
  // Restores the month from the version as one undo step; answers the number of assignments
  // that could not be restored (their person, post or shift no longer exists).
  int surumeDon(const CizelgeSurumu& surum);
  void surumSil(const CizelgeSurumu& surum);
  // Rewrites the version under the same id with the new name and renames the caller's object.
  void surumAdiniDegistir(CizelgeSurumu& surum, const std::string& ad);
  // Serious and other warnings of the version against today's business (cached per change).
  UyariSayilari surumUyarilariniHesapla(const CizelgeSurumu& surum);
  int surumSayaci() const { return surumSayaci_; }

  // For inspection (tests, benchmarks): the month held by an undo snapshot, sira 0 being the
  // newest, and the identity of its stored form (equal for snapshots that share the month);
  // absent / null when there is no such snapshot or month.
  std::optional<std::vector<Atama>> geriAlmaAyi(std::size_t sira, const std::string& ay) const;
  const void* geriAlmaAyiKimligi(std::size_t sira, const std::string& ay) const;

 signals:
  void degisti();             // after every change, undo, redo and failed save
  void kayitHatasiDegisti();  // kayitHatasi was set or cleared
  void surumSayaciDegisti();
  void kayitBitti();  // a write handed to the store has finished (either way)

 public:
  struct Anlik;
  struct BekleyenKayit;

 private:
  std::shared_ptr<const Anlik> anlikAl();
  void anliktanYukle(const Anlik& anlik);
  static bool ayni(const Anlik& a, const Anlik& b);
  void uygula(const std::function<void(Isletme&)>& islem);
  void kayitSonucu(const std::shared_ptr<BekleyenKayit>& kayit);
  KuralliDegisiklikSonucu kuralliDegistir(const std::function<void(Isletme&)>& degisiklik,
                                          const std::vector<Atama>& sorulacaklar,
                                          const UydurmaSorusu& sor,
                                          const std::function<UydurmaSonucu(Isletme&)>& uydur);

  std::shared_ptr<Isletme> isletme_;
  std::shared_ptr<Depo> depo_;
  bool gecici_ = false;
  std::uint64_t no_ = 0;
  QTimer kayitZamanlayici_;
  QTimer yenidenDeneme_;
  bool kirli_ = false;
  bool kapali_ = false;
  std::optional<std::string> kayitHatasi_;
  std::deque<std::shared_ptr<const Anlik>> geriAlma_;
  std::vector<std::shared_ptr<const Anlik>> yineleme_;
  std::shared_ptr<const Anlik> sonAnlik_;
  bool sonAdimAdlanabilir_ = false;
  std::optional<std::string> seri_;
  ZamanDamgasi sonDegisiklik_;
  mutable int degisiklikNo_ = 0;
  std::optional<std::string> gecerliAy_;
  std::deque<std::shared_ptr<BekleyenKayit>> bekleyenler_;
  int surumSayaci_ = 0;
  std::map<std::string, UyariSayilari> uyariOnbellegi_;
};

// Every business the program knows, the open one and the temporary samples.
class UygulamaDurumu : public QObject {
  Q_OBJECT

 public:
  UygulamaDurumu(std::shared_ptr<DosyaDeposu> depo, std::shared_ptr<Ayarlar> ayarlar,
                 QObject* ebeveyn = nullptr);
  ~UygulamaDurumu() override;  // writes pending changes of the open business and waits for them

  Saat saat;                  // current local time; replaceable
  ZamanDamgasi suan() const;  // from `saat`, or the system clock

  DosyaDeposu& depo() const { return *depo_; }
  Ayarlar& ayarlar() const { return *ayarlar_; }
  BellekDeposu& bellekDeposu() const { return *bellek_; }

  // First load: every readable business, reopen the last one, daily backups (logged on failure).
  void yukle();

  // Every business in display order (saved and temporary), and the saved ones alone.
  std::vector<const Isletme*> isletmeler() const;
  std::vector<const Isletme*> kayitlilar() const;
  const Isletme* bul(const std::string& id) const;

  // The editing state of the open business; null when none is open.
  IsletmeDurumu* acik() const { return acik_; }

  void sec(const std::string& id);
  void ekle(Isletme isletme);
  void geciciEkle(Isletme isletme);
  bool geciciMi(const std::string& id) const { return geciciler_.contains(id); }
  bool geciciDegisti() const;
  const Isletme& geciciyiKaydet(const std::string& id);
  void sil(const std::string& id);
  // uzerineYaz: replace a business with the same id (after a "yuklemeden-once" backup); otherwise
  // the import is added beside it under a fresh id and the name + " (kopya)". An imported id that
  // could not be a file name is always replaced by a fresh one.
  const Isletme& iceAktar(Isletme isletme, bool uzerineYaz);
  void yedektenDon(const Yedek& yedek);
  std::optional<Yedek> yedekAl();
  int hepsiniYedekle();
  int gunlukYedekle();
  // Saves the open business now and waits for it; nothing when none is open. Answers false when
  // the save failed (the error is in acik()->kayitHatasi()).
  bool kaydet();
  // Saves the open business and every business kept unsaved, and waits; true when nothing is
  // left unsaved.
  bool hepsiniKaydet();
  // Editing states whose changes are not on the disk: the open one when its save failed (or is
  // pending), then those kept in memory after a failed save when another business was opened.
  // They retry on their save timer; a kept one goes away once a save succeeds.
  std::vector<IsletmeDurumu*> kaydedilmemisler() const;
  // The business's last save failed and its changes are only in memory.
  bool kaydedilemedi(const std::string& id) const;

  // Business files that could not be read at start-up (damaged, or a second copy of an id).
  const std::vector<OkunamayanDosya>& okunamayanlar() const { return okunamayanlar_; }
  // What reading mended in the listed businesses at start-up (shown once in the notice).
  const std::vector<std::string>& okumaNotlari() const { return okumaNotlari_; }
  // Puts the backup in the place of a damaged business file: the file is first renamed aside
  // ("<file>.bozuk-<time>", never deleted), then the backup is stored and opened. Answers the
  // new name of the damaged file.
  std::string bozukYerineDon(const OkunamayanDosya& dosya, const Yedek& yedek);

 signals:
  void degisti();

 private:
  void ac(const std::shared_ptr<Isletme>& isletme);  // switch: save the previous, open this one
  void yerineKoyVeAc(std::shared_ptr<Isletme> isletme);
  // Closes the open state after saving it; a failed save keeps it in kaydedilemeyenler_.
  void acigiBirak();
  // Closes the open state without saving (its content is stored elsewhere or given up).
  void acigiAt();
  void bekleyeniAt(const std::string& id);
  bool okunamayanId(const std::string& id) const;
  bool dosyasiKullanilamaz(const std::string& id) const;
  void sonIsletmeyiYaz(const std::string& id);
  std::shared_ptr<Isletme> paylasim(const std::string& id) const;

  std::shared_ptr<DosyaDeposu> depo_;
  std::shared_ptr<Ayarlar> ayarlar_;
  std::shared_ptr<BellekDeposu> bellek_;
  std::vector<std::shared_ptr<Isletme>> liste_;
  IsletmeDurumu* acik_ = nullptr;
  std::map<std::string, ZamanDamgasi> geciciler_;
  // Editing states of businesses whose last save failed when another one was opened: kept with
  // their undo steps, retrying, until a save succeeds or the business is opened again.
  std::map<std::string, IsletmeDurumu*> kaydedilemeyenler_;
  std::vector<OkunamayanDosya> okunamayanlar_;
  std::vector<std::string> okumaNotlari_;
};

// The entry sequence's store part: file store and state in the data folder, loaded (with the
// daily backups). The settings are created first by the caller (the theme is read from them).
std::unique_ptr<UygulamaDurumu> uygulamaDurumunuAc(std::shared_ptr<Ayarlar> ayarlar);

}  // namespace pilta
