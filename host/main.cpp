// The window host: starts the program and hands the command line on unchanged. On Windows it
// also attaches to the console of the parent process, initialises COM for the file dialogs and
// printing, and keeps the title bars dark or light with the program's own theme.
#include "main.h"

#ifdef Q_OS_WIN
#include <dwmapi.h>
#include <objbase.h>
#include <windows.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

#include "ekranlar/ekran_hizmetleri.h"
#include "tema.h"

namespace {

// Console output for a program started from a console, or under a debugger.
void konsolaBaglan() {
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
    if (!IsDebuggerPresent() || !AllocConsole()) return;
  }
  FILE* akis = nullptr;
  freopen_s(&akis, "CONOUT$", "w", stdout);
  freopen_s(&akis, "CONOUT$", "w", stderr);
}

// The title bar in the program's own light or dark look (chosen in Pilta, or following the desktop
// when the user left it at "system"), so it matches the window under it.
void baslikCubugunuBoya(QWidget* pencere) {
  if (!pencere || !pencere->isWindow() || !pencere->testAttribute(Qt::WA_WState_Created)) return;
  const BOOL koyu = pilta::Tema::o().palet().koyu ? TRUE : FALSE;
  constexpr DWORD koyuBaslikCubugu = 20;  // DWMWA_USE_IMMERSIVE_DARK_MODE
  DwmSetWindowAttribute(reinterpret_cast<HWND>(pencere->winId()), koyuBaslikCubugu, &koyu,
                        sizeof(koyu));
}

// Paints the title bar of every window as it is shown (dialogs too), and of all open windows when
// the palette changes (the user switched the theme, or the desktop's setting changed under
// "system", which Tema notices itself).
class BaslikIzleyici : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override {
    if (olay->type() == QEvent::Show || olay->type() == QEvent::WinIdChange) {
      if (auto* w = qobject_cast<QWidget*>(nesne); w && w->isWindow()) baslikCubugunuBoya(w);
    }
    return false;
  }
};

void baslikCubuklariniIzle() {
  static bool kuruldu = false;
  if (kuruldu) return;
  kuruldu = true;
  auto* izleyici = new BaslikIzleyici(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(izleyici);
  QObject::connect(&pilta::Tema::o(), &pilta::Tema::paletDegisti, izleyici, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) baslikCubugunuBoya(w);
  });
}

}  // namespace

int main(int argc, char** argv) {
  konsolaBaglan();
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  pilta::ekranHizmetleri().pencereOlusunca = [](QWidget* pencere) {
    baslikCubuklariniIzle();
    baslikCubugunuBoya(pencere);
  };
  const int sonuc = pilta::baslat(argc, argv);
  if (SUCCEEDED(com)) CoUninitialize();
  return sonuc;
}

#else

int main(int argc, char** argv) { return pilta::baslat(argc, argv); }

#endif
