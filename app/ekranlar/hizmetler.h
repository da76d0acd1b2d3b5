#pragma once
// Every replaceable service of the program in one value: one struct per layer, each declared in its
// layer and reached there through its own getter. A copy of the whole (`simdiki`) put back with
// `kur` restores every service at once, so a test cannot forget one.
#include "bilesenler/bilesen_hizmetleri.h"
#include "cikti/cikti_hizmetleri.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "veri/veri_hizmetleri.h"

namespace pilta {

struct Hizmetler {
  VeriHizmetleri veri;
  CiktiHizmetleri cikti;
  BilesenHizmetleri bilesenler;
  EkranHizmetleri ekranlar;

  // A copy of the services in force.
  static Hizmetler simdiki() {
    return {veriHizmetleri(), ciktiHizmetleri(), bilesenHizmetleri(), ekranHizmetleri()};
  }
  // Puts these services in force, all of them.
  void kur() const {
    veriHizmetleri() = veri;
    ciktiHizmetleri() = cikti;
    bilesenHizmetleri() = bilesenler;
    ekranHizmetleri() = ekranlar;
  }
};

}  // namespace pilta
