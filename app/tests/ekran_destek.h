#pragma once
// Shared by the screen tests: looking at a widget by name, the visible notice, and screenshots
// for checking the screens by eye.
#include <QLatin1Char>
#include <QString>
#include <QWidget>
#include <QtTest>

#include "bilesenler/ortak.h"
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

// With PILTA_GORUNTU_KLASORU set, saves the widget in the light and the dark palette as PNG files
// there, for looking at the screens by eye.
inline void goruntuAl(QWidget* w, const QString& ad) {
  const QString klasor = qEnvironmentVariable("PILTA_GORUNTU_KLASORU");
  if (klasor.isEmpty()) return;
  Tema::o().gecisSuresiAyarla(0);  // the pictures show the new palette, not the fade
  for (TemaModu mod : {TemaModu::acik, TemaModu::koyu}) {
    temaModuAyarla(mod);
    olaylariBitir();
    w->grab().save(
        klasor + QLatin1Char('/') + ad +
        (mod == TemaModu::koyu ? QStringLiteral("-koyu.png") : QStringLiteral("-acik.png")));
  }
  temaModuAyarla(TemaModu::acik);
}

}  // namespace pilta::test
