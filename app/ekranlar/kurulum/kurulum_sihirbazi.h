#pragma once
// The setup wizard that builds a new business in four steps (business, shifts, posts, staff), and
// the picker of the sample businesses. Nothing is stored while either is open: the caller stores
// what they answer.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bilesenler/pencere.h"
#include "duzenler.h"
#include "isletme.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace pilta {

// Asks the setup questions; the new business, or absent when the user left.
std::optional<Isletme> varsayilanKurulumSihirbazi(QWidget* baglam);
// Shows the samples; the builder of the chosen one, or absent when cancelled.
std::optional<std::function<Isletme()>> varsayilanOrnekSecici(QWidget* baglam);

// The post the wizard adds as the n-th: "Genel" for the first, else "Nokta n"; open on the
// pattern's days; one person on every shift.
Nokta sihirbazNoktasi(int n, const HazirDuzen& duzen, const std::vector<Vardiya>& vardiyalar);

class KurulumSihirbazi : public QDialog {
  Q_OBJECT
 public:
  explicit KurulumSihirbazi(QWidget* baglam = nullptr);

  int adim() const { return adim_; }
  // Whether the current step is complete (the forward button's state).
  bool ileriOlur() const;
  // The forward action: next step, or on the last step close with the built business.
  void ileri();
  void geri();
  // The business as it would be built now.
  Isletme isletme() const;
  // Set when the wizard closed with "Kurulumu bitir".
  const std::optional<Isletme>& sonuc() const { return sonuc_; }

  std::optional<IsletmeTuru> tur() const { return tur_; }
  const HazirDuzen& duzen() const { return *duzen_; }
  const std::vector<Vardiya>& vardiyalar() const { return vardiyalar_; }
  const std::vector<Nokta>& noktalar() const { return noktalar_; }

  // Step 0 and 3 fields, for keyboard and tests.
  QLineEdit* adAlani() const { return ad_; }
  QPlainTextEdit* personelAlani() const { return personel_; }
  // Whether the staff preview waits for a pause in typing.
  bool onizlemeBekliyor() const;

 public slots:
  // Leaving: free while nothing was entered, otherwise only after "Kurulumdan çıkılsın mı?".
  void reject() override;

 protected:
  void showEvent(QShowEvent* olay) override;

 private:
  void turSec(IsletmeTuru tur);
  void duzenSec(const HazirDuzen& duzen);
  void secilenKartiGoster(const QString& kartAdi, bool odakta);
  void vardiyaEkle();
  void vardiyaDuzenle(std::size_t sira);
  void vardiyaSil(std::size_t sira);
  void noktaEkle();
  void noktaSil(const std::string& id);
  void noktaAdinaOdaklan(const std::string& id, bool sec);
  bool bosMu() const;
  bool cikilsinMi();

  void kur();         // the whole frame for the current step
  void sayfayiKur();  // the current step's page
  void altCubuguGuncelle();
  void personelOnizlemesiniKur();
  Isletme personelsizIsletme() const;
  QWidget* soru(const QString& baslik, const QString& aciklama);
  QWidget* isletmeSayfasi();
  QWidget* vardiyaSayfasi();
  QWidget* noktaSayfasi();
  QWidget* personelSayfasi();

  int adim_ = 0;
  std::optional<IsletmeTuru> tur_;
  const HazirDuzen* duzen_;
  std::vector<Vardiya> vardiyalar_;
  std::vector<Nokta> noktalar_;
  std::optional<Isletme> sonuc_;
  bool cikisOnaylandi_ = false;

  QLineEdit* ad_ = nullptr;
  QPlainTextEdit* personel_ = nullptr;
  QWidget* adimCubugu_ = nullptr;
  QScrollArea* kaydirma_ = nullptr;
  QPointer<QWidget> sayfa_;
  QWidget* onizlemeYeri_ = nullptr;
  QTimer* onizlemeBeklemesi_ = nullptr;
  QPushButton* geri_ = nullptr;
  QPushButton* ileri_ = nullptr;
  QLabel* sayac_ = nullptr;
};

// The sample picker: one row per sample ("ornek-0", "ornek-1" …); a row closes it with that
// sample's builder.
class OrnekSecimi : public Pencere {
  Q_OBJECT
 public:
  explicit OrnekSecimi(QWidget* baglam);
  const std::optional<std::function<Isletme()>>& secim() const { return secim_; }

 private:
  std::optional<std::function<Isletme()>> secim_;
};

}  // namespace pilta
