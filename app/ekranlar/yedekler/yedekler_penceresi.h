#pragma once
// The backups window: the backups of the open business and a return to one of them, a backup
// now, deleted businesses brought back, unreadable business files with their backups, and the
// open business saved to or loaded from a file.
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bilesenler/pencere.h"
#include "veri/depo.h"

class QVBoxLayout;

namespace pilta {

class UygulamaDurumu;

// A backup's time as the windows write it: "14 Mart 2026 Cumartesi · 09.05".
QString yedekZamani(ZamanDamgasi zaman);

// The question when a loaded file's business is already in the program: true "Üzerine yaz",
// false "Kopya olarak ekle", absent "Vazgeç". Replaceable so that tests answer it.
std::optional<bool> varsayilanZatenVarSor(QWidget* baglam, const QString& isletmeAdi);

// Before an action replaces the open business (switch, load, restore, new business, sample): saves
// it and answers true; when the save fails, asks (onayIste) with the reason whether to go on; the
// unsaved changes then stay in memory and are retried, so going on loses nothing.
bool acigiBirakmadanSor(QWidget* baglam, UygulamaDurumu& durum);

// Loads a business from a ".pilta" (or bare JSON) file the user picks and opens it; answers
// whether one was loaded. A file that is no business file is reported on `baglam`; store errors
// are thrown to the caller.
bool dosyadanYukle(QWidget* baglam, UygulamaDurumu& durum);
// The same load for a file's bytes already read (a file given on the command line or handed
// over by a second start), with the same questions.
bool dosyaIceriginiYukle(QWidget* baglam, UygulamaDurumu& durum, const QByteArray& bytes);

class YedeklerPenceresi : public Pencere {
  Q_OBJECT
 public:
  YedeklerPenceresi(QWidget* baglam, UygulamaDurumu& durum);

  bool mesgul() const { return mesgul_; }
  // Reads the backups and the deleted businesses again and rebuilds the lists.
  void yukle();

 private:
  void kur();
  void mesgulIs(const std::function<void()>& is);
  void don(const Yedek& yedek, const QString& ad, bool silinmis);
  void bozukYerineDon(const OkunamayanDosya& dosya, const Yedek& yedek);
  void simdiYedekAl();
  void dosyayaKaydet();
  void mesgulAyarla(bool mesgul);

  UygulamaDurumu& durum_;
  std::optional<std::vector<Yedek>> yedekler_;
  QString yedekHatasi_;  // why the open business's backups folder could not be read
  std::vector<std::pair<std::string, Yedek>> silinenler_;
  std::vector<std::pair<OkunamayanDosya, std::vector<Yedek>>> okunamayanlar_;
  bool mesgul_ = false;
  QWidget* govde_ = nullptr;
  std::vector<QPointer<QPushButton>> eylemler_;
};

// Shows the window modally; returns when it is closed.
void yedeklerPenceresi(QWidget* baglam, UygulamaDurumu& durum);

}  // namespace pilta
