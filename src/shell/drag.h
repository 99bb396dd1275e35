// Dragging tiles: the drag source travels in the drag's data, and the drag
// shows the tile with its letter, or the stop sign while a word is marked.
#pragma once

#include <QMimeData>
#include <QWidget>
#include <optional>

#include "core/move/move_state.h"
#include "shell/shell_context.h"

namespace zarvek::shell {

std::optional<DragSource> DragSourceOf(const QMimeData* data);
// Runs the drag from `widget` if the core lets the source be dragged; the
// drop handlers of the targets do the rest.
void StartTileDrag(const ShellContext& c, QWidget* widget, const DragSource& source);
// Whether a drag carries one of our tiles.
bool IsTileDrag(const QMimeData* data);

}  // namespace zarvek::shell
