#pragma once
// The staffing estimate box: enough people or how many more, why, and the capacity warnings.
#include <QFrame>
#include <QString>
#include <string>
#include <vector>

#include "kapasite.h"

namespace pilta {

// The texts of the staffing estimate box, apart so that they can be checked on their own.
struct KisiTahminiYazisi {
  bool bos = false;  // nobody is needed yet: only the hint is shown
  bool iyi = false;  // enough people and no extra warnings
  QString baslik;
  QString govde;
};
KisiTahminiYazisi kisiTahminiYazisi(const KisiTahmini& tahmin,
                                    const std::vector<std::string>& uyarilar);
// 7.95 → "8", 7.5 → "7,5", 8.04 → "8": one decimal with a comma, a trailing ",0" dropped.
QString ondalikYaz(double deger);

// Staffing estimate box: enough or how many more people, why, and the capacity warnings.
class KisiTahminiKutusu : public QFrame {
  Q_OBJECT
 public:
  KisiTahminiKutusu(const KisiTahmini& tahmin, const std::vector<std::string>& uyarilar,
                    QWidget* ebeveyn = nullptr);
};

}  // namespace pilta
