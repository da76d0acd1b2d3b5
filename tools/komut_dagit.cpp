// pilta-cli dagit: distributes a month of a business file (or copies the previous month forward)
// and stores the result the way the schedule page's "Ayı dağıt" does, through the same use case:
// the same start day, the same run and the same write, with the month's former state kept as the
// version "Yeniden dağıtmadan önce" in the program's data folder.
#include <charconv>
#include <chrono>
#include <iostream>

#include "hata.h"
#include "isler/dagitma.h"
#include "iyilestirme.h"
#include "komut_ortak.h"
#include "veri/depo.h"
#include "veri/veri_klasoru.h"

namespace pilta::cli {
namespace {

constexpr const char* kKullanim =
    "Kullanım: pilta-cli dagit ISLETME.json YYYY-AA [--deneme N] [--baslangic YYYY-AA-GG] [--bugun YYYY-AA-GG] [--koru] [--kopyala] [--iyilestirme-yok] [--siki-sinir] [-o CIKTI.json]";

const KomutKaydi kayit(
    "dagit",
    "ISLETME.json YYYY-AA [--deneme N] [--baslangic YYYY-AA-GG] [--bugun YYYY-AA-GG] [--koru] [--kopyala] [--iyilestirme-yok] [--siki-sinir] [-o CIKTI.json]",
    "Ayı dağıtır (ya da önceki aydan kopyalar), boş kalan yerleri doldurmaya çalışır ve işletme dosyasını yazar; çizelgedeki \"Ayı dağıt\" gibi: daha önce dağıtılmış bu ayın bugünü ve önceki günleri olduğu gibi kalır (--baslangic ile başka bir gün verilebilir, --bugun bugünün yerine geçer) ve ayın önceki hâli veri klasöründe \"Yeniden dağıtmadan önce\" sürümü olarak saklanır. "
    "Yazılan eksik, eksik_ilk ve alt_sinir yalnızca başlangıç gününden (yazılan baslangic) itibaren dağıtılan günlerin boş yerlerini sayar; önceki günlerin boş yerleri için denetle komutunu kullanın. --siki-sinir, alt_sinir için daha uzun süren ve çoğu zaman daha yüksek (yine kanıtlanmış) sınırı hesaplar; ay değişmez.",
    [](const std::vector<std::string>& a) {
      if (a.size() < 2) throw KomutHatasi(kKullanim);
      const std::string& ay = ayOku(a[1]);
      DagitimSecenekleri sec;
      bool kopyala = false, secenekVerildi = false, iyilestirme = true, sikiSinir = false;
      std::optional<std::string> cikti;
      std::optional<Tarih> bugunVerilen;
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
        } else if (s == "--bugun" && degerli) {
          bugunVerilen = tarihCoz(gunOku(a[++i]));
        } else if (s == "--koru") {
          sec.koru = true;
          secenekVerildi = true;
        } else if (s == "--kopyala") {
          kopyala = true;
        } else if (s == "--iyilestirme-yok") {
          iyilestirme = false;
        } else if (s == "--siki-sinir") {
          sikiSinir = true;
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
      if (kopyala) {
        sonuc = gecenAydanKopyala(isletme, ay);
        if (!sonuc) throw KomutHatasi("Geçen ayda kopyalanacak görev yok.");
      } else {
        if (!sec.baslangic) {
          try {
            sec.baslangic = dagitimBaslangici(isletme, ay, bugunVerilen.value_or(bugun()));
          } catch (const Hata& h) {
            throw KomutHatasi(h.what());
          }
        }
        AyDagitimiAyari ayar;
        ayar.iyilestir = iyilestirme;
        ayar.sikiSinir = sikiSinir;
        sonuc = ayiDagitVeIyilestir(isletme, ay, sec, ayar);
      }
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now() - bas)
                          .count();

      int gorev = 0;
      for (const auto& x : sonuc->cizelge.atamalar) gorev += !x.v.empty();
      if (cikti) {
        const ZamanDamgasi an = simdi();
        std::optional<std::string> saklanamadi;
        if (kopyala) {
          dagitimiKaydet(isletme, ay, *sonuc, an, nullptr);
        } else {
          DosyaDeposu surumler(veriKlasoru());
          saklanamadi = dagitimiKaydet(isletme, ay, *sonuc, an, &surumler);
        }
        if (saklanamadi)
          std::cerr << "Uyarı: Yeniden dağıtmadan önce saklanamadı: " << *saklanamadi << '\n';
        isletme.guncelleme = an;
        try {
          guvenliYaz(*cikti, isletme.jsonYazisi());
        } catch (const std::exception& h) {
          throw KomutHatasi("Kaydedilemedi: " + *cikti + ": " + h.what());
        }
      }
      Json satir = Json::object();
      satir["ay"] = ay;
      satir["gorev"] = gorev;
      satir["eksik_ilk"] = sonuc->eksikIlk.value_or(sonuc->eksikSayisi());
      satir["eksik"] = sonuc->eksikSayisi();
      if (!kopyala) {
        satir["alt_sinir"] = sonuc->altSinir.value_or(0);
        satir["en_az"] = enAzKanitli(*sonuc);  // the bound is reached: no month leaves fewer
        if (sec.baslangic) satir["baslangic"] = *sec.baslangic;
      }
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
