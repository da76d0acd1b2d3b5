// pilta-cli dagit: distributes a month of a business file (or copies the previous month forward)
// and stores the result the way the schedule page's "Ayı dağıt" does, through the same use case
// (isler/dagitma.h): the same start day, the same run and the same store, with the month's former
// state kept as the version "Yeniden dağıtmadan önce" in the program's data folder. The result is
// written to -o, which may be the input file itself or "-" for standard output.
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

// Takes a number only when the whole text is one: "12a" stops at the "a" before the end and is
// refused, an empty text gives a parse error, and digits too large for int give a range error. The
// range 1 to 1000 is checked here, so later code gets a usable count.
int denemeOku(const std::string& d) {
  int n = 0;
  auto [son, hata] = std::from_chars(d.data(), d.data() + d.size(), n);
  if (hata != std::errc() || son != d.data() + d.size() || n < 1 || n > 1000)
    throw KomutHatasi("Geçersiz deneme sayısı: " + d + " (1 ile 1000 arasında bir sayı yazın)");
  return n;
}

int dagit(const Argumanlar& a) {
  // ayOku hands back its own argument, so ay refers to the string inside a and is valid as long as
  // a lives.
  const std::string& ay = ayOku(a[1]);
  DagitimIstegi istek;
  DagitimSecenekleri& sec = istek.secenekler;
  const bool kopyala = a.var("kopyala");
  if (const auto d = a.deger("deneme")) sec.deneme = denemeOku(*d);
  if (const auto b = a.deger("baslangic")) sec.baslangic = gunOku(*b);
  std::optional<Tarih> bugunVerilen;
  // gunOku has already thrown for a text that is not an exact day, so the date decoded here has a
  // value.
  if (const auto b = a.deger("bugun")) bugunVerilen = tarihCoz(gunOku(*b));
  sec.koru = a.var("koru");
  istek.iyilestir = !a.var("iyilestirme-yok");
  istek.sikiSinir = a.var("siki-sinir");
  // Copying has no trials, no start day and no kept assignments, so these options are refused
  // rather than ignored. var() is true for an option with a value as well as for a switch, which
  // is why it works for --deneme.
  if (kopyala && (a.var("deneme") || a.var("baslangic") || sec.koru))
    throw KomutHatasi("--kopyala, --deneme, --baslangic ve --koru ile birlikte kullanılamaz.");
  const auto cikti = a.deger("o");
  if (!cikti)
    throw KomutHatasi(
        "Sonucun yazılacağı dosyayı -o ile verin (aynı dosyanın üzerine yazmak için -o " + a[0] +
        ", standart çıktı için -o -).\nKullanım: pilta-cli dagit ISLETME.json YYYY-AA -o CIKTI.json");
  // Checked before the file is read and the month is computed, so a bad target fails at once
  // instead of after a long run. ciktiYaz checks again just before writing.
  ciktiYazilabilir(*cikti);

  Isletme isletme = isletmeOku(a[0]);
  // The clock is steady, so a change of the system time cannot distort ms. The span covers the
  // copy or the distribution, not the reading or writing of the file.
  const auto bas = std::chrono::steady_clock::now();
  std::optional<DagitimSonucu> sonuc;
  if (kopyala) {
    sonuc = gecenAydanKopyala(isletme, ay);
    if (!sonuc) throw KomutHatasi("Geçen ayda kopyalanacak görev yok.");
  } else {
    // A day given with --baslangic wins; --bugun matters only here, as the day from which
    // dagitimBaslangici picks the start. Its Hata is turned into a KomutHatasi, so the user gets
    // the reason with exit code 2.
    if (!sec.baslangic) {
      try {
        sec.baslangic = dagitimBaslangici(isletme, ay, bugunVerilen.value_or(bugun()));
      } catch (const Hata& h) {
        throw KomutHatasi(h.what());
      }
    }
    sonuc = dagitimiHesapla(isletme, ay, istek);
  }
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - bas)
          .count();

  // The month's assignments are copied before dagitimiKaydet gets access to isletme through hedef,
  // so eski holds the state before the run. A month not yet in the file leaves it empty.
  std::vector<Atama> eski;
  if (const Cizelge* c = isletme.cizelgeler.bul(ay)) eski = c->atamalar;
  const ZamanDamgasi an = simdi();
  // The store is opened for a distribution only; a copy passes a null pointer. It is declared in
  // this scope because hedef receives a pointer to it, which must stay valid until dagitimiKaydet
  // has returned.
  std::optional<DosyaDeposu> surumler;
  if (!kopyala) surumler.emplace(veriKlasoru());
  IsletmeHedefi hedef(isletme, surumler ? &*surumler : nullptr, an);
  const DagitimKaydi kayit = dagitimiKaydet(hedef, ay, *sonuc, eski, sec.baslangic, !kopyala);
  // Failing to keep the former state does not stop the command: the warning goes to stderr, the
  // result is still written and the exit code stays cikisTamam.
  if (kayit.saklanamadi)
    std::cerr << "Uyarı: Yeniden dağıtmadan önceki hâl sürümlerde saklanamadı: "
              << *kayit.saklanamadi << '\n';
  isletme.guncelleme = an;
  // The path is not echoed (false), because standard output carries either the JSON summary or,
  // with "-o -", the business file itself.
  ciktiYaz(*cikti, isletme.jsonYazisi(), false);

  Json satir = Json::object();
  satir["ay"] = ay;
  satir["gorev"] = kayit.gorev;
  // Without a separate first count the final one stands in, so both keys hold the same number.
  // With eksikIlk 5 and 2 places still empty, the line shows eksik_ilk 5 and eksik 2.
  satir["eksik_ilk"] = sonuc->eksikIlk.value_or(sonuc->eksikSayisi());
  satir["eksik"] = sonuc->eksikSayisi();
  if (!kopyala) {
    satir["alt_sinir"] = sonuc->altSinir.value_or(0);
    satir["enAz"] = enAzKanitli(*sonuc);  // the bound is reached: no month leaves fewer
    if (sec.baslangic) satir["baslangic"] = *sec.baslangic;
  }
  satir["ms"] = ms;
  satir["istek"] = sonuc->istekSayisi;
  satir["istek_karsilanan"] = sonuc->istekKarsilanan;
  if (kopyala) {
    satir["tercih"] = sonuc->tercihSayisi;
    satir["ayni"] = sonuc->ayniKalan;
  }
  // Must follow the last assignment to satir: it adds eksikIlk beside eksik_ilk, altSinir beside
  // alt_sinir and so on for the keys present by then.
  anahtarlariDuzenle(satir);
  // With "-o -" standard output holds the business file: the summary goes to stderr.
  if (*cikti == "-")
    std::cerr << "Özet: " << satir.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  else
    jsonYaz(satir, -1);
  return cikisTamam;
}

// Constructing this constant adds the command to komutlar(). The "true" on -o changes how the
// usage shows it; dagit itself throws when it is missing.
const KomutKaydi kayit(Komut{
    "dagit",
    "ISLETME.json YYYY-AA",
    2,
    2,
    {
        {{"o"},
         "CIKTI.json",
         "Sonucun yazılacağı işletme dosyası (gerekli; girdinin kendisi ya da - olabilir).",
         true},
        {{"deneme"}, "N", "Deneme sayısı, 1-1000 (varsayılan 10)."},
        {{"baslangic"},
         "YYYY-AA-GG",
         "Bu günden itibaren dağıtır; önceki günler olduğu gibi kalır."},
        {{"bugun"}, "YYYY-AA-GG", "Bugünün yerine geçen gün (başlangıç günü buna göre seçilir)."},
        {{"koru"}, "", "Az değişiklikle: çizelgedeki görevler elden geldiğince yerinde kalır."},
        {{"kopyala"}, "", "Dağıtmak yerine geçen aydan kopyalar."},
        {{"iyilestirme-yok"}, "", "Dağıtımdan sonra boş yerleri doldurma adımını atlar."},
        {{"siki-sinir"},
         "",
         "altSinir için daha uzun süren, çoğu zaman daha yüksek sınırı hesaplar."},
    },
    "Ayı dağıtır (ya da önceki aydan kopyalar), boş kalan yerleri doldurmaya çalışır ve sonucu -o ile verilen dosyaya yazar; çizelgedeki \"Ayı dağıt\" gibi: daha önce dağıtılmış bu ayın bugünü ve önceki günleri olduğu gibi kalır (--baslangic ile ayın herhangi bir günü verilebilir, --bugun bugünün yerine geçer) ve ayın önceki hâli veri klasöründe \"Yeniden dağıtmadan önce\" sürümü olarak saklanır.",
    "Girdi dosyası, -o onu göstermedikçe değişmez. Özet satırı standart çıktıya JSON olarak yazılır (-o - ile stderr'e): ay, gorev, eksikIlk, eksik, altSinir, enAz (true: altSinir'e ulaşıldı, hiçbir çizelge daha az boş yer bırakamaz), baslangic, ms, istek, istekKarsilanan (kopyalamada tercih, ayni). "
    "eksik, eksikIlk ve altSinir yalnızca başlangıç gününden (baslangic) itibaren dağıtılan günlerin boş yerlerini sayar; önceki günlerin boş yerleri için denetle komutunu kullanın. --siki-sinir ile ay değişmez, yalnızca sınır daha sıkı hesaplanır.",
    dagit});

}  // namespace
}  // namespace pilta::cli
