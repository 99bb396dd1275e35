/*
 * Scans a mask picture row by row and gathers its solid runs into a region; a separate helper
 * converts pictures to a display's pixel format.
 */
#include "shell/art/fit_to_picture.h"

namespace zarvek::shell {

namespace {

// Needs at least 8 bits per pixel, since narrower pixels share a byte; at 32 bits, x = 3 reads
// byte 12.
bool Transparent(const uchar* row, int x, int bitsPerPixel) {
  return row[x * bitsPerPixel / 8] == 255;
}

}  // namespace

std::optional<QRegion> FitToPicture(const QImage& picture, QPoint origin) {
  const int width = picture.width();
  const int height = picture.height();
  const int bits = picture.depth();
  if (bits < 8) return std::nullopt;
  QRegion region;
  for (int y = 0; y < height - 1; ++y) {
    const uchar* row = picture.constScanLine(y);
    int x = 0;
    while (x < width) {
      while (x < width && Transparent(row, x, bits)) ++x;
      int end = x;
      while (end < width && !Transparent(row, end, bits)) ++end;
      if (x < width) {
        // With width 10, a run over 4 to 9 keeps 4 to 8, while one over 4 to 6 stays whole.
        const int right = end == width ? width - 1 : end;
        region += QRect(QPoint(origin.x() + x, origin.y() + y),
                        QPoint(origin.x() + right - 1, origin.y() + y));
      }
      x = end;
    }
  }
  return region;
}

QImage InDisplayFormat(const QImage& picture, int depth) {
  if (depth >= 24) return picture.convertToFormat(QImage::Format_RGB32);
  if (depth >= 15) return picture.convertToFormat(QImage::Format_RGB16);
  if (depth >= 8) return picture.convertToFormat(QImage::Format_Grayscale8);
  return picture.convertToFormat(QImage::Format_Mono);
}

}  // namespace zarvek::shell
