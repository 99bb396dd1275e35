// The Qt port's yields: the search's yield lets the event loop run about once
// a millisecond however often it is called; the ordinary yield runs it every
// time.
#include "shell/window/qt_port.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <thread>

namespace zarvek::shell {
namespace {

class QtPortYieldTest : public ::testing::Test {
 protected:
  QtPortYieldTest() {
    QObject::connect(&turn, &QTimer::timeout, [this] { ++turns; });
    turn.start(0);
    QCoreApplication::processEvents();
  }

  // Calls the search's yield for `ms` milliseconds; the calls made.
  long Burst(int ms) {
    QElapsedTimer clock;
    clock.start();
    long calls = 0;
    while (clock.elapsed() < ms) {
      port.SearchYield();
      ++calls;
    }
    return calls;
  }

  // Whether one call of `yield` lets a posted event through.
  template <class Yield>
  bool LetsThrough(Yield yield) {
    bool delivered = false;
    QTimer::singleShot(0, [&delivered] { delivered = true; });
    yield();
    return delivered;
  }

  QtPort port;
  QTimer turn;
  int turns = 0;
};

// Every ordinary yield is a turn of the loop: the animations and the
// network's sends rely on each of them.
TEST_F(QtPortYieldTest, OrdinaryYieldsAreNeverHeldBack) {
  Burst(3);
  turns = 0;
  for (int i = 0; i < 10; ++i) port.DoEvents();
  EXPECT_EQ(turns, 10);
}

TEST_F(QtPortYieldTest, SearchYieldsRunTheLoopAboutOnceAMillisecond) {
  QElapsedTimer clock;
  clock.start();
  turns = 0;
  const long calls = Burst(30);
  const qint64 ms = clock.elapsed();
  EXPECT_GE(turns, 2);
  EXPECT_LE(turns, ms + 2);
  EXPECT_GT(calls, 100L * turns);
}

// A search that begins long after the loop last ran lets it run within a
// few dozen of its yields.
TEST_F(QtPortYieldTest, SearchYieldsAfterAPauseRunTheLoopSoon) {
  Burst(3);
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  EXPECT_TRUE(LetsThrough([this] {
    for (int i = 0; i < 32; ++i) port.SearchYield();
  }));
}

// A batch of search yields looks at the clock where as many single ones
// would, and ends with the yield that ran the loop.
TEST_F(QtPortYieldTest, BatchedSearchYieldsRunTheLoopAsSingleOnesDo) {
  Burst(3);
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  int made = 0;
  EXPECT_TRUE(LetsThrough([&] { made = port.SearchYields(1000); }));
  EXPECT_GE(made, 1);
  EXPECT_LE(made, 32);
  // Right after the loop ran, a whole batch passes without running it.
  turns = 0;
  EXPECT_EQ(port.SearchYields(20), 20);
  EXPECT_EQ(turns, 0);
}

}  // namespace
}  // namespace zarvek::shell
