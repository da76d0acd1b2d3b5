#pragma once
// The update offer: the banner above the page while a newer release is available, the manual
// check of the help window and the silent check at start-up.
#include <QFrame>
#include <QFuture>
#include <QString>
#include <QUrl>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace pilta {

class UygulamaDurumu;

// Hidden while nothing is offered or after "Sonra"; otherwise the offer, then the download
// progress (with "Vazgeç", back to the offer) and the hand-over to the installer.
class GuncellemeSeridi : public QFrame {
  Q_OBJECT
 public:
  enum class Hal { gizli, bekliyor, indiriliyor, kuruluyor };

  // durum: every saved business is backed up before the installer starts.
  explicit GuncellemeSeridi(UygulamaDurumu& durum, QWidget* ebeveyn = nullptr);

  Hal hal() const { return hal_; }
  QString sonHata() const { return sonHata_; }

 private:
  void guncellemeDegisti();
  void kur();
  void anaDugmede();
  void guncelle();
  void hataGoster(const QString& mesaj);
  void vazgec();

  UygulamaDurumu& durum_;
  Hal hal_ = Hal::gizli;
  bool sonraDendi_ = false;
  QString sonHata_;
  double ilerleme_ = 0;
  QFuture<QString> indirme_;
  int indirmeNo_ = 0;  // the running download's number: a stopped one's answer is ignored

  QLabel* baslik_ = nullptr;
  QLabel* metin_ = nullptr;
  QLabel* notlar_ = nullptr;
  QWidget* dugmeler_ = nullptr;
  QPushButton* sonra_ = nullptr;
  QPushButton* ana_ = nullptr;
  QLabel* hata_ = nullptr;
  QProgressBar* cubuk_ = nullptr;
  QLabel* ilerlemeYazisi_ = nullptr;
  QPushButton* vazgec_ = nullptr;  // stops the download
};

// Opens an address in the default browser; answers whether that worked.
bool varsayilanTarayicidaAc(const QUrl& adres);

// "Güncelleme var mı?" of the help window: checks now and tells the result over `baglam`.
void guncellemeDenetle(QWidget* baglam);
// The silent check at start-up; shows nothing unless a newer release is found (the banner).
void acilistaGuncellemeDenetle();

}  // namespace pilta
