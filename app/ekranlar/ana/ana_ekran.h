#pragma once
// The main screen: the side menu with the business switcher and the sections, the sample banner,
// the page of the chosen section (the welcome page or the overview for the start section), the
// status line with undo/redo, backups, help and the appearance switch, and the keyboard
// shortcuts for undo and redo.
//
// The shell (navigation, side menu, pages, keys, closing) is ana_ekran.cpp; the welcome and
// overview pages ana_ekran_baslangic.cpp, the today card ana_ekran_bugun.cpp (its content comes
// from the engine's bugunOzeti), the status line ana_ekran_alt_satir.cpp, the business info
// window isletme_bilgileri_penceresi.cpp; ana_ekran_parcalari.h holds the pieces they share.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "bugun_ozeti.h"
#include "ekranlar/isletme/isletme_bilgileri_penceresi.h"
#include "isletme.h"

class QBoxLayout;
class QMenu;
class QScrollArea;
class QVBoxLayout;

namespace pilta {

class IsletmeDurumu;
class UygulamaDurumu;

enum class Bolum {
  baslangic,
  cizelge,
  personel,
  vardiyalar,
  noktalar,
  izinler,
  kurallar,
  ciktilar
};
inline constexpr Bolum tumBolumler[] = {Bolum::baslangic,  Bolum::cizelge,  Bolum::personel,
                                        Bolum::vardiyalar, Bolum::noktalar, Bolum::izinler,
                                        Bolum::kurallar,   Bolum::ciktilar};
// "baslangic", "cizelge" …: the section's name, used in keys and object names.
QString bolumAdi(Bolum b);
// "Başlangıç", "Çizelge" …: the label of the side menu.
QString bolumEtiketi(Bolum b);
QString bolumSimgesi(Bolum b);

// The month the overview's schedule card shows: the editing state's month, else the default.
std::string ozetAyi(const IsletmeDurumu& durum, const Tarih& bugun);

// Closing while some business could not be saved: try the saves again, save a copy of each to a
// file the user picks (the exported format), close anyway, or stay open (the window dismissed).
enum class KapanisSecimi { yenidenDene, kopyaKaydet, yineDeKapat, vazgec };
KapanisSecimi varsayilanKaydedilemeyenKapanisSor(QWidget* baglam, const QString& mesaj);

class AnaEkran : public QWidget {
  Q_OBJECT
 public:
  explicit AnaEkran(UygulamaDurumu& durum, QWidget* ebeveyn = nullptr);
  ~AnaEkran() override;

  UygulamaDurumu& durum() const { return durum_; }
  Bolum bolum() const { return bolum_; }

  void git(Bolum b);
  void dagitmayaGit();
  void yeniIsletme();
  void ornekAc();
  void isletmeSil();
  void geciciyiKaydet();
  // The business switcher's menu, built for the current state (shown by a click on the switcher).
  QMenu* isletmeMenusuOlustur(QWidget* ebeveyn);
  // The page now shown for the current section.
  QWidget* sayfa() const { return sayfa_; }
  // Today's date as the screen sees it (through the state's clock).
  Tarih bugunTarihi() const;
  // The today list window of one shift (more than 10 people today).
  void bugunListesi(const std::string& vardiyaId, bool yarin);
  // The undo/redo shortcuts: true when the key was one of them and was handled.
  bool kisayolIsle(QKeyEvent* olay);
  // Whether the program may close: every pending save is written; when some business could not
  // be saved, kaydedilemeyenKapanisSor decides. Runs on the window's close by itself.
  bool kapanabilir();

 protected:
  void keyPressEvent(QKeyEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void yenile();
  void menuyuKur();
  void seridiKur();
  void sayfayiKur(bool zorla);
  void altSatiriKur();
  QWidget* baslangicSayfasi();
  QWidget* karsilama();
  QWidget* ozet();
  // The overview's parts: the name with its edit button and the type line, then one card each.
  void ozetBasligiKur(QVBoxLayout* d, QWidget* sayfa, const Isletme& i);
  QWidget* cizelgeKarti(IsletmeDurumu& durum, const Tarih& bugun, QWidget* kartlar);
  QWidget* personelKarti(const Isletme& i, const std::string& bugunYazisi, QWidget* kartlar);
  QWidget* vardiyalarKarti(const Isletme& i, QWidget* kartlar);
  QWidget* noktalarKarti(const Isletme& i, QWidget* kartlar);
  QWidget* bugunKarti(IsletmeDurumu& d);
  QWidget* yedekHatirlatmasi(IsletmeDurumu& d);
  void kisayol(bool yinele);
  void okunamayanSeridiKur();

  UygulamaDurumu& durum_;
  Bolum bolum_ = Bolum::baslangic;
  bool dagitarakAc_ = false;
  bool dar_ = false;
  QWidget* yanMenu_ = nullptr;
  QWidget* ornekSeridi_ = nullptr;
  QVBoxLayout* sagDuzen_ = nullptr;
  QWidget* sayfa_ = nullptr;
  QString sayfaAnahtari_;
  QWidget* altSatir_ = nullptr;
  QVBoxLayout* menuDuzeni_ = nullptr;
};

}  // namespace pilta
