/*
 * Hands out the assets compiled into the program, as raw bytes or as font families registered with
 * Qt. Reads go through varlikVerisi, which first makes sure the resource is initialised, so
 * callers need no set-up step. Licences sit in one process-wide list as functions, so adding an
 * entry reads nothing yet.
 */
#include "varliklar.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

// Q_INIT_RESOURCE must be used outside any namespace; calling it also keeps the resource object
// in executables that link the static application library.
static void varlikKaynaginiBaslat() {
  // The initialiser of a local static runs once, even when several threads arrive first together.
  static const bool baslatildi = [] {
    Q_INIT_RESOURCE(pilta_varliklar);
    return true;
  }();
  (void)baslatildi;
}

namespace pilta {

QString interNormalYolu() { return QStringLiteral(":/assets/fonts/Inter-Regular.ttf"); }
QString interKalinYolu() { return QStringLiteral(":/assets/fonts/Inter-Bold.ttf"); }
QString herosKalinYolu() { return QStringLiteral(":/assets/fonts/Heros-Bold.ttf"); }
QString markaIkonuYolu() { return QStringLiteral(":/assets/marka/pilta-ikon.png"); }
QString interLisansiYolu() { return QStringLiteral(":/assets/fonts/Inter-LICENSE.txt"); }
QString herosLisansiYolu() { return QStringLiteral(":/assets/fonts/Heros-LICENSE.txt"); }

QByteArray varlikVerisi(const QString& yol) {
  varlikKaynaginiBaslat();
  QFile dosya(yol);
  if (!dosya.open(QIODevice::ReadOnly)) return {};
  return dosya.readAll();
}

namespace {

std::vector<KayitliLisans>& lisansListesi() {
  static std::vector<KayitliLisans> liste;
  return liste;
}

}  // namespace

void lisansKaydet(const QString& ad, std::function<QString()> metin) {
  // A name registered again gets its text replaced in place, so the list keeps its order and has
  // one entry per name.
  for (auto& l : lisansListesi()) {
    if (l.ad == ad) {
      l.metin = std::move(metin);
      return;
    }
  }
  lisansListesi().push_back({ad, std::move(metin)});
}

const std::vector<KayitliLisans>& kayitliLisanslar() { return lisansListesi(); }

void yaziTipiLisanslariniKaydet() {
  const auto oku = [](QString yol) {
    // The inner lambda owns its copy of the path and reads the resource each time it is called.
    return [yol = std::move(yol)] { return QString::fromUtf8(varlikVerisi(yol)); };
  };
  lisansKaydet(QStringLiteral("Inter yazı tipi"), oku(interLisansiYolu()));
  lisansKaydet(QStringLiteral("TeX Gyre Heros yazı tipi"), oku(herosLisansiYolu()));
}

namespace {

QString kaydet(const QString& yol) {
  const QByteArray veri = varlikVerisi(yol);
  // An empty name stands for missing data as well as for a font Qt refused.
  if (veri.isEmpty()) return {};
  const int no = QFontDatabase::addApplicationFontFromData(veri);
  if (no < 0) return {};
  const QStringList aileler = QFontDatabase::applicationFontFamilies(no);
  return aileler.isEmpty() ? QString() : aileler.front();
}

}  // namespace

const YaziTipiAileleri& yaziTipleriniKaydet() {
  static const YaziTipiAileleri aileler = [] {
    YaziTipiAileleri a;
    a.normal = kaydet(interNormalYolu());
    a.kalin = kaydet(interKalinYolu());
    a.baslik = kaydet(herosKalinYolu());
    // Worked out before the fallbacks below; after them a borrowed family would pass for a
    // registered font.
    a.tamam = !a.normal.isEmpty() && !a.kalin.isEmpty() && !a.baslik.isEmpty();
    // A missing font falls back to the platform's default rather than failing the document.
    if (a.kalin.isEmpty()) a.kalin = a.normal;
    // Comes second because kalin may just have taken over normal: with only the regular font
    // registered, all three names are equal and tamam is false.
    if (a.baslik.isEmpty()) a.baslik = a.kalin;
    return a;
  }();
  return aileler;
}

}  // namespace pilta
