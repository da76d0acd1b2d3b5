#pragma once
// The rules page: which working-time rules the distribution never breaks, which it only shows as
// warnings, and the duty to post the schedule, with a few lines fitted to the open business.
#include <QWidget>
#include <string>
#include <vector>

#include "isletme.h"
#include "zaman.h"

class QComboBox;
class QSpinBox;
class QCheckBox;
class QVBoxLayout;

namespace pilta {

class IsletmeDurumu;

// One rule line as shown; apart so that the texts can be checked without building widgets.
struct KuralSatiri {
  std::string baslik;
  std::string metin;
  std::string etiket;  // empty: no tag
  bool etiketUyari = false;
};

struct KuralBolumu {
  std::string baslik;
  std::string aciklama;
  bool kesin = false;  // rules the distribution never breaks
  std::vector<KuralSatiri> kurallar;
};

// The three sections for the business as it is on `bugun`.
std::vector<KuralBolumu> kuralBolumleri(const Isletme& isletme, const Tarih& bugun);

class KurallarSayfasi : public QWidget {
 public:
  explicit KurallarSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn = nullptr);
  // Builds the sections again from the business (also done after every change).
  void yenile();

 private:
  // The two-week night rotation switch, above the sections.
  void geceAyariKur(QVBoxLayout* yer);

  IsletmeDurumu& durum_;
  QVBoxLayout* bolumler_ = nullptr;
  // Payroll settings: the balancing period and the agreed weekly hours (kept across rebuilds so
  // the keyboard focus stays where it is).
  QComboBox* denklestirme_ = nullptr;
  QSpinBox* haftalikSure_ = nullptr;
  QWidget* puantajAyarlariKur();
  void puantajAyarlariniGoster();
  QCheckBox* geceIkiHafta_ = nullptr;
};

}  // namespace pilta
