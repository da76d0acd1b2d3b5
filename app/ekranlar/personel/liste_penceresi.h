#pragma once
// The paste window and the one path from a pasted staff list to saved persons.
#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>

#include "bilesenler/pencere.h"
#include "isletme.h"
#include "liste.h"

class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace pilta {

// A pasted staff list read against the business's own people and posts. The paste window and the
// setup wizard read it here and add it with listeyiEkle (liste.h), as pilta-cli does, so what the
// preview promises is what is saved.
ListeCozumu listeyiCoz(const QString& metin, const Isletme& isletme);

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

// The paste window for a request list ("Ad, tarih, izin ya da vardiya"): the requests it reads,
// absent when cancelled.
std::optional<IstekListesi> varsayilanIstekListesiPenceresi(QWidget* baglam,
                                                            const Isletme& isletme);

}  // namespace pilta
