#pragma once
// What the schedule page shows, computed without widgets: the month computation behind the grid,
// the content of one cell, the layout numbers, the header texts and the search. Kept apart from
// the widgets so that it can be checked and measured on its own.
#include <QColor>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "bilesenler/bos_yer_penceresi.h"
#include "dagitim.h"
#include "denetim.h"
#include "isletme.h"
#include "tatiller.h"
#include "vardiya.h"
#include "zaman.h"

namespace pilta {

// One day column of the month.
struct GunBilgisi {
  Tarih tarih;
  std::string yazi;  // day text
  bool haftaSonu = false;
  std::optional<Tatil> tatil;
};

// Everything the grid, the summaries and the panel read, built once per change of the business,
// the month or the change number (the bound on open places comes apart, from a worker). Cells are
// held densely (row × day) so that painting a visible cell costs a few index lookups.
struct AyHesabi {
  const Isletme* isletme = nullptr;
  std::string ay;
  int degisiklikNo = -1;

  std::vector<GunBilgisi> gunler;
  std::vector<Uyari> uyarilar;
  std::vector<Personel> kisiler;                    // the month's persons, in order
  std::unordered_map<std::string, int> kisiSirasi;  // person id → index in `kisiler`
  std::vector<std::vector<Atama>> hucreler;         // [kisi * gunSayisi + gun]: every assignment
  std::vector<std::unordered_map<std::string, int>> sayilar;  // [gun]: post|shift → assignments
  std::vector<char> ihlaller;             // [kisi * gunSayisi + gun]: in a serious warning
  std::vector<char> izinliler;            // [kisi * gunSayisi + gun]: 1 on leave, 2 sick note
  std::map<std::string, KisiOzeti> ozet;  // empty when the month has no schedule
  std::vector<std::vector<GunEksigi>> eksikler;  // [gun]: places left short (distributed only)
  // [gun]: open places of a day before the first one the program planned (Cizelge.planBasi):
  // nobody planned them, so they are no problem and not in `eksikler`; the user fills them by hand.
  std::vector<int> planlanmamislar;
  // Staff requests of the month with how the month answers them, and per cell the mark: 0 none,
  // 1 every request of the cell honoured, 2 some not.
  std::vector<IstekDurumu> istekler;
  std::vector<char> istekIsaretleri;  // [kisi * gunSayisi + gun]
  int istekKarsilanan = 0;
  bool cizelgeVar = false;
  bool dagitildi = false;

  int gunSayisi() const { return static_cast<int>(gunler.size()); }
  const std::vector<Atama>& hucre(int kisi, int gun) const {
    return hucreler[static_cast<std::size_t>(kisi * gunSayisi() + gun)];
  }
  int gunSirasi(const std::string& gunYazisi) const;  // -1 when not in the month
  int eksikToplami(int gun) const;
  bool bosYerVar() const;
  int planlanmamis(int gun) const;  // open places of a day nobody planned
  bool planlanmamisVar() const;

  // The search key of every person (computed when first needed).
  const std::vector<std::string>& aramaAnahtarlari() const;
  // Short names of the posts (computed when first needed).
  const SiraliHarita<std::string, std::string>& noktaKisalari() const;

 private:
  mutable std::optional<std::vector<std::string>> anahtarlar_;
  mutable std::optional<SiraliHarita<std::string, std::string>> kisalar_;
};

std::shared_ptr<const AyHesabi> ayHesapla(const Isletme& isletme, const std::string& ay,
                                          int degisiklikNo);

// "tur|kisi|baslik": identifies a warning across rebuilds.
std::string uyariAnahtari(const Uyari& u);

// The day's background behind its header and cells: holiday tint, weekend `soluk`, else none.
std::optional<QColor> gunZemini(const GunBilgisi& gun);

// What one cell shows.
struct HucreIcerigi {
  VardiyaTuru tur = VardiyaTuru::izin;
  QString metin;
  bool vardiyali = false;  // holds an assignment with an existing shift
  bool ihlal = false;      // among the cells of a serious warning
  bool secili = false;     // among the cells of the selected warning
  bool elle = false;       // some assignment of the cell is hand-made
  int istek = 0;           // a request on the cell: 1 honoured, 2 not
};
HucreIcerigi hucreIcerigi(const AyHesabi& h, int kisi, int gun, bool noktaModu,
                          const Uyari* seciliUyari);
QString hucreIpucu(const AyHesabi& h, int kisi, int gun);
// The tooltip of a day nobody planned in the open-slot row: why it counts as no problem and how
// to fill it by hand.
QString planlanmamisIpucu(const AyHesabi& h, int gun);
// The name cell's tooltip and shown name.
QString kisiBilgisi(const Isletme& isletme, const Personel& kisi);
QString kisiAdiYazisi(const Personel& kisi, const std::string& ay);

// Panel and column widths for the page width W and D days.
struct Yerlesim {
  bool panelSigar = false;
  bool panelGorunur = false;
  int gunGenisligi = 38;
};
Yerlesim yerlesimHesapla(int genislik, int gunSayisi, std::optional<bool> panelTercihi,
                         bool uyariVar);

// The warning button's text and look.
enum class UyariDurumu { sorun, uyari, uygun, bos };
struct UyariDugmesi {
  QString metin;
  UyariDurumu durum = UyariDurumu::bos;
};
UyariDugmesi uyariDugmesi(const std::vector<Uyari>& uyarilar, bool dagitildi);

// The header's subtitle: "12 kişi · 3 nokta · son dağıtım 1 Mart 2026".
QString baslikAltYazisi(const Isletme& isletme, const std::string& ay, const Tarih& bugun);

// Rows shown for a search text: indices into h.kisiler.
std::vector<int> aramaSatirlari(const AyHesabi& h, const QString& arama);

// The first day the fix may change (none: the month is over), and whether the fix is offered.
std::optional<std::string> duzeltmeBasi(const std::string& ay, const Tarih& bugun);
bool duzeltilebilir(const std::vector<Uyari>& uyarilar, const std::string& ay, const Tarih& bugun);

// "1" when the day is 2, else "1-" + (day − 1): the days before a given day of a month.
QString oncekiGunler(int gun);

// The legend's note of a shift touching midnight ("kutudaki gün başlar, ertesi gün biter"); empty
// for one that does not.
QString vardiyaNotu(const Vardiya& v);

}  // namespace pilta
