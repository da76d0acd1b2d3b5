#pragma once
// The schedule page: one month of the open business as a grid of shift chips with the summaries,
// the legend and the warning panel, and everything that changes the month from there (distributing,
// copying the previous month, the cell menu, drag and drop, fixing problems).
#include <QFuture>
#include <QFutureWatcher>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "dagitim.h"
#include "ekranlar/cizelge/cizelge_sayfasi_hesap.h"
#include "ekranlar/cizelge/cizelge_sayfasi_izgara.h"
#include "isletme.h"

class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;
class QBoxLayout;

namespace pilta {

class IsletmeDurumu;
class AySecici;
class AramaKutusu;
class AkisDuzeni;
class HucreMenusu;
class UyariPaneli;

// How a distributed month is distributed again.
enum class Yeniden { az, bastan };
// The answer to "… yeniden dağıtılsın mı?": how, and from which day (absent: the day proposed to
// the question; a chosen absent: the whole month).
struct YenidenCevabi {
  YenidenCevabi(Yeniden t) : tur(t) {}  // NOLINT: an answer of the kind alone keeps the day
  YenidenCevabi(Yeniden t, std::optional<std::string> gun) : tur(t), baslangic(std::move(gun)) {}
  Yeniden tur;
  std::optional<std::optional<std::string>> baslangic;
};

// The distribution and copy runners: given a deep copy of the business, they compute on a worker
// and hand the result back through the future. Replaceable so that tests run them in place.
using DagitimCalistirici = std::function<QFuture<DagitimSonucu>(
    Isletme kopya, std::string ay, std::optional<std::string> baslangic, bool koru)>;
using KopyaCalistirici =
    std::function<QFuture<std::optional<DagitimSonucu>>(Isletme kopya, std::string ay)>;
QFuture<DagitimSonucu> varsayilanDagitimCalistir(Isletme kopya, std::string ay,
                                                 std::optional<std::string> baslangic, bool koru);
QFuture<std::optional<DagitimSonucu>> varsayilanKopyalaCalistir(Isletme kopya, std::string ay);

// The page's questions, replaceable so that tests answer them without a window.
// "Hangi günden başlasın?": true "Bugünden", false "Ayın başından", absent "Vazgeç".
std::optional<bool> varsayilanHangiGundenSor(QWidget* baglam, const Tarih& bugun);
// "… yeniden dağıtılsın mı?"; `baslangic` is the first day proposed (absent: all), today `bugun`;
// the user may choose any day of the month to start from.
std::optional<YenidenCevabi> varsayilanYenidenDagitilsinMi(
    QWidget* baglam, const std::string& ay, bool gecmis,
    const std::optional<std::string>& baslangic);
// A start before today refills days already worked: asked once more. True: go on.
bool varsayilanCalisilmisGunlerDegissinMi(QWidget* baglam, const std::string& baslangic,
                                          const Tarih& bugun);
// "Sorunlar düzeltilsin mi?" from day `baslangic` on.
bool varsayilanSorunlarDuzeltilsinMi(QWidget* baglam, const std::string& baslangic);

// The cell menu's "İzin ya da rapor ekle…": opens the leave window with the person and the first
// day preset and saves its answer with the fit question. Replaceable so that tests answer it.
void varsayilanCizelgedenIzinEkle(QWidget* baglam, IsletmeDurumu& durum, const std::string& kisi,
                                  const std::string& gun);

class CizelgeSayfasi : public QWidget {
  Q_OBJECT
 public:
  // acilistaDagit: start the distribution right after the first frame (the overview's "Ayı dağıt"),
  // then call bayragiTemizle. ciktilaraGit: switch the main screen to the outputs section.
  CizelgeSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn = nullptr, bool acilistaDagit = false,
                 std::function<void()> bayragiTemizle = {},
                 std::function<void()> ciktilaraGit = {});
  ~CizelgeSayfasi() override;

  // The month shown.
  const std::string& ay() const { return ay_; }
  void ayDegistir(int adim);
  bool mesgul() const { return mesgul_; }
  bool panelGorunur() const { return yerlesim_.panelGorunur; }
  int gunGenisligi() const { return yerlesim_.gunGenisligi; }
  bool noktaModu() const { return noktaModu_; }
  const std::shared_ptr<const AyHesabi>& hesap() const { return hesap_; }
  CizelgeIzgarasi* izgara() const { return izgara_; }
  // The selected warning's key, when one is selected.
  const std::optional<std::string>& seciliUyari() const { return seciliAnahtar_; }
  void uyariSec(const std::optional<std::string>& anahtar);

  // The actions, also reachable from tests.
  void dagit();
  void kopyala();
  void sorunlariDuzelt();
  // Opens the cell menu (non-blocking) at a global position; null while busy.
  HucreMenusu* hucreMenusu(const std::string& kisiId, const std::string& gun, QPoint global);
  void takasUygula(const TakasHucresi& kaynak, const TakasHucresi& hedef,
                   const TakasSorunlari& sorunlar);
  // Rebuilds everything from the editing state (also done after every change).
  void yenile();

 protected:
  void resizeEvent(QResizeEvent* olay) override;
  void showEvent(QShowEvent* olay) override;

 private:
  void ustuKur();
  QWidget* basligiKur();
  void eylemleriKur(QWidget* ust);
  void modKutusuKur(QWidget* eylemler);
  void govdeyiKur(QVBoxLayout* duzen);
  void koseyiKur();
  void izgaraBaglantilariniKur();
  void ustuYenile();
  void bilgiSatiriniYenile();
  void lejantiYenile();
  void izgarayiYenile();
  void paneliYenile();
  void yerlesimiYenile();
  void mesgulAyarla(bool mesgul);
  void odagiIzgarayaAl();
  void hucreYaz(const std::string& kisiId, const std::string& gun,
                const std::optional<std::pair<std::string, std::string>>& nv, bool bosBirak,
                const std::vector<std::string>& sorunlar);
  // Whether the grid draws the cell with the red border of a breach.
  bool kutuKirmizi(const std::string& kisiId, const std::string& gun);
  // True (and the page freed, the user told) when the business changed while the worker ran.
  bool isciSonucuBayat(int baslangicNo);
  void dagitimBitti(DagitimSonucu sonuc, bool dagitilmistiOnce,
                    const std::vector<Atama>& eskiAtamalar,
                    const std::optional<std::string>& baslangic);
  // Runs the worker `baslat` starts while the page is busy and hands its result to `bitti` on
  // the interface thread, unless the business changed meanwhile; an error of either is shown
  // after `hataOneki` and ends the busy state. Null when the worker could not start.
  template <class T>
  QFutureWatcher<T>* isciCalistir(const QString& hataOneki,
                                  const std::function<QFuture<T>()>& baslat,
                                  std::function<void(T)> bitti);
  // Starts the bound on open places for the month as it now stands on a worker, unless one is
  // running: that one is then followed by another when it ends.
  void altSiniriIste();
  void altSiniriBaslat();
  Tarih bugun() const;
  ZamanDamgasi suan() const;
  const Uyari* secili() const;

  IsletmeDurumu& durum_;
  std::function<void()> bayragiTemizle_;
  std::function<void()> ciktilaraGit_;
  bool acilistaDagit_ = false;
  bool ilkGosterim_ = true;

  std::string ay_;
  bool mesgul_ = false;
  std::optional<bool> panelTercihi_;
  std::optional<std::string> seciliAnahtar_;
  bool noktaModu_ = false;
  QString arama_;
  Yerlesim yerlesim_;
  std::shared_ptr<const AyHesabi> hesap_;
  std::vector<int> satirlar_;
  // The bound on open places, computed on a worker; the watcher belongs to the page, so a closed
  // page drops the result. The last answer stays shown for the same business and month until
  // the one for the present state arrives.
  QFutureWatcher<int>* sinirIzleyici_ = nullptr;
  bool sinirBekliyor_ = false;    // the state changed while the worker ran
  bool sinirZamanlandi_ = false;  // the worker's start is posted
  std::optional<int> altSinir_;   // the last answer
  bool altSinirGuncel_ = false;   // it is the answer for the present state
  std::tuple<const Isletme*, std::string, int> sinirIstegi_;  // the state last asked for
  std::pair<const Isletme*, std::string> sinirAyi_;           // business and month of `altSinir_`

  // Header.
  QBoxLayout* ustDuzen_ = nullptr;
  QWidget* eylemler_ = nullptr;
  QLabel* altBaslik_ = nullptr;
  AySecici* aySecici_ = nullptr;
  QWidget* modKutusu_ = nullptr;
  QPushButton* modVardiya_ = nullptr;
  QPushButton* modNokta_ = nullptr;
  QPushButton* uyariDugmesi_ = nullptr;
  QToolButton* surumDugmesi_ = nullptr;
  QToolButton* ciktiDugmesi_ = nullptr;
  QPushButton* dagitDugmesi_ = nullptr;
  QTimer* donmeZamanlayici_ = nullptr;
  int donmeAdimi_ = 0;
  // Information row and legend.
  QWidget* bilgiKutusu_ = nullptr;
  QString bilgiImzasi_;
  QWidget* lejant_ = nullptr;
  QString lejantImzasi_;
  // Grid, empty state, panel.
  QWidget* govdeAlani_ = nullptr;
  CizelgeIzgarasi* izgara_ = nullptr;
  QWidget* bosDurum_ = nullptr;
  QWidget* panelAyirici_ = nullptr;
  UyariPaneli* panel_ = nullptr;
  QWidget* kose_ = nullptr;
  QLabel* koseBasligi_ = nullptr;
  AramaKutusu* aramaKutusu_ = nullptr;
  QToolButton* aramaSayaci_ = nullptr;
};

}  // namespace pilta
