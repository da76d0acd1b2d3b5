/*
 * Writes one output file per person through the supplied `yaz` and reports the result in a
 * TopluYazmaSonucu. Both batches go through their list in order and count a file only after its
 * write returned. An exception from building or writing ends the batch, so `yazilan` is also the
 * index of the entry that failed.
 */
#include "isler/dosya_ciktilari.h"

#include <set>

#include "cikti/takvim.h"

namespace pilta {

TopluYazmaSonucu takvimDosyalariniYaz(const Isletme& isletme, const std::string& ay,
                                      const std::vector<Personel>& kisiler,
                                      const std::filesystem::path& klasor,
                                      std::chrono::sys_seconds damga, const DosyaYazici& yaz) {
  TopluYazmaSonucu s;
  std::set<std::string> kullanilanlar;
  for (const Personel& p : kisiler) {
    try {
      // As the loop ends at the first failure, `yazilan + 1` is the person's 1-based place in the
      // list: 1, 2, 3. `kullanilanlar` lives across the whole batch.
      const std::string ad = takvimDosyaAdi(p, s.yazilan + 1, ay, kullanilanlar) + ".ics";
      // Going through u8string makes the path read the bytes as UTF-8; a plain std::string would
      // be read in the system code page on Windows.
      yaz(klasor / std::filesystem::path(std::u8string(ad.begin(), ad.end())),
          takvimOlustur(isletme, ay, p, damga));
    } catch (const std::exception& e) {
      s.hata = e.what();
      return s;
    }
    ++s.yazilan;
  }
  return s;
}

TopluYazmaSonucu kisiPdfleriniYaz(const Isletme& isletme, const std::string& ay, bool renkli,
                                  const std::vector<KisiPdfi>& dosyalar,
                                  const PdfKaynaklari& kaynaklar, const DosyaYazici& yaz,
                                  const std::function<void(int yazilan)>& ilerleme,
                                  const std::function<bool()>& durdurulsunMu) {
  TopluYazmaSonucu s;
  for (const KisiPdfi& d : dosyalar) {
    if (durdurulsunMu && durdurulsunMu()) {
      s.iptalEdildi = true;
      break;
    }
    try {
      CiktiIstegi istek;
      istek.tur = CiktiTuru::kisi;
      istek.ay = ay;
      istek.hedef = d.kisi;
      istek.renkli = renkli;
      const QByteArray veri = pdfOlustur(isletme, istek, kaynaklar);
      yaz(d.yol, std::string_view(veri.constData(), static_cast<std::size_t>(veri.size())));
    } catch (const std::exception& e) {
      s.hata = e.what();
      break;
    }
    ++s.yazilan;
    if (ilerleme) ilerleme(s.yazilan);
  }
  return s;
}

}  // namespace pilta
