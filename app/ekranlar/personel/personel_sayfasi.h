#pragma once
// The staff page: the people of the open business, whether there are enough of them, leaving
// and deleting; the person, bulk and paste windows have their own files. A change that makes a
// person's existing assignments break the new rules goes through the fit question in the same step.
#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "ekranlar/personel/kisi_penceresi.h"
#include "ekranlar/personel/liste_penceresi.h"
#include "ekranlar/personel/toplu_penceresi.h"
#include "isletme.h"
#include "yil_ozeti.h"
#include "zaman.h"

class QPushButton;
class QVBoxLayout;

namespace pilta {

class IsletmeDurumu;

// "Ayşe Yılmaz" → "AY"; one word gives one letter, no word gives "?".
QString basHarfler(const std::string& ad);

// The leaving question: the person's last working day; absent when cancelled.
std::optional<Tarih> varsayilanSonCalismaGunuSor(QWidget* baglam, const Personel& kisi,
                                                 const Tarih& bugun);

// Applies a change to one or more persons with the fit check; answers whether it was applied.
bool kisiDegisikliginiUygula(QWidget* baglam, IsletmeDurumu& durum, const QString& mesaj,
                             const std::function<void(Isletme&)>& degisiklik,
                             const std::string& kisiId,
                             std::optional<std::string> bas = std::nullopt,
                             bool gecmisDahil = false,
                             std::optional<std::set<std::string>> kisiler = std::nullopt);

class PersonelSayfasi : public QWidget {
  Q_OBJECT
 public:
  explicit PersonelSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn = nullptr);
  void yenile();
  void aramaAyarla(const QString& metin);
  void ekle();
  void duzenle(const std::string& id);
  void izinEkle(const std::string& id);
  void ayrildiIsaretle(const std::string& id);
  void ayrilmayacak(const std::string& id, bool ayrilanlardan);
  void sil(const std::string& id);
  void yapistir();
  // The entries of a row's "Diğer" menu.
  QStringList digerMenusu(const std::string& id) const;

  // Multi-select mode: tick persons, then edit their posts, night work, days and preference
  // together.
  bool cokSecimde() const { return cokSecim_; }
  const std::set<std::string>& secim() const { return secim_; }
  void cokSecimeGec();
  void cokSecimiBitir();
  // "Hepsini seç" / "Seçimi kaldır": selects every working row shown, or clears the selection.
  void hepsiniSecVeyaKaldir();
  void kisiSec(const std::string& id, bool secili);
  void topluDuzenle();

 private:
  void basligiKur();
  // The year at a glance by person id.
  using YilOzetleri = std::unordered_map<std::string, YilOzetiSatiri>;
  // One card of people (the working or the gone ones) and one person's row on it.
  // A long list shows its first rows at once and builds the rest a part at a time from the
  // event loop, so that the page appears at once with any number of people.
  QWidget* kisilerKarti(const std::vector<const Personel*>& kisiler, const Tarih& bugunT,
                        const std::shared_ptr<const YilOzetleri>& yilOzetleri);
  void satirlariEkle(QVBoxLayout* kart, std::vector<const Personel*> kalan, const Tarih& bugunT,
                     std::shared_ptr<const YilOzetleri> yilOzetleri, bool ilkSatir);
  QWidget* kisiSatiri(const Personel* p, const Tarih& bugunT, const YilOzetleri& yilOzetleri);
  std::vector<QPushButton*> eklemeEylemleri();
  IsletmeDurumu& durum_;
  QString arama_;
  bool cokSecim_ = false;
  int nesil_ = 0;  // which build of the list the rows still being added belong to
  std::set<std::string> secim_;
  std::vector<std::string> gorunenCalisanlar_;  // ids of the working rows shown
  std::size_t calisanSayisi_ = 0;
  std::size_t gidenSayisi_ = 0;
  QWidget* aramaKutusu_ = nullptr;
  QVBoxLayout* ust_ = nullptr;
  QVBoxLayout* tahminAlani_ = nullptr;
  QVBoxLayout* liste_ = nullptr;
};

}  // namespace pilta
