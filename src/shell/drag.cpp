/*
 * Carries a drag source as text in the drag's data and runs the drag. StartTileDrag encodes the
 * source and picks the picture, and DragSourceOf turns the data back into a source for the target.
 */
#include "shell/drag.h"

#include <QByteArray>
#include <QDrag>
#include <QPixmap>

#include "core/model/heap.h"
#include "core/move/laying.h"
#include "core/zarvek.h"
#include "shell/pictures.h"

namespace zarvek::shell {

namespace {

const QString kMime = QStringLiteral("application/x-zarvek-tile");

// DragSourceOf reads the numbers back by position, so both must keep the order kind, player, slot,
// cell.
QByteArray Encode(const DragSource& s) {
  return QByteArray::number(static_cast<int>(s.kind)) + ' ' + QByteArray::number(s.player) + ' ' +
         QByteArray::number(s.slot) + ' ' + QByteArray::number(s.cell);
}

QPixmap DragPicture(const ShellContext& c, const DragSource& source) {
  if (DragIconOf(c.z, source) == DragIcon::Stop) return c.pictures.stopSign;
  const std::string letter = DraggedLetter(c.z, source);
  const std::string value = ValueOfLetter(c.z, letter, false);
  return TileWithLetter(c.pictures, FromGame(letter), FromGame(value));
}

}  // namespace

bool IsTileDrag(const QMimeData* data) {
  return data && data->hasFormat(kMime);
}

std::optional<DragSource> DragSourceOf(const QMimeData* data) {
  if (!IsTileDrag(data)) return std::nullopt;
  const QList<QByteArray> parts = data->data(kMime).split(' ');
  if (parts.size() != 4) return std::nullopt;
  DragSource s;
  s.kind = static_cast<DragSource::Kind>(parts[0].toInt());
  s.player = parts[1].toInt();
  s.slot = parts[2].toInt();
  s.cell = parts[3].toInt();
  return s;
}

void StartTileDrag(const ShellContext& c, QWidget* widget, const DragSource& source) {
  if (!CanStartDrag(c.z, source)) return;
  auto* data = new QMimeData;
  data->setData(kMime, Encode(source));
  auto* drag = new QDrag(widget);
  drag->setMimeData(data);
  // Taken before exec, which returns only when the drag has ended, so the picture shows the state
  // at the start.
  const QPixmap picture = DragPicture(c, source);
  drag->setPixmap(picture);
  // The middle of the picture sits under the mouse, whichever picture was chosen.
  drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
  drag->exec(Qt::MoveAction);
}

}  // namespace zarvek::shell
