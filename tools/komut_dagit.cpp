// pilta-cli dagit: distributes a month of a business file (or copies the previous month forward)
// and stores the result the way the schedule page does.
#include <charconv>
#include <chrono>

#include "alt_sinir.h"
#include "dagitim.h"
#include "iyilestirme.h"
#include "komut_ortak.h"
#include "veri/depo.h"

namespace pilta::cli {
namespace {

constexpr const char* kKullanim =
    "Kullanım: pilta-cli dagit ISLETME.json YYYY-AA [--deneme N] [--baslangic YYYY-AA-GG] [--koru] "
    "[--kopyala] [--iyilestirme-yok] [-o CIKTI.json]";

const KomutKaydi kayit(
    "dagit",
    "ISLETME.json YYYY-AA [--deneme N] [--baslangic YYYY-AA-GG] [--koru] [--kopyala] "
    "[--iyilestirme-yok] "
    "[-o CIKTI.json]",
    "Ayı dağıtır (ya da önceki aydan kopyalar), boş kalan yerleri doldurmaya çalışır ve işletme "
    "dosyasını yazar.",
    [](const std::vector<std::string>& a) {
      if (a.size() < 2) throw KomutHatasi(kKullanim);
      const std::string& ay = ayOku(a[1]);
      DagitimSecenekleri sec;
      bool kopyala = false, secenekVerildi = false, iyilestirme = true;
      std::optional<std::string> cikti;
      for (std::size_t i = 2; i < a.size(); ++i) {
        const std::string& s = a[i];
        const bool degerli = i + 1 < a.size();
        if (s == "--deneme" && degerli) {
          const std::string& d = a[++i];
          int n = 0;
          auto [son, hata] = std::from_chars(d.data(), d.data() + d.size(), n);
          if (hata != std::errc() || son != d.data() + d.size() || n < 1 || n > 1000)
            throw KomutHatasi("Geçersiz deneme sayısı: " + d +
                              " (1 ile 1000 arasında bir sayı yazın)");
          sec.deneme = n;
          secenekVerildi = true;
        } else if (s == "--baslangic" && degerli) {
          sec.baslangic = gunOku(a[++i]);
          secenekVerildi = true;
        } else if (s == "--koru") {
          sec.koru = true;
          secenekVerildi = true;
        } else if (s == "--kopyala") {
          kopyala = true;
        } else if (s == "--iyilestirme-yok") {
          iyilestirme = false;
        } else if (s == "-o" && degerli) {
          cikti = a[++i];
        } else {
          throw KomutHatasi("Bilinmeyen ya da eksik seçenek: " + s + "\n" + kKullanim);
        }
      }
      if (kopyala && secenekVerildi)
        throw KomutHatasi("--kopyala, --deneme, --baslangic ve --koru ile birlikte kullanılamaz.");

      Isletme isletme = isletmeOku(a[0]);
      const auto bas = std::chrono::steady_clock::now();
      std::optional<DagitimSonucu> sonuc;
      int eksikIlk = 0;
      std::optional<int> sinir;
      if (kopyala) {
        sonuc = gecenAydanKopyala(isletme, ay);
        if (!sonuc) throw KomutHatasi("Geçen ayda kopyalanacak görev yok.");
      } else {
        sonuc = ayiDagit(isletme, ay, sec);
        eksikIlk = sonuc->eksikSayisi();
        if (eksikIlk > 0) {
          // The rules are prepared once for the pass and the bound.
          const AyKurallari kurallar(isletme, ay, sec);
          sinir = altSinir(kurallar);
          IyilestirmeSecenekleri is;
          is.altSinir = *sinir;
          if (iyilestirme) iyilestir(isletme, kurallar, *sonuc, is);
        } else {
          sinir = 0;
        }
      }
      if (kopyala) eksikIlk = sonuc->eksikSayisi();
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now() - bas)
                          .count();

      int gorev = 0;
      for (const auto& x : sonuc->cizelge.atamalar) gorev += !x.v.empty();
      if (cikti) {
        isletme.cizelgeler.ata(ay, sonuc->cizelge);
        isletme.desenSirasi = sonuc->desenSirasi;
        isletme.guncelleme = simdi();
        try {
          guvenliYaz(*cikti, isletme.jsonYazisi());
        } catch (const std::exception& h) {
          throw KomutHatasi("Kaydedilemedi: " + *cikti + ": " + h.what());
        }
      }
      Json satir = Json::object();
      satir["ay"] = ay;
      satir["gorev"] = gorev;
      satir["eksik_ilk"] = eksikIlk;
      satir["eksik"] = sonuc->eksikSayisi();
      if (sinir) satir["alt_sinir"] = *sinir;
      satir["ms"] = ms;
      satir["istek"] = sonuc->istekSayisi;
      satir["istek_karsilanan"] = sonuc->istekKarsilanan;
      if (kopyala) {
        satir["tercih"] = sonuc->tercihSayisi;
        satir["ayni"] = sonuc->ayniKalan;
      }
      jsonYaz(satir, -1);
      return 0;
    });

}  // namespace
}  // namespace pilta::cli
