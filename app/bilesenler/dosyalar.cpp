/*
 * Runs the save, open and folder dialogs and writes bytes to the chosen file. A dialog starts in
 * the folder chosen last and stores the new choice again, so one in-memory string links each call
 * to the next. dosyayaKaydet chains the steps: it asks for a path through bilesenHizmetleri,
 * completes the extension and passes the bytes to disaYaz, whose exception it turns into a
 * message. A cancelled dialog gives an absent value or false and shows no message.
 */
#include "bilesenler/dosyalar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <exception>
#include <filesystem>
#include <string>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "hata.h"
#include "veri/depo.h"

namespace pilta {

namespace {

QString& sonKlasor() {
  static QString klasor;
  return klasor;
}

QString baslangicKlasoru() { return dosyaPenceresiKlasoru(); }

}  // namespace

QString dosyaPenceresiKlasoru() {
  // The folder may have been deleted since the last dialog, so its existence is checked again at
  // each call.
  if (!sonKlasor().isEmpty() && QDir(sonKlasor()).exists()) return sonKlasor();
  const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!belgeler.isEmpty() && QDir(belgeler).exists()) return belgeler;
  return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

void klasoruHatirla(const QString& yol, bool klasorMu) {
  if (yol.isEmpty()) return;
  // Both branches store an absolute folder: the file /a/b/c.pdf gives /a/b, and the folder /a/b
  // with klasorMu gives /a/b itself.
  sonKlasor() = klasorMu ? QDir(yol).absolutePath() : QFileInfo(yol).absolutePath();
}

std::optional<QString> varsayilanKayitYeri(const QString& onerilenAd, const QString& turEtiketi,
                                           const QString& uzanti) {
  const QString filtre = turEtiketi + QStringLiteral(" (*.") + uzanti + QLatin1Char(')');
  const QString yol = QFileDialog::getSaveFileName(
      nullptr, QString(), baslangicKlasoru() + QLatin1Char('/') + onerilenAd, filtre);
  if (yol.isEmpty()) return std::nullopt;
  klasoruHatirla(yol);
  return yol;
}

std::optional<QByteArray> varsayilanDosyaAc(const QString& turEtiketi,
                                            const QStringList& uzantilar) {
  QStringList desenler;
  for (const QString& u : uzantilar) desenler << QStringLiteral("*.") + u;
  const QString filtre =
      turEtiketi + QStringLiteral(" (") + desenler.join(QLatin1Char(' ')) + QLatin1Char(')');
  const QString yol = QFileDialog::getOpenFileName(nullptr, QString(), baslangicKlasoru(), filtre);
  if (yol.isEmpty()) return std::nullopt;
  klasoruHatirla(yol);
  try {
    // Going through UTF-16 keeps non-ASCII letters in the path intact whatever the narrow encoding
    // of the system is.
    const std::string icerik = dosyaOku(std::filesystem::path(yol.toStdU16String()));
    return QByteArray(icerik.data(), qsizetype(icerik.size()));
  } catch (const std::exception& e) {
    // Not a cancel: say why nothing happens.
    if (QWidget* w = QApplication::activeWindow())
      bilgiVer(w, QString::fromStdString(hataYazisi(e)));
    return std::nullopt;
  }
}

std::optional<QString> varsayilanKlasorSec() {
  QFileDialog pencere(nullptr);
  pencere.setFileMode(QFileDialog::Directory);
  pencere.setOption(QFileDialog::ShowDirsOnly, true);
  pencere.setDirectory(baslangicKlasoru());
  pencere.setLabelText(QFileDialog::Accept, QStringLiteral("Buraya kaydet"));
  if (pencere.exec() != QDialog::Accepted || pencere.selectedFiles().isEmpty()) return std::nullopt;
  klasoruHatirla(pencere.selectedFiles().constFirst(), true);
  return pencere.selectedFiles().constFirst();
}

void disaYaz(const QString& yol, const QByteArray& veri) {
  const std::filesystem::path hedef(yol.toStdU16String());
  std::filesystem::path gecici = hedef;
  // The suffix is appended to the whole name: liste.pdf becomes liste.pdf.yeni in the same folder.
  // It has to match the temporary name guvenliYaz uses, or the cleanup and the renaming in the
  // message find nothing.
  gecici += ".yeni";
  try {
    guvenliYaz(hedef, std::string_view(veri.constData(), static_cast<std::size_t>(veri.size())));
  } catch (const std::exception& e) {
    std::error_code ec;
    // The error_code overloads report failure without throwing, so a failed cleanup can't replace
    // the error being handled.
    if (std::filesystem::is_regular_file(gecici, ec)) std::filesystem::remove(gecici, ec);
    std::string mesaj = hataYazisi(e);
    const std::string geciciYazi = gecici.string(), hedefYazi = hedef.string();
    // The search goes on after the inserted name, so replaced text isn't scanned again.
    for (std::size_t i = mesaj.find(geciciYazi); i != std::string::npos;
         i = mesaj.find(geciciYazi, i + hedefYazi.size()))
      mesaj.replace(i, geciciYazi.size(), hedefYazi);
    throw Hata(mesaj);
  }
}

bool dosyayaKaydet(QWidget* baglam, const QByteArray& veri, const QString& onerilenAd,
                   const QString& turEtiketi, const QString& uzanti) {
  QPointer<QWidget> b(baglam);
  const std::optional<QString> yer = bilesenHizmetleri().kayitYeri(onerilenAd, turEtiketi, uzanti);
  if (!yer) return false;
  QString yol = *yer;
  // The comparison ignores case: with "pdf", RAPOR.PDF stays as it is, while rapor.txt becomes
  // rapor.txt.pdf.
  if (!yol.toLower().endsWith(QLatin1Char('.') + uzanti.toLower()))
    yol += QLatin1Char('.') + uzanti;
  try {
    disaYaz(yol, veri);
    return true;
  } catch (const std::exception& e) {
    if (b) bilgiVer(b, QStringLiteral("Kaydedilemedi: ") + QString::fromStdString(hataYazisi(e)));
    return false;
  }
}

}  // namespace pilta
