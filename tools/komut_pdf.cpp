// pilta-cli pdf ISLETME.json YYYY-AA asilacak|kisi|nokta [--hedef X] [--siyah-beyaz] CIKTI.pdf
#include <QCoreApplication>
#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "cikti/pdf_ciktilari.h"
#include "komut_ortak.h"

namespace pilta::cli {
namespace {

// Fonts and painting need a GUI application; without a display the offscreen platform serves.
std::unique_ptr<QGuiApplication> uygulamaHazirla() {
  // Null means an application already exists and the caller owns nothing; otherwise the caller
  // must keep the returned pointer as long as it uses fonts or painting.
  if (QCoreApplication::instance()) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
#ifndef Q_OS_WIN
    // Has to be set before the constructor below, which picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  }
  // QGuiApplication keeps referring to argc and argv for its whole life, so they are static; plain
  // locals would dangle once this function returns.
  static int argc = 1;
  static char ad[] = "pilta-cli";
  static char* argv[] = {ad, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

const KomutKaydi kayit(Komut{
    "pdf",
    "ISLETME.json YYYY-AA asilacak|kisi|nokta CIKTI.pdf",
    4,
    4,
    {{{"hedef"},
      "X",
      "kisi için kişi (kimlik, sicil ya da tam ad), nokta için nokta (kimlik ya da ad); asilacak için nokta ya da * (hepsi)."},
     {{"siyah-beyaz"}, "", "Renksiz yazar."}},
    "Asılacak, kişiye özel ya da nokta çizelgesini PDF olarak yazar.",
    "Henüz dağıtılmamış ayda 2 ile çıkar (\"henüz dağıtılmadı\"); bulunamayan ya da birden çok kişiye uyan --hedef de 2 ile.",
    [](const Argumanlar& a) {
      CiktiIstegi istek;
      if (a.var("siyah-beyaz")) istek.renkli = false;
      istek.ay = ayOku(a[1]);
      const std::string& tur = a[2];
      if (tur == "asilacak") {
        istek.tur = CiktiTuru::asilacak;
      } else if (tur == "kisi") {
        istek.tur = CiktiTuru::kisi;
      } else if (tur == "nokta") {
        istek.tur = CiktiTuru::nokta;
      } else {
        throw KomutHatasi("Bilinmeyen çıktı türü: " + tur + " (asilacak, kisi ya da nokta)");
      }
      // A bad month, an unknown kind or an unwritable output thus stops the command before the
      // business file is read.
      ciktiYazilabilir(a[3]);
      const Isletme isletme = isletmeOku(a[0]);
      dagitilmisOlmali(isletme, istek.ay, "yazılacak çizelge yok.");
      // "*" passes through unresolved only for asilacak; with nokta it is looked up like any post
      // name, and with kisi like any person.
      if (const auto hedef = a.deger("hedef")) {
        if (istek.tur == CiktiTuru::kisi)
          istek.hedef = kisiBul(isletme, *hedef).id;
        else if (*hedef == "*" && istek.tur == CiktiTuru::asilacak)
          istek.hedef = *hedef;
        else
          istek.hedef = noktaBul(isletme, *hedef).id;
      }

      // Comes before the fonts are loaded and stays in scope until the PDF is written.
      const auto uygulama = uygulamaHazirla();
      const PdfKaynaklari& kaynaklar = PdfKaynaklari::yukle();
      // Only a warning: the PDF is still attempted and the exit code does not change.
      if (!kaynaklar.tamam) std::cerr << "Uyarı: yazı tipleri ya da marka simgesi yüklenemedi.\n";
      const QByteArray pdf = pdfOlustur(isletme, istek, kaynaklar);
      // Checked before writing, so an empty result never reaches the output file.
      if (pdf.isEmpty()) throw KomutHatasi("Çıktı hazırlanamadı: PDF oluşturulamadı.");
      // The view borrows the bytes of pdf, which must outlive this call.
      ciktiYaz(a[3], std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
      return cikisTamam;
    }});

}  // namespace
}  // namespace pilta::cli
