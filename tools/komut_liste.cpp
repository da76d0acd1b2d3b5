// pilta-cli liste [--isletme ISLETME.json] < LISTE.txt: reads a pasted staff list from stdin and
// prints the people found and the notes as JSON; with --ekle ISLETME.json -o CIKTI.json it adds
// them to the business as the staff page's paste window does.
#include <iostream>
#include <iterator>

#include "komut_ortak.h"
#include "liste.h"
#include "veri/depo.h"

namespace pilta::cli {
namespace {

const KomutKaydi kayit(Komut{
    "liste",
    "< LISTE.txt",
    0,
    0,
    {{{"isletme"}, "ISLETME.json", "Listeyi bu işletmeye göre okur (kayıtlı kişiler, noktalar)."},
     {{"ekle"}, "ISLETME.json", "Kişileri bu işletmeye ekler; -o ile birlikte verilir."},
     {{"o"}, "CIKTI.json", "--ekle ile: işletmenin yazılacağı dosya (- standart çıktı)."}},
    "Yapıştırılan personel listesini okur; kişileri ve notları JSON olarak yazar ya da işletmeye ekler.",
    "Anahtarlar: kisiler (ad, sicil, telefon, nokta), notlar, zatenKayitli, eklenen.",
    [](const Argumanlar& a) {
      const auto isletmeYolu = a.deger("isletme"), ekleYolu = a.deger("ekle"), cikti = a.deger("o");
      if (ekleYolu && isletmeYolu) throw KomutHatasi("--isletme ve --ekle birlikte kullanılamaz.");
      if (ekleYolu.has_value() != cikti.has_value())
        throw KomutHatasi("--ekle ile -o birlikte verilmeli.");
      if (cikti) ciktiYazilabilir(*cikti);

      const std::string metin{std::istreambuf_iterator<char>(std::cin),
                              std::istreambuf_iterator<char>()};
      std::optional<Isletme> isletme;
      if (isletmeYolu) isletme = isletmeOku(*isletmeYolu);
      if (ekleYolu) isletme = isletmeOku(*ekleYolu);
      const ListeCozumu c = isletme ? isletmeyeGoreCoz(metin, *isletme) : personelListesiCoz(metin);

      Json kisiler = Json::array();
      for (const ListeKisisi& satir : c.kisiler) {
        Json k = Json::object();
        k["ad"] = satir.ad;
        k["sicil"] = satir.sicil;
        k["telefon"] = satir.telefon;
        k["nokta"] = satir.nokta;
        kisiler.push_back(std::move(k));
      }
      Json j = Json::object();
      j["kisiler"] = std::move(kisiler);
      j["notlar"] = c.notlar;
      j["zatenKayitli"] = c.zatenKayitli;

      if (ekleYolu) {
        const int eklenen = listeyiEkle(*isletme, c);
        isletme->guncelleme = simdi();
        ciktiYaz(*cikti, isletme->jsonYazisi(), false);
        j["eklenen"] = eklenen;
      }
      // With "-o -" standard output holds the business file: the summary goes to stderr.
      if (cikti && *cikti == "-")
        std::cerr << "Özet: " << j.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
      else
        jsonYaz(j);
      return cikisTamam;
    }});

}  // namespace
}  // namespace pilta::cli
