#pragma once
// Shared fixture of the schedule screens' tests: a sample business in an editing state with a
// fixed clock, a shown window around the screen, and distribution runners that compute in place.
#include <QPushButton>
#include <QWidget>
#include <QtTest>
#include <chrono>
#include <memory>

#include "bilesenler/bildirimler.h"
#include "dagitim.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "isler/dagitma.h"
#include "tema.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri/ornek.h"

namespace pilta::test {

inline ZamanDamgasi sabitZaman(const Tarih& t, int saat = 9) {
  using namespace std::chrono;
  return local_days{year{t.yil} / t.ay / t.gun} + hours{saat};
}

// In-place runners: the result is ready at once; the page still takes it on the next turn.
inline void yerindeCalistir() {
  ekranHizmetleri().dagitimCalistir = [](Isletme kopya, std::string ay,
                                         std::optional<std::string> baslangic, bool koru) {
    DagitimIstegi istek;
    istek.secenekler.baslangic = baslangic;
    istek.secenekler.koru = koru;
    istek.secenekler.isParcacigi = 1;
    return QtFuture::makeReadyFuture(dagitimiHesapla(kopya, ay, istek));
  };
  ekranHizmetleri().kopyalaCalistir = [](Isletme kopya, std::string ay) {
    return QtFuture::makeReadyFuture(gecenAydanKopyala(kopya, ay, 1));
  };
}

struct Ortam {
  Tarih bugun;
  std::shared_ptr<Isletme> isletme;
  std::shared_ptr<BellekDeposu> depo = std::make_shared<BellekDeposu>();
  std::unique_ptr<IsletmeDurumu> durum;
  std::unique_ptr<QWidget> pencere = std::make_unique<QWidget>();

  Ortam(Isletme is, const Tarih& b) : bugun(b), isletme(std::make_shared<Isletme>(std::move(is))) {
    const ZamanDamgasi an = sabitZaman(b);
    durum = std::make_unique<IsletmeDurumu>(isletme, depo, false, [an] { return an; });
    pencere->resize(1500, 950);
  }
  ~Ortam() {
    pencere.reset();
    if (durum) durum->kapat();
  }

  const Isletme& is() const { return durum->isletme(); }

  // The notice showing over the window, or empty.
  QString bildirim() const {
    Bildirim* b = gorunenBildirim(pencere.get());
    return b ? b->mesaj() : QString();
  }
  bool geriAlaBas() const {
    Bildirim* b = gorunenBildirim(pencere.get());
    if (!b) return false;
    auto* d = b->findChild<QPushButton*>(QStringLiteral("bildirimEylemi"));
    if (!d) return false;
    d->click();
    return true;
  }
};

// The assignments of a person on a day in the month's schedule.
inline std::vector<Atama> hucre(const Isletme& is, const std::string& kisi,
                                const std::string& gun) {
  std::vector<Atama> s;
  if (const Cizelge* c = is.cizelgeler.bul(gun.substr(0, 7)))
    for (const Atama& a : c->atamalar)
      if (a.p == kisi && a.g == gun) s.push_back(a);
  return s;
}

}  // namespace pilta::test
