/*
 * Computes what a month looks like after two cells swap contents, and which problems that would
 * cause. takasla works on a copy of the assignment list, and takasSorunlari runs it on a trial
 * schedule, so the stored business stays unchanged. Moved and newly made empty assignments are
 * flagged hand-made.
 */
#include "takas.h"

#include <algorithm>
#include <cassert>

#include "denetim.h"
#include "metin.h"

namespace pilta {

namespace {

Atama bosAtama(const TakasHucresi& h) { return Atama{h.gun, "", "", h.kisi, true}; }

// A moved assignment is hand-made so that a later distribution keeps it where the user put it.
Atama tasi(const Atama& a, const TakasHucresi& h) {
  // An empty assignment is rebuilt, so no post id travels with it.
  if (a.v.empty()) return bosAtama(h);
  return Atama{h.gun, a.n, a.v, h.kisi, true};
}

bool vardiyaliVar(const std::vector<Atama>& liste) {
  return std::any_of(liste.begin(), liste.end(), [](const Atama& a) { return !a.v.empty(); });
}

}  // namespace

std::vector<Atama> takasla(const std::vector<Atama>& atamalar, const TakasHucresi& a,
                           const TakasHucresi& b) {
  // Without this exit the whole cell would land in A with B empty, and a cell with a shift would
  // gain an extra empty marker.
  if (a == b) return atamalar;
  std::vector<Atama> sonuc, A, B;
  sonuc.reserve(atamalar.size() + 2);
  for (const Atama& x : atamalar) {
    if (x.p == a.kisi && x.g == a.gun)
      A.push_back(x);
    else if (x.p == b.kisi && x.g == b.gun)
      B.push_back(x);
    else
      sonuc.push_back(x);
  }
  // A freed day gets an empty hand-made marker, otherwise the next distribution would fill it.
  if (!B.empty())
    for (const Atama& x : B) sonuc.push_back(tasi(x, a));
  else if (vardiyaliVar(A))
    sonuc.push_back(bosAtama(a));
  // Mirrors the step above. If one cell holds just an empty marker and the other nothing, the
  // marker moves and no second one is made.
  if (!A.empty())
    for (const Atama& x : A) sonuc.push_back(tasi(x, b));
  else if (vardiyaliVar(B))
    sonuc.push_back(bosAtama(b));
  return sonuc;
}

SiraliHarita<TakasHucresi, std::vector<std::string>> takasSorunlari(const Isletme& isletme,
                                                                    std::string_view ay,
                                                                    const TakasHucresi& a,
                                                                    const TakasHucresi& b) {
  assert(atamalarAylarinda(isletme));
  SiraliHarita<TakasHucresi, std::vector<std::string>> sonuc;
  const Cizelge* c = isletme.cizelgeler.bul(std::string(ay));
  if (!c) return sonuc;
  const Cizelge yeni{std::string(ay), takasla(c->atamalar, a, b), c->dagitim};

  std::vector<TakasHucresi> hucreler{a};
  if (!(a == b)) hucreler.push_back(b);
  for (const auto& h : hucreler) {
    std::vector<std::string> metinler;
    // Several assignments in one cell can raise the same text; the first one keeps its place and
    // repeats are skipped.
    auto ekle = [&](std::string m) {
      if (std::find(metinler.begin(), metinler.end(), m) == metinler.end())
        metinler.push_back(std::move(m));
    };
    for (const Atama& x : yeni.atamalar) {
      if (x.p != h.kisi || x.g != h.gun || x.v.empty()) continue;
      for (auto& m : atamaSorunlari(isletme, yeni, x.g, x.n, x.p, x.v)) ekle(std::move(m));
      const Nokta* nokta = isletme.nokta(x.n);
      auto gun = tarihCoz(x.g);
      // Skips just the opening and need checks below; texts from atamaSorunlari have already been
      // added.
      if (!nokta || !gun) continue;
      if (!nokta->acik(*gun)) {
        ekle(nokta->ad + " bu gün kapalı");
      } else if (nokta->gereken(x.v, *gun) == 0) {
        const Vardiya* v = isletme.vardiya(x.v);
        ekle(nokta->ad + " bu gün " + (v ? kucukHarf(v->ad) : std::string("bu")) +
             " vardiyasında kimse gerekmiyor");
      }
    }
    if (!metinler.empty()) sonuc.ata(h, std::move(metinler));
  }
  return sonuc;
}

}  // namespace pilta
