// The window's outline and skin: a walnut body around the desk and the strip,
// a wing for the side panel and a brass medallion below it.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "core/product.h"
#include "shell/art/art_util.h"
#include "shell/art/pictures.h"
#include "shell/board/layout.h"

namespace zarvek::shell {

namespace {

using namespace layout;

// Joins the window's parts into one silhouette. The mask and the skin both take it from here, so
// they can't drift apart. Merging matters for the skin's strokes as well, which would otherwise
// show the edges where the parts overlap.
QPainterPath Outline() {
  QPainterPath body;
  body.addRoundedRect(kBody, 22, 22);
  QPainterPath wing;
  wing.addRoundedRect(kWing, 16, 16);
  QPainterPath medallion;
  medallion.addEllipse(QPointF(kMedallionX, kMedallionY), kMedallionR, kMedallionR);
  QPainterPath bridge;
  // A 60 pixel wide strip across the wing's lower edge, which ties the wing to the medallion below
  // it.
  bridge.addRect(QRectF(kMedallionX - 30, kWing.bottom() - 10, 60, 20));
  return body.united(wing).united(medallion).united(bridge).simplified();
}

// Black marks the window and white the outside. With antialiasing off no pixel is half of each.
QImage MakeMask(qreal ratio) {
  QImage mask = art::Canvas(kMaskWidth, kMaskHeight, ratio, QImage::Format_RGB32);
  mask.fill(Qt::white);
  QPainter p(&mask);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillPath(Outline(), Qt::black);
  return mask;
}

// Draws the brass ring, the dark disc inside it, the tilted tile and the ornaments, each over the
// last. The disc's radius is 8 less than the ring's, and that difference is the visible band of
// brass.
void Medallion(QPainter& p) {
  const QPointF c(kMedallionX, kMedallionY);
  QRadialGradient ring(c + QPointF(-18, -18), kMedallionR * 1.4);
  ring.setColorAt(0, QColor(255, 236, 170));
  ring.setColorAt(0.45, QColor(198, 150, 70));
  ring.setColorAt(1, QColor(92, 60, 22));
  p.setPen(QPen(QColor(40, 22, 8), 1.2));
  p.setBrush(ring);
  p.drawEllipse(c, kMedallionR - 3, kMedallionR - 3);
  // The disc's light sits to the lower right, opposite the ring's, so it looks hollow instead of
  // domed.
  QRadialGradient inner(c + QPointF(10, 10), 50);
  inner.setColorAt(0, QColor(58, 36, 22));
  inner.setColorAt(1, QColor(24, 14, 8));
  p.setBrush(inner);
  p.setPen(QPen(QColor(255, 230, 160, 120), 1));
  p.drawEllipse(c, kMedallionR - 11, kMedallionR - 11);

  // A tilted "Z" tile in the middle, as on the rack.
  p.save();
  // Moving the origin to the centre before turning makes the tile rotate about its own middle, so
  // its rectangle can simply be centred on 0. A negative angle turns it anticlockwise.
  p.translate(c);
  p.rotate(-9);
  const QRectF tile(-19, -19, 38, 38);
  art::IvoryFace(p, tile, 5, QPointF(2.5, 3), 110);
  p.setFont(art::GameFont(26, true));
  p.setPen(QColor(66, 40, 18));
  // Trimming the right by 7 and the bottom by 4 moves the letter's centre 3.5 left and 2 up, which
  // leaves the corner free for the number.
  p.drawText(tile.adjusted(0, 0, -7, -4), Qt::AlignCenter, QStringLiteral("Z"));
  p.setFont(art::GameFont(8, true));
  p.drawText(tile.adjusted(0, 0, -3, -2), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("10"));
  p.restore();

  p.setFont(art::GameFont(7, true));
  p.setPen(QColor(255, 226, 150, 200));
  // Each ornament is drawn at the top of a turned coordinate system, so it faces outwards by
  // itself. The extra 22.5 degrees keeps them off the straight up, down and side positions. Their
  // boxes run from 4 to 12 pixels inside the medallion's radius, on the brass band.
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(c);
    p.rotate(i * 45 + 22.5);
    p.drawText(QRectF(-4, -kMedallionR + 4, 8, 8), Qt::AlignCenter, QStringLiteral("\u2726"));
    p.restore();
  }
}

// Wells cut into the body for the desk, the strip and the side panel.
void Wells(QPainter& p) {
  // Each well is 4 pixels larger on every side than the area it holds, the same as the depth given
  // to Well(), so the sunken edge lies around the area and not under it.
  const QRect wells[] = {kDesk.adjusted(-4, -4, 4, 4), kStrip.adjusted(-4, -4, 4, 4),
                         kSide.adjusted(-4, -4, 4, 4)};
  for (const QRect& w : wells) {
    art::Well(p, w, 5, 4);
    p.setPen(QPen(QColor(222, 178, 96, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(w).adjusted(-1.5, -1.5, 1.5, 1.5), 6, 6);
  }
}

// Engraves the one name at the top of the wing and the other under the side panel. Both are
// centred on the wing's width, so they follow it when the layout changes.
void Title(QPainter& p) {
  p.setFont(art::GameFont(10, true));
  art::EngravedText(p, QRectF(kWing.left(), kWing.top() + 3, kWing.width(), 14), Qt::AlignCenter,
                    QString::fromLatin1(kProductShortName).toUpper(), QColor(34, 20, 10),
                    QColor(236, 196, 122, 150));
  p.setFont(art::GameFont(8, true, true));
  art::EngravedText(p, QRectF(kWing.left(), kSide.bottom() + 5, kWing.width(), 12), Qt::AlignCenter,
                    QStringLiteral("T E S S E L K A"), QColor(34, 20, 10),
                    QColor(236, 196, 122, 150));
}

// Paints the skin in layers: wood, light, rounded edges, wells, titles, medallion and finally the
// outline. The wells must come after the wood and the light, which cover everything.
QPixmap MakeSkin(qreal ratio) {
  QImage skin = art::Canvas(kWindowSize, kWindowSize, ratio);
  QPainter p(&skin);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath outline = Outline();
  // Confines the layers to the silhouette, so the rest of the square canvas stays transparent.
  p.setClipPath(outline);
  p.drawImage(
      0, 0, art::Wood(kWindowSize, kWindowSize, QColor(118, 74, 42), QColor(62, 36, 20), 7, ratio));
  // Light from the top left over the whole body.
  QLinearGradient light(0, 0, kWindowSize, kWindowSize);
  light.setColorAt(0, QColor(255, 230, 190, 46));
  light.setColorAt(1, QColor(0, 0, 0, 70));
  p.fillRect(QRect(0, 0, kWindowSize, kWindowSize), light);
  // Rounds the body's edge with five shifted outlines each way. Light ones moved down and right
  // show just inside the top left edge, dark ones moved up and left inside the bottom right, and
  // the clip removes whatever falls outside. They fade inwards, the light from 70 to about 14. No
  // brush is set yet, so drawPath() only strokes here.
  for (int i = 0; i < 5; ++i) {
    const double fade = 1.0 - i / 5.0;
    p.setPen(QPen(QColor(255, 226, 170, static_cast<int>(70 * fade)), 1));
    p.drawPath(outline.translated(i + 1, i + 1));
    p.setPen(QPen(QColor(0, 0, 0, static_cast<int>(120 * fade)), 1));
    p.drawPath(outline.translated(-i - 1, -i - 1));
  }
  Wells(p);
  Title(p);
  Medallion(p);
  // Clipping ends here so that the outline keeps its full width. The brush is cleared as well,
  // because Medallion() leaves one set and drawPath() would fill the whole window with it.
  p.setClipping(false);
  p.setPen(QPen(QColor(24, 12, 4), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);
  return QPixmap::fromImage(skin);
}

QPixmap MakeStrip(qreal ratio) {
  QImage strip = art::Felt(kStrip.width(), kStrip.height(), QColor(28, 70, 50), 11, ratio);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  // Soft shadow bands where the two racks of tiles stand.
  for (int player = 1; player <= 2; ++player) {
    const QRect first = TileRect(player, 1);
    // Covers seven places of 30 pixels plus a margin, 218 in all, measured from the player's first
    // tile. It follows that tile when the layout moves, but the width is fixed here.
    const QRectF band(first.left() - 5, first.top() - 2, 7 * 30 + 8, kTileHeight + 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 38));
    p.drawRoundedRect(band, 4, 4);
  }
  // Darkens only the top and bottom fifths of the strip; the middle is left clear.
  QLinearGradient vignette(0, 0, 0, kStrip.height());
  vignette.setColorAt(0, QColor(0, 0, 0, 60));
  vignette.setColorAt(0.2, QColor(0, 0, 0, 0));
  vignette.setColorAt(0.8, QColor(0, 0, 0, 0));
  vignette.setColorAt(1, QColor(0, 0, 0, 70));
  p.fillRect(QRect(QPoint(0, 0), kStrip.size()), vignette);
  return QPixmap::fromImage(strip);
}

// Makes a panel of brown felt shaded towards both sides. The seed decides the pattern, so the same
// seed and size give the same panel each time.
QPixmap MakeLeather(int w, int h, unsigned seed, qreal ratio) {
  QImage back = art::Felt(w, h, QColor(56, 34, 22), seed, ratio);
  QPainter p(&back);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient shade(0, 0, w, 0);
  shade.setColorAt(0, QColor(0, 0, 0, 40));
  shade.setColorAt(0.5, QColor(255, 255, 255, 10));
  shade.setColorAt(1, QColor(0, 0, 0, 50));
  p.fillRect(QRect(0, 0, w, h), shade);
  // Stitching along the edge.
  QPen stitch(QColor(214, 170, 96, 150), 1, Qt::DashLine);
  // Dash lengths count in pen widths, so with a one pixel pen this is 2 pixels of thread and 2 of
  // gap.
  stitch.setDashPattern({2, 2});
  p.setPen(stitch);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(2.5, 2.5, w - 5, h - 5), 3, 3);
  return QPixmap::fromImage(back);
}

}  // namespace

// Draws the window's pictures for one ratio. The mask and the skin belong together and have to be
// remade together when the ratio changes.
void MakeWindowPictures(Pictures& p, qreal ratio) {
  p.mask = MakeMask(ratio);
  p.skin = MakeSkin(ratio);
  p.strip = MakeStrip(ratio);
  p.side = MakeLeather(kSide.width(), kSide.height(), 21, ratio);
  // The same leather and height as the side panel, with another seed so that the two don't show
  // the same pattern.
  p.help = MakeLeather(Px(kHelpPanelWidth), kSide.height(), 23, ratio);
}

}  // namespace zarvek::shell
