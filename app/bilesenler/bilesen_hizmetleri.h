#pragma once
// The replaceable services of the shared controls: file dialogs, the confirmation and fit
// questions, the desktop's colour scheme. Tests answer them; the defaults show the real windows.
// `Hizmetler` (ekranlar/hizmetler.h) holds every layer's services.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "bilesenler/dosyalar.h"
#include "bilesenler/pencere.h"
#include "bilesenler/uydur_penceresi.h"
#include "tema.h"

namespace pilta {

struct BilesenHizmetleri {
  std::function<std::optional<QString>(const QString&, const QString&, const QString&)> kayitYeri =
      varsayilanKayitYeri;
  std::function<std::optional<QByteArray>(const QString&, const QStringList&)> dosyaAc =
      varsayilanDosyaAc;
  std::function<std::optional<QString>()> klasorSec = varsayilanKlasorSec;
  std::function<bool(QWidget*, const QString&, const QString&, const QString&)> onayIste =
      varsayilanOnayIste;
  std::function<std::optional<bool>(QWidget*, const std::vector<Atama>&, const Isletme&,
                                    const QString&, const Tarih&)>
      uydurmaSor = varsayilanUydurmaSor;
  std::function<bool()> sistemKoyuMu = varsayilanSistemKoyu;
};

// The services in force.
inline BilesenHizmetleri& bilesenHizmetleri() {
  static BilesenHizmetleri hizmetler;
  return hizmetler;
}

}  // namespace pilta
