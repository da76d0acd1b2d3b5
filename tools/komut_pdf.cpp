// pilta-cli pdf ISLETME.json YYYY-AA asilacak|kisi|nokta [--hedef X] [--siyah-beyaz] CIKTI.pdf
#include <QCoreApplication>
#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "cikti/pdf_ciktilari.h"
#include "komut_ortak.h"
#include "veri/depo.h"

namespace pilta::cli {
namespace {

constexpr const char* kKullanim =
    "Kullanım: pilta-cli pdf ISLETME.json YYYY-AA asilacak|kisi|nokta [--hedef X] [--siyah-beyaz] CIKTI.pdf";

// Fonts and painting need a GUI application; without a display the offscreen platform serves.
std::unique_ptr<QGuiApplication> uygulamaHazirla() {
  // Qt allows one application object per process. A null result means that one already exists and
  // the caller owns nothing.
  if (QCoreApplication::instance()) return nullptr;
  // A platform chosen by the user is left alone, and so is a session with an X11 or Wayland
  // display. The variable has to be set before QGuiApplication is constructed, because the
  // platform plugin is picked there.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  }
  // QGuiApplication keeps a reference to argc and the argv pointer for its whole life, so these
  // must outlive this function and are static.
  static int argc = 1;
  static char ad[] = "pilta-cli";
  static char* argv[] = {ad, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

const KomutKaydi kayit(
    "pdf", "ISLETME.json YYYY-AA asilacak|kisi|nokta [--hedef X] [--siyah-beyaz] CIKTI.pdf",
    "Asılacak, kişiye özel ya da nokta çizelgesini PDF olarak yazar.",
    [](const std::vector<std::string>& a) {
      std::vector<std::string> konumlu;
      CiktiIstegi istek;
      // Options may stand anywhere among the positional arguments: "d.json 2026-03 kisi --hedef p1
      // c.pdf" leaves d.json, 2026-03, kisi and c.pdf in konumlu, in that order.
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--hedef") {
          if (i + 1 >= a.size()) throw KomutHatasi(kKullanim);
          istek.hedef = a[++i];
        } else if (a[i] == "--siyah-beyaz") {
          istek.renkli = false;
        } else {
          konumlu.push_back(a[i]);
        }
      }
      if (konumlu.size() != 4) throw KomutHatasi(kKullanim);
      istek.ay = ayOku(konumlu[1]);
      const std::string& tur = konumlu[2];
      if (tur == "asilacak") {
        istek.tur = CiktiTuru::asilacak;
      } else if (tur == "kisi") {
        istek.tur = CiktiTuru::kisi;
      } else if (tur == "nokta") {
        istek.tur = CiktiTuru::nokta;
      } else {
        throw KomutHatasi("Bilinmeyen çıktı türü: " + tur + " (asilacak, kisi ya da nokta)");
      }
      const Isletme isletme = isletmeOku(konumlu[0]);
      // An unknown target only warns and the PDF is still attempted. "*" passes without a lookup
      // for asilacak alone; for the other kinds it is looked up like any id.
      if (istek.hedef) {
        const bool kisiMi = istek.tur == CiktiTuru::kisi;
        const bool var = kisiMi ? isletme.kisi(*istek.hedef) != nullptr
                                : (*istek.hedef == "*" && istek.tur == CiktiTuru::asilacak) ||
                                      isletme.nokta(*istek.hedef) != nullptr;
        if (!var) {
          std::cerr << (kisiMi ? "Uyarı: bu kimlikte kişi yok: " : "Uyarı: bu kimlikte nokta yok: ")
                    << *istek.hedef << '\n';
        }
      }

      // Must come before the fonts are loaded and stay in scope until the PDF is made. The result
      // is held in a named variable because a discarded one would be destroyed at once.
      const auto uygulama = uygulamaHazirla();
      const PdfKaynaklari& kaynaklar = PdfKaynaklari::yukle();
      if (!kaynaklar.tamam) std::cerr << "Uyarı: yazı tipleri ya da marka simgesi yüklenemedi.\n";
      const QByteArray pdf = pdfOlustur(isletme, istek, kaynaklar);
      // Checked before ciktiYaz, so a failed rendering does not touch the output path.
      if (pdf.isEmpty()) throw KomutHatasi("Çıktı hazırlanamadı: PDF oluşturulamadı.");
      // The size is passed explicitly because PDF data may contain zero bytes. The view borrows
      // from pdf, which lives until the lambda returns.
      ciktiYaz(konumlu[3], std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
      return 0;
    });

}  // namespace
}  // namespace pilta::cli
