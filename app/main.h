#pragma once
// The program's root: the entry sequence and the one window with its life-cycle hooks.
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

namespace pilta {

class AnaEkran;
class Ayarlar;
class UygulamaDurumu;

// The closing question while a changed sample business would be lost: true to close.
// Replaceable so that tests answer it.
bool varsayilanKapanirkenSor(QWidget* baglam);

// The window: "Pilta", the main screen inside, the save when the program goes to the background
// and the question before closing with a changed sample business.
class PiltaUygulamasi : public QWidget {
  Q_OBJECT
 public:
  explicit PiltaUygulamasi(UygulamaDurumu& durum, QWidget* ebeveyn = nullptr);
  AnaEkran* anaEkran() const { return anaEkran_; }
  // Whether the window may close now: saves the open business, then asks when a changed sample
  // business would be lost.
  bool kapanabilir();

 protected:
  void closeEvent(QCloseEvent* olay) override;
  void keyPressEvent(QKeyEvent* olay) override;

 private:
  UygulamaDurumu& durum_;
  AnaEkran* anaEkran_ = nullptr;
};

// Loads the ".pilta" (or bare business JSON) file at `yol` as "Dosyadan yükle" does, with its
// questions; an unreadable file or a store error is shown on `baglam`. True when loaded.
bool dosyayiYukle(QWidget* baglam, UygulamaDurumu& durum, const QString& yol);

// Shows the window, un-minimised, in front of the others (a later start handed over to it).
void onePencereGetir(QWidget* pencere);

// Where the first window opens on a screen whose free area (without panels and task bars) is
// `ekran`: the preferred 1360×860 centred when it fits with a window frame around it; otherwise
// the whole free area, maximised.
struct PencereYeri {
  QRect alan;
  bool buyuk = false;
};
PencereYeri ilkPencereYeri(const QRect& ekran);
// Puts the window where the user left it last time (kept under "pencere" in the settings), or
// where ilkPencereYeri says on its screen; then remembers the place when the window closes.
void pencereyiYerlestir(QWidget* pencere, Ayarlar& ayarlar);
void pencereYeriniSakla(QWidget* pencere, Ayarlar& ayarlar);

// The entry sequence of the program: theme setting, store, state, daily backups, window.
// Returns the exit code of the event loop.
int baslat(int argc, char** argv);

}  // namespace pilta
