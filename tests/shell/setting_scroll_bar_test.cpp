// The settings' scroll bars as drawn: the thumb stands apart from the arrows
// and the groove, and is drawn where the style takes clicks on it.
#include <gtest/gtest.h>

#include <QImage>
#include <QStyleFactory>
#include <cmath>
#include <memory>

#include "shell/settings/settings_widgets.h"

namespace zarvek::shell {
namespace {

QColor Mean(const QImage& image, const QRect& r) {
  double red = 0, green = 0, blue = 0;
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      red += c.red();
      green += c.green();
      blue += c.blue();
      ++n;
    }
  }
  return n == 0 ? QColor() : QColor(red / n, green / n, blue / n);
}

double Distance(const QColor& a, const QColor& b) {
  return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

TEST(SettingScrollBar, ThumbStandsApartAndMovesWithTheValue) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  ASSERT_NE(fusion, nullptr);
  SettingScrollBar bar(nullptr);
  bar.setStyle(fusion.get());
  bar.resize(17, 84);
  bar.setRange(0, 100);
  bar.setPageStep(10);
  int lastTop = 1000;
  for (const int shown : {0, 50, 100}) {
    SCOPED_TRACE(shown);
    bar.SetValue(shown);
    const QRect thumb = bar.PartRect(QStyle::SC_ScrollBarSlider);
    const QRect up = bar.PartRect(QStyle::SC_ScrollBarSubLine);
    const QRect down = bar.PartRect(QStyle::SC_ScrollBarAddLine);
    const QRect groove = bar.PartRect(QStyle::SC_ScrollBarGroove);
    // The larger value stands higher.
    EXPECT_LT(thumb.top(), lastTop);
    lastTop = thumb.top();
    const QImage image = bar.grab().toImage();
    const QColor face = Mean(image, thumb.adjusted(3, 2, -3, -2));
    EXPECT_GT(Distance(face, Mean(image, up.adjusted(2, 2, -2, -2))), 100);
    EXPECT_GT(Distance(face, Mean(image, down.adjusted(2, 2, -2, -2))), 100);
    // The groove where the thumb is not.
    const QRect above(groove.left() + 3, groove.top() + 2, groove.width() - 6,
                      thumb.top() - groove.top() - 4);
    const QRect below(groove.left() + 3, thumb.bottom() + 3, groove.width() - 6,
                      groove.bottom() - thumb.bottom() - 4);
    for (const QRect& free : {above, below}) {
      if (free.height() > 0) EXPECT_GT(Distance(face, Mean(image, free)), 80);
    }
    // The face is blue, as the value labels are.
    EXPECT_GT(face.blue(), face.red() + 40);
  }
}

}  // namespace
}  // namespace zarvek::shell
