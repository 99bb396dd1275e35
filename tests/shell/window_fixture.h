// The main window over a port of the shell, as after start-up in English,
// sounds off. The pictures are made once per test program.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <memory>

#include "core/flow/language.h"
#include "core/model/desk.h"
#include "core/zarvek.h"
#include "shell/art/pictures.h"
#include "shell/window/main_window.h"
#include "shell/window/qt_port.h"

namespace zarvek::shell::testing {

inline const Pictures& SharedPictures() {
  static const Pictures pictures = MakePictures();
  return pictures;
}

template <typename PortType = QtPort>
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    z.FlagPlaySound = false;
    window = std::make_unique<MainWindow>(z, port, SharedPictures());
    port.Attach(window.get());
    InitEngLanguage(z);
    ClearDesk(z);
  }
  ~WindowTest() override { port.Attach(nullptr); }

  // Shows the window; its text boxes are made once it is up.
  void ShowWindow() {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
  }

  PortType port;
  Zarvek z{port, 7};
  std::unique_ptr<MainWindow> window;
};

}  // namespace zarvek::shell::testing
