/*
 * Checks how a black and white mask becomes a window region made of horizontal runs of black
 * pixels. Masks are written as rows of text, turned into images of several pixel formats, and the
 * resulting region is compared with a list of rectangles. The cases pin down two edge rules: the
 * bottom row is not scanned, and a run that reaches the right edge loses its last pixel.
 */
#include "shell/art/fit_to_picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

namespace zarvek::shell {
namespace {

// A mask from rows of '#' (black, solid) and '.' (white, transparent).
QImage Mask(const std::vector<std::string>& rows, QImage::Format format = QImage::Format_RGB32) {
  // The first row sets the width, so there must be at least one row and the others must be no
  // shorter.
  QImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
               QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, rows[y][x] == '#' ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  }
  // Drawn in 32 bits and converted last, so setPixel above can take plain colours whatever the
  // format asked for.
  return image.convertToFormat(format);
}

// QRegion compares the area covered, so the order of the rectangles does not matter.
QRegion Rects(const std::vector<QRect>& rects) {
  QRegion region;
  for (const QRect& r : rects) region += r;
  return region;
}

struct Case {
  const char* name;
  std::vector<std::string> rows;
  std::vector<QRect> expected;  // without origin
};

class FitToPictureCases : public ::testing::TestWithParam<Case> {};

TEST_P(FitToPictureCases, BuildsTheExpectedRuns) {
  const Case& c = GetParam();
  for (QImage::Format format :
       {QImage::Format_RGB32, QImage::Format_RGB16, QImage::Format_Grayscale8}) {
    const auto region = FitToPicture(Mask(c.rows, format), QPoint(0, 0));
    ASSERT_TRUE(region.has_value());
    EXPECT_EQ(*region, Rects(c.expected)) << c.name << " format " << format;
  }
}

// In a mask 4 wide, "####" covers x 0 to 3 but yields width 3, "..##" yields only x 2, and "...#"
// yields nothing. Most masks end in a spare row because the bottom one is skipped.
INSTANTIATE_TEST_SUITE_P(
    Masks, FitToPictureCases,
    ::testing::Values(
        Case{"white row adds nothing", {"....", "....", "####"}, {}},
        Case{"black row loses its last pixel", {"####", "...."}, {QRect(0, 0, 3, 1)}},
        Case{"bottom row is never scanned", {"....", "####"}, {}},
        Case{"run stopping before the edge keeps its last pixel",
             {".##.", "...."},
             {QRect(1, 0, 2, 1)}},
        Case{"run at the right edge is cut short", {"..##", "...."}, {QRect(2, 0, 1, 1)}},
        Case{"one pixel at the right edge vanishes", {"...#", "...."}, {}},
        Case{"two runs in a row",
             {"#..#.##.", "#......."},
             {QRect(0, 0, 1, 1), QRect(3, 0, 1, 1), QRect(5, 0, 2, 1)}},
        Case{"rows stack", {".#..", "##..", "...."}, {QRect(1, 0, 1, 1), QRect(0, 1, 2, 1)}}),
    [](const ::testing::TestParamInfo<Case>& info) {
      // GoogleTest accepts only letters, digits and underscores here, so "rows stack" becomes
      // "rows_stack".
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(FitToPicture, MovesTheRegionByTheOrigin) {
  const auto region = FitToPicture(Mask({".##.", "...."}), QPoint(10, 20));
  ASSERT_TRUE(region.has_value());
  // The run starts at x 1 in row 0, so the origin (10, 20) moves it to (11, 20).
  EXPECT_EQ(*region, QRegion(QRect(11, 20, 2, 1)));
}

TEST(FitToPicture, RefusesPicturesBelowEightBitsPerPixel) {
  const QImage mono = Mask({"##", ".."}).convertToFormat(QImage::Format_Mono);
  EXPECT_FALSE(FitToPicture(mono, QPoint(0, 0)).has_value());
}

TEST(FitToPicture, DisplayFormatKeepsWhiteTransparent) {
  const QImage mask = Mask({"#.#.", "...."});
  for (int depth : {32, 24, 16, 8}) {
    const auto region = FitToPicture(InDisplayFormat(mask, depth), QPoint(0, 0));
    ASSERT_TRUE(region.has_value()) << depth;
    EXPECT_EQ(*region, Rects({QRect(0, 0, 1, 1), QRect(2, 0, 1, 1)})) << depth;
  }
  // One bit per pixel is below the limit of eight, so the converted mask is refused.
  EXPECT_FALSE(FitToPicture(InDisplayFormat(mask, 1), QPoint(0, 0)).has_value());
}

}  // namespace
}  // namespace zarvek::shell
