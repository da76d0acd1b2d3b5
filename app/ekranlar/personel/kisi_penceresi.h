#pragma once
// The person window: name, number, phone, start day, posts, free days, night rules, part-time
// limits and preferences of one person.
#include <QWidget>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bilesenler/etiketler.h"
#include "bilesenler/pencere.h"
#include "isletme.h"
#include "liste.h"  // noktaSeciminiSadelestir
#include "zaman.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pilta {

class SayiAyari;

// Names and controls the person window shares with the bulk window and the staff page.
namespace kisi_denetimleri {
extern const char* const gunKisa[7];
extern const char* const gunUzun[7];
// A check chip: toned when on, outlined when off.
QPushButton* cip(const QString& metin, bool secili);
void cipGoster(QPushButton* b, bool on);
// "Fark etmez" and every shift as "name start-end"; the item data is the shift id.
QComboBox* vardiyaTercihKutusu(const Isletme& isletme, const std::optional<std::string>& secili);
std::optional<std::string> secilenVardiya(const QComboBox* k);
}  // namespace kisi_denetimleri

// The person window.
class KisiPenceresi : public Pencere {
  Q_OBJECT
 public:
  KisiPenceresi(QWidget* baglam, const Isletme& isletme, const Tarih& bugun,
                std::optional<Personel> kisi);
  std::optional<Personel> sonuc() const;
  // Toggles one post chip with the rules of the allowed-post set.
  void noktaDegistir(const std::string& noktaId);
  const std::vector<std::string>& noktalar() const { return noktalar_; }
  QLineEdit* adAlani() const { return ad_; }
  QCheckBox* kismiKutusu() const { return kismi_; }
  SayiAyari* saatAyari() const { return saat_; }
  QPushButton* kaydetDugmesi() const { return kaydet_; }
  // The protected-worker dates: birth day, pregnancy and nursing from–to.
  enum class KorumaTarihi { dogum, gebelikBas, gebelikBit, emzirmeBas, emzirmeBit };
  void korumaTarihiAta(KorumaTarihi hangi, std::optional<Tarih> t);

 private:
  void guncelle();
  const Isletme& isletme_;
  Tarih bugun_;
  std::optional<Personel> eski_;
  std::vector<std::string> noktalar_;
  std::set<int> bosGunler_;
  bool onay_ = false;  // written consent for long night work, kept while the switch is hidden
  std::optional<Tarih> baslangic_;
  std::optional<Tarih> korumaTarihleri_[5];  // by KorumaTarihi
  QPushButton* korumaDugmeleri_[5] = {};
  QLabel* korumaHatasi_ = nullptr;  // a span with one end only, or ending before it starts
  QLabel* korumaNotu_ = nullptr;    // under 18 today: what that means
  std::optional<TarihAraligi> aralik(KorumaTarihi bas, KorumaTarihi bit) const;
  bool korumaTamam() const;
  QLineEdit* ad_ = nullptr;
  QLineEdit* sicil_ = nullptr;
  QLineEdit* telefon_ = nullptr;
  QLineEdit* not_ = nullptr;
  QLabel* adNotu_ = nullptr;  // another person has the same name
  QPushButton* basDugmesi_ = nullptr;
  std::vector<std::pair<std::string, QPushButton*>> noktaCipleri_;
  QCheckBox* geceCalisamaz_ = nullptr;
  QCheckBox* geceOnayi_ = nullptr;
  QCheckBox* kismi_ = nullptr;
  QWidget* kismiSatiri_ = nullptr;
  SayiAyari* saat_ = nullptr;
  SayiAyari* gun_ = nullptr;
  bool saatDegisti_ = false;  // the user stepped the weekly hours
  bool gunDegisti_ = false;   // the user stepped the weekly days
  QLabel* gunYazisi_ = nullptr;
  QComboBox* tercihVardiya_ = nullptr;
  QComboBox* tatilGunu_ = nullptr;
  UyariKutusu* tercihUyarisi_ = nullptr;
  QPushButton* kaydet_ = nullptr;
};

std::optional<Personel> varsayilanKisiPenceresi(QWidget* baglam, const Isletme& isletme,
                                                const Tarih& bugun,
                                                const std::optional<Personel>& kisi);

}  // namespace pilta
