#pragma once
// "Yerine kim?": someone will not come to an assigned shift; record why and for how many days and
// choose who takes the place.
#include <QString>
#include <optional>
#include <string>

#include "bilesenler/pencere.h"
#include "cizelge.h"
#include "isletme.h"
#include "yerine.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QWidget;

namespace pilta {

class IsletmeDurumu;

// The answer of the window: why, for how many days, who takes the place, and whether the later
// emptied places are refilled.
struct YerineSecimi {
  IzinTuru tur = IzinTuru::gelmedi;
  int gunSayisi = 1;
  std::optional<std::string> yerine;
  bool doldur = true;
};

class SayiAyari;

// The window itself; it only collects the answer (secim()) and closes accepted on "Kaydet".
class YerinePenceresi : public Pencere {
  Q_OBJECT
 public:
  YerinePenceresi(QWidget* baglam, const Isletme& isletme, const Atama& gorev);
  // The display name of a reason ("Rapor", "Mazeret izni", "Yıllık izin", "Habersiz gelmedi").
  static QString nedenAdi(IzinTuru tur);

  std::optional<YerineSecimi> secim() const;
  void nedenSec(IzinTuru tur);
  void gunSayisiAyarla(int gun);
  void yerineSec(const std::optional<std::string>& kisi);
  const std::vector<Aday>& adaylar() const { return adaylar_; }
  QPushButton* kaydetDugmesi() const { return kaydet_; }
  QCheckBox* doldurKutusu() const { return doldur_; }
  QString gunYazisi() const;

 private:
  void guncelle();
  const Isletme& isletme_;
  Atama gorev_;
  std::optional<IzinTuru> tur_;
  int gunSayisi_ = 1;
  std::optional<std::string> yerine_;
  std::vector<Aday> adaylar_;
  QLabel* nedenNotu_ = nullptr;
  QButtonGroup* nedenler_ = nullptr;
  SayiAyari* gunAyari_ = nullptr;
  QLabel* gunYazisi_ = nullptr;
  QButtonGroup* secenekler_ = nullptr;
  QWidget* doldurAlani_ = nullptr;
  QCheckBox* doldur_ = nullptr;
  QPushButton* kaydet_ = nullptr;
};

// Records the answer as one editing step and shows the change notice; answers the number of later
// places refilled.
int yerineKaydet(QWidget* baglam, IsletmeDurumu& durum, const Atama& gorev,
                 const YerineSecimi& secim);

// Shows the window for the assignment `gorev`; on "Kaydet" records the absence and the replacement
// as one editing step and shows the change notice. Answers true when something was recorded.
bool yerineKimPenceresi(QWidget* baglam, IsletmeDurumu& durum, const Atama& gorev);

// The change notice after recording, apart so that it can be checked on its own.
QString yerineBildirimi(const Isletme& isletme, const Atama& gorev, const YerineSecimi& secim,
                        int doldurulan);

}  // namespace pilta
