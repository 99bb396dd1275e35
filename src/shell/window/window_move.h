// Moving a frameless window by a press on one of its parts: through the
// window manager where it moves windows, else by following the mouse.
#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace zarvek::shell {

class WindowMove {
 public:
  explicit WindowMove(QWidget* window) : window_(window) {}

  // A left press that may start a move. The move starts only once the pointer
  // has travelled the drag distance with the button held: a window manager
  // that takes the pointer on the press would swallow the click or the
  // double-click the press began.
  void Press(const QMouseEvent& press);
  // The mouse events after the press, from whichever widget took it.
  void Follow(const QMouseEvent& event);
  bool Pending() const { return pending_; }

 private:
  void Start();

  QWidget* window_;
  bool pending_ = false;  // pressed, not yet moved far enough
  bool following_ = false;
  QPoint pressAt_;
  QPoint offset_;
};

}  // namespace zarvek::shell
