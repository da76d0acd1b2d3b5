#pragma once
// The print preview: a document's pages in the PDF viewer with "PDF olarak kaydet" and "Yazdır".
// The document is produced once per preview; the viewer, the printer and the save share the bytes.
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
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
std::optional<QString> varsayilanYazdirici(QWidget* baglam, const QString& isAdi,
                                           const QByteArray& veri);

// A document's name as a file name: characters no file system accepts become "-", trimmed, ".pdf".
QString pdfDosyaAdi(const QString& ad);

// The document is produced on a worker thread (the producer must therefore touch no widget and
// share nothing with the interface thread); the window shows a spinner meanwhile and can be closed,
// in which case the result is dropped when it arrives.
class OnizlemeEkrani : public QDialog {
  Q_OBJECT
 public:
  OnizlemeEkrani(const QString& ad, PdfUretici uretici, QWidget* ebeveyn = nullptr);
  ~OnizlemeEkrani() override;

  const QString& ad() const { return ad_; }
  // The document once it is produced; null while it is being produced or when producing failed.
  const QByteArray* belge() const { return veri_ ? &*veri_ : nullptr; }
  bool hazir() const { return hazir_; }
  const QString& hata() const { return hata_; }
  int uretimSayisi() const { return uretimSayisi_; }

  // Both wait for the document when it is not ready yet, and act once it is.
  void yazdir();
  void kaydet();

 signals:
  void hazirlandi();

 private:
  struct Uretim {
    std::optional<QByteArray> veri;
    QString hata;
  };
  enum class Bekleyen { yok, yazdir, kaydet };

  void baslat();
  void tamamlandi(Uretim u);
  void goster();
  // The document for a print or a save: absent while it is being made (the request `istek` then
  // waits for it) or when making it failed (the user is told why).
  const QByteArray* istenenBelge(Bekleyen istek);

  QString ad_;
  PdfUretici uretici_;
  std::optional<QByteArray> veri_;
  QString hata_;
  bool hazir_ = false;
  int uretimSayisi_ = 0;
  Bekleyen bekleyen_ = Bekleyen::yok;
  std::shared_ptr<std::atomic<bool>>
      yasiyor_;  // cleared when the window goes: a late result is then dropped
  QVBoxLayout* govde_ = nullptr;
  QLabel* bekleme_ = nullptr;
};

}  // namespace pilta
