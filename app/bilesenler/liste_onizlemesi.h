#pragma once
// The preview under a pasted staff list.
#include <QString>
#include <QWidget>

#include "liste.h"

namespace pilta {

// Preview under a pasted staff list: how many people will be added, the first 12 as tags, how
// many are already on the staff and the notes of the reading.
class ListeOnizlemesi : public QWidget {
  Q_OBJECT
 public:
  ListeOnizlemesi(const ListeCozumu& cozum, const QString& hicYokMetni, QWidget* ebeveyn = nullptr);
};

}  // namespace pilta
