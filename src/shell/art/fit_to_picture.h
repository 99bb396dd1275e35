// Builds a window's shape from a two-colour mask picture: one rectangle per
// horizontal run of solid pixels per row, joined into one region. White
// (a first byte of 255 in the pixel) is transparent.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <optional>

namespace zarvek::shell {

// The region of the solid pixels of `picture`, moved by `origin`. The bottom
// row is never scanned and a run that reaches the right edge loses its last
// pixel, as the window's outline has always been cut. Nullopt when the
// picture has fewer than 8 bits per pixel.
std::optional<QRegion> FitToPicture(const QImage& picture, QPoint origin);

// The picture in the pixel format of a display of `depth` bits per pixel.
QImage InDisplayFormat(const QImage& picture, int depth);

}  // namespace zarvek::shell
