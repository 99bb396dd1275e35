// Enabling and disabling the main window and the side panel. While a move is
// accepted or the computer lays a word the window ignores input, so that the
// yields inside the animations cannot start a second action.
#pragma once

#include "core/move/move_state.h"
#include "core/port.h"

namespace zarvek {

void EnableMainWindow(MoveState& m, Port& ui, bool enable);
void EnableAddPanel(MoveState& m, Port& ui, bool enable);
// Both enabled for the computer's search, so that the user can leave the
// game: nothing else of the view changed, and the shell redraws only what
// takes input.
void EnableForSearch(MoveState& m, Port& ui);

}  // namespace zarvek
