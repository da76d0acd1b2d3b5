#pragma once
// The bulk window: one change for several selected people.
#include <QWidget>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bilesenler/pencere.h"
#include "isletme.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace pilta {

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

}  // namespace pilta
