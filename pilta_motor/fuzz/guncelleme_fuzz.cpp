// libFuzzer target: the update server's answer. The first byte chooses whether the program
// counts as installed with its installer; an offer only ever carries an "https://" address, and
// install mode only with a digest.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "veri/guncelleme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
  if (boyut == 0) return 0;
  const bool kurulumla = (veri[0] & 1) != 0;
  const QByteArray govde(reinterpret_cast<const char*>(veri) + 1,
                         static_cast<qsizetype>(boyut - 1));
  std::optional<pilta::Guncelleme> g;
  try {
    g = pilta::guncellemeYanitiCoz(govde, kurulumla);
  } catch (const std::exception&) {
    return 0;
  }
  if (!g) return 0;
  if (!g->adres.toString().startsWith(QStringLiteral("https://"))) std::abort();
  if (g->kurulum && (!kurulumla || !g->ozet || g->ozet->empty())) std::abort();
  if (!pilta::dahaYeniSurum(g->surum)) std::abort();
  return 0;
}
