/*
 * Draws one of two pictures by the down_ flag, which a left press sets and a left release clears
 * before running the action.
 */
#include "shell/panels/picture_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace zarvek::shell {

PictureButton::PictureButton(const QPixmap& up, const QPixmap& pressed, QWidget* parent)
    : QWidget(parent), up_(up), pressed_(pressed) {
  setFixedSize(up_.deviceIndependentSize().toSize());
  setCursor(Qt::PointingHandCursor);
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, down_ ? pressed_ : up_);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  down_ = true;
  repaint();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !down_) return;
  down_ = false;
  // Paints at once, so the button is already up while the action runs, however long that takes.
  repaint();
  if (action_) action_();
}

}  // namespace zarvek::shell
