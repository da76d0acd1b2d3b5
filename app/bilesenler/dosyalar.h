#pragma once
// The file dialogs, behind replaceable function variables so that tests answer them without a
// real dialog, and the one-step "save these bytes to a file the user picks".
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace pilta {

// Where the file dialogs start: the folder the user chose last in this run (when it still
// exists), else the user's Documents, else home. klasoruHatirla takes a chosen file (or, with
// klasorMu, a chosen folder).
QString dosyaPenceresiKlasoru();
void klasoruHatirla(const QString& yol, bool klasorMu = false);

// Save dialog with one file-type group: the chosen path, or absent when cancelled.
std::optional<QString> varsayilanKayitYeri(const QString& onerilenAd, const QString& turEtiketi,
                                           const QString& uzanti);
// Open dialog with one file-type group: the chosen file's bytes, or absent.
std::optional<QByteArray> varsayilanDosyaAc(const QString& turEtiketi,
                                            const QStringList& uzantilar);
// Folder dialog ("Buraya kaydet"): the folder, or absent.
std::optional<QString> varsayilanKlasorSec();

// Writes the bytes to a file the user chose, by the safe write. When that fails, the temporary
// file beside it is removed and the error (a Hata) names the chosen file, not the temporary one.
void disaYaz(const QString& yol, const QByteArray& veri);

// Asks for a place (kayitYeri), adds "." + extension when the chosen name lacks it, and writes the
// bytes there by the safe write, replacing a file that is there. True when written; a failure is
// shown to the user ("Kaydedilemedi: " + the error) while `baglam` still exists.
bool dosyayaKaydet(QWidget* baglam, const QByteArray& veri, const QString& onerilenAd,
                   const QString& turEtiketi, const QString& uzanti);

}  // namespace pilta
