#include "isler/dosya_ciktilari.h"

#include <set>

#include "cikti/takvim.h"

namespace pilta {

namespace {

// A file name's bytes beyond this are cut: 255 is the most a name may hold on the usual file
// systems, and Windows counts the whole path (260 characters) as well.
constexpr std::size_t enUzunDosyaAdi = 120;

// `ad` + `uzanti`, shortened when too long: the start of the name is cut at a character boundary
// and the person's number added, so that two long names sharing a start never share a file; the
// month part (" - Eylül 2025") and the extension stay.
std::string kisaDosyaAdi(const std::string& ad, const std::string& uzanti, const std::string& no,
                         std::set<std::string>& kisaltilanlar) {
  if (ad.size() + uzanti.size() <= enUzunDosyaAdi) return ad + uzanti;
  std::string kuyruk;
  if (const auto t = ad.rfind(" - "); t != std::string::npos && ad.size() - t <= 40)
    kuyruk = ad.substr(t);
  std::string ek = " " + no;
  for (int deneme = 2;; ++deneme) {
    const std::size_t yer =
        enUzunDosyaAdi - std::min(enUzunDosyaAdi - 1, uzanti.size() + kuyruk.size() + ek.size());
    std::string bas = ad.substr(0, std::min(yer, ad.size() - kuyruk.size()));
    // Never inside a UTF-8 sequence.
    std::size_t son = bas.size();
    if (son < ad.size()) {
      while (son > 0 && (static_cast<unsigned char>(ad[son]) & 0xC0) == 0x80) --son;
      bas.resize(son);
    }
    while (!bas.empty() && (bas.back() == ' ' || bas.back() == '-')) bas.pop_back();
    std::string sonuc = bas + ek + kuyruk + uzanti;
    if (kisaltilanlar.insert(sonuc).second) return sonuc;
    ek = " " + no + "-" + std::to_string(deneme);
  }
}

std::string kisiNumarasi(const Personel& p, std::size_t sira) {
  return p.sicil.empty() ? std::to_string(sira) : p.sicil;
}

}  // namespace

TopluYazmaSonucu takvimDosyalariniYaz(const Isletme& isletme, const std::string& ay,
                                      const std::vector<Personel>& kisiler,
                                      const std::filesystem::path& klasor,
                                      std::chrono::sys_seconds damga, const DosyaYazici& yaz) {
  TopluYazmaSonucu s;
  std::set<std::string> kullanilanlar, kisaltilanlar;
  for (const Personel& p : kisiler) {
    try {
      const int sira = s.yazilan + 1;
      const std::string ad =
          kisaDosyaAdi(takvimDosyaAdi(p, sira, ay, kullanilanlar), ".ics",
                       kisiNumarasi(p, static_cast<std::size_t>(sira)), kisaltilanlar);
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
  std::set<std::string> kisaltilanlar;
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
      // A name made from a long person name is shortened (see kisaDosyaAdi).
      std::filesystem::path yol = d.yol;
      const std::u8string ad8 = yol.stem().u8string(), uz8 = yol.extension().u8string();
      const std::string ad(ad8.begin(), ad8.end()), uz(uz8.begin(), uz8.end());
      if (ad.size() + uz.size() > enUzunDosyaAdi) {
        std::size_t sira = static_cast<std::size_t>(&d - dosyalar.data()) + 1;
        std::string no = std::to_string(sira);
        for (std::size_t k = 0; k < isletme.personel.size(); ++k)
          if (isletme.personel[k].id == d.kisi) no = kisiNumarasi(isletme.personel[k], k + 1);
        const std::string kisa = kisaDosyaAdi(ad, uz, no, kisaltilanlar);
        yol.replace_filename(std::filesystem::path(std::u8string(kisa.begin(), kisa.end())));
      }
      yaz(yol, std::string_view(veri.constData(), static_cast<std::size_t>(veri.size())));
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
