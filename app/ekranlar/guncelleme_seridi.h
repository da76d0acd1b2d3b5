#pragma once
// The banner at the top of the main screen that offers a newer release: hidden while nothing is
// offered or after "Sonra"; otherwise the offer, then the download progress and the hand-over.
#include <QFrame>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace pilta {

class UygulamaDurumu;

class GuncellemeSeridi : public QFrame {
  Q_OBJECT
 public:
  enum class Hal { gizli, bekliyor, indiriliyor, kuruluyor };

  // durum: backed up before the installer starts; may be null in tests of the browser mode.
  explicit GuncellemeSeridi(UygulamaDurumu* durum, QWidget* ebeveyn = nullptr);

  Hal hal() const { return hal_; }
  QString sonHata() const { return sonHata_; }

 private:
  void guncellemeDegisti();
  void kur();
  void anaDugmede();
  void guncelle();
  void hataGoster(const QString& mesaj);

  UygulamaDurumu* durum_;
  Hal hal_ = Hal::gizli;
  bool sonraDendi_ = false;
  QString sonHata_;
  double ilerleme_ = 0;

  QVBoxLayout* duzen_ = nullptr;
  QLabel* baslik_ = nullptr;
  QLabel* metin_ = nullptr;
  QLabel* notlar_ = nullptr;
  QWidget* dugmeler_ = nullptr;
  QPushButton* sonra_ = nullptr;
  QPushButton* ana_ = nullptr;
  QLabel* hata_ = nullptr;
  QProgressBar* cubuk_ = nullptr;
  QLabel* ilerlemeYazisi_ = nullptr;
};

}  // namespace pilta
