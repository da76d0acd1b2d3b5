// The window host: starts the program and hands the command line on unchanged. On Windows it
// also attaches to the console of the parent process, initialises COM for the file dialogs and
// printing, and keeps the title bar dark or light as the desktop's apps setting says.
#include "main.h"

#ifdef Q_OS_WIN
#include <dwmapi.h>
#include <objbase.h>
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <cstdio>

#include "ekranlar/ekran_hizmetleri.h"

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

// "AppsUseLightTheme" = 0 → dark title bar; an unreadable value leaves the system default.
void baslikCubugunuBoya(HWND pencere) {
  DWORD deger = 1, boyut = sizeof(deger);
  if (RegGetValueW(
          HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
          L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &deger, &boyut) != ERROR_SUCCESS) {
    return;
  }
  const BOOL koyu = deger == 0 ? TRUE : FALSE;
  constexpr DWORD koyuBaslikCubugu = 20;  // DWMWA_USE_IMMERSIVE_DARK_MODE
  DwmSetWindowAttribute(pencere, koyuBaslikCubugu, &koyu, sizeof(koyu));
}

// Applies the title bar colour again when Windows reports a change of the colours.
class BaslikIzleyici : public QAbstractNativeEventFilter {
 public:
  explicit BaslikIzleyici(QWidget* pencere) : pencere_(pencere) {}
  bool nativeEventFilter(const QByteArray& tur, void* ileti, qintptr*) override {
    if (tur != "windows_generic_MSG" || !pencere_) return false;
    const MSG* m = static_cast<const MSG*>(ileti);
    if (m->message == WM_DWMCOLORIZATIONCOLORCHANGED || m->message == WM_SETTINGCHANGE) {
      baslikCubugunuBoya(reinterpret_cast<HWND>(pencere_->winId()));
    }
    return false;
  }

 private:
  QPointer<QWidget> pencere_;
};

}  // namespace

int main(int argc, char** argv) {
  konsolaBaglan();
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  pilta::ekranHizmetleri().pencereOlusunca = [](QWidget* pencere) {
    baslikCubugunuBoya(reinterpret_cast<HWND>(pencere->winId()));
    auto* izleyici = new BaslikIzleyici(pencere);
    QCoreApplication::instance()->installNativeEventFilter(izleyici);
    QObject::connect(pencere, &QObject::destroyed, [izleyici] {
      if (auto* u = QCoreApplication::instance()) u->removeNativeEventFilter(izleyici);
      delete izleyici;
    });
  };
  const int sonuc = pilta::baslat(argc, argv);
  if (SUCCEEDED(com)) CoUninitialize();
  return sonuc;
}

#else

int main(int argc, char** argv) { return pilta::baslat(argc, argv); }

#endif
