// Tells a screen reader what changed since it was last told: names, the
// cell under the keyboard's frame, the highlighted item, enabled states.
#pragma once

#include <QWidget>

#include "shell/access/tellable.h"

namespace zarvek {
struct Zarvek;
}

namespace zarvek::shell {

class AccessibleNews {
 public:
  AccessibleNews(QWidget& window, const Zarvek& z) : window_(window), z_(z) {}
  // Costs nothing while no screen reader listens.
  void Tell();
  // Tells `listener` instead, even where the platform has no screen reader.
  void Listen(Announce listener) { listener_ = std::move(listener); }

 private:
  QWidget& window_;
  const Zarvek& z_;
  Announce listener_;
};

}  // namespace zarvek::shell
