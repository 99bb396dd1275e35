// The about box's pictures: the crossing of the game's two names in tiles,
// a snowy fir for the winter months and the box's two outlines.
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <cmath>

#include "core/product.h"
#include "shell/art/art_util.h"
#include "shell/art/pictures.h"

namespace zarvek::shell {

namespace {

// Size of the about box in picture pixels. Both masks and the back are built from these two
// numbers, so they always cover the same area; Canvas() multiplies them by the ratio to get device
// pixels.
constexpr int kAboutWidth = 267;
constexpr int kAboutHeight = 201;

// Draws one lettered tile with its top left corner at `at`. The letter's height is 72% of the tile
// cut to a whole pixel, so a 14 pixel tile gets a 10 pixel font. The shadow falls outside the
// face, to the right and below.
void SmallTile(QPainter& p, QPointF at, double size, const QString& letter) {
  const QRectF face(at, QSizeF(size, size));
  art::IvoryFace(p, face, 2, QPointF(1, 1.2), 90);
  p.setFont(art::GameFont(static_cast<int>(size * 0.72), true));
  p.setPen(QColor(62, 38, 16));
  p.drawText(face, Qt::AlignCenter, letter);
}

QPixmap MakeMain(qreal ratio) {
  QImage image = art::Felt(200, 125, QColor(30, 74, 52), 31, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Faint squares of a board under the tiles.
  p.setPen(QPen(QColor(255, 255, 255, 22), 1));
  // The lines start at 4 and step by 15, the tiles' own pitch, so a 14 pixel tile covers one
  // square and leaves the line on its far side visible. The last lines fall at x = 199 and y =
  // 124, just inside the picture.
  for (int x = 4; x < 200; x += 15) p.drawLine(x, 0, x, 125);
  for (int y = 4; y < 125; y += 15) p.drawLine(0, y, 200, y);
  const QString across = QString::fromLatin1(kProductShortName).toUpper();
  const QString down = QStringLiteral("TESSELKA");
  const double pitch = 15, size = 14;
  for (int i = 0; i < across.size(); ++i) {
    // The fifth letter is left out because its place, column 5 of row 1 at (79, 19), belongs to
    // the second letter of the word going down. Drawing both would stack two letters and two
    // shadows on one tile.
    if (i != 4) SmallTile(p, QPointF(4 + pitch * (1 + i), 4 + pitch), size, across.mid(i, 1));
  }
  // Eight letters just fit: the last tile runs from y = 109 to 123 in a picture 125 high. A longer
  // word or a wider pitch would run off the bottom.
  for (int i = 0; i < down.size(); ++i) {
    SmallTile(p, QPointF(4 + pitch * 5, 4 + pitch * i), size, down.mid(i, 1));
  }
  p.setFont(art::GameFont(20, true));
  // The version starts at x = 112, clear of the column of tiles, which ends at 93.
  art::OutlinedText(p, QRectF(112, 54, 84, 26), Qt::AlignCenter, QString::fromLatin1(kShortVersion),
                    QColor(255, 222, 140), QColor(20, 30, 20));
  p.setFont(art::GameFont(10, true));
  art::OutlinedText(p, QRectF(112, 80, 84, 14), Qt::AlignCenter, QStringLiteral("beta"),
                    QColor(200, 230, 200), QColor(20, 30, 20));
  art::Bevel(p, QRectF(0, 0, 200, 125), 3, 3, false, 1.0);
  return QPixmap::fromImage(image);
}

// Draws a fir standing on y = `base`, from the top tier down. With base 64 and height 44 the tiers
// run from 20 to 43.2, 31 to 51.1 and 42 to 59, so each overlaps the one above and no gap shows.
// The widths don't follow the height, which makes a short fir look stouter. The painter is left
// without a pen and with the star's yellow brush.
void Fir(QPainter& p, double cx, double base, double height) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 44, 24));
  p.drawRect(QRectF(cx - 2, base - 6, 4, 6));
  for (int tier = 0; tier < 3; ++tier) {
    const double top = base - height + tier * height * 0.25;
    const double bottom = base - 5 - (2 - tier) * height * 0.18;
    const double half = 7 + tier * 6;
    QPolygonF tri;
    tri << QPointF(cx, top) << QPointF(cx + half, bottom) << QPointF(cx - half, bottom);
    p.setBrush(QColor(24, 92, 56));
    p.drawPolygon(tri);
    // The snow is the top 45% of the tier, narrowed by the same 45%, so its sides lie exactly
    // along the tier's slopes.
    QPolygonF snow;
    snow << QPointF(cx, top) << QPointF(cx + half * 0.45, top + (bottom - top) * 0.45)
         << QPointF(cx - half * 0.45, top + (bottom - top) * 0.45);
    p.setBrush(QColor(240, 248, 255));
    p.drawPolygon(snow);
  }
  p.setBrush(QColor(255, 220, 80));
  p.drawEllipse(QPointF(cx, base - height - 1), 2.2, 2.2);
}

QPixmap MakeWinter(qreal ratio) {
  QImage image = art::Canvas(98, 78, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath frame;
  frame.addRoundedRect(QRectF(0.5, 0.5, 97, 77), 6, 6);
  // Clipping to the frame keeps the sky and the ground out of the rounded corners, which stay
  // transparent.
  p.setClipPath(frame);
  QLinearGradient sky(0, 0, 0, 78);
  sky.setColorAt(0, QColor(14, 24, 64));
  sky.setColorAt(1, QColor(60, 96, 160));
  p.fillRect(QRect(0, 0, 98, 78), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(236, 244, 255));
  QPainterPath ground;
  ground.moveTo(0, 62);
  ground.cubicTo(25, 52, 60, 68, 98, 56);
  ground.lineTo(98, 78);
  ground.lineTo(0, 78);
  p.drawPath(ground);
  Fir(p, 36, 64, 44);
  Fir(p, 72, 60, 30);
  p.setBrush(QColor(255, 255, 255, 220));
  // Fixed steps wrapped by fmod scatter the flakes without a random source, so the picture is the
  // same each time. Flake 3 lands at x = 122.9 - 98 = 24.9 and y = 76.1 - 56 = 20.1, and as every
  // third one it gets the larger radius. They come after the firs and so fall in front of them.
  for (int i = 0; i < 26; ++i) {
    const double x = std::fmod(i * 37.3 + 11, 98.0);
    const double y = std::fmod(i * 23.7 + 5, 56.0);
    p.drawEllipse(QPointF(x, y), i % 3 == 0 ? 1.3 : 0.8, i % 3 == 0 ? 1.3 : 0.8);
  }
  // The clip has to go before the frame is stroked, or the outer half of its line would be cut
  // away.
  p.setClipping(false);
  p.setPen(QPen(QColor(220, 230, 255), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(frame);
  return QPixmap::fromImage(image);
}

// Draws the box's outline in black on white. Antialiasing is off so that each pixel is plainly
// inside or outside, with no greys along the curves.
QImage MakeAboutMask(bool winter, qreal ratio) {
  QImage mask = art::Canvas(kAboutWidth, kAboutHeight, ratio, QImage::Format_RGB32);
  mask.fill(Qt::white);
  QPainter p(&mask);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPainterPath shape;
  // In winter the box's top edge moves down by 8 to make room for the snow, and the height shrinks
  // by as much, so the bottom edge stays where it was.
  shape.addRoundedRect(QRectF(0, winter ? 8 : 0, kAboutWidth, kAboutHeight - (winter ? 8 : 0)), 14,
                       14);
  if (winter) {
    // Snow heaped along the top edge.
    for (int i = 0; i < 9; ++i) {
      QPainterPath drift;
      // The centres are 29 apart and the heaps 34 wide, so neighbours overlap into one bank. It
      // rises to y = 2, six above the box's edge, and the last heap ends at 250 + 17 = 267,
      // exactly the box's width.
      drift.addEllipse(QPointF(18 + i * 29.0, 12), 17, 10);
      shape = shape.united(drift);
    }
  }
  p.fillPath(shape, Qt::black);
  return mask;
}

// Paints the whole rectangle, corners included, and leaves the outline to the masks. The bevel's
// radius of 14 is the masks' corner radius; change them together.
QPixmap MakeAboutBack(qreal ratio) {
  QImage image = art::Canvas(kAboutWidth, kAboutHeight, ratio, QImage::Format_RGB32);
  image.fill(QColor(192, 192, 192));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, kAboutHeight);
  g.setColorAt(0, QColor(255, 255, 255, 60));
  g.setColorAt(1, QColor(0, 0, 0, 40));
  p.fillRect(QRect(0, 0, kAboutWidth, kAboutHeight), g);
  art::Bevel(p, QRectF(0, 0, kAboutWidth, kAboutHeight), 14, 3, true, 1.0);
  return QPixmap::fromImage(image);
}

}  // namespace

// Draws both outlines whatever the season; the date plays no part here.
void MakeAboutPictures(Pictures& p, qreal ratio) {
  p.aboutMain = MakeMain(ratio);
  p.aboutWinter = MakeWinter(ratio);
  p.aboutMask = MakeAboutMask(false, ratio);
  p.aboutMaskWinter = MakeAboutMask(true, ratio);
  p.aboutBack = MakeAboutBack(ratio);
}

// Without a primary screen the ratio falls back to 1, one device pixel to a picture pixel.
qreal ScreenRatio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->devicePixelRatio() : 1.0;
}

// Builds the whole set for one ratio and records that ratio in it. The four makers fill separate
// fields and read none of each other's, so their order is free. QPixmap needs a running
// QGuiApplication, so this can't be called before one exists.
Pictures MakePictures(qreal ratio) {
  Pictures p;
  p.ratio = ratio;
  MakeWindowPictures(p, ratio);
  MakeBoardPictures(p, ratio);
  MakeIconPictures(p, ratio);
  MakeAboutPictures(p, ratio);
  return p;
}

}  // namespace zarvek::shell
