#pragma once
// The program's replaceable services (questions, dialogs, clocks, runners, the update server)
// that the tests answer. A test class keeps a `KancaYedegi` from init() to cleanup(): whatever a
// test put in place, even one that failed half-way, is put back before the next test runs, so no
// hook is left pointing at a lambda of a dead stack frame.
#include <tuple>

#include "bilesenler/dosyalar.h"
#include "bilesenler/pencere.h"
#include "bilesenler/uydur_penceresi.h"
#include "cikti/pdf_ciktilari.h"
#include "cikti/takvim.h"
#include "ekranlar/ana/ana_ekran.h"
#include "ekranlar/ana/guncelleme_seridi.h"
#include "ekranlar/ciktilar/ciktilar_sayfasi.h"
#include "ekranlar/ciktilar/onizleme_ekrani.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/isletme/vardiyalar_sayfasi.h"
#include "ekranlar/izinler/izinler_sayfasi.h"
#include "ekranlar/kurulum/kurulum_sihirbazi.h"
#include "ekranlar/personel/liste_penceresi.h"
#include "ekranlar/personel/personel_sayfasi.h"
#include "ekranlar/surumler/surumler_penceresi.h"
#include "ekranlar/yedekler/yedekler_penceresi.h"
#include "main.h"
#include "tema.h"
#include "veri/depo.h"
#include "veri/guncelleme.h"

namespace pilta::test {

// Every replaceable service, as references.
inline auto kancalar() {
  return std::tie(kayitYeri, dosyaAc, klasorSec, onayIste, pdfSaati, takvimSaati,
                  yerineKimPenceresiAc, isletmeBilgileriSor, kaydedilemeyenKapanisSor, onizlemeAc,
                  hangiGundenSor, yenidenDagitilsinMi, sorunlarDuzeltilsinMi, cizelgedenIzinEkle,
                  dagitimCalistir, kopyalaCalistir, tarayicidaAc, tarihSec, izinPenceresi,
                  istekPenceresi, kurulumSihirbazi, ornekSecici, pdfGosterici, yazdirici,
                  topluPencere, kisiPenceresi, sonCalismaGunuSor, listePenceresi,
                  istekListesiPenceresi, surumAdiSor, uydurmaSor, vardiyaPenceresi, zatenVarSor,
                  kapanirkenSor, pencereOlusunca, sistemKoyuMu, gunlukYazici, kurulumlaKurulduMu,
                  programBaslat, programiBitir, guncellemeSunucusu, kisiPdfiYaz);
}

// Copies of them all.
inline auto kancaDegerleri() {
  return std::apply([](auto&... k) { return std::make_tuple(k...); }, kancalar());
}

// A copy of every service as it was when made; puts them all back when destroyed. The write
// check of the store has no getter: it is cleared, its state outside tests.
class KancaYedegi {
 public:
  KancaYedegi() : degerler_(kancaDegerleri()) {}
  ~KancaYedegi() {
    kancalar() = degerler_;
    yazmaDenetimiAyarla(nullptr);
  }
  KancaYedegi(const KancaYedegi&) = delete;
  KancaYedegi& operator=(const KancaYedegi&) = delete;

 private:
  decltype(kancaDegerleri()) degerler_;
};

}  // namespace pilta::test
