/*
 * Generates textures from arithmetic alone and paints the relief and lettering the picture makers
 * share. A texture starts at Hash(), which depends only on position and seed; Noise() blends it,
 * Fractal() layers the noise, and Wood() and Felt() turn the result into a colour for each device
 * pixel. Surface() runs those colour functions on up to four threads at once, so they must not
 * change anything shared. Bevel(), Well() and the two text helpers restore the painter they are
 * given, but IvoryFace() leaves its own pen and brush set.
 */
#include "shell/art/art_util.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace zarvek::shell::art {

namespace {

// Turns a lattice point and a seed into a fixed value from 0 to 1. Unsigned arithmetic wraps on
// overflow by definition, so negative coordinates and large products are fine here; with signed
// integers they would be undefined.
double Hash(int x, int y, unsigned seed) {
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
               seed * 2246822519u;
  // Only the low 24 bits are kept, so the shifts fold the high bits down into them. Without that,
  // nearby points would give visibly related values.
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

// Eases from 0 to 1 with no slope at either end, so neighbouring noise cells meet without a
// crease. A quarter of the way gives 0.156 rather than 0.25.
double Smooth(double t) {
  return t * t * (3 - 2 * t);
}

int Clamp255(double v) {
  return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

}  // namespace

double Noise(double x, double y, unsigned seed) {
  // Floor rather than a plain cast, which rounds towards zero: -0.3 belongs to cell -1 with a
  // fraction of 0.7, and a cast would mirror the pattern around 0.
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const double fx = Smooth(x - x0);
  const double fy = Smooth(y - y0);
  const double a = Hash(x0, y0, seed), b = Hash(x0 + 1, y0, seed);
  const double c = Hash(x0, y0 + 1, seed), d = Hash(x0 + 1, y0 + 1, seed);
  // Blends along x on the upper and the lower edge of the cell, then between the two along y. In
  // the middle of a cell this is the mean of the four corners.
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double Fractal(double x, double y, unsigned seed, int octaves) {
  double sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave has a seed of its own; with a shared one all octaves would agree at the origin,
    // where doubling the coordinates changes nothing.
    sum += Noise(x, y, seed + i * 17) * weight;
    total += weight;
    weight *= 0.5;
    x *= 2;
    y *= 2;
  }
  return sum / total;
}

// Mixes all four channels, alpha included. A `t` outside 0 to 1 carries on past the end colours
// until the channels are clamped.
QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor(Clamp255(a.red() + (b.red() - a.red()) * t),
                Clamp255(a.green() + (b.green() - a.green()) * t),
                Clamp255(a.blue() + (b.blue() - a.blue()) * t),
                Clamp255(a.alpha() + (b.alpha() - a.alpha()) * t));
}

// A factor of 0 is black, 1 the colour itself and 2 white, so 1.35 goes 35% of the way to white.
// Both ends take the colour's own alpha, so shading never changes the transparency.
QColor Shade(const QColor& c, double factor) {
  if (factor <= 1) return Mix(QColor(0, 0, 0, c.alpha()), c, factor);
  return Mix(c, QColor(255, 255, 255, c.alpha()), factor - 1);
}

QImage Canvas(int w, int h, qreal ratio, QImage::Format format) {
  QImage image(qRound(w * ratio), qRound(h * ratio), format);
  image.setDevicePixelRatio(ratio);
  // A new QImage holds undefined pixels until it is filled. RGB32 has no alpha to make
  // transparent, so callers using it cover the whole picture themselves.
  image.fill(Qt::transparent);
  return image;
}

namespace {

// An opaque surface at `ratio`, each device pixel from `colour` at its place
// in pixels. The rows are shared out among a few threads: the surfaces are
// most of the time it takes to draw the pictures for a screen at start-up.
template <typename Colour>
QImage Surface(int w, int h, qreal ratio, const Colour& colour) {
  QImage image(qRound(w * ratio), qRound(h * ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  uchar* const bits = image.bits();  // once: scanLine() would detach in every thread
  const qsizetype stride = image.bytesPerLine();
  const int width = image.width(), height = image.height();
  // A small surface isn't worth starting threads for: felt of 200 by 125 has 25000 pixels and
  // stays on one, while at ratio 2 its 100000 pixels are shared out. The clamp also guards against
  // a thread count below 1.
  const int threads = width * height < 65536 ? 1 : std::clamp(QThread::idealThreadCount(), 1, 4);
  const auto rows = [&](int first) {
    // Each thread takes every `threads`-th row from its own first one, such as 1, 5, 9 out of
    // four. No row has two writers, so no lock is needed.
    for (int dy = first; dy < height; dy += threads) {
      QRgb* row = reinterpret_cast<QRgb*>(bits + dy * stride);
      for (int dx = 0; dx < width; ++dx) row[dx] = colour(dx / ratio, dy / ratio, dx, dy);
    }
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) helpers.emplace_back(rows, t);
  // The calling thread does its own share. All helpers must be joined before returning, because
  // they write into this function's image and use its locals by reference.
  rows(0);
  for (std::thread& helper : helpers) helper.join();
  return image;
}

}  // namespace

QImage Wood(int w, int h, const QColor& light, const QColor& dark, unsigned seed, qreal ratio) {
  return Surface(w, h, ratio, [&](double x, double y, int, int) {
    // Long horizontal grain, bent by low-frequency noise, with fine fibres
    // and broad patches of lighter and darker wood.
    const double bend = Fractal(x / 120.0, y / 30.0, seed, 3) * 20.0;
    // Makes a dark line about every 7 pixels down the picture, as 2 pi / 0.9 is 6.98; the bend
    // shifts the lines by up to 20 pixels so that they wander.
    const double ring = std::sin((y + bend) * 0.9 + std::sin(x / 71.0) * 2.0);
    const double patch = Fractal(x / 60.0, y / 15.0, seed + 3, 3) - 0.5;
    const double fibre = Noise(x / 1.5, y * 3.0, seed + 5) - 0.5;
    // The terms together reach from -0.05 to 0.95, so the clamp matters at the light end.
    const double t = std::clamp(0.45 + 0.16 * ring + 0.5 * patch + 0.18 * fibre, 0.0, 1.0);
    return Mix(light, dark, t).rgb();
  });
}

QImage Felt(int w, int h, const QColor& base, unsigned seed, qreal ratio) {
  return Surface(w, h, ratio, [&](double x, double y, int dx, int dy) {
    const double cloud = Fractal(x / 24.0, y / 24.0, seed, 3) - 0.5;
    // The grain is hashed from device pixels and stays one pixel fine at any ratio, while the
    // clouds follow the picture's coordinates. The shade factor stays between 0.84 and 1.16.
    const double grain = Hash(dx, dy, seed + 99) - 0.5;
    return Shade(base, 1.0 + cloud * 0.22 + grain * 0.10).rgb();
  });
}

// Draws `width` nested one pixel outlines, each weaker than the one outside it: for a width of 3
// the strengths are 1, 2/3 and 1/3. The diagonal gradient lights the top left and darkens the
// bottom right, or the reverse when sunken, and is clear in the middle.
void Bevel(QPainter& p, const QRectF& r, double radius, int width, bool raised, double strength) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < width; ++i) {
    const double fade = strength * (1.0 - static_cast<double>(i) / width);
    const QRectF ri = r.adjusted(i + 0.5, i + 0.5, -i - 0.5, -i - 0.5);
    QLinearGradient g(ri.topLeft(), ri.bottomRight());
    const QColor hi(255, 255, 255, static_cast<int>(150 * fade));
    const QColor lo(0, 0, 0, static_cast<int>(170 * fade));
    g.setColorAt(0, raised ? hi : lo);
    g.setColorAt(0.5, QColor(128, 128, 128, 0));
    g.setColorAt(1, raised ? lo : hi);
    p.setPen(QPen(QBrush(g), 1));
    // The radius shrinks with each step to keep the corners concentric, and stops at 0 when the
    // bevel is wider than the corner.
    p.drawRoundedRect(ri, std::max(0.0, radius - i), std::max(0.0, radius - i));
  }
  p.restore();
}

void Well(QPainter& p, const QRectF& r, double radius, int depth) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawRoundedRect(r, radius, radius);
  Bevel(p, r, radius, depth, false, 1.0);
  p.restore();
}

// The size is in pixels, not points, so lettering keeps its proportion to the pictures whatever
// the screen's font resolution.
QFont GameFont(int pixelSize, bool bold, bool condensed) {
  QFont font(condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

void OutlinedText(QPainter& p, const QRectF& r, int flags, const QString& text,
                  const QColor& colour, const QColor& outline) {
  p.save();
  p.setPen(outline);
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      // Eight shifted copies make the outline. The centre is skipped, as the coloured text covers
      // it afterwards.
      if (dx != 0 || dy != 0) p.drawText(r.translated(dx, dy), flags, text);
    }
  }
  p.setPen(colour);
  p.drawText(r, flags, text);
  p.restore();
}

void EngravedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& dark,
                  const QColor& light) {
  p.save();
  p.setPen(light);
  p.drawText(r.translated(1, 1), flags, text);
  p.setPen(dark);
  p.drawText(r, flags, text);
  p.restore();
}

// Paints the shadow first, then the face over it, then a bevel half a pixel further in. Callers
// have to set their own pen before drawing a letter, or it comes out in the edge's brown.
void IvoryFace(QPainter& p, const QRectF& face, double radius, const QPointF& shadow,
               int shadowAlpha) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, shadowAlpha));
  p.drawRoundedRect(face.translated(shadow), radius, radius);
  QLinearGradient g(face.topLeft(), face.bottomRight());
  g.setColorAt(0, QColor(255, 250, 232));
  g.setColorAt(0.55, QColor(242, 226, 186));
  g.setColorAt(1, QColor(214, 190, 136));
  p.setBrush(g);
  p.setPen(QPen(QColor(120, 92, 50), 0.8));
  p.drawRoundedRect(face, radius, radius);
  Bevel(p, face.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, 2, true, 0.9);
}

}  // namespace zarvek::shell::art
