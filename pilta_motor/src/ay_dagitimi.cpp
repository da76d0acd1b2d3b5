/*
 * Distributes the month and, only when places stay open, prepares one rule set that the quick
 * bound, the improvement pass and the tight bound share. One result object goes through the steps,
 * so the tight bound starts from the open count the pass left.
 */
#include "ay_dagitimi.h"

#include <algorithm>

#include "alt_sinir.h"
#include "iyilestirme.h"

namespace pilta {

DagitimSonucu ayiDagitVeIyilestir(const Isletme& isletme, const std::string& ay,
                                  const DagitimSecenekleri& secenekler,
                                  const AyDagitimiAyari& ayar) {
  DagitimSonucu sonuc = ayiDagit(isletme, ay, secenekler);
  if (sonuc.eksikSayisi() == 0) return sonuc;
  // The rules are prepared once for the bound and the pass.
  const AyKurallari kurallar(isletme, ay, secenekler);
  sonuc.eksikIlk = sonuc.eksikSayisi();
  IyilestirmeSecenekleri i;
  if (ayar.altSinir) {
    i.altSinir = altSinir(kurallar);
    sonuc.altSinir = i.altSinir;
  }
  i.iptal = ayar.iptal;
  i.ilerleme = ayar.ilerleme;
  if (ayar.iyilestir) iyilestir(isletme, kurallar, sonuc, i);
  if (ayar.sikiSinir && sonuc.eksikSayisi() > 0) {
    SikiSinirSecenekleri s;
    s.bilinenEksik = sonuc.eksikSayisi();
    s.iptal = ayar.iptal;
    // With the quick bound off, hizliSinir stays −1 and sikiAltSinir works out altSinir itself.
    if (ayar.altSinir) s.hizliSinir = i.altSinir;
    sonuc.altSinir = std::max(sonuc.altSinir.value_or(0), sikiAltSinir(kurallar, s));
  }
  return sonuc;
}

}  // namespace pilta
