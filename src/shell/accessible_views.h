// Screen readers: the accessible objects of the main window's painted views
// (the desk's cells, both hands, the players' scores, the message line, the
// menu items, the panels, the letter chooser and statistics, the console)
// and of the about box. Every name is read from the core's view state when
// it is asked for.
#pragma once

#include <QWidget>

#include "shell/accessible_part.h"

namespace zarvek {
struct Zarvek;
}

namespace zarvek::shell {

// Installs the factory that makes them; once, before the first window.
void InstallAccessibility();

// Tells a screen reader what changed since it was last told: names, the
// cell under the keyboard's frame, the highlighted item, enabled states.
// Costs nothing while no screen reader listens.
class AccessibleNews {
 public:
  AccessibleNews(QWidget& window, const Zarvek& z) : window_(window), z_(z) {}
  void Tell();
  // Tells `listener` instead, even where the platform has no screen reader.
  void Listen(Announce listener) { listener_ = std::move(listener); }

 private:
  QWidget& window_;
  const Zarvek& z_;
  Announce listener_;
};

}  // namespace zarvek::shell
