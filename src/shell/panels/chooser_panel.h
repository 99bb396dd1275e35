// The letter chooser panel of the bottom strip.
#pragma once

#include <QWidget>

#include "shell/window/shell_context.h"

namespace zarvek::shell {

// frmSelectLetter: the alphabet, for the letter a star stands for.
class ChooserPanel : public QWidget {
 public:
  ChooserPanel(const ShellContext& c, QWidget* parent);
  void Sync();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int CellAt(QPoint at) const;
  QRect CellRect(int j) const;
  ShellContext c_;
  int pressed_ = -1;
};

}  // namespace zarvek::shell
