// The settings' scroll bars, painted over the rectangles the style gives its
// parts, so what a click hits is what the player sees.
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionSlider>

#include "shell/settings/settings_widgets.h"

namespace zarvek::shell {

namespace {

const QColor kGroove(178, 184, 194);
const QColor kGrooveShadow(120, 126, 138);
const QColor kButtonTop(250, 250, 250);
const QColor kButtonBottom(218, 218, 218);
const QColor kButtonRim(150, 150, 150);
const QColor kArrow(64, 64, 64);
const QColor kThumbTop(70, 110, 180);
const QColor kThumbBottom(31, 63, 122);  // the value labels' blue
const QColor kThumbRim(20, 42, 84);

void Groove(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(kGroove);
  p.drawRect(r);
  // Shaded along the left and top edges, so the groove lies below the face.
  p.setPen(QPen(kGrooveShadow, 1));
  // The half-pixel offset centres the one-pixel pen on a pixel column; on a whole coordinate
  // antialiasing would smear it over two.
  p.drawLine(QPointF(r.left() + 0.5, r.top()), QPointF(r.left() + 0.5, r.bottom()));
  p.drawLine(QPointF(r.left(), r.top() + 0.5), QPointF(r.right(), r.top() + 0.5));
}

void ArrowButton(QPainter& p, const QRectF& r, bool up, bool pressed, bool enabled) {
  const QRectF face = r.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient g(face.topLeft(), face.bottomLeft());
  g.setColorAt(0, pressed ? kButtonBottom : kButtonTop);
  g.setColorAt(1, pressed ? kButtonTop.darker(110) : kButtonBottom);
  p.setPen(QPen(kButtonRim, 1));
  p.setBrush(g);
  p.drawRoundedRect(face, 2, 2);
  const QPointF c = face.center() + (pressed ? QPointF(0.5, 0.5) : QPointF());
  // Half the arrow's base, taken from the shorter side so it fits any button shape. A face of 15
  // by 20 gives 4.2, so an arrow 8.4 wide and 4.2 high.
  const qreal w = std::min(face.width(), face.height()) * 0.28;
  QPainterPath arrow;
  // The two base corners come first, then the tip; `up` swaps which side of the centre each lies
  // on.
  arrow.moveTo(c.x() - w, c.y() + (up ? w / 2 : -w / 2));
  arrow.lineTo(c.x() + w, c.y() + (up ? w / 2 : -w / 2));
  arrow.lineTo(c.x(), c.y() + (up ? -w / 2 : w / 2));
  arrow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(enabled ? kArrow : kButtonRim);
  p.drawPath(arrow);
}

void Thumb(QPainter& p, const QRectF& r, bool pressed, bool enabled) {
  // The wider inset at left and right lets a strip of groove show beside the thumb.
  const QRectF face = r.adjusted(1.5, 0.5, -1.5, -0.5);
  // The gradient runs from left to right, so `top` colours the left edge and `bottom` the right.
  QLinearGradient g(face.topLeft(), face.topRight());
  const QColor top = enabled ? kThumbTop : QColor(150, 160, 176);
  const QColor bottom = enabled ? kThumbBottom : QColor(120, 128, 140);
  g.setColorAt(0, pressed ? top.lighter(115) : top);
  g.setColorAt(1, pressed ? bottom.lighter(115) : bottom);
  p.setPen(QPen(kThumbRim, 1));
  p.setBrush(g);
  p.drawRoundedRect(face, 3, 3);
  // Three grip lines across its middle.
  p.setPen(QPen(QColor(255, 255, 255, 150), 1));
  const qreal cy = face.center().y();
  for (int k = -1; k <= 1; ++k) {
    // Rounding before adding a half puts each line on the middle of a pixel row: cy = 50.2 gives
    // 47.5, 50.5 and 53.5.
    const qreal y = std::round(cy + 3 * k) + 0.5;
    // A thumb too short for all three lines drops those that would touch its rim.
    if (y - 1 <= face.top() || y + 1 >= face.bottom()) continue;
    p.drawLine(QPointF(face.left() + 3, y), QPointF(face.right() - 3, y));
  }
}

}  // namespace

// The option carries the bar's current range and value, so the slider's rectangle follows the
// position. It must be filled anew for each call.
QRect SettingScrollBar::PartRect(QStyle::SubControl part) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

void SettingScrollBar::paintEvent(QPaintEvent*) {
  QStyleOptionSlider option;
  initStyleOption(&option);
  const bool enabled = isEnabled();
  const auto pressed = [&option](QStyle::SubControl part) {
    return (option.activeSubControls & part) && (option.state & QStyle::State_Sunken);
  };
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The groove goes first, since the buttons and the thumb are painted over it.
  Groove(p, PartRect(QStyle::SC_ScrollBarGroove));
  ArrowButton(p, PartRect(QStyle::SC_ScrollBarSubLine), true, pressed(QStyle::SC_ScrollBarSubLine),
              enabled);
  ArrowButton(p, PartRect(QStyle::SC_ScrollBarAddLine), false, pressed(QStyle::SC_ScrollBarAddLine),
              enabled);
  Thumb(p, PartRect(QStyle::SC_ScrollBarSlider), pressed(QStyle::SC_ScrollBarSlider), enabled);
  if (hasFocus()) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kThumbBottom, 2));
    p.setBrush(Qt::NoBrush);
    // The pen is two pixels wide and centred on the outline, so an inset of one keeps the whole
    // ring inside the widget.
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

}  // namespace zarvek::shell
