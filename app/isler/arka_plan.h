#pragma once
// Work handed to a worker runs behind the window, in a pool of its own: Qt's global pool also
// paints (large fills of the raster engine are shared out to it and waited for), so a long task
// there would hold the window's painting until it ends. While it lives, an ArkaPlanOnceligi lowers
// the calling thread's scheduling priority, so that on a busy two-core machine the interface thread
// gets the processor first (Linux: the thread's nice value; elsewhere nothing changes). A pooled
// thread gets its old value back for its next task where the system allows raising it again.
#include <optional>

class QThreadPool;

#ifdef __linux__
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#endif

namespace pilta {

// The pool for work behind the window (distribution, bound, fixing, outputs, preview); owned by
// the application object.
QThreadPool& arkaPlanHavuzu();
// True once the application is quitting: long work stops early so that closing never waits on it.
bool arkaPlanKapaniyor();

class ArkaPlanOnceligi {
 public:
  ArkaPlanOnceligi() {
#ifdef __linux__
    errno = 0;
    const int eski = getpriority(PRIO_PROCESS, 0);
    if (errno == 0 && setpriority(PRIO_PROCESS, 0, std::min(eski + 10, 19)) == 0) eski_ = eski;
#endif
  }
  ~ArkaPlanOnceligi() {
#ifdef __linux__
    // Raising it back may be refused to an unprivileged process; the thread then stays lower.
    if (eski_) (void)setpriority(PRIO_PROCESS, 0, *eski_);
#endif
  }
  ArkaPlanOnceligi(const ArkaPlanOnceligi&) = delete;
  ArkaPlanOnceligi& operator=(const ArkaPlanOnceligi&) = delete;

 private:
  std::optional<int> eski_;
};

}  // namespace pilta
