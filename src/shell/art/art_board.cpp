// The board (walnut squares on a grey grid, the four bonus colours and the
// light-grey centre), the ivory hand tile and the stop sign.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "core/model/desk.h"
#include "shell/art/art_util.h"
#include "shell/art/pictures.h"
#include "shell/board/layout.h"

namespace zarvek::shell {

namespace {

// The centre is tested first, so it stays light grey whatever bonus the tables give it. The switch
// has no default, which lets the compiler warn when a new bonus has no colour.
QColor SquareColour(Bonus bonus, bool centre) {
  if (centre) return QColor(208, 210, 214);
  switch (bonus) {
    case Bonus::WordX3:
      return QColor(200, 44, 38);
    case Bonus::WordX2:
      return QColor(40, 92, 206);
    case Bonus::LetterX3:
      return QColor(226, 180, 26);
    case Bonus::LetterX2:
      return QColor(44, 156, 70);
    case Bonus::None:
      break;
  }
  return QColor(74, 52, 36);
}

// Ten corners, 36 degrees apart, alternate between the outer and the inner radius to give five
// points. The first is at -90 degrees, which is straight up because y grows downwards. The
// painter's current pen and brush are used.
void Star(QPainter& p, QPointF c, double outer, double inner) {
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 == 0 ? outer : inner;
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  p.drawPath(star);
}

// Draws one square in one of two ways: plain ones are cut from the shared wood sheet, while bonus
// squares and the centre get a gradient of their colour, lighter above and darker below.
void Square(QPainter& p, const QImage& wood, int index, const BonusTables& bonus) {
  const QRectF r = layout::SquareRect(index);
  const bool centre = index == kCentreIndex;
  const Bonus kind = BonusAt(bonus, index);
  const QColor base = SquareColour(kind, centre);
  p.setPen(Qt::NoPen);
  if (kind == Bonus::None && !centre) {
    // The rounded clip must not outlive this square, or the bevel and the squares after it would
    // be cut off too.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(r, 2, 2);
    p.setClipPath(clip);
    const qreal ratio = wood.devicePixelRatio();
    // The index picks a different patch of the sheet, so neighbours don't share a continuous
    // grain: square 10 takes its wood from (170, 130). An offset is at most 199, and 199 + 21 =
    // 220 stays inside the 240 pixel sheet. The source rectangle counts the image's device pixels,
    // hence the ratio; the target doesn't.
    p.drawImage(
        QRectF(r.topLeft(), QSizeF(21, 21)), wood,
        QRectF((index * 37) % 200 * ratio, (index * 53) % 200 * ratio, 21 * ratio, 21 * ratio));
    p.restore();
  } else {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, art::Shade(base, 1.18));
    g.setColorAt(1, art::Shade(base, 0.82));
    p.setBrush(g);
    p.drawRoundedRect(r, 2, 2);
  }
  art::Bevel(p, r, 2, 2, true, 0.55);
  if (centre) {
    p.setBrush(QColor(150, 154, 160));
    // Bevel() restores the painter, so the pen is still off and the star has no outline.
    Star(p, r.center(), 7.5, 3.2);
  }
}

// Layers the board from the bottom up: steel, a diagonal sheen, the squares, then the thin frame.
// The squares come after the sheen, so it tints only the grid between them.
QPixmap MakeBoard(qreal ratio) {
  const QRect rect(0, 0, layout::kDesk.width(), layout::kDesk.height());
  QImage board = art::Canvas(rect.width(), rect.height(), ratio, QImage::Format_RGB32);
  QPainter p(&board);
  p.setRenderHint(QPainter::Antialiasing);
  // The grey grid: brushed steel between the squares.
  const QImage steel = art::Felt(rect.width(), rect.height(), QColor(128, 133, 140), 3, ratio);
  p.drawImage(0, 0, steel);
  QLinearGradient sheen(0, 0, rect.width(), rect.height());
  sheen.setColorAt(0, QColor(255, 255, 255, 50));
  sheen.setColorAt(1, QColor(0, 0, 0, 60));
  p.fillRect(rect, sheen);
  // One sheet serves all plain squares, since working out wood noise for each of them would cost
  // far more.
  const QImage wood = art::Wood(240, 240, QColor(104, 72, 46), QColor(66, 44, 28), 5, ratio);
  const BonusTables bonus = StandardBonusTables();
  for (int i = 0; i < kCells; ++i) Square(p, wood, i, bonus);
  p.setPen(QPen(QColor(30, 30, 34), 1));
  p.setBrush(Qt::NoBrush);
  // Half a pixel inwards puts the one pixel line wholly inside the picture.
  p.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
  return QPixmap::fromImage(board);
}

QPixmap MakeTile(qreal ratio) {
  QImage tile = art::Canvas(layout::kTileWidth, layout::kTileHeight, ratio);
  QPainter p(&tile);
  p.setRenderHint(QPainter::Antialiasing);
  // The face stops one pixel short of the right and bottom edges, which leaves room for the shadow
  // that IvoryFace() shifts by (1, 1).
  const QRectF face(0.5, 0.5, layout::kTileWidth - 1.5, layout::kTileHeight - 1.5);
  art::IvoryFace(p, face, 3, QPointF(1, 1), 90);
  return QPixmap::fromImage(tile);
}

QPixmap MakeStopSign(qreal ratio) {
  QImage sign = art::Canvas(26, 26, ratio);
  QPainter p(&sign);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF octagon;
  for (int i = 0; i < 8; ++i) {
    // Starting at 22.5 degrees puts the corners either side of the axes, so the sign stands on a
    // flat side rather than on a point. The radius of 12 leaves a margin for the white edge in a
    // picture 26 wide.
    const double a = M_PI / 8 + i * M_PI / 4;
    octagon << QPointF(13 + 12 * std::cos(a), 13 + 12 * std::sin(a));
  }
  p.setPen(QPen(Qt::white, 1.6));
  // The gradient's centre lies above and left of the sign's own centre at (13, 13), as if lit from
  // there.
  QRadialGradient g(10, 9, 16);
  g.setColorAt(0, QColor(240, 70, 60));
  g.setColorAt(1, QColor(150, 16, 12));
  p.setBrush(g);
  p.drawPolygon(octagon);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(6, 11, 14, 4), 1.5, 1.5);
  return QPixmap::fromImage(sign);
}

}  // namespace

void MakeBoardPictures(Pictures& p, qreal ratio) {
  p.board = MakeBoard(ratio);
  p.tile = MakeTile(ratio);
  p.stopSign = MakeStopSign(ratio);
}

// Letters a copy of the blank tile, so the shared one stays blank for the next call.
// MakeBoardPictures() must have filled `pictures.tile` before, because the painter needs a real
// pixmap.
QPixmap TileWithLetter(const Pictures& pictures, const QString& letter, const QString& value) {
  QPixmap tile = pictures.tile.copy();
  QPainter p(&tile);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRect letterRect(2, 3, 19, 19);
  // An asterisk is a small glyph in most fonts, so it gets 18 pixels where letters get 15.
  p.setFont(art::GameFont(letter == QLatin1String("*") ? 18 : 15, true));
  art::EngravedText(p, letterRect, Qt::AlignCenter, letter, QColor(58, 36, 16),
                    QColor(255, 255, 255, 160));
  // An empty value leaves the corner bare.
  if (!value.isEmpty()) {
    p.setFont(art::GameFont(7, true));
    p.setPen(QColor(90, 62, 30));
    // The rectangle ends 3 pixels short of the right edge and 2 short of the bottom, which keeps
    // the number off the bevel and the shadow.
    p.drawText(QRect(0, 0, layout::kTileWidth - 3, layout::kTileHeight - 2),
               Qt::AlignRight | Qt::AlignBottom, value);
  }
  return tile;
}

}  // namespace zarvek::shell
