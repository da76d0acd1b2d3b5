#pragma once
// The help window: the support address and short answers to the questions users ask most.
#include <QString>

#include "bilesenler/pencere.h"

namespace pilta {

// The support address shown in the help window (a setting of the build).
QString destekAdresi();

class YardimPenceresi : public Pencere {
  Q_OBJECT
 public:
  explicit YardimPenceresi(QWidget* baglam);
};

// The licences of the works bundled with the program (the fonts), each with its full text.
class LisanslarPenceresi : public Pencere {
  Q_OBJECT
 public:
  explicit LisanslarPenceresi(QWidget* baglam);
};
void lisanslarPenceresi(QWidget* baglam);

// Opens the help window over `baglam` and returns when it closes.
void yardimPenceresi(QWidget* baglam);

}  // namespace pilta
