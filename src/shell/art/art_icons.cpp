// Small pictures: menu orbs in five brightness frames, the message lamps,
// player lights, window buttons, drag handle, arrows and the tray icon.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "shell/art/art_util.h"
#include "shell/art/pictures.h"

namespace zarvek::shell {

namespace {

// A glass orb whose glow goes from dull pewter (t = 0) to bright amber (t = 1).
QPixmap Orb(qreal r, double t) {
  // The 13 pixel canvas is sized for the glow, whose radius of 6.5 reaches its edges. The orb
  // itself has a radius of 4.6, the same for every `t`, so changing frames doesn't move it.
  QImage image = art::Canvas(13, 13, r);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(6.5, 6.5);
  // Halfway, at t = 0.5, the core is (170, 129, 58): each channel is mixed on its own and rounded.
  const QColor core = art::Mix(QColor(84, 80, 76), QColor(255, 178, 40), t);
  const QColor rim = art::Mix(QColor(36, 34, 32), QColor(150, 70, 8), t);
  // The dullest frame has no glow at all. From there its opacity grows with `t`, from 40 at 0.25
  // to 160 at 1, and fades to nothing at the rim, so no hard edge shows.
  if (t > 0) {
    QRadialGradient glow(c, 6.5);
    glow.setColorAt(0, QColor(255, 200, 90, static_cast<int>(160 * t)));
    glow.setColorAt(1, QColor(255, 160, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 6.5, 6.5);
  }
  // The light's centre is moved up and left of the orb's, which makes the flat disc look round.
  QRadialGradient body(c + QPointF(-1.5, -1.5), 6);
  body.setColorAt(0, art::Shade(core, 1.35));
  body.setColorAt(0.6, core);
  body.setColorAt(1, rim);
  p.setPen(QPen(QColor(20, 12, 6, 200), 0.8));
  p.setBrush(body);
  p.drawEllipse(c, 4.6, 4.6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  // A small pale gloss goes on last, over the body.
  p.drawEllipse(QPointF(5.0, 4.6), 1.6, 1.1);
  return QPixmap::fromImage(image);
}

// Draws a lamp that fills its whole canvas, with no outline, since at 4 by 5 pixels a line would
// swallow the colour. The tone runs from a much lighter centre through the plain colour to a rim
// at 45% of its brightness.
QPixmap Lamp(qreal r, const QColor& colour, int w, int h) {
  QImage image = art::Canvas(w, h, r);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The radius follows the longer side: 7 / 1.6, about 4.4, for a 7 pixel lamp. The centre sits
  // slightly high and left.
  QRadialGradient g(QPointF(w / 2.0 - 0.5, h / 2.0 - 0.8), std::max(w, h) / 1.6);
  g.setColorAt(0, art::Shade(colour, 1.7));
  g.setColorAt(0.5, colour);
  g.setColorAt(1, art::Shade(colour, 0.45));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QRectF(0, 0, w, h));
  return QPixmap::fromImage(image);
}

// Both states share the canvas, the body's size and its outline, so switching between them changes
// the colour and the halo but not the place.
QPixmap Light(qreal r, bool on) {
  QImage image = art::Canvas(11, 11, r);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(5.5, 5.5);
  // The halo goes under the body, which then covers its bright middle and leaves only the soft
  // ring outside. An unlit light has none.
  if (on) {
    QRadialGradient halo(c, 5.5);
    halo.setColorAt(0, QColor(140, 255, 120, 200));
    halo.setColorAt(1, QColor(60, 255, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, 5.5, 5.5);
  }
  QRadialGradient g(c + QPointF(-1, -1), 4.5);
  g.setColorAt(0, on ? QColor(230, 255, 210) : QColor(90, 110, 90));
  g.setColorAt(0.5, on ? QColor(70, 230, 60) : QColor(34, 56, 36));
  g.setColorAt(1, on ? QColor(10, 110, 20) : QColor(14, 24, 14));
  p.setPen(QPen(QColor(10, 10, 6, 220), 0.8));
  p.setBrush(g);
  p.drawEllipse(c, 3.6, 3.6);
  return QPixmap::fromImage(image);
}

// A round brass window button with a glyph; pressed ones sit deeper.
QPixmap Button(qreal r, bool close, bool pressed) {
  QImage image = art::Canvas(14, 14, r);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(7, 7);
  // A raised button is lit from the top left. Pressing it moves the gradient's centre to the lower
  // right and darkens the brass, so it seems to tip inwards.
  QRadialGradient g(c + (pressed ? QPointF(1, 1) : QPointF(-2, -2)), 8);
  g.setColorAt(0, pressed ? QColor(150, 110, 50) : QColor(255, 232, 168));
  g.setColorAt(0.7, pressed ? QColor(110, 74, 30) : QColor(190, 142, 62));
  g.setColorAt(1, QColor(70, 44, 16));
  p.setPen(QPen(QColor(28, 16, 6), 0.9));
  p.setBrush(g);
  p.drawEllipse(c, 6.2, 6.2);
  p.setPen(QPen(QColor(60, 30, 10), 1.6, Qt::SolidLine, Qt::RoundCap));
  // The glyph sinks with the button by half a pixel each way; the button's rim stays put.
  const QPointF d = pressed ? QPointF(0.5, 0.5) : QPointF(0, 0);
  if (close) {
    p.drawLine(QPointF(4.6, 4.6) + d, QPointF(9.4, 9.4) + d);
    p.drawLine(QPointF(9.4, 4.6) + d, QPointF(4.6, 9.4) + d);
  } else {
    // The other glyph is a single bar, set low in the circle.
    p.drawLine(QPointF(4.4, 9.0) + d, QPointF(9.6, 9.0) + d);
  }
  return QPixmap::fromImage(image);
}

// A row of eleven brass studs, 4 pixels apart from x = 2 to 42. Each has a dark dot drawn first
// and shifted by 0.6, which shows past the stud as its shadow. The last shadow ends at 43.9, just
// inside the 44 pixel width.
QPixmap Grip(qreal r) {
  QImage image = art::Canvas(44, 8, r);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 11; ++i) {
    const double x = 2 + i * 4;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawEllipse(QPointF(x + 0.6, 4.6), 1.3, 1.3);
    p.setBrush(QColor(236, 196, 122, 200));
    p.drawEllipse(QPointF(x, 4), 1.1, 1.1);
  }
  return QPixmap::fromImage(image);
}

// The two directions fill the same box, from 1 to 15 across and 1 to 9 down, so they line up when
// placed one above the other. A pressed arrow lights up in amber instead of moving.
QPixmap Arrow(qreal r, bool up, bool pressed) {
  QImage image = art::Canvas(16, 10, r);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF tri;
  if (up)
    tri << QPointF(8, 1) << QPointF(15, 9) << QPointF(1, 9);
  else
    tri << QPointF(1, 1) << QPointF(15, 1) << QPointF(8, 9);
  // The gradient runs from top to bottom in both directions, so the light comes from above for
  // each.
  QLinearGradient g(0, 0, 0, 10);
  g.setColorAt(0, pressed ? QColor(255, 224, 120) : QColor(150, 130, 110));
  g.setColorAt(1, pressed ? QColor(230, 140, 20) : QColor(80, 64, 50));
  p.setPen(QPen(QColor(20, 12, 6), 0.8));
  p.setBrush(g);
  p.drawPolygon(tri);
  return QPixmap::fromImage(image);
}

// Draws one step of the green arrow's glow. Only the colour depends on `t`; the shape is fixed, so
// the steps can follow each other without a jump.
QPixmap RightArrow(qreal r, double t) {
  QImage image = art::Canvas(22, 16, r);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF arrow;
  // The corners run clockwise from the shaft's top left: a shaft 6 pixels high, then a head 14
  // high with its tip at (21, 8).
  arrow << QPointF(1, 5) << QPointF(11, 5) << QPointF(11, 1) << QPointF(21, 8) << QPointF(11, 15)
        << QPointF(11, 11) << QPointF(1, 11);
  QLinearGradient g(0, 0, 0, 16);
  // Nearly all the change is in the green channel, which goes from 150 to 255; at t = 0.5 the
  // colour is (115, 203, 110).
  const QColor hot = art::Mix(QColor(110, 150, 110), QColor(120, 255, 110), t);
  g.setColorAt(0, art::Shade(hot, 1.3));
  g.setColorAt(1, art::Shade(hot, 0.6));
  p.setPen(QPen(QColor(10, 30, 10), 0.9));
  p.setBrush(g);
  p.drawPolygon(arrow);
  return QPixmap::fromImage(image);
}

// A dark red disc with a white cross. The half pixel inset keeps the one pixel outline inside the
// canvas.
QPixmap Back(qreal r) {
  QImage image = art::Canvas(12, 12, r);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(240, 220, 180), 1));
  p.setBrush(QColor(120, 40, 30));
  p.drawEllipse(QRectF(0.5, 0.5, 11, 11));
  p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3.8, 3.8), QPointF(8.2, 8.2));
  p.drawLine(QPointF(8.2, 3.8), QPointF(3.8, 8.2));
  return QPixmap::fromImage(image);
}

// The learn mode's pointer: a small brass badge with a question mark.
QPixmap Pointer(qreal r) {
  // The question mark is centred in the whole canvas, which the disc fills evenly, so it sits in
  // the middle of the badge.
  QImage image = art::Canvas(15, 15, r);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient g(QPointF(5.5, 5), 8);
  g.setColorAt(0, QColor(255, 236, 170));
  g.setColorAt(0.7, QColor(196, 146, 60));
  g.setColorAt(1, QColor(100, 66, 24));
  p.setPen(QPen(QColor(30, 18, 6), 0.9));
  p.setBrush(g);
  p.drawEllipse(QRectF(0.5, 0.5, 14, 14));
  p.setFont(art::GameFont(11, true));
  p.setPen(QColor(60, 34, 10));
  p.drawText(QRectF(0, 0, 15, 15), Qt::AlignCenter, QStringLiteral("?"));
  return QPixmap::fromImage(image);
}

// The pointer over the learn mode's arrow while a click can end the wait:
// an ivory hand pointing up, with a small green arrow at its wrist.
QPixmap ArrowPointer(qreal r) {
  // The index finger's tip is at about (8.3, 0.5), neither in a corner nor at the centre. Moving
  // the hand within the canvas moves the spot it points at.
  QImage image = art::Canvas(26, 26, r);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath hand;
  hand.addRoundedRect(QRectF(6, 0.5, 4.6, 13), 2.3, 2.3);  // the index finger
  hand.addRoundedRect(QRectF(10, 7, 4.2, 8), 2.1, 2.1);    // three folded fingers
  hand.addRoundedRect(QRectF(13.6, 8, 4.2, 7.5), 2.1, 2.1);
  hand.addRoundedRect(QRectF(6, 10, 12, 10.5), 3.5, 3.5);  // the palm
  QPainterPath thumb;
  thumb.moveTo(6.5, 13.5);
  thumb.lineTo(2.6, 10.6);
  thumb.quadTo(0.4, 10.4, 1.2, 12.8);
  thumb.lineTo(6.5, 19);
  thumb.closeSubpath();
  // The fingers, palm and thumb overlap on purpose. Merged into one shape they get a single
  // outline; left apart, each piece would be stroked right across the hand, and the default
  // odd-even fill would leave holes where two overlap.
  hand = hand.united(thumb).simplified();
  QLinearGradient g(0, 0, 18, 20);
  g.setColorAt(0, QColor(255, 252, 240));
  g.setColorAt(1, QColor(222, 200, 156));
  p.setPen(QPen(QColor(40, 24, 8), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(hand);
  p.setPen(QPen(QColor(120, 90, 50), 0.7));
  // The merge also removed the edges between the fingers, so two thin lines put the folds back.
  p.drawLine(QPointF(13.8, 10.2), QPointF(13.8, 13.4));
  p.drawLine(QPointF(10.4, 10.6), QPointF(10.4, 13.6));
  QPolygonF arrow;
  // Painted after the hand, so that it covers the wrist. The shaft is 3 pixels high around y = 21
  // and the tip reaches x = 25; mitred joins keep its corners sharp at this size.
  arrow << QPointF(13, 19.5) << QPointF(18.5, 19.5) << QPointF(18.5, 16.5) << QPointF(25, 21)
        << QPointF(18.5, 25.5) << QPointF(18.5, 22.5) << QPointF(13, 22.5);
  QLinearGradient a(0, 16, 0, 26);
  a.setColorAt(0, QColor(170, 255, 150));
  a.setColorAt(1, QColor(40, 150, 40));
  p.setPen(QPen(QColor(10, 40, 10), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(a);
  p.drawPolygon(arrow);
  return QPixmap::fromImage(image);
}

// Draws a face at one exact size, with everything in proportion: at 16 pixels the letter is 10
// high and the edge 1 wide, at 48 they are 32 and 2. The ratio is 1 because `size` already counts
// device pixels.
QPixmap TrayFace(int size) {
  QImage image = art::Canvas(size, size, 1);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF face(0.5, 0.5, size - 1.5, size - 1.5);
  QLinearGradient g(face.topLeft(), face.bottomRight());
  g.setColorAt(0, QColor(255, 248, 226));
  g.setColorAt(1, QColor(212, 186, 130));
  // Below 24 pixels the edge would get thinner than one pixel and fade, so it is held at 1.
  p.setPen(QPen(QColor(90, 60, 26), std::max(1.0, size / 24.0)));
  p.setBrush(g);
  p.drawRoundedRect(face, size / 7.0, size / 7.0);
  p.setFont(art::GameFont(size * 2 / 3, true));
  p.setPen(QColor(66, 40, 18));
  p.drawText(face, Qt::AlignCenter, QStringLiteral("Z"));
  return QPixmap::fromImage(image);
}

// One entry for each element of Pictures::trayFaces. MakeIconPictures() writes there by this
// array's index, so a size added here needs room there as well.
constexpr std::array<int, 4> kTraySizes = {16, 22, 32, 48};

}  // namespace

void MakeIconPictures(Pictures& p, qreal r) {
  // Dividing by 4 spreads five frames over 0, 0.25, 0.5, 0.75 and 1. With another number of frames
  // the divisor must become that number less one, or the last frame misses full brightness or
  // passes it.
  for (int i = 0; i < kBrightnessFrames; ++i) p.bw[i] = Orb(r, i / 4.0);
  p.lampG = Lamp(r, QColor(60, 230, 90), 4, 5);
  p.lightOn = Light(r, true);
  p.lightOff = Light(r, false);
  // In these pairs the name ending in 1 is the picture at rest and the one ending in 2 the pressed
  // picture.
  p.min1 = Button(r, false, false);
  p.min2 = Button(r, false, true);
  p.exit1 = Button(r, true, false);
  p.exit2 = Button(r, true, true);
  p.grip = Grip(r);
  p.arrowUp1 = Arrow(r, true, false);
  p.arrowUp2 = Arrow(r, true, true);
  p.arrowDown1 = Arrow(r, false, false);
  p.arrowDown2 = Arrow(r, false, true);
  // The same five steps as the orbs, from dull to bright.
  for (int i = 0; i < 5; ++i) p.arrRight[i] = RightArrow(r, i / 4.0);
  p.back2 = Back(r);
  // Both lamps have the same size and differ only in colour, so one can replace the other in
  // place.
  p.chooserLampOn = Lamp(r, QColor(255, 170, 30), 7, 7);
  p.chooserLampOff = Lamp(r, QColor(90, 60, 30), 7, 7);
  p.pointer = Pointer(r);
  p.arrowPointer = ArrowPointer(r);
  // The tray's faces are icon sizes in device pixels, the same at every ratio.
  for (std::size_t i = 0; i < kTraySizes.size(); ++i) p.trayFaces[i] = TrayFace(kTraySizes[i]);
}

// The game has one icon, the SVG its desktop entry shows: the icon theme's
// when the game is installed where the theme looks, else the copy built into
// the program from the same file. The drawn faces stand in only where no SVG
// can be drawn (Qt's SVG icon engine missing).
QIcon GameIcon(const Pictures& p) {
  QIcon icon =
      QIcon::fromTheme(QStringLiteral("zarvek"), QIcon(QStringLiteral(":/zarvek/zarvek.svg")));
  // An icon can be found and still be impossible to draw, so the test asks for a real 16 by 16
  // pixmap instead of trusting that the icon exists.
  if (!icon.pixmap(16, 16).isNull()) return icon;
  // Starts again from an empty icon, so that no part of the undrawable one is left beside the
  // faces. With several sizes added, Qt picks the one that suits each request. MakeIconPictures()
  // must have drawn them by then.
  icon = QIcon();
  for (const QPixmap& face : p.trayFaces) icon.addPixmap(face);
  return icon;
}

}  // namespace zarvek::shell
