#pragma once
// The replaceable services of the screens: their questions and windows, the workers of "Ayı
// dağıt", the preview and the printer, the browser, the window's start-up hook. Tests answer them
// without windows; the defaults are the program's own. `Hizmetler` (ekranlar/hizmetler.h) holds
// every layer's services.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ekranlar/ana/ana_ekran.h"
#include "ekranlar/ana/guncelleme_seridi.h"
#include "ekranlar/ciktilar/ciktilar_sayfasi.h"
#include "ekranlar/ciktilar/onizleme_ekrani.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/isletme/isletme_bilgileri_penceresi.h"
#include "ekranlar/isletme/vardiyalar_sayfasi.h"
#include "ekranlar/izinler/izinler_sayfasi.h"
#include "ekranlar/kurulum/kurulum_sihirbazi.h"
#include "ekranlar/personel/kisi_penceresi.h"
#include "ekranlar/personel/liste_penceresi.h"
#include "ekranlar/personel/personel_sayfasi.h"
#include "ekranlar/personel/toplu_penceresi.h"
#include "ekranlar/surumler/surumler_penceresi.h"
#include "ekranlar/yedekler/yedekler_penceresi.h"
#include "main.h"

namespace pilta {

struct EkranHizmetleri {
  // Main screen: the replacement window of one of today's assignments (empty: the program's own
  // window), the question when the business cannot be saved on closing, the wizard, the samples.
  std::function<void(QWidget*, IsletmeDurumu&, const Atama&)> yerineKimPenceresiAc;
  std::function<KapanisSecimi(QWidget*, const QString&)> kaydedilemeyenKapanisSor =
      varsayilanKaydedilemeyenKapanisSor;
  std::function<std::optional<Isletme>(QWidget*)> kurulumSihirbazi = varsayilanKurulumSihirbazi;
  std::function<std::optional<std::function<Isletme()>>(QWidget*)> ornekSecici =
      varsayilanOrnekSecici;
  std::function<std::optional<std::pair<std::string, IsletmeTuru>>(QWidget*, const Isletme&)>
      isletmeBilgileriSor = varsayilanIsletmeBilgileriSor;
  // Opens an address in the browser (the update banner).
  std::function<bool(const QUrl& adres)> tarayicidaAc = varsayilanTarayicidaAc;

  // Outputs: the preview, the document viewer in it, the printer, one file of "Ayrı dosyalar".
  std::function<void(QWidget*, const QString&, PdfUretici)> onizlemeAc = varsayilanOnizlemeAc;
  std::function<QWidget*(const PdfBelgesi&, QWidget*)> pdfGosterici = varsayilanPdfGosterici;
  std::function<std::optional<QString>(QWidget*, const QString&, const PdfBelgesi&)> yazdirici =
      varsayilanYazdirici;
  std::function<void(const std::filesystem::path&, std::string_view)> kisiPdfiYaz =
      varsayilanKisiPdfiYaz;

  // Schedule page: the workers behind "Ayı dağıt" and the copy, and the page's questions.
  DagitimCalistirici dagitimCalistir = varsayilanDagitimCalistir;
  KopyaCalistirici kopyalaCalistir = varsayilanKopyalaCalistir;
  std::function<std::optional<bool>(QWidget*, const Tarih&)> hangiGundenSor =
      varsayilanHangiGundenSor;
  std::function<std::optional<YenidenCevabi>(QWidget*, const std::string&, bool,
                                             const std::optional<std::string>&)>
      yenidenDagitilsinMi = varsayilanYenidenDagitilsinMi;
  std::function<bool(QWidget*, const std::string&, const Tarih&)> calisilmisGunlerDegissinMi =
      varsayilanCalisilmisGunlerDegissinMi;
  std::function<bool(QWidget*, const std::string&)> sorunlarDuzeltilsinMi =
      varsayilanSorunlarDuzeltilsinMi;
  std::function<void(QWidget* baglam, IsletmeDurumu& durum, const std::string& kisi,
                     const std::string& gun)>
      cizelgedenIzinEkle = varsayilanCizelgedenIzinEkle;

  // Windows of the business, staff and leave pages.
  std::function<std::optional<Vardiya>(QWidget*, const std::vector<Vardiya>&, IsletmeTuru,
                                       const std::optional<Vardiya>&)>
      vardiyaPenceresi = varsayilanVardiyaPenceresi;
  std::function<std::optional<Tarih>(QWidget*, const Tarih&, const Tarih&, const Tarih&,
                                     const QString&)>
      tarihSec = varsayilanTarihSec;
  std::function<std::optional<Izin>(QWidget*, const Isletme&, const Tarih&,
                                    const std::optional<Izin>&, const std::optional<std::string>&,
                                    const std::optional<Tarih>&)>
      izinPenceresi = varsayilanIzinPenceresi;
  std::function<std::optional<Istek>(QWidget*, const Isletme&, const Tarih&,
                                     const std::optional<Istek>&)>
      istekPenceresi = varsayilanIstekPenceresi;
  std::function<std::optional<Personel>(QWidget*, const Isletme&, const Tarih&,
                                        const std::optional<Personel>&)>
      kisiPenceresi = varsayilanKisiPenceresi;
  std::function<std::optional<Tarih>(QWidget*, const Personel&, const Tarih&)> sonCalismaGunuSor =
      varsayilanSonCalismaGunuSor;
  std::function<std::optional<TopluDegisiklik>(QWidget*, const Isletme&, int)> topluPencere =
      varsayilanTopluPencere;
  std::function<std::optional<ListeCozumu>(QWidget*, const Isletme&)> listePenceresi =
      varsayilanListePenceresi;
  std::function<std::optional<IstekListesi>(QWidget*, const Isletme&)> istekListesiPenceresi =
      varsayilanIstekListesiPenceresi;

  // Versions and backups.
  std::function<std::optional<QString>(QWidget*, const QString&)> surumAdiSor =
      varsayilanSurumAdiSor;
  std::function<std::optional<bool>(QWidget*, const QString&)> zatenVarSor = varsayilanZatenVarSor;

  // The window: the closing question while a changed sample business would be lost, and the hook
  // called with the main window once it exists and before it is shown, where the window host puts
  // its platform parts (the title bar colour on Windows); empty: nothing to do.
  std::function<bool(QWidget*)> kapanirkenSor = varsayilanKapanirkenSor;
  std::function<void(QWidget*)> pencereOlusunca;
};

// The services in force.
inline EkranHizmetleri& ekranHizmetleri() {
  static EkranHizmetleri hizmetler;
  return hizmetler;
}

}  // namespace pilta
