#pragma once
// The versions window of one month (save, rename, delete, return, compare) and the window listing
// who changed between a version and the month as it is.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bilesenler/pencere.h"
#include "cizelge.h"
#include "isletme.h"
#include "surum.h"
#include "zaman.h"

class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace pilta {

class IsletmeDurumu;

// "14 Mart 2026 Cumartesi · 09.05": how version and backup times are written.
QString zamanYazisi(ZamanDamgasi an);

// The name window of a version ("Sürümün adı"): the text typed, or absent for "Vazgeç".
// Replaceable so that tests answer it.
std::optional<QString> varsayilanSurumAdiSor(QWidget* baglam, const QString& mevcut);

// The window; `baglam` receives the notices that outlive it.
class SurumlerPenceresi : public Pencere {
  Q_OBJECT
 public:
  SurumlerPenceresi(QWidget* baglam, IsletmeDurumu& durum, const std::string& ay);

  // One version as listed, compared with the month as it is now.
  struct Satir {
    CizelgeSurumu surum;
    int sorun = 0;
    int uyari = 0;
    int kutuFarki = 0;
    int degisen = 0;
    bool ayni = false;
  };
  bool yuklendi() const { return satirlar_.has_value(); }
  const std::vector<Satir>& satirlar() const;
  QLineEdit* adAlani() const { return ad_; }

  void sakla();
  void adDegistir(const std::string& id);
  void sil(const std::string& id);
  void don(const std::string& id);
  void degisenleriGoster(const std::string& id);

 private:
  void yukle();
  void listeyiKur();
  void listeBoyunuAyarla();
  bool ayDolu() const;
  std::vector<Atama> simdikiAtamalar() const;
  QString onerilenAd() const;
  const Satir* satirBul(const std::string& id) const;
  void mesgulAyarla(bool mesgul);

  QWidget* baglam_;
  IsletmeDurumu& durum_;
  std::vector<std::string> okunamayanlar_;  // version files of the month that could not be read
  std::string ay_;
  bool mesgul_ = false;
  int yuklemeNo_ = 0;
  std::optional<std::vector<Satir>> satirlar_;
  QLineEdit* ad_ = nullptr;
  QPushButton* sakla_ = nullptr;
  static constexpr int enYuksekListe = 340;
  QScrollArea* kutu_ = nullptr;
  QWidget* liste_ = nullptr;
  QVBoxLayout* listeDuzeni_ = nullptr;
};

// Shows the versions of month `ay` of the open business modally.
void surumlerPenceresi(QWidget* baglam, IsletmeDurumu& durum, const std::string& ay);

// One box's duty as the changes list writes it ("Gündüz 08.00-16.00 (Kapı) + …", "tatil").
// An empty box of a person on leave that day reads as the leave ("Rapor"), not "tatil".
QString gorevYazisi(const Isletme& isletme, const std::string& deger,
                    std::string_view personelId = {}, std::string_view gun = {});
// The text "Kopyala" puts on the clipboard.
QString degisenlerMetni(const Isletme& isletme, const std::vector<Atama>& surum,
                        const std::vector<Atama>& simdiki);
// Shows who changed between a version's assignments and the current ones.
void degisenlerPenceresi(QWidget* baglam, const Isletme& isletme, const std::vector<Atama>& surum,
                         const std::vector<Atama>& simdiki, const QString& surumAdi);

}  // namespace pilta
