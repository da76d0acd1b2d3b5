#include "isler/dosya_ciktilari.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrent>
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
      const std::string ad = takvimDosyaAdi(p, s.yazilan + 1, ay, kullanilanlar) + ".ics";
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

QFuture<TopluYazmaSonucu> kisiPdfleriniYaz(Isletme kopya, std::string ay, bool renkli,
                                           std::vector<KisiPdfi> dosyalar,
                                           const PdfKaynaklari& kaynaklar, DosyaYazici yaz,
                                           std::shared_ptr<const std::atomic<bool>> iptal) {
  return QtConcurrent::run([kopya = std::move(kopya), ay = std::move(ay), renkli,
                            dosyalar = std::move(dosyalar), &kaynaklar, yaz = std::move(yaz),
                            iptal = std::move(iptal)](QPromise<TopluYazmaSonucu>& soz) {
    soz.setProgressRange(0, static_cast<int>(dosyalar.size()));
    TopluYazmaSonucu s;
    for (const KisiPdfi& d : dosyalar) {
      if (*iptal || soz.isCanceled()) {
        s.iptalEdildi = true;
        break;
      }
      try {
        CiktiIstegi istek;
        istek.tur = CiktiTuru::kisi;
        istek.ay = ay;
        istek.hedef = d.kisi;
        istek.renkli = renkli;
        const QByteArray veri = pdfOlustur(kopya, istek, kaynaklar);
        yaz(d.yol, std::string_view(veri.constData(), static_cast<std::size_t>(veri.size())));
      } catch (const std::exception& e) {
        s.hata = e.what();
        break;
      }
      soz.setProgressValue(++s.yazilan);
    }
    soz.addResult(std::move(s));
  });
}

}  // namespace pilta
