#pragma once
// The transient notices at the bottom of a window: information, and the change notice with its
// "Geri al".
#include <QFrame>
#include <QString>
#include <QTimer>
#include <functional>

class QLabel;

namespace pilta {

class IsletmeDurumu;

// The transient notice at the bottom of a window: a message, optionally one action, closing by
// itself. Only one is shown per window; a new one replaces it.
class Bildirim : public QFrame {
  Q_OBJECT
 public:
  Bildirim(QWidget* pencere, const QString& mesaj, const QString& eylem,
           std::function<void()> eylemde, int sureMs);
  QString mesaj() const;
  void kapat();

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void yerlestir();
  QLabel* metin_ = nullptr;
  QTimer zamanlayici_;
};

// The notice now showing over the window of `baglam`, or null.
Bildirim* gorunenBildirim(QWidget* baglam);
// Information notice without an action, for 4 seconds.
void bilgiVer(QWidget* baglam, const QString& mesaj, int sureMs = 4000);
// The change notice after a user change: the message with "Geri al" for 6 seconds. "Geri al"
// undoes only the change it announced; when another change came in between it explains that the
// status line's undo button must be used, and changes nothing.
void degisiklikBildir(QWidget* baglam, IsletmeDurumu& durum, const QString& mesaj);

}  // namespace pilta
