/*
 * Carries a tile between widgets as a drag. StartTileDrag asks the game whether the tile may move,
 * packs its source as four numbers into mime data and runs the drag; a drop target calls
 * OwnTileDrag to get the source back. The game state is changed by the target, not here.
 */
#include "shell/board/drag.h"

#include <QByteArray>
#include <QDrag>
#include <QPixmap>

#include "core/model/heap.h"
#include "core/move/laying.h"
#include "core/net/net_game.h"
#include "core/zarvek.h"
#include "shell/art/pictures.h"

namespace zarvek::shell {

namespace {

const QString kMime = QStringLiteral("application/x-zarvek-tile");

// The order is kind, player, slot, cell, and DragSourceOf splits it the same way.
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

std::optional<DragSource> DragSourceOf(const QMimeData* data) {
  if (!data || !data->hasFormat(kMime)) return std::nullopt;
  const QList<QByteArray> parts = data->data(kMime).split(' ');
  if (parts.size() != 4) return std::nullopt;
  int n[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    n[i] = parts[i].toInt(&ok);
    if (!ok) return std::nullopt;
  }
  // Numbers the kind does not use must be 0: slot 3 of player 2 reads 2 3 0 after its kind.
  if (n[0] == static_cast<int>(DragSource::Kind::Hand) && (n[1] == 1 || n[1] == 2) && n[2] >= 1 &&
      n[2] <= kHandSlots && n[3] == 0) {
    return DragSource::FromHand(n[1], n[2]);
  }
  if (n[0] == static_cast<int>(DragSource::Kind::Cell) && n[1] == 0 && n[2] == 0 && n[3] >= 0 &&
      n[3] < kCells) {
    return DragSource::FromCell(n[3]);
  }
  return std::nullopt;
}

// The source is null for a drag from another program, and a drag from another window of this one
// is refused too.
std::optional<DragSource> OwnTileDrag(const QDropEvent& event, const QWidget* target) {
  const auto* from = qobject_cast<const QWidget*>(event.source());
  if (!from || !target || from->window() != target->window()) return std::nullopt;
  return DragSourceOf(event.mimeData());
}

void StartTileDrag(const ShellContext& c, QWidget* widget, const DragSource& source) {
  if (!CanStartDrag(c.z, source)) {
    // A tile of a network game while the other machine moves: say why.
    if (!DraggedLetter(c.z, source).empty()) NetRefusesLocalInput(c.z);
    return;
  }
  auto* data = new QMimeData;
  data->setData(kMime, Encode(source));
  // The drag owns the mime data and Qt deletes the drag itself after exec, so nothing is freed
  // here.
  auto* drag = new QDrag(widget);
  drag->setMimeData(data);
  const QPixmap picture = DragPicture(c, source);
  drag->setPixmap(picture);
  // The hot spot is in device-independent pixels: a picture 80 device pixels wide at ratio 2 is
  // held at 20.
  const QSize size = picture.deviceIndependentSize().toSize();
  drag->setHotSpot(QPoint(size.width() / 2, size.height() / 2));
  drag->exec(Qt::MoveAction);
}

}  // namespace zarvek::shell
