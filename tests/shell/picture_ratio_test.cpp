// Pictures for a screen of another device pixel ratio are drawn there, not
// blown up: twice as many device pixels at ratio 2, in the same places as at
// ratio 1, and never the nearest-neighbour doubling of the ratio-1 picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/art/fit_to_picture.h"
#include "shell/art/picture_store.h"
#include "shell/art/pictures.h"
#include "shell/window/window_shape.h"

namespace zarvek::shell {
namespace {

bool TrayFace(const PictureSlot& slot) {
  return std::string(slot.name).starts_with("tray");
}

int (*const kChannels[])(QRgb) = {qRed, qGreen, qBlue, qAlpha};

// The mean difference of the channels between `one` and `two` reduced to
// its size by averaging each 2 x 2 block, in levels of 255.
double MeanDifference(const QImage& one, const QImage& two) {
  const QImage a = one.convertToFormat(QImage::Format_ARGB32);
  const QImage b = two.convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q[4] = {b.pixel(2 * x, 2 * y), b.pixel(2 * x + 1, 2 * y),
                         b.pixel(2 * x, 2 * y + 1), b.pixel(2 * x + 1, 2 * y + 1)};
      for (int (*channel)(QRgb) : kChannels) {
        const int average = (channel(q[0]) + channel(q[1]) + channel(q[2]) + channel(q[3])) / 4;
        sum += std::abs(channel(p) - average);
      }
    }
  }
  return sum / (4.0 * a.width() * a.height());
}

TEST(PictureRatioTest, AtTwoEveryPictureIsDrawnAgainNotDoubled) {
  Pictures oneX = MakePictures(1);
  Pictures twoX = MakePictures(2);
  EXPECT_EQ(twoX.ratio, 2);
  const std::vector<PictureSlot> ones = PictureSlots(oneX), twos = PictureSlots(twoX);
  ASSERT_EQ(ones.size(), twos.size());
  for (std::size_t i = 0; i < ones.size(); ++i) {
    const QImage one = SlotImage(ones[i]), two = SlotImage(twos[i]);
    const char* name = ones[i].name;
    if (TrayFace(ones[i])) {
      EXPECT_EQ(one, two) << name << ": icon sizes are device pixels";
      continue;
    }
    ASSERT_EQ(two.size(), one.size() * 2) << name;
    EXPECT_EQ(two.devicePixelRatio(), 2) << name;
    EXPECT_EQ(two.format(), one.format()) << name;
    const QImage doubled =
        one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_NE(two, doubled) << name << " is the ratio-1 picture doubled";
    // A small icon is mostly antialiased edge, which ratio 1 spreads over
    // whole pixels.
    const double allowed = one.width() * one.height() >= 2000 ? 5.0 : 25.0;
    EXPECT_LT(MeanDifference(one, two), allowed) << name << " is not the same picture";
  }
}

TEST(PictureRatioTest, ADraggedTileIsDrawnAtItsPicturesRatio) {
  const Pictures twoX = MakePictures(2);
  const QPixmap tile = TileWithLetter(twoX, QStringLiteral("W"), QStringLiteral("4"));
  EXPECT_EQ(tile.devicePixelRatio(), 2);
  EXPECT_EQ(tile.deviceIndependentSize(), QSizeF(28, 25));
  EXPECT_NE(tile.toImage(), twoX.tile.toImage()) << "no letter on the tile";
}

TEST(PictureRatioTest, InBetweenRatiosGetTheirRoundedSize) {
  Pictures picture = MakePictures(1.5);
  EXPECT_EQ(picture.board.size(), QSize(500, 500));  // 333 * 1.5 = 499.5
  EXPECT_EQ(picture.board.devicePixelRatio(), 1.5);
  EXPECT_EQ(picture.tile.size(), QSize(42, 38));  // 28 x 25, 37.5 rounded up
  EXPECT_EQ(picture.mask.size(), QSize(714, 692));
}

struct Covering {
  const char* what;
  qreal ratio;
  QRect device;
  QRect pixels;
};

TEST(WindowShapeTest, CoveringRegionHoldsEveryPixelThatHoldsADevicePixel) {
  const Covering cases[] = {
      {"one whole pixel", 2, QRect(2, 2, 2, 2), QRect(1, 1, 1, 1)},
      {"half a pixel", 2, QRect(3, 0, 1, 1), QRect(1, 0, 1, 1)},
      {"across two pixels", 2, QRect(1, 0, 2, 1), QRect(0, 0, 2, 1)},
      {"at ratio 1.5", 1.5, QRect(2, 0, 1, 3), QRect(1, 0, 1, 2)},
      {"at ratio 3", 3, QRect(0, 0, 7, 3), QRect(0, 0, 3, 1)},
  };
  for (const Covering& c : cases) {
    EXPECT_EQ(CoveringRegion(QRegion(c.device), c.ratio), QRegion(c.pixels)) << c.what;
  }
}

// The window's mask at ratio 2 holds the outline's every device pixel and
// little more: the covering pixels, not the mask of the ratio-1 outline.
TEST(WindowShapeTest, MaskAtTwoCoversTheDevicePixelsOfTheOutline) {
  Pictures twoX = MakePictures(2);
  QWidget window;
  ASSERT_TRUE(ShapeWindow(window, twoX.mask));
  const auto device = FitToPicture(twoX.mask, QPoint(0, 0));
  ASSERT_TRUE(device);
  EXPECT_EQ(window.mask(), CoveringRegion(*device, 2));
  const auto oneX = FitToPicture(MakePictures(1).mask, QPoint(0, 0));
  ASSERT_TRUE(oneX);
  EXPECT_TRUE((*oneX - window.mask()).isEmpty()) << "a ratio-1 pixel of the outline is lost";
}

}  // namespace
}  // namespace zarvek::shell
