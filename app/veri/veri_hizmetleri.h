#pragma once
// The replaceable services of the data layer: what the program asks of the system (the debug log,
// the update server, starting and ending programs). Tests answer them; the defaults are the real
// ones. Every layer has one such struct; `Hizmetler` (ekranlar/hizmetler.h) holds them all.
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "veri/guncelleme.h"

namespace pilta {

struct VeriHizmetleri {
  // The debug log's writer; empty: standard error.
  std::function<void(const std::string&)> gunlukYazici;
  // The update server, e.g. "https://guncelleme.example.com" (the path "/pilta/surum" is added).
  QString guncellemeSunucusu = varsayilanGuncellemeSunucusu();
  std::function<bool()> kurulumlaKurulduMu = varsayilanKurulumlaKurulduMu;
  std::function<bool(const QString& program, const QStringList& argumanlar)> programBaslat =
      varsayilanProgramBaslat;
  std::function<void()> programiBitir = varsayilanProgramiBitir;
};

// The services in force.
inline VeriHizmetleri& veriHizmetleri() {
  static VeriHizmetleri hizmetler;
  return hizmetler;
}

}  // namespace pilta
