#pragma once
// The posts page: one card per post, edited in place. Every edit is one step of the editing state;
// typing and repeated clicks on one stepper carry a series key so that a burst is one undo step.
#include <QFrame>
#include <QWidget>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "isletme.h"
#include "kapasite.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace pilta {

class IsletmeDurumu;
class GunSecici;

// The changes the cards make, as plain functions on a business (each is applied inside one step).
void noktaGunleriniAyarla(Nokta& n, std::set<int> gunler);
void haftaSonuAyriAyarla(Nokta& n, bool ayri);
void haftaSonuKisiAyarla(Nokta& n, const std::string& vardiyaId, int kisi);
void haftaIciKisiAyarla(Nokta& n, const std::string& vardiyaId, int kisi);
// The post a new card starts from: the next number in its name, every day open, 1 on every shift.
Nokta yeniNokta(const Isletme& isletme);
// Whether the post has its own weekend needs and is open on Saturday or Sunday.
bool haftaSonuAyri(const Nokta& n);

class NoktaKarti : public QFrame {
  Q_OBJECT
 public:
  NoktaKarti(IsletmeDurumu& durum, const std::string& noktaId, QWidget* ebeveyn = nullptr);
  // Takes outside changes of the name and short name (undo, redo) into the fields.
  void guncelle();
  const std::string& imza() const { return imza_; }
  QLineEdit* adAlani() const { return ad_; }
  QLineEdit* kisaAlani() const { return kisa_; }
  QLabel* kisaHatasi() const { return kisaHatasi_; }
  QLabel* adHatasi() const { return adHatasi_; }
  static std::string imzaHesapla(const Isletme& isletme, const std::string& noktaId);

 private:
  IsletmeDurumu& durum_;
  std::string id_;
  std::string imza_;
  QLineEdit* ad_ = nullptr;
  QLineEdit* kisa_ = nullptr;
  QLabel* kisaHatasi_ = nullptr;
  QLabel* adHatasi_ = nullptr;
};

class NoktalarSayfasi : public QWidget {
  Q_OBJECT
 public:
  explicit NoktalarSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn = nullptr);
  void yenile();
  void ekle();
  void sil(const std::string& id);
  NoktaKarti* kart(const std::string& id) const;

 private:
  IsletmeDurumu& durum_;
  QVBoxLayout* govde_ = nullptr;
  QWidget* tahmin_ = nullptr;
  std::optional<KisiTahmini> sonTahmin_;
  std::vector<std::string> sonSorunlar_;
  std::map<std::string, NoktaKarti*> kartlar_;
};

}  // namespace pilta
