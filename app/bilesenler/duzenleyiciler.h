#pragma once
// Input controls shared by the pages and windows: the search box, the weekday, month and person
// pickers and the number stepper. Each takes its starting value and a callback; it shows the new
// value itself and reports it through the callback.
#include <QCalendarWidget>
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
#include "zaman.h"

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
  GunSecici(std::set<int> secili, std::function<void(std::set<int>)> degisince,
            QWidget* ebeveyn = nullptr);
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
  AySecici(std::string ay, std::function<void(int adim)> degisince = {},
           QWidget* ebeveyn = nullptr);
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
  // Leaving the field: the text picks its single match, or goes back to the current choice with
  // a hint under the field (the hint shown, empty when none).
  void yazilaniBitir();
  QString ipucu() const;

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
  QLabel* ipucu_ = nullptr;
  QListWidget* liste_ = nullptr;
  QFrame* acilir_ = nullptr;
};

// The month calendar of the date picker: Turkish month names, Monday first, a header in the
// program's colours with its own arrow icons, days outside the allowed range drawn faint (and
// not selectable), public holidays tinted with their name as tooltip, today ringed.
class Takvim : public QCalendarWidget {
  Q_OBJECT
 public:
  Takvim(const Tarih& secili, const Tarih& ilk, const Tarih& son, QWidget* ebeveyn = nullptr);
  Tarih secili() const;

 protected:
  void paintCell(QPainter* p, const QRect& alan, QDate gun) const override;
  void changeEvent(QEvent* olay) override;

 private:
  void boya();
  void tatilleriIsaretle();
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
