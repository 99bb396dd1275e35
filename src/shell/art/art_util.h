// Small painting helpers shared by the picture makers: value noise, wood and
// felt surfaces, bevels and outlined text.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace zarvek::shell::art {

// Smooth pseudo-random value in [0, 1] at (x, y); the same for the same seed.
double Noise(double x, double y, unsigned seed);
// Sum of octaves of Noise, in [0, 1].
double Fractal(double x, double y, unsigned seed, int octaves = 4);

QColor Mix(const QColor& a, const QColor& b, double t);
QColor Shade(const QColor& c, double factor);  // < 1 darker, > 1 lighter

// A picture of w x h pixels at `ratio` device pixels a pixel, filled
// transparent: a painter on it draws in pixels and lands on device pixels.
QImage Canvas(int w, int h, qreal ratio,
              QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// Surfaces of size w x h at `ratio`, opaque. The grain follows the pixels,
// the fibres and patches the picture, so a finer surface is not a blown-up one.
QImage Wood(int w, int h, const QColor& light, const QColor& dark, unsigned seed, qreal ratio);
QImage Felt(int w, int h, const QColor& base, unsigned seed, qreal ratio);

// A raised (or sunken) bevel along a rounded rectangle.
void Bevel(QPainter& p, const QRectF& r, double radius, int width, bool raised,
           double strength = 1.0);
// Soft inner shadow of a well cut into a surface.
void Well(QPainter& p, const QRectF& r, double radius, int depth);
// The ivory face of a tile with its drop shadow and bevel.
void IvoryFace(QPainter& p, const QRectF& face, double radius, const QPointF& shadow,
               int shadowAlpha);

// The game's font: DejaVu Sans, which carries Latin and Cyrillic.
QFont GameFont(int pixelSize, bool bold = false, bool condensed = false);

// Text drawn with a dark outline so that it reads on any colour of square.
void OutlinedText(QPainter& p, const QRectF& r, int flags, const QString& text,
                  const QColor& colour, const QColor& outline);
// Text pressed into a surface: a light copy below, a dark one on top.
void EngravedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& dark,
                  const QColor& light);

}  // namespace zarvek::shell::art
