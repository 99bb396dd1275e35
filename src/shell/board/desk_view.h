// The desk: the board picture with the 225 cell labels over it, drawn by the
// display rule (text colour by state; a selected cell opaque, bordered and
// raised), and the mouse on it: drags, drops, presses, double clicks, hover.
#pragma once

#include <QTimer>
#include <QWidget>

#include "shell/window/shell_context.h"
#include "shell/window/window_actions.h"

namespace zarvek::shell {

class DeskView : public QWidget {
 public:
  DeskView(const ShellContext& c, WindowActions& window, QWidget* parent);

  // The cell under a point of the desk, -1 on the grid between cells.
  int CellAt(QPoint at) const;
  // A cell's label as it is shown now (a selected cell is raised).
  QRect ShownCellRect(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void PaintMarks(QPainter& p);
  void PaintCell(QPainter& p, int index);
  void PaintHint(QPainter& p);
  void PaintPlayedWord(QPainter& p);
  void PaintCursor(QPainter& p);
  void PaintMarkSpan(QPainter& p);

  ShellContext c_;
  WindowActions& window_;
  int pressedCell_ = -1;
  QTimer hintTimer_;
  int shownHint_ = 0;
  QPoint pressAt_;
};

}  // namespace zarvek::shell
