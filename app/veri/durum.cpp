#include "veri/durum.h"

#include <QFutureWatcher>
#include <QPromise>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "veri/surum_saklama.h"
#include "veri/veri_klasoru.h"

namespace pilta {

namespace {

// The undo stack holds at most this many states; the 61st push drops the oldest one.
constexpr std::size_t enCokGeriAlma = 60;
// The timer is restarted by each change, so the save starts this long after the last change of a
// burst, not after the first.
constexpr int kayitGecikmesiMs = 600;
// A failed save is tried again this long after (the disk may have been freed meanwhile).
constexpr int yenidenDenemeMs = 5000;
// Changes carrying the same series key less than this far apart share one undo step.
constexpr auto seriSuresi = std::chrono::seconds{2};

// One counter for the whole program, so that two editing states never share a change number.
int sonrakiDegisiklikNo() {
  // The first number handed out is 1, which leaves 0 free to mean "no number yet" in
  // degisiklikNo().
  static int sayac = 0;
  return ++sayac;
}

// The one writer of the delayed saves: a single thread that runs the writes in the order they
// were handed over, so two writes of one file never overlap and an older content can never land
// after a newer one. At exit it finishes what it was given before the program ends.
class Yazici {
 public:
  // The thread starts inside this initialiser and uses the lock, the condition and the queue at
  // once, so is_ has to stay the last member: members are built in the order of their declaration.
  Yazici() : is_([this] { calis(); }) {}
  ~Yazici() {
    {
      // Set under the lock, so the writer cannot check the flag, miss the change and then sleep
      // through the notification.
      std::lock_guard lk(kilit_);
      dur_ = true;
    }
    kosul_.notify_all();
    is_.join();
  }
  void ver(std::function<void()> gorev) {
    {
      std::lock_guard lk(kilit_);
      kuyruk_.push_back(std::move(gorev));
    }
    kosul_.notify_one();
  }

 private:
  void calis() {
    for (;;) {
      std::function<void()> gorev;
      {
        std::unique_lock lk(kilit_);
        // The predicate is checked before sleeping too, so a task queued while the writer was busy
        // is picked up without a new notification.
        kosul_.wait(lk, [this] { return dur_ || !kuyruk_.empty(); });
        // An empty queue here means dur_ is set. With dur_ set and tasks left, the loop goes on
        // until the queue is drained, which is what the join in the destructor waits for.
        if (kuyruk_.empty()) return;
        gorev = std::move(kuyruk_.front());
        kuyruk_.pop_front();
      }
      // Runs without the lock, so ver() does not block behind a slow disk. An exception leaving
      // the task would end the program; the task from IsletmeDurumu::kaydet turns a store failure
      // into a result instead.
      gorev();
    }
  }
  std::mutex kilit_;
  std::condition_variable kosul_;
  std::deque<std::function<void()>> kuyruk_;
  bool dur_ = false;
  std::thread is_;
};

Yazici& yazici() {
  // Built at the first save and destroyed at program exit, where its destructor waits for the
  // remaining writes.
  static Yazici y;
  return y;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Snapshots

namespace {

// One month of a snapshot, packed: every text once in a small table, each assignment four
// indices. A distributed month of 300 people is a tenth of its list of Atama this way, so sixty
// undo steps of hand edits stay small.
class SikiAy {
 public:
  explicit SikiAy(const std::vector<Atama>& atamalar) {
    // The keys are views, so a lookup by an existing string copies nothing.
    std::unordered_map<std::string_view, std::uint32_t> sira;
    auto no = [&](const std::string& m) -> std::uint32_t {
      if (auto it = sira.find(m); it != sira.end()) return it->second;
      metinler_.push_back(m);
      auto n = static_cast<std::uint32_t>(metinler_.size() - 1);
      sira.emplace(metinler_.back(), n);  // a view of the table's own copy, which never moves
      return n;
    };
    // The records keep the order of the input list; esit() and atamalar() depend on it.
    kayitlar_.reserve(atamalar.size());
    for (const Atama& a : atamalar) {
      // The flag shares a word with the index, so the table must stay below 2^31 texts. If the
      // text of a.g has index 5 and a.e is set, the stored value is 0x80000005; masking with ~elle
      // gives 5 back.
      kayitlar_.push_back({no(a.g) | (a.e ? elle : 0u), no(a.n), no(a.v), no(a.p)});
    }
  }

  // Compares position by position without unpacking, so the same assignments in another order
  // count as different. The lengths are checked first, which keeps the index valid for both lists.
  bool esit(const std::vector<Atama>& atamalar) const {
    if (atamalar.size() != kayitlar_.size()) return false;
    for (std::size_t i = 0; i < atamalar.size(); ++i) {
      const Atama& a = atamalar[i];
      const Kayit& k = kayitlar_[i];
      if (a.e != ((k.g & elle) != 0) || a.p != metinler_[k.p] || a.g != metinler_[k.g & ~elle] ||
          a.v != metinler_[k.v] || a.n != metinler_[k.n]) {
        return false;
      }
    }
    return true;
  }

  // Rebuilds the full list in its original order, with fresh copies of the texts, so the caller
  // may change the result without touching the snapshot.
  std::vector<Atama> atamalar() const {
    std::vector<Atama> v;
    v.reserve(kayitlar_.size());
    for (const Kayit& k : kayitlar_) {
      v.push_back(Atama{metinler_[k.g & ~elle], metinler_[k.n], metinler_[k.v], metinler_[k.p],
                        (k.g & elle) != 0});
    }
    return v;
  }

 private:
  // Top bit of a 32-bit index word.
  static constexpr std::uint32_t elle = 0x80000000u;
  struct Kayit {
    std::uint32_t g, n, v, p;  // indices into metinler_; the top bit of g is the hand-made flag
  };
  std::deque<std::string> metinler_;  // a deque keeps its elements in place as it grows
  std::vector<Kayit> kayitlar_;
};

}  // namespace

// A complete past state of one business. Snapshots are shared as pointers to const between the
// undo and redo stacks, sonAnlik_ and the writer thread, so the content must not change once
// anlikAl() has returned it; the step name is the one mutable part and the writer does not read
// it.
struct IsletmeDurumu::Anlik {
  struct Ay {
    std::string ay;
    std::shared_ptr<const SikiAy> atamalar;
    std::optional<ZamanDamgasi> dagitim;
  };
  std::string metin;  // business JSON without schedules
  std::vector<Ay> aylar;
  // What the step from this state (on the undo stack) or to it (on the redo stack) did, in the
  // words of its notice; empty when the screen said nothing.
  mutable std::string ad;

  // Rebuilds an independent business by parsing the text and then unpacking each month into it. It
  // reads nothing but the snapshot, which is why the writer thread can call it while the live
  // business is being edited.
  Isletme isletme() const {
    Isletme b = Isletme::jsonYazisindan(metin);
    b.cizelgeler.clear();
    for (const auto& a : aylar) {
      Cizelge c;
      c.ay = a.ay;
      c.atamalar = a.atamalar->atamalar();
      c.dagitim = a.dagitim;
      b.cizelgeler.ata(a.ay, std::move(c));
    }
    return b;
  }
};

using KayitSonucu = std::optional<std::string>;  // the error text, absent on success

// One save handed to the writer. Its result can arrive twice, from the watcher and from
// kaydetVeBekle(); islendi makes the second arrival do nothing.
struct IsletmeDurumu::BekleyenKayit {
  QFuture<KayitSonucu> gelecek;
  int degisiklik = 0;  // the change number the saved snapshot was taken at
  bool islendi = false;
};

// ---------------------------------------------------------------------------------------------
// IsletmeDurumu

IsletmeDurumu::IsletmeDurumu(std::shared_ptr<Isletme> isletme, std::shared_ptr<Depo> depo,
                             bool gecici, Saat saatIslevi, QObject* ebeveyn)
    : QObject(ebeveyn),
      saat(saatIslevi ? std::move(saatIslevi) : Saat([] { return simdi(); })),
      isletme_(std::move(isletme)),
      depo_(std::move(depo)),
      gecici_(gecici) {
  static std::uint64_t sonNo = 0;
  no_ = ++sonNo;
  using namespace std::chrono;
  sonDegisiklik_ = local_days{year{2000} / January / 1};
  kayitZamanlayici_.setSingleShot(true);
  kayitZamanlayici_.setInterval(kayitGecikmesiMs);
  // Both timers lead to the same kaydet(), which stops them both, so a delayed save and a retry do
  // not follow each other for one change.
  connect(&kayitZamanlayici_, &QTimer::timeout, this, [this] { kaydet(); });
  yenidenDeneme_.setSingleShot(true);
  yenidenDeneme_.setInterval(yenidenDenemeMs);
  connect(&yenidenDeneme_, &QTimer::timeout, this, [this] { kaydet(); });
}

// Stops the timers but does not save: the owner has to call kaydetVeBekle() first if changes are
// pending. A write already queued still completes, because its task holds the store and the
// snapshot itself.
IsletmeDurumu::~IsletmeDurumu() { kapat(); }

ZamanDamgasi IsletmeDurumu::suan() const { return saat ? saat() : simdi(); }

int IsletmeDurumu::degisiklikNo() const {
  // Assigned at first use, so a state that was opened but not changed still has a number different
  // from those of other states.
  if (degisiklikNo_ == 0) degisiklikNo_ = sonrakiDegisiklikNo();
  return degisiklikNo_;
}

std::shared_ptr<const IsletmeDurumu::Anlik> IsletmeDurumu::anlikAl() {
  auto a = std::make_shared<Anlik>();
  a->aylar.reserve(isletme_->cizelgeler.size());
  std::size_t sira = 0;
  for (const auto& [ay, cizelge] : isletme_->cizelgeler) {
    const Anlik::Ay* onceki = nullptr;
    if (sonAnlik_) {
      // Months keep their order, so the same position is nearly always the match.
      const auto& eski = sonAnlik_->aylar;
      if (sira < eski.size() && eski[sira].ay == ay) {
        onceki = &eski[sira];
      } else {
        auto it = std::find_if(eski.begin(), eski.end(),
                               [&ay = ay](const Anlik::Ay& o) { return o.ay == ay; });
        if (it != eski.end()) onceki = &*it;
      }
    }
    // An unchanged month shares the previous snapshot's list, so sixty snapshots of a large
    // business cost little more than one.
    if (onceki && onceki->dagitim == cizelge.dagitim && onceki->atamalar->esit(cizelge.atamalar)) {
      a->aylar.push_back(*onceki);
    } else {
      a->aylar.push_back({ay, std::make_shared<const SikiAy>(cizelge.atamalar), cizelge.dagitim});
    }
    ++sira;
  }
  a->metin = isletme_->jsonYazisi(false);
  sonAnlik_ = a;
  return a;
}

// Compares packed months by pointer, not by content. This works when b was taken right after a,
// with a as its base; two snapshots further apart may hold equal months under different pointers
// and would be reported as different.
bool IsletmeDurumu::ayni(const Anlik& a, const Anlik& b) {
  // A month the change left alone shares its packed list with the snapshot before it, so the
  // comparison costs one text comparison of the business without its schedules.
  if (a.metin != b.metin || a.aylar.size() != b.aylar.size()) return false;
  for (std::size_t i = 0; i < a.aylar.size(); ++i) {
    const Anlik::Ay& x = a.aylar[i];
    const Anlik::Ay& y = b.aylar[i];
    if (x.ay != y.ay || x.dagitim != y.dagitim || x.atamalar != y.atamalar) return false;
  }
  return true;
}

// Loads into the existing object instead of replacing the pointer, so the business list, which
// shares that object, sees the restored content as well.
void IsletmeDurumu::anliktanYukle(const Anlik& anlik) { isletme_->yukle(anlik.isletme()); }

void IsletmeDurumu::uygula(const std::function<void(Isletme&)>& islem) {
  if (islem) islem(*isletme_);
  degisiklikNo_ = sonrakiDegisiklikNo();
  // The change time only grows (a phone calendar orders its updates by it), even when the clock
  // is behind an earlier stamp.
  isletme_->guncelleme = std::max(suan(), isletme_->guncelleme + std::chrono::microseconds(1));
  kirli_ = true;
  emit degisti();
  if (!kapali_) kayitZamanlayici_.start();
}

// Runs a change as one undo step and answers whether anything changed. It returns false when the
// state is closed or when the snapshots before and after are equal, and passes on what the change
// throws after restoring the former content. The undo bookkeeping is done before the change runs
// and rolled back in both of those outcomes.
bool IsletmeDurumu::degistir(const std::function<void(Isletme&)>& islem,
                             std::optional<std::string> seri) {
  if (kapali_) return false;
  sonAdimAdlanabilir_ = false;
  ZamanDamgasi suanki = suan();
  auto once = anlikAl();
  // A series goes on while each change comes less than two seconds after the previous one. Changes
  // at 0 s, 1.5 s and 3 s form one step, since sonDegisiklik_ moves along; one at 5 s starts a new
  // step because the gap is exactly 2 s. The last test rejects a clock that was set back, whose
  // negative gap would otherwise pass as short.
  if (seri && seri_ && *seri == *seri_ && suanki - sonDegisiklik_ < seriSuresi &&
      suanki >= sonDegisiklik_) {
    try {
      if (islem) islem(*isletme_);
    } catch (...) {
      anliktanYukle(*once);
      throw;
    }
    // No state is pushed in this branch: the undo stack already holds the state from before the
    // first change of the series.
    if (ayni(*once, *anlikAl())) return false;
    yineleme_.clear();
    sonDegisiklik_ = suanki;
    uygula({});
    sonAdimAdlanabilir_ = true;
    return true;
  }
  geriAlma_.push_back(once);
  // The state pushed off the bottom is kept until the change is known to stand, so that a failed
  // or empty change can put it back.
  std::optional<std::shared_ptr<const Anlik>> dusen;
  if (geriAlma_.size() > enCokGeriAlma) {
    dusen = geriAlma_.front();
    geriAlma_.pop_front();
  }
  auto eskiYineleme = std::move(yineleme_);
  yineleme_.clear();
  auto eskiSeri = std::move(seri_);
  auto eskiZaman = sonDegisiklik_;
  seri_ = std::move(seri);
  sonDegisiklik_ = suanki;
  try {
    if (islem) islem(*isletme_);
  } catch (...) {
    // A change that fails half-way must not leave a half-changed business behind.
    anliktanYukle(*once);
    geriAlma_.pop_back();
    if (dusen) geriAlma_.push_front(*dusen);
    yineleme_ = std::move(eskiYineleme);
    seri_ = std::move(eskiSeri);
    sonDegisiklik_ = eskiZaman;
    throw;
  }
  if (ayni(*once, *anlikAl())) {
    // Nothing changed: the step and everything around it is as before.
    geriAlma_.pop_back();
    if (dusen) geriAlma_.push_front(*dusen);
    yineleme_ = std::move(eskiYineleme);
    seri_ = std::move(eskiSeri);
    sonDegisiklik_ = eskiZaman;
    return false;
  }
  uygula({});
  sonAdimAdlanabilir_ = true;
  return true;
}

// Names the step just made. The flag is cleared by an undo, a redo and the start of a change, so
// after a change that altered nothing the call does not rename an older step.
void IsletmeDurumu::sonAdimiAdlandir(const std::string& ad) {
  if (sonAdimAdlanabilir_ && !geriAlma_.empty()) geriAlma_.back()->ad = ad;
}

std::string IsletmeDurumu::geriAlinacakAdi() const {
  return geriAlma_.empty() ? std::string() : geriAlma_.back()->ad;
}

std::string IsletmeDurumu::yinelenecekAdi() const {
  return yineleme_.empty() ? std::string() : yineleme_.back()->ad;
}

// Swaps the present state with the top of the undo stack. The name travels with the step: the
// state pushed for redo takes over the name of the step being undone, so both menus describe the
// same action.
bool IsletmeDurumu::geriAl() {
  if (geriAlma_.empty() || kapali_) return false;
  sonAdimAdlanabilir_ = false;
  yineleme_.push_back(anlikAl());
  auto a = geriAlma_.back();
  yineleme_.back()->ad = a->ad;
  geriAlma_.pop_back();
  anliktanYukle(*a);
  // Ends the series, so the next change gets its own undo step even if it follows at once with the
  // same key.
  seri_.reset();
  uygula({});
  return true;
}

// The mirror of geriAl(). No limit check is needed on the undo stack: undo and redo just move
// steps between the two stacks, and a new change clears the redo side, so together they stay
// within enCokGeriAlma.
bool IsletmeDurumu::yinele() {
  if (yineleme_.empty() || kapali_) return false;
  sonAdimAdlanabilir_ = false;
  geriAlma_.push_back(anlikAl());
  auto a = yineleme_.back();
  geriAlma_.back()->ad = a->ad;
  yineleme_.pop_back();
  anliktanYukle(*a);
  seri_.reset();
  uygula({});
  return true;
}

// Answers an address to compare, not to read through. Neighbouring steps give the same address
// when the month did not change between them, so a caller can skip unpacking it again. The address
// identifies a list just as long as some snapshot keeps it alive.
const void* IsletmeDurumu::geriAlmaAyiKimligi(std::size_t sira, const std::string& ay) const {
  if (sira >= geriAlma_.size()) return nullptr;
  const auto& a = geriAlma_[geriAlma_.size() - 1 - sira];
  for (const auto& m : a->aylar) {
    if (m.ay == ay) return m.atamalar.get();
  }
  return nullptr;
}

std::optional<std::vector<Atama>> IsletmeDurumu::geriAlmaAyi(std::size_t sira,
                                                             const std::string& ay) const {
  if (sira >= geriAlma_.size()) return std::nullopt;
  // Counts back from the newest step: with 5 steps, sira 0 is index 4 and sira 4 is index 0.
  const auto& a = geriAlma_[geriAlma_.size() - 1 - sira];
  for (const auto& m : a->aylar) {
    if (m.ay == ay) return m.atamalar->atamalar();
  }
  return std::nullopt;
}

// Starts a save and returns without waiting. With nothing dirty it still stops the timers, but
// queues no write.
void IsletmeDurumu::kaydet() {
  kayitZamanlayici_.stop();
  yenidenDeneme_.stop();
  if (!kirli_) return;
  // Cleared before the write, so a change made while it runs sets the flag again and gets its own
  // save. A failed write sets it back in kayitSonucu().
  kirli_ = false;
  auto kayit = std::make_shared<BekleyenKayit>();
  kayit->degisiklik = degisiklikNo();
  // The snapshot is cheap (unchanged months are shared); encoding and writing happen on the
  // writer thread, so a large business never holds up the window.
  auto anlik = anlikAl();
  // Shared because QPromise can be moved but not copied, while std::function needs a copyable
  // task.
  auto soz = std::make_shared<QPromise<KayitSonucu>>();
  kayit->gelecek = soz->future();
  soz->start();
  // Brings the result back to this object's thread through its event loop. As a child of this
  // object it goes away with it, so no late result reaches a destroyed state.
  auto* izleyici = new QFutureWatcher<KayitSonucu>(this);
  connect(izleyici, &QFutureWatcher<KayitSonucu>::finished, this, [this, kayit, izleyici] {
    kayitSonucu(kayit);
    izleyici->deleteLater();
  });
  izleyici->setFuture(kayit->gelecek);
  bekleyenler_.push_back(kayit);
  // The task captures the store and the snapshot but not this object, which may be gone by the
  // time the write runs.
  yazici().ver([soz, anlik, depo = depo_] {
    KayitSonucu sonuc;
    try {
      depo->kaydet(anlik->isletme());
    } catch (const std::exception& e) {
      sonuc = hataYazisi(e);
    } catch (...) {
      sonuc = std::string("Beklenmeyen bir hata oluştu.");
    }
    // The result has to be added before finish(), which wakes the waiters and lets the watcher
    // read it.
    soz->addResult(sonuc);
    soz->finish();
  });
}

// Applies the outcome of one save on the state's own thread: it updates the error text and the
// dirty flag, starts a retry after a failure, and emits kayitBitti last, when the flags are
// already settled.
void IsletmeDurumu::kayitSonucu(const std::shared_ptr<BekleyenKayit>& kayit) {
  if (kayit->islendi) return;
  kayit->islendi = true;
  std::erase(bekleyenler_, kayit);
  // A future that ended without a result would make result() invalid, so that case is turned into
  // an error text.
  KayitSonucu sonuc = kayit->gelecek.resultCount() > 0
                          ? kayit->gelecek.result()
                          : KayitSonucu(std::string("Kayıt yarıda kaldı"));
  if (!sonuc) {
    if (kayitHatasi_) {
      kayitHatasi_.reset();
      emit kayitHatasiDegisti();
    }
    // Only a write of the present state makes the business clean again (a failed save marked it
    // dirty; a change since this snapshot keeps it dirty anyway).
    if (kayit->degisiklik == degisiklikNo()) kirli_ = false;
  } else {
    kirli_ = true;
    // Kept trying until a save succeeds or the state is closed: nothing waits for a new change.
    if (!kapali_ && !kayitZamanlayici_.isActive()) yenidenDeneme_.start();
    // A retry failing for the same reason changes nothing the screens show.
    if (kayitHatasi_ != sonuc) {
      kayitHatasi_ = *sonuc;
      emit kayitHatasiDegisti();
      emit degisti();
    }
  }
  emit kayitBitti();
}

// Saves and blocks until each queued write has been handled, then answers whether the last outcome
// was a success. It does not need the event loop: kayitSonucu() is called directly and removes the
// front entry, which is what ends the loop. The watcher's later call for the same save finds
// islendi set.
bool IsletmeDurumu::kaydetVeBekle() {
  kaydet();
  while (!bekleyenler_.empty()) {
    auto kayit = bekleyenler_.front();
    kayit->gelecek.waitForFinished();
    kayitSonucu(kayit);
  }
  return !kayitHatasi_.has_value();
}

// After this degistir(), geriAl() and yinele() refuse to work and no timer is started again. An
// explicit kaydetVeBekle() still writes.
void IsletmeDurumu::kapat() {
  kapali_ = true;
  kayitZamanlayici_.stop();
  yenidenDeneme_.stop();
}

// ---------------------------------------------------------------------------------------------
// Changes with their schedule rules

KuralliDegisiklikSonucu IsletmeDurumu::kuralliDegistir(
    const std::function<void(Isletme&)>& degisiklik, const std::vector<Atama>& sorulacaklar,
    const UydurmaSorusu& sor, const std::function<UydurmaSonucu(Isletme&)>& uydur) {
  // Shared path for changes that may leave assignments breaking a rule: try the change on a copy,
  // ask the user with that outcome, then apply it for real. The change function can therefore run
  // more than once and must have no effect outside the business it is given.
  KuralliDegisiklikSonucu sonuc;
  sonuc.uymayan = sorulacaklar.size();
  std::optional<bool> duzelt;
  if (!sorulacaklar.empty()) {
    Isletme sonrasi = isletme_->kopya();
    degisiklik(sonrasi);
    // Three answers: absent cancels and leaves the business untouched, false applies the change
    // alone, true also runs the repair. Without a question function the change is applied alone.
    duzelt = sor ? sor(sorulacaklar, sonrasi) : std::optional<bool>(false);
    if (!duzelt) return sonuc;
  }
  // Change and repair run inside one degistir(), so a single undo takes back both, and a repair
  // that throws also rolls back the change.
  sonuc.uygulandi = degistir([&](Isletme& is) {
    degisiklik(is);
    if (duzelt && *duzelt) sonuc.uydurma = uydur(is);
  });
  if (!sonuc.uygulandi) sonuc.uydurma.reset();
  return sonuc;
}

KuralliDegisiklikSonucu IsletmeDurumu::izniKaydet(const Izin& izin,
                                                  const std::optional<std::string>& eskiId,
                                                  const UydurmaSorusu& sor) {
  // Read once and captured by both functions below, so the change and its repair work with the
  // same day even if midnight passes while the question is open.
  const Tarih gun = bugun();
  auto degisiklik = [&](Isletme& is) { izniYaz(is, izin, eskiId, false, gun); };
  return kuralliDegistir(
      degisiklik, izinGunlerindekiGorevler(*isletme_, izin), sor, [&](Isletme& is) {
        const auto uymayan = uymayanGorevler(is, izin.baslangic, izin.personel, izin.bitis);
        return gorevleriKaldirIleriyiDoldur(is, uymayan, true, gun);
      });
}

KuralliDegisiklikSonucu IsletmeDurumu::kisileriDegistir(
    const std::function<void(Isletme&)>& degisiklik, const std::set<std::string>& kisiler,
    const std::optional<std::string>& bas, bool gecmisDahil, const UydurmaSorusu& sor) {
  const Tarih gun = bugun();
  const std::string ilk = kisiDegisikligiBasi(gun, bas, gecmisDahil);
  // The assignments to ask about depend on the state after the change, so the change is first run
  // on a copy here.
  Isletme sonrasi = isletme_->kopya();
  degisiklik(sonrasi);
  return kuralliDegistir(
      degisiklik, kisilerinUymayanGorevleri(sonrasi, kisiler, ilk), sor,
      [&](Isletme& is) { return kisilerinGorevleriniUydur(is, kisiler, ilk, gecmisDahil, gun); });
}

bool IsletmeDurumu::dagitimiUygula(const std::string& ay, const DagitimSonucu& sonuc) {
  const ZamanDamgasi zaman = suan();
  return degistir([&](Isletme& is) { dagitimiYaz(is, ay, sonuc, zaman); });
}

bool IsletmeDurumu::gunuYaz(const std::string& kisi, const std::string& gun,
                            const std::optional<std::pair<std::string, std::string>>& noktaVardiya,
                            bool bosBirak) {
  // A given place and shift wins over bosBirak; the flag matters just when noktaVardiya is absent.
  return degistir([&](Isletme& is) {
    if (noktaVardiya)
      yereYaz(is, kisi, gun, noktaVardiya->first, noktaVardiya->second);
    else if (bosBirak)
      gunuBosBirak(is, kisi, gun);
    else
      gunuBirak(is, kisi, gun);
  });
}

// ---------------------------------------------------------------------------------------------
// Versions

std::vector<CizelgeSurumu> IsletmeDurumu::surumler(const std::string& ay) {
  return depo_->surumler(isletme_->id, ay);
}

std::vector<std::string> IsletmeDurumu::okunamayanSurumler(const std::string& ay) {
  return depo_->okunamayanSurumler(isletme_->id, ay);
}

std::optional<CizelgeSurumu> surumuSakla(Depo& depo, const Isletme& isletme, const std::string& ay,
                                         const std::string& ad, bool otomatik, ZamanDamgasi an,
                                         const std::set<std::string>& koru,
                                         std::vector<CizelgeSurumu>* dusenler) {
  const Cizelge* cizelge = isletme.cizelgeler.bul(ay);
  // Nothing is stored for a month that has no schedule or has not been distributed.
  if (!cizelge || !ayDagitildi(isletme, ay)) return std::nullopt;
  auto mevcut = depo.surumler(isletme.id, ay);
  // Versions come newest first, so an automatic copy is skipped when it equals the latest one.
  // Equality with an older version does not prevent storing, and a version asked for by hand is
  // stored even if identical.
  if (otomatik && !mevcut.empty() && ayniHal(mevcut.front().cizelge.atamalar, cizelge->atamalar)) {
    return std::nullopt;
  }
  std::set<std::string> kimlikler;
  for (const auto& s : mevcut) kimlikler.insert(s.id);
  // Ids have a resolution of one second. If 08:30:15 and 08:30:16 are both taken, the loop moves
  // on to 08:30:17, and the version carries that shifted time as well, so id and time agree.
  ZamanDamgasi zaman = std::chrono::floor<std::chrono::seconds>(an);
  while (kimlikler.contains(CizelgeSurumu::kimlikYap(zaman))) zaman += std::chrono::seconds{1};

  CizelgeSurumu surum;
  surum.id = CizelgeSurumu::kimlikYap(zaman);
  surum.ad = ad;
  surum.zaman = zaman;
  surum.otomatik = otomatik;
  surum.cizelge.ay = ay;
  surum.cizelge.dagitim = cizelge->dagitim;
  surum.cizelge.atamalar = cizelge->atamalar;
  auto dusen = depo.surumKaydet(isletme.id, surum, koru);
  if (dusenler) *dusenler = std::move(dusen);
  return surum;
}

std::optional<SurumSaklamaSonucu> IsletmeDurumu::surumSakla(const std::string& ay,
                                                            const std::string& ad, bool otomatik,
                                                            const std::set<std::string>& koru) {
  SurumSaklamaSonucu sonuc;
  auto surum = surumuSakla(*depo_, *isletme_, ay, ad, otomatik, suan(), koru, &sonuc.dusenler);
  if (!surum) return std::nullopt;
  sonuc.surum = std::move(*surum);
  // The counter and its signal tell the screens to read the version list again; the versions live
  // in the store and not in the business, so degisti is not emitted for them.
  ++surumSayaci_;
  emit surumSayaciDegisti();
  return sonuc;
}

// Puts a stored month back as an ordinary undoable change and answers the number of assignments
// that surumGorevleri() left out. The present month is first stored as an automatic version; a
// failure there is logged and does not stop the return.
int IsletmeDurumu::surumeDon(const CizelgeSurumu& surum) {
  const std::string ay = surum.cizelge.ay;
  try {
    // The version being restored is protected by its id, since storing a new one may make the
    // retention rule drop old ones.
    surumSakla(ay, "Geri dönmeden önce", true, {surum.id});
  } catch (const std::exception& e) {
    gunlugeYaz(std::string("Geri dönmeden önce saklanamadı: ") + e.what());
  }
  SurumGorevleri gorevler = surumGorevleri(*isletme_, surum.cizelge);
  degistir([&](Isletme& i) {
    Cizelge c;
    c.ay = ay;
    c.dagitim = surum.cizelge.dagitim;
    c.atamalar = gorevler.atamalar;
    i.cizelgeler.ata(ay, std::move(c));
  });
  return gorevler.dusen;
}

void IsletmeDurumu::surumSil(const CizelgeSurumu& surum) {
  depo_->surumSil(isletme_->id, surum.cizelge.ay, surum.id);
  ++surumSayaci_;
  emit surumSayaciDegisti();
}

void IsletmeDurumu::surumAdiniDegistir(CizelgeSurumu& surum, const std::string& ad) {
  // Works on a copy, so if the store throws, the caller's version keeps its old name. Storing
  // under the same id replaces the version, and the id is protected from the retention rule in
  // that call.
  CizelgeSurumu yeni = surum;
  yeni.ad = ad;
  depo_->surumKaydet(isletme_->id, yeni, {yeni.id});
  surum.ad = ad;
  ++surumSayaci_;
  emit surumSayaciDegisti();
}

UyariSayilari IsletmeDurumu::surumUyarilariniHesapla(const CizelgeSurumu& surum) {
  // The change number is part of the key, so any edit makes older entries miss without clearing
  // them. Those leftovers are why the cache is emptied once it has grown past 200 entries.
  std::string anahtar = surum.cizelge.ay + "|" + surum.id + "|" + std::to_string(degisiklikNo());
  if (auto it = uyariOnbellegi_.find(anahtar); it != uyariOnbellegi_.end()) return it->second;
  if (uyariOnbellegi_.size() > 200) uyariOnbellegi_.clear();
  UyariSayilari sayilar = surumUyarilari(*isletme_, surum);
  uyariOnbellegi_.emplace(std::move(anahtar), sayilar);
  return sayilar;
}

// ---------------------------------------------------------------------------------------------
// UygulamaDurumu

UygulamaDurumu::UygulamaDurumu(std::shared_ptr<DosyaDeposu> depo, std::shared_ptr<Ayarlar> ayarlar,
                               QObject* ebeveyn)
    : QObject(ebeveyn),
      saat([] { return simdi(); }),
      depo_(std::move(depo)),
      ayarlar_(std::move(ayarlar)),
      bellek_(std::make_shared<BellekDeposu>()) {}

// Closing normally saves first (the shell does it), but changes still waiting for their delayed
// save must not be lost when the state goes away without that.
UygulamaDurumu::~UygulamaDurumu() {
  // May move the open state into kaydedilemeyenler_ when its save fails; the loop below then gives
  // it one last try.
  acigiBirak();
  for (auto& [id, d] : kaydedilemeyenler_) {
    // Disconnected before saving, because a successful save emits kayitBitti, whose handler would
    // erase the entry from the map this loop is walking.
    disconnect(d, nullptr, this, nullptr);
    if (!d->kaydetVeBekle()) gunlugeYaz("Kapanırken kaydedilemedi: " + id);
    d->kapat();
  }
}

ZamanDamgasi UygulamaDurumu::suan() const { return saat ? saat() : simdi(); }

std::vector<const Isletme*> UygulamaDurumu::isletmeler() const {
  std::vector<const Isletme*> v;
  for (const auto& p : liste_) v.push_back(p.get());
  return v;
}

std::vector<const Isletme*> UygulamaDurumu::kayitlilar() const {
  std::vector<const Isletme*> v;
  for (const auto& p : liste_) {
    if (!geciciMi(p->id)) v.push_back(p.get());
  }
  return v;
}

// Answers the shared object itself, not a copy: the list and the open state work on the same
// business, so edits are visible in the list at once.
std::shared_ptr<Isletme> UygulamaDurumu::paylasim(const std::string& id) const {
  for (const auto& p : liste_) {
    if (p->id == id) return p;
  }
  return nullptr;
}

const Isletme* UygulamaDurumu::bul(const std::string& id) const { return paylasim(id).get(); }

void UygulamaDurumu::sonIsletmeyiYaz(const std::string& id) {
  try {
    ayarlar_->yaz(sonIsletmeAnahtari, id);
  } catch (const std::exception& e) {
    gunlugeYaz(std::string("Ayar yazılamadı: ") + e.what());
  }
}

// Drops the open state without saving, for callers that have saved, backed up or deliberately
// discarded its content. deleteLater() lets a signal of that state which is still being delivered
// finish first.
void UygulamaDurumu::acigiAt() {
  if (!acik_) return;
  IsletmeDurumu* eski = acik_;
  acik_ = nullptr;
  disconnect(eski, nullptr, this, nullptr);
  eski->kapat();
  eski->deleteLater();
}

// Leaves the open business after waiting for its save. After the call acik_ is null whether the
// save succeeded or not.
void UygulamaDurumu::acigiBirak() {
  if (!acik_) return;
  IsletmeDurumu* eski = acik_;
  if (eski->kaydetVeBekle()) {
    acigiAt();
    return;
  }
  // Not dropped: the state (its changes and undo steps) stays in memory, retries on its own
  // timer and is taken up again when the business is opened.
  acik_ = nullptr;
  disconnect(eski, nullptr, this, nullptr);
  const std::string id = eski->isletme().id;
  gunlugeYaz("Kaydedilemedi, bellekte tutuluyor: " + id + ": " + eski->kayitHatasi().value_or(""));
  kaydedilemeyenler_[id] = eski;
  connect(eski, &IsletmeDurumu::kayitBitti, this, [this, eski, id] {
    auto it = kaydedilemeyenler_.find(id);
    if (it == kaydedilemeyenler_.end() || it->second != eski) return;
    // The state is released once nothing is left to write: no error, no newer change and no save
    // still in the queue.
    if (!eski->kayitHatasi() && !eski->kirli() && !eski->kaydediliyor()) {
      kaydedilemeyenler_.erase(it);
      disconnect(eski, nullptr, this, nullptr);
      eski->kapat();
      eski->deleteLater();
      emit degisti();
    }
  });
}

// Discards a waiting state together with its unsaved changes. Needed whenever its business is
// replaced or deleted, as its retry would otherwise write the old content back.
void UygulamaDurumu::bekleyeniAt(const std::string& id) {
  auto it = kaydedilemeyenler_.find(id);
  if (it == kaydedilemeyenler_.end()) return;
  IsletmeDurumu* d = it->second;
  kaydedilemeyenler_.erase(it);
  disconnect(d, nullptr, this, nullptr);
  d->kapat();
  d->deleteLater();
}

// Makes the given business the open one. A waiting state is taken up again if it edits this very
// object, keeping its undo steps; if it edits another object with the same id, that object has
// been replaced and the state is dropped.
void UygulamaDurumu::ac(const std::shared_ptr<Isletme>& isletme) {
  acigiBirak();
  if (auto it = kaydedilemeyenler_.find(isletme->id); it != kaydedilemeyenler_.end()) {
    if (it->second->isletmePaylasimi() == isletme) {
      acik_ = it->second;
      kaydedilemeyenler_.erase(it);
      disconnect(acik_, nullptr, this, nullptr);
    } else {
      bekleyeniAt(isletme->id);
    }
  }
  if (!acik_) {
    bool gecici = geciciMi(isletme->id);
    // Temporary businesses get the memory store, so their automatic saves do not reach the disk.
    // The choice is fixed for the life of the state, which is why geciciyiKaydet() has to open a
    // new one.
    std::shared_ptr<Depo> depo =
        gecici ? std::shared_ptr<Depo>(bellek_) : std::shared_ptr<Depo>(depo_);
    acik_ = new IsletmeDurumu(isletme, std::move(depo), gecici, saat, this);
  }
  connect(acik_, &IsletmeDurumu::degisti, this, &UygulamaDurumu::degisti);
  connect(acik_, &IsletmeDurumu::kayitHatasiDegisti, this, &UygulamaDurumu::degisti);
}

bool UygulamaDurumu::kaydedilemedi(const std::string& id) const {
  if (kaydedilemeyenler_.contains(id)) return true;
  return acik_ && acik_->isletme().id == id && acik_->kayitHatasi().has_value();
}

std::vector<IsletmeDurumu*> UygulamaDurumu::kaydedilmemisler() const {
  std::vector<IsletmeDurumu*> v;
  if (acik_ && !acik_->gecici() && (acik_->kayitHatasi() || acik_->kirli())) v.push_back(acik_);
  for (const auto& [id, d] : kaydedilemeyenler_) v.push_back(d);
  return v;
}

bool UygulamaDurumu::hepsiniKaydet() {
  bool tamam = kaydet();
  // Copied first: a success removes the state from the map.
  std::vector<IsletmeDurumu*> bekleyenler;
  for (const auto& [id, d] : kaydedilemeyenler_) bekleyenler.push_back(d);
  // The call stands before the && so that each state is tried even after an earlier one failed. A
  // state released on success stays valid here, as deleteLater() waits for the event loop.
  for (IsletmeDurumu* d : bekleyenler) tamam = d->kaydetVeBekle() && tamam;
  return tamam && kaydedilmemisler().empty();
}

// Fills the list from disk, opens a business and takes the daily backups. Failures in reading the
// folder or in the backups are logged and do not stop the start.
void UygulamaDurumu::yukle() {
  std::vector<Isletme> hepsi;
  try {
    hepsi = depo_->isletmeler();
  } catch (const std::exception& e) {
    gunlugeYaz("Okunamayan kayıt: isletmeler: " + hataYazisi(e));
  }
  liste_.clear();
  for (auto& i : hepsi) liste_.push_back(std::make_shared<Isletme>(std::move(i)));
  std::shared_ptr<Isletme> acilacak;
  // The business used last is preferred; if it is no longer listed, the first one is opened, which
  // is the most recently changed.
  if (auto son = ayarlar_->oku(sonIsletmeAnahtari)) acilacak = paylasim(*son);
  if (!acilacak && !liste_.empty()) acilacak = liste_.front();
  okunamayanlar_ = depo_->okunamayanlar();
  okumaNotlari_ = depo_->okumaNotlari();
  if (acilacak) ac(acilacak);
  emit degisti();
  try {
    gunlukYedekle();
  } catch (const std::exception& e) {
    gunlugeYaz(std::string("Günlük yedek alınamadı: ") + e.what());
  }
}

void UygulamaDurumu::sec(const std::string& id) {
  if (acik_ && acik_->isletme().id == id) return;
  auto p = paylasim(id);
  if (!p) return;
  ac(p);
  // The id of a temporary business is not remembered, since it would not exist at the next start.
  if (!geciciMi(id)) sonIsletmeyiYaz(id);
  emit degisti();
}

void UygulamaDurumu::ekle(Isletme isletme) {
  // Never over a file that could not be read, nor over a listed business.
  if (!gecerliKimlik(isletme.id) || okunamayanId(isletme.id))
    isletme = isletme.yeniKimlikle(isletme.ad);
  depo_->kaydet(isletme);
  // Copied because the business may be moved into the list on the next line.
  std::string id = isletme.id;
  if (!paylasim(id)) liste_.insert(liste_.begin(), std::make_shared<Isletme>(std::move(isletme)));
  sec(id);
}

void UygulamaDurumu::geciciEkle(Isletme isletme) {
  // The time stamp at the start is the reference for geciciDegisti(): uygula() renews it on each
  // change, so a different value means the sample was edited.
  geciciler_[isletme.id] = isletme.guncelleme;
  auto p = std::make_shared<Isletme>(std::move(isletme));
  liste_.push_back(p);
  ac(p);
  emit degisti();
}

bool UygulamaDurumu::geciciDegisti() const {
  for (const auto& p : liste_) {
    auto it = geciciler_.find(p->id);
    if (it != geciciler_.end() && it->second != p->guncelleme) return true;
  }
  return false;
}

// Puts the given object into the list in place of the one with the same id, or at the front, and
// opens it. The caller must have written the new content and cleared the id from geciciler_
// beforehand if it is to be saved to disk, because ac() picks the store by that.
void UygulamaDurumu::yerineKoyVeAc(std::shared_ptr<Isletme> isletme) {
  auto it = std::find_if(liste_.begin(), liste_.end(),
                         [&](const auto& p) { return p->id == isletme->id; });
  if (it != liste_.end()) {
    *it = isletme;
  } else {
    liste_.insert(liste_.begin(), isletme);
  }
  // The open business of the same id is what is being replaced: its content was saved or taken
  // into a backup by the caller. Another open business is left as any switch leaves it.
  if (acik_ && acik_->isletme().id == isletme->id) acigiAt();
  // Also drops a waiting state of this id, so its retry cannot overwrite the file just written.
  bekleyeniAt(isletme->id);
  ac(isletme);
  if (!geciciMi(isletme->id)) sonIsletmeyiYaz(isletme->id);
  emit degisti();
}

const Isletme& UygulamaDurumu::geciciyiKaydet(const std::string& id) {
  auto p = paylasim(id);
  if (!p) throw Hata("İşletme bulunamadı.");
  if (acik_ && acik_->isletme().id == id) acik_->kaydetVeBekle();
  depo_->kaydet(*p);
  // Has to come after the write and before opening: if the write throws, the business stays
  // temporary, and once erased, the new state gets the file store.
  geciciler_.erase(id);
  yerineKoyVeAc(p);
  return *p;
}

// Deletes a business; one that is saved on disk is backed up first. If the backup throws, the file
// and the list are left as they were.
void UygulamaDurumu::sil(const std::string& id) {
  bool acikti = acik_ && acik_->isletme().id == id;
  auto p = paylasim(id);
  if (geciciMi(id)) {
    geciciler_.erase(id);
  } else {
    // A failed save is no loss here: the backup below is taken from the business in memory.
    if (acikti) acik_->kaydetVeBekle();
    if (p) depo_->yedekAl(*p, "silmeden-once", suan());
    depo_->sil(id);
  }
  std::erase_if(liste_, [&](const auto& o) { return o->id == id; });
  bekleyeniAt(id);
  if (acikti) {
    // Discards instead of leaving normally: a save at this point would create the deleted file
    // again.
    acigiAt();
    if (!liste_.empty()) ac(liste_.front());
  }
  emit degisti();
}

const Isletme& UygulamaDurumu::iceAktar(Isletme isletme, bool uzerineYaz) {
  if (acik_) acik_->kaydetVeBekle();
  // The id becomes a file name: one that could not be a file name, or names a file that could
  // not be read, is replaced.
  if (!gecerliKimlik(isletme.id) || okunamayanId(isletme.id))
    isletme = isletme.yeniKimlikle(isletme.ad);
  // With uzerineYaz the existing business is backed up and replaced under its id; without it the
  // import becomes a separate business with a new id and " (kopya)" after its name.
  if (auto mevcut = paylasim(isletme.id)) {
    if (uzerineYaz) {
      if (!geciciMi(mevcut->id)) depo_->yedekAl(*mevcut, "yuklemeden-once", suan());
    } else {
      isletme = isletme.yeniKimlikle(isletme.ad + " (kopya)");
    }
  }
  depo_->kaydet(isletme);
  geciciler_.erase(isletme.id);
  auto p = std::make_shared<Isletme>(std::move(isletme));
  yerineKoyVeAc(p);
  return *p;
}

void UygulamaDurumu::yedektenDon(const Yedek& yedek) {
  if (acik_) acik_->kaydetVeBekle();
  Isletme b = depo_->yedegiOku(yedek);
  if (!gecerliKimlik(b.id) || okunamayanId(b.id)) b = b.yeniKimlikle(b.ad);
  // The backup guards whatever the restore replaces, which is the business with the read id.
  auto mevcut = paylasim(b.id);
  if (mevcut && !geciciMi(b.id)) {
    depo_->yedekAl(*mevcut, "donmeden-once", suan());
  }
  // The restore is a change of its own: stamped at least a second (the calendars' SEQUENCE counts
  // seconds) after the business it replaces, so phone calendars exported from now on carry a
  // higher SEQUENCE than any exported before.
  b.guncelleme =
      std::max(suan(), (mevcut ? std::max(mevcut->guncelleme, b.guncelleme) : b.guncelleme) +
                           std::chrono::seconds(1));
  depo_->kaydet(b);
  geciciler_.erase(b.id);
  yerineKoyVeAc(std::make_shared<Isletme>(std::move(b)));
}

// Second copies are excluded: they do not stand for a damaged file under that id.
bool UygulamaDurumu::okunamayanId(const std::string& id) const {
  return std::any_of(okunamayanlar_.begin(), okunamayanlar_.end(),
                     [&](const OkunamayanDosya& o) { return !o.kopya && o.id == id; });
}

// An id is unusable for a restored file when it is no valid file name, belongs to an unreadable
// file or is already taken by a listed business.
bool UygulamaDurumu::dosyasiKullanilamaz(const std::string& id) const {
  return !gecerliKimlik(id) || okunamayanId(id) || paylasim(id) != nullptr;
}

std::string UygulamaDurumu::bozukYerineDon(const OkunamayanDosya& dosya, const Yedek& yedek) {
  auto it = std::find(okunamayanlar_.begin(), okunamayanlar_.end(), dosya);
  if (it == okunamayanlar_.end() || dosya.kopya || dosya.id.empty() || yedek.id != dosya.id) {
    throw Hata("Bu dosya için yedek bulunamadı.");
  }
  if (acik_) acik_->kaydetVeBekle();
  Isletme b = depo_->yedegiOku(yedek);
  // The damaged file is kept, renamed, before anything is written in its place.
  const std::string kenar = depo_->kenaraAl(dosya.dosya, "bozuk", suan());
  okunamayanlar_.erase(it);
  if (dosyasiKullanilamaz(b.id)) b = b.yeniKimlikle(b.ad);
  b.guncelleme = std::max(suan(), b.guncelleme + std::chrono::seconds(1));
  depo_->kaydet(b);
  geciciler_.erase(b.id);
  yerineKoyVeAc(std::make_shared<Isletme>(std::move(b)));
  return kenar;
}

std::optional<Yedek> UygulamaDurumu::yedekAl() {
  // A temporary business gets no backup, and neither does a call with nothing open.
  if (!acik_ || acik_->gecici()) return std::nullopt;
  acik_->kaydetVeBekle();
  return depo_->yedekAl(acik_->isletme(), "elle", suan());
}

int UygulamaDurumu::hepsiniYedekle() {
  if (acik_ && !acik_->gecici()) acik_->kaydetVeBekle();
  int sayi = 0;
  for (const auto& p : liste_) {
    if (geciciMi(p->id)) continue;
    // Taken from the businesses in memory, so changes whose save failed are part of the backup.
    depo_->yedekAl(*p, "guncellemeden-once", suan());
    ++sayi;
  }
  return sayi;
}

int UygulamaDurumu::gunlukYedekle() {
  int sayi = 0;
  for (const auto& p : liste_) {
    if (geciciMi(p->id)) continue;
    ZamanDamgasi an = suan();
    // One business whose backups cannot be reached leaves the others' daily backup to be taken.
    try {
      auto yedekler = depo_->yedekler(p->id);
      auto gunluk = std::find_if(yedekler.begin(), yedekler.end(),
                                 [](const Yedek& y) { return y.neden == "gunluk"; });
      if (gunluk == yedekler.end() || damgaTarihi(gunluk->zaman) != damgaTarihi(an)) {
        depo_->yedekAl(*p, "gunluk", an);
        ++sayi;
      }
    } catch (const std::exception& e) {
      gunlugeYaz("Günlük yedek alınamadı: " + p->id + ": " + hataYazisi(e));
    }
  }
  return sayi;
}

// Having nothing open counts as success, so hepsiniKaydet() is not failed by it.
bool UygulamaDurumu::kaydet() { return acik_ ? acik_->kaydetVeBekle() : true; }

std::unique_ptr<UygulamaDurumu> uygulamaDurumunuAc(std::shared_ptr<Ayarlar> ayarlar) {
  auto durum = std::make_unique<UygulamaDurumu>(std::make_shared<DosyaDeposu>(veriKlasoru()),
                                                std::move(ayarlar));
  durum->yukle();
  return durum;
}

}  // namespace pilta
