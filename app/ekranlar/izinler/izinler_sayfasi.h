#pragma once
// The leaves page: current and coming leaves and past leaves of the open business; the leave
// window and the save with the fit question, also used by the schedule and the staff page.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bilesenler/etiketler.h"
#include "bilesenler/pencere.h"
#include "isletme.h"
#include "istekler.h"
#include "zaman.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace pilta {

class IsletmeDurumu;
class KisiSecici;
class SayiAyari;

// A date picker window from `ilk` to `son`, starting at `secili`; absent when cancelled.
std::optional<Tarih> varsayilanTarihSec(QWidget* baglam, const Tarih& secili, const Tarih& ilk,
                                        const Tarih& son, const QString& yardim);

// "3 - 5 Mart 2026 · 3 gün", "14 Mart 2026 · 1 gün".
QString izinTarihleri(const Izin& izin);

// The leave window.
class IzinPenceresi : public Pencere {
  Q_OBJECT
 public:
  IzinPenceresi(QWidget* baglam, const Isletme& isletme, const Tarih& bugun,
                std::optional<Izin> izin, std::optional<std::string> kisi,
                std::optional<Tarih> ilkGun);
  std::optional<Izin> sonuc() const;
  // Sets the first day (keeps the number of days) or the last day (sets the number of days).
  void ilkGunuAyarla(const Tarih& t);
  void sonGunuAyarla(const Tarih& t);
  void gunAyarla(int gun);
  void kisiAyarla(std::optional<std::string> kisi);
  int gun() const { return gun_; }
  Tarih ilkGun() const { return bas_; }
  Tarih sonGun() const;
  QComboBox* turKutusu() const { return tur_; }
  QLineEdit* notAlani() const { return not_; }
  QPushButton* kaydetDugmesi() const { return kaydet_; }
  // Text of the overlap box; empty when none shows.
  QString cakismaMetni() const;
  QString gunYazisi() const;

 private:
  void guncelle();
  const Isletme& isletme_;
  std::string id_;
  std::optional<std::string> kisi_;
  Tarih bas_;
  int gun_ = 1;
  QComboBox* tur_ = nullptr;
  QLineEdit* not_ = nullptr;
  QPushButton* ilkDugme_ = nullptr;
  QPushButton* sonDugme_ = nullptr;
  SayiAyari* gunAyari_ = nullptr;
  QLabel* gunYazisi_ = nullptr;
  UyariKutusu* cakisma_ = nullptr;
  QLabel* kisiNotu_ = nullptr;
  QPushButton* kaydet_ = nullptr;
};

std::optional<Izin> varsayilanIzinPenceresi(QWidget* baglam, const Isletme& isletme,
                                            const Tarih& bugun, const std::optional<Izin>& izin,
                                            const std::optional<std::string>& kisi,
                                            const std::optional<Tarih>& ilkGun);

// Saves a new leave, or replaces `eski` by it, asking the fit question when the person already
// has shifts on those days. Answers whether it was saved.
bool izniKaydet(QWidget* baglam, IsletmeDurumu& durum, const Izin& izin,
                const std::optional<Izin>& eski = std::nullopt);

// The request window: who asks, for which day, a day off or a shift (at a post, when it matters),
// and a note. Kaydet refuses, with the reason under the fields, a shift request without a shift,
// a day before the person starts or after the person leaves, and a second request of the same
// person for the same day.
class IstekPenceresi : public Pencere {
  Q_OBJECT
 public:
  IstekPenceresi(QWidget* baglam, const Isletme& isletme, const Tarih& bugun,
                 std::optional<Istek> istek, std::optional<std::string> kisi,
                 std::optional<Tarih> gun);
  std::optional<Istek> sonuc() const;
  void kisiAyarla(std::optional<std::string> kisi);
  void gunAyarla(const Tarih& t);
  Tarih gun() const { return gun_; }
  QComboBox* turKutusu() const { return tur_; }
  QComboBox* vardiyaKutusu() const { return vardiya_; }
  QComboBox* noktaKutusu() const { return nokta_; }
  QLineEdit* notAlani() const { return not_; }
  QPushButton* kaydetDugmesi() const { return kaydet_; }
  // Why Kaydet refuses the fields as they are; empty when they can be saved.
  QString hata() const;
  // The reason shown under the fields after a refused Kaydet; empty when none shows.
  QString gosterilenHata() const;

 private:
  void guncelle();
  const Isletme& isletme_;
  std::string id_;
  std::optional<std::string> kisi_;
  Tarih bugun_;
  Tarih gun_;
  QPushButton* gunDugmesi_ = nullptr;
  QComboBox* tur_ = nullptr;
  QComboBox* vardiya_ = nullptr;
  QComboBox* nokta_ = nullptr;
  QLineEdit* not_ = nullptr;
  QLabel* hata_ = nullptr;
  QPushButton* kaydet_ = nullptr;
};

std::optional<Istek> varsayilanIstekPenceresi(QWidget* baglam, const Isletme& isletme,
                                              const Tarih& bugun,
                                              const std::optional<Istek>& istek);

class IzinlerSayfasi : public QWidget {
  Q_OBJECT
 public:
  explicit IzinlerSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn = nullptr);
  void yenile();
  void ekle();
  void duzenle(const std::string& id);
  void sil(const std::string& id);
  void aramaAyarla(const QString& metin);
  void tumGecmisiGoster();
  // Requests: the window for a new one, for an existing one, and removal; each one undoable
  // change with its notice.
  void istekEkle();
  void istegiDuzenle(const std::string& id);
  void istegiSil(const std::string& id);

 private:
  void istekleriListele();
  void istegiKaydet(const Istek& istek, bool yeni);
  IsletmeDurumu& durum_;
  QString arama_;
  bool tumGecmis_ = false;
  QPushButton* ekleDugmesi_ = nullptr;
  QVBoxLayout* govde_ = nullptr;
  QWidget* aramaKutusu_ = nullptr;
  QWidget* liste_ = nullptr;
  QVBoxLayout* listeDuzeni_ = nullptr;
};

}  // namespace pilta
