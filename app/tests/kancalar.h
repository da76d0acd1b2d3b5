#pragma once
// The program's replaceable services (questions, dialogs, clocks, runners, the update server)
// that the tests answer, all in one value, `Hizmetler`. A test class keeps a `KancaYedegi` from
// init() to cleanup(): whatever a test put in place, even one that failed half-way, is put back
// before the next test runs, so no service is left pointing at a lambda of a dead stack frame.
#include "ekranlar/hizmetler.h"
#include "veri/depo.h"

namespace pilta::test {

// A copy of every service as it was when made; puts them all back when destroyed. The write
// check of the store has no getter: it is cleared, its state outside tests.
class KancaYedegi {
 public:
  KancaYedegi() : hizmetler_(Hizmetler::simdiki()) {}
  ~KancaYedegi() {
    hizmetler_.kur();
    yazmaDenetimiAyarla(nullptr);
  }
  KancaYedegi(const KancaYedegi&) = delete;
  KancaYedegi& operator=(const KancaYedegi&) = delete;

 private:
  Hizmetler hizmetler_;
};

}  // namespace pilta::test
