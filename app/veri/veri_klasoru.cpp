#include "veri/veri_klasoru.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>

namespace pilta {

const std::filesystem::path& veriKlasoru() {
  static const std::filesystem::path klasor = [] {
    std::filesystem::path yol;
    QString ortam = qEnvironmentVariable("PILTA_VERI_KLASORU");
    if (!ortam.isEmpty()) {
      yol = std::filesystem::path(ortam.toStdU16String());
    } else {
      // The folder name comes from the organization and application names; set them here as
      // well so that the answer does not depend on who asks first.
      QCoreApplication::setOrganizationName(QStringLiteral("Dorvane Information Technology"));
      QCoreApplication::setApplicationName(QStringLiteral("Pilta"));
      yol = std::filesystem::path(
          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdU16String());
    }
    std::error_code ec;
    std::filesystem::create_directories(yol, ec);
    return yol;
  }();
  return klasor;
}

}  // namespace pilta
