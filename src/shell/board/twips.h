// The layout is written in twips, as the game's controls were designed; the
// screen is fixed at 96 dpi, so 15 twips make one pixel.
#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

namespace zarvek::shell {

inline constexpr int kTwipsPerPixel = 15;

inline int Px(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}
inline QPoint PxPoint(int leftTwips, int topTwips) {
  return {Px(leftTwips), Px(topTwips)};
}
inline QRect PxRect(int left, int top, int width, int height) {
  return {Px(left), Px(top), Px(width), Px(height)};
}

}  // namespace zarvek::shell
