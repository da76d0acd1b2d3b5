#pragma once
// Input controls shared by the pages and windows: the search box, the weekday, month and person
// pickers and the number stepper. Each takes its starting value and a callback; it shows the new
// value itself and reports it through the callback.
#include <QFrame>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "isletme.h"

class QAbstractButton;
class QLabel;
class QListWidget;
class QToolButton;

namespace pilta {

// A dense search field (at most 420 wide) with a search icon; a clear button (tooltip
// "Aramayı temizle") while it holds text. Every keystroke calls the callback.
class AramaKutusu : public QLineEdit {
  Q_OBJECT
 public:
  AramaKutusu(const QString& ipucu, std::function<void(const QString&)> degisince,
              QWidget* ebeveyn = nullptr);
  QAction* temizleEylemi() const { return temizle_; }

 private:
  QAction* temizle_ = nullptr;
};

// Seven toggle chips Pzt … Paz and the buttons "Her gün" and "Hafta içi".
class GunSecici : public QWidget {
  Q_OBJECT
 public:
  GunSecici(std::set<int> secili, std::function<void(std::set<int>)> degisince, QWidget* ebeveyn = nullptr);
  const std::set<int>& secili() const { return secili_; }
  void seciliAyarla(std::set<int> gunler);
  QAbstractButton* gunDugmesi(int gun) const;  // 0 = Monday

 private:
  void bildir(std::set<int> yeni);
  std::set<int> secili_;
  std::function<void(std::set<int>)> degisince_;
  std::vector<QAbstractButton*> dugmeler_;
};

// Month picker: previous month, the month's name and year, next month. Without a callback both
// buttons are disabled.
class AySecici : public QFrame {
  Q_OBJECT
 public:
  AySecici(std::string ay, std::function<void(int adim)> degisince = {}, QWidget* ebeveyn = nullptr);
  void ayAyarla(const std::string& ay);
  QString yazi() const;

 private:
  QLabel* etiket_ = nullptr;
};

// Person picker: a field with a filtered drop-down list. Typing filters by the search key
// (Turkish letters folded); the first entry starting with the query is highlighted.
class KisiSecici : public QWidget {
  Q_OBJECT
 public:
  KisiSecici(const std::vector<Personel>& kisiler, std::optional<std::string> secili,
             std::function<void(std::optional<std::string>)> secilince, const QString& etiket,
             std::optional<QString> bosSecimEtiketi = std::nullopt, QWidget* ebeveyn = nullptr);
  ~KisiSecici() override;

  std::optional<std::string> secili() const;
  // The labels shown for a query, in order, and the one highlighted (-1: none).
  QStringList suzulmus(const QString& sorgu, int* vurgulu = nullptr) const;
  // Picks an entry by its label; false when there is none with that label.
  bool etiketiSec(const QString& etiket);
  QLineEdit* alan() const { return alan_; }
  bool listeAcik() const;

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  struct Secenek {
    std::optional<std::string> id;  // absent: the empty choice
    QString etiket;
    std::string anahtar;  // search key of the label
  };
  void listeyiAc();
  void listeyiKapat();
  void suz(const QString& sorgu);
  void sec(int secenek);
  std::vector<Secenek> secenekler_;
  int secili_ = -1;
  std::function<void(std::optional<std::string>)> secilince_;
  QLineEdit* alan_ = nullptr;
  QListWidget* liste_ = nullptr;
  QFrame* acilir_ = nullptr;
};

// Number stepper: − value +, each button disabled at its limit.
class SayiAyari : public QFrame {
  Q_OBJECT
 public:
  SayiAyari(int deger, std::function<void(int)> degisince, int enAz, int enCok,
            const QString& erisimEtiketi, QWidget* ebeveyn = nullptr);
  int deger() const { return deger_; }
  void degerAyarla(int deger);
  QAbstractButton* azalt() const;
  QAbstractButton* artir() const;

 private:
  void guncelle();
  int deger_, enAz_, enCok_;
  QString erisimEtiketi_;
  std::function<void(int)> degisince_;
  QToolButton* azalt_ = nullptr;
  QToolButton* artir_ = nullptr;
  QLabel* yazi_ = nullptr;
};

}  // namespace pilta
