// Page 5 of the settings dialog: the note to the people who played the early
// builds and the plans, and two small pictures in the board's own colours.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "shell/art/art_util.h"
#include "shell/settings/settings_widgets.h"

namespace zarvek::shell {

namespace {

// The bonus colours of the board, light to dark as they appear there.
const QColor kLetterX2(64, 168, 72);
const QColor kLetterX3(236, 200, 40);
const QColor kWordX2(52, 98, 196);
const QColor kWordX3(200, 48, 44);
const QColor kSquare(128, 84, 48);
const QColor kGrid(150, 150, 150);

void Square(QPainter& p, const QRectF& r, const QColor& colour) {
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, art::Shade(colour, 1.25));
  g.setColorAt(1, art::Shade(colour, 0.8));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(r);
}

// The colour of square (x, y) of a board corner: a few bonus squares in the
// places a player knows.
QColor CornerColour(int x, int y) {
  if (x == y) return x == 0 ? kWordX3 : (x < 5 ? kWordX2 : kSquare);
  if ((x == 3 && y == 0) || (x == 0 && y == 3)) return kLetterX2;
  if ((x == 5 && y == 1) || (x == 1 && y == 5)) return kLetterX3;
  return kSquare;
}

// A tile of the hand: ivory face, bevel, letter and value.
void Tile(QPainter& p, const QRectF& face, const QString& letter, const QString& value) {
  p.save();
  art::IvoryFace(p, face, 4, QPointF(1.5, 2), 80);
  p.setFont(art::GameFont(static_cast<int>(face.height() * 0.55), true));
  art::EngravedText(p, face.adjusted(0, -2, -4, 0), Qt::AlignCenter, letter, QColor(58, 36, 16),
                    QColor(255, 255, 255, 160));
  p.setFont(art::GameFont(9, true));
  p.setPen(QColor(90, 62, 30));
  p.drawText(face.adjusted(0, 0, -4, -2), Qt::AlignRight | Qt::AlignBottom, value);
  p.restore();
}

}  // namespace

QString ThanksNote() {
  return QString::fromUtf8(
      "<div align=center>"
      "<p><b>Спасибо!</b></p>"
      "<p>Эта игра выросла из вечерних партий за кухонным столом. Спасибо всем, кто играл "
      "в первые сборки, терпеливо находил ошибки, спорил о правилах и присылал слова, "
      "которых не нашлось в словаре. Без вас она так и осталась бы черновиком.</p>"
      "<p>Отдельное спасибо тем, кто вычитывал русский словарь и подсказывал, какие слова "
      "считать нарицательными, а какие нет, и тем, кто проигрывал компьютеру раз за разом, "
      "чтобы мы могли сделать его сильнее.</p>"
      "<p><b>Что будет дальше</b></p>"
      "<p>игра по сети с ходами в обе стороны<br>"
      "выбор соединения прямо в настройках<br>"
      "свой набор букв для пользовательского языка<br>"
      "подсказка лучшего хода<br>"
      "отмена последнего хода<br>"
      "несколько сохранённых партий<br>"
      "таблица рекордов<br>"
      "новые оформления доски</p>"
      "<p>Пишите нам, что ещё вы хотели бы увидеть.</p>"
      "</div>");
}

QPixmap BoardCornerPicture(int width, int height, qreal ratio) {
  QImage image = art::Felt(width, height, QColor(46, 92, 70), 17, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  constexpr double kCell = 15;
  const QPointF origin(6, 6);
  for (int y = 0; y * kCell + origin.y() < height; ++y) {
    for (int x = 0; x * kCell + origin.x() < width; ++x) {
      const QRectF r(origin.x() + x * kCell, origin.y() + y * kCell, kCell - 1, kCell - 1);
      Square(p, r, CornerColour(x, y));
    }
  }
  p.setPen(QPen(kGrid, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(origin, QSizeF(width, height)).adjusted(-1, -1, 0, 0));
  // A soft light from the top left, as on the main window's board.
  QRadialGradient light(QPointF(width * 0.3, height * 0.2), width);
  light.setColorAt(0, QColor(255, 255, 255, 60));
  light.setColorAt(1, QColor(0, 0, 0, 70));
  p.setPen(Qt::NoPen);
  p.setBrush(light);
  p.drawRect(QRect(0, 0, width, height));
  // The band under the embossed title.
  QLinearGradient band(0, height - 38, 0, height);
  band.setColorAt(0, QColor(236, 233, 224, 0));
  band.setColorAt(0.35, QColor(236, 233, 224, 215));
  band.setColorAt(1, QColor(236, 233, 224, 235));
  p.setBrush(band);
  p.drawRect(QRectF(0, height - 38, width, 38));
  return QPixmap::fromImage(image);
}

QPixmap TilesPicture(int width, int height, qreal ratio) {
  QImage image = art::Wood(width, height, QColor(176, 124, 78), QColor(120, 78, 44), 29, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  art::Well(p, QRectF(6, height - 46, width - 12, 40), 4, 3);
  // "ИГРА" on the rack, the Russian values beside the letters; one tile
  // leans out as if just picked up.
  const struct {
    const char* letter;
    const char* value;
  } kTiles[] = {{"И", "1"}, {"Г", "3"}, {"Р", "2"}, {"А", "1"}};
  const double size = 26;
  const double gap = (width - 12 - 4 * size) / 5;
  for (int i = 0; i < 4; ++i) {
    const QRectF face(6 + gap + i * (size + gap), height - 40, size, size + 2);
    p.save();
    if (i == 1) {
      p.translate(face.center());
      p.rotate(-12);
      p.translate(-face.center() + QPointF(0, -52));
    }
    Tile(p, face, QString::fromUtf8(kTiles[i].letter), QString::fromLatin1(kTiles[i].value));
    p.restore();
  }
  // A star tile, the blank, above the rack.
  Tile(p, QRectF(width - 44, 12, 28, 30), QStringLiteral("*"), QString());
  return QPixmap::fromImage(image);
}

QPixmap EmblemPicture(int width, int height, qreal ratio) {
  QImage image = art::Canvas(width, height, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double size = 40;
  const QPointF centre(width / 2.0, height / 2.0);
  const struct {
    const char* letter;
    const char* value;
    QPointF offset;
    double angle;
  } kTiles[] = {{"Z", "10", {-12, -22}, -9}, {"T", "1", {12, 20}, 7}};
  for (const auto& t : kTiles) {
    p.save();
    p.translate(centre + t.offset);
    p.rotate(t.angle);
    Tile(p, QRectF(-size / 2, -size / 2, size, size + 2), QString::fromLatin1(t.letter),
         QString::fromLatin1(t.value));
    p.restore();
  }
  return QPixmap::fromImage(image);
}

}  // namespace zarvek::shell
