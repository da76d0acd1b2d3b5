/*
 * Creates the shared worker pool on first use and keeps a quit flag that running tasks poll, since
 * nothing here interrupts them.
 */
#include "isler/arka_plan.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

namespace pilta {

namespace {
std::atomic<bool> kapaniyor{false};
}

QThreadPool& arkaPlanHavuzu() {
  static QThreadPool* havuz = [] {
    QCoreApplication* uygulama = QCoreApplication::instance();
    auto* h = new QThreadPool(uygulama);
    // At least two, so that on a single core one long task still leaves a thread free.
    h->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    if (uygulama)
      QObject::connect(uygulama, &QCoreApplication::aboutToQuit, [] { kapaniyor = true; });
    return h;
  }();
  return *havuz;
}

bool arkaPlanKapaniyor() { return kapaniyor.load(std::memory_order_relaxed); }

}  // namespace pilta
