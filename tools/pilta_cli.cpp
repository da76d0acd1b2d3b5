#include <QCommandLineParser>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <exception>
#include <iostream>

#include "komut.h"
#include "komut_ortak.h"
#include "veri/veri_hizmetleri.h"

namespace pilta::cli {
std::vector<Komut>& komutlar() {
  // Built on the first call, so code that runs before main in another source file finds a live
  // list whatever the initialisation order.
  static std::vector<Komut> liste;
  return liste;
}
}  // namespace pilta::cli

namespace {

using namespace pilta::cli;

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// Qt's own messages (a missing XDG_RUNTIME_DIR, font notes) are for developers: stderr carries
// only the program's Turkish reasons.
void qtIletisi(QtMsgType, const QMessageLogContext&, const QString&) {}

// The parser's error text is English; the Turkish reason is built from what it names.
std::string ayristirmaHatasi(const QCommandLineParser& p) {
  const QStringList bilinmeyen = p.unknownOptionNames();
  if (!bilinmeyen.isEmpty()) {
    const QString ad = bilinmeyen.front();
    return "Bilinmeyen seçenek: " +
           s((ad.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + ad);
  }
  // "Missing value after '--deneme'."
  const QString metin = p.errorText();
  const qsizetype bas = metin.indexOf(QLatin1Char('\''));
  const qsizetype son = metin.lastIndexOf(QLatin1Char('\''));
  if (bas >= 0 && son > bas) return "Değeri eksik seçenek: " + s(metin.mid(bas + 1, son - bas - 1));
  return "Argümanlar okunamadı.";
}

int komutCalistir(const Komut& k, const QStringList& argumanlar) {
  QCommandLineParser p;
  // "-o" is the option o and "--deneme" the option deneme; "-" alone is a positional argument
  // (standard output).
  p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  std::vector<std::pair<QCommandLineOption, std::string>> secenekler;
  for (const auto& o : k.secenekler) {
    QStringList adlar;
    for (const auto& a : o.adlar) adlar << q(a);
    QCommandLineOption secenek(adlar);
    if (!o.degerAdi.empty()) secenek.setValueName(q(o.degerAdi));
    p.addOption(secenek);
    secenekler.emplace_back(secenek, o.adlar.front());
  }
  const QCommandLineOption yardim(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  p.addOption(yardim);
  if (!p.parse(QStringList{QStringLiteral("pilta-cli")} + argumanlar))
    throw KomutHatasi(ayristirmaHatasi(p) + "\nKullanım: " + k.kullanim());
  // Every command answers --help with its own help instead of reading it as a file name.
  if (p.isSet(yardim)) {
    std::cout << k.yardim();
    return cikisTamam;
  }
  std::vector<std::string> konumlu;
  for (const QString& a : p.positionalArguments()) konumlu.push_back(s(a));
  if (konumlu.size() < k.enAz) throw KomutHatasi("Eksik argüman.\nKullanım: " + k.kullanim());
  if (konumlu.size() > k.enCok)
    throw KomutHatasi("Fazla argüman: " + konumlu.back() + "\nKullanım: " + k.kullanim());
  std::vector<std::pair<std::string, std::string>> degerler;
  std::vector<std::string> anahtarlar;
  for (const auto& [secenek, ad] : secenekler) {
    if (!p.isSet(secenek)) continue;
    if (secenek.valueName().isEmpty())
      anahtarlar.push_back(ad);
    else
      degerler.emplace_back(ad, s(p.value(secenek)));
  }
  return k.calistir(Argumanlar(std::move(konumlu), std::move(degerler), std::move(anahtarlar)));
}

// The Turkish reason, then what the system said (when the data layer noted anything).
void hataYaz(const std::string& neden) {
  std::cerr << neden << '\n';
  const std::string ayrinti = sistemAyrintilari();
  if (!ayrinti.empty()) std::cerr << "  Sistem ayrıntısı: " << ayrinti << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(qtIletisi);
  pilta::veriHizmetleri().gunlukYazici = sistemAyrintisiEkle;
  auto& liste = komutlar();
  std::sort(liste.begin(), liste.end(), [](const Komut& a, const Komut& b) { return a.ad < b.ad; });
  if (argc < 2) {
    std::cerr << yardimMetni();
    return cikisHataliGirdi;
  }
  const std::string ad = argv[1];
  if (ad == "--help" || ad == "-h" || ad == "yardim") {
    std::cout << yardimMetni();
    return cikisTamam;
  }
  if (ad == "--surum" || ad == "--version") {
    std::cout << surumSatiri() << '\n';
    return cikisTamam;
  }
  try {
    if (ad == "--kilavuz") {
      // The manual page (roff), written at build time from the same list as --help.
      ciktiYaz(argc > 2 ? argv[2] : "-", kilavuzSayfasi(), false);
      return cikisTamam;
    }
    auto it = std::find_if(liste.begin(), liste.end(), [&](const Komut& k) { return k.ad == ad; });
    if (it == liste.end()) {
      std::cerr << "Bilinmeyen komut: " << ad << "\n\n" << yardimMetni();
      return cikisHataliGirdi;
    }
    QStringList argumanlar;
    for (int i = 2; i < argc; ++i) argumanlar << QString::fromLocal8Bit(argv[i]);
    return komutCalistir(*it, argumanlar);
  } catch (const KomutHatasi& h) {
    hataYaz(h.what());
    return h.kod;
  } catch (const std::exception& h) {
    // Not expected: the reason in Turkish first, then what the system said.
    std::cerr << "Beklenmeyen bir hata oldu; iş yapılmadı.\n  Sistem ayrıntısı: " << h.what()
              << '\n';
    return cikisHataliGirdi;
  }
}
