#pragma once
// The shifts page: the shift definitions of the open business with their times, worked hours,
// legal warnings and the posts that need them; adding, editing and deleting through the shift
// window.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bilesenler/pencere.h"
#include "isletme.h"
#include "vardiya.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace pilta {

class IsletmeDurumu;

// The shift the window's fields describe; absent while a time does not parse or the break is not
// shorter than the length. Equal times mean 24 hours; an end before the start crosses midnight.
std::optional<Vardiya> vardiyaHesapla(const QString& ad, const QString& kisa, const QString& bas,
                                      const QString& son, int mola, const std::string& id);
// A short name no other shift uses (ignoring case), built from the name and the current short name.
QString kisaOnerisi(const QString& ad, const QString& kisa, const std::vector<Vardiya>& digerleri);

// The shift window. Every keystroke re-evaluates it.
class VardiyaPenceresi : public Pencere {
  Q_OBJECT
 public:
  VardiyaPenceresi(QWidget* baglam, std::vector<Vardiya> digerleri, IsletmeTuru tur,
                   std::optional<Vardiya> vardiya);
  std::optional<Vardiya> sonuc() const;
  QLineEdit* adAlani() const { return ad_; }
  QLineEdit* kisaAlani() const { return kisa_; }
  QLineEdit* basAlani() const { return bas_; }
  QLineEdit* sonAlani() const { return son_; }
  QComboBox* molaKutusu() const { return molaKutusu_; }
  QPushButton* kaydetDugmesi() const { return kaydet_; }
  // Texts currently shown under the fields (errors, preview, warnings), for checks.
  QStringList gorunenMetinler() const;

 protected:
  void showEvent(QShowEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void guncelle();
  void ustuAyarla();
  int ust_ = -1;  // the card's top once shown over its window; -1 before
  std::vector<Vardiya> digerleri_;
  IsletmeTuru tur_;
  std::string id_;
  int mola_ = 30;
  QLineEdit* ad_ = nullptr;
  QLineEdit* kisa_ = nullptr;
  QLineEdit* bas_ = nullptr;
  QLineEdit* son_ = nullptr;
  QComboBox* molaKutusu_ = nullptr;
  QLabel* kisaHatasi_ = nullptr;
  QLabel* basHatasi_ = nullptr;
  QLabel* sonHatasi_ = nullptr;
  QWidget* alt_ = nullptr;
  QVBoxLayout* altDuzen_ = nullptr;
  QPushButton* kaydet_ = nullptr;
};

std::optional<Vardiya> varsayilanVardiyaPenceresi(QWidget* baglam,
                                                  const std::vector<Vardiya>& digerleri,
                                                  IsletmeTuru tur,
                                                  const std::optional<Vardiya>& vardiya);
// Replaceable so that tests of the page answer the window without showing it.

// The tags of a shift's row, in order: text and whether it is a warning.
std::vector<std::pair<QString, bool>> vardiyaEtiketleri(const Isletme& isletme, const Vardiya& v);

class VardiyalarSayfasi : public QWidget {
  Q_OBJECT
 public:
  explicit VardiyalarSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn = nullptr);
  void yenile();
  void ekle();
  void duzenle(const std::string& id);
  void sil(const std::string& id);

 private:
  IsletmeDurumu& durum_;
  QVBoxLayout* govde_ = nullptr;
};

}  // namespace pilta
