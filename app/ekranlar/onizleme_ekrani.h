#pragma once
// The print preview: a document's pages in the PDF viewer with "PDF olarak kaydet" and "Yazdır".
// The document is produced once per preview; the viewer, the printer and the save share the bytes.
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace pilta {

// The document's bytes; throws (a std::exception with a Turkish message) when it cannot be built.
using PdfUretici = std::function<QByteArray()>;

// The platform's PDF viewer showing the bytes (the widget keeps its own copy).
QWidget* varsayilanPdfGosterici(const QByteArray& veri, QWidget* ebeveyn);
// The platform's print dialog for the document (job name `isAdi`, A4 by default): absent when
// done or cancelled, else the error text when the dialog or the printer could not be used.
std::optional<QString> varsayilanYazdirici(QWidget* baglam, const QString& isAdi, const QByteArray& veri);

inline std::function<QWidget*(const QByteArray&, QWidget*)> pdfGosterici = varsayilanPdfGosterici;
inline std::function<std::optional<QString>(QWidget*, const QString&, const QByteArray&)> yazdirici =
    varsayilanYazdirici;

// A document's name as a file name: characters no file system accepts become "-", trimmed, ".pdf".
QString pdfDosyaAdi(const QString& ad);

class OnizlemeEkrani : public QDialog {
  Q_OBJECT
 public:
  OnizlemeEkrani(const QString& ad, PdfUretici uretici, QWidget* ebeveyn = nullptr);

  const QString& ad() const { return ad_; }
  // Produces the document on the first call and hands out the same result afterwards.
  const QByteArray* belge();
  const QString& hata() const { return hata_; }
  int uretimSayisi() const { return uretimSayisi_; }

  void yazdir();
  void kaydet();

 private:
  void goster();

  QString ad_;
  PdfUretici uretici_;
  std::optional<QByteArray> veri_;
  QString hata_;
  bool uretildi_ = false;
  int uretimSayisi_ = 0;
  QVBoxLayout* govde_ = nullptr;
  QLabel* bekleme_ = nullptr;
};

}  // namespace pilta
