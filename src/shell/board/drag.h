// Dragging tiles: the drag source travels in the drag's data, and the drag
// shows the tile with its letter, or the stop sign while a word is marked.
#pragma once

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <optional>

#include "core/move/move_state.h"
#include "shell/window/shell_context.h"

namespace zarvek::shell {

// The tile a payload names; nullopt unless it is four numbers naming a hand
// slot or a desk cell that exists.
std::optional<DragSource> DragSourceOf(const QMimeData* data);
// Runs the drag from `widget` if the core lets the source be dragged; the
// drop handlers of the targets do the rest.
void StartTileDrag(const ShellContext& c, QWidget* widget, const DragSource& source);
// The tile of a drag that `target`'s window started itself. Another program
// can offer the same kind of payload: that one is never taken.
std::optional<DragSource> OwnTileDrag(const QDropEvent& event, const QWidget* target);

}  // namespace zarvek::shell
