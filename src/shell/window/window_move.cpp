/*
 * Turns a left press into a window move in two stages: Press only records the spot, and Follow,
 * fed the later mouse events, calls Start once the drag distance is covered.
 */
#include "shell/window/window_move.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace zarvek::shell {

void WindowMove::Press(const QMouseEvent& press) {
  if (press.button() != Qt::LeftButton) return;
  pending_ = true;
  following_ = false;
  pressAt_ = press.globalPosition().toPoint();
}

void WindowMove::Start() {
  pending_ = false;
  QWindow* handle = window_->windowHandle();
  if (handle && handle->startSystemMove()) return;
  // Without a window manager that moves windows, follow the mouse ourselves.
  following_ = true;
  // Measured from the press, not from the pointer now: window at (100, 100), press at (130, 110),
  // offset (30, 10).
  offset_ = pressAt_ - window_->pos();
}

void WindowMove::Follow(const QMouseEvent& event) {
  if (!pending_ && !following_) return;
  const QPoint at = event.globalPosition().toPoint();
  // The button state also ends a move whose release never came here.
  if (event.type() == QEvent::MouseButtonRelease || !(event.buttons() & Qt::LeftButton)) {
    pending_ = following_ = false;
  } else if (pending_ && (at - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
    Start();
  } else if (following_) {
    window_->move(at - offset_);
  }
}

}  // namespace zarvek::shell
