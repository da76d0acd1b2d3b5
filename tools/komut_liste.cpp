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

constexpr const char* kKullanim =
    "Kullanım: pilta-cli liste [--isletme ISLETME.json] < LISTE.txt\n"
    "          pilta-cli liste --ekle ISLETME.json -o CIKTI.json < LISTE.txt";

const KomutKaydi kayit(
    "liste", "[--isletme ISLETME.json | --ekle ISLETME.json -o CIKTI.json] < LISTE.txt",
    "Yapıştırılan personel listesini okur; kişileri ve notları JSON olarak yazar ya da işletmeye ekler.",
    [](const std::vector<std::string>& a) {
      std::optional<std::string> isletmeYolu, ekleYolu, cikti;
      for (std::size_t i = 0; i < a.size(); ++i) {
        const bool degerli = i + 1 < a.size();
        // Each option is accepted once. A repeated one, or one without its value, falls through to
        // the error at the end.
        if (a[i] == "--isletme" && degerli && !isletmeYolu)
          isletmeYolu = a[++i];
        else if (a[i] == "--ekle" && degerli && !ekleYolu)
          ekleYolu = a[++i];
        else if (a[i] == "-o" && degerli && !cikti)
          cikti = a[++i];
        else
          throw KomutHatasi("Bilinmeyen ya da eksik seçenek: " + a[i] + "\n" + kKullanim);
      }
      if (ekleYolu && isletmeYolu)
        throw KomutHatasi("--isletme ve --ekle birlikte kullanılamaz.\n" + std::string(kKullanim));
      // True when exactly one of the two is given: adding needs a place to write to, and -o has no
      // use without adding.
      if (ekleYolu.has_value() != cikti.has_value())
        throw KomutHatasi("--ekle ile -o birlikte verilmeli.\n" + std::string(kKullanim));

      // Standard input is read only after the arguments have passed, so a wrong call fails at once
      // instead of waiting for a list.
      const std::string metin{std::istreambuf_iterator<char>(std::cin),
                              std::istreambuf_iterator<char>()};
      std::optional<Isletme> isletme;
      if (isletmeYolu) isletme = isletmeOku(*isletmeYolu);
      if (ekleYolu) isletme = isletmeOku(*ekleYolu);
      // With a business at hand the list is resolved against it, for --isletme as well as --ekle.
      // Without one the text is read on its own.
      const ListeCozumu c = isletme ? isletmeyeGoreCoz(metin, *isletme) : personelListesiCoz(metin);

      Json kisiler = Json::array();
      for (std::size_t i = 0; i < c.kisiler.size(); ++i) {
        Json k = Json::object();
        k["ad"] = c.kisiler[i].ad;
        k["sicil"] = c.kisiler[i].sicil;
        // Phones and posts are kept in lists parallel to the people and may be shorter, so a
        // missing entry becomes an empty string.
        k["telefon"] = i < c.telefonlar.size() ? c.telefonlar[i] : std::string();
        k["nokta"] = i < c.noktalar.size() ? c.noktalar[i] : std::string();
        kisiler.push_back(std::move(k));
      }
      Json j = Json::object();
      j["kisiler"] = std::move(kisiler);
      j["notlar"] = c.notlar;
      j["zatenKayitli"] = c.zatenKayitli;

      // The business is certain to be loaded here, since ekleYolu was one of the two paths read
      // above. With --isletme alone nothing is added or written.
      if (ekleYolu) {
        const int eklenen = listeyiEkle(*isletme, c);
        isletme->guncelleme = simdi();
        try {
          guvenliYaz(*cikti, isletme->jsonYazisi());
        } catch (const std::exception& h) {
          throw KomutHatasi("Kaydedilemedi: " + *cikti + ": " + h.what());
        }
        // Set after the write, and the JSON is printed later still, so a failed save leaves no
        // result on stdout that claims people were added.
        j["eklenen"] = eklenen;
      }
      jsonYaz(j);
      return 0;
    });

}  // namespace
}  // namespace pilta::cli
