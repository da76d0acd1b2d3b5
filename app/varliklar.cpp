#include "varliklar.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#ifdef Q_OS_WIN
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#endif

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

#ifdef Q_OS_WIN
// Windows' DirectWrite engine tells Qt's PDF writer where a font is only when it was loaded from a
// file; a font from memory is drawn as outlines, and the PDF loses its text. So the bundled fonts
// are written into the cache folder (a name per content) and registered from there; from memory
// only when that folder cannot be written.
int yaziTipiEkle(const QString& yol, const QByteArray& veri) {
  const QString klasor = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                         QStringLiteral("/yazi-tipleri");
  const QString ad =
      QFileInfo(yol).completeBaseName() + QLatin1Char('-') +
      QString::fromLatin1(
          QCryptographicHash::hash(veri, QCryptographicHash::Sha256).toHex().left(16)) +
      QStringLiteral(".ttf");
  const QString dosya = QDir(klasor).filePath(ad);
  if (QFileInfo(dosya).size() != veri.size() && QDir().mkpath(klasor)) {
    QSaveFile yeni(dosya);
    if (yeni.open(QIODevice::WriteOnly) && yeni.write(veri) == veri.size()) yeni.commit();
  }
  if (QFileInfo(dosya).size() == veri.size()) {
    const int no = QFontDatabase::addApplicationFont(dosya);
    if (no >= 0) return no;
  }
  return QFontDatabase::addApplicationFontFromData(veri);
}
#else
int yaziTipiEkle(const QString&, const QByteArray& veri) {
  return QFontDatabase::addApplicationFontFromData(veri);
}
#endif

QString kaydet(const QString& yol) {
  const QByteArray veri = varlikVerisi(yol);
  if (veri.isEmpty()) return {};
  const int no = yaziTipiEkle(yol, veri);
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
