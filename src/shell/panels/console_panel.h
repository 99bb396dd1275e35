// The console panel that slides up into the bottom strip.
#pragma once

#include <QWidget>

#include "shell/window/shell_context.h"

namespace zarvek::shell {

class ConsolePanel : public QWidget {
 public:
  ConsolePanel(const ShellContext& c, QWidget* parent);
  void Sync();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QRect CloseRect() const;
  ShellContext c_;
};

}  // namespace zarvek::shell
