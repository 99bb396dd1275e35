#include "shell/window/window_shape.h"

#include <QGuiApplication>
#include <QWidget>
#include <cmath>
#include <vector>

#include "shell/art/fit_to_picture.h"

#ifdef ZARVEK_X11_SHAPE
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#endif

namespace zarvek::shell {

namespace {

// The window's shape on the X server in device pixels; false where there is
// no X11 (offscreen, Wayland) and the widget's mask alone shapes it.
bool SetDeviceShape(QWidget& window, const QRegion& devicePixels) {
#ifdef ZARVEK_X11_SHAPE
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->display()) return false;
  std::vector<XRectangle> rects;
  for (const QRect& r : devicePixels) {
    rects.push_back({static_cast<short>(r.x()), static_cast<short>(r.y()),
                     static_cast<unsigned short>(r.width()),
                     static_cast<unsigned short>(r.height())});
  }
  Display* display = x11->display();
  XShapeCombineRectangles(display, static_cast<Window>(window.winId()), ShapeBounding, 0, 0,
                          rects.data(), static_cast<int>(rects.size()), ShapeSet, Unsorted);
  XFlush(display);
  return true;
#else
  (void)window;
  (void)devicePixels;
  return false;
#endif
}

}  // namespace

QRegion CoveringRegion(const QRegion& devicePixels, qreal ratio) {
  QRegion covering;
  for (const QRect& r : devicePixels) {
    const int left = static_cast<int>(std::floor(r.left() / ratio));
    const int top = static_cast<int>(std::floor(r.top() / ratio));
    const int right = static_cast<int>(std::ceil((r.right() + 1) / ratio));
    const int bottom = static_cast<int>(std::ceil((r.bottom() + 1) / ratio));
    covering += QRect(left, top, right - left, bottom - top);
  }
  return covering;
}

bool ShapeWindow(QWidget& window, const QImage& mask) {
  const auto region = FitToPicture(mask, QPoint(0, 0));
  if (!region) return false;
  const qreal ratio = mask.devicePixelRatio();
  if (ratio == 1) {
    window.setMask(*region);
    return true;
  }
  window.setMask(CoveringRegion(*region, ratio));
  // The window's own ratio must be the mask's for its device pixels to be
  // the mask's; a window on another screen keeps the covering mask.
  if (window.devicePixelRatioF() == ratio) SetDeviceShape(window, *region);
  return true;
}

}  // namespace zarvek::shell
