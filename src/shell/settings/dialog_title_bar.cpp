/*
 * Paints the dialog's caption and turns mouse input on it into moving or closing. A left press
 * either arms the close box through closePressed_ or starts a move through move_, and later mouse
 * events finish whichever began. CloseRect() serves both painting and hit-testing, so the two
 * can't drift apart.
 */
#include "shell/settings/dialog_title_bar.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace zarvek::shell {

DialogTitleBar::DialogTitleBar(QWidget* dialog, std::function<void()> close)
    : QWidget(dialog), close_(std::move(close)), move_(dialog) {
  setObjectName(QStringLiteral("titleBar"));
  // One pixel in from the dialog's edge on three sides, which leaves its border line visible.
  setGeometry(1, 1, dialog->width() - 2, kHeight);
  connect(dialog, &QWidget::windowTitleChanged, this, [this] { update(); });
}

QRect DialogTitleBar::CloseRect() const {
  // A square two pixels from the top, right and bottom edges: with a width of 484 it is 16 by 16
  // at x = 466.
  return QRect(width() - kHeight + 2, 2, kHeight - 4, kHeight - 4);
}

void DialogTitleBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The dialog is modal, so its caption is always the active one.
  QLinearGradient g(0, 0, width(), 0);
  g.setColorAt(0, QColor(10, 36, 106));
  g.setColorAt(1, QColor(166, 202, 240));
  p.fillRect(rect(), g);
  QFont font = window()->font();
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(rect().adjusted(6, 0, -kHeight, 0), Qt::AlignLeft | Qt::AlignVCenter,
             window()->windowTitle());
  // The close box: a raised button with a cross, sunken while pressed.
  const QRectF box = QRectF(CloseRect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(closePressed_ ? QColor(64, 64, 64) : Qt::white);
  p.setBrush(QColor(212, 208, 200));
  p.drawRect(box);
  p.setPen(QPen(closePressed_ ? Qt::white : QColor(64, 64, 64), 1));
  p.drawLine(box.bottomLeft(), box.bottomRight());
  p.drawLine(box.topRight(), box.bottomRight());
  p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
  const QPointF c = box.center() + (closePressed_ ? QPointF(1, 1) : QPointF());
  const double r = box.width() / 4.5;
  p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
  p.drawLine(c + QPointF(r, -r), c + QPointF(-r, r));
}

void DialogTitleBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (CloseRect().contains(event->position().toPoint())) {
    closePressed_ = true;
    update();
    return;
  }
  move_.Press(*event);
}

void DialogTitleBar::mouseMoveEvent(QMouseEvent* event) {
  move_.Follow(*event);
}

void DialogTitleBar::mouseReleaseEvent(QMouseEvent* event) {
  move_.Follow(*event);
  if (!closePressed_) return;
  closePressed_ = false;
  update();
  // Closing needs press and release both inside the box, so sliding off before release cancels it.
  // The state is reset first, and the callback comes last because it may close the dialog.
  if (CloseRect().contains(event->position().toPoint()) && close_) close_();
}

}  // namespace zarvek::shell
