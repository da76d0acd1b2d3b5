#pragma once
// The staff page: the people of the open business, whether there are enough of them, and the
// person window, the pasted list, leaving and deleting. A change that makes a person's existing
// assignments break the new rules goes through the fit question in the same step.
#include <QWidget>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bilesenler/ortak.h"
#include "isletme.h"
#include "liste.h"
#include "zaman.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace pilta {

class IsletmeDurumu;
class SayiAyari;

// "Ayşe Yılmaz" → "AY"; one word gives one letter, no word gives "?".
QString basHarfler(const std::string& ad);
// A set that holds every post of the business is stored empty (every post).
std::vector<std::string> noktaSeciminiSadelestir(const Isletme& isletme,
                                                 std::vector<std::string> secim);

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
  SayiAyari* gunAyari() const { return gun_; }
  QPushButton* kaydetDugmesi() const { return kaydet_; }

 private:
  void guncelle();
  const Isletme& isletme_;
  Tarih bugun_;
  std::optional<Personel> eski_;
  std::vector<std::string> noktalar_;
  std::set<int> bosGunler_;
  bool onay_ = false;  // written consent for long night work, kept while the switch is hidden
  std::optional<Tarih> baslangic_;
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

// The answer of the bulk window: what changes for every selected person; none = unchanged.
struct TopluDegisiklik {
  std::optional<std::vector<std::string>> noktalar;
  std::optional<bool> geceCalisamaz;
  std::optional<bool> geceOnayi;
  std::optional<std::set<int>> bosGunler;
  bool tercihDegisir = false;
  std::optional<std::string> tercihVardiya;  // none = no preference
  bool bosMu() const;
  void uygula(const Isletme& isletme, Personel& kisi) const;
};

// The bulk window: one switch-headed section per field; only the sections switched on change.
class TopluPenceresi : public Pencere {
  Q_OBJECT
 public:
  TopluPenceresi(QWidget* baglam, const Isletme& isletme, int kisiSayisi);
  TopluDegisiklik sonuc() const;
  // The section switches, by their titles, and the apply button (for the keyboard and tests).
  QCheckBox* bolum(const QString& baslik) const;
  QPushButton* uygulaDugmesi() const { return uygula_; }
  void noktaDegistir(const std::string& noktaId);
  void geceCalisamazAyarla(bool calisamaz);
  void geceOnayiAyarla(bool onay);
  void gunDegistir(int gun);
  void tercihAyarla(const std::optional<std::string>& vardiyaId);

 private:
  struct Bolum {
    QString baslik;
    QCheckBox* anahtar = nullptr;
    QWidget* govde = nullptr;
    QLabel* degismez = nullptr;
  };
  Bolum& bolumEkle(const QString& baslik);
  bool acik(const QString& baslik) const;
  void guncelle();
  const Isletme& isletme_;
  std::vector<Bolum> bolumler_;
  std::vector<std::string> noktalar_;
  std::set<int> bosGunler_;
  bool geceCalisamaz_ = true;
  bool geceOnayi_ = true;
  std::vector<std::pair<std::string, QPushButton*>> noktaCipleri_;
  std::vector<QPushButton*> gunCipleri_;
  QLabel* noktaNotu_ = nullptr;
  QLabel* gunNotu_ = nullptr;
  std::vector<QAbstractButton*> geceSecimi_;
  std::vector<QAbstractButton*> onaySecimi_;
  QComboBox* tercih_ = nullptr;
  QPushButton* uygula_ = nullptr;
};

std::optional<TopluDegisiklik> varsayilanTopluPencere(QWidget* baglam, const Isletme& isletme,
                                                      int kisiSayisi);
inline std::function<std::optional<TopluDegisiklik>(QWidget*, const Isletme&, int)> topluPencere =
    varsayilanTopluPencere;

std::optional<Personel> varsayilanKisiPenceresi(QWidget* baglam, const Isletme& isletme,
                                                const Tarih& bugun,
                                                const std::optional<Personel>& kisi);
inline std::function<std::optional<Personel>(QWidget*, const Isletme&, const Tarih&,
                                             const std::optional<Personel>&)>
    kisiPenceresi = varsayilanKisiPenceresi;

std::optional<Tarih> varsayilanSonCalismaGunuSor(QWidget* baglam, const Personel& kisi,
                                                 const Tarih& bugun);
inline std::function<std::optional<Tarih>(QWidget*, const Personel&, const Tarih&)>
    sonCalismaGunuSor = varsayilanSonCalismaGunuSor;

// A pasted staff list read against the business's own people and posts, and the persons it adds
// (name, number, phone and the post named in the post column). The paste window and the setup
// wizard both go through these two, so what the preview promises is what is saved.
ListeCozumu listeyiCoz(const QString& metin, const Isletme& isletme);
std::size_t listeKisileriniEkle(Isletme& isletme, const ListeCozumu& cozum);

// The paste window. The list is read after a short pause in typing, so a large paste never holds
// the window up key by key; the add button reads any text still waiting before it answers.
class ListePenceresi : public Pencere {
  Q_OBJECT
 public:
  ListePenceresi(QWidget* baglam, const Isletme& isletme);
  // The list as the text reads now (reads it at once if a pause is still running).
  const ListeCozumu& cozum();
  bool cozumBekliyor() const;
  QPlainTextEdit* metinAlani() const { return alan_; }
  QPushButton* ekleDugmesi() const { return ekle_; }

 private:
  void coz();
  const Isletme& isletme_;
  ListeCozumu cozum_;
  QPlainTextEdit* alan_ = nullptr;
  QWidget* onizleme_ = nullptr;
  QPushButton* ekle_ = nullptr;
  QTimer* bekleme_ = nullptr;
};

std::optional<ListeCozumu> varsayilanListePenceresi(QWidget* baglam, const Isletme& isletme);
inline std::function<std::optional<ListeCozumu>(QWidget*, const Isletme&)> listePenceresi =
    varsayilanListePenceresi;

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
  std::vector<QPushButton*> eklemeEylemleri();
  IsletmeDurumu& durum_;
  QString arama_;
  bool cokSecim_ = false;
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
