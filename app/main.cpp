#include "main.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

namespace pilta {

int baslat(int argc, char** argv) {
  QApplication uygulama(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Dorvane Information Technology"));
  QApplication::setApplicationName(QStringLiteral("Pilta"));

  QMainWindow pencere;
  pencere.setWindowTitle(QStringLiteral("Pilta"));
  pencere.setGeometry(10, 10, 1360, 860);
  pencere.show();

  // Smoke start in the tests: quit once the first frame has been drawn.
  if (qEnvironmentVariableIsSet("PILTA_ILK_KAREDE_CIK")) {
    QTimer::singleShot(0, &uygulama, &QApplication::quit);
  }
  return uygulama.exec();
}

}  // namespace pilta
