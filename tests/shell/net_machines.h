// Machines of the network game for tests: a game state over a recording
// port whose waits run the Qt event loop, with the real sockets listening
// on the loopback address only. Every wait is bounded, so a broken
// connection fails the test instead of hanging it.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QThread>
#include <functional>

#include "core/model/desk.h"
#include "core/model/texts.h"
#include "core/zarvek.h"
#include "shell/platform/qt_net_port.h"
#include "support/recording_port.h"

namespace zarvek::testing {

inline constexpr int kWaitMs = 5000;

inline void Pump() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Runs the event loop until `done` holds or the time is up.
inline bool PumpUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > kWaitMs) return false;
    Pump();
    QThread::msleep(1);
  }
  return true;
}

inline void PumpFor(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    Pump();
    QThread::msleep(1);
  }
}

inline int FreeLoopbackPort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
  return probe.serverPort();
}

class CountingPort : public RecordingPort {
 public:
  void Refresh(View what) override {
    RecordingPort::Refresh(what);
    if (what == View::Desk) ++deskRefreshes;
  }
  int deskRefreshes = 0;
};

struct Machine {
  explicit Machine(std::uint32_t seed = 1) : z(port, seed) {
    AssignEnglishTexts(z);
    ClearDesk(z);
    port.onYield = Pump;
  }
  CountingPort port;
  Zarvek z;
  shell::QtNetPort net{z, QHostAddress::LocalHost};
};

}  // namespace zarvek::testing
