// The main menu panel frmMenu.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>
#include <string>

#include "shell/window/shell_context.h"
#include "shell/window/window_actions.h"

namespace zarvek::shell {

// The main menu frmMenu, with the window buttons and its drag handle.
class MenuPanel : public QWidget {
 public:
  MenuPanel(const ShellContext& c, WindowActions& window, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  ShellContext c_;
  WindowActions& window_;
};

}  // namespace zarvek::shell
