#pragma once
// The outputs page: the month on paper or into files. The wall chart, the personal calendars and
// the post schedules go through the print preview; the personal calendars can also be written as
// one PDF per person into a folder; the timesheet is saved as an Excel workbook.
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cikti/pdf_ciktilari.h"
#include "ekranlar/ciktilar/onizleme_ekrani.h"
#include "isletme.h"

class QPushButton;
class QVBoxLayout;

namespace pilta {

class IsletmeDurumu;
class Pencere;

// Opens the preview of a document and returns when it is closed. Replaceable so that tests look at
// the document without a window.
void varsayilanOnizlemeAc(QWidget* baglam, const QString& ad, PdfUretici uretici);

// The file name of one person's calendar in a batch: name + " - " + month, or, when that name is
// already used (compared by the file-name key, dosyaAdiAnahtari), name + " " + registry number (or
// the list position from 1 when the number is empty) + " - " + month. The final name is added to
// `kullanilanlar`.
QString kisiDosyaMetni(const Personel& kisi, int sira, const std::string& ay,
                       std::set<QString>& kullanilanlar);

// Writes one file of "Ayrı dosyalar" safely; called on the worker thread that builds the files.
// Replaceable so that tests hold the batch part way.
void varsayilanKisiPdfiYaz(const std::filesystem::path& yol, std::string_view veri);

class CiktilarSayfasi : public QWidget {
  Q_OBJECT
 public:
  // cizelgeyeGit: switch the main screen to the schedule section.
  CiktilarSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn = nullptr,
                  std::function<void()> cizelgeyeGit = {});
  ~CiktilarSayfasi() override;

  const std::string& ay() const { return ay_; }
  bool renkli() const { return renkli_; }
  const std::optional<std::string>& asilacakSecimi() const { return asilacak_; }
  const std::optional<std::string>& kisiSecimi() const { return kisi_; }
  const std::optional<std::string>& noktaSecimi() const { return nokta_; }
  void kisiSec(std::optional<std::string> kisi);

  void onizle(const CiktiIstegi& istek);
  void excel();
  void kisiDosyalari(const std::vector<Personel>& kisiler);
  // Phone calendars (.ics): the chosen person's file, or one file per person into a folder.
  void takvimDosyalari(const std::vector<Personel>& kisiler);
  void ayDegistir(int adim);

 private:
  void kur();
  // The parts of the page, each built afresh by kur().
  void secimleriAyikla(const std::vector<Personel>& kisiler,
                       const std::vector<const Nokta*>& noktalar);
  QWidget* baslik();
  QWidget* serit(bool dagitildi, int kirmizi);
  QPushButton* onizleDugmesi(bool dagitildi, const QString& ad, std::function<CiktiIstegi()> yap);
  static QWidget* etiketliSecici(const QString& etiket, QWidget* secici);
  QWidget* asilacakKarti(const std::vector<const Nokta*>& noktalar, bool dagitildi);
  QWidget* kisiKarti(const std::vector<Personel>& kisiler, bool dagitildi);
  QWidget* noktaKarti(const std::vector<const Nokta*>& noktalar, bool dagitildi);
  QWidget* puantajKarti(bool dagitildi);
  QWidget* kart(const QString& simgeAdi, const QString& baslik, const QString& aciklama,
                const QString& bicim, QWidget* secici, const std::vector<QWidget*>& eylemler);
  CiktiIstegi istek(CiktiTuru tur, std::optional<std::string> hedef) const;

  IsletmeDurumu& durum_;
  std::function<void()> cizelgeyeGit_;
  std::string ay_;
  bool renkli_ = true;
  std::optional<std::string> asilacak_;
  std::optional<std::string> kisi_;
  std::optional<std::string> nokta_;
  QVBoxLayout* icerikDuzeni_ = nullptr;
  QPointer<QWidget> icerik_;
  bool kuruluyor_ = false;
};

}  // namespace pilta
