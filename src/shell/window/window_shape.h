// A window's shape from its mask picture, at the picture's device pixel
// ratio. Qt takes a window's mask in pixels and blows each one up to a block
// of device pixels, which would give an outline drawn at ratio 2 steps of two.
// So at a ratio other than 1 the widget's mask is the pixels that hold any
// solid device pixel (painting and Qt's own tests stay inside it), and on X11
// the window's real shape is then set to the mask's device pixels themselves.
#pragma once

#include <QImage>
#include <QRegion>

class QWidget;

namespace zarvek::shell {

// The region of whole pixels that covers every device pixel of `devicePixels`
// at `ratio` device pixels a pixel.
QRegion CoveringRegion(const QRegion& devicePixels, qreal ratio);

// Shapes the top-level `window` by `mask` (FitToPicture's rule, at the mask's
// device pixel ratio); false when the mask has fewer than 8 bits a pixel.
bool ShapeWindow(QWidget& window, const QImage& mask);

}  // namespace zarvek::shell
