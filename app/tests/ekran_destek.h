#pragma once
// Shared by the screen tests: looking at a widget by name, the visible notice, and screenshots
// for checking the screens by eye.
#include <QAccessible>
#include <QGuiApplication>
#include <QLatin1Char>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <QtTest>
#include <functional>

#include "bilesenler/bildirimler.h"
#include "tema.h"
#include "veri/durum.h"

namespace pilta::test {

// The page tests' clock: Saturday 14 March 2026, 09:00.
inline Saat sabitSaat() {
  return [] {
    return std::chrono::local_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours{9};
  };
}

// Delivers everything the event queue holds (layout requests, polish and palette changes, timers
// due now, deferred deletes) until it stays empty, so what a test reads is what would be painted.
inline void olaylariBitir() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// A child widget called `ad` that is shown on screen.
inline bool gorunur(QWidget* kok, const QString& ad) {
  auto* w = kok->findChild<QWidget*>(ad);
  return w && w->isVisible();
}

// The text of the notice shown over `w`, empty when none is.
inline QString bildirim(QWidget* w) {
  Bildirim* b = gorunenBildirim(w);
  return b ? b->mesaj() : QString();
}

// With PILTA_GORUNTU_KLASORU set, saves what `cek` takes in the light and the dark palette as PNG
// files there, for looking at the screens by eye.
inline void temalardaKaydet(const QString& ad, const std::function<QPixmap()>& cek) {
  const QString klasor = qEnvironmentVariable("PILTA_GORUNTU_KLASORU");
  if (klasor.isEmpty()) return;
  Tema::o().gecisSuresiAyarla(0);  // the pictures show the new palette, not the fade
  for (TemaModu mod : {TemaModu::acik, TemaModu::koyu}) {
    temaModuAyarla(mod);
    olaylariBitir();
    cek().save(klasor + QLatin1Char('/') + ad +
               (mod == TemaModu::koyu ? QStringLiteral("-koyu.png") : QStringLiteral("-acik.png")));
  }
  temaModuAyarla(TemaModu::acik);
}

// The widget alone.
inline void goruntuAl(QWidget* w, const QString& ad) {
  temalardaKaydet(ad, [w] { return w->grab(); });
}

// The whole screen as the window system shows it (with a window manager: frames and placement).
inline void ekranGoruntusuAl(const QString& ad) {
  temalardaKaydet(ad, [] {
    QTest::qWait(300);  // the window manager and the X server catch up with the repaint
    return QGuiApplication::primaryScreen()->grabWindow(0);
  });
}

// The focusable controls under `kok` that assistive technology would announce without a name,
// as "class objectName (role)", read through the accessibility interfaces as a screen reader
// reads them (a label's buddy counts as the name). Hidden controls are left out, and so are the
// plain scroll areas around a page's or a window's content: the reader names what is focused
// inside them.
inline QStringList adsizKontroller(QWidget* kok) {
  QStringList adsizlar;
  std::function<void(QAccessibleInterface*, int)> gez = [&](QAccessibleInterface* a, int derinlik) {
    if (!a || !a->isValid() || derinlik > 60) return;
    const QAccessible::State st = a->state();
    if (st.invisible) return;
    auto* w = qobject_cast<QWidget*>(a->object());
    if (w && !w->isVisible()) return;
    if (st.focusable && a->role() != QAccessible::Cell &&
        !qobject_cast<QScrollArea*>(a->object()) &&
        a->text(QAccessible::Name).trimmed().isEmpty()) {
      QObject* o = a->object();
      adsizlar << QString::fromLatin1(o ? o->metaObject()->className() : "?") + QLatin1Char(' ') +
                      (o ? o->objectName() : QString()) + QStringLiteral(" (rol ") +
                      QString::number(a->role()) + QLatin1Char(')');
    }
    // The cells of a table are named by the table (checked on their own where it matters).
    if (a->role() == QAccessible::Table) return;
    for (int i = 0; i < a->childCount(); ++i) gez(a->child(i), derinlik + 1);
  };
  gez(QAccessible::queryAccessibleInterface(kok), 0);
  return adsizlar;
}

}  // namespace pilta::test
